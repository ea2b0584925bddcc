#pragma once
// A picture as the database stores it, for the tests of the printouts'
// logos and signatures: a red JPEG of the size asked.

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace zktest::impressao {

inline QByteArray jpegVermelho(int largura, int altura)
{
    QImage img(largura, altura, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    return b;
}

} // namespace zktest::impressao
