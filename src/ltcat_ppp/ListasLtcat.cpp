/*
 * Reads the lists shown for an LTCAT, from the client's documents down to the equipment of one
 * function; nothing here writes. The calls narrow step by step: an LTCAT number leads to its
 * sectors, a chosen sector entry carries the scope group needed for its functions, and the full
 * function key then selects the row, EPIs, EPCs and measuring instruments. Those per-function
 * queries share one key condition, and the equipment lists share one row reader that relies on
 * column order. Work instruments come from the client's latest PGR instead of the LTCAT.
 */
#include "ltcat_ppp/ListasLtcat.h"

#include "core/GeralPCMSO.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"

namespace Sql = zk::data::Sql;
using zk::data::Params;

namespace ListasLtcat {

namespace {

// Every query using this condition must give its LTCAT table the alias X. The text starts with a
// space because it is joined directly after WHERE, and whatever follows must bring its own leading
// space.
const QString kOnde = QStringLiteral(" X.ID_CLIENTE = :C AND X.ID_LTCAT = :L AND X.ID_SETOR = :S AND X.ID_FUNCAO = :F");

// The parameter names have to stay in step with those in kOnde.
Params chave(const Ltcat::ChaveFuncao& k)
{
    return { { QStringLiteral("C"), k.idCliente }, { QStringLiteral("L"), k.idLtcat },
        { QStringLiteral("S"), k.idSetor }, { QStringLiteral("F"), k.idFuncao } };
}

// Columns are read by position: 0 the number, 1 the description, 2 the CA, 3 the calibration date.
// A query may stop after the second column, and the remaining Item fields then keep their
// defaults.
QList<Item> itens(zk::data::Connection& c, const QString& sql, const Params& p)
{
    QList<Item> r;
    for (const auto& l : Sql::rows(c, sql, p)) {
        Item i;
        i.id = l.value(0).toInt();
        i.descricao = l.value(1).toString();
        if (l.count() > 2)
            i.ca = l.value(2).isNull() ? QString() : l.value(2).toString();
        if (l.count() > 3)
            i.calibracao = l.value(3).toDate();
        r.append(i);
    }
    return r;
}

} // namespace

QList<LinhaLtcat> ltcats(zk::data::Connection& c, int idCliente)
{
    QList<LinhaLtcat> r;
    // Rows come oldest base year first, with the LTCAT number deciding within a year.
    for (const auto& l : Sql::rows(c,
             QStringLiteral("SELECT L.ID_LTCAT, C.RAZAO_SOCIAL, L.ANO_BASE FROM LTCAT L JOIN CLIENTE C ON "
                            "C.ID_CLIENTE = L.ID_CLIENTE WHERE L.ID_CLIENTE = :C ORDER BY L.ANO_BASE, L.ID_LTCAT"),
             { { QStringLiteral("C"), idCliente } }))
        r.append({ l.value(0).toInt(), l.value(1).toString(), l.value(2).toInt() });
    return r;
}

// Number 0 stands for no LTCAT and gives an empty caption. For number 12 and a 45-character
// company name, the caption holds "LTCAT: 12", the first 30 characters of the name and the year.
QString legenda(const LinhaLtcat& l)
{
    if (l.idLtcat == 0)
        return {};
    return QStringLiteral("LTCAT: %1 - %2 - ANO: %3").arg(l.idLtcat).arg(l.razaoSocial.left(30)).arg(l.anoBase);
}

// The result has one entry per scope group, not per sector: a sector with two groups in the latest
// base year appears twice, with different idEscopo values.
QList<Setor> setores(zk::data::Connection& c, int idCliente, int idLtcat)
{
    QList<Setor> r;
    if (idLtcat <= 0)
        return r;
    const int ano = Geral2::UltimoAnoBase_PCMSO(c, idCliente).anoBase;
    // A sector is listed only if the LTCAT has a function in it and it is not deactivated;
    // COALESCE makes a NULL DESATIVADO count as active.
    for (const auto& l : Sql::rows(c,
             QStringLiteral("SELECT G.ID_SETOR, G.ID_ESCOPO, S.CODIGO, S.DESCRICAO, G.DESCRICAO FROM ESCOPO_PCMSO G "
                            "JOIN CLIENTE_SETOR S ON S.ID_CLIENTE = G.ID_CLIENTE AND S.CODIGO = G.ID_SETOR "
                            "WHERE G.ID_CLIENTE = :C AND G.ANO_BASE = :A AND COALESCE(S.DESATIVADO, 0) < 1 AND "
                            "EXISTS (SELECT 1 FROM LTCAT_FUNCOES X WHERE X.ID_CLIENTE = G.ID_CLIENTE AND "
                            "X.ID_LTCAT = :L AND X.ID_SETOR = G.ID_SETOR) ORDER BY S.DESCRICAO, G.ID_ESCOPO"),
             { { QStringLiteral("C"), idCliente }, { QStringLiteral("A"), ano }, { QStringLiteral("L"), idLtcat } }))
        r.append({ l.value(0).toInt(), l.value(1).toInt(), l.value(2).toString(), l.value(3).toString(),
            l.value(4).toString() });
    return r;
}

// Lists the functions found both in the chosen scope group and in the LTCAT under that sector. The
// setor argument should come from setores, since both its sector and its scope group are used.
QList<Funcao> funcoes(zk::data::Connection& c, int idCliente, int idLtcat, const Setor& setor)
{
    QList<Funcao> r;
    if (idLtcat <= 0)
        return r;
    // The LEFT JOIN keeps a function that has no CLIENTE_FUNCAO row, with empty code and name.
    // Sorting is by name, then by number.
    for (const auto& l : Sql::rows(c,
             QStringLiteral("SELECT DISTINCT F.ID_FUNCAO, CF.CODIGO, CF.DESCRICAO FROM ESCOPO_FUNCOES F "
                            "JOIN LTCAT_FUNCOES X ON X.ID_CLIENTE = :C AND X.ID_LTCAT = :L AND X.ID_SETOR = :S AND "
                            "X.ID_FUNCAO = F.ID_FUNCAO LEFT JOIN CLIENTE_FUNCAO CF ON CF.ID_CLIENTE = :C AND "
                            "CF.CODIGO = F.ID_FUNCAO WHERE F.ID_ESCOPO = :E ORDER BY 3, 1"),
             { { QStringLiteral("C"), idCliente }, { QStringLiteral("L"), idLtcat },
                 { QStringLiteral("S"), setor.idSetor }, { QStringLiteral("E"), setor.idEscopo } }))
        r.append({ l.value(0).toInt(), l.value(1).toString(), l.value(2).toString() });
    return r;
}

// Returns the row keyed by column name, or an empty map when the function is not in the LTCAT.
// Because it selects every column, a column added to the table appears in the map without a change
// here.
QVariantMap linhaFuncao(zk::data::Connection& c, const Ltcat::ChaveFuncao& k)
{
    const auto linhas = Sql::rows(c, QStringLiteral("SELECT * FROM LTCAT_FUNCOES X WHERE") + kOnde, chave(k));
    QVariantMap r;
    if (linhas.empty())
        return r;
    const auto& l = linhas.front();
    for (int i = 0; i < l.count(); ++i)
        r.insert(l.fieldName(i), l.value(i));
    return r;
}

QList<Item> epis(zk::data::Connection& c, const Ltcat::ChaveFuncao& k, const QString& busca, bool porCA)
{
    Params p = chave(k);
    QString filtro;
    // A blank search lists everything. Otherwise the filter tests the EPI catalogue, so a row
    // whose EPI has no catalogue entry disappears from the results, though the unfiltered list
    // shows it through the LEFT JOIN.
    if (!busca.trimmed().isEmpty()) {
        // The CA search and its sort order use the catalogue's CA_ESOCIAL, while the CA shown is
        // the EPI_CA stored in the LTCAT; the two can differ.
        filtro = porCA ? QStringLiteral(" AND E.CA_ESOCIAL CONTAINING :B")
                       : QStringLiteral(" AND E.DESCRICAO COLLATE WIN_PTBR CONTAINING :B");
        p.insert(QStringLiteral("B"), busca.trimmed());
    }
    return itens(c,
        QStringLiteral("SELECT X.ID_EPI, E.DESCRICAO, X.EPI_CA FROM LTCAT_EPI X LEFT JOIN EPI E ON E.ID_EPI = "
                       "X.ID_EPI WHERE")
            + kOnde + filtro
            + (porCA ? QStringLiteral(" ORDER BY E.CA_ESOCIAL, 1") : QStringLiteral(" ORDER BY E.DESCRICAO, 1")),
        p);
}

QList<Item> epcs(zk::data::Connection& c, const Ltcat::ChaveFuncao& k)
{
    return itens(c,
        QStringLiteral("SELECT X.ID_EPC, E.DESCRICAO FROM LTCAT_EPC X LEFT JOIN EPC E ON E.ID_EPC = X.ID_EPC WHERE")
            + kOnde + QStringLiteral(" ORDER BY E.DESCRICAO, 1"),
        chave(k));
}

QList<Item> instrumentos(zk::data::Connection& c, const Ltcat::ChaveFuncao& k)
{
    // The NULL holds the place of the CA so that the calibration date lands in the fourth column,
    // where itens expects it.
    return itens(c,
        QStringLiteral("SELECT X.ID_INSTRUMENTO, I.DESCRICAO, NULL, X.DATA_CALIBRACAO FROM LTCAT_INST_MEDICAO X "
                       "LEFT JOIN PPRA_INSTRUMENTO_MEDICAO I ON I.ID_INSTRUMENTO = X.ID_INSTRUMENTO WHERE")
            + kOnde + QStringLiteral(" ORDER BY I.DESCRICAO, 1"),
        chave(k));
}

// Uses the same choice of latest PGR as the import, the highest ID_CODIGO with its revision, and
// returns an empty list when the client has none.
QList<Item> instrumentosTrabalhoPGR(zk::data::Connection& c, int idCliente, int idSetor, int idFuncao)
{
    const auto pgr = Sql::rows(c,
        QStringLiteral(
            "SELECT FIRST 1 ID_CODIGO, REVISAO_ANO_MES FROM PGR WHERE ID_CLIENTE = :C ORDER BY ID_CODIGO DESC"),
        { { QStringLiteral("C"), idCliente } });
    if (pgr.empty())
        return {};
    // The join on the function keeps only the sector's GHEs that include it. DISTINCT is needed
    // because a function in two GHEs with the same instrument would otherwise list it twice.
    return itens(c,
        QStringLiteral("SELECT DISTINCT I.ID_INST, T.DESCRICAO FROM PGR_INVENTARIO G JOIN PGR_INVENT_FUNCOES_PER_RSC F "
                       "ON F.ID_CLIENTE = G.ID_CLIENTE AND F.ID_CODIGO_INVENT = G.ID_CODIGO AND F.REVISAO_ANO_MES = "
                       "G.REVISAO_ANO_MES AND F.ID_SETOR = G.ID_SETOR AND F.ID_GHE = G.ID_GHE AND F.ID_FUNCAO = :F "
                       "JOIN PGR_INVENTARIO_INST I ON I.ID_CLIENTE = G.ID_CLIENTE AND I.ID_CODIGO_INVENT = "
                       "G.ID_CODIGO AND I.REVISAO_ANO_MES = G.REVISAO_ANO_MES AND I.ID_SETOR = G.ID_SETOR AND "
                       "I.ID_GHE = G.ID_GHE LEFT JOIN PPRA_INSTRUMENTO_TRABALHO T ON T.ID_INSTRUMENTO = I.ID_INST "
                       "WHERE G.ID_CLIENTE = :C AND G.ID_CODIGO = :P AND G.REVISAO_ANO_MES = :R AND G.ID_SETOR = :S "
                       "ORDER BY 1"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("P"), pgr[0].value(0) },
            { QStringLiteral("R"), pgr[0].value(1) }, { QStringLiteral("S"), idSetor },
            { QStringLiteral("F"), idFuncao } });
}

// A missing function or a NULL column converts to 0 and so answers false.
bool motociclista(zk::data::Connection& c, int idCliente, int idFuncao)
{
    return Sql::value(c,
               QStringLiteral(
                   "SELECT ATIV_PERIG_EM_MOTOCICLETA FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = :C AND CODIGO = :F"),
               { { QStringLiteral("C"), idCliente }, { QStringLiteral("F"), idFuncao } })
               .toInt()
        >= 1;
}

} // namespace ListasLtcat
