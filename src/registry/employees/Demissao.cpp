/*
 * Dismisses employees without an exam, cancels dismissals, and supplies the queries, text lines
 * and report of the dismissed employees' screens. An active employee has DEMITIDO NULL and a
 * dismissed one 'S'; both writing operations test that state in the UPDATE itself and throw a
 * conflict when it no longer holds. A readmission also leaves a row in EMPREGADO_READMITIDO, which
 * the readmitted list reads and the next dismissal without exam removes. The list functions only
 * build SQL with its binds, while the look-ups and the report run theirs on the connection passed
 * in.
 */
#include "registry/employees/Demissao.h"

#include "core/FichaMedicaDependentes.h"
#include "core/GeralAuditoria.h"
#include "core/GeralLookups.h"
#include "core/RegistryPesquisa.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/report/DataSource.h"
#include "platform/report/ListaRegistros.h"
#include "registry/employees/Empregados.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;
using zk::data::Params;

namespace Demissao {

namespace {

// Null and invalid become 0, which the code below reads as "none", for example for a record
// without an S-2220 event.
int inteiroDe(const QVariant& x)
{
    return x.isNull() || !x.isValid() ? 0 : x.toInt();
}

// Binds :C to the client and :E to the employee. Queries that need more add their own names to a
// copy, so a new query using this key must keep these two meanings.
Params chave(int idCliente, int codigo)
{
    return { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), codigo } };
}

