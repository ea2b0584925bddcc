#pragma once
// Rules of the clinic's own registries: staff (FUNCIONARIOS), departments
// (SETORES), positions (EMPRESA_FUNCAO), the own company row (CLINICA) and
// the telephone agenda (AGENDA). The screens collect what was typed and call
// these: the save checks in their order and with their messages, the
// look-ups that show a name beside a code, the document checks on leaving a
// box, the letter condition of the agenda and the staff listing. No widgets.
//
// A failed save check throws zk::ValidationError (message and the column to focus);
// database failures throw zk::DbError.

#include "platform/common/Error.h"
#include "platform/report/PreparedReport.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

namespace zk::data {
class Connection;
class DataSet;
}

namespace EmpresaRegras {

// The 27 federative units, in alphabetical order.
const QStringList& estados();

// Save checks --------------------------------------------------------------
struct FuncionarioValores {
    QString nome;
    QVariant codigoFuncao; // null or 0: none
    QVariant codigoSetor;
};
void validaFuncionario(const FuncionarioValores& v);
void validaSetorEmpresa(const QString& descricao);
void validaFuncaoEmpresa(const QString& descricao);
void validaEmpresa(const QString& razaoSocial, const QString& cnpj);
void validaAgenda(const QString& nome);

// The save of "Cadastro de Empresa": the checks of validaEmpresa on the
// typed values, then the edited CLINICA row written (zk::ConflictError
// when another desk saved it meanwhile). `empresa` is a data set over
// CLINICA in edit.
void gravaEmpresa(zk::data::DataSet& empresa);

// Checks on leaving a box: the message, or empty when the value passes or its
// length is not one the check takes (so a half-typed number is not nagged).
QString verificaCPF(const QString& valor);
QString verificaCNPJ(const QString& valor);

// Look-ups ----------------------------------------------------------------
// Description of the company's position / department; nullopt when the code
// has none.
std::optional<QString> descricaoFuncao(zk::data::Connection& c, int idEmpresa, int codigo);
std::optional<QString> descricaoSetor(zk::data::Connection& c, int idEmpresa, int codigo);
bool haFuncoes(zk::data::Connection& c);
bool haSetores(zk::data::Connection& c);
std::optional<QString> nomeCidade(zk::data::Connection& c, int idCidade);
// While no operator exists the first SUPERVISOR is being created, and the
// staff catalogues it needs must be open to whoever is at the desk.
bool operadoresVazios(zk::data::Connection& c);

// New-record defaults of a staff member: the operator's default state and city.
struct PadroesEndereco {
    QVariant estado;
    QVariant cidade;
};
PadroesEndereco padroesEndereco(zk::data::Connection& c, int idEmpresa, int idUsuario);

// Staff listing ------------------------------------------------------------
struct LinhaFuncionario {
    int codigo = 0;
    QString nome;
    QString setor;
    QString funcao;
};
// The company's staff with their department and position; "" for every
// department or position; ordered by department (or position) and name.
QVector<LinhaFuncionario> listagemFuncionarios(zk::data::Connection& c, int idEmpresa, const QString& setor,
                                               const QString& funcao, bool porCargo);
// "LISTAGEM DE USUÁRIOS POR DEPARTAMENTO" (or "POR CARGO") of that listing:
// the company's name under the title, a heading per department (position)
// with its "Total:", then "Total Geral:".
zk::report::PreparedReport relatorioFuncionarios(
    zk::data::Connection& c, int idEmpresa, const QString& setor, const QString& funcao, bool porCargo);
QStringList descricoesSetores(zk::data::Connection& c, int idEmpresa);
QStringList descricoesFuncoes(zk::data::Connection& c, int idEmpresa);

// Agenda -------------------------------------------------------------------
// The index letters in tab order.
inline const QString kLetrasAgenda = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVXYWZ");
// The letter of a text's first character (upper-cased), or empty when it is
// not one of the index letters.
QString letraDoTexto(const QString& texto);
// "Nome" or "Profissão" begins with the letter (accents ignored).
struct Condicao {
    QString sql;
    QVariantMap parametros;
};
Condicao condicaoLetra(const QString& coluna, const QString& letra);

} // namespace EmpresaRegras
