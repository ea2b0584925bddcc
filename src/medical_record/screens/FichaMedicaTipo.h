#pragma once
// "Ficha Médica (A.S.O.)": the list of one employee's medical records
// (TfrmFichaMedicaTipo), opened by the employee registry on one employee of
// the selected client (Chaves::FichasDoEmpregado). "&Inclui" checks the
// coordinating physician and the PCMSO scope and opens the new-record
// dialog; "&Altera" opens the record editor; "&Elimina" deletes the most
// recent record. Showing and closing keep the employee's dismissal and
// readmission marks in step with the records.

#include "medical_record/FichasEmpregado.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
class QTabWidget;
class TDMBase;

class TfrmFichaMedicaTipo : public QDialog {
    Q_OBJECT
public:
    TfrmFichaMedicaTipo(TDMBase& dm, int empregado, QWidget* parent = nullptr);

    // Reads the employee's records again and stands on the last one.
    void carrega();
    void inclui();
    void altera();
    void elimina();
    // The selected record, 0 when the list is empty.
    int fichaSelecionada() const;

    QLabel* pnlColaborador = nullptr;
    QTabWidget* abas = nullptr;
    QTableWidget* grdFichas = nullptr;
    QPushButton* bbInclui = nullptr;
    QPushButton* bbAltera = nullptr;
    QPushButton* bbCabecalho = nullptr;
    QPushButton* bbElimina = nullptr;
    QPushButton* bbBaixaLote = nullptr;
    QPushButton* bbVisualiza = nullptr;
    QPushButton* bbFecha = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ajusta();
    class QHBoxLayout* botoes();
    TDMBase& m_dm;
    int m_cliente = 0;
    int m_empregado = 0;
    bool m_transferido = false;
    bool m_ajustado = false;
    QVector<FichasEmpregado::LinhaLista> m_linhas;
};
