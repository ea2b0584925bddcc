/*
 * Gives the program's forms their colours, size and place. Colours live as text in one shared
 * EsquemaCores, which LeCores fills from the user's INI file with the built-in table as fallback.
 * CriaFundo ties the parts together: it reads the colours, tags each child with a role in the
 * zkPapel property and sets the sheet from FolhaEstilo, whose selectors match those roles. Text
 * colours pass through contrast checks first, so a poor choice in the INI is replaced by a
 * readable one. Separate event filters fit and place windows when they are shown. Call CriaFundo
 * once the children, their names and the layout exist.
 */
#include "core/screens/Estilo.h"

#include "core/DMBase.h"
#include "platform/grid/FormBuilder.h"
#include "platform/os/Folders.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>

#include <cmath>

// Static libraries register their resources explicitly (outside any namespace).
static bool registraRecursosEstilo()
{
    Q_INIT_RESOURCE(estilo);
    return true;
}

namespace Geral {

namespace {

// The list of known keys with their default values, from which reading, writing, ChavesCores and
// PadraoCor all work; a new colour needs its entry here. Colours are decimal or "$" hexadecimal
// with red in the lowest byte: "$00A0724B" is red 75, green 114, blue 160.
const QList<QPair<QString, QString>>& tabela()
{
    static const QList<QPair<QString, QString>> t = {
        {QStringLiteral("PADRAO"), QStringLiteral("2")},
        {QStringLiteral("FUNDO"), QStringLiteral("2")},
        {QStringLiteral("CONTROLE"), QStringLiteral("0")},
        {QStringLiteral("CorFundoManut"), QStringLiteral("$00A0724B")},
        {QStringLiteral("CorTituloFundo"), QStringLiteral("$00CC6633")},
        {QStringLiteral("CorTituloFonte"), QStringLiteral("$00FEFDFF")},
        {QStringLiteral("CorFixa"), QStringLiteral("8388608")},
        {QStringLiteral("CorFixaFonte"), QStringLiteral("65535")},
        {QStringLiteral("CorTituloGrupos"), QStringLiteral("16711680")},
        {QStringLiteral("CorFundoFormulario"), QStringLiteral("13343337")},
        {QStringLiteral("CorGridTituloFundo"), QStringLiteral("15392162")},
        {QStringLiteral("CorGridTituloFonte"), QStringLiteral("131586")},
        {QStringLiteral("CorGrid"), QStringLiteral("16777181")},
        {QStringLiteral("CorGridFonte"), QStringLiteral("131586")},
        {QStringLiteral("CorEdicaoFundo"), QStringLiteral("16777175")},
        {QStringLiteral("CorEdicaoFonte"), QStringLiteral("4210688")},
        {QStringLiteral("CorPage"), QStringLiteral("15919583")},
        {QStringLiteral("CorPageFundoTab"), QStringLiteral("14070174")},
        {QStringLiteral("CorBotao"), QStringLiteral("16777194")},
        {QStringLiteral("CorObrigatorio"), QStringLiteral("153")},
        {QStringLiteral("CorFonteFormulario"), QStringLiteral("0")},
        {QStringLiteral("CorBarraFerramenta"), QStringLiteral("8388608")},
    };
    return t;
}

// The shared scheme, filled with the defaults at first use so that Cores() has values even before
// an INI file is read. LeCores and DefineValorCor change this same object, so references already
// handed out see the new values.
EsquemaCores& esquema()
{
    static EsquemaCores e = [] {
        EsquemaCores x;
        for (const auto& [k, v] : tabela())
            x.valores.insert(k, v);
        return x;
    }();
    return e;
}

// Gives "#rrggbb"; any alpha is dropped.
QString css(const QColor& c)
{
    return c.name(QColor::HexRgb);
}

// A widget without the property counts as tag 0, as an invalid QVariant converts to 0.
int tagDe(const QWidget* w)
{
    return w->property("tag").toInt();
}

// The role a widget takes from its kind, name and tag; empty for none.
QString papel(QWidget* w)
{
    // The kinds are tested from specific to general. QLabel and the item views are QFrames too, so
    // the frame test has to come last or it would have to sort them out again.
    const QString nome = w->objectName();
    const int tag = tagDe(w);
    if (qobject_cast<QLabel*>(w)) {
        if (nome == u"LabelClqueGrade" || nome == u"imgChave")
            return {};
        // The tag is looked at before the name, so a required caption keeps its colour whatever it
        // is called.
        if (tag == 1)
            return QStringLiteral("obrigatorio");
        static const QStringList titulos = {QStringLiteral("lInicio"), QStringLiteral("lFim"), QStringLiteral("lVelmora"),
                                            QStringLiteral("lVersao")};
        if (titulos.contains(nome))
            return QStringLiteral("titulo");
        if (nome.startsWith(u"Fixo"))
            return {};
        // The name a look-up box shows for its code reads as text beside the
        // code, not as a dark bar across the form (empty until a code is typed).
        if (auto* busca = qobject_cast<zk::grid::LookupBox*>(w->parentWidget()); busca && busca->description() == w)
            return QStringLiteral("texto");
        // Qt leaves designer labels unnamed or "label..."; both are field captions.
        if (nome.isEmpty() || nome.startsWith(u"Label") || nome.startsWith(u"label") || nome.startsWith(u"qt_"))
            return QStringLiteral("texto");
        // Any other named label becomes a dark bar: "Label3" ends as plain text above, while
        // "lTotal" arrives here.
        return QStringLiteral("fixo");
    }
    if (qobject_cast<QLineEdit*>(w)) {
        if (nome == u"edtServer" || nome == u"edtDatabase")
            return {};
        // The editor inside a spin box or combo box is skipped because the outer widget takes the
        // role; with both styled, the inner one would paint over it.
        if (qobject_cast<QAbstractSpinBox*>(w->parentWidget()) || qobject_cast<QComboBox*>(w->parentWidget()))
            return {};
        return tag == 1 ? QStringLiteral("fixo") : QStringLiteral("edicao");
    }
    if (qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
        return (tag == 1 || tag == 50) ? QStringLiteral("fixo") : QStringLiteral("edicao");
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w))
        return tag == 1 ? QStringLiteral("fixo") : QStringLiteral("edicao");
    if (qobject_cast<QGroupBox*>(w))
        return tag == 1 ? QStringLiteral("grupoObrigatorio") : QStringLiteral("grupo");
    if (qobject_cast<QListWidget*>(w))
        return QStringLiteral("lista");
    if (qobject_cast<QTreeView*>(w))
        return QStringLiteral("edicao");
    if (qobject_cast<QTableView*>(w))
        return QStringLiteral("grade");
    if (qobject_cast<QScrollArea*>(w))
        return QStringLiteral("rolagem");
    if (qobject_cast<QProgressBar*>(w))
        return tag == 1 ? QStringLiteral("progressoMarinho") : QStringLiteral("progresso");
    // The meta-object comparison accepts plain QFrame objects only. Subclasses such as QSplitter
    // or QStackedWidget would pass the cast, and would then be painted as panels.
    if (qobject_cast<QFrame*>(w) && !qobject_cast<QAbstractItemView*>(w) && w->metaObject() == &QFrame::staticMetaObject) {
        if (tag == 2)
            return QStringLiteral("fixo");
        if (nome == u"pTituloArvore")
            return QStringLiteral("tituloArvore");
        if (nome == u"pImagem")
            return QStringLiteral("fixo");
        return QStringLiteral("painel");
    }
    // Buttons, check boxes and other kinds get no role and follow the general rules of the sheet.
    return {};
}

// At its first show a form is made to fit the available screen and is
// centred on the window it opens over (the screen when none).
class AjustaNaTela : public QObject {
public:
    // The form is the parent, so the filter goes with it if the form is destroyed without being
    // shown.
    explicit AjustaNaTela(QWidget* form)
        : QObject(form)
    {
        setObjectName(nome());
    }

