#pragma once
// The previews of two print layouts of the parameters screen: the medical
// record's header and the ASO of the specific model 4, each one page with
// every item at the line (top) and column (left) being edited, placeholder
// texts and every box ticked. The header hides the sector under
// `VarianteCabecalhoSemSetor` and shows the admission date only under
// `VarianteCabecalhoComAdmissao` (on the mother's line, after the birth
// date, while its own positions are all 0); model 4 prints its second copy
// ESPACO_2_VIAS + 397 lower. Shown in the shared preview.

#include "admin/ParametrosRegras.h"
#include "platform/report/PreparedReport.h"

#include <QString>
#include <QVariantMap>

namespace LayoutsPreview {

// The prepared page of the layout (header or model 4) at these positions.
zk::report::PreparedReport relatorio(ParametrosRegras::Layout l, const QVariantMap& posicoes);
// Builds it and shows it modally in the preview with the title; a report
// that cannot be built is shown as an error message.
void mostra(ParametrosRegras::Layout l, const QVariantMap& posicoes, const QString& titulo);

} // namespace LayoutsPreview
