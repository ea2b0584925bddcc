// The variables of the PGR document and its protocols: the norm and law
// titles per option set, the committee page's worked cases (the order its
// counts are asked in included), the document formats, the signature
// objects and the answered protocol period; then the context read from a
// client saved through the program and a rich text's placeholders.
#include "documents/VariaveisPGR.h"

#include "platform/data/Sql.h"
#include "platform/richtext/RichTextDocument.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

namespace V = VariaveisPGR;

// The tests fill a Contexto by hand, give it to a Resolvedor and ask for names through valor.
// Contexto holds the options by pointer, so the Opcoes object has to outlive the resolver that
// uses it. The resolver sees later changes to the context, and it also remembers the committee
// members already asked for, so the order of the questions is part of each expectation.
struct Opcoes {
    Assistente::Opcoes o;
    explicit Opcoes(std::initializer_list<const char*> marcadas)
    {
        for (const char* k : marcadas)
            o.marca(QLatin1String(k), true);
    }
};

// Takes the resolver by non-const reference because a question can change its state. The marker
// text separates a name without an answer from one answered with empty text.
QString valor(V::Resolvedor& r, const char* nome)
{
    const auto v = r.frxGeralGetValue(QLatin1String(nome));
    return v ? v->toString() : QStringLiteral("<nada>");
}

const char* const kNR1 = "NR-1 (Portaria MTE nº 344, de 21 de março de 2024)";
const char* const kNR22 = "NR-22 (Portaria MTP nº 4.219, de 20 de dezembro de 2022)";
// The whole law text of the rural case, and also the first line of the law expected when NR-1 and
// NR-22 are ticked together.
const char* const kLei = "LEI Nº 6.514, de 22 de dezembro de 1977-DOU (altera o capítulo V da CLT relativo à "
                         "Segurança e Medicina do Trabalho)";

TEST(VariaveisPGR, TitlesFollowTheTickedNormsAndTheRuralAndErgonomicOverrides)
{
    // NR-1 and NR-22 together are joined by "\r" with none at the end, while NR-18 alone leaves a
    // trailing "\r" in both the norm and the law. cgPGRTR replaces the ticked norm instead of
    // adding to it: NR-1 is ticked there, yet only NR-31 prints.
    const struct {
        std::initializer_list<const char*> marcadas;
        const char *titulo, *norma, *lei, *extenso;
    } casos[] = {
        { {}, "PGR", "", "", "PROGRAMA DE GERENCIAMENTO\rDE RISCOS" },
        { { "cgMostrarNormasPGR_NR1", "cgMostrarNormasPGR_NR22" }, "PGR",
            "NR-1 (Portaria MTE nº 344, de 21 de março de 2024)\rNR-22 (Portaria MTP nº 4.219, de 20 de dezembro de "
            "2022)",
            "LEI Nº 6.514, de 22 de dezembro de 1977-DOU (altera o capítulo V da CLT relativo à Segurança e Medicina "
            "do "
            "Trabalho)\rPortaria MTP nº 4.219, de 20 de dezembro de 2022",
            "PROGRAMA DE GERENCIAMENTO\rDE RISCOS" },
        { { "cgMostrarNormasPGR_NR18" }, "PGR", "NR-18 (Portaria SEPRT nº 3.733, de 10 de fevereiro de 2020)\r",
            "Portaria MTP nº 567, de 10 de março de 2022\r", "PROGRAMA DE GERENCIAMENTO\rDE RISCOS" },
        { { "cgMostrarNormasPGR_NR1", "cgPGRTR" }, "PGRTR", "NR-31 (Portaria nº 4.371, de 28 de dezembro de 2022)",
            kLei, "PROGRAMA DE GERENCIAMENTO\rDE RISCOS NO TRABALHO RURAL" },
        // Both ticked: the ergonomic texts win and the law is empty.
        { { "cgMostrarNormasPGR_NR1", "cgPGRTR", "cgPGRAET" }, "A.E.T.",
            "NR-17 (Portaria MTP nº 4.219, de 20 de dezembro de 2022)", "", "ANÁLISE ERGONÔMICA NO TRABALHO" },
    };
    for (const auto& c : casos) {
        // Declared before the resolver in the same scope, so the pointer stored in x stays valid
        // for all four questions.
        Opcoes o(c.marcadas);
        V::Contexto x;
        x.opcoes = &o.o;
        V::Resolvedor r(x);
        // Title plus number of ticked options tells the cases apart in a failure message: "PGR0",
        // "PGR2", "PGR1", "PGRTR2" and "A.E.T.3".
        const QString caso = QString::fromUtf8(c.titulo) + QString::number(int(c.marcadas.size()));
        EXPECT_EQ(valor(r, "TituloPGR"), QString::fromUtf8(c.titulo)) << caso.toStdString();
        EXPECT_EQ(valor(r, "TituloNormaPGR"), QString::fromUtf8(c.norma)) << caso.toStdString();
        EXPECT_EQ(valor(r, "TituloLeiPGR"), QString::fromUtf8(c.lei)) << caso.toStdString();
        EXPECT_EQ(valor(r, "TituloPGRExtenso"), QString::fromUtf8(c.extenso)) << caso.toStdString();
    }
    (void)kNR1;
    (void)kNR22;
}

