#pragma once
// Builders of the rows most tests need: a client, a sector and a function of
// the client, an employee and a medical record. Each writes one row with
// parameters, fills every required column with a sensible default, takes
// the key from the table's own generator unless the overrides give one, and
// returns the key. Overrides replace defaults column by column; a null
// QVariant leaves the column null. An override naming a column the table does
// not have throws zk::Error (a misspelt column never goes into a statement).
//
//     const int cli = zktest::makeClient(db(), {{"RAZAO_SOCIAL", "ACME"}});
//     const int emp = zktest::makeEmployee(db(), cli, {{"NOME", "RITA"}});
//     zktest::makeRecord(db(), emp, {{"TIPO_EXAME", "P"}});

#include "platform/data/Connection.h"

#include <QVariantMap>

namespace zktest {

// Keys given as C strings, so tests can write {{"ATIVO", "N"}}.
using Campos = QVariantMap;

// CLIENTE: RAZAO_SOCIAL "CLIENTE DE TESTE", ATIVO 'S'; key from CODIGO_CLIENTE.
int makeClient(zk::data::Connection& c, const Campos& campos = {});

// CLIENTE_SETOR of `idCliente`: DESCRICAO "SETOR DE TESTE"; key (CODIGO)
// from CODIGO_SETORES_CLIENTE.
int makeSector(zk::data::Connection& c, int idCliente, const Campos& campos = {});

// CLIENTE_FUNCAO of `idCliente`: DESCRICAO "FUNÇÃO DE TESTE"; key (CODIGO)
// from CODIGO_FUNCAO_CLIENTE.
int makeFunction(zk::data::Connection& c, int idCliente, const Campos& campos = {});

// EMPREGADO of `idCliente`: NOME "EMPREGADO DE TESTE", SEXO 'F', born
// 12/04/1985, active; key (CODIGO) from CODIGO_EMPREGADO.
int makeEmployee(zk::data::Connection& c, int idCliente, const Campos& campos = {});

// FICHA_MEDICA of employee `idEmpregado` (and of the employee's client):
// TIPO_EXAME 'A', DATA_EXAME 01/03/2024; key (ID_FICHA) from
// CODIGO_FICHA_MEDICA. Throws zk::Error when the employee does not exist.
int makeRecord(zk::data::Connection& c, int idEmpregado, const Campos& campos = {});

} // namespace zktest