    // Found by its name: without a meta-object of its own, a search by its
    // type would find any child.
    static QString nome() { return QStringLiteral("zkAjustaNaTela"); }

    bool eventFilter(QObject* alvo, QEvent* e) override
    {
        if (e->type() == QEvent::Show && alvo == parent()) {
            auto* form = static_cast<QWidget*>(alvo);
            // Works once: it takes itself off before resizing, so later shows keep the place the
            // user chose. deleteLater() is used because the object is still running its own method
            // here.
            form->removeEventFilter(this);
            AjustaNaTelaDisponivel(form);
            deleteLater();
        }
        // False lets the form receive its show event as usual.
        return false;
    }
};

// The frame the system has drawn around the window: none before its first
// show, and none offscreen.
QMargins molduraVista(const QWidget* w)
{
    // The margins are the distance between the outer and the inner rectangle on each side: a frame
    // starting at x 100 around contents starting at x 108 gives 8 on the left.
    const QRect f = w->frameGeometry();
    const QRect g = w->geometry();
    return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
}

// The frame the window will have: the one drawn, or the allowance while the
// window manager has not drawn it yet.
QMargins molduraPrevista(const QWidget* w)
{
    if (w->windowFlags() & Qt::FramelessWindowHint)
        return {};
    const QMargins m = molduraVista(w);
    return m.isNull() ? kMolduraPrevista : m;
}

// The parent's screen comes first so that a dialog opens on the monitor of its owner, then the
// form's own, then the primary one. The result can still be null, which callers check.
QScreen* telaDe(const QWidget* form)
{
    const QWidget* pai = form->parentWidget() ? form->parentWidget()->window() : nullptr;
    if (pai && pai->screen())
        return pai->screen();
    return form->screen() ? form->screen() : QGuiApplication::primaryScreen();
}

// Shrinks the window so that it and its frame fit `r`, as far as its
// minimum size lets it; true when it had to.
bool encolhe(QWidget* form, const QRect& r)
{
    // The room for the contents is the screen less the frame: 1920 x 1040 with margins of 8, 30, 8
    // and 8 leaves 1904 x 1002. Only a side that is too long is cut.
    const QSize cabe = r.size().shrunkBy(molduraPrevista(form));
    if (form->width() <= cabe.width() && form->height() <= cabe.height())
        return false;
    form->resize(form->size().boundedTo(cabe));
    return true;
}

// Moves the window's frame whole onto `r`, its centre at `centro` where it can.
void poe(QWidget* form, const QRect& r, const QPoint& centro)
{
    // The rectangle includes the frame because move() on a window places its outer corner.
    QRect g(QPoint(0, 0), form->size().grownBy(molduraVista(form)));
    g.moveCenter(centro);
    // QRect::right() is left + width - 1, hence the + 1: on a range of 0 to 1919 a frame 800 wide
    // may start at 1120 at most. The qMax keeps the upper bound from falling below the lower one
    // when the frame is wider than the screen; the left edge is then pinned. The vertical step
    // does the same with the top.
    g.moveLeft(qBound(r.left(), g.left(), qMax(r.left(), r.right() - g.width() + 1)));
    g.moveTop(qBound(r.top(), g.top(), qMax(r.top(), r.bottom() - g.height() + 1)));
    form->move(g.topLeft());
}

// Every window the program shows is bounded by its screen.
class AjusteDeJanelas : public QObject {
public:
    using QObject::QObject;

