/*
 * Loads a PDF from memory and draws its pages as opaque pictures. open() reads the file and hands
 * the bytes to fromData(), which returns a Document only once the PDF is ready and has at least
 * one page, so the other methods need no load check. Failures leave as zk::Error with a message
 * for the user and a detail.
 */
#include "platform/pdf/PdfDocument.h"

#include "platform/common/Error.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>

#include <cmath>

namespace zk::pdf {

// The order matters: pdf reads from buffer, so it is declared last and destroyed first. Living on
// the heap, buffer keeps its address when a Document is moved, and the pointer given to load()
// stays valid.
struct Document::Impl {
    QByteArray data;
    QBuffer buffer;
    QPdfDocument pdf;
};

namespace {

QString motivo(QPdfDocument::Error e)
{
    switch (e) {
    case QPdfDocument::Error::FileNotFound:
        return QStringLiteral("arquivo não encontrado");
    case QPdfDocument::Error::InvalidFileFormat:
        return QStringLiteral("o arquivo não é um PDF válido");
    case QPdfDocument::Error::IncorrectPassword:
        return QStringLiteral("o arquivo é protegido por senha");
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return QStringLiteral("a proteção do arquivo não é suportada");
    // Error::None can get here too, when a PDF loads but has no pages.
    case QPdfDocument::Error::DataNotYetAvailable:
    case QPdfDocument::Error::Unknown:
    case QPdfDocument::Error::None:
        break;
    }
    return QStringLiteral("erro desconhecido");
}

} // namespace

Document::Document(std::unique_ptr<Impl> impl)
    : d(std::move(impl))
{
}
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

Document Document::open(const QString& path)
{
    // Read whole: the document then never depends on the file staying where
    // it was, and a missing file reads as one.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw zk::Error(
            QStringLiteral("Não foi possível abrir o arquivo PDF."), path + QStringLiteral(": ") + f.errorString());
    // fromData() knows no file name, so the path is put in front of its detail here.
    try {
        return fromData(f.readAll());
    } catch (const zk::Error& e) {
        throw zk::Error(e.message(), path + QStringLiteral(": ") + e.detail());
    }
}

Document Document::fromData(const QByteArray& data)
{
    auto impl = std::make_unique<Impl>();
    impl->data = data;
    impl->buffer.setData(impl->data);
    impl->buffer.open(QIODevice::ReadOnly);
    // A random-access device is read at once: the status is final here.
    impl->pdf.load(&impl->buffer);
    if (impl->pdf.status() != QPdfDocument::Status::Ready || impl->pdf.pageCount() <= 0)
        throw zk::Error(QStringLiteral("Não foi possível ler o arquivo PDF."), motivo(impl->pdf.error()));
    return Document(std::move(impl));
}

int Document::pageCount() const
{
    return d->pdf.pageCount();
}

QSizeF Document::pageSize(int page) const
{
    return d->pdf.pagePointSize(page);
}

QImage Document::renderPage(int page, int dpi) const
{
    // Pages count from 0 in calls but from 1 in messages: page 4 is reported as 5.
    if (page < 0 || page >= d->pdf.pageCount() || dpi <= 0)
        throw zk::Error(QStringLiteral("Página inexistente no arquivo PDF."), QString::number(page + 1));
    const QSizeF pt = d->pdf.pagePointSize(page);
    // Points are 1/72 inch: a page of 595 x 842 points at 300 dpi becomes 2479 x 3508 pixels. The
    // minimum of 1 keeps a tiny page from rounding to an empty picture.
    const QSize px(
        qMax(1, int(std::lround(pt.width() * dpi / 72.0))), qMax(1, int(std::lround(pt.height() * dpi / 72.0))));
    const QImage drawn = d->pdf.render(page, px);
    if (drawn.isNull())
        throw zk::Error(
            QStringLiteral("Não foi possível desenhar a página do arquivo PDF."), QString::number(page + 1));
    // The page comes transparent where it has no paint: pictures go on paper.
    QImage out(drawn.size(), QImage::Format_RGB32);
    // Dots per metre, from 0.0254 m to the inch: 300 dpi gives 11811.
    out.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    out.setDotsPerMeterY(out.dotsPerMeterX());
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, drawn);
    p.end();
    return out;
}

} // namespace zk::pdf
