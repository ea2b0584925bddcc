/*
 * Builds the layout's page before any window opens, so a failure ends in a message; the preview
 * then appears over the dialog that is modal at that moment.
 */
#include "admin/screens/LayoutsPreview.h"

#include "admin/screens/PreviewFR4.h"
#include "core/Dialogos.h"
#include "platform/common/Error.h"

#include <QApplication>

namespace LayoutsPreview {

void mostra(ParametrosRegras::Layout l, const QVariantMap& posicoes, const QString& titulo)
{
    zk::report::PreparedReport r;
    try {
        r = relatorio(l, posicoes);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    TfrmPreviewFR4::mostra(r, titulo, QApplication::activeModalWidget());
}

} // namespace LayoutsPreview
