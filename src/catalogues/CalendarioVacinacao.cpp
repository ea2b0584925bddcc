/*
 * Creates, loads and saves the per-function vaccine marks of one client. The column list drives
 * all three SQL statements, and a vaccine's position in it is also its index in the marks of a
 * line, so lists, array and grid titles stay aligned only by order. Preparing has to run before
 * loading if functions without a row are to appear, because loading reads existing rows and saving
 * only updates them.
 */
#include "catalogues/CalendarioVacinacao.h"

#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

#include <algorithm>

namespace Sql = zk::data::Sql;

namespace CalendarioVacinacao {

// The list must hold exactly kVacinas names: loading and saving index it up to that constant,
// while the insert walks the whole list. The names go into the SQL text unquoted, so they have to
// be plain column names.
const QStringList& colunasVacinas()
{
    static const QStringList c { QStringLiteral("HEPATITE_A"), QStringLiteral("HEPATITE_B"),
        QStringLiteral("FEBRE_AMARELA"), QStringLiteral("GRIPE"), QStringLiteral("FEBRE_TIFOIDE"),
        QStringLiteral("DUPLA_ADULTO"), QStringLiteral("TRIPLICE_VIRAL"), QStringLiteral("TRIPLICE_BACTERIANA") };
    return c;
}

// Entry i titles column i of colunasVacinas(); moving an entry in one list alone would put marks
// under the wrong vaccine.
const QStringList& titulosVacinas()
{
    static const QStringList t { QStringLiteral("Hepatite A"), QStringLiteral("Hepatite B"),
        QStringLiteral("Febre Amarela"), QStringLiteral("Gripe"), QStringLiteral("Febre Tifoide"),
        QStringLiteral("Dupla Adulto"), QStringLiteral("Triplice Viral"), QStringLiteral("Triplice Bacteriana") };
    return t;
}

int preparaCalendario(zk::data::Connection& c, int idCliente)
{
    const zk::data::Params cliente { { QStringLiteral("C"), idCliente } };
    // Opened before the search for missing functions, so the search and the inserts belong to the
    // same transaction.
    zk::data::Transaction t(c);
    const auto faltam = Sql::rows(c,
        QStringLiteral("SELECT F.CODIGO FROM CLIENTE_FUNCAO F WHERE F.ID_CLIENTE = :C "
                       "AND NOT EXISTS (SELECT 1 FROM VACINACAO_CALENDARIO V "
                       "WHERE V.ID_CLIENTE = F.ID_CLIENTE AND V.ID_FUNCAO = F.CODIGO) "
                       "ORDER BY F.CODIGO"),
        cliente);
    // Column names and values grow in step, one ", 0" per vaccine; only the key, client and
    // function are bound, so one statement text serves every insert.
    QString colunas = QStringLiteral("ID_CALENDARIO, ID_CLIENTE, ID_FUNCAO, IGNORAR");
    QString valores = QStringLiteral(":K, :C, :F, 0");
    for (const QString& col : colunasVacinas()) {
        colunas += QStringLiteral(", ") + col;
        valores += QStringLiteral(", 0");
    }
    const QString insere = QStringLiteral("INSERT INTO VACINACAO_CALENDARIO (%1) VALUES (%2)").arg(colunas, valores);
    for (const QSqlRecord& f : faltam)
        Sql::exec(c, insere,
            { { QStringLiteral("K"), Sql::nextId(c, QStringLiteral("CODIGO_VACINACAO_CALENDARIO")) },
                { QStringLiteral("C"), idCliente }, { QStringLiteral("F"), f.value(0) } });
    t.commit();
    return int(faltam.size());
}

QList<Linha> carregaCalendario(zk::data::Connection& c, int idCliente)
{
    QList<Linha> out;
    // The template prefixes the first column and the join the others, giving "V.HEPATITE_A,
    // V.HEPATITE_B, ...". Results are read by position: three fixed columns, marks at 3 to 10,
    // then OBS at 3 + 8 = 11. A column added before the marks shifts all of these.
    const QString sql = QStringLiteral("SELECT V.ID_FUNCAO, F.DESCRICAO, V.IGNORAR, V.%1, V.OBS "
                                       "FROM VACINACAO_CALENDARIO V JOIN CLIENTE_FUNCAO F "
                                       "ON F.ID_CLIENTE = V.ID_CLIENTE AND F.CODIGO = V.ID_FUNCAO "
                                       "WHERE V.ID_CLIENTE = :C")
                            .arg(colunasVacinas().join(QStringLiteral(", V.")));
    for (const QSqlRecord& r : Sql::rows(c, sql, { { QStringLiteral("C"), idCliente } })) {
        Linha l;
        l.idFuncao = r.value(0).toInt();
        l.funcao = r.value(1).toString().left(100);
        l.ignorar = r.value(2).toInt() == 1;
        for (int i = 0; i < kVacinas; ++i)
            l.marcas[size_t(i)] = r.value(3 + i).toInt();
        l.obs = r.value(3 + kVacinas).toString();
        out.append(l);
    }
    // Sorted here and not in SQL to follow the user's locale. Functions with equal descriptions
    // keep the order in which the query returned them.
    std::stable_sort(out.begin(), out.end(),
        [](const Linha& a, const Linha& b) { return QString::localeAwareCompare(a.funcao, b.funcao) < 0; });
    return out;
}

void gravaCalendario(zk::data::Connection& c, int idCliente, const QList<Linha>& linhas)
{
    // Builds "HEPATITE_A = :M0" up to "TRIPLICE_BACTERIANA = :M7"; the binding loop below uses the
    // same numbers, so both must run over the same range.
    QString sets = QStringLiteral("IGNORAR = :I, OBS = :O");
    for (int i = 0; i < kVacinas; ++i)
        sets += QStringLiteral(", %1 = :M%2").arg(colunasVacinas().at(i)).arg(i);
    const QString sql
        = QStringLiteral("UPDATE VACINACAO_CALENDARIO SET %1 WHERE ID_CLIENTE = :C AND ID_FUNCAO = :F").arg(sets);
    // One transaction covers all lines, so a failure on the last one also takes back the earlier
    // updates.
    zk::data::Transaction t(c);
    for (const Linha& l : linhas) {
        zk::data::Params p { { QStringLiteral("C"), idCliente }, { QStringLiteral("F"), l.idFuncao },
            { QStringLiteral("I"), l.ignorar ? 1 : 0 }, { QStringLiteral("O"), l.obs } };
        for (int i = 0; i < kVacinas; ++i)
            p.insert(QStringLiteral("M%1").arg(i), l.marcas[size_t(i)]);
        Sql::exec(c, sql, p);
    }
    t.commit();
}

} // namespace CalendarioVacinacao
