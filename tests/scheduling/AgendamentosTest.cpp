// The appointments over a real database: both rows written together, a
// shared slot read as two appointments, edit, delete and move touching only
// the chosen one, a move that fails halfway leaving the old appointment, the
// patient lookup by the first letters without accents, and the book's rows.
#include "AgendaFixture.h"

#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Transaction.h"
#include "scheduling/ConsultaAgendamentos.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace A = Agendamentos;
namespace C = ConsultaAgendamentos;
namespace Sql = zk::data::Sql;
using namespace zktest::agenda;

namespace {

// Gives each test two professionals, two exam types and one agreement. Professional 10 has the
// Tuesday turn "M", and 11 has none. The helpers read back through the same connection that the
// bookings use.
class AgendamentosTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the inserts below already use db().
        zktest::DbTest::SetUp();
        medico(db(), 10, QStringLiteral("DRA. HELENA"), QStringLiteral("SEG_TER_QUA_QUI_SEX_"), QStringLiteral("M"));
        medico(db(), 11, QStringLiteral("DR. OTAVIO"));
        exame(db(), QStringLiteral("CLI"), QStringLiteral("CLINICO"));
        exame(db(), QStringLiteral("AUD"), QStringLiteral("AUDIOMETRIA"));
        convenio(db(), 5, QStringLiteral("SAUDE BOA"));
    }
    QDateTime as(int h, int m = 0, const QDate& d = kTerca) const { return QDateTime(d, QTime(h, m)); }
    // Counts the whole table, whatever the company or professional, so a row left under a wrong
    // key still shows up. The expected totals rely on the table being empty when a test starts.
    int agendamentos() { return conta(db(), QStringLiteral("SELECT COUNT(*) FROM AGENDAMENTO")); }
    int pacientes() { return conta(db(), QStringLiteral("SELECT COUNT(*) FROM AGENDAMENTO_CLINICA_MEDICA")); }
    // Keeps the order in which doDia returns the appointments, so comparing with this list checks
    // the order as well as the names.
    QStringList nomesDoDia(const QDate& d = kTerca, int medicoId = 10)
    {
        QStringList r;
        for (const auto& a : A::doDia(db(), 1, medicoId, d))
            r << a.horaConsulta + u' ' + a.paciente.nome;
        return r;
    }
};

} // namespace

TEST_F(AgendamentosTest, GravaAsDuasLinhasLigadasPeloPaciente)
{
    const A::Chave k = agenda(db(), 10, as(8), paciente(QStringLiteral("MARIA"), QStringLiteral("CLI"), 5));
    EXPECT_EQ(k.idCliente, 1);
    // The join is the link under test: the patient row repeats the appointment's employee code and
    // its date and time. If either differed, the query would return no row.
    const auto r = Sql::rows(db(),
        QStringLiteral(
            "SELECT A.CODIGO_TIPO_EXAME, A.HORA_CONSULTA, A.DATA_CONSULTA, A.EDITANDO, P.NOME, P.ID_EXAME, "
            "P.ID_MEDICO, P.CONSULTA_RETORNO FROM AGENDAMENTO A JOIN AGENDAMENTO_CLINICA_MEDICA P "
            "ON P.ID_EMPREGADO_AUTOMATICO = A.CODIGO_EMPREGADO AND P.DATA_HORA_CONSULTA = A.DATA_HORA_CONSULTA"));
    ASSERT_EQ(r.size(), 1u);
    // Trimmed so that blanks padding the stored code do not matter.
    EXPECT_EQ(r[0].value(0).toString().trimmed(), QStringLiteral("CLI"));
    EXPECT_EQ(r[0].value(1).toString(), QStringLiteral("08:00"));
    EXPECT_EQ(r[0].value(2).toDate(), kTerca);
    EXPECT_EQ(r[0].value(3).toInt(), 0);
    EXPECT_EQ(r[0].value(4).toString(), QStringLiteral("MARIA"));
    EXPECT_EQ(r[0].value(6).toInt(), 10);
    // The patient builder sets no kind of visit, so 1 is what a booking gets by default. It reads
    // back as "CON" below.
    EXPECT_EQ(r[0].value(7).toInt(), 1);
    // The booking stored codes, and the day's list turns them into names: agreement 5 becomes
    // SAUDE BOA and exam CLI becomes CLINICO, both inserted by SetUp.
    const auto dia = A::doDia(db(), 1, 10, kTerca);
    ASSERT_EQ(dia.size(), 1);
    EXPECT_EQ(dia[0].convenio, QStringLiteral("SAUDE BOA"));
    EXPECT_EQ(dia[0].descExame, QStringLiteral("CLINICO"));
    EXPECT_EQ(dia[0].tipo(), QStringLiteral("CON"));
}

