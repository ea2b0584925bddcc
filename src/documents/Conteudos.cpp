/*
 * Reads and writes the content chosen for a client's documents: library annexes, introductions,
 * standard texts, the PCMSO schedule and attached PDF files. The namespaces work through the
 * Connection the caller passes in and keep nothing between calls except constants and the month
 * figures. Where a namespace offers carregada or gravadas, the caller takes that snapshot when the
 * screen opens and hands it back to grava, which compares it inside the write's own transaction
 * before touching any row. A client's choices are saved as a whole, by deleting the old rows and
 * inserting the new ones. The schedule takes another path: atribuiPCMSO stores its id in the
 * company's annual plan, and resumo later reads it from there.
 */
#include "documents/Conteudos.h"

#include "core/GeralDatas.h"
#include "core/GeralPCMSO.h"
#include "core/GeralTextos.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QSqlRecord>

#include <algorithm>
#include <array>

namespace Sql = zk::data::Sql;
using zk::data::Params;

namespace {

// Turns a nullable number into an int. It also takes the result of Sql::value directly, so a query
// that finds no row counts as 0 just like a NULL column.
int inteiro(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

// A client's lists are written one desk at a time: the client's row is
// locked before the list the screen loaded is compared and rewritten.
void travaCliente(zk::data::Connection& c, int idCliente)
{
    // The rows read are thrown away, only the lock matters. It lasts until the surrounding
    // transaction ends, so the caller must already have opened one; without it, two desks could
    // both pass the comparison and then overwrite each other.
    Sql::rows(c, QStringLiteral("SELECT ID_CLIENTE FROM CLIENTE WHERE ID_CLIENTE = :C WITH LOCK"),
        { { QStringLiteral("C"), idCliente } });
}

} // namespace

// ---- Annex library ------------------------------------------------------------

namespace Anexos {

namespace {
const QString kTabela = QStringLiteral("INFORMACOES_ADICIONAIS");
// The columns that are loaded for the screen and compared again on save. The blob size is not
// among them, so a size refreshed by atualizaTamanho does not count as another desk's change.
const QStringList kColunas { QStringLiteral("ID_EMPRESA"), QStringLiteral("DESCRICAO") };

Params chave(int id)
{
    return { { QStringLiteral("ID_INFORMACOES"), id } };
}

// The size is written in the same statement as the row, so the list never
// waits for the next login to show it.
const QString kTamanho = QStringLiteral("UPDATE INFORMACOES_ADICIONAIS SET TAMANHO_BYTES_BLOB_INF = "
                                        "COALESCE(OCTET_LENGTH(INFORMACOES), 0) WHERE ID_INFORMACOES = :I");
} // namespace

// Each prefix is exactly 8 characters long, and prefixoReservado depends on that: it cuts the
// description to 8 before comparing, so a prefix of another length would never match there.
const QStringList& prefixosReservados()
{
    static const QStringList p { QStringLiteral("0-PADRÃO"), QStringLiteral("1-PADRÃO"), QStringLiteral("2-PADRÃO") };
    return p;
}

// Returns the reserved prefix the description starts with, or an empty string. The comparison is
// exact and minds case: "1-PADRÃO CAPA" gives "1-PADRÃO", while "1-padrão capa" gives nothing,
// which is why grava and clona convert to upper case before asking.
QString prefixoReservado(const QString& descricao)
{
    const QString inicio = descricao.left(8);
    for (const QString& p : prefixosReservados())
        if (inicio == p)
            return p;
    return {};
}

// An empty optional means the action may go on. Otherwise the text is ready to show: the first
// line names the prefix found, not the full description, and the second names the refused action.
std::optional<QString> recusaReservado(const QString& descricao, Acao acao)
{
    const QString p = prefixoReservado(descricao);
    if (p.isEmpty())
        return std::nullopt;
    QString segunda;
    switch (acao) {
    case Acao::Altera:
        segunda = QStringLiteral("Alteração impossível");
        break;
    case Acao::Elimina:
        segunda = QStringLiteral("Eliminação impossível");
        break;
    case Acao::Grava:
        segunda = QStringLiteral("Gravação impossível");
        break;
    case Acao::Edita:
        segunda = QStringLiteral("Edição impossível");
        break;
    }
    return QStringLiteral("Descrição \"%1\" pertence ao sistema.\n%2").arg(p, segunda);
}

// A company id of 0 or less lists the annexes of all companies. The id is the second sort key, so
// annexes with equal descriptions keep the same order from one call to the next.
QVector<Linha> lista(Connection& c, int idEmpresa)
{
    QString sql = QStringLiteral("SELECT ID_EMPRESA, ID_INFORMACOES, DESCRICAO, TAMANHO_BYTES_BLOB_INF "
                                 "FROM INFORMACOES_ADICIONAIS");
    Params p;
    if (idEmpresa > 0) {
        sql += QStringLiteral(" WHERE ID_EMPRESA = :E");
        p.insert(QStringLiteral("E"), idEmpresa);
    }
    QVector<Linha> r;
    for (const QSqlRecord& l : Sql::rows(c, sql + QStringLiteral(" ORDER BY DESCRICAO, ID_INFORMACOES"), p))
        r.append(Linha { l.value(0).toInt(), l.value(1).toInt(), l.value(2).toString(), inteiro(l.value(3)) });
    return r;
}

QVariantMap carregada(Connection& c, int id)
{
    return zk::data::loadRow(c, kTabela, chave(id), kColunas);
}

// Creates the annex when id is 0, otherwise renames it, and returns the id in both cases. The
// description is stored in upper case. Only the description and the size are updated here;
// idEmpresa counts for a new row alone.
int grava(Connection& c, int idEmpresa, int id, const QString& descricao, const QVariantMap& carregadaAntes)
{
    const QString d = descricao.toUpper();
    if (d.trimmed().isEmpty())
        throw zk::ValidationError(
            QStringLiteral("Favor informar a descrição simplificada."), QStringLiteral("DESCRICAO"));
    // Tested on the upper-case text, so a reserved name typed in small letters is refused as well.
    if (const auto r = recusaReservado(d, Acao::Grava))
        throw zk::ValidationError(*r, QStringLiteral("DESCRICAO"));
    zk::data::Transaction tr(c);
    if (id == 0) {
        // The id is drawn inside the transaction and reused as the return value, so the caller can
        // go on to edit the new annex. Its size starts at 0 because this insert gives the blob no
        // content.
        id = int(Sql::nextId(c, QStringLiteral("CODIGO_INFORMACOES_ADICIONAIS")));
        Sql::exec(c,
            QStringLiteral("INSERT INTO INFORMACOES_ADICIONAIS (ID_EMPRESA, ID_INFORMACOES, DESCRICAO, "
                           "TAMANHO_BYTES_BLOB_INF) VALUES (:E, :I, :D, 0)"),
            { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("I"), id }, { QStringLiteral("D"), d } });
    } else {
        // An empty snapshot skips both checks below, the one for another desk's change and the one
        // for the old reserved name.
        if (!carregadaAntes.isEmpty()) {
            // This comparison comes first: once it passes, the description in the snapshot is also
            // the one in the table, so the reserved test after it judges the stored name.
            zk::data::requireUnchanged(c, kTabela, chave(id), carregadaAntes, kColunas);
            // A row renamed into a reserved one by another desk stays the system's.
            if (const auto r
                = recusaReservado(carregadaAntes.value(QStringLiteral("DESCRICAO")).toString(), Acao::Grava))
                throw zk::ValidationError(*r, QStringLiteral("DESCRICAO"));
        }
        Sql::exec(c, QStringLiteral("UPDATE INFORMACOES_ADICIONAIS SET DESCRICAO = :D WHERE ID_INFORMACOES = :I"),
            { { QStringLiteral("I"), id }, { QStringLiteral("D"), d } });
        Sql::exec(c, kTamanho, { { QStringLiteral("I"), id } });
    }
    tr.commit();
    return id;
}

// The name is read from the table rather than taken from the caller, so a system annex is refused
// whatever the screen shows. An id with no row yields an empty description, passes the test and
// deletes nothing, without an error.
void elimina(Connection& c, int id)
{
    const QString d = Sql::value(c,
        QStringLiteral("SELECT DESCRICAO FROM INFORMACOES_ADICIONAIS WHERE ID_INFORMACOES = :I"),
        { { QStringLiteral("I"),
            id } }).toString();
    if (const auto r = recusaReservado(d, Acao::Elimina))
        throw zk::ValidationError(*r, QStringLiteral("DESCRICAO"));
    try {
        zk::data::Transaction tr(c);
        Sql::exec(c, QStringLiteral("DELETE FROM INFORMACOES_ADICIONAIS WHERE ID_INFORMACOES = :I"),
            { { QStringLiteral("I"), id } });
        tr.commit();
    } catch (const zk::DbError& e) {
        // Only database errors get this message, with the cause as detail. The refusal of a
        // reserved annex is thrown before the try block and reaches the caller with its own text.
        throw zk::Error(QStringLiteral("Eliminação não processada."), e.message());
    }
}

// Recounts the size from the blob as it is stored, so it has to run after the text was written. A
// NULL blob counts as 0 bytes.
void atualizaTamanho(Connection& c, int id)
{
    zk::data::Transaction tr(c);
    Sql::exec(c, kTamanho, { { QStringLiteral("I"), id } });
    tr.commit();
}

// Builds the label of the annex to be copied, such as "12 - CAPA". An id with no row gives "12 -
// ", with nothing after the dash.
QString origem(Connection& c, int id)
{
    const QVariant d
        = Sql::value(c, QStringLiteral("SELECT DESCRICAO FROM INFORMACOES_ADICIONAIS WHERE ID_INFORMACOES = :I"),
            { { QStringLiteral("I"), id } });
    return QStringLiteral("%1 - %2").arg(id).arg(d.toString());
}

// Copies an annex under a new upper-case description and returns the new id. The copy stays with
// the company of the source. The name must be unused in the whole library, not just within that
// company.
int clona(Connection& c, int idOrigem, const QString& destino)
{
    const QString d = destino.toUpper();
    if (d.trimmed().isEmpty())
        throw zk::ValidationError(
            QStringLiteral("Favor informar a descrição do Anexo Destino."), QStringLiteral("DESCRICAO"));
    // Runs before the reserved test, so typing the exact name of an existing system annex reports
    // a duplicate, and only an unused reserved name reaches the second refusal.
    if (Sql::value(c, QStringLiteral("SELECT FIRST 1 1 FROM INFORMACOES_ADICIONAIS WHERE DESCRICAO = :D"),
            { { QStringLiteral("D"), d } })
            .isValid())
        throw zk::ValidationError(
            QStringLiteral("Já existe um anexo com essa descrição."), QStringLiteral("DESCRICAO"));
    // A copy under a reserved name would become a system page.
    if (const auto r = recusaReservado(d, Acao::Grava))
        throw zk::ValidationError(*r, QStringLiteral("DESCRICAO"));
    try {
        zk::data::Transaction tr(c);
        const QVariant empresa
            = Sql::value(c, QStringLiteral("SELECT ID_EMPRESA FROM INFORMACOES_ADICIONAIS WHERE ID_INFORMACOES = :I"),
                { { QStringLiteral("I"), idOrigem } });
        // No value at all means the source row is gone. Without this stop the INSERT ... SELECT
        // would copy zero rows and the function would still return an id. The error is thrown as
        // zk::Error, so the DbError handler below does not wrap it again.
        if (!empresa.isValid())
            throw zk::Error(QStringLiteral("Erro ao clonar o anexo. Tente novamente."));
        const int id = int(Sql::nextId(c, QStringLiteral("CODIGO_INFORMACOES_ADICIONAIS")));
        // The blob is copied from row to row inside the database. The size column is left out of
        // the insert, hence the update that follows in the same transaction.
        Sql::exec(c,
            QStringLiteral("INSERT INTO INFORMACOES_ADICIONAIS (ID_EMPRESA, ID_INFORMACOES, DESCRICAO, INFORMACOES) "
                           "SELECT ID_EMPRESA, :N, :D, INFORMACOES FROM INFORMACOES_ADICIONAIS "
                           "WHERE ID_INFORMACOES = :I"),
            { { QStringLiteral("N"), id }, { QStringLiteral("D"), d }, { QStringLiteral("I"), idOrigem } });
        Sql::exec(c, kTamanho, { { QStringLiteral("I"), id } });
        tr.commit();
        return id;
    } catch (const zk::DbError& e) {
        throw zk::Error(QStringLiteral("Erro ao clonar o anexo. Tente novamente."), e.message());
    }
}

} // namespace Anexos

