#include "printing/screens/RelEncameinhamento.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "platform/report/DataSource.h"
#include "printing/FormulariosAvulsos.h"
#include "printing/screens/FormulariosTelas.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace F = FormulariosAvulsos;

TfrmRelEncameinhamento::TfrmRelEncameinhamento(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmRelEncameinhamento"));
    setWindowTitle(QStringLiteral("Encaminhamento"));
    auto* raiz = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edtQtdCopias = new QLineEdit(QStringLiteral("4"), this);
    edtQtdCopias->setObjectName(QStringLiteral("edtQtdCopias"));
    edtQtdCopias->setMaximumWidth(90);
    form->addRow(QStringLiteral("Quantidade de Cópias:"), edtQtdCopias);
    raiz->addLayout(form);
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

bool TfrmRelEncameinhamento::confirma()
{
    const auto n = FormulariosTelas::copias(edtQtdCopias);
    if (!n)
        return false;
    F::Clinica clinica;
    if (!Dialogos::protege(
            [&] { clinica = F::carregaClinica(m_dm.dbTolvane(), m_dm.IdEmpresaSel, m_dm.IdUsuarioSel); }))
        return false;
    zk::report::ReportData d;
    auto formularios = std::make_shared<zk::report::MemoryTable>(QStringList { QStringLiteral("Lancamento") });
    for (int i = 0; i < *n; ++i)
        formularios->appendRow({ QStringLiteral(".") });
    d.addDataSet(QStringLiteral("mdRelatorio"), formularios);
    FormulariosTelas::defineVariaveis(d, F::variaveisEncaminhamento(clinica, m_dm.RazaoSocialEmpresa));
    return FormulariosTelas::mostra(
        QStringLiteral("frRelEncaminhamento"), d, QStringLiteral("Formulário de Encaminhamento"));
}
