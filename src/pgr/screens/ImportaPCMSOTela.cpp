/*
 * Lets the user tick sector groups and shows the functions that belong to the ticked ones. Grid
 * row i stands for m_grupos[i], and the tick in column 0 is the sole record of the choice, read
 * back by marcados. A click on a line or one of the buttons for all changes the ticks and then
 * refreshes the functions through processaFuncoes. Confirming sets Tag to 1 and accepts; the close
 * button sets it to 0 and rejects.
 */
#include "pgr/screens/ImportaPCMSOTela.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/Estilo.h"
#include "pgr/screens/ListasPGR.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace P = ImportacaoPCMSO;

using ListasPGR::lista;
using ListasPGR::preenche;

TfrmImportaPCMSO::TfrmImportaPCMSO(TDMBase& dm, int idCliente, const QList<P::Grupo>& grupos, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_cliente(idCliente)
    , m_grupos(grupos)
{
    setObjectName(QStringLiteral("TfrmImportaPCMSO"));
    setWindowTitle(QStringLiteral("Importação de Riscos do PCMSO"));
    auto* v = new QVBoxLayout(this);
    auto* busca = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Procura pelo setor:"), this);
    edtProcura = new QLineEdit(this);
    edtProcura->setObjectName(QStringLiteral("edtProcura"));
    rotulo->setBuddy(edtProcura);
    busca->addWidget(rotulo);
    busca->addWidget(edtProcura, 1);
    v->addLayout(busca);
    auto* listas = new QHBoxLayout;
    v->addLayout(listas, 1);
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(new QLabel(QStringLiteral("SETORES"), this));
    dbgGrupos = lista(this, "dbgGrupos",
        { QString(), QStringLiteral("Código"), QStringLiteral("Setor"), QStringLiteral("Código"),
            QStringLiteral("Formatação") },
        4);
    // Makes the sector column adjustable by the user, starting from the width set below.
    dbgGrupos->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Interactive);
    dbgGrupos->setColumnWidth(2, 200);
    esquerda->addWidget(dbgGrupos);
    listas->addLayout(esquerda, 3);
    auto* direita = new QVBoxLayout;
    direita->addWidget(new QLabel(QStringLiteral("FUNÇÕES"), this));
    dbgFuncoes = lista(this, "dbgFuncoes", { QStringLiteral("Cód.Função"), QStringLiteral("Função") }, 1);
    direita->addWidget(dbgFuncoes);
    listas->addLayout(direita, 2);

    {
        // The blocker lives to the end of this block, so filling the grid and choosing the first
        // cell emit no signals from it.
        const QSignalBlocker b(dbgGrupos);
        dbgGrupos->setRowCount(int(m_grupos.size()));
        for (int i = 0; i < m_grupos.size(); ++i) {
            const P::Grupo& g = m_grupos.at(i);
            auto* sel = new QTableWidgetItem;
            // The tick is shown, not toggled by the view: the line's click does it,
            // or a click on the tick would toggle it twice.
            sel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            sel->setCheckState(Qt::Unchecked);
            dbgGrupos->setItem(i, 0, sel);
            // Column 0 holds the tick, so these four texts go one to the right, into columns 1 to
            // 4.
            const QStringList textos { QString::number(g.idSetor), g.setor, QString::number(g.idEscopo), g.formatacao };
            for (int j = 0; j < textos.size(); ++j)
                dbgGrupos->setItem(i, j + 1, new QTableWidgetItem(textos.at(j)));
        }
        if (!m_grupos.isEmpty())
            dbgGrupos->setCurrentCell(0, 1);
    }

    auto* barra = new QHBoxLayout;
    auto* todos = botaoBarra(this, barra, "bbSelTodos", QStringLiteral("Sel.Todos"));
    auto* limpa = botaoBarra(this, barra, "bbLimpa", QStringLiteral("Limpa"));
    barra->addStretch();
    auto* confirma = botaoBarra(this, barra, "bConfirma", QStringLiteral("&Confirma"));
    auto* fecha = botaoBarra(this, barra, "bFecha", QStringLiteral("&Fecha"));
    fecha->setToolTip(QStringLiteral("Fecha"));
    v->addLayout(barra);
    connect(todos, &QPushButton::clicked, this, [this] {
        Geral::Aguarde(QStringLiteral("selecionando todos..."));
        selecionaTodos(true);
        Geral::Aguarde(QString());
    });
    connect(limpa, &QPushButton::clicked, this, [this] { selecionaTodos(false); });
    // Tag is written before accept(), so it already holds the answer when the dialog reports that
    // it has finished.
    connect(confirma, &QPushButton::clicked, this, [this] {
        Tag = 1;
        accept();
    });
    connect(fecha, &QPushButton::clicked, this, [this] {
        Tag = 0;
        reject();
    });
    // A click on a line ticks or unticks it.
    connect(dbgGrupos, &QTableWidget::cellClicked, this,
        [this](int linha, int) { marca(linha, dbgGrupos->item(linha, 0)->checkState() != Qt::Checked); });
    connect(edtProcura, &QLineEdit::textChanged, this, &TfrmImportaPCMSO::procura);
    resize(1100, 600);
    Geral::CriaFundo(this);
}

