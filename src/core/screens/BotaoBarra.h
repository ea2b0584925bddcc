#pragma once
// A button of a screen's button row: named for the tests and the gallery,
// added to the row's layout, and not pressed by Enter on another control
// (the screens move the focus with Enter).

#include <QString>

class QLayout;
class QPushButton;
class QWidget;

QPushButton* botaoBarra(QWidget* pai, QLayout* barra, const char* nome, const QString& texto);
