#pragma once
// The scope screen's page "S-2240 - Cond. Amb. Trab. - Agentes Nocivos":
// the Table-24 list by group (`pcRiscosNocivo`, `dbgAgentesNocivosCadastrados`)
// with its search, and the group's launched harmful agents
// (`dbgAgentesNocivosLancados`), both in the colours of their groups.
// Includes a code under the table's rules (the absence code's question,
// association codes through their catalogue agents, the "05.01.001" picker),
// deletes a launched row with its equipment, and on a double click edits
// the row (the eSocial agent editor, read-only on a closed base year) or
// replaces its code in every group of the client's year. "Agentes" opens
// the agent catalogue with the hand-over of the launched row and of an
// association code; "Gerar eventos S-2240" runs the eSocial builder when one
// is registered. A change of the group's rows emits grupoAlterado().

#include "pcmso/NocivosGrupo.h"
#include "pcmso/screens/PaginaEscopo.h"

#include <vector>

class QButtonGroup;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabBar;
class QTableWidget;
class TDMBase;
namespace zk::grid {
class DataGrid;
class PagedQueryModel;
}

class PaginaNocivosGrupo : public PaginaEscopo {
    Q_OBJECT
public:
    PaginaNocivosGrupo(TDMBase& dm, QWidget* parent = nullptr);
    void mostra(const ContextoEscopo& c) override;

    // The page's operations, as its buttons and lists run them.
    void incluiAgenteNocivo(); // "Inclui Agente Nocivo", double click on the Table-24 list
    void eliminaAgenteNocivo(); // "Elimina Agente Nocivo"
    void editaOuSubstitui(); // double click on the launched list
    void agentes(); // "Agentes"
    void geraEventos(); // "Gerar eventos S-2240"
    void MostraeSocialNocivo(bool mostra);
    void ProcessaNocivosLancados();
    void ProcessaTabelaNocivos();

    const std::vector<NocivosGrupo::Lancado>& lancados() const { return m_lancados; }
    bool esticado() const { return m_esticado; }

    QTabBar* pcRiscosNocivo;
    QLineEdit* meProcuraTabelaRiscoNocivo;
    QButtonGroup* rgProcuraTabelaRiscoNocivo;
    zk::grid::DataGrid* dbgAgentesNocivosCadastrados;
    QTableWidget* dbgAgentesNocivosLancados;
    QWidget* pCadastrados;
    QWidget* pLancados;
    QPushButton* bbIncluiAgenteNocivo;
    QPushButton* bbEliminaAgenteNocivo;
    QPushButton* bbAgentes;
    QPushButton* bbGerarEventos;
    QMenu* pMenuNocivos;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void RedimensionaPaineisNocivo();
    void substitui(const NocivosGrupo::Lancado& l);
    const NocivosGrupo::Lancado* lancadoAtual() const;

    TDMBase& dm_;
    ContextoEscopo m_ctx;
    zk::grid::PagedQueryModel* m_tabela;
    std::vector<NocivosGrupo::Lancado> m_lancados;
    QAction* m_acaoTamanho = nullptr;
    bool m_esticado = false;
    bool Mostrar_eSocialNocivo = true;
};