// Gives the ticked groups in the order of the grid. The items of column 0 are used without a null
// test because the constructor creates one for each group; sorting the grid would break the match
// between row and group.
QList<P::Grupo> TfrmImportaPCMSO::marcados() const
{
    QList<P::Grupo> l;
    for (int i = 0; i < m_grupos.size(); ++i)
        if (dbgGrupos->item(i, 0)->checkState() == Qt::Checked)
            l << m_grupos.at(i);
    return l;
}

void TfrmImportaPCMSO::marca(int linha, bool sim)
{
    // The table answers null for a cell without an item, in which case no tick changes.
    if (QTableWidgetItem* x = dbgGrupos->item(linha, 0))
        x->setCheckState(sim ? Qt::Checked : Qt::Unchecked);
    processaFuncoes();
}

void TfrmImportaPCMSO::selecionaTodos(bool sim)
{
    // Sets the ticks directly, not through marca, so the functions are queried once at the end: 50
    // lines cost one query, not 50.
    for (int i = 0; i < dbgGrupos->rowCount(); ++i)
        dbgGrupos->item(i, 0)->setCheckState(sim ? Qt::Checked : Qt::Unchecked);
    processaFuncoes();
}

void TfrmImportaPCMSO::processaFuncoes()
{
    QList<P::Funcao> fs;
    // A failed query leaves fs empty, so the list is cleared and does not keep functions of an
    // earlier choice.
    Dialogos::protege([&] { fs = P::funcoes(m_dm.dbTolvane(), m_cliente, marcados()); });
    const QSignalBlocker b(dbgFuncoes);
    // Shrinking the row count also discards the surplus rows of the previous result.
    dbgFuncoes->setRowCount(int(fs.size()));
    for (int i = 0; i < fs.size(); ++i) {
        dbgFuncoes->setItem(i, 0, new QTableWidgetItem(QString::number(fs.at(i).codigo)));
        dbgFuncoes->setItem(i, 1, new QTableWidgetItem(fs.at(i).descricao));
    }
}

void TfrmImportaPCMSO::procura(const QString& texto)
{
    // Every name starts with the empty text, so without this return clearing the search would jump
    // to the first line.
    if (texto.isEmpty())
        return;
    // Takes the first sector that begins with the text, in grid order and with case respected:
    // "Alm" finds "Almoxarifado", but "alm" does not. Without a match the current line stays.
    for (int i = 0; i < m_grupos.size(); ++i)
        if (m_grupos.at(i).setor.startsWith(texto, Qt::CaseSensitive)) {
            // Moves the current line without ticking it, since cellClicked comes from the mouse
            // and not from a change of current cell.
            dbgGrupos->setCurrentCell(i, 1);
            return;
        }
}
