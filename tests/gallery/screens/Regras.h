// The gallery's rules: each file of this folder that holds rules registers
// them here, and the gallery runs every registered rule over every window it
// opens. A rule adds one line per fault to `falhas`, naming the widget
// (nomeDe) so the fault can be found in the screen's code.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class QImage;
class QLineEdit;
class QWidget;

namespace galeria {

constexpr int kLargura = 1366;
constexpr int kAltura = 768;

// When a rule runs: once for each window as it opens, or for every view of
// it (the window as opened and each tab page brought forward).
enum class Quando { Janela, Vista };

using Regra = void (*)(QWidget* janela, QStringList& falhas);

// Registers a rule; returns a value so a file registers its rules as it
// initialises a constant.
int registra(Quando quando, Regra regra);
void aplica(Quando quando, QWidget* janela, QStringList& falhas);

// Qt's inner parts of composite widgets (item views, spin and combo boxes,
// calendars, tab bars), and Qt's own named children.
bool interno(const QWidget* w, const QWidget* janela);
// The page of a scroll area: it may be larger than what shows of it.
bool paginaRolante(const QWidget* w);
// An input: line edit, combo box, spin and date box, plain text edit.
bool eEntrada(const QWidget* w);
QString nomeDe(const QWidget* w);
// The widest line of the text in the widget's font.
int larguraDoTexto(const QWidget* w, const QString& texto);
// The width a line edit has for its text.
int larguraUtilDaLinha(QLineEdit* e);
// The contrast of what shows in `r` of the picture.
double contrasteVisto(const QImage& img, const QRect& r);

} // namespace galeria
