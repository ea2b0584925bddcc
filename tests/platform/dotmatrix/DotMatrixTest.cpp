// Text pages for dot-matrix printers: the cell buffer, golden ESC/P bytes,
// cancel between pages and the output's failures.
#include "platform/common/Error.h"
#include "platform/dotmatrix/EscP.h"
#include "platform/dotmatrix/PaginaTexto.h"
#include "platform/dotmatrix/Saida.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zk::dotmatrix;

namespace {

// Takes ints so that bytes such as 0x80 or 0xC7 can sit in a braced list without a narrowing
// error; zeros are kept, since each value is appended singly.
QByteArray b(std::initializer_list<int> v)
{
    QByteArray r;
    for (int x : v)
        r.append(char(x));
    return r;
}

TEST(PaginaTexto, FieldsAtAbsolutePositionsInAnyOrderAndCutAtTheEdges)
{
    PaginaTexto p(4, 10);
    p.escreve(3, 2, QStringLiteral("DEPOIS"));
    p.escreve(1, 5, QStringLiteral("ANTES"), Atributo::Negrito); // above the earlier field
    // Starting at column 8 of 10 leaves room for three letters, "COR".
    p.escreve(2, 8, QStringLiteral("CORTADO"));
    // A and B would fall on columns -1 and 0 and are lost; C and D land on 1 and 2.
    p.escreve(4, -1, QStringLiteral("ABCD"));
    p.escreve(5, 1, QStringLiteral("FORA"));
    p.escreve(0, 1, QStringLiteral("FORA"));
    // Later text overwrites cell by cell: over D E P O I S in columns 2 to 7, "a" replaces P, the
    // line break becomes a blank over O, "b" replaces I, and S stays.
    p.escreve(3, 4, QStringLiteral("a\nb"));
    EXPECT_EQ(p.linhasTexto(),
        QStringList({ QStringLiteral("    ANTES"), QStringLiteral("       COR"), QStringLiteral(" DEa bS"),
            QStringLiteral("CD") }));
    EXPECT_EQ(p.celula(1, 5).atributo, Atributo::Negrito);
    EXPECT_EQ(p.celula(1, 4).atributo, Atributo::Normal);
    // Reading outside the page gives a default cell instead of failing.
    EXPECT_EQ(p.celula(9, 99), Celula {});
    EXPECT_EQ(PaginaTexto().linhas(), 51);
    EXPECT_EQ(PaginaTexto().colunas(), 80);
}

TEST(EscP, GoldenBytesOfAPageWithAttributesAndAccents)
{
    PaginaTexto p(3, 10);
    p.escreve(3, 1, QStringLiteral("x"), Atributo::Condensado); // placed first, printed last
    p.escreve(1, 3, QStringLiteral("AÇÃO"), Atributo::Negrito);
    p.escreve(1, 8, QStringLiteral("é"), Atributo::NegritoItalico);
    p.escreve(2, 1, QStringLiteral("G"), Atributo::Grande);
    const QByteArray pagina = b({ ' ', ' ', 0x1B, 'E', 'A', 0x80, 0xC7, 'O', 0x1B, 'F', ' ', 0x1B, 'E', 0x1B, '4', 0x82,
        '\r', '\n', 0x1B, 'F', 0x1B, '5', 0x1B, 'W', 1, 'G', '\r', '\n', 0x1B, 'W', 0, 0x0F, 'x', 0x12, '\r', '\f' });
    EXPECT_EQ(bytesDaPagina(p).toHex(' '), pagina.toHex(' '));

    // The second page is blank, yet it still sends CR and form feed and counts as a page.
    const Trabalho t = bytesDoTrabalho({ p, PaginaTexto(1, 5) });
    EXPECT_EQ(t.bytes.toHex(' '),
        (b({ 0x1B, '@', 0x1B, '(', 't', 3, 0, 1, 3, 0, 0x1B, 't', 1 }) + pagina + b({ '\r', '\f' })).toHex(' '));
    EXPECT_EQ(t.paginas, 2);
    EXPECT_FALSE(t.cancelado);

    // PC437 has no Ã: it prints "?"; the job selects table 1 without reassigning it.
    EXPECT_EQ(bytesDaPagina(p, PaginaCodigo::PC437).mid(5, 3), b({ 0x80, '?', 'O' }));
    OpcoesEscP o;
    o.paginaCodigo = PaginaCodigo::PC437;
    // A job with no pages still sends the reset and the table selection, but no form feed.
    EXPECT_EQ(bytesDoTrabalho({}, o).bytes, b({ 0x1B, '@', 0x1B, 't', 1 }));
    EXPECT_EQ(byteDe(QChar(0x20AC), PaginaCodigo::PC850), '?');
    // A control character in the text prints as "?" and so can't act as a printer command.
    EXPECT_EQ(byteDe(QChar(0x07), PaginaCodigo::PC850), '?');
}

// The label job: draft at 10 cpi, 6 lines per inch and a 9-line page set
// after the reset, the label sizes switched through normal, and every
// accented letter printed plain whatever the code page.
TEST(EscP, LabelJobOptionsAndSizes)
{
    PaginaTexto p(4, 12);
    p.escreve(1, 1, QStringLiteral("Ação"), Atributo::Condensado);
    p.escreve(2, 1, QStringLiteral("JOÃO"), Atributo::GrandeNegrito);
    p.escreve(3, 1, QStringLiteral("çé"), Atributo::GrandeCondensado);
    p.escreve(4, 1, QStringLiteral("ß"), Atributo::Grande);
    OpcoesEscP o;
    o.paginaCodigo = PaginaCodigo::PC437;
    o.linhasPorPagina = 9;
    o.seisLinhasPorPolegada = true;
    o.rascunho10cpi = true;
    o.semAcentos = true;
    const QByteArray pagina = b({ 0x0F, 'A', 'c', 'a', 'o', '\r', '\n', 0x12, 0x1B, 'W', 1, 0x1B, 'E', 'J', 'O', 'A',
        'O', '\r', '\n', 0x1B, 'F', 0x1B, 'W', 0, 0x0F, 0x1B, 'W', 1, 'c', 'e', '\r', '\n', 0x12, 0x1B, 'W', 0, 0x1B,
        'W', 1, '?', 0x1B, 'W', 0, '\r', '\f' });
    EXPECT_EQ(bytesDaPagina(p, o).toHex(' '), pagina.toHex(' '));
    const Trabalho t = bytesDoTrabalho({ p }, o);
    // ESC C counts its 9 lines in the line spacing then in force, so ESC 2 has to come before it.
    EXPECT_EQ(t.bytes.toHex(' '),
        (b({ 0x1B, '@', 0x1B, 't', 1, 0x1B, 'x', 0, 0x1B, 'P', 0x1B, '2', 0x1B, 'C', 9 }) + pagina).toHex(' '));

    // Without the options the ASO's job is byte for byte what it was.
    EXPECT_EQ(bytesDoTrabalho({}, {}).bytes, b({ 0x1B, '@', 0x1B, '(', 't', 3, 0, 1, 3, 0, 0x1B, 't', 1 }));
    EXPECT_EQ(byteSemAcento(QChar(0x00C7)), 'C');
    EXPECT_EQ(byteSemAcento(QChar(0x00BA)), 'o');
    EXPECT_EQ(byteSemAcento(QChar(0x20AC)), '?');
}

TEST(EscP, CancelBetweenPagesKeepsThePagesSoFar)
{
    QVector<PaginaTexto> paginas(5, PaginaTexto(2, 4));
    for (int i = 0; i < 5; ++i)
        paginas[i].escreve(1, 1, QString::number(i + 1));
    int perguntas = 0;
    // The question is asked before each page, so a yes on the third call stops the job with pages
    // 1 and 2 written.
    const Trabalho t = bytesDoTrabalho(paginas, {}, [&] { return ++perguntas == 3; });
    EXPECT_TRUE(t.cancelado);
    EXPECT_EQ(t.paginas, 2);
    EXPECT_EQ(t.bytes.count('\f'), 2);
    // Page 2 is complete: its digit, the line end, the empty second line and the form feed.
    // Cancelling never leaves half a page.
    EXPECT_TRUE(t.bytes.endsWith("2\r\n\r\f"));
}

TEST(Saida, FileGetsTheBytesAndFailuresAreReported)
{
    QTemporaryDir dir;
    const QString arq = dir.filePath(QStringLiteral("aso.prn"));
    // The zero byte and the 0x80 would expose an output that stops at a null or converts text.
    const QByteArray bytes = b({ 0x1B, '@', 0x80, 0, '\f' });
    envia({ Destino::Tipo::Arquivo, arq }, QStringLiteral("ASO"), bytes);
    QFile f(arq);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
    // The missing folders are not created; the write throws.
    EXPECT_THROW(gravaEmArquivo(dir.filePath(QStringLiteral("nao/existe/aso.prn")), bytes), zk::Error);

    try {
        // A name of blanks counts as empty and is refused with the message checked below.
        imprimeNaFila(QStringLiteral("  "), QStringLiteral("ASO"), bytes);
        ADD_FAILURE() << "an empty queue name was accepted";
    } catch (const zk::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Informe a impressora matricial."));
    }
    // A queue that does not exist fails; its name is data, never a command.
    const QString marca = dir.filePath(QStringLiteral("marca"));
    EXPECT_THROW(imprimeNaFila(QStringLiteral("nao_existe; touch ") + marca, QStringLiteral("ASO"), bytes), zk::Error);
    // Had a shell split the name at the semicolon, touch would have created this file.
    EXPECT_FALSE(QFile::exists(marca));
}

} // namespace
