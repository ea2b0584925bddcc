/*
 * Appointments of the agenda are read, shown, saved, moved and deleted here, each as an
 * AGENDAMENTO row paired with a patient row for client 1. Reads share one SELECT and one row
 * reader, which also keeps the raw column values it saw. A caller loads an appointment, may probe
 * its lock, and then hands the loaded copy back to a save or move, where those raw values are
 * compared with the database before anything is written. Each write opens its own transaction, and
 * an exception on the way leaves it uncommitted. Inserts and deletes are shared helpers that open
 * no transaction themselves, so a move can join both.
 */
#include "scheduling/Agendamentos.h"

#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/FirebirdClient.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;
using zk::data::Params;

namespace Agendamentos {

namespace {

// The appointment with its patient row and the names shown beside its codes.
const QString kSelecao = QStringLiteral(
    "SELECT A.ID_MEDICO, A.DATA_HORA_CONSULTA, A.ID_CLIENTE, A.CODIGO_EMPREGADO, A.CODIGO_TIPO_EXAME, A.STATUS, "
    "A.HORA_CONSULTA, A.OBS, A.HORARIO_BALCAO, A.HORARIO_ENTRADA_MEDICO, A.HORARIO_SAIDA_MEDICO, A.ID_USUARIO, "
    "P.ID_EMPREGADO_AUTOMATICO, P.NOME, P.TELEFONE, P.CONSULTA_RETORNO, P.ID_CONVENIO, P.ID_EXAME, P.OBS, "
    "P.ID_USUARIO, "
    "(SELECT FIRST 1 T.DESCRICAO FROM TIPO_EXAME T WHERE T.ID_EMPRESA = :EMPRESA AND T.CODIGO = A.CODIGO_TIPO_EXAME), "
    "(SELECT FIRST 1 V.RAZAO_SOCIAL FROM CONVENIOS V WHERE V.ID_EMPRESA = :EMPRESA AND V.ID_CONVENIO = P.ID_CONVENIO) "
    "FROM AGENDAMENTO A LEFT JOIN AGENDAMENTO_CLINICA_MEDICA P ON P.ID_EMPREGADO_AUTOMATICO = A.CODIGO_EMPREGADO "
    "AND P.DATA_HORA_CONSULTA = A.DATA_HORA_CONSULTA AND A.ID_CLIENTE = 1 ");

// Columns are taken by position, so the order of the select list in kSelecao is a contract with
// the indexes here: a column added in the middle shifts all that follow. NULL numbers become 0 and
// NULL texts become empty.
Agendamento le(const QSqlRecord& l)
{
    auto texto = [&](int i) { return l.value(i).toString().trimmed(); };
    Agendamento a;
    a.chave = { l.value(0).toInt(), l.value(1).toDateTime(), l.value(2).toInt(), l.value(3).toInt() };
    a.codigoExame = texto(4);
    a.status = texto(5);
    a.horaConsulta = texto(6);
    a.obs = l.value(7).toString();
    a.horarioBalcao = texto(8);
    a.horarioEntrada = texto(9);
    a.horarioSaida = texto(10);
    a.idUsuario = l.value(11).toInt();
    // Raw values, not the trimmed or converted fields. The map keys must be real column names,
    // because confereCarregado passes them on as the list of columns to compare.
    a.lido = { { QStringLiteral("CODIGO_TIPO_EXAME"), l.value(4) }, { QStringLiteral("OBS"), l.value(7) },
        { QStringLiteral("ID_USUARIO"), l.value(11) } };
    // Column 12 is the patient row's own key from the LEFT JOIN, so NULL here means the join found
    // no row. The join condition also demands client 1, so appointments of other clients come out
    // without a patient.
    a.temPaciente = !l.value(12).isNull();
    if (a.temPaciente) {
        a.lidoPaciente = { { QStringLiteral("NOME"), l.value(13) }, { QStringLiteral("TELEFONE"), l.value(14) },
            { QStringLiteral("ID_EXAME"), l.value(17) }, { QStringLiteral("OBS"), l.value(18) },
            { QStringLiteral("ID_CONVENIO"), l.value(16) }, { QStringLiteral("CONSULTA_RETORNO"), l.value(15) } };
        a.paciente.nome = texto(13);
        a.paciente.telefone = texto(14);
        a.paciente.consultaRetorno = l.value(15).toInt();
        a.paciente.idConvenio = l.value(16).toInt();
        a.paciente.exame = texto(17);
        a.paciente.obs = l.value(18).toString();
        a.idUsuarioPaciente = l.value(19).toInt();
    }
    a.descExame = texto(20);
    a.convenio = texto(21);
    return a;
}

// `condicao` is a WHERE clause using the aliases A and P. `p` must hold EMPRESA besides the names
// used in that clause, since both subselects of kSelecao bind it.
QVector<Agendamento> lista(zk::data::Connection& c, const QString& condicao, const Params& p)
{
    QVector<Agendamento> r;
    for (const QSqlRecord& l :
        Sql::rows(c, kSelecao + condicao + QStringLiteral(" ORDER BY A.DATA_HORA_CONSULTA, A.CODIGO_EMPREGADO"), p))
        r.push_back(le(l));
    return r;
}

// The parameter names equal the column names, and both kCondicaoChave and kCondicaoPaciente rely
// on them.
Params chaveParams(const Chave& k)
{
    return { { QStringLiteral("ID_MEDICO"), k.idMedico }, { QStringLiteral("DATA_HORA_CONSULTA"), k.dataHora },
        { QStringLiteral("ID_CLIENTE"), k.idCliente }, { QStringLiteral("CODIGO_EMPREGADO"), k.codigoEmpregado } };
}

const QString kCondicaoChave = QStringLiteral("ID_MEDICO = :ID_MEDICO AND DATA_HORA_CONSULTA = :DATA_HORA_CONSULTA "
                                              "AND ID_CLIENTE = :ID_CLIENTE AND CODIGO_EMPREGADO = :CODIGO_EMPREGADO");

// The patient row that belongs to an appointment of this subsystem.
const QString kCondicaoPaciente
    = QStringLiteral("ID_EMPREGADO_AUTOMATICO = :CODIGO_EMPREGADO AND DATA_HORA_CONSULTA = :DATA_HORA_CONSULTA");

// Zero and negative ids are stored as a typed NULL. le() turns that NULL back into 0, so the value
// survives a round trip.
QVariant nuloSeZero(int v)
{
    return v > 0 ? QVariant(v) : QVariant(QMetaType(QMetaType::Int));
}

QVariant nuloSeVazio(const QString& s)
{
    return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s);
}

// One set of values serves the statements on both tables, each using the names it needs. Date and
// time are derived from the same d.dataHora, so 08:30 is also stored as the text "08:30", which
// grade() later matches to a slot. Any consultaRetorno other than 2 is written as 1.
Params valoresPaciente(const Destino& d, const Paciente& p)
{
    return { { QStringLiteral("NOME"), p.nome.trimmed() }, { QStringLiteral("TELEFONE"), nuloSeVazio(p.telefone) },
        { QStringLiteral("DH"), d.dataHora }, { QStringLiteral("DATA"), d.dataHora.date() },
        { QStringLiteral("HORA"), d.dataHora.time().toString(QStringLiteral("HH:mm")) },
        { QStringLiteral("OBS"), nuloSeVazio(p.obs) }, { QStringLiteral("EXAME"), p.exame.trimmed() },
        { QStringLiteral("MEDICO"), d.idMedico }, { QStringLiteral("USUARIO"), nuloSeZero(d.idUsuario) },
        { QStringLiteral("CONVENIO"), nuloSeZero(p.idConvenio) },
        { QStringLiteral("RETORNO"), p.consultaRetorno == 2 ? 2 : 1 } };
}

// Inserts the patient row and the appointment row under one generated id, which is what links
// them. It opens no transaction: the caller must hold one, or a failure of the second insert would
// leave a patient row alone.
Chave insere(zk::data::Connection& c, const Destino& d, const Paciente& p)
{
    const int id = static_cast<int>(Sql::nextId(c, QStringLiteral("CODIGO_AGENDAMENTO_CLINICA_MEDI")));
    Params v = valoresPaciente(d, p);
    v.insert(QStringLiteral("ID"), id);
    Sql::exec(c,
        QStringLiteral("INSERT INTO AGENDAMENTO_CLINICA_MEDICA (ID_EMPREGADO_AUTOMATICO, NOME, TELEFONE, "
                       "DATA_HORA_CONSULTA, DATA_CONSULTA, HORA_CONSULTA, OBS, ID_EXAME, ID_MEDICO, ID_USUARIO, "
                       "ID_CONVENIO, CONSULTA_RETORNO) VALUES (:ID, :NOME, :TELEFONE, :DH, :DATA, :HORA, :OBS, :EXAME, "
                       ":MEDICO, :USUARIO, :CONVENIO, :RETORNO)"),
        v);
    v.insert(QStringLiteral("CLIENTE"), kClienteAgenda);
    Sql::exec(c,
        QStringLiteral("INSERT INTO AGENDAMENTO (ID_MEDICO, DATA_HORA_CONSULTA, ID_CLIENTE, CODIGO_EMPREGADO, "
                       "CODIGO_TIPO_EXAME, DATA_CONSULTA, HORA_CONSULTA, OBS, EDITANDO, ID_USUARIO) VALUES (:MEDICO, "
                       ":DH, :CLIENTE, :ID, :EXAME, :DATA, :HORA, :OBS, 0, :USUARIO)"),
        v);
    return { d.idMedico, d.dataHora, kClienteAgenda, id };
}

// Deletes one appointment by its key; false when it was gone.
bool apaga(zk::data::Connection& c, const Chave& k)
{
    const Params p = chaveParams(k);
    // The same client rule as in kSelecao: for another client, CODIGO_EMPREGADO does not point to
    // a patient row of this agenda, so nothing may be deleted there. Only the count of the
    // AGENDAMENTO delete decides the result; on false the callers throw, which also undoes this
    // first delete.
    if (k.idCliente == kClienteAgenda)
        Sql::exec(c, QStringLiteral("DELETE FROM AGENDAMENTO_CLINICA_MEDICA WHERE ") + kCondicaoPaciente, p);
    return Sql::execAffected(c, QStringLiteral("DELETE FROM AGENDAMENTO WHERE ") + kCondicaoChave, p) > 0;
}

// Another desk's change of the appointment or its patient row since `a` was
// read refuses the write (zk::ConflictError).
void confereCarregado(zk::data::Connection& c, const Agendamento& a)
{
    // Against the values as read: an appointment stored without an operator
    // (NULL) or agreement is not "changed" because the fields hold 0.
    const Chave& k = a.chave;
    zk::data::requireUnchanged(c, QStringLiteral("AGENDAMENTO"), chaveParams(k), a.lido, a.lido.keys());
    // When no patient row was there at reading time, lidoPaciente is empty and there is nothing to
    // compare.
    if (a.temPaciente && k.idCliente == kClienteAgenda)
        zk::data::requireUnchanged(c, QStringLiteral("AGENDAMENTO_CLINICA_MEDICA"),
            { { QStringLiteral("ID_EMPREGADO_AUTOMATICO"), k.codigoEmpregado },
                { QStringLiteral("DATA_HORA_CONSULTA"), k.dataHora } },
            a.lidoPaciente, a.lidoPaciente.keys());
}

// Lock waits for this scope: none.
class SemEspera {
public:
    // The previous timeout is remembered before it is set to 0, and the destructor puts it back
    // even when an exception leaves the scope. Copying is disabled because a second object would
    // restore the value a second time.
    SemEspera()
        : m_anterior(zk::data::firebird::lockTimeout())
    {
        zk::data::firebird::setLockTimeout(0);
    }
    ~SemEspera() { zk::data::firebird::setLockTimeout(m_anterior); }
    SemEspera(const SemEspera&) = delete;
    SemEspera& operator=(const SemEspera&) = delete;

private:
    int m_anterior;
};

} // namespace