// ---- Annex lists of a client ----------------------------------------------------

namespace AnexosSel {

namespace {
// processa writes this name into Item::tipo and somenteSelecionados compares against it, so both
// must take it from here.
QString nomeTipo(Lista l)
{
    return l == Lista::PCMSO ? QStringLiteral("PCMSO") : QStringLiteral("PPRA");
}

// Sorts either by the order number or by the description. The sort is stable, so rows with equal
// keys stay as they arrived. Descriptions are compared by character code, not by language rules:
// "É" comes after "Z".
template <typename T> void ordena(QVector<T>& v, bool porOrdem)
{
    std::stable_sort(v.begin(), v.end(), [porOrdem](const T& a, const T& b) {
        if (porOrdem)
            return a.ordem < b.ordem;
        return a.descricao < b.descricao;
    });
}
} // namespace

QVector<Item> processa(Connection& c, int idCliente, Lista lista, bool ordemPersonalizada)
{
    // The PPRA list keeps the library query's order, by its text column;
    // a blob cannot be sorted here, so its id stands for it.
    const QString ordem
        = lista == Lista::PCMSO ? QStringLiteral("A.DESCRICAO, A.ID_INFORMACOES") : QStringLiteral("A.ID_INFORMACOES");
    QVector<Item> r;
    // The client and list conditions belong to the join, not to a WHERE clause: an annex the
    // client has not chosen must still come back, with NULL in the joined columns. In a WHERE
    // clause they would drop it from the list.
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT A.ID_INFORMACOES, A.DESCRICAO, S.ID_ANEXO, S.ORDEM FROM INFORMACOES_ADICIONAIS A "
                            "LEFT JOIN CLIENTE_CONTROLE_ANEXO S ON S.ID_ANEXO = A.ID_INFORMACOES "
                            "AND S.ID_CLIENTE = :C AND S.ID_PCMSO_PPRA = :L ORDER BY ")
                 + ordem,
             { { QStringLiteral("C"), idCliente }, { QStringLiteral("L"), int(lista) } })) {
        Item i;
        i.idAnexo = l.value(0).toInt();
        i.descricao = l.value(1).toString();
        // The joined ID_ANEXO is NULL exactly when the client has no row for this annex in this
        // list, so it serves as the tick.
        i.sel = !l.value(2).isNull();
        i.tipo = i.sel ? nomeTipo(lista) : QString();
        // An annex without a stored order gets 0, so under the custom order it sorts ahead of
        // those numbered from 1 up.
        i.ordem = inteiro(l.value(3));
        r.append(i);
    }
    if (lista == Lista::PCMSO)
        ordena(r, ordemPersonalizada);
    return r;
}

