/*
 * Builds the filter dialog from the criteria the list screen holds, and on confirmation hands that
 * screen a whole new set. The fields start from the current criteria; confirma then checks the
 * period, gathers the fields and resolves them against the database before it replaces anything.
 * Closing the dialog any other way leaves the screen's criteria as they were.
 */
#include "finance/screens/FluxoCaixaCadFiltro.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "finance/ListaCaixa.h"
#include "finance/screens/FluxoCaixaCad.h"
#include "platform/grid/DateEdit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

TfrmFluxoCaixaCadFiltro::TfrmFluxoCaixaCadFiltro(TDMBase& dm, TfrmFluxoCaixaCad& tela, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_tela(tela)
{
    setObjectName(QStringLiteral("frmFluxoCaixaCadFiltro"));
    setWindowTitle(QStringLiteral("Filtro do Fluxo de Caixa"));
    auto* v = new QVBoxLayout(this);
    auto* area = new QWidget;
    v->addWidget(area);
    Pagar::OpcoesFiltro o;
    Dialogos::protege([&] { o = Pagar::opcoesFiltro(dm.dbTolvane(), dm.sessao().IdEmpresaSel); });
    const Caixa::Criterios& cr = tela.criterios();
    {
        Formulario f(area, dm.dbTolvane(), 1);
        m_cadastros = PecasPagar::filtroCadastros(f, o, cr.nomes);
        dtInicial = f.date({ .name = "dtInicial", .label = "Data Inicial do Lcto." });
        dtFinal = f.date({ .name = "dtFinal", .label = "Data Final do Lcto." });
        cbOrigem = f.options(
            { .name = "cbOrigem", .label = "Origem do Movimento" }, zk::grid::Option::texts(Caixa::escolhasOrigem()));
        cbAgrupar = f.options(
            { .name = "cbAgrupar", .label = "Agrupar por" }, zk::grid::Option::texts(Caixa::escolhasAgrupamento()));
    }
    dtInicial->setDate(cr.nomes.inicio);
    dtFinal->setDate(cr.nomes.fim);
    // The combo index is the stored value itself, so both choice lists must keep the order of the
    // values they stand for; confirma turns the index back the same way.
    cbOrigem->setCurrentIndex(cr.origem);
    cbAgrupar->setCurrentIndex(int(cr.agrupamento));
    connect(
        dtInicial, &QLineEdit::editingFinished, this, [this] { PecasPagar::confereDatas(dtInicial, dtFinal, true); });
    connect(
        dtFinal, &QLineEdit::editingFinished, this, [this] { PecasPagar::confereDatas(dtInicial, dtFinal, false); });

    PecasPagar::confirmaFecha(this, v, [this] { confirma(); });
    NavegacaoTeclas::instala(this);
}

// Leaving a box as the window goes emits editingFinished: nothing may run on
// a half-destroyed window.
TfrmFluxoCaixaCadFiltro::~TfrmFluxoCaixaCadFiltro()
{
    // The base class deletes the child widgets after this body has run, so their connections to
    // this dialog are cut here. The search is recursive and reaches the fields nested in the form
    // area.
    for (QWidget* w : findChildren<QWidget*>())
        w->disconnect(this);
}

void TfrmFluxoCaixaCadFiltro::confirma()
{
    if (!PecasPagar::conferePeriodo(dtInicial, dtFinal))
        return;
    Caixa::Criterios cr;
    cr.nomes.inicio = dtInicial->date();
    cr.nomes.fim = dtFinal->date();
    m_cadastros.le(cr.nomes);
    // A combo box with nothing selected reports -1, which becomes 0, the first choice.
    cr.origem = std::max(0, cbOrigem->currentIndex());
    cr.agrupamento = Caixa::Agrupamento(std::max(0, cbAgrupar->currentIndex()));
    // When resolving fails the dialog stays open with its fields untouched, and the screen keeps
    // its old criteria.
    if (!Dialogos::protege([&] { Pagar::resolve(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, cr.nomes); }))
        return;
    m_tela.defineCriterios(cr);
    accept();
}
