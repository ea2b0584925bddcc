#pragma once
// The harmful-agent association `TfrmAgentesCadAssocNocivos` ("Associação
// de Agentes Nocivos - S-2240"): eSocial Table 24 by group tab, searched by
// description or code, and "Confirmar A&ssociação" (or a double click),
// which links the catalogue's current agent to the chosen code by the rules
// of AssociacaoNocivos. With a risk to associate handed over by the PCMSO
// scope (TDMBase::RiscoCompostoAAssociar_codigo) the catalogue runs
// confirma() without showing the dialog, and the dialog closes once the
// association went through.

#include "catalogues/AssociacaoNocivos.h"

#include <QDialog>

class QButtonGroup;
class QLineEdit;
class QTabBar;
class QTableWidget;
class TDMBase;

class TfrmAgentesCadAssocNocivos : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAgentesCadAssocNocivos(TDMBase& dm, QWidget* parent = nullptr);

    // The agent the association links (the catalogue's current row).
    void defineAgente(int idEmpresa, int idAgente);

    // "Confirmar A&ssociação".
    void confirma();
    // ProcessaAssociacaoRiscoNocivo: the code handed in, or the list's
    // current row when empty.
    bool ProcessaAssociacaoRiscoNocivo(const QString& codigo);

    // The list shown: the group of the selected tab, with the search.
    void escolheAba(int aba);
    QList<AssociacaoNocivos::LinhaTabela24> linhas() const { return m_linhas; }

private:
    void carrega();
    void mostra();

    TDMBase& m_dm;
    int m_idEmpresa = 0;
    int m_idAgente = 0;
    QList<AssociacaoNocivos::LinhaTabela24> m_linhas;
    QTabBar* pcRiscosNocivo;
    QButtonGroup* rgOpcaoProcura;
    QLineEdit* mePesquisa;
    QTableWidget* dbgNocivos;
};
