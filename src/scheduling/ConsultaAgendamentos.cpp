/*
 * Read-only queries turn agenda rows into display lines for the patient lookup and the appointment
 * book. The lookup works in two steps: a typed prefix gives names, and a chosen name gives that
 * patient's appointments. The book builds its SQL from the filters that are set, then converts
 * each record, deriving the attendance word from the status and three recorded times. Texts are
 * trimmed on the way out, and a NULL becomes an empty string.
 */
#include "scheduling/ConsultaAgendamentos.h"

#include "platform/data/Sql.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;
using zk::data::Params;

namespace ConsultaAgendamentos {

QStringList pacientes(zk::data::Connection& c, const QString& inicio)
{
    // The typed text is a prefix, never a pattern of its own.
    QString padrao = inicio;
    // The backslash must be doubled first; done last, it would also double the ones added before %
    // and _. Typing 50%_ gives 50\%\_ and the query then appends its own %. An empty prefix leaves
    // just %, which matches every stored name.
    padrao.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'%', QStringLiteral("\\%"))
        .replace(u'_', QStringLiteral("\\_"));
    QStringList r;
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT DISTINCT NOME FROM AGENDAMENTO_CLINICA_MEDICA WHERE NOME LIKE :P ESCAPE '\\' "
                            "ORDER BY NOME"),
             { { QStringLiteral("P"), padrao + u'%' } }))
        r << l.value(0).toString().trimmed();
    return r;
}

// The agreement's name comes from a subselect, so an appointment without an agreement keeps its
// line with an empty name, whereas the inner join drops one whose exam type is missing.
QVector<LinhaPaciente> agendamentosDoPaciente(zk::data::Connection& c, int idEmpresa, const QString& nome)
{
    QVector<LinhaPaciente> r;
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT P.DATA_CONSULTA, P.HORA_CONSULTA, T.DESCRICAO, "
                            "(SELECT FIRST 1 V.RAZAO_SOCIAL FROM CONVENIOS V WHERE V.ID_EMPRESA = :EMPRESA "
                            "AND V.ID_CONVENIO = P.ID_CONVENIO) "
                            "FROM AGENDAMENTO_CLINICA_MEDICA P JOIN TIPO_EXAME T ON T.CODIGO = P.ID_EXAME "
                            "WHERE P.NOME = :NOME ORDER BY P.DATA_HORA_CONSULTA, T.DESCRICAO"),
             { { QStringLiteral("EMPRESA"), idEmpresa }, { QStringLiteral("NOME"), nome } }))
        r.push_back({ l.value(0).toDate(), l.value(1).toString().trimmed(), l.value(2).toString().trimmed(),
            l.value(3).toString().trimmed() });
    return r;
}

// Status "A" gives AUSENTE whatever the times say. Status "C" gives PRESENTE only with all three
// times. Any other status, empty included, gives NÃO INF. without times and INCOMPL. with at least
// one: an empty status with 08:00, 08:10 and 08:30 is still INCOMPL. The comparison is exact, so
// callers pass trimmed texts, or blanks would count as a time.
QString situacao(const QString& status, const QString& balcao, const QString& entrada, const QString& saida)
{
    const bool todos = !balcao.isEmpty() && !entrada.isEmpty() && !saida.isEmpty();
    const bool nenhum = balcao.isEmpty() && entrada.isEmpty() && saida.isEmpty();
    if (status == u"C")
        return todos ? QStringLiteral("PRESENTE") : QStringLiteral("INCOMPL.");
    if (status == u"A")
        return QStringLiteral("AUSENTE");
    return nenhum ? QStringLiteral("NÃO INF.") : QStringLiteral("INCOMPL.");
}

QString filtroExame(const QString& descricao)
{
    const QString d = descricao.trimmed();
    return QStringLiteral("FILTRO POR EXAME: <") + (d.isEmpty() ? QStringLiteral("Todos") : d) + u'>';
}