// One committee page: the answers of the names in the order asked.
struct CasoCipa {
    const char* descricao;
    // Number of employees; the context receives it as text.
    int qtd;
    bool grau; // the client's activity has a grade
    // Members by grade for one side. The same pair is expected for employees and employer, so 2
    // and 1 give "2", "1", "2", "1".
    int efetivosGrau, suplentesGrau;
    const char* tipo; // TIPO_CIPA
    const char* cei;
    int duracaoObra;
    // In the order employee titulars, employee substitutes, employer titulars, employer
    // substitutes, which is also the order of the four count names. An empty initializer gives
    // four zeros.
    std::array<int, 4> gravados; // the client's stored counts
    // When true the total leaves out the extra one for the secretary.
    bool secretario;
    // Paired by position with the expected answers, so a name added here needs its answer at the
    // same place.
    QStringList nomes;
    QStringList esperado;
};

// Builds a new context and resolver for each case, so no count leaks from one page into the next.
// The answers come back in the order of the questions.
QStringList pagina(const CasoCipa& c)
{
    V::Contexto x;
    x.qtdFunc = QString::number(c.qtd);
    // Without a grade cnae stays empty, which is how the context says that the activity has none.
    if (c.grau)
        x.cnae = { { QStringLiteral("CODIGO"), QStringLiteral("4711301") }, { QStringLiteral("RISCO"), 2 } };
    x.cipaEfetivosGrau = c.efetivosGrau;
    x.cipaSuplentesGrau = c.suplentesGrau;
    x.cliente = { { QStringLiteral("TIPO_CIPA"), QString::fromLatin1(c.tipo) },
        { QStringLiteral("CEI"), QString::fromLatin1(c.cei) }, { QStringLiteral("DURACAO_OBRA"), c.duracaoObra },
        { QStringLiteral("CIPA_EMPREGADO_EFETIVOS"), c.gravados[0] },
        { QStringLiteral("CIPA_EMPREGADO_SUPLENTES"), c.gravados[1] },
        { QStringLiteral("CIPA_EMPREGADOR_EFETIVOS"), c.gravados[2] },
        { QStringLiteral("CIPA_EMPREGADOR_SUPLENTES"), c.gravados[3] } };
    x.parametrosGerais = { { QStringLiteral("CIPA_SECRETARIO_COMO_MEMBRO"), c.secretario ? 1 : 0 } };
    V::Resolvedor r(x);
    QStringList l;
    // The temporary byte array lives until the whole expression ends, so the pointer handed to
    // valor is valid during the call.
    for (const QString& n : c.nomes)
        l << valor(r, n.toLatin1().constData());
    return l;
}

