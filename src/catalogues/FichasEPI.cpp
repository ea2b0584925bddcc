/*
 * Reads the data behind the equipment and delivery-sheet printouts and shapes it for display. An
 * employee, from the client's list or from a medical record, goes through paraImprimir() to gain
 * names and a formatted document, while sector and function lead through the PCMSO group to the
 * risks. Most ordering by name is done in memory so that it follows the locale. Nothing is cached,
 * so each call queries the database again.
 */
#include "catalogues/FichasEPI.h"

#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "platform/data/Sql.h"
#include "registry/employees/Empregados.h"

#include <QSqlRecord>

#include <algorithm>

namespace Sql = zk::data::Sql;

namespace FichasEPI {

namespace {
// A null becomes 0, the same value the structures use for an id that is not set.
int inteiro(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}
QString texto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}
} // namespace

QVector<LinhaPlanilha> planilhas(Connection& c, int idCliente, int idSetor)
{
    // Conditions and parameters are added in pairs, so no parameter is bound without its
    // placeholder. A client of 0 or less lifts the client filter, whereas only 0 lifts the sector
    // filter.
    QStringList conds;
    zk::data::Params p;
    if (idCliente > 0) {
        conds << QStringLiteral("P.ID_CLIENTE = :C");
        p.insert(QStringLiteral("C"), idCliente);
    }
    if (idSetor != 0) {
        conds << QStringLiteral("P.ID_SETOR = :S");
        p.insert(QStringLiteral("S"), idSetor);
    }
    const QString where = conds.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conds.join(QStringLiteral(" AND "));
    // The inner join on EPI leaves out the lines of deleted equipment.
    const auto rs = Sql::rows(c,
        QStringLiteral("SELECT P.ID_PLANILHA, P.ID_CLIENTE, C.RAZAO_SOCIAL, S.DESCRICAO AS SETOR, E.DESCRICAO, "
                       "E.MARCA, E.MODELO, E.CA_ESOCIAL FROM PPRA_PLANILHA_DE_EPI P "
                       "JOIN PPRA_PLANILHA_DE_EPI_EPIS L ON L.ID_PLANILHA = P.ID_PLANILHA "
                       "JOIN EPI E ON E.ID_EPI = L.ID_EPI "
                       "LEFT JOIN CLIENTE C ON C.ID_CLIENTE = P.ID_CLIENTE "
                       "LEFT JOIN CLIENTE_SETOR S ON S.ID_CLIENTE = P.ID_CLIENTE AND S.CODIGO = P.ID_SETOR")
            + where,
        p);
    QVector<LinhaPlanilha> r;
    r.reserve(int(rs.size()));
    // The fields are filled by position: the structure starts with the client and the query with
    // the sheet, hence value(1) before value(0). A missing client or sector leaves an empty name,
    // as those joins are outer.
    for (const QSqlRecord& l : rs)
        r.push_back({ inteiro(l.value(1)), inteiro(l.value(0)), texto(l.value(2)), texto(l.value(3)), texto(l.value(4)),
            texto(l.value(5)), texto(l.value(6)), texto(l.value(7)) });
    // Ids follow the names so that two clients with the same name, or two sheets of one sector,
    // are not interleaved. Equipment names are compared only within one sheet.
    std::stable_sort(r.begin(), r.end(), [](const LinhaPlanilha& a, const LinhaPlanilha& b) {
        if (const int n = QString::localeAwareCompare(a.nomeCliente, b.nomeCliente))
            return n < 0;
        if (a.idCliente != b.idCliente)
            return a.idCliente < b.idCliente;
        if (const int n = QString::localeAwareCompare(a.nomeSetor, b.nomeSetor))
            return n < 0;
        if (a.idPlanilha != b.idPlanilha)
            return a.idPlanilha < b.idPlanilha;
        return QString::localeAwareCompare(a.epi, b.epi) < 0;
    });
    return r;
}

// Here the database orders the rows, with the code settling equal names, so its collation decides
// and not the locale.
QVector<Empregado> empregadosAtivos(Connection& c, int idCliente)
{
    QVector<Empregado> r;
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT CODIGO, ID_CLIENTE, CODIGO_SETOR, CODIGO_FUNCAO, NOME FROM EMPREGADO "
                            "WHERE ID_CLIENTE = :C AND DEMITIDO IS NULL ORDER BY NOME, CODIGO"),
             { { QStringLiteral("C"), idCliente } }))
        r.push_back(
            { inteiro(l.value(0)), inteiro(l.value(1)), inteiro(l.value(2)), inteiro(l.value(3)), texto(l.value(4)) });
    return r;
}

std::optional<Empregado> empregadoDaFicha(Connection& c, int idFicha)
{
    // An employee is identified by client and code together, so the join needs both. A record
    // whose employee row is gone gives no row, the same result as an unknown record.
    const auto rs = Sql::rows(c,
        QStringLiteral(
            "SELECT E.CODIGO, E.ID_CLIENTE, E.CODIGO_SETOR, E.CODIGO_FUNCAO, E.NOME FROM FICHA_MEDICA F "
            "JOIN EMPREGADO E ON E.ID_CLIENTE = F.ID_CLIENTE AND E.CODIGO = F.ID_EMPREGADO WHERE F.ID_FICHA = :F"),
        { { QStringLiteral("F"), idFicha } });
    if (rs.empty())
        return std::nullopt;
    const QSqlRecord& l = rs.front();
    return Empregado { inteiro(l.value(0)), inteiro(l.value(1)), inteiro(l.value(2)), inteiro(l.value(3)),
        texto(l.value(4)) };
}

