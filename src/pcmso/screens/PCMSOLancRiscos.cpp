/*
 * Builds a modal question about one risk, its occurrence and its grade, and keeps the answer for
 * the caller to read. prepara fills in the agent, the colour bar and the preset options and
 * decides whether deletion is offered, so it has to run before the dialog is shown. Both buttons
 * accept the dialog, so its result alone does not tell saving from deleting; the two flags do.
 */
#include "pcmso/screens/PCMSOLancRiscos.h"

#include "pcmso/RiscosGrupo.h"
#include "pcmso/screens/CoresNocivos.h"
#include "platform/grid/FormBuilder.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Each radio button's group id is its index in itens, so checkedId() gives the item number
// directly: with three items, 0 to 2. The group belongs to the box and reaches the caller through
// g.
QGroupBox* opcoes(QWidget* dono, const QString& nome, const QString& titulo, const QStringList& itens, QButtonGroup*& g)
{
    auto* caixa = new QGroupBox(titulo, dono);
    caixa->setObjectName(nome);
    auto* l = new QVBoxLayout(caixa);
    g = new QButtonGroup(caixa);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i], caixa);
        r->setObjectName(nome + QString::number(i));
        g->addButton(r, i);
        l->addWidget(r);
    }
    // One option is checked from the start, so checkedId() does not answer -1. This needs at least
    // one entry in itens.
    g->button(0)->setChecked(true);
    return caixa;
}
} // namespace

TfrmPCMSOLancRiscos::TfrmPCMSOLancRiscos(QWidget* parent)
    : DialogoRisco(QStringLiteral("frmPCMSOLancRiscos"), QStringLiteral("Ocorrência ( Intensidade )"), parent)
{
    pAgente = new QLabel(this);
    pAgente->setObjectName(QStringLiteral("pAgente"));
    pAgente->setWordWrap(true);
    pAgente->setProperty("tag", 2);
    area()->addWidget(pAgente);
    pCor = new QWidget(this);
    pCor->setObjectName(QStringLiteral("pCor"));
    pCor->setFixedHeight(8);
    area()->addWidget(pCor);
    auto* painel = new QWidget(this);
    area()->addWidget(painel);
    zk::grid::FormBuilder f(painel, 2);
    f.add(opcoes(this, QStringLiteral("rgOcorrencia"), QStringLiteral("Tipo de Ocorrência"),
              { QStringLiteral("Contínuo"), QStringLiteral("Intermitente"), QStringLiteral("Eventual") }, m_ocorrencia),
        QString());
    f.add(opcoes(this, QStringLiteral("rgGrau"), QStringLiteral("Grau de Risco"),
              { QStringLiteral("Pequeno"), QStringLiteral("Médio"), QStringLiteral("Grande") }, m_grau),
        QString());
    bbGrava = botao(QStringLiteral("bbGrava"), QStringLiteral("&Grava"));
    bbElimina = botao(QStringLiteral("bbElimina"), QStringLiteral("&Elimina"));
    bbElimina->setVisible(false);
    connect(bbGrava, &QPushButton::clicked, this, [this] {
        m_confirmado = true;
        accept();
    });
    // m_confirmado stays false here. Closing the dialog without either button leaves both flags as
    // they were.
    connect(bbElimina, &QPushButton::clicked, this, [this] {
        EliminarRisco = true;
        accept();
    });
    estiliza();
}

void TfrmPCMSOLancRiscos::prepara(const QString& tipoLancamento, const QString& descricao, const QString& letra,
    const QString& intensidade, const QString& grau)
{
    Tipo_Lancamento = tipoLancamento;
    pAgente->setText(descricao);
    // A letter without a colour leaves the bar as it is.
    if (const auto c = CoresRiscos::barraDaLetra(letra))
        CoresRiscos::pinta(pCor, { *c, *c });
    const bool alteracao = tipoLancamento == QStringLiteral("ALTERAÇÃO");
    bbElimina->setVisible(alteracao);
    // For an inclusion the stored codes are ignored and both groups start at item 0.
    m_ocorrencia->button(alteracao ? RiscosGrupo::itemIntensidade(intensidade) : 0)->setChecked(true);
    m_grau->button(alteracao ? RiscosGrupo::itemGrau(grau) : 0)->setChecked(true);
}

int TfrmPCMSOLancRiscos::itemOcorrencia() const
{
    return m_ocorrencia->checkedId();
}

int TfrmPCMSOLancRiscos::itemGrau() const
{
    return m_grau->checkedId();
}
