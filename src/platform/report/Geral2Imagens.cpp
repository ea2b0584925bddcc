/*
 * Mostly forwards to the QR and JPEG routines; the one piece of real work is GeraQRCode, which
 * enlarges the module picture that Gera_QRCode asks for at 300 x 300.
 */
#include "platform/report/Geral2Imagens.h"

#include "platform/data/DataSet.h"
#include "platform/report/Imagens.h"
#include "platform/report/QrCode.h"

#include <QPainter>

namespace Geral2 {

QImage Gera_QRCode(const QString& texto)
{
    return Funcoes::GeraQRCode(QSize(300, 300), texto, Qt::white, Qt::black, 0, 2);
}

QImage ShowJPG(const QByteArray& blob)
{
    return zk::report::imageFromJpeg(blob);
}

bool loadjpeg(zk::data::DataSet& dataSet, const QString& campo, const QString& arquivo)
{
    const std::optional<QByteArray> jpeg = zk::report::jpegFromFile(arquivo);
    if (!jpeg)
        return false;
    // Reached only after the file was read and converted, so a missing file or a thrown error
    // leaves the field as it was.
    dataSet.setValue(campo, *jpeg);
    return true;
}

bool ExisteImagemNoBlob(const QByteArray& blob)
{
    return !blob.isEmpty();
}

} // namespace Geral2

namespace Funcoes {

QImage GeraQRCode(const QSize& destino, const QString& texto, const QColor& corFundo, const QColor& corModulo,
                  int codificacao, int zonaQuieta)
{
    (void)codificacao;
    const QImage modules = zk::report::qrModules(texto, {zonaQuieta, corModulo, corFundo});
    if (modules.isNull() || destino.isEmpty())
        return {};
    QImage out(destino, QImage::Format_RGB32);
    out.fill(Qt::white);
    // Integer division keeps modules square and sharp: 29 modules in 300 pixels give scale 10, a
    // 290-pixel code and a white strip of 10 at right and bottom. A destination smaller than the
    // code gets scale 1 and is cut off.
    const int scale = qMax(1, qMin(destino.width(), destino.height()) / modules.width());
    QPainter p(&out);
    p.drawImage(QRect(0, 0, modules.width() * scale, modules.height() * scale), modules);
    return out;
}

} // namespace Funcoes
