/*
 * Turns text into a QR picture in two steps: qrModules() encodes it with one pixel per module, and
 * qrCode() enlarges that image by a whole factor. A null image from the first step is passed on as
 * null.
 */
#include "platform/report/QrCode.h"

#include <QPainter>

#include <qrencode.h>

#include <memory>

namespace zk::report {

namespace {

QByteArray bytesOf(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() > 0xFF)
            return text.toUtf8();
    return text.toLatin1();
}

} // namespace

QImage qrModules(const QString& text, const QrOptions& options)
{
    QByteArray data = bytesOf(text);
    data.replace('\0', QByteArray()); // the library reads a C string
    if (data.isEmpty())
        return {};
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(data.constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1), &QRcode_free);
    if (!code)
        return {};
    const int q = qMax(0, options.quietZone);
    const int w = code->width;
    const int n = w + 2 * q;
    QImage img(n, n, QImage::Format_RGB32);
    img.fill(options.light);
    const QRgb dark = options.dark.rgb();
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x)
            if (code->data[y * w + x] & 1)
                img.setPixel(x + q, y + q, dark);
    return img;
}

QImage qrCode(const QString& text, int side, const QrOptions& options)
{
    const QImage modules = qrModules(text, options);
    if (modules.isNull() || side <= 0)
        return {};
    // With side 300, 29 modules get 10 pixels each and leave 10 white pixels at the right and
    // bottom. A side below the module count gives scale 1 and a picture larger than asked.
    const int scale = qMax(1, side / modules.width());
    QImage out(qMax(side, modules.width()), qMax(side, modules.width()), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(QRect(0, 0, modules.width() * scale, modules.height() * scale), modules);
    return out;
}

} // namespace zk::report
