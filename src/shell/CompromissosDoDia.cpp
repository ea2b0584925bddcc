/*
 * Shows one operator's appointments for one day in a three-column grid. Everything happens in the
 * constructor: the widgets and an empty model first, then a single read that fills the model, then
 * the selection of the first row. Nothing reads again later, so the list stays as it was when the
 * window was made.
 */
#include "shell/CompromissosDoDia.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "core/screens/NavegacaoTeclas.h"
#include "platform/common/Error.h"
#include "platform/grid/DataGrid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

TfrmCompromissosDoDia::TfrmCompromissosDoDia(TDMBase& dm, QWidget* parent, const QDate& dia)
    : QDialog(parent)
{
    NavegacaoTeclas::instalaNaJanela(this, NavegacaoTeclas::Botoes::Movem);
    setObjectName(QStringLiteral("frmCompromissosDoDia"));
    setWindowTitle(QStringLiteral("Organizer - Compromissos de Hoje"));
    resize(640, 360);
    auto* v = new QVBoxLayout(this);
    // Starts with no rows and three columns; the items of each row added below must follow the
    // header order.
    m_modelo = new QStandardItemModel(0, 3, this);
    m_modelo->setHorizontalHeaderLabels(
        { QStringLiteral("Descrição"), QStringLiteral("Início"), QStringLiteral("Fim") });
    dbgCompromissos = new zk::grid::DataGrid(this);
    dbgCompromissos->setObjectName(QStringLiteral("dbgCompromissos"));
    dbgCompromissos->setModel(m_modelo);
    dbgCompromissos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgCompromissos->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    v->addWidget(dbgCompromissos, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    bbFecha = new QPushButton(QStringLiteral("Fecha"), this);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    // Enter moves the focus; it never presses the button.
    bbFecha->setAutoDefault(false);
    botoes->addWidget(bbFecha);
    v->addLayout(botoes);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::accept);

    // Caught here because an exception leaving the constructor would destroy the window. DoDia
    // returns before the first row is added, so its failure leaves no partial list.
    try {
        const QString hora = QStringLiteral("hh:mm");
        // The fallback is the computer's date, not the date held in dm.Data_Atual.
        for (const Compromissos::Compromisso& c : Compromissos::DoDia(dm.dbTolvane(), dm.sessao().IdEmpresaSel,
                 dm.sessao().IdUsuarioSel, dia.isValid() ? dia : QDate::currentDate())) {
            QList<QStandardItem*> linha = { new QStandardItem(c.descricao), new QStandardItem(c.inicio.toString(hora)),
                new QStandardItem(c.fim.toString(hora)) };
            // The model takes ownership of the items.
            m_modelo->appendRow(linha);
        }
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    if (m_modelo->rowCount() > 0)
        dbgCompromissos->selectRow(0);
    Geral::CriaFundo(this);
}