// Saves the ticked items as the client's whole list and returns them in sorted order. With nothing
// ticked the old rows are still deleted, which leaves the list empty. The other list of the same
// client is not touched, since each statement also carries the list number.
QVector<Selecionado> grava(
    Connection& c, int idCliente, Lista lista, const QVector<Item>& itens, bool ordemPersonalizada)
{
    QVector<Selecionado> r;
    for (const Item& i : itens) {
        if (!i.sel)
            continue;
        Selecionado s;
        s.idAnexo = i.idAnexo;
        s.ordem = i.ordem;
        if (lista == Lista::PCMSO) {
            // The cut to 40 characters affects only the returned list, since the table receives
            // just the id and the order. It happens before sorting, so two descriptions that
            // differ only after the 40th character count as equal.
            s.descricao = i.descricao.left(40);
        } else {
            s.descricao = i.descricao;
            bool padrao = false;
            // Looks for the prefix anywhere in the description, unlike prefixoReservado, which
            // accepts it only at the start. "CAPA 0-PADRÃO" is therefore marked "S" here.
            for (const QString& p : Anexos::prefixosReservados())
                padrao = padrao || i.descricao.contains(p);
            s.padrao = padrao ? QStringLiteral("S") : QStringLiteral("N");
        }
        r.append(s);
    }
    // The PPRA list goes by the order number whatever the flag says; the flag decides for PCMSO
    // only.
    ordena(r, lista == Lista::PPRA || ordemPersonalizada);

    // One transaction: a list half written would print other annexes.
    zk::data::Transaction tr(c);
    Sql::exec(c, QStringLiteral("DELETE FROM CLIENTE_CONTROLE_ANEXO WHERE ID_CLIENTE = :C AND ID_PCMSO_PPRA = :L"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("L"), int(lista) } });
    // MATCHING turns a repeated annex into an update of the row just written instead of a second
    // row. Annex 7 given first with order 2 and then with order 5 ends as one row with order 5.
    for (const Selecionado& s : r)
        Sql::exec(c,
            QStringLiteral("UPDATE OR INSERT INTO CLIENTE_CONTROLE_ANEXO (ID_CLIENTE, ID_ANEXO, ID_PCMSO_PPRA, ORDEM) "
                           "VALUES (:C, :A, :L, :O) MATCHING (ID_CLIENTE, ID_ANEXO, ID_PCMSO_PPRA)"),
            { { QStringLiteral("C"), idCliente }, { QStringLiteral("A"), s.idAnexo },
                { QStringLiteral("L"), int(lista) }, { QStringLiteral("O"), s.ordem } });
    tr.commit();
    return r;
}

