#pragma once
// The lists of the screens that print a form for chosen employees of a
// client (the speech-therapy certificate, the anamnesis, the filled record):
// the active clients, the professionals, the client's employees not
// dismissed, and the chosen ones in name order. Clients, employees and
// professionals are carried by their ids, so two rows that share a name
// never stand for each other. Database errors propagate as zk::DbError.

#include "platform/data/Connection.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace SelecaoEmpregados {

// One entry of a list chosen by name and carried by id.
struct Opcao {
    int id = 0;
    QString nome;
};

// Active clients (ATIVO "S") by name.
QVector<Opcao> clientesAtivos(zk::data::Connection& c);
// Professionals that are not inactive (INATIVO other than 1 or empty), by
// name; of the type given ("F": speech therapists), or of every type when empty.
QVector<Opcao> profissionais(zk::data::Connection& c, const QString& tipo);
// The position of `id` in the list; else 0 (the first), -1 for an empty list.
int indiceDe(const QVector<Opcao>& lista, int id);

struct Empregado {
    bool selecionado = true; // every employee starts chosen
    int idEmpregado = 0;
    int idCliente = 0;
    int idFuncao = 0;
    int idSetor = 0;
    QString nome;
    QString nomeFuncao;
    QString nomeSetor;
    QString nomeCli; // the company printed for the employee
    QString mae;
    QString sexo;
    QDate dataNascimento;
    // Documents and birthplace, as stored.
    QString cpf, rg, rgOrgao, rgEstado, ctps, ctpsEstado, naturalEstado;
    int naturalCidade = 0;
};

// The client's employees not dismissed, by name. The company printed is the
// client's name, or the employee's own NOME_CLIENTE when the client is the
// placeholder of people without a contract (PARAMETROS_GERAIS.NOME_CLIENTE_SEM_CONTRATO).
QVector<Empregado> empregados(zk::data::Connection& c, int idCliente);

// The first employee whose name begins with `inicio` (case kept); -1 when none.
int procura(const QVector<Empregado>& lista, const QString& inicio);
// The chosen employees by name.
QVector<Empregado> escolhidos(const QVector<Empregado>& lista);

} // namespace SelecaoEmpregados
