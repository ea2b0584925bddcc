// The variables of the certificates and declarations (answered by the ASO
// resolver) and of the exam protocol and health plan (answered by the
// record resolver), over contexts built in memory: the disability report's
// item, the documents of the disability and attendance declarations, the
// certificate's date, the health plan without a plan and by the length of
// its number, the examiner who is not found or inactive, and the protocol's
// item counter per printout.
#include "printing/VariaveisDeclaracoes.h"
#include "printing/VariaveisAso.h"
#include "printing/VariaveisFicha.h"
#include "printing/VariaveisProtocolo.h"

#include <gtest/gtest.h>

using namespace ImpressaoFicha;

namespace {

// Asks the ASO resolver for one name and flattens the answer to text, keeping a name without an
// answer (nullopt) apart from an empty text. The expected values below rely on that difference.
std::optional<QString> aso(const Contexto& c, const char* nome)
{
    const auto v = frRelatorioAsoGetValue(c, QString::fromLatin1(nome));
    // QVariant::toString writes a QDate in ISO form, so a date answered as such reads as
    // 2024-05-02 here, not as 02/05/2024.
    return v ? std::optional<QString>(v->toString()) : std::nullopt;
}

// The same flattening for the record resolver, which the VariaveisProtocolo tests go through. The
// two helpers stay apart because each resolver is asked for its own names.
std::optional<QString> ficha(const Contexto& c, const char* nome)
{
    const auto v = frRelatorioGetValue(c, QString::fromLatin1(nome));
    return v ? std::optional<QString>(v->toString()) : std::nullopt;
}

// Builds a row from column and value pairs. A column left out of the list is absent from the row
// rather than null or zero, which is how the cases below express a missing column.
Linha linha(std::initializer_list<std::pair<const char*, QVariant>> l)
{
    Linha r;
    for (const auto& [k, v] : l)
        r.insert(QString::fromLatin1(k), v);
    return r;
}

} // namespace

TEST(VariaveisDeclaracoes, TheDisabilityItemIsTheFirstMarkedWithItsNumberWhereItHasOne)
{
    // An item counts as marked when its value is above zero, so 0 and -1 are passed over. The
    // items are tried from A on: with ItemB 3 and ItemC 2 the answer is B. A, C and D add their
    // value in two digits (ItemC 4 gives C04, ItemD 12 gives D12), while B and E print the letter
    // alone. With nothing marked the name has no answer at all, not an empty one.
    const struct {
        Linha laudo;
        std::optional<QString> esperado;
    } casos[] = {
        { linha({ { "ItemA", 0 }, { "ItemB", 3 }, { "ItemC", 2 } }), QStringLiteral("B") },
        { linha({ { "ItemC", 4 } }), QStringLiteral("C04") },
        { linha({ { "ItemA", 1 }, { "ItemD", 2 } }), QStringLiteral("A01") },
        { linha({ { "ItemD", 12 } }), QStringLiteral("D12") },
        { linha({ { "ItemE", 7 } }), QStringLiteral("E") },
        { linha({ { "ItemA", -1 }, { "ItemB", 0 } }), std::nullopt },
        { Linha {}, std::nullopt },
    };
    for (const auto& c : casos) {
        Contexto ctx;
        ctx.laudoDeficiencia = c.laudo;
        // The cases carry no label, so the expected text identifies the failing one; value_or
        // supplies a word where no answer is expected, since an empty optional has no text to
        // print.
        EXPECT_EQ(aso(ctx, "DEFICIENCIA"), c.esperado) << c.esperado.value_or(QStringLiteral("(nada)")).toStdString();
    }
    // The disease code and the note are read from the report's row even though no item is marked
    // in it.
    Contexto ctx;
    ctx.laudoDeficiencia = linha({ { "IdCid", QStringLiteral("H54") }, { "Obs", QStringLiteral("Visão monocular") } });
    EXPECT_EQ(aso(ctx, "CID10_DEFICIENCIA"), QStringLiteral("H54"));
    EXPECT_EQ(aso(ctx, "OBS_DEFICIENCIA"), QStringLiteral("Visão monocular"));
}

