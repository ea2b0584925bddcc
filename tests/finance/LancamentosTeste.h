/*
 * Seeds the rows that the tests of the finance registers work on. The helpers for cost centres,
 * accounts, suppliers, payables and movements draw a code, insert the row with plain SQL and
 * return the code, which the caller then uses to link one row to another. Plain SQL keeps the
 * registers' own checks out of the way; only the histories of doisDeCada go through
 * Historicos::grava. All of them work on the connection they are given, and contaLinhas reads back
 * what the tests left there.
 */
#pragma once
// The rows the registers' checks look at, with the columns their screens
// fill: a cost centre, an account and a supplier as their registers post them, and the
// payables, cash-book movements and vaccine stock that name them.
#include "finance/Historicos.h"
#include "platform/data/Sql.h"

#include <QVariantMap>

namespace zktest::financeiro {

// The code is drawn before the insert, so the caller has it without reading the row again. The
// description matters to the tests: apportionment lists are sorted by it.
inline int centroCusto(zk::data::Connection& c, int empresa, const QString& descricao)
{
    const int codigo = int(zk::data::Sql::nextId(c, QStringLiteral("CODIGO_CENTRO_CUSTOS")));
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO CENTRO_CUSTOS (ID_EMPRESA, CODIGO, DESCRICAO) VALUES (:E, :K, :D)"),
        { { QStringLiteral("E"), empresa }, { QStringLiteral("K"), codigo }, { QStringLiteral("D"), descricao } });
    return codigo;
}

inline int conta(zk::data::Connection& c, int empresa, const QString& descricao)
{
    const int codigo = int(zk::data::Sql::nextId(c, QStringLiteral("CODIGO_CONTA")));
    zk::data::Sql::exec(c, QStringLiteral("INSERT INTO CONTAS (ID_EMPRESA, ID_CONTA, DESCRICAO) VALUES (:E, :K, :D)"),
        { { QStringLiteral("E"), empresa }, { QStringLiteral("K"), codigo }, { QStringLiteral("D"), descricao } });
    return codigo;
}

// Every supplier gets the same valid CNPJ and is active, so tests must tell suppliers apart by
// code or name, not by document.
inline int fornecedor(zk::data::Connection& c, int empresa, const QString& razao)
{
    const int codigo = int(zk::data::Sql::nextId(c, QStringLiteral("CODIGO_FORNECEDOR")));
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO FORNECEDORES (ID_EMPRESA, ID_FORNEC, RAZAO_SOCIAL, CNPJ_CPF, ATIVO) "
                       "VALUES (:E, :K, :R, '11222333000181', 'S')"),
        { { QStringLiteral("E"), empresa }, { QStringLiteral("K"), codigo }, { QStringLiteral("R"), razao } });
    return codigo;
}

// The fields go by column name, and only the four read below count; another key is ignored. The
// amount is 100 in every row.
inline int pagar(zk::data::Connection& c, int empresa, QVariantMap campos)
{
    const int codigo = int(zk::data::Sql::nextId(c, QStringLiteral("CODIGO_PAGAR")));
    // A field left out becomes 0, but the history becomes a typed null: a payable without a
    // history names none, not history 0.
    QVariantMap v { { QStringLiteral("E"), empresa }, { QStringLiteral("K"), codigo },
        { QStringLiteral("F"), campos.value(QStringLiteral("CODIGO_FORNECEDOR"), 0) },
        { QStringLiteral("CC"), campos.value(QStringLiteral("CODIGO_CENTRO_CUSTO"), 0) },
        { QStringLiteral("CT"), campos.value(QStringLiteral("CONTA"), 0) },
        { QStringLiteral("H"), campos.value(QStringLiteral("ID_HISTORICO"), QVariant(QMetaType(QMetaType::Int))) } };
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO PAGAR (ID_EMPRESA, CODIGO, CODIGO_FORNECEDOR, CODIGO_CENTRO_CUSTO, CONTA, "
                       "ID_HISTORICO, VALOR) VALUES (:E, :K, :F, :CC, :CT, :H, 100)"),
        v);
    return codigo;
}

// The account's key here is CODIGO_CONTA, while pagar takes CONTA; the wrong one would go
// unnoticed and leave the account at 0.
inline int movimento(zk::data::Connection& c, int empresa, QVariantMap campos)
{
    const int codigo = int(zk::data::Sql::nextId(c, QStringLiteral("CODIGO_MOVIMENTACAO")));
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO MOVIMENTACAO (ID_EMPRESA, CODIGO, CODIGO_CENTRO_CUSTO, CODIGO_FORNECEDOR, "
                       "CODIGO_CONTA, VALOR) VALUES (:E, :K, :CC, :F, :CT, 100)"),
        { { QStringLiteral("E"), empresa }, { QStringLiteral("K"), codigo },
            { QStringLiteral("CC"), campos.value(QStringLiteral("CODIGO_CENTRO_CUSTO"), 0) },
            { QStringLiteral("F"), campos.value(QStringLiteral("CODIGO_FORNECEDOR"), 0) },
            { QStringLiteral("CT"), campos.value(QStringLiteral("CODIGO_CONTA"), 0) } });
    return codigo;
}

// Returns nothing, as the row gets no code of its own: tests find it by its supplier. The vaccine
// is 1 in every row.
inline void estoqueVacina(zk::data::Connection& c, int empresa, int fornecedor)
{
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO VACINAS_ESTOQUE (ID_EMPRESA, ID_VACINA, ID_FORNECEDOR) VALUES (:E, 1, :F)"),
        { { QStringLiteral("E"), empresa }, { QStringLiteral("F"), fornecedor } });
}

// For a SELECT COUNT(*): takes the single value of the result as an integer. The names in p go
// without the colon, "F" for :F.
inline int contaLinhas(zk::data::Connection& c, const QString& sql, const QVariantMap& p = {})
{
    return zk::data::Sql::value(c, sql, p).toInt();
}

// Two of each register of company 1: rent and power accounts, suppliers and
// histories, and two cost centres.
struct DoisDeCada {
    // Codes only, 0 until doisDeCada fills them. A fixture can inherit from it and use the names
    // directly.
    int aluguel = 0, energia = 0, sol = 0, luz = 0, adm = 0, med = 0, hAluguel = 0, hLuz = 0;
};
// Expects a company 1 without these rows: a second call on the same database would draw new codes
// and repeat the descriptions, and filters by name would then match twice.
inline DoisDeCada doisDeCada(zk::data::Connection& c)
{
    DoisDeCada d;
    d.aluguel = conta(c, 1, QStringLiteral("ALUGUEL"));
    d.energia = conta(c, 1, QStringLiteral("ENERGIA"));
    d.sol = fornecedor(c, 1, QStringLiteral("IMOBILIARIA SOL"));
    d.luz = fornecedor(c, 1, QStringLiteral("COMPANHIA DE LUZ"));
    d.adm = centroCusto(c, 1, QStringLiteral("ADMINISTRATIVO"));
    d.med = centroCusto(c, 1, QStringLiteral("MEDICINA"));
    // New histories without apportionment, hence the empty list; grava returns the code it gave. A
    // test that needs shares creates a history of its own.
    d.hAluguel = Historicos::grava(c, 1, { { "DESCRICAO", "ALUGUEL DA SEDE" }, { "RATEIO", "N" } }, true, {}, {});
    d.hLuz = Historicos::grava(c, 1, { { "DESCRICAO", "CONTA DE LUZ" }, { "RATEIO", "N" } }, true, {}, {});
    return d;
}

} // namespace zktest::financeiro
