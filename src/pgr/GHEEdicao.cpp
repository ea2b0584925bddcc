/*
 * Reads and changes one exposure group (GHE) of a PGR revision: its texts, photos, functions,
 * EPIs, EPCs and work instruments. Each write of the group opens a transaction, calls
 * PGR::exigeUltimaRevisao first and commits last, so a refusal on the way leaves before the
 * commit. Items and photos are written at once by their own functions. The texts and functions go
 * together through confirma, which needs the Carregado that carrega filled, to detect changes made
 * in between.
 */
#include "pgr/GHEEdicao.h"

#include "pgr/CamposPendentes.h"
#include "pgr/InventarioPGR.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QBuffer>
#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace GHEEdicao {

namespace {

struct Tabela {
    const char* tabela;
    const char* coluna;
};

// The names are put into the SQL text, since a table or column cannot be a bound parameter; they
// come only from these literals. A type other than EPI and EPC ends at the last return.
Tabela tabela(Tipo t)
{
    switch (t) {
    case Tipo::EPI:
        return { "PGR_INVENTARIO_E_P_I_S", "ID_EPI" };
    case Tipo::EPC:
        return { "PGR_INVENTARIO_E_P_C_S", "ID_EPC" };
    case Tipo::Instrumento:
        break;
    }
    return { "PGR_INVENTARIO_INST", "ID_INST" };
}

zk::data::Params chave(const GHE& g)
{
    return PGR::parametros(g);
}

// Two conditions exist for one key because the tables name the revision's id differently:
// ID_CODIGO_INVENT in the item and function tables, ID_CODIGO in PGR_INVENTARIO and
// PGR_INVENTARIO_PERIGOS_RISCOS. Both take the parameters of chave(), so only the condition must
// fit the table.
const QString kDoItem = QStringLiteral(
    "ID_CLIENTE = :C AND ID_CODIGO_INVENT = :R AND REVISAO_ANO_MES = :M AND ID_SETOR = :S AND ID_GHE = :G");
const QString kDaGHE
    = QStringLiteral("ID_CLIENTE = :C AND ID_CODIGO = :R AND REVISAO_ANO_MES = :M AND ID_SETOR = :S AND ID_GHE = :G");

// Indexed by the photo slot, 0 to 2. The entry goes into the SQL as a column name, so gravaFoto
// and foto check the slot before using it.
const char* const kFotos[] = { "FOTO", "FOTO1", "FOTO2" };

// The GHE row's columns the confirmation writes; the photos are written at
// once by their own buttons, so a photo changed meanwhile is no conflict.
const QStringList kColunasTexto
    = { QStringLiteral("DESCRICAO"), QStringLiteral("OBS_INFORMACOES_ADICIONAIS"), QStringLiteral("OBS_MAPA_RISCO"),
          QStringLiteral("TITULO_FOTO"), QStringLiteral("TITULO_FOTO1"), QStringLiteral("TITULO_FOTO2") };

// The same five values as chave(), but under column names instead of placeholders, as loadRow and
// requireUnchanged are given them.
QVariantMap chaveGHE(const GHE& g)
{
    return { { QStringLiteral("ID_CLIENTE"), g.revisao.idCliente }, { QStringLiteral("ID_CODIGO"), g.revisao.idCodigo },
        { QStringLiteral("REVISAO_ANO_MES"), g.revisao.anoMes }, { QStringLiteral("ID_SETOR"), g.idSetor },
        { QStringLiteral("ID_GHE"), g.idGhe } };
}

// take() removes ID_CODIGO and returns its value, which goes back in as ID_CODIGO_INVENT, the name
// this table uses for the revision.
QVariantMap chaveFuncoes(const GHE& g)
{
    QVariantMap k = chaveGHE(g);
    k.insert(QStringLiteral("ID_CODIGO_INVENT"), k.take(QStringLiteral("ID_CODIGO")));
    return k;
}

bool existe(zk::data::Connection& c, const GHE& g, Tipo t, int id)
{
    const Tabela x = tabela(t);
    zk::data::Params p = chave(g);
    p.insert(QStringLiteral("I"), id);
    return Sql::value(c,
               QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 AND %3 = :I")
                   .arg(QLatin1String(x.tabela), kDoItem, QLatin1String(x.coluna)),
               p)
               .toInt()
        > 0;
}

// Checks nothing itself: the caller must have opened the transaction, checked the revision and the
// risks, and found with existe() that the item is absent.
void insere(zk::data::Connection& c, const GHE& g, Tipo t, int id, const QString& ca)
{
    const Tabela x = tabela(t);
    zk::data::Params p = chave(g);
    p.insert(QStringLiteral("I"), id);
    // Only an EPI is inserted with its CA; for the other types the `ca` argument is ignored.
    if (t == Tipo::EPI) {
        // A blank CA is stored as NULL, not as an empty text. The null QVariant still carries the
        // string type for the binding.
        p.insert(QStringLiteral("CA"),
            ca.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(ca.trimmed()));
        Sql::exec(c,
            QStringLiteral("INSERT INTO PGR_INVENTARIO_E_P_I_S (ID_CLIENTE, ID_CODIGO_INVENT, REVISAO_ANO_MES, "
                           "ID_SETOR, ID_GHE, ID_EPI, CA) VALUES (:C, :R, :M, :S, :G, :I, :CA)"),
            p);
        return;
    }
    Sql::exec(c,
        QStringLiteral("INSERT INTO %1 (ID_CLIENTE, ID_CODIGO_INVENT, REVISAO_ANO_MES, ID_SETOR, ID_GHE, %2) "
                       "VALUES (:C, :R, :M, :S, :G, :I)")
            .arg(QLatin1String(x.tabela), QLatin1String(x.coluna)),
        p);
}

} // namespace

