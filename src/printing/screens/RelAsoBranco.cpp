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
    edtQtdCopias = new QLineEdit(QStringLiteral("1"), this);
    edtQtdCopias->setObjectName(QStringLiteral("edtQtdCopias"));
    edtQtdCopias->setMaximumWidth(90);
    form->addRow(QStringLiteral("Quantidade de Cópias:"), edtQtdCopias);
    raiz->addLayout(form);
    auto* nota = new QLabel(QStringLiteral("Imprime cópia dupla em formato paisagem."), this);
    nota->setObjectName(QStringLiteral("lNota"));
    raiz->addWidget(nota);
    auto* botoes = new QHBoxLayout;
    auto* bbConfirma = new QPushButton(QStringLiteral("&Confirma"), this);
    bbConfirma->setObjectName(QStringLiteral("bbConfirma"));
    auto* bbFecha = new QPushButton(QStringLiteral("&Fecha"), this);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    botoes->addStretch();
    botoes->addWidget(bbConfirma);
    botoes->addWidget(bbFecha);
    raiz->addLayout(botoes);
    connect(bbConfirma, &QPushButton::clicked, this, [this] { confirma(); });
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::close);
    FormulariosTelas::navegacaoPorTeclas(this);
    Geral::CriaFundo(this);
    edtQtdCopias->setFocus();
}

bool TfrmRelAsoBranco::confirma()
{
    const auto n = FormulariosTelas::copias(edtQtdCopias);
    if (!n)
        return false;
    F::Clinica clinica;
    if (!Dialogos::protege(
            [&] { clinica = F::carregaClinica(m_dm.dbTolvane(), m_dm.IdEmpresaSel, m_dm.IdUsuarioSel); }))
        return false;
    zk::report::ReportData d;
    // One row per print: the two copies side by side, then the third.
    auto copias = std::make_shared<zk::report::MemoryTable>(QStringList { QStringLiteral("Copia") });
    for (int i = 1; i <= *n; ++i)
        copias->appendRow({ i });
    d.addDataSet(QStringLiteral("mdCopias"), copias);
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
