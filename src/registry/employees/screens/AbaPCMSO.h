#pragma once
// The employee screen's PCMSO tab: a read-only browser over the selected
// client's scope in its last base year. Page "Formatação": the sectors with
// groups, the groups of the chosen sector and their functions, the
// clinical-exam periodicity line and the age-band note. Page "Riscos /
// Exames Complementares / Periodicidade": the chosen sector and group, the
// group's agents in their risk colours and its exams with their kinds and
// months, reloaded whenever the page is entered. Nothing here writes; the
// current group is handed to TDMBase::IdEscopo when the tab is entered.

#include <QWidget>

class QLabel;
class QTabWidget;
class QTableWidget;
class TDMBase;

namespace zk::data {
class Connection;
}

class AbaPCMSO : public QWidget {
    Q_OBJECT
public:
    AbaPCMSO(TDMBase& dm, zk::data::Connection& c, QWidget* parent = nullptr);

    // The sectors of the client (the screen shown), then the first one's groups.
    void carrega(int idCliente);
    // The tab entered: back to "Formatação", the current group to IdEscopo.
    void aoEntrar();
    int grupoAtual() const; // ID_ESCOPO; 0 when none

    QTabWidget* pcEscopo;
    QTableWidget *dbgSetoresFormatacoes, *dbgFormatacoes, *dbgFuncoes, *dbgAgentes, *dbgExames;
    QLabel *lPeriodicidade, *lPorFaixa, *pSetor, *pFormatacao;

private:
    void processaEscopoFuncoes(); // the groups of the current sector
    void mostraGrupo(); // periodicity, panels and functions of the current group
    void mostraAgentesExames();
    QString setorAtual() const;

    TDMBase& m_dm;
    zk::data::Connection& m_c;
    int m_idCliente = 0;
    int m_anoBase = 0;
    QList<QString> m_periodicidades; // of the listed groups, by row
};
