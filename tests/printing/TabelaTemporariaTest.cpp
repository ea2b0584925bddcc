// The record in words: every rule family by table (the negative word for an
// empty or unlisted code, details only with the positive answer), the smoker
// quantity, the female-only fields, the time in the former function, the
// symptom flags, the next periodic date, the fitness flags, the date parts,
// the widths, and the composition of the certificate's observation.
#include "printing/TabelaTemporaria.h"

#include <gtest/gtest.h>

using namespace ImpressaoFicha;

namespace {

// Builds the context for one case: the given columns plus the identification the record needs,
// with a man as the default sex. ID_FICHA and DATA_EXAME are written after the copy, so a case
// cannot choose its own exam date through its columns; it would have to change the returned
// context instead.
Contexto base(const Linha& ficha = {}, const QString& sexo = QStringLiteral("M"))
{
    Contexto c;
    c.ficha = ficha;
    c.ficha.insert(QStringLiteral("ID_FICHA"), 42);
    c.ficha.insert(QStringLiteral("DATA_EXAME"), QDate(2024, 5, 2));
    // The type the case brought is kept and "1" fills in when the column is absent. A column that
    // is present but empty stays empty, because the default of value() applies to a missing key
    // and not to an empty value.
    c.ficha.insert(QStringLiteral("TIPO_EXAME"), ficha.value(QStringLiteral("TIPO_EXAME"), QStringLiteral("1")));
    c.empregado.insert(QStringLiteral("SEXO"), sexo);
    return c;
}

// The expected words carry accents, so the literals are decoded as UTF-8; a Latin-1 reading would
// turn "Não" into four characters and fail the comparison.
QString s(const char* t)
{
    return QString::fromUtf8(t);
}

// Turns name and value pairs into a record row. Column names are plain ASCII, so Latin-1 is enough
// for them, while a text value passes through QVariant, which decodes a char pointer as UTF-8 and
// keeps the accents of "FOSSA ILÍACA".
Linha linha(std::initializer_list<std::pair<const char*, QVariant>> campos)
{
    Linha l;
    for (const auto& [k, v] : campos)
        l.insert(QString::fromLatin1(k), v);
    return l;
}

} // namespace

