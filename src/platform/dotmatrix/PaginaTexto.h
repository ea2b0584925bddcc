#pragma once
// A text page for dot-matrix printers: a grid of lines and columns of a
// configurable size (51 x 80 for the ASO, 9-line pages for labels) made of
// cells that carry a character and its print attribute. Fields are placed at
// absolute line and column (1-based), in any order: a field placed above an
// earlier one never makes the printer step backwards, because the page is
// printed once, top to bottom, from its cells. Text past the right edge or a
// line outside the page is cut.

#include <QString>
#include <QStringList>
#include <QVector>

namespace zk::dotmatrix {

// Grande is double width; the labels also print it bold, and double width
// over condensed ("large condensed").
enum class Atributo { Normal, Negrito, NegritoItalico, Condensado, Grande, GrandeNegrito, GrandeCondensado };

struct Celula {
    QChar caractere = QLatin1Char(' ');
    Atributo atributo = Atributo::Normal;
    bool operator==(const Celula&) const = default;
};

class PaginaTexto {
public:
    PaginaTexto(int linhas = 51, int colunas = 80);

    int linhas() const { return m_linhas; }
    int colunas() const { return m_colunas; }

    // Writes `texto` from (linha, coluna), both 1-based, over what is there;
    // line breaks in the text are printed as spaces.
    void escreve(int linha, int coluna, const QString& texto, Atributo atributo = Atributo::Normal);
    const Celula& celula(int linha, int coluna) const;

    // The page as plain lines, trailing blanks removed (the monospace preview).
    QStringList linhasTexto() const;
    QString texto() const { return linhasTexto().join(QLatin1Char('\n')); }

private:
    int m_linhas;
    int m_colunas;
    QVector<Celula> m_celulas;
};

} // namespace zk::dotmatrix