// The doctor is always a condition; the other filters are optional. The patient is joined with
// LEFT JOIN, so an appointment without a patient row still gets a line.
QVector<LinhaRelatorio> relatorio(zk::data::Connection& c, int idEmpresa, const Filtro& f)
{
    QString sql
        = QStringLiteral("SELECT M.NOME, A.DATA_CONSULTA, A.DATA_HORA_CONSULTA, "
                         "(SELECT FIRST 1 T.DESCRICAO FROM TIPO_EXAME T WHERE T.ID_EMPRESA = :EMPRESA AND T.CODIGO = "
                         "A.CODIGO_TIPO_EXAME), "
                         "P.ID_EMPREGADO_AUTOMATICO, P.NOME, P.CONSULTA_RETORNO, P.TELEFONE, "
                         "(SELECT FIRST 1 V.RAZAO_SOCIAL FROM CONVENIOS V WHERE V.ID_EMPRESA = :EMPRESA AND "
                         "V.ID_CONVENIO = P.ID_CONVENIO), "
                         "(SELECT FIRST 1 O.NOME FROM OPERADORES O WHERE O.ID_USUARIO = A.ID_USUARIO), "
                         "A.STATUS, A.HORARIO_BALCAO, A.HORARIO_ENTRADA_MEDICO, A.HORARIO_SAIDA_MEDICO "
                         "FROM AGENDAMENTO A JOIN MEDICO M ON M.ID_MEDICO = A.ID_MEDICO "
                         "LEFT JOIN AGENDAMENTO_CLINICA_MEDICA P ON P.ID_EMPREGADO_AUTOMATICO = A.CODIGO_EMPREGADO "
                         "AND P.DATA_HORA_CONSULTA = A.DATA_HORA_CONSULTA AND A.ID_CLIENTE = 1 "
                         "WHERE A.ID_MEDICO = :MEDICO");
    Params p { { QStringLiteral("EMPRESA"), idEmpresa }, { QStringLiteral("MEDICO"), f.idMedico } };
    // Each optional filter adds its SQL text and its parameter together, so no placeholder is left
    // unbound. The values are bound and never pasted into the text.
    if (!f.exame.isEmpty()) {
        sql += QStringLiteral(" AND A.CODIGO_TIPO_EXAME = :EXAME");
        p.insert(QStringLiteral("EXAME"), f.exame);
    }
    if (f.idUsuario > 0) {
        sql += QStringLiteral(" AND A.ID_USUARIO = :USUARIO");
        p.insert(QStringLiteral("USUARIO"), f.idUsuario);
    }
    // The two bounds are independent: with only the first date set, the book runs from that day on
    // without an end.
    if (f.inicial.isValid()) {
        sql += QStringLiteral(" AND A.DATA_CONSULTA >= :INICIAL");
        p.insert(QStringLiteral("INICIAL"), f.inicial);
    }
    if (f.final.isValid()) {
        sql += QStringLiteral(" AND A.DATA_CONSULTA <= :FINAL");
        p.insert(QStringLiteral("FINAL"), f.final);
    }
    sql += f.porData ? QStringLiteral(" ORDER BY A.DATA_CONSULTA, M.NOME, A.DATA_HORA_CONSULTA, A.CODIGO_EMPREGADO")
                     : QStringLiteral(" ORDER BY M.NOME, A.DATA_CONSULTA, A.DATA_HORA_CONSULTA, A.CODIGO_EMPREGADO");
    QVector<LinhaRelatorio> r;
    for (const QSqlRecord& l : Sql::rows(c, sql, p)) {
        auto texto = [&](int i) { return l.value(i).toString().trimmed(); };
        LinhaRelatorio x;
        x.profissional = texto(0);
        x.data = l.value(1).toDate();
        // Taken from the full timestamp, not from the HORA_CONSULTA text.
        x.horario = l.value(2).toDateTime().time().toString(QStringLiteral("HH:mm"));
        x.descExame = texto(3);
        const bool temPaciente = !l.value(4).isNull();
        x.paciente = texto(5);
        // The same rule as Agendamento::tipo(): only a patient row holding 1 is a first
        // consultation, so a missing row reads RETORNO.
        x.consultaRetorno
            = temPaciente && l.value(6).toInt() == 1 ? QStringLiteral("CONSULTA") : QStringLiteral("RETORNO");
        x.telefone = texto(7);
        x.convenio = texto(8);
        x.atendente = texto(9);
        x.situacao = situacao(texto(10), texto(11), texto(12), texto(13));
        r.push_back(x);
    }
    return r;
}

} // namespace ConsultaAgendamentos
