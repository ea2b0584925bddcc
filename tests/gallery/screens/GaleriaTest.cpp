// The screen gallery: opens every screen of the opener registry (and the few
// windows the shell opens by hand) offscreen on a 1366x768 screen, over a
// database with a client that has sectors, functions and employees, saves
// each as <build>/gallery/<name>.png and lists what is wrong with it.
//
// The rules, for each window once shown:
// - Fit: the window fits the screen's available area and lies on it, and
//   its centre is within 15 px across and 45 px down or up of its parent
//   window's centre (of the screen's when it has none): offscreen there is
//   no window frame, and Qt's own placement of a dialog allows for one it
//   guesses (10 px across, 40 px down).
// - Nothing cut: every visible widget lies inside its parent's rectangle,
//   except the page of a scroll area (it scrolls down, never sideways) and
//   the inner parts of Qt's composite widgets (item views, spin and combo
//   boxes, calendars); every tab of a tab bar shows without the bar's scroll
//   buttons when the tabs together fit the screen's width; a label
//   that does not wrap, a button, a check box and a radio button are at
//   least as wide as their text needs.
// - Labels: an input (line edit, combo box, spin box and date edit, plain
//   text edit) is labelled when a QLabel names it as its buddy, when it is
//   the field of a QFormLayout row with a label, when it is the only input
//   of a QGroupBox with a title, when a QLabel stands before it in its
//   box layout or in a grid cell to its left or above it (row and column
//   headings), or when it says what it holds itself (a placeholder text, as
//   search boxes do, or an accessible name). Inputs inside another input
//   (a combo box's line edit) count as their owner.
// - Widths: a line edit, combo box and spin box shows its whole current
//   text; a grid column is as wide as its contents when the grid has room
//   for every column.
// - Spacing: inputs stacked in a column keep at least 2 px between them.
// - Contrast: every visible label and tab shows its text at 4.5:1 or more
//   against what is behind it, as rendered.
// - Language: no visible text is one of Qt's own English texts.
//
// Screens that cannot open without an outside service are listed in
// semServico with the reason; the test fails when one of them is no longer
// registered, so the list stays true.

#include "admin/screens/ClienteSel.h"
#include "admin/screens/ModelosCores.h"
#include "admin/screens/Senha.h"
#include "admin/screens/UsuariosCad.h"
#include "core/screens/DialogosQt.h"
#include "core/screens/Estilo.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/Todas.h"
#include "shell/Aplicacao.h"
#include "shell/Principal.h"
#include "shell/RegistroTelas.h"
#include "medical_record/screens/BaixaFichasTelas.h"
#include "medical_record/screens/ResultadoExamesTelas.h"
#include "medical_record/screens/SolicitacaoExamesTelas.h"
#include "pcmso/EscopoFixture.h"
#include "shell/Aplicacao.h"
#include "shell/Principal.h"
#include "shell/RegistroTelas.h"
#include "support/Construtores.h"
#include "support/InstalacaoGuard.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// Set before the application object exists: the offscreen screen is 1366x768.
const bool telaDaGaleria = [] {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + ZK_GALERIA_TELA);
    return true;
}();

constexpr int kLargura = 1366;
constexpr int kAltura = 768;

// Screens the gallery cannot open here, and why.
const QMap<QString, QString>& semServico()
{
    // None today: the version screens read the maker's list on opening, and
    // the gallery points it at a closed local port (see SetUp).
    static const QMap<QString, QString> m;
    return m;
}

// Screens whose list stays empty until searched: the button the gallery
// presses so the list and the record forms show the fixture's rows.
const QMap<QString, QString>& buscaAoAbrir()
{
    static const QMap<QString, QString> m = {
        { QStringLiteral("TfrmEmpregadoCad"), QStringLiteral("bbBusca") },
    };
    return m;
}

