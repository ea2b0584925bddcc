#include "core/SetorFuncaoPorDescricao.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"

#include <QStringList>

namespace SetorFuncaoPorDescricao {

using zk::data::Connection;
namespace Sql = zk::data::Sql;

namespace {
const QStringList& colunasPermitidas(Tabela t)
{
    static const QStringList setor { QStringLiteral("DESCRICAO_DETALHADA"), QStringLiteral("FOTO"),
        QStringLiteral("FOTO1"), QStringLiteral("DESATIVADO"), QStringLiteral("PRONTO_IMPRESSAO") };
    static const QStringList funcao { QStringLiteral("ATIVIDADES_DESENVOLVIDAS"), QStringLiteral("DESATIVADA") };
    return t == Tabela::Setor ? setor : funcao;
}
} // namespace

int codigo(Connection& c, Tabela tabela, int idCliente, const QString& descricao, Comparacao comparacao,
    const QVariantMap& novaLinha)
{
    const bool setor = tabela == Tabela::Setor;
    const QString nome = setor ? QStringLiteral("CLIENTE_SETOR") : QStringLiteral("CLIENTE_FUNCAO");
    for (auto it = novaLinha.cbegin(); it != novaLinha.cend(); ++it)
        if (!colunasPermitidas(tabela).contains(it.key()))
            throw zk::Error(QString(), QStringLiteral("coluna inesperada em %1: %2").arg(nome, it.key()));

    // The database's collation ignores case and accents: the exact match
    // compares in the character set's own (binary) collation.
    const QString filtro = comparacao == Comparacao::Exata
        ? QStringLiteral("DESCRICAO COLLATE WIN1252 = CAST(:D AS VARCHAR(150) CHARACTER SET WIN1252) COLLATE WIN1252")
        : QStringLiteral("UPPER(DESCRICAO) = UPPER(CAST(:D AS VARCHAR(150)))");
    const QVariant v = Sql::value(c,
        QStringLiteral("SELECT FIRST 1 CODIGO FROM %1 WHERE ID_CLIENTE = :C AND %2 ORDER BY CODIGO").arg(nome, filtro),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("D"), descricao } });
    if (v.isValid() && !v.isNull())
        return v.toInt();

    const int novo = int(
        Sql::nextId(c, setor ? QStringLiteral("CODIGO_SETORES_CLIENTE") : QStringLiteral("CODIGO_FUNCAO_CLIENTE")));
    QStringList colunas { QStringLiteral("ID_CLIENTE"), QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO") };
    QStringList valores { QStringLiteral(":C"), QStringLiteral(":K"), QStringLiteral(":D") };
    zk::data::Params p { { QStringLiteral("C"), idCliente }, { QStringLiteral("K"), novo },
        { QStringLiteral("D"), descricao } };
    if (setor) {
        colunas << QStringLiteral("LOCALAMB") << QStringLiteral("TPINSC");
        valores << QStringLiteral("1") << QStringLiteral("1");
    }
    for (auto it = novaLinha.cbegin(); it != novaLinha.cend(); ++it) {
        colunas << it.key();
        valores << QLatin1Char(':') + it.key();
        p.insert(it.key(), it.value());
    }
    Sql::exec(
        c, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(nome, colunas.join(u", "), valores.join(u", ")), p);
    return novo;
}

} // namespace SetorFuncaoPorDescricao
