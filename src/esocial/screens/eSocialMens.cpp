/*
 * Shows a modal-style alert with a title box and a message box, each inside a red frame. The
 * constructor builds the widgets and stores the two texts; showEvent fills the boxes and applies
 * the colours, so both fields can still be changed before the window is shown. Esc is handled
 * twice, in eventFilter while a box or the close button has the focus and in keyPressEvent for
 * keys that reach the window itself.
 */
#include "esocial/screens/eSocialMens.h"

#include "core/screens/Estilo.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// A read-only rich-text box inside a red frame.
QTextEdit* caixa(QWidget* moldura, const char* nome)
{
    auto* l = new QVBoxLayout(moldura);
    // The 3-pixel margin is what makes the frame: the parent's red background, set in showEvent,
    // shows through it around the text box.
    l->setContentsMargins(3, 3, 3, 3);
    auto* t = new QTextEdit(moldura);
    t->setObjectName(QString::fromLatin1(nome));
    t->setReadOnly(true);
    t->setFrameShape(QFrame::NoFrame);
    QFont f = t->font();
    f.setPointSize(14);
    f.setBold(true);
    t->setFont(f);
    l->addWidget(t);
    return t;
}
} // namespace

TfrmeSocialMens::TfrmeSocialMens(QWidget* owner, const QString& parametro1, const QString& parametro2)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
    , Parametro1(parametro1)
    , Parametro2(parametro2)
{
    setObjectName(QStringLiteral("frmeSocialMens"));
    setWindowTitle(QStringLiteral("Alerta de procedimento para o eSocial"));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 8);

    pCabecalho = new QWidget(this);
    pCabecalho->setObjectName(QStringLiteral("pCabecalho"));
    pCabecalho->setAutoFillBackground(true);
    auto* topo = new QHBoxLayout(pCabecalho);
    auto* imagem = new QLabel(pCabecalho);
    imagem->setObjectName(QStringLiteral("imgAlerta"));
    imagem->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    lTitulo = new QLabel(QStringLiteral("Alerta de procedimento para o eSocial"), pCabecalho);
    lTitulo->setObjectName(QStringLiteral("lTitulo"));
    QFont ft = lTitulo->font();
    ft.setPointSize(16);
    ft.setBold(true);
    lTitulo->setFont(ft);
    bSair = new QPushButton(QStringLiteral("X"), pCabecalho);
    bSair->setObjectName(QStringLiteral("bSair"));
    bSair->setToolTip(QStringLiteral("Fecha"));
    bSair->setAccessibleName(QStringLiteral("Fecha"));
    bSair->setFixedSize(36, 36);
    bSair->setAutoDefault(false);
    topo->addWidget(imagem);
    topo->addWidget(lTitulo, 1);
    topo->addWidget(bSair);
    raiz->addWidget(pCabecalho);

    pTitulo = new QWidget(this);
    pTitulo->setObjectName(QStringLiteral("pTitulo"));
    reTitulo = caixa(pTitulo, "reTitulo");
    pTitulo->setFixedHeight(80);
    raiz->addWidget(pTitulo);

    pMensagem = new QWidget(this);
    pMensagem->setObjectName(QStringLiteral("pMensagem"));
    reMensagem = caixa(pMensagem, "reMensagem");
    raiz->addWidget(pMensagem, 1);

    // The window sees the keys before its boxes.
    reTitulo->installEventFilter(this);
    // The boxes and the button get the key before the dialog does, so without these filters Esc
    // would depend on what each of them does with it.
    reMensagem->installEventFilter(this);
    bSair->installEventFilter(this);
    connect(bSair, &QPushButton::clicked, this, [this] {
        m_tag = 0;
        reject();
    });
    setFixedSize(744, 575);
    Geral::CriaFundo(this);
}

void TfrmeSocialMens::showEvent(QShowEvent* e)
{
    m_tag = 0;
    Geral::Retira3D(this);
    const Geral::EsquemaCores& c = Geral::Cores();
    // The leading line break pushes the text one line down from the top edge of the box.
    reTitulo->setPlainText(u'\n' + Parametro1);
    // setAlignment acts on the paragraphs the cursor covers, so all the text is selected first;
    // otherwise only one paragraph of a longer title would be centred. Moving the cursor to the
    // start afterwards drops the selection highlight.
    reTitulo->selectAll();
    reTitulo->setAlignment(Qt::AlignCenter);
    reTitulo->moveCursor(QTextCursor::Start);
    reMensagem->setPlainText(u'\n' + Parametro2);
    const QColor fundoTitulo = c.cor(QStringLiteral("CorTituloFundo"));
    // The title's font colour goes through TextoLegivel together with its background, as both come
    // from the configurable scheme.
    const QColor fonteTitulo = Geral::TextoLegivel(c.cor(QStringLiteral("CorTituloFonte")), { fundoTitulo });
    reTitulo->setStyleSheet(
        QStringLiteral("QTextEdit { background-color: %1; color: %2; }").arg(fundoTitulo.name(), fonteTitulo.name()));
    reMensagem->setStyleSheet(QStringLiteral("QTextEdit { background-color: white; color: black; }"));
    // The selector names this one widget, so the red does not spread to the text box inside it.
    pTitulo->setStyleSheet(QStringLiteral("QWidget#pTitulo { background-color: #ff0000; }"));
    pMensagem->setStyleSheet(QStringLiteral("QWidget#pMensagem { background-color: #ff0000; }"));
    pCabecalho->setStyleSheet(QStringLiteral("QWidget#pCabecalho { background-color: white; }"));
    // Dark red on white keeps the caption readable (pure red is under 4.5:1).
    lTitulo->setStyleSheet(QStringLiteral("color: #c00000; background-color: white;"));
    QDialog::showEvent(e);
}

bool TfrmeSocialMens::eventFilter(QObject* o, QEvent* e)
{
    // The type is tested before the cast, since just a KeyPress event may be read as a QKeyEvent
    // here. Returning true ends the event, so the focused box never sees Esc.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        m_tag = 0;
        reject();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TfrmeSocialMens::keyPressEvent(QKeyEvent* e)
{
    // QDialog::keyPressEvent is never called from here, so its own handling of Enter and Esc does
    // not take place.
    if (e->key() == Qt::Key_Escape) {
        m_tag = 0;
        reject();
        return;
    }
    // Enter and every other key do nothing here.
    e->accept();
}
