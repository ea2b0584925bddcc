/*
 * Writes the audit rows for record accesses and for operators' changes to health-plan data.
 * ClienteDaAuditoria works out the client id and name that such a row carries, and LancaIP stores
 * them with the user, address and time. Each writer checks or cuts its values, inserts one row in
 * its own Transaction object and commits as the last step, so an exception before that leaves no
 * row. A repeated event is an ordinary outcome for LancaIP, while GravaAcessoOperador takes a new
 * id for each call.
 */
#include "core/GeralAuditoria.h"

#include "core/DMBase.h"
#include "core/GeralLookups.h"
#include "core/GeralSistema.h"
#include "core/ServicosSql.h"
#include "core/TabelaParametros.h"
#include "platform/common/Error.h"
#include "platform/data/Transaction.h"

namespace Sql = zk::data::Sql;
using namespace Geral::servicos;

namespace Geral {

namespace {
// Never null: the key columns are NOT NULL.
QString naoNulo(const QString& s, int tamanho)
{
    return s.isNull() ? QStringLiteral("") : s.left(tamanho);
}
} // namespace

// For a record with one-off client 12 named "Loja", the result is {12, "A-(Loja)"} when the
// parameter is 1 or more. With the parameter at 0, the same record is audited under its own client
// and company name.
ClienteAuditoria ClienteDaAuditoria(zk::data::Connection& c, int idClienteFicha, int idClienteAvulsoFicha)
{
    // A record made for no one-off client keeps its own client even when
    // one-off clients are registered (and needs no parameter read).
    if (idClienteAvulsoFicha > 0
        && ParametrosGerais::le(c).AVULSO_CADASTRADO() >= 1)
        return {idClienteAvulsoFicha,
                QStringLiteral("A-(") + RetornaNomeClienteAvulso(c, idClienteAvulsoFicha) + QStringLiteral(")")};
    return { idClienteFicha, RazaoSocialCliente(c, idClienteFicha) };
}

bool LancaIP(zk::data::Connection& c, int idEmpresa, int idUsuario, const QString& tcpIp, const QString& tipoAcesso,
             const QDateTime& momento, const QString& hora, int idFicha, const QString& nomeCliente,
             const QString& nomeEmpregado, int idCliente, int idEmpregado, const QString& descTipoExame)
{
    try {
        // The transaction lives inside the try block, so it is closed and its uncommitted insert
        // undone before the handler runs. The caller's own transaction can then go on after a
        // duplicate.
        zk::data::Transaction t(c);
        // No query looks for an earlier row first: the insert is simply tried and the table's key
        // decides, which leaves no gap between a check and the write. Texts are cut to fixed
        // lengths so that a long name does not make the insert fail.
        Sql::exec(c,
                  QStringLiteral("INSERT INTO TCP_IP_CONTROL (ID_EMPRESA, ID_CLIENTE, ID_FICHA_MEDICA, TCP_IP, "
                                 "ID_USUARIO, DATA_ACESSO, HORA_ACESSO, TIPO_ACESSO, DADOS1, DADOS2, TIPO_EXAME, "
                                 "ID_EMPREGADO) VALUES (:EMP, :CLI, :FIC, :IP, :USU, :DATA, :HORA, :TIPO, :D1, :D2, "
                                 ":EXA, :EMPR)"),
                  {{QStringLiteral("EMP"), idEmpresa},
                   {QStringLiteral("CLI"), idCliente},
                   {QStringLiteral("FIC"), idFicha},
                   {QStringLiteral("IP"), naoNulo(tcpIp, 20)},
                   {QStringLiteral("USU"), idUsuario},
                   {QStringLiteral("DATA"), momento},
                   {QStringLiteral("HORA"), naoNulo(hora, 8)},
                   {QStringLiteral("TIPO"), naoNulo(tipoAcesso, 20)},
                   {QStringLiteral("D1"), nomeCliente.left(100)},
                   {QStringLiteral("D2"), nomeEmpregado.left(100)},
                   {QStringLiteral("EXA"), descTipoExame.left(50)},
                   {QStringLiteral("EMPR"), idEmpregado}});
        t.commit();
        return true;
    } catch (const zk::DbError& e) {
        // The key is the whole event: the same event is on record already.
        if (e.kind() == zk::DbError::Kind::UniqueKey)
            return false;
        // Only a repeated key counts as an answer; any other database error goes on to the caller.
        throw;
    }
}

bool LancaIP(const Sessao& s, const QString& tipoAcesso, const QDateTime& momento, const QString& hora, int idFicha,
    const QString& nomeCliente, const QString& nomeEmpregado, int idCliente, int idEmpregado,
    const QString& descTipoExame)
{
    // It uses the session's connection, so the row joins whatever transaction the caller has open
    // there.
    return LancaIP(s.conexao(), s.IdEmpresaSel, s.IdUsuarioSel, Geral::GetLocalIP(), tipoAcesso, momento, hora, idFicha,
        nomeCliente, nomeEmpregado, idCliente, idEmpregado, descTipoExame);
}

} // namespace Geral

