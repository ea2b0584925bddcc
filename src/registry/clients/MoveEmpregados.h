#pragma once
// Moving employees between clients, without widgets: the selection of
// employees that the split, the transfer and the clean-up build (one plain
// row per employee, with the source's codes and descriptions), the
// destination's function or sector found by its description or created,
// and the move of one employee with his whole history inside the caller's
// transaction. The tool runs (split, transfer) are here too: each is one
// transaction that leaves nothing written when any step fails, and each
// works on copies of the selection, so the caller's rows keep the source's
// codes and a failed run can be repeated as it is.
//
// The screens of the split and the transfer collect the operator's choices
// and call these; tests call them directly. Refusals are returned as the
// message to show; database failures throw zk::DbError with nothing of the
// run written.

#include "platform/data/Connection.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace MoveEmpregados {

// One selected employee: his code and the source's function, sector and
// admission pair with what a move needs to recreate them in the destination.
struct Selecionado {
    int idEmpregado = 0;
    QString nome;
    QString nomeCli; // the source client's name, kept by the walk-in client
    int idCliente = 0; // the source client
    bool demitido = false;

    int idFuncao = 0;
    QString nomeFuncao;
    QVariant atividadesDesenvolvidas;
    QVariant desativada;

    int idSetor = 0;
    QString nomeSetor;
    QVariant descDetalhadaSetor;
    QVariant fotoSetor1, fotoSetor2;
    QVariant desativado;

    int funcAdmCod = 0;
    QString funcAdmDesc;
    QVariant funcAdmAtivDesenvolvidas;
    QVariant funcAdmDesativada;

    int setorAdmCod = 0;
    QString setorAdmDesc;
    QVariant setorAdmDescDetalhada;
    QVariant setorAdmFoto1, setorAdmFoto2;
    QVariant setorAdmDesativado;
};
using Selecao = QList<Selecionado>;

// The row of employee `idEmpregado` of client `idCliente` (throws zk::Error
// when he is not there). A function or sector not found among the client's
// leaves 0 and empty texts.
Selecionado incluiEmpregado(zk::data::Connection& c, int idCliente, int idEmpregado, const QString& nomeCli);

// The row of an employee of a one-off company of the walk-in client: the
// function and sector of his latest record of that one-off client; dismissed
// when that record is a dismissal exam.
Selecionado incluiEmpregadoAvulso(zk::data::Connection& c, int idClienteAvulsoParticular, int idClienteAvulso,
    int idEmpregado, const QString& nomeCli);

// True when the selection already holds the employee (code and name).
bool jaSelecionado(const Selecao& s, int idEmpregado, const QString& nome);
// Sorts by name (the order of the lists and of the runs).
void ordena(Selecao& s);

// The destination's function or sector with exactly this description, or a
// new one with the given columns.
int retornaFuncaoDestino(zk::data::Connection& c, int destino, const QString& descricao, const QVariant& atividades,
    const QVariant& desativada);
int retornaSetorDestino(zk::data::Connection& c, int destino, const QString& descricao, const QVariant& detalhada,
    const QVariant& foto1, const QVariant& foto2, const QVariant& desativado);

struct Destino {
    int idCliente = 0;
    bool avulsoParticular = false; // the walk-in client: the employee keeps his company's name
    int idClienteAvulso = 0; // > 0: the one-off client the moved records point to
};

// Moves one employee (a copy of his row, returned with the destination's
// codes) with his records, appointments, cancelled appointments, function
// history, admission labels, readmissions, record diagnoses, call list,
// vaccination rows, audiograms, anamnesis answers, CATs, absences and the
// values altered on his walk-in records; his records get the destination's functions and
// sectors of the same description. Rows of the employee under other
// clients stay. Runs in the caller's transaction; throws on any failure.
Selecionado moveEmpregadoParaCliente(zk::data::Connection& c, Selecionado linha, const Destino& destino);

// The one-off client named as client `idCliente`, registered from the
// client's data when there is none.
int clienteAvulsoDe(zk::data::Connection& c, int idCliente);

// What a run will change, for the confirmation list.
struct Resumo {
    int empregados = 0;
    int fichas = 0;
    int agendamentos = 0;
};
Resumo resumo(zk::data::Connection& c, const Selecao& s);

// The PCMSO step of a move: the groups of the source that held the
// employee's former sector and function are carried to the destination.
// The PCMSO subsystem lends it under this name; without a registration the
// move writes no PCMSO rows.
struct MovidoPCMSO {
    int origem = 0, setorOrigem = 0, funcaoOrigem = 0;
    int destino = 0, setorDestino = 0, funcaoDestino = 0;
};
inline constexpr const char* kServicoPCMSO = "PCMSO.MoveGrupos";
using ServicoPCMSO = void(zk::data::Connection&, const QList<MovidoPCMSO>&);

struct Execucao {
    std::function<void(int feitos, int total)> progresso; // per employee
    std::function<void(int passo)> passo; // 1: the moves, 2: the PCMSO step
    std::function<void(int indice)> antesDoEmpregado; // tests: a throw here fails the run
};

// Client split.
struct Desmembramento {
    int clienteA = 0;
    int clienteB = 0;
    QString clienteAvulsoParticular; // the walk-in client's name
    int avulsoCadastrado = 0; // PARAMETROS_GERAIS.AVULSO_CADASTRADO
};
// The refusal of "&Processa" (B equal to A, an empty selection, the walk-in
// destination without registered one-off clients); empty when it may run.
QString recusaDesmembramento(zk::data::Connection& c, const Desmembramento& d, const Selecao& s);
// Moves every selected employee to B and runs the PCMSO step, in one
// transaction.
void desmembra(zk::data::Connection& c, const Desmembramento& d, const Selecao& s, const Execucao& e = {});

// Employee transfer: the destination's registration found for each row
// (0: a new one will be added) by CPF when the source has one, else by name
// and birth date.
QList<int> destinosTransferencia(zk::data::Connection& c, int clienteB, const Selecao& s);
// Registers (or updates) each selected employee's basic data in B, marked
// transferred, admitted on `hoje`, active; one transaction. The source and
// its records are not touched.
void transfere(zk::data::Connection& c, int clienteB, const Selecao& s, const QDate& hoje, const Execucao& e = {});

// The lists of the tools' screens.
struct Opcao {
    int id = 0;
    QString nome;
};
struct EmpregadoLista {
    int idCliente = 0;
    int codigo = 0;
    QString nome;
    bool demitido = false;
    int idClienteAvulso = 0;
};
enum class Busca { Contem, Comeca };
// Employees of a client by name, the text upper-cased and matched in the
// database's collation; at most `limite` rows (0: all).
QList<EmpregadoLista> empregadosDoCliente(
    zk::data::Connection& c, int idCliente, const QString& texto, Busca busca, int limite);
// The walk-in client's records for a one-off client: one row per record
// (`porFicha`), or each employee once.
QList<EmpregadoLista> empregadosDoAvulso(
    zk::data::Connection& c, int idClienteAvulsoParticular, int idClienteAvulso, const QString& texto, bool porFicha);
QList<Opcao> clientesAvulsos(zk::data::Connection& c);
// Active clients by name, without `exceto`.
QList<Opcao> clientesAtivos(zk::data::Connection& c, int exceto = 0);
// PARAMETROS_GERAIS.AVULSO_CADASTRADO (0 when unset).
int avulsoCadastrado(zk::data::Connection& c);
// The client whose name is the walk-in name (0 when none).
int idAvulsoParticular(zk::data::Connection& c, const QString& nome);

} // namespace MoveEmpregados