// A null date gives an empty text, so a printed line simply ends without one.
QString data(const QVariant& v)
{
    return v.isNull() ? QString() : v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// Dismissal without exam -------------------------------------------------

const QStringList kAvisoSemExame
    = { QStringLiteral("A demissão do empregado sem exame médico requer uma atenção maior já"),
          QStringLiteral("que dessa forma ele não esteve na empresa fazendo o"), QStringLiteral("EXAME DEMISSIONAL."),
          QString(), QStringLiteral("A responsabilidade é única e exclusiva do usuário."), QString(),
          QStringLiteral("Portanto, esteja atento a esta operação e certifique-se que esta é a melhor"),
          QStringLiteral("decisão a ser tomada."), QString(),
          QStringLiteral("Observe que você não poderá alterar a ficha médica na tela de demitidos,"),
          QStringLiteral("pois obviamente esta não existe.") };
const QString kSucessoSemExame = QStringLiteral("DEMISSÃO COM SUCESSO.\nConsulte os demitidos");
const QString kErroSemExame = QStringLiteral("Ocorreram erros. Consulte o administrador do sistema.");

QString perguntaSemExame(const QString& nome)
{
    return QStringLiteral("Confirma a DEMISSÃO SEM EXAME MÉDICO de \n") + nome + QStringLiteral("?");
}

// Succeeds only for an employee who is still active. A second call finds DEMITIDO already 'S',
// changes no row and throws, so the first dismissal date is not overwritten.
void demiteSemExame(Connection& c, int idCliente, int codigo, const QDateTime& agora)
{
    zk::data::Transaction t(c);
    Params p = chave(idCliente, codigo);
    p.insert(QStringLiteral("D"), agora);
    if (Sql::execAffected(c,
            QStringLiteral("UPDATE EMPREGADO SET DEMITIDO = 'S', DATA_DEMISSAO = :D WHERE ID_CLIENTE = :C AND "
                           "CODIGO = :E AND DEMITIDO IS NULL"),
            p)
        != 1)
        throw zk::ConflictError(QStringLiteral("O empregado não está mais ativo neste cliente."));
    // The readmission row has to go with the dismissal. READMITIDO stays 'S' on the employee, so
    // if the row remained, a later simple cancel would put the old readmission back in the list.
    Sql::exec(c, QStringLiteral("DELETE FROM EMPREGADO_READMITIDO WHERE ID_CLIENTE = :C AND ID_EMPREGADO = :E"),
        chave(idCliente, codigo));
    t.commit();
}

// Cancel ----------------------------------------------------------------

const QString kDataReadmissaoInvalida = QStringLiteral("Data da Readmissão inexistente ou inválida");
const QString kPerguntaCancelamento = QStringLiteral("Confirma cancelamento da demissão?");
const QString kErroCancelamento = QStringLiteral("Ocorreram erros. Consulte o administrador do sistema");
const QString kListaVaziaCancelamento = QStringLiteral("Arquivo vazio. Cancelamento Impossível");
// Thrown by cancela when one of the dismissal records has an event that may not be eliminated.
const QString kFichaComEventoEnviado = QStringLiteral(
    "Esta ficha médica não poderá ser exluida no momento.\nExiste um evento S-2220 lançado no eSocial,\ne este "
    "evento já foi validado.\nPara proceder com a exclusão dessa ficha médica\né preciso colocar o evendo na "
    "situação \"A VALIDAR\"");

// Item 1 is the readmission. Any other item of a confirmed dialog, -1 included, gives the simple
// cancel, which deletes the dismissal records.
Acao acaoDoDialogo(bool confirmado, int item)
{
    if (!confirmado)
        return Nenhuma;
    return item == 1 ? Readmissao : Simples;
}

// Refuses a null or invalid date and anything up to 30/12/1899 inclusive. cancela calls it for a
// readmission only.
void validaDataReadmissao(const QDate& d)
{
    if (d.isNull() || !d.isValid() || d <= QDate(1899, 12, 30))
        throw zk::ValidationError(kDataReadmissaoInvalida, QStringLiteral("edtDataReadmissao"));
}

// The latest exam date wins, and on the same date the higher record number: records 7 and 9 of one
// day give 9. Without a dismissal record the result is 0. The "|| ''" and "+ 0" turn the columns
// into expressions, which keeps Firebird from using their indexes for the test and the sort.
int ultimaFichaDemissional(Connection& c, int idCliente, int codigo)
{
    return inteiroDe(Sql::value(c,
        QStringLiteral("SELECT FIRST 1 ID_FICHA FROM FICHA_MEDICA WHERE ID_CLIENTE = :C AND ID_EMPREGADO = :E AND "
                       "TIPO_EXAME || '' = '4' ORDER BY DATA_EXAME + 0 DESC, ID_FICHA + 0 DESC"),
        chave(idCliente, codigo)));
}

namespace {

// One dismissal record deleted as the record list deletes a record.
void eliminaFicha(Connection& c, const QSqlRecord& f, int evento, const Operador& op, const QString& nome)
{
    // The caller's SELECT must supply the columns read here by name. Runs inside cancela's
    // transaction, so an exception at any step also undoes the records deleted before this one.
    const int idFicha = inteiroDe(f.value(QStringLiteral("ID_FICHA")));
    const int idCliente = inteiroDe(f.value(QStringLiteral("ID_CLIENTE")));
    const int idEmpregado = inteiroDe(f.value(QStringLiteral("ID_EMPREGADO")));
    // 0 means the record has no event.
    if (evento > 0)
        Geral::EliminaEventoS2220(c, evento);
    // The call list entry is found by employee, exam date and type, not by record number, so these
    // values must be taken from the record before it is deleted.
    Sql::exec(c,
        QStringLiteral("DELETE FROM LISTA_CHAMADA WHERE ID_EMPREGADO = :E AND DATA_EXAME = :D AND TIPO_DE_EXAME = :T"),
        { { QStringLiteral("E"), idEmpregado }, { QStringLiteral("D"), f.value(QStringLiteral("DATA_EXAME")) },
            { QStringLiteral("T"), f.value(QStringLiteral("TIPO_EXAME")).toString().trimmed() } });
    // For a client without contract the audit also receives the record's ID_CLIENTE_AVULSO; for
    // the others it receives 0.
    const bool semContrato = Empregados::ClienteSemContrato(c, idCliente);
    const auto cli = Geral::ClienteDaAuditoria(
        c, idCliente, semContrato ? inteiroDe(f.value(QStringLiteral("ID_CLIENTE_AVULSO"))) : 0);
    // The audit entry is part of the deletion: if it can't be written, the exception rolls back
    // the whole cancel and the record stays.
    if (!Geral::LancaIP(c, op.idEmpresa, op.idUsuario, op.ip, QStringLiteral("EXC_FICHA_MEDICA"), op.agora,
            op.agora.time().toString(QStringLiteral("hh:mm:ss")), idFicha, cli.dados1, nome, cli.idCliente, idEmpregado,
            Geral::RetornaDescExame(QStringLiteral("4"))))
        throw zk::DbError(QStringLiteral("Não foi possível gravar a auditoria de acesso."), QString());
    // What depends on the record goes first, while the record still exists; its own row is the
    // last to go.
    Geral::EliminaDependentesFicha(c, idFicha);
    Sql::exec(c, QStringLiteral("DELETE FROM FICHA_MEDICA WHERE ID_FICHA = :F"), { { QStringLiteral("F"), idFicha } });
}

} // namespace

// Readmissao keeps the dismissal records and notes the return; Simples deletes them as if the
// dismissal had never happened. Both end by reactivating the employee, and one transaction holds
// everything, so a failure in that last step also restores the deleted records.
void cancela(Connection& c, int idCliente, int codigo, Acao acao, const QDate& dataReadmissao, const Operador& op,
    const QString& nomeEmpregado)
{
    if (acao == Nenhuma)
        return;
    // Checked before the transaction opens, so a bad date touches nothing.
    if (acao == Readmissao)
        validaDataReadmissao(dataReadmissao);
    zk::data::Transaction t(c);
    const Params k = chave(idCliente, codigo);
    if (acao == Readmissao) {
        // Deleting before inserting leaves one row per employee, the latest readmission, even
        // after several dismissals and returns.
        Sql::exec(c, QStringLiteral("DELETE FROM EMPREGADO_READMITIDO WHERE ID_CLIENTE = :C AND ID_EMPREGADO = :E"), k);
        Params p = k;
        // The readmission date is stored in the column DATA_DEMISSAO; consultaReadmitidos reads it
        // back under the name DATA_READMISSAO.
        p.insert(QStringLiteral("D"), dataReadmissao);
        // Ties the readmission to the latest dismissal record, or to 0 when the employee was
        // dismissed without exam.
        p.insert(QStringLiteral("F"), ultimaFichaDemissional(c, idCliente, codigo));
        Sql::exec(c,
            QStringLiteral("INSERT INTO EMPREGADO_READMITIDO (ID_CLIENTE, ID_EMPREGADO, DATA_DEMISSAO, ID_FICHA) "
                           "VALUES (:C, :E, :D, :F)"),
            p);
    } else {
        // The subquery brings one event per record at most, 0 after conversion when there is none.
        // Further events of the same record are removed in the loop below.
        const auto fichas = Sql::rows(c,
            QStringLiteral("SELECT F.ID_FICHA, F.ID_CLIENTE, F.ID_EMPREGADO, F.ID_CLIENTE_AVULSO, F.DATA_EXAME, "
                           "F.TIPO_EXAME, (SELECT FIRST 1 V.ID_EVENTO FROM ES1_EVENTOS_S_2220 V WHERE V.ID_CLIENTE = "
                           "F.ID_CLIENTE AND V.ID_EMPREGADO = F.ID_EMPREGADO AND V.ID_FICHA_MEDICA = F.ID_FICHA) AS "
                           "ID_EVENTO FROM FICHA_MEDICA F WHERE F.ID_CLIENTE = :C AND F.ID_EMPREGADO = :E AND "
                           "F.TIPO_EXAME = '4' ORDER BY F.DATA_EXAME, F.ID_FICHA"),
            k);
        // Every event is checked before anything goes: a refusal changes nothing.
        const auto eventos = Sql::rows(c,
            QStringLiteral("SELECT V.SITUACAO FROM ES1_EVENTOS_S_2220 V JOIN FICHA_MEDICA F ON F.ID_FICHA = "
                           "V.ID_FICHA_MEDICA AND F.ID_CLIENTE = V.ID_CLIENTE AND F.ID_EMPREGADO = V.ID_EMPREGADO "
                           "WHERE F.ID_CLIENTE = :C AND F.ID_EMPREGADO = :E AND F.TIPO_EXAME = '4'"),
            k);
        // Looks at all the events of all the dismissal records, not just the one chosen per record
        // above. With two records, the second holding an event that may not go, the refusal comes
        // before the first is touched.
        for (const QSqlRecord& e : eventos)
            if (!Geral::EventoS2220Eliminavel(e.value(0).toString()))
                throw zk::ValidationError(kFichaComEventoEnviado);
        // In this loop value(0) is ID_FICHA, the first column of the SELECT; reordering the
        // columns would break the deletes below.
        for (const QSqlRecord& f : fichas) {
            eliminaFicha(c, f, inteiroDe(f.value(QStringLiteral("ID_EVENTO"))), op, nomeEmpregado);
            // Any further S-2220 event of the same record goes with it too.
            Sql::exec(c,
                QStringLiteral("DELETE FROM ES1_EVENTOS_S_2220_HIST WHERE ID_CODIGO_EVENTO IN (SELECT "
                               "ID_EVENTO FROM ES1_EVENTOS_S_2220 WHERE ID_FICHA_MEDICA = :F AND "
                               "ID_EMPREGADO = :E AND ID_CLIENTE = :C)"),
                { { QStringLiteral("F"), f.value(0) }, { QStringLiteral("E"), codigo },
                    { QStringLiteral("C"), idCliente } });
            // Like the history above, the exams find their events through ES1_EVENTOS_S_2220, so
            // both must be cleared before the event rows.
            Sql::exec(c,
                QStringLiteral("DELETE FROM ES1_EVENTOS_S_2220_EXAMES WHERE ID_EVENTO IN (SELECT ID_EVENTO FROM "
                               "ES1_EVENTOS_S_2220 WHERE ID_FICHA_MEDICA = :F AND ID_EMPREGADO = :E AND ID_CLIENTE "
                               "= :C)"),
                { { QStringLiteral("F"), f.value(0) }, { QStringLiteral("E"), codigo },
                    { QStringLiteral("C"), idCliente } });
            // Last of the three: once these rows are gone, the two subqueries above would find
            // nothing to delete.
            Sql::exec(c,
                QStringLiteral("DELETE FROM ES1_EVENTOS_S_2220 WHERE ID_FICHA_MEDICA = :F AND ID_EMPREGADO = :E AND "
                               "ID_CLIENTE = :C"),
                { { QStringLiteral("F"), f.value(0) }, { QStringLiteral("E"), codigo },
                    { QStringLiteral("C"), idCliente } });
        }
    }
    // Only a readmission sets READMITIDO; a simple cancel leaves the mark as it was. The test on
    // DEMITIDO = 'S' makes a second cancel from another desk change no row and end in the
    // conflict, which undoes all the steps before it.
    if (Sql::execAffected(c,
            acao == Readmissao ? QStringLiteral("UPDATE EMPREGADO SET DEMITIDO = NULL, READMITIDO = 'S' WHERE "
                                                "ID_CLIENTE = :C AND CODIGO = :E AND DEMITIDO = 'S'")
                               : QStringLiteral("UPDATE EMPREGADO SET DEMITIDO = NULL WHERE ID_CLIENTE = :C AND "
                                                "CODIGO = :E AND DEMITIDO = 'S'"),
            k)
        != 1)
        throw zk::ConflictError(QStringLiteral("O empregado não está mais demitido neste cliente."));
    t.commit();
}

// Lists ------------------------------------------------------------------

const QString kSemReadmitidos = QStringLiteral("Não existem empregados readmitidos deste cliente.");

// Builds the search without running it. A blank text gives no query at all, so an empty box
// doesn't list every dismissed employee.
std::optional<ConsultaLista> consultaDemitidos(int idClienteSel, bool todosClientes, int item, const QString& texto)
{
    const QString t = texto.trimmed().toUpper();
    if (t.isEmpty())
        return std::nullopt;
    // FICHA is "Sim" only when the newest record of types 0 to 4 is a dismissal exam: a type 4
    // followed by a later type 1 gives "Não". SEM_FICHA is 1 only when the employee has no record
    // of any type, so "Não" can come with either value.
    ConsultaLista q;
    const bool porCodigo = item == BuscaCodigo;
    RegistryPesquisa::Item i { porCodigo ? QStringLiteral("Código") : QStringLiteral("Nome"),
        porCodigo ? QStringLiteral("CODIGO") : QStringLiteral("NOME"),
        porCodigo ? RegistryPesquisa::Comparacao::Maiuscula : RegistryPesquisa::Comparacao::MaiusculaColacao };
    // Marks the code column as a number for the condition built below; the name is compared as
    // text.
    i.numerica = porCodigo;
    // The conditions are joined with AND, so the search never leaves the dismissed employees,
    // whichever item or client is chosen.
    QStringList conds { QStringLiteral("E.DEMITIDO = 'S'") };
    if (!todosClientes) {
        // The :CLI bind is added together with its condition; when all clients are searched,
        // neither exists.
        conds << QStringLiteral("E.ID_CLIENTE = :CLI");
        q.params.insert(QStringLiteral("CLI"), idClienteSel);
    }
    conds << RegistryPesquisa::condicaoPadrao(i, RegistryPesquisa::padraoLike(t, false), q.params, QStringLiteral("E"));
    // The order is an expression ("+ 0", "|| ''"): the matches are sorted
    // instead of the whole name index walked with a record read per entry;
    // so are each employee's few records in the marks' look-ups, whose type
    // test stays off the exam-type index (it would read most of the table
    // for every row).
    q.sql = QStringLiteral(
        "SELECT E.ID_CLIENTE, E.CODIGO, E.NOME, E.DATA_DEMISSAO, S.DESCRICAO, F.DESCRICAO AS DESCRICAO_1, "
        "C.RAZAO_SOCIAL AS RAZAO_SOCIAL_CLIENTE, CASE WHEN (SELECT FIRST 1 FM.TIPO_EXAME FROM FICHA_MEDICA FM WHERE "
        "FM.ID_CLIENTE = E.ID_CLIENTE AND FM.ID_EMPREGADO = E.CODIGO AND FM.TIPO_EXAME || '' IN ('0', '1', '2', '3', "
        "'4') "
        "ORDER BY FM.DATA_EXAME + 0 DESC, FM.ID_FICHA + 0 DESC) = '4' THEN 'Sim' ELSE 'Não' END AS FICHA, CASE WHEN "
        "EXISTS "
        "(SELECT 1 FROM FICHA_MEDICA FM WHERE FM.ID_CLIENTE = E.ID_CLIENTE AND FM.ID_EMPREGADO = E.CODIGO) THEN 0 "
        "ELSE 1 END AS SEM_FICHA FROM EMPREGADO E LEFT JOIN CLIENTE_SETOR S ON S.CODIGO = E.CODIGO_SETOR AND "
        "S.ID_CLIENTE = E.ID_CLIENTE LEFT JOIN CLIENTE_FUNCAO F ON F.CODIGO = E.CODIGO_FUNCAO AND F.ID_CLIENTE = "
        "E.ID_CLIENTE LEFT JOIN CLIENTE C ON C.ID_CLIENTE = E.ID_CLIENTE WHERE %1 ORDER BY %2, E.ID_CLIENTE, "
        "E.CODIGO")
                .arg(conds.join(QStringLiteral(" AND ")),
                    porCodigo ? QStringLiteral("E.CODIGO + 0") : QStringLiteral("E.NOME || ''"));
    // Both pieces enter through a single arg call, so a % sequence inside the conditions is not
    // taken for the second placeholder.
    return q;
}

// Needs both the row in EMPREGADO_READMITIDO and an active employee marked READMITIDO, so someone
// dismissed again leaves the list. The left joins keep an employee whose sector or function has no
// row, with the description empty.
ConsultaLista consultaReadmitidos(int idClienteSel)
{
    return { QStringLiteral(
                 "SELECT E.ID_CLIENTE, E.CODIGO, E.NOME, F.DESCRICAO AS DESCRICAO_1, S.DESCRICAO, R.DATA_DEMISSAO "
                 "AS DATA_READMISSAO FROM EMPREGADO_READMITIDO R JOIN EMPREGADO E ON E.CODIGO = R.ID_EMPREGADO AND "
                 "E.ID_CLIENTE = R.ID_CLIENTE LEFT JOIN CLIENTE_SETOR S ON S.CODIGO = E.CODIGO_SETOR AND "
                 "S.ID_CLIENTE = E.ID_CLIENTE LEFT JOIN CLIENTE_FUNCAO F ON F.CODIGO = E.CODIGO_FUNCAO AND "
                 "F.ID_CLIENTE = E.ID_CLIENTE WHERE R.ID_CLIENTE = :CLI AND E.DEMITIDO IS NULL AND E.READMITIDO = "
                 "'S' ORDER BY E.NOME, E.CODIGO, R.DATA_DEMISSAO"),
        { { QStringLiteral("CLI"), idClienteSel } } };
}

// Runs the very query of the list, so the answer can't disagree with what the list would show.
bool temReadmitidos(Connection& c, int idClienteSel)
{
    const ConsultaLista q = consultaReadmitidos(idClienteSel);
    return !Sql::rows(c, q.sql, q.params).empty();
}

// Joins name, address, district, city, state and telephone with " - ". CIDADE is a code and is
// turned into its name with the help of the state. Blank fields keep their place, so a missing
// telephone leaves the line ending in " - "; without a CLINICA row the text is empty.
QString linhaEmpresa(Connection& c, int idEmpresa)
{
    const auto rs = Sql::rows(c,
        QStringLiteral("SELECT RAZAO_SOCIAL, ENDERECO, BAIRRO, CIDADE, ESTADO, TELEFONE FROM CLINICA WHERE "
                       "ID_EMPRESA = :E"),
        { { QStringLiteral("E"), idEmpresa } });
    if (rs.empty())
        return {};
    const QSqlRecord& r = rs.front();
    const auto t = [&](int i) { return r.value(i).toString().trimmed(); };
    return QStringList { t(0), t(1), t(2), Geral::RetornaNomeCidade(c, inteiroDe(r.value(3)), t(4)).trimmed(), t(4),
        t(5) }
        .join(QStringLiteral(" - "));
}

// Pending exams ------------------------------------------------------------

QString descResultado(const QString& codigo)
{
    // The codes are compared in capitals after trimming. Empty and unknown codes both fall through
    // to PENDENTE.
    const QString r = codigo.trimmed();
    if (r == QStringLiteral("A"))
        return QStringLiteral("ALTERADO");
    if (r == QStringLiteral("N"))
        return QStringLiteral("NORMAL");
    if (r == QStringLiteral("D"))
        return QStringLiteral("NÃO REALIZADO");
    if (r == QStringLiteral("E"))
        return QStringLiteral("EXTERNO");
    return QStringLiteral("PENDENTE");
}

// Gives the lines ready to show: the employee's name, then one title per record and under it one
// line per requested exam, done or pending. An employee without exams gets only the name between
// two spacers.
QVector<LinhaPendencia> linhasPendencias(Connection& c, int idEmpresa, int idCliente, int codigo, const QString& nome)
{
    QVector<LinhaPendencia> l;
    const LinhaPendencia espaco { Espacador, QStringLiteral(" ") };
    l << espaco << LinhaPendencia { Comum, QStringLiteral("Empregado: ") + nome } << espaco;
    Params p = chave(idCliente, codigo);
    p.insert(QStringLiteral("EMP"), idEmpresa);
    // The company is tested in the join and not in the WHERE, so an exam without a type row of
    // this company still appears, with an empty description. The order by record is what the title
    // break below relies on.
    const auto rs = Sql::rows(c,
        QStringLiteral("SELECT F.ID_FICHA, F.TIPO_EXAME, F.DATA_EXAME, X.DATA_MARCACAO, X.RESULTADO, "
                       "X.DATA_RESULTADO, T.DESCRICAO FROM FICHA_MEDICA_EXAMES X JOIN FICHA_MEDICA F ON F.ID_FICHA = "
                       "X.ID_FICHA LEFT JOIN TIPO_EXAME T ON T.ID_EMPRESA = :EMP AND T.CODIGO = X.ID_EXAME WHERE "
                       "F.ID_CLIENTE = :C AND F.ID_EMPREGADO = :E ORDER BY F.ID_FICHA, X.ID_EXAME"),
        p);
    // Starts at a value no record is expected to have, so the first row already opens a title.
    int anterior = -1;
    for (const QSqlRecord& r : rs) {
        const int ficha = inteiroDe(r.value(0));
        // A title is written whenever the record number changes. Rows of records 12, 12, 15 give
        // two titles; unsorted rows would repeat them.
        if (ficha != anterior) {
            l << espaco
              << LinhaPendencia { Titulo,
                     Geral::RetornaDescExame(r.value(1).toString().trimmed()) + QStringLiteral(" - ")
                         + data(r.value(2)) }
              << espaco;
            anterior = ficha;
        }
        const QString exame = r.value(6).toString().trimmed() + QStringLiteral(" - Solicitação: ") + data(r.value(3));
        const QString resultado = r.value(4).toString().trimmed();
        // Null and blank results are both pending and show no result date. With a result, the line
        // carries its date and the text of its code: "N" ends in "NORMAL".
        if (resultado.isEmpty())
            l << LinhaPendencia { Comum, exame + QStringLiteral(" - Resultado: PENDENTE") };
        else
            l << LinhaPendencia { ComResultado,
                exame + QStringLiteral(" - Resultado: ") + data(r.value(5)) + QStringLiteral(" ")
                    + descResultado(resultado) };
    }
    return l;
}

// Records button ------------------------------------------------------------

const QString kListaVaziaFicha = QStringLiteral("Arquivo vazio. Acesso a evolução da ficha médica impossível");
const QString kSemFicha = QStringLiteral("Empregado demitido sem ficha médica\ne sem nenhum EXAME CLÍNICO LANÇADO.");
const QString kExamesPendentes = QStringLiteral("Existem exames pendentes");
const QString kSemCoordenador
    = QStringLiteral("Médico coordenador não configurado.\nConfigure-o em Parâmetros do Sistema");
const QString kTituloSemCoordenador = QStringLiteral("Erro de Acesso à evolução da ficha médica (A.S.O.)");

// Counts records of any exam type, not only dismissal exams. FIRST 1 stops at the first one found.
bool temFicha(Connection& c, int idCliente, int codigo)
{
    return !Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 1 FROM FICHA_MEDICA WHERE ID_CLIENTE = :C AND ID_EMPREGADO = :E"),
        chave(idCliente, codigo))
                .empty();
}

