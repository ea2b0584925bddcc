#pragma once
// Pieces the payables' windows share: the code box of a register with its
// picker and description.
#include "finance/Pagar.h"

#include <QString>

#include <functional>

class QBoxLayout;
class QComboBox;
class QPushButton;
class QDialog;
class QTableWidget;
class QWidget;
class TDMBase;

namespace zk::grid {
class DateEdit;
class FormBuilder;
class LookupBox;
}

namespace PecasPagar {

// "edt<nome>" with "bb<nome>" and "l<nome>", labelled `rotulo` (empty: the
// open cell's). `desconhecido` is refused on leaving the box (empty: an
// unknown code only leaves the description empty); `podeEscolher`, when
// given, says whether the picker may open now.
zk::grid::LookupBox* cadastro(zk::grid::FormBuilder& f, TDMBase& dm, QWidget* pai, Pagar::Cadastro qual,
    const QString& nome, const QString& rotulo, const QString& desconhecido = {},
    std::function<bool()> podeEscolher = {}, int span = 2);

// The filter dialogs' four register lists ("cbFornecedor", "cbConta",
// "cbCentro", "cbHistorico"), "Todos" first, each on the kept name of `cr`
// (else "Todos"); le() puts the names chosen into `cr` ("Todos": empty).
struct FiltroCadastros {
    QComboBox* fornecedor = nullptr;
    QComboBox* conta = nullptr;
    QComboBox* centroCusto = nullptr;
    QComboBox* historico = nullptr;
    void le(Pagar::Criterios& cr) const;
};
FiltroCadastros filtroCadastros(zk::grid::FormBuilder& f, const Pagar::OpcoesFiltro& o, const Pagar::Criterios& cr);

// Leaving either date of a period: a box holding text that is no date
// ("31/06/2027", half typed) is refused with "Data Inicial Inválida" or
// "Data Final Inválida", never read as blank; an initial date after the
// final one is refused with its message. The focus goes back to the box left.
// A box losing the focus as its window closes is not checked.
bool confereDatas(zk::grid::DateEdit* inicial, zk::grid::DateEdit* final, bool saindoDaInicial);
// The period at "Confirma": both boxes' text, then the order, as when the
// initial date is left.
bool conferePeriodo(zk::grid::DateEdit* inicial, zk::grid::DateEdit* final);

// A read-only list named `nome` with the column titles `titulos`: whole rows
// selected one at a time, columns as wide as their contents, the last one
// taking the rest.
QTableWidget* lista(const char* nome, const QStringList& titulos);

// "Confirma" ("bbConfirma", running `confirma`) and "Fecha" ("bbFecha",
// closing) at the foot `v` of dialog `d`.
void confirmaFecha(QDialog* d, QBoxLayout* v, std::function<void()> confirma);

// `b` starts the calculator the installation configures; hidden where none is.
void calculadora(QPushButton* b);

// Puts the modeless window `janela` (when shown) back in front and active: a
// dialog that closes may leave the main window active over it, and the next
// message box takes the active window as its parent.
void voltaAFrente(QWidget& janela);

} // namespace PecasPagar
