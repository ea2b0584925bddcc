/*
 * Shows a list of agents in a read-only table and hands back the number of the one picked. The
 * caller fills it with preenche, runs the dialog and then reads AgenteNocivoAssociado_a_Outros.
 * The table holds only texts; the choice is read from a copy of the list, so row numbers and list
 * positions must stay in step.
 */
#include "pcmso/screens/AgentesNocivosOutros.h"

#include "core/Dialogos.h"
#include "pcmso/screens/CoresNocivos.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/GrowingColumn.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TfrmAgentesNocivosOutros::TfrmAgentesNocivosOutros(QWidget* parent)
    : DialogoRisco(QStringLiteral("frmAgentesNocivosOutros"),
        QStringLiteral("Outros Agentes Nocivos Associados (05.01.001)"), parent)
{
    // The four columns correspond in order to the texts put together in preenche.
    dbgAgentes = new QTableWidget(0, 4, this);
    dbgAgentes->setObjectName(QStringLiteral("dbgAgentes"));
    dbgAgentes->setHorizontalHeaderLabels({ QStringLiteral("Agente eSocial S-1"), QStringLiteral("Agente eSocial 2.5"),
        QStringLiteral("Descrição"), QStringLiteral("Risco") });
    dbgAgentes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgAgentes->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgAgentes->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgAgentes->verticalHeader()->setVisible(false);
    zk::grid::widenToTitles(dbgAgentes);
    // Column 2 is "Descrição", the one that takes up the spare width.
    zk::grid::growColumn(dbgAgentes, 2);
    dbgAgentes->setMinimumWidth(640);
    area()->addWidget(dbgAgentes);
    bbSeleciona = botao(QStringLiteral("bbSeleciona"), QStringLiteral("&Seleciona"));
    connect(bbSeleciona, &QPushButton::clicked, this, &TfrmAgentesNocivosOutros::seleciona);
    connect(dbgAgentes, &QTableWidget::cellDoubleClicked, this, &TfrmAgentesNocivosOutros::seleciona);
    estiliza();
}

void TfrmAgentesNocivosOutros::preenche(const std::vector<NocivosGrupo::AgenteAssociado>& agentes)
{
    // Clearing the result first means that a refilled dialog which is then cancelled does not
    // report the earlier choice.
    AgenteNocivoAssociado_a_Outros = 0;
    // Table row i is entry i of this copy. Letting the user sort the table would break that match
    // and return the wrong agent.
    m_agentes = agentes;
    dbgAgentes->setRowCount(int(agentes.size()));
    for (int i = 0; i < int(agentes.size()); ++i) {
        const auto& a = agentes[size_t(i)];
        const QStringList t = { a.codigoAssociado, QString::number(a.idAgente), a.descricaoOrdenada, a.risco };
        const auto cor = CoresRiscos::daLetra(a.risco);
        for (int c = 0; c < t.size(); ++c) {
            auto* item = new QTableWidgetItem(t[c]);
            // A letter without a colour of its own leaves the cell in the table's default colours.
            if (cor) {
                item->setBackground(cor->fundo);
                item->setForeground(cor->texto);
            }
            // The table takes ownership of the item and deletes the one it replaces, so refilling
            // does not leak.
            dbgAgentes->setItem(i, c, item);
        }
    }
    dbgAgentes->resizeColumnsToContents();
    // With the first row selected, the button works at once without a click in the table.
    if (!agentes.empty())
        dbgAgentes->selectRow(0);
}

void TfrmAgentesNocivosOutros::seleciona()
{
    const int l = dbgAgentes->currentRow();
    // This also guards the index below, since the current row is -1 when there is none.
    if (m_agentes.empty() || l < 0) {
        Dialogos::erro(QStringLiteral("Arquivo vazio. Seleção impossível."));
        return;
    }
    // The result is stored before accept, which ends the dialog and lets the caller go on to read
    // it.
    AgenteNocivoAssociado_a_Outros = m_agentes[size_t(l)].idAgente;
    accept();
}
