#pragma once
// RTF reader into a QTextDocument: the stored format of every long rich text
// of the program (standard texts, contract texts, notes) and the files other
// word processors write. Called by the rich-text editor, the documents that
// merge stored texts and the report engine.
//
// It reads what those texts use: code pages and \u escapes, fonts, sizes,
// bold/italic/underline/strike, colours and highlight, alignment, indents and
// spacing, bullets and numbering, tables, PNG/JPEG pictures, hyperlinks, page
// breaks; header and footer texts are kept as plain text (headerText()).
// Unknown control words and destinations are skipped. Damaged input never
// crashes or hangs: numbers are clamped, nesting is bounded, and a truncated
// or unbalanced file yields what could be read plus a warning. Only input
// that is not RTF at all fails.

#include <QString>

class QByteArray;
class QTextDocument;

namespace zk::richtext {

struct RtfReadResult {
    bool ok = false;  // false: not RTF (the document is left empty)
    QString error;    // why it failed, or a warning about damaged input
};

// True when the data starts (after blanks) with "{\rtf".
bool isRtf(const QByteArray& data);

// Replaces the document's content with the RTF in `data`.
RtfReadResult readRtf(const QByteArray& data, QTextDocument* document);

// Header and footer texts the reader kept (empty when none); the writer
// writes them back.
QString headerText(const QTextDocument* document);
QString footerText(const QTextDocument* document);
void setHeaderText(QTextDocument* document, const QString& text);
void setFooterText(QTextDocument* document, const QString& text);

} // namespace zk::richtext
