// The gallery's rules for how a view is laid out: labels and spacing.
// - Labels: an input (line edit, combo box, spin box and date edit, plain
//   text edit) is labelled when a QLabel names it as its buddy, when it is
//   the field of a QFormLayout row with a label, when it is the only input
//   of a QGroupBox with a title, when a QLabel stands before it in its
//   box layout or in a grid cell to its left or above it (row and column
//   headings), or when it says what it holds itself (a placeholder text, as
//   search boxes do, or an accessible name). Inputs inside another input
//   (a combo box's line edit) count as their owner.
// - Spacing: inputs stacked in a column keep at least 2 px between them.
// - Labels beside their fields: in a row of several inputs each has a label
//   of its own just left of it or just above it.
// - Value boxes: a read-only box left empty says what would show there.
// - Tabs: a tab widget has more than one visible tab.
// - Columns: the label/field pairs of one group line up their fields' left
//   edges and keep one pitch from row to row.
// - Closing: every window has a button that closes it besides its frame,
//   and a picker confirms with its default button.
#include "Regras.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QList>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace galeria {
namespace {

// The layout that holds `w` as an item, and its index there.
QLayout* layoutDe(QWidget* w, int* indice)
{
    QWidget* p = w->parentWidget();
    if (!p || !p->layout())
        return nullptr;
    std::function<QLayout*(QLayout*)> procura = [&](QLayout* l) -> QLayout* {
        for (int i = 0; i < l->count(); ++i) {
            QLayoutItem* it = l->itemAt(i);
            if (it->widget() == w) {
                *indice = i;
                return l;
            }
            if (it->layout())
                if (QLayout* r = procura(it->layout()))
                    return r;
        }
        return nullptr;
    };
    return procura(p->layout());
}

bool rotuloVisivel(const QWidget* w)
{
    auto* l = qobject_cast<const QLabel*>(w);
    return l && !l->text().trimmed().isEmpty() && l->isVisibleTo(l->window());
}

// A label before the item `i` of layout `l`: in a box layout an item before
// it, in a grid a cell to its left in its row or above in its column (row
// and column headings), in a form layout its row's label.
bool rotuloAntes(QLayout* l, int i)
{
    if (auto* f = qobject_cast<QFormLayout*>(l)) {
        int linha = 0;
        QFormLayout::ItemRole papel {};
        f->getItemPosition(i, &linha, &papel);
        QLayoutItem* r = papel == QFormLayout::FieldRole ? f->itemAt(linha, QFormLayout::LabelRole) : nullptr;
        return r && rotuloVisivel(r->widget());
    }
    if (auto* g = qobject_cast<QGridLayout*>(l)) {
        int r = 0, c = 0, rs = 0, cs = 0;
        g->getItemPosition(i, &r, &c, &rs, &cs);
        for (int cc = c - 1; cc >= 0; --cc)
            if (QLayoutItem* it = g->itemAtPosition(r, cc); it && rotuloVisivel(it->widget()))
                return true;
        for (int rr = r - 1; rr >= 0; --rr)
            if (QLayoutItem* it = g->itemAtPosition(rr, c); it && rotuloVisivel(it->widget()))
                return true;
        return false;
    }
    for (int j = i - 1; j >= 0; --j)
        if (rotuloVisivel(l->itemAt(j)->widget()))
            return true;
    return false;
}

bool rotulada(QWidget* w, const QWidget* janela)
{
    for (QLabel* l : janela->findChildren<QLabel*>())
        if (l->buddy() == w && rotuloVisivel(l))
            return true;
    if (!w->accessibleName().trimmed().isEmpty())
        return true;
    if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->placeholderText().trimmed().isEmpty())
        return true;
    if (auto* c = qobject_cast<QComboBox*>(w); c && !c->placeholderText().trimmed().isEmpty())
        return true;
    if (auto* t = qobject_cast<QPlainTextEdit*>(w); t && !t->placeholderText().trimmed().isEmpty())
        return true;
    // Up the layouts that hold it, and through plain container widgets (a
    // row's own widget), looking for a label before it.
    QWidget* atual = w;
    while (atual && atual != janela) {
        int i = -1;
        QLayout* l = layoutDe(atual, &i);
        while (l) {
            if (rotuloAntes(l, i))
                return true;
            auto* acima = qobject_cast<QLayout*>(l->parent());
            if (!acima)
                break;
            i = -1;
            for (int k = 0; k < acima->count(); ++k)
                if (acima->itemAt(k)->layout() == l)
                    i = k;
            l = acima;
        }
        QWidget* p = atual->parentWidget();
        // Only a plain container carries the question up; a group box, a
        // tab page or a scroll page starts afresh.
        if (!p || p == janela || p->metaObject() != &QWidget::staticMetaObject || paginaRolante(p)
            || qobject_cast<QStackedWidget*>(p->parentWidget()))
            break;
        atual = p;
    }
    // The only input of a titled group box.
    for (QWidget* p = w->parentWidget(); p && p != janela; p = p->parentWidget())
        if (auto* g = qobject_cast<QGroupBox*>(p)) {
            int entradas = 0;
            for (QWidget* x : g->findChildren<QWidget*>())
                entradas += eEntrada(x) ? 1 : 0;
            return entradas == 1 && !g->title().trimmed().isEmpty();
        }
    return false;
}

