#pragma once
// The picture routines under the names the screens know, over QrCode.h and
// Imagens.h: everything stays in memory (no temporary files). Screens of the
// ASO and record printouts, the parameters screen and the registries with
// photos or logos call them.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace zk::data {
class DataSet;
}

namespace Geral2 {

// The 300 x 300 QR picture of the text (quiet zone 2, black on white); a
// null image when the text is empty or cannot be encoded, so the caller
// keeps the picture it had.
QImage Gera_QRCode(const QString& texto);

// The JPEG in the blob, or a null image (empty blob or not a JPEG).
QImage ShowJPG(const QByteArray& blob);

// Stores the picture file as JPEG into the field of the data set's row in
// insert or edit state (the caller posts). False, with nothing changed, when
// the file does not exist; throws zk::Error("Ocorream erros la leitura da
// imagem") when it cannot be read.
bool loadjpeg(zk::data::DataSet& dataSet, const QString& campo, const QString& arquivo);

bool ExisteImagemNoBlob(const QByteArray& blob);

} // namespace Geral2

namespace Funcoes {

// The QR code of the text drawn into a picture of the given size: modules in
// `corModulo` on `corFundo`, enlarged by whole pixels from the top-left.
// `codificacao` 0 is the automatic choice of modes (the only one offered).
QImage GeraQRCode(const QSize& destino, const QString& texto, const QColor& corFundo, const QColor& corModulo,
                  int codificacao = 0, int zonaQuieta = 2);

} // namespace Funcoes