// Needs both the tick and a matching tipo. processa fills tipo only for rows already stored as
// chosen, so an item ticked later must have its tipo set as well or it is left out here.
QVector<Item> somenteSelecionados(const QVector<Item>& itens, Lista lista)
{
    QVector<Item> r;
    for (const Item& i : itens)
        if (i.sel && i.tipo == nomeTipo(lista))
            r.append(i);
    return r;
}

// Returns the index of the first description that starts with the text, minding case, or -1. An
// empty text matches the first row.
int procura(const QVector<Item>& itens, const QString& texto)
{
    for (int i = 0; i < itens.size(); ++i)
        if (itens[i].descricao.startsWith(texto))
            return i;
    return -1;
}

} // namespace AnexosSel

// ---- Introductions --------------------------------------------------------------

namespace Introducoes {

namespace {
const QString kTabela = QStringLiteral("INTRODUCAO");
const QStringList kColunas { QStringLiteral("DESCRICAO"), QStringLiteral("TITULO_SUMARIO") };
// MEMORIZADOR_GERAL is filtered by this value in every read and delete here, and each insert
// writes it. Rows of that table with another DESCRICAO_PROCESSO therefore survive a save.
const QString kProcesso = QStringLiteral("INTRODUCAO");

// An introduction is addressed by its code and its type together; the update and the delete below
// use the same pair.
Params chave(int id, const QString& tipo)
{
    return { { QStringLiteral("ID_CODIGO"), id }, { QStringLiteral("ID_TIPO"), tipo } };
}
} // namespace

QVector<Linha> lista(Connection& c, const QString& tipo)
{
    QVector<Linha> r;
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT ID_CODIGO, DESCRICAO, TITULO_SUMARIO FROM INTRODUCAO WHERE ID_TIPO = :T "
                            "ORDER BY DESCRICAO, ID_CODIGO"),
             { { QStringLiteral("T"), tipo } }))
        r.append(Linha { l.value(0).toInt(), l.value(1).toString(), l.value(2).toString() });
    return r;
}

QVariantMap carregada(Connection& c, int id, const QString& tipo)
{
    return zk::data::loadRow(c, kTabela, chave(id, tipo), kColunas);
}

// Inserts when l.id is 0, otherwise updates, and returns the id. Both texts must have more than
// blanks, and they are stored as typed, without the upper case used for annexes.
int grava(Connection& c, const QString& tipo, const Linha& l, const QVariantMap& carregadaAntes)
{
    if (l.descricao.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar a descrição."), QStringLiteral("DESCRICAO"));
    if (l.tituloSumario.trimmed().isEmpty())
        throw zk::ValidationError(
            QStringLiteral("Favor informar a título para o sumário."), QStringLiteral("TITULO_SUMARIO"));
    zk::data::Transaction tr(c);
    int id = l.id;
    // The three values common to both statements; each branch copies them and adds the id, which
    // for a new row is known only after nextId.
    const Params p { { QStringLiteral("T"), tipo }, { QStringLiteral("D"), l.descricao },
        { QStringLiteral("S"), l.tituloSumario } };
    if (id == 0) {
        id = int(Sql::nextId(c, QStringLiteral("CODIGO_INTRODUCAO")));
        Params q = p;
        q.insert(QStringLiteral("I"), id);
        Sql::exec(c,
            QStringLiteral("INSERT INTO INTRODUCAO (ID_CODIGO, ID_TIPO, DESCRICAO, TITULO_SUMARIO) "
                           "VALUES (:I, :T, :D, :S)"),
            q);
    } else {
        if (!carregadaAntes.isEmpty())
            zk::data::requireUnchanged(c, kTabela, chave(id, tipo), carregadaAntes, kColunas);
        Params q = p;
        q.insert(QStringLiteral("I"), id);
        Sql::exec(c,
            QStringLiteral("UPDATE INTRODUCAO SET DESCRICAO = :D, TITULO_SUMARIO = :S "
                           "WHERE ID_CODIGO = :I AND ID_TIPO = :T"),
            q);
    }
    tr.commit();
    return id;
}

void elimina(Connection& c, int id, const QString& tipo)
{
    try {
        zk::data::Transaction tr(c);
        Sql::exec(c, QStringLiteral("DELETE FROM INTRODUCAO WHERE ID_CODIGO = :I AND ID_TIPO = :T"),
            { { QStringLiteral("I"), id }, { QStringLiteral("T"), tipo } });
        tr.commit();
    } catch (const zk::DbError& e) {
        throw zk::Error(QStringLiteral("Eliminação não processada."), e.message());
    }
}

// Lists every introduction of the type and ticks those remembered for the client. FIRST 1 keeps
// the subquery to a single value: a client with two rows for the same introduction would otherwise
// make the query fail.
QVector<Item> processa(Connection& c, int idCliente, const QString& tipo)
{
    QVector<Item> r;
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT I.ID_CODIGO, I.DESCRICAO, (SELECT FIRST 1 1 FROM MEMORIZADOR_GERAL M "
                            "WHERE M.ID_CLIENTE = :C AND M.ID_TIPO = I.ID_TIPO AND M.ID_CODIGO_TIPO = I.ID_CODIGO "
                            "AND M.DESCRICAO_PROCESSO = :P) FROM INTRODUCAO I WHERE I.ID_TIPO = :T "
                            "ORDER BY I.DESCRICAO, I.ID_CODIGO"),
             { { QStringLiteral("C"), idCliente }, { QStringLiteral("P"), kProcesso }, { QStringLiteral("T"), tipo } }))
        r.append(Item { !l.value(2).isNull(), l.value(0).toInt(), l.value(1).toString() });
    return r;
}

