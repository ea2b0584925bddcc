#pragma once
// The scope screen's page "Fatores de Risco Ocupacionais": the pages of
// risk groups by letter (`pcRiscos`), the catalogue list of the page's
// letter ("CADASTRADOS", `dbgAgentes`) with its text search, and the
// group's launched agents ("LANÇADOS", `dbgLancados`), both in the colours
// of the letters. Includes an agent with its occurrence and grade
// (TfrmPCMSOLancRiscos), changes or deletes a launched one, opens the agent
// catalogue, exports a catalogue agent to the standard risk list and
// imports one from it, and stretches or shrinks the catalogue list. A change
// of the group's rows emits grupoAlterado(); a failed write is shown and
// leaves the group as it was. On a closed base year it only shows.

#include "pcmso/screens/PaginaEscopo.h"

#include <QVariantMap>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabBar;
class TDMBase;
namespace zk::grid {
class DataGrid;
class PagedQueryModel;
}

class PaginaRiscosGrupo : public PaginaEscopo {
    Q_OBJECT
public:
    PaginaRiscosGrupo(TDMBase& dm, QWidget* parent = nullptr);
    void mostra(const ContextoEscopo& c) override;

    // The page's operations, as its buttons and lists run them.
    void incluiAgente(); // "Inclui Agente", double click and Enter on the catalogue
    void alteraAgente(); // double click on the launched list
    void eliminaAgente(); // "Elimina Agente"
    void cadastroAgentes(); // "Cadastro de Agentes"
    void exportaRiscoPadrao(); // "Exporta p/ Riscos Padrão"
    void importaRiscosPadrao(); // "Importa dos Riscos Padrão"
    void MostraeSocial(bool mostra); // true: the catalogue list stretched
    // Includes the agent of the catalogue columns `agente` into the group.
    void incluiAgente(const QVariantMap& agente);

    QChar letra() const;
    bool esticado() const { return m_esticado; }

    QTabBar* pcRiscos;
    QCheckBox* cgAgentesSocial;
    QLineEdit* meProcura;
    QButtonGroup* rgProcura;
    zk::grid::DataGrid* dbgAgentes;
    zk::grid::DataGrid* dbgLancados;
    QWidget* pCadastrados;
    QWidget* pLancados;
    QPushButton* bIncluiAgente;
    QPushButton* bEliminaAgente;
    QPushButton* LMDButton3;
    QPushButton* bImportaRiscosPadrao;
    QMenu* pMenuPCMSO;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void pcRiscosChange();
    void recarregaLancados();
    void recarregaCatalogo(bool filtroESocial);
    void pesquisa();
    void RedimensionaPaineis();
    void restauraLinhas(int catalogo, int lancado);
    bool podeEditar() const;

    TDMBase& dm_;
    ContextoEscopo m_ctx;
    zk::grid::PagedQueryModel* m_catalogo;
    zk::grid::PagedQueryModel* m_lancados;
    QAction* m_acaoTamanho = nullptr;
    int m_modoBusca = 0;
    bool m_esticado = false;
    bool Mostrar_eSocial = true;
    bool m_pesquisando = false;
};