TEST(TabelaTemporaria, AnswerCodesBecomeWords)
{
    // Input and output names often differ: ANA_AUXILIO_DOENCA feeds ANA_AUXILIO, and the record
    // spells AC_ARRITIMIAS where the report has AC_ARRITMIAS. The default word also depends on the
    // field. An absent ADA_HERNIAS gives "Umbilical" and it takes the code "0" to get "Não"; with
    // code "2" the side is "Bilateral" unless ADA_HERNIAS_INGUINAL is "U".
    const struct {
        Linha colunas;
        const char* campo;
        const char* palavra;
    } casos[] = {
        { {}, "ANA_AUXILIO", "Nega" },
        { linha({ { "ANA_AUXILIO_DOENCA", "X" } }), "ANA_AUXILIO", "Nega" },
        { linha({ { "ANA_AUXILIO_DOENCA", "S" } }), "ANA_AUXILIO", "Sim" },
        { {}, "AFA_CANCER", "Nega" },
        { {}, "APE_BRONQUITE", "Nega" },
        { {}, "EXF_LESOES", "Não" },
        { {}, "AC_ARRITMIAS", "Não" },
        { linha({ { "AC_ARRITIMIAS", "S" } }), "AC_ARRITMIAS", "Sim" },
        { {}, "AR_ESTERTORES", "Não" },
        { {}, "EXF_MUCOSAS", "Normocoradas" },
        { linha({ { "EXF_MUCOSAS_NORMOCORADAS_HIPOCO", "H" } }), "EXF_MUCOSAS", "Hipocoradas" },
        { {}, "EXF_GANGLIOS", "Ausentes" },
        { {}, "EXF_QUALIDADE_AUDICAO", "Satisfatória" },
        { linha({ { "EXF_COMUNICACAO", "N" } }), "EXF_QUALIDADE_AUDICAO", "Não satisfatória" },
        { {}, "AR_RESPIRACAO_TIPO", "Eupneico" },
        { linha({ { "AR_RESPIRACAO", "D" } }), "AR_RESPIRACAO_TIPO", "Dispneico" },
        { {}, "ANA_ACUIDADE_VISUAL", "Normal" },
        { {}, "SN_COORDENACAO", "Normal" },
        { {}, "ANA_FUMANTE", "Nega" },
        { {}, "ANA_BEBIDA_ALCOOLICA", "Nega" },
        { linha({ { "ANA_BEBIDA_ALCOOLICA", "D" } }), "ANA_BEBIDA_ALCOOLICA_TIPO", "Diariamente" },
        { linha({ { "ANA_BEBIDA_ALCOOLICA", "E" } }), "ANA_BEBIDA_ALCOOLICA_TIPO", "Eventualmente" },
        { {}, "APE_VARIZES", "Não" },
        { linha({ { "APESS_VARIZES", "G" } }), "APE_VARIZES", "Grossas" },
        { linha({ { "AC_VARIZES", "F" } }), "AC_VARIZES_TIPO", "Finas" },
        { {}, "AC_BULHAS", "Normofonéticas" },
        { linha({ { "AC_BULHAS", "O" } }), "AC_BULHAS", "Hipofonéticas" },
        { {}, "AC_PA", "Normotenso" },
        { linha({ { "AC_PA", "E" } }), "AC_PA", "Hipertenso" },
        { {}, "AR_TORAX", "Simétrico" },
        { linha({ { "AR_TORAX", "E" } }), "AR_TORAX", "Escavado" },
        { {}, "AR_MURMURIO", "Normal" },
        { linha({ { "AR_MURMURIO_VESICULAR", "D" } }), "AR_MURMURIO", "Diminuído" },
        { {}, "APDA_HERNIAS", "Umbilical" },
        { linha({ { "ADA_HERNIAS", "0" } }), "APDA_HERNIAS", "Não" },
        { linha({ { "ADA_HERNIAS", "2" }, { "ADA_HERNIAS_INGUINAL", "U" } }), "APDA_HERNIA_TIPO", "Unilateral" },
        { linha({ { "ADA_HERNIAS", "2" } }), "APDA_HERNIA_TIPO", "Bilateral" },
        { linha({ { "ADA_HERNIAS", "3" } }), "APDA_HERNIAS", "Incisional" },
        { {}, "AGU_INFECCAO", "Não" },
        { linha({ { "AGU_INFECCAO_URINARIA", "A" } }), "AGU_INFECCAO", "Às vezes" },
        { {}, "SN_PSIQUISMO", "Tranquilo" },
        { linha({ { "SN_PSIQUISMO", "I" } }), "SN_PSIQUISMO", "Irritado" },
    };
    for (const auto& c : casos) {
        // A new context per case keeps the codes of one row from reaching the next. The field name
        // goes into the failure message, since the loop reports the same source line for all rows.
        const Linha r = ProcessaTabelaTemporaria(base(c.colunas));
        EXPECT_EQ(r.value(QString::fromLatin1(c.campo)).toString(), s(c.palavra)) << c.campo;
    }
}

