#pragma once
// File exports of prepared reports for the preview's export menu and the
// e-mail attachments: spreadsheets (xlsx through libxlsxwriter; "xls" as an
// Excel 2003 XML spreadsheet, which Excel and LibreOffice open as a
// workbook), CSV (";" separated, Windows-1252, quotes only where a field
// needs them), plain text (no frames, no empty lines, empty columns left out),
// RTF (through the rich-text codec) and DOCX. Every format is laid out from
// the positions of the text objects on the prepared pages (Layout.h), so all
// of them show the same texts in the same order. Pictures and QR codes go
// into the RTF, DOCX and XLSX files as PNG at the cell where they stood, rich
// texts with their formatting and pictures; DOCX draws the frames of text
// objects as cell borders. Lines go in as pictures of themselves; frames
// without text only into XLSX, drawn over the cells (in the word-processor
// files a picture takes room in the text, which a frame around it must not).
//
// Each function replaces the file; a file that cannot be written throws
// zk::Error (nothing half-written is left under the given name).

#include "platform/report/PreparedReport.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zk::report {

enum class ExportFormat { Pdf, Xls, Xlsx, Csv, Text, Rtf, Docx };

void exportXlsx(const PreparedReport& report, const QString& path);
void exportXls(const PreparedReport& report, const QString& path);
void exportCsv(const PreparedReport& report, const QString& path);
void exportText(const PreparedReport& report, const QString& path);
void exportRtf(const PreparedReport& report, const QString& path);
void exportDocx(const PreparedReport& report, const QString& path);

// A workbook of plain rows: the titles in row 1, the rows from row 2, every
// cell a text cell in the text format "@" (CPFs and CNPJs keep their leading
// zeros), each column as wide as its longest text. Replaces the file; nothing
// half-written is left under the name when the write fails (zk::Error).
void exportRowsXlsx(const QStringList& titles, const QList<QStringList>& rows, const QString& path,
                    const QString& sheet = QStringLiteral("Planilha1"));

// Any format, PDF included (Render.h's exportPdf).
void exportReport(ExportFormat format, const PreparedReport& report, const QString& path);
// ".pdf", ".xls", ".xlsx", ".csv", ".txt", ".rtf", ".docx".
QString extension(ExportFormat format);

// The texts as the plain-text export writes them (the e-mail body of a text
// send and the tests use it too).
QString plainTextLayout(const PreparedReport& report);

} // namespace zk::report
