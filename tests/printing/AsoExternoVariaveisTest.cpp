// The report variables of the ASO printed ahead of the exam over a real
// database: each value from the printed employee's row and own client, the
// screen's choices, and nothing from a medical record.
#include "printing/AsoExternoVariaveis.h"

#include "../pcmso/AnosBaseFixture.h"
#include "platform/data/Sql.h"
#include "printing/AsoExterno.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
namespace V = AsoExternoVariaveis;

namespace {

TEST(AsoExternoVariaveisRegras, AgeTextOfTheAuthorisations)
{
    // The reference day is handed in instead of read from the clock, so the cases can sit exactly
    // on a birthday. Born on 10/06/2024 has completed one year; born a day later has completed
    // none and gives an empty text, not "0 anos.".
    const QDate hoje(2025, 6, 10);
    const struct {
        QDate nascimento;
        const char* texto;
    } casos[] = {
        { QDate(2024, 6, 10), "1 ano." },
        { QDate(2024, 6, 11), "" }, // eleven months
        { QDate(1995, 6, 10), "30 anos." },
        { QDate(2025, 6, 10), "" }, // born today
        { QDate(2026, 1, 1), "" }, // in the future
        { QDate(), "" },
    };
    for (const auto& k : casos)
        EXPECT_EQ(V::textoIdade(k.nascimento, hoje), QString::fromUtf8(k.texto))
            << k.nascimento.toString().toStdString();
    // The fourteen digits are grouped 2.3.3/4-2. An empty number stays empty instead of printing
    // bare punctuation.
    EXPECT_EQ(V::mascaraCnpj(QStringLiteral("11222333000181")), QStringLiteral("11.222.333/0001-81"));
    EXPECT_TRUE(V::mascaraCnpj(QString()).isEmpty());
}

// Two clients share holding 77. ALFA has a scope with one exam and one risk agent, and BIA falls
// into it through her sector and function. CAIO, of BETA, has neither sector nor function, so he
// stands for the employee outside every scope. The tests compare the two.
class AsoExternoVariaveisTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        auto& c = db();
        // Both clients carry this holding number and linha lists employees by the same 77, so the
        // three places have to agree.
        Sql::exec(c, QStringLiteral("INSERT INTO HOLDINGS (ID_HOLDING, DESCRICAO) VALUES (77, 'GRUPO')"));
        alfa = zktest::makeClient(
            c, { { "RAZAO_SOCIAL", "ALFA" }, { "ID_HOLDING", 77 }, { "CNPJ_CPF", "11222333000181" } });
        beta = zktest::makeClient(
            c, { { "RAZAO_SOCIAL", "BETA" }, { "ID_HOLDING", 77 }, { "CNPJ_CPF", "44555666000199" } });
        setor = zktest::makeSector(c, alfa);
        funcao = zktest::makeFunction(c, alfa);
        // The scope belongs to 2024 while the exam is dated 15/01/2025. The tests still expect its
        // exam and risk, so the values depend on the 2024 scope being picked up for that date.
        escopoteste::anoBase(c, alfa, 2024);
        grupo = escopoteste::grupo(c, alfa, setor, 2024, QStringLiteral("G"), { funcao });
        // The description mixes upper and lower case on purpose: Nome_Exame prints it in lower
        // case, while DescExameCab keeps it as stored.
        Sql::exec(c,
            QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS) VALUES (1, "
                           "'COMPLEMENT', 'HEM', 'HEMOGRAMA Completo', '')"));
        Sql::exec(c,
            QStringLiteral(
                "INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, PERIODICO, MESES_PERIODICIDADE) VALUES (:E, "
                "'HEM', 'S', 12)"),
            { { QStringLiteral("E"), grupo } });
        // The accented capital in RUÍDO checks that lower-casing also handles letters outside
        // ASCII: Nome_Risco must give "ruído contínuo".
        Sql::exec(c,
            QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA) VALUES "
                           "(1, 9101, 'F', 'RUÍDO Contínuo', 'RUIDO')"));
        Sql::exec(c,
            QStringLiteral("INSERT INTO ESCOPO_RISCOS_AGENTES (ID_ESCOPO, ID_RISCO, ID_AGENTE) VALUES (:E, 'F', 9101)"),
            { { QStringLiteral("E"), grupo } });
        // Doctor 901 is the one chosen on the screen. Doctor 902 is used solely in another
        // employee's record, so CRM 222 in a printed value would show that the record had been
        // read.
        Sql::exec(
            c, QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, CRM, TIPO) VALUES (901, 'DR TELA', '111', 'M')"));
        Sql::exec(
            c, QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, CRM, TIPO) VALUES (902, 'DR FICHA', '222', 'M')"));
        // The identity document is spread over three columns that the variables join. The birth
        // date is exactly thirty years before t.hoje.
        bia = zktest::makeEmployee(c, alfa,
            { { "NOME", "BIA" }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao }, { "SEXO", "F" },
                { "RG", "123" }, { "RG_ORGAO_EXPEDIDOR", "SSP" }, { "RG_ESTADO", "SP" },
                { "DATA_NASCIMENTO", QDate(1995, 6, 10) } });
        // CAIO is BIA's opposite in each tested respect: empty sex, foreign document in place of
        // an RG, and another client than the one selected.
        caio = zktest::makeEmployee(
            c, beta, { { "NOME", "CAIO" }, { "SEXO", "" }, { "ESTRANGEIRO", "S" }, { "ESTRANGEIRO_DOC", "RNE 77" } });
        t.idEmpresa = 1;
        t.idClienteSel = alfa;
        t.tipoExame = QStringLiteral("PERIÓDICO");
        t.exames.tipo = ExamesDevidos::Periodico;
        // Two dates with separate jobs: dataAso is the exam date, from which the validity is
        // counted, and hoje further down is the day the age is counted to.
        t.exames.dataAso = QDate(2025, 1, 15);
        t.nomeCliente = QStringLiteral("ALFA");
        t.medicoCoordenador = QStringLiteral("DR TELA");
        // This choice stands for no examiner, and MedicoExaminador must then print empty, not
        // these words.
        t.medicoExaminador = QStringLiteral(" Não Informado");
        t.hoje = QDate(2025, 6, 10);
    }
    // Takes the row through empregados and selecao, so the values are tested on rows built by the
    // module and not by hand. An employee who is not in the holding gives an empty map, not a
    // failure, so a wrong id shows up later as empty values.
    QVariantMap linha(int empregado)
    {
        const auto todos = AsoExterno::empregados(db(), AsoExterno::Modo::Holding, 77);
        AsoExterno::DadosSelecao d;
        d.dataExame = t.exames.dataAso;
        d.nomeCliente = t.nomeCliente;
        for (const QVariantMap& m : AsoExterno::selecao(db(), todos, d))
            if (m.value(QStringLiteral("IdEmpregado")).toInt() == empregado)
                return m;
        return {};
    }
    // The row is built again on each call, so a change to t between two calls takes effect at
    // once. The marker "<nenhum>" keeps a variable name that is not known apart from a known one
    // whose value is empty.
    QString v(int empregado, const char* nome)
    {
        const auto r = V::valor(db(), t, linha(empregado), QString::fromLatin1(nome));
        return r ? r->toString() : QStringLiteral("<nenhum>");
    }
    int alfa = 0, beta = 0, setor = 0, funcao = 0, grupo = 0, bia = 0, caio = 0;
    V::Tela t;
};

