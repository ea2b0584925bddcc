#pragma once
// The simpler employee import screen `TfrmImportacaoMedicoes` ("Importação de
// Avaliações"): the client chosen in its box (the selected one first), the
// workbook read and checked by ImportacaoMedicoes, the grid with the cells
// marked "INVÁLIDA" in white on red and their list, and the import into the
// chosen client, all rows or none, only after a clean reading. Its button
// "Exportar Planilha Básica para Excel" opens `TfrmImportacaoMedicoesPlanilha`,
// which does nothing. Opened modally through the opener registry
// (TelasManutencao).

#include "admin/ImportacaoMedicoes.h"
#include "admin/screens/TelaImportacao.h"

#include <QDialog>

class TDMBase;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace zk::data {
class DataSet;
}
namespace zk::grid {
class FieldBinder;
}

class TfrmImportacaoMedicoes : public QDialog {
    Q_OBJECT
public:
    explicit TfrmImportacaoMedicoes(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmImportacaoMedicoes() override;

    // The file picker; tests replace it (empty: the dialog). Returns the path or empty.
    using EscolheArquivo = TelaImportacao::EscolheArquivo;
    static void setEscolheArquivo(EscolheArquivo escolhe);

    void escolhePlanilha(); // "..."
    void lePlanilha(); // "Ler Planilha do Excel"
    void processaImportacao(); // "Processar Importação"
    void exportaPlanilhaBasica(); // "Exportar Planilha Básica para Excel"

protected:
private:
    void carregaClientes();
    void mostraGrade();

    TDMBase& m_dm;
    zk::data::DataSet* m_semDados = nullptr;
    zk::grid::FieldBinder* m_binder = nullptr;
    ImportacaoMedicoes::Leitura m_leitura;
    bool m_lida = false;
    QTabWidget* m_paginas = nullptr;
    QLabel* pCliente = nullptr;
    QComboBox* cbCliente = nullptr;
    QLineEdit* edtPlanilha = nullptr;
    QPushButton* m_btnProcessar = nullptr;
    QTableWidget* sgImporta = nullptr;
    QPlainTextEdit* mStatus = nullptr;
};

// "Exportação de Planilha Básica para Excel": "&Ok" does nothing, "&Cancela" closes.
class TfrmImportacaoMedicoesPlanilha : public QDialog {
    Q_OBJECT
public:
    explicit TfrmImportacaoMedicoesPlanilha(QWidget* parent = nullptr);
};