TEST_F(AgendamentosTest, ChecagensDaEntradaNaOrdemENadaGravado)
{
    struct Caso {
        A::Paciente p;
        QString mensagem;
        QString campo;
    };
    // The first case lacks both name and exam and expects the name's message, which fixes the
    // order of those two checks. A name of blanks counts as missing. Agreement 77 was never
    // inserted, so it fails although name and exam are filled in.
    const QList<Caso> casos = {
        { paciente(QStringLiteral("   "), QString()), QStringLiteral("Favor informar o nome do paciente"),
            QStringLiteral("NOME") },
        { paciente(QStringLiteral("ANA"), QString()), QStringLiteral("Favor informar o código do exame"),
            QStringLiteral("ID_EXAME") },
        { paciente(QStringLiteral("ANA"), QStringLiteral("CLI"), 77), QStringLiteral("Convenio não cadastrado"),
            QStringLiteral("ID_CONVENIO") },
    };
    for (const Caso& c : casos) {
        try {
            agenda(db(), 10, as(9), c.p);
            // Reached when the booking was accepted. An exception of another type is not caught
            // here and fails the test by itself.
            ADD_FAILURE() << "gravou " << c.mensagem.toStdString();
        } catch (const zk::ValidationError& e) {
            EXPECT_EQ(e.message(), c.mensagem);
            EXPECT_EQ(e.field(), c.campo);
        }
    }
    // Both tables are counted, because a refusal must not leave half of an appointment behind.
    EXPECT_EQ(agendamentos(), 0);
    EXPECT_EQ(pacientes(), 0);
    // An unregistered exam code does not block the booking.
    agenda(db(), 10, as(9), paciente(QStringLiteral("ANA"), QStringLiteral("ZZZ")));
    EXPECT_EQ(agendamentos(), 1);
}

TEST_F(AgendamentosTest, VagaCompartilhadaEdicaoEEliminacaoSoNoEscolhido)
{
    const A::Chave ana = agenda(db(), 10, as(8), paciente(QStringLiteral("ANA")));
    // The same professional and time as ANA's: an occupied slot does not refuse a booking. From
    // here on the two are told apart by their keys.
    const A::Chave bia = agenda(db(), 10, as(8), paciente(QStringLiteral("BIA"), QStringLiteral("AUD")));
    agenda(db(), 10, as(9), paciente(QStringLiteral("CAIO")));
    EXPECT_EQ(nomesDoDia(), (QStringList { "08:00 ANA", "08:00 BIA", "09:00 CAIO" }));

    // Editing BIA changes BIA only, her exam code in both rows.
    auto carregado = A::carrega(db(), 1, bia);
    // The optional is dereferenced next, so an appointment that was not found has to end the test
    // here.
    ASSERT_TRUE(carregado);
    A::Paciente p = carregado->paciente;
    p.nome = QStringLiteral("BIANCA");
    p.exame = QStringLiteral("CLI");
    A::Destino d { 1, 10, as(8), 1 };
    // Passing the loaded appointment turns the save into an edit. The slot is unchanged, so the
    // key must come back unchanged too, and references to it stay valid.
    EXPECT_EQ(A::grava(db(), d, p, carregado), bia);
    EXPECT_EQ(nomesDoDia(), (QStringList { "08:00 ANA", "08:00 BIANCA", "09:00 CAIO" }));
    // The exam code is stored in both tables. The change from AUD to CLI is therefore looked up in
    // each, as an edit reaching one of them would leave the rows disagreeing.
    EXPECT_EQ(conta(db(),
                  QStringLiteral(
                      "SELECT COUNT(*) FROM AGENDAMENTO_CLINICA_MEDICA WHERE NOME = 'BIANCA' AND ID_EXAME = 'CLI'")),
        1);
    EXPECT_EQ(conta(db(),
                  QStringLiteral(
                      "SELECT COUNT(*) FROM AGENDAMENTO WHERE CODIGO_EMPREGADO = :C AND CODIGO_TIPO_EXAME = 'CLI'"),
                  { { QStringLiteral("C"), bia.codigoEmpregado } }),
        1);

    // Deleting ANA leaves BIANCA in the same slot.
    A::elimina(db(), ana);
    EXPECT_EQ(nomesDoDia(), (QStringList { "08:00 BIANCA", "09:00 CAIO" }));
    // Three patients were booked and ANA's row has to go with her appointment, leaving BIANCA and
    // CAIO.
    EXPECT_EQ(pacientes(), 2);
    // A second delete with the same key must be reported, not pass quietly as a delete of no rows.
    try {
        A::elimina(db(), ana);
        ADD_FAILURE() << "eliminou duas vezes";
    } catch (const zk::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Registro inexistente nesta Data/Hora"));
    }
}

