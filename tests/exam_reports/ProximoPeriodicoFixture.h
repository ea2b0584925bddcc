/*
 * Inline helpers that insert test rows straight through the open connection, most of them handing
 * back the new ids. The calls chain by id: cliente() comes first, because the Cliente it returns
 * supplies the sector and function that groups, employees and records are filed under. A group
 * must exist before exameNoGrupo() can add exams to it, and a record before exameNaFicha().
 * Catalogue and contract rows are all written under company 1, and every date passes through dt().
 */
#pragma once
// Rows of the next-periodic and programming tests: a coordinated client with
// its base years and groups, its employees and their records with exams, as
// the registry, the scope screen and the record editor write them.

#include "pcmso/AnosBaseFixture.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QDateTime>

namespace proxteste {

// A valid date becomes midnight of that day; an invalid one becomes a null variant that still
// carries the QDateTime type. That is how a test stores a record with no exam date or an employee
// with no admission date: it passes QDate().
inline QVariant dt(const QDate& d)
{
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(QMetaType::fromType<QDateTime>());
}

struct Cliente {
    int id = 0;
    int setor = 0;
    int funcao = 0;
};

// A coordinated active client with one sector and one function.
inline Cliente cliente(zk::data::Connection& c, const QString& razao, const zktest::Campos& campos = {})
{
    zktest::Campos k = campos;
    k.insert(QStringLiteral("RAZAO_SOCIAL"), razao);
    // Only the key's presence is tested, so a caller can pass 2, or even a null value, and it is
    // kept instead of the default 1.
    if (!k.contains(QStringLiteral("COORDENACAO_TIPO")))
        k.insert(QStringLiteral("COORDENACAO_TIPO"), 1);
    Cliente r;
    r.id = zktest::makeClient(c, k);
    // The descriptions are built from the client's name, so "ALFA LTDA" gets "SETOR ALFA LTDA" and
    // a test can tell whose sector a row shows.
    r.setor = zktest::makeSector(c, r.id, { { "DESCRICAO", QStringLiteral("SETOR ") + razao } });
    r.funcao = zktest::makeFunction(c, r.id, { { "DESCRICAO", QStringLiteral("FUNCAO ") + razao } });
    return r;
}

// The client's base year with one group of the periodicity holding its
// function; returns the group.
inline int grupoDoAno(zk::data::Connection& c, const Cliente& k, int ano, const QString& periodicidade)
{
    escopoteste::anoBase(c, k.id, ano);
    return escopoteste::grupo(c, k.id, k.setor, ano, QStringLiteral("GRUPO ") + periodicidade, { k.funcao },
        { { QStringLiteral("PERIODICIDADE_EXAME_CLINICO"), periodicidade } });
}

// With the default birth date the employee is 41 on 15/06/2026, the day the tests use as today.
// That lies inside the 18 to 45 band where the selection tests expect 24 months for code "P".
inline int empregado(zk::data::Connection& c, const Cliente& k, const QString& nome, const QDate& admissao,
    const QDate& nascimento = QDate(1985, 4, 12))
{
    return zktest::makeEmployee(c, k.id,
        { { "NOME", nome }, { "CODIGO_SETOR", k.setor }, { "CODIGO_FUNCAO", k.funcao },
            { "DATA_ADMISSAO", dt(admissao) }, { "DATA_NASCIMENTO", dt(nascimento) } });
}

// Tests fill this by position, and three of the fields are dates, so reordering them would still
// compile but put dates in the wrong columns. Trailing fields left out keep their defaults: { "4",
// date } is a record with situation "A" and no conclusion or return date.
struct Ficha {
    QString tipo = QStringLiteral("1");
    QDate exame;
    QString situacao = QStringLiteral("A"); // empty: still open
    QDate conclusao; // invalid: none
    QDate retorno; // invalid: none
};

inline int ficha(zk::data::Connection& c, int idEmpregado, const Ficha& f, const Cliente& k)
{
    // Sector and function are taken from k and not looked up from the employee, so pass the
    // employee's own client. An empty situacao is stored as null, not as an empty string.
    return zktest::makeRecord(c, idEmpregado,
        { { "TIPO_EXAME", f.tipo }, { "DATA_EXAME", dt(f.exame) },
            { "SITUACAO", f.situacao.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(f.situacao) },
            { "DATA_CONCLUSAO", dt(f.conclusao) }, { "DATA_RETORNO", dt(f.retorno) }, { "ID_SETOR", k.setor },
            { "ID_FUNCAO", k.funcao } });
}

inline void exameNaFicha(zk::data::Connection& c, int idFicha, const QString& exame, const QDate& marcacao)
{
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO) "
                       "VALUES (:F, :E, :D)"),
        { { QStringLiteral("F"), idFicha }, { QStringLiteral("E"), exame }, { QStringLiteral("D"), dt(marcacao) } });
}