// Qt's own English texts, as a screen would show them untranslated.
const QStringList& textosIngleses()
{
    static const QStringList t = {
        QStringLiteral("Cancel"),
        QStringLiteral("&Cancel"),
        QStringLiteral("&Yes"),
        QStringLiteral("&No"),
        QStringLiteral("Yes"),
        QStringLiteral("No"),
        QStringLiteral("Yes to &All"),
        QStringLiteral("N&o to All"),
        QStringLiteral("Apply"),
        QStringLiteral("&Apply"),
        QStringLiteral("Close"),
        QStringLiteral("&Close"),
        QStringLiteral("Save"),
        QStringLiteral("&Save"),
        QStringLiteral("Discard"),
        QStringLiteral("Help"),
        QStringLiteral("Abort"),
        QStringLiteral("Retry"),
        QStringLiteral("Ignore"),
        QStringLiteral("Reset"),
        QStringLiteral("Restore Defaults"),
        QStringLiteral("Open"),
        QStringLiteral("&Open"),
        QStringLiteral("Choose"),
        QStringLiteral("Look in:"),
        QStringLiteral("Files of type:"),
        QStringLiteral("File name:"),
        QStringLiteral("Show Details..."),
        QStringLiteral("Hide Details..."),
    };
    return t;
}

bool interno(const QWidget* w, const QWidget* janela)
{
    for (const QWidget* p = w->parentWidget(); p && p != janela; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QAbstractSpinBox*>(p)
            || qobject_cast<const QComboBox*>(p) || qobject_cast<const QCalendarWidget*>(p)
            || qobject_cast<const QTabBar*>(p))
            return true;
    return w->objectName().startsWith(u"qt_");
}

// The page of a scroll area: it may be larger than what shows of it.
bool paginaRolante(const QWidget* w)
{
    const QWidget* p = w->parentWidget();
    auto* area = p ? qobject_cast<const QAbstractScrollArea*>(p->parentWidget()) : nullptr;
    return area && area->viewport() == p;
}

bool eEntrada(const QWidget* w)
{
    if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const QPlainTextEdit*>(w))
        return true;
    if (qobject_cast<const QLineEdit*>(w)) {
        const QWidget* p = w->parentWidget();
        return !(qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p));
    }
    return false;
}

QString nomeDe(const QWidget* w)
{
    const QString n = w->objectName();
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), n);
}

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

// The widest line of the text.
int larguraDoTexto(const QWidget* w, const QString& texto)
{
    int m = 0;
    for (const QString& linha : texto.split(u'\n'))
        m = qMax(m, w->fontMetrics().horizontalAdvance(linha));
    return m;
}

int larguraUtilDaLinha(QLineEdit* e)
{
    QStyleOptionFrame op;
    op.initFrom(e);
    op.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &op, e) : 0;
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &op, e);
    const QMargins m = e->textMargins();
    return r.width() - m.left() - m.right() - 4; // QLineEdit's own 2 px on each side
}

// A grid column narrower than its rows while the grid has room for every
// column at the width its rows and title need.
void confereColunas(QTableView* t, QStringList& falhas)
{
    // sizeHintForColumn is public on the item view, protected on the table view.
    const QAbstractItemView* v = t;
    const auto precisa = [&](int c) { return v->sizeHintForColumn(c); };
    int soma = 0;
    const int colunas = t->model()->columnCount();
    for (int c = 0; c < colunas; ++c)
        if (!t->isColumnHidden(c))
            soma += qMax(precisa(c), t->horizontalHeader()->sectionSizeHint(c));
    if (soma > t->viewport()->width())
        return;
    for (int c = 0; c < colunas; ++c)
        if (!t->isColumnHidden(c) && t->columnWidth(c) + 2 < precisa(c))
            falhas << QStringLiteral("%1: a coluna \"%2\" (%3 px) corta o conteúdo (%4 px) com espaço sobrando")
                          .arg(nomeDe(t))
                          .arg(t->model()->headerData(c, Qt::Horizontal).toString())
                          .arg(t->columnWidth(c))
                          .arg(precisa(c));
}

