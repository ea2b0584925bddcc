/*
 * Walks a document block by block and writes one line of paragraph layout for each, followed by
 * one indented line per run of text or image. dumpDocument drives the walk and hands each text
 * run's format to dumpCharFormat, along with the document, whose default font fills in what the
 * run leaves unset. Neither function changes the document.
 */
#pragma once
// A text dump of a QTextDocument's structure and formatting, so that two
// documents can be compared line by line in the codec tests.

#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

namespace zktest {

inline QString dumpCharFormat(const QTextDocument& doc, const QTextCharFormat& f)
{
    QString s;
    const QStringList fam = f.fontFamilies().toStringList();
    // Only the first family is written, so fallback families don't show in a comparison. A run
    // with no family prints the same as one that names the default font.
    s += QStringLiteral("font=") + (fam.isEmpty() ? doc.defaultFont().family() : fam.first());
    const double pt = f.fontPointSize() > 0 ? f.fontPointSize() : doc.defaultFont().pointSizeF();
    s += QStringLiteral(" pt=") + QString::number(pt);
    // Weights collapse to bold or not: 600 and 700 both give " b", 500 gives nothing.
    if (f.fontWeight() >= QFont::DemiBold)
        s += QStringLiteral(" b");
    if (f.fontItalic())
        s += QStringLiteral(" i");
    if (f.fontUnderline())
        s += QStringLiteral(" u");
    if (f.fontStrikeOut())
        s += QStringLiteral(" s");
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        s += QStringLiteral(" sup");
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        s += QStringLiteral(" sub");
    // An unset brush still reports black, so without this test plain text would print like text
    // explicitly set to #000000.
    if (f.hasProperty(QTextFormat::ForegroundBrush))
        s += QStringLiteral(" fg=") + f.foreground().color().name();
    if (f.hasProperty(QTextFormat::BackgroundBrush))
        s += QStringLiteral(" bg=") + f.background().color().name();
    if (f.isAnchor())
        s += QStringLiteral(" href=") + f.anchorHref();
    return s;
}

inline QString dumpDocument(const QTextDocument& doc)
{
    QString out;
    // Blocks inside table cells are part of this same sequence, so tables need no recursion. Even
    // an empty document has one block and gives one line.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextCursor c(b);
        const QTextBlockFormat bf = b.blockFormat();
        // A cell holding several paragraphs repeats this prefix on each of them.
        if (QTextTable* t = c.currentTable()) {
            const QTextTableCell cell = t->cellAt(b.position());
            out += QStringLiteral("[cell %1,%2 of %3x%4 border=%5] ")
                       .arg(cell.row())
                       .arg(cell.column())
                       .arg(t->rows())
                       .arg(t->columns())
                       .arg(t->format().border() > 0 ? 1 : 0);
        }
        // Margins are rounded to whole units, so 28.35 and 28 compare equal.
        out += QStringLiteral("align=%1 li=%2 fi=%3 sb=%4 sa=%5")
                   .arg(int(bf.alignment() & Qt::AlignHorizontal_Mask))
                   .arg(qRound(bf.leftMargin()))
                   .arg(qRound(bf.textIndent()))
                   .arg(qRound(bf.topMargin()))
                   .arg(qRound(bf.bottomMargin()));
        if (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            out += QStringLiteral(" pagebreak");
        // Qt's list styles are negative numbers: a decimal list at indent 1 prints list=-4/1.
        if (QTextList* l = b.textList())
            out += QStringLiteral(" list=%1/%2").arg(int(l->format().style())).arg(l->format().indent());
        out += QLatin1Char('\n');
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // An image's text is just a placeholder character, so its size is written instead.
            if (f.charFormat().isImageFormat()) {
                const QTextImageFormat img = f.charFormat().toImageFormat();
                out += QStringLiteral("  <image %1x%2>\n").arg(qRound(img.width())).arg(qRound(img.height()));
                continue;
            }
            out += QStringLiteral("  \"") + f.text() + QStringLiteral("\" ") + dumpCharFormat(doc, f.charFormat())
                   + QLatin1Char('\n');
        }
    }
    return out;
}

} // namespace zktest
