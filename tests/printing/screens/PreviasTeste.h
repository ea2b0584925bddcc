#pragma once
// The previews a screen test's printouts would show, kept instead: their
// titles and the reports, in order. A fixture takes it as a second base; the
// preview goes back to the screen when the test ends.

#include "platform/report/PreparedReport.h"
#include "platform/report/view/PreviewView.h"

#include <QList>
#include <QStringList>

namespace zktest::impressao {

struct PreviasCapturadas {
    PreviasCapturadas()
    {
        zk::report::setPreviewHandler([this](const zk::report::PreparedReport& r, const QString& titulo) {
            titulos << titulo;
            previas << r;
        });
    }
    ~PreviasCapturadas() { zk::report::setPreviewHandler({}); }
    PreviasCapturadas(const PreviasCapturadas&) = delete;
    PreviasCapturadas& operator=(const PreviasCapturadas&) = delete;

    QStringList titulos;
    QList<zk::report::PreparedReport> previas;
};

} // namespace zktest::impressao