TEST_F(AgendamentosTest, AlteracaoDeOutraEstacaoRecusaAGravacao)
{
    const A::Chave k = agenda(db(), 10, as(8), paciente(QStringLiteral("ANA")));
    const auto carregado = A::carrega(db(), 1, k);
    // Plays the other desk: the row changes after it was loaded. OBS is not a field this edit
    // touches, yet the save must still be refused, because the conflict concerns the row and not
    // the edited field.
    Sql::exec(db(), QStringLiteral("UPDATE AGENDAMENTO SET OBS = 'OUTRA' WHERE CODIGO_EMPREGADO = :C"),
        { { QStringLiteral("C"), k.codigoEmpregado } });
    A::Paciente p = carregado->paciente;
    p.nome = QStringLiteral("ANA MARIA");
    EXPECT_THROW(A::grava(db(), { 1, 10, as(8), 1 }, p, carregado), zk::ConflictError);
    EXPECT_EQ(nomesDoDia(), (QStringList { "08:00 ANA" }));
    // The patient row changed by another desk refuses it too.
    const auto outraVez = A::carrega(db(), 1, k);
    // No WHERE is needed, as the test has a single appointment. The reload above already includes
    // the changed OBS, so the phone is the one difference left to cause the conflict.
    Sql::exec(db(), QStringLiteral("UPDATE AGENDAMENTO_CLINICA_MEDICA SET TELEFONE = '1111-2222'"));
    EXPECT_THROW(A::grava(db(), { 1, 10, as(8), 1 }, p, outraVez), zk::ConflictError);
    EXPECT_EQ(nomesDoDia(), (QStringList { "08:00 ANA" }));
    // Read again, the save goes through.
    EXPECT_EQ(A::grava(db(), { 1, 10, as(8), 1 }, p, A::carrega(db(), 1, k)), k);
    EXPECT_EQ(nomesDoDia(), (QStringList { "08:00 ANA MARIA" }));
}

// An appointment booked without an operator (his id stored as NULL) is
// edited and moved like any other; a real change by another desk is still
// refused.
TEST_F(AgendamentosTest, AgendamentoSemOperadorEditaERemarca)
{
    // User 0 stands for no operator and is stored as NULL, which the next line confirms. The
    // comparison with the loaded appointment has to treat that NULL as unchanged, or such an
    // appointment could never be saved again.
    const A::Chave k = agenda(db(), 10, as(8), paciente(QStringLiteral("ANA")), 0);
    ASSERT_TRUE(Sql::value(db(), QStringLiteral("SELECT ID_USUARIO FROM AGENDAMENTO")).isNull());
    A::Paciente p = A::carrega(db(), 1, k)->paciente;
    p.nome = QStringLiteral("ANA MARIA");
    EXPECT_EQ(A::grava(db(), { 1, 10, as(8), 0 }, p, A::carrega(db(), 1, k)), k);
    EXPECT_EQ(nomesDoDia(), (QStringList { "08:00 ANA MARIA" }));

    const auto origem = A::carrega(db(), 1, k);
    // The move returns a new key. It has to be used from here on, because the appointment no
    // longer exists under the old one.
    const A::Chave nova = A::remarca(db(), *origem, { 1, 10, as(9), 0 }, origem->paciente);
    EXPECT_EQ(nomesDoDia(), (QStringList { "09:00 ANA MARIA" }));

    // Another desk takes the appointment over: its operator id is a change.
    const auto carregado = A::carrega(db(), 1, nova);
    // From no operator to operator 7 is a real difference, so both the edit and the move based on
    // the earlier load must throw.
    Sql::exec(db(), QStringLiteral("UPDATE AGENDAMENTO SET ID_USUARIO = 7"));
    EXPECT_THROW(A::grava(db(), { 1, 10, as(9), 0 }, p, carregado), zk::ConflictError);
    EXPECT_THROW(A::remarca(db(), *carregado, { 1, 10, as(10), 0 }, p), zk::ConflictError);
    EXPECT_EQ(nomesDoDia(), (QStringList { "09:00 ANA MARIA" }));
}