// A holding run prints each employee's own client's CNPJ, whatever order the
// variables are asked in.
TEST_F(AsoExternoVariaveisTest, HoldingRunPrintsEachEmployeesOwnClientCnpj)
{
    EXPECT_EQ(v(caio, "CNPJ_Cliente"), QStringLiteral("44.555.666/0001-99"));
    EXPECT_EQ(v(bia, "CNPJ_Cliente"), QStringLiteral("11.222.333/0001-81"));
    // Asking for CAIO again after BIA would reveal a CNPJ kept from the previous employee.
    EXPECT_EQ(v(caio, "CNPJ_Cliente"), QStringLiteral("44.555.666/0001-99"));
    // CAIO belongs to BETA, yet the name printed is ALFA: it comes from t.nomeCliente, while the
    // CNPJ comes from his own client.
    EXPECT_EQ(v(caio, "Nome_Cliente"), QStringLiteral("ALFA")); // the client list's text
}

// Another employee's record is open in the editor: none of its data (its
// dates, remarks, coordinator) reaches the certificate.
TEST_F(AsoExternoVariaveisTest, ValuesComeFromTheRowAndTheScreenNeverFromARecord)
{
    auto& c = db();
    const int outro = zktest::makeEmployee(c, alfa, { { "NOME", "OUTRO" } });
    // The record holds a value for each thing that could leak: a return date for Data_Validade, a
    // remark for Obs and doctor 902 for the coordinator.
    const int f = zktest::makeRecord(c, outro,
        { { "TIPO_EXAME", "1" }, { "DATA_EXAME", QDate(2024, 3, 1) }, { "DATA_RETORNO", QDate(2025, 3, 1) },
            { "OBSERVACAO_ASO", "NAO IMPRIMIR" }, { "ID_MEDICO_COORDENADOR_PCMSO", 902 } });
    // Without a stored record the empty values expected below would prove nothing, so the test
    // stops here.
    ASSERT_GT(f, 0);
    // The spacing and punctuation count: RG has two blanks before the issuing body and Documento
    // Identificacao Esp has one, and Idade has no full stop, unlike the text of textoIdade.
    const struct {
        const char* nome;
        const char* esperado;
    } casos[] = {
        { "Obs", "" },
        { "Data_Validade", "" },
        { "Data_Exame_Conclusao", "" },
        { "MedicoCoordenador", "DR TELA CRM:111" },
        { "MedicoExaminador", "" },
        { "TituloMedicoCoordenador", "Médico Coordenador do PCMSO" },
        { "Sexo", "FEMININO" },
        { "RG", "123  SSP-SP" },
        { "Documento Identificacao Esp", "123 SSP-SP" },
        { "TitOrgaoEmissor", "Órgão Emissor:" },
        { "DescExame", "PERIÓDICO" },
        { "Idade", "30 anos" },
        { "Dt_Nasc_Ano", "1995" },
        { "Nome_Exame", " - hemograma completo" },
        { "Nome_Risco", "físico(s): ruído contínuo" },
        { "NaoExiste", "<nenhum>" },
    };
    for (const auto& k : casos)
        EXPECT_EQ(v(bia, k.nome), QString::fromUtf8(k.esperado)) << k.nome;

    // Variante30's header line lists the group's exams.
    EXPECT_EQ(v(bia, "DescExameCab"), QString());
    t.variante30 = true;
    EXPECT_EQ(v(bia, "DescExameCab"), QStringLiteral("HEMOGRAMA Completo"));
    t.variante30 = false;

    // The validity only when the next periodic date is asked for: the exam date plus a year.
    t.proxPeriodico = true;
    // Calls valor directly because v would turn the date into text.
    EXPECT_EQ(V::valor(c, t, linha(bia), QStringLiteral("Data_Validade"))->toDate(), QDate(2026, 1, 15));
    // Hidden birth date: day, month, year and age print empty.
    t.naoMostrarNascimento = true;
    EXPECT_EQ(v(bia, "Dt_Nasc_Ano"), QString());
    EXPECT_EQ(v(bia, "Idade"), QString());

    // A foreign employee outside the scope: the foreign document, no issuing
    // body, "MASCULINO" for an empty sex, the absence text and no exams.
    const struct {
        const char* nome;
        const char* esperado;
    } caioCasos[] = {
        { "DocumentoRG", "RNE 77" },
        { "Documento Identificacao Esp", "RNE 77" },
        { "TitOrgaoEmissor", "" },
        { "OrgaoEmissor", "" },
        { "Sexo", "MASCULINO" },
        { "Nome_Risco", "ausência de riscos ocupacionais específicos" },
        { "Nome_Exame", "" },
    };
    for (const auto& k : caioCasos)
        EXPECT_EQ(v(caio, k.nome), QString::fromUtf8(k.esperado)) << k.nome;
}