QString semPerigo(Tipo t)
{
    switch (t) {
    case Tipo::EPI:
        return QStringLiteral("É preciso lançar pelo menos um perigo/risco para lançar EPIs.");
    case Tipo::EPC:
        return QStringLiteral("É preciso lançar pelo menos um perigo/risco para lançar EPCs.");
    case Tipo::Instrumento:
        break;
    }
    return QStringLiteral("É preciso lançar pelo menos um perigo/risco para lançar Inst. Trab.");
}

QString jaLancado(Tipo t)
{
    switch (t) {
    case Tipo::EPI:
        return QStringLiteral("EPI Já lançado.");
    case Tipo::EPC:
        return QStringLiteral("EPC Já lançado.");
    case Tipo::Instrumento:
        break;
    }
    return QStringLiteral("Inst. Trab. Já lançado.");
}

bool temPerigos(zk::data::Connection& c, const GHE& g)
{
    return Sql::value(
               c, QStringLiteral("SELECT COUNT(*) FROM PGR_INVENTARIO_PERIGOS_RISCOS WHERE %1").arg(kDaGHE), chave(g))
               .toInt()
        > 0;
}

// The checks run inside the transaction that inserts, in this order: closed revision, group
// without any risk, item already there. The first that fails decides the message.
void incluiItem(zk::data::Connection& c, const GHE& g, Tipo t, int id, const QString& ca)
{
    zk::data::Transaction tr(c);
    PGR::exigeUltimaRevisao(c, g.revisao);
    if (!temPerigos(c, g))
        throw zk::ValidationError(semPerigo(t));
    if (existe(c, g, t, id))
        throw zk::ValidationError(jaLancado(t));
    insere(c, g, t, id, ca);
    tr.commit();
}

// An id the group does not have deletes no row and still ends normally. No risk is required here,
// so items can be removed after the last risk is gone.
void eliminaItem(zk::data::Connection& c, const GHE& g, Tipo t, int id)
{
    const Tabela x = tabela(t);
    zk::data::Transaction tr(c);
    PGR::exigeUltimaRevisao(c, g.revisao);
    zk::data::Params p = chave(g);
    p.insert(QStringLiteral("I"), id);
    Sql::exec(c,
        QStringLiteral("DELETE FROM %1 WHERE %2 AND %3 = :I")
            .arg(QLatin1String(x.tabela), kDoItem, QLatin1String(x.coluna)),
        p);
    tr.commit();
}

// Copies the instruments registered for the client's sector into the group and returns how many
// were new. With five in the sector and two already in the group, it inserts three and returns 3.
int incluiTodosInstrumentos(zk::data::Connection& c, const GHE& g)
{
    zk::data::Transaction tr(c);
    PGR::exigeUltimaRevisao(c, g.revisao);
    if (!temPerigos(c, g))
        throw zk::ValidationError(semPerigo(Tipo::Instrumento));
    const auto rows = Sql::rows(c,
        QStringLiteral("SELECT DISTINCT ID_INSTRUMENTO FROM CLIENTE_SETOR_INST_TRAB WHERE ID_CLIENTE = :C AND "
                       "ID_SETOR = :S"),
        { { QStringLiteral("C"), g.revisao.idCliente }, { QStringLiteral("S"), g.idSetor } });
    int n = 0;
    for (const QSqlRecord& r : rows) {
        const int id = r.value(0).toInt();
        // An instrument already there is skipped, where incluiItem would refuse it; one duplicate
        // must not stop the others.
        if (existe(c, g, Tipo::Instrumento, id))
            continue;
        insere(c, g, Tipo::Instrumento, id, {});
        ++n;
    }
    tr.commit();
    return n;
}