// The contrast of what shows in `r` of the picture: its commonest colour
// (the background) against the colour that stands out most from it (the
// text's own, at the core of its strokes).
double contrasteVisto(const QImage& img, const QRect& r)
{
    QHash<QRgb, int> contagem;
    const QRect dentro = r.intersected(img.rect());
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            ++contagem[img.pixel(x, y) | 0xFF000000u];
    if (contagem.size() < 2)
        return 21.0;
    QRgb fundo = 0;
    int maior = -1;
    for (auto it = contagem.cbegin(); it != contagem.cend(); ++it)
        if (it.value() > maior) {
            maior = it.value();
            fundo = it.key();
        }
    double melhor = 1.0;
    for (auto it = contagem.cbegin(); it != contagem.cend(); ++it)
        melhor = qMax(melhor, Geral::Contraste(QColor(fundo), QColor(it.key())));
    return melhor;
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

void confereFilhos(QWidget* janela, QStringList& falhas)
{
    confereEspacamento(janela, falhas);
    const QImage imagem = janela->grab().toImage();
    const auto confereContraste = [&](const QWidget* w, const QRect& local, const QString& texto) {
        // Only what shows of it: a label scrolled out of its page is not seen.
        const QRect visto = local.intersected(w->visibleRegion().boundingRect());
        if (visto.height() < w->fontMetrics().height() || visto.width() < local.width())
            return;
        const QRect r(w->mapTo(janela, visto.topLeft()), visto.size());
        const double c = contrasteVisto(imagem, r);
        if (c < Geral::kContrasteMinimo)
            falhas << QStringLiteral("%1: o texto \"%2\" tem contraste %3:1 com o fundo")
                          .arg(nomeDe(w), texto)
                          .arg(c, 0, 'f', 1);
    };
    const QStringList& ingleses = textosIngleses();
    auto ingles = [&](const QWidget* w, const QString& t) {
        if (ingleses.contains(t.trimmed()))
            falhas << QStringLiteral("%1 mostra o texto do Qt sem tradução \"%2\"").arg(nomeDe(w), t);
    };
    ingles(janela, janela->windowTitle());
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(janela) || w->isWindow())
            continue;
        const bool dentro = interno(w, janela);
        if (!dentro && !paginaRolante(w)) {
            const QRect area = w->parentWidget()->rect().adjusted(-1, -1, 1, 1);
            if (!area.contains(w->geometry()))
                falhas << QStringLiteral("%1 (%2,%3 %4×%5) sai da área de %6 (%7×%8)")
                              .arg(nomeDe(w))
                              .arg(w->x())
                              .arg(w->y())
                              .arg(w->width())
                              .arg(w->height())
                              .arg(nomeDe(w->parentWidget()))
                              .arg(w->parentWidget()->width())
                              .arg(w->parentWidget()->height());
        }
        if (auto* a = qobject_cast<QScrollArea*>(w);
            a && !dentro && a->widget() && a->widget()->width() > a->viewport()->width() + 1)
            falhas << QStringLiteral("%1: a página (%2 px) é mais larga que a área (%3 px) e rola de lado")
                          .arg(nomeDe(a))
                          .arg(a->widget()->width())
                          .arg(a->viewport()->width());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            ingles(b, b->text());
            if (!dentro && !b->text().isEmpty()) {
                int precisa = larguraDoTexto(b, QString(b->text()).remove(u'&'));
                if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
                    precisa = b->sizeHint().width() - 2;
                else
                    precisa += 4;
                if (b->width() < precisa)
                    falhas << QStringLiteral("%1 (%2 px) corta o texto \"%3\" (%4 px)")
                                  .arg(nomeDe(b))
                                  .arg(b->width())
                                  .arg(b->text())
                                  .arg(precisa);
            }
        }
        if (auto* l = qobject_cast<QLabel*>(w)) {
            ingles(l, l->text());
            if (!l->text().trimmed().isEmpty() && l->pixmap().isNull() && l->isEnabled())
                confereContraste(l, l->contentsRect(), l->text());
            if (!dentro && !l->wordWrap() && !l->text().isEmpty() && l->textFormat() != Qt::RichText
                && !Qt::mightBeRichText(l->text()) && l->width() + 1 < l->minimumSizeHint().width())
                falhas << QStringLiteral("%1 (%2 px) corta o texto \"%3\" (%4 px)")
                              .arg(nomeDe(l))
                              .arg(l->width())
                              .arg(l->text())
                              .arg(l->minimumSizeHint().width());
        }
        // A tab widget's own bar is named as Qt's inner parts are, and checked all the same.
        if (auto* t = qobject_cast<QTabBar*>(w); t && (!dentro || qobject_cast<QTabWidget*>(t->parentWidget()))) {
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i) && t->isTabEnabled(i) && t->rect().contains(t->tabRect(i)))
                    confereContraste(t, t->tabRect(i).adjusted(2, 2, -2, -2), t->tabText(i));
            int soma = 0;
            for (int i = 0; i < t->count(); ++i)
                soma += t->isTabVisible(i) ? t->tabRect(i).width() : 0;
            for (int i = 0; i < t->count() && soma <= kLargura - 60; ++i)
                if (t->isTabVisible(i) && !t->rect().contains(t->tabRect(i))) {
                    falhas << QStringLiteral("%1: a aba \"%2\" não cabe na barra (%3×%4) e as abas rolam")
                                  .arg(nomeDe(t), t->tabText(i))
                                  .arg(t->width())
                                  .arg(t->height());
                    break;
                }
        }
        if (!dentro && eEntrada(w)) {
            if (!rotulada(w, janela))
                falhas << QStringLiteral("%1 não tem rótulo").arg(nomeDe(w));
            QLineEdit* linha = qobject_cast<QLineEdit*>(w);
            if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
                linha = s->findChild<QLineEdit*>();
            // An empty box is wide enough for what it takes, up to ten characters.
            if (linha && linha->displayText().isEmpty() && !linha->isReadOnly()) {
                const int caracteres = qMin(linha->maxLength(), 10);
                const int precisa = larguraDoTexto(linha, QString(caracteres, u'0'));
                if (precisa > larguraUtilDaLinha(linha))
                    falhas << QStringLiteral("%1 (%2 px) é estreito demais para %3 caracteres (%4 px)")
                                  .arg(nomeDe(w))
                                  .arg(larguraUtilDaLinha(linha))
                                  .arg(caracteres)
                                  .arg(precisa);
            }
            if (linha && !linha->displayText().isEmpty()) {
                const int precisa = larguraDoTexto(linha, linha->displayText());
                if (precisa > larguraUtilDaLinha(linha))
                    falhas << QStringLiteral("%1 (%2 px) não mostra o texto inteiro \"%3\" (%4 px)")
                                  .arg(nomeDe(w))
                                  .arg(larguraUtilDaLinha(linha))
                                  .arg(linha->displayText())
                                  .arg(precisa);
            }
            if (auto* c = qobject_cast<QComboBox*>(w); c && !c->currentText().isEmpty() && !c->isEditable()) {
                QStyleOptionComboBox op;
                op.initFrom(c);
                op.editable = c->isEditable();
                const int util
                    = c->style()->subControlRect(QStyle::CC_ComboBox, &op, QStyle::SC_ComboBoxEditField, c).width() - 2;
                const int precisa = larguraDoTexto(c, c->currentText());
                if (precisa > util)
                    falhas << QStringLiteral("%1 (%2 px) não mostra o texto inteiro \"%3\" (%4 px)")
                                  .arg(nomeDe(c))
                                  .arg(util)
                                  .arg(c->currentText())
                                  .arg(precisa);
            }
        }
        if (auto* t = qobject_cast<QTableView*>(w); t && !dentro && t->model() && t->model()->rowCount() > 0) {
            confereColunas(t, falhas);
        }
    }
}

} // namespace

