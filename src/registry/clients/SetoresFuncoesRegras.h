#pragma once
// Rules of the client's sectors (CLIENTE_SETOR), functions (CLIENTE_FUNCAO)
// and cost centres (CENTRO_CUSTOS_CLIENTE), without widgets: the lists an
// operator may see (partial-right operators see active rows only), the
// checks of a save in their order and with their messages, the delete
// summary and the checks that refuse a delete, the delete itself, the
// PCMSO function lookup of a sector, and the move of ticked employees to
// another sector or function before a delete. The sector, function and
// cost-centre screens, their pickers and the move dialog call them.
//
// A failed check throws zk::ValidationError (message and column to focus);
// a database failure throws zk::DbError with every write of the
// operation rolled back. Every value is a bound parameter.

#include "core/RegistryPesquisa.h"
#include "registry/clients/CadastrosClientes.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVector>

namespace zk::data {
class Connection;
}

namespace SetoresFuncoesRegras {

enum class Tipo { Setor, Funcao };

// One row of a check list, and what a multi-select hands back.
struct ItemSelecionado {
    int codigo = 0;
    QString descricao;
};
struct Selecao {
    bool todos = false; // "&Selecionar Todos/Todas" was pressed
    QList<ItemSelecionado> itens;
};

// Rights -------------------------------------------------------------------
// Active rows only for an operator with the partial right and not the full.
bool somenteAtivos(bool direitoTotal, bool direitoParcial);
// The walk-in private client: names equal once trimmed (an empty walk-in
// name matches nothing).
bool clienteAvulso(const QString& razaoSocialCliente, const QString& clienteAvulsoParticular);
// The walk-in client's registries keep their tabs free, an edit pending
// included, while a physician attends in the office through the program
// (PARAMETROS_GERAIS.MEDICO_CONSULTORIO_VELMORA above 0).
bool abasLivresDoAvulso(zk::data::Connection& c);
// The sector and function pickers open for the full or the partial right.
bool podeEscolher(bool direitoTotal, bool direitoParcial);

// Lists --------------------------------------------------------------------
// " AND ((DESATIVADO IS NULL) OR (DESATIVADO < 1)) " (functions: DESATIVADA),
// without the leading AND.
QString condicaoAtivos(Tipo t);
// The list of the registry screens and lookups: the client's rows, active
// ones only when asked.
RegistryPesquisa::Lista lista(Tipo t, int idCliente, bool soAtivos);
RegistryPesquisa::Lista listaCentrosCusto(int idCliente);
// "Código" CODIGO and "Descrição" DESCRICAO (upper-cased, win_ptbr).
QList<RegistryPesquisa::Item> itensPesquisa();
// Active rows of the client ordered by name (the multi-selects).
QList<ItemSelecionado> ativos(zk::data::Connection& c, Tipo t, int idCliente);
// Every row of the client ordered by name, deactivated ones included.
QList<ItemSelecionado> todos(zk::data::Connection& c, Tipo t, int idCliente);

// Save checks -------------------------------------------------------------
struct SetorValores {
    int idCliente = 0;
    QString descricao;
    bool desativado = false;
    QDateTime dataDesativacao; // invalid: empty
    int localAmb = 0; // 0: none chosen
    int tpInsc = 0; // 0: none chosen
    QString nrInsc;
};
// Throws zk::ValidationError with the column to focus (DESCRICAO, DATA_DESATIVACAO,
// LOCALAMB, TPINSC, NRINSC).
void validaSetor(zk::data::Connection& c, const SetorValores& v, bool incluindo, const QString& descricaoAnterior,
    bool soAtivos, bool geraEventosESocial);
void validaFuncao(zk::data::Connection& c, int idCliente, const QString& descricao, bool incluindo,
    const QString& descricaoAnterior, bool soAtivos);
void validaCentroCusto(const QString& descricao);
QList<RegistryPesquisa::Referencia> referenciasCentroCusto();

// "Restam N de 8000 caracteres." and "N de 999 caracteres digitados. (eSocial)".
QString restamCaracteresSetor(int tamanho);
QString caracteresFuncao(int tamanho);
inline constexpr int kLimiteDescricaoSetor = 8000;
inline constexpr int kLimiteAtividadesFuncao = 997;

// The client's CNPJ or CPF as the sector's inscription: digits (and the
// upper-case letters of a new CNPJ) only.
QString inscricaoDoCliente(const QString& cnpjCpfCliente);
// The client's eSocial generation flag (GERAR_EVENTOS_DO_ESOCIAL >= 1) and
// its CNPJ or CPF as stored.
bool geraEventosESocial(zk::data::Connection& c, int idCliente);
QString cnpjCpfCliente(zk::data::Connection& c, int idCliente);
// Descriptions of the sector's work instruments, in name order.
QStringList instrumentosSetor(zk::data::Connection& c, int idCliente, int codigoSetor);
// The activities of the standard function of exactly that name; empty when none.
QString atividadesPadrao(zk::data::Connection& c, const QString& descricao);

// Delete -----------------------------------------------------------------
struct Resumo {
    bool empregados = false;
    bool formatacoes = false; // PCMSO groups of the latest base year
    bool fichas = false;
};
// `idClienteSel` is the selected client; `idClienteRegistro` the row's own.
// anoBasePCMSO 0: the client's latest.
Resumo resumo(
    zk::data::Connection& c, Tipo t, int idClienteSel, int idClienteRegistro, int codigo, int anoBasePCMSO = 0);
// The "Confirmação" question, line by line. It says up front what happens to
// the formatting groups, which are never removed here: a sector's stop the
// delete, a function's stay while the function row is deleted.
QString perguntaEliminacao(Tipo t, const Resumo& r);
// The sector's refusals after the question (PPRA recognition of the latest
// PPRA year, then the formatting groups); empty when none applies.
QString recusaEliminacaoSetor(zk::data::Connection& c, int idClienteSel, int codigo, const Resumo& r);
// Deletes the one row in its own transaction (a savepoint inside the
// caller's). Refuses with zk::Error when employees still hold it, so a
// sector or function with employees is never deleted.
void elimina(zk::data::Connection& c, Tipo t, int idCliente, int codigo);

// PCMSO lookup ------------------------------------------------------------
struct FuncaoPCMSO {
    int idFuncao = 0;
    QString funcao; // CLIENTE_FUNCAO.DESCRICAO
    QString formatacao; // ESCOPO_PCMSO.DESCRICAO
};
// One row per scope group and function of the sector in the base year
// (0: the client's latest), ordered by function name.
QVector<FuncaoPCMSO> funcoesDoSetorPCMSO(zk::data::Connection& c, int idCliente, int codigoSetor, int anoBase = 0);

// Move before a delete ----------------------------------------------------
struct EmpregadoOrigem {
    int idEmpregado = 0;
    int idCliente = 0;
    QString nome;
    QString outro; // sector move: the employee's function; function move: its sector
};
// Every employee of the origin, dismissed ones included, ordered by the
// other name, then the employee's name.
QVector<EmpregadoOrigem> empregadosDaOrigem(zk::data::Connection& c, Tipo t, int idClienteOrigem, int codigoOrigem);
QString perguntaMover(Tipo t, const QString& origem, const QString& destino);
// Checks (nothing ticked, destination equal to the origin or not a row of
// the origin client: zk::ValidationError) and then moves, in one transaction, each
// ticked employee still in the origin to the destination and that
// employee's medical records of the origin to the destination. Employees
// not ticked, their records and the PCMSO groups stay as they are. Returns
// the employees moved; on a database error nothing stays changed.
int moveEmpregados(zk::data::Connection& c, Tipo t, int idClienteOrigem, int codigoOrigem, int codigoDestino,
    const QList<int>& empregados);

} // namespace SetoresFuncoesRegras
