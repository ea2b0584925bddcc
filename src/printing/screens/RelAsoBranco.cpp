/*
 * Asks for a number of copies and, on confirmation, builds the blank certificate and shows it. The
 * constructor lays out the copy box, which starts at 1, and ties the confirm button to confirma,
 * which does the work.
 */
#include "printing/screens/RelAsoBranco.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "printing/RelatoriosFormularios.h"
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
    // Carries the clinic and the copy count, or nothing when the request is refused; it has to be
    // tested before its fields are read.
    const auto pedido = FormulariosTelas::pedidoBranco(edtQtdCopias, m_dm);
    if (!pedido)
        return false;
    F::Preparado p = F::asoBranco(pedido->clinica, pedido->copias);
    return FormulariosTelas::mostra(p, QStringLiteral("ASO em Branco"));
}