TEST(VariaveisPGR, CommitteePageWorkedCases)
{
    // Asking for these four counts also feeds the running total that TotalCIPA reads.
    const QStringList quatro { QStringLiteral("CIPA_O_EFETIVO"), QStringLiteral("CIPA_O_SUPLENTE"),
        QStringLiteral("CIPA_OR_EFETIVO"), QStringLiteral("CIPA_OR_SUPLENTE") };
    // Here the titles and the total come after the counts, so they see the members: 2 + 1 + 2 + 1
    // is 6, plus one for the secretary is 7.
    const QStringList pagina4 = quatro
        + QStringList { QStringLiteral("TitDesignadoSuplente"), QStringLiteral("TitAmbasPartes"),
              QStringLiteral("TotalCIPA"), QStringLiteral("tipoCIPAtitulo") };
    // With the total asked first nothing has been counted yet, so it answers only the extra one,
    // or 0 when the secretary is a member. The four counts that follow are unchanged.
    const QStringList totalPrimeiro = QStringList { QStringLiteral("TotalCIPA") } + quatro;
    // The limits are tested from both sides. With 19 employees the grade gives no members, and a
    // rural client falls back to that rule; at 20 the rural rule gives 1 + 1 = 2, with no extra
    // one. Mining with 300 employees gives 1 + 1 + 5 + 2 = 9, and with 5001 every answer is empty,
    // the total too. In the last case the stored 3, 2, 3, 1 also add up to 9, so only the four
    // separate counts show that they replaced the mining ones.
    const CasoCipa casos[] = {
        { "grade table, counts then total plus one", 50, true, 2, 1, "", "", 0, {}, false, pagina4,
            { "2", "1", "2", "1", "Secretário", "INDICAÇÃO DE \rAMBAS AS PARTES (*)", "7",
                "CIPA POR ESTABELECIMENTO" } },
        { "the secretary counted as member", 50, true, 2, 1, "", "", 0, {}, true, pagina4,
            { "2", "1", "2", "1", "Secretário", "INDICAÇÃO DE \rAMBAS AS PARTES (*)", "6",
                "CIPA POR ESTABELECIMENTO" } },
        { "total asked first", 50, true, 2, 1, "", "", 0, {}, false, totalPrimeiro, { "1", "2", "1", "2", "1" } },
        { "total asked first, secretary as member", 50, true, 2, 1, "", "", 0, {}, true, totalPrimeiro,
            { "0", "2", "1", "2", "1" } },
        { "grade below 20 employees", 19, true, 2, 1, "", "", 0, {}, false, pagina4,
            { "0", "0", "0", "0", "Designado", "INDICADO PELO EMPREGADOR", "1", "CIPA POR ESTABELECIMENTO" } },
        { "no grade: the stored numbers, nothing added", 50, false, 0, 0, "", "", 0, { 0, 2, 1, 1 }, false, pagina4,
            { "0", "2", "1", "1", "Designado", "INDICADO PELO EMPREGADOR", "1", "CIPA POR ESTABELECIMENTO" } },
        { "rural, 20 employees", 20, true, 2, 1, "R", "", 0, {}, false,
            quatro
                + QStringList { QStringLiteral("TotalCIPA"), QStringLiteral("tipoCIPAtitulo"),
                    QStringLiteral("Cipa_TotalEfetivo") },
            { "1", "0", "1", "0", "2", "CIPATR", "" } },
        { "rural, 19 employees: the grade rule stands", 19, true, 2, 1, "R", "", 0, {}, false,
            quatro + QStringList { QStringLiteral("TotalCIPA") }, { "0", "0", "0", "0", "1" } },
        { "rural, 1001 employees", 1001, true, 2, 1, "R", "", 0, {}, false,
            quatro + QStringList { QStringLiteral("TotalCIPAppra") }, { "6", "0", "6", "0", "12" } },
        { "mining, 300 employees", 300, true, 2, 1, "M", "", 0, {}, false,
            quatro + QStringList { QStringLiteral("TotalCIPA"), QStringLiteral("tipoCIPAtitulo") },
            { "1", "1", "5", "2", "9", "CIPAMIN" } },
        { "mining, 5001 employees: empty", 5001, true, 2, 1, "M", "", 0, {}, false,
            quatro + QStringList { QStringLiteral("TotalCIPA") }, { "", "", "", "", "" } },
        { "construction site of 100 days", 40, true, 2, 1, "", "123", 100, {}, false,
            quatro
                + QStringList { QStringLiteral("Cipa_Efetivo"), QStringLiteral("TotalCIPA"),
                    QStringLiteral("tipoCIPAtitulo") },
            { "1", "1", "1", "1", "Secretário:", "6", "COMISSÃO PROVISÓRIA" } },
        { "construction site of 60 employees", 60, true, 2, 1, "", "123", 400, {}, false,
            quatro + QStringList { QStringLiteral("TotalCIPA"), QStringLiteral("tipoCIPAtitulo") },
            { "2", "2", "2", "2", "12", "CIPA CENTRALIZADA" } },
        { "stored counts win whatever the type", 300, true, 2, 1, "M", "", 0, { 3, 2, 3, 1 }, false,
            quatro + QStringList { QStringLiteral("TotalCIPA") }, { "3", "2", "3", "1", "9" } },
    };
    for (const CasoCipa& c : casos) {
        QStringList esperado;
        for (const QString& e : c.esperado)
            esperado << e;
        // The lists are compared whole, so a missing or extra answer fails as well as a wrong one.
        EXPECT_EQ(pagina(c), esperado) << c.descricao;
    }
}

