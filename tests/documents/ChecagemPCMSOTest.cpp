// The checks of a PCMSO print: one table of choices, each spoiling one
// thing of a sound print, with the message, title and place it stops at.

#include "documents/ChecagemPCMSO.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using ChecagemPCMSO::Escolhas;
using ChecagemPCMSO::Onde;
using Pergunta = ChecagemPCMSO::Parada::Pergunta;

// Adds nothing to the base fixture. It only names the suite and brings in db(), which both creates
// the clients and serves the checks, so every row of the table runs against the same database.
class ChecagemDb : public zktest::DbTest { };

TEST_F(ChecagemDb, EachCheckStopsThePrintWithItsMessage)
{
    // The month and the standard text are read from the client's record, so a row tests them by
    // switching idCliente between these three: cli has a month and no chosen text, semMes has
    // month 0, and comTexto has both.
    const int cli = zktest::makeClient(db(), { { QStringLiteral("MES_PPRA"), 3 } });
    const int semMes = zktest::makeClient(db(), { { QStringLiteral("MES_PPRA"), 0 } });
    const int comTexto = zktest::makeClient(
        db(), { { QStringLiteral("MES_PPRA"), 3 }, { QStringLiteral("TEXTO_PADRAO_PCMSO_SEL"), 4 } });
    // Escolhas keeps a pointer to its options, so these three sets are locals of the test and
    // outlive every row that points to them.
    Assistente::Opcoes opcoes;
    Assistente::Opcoes cadastrado;
    cadastrado.marca(QStringLiteral("cgImprimirCadastradoPCMSO"), true);
    Assistente::Opcoes sumario;
    sumario.marca(QStringLiteral("cgGerarSumarioPCMSO"), true);

    // This baseline has to pass every check. A row changes only what it tests, so a fault here
    // would stop other rows at the wrong message. The first row, which changes nothing, proves the
    // baseline.
    Escolhas boa;
    boa.idCliente = cli;
    boa.legendaCliente = QStringLiteral("12 - ACME LTDA");
    boa.partes.pcmso.fill(true);
    boa.opcoes = &opcoes;
    // Equal years make 2025 the latest and still open base year. Moving anoBase alone to 2026
    // makes it newer than the latest, and moving it to 2024 makes it a closed one.
    boa.anoBase = 2025;
    boa.ultimoAnoBase = 2025;
    boa.dataInicial = QDate(2025, 3, 1);
    boa.dataFinal = QDate(2026, 2, 28);

    const struct {
        const char* caso;
        // Edits the row's own copy of the baseline. A std::function is needed because some lambdas
        // capture the clients and option sets above.
        std::function<void(Escolhas&)> muda;
        const char* mensagem; // empty: the print goes on
        const char* titulo;
        Onde onde;
        Pergunta pergunta;
    } casos[] = {
        { "a sound print", [](Escolhas&) {}, "", "", Onde::Nada, Pergunta::Nenhuma },
        { "registered standard text not chosen for the client", [&](Escolhas& e) { e.opcoes = &cadastrado; },
            "Você optou por imprimir um Texto Padrão cadastrado. Porém o texto padrão não esta lançado ou não existe",
            "Erro", Onde::Nada, Pergunta::Nenhuma },
        { "registered standard text chosen",
            [&](Escolhas& e) {
                e.opcoes = &cadastrado;
                e.idCliente = comTexto;
            },
            "", "", Onde::Nada, Pergunta::Nenhuma },
        { "registered text asked but the standard text page off",
            [&](Escolhas& e) {
                // Same client without a text as the failing row, but with the page switched off:
                // the missing text matters only when its page is to be printed.
                e.opcoes = &cadastrado;
                e.partes.pcmso[Assistente::PcmsoTextoPadrao] = false;
            },
            "", "", Onde::Nada, Pergunta::Nenhuma },
        { "sector choice with no sector ticked", [](Escolhas& e) { e.setoresSelecao = true; },
            "Favor checar pelo menos um setor.", "Erro", Onde::Nada, Pergunta::Nenhuma },
        { "sector choice with a sector ticked",
            [](Escolhas& e) {
                e.setoresSelecao = true;
                e.setoresMarcados = 1;
            },
            "", "", Onde::Nada, Pergunta::Nenhuma },
        { "base-year panel NULO", [](Escolhas& e) { e.anoBaseNulo = true; },
            "Não existe um PCMSO cadastrado nesse Ano Base.", "Erro", Onde::Nada, Pergunta::Nenhuma },
        { "a base year newer than the latest", [](Escolhas& e) { e.anoBase = 2026; },
            "Não existe um PCMSO cadastrado nesse Ano Base.", "Erro", Onde::Nada, Pergunta::Nenhuma },
        { "a closed base year", [](Escolhas& e) { e.anoBase = 2024; },
            "O \"Ano Base\" selecionado não é o último e está encerrado.\n\nO PCMSO possui um \"Ano Base\" mais "
            "recente.\n\nDeseja imprimir, mesmo assim, o PCMSO deste \"Ano Base\" já encerrado?",
            "Visualização/Impressão do PCMSO", Onde::Nada, Pergunta::AnoEncerrado },
        { "a closed base year confirmed",
            [](Escolhas& e) {
                e.anoBase = 2024;
                // The answer to the question travels in the choices, so the same closed year 2024
                // goes through once this flag is set.
                e.confirmouAnoEncerrado = true;
            },
            "", "", Onde::Nada, Pergunta::Nenhuma },
        { "a new table of contents", [&](Escolhas& e) { e.opcoes = &sumario; },
            "Você ativou a opção \"Gerar Sumário\".\nO arquivo de sumário do PCMSO será substituído pelo novo "
            "gerado.\nConfirma geração e substituição ???",
            "Cuidado", Onde::Nada, Pergunta::Sumario },
        { "no programme month", [&](Escolhas& e) { e.idCliente = semMes; },
            "Favor informar o mes de vencimento do PPRA/PCMSO do cliente: \n12 - ACME LTDA\natravés do cadastro de "
            "clientes",
            "Erro", Onde::Basicas, Pergunta::Nenhuma },
        { "base year before 1900",
            [](Escolhas& e) {
                // Both years move together. With the latest left at 2025, 1899 would also count as
                // a closed year, and the row would no longer isolate the range check.
                e.anoBase = 1899;
                e.ultimoAnoBase = 1899;
            },
            "O ano base deve estar entre 1900 e 2099", "Erro", Onde::Basicas, Pergunta::Nenhuma },
        { "base year 2099 is allowed",
            [](Escolhas& e) {
                // The upper limit is inclusive. The latest year moves too, because 2099 against
                // 2025 would be refused as newer than the latest.
                e.anoBase = 2099;
                e.ultimoAnoBase = 2099;
            },
            "", "", Onde::Nada, Pergunta::Nenhuma },
        { "base year after 2099",
            [](Escolhas& e) {
                e.anoBase = 2100;
                e.ultimoAnoBase = 2100;
            },
            "O ano base deve estar entre 1900 e 2099", "Erro", Onde::Basicas, Pergunta::Nenhuma },
        { "no start date", [](Escolhas& e) { e.dataInicial = {}; },
            "Datas inicial e/ou final inexistente ou inválida(s).", "Erro", Onde::Basicas, Pergunta::Nenhuma },
        { "no end date", [](Escolhas& e) { e.dataFinal = {}; }, "Datas inicial e/ou final inexistente ou inválida(s).",
            "Erro", Onde::Basicas, Pergunta::Nenhuma },
        { "end before start", [](Escolhas& e) { e.dataFinal = QDate(2025, 2, 28); },
            "Data Inicial maior que Data Final", "Erro", Onde::DataInicial, Pergunta::Nenhuma },
        { "one-day period", [](Escolhas& e) { e.dataFinal = e.dataInicial; }, "", "", Onde::Nada, Pergunta::Nenhuma },
        { "no print option", [](Escolhas& e) { e.partes.pcmso.fill(false); },
            "Favor checar pelo menos uma opção de impressão.", "OPÇÕES DO PCMSO - Erro", Onde::Nada,
            Pergunta::Nenhuma },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A fresh copy for each row keeps one row's change out of the next. The copy shares the
        // options pointer, so rows point it at another set instead of editing the shared one.
        Escolhas e = boa;
        c.muda(e);
        const auto p = ChecagemPCMSO::verifica(db(), e);
        // An empty message means no stop is expected. The stream prints the message of an
        // unexpected stop, and the continue keeps the comparisons below from reading an empty
        // optional.
        if (!*c.mensagem) {
            EXPECT_FALSE(p.has_value()) << (p ? p->mensagem.toStdString() : std::string());
            continue;
        }
        // An assert, not an expect, because the lines below dereference p. A failure here ends the
        // whole test, so later rows are not run.
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(p->titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(p->onde, c.onde);
        EXPECT_EQ(p->pergunta, c.pergunta);
    }
}

} // namespace