TEST_F(AgendamentosTest, RemarcacaoMoveSoOEscolhidoParaOutroProfissionalEDia)
{
    agenda(db(), 10, as(8), paciente(QStringLiteral("ANA")));
    const A::Chave bia = agenda(db(), 10, as(8), paciente(QStringLiteral("BIA")));
    // Nine days after Tuesday 10 March is Thursday 19 March, so the move changes day, time and
    // professional at once.
    const QDate quinta = kTerca.addDays(9);
    agenda(db(), 11, as(10, 0, quinta), paciente(QStringLiteral("DAVI")));
    const auto origem = A::carrega(db(), 1, bia);
    A::Paciente p = origem->paciente;
    // Changed on the way, to show that a move stores the patient data it is given and not a copy
    // of the old row.
    p.telefone = QStringLiteral("9999-1111");
    // Onto an occupied time: accepted, the slot then holds two.
    const A::Chave nova = A::remarca(db(), *origem, { 1, 11, as(10, 0, quinta), 1 }, p);
    EXPECT_EQ(nova.idMedico, 11);
    EXPECT_EQ(nomesDoDia(), (QStringList { "08:00 ANA" }));
    // DAVI was there first and stays first. Within a slot the list is not alphabetical, or BIA
    // would lead.
    EXPECT_EQ(nomesDoDia(quinta, 11), (QStringList { "10:00 DAVI", "10:00 BIA" }));
    EXPECT_EQ(A::carrega(db(), 1, nova)->paciente.telefone, QStringLiteral("9999-1111"));
    // Still three in each table: a move neither leaves the old rows behind nor loses one of the
    // pair.
    EXPECT_EQ(agendamentos(), 3);
    EXPECT_EQ(pacientes(), 3);
}

TEST_F(AgendamentosTest, RemarcacaoDeAgendamentoAlteradoPorOutraEstacaoERecusada)
{
    const A::Chave ana = agenda(db(), 10, as(8), paciente(QStringLiteral("ANA")));
    const auto origem = A::carrega(db(), 1, ana);
    // Changes the patient row and not the appointment row, so the move has to compare both with
    // what was loaded.
    Sql::exec(db(), QStringLiteral("UPDATE AGENDAMENTO_CLINICA_MEDICA SET NOME = 'ANA PAULA'"));
    EXPECT_THROW(
        A::remarca(db(), *origem, { 1, 10, as(10, 0, kTerca.addDays(1)), 1 }, origem->paciente), zk::ConflictError);
    // The other desk's name survives and the new day stays empty, so the refusal wrote nothing in
    // either place.
    EXPECT_EQ(nomesDoDia(), (QStringList { "08:00 ANA PAULA" }));
    EXPECT_TRUE(A::doDia(db(), 1, 10, kTerca.addDays(1)).isEmpty());
    // Deleting goes by key and does not compare contents, so the changed name does not stop it.
    // The move below then starts from an appointment that is gone, and must throw instead of
    // creating it at the new time.
    A::elimina(db(), ana);
    EXPECT_THROW(A::remarca(db(), *origem, { 1, 10, as(10, 0, kTerca.addDays(1)), 1 }, origem->paciente), zk::Error);
    EXPECT_EQ(agendamentos(), 0);
}

TEST_F(AgendamentosTest, RemarcacaoQueFalhaNoMeioDeixaOAntigo)
{
    const A::Chave ana = agenda(db(), 10, as(8), paciente(QStringLiteral("ANA")));
    // The delete of the old appointment fails after the new one was inserted.
    Sql::exec(db(), QStringLiteral("CREATE EXCEPTION E_TESTE_REMARCACAO 'falha de teste'"));
    // The trigger refuses each delete on AGENDAMENTO. It makes the move fail at its last stage,
    // when there is already something to undo.
    Sql::exec(db(),
        QStringLiteral("CREATE TRIGGER T_TESTE_REMARCACAO FOR AGENDAMENTO BEFORE DELETE AS "
                       "BEGIN EXCEPTION E_TESTE_REMARCACAO; END"));
    EXPECT_THROW(A::remarca(db(), *A::carrega(db(), 1, ana), { 1, 10, as(10, 0, kTerca.addDays(1)), 1 },
                     paciente(QStringLiteral("ANA"))),
        zk::DbError);
    // The failed move must have closed its transaction. Left open, the reads below would run
    // inside it and prove nothing about what was kept.
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(nomesDoDia(), (QStringList { "08:00 ANA" }));
    EXPECT_TRUE(A::doDia(db(), 1, 10, kTerca.addDays(1)).isEmpty());
    // One row in each table shows that the new appointment's insert was undone in both.
    EXPECT_EQ(agendamentos(), 1);
    EXPECT_EQ(pacientes(), 1);
}

