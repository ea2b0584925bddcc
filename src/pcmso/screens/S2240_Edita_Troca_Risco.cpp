/*
 * Offers two ways to handle one risk row and reports the outcome through getters. prepara() sets
 * the text and colours of the row, and escolhe() can preselect an option. Confirming sets the tag
 * to 1 before closing, so the caller checks tag() first and reads item() afterwards.
 */
#include "pcmso/screens/S2240_Edita_Troca_Risco.h"

#include "pcmso/screens/CoresNocivos.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmS2240_Edita_Troca_Risco::TfrmS2240_Edita_Troca_Risco(QWidget* parent)
    : DialogoRisco(
        QStringLiteral("frmS2240_Edita_Troca_Risco"), QStringLiteral("Edição / Susbstituição de Riscos"), parent)
{
    pRisco = new QLabel(this);
    pRisco->setObjectName(QStringLiteral("pRisco"));
    pRisco->setWordWrap(true);
    pRisco->setMargin(6);
    area()->addWidget(pRisco);
    auto* caixa = new QGroupBox(QStringLiteral("Tipo de Edição"), this);
    caixa->setObjectName(QStringLiteral("rgTipoEdicao"));
    auto* l = new QVBoxLayout(caixa);
    m_tipo = new QButtonGroup(caixa);
    const QStringList itens
        = { QStringLiteral("Edição do Risco"), QStringLiteral("Substituição do Risco Atual por Outro") };
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i], caixa);
        r->setObjectName(QStringLiteral("rgTipoEdicao%1").arg(i));
        // The index becomes the button id that item() returns, so reordering the captions would
        // change what callers understand by 0 and 1.
        m_tipo->addButton(r, i);
        l->addWidget(r);
    }
    // checkedId() returns -1 when no button is checked; starting with one checked keeps item() at
    // 0 or 1.
    m_tipo->button(0)->setChecked(true);
    area()->addWidget(caixa);
    bbConfirma = botao(QStringLiteral("bbConfirma"), QStringLiteral("&Confirma"));
    connect(bbConfirma, &QPushButton::clicked, this, [this] {
        m_tag = 1;
        accept();
    });
    estiliza();
}

void TfrmS2240_Edita_Troca_Risco::prepara(const QString& descricaoOrdenada, const QString& codigo, const QString& grupo)
{
    pRisco->setText(descricaoOrdenada);
    // Lime, as designed, when the row has no colour of its own.
    CoresRiscos::pinta(
        pRisco, CoresRiscos::doGrupo(grupo, codigo).value_or(CoresRiscos::Cor { QColor(0, 255, 0), QColor(0, 0, 0) }));
}

int TfrmS2240_Edita_Troca_Risco::item() const
{
    return m_tipo->checkedId();
}

void TfrmS2240_Edita_Troca_Risco::escolhe(int item)
{
    // An item without a button, such as 2, leaves the current choice as it is.
    if (auto* b = m_tipo->button(item))
        b->setChecked(true);
}
