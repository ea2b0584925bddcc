/*
 * Lets the user pick one of two visual acuity templates and previews it for the current record.
 * The button leads to confirma, which rereads the letterhead into a copy of the context and hands
 * that copy to the report host.
 */
#include "printing/screens/RelAcuidade.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "printing/screens/HostFicha.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kTituloAcuidade = QStringLiteral("Ficha de Acuidade Visual");
}

TfrmRelAcuidade::TfrmRelAcuidade(TDMBase& dm, QWidget* parent)
    : TelaImpressaoFicha(dm, parent)
{
    setObjectName(QStringLiteral("frmRelAcuidade"));
    setWindowTitle(QStringLiteral("Acuidade Visual"));
    auto* v = new QVBoxLayout(this);
    cgImprimirTimbrado = new QCheckBox(QStringLiteral("Imprimir em folha timbrada"), this);
    cgImprimirTimbrado->setObjectName(QStringLiteral("cgImprimirTimbrado"));
    v->addWidget(cgImprimirTimbrado);
    bbConfirma = botao("bbConfirma", QStringLiteral("&Confirma"));
    bbFechar = botao("bbFechar", QStringLiteral("&Fechar"));
    linhaBotoes(v, { bbConfirma }, bbFechar);
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmRelAcuidade::confirma);
    connect(bbFechar, &QPushButton::clicked, this, &QDialog::reject);
    Geral::CriaFundo(this);
}

// Read from the box at each call, so the template follows the tick at the moment of confirming.
QString TfrmRelAcuidade::modelo() const
{
    return cgImprimirTimbrado->isChecked() ? QStringLiteral("frAcuidade2") : QStringLiteral("frAcuidade1");
}

bool TfrmRelAcuidade::confirma()
{
    bool ok = false;
    if (const ImpressaoFicha::Contexto* ctx = contexto()) {
        // Works on a copy because the screen's context is const and the letterhead is written into
        // it.
        ImpressaoFicha::Contexto impressao = *ctx;
        if (Dialogos::protege(
                [&] { ImpressaoFicha::releCabecalhoClinica(m_dm.dbTolvane(), impressao, impressao.idEmpresa); }))
            ok = ImpressaoFicha::Host::instancia().imprime(modelo(), &impressao, kTituloAcuidade, false);
    } else {
        // The null context is passed on purpose: the host refuses it with its own message.
        ImpressaoFicha::Host::instancia().imprime(modelo(), nullptr, kTituloAcuidade, false);
    }
    // Closing the preview closes this screen as well.
    accept();
    // The screen has been accepted even after a failure, so only this value tells whether
    // something was shown.
    return ok;
}