TEST_F(AgendamentosTest, ConsultaPeloInicioDoNomeSemAcentos)
{
    agenda(db(), 10, as(8), paciente(QStringLiteral("JOÃO DA SILVA")));
    // The same patient on another day and with another exam: the name search must list him once,
    // while his appointments are listed twice.
    agenda(db(), 10, as(9, 0, kTerca.addDays(1)), paciente(QStringLiteral("JOÃO DA SILVA"), QStringLiteral("AUD")));
    agenda(db(), 10, as(10), paciente(QStringLiteral("JOANA PRADO"), QStringLiteral("CLI"), 5));
    agenda(db(), 10, as(11), paciente(QStringLiteral("MARIA JOAO")));
    agenda(db(), 10, as(12), paciente(QStringLiteral("JO_SE"), QStringLiteral("ZZZ")));
    struct Caso {
        QString inicio;
        QStringList nomes;
    };
    // The search covers the start of the name, so "silva" finds nothing and MARIA JOAO is missing
    // under "joao". Read as a pattern, "jo_" would also match JOANA and JOÃO, and "%" would match
    // everyone.
    const QList<Caso> casos = {
        { QStringLiteral("joao"), { "JOÃO DA SILVA" } },
        { QStringLiteral("JOÃ"), { "JOANA PRADO", "JOÃO DA SILVA" } }, // accents ignored: "JOA"
        { QStringLiteral("jo"), { "JO_SE", "JOANA PRADO", "JOÃO DA SILVA" } },
        { QStringLiteral("jo_"), { "JO_SE" } }, // the typed text is no pattern
        { QStringLiteral("%"), {} },
        { QStringLiteral("silva"), {} },
    };
    for (const Caso& c : casos) {
        QStringList achados = C::pacientes(db(), c.inicio);
        // Both sides are sorted, so this test does not depend on the order in which the names come
        // back.
        achados.sort();
        QStringList esperados = c.nomes;
        esperados.sort();
        EXPECT_EQ(achados, esperados) << c.inicio.toStdString();
    }
    // An empty start matches everyone: five bookings, but four different names.
    EXPECT_EQ(C::pacientes(db(), QString()).size(), 4);

    const auto linhas = C::agendamentosDoPaciente(db(), 1, QStringLiteral("JOÃO DA SILVA"));
    ASSERT_EQ(linhas.size(), 2);
    // The earlier day comes first, with exam descriptions in place of codes.
    EXPECT_EQ(linhas[0].data, kTerca);
    EXPECT_EQ(linhas[0].exame, QStringLiteral("CLINICO"));
    EXPECT_EQ(linhas[1].exame, QStringLiteral("AUDIOMETRIA"));
    EXPECT_TRUE(linhas[0].convenio.isEmpty());
    EXPECT_EQ(
        C::agendamentosDoPaciente(db(), 1, QStringLiteral("JOANA PRADO"))[0].convenio, QStringLiteral("SAUDE BOA"));
    // Only appointments whose exam has an exam type.
    EXPECT_TRUE(C::agendamentosDoPaciente(db(), 1, QStringLiteral("JO_SE")).isEmpty());
}

