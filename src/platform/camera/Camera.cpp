/*
 * Chooses the camera implementation and does the image arithmetic for the photo. The installed
 * factory is process-wide state read at each create(), so replacing it affects later cameras, not
 * existing ones. The image functions keep no state and answer null or empty input with an empty
 * result; applyZoom() takes its crop from zoomArea().
 */
#include "platform/camera/Camera.h"

#include "platform/camera/QtCamera.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <cmath>

namespace zk::camera {

namespace {

// A function-local static is built on first use, so a factory may be installed during static
// initialisation too.
Factory& installed()
{
    static Factory f;
    return f;
}

} // namespace

std::unique_ptr<Camera> create()
{
    if (installed())
        return installed()();
    return std::make_unique<QtCamera>();
}

Factory setFactory(Factory factory)
{
    // Handing the previous factory back lets a caller restore it afterwards.
    Factory old = std::move(installed());
    installed() = std::move(factory);
    return old;
}

QRect zoomArea(const QSize& frame, int zoom, double centreX, double centreY)
{
    if (frame.isEmpty())
        return {};
    // For a 320 x 240 frame, zoom 2000 gives factor 2 and a 160 x 120 area; centred on (0.5, 0.5)
    // it starts at (80, 60).
    const double factor = std::max(zoom, kZoomMin) / double(kZoomMin);
    // At least one pixel remains, however large the zoom; there is no upper limit here.
    const int w = std::max(1, int(std::lround(frame.width() / factor)));
    const int h = std::max(1, int(std::lround(frame.height() / factor)));
    const double cx = std::clamp(centreX, 0.0, 1.0) * frame.width();
    const double cy = std::clamp(centreY, 0.0, 1.0) * frame.height();
    // Near an edge the area slides instead of shrinking: with w = 160 and centreX = 1.0, left
    // would be 240 and is held at 160.
    const int left = std::clamp(int(std::lround(cx - w / 2.0)), 0, frame.width() - w);
    const int top = std::clamp(int(std::lround(cy - h / 2.0)), 0, frame.height() - h);
    return { left, top, w, h };
}

QImage applyZoom(const QImage& frame, int zoom, double centreX, double centreY)
{
    if (frame.isNull())
        return {};
    const QRect area = zoomArea(frame.size(), zoom, centreX, centreY);
    // With the full area there is nothing to crop, which spares a copy and a smoothing pass.
    if (area.size() == frame.size())
        return frame;
    return frame.copy(area).scaled(frame.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray toJpeg(const QImage& image, int quality)
{
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    // JPEG has no alpha channel: transparent parts become white, not black.
    QImage opaque = image;
    if (image.hasAlphaChannel()) {
        opaque = QImage(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QImage src = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < src.height(); ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
            auto* out = reinterpret_cast<QRgb*>(opaque.scanLine(y));
            for (int x = 0; x < src.width(); ++x) {
                const int a = qAlpha(in[x]);
                // Premultiplied channels never exceed alpha, so adding 255 - a blends over white
                // without overflow. Half-transparent red (a = 128, red 128) becomes 255, 127, 127.
                out[x] = qRgb(qRed(in[x]) + 255 - a, qGreen(in[x]) + 255 - a, qBlue(in[x]) + 255 - a);
            }
        }
    }
    if (!writer.write(opaque))
        return {};
    return bytes;
}

QImage readImageFile(const QString& path, const QSize& size)
{
    QImageReader reader(path);
    // Applies the orientation stored in the file, so a photo taken sideways is upright before it
    // is fitted.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    if (size.isEmpty())
        return image;
    return image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace zk::camera
