#pragma once
// The ASO's lists, built from the print context: the complementary exams
// with their dates (the A4 list and the printed list), the risk agents
// grouped and ordered by risk group, their split into two columns, and the
// two-column exam texts and per-group risk summary of the Variante10 layout.
// Pure. Sorts are stable and compare texts exactly (code unit by code unit);
// rows of a risk letter outside the groups have no order and come last.

#include "printing/ContextoImpressao.h"

#include <QChar>
#include <QString>
#include <QVector>

#include <optional>

namespace ImpressaoFicha {

struct GrupoRisco {
    QChar letra;
    int ordem; // print order 1 to 10
    QString nome; // as the ASO lists print it
    QString nomeFicha; // as the record's own risk list names it (empty for the last five)
};
// The ten risk groups, in print order.
const QVector<GrupoRisco>& gruposRisco();
std::optional<GrupoRisco> grupoRisco(const QString& letra);
// The group name of the record's risk list (the calculated field); empty
// for a letter outside the groups.
QString descRiscoFicha(const QString& letra);

struct LinhaExameAsoA4 {
    QString idExame;
    QString descricao;
    QString codESocialTab27;
    QString descESocial;
    QString dataExame; // as printed
};

struct LinhaExameA4 {
    QString descricao; // possibly prefixed with its table-27 code
    QString data; // as printed
};

struct ListasExames {
    QVector<LinhaExameAsoA4> examesAsoA4; // in the exams' order
    QVector<LinhaExameA4> examesA4; // sorted on descricao, then the exams still valid
};

struct OpcoesExames {
    bool variante32 = false; // leaves out exams not performed ("D")
    bool mostrarTabela27 = false; // table-27 names instead of the exam types' own
    bool trocarDataResultSolic = false; // no result date: the scheduled date instead of the blank
    bool mostrarEmDia = false; // the exams still valid follow in the printed list
};
// The options as the parameters and the client set them.
OpcoesExames opcoesExames(const Contexto& ctx, bool variante32 = false);

inline const QString kDataEmBranco = QStringLiteral("___/___/___");

ListasExames processaExamesAsoA4Padrao(
    const QVector<ExameFicha>& exames, const QVector<ExameEmDia>& emDia, const OpcoesExames& opcoes);

// The A4 list sorted as the ASO prints it: on the eSocial description (the
// A4 model and eSocial installations) or on the exam's own description.
void ordenaExamesAsoA4(ListasExames& listas, bool porDescricaoESocial);

struct LinhaRisco {
    QString idRisco;
    QString descRisco; // the group's name, whole
    int codAgente = 0;
    QString codeSocial;
    std::optional<int> ordem; // none for a letter outside the groups
    QString descAgente;
    QString ocorrencia; // carried, never filled
};

// The record's risks grouped: ordered on the group, then the description.
QVector<LinhaRisco> processaRiscosAsoA4(const QVector<RiscoFicha>& riscos);

inline constexpr int kRiscosPrimeiraColuna = 14;
struct ColunasRiscos {
    QVector<LinhaRisco> coluna1; // the first 14 rows
    QVector<LinhaRisco> coluna2; // the rest
};
ColunasRiscos divideEmColunas(const QVector<LinhaRisco>& riscos);

// The Variante10 exam texts: two columns of lines and dates.
struct ExamesVariante {
    QString desc1, data1, desc2, data2;
};
ExamesVariante processaExamesVariante(const QVector<ExameFicha>& exames, bool nomesTabela27);

struct ResumoRisco {
    int ordem = 0;
    QString descricaoRisco;
    QString descricaoAgente; // the group's agents, ", "-separated
};
// One row per group of the grouped list; the absence group (last agent's
// code "09.01.001") carries no group name.
QVector<ResumoRisco> processaRiscosVariante(const QVector<LinhaRisco>& grouped);

} // namespace ImpressaoFicha
