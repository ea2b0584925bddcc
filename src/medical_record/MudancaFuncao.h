#pragma once
// The change of function: a record of type MUDANÇA DE RISCOS OCUPACIONAIS
// moves the employee to another sector and function. The request is a plain
// value handed by whoever decides the change (the new-record dialog, the
// header-change dialog, the record list's deletion) to
// Geral::Processa_Mudanca_de_Funcao, which updates the employee's current
// and admission sector and function and keeps the history in
// EMPREGADO_FUNCOES, inside the caller's transaction. Any failure throws
// (zk::DbError, zk::ValidationError): the caller rolls back the whole change.

#include "platform/data/Connection.h"

#include <QDate>
#include <QVector>

namespace Geral {

struct MudancaFuncao {
    enum class Operacao {
        Nenhuma,
        Inclusao, // a new change-of-function record
        Alteracao, // an existing record changed into (or kept as) a change of function
        Exclusao, // the record of a change is being deleted
    };
    Operacao operacao = Operacao::Nenhuma;
    bool anteriorEraMudanca = false; // with Alteracao: the record already was a change of function
    int setorNovo = 0;
    int funcaoNova = 0;

    static MudancaFuncao inclusao(int setor, int funcao) { return { Operacao::Inclusao, false, setor, funcao }; }
    static MudancaFuncao alteracao(int setor, int funcao, bool anteriorEraMudanca)
    {
        return { Operacao::Alteracao, anteriorEraMudanca, setor, funcao };
    }
    static MudancaFuncao exclusao() { return { Operacao::Exclusao, false, 0, 0 }; }
};

// Applies the request for the record `idFicha` (its client, employee and
// DATA_EXAME are read from the record, which must still exist):
// - Inclusao, and Alteracao of a record that was not a change of function:
//   the first change stores the current sector and function as the
//   admission ones, makes the new ones current and adds a history row;
// - Alteracao of a record that already was one: its history row takes the
//   new codes and the record's date; the new codes become current;
// - Exclusao: removes the record's history rows; only when one was removed,
//   the latest remaining row (by DATA_MUDANCA) gives the current sector and
//   function, or, with none left, the admission ones when stored.
// Inclusao and Alteracao need both codes (zk::ValidationError otherwise).
// Returns true when it wrote anything.
bool Processa_Mudanca_de_Funcao(zk::data::Connection& c, int idFicha, const MudancaFuncao& pedido);

// The employee's history, oldest first (by DATA_MUDANCA, ID_MUDANCA).
struct LinhaMudancaFuncao {
    int idMudanca = 0;
    int setor = 0;
    int funcao = 0;
    QDate data;
    int idFicha = 0;
};
QVector<LinhaMudancaFuncao> HistoricoFuncoes(zk::data::Connection& c, int idCliente, int idEmpregado);

} // namespace Geral