void eliminaTodosInstrumentos(zk::data::Connection& c, const GHE& g)
{
    zk::data::Transaction tr(c);
    PGR::exigeUltimaRevisao(c, g.revisao);
    Sql::exec(c, QStringLiteral("DELETE FROM PGR_INVENTARIO_INST WHERE %1").arg(kDoItem), chave(g));
    tr.commit();
}

// Gives the ids only, in ascending order; lancados gives the same items with their descriptions.
QList<int> itens(zk::data::Connection& c, const GHE& g, Tipo t)
{
    const Tabela x = tabela(t);
    QList<int> l;
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %1")
                 .arg(QLatin1String(x.coluna), QLatin1String(x.tabela), kDoItem),
             chave(g)))
        l << r.value(0).toInt();
    return l;
}

// EPIs and EPCs are offered from the whole catalogue, instruments only from those registered for
// the group's sector.
QList<Item> catalogo(zk::data::Connection& c, const GHE& g, Tipo t, const QString& filtro)
{
    QString sql;
    zk::data::Params p;
    switch (t) {
    case Tipo::EPI:
        // "WHERE 1 = 1" lets the filter below be appended with AND whatever the type. EPC and
        // instruments select NULL as third column so that the loop can read the same three
        // positions.
        sql = QStringLiteral("SELECT ID_EPI, DESCRICAO, CA_ESOCIAL FROM EPI WHERE 1 = 1");
        break;
    case Tipo::EPC:
        sql = QStringLiteral("SELECT ID_EPC, DESCRICAO, NULL FROM EPC WHERE 1 = 1");
        break;
    case Tipo::Instrumento:
        sql = QStringLiteral("SELECT I.ID_INSTRUMENTO, I.DESCRICAO, NULL FROM CLIENTE_SETOR_INST_TRAB S JOIN "
                             "PPRA_INSTRUMENTO_TRABALHO I ON I.ID_INSTRUMENTO = S.ID_INSTRUMENTO WHERE "
                             "S.ID_CLIENTE = :C AND S.ID_SETOR = :S");
        p = { { QStringLiteral("C"), g.revisao.idCliente }, { QStringLiteral("S"), g.idSetor } };
        break;
    }
    if (!filtro.trimmed().isEmpty()) {
        // CONTAINING is Firebird's substring test without regard to case. The text is bound as a
        // parameter, so a quote in it cannot break the statement.
        sql += QStringLiteral(" AND DESCRICAO CONTAINING :F");
        p.insert(QStringLiteral("F"), filtro.trimmed());
    }
    sql += QStringLiteral(" ORDER BY 2, 1");
    QList<Item> l;
    for (const QSqlRecord& r : Sql::rows(c, sql, p))
        l.append({ r.value(0).toInt(), r.value(1).toString().trimmed(), r.value(2).toString().trimmed() });
    return l;
}

// The LEFT JOIN keeps an item whose catalogue row no longer exists; it is listed with an empty
// description. The CA shown is the one stored with the item, not the catalogue's CA_ESOCIAL.
QList<Item> lancados(zk::data::Connection& c, const GHE& g, Tipo t)
{
    QString sql;
    switch (t) {
    case Tipo::EPI:
        sql = QStringLiteral("SELECT X.ID_EPI, E.DESCRICAO, X.CA FROM PGR_INVENTARIO_E_P_I_S X LEFT JOIN EPI E "
                             "ON E.ID_EPI = X.ID_EPI");
        break;
    case Tipo::EPC:
        sql = QStringLiteral("SELECT X.ID_EPC, E.DESCRICAO, X.CA FROM PGR_INVENTARIO_E_P_C_S X LEFT JOIN EPC E "
                             "ON E.ID_EPC = X.ID_EPC");
        break;
    case Tipo::Instrumento:
        sql = QStringLiteral("SELECT X.ID_INST, E.DESCRICAO, NULL FROM PGR_INVENTARIO_INST X LEFT JOIN "
                             "PPRA_INSTRUMENTO_TRABALHO E ON E.ID_INSTRUMENTO = X.ID_INST");
        break;
    }
    sql += QStringLiteral(" WHERE X.ID_CLIENTE = :C AND X.ID_CODIGO_INVENT = :R AND X.REVISAO_ANO_MES = :M AND "
                          "X.ID_SETOR = :S AND X.ID_GHE = :G ORDER BY 2, 1");
    QList<Item> l;
    for (const QSqlRecord& r : Sql::rows(c, sql, chave(g)))
        l.append({ r.value(0).toInt(), r.value(1).toString().trimmed(), r.value(2).toString().trimmed() });
    return l;
}