QVector<Agendamento> doDia(zk::data::Connection& c, int idEmpresa, int idMedico, const QDate& data)
{
    return lista(c, QStringLiteral("WHERE A.ID_MEDICO = :MEDICO AND A.DATA_CONSULTA = :DATA"),
        { { QStringLiteral("EMPRESA"), idEmpresa }, { QStringLiteral("MEDICO"), idMedico },
            { QStringLiteral("DATA"), data } });
}

QVector<Agendamento> doPeriodo(zk::data::Connection& c, int idEmpresa, int idMedico, const QDate& de, const QDate& ate)
{
    return lista(c, QStringLiteral("WHERE A.ID_MEDICO = :MEDICO AND A.DATA_CONSULTA BETWEEN :DE AND :ATE"),
        { { QStringLiteral("EMPRESA"), idEmpresa }, { QStringLiteral("MEDICO"), idMedico },
            { QStringLiteral("DE"), de }, { QStringLiteral("ATE"), ate } });
}

std::optional<Agendamento> carrega(zk::data::Connection& c, int idEmpresa, const Chave& chave)
{
    Params p = chaveParams(chave);
    p.insert(QStringLiteral("EMPRESA"), idEmpresa);
    // The key condition is spelled out with the alias A instead of reusing kCondicaoChave, because
    // DATA_HORA_CONSULTA exists in both joined tables and would be ambiguous without it.
    const auto r = lista(c,
        QStringLiteral("WHERE A.ID_MEDICO = :ID_MEDICO AND A.DATA_HORA_CONSULTA = :DATA_HORA_CONSULTA "
                       "AND A.ID_CLIENTE = :ID_CLIENTE AND A.CODIGO_EMPREGADO = :CODIGO_EMPREGADO"),
        p);
    if (r.isEmpty())
        return std::nullopt;
    return r.front();
}