// Inputs stacked in a column keep a gap between them: rows that touch read
// as one box.
void confereEspacamento(QWidget* janela, QStringList& falhas)
{
    QList<QPair<QWidget*, QRect>> caixas;
    for (QWidget* w : janela->findChildren<QWidget*>())
        if (eEntrada(w) && !interno(w, janela) && w->isVisibleTo(janela) && !qobject_cast<QPlainTextEdit*>(w))
            caixas.append({ w, QRect(w->mapTo(janela, QPoint(0, 0)), w->size()) });
    for (const auto& [a, ra] : caixas)
        for (const auto& [b, rb] : caixas) {
            const int vao = rb.top() - ra.bottom() - 1;
            const bool mesmaColuna = ra.left() < rb.right() && rb.left() < ra.right();
            if (a != b && mesmaColuna && vao >= -1 && vao < 2)
                falhas << QStringLiteral("%1 e %2 estão colados (%3 px entre as linhas)")
                              .arg(nomeDe(a), nomeDe(b))
                              .arg(vao);
        }
}

// Known faults still to fix: the rules skip these (window class, widget,
// rule) until their screens are laid out again. Take a line out once its
// screen is fixed.
enum class Regra { AoLado, CaixaVazia, AbaUnica, Colunas };
struct Conhecida {
    const char* janela;
    const char* widget;
    Regra regra;
};
bool conhecida(const QWidget* janela, const QWidget* w, Regra regra)
{
    static const QList<Conhecida> lista = {
        // The employees' search sits in a panel of its own beside the exam's
        // data, 7 px right of the client box in the form above it.
        { "TfrmRelAsoExterno", "edProcura", Regra::Colunas },
    };
    const QString classe = QString::fromLatin1(janela->metaObject()->className());
    for (const Conhecida& c : lista)
        if (c.regra == regra && classe == QLatin1String(c.janela) && w->objectName() == QLatin1String(c.widget))
            return true;
    return false;
}

QRect emJanela(const QWidget* w, const QWidget* janela)
{
    return QRect(w->mapTo(janela, QPoint(0, 0)), w->size());
}

// The group a widget belongs to for the layout rules: its nearest group
// box, tab or stacked page, or scroll page; else the window.
const QWidget* grupoDe(const QWidget* w, const QWidget* janela)
{
    for (const QWidget* p = w->parentWidget(); p && p != janela; p = p->parentWidget())
        if (qobject_cast<const QGroupBox*>(p) || paginaRolante(p)
            || qobject_cast<const QStackedWidget*>(p->parentWidget()))
            return p;
    return janela;
}

// An input that says itself what it holds.
bool seNomeia(const QWidget* w)
{
    if (!w->accessibleName().trimmed().isEmpty())
        return true;
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return !e->placeholderText().trimmed().isEmpty();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return !c->placeholderText().trimmed().isEmpty()
            || (c->lineEdit() && !c->lineEdit()->placeholderText().trimmed().isEmpty());
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return !t->placeholderText().trimmed().isEmpty();
    return false;
}

QList<QWidget*> entradasDe(QWidget* janela)
{
    QList<QWidget*> r;
    for (QWidget* w : janela->findChildren<QWidget*>())
        if (eEntrada(w) && !interno(w, janela) && !w->isWindow() && w->isVisibleTo(janela) && w->width() > 0)
            r << w;
    return r;
}

QList<QLabel*> rotulosDe(QWidget* janela)
{
    QList<QLabel*> r;
    for (QLabel* l : janela->findChildren<QLabel*>())
        if (rotuloVisivel(l) && !interno(l, janela) && l->isVisibleTo(janela) && l->width() > 0)
            r << l;
    return r;
}