// The join leaves out records without requested exams, so an employee with such records only has
// nothing pending.
bool temExamePendente(Connection& c, int idCliente, int codigo)
{
    return !Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 1 FROM FICHA_MEDICA_EXAMES X JOIN FICHA_MEDICA F ON F.ID_FICHA = X.ID_FICHA "
                       "WHERE F.ID_CLIENTE = :C AND F.ID_EMPREGADO = :E AND X.RESULTADO IS NULL"),
        chave(idCliente, codigo))
                .empty();
}

// The names are those of consultaDemitidos, where DESCRICAO is the sector and DESCRICAO_1 the
// function. Their order is also the order of the values in each row given to relatorioDemitidos.
const QStringList kCamposListagem = { QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("DESCRICAO"),
    QStringLiteral("DESCRICAO_1"), QStringLiteral("RAZAO_SOCIAL_CLIENTE") };
const QString kTituloListagem = QStringLiteral("Listagem de Empregados Demitidos");

// Prints the rows it is given, without querying the employees again; the connection serves only
// for the company line.
zk::report::PreparedReport relatorioDemitidos(Connection& c, int idEmpresa, const QVector<QVariantList>& linhas)
{
    auto tabela = std::make_shared<zk::report::MemoryTable>(kCamposListagem);
    // Values are placed by position, so each list must bring code, name, sector, function and
    // client in that order.
    for (const QVariantList& l : linhas)
        tabela->appendRow(l);
    zk::report::OpcoesLista op;
    op.subtitulo = linhaEmpresa(c, idEmpresa);
    return zk::report::listaRegistros(kTituloListagem, tabela,
        { { QStringLiteral("Código"), QStringLiteral("CODIGO"), 50, Qt::AlignRight },
            { QStringLiteral("Nome"), QStringLiteral("NOME") },
            { QStringLiteral("Setor"), QStringLiteral("DESCRICAO") },
            { QStringLiteral("Função"), QStringLiteral("DESCRICAO_1") },
            { QStringLiteral("Cliente"), QStringLiteral("RAZAO_SOCIAL_CLIENTE") } },
        op);
}

} // namespace Demissao
