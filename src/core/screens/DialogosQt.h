#pragma once
// The dialog service over QMessageBox, parented to the active window; the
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

// The message box the service shows, built and not yet run: its buttons in
// Portuguese, `padrao` the default one, on `pai` (the screen gallery shows it).
std::unique_ptr<QMessageBox> criaCaixa(
    const QString& titulo, const QString& texto, Icone icone, const QList<Botao>& botoes, Botao padrao, QWidget* pai);

} // namespace Dialogos
