#pragma once
// The dialog service over QMessageBox, centred on the window it speaks for; the
// program installs it at start (Dialogos::instala).

#include "core/Dialogos.h"

#include <memory>

class QMessageBox;
class QWidget;

namespace Dialogos {

class ServicoQt : public Servico {
public:
    void mensagem(const QString& titulo, const QString& texto, Icone icone) override;
    Botao pergunta(
        const QString& titulo, const QString& texto, Icone icone, const QList<Botao>& botoes, Botao padrao) override;
};

// The window a message or a small dialog of the moment speaks for, to parent
// it and centre it there: the active window, else the modal window the user
// is in, else the one holding the focus, else the main window; null when
// none is shown.
QWidget* janelaDaMensagem();

// The message box the service shows, built and not yet run: its buttons in
// Portuguese, `padrao` the default one, on `pai` (the screen gallery shows it).
std::unique_ptr<QMessageBox> criaCaixa(
    const QString& titulo, const QString& texto, Icone icone, const QList<Botao>& botoes, Botao padrao, QWidget* pai);

} // namespace Dialogos
