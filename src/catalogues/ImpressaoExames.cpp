/*
 * Reads exam types from the database and lays them out as a printable list. The flow is a category
 * name from categorias into exames, then the resulting list into relatorio with the flag from
 * mostraVenda. relatorio uses no connection, so values changed in the list beforehand are the ones
 * printed. The functions share no state, just the word "Todas", which categorias offers and exames
 * reads as no filter.
 */
#include "catalogues/ImpressaoExames.h"

#include "core/Moeda.h"
#include "core/TabelaParametros.h"
#include "platform/data/Sql.h"
#include "platform/report/DataSource.h"
#include "platform/report/ListaRegistros.h"

#include <QSqlRecord>

namespace ImpressaoExames {

QList<Exame> exames(zk::data::Connection& c, const QString& categoria)
{
    const bool todas = categoria.isEmpty() || categoria == u"Todas";
    QString sql = QStringLiteral("SELECT E.CODIGO, E.DESCRICAO, E.CODIGO_SERVICO, E.VALOR_CUSTO, E.VALOR, K.DESCRICAO "
                                 "FROM TIPO_EXAME E LEFT JOIN CATEGORIA_EXAME K ON K.ID_CATEGORIA_EXAME = "
                                 "E.ID_CATEGORIA_EXAME");
    zk::data::Params p;
    if (!todas) {
        // The filter is on the joined table, so choosing a category leaves out exam types without
        // one; unfiltered, the LEFT JOIN keeps them with an empty category.
        sql += QStringLiteral(" WHERE K.DESCRICAO = :K");
        p.insert(QStringLiteral("K"), categoria);
    }
    sql += QStringLiteral(" ORDER BY E.DESCRICAO");
    QList<Exame> l;
    for (const QSqlRecord& r : zk::data::Sql::rows(c, sql, p)) {
        Exame e;
        e.CodExame = r.value(0).toString().trimmed();
        e.DescExame = r.value(1).toString();
        e.CodServico = r.value(2).toString();
        e.ValorCusto = r.value(3).toDouble();
        e.ValorVenda = r.value(4).toDouble();
        e.Categoria = r.value(5).toString();
        l << e;
    }
    return l;
}

QStringList categorias(zk::data::Connection& c)
{
    QStringList l { QStringLiteral("Todas") };
    for (const QSqlRecord& r :
        zk::data::Sql::rows(c, QStringLiteral("SELECT DESCRICAO FROM CATEGORIA_EXAME ORDER BY DESCRICAO")))
        l << r.value(0).toString();
    return l;
}

bool mostraVenda(zk::data::Connection& c)
{
    return ParametrosGerais::le(c).EXPORTAR_DADOS() == 1;
}

zk::report::PreparedReport relatorio(const QList<Exame>& exames, bool venda)
{
    const QStringList campos = { QStringLiteral("SERVICO"), QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"),
        QStringLiteral("CUSTO"), QStringLiteral("VENDA"), QStringLiteral("CATEGORIA") };
    auto tabela = std::make_shared<zk::report::MemoryTable>(campos);
    // The cells follow the order of campos, with the service code first, not the field order of
    // Exame.
    for (const Exame& e : exames)
        tabela->appendRow({ e.CodServico, e.CodExame, e.DescExame, Moeda::fromDouble(e.ValorCusto).toTexto(),
            Moeda::fromDouble(e.ValorVenda).toTexto(), e.Categoria });
    QVector<zk::report::ColunaLista> colunas
        = { { QStringLiteral("Serviço/Grupo"), campos[0] }, { QStringLiteral("Código"), campos[1] },
              { QStringLiteral("Descrição"), campos[2] }, { QStringLiteral("Custo"), campos[3], 0, Qt::AlignRight } };
    // The table holds the sale value either way; venda decides just the printed column, placed
    // here so that it follows the cost.
    if (venda)
        colunas.push_back({ QStringLiteral("Venda"), campos[4], 0, Qt::AlignRight });
    colunas.push_back({ QStringLiteral("Categoria"), campos[5] });
    return zk::report::listaRegistros(QStringLiteral("LISTAGEM DE EXAMES"), tabela, colunas);
}

} // namespace ImpressaoExames
