/*
 * Gives the print screens their shared ground: a copy of the record's context, the printing day
 * and builders for buttons and radio groups. defineContexto stores the copy and then calls the
 * aoDefinirContexto hook. Until that happens contexto is null, semFicha warns the operator and
 * fichaGravada throws.
 */
#include "printing/screens/TelaImpressaoFicha.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "core/screens/NavegacaoTeclas.h"
#include "platform/common/Error.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QString kSemFicha = QStringLiteral("Não há ficha médica gravada para imprimir.");
}

namespace ImpressaoFicha {

bool semFicha(const Contexto* ctx)
{
    if (ctx)
        return false;
    Dialogos::aviso(kSemFicha);
    return true;
}

} // namespace ImpressaoFicha

TelaImpressaoFicha::TelaImpressaoFicha(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    // The base constructor runs before the derived one, so this is done before a concrete screen
    // creates its widgets.
    ImpressaoFicha::carregaModelosTelas();
    NavegacaoTeclas::instalaNaJanela(this);
}

void TelaImpressaoFicha::defineContexto(const ImpressaoFicha::Contexto& ctx)
{
    // Stored before the hook, because an override reads the record through contexto. Being a copy,
    // it does not depend on the caller's object afterwards.
    m_ctx = ctx;
    aoDefinirContexto();
}

void TelaImpressaoFicha::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Geral::Retira3D(this);
}

QDate TelaImpressaoFicha::hoje() const
{
    // The first valid source wins: the context's print moment, the data module's date, then the
    // computer's clock.
    if (m_ctx && m_ctx->impressoEm.isValid())
        return m_ctx->impressoEm.date();
    if (m_dm.Data_Atual.isValid())
        return m_dm.Data_Atual.date();
    return QDate::currentDate();
}

bool TelaImpressaoFicha::semFicha() const
{
    return ImpressaoFicha::semFicha(contexto());
}

const ImpressaoFicha::Contexto& TelaImpressaoFicha::fichaGravada() const
{
    if (!m_ctx)
        throw zk::Error(kSemFicha);
    return *m_ctx;
}

QPushButton* TelaImpressaoFicha::botao(const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

void TelaImpressaoFicha::linhaBotoes(QBoxLayout* v, std::initializer_list<QPushButton*> esquerda, QPushButton* direita)
{
    auto* b = new QHBoxLayout;
    for (QPushButton* x : esquerda)
        b->addWidget(x);
    b->addStretch();
    b->addWidget(direita);
    v->addLayout(b);
}

QButtonGroup* TelaImpressaoFicha::opcoes(
    QGroupBox* caixa, QBoxLayout* l, const QStringList& itens, const QString& prefixo)
{
    auto* grupo = new QButtonGroup(this);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens.at(i), caixa);
        r->setObjectName(prefixo + QString::number(i));
        grupo->addButton(r, i);
        l->addWidget(r);
    }
    // The ids start at 0, so itens needs at least one entry for this button to exist.
    grupo->button(0)->setChecked(true);
    return grupo;
}
