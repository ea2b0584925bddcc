// The variables the record's ASO, the record templates and the ASO printed
// ahead of the exam answer alike: each printout still answers them as it
// did, with its own empty value, its own rule where it differs, and no
// answer for a shared name it never printed.
#include "printing/VariaveisComuns.h"

#include "ContextoMemoria.h"
#include "printing/AsoExternoVariaveis.h"
#include "printing/VariaveisAso.h"
#include "printing/VariaveisFicha.h"
#include "support/InstalacaoGuard.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ImpressaoFicha;
using zktest::impressao::poe;
using zktest::impressao::u;

namespace {

// Neither marker has quotation marks, whereas text answers are printed inside them, so a report
// text cannot be mistaken for a missing or null answer.
const QString kNaoDefinido = QStringLiteral("<não definido>");
const QString kNulo = QStringLiteral("<nulo>");

// The answer as the report reads it: unset, a null value, a date, or the text.
QString leitura(const std::optional<QVariant>& r)
{
    if (!r)
        return kNaoDefinido;
    // In Qt 6 a variant holding an empty QString is not null, so it passes this test and prints as
    // a pair of quotes. That keeps "no value" and "empty text" apart, a difference several cases
    // below depend on.
    if (r->isNull())
        return kNulo;
    // Dates print without quotes, so a date answered as ready-made text would fail: "08/03/2024"
    // in quotes is not 08/03/2024.
    if (r->metaType().id() == QMetaType::QDate)
        return r->toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return QLatin1Char('"') + r->toString() + QLatin1Char('"');
}

Contexto base()
{
    Contexto c = zktest::impressao::contextoPeriodico();
    poe(c.clinica, "RAZAO_SOCIAL", u("CLÍNICA BOA SAÚDE"));
    poe(c.clinica, "ENDERECO", u("RUA DAS FLORES, 100"));
    poe(c.clinica, "BAIRRO", u("CENTRO"));
    // The letterhead address differs from the clinic's, so the expected text reveals which of the
    // two rows a printout read.
    poe(c.clinicaCabecalho, "ENDERECO", u("AV. DO CABEÇALHO, 9"));
    poe(c.clinicaCabecalho, "BAIRRO", u("NORTE"));
    poe(c.setor, "DESCRICAO", u("SOLDA"));
    poe(c.funcao, "DESCRICAO", u("SOLDADOR"));
    // The cases start from print type 2 and from a message that is written but not switched on.
    // Those that need the graphic type or a visible message change this in their own step.
    poe(c.parametrosGerais, "ASO_TIPO_IMPRESSAO", u("2"));
    poe(c.parametrosGerais, "ASO_MENSAGEM", u("TRAGA O CRACHÁ"));
    return c;
}

TEST(VariaveisComuns, EachRecordPrintoutKeepsItsAnswers)
{
    zktest::InstalacaoGuard inst;
    // One row is one variable under one setup. The last two fields hold the expected answers in
    // the notation of leitura, so quotes and markers are part of the expectation; prepara may be
    // null when the base context is enough.
    struct Caso {
        const char* oQue;
        const char* variantes;
        std::function<void(Contexto&)> prepara;
        const char* nome;
        const char* aso; // the record's ASO (VariaveisAso)
        const char* ficha; // the record and form templates (VariaveisFicha)
    };
    const Caso casos[] = {
        { "clinic", "", nullptr, "Nome_Empresa", "\"CLÍNICA BOA SAÚDE\"", "\"CLÍNICA BOA SAÚDE\"" },
        { "the record templates' address is the letterhead's", "", nullptr, "Endereco",
            "\"RUA DAS FLORES, 100-CENTRO\"", "\"AV. DO CABEÇALHO, 9-NORTE\"" },
        { "function", "", nullptr, "DescNomeFuncao", "\"SOLDADOR\"", "\"SOLDADOR\"" },
        { "sector", "", nullptr, "DescNomeSetor", "\"SOLDA\"", "\"SOLDA\"" },
        { "the ASO hides the sector under Variante08", "Variante08", nullptr, "DescNomeSetor", "<nulo>", "\"SOLDA\"" },
        { "function caption", "", nullptr, "funcao_por_cargo", "\"Função:\"", "\"Função:\"" },
        { "function caption as a post", "Variante09", nullptr, "funcao_por_cargo", "\"Cargo:\"", "\"Cargo:\"" },
        { "no conclusion: each its own empty", "", nullptr, "Data_Exame_Conclusao", "<nulo>", "\"\"" },
        { "concluded", "", [](Contexto& c) { poe(c.ficha, "DATA_CONCLUSAO", QDate(2024, 3, 8)); },
            "Data_Exame_Conclusao", "08/03/2024", "08/03/2024" },
        { "concluded, the exam date always", "",
            [](Contexto& c) {
                // The conclusion is set to 8 March, yet 5 March is expected, so the flag on the
                // next line must make the answer ignore the conclusion date.
                poe(c.ficha, "DATA_CONCLUSAO", QDate(2024, 3, 8));
                poe(c.parametrosGerais, "MOSTRAR_SEMPRE_DATA_CONCLUSAO", 1);
            },
            "Data_Exame_Conclusao", "05/03/2024", "05/03/2024" },
        { "concluded, no dates on the graphic ASO", "",
            [](Contexto& c) {
                poe(c.ficha, "DATA_CONCLUSAO", QDate(2024, 3, 8));
                // The base context has type 2, so the case sets the graphic type together with the
                // flag that hides dates. The conclusion date is filled in to show that it is
                // suppressed, not absent.
                poe(c.parametrosGerais, "ASO_TIPO_IMPRESSAO", u("1"));
                poe(c.parametrosGerais, "NAO_MOSTRAR_DATA_NO_ASO_GRAFICO", 1);
            },
            "Data_Exame_Conclusao", "<nulo>", "\"\"" },
        { "message hidden; the record templates print none", "", nullptr, "MensagemAso", "<nulo>", "<não definido>" },
        { "message shown", "", [](Contexto& c) { poe(c.parametrosGerais, "ASO_MENSAGEM_MOSTRAR", 1); }, "MensagemAso",
            "\"TRAGA O CRACHÁ\"", "<não definido>" },
        { "message shown, none written: empty text", "",
            [](Contexto& c) {
                poe(c.parametrosGerais, "ASO_MENSAGEM_MOSTRAR", 1);
                // Overwrites the base message with a null. With the message switched on the ASO
                // answers empty text, while a message switched off answers null.
                poe(c.parametrosGerais, "ASO_MENSAGEM", QVariant());
            },
            "MensagemAso", "\"\"", "<não definido>" },
    };
    for (const Caso& k : casos) {
        inst.define(QStringLiteral("VariantesInstalacao"), u(k.variantes));
        // A new context for each case keeps the changes made by prepara from reaching the next
        // one.
        Contexto c = base();
        // Calling an empty std::function throws std::bad_function_call, so rows without a setup
        // step must be skipped here.
        if (k.prepara)
            k.prepara(c);
        const QString nome = u(k.nome);
        // The conversion to std::string makes EXPECT_EQ compare contents with the C string of the
        // table and print readable text on failure.
        EXPECT_EQ(leitura(frRelatorioAsoGetValue(c, nome)).toStdString(), k.aso) << k.oQue;
        EXPECT_EQ(leitura(frRelatorioGetValue(c, nome)).toStdString(), k.ficha) << k.oQue;
        // The whole-table answers agree with the name's.
        const auto todas = variaveisAso(c);
        // contains is asked first because value() on an absent key returns an invalid QVariant,
        // which leitura would report as null instead of undefined.
        EXPECT_EQ((todas.contains(nome) ? leitura(todas.value(nome)) : kNaoDefinido).toStdString(), k.aso) << k.oQue;
    }
}

// The name lists: every shared name a printout answers is in its list, and
// none it never printed.
TEST(VariaveisComuns, EachPrintoutListsTheSharedNamesItAnswers)
{
    for (const QString& n : VariaveisComuns::nomes()) {
        EXPECT_TRUE(nomesVariaveisAso().contains(n)) << n.toStdString();
        // Comparing two booleans checks both directions: MensagemAso must be absent from this list
        // and every other shared name present. The next line does the same with funcao_por_cargo
        // as the exception.
        EXPECT_EQ(nomesVariaveisFicha().contains(n), n != QLatin1String("MensagemAso")) << n.toStdString();
        EXPECT_EQ(AsoExternoVariaveis::nomes().contains(n), n != QLatin1String("funcao_por_cargo")) << n.toStdString();
    }
    // The last argument is the caller's empty value. An unknown name must give no answer at all,
    // not that empty value, or a printout could not tell it from a known variable without data.
    EXPECT_EQ(VariaveisComuns::valor({}, QStringLiteral("NaoExiste"), QVariant()), std::nullopt);
}

} // namespace
