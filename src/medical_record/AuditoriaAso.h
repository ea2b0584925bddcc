#pragma once
// The access audit ("Auditoria"): the record and employee accesses of
// TCP_IP_CONTROL and the agreement screens' accesses of OPERADORES_ACESSO,
// read with the screen's filters (operators and clients by id, values bound
// as parameters), turned into the report's texts and sorted in time order.
// Reads only; reads throw zk::DbError.

#include "platform/data/Connection.h"
#include "platform/report/PreparedReport.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

namespace AuditoriaAso {

// "EXC_FICHA_MEDICA" -> "EXC", ...; an unknown code "...".
QString textoOperacao(const QString& codigo);
// 100 "CONV - Cad. Paciente", 200 "CONV - Atendimento"; others empty.
QString textoModulo(int modulo);
// 1 "INCLUSÃO", 2 "ALTERAÇÃO", 3 "EXCLUSÃO"; others empty.
QString textoTipoAcesso(int tipo);

// The two dates of a tab (invalid: not set): the message ("" when they
// agree) and the box that takes the focus ("inicial" or "final").
QString verificaDatas(const QDate& inicial, const QDate& final, QString* campo = nullptr);

struct FiltroAso {
    int idUsuario = 0; // 0: "Todos"
    QDate inicial, final; // invalid: not set
    int idFicha = 0; // 0: any
    int idCliente = 0; // 0: "Todos"
};

struct LinhaAso {
    int idFicha = 0;
    QString tcpIp;
    int idUsuario = 0;
    QDate dataAcesso;
    QString horaAcesso;
    QString nomeUsuario;
    int idCliente = 0;
    int idEmpregado = 0; // the row's, else its record's
    QString nomeCliente; // DADOS1
    QString nomeEmpregado; // DADOS2
    QString tipoExame;
    QString tipoAcesso; // textoOperacao
};
// Sorted by date, time and operation text.
QVector<LinhaAso> auditoriaAso(zk::data::Connection& c, const FiltroAso& f);

struct FiltroConvenios {
    int idOperador = 0; // 0: "Todos"
    QDate inicial, final;
    QString paciente; // part of the patient's name; blank: any
    int modulo = 0; // 0 "Todos", 100, 200
};

struct LinhaConvenio {
    int idOperador = 0;
    QString nomeOperador;
    QString modulo;
    QDateTime dataHora;
    QString dataHoraTexto; // "dd/mm/yy hh:mm:ss"
    QString tipoAcesso;
    int idPaciente = 0;
    QString nomePaciente; // the patient's current name
    QString nomePacienteAnterior;
    QString mae, maeAnterior;
    QDate nascimento; // the stored text read as a date; invalid when it is none
    QString nascimentoAnterior; // as stored
    QString convenio;
    QDate realizacao; // the stored text read as a date; invalid when it is none
    int numeroGuia = 0, numeroGuiaAnterior = 0;
    int qtdExames = 0, qtdExamesAnterior = 0;
    QString exames, examesAnteriores;
};
// In time order of the access (its timestamp, not its text).
QVector<LinhaConvenio> auditoriaConvenios(zk::data::Connection& c, const FiltroConvenios& f);

// A stored date text ("dd/mm/yyyy", "dd/mm/yy", "yyyy-mm-dd", with or
// without a time): the date, or an invalid date when it is none.
QDate dataDoTexto(const QString& texto);

// The two printouts over the lists, landscape: "RELATÓRIO DE AUDITORIA DO
// ASO" and "RELATÓRIO DE AUDITORIA DOS CONVÊNIOS".
zk::report::PreparedReport relatorioAso(const QVector<LinhaAso>& linhas);
zk::report::PreparedReport relatorioConvenios(const QVector<LinhaConvenio>& linhas);

} // namespace AuditoriaAso
