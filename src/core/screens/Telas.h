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

// How the main window's openers open a screen: `prepara` runs on the new
// form before it shows (public fields, hidden buttons), `lido` on the form
// after it closed and before it is freed (what the caller reads back). With
// `mantida` the screen lives once created and is shown modeless, whatever
// its registration says.
struct Abertura {
    bool mantida = false;
    std::function<void(QWidget*)> prepara;
    std::function<void(QWidget*)> lido;
};
int abre(const QString& nome, QWidget* parent, const Abertura& abertura);

// A live modeless screen, or nullptr.
QWidget* aberta(const QString& nome);

// Forgets every registration (tests).
void limpa();

} // namespace Telas