// Rows follow the order of `horarios`, and within a slot the order of `agendamentos`. Times are
// compared as exact text, so "8:30" does not match "08:30". With slots 08:00 and 08:30 and two
// appointments at 08:30, the result has three rows: one free and two booked.
QVector<LinhaGrade> grade(const QStringList& horarios, const QVector<Agendamento>& agendamentos)
{
    QVector<LinhaGrade> r;
    for (const QString& h : horarios) {
        bool ocupado = false;
        for (const Agendamento& a : agendamentos)
            if (a.horaConsulta == h) {
                r.push_back({ h, a });
                ocupado = true;
            }
        if (!ocupado)
            r.push_back({ h, std::nullopt });
    }
    return r;
}

QString mensagemTravamento()
{
    return QStringLiteral(
        "Falha ao travar o registro.\rTente novamente, persistindo o erro\rconsulte o administrador do sistema");
}

// Setting EDITANDO to itself changes no value but makes the database take the row's lock, which
// fails while another transaction holds it. The commit releases the lock at once, so this is a
// probe and not a reservation: a change made afterwards is caught by confereCarregado when saving.
void verificaTravamento(zk::data::Connection& c, const Chave& chave)
{
    // Declared outside the loop, so it is in force before each transaction starts and outlives
    // both.
    const SemEspera semEspera;
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        try {
            zk::data::Transaction t(c);
            Sql::exec(c, QStringLiteral("UPDATE AGENDAMENTO SET EDITANDO = EDITANDO WHERE ") + kCondicaoChave,
                chaveParams(chave));
            t.commit();
            return;
        } catch (const zk::DbError& e) {
            // The transaction of the failed try has already been destroyed when the handler runs.
            // The first failure falls through to the next round; the second is reported with the
            // database's own text as detail.
            if (tentativa == 1)
                throw zk::Error(mensagemTravamento(), e.fullText());
        }
    }
}

