/*
 * Shows the tool's single wait window, both for direct calls of KuvrAjuste::Aguarde and for
 * Geral::Aguarde through a presenter. Each call sets the texts and the place, shows the window and
 * paints it at once, then lets pending events run. Showing and hiding the window also starts and
 * stops the blinking, so the timer needs no care from callers.
 */
#include "adjust_tool/screens/JanelaAguarde.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

TfrmAguarde::TfrmAguarde()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmAguarde"));
    setWindowTitle(QStringLiteral("Ajustes Velmorawork"));
    setStyleSheet(QStringLiteral("QWidget#frmAguarde { background-color: #132C10; border: 4px solid black; }"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(16, 12, 16, 12);
    imgAguarde = new QLabel(this);
    imgAguarde->setObjectName(QStringLiteral("imgAguarde"));
    imgAguarde->setAlignment(Qt::AlignCenter);
    imgAguarde->setPixmap(
        QPixmap(QStringLiteral(":/zorvik/chave.png")).scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    lMensagem = new QLabel(this);
    lMensagem->setObjectName(QStringLiteral("lMensagem"));
    lMensagem->setAlignment(Qt::AlignCenter);
    lMensagem->setWordWrap(true);
    lMensagem->setStyleSheet(QStringLiteral("color: white; font-size: 15px; font-weight: bold;"));
    lNota = new QLabel(this);
    lNota->setObjectName(QStringLiteral("lNota"));
    lNota->setAlignment(Qt::AlignCenter);
    lNota->setWordWrap(true);
    lNota->setStyleSheet(QStringLiteral("color: yellow; font-size: 13px; font-weight: bold;"));
    // Blinking keeps its place: the window does not jump as the note comes and goes.
    QSizePolicy sp = lNota->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    lNota->setSizePolicy(sp);
    v->addWidget(imgAguarde);
    v->addWidget(lMensagem, 1);
    v->addWidget(lNota);
    setFixedWidth(440);
    setMinimumHeight(180);
    setFocusPolicy(Qt::StrongFocus);
    m_pisca.setInterval(500);
    // isVisibleTo asks whether the note itself is hidden, whatever the state of the window, so
    // each tick of 500 ms flips it.
    connect(&m_pisca, &QTimer::timeout, this, [this] { lNota->setVisible(!lNota->isVisibleTo(this)); });
}

void TfrmAguarde::aguarde(const QString& mensagem, const QString& nota, Lugar lugar)
{
    if (mensagem.isEmpty()) {
        hide();
        return;
    }
    lMensagem->setText(QLatin1Char(' ') + mensagem);
    lNota->setText(nota.isEmpty() ? QString() : QLatin1Char(' ') + nota);
    // A blink may have left the note hidden; a new text starts visible.
    lNota->setVisible(true);
    m_lugar = lugar;
    // A window already on screen gets no show event from show(), so it is placed here, after
    // m_lugar is set. Without this, a change from Topo to Centro would leave it at the top.
    if (isVisible())
        posiciona();
    show();
    raise();
    // Paints now, without waiting for the event loop, which the caller may keep busy for some
    // time.
    repaint();
}

void TfrmAguarde::posiciona()
{
    QScreen* tela = QGuiApplication::primaryScreen();
    if (!tela)
        return;
    // The height depends on how the texts wrap within the fixed width of 440, so the size is
    // settled before the centre is worked out from it.
    adjustSize();
    const QRect r = tela->availableGeometry();
    // The main program centres its question on its own window, which fills
    // the screen: at the top this window leaves the question free.
    if (m_lugar == Lugar::Topo)
        move(r.center().x() - width() / 2, r.top());
    else
        move(r.center() - QPoint(width() / 2, height() / 2));
}

void TfrmAguarde::showEvent(QShowEvent* e)
{
    posiciona();
    m_pisca.start();
    QWidget::showEvent(e);
}

void TfrmAguarde::hideEvent(QHideEvent* e)
{
    m_pisca.stop();
    QWidget::hideEvent(e);
}

void TfrmAguarde::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

namespace KuvrAjuste {

TfrmAguarde& janelaAguarde()
{
    // Kept until the process ends, as the tool's other windows.
    static QPointer<TfrmAguarde> janela;
    // The QPointer turns null if the window is ever deleted, and the next call then makes a new
    // one.
    if (!janela)
        janela = new TfrmAguarde;
    return *janela;
}

void Aguarde(const QString& mensagem, const QString& nota, TfrmAguarde::Lugar lugar)
{
    janelaAguarde().aguarde(mensagem, nota, lugar);
    // This delivers user input as well as paint events, so a caller can be entered again from
    // here; TfrmMain guards its run with m_processando.
    QCoreApplication::processEvents();
}

namespace {

class Apresentador : public Geral::ApresentadorEspera {
public:
    explicit Apresentador(QString nota)
        : m_nota(std::move(nota))
    {
    }
    void mostra(const QString& texto, bool) override { Aguarde(texto, m_nota); }
    void esconde() override { janelaAguarde().hide(); }
    // The position is not drawn; the call only serves to run events, which keeps the note blinking
    // during a long run.
    void progresso(int) override { QCoreApplication::processEvents(); }
    void processaEventos() override { QCoreApplication::processEvents(); }

private:
    QString m_nota;
};

} // namespace

std::unique_ptr<Geral::ApresentadorEspera> criaApresentador(const QString& nota)
{
    return std::make_unique<Apresentador>(nota);
}

} // namespace KuvrAjuste