// Where the label's text stands in the window: a label may be wider than
// its text (a grid cell), and what reads as next to the field is the text.
QRect textoDe(QLabel* l, const QWidget* janela)
{
    const QRect caixa(l->mapTo(janela, l->contentsRect().topLeft()), l->contentsRect().size());
    if (l->wordWrap() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text()))
        return caixa;
    const int largura = qMin(caixa.width(), larguraDoTexto(l, QString(l->text()).remove(u'&')));
    const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    int x = caixa.left();
    if (a & Qt::AlignRight)
        x = caixa.right() + 1 - largura;
    else if (a & Qt::AlignHCenter)
        x = caixa.left() + (caixa.width() - largura) / 2;
    return QRect(x, caixa.top(), largura, caixa.height());
}

// Two boxes on one line: they share at least half of the lower one's height.
bool mesmaLinha(const QRect& a, const QRect& b)
{
    const int comum = qMin(a.bottom(), b.bottom()) - qMax(a.top(), b.top()) + 1;
    return comum * 2 >= qMin(a.height(), b.height());
}

bool mesmaColuna(const QRect& a, const QRect& b)
{
    return a.left() <= b.right() && b.left() <= a.right();
}

// The right edge of a label's column: a form layout gives each label its
// own width, but its labels make one column as wide as the widest.
int bordaDoRotulo(QLabel* l, const QWidget* janela)
{
    int borda = emJanela(l, janela).right();
    int i = -1;
    if (auto* f = qobject_cast<QFormLayout*>(layoutDe(l, &i)))
        for (int r = 0; r < f->rowCount(); ++r)
            if (QLayoutItem* it = f->itemAt(r, QFormLayout::LabelRole);
                it && it->widget() && it->widget()->isVisibleTo(janela))
                borda = qMax(borda, emJanela(it->widget(), janela).right());
    return borda;
}

// How far a label may stand from its field: left of it, from the label's
// own edge to the box (a form's column of labels is as wide as its longest
// label, and a short text in it reads with its field); above it, from the
// text's foot to the box.
constexpr int kAoLado = 24;
constexpr int kAcima = 12;

// In a row of several inputs, each input has a label of its own just left
// of it (no other input between them) or just above it; a column heading
// over a stack of inputs labels the whole stack.
void confereRotuloAoLado(QWidget* janela, QStringList& falhas)
{
    const QList<QWidget*> entradas = entradasDe(janela);
    const QList<QLabel*> rotulos = rotulosDe(janela);
    for (QWidget* w : entradas) {
        if (seNomeia(w) || conhecida(janela, w, Regra::AoLado))
            continue;
        const QRect rw = emJanela(w, janela);
        const QWidget* g = grupoDe(w, janela);
        QList<QRect> linha;
        QStringList vizinhas;
        for (QWidget* o : entradas)
            if (o != w && grupoDe(o, janela) == g && mesmaLinha(rw, emJanela(o, janela))) {
                linha << emJanela(o, janela);
                vizinhas << nomeDe(o);
            }
        if (linha.isEmpty())
            continue;
        bool perto = false;
        QString longe;
        for (QLabel* l : rotulos) {
            if (grupoDe(l, janela) != g)
                continue;
            QWidget* dono = l->buddy();
            if (dono && dono != w && !dono->isAncestorOf(w) && eEntrada(dono))
                continue; // another field's label
            const QRect rt = textoDe(l, janela);
            const QRect rl = emJanela(l, janela);
            if (mesmaLinha(rw, rt) && rt.right() < rw.left()) {
                const bool entre = std::any_of(linha.cbegin(), linha.cend(),
                    [&](const QRect& o) { return o.left() > rt.right() && o.right() < rw.left(); });
                const int vao = rw.left() - qMin(qMax(rl.right(), bordaDoRotulo(l, janela)), rw.left() - 1) - 1;
                if (!entre && vao <= kAoLado)
                    perto = true;
                else if (dono)
                    longe = QStringLiteral("o rótulo \"%1\" está a %2 px dele%3")
                                .arg(l->text().remove(u'&'))
                                .arg(vao)
                                .arg(entre ? QStringLiteral(", depois de outra caixa") : QString());
            }
            if (rt.bottom() < rw.top() && mesmaColuna(rt, rw) && rt.left() >= rw.left() - kAcima) {
                // Down from the label through the inputs stacked under it.
                int pe = rt.bottom();
                for (bool andou = true; andou && rw.top() - pe - 1 > kAcima;) {
                    andou = false;
                    for (QWidget* o : entradas) {
                        const QRect ro = emJanela(o, janela);
                        if (o != w && mesmaColuna(ro, rw) && ro.top() > pe && ro.top() - pe - 1 <= kAcima
                            && ro.bottom() < rw.top() && ro.bottom() > pe) {
                            pe = ro.bottom();
                            andou = true;
                        }
                    }
                }
                if (rw.top() - pe - 1 <= kAcima)
                    perto = true;
            }
        }
        if (!perto)
            falhas << QStringLiteral("%1 divide a linha com %2 e não tem rótulo próprio ao seu lado%3")
                          .arg(nomeDe(w), vizinhas.join(QStringLiteral(", ")),
                              longe.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(longe));
    }
}

