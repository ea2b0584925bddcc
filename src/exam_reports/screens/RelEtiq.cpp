/*
 * Offers five kinds of employee label as radio buttons and opens the screen of the chosen one. A
 * button's id is its place among the entries, and the same number picks the key from telas when
 * Confirma is clicked, so both lists must keep the same order and length.
 */
#include "exam_reports/screens/RelEtiq.h"

#include "core/screens/NavegacaoTeclas.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesEtiquetas.h"
#include "exam_reports/screens/RelEtiquetas.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const QStringList& TfrmRelEtiq::telas()
{
    static const QStringList t { Chaves::RelEtiquetas.texto(), Chaves::RelEtiquetas2.texto(),
        Chaves::RelEtiquetasGraf.texto(), Chaves::RelEtiquetasGrafica.texto(), Chaves::RelEtiquetasAniv.texto() };
    return t;
}

TfrmRelEtiq::TfrmRelEtiq(TDMBase&, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRelEtiq"));
    setWindowTitle(QStringLiteral("Etiquetas de Empregados"));
    auto* v = new QVBoxLayout(this);
    auto* rgTipo = new QGroupBox(QStringLiteral("Tipo de Impressão"), this);
    rgTipo->setObjectName(QStringLiteral("rgTipo"));
    auto* lt = new QVBoxLayout(rgTipo);
    m_tipo = new QButtonGroup(this);
    const QStringList entradas { QStringLiteral("MATRICIAL - Etiquetas pasta-aquivo - MOD-1 (cliente e empregado)"),
        QStringLiteral("MATRICIAL - Etiquetas pasta-aquivo - MOD-2 (cliente, empregado, codigo especial e cpf)"),
        QStringLiteral("GRÁFICA - Etiquetas pasta-aquivo (101,60 x 25,40 mm   (2 carreiras))"),
        QStringLiteral("GRÁFICA - Mala-direta."), QStringLiteral("MATRICIAL - Aniversariantes") };
    for (int i = 0; i < entradas.size(); ++i) {
        auto* r = new QRadioButton(entradas.at(i), rgTipo);
        r->setObjectName(QStringLiteral("rbTipo%1").arg(i));
        m_tipo->addButton(r, i);
        lt->addWidget(r);
    }
    // The group is exclusive, so once one button is checked one stays checked, and checkedId is
    // never -1 when it indexes telas.
    m_tipo->button(0)->setChecked(true);
    v->addWidget(rgTipo);
    // For example, the third entry has id 2 and opens the third key, RelEtiquetasGraf.
    connect(TelaEtiquetas::rodape(this, v), &QPushButton::clicked, this,
        [this] { Telas::abre(telas().at(m_tipo->checkedId()), this); });
    NavegacaoTeclas::instala(this);
}
