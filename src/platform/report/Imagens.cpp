/*
 * Converts between JPEG bytes and pictures in memory. Failures in the two in-memory conversions
 * come back as null or empty results, and jpegFromFile turns an empty result into an exception.
 */
#include "platform/report/Imagens.h"

#include "platform/common/Error.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace zk::report {

QImage imageFromJpeg(const QByteArray& blob)
{
    if (blob.isEmpty())
        return {};
    QImage img;
    if (!img.loadFromData(blob, "JPEG"))
        return {};
    return img;
}

QByteArray jpegFromImage(const QImage& image, int quality)
{
    if (image.isNull())
        return {};
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    // JPEG has no alpha: flatten on white first.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        // The inner block destroys the painter, which ends painting on flat before it is saved.
        QPainter p(&flat);
        p.drawImage(0, 0, image);
    }
    if (!flat.save(&buf, "JPEG", quality))
        return {};
    return out;
}

std::optional<QByteArray> jpegFromFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    QImageReader reader(path);
    const QImage img = reader.read();
    // A file that cannot be decoded gives a null picture and so empty bytes; the single test below
    // therefore covers both a failed read and a failed encoding.
    const QByteArray jpeg = jpegFromImage(img);
    if (jpeg.isEmpty())
        throw zk::Error(QStringLiteral("Ocorream erros la leitura da imagem"), path + QStringLiteral(": ")
                                                                                  + reader.errorString());
    return jpeg;
}

} // namespace zk::report
