/*
 * Decides whether a request to close the program may go ahead, by looking for unfinished edits in
 * the open windows and, for one particular origin, asking the operator. Pending edits refuse the
 * request before any question appears.
 */
#include "shell/PedidoFechamento.h"

#include "core/Dialogos.h"
#include "core/screens/EdicaoEmAndamento.h"
#include "platform/data/DataSet.h"

#include <QApplication>
#include <QWidget>

namespace PedidoFechamento {

bool edicaoPendente(const QWidget* principal)
{
    using zk::data::DataSet;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        // The main window and hidden windows are skipped, so an edit held there does not block
        // closing.
        if (w == principal || !w->isVisible())
            continue;
        // A window over plain values keeps its edit state itself.
        if (const auto* e = dynamic_cast<const EdicaoEmAndamento*>(w); e && e->edicaoEmAndamento())
            return true;
        // The search is recursive, so datasets owned by nested child objects count too.
        for (const DataSet* ds : w->findChildren<DataSet*>())
            if (ds->state() == DataSet::State::Insert || ds->state() == DataSet::State::Edit)
                return true;
    }
    return false;
}

InstanciaUnica::Decisao decide(
    const QString& origem, const QWidget* principal, const std::function<void()>& vaiPerguntar)
{
    using D = InstanciaUnica::Decisao;
    if (edicaoPendente(principal))
        return D::RecusaEdicao;
    if (origem != kOrigemAjuste)
        return D::Fecha;
    // Runs just before the dialog blocks, and not at all when the request is settled without a
    // question; an empty callback is allowed.
    if (vaiPerguntar)
        vaiPerguntar();
    const auto r = Dialogos::pergunta(QStringLiteral("Atenção"), kPergunta, Dialogos::Icone::Aviso,
        { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao);
    if (r != Dialogos::Botao::Sim)
        return D::RecusaOperador;
    // The question ran in an event loop of its own: an edit may have begun meanwhile.
    return edicaoPendente(principal) ? D::RecusaEdicao : D::Fecha;
}

} // namespace PedidoFechamento