namespace Geral2 {

namespace {

// Blank text becomes a null integer, so the column stays NULL instead of holding 0. " 123 " gives
// 123, while "12A" throws, and so does a number above 2147483647, which does not fit an int.
QVariant numeroGuia(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return QVariant(QMetaType::fromType<int>());
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok)
        throw zk::Error(QStringLiteral("Número da guia inválido."), t);
    return n;
}

// One line per exam, code and name joined by a hyphen, with a line break after the last one too.
// An empty list gives an empty text.
QString listaExames(const QList<QPair<QString, QString>>& exames)
{
    QString s;
    for (const auto& e : exames)
        s += e.first + u'-' + e.second + u'\n';
    return s;
}

} // namespace

void GravaAcessoOperador(zk::data::Connection& c, const TParamGravaAcesso& d, const ExamesAtendimento* exames)
{
    // Both guide numbers are converted before the transaction starts and an id is taken, so a bad
    // number stops the call with nothing begun.
    const QVariant guia = numeroGuia(d.DADOS_NrGuia);
    const QVariant guiaAnt = numeroGuia(d.DADOSANT_NrGuia);
    zk::data::Transaction t(c);
    const qint64 id = Sql::nextId(c, QStringLiteral("CODIGO_OPERADORES_ACESSO"));
    // The unsigned 32-bit ids and counts are widened to 64 bits, because values above 2147483647
    // would turn negative in a signed int. The time recorded is this machine's clock at the moment
    // of writing. Without an exams argument both exam lists are stored empty; when given, they are
    // the only texts not cut to a length.
    Sql::exec(c,
              QStringLiteral(
                  "INSERT INTO OPERADORES_ACESSO (ID_ACESSO, ID_OPERADOR, ID_MODULO, ID_DATA_HORA, ID_TIPO_ACESSO, "
                  "DADOS_ID_PACIENTE, DADOS_NOME_PACIENTE, DADOS_MAEPACIENTE, DADOS_DATA_NASC, DADOS_ID_CONVENIO, "
                  "DADOS_DT_REALIZACAO, DADOS_NUMERO_GUIA, DADOS_QTD_EXAMES, DADOS_EXAMES, DADOSANT_NOMEPACIENTE, "
                  "DADOSANT_MAEPACIENTE, DADOSANT_DATA_NASC, DADOSANT_EXAMES, DADOSANT_NUMERO_GUIA, "
                  "DADOSANT_QTD_EXAMES) VALUES (:ID, :OPE, :MOD, :DH, :TIPO, :PAC, :NOME, :MAE, :NASC, :CONV, "
                  ":REAL, :GUIA, :QTD, :EXAMES, :ANOME, :AMAE, :ANASC, :AEXAMES, :AGUIA, :AQTD)"),
              {{QStringLiteral("ID"), id},
               {QStringLiteral("OPE"), qint64(d.IdOperador)},
               {QStringLiteral("MOD"), d.IdModulo},
               {QStringLiteral("DH"), QDateTime::currentDateTime()},
               {QStringLiteral("TIPO"), qint64(d.IdTipoAcesso)},
               {QStringLiteral("PAC"), qint64(d.DADOS_IdPaciente)},
               {QStringLiteral("NOME"), d.DADOS_NomePaciente.left(100)},
               {QStringLiteral("MAE"), d.DADOS_MaePaciente.left(100)},
               {QStringLiteral("NASC"), d.DADOS_DtNascPaciente.left(30)},
               {QStringLiteral("CONV"), qint64(d.DADOS_IdConvenio)},
               {QStringLiteral("REAL"), d.DADOS_DtRealizacao.left(30)},
               {QStringLiteral("GUIA"), guia},
               {QStringLiteral("QTD"), qint64(d.DADOS_QtdExames)},
               {QStringLiteral("EXAMES"), exames ? listaExames(exames->atuais) : QString()},
               {QStringLiteral("ANOME"), d.DADOSANT_NomePaciente.left(100)},
               {QStringLiteral("AMAE"), d.DADOSANT_MaePaciente.left(100)},
               {QStringLiteral("ANASC"), d.DADOSANT_DtNascPaciente.left(30)},
               {QStringLiteral("AEXAMES"), exames ? listaExames(exames->anteriores) : QString()},
               {QStringLiteral("AGUIA"), guiaAnt},
               {QStringLiteral("AQTD"), qint64(d.DADOSANT_QtdExames)}});
    t.commit();
}

} // namespace Geral2
