#pragma once
// The result entry of one exam row ("Lançamento da Apresentação") and the
// results screen listing the record's exams ("Resultado de Exames"). The
// entry writes its row at once, by its whole key. Enter moves the focus
// forward; Esc closes.

#include "medical_record/ResultadoExames.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TDMBase;
namespace zk::grid {
class DateEdit;
}

// "Clínica/Responsável:": the responsible's id (up to four digits) with the
// name beside it, shown when the field is left with text in it ("Responsável
// não cadastrado" for an id without row); the button beside it, or the Right
// arrow in it, opens the responsibles as a picker and the field takes the
// chosen id.
class CampoResponsavel : public QWidget {
    Q_OBJECT
public:
    CampoResponsavel(TDMBase& dm, QWidget* parent = nullptr);

    QLineEdit* edResponsavel = nullptr;
    QPushButton* bbResponsavel = nullptr;
    QLabel* lNomeResponsavel = nullptr;

    int id() const;
    void define(int id);
    void mostra();
    void escolhe();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TDMBase& m_dm;
};

class TfrmResultadoExamesLanc : public QDialog {
    Q_OBJECT
public:
    // `daTela`: the results screen's presentation date (invalid from elsewhere).
    TfrmResultadoExamesLanc(
        TDMBase& dm, const ResultadoExames::Chave& chave, const QDate& daTela = {}, QWidget* parent = nullptr);

    QLabel* lExame = nullptr;
    QComboBox* cbResultado = nullptr;
    QLabel* lExterno = nullptr;
    QComboBox* cbExterno = nullptr;
    zk::grid::DateEdit* edSolicitacao = nullptr;
    zk::grid::DateEdit* edApresentacao = nullptr;
    CampoResponsavel* responsavel = nullptr;
    QLineEdit* edResponsavel = nullptr; // responsavel's
    QLabel* lNomeResponsavel = nullptr; // responsavel's
    QPlainTextEdit* mValores = nullptr;
    QPushButton* bbGrava = nullptr;
    QPushButton* bbCancela = nullptr;

    void grava();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    TDMBase& m_dm;
    ResultadoExames::Chave m_chave;
    bool m_ocupacional = false;
};

class TfrmResultadoExames : public QDialog {
    Q_OBJECT
public:
    TfrmResultadoExames(TDMBase& dm, int idFicha, QWidget* parent = nullptr);

    zk::grid::DateEdit* edApresentacao = nullptr;
    QTableWidget* gExames = nullptr;
    QPushButton* bbLanca = nullptr;
    QPushButton* bbFecha = nullptr;

    void carrega();
    void lanca();
    void ajustaColunas();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    TDMBase& m_dm;
    int m_idFicha;
    QVector<ResultadoExames::Chave> m_chaves;
};
