// The QR code generator screen offscreen: the picture follows the text, the
// quiet zone and the colours; "&Salvar" writes a JPEG to the file named,
// replaces an old one and says when it cannot write; the opener knows it.
#include "core/screens/GeradorQRCode.h"
#include "core/screens/Telas.h"
#include "support/DialogosRoteiro.h"
#include "support/screens/TelaTest.h"

#include <QFile>
#include <QImageReader>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

class GeradorQRCodeTela : public zktest::TelaTest {
protected:
    void TearDown() override
    {
        TfrmGeradorQRCode::setEscolheArquivo({});
        TelaTest::TearDown();
    }
    static bool branca(const QImage& img)
    {
        for (int y = 0; y < img.height(); y += 3)
            for (int x = 0; x < img.width(); x += 3)
                if (img.pixelColor(x, y) != QColor(Qt::white))
                    return false;
        return true;
    }
};

TEST_F(GeradorQRCodeTela, PictureFollowsTextZoneAndColours)
{
    TfrmGeradorQRCode frm(*dm);
    frm.show();
    EXPECT_LE(frm.sizeHint().width(), 1366);
    EXPECT_LE(frm.sizeHint().height(), 768);
    EXPECT_EQ(frm.imagem().size(), QSize(300, 300));
    EXPECT_TRUE(branca(frm.imagem())); // no text yet
    auto* texto = acha<QPlainTextEdit>(frm, "mmTexto");
    auto* zona = acha<QSpinBox>(frm, "edtZonaQuieta");
    EXPECT_EQ(zona->value(), 2);
    texto->setPlainText(QStringLiteral("ASO 123 - JOSÉ DA SILVA"));
    EXPECT_FALSE(branca(frm.imagem()));

    // The top-left corner: inside the quiet zone it is the background, at
    // zone 0 it is the finder pattern's dark module.
    const struct {
        int zona;
        QColor modulo, fundo, canto;
    } casos[] = {
        { 2, Qt::black, Qt::white, Qt::white },
        { 0, Qt::black, Qt::white, Qt::black },
        { 0, Qt::red, Qt::yellow, Qt::red },
        { 3, Qt::red, Qt::yellow, Qt::yellow },
    };
    for (const auto& c : casos) {
        frm.defineCorImagem(c.modulo);
        frm.defineCorFundo(c.fundo);
        zona->setValue(c.zona);
        EXPECT_EQ(frm.imagem().pixelColor(1, 1), c.canto) << c.zona << " " << c.modulo.name().toStdString();
    }

    texto->clear();
    EXPECT_TRUE(branca(frm.imagem())); // the former picture does not stay
}

TEST_F(GeradorQRCodeTela, SalvarWritesAJpegOrSaysItCannot)
{
    zktest::DialogosGuard d;
    TfrmGeradorQRCode frm(*dm);
    acha<QPlainTextEdit>(frm, "mmTexto")->setPlainText(QStringLiteral("https://clinica.example/aso/42"));
    frm.NomeArquivo = tempDir() + QStringLiteral("/qr.jpg");
    {
        QFile antigo(frm.NomeArquivo);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("old");
    }
    clica(frm, "btnSalvar");
    QImageReader leitor(frm.NomeArquivo);
    EXPECT_EQ(leitor.format(), QByteArray("jpeg"));
    const QImage lida = leitor.read();
    EXPECT_EQ(lida.size(), QSize(300, 300));
    EXPECT_TRUE(d->mostrados.isEmpty());

    // A folder that does not exist: the message, and no file.
    frm.NomeArquivo = tempDir() + QStringLiteral("/nao/existe/qr.jpg");
    EXPECT_FALSE(frm.salva());
    ASSERT_EQ(d->mostrados.size(), 1);
    EXPECT_EQ(d->mostrados[0].icone, Dialogos::Icone::Erro);
    EXPECT_FALSE(QFile::exists(frm.NomeArquivo));

    // No name and the file dialog closed without one: nothing happens.
    frm.NomeArquivo.clear();
    TfrmGeradorQRCode::setEscolheArquivo([](QWidget*) { return QString(); });
    EXPECT_FALSE(frm.salva());
    EXPECT_EQ(d->mostrados.size(), 1);

    registraGeradorQRCode();
    EXPECT_TRUE(Telas::registrada(QStringLiteral("TfrmGeradorQRCode")));
}
