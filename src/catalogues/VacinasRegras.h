#pragma once
// Rules of the vaccine catalogue (table VACINAS): the search column of a
// typed text, the save checks (a description, unique as typed), the dose
// scheme and booster choices as stored, and the delete with its usage
// guards. No widgets: TfrmVacinasCad calls these.
//
// A controlled vaccine (MEDICINA_DO_TRABALHO = 1) named by a PCMSO group or
// by an employee's list cannot be deleted; an informative one is deleted
// with those rows, in one transaction. A vaccine with doses recorded for an
// employee (VACINACAO_REFORCOS) is never deleted. Database errors go through
// to the caller as zk::DbError, with nothing written.

#include "platform/data/Connection.h"

#include <QString>
#include <QStringList>

namespace VacinasRegras {

// 0 ("Código") for a text of digits, 1 ("Descrição") otherwise.
int itemPesquisa(const QString& texto);

// The choices of "Qtd de Doses" and "Reforço", in the order of their
// indexes, which are the stored values of QTD_DOSES and DTD_REFORCOS.
QStringList opcoesDoses();
QStringList opcoesReforco();

// "Idade Máxima:" as stored: 0 means no limit and is kept as 99.
int idadeMaximaGravada(int idade);

// Refuses (zk::ValidationError on "DESCRICAO") an empty description, a new
// vaccine whose description exists, and an edited one moved onto another's.
void validaVacina(zk::data::Connection& c, const QString& descricao, bool incluindo, const QString& descricaoAnterior);

// Deletes the vaccine, or refuses with zk::ValidationError and the reason.
void elimina(zk::data::Connection& c, int idVacina);

} // namespace VacinasRegras
