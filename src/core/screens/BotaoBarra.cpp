/*
 * Builds a named push button, owned by `pai` and placed by `barra`, and returns it for connecting.
 */
#include "core/screens/BotaoBarra.h"

#include <QLayout>
#include <QPushButton>

QPushButton* botaoBarra(QWidget* pai, QLayout* barra, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    barra->addWidget(b);
    return b;
}
