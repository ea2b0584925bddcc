#pragma once
// The rows an eSocial test stands on: a client that sends S-2240 events with
// a sector, a function, an employee with CPF and category, two
// professionals with their class-body data, and an occupational record of
// that employee. Each test changes what its rule is about.

#include "platform/data/Connection.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace zktest {

struct CenarioESocial {
    int cliente = 0;
    int setor = 0;
    int funcao = 0;
    int empregado = 0;
    int ficha = 0;
    int examinador = 0;
    int coordenador = 0;
};

// A valid CPF and an alphanumeric CNPJ for the rows.
inline const QString kCpfValido = QStringLiteral("52998224725");
inline const QString kCnpjAlfanumerico = QStringLiteral("12ABC34501DE35");

// The scenario; `tipoExame` and `dataExame` of the record.
CenarioESocial cenarioESocial(zk::data::Connection& c, const QString& tipoExame = QStringLiteral("1"),
    const QDate& dataExame = QDate(2026, 3, 10));

// MEDICO with name, CPF and class-body data ("1", "12345", "SP").
int makeProfissional(zk::data::Connection& c, const QVariantMap& campos = {});
// TIPO_EXAME of company 1: `codigo`, its table-27 code and description.
void makeTipoExame(zk::data::Connection& c, const QString& codigo, const QString& tabela27,
    const QString& descricao = QStringLiteral("EXAME"), int naoGeraEvento = 0);
// FICHA_MEDICA_EXAMES row of a record.
void makeExameFicha(zk::data::Connection& c, int ficha, const QString& codigo, const QDate& marcacao,
    const QVariant& resultado = QStringLiteral("N"), const QVariant& externo = QVariant());
// A plain INSERT of test rows (column -> value).
void insereLinha(zk::data::Connection& c, const QString& tabela, const QVariantMap& campos);
// A formatting group of the client's sector and function for `anoBase`;
// returns ID_ESCOPO.
int makeGrupo(zk::data::Connection& c, int cliente, int setor, int funcao, int anoBase);
// A table-24 row of a group; returns its ID_CODIGO.
int makeAgenteGrupo(zk::data::Connection& c, int escopo, const QString& codigo, const QVariantMap& campos = {});

} // namespace zktest
