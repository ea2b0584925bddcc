#include "core/screens/DatasDigitadas.h"

#include "core/Dialogos.h"
#include "platform/grid/DateEdit.h"

#include <QStackedWidget>
#include <QTabWidget>

namespace Geral {

const CaixaData* PrimeiraDataInvalida(std::initializer_list<CaixaData> caixas)
{
    for (const CaixaData& c : caixas) {
        // A hidden box (the audiometry date while its box is unticked) is no filter.
        if (c.caixa && !c.caixa->isHidden() && !c.caixa->isAcceptable())
            return &c;
    }
    return nullptr;
}

void FocaCampo(QWidget* w)
{
    if (!w)
        return;
    // The pages of a tab widget sit in its stack: walk up showing each one.
    for (QWidget* filho = w; filho && filho->parentWidget(); filho = filho->parentWidget()) {
        auto* pilha = qobject_cast<QStackedWidget*>(filho->parentWidget());
        if (!pilha)
            continue;
        if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget()); abas && abas->indexOf(filho) >= 0)
            abas->setCurrentWidget(filho);
        else
            pilha->setCurrentWidget(filho);
    }
    w->setFocus(Qt::OtherFocusReason);
}

bool DatasDigitadasValidas(std::initializer_list<CaixaData> caixas)
{
    const CaixaData* c = PrimeiraDataInvalida(caixas);
    if (!c)
        return true;
    Dialogos::erro(c->recusa);
    FocaCampo(c->caixa);
    return false;
}

} // namespace Geral