// An exam of the catalogue of company 1 (complementary unless `servico`).
inline void tipoExame(zk::data::Connection& c, const QString& codigo, const QString& descricao, double valor,
    int genericoLaboratorial = 0, const QString& servico = QStringLiteral("COMPLEMENT"))
{
    // A second call with the same service and code updates the row, so a test can change a price
    // without creating a duplicate.
    zk::data::Sql::exec(c,
        QStringLiteral("UPDATE OR INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, "
                       "VALOR, GENERICO_LABORATORIAL, OBS) VALUES (1, :S, :C, :D, :V, :G, '') "
                       "MATCHING (ID_EMPRESA, CODIGO_SERVICO, CODIGO)"),
        { { QStringLiteral("S"), servico }, { QStringLiteral("C"), codigo }, { QStringLiteral("D"), descricao },
            { QStringLiteral("V"), valor }, { QStringLiteral("G"), genericoLaboratorial } });
}

// A contract of company 1 for the client with the service and its items.
inline void contrato(zk::data::Connection& c, int idContrato, int idCliente, const QString& servico,
    std::initializer_list<std::pair<const char*, double>> itens)
{
    namespace Sql = zk::data::Sql;
    // Contracts may share a service, as 705 and 702 do with "COMPLEMENT", so the service row is
    // updated if it is already there.
    Sql::exec(c,
        QStringLiteral("UPDATE OR INSERT INTO SERVICOS (ID_EMPRESA, CODIGO, CENTRO_CUSTO) VALUES (1, :S, 1) "
                       "MATCHING (ID_EMPRESA, CODIGO)"),
        { { QStringLiteral("S"), servico } });
    Sql::exec(c,
        QStringLiteral("UPDATE OR INSERT INTO CONTRATO (ID_EMPRESA, ID_CONTRATO, CODIGO_CLIENTE) "
                       "VALUES (1, :K, :C) MATCHING (ID_EMPRESA, ID_CONTRATO)"),
        { { QStringLiteral("K"), idContrato }, { QStringLiteral("C"), idCliente } });
    // A plain insert, unlike the two statements before it, so call this helper once for each pair
    // of contract and service.
    Sql::exec(c,
        QStringLiteral("INSERT INTO CONTRATO_SERVICOS (ID_EMPRESA, CODIGO_CONTRATO, CODIGO_SERVICO) "
                       "VALUES (1, :K, :S)"),
        { { QStringLiteral("K"), idContrato }, { QStringLiteral("S"), servico } });
    for (const auto& [codigo, valor] : itens)
        Sql::exec(c,
            QStringLiteral("INSERT INTO CONTRATOS_SERV_ITENS (ID_EMPRESA, ID_CONTRATO, ID_SERVICO, CODIGO, VALOR) "
                           "VALUES (1, :K, :S, :C, :V)"),
            { { QStringLiteral("K"), idContrato }, { QStringLiteral("S"), servico },
                { QStringLiteral("C"), QString::fromLatin1(codigo) }, { QStringLiteral("V"), valor } });
}

// An exam of a group with its two month counts (0: null).
inline void exameNoGrupo(
    zk::data::Connection& c, int idEscopo, const QString& exame, int aposAdmissao, int periodicidade)
{
    // Zero and negative counts both become a typed null.
    const auto n = [](int v) { return v > 0 ? QVariant(v) : QVariant(QMetaType::fromType<int>()); };
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, MESES_APOS_ADMISSAO, "
                       "MESES_PERIODICIDADE) VALUES (:E, :X, :A, :P)"),
        { { QStringLiteral("E"), idEscopo }, { QStringLiteral("X"), exame }, { QStringLiteral("A"), n(aposAdmissao) },
            { QStringLiteral("P"), n(periodicidade) } });
}

} // namespace proxteste