TEST(TabelaTemporaria, DetailsOnlyWithThePositiveAnswer)
{
    // The code that lets a detail through varies by field: "S" for the medicines, "O" for AC_PA,
    // "F" for SIN_MANCHAS. The width cases count characters, not bytes: "ANTEBRAÇO ESQUERDO
    // DISTAL" stops after 15 as "ANTEBRAÇO ESQUE", and the function name stops after 25, which
    // leaves the space behind "EMPILHADEIRA" in place.
    const struct {
        Linha colunas;
        const char* campo;
        const char* esperado;
    } casos[] = {
        { linha({ { "ANA_AUXILIO_DOENCA", "S" }, { "ANA_AUXILIO_DOENCA_DESC", "2019" } }), "ANA_AUXILIO_DESC", "2019" },
        { linha({ { "ANA_AUXILIO_DOENCA", "N" }, { "ANA_AUXILIO_DOENCA_DESC", "2019" } }), "ANA_AUXILIO_DESC", "" },
        { linha({ { "ANA_USA_MEDICAMENTOS", "S" }, { "ANA_USA_MEDICAMENTOS_QUAIS", "DIPIRONA" } }),
            "ANA_USOU_MEDICAMENTOS_DESC", "DIPIRONA" },
        { linha({ { "ADA_ABDOMEN_DOLOROSO", "S" }, { "ADA_ABDOMEN_DOLOROSO_LOCAL", "FOSSA ILÍACA" } }),
            "APDA_ABDOMEN_DOLOROSO_DESC", "FOSSA ILÍACA" },
        { linha({ { "AC_PA", "O" }, { "AC_PA_DESC", "90X60" } }), "AC_PA_DESC", "90X60" },
        { linha({ { "AC_PA", "N" }, { "AC_PA_DESC", "90X60" } }), "AC_PA_DESC", "" },
        { linha({ { "AR_MURMURIO_VESICULAR", "S" }, { "AR_MURMURIO_VESICULAR_LOCAL", "BASE D" } }), "AR_MURMURIO_LOCAL",
            "BASE D" },
        { linha({ { "SIN_MANCHAS", "F" }, { "SIN_MANCHAS_DESC", "DORSO" } }), "APE_MANCHAS_DESC", "DORSO" },
        { linha({ { "SIN_MANCHAS", "N" }, { "SIN_MANCHAS_DESC", "DORSO" } }), "APE_MANCHAS_DESC", "" },
        // The sequel rule runs only with a work accident.
        { linha({ { "OU_ACIDENTE_DE_TRABALHO", "S" }, { "APESS_ACIDENTE_SEQUELAS", "S" } }), "APE_ACIDENTE_SEQUELAS",
            "Sim" },
        { linha({ { "OU_ACIDENTE_DE_TRABALHO", "S" } }), "APE_ACIDENTE_SEQUELAS", "Não" },
        { linha({ { "APESS_ACIDENTE_SEQUELAS", "S" } }), "APE_ACIDENTE_SEQUELAS", "" },
        // A text longer than its field is cut to the width.
        { linha({ { "OU_TEVE_TRAUMATISMO", "S" }, { "OU_TEVE_TRAUMATISMO_LOCAL", "ANTEBRAÇO ESQUERDO DISTAL" } }),
            "APE_TRAUMATISMOS_LOCAL", "ANTEBRAÇO ESQUE" },
        { linha({ { "ANA_FUNCAO", "OPERADOR DE EMPILHADEIRA ELÉTRICA" } }), "APE_FUNCAO", "OPERADOR DE EMPILHADEIRA " },
    };
    for (const auto& c : casos) {
        const Linha r = ProcessaTabelaTemporaria(base(c.colunas));
        // A field that was not written also reads as an empty text here, so the rows that expect
        // "" accept both a missing key and an empty value.
        EXPECT_EQ(r.value(QString::fromLatin1(c.campo)).toString(), s(c.esperado)) << c.campo;
    }
}

TEST(TabelaTemporaria, SmokerQuantity)
{
    // The quantity depends on two columns. Code "1" or "2" gives a phrase when the smoker answer
    // is "S"; "3" and an empty code leave it blank without changing "Sim". In the last row the
    // quantity "2" is still on the record, but "N" drops it.
    const struct {
        const char* fumante;
        const char* qtd;
        const char* palavra;
        const char* quantidade;
    } casos[] = {
        { "S", "1", "Sim", "- de 1 maço" },
        { "S", "2", "Sim", "+ de 1 maço" },
        { "S", "3", "Sim", "" },
        { "S", "", "Sim", "" },
        { "N", "2", "Nega", "" },
    };
    for (const auto& c : casos) {
        // Both report fields have the same names as their record columns, so the checks below
        // would read the raw codes "S" and "1" if the words were not put in their place.
        const Linha r
            = ProcessaTabelaTemporaria(base(linha({ { "ANA_FUMANTE", c.fumante }, { "ANA_FUMANTE_QTD", c.qtd } })));
        EXPECT_EQ(r.value(QStringLiteral("ANA_FUMANTE")).toString(), s(c.palavra)) << c.fumante << c.qtd;
        EXPECT_EQ(r.value(QStringLiteral("ANA_FUMANTE_QTD")).toString(), s(c.quantidade)) << c.fumante << c.qtd;
    }
}

