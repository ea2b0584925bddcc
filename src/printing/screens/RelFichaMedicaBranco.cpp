#include "printing/screens/RelFichaMedicaBranco.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "platform/report/DataSource.h"
#include "printing/FormulariosAvulsos.h"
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
    const int n = pedido->copias;
    const F::Clinica& clinica = pedido->clinica;
    zk::report::ReportData d;
    if (rbGrafica->isChecked()) {
        d.addDataSet(QStringLiteral("mdRelatorio"), FormulariosTelas::copiasNumeradas(n));
        FormulariosTelas::defineVariaveis(d, F::variaveisFichaBranco(clinica, F::ModeloFicha::Grafica));
        FormulariosTelas::defineImagens(d, F::imagens(clinica, F::Formulario::FichaGrafica));
        // Every answer of the blank form prints unticked.
        d.beforeObject = [imagens = d.beforeObject](zk::report::ObjectEvent& ev) {
            if (ev.object.kind == zk::report::ObjectKind::CheckBox) {
                ev.object.checked = false;
                ev.object.text.clear();
            }
            if (imagens)
                imagens(ev);
        };
        return FormulariosTelas::mostra(QStringLiteral("frRelFichaMedicaBranco"), d, QStringLiteral("Ficha Médica"));
    }
    auto topicos
        = std::make_shared<zk::report::MemoryTable>(QStringList { QStringLiteral("Campo0"), QStringLiteral("Campo1") });
    const QStringList& t = F::topicosAnamnese();
    for (int i = 0; i < t.size(); ++i)
        topicos->appendRow({ i + 1, t.at(i) });
    d.addDataSet(QStringLiteral("mdAnamnese"), topicos);
    FormulariosTelas::defineVariaveis(d, F::variaveisFichaBranco(clinica, F::ModeloFicha::Padrao));
    FormulariosTelas::defineImagens(d, F::imagens(clinica, F::Formulario::FichaPadrao));
    return FormulariosTelas::mostra(
        QStringLiteral("frRelFichaMedicaBrancoPadrao"), d, QStringLiteral("Ficha Médica em Branco (Modelo Padrão)"));
}
