#include "exam_reports/screens/OpcoesTelaExames.h"

#include "core/Aguarde.h"
#include "core/Dialogos.h"
#include "platform/common/Error.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

namespace OpcoesTelaExames {

QButtonGroup* grupo(QWidget* pai, QBoxLayout* onde, const char* nome, const QString& titulo, const QStringList& itens,
    int inicial, bool emLinha)
{
    auto* box = new QGroupBox(titulo, pai);
    const QString n = QString::fromLatin1(nome);
    box->setObjectName(n);
    QBoxLayout* l = emLinha ? static_cast<QBoxLayout*>(new QHBoxLayout(box)) : new QVBoxLayout(box);
    auto* g = new QButtonGroup(box);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens.at(i), box);
        r->setObjectName(n + QString::number(i));
        r->setChecked(i == inicial);
        g->addButton(r, i);
        l->addWidget(r);
    }
    if (onde)
        onde->addWidget(box);
    return g;
}

QGroupBox* caixaDe(QButtonGroup* g)
{
    return qobject_cast<QGroupBox*>(g->parent());
}

QCheckBox* marca(QWidget* pai, QBoxLayout* onde, const char* nome, const QString& texto, bool marcada)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setChecked(marcada);
    if (onde)
        onde->addWidget(c);
    return c;
}

bool protegeEspera(const std::function<void()>& gera)
{
    try {
        gera();
        Geral::Aguarde(QString());
        return true;
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
        return false;
    }
}

} // namespace OpcoesTelaExames
