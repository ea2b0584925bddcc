/*
 * Carries out actions on many employees at once: lists them for selection, gives them a folder
 * number, marks them as dismissed or deletes them. Each function that writes opens one transaction
 * around its whole loop and commits after the last employee, so an exception on the way leaves
 * before the commit. Code lists pass through unicos() first, which keeps previews, updates and
 * deletions from handling an employee twice. Progress is reported per employee handled and reaches
 * 100 before the commit.
 */
#include "registry/employees/LoteEmpregados.h"

#include "core/MarcaDemissao.h"
#include "core/NumeroPasta.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QHash>
#include <QSet>
#include <QSqlRecord>

#include <algorithm>

namespace Sql = zk::data::Sql;
using zk::data::Params;

namespace LoteEmpregados {

namespace {

// Statements that take these parameters have to call them :C and :E; ConfigurarPastas() adds :P to
// the same set.
Params chave(const Chave& k)
{
    return { { QStringLiteral("C"), k.idCliente }, { QStringLiteral("E"), k.codigo } };
}

// Each code once, in the order given.
QList<int> unicos(const QList<int>& codigos)
{
    // Codes of zero or less are dropped too: 5, 3, 5, 0 gives 5, 3.
    QList<int> r;
    QSet<int> vistos;
    for (int c : codigos)
        if (c > 0 && !vistos.contains(c)) {
            vistos.insert(c);
            r << c;
        }
    return r;
}

// Integer division rounds down, so 3 of 7 reports 42. The test on total guards the division, and
// an empty callback is ignored.
void avanca(const std::function<void(int)>& progresso, int feitos, int total)
{
    if (progresso && total > 0)
        progresso(feitos * 100 / total);
}

// Reads columns by position, so the statement has to select kColunasLinha and nothing before it.
// Function and sector names are looked up separately for each row. The field cliente is left
// empty; only linhas() fills it.
QList<Linha> leLinhas(Connection& c, const QString& sql, const Params& p)
{
    QList<Linha> r;
    for (const QSqlRecord& l : Sql::rows(c, sql, p)) {
        Linha x;
        x.idCliente = l.value(0).toInt();
        x.codigo = l.value(1).toInt();
        x.nome = l.value(2).toString().trimmed();
        x.funcao = Empregados::descFuncao(c, x.idCliente, l.value(3).toInt());
        x.setor = Empregados::descSetor(c, x.idCliente, l.value(4).toInt());
        x.pasta = l.value(5).toInt();
        r << x;
    }
    // Sorted here rather than in SQL to compare by the rules of the locale, by name and then by
    // sector. Full ties keep the order of the query.
    std::stable_sort(r.begin(), r.end(), [](const Linha& a, const Linha& b) {
        const int n = QString::localeAwareCompare(a.nome, b.nome);
        return n != 0 ? n < 0 : QString::localeAwareCompare(a.setor, b.setor) < 0;
    });
    return r;
}

// The order is tied to the indexes 0 to 5 in leLinhas(): moving or inserting a column here means
// changing them there.
const QString kColunasLinha
    = QStringLiteral("E.ID_CLIENTE, E.CODIGO, E.NOME, E.CODIGO_FUNCAO, E.CODIGO_SETOR, E.NR_PASTA");

} // namespace

QList<Linha> ativos(Connection& c, int idCliente)
{
    return leLinhas(c,
        QStringLiteral("SELECT %1 FROM EMPREGADO E WHERE E.ID_CLIENTE = :C AND E.DEMITIDO IS NULL").arg(kColunasLinha),
        { { QStringLiteral("C"), idCliente } });
}

// Gives one row per medical record, so an employee with two exams in the period is listed twice.
// QTime() is invalid and QDateTime turns it into midnight: 1 to 31 March reads from 1 March 00:00
// to before 1 April 00:00.
QList<Linha> examinadosEntre(Connection& c, int idCliente, const QDate& de, const QDate& ate)
{
    // The whole last day counts, whatever time a record carries.
    return leLinhas(c,
        QStringLiteral("SELECT %1 FROM FICHA_MEDICA F JOIN EMPREGADO E ON E.ID_CLIENTE = F.ID_CLIENTE AND E.CODIGO = "
                       "F.ID_EMPREGADO WHERE F.ID_CLIENTE = :C AND F.DATA_EXAME >= :DE AND F.DATA_EXAME < :ATE")
            .arg(kColunasLinha),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("DE"), QDateTime(de, QTime()) },
            { QStringLiteral("ATE"), QDateTime(ate.addDays(1), QTime()) } });
}

