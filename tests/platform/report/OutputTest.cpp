// Outputs of prepared reports: PDF through the writer (read back with
// pdftotext; the PDF printer is tested in view/PrintTest.cpp), QR codes
// decoded with zbarimg, and the JPEG blob routines. Files stay under <build>/test-output/report.
#include "OutputTestSupport.h"
#include "ReportTestSupport.h"

#include "platform/common/Error.h"
#include "platform/report/Engine.h"
#include "platform/report/Geral2Imagens.h"
#include "platform/report/Imagens.h"
#include "platform/report/ListaRegistros.h"
#include "platform/report/QrCode.h"
#include "platform/report/Render.h"
#include "support/ToolCheck.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cmath>

#include <gtest/gtest.h>

using namespace zk::report;

namespace {

// Eighty rows, so the tests can look for the last one and for the printed total. The unnamed
// namespace lets ExportTest.cpp have a function of the same name without a clash at link time.
PreparedReport lista()
{
    auto ds = std::make_shared<MemoryTable>(QStringList{"ID", "NOME"});
    for (int i = 1; i <= 80; ++i)
        ds->appendRow({i, QStringLiteral("FUNCIONÁRIO NÚMERO %1").arg(i)});
    return listaRegistros(QStringLiteral("LISTAGEM DE FUNCIONÁRIOS"), ds,
                          {{QStringLiteral("Código"), QStringLiteral("ID"), 60}, {QStringLiteral("Nome"), QStringLiteral("NOME")}});
}

} // namespace

TEST(ReportOutput, PdfExportShowsTheTexts)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("pdftotext"));
    const QString dir = zkreport::outputDir();
    const PreparedReport l = lista();
    const PreparedReport a = zkreport::aso(QStringLiteral("https://exemplo.invalid/aso?id=123"));
    // The heading, a column title, the last row and the total: together they show that the listing
    // was written through to its end.
    const QStringList listaTexts{"LISTAGEM DE FUNCIONÁRIOS", "Código", "FUNCIONÁRIO NÚMERO 80",
                                 "Total de Registros: 80"};

    exportPdf(l, dir + QStringLiteral("/lista.pdf"));
    zkreport::expectTexts(zkreport::pdfText(dir + QStringLiteral("/lista.pdf")), listaTexts);
    exportPdf(a, dir + QStringLiteral("/aso.pdf"));
    zkreport::expectTexts(zkreport::pdfText(dir + QStringLiteral("/aso.pdf")), zkreport::asoTexts());

    // The exam list prints in two columns: two exams on one line.
    const QString layout = zkreport::pdfText(dir + QStringLiteral("/aso.pdf"));
    // The dot does not match a line break by default, so both exams must stand on the same line of
    // the extracted text.
    EXPECT_TRUE(layout.contains(QRegularExpression(QStringLiteral("AUDIOMETRIA.*ESPIROMETRIA"))));

    // Nothing can be created under /proc, so the failure does not depend on the rights of the user
    // running the test.
    EXPECT_THROW(exportPdf(l, QStringLiteral("/proc/nao/permitido/x.pdf")), zk::Error);
}

TEST(ReportOutput, PdfIsVersion17WithThePermissionFlagsAndNoPassword)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("pdfinfo"), QStringLiteral("pdftotext"));
    const QString path = zkreport::outputDir() + QStringLiteral("/protegido.pdf");
    exportPdf(lista(), path);
    bool ok = false;
    const QString info = zkreport::run(QStringLiteral("pdfinfo"), { path }, &ok);
    ASSERT_TRUE(ok) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("PDF version:\\s+1\\.7")))) << info.toStdString();
    // The pattern stops before the closing parenthesis because pdfinfo prints the encryption
    // algorithm after the flags.
    EXPECT_TRUE(info.contains(
        QRegularExpression(QStringLiteral("Encrypted:\\s+yes \\(print:yes copy:yes change:yes addNotes:yes"))))
        << info.toStdString();
    EXPECT_TRUE(zkreport::pdfText(path).contains(QStringLiteral("FUNCIONÁRIO NÚMERO 80"))); // opens without a password
    // Nothing of the intermediate step stays beside the file.
    EXPECT_TRUE(QDir(zkreport::outputDir())
                    .entryList({ QStringLiteral(".protegido.pdf*") }, QDir::Hidden | QDir::Files)
                    .isEmpty());
}

