// The plan of a print run after a save: for each exam type the printouts in
// their fixed order (the ordinary types from the selection; the special
// types by their own rules, without a selection), the forms' run order, and
// the anamnesis record's document, marital status and sections.
#include "core/Variantes.h"
#include "printing/DespachoImpressao.h"

#include <QDate>
#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

using namespace ImpressaoFicha;

namespace {

// Writes a plan as one line, such as "Aso;F2;F5", so that a single comparison covers which steps
// there are, their order and the printout each one names. Only the two certificates show a
// printout name, since theirs changes with the variant.
QString descreve(const QVector<PassoImpressao>& plano)
{
    QStringList s;
    for (const PassoImpressao& p : plano) {
        // There is no default branch: a step of a kind not listed here would add nothing to the
        // text, and a plan holding it would compare equal to one without it. A new kind needs its
        // case.
        switch (p.tipo) {
        case PassoImpressao::Tipo::AtestadoAptidao:
            s << QStringLiteral("Aptidao(%1)").arg(p.impressao);
            break;
        case PassoImpressao::Tipo::SemExames:
            s << QStringLiteral("SemExames");
            break;
        case PassoImpressao::Tipo::Ficha:
            s << QStringLiteral("Ficha");
            break;
        case PassoImpressao::Tipo::Aso:
            s << QStringLiteral("Aso");
            break;
        case PassoImpressao::Tipo::Cabecalho:
            s << QStringLiteral("Cabecalho");
            break;
        case PassoImpressao::Tipo::Formulario:
            s << QStringLiteral("F%1").arg(p.formulario);
            break;
        case PassoImpressao::Tipo::AtestadoHomologacao:
            s << QStringLiteral("Homologacao(%1)").arg(p.impressao);
            break;
        }
    }
    // An empty plan becomes an empty string, which is how the tables below say that nothing is
    // printed.
    return s.join(QLatin1Char(';'));
}

// Builds a confirmed selection. The order of the numbers in `forms` is lost, because each one only
// sets a flag: { 5, 2 } and { 2, 5 } give the same selection, so the order seen in a plan comes
// from planoImpressao().
SelecaoImpressao selecao(bool ficha, bool aso, bool cabecalho, std::initializer_list<int> forms = {})
{
    SelecaoImpressao s;
    s.ficha = ficha;
    s.aso = aso;
    s.cabecalho = cabecalho;
    // Forms count from 1 and the flags from 0, so form 5 sets formularios[4]; a 0 here would index
    // before the start.
    for (int n : forms)
        s.formularios[n - 1] = true;
    return s;
}

// `ajuste` receives inputs that are already of type "1" without a selection and changes only what
// the case is about; `esperado` is in the notation of descreve().
struct Caso {
    const char* nome;
    std::function<void(EntradasDespacho&)> ajuste;
    const char* esperado;
};

} // namespace

