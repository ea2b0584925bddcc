#pragma once
// Repeating groups of fields of the open LTCAT function into other functions
// of the same LTCAT, in one transaction. Only targets the editor shows (with
// a function row in this LTCAT) are written; the others are named back.

#include "ltcat_ppp/Ltcat.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace RepeticaoLtcat {

enum Grupo : unsigned {
    Jornada = 1,
    Local = 2,
    Metodologia = 4,
    Equipamentos = 8, // missing EPI and EPC rows
    Conclusao = 16, // with the missing instruments and agents
    Observacoes = 32,
    Todos = 63,
};

struct Alvo {
    int idCliente = 0;
    int idSetor = 0;
    int idFuncao = 0;
    QString descSetor;
    QString descFuncao;
};

// The scope functions of the client in the LTCAT's own base year, but the
// current function in any sector; once each, by sector then function name.
QList<Alvo> alvos(zk::data::Connection& c, int idCliente, int idLtcat, int idFuncaoAtual);

// The columns of each group written into a target's function row.
QStringList colunasDoGrupo(Grupo g);

struct Resultado {
    QList<Alvo> ignorados; // ticked targets without a function row in the LTCAT
    QString mensagem; // "Dados lançados com sucesso." and the targets left out
};

// The refusals checked before the operator is asked: no target, no group.
void valida(const QList<Alvo>& marcados, unsigned grupos);

// `valores`: the source values as shown when the repetition starts (column
// -> value); `riscos`: the source's risk grid. Refusals: no target, no
// group. A failure rolls back everything and throws zk::Error "Ocorreram
// erros. Tente novamente.".
Resultado repete(zk::data::Connection& c, const Ltcat::ChaveFuncao& origem, const QVariantMap& valores,
    const QList<Ltcat::Risco>& riscos, const QList<Alvo>& marcados, unsigned grupos);

} // namespace RepeticaoLtcat
