// The health-plan prints over a copy of the delivered database: the
// attendance protocol and the electroencephalogram form as golden files, and
// the billing sheet: its filters, its totals counting exam lines (never the
// guide's count), the heading of its amounts and its golden file.
#include "contracts/ImpressaoConvenios.h"
#include "contracts/Atendimentos.h"
#include "contracts/Convenios.h"
#include "contracts/FaturamentoConvenios.h"
#include "contracts/Pacientes.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Referencia.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace A = Atendimentos;
namespace F = FaturamentoConvenios;
namespace I = ImpressaoConvenios;
namespace Sql = zk::data::Sql;

namespace {

// Saves patients, procedures and attendances through their own modules, then prints them or
// gathers them for billing. ImpressaoConveniosTest sets up the clinic, two agreements, two
// physicians, two patients and two procedures; FaturamentoConveniosTest extends it with four
// attendances around the end of March. Reports are compared by their dump() text with golden
// files, so stored values and dates are constants. This moment is passed to the reports that need
// the current time.
const QDateTime kAgora(QDate(2026, 3, 20), QTime(14, 5, 9));

class ImpressaoConveniosTest : public zktest::DbTest {
protected:
    // The base SetUp has to run first, because each statement here uses the database it provides.
    // The patients and procedures come last and leave their results in the members the tests use.
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        // City 5343 is the one the protocol test expects by name in the letterhead.
        Sql::exec(db(),
            QStringLiteral(
                "UPDATE CLINICA SET RAZAO_SOCIAL = 'CLINICA MODELO', ENDERECO = 'RUA 1', BAIRRO = 'CENTRO', "
                "CEP = '74000000', ESTADO = 'GO', CIDADE = 5343, TELEFONE = '6232220000' WHERE ID_EMPRESA = 1"));
        // Agreement 1 works with CH and a value of 12.5, agreement 2 with Real and no such value.
        // The pair lets the billing test show that the CH type does not change the amounts or
        // their heading.
        Sql::exec(db(),
            QStringLiteral(
                "INSERT INTO CONVENIOS (ID_EMPRESA, ID_CONVENIO, RAZAO_SOCIAL, TIPO_REAL_CH, VLR_CH, CNPJ_CPF, "
                "ENDERECO, BAIRRO, CEP, ESTADO) VALUES (1, 1, 'UNIMED CH', 1, 12.5, '11222333000181', "
                "'AV GOIAS 10', 'SETOR SUL', '74100200', 'GO')"));
        // Operator 7 is the number that salva() passes along when it stores an attendance.
        Sql::exec(db(),
            QStringLiteral("INSERT INTO OPERADORES (ID_USUARIO, ID_EMPRESA, NOME, NIVEL, ACESSO) VALUES (7, 1, "
                           "'MARIA ATENDENTE', 'R', 'S')"));
        Sql::exec(db(),
            QStringLiteral("INSERT INTO CONVENIOS (ID_EMPRESA, ID_CONVENIO, RAZAO_SOCIAL, TIPO_REAL_CH) "
                           "VALUES (1, 2, 'AMIL REAL', 2)"));
        // 901 is the default physician of salva(); 902 is there so that the physician filter has
        // something to separate.
        for (const auto& [id, nome] : { std::pair { 901, "DR CARLOS" }, std::pair { 902, "DRA BEATRIZ" } })
            Sql::exec(db(),
                QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO) VALUES (:I, :N, 'M', 0)"),
                { { QStringLiteral("I"), id }, { QStringLiteral("N"), QString::fromLatin1(nome) } });
        joana = paciente(QStringLiteral("JOANA PRADO"), QDate(1990, 5, 2));
        pedro = paciente(QStringLiteral("PEDRO LIMA"), {});
        consulta = Convenios::incluiProcedimento(db(), QStringLiteral("CONSULTA"));
        audiometria = Convenios::incluiProcedimento(db(), QStringLiteral("AUDIOMETRIA"));
    }
    // Returns the stored patient's id. The patients differ only in name and birth date, so a
    // difference between their prints comes from one of those two.
    int paciente(const QString& nome, const QDate& nascimento)
    {
        Pacientes::Entrada e;
        e.campos = { { QStringLiteral("NOME_PACIENTE"), nome }, { QStringLiteral("SEXO"), QStringLiteral("F") },
            { QStringLiteral("RG"), QStringLiteral("1234567") },
            { QStringLiteral("RG_ORGAO_EXPEDIDOR"), QStringLiteral("SSP") },
            { QStringLiteral("RG_ESTADO"), QStringLiteral("GO") },
            { QStringLiteral("CPF"), QStringLiteral("52998224725") },
            { QStringLiteral("TELEFONE"), QStringLiteral("62 99999-0000") },
            { QStringLiteral("EMPRESA"), QStringLiteral("ACME LTDA") },
            { QStringLiteral("MED_SOLIC_ELETRO"), QStringLiteral("DR NEURO") },
            { QStringLiteral("FUNCAO"), QStringLiteral("SOLDADOR") } };
        // An invalid date is left out of the map instead of being stored as a value. This is how
        // the patient without an age is made.
        if (nascimento.isValid())
            e.campos.insert(QStringLiteral("DATA_NASCIMENTO"), nascimento);
        return Pacientes::salva(db(), e, true);
    }
    // Saves one attendance and returns it with its new id. qtdGuia is the guide's own count and is
    // independent of how many exams are passed.
    A::Atendimento salva(int idPaciente, int convenio, const QDate& data, int guia, int qtdGuia,
        QList<std::pair<Convenios::Procedimento, double>> exames, int faturar = 1, int medico = 901)
    {
        A::Atendimento a;
        a.idPaciente = idPaciente;
        a.idConvenio = convenio;
        a.data = data;
        a.hora = QStringLiteral("09:30");
        a.nrGuia = guia;
        a.faturar = faturar;
        // All the lines of one attendance get the same physician, so a test that needs two
        // physicians must save two attendances.
        for (const auto& [p, v] : exames)
            a.exames.append({ p.id, p.codigo, p.descricao, v, medico });
        a.qtdExames = qtdGuia;
        // The id is kept in the returned copy, because the protocol test loads the stored
        // attendance by it.
        a.idMovimentacao = A::salva(db(), a, true, {}, 7, data, true);
        return a;
    }
    int joana = 0, pedro = 0;
    Convenios::Procedimento consulta, audiometria;
};

} // namespace

