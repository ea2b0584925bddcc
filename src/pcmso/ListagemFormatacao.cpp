/*
 * Reads the formatting rows of a base year from the database and derives from them the exam rows
 * and the quantitative section. linhas() runs first: its sorted rows are the input of both
 * exames() and quantitativo(), which query further details by the group key the rows carry. A
 * group comes back once per linked function, so both functions remember what they have already
 * handled. The grouping passed along decides the filters, the duplicate rule and the sort key, so
 * the same value has to be used through one listing.
 */
#include "pcmso/ListagemFormatacao.h"

#include "core/GeralTextos.h"
#include "core/Progresso.h"
#include "platform/data/Sql.h"

#include <QHash>
#include <QSet>
#include <QSqlRecord>

#include <algorithm>
#include <tuple>

namespace Sql = zk::data::Sql;

namespace ListagemFormatacao {

namespace {

// Texts compare as the database's collation does: without case or accents.
QString ordem(const QString& texto)
{
    // The sort keys and the duplicate check of exames() both go through this function, so two
    // texts that sort as equal also count as the same exam.
    return Geral::ChaveColacao(texto);
}

using Chave = std::tuple<QString, int, QString, int, QString, int, QString, int>;

// The tuple compares from left to right, each text followed by its id. With two sectors both named
// "Produção", ids 3 and 8, all rows of 3 come before those of 8 within a client, whatever their
// groups are called.
Chave chaveLinha(const Linha& l, Agrupamento a)
{
    const QString cliente = ordem(l.razaoSocial), setor = ordem(l.descSetor), grupo = ordem(l.descFormat),
                  funcao = ordem(l.descFuncao);
    switch (a) {
    case FormatacaoSetor:
        return { cliente, l.idCliente, grupo, l.idEscopo, setor, l.idSetor, funcao, l.idFuncao };
    case FuncaoSetor:
        return { cliente, l.idCliente, funcao, l.idFuncao, grupo, l.idEscopo, setor, l.idSetor };
    // Besides SetorFormatacao this serves the two exam groupings, so their input rows arrive by
    // client, sector, group and function. That order decides which row exames() keeps for a
    // repeated exam.
    default:
        return { cliente, l.idCliente, setor, l.idSetor, grupo, l.idEscopo, funcao, l.idFuncao };
    }
}

// The exam has a constant 0 where the other texts have an id: exams are told apart by description
// alone, so two codes of one description sort as a single exam.
Chave chaveExame(const LinhaExame& e, Agrupamento a)
{
    const QString cliente = ordem(e.razaoSocial), exame = ordem(e.complementares), setor = ordem(e.descSetor),
                  funcao = ordem(e.descFuncao);
    if (a == ExamesPorExame)
        return { exame, 0, cliente, e.idCliente, funcao, e.idFuncao, setor, e.idSetor };
    return { cliente, e.idCliente, exame, 0, funcao, e.idFuncao, setor, e.idSetor };
}

} // namespace

QString textoPeriodicidade(const QString& codigo)
{
    // Surrounding blanks and case are ignored, so " a " gives "Anual". A null or empty code falls
    // through to the empty text.
    const QString c = codigo.trimmed().toUpper();
    if (c == QLatin1String("A"))
        return QStringLiteral("Anual");
    if (c == QLatin1String("S"))
        return QStringLiteral("Semestral");
    if (c == QLatin1String("T"))
        return QStringLiteral("Trimestral");
    if (c == QLatin1String("P"))
        return QStringLiteral("Por faixa etária");
    if (c == QLatin1String("B"))
        return QStringLiteral("Bianual");
    return {};
}

void ordena(QVector<Linha>& linhas, Agrupamento agrupamento)
{
    // The keys are built anew for each comparison, and rows with equal keys keep the order they
    // came in.
    std::stable_sort(linhas.begin(), linhas.end(),
        [&](const Linha& a, const Linha& b) { return chaveLinha(a, agrupamento) < chaveLinha(b, agrupamento); });
}

void ordena(QVector<LinhaExame>& exames, Agrupamento agrupamento)
{
    std::stable_sort(exames.begin(), exames.end(), [&](const LinhaExame& a, const LinhaExame& b) {
        return chaveExame(a, agrupamento) < chaveExame(b, agrupamento);
    });
}

QVector<Linha> linhas(zk::data::Connection& c, const Filtro& f)
{
    // For this grouping idCliente is ignored and the query covers the groups of all clients.
    const bool todosClientes = f.agrupamento == ExamesPorExame;
    // The sector box is hidden for the exam groupings: no sector filter there.
    const bool comSetor = f.agrupamento <= FuncaoSetor && f.idSetor > 0;
    QVector<Linha> out;
    // The inner join with the functions gives one row per group and function: a group with three
    // functions gives three rows, one with none is left out. A missing function or client record
    // only leaves its text empty, because those joins are outer. Agents and exams are counted in
    // subqueries, since joining them would multiply the rows. A :S of 0 switches the sector
    // condition off. The values are read below by position, so the column order must stay in step.
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT G.ID_CLIENTE, G.ID_SETOR, L.ID_FUNCAO, G.ID_ESCOPO, C.RAZAO_SOCIAL, S.DESCRICAO, "
                            "F.DESCRICAO, G.DESCRICAO, G.PERIODICIDADE_EXAME_CLINICO, "
                            "(SELECT COUNT(*) FROM ESCOPO_RISCOS_AGENTES A WHERE A.ID_ESCOPO = G.ID_ESCOPO), "
                            "(SELECT COUNT(*) FROM ESCOPO_EXAMES X WHERE X.ID_ESCOPO = G.ID_ESCOPO) "
                            "FROM ESCOPO_PCMSO G JOIN ESCOPO_FUNCOES L ON L.ID_ESCOPO = G.ID_ESCOPO "
                            "JOIN CLIENTE_SETOR S ON S.ID_CLIENTE = G.ID_CLIENTE AND S.CODIGO = G.ID_SETOR "
                            "LEFT JOIN CLIENTE_FUNCAO F ON F.CODIGO = L.ID_FUNCAO "
                            "LEFT JOIN CLIENTE C ON C.ID_CLIENTE = G.ID_CLIENTE "
                            "WHERE G.ID_ESCOPO > 0 AND G.ANO_BASE = :A AND (S.DESATIVADO IS NULL OR S.DESATIVADO < 1) "
                            "AND (:TODOS = 1 OR G.ID_CLIENTE = :C) AND (:S <= 0 OR G.ID_SETOR = :S)"),
             { { QStringLiteral("A"), f.anoBase }, { QStringLiteral("TODOS"), todosClientes ? 1 : 0 },
                 { QStringLiteral("C"), f.idCliente }, { QStringLiteral("S"), comSetor ? f.idSetor : 0 } })) {
        Linha l;
        l.idCliente = r.value(0).toInt();
        l.idSetor = r.value(1).toInt();
        l.idFuncao = r.value(2).toInt();
        l.idEscopo = r.value(3).toInt();
        l.razaoSocial = r.value(4).toString().trimmed();
        l.descSetor = r.value(5).toString().trimmed();
        l.descFuncao = r.value(6).toString().trimmed();
        l.descFormat = r.value(7).toString().trimmed();
        l.periodicidade = textoPeriodicidade(r.value(8).toString());
        l.riscos = r.value(9).toInt() > 0 ? QStringLiteral("Sim") : QStringLiteral("Não");
        // exames() compares this field with "Sim" to skip groups without exams, so the text must
        // change in both places or in neither.
        l.complementares = r.value(10).toInt() > 0 ? QStringLiteral("Sim") : QStringLiteral("Não");
        out << l;
    }
    ordena(out, f.agrupamento);
    return out;
}

