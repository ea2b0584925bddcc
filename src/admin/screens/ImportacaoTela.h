#pragma once
// The employee spreadsheet import screen `TfrmImportacaoDados`: picks the
// workbook, has ImportacaoEmpregados read and check it, shows the grid with
// the marked cells and the error list, and imports into the selected client
// (TDMBase::cliente()) only after a clean reading, all rows or none.
// Opened modally through the opener registry (TelasManutencao).
//
// Every failure of the rules arrives as zk::Error and is shown here; the
// questions are asked before any transaction starts.

#include "admin/ImportacaoEmpregados.h"
#include "admin/screens/TelaImportacao.h"

#include <QDialog>

class TDMBase;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QTextEdit;

class TfrmImportacaoDados : public QDialog {
    Q_OBJECT
public:
    explicit TfrmImportacaoDados(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmImportacaoDados() override;

    // The file picker; tests replace it (empty: the dialog). Returns the path or empty.
    using EscolheArquivo = TelaImportacao::EscolheArquivo;
    static void setEscolheArquivo(EscolheArquivo escolhe);

    void escolhePlanilha();   // "..."
    void lePlanilha();        // "Ler Planilha do Excel"
    void processaImportacao(); // "Processar Importação"
    void selecionaTodos(bool marcado);

    bool CelulaComFalha = false;

private:
    unsigned camposEscolhidos() const;
    void mostraGrade();

    TDMBase& m_dm;
    ImportacaoEmpregados::Leitura m_leitura;
    QTabWidget* m_paginas = nullptr;
    QLabel* lCliente = nullptr;
    QLabel* pCliente = nullptr;
    QLineEdit* edtPlanilha = nullptr;
    QPushButton* m_btnPlanilha = nullptr;
    QPushButton* m_btnLer = nullptr;
    QPushButton* m_btnProcessar = nullptr;
    QTableWidget* sgImporta = nullptr;
    QTextEdit* mStatus = nullptr;
    QList<QPair<QCheckBox*, unsigned>> m_campos;
};
