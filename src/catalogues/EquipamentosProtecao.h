#pragma once
// Rules of the protective-equipment catalogues: the personal equipment
// (EPI, with its approval certificate and its derived eSocial code) and the
// collective equipment (EPC). The screens TfrmEPICad and TfrmEPCCad call
// them before posting a row; tests call them directly. Refusals throw
// zk::ValidationError on the column DESCRICAO; nothing here writes.

#include "core/RegistryPesquisa.h"

#include <QList>
#include <QString>
#include <QUrl>

namespace EquipamentosProtecao {

// Most characters the detailed description of an equipment takes.
inline constexpr int kMaxObs = 999;

// The save's checks of an equipment: a description, and no "eSocial" (in
// exactly that case) within its first seven characters.
void validaEPI(const QString& descricao);
// The collective equipment's only check: a description.
void validaEPC(const QString& descricao);

// The eSocial code a row keeps: the stored one when it has one, otherwise
// the first 23 characters of the description, a dash and the key written
// with six digits. A stored code is never derived again.
QString codigoESocial(const QString& atual, const QString& descricao, int idEpi);

// "Restam N de 999 caracteres." for a detailed description of `tamanho`.
QString textoContador(int tamanho);

// An equipment named by an equipment sheet or by an S-2240 harmful agent
// cannot be deleted; the checks run before the question.
QList<RegistryPesquisa::Referencia> referenciasEPI();

// The certificate lookup page: the installation setting EnderecoConsultaCA
// (its path "/internet/ConsultaCAInternet.aspx"). An address that is not
// http or https gives an empty QUrl, so nothing else is ever opened.
QUrl enderecoConsultaCA();

} // namespace EquipamentosProtecao
