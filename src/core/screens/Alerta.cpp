/*
 * Shows a modal warning and turns the way it was closed into a bool. Alerta first hands the call
 * to an installed presenter and builds the window only when there is none. AlertaeSocial tries its
 * own presenter and then falls back to Alerta, so a presenter installed for Alerta receives
 * eSocial notices too. The constructor lays out the widgets, showEvent fills in texts and colours,
 * and the buttons leave their answer in the tag that Alerta reads after exec().
 */
#include "core/screens/Alerta.h"

#include "core/screens/DialogosQt.h"
#include "core/screens/Estilo.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
Geral::ApresentadorAlerta& apresentador()
{
    // Built on the first call, so a presenter can be installed even while other globals are still
    // being initialised.
    static Geral::ApresentadorAlerta a;
    return a;
}

Geral::ApresentadorAlertaeSocial& apresentadorESocial()
{
    static Geral::ApresentadorAlertaeSocial a;
    return a;
}

const QString kTituloAjustes = QStringLiteral("AJUSTES DO VELMORAWORK");
} // namespace

TfrmAlerta::TfrmAlerta(QWidget* owner, const QString& titulo, const QString& mensagem)
    : QDialog(owner), Parametro1(titulo), Parametro2(mensagem)
{
    setObjectName(QStringLiteral("frmAlerta"));
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* cabecalho = new QLabel(QStringLiteral("Atenção !!!"), this);
    cabecalho->setObjectName(QStringLiteral("lVelmora"));
    LMDButton1 = new QPushButton(QStringLiteral("X"), this);
    LMDButton1->setObjectName(QStringLiteral("LMDButton1"));
    LMDButton1->setToolTip(QStringLiteral("Fecha"));
    LMDButton1->setFixedSize(36, 36);
    topo->addWidget(cabecalho, 1);
    topo->addWidget(LMDButton1);
    raiz->addLayout(topo);

    mTitulo = new QTextEdit(this);
    mTitulo->setObjectName(QStringLiteral("mTitulo"));
    mTitulo->setReadOnly(true);
    mTitulo->setFixedHeight(34);
    raiz->addWidget(mTitulo);

    auto* meio = new QHBoxLayout;
    pImagem = new QLabel(this);
    pImagem->setObjectName(QStringLiteral("pImagem"));
    static_cast<QLabel*>(pImagem)->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(64, 64));
    pAlerta = new QWidget(this);
    pAlerta->setObjectName(QStringLiteral("pAlerta"));
    auto* la = new QVBoxLayout(pAlerta);
    mAlerta = new QTextEdit(pAlerta);
    mAlerta->setObjectName(QStringLiteral("mAlerta"));
    mAlerta->setReadOnly(true);
    la->addWidget(mAlerta);
    meio->addWidget(pImagem);
    meio->addWidget(pAlerta, 1);
    raiz->addLayout(meio, 1);

    bbConfirma = new QPushButton(QStringLiteral("&Ok"), this);
    bbConfirma->setObjectName(QStringLiteral("bbConfirma"));
    bbConfirma->setDefault(true);
    raiz->addWidget(bbConfirma, 0, Qt::AlignRight);
    resize(560, 320);

    connect(bbConfirma, &QPushButton::clicked, this, [this] {
        m_tag = 1;
        accept();
    });
    connect(LMDButton1, &QPushButton::clicked, this, [this] {
        m_tag = 0;
        reject();
    });
    Geral::CriaFundo(this);
}

void TfrmAlerta::showEvent(QShowEvent* e)
{
    // A showing starts as not confirmed; Esc runs neither button's handler, so it leaves this 0
    // for Alerta to read as false.
    m_tag = 0;
    Geral::Retira3D(this);
    const Geral::EsquemaCores& c = Geral::Cores();
    mTitulo->setPlainText(QStringLiteral("  ") + Parametro1);
    mTitulo->setAlignment(Qt::AlignCenter);
    mTitulo->setStyleSheet(QStringLiteral("background-color: white; color: red;"));
    mAlerta->setPlainText(QStringLiteral("   \n") + Parametro2);
    // setAlignment acts on the selected paragraphs, and the text has at least two because of the
    // blank first line; moving the cursor to the start then drops the selection and shows the top
    // of a long message.
    mAlerta->selectAll();
    mAlerta->setAlignment(Qt::AlignCenter);
    mAlerta->moveCursor(QTextCursor::Start);
    mAlerta->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                               .arg(c.cor(QStringLiteral("CorFixa")).name(), c.cor(QStringLiteral("CorFixaFonte")).name()));
    // The selector names the object so that the red stays on the panel and shows as a frame in the
    // layout's margin around the message.
    pAlerta->setStyleSheet(QStringLiteral("QWidget#pAlerta { background-color: #ff0000; }"));
    QDialog::showEvent(e);
}

namespace Geral {

ApresentadorAlerta instalaApresentadorAlerta(ApresentadorAlerta a)
{
    // A moved-from function has no dependable content, so the slot is assigned right after;
    // returning the old one lets a caller put it back.
    ApresentadorAlerta anterior = std::move(apresentador());
    apresentador() = std::move(a);
    return anterior;
}

bool Alerta(const QString& titulo, const QString& mensagem, bool mostraImagem)
{
    if (apresentador())
        return apresentador()(titulo, mensagem, mostraImagem);
    TfrmAlerta frm(Dialogos::janelaDaMensagem(), titulo, mensagem);
    // Under this title the close button is hidden, leaving Ok and Esc; Esc still gives false.
    frm.LMDButton1->setVisible(titulo != kTituloAjustes);
    frm.pImagem->setVisible(mostraImagem);
    frm.exec();
    return frm.tag() == 1;
}

ApresentadorAlertaeSocial instalaApresentadorAlertaeSocial(ApresentadorAlertaeSocial a)
{
    ApresentadorAlertaeSocial anterior = std::move(apresentadorESocial());
    apresentadorESocial() = std::move(a);
    return anterior;
}

bool AlertaeSocial(const QString& titulo, const QString& mensagem)
{
    if (apresentadorESocial())
        return apresentadorESocial()(titulo, mensagem);
    return Alerta(titulo, mensagem, false);
}

} // namespace Geral