// Covers the ordinary types, which print what was selected, and the special ones, which decide
// from their own flags and the installation's variant. A case that expects an empty text is as
// much a rule as the others: without a confirmed selection a periodic exam prints nothing.
TEST(DespachoImpressaoTest, TheStepsOfEachExamTypeInTheirOrder)
{
    const Caso casos[] = {
        { "periódico: ASO e dois formulários",
            [](EntradasDespacho& e) {
                // Given as 5, 2 and expected as F2;F5: the ticks carry no order.
                e.selecao = selecao(false, true, false, { 5, 2 });
            },
            "Aso;F2;F5" },
        { "periódico: tudo desmarcado", [](EntradasDespacho& e) { e.selecao = selecao(false, false, false); }, "" },
        { "periódico: sem seleção confirmada", [](EntradasDespacho&) {}, "" },
        { "periódico: ficha, ASO, cabeçalho", [](EntradasDespacho& e) { e.selecao = selecao(true, true, true); },
            "Ficha;Aso;Cabecalho" },
        { "formulários fora da ordem numérica",
            [](EntradasDespacho& e) {
                // The run order is not the numeric one: 26 goes before 24 and 25, and 36 before
                // 35. Sorting the numbers would give F24;F25;F26 and F35;F36 and fail here.
                e.selecao = selecao(false, false, false, { 24, 26, 25, 35, 36, 29, 1 });
            },
            "F1;F26;F24;F25;F29;F36;F35" },
        { "admissional: o tipo não muda a seleção",
            [](EntradasDespacho& e) {
                // Type "0" takes the same path as "1": the plan is the selection and nothing is
                // added for the type.
                e.tipoExame = QStringLiteral("0");
                e.selecao = selecao(false, false, true, { 13 });
            },
            "Cabecalho;F13" },
        { "PNE: a declaração", [](EntradasDespacho& e) { e.tipoExame = QStringLiteral("9"); }, "F13" },
        { "PNE com cabeçalho",
            [](EntradasDespacho& e) {
                // The flag puts the header in front of the declaration; without it form 13 goes
                // alone, as in the case above.
                e.tipoExame = QStringLiteral("9");
                e.imprimirCabecalhoNoPNE = 1;
            },
            "Cabecalho;F13" },
        { "PNE: uma seleção não vale",
            [](EntradasDespacho& e) {
                // The record, the ASO and form 2 are ticked, yet only form 13 comes out: for this
                // type the selection is not consulted.
                e.tipoExame = QStringLiteral("9");
                e.selecao = selecao(true, true, false, { 2 });
            },
            "F13" },
        { "homologação",
            [](EntradasDespacho& e) {
                // Both inputs are set: the type brings the header and the visible homologation
                // brings its certificate after it.
                e.tipoExame = QStringLiteral("8");
                e.homologacaoVisivel = true;
            },
            "Cabecalho;Homologacao(frRelatorioAtestHomo)" },
        { "homologação, VARIANTE_D sem cabeçalho",
            [](EntradasDespacho& e) {
                e.tipoExame = QStringLiteral("8");
                e.homologacaoVisivel = true;
                // This variant drops the header and keeps the ordinary certificate. The variant
                // text goes in the second argument of deTextos(), with the first left empty.
                e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante31"));
            },
            "Homologacao(frRelatorioAtestHomo)" },
        { "homologação, VARIANTE_N",
            [](EntradasDespacho& e) {
                e.tipoExame = QStringLiteral("8");
                e.homologacaoVisivel = true;
                // Here the opposite happens: the header stays and the certificate's printout is
                // the variant's own.
                e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante27"));
            },
            "Cabecalho;Homologacao(frRelatorioAtestHomoVariante27)" },
        { "assessoria", [](EntradasDespacho& e) { e.tipoExame = QStringLiteral("A"); }, "Cabecalho" },
        { "avaliação clínica", [](EntradasDespacho& e) { e.tipoExame = QStringLiteral("5"); }, "Cabecalho" },
        { "avaliação clínica sem impressão",
            [](EntradasDespacho& e) {
                // With the flag at 1 the header, this type's only step, is left out and the plan
                // is empty.
                e.tipoExame = QStringLiteral("5");
                e.avaliacaoClinicaNaoImprimir = 1;
            },
            "" },
        { "esporádico sem exames", [](EntradasDespacho& e) { e.tipoExame = QStringLiteral("6"); }, "SemExames" },
        { "exame repetido sem exames", [](EntradasDespacho& e) { e.tipoExame = QStringLiteral("R"); }, "SemExames" },
        { "esporádico com exames",
            [](EntradasDespacho& e) {
                // The SemExames step stands for a record without complementary exams, so having
                // them leaves these types with no step at all.
                e.tipoExame = QStringLiteral("6");
                e.temExamesComplementares = true;
            },
            "" },
        { "aptidão física", [](EntradasDespacho& e) { e.tipoExame = QStringLiteral("7"); },
            "Aptidao(frRelatorioAtestadoAptidao)" },
        { "aptidão física, VARIANTE_H",
            [](EntradasDespacho& e) {
                e.tipoExame = QStringLiteral("7");
                // The variant changes the printout's name, not the number of steps.
                e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante30"));
            },
            "Aptidao(frRelatorioAtestadoAptidaoVariante30)" },
        { "aptidão física como ASO",
            [](EntradasDespacho& e) {
                // The ASO takes the place of the aptitude certificate; the two are not printed
                // together.
                e.tipoExame = QStringLiteral("7");
                e.aptidaoFisicaTipoAso = true;
            },
            "Aso" },
        { "aptidão física como ASO, VARIANTE_W",
            [](EntradasDespacho& e) {
                // The header follows the ASO, as in an ordinary selection, whereas for types "8"
                // and "9" it comes first.
                e.tipoExame = QStringLiteral("7");
                e.aptidaoFisicaTipoAso = true;
                e.variantes = Variantes::deTextos(QString(), QStringLiteral("Variante34"));
            },
            "Aso;Cabecalho" },
        { "aptidão física sem exames ainda emite o atestado",
            [](EntradasDespacho& e) { e.tipoExame = QStringLiteral("7"); }, "Aptidao(frRelatorioAtestadoAptidao)" },
        { "análise preliminar de riscos", [](EntradasDespacho& e) { e.tipoExame = QStringLiteral("P"); }, "" },
    };
    // Each case gets new inputs, so nothing set by one reaches the next. The type is set before
    // `ajuste` runs because the case may replace it; the other way round each special type would
    // turn back into "1".
    for (const Caso& c : casos) {
        EntradasDespacho e;
        e.tipoExame = QStringLiteral("1");
        c.ajuste(e);
        EXPECT_EQ(descreve(planoImpressao(e)), QString::fromUtf8(c.esperado)) << c.nome;
    }
}