    // Installed on the application, it sees the events of every object, so the cheap type test
    // comes first and isWidgetType() guards the cast. CabeNaTela sorts out child widgets by
    // itself.
    bool eventFilter(QObject* alvo, QEvent* e) override
    {
        if (e->type() == QEvent::Show && alvo->isWidgetType())
            CabeNaTela(static_cast<QWidget*>(alvo));
        return false;
    }
};

} // namespace

// Settles the size first and the place second, since the position depends on the final size.
// AjustaNaTela calls it at a form's first show, when the layout can tell its real needs.
void AjustaNaTelaDisponivel(QWidget* form)
{
    QScreen* tela = telaDe(form);
    // A maximised window is the window manager's to place.
    if (!tela || form->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect r = tela->availableGeometry();
    // Sizes from the layout as it stands now, not as it stood at creation;
    // wrapped texts give their height only for a width: the form takes the
    // height they need at its own.
    if (QLayout* l = form->layout()) {
        l->activate();
        // Only grows: a form 400 wide and 200 high whose wrapped texts need 260 at that width
        // becomes 260 high; one already 300 high stays.
        if (l->hasHeightForWidth() && l->totalHeightForWidth(form->width()) > form->height())
            form->resize(form->width(), l->totalHeightForWidth(form->width()));
    }
    // Comes after the growth above, so a height asked for by long texts is still cut to the
    // screen.
    encolhe(form, r);
    // A hidden parent has no meaningful place on the screen, so the form is then centred on the
    // screen itself.
    const QWidget* pai = form->parentWidget() ? form->parentWidget()->window() : nullptr;
    // Whole on the screen, even when the parent sits near an edge.
    poe(form, r, pai && pai->isVisible() ? pai->frameGeometry().center() : r.center());
}

// Unlike AjustaNaTelaDisponivel, it leaves a window that already fits where it is. Child widgets
// and windows whose size the system controls are left out.
void CabeNaTela(QWidget* janela)
{
    if (!janela->isWindow()
        || janela->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    // Popups, tooltips and splash screens are other window types and keep the position they were
    // given, next to their control for instance.
    const Qt::WindowType tipo = janela->windowType();
    if (tipo != Qt::Window && tipo != Qt::Dialog && tipo != Qt::Sheet && tipo != Qt::Tool)
        return;
    QScreen* tela = telaDe(janela);
    if (!tela)
        return;
    const QRect r = tela->availableGeometry();
    // Taken before encolhe: resizing keeps the top left corner and moves the centre, and the
    // window should shrink around its old centre.
    const QPoint centro = janela->frameGeometry().center();
    // encolhe has to stand first in the condition because it also does the resizing. Even if the
    // size was fine, a window partly off the screen is moved back.
    if (encolhe(janela, r) || !r.contains(QRect(janela->pos(), janela->size().grownBy(molduraVista(janela)))))
        poe(janela, r, centro);
}

// Gives the smaller of 1366 x 700 and the screen less the frame, side by side: a 1280 x 1024 area
// with margins of 8, 30, 8 and 8 gives 1264 x 700. Without a screen it gives the fixed size.
QSize TamanhoUtil(const QWidget* janela)
{
    const QSize menor(1366, 700);
    QScreen* tela = telaDe(janela);
    if (!tela)
        return menor;
    return tela->availableGeometry().size().shrunkBy(molduraPrevista(janela)).boundedTo(menor);
}

// A scroll area reports a modest size hint whatever its page needs, so the window's own hint does
// not cover the pages. The largest shortfall among them is added to it: a hint of 400 with a page
// of 320 in an area offering 150 asks for 570. Pages count only once RolaPaginas has put them in
// scroll areas.
void CresceParaAsPaginas(QWidget* janela, QTabWidget* abas)
{
    int falta = 0;
    for (int i = 0; i < abas->count(); ++i)
        if (auto* r = qobject_cast<QScrollArea*>(abas->widget(i)); r && r->widget())
            falta = qMax(falta, r->widget()->sizeHint().height() - (r->sizeHint().height() - 2 * r->frameWidth()));
    const int alto = janela->sizeHint().height() + qMax(0, falta);
    // The current height is the lower bound, the usable screen height the upper one; the width is
    // not touched.
    janela->resize(janela->width(), qBound(janela->height(), alto, TamanhoUtil(janela).height()));
}

// The application owns the filter, so it lives as long as the application does. The pointer is
// returned for a caller that wants to remove it.
QObject* InstalaAjusteDeJanelas(QCoreApplication* app)
{
    auto* filtro = new AjusteDeJanelas(app);
    app->installEventFilter(filtro);
    return filtro;
}

// A key missing from this scheme falls back to the table's default; one unknown to the table as
// well gives an empty text.
QString EsquemaCores::texto(const QString& chave) const
{
    return valores.value(chave, PadraoCor(chave));
}

// Text that is no valid colour, for example a hand-edited INI value, gives the key's default
// instead of black. A key the table lacks still ends as black.
QColor EsquemaCores::cor(const QString& chave) const
{
    bool ok = false;
    const QColor c = CorBGR(texto(chave), &ok);
    return ok ? c : CorBGR(PadraoCor(chave));
}

// Built once from the table, in the same order.
const QStringList& ChavesCores()
{
    static const QStringList t = [] {
        QStringList r;
        for (const auto& [k, v] : tabela())
            r << k;
        return r;
    }();
    return t;
}

// Keys are compared with their case, and an unknown key gives an empty string.
QString PadraoCor(const QString& chave)
{
    for (const auto& [k, v] : tabela())
        if (k == chave)
            return v;
    return {};
}

// Reads what TextoBGR writes, and "$" hexadecimal too. Text that is not a number, is negative or
// exceeds 32 bits gives black and sets `ok` to false; since black is also a valid colour, a caller
// that needs the difference must pass `ok`, as EsquemaCores::cor does.
QColor CorBGR(const QString& texto, bool* ok)
{
    const QString t = texto.trimmed();
    bool conv = false;
    qlonglong v = 0;
    if (t.startsWith(u'$'))
        v = t.mid(1).toLongLong(&conv, 16);
    else
        v = t.toLongLong(&conv, 10);
    conv = conv && v >= 0 && v <= 0xFFFFFFFFLL;
    if (ok)
        *ok = conv;
    if (!conv)
        return QColor(0, 0, 0);
    const auto u = static_cast<quint32>(v);
    // The lowest byte is red: "13343337" is 0xCB9A69, so red 105, green 154, blue 203. The top
    // byte is accepted and ignored.
    return QColor(int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF));
}

// Pure blue gives 255 * 65536 = 16711680 and pure red gives 255. Alpha is not kept.
QString TextoBGR(const QColor& cor)
{
    const quint32 v = quint32(cor.red()) | (quint32(cor.green()) << 8) | (quint32(cor.blue()) << 16);
    return QString::number(v);
}

// Uses the session's document folder, or the user folder while there is no data module or no
// folder set, and leaves the file name to the other overload.
QString ArquivoIniUsuario()
{
    QString pasta;
    if (TDMBase* dm = TDMBase::instancia())
        pasta = dm->sessao().DirMeusDocumentosVelmorawork;
    if (pasta.isEmpty())
        pasta = zk::os::userFolder();
    return ArquivoIniUsuario(pasta);
}

QString ArquivoIniUsuario(const QString& pastaUsuario)
{
    return QDir(pastaUsuario).filePath(QStringLiteral("VelmoraWork.INI"));
}

// Refreshes the shared scheme from the file at each call, so values set through DefineValorCor and
// not saved are replaced. CriaFundo calls it for each form, which is how a changed INI reaches the
// next window opened.
const EsquemaCores& LeCores(const QString& arquivoIni)
{
    const QString arquivo = arquivoIni.isEmpty() ? ArquivoIniUsuario() : arquivoIni;
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QSettings ini(arquivo, QSettings::IniFormat);
    EsquemaCores& e = esquema();
    // Each key of the table is written, with its default when the file lacks it, so no value from
    // an earlier file stays behind.
    for (const auto& [k, padrao] : tabela())
        e.valores.insert(k, ini.value(QStringLiteral("Cores/") + k, padrao).toString());
    // "0" is also the default, so a new file comes here and gets the starting values. Writing
    // CONTROLE as "1" keeps later calls from doing this again.
    if (e.texto(QStringLiteral("CONTROLE")) == u"0") {
        ini.setValue(QStringLiteral("Cores/CONTROLE"), QStringLiteral("1"));
        ini.setValue(QStringLiteral("Cores/FUNDO"), QStringLiteral("2"));
        for (const auto& [k, padrao] : tabela()) {
            // The first three were dealt with above or stay unwritten, and CorFonteFormulario is
            // left to its default until something else stores it.
            if (k == u"PADRAO" || k == u"FUNDO" || k == u"CONTROLE" || k == u"CorFonteFormulario")
                continue;
            ini.setValue(QStringLiteral("Cores/") + k, e.valores.value(k));
        }
        ini.sync();
    }
    // The screens without a style sheet of their own draw with the
    // application's palette: it reads as the sheets do.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        const QPalette legivel = PaletaLegivel(QApplication::palette());
        // Set only when something changed, because setPalette notifies the widgets and this runs
        // for each form that is opened.
        if (legivel != QApplication::palette())
            QApplication::setPalette(legivel);
        // Combo boxes get their own palette, as their disabled value text is corrected for them
        // alone.
        const QPalette combo = PaletaLegivel(QApplication::palette("QComboBox"), true);
        if (combo != QApplication::palette("QComboBox"))
            QApplication::setPalette(combo, "QComboBox");
    }
    return e;
}

