#pragma once
// The printed exam list: `TfrmCadExamesImp` ("Seleção de Exames para
// Impressão") chooses the exams (all, by category, one by one),
// `TfrmCadExamesImpSel` ("Exames Selecionados") lets the prices change for
// this printout only; ImpressaoExames::relatorio() lays out the list.

#include "catalogues/ImpressaoExames.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QTableWidget;
class TDMBase;

class TfrmCadExamesImp : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCadExamesImp(TDMBase& dm, QWidget* parent = nullptr);

    // The chosen exams as confirmed, sorted by description (after an accept).
    QList<ImpressaoExames::Exame> mdExamesSel;

    void carrega(); // the list of the chosen category, every tick cleared
    void marcaTodos(bool sim); // "&Selecionar Todos" / "&Limpar Seleção"
    void imprime(); // "&Imprime"
    QList<ImpressaoExames::Exame>& mdExames() { return m_exames; }

private:
    void mostra();

    TDMBase& m_dm;
    QList<ImpressaoExames::Exame> m_exames;
    QComboBox* cbCategoria;
    QLineEdit* edProcura;
    QTableWidget* dbgExames;
};

class TfrmCadExamesImpSel : public QDialog {
    Q_OBJECT
public:
    TfrmCadExamesImpSel(QList<ImpressaoExames::Exame>& exames, QWidget* parent = nullptr);
    void confirma(); // "C&onfirma": the typed prices go into the list

private:
    QList<ImpressaoExames::Exame>& m_exames;
    QTableWidget* dbgSel;
};