// A null image clears the slot. No comparison with loaded values is made, so the last photo
// written stays.
void gravaFoto(zk::data::Connection& c, const GHE& g, int slot, const QImage& imagem)
{
    if (slot < 0 || slot > 2)
        throw zk::Error(QStringLiteral("Foto inexistente."));
    QByteArray jpeg;
    // The JPEG is encoded before the transaction opens, so a failed encoding has touched nothing
    // in the database. For a null image `jpeg` stays empty and becomes NULL below.
    if (!imagem.isNull()) {
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        if (!imagem.save(&b, "JPG"))
            throw zk::Error(QStringLiteral("Erro ao gravar a imagem."));
    }
    zk::data::Transaction tr(c);
    PGR::exigeUltimaRevisao(c, g.revisao);
    zk::data::Params p = chave(g);
    p.insert(QStringLiteral("F"), jpeg.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(jpeg));
    Sql::exec(
        c, QStringLiteral("UPDATE PGR_INVENTARIO SET %1 = :F WHERE %2").arg(QLatin1String(kFotos[slot]), kDaGHE), p);
    tr.commit();
}

// Returns a null image for a slot out of range, for an empty column and for bytes that do not
// decode as JPEG.
QImage foto(zk::data::Connection& c, const GHE& g, int slot)
{
    if (slot < 0 || slot > 2)
        return {};
    const QByteArray b = Sql::value(
        c, QStringLiteral("SELECT %1 FROM PGR_INVENTARIO WHERE %2").arg(QLatin1String(kFotos[slot]), kDaGHE), chave(g))
                             .toByteArray();
    return b.isEmpty() ? QImage() : QImage::fromData(b, "JPG");
}

// Lists the client's active functions, each marked when the group has it. A NULL in DESATIVADA
// counts as active. A deactivated function is left out even if the group still has it.
QList<Funcao> funcoes(zk::data::Connection& c, const GHE& g)
{
    QList<Funcao> l;
    const auto rows = Sql::rows(c,
        QStringLiteral("SELECT F.CODIGO, F.DESCRICAO, (SELECT COUNT(*) FROM PGR_INVENT_FUNCOES_PER_RSC P WHERE "
                       "P.ID_CLIENTE = :C AND P.ID_CODIGO_INVENT = :R AND P.REVISAO_ANO_MES = :M AND P.ID_SETOR = :S "
                       "AND P.ID_GHE = :G AND P.ID_FUNCAO = F.CODIGO) FROM CLIENTE_FUNCAO F WHERE F.ID_CLIENTE = :C "
                       "AND COALESCE(F.DESATIVADA, 0) < 1 ORDER BY F.DESCRICAO, F.CODIGO"),
        chave(g));
    for (const QSqlRecord& r : rows)
        l.append({ r.value(0).toInt(), r.value(1).toString().trimmed(), r.value(2).toInt() > 0 });
    return l;
}

// An empty optional means that the sector does not exist for this client; a sector with a blank
// description still returns a value. validaSetor relies on that difference.
std::optional<QString> descricaoSetor(zk::data::Connection& c, int idCliente, int codigo)
{
    if (codigo <= 0)
        return std::nullopt;
    for (const InventarioPGR::Setor& s : InventarioPGR::setores(c, idCliente))
        if (s.codigo == codigo)
            return s.descricao;
    return std::nullopt;
}

void validaSetor(zk::data::Connection& c, int idCliente, int codigo)
{
    if (codigo <= 0)
        throw zk::ValidationError(QStringLiteral("Favor informar o Setor"), QStringLiteral("ID_SETOR"));
    if (!descricaoSetor(c, idCliente, codigo))
        throw zk::ValidationError(QStringLiteral("Setor não cadastrado"), QStringLiteral("ID_SETOR"));
}