// The protocol lists the exams by description, numbered from 1 on every
// print, with the agreement's lines and the patient's age.
TEST_F(ImpressaoConveniosTest, ProtocoloDoAtendimento)
{
    // The exams are given as CONSULTA, then AUDIOMETRIA, the reverse of the order expected in
    // print.
    const A::Atendimento a
        = salva(joana, 1, QDate(2026, 3, 10), 4711, 2, { { consulta, 500.0 }, { audiometria, 37.5 } });
    const I::Timbre t = I::timbre(db(), 1, 0);
    EXPECT_EQ(t.cepCidadeEstado, QStringLiteral("APARECIDA DE GOIÂNIA-74000-000-GO"));
    // Prints the attendance as loaded from the database, not the one in memory, so the save and
    // the load are covered too.
    const QString dump = I::protocolo(
        db(), A::carrega(db(), joana, 1, a.idMovimentacao), t, QStringLiteral("MARIA ATENDENTE"), QDate(2026, 3, 20))
                             .dump();
    zktest::confereReferencia(QStringLiteral("tests/contracts/golden"), QStringLiteral("ProtocoloAtendimento"), dump);
    EXPECT_LT(dump.indexOf(QStringLiteral("AUDIOMETRIA")), dump.indexOf(QStringLiteral("CONSULTA")));
}

// Model 1 by default, with the symptom list and "Data Emissão"; model 2
// by the global parameter, with "Data Exame" and no symptom list. A patient
// without a birth date prints no age.
TEST_F(ImpressaoConveniosTest, FichaDeEletroencefalogramaNosDoisModelos)
{
    const I::Timbre t = I::timbre(db(), 1, 0);
    const QString modelo1 = I::fichaEletroencefalograma(db(), joana, t, QDate(2026, 3, 10), kAgora).dump();
    zktest::confereReferencia(
        QStringLiteral("tests/contracts/golden"), QStringLiteral("FichaEletroencefalograma"), modelo1);
    // The form shows the date passed in, 10 March, and not the 20 March of kAgora.
    EXPECT_TRUE(modelo1.contains(QStringLiteral("Data Emissão: 10/03/2026")));

    // Changed between two prints with no reload in between, so the parameter has to be read on
    // each print.
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET TIPO2_ELETROENCEFALOGRAMA = 1"));
    const QString modelo2 = I::fichaEletroencefalograma(db(), pedro, t, QDate(2026, 3, 10), kAgora).dump();
    EXPECT_TRUE(modelo2.contains(QStringLiteral("Data Exame: 10/03/2026")));
    EXPECT_FALSE(modelo2.contains(QStringLiteral("Convulsão")));
    // The quotes belong to the dump, which encloses the printed text in them. The label closing
    // right after its blank shows that no age follows.
    EXPECT_TRUE(modelo2.contains(QStringLiteral("\"Idade: \"")));
    // Born on 2 May 1990, the patient is still 35 on 20 March 2026; subtracting the years alone
    // would give 36.
    EXPECT_TRUE(I::fichaAudiometrica(db(), joana, t, kAgora).dump().contains(QStringLiteral("35 anos")));
}

