/*
 * Drives a screen's widgets through simulated keys and clicks once SetUp has prepared the data
 * module. The button and field helpers look their widget up by object name through acha, which
 * records a test failure when there is none, so they then just return. Text goes in as key events,
 * so that the widget's own limits and handlers apply.
 */
#include "support/screens/TelaTest.h"
#include "support/SessaoTeste.h"

#include "core/screens/RegistryScreen.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

namespace zktest {

void procuraComEnter(QLineEdit* caixa, const QString& texto)
{
    caixa->setFocus();
    caixa->clear();
    QTest::keyClicks(caixa, texto);
    QTest::keyClick(caixa, Qt::Key_Return);
}

std::string valoresDaLista(RegistryScreen& tela, const QString& coluna)
{
    tela.lista().fetchAll();
    QStringList l;
    for (int r = 0; r < tela.lista().rowCount(); ++r)
        l << tela.lista().value(r, coluna).toString();
    return l.join(QLatin1Char('|')).toStdString();
}

void TelaTest::SetUp()
{
    DmTest::SetUp();
    // A fatal failure in DmTest::SetUp ends only that function, so without this check dm would be
    // used after a failed setup.
    if (HasFatalFailure())
        return;
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdEmpresaSel = 1; });
}

void TelaTest::clica(QWidget& tela, const char* botao)
{
    auto* b = acha<QAbstractButton>(tela, botao);
    if (!b)
        return;
    // QTabWidget keeps its pages in an inner stacked widget, so a page's tab widget is its
    // grandparent. Climbing on to `tela` also brings forward the outer pages of nested tabs.
    for (QWidget* w = b; w && w != &tela; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr)) {
            const int i = tabs->indexOf(w);
            if (i >= 0)
                tabs->setCurrentIndex(i);
        }
    b->click();
}

void TelaTest::digita(QWidget& tela, const char* campo, const QString& texto)
{
    auto* w = acha<QWidget>(tela, campo);
    if (!w)
        return;
    QWidget* alvo = w;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->clear();
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        s->clear();
    else if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable()) {
        c->clearEditText();
        // An editable combo box takes its text in an inner line edit, so the keys go there.
        alvo = c->lineEdit();
    } else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->clear();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->clear();
    else
        ADD_FAILURE() << campo << " não recebe texto";
    QTest::keyClicks(alvo, texto);
}

void TelaTest::tecla(QWidget& tela, const char* campo, Qt::Key k, Qt::KeyboardModifiers m)
{
    if (auto* w = acha<QWidget>(tela, campo))
        QTest::keyClick(w, k, m);
}

} // namespace zktest