TEST(TabelaTemporaria, FemaleOnlyFieldsStayEmptyForAMan)
{
    // One set of columns serves both sexes, so the sex is the sole difference between the two
    // results below. ANA_METODOS_CONTRACEPTIVOS reaches the report under the shorter name
    // ANA_METODOS.
    const Linha colunas
        = linha({ { "ANA_GESTACAO", 2 }, { "ANA_PARTO_NORMAL", 1 }, { "ANA_CESAREANA", 1 }, { "ANA_ABORTO", "S" },
            { "ANA_ABORTO_DESC", "2010" }, { "ANA_METODOS_CONTRACEPTIVOS", "S" }, { "ANA_DUM", QDate(2024, 4, 20) } });
    const Linha homem = ProcessaTabelaTemporaria(base(colunas, QStringLiteral("M")));
    // The check is on the key and not on its text: for a man these fields must be absent, and an
    // empty value or a "Nega" would fail.
    for (const char* campo : { "ANA_GESTACAO", "ANA_PARTO_NORMAL", "ANA_CESAREANA", "ANA_ABORTO", "ANA_ABORTO_DESC",
             "ANA_DUM", "ANA_METODOS" })
        EXPECT_FALSE(homem.contains(QString::fromLatin1(campo))) << campo;
    const Linha mulher = ProcessaTabelaTemporaria(base(colunas, QStringLiteral("F")));
    EXPECT_EQ(mulher.value(QStringLiteral("ANA_GESTACAO")).toInt(), 2);
    EXPECT_EQ(mulher.value(QStringLiteral("ANA_ABORTO")).toString(), QStringLiteral("Sim"));
    EXPECT_EQ(mulher.value(QStringLiteral("ANA_ABORTO_DESC")).toString(), QStringLiteral("2010"));
    EXPECT_EQ(mulher.value(QStringLiteral("ANA_METODOS")).toString(), QStringLiteral("Sim"));
    EXPECT_EQ(mulher.value(QStringLiteral("ANA_DUM")).toDate(), QDate(2024, 4, 20));
    EXPECT_EQ(mulher.value(QStringLiteral("SEXO")).toString(), QStringLiteral("F"));
}

TEST(TabelaTemporaria, TimeInTheFormerFunction)
{
    // Years and months are two pieces of text. The years end in a space and the joining "e" brings
    // its own, hence the double space in "2 ANO(S)  e 3 MESE(S)" and the trailing one in "1 ANO(S)
    // ". Zero, null and negative parts are left out, so -1 year and 4 months reads "4 MESE(S)".
    const struct {
        QVariant anos, meses;
        const char* texto;
    } casos[] = {
        { 2, 3, "2 ANO(S)  e 3 MESE(S)" },
        { 0, 7, "7 MESE(S)" },
        { 1, 0, "1 ANO(S) " },
        { 0, 0, "" },
        { QVariant(), QVariant(), "" },
        { -1, 4, "4 MESE(S)" },
    };
    for (const auto& c : casos) {
        const Linha r = ProcessaTabelaTemporaria(
            base(linha({ { "ANA_TEMPO_EXERCEU_ANOS", c.anos }, { "ANA_TEMPO_EXERCEU_MESES", c.meses } })));
        EXPECT_EQ(r.value(QStringLiteral("APE_FUNCAO_TEMPO")).toString(), s(c.texto)) << c.texto;
    }
}

TEST(TabelaTemporaria, SymptomFrequencySetsOneFlagOfThree)
{
    // The plain name is the flag for denial, suffix 1 means sometimes and suffix 2 frequently. An
    // empty code counts as denial, the same as "N", so one box is ticked in each row.
    const struct {
        const char* codigo;
        bool nega, asVezes, frequente;
    } casos[] = { { "F", false, false, true }, { "A", false, true, false }, { "", true, false, false },
        { "N", true, false, false } };
    for (const auto& c : casos) {
        const Linha r = ProcessaTabelaTemporaria(base(linha({ { "SIN_DIARREIA", c.codigo } })));
        EXPECT_EQ(r.value(QStringLiteral("APE_DIARREIA")).toBool(), c.nega) << c.codigo;
        EXPECT_EQ(r.value(QStringLiteral("APE_DIARREIA1")).toBool(), c.asVezes) << c.codigo;
        EXPECT_EQ(r.value(QStringLiteral("APE_DIARREIA2")).toBool(), c.frequente) << c.codigo;
    }
}

