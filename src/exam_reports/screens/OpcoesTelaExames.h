#pragma once
// Pieces the exam report screens of this area share: a titled radio group
// (its buttons named after the group and their position), a check box, the
// run of a report under the wait window with the shared messages, and the
// keys of the screens.

#include "core/screens/Telas.h"

#include <QString>
#include <QStringList>

#include <functional>

class Formulario;
class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QVBoxLayout;
class QWidget;
class TDMBase;

namespace Chaves {
inline const Telas::ChaveSimples RelatorioCliComp { "TfrmRelatorioCliComp" };
inline const Telas::ChaveSimples RelExamesRealizados { "TfrmRelExamesRealizados" };
inline const Telas::ChaveSimples RelExamesRealizadosCompl { "TfrmRelExamesRealizadosCompl" };
inline const Telas::ChaveSimples RelExamesPendentes { "TfrmRelExamesPendentes" };
inline const Telas::ChaveSimples RelSemFichaMedica { "TfrmRelSemFichaMedica" };
inline const Telas::ChaveSimples RelGerenciamento { "TfrmRelGerenciamento" };
inline const Telas::ChaveSimples RelDocumentosEntregues { "TfrmRelDocumentosEntregues" };
inline const Telas::ChaveSimples RelEstExames { "TfrmRelEstExames" };
} // namespace Chaves

namespace OpcoesTelaExames {

// A group box `nome` holding one radio button per item ("<nome>0", ...),
// the item `inicial` checked; the buttons' ids are their positions.
QButtonGroup* grupo(QWidget* pai, QBoxLayout* onde, const char* nome, const QString& titulo, const QStringList& itens,
    int inicial = 0, bool emLinha = false);
QGroupBox* caixaDe(QButtonGroup* g);

QCheckBox* marca(QWidget* pai, QBoxLayout* onde, const char* nome, const QString& texto, bool marcada = false);

// Runs `gera` under the wait window; its failure is shown. False when it failed.
bool protegeEspera(const std::function<void()>& gera);

// The frame of a filter form: its object name, title and column.
QVBoxLayout* moldura(QDialog* tela, const char* nome, const QString& titulo);
// The last row of a filter form ("&Confirma" runs `confirma`, "Fecha"
// closes), the keys and the styling; the last step of the constructor.
void rodape(QDialog* tela, QVBoxLayout* v, const std::function<void()>& confirma);

// The active clients by name ("Todos" first when asked), each carrying its
// id, wide enough for 70 characters, on the selected client. With `liga` the
// client chosen becomes the selected one; with `codigo` a label beside the
// list shows the chosen client's code.
QComboBox* clientes(Formulario& f, TDMBase& dm, const char* nome, bool comTodos, bool liga, QLabel** codigo = nullptr);

// After a selection: "Processo Cancelado..." or the empty-result message;
// true when the report goes on.
bool segue(bool cancelado, bool vazio);

} // namespace OpcoesTelaExames