void valida(zk::data::Connection& c, int idEmpresa, const Paciente& p)
{
    if (p.nome.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar o nome do paciente"), QStringLiteral("NOME"));
    if (p.exame.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar o código do exame"), QStringLiteral("ID_EXAME"));
    // Ids of 0 or less skip the query and are later stored as NULL by nuloSeZero. For the others,
    // a missing row shows up as a null value.
    if (p.idConvenio > 0
        && Sql::value(c, QStringLiteral("SELECT 1 FROM CONVENIOS WHERE ID_EMPRESA = :E AND ID_CONVENIO = :ID"),
            { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("ID"), p.idConvenio } })
               .isNull())
        throw zk::ValidationError(QStringLiteral("Convenio não cadastrado"), QStringLiteral("ID_CONVENIO"));
}

// Input is checked before the transaction opens, so a refused form starts none. For an existing
// appointment `d` supplies only the operator and the company: the doctor and time of its key stay
// as stored, and changing those is the work of remarca().
Chave grava(zk::data::Connection& c, const Destino& d, const Paciente& p, const std::optional<Agendamento>& carregado)
{
    valida(c, d.idEmpresa, p);
    zk::data::Transaction t(c);
    if (!carregado) {
        const Chave k = insere(c, d, p);
        t.commit();
        return k;
    }
    const Chave& k = carregado->chave;
    confereCarregado(c, *carregado);
    Params v = valoresPaciente(d, p);
    // The stored key goes in under its own names beside MEDICO and DH from `d`, so the WHERE
    // clauses address the loaded row.
    v.insert(chaveParams(k));
    if (carregado->temPaciente && k.idCliente == kClienteAgenda) {
        Sql::exec(c,
            QStringLiteral("UPDATE AGENDAMENTO_CLINICA_MEDICA SET NOME = :NOME, TELEFONE = :TELEFONE, OBS = :OBS, "
                           "ID_EXAME = :EXAME, ID_USUARIO = :USUARIO, ID_CONVENIO = :CONVENIO, "
                           "CONSULTA_RETORNO = :RETORNO WHERE ")
                + kCondicaoPaciente,
            v);
    } else if (k.idCliente == kClienteAgenda) {
        // A booked slot without its patient row gets one again.
        v.insert(QStringLiteral("ID"), k.codigoEmpregado);
        // The id and the time come from the stored key, not from the generator, because kSelecao
        // joins the patient row on exactly these two.
        Sql::exec(c,
            QStringLiteral("INSERT INTO AGENDAMENTO_CLINICA_MEDICA (ID_EMPREGADO_AUTOMATICO, NOME, TELEFONE, "
                           "DATA_HORA_CONSULTA, DATA_CONSULTA, HORA_CONSULTA, OBS, ID_EXAME, ID_MEDICO, ID_USUARIO, "
                           "ID_CONVENIO, CONSULTA_RETORNO) VALUES (:ID, :NOME, :TELEFONE, :DATA_HORA_CONSULTA, :DATA, "
                           ":HORA, :OBS, :EXAME, :ID_MEDICO, :USUARIO, :CONVENIO, :RETORNO)"),
            v);
    }
    // Runs for every client, with or without a patient row, and sets EDITANDO back to 0.
    Sql::exec(c,
        QStringLiteral("UPDATE AGENDAMENTO SET CODIGO_TIPO_EXAME = :EXAME, OBS = :OBS, EDITANDO = 0, "
                       "ID_USUARIO = :USUARIO WHERE ")
            + kCondicaoChave,
        v);
    t.commit();
    return k;
}

void elimina(zk::data::Connection& c, const Chave& chave)
{
    zk::data::Transaction t(c);
    if (!apaga(c, chave))
        throw zk::Error(QStringLiteral("Registro inexistente nesta Data/Hora"));
    t.commit();
}

// The new appointment is written as client 1 with a fresh id, so its key differs from the origin's
// even in the same slot, and the delete that follows cannot hit it. insere() writes no STATUS or
// attendance times, so those of the origin are not carried over.
Chave remarca(zk::data::Connection& c, const Agendamento& origem, const Destino& d, const Paciente& p)
{
    valida(c, d.idEmpresa, p);
    zk::data::Transaction t(c);
    // Looked up first so that a deleted origin gives this plain message before the comparison with
    // the loaded values.
    if (!carrega(c, d.idEmpresa, origem.chave))
        throw zk::Error(QStringLiteral("Registro inexistente nesta Data/Hora"));
    confereCarregado(c, origem);
    const Chave nova = insere(c, d, p);
    // Throwing here also discards the row just inserted, so the patient does not end up with two
    // appointments.
    if (!apaga(c, origem.chave))
        throw zk::Error(QStringLiteral("Registro inexistente nesta Data/Hora"));
    t.commit();
    return nova;
}

} // namespace Agendamentos