// Runs one query per key, so a key whose employee no longer exists just adds no row.
QList<Linha> linhas(Connection& c, const QList<Chave>& chaves)
{
    QList<Linha> r;
    for (const Chave& k : chaves) {
        QList<Linha> l = leLinhas(c,
            QStringLiteral("SELECT %1 FROM EMPREGADO E WHERE E.ID_CLIENTE = :C AND E.CODIGO = :E").arg(kColunasLinha),
            chave(k));
        for (Linha& x : l) {
            x.cliente = Sql::value(c, QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTE WHERE ID_CLIENTE = :C"),
                { { QStringLiteral("C"), x.idCliente } })
                            .toString()
                            .trimmed();
            r << x;
        }
    }
    // leLinhas() has sorted only within a single key, so the combined list needs its own sort.
    // Equal names keep the order of the keys.
    std::stable_sort(r.begin(), r.end(),
        [](const Linha& a, const Linha& b) { return QString::localeAwareCompare(a.nome, b.nome) < 0; });
    return r;
}

const QString kPastaNaoGerada = QStringLiteral(
    "Todos os registros selecionados estão com a pasta zerada\ne não foi possível gerar um número de pasta para o "
    "processamento.\nTente novamente, persistindo o erro consulte o administrador do sistema.");

// The limit itself does not ask; only a larger selection does.
bool perguntaSelecaoGrande(int empregados)
{
    return empregados > kLimiteSemPergunta;
}

// Offers the distinct folder numbers already used by the marked employees. Only when none of them
// has one is a new number generated, so numeros then holds that single entry.
Pastas pastasParaEscolha(Connection& c, const QList<Chave>& marcados)
{
    QSet<int> vistos;
    for (const Chave& k : marcados) {
        const QVariant p = Sql::value(
            c, QStringLiteral("SELECT NR_PASTA FROM EMPREGADO WHERE ID_CLIENTE = :C AND CODIGO = :E"), chave(k));
        // NULL and zero both count as having no folder.
        if (!p.isNull() && p.toInt() > 0)
            vistos.insert(p.toInt());
    }
    Pastas r;
    for (int p : vistos)
        r.numeros << QString::number(p);
    // As text: the list the operator knows sorts "100" before "20".
    std::sort(r.numeros.begin(), r.numeros.end());
    if (!r.numeros.isEmpty())
        return r;
    // A failure to generate is reported through falhou with numeros left empty, since the
    // exception comes before the append. Errors from the reads above are not caught and reach the
    // caller.
    try {
        r.gerada = Geral::GeraNumeroPasta(c);
        r.numeros << QString::number(r.gerada);
    } catch (const zk::Error&) {
        r.falhou = true;
    }
    return r;
}

QString mensagemPastaGerada(int numero)
{
    return QStringLiteral("Todos os registros selecionados estão com a pasta zerada\nFoi gerado o número %1 para o "
                          "processamento.\n\nSelecione o numero na caixa de seleção e clique em \"gravar pasta\"")
        .arg(numero);
}

// Writes the same number to every marked employee, replacing any folder they had.
void ConfigurarPastas(Connection& c, const QList<Chave>& marcados, int pasta)
{
    zk::data::Transaction t(c);
    for (const Chave& k : marcados) {
        Params p = chave(k);
        p.insert(QStringLiteral("P"), pasta);
        Sql::exec(c, QStringLiteral("UPDATE EMPREGADO SET NR_PASTA = :P WHERE ID_CLIENTE = :C AND CODIGO = :E"), p);
    }
    t.commit();
}