// A read-only box the screen fills, when it has nothing to show, says what
// would be there; an empty grey box reads as a field that failed to load.
// A record's field read-only while browsing is no such box: an empty field
// of a record is the record's.
void confereCaixaVazia(QWidget* janela, QStringList& falhas)
{
    for (QLineEdit* e : janela->findChildren<QLineEdit*>())
        if (e->isReadOnly() && !e->property("zkCampo").isValid() && e->isVisibleTo(janela) && !interno(e, janela)
            && eEntrada(e) && e->text().trimmed().isEmpty() && e->placeholderText().trimmed().isEmpty()
            && !conhecida(janela, e, Regra::CaixaVazia))
            falhas << QStringLiteral("%1 é uma caixa de valor vazia sem texto indicativo").arg(nomeDe(e));
}

// Tab widgets whose screen's layout names their one page: the record list
// on its tab "Exames Realizados", each ear's page of the audiometry, the
// anamnesis's "Prontuário", the dismissed employee's form under its mode's
// tab ("Alteração", "Inclusão").
bool abaUnicaPrevista(const QWidget* janela, const QTabWidget* t)
{
    static const QSet<std::pair<QString, QString>> s = {
        { QStringLiteral("TfrmFichaMedicaTipo"), QStringLiteral("pcFichas") },
        { QStringLiteral("TfrmAudiometriaCad"), QStringLiteral("pgAvaliacaoOD") },
        { QStringLiteral("TfrmAudiometriaCad"), QStringLiteral("pgAvaliacaoOE") },
        { QStringLiteral("TfrmFichaMedicaCad"), QStringLiteral("pcAnamnese") },
        { QStringLiteral("TfrmEmpregadoDemAlt"), QStringLiteral("pcModo") },
    };
    return s.contains({ QString::fromLatin1(janela->metaObject()->className()), t->objectName() });
}

// A tab widget of one tab is a frame with a caption: the tab says nothing.
void confereAbaUnica(QWidget* janela, QStringList& falhas)
{
    for (QTabWidget* t : janela->findChildren<QTabWidget*>()) {
        // A tab bar hidden while one page shows is a plain page.
        if (!t->isVisibleTo(janela) || interno(t, janela) || !t->tabBar()->isVisibleTo(janela)
            || abaUnicaPrevista(janela, t) || conhecida(janela, t, Regra::AbaUnica))
            continue;
        int visiveis = 0;
        for (int i = 0; i < t->count(); ++i)
            visiveis += t->isTabVisible(i) ? 1 : 0;
        if (visiveis == 1)
            falhas << QStringLiteral("%1 tem uma aba só").arg(nomeDe(t));
    }
}

// Single-line boxes: their rows are what the pitch is measured on.
bool umaLinha(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w);
}

// Left edges that line up and a pitch that holds may differ by this much: a
// combo box stands 2 px taller than a line edit in the program's style.
constexpr int kFolga = 2;

