#pragma once
// The opener registry: every screen is registered under its form name
// ("TfrmCNAECad") by the subsystem that owns it, and any screen opens any
// other through here, so earlier subsystems never link later ones. The
// program's shell fills the registry at start-up.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace Telas {

using Fabrica = std::function<QWidget*(QWidget* parent)>;

// Registers (or replaces) a screen. `modeless` screens live once created
// and are shown again instead of created anew.
void registra(const QString& nome, Fabrica fabrica, bool modeless = false);
bool registrada(const QString& nome);
QStringList nomes();

// Opens the screen: a QDialog runs modally and is freed; any other widget is
// shown modally until it closes. Returns the dialog's result (0 for other
// widgets). A name that is not registered shows "Esta tela ainda não está
// disponível nesta versão." and returns -1.
int abre(const QString& nome, QWidget* parent = nullptr);

// A live modeless screen, or nullptr.
QWidget* aberta(const QString& nome);

// Forgets every registration (tests).
void limpa();

} // namespace Telas
