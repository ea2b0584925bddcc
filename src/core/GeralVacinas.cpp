/*
 * Judges an employee's vaccination state from the recorded dose dates and keeps a client's
 * employee and vaccine list complete. ChecaSituacao reads the vaccine's rule and the doses, asks
 * the two booster checks when the rule calls for them, and returns a code that TextoSituacaoVacina
 * words. ProcessaVacinas walks the client's employees, moves dates from the old dose columns into
 * VACINACAO_REFORCOS and adds the rows they lack. The judgement reads that table alone, so dates
 * still in the old columns do not count until they have been moved.
 */
#include "core/GeralVacinas.h"

#include "core/Aguarde.h"
#include "core/GeralDatas.h"
#include "core/GeralPCMSO.h"
#include "core/ServicosSql.h"
#include "platform/common/Error.h"
#include "platform/data/Transaction.h"

#include <QHash>
#include <QSet>

#include <array>
#include <memory>
#include <vector>

namespace Sql = zk::data::Sql;
using namespace Geral::servicos;

namespace Geral {

namespace {

// Dose dates, newest first, optionally from a date on.
std::vector<QDate> doses(zk::data::Connection& c, int idCliente, int idEmpregado, int idVacina,
                         const QDate& desde = {}, const QDate& ate = {})
{
    // Both date limits are inclusive and apply only when valid. Callers depend on the descending
    // order: front() is the latest dose, and d[i + 1] is the dose given before d[i].
    QString sql = QStringLiteral("SELECT DATA_REFORCO FROM VACINACAO_REFORCOS WHERE ID_CLIENTE = :C "
                                 "AND ID_EMPREGADO = :E AND ID_VACINA = :V AND DATA_REFORCO IS NOT NULL");
    zk::data::Params p{{QStringLiteral("C"), idCliente}, {QStringLiteral("E"), idEmpregado}, {QStringLiteral("V"), idVacina}};
    if (desde.isValid()) {
        sql += QStringLiteral(" AND DATA_REFORCO >= :DE");
        p.insert(QStringLiteral("DE"), desde);
    }
    if (ate.isValid()) {
        sql += QStringLiteral(" AND DATA_REFORCO <= :ATE");
        p.insert(QStringLiteral("ATE"), ate);
    }
    sql += QStringLiteral(" ORDER BY DATA_REFORCO DESC");
    std::vector<QDate> out;
    for (const QSqlRecord& r : Sql::rows(c, sql, p))
        out.push_back(r.value(0).toDate());
    return out;
}

} // namespace

QString TextoSituacaoVacina(int situacao)
{
    // The codes are those ChecaSituacao returns; 1 is also the state ProcessaVacinas writes on new
    // rows. Its 0, for a vaccine it cannot judge, gets an empty text.
    switch (situacao) {
    case 1: return QStringLiteral("S.L. (Sem Lançamento)");
    case 2: return QStringLiteral("C.T. (Ciclo Incompleto)");
    case 3: return QStringLiteral("E.D. (Em dia)");
    case 4: return QStringLiteral("V.C. (Vencida)");
    case 5: return QStringLiteral("R.I. (Reforco Insuficiente)");
    case 6: return QStringLiteral("C.I. (Ciclo Irregular)");
    default: return {};
    }
}

// Tests run from the least information to the most, and the first that fails decides: no usable
// rule (0), no dose (1), too few doses (2), no regular series (6), boosters missing (5), and only
// then expired (4) or up to date (3). Changing the order changes the answer for an employee who
// fails several of them.
int ChecaSituacao(zk::data::Connection& c, int idCliente, int idEmpregado, int idVacina, const QDate& hoje)
{
    const auto vac = linha(c,
                           QStringLiteral("SELECT QTD_DOSES, DTD_REFORCOS, INTERVALO_DOSE02, INTERVALO_DOSE03 "
                                          "FROM VACINAS WHERE ID_VACINA = :V"),
                           {{QStringLiteral("V"), idVacina}});
    if (!vac)
        return 0;
    // The column holds one less than the number of doses in the series: a stored 0 means a single
    // dose and 2 means three. Results outside one to three have no rule here and end as 0.
    const int n = inteiroDe(vac->value(0)) + 1;
    const int reforco = inteiroDe(vac->value(1));
    const int i2 = inteiroDe(vac->value(2));
    const int i3 = inteiroDe(vac->value(3));
    if (n < 1 || n > 3)
        return 0;

    const std::vector<QDate> d = doses(c, idCliente, idEmpregado, idVacina);
    if (d.empty())
        return 1;
    const size_t qtd = d.size();
    if (n > 1 && qtd < size_t(n))
        return 2;

    // With a single dose there is no series to check, so the latest date alone decides. Booster
    // rule 1 gives it ten years and rule 2 one year; with another value it does not expire. The
    // comparison is strict, so the vaccine is still up to date on the very day the term ends.
    if (n == 1) {
        const QDate ultima = d.front();
        switch (reforco) {
        case 1: return Geral::SomaAno(ultima, 10) < hoje ? 4 : 3;
        case 2: return Geral::SomaAno(ultima, 1) < hoje ? 4 : 3;
        default: return 3;
        }
    }

    // The oldest regular series among neighbouring doses.
    QDate s;
    // The walk goes from the newest pair to the oldest and overwrites s, so the oldest pair within
    // the limit wins and s is its first dose. With a limit of 60 and doses on 01/01/2023,
    // 01/02/2020 and 01/01/2020, the first pair is too far apart, the second is 31 days apart, and
    // s is 01/01/2020.
    if (n == 2) {
        for (size_t i = 0; i + 1 < qtd; ++i)
            if (Geral::DifDias(d[i + 1], d[i]) <= i2)
                s = d[i + 1];
    } else {
        size_t i = 0;
        // Here i is the newest dose of a candidate group of three. A gap that is too long moves i
        // to the dose on its far side, since no series can span it. A match records the group's
        // earliest date and moves on by two, so that dose can also be the newest of the next
        // group: five evenly spaced doses set s to d[2] and then to d[4].
        while (i + 1 < qtd) {
            if (Geral::DifDias(d[i + 1], d[i]) > i2) {
                i += 1;
                continue;
            }
            // Only two doses are left, and the next test would read past the end of the list.
            if (i + 2 >= qtd)
                break;
            if (Geral::DifDias(d[i + 2], d[i + 1]) > i3) {
                i += 2;
                continue;
            }
            s = d[i + 2];
            i += 2;
        }
    }
    // There are enough doses, but none of the groups tried kept the intervals; boosters are not
    // looked at in that case.
    if (!s.isValid())
        return 6;
    const QDate ultima = d.front();
    switch (reforco) {
    case 1:
        // Counting from 1 January of the year the series began brings the series' own doses into
        // the check, so the gap between the series and the first booster is measured too.
        if (!ReforcoACada10Anos(c, QDate(s.year(), 1, 1), idCliente, idEmpregado, idVacina))
            return 5;
        return Geral::SomaAno(ultima, 10) <= hoje ? 4 : 3;
    case 2:
        if (!ReforcoAnoAAno(c, quint16(s.year()), idCliente, idEmpregado, idVacina, hoje))
            return 5;
        return Geral::SomaAno(ultima, 1) <= hoje ? 4 : 3;
    default:
        return 3;
    }
}

bool ReforcoACada10Anos(zk::data::Connection& c, const QDate& aPartirDe, int idCliente, int idEmpregado, int idVacina)
{
    // Only gaps between neighbouring doses are measured, so none or one dose passes. The time from
    // the last dose to today is left to the caller, which tests it separately.
    const std::vector<QDate> d = doses(c, idCliente, idEmpregado, idVacina, aPartirDe);
    for (size_t i = 0; i + 1 < d.size(); ++i)
        if (Geral::DifAnos(d[i + 1], d[i]) > 10)
            return false;
    return true;
}

bool ReforcoAnoAAno(zk::data::Connection& c, quint16 primeiroAno, int idCliente, int idEmpregado, int idVacina,
                    const QDate& hoje)
{
    // Needs a dose in every calendar year from the first to the current one, both included, at one
    // query per year. From 2021 to a date in 2024 that is four queries, ending at the first empty
    // year. A first year later than today's passes without a query.
    for (int ano = primeiroAno; ano <= hoje.year(); ++ano)
        if (doses(c, idCliente, idEmpregado, idVacina, QDate(ano, 1, 1), QDate(ano, 12, 31)).empty())
            return false;
    return true;
}

// True means the row has been committed. False means the list was left as it was; database errors
// of other kinds go on to the caller. The entry type is stored cut to 15 characters.
bool LancaVacina(zk::data::Connection& c, int idCliente, int idEmpregado, int idVacina, const QString& tipoLancamento,
                 int situacao)
{
    try {
        zk::data::Transaction t(c);
        Sql::exec(c,
                  QStringLiteral("INSERT INTO EMPREGADOS_VAC_INDIVIDUAL (ID_CLIENTE, ID_EMPREGADO, ID_VACINA, "
                                 "TIPO_LANCAMENTO, SITUACAO) VALUES (:C, :E, :V, :T, :S)"),
                  {{QStringLiteral("C"), idCliente},
                   {QStringLiteral("E"), idEmpregado},
                   {QStringLiteral("V"), idVacina},
                   {QStringLiteral("T"), tipoLancamento.left(15)},
                   {QStringLiteral("S"), situacao}});
        t.commit();
        return true;
    } catch (const zk::DbError& e) {
        // Already in the list, or the employee or vaccine is gone: nothing to add.
        if (e.kind() == zk::DbError::Kind::UniqueKey || e.kind() == zk::DbError::Kind::ForeignKey)
            return false;
        throw;
    }
}

namespace {

using ChaveVacina = QPair<int, int>; // employee, vaccine

// An old dose column's date; 30/12/1899 (the empty date) and null are none.
QDate doseAntiga(const QVariant& v)
{
    if (v.isNull())
        return {};
    const QDate d = v.toDate();
    // An invalid QDate is the mark for "no dose": ProcessaVacinas tests for it and moveDoses skips
    // it.
    return d.isValid() && d != QDate(1899, 12, 30) ? d : QDate();
}

// Moves the row's old dose dates into VACINACAO_REFORCOS, each date once,
// and empties the columns. Returns the dates inserted.
int moveDoses(zk::data::Connection& c, int idCliente, int idEmpregado, int idVacina, const std::array<QDate, 3>& datas)
{
    // Opens no transaction of its own and relies on the caller's: the dates are inserted first and
    // the columns emptied last, and both have to stand or fall together or dates could be lost.
    int movidas = 0;
    for (const QDate& d : datas) {
        if (!d.isValid())
            continue;
        const zk::data::Params p { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEmpregado },
            { QStringLiteral("V"), idVacina }, { QStringLiteral("D"), d } };
        // The count also sees rows inserted earlier in this loop, so the same date in DOSE_01 and
        // DOSE_02 is stored once. A date already recorded uses up no new number either.
        if (inteiro(c,
                QStringLiteral("SELECT COUNT(*) FROM VACINACAO_REFORCOS WHERE ID_CLIENTE = :C AND ID_EMPREGADO = :E "
                               "AND ID_VACINA = :V AND DATA_REFORCO = :D"),
                p)
            > 0)
            continue;
        zk::data::Params ins = p;
        ins.insert(QStringLiteral("K"), Sql::nextId(c, QStringLiteral("CODIGO_VACINACAO_REFORCO")));
        Sql::exec(c,
            QStringLiteral("INSERT INTO VACINACAO_REFORCOS (ID_REFORCO, ID_CLIENTE, ID_EMPREGADO, ID_VACINA, "
                           "DATA_REFORCO) VALUES (:K, :C, :E, :V, :D)"),
            ins);
        ++movidas;
    }
    // Runs even when every date was already recorded, so that the next run finds nothing left to
    // move.
    Sql::exec(c,
        QStringLiteral("UPDATE EMPREGADOS_VAC_INDIVIDUAL SET DOSE_01 = NULL, DOSE_02 = NULL, DOSE_03 = NULL "
                       "WHERE ID_CLIENTE = :C AND ID_EMPREGADO = :E AND ID_VACINA = :V"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEmpregado },
            { QStringLiteral("V"), idVacina } });
    return movidas;
}

} // namespace

