#include "printing/screens/TelaImpressaoFicha.h"

#include "core/DMBase.h"
#include "core/screens/Estilo.h"
#include "printing/screens/TelasEncaminhamento.h"

#include <QKeyEvent>

TelaImpressaoFicha::TelaImpressaoFicha(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    TelasEncaminhamento::carregaModelos();
}

void TelaImpressaoFicha::defineContexto(const ImpressaoFicha::Contexto& ctx)
{
    m_ctx = ctx;
    aoDefinirContexto();
}

void TelaImpressaoFicha::keyPressEvent(QKeyEvent* e)
{
    const bool multilinha = focusWidget() && focusWidget()->inherits("QPlainTextEdit");
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !multilinha
        && !(focusWidget() && focusWidget()->inherits("QAbstractButton"))) {
        focusNextChild();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        focusPreviousChild();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TelaImpressaoFicha::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Geral::Retira3D(this);
}

QDate TelaImpressaoFicha::hoje() const
{
    if (m_ctx && m_ctx->impressoEm.isValid())
        return m_ctx->impressoEm.date();
    if (m_dm.Data_Atual.isValid())
        return m_dm.Data_Atual.date();
    return QDate::currentDate();
}
