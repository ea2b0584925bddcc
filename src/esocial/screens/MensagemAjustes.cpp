/*
 * Lists employees in a read-only table, shows the reasons recorded for the current row and prints
 * the whole list. The caller builds the dialog first and then hands the list to defineEmpregados;
 * until then the table is empty. Table rows and m_lista keep the same order, so a row number is
 * also an index into m_lista, and both the reasons and the report are read from m_lista, not from
 * the cells. The title label is shared as well: its text heads the report and the preview, so a
 * caller that wants another title sets it before printing.
 */
#include "esocial/screens/MensagemAjustes.h"

#include "core/screens/Alerta.h"
#include "core/screens/Estilo.h"
#include "esocial/RelatorioAjustes.h"
#include "platform/report/view/PreviewView.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

TfrmMensagemAjustes::TfrmMensagemAjustes(zk::data::Connection& c, QWidget* parent)
    : QDialog(parent)
    , m_c(c)
{
    setObjectName(QStringLiteral("frmMensagemAjustes"));
    setWindowTitle(QStringLiteral("Ajustes"));
    auto* raiz = new QVBoxLayout(this);
    lTituloManut = new QLabel(QStringLiteral("Riscos removidos da tabela 23 (eSocial)"), this);
    lTituloManut->setObjectName(QStringLiteral("lTituloManut"));
    lTituloManut->setProperty("tag", 1);
    raiz->addWidget(lTituloManut);
    dbgEmpregados = new QTableWidget(0, 6, this);
    dbgEmpregados->setObjectName(QStringLiteral("dbgEmpregados"));
    dbgEmpregados->setHorizontalHeaderLabels({ QStringLiteral("Codigo"), QStringLiteral("Nome"),
        QStringLiteral("Cod.Setor"), QStringLiteral("Setor"), QStringLiteral("Cod.Função"), QStringLiteral("Função") });
    dbgEmpregados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgEmpregados->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgEmpregados->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgEmpregados->setAlternatingRowColors(true);
    dbgEmpregados->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    dbgEmpregados->verticalHeader()->hide();
    // With this policy Qt builds the right-click menu from the table's own actions, so adding
    // "Motivos" to the table below is enough to show it.
    dbgEmpregados->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* motivos = new QAction(QStringLiteral("Motivos"), dbgEmpregados);
    motivos->setObjectName(QStringLiteral("mMotivos"));
    dbgEmpregados->addAction(motivos);
    raiz->addWidget(dbgEmpregados, 1);
    auto* botoes = new QHBoxLayout;
    bbImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    bbImprimir->setObjectName(QStringLiteral("bbImprimir"));
    bbSair = new QPushButton(QStringLiteral("&Sair"), this);
    bbSair->setObjectName(QStringLiteral("bbSair"));
    botoes->addStretch(1);
    botoes->addWidget(bbImprimir);
    botoes->addWidget(bbSair);
    raiz->addLayout(botoes);
    resize(900, 500);

    connect(motivos, &QAction::triggered, this, &TfrmMensagemAjustes::mostraMotivos);
    connect(bbImprimir, &QPushButton::clicked, this, &TfrmMensagemAjustes::imprime);
    connect(bbSair, &QPushButton::clicked, this, &QDialog::reject);
    Geral::CriaFundo(this);
}

void TfrmMensagemAjustes::defineEmpregados(const QVector<eSocial::EmpregadoSemAgente>& lista)
{
    // The list is kept because the cells hold only six of the values; obs, the reasons text, is
    // reachable only through m_lista.
    m_lista = lista;
    dbgEmpregados->setRowCount(int(lista.size()));
    for (int i = 0; i < lista.size(); ++i) {
        const auto& e = lista[i];
        const QStringList valores { QString::number(e.idEmpregado), e.nome, QString::number(e.idSetor), e.descSetor,
            QString::number(e.idFuncao), e.descFuncao };
        // setItem gives the item to the table, which deletes the one it replaces, so the list can
        // be set again.
        for (int c = 0; c < valores.size(); ++c)
            dbgEmpregados->setItem(i, c, new QTableWidgetItem(valores[c]));
    }
    dbgEmpregados->resizeColumnsToContents();
    // An empty list has no cell to select; the current row is then -1, which mostraMotivos has to
    // expect.
    if (!lista.isEmpty())
        dbgEmpregados->setCurrentCell(0, 1);
}

void TfrmMensagemAjustes::mostraMotivos()
{
    const int i = dbgEmpregados->currentRow();
    if (i < 0 || i >= m_lista.size())
        return;
    Geral::AlertaeSocial(QStringLiteral("Motivos"), m_lista[i].obs);
}

zk::report::PreparedReport TfrmMensagemAjustes::relatorio() const
{
    return eSocial::relatorioAjustes(m_c, lTituloManut->text(), m_lista);
}

void TfrmMensagemAjustes::imprime()
{
    // Moves the selection on screen only: the report takes all of m_lista, whichever row is
    // current. An empty list is previewed too.
    if (!m_lista.isEmpty())
        dbgEmpregados->setCurrentCell(0, 1);
    zk::report::showPreview(relatorio(), lTituloManut->text());
}
