#pragma once
// The client's head counts as the programme documents print them: the totals
// (by sex, minors) stored in the client row, the manual count per sector
// (CLIENTES_AJUSTE_QTD_SETORES) and the sizing of the accident committee
// (CIPA) from its reference table. The SESMT sizing is in TabelaSESMT.h.

#include "core/Progresso.h"
#include "platform/data/ListCheck.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <QVector>

namespace zk::data {
class Connection;
}

namespace Contagens {

using zk::data::Connection;

// ---- Totals of the client ----

struct Totais {
    int total = 0;
    int masculino = 0;
    int feminino = 0;
    int menores = 0;
    bool manual = false; // "Cálculo manual"
};

// The stored totals and the manual flag (QTD_EMP_CALCULO_MANUAL 1 or more),
// with the columns as loaded for the save's check.
struct TotaisGravados {
    Totais totais;
    QVariantMap carregado;
};
TotaisGravados leTotais(Connection& c, int idCliente);

// The client's employees not dismissed: all, male ("M"), female ("F": an
// empty sex is in neither) and minors, born on or after `hoje` less 18
// years (one on his 18th birthday still counts). `manual` stays false.
Totais contaEmpregados(Connection& c, int idCliente, const QDate& hoje);

extern const QString kErroGravacaoQtd; // "Ocorreram erros na gravação da quantidade de empregados..."

// Stores the totals and the manual flag in one transaction, refusing another
// desk's change of these columns since `carregado`; throws zk::Error with
// kErroGravacaoQtd (the cause in its detail) on failure.
void gravaTotais(Connection& c, int idCliente, const Totais& t, const QVariantMap& carregado);

// ---- Count per sector ----

struct QtdSetor {
    int idSetor = 0;
    QString descricao;
    int qtd = 0;
};
struct ListaSetores {
    QVector<QtdSetor> linhas; // by description
    int total = 0; // of the stored rows
    zk::data::LoadedList gravadas; // the stored rows as loaded
};

// The stored rows of the client, then every sector of the client (active or
// not) not stored yet with 0, sorted by description.
ListaSetores listaPorSetor(Connection& c, int idCliente);

extern const QString kPerguntaReconta;
extern const QString kErroGravacaoDados; // the recount's failure

// Replaces the stored rows with a count of the active employees of each
// active sector (0 included), in one transaction; a deactivated sector is
// dropped. Throws zk::Error with kErroGravacaoDados on failure.
ListaSetores recontaPorSetor(Connection& c, int idCliente, const zk::Progresso& progresso = {});

// Replaces the stored rows with `linhas` (zeros included) in one
// transaction, refusing when another desk changed them since `gravadas`.
// Throws zk::Error with kErroGravacaoQtd on failure (a conflict keeps its
// own message).
void gravaPorSetor(Connection& c, int idCliente, const QVector<QtdSetor>& linhas, const zk::data::LoadedList& gravadas,
    const zk::Progresso& progresso = {});

int soma(const QVector<QtdSetor>& linhas);

// ---- CIPA ----

// The band column of CNAE_DIMENSIONAMENTO_CIPA_V2 for a head count.
QString colunaCipa(int qtd);
// Members of the grade ("1".."4" as a number) and kind ("E" effective, "S"
// substitutes) for the head count, from the first matching row; 0 when the
// table has no such row.
int totalCipeiros(Connection& c, int grauRisco, const QString& efetivoSuplente, int qtd);

// The construction-site committee code: duration 180 days or less 2;
// otherwise up to 50 employees 1, 51 to 70 4, more 3.
int cipaPCMAT(int duracaoObra, int totalFunc);
// The same with the client's DURACAO_OBRA.
int cipaPCMAT(Connection& c, int idCliente, int totalFunc);

} // namespace Contagens