// Three attendances fall in March and hold 2 + 1 + 1 = 4 exam lines. The fourth is dated 1 April,
// one day past the period, and must stay out of every result.
class FaturamentoConveniosTest : public ImpressaoConveniosTest {
protected:
    void SetUp() override
    {
        // Must come first: the patients and procedures used below are created there.
        ImpressaoConveniosTest::SetUp();
        // A guide of 5 exams with 2 listed: the totals count the 2 lines.
        salva(joana, 1, QDate(2026, 3, 2), 100, 2, { { consulta, 500.0 }, { audiometria, 0.0 } });
        // The one attendance with faturar 2 and the one with physician 902, so those filters each
        // have a single line to find.
        salva(pedro, 2, QDate(2026, 3, 15), 200, 1, { { consulta, 80.0 } }, 2, 902);
        // Falls on the last day of the period, to show that the end date is included.
        salva(pedro, 2, QDate(2026, 3, 31), 201, 1, { { consulta, 85.5 } });
        salva(joana, 2, QDate(2026, 4, 1), 202, 1, { { consulta, 99.0 } }); // outside the period
        // Written straight to the table after the save, so that the guide's count of 5 disagrees
        // with its 2 lines. Adding up the guides' counts would give 5 + 1 + 1 = 7 instead of 4.
        Sql::exec(db(), QStringLiteral("UPDATE CONVENIOS_MOVIMENTACAO SET QTD_EXAMES = 5 WHERE NR_GUIA = 100"));
    }
    // Returns a new object on each call, so that a filter set for one case does not carry over to
    // the next.
    F::Escolhas marco() const
    {
        F::Escolhas e;
        e.inicio = QDate(2026, 3, 1);
        e.fim = QDate(2026, 3, 31);
        return e;
    }
};

TEST_F(FaturamentoConveniosTest, TotaisContamAsLinhasDeExame)
{
    const F::Resultado r = F::reune(db(), 1, marco());
    // Stops the test on a wrong size, since the lines are read by index below.
    ASSERT_EQ(r.linhas.size(), 4);
    EXPECT_EQ(r.totalQtd, 4);
    // 500.00 + 0.00 + 80.00 + 85.50. The exam at zero adds nothing to the amount but still counts
    // as a line.
    EXPECT_EQ(r.totalValor.toTexto(), QStringLiteral("665,50"));
    // One total per exam, by description and across both agreements: CONSULTA joins 500.00 of one
    // with 80.00 and 85.50 of the other.
    ASSERT_EQ(r.totais.size(), 2);
    EXPECT_EQ(r.totais[0].descExame, QStringLiteral("AUDIOMETRIA"));
    EXPECT_EQ(r.totais[0].qtd, 1);
    EXPECT_EQ(r.totais[1].descExame, QStringLiteral("CONSULTA"));
    EXPECT_EQ(r.totais[1].qtd, 3);
    EXPECT_EQ(r.totais[1].valor.toTexto(), QStringLiteral("665,50"));
    // By agreement, description, patient and date.
    EXPECT_EQ(r.linhas[0].nomeConvenio, QStringLiteral("AMIL REAL"));
    // Both AMIL REAL lines are for the same exam and patient, so the date decides and 15 March
    // comes before 31 March. UNIMED CH follows with AUDIOMETRIA and then CONSULTA, which is why
    // the last line is a CONSULTA.
    EXPECT_EQ(r.linhas[0].data, QDate(2026, 3, 15));
    EXPECT_EQ(r.linhas[3].descExame, QStringLiteral("CONSULTA"));
    // The amounts are reais under a CH agreement too, and say so.
    for (const F::Linha& l : r.linhas)
        EXPECT_EQ(l.tituloValor, QStringLiteral("Valor (R$)")) << l.nomeConvenio.toStdString();

    const I::Timbre t = I::timbre(db(), 1, 0);
    const QString dump = F::relatorio(db(), r, marco().inicio, marco().fim, t, kAgora).dump();
    zktest::confereReferencia(QStringLiteral("tests/contracts/golden"), QStringLiteral("FaturamentoConvenios"), dump);
    EXPECT_FALSE(dump.contains(QStringLiteral("Valor (CH)")));
}

