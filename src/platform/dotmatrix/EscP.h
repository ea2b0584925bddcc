#pragma once
// ESC/P bytes of text pages: the printer reset, the code page that carries
// the accents, each page line by line with its attributes (bold, bold italic,
// condensed, double width), and a form feed after every page. Characters the
// code page lacks print as "?".

#include "platform/dotmatrix/PaginaTexto.h"

#include <QByteArray>
#include <QVector>

#include <functional>

namespace zk::dotmatrix {

enum class PaginaCodigo { PC850, PC437 };

struct OpcoesEscP {
    PaginaCodigo paginaCodigo = PaginaCodigo::PC850;
};

// The code page's byte for one character.
char byteDe(QChar ch, PaginaCodigo pagina);

// One page's bytes, ending with a form feed; attributes reset to normal.
QByteArray bytesDaPagina(const PaginaTexto& pagina, PaginaCodigo codigo = PaginaCodigo::PC850);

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
