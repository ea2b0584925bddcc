/*
 * Asks for a number of copies and previews the blank referral forms for it. The constructor leaves
 * the copies box, the buttons and the finishing touches to FormulariosTelas; confirma turns the
 * box into a request, builds the forms from it and hands them to the preview.
 */
#include "printing/screens/RelEncameinhamento.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "printing/RelatoriosFormularios.h"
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
    // Without a usable request nothing is built, and false tells the caller that nothing was
    // shown.
    if (!pedido)
        return false;
    F::Preparado p = F::encaminhamentoBranco(pedido->clinica, pedido->copias, m_dm.sessao().RazaoSocialEmpresa);
    return FormulariosTelas::mostra(p, QStringLiteral("Formulário de Encaminhamento"));
}
