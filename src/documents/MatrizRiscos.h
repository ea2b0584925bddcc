#pragma once
// The risk-factor matrix of the PCMSO document: one line per agent and page
// group, with a check column per sector, ten sector columns per page group.
// Sectors sharing a description on a page group share its column; a blank
// description gets no column; a deactivated sector adds nothing. Rules only.

#include <QString>
#include <QVector>

#include <array>

namespace MatrizRiscos {

constexpr int kColunasPorPagina = 10;

// One agent of one group in one sector, as the groups of the base year list it.
struct Ocorrencia {
    int idSetor = 0;
    QString descSetor;
    bool setorDesativado = false;
    int idAgente = 0;
    QString descAgente;
    QString descAgenteOrdenada;
    QString nomeRisco;
    QString danos;
};

struct Coluna {
    int idSetor = 0;
    QString desc;
    int coluna = 0; // 1..10
    int pagina = 0; // page group, from 1
    int item = 0; // running over every column
};

struct Celula {
    QString desc;
    int item = 0;
    bool marcada = false;
};

struct Linha {
    int paginaGrupo = 0;
    QString nomeRisco, descAgente, descAgenteOrdenada, danos;
    int nColunas = 0;
    std::array<Celula, kColunasPorPagina> colunas;
};

struct Matriz {
    QVector<Coluna> colunas;
    QVector<Linha> linhas; // by page group, risk name, ordered agent text
    int paginas = 0;
};

// `ocorrencias` in the groups' order. The same agent repeated in one
// sector (by two groups) counts once.
Matriz monta(const QVector<Ocorrencia>& ocorrencias);

} // namespace MatrizRiscos
