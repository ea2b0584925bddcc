/*
 * Shows the ergonomic sub-groups from AgentesRegras::subgruposErgonomicos() as radio buttons and
 * turns the checked one into its position in that list. The caller reads subgrupo() once the
 * dialog has been accepted; "Fechar" rejects it.
 */
#include "catalogues/screens/SelOutrosErgonomico.h"

#include "catalogues/AgentesRegras.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmSelOutrosErgonomico::TfrmSelOutrosErgonomico(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelOutrosErgonomico"));
    setWindowTitle(QStringLiteral("Seleção do tipo de Agente ERGONÔMICO"));
    auto* v = new QVBoxLayout(this);
    auto* caixa = new QGroupBox(QStringLiteral("Tipo"), this);
    caixa->setObjectName(QStringLiteral("rgTipo"));
    auto* l = new QVBoxLayout(caixa);
    m_tipo = new QButtonGroup(this);
    int i = 0;
    for (const auto& s : AgentesRegras::subgruposErgonomicos()) {
        auto* r = new QRadioButton(s.titulo, caixa);
        // The id is the entry's position, so the list's order decides what subgrupo() gives:
        // checking the third button yields 2.
        m_tipo->addButton(r, i++);
        l->addWidget(r);
    }
    // Needs at least one sub-group, since button(0) is null in an empty group.
    m_tipo->button(0)->setChecked(true);
    v->addWidget(caixa);
    auto* botoes = new QHBoxLayout;
    auto* confirma = new QPushButton(QStringLiteral("&Confirma"), this);
    confirma->setObjectName(QStringLiteral("bbConfirma"));
    auto* fecha = new QPushButton(QStringLiteral("Fechar"), this);
    fecha->setObjectName(QStringLiteral("bbFecha"));
    fecha->setToolTip(QStringLiteral("Fecha"));
    botoes->addStretch();
    botoes->addWidget(confirma);
    botoes->addWidget(fecha);
    v->addLayout(botoes);
    connect(confirma, &QPushButton::clicked, this, &QDialog::accept);
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
}

int TfrmSelOutrosErgonomico::subgrupo() const
{
    // checkedId() is -1 when no button is checked; that becomes 0, the first sub-group.
    return qMax(0, m_tipo->checkedId());
}