TEST(VariaveisDeclaracoes, TheDeclarationsNameTheFirstDocumentTheEmployeeHas)
{
    // Each row gives one employee and the wording expected in both declarations, which differ: the
    // RG keeps its state in the first (1234567/SSP-GO) and loses it in the second (1234567 SSP).
    // The foreign document comes before the RG and is printed as typed. A CPF counts with its
    // eleven digits, so 1234 is passed over and the CTPS is named. An RG of blanks counts as no
    // document, and both names are then unset.
    const struct {
        const char* nome;
        Linha empregado;
        std::optional<QString> pne, comparecimento;
    } casos[] = {
        { "RG sem CPF",
            linha({ { "RG", QStringLiteral("1234567 ") }, { "RG_ORGAO_EXPEDIDOR", QStringLiteral("SSP") },
                { "RG_ESTADO", QStringLiteral("GO") } }),
            QStringLiteral("RG nº 1234567/SSP-GO"), QStringLiteral("do RG nº 1234567 SSP") },
        { "CPF antes do RG", linha({ { "CPF", QStringLiteral("12345678909") }, { "RG", QStringLiteral("1234567") } }),
            QStringLiteral("CPF nº 123.456.789-09"), QStringLiteral("do CPF nº 123.456.789-09") },
        { "CPF incompleto não conta",
            linha({ { "CPF", QStringLiteral("1234") }, { "CTPS", QStringLiteral("55501") },
                { "CTPS_SERIE", QStringLiteral("0012") }, { "CTPS_ESTADO", QStringLiteral("GO") } }),
            QStringLiteral("CTPS nº 55501 S-0012 GO"), QStringLiteral("da CTPS nº 55501 S-0012-GO") },
        { "estrangeiro",
            linha({ { "ESTRANGEIRO", QStringLiteral("S") }, { "ESTRANGEIRO_DOC", QStringLiteral("RNE V123") },
                { "RG", QStringLiteral("99") } }),
            QStringLiteral("RNE V123"), QStringLiteral("RNE V123") },
        { "sem documento", linha({ { "RG", QStringLiteral("  ") } }), std::nullopt, std::nullopt },
    };
    for (const auto& c : casos) {
        Contexto ctx;
        ctx.empregado = c.empregado;
        EXPECT_EQ(aso(ctx, "Documento_PNE"), c.pne) << c.nome;
        EXPECT_EQ(aso(ctx, "Documento_Comparecimento"), c.comparecimento) << c.nome;
    }
}

TEST(VariaveisDeclaracoes, TheCertificatesDateNamesAndTexts)
{
    Contexto c;
    // With the exam date alone in the record, that date is the certificate's; the conclusion date
    // inserted below takes its place, so the order of these steps matters.
    c.ficha = linha({ { "DATA_EXAME", QDate(2024, 5, 2) }, { "LOCAL", QStringLiteral("Goiânia") },
        { "OBSERVACOES", QStringLiteral("Sem restrições.") } });
    EXPECT_EQ(aso(c, "DataAtest"), QStringLiteral("2024-05-02"));
    c.ficha.insert(QStringLiteral("DATA_CONCLUSAO"), QDate(2024, 5, 10));
    EXPECT_EQ(aso(c, "DataAtest"), QStringLiteral("2024-05-10"));
    EXPECT_EQ(aso(c, "Cidade_Extenso"), QStringLiteral("GOIÂNIA"));
    EXPECT_EQ(aso(c, "OBS_ATESTAO_APTIDAO"), QStringLiteral("Sem restrições."));
    EXPECT_EQ(aso(c, "TituloAvaliacaoPsico"), QStringLiteral("AVALIAÇÃO PSICOSSOCIAL"));
    // One pair answers two names: its first part is the code, its second the description.
    c.cids = { { QStringLiteral("J45"), QStringLiteral("Asma") } };
    EXPECT_EQ(aso(c, "CODIGO_CID_ATESTADO"), QStringLiteral("J45"));
    EXPECT_EQ(aso(c, "CID_ATESTADO_APTIDAO"), QStringLiteral("Asma"));
    // The city and state are joined for both dates in words, but the certificate's version puts
    // them in title case, state included: GOIÂNIA-GO becomes Goiânia-Go. The two spaces after the
    // comma belong to the expected text.
    c.cidadePadrao = QStringLiteral("GOIÂNIA");
    c.parametros = linha({ { "ESTADO_PADRAO", QStringLiteral("GO") } });
    c.impressoEm = QDateTime(QDate(2026, 3, 5), QTime(9, 0));
    EXPECT_EQ(aso(c, "DATA_EXTENSO_DEFICIENCIA"), QStringLiteral("GOIÂNIA-GO,  5 de março de 2026"));
    EXPECT_EQ(aso(c, "DATA_EXTENSO_ATESTADO"), QStringLiteral("Goiânia-Go,  5 de março de 2026"));
    // The walk-in client: the employee's own client name unless walk-ins are registered.
    c.cliente = linha({ { "RAZAO_SOCIAL", QStringLiteral("AVULSO") } });
    // The same text in RAZAO_SOCIAL and in this parameter sets up the record's client as the
    // walk-in one. Both candidate names are filled in with different values, so the answer shows
    // which source was used.
    c.parametrosGerais = linha({ { "NOME_CLIENTE_SEM_CONTRATO", QStringLiteral("AVULSO") } });
    c.empregado = linha({ { "NOME_CLIENTE", QStringLiteral("PADARIA BOM PÃO") } });
    c.clienteAvulso = linha({ { "RAZAO_SOCIAL", QStringLiteral("MERCADO CENTRAL") } });
    EXPECT_EQ(aso(c, "Nome_Cli_Atestado"), QStringLiteral("PADARIA BOM PÃO"));
    c.parametrosGerais.insert(QStringLiteral("AVULSO_CADASTRADO"), 1);
    EXPECT_EQ(aso(c, "Nome_Cli_Atestado"), QStringLiteral("MERCADO CENTRAL"));
    // Every name is in the ASO table.
    for (const char* n : { "DEFICIENCIA", "Documento_PNE", "Natural", "Clinica_Homologacao", "CPFHomologacao" })
        EXPECT_TRUE(nomesVariaveisAso().contains(QString::fromLatin1(n))) << n;
}

