#pragma once
// The start-up's conversation about the database: reads the connection
// settings (showing the settings screen when they are missing), asks the
// data module's questions (a database to create, or to create again), shows
// why a connection failed and offers the settings again, runs the pending
// update scripts with their messages; apart, it checks the data sets. The screens
// come through the hooks of `Interface`, which the program fills with its
// windows and tests fill with doubles; the rest goes through the dialog
// service.

#include "core/ConfigBD.h"

#include <QString>

#include <functional>

class TDMBase;

namespace ConexaoBanco {

struct Interface {
    // Shows the connection-settings screen modally over `cfg`; the screen
    // writes `arquivo` on "Confirma". Returns the settings it holds.
    std::function<ConfigBD(const ConfigBD& cfg, const QString& arquivo)> telaConfiguracao;
    // The pending-update notice, shown before the run.
    std::function<void()> telaAtualizacoes;
    std::function<void(const QString& titulo, const QString& texto)> maisDeUm;
    std::function<void(const QString& texto)> aguarde;
    std::function<void(int percentual)> progresso; // the wait window's bar
};

// Connects `dm` with the settings, asking what it needs asked; false when the
// connection failed (the reason was shown).
bool conecta(TDMBase& dm, const ConfigBD& cfg);

// The whole set-up; false means the program must end (the reason was
// already shown).
bool abre(TDMBase& dm, const Interface& ui);

// Opens every data set of `dm` once and shows, in one message, those whose
// columns the database does not hold as they expect. It stops nothing.
void verificaDataSets(TDMBase& dm);

} // namespace ConexaoBanco
