/*
 * Previews the medical record form with no answers, in one of two models. The constructor builds
 * the copies box and the model choice, and confirma reads both, builds the form through
 * FormulariosAvulsos and shows it.
 */
#include "printing/screens/RelFichaMedicaBranco.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "printing/RelatoriosFormularios.h"
#include "printing/screens/FormulariosTelas.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace F = FormulariosAvulsos;

TfrmRelFichaMedicaBranco::TfrmRelFichaMedicaBranco(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmRelFichaMedicaBranco"));
    setWindowTitle(QStringLiteral("Ficha Médica em Branco"));
    auto* raiz = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edtQtdCopias = FormulariosTelas::caixaCopias(this, form, QStringLiteral("1"));
    raiz->addLayout(form);
    auto* rgTipo = new QGroupBox(QStringLiteral("Tipo"), this);
    rgTipo->setObjectName(QStringLiteral("rgTipo"));
    auto* tipos = new QVBoxLayout(rgTipo);
    rbGrafica = new QRadioButton(QStringLiteral("Modelo Gráfica"), rgTipo);
    rbGrafica->setObjectName(QStringLiteral("rbGrafica"));
    rbPadrao = new QRadioButton(QStringLiteral("Padrão do Sistema"), rgTipo);
    rbPadrao->setObjectName(QStringLiteral("rbPadrao"));
    // Both buttons share rgTipo as parent, so Qt keeps them mutually exclusive; presetting this
    // one means a model is chosen from the start.
    rbGrafica->setChecked(true);
    tipos->addWidget(rbGrafica);
    tipos->addWidget(rbPadrao);
    raiz->addWidget(rgTipo);
    FormulariosTelas::botoesConfirmaFecha(this, raiz, [this] { confirma(); });
    FormulariosTelas::concluiTela(this, edtQtdCopias);
}

bool TfrmRelFichaMedicaBranco::confirma()
{
    const auto pedido = FormulariosTelas::pedidoBranco(edtQtdCopias, m_dm);
    if (!pedido)
        return false;
    // Read once so that the model built and the preview title below cannot disagree.
    const bool grafica = rbGrafica->isChecked();
    F::Preparado p
        = F::fichaBranco(pedido->clinica, pedido->copias, grafica ? F::ModeloFicha::Grafica : F::ModeloFicha::Padrao);
    return FormulariosTelas::mostra(
        p, grafica ? QStringLiteral("Ficha Médica") : QStringLiteral("Ficha Médica em Branco (Modelo Padrão)"));
}
