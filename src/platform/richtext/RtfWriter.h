#pragma once
// RTF writer from a QTextDocument: what the rich-text editor stores in the
// blob columns and what the report engine's word-processor export writes.
// The output is plain 7-bit RTF (Windows-1252 escapes, \u for the rest) that
// RtfReader reads back to the same text and formatting and that common word
// processors open. Writing never fails.

#include <QByteArray>

class QTextDocument;

namespace zk::richtext {

QByteArray writeRtf(const QTextDocument* document);

} // namespace zk::richtext
