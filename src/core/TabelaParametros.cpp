#include "core/TabelaParametros.h"

#include "platform/data/Sql.h"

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

} // namespace TabelaParametros

ParametrosUsuario ParametrosUsuario::le(zk::data::Connection& c, int idEmpresa, int idUsuario)
{
    const auto r = zk::data::Sql::rows(c,
        QStringLiteral(
            "SELECT FIRST 1 * FROM PARAMETROS WHERE ID_EMPRESA = :E AND ID_USUARIO = :U ORDER BY ID_PARAMETRO"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("U"), idUsuario } });
    return r.empty() ? ParametrosUsuario() : ParametrosUsuario(r.front(), true);
}

ParametrosGerais ParametrosGerais::le(zk::data::Connection& c)
{
    const auto r = zk::data::Sql::rows(c, QStringLiteral("SELECT FIRST 1 * FROM PARAMETROS_GERAIS ORDER BY ID_CODIGO"));
    return r.empty() ? ParametrosGerais() : ParametrosGerais(r.front(), true);
}
