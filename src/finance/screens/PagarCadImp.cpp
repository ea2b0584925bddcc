/*
 * Offers one radio button per entry of ImpressaoPagar::layouts() and previews the payables list in
 * the layout chosen. confirma() takes the screen's criteria at that moment, queries the rows again
 * in the layout's own order and builds the report from them. Button and layout are tied by
 * position alone, so m_formas must keep the order of layouts().
 */
#include "finance/screens/PagarCadImp.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/NavegacaoTeclas.h"
#include "finance/ImpressaoPagar.h"
#include "finance/screens/PagarCad.h"
#include "finance/screens/PecasPagar.h"
#include "platform/common/Error.h"
#include "platform/report/view/PreviewView.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmPagarCadImp::TfrmPagarCadImp(TDMBase& dm, TfrmPagarCad& tela, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_tela(tela)
{
    setObjectName(QStringLiteral("frmPagarCadImp"));
    setWindowTitle(QStringLiteral("Impressão do Contas a Pagar"));
    auto* v = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(QStringLiteral("Forma de Impressão"));
    grupo->setObjectName(QStringLiteral("rgForma"));
    auto* g = new QVBoxLayout(grupo);
    int n = 0;
    for (const ImpressaoPagar::Descricao& d : ImpressaoPagar::layouts()) {
        auto* r = new QRadioButton(d.escolha);
        r->setObjectName(QStringLiteral("rbForma%1").arg(n++));
        g->addWidget(r);
        m_formas << r;
    }
    // first() needs at least one layout in the list.
    m_formas.first()->setChecked(true);
    v->addWidget(grupo);
    PecasPagar::confirmaFecha(this, v, [this] { confirma(); });
    NavegacaoTeclas::instala(this);
}

void TfrmPagarCadImp::confirma()
{
    // d points into the list layouts() returns, so that list must outlive this call. With the
    // third button checked, i is 2 and d becomes layouts()[2].
    const ImpressaoPagar::Descricao* d = &ImpressaoPagar::layouts().first();
    for (int i = 0; i < m_formas.size(); ++i)
        if (m_formas[i]->isChecked())
            d = &ImpressaoPagar::layouts()[i];
    const Pagar::Criterios cr = m_tela.criterios();
    zk::report::PreparedReport r;
    // Query and report share one protege(): a failure in either returns before the preview and
    // leaves the dialog open.
    if (!Dialogos::protege([&] {
            const auto linhas = Pagar::lista(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, cr, d->ordem);
            r = ImpressaoPagar::relatorio(linhas, d->layout, cr.descricao());
        }))
        return;
    zk::report::showPreview(r, d->tituloVisualizador);
}