QVector<LinhaExame> exames(zk::data::Connection& c, const QVector<Linha>& linhas, Agrupamento agrupamento,
    const QString& idExame, const zk::Progresso& progresso)
{
    QVector<LinhaExame> out;
    if (agrupamento != ExamesPorCliente && agrupamento != ExamesPorExame)
        return out;
    // The exam filter counts only when grouping by exam; by client an idExame passed in is
    // ignored.
    const QString filtro = agrupamento == ExamesPorExame ? idExame.trimmed() : QString();
    QHash<int, QVector<std::pair<QString, QString>>> examesDoGrupo; // code, description
    QSet<QString> vistos;
    int feitas = 0;
    for (const Linha& l : linhas) {
        // The index is taken before it is incremented, so four rows report 0, 25, 50 and 75. The
        // product is 64-bit because a large row count times 100 could overflow an int. The
        // division is never by zero, as an empty list does not enter the loop.
        progresso.avanca(int(qint64(feitas++) * 100 / linhas.size()));
        if (l.complementares != QLatin1String("Sim"))
            continue;
        // The exams are queried once per group and reused for its other function rows.
        auto it = examesDoGrupo.find(l.idEscopo);
        if (it == examesDoGrupo.end()) {
            QVector<std::pair<QString, QString>> lista;
            for (const QSqlRecord& x : Sql::rows(c,
                     QStringLiteral("SELECT X.ID_EXAME, T.DESCRICAO FROM ESCOPO_EXAMES X LEFT JOIN TIPO_EXAME T ON "
                                    "T.CODIGO = X.ID_EXAME AND T.ID_EMPRESA = 1 WHERE X.ID_ESCOPO = :G"),
                     { { QStringLiteral("G"), l.idEscopo } })) {
                const QString codigo = x.value(0).toString().trimmed();
                const QString desc = x.value(1).toString().trimmed();
                // The outer join keeps an exam whose type is not found; its code then stands in
                // for the description, also in the sort and the duplicate check.
                lista.append({ codigo, desc.isEmpty() ? codigo : desc });
            }
            it = examesDoGrupo.insert(l.idEscopo, lista);
        }
        for (const auto& [codigo, descricao] : *it) {
            // The code filter comes before the duplicate check, so an unwanted code cannot take
            // the place of the wanted one when both share a description.
            if (!filtro.isEmpty() && codigo != filtro)
                continue;
            // By exam: one line per client and exam; by client: per exam, sector and function.
            const QString chave = agrupamento == ExamesPorExame
                ? QStringLiteral("%1|%2").arg(l.idCliente).arg(ordem(descricao))
                : QStringLiteral("%1|%2|%3|%4").arg(l.idCliente).arg(ordem(descricao)).arg(l.idSetor).arg(l.idFuncao);
            // The first row met wins. By exam, the sector, function and group of the result are
            // therefore those of the client's first row having that exam.
            if (vistos.contains(chave))
                continue;
            vistos.insert(chave);
            LinhaExame e;
            e.idCliente = l.idCliente;
            e.idSetor = l.idSetor;
            e.idFuncao = l.idFuncao;
            e.idEscopo = l.idEscopo;
            e.razaoSocial = l.razaoSocial;
            e.idExame = codigo;
            e.complementares = descricao;
            e.descSetor = l.descSetor;
            e.descFuncao = l.descFuncao;
            out << e;
        }
    }
    ordena(out, agrupamento);
    return out;
}

