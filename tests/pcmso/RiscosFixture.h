#pragma once
// Rows of the PCMSO scope that the risk tests build on, beside the base
// years and group rows of EscopoFixture.h: groups of a client's year
// without functions, catalogue agents with their exams, harmful-agent rows
// of a group with their equipment, and the counts the tests compare. Each
// builder writes with parameters and returns the new key.

#include "EscopoFixture.h"
#include "platform/data/Connection.h"

#include <QString>
#include <QVariant>

namespace zktest::pcmso {

// A group of the client's sector in the base year, without functions.
int makeGrupo(zk::data::Connection& c, int idCliente, int idSetor, int anoBase,
    const QString& descricao = QStringLiteral("GRUPO"));
// A catalogue agent of company `empresa`; `nocivo`: its linked Table-24
// code (null when empty).
int makeAgente(zk::data::Connection& c, QChar letra, const QString& descricao, const QString& nocivo = {},
    const QString& codigoESocial = {}, int empresa = 1);
// An exam line of an agent.
void makeAgenteExame(zk::data::Connection& c, int idAgente, QChar letra, const QString& exame,
    const QString& flags = QStringLiteral("SSNNN"), int mesesApos = 0, int mesesPeriodicidade = 12, int empresa = 1);
// A harmful-agent row of a group (agent 0: none); `tecnica` marks its evaluation.
int makeNocivo(
    zk::data::Connection& c, int idEscopo, const QString& codigo, int idAgente = 0, const QString& tecnica = {});
// An equipment (EPI row) and its declaration under a harmful-agent row.
int makeEpi(zk::data::Connection& c, const QString& descricao = QStringLiteral("PROTETOR"));
void makeNocivoEpi(
    zk::data::Connection& c, int idEscopo, int idCodigo, int idEpi, const QString& ca = QStringLiteral("123"));

// COUNT(*) or any single value of a statement with parameters.
int conta(zk::data::Connection& c, const QString& sql, const QVariantMap& p = {});

} // namespace zktest::pcmso