// `d` receives the texts for editing, some of them trimmed, while `carregado` keeps the row as
// read. confirma must compare against the latter: a trimmed copy could differ from the table
// without anyone having changed it.
Dados carrega(zk::data::Connection& c, const GHE& g, Carregado* carregado)
{
    Dados d;
    const QVariantMap v = zk::data::loadRow(c, QStringLiteral("PGR_INVENTARIO"), chaveGHE(g), kColunasTexto);
    // Filled before the early return, so the caller also gets its baseline when the group has no
    // row yet.
    if (carregado) {
        carregado->linha = v;
        carregado->funcoes = zk::data::loadList(
            c, QStringLiteral("PGR_INVENT_FUNCOES_PER_RSC"), chaveFuncoes(g), { QStringLiteral("ID_FUNCAO") });
    }
    if (v.isEmpty())
        return d;
    d.descricao = v.value(QStringLiteral("DESCRICAO")).toString().trimmed();
    d.informacoes = v.value(QStringLiteral("OBS_INFORMACOES_ADICIONAIS")).toString();
    d.obsMapa = v.value(QStringLiteral("OBS_MAPA_RISCO")).toString();
    // The titles are at positions 3 to 5 of kColunasTexto, after the three text columns.
    // Reordering that list would put other columns into the titles.
    for (int i = 0; i < 3; ++i)
        d.titulos[size_t(i)] = v.value(kColunasTexto.at(3 + i)).toString().trimmed();
    return d;
}

// The checks do not stop at the first problem; recusa() is called once, after all of them. A
// description of blanks counts as missing, while the length limit counts the text untrimmed, as
// confirma writes it.
void valida(const Dados& d, const QList<int>& funcoes)
{
    CamposPendentes p;
    if (d.descricao.trimmed().isEmpty())
        p.falta(QStringLiteral("Descrição do GHE não informado !!!"), "DESCRICAO", QStringLiteral("Descrição do GHE"));
    if (d.descricao.size() > kTamanhoDescricao)
        p.invalido(
            QStringLiteral("A descrição do GHE aceita no máximo %1 caracteres.").arg(kTamanhoDescricao), "DESCRICAO");
    if (funcoes.isEmpty())
        p.falta(QStringLiteral("Favor selecionar pelo menos uma função !!!"), "", QStringLiteral("Funções"));
    p.recusa();
}

void confirma(
    zk::data::Connection& c, const GHE& g, const Dados& d, const QList<int>& funcoes, const Carregado& carregado)
{
    // Needs no database, so it runs before the transaction opens.
    valida(d, funcoes);
    zk::data::Transaction tr(c);
    PGR::exigeUltimaRevisao(c, g.revisao);
    // The GHE row is locked first, so two confirmations of one GHE never
    // interleave; then its function set is compared as loaded.
    zk::data::requireUnchanged(c, QStringLiteral("PGR_INVENTARIO"), chaveGHE(g), carregado.linha, kColunasTexto);
    zk::data::requireListUnchanged(c, carregado.funcoes);
    const zk::data::Params k = chave(g);
    // The selected functions replace the whole stored set. The delete must stay after
    // requireListUnchanged, which would otherwise compare the loaded list with an emptied one.
    Sql::exec(c, QStringLiteral("DELETE FROM PGR_INVENT_FUNCOES_PER_RSC WHERE %1").arg(kDoItem), k);
    for (int f : funcoes) {
        zk::data::Params p = k;
        p.insert(QStringLiteral("F"), f);
        Sql::exec(c,
            QStringLiteral("INSERT INTO PGR_INVENT_FUNCOES_PER_RSC (ID_CLIENTE, ID_CODIGO_INVENT, REVISAO_ANO_MES, "
                           "ID_SETOR, ID_GHE, ID_FUNCAO) VALUES (:C, :R, :M, :S, :G, :F)"),
            p);
    }
    // Starts again from the key: the F of the inserts has no place in the update. The photo
    // columns are not in the statement, so a photo saved while the texts were being edited
    // survives.
    zk::data::Params p = k;
    p.insert(QStringLiteral("D"), d.descricao);
    p.insert(QStringLiteral("I"), d.informacoes);
    p.insert(QStringLiteral("O"), d.obsMapa);
    p.insert(QStringLiteral("T0"), d.titulos[0]);
    p.insert(QStringLiteral("T1"), d.titulos[1]);
    p.insert(QStringLiteral("T2"), d.titulos[2]);
    Sql::exec(c,
        QStringLiteral(
            "UPDATE PGR_INVENTARIO SET DESCRICAO = :D, OBS_INFORMACOES_ADICIONAIS = :I, OBS_MAPA_RISCO = :O, "
            "TITULO_FOTO = :T0, TITULO_FOTO1 = :T1, TITULO_FOTO2 = :T2 WHERE %1")
            .arg(kDaGHE),
        p);
    tr.commit();
}

} // namespace GHEEdicao