QString documentoImpresso(const QString& cnpjCpf, Documento forma)
{
    const QString v = cnpjCpf.trimmed();
    const bool barra = v.contains(QLatin1Char('/'));
    // For a sheet this must precede the length tests: a punctuated 11-digit document is 14
    // characters long and would otherwise be cut up as a 14-digit one.
    if (forma == Documento::Ficha && v.contains(QLatin1Char('.')))
        return v;
    if ((v.size() == 14 || v.size() == 11) && barra)
        return v;
    // "12345678000190" becomes "12.345.678/0001-90". Only the length is tested, not whether the
    // characters are digits.
    if (v.size() == 14)
        return QStringLiteral("%1.%2.%3/%4-%5").arg(v.mid(0, 2), v.mid(2, 3), v.mid(5, 3), v.mid(8, 4), v.mid(12, 2));
    // "12345678901" becomes "123.456.789-01".
    if (v.size() == 11)
        return QStringLiteral("%1.%2.%3-%4").arg(v.mid(0, 3), v.mid(3, 3), v.mid(6, 3), v.mid(9, 2));
    return forma == Documento::Lista ? v : QString();
}

// Returns one entry per employee given, duplicates included, at the cost of separate lookups for
// each one.
QVector<Impressao> paraImprimir(Connection& c, const QVector<Empregado>& empregados, Documento forma)
{
    QVector<Impressao> r;
    for (const Empregado& e : empregados) {
        Impressao i;
        i.empregado = e;
        i.nomeSetor = Geral::RetornaDescSetor(c, e.idCliente, e.idSetor);
        i.nomeFuncao = Geral::RetornaDescFuncao(c, e.idCliente, e.idFuncao);
        const auto cli
            = Sql::rows(c, QStringLiteral("SELECT FIRST 1 RAZAO_SOCIAL, CNPJ_CPF FROM CLIENTE WHERE ID_CLIENTE = :C"),
                { { QStringLiteral("C"), e.idCliente } });
        // Without a client row the employee still prints, with client name and document empty.
        if (!cli.empty()) {
            i.nomeCliente = texto(cli.front().value(0));
            i.cnpj = documentoImpresso(texto(cli.front().value(1)), forma);
        }
        r.push_back(i);
    }
    // Stable, so employees with the same name stay in the order they were passed in.
    std::stable_sort(r.begin(), r.end(), [](const Impressao& a, const Impressao& b) {
        return QString::localeAwareCompare(a.empregado.nome, b.empregado.nome) < 0;
    });
    return r;
}

// The base year is looked up first because the group search needs it; the same sector and function
// may belong to another group in another year.
std::optional<int> grupoDoEmpregado(Connection& c, int idCliente, int setor, int funcao)
{
    const Geral2::UltimoAnoBase ano = Geral2::UltimoAnoBase_PCMSO(c, idCliente);
    const auto g = Empregados::grupoPCMSO(c, idCliente, setor, funcao, ano.anoBase);
    if (!g)
        return std::nullopt;
    return g->idEscopo;
}

// Ignores case and surrounding spaces, so " f " also gives "Físico".
QString descricaoRisco(const QString& letra)
{
    const QString l = letra.trimmed().toUpper();
    if (l == QLatin1String("F"))
        return QStringLiteral("Físico");
    if (l == QLatin1String("Q"))
        return QStringLiteral("Químico");
    if (l == QLatin1String("B"))
        return QStringLiteral("Biológico");
    if (l == QLatin1String("E"))
        return QStringLiteral("Ergonômico");
    if (l == QLatin1String("X"))
        return QStringLiteral("Acidente");
    return {};
}

QVector<Risco> riscosDoEmpregado(Connection& c, int idCliente, int setor, int funcao)
{
    // No group and a group without agents both end in an empty list; a caller that must tell them
    // apart has to ask grupoDoEmpregado().
    const std::optional<int> grupo = grupoDoEmpregado(c, idCliente, setor, funcao);
    if (!grupo)
        return {};
    QVector<Risco> r;
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT A.ID_RISCO, A.ID_AGENTE, A.DESCRICAO FROM ESCOPO_RISCOS_AGENTES R "
                            "JOIN AGENTE A ON A.ID_AGENTE = R.ID_AGENTE WHERE R.ID_ESCOPO = :G"),
             { { QStringLiteral("G"), *grupo } })) {
        // The letter is kept as stored apart from trimming; only its description is found without
        // regard to case.
        const QString letra = texto(l.value(0));
        r.push_back({ letra, inteiro(l.value(1)), descricaoRisco(letra), texto(l.value(2)) });
    }
    // Plain character order, not the locale's, so "Z" comes before "a" and accented initials come
    // last. Only the first 150 characters of a description count; agents equal up to there keep
    // the query's order.
    std::stable_sort(r.begin(), r.end(), [](const Risco& a, const Risco& b) {
        if (a.idRisco != b.idRisco)
            return a.idRisco < b.idRisco;
        return a.descricaoAgente.left(150) < b.descricaoAgente.left(150);
    });
    return r;
}

QByteArray logoCliente(Connection& c, int idCliente, bool mostrar)
{
    // Returns before any query when the logo is not wanted or there is no client. A client without
    // a logo also gives an empty array.
    if (!mostrar || idCliente <= 0)
        return {};
    return Sql::value(c, QStringLiteral("SELECT FIRST 1 LOGO_CLIENTE FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } })
        .toByteArray();
}

} // namespace FichasEPI
