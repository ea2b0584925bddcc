/*
 * Moves stored text and pictures in and out of a QTextDocument. Loading tells RTF from plain text
 * by its first bytes and finds the encoding of plain text by trial. A picture is held as two
 * resources whose names are tied together, the decoded image for display and the original bytes
 * for saving; addImage() writes both and encodedImage() reads them back. The last two functions
 * recognise web and mail addresses and give their link target.
 */
#include "platform/richtext/RichTextDocument.h"

#include "platform/common/Error.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextCursor>
#include <QUrl>

namespace zk::richtext {

void loadDocument(QTextDocument* document, const QByteArray& blob)
{
    document->clear();
    // Header and footer are properties of the document object, which clear() does not touch;
    // without this the previous text's would remain.
    setHeaderText(document, {});
    setFooterText(document, {});
    if (blob.isEmpty())
        return;
    if (isRtf(blob)) {
        const RtfReadResult r = readRtf(blob, document);
        if (!r.ok)
            throw zk::Error(QStringLiteral("Erro ao abrir arquivo para edição."), r.error);
        return;
    }
    // Older rows hold plain text.
    QStringDecoder utf8(QStringDecoder::Utf8);
    // UTF-8 goes first because it can fail: a lone byte E9, an "é" in Windows-1252, is invalid
    // there and leads to the second decoding.
    QString text = utf8.decode(blob);
    if (utf8.hasError()) {
        QStringDecoder cp("windows-1252");
        text = cp.decode(blob);
    }
    // Pairs go first; otherwise each CR LF would turn into two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    document->setPlainText(text);
}

QByteArray saveDocument(const QTextDocument* document)
{
    return writeRtf(document);
}

QString addImage(QTextDocument* document, const QByteArray& encoded)
{
    QByteArray format;
    if (encoded.startsWith("\x89PNG"))
        format = "png";
    else if (encoded.startsWith("\xFF\xD8"))
        format = "jpeg";
    else
        return {};
    QImage img;
    if (!img.loadFromData(encoded, format.constData()) || img.isNull())
        return {};
    // The same picture twice is kept once.
    const QString name = QStringLiteral("zkimg-")
                         + QString::fromLatin1(QCryptographicHash::hash(encoded, QCryptographicHash::Sha1).toHex())
                         + QLatin1Char('.') + QString::fromLatin1(format);
    const QUrl url(name);
    document->addResource(QTextDocument::ImageResource, url, img);
    // Resources are found by name alone: the bytes get a name of their own.
    document->addResource(EncodedImageResource, QUrl(name + QStringLiteral(".bytes")), encoded);
    return name;
}

bool insertImage(QTextCursor& cursor, const QByteArray& encoded, qreal width, qreal height)
{
    QTextDocument* doc = cursor.document();
    const QString name = addImage(doc, encoded);
    if (name.isEmpty())
        return false;
    const QImage img = doc->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
    QTextImageFormat f;
    f.setName(name);
    // Each side falls back by itself: a width of 50 for a picture of 200 by 100 gives 50 by 100.
    f.setWidth(width > 0 ? width : img.width());
    f.setHeight(height > 0 ? height : img.height());
    cursor.insertImage(f);
    return true;
}

QByteArray encodedImage(const QTextDocument* document, const QString& name, QByteArray* format)
{
    const QUrl url(name);
    const QByteArray raw =
        document->resource(EncodedImageResource, QUrl(name + QStringLiteral(".bytes"))).toByteArray();
    // The format is written only when bytes are returned, and the pointer must not be null.
    if (!raw.isEmpty()) {
        *format = raw.startsWith("\xFF\xD8") ? QByteArray("jpeg") : QByteArray("png");
        return raw;
    }
    const QVariant v = document->resource(QTextDocument::ImageResource, url);
    QImage img = v.value<QImage>();
    // The resource may also hold undecoded bytes instead of an image.
    if (img.isNull())
        img = QImage::fromData(v.toByteArray());
    if (img.isNull())
        return {};
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    *format = "png";
    return out;
}

bool looksLikeUrl(const QString& word)
{
    static const QRegularExpression re(
        QStringLiteral("^(?:(?:https?|ftp)://[^\\s<>\"]+|www\\.[\\w-]+(?:\\.[\\w-]+)+[^\\s<>\"]*|mailto:[^\\s@]+@[^\\s@]+)$"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(word).hasMatch();
}

QString hrefFor(const QString& word)
{
    // Without a scheme the target would read as a relative path; other words already carry one.
    if (word.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QStringLiteral("http://") + word;
    return word;
}

} // namespace zk::richtext
