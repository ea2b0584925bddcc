#pragma once
// The date boxes of a report filter checked before it runs: a box holding
// text that is no date ("31/06/2025", a half-typed date) must never be read
// as blank, which would silently drop its filter. Screens list their boxes
// with each one's refusal; the first box that holds no date is refused under
// "Erro", its tab brought forward and the focus put on it. Blank boxes pass:
// whether a blank box is allowed is the screen's own rule. Nothing throws.

#include <QString>

#include <initializer_list>

class QWidget;

namespace zk::grid {
class DateEdit;
}

namespace Geral {

struct CaixaData {
    zk::grid::DateEdit* caixa = nullptr; // a null or hidden box is not checked
    QString recusa; // the message when it holds no date
};

// True when every listed visible box is blank or a real date; otherwise the
// first other one's refusal is shown and false comes back.
bool DatasDigitadasValidas(std::initializer_list<CaixaData> caixas);

// The first listed visible box that is neither blank nor a real date, or
// null; for screens that show the refusal their own way.
const CaixaData* PrimeiraDataInvalida(std::initializer_list<CaixaData> caixas);

// Brings the tabs holding `w` forward and puts the focus on it.
void FocaCampo(QWidget* w);

} // namespace Geral