TEST_F(AgendamentosTest, LivroDoProfissionalComFiltrosEFinalSemLimite)
{
    // Booked out of time order, with one date years ahead and one for another professional, so
    // that sorting, the date limits and the professional filter each have something to act on.
    agenda(db(), 10, as(9), paciente(QStringLiteral("ANA")), 1);
    agenda(db(), 10, as(8), paciente(QStringLiteral("BIA"), QStringLiteral("AUD")), 1);
    agenda(db(), 10, as(8, 0, QDate(2031, 5, 6)), paciente(QStringLiteral("CAIO")), 1);
    agenda(db(), 11, as(8), paciente(QStringLiteral("DAVI")), 1);
    C::Filtro f;
    f.idMedico = 10;
    f.inicial = kTerca;
    // Captures f by reference, so each call runs the report with the filter as it stands at that
    // moment.
    auto nomes = [&] {
        QStringList r;
        for (const auto& l : C::relatorio(db(), 1, f))
            r << l.data.toString(QStringLiteral("dd/MM/yyyy")) + u' ' + l.horario + u' ' + l.paciente;
        return r;
    };
    // No final date: no upper bound, appointments years ahead included.
    EXPECT_EQ(nomes(), (QStringList { "10/03/2026 08:00 BIA", "10/03/2026 09:00 ANA", "06/05/2031 08:00 CAIO" }));
    // The final day is included: with both limits on 10 March, its 08:00 and 09:00 appointments
    // remain and the 2031 one drops out.
    f.final = kTerca;
    EXPECT_EQ(nomes(), (QStringList { "10/03/2026 08:00 BIA", "10/03/2026 09:00 ANA" }));
    f.exame = QStringLiteral("AUD");
    EXPECT_EQ(nomes(), (QStringList { "10/03/2026 08:00 BIA" }));
    f.exame.clear();
    // The bookings were all made by user 1, so this filter alone empties the book.
    f.idUsuario = 999;
    EXPECT_TRUE(nomes().isEmpty());
    const auto l = C::relatorio(db(), 1, { 11, {}, 0, {}, {}, true });
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].consultaRetorno, QStringLiteral("CONSULTA"));
    EXPECT_EQ(l[0].situacao, QStringLiteral("NÃO INF."));
}

TEST(AgendaSituacao, PalavraDoComparecimento)
{
    struct Caso {
        const char* status;
        bool balcao, entrada, saida;
        const char* palavra;
    };
    // Status "C" needs all three times to read PRESENTE; without the entry time it becomes
    // INCOMPL. With no status, the word depends on the times: none gives "NÃO INF.", while a desk
    // time alone gives INCOMPL.
    const QList<Caso> casos = {
        { "C", true, true, true, "PRESENTE" },
        { "C", true, false, true, "INCOMPL." },
        { "A", false, false, false, "AUSENTE" },
        { "", false, false, false, "NÃO INF." },
        { "", true, false, false, "INCOMPL." },
    };
    for (const Caso& c : casos) {
        // What counts is whether a time is filled in, so one fixed hour serves for all three.
        auto h = [](bool b) { return b ? QStringLiteral("08:00") : QString(); };
        EXPECT_EQ(C::situacao(QString::fromLatin1(c.status), h(c.balcao), h(c.entrada), h(c.saida)),
            QString::fromUtf8(c.palavra));
    }
}

TEST_F(AgendamentosTest, ListaDeProfissionaisDaAgenda)
{
    medico(db(), 9999, QStringLiteral("CONSULTORIO"));
    medico(db(), 12, QStringLiteral("ENG. RUI"), QStringLiteral("SEG_"), {}, 0, QStringLiteral("E"));
    medico(db(), 13, QStringLiteral("DR. INATIVO"));
    medico(db(), 14, QStringLiteral("DRA. ANA"), QStringLiteral("SEG_"), {}, 0, QStringLiteral("P"));
    // medico() writes INATIVO as 0, so the other two values are set here. 1 takes professional 13
    // out of both lists, while NULL counts as active and keeps 14 in both.
    Sql::exec(db(), QStringLiteral("UPDATE MEDICO SET INATIVO = 1 WHERE ID_MEDICO = 13"));
    Sql::exec(db(), QStringLiteral("UPDATE MEDICO SET INATIVO = NULL WHERE ID_MEDICO = 14"));
    // This local list hides the booking helper agenda() for the rest of the test.
    QStringList agenda, ativos;
    for (const auto& n : Agenda::profissionaisAgenda(db()))
        agenda << n.nome;
    for (const auto& n : Agenda::profissionaisAtivos(db()))
        ativos << n.nome;
    // The reserved professional, other kinds and the inactive stay out of the agenda.
    EXPECT_EQ(agenda, (QStringList { "DR. OTAVIO", "DRA. ANA", "DRA. HELENA" }));
    // The active list is wider: it keeps the reserved 9999 and kind "E". The names come sorted,
    // and "DR." precedes "DRA." because the full stop sorts before the letter A.
    EXPECT_EQ(ativos, (QStringList { "CONSULTORIO", "DR. OTAVIO", "DRA. ANA", "DRA. HELENA", "ENG. RUI" }));
}
