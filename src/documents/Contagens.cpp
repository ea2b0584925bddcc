/*
 * Counts a client's employees, in total and per sector, stores the counts, and looks up CIPA
 * figures by headcount. Reading a stored count also returns a snapshot of the rows as loaded; the
 * matching save takes that snapshot back and compares it inside its own transaction before
 * writing, so a change made meanwhile by another desk is not overwritten unseen. The per-sector
 * list is replaced as a whole, by delete and insert under a lock on the client row. Database
 * failures in the writing functions leave as zk::Error with a message fit for the operator.
 */
#include "documents/Contagens.h"

#include "core/GeralDatas.h"
#include "core/GeralDominio.h"
#include "core/GeralPrecos.h"
#include "core/GeralTextos.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

#include <algorithm>

namespace Sql = zk::data::Sql;

namespace Contagens {

const QString kErroGravacaoQtd = QStringLiteral("Ocorreram erros na gravação da quantidade de empregados.\nTente "
                                                "novamente, persistindo o erro consulte o administrador do sistema.");
const QString kErroGravacaoDados = QStringLiteral(
    "Ocorreram erros na gravação dos dados.\nTente novamente, persistindo o erro consulte o administrador do sistema.");
// recontaPorSetor deletes the stored counts without asking, so this question belongs before that
// call.
const QString kPerguntaReconta = QStringLiteral("Este processo limpa a quantidade de setores já\nconfigurados e grava "
                                                "um novo cálculo do \ncadastro de empregados. Continua?");

namespace {

const QString kCliente = QStringLiteral("CLIENTE");
// The order matters: leTotais reads these columns by position, and gravaTotais compares the same
// set before its update.
const QStringList kColunasTotais { QStringLiteral("QTD_EMP_TOTAL"), QStringLiteral("QTD_EMP_MASC"),
    QStringLiteral("QTD_EMP_FEM"), QStringLiteral("QTD_MEN_APRENDIZ"), QStringLiteral("QTD_EMP_CALCULO_MANUAL") };
const QString kAjuste = QStringLiteral("CLIENTES_AJUSTE_QTD_SETORES");

QVariantMap chaveCliente(int idCliente)
{
    return { { QStringLiteral("ID_CLIENTE"), idCliente } };
}

// Counts employees not dismissed who also meet condicao. That text joins the SQL as it stands, so
// it must be fixed text starting with " AND", with its values bound through p, which must already
// hold C.
int conta(Connection& c, const QString& condicao, zk::data::Params p)
{
    return Sql::value(
        c, QStringLiteral("SELECT COUNT(*) FROM EMPREGADO WHERE ID_CLIENTE = :C AND DEMITIDO IS NULL") + condicao, p)
        .toInt();
}

// Sorts by description; being stable, it leaves sectors with equal descriptions in the order they
// were appended.
void ordena(QVector<QtdSetor>& l)
{
    std::stable_sort(l.begin(), l.end(),
        [](const QtdSetor& a, const QtdSetor& b) { return Geral::MenorTexto(a.descricao, b.descricao); });
}

// The snapshot of the stored list that gravaPorSetor later checks against the table.
zk::data::LoadedList carregaGravadas(Connection& c, int idCliente)
{
    return zk::data::loadList(
        c, kAjuste, chaveCliente(idCliente), { QStringLiteral("ID_SETOR"), QStringLiteral("QTD_EMPREGADOS") });
}

// Every write of the stored list locks the client row first, so two desks'
// saves of one client's list run one after the other.
void travaCliente(Connection& c, int idCliente)
{
    // The key doubles as the loaded values, so no other client column is handed over for
    // comparison.
    zk::data::requireUnchanged(c, kCliente, chaveCliente(idCliente), chaveCliente(idCliente));
}

// A plain insert that relies on the caller having deleted the client's old rows in the same
// transaction.
void insere(Connection& c, int idCliente, int idSetor, int qtd)
{
    Sql::exec(c,
        QStringLiteral("INSERT INTO CLIENTES_AJUSTE_QTD_SETORES (ID_CLIENTE, ID_SETOR, QTD_EMPREGADOS) "
                       "VALUES (:C, :S, :Q)"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("S"), idSetor }, { QStringLiteral("Q"), qtd } });
}

// Puts the operator's message in front and keeps the cause as detail: the original detail if there
// is one, otherwise the original message.
[[noreturn]] void falha(const QString& mensagem, const zk::Error& e)
{
    throw zk::Error(mensagem, e.detail().isEmpty() ? e.message() : e.detail());
}

} // namespace

TotaisGravados leTotais(Connection& c, int idCliente)
{
    TotaisGravados r;
    r.carregado = zk::data::loadRow(c, kCliente, chaveCliente(idCliente), kColunasTotais);
    const auto v = [&](int i) { return r.carregado.value(kColunasTotais[i]).toInt(); };
    // Null columns read as 0, and the manual flag is on from 1 upwards. The untouched row stays in
    // carregado for gravaTotais.
    r.totais = Totais { v(0), v(1), v(2), v(3), v(4) >= 1 };
    return r;
}