// The QR text over what the certificate knows: the screen's exam date, the
// validity only when asked for, no remarks from another employee's record,
// and the group's agent codes two to a line.
TEST_F(AsoExternoVariaveisTest, QrTextFromTheScreenAndTheScope)
{
    auto& c = db();
    Sql::exec(c, QStringLiteral("UPDATE AGENTE SET CODIGO_ESOCIAL = '01.01.001' WHERE ID_AGENTE = 9101"));
    // Together with agent 9101 this makes five codes, 01.01.001 to 01.01.005. The odd number
    // leaves one code alone on the last line.
    for (int i = 2; i <= 5; ++i) {
        // The parameter :D is bound once and fills both description columns.
        Sql::exec(c,
            QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA, "
                           "CODIGO_ESOCIAL) VALUES (1, :A, 'F', :D, :D, :C)"),
            { { QStringLiteral("A"), 9100 + i }, { QStringLiteral("D"), QStringLiteral("RUIDO %1").arg(i) },
                { QStringLiteral("C"), QStringLiteral("01.01.00%1").arg(i) } });
        Sql::exec(c,
            QStringLiteral("INSERT INTO ESCOPO_RISCOS_AGENTES (ID_ESCOPO, ID_RISCO, ID_AGENTE) VALUES (:E, 'F', :A)"),
            { { QStringLiteral("E"), grupo }, { QStringLiteral("A"), 9100 + i } });
    }
    const int outro = zktest::makeEmployee(c, alfa, { { "NOME", "OUTRO" } });
    zktest::makeRecord(c, outro, { { "TIPO_EXAME", "1" }, { "OBSERVACAO_ASO", "NAO IMPRIMIR" } });
    // An UPDATE adds no row, so this counts on PARAMETROS_GERAIS already having one. The text
    // expected below is what this item list produces with the switch at 1.
    Sql::exec(c,
        QStringLiteral("UPDATE PARAMETROS_GERAIS SET MOSTRAR_ITENS_CONF_QRCODE = 1, ITENS_MOSTRAR_QRCODE = "
                       "'002 008 010 011 013'"));
    const QString fim = QStringLiteral("\r\n");
    // Each code is followed by "-", even at the end of a line, and the last one by ".": 001-002-,
    // 003-004-, 005. The validity label stays although its date is empty, and nothing follows
    // "Observações:" because the remark belongs to another employee.
    EXPECT_EQ(V::textoQRCode(c, t, linha(bia)),
        QStringLiteral("Colaborador: BIA") + fim + QStringLiteral("Data Realização: 15/01/25") + fim
            + QStringLiteral("Data Validade: ") + fim + fim + QStringLiteral("RISCOS OCUPACIONAIS") + fim
            + QStringLiteral("01.01.001-01.01.002-") + fim + QStringLiteral("01.01.003-01.01.004-") + fim
            + QStringLiteral("01.01.005.") + fim + fim + fim + QStringLiteral("Observações:") + fim);
    t.proxPeriodico = true;
    EXPECT_TRUE(V::textoQRCode(c, t, linha(bia)).contains(QStringLiteral("Data Validade: 15/01/26")));
    // Outside the scope: the risks line followed directly by ".".
    EXPECT_TRUE(V::textoQRCode(c, t, linha(caio))
                    .contains(QStringLiteral("RISCOS OCUPACIONAIS") + fim + QStringLiteral(".") + fim));
    // The variable and the function have to give the same text, so a layout using DadosQRCode
    // prints what textoQRCode builds.
    EXPECT_EQ(
        V::valor(c, t, linha(caio), QStringLiteral("DadosQRCode"))->toString(), V::textoQRCode(c, t, linha(caio)));
    // Without the item switch, the fixed text of the parameters.
    Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET MOSTRAR_ITENS_CONF_QRCODE = 0, QR_CODE_ASO = 'FIXO'"));
    EXPECT_EQ(V::textoQRCode(c, t, linha(bia)), QStringLiteral("FIXO"));
}

} // namespace