TEST(VariaveisPGR, CommitteeNoteAndDateFollowTheMembersAskedBefore)
{
    V::Contexto x;
    x.qtdFunc = QStringLiteral("50");
    x.cnae = { { QStringLiteral("RISCO"), 3 } };
    x.cipaEfetivosGrau = 1;
    x.cliente = { { QStringLiteral("CIPA_DATA_POSSE_DESIGNADO"), QDate(2025, 3, 4) } };
    V::Resolvedor r(x);
    // No member has been asked for yet, so the same stored date is labelled as a designation;
    // after the two counts below it becomes the "Posse" date.
    EXPECT_EQ(valor(r, "Data_Posse_Designado"), QStringLiteral("Data da Designação: 04/03/2025"));
    EXPECT_EQ(valor(r, "TitAmbasPartes"), QStringLiteral("INDICADO PELO EMPREGADOR"));
    // The default passed is true, so this fails unless the resolver really wrote false. The check
    // below uses the default false for the same reason.
    EXPECT_FALSE(r.visibilidades().value(QStringLiteral("OBS_Secretario"), true));
    // The answers are thrown away: the calls are here for their effect on the count, one member
    // each.
    valor(r, "CIPA_O_EFETIVO");
    valor(r, "CIPA_OR_EFETIVO");
    EXPECT_EQ(valor(r, "Data_Posse_Designado"), QStringLiteral("Data da Posse: 04/03/2025"));
    EXPECT_EQ(valor(r, "TitAmbasPartes"), QStringLiteral("INDICAÇÃO DE \rAMBAS AS PARTES (*)"));
    EXPECT_TRUE(r.visibilidades().value(QStringLiteral("OBS_Secretario")));
    // The total resets the count for the next table.
    EXPECT_EQ(valor(r, "TotalCIPA"), QStringLiteral("3"));
    EXPECT_EQ(valor(r, "TotalCIPA"), QStringLiteral("1"));
}

