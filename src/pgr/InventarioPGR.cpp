/*
 * Reads and maintains the PGR inventory: a client's revisions, the exposure groups (GHE) of a
 * sector within a revision, and the functions, EPIs and hazards of a group. Most statements take
 * their key from the two chave overloads, whose placeholder names the SQL repeats. Writes to a
 * revision or its groups open a transaction, call PGR::exigeUltimaRevisao before touching a row
 * and commit last. The revision form is loaded by carregaRevisao, whose map gravaRevisao takes
 * back to detect a change made in between. Both deletions walk one shared table list.
 */
#include "pgr/InventarioPGR.h"

#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "pgr/ClassificacaoRisco.h"
#include "pgr/PerigosRiscos.h"

#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

#include <algorithm>

namespace Sql = zk::data::Sql;

namespace InventarioPGR {

namespace {

// Table name handed to both the loading and the comparison of a revision row, which must read the
// same table.
const QString kPGR = QStringLiteral("PGR");

// Placeholders of a revision: C the client, R the code, M the month key. Tables differ in the name
// of the column that R is compared with, not in the placeholder.
zk::data::Params chave(const Revisao& r)
{
    return { { QStringLiteral("C"), r.idCliente }, { QStringLiteral("R"), r.idCodigo },
        { QStringLiteral("M"), r.anoMes } };
}

// The revision's placeholders plus S for the sector and G for the group number; a group number
// means something only together with its sector.
zk::data::Params chave(const GHE& g)
{
    zk::data::Params p = chave(g.revisao);
    p.insert(QStringLiteral("S"), g.idSetor);
    p.insert(QStringLiteral("G"), g.idGhe);
    return p;
}

// Keyed by column name instead of placeholder, the form in which loadRow and requireUnchanged are
// given the row.
QVariantMap chaveLinha(const Revisao& r)
{
    return { { QStringLiteral("ID_CODIGO"), r.idCodigo } };
}

// The tables under a GHE key, children first, and the name of their
// revision column. The EPCs, instruments, per-agent EPIs and measurements
// go too: GHE numbers are reused, and a new group must not inherit them.
struct TabelaGHE {
    // Table and column names are put into the SQL text as they stand, since names cannot be bound
    // as parameters; they must stay constants of the program.
    const char* tabela;
    const char* revisao;
};
// PGR_INVENTARIO, the group row itself, stands last, after the rows that hang on it. A new table
// keyed by GHE needs an entry above it, or both deletions would leave its rows behind for the next
// group that gets the number.
constexpr TabelaGHE kTabelasGHE[] = {
    { "PGR_INVENTARIO_PERIGOS_RISCOS", "ID_CODIGO" },
    { "PGR_INVENTARIO_E_P_I_S", "ID_CODIGO_INVENT" },
    { "PGR_PLANO_ACAO", "ID_CODIGO" },
    { "PGR_INVENT_FUNCOES_PER_RSC", "ID_CODIGO_INVENT" },
    { "PGR_INVENTARIO_E_P_C_S", "ID_CODIGO_INVENT" },
    { "PGR_INVENTARIO_INST", "ID_CODIGO_INVENT" },
    { "PGR_INVENTARIO_EPIS", "ID_CODIGO_INVENT" },
    { "PGR_AVALIACOES", "ID_CODIGO" },
    { "PGR_INVENTARIO", "ID_CODIGO" },
};

// Builds the WHERE text for a whole revision or for a single group. For PGR_INVENTARIO_INST
// without the group it reads "ID_CLIENTE = :C AND ID_CODIGO_INVENT = :R AND REVISAO_ANO_MES = :M".
// The caller must bind the chave of the same scope: the revision's for false, the GHE's for true.
QString condicao(const TabelaGHE& t, bool doGHE)
{
    QString w = QStringLiteral("ID_CLIENTE = :C AND %1 = :R AND REVISAO_ANO_MES = :M").arg(QLatin1String(t.revisao));
    if (doGHE)
        w += QStringLiteral(" AND ID_SETOR = :S AND ID_GHE = :G");
    return w;
}

// The query must give code, description and a third text in that order, and use the GHE's
// placeholders; a NULL text comes out empty.
QList<Item> itens(zk::data::Connection& c, const QString& sql, const GHE& g)
{
    QList<Item> l;
    for (const QSqlRecord& r : Sql::rows(c, sql, chave(g)))
        l.append({ r.value(0).toInt(), r.value(1).toString().trimmed(), r.value(2).toString().trimmed() });
    return l;
}

// The same list serves loading and comparing, and it covers the seven columns gravaRevisao
// updates. A column added to that UPDATE belongs here as well, or another operator's change to it
// would go unnoticed.
const QStringList kColunasRevisao { QStringLiteral("DATA_INICIO"), QStringLiteral("DATA_FIM"),
    QStringLiteral("REVISAO"), QStringLiteral("REVISAO_DESCRICAO"), QStringLiteral("RESPONSAVEL_TIPO"),
    QStringLiteral("RESPONSAVEL_NOME"), QStringLiteral("DATA_ELABORADO_EM") };

} // namespace

// Only the value 1 gives PDCA; NULL, any other number or an unknown client gives 5W2H.
QString tipoPGR(zk::data::Connection& c, int idCliente)
{
    const int tipo = Sql::value(c, QStringLiteral("SELECT FIRST 1 TIPO_PGR FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } })
                         .toInt();
    return tipo == 1 ? QStringLiteral("PDCA") : QStringLiteral("5W2H");
}

// Lists the revisions by ascending code. A NULL date becomes an invalid QDateTime, and the key of
// each line is complete enough to be handed to the other functions here.
QList<LinhaRevisao> revisoes(zk::data::Connection& c, int idCliente)
{
    QList<LinhaRevisao> l;
    const auto rows = Sql::rows(c,
        QStringLiteral("SELECT ID_CODIGO, REVISAO_ANO_MES, REVISAO, REVISAO_DESCRICAO, DATA_INICIO, DATA_FIM, "
                       "DATA_ELABORADO_EM, RESPONSAVEL_TIPO, RESPONSAVEL_NOME FROM PGR WHERE ID_CLIENTE = :C "
                       "ORDER BY ID_CODIGO"),
        { { QStringLiteral("C"), idCliente } });
    for (const QSqlRecord& r : rows) {
        LinhaRevisao x;
        x.chave = { idCliente, r.value(0).toInt(), r.value(1).toString().trimmed() };
        x.revisao = r.value(2).toString().trimmed();
        x.descricao = r.value(3).toString().trimmed();
        x.inicio = r.value(4).toDateTime();
        x.fim = r.value(5).toDateTime();
        x.elaboradoEm = r.value(6).toDateTime();
        x.responsavelTipo = r.value(7).toString().trimmed();
        x.responsavelNome = r.value(8).toString().trimmed();
        l.append(x);
    }
    return l;
}

void defineElaboradoEm(zk::data::Connection& c, const Revisao& r)
{
    zk::data::Transaction t(c);
    PGR::exigeUltimaRevisao(c, r);
    // The conditions make this harmless to repeat: a date already set is kept, and a revision
    // without a start date stays without one.
    Sql::exec(c,
        QStringLiteral("UPDATE PGR SET DATA_ELABORADO_EM = DATA_INICIO WHERE ID_CODIGO = :R AND ID_CLIENTE = :C "
                       "AND REVISAO_ANO_MES = :M AND DATA_ELABORADO_EM IS NULL AND DATA_INICIO IS NOT NULL"),
        chave(r));
    t.commit();
}

// Brings the EPIs recorded per agent into the group's own list with one statement. DISTINCT folds
// an EPI recorded for several agents into one row, the EXISTS leaves out groups without a hazard
// row, and the NOT EXISTS leaves out EPIs already listed. Returns the rows added, so a second run
// over unchanged data gives 0.
int importaEpisPorAgente(zk::data::Connection& c, const Revisao& r)
{
    zk::data::Transaction t(c);
    PGR::exigeUltimaRevisao(c, r);
    const int n = Sql::execAffected(c,
        QStringLiteral(
            "INSERT INTO PGR_INVENTARIO_E_P_I_S (ID_CLIENTE, ID_CODIGO_INVENT, REVISAO_ANO_MES, ID_SETOR, ID_GHE, "
            "ID_EPI) "
            "SELECT DISTINCT I.ID_CLIENTE, I.ID_CODIGO, I.REVISAO_ANO_MES, I.ID_SETOR, I.ID_GHE, E.ID_EPI "
            "FROM PGR_INVENTARIO I JOIN PGR_INVENTARIO_EPIS E ON E.ID_CLIENTE = I.ID_CLIENTE "
            "AND E.ID_CODIGO_INVENT = I.ID_CODIGO AND E.ID_SETOR = I.ID_SETOR AND E.ID_GHE = I.ID_GHE "
            "WHERE I.ID_CLIENTE = :C AND I.ID_CODIGO = :R AND I.REVISAO_ANO_MES = :M "
            "AND EXISTS (SELECT 1 FROM PGR_INVENTARIO_PERIGOS_RISCOS P WHERE P.ID_CLIENTE = I.ID_CLIENTE "
            "AND P.ID_CODIGO = I.ID_CODIGO AND P.REVISAO_ANO_MES = I.REVISAO_ANO_MES AND P.ID_SETOR = I.ID_SETOR "
            "AND P.ID_GHE = I.ID_GHE) "
            "AND NOT EXISTS (SELECT 1 FROM PGR_INVENTARIO_E_P_I_S X WHERE X.ID_CLIENTE = I.ID_CLIENTE "
            "AND X.ID_CODIGO_INVENT = I.ID_CODIGO AND X.REVISAO_ANO_MES = I.REVISAO_ANO_MES "
            "AND X.ID_SETOR = I.ID_SETOR AND X.ID_GHE = I.ID_GHE AND X.ID_EPI = E.ID_EPI)"),
        chave(r));
    t.commit();
    return n;
}

// Stops at the first refusal, in the order month, year, description. The second argument names the
// field concerned. Month 12 of 2022 passes; month 0 or 13 and year 2021 do not.
void validaRevisao(const DadosRevisao& d)
{
    if (d.mes < 1 || d.mes > 12)
        throw zk::ValidationError(QStringLiteral("Mes inválido"), QStringLiteral("MES"));
    if (d.ano < 2022)
        throw zk::ValidationError(QStringLiteral("O Ano deve ser superior ou igual a 2022"), QStringLiteral("ANO"));
    if (d.descricao.trimmed().isEmpty())
        throw zk::ValidationError(
            QStringLiteral("Favor entrar com a descrição !!!"), QStringLiteral("REVISAO_DESCRICAO"));
}

// The caller has to keep this map untouched and hand it to gravaRevisao, which compares it with
// the stored row.
QVariantMap carregaRevisao(zk::data::Connection& c, const Revisao& r)
{
    return zk::data::loadRow(c, kPGR, chaveLinha(r), kColunasRevisao);
}

void gravaRevisao(zk::data::Connection& c, const Revisao& r, const DadosRevisao& d, const QVariantMap& carregada)
{
    // Done before the transaction, since it needs nothing from the database.
    validaRevisao(d);
    zk::data::Transaction t(c);
    PGR::exigeUltimaRevisao(c, r);
    // Has to come before the UPDATE: afterwards the stored row would hold this operator's own
    // values and the comparison would tell nothing about anyone else's.
    zk::data::requireUnchanged(c, kPGR, chaveLinha(r), carregada, kColunasRevisao);
    zk::data::Params p = chave(r);
    // An invalid date is bound as a null value, so clearing a date in the form stores NULL.
    p.insert(QStringLiteral("INICIO"), d.inicio.isValid() ? QVariant(d.inicio) : QVariant());
    p.insert(QStringLiteral("FIM"), d.fim.isValid() ? QVariant(d.fim) : QVariant());
    p.insert(QStringLiteral("ELAB"), d.elaboradoEm.isValid() ? QVariant(d.elaboradoEm) : QVariant());
    // Zero padding gives a fixed six characters: year 2024 and month 3 become "202403". This goes
    // to REVISAO only; REVISAO_ANO_MES, part of the key under which the groups are stored, is not
    // changed.
    p.insert(QStringLiteral("REV"),
        QStringLiteral("%1%2").arg(d.ano, 4, 10, QLatin1Char('0')).arg(d.mes, 2, 10, QLatin1Char('0')));
    p.insert(QStringLiteral("DESCR"), d.descricao.trimmed());
    // No type chosen is stored as NULL, not as an empty text.
    p.insert(QStringLiteral("TIPO"), d.responsavelTipo.isEmpty() ? QVariant() : QVariant(d.responsavelTipo));
    p.insert(QStringLiteral("NOME"), d.responsavelNome.trimmed());
    Sql::exec(c,
        QStringLiteral("UPDATE PGR SET DATA_INICIO = :INICIO, DATA_FIM = :FIM, DATA_ELABORADO_EM = :ELAB, "
                       "REVISAO = :REV, REVISAO_DESCRICAO = :DESCR, RESPONSAVEL_TIPO = :TIPO, "
                       "RESPONSAVEL_NOME = :NOME WHERE ID_CODIGO = :R AND ID_CLIENTE = :C AND REVISAO_ANO_MES = :M"),
        p);
    t.commit();
}

std::optional<int> conclusaoPadrao(zk::data::Connection& c)
{
    const QVariant id = Sql::value(c, QStringLiteral("SELECT MIN(ID_CODIGO) FROM PGR_CONCLUSAO_PADRAO"));
    // MIN always returns a row, with NULL when the table is empty, so the null test is what
    // detects a missing standard conclusion. With several rows the lowest code is the one used.
    if (id.isNull() || !id.isValid())
        return std::nullopt;
    return id.toInt();
}

// Returns the existing row's code and opens a transaction only when one must be created. The new
// row starts with a NULL text.
int garanteConclusaoPadrao(zk::data::Connection& c)
{
    if (const auto id = conclusaoPadrao(c))
        return *id;
    zk::data::Transaction t(c);
    // The database gives the key (its trigger on CODIGO_PDFS).
    const int id = Sql::value(c,
        QStringLiteral("INSERT INTO PGR_CONCLUSAO_PADRAO (CONCLUSAO) VALUES (NULL) "
                       "RETURNING ID_CODIGO"))
                       .toInt();
    t.commit();
    return id;
}

// Copies the text into the revision, replacing what REVISAO_DESC_DETALHADA held. As it is a copy,
// later edits of the standard text do not reach revisions that already took it.
void importaConclusaoPadrao(zk::data::Connection& c, const Revisao& r)
{
    zk::data::Transaction t(c);
    PGR::exigeUltimaRevisao(c, r);
    const auto id = conclusaoPadrao(c);
    // Without this stop the subselect would find no row and set the revision's text to NULL.
    if (!id)
        throw zk::Error(kSemConclusaoPadrao);
    zk::data::Params p = chave(r);
    p.insert(QStringLiteral("P"), *id);
    Sql::exec(c,
        QStringLiteral("UPDATE PGR SET REVISAO_DESC_DETALHADA = (SELECT CONCLUSAO FROM PGR_CONCLUSAO_PADRAO "
                       "WHERE ID_CODIGO = :P) WHERE ID_CODIGO = :R AND ID_CLIENTE = :C AND REVISAO_ANO_MES = :M"),
        p);
    t.commit();
}

// Removes a revision with everything kept under its groups, in one transaction, so that no group
// is left without its revision.
void eliminaRevisao(zk::data::Connection& c, const Revisao& r)
{
    zk::data::Transaction t(c);
    PGR::exigeUltimaRevisao(c, r);
    // The scope is the revision, hence the condition without sector and group and the three-value
    // key.
    for (const TabelaGHE& x : kTabelasGHE)
        Sql::exec(
            c, QStringLiteral("DELETE FROM %1 WHERE %2").arg(QLatin1String(x.tabela), condicao(x, false)), chave(r));
    // The revision row goes last, once the tables that refer to it by key have been emptied.
    Sql::exec(c, QStringLiteral("DELETE FROM PGR WHERE ID_CODIGO = :R AND ID_CLIENTE = :C AND REVISAO_ANO_MES = :M"),
        chave(r));
    t.commit();
}

// The same walk narrowed to one group; the rows of the sector's other groups and the revision
// itself stay.
void eliminaGHE(zk::data::Connection& c, const GHE& g)
{
    zk::data::Transaction t(c);
    PGR::exigeUltimaRevisao(c, g.revisao);
    for (const TabelaGHE& x : kTabelasGHE)
        Sql::exec(
            c, QStringLiteral("DELETE FROM %1 WHERE %2").arg(QLatin1String(x.tabela), condicao(x, true)), chave(g));
    t.commit();
}

// Leaves out deactivated sectors, taking NULL and values below 1 as active. A NULL
// DESATIVAR_NO_PGR is read as 0, which alternaProntoImpressao also treats as ready.
QList<Setor> setores(zk::data::Connection& c, int idCliente)
{
    QList<Setor> l;
    const auto rows = Sql::rows(c,
        QStringLiteral("SELECT CODIGO, DESCRICAO, DESATIVAR_NO_PGR FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C "
                       "AND (DESATIVADO IS NULL OR DESATIVADO < 1) ORDER BY DESCRICAO, CODIGO"),
        { { QStringLiteral("C"), idCliente } });
    for (const QSqlRecord& r : rows)
        l.append({ r.value(0).toInt(), r.value(1).toString().trimmed(), r.value(2).toInt() });
    return l;
}

// Finds the first sector whose description begins with the typed text and returns its position in
// the list, or -1. Case counts: "Alm" finds "Almoxarifado", "alm" does not.
int localizaSetor(const QList<Setor>& setores, const QString& texto)
{
    // Every description starts with an empty text, so without this test the first sector would be
    // returned.
    if (texto.isEmpty())
        return -1;
    for (int i = 0; i < setores.size(); ++i)
        if (setores.at(i).descricao.startsWith(texto, Qt::CaseSensitive))
            return i;
    return -1;
}

// Flips the sector's print flag: NULL or 0 becomes 1 (not ready), 1 becomes 0 (ready). The flag
// belongs to the client's sector and not to a revision, so no revision is checked. Without
// `prontoMostrado` the flip is unconditional.
void alternaProntoImpressao(zk::data::Connection& c, int idCliente, int codigoSetor, std::optional<bool> prontoMostrado)
{
    zk::data::Transaction t(c);
    zk::data::Params p { { QStringLiteral("C"), idCliente }, { QStringLiteral("S"), codigoSetor } };
    // Hides the function of the same name within this method.
    QString condicao;
    if (prontoMostrado) {
        // Only from the state the operator saw, read again under the
        // update's own lock.
        condicao = *prontoMostrado ? QStringLiteral(" AND COALESCE(DESATIVAR_NO_PGR, 0) <= 0")
                                   : QStringLiteral(" AND COALESCE(DESATIVAR_NO_PGR, 0) > 0");
    }
    const int n = Sql::execAffected(c,
        QStringLiteral("UPDATE CLIENTE_SETOR SET DESATIVAR_NO_PGR = CASE WHEN COALESCE(DESATIVAR_NO_PGR, 0) <= 0 "
                       "THEN 1 ELSE 0 END WHERE ID_CLIENTE = :C AND CODIGO = :S")
            + condicao,
        p);
    // With a shown state, no row updated means that the flag has changed since or the sector is
    // gone; flipping anyway would undo the other operator's choice. Without one, zero rows are
    // accepted quietly.
    if (prontoMostrado && n == 0)
        throw zk::ConflictError(QStringLiteral("CLIENTE_SETOR.DESATIVAR_NO_PGR"));
    t.commit();
}

// Lists the groups of one sector. As they share the sector, the order comes down to the group
// number; a sector missing from CLIENTE_SETOR leaves its name empty but keeps the groups.
QList<LinhaGHE> ghes(zk::data::Connection& c, const Revisao& r, int idSetor)
{
    zk::data::Params p = chave(r);
    p.insert(QStringLiteral("S"), idSetor);
    QList<LinhaGHE> l;
    const auto rows = Sql::rows(c,
        QStringLiteral("SELECT I.ID_GHE, I.DESCRICAO, S.DESCRICAO FROM PGR_INVENTARIO I LEFT JOIN CLIENTE_SETOR S "
                       "ON S.ID_CLIENTE = I.ID_CLIENTE AND S.CODIGO = I.ID_SETOR WHERE I.ID_CLIENTE = :C "
                       "AND I.ID_CODIGO = :R AND I.REVISAO_ANO_MES = :M AND I.ID_SETOR = :S "
                       "ORDER BY S.DESCRICAO, I.ID_GHE"),
        p);
    for (const QSqlRecord& x : rows)
        l.append(
            { { r, idSetor, x.value(0).toInt() }, x.value(1).toString().trimmed(), x.value(2).toString().trimmed() });
    return l;
}

// Gives the highest number in the sector plus one, or 1 for the first group. With 1, 2 and 5
// stored it gives 6; once 5 is deleted it gives 3. It reserves nothing, so the caller must insert
// the group in the same transaction before asking again.
int GeraNovoGrupoGHE(zk::data::Connection& c, const Revisao& r, int idSetor)
{
    return Sql::value(c,
        QStringLiteral("SELECT COALESCE(MAX(ID_GHE), 0) + 1 FROM PGR_INVENTARIO WHERE ID_CLIENTE = :C "
                       "AND ID_CODIGO = :R AND ID_SETOR = :S"),
        { { QStringLiteral("C"), r.idCliente }, { QStringLiteral("R"), r.idCodigo }, { QStringLiteral("S"), idSetor } })
        .toInt();
}

// Creates a group with the next number and returns its full key, ready for the calls that take a
// GHE.
GHE incluiGHE(zk::data::Connection& c, const Revisao& r, int idSetor)
{
    zk::data::Transaction t(c);
    PGR::exigeUltimaRevisao(c, r);
    GHE g { r, idSetor, GeraNovoGrupoGHE(c, r, idSetor) };
    zk::data::Params p = chave(g);
    // The sector's description serves as the starting description of the group.
    p.insert(QStringLiteral("D"),
        Sql::value(c,
            QStringLiteral("SELECT FIRST 1 DESCRICAO FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C AND CODIGO = :S"),
            { { QStringLiteral("C"), r.idCliente }, { QStringLiteral("S"), idSetor } }));
    Sql::exec(c,
        QStringLiteral(
            "INSERT INTO PGR_INVENTARIO (REVISAO_ANO_MES, ID_CODIGO, ID_CLIENTE, ID_SETOR, ID_GHE, DESCRICAO) "
            "VALUES (:M, :R, :C, :S, :G, :D)"),
        p);
    t.commit();
    return g;
}

// Functions have no CA, so NULL fills the third column that itens reads.
QList<Item> funcoes(zk::data::Connection& c, const GHE& g)
{
    return itens(c,
        QStringLiteral("SELECT F.ID_FUNCAO, C.DESCRICAO, NULL FROM PGR_INVENT_FUNCOES_PER_RSC F LEFT JOIN "
                       "CLIENTE_FUNCAO C ON C.ID_CLIENTE = F.ID_CLIENTE AND C.CODIGO = F.ID_FUNCAO "
                       "WHERE F.ID_CLIENTE = :C AND F.ID_CODIGO_INVENT = :R AND F.REVISAO_ANO_MES = :M "
                       "AND F.ID_SETOR = :S AND F.ID_GHE = :G ORDER BY C.DESCRICAO"),
        g);
}

// A code without an entry in EPI is still listed, with an empty description, because of the LEFT
// JOIN.
QList<Item> epis(zk::data::Connection& c, const GHE& g)
{
    return itens(c,
        QStringLiteral("SELECT E.ID_EPI, P.DESCRICAO, E.CA FROM PGR_INVENTARIO_E_P_I_S E LEFT JOIN EPI P "
                       "ON P.ID_EPI = E.ID_EPI WHERE E.ID_CLIENTE = :C AND E.ID_CODIGO_INVENT = :R "
                       "AND E.REVISAO_ANO_MES = :M AND E.ID_SETOR = :S AND E.ID_GHE = :G ORDER BY P.DESCRICAO"),
        g);
}

// Reads a group's hazard rows in the form shown to the user, with stored codes turned into words.
// Columns are taken by position, from 0 to 33, so a column inserted in the middle of the SELECT
// shifts all the indexes after it; a new one is best added at the end.
QList<LinhaPerigo> perigos(zk::data::Connection& c, const GHE& g)
{
    using ClassificacaoRisco::Escala;
    using ClassificacaoRisco::palavra;
    QList<LinhaPerigo> l;
    const auto rows = Sql::rows(c,
        QStringLiteral("SELECT R.ID_AGENTE, A.DESCRICAO, P.DESCRICAO, R.AVALIA_RESULT_G, R.AVALIA_RESULT_E, "
                       "R.AVALIA_RESULT_P, R.AVALIA_RESULT_S, R.AVALIA_RESULT_RISCO, R.AVALIA_RESULT_PRAZO, "
                       "R.ID_PERIGO, R.ID_RISCO, A.ID_RISCO, R.MAPA_DE_RISCO, A.EFEITOS_NO_ORGANISMO, "
                       "R.PERFIL_EXP_FONTES_CIRC, R.NORMATIZACAO_LEI_NR_NBR, R.NORMATIZACAO_LIMITE_EXPOSICAO, "
                       "R.PERFIL_EXP_INTENS_CONC, R.PERFIL_EXP_TECNICA_UTIL, R.PERFIL_EXP_TIPO_AVALIACAO, "
                       "R.PERFIL_EXP_UNIDADE_MEDIDA, R.MED_CONT_EXIST_POAD, R.MED_CONT_EXIST_POAD_EFICAZ, "
                       "R.MED_CONT_EXIST_EPC, R.MED_CONT_EXIST_EPC_EFICAZ, R.MED_CONT_EXIST_EPI, "
                       "R.MED_CONT_EXIST_EPI_EFICAZ, R.CRITERIO_MONITORACAO_EXP, R.COR_SEVERIDADE, "
                       "R.COR_SEVERIDADE_FONTE, R.COR_IMPACTO, R.COR_IMPACTO_FONTE, R.COR_PRAZO, R.COR_PRAZO_FONTE "
                       "FROM PGR_INVENTARIO_PERIGOS_RISCOS R LEFT JOIN AGENTE A ON A.ID_EMPRESA = 1 AND "
                       "A.ID_AGENTE = R.ID_AGENTE LEFT JOIN PGR_TAB_PERIGOS P ON P.ID_CODIGO = R.ID_PERIGO "
                       "WHERE R.ID_CLIENTE = :C AND R.ID_CODIGO = :R AND R.REVISAO_ANO_MES = :M AND R.ID_SETOR = :S "
                       "AND R.ID_GHE = :G ORDER BY R.ID_AGENTE"),
        chave(g));
    for (const QSqlRecord& r : rows) {
        // Trimmed text of a column, used for codes and short values; the longer free texts below
        // are taken untrimmed.
        const auto s = [&](int i) { return r.value(i).toString().trimmed(); };
        LinhaPerigo x;
        x.idAgente = r.value(0).toInt();
        x.agente = s(1);
        x.perigo = s(2);
        // The four factors are stored as codes; the word is looked up in the scale named, so each
        // column must be paired with its own scale.
        x.gravidade = palavra(Escala::Gravidade, s(3));
        x.exposicao = palavra(Escala::Exposicao, s(4));
        x.probabilidade = palavra(Escala::Probabilidade, s(5));
        x.severidade = palavra(Escala::Severidade, s(6));
        x.risco = s(7);
        x.prazo = s(8);
        x.idPerigo = r.value(9).toInt();
        x.idRisco = s(10);
        // The group word comes from the agent's catalogue entry, while idRisco above is what the
        // hazard row stores. An agent no longer in the catalogue gets an empty word.
        x.tipoRisco = r.value(11).isNull() ? QString() : Geral::RetornaDescRisco(s(11));
        x.mapa = s(12);
        x.efeitos = r.value(13).toString();
        x.fontes = r.value(14).toString();
        x.normatizacao = r.value(15).toString();
        // NULL reads as 0, so an absent limit and a limit of zero look the same here; the same
        // holds for the intensity.
        x.limite = r.value(16).toDouble();
        x.intensidade = r.value(17).toDouble();
        x.tecnica = s(18);
        // Codes other than 1 and 2, NULL included, show nothing.
        x.tipoAvaliacao = s(19) == QLatin1String("1") ? QStringLiteral("Quantitativa")
            : s(19) == QLatin1String("2")             ? QStringLiteral("Qualitativa")
                                                      : QString();
        // The stored unit is turned into its position and that into the text used in lists.
        x.unidade = PerigosRiscos::unidadeLista(PerigosRiscos::indiceUnidade(s(20)));
        // Three pairs, each a control measure and whether it is effective: POAD, EPC and EPI. An
        // unanswered one adds an empty text instead of being skipped, so the list has six entries
        // and each keeps its position.
        for (int i = 21; i <= 26; ++i)
            x.medidas << (s(i) == QLatin1String("S") ? QStringLiteral("Sim")
                    : s(i) == QLatin1String("N")     ? QStringLiteral("Não")
                                                     : QString());
        x.criterio = r.value(27).toString();
        // Severity, impact and deadline, each as the colour followed by its font colour.
        for (int i = 28; i <= 33; ++i)
            x.cores << s(i);
        l.append(x);
    }
    // Stable, so hazards with the same risk word stay in the agent order of the query.
    std::stable_sort(l.begin(), l.end(),
        [](const LinhaPerigo& a, const LinhaPerigo& b) { return Geral::MenorTexto(a.tipoRisco, b.tipoRisco); });
    return l;
}

} // namespace InventarioPGR
