/*
 * Changes the prices of contract items for many clients in one run. Both writers put their input
 * through the refusal checks and throw before a transaction is open, then walk the clients,
 * resolve one contract for each and update its items, committing after the last client. Clients
 * without a contract in the company are passed over without an error. The optional callbacks run
 * while the changes are still uncommitted.
 */
#include "contracts/ReajusteContratos.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace ReajusteContratos {

namespace {

// The client's contract in the company; 0 when it has none there.
int contratoDoCliente(zk::data::Connection& c, int idEmpresa, int idCliente)
{
    // MIN over no rows gives a single NULL, which toInt turns into 0. A client with contracts 12
    // and 30 in the company gets 12, so only the lowest number is repriced.
    return Sql::value(c,
        QStringLiteral("SELECT MIN(ID_CONTRATO) FROM CONTRATO WHERE ID_EMPRESA = :E AND CODIGO_CLIENTE = :C"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("C"), idCliente } })
        .toInt();
}

QString nomeDoCliente(zk::data::Connection& c, int idCliente)
{
    return Sql::value(c, QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } })
        .toString();
}

} // namespace

// Adds the percentage's share to the value: 200.00 at 5 gives 200.00 + 10.00 = 210.00.
Moeda reajustado(Moeda valor, double percentual)
{
    return valor + valor.percentual(percentual);
}

QList<Exame> exames(zk::data::Connection& c)
{
    QList<Exame> l;
    // Column 3 of the sort is the computed letter; a NULL service code falls to 'B' too. The
    // fields are read as 0, 2, 1 because Exame holds the kind before the description.
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT CODIGO, DESCRICAO, CASE WHEN CODIGO_SERVICO = 'PCMSO' THEN 'A' ELSE 'B' END "
                            "AS TIPO FROM TIPO_EXAME ORDER BY 3, DESCRICAO")))
        l << Exame { r.value(0).toString().trimmed(), r.value(2).toString(), r.value(1).toString() };
    return l;
}

QString recusaPercentual(const QList<int>& clientes, double percentual)
{
    if (clientes.isEmpty())
        return QStringLiteral("Você não selecionou nenhum Cliente");
    // Written as a negation so that a NaN is refused along with zero and negative numbers.
    if (!(percentual > 0))
        return QStringLiteral("Favor entrar com o valor do reajuste (%)");
    return {};
}

QString recusaValores(const QList<int>& clientes, const QStringList& exames)
{
    if (clientes.isEmpty())
        return QStringLiteral("Você não selecionou nenhum Cliente");
    if (exames.isEmpty())
        return QStringLiteral("Você não selecionou nenhum Exame");
    return {};
}

int aplicaPercentual(zk::data::Connection& c, int idEmpresa, const QList<int>& clientes, double percentual,
    const std::function<void(const QString& cliente, int posicao)>& progresso)
{
    if (const QString r = recusaPercentual(clientes, percentual); !r.isEmpty())
        throw zk::ValidationError(r, QStringLiteral("PERCENTUAL"));
    int alterados = 0;
    zk::data::Transaction t(c);
    for (int cliente : clientes) {
        const int contrato = contratoDoCliente(c, idEmpresa, cliente);
        if (contrato <= 0)
            continue;
        const QString nome = progresso ? nomeDoCliente(c, cliente) : QString();
        const auto itens = Sql::rows(c,
            QStringLiteral("SELECT ID_SERVICO, CODIGO, VALOR FROM CONTRATOS_SERV_ITENS WHERE ID_EMPRESA = :E "
                           "AND ID_CONTRATO = :K AND VALOR > 0"),
            { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("K"), contrato } });
        int feitos = 0;
        for (const QSqlRecord& r : itens) {
            const Moeda novo = reajustado(Moeda::fromDouble(r.value(2).toDouble()), percentual);
            alterados += Sql::execAffected(c,
                QStringLiteral("UPDATE CONTRATOS_SERV_ITENS SET VALOR = :V WHERE ID_EMPRESA = :E AND ID_CONTRATO = :K "
                               "AND ID_SERVICO = :S AND CODIGO = :C"),
                { { QStringLiteral("V"), novo.toDouble() }, { QStringLiteral("E"), idEmpresa },
                    { QStringLiteral("K"), contrato }, { QStringLiteral("S"), r.value(0) },
                    { QStringLiteral("C"), r.value(1) } });
            // The position restarts with each client: three items report 33, 66 and 100. A
            // contract without priced items reports nothing.
            if (progresso)
                progresso(nome, int(++feitos * 100 / qsizetype(itens.size())));
        }
    }
    t.commit();
    return alterados;
}

int aplicaValores(zk::data::Connection& c, int idEmpresa, const QList<int>& clientes, const QList<Valor>& valores,
    const std::function<void(int posicao)>& progresso)
{
    QStringList codigos;
    for (const Valor& v : valores) {
        codigos << v.codigo;
        // Prices are checked before the lists, so a missing or zero price is reported even when no
        // client is chosen.
        if (!v.valor || *v.valor <= Moeda())
            throw zk::ValidationError(
                QStringLiteral("Existem exames sem valores ou com valores inválidos."), QStringLiteral("VALOR"));
    }
    if (const QString r = recusaValores(clientes, codigos); !r.isEmpty())
        throw zk::ValidationError(r, QStringLiteral("CLIENTE"));
    int alterados = 0, feitos = 0;
    zk::data::Transaction t(c);
    for (int cliente : clientes) {
        const int contrato = contratoDoCliente(c, idEmpresa, cliente);
        // The update names no ID_SERVICO, so an exam held under two services of the contract gets
        // the price in both and counts twice. An exam the contract lacks matches nothing and is
        // not inserted.
        for (const Valor& v : valores)
            if (contrato > 0)
                alterados += Sql::execAffected(c,
                    QStringLiteral("UPDATE CONTRATOS_SERV_ITENS SET VALOR = :V WHERE ID_EMPRESA = :E "
                                   "AND ID_CONTRATO = :K AND CODIGO = :C"),
                    { { QStringLiteral("V"), v.valor->toDouble() }, { QStringLiteral("E"), idEmpresa },
                        { QStringLiteral("K"), contrato }, { QStringLiteral("C"), v.codigo } });
        // Counted per client, also for one without a contract, so four clients report 25, 50, 75
        // and 100.
        if (progresso)
            progresso(int(++feitos * 100 / qsizetype(clientes.size())));
    }
    t.commit();
    return alterados;
}

} // namespace ReajusteContratos
