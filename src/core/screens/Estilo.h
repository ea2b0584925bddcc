#pragma once
// The colour scheme and the one look of every screen.
//
// The scheme lives in section "Cores" of the per-user VelmoraWork.INI (22
// keys with their defaults, colours as Windows BGR integers written in
// decimal or as "$" + hexadecimal). Geral::LeCores reads it (and writes the
// defaults once); Geral::CriaFundo, called by every form at creation, turns
// the scheme into one Qt style sheet and marks each widget with the role its
// kind, name and "tag" property give it (fixed, edit, mandatory, title...).
// Geral::Retira3D, called at show, flattens edit fields. A colour value that
// is not an integer falls back to that key's default; nothing here throws.
//
// The widget property "tag" (int) plays the designer's Tag: 1 mandatory
// caption / read-only look, 2 fixed panel, 5 plain panel, 50 read-only memo.

#include <QColor>
#include <QMap>
#include <QMargins>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QCoreApplication;
class QTabWidget;
class QWidget;

namespace Geral {

struct EsquemaCores {
    QMap<QString, QString> valores; // key -> text as read

    QString texto(const QString& chave) const;
    // The key's colour; its default's when the text is not an integer.
    QColor cor(const QString& chave) const;
};

// Keys of section "Cores" in file order, and each key's default text.
const QStringList& ChavesCores();
QString PadraoCor(const QString& chave);

// Text "$00BBGGRR" or decimal BGR into a colour; `ok` false (and black) when
// the text is not an integer.
QColor CorBGR(const QString& texto, bool* ok = nullptr);
// A colour as the decimal BGR text the INI file keeps.
QString TextoBGR(const QColor& cor);

// The per-user INI file (<per-user folder>/VelmoraWork.INI), in the run's
// per-user folder or in `pastaUsuario`. The one place that names the file.
QString ArquivoIniUsuario();
QString ArquivoIniUsuario(const QString& pastaUsuario);

// Reads the scheme of `arquivoIni` (default: ArquivoIniUsuario()) into the
// process-wide scheme and returns it. When CONTROLE reads "0" the file gets
// CONTROLE "1", FUNDO "2" and the colour keys other than CorFonteFormulario.
const EsquemaCores& LeCores(const QString& arquivoIni = {});
const EsquemaCores& Cores();
// Changes one value of the process-wide scheme (not the file).
void DefineValorCor(const QString& chave, const QString& valor);

// WCAG's relative luminance of a colour (0 black .. 1 white) and the
// contrast ratio of two colours (1 .. 21).
double Luminancia(const QColor& cor);
double Contraste(const QColor& a, const QColor& b);
// The contrast text keeps on its background in every colour model.
constexpr double kContrasteMinimo = 4.5;
// `texto` when it keeps kContrasteMinimo on each of `fundos`; otherwise black
// or white, whichever reads better on the worst of them. A colour model's
// pair that reads badly is shown readable rather than as chosen.
QColor TextoLegivel(const QColor& texto, const QList<QColor>& fundos);

// `fundo` darkened (for a light text) or lightened (for a dark one) just
// enough that `texto` keeps kContrasteMinimo on it: a status colour keeps its
// hue and its text stays readable.
QColor FundoLegivel(const QColor& fundo, const QColor& texto);

// `base` with its selection and its disabled texts made readable
// (kContrasteMinimo): the text of a selected row on its highlight, and a value
// shown disabled (a box, a check or radio caption, a group title) on its
// background. A disabled push button keeps its greyed text: it is an action
// not available, not a value; `combo` makes ButtonText readable too, for
// combo boxes (their value is drawn in it). Returns `base` itself when it
// reads already.
QPalette PaletaLegivel(const QPalette& base, bool combo = false);

// The style sheet of a form under `cores`; `principal` for the main window
// (no title-colour frame).
QString FolhaEstilo(const EsquemaCores& cores, bool principal);

// Styles one form: frameless forms, centring, frame, and each widget's role.
void CriaFundo(QWidget* form);
// The room a window manager's frame takes (a title bar and thin borders),
// allowed for a window whose frame is not drawn yet: the frame is known only
// once the window has been shown.
inline const QMargins kMolduraPrevista(4, 30, 4, 4);
// Fits `form` into the available area of its screen and centres it on the
// window it opens over (on the screen when none is shown). CriaFundo runs it
// at the form's first show.
void AjustaNaTelaDisponivel(QWidget* form);
// Shrinks a top-level window that is not maximised, as far as its minimum
// size lets it, so that it and its frame fit the available area of its
// screen, and moves one that lies off that area back onto it.
void CabeNaTela(QWidget* janela);
// The largest client area a window gives itself from its contents: what its
// screen leaves under a frame, and no more than a 1366×768 desktop leaves
// under a title bar and a 40 px panel (1366×700), the smallest the program
// is made for. Longer contents scroll.
QSize TamanhoUtil(const QWidget* janela);
// Makes `janela` as tall as the tallest page of `abas` asks (pages that
// RolaPaginas put in scroll areas included, whose own size hint stops short
// of their page), within TamanhoUtil, never shorter than it is.
void CresceParaAsPaginas(QWidget* janela, QTabWidget* abas);
// Runs CabeNaTela on every window the application shows, at each show.
// Returns the filter (owned by `app`; deleting it stops it).
QObject* InstalaAjusteDeJanelas(QCoreApplication* app);

// Puts each page of `abas` inside a scroll area of its own, so a long form
// scrolls inside its tab instead of making the window taller than the screen.
void RolaPaginas(QTabWidget* abas);

// Flat borders on the edit fields and boxes of the form.
void Retira3D(QWidget* form);

// The form's descendant named `nome`, letter case ignored, or nullptr.
QWidget* ProcuraComponente(QWidget* form, const QString& nome);

// The program's own picture (a key on the title colour's badge), `lado`
// pixels square: the login shows it beside the operator's name.
QPixmap ImagemPrograma(int lado = 96);

// The sample picture of colour model `numero` (1..11) drawn from its file in
// <program folder>/Padroes; a grey picture when the file is missing.
QPixmap AmostraModelo(int numero, const QString& pastaPrograma = {});
QString ArquivoModelo(int numero, const QString& pastaPrograma = {});

} // namespace Geral

namespace Geral2 {
// Each of red, green and blue lowered by `quantidade`, floored at 0.
QColor EscureceCor(const QColor& cor, int quantidade);
} // namespace Geral2