TEST(VariaveisPGR, DocumentsAddressesAndThePeriods)
{
    Opcoes o({});
    V::Contexto x;
    x.opcoes = &o.o;
    // No house number and no e-mail are given: the address is joined without a gap for the number,
    // while Nome_Empresa keeps its last "\r" with nothing after it. The blank after the document
    // is trimmed before its length is judged.
    x.clinica = { { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CLÍNICA") },
        { QStringLiteral("CNPJ_CPF"), QStringLiteral("11222333000181 ") },
        { QStringLiteral("ENDERECO"), QStringLiteral("RUA A") }, { QStringLiteral("BAIRRO"), QStringLiteral("CENTRO") },
        { QStringLiteral("ESTADO"), QStringLiteral("SP") },
        { QStringLiteral("TELEFONE"), QStringLiteral("1133334444") } };
    x.cidadeClinica = QStringLiteral("SÃO PAULO");
    // A NIT of blanks counts as none, so the variable answers empty text without its label.
    x.cliente
        = { { QStringLiteral("NIT"), QStringLiteral("  ") }, { QStringLiteral("CEP"), QStringLiteral("01310100") } };
    // The three periods share no date, so each answer shows which of them was chosen.
    x.dataIniPGR = QDate(2025, 1, 1);
    x.dataFimPGR = QDate(2026, 12, 31);
    x.dataAETIni = QDate(2025, 2, 1);
    x.dataAETFim = QDate(2025, 8, 31);
    x.pcmsoIni = QDate(2025, 3, 1);
    x.pcmsoFim = QDate(2026, 2, 28);
    // The resolver is built once and x is changed under it from here on; the checks below depend
    // on it reading the context at every question.
    V::Resolvedor r(x);
    EXPECT_EQ(valor(r, "CNPJ_Empresa_Capa"), QStringLiteral("CNPJ: 11.222.333/0001-81"));
    EXPECT_EQ(valor(r, "Nome_Empresa"), QStringLiteral("CLÍNICA\rRUA A-CENTRO-SÃO PAULO-SP-1133334444\r"));
    EXPECT_EQ(valor(r, "NitRespLegal"), QString());
    EXPECT_EQ(valor(r, "CEP_Cliente"), QStringLiteral("01310-100"));
    EXPECT_EQ(valor(r, "Capa"), QString());
    EXPECT_EQ(valor(r, "Nao_Existe"), QStringLiteral("<nada>"));

    // For the client's document 11 characters take the CPF mask and 14 the CNPJ mask. Any other
    // length prints as stored, which leaves the punctuated value of 18 characters and the short
    // "123" untouched.
    const struct {
        const char* documento;
        const char* esperado;
    } docs[] = { { "12345678901", "123.456.789-01" }, { "11222333000181", "11.222.333/0001-81" },
        { "11.222.333/0001-81", "11.222.333/0001-81" }, { "123", "123" } };
    for (const auto& d : docs) {
        x.cliente[QStringLiteral("CNPJ_CPF")] = QString::fromLatin1(d.documento);
        EXPECT_EQ(valor(r, "CNPJ"), QString::fromLatin1(d.esperado)) << d.documento;
    }
    x.clinica[QStringLiteral("CNPJ_CPF")] = QStringLiteral("12345678901");
    EXPECT_EQ(valor(r, "CNPJ_Empresa_Capa"), QStringLiteral("CPF: 123.456.789-01"));
    // Unlike the client's document, a clinic document of another length gets no answer on the
    // cover instead of its raw text.
    x.clinica[QStringLiteral("CNPJ_CPF")] = QStringLiteral("1234");
    EXPECT_EQ(valor(r, "CNPJ_Empresa_Capa"), QStringLiteral("<nada>"));

    // The protocols' period used to print blank: the PGR's on the PGR path,
    // the PCMSO's on the PCMSO path, the ergonomic validity with AET.
    EXPECT_EQ(valor(r, "Periodo_Detalhado"), QStringLiteral("01/01/2025 A 31/12/2026"));
    EXPECT_EQ(valor(r, "Periodo_Detalhado_PGR"), QStringLiteral("01/01/2025 A 31/12/2026"));
    x.caminhoPCMSO = true;
    EXPECT_EQ(valor(r, "Periodo_Detalhado"), QStringLiteral("01/03/2025 A 28/02/2026"));
    // Switched back first, so the ergonomic period is shown to come from the option alone.
    x.caminhoPCMSO = false;
    o.o.marca(QStringLiteral("cgPGRAET"), true);
    EXPECT_EQ(valor(r, "Periodo_Detalhado"), QStringLiteral("01/02/2025 A 31/08/2025"));
}

TEST(VariaveisPGR, SignatureObjectsFollowTheSignatureOptions)
{
    // One professional uses object 1 (engineer) or 2 (technician); both together use 3 and 4
    // instead. No signature shows without cgImgAssinaturaCapaPPRA or when more than one
    // responsible is set, and memo507 is visible exactly in the cases without a signature.
    const struct {
        std::initializer_list<const char*> marcadas;
        int maisDeUm;
        QList<int> assinaturas;
        bool memo;
    } casos[] = {
        { {}, 0, {}, true },
        { { "labelEngenheiroSeguranca" }, 0, {}, true },
        { { "cgImgAssinaturaCapaPPRA", "labelEngenheiroSeguranca" }, 0, { 1 }, false },
        { { "cgImgAssinaturaCapaPPRA", "LabelTecSeguranca" }, 0, { 2 }, false },
        { { "cgImgAssinaturaCapaPPRA", "labelEngenheiroSeguranca", "LabelTecSeguranca" }, 0, { 3, 4 }, false },
        { { "cgImgAssinaturaCapaPPRA", "labelEngenheiroSeguranca" }, 1, {}, true },
    };
    int i = 0;
    for (const auto& c : casos) {
        Opcoes o(c.marcadas);
        V::Contexto x;
        x.opcoes = &o.o;
        x.parametrosGerais = { { QStringLiteral("PPRA_MAIS_DE_UM_RESPONSAVEL"), c.maisDeUm } };
        V::Resolvedor r(x);
        // The flags are read before any name is asked, so they must be settled when the resolver
        // is built. A name missing from the map reads as false and counts as hidden.
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(r.visibilidades().value(QStringLiteral("PAssinatura%1").arg(k)), c.assinaturas.contains(k))
                << i << " " << k;
            EXPECT_EQ(r.visibilidades().value(QStringLiteral("NomeAssinatura%1").arg(k)), c.assinaturas.contains(k))
                << i << " " << k;
        }
        EXPECT_EQ(r.visibilidades().value(QStringLiteral("memo507")), c.memo) << i;
        ++i;
    }
}

