/*
 * Turns pages of character cells into the byte stream of a dot-matrix printer that speaks ESC/P.
 * bytesDoTrabalho writes the printer setup once and then appends the bytes of each page. Within a
 * page muda sends codes only where the attribute changes, and byteDe or byteSemAcento turns each
 * cell into exactly one byte, which keeps the columns aligned. A page starts and ends in the
 * normal attribute, so pages can follow one another without knowing their neighbours.
 */
#include "platform/dotmatrix/EscP.h"

#include <algorithm>

namespace zk::dotmatrix {

namespace {

// U+00A0 .. U+00FF in each code page ('?' where it has none).
constexpr unsigned char kPC850[96] = { 0xFF, 0xAD, 0xBD, 0x9C, 0xCF, 0xBE, 0xDD, 0xF5, 0xF9, 0xB8, 0xA6, 0xAE, 0xAA,
    0xF0, 0xA9, 0xEE, 0xF8, 0xF1, 0xFD, 0xFC, 0xEF, 0xE6, 0xF4, 0xFA, 0xF7, 0xFB, 0xA7, 0xAF, 0xAC, 0xAB, 0xF3, 0xA8,
    0xB7, 0xB5, 0xB6, 0xC7, 0x8E, 0x8F, 0x92, 0x80, 0xD4, 0x90, 0xD2, 0xD3, 0xDE, 0xD6, 0xD7, 0xD8, 0xD1, 0xA5, 0xE3,
    0xE0, 0xE2, 0xE5, 0x99, 0x9E, 0x9D, 0xEB, 0xE9, 0xEA, 0x9A, 0xED, 0xE8, 0xE1, 0x85, 0xA0, 0x83, 0xC6, 0x84, 0x86,
    0x91, 0x87, 0x8A, 0x82, 0x88, 0x89, 0x8D, 0xA1, 0x8C, 0x8B, 0xD0, 0xA4, 0x95, 0xA2, 0x93, 0xE4, 0x94, 0xF6, 0x9B,
    0x97, 0xA3, 0x96, 0x81, 0xEC, 0xE7, 0x98 };
// byteDe looks up code point minus 0xA0, so U+00A0 is entry 0 and U+00FF entry 95; an entry left
// out would shift all those after it.
constexpr unsigned char kPC437[96] = { 0xFF, 0xAD, 0x9B, 0x9C, 0x3F, 0x9D, 0x3F, 0x3F, 0x3F, 0x3F, 0xA6, 0xAE, 0xAA,
    0x3F, 0x3F, 0x3F, 0xF8, 0xF1, 0xFD, 0x3F, 0x3F, 0xE6, 0x3F, 0xFA, 0x3F, 0x3F, 0xA7, 0xAF, 0xAC, 0xAB, 0x3F, 0xA8,
    0x3F, 0x3F, 0x3F, 0x3F, 0x8E, 0x8F, 0x92, 0x80, 0x3F, 0x90, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0xA5, 0x3F,
    0x3F, 0x3F, 0x3F, 0x99, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x9A, 0x3F, 0x3F, 0xE1, 0x85, 0xA0, 0x83, 0x3F, 0x84, 0x86,
    0x91, 0x87, 0x8A, 0x82, 0x88, 0x89, 0x8D, 0xA1, 0x8C, 0x8B, 0x3F, 0xA4, 0x95, 0xA2, 0x93, 0x3F, 0x94, 0xF6, 0x3F,
    0x97, 0xA3, 0x96, 0x81, 0x3F, 0x3F, 0x98 };

constexpr char ESC = 0x1B;

// Switches from one attribute to another, through normal.
void muda(QByteArray& b, Atributo de, Atributo para)
{
    if (de == para)
        return;
    // Undoing the old attribute first means that each value needs one way off and one way on, not
    // a code for every pair. Negrito to Condensado sends ESC F, then 0x0F. A new Atributo value
    // needs a case in both switches.
    switch (de) {
    case Atributo::Normal:
        break;
    case Atributo::Negrito:
        b.append(ESC).append('F');
        break;
    case Atributo::NegritoItalico:
        b.append(ESC).append('F').append(ESC).append('5');
        break;
    case Atributo::Condensado:
        b.append(char(0x12));
        break;
    case Atributo::Grande:
        b.append(ESC).append('W').append(char(0));
        break;
    case Atributo::GrandeNegrito:
        b.append(ESC).append('F').append(ESC).append('W').append(char(0));
        break;
    case Atributo::GrandeCondensado:
        b.append(char(0x12)).append(ESC).append('W').append(char(0));
        break;
    }
    switch (para) {
    case Atributo::Normal:
        break;
    case Atributo::Negrito:
        b.append(ESC).append('E');
        break;
    case Atributo::NegritoItalico:
        b.append(ESC).append('E').append(ESC).append('4');
        break;
    case Atributo::Condensado:
        b.append(char(0x0F));
        break;
    case Atributo::Grande:
        b.append(ESC).append('W').append(char(1));
        break;
    case Atributo::GrandeNegrito:
        b.append(ESC).append('W').append(char(1)).append(ESC).append('E');
        break;
    case Atributo::GrandeCondensado:
        b.append(char(0x0F)).append(ESC).append('W').append(char(1));
        break;
    }
}

} // namespace

char byteDe(QChar ch, PaginaCodigo pagina)
{
    const char16_t u = ch.unicode();
    // Control characters, ESC included, end up as '?', so the text of a cell cannot act as a
    // printer command.
    if (u >= 0x20 && u < 0x7F)
        return char(u);
    if (u >= 0xA0 && u <= 0xFF)
        return char((pagina == PaginaCodigo::PC850 ? kPC850 : kPC437)[u - 0xA0]);
    return '?';
}

char byteSemAcento(QChar ch)
{
    if (ch.unicode() >= 0x20 && ch.unicode() < 0x7F)
        return char(ch.unicode());
    // The decomposition of é begins with a plain e, and that first character is printed; ø has no
    // decomposition and becomes '?'.
    const QString d = ch.decomposition();
    if (!d.isEmpty() && d.at(0).unicode() >= 0x20 && d.at(0).unicode() < 0x7F)
        return char(d.at(0).unicode());
    return '?';
}

QByteArray bytesDaPagina(const PaginaTexto& pagina, PaginaCodigo codigo)
{
    OpcoesEscP o;
    o.paginaCodigo = codigo;
    return bytesDaPagina(pagina, o);
}

QByteArray bytesDaPagina(const PaginaTexto& pagina, const OpcoesEscP& opcoes)
{
    QByteArray b;
    Atributo atual = Atributo::Normal;
    for (int l = 1; l <= pagina.linhas(); ++l) {
        int fim = pagina.colunas();
        // Default cells at the end of a line are not sent; an empty line ends with fim at 0 and
        // gives just its line break.
        while (fim >= 1 && pagina.celula(l, fim) == Celula {})
            --fim;
        for (int c = 1; c <= fim; ++c) {
            const Celula& x = pagina.celula(l, c);
            muda(b, atual, x.atributo);
            atual = x.atributo;
            b.append(opcoes.semAcentos ? byteSemAcento(x.caractere) : byteDe(x.caractere, opcoes.paginaCodigo));
        }
        // The last line gets no line feed because the form feed below ends the page: three lines
        // give two breaks, then CR and FF.
        if (l < pagina.linhas())
            b.append("\r\n");
    }
    muda(b, atual, Atributo::Normal);
    b.append("\r\f");
    return b;
}

Trabalho bytesDoTrabalho(
    const QVector<PaginaTexto>& paginas, const OpcoesEscP& opcoes, const std::function<bool()>& cancelar)
{
    Trabalho t;
    // The reset must come first, since it would wipe the settings that follow.
    t.bytes.append(ESC).append('@');
    // After "(t" come the length of the data, low byte first (3, 0), and then its three bytes 1,
    // 3, 0. For PC437 nothing is assigned, and table 1 is used as the printer has it.
    if (opcoes.paginaCodigo == PaginaCodigo::PC850)
        // Table 1 holds PC850, then select it.
        t.bytes.append(ESC).append("(t").append(char(3)).append(char(0)).append(char(1)).append(char(3)).append(
            char(0));
    t.bytes.append(ESC).append('t').append(char(1));
    if (opcoes.rascunho10cpi)
        t.bytes.append(ESC).append('x').append(char(0)).append(ESC).append('P');
    // 66 lines at this spacing make a page of 11 inches. The page length sent next is capped at
    // 127, so 200 goes out as 127.
    if (opcoes.seisLinhasPorPolegada)
        t.bytes.append(ESC).append('2');
    // The length in lines counts at the spacing just set.
    if (opcoes.linhasPorPagina > 0)
        t.bytes.append(ESC).append('C').append(char(std::min(opcoes.linhasPorPagina, 127)));
    for (const PaginaTexto& p : paginas) {
        // Asked before each page, so a cancelled job still holds whole pages and paginas counts
        // them; cancelled at once, it holds just the setup bytes.
        if (cancelar && cancelar()) {
            t.cancelado = true;
            break;
        }
        t.bytes.append(bytesDaPagina(p, opcoes));
        ++t.paginas;
    }
    return t;
}

} // namespace zk::dotmatrix
