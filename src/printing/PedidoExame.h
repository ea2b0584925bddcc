#pragma once
// The exam request of a saved record: the record's exams (one per exam code,
// with its description, the name of its destination and its category,
// "LABORATORIAL" or "GENERICO") and the request's rows, ungrouped (one
// request per exam), by destination or by category (one request per group,
// listing the group's exams). Reads only; the screen TfrmRelPedidoExame
// prints.

#include "printing/AutorizacaoExames.h"
#include "printing/ContextoImpressao.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace ImpressaoFicha {

struct ExamePedido {
    QString descricao;
    QString convenio; // the exam type's destination name; empty when none
    QString categoria; // "LABORATORIAL" or "GENERICO"
};
QVector<ExamePedido> examesPedido(zk::data::Connection& c, const Contexto& ctx);

enum class AgrupamentoPedido { Nenhum = 0, Convenio = 1, Categoria = 2 };

// The fields of the request tables, in order.
const QStringList& camposPedido();
// Ungrouped: a row per exam by description; by destination or category: a
// row per group value (the first exam of the group) by that value.
QVector<Linha> montaPedido(const Contexto& ctx, const QVector<ExamePedido>& exames, AgrupamentoPedido agrupamento,
    const QDate& hoje, const QString& clienteAvulsoParticular);

// The template and the preview title of a grouping.
QString modeloPedido(AgrupamentoPedido agrupamento);
QString tituloPedido(AgrupamentoPedido agrupamento);

} // namespace ImpressaoFicha
