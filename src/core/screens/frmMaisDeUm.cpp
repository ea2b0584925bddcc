/*
 * Builds a frameless dialog from the caller's title and text; the widgets are children of the
 * dialog, so Qt deletes them together with it.
 */
#include "core/screens/frmMaisDeUm.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmMaisDeUm::TfrmMaisDeUm(const QString& titulo, const QString& texto, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmMaisDeUm"));
    auto* lay = new QVBoxLayout(this);
    lTitulo = new QLabel(titulo, this);
    lTitulo->setObjectName(QStringLiteral("lTitulo"));
    lTitulo->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lInformativo = new QLabel(texto, this);
    lInformativo->setObjectName(QStringLiteral("lInformativo"));
    // Without word wrap a long text would stretch the window sideways instead of growing in
    // height.
    lInformativo->setWordWrap(true);
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("bFechar"));
    lay->addWidget(lTitulo);
    lay->addWidget(lInformativo);
    lay->addWidget(fechar, 0, Qt::AlignRight);
    setMinimumWidth(440);
    // The button ends exec() with Accepted.
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
}