// Works like a radio button that can be switched off. With row 2 ticked, choosing row 0 leaves
// only row 0 ticked, and choosing row 2 again leaves none. An index outside the list clears them
// all.
void marcaUnica(QVector<Item>& itens, int linha)
{
    for (int i = 0; i < itens.size(); ++i)
        itens[i].sel = i == linha ? !itens[i].sel : false;
}

// An empty optional means the choice can be confirmed. It asks for at least one tick, not exactly
// one; keeping it to one is the work of marcaUnica.
std::optional<QString> recusaConfirma(const QVector<Item>& itens, const QString& tipo)
{
    if (itens.isEmpty())
        return QStringLiteral("Tabela sem registros.");
    if (std::none_of(itens.begin(), itens.end(), [](const Item& i) { return i.sel; }))
        return QStringLiteral("Favor checar a introdução a ser mostrada no ") + tipo;
    return std::nullopt;
}

// The snapshot includes the generated ID_CODIGO. grava draws new codes at each save, so the rows
// differ from an older snapshot even when another desk saved the same choice again.
zk::data::LoadedList gravadas(Connection& c, int idCliente, const QString& tipo)
{
    return zk::data::loadList(c, QStringLiteral("MEMORIZADOR_GERAL"),
        { { QStringLiteral("ID_CLIENTE"), idCliente }, { QStringLiteral("ID_TIPO"), tipo },
            { QStringLiteral("DESCRICAO_PROCESSO"), kProcesso } },
        { QStringLiteral("ID_CODIGO"), QStringLiteral("ID_CODIGO_TIPO") });
}

QVector<Item> grava(Connection& c, int idCliente, const QString& tipo, const QVector<Item>& itens,
    const zk::data::LoadedList& carregadas)
{
    QVector<Item> r;
    for (const Item& i : itens)
        if (i.sel)
            r.append(i);
    std::stable_sort(
        r.begin(), r.end(), [](const Item& a, const Item& b) { return Geral::MenorTexto(a.descricao, b.descricao); });
    zk::data::Transaction tr(c);
    // The order matters: lock, compare, delete, insert. Comparing before the lock would leave a
    // gap in which another desk could save, and its rows would then be deleted unnoticed.
    travaCliente(c, idCliente);
    zk::data::requireListUnchanged(c, carregadas);
    Sql::exec(c,
        QStringLiteral("DELETE FROM MEMORIZADOR_GERAL WHERE ID_CLIENTE = :C AND ID_TIPO = :T "
                       "AND DESCRICAO_PROCESSO = :P"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("T"), tipo }, { QStringLiteral("P"), kProcesso } });
    for (const Item& i : r)
        Sql::exec(c,
            QStringLiteral("INSERT INTO MEMORIZADOR_GERAL (ID_CODIGO, ID_CLIENTE, ID_TIPO, ID_CODIGO_TIPO, "
                           "DESCRICAO_PROCESSO) VALUES (NEXT VALUE FOR CODIGO_MEMORIZA_GERAL, :C, :T, :I, :P)"),
            { { QStringLiteral("C"), idCliente }, { QStringLiteral("T"), tipo }, { QStringLiteral("I"), i.id },
                { QStringLiteral("P"), kProcesso } });
    tr.commit();
    return r;
}

} // namespace Introducoes

// ---- Generic standard texts -------------------------------------------------------

namespace TextosPadrao {

namespace {
const QString kTabela = QStringLiteral("TEXTO_PADRAO_GENERICO");
// The type is compared too, although the update writes only the description, so a text moved to
// another type meanwhile is also reported as changed.
const QStringList kColunas { QStringLiteral("DESCRICAO"), QStringLiteral("TIPO") };

// The client column of a document type, from a fixed pair.
QString colunaCliente(const QString& tipo)
{
    // A column name cannot be a bound parameter and has to be put into the SQL text, so only these
    // two literals are ever used there. Any type other than "PCMSO" gets the PGR column.
    return tipo == QStringLiteral("PCMSO") ? QStringLiteral("TEXTO_PADRAO_PCMSO_SEL")
                                           : QStringLiteral("TEXTO_PADRAO_PGR_SEL");
}
} // namespace

QVector<Linha> lista(Connection& c, const QString& tipo)
{
    QVector<Linha> r;
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT ID_CODIGO, DESCRICAO FROM TEXTO_PADRAO_GENERICO WHERE TIPO = :T "
                            "ORDER BY DESCRICAO, ID_CODIGO"),
             { { QStringLiteral("T"), tipo } }))
        r.append(Linha { l.value(0).toInt(), l.value(1).toString() });
    return r;
}

QVariantMap carregada(Connection& c, int id)
{
    return zk::data::loadRow(c, kTabela, { { QStringLiteral("ID_CODIGO"), id } }, kColunas);
}