TEST(VariaveisPGR, ResponsibleProfessionalTexts)
{
    Opcoes o({ "cgImgAssinaturaCapaPPRA", "labelEngenheiroSeguranca", "LabelTecSeguranca" });
    V::Contexto x;
    x.opcoes = &o.o;
    // The blanks around the registrations are there to be trimmed: " 123 " prints as "CREA:123".
    x.engenheiro = { { QStringLiteral("NOME"), QStringLiteral("ANA") },
        { QStringLiteral("CRM"), QStringLiteral(" 123 ") }, { QStringLiteral("REG_MTB"), QStringLiteral("45 ") } };
    x.tecnico
        = { { QStringLiteral("NOME"), QStringLiteral("RUI") }, { QStringLiteral("REG_MTB"), QStringLiteral("77") } };
    // Type "E" goes with the CREA label expected in front of the number.
    x.elaborador = { { QStringLiteral("NOME"), QStringLiteral("EVA") }, { QStringLiteral("TIPO"), QStringLiteral("E") },
        { QStringLiteral("CRM"), QStringLiteral("9") }, { QStringLiteral("NIT"), QStringLiteral("1") } };
    V::Resolvedor r(x);
    EXPECT_EQ(valor(r, "Assinatura_EngSeg"), QStringLiteral("ANA\rEng.Seg.Trab. - CREA:123\rReg.MTb:45"));
    EXPECT_EQ(valor(r, "Assinatura_TecSeg"), QStringLiteral("RUI\rTéc.Seg.Trab. - Reg.MTb:77"));
    // Without the signature option the list's professional elaborates.
    Opcoes sem({});
    // x now points at an empty option set, and a second resolver is built after the change.
    x.opcoes = &sem.o;
    V::Resolvedor r2(x);
    EXPECT_EQ(valor(r2, "ElaboradorPPRA"), QStringLiteral("EVA\rCREA 9\rNIT: 1"));
    // Set after r2 was built and still honoured: with more than one responsible the free text
    // replaces the name, council and NIT.
    x.parametrosGerais = { { QStringLiteral("PPRA_MAIS_DE_UM_RESPONSAVEL"), 1 },
        { QStringLiteral("PPRA_RESPONSAVEIS"), QStringLiteral("EVA E ANA") } };
    EXPECT_EQ(valor(r2, "ElaboradorPPRA"), QStringLiteral("EVA E ANA"));
}

// Gives the next test a database; the tests above it work on hand-filled contexts and need none.
class VariaveisPGRBanco : public zktest::DbTest { };

TEST_F(VariaveisPGRBanco, ContextOfASavedClientAndARichTextsPlaceholders)
{
    auto& c = db();
    // The brackets in the name must survive both the loading and the rich text, where they are
    // plain characters.
    const int cli = zktest::makeClient(c,
        { { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("ACME [MATRIZ]") },
            { QStringLiteral("CNAE"), QStringLiteral("4711301") } });
    V::Contexto x;
    x.qtdFunc = QStringLiteral("120");
    V::carrega(c, x, cli, 1, 1, QString(), QString(), QString());
    EXPECT_EQ(x.cliente.value(QStringLiteral("RAZAO_SOCIAL")).toString(), QStringLiteral("ACME [MATRIZ]"));
    EXPECT_FALSE(x.parametrosGerais.isEmpty());
    // The delivered committee table is empty: no members by grade.
    EXPECT_EQ(x.cipaEfetivosGrau, 0);

    // The placeholder in lower case is replaced on the parsed text.
    QTextDocument d;
    d.setPlainText(QStringLiteral("Empresa: <<<cliente>>>."));
    // The document passes through saving, replacement and loading again, so the check covers the
    // RTF that would be stored and not only the text in memory.
    const QString rtf = V::textoRico(c, cli, zk::richtext::saveDocument(&d));
    QTextDocument lido;
    zk::richtext::loadDocument(&lido, rtf.toLatin1());
    // Trimmed because only the sentence matters here, not blank space or line ends around it.
    EXPECT_EQ(lido.toPlainText().trimmed(), QStringLiteral("Empresa: ACME [MATRIZ]."));
}

} // namespace
