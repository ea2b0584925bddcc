#pragma once
// The small modal dialogs of the risk pages: Enter moves the focus to the
// next control and Esc to the preceding one (the key is consumed; a button
// with the focus still takes Enter), and a close button "X" (`LMDButton1`,
// hint "Fecha") closes without a choice. Each dialog builds its boxes with
// the form builder into area() and styles itself once built (estiliza()).

#include <QDialog>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

class DialogoRisco : public QDialog {
    Q_OBJECT
public:
    DialogoRisco(const QString& nome, const QString& titulo, QWidget* parent = nullptr);

    QPushButton* LMDButton1;

protected:
    QVBoxLayout* area() const { return m_area; }
    // A button of the bottom row.
    QPushButton* botao(const QString& nome, const QString& texto);
    void estiliza();
    void keyPressEvent(QKeyEvent* e) override;

private:
    QVBoxLayout* m_area;
    QHBoxLayout* m_botoes;
};