TEST(TabelaTemporaria, IdentificationFitnessAndDates)
{
    // The two fitness remarks arrive as numbers or null: 1 must read as true and a null as false.
    // The report spells these flags in mixed case, unlike the record's columns.
    Contexto c = base(linha({ { "DATA_RETORNO", QDate(2025, 5, 2) }, { "INAPTO_TEMPORARIAMENTE", 1 },
        { "APTO_COM_RESTRICOES", QVariant() }, { "LOCAL", "SÃO PAULO" } }));
    c.empregado.insert(QStringLiteral("DATA_NASCIMENTO"), QDate(1980, 2, 3));
    // With situation "A" the record is fit, while INAPTO_TEMPORARIAMENTE is set as well; the
    // checks below show that the two flags are independent of each other.
    c.editor.situacao = QStringLiteral("A");
    c.editor.medicoAtual = QStringLiteral("DR. PAULO");
    c.editor.periodicidade = QStringLiteral("ANUAL");
    Linha r = ProcessaTabelaTemporaria(c);
    EXPECT_EQ(r.value(QStringLiteral("PROXIMO_PERIODICO")).toDate(), QDate(2025, 5, 2));
    EXPECT_TRUE(r.value(QStringLiteral("APTO")).toBool());
    EXPECT_FALSE(r.value(QStringLiteral("INAPTO")).toBool());
    EXPECT_TRUE(r.value(QStringLiteral("InaptoTemporariamente")).toBool());
    EXPECT_FALSE(r.value(QStringLiteral("AptoComRestricoes")).toBool());
    EXPECT_EQ(r.value(QStringLiteral("DataNascAno")).toInt(), 1980);
    EXPECT_EQ(r.value(QStringLiteral("DataNascMes")).toInt(), 2);
    // The date parts are left out altogether when the date is missing, so a reader has to test for
    // the key before using the number; toInt() on it would give 0.
    EXPECT_FALSE(r.contains(QStringLiteral("DataAdmDia"))); // no admission date
    EXPECT_EQ(r.value(QStringLiteral("DataExameDia")).toInt(), 2);
    EXPECT_EQ(r.value(QStringLiteral("PROFISSIONAL")).toString(), QStringLiteral("DR. PAULO"));
    EXPECT_EQ(r.value(QStringLiteral("PERIODICIDADE")).toString(), QStringLiteral("ANUAL"));
    EXPECT_EQ(r.value(QStringLiteral("LOCAL")).toString(), QStringLiteral("SÃO PAULO"));

    // The dismissed-employee view names the record's examiner.
    c.editor.paraDemitidos = true;
    // The editor's physician is still "DR. PAULO" at this point, so this name can appear only if
    // the examiner's row takes precedence in that view.
    c.examinador.insert(QStringLiteral("NOME"), QStringLiteral("DR. DO REGISTRO"));
    EXPECT_EQ(ProcessaTabelaTemporaria(c).value(QStringLiteral("PROFISSIONAL")).toString(),
        QStringLiteral("DR. DO REGISTRO"));

    // Neither fit nor unfit while waiting, nor for a situation the choice cannot show.
    for (const char* sit : { "X", "V", "C", "" }) {
        // INAPTO is not the opposite of APTO: for these four situations both must be false.
        // Deriving one flag from the negation of the other would break this loop.
        c.editor.situacao = QString::fromLatin1(sit);
        r = ProcessaTabelaTemporaria(c);
        EXPECT_FALSE(r.value(QStringLiteral("APTO")).toBool()) << sit;
        EXPECT_FALSE(r.value(QStringLiteral("INAPTO")).toBool()) << sit;
    }

    // No next periodic date on a dismissal.
    c.ficha.insert(QStringLiteral("TIPO_EXAME"), QStringLiteral("4"));
    // DATA_RETORNO is still on the record from the first step, so the exam type "4" alone takes
    // the date away. A missing field and a null date both pass, since each converts to an invalid
    // date.
    EXPECT_FALSE(ProcessaTabelaTemporaria(c).value(QStringLiteral("PROXIMO_PERIODICO")).toDate().isValid());
}

