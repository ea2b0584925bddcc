/*
 * Holds the vaccine rules as functions without state over the caller's connection. validaVacina
 * only reads and throws, so it has to run before the caller writes. elimina keeps its checks and
 * its three deletes in one transaction and commits at the very end, so a refusal or an error
 * leaves before anything is made final.
 */
#include "catalogues/VacinasRegras.h"

#include "core/RegistryPesquisa.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace VacinasRegras {

namespace {
const QString kDescricao = QStringLiteral("DESCRICAO");

// Expects a counting query whose only parameter is :V, the vaccine.
bool existe(zk::data::Connection& c, const QString& sql, int idVacina)
{
    return Sql::value(c, sql, { { QStringLiteral("V"), idVacina } }).toInt() > 0;
}
} // namespace

int itemPesquisa(const QString& texto)
{
    return RegistryPesquisa::itemPorDigitos(texto, 0, 1);
}

// The position is what gets stored, so a new choice belongs at the end: one inserted in the middle
// would change the meaning of rows already saved.
QStringList opcoesDoses()
{
    return { QStringLiteral("Dose Única"), QStringLiteral("2 Doses"), QStringLiteral("3 Doses") };
}

QStringList opcoesReforco()
{
    return { QStringLiteral("Desnecessário"), QStringLiteral("A cada 10 anos"), QStringLiteral("Anualmente") };
}

// Only 0 is replaced: 0 is stored as 99, while 12 stays 12.
int idadeMaximaGravada(int idade)
{
    return idade == 0 ? 99 : idade;
}

void validaVacina(zk::data::Connection& c, const QString& descricao, bool incluindo, const QString& descricaoAnterior)
{
    if (descricao.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar a Descrição da Vacina."), kDescricao);
    // The column's collation ignores case and accents; the rule compares as typed.
    bool repetida = false;
    // Reads every match, not just the first: for "Gripe" the query may return both "GRIPE" and
    // "Gripe", and only the second counts as repeated.
    for (const QSqlRecord& r : Sql::rows(c, QStringLiteral("SELECT DESCRICAO FROM VACINAS WHERE DESCRICAO = :D"),
             { { QStringLiteral("D"), descricao } }))
        repetida = repetida || r.value(0).toString() == descricao;
    if (!repetida)
        return;
    if (incluindo)
        throw zk::ValidationError(QStringLiteral("Registro já lançado."), kDescricao);
    // An edit that keeps its text finds its own row, which is no conflict. Only a changed text
    // that meets an existing one is refused.
    if (descricao != descricaoAnterior)
        throw zk::ValidationError(
            QStringLiteral("Você está tentanto alterar este registro para um já existente."), kDescricao);
}

void elimina(zk::data::Connection& c, int idVacina)
{
    zk::data::Transaction t(c);
    // Decides whether the next two guards apply. The guard on doses given further down holds for
    // either kind of vaccine.
    const bool controlada
        = Sql::value(c, QStringLiteral("SELECT MEDICINA_DO_TRABALHO FROM VACINAS WHERE ID_VACINA = :V"),
              { { QStringLiteral("V"), idVacina } })
              .toInt()
        == 1;
    if (controlada && existe(c, QStringLiteral("SELECT COUNT(*) FROM ESCOPO_VACINAS WHERE ID_VACINA = :V"), idVacina))
        throw zk::ValidationError(QStringLiteral("Este registro não pode ser eliminado pois existem lançamentos "
                                                 "fazendo referência a ele no escopo do PCMSO."));
    // The join counts only list rows whose employee exists, so a row left without its employee
    // does not block the delete and goes with it below.
    if (controlada
        && existe(c,
            QStringLiteral("SELECT COUNT(*) FROM EMPREGADOS_VAC_INDIVIDUAL V "
                           "JOIN EMPREGADO E ON E.CODIGO = V.ID_EMPREGADO WHERE V.ID_VACINA = :V"),
            idVacina))
        throw zk::ValidationError(QStringLiteral("Este registro não pode ser eliminado pois existem lançamentos "
                                                 "fazendo referência a ele no cadastro de empregados."));
    // The doses given are an employee's history: they keep their vaccine.
    if (existe(c, QStringLiteral("SELECT COUNT(*) FROM VACINACAO_REFORCOS WHERE ID_VACINA = :V"), idVacina))
        throw zk::ValidationError(QStringLiteral("Este registro não pode ser eliminado pois existem doses "
                                                 "aplicadas dele no cadastro de empregados."));
    const zk::data::Params p { { QStringLiteral("V"), idVacina } };
    // Rows that refer to the vaccine go first and the vaccine last, so no step leaves them
    // pointing at a deleted row.
    Sql::exec(c, QStringLiteral("DELETE FROM ESCOPO_VACINAS WHERE ID_VACINA = :V"), p);
    Sql::exec(c, QStringLiteral("DELETE FROM EMPREGADOS_VAC_INDIVIDUAL WHERE ID_VACINA = :V"), p);
    Sql::exec(c, QStringLiteral("DELETE FROM VACINAS WHERE ID_VACINA = :V"), p);
    t.commit();
}

} // namespace VacinasRegras