// The type is used only when the row is created; an update changes the description and leaves the
// type as it was.
int grava(Connection& c, const QString& tipo, int id, const QString& descricao, const QVariantMap& carregadaAntes)
{
    if (descricao.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar a Descrição"), QStringLiteral("DESCRICAO"));
    zk::data::Transaction tr(c);
    if (id == 0) {
        id = int(Sql::nextId(c, QStringLiteral("CODIGO_TEXTO_PADRAO_GENERICO")));
        Sql::exec(c,
            QStringLiteral("INSERT INTO TEXTO_PADRAO_GENERICO (ID_CODIGO, DESCRICAO, TIPO) VALUES (:I, :D, :T)"),
            { { QStringLiteral("I"), id }, { QStringLiteral("D"), descricao }, { QStringLiteral("T"), tipo } });
    } else {
        if (!carregadaAntes.isEmpty())
            zk::data::requireUnchanged(c, kTabela, { { QStringLiteral("ID_CODIGO"), id } }, carregadaAntes, kColunas);
        Sql::exec(c, QStringLiteral("UPDATE TEXTO_PADRAO_GENERICO SET DESCRICAO = :D WHERE ID_CODIGO = :I"),
            { { QStringLiteral("I"), id }, { QStringLiteral("D"), descricao } });
    }
    tr.commit();
    return id;
}

// Looks at all three client columns, including the LTCAT one, which escolhe does not write. Any
// client found is enough, so the query stops at the first.
bool emUso(Connection& c, int id)
{
    return Sql::value(c,
        QStringLiteral("SELECT FIRST 1 1 FROM CLIENTE WHERE TEXTO_PADRAO_PCMSO_SEL = :I "
                       "OR TEXTO_PADRAO_LTCAT_SEL = :I OR TEXTO_PADRAO_PGR_SEL = :I"),
        { { QStringLiteral("I"), id } })
        .isValid();
}

// The refusal for a text in use is a plain zk::Error, so it passes the DbError handler and keeps
// its own message. It also leaves before the commit, with nothing deleted.
void elimina(Connection& c, int id)
{
    try {
        zk::data::Transaction tr(c);
        // Read under the delete's transaction, so a client choosing the text
        // meanwhile is seen by one of the two.
        if (emUso(c, id))
            throw zk::Error(QStringLiteral("Este texto padrão não pode ser eliminado, \n"
                                           "pois está configurado em um determinado cliente."));
        Sql::exec(c, QStringLiteral("DELETE FROM TEXTO_PADRAO_GENERICO WHERE ID_CODIGO = :I"),
            { { QStringLiteral("I"), id } });
        tr.commit();
    } catch (const zk::DbError& e) {
        throw zk::Error(QStringLiteral("Eliminação não processada."), e.message());
    }
}

// An id of 0 or less returns false and writes nothing, so this call cannot clear an earlier
// choice.
bool escolhe(Connection& c, int idCliente, const QString& tipo, int id)
{
    if (id <= 0)
        return false;
    zk::data::Transaction tr(c);
    Sql::exec(c, QStringLiteral("UPDATE CLIENTE SET %1 = :T WHERE ID_CLIENTE = :C").arg(colunaCliente(tipo)),
        { { QStringLiteral("T"), id }, { QStringLiteral("C"), idCliente } });
    tr.commit();
    return true;
}

// Gives 0 both when the client has no text chosen and when the client does not exist.
int escolhido(Connection& c, int idCliente, const QString& tipo)
{
    return inteiro(
        Sql::value(c, QStringLiteral("SELECT %1 FROM CLIENTE WHERE ID_CLIENTE = :C").arg(colunaCliente(tipo)),
            { { QStringLiteral("C"), idCliente } }));
}

QString descricao(Connection& c, int id)
{
    return Sql::value(c, QStringLiteral("SELECT DESCRICAO FROM TEXTO_PADRAO_GENERICO WHERE ID_CODIGO = :I"),
        { { QStringLiteral("I"), id } })
        .toString();
}

// Follows the client's choice to the text itself. The result is empty when nothing is chosen, and
// also when the chosen code no longer has a row.
QByteArray textoEscolhido(Connection& c, int idCliente, const QString& tipo)
{
    const int id = escolhido(c, idCliente, tipo);
    if (id <= 0)
        return {};
    return Sql::value(c, QStringLiteral("SELECT TEXTO_PADRAO_NOVO FROM TEXTO_PADRAO_GENERICO WHERE ID_CODIGO = :I"),
        { { QStringLiteral("I"), id } })
        .toByteArray();
}

} // namespace TextosPadrao

// ---- The PCMSO schedule ----------------------------------------------------------

