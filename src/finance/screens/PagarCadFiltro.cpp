/*
 * Edits the period and register names that select the payables list. The constructor fills the
 * boxes from the screen's current criteria; confirma() builds a fresh Pagar::Criterios, has it
 * resolved through the database and hands it to the screen, so "Fecha" changes nothing there. The
 * date checks, register lists and button row come from PecasPagar.
 */
#include "finance/screens/PagarCadFiltro.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "finance/screens/PagarCad.h"
#include "finance/screens/PecasPagar.h"
#include "platform/grid/DateEdit.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPagarCadFiltro::TfrmPagarCadFiltro(TDMBase& dm, TfrmPagarCad& tela, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_tela(tela)
{
    setObjectName(QStringLiteral("frmPagarCadFiltro"));
    setWindowTitle(QStringLiteral("Filtro do Contas a Pagar"));
    auto* v = new QVBoxLayout(this);
    auto* area = new QWidget;
    v->addWidget(area);
    Pagar::OpcoesFiltro o;
    Dialogos::protege([&] { o = Pagar::opcoesFiltro(dm.dbTolvane(), dm.sessao().IdEmpresaSel); });
    {
        Formulario f(area, dm.dbTolvane(), 1);
        m_cadastros = PecasPagar::filtroCadastros(f, o, tela.criterios());
        dtInicial = f.date({ .name = "dtInicial", .label = "Data Inicial" });
        dtFinal = f.date({ .name = "dtFinal", .label = "Data Final" });
    }
    dtInicial->setDate(tela.criterios().inicio);
    dtFinal->setDate(tela.criterios().fim);
    connect(dtInicial, &QLineEdit::editingFinished, this, [this] { confereDatas(true); });
    connect(dtFinal, &QLineEdit::editingFinished, this, [this] { confereDatas(false); });

    PecasPagar::confirmaFecha(this, v, [this] { confirma(); });
    NavegacaoTeclas::instala(this);
}

TfrmPagarCadFiltro::~TfrmPagarCadFiltro()
{
    // The base class destroys the child boxes after this class's members are gone, so a late
    // editingFinished would run confereDatas() on a dead object.
    for (QWidget* w : findChildren<QWidget*>())
        w->disconnect(this);
}

bool TfrmPagarCadFiltro::confereDatas(bool inicial)
{
    return PecasPagar::confereDatas(dtInicial, dtFinal, inicial);
}

void TfrmPagarCadFiltro::confirma()
{
    if (!PecasPagar::conferePeriodo(dtInicial, dtFinal))
        return;
    Pagar::Criterios cr;
    cr.inicio = dtInicial->date();
    cr.fim = dtFinal->date();
    m_cadastros.le(cr);
    // A failed resolve leaves the dialog open and the screen on its old criteria, as cr is a local
    // until defineCriterios().
    if (!Dialogos::protege([&] { Pagar::resolve(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, cr); }))
        return;
    m_tela.defineCriterios(cr);
    accept();
}
