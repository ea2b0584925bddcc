#pragma once
// The rows every eSocial builder, check and run reads about an event's
// people and places: the medical record, the client, the employee, a professional, the sector's
// and function's descriptions and the PCMSO formatting group of a sector and
// function. One statement each, its values bound as parameters; each reads
// the union of the columns its callers use, so a caller takes what it needs.

#include "platform/data/Sql.h"

#include <QSqlRecord>
#include <QString>

#include <optional>

namespace zk::data {
class Connection;
}

namespace eSocial {

// The first row of a query; none when it returns nothing.
std::optional<QSqlRecord> primeiraLinha(zk::data::Connection& c, const QString& sql, const zk::data::Params& p);

// The client's row: CNPJ_CPF, TPINSC, RAZAO_SOCIAL, E_MAIL, ID_GRUPO_ESOCIAL,
// GRUPO_ESOCIAL, NAO_ENVIAR_S2240, ESOCIAL_ENVIAR_AO_GOVERNO.
std::optional<QSqlRecord> clienteESocial(zk::data::Connection& c, int idCliente);

// "SELECT <the employee's columns> FROM EMPREGADO ", for a caller that adds
// its own WHERE: ID_CLIENTE, CODIGO, NOME, CPF, MATRICULA_NO_EMPREGADOR,
// CATEGORIA_TRABALHADOR, DEMITIDO, CODIGO_SETOR, CODIGO_FUNCAO, DATA_ADMISSAO.
const QString& selecaoEmpregadoESocial();
// The employee of the client, those columns.
std::optional<QSqlRecord> empregadoESocial(zk::data::Connection& c, int idCliente, int idEmpregado);

// "SELECT <the record's and its employee's columns> FROM FICHA_MEDICA F JOIN
// EMPREGADO E ... ", for a caller that adds its own WHERE: F.ID_CLIENTE,
// F.ID_EMPREGADO, F.ID_FICHA, F.TIPO_EXAME, F.DATA_EXAME, F.SITUACAO,
// F.ID_MEDICO_EXAMINADOR, F.ID_MEDICO_COORDENADOR_PCMSO, F.ID_SETOR,
// F.ID_FUNCAO, E.NOME, E.CPF, E.MATRICULA_NO_EMPREGADOR,
// E.CATEGORIA_TRABALHADOR, E.DEMITIDO, E.DATA_DEMISSAO, E.CODIGO_SETOR,
// E.CODIGO_FUNCAO.
const QString& selecaoFichaESocial();
// The record of the client's employee, those columns; none when the record
// is not his.
std::optional<QSqlRecord> fichaESocial(zk::data::Connection& c, int idCliente, int idEmpregado, int idFicha);

// The professional (MEDICO): NOME, RESPREG_IDEOC, RESPREG_DSCOC,
// RESPREG_NROC, RESPREG_UFOC, RESPREG_CPFRESP.
std::optional<QSqlRecord> profissionalESocial(zk::data::Connection& c, int idMedico);

// The description of the client's sector / function, trimmed; empty when
// there is none.
QString descricaoSetor(zk::data::Connection& c, int idCliente, int codigo);
QString descricaoFuncao(zk::data::Connection& c, int idCliente, int codigo);

// The formatting group (ESCOPO_PCMSO) of a sector and function for the base
// year, the lowest key where several; none when the pair is not formatted.
std::optional<int> grupoFormatacao(zk::data::Connection& c, int idCliente, int idSetor, int idFuncao, int anoBase);

} // namespace eSocial
