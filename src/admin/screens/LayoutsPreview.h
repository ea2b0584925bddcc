#pragma once
// The parameters screen's layout previews (LayoutsPreviewRegras builds the
// page), shown in the shared preview.

#include "admin/LayoutsPreviewRegras.h"

#include <QString>
#include <QVariantMap>

namespace LayoutsPreview {

// Builds the page and shows it modally in the preview with the title; a
// report that cannot be built is shown as an error message.
void mostra(ParametrosRegras::Layout l, const QVariantMap& posicoes, const QString& titulo);

} // namespace LayoutsPreview
