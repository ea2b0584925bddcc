#include "core/TabelaParametros.h"

#include "core/ColunasParametrosGerais.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"

#include <QStringList>

namespace TabelaParametros {

namespace {
// A new row leaves the column null.
const QVariant NULO;
} // namespace

const QList<Coluna>& colunas()
{
#define ZK_LINHA_P Linha::Usuario
#define ZK_LINHA_G Linha::Geral
#define ZK_PARAMETRO(L, COLUNA, TIPO, PADRAO, GRUPO, PAGINA, CAMPO, LEGENDA, OPCOES)                                   \
    Coluna { ZK_LINHA_##L, #COLUNA, Tipo::TIPO, QVariant(PADRAO), GRUPO, PAGINA, Campo::CAMPO, LEGENDA, OPCOES },
    static const QList<Coluna> todas = {
#include "core/ParametrosColunas.inc"
    };
#undef ZK_PARAMETRO
#undef ZK_LINHA_P
#undef ZK_LINHA_G
    return todas;
}

const Coluna* coluna(Linha linha, const QString& nome)
{
    for (const Coluna& c : colunas())
        if (c.linha == linha && QLatin1String(c.nome) == nome)
            return &c;
    return nullptr;
}

QString tabela(Linha linha)
{
    return linha == Linha::Usuario ? QStringLiteral("PARAMETROS") : QStringLiteral("PARAMETROS_GERAIS");
}

QVariantMap padroes(Linha linha)
{
    QVariantMap m;
    for (const Coluna& c : colunas())
        if (c.linha == linha && !c.padrao.isNull())
            m.insert(c.coluna(), c.padrao);
    return m;
}

void insere(zk::data::Connection& c, Linha linha, const QVariantMap& valores)
{
    QVariantMap v = padroes(linha);
    v.insert(valores);
    QStringList colunas, marcas;
    zk::data::Params params;
    for (auto it = v.cbegin(); it != v.cend(); ++it) {
        // The column names come from the declaration, never from the caller.
        const Coluna* col = coluna(linha, it.key());
        if (!col)
            throw zk::Error(QStringLiteral("Coluna não declarada em %1: %2").arg(tabela(linha), it.key()));
        const QString marca = QStringLiteral("P%1").arg(params.size());
        colunas << col->coluna();
        marcas << QLatin1Char(':') + marca;
        params.insert(marca, it.value());
    }
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(tabela(linha), colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
        params);
}

} // namespace TabelaParametros

ParametrosUsuario ParametrosUsuario::le(zk::data::Connection& c, int idEmpresa, int idUsuario)
{
    const auto r = zk::data::Sql::rows(c,
        QStringLiteral(
            "SELECT FIRST 1 * FROM PARAMETROS WHERE ID_EMPRESA = :E AND ID_USUARIO = :U ORDER BY ID_PARAMETRO"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("U"), idUsuario } });
    return r.empty() ? ParametrosUsuario() : ParametrosUsuario(r.front(), true);
}

ParametrosUsuario ParametrosUsuario::daEmpresa(zk::data::Connection& c, int idEmpresa, int idUsuario)
{
    const auto r = zk::data::Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 * FROM PARAMETROS WHERE ID_EMPRESA = :E ORDER BY "
                       "CASE WHEN ID_USUARIO = :U THEN 0 ELSE 1 END, ID_PARAMETRO"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("U"), idUsuario } });
    return r.empty() ? ParametrosUsuario() : ParametrosUsuario(r.front(), true);
}

ParametrosGerais ParametrosGerais::le(zk::data::Connection& c)
{
    const auto r = zk::data::Sql::rows(c, QStringLiteral("SELECT FIRST 1 * FROM PARAMETROS_GERAIS ORDER BY ID_CODIGO"));
    return r.empty() ? ParametrosGerais() : ParametrosGerais(r.front(), true);
}

QSqlRecord ColunasParametrosGerais::le(zk::data::Connection& c, std::initializer_list<const char*> colunas)
{
    QStringList nomes;
    for (const char* col : colunas) {
        nomes << QLatin1String(col);
        zk::data::Sql::requireIdentifier(nomes.back());
    }
    const auto r = zk::data::Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 %1 FROM PARAMETROS_GERAIS ORDER BY ID_CODIGO").arg(nomes.join(QStringLiteral(", "))));
    return r.empty() ? QSqlRecord() : r.front();
}
