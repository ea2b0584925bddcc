/*
 * Lays out a two-way choice with confirm and close buttons and leaves the answer in a dynamic
 * property of the data module. Nothing is written while the user switches options: only the
 * confirm button stores the value, and closing goes through reject() without touching it.
 */
#include "contracts/screens/ClientesContratosProc.h"

#include "core/DMBase.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmClientesContratosProc::TfrmClientesContratosProc(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmClientesContratosProc"));
    setWindowTitle(QStringLiteral("Processar contratos"));
    auto* v = new QVBoxLayout(this);
    // Created without a parent; adding it to the dialog's layout gives it one, and so its deletion
    // along with the dialog.
    auto* grupo = new QGroupBox(QStringLiteral("Processar "));
    grupo->setObjectName(QStringLiteral("rgProcessar"));
    auto* g = new QVBoxLayout(grupo);
    auto* atual = new QRadioButton(QStringLiteral("Cliente Atual"));
    atual->setObjectName(QStringLiteral("rbClienteAtual"));
    // Radio buttons under one parent exclude each other, so with this one ticked at the start
    // exactly one is always on and testing m_todos alone decides the answer.
    atual->setChecked(true);
    m_todos = new QRadioButton(QStringLiteral("Todos os Clientes"));
    m_todos->setObjectName(QStringLiteral("rbTodos"));
    g->addWidget(atual);
    g->addWidget(m_todos);
    v->addWidget(grupo);
    auto* nota = new QLabel(
        QStringLiteral("Será(ão) processado(s) o(s) contrato(s) referente(s) ao(s) clientes em referencia."));
    nota->setObjectName(QStringLiteral("lNota"));
    v->addWidget(nota);
    auto* b = new QHBoxLayout;
    auto* confirma = new QPushButton(QStringLiteral("&Confirma"));
    confirma->setObjectName(QStringLiteral("bbConfirma"));
    confirma->setDefault(true);
    auto* fecha = new QPushButton(QStringLiteral("Fecha"));
    fecha->setObjectName(QStringLiteral("bbFecha"));
    b->addStretch();
    b->addWidget(confirma);
    b->addWidget(fecha);
    v->addLayout(b);
    connect(confirma, &QPushButton::clicked, this, [this] {
        // Stored before accept(), so the property already holds the answer when the caller learns
        // that the dialog was accepted.
        m_dm.setProperty("ProcessarContratos", m_todos->isChecked() ? 1 : 0);
        accept();
    });
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
}