// The initial reads raise their errors to the caller, while a failure on one employee is only
// counted in falhas and the run continues. It can be repeated: moved columns are empty by then and
// the inserts skip rows that exist, so a second run over unchanged data adds nothing.
ResultadoVacinas ProcessaVacinas(zk::data::Connection& c, int idCliente, bool silencioso)
{
    ResultadoVacinas r;
    const zk::data::Params cliente { { QStringLiteral("C"), idCliente } };
    const auto empregados = Sql::rows(c,
        QStringLiteral("SELECT CODIGO, CODIGO_SETOR, CODIGO_FUNCAO FROM EMPREGADO "
                       "WHERE ID_CLIENTE = :C ORDER BY CODIGO"),
        cliente);
    r.empregados = int(empregados.size());
    if (!silencioso)
        Aguarde(QStringLiteral("Ajustando tabela de vacinação..."));

    // This condition has to stay the same as the one in kControladas: the number of vaccines found
    // here decides which employees can skip that insert.
    std::vector<int> controladas;
    for (const QSqlRecord& v :
        Sql::rows(c, QStringLiteral("SELECT ID_VACINA FROM VACINAS WHERE MEDICINA_DO_TRABALHO > 0 ORDER BY ID_VACINA")))
        controladas.push_back(v.value(0).toInt());

    // The client's rows as they stand, read once: the run is then one
    // statement per row it adds or dose it moves, not per employee and
    // vaccine.
    QHash<ChaveVacina, std::array<QDate, 3>> existentes;
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT ID_EMPREGADO, ID_VACINA, DOSE_01, DOSE_02, DOSE_03 "
                            "FROM EMPREGADOS_VAC_INDIVIDUAL WHERE ID_CLIENTE = :C"),
             cliente))
        existentes.insert({ l.value(0).toInt(), l.value(1).toInt() },
            { doseAntiga(l.value(2)), doseAntiga(l.value(3)), doseAntiga(l.value(4)) });
    // The group per sector and function.
    QHash<QPair<int, int>, int> grupoDe;
    // Many employees share a sector and function, so the group is looked up once per pair. 0
    // stands for no group and is kept as well, which spares repeated lookups for pairs without
    // one.
    const auto grupo = [&](int setor, int funcao) {
        const QPair<int, int> k { setor, funcao };
        auto it = grupoDe.find(k);
        if (it == grupoDe.end()) {
            const auto g = Geral2::GrupoPCMSOEmpregado(c, idCliente, setor, funcao);
            it = grupoDe.insert(k, g ? g->idEscopo : 0);
        }
        return *it;
    };
    // The rows an employee lacks, each added once whatever another desk added
    // meanwhile.
    const QString kControladas
        = QStringLiteral("INSERT INTO EMPREGADOS_VAC_INDIVIDUAL (ID_CLIENTE, ID_EMPREGADO, ID_VACINA, TIPO_LANCAMENTO, "
                         "SITUACAO) SELECT :C, :E, V.ID_VACINA, :T, 1 FROM VACINAS V WHERE V.MEDICINA_DO_TRABALHO > 0 "
                         "AND NOT EXISTS (SELECT 1 FROM EMPREGADOS_VAC_INDIVIDUAL X WHERE X.ID_CLIENTE = :C "
                         "AND X.ID_EMPREGADO = :E AND X.ID_VACINA = V.ID_VACINA)");
    // Takes the group's vaccines whether or not they are controlled. It runs after the controlled
    // ones, so a vaccine on both lists already has its row and keeps the type "FAIXA ETÁRIA".
    const QString kDoGrupo
        = QStringLiteral("INSERT INTO EMPREGADOS_VAC_INDIVIDUAL (ID_CLIENTE, ID_EMPREGADO, ID_VACINA, TIPO_LANCAMENTO, "
                         "SITUACAO) SELECT :C, :E, G.ID_VACINA, :T, 1 FROM ESCOPO_VACINAS G WHERE G.ID_ESCOPO = :G "
                         "AND NOT EXISTS (SELECT 1 FROM EMPREGADOS_VAC_INDIVIDUAL X WHERE X.ID_CLIENTE = :C "
                         "AND X.ID_EMPREGADO = :E AND X.ID_VACINA = G.ID_VACINA)");
    QSet<int> comLinhas; // employees with a row of every controlled vaccine
    {
        QHash<int, int> porEmpregado;
        const QSet<int> ctl(controladas.begin(), controladas.end());
        // Each employee and vaccine pair is one key, so a count equal to the number of controlled
        // vaccines proves that none is missing. With three controlled vaccines, an employee who
        // has two still goes through the insert.
        for (auto it = existentes.cbegin(); it != existentes.cend(); ++it)
            if (ctl.contains(it.key().second))
                ++porEmpregado[it.key().first];
        for (auto it = porEmpregado.cbegin(); it != porEmpregado.cend(); ++it)
            if (it.value() == int(controladas.size()))
                comLinhas.insert(it.key());
    }

    // Commits come every few employees, each employee in a savepoint of his
    // own: a failure undoes his changes alone, and a client of thousands of
    // employees is not thousands of forced writes.
    constexpr int kPorCommit = 200;
    std::unique_ptr<zk::data::Transaction> lote;
    int feitos = 0;
    for (const QSqlRecord& e : empregados) {
        // Opened on demand, because the previous batch is released after its commit; the
        // employee's own transaction below is nested in it.
        if (!lote)
            lote = std::make_unique<zk::data::Transaction>(c);
        const int idEmpregado = e.value(0).toInt();
        try {
            zk::data::Transaction t(c);
            // Counted locally and added to the result only after this employee's commit, so work
            // that was undone is not reported.
            int lancadas = 0, movidas = 0;
            const zk::data::Params p { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEmpregado } };
            // Only controlled vaccines have their old doses moved; the columns of other vaccines
            // stay as they are. Rows without a valid old date cost no statement.
            for (const int idVacina : controladas) {
                const auto it = existentes.constFind({ idEmpregado, idVacina });
                if (it != existentes.constEnd() && (it->at(0).isValid() || it->at(1).isValid() || it->at(2).isValid()))
                    movidas += moveDoses(c, idCliente, idEmpregado, idVacina, *it);
            }
            // With no controlled vaccines comLinhas is empty too, so the first test is what keeps
            // a useless insert from running for every employee.
            if (!controladas.empty() && !comLinhas.contains(idEmpregado)) {
                zk::data::Params q = p;
                q.insert(QStringLiteral("T"), QStringLiteral("FAIXA ETÁRIA"));
                lancadas += Sql::execAffected(c, kControladas, q);
            }
            if (const int g = grupo(inteiroDe(e.value(1)), inteiroDe(e.value(2)))) {
                zk::data::Params q = p;
                q.insert(QStringLiteral("T"), QStringLiteral("FORMATAÇÃO"));
                q.insert(QStringLiteral("G"), g);
                lancadas += Sql::execAffected(c, kDoGrupo, q);
            }
            t.commit();
            r.lancadas += lancadas;
            r.dosesMovidas += movidas;
            // Empties the dates held in memory to match the columns just cleared, so they cannot
            // be moved a second time within this run.
            for (const int idVacina : controladas)
                if (auto it = existentes.find({ idEmpregado, idVacina }); it != existentes.end())
                    *it = {};
        } catch (const zk::Error&) {
            // This employee stays as the last commit left him; the next one goes on.
            ++r.falhas;
        }
        // Failed employees count as well. Otherwise the total would not be reached at the end and
        // the last, partly filled batch would miss its commit.
        ++feitos;
        // With 450 employees the commits come after 200, 400 and 450.
        if (feitos % kPorCommit == 0 || feitos == r.empregados) {
            try {
                lote->commit();
            } catch (const zk::Error&) {
                ++r.falhas;
            }
            lote.reset();
        }
        // The division is reached only inside the loop, so the number of employees is at least one
        // here.
        if (!silencioso)
            AguardeProgresso(feitos * 100 / r.empregados);
    }
    if (!silencioso)
        Aguarde(QString());
    return r;
}

} // namespace Geral