// The label/field pairs of a group whose labels start at one left edge (a
// column of a form): their fields start at one left edge too, and rows of
// one-line fields follow one another at one pitch.
void confereColunas(QWidget* janela, QStringList& falhas)
{
    struct Par {
        QLabel* rotulo;
        QWidget* campo;
        QRect rr, rc;
    };
    QHash<const QWidget*, QList<Par>> porGrupo;
    const QList<QWidget*> entradas = entradasDe(janela);
    const QList<QLabel*> rotulos = rotulosDe(janela);
    for (QLabel* l : rotulos) {
        QWidget* c = l->buddy();
        if (!c || !entradas.contains(c) || grupoDe(c, janela) != grupoDe(l, janela))
            continue;
        const QRect rr = emJanela(l, janela);
        QRect rc = emJanela(c, janela);
        if (!mesmaLinha(rr, rc) || rr.left() >= rc.left())
            continue;
        // A row's cell may open with a label of its own before the box
        // ("Data Inicial" after "Período"): the cell starts there.
        for (QLabel* dentro : rotulos) {
            const QRect rd = emJanela(dentro, janela);
            if (dentro != l && mesmaLinha(rd, rc) && rd.left() > rr.right() && rd.right() < rc.left())
                rc.setLeft(qMin(rc.left(), rd.left()));
        }
        porGrupo[grupoDe(c, janela)].append({ l, c, rr, rc });
    }
    for (auto it = porGrupo.begin(); it != porGrupo.end(); ++it) {
        QList<Par>& pares = it.value();
        std::sort(pares.begin(), pares.end(), [](const Par& a, const Par& b) {
            return a.rr.left() != b.rr.left() ? a.rr.left() < b.rr.left() : a.rr.top() < b.rr.top();
        });
        // Columns: pairs whose labels start within kFolga of each other.
        for (qsizetype i = 0; i < pares.size();) {
            qsizetype j = i + 1;
            while (j < pares.size() && pares[j].rr.left() - pares[i].rr.left() <= kFolga)
                ++j;
            QList<Par> coluna = pares.mid(i, j - i);
            i = j;
            if (coluna.size() < 2)
                continue;
            std::sort(coluna.begin(), coluna.end(), [](const Par& a, const Par& b) { return a.rc.top() < b.rc.top(); });
            // Rows next to each other: nothing shows between them across
            // the pairs' width (a check box, a title, a list, a row of
            // another kind ends the run).
            const auto vizinhas = [&](const Par& a, const Par& b) {
                const QRect faixa(QPoint(qMin(a.rr.left(), b.rr.left()), a.rc.center().y()),
                    QPoint(qMax(a.rc.right(), b.rc.right()), b.rc.top() - 1));
                for (QWidget* o : janela->findChildren<QWidget*>()) {
                    if (!o->isVisibleTo(janela) || interno(o, janela) || o == a.campo || o == b.campo || o == a.rotulo
                        || o == b.rotulo || o->isAncestorOf(a.campo) || o->isAncestorOf(b.campo)
                        || a.campo->isAncestorOf(o) || b.campo->isAncestorOf(o))
                        continue;
                    const QRect ro = emJanela(o, janela);
                    if (ro.top() > faixa.top() && ro.top() < faixa.bottom() && mesmaColuna(ro, faixa))
                        return false;
                }
                return true;
            };
            for (qsizetype inicio = 0; inicio < coluna.size();) {
                qsizetype fim = inicio + 1;
                while (fim < coluna.size() && vizinhas(coluna[fim - 1], coluna[fim]))
                    ++fim;
                const QList<Par> corrida = coluna.mid(inicio, fim - inicio);
                inicio = fim;
                if (corrida.size() < 2)
                    continue;
                // The edge most fields keep is the run's.
                QHash<int, int> bordas;
                for (const Par& p : corrida)
                    ++bordas[p.rc.left()];
                int borda = corrida.front().rc.left();
                for (auto b = bordas.cbegin(); b != bordas.cend(); ++b)
                    if (b.value() > bordas.value(borda))
                        borda = b.key();
                for (const Par& p : corrida)
                    if (qAbs(p.rc.left() - borda) > kFolga && !conhecida(janela, p.campo, Regra::Colunas))
                        falhas << QStringLiteral(
                            "%1 (\"%2\") começa em x=%3, fora da coluna dos campos do grupo (x=%4)")
                                      .arg(nomeDe(p.campo), p.rotulo->text().remove(u'&'))
                                      .arg(p.rc.left())
                                      .arg(borda);
                // The pitch between rows of one-line fields with one-line
                // labels; a taller row (a memo, a wrapped label) is left out.
                const auto simples
                    = [](const Par& p) { return umaLinha(p.campo) && p.rr.height() <= p.rc.height() + kFolga; };
                QList<std::pair<int, const Par*>> passos;
                for (qsizetype k = 1; k < corrida.size(); ++k)
                    if (simples(corrida[k - 1]) && simples(corrida[k]))
                        passos.append({ corrida[k].rc.top() - corrida[k - 1].rc.top(), &corrida[k] });
                if (passos.size() < 2)
                    continue;
                // A row left empty in the column (a field of the other
                // column only) is a step of two pitches.
                const auto menor = std::min_element(
                    passos.cbegin(), passos.cend(), [](const auto& x, const auto& y) { return x.first < y.first; });
                for (const auto& [passo, par] : passos) {
                    const int vezes = qMax(1, (passo + menor->first / 2) / qMax(1, menor->first));
                    if (qAbs(passo - vezes * menor->first) > kFolga * vezes)
                        falhas << QStringLiteral(
                            "as linhas de %1 (\"%2\") não mantêm um passo: %3 px até %4, %5 px até %6")
                                      .arg(nomeDe(corrida.front().campo), corrida.front().rotulo->text().remove(u'&'))
                                      .arg(menor->first)
                                      .arg(nomeDe(menor->second->campo))
                                      .arg(passo)
                                      .arg(nomeDe(par->campo));
                }
            }
        }
    }
}