// The whole run order is written out, so moving, losing or repeating a form fails here even when
// the smaller cases still pass.
TEST(DespachoImpressaoTest, EveryFormTickedRunsInTheFixedOrderAroundTheHomologation)
{
    EntradasDespacho e;
    e.tipoExame = QStringLiteral("1");
    SelecaoImpressao s = selecao(true, true, true);
    s.formularios.fill(true);
    e.selecao = s;
    // The homologation needs no tick and applies to an ordinary type as well: once visible it is
    // placed between forms 25 and 29.
    e.homologacaoVisivel = true;
    QStringList esperado = { QStringLiteral("Ficha"), QStringLiteral("Aso"), QStringLiteral("Cabecalho") };
    // This list has 28 forms and the one after the homologation 18, which makes 46. A form added
    // to the catalogue must also be placed in one of them, because every flag is ticked.
    for (int n :
        { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 26, 27, 28, 24, 25 })
        esperado << QStringLiteral("F%1").arg(n);
    esperado << QStringLiteral("Homologacao(frRelatorioAtestHomo)");
    for (int n : { 29, 30, 31, 32, 33, 34, 36, 35, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46 })
        esperado << QStringLiteral("F%1").arg(n);
    EXPECT_EQ(descreve(planoImpressao(e)), esperado.join(QLatin1Char(';')));
    // Each form once, with its caption.
    ASSERT_EQ(formularios().size(), kFormularios);
    // Form n sits at index n - 1 and its caption begins with its number and a point, so form 24 is
    // at index 23 with "24.". The point keeps "1" from matching "10."
    for (int n = 1; n <= kFormularios; ++n)
        EXPECT_TRUE(formularios().at(n - 1).rotulo.startsWith(QStringLiteral("%1.").arg(n))) << n;
}

TEST(DespachoImpressaoTest, TheAnamnesisRecordsDocumentMaritalStatusAndSections)
{
    const auto emp = [](const char* rg, const char* orgao, const char* cpf, const char* ctps) {
        return QVariantMap { { QStringLiteral("RG"), QString::fromLatin1(rg) },
            { QStringLiteral("RG_ORGAO_EXPEDIDOR"), QString::fromLatin1(orgao) },
            { QStringLiteral("CPF"), QString::fromLatin1(cpf) },
            { QStringLiteral("CTPS"), QString::fromLatin1(ctps) } };
    };
    // The first document that is not blank wins: RG, then CPF, then CTPS. Two spaces count as
    // blank, so the second case falls to the CPF, which is printed with its punctuation. A row
    // without any of the columns gives an empty text, like one with empty columns.
    const struct {
        QVariantMap empregado;
        const char* documento;
    } docs[] = { { emp("12345", "SSP", "12345678901", "999"), "RG: 12345 -SSP" },
        { emp("  ", "SSP", "12345678901", "999"), "CPF: 123.456.789-01" }, { emp("", "", "", "4567"), "CTPS: 4567" },
        { emp("", "", "", ""), "" }, { QVariantMap {}, "" } };
    for (const auto& d : docs)
        EXPECT_EQ(documentoEmpregado(d.empregado), QString::fromLatin1(d.documento)) << d.documento;

    // The whole code is compared: "12" begins with a valid digit and still gives an empty text, as
    // do "0", "7" and letters.
    const struct {
        const char* codigo;
        const char* texto;
    } estados[] = { { "1", "Solteiro(a)" }, { "2", "Casado(a)" }, { "3", "Viúvo(a)" }, { "4", "Separado(a)" },
        { "5", "Divorciado(a)" }, { "6", "União Estável" }, { "0", "" }, { "7", "" }, { "", "" }, { "12", "" },
        { "X", "" } };
    for (const auto& x : estados)
        EXPECT_EQ(estadoCivil(QString::fromLatin1(x.codigo)), QString::fromUtf8(x.texto)) << x.codigo;

    // Only the first and last memo are filled, yet all fourteen sections come back in order, so
    // the printed record keeps its titles.
    const QVector<SecaoAnamnese> s = secoesAnamnese({ { QStringLiteral("FICHA_MEMO01"), QStringLiteral("DOR LOMBAR") },
        { QStringLiteral("FICHA_MEMO14"), QStringLiteral("APTO") } });
    ASSERT_EQ(s.size(), 14);
    EXPECT_EQ(s.first().ordem, 1);
    EXPECT_EQ(s.first().titulo, QStringLiteral("Queixa Ocupacional"));
    EXPECT_EQ(s.first().texto, QStringLiteral("DOR LOMBAR"));
    EXPECT_EQ(s.at(8).titulo, QStringLiteral("Aparelho Ósteo-Muscular"));
    // A section without a memo keeps its title and has an empty text.
    EXPECT_TRUE(s.at(8).texto.isEmpty());
    EXPECT_EQ(s.last().ordem, 14);
    EXPECT_EQ(s.last().titulo, QStringLiteral("Conclusão"));
    EXPECT_EQ(s.last().texto, QStringLiteral("APTO"));
}

