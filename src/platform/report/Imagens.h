#pragma once
// Pictures of people and firms (photos, logos, signatures) kept as JPEG in
// blob columns, moved between blobs and pictures in memory. An empty blob
// means "no picture". Reading never throws for bad data (a null picture);
// reading a file the caller chose throws zk::Error when it is not a picture.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace zk::report {

// The picture in JPEG bytes; null for an empty blob or bytes that are not
// JPEG (a bitmap stored by mistake included).
QImage imageFromJpeg(const QByteArray& blob);

// JPEG bytes of a picture; quality 0-100, -1 the library's default. Empty
// for a null picture.
QByteArray jpegFromImage(const QImage& image, int quality = -1);

// A picture file as JPEG bytes; nullopt when the file does not exist;
// throws zk::Error("Ocorream erros la leitura da imagem") when it is not a
// readable picture.
std::optional<QByteArray> jpegFromFile(const QString& path);

} // namespace zk::report