class Galeria : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        // No screen reaches the internet: the maker's version list is a closed local port.
        instalacao.define(QStringLiteral("EnderecoDownloadVersoes"), QStringLiteral("http://127.0.0.1:9/download/"));
        // The colours of a real first start: the standard model in the user's INI.
        const QString pastaUsuario = tempDir() + QStringLiteral("/u");
        QDir().mkpath(pastaUsuario);
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.DirMeusDocumentosVelmorawork = pastaUsuario; });
        ModelosCores::aplica(ModelosCores::kPadrao, pastaUsuario, fonte());
        Geral::LeCores(Geral::ArquivoIniUsuario(pastaUsuario));

        auto& c = db();
        cliente = zktest::makeClient(c,
            { { "RAZAO_SOCIAL", "CONSTRUTORA HORIZONTE AZUL DE ENGENHARIA E SERVIÇOS LTDA" },
                { "FANTASIA", "HORIZONTE AZUL" }, { "CNAE", "8630501" } });
        int setor = 0, funcao = 0;
        for (const char* d : { "ADMINISTRATIVO", "PRODUÇÃO", "MANUTENÇÃO INDUSTRIAL" })
            setor = zktest::makeSector(c, cliente, { { "DESCRICAO", d } });
        for (const char* d : { "AUXILIAR ADMINISTRATIVO", "OPERADOR DE MÁQUINAS", "TÉCNICO DE SEGURANÇA DO TRABALHO" })
            funcao = zktest::makeFunction(c, cliente, { { "DESCRICAO", d } });
        for (const char* n :
            { "MARIA APARECIDA DOS SANTOS OLIVEIRA", "JOÃO CARLOS PEREIRA", "ANA LÚCIA FERREIRA DA SILVA" })
            zktest::makeEmployee(c, cliente, { { "NOME", n }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao } });
        // A PCMSO group with an exam line and an agent, so the scope screen's
        // pages open with something in them.
        const ContextoEscopo ano = zktest::escopo::anoBase(c, cliente, QDate::currentDate().year());
        const int grupo = zktest::escopo::grupo(c, ano, setor, QStringLiteral("MANUTENÇÃO INDUSTRIAL..."), { funcao });
        const QVariant exame = zk::data::Sql::value(c, QStringLiteral("SELECT FIRST 1 CODIGO FROM TIPO_EXAME ORDER BY CODIGO"));
        if (!exame.isNull())
            zktest::escopo::exame(c, grupo, exame.toString(), QStringLiteral("SSNNS"), 0, 12);
        zk::data::Sql::exec(c,
            QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA) "
                           "VALUES (1, 9001, 'F', 'RUÍDO CONTÍNUO OU INTERMITENTE', 'RUÍDO CONTÍNUO OU INTERMITENTE')"));
        zktest::escopo::agente(c, grupo, QStringLiteral("F"), 9001, QStringLiteral("C"));
        dm->cliente().seleciona(cliente);
        // A configured start date of the harmful-agent conditions, so the
        // scope screen's S-2240 page opens without asking for the setup.
        zk::data::Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET DATA_INICIO_COND_AGENTE_NOCIVOS = :D"),
            { { QStringLiteral("D"), QDateTime(QDate::currentDate(), QTime(0, 0)) } });
        // The operator may open the employee records: their pages are looked at too.
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos.VerifEmpregados = true; });

        // Qt's own texts in Portuguese, as the program loads them at start.
        static const bool traduzido = ZkApplication::instalaTraducoesQt();
        ASSERT_TRUE(traduzido) << "sem as traduções do Qt (pt_BR)";
        Inicializacao::registraTelasDoSistema();
        // The operators screen is registered by the start-up itself, over its data module.
        Telas::registra(QStringLiteral("TfrmUsuariosCad"),
            [this](QWidget* pai) -> QWidget* { return new TfrmUsuariosCad(*dm, pai); });

        QDir().mkpath(pastaGaleria());
        principal = std::make_unique<QWidget>();
        principal->setWindowTitle(QStringLiteral("Zorvik"));
        principal->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        principal->show();
    }
    void TearDown() override
    {
        principal.reset();
        Telas::limpa();
        TelaTest::TearDown();
    }

    static QString fonte() { return qEnvironmentVariable("ZK_SOURCE_DIR", QStringLiteral(ZK_SOURCE_DIR_GALERIA)); }
    static QString pastaGaleria()
    {
        return QDir(qEnvironmentVariable("ZK_BINARY_DIR", QDir::currentPath())).filePath(QStringLiteral("gallery"));
    }

    // Shows the window, saves its picture, and gives what is wrong with it.
    QStringList confere(QWidget* janela, const QString& nome)
    {
        QStringList falhas;
        if (!janela->isWindow())
            janela->setWindowFlag(Qt::Window, true);
        janela->show();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        QTest::qWait(20);
        const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect g = janela->frameGeometry();
        if (g.width() > tela.width() || g.height() > tela.height())
            falhas << QStringLiteral("a janela tem %1×%2, maior que a tela %3×%4")
                          .arg(g.width())
                          .arg(g.height())
                          .arg(tela.width())
                          .arg(tela.height());
        else if (!tela.contains(g))
            falhas << QStringLiteral("a janela (%1,%2 %3×%4) sai da tela")
                          .arg(g.x())
                          .arg(g.y())
                          .arg(g.width())
                          .arg(g.height());
        const QWidget* pai = janela->parentWidget() ? janela->parentWidget()->window() : nullptr;
        const QPoint centro = pai ? pai->frameGeometry().center() : tela.center();
        const QPoint desvio = g.center() - centro;
        if (qAbs(desvio.x()) > 15 || qAbs(desvio.y()) > 45)
            falhas << QStringLiteral("a janela %6×%7 abre em %1,%2, fora do centro de %3 (%4,%5)")
                          .arg(g.center().x())
                          .arg(g.center().y())
                          .arg(pai ? QStringLiteral("sua janela-mãe") : QStringLiteral("a tela"))
                          .arg(centro.x())
                          .arg(centro.y())
                          .arg(g.width())
                          .arg(g.height());
        confereFilhos(janela, falhas);
        janela->grab().save(QDir(pastaGaleria()).filePath(nome + QStringLiteral(".png")));
        // Every page of every tab widget, each brought forward with the pages that hold it.
        for (QTabWidget* abas : janela->findChildren<QTabWidget*>()) {
            if (interno(abas, janela))
                continue;
            for (int i = 0; i < abas->count(); ++i) {
                if (!abas->isTabVisible(i))
                    continue;
                // A page the screen's state disables is still looked at: the
                // tab is enabled for the look and disabled again after it.
                QList<QPair<QTabWidget*, int>> desativadas;
                const auto traz = [&](QTabWidget* t, int j) {
                    if (!t->isTabEnabled(j)) {
                        t->setTabEnabled(j, true);
                        desativadas.append({ t, j });
                    }
                    t->setCurrentIndex(j);
                };
                for (QWidget* w = abas; w && w != janela; w = w->parentWidget())
                    if (auto* acima
                        = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                        if (const int j = acima->indexOf(w); j >= 0)
                            traz(acima, j);
                traz(abas, i);
                QApplication::processEvents();
                const int antes = falhas.size();
                confereFilhos(janela, falhas);
                for (int k = antes; k < falhas.size(); ++k)
                    falhas[k].prepend(QStringLiteral("[aba \"%1\"] ").arg(abas->tabText(i).remove(u'&')));
                janela->grab().save(
                    QDir(pastaGaleria())
                        .filePath(
                            QStringLiteral("%1-%2-%3.png")
                                .arg(nome, abas->objectName().isEmpty() ? QStringLiteral("abas") : abas->objectName())
                                .arg(i)));
                for (const auto& [t, j] : desativadas)
                    t->setTabEnabled(j, false);
            }
        }
        falhas.removeDuplicates();
        return falhas;
    }

    zktest::InstalacaoGuard instalacao;
    int cliente = 0;
    std::unique_ptr<QWidget> principal;
};