// Gives the scheme as it stands in memory, without reading the INI file.
const EsquemaCores& Cores()
{
    return esquema();
}

// Changes the memory only, and the next LeCores overwrites it. The text is not checked here;
// EsquemaCores::cor falls back to the default when it cannot be read.
void DefineValorCor(const QString& chave, const QString& valor)
{
    esquema().valores.insert(chave, valor);
}

// Relative luminance from 0 for black to 1 for white. Each channel is made linear before
// weighting, because stored values are not proportional to light: grey 128 gives about 0.22, not
// 0.5.
double Luminancia(const QColor& cor)
{
    const QColor c = cor.toRgb();
    const auto canal = [](int v) {
        const double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(c.red()) + 0.7152 * canal(c.green()) + 0.0722 * canal(c.blue());
}

// Goes from 1 for equal colours to 21 for black on white (1.05 / 0.05). The order of the arguments
// makes no difference.
double Contraste(const QColor& a, const QColor& b)
{
    const double la = Luminancia(a);
    const double lb = Luminancia(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Judges a text by its worst contrast over the given backgrounds and keeps the chosen colour if
// that is enough. Otherwise it takes black or white, whichever has the better worst case; with
// light and dark backgrounds in one list, even that one may stay below the minimum.
QColor TextoLegivel(const QColor& texto, const QList<QColor>& fundos)
{
    const auto pior = [&](const QColor& t) {
        // 21 is the highest contrast possible, so any real background can only lower it.
        double m = 21.0;
        for (const QColor& f : fundos)
            m = qMin(m, Contraste(t, f));
        return m;
    };
    if (pior(texto) >= kContrasteMinimo)
        return texto;
    const QColor preto(Qt::black);
    const QColor branco(Qt::white);
    return pior(preto) >= pior(branco) ? preto : branco;
}

// Keeps the text and moves the background away from it, darker under a light text and lighter
// under a dark one. Steps of 8 reach black or white after 32 rounds at most, so the limit of 64 is
// there to end the loop when the contrast cannot be reached.
QColor FundoLegivel(const QColor& fundo, const QColor& texto)
{
    const bool textoClaro = Luminancia(texto) > 0.5;
    QColor f = fundo.toRgb();
    for (int i = 0; i < 64 && Contraste(texto, f) < kContrasteMinimo; ++i)
        f = textoClaro ? Geral2::EscureceCor(f, 8)
                       : QColor(qMin(255, f.red() + 8), qMin(255, f.green() + 8), qMin(255, f.blue() + 8));
    return f;
}

namespace {
// `cor` moved towards `alvo` in steps until it keeps kContrasteMinimo on each
// of `fundos`: a disabled text stays a shade lighter than an enabled one.
QColor AproximaAte(const QColor& cor, const QColor& alvo, const QList<QColor>& fundos)
{
    const auto le = [&](const QColor& c) {
        for (const QColor& f : fundos)
            if (Contraste(c, f) < kContrasteMinimo)
                return false;
        return true;
    };
    const QColor de = cor.toRgb();
    const QColor para = alvo.toRgb();
    for (int passo = 0; passo <= 16; ++passo) {
        // Step 0 is the colour itself and step 16 the target: from 200 to 0, step 4 gives 200 -
        // 200 * 4 / 16 = 150. The first step that reads is taken, so the colour changes as little
        // as possible.
        const auto meio = [&](int a, int b) { return a + (b - a) * passo / 16; };
        const QColor c(meio(de.red(), para.red()), meio(de.green(), para.green()), meio(de.blue(), para.blue()));
        if (le(c))
            return c;
    }
    // Reached when even the target does not read, so this ends in black or white.
    return TextoLegivel(para, fundos);
}
} // namespace

// Works on a copy and changes only colours that fall short, so a readable palette comes back equal
// and LeCores can skip setting it. For selections the background moves and the text stays; for
// disabled text it is the text that moves.
QPalette PaletaLegivel(const QPalette& base, bool combo)
{
    QPalette p = base;
    for (const QPalette::ColorGroup g : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        // With a margin: the thin strokes of small text never reach their full colour.
        const QColor texto = p.color(g, QPalette::HighlightedText);
        QColor fundo = p.color(g, QPalette::Highlight);
        const bool claro = Luminancia(texto) > 0.5;
        for (int i = 0; i < 64 && Contraste(texto, fundo) < kContrasteMinimo + 1.0; ++i)
            fundo = claro
                ? Geral2::EscureceCor(fundo, 8)
                : QColor(qMin(255, fundo.red() + 8), qMin(255, fundo.green() + 8), qMin(255, fundo.blue() + 8));
        if (fundo != p.color(g, QPalette::Highlight))
            p.setColor(g, QPalette::Highlight, fundo);
    }
    // Moves a disabled text towards its active counterpart, so it does not go past the enabled
    // look unless that one fails to read too.
    const auto corrige = [&](QPalette::ColorRole papel, const QList<QColor>& fundos) {
        const QColor atual = p.color(QPalette::Disabled, papel);
        const QColor legivel = AproximaAte(atual, p.color(QPalette::Active, papel), fundos);
        if (legivel != atual)
            p.setColor(QPalette::Disabled, papel, legivel);
    };
    corrige(QPalette::WindowText, { p.color(QPalette::Disabled, QPalette::Window) });
    // A combo box draws its value as ButtonText: readable too, for combo boxes alone.
    if (combo) {
        const QColor atual = p.color(QPalette::Disabled, QPalette::ButtonText);
        const QColor legivel = AproximaAte(atual, p.color(QPalette::Active, QPalette::ButtonText),
            { p.color(QPalette::Disabled, QPalette::Button), p.color(QPalette::Disabled, QPalette::Base) });
        if (legivel != atual)
            p.setColor(QPalette::Disabled, QPalette::ButtonText, legivel);
    }
    // Disabled text is drawn on fields, on plain windows and on buttons, so one colour has to read
    // on all three.
    corrige(QPalette::Text,
        { p.color(QPalette::Disabled, QPalette::Base), p.color(QPalette::Disabled, QPalette::Window),
            p.color(QPalette::Disabled, QPalette::Button) });
    return p;
}

// Builds the sheet in pieces, each with its own placeholder numbers: %1 is the form colour in one
// and the group title in another. The zkPapel values in the selectors must match the strings papel
// returns, or the rule matches nothing. With `principal` the rules for the form's background and
// border are left out.
QString FolhaEstilo(const EsquemaCores& c, bool principal)
{
    const QColor corForm = c.cor(QStringLiteral("CorFundoFormulario"));
    const QColor corFixa = c.cor(QStringLiteral("CorFixa"));
    const QColor corEdicao = c.cor(QStringLiteral("CorEdicaoFundo"));
    const QColor corTitulo = c.cor(QStringLiteral("CorTituloFundo"));
    const QColor corGradeTit = c.cor(QStringLiteral("CorGridTituloFundo"));
    // The selection is the field colour darkened by 30: the default of red 215, green 255, blue
    // 255 becomes 185, 225, 225. The field text below is therefore checked against both shades.
    const QColor corSelecao = Geral2::EscureceCor(corEdicao, 30);
    // Every text that has no background of its own sits on one of these: the
    // form (window and panels), the white page of a tab and the scroll pages.
    const QColor corRolagem = c.cor(QStringLiteral("CorGrid"));
    const QList<QColor> superficies = { corForm, QColor(Qt::white), corRolagem };
    const auto legivel = [](const QColor& t, const QColor& f) { return css(TextoLegivel(t, { f })); };

    const QString fixoF = css(corFixa);
    const QString fixoT = legivel(c.cor(QStringLiteral("CorFixaFonte")), corFixa);
    const QString edF = css(corEdicao);
    const QString edT = css(TextoLegivel(c.cor(QStringLiteral("CorEdicaoFonte")), { corEdicao, corSelecao }));
    const QString form = css(corForm);
    const QString formT = css(TextoLegivel(c.cor(QStringLiteral("CorFonteFormulario")), superficies));
    const QString tit = css(corTitulo);
    const QString titT = legivel(c.cor(QStringLiteral("CorTituloFonte")), corTitulo);
    const QString grupos = css(TextoLegivel(c.cor(QStringLiteral("CorTituloGrupos")), superficies));
    const QString obrig = css(TextoLegivel(c.cor(QStringLiteral("CorObrigatorio")), superficies));
    const QString botao = css(c.cor(QStringLiteral("CorBotao")));
    const QString botaoT = legivel(c.cor(QStringLiteral("CorFonteFormulario")), c.cor(QStringLiteral("CorBotao")));
    const QString gradeTitF = css(corGradeTit);
    const QString gradeTitT = legivel(c.cor(QStringLiteral("CorGridTituloFonte")), corGradeTit);
    const QString grade = css(corRolagem);
    const QString selecao = css(corSelecao);
    const QString abaT = legivel(c.cor(QStringLiteral("CorFonteFormulario")), corForm);
    // A disabled caption halfway to the form's colour, as dark as it must be to read.
    const QColor textoForm = TextoLegivel(c.cor(QStringLiteral("CorFonteFormulario")), superficies);
    const QColor meio((textoForm.red() + corForm.red()) / 2, (textoForm.green() + corForm.green()) / 2,
        (textoForm.blue() + corForm.blue()) / 2);
    const QString desativado = css(AproximaAte(meio, textoForm, superficies));

    QString s;
    // The window is the form's colour, framed in the title colour (a message
    // box too: its text sits on the form's colour, as every label does).
    if (!principal)
        s += QStringLiteral(
            "QDialog, QWidget[zkForm=\"true\"] { background-color: %1; color: %2; }\n"
            "QDialog[zkForm=\"true\"], QWidget[zkForm=\"true\"], QMessageBox { border: 3px solid %3; }\n"
            "QMessageBox { background-color: %1; }\n"
            "QMessageBox QLabel { color: %2; background: transparent; }\n")
                 .arg(form, formT, tit);
    s += QStringLiteral(
             "*[zkPapel=\"painel\"] { background-color: %1; color: %2; }\n"
             "*[zkPapel=\"fixo\"] { background-color: %3; color: %4; }\n"
             "QLabel[zkPapel=\"fixo\"] { font-family: Calibri; font-weight: bold; }\n"
             "QLabel[zkPapel=\"texto\"] { color: %2; background: transparent; }\n"
             "QLabel[zkPapel=\"obrigatorio\"] { color: %5; background: transparent; }\n"
             "QLabel[zkPapel=\"titulo\"] { color: %6; background-color: %7; font-family: Calibri; font-weight: bold; }\n"
             "*[zkPapel=\"edicao\"] { background-color: %8; color: %9; }\n"
             "*[zkPapel=\"lista\"] { background-color: %8; }\n")
             .arg(form, formT, fixoF, fixoT, obrig, titT, tit, edF, edT);
    // Labels inside a group box get the form's text colour by a rule of their own, so that the
    // title colour stays with the title.
    s += QStringLiteral(
             "QGroupBox[zkPapel=\"grupo\"] { color: %1; }\n"
             "QGroupBox[zkPapel=\"grupoObrigatorio\"] { color: %2; }\n"
             "QGroupBox[zkPapel=\"grupo\"] QLabel, QGroupBox[zkPapel=\"grupoObrigatorio\"] QLabel { color: %3; }\n"
             "*[zkPapel=\"tituloArvore\"] { background-color: %4; color: %5; }\n"
             "*[zkPapel=\"grade\"] { background-color: white; color: black; border: none; "
             "selection-background-color: %6; selection-color: %7; }\n"
             "QHeaderView::section { background-color: white; color: black; }\n"
             "*[zkPapel=\"rolagem\"] { background-color: %8; }\n")
             .arg(grupos, obrig, formT, gradeTitF, gradeTitT, selecao, edT, grade);
    // The zkPlano border belongs to Retira3D, which sets that property; its colour is the field
    // colour darkened by 90.
    s += QStringLiteral("QProgressBar[zkPapel=\"progresso\"] { background-color: %1; }\n"
                        "QProgressBar[zkPapel=\"progresso\"]::chunk { background-color: %1; }\n"
                        "QProgressBar[zkPapel=\"progressoMarinho\"] { background-color: white; }\n"
                        "QProgressBar[zkPapel=\"progressoMarinho\"]::chunk { background-color: #000080; }\n"
                        "QToolButton { background-color: %2; color: %7; }\n"
                        "QTabWidget::pane { background-color: white; }\n"
                        "QTabBar::tab { background-color: %1; color: %3; padding: 4px 10px; min-height: 22px; }\n"
                        "QTabBar::tab:selected { background-color: %4; color: %6; font-weight: bold; }\n"
                        "QTabBar::tab:disabled { color: %3; }\n"
                        "*[zkPlano=\"true\"] { border: 1px solid %5; }\n"
                        "QCheckBox:disabled, QRadioButton:disabled { color: %8; }\n")
             .arg(form, botao, abaT, fixoF, css(Geral2::EscureceCor(corEdicao, 90)), fixoT, botaoT, desativado);
    return s;
}

// Meant to run once per form, after its children are built and before it is shown: each call adds
// 30 to the height again, and children created later get no role.
void CriaFundo(QWidget* form)
{
    if (!form)
        return;
    const QString nome = form->objectName();
    // Changing a window flag hides a window that is already visible, one more reason to call this
    // before showing.
    if (nome == u"frmSenha" || nome == u"frmAlerta" || nome == u"frmParametros")
        form->setWindowFlag(Qt::FramelessWindowHint, true);
    const EsquemaCores& cores = LeCores();
    const bool principal = nome == u"frmPrincipal";
    if (!principal) {
        form->setProperty("zkForm", true);
        const int borda = nome == u"frmAlerta" ? 3 : 5;
        if (QLayout* l = form->layout())
            l->setContentsMargins(borda, borda, borda, borda);
        form->resize(form->width(), form->height() + 30);
        // Placed once its layout has given it its size: at creation it has none yet.
        if (!form->findChild<QObject*>(AjustaNaTela::nome(), Qt::FindDirectChildrenOnly))
            form->installEventFilter(new AjustaNaTela(form));
    }
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const QString p = papel(w);
        if (!p.isEmpty())
            w->setProperty("zkPapel", p);
        if (w->objectName() == u"imgChave") {
            if (auto* l = qobject_cast<QLabel*>(w)) {
                l->setPixmap(ImagemPrograma());
                l->setAlignment(Qt::AlignCenter);
            }
        }
    }
    // Comes after the roles are set, because property selectors are evaluated when the sheet is
    // applied and a later change would need a repolish, as in Retira3D.
    form->setStyleSheet(FolhaEstilo(cores, principal));
    form->update();
}

// Wraps each page in a scroll area so that tall pages stay reachable on small screens. Run it
// before CriaFundo, so that the new areas exist when roles are given out and get the "rolagem"
// one.
void RolaPaginas(QTabWidget* abas)
{
    if (!abas)
        return;
    const int atual = abas->currentIndex();
    for (int i = 0; i < abas->count(); ++i) {
        QWidget* pagina = abas->widget(i);
        // A page that is already a scroll area is left alone, so a second call does not wrap it
        // twice.
        if (qobject_cast<QScrollArea*>(pagina))
            continue;
        // Text and states belong to the tab, not the page, and are lost with removeTab, so they
        // are read first and set again below.
        const QString texto = abas->tabText(i);
        const bool ativa = abas->isTabEnabled(i);
        const bool visivel = abas->isTabVisible(i);
        // removeTab does not delete the page; setWidget below hands it to the scroll area, and
        // insertTab gives the area to the tab widget at the same index.
        abas->removeTab(i);
        auto* area = new QScrollArea;
        area->setObjectName(pagina->objectName() + QStringLiteral("_rolagem"));
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidget(pagina);
        abas->insertTab(i, area, texto);
        abas->setTabEnabled(i, ativa);
        abas->setTabVisible(i, visivel);
    }
    // Removing and inserting tabs shifts the selection, so the tab open at the start is chosen
    // again.
    abas->setCurrentIndex(atual);
}

void Retira3D(QWidget* form)
{
    if (!form)
        return;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)
            || qobject_cast<QGroupBox*>(w)) {
            // The editor inside a combo or spin box is passed over, or it would get a second
            // border within the outer one.
            if (qobject_cast<QLineEdit*>(w) && w->parentWidget()
                && (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
                continue;
            if (!w->property("zkPlano").toBool()) {
                w->setProperty("zkPlano", true);
                // A property set after the sheet was applied is not noticed by itself; unpolish
                // and polish make the style match its selectors again. The test above spares
                // widgets that are already flat.
                w->style()->unpolish(w);
                w->style()->polish(w);
            }
        }
    }
}

// Ignores case and gives the first match among all descendants; the form itself is not considered.
QWidget* ProcuraComponente(QWidget* form, const QString& nome)
{
    if (!form)
        return nullptr;
    for (QWidget* w : form->findChildren<QWidget*>())
        if (w->objectName().compare(nome, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

// Pads the number to three digits: 7 gives "Padroes/Modelo007.zvk". Only the path is built;
// whether the file exists is for the caller to check.
QString ArquivoModelo(int numero, const QString& pastaPrograma)
{
    const QString pasta = pastaPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : pastaPrograma;
    return QDir(pasta).filePath(QStringLiteral("Padroes/Modelo%1.zvk").arg(numero, 3, 10, QLatin1Char('0')));
}

QPixmap ImagemPrograma(int lado)
{
    // Registers the resources at the first call, ahead of the pixmap load that needs them; being
    // static, it does not run again.
    static const bool registrado = registraRecursosEstilo();
    (void)registrado;
    const QPixmap original(QStringLiteral(":/zorvik/chave.png"));
    if (original.isNull())
        return {};
    // Fits the image in a square of side `lado` without distorting it: 200 x 100 with 50 gives 50
    // x 25.
    return original.scaled(lado, lado, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Reads the model into a scheme of its own, so a preview does not touch the colours in use. A
// missing file gives a plain grey picture, and a missing key the default.
QPixmap AmostraModelo(int numero, const QString& pastaPrograma)
{
    QPixmap pm(133, 94);
    pm.fill(Qt::lightGray);
    const QString arquivo = ArquivoModelo(numero, pastaPrograma);
    if (!QFile::exists(arquivo))
        return pm;
    const QSettings ini(arquivo, QSettings::IniFormat);
    EsquemaCores c;
    for (const auto& [k, padrao] : tabela())
        c.valores.insert(k, ini.value(QStringLiteral("Cores/") + k, padrao).toString());
    QPainter p(&pm);
    // Painted from back to front: the title colour fills everything, then the form area covers it
    // and leaves a border of 5 and a title strip of 18 at the top.
    p.fillRect(pm.rect(), c.cor(QStringLiteral("CorTituloFundo")));
    p.fillRect(QRect(5, 18, 123, 71), c.cor(QStringLiteral("CorFundoFormulario")));
    p.fillRect(QRect(12, 26, 50, 14), c.cor(QStringLiteral("CorFixa")));
    p.fillRect(QRect(12, 48, 108, 14), c.cor(QStringLiteral("CorEdicaoFundo")));
    p.fillRect(QRect(12, 70, 60, 12), c.cor(QStringLiteral("CorBotao")));
    p.setPen(c.cor(QStringLiteral("CorTituloFonte")));
    p.drawText(QRect(6, 2, 121, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zorvik"));
    p.setPen(c.cor(QStringLiteral("CorFixaFonte")));
    p.drawText(QRect(14, 26, 46, 14), Qt::AlignCenter, QStringLiteral("Abc"));
    p.setPen(c.cor(QStringLiteral("CorEdicaoFonte")));
    p.drawText(QRect(14, 48, 104, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Abc 123"));
    return pm;
}

} // namespace Geral

namespace Geral2 {

// Takes the same amount from each channel and stops at 0: red 20, green 100, blue 200 less 30
// becomes 0, 70, 170. Only the lower end is bounded, so `quantidade` must not be negative. The
// result is opaque.
QColor EscureceCor(const QColor& cor, int quantidade)
{
    const QColor c = cor.toRgb();
    return QColor(qMax(0, c.red() - quantidade), qMax(0, c.green() - quantidade), qMax(0, c.blue() - quantidade));
}

} // namespace Geral2
