#pragma once
// Two batch tools of the client registry, without widgets.
//
// The clean-up of clients without lives: every client but the walk-in one
// with no employee is deleted with its sectors and functions; one with
// exactly one employee (dismissed or not) first has him moved with his
// records to the walk-in client (onto its sectors and functions of the same
// description and, with registered one-off clients, onto the one-off client
// of his former company), then is deleted the same way. A client that the
// client delete refuses once its employee has moved (contract, invoice,
// LTCAT, PCMSO or scope, appointment, protective-equipment sheet, partner
// contract, an operator's F2 client) is listed with the reason and left as
// it is, employee included. The plan is computed first without writing and
// the run is one transaction.
//
// The conversion of coordinated clients: the active coordinated clients
// with their coordinator, and the marked ones made "not coordinated" in one
// transaction.
//
// Database failures throw zk::DbError with nothing written.

#include "platform/data/Connection.h"

#include <QList>
#include <QString>

#include <functional>

namespace LimpezaClientes {

struct Contexto {
    QString clienteAvulsoParticular; // the walk-in client's name
    int avulsoCadastrado = 0; // PARAMETROS_GERAIS.AVULSO_CADASTRADO
};

// The refusal of "&Confirma" while the selected client is not the walk-in
// client; empty when the run may go on.
QString recusaSelecionado(const QString& razaoSocialSelecionado, const QString& clienteAvulsoParticular);

struct Item {
    enum Acao { Elimina, MoveEElimina, Mantido };
    int idCliente = 0;
    QString razaoSocial;
    Acao acao = Elimina;
    int idEmpregado = 0; // MoveEElimina and a kept one-life client
    QString nomeEmpregado;
    QString motivo; // Mantido: the client delete's refusal
};

struct Execucao {
    std::function<void(int feitos, int total)> progresso;
    std::function<void(int indice)> antesDoCliente; // tests: a throw here fails the run
};

// What a run would do, client by client (clients with two or more
// employees are not listed); nothing is written.
QList<Item> planeja(zk::data::Connection& c, const Contexto& ctx, const Execucao& e = {});
// Does it in one transaction and returns what was done.
QList<Item> executa(zk::data::Connection& c, const Contexto& ctx, const Execucao& e = {});

// Conversion of coordinated clients.
struct Coordenado {
    int idCliente = 0;
    QString razaoSocial;
    QString tipoMedicoCoordenador; // "Padrão", "Específico" or empty
    QString nomeMedicoCoordenador;
};
// The active clients with COORDENACAO_TIPO 1 by name; `medicoPadrao` is the
// default coordinating physician (PARAMETROS.MEDICO_COORDENADOR).
QList<Coordenado> coordenados(zk::data::Connection& c, int medicoPadrao);
// COORDENACAO_TIPO := 3 for each client, in one transaction; `antesDoCliente`
// as above.
void converte(zk::data::Connection& c, const QList<int>& clientes, const Execucao& e = {});

} // namespace LimpezaClientes
