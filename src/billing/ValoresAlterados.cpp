/*
 * Reads and stores the hand-altered prices of one medical record. A caller lists the exams and the
 * clinical value, takes a snapshot with carregaFicha, and later passes that snapshot back to
 * gravaValoresAlterados, which compares it with the database before writing. Prices shown come
 * from the price rules, not straight from AVULSO_VALORES, while the snapshot holds the stored rows
 * themselves.
 */
#include "billing/ValoresAlterados.h"

#include "billing/TabelasFaturamento.h"
#include "core/GeralPrecos.h"
#include "platform/common/Error.h"
#include "platform/data/ListCheck.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <algorithm>

namespace Sql = zk::data::Sql;

namespace Faturamento {

namespace {

// The one key used both to load the FICHA_MEDICA snapshot and to check it, so the two address the
// same row.
QVariantMap chaveFicha(const FichaPreco& f)
{
    return { { QStringLiteral("ID_FICHA"), f.idFicha } };
}

Moeda moedaDe(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    if (v.typeId() == QMetaType::QString)
        if (auto m = Moeda::fromTexto(v.toString()))
            return *m;
    return Moeda::fromDouble(v.toDouble());
}

} // namespace

std::vector<ValorExame> examesDaFicha(zk::data::Connection& c, const FichaPreco& f)
{
    Geral::CalculoPreco precos(c, { f.idEmpresa, QString(), f.clienteAvulso });
    std::vector<ValorExame> r;
    // The LEFT JOIN keeps an exam that has no matching TIPO_EXAME row; its description is then
    // empty.
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT x.ID_EXAME, t.DESCRICAO FROM FICHA_MEDICA_EXAMES x "
                            "LEFT JOIN TIPO_EXAME t ON t.ID_EMPRESA = :EMP AND t.CODIGO_SERVICO = 'COMPLEMENT' "
                            "AND t.CODIGO = x.ID_EXAME WHERE x.ID_FICHA = :F"),
             { { QStringLiteral("EMP"), f.idEmpresa }, { QStringLiteral("F"), f.idFicha } })) {
        ValorExame v;
        v.codigo = l.value(0).toString().trimmed();
        v.descricao = cortaTexto(l.value(1).toString(), 30);
        v.valor = precos.complementar(f.idEmpregado, f.idCliente, f.idFicha, v.codigo);
        r.push_back(std::move(v));
    }
    // The query sets no order, so the sort is done here; being stable, it leaves exams with equal
    // descriptions in the order they were read.
    std::stable_sort(r.begin(), r.end(),
        [](const ValorExame& a, const ValorExame& b) { return comparaTexto(a.descricao, b.descricao) < 0; });
    return r;
}

Moeda valorClinicoDaFicha(zk::data::Connection& c, const FichaPreco& f)
{
    return moedaDe(Sql::value(c, QStringLiteral("SELECT VALOR_EXAME_CLINICO FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
        { { QStringLiteral("F"), f.idFicha } }));
}

FichaCarregada carregaFicha(zk::data::Connection& c, const FichaPreco& f)
{
    FichaCarregada r;
    // The column named here must stay the same as in the requireUnchanged call of
    // gravaValoresAlterados, or the comparison would not match what was loaded.
    r.ficha = zk::data::loadRow(
        c, QStringLiteral("FICHA_MEDICA"), chaveFicha(f), { QStringLiteral("VALOR_EXAME_CLINICO") });
    r.valores = zk::data::loadList(c, QStringLiteral("AVULSO_VALORES"),
        { { QStringLiteral("ID_CLIENTE"), f.idCliente }, { QStringLiteral("ID_EMPREGADO"), f.idEmpregado },
            { QStringLiteral("ID_FICHA"), f.idFicha } },
        { QStringLiteral("ID_EXAME"), QStringLiteral("VALOR") });
    return r;
}

void gravaValoresAlterados(zk::data::Connection& c, const FichaPreco& f, const std::vector<ValorExame>& valores,
    Moeda valorClinico, const FichaCarregada& carregada)
{
    // All values are checked before the transaction opens, so one refused price stops the whole
    // save with nothing written.
    if (const QString r = Moeda::recusa(valorClinico); !r.isEmpty())
        throw zk::ValidationError(r);
    for (const ValorExame& v : valores)
        if (const QString r = Moeda::recusa(v.valor); !r.isEmpty())
            throw zk::ValidationError(r);
    zk::data::Transaction t(c);
    // Both checks run inside the transaction and ahead of the first write; a conflict leaves by
    // exception, before commit is reached.
    zk::data::requireUnchanged(
        c, QStringLiteral("FICHA_MEDICA"), chaveFicha(f), carregada.ficha, { QStringLiteral("VALOR_EXAME_CLINICO") });
    // Every row is written back: none may have changed since loading.
    zk::data::requireListUnchanged(c, carregada.valores);
    // Matching on the four key columns updates an exam's existing row or inserts a new one, so an
    // exam whose price was not touched also ends up with a stored row.
    for (const ValorExame& v : valores)
        Sql::exec(c,
            QStringLiteral("UPDATE OR INSERT INTO AVULSO_VALORES (ID_CLIENTE, ID_EMPREGADO, ID_FICHA, ID_EXAME, "
                           "VALOR) VALUES (:C, :E, :F, :X, :V) MATCHING (ID_CLIENTE, ID_EMPREGADO, ID_FICHA, "
                           "ID_EXAME)"),
            { { QStringLiteral("C"), f.idCliente }, { QStringLiteral("E"), f.idEmpregado },
                { QStringLiteral("F"), f.idFicha }, { QStringLiteral("X"), v.codigo },
                { QStringLiteral("V"), v.valor.toDouble() } });
    Sql::exec(c, QStringLiteral("UPDATE FICHA_MEDICA SET VALOR_EXAME_CLINICO = :V WHERE ID_FICHA = :F"),
        { { QStringLiteral("V"), valorClinico.toDouble() }, { QStringLiteral("F"), f.idFicha } });
    t.commit();
}

} // namespace Faturamento
