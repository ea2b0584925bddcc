/*
 * Turns the report's base rows into one priced line per client and employee, and totals each line.
 * A single pass reads the exams of each new employee, gives their descriptions shared column
 * numbers and adds the contract prices. The column list and the price caches live for the whole
 * pass, so a column index stands for the same description in every line and a price is queried
 * once per client and exam code.
 */
#include "exam_reports/ProximoPeriodicoListagem.h"

#include "platform/data/Sql.h"

#include <QHash>
#include <QSet>

#include <map>
#include <set>

namespace Sql = zk::data::Sql;

namespace RelatoriosExames::ProxPeriodico {

namespace {

// The trim matters for exam codes and descriptions, which serve as lookup keys below.
QString texto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// The client's first contract (lowest id, as the price rules) of the company
// with the service, and its item of the code.
std::optional<Moeda> itemDoContrato(
    zk::data::Connection& c, int idEmpresa, int idCliente, const QString& servico, const QString& codigo)
{
    // The subquery settles the contract before the item is sought: when the lowest contract has no
    // such item the result is empty, even if a later contract has one.
    const QVariant v = Sql::value(c,
        QStringLiteral("SELECT i.VALOR FROM CONTRATOS_SERV_ITENS i WHERE i.ID_EMPRESA = :EMP "
                       "AND i.ID_SERVICO = :SERV AND i.CODIGO = :COD AND i.ID_CONTRATO = "
                       "(SELECT FIRST 1 k.ID_CONTRATO FROM CONTRATO k "
                       "JOIN CONTRATO_SERVICOS cs ON cs.CODIGO_CONTRATO = k.ID_CONTRATO "
                       "AND cs.ID_EMPRESA = k.ID_EMPRESA "
                       "JOIN SERVICOS s ON s.CODIGO = cs.CODIGO_SERVICO "
                       "AND s.ID_EMPRESA = cs.ID_EMPRESA "
                       "WHERE k.ID_EMPRESA = :EMP AND k.CODIGO_CLIENTE = :CLI "
                       "AND cs.CODIGO_SERVICO = :SERV ORDER BY k.ID_CONTRATO)"),
        { { QStringLiteral("EMP"), idEmpresa }, { QStringLiteral("CLI"), idCliente },
            { QStringLiteral("SERV"), servico }, { QStringLiteral("COD"), codigo } });
    // No row and a NULL price both count as no price, which the exam columns keep apart from a
    // price of zero.
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return Moeda::fromDouble(v.toDouble());
}

} // namespace

// Differs from valorTotal both ways: it adds the clinical price and leaves out exams without a
// column. With clinical 50, column exams of 20 and 30 and a columnless exam of 10, this gives 100
// while valorTotal is 60.
Moeda LinhaListagem::totalExames() const
{
    Moeda t = valorClinico;
    for (const auto& v : valores)
        if (v)
            t += *v;
    return t;
}

Listagem listagemComplementares(zk::data::Connection& c, int idEmpresa, const QVector<LinhaBase>& base)
{
    Listagem r;
    std::set<std::pair<int, int>> feitos;
    // An empty price is cached too, so an exam missing from the contract is not queried again for
    // each employee.
    std::map<std::pair<int, QString>, std::optional<Moeda>> precos;
    QHash<int, Moeda> clinicos;
    for (const LinhaBase& b : base) {
        const auto k = std::make_pair(b.idCliente, b.idEmpregado);
        // The first base row of an employee supplies the sector, function and due date; later ones
        // are dropped.
        if (feitos.count(k) > 0)
            continue;
        feitos.insert(k);
        LinhaListagem l;
        l.idCliente = b.idCliente;
        l.razaoSocial = b.razaoSocial;
        l.cnpj = b.cnpj;
        l.nome = b.nomeEmpregado;
        l.descFuncao = b.descFuncao;
        l.descSetor = b.descSetor;
        l.codigoEmpregado = b.idEmpregado;
        l.dataVencimento = b.dataRetorno;

        // The exams of every group of the row's sector and function in its
        // client's last base year.
        const auto exames = Sql::rowValues(c,
            QStringLiteral("SELECT x.ID_EXAME, t.DESCRICAO FROM ESCOPO_PCMSO g "
                           "JOIN ESCOPO_FUNCOES gf ON gf.ID_ESCOPO = g.ID_ESCOPO "
                           "JOIN ESCOPO_EXAMES x ON x.ID_ESCOPO = g.ID_ESCOPO "
                           "JOIN TIPO_EXAME t ON t.CODIGO = x.ID_EXAME AND t.ID_EMPRESA = :EMP "
                           "AND t.CODIGO_SERVICO <> 'PCMSO' "
                           "WHERE g.ID_CLIENTE = :C AND g.ID_SETOR = :S AND gf.ID_FUNCAO = :F "
                           "AND g.ANO_BASE = (SELECT MAX(p.ANO_BASE) FROM PCMSO p WHERE p.ID_CLIENTE = :C) "
                           "ORDER BY g.ID_ESCOPO, x.ID_EXAME"),
            { { QStringLiteral("EMP"), idEmpresa }, { QStringLiteral("C"), b.idCliente },
                { QStringLiteral("S"), b.idSetor }, { QStringLiteral("F"), b.idFuncao } });
        for (qsizetype i = 0; i < exames.size(); ++i) {
            const QString exame = texto(exames[i].value(0));
            const QString descricao = texto(exames[i].value(1));
            // A description takes its column even when no price is found for it. Columns are only
            // appended, so indexes used in earlier lines stay right.
            if (!r.colunas.contains(descricao) && r.colunas.size() < 18)
                r.colunas << descricao;
            const auto chavePreco = std::make_pair(b.idCliente, exame);
            auto p = precos.find(chavePreco);
            if (p == precos.end())
                p = precos
                        .emplace(
                            chavePreco, itemDoContrato(c, idEmpresa, b.idCliente, QStringLiteral("COMPLEMENT"), exame))
                        .first;
            if (!p->second)
                continue;
            const qsizetype col = r.colunas.indexOf(descricao);
            // Exams that share a description share a column and add up: 20 and 30 under one title
            // give 50. The 18-title cap keeps col inside the array; without a column col is -1 and
            // the price goes into valorTotal alone.
            if (col >= 0)
                l.valores[col] = l.valores[col].value_or(Moeda()) + *p->second;
            l.valorTotal += *p->second;
        }
        auto cl = clinicos.find(b.idCliente);
        if (cl == clinicos.end())
            cl = clinicos.insert(b.idCliente,
                itemDoContrato(c, idEmpresa, b.idCliente, QStringLiteral("PCMSO"), QStringLiteral("PER"))
                    .value_or(Moeda()));
        l.valorClinico = *cl;
        r.linhas.push_back(l);
    }
    return r;
}

} // namespace RelatoriosExames::ProxPeriodico