TEST_F(Galeria, TelaTemTamanhoDaGaleria)
{
    const QRect tela = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(tela.size(), QSize(kLargura, kAltura));
}

TEST_F(Galeria, CadaTelaRegistradaCabeNaTelaLegivelEEmPortugues)
{
    const QStringList nomes = Telas::nomes();
    // A registry that lost its screens must not pass for a tidy gallery.
    ASSERT_GE(nomes.size(), 25);
    for (auto it = semServico().cbegin(); it != semServico().cend(); ++it)
        EXPECT_TRUE(nomes.contains(it.key())) << it.key().toStdString() << " já não está registrada: tire-a da lista";
    // A screen with a key is built as its typed openings build it: the
    // key's factory with the key's empty input.
    QSet<QString> chaves;
    for (const Telas::Declarada& d : Telas::declaradas())
        chaves.insert(d.nome);
    int pelaChave = 0;
    for (const QString& nome : nomes) {
        if (semServico().contains(nome))
            continue;
        SCOPED_TRACE(nome.toStdString());
        QPointer<QWidget> janela;
        std::unique_ptr<QWidget> dono;
        if (QWidget* aberta = Telas::aberta(nome))
            janela = aberta;
        else if (chaves.contains(nome)) {
            const Telas::Fabrica fabrica = Telas::fabricaDaChave(nome);
            ASSERT_TRUE(fabrica) << nome.toStdString() << " tem chave mas está registrada só pelo nome";
            dono.reset(fabrica(principal.get()));
            janela = dono.get();
            ++pelaChave;
        } else {
            dono.reset(Telas::fabricaDe(nome)(principal.get()));
            janela = dono.get();
        }
        ASSERT_TRUE(janela) << nome.toStdString() << " não abriu";
        if (buscaAoAbrir().contains(nome)) {
            janela->show();
            QApplication::processEvents();
            auto* busca = janela->findChild<QAbstractButton*>(buscaAoAbrir().value(nome));
            ASSERT_NE(busca, nullptr) << nome.toStdString() << " sem o botão de busca";
            busca->click();
            QApplication::processEvents();
        }
        const QStringList falhas = confere(janela, nome);
        EXPECT_TRUE(falhas.isEmpty()) << nome.toStdString() << ":\n  "
                                      << falhas.join(QStringLiteral("\n  ")).toStdString();
        if (janela)
            janela->close();
    }
    EXPECT_GE(pelaChave, 20);
}

