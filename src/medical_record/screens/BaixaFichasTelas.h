#pragma once
// The screens that close records without entering each result: the batch
// closing of the selected client's open records picked one by one, with its
// confirmation window, and the automatic closing of a client's (or every
// client's) records of a period. Enter moves the focus forward, Esc back.

#include "medical_record/BaixaEditor.h"
#include "medical_record/BaixaFichas.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class QTableWidget;
class TDMBase;
namespace zk::grid {
class DateEdit;
}

// Enter moves the focus forward (or presses the focused button), Esc back.
class DialogoBaixa : public QDialog {
    Q_OBJECT
public:
    explicit DialogoBaixa(QWidget* parent = nullptr);
};

// The ticked lines of the batch list; "&Baixar" confirms, closing it in any
// other way cancels.
class TfrmEmpregadosBaixaFichaLoteSel : public DialogoBaixa {
    Q_OBJECT
public:
    TfrmEmpregadosBaixaFichaLoteSel(const QVector<BaixaFichas::LinhaLote>& linhas, QWidget* parent = nullptr);

    QTableWidget* gLista = nullptr;
    QPushButton* bbBaixar = nullptr;
    QPushButton* bbCancela = nullptr;
};

// "Baixas de Fichas em Lote": the open records of the selected client, one
// line per record. Closes only the ticked records, and only for an operator
// with the batch-closing right.
class TfrmEmpregadosBaixaFichaLote : public DialogoBaixa {
    Q_OBJECT
public:
    explicit TfrmEmpregadosBaixaFichaLote(TDMBase& dm, QWidget* parent = nullptr);

    QLabel* lCliente = nullptr;
    QTableWidget* gLista = nullptr; // column 0 ticks "Baixar"
    QCheckBox* cbSelecionaTodos = nullptr;
    QPushButton* bbConfirma = nullptr;
    QPushButton* bbFecha = nullptr;

    void carrega();
    void confirma();

private:
    TDMBase& m_dm;
    QVector<BaixaFichas::LinhaLote> m_linhas;
};

// "Baixa Automática das Fichas Médicas".
class TfrmBaixaAutomaticaFichas : public DialogoBaixa {
    Q_OBJECT
public:
    explicit TfrmBaixaAutomaticaFichas(TDMBase& dm, QWidget* parent = nullptr);

    QComboBox* cbCliente = nullptr; // "Todos" first (id 0)
    zk::grid::DateEdit* edDataInicial = nullptr;
    zk::grid::DateEdit* edDataFinal = nullptr;
    QPushButton* bbConfirma = nullptr;
    QPushButton* bbFecha = nullptr;

    void confirma();

private:
    TDMBase& m_dm;
};

// "Configuração de Datas": the record editor's one-step closing or reopening
// of its record. "&Ok" checks the closing's dates in order (errors keep the
// focus on their date, questions not answered Yes too); the reopening
// confirms at once. The two groups of dates show only for the closing.
class TfrmFichaMedicaDataBaixaExCompl : public DialogoBaixa {
    Q_OBJECT
public:
    // `resultadoApos` tells whether some exam row of the record has a result
    // dated after a conclusion date.
    TfrmFichaMedicaDataBaixaExCompl(const BaixaEditor::Datas& iniciais, const QDate& dataExame,
        std::function<bool(const QDate&)> resultadoApos, QWidget* parent = nullptr);

    QRadioButton* rbBaixa = nullptr;
    QRadioButton* rbPendencia = nullptr;
    QWidget* pnlDatas = nullptr;
    zk::grid::DateEdit* edSolicitacao = nullptr;
    zk::grid::DateEdit* edBaixa = nullptr;
    zk::grid::DateEdit* edConclusao = nullptr;
    QPushButton* bbOk = nullptr;
    QPushButton* bbCancela = nullptr;

    bool pendencia() const;
    BaixaEditor::Datas datas() const;
    void confirma();

private:
    QDate m_dataExame;
    std::function<bool(const QDate&)> m_resultadoApos;
};
