/*
 * Asks for a password in a modal dialog placed and sized by hand. The constructor turns dialog
 * units into pixels with the factors from unidades(), derives the width from the label and places
 * the rest to fit. InputSenha() runs the dialog and copies the text out on acceptance;
 * InputBoxPass() wraps it.
 */
#include "core/screens/InputSenha.h"

#include "core/screens/DialogosQt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

namespace {

// Dialog units of a font: a quarter of the average width of the 52 letters,
// an eighth of the font's height.
struct Unidades {
    double h;
    double v;
};

// Pixels per dialog unit, kept as fractions so rounding happens once per coordinate. If the
// letters measure 364 pixels and the font is 16 high, h is 364 / 52 / 4 = 1.75 and v is 2, so the
// normal width of 180 units gives 315 pixels.
Unidades unidades(const QFont& fonte)
{
    const QFontMetrics fm(fonte);
    const QString letras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return { fm.horizontalAdvance(letras) / 52.0 / 4.0, fm.height() / 8.0 };
}

} // namespace

TfrmInputSenha::TfrmInputSenha(const QString& titulo, const QString& rotulo, const QString& valor, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmInputSenha"));
    setWindowTitle(titulo);
    const Unidades u = unidades(font());
    const auto x = [&u](double d) { return qRound(d * u.h); };
    const auto y = [&u](double d) { return qRound(d * u.v); };

    lRotulo = new QLabel(rotulo, this);
    lRotulo->setObjectName(QStringLiteral("lRotulo"));
    lRotulo->move(x(8), y(8));
    lRotulo->adjustSize();
    // A label naming something (a certificate's description) may be longer
    // than the box: the dialog widens to show it whole, up to most of the
    // screen.
    const QScreen* tela = QApplication::primaryScreen();
    const int maxima = tela ? tela->availableGeometry().width() * 3 / 4 : x(400);
    // At 1.75 pixels per unit a label of 400 pixels gives 400 + 28 = 428, and one of 100 stays at
    // the minimum of 315. The screen limit is applied last and wins.
    const int largura = qMin(qMax(x(180), lRotulo->width() + x(16)), maxima);
    // Width beyond 180 units. Half of it shifts both buttons, which keeps the pair centred: they
    // span units 38 to 142, leaving 38 on either side.
    const int folga = largura - x(180);
    if (lRotulo->width() > largura - x(16))
        lRotulo->setFixedWidth(largura - x(16));

    edtSenha = new QLineEdit(this);
    edtSenha->setObjectName(QStringLiteral("edtSenha"));
    edtSenha->setEchoMode(QLineEdit::Password);
    // Set before setText(), so a longer starting value is cut to 20 characters.
    edtSenha->setMaxLength(20);
    QPalette pal = edtSenha->palette();
    pal.setColor(QPalette::Text, Qt::blue);
    edtSenha->setPalette(pal);
    edtSenha->setGeometry(x(8), y(19), largura - x(16), qMax(edtSenha->sizeHint().height(), y(12)));
    edtSenha->setText(valor);
    edtSenha->selectAll();
    lRotulo->setBuddy(edtSenha);

    bbOk = new QPushButton(QStringLiteral("Ok"), this);
    bbOk->setObjectName(QStringLiteral("bbOk"));
    bbOk->setDefault(true);
    bbOk->setGeometry(x(38) + folga / 2, y(41), x(50), y(14));
    bbCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    bbCancelar->setObjectName(QStringLiteral("bbCancelar"));
    // Otherwise it would become the default button when focused, and Enter would cancel.
    bbCancelar->setAutoDefault(false);
    bbCancelar->setGeometry(x(92) + folga / 2, y(41), x(50), y(14));
    connect(bbOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbCancelar, &QPushButton::clicked, this, &QDialog::reject);

    setFixedSize(largura, y(63));
    edtSenha->setFocus();
}

QString TfrmInputSenha::texto() const
{
    return edtSenha->text();
}

void TfrmInputSenha::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Over the window it belongs to, else the middle of the screen.
    const QWidget* dono = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect area = dono ? dono->frameGeometry() : (screen() ? screen()->availableGeometry() : QRect());
    if (area.isValid())
        move(area.center() - QPoint(width() / 2, height() / 2));
}

namespace Geral2 {

bool InputSenha(const QString& titulo, const QString& rotulo, QString& valor, QWidget* parent)
{
    TfrmInputSenha frm(titulo, rotulo, valor, parent ? parent : Dialogos::janelaDaMensagem());
    if (frm.exec() != QDialog::Accepted)
        return false;
    // Reached on acceptance alone: Esc, the close button and "Cancelar" reject the dialog.
    valor = frm.texto();
    return true;
}

QString InputBoxPass(const QString& titulo, const QString& rotulo, const QString& padrao, QWidget* parent)
{
    QString valor = padrao;
    // The result can be ignored: after a cancel `valor` still holds the default.
    InputSenha(titulo, rotulo, valor, parent);
    return valor;
}

} // namespace Geral2
