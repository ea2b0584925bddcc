/*
 * Decides whether a PCMSO print may go on by running a fixed chain of tests in which the first
 * failure ends the call. verifica reads two client fields once, tests them together with the
 * choices in e, and returns an error, a Yes/No question or nullopt. It writes nothing and leaves e
 * as it was, so a question is settled only when the caller sets its confirmation and calls again,
 * which runs the whole chain afresh.
 */
#include "documents/ChecagemPCMSO.h"

#include "platform/data/Sql.h"

#include <QSqlRecord>

#include <algorithm>

namespace ChecagemPCMSO {

namespace Sql = zk::data::Sql;

namespace {

const QString kErro = QStringLiteral("Erro");

Parada erro(const QString& mensagem, Onde onde = Onde::Nada, const QString& titulo = kErro)
{
    return Parada { mensagem, titulo, onde, Parada::Pergunta::Nenhuma };
}

// Null gives 0, which the tests on textoSel and mes then treat as not filled in.
int inteiro(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

} // namespace

std::optional<Parada> verifica(Connection& c, const Escolhas& e)
{
    const auto cli
        = Sql::rows(c, QStringLiteral("SELECT TEXTO_PADRAO_PCMSO_SEL, MES_PPRA FROM CLIENTE WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), e.idCliente } });
    // An unknown client gives 0 for both fields, so it stops at the month test at the latest.
    const int textoSel = cli.empty() ? 0 : inteiro(cli.front().value(0));
    const int mes = cli.empty() ? 0 : inteiro(cli.front().value(1));
    // Without an options object the box counts as not ticked.
    const bool cadastrado = e.opcoes && e.opcoes->marcada(QStringLiteral("cgImprimirCadastradoPCMSO"));

    if (e.partes.pcmso[Assistente::PcmsoTextoPadrao] && cadastrado && textoSel < 1)
        return erro(QStringLiteral("Você optou por imprimir um Texto Padrão cadastrado. Porém o texto padrão não esta "
                                   "lançado ou não existe"));
    if (e.setoresSelecao && e.setoresMarcados <= 0)
        return erro(QStringLiteral("Favor checar pelo menos um setor."));
    const QString semPCMSO = QStringLiteral("Não existe um PCMSO cadastrado nesse Ano Base.");
    if (e.anoBaseNulo || e.anoBase > e.ultimoAnoBase)
        return erro(semPCMSO);
    // From here on the year is at most ultimoAnoBase: with 2024 as the latest, 2025 has already
    // stopped, 2023 asks until confirmouAnoEncerrado is set, and 2024 passes.
    if (e.anoBase < e.ultimoAnoBase && !e.confirmouAnoEncerrado)
        return Parada { QStringLiteral(
                            "O \"Ano Base\" selecionado não é o último e está encerrado.\n\nO PCMSO possui um "
                            "\"Ano Base\" mais recente.\n\nDeseja imprimir, mesmo assim, o PCMSO deste \"Ano "
                            "Base\" já encerrado?"),
            QStringLiteral("Visualização/Impressão do PCMSO"), Onde::Nada, Parada::Pergunta::AnoEncerrado };
    // Reached only once the closed year is settled, so a print that needs both answers takes two
    // rounds of question and call.
    if (e.opcoes && e.opcoes->marcada(QStringLiteral("cgGerarSumarioPCMSO")) && !e.confirmouSumario)
        return Parada { QStringLiteral("Você ativou a opção \"Gerar Sumário\".\nO arquivo de sumário do PCMSO será "
                                       "substituído pelo novo gerado.\nConfirma geração e substituição ???"),
            QStringLiteral("Cuidado"), Onde::Nada, Parada::Pergunta::Sumario };

    if (mes <= 0)
        return erro(QStringLiteral("Favor informar o mes de vencimento do PPRA/PCMSO do cliente: \n") + e.legendaCliente
                + QStringLiteral("\natravés do cadastro de clientes"),
            Onde::Basicas);
    if (e.anoBase < 1900 || e.anoBase > 2099)
        return erro(QStringLiteral("O ano base deve estar entre 1900 e 2099"), Onde::Basicas);
    if (!e.dataInicial.isValid() || !e.dataFinal.isValid())
        return erro(QStringLiteral("Datas inicial e/ou final inexistente ou inválida(s)."), Onde::Basicas);
    // Compared only after both dates are known to be valid; equal dates pass.
    if (e.dataFinal < e.dataInicial)
        return erro(QStringLiteral("Data Inicial maior que Data Final"), Onde::DataInicial);
    if (std::none_of(e.partes.pcmso.begin(), e.partes.pcmso.end(), [](bool b) { return b; }))
        return erro(QStringLiteral("Favor checar pelo menos uma opção de impressão."), Onde::Nada,
            QStringLiteral("OPÇÕES DO PCMSO - Erro"));
    return std::nullopt;
}

} // namespace ChecagemPCMSO