// The windows the shell opens outside the registry: the login, the main
// window, the client picker (F2) and the message boxes of the dialog service.
TEST_F(Galeria, LoginSeletorECaixasDeMensagem)
{
    {
        TfrmSenha login(*dm, principal.get());
        const QStringList falhas = confere(&login, QStringLiteral("TfrmSenha"));
        EXPECT_TRUE(falhas.isEmpty()) << "TfrmSenha:\n  " << falhas.join(QStringLiteral("\n  ")).toStdString();
    }
    {
        // The main window, as the start-up shows it: over the whole screen.
        TfrmPrincipal janela;
        janela.ligaDados(dm.get());
        janela.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        const QStringList falhas = confere(&janela, QStringLiteral("TfrmPrincipal"));
        EXPECT_TRUE(falhas.isEmpty()) << "TfrmPrincipal:\n  " << falhas.join(QStringLiteral("\n  ")).toStdString();
    }
    {
        TfrmClienteSel seletor(*dm, principal.get());
        seletor.show();
        QApplication::processEvents();
        if (seletor.bbBusca->isVisible()) {
            seletor.edtPesquisa->setText(QStringLiteral("CONSTRUTORA"));
            seletor.bbBusca->click();
        }
        EXPECT_GT(seletor.dbgManut->rowCount(), 0) << "o seletor não listou o cliente da galeria";
        QApplication::processEvents();
        const QStringList falhas = confere(&seletor, QStringLiteral("TfrmClienteSel"));
        EXPECT_TRUE(falhas.isEmpty()) << "TfrmClienteSel:\n  " << falhas.join(QStringLiteral("\n  ")).toStdString();
    }
    const struct {
        const char* nome;
        Dialogos::Icone icone;
        QList<Dialogos::Botao> botoes;
    } caixas[] = {
        { "Dialogos_erro", Dialogos::Icone::Erro, { Dialogos::Botao::Ok } },
        { "Dialogos_pergunta", Dialogos::Icone::Pergunta,
            { Dialogos::Botao::Sim, Dialogos::Botao::Nao, Dialogos::Botao::Cancelar } },
    };
    // A message box opens over the screen the user is on, and takes its look.
    QDialog tela(principal.get());
    tela.setObjectName(QStringLiteral("frmGaleria"));
    tela.resize(600, 400);
    Geral::CriaFundo(&tela);
    tela.show();
    QApplication::processEvents();
    {
        // Qt's standard buttons, as any screen's button box shows them.
        QDialog botoes(&tela);
        auto* caixa = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes
                | QDialogButtonBox::No | QDialogButtonBox::Close,
            &botoes);
        (new QVBoxLayout(&botoes))->addWidget(caixa);
        const QStringList falhas = confere(&botoes, QStringLiteral("BotoesPadraoQt"));
        EXPECT_TRUE(falhas.isEmpty()) << "BotoesPadraoQt:\n  " << falhas.join(QStringLiteral("\n  ")).toStdString();
    }
    for (const auto& c : caixas) {
        auto caixa = Dialogos::criaCaixa(QStringLiteral("Atenção"),
            QStringLiteral("Deseja gravar as alterações do cadastro?"), c.icone, c.botoes, c.botoes.front(), &tela);
        const QStringList falhas = confere(caixa.get(), QString::fromLatin1(c.nome));
        EXPECT_TRUE(falhas.isEmpty()) << c.nome << ":\n  " << falhas.join(QStringLiteral("\n  ")).toStdString();
    }
}