TEST(VariaveisDeclaracoes, TheHomologatingClinicIsThePartnerTickedOrTheLicensedClinic)
{
    // The partner's id has no effect while the box is not ticked. Once it is ticked, an id of 0
    // leaves the name unset; the licensed clinic does not step in.
    const struct {
        const char* nome;
        bool parceria;
        int idParceira;
        std::optional<QString> esperado;
    } casos[] = {
        { "sem parceria", false, 12, QStringLiteral("CLÍNICA ZETA") },
        { "parceria com a parceira lida", true, 12, QStringLiteral("PARCEIRA SAÚDE LTDA") },
        { "parceria sem parceira", true, 0, std::nullopt },
    };
    for (const auto& c : casos) {
        Contexto ctx;
        // Both clinics' rows are filled in for every case, so that the editor's two values alone
        // decide the answer.
        ctx.clinica = linha({ { "RAZAO_SOCIAL", QStringLiteral("CLÍNICA ZETA") } });
        ctx.parceiraHomologacao = linha({ { "RAZAO_SOCIAL", QStringLiteral("PARCEIRA SAÚDE LTDA") } });
        ctx.editor = valoresEditor({ { QStringLiteral("cgHomologacaoParceria"), c.parceria },
            { QStringLiteral("edtParceiraHomologacao"), c.idParceira } });
        EXPECT_EQ(aso(ctx, "Clinica_Homologacao"), c.esperado) << c.nome;
    }
}

TEST(VariaveisProtocolo, TheHealthPlanWithoutAPlanAndByTheLengthOfItsNumber)
{
    // An empty context still answers these names: the separators remain, and the plan's name and
    // guide number are empty text. Comparing an optional with QString() fails when the optional
    // holds nothing, so these lines also prove that the names are set.
    Contexto sem;
    EXPECT_EQ(ficha(sem, "Cliente_Endereco_Bairro"), QStringLiteral("-"));
    EXPECT_EQ(ficha(sem, "NomeConvenio"), QString());
    EXPECT_EQ(ficha(sem, "CNPJ_CONVENIO"), QStringLiteral("../-"));
    EXPECT_EQ(ficha(sem, "NumeroGuia"), QString());

    // Eleven characters get the CPF mask and an already punctuated number stays as it is. Others
    // are cut into groups of 2, 3, 3, 4 and 2 characters, letters included. A short number fills
    // the groups from the left and leaves the rest empty: 123456 gives 12.345.6/-.
    const struct {
        const char* numero;
        const char* esperado;
    } numeros[] = {
        { "12345678909", "123.456.789-09" },
        { "11222333000181", "11.222.333/0001-81" },
        { "11.222.333/0001-81", "11.222.333/0001-81" },
        { "12ABC34501DE35", "12.ABC.345/01DE-35" },
        { "123456", "12.345.6/-" },
    };
    for (const auto& n : numeros)
        EXPECT_EQ(cnpjConvenio(QString::fromLatin1(n.numero)), QString::fromLatin1(n.esperado)) << n.numero;

    Contexto c;
    // The blanks around the name and after the address are deliberate: they must be gone before
    // the address is joined to the district with a hyphen.
    c.convenio = linha(
        { { "RAZAO_SOCIAL", QStringLiteral(" UNIMED GOIÂNIA ") }, { "ENDERECO", QStringLiteral("AV. T-7, 371 ") },
            { "BAIRRO", QStringLiteral("SETOR OESTE") }, { "CNPJ_CPF", QStringLiteral("12345678909") } });
    c.ficha = linha({ { "NUMERO_GUIA", 778899 } });
    EXPECT_EQ(ficha(c, "NomeConvenio"), QStringLiteral("UNIMED GOIÂNIA"));
    EXPECT_EQ(ficha(c, "Cliente_Endereco_Bairro"), QStringLiteral("AV. T-7, 371-SETOR OESTE"));
    EXPECT_EQ(ficha(c, "CNPJ_CONVENIO"), QStringLiteral("123.456.789-09"));
    EXPECT_EQ(ficha(c, "NumeroGuia"), QStringLiteral("778899"));
}

