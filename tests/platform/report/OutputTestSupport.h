#pragma once
// Reports and readers shared by the output tests of the model and of the
// printers: the sample ASO with a signature picture and a QR code, and the
// texts of a PDF read back with pdftotext.

#include "platform/report/PreparedReport.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace zkreport {

// A signature-like picture (a sine wave on white).
QImage assinatura();
// The AsoExemplo template filled with one employee, five exams, the
// signature and `qr` as the QR code's text.
zk::report::PreparedReport aso(const QString& qr);
// The texts the ASO shows on every output.
QStringList asoTexts();
// The PDF's text in its layout (pdftotext -layout); fails the test when the
// tool fails.
QString pdfText(const QString& path);
// Every one of `wanted` is in `text`.
void expectTexts(const QString& text, const QStringList& wanted);

} // namespace zkreport
