/*
 * Drives two modal import dialogs through a chain of dependent lists: the sector row loads its
 * groups, and the group row loads its functions and then the list with the tick column. The base
 * class owns the widgets and this cascade, while a subclass fills the tick list in processaSelecao
 * and runs its import in bbImportarClick. A table's row number is also the index into the cached
 * query result behind it, so cache and table are refilled together. Reads run under
 * Dialogos::protege and the writes under importa; the dialog is accepted once a write has gone
 * through.
 */
#include "pgr/screens/ImportacaoEntreGHETela.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/Estilo.h"
#include "pgr/PerigosRiscos.h"
#include "pgr/screens/ListasPGR.h"
#include "platform/common/Error.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace M = ImportacaoEntreGHE;
namespace I = InventarioPGR;

using ListasPGR::lista;
using ListasPGR::preenche;

namespace {

// Puts a caption above a list and returns the widget holding both. The list is created with the
// splitter as its parent, so it is moved into the holder here and the splitter then gets the
// holder as its panel.
QWidget* comTitulo(QWidget* pai, const QString& titulo, QWidget* lista)
{
    auto* w = new QWidget(pai);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new QLabel(titulo, w));
    lista->setParent(w);
    v->addWidget(lista);
    return w;
}

} // namespace

// Builds and connects the widgets without running a query. The rows wait for showEvent because the
// cascade ends in the pure virtual processaSelecao, which can't reach the subclass while the base
// is still being constructed.
TfrmImportacaoEntreGHE::TfrmImportacaoEntreGHE(
    TDMBase& dm, const PGR::GHE& destino, const QString& titulo, const QStringList& colunas, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_destino(destino)
{
    setWindowTitle(titulo);
    auto* v = new QVBoxLayout(this);
    auto* divisor = new QSplitter(Qt::Horizontal, this);
    v->addWidget(divisor);
    auto* esquerda = new QSplitter(Qt::Vertical, divisor);
    dbgSetores = lista(esquerda, "dbgSetores", { QStringLiteral("Código"), QStringLiteral("Descrição") }, 1);
    dbgGHE = lista(esquerda, "dbgGHE", { QStringLiteral("GHE"), QStringLiteral("Descrição") }, 1);
    dbgFuncoes = lista(esquerda, "dbgFuncoes", { QStringLiteral("Código"), QStringLiteral("Descrição") }, 1);
    esquerda->addWidget(comTitulo(esquerda, QStringLiteral("SETORES"), dbgSetores));
    esquerda->addWidget(comTitulo(esquerda, QStringLiteral("Formatacação (GHE)"), dbgGHE));
    esquerda->addWidget(comTitulo(esquerda, QStringLiteral("FUNÇÕES LIGADAS"), dbgFuncoes));
    dbgSelecao = lista(divisor, "dbgSelecao", colunas, int(colunas.size()) - 1);
    // The descriptions take a name's room; the last column the rest.
    for (int j = 0; j + 1 < colunas.size(); ++j)
        if (colunas.at(j) == QStringLiteral("Descrição")) {
            // Matching goes by header text, so more than one column can qualify: the risk dialog
            // has one such column, 2, while the plan dialog has two, 3 and 5.
            dbgSelecao->horizontalHeader()->setSectionResizeMode(j, QHeaderView::Interactive);
            dbgSelecao->setColumnWidth(j, 200);
        }
    // Adding both panels here settles their order: the source lists become index 0 and the tick
    // list index 1, the one the stretch factor below refers to.
    divisor->addWidget(esquerda);
    divisor->addWidget(dbgSelecao);
    divisor->setStretchFactor(1, 2);

    auto* barra = new QHBoxLayout;
    barra->addStretch();
    auto* importa = botaoBarra(this, barra, "bbImportar", QStringLiteral("C&onfirma Importação"));
    auto* fecha = botaoBarra(this, barra, "bbFecha", QStringLiteral("&Fecha"));
    fecha->setToolTip(QStringLiteral("Fecha"));
    v->addLayout(barra);
    connect(importa, &QPushButton::clicked, this, [this] { bbImportarClick(); });
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
    connect(dbgSetores, &QTableWidget::currentCellChanged, this, [this] { ProcessaSetoresGHE(); });
    connect(dbgGHE, &QTableWidget::currentCellChanged, this, [this] { ProcessaSetoresGHEFuncoes(); });
    connect(dbgSelecao, &QTableWidget::cellClicked, this, [this](int linha, int coluna) {
        if (coluna == 0)
            marca(linha, dbgSelecao->item(linha, 0)->checkState() != Qt::Checked);
    });
    resize(1100, 600);
    Geral::CriaFundo(this);
}

// Loads the sectors when the program shows the dialog. A spontaneous show event comes from the
// window system, for instance when a minimised window is restored, and must not throw away the
// chosen source and its ticks.
void TfrmImportacaoEntreGHE::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    Dialogos::protege([this] { m_setores = I::setores(m_dm.dbTolvane(), m_destino.revisao.idCliente); });
    QList<QStringList> l;
    for (const I::Setor& s : std::as_const(m_setores))
        l << QStringList { QString::number(s.codigo), s.descricao };
    preenche(dbgSetores, l);
    // Called directly, so the lists further down are refreshed whether or not filling the sectors
    // moved the current row.
    ProcessaSetoresGHE();
}

