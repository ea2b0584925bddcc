/*
 * Inserts one AGENTE row under an id drawn from CODIGO_AGENTE and returns that id, so a test can
 * attach the agent to a function or a scope group.
 */
#pragma once
// A risk agent as the agent catalogue stores one, for the LTCAT's tests.

#include "platform/data/Connection.h"
#include "platform/data/Sql.h"

namespace zktest {

inline int agenteLtcat(zk::data::Connection& c, int empresa, const char* letra, const char* descricao,
    const char* codigo = "", const char* versao = "")
{
    const int id = int(zk::data::Sql::nextId(c, QStringLiteral("CODIGO_AGENTE")));
    // :D is bound once and fills both DESCRICAO and DESCRICAO_ORDENADA, so the ordering text
    // equals the shown one.
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA, "
                       "CODIGO_ESOCIAL, VERSAO_ESOCIAL) VALUES (:E, :A, :R, :D, :D, :C, :V)"),
        { { QStringLiteral("E"), empresa }, { QStringLiteral("A"), id },
            { QStringLiteral("R"), QString::fromUtf8(letra) }, { QStringLiteral("D"), QString::fromUtf8(descricao) },
            { QStringLiteral("C"), QString::fromUtf8(codigo) }, { QStringLiteral("V"), QString::fromUtf8(versao) } });
    return id;
}

} // namespace zktest
