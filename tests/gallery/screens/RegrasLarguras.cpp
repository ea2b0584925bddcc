// The gallery's rules for how wide a field is: as wide as what it holds,
// not as wide as the room its row leaves.
// - A date box is at most twice its size hint.
// - A spin box is at most twice its size hint (the hint is what the widest
//   number of its range takes).
// - A short line edit is at most twice what its length takes, with 40 px
//   to spare for the shortest. Short: a max length of at most 20 characters
//   (codes, numbers, CEP, UF, telephone) or an input mask; longer texts
//   (names, addresses) may take their row.
// - A non-editable combo box's text area is at most its widest item (or
//   placeholder, or the contents length it declares) plus four characters:
//   past that the box only shows empty room before its arrow.
// - A grid wider than 600 px gives its name or description columns a
//   useful width (25 characters, or a third of the view when that is less),
//   and its columns fill the view: at most 24 px of the view left empty at
//   the right while no column scrolls off it.
#include "Regras.h"

#include "platform/grid/DateEdit.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QWidget>

namespace galeria {
namespace {

constexpr int kCurta = 20;
constexpr int kGradeLarga = 600;
constexpr int kNomeUtil = 25;
constexpr int kFaixaVazia = 24;

QString excede(const QWidget* w, int largura, int limite, const QString& porque)
{
    return QStringLiteral("%1 tem %2 px, mais que %3 px (%4)").arg(nomeDe(w)).arg(largura).arg(limite).arg(porque);
}

void confereData(const QWidget* w, QStringList& falhas)
{
    const int limite = 2 * w->sizeHint().width();
    if (w->width() > limite)
        falhas << excede(w, w->width(), limite, QStringLiteral("o dobro do tamanho de uma data"));
}

void confereSpin(const QAbstractSpinBox* s, QStringList& falhas)
{
    const int limite = 2 * s->sizeHint().width();
    if (s->width() > limite)
        falhas << excede(s, s->width(), limite, QStringLiteral("o dobro do que os números da faixa ocupam"));
}

void confereLinhaCurta(QLineEdit* e, QStringList& falhas)
{
    const QString mascara = e->inputMask().section(u';', 0, 0);
    const int caracteres = mascara.isEmpty() ? e->maxLength() : int(mascara.size());
    if (caracteres > kCurta)
        return;
    const int ocupa = larguraDoTexto(e, QString(caracteres, u'N'));
    const int limite = qMax(2 * ocupa, ocupa + 40) + (e->width() - larguraUtilDaLinha(e));
    if (e->width() > limite)
        falhas << excede(e, e->width(), limite, QStringLiteral("o dobro do que %1 caracteres ocupam").arg(caracteres));
}

void confereCombo(QComboBox* c, QStringList& falhas)
{
    // The length the box declares it takes counts as an item, as Qt counts it.
    int maior = qMax(
        larguraDoTexto(c, c->placeholderText()), c->minimumContentsLength() * c->fontMetrics().horizontalAdvance(u'X'));
    for (int i = 0; i < c->count(); ++i) {
        int item = larguraDoTexto(c, c->itemText(i));
        if (!c->itemIcon(i).isNull())
            item += c->iconSize().width() + 4;
        maior = qMax(maior, item);
    }
    if (maior == 0)
        return;
    QStyleOptionComboBox op;
    op.initFrom(c);
    op.editable = false;
    op.frame = c->hasFrame();
    const int util = c->style()->subControlRect(QStyle::CC_ComboBox, &op, QStyle::SC_ComboBoxEditField, c).width();
    const int limite = maior + 4 * c->fontMetrics().averageCharWidth();
    if (util > limite)
        falhas << QStringLiteral("%1 mostra o texto em %2 px, mais que o item mais largo (%3 px) com a seta")
                      .arg(nomeDe(c))
                      .arg(util)
                      .arg(limite);
}

bool colunaDeNome(const QString& titulo)
{
    static const QStringList nomes = { QStringLiteral("nome"), QStringLiteral("descrição"), QStringLiteral("descricao"),
        QStringLiteral("razão social"), QStringLiteral("razao social") };
    const QString t = titulo.toLower();
    for (const QString& n : nomes)
        if (t.contains(n))
            return true;
    return false;
}

void confereGrade(QTableView* t, QStringList& falhas)
{
    const int vista = t->viewport()->width();
    if (!t->model() || vista < kGradeLarga)
        return;
    const QHeaderView* h = t->horizontalHeader();
    const int colunas = t->model()->columnCount();
    const int util = qMin(kNomeUtil * t->fontMetrics().averageCharWidth(), vista / 3);
    int soma = 0;
    for (int c = 0; c < colunas; ++c) {
        if (t->isColumnHidden(c))
            continue;
        soma += t->columnWidth(c);
        const QString titulo = t->model()->headerData(c, Qt::Horizontal).toString();
        if (colunaDeNome(titulo) && t->columnWidth(c) < util)
            falhas << QStringLiteral("%1: a coluna \"%2\" tem %3 px, menos que os %4 px úteis para um nome")
                          .arg(nomeDe(t), titulo)
                          .arg(t->columnWidth(c))
                          .arg(util);
    }
    if (soma > 0 && h->isVisible() && vista - soma > kFaixaVazia)
        falhas << QStringLiteral("%1: as colunas somam %2 px e deixam %3 px vazios à direita da grade (%4 px)")
                      .arg(nomeDe(t))
                      .arg(soma)
                      .arg(vista - soma)
                      .arg(vista);
}

void confereLarguras(QWidget* janela, QStringList& falhas)
{
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(janela) || w->isWindow() || interno(w, janela))
            continue;
        if (qobject_cast<zk::grid::DateEdit*>(w) || qobject_cast<QDateTimeEdit*>(w))
            confereData(w, falhas);
        else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
            confereSpin(s, falhas);
        else if (auto* e = qobject_cast<QLineEdit*>(w); e && eEntrada(e))
            confereLinhaCurta(e, falhas);
        else if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable())
            confereCombo(c, falhas);
        else if (auto* t = qobject_cast<QTableView*>(w))
            confereGrade(t, falhas);
    }
}

const int larguras = registra(Quando::Vista, &confereLarguras);

} // namespace
} // namespace galeria
