#pragma once
// The adjustment tool's wait window (`TfrmAguarde`): borderless, always on
// top, centred on the screen each time it shows; a picture, the message and,
// below it, a note in blinking text. KuvrAjuste::Aguarde(message, note)
// shows it (each text after one blank) and repaints it at once; an empty
// message hides it. While the main program's operator is being asked, the
// window waits at the top of the screen, so it never covers the question,
// centred on the main program's window, that it waits for. Created on the first call and kept until the tool ends.
// Esc is swallowed while it has the focus. The tool installs it as the
// presenter of Geral::Aguarde too, with the note of the password run.

#include "core/Aguarde.h"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>

class QLabel;

class TfrmAguarde : public QWidget {
    Q_OBJECT
public:
    // Where the window waits: centred, or at the top of the screen (while
    // another program's question is up in the middle).
    enum class Lugar { Centro, Topo };
    TfrmAguarde();
    void aguarde(const QString& mensagem, const QString& nota, Lugar lugar = Lugar::Centro);

    QLabel* imgAguarde = nullptr;
    QLabel* lMensagem = nullptr;
    QLabel* lNota = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void posiciona();
    QTimer m_pisca;
    Lugar m_lugar = Lugar::Centro;
};

namespace KuvrAjuste {

inline const QString kNotaProcessando = QStringLiteral("Não feche o programa nem desligue o computador.");

// The one wait window of the tool.
TfrmAguarde& janelaAguarde();
void Aguarde(
    const QString& mensagem, const QString& nota = QString(), TfrmAguarde::Lugar lugar = TfrmAguarde::Lugar::Centro);
// Geral::Aguarde over the same window, with `nota` under each text.
std::unique_ptr<Geral::ApresentadorEspera> criaApresentador(const QString& nota = kNotaProcessando);

} // namespace KuvrAjuste