Totais contaEmpregados(Connection& c, int idCliente, const QDate& hoje)
{
    const zk::data::Params p { { QStringLiteral("C"), idCliente } };
    Totais t;
    // The main window's count of lives is this total.
    t.total = Geral::ProcessaQtdVidas(c, idCliente);
    zk::data::Params s = p;
    s.insert(QStringLiteral("S"), QStringLiteral("M"));
    t.masculino = conta(c, QStringLiteral(" AND SEXO = :S"), s);
    // An empty or unknown sex is neither male nor female.
    s.insert(QStringLiteral("S"), QStringLiteral("F"));
    t.feminino = conta(c, QStringLiteral(" AND SEXO = :S"), s);
    // Starts again from p rather than s, because this query has no :S to bind.
    zk::data::Params m = p;
    m.insert(QStringLiteral("D"), QDateTime(Geral::SubtraiAno(hoje, 18), QTime(0, 0)));
    t.menores = conta(c, QStringLiteral(" AND DATA_NASCIMENTO >= :D"), m);
    return t;
}

// Saves the five totals if the client row still holds the values in carregado, which must come
// from leTotais. The check and the update share one transaction, so a failure in either leaves the
// row as it was.
void gravaTotais(Connection& c, int idCliente, const Totais& t, const QVariantMap& carregado)
{
    try {
        zk::data::Transaction tr(c);
        zk::data::requireUnchanged(c, kCliente, chaveCliente(idCliente), carregado, kColunasTotais);
        Sql::exec(c,
            QStringLiteral("UPDATE CLIENTE SET QTD_EMP_TOTAL = :T, QTD_EMP_MASC = :M, QTD_EMP_FEM = :F, "
                           "QTD_MEN_APRENDIZ = :N, QTD_EMP_CALCULO_MANUAL = :K WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("T"), t.total }, { QStringLiteral("M"), t.masculino },
                { QStringLiteral("F"), t.feminino }, { QStringLiteral("N"), t.menores },
                { QStringLiteral("K"), t.manual ? 1 : 0 }, { QStringLiteral("C"), idCliente } });
        tr.commit();
    } catch (const zk::ConflictError&) {
        // A conflict goes on unchanged, so the caller can tell it from a failed save and load the
        // row again.
        throw;
    } catch (const zk::Error& e) {
        falha(kErroGravacaoQtd, e);
    }
}

// Joins the stored counts with the client's sectors that have none yet, which appear with 0.
// Deactivated sectors are listed too, and a stored row whose sector no longer exists stays with an
// empty description.
ListaSetores listaPorSetor(Connection& c, int idCliente)
{
    ListaSetores r;
    // Read before the rows shown: if another desk saves in between, the older snapshot makes the
    // later save stop instead of overwriting.
    r.gravadas = carregaGravadas(c, idCliente);
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT a.ID_SETOR, s.DESCRICAO, a.QTD_EMPREGADOS FROM CLIENTES_AJUSTE_QTD_SETORES a "
                            "LEFT JOIN CLIENTE_SETOR s ON s.ID_CLIENTE = a.ID_CLIENTE AND s.CODIGO = a.ID_SETOR "
                            "WHERE a.ID_CLIENTE = :C ORDER BY a.ID_SETOR"),
             { { QStringLiteral("C"), idCliente } })) {
        r.linhas.append(QtdSetor { l.value(0).toInt(), l.value(1).toString(), l.value(2).toInt() });
        r.total += l.value(2).toInt();
    }
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT CODIGO, DESCRICAO FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C ORDER BY CODIGO"),
             { { QStringLiteral("C"), idCliente } })) {
        const int setor = l.value(0).toInt();
        if (std::none_of(r.linhas.cbegin(), r.linhas.cend(), [&](const QtdSetor& q) { return q.idSetor == setor; }))
            r.linhas.append(QtdSetor { setor, l.value(1).toString(), 0 });
    }
    ordena(r.linhas);
    return r;
}