TEST(ReportOutput, QrCodeDecodesToItsText)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("zbarimg"));
    const QString dir = zkreport::outputDir();
    // Three kinds of content: mixed text, an address with reserved characters, and digits alone.
    // Square brackets mark expressions in templates, so the first text also shows that brackets in
    // the data are encoded as they are and not evaluated.
    const QStringList textos{QStringLiteral("ASO 2026/000123 MARIA DA SILVA [1a via]"),
                             QStringLiteral("https://exemplo.invalid/v?c=ABC123&d=09032026"),
                             QStringLiteral("1234567890")};
    for (int i = 0; i < textos.size(); ++i) {
        const PreparedReport r = zkreport::aso(textos.at(i));
        const QString png = dir + QStringLiteral("/aso-qr-%1.png").arg(i);
        ASSERT_TRUE(renderPage(r.pages.first(), 200).save(png));
        bool ok = false;
        // With --raw, zbarimg prints the decoded data without the symbol type in front, and -q
        // drops its summary. Only a final line break remains, which trimmed() removes before the
        // comparison.
        const QString out = zkreport::run(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), png}, &ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(out.trimmed(), textos.at(i));
    }
    // The 300 x 300 picture the screens use decodes as well.
    const QString png = dir + QStringLiteral("/gera-qrcode.png");
    const QImage img = Geral2::Gera_QRCode(textos.first());
    EXPECT_EQ(img.size(), QSize(300, 300));
    ASSERT_TRUE(img.save(png));
    EXPECT_EQ(zkreport::run(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), png}).trimmed(),
              textos.first());
}

// The certificate's QR code in a PDF at its printed size (80 units), read
// back from the page rendered at screen and low scan resolutions: the
// number alone and the identification lines.
TEST(ReportOutput, QrCodeInThePdfReadsAtScreenAndScanResolutions)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("pdftoppm"), QStringLiteral("zbarimg"));
    // The code sits at the right margin: A4 less two 10 mm margins is 190 mm, about 718 units at
    // 96 per inch, and 638 + 80 = 718.
    const Template t = Template::fromJson(R"({"name": "QrPdf", "pages": [{"name": "Page1", "paper": "A4",
        "margins": {"left": 10, "top": 10, "right": 10, "bottom": 10},
        "bands": [{"type": "reportTitle", "name": "Titulo", "height": 120, "objects": [
            {"name": "mTitulo", "left": 0, "top": 0, "width": 500, "height": 20, "text": "ASO"},
            {"type": "qrCode", "name": "QRCode1", "left": 638, "top": 0, "width": 80, "height": 80,
             "text": "[DadosQRCode]"}]}]}]})");
    // The code keeps its printed size, so a longer text means more and smaller modules and is
    // harder to read. At 100 dpi the 80 units are about 83 pixels (80 / 96 * 100), at 150 dpi 125
    // pixels.
    const struct {
        int dpi;
        const char* texto;
    } casos[] = {
        {100, "ASO 000123"},
        {100, "Colaborador: JOAO DA SILVA\nSetor: CALDEIRARIA\nCPF: 123.456.789-09\nData Realizacao: 02/05/24"},
        {150, "Colaborador: JOAO DA SILVA\nSetor: CALDEIRARIA\nCPF: 123.456.789-09\nData Realizacao: 02/05/24"},
    };
    const QString dir = zkreport::outputDir();
    for (const auto& k : casos) {
        // Adds the resolution to any failure message, as all the cases share the same check lines.
        SCOPED_TRACE(k.dpi);
        const QString texto = QString::fromLatin1(k.texto);
        ReportData d;
        d.setVariable(QStringLiteral("DadosQRCode"), texto);
        // Resolution and text length make the name unique for each case: the first one, with 10
        // characters, becomes qr-pdf-100-10.
        const QString base = dir + QStringLiteral("/qr-pdf-%1-%2").arg(k.dpi).arg(texto.size());
        exportPdf(build(t, d), base + QStringLiteral(".pdf"));
        bool ok = false;
        // With -singlefile, pdftoppm writes exactly base.png; otherwise it would add a page number
        // and zbarimg below would not find the file.
        zkreport::run(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(k.dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                       base + QStringLiteral(".pdf"), base},
                      &ok);
        ASSERT_TRUE(ok);
        const QString lido = zkreport::run(QStringLiteral("zbarimg"),
                                           {QStringLiteral("--raw"), QStringLiteral("-q"), base + QStringLiteral(".png")}, &ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(lido.trimmed(), texto);
    }
}