namespace CronogramaDoc {

// Gives the period of the programme and the month number for a schedule column, counted from 0. A
// day the month lacks falls back to the 1st: 31 in February starts on 1 February. The period ends
// the day before the date one year later.
Mes mesMostrar(int dia, int mesPrograma, int anoBase, int coluna)
{
    Mes m;
    m.dataInicial = QDate(anoBase, mesPrograma, dia);
    if (!m.dataInicial.isValid())
        m.dataInicial = QDate(anoBase, mesPrograma, 1);
    m.dataVencimento = Geral::SomaAno(m.dataInicial, 1).addDays(-1);
    // If the month itself is out of range, even the 1st gives no valid date, so the month is
    // forced into 1 to 12 to keep the heading usable. Programme month 11 and column 3 give (10 +
    // 3) % 12 + 1 = 2.
    const int inicio = m.dataInicial.isValid() ? m.dataInicial.month() : std::clamp(mesPrograma, 1, 12);
    m.mes = (inicio - 1 + coluna) % 12 + 1;
    return m;
}

// Heading of a column: three letters of the month, a line break and the year. Months are counted
// from 0 so that the division carries the year: a start in November 2024 and column 2 give 12,
// hence month 1 of 2025. The column must not be negative.
QString mesAnoMostrar(const QDate& inicio, int coluna)
{
    const int meses = inicio.month() - 1 + coluna;
    const int mes = meses % 12 + 1;
    const int ano = inicio.year() + meses / 12;
    return Geral::MesExtenso(mes).toUpper().left(3) + QLatin1Char('\r') + QString::number(ano);
}

// Stores the schedule in all plan rows of the company; an id of 0 or less is written as 0, which
// doPlano's callers take as no schedule. A database error becomes false instead of an exception,
// and a company without a plan row still returns true.
bool gravaNoPlano(Connection& c, int idEmpresa, int idCronograma)
{
    try {
        zk::data::Transaction tr(c);
        Sql::exec(c, QStringLiteral("UPDATE CONFIGURACAO_PLANO_ANUAL SET CRONOGRAMA = :K WHERE ID_EMPRESA = :E"),
            { { QStringLiteral("K"), idCronograma > 0 ? QVariant(idCronograma) : QVariant(0) },
                { QStringLiteral("E"), idEmpresa } });
        tr.commit();
        return true;
    } catch (const zk::DbError&) {
        return false;
    }
}

// If the company has several plan rows, the one with the lowest ID_CONFIGURACAO counts. No row and
// a NULL column both give 0.
int doPlano(Connection& c, int idEmpresa)
{
    return inteiro(Sql::value(c,
        QStringLiteral("SELECT FIRST 1 CRONOGRAMA FROM CONFIGURACAO_PLANO_ANUAL WHERE ID_EMPRESA = :E "
                       "ORDER BY ID_CONFIGURACAO"),
        { { QStringLiteral("E"), idEmpresa } }));
}

// Finds the client's schedule for the period and records it in the company's plan, where resumo
// picks it up. Both years must match exactly, and if several schedules do, the lowest id is taken.
// The result of storing it is not reported to the caller.
Atribuicao atribuiPCMSO(Connection& c, int idEmpresa, int idCliente, int anoIni, const QString& periodo,
    bool imprimirCronograma, bool mensagens)
{
    Atribuicao a;
    a.anoIni = anoIni;
    a.anoFim = Geral2::RetornaPeriodoCronogramaPCMSOPPRA(c, QStringLiteral("PCMSO"), idCliente, anoIni).anoFim;
    a.idCronograma = inteiro(Sql::value(c,
        QStringLiteral("SELECT FIRST 1 ID_CRONOGRAMA FROM CRONOGRAMA_DE_ATIVIDADES WHERE ID_CLIENTE = :C "
                       "AND ANO_INI = :I AND ANO_FIM = :F ORDER BY ID_CRONOGRAMA"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("I"), a.anoIni }, { QStringLiteral("F"), a.anoFim } }));
    a.existe = a.idCronograma > 0;
    // This way out leaves the plan as it was. When no schedule exists but the message is not
    // wanted, the code goes on and stores 0, which removes the earlier schedule from the plan.
    if (!a.existe && imprimirCronograma && mensagens) {
        // The two arg calls apply only to the last literal, so a percent sign inside periodo is
        // not taken for a placeholder.
        a.mensagem = QStringLiteral("Você selecionou a opção de impressão \"Cronograma\".\r"
                                    "Não existe nenhum Cronograma de Ações do PCMSO cadastrado no período ")
            + periodo
            + QStringLiteral("\rou as Datas Inicial e Final não correspondem às do Período do Cronograma.\r\r")
            + QStringLiteral("O periodo anual deve ser igual a %1 a %2.\rVerifique o Ano Base.")
                  .arg(a.anoIni)
                  .arg(a.anoFim);
        return a;
    }
    gravaNoPlano(c, idEmpresa, a.idCronograma);
    return a;
}

bool mostraMensagem(const QString& tipoImpressao, bool imprimirRelatorioAnual)
{
    return tipoImpressao == QStringLiteral("PCMSO") && imprimirRelatorioAnual;
}

// Describes the schedule stored in the plan, as in "12 - " followed by its description. The
// default Resumo comes back when the plan has none or when its id no longer has a row.
Resumo resumo(Connection& c, int idEmpresa)
{
    Resumo r;
    const int id = doPlano(c, idEmpresa);
    if (id <= 0)
        return r;
    const auto linhas = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 DESCRICAO, ANO_INI, ANO_FIM FROM CRONOGRAMA_DE_ATIVIDADES "
                       "WHERE ID_CRONOGRAMA = :K ORDER BY ID_EMPRESA"),
        { { QStringLiteral("K"), id } });
    if (linhas.empty())
        return r;
    r.cronograma = QString::number(id) + QStringLiteral(" - ") + linhas[0].value(0).toString().trimmed();
    r.anoIni = linhas[0].value(1).toInt();
    r.anoFim = linhas[0].value(2).toInt();
    return r;
}

QImage figuraMes(int mes)
{
    // The twelve images are drawn once, at the first call, and then reused. Drawing text needs a
    // QGuiApplication, so that call must come after it exists. A month outside 1 to 12 gives a
    // null image.
    static const std::array<QImage, 12> figuras = [] {
        std::array<QImage, 12> f;
        for (int m = 1; m <= 12; ++m) {
            QImage img(48, 16, QImage::Format_ARGB32);
            // A hue per month, so neighbouring cells read apart.
            img.fill(QColor::fromHsv((m - 1) * 30, 160, 150));
            QPainter p(&img);
            QFont fonte(QStringLiteral("DejaVu Sans"));
            fonte.setPixelSize(10);
            fonte.setBold(true);
            p.setFont(fonte);
            p.setPen(Qt::white);
            p.drawText(img.rect(), Qt::AlignCenter, Geral::MesExtenso(m).toUpper().left(3));
            // The painter is closed before the image is stored, so the copy is taken from a
            // finished drawing that no painter still holds.
            p.end();
            f[std::size_t(m - 1)] = img;
        }
        return f;
    }();
    if (mes < 1 || mes > 12)
        return {};
    return figuras[std::size_t(mes - 1)];
}