// Each filter narrows the lines; a name nobody has selects nothing; the
// hidden exam list never counts.
TEST_F(FaturamentoConveniosTest, FiltrosEPeriodo)
{
    struct Caso {
        const char* nome;
        // A std::function and not a plain function pointer, because some of the cases capture this
        // to read the generated procedure code.
        std::function<void(F::Escolhas&)> ajusta;
        int linhas;
    };
    const Caso casos[] = {
        { "agreement", [](F::Escolhas& e) { e.convenio = QStringLiteral("UNIMED CH"); }, 2 },
        { "unknown agreement", [](F::Escolhas& e) { e.convenio = QStringLiteral("NINGUEM"); }, 0 },
        { "patient", [](F::Escolhas& e) { e.paciente = QStringLiteral("PEDRO LIMA"); }, 2 },
        { "physician", [](F::Escolhas& e) { e.idMedico = 902; }, 1 },
        { "physician without exams", [](F::Escolhas& e) { e.idMedico = 903; }, 0 },
        { "description",
            [](F::Escolhas& e) {
                e.filtroExame = F::FiltroExame::Descricao;
                e.descricao = QStringLiteral("AUDIOMETRIA");
            },
            1 },
        { "hidden code list",
            [this](F::Escolhas& e) {
                e.filtroExame = F::FiltroExame::Descricao;
                e.codigo = audiometria.codigo;
            },
            4 },
        { "code",
            [this](F::Escolhas& e) {
                e.filtroExame = F::FiltroExame::Codigo;
                e.codigo = audiometria.codigo;
            },
            1 },
        { "no filter ignores both", [](F::Escolhas& e) { e.descricao = QStringLiteral("AUDIOMETRIA"); }, 4 },
        { "to bill", [](F::Escolhas& e) { e.faturar = F::Faturar::AFaturar; }, 3 },
        { "not to bill", [](F::Escolhas& e) { e.faturar = F::Faturar::NaoFaturar; }, 1 },
        { "last day included", [](F::Escolhas& e) { e.inicio = QDate(2026, 3, 31); }, 1 },
    };
    for (const Caso& c : casos) {
        F::Escolhas e = marco();
        c.ajusta(e);
        EXPECT_EQ(F::reune(db(), 1, e).linhas.size(), c.linhas) << c.nome;
    }

    F::Escolhas e = marco();
    // An end date left empty is refused with a message, not taken as an open period.
    e.fim = {};
    try {
        F::reune(db(), 1, e);
        ADD_FAILURE() << "an empty date passed";
    } catch (const zk::ValidationError& x) {
        EXPECT_EQ(x.message(), QStringLiteral("Data Inválidas ou Inexistentes. Favor preencher todas as datas."));
    }
    e = marco();
    // The end now lies before the start of 1 March, which is refused as well and not answered with
    // an empty result.
    e.fim = QDate(2026, 2, 1);
    EXPECT_THROW(F::reune(db(), 1, e), zk::ValidationError);

    const F::Listas l = F::listas(db());
    // The entry for everything comes first and the names follow in alphabetical order.
    EXPECT_EQ(l.convenios, (QStringList { F::kTodos, QStringLiteral("AMIL REAL"), QStringLiteral("UNIMED CH") }));
    EXPECT_EQ(l.pacientes, (QStringList { F::kTodos, QStringLiteral("JOANA PRADO"), QStringLiteral("PEDRO LIMA") }));
    ASSERT_FALSE(l.medicos.isEmpty());
    EXPECT_EQ(l.medicos[0].nome, F::kTodos);
    EXPECT_EQ(l.medicos[0].id, 0);
    // Searches for the physician instead of comparing the whole list, so other physicians in the
    // database do not matter.
    EXPECT_TRUE(std::any_of(l.medicos.begin(), l.medicos.end(),
        [](const F::Medico& m) { return m.id == 901 && m.nome == QStringLiteral("DR CARLOS"); }));
    // Position 1 is the first description after the leading entry; value() returns an empty text
    // if the list is shorter.
    EXPECT_EQ(l.descricoes.value(1), QStringLiteral("AUDIOMETRIA"));
}