// Only reads: it returns who should be marked and with which date, by ascending code.
// AjustaCadastro() does the writing.
QList<Demissao> aDemitirPelasFichas(Connection& c, int idCliente)
{
    // The one rule the record list and the editor derive the mark by. Three
    // plain reads of the client's rows, joined here: no plan can turn them
    // into a walk over every client's records.
    const Params cli = { { QStringLiteral("C"), idCliente } };
    // Groups the records by employee. The query has no ORDER BY, so the records of one employee
    // come in no promised order.
    QHash<int, QVector<Geral::FichaDemissao>> fichas;
    // "|| ''": the exam-type index would gather the records of every client.
    for (const QSqlRecord& l :
        Sql::rows(c,
            QStringLiteral("SELECT ID_EMPREGADO, ID_FICHA, TIPO_EXAME, DATA_EXAME FROM FICHA_MEDICA WHERE ID_CLIENTE = "
                           ":C AND TIPO_EXAME || '' IN ('0', '1', '2', '3', '4')"),
            cli))
        fichas[l.value(0).toInt()].push_back({ l.value(1).toInt(), l.value(2).toString(), l.value(3).toDate() });
    // Keeps the latest DATA_DEMISSAO among each employee's readmission rows.
    QHash<int, QDate> readmissao;
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT ID_EMPREGADO, MAX(DATA_DEMISSAO) FROM EMPREGADO_READMITIDO WHERE ID_CLIENTE = :C "
                            "GROUP BY ID_EMPREGADO"),
             cli))
        readmissao.insert(l.value(0).toInt(), l.value(1).toDate());
    QList<Demissao> r;
    // COALESCE is needed because NULL <> 'S' is not true in SQL; without it employees with no mark
    // would be skipped.
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT CODIGO FROM EMPREGADO WHERE ID_CLIENTE = :C AND COALESCE(DEMITIDO, '') <> 'S' "
                            "ORDER BY CODIGO"),
             cli)) {
        const int e = l.value(0).toInt();
        // value() gives an empty list or a null date for an employee missing from a hash, so
        // everyone goes through the same rule. Only those for whom it yields a date are added.
        if (const auto data = Geral::DemissaoPelasFichas(fichas.value(e), readmissao.value(e)))
            r.append({ e, *data });
    }
    return r;
}

// The list is worked out inside the transaction that writes it. Employees marked here no longer
// pass the DEMITIDO test, so a second run does not pick them up again.
int AjustaCadastro(Connection& c, int idCliente, const std::function<void(int)>& progresso)
{
    zk::data::Transaction t(c);
    const QList<Demissao> lista = aDemitirPelasFichas(c, idCliente);
    int feitos = 0;
    for (const Demissao& d : lista) {
        Sql::exec(c,
            QStringLiteral("UPDATE EMPREGADO SET DEMITIDO = 'S', DATA_DEMISSAO = :D WHERE ID_CLIENTE = :C AND "
                           "CODIGO = :E"),
            { { QStringLiteral("D"), QDateTime(d.data, QTime()) }, { QStringLiteral("C"), idCliente },
                { QStringLiteral("E"), d.codigo } });
        avanca(progresso, ++feitos, int(lista.size()));
    }
    t.commit();
    return int(lista.size());
}

// Sets only the mark and leaves DATA_DEMISSAO as it is, unlike AjustaCadastro(). A code that
// belongs to another client matches no row and adds nothing to the count returned.
int DemiteEmLote(Connection& c, int idCliente, const QList<int>& codigos)
{
    zk::data::Transaction t(c);
    int n = 0;
    for (int e : unicos(codigos))
        n += Sql::execAffected(c,
            QStringLiteral("UPDATE EMPREGADO SET DEMITIDO = 'S' WHERE ID_CLIENTE = :C AND CODIGO = :E"),
            { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), e } });
    t.commit();
    return n;
}

