#pragma once
// ESC/P bytes of text pages: the printer reset, the code page that carries
// the accents, each page line by line with its attributes (bold, bold italic,
// condensed, double width, double width bold or over condensed), and a form
// feed after every page. Characters the code page lacks print as "?". A job
// may also fix the draft font at 10 characters per inch, 6 lines per inch and
// the page length in lines (continuous labels: the form feed moves to the
// next label), and print accented letters as their plain letters.

#include "platform/dotmatrix/PaginaTexto.h"

#include <QByteArray>
#include <QVector>

#include <functional>

namespace zk::dotmatrix {

enum class PaginaCodigo { PC850, PC437 };

struct OpcoesEscP {
    PaginaCodigo paginaCodigo = PaginaCodigo::PC850;
    int linhasPorPagina = 0; // page length in lines (1-127); 0 keeps the printer's
    bool seisLinhasPorPolegada = false;
    bool rascunho10cpi = false; // draft font at 10 characters per inch
    bool semAcentos = false; // accented letters as their plain letters
};

// The code page's byte for one character.
char byteDe(QChar ch, PaginaCodigo pagina);
// The character's plain ASCII letter ("ç" -> 'c', "Ã" -> 'A'); "?" when it
// has none.
char byteSemAcento(QChar ch);

// One page's bytes, ending with a form feed; attributes reset to normal.
QByteArray bytesDaPagina(const PaginaTexto& pagina, PaginaCodigo codigo = PaginaCodigo::PC850);
QByteArray bytesDaPagina(const PaginaTexto& pagina, const OpcoesEscP& opcoes);

struct Trabalho {
    QByteArray bytes;
    int paginas = 0; // pages put into bytes
    bool cancelado = false;
};
// The whole job: reset and code page, then the pages. `cancelar`, asked
// before each page, stops the job there (the pages so far are kept).
Trabalho bytesDoTrabalho(
    const QVector<PaginaTexto>& paginas, const OpcoesEscP& opcoes = {}, const std::function<bool()>& cancelar = {});

} // namespace zk::dotmatrix
