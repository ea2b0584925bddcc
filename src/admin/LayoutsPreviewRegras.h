#pragma once
// The previews of two print layouts of the parameters screen: the medical
// record's header and the ASO of the specific model 4, each one page with
// every item at the line (top) and column (left) being edited, placeholder
// texts and every box ticked. The header hides the sector under
// `VarianteCabecalhoSemSetor` and shows the admission date only under
// `VarianteCabecalhoComAdmissao` (on the mother's line, after the birth
// date, while its own positions are all 0); model 4 prints its second copy
// ESPACO_2_VIAS + 397 lower. No widgets.

#include "admin/ParametrosRegras.h"
#include "platform/report/PreparedReport.h"

#include <QVariantMap>

namespace LayoutsPreview {

// The prepared page of the layout (header or model 4) at these positions;
// any other layout throws zk::Error ("Este layout não tem visualização.").
zk::report::PreparedReport relatorio(ParametrosRegras::Layout l, const QVariantMap& posicoes);

} // namespace LayoutsPreview