TEST(ReportOutput, QrCodeOfNothingIsNoPicture)
{
    EXPECT_TRUE(Geral2::Gera_QRCode(QString()).isNull());
    EXPECT_TRUE(qrModules(QString()).isNull());
    // Each module is one pixel here and the margin is 4 modules, so the image is 21 + 2 * 4 = 29
    // pixels wide and pixel (4, 4) is the first one of the code itself.
    const QImage m = qrModules(QStringLiteral("A"), {4});
    ASSERT_FALSE(m.isNull());
    EXPECT_EQ(m.width(), 21 + 8); // version 1 plus the quiet zone on both sides
    EXPECT_EQ(m.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(m.pixel(4, 4), qRgb(0, 0, 0)); // finder pattern corner
}

TEST(ReportOutput, PicturesInBlobs)
{
    const QByteArray jpeg = jpegFromImage(zkreport::assinatura());
    ASSERT_FALSE(jpeg.isEmpty());
    EXPECT_TRUE(Geral2::ExisteImagemNoBlob(jpeg));
    EXPECT_FALSE(Geral2::ExisteImagemNoBlob({}));
    // JPEG is lossy, so the decoded picture is compared by its size and not by its pixels.
    EXPECT_EQ(Geral2::ShowJPG(jpeg).size(), QSize(200, 60));
    EXPECT_TRUE(Geral2::ShowJPG({}).isNull());
    // A bitmap stored by mistake is no picture, and no error either.
    QByteArray bmp;
    // The buffer writes straight into bmp and has to be open before save() is called.
    QBuffer b(&bmp);
    b.open(QIODevice::WriteOnly);
    zkreport::assinatura().save(&b, "BMP");
    EXPECT_TRUE(Geral2::ShowJPG(bmp).isNull());
    EXPECT_TRUE(Geral2::ShowJPG(QByteArray("lixo")).isNull());

    const QString dir = zkreport::outputDir();
    // A missing file gives an empty result without an exception; a file that exists but holds no
    // image, tested further down, throws.
    EXPECT_FALSE(jpegFromFile(dir + QStringLiteral("/nao-existe.jpg")).has_value());
    const QString bmpFile = dir + QStringLiteral("/assinatura.bmp");
    ASSERT_TRUE(zkreport::assinatura().save(bmpFile, "BMP"));
    const auto fromBmp = jpegFromFile(bmpFile);
    ASSERT_TRUE(fromBmp.has_value());
    // FF D8 are the bytes every JPEG file starts with, so the bitmap was converted and not stored
    // as it was read.
    EXPECT_TRUE(fromBmp->startsWith("\xFF\xD8")); // stored as JPEG
    const QString junk = dir + QStringLiteral("/nao-e-imagem.jpg");
    {
        // The block closes the file, which flushes the text to disk before jpegFromFile reads it.
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("isto não é uma imagem");
    }
    // Written out instead of EXPECT_THROW because the message of the error is checked too. FAIL()
    // returns from the test if nothing is thrown.
    try {
        jpegFromFile(junk);
        FAIL() << "no error";
    } catch (const zk::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Ocorream erros la leitura da imagem"));
    }
}

TEST(ReportOutput, JustifiedTextReachesBothEdgesButItsLastLine)
{
    // Both boxes have the same width, font and text, so they break into the same lines and differ
    // only in alignment. That makes the left-aligned box the reference for the justified one.
    const Template t = Template::fromJson(R"({"name":"J","font":{"family":"DejaVu Sans","size":10},"pages":[{
        "name":"P","paper":"custom","width":100,"height":60,"margins":{"left":5,"top":5,"right":5,"bottom":5},
        "bands":[{"type":"reportTitle","name":"T","height":160,"objects":[
          {"name":"mEsq","left":0,"top":0,"width":300,"height":80,"text":"[Texto]"},
          {"name":"mJust","left":0,"top":80,"width":300,"height":80,"align":"justify","text":"[Texto]"}]}]}]})");
    ReportData d;
    d.setVariable(QStringLiteral("Texto"),
        QStringLiteral("O empregado foi orientado sobre os riscos do setor e sobre o "
                       "uso correto dos equipamentos de proteção individual."));
    const PreparedReport r = build(t, d);
    // At 96 dpi one unit is one pixel, so item rectangles can be used as image coordinates without
    // scaling.
    const QImage img = renderPage(r.pages.first(), 96);
    // Rightmost inked column of a line of text (page pixels at 96 dpi = units).
    const auto rightEdge = [&](const PreparedItem& it, int line) {
        // The text starts kGapY below the top of the box and each line takes lineHeight. Only the
        // rows of the requested line are scanned; the result is -1 when they hold no dark pixel.
        const int y0 = qRound(it.rect.top() + kGapY + line * it.lineHeight);
        int right = -1;
        for (int y = y0; y < y0 + int(it.lineHeight); ++y)
            for (int x = qRound(it.rect.left()); x < qRound(it.rect.right()); ++x)
                if (qGray(img.pixel(x, y)) < 128)
                    right = std::max(right, x);
        return right;
    };
    const PreparedItem& esq = r.pages.first().items.at(0);
    const PreparedItem& just = r.pages.first().items.at(1);
    // The first line must not also be the last one, which is not stretched.
    ASSERT_GE(just.lines.size(), 2);
    // The text area ends kGapX inside the box. The justified line may stop up to 2 pixels before
    // that edge, while the left-aligned one must stop more than 4 before it, so the two results
    // cannot be confused.
    const int inner = qRound(just.rect.right() - kGapX);
    EXPECT_GE(rightEdge(just, 0), inner - 2);
    EXPECT_LT(rightEdge(esq, 0), inner - 4); // the same line left aligned ends short of the edge
    const int lastLine = int(just.lines.size()) - 1;
    // The last line keeps its natural spacing and therefore ends at the same pixel in both boxes.
    EXPECT_EQ(rightEdge(just, lastLine), rightEdge(esq, lastLine));
}

