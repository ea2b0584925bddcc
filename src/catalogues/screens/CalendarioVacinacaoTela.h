#pragma once
// `TfrmCalendarioVacinacao` ("Calendário de Vacinação Ocupacional (SBIm)"):
// the selected client's functions, each with its eight vaccine marks and
// "Ignorar", edited in memory and written by "&Grava"; "&Cancela" writes
// nothing (the rows made at opening for functions without one stay). A
// failure while the rows are prepared or saved is shown; a failed save
// keeps the marks on screen. `TfrmConsultaCalendarioVac` shows the
// reference table of occupational vaccines.

#include <QDialog>

class QLabel;
class QScrollArea;
class QTableWidget;
class TDMBase;

class TfrmCalendarioVacinacao : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCalendarioVacinacao(TDMBase& dm, QWidget* parent = nullptr);

    void grava();
    void ignorarTodas(bool ignorar);
    void consultaTabela();
    QTableWidget* grade() const { return m_grade; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void carrega();

    TDMBase& m_dm;
    int m_cliente = 0;
    QLabel* lCliente = nullptr;
    QTableWidget* m_grade = nullptr;
};

class TfrmConsultaCalendarioVac : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConsultaCalendarioVac(QWidget* parent = nullptr);
};
