#include "printing/screens/RelAsoBranco.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "platform/report/DataSource.h"
#include "printing/FormulariosAvulsos.h"
#include "printing/VariantesInstalacao.h"
#include "printing/screens/FormulariosTelas.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace F = FormulariosAvulsos;

TfrmRelAsoBranco::TfrmRelAsoBranco(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmRelAsoBranco"));
    setWindowTitle(QStringLiteral("ASO em Branco"));
    auto* raiz = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edtQtdCopias = FormulariosTelas::caixaCopias(this, form, QStringLiteral("1"));
    raiz->addLayout(form);
    auto* nota = new QLabel(QStringLiteral("Imprime cópia dupla em formato paisagem."), this);
    nota->setObjectName(QStringLiteral("lNota"));
    raiz->addWidget(nota);
    FormulariosTelas::botoesConfirmaFecha(this, raiz, [this] { confirma(); });
    FormulariosTelas::concluiTela(this, edtQtdCopias);
}

bool TfrmRelAsoBranco::confirma()
{
    const auto pedido = FormulariosTelas::pedidoBranco(edtQtdCopias, m_dm);
    if (!pedido)
        return false;
    const int n = pedido->copias;
    const F::Clinica& clinica = pedido->clinica;
    zk::report::ReportData d;
    // One row per print: the two copies side by side, then the third.
    d.addDataSet(QStringLiteral("mdCopias"), FormulariosTelas::copiasNumeradas(n));
    FormulariosTelas::defineVariaveis(d, F::variaveisAsoBranco(clinica));
    FormulariosTelas::defineImagens(d, F::imagens(clinica, F::Formulario::AsoBranco));
    const bool tresVias = ImpressaoFicha::inteiro(clinica.parametrosGerais, QStringLiteral("EMITIR_ASO_3_VIAS")) != 0;
    d.beforeBand = [tresVias](zk::report::BandEvent& ev) {
        if (ev.band.name == QLatin1String("dmAsoGrafico"))
            ev.child = tresVias ? QStringLiteral("f3Vias") : QString();
    };
    const QString modelo
        = VariantesInstalacao::ativa(30) ? QStringLiteral("frRelAsoBranco1") : QStringLiteral("frRelAsoBranco");
    return FormulariosTelas::mostra(modelo, d, QStringLiteral("ASO em Branco"));
}