// Adds up the previews over the same distinct codes that EliminaEmLote() goes through, so a
// repeated code does not inflate the totals in the question.
Empregados::Previa previaLote(Connection& c, const QList<int>& codigos)
{
    Empregados::Previa r;
    for (int e : unicos(codigos)) {
        const Empregados::Previa p = Empregados::previaEliminacao(c, e);
        r.fichas += p.fichas;
        r.eventos += p.eventos;
        r.eventosEnviados += p.eventosEnviados;
        r.agendamentos += p.agendamentos;
    }
    return r;
}

QString perguntaLote(int empregados, const Empregados::Previa& p)
{
    QString s = QStringLiteral(
        "Confirma a eliminação de todos os empregados selecionados?\nIsto implicará na eliminação de toda a "
        "movimentação do empregado em referência, ou seja, agendamentos, fichas médicas, ppras, cat, eventos do "
        "Esocial, etc.");
    // Each arg() fills the lowest marker left, so the calls have to follow the order of the text:
    // employees, records, appointments, events.
    s += QStringLiteral("\n\nSerão eliminados %1 empregado(s), %2 ficha(s) médica(s), %3 agendamento(s) e %4 "
                        "evento(s) do eSocial")
             .arg(empregados)
             .arg(p.fichas)
             .arg(p.agendamentos)
             .arg(p.eventos);
    // The events already sent are part of the event total, not added to it, and are mentioned only
    // when there are some.
    if (p.eventosEnviados > 0)
        s += QStringLiteral(", dos quais %1 já enviado(s)").arg(p.eventosEnviados);
    return s + QLatin1Char('.');
}

// Returns how many employees were found and passed to elimina(), which can be fewer than the codes
// given.
int EliminaEmLote(Connection& c, const QList<int>& codigos, const Empregados::Contexto& ctx,
    const std::function<void(int)>& progresso)
{
    zk::data::Transaction t(c);
    const QList<int> lista = unicos(codigos);
    int n = 0, feitos = 0;
    for (int e : lista) {
        // The client and the name are looked up by code alone and have to be read before the
        // deletion, which takes both.
        const auto linha = Sql::rows(c, QStringLiteral("SELECT ID_CLIENTE, NOME FROM EMPREGADO WHERE CODIGO = :E"),
            { { QStringLiteral("E"), e } });
        if (!linha.empty()) {
            Empregados::elimina(c, linha.front().value(0).toInt(), e, linha.front().value(1).toString().trimmed(), ctx);
            ++n;
        }
        // Advances for a code that was not found as well, so the share still ends at 100.
        avanca(progresso, ++feitos, int(lista.size()));
    }
    t.commit();
    return n;
}

// Takes employees with no DEMITIDO value. The subquery compares only the employee code, so a
// record filed under any client is enough to keep someone off the list.
QList<int> semFicha(Connection& c, int idCliente)
{
    QList<int> r;
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT E.CODIGO FROM EMPREGADO E WHERE E.ID_CLIENTE = :C AND E.DEMITIDO IS NULL AND NOT "
                            "EXISTS (SELECT 1 FROM FICHA_MEDICA F WHERE F.ID_EMPREGADO = E.CODIGO) ORDER BY E.CODIGO"),
             { { QStringLiteral("C"), idCliente } }))
        r << l.value(0).toInt();
    return r;
}

int EliminaSemFicha(
    Connection& c, int idCliente, const Empregados::Contexto& ctx, const std::function<void(int)>& progresso)
{
    zk::data::Transaction t(c);
    // The list is complete before the first deletion, so the deletions do not change what the loop
    // goes through or the total for the progress.
    const QList<int> lista = semFicha(c, idCliente);
    int feitos = 0;
    for (int e : lista) {
        const QString nome = Sql::value(
            c, QStringLiteral("SELECT NOME FROM EMPREGADO WHERE CODIGO = :E"), { { QStringLiteral("E"), e } })
                                 .toString()
                                 .trimmed();
        Empregados::elimina(c, idCliente, e, nome, ctx);
        avanca(progresso, ++feitos, int(lista.size()));
    }
    t.commit();
    return int(lista.size());
}

} // namespace LoteEmpregados