// Reads the selected sector's groups within the target's own revision, so source and target share
// a revision. The cache is emptied first: with no sector selected, or after a failed query, the
// group list goes blank instead of keeping the previous sector's rows.
void TfrmImportacaoEntreGHE::ProcessaSetoresGHE()
{
    m_ghes.clear();
    const int i = dbgSetores->currentRow();
    if (i >= 0 && i < m_setores.size())
        Dialogos::protege([&] { m_ghes = I::ghes(m_dm.dbTolvane(), m_destino.revisao, m_setores.at(i).codigo); });
    QList<QStringList> l;
    for (const I::LinhaGHE& g : std::as_const(m_ghes))
        l << QStringList { QString::number(g.chave.idGhe), g.descricao };
    preenche(dbgGHE, l);
    ProcessaSetoresGHEFuncoes();
}

// Shows the source group's functions and then passes on to the tick list. The functions are there
// for the user to recognise the group by; the imports don't read them.
void TfrmImportacaoEntreGHE::ProcessaSetoresGHEFuncoes()
{
    QList<QStringList> l;
    const PGR::GHE g = origem();
    if (g.idGhe > 0)
        Dialogos::protege([&] {
            for (const I::Item& f : I::funcoes(m_dm.dbTolvane(), g))
                l << QStringList { QString::number(f.codigo), f.descricao };
        });
    preenche(dbgFuncoes, l);
    processaSelecao();
}

PGR::GHE TfrmImportacaoEntreGHE::origem() const
{
    // The bounds check covers an empty list as well as a table row that has no entry in the cache.
    const int i = dbgGHE->currentRow();
    return i >= 0 && i < m_ghes.size() ? m_ghes.at(i).chave : PGR::GHE {};
}

// Column 0 holds the tick, so text j of a row lands in column j + 1. colunaRisco counts table
// columns: the risk dialog passes 4 for its fourth text and the plan dialog 1 for its first, both
// being tipoRisco.
void TfrmImportacaoEntreGHE::preencheSelecao(const QList<QStringList>& linhas, int colunaRisco)
{
    const QSignalBlocker b(dbgSelecao);
    dbgSelecao->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        // A fresh item replaces the old one, which the table deletes, so no tick carries over from
        // the group shown before.
        auto* sel = new QTableWidgetItem;
        sel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        sel->setCheckState(Qt::Unchecked);
        dbgSelecao->setItem(i, 0, sel);
        for (int j = 0; j < linhas.at(i).size(); ++j)
            dbgSelecao->setItem(i, j + 1, new QTableWidgetItem(linhas.at(i).at(j)));
        if (QTableWidgetItem* r = dbgSelecao->item(i, colunaRisco)) {
            const auto [fundo, letra] = PerigosRiscos::coresGrupo(r->text());
            r->setBackground(fundo);
            r->setForeground(letra);
        }
    }
}

// A row outside the list has no item and is ignored.
void TfrmImportacaoEntreGHE::marca(int linha, bool sim)
{
    if (QTableWidgetItem* x = dbgSelecao->item(linha, 0))
        x->setCheckState(sim ? Qt::Checked : Qt::Unchecked);
}

// A validation refusal is shown in its own words, while other zk errors get the general failure
// text with the detail below it. Callers close the dialog on true, so after a failure the ticks
// are still there for another try.
bool TfrmImportacaoEntreGHE::importa(const std::function<void()>& f)
{
    try {
        f();
        return true;
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message());
    } catch (const zk::Error& e) {
        Dialogos::erro(M::kFalhaImportacao + QStringLiteral("\n\n") + e.message());
    }
    return false;
}

