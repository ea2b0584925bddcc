#pragma once
// Reading the agenda back: the patient lookup (names by their first letters,
// case and accents ignored, and a patient's appointments) and the rows of the
// appointment book, grouped by professional and day. Read-only; database
// failures throw zk::DbError. Used by TfrmEmpregadoClinicaMedicaCons and
// TfrmAgendamentoImp.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace zk::data {
class Connection;
}

namespace ConsultaAgendamentos {

// The distinct patient names that begin with `inicio` (every name when it is
// empty), by name.
QStringList pacientes(zk::data::Connection& c, const QString& inicio);

struct LinhaPaciente {
    QDate data;
    QString hora;
    QString exame;
    QString convenio;
};
// The appointments of the patient named exactly `nome`, by date and time and
// then exam; appointments whose exam code has no exam type are left out.
QVector<LinhaPaciente> agendamentosDoPaciente(zk::data::Connection& c, int idEmpresa, const QString& nome);

// The book's filters. A date not valid means no bound on that side.
struct Filtro {
    int idMedico = 0;
    QString exame; // TIPO_EXAME.CODIGO; empty: every exam
    int idUsuario = 0; // 0: every operator
    QDate inicial;
    QDate final;
    bool porData = false; // "Por Data" instead of "Por Profissional"
};

struct LinhaRelatorio {
    QString profissional;
    QDate data;
    QString horario; // "hh:mm"
    QString descExame;
    QString paciente;
    QString consultaRetorno; // "CONSULTA" / "RETORNO"
    QString telefone;
    QString convenio;
    QString atendente;
    QString situacao; // "PRESENTE", "INCOMPL.", "AUSENTE", "NÃO INF."
};
QVector<LinhaRelatorio> relatorio(zk::data::Connection& c, int idEmpresa, const Filtro& f);

// The attendance word of an appointment.
QString situacao(const QString& status, const QString& balcao, const QString& entrada, const QString& saida);

// The report's filter caption: "FILTRO POR EXAME: <...>".
QString filtroExame(const QString& descricao);

} // namespace ConsultaAgendamentos