// Decides whether a schedule cell is marked. The column becomes a text of year and month, four and
// two digits padded with zeros, so comparing texts equals comparing dates. November 2024 and
// column 2 give "202501", which lies within "202412" to "202502". The activity's limits must have
// the same form.
Grafico mostraGrafico(const QDate& inicio, int coluna, const QString& inicioAtividade, const QString& fimAtividade)
{
    Grafico g;
    const int meses = inicio.month() - 1 + coluna;
    const QString anoMes = QStringLiteral("%1%2")
                               .arg(inicio.year() + meses / 12, 4, 10, QLatin1Char('0'))
                               .arg(meses % 12 + 1, 2, 10, QLatin1Char('0'));
    // Filled whether or not the cell is marked: one line when start and end are equal, otherwise
    // the two with a line break between them.
    g.dataItem = inicioAtividade == fimAtividade ? inicioAtividade : inicioAtividade + QLatin1Char('\r') + fimAtividade;
    // An empty start would sort before every month and pass the comparison, so it is excluded
    // first.
    g.mostra
        = !inicioAtividade.isEmpty() && !fimAtividade.isEmpty() && inicioAtividade <= anoMes && anoMes <= fimAtividade;
    return g;
}

} // namespace CronogramaDoc

// ---- Pre-annex PDF files -----------------------------------------------------------

namespace PreAnexos {

// Fills the slots from the front in the order of ID_CODIGO; slots without a row keep their
// defaults. The slot number itself is not stored.
Vagas carrega(Connection& c, int idCliente, const QString& tipo)
{
    Vagas v;
    int n = 0;
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral(
                 "SELECT PASTA, DESCRICAO, SEL FROM PDF WHERE ID_CLIENTE = :C AND TIPO = :T ORDER BY ID_CODIGO"),
             { { QStringLiteral("C"), idCliente }, { QStringLiteral("T"), tipo } })) {
        // The array has a fixed size, so further rows are ignored rather than written past its
        // end.
        if (n == kVagas)
            break;
        v[n++] = Vaga { l.value(0).toString(), l.value(1).toString(), inteiro(l.value(2)) == 1 };
    }
    return v;
}

zk::data::LoadedList gravadas(Connection& c, int idCliente, const QString& tipo)
{
    return zk::data::loadList(c, QStringLiteral("PDF"),
        { { QStringLiteral("ID_CLIENTE"), idCliente }, { QStringLiteral("TIPO"), tipo } },
        { QStringLiteral("ID_CODIGO"), QStringLiteral("PASTA"), QStringLiteral("DESCRICAO"), QStringLiteral("SEL") });
}

// Replaces the client's files of this type with the slots given, under the same lock and
// comparison as the introductions. Codes are drawn in slot order, which is what lets carrega
// restore that order.
void grava(
    Connection& c, int idCliente, const QString& tipo, const Vagas& vagas, const zk::data::LoadedList& carregadas)
{
    try {
        zk::data::Transaction tr(c);
        travaCliente(c, idCliente);
        zk::data::requireListUnchanged(c, carregadas);
        Sql::exec(c, QStringLiteral("DELETE FROM PDF WHERE ID_CLIENTE = :C AND TIPO = :T"),
            { { QStringLiteral("C"), idCliente }, { QStringLiteral("T"), tipo } });
        for (const Vaga& v : vagas) {
            // Empty slots are not stored, so gaps close at the next load: a file alone in the
            // third slot comes back in the first.
            if (v.arquivo.isEmpty())
                continue;
            Sql::exec(c,
                QStringLiteral("INSERT INTO PDF (ID_CODIGO, ID_CLIENTE, TIPO, PASTA, DESCRICAO, SEL) "
                               "VALUES (NEXT VALUE FOR CODIGO_PDFS, :C, :T, :P, :D, :S)"),
                { { QStringLiteral("C"), idCliente }, { QStringLiteral("T"), tipo }, { QStringLiteral("P"), v.pasta },
                    { QStringLiteral("D"), v.arquivo }, { QStringLiteral("S"), v.sel ? 1 : 0 } });
        }
        tr.commit();
    } catch (const zk::ConflictError&) {
        // Handlers are tried in order, so this one stands before the general database handler and
        // lets the conflict reach the user with its own message.
        throw;
    } catch (const zk::DbError& e) {
        throw zk::Error(QStringLiteral("Gravação gerou erro. Tente novamente."), e.message());
    }
}

// Splits a chosen path into folder and file name. A relative path is completed from the current
// directory, and the folder is kept with the separators of the system it was chosen on.
Vaga escolhido(const QString& caminho, bool sel)
{
    const QFileInfo f(caminho);
    return Vaga { QDir::toNativeSeparators(f.absolutePath()), f.fileName(), sel };
}

// Puts the folder and file name together again, or returns an empty path for an empty slot. The
// folder "C:\PDF\2024" with "a.pdf" gives "C:/PDF/2024/a.pdf".
QString caminho(const Vaga& v)
{
    if (v.arquivo.isEmpty())
        return {};
    // Folders stored by Windows desks use "\"; QDir::fromNativeSeparators
    // only turns them on Windows, so they are turned here on every system.
    QString pasta = v.pasta;
    pasta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(QDir(pasta).filePath(v.arquivo));
}

} // namespace PreAnexos