// A caption turned a quarter (the narrow, tall column titles of a matrix)
// runs along the box's height: a word that cannot cross the box lies whole
// along it instead of breaking, and its ink is a tall strip inside the box.
TEST(ReportOutput, TurnedTextRunsAlongTheBoxHeight)
{
    // Two boxes of the same size with the same word; only the rotation differs, so any difference
    // in the line breaks comes from it.
    const Template t = Template::fromJson(R"({"name":"R","font":{"family":"DejaVu Sans","size":6},"pages":[{
        "name":"P","paper":"custom","width":60,"height":60,"margins":{"left":5,"top":5,"right":5,"bottom":5},
        "bands":[{"type":"reportTitle","name":"T","height":90,"objects":[
          {"name":"mReto","left":0,"top":0,"width":27.5,"height":80,"frame":"all","text":"PRODUÇÃO"},
          {"name":"mGirado","left":60,"top":0,"width":27.5,"height":80,"frame":"all","rotation":90,
           "text":"PRODUÇÃO"}]}]}]})");
    ReportData d;
    const PreparedReport r = build(t, d);
    const PreparedItem& reto = r.pages.first().items.at(0);
    const PreparedItem& girado = r.pages.first().items.at(1);
    EXPECT_GT(reto.lines.size(), 1); // the word breaks across the narrow box
    EXPECT_EQ(girado.lines, QStringList { QStringLiteral("PRODUÇÃO") });
    const QImage img = renderPage(r.pages.first(), 96);
    // The bounds start inside out, so the first dark pixel sets all four. If there is none, x1
    // stays -1, which the assertion below tests.
    int x0 = img.width(), x1 = -1, y0 = img.height(), y1 = -1;
    // The scan stays 2 pixels inside the box to leave out its frame. Counted as ink, the frame
    // alone would measure about 80 by 27.5 and pass the final check, as 80 is more than 55,
    // whatever the text looked like.
    for (int y = qRound(girado.rect.top()) + 2; y < qRound(girado.rect.bottom()) - 2; ++y)
        for (int x = qRound(girado.rect.left()) + 2; x < qRound(girado.rect.right()) - 2; ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    ASSERT_GE(x1, 0) << "no ink inside the turned box";
    EXPECT_GT(y1 - y0, 2 * (x1 - x0)) << x0 << "," << y0 << " " << x1 << "," << y1;
}
