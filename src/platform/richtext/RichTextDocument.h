#pragma once
// Helpers over QTextDocument shared by the RTF codec, the rich-text editor
// and the report engine: loading and saving a stored blob (RTF, or plain text
// from older rows), pictures kept with their encoded bytes so that a saved
// text holds the original PNG or JPEG, and the web-address test behind the
// editor's automatic hyperlinks.
//
// loadDocument throws zk::Error on a blob that cannot be read; saveDocument
// never fails.

#include <QByteArray>
#include <QString>
#include <QTextDocument>

class QTextCursor;

namespace zk::richtext {

// Resource type under which a picture's encoded bytes are kept beside the
// decoded image (ImageResource) of the same name.
constexpr int EncodedImageResource = QTextDocument::UserResource + 71;

// Empty blob: empty document; "{\rtf": RTF; anything else: plain text
// (UTF-8 when valid, otherwise Windows-1252). Throws zk::Error when the data
// looks like RTF but cannot be read at all.
void loadDocument(QTextDocument* document, const QByteArray& blob);
// The document as RTF.
QByteArray saveDocument(const QTextDocument* document);

// Adds a PNG or JPEG picture; returns its resource name, or empty when the
// bytes are not a picture Qt can decode.
QString addImage(QTextDocument* document, const QByteArray& encoded);
// Adds and inserts the picture at the cursor; width/height in document
// pixels (0: the picture's own size). False when the bytes are not a picture.
bool insertImage(QTextCursor& cursor, const QByteArray& encoded, qreal width = 0, qreal height = 0);
// The encoded bytes and format ("png"/"jpeg") of a picture of the document;
// pictures that came without their bytes are encoded as PNG.
QByteArray encodedImage(const QTextDocument* document, const QString& name, QByteArray* format);

// True for a word that reads as a web or mail address ("www.x.com.br",
// "https://...", "mailto:..."); hrefFor gives the link target for it.
bool looksLikeUrl(const QString& word);
QString hrefFor(const QString& word);

} // namespace zk::richtext
