#pragma once
// The dialog service over QMessageBox, parented to the active window; the
// program installs it at start (Dialogos::instala).

#include "core/Dialogos.h"

namespace Dialogos {

class ServicoQt : public Servico {
public:
    void mensagem(const QString& titulo, const QString& texto, Icone icone) override;
    Botao pergunta(
        const QString& titulo, const QString& texto, Icone icone, const QList<Botao>& botoes, Botao padrao) override;
};

} // namespace Dialogos
