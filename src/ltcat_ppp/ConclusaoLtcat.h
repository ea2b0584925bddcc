#pragma once
// What the LTCAT report composes for each function and for the whole
// report: the conclusion text from the function's answers, the risk table
// of section 4 with its absence rows and the risks under the conclusion,
// the summary cells, the summary observations and the legal-basis lines.
// Plain data: the report's screen binds them to its templates. Line breaks
// inside a composed text are single carriage returns.

#include "ltcat_ppp/Ltcat.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace zk::data {
class Connection;
}

namespace ConclusaoLtcat {

// The answers of one function (yes is 1; the grade 1 none to 4 maximum).
struct Respostas {
    QString descricao; // the function's name
    int grauInsalubridade = 1;
    bool exposto = false; // CONCLUSAO_EXPOSTO
    bool direitoInsalubridade = false; // CONCLUSAO_DIREITO
    bool nr16 = false; // LTCAT_PERTENCE_ANEXOIV
    bool periculosidade = false; // GRAU_PERICULOSIDADE
    bool aposentadoria = false; // GRAU_APOSENTADORIA_ESPECIAL
    QString anexoIV; // the function's Annex IV text
    // From a function row (LTCAT_FUNCOES columns, DESCRICAO the function's).
    static Respostas daLinha(const QVariantMap& linha);
};

// The conclusion of section 11.
QString texto(const Respostas& r);

// The cells of the general summary for one function row.
QVariant insalubridade(int grau); // 10, 20, 40; 0 for none; invalid for other values
QString grau(int grau); // "MÍNIMO", "MÉDIO", "MÁXIMO"; "0" for none
int periculosidade(int resposta); // 30 for yes, else 0
QString aposentadoria(int resposta, int anos);

// The grades and rights met in the summary, in the order the rows print.
struct Resumo {
    bool insalubridade10 = false;
    bool insalubridade20 = false;
    bool insalubridade40 = false;
    bool periculosidade = false;
    bool aposentadoria = false;
    void soma(const QVariantMap& linha);
};
QString observacoesResumo(const Resumo& r);
QString fundamentoLegal(const Resumo& r);

// "Metodologia": "Avaliação QUALITATIVA realizada no local de trabalho." and
// the description, or empty when no choice is marked.
QString metodologia(int opcao, const QString& descricao);

// One row of the risk table of section 4.
struct LinhaRisco {
    QString risco; // "FÍSICO", "QUÍMICO", "BIOLÓGICO", "ACIDENTE"
    QString agente; // lower case, or "A-U-S-Ê-N-C-I-A"
    int ordem = 0; // 1, 2, 3, 5
    bool continuo = false;
    bool intermitente = false;
    bool eventual = false;
    bool operator==(const LinhaRisco&) const = default;
};
// One risk listed under the conclusion.
struct LinhaConclusao {
    QString idRisco;
    int idAgente = 0;
    QString descRisco;
    QString descAgente;
    QString descricaoConclusao; // "9.1 - Riscos geradores de Insalubridade", ...
    QString tipo; // "Insalubridade", "Periculosidade", "Aposentadoria"
    bool continuo = false;
    bool intermitente = false;
    bool eventual = false;
};
struct RiscosFuncao {
    QList<LinhaRisco> riscos;
    QList<LinhaConclusao> conclusao;
};
// The function's agents of the company's catalogue as the report prints them.
RiscosFuncao riscos(zk::data::Connection& c, int idEmpresa, const Ltcat::ChaveFuncao& chave);

// The headings of sections 5 and 6, with or without rows.
QString tituloEpi(bool temLinhas);
QString tituloEpc(bool temLinhas);

} // namespace ConclusaoLtcat