// The texts of the buttons that close a window in this program.
bool fecha(const QAbstractButton* b)
{
    static const QSet<QString> textos = { QStringLiteral("fecha"), QStringLiteral("fechar"), QStringLiteral("sair"),
        QStringLiteral("sai"), QStringLiteral("cancela"), QStringLiteral("cancelar"), QStringLiteral("ok"),
        QStringLiteral("retorna"), QStringLiteral("retornar"), QStringLiteral("volta"), QStringLiteral("voltar") };
    const auto limpo = [](QString t) { return t.remove(u'&').trimmed().toLower(); };
    return textos.contains(limpo(b->text())) || textos.contains(limpo(b->toolTip()));
}

// The pickers whose layout makes their confirming button the default one
// (Enter in the search or on the list confirms the row), by class.
const QSet<QString>& seletoresComPadrao()
{
    static const QSet<QString> s = { QStringLiteral("TfrmClienteSel"), QStringLiteral("TfrmMedicoSel") };
    return s;
}

bool confirma(const QAbstractButton* b)
{
    static const QSet<QString> textos
        = { QStringLiteral("confirma"), QStringLiteral("seleção"), QStringLiteral("seleciona"), QStringLiteral("ok") };
    return textos.contains(QString(b->text()).remove(u'&').trimmed().toLower());
}

// Every window shows a way to close besides its frame (a window manager may
// draw none, and a maximised screen hides it): a closing button, or the
// main window's own menu. A picker confirms with its default button.
void confereFechamento(QWidget* janela, QStringList& falhas)
{
    if (auto* m = qobject_cast<QMainWindow*>(janela);
        m && m->menuBar()->isVisibleTo(janela) && !m->menuBar()->actions().isEmpty())
        return;
    bool fechavel = false;
    QPushButton* padrao = nullptr;
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(janela) || interno(b, janela) || b->window() != janela)
            continue;
        if (auto* caixa = qobject_cast<QDialogButtonBox*>(b->parentWidget())) {
            const auto papel = caixa->buttonRole(b);
            if (papel == QDialogButtonBox::RejectRole || papel == QDialogButtonBox::AcceptRole
                || papel == QDialogButtonBox::NoRole || papel == QDialogButtonBox::YesRole)
                fechavel = true;
        }
        fechavel = fechavel || (b->isEnabled() && fecha(b));
        if (auto* p = qobject_cast<QPushButton*>(b); p && p->isDefault())
            padrao = p;
    }
    if (!fechavel)
        falhas << QStringLiteral("%1 não tem botão que a feche").arg(nomeDe(janela));
    if (seletoresComPadrao().contains(QString::fromLatin1(janela->metaObject()->className()))
        && !(padrao && confirma(padrao)))
        falhas << QStringLiteral("%1 é um seletor sem botão padrão que confirme (padrão: %2)")
                      .arg(nomeDe(janela), padrao ? nomeDe(padrao) : QStringLiteral("nenhum"));
}

void confereRotulos(QWidget* janela, QStringList& falhas)
{
    for (QWidget* w : janela->findChildren<QWidget*>())
        if (w->isVisibleTo(janela) && !w->isWindow() && !interno(w, janela) && eEntrada(w) && !rotulada(w, janela))
            falhas << QStringLiteral("%1 não tem rótulo").arg(nomeDe(w));
}

const int rotulos = registra(Quando::Vista, &confereRotulos);
const int espacamento = registra(Quando::Vista, &confereEspacamento);
const int aoLado = registra(Quando::Vista, &confereRotuloAoLado);
const int caixaVazia = registra(Quando::Vista, &confereCaixaVazia);
const int abaUnica = registra(Quando::Vista, &confereAbaUnica);
const int colunas = registra(Quando::Vista, &confereColunas);
const int fechamento = registra(Quando::Janela, &confereFechamento);

} // namespace
} // namespace galeria