// Replaces the stored list with fresh counts. The delete covers all of the client's sectors but
// only active ones are inserted, so a deactivated sector loses its stored count.
ListaSetores recontaPorSetor(Connection& c, int idCliente, const zk::Progresso& progresso)
{
    ListaSetores r;
    zk::FimDoProgresso fim(progresso);
    progresso.mostra(QStringLiteral("Recalculando quantidade de empregados por setores..."));
    try {
        zk::data::Transaction tr(c);
        travaCliente(c, idCliente);
        Sql::exec(c, QStringLiteral("DELETE FROM CLIENTES_AJUSTE_QTD_SETORES WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), idCliente } });
        const auto setores = Sql::rows(c,
            QStringLiteral("SELECT CODIGO, DESCRICAO FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C "
                           "AND (DESATIVADO IS NULL OR DESATIVADO < 1) ORDER BY CODIGO"),
            { { QStringLiteral("C"), idCliente } });
        const int n = int(setores.size());
        for (int i = 0; i < n; ++i) {
            const int setor = setores[size_t(i)].value(0).toInt();
            // The sector is active (the query above): the shared count of its
            // employees not dismissed is the rule.
            const int qtd = Geral::CalcQtdTrabSetor(c, idCliente, setor);
            r.linhas.append(QtdSetor { setor, setores[size_t(i)].value(1).toString(), qtd });
            insere(c, idCliente, setor, qtd);
            // With 4 sectors this reports 0, 25, 50 and 75. Without sectors the loop never runs,
            // so n = 0 is never a divisor.
            progresso.avanca(i * 100 / n);
            r.total += qtd;
        }
        tr.commit();
    } catch (const zk::Error& e) {
        falha(kErroGravacaoDados, e);
    }
    // Read after the commit, so the snapshot holds the new rows and the operator can go on to
    // gravaPorSetor from this result.
    r.gravadas = carregaGravadas(c, idCliente);
    ordena(r.linhas);
    return r;
}

// Stores linhas as the client's whole list: a sector left out of it loses its row, and an empty
// list clears them all.
void gravaPorSetor(Connection& c, int idCliente, const QVector<QtdSetor>& linhas, const zk::data::LoadedList& gravadas,
    const zk::Progresso& progresso)
{
    zk::FimDoProgresso fim(progresso);
    progresso.mostra(QStringLiteral("Gravando quantidade de empregados..."));
    try {
        zk::data::Transaction tr(c);
        travaCliente(c, idCliente);
        // Must follow the lock and precede the delete: checked before the lock, the list could
        // still be changed by another desk's save; checked after the delete, there would be
        // nothing left to compare.
        zk::data::requireListUnchanged(c, gravadas);
        Sql::exec(c, QStringLiteral("DELETE FROM CLIENTES_AJUSTE_QTD_SETORES WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), idCliente } });
        for (int i = 0; i < linhas.size(); ++i) {
            insere(c, idCliente, linhas[i].idSetor, linhas[i].qtd);
            progresso.avanca(i * 100 / int(linhas.size()));
        }
        tr.commit();
    } catch (const zk::ConflictError&) {
        throw;
    } catch (const zk::Error& e) {
        falha(kErroGravacaoQtd, e);
    }
}

int soma(const QVector<QtdSetor>& linhas)
{
    int s = 0;
    for (const QtdSetor& l : linhas)
        s += l.qtd;
    return s;
}

// Picks the headcount column of the CIPA table. The limits are inclusive and ascending, and the
// first match wins, so the order of the list must be kept: 50 gives NR_EMP_30_A_50, 51 gives
// NR_EMP_51_A_80, and 10001 falls through to the last column. Zero lands in the first band.
QString colunaCipa(int qtd)
{
    struct Faixa {
        int ate;
        const char* coluna;
    };
    static const Faixa faixas[] = { { 19, "NR_EMP_0_A_19" }, { 29, "NR_EMP_20_A_29" }, { 50, "NR_EMP_30_A_50" },
        { 80, "NR_EMP_51_A_80" }, { 100, "NR_EMP_81_A_100" }, { 120, "NR_EMP_101_A_120" }, { 140, "NR_EMP_121_A_140" },
        { 300, "NR_EMP_141_A_300" }, { 500, "NR_EMP_301_A_500" }, { 1000, "NR_EMP_501_A_1000" },
        { 2500, "NR_EMP_1001_A_2500" }, { 5000, "NR_EMP_2501_A_5000" }, { 10000, "NR_EMP_5001_A_10000" } };
    for (const Faixa& f : faixas)
        if (qtd <= f.ate)
            return QLatin1String(f.coluna);
    return QStringLiteral("ACIMA_DE_10000");
}

int totalCipeiros(Connection& c, int grauRisco, const QString& efetivoSuplente, int qtd)
{
    // The column comes from the fixed band list above.
    const QString coluna = colunaCipa(qtd);
    // A column name cannot be bound as a parameter and goes into the SQL as text, hence the
    // identifier check.
    Sql::requireIdentifier(coluna);
    // The risk grade is bound as text. If several rows match, the lowest ITEM counts; no row or a
    // null gives 0.
    const auto l = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 %1 FROM CNAE_DIMENSIONAMENTO_CIPA_V2 WHERE GRAU_RISCO = :G "
                       "AND EFETIVO_SUPLENTE = :E ORDER BY ITEM")
            .arg(coluna),
        { { QStringLiteral("G"), QString::number(grauRisco) }, { QStringLiteral("E"), efetivoSuplente } });
    return l.empty() ? 0 : l.front().value(0).toInt();
}

// The duration is tested first, so up to 180 the headcount plays no part. At 181, a headcount of
// 50 gives 1, 51 to 70 gives 4, and 71 gives 3.
int cipaPCMAT(int duracaoObra, int totalFunc)
{
    if (duracaoObra <= 180)
        return 2;
    if (totalFunc <= 50)
        return 1;
    return totalFunc <= 70 ? 4 : 3;
}

int cipaPCMAT(Connection& c, int idCliente, int totalFunc)
{
    // A missing client or a null duration reads as 0 and so takes the short-duration branch,
    // giving 2.
    const int duracao = Sql::value(c, QStringLiteral("SELECT DURACAO_OBRA FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"),
            idCliente } }).toInt();
    return cipaPCMAT(duracao, totalFunc);
}

} // namespace Contagens
