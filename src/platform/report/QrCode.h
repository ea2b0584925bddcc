#pragma once
// QR codes in memory (libqrencode): the ASO and record printouts carry the
// record's QR code, the parameters screen tests one. Text that fits Latin-1
// is encoded as Latin-1 bytes, other text as UTF-8, with the library's
// automatic choice of modes and the lowest error-correction level. Empty or
// unencodable text gives a null image; nothing is written to disk.

#include <QColor>
#include <QImage>
#include <QString>

namespace zk::report {

struct QrOptions {
    int quietZone = 2; // modules of light margin on each side
    QColor dark = Qt::black;
    QColor light = Qt::white;
};

// One pixel per module, quiet zone included (n x n).
QImage qrModules(const QString& text, const QrOptions& options = {});

// A side x side picture: the module image enlarged by a whole number of
// pixels per module from the top-left corner, the rest white.
QImage qrCode(const QString& text, int side = 300, const QrOptions& options = {});

} // namespace zk::report
