#pragma once
// The start-up sequence of Zorvik: folders and settings, the database
// connection with its update scripts, the adjusted-database gate and the
// operator gates, up to the login. Returns the process exit code when the
// program must end before the main window; runs the event loop otherwise.

#include <QString>

namespace Inicializacao {

struct Caminhos {
    QString pastaUsuario;
    QString pastaPrograma;
    QString argumento;
};

// The per-user folder <Documents>/Velmorawork and the program folder.
Caminhos caminhosPadrao(const QString& argumento);

int executa(const Caminhos& caminhos);

} // namespace Inicializacao
