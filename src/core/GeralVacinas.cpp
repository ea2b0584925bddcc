#include "core/GeralVacinas.h"

#include "core/GeralDatas.h"
#include "core/ServicosSql.h"
#include "platform/common/Error.h"
#include "platform/data/Transaction.h"

#include <vector>

namespace Sql = zk::data::Sql;
using namespace Geral::servicos;

namespace Geral {

namespace {

// Dose dates, newest first, optionally from a date on.
std::vector<QDate> doses(zk::data::Connection& c, int idCliente, int idEmpregado, int idVacina,
                         const QDate& desde = {}, const QDate& ate = {})
{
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

int ChecaSituacao(zk::data::Connection& c, int idCliente, int idEmpregado, int idVacina, const QDate& hoje)
{
    const auto vac = linha(c,
                           QStringLiteral("SELECT QTD_DOSES, DTD_REFORCOS, INTERVALO_DOSE02, INTERVALO_DOSE03 "
                                          "FROM VACINAS WHERE ID_VACINA = :V"),
                           {{QStringLiteral("V"), idVacina}});
    if (!vac)
        return 0;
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
    if (n == 2) {
        for (size_t i = 0; i + 1 < qtd; ++i)
            if (Geral::DifDias(d[i + 1], d[i]) <= i2)
                s = d[i + 1];
    } else {
        size_t i = 0;
        while (i + 1 < qtd) {
            if (Geral::DifDias(d[i + 1], d[i]) > i2) {
                i += 1;
                continue;
            }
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
    if (!s.isValid())
        return 6;
    const QDate ultima = d.front();
    switch (reforco) {
    case 1:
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
    const std::vector<QDate> d = doses(c, idCliente, idEmpregado, idVacina, aPartirDe);
    for (size_t i = 0; i + 1 < d.size(); ++i)
        if (Geral::DifAnos(d[i + 1], d[i]) > 10)
            return false;
    return true;
}

bool ReforcoAnoAAno(zk::data::Connection& c, quint16 primeiroAno, int idCliente, int idEmpregado, int idVacina,
                    const QDate& hoje)
{
    for (int ano = primeiroAno; ano <= hoje.year(); ++ano)
        if (doses(c, idCliente, idEmpregado, idVacina, QDate(ano, 1, 1), QDate(ano, 12, 31)).empty())
            return false;
    return true;
}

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

} // namespace Geral
