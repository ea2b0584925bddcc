/*
 * Writes single test rows into a Firebird database. Each make function states its table's defaults
 * and hands them with the caller's overrides to insere, which checks the override names, settles
 * the key, inserts the row and commits. makeRecord first reads the employee's client, so the
 * employee has to be in the table before its record.
 */
#include "support/Construtores.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QDateTime>
#include <QSet>
#include <QStringList>

namespace zktest {

namespace {

using zk::data::Sql::exec;

// These names go into the SQL as text, so they are fixed constants, in upper case as Firebird
// stores unquoted names.
struct Tabela {
    const char* nome;
    const char* chave;
    const char* gerador;
};

constexpr Tabela kCliente { "CLIENTE", "ID_CLIENTE", "CODIGO_CLIENTE" };
constexpr Tabela kSetor { "CLIENTE_SETOR", "CODIGO", "CODIGO_SETORES_CLIENTE" };
constexpr Tabela kFuncao { "CLIENTE_FUNCAO", "CODIGO", "CODIGO_FUNCAO_CLIENTE" };
constexpr Tabela kEmpregado { "EMPREGADO", "CODIGO", "CODIGO_EMPREGADO" };
constexpr Tabela kFicha { "FICHA_MEDICA", "ID_FICHA", "CODIGO_FICHA_MEDICA" };

// Asks the system tables on each call. Firebird pads the names there with blanks, hence the
// trimming; without it no override name would match.
QSet<QString> colunas(zk::data::Connection& c, const QString& tabela)
{
    QSet<QString> r;
    for (const auto& l : zk::data::Sql::rows(c,
             QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T"),
             { { QStringLiteral("T"), tabela } }))
        r.insert(l.value(0).toString().trimmed());
    return r;
}

// Defaults, then overrides; the key from the generator unless given.
int insere(zk::data::Connection& c, const Tabela& t, Campos valores, const Campos& campos)
{
    const QString tabela = QString::fromLatin1(t.nome);
    const QString chave = QString::fromLatin1(t.chave);
    const QSet<QString> existentes = colunas(c, tabela);
    // Values are bound as parameters but column names become part of the statement, so each
    // override name must match an existing column exactly, case included. This runs before a key
    // is drawn or a transaction opened, so a refused name writes nothing.
    for (auto it = campos.cbegin(); it != campos.cend(); ++it) {
        if (!existentes.contains(it.key()))
            throw zk::Error(QStringLiteral("%1 não tem a coluna %2").arg(tabela, it.key()));
        // A null override stays in the map as an entry, so the INSERT names the column and writes
        // NULL.
        valores.insert(it.key(), it.value());
    }
    // A null key override counts as none. A given key, such as 801, is kept and the generator is
    // not touched.
    if (!valores.value(chave).isValid() || valores.value(chave).isNull())
        valores.insert(chave, int(zk::data::Sql::nextId(c, QString::fromLatin1(t.gerador))));

    QStringList nomes;
    QStringList marcas;
    zk::data::Params p;
    int i = 0;
    // The map runs in key order, so the plain makeClient gives "INSERT INTO CLIENTE (ATIVO,
    // ID_CLIENTE, RAZAO_SOCIAL) VALUES (:P0, :P1, :P2)". Names and markers grow in the same pass,
    // which keeps each value beside its column.
    for (auto it = valores.cbegin(); it != valores.cend(); ++it, ++i) {
        const QString marca = QStringLiteral("P%1").arg(i);
        nomes << it.key();
        marcas << u':' + marca;
        p.insert(marca, it.value());
    }
    zk::data::Transaction tr(c);
    exec(c, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, nomes.join(u", "), marcas.join(u", ")), p);
    tr.commit();
    return valores.value(chave).toInt();
}

} // namespace

int makeClient(zk::data::Connection& c, const Campos& campos)
{
    return insere(c, kCliente,
        { { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CLIENTE DE TESTE") },
            { QStringLiteral("ATIVO"), QStringLiteral("S") } },
        campos);
}

int makeSector(zk::data::Connection& c, int idCliente, const Campos& campos)
{
    return insere(c, kSetor,
        { { QStringLiteral("ID_CLIENTE"), idCliente },
            { QStringLiteral("DESCRICAO"), QStringLiteral("SETOR DE TESTE") } },
        campos);
}

int makeFunction(zk::data::Connection& c, int idCliente, const Campos& campos)
{
    return insere(c, kFuncao,
        { { QStringLiteral("ID_CLIENTE"), idCliente },
            { QStringLiteral("DESCRICAO"), QStringLiteral("FUNÇÃO DE TESTE") } },
        campos);
}

int makeEmployee(zk::data::Connection& c, int idCliente, const Campos& campos)
{
    // DEMITIDO is left out of the defaults, so the employee has no dismissal unless an override
    // gives one.
    return insere(c, kEmpregado,
        { { QStringLiteral("ID_CLIENTE"), idCliente }, { QStringLiteral("NOME"), QStringLiteral("EMPREGADO DE TESTE") },
            { QStringLiteral("SEXO"), QStringLiteral("F") },
            { QStringLiteral("DATA_NASCIMENTO"), QDateTime(QDate(1985, 4, 12), QTime(0, 0)) } },
        campos);
}

int makeRecord(zk::data::Connection& c, int idEmpregado, const Campos& campos)
{
    const QVariant cliente = zk::data::Sql::value(c,
        QStringLiteral("SELECT ID_CLIENTE FROM EMPREGADO WHERE CODIGO = :E"), { { QStringLiteral("E"), idEmpregado } });
    // An ID_CLIENTE override replaces the client read above, so the refusal applies only when
    // neither source gives one.
    if (!cliente.isValid() && !campos.contains(QStringLiteral("ID_CLIENTE")))
        throw zk::Error(QStringLiteral("Empregado %1 não existe").arg(idEmpregado));
    return insere(c, kFicha,
        { { QStringLiteral("ID_CLIENTE"), cliente }, { QStringLiteral("ID_EMPREGADO"), idEmpregado },
            { QStringLiteral("TIPO_EXAME"), QStringLiteral("A") },
            { QStringLiteral("DATA_EXAME"), QDateTime(QDate(2024, 3, 1), QTime(0, 0)) } },
        campos);
}

} // namespace zktest
