// The masked password prompt: what it shows, and what each way of leaving it
// gives back to the gate that asked.
#include "core/screens/InputSenha.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `f` on the prompt once it is shown modally; any other modal dialog is
// rejected, so a gate that asks some other way fails instead of hanging.
void noPrompt(std::function<void(TfrmInputSenha&)> f)
{
    QTimer::singleShot(0, [f] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* p = qobject_cast<TfrmInputSenha*>(w))
            f(*p);
        else if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
    });
}

TEST(InputSenha, IsAMaskedBoxOfTwentyCharactersWithOkAndCancelar)
{
    TfrmInputSenha p(
        QStringLiteral("Senha para processamento: "), QStringLiteral("Digite a senha:"), QStringLiteral("antiga"));
    p.show();
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Senha para processamento: "));
    EXPECT_EQ(p.lRotulo->text(), QStringLiteral("Digite a senha:"));
    EXPECT_EQ(p.edtSenha->echoMode(), QLineEdit::Password);
    EXPECT_EQ(p.edtSenha->selectedText(), QStringLiteral("antiga")); // typing replaces the value
    p.edtSenha->clear();
    for (QChar c : QStringLiteral("abcdefghij0123456789XYZ"))
        p.edtSenha->insert(QString(c));
    EXPECT_EQ(p.texto(), QStringLiteral("abcdefghij0123456789"));
    EXPECT_EQ(p.bbOk->text(), QStringLiteral("Ok"));
    EXPECT_TRUE(p.bbOk->isDefault());
    EXPECT_EQ(p.bbCancelar->text(), QStringLiteral("Cancelar"));
    // Laid out in dialog units: label over box over the two buttons, Ok first.
    EXPECT_LT(p.lRotulo->geometry().bottom(), p.edtSenha->geometry().bottom());
    EXPECT_LT(p.edtSenha->geometry().bottom(), p.bbOk->geometry().top());
    EXPECT_LT(p.bbOk->geometry().right(), p.bbCancelar->geometry().left());
    EXPECT_EQ(p.bbOk->geometry().top(), p.bbCancelar->geometry().top());
    EXPECT_EQ(p.minimumSize(), p.maximumSize());
    EXPECT_TRUE(p.rect().contains(p.bbCancelar->geometry()));
}

// The panel names the certificate in the label: the dialog shows it whole.
TEST(InputSenha, ALongLabelWidensTheDialogAndTheBox)
{
    TfrmInputSenha curto(QStringLiteral("Senha"), QStringLiteral("Digite a senha:"), QString());
    TfrmInputSenha p(QStringLiteral("Senha"),
        QStringLiteral("Informe a senha do certificado: INDÚSTRIA E COMÉRCIO DE PEÇAS METALÚRGICAS LTDA"), QString());
    p.show();
    EXPECT_GT(p.width(), curto.width());
    EXPECT_TRUE(p.rect().contains(p.lRotulo->geometry())) << p.width() << " " << p.lRotulo->geometry().right();
    EXPECT_EQ(p.lRotulo->width(), p.lRotulo->sizeHint().width());
    EXPECT_EQ(p.edtSenha->geometry().right(), p.lRotulo->geometry().left() + p.width() - 2 * p.lRotulo->x() - 1);
    EXPECT_TRUE(p.rect().contains(p.bbCancelar->geometry()));
}

TEST(InputSenha, ConfirmedGivesTheTypedTextCancelledKeepsTheValue)
{
    enum class Saida { Ok, Enter, Cancelar, Fecha };
    struct Caso {
        Saida saida;
        bool confirmado;
        const char* valor; // what InputSenha leaves in the value
        const char* caixa; // what InputBoxPass gives (default "padrao")
    } casos[] = {
        { Saida::Ok, true, "nova", "nova" },
        { Saida::Enter, true, "nova", "nova" },
        { Saida::Cancelar, false, "padrao", "padrao" },
        { Saida::Fecha, false, "padrao", "padrao" },
    };
    for (const Caso& c : casos) {
        const auto sai = [&c](TfrmInputSenha& p) {
            p.edtSenha->setText(QStringLiteral("nova"));
            switch (c.saida) {
            case Saida::Ok:
                p.bbOk->click();
                break;
            case Saida::Enter: {
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(p.edtSenha, &enter); // the box passes it on to the default button
                break;
            }
            case Saida::Cancelar:
                p.bbCancelar->click();
                break;
            case Saida::Fecha:
                p.close();
                break;
            }
        };
        QString valor = QStringLiteral("padrao");
        noPrompt(sai);
        EXPECT_EQ(Geral2::InputSenha(QStringLiteral("Senha: "), QStringLiteral("Digite a senha:"), valor), c.confirmado)
            << int(c.saida);
        EXPECT_EQ(valor, QString::fromLatin1(c.valor)) << int(c.saida);
        noPrompt(sai);
        EXPECT_EQ(Geral2::InputBoxPass(
                      QStringLiteral("Senha: "), QStringLiteral("Digite a senha:"), QStringLiteral("padrao")),
            QString::fromLatin1(c.caixa))
            << int(c.saida);
    }
}

} // namespace
