#pragma once
// The report variables of the audiometry forms and declarations over the
// record's print context: the result and tritonal means of the record's
// audiometry on its exam day, the audiological opinion, the audiometric
// exam date of the hearing-loss declaration, the audiometer with its
// calibration date and the title of the professional who signs. A record
// without audiometry prints "Normal" and zero means. Nothing is read beyond
// the context (and the installation variants of the signer's title and of
// the audiogram printout); the
// record resolver chains this one in. Pure.

#include "medical_record/Audiometria.h"
#include "platform/data/Connection.h"
#include "printing/ContextoImpressao.h"

#include <QStringList>
#include <QVariant>

#include <optional>

namespace ImpressaoFicha {

// The value of `nome`, or nullopt when the name is none of these.
std::optional<QVariant> valorAudiometria(const Contexto& ctx, const QString& nome);
// Every name answered here.
const QStringList& nomesVariaveisAudiometria();

// The installation has the audiometry screen (VARIANTE_D, VARIANTE_K): only
// there the audiograms are printed.
bool temTelaAudiometria();
// The audiogram printout of the installation.
QString modeloAudiogramas();
inline const QString kTituloAudiogramas = QStringLiteral("Ficha de Exame de Audiometria.");

// The audiogram printout's part of the context once the audiometry screen
// saved `e` on the row `chave`: both ears' audiograms drawn from it (PNG, as
// the screen draws them) and the saved audiometry of the record's exam day.
// Throws zk::DbError.
void preparaAudiogramas(
    zk::data::Connection& c, const Audiometria::Chave& chave, const Audiometria::Exame& e, Contexto& ctx);

} // namespace ImpressaoFicha