TEST(VariaveisProtocolo, TheExaminerFoundActiveOrNothing)
{
    // The name ends in a blank, yet the case that chooses it without the blank must match, so the
    // comparison cannot be on the raw column.
    const Linha ativo
        = linha({ { "NOME", QStringLiteral("DRA. ANA LIMA ") }, { "RESPREG_NROC", QStringLiteral("12345") },
            { "TELEFONE", QStringLiteral("(62) 3333-4444") }, { "INATIVO", 0 } });
    // An empty chosen name does not filter the examiner out, a different one does. A row without
    // INATIVO counts as active, and CRM stands in when RESPREG_NROC is missing. The phone goes on
    // a second line after a carriage return, and without a phone that line is dropped. Whenever
    // the examiner is not shown, the answer is empty text, not an unset name.
    const struct {
        const char* nome;
        Linha medico;
        const char* escolhido;
        int naoMostrar;
        QString esperado;
    } casos[] = {
        { "com telefone", ativo, "DRA. ANA LIMA", 0, QStringLiteral("DRA. ANA LIMA CRM:12345\rFONE:(62) 3333-4444") },
        { "sem telefone", linha({ { "NOME", QStringLiteral("DR. RUI") }, { "RESPREG_NROC", QStringLiteral("9") } }), "",
            0, QStringLiteral("DR. RUI CRM:9") },
        { "o CRM sem o registro no conselho",
            linha({ { "NOME", QStringLiteral("DR. RUI") }, { "CRM", QStringLiteral("777") } }), "", 0,
            QStringLiteral("DR. RUI CRM:777") },
        { "inativo", linha({ { "NOME", QStringLiteral("DR. RUI") }, { "INATIVO", 1 } }), "DR. RUI", 0, QString() },
        { "outro nome escolhido", ativo, "DR. PEDRO", 0, QString() },
        { "sem examinador", Linha {}, "DR. PEDRO", 0, QString() },
        { "os parâmetros não o mostram", ativo, "DRA. ANA LIMA", 1, QString() },
    };
    for (const auto& c : casos) {
        Contexto ctx;
        ctx.examinador = c.medico;
        ctx.editor.medicoAtual = QString::fromUtf8(c.escolhido);
        ctx.parametrosGerais = linha({ { "ASO_NAO_MOSTRAR_MEDICO_EXAMIN", c.naoMostrar } });
        EXPECT_EQ(ficha(ctx, "MedicoExaminador"), c.esperado) << c.nome;
    }
}

TEST(VariaveisProtocolo, EachPrintoutNumbersItsLinesFromOne)
{
    // The lambda below holds this context by reference, so it is declared first and outlives the
    // resolvers built on it.
    const Contexto ctx;
    const ResolvedorVariaveis base = [&ctx](const QString& n) { return frRelatorioGetValue(ctx, n); };
    // The counter belongs to the wrapper that numeraItens returns, not to the base resolver: each
    // question for Item moves it on by one.
    ResolvedorVariaveis primeiro = numeraItens(base);
    EXPECT_EQ(primeiro(QStringLiteral("Item")), QVariant(1));
    EXPECT_EQ(primeiro(QStringLiteral("Item")), QVariant(2));
    EXPECT_EQ(primeiro(QStringLiteral("Item")), QVariant(3));
    // The next template starts again, and other names still reach the table.
    ResolvedorVariaveis segundo = numeraItens(base);
    EXPECT_EQ(segundo(QStringLiteral("Item")), QVariant(1));
    EXPECT_EQ(segundo(QStringLiteral("Cliente_Endereco_Bairro")), QVariant(QStringLiteral("-")));
    // The first resolver goes on from 3 to 4 although the second has counted in between, so the
    // two do not share a counter.
    EXPECT_EQ(primeiro(QStringLiteral("Item")), QVariant(4));
}
