#include "core/screens/JanelaEspera.h"

// The wait window owns its look; its callers only pass texts and progress.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace Geral {

namespace {
// Borderless, always on top, its own task-bar entry: it stays visible above
// modal screens and is not hidden with the main window.
class TfrmAguarde : public QWidget {
public:
    TfrmAguarde()
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    {
        setObjectName(QStringLiteral("frmAguarde"));
        setWindowTitle(QStringLiteral("VELMORAWORK - O software de Saúde e Segurança do Trabalhador "));
        setCursor(Qt::SizeAllCursor);
        setStyleSheet(QStringLiteral("QWidget#frmAguarde { background-color: black; }"
                                     "QWidget#pFundo { background-color: #132C10; }"));
        auto* moldura = new QVBoxLayout(this);
        moldura->setContentsMargins(7, 7, 7, 7);
        auto* fundo = new QWidget(this);
        fundo->setObjectName(QStringLiteral("pFundo"));
        fundo->setFixedSize(420, 211);
        moldura->addWidget(fundo);
        auto* lay = new QVBoxLayout(fundo);
        LabelVERSAO_Velmora = new QLabel(fundo);
        LabelVERSAO_Velmora->setObjectName(QStringLiteral("LabelVERSAO_Velmora"));
        LabelVERSAO_Velmora->setStyleSheet(QStringLiteral(
            "color: lime; font-family: 'Arial Narrow'; font-size: 16px; font-weight: bold; font-style: italic;"));
        lMensagem = new QLabel(fundo);
        lMensagem->setObjectName(QStringLiteral("lMensagem"));
        lMensagem->setAlignment(Qt::AlignCenter);
        lMensagem->setWordWrap(true);
        lMensagem->setStyleSheet(QStringLiteral(
            "color: white; font-family: Arial; font-size: 15px; font-weight: bold; font-style: italic;"));
        pbProgresso = new QProgressBar(fundo);
        pbProgresso->setObjectName(QStringLiteral("pbProcesso"));
        pbProgresso->setRange(0, 100);
        pbProgresso->setTextVisible(false);
        pbProgresso->setStyleSheet(QStringLiteral("QProgressBar { background-color: green; border: none; }"
                                                  "QProgressBar::chunk { background-color: lime; }"));
        pbProgresso->hide();
        lay->addWidget(LabelVERSAO_Velmora);
        lay->addWidget(lMensagem, 1);
        lay->addWidget(pbProgresso);
        setFocusPolicy(Qt::StrongFocus);
    }
    QLabel* LabelVERSAO_Velmora;
    QLabel* lMensagem;
    QProgressBar* pbProgresso;

protected:
    void showEvent(QShowEvent* e) override
    {
        LabelVERSAO_Velmora->setText(QStringLiteral("Versão ") + QCoreApplication::applicationVersion());
        if (QScreen* tela = QGuiApplication::primaryScreen()) {
            const QRect r = tela->availableGeometry();
            move(r.left() + (r.width() - width()) / 2, r.top() + r.height() / 2);
        }
        QWidget::showEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        // No title bar: a press anywhere starts moving the window.
        if (e->button() == Qt::LeftButton && windowHandle())
            windowHandle()->startSystemMove();
        QWidget::mousePressEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape) {
            SetCancelaProcesso(true);
            e->accept();
            return;
        }
        QWidget::keyPressEvent(e);
    }
};

// Notes when another window is in the middle of being shown: running the
// event loop then (a wait window opened from a show event) lets X11 hand the
// window back its size from before its layout, so it stays at 100x60. The
// mark lasts until the event loop takes its next turn, when the show is done.
class GuardaExibicao : public QObject {
public:
    explicit GuardaExibicao(QWidget* propria)
        : m_propria(propria)
    {
        qApp->installEventFilter(this);
    }
    bool exibindo() const { return m_exibindo; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o != m_propria && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()
            && !m_exibindo) {
            m_exibindo = true;
            QTimer::singleShot(0, this, [this] { m_exibindo = false; });
        }
        return false;
    }

private:
    QWidget* m_propria;
    bool m_exibindo = false;
};

class JanelaEspera : public ApresentadorEspera {
public:
    void mostra(const QString& texto, bool escondeProgresso) override
    {
        if (escondeProgresso)
            m_frm.pbProgresso->hide();
        m_frm.lMensagem->setText(texto);
        m_frm.show();
        m_frm.raise();
        m_frm.activateWindow();
        m_frm.repaint();
    }
    void esconde() override
    {
        m_frm.pbProgresso->hide();
        m_frm.hide();
    }
    void progresso(int posicao) override
    {
        m_frm.pbProgresso->show();
        m_frm.pbProgresso->setValue(posicao);
        if (posicao <= 10)
            m_frm.repaint();
    }
    void processaEventos() override
    {
        if (!m_guarda.exibindo())
            QApplication::processEvents();
    }

private:
    TfrmAguarde m_frm;
    GuardaExibicao m_guarda { &m_frm };
};
} // namespace

std::unique_ptr<ApresentadorEspera> criaJanelaEspera()
{
    return std::make_unique<JanelaEspera>();
}

} // namespace Geral
