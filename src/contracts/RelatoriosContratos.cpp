/*
 * Feeds two printed lists, each from a query that fills plain records and a second function that
 * lays those records out without touching the database. The records pass through a MemoryTable
 * whose columns follow the `campos` list, so an appended row must keep that order. Money and dates
 * go into the contracts table as finished text, while the sum is kept apart in Moeda.
 */
#include "contracts/RelatoriosContratos.h"

#include "core/Moeda.h"
#include "platform/data/Sql.h"
#include "platform/report/DataSource.h"
#include "platform/report/ListaRegistros.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace RelatoriosContratos {

namespace {

// NULL becomes an empty date, which curta then prints as an empty cell.
QDate dia(const QVariant& v)
{
    return v.isNull() ? QDate() : v.toDateTime().date();
}

QString curta(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString();
}

} // namespace

QList<Vencido> vencidos(zk::data::Connection& c, int idEmpresa, const QDate& limite)
{
    QList<Vencido> l;
    // No limit gives no list, rather than a query with an invalid bound.
    if (!limite.isValid())
        return l;
    // The bound is the midnight after `limite` and is exclusive, so an end stored with a time of
    // day still counts: for 31/12, an end of 31/12 15:30 is listed and 01/01 00:00 is not. A
    // contract with a NULL end date does not match.
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT K.RAZAO_SOCIAL, C.DATA_INICIO, C.DATA_FIM, C.VLR_TOTAL FROM CONTRATO C "
                            "LEFT JOIN CLIENTE K ON K.ID_CLIENTE = C.CODIGO_CLIENTE "
                            "WHERE C.ID_EMPRESA = :E AND C.DATA_FIM < :D ORDER BY C.DATA_FIM, K.RAZAO_SOCIAL"),
             { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("D"), QDateTime(limite.addDays(1), QTime()) } }))
        l << Vencido { r.value(0).toString(), dia(r.value(1)), dia(r.value(2)), r.value(3).toDouble() };
    return l;
}

zk::report::PreparedReport relatorioVencidos(const QList<Vencido>& linhas, const QDateTime& agora)
{
    const QStringList campos { QStringLiteral("CLIENTE"), QStringLiteral("INICIO"), QStringLiteral("FIM"),
        QStringLiteral("VALOR") };
    auto tabela = std::make_shared<zk::report::MemoryTable>(campos);
    Moeda total;
    for (const Vencido& v : linhas) {
        // Converted to centavos before adding, so the closing sum equals the sum of the printed
        // values.
        const Moeda valor = Moeda::fromDouble(v.valor);
        total = total + valor;
        tabela->appendRow({ v.cliente, curta(v.inicio), curta(v.fim), valor.toTexto() });
    }
    zk::report::OpcoesLista o;
    o.agora = agora;
    // One closing line: the sum, then the count the list adds.
    o.textoTotal = QStringLiteral("Valor Total: %1    Total Registros: ").arg(total.toTexto());
    return zk::report::listaRegistros(QStringLiteral("RELATÓRIOS DE CONTRATOS VENCIDOS"), tabela,
        { { QStringLiteral("Cliente"), campos[0] }, { QStringLiteral("Início"), campos[1], 60 },
            { QStringLiteral("Vencimento"), campos[2], 70 },
            { QStringLiteral("Valor"), campos[3], 90, Qt::AlignRight } },
        o);
}

QString nomeSituacao(Situacao s)
{
    switch (s) {
    case Situacao::Ativos:
        return QStringLiteral("ATIVOS");
    case Situacao::Inativos:
        return QStringLiteral("INATIVOS");
    case Situacao::Todos:
        break;
    }
    return QStringLiteral("TODOS");
}

QList<SemContrato> semContrato(zk::data::Connection& c, Situacao s)
{
    QString sql = QStringLiteral("SELECT K.ID_CLIENTE, K.RAZAO_SOCIAL FROM CLIENTE K WHERE NOT EXISTS "
                                 "(SELECT 1 FROM CONTRATO C WHERE C.CODIGO_CLIENTE = K.ID_CLIENTE)");
    if (s == Situacao::Ativos)
        sql += QStringLiteral(" AND K.ATIVO = 'S'");
    else if (s == Situacao::Inativos)
        sql += QStringLiteral(" AND K.ATIVO = 'N'");
    // The order clause goes on last, because the conditions above still extend the WHERE.
    sql += QStringLiteral(" ORDER BY K.RAZAO_SOCIAL");
    QList<SemContrato> l;
    for (const QSqlRecord& r : Sql::rows(c, sql))
        l << SemContrato { r.value(0).toInt(), r.value(1).toString() };
    return l;
}

zk::report::PreparedReport relatorioSemContrato(const QList<SemContrato>& linhas, Situacao s, const QDateTime& agora)
{
    const QStringList campos { QStringLiteral("CODIGO"), QStringLiteral("RAZAO_SOCIAL") };
    auto tabela = std::make_shared<zk::report::MemoryTable>(campos);
    for (const SemContrato& k : linhas)
        tabela->appendRow({ k.id, k.razaoSocial });
    zk::report::OpcoesLista o;
    o.agora = agora;
    o.subtitulo = QStringLiteral("FILTRO: Clientes Sem Contrato - ") + nomeSituacao(s);
    return zk::report::listaRegistros(QStringLiteral("RELATÓRIOS DE CLIENTES SEM CONTRATOS"), tabela,
        { { QStringLiteral("Código"), campos[0], 60, Qt::AlignRight }, { QStringLiteral("Razão Social"), campos[1] } },
        o);
}

} // namespace RelatoriosContratos
