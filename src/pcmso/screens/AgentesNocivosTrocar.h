#pragma once
// The code picker of the harmful-agent replacement
// `TfrmAgentesNocivosTrocar` ("Substituição de Agentes Nocivos"): the banner
// of the code to replace, and the Table-24 rows of the physical, chemical
// and biological groups with the search of the S-2240 page. "&Seleciona" or
// a double click asks whether to replace in every launch of the client;
// Yes sets tag() to 1 and closes, with the chosen row in codigo().

#include "pcmso/screens/DialogoRisco.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QTabBar;
class TDMBase;
namespace zk::grid {
class DataGrid;
class PagedQueryModel;
}

class TfrmAgentesNocivosTrocar : public DialogoRisco {
    Q_OBJECT
public:
    explicit TfrmAgentesNocivosTrocar(TDMBase& dm, QWidget* parent = nullptr);

    void seleciona();
    int tag() const { return m_tag; }
    QString codigo() const { return m_codigo; }

    QLabel* pBanner;
    QTabBar* pcGrupos;
    QLineEdit* meProcura;
    QButtonGroup* rgProcura;
    zk::grid::DataGrid* dbgTabela24;
    QPushButton* bbSeleciona;

private:
    void carrega();

    TDMBase& m_dm;
    zk::grid::PagedQueryModel* m_tabela;
    int m_tag = 0;
    QString m_codigo;
};
