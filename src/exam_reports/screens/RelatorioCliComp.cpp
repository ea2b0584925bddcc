/*
 * Offers a choice of exam reports and opens the dialog of the chosen one. An opener may preselect
 * an option through the dynamic property "rgTipoRel", which is read when the window is shown; ok()
 * then maps the checked id to a screen.
 */
#include "exam_reports/screens/RelatorioCliComp.h"

#include "core/DMBase.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/Estilo.h"
#include "core/screens/NavegacaoTeclas.h"
#include "core/screens/Telas.h"
#include "exam_reports/screens/OpcoesTelaExames.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmRelatorioCliComp::TfrmRelatorioCliComp(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("TfrmRelatorioCliComp"));
    setWindowTitle(QStringLiteral("Impressão"));
    auto* v = new QVBoxLayout(this);
    m_tipo = OpcoesTelaExames::grupo(this, v, "rgTipoRel", QStringLiteral("Relatório de Exames"),
        { QStringLiteral("Clínicos Realizados"), QStringLiteral("Complementares Solicitados"),
            QStringLiteral("Realizados + Complementares Solicitados") });
    // It runs nothing yet.
    m_tipo->button(2)->setEnabled(false);
    auto* h = new QHBoxLayout;
    h->addStretch();
    QPushButton* bbOk = botaoBarra(this, h, "bbOk", QStringLiteral("&Ok"));
    bbOk->setDefault(true);
    QPushButton* bbFecha = botaoBarra(this, h, "bbFecha", QStringLiteral("Fecha"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    v->addLayout(h);
    connect(bbOk, &QPushButton::clicked, this, &TfrmRelatorioCliComp::ok);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    NavegacaoTeclas::instalaNaJanela(this, NavegacaoTeclas::Botoes::Proprios);
    Geral::CriaFundo(this);
}

void TfrmRelatorioCliComp::showEvent(QShowEvent* e)
{
    const QVariant tipo = property("rgTipoRel");
    // button() returns null for an id outside the group, so an unknown value leaves the current
    // choice alone. A value that is not a number converts to 0 and picks the first option.
    if (tipo.isValid() && m_tipo->button(tipo.toInt()))
        m_tipo->button(tipo.toInt())->setChecked(true);
    QDialog::showEvent(e);
}

// Gives -1 when no button is checked, which ok() ignores.
int TfrmRelatorioCliComp::escolhido() const
{
    return m_tipo->checkedId();
}

void TfrmRelatorioCliComp::ok()
{
    // Each report through its own opener; the chooser stays for the next.
    switch (escolhido()) {
    case 0:
        Telas::abre(Chaves::RelExamesRealizados, this);
        break;
    case 1:
        // This comes before the opening because the constructor of that dialog already reads the
        // session's company to load its exam list.
        m_dm.garanteEmpresa();
        Telas::abre(Chaves::RelExamesRealizadosCompl, this);
        break;
    default:
        break;
    }
}