// Dialogs the record editor opens by hand.
TEST_F(Galeria, DialogosDoEditorDeFicha)
{
    TfrmFichaMedicaDataBaixaExCompl datas(
        BaixaEditor::datasIniciais(QDate(2024, 3, 6), QDate(2024, 6, 3)), QDate(2024, 3, 1), {}, principal.get());
    const QStringList falhas = confere(&datas, QStringLiteral("TfrmFichaMedicaDataBaixaExCompl"));
    EXPECT_TRUE(falhas.isEmpty()) << "TfrmFichaMedicaDataBaixaExCompl:\n  "
                                  << falhas.join(QStringLiteral("\n  ")).toStdString();
    auto& c = dm->dbTolvane();
    const int ficha = zktest::makeRecord(c, zktest::makeEmployee(c, zktest::makeClient(c)), { { "TIPO_EXAME", "1" } });
    const auto confereTela = [this](QWidget* w, const QString& nome) {
        const QStringList f = confere(w, nome);
        EXPECT_TRUE(f.isEmpty()) << nome.toStdString() << ":\n  " << f.join(QStringLiteral("\n  ")).toStdString();
    };
    {
        TfrmSolicitacaoExames tela(*dm, ficha, principal.get());
        confereTela(&tela, QStringLiteral("TfrmSolicitacaoExames"));
    }
    {
        TfrmSolicitacaoExamesAltera tela(principal.get());
        confereTela(&tela, QStringLiteral("TfrmSolicitacaoExamesAltera"));
    }
    {
        TfrmResultadoExames tela(*dm, ficha, principal.get());
        confereTela(&tela, QStringLiteral("TfrmResultadoExames"));
    }
}