TEST(TabelaTemporaria, CertificateObservation)
{
    // The editor's messages are a list with fixed places, 14 here, and an unticked item is an
    // empty string. A list of empty strings must print the same as no list, which is the second
    // row of the table.
    QStringList umaMensagem(14);
    umaMensagem[1] = QStringLiteral(" - APTO PARA OPERAR MÁQUINAS MÓVEIS.");
    QStringList duas = umaMensagem;
    duas[5] = QStringLiteral(" - APTO PARA DEMISSÃO");
    const QVector<CidFicha> cid = { { QStringLiteral("J45"), QStringLiteral("ASMA") } };
    // The remark follows the messages without a separator. With the height message off and no
    // items, the CID line goes first; with height message 2 or 4 it is dropped. For a food
    // industry with the parameter on, the handling sentence replaces both the height message and
    // the items, and the CID appears for "I" but not for "A".
    const struct {
        int altura;
        QStringList mensagens;
        QVector<CidFicha> cids;
        int parametroAlimentos;
        int industria;
        const char* situacao;
        const char* esperado;
    } casos[] = {
        { 0, {}, {}, 0, 0, "A", "SEM RESTRIÇÕES." },
        { 0, QStringList(14), {}, 0, 0, "A", "SEM RESTRIÇÕES." },
        { 0, umaMensagem, {}, 0, 0, "A", "- APTO PARA OPERAR MÁQUINAS MÓVEIS.SEM RESTRIÇÕES." },
        { 0, duas, {}, 0, 0, "A", "- APTO PARA OPERAR MÁQUINAS MÓVEIS.         - APTO PARA DEMISSÃOSEM RESTRIÇÕES." },
        { 0, {}, cid, 0, 0, "A", "CID:J45-ASMA\nSEM RESTRIÇÕES." },
        { 2, umaMensagem, cid, 0, 0, "A",
            "APTO PARA TRABALHAR EM ALTURA E ESPAÇO CONFINADO  - APTO PARA OPERAR MÁQUINAS MÓVEIS.SEM RESTRIÇÕES." },
        { 4, {}, cid, 0, 0, "A", "INAPTO PARA TRABALHO EM ALTURASEM RESTRIÇÕES." },
        { 0, {}, cid, 1, 1, "A", "Colaborador Apto para manipulação de alimentos.  SEM RESTRIÇÕES." },
        { 2, umaMensagem, cid, 1, 1, "I",
            "Colaborador Inapto para manipulação de alimentos. CID:J45-ASMA\nSEM RESTRIÇÕES." },
        // The parameter on, but not a food industry: the height-message branches.
        { 0, {}, {}, 1, 0, "A", "SEM RESTRIÇÕES." },
    };
    for (const auto& c : casos) {
        Contexto ctx = base(linha({ { "OBSERVACAO_ASO", "SEM RESTRIÇÕES." } }));
        ctx.editor.mensagemAltura = c.altura;
        ctx.editor.mensagens = c.mensagens;
        ctx.editor.situacao = QString::fromLatin1(c.situacao);
        ctx.cids = c.cids;
        // The food sentence needs both this parameter and the client's own flag. The last row has
        // the parameter at 1 and the flag at 0 and must print just the remark.
        ctx.parametrosGerais.insert(QStringLiteral("MOSTRAR_MENSAGEM_IND_ALIMEN"), c.parametroAlimentos);
        ctx.cliente.insert(QStringLiteral("INDUSTRIA_ALIMENTICIA"), c.industria);
        EXPECT_EQ(ProcessaTabelaTemporaria(ctx).value(QStringLiteral("OBS_ASO")).toString(), s(c.esperado))
            << c.esperado;
    }
}

TEST(TabelaTemporaria, EveryWrittenFieldIsAReportField)
{
    // The fixture is filled so that more keys get written: a woman for the fields a man does not
    // have, and both dates for their day, month and year parts. With the defaults those names
    // would not be checked.
    Contexto c = base();
    c.empregado.insert(QStringLiteral("SEXO"), QStringLiteral("F"));
    c.empregado.insert(QStringLiteral("DATA_NASCIMENTO"), QDate(1980, 1, 1));
    c.empregado.insert(QStringLiteral("DATA_ADMISSAO"), QDate(2000, 1, 1));
    const Linha r = ProcessaTabelaTemporaria(c);
    // The check runs in one direction: a name that is written but not listed fails, while a listed
    // name that this context leaves unwritten goes unnoticed.
    for (auto it = r.cbegin(); it != r.cend(); ++it)
        EXPECT_TRUE(camposRelatorio().contains(it.key())) << it.key().toStdString();
}
