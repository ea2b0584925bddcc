/*
 * Builds the filter's widgets as children of the listing screen and turns their current state into
 * a Filtros value each time one is asked for. The two radio groups come from the shared static
 * builder, which uses list positions as button ids. Reading back casts those ids straight to the
 * listing's enums, so captions and enum values must stay in step.
 */
#include "registry/employees/screens/FiltroEmpregados.h"

#include "platform/grid/FormBuilder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace L = ListagemEmpregados;

FiltroEmpregados::FiltroEmpregados(QWidget* tela, const QString& tituloStatus)
    : QObject(tela)
    , m_status(new QGroupBox(tituloStatus, tela))
    , m_sexo(new QGroupBox(QStringLiteral("Sexo"), tela))
    , m_admissaoNula(new QCheckBox(QStringLiteral("Data Admissão Nula"), tela))
    , m_filtrarPastas(new QCheckBox(QStringLiteral("Filtrar por pastas"), tela))
    , m_pastas(new QGroupBox(QStringLiteral("Pastas"), tela))
{
    // The captions must follow the order of L::Status: the third one gets id 2, and filtro() casts
    // that 2 to a Status unchanged.
    m_rgStatus = radios(m_status, "rgEmpregados",
        { QStringLiteral("Ativos"), QStringLiteral("Demitidos"), QStringLiteral("Readmitidos"),
            QStringLiteral("Transferidos"), QStringLiteral("Todos") },
        L::Ativos);
    m_rgSexo = radios(m_sexo, "rgSexo",
        { QStringLiteral("Todos"), QStringLiteral("Masculino"), QStringLiteral("Feminino") }, L::TodosSexos);
    m_admissaoNula->setObjectName(QStringLiteral("rgDataAdmissaoNula"));
    m_filtrarPastas->setObjectName(QStringLiteral("cgFiltrarPastas"));
    m_pastas->setObjectName(QStringLiteral("gbPastas"));
    auto* lp = new QVBoxLayout(m_pastas);
    auto* area = new QWidget(m_pastas);
    lp->addWidget(area);
    zk::grid::FormBuilder f(area, 2);
    m_pasta1 = f.number({ .name = "edtPasta1", .label = "Da pasta", .length = 10 });
    m_pasta2 = f.number({ .name = "edtPasta2", .label = "até a pasta", .length = 10 });
    m_pasta1->setText(QStringLiteral("0"));
    m_pasta2->setText(QString::number(L::kPastaFinalInicial));
    // Hidden by hand because toggled fires only on a change, and the tick box starts unticked.
    m_pastas->setVisible(false);
    connect(m_filtrarPastas, &QCheckBox::toggled, m_pastas, &QWidget::setVisible);
}

L::Filtros FiltroEmpregados::filtro() const
{
    L::Filtros f;
    f.status = L::Status(m_rgStatus->checkedId());
    f.sexo = L::Sexo(m_rgSexo->checkedId());
    f.admissaoNula = m_admissaoNula->isChecked();
    f.filtrarPastas = m_filtrarPastas->isChecked();
    // Empty or non-numeric text reads as 0. The range is filled in even when filtrarPastas is
    // false, so the flag decides whether it counts.
    f.pasta1 = m_pasta1->text().toLongLong();
    f.pasta2 = m_pasta2->text().toLongLong();
    return f;
}

QButtonGroup* FiltroEmpregados::radios(QGroupBox* caixa, const char* nome, const QStringList& itens, int inicial)
{
    caixa->setObjectName(QString::fromLatin1(nome));
    auto* g = new QButtonGroup(caixa);
    g->setObjectName(QString::fromLatin1(nome) + QStringLiteral("Grupo"));
    auto* l = new QVBoxLayout(caixa);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens.at(i), caixa);
        r->setObjectName(QString::fromLatin1(nome) + QString::number(i));
        g->addButton(r, i);
        l->addWidget(r);
    }
    // `inicial` must be a valid index of `itens`, since button() returns null for an unknown id.
    g->button(inicial)->setChecked(true);
    return g;
}
