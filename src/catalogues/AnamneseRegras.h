#pragma once
// Rules of the clinic's anamnesis questions (table CONFIGURA_ANAMNESE): the
// order a new question takes, the save checks and the order as stored, and
// the answers in medical records that keep a question from being deleted.
// No widgets: TfrmConfiguraAnamnese calls these. A refused value throws
// zk::ValidationError; database failures throw zk::DbError.

#include <QString>
#include <QVariant>

namespace zk::data {
class Connection;
}

namespace AnamneseRegras {

// The highest order plus one; 1 for an empty set.
int proximaOrdem(zk::data::Connection& c);

// The save checks in their order (title, then order); gives the order as
// stored: the whole part of what was typed (1.9 is 1).
int validaQuestao(const QString& titulo, const QVariant& ordem);

// "Ocultar a questão na anamnese." is stored in ATIVADO: 1 shown, 0 hidden.
inline constexpr int kMostrada = 1;
inline constexpr int kOculta = 0;

// Deletes a question no medical record has answered; the answers are read
// before any write, so a refusal (zk::Error with the message) leaves no
// transaction behind.
void eliminaQuestao(zk::data::Connection& c, int idQuestao);

} // namespace AnamneseRegras
