#pragma once
// The rows of the formatting listing: one per group and function of the
// base year in the client's active sectors, sorted by the chosen grouping,
// the exam rows of the two exam groupings, and the quantitative section of
// the sector + group grouping (each group's active employees over its
// function links and its exams, listed once per group, with the grand totals
// of the lines printed). The listing screen lays them out under its wait
// window, whose progress bar the exam rows and the quantitative section move;
// database errors are thrown.

#include "core/Progresso.h"
#include "platform/data/Connection.h"

#include <QString>
#include <QVector>

namespace ListagemFormatacao {

enum Agrupamento {
    SetorFormatacao = 0,
    FormatacaoSetor = 1,
    FuncaoSetor = 2,
    ExamesPorCliente = 3,
    ExamesPorExame = 4
};

struct Linha {
    int idCliente = 0;
    int idSetor = 0;
    int idFuncao = 0;
    int idEscopo = 0;
    QString razaoSocial;
    QString descSetor;
    QString descFuncao;
    QString descFormat;
    QString riscos; // "Sim" when the group has agent rows
    QString complementares; // "Sim" when it has exam rows
    QString periodicidade; // "Anual", "Semestral", ...; empty for an unknown code
};

// The periodicity's listing text.
QString textoPeriodicidade(const QString& codigo);

struct Filtro {
    Agrupamento agrupamento = SetorFormatacao;
    int idCliente = 0; // every client for ExamesPorExame
    int anoBase = 0;
    int idSetor = 0; // above 0: that sector only, while the grouping shows the sector box
};

// The rows sorted as the grouping prints them.
QVector<Linha> linhas(zk::data::Connection& c, const Filtro& f);

// An exam row of the exam groupings.
struct LinhaExame {
    int idCliente = 0;
    int idSetor = 0;
    int idFuncao = 0;
    int idEscopo = 0;
    QString razaoSocial;
    QString idExame;
    QString complementares; // the exam's description (its code when the type has none)
    QString descSetor;
    QString descFuncao;
};

// The exam rows of the groups of `linhas` (the rows of the same grouping):
// for ExamesPorCliente one per client, exam, sector and function, by client,
// exam, function and sector; for ExamesPorExame one per client and exam
// description, by exam and client, only the exam `idExame` when it is not
// empty. Empty for the other groupings.
QVector<LinhaExame> exames(zk::data::Connection& c, const QVector<Linha>& linhas, Agrupamento agrupamento,
    const QString& idExame = {}, const zk::Progresso& progresso = {});

// The order each grouping prints its rows in (linhas and exames sort with
// them): descriptions compared without case or accents, each followed by its
// key so two sectors, functions or clients of one name never interleave.
void ordena(QVector<Linha>& linhas, Agrupamento agrupamento);
void ordena(QVector<LinhaExame>& exames, Agrupamento agrupamento);

struct ExameGrupo {
    QString codigo;
    QString descricao;
};
struct QuantitativoGrupo {
    int idEscopo = 0;
    int empregados = 0; // active employees of the group's sector and linked functions
    QVector<ExameGrupo> exames; // each once
};
struct Quantitativo {
    QVector<QuantitativoGrupo> grupos; // in the order of the listing
    int totalExames = 0; // the exam lines printed
    int totalEmpregados = 0;
    int totalFuncoes = 0;
};
// The quantitative section of the groups of `linhas`.
Quantitativo quantitativo(zk::data::Connection& c, const QVector<Linha>& linhas, const zk::Progresso& progresso = {});

} // namespace ListagemFormatacao
