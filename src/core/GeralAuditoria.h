#pragma once
// The access audit: `Geral::LancaIP` writes one TCP_IP_CONTROL row for an
// event on a medical record or an employee (the record editor, the record
// list and the employee registry call it inside the transaction of the
// operation they audit); `Geral2::GravaAcessoOperador` writes one
// OPERADORES_ACESSO row for a change of health-plan data.
//
// Both work in a savepoint of the caller's transaction (or their own
// transaction when none is active). A database error reaches the caller with
// only their own row undone: the caller decides whether its operation may
// stand without the audit line.

#include "platform/data/Connection.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

class Sessao;

namespace Geral {

// Client id and client name (DADOS1) an audit row carries for a record:
// with registered one-off clients (AVULSO_CADASTRADO >= 1) and a record
// made for one, that one-off client's id and "A-(" + its name + ")";
// otherwise the record's client and its company name.
struct ClienteAuditoria {
    int idCliente = 0;
    QString dados1;
};
ClienteAuditoria ClienteDaAuditoria(zk::data::Connection& c, int idClienteFicha, int idClienteAvulsoFicha);

// True when the row was written; false, nothing written, when the same event
// (every key column equal) is on record already.
bool LancaIP(zk::data::Connection& c, int idEmpresa, int idUsuario, const QString& tcpIp, const QString& tipoAcesso,
             const QDateTime& momento, const QString& hora, int idFicha, const QString& nomeCliente,
             const QString& nomeEmpregado, int idCliente, int idEmpregado, const QString& descTipoExame);
// The same with the session's company and operator and this machine's
// address.
bool LancaIP(const Sessao& s, const QString& tipoAcesso, const QDateTime& momento, const QString& hora, int idFicha,
    const QString& nomeCliente, const QString& nomeEmpregado, int idCliente, int idEmpregado,
    const QString& descTipoExame);

} // namespace Geral

namespace Geral2 {

struct TParamGravaAcesso {
    quint32 IdOperador = 0;
    qint32 IdModulo = 0; // 100 patient registry, 200 attendances
    quint32 IdTipoAcesso = 0; // 1 inclusion, 2 alteration, 3 deletion
    quint32 DADOS_IdPaciente = 0;
    QString DADOS_NomePaciente;
    QString DADOS_MaePaciente;
    QString DADOS_DtNascPaciente;
    quint32 DADOS_IdConvenio = 0;
    QString DADOS_DtRealizacao;
    QString DADOS_NrGuia;
    quint32 DADOS_QtdExames = 0;
    QString DADOSANT_NomePaciente;
    QString DADOSANT_MaePaciente;
    QString DADOSANT_DtNascPaciente;
    quint32 DADOSANT_IdConvenio = 0;
    QString DADOSANT_DtRealizacao;
    QString DADOSANT_NrGuia;
    quint32 DADOSANT_QtdExames = 0;
};

// The exam lists of the open attendance screen: (procedure code, name).
struct ExamesAtendimento {
    QList<QPair<QString, QString>> atuais;
    QList<QPair<QString, QString>> anteriores;
};

// Throws zk::Error (a guide number that is not a number) or zk::DbError.
void GravaAcessoOperador(zk::data::Connection& c, const TParamGravaAcesso& dados,
                         const ExamesAtendimento* exames = nullptr);

} // namespace Geral2