// The row numbers index the subclass's cache directly and hold until the next processaSelecao
// rebuilds both.
QList<int> TfrmImportacaoEntreGHE::marcados() const
{
    QList<int> l;
    for (int i = 0; i < dbgSelecao->rowCount(); ++i)
        if (dbgSelecao->item(i, 0) && dbgSelecao->item(i, 0)->checkState() == Qt::Checked)
            l << i;
    return l;
}

// The headers must keep the order in which processaSelecao lists its texts, after the tick column.
TfrmInventarioImportacaoRiscos::TfrmInventarioImportacaoRiscos(TDMBase& dm, const PGR::GHE& destino, QWidget* parent)
    : TfrmImportacaoEntreGHE(dm, destino, QStringLiteral("Selecão do Setor/GHE/Perigo/Risco para Importação de Riscos"),
        { QStringLiteral("Sel"), QStringLiteral("Perigo"), QStringLiteral("Descrição"), QStringLiteral("Agente"),
            QStringLiteral("Risco"), QStringLiteral("Agente (Fator de Risco)") },
        parent)
{
    setObjectName(QStringLiteral("TfrmInventarioImportacaoRiscos"));
}

// Runs at the end of the cascade for the newly selected source. m_perigos is kept in the row order
// of the table, because bbImportarClick looks the ticked rows up by number.
void TfrmInventarioImportacaoRiscos::processaSelecao()
{
    m_perigos.clear();
    const PGR::GHE g = origem();
    if (g.idGhe > 0)
        Dialogos::protege([&] { m_perigos = I::perigos(m_dm.dbTolvane(), g); });
    QList<QStringList> l;
    for (const I::LinhaPerigo& p : std::as_const(m_perigos))
        l << QStringList { QString::number(p.idPerigo), p.perigo, QString::number(p.idAgente), p.tipoRisco, p.agente };
    preencheSelecao(l, 4);
}

// Turns ticked rows into agent and hazard pairs: ticks on rows 0 and 2 send the pairs of m_perigos
// 0 and 2. With nothing ticked it stops before the database is touched.
void TfrmInventarioImportacaoRiscos::bbImportarClick()
{
    QList<M::Risco> riscos;
    for (int i : marcados())
        riscos.append({ m_perigos.at(i).idAgente, m_perigos.at(i).idPerigo });
    if (riscos.isEmpty()) {
        Dialogos::erro(M::kSemRisco);
        return;
    }
    if (importa([&] { M::importaRiscos(m_dm.dbTolvane(), origem(), m_destino, riscos); }))
        accept();
}

TfrmInventarioImportacaoPlanoAcao::TfrmInventarioImportacaoPlanoAcao(
    TDMBase& dm, const PGR::GHE& destino, QWidget* parent)
    : TfrmImportacaoEntreGHE(dm, destino,
        QStringLiteral("Selecão do Setor/GHE/Perigo/Risco para Importação do Plano de Ação"),
        { QStringLiteral("Sel"), QStringLiteral("Risco"), QStringLiteral("Cód.Agente"), QStringLiteral("Descrição"),
            QStringLiteral("Cód.Ação"), QStringLiteral("Descrição"), QStringLiteral("Objetivo") },
        parent)
{
    setObjectName(QStringLiteral("TfrmInventarioImportacaoPlanoAcao"));
}

// Keeps m_planos in step with the rows shown, as the import takes whole Plano entries from it by
// row number.
void TfrmInventarioImportacaoPlanoAcao::processaSelecao()
{
    m_planos.clear();
    const PGR::GHE g = origem();
    if (g.idGhe > 0)
        Dialogos::protege([&] { m_planos = M::planos(m_dm.dbTolvane(), g); });
    QList<QStringList> l;
    for (const M::Plano& p : std::as_const(m_planos))
        l << QStringList { p.tipoRisco, QString::number(p.idAgente), p.agente, QString::number(p.idAcao), p.acao,
            p.meta };
    preencheSelecao(l, 1);
}

void TfrmInventarioImportacaoPlanoAcao::bbImportarClick()
{
    QList<M::Plano> planos;
    for (int i : marcados())
        planos.append(m_planos.at(i));
    if (planos.isEmpty()) {
        Dialogos::erro(M::kSemPlano);
        return;
    }
    // Declared outside the lambda because importa reports just success or failure; the detail of
    // the outcome is handed over through this variable.
    M::ResultadoPlanos r;
    if (!importa([&] { r = M::importaPlanos(m_dm.dbTolvane(), origem(), m_destino, planos); }))
        return;
    // The import has already gone through at this point, so the warning informs the user and the
    // dialog still closes.
    if (r.semRisco)
        Dialogos::aviso(M::kPlanoSemRisco);
    accept();
}
