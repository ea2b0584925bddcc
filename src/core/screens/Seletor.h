#pragma once
// The picker pattern of the small choosers (a client, a professional): a
// list (`dbgManut`) under a search box (`edtPesquisa`) that takes capitals,
// with "&Confirma" (`bbGrava`, the default, Alt+C), "&Cancela" (`bbCancela`)
// and the close button "X" (`LMDButton1`). Enter on the list, a double click
// or "&Confirma" chooses (confirma()); Enter in the box is the search's
// (enterNaPesquisa: by default on to the list, when it has rows), never the
// default button's; Enter elsewhere moves to the next box; Esc, "&Cancela"
// and "X" close without choosing. Up/Down/PageUp/PageDown in
// the box go to the list (with setasMovemLinha, only when it has rows, and
// they move its row too). A picker states its title, its columns and its own
// widgets of the search row, implements confirma() and what the typing
// does, fills the list itself and, once built, styles itself
// (Geral::CriaFundo).

#include <QDialog>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;

class Seletor : public QDialog {
    Q_OBJECT
public:
    Seletor(const QString& nome, const QString& titulo, const QString& rotulo, const QStringList& colunas,
        QWidget* parent = nullptr);

    QLineEdit* edtPesquisa;
    QPushButton* bbGrava;
    QPushButton* bbCancela;
    QPushButton* LMDButton1;
    QTableWidget* dbgManut;

    // "&Confirma", Enter on the list and the double click.
    virtual void confirma() = 0;

protected:
    // Widgets of the search row: before the box, and between the box and "X".
    void antesDaPesquisa(QWidget* w);
    void depoisDaPesquisa(QWidget* w);
    // The row chosen; -1, after the message `vazio`, when there is none of
    // the `total` rows.
    int linhaEscolhida(int total, const QString& vazio) const;
    // The text after each edit, already in capitals.
    virtual void textoDigitado(const QString& texto) { Q_UNUSED(texto); }
    // Enter in the search box: the list, with its first row when none is current.
    virtual void enterNaPesquisa();
    bool setasMovemLinha = false;

    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QHBoxLayout* m_topo;
    int m_antes = 1; // where the next widget before the box goes
};