TEST(DespachoImpressaoTest, TheAnamnesisRecordsEmployeeRow)
{
    // The height is in centimetres: 80 / (1.80 x 1.80) is 24.69, expected below rounded to "IMC:
    // 25".
    const QVariantMap ficha { { QStringLiteral("DATA_EXAME"), QDate(2024, 5, 2) }, { QStringLiteral("ANA_PESO"), 80.0 },
        { QStringLiteral("ANA_ALTURA"), 180.0 }, { QStringLiteral("ANA_PRESSAO_X"), 12 },
        { QStringLiteral("ANA_PRESSAO_Y"), 8 }, { QStringLiteral("ANA_FREQUENCIA_CARDIACA"), 72 } };
    QVariantMap emp { { QStringLiteral("CODIGO"), 55 }, { QStringLiteral("NOME"), QStringLiteral("JOÃO DA SILVA") },
        { QStringLiteral("DATA_NASCIMENTO"), QDate(1980, 1, 31) },
        { QStringLiteral("CPF"), QStringLiteral("12345678901") }, { QStringLiteral("SEXO"), QStringLiteral("M") },
        { QStringLiteral("ESTADO_CIVIL"), QStringLiteral("2") }, { QStringLiteral("MAE"), QStringLiteral("MARIA") },
        { QStringLiteral("TELEFONE"), QStringLiteral("1133334444") } };
    // Four values are not columns of the two rows and are passed as text: the function comes back
    // as NomeFuncao and the last argument as Natural.
    QVariantMap r = empregadoAnamnese(ficha, emp, QStringLiteral("SOLDADOR"), QStringLiteral("CALDEIRARIA"),
        QStringLiteral("ALFA"), QStringLiteral("SÃO PAULO"));
    // The row has no RG, so the document falls to the CPF by the rule tested above.
    EXPECT_EQ(r.value(QStringLiteral("Documento")).toString(), QStringLiteral("CPF: 123.456.789-01"));
    EXPECT_EQ(r.value(QStringLiteral("EstadoCivil")).toString(), QStringLiteral("Casado(a)"));
    EXPECT_EQ(r.value(QStringLiteral("Sexo")).toString(), QStringLiteral("M"));
    EXPECT_EQ(r.value(QStringLiteral("IdEmpregado")).toInt(), 55);
    EXPECT_EQ(r.value(QStringLiteral("DataExame")).toDate(), QDate(2024, 5, 2));
    EXPECT_EQ(r.value(QStringLiteral("DataNascimento")).toDate(), QDate(1980, 1, 31));
    EXPECT_EQ(r.value(QStringLiteral("Natural")).toString(), QStringLiteral("SÃO PAULO"));
    EXPECT_EQ(r.value(QStringLiteral("NomeFuncao")).toString(), QStringLiteral("SOLDADOR"));
    EXPECT_EQ(r.value(QStringLiteral("IMC")).toString(), QStringLiteral("IMC: 25"));
    EXPECT_EQ(r.value(QStringLiteral("PAx")).toDouble(), 12.0);
    EXPECT_EQ(r.value(QStringLiteral("FC")).toDouble(), 72.0);
    // Codes outside the known ones must leave the field empty and not print the raw code, for the
    // sex as for the marital status.
    emp.insert(QStringLiteral("SEXO"), QStringLiteral("X"));
    emp.insert(QStringLiteral("ESTADO_CIVIL"), QStringLiteral("9"));
    r = empregadoAnamnese(ficha, emp, {}, {}, {}, {});
    EXPECT_TRUE(r.value(QStringLiteral("Sexo")).toString().isEmpty());
    EXPECT_TRUE(r.value(QStringLiteral("EstadoCivil")).toString().isEmpty());
}