Quantitativo quantitativo(zk::data::Connection& c, const QVector<Linha>& linhas, const zk::Progresso& progresso)
{
    Quantitativo q;
    QSet<int> vistos;
    // Functions are counted per row, employees and exams per group. A group with three functions,
    // five employees and two exams adds 3, 5 and 2 to the totals, although it appears in three
    // rows.
    for (const Linha& l : linhas) {
        // totalFuncoes still holds the number of rows already handled here, so it doubles as the
        // progress index.
        progresso.avanca(int(qint64(q.totalFuncoes) * 100 / linhas.size()));
        ++q.totalFuncoes;
        if (vistos.contains(l.idEscopo))
            continue;
        vistos.insert(l.idEscopo);
        QuantitativoGrupo g;
        g.idEscopo = l.idEscopo;
        // The IN test counts an employee once even if the function is linked to the group twice.
        // An employee is active while the dismissal field is null or blank.
        g.empregados = Sql::value(c,
            QStringLiteral("SELECT COUNT(*) FROM EMPREGADO E WHERE E.ID_CLIENTE = :C AND E.CODIGO_SETOR = :S AND "
                           "E.CODIGO_FUNCAO IN (SELECT L.ID_FUNCAO FROM ESCOPO_FUNCOES L WHERE L.ID_ESCOPO = :G) "
                           "AND (E.DEMITIDO IS NULL OR TRIM(E.DEMITIDO) = '')"),
            { { QStringLiteral("C"), l.idCliente }, { QStringLiteral("S"), l.idSetor },
                { QStringLiteral("G"), l.idEscopo } })
                           .toInt();
        QSet<QString> exames;
        for (const QSqlRecord& x : Sql::rows(c,
                 QStringLiteral("SELECT X.ID_EXAME, T.DESCRICAO FROM ESCOPO_EXAMES X LEFT JOIN TIPO_EXAME T ON "
                                "T.CODIGO = X.ID_EXAME AND T.ID_EMPRESA = 1 WHERE X.ID_ESCOPO = :G ORDER BY "
                                "T.DESCRICAO, X.ID_EXAME"),
                 { { QStringLiteral("G"), l.idEscopo } })) {
            const QString codigo = x.value(0).toString().trimmed();
            // A code repeated in the group is listed and counted once, so totalExames matches the
            // lines in g.exames.
            if (exames.contains(codigo))
                continue;
            exames.insert(codigo);
            g.exames << ExameGrupo { codigo, x.value(1).toString().trimmed() };
        }
        q.totalExames += int(g.exames.size());
        q.totalEmpregados += g.empregados;
        q.grupos << g;
    }
    return q;
}

} // namespace ListagemFormatacao
