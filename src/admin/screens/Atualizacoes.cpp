/*
 * Builds a small frameless notice: a bold title, a wrapped text and one button that closes the
 * dialog as accepted. Both texts come from static functions, so they can be read without creating
 * the dialog.
 */
#include "admin/screens/Atualizacoes.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmAtualizacoes::TfrmAtualizacoes(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAtualizacoes"));
    auto* lay = new QVBoxLayout(this);
    // A frameless window has no title bar, so this label carries the title in its place.
    auto* lTitulo = new QLabel(titulo(), this);
    lTitulo->setObjectName(QStringLiteral("lTitulo"));
    lTitulo->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto* lTexto = new QLabel(texto(), this);
    lTexto->setObjectName(QStringLiteral("lTexto"));
    // Without wrapping, the label would ask for the width of its longest paragraph; wrapped, it
    // follows the dialog's width, which starts from the 480 pixels set below.
    lTexto->setWordWrap(true);
    auto* bAtualizar = new QPushButton(QStringLiteral("   &Atualizar"), this);
    bAtualizar->setObjectName(QStringLiteral("bAtualizar"));
    lay->addWidget(lTitulo);
    lay->addWidget(lTexto);
    lay->addWidget(bAtualizar, 0, Qt::AlignRight);
    setMinimumWidth(480);
    connect(bAtualizar, &QPushButton::clicked, this, &QDialog::accept);
}

QString TfrmAtualizacoes::titulo()
{
    return QStringLiteral("ATUALIZAÇÃO NO BANCO DE DADOS  DO VELMORAWORK");
}

QString TfrmAtualizacoes::texto()
{
    return QStringLiteral("Foram detectadas atualizações para o sistema refernte à base de dados.\n\n"
                          "Para efetuar esta operação com sucesso faz-se necessário que o VELMORAWORK esteja sendo "
                          "executado apenas nesta máquina, ou na que será feita a atualização.\n\n"
                          "FECHE O VELMORAWORK NOS OUTROS COMPUTADORES  e clique em ATUALIZAR para continuar.");
}
