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
    edtQtdCopias = FormulariosTelas::caixaCopias(this, form, QStringLiteral("4"));
    raiz->addLayout(form);
    FormulariosTelas::botoesConfirmaFecha(this, raiz, [this] { confirma(); });
    FormulariosTelas::concluiTela(this, edtQtdCopias);
}

bool TfrmRelEncameinhamento::confirma()
{
    const auto pedido = FormulariosTelas::pedidoBranco(edtQtdCopias, m_dm);
    if (!pedido)
        return false;
    const int n = pedido->copias;
    const F::Clinica& clinica = pedido->clinica;
    zk::report::ReportData d;
    auto formularios = std::make_shared<zk::report::MemoryTable>(QStringList { QStringLiteral("Lancamento") });
    for (int i = 0; i < n; ++i)
        formularios->appendRow({ QStringLiteral(".") });
    d.addDataSet(QStringLiteral("mdRelatorio"), formularios);
    FormulariosTelas::defineVariaveis(d, F::variaveisEncaminhamento(clinica, m_dm.RazaoSocialEmpresa));
    return FormulariosTelas::mostra(
        QStringLiteral("frRelEncaminhamento"), d, QStringLiteral("Formulário de Encaminhamento"));
}
