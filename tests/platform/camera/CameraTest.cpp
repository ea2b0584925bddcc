// The photo's image steps: the zoom as a crop kept inside the frame, the
// JPEG encoded in memory, an image file fitted to the frame, and the fake
// camera standing in for a real one.
#include "platform/camera/Camera.h"
#include "platform/camera/FakeCamera.h"
#include "platform/camera/QtCamera.h"

#include <QBuffer>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zk::camera;

namespace {

// A frame whose left half is red and right half blue.
QImage duasCores()
{
    QImage f(kFrameSize, QImage::Format_RGB32);
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x)
            f.setPixel(x, y, x < f.width() / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    return f;
}

QImage decodifica(const QByteArray& bytes, QByteArray* formato = nullptr)
{
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    QImageReader r(&b);
    if (formato)
        *formato = r.format();
    return r.read();
}

} // namespace

TEST(Camera, ZoomCortaOQuadroEmVoltaDoCentroSemSairDele)
{
    struct Caso {
        int zoom;
        double x, y;
        QRect area;
    };
    const Caso casos[] = {
        { 1000, 0.5, 0.5, { 0, 0, 320, 240 } },
        { 500, 0.9, 0.1, { 0, 0, 320, 240 } }, // below the minimum: the whole frame
        { 2000, 0.5, 0.5, { 80, 60, 160, 120 } },
        { 2000, 0.25, 0.5, { 0, 60, 160, 120 } },
        { 2000, 0.0, 0.0, { 0, 0, 160, 120 } }, // pushed back inside the frame
        { 2000, 1.0, 1.0, { 160, 120, 160, 120 } },
        { 4000, 0.75, 0.25, { 200, 30, 80, 60 } },
        { 20000, 0.5, 0.5, { 152, 114, 16, 12 } },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(zoomArea(kFrameSize, c.zoom, c.x, c.y), c.area) << c.zoom << " " << c.x << " " << c.y;
}

TEST(Camera, ZoomAmpliaOCorteAoTamanhoDoQuadro)
{
    const QImage z = applyZoom(duasCores(), 2000, 0.25, 0.5);
    ASSERT_EQ(z.size(), kFrameSize);
    // The left quarter enlarged: red all over.
    EXPECT_EQ(z.pixelColor(300, 10), QColor(255, 0, 0));
    EXPECT_EQ(z.pixelColor(5, 230), QColor(255, 0, 0));
    EXPECT_EQ(applyZoom(duasCores(), 1000, 0.25, 0.5), duasCores());
}

TEST(Camera, JPEGEmMemoriaEArquivoAjustadoAoQuadro)
{
    QByteArray formato;
    const QImage j = decodifica(toJpeg(duasCores()), &formato);
    EXPECT_EQ(formato, "jpeg");
    EXPECT_EQ(j.size(), kFrameSize);
    EXPECT_TRUE(toJpeg(QImage()).isEmpty());

    // A transparent PNG of 640 x 640 fits 240 x 240, white where it was clear.
    QTemporaryDir dir;
    QImage png(640, 640, QImage::Format_ARGB32);
    png.fill(Qt::transparent);
    const QString arquivo = dir.filePath(QStringLiteral("foto.png"));
    ASSERT_TRUE(png.save(arquivo));
    const QImage lida = readImageFile(arquivo);
    EXPECT_EQ(lida.size(), QSize(240, 240));
    const QImage jp = decodifica(toJpeg(lida));
    EXPECT_GT(qGray(jp.pixel(100, 100)), 240);

    QFile lixo(dir.filePath(QStringLiteral("lixo.jpg")));
    ASSERT_TRUE(lixo.open(QIODevice::WriteOnly));
    lixo.write("not an image");
    lixo.close();
    EXPECT_TRUE(readImageFile(lixo.fileName()).isNull());
}

TEST(Camera, FabricaInstaladaEFalsaDevolveOQuadro)
{
    const QImage frame = duasCores();
    const Factory antes = setFactory(
        [frame] { return std::make_unique<FakeCamera>(QStringList { QStringLiteral("USB CAM") }, frame); });
    auto cam = create();
    setFactory(antes);
    ASSERT_TRUE(cam);
    EXPECT_EQ(cam->devices(), QStringList { QStringLiteral("USB CAM") });
    QSignalSpy ok(cam.get(), &Camera::frameCaptured);
    QSignalSpy falha(cam.get(), &Camera::captureFailed);
    cam->capture(); // nothing chosen yet
    EXPECT_EQ(falha.count(), 1);
    EXPECT_FALSE(cam->select(QStringLiteral("OUTRA")));
    EXPECT_TRUE(cam->selected().isEmpty());
    EXPECT_TRUE(cam->select(QStringLiteral("USB CAM")));
    cam->capture();
    ASSERT_EQ(ok.count(), 1);
    EXPECT_EQ(ok.at(0).at(0).value<QImage>(), frame);
}

TEST(Camera, QtMultimediaSemACameraPedidaNaoCaptura)
{
    // Whatever cameras the machine has, one of a name none has is not chosen
    // and a capture without a chosen camera fails instead of waiting.
    QtCamera cam;
    EXPECT_FALSE(cam.devices().contains(QStringLiteral("nenhuma câmera com este nome")));
    EXPECT_FALSE(cam.select(QStringLiteral("nenhuma câmera com este nome")));
    EXPECT_TRUE(cam.selected().isEmpty());
    QSignalSpy falha(&cam, &Camera::captureFailed);
    cam.capture();
    EXPECT_EQ(falha.count(), 1);
}
