/*
 * Lets the operator pick a client and runs CompactacaoPCMSO::executa for it, with the progress
 * shown in the wait notice. The constructor fills the combo and then links it to the data module's
 * selected client; done() undoes that shared change with the id noted at opening.
 */
#include "pcmso/screens/CompactacaoPCMSO.h"
#include "pcmso/screens/ElementosTela.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/ComboClientes.h"
#include "core/screens/Estilo.h"
#include "core/screens/NavegacaoTeclas.h"
#include "pcmso/CompactacaoPCMSO.h"
#include "platform/common/Error.h"
#include "platform/grid/FormBuilder.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

using ElementosTela::linhaAcaoEFecha;

TfrmCompactacaoPCMSO::TfrmCompactacaoPCMSO(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_clienteAoAbrir(dm.cliente().id())
{
    NavegacaoTeclas::instalaNaJanela(this);
    setObjectName(QStringLiteral("frmCompactacaoPCMSO"));
    setWindowTitle(QStringLiteral("Compactacao do PCMSO"));
    auto* lay = new QVBoxLayout(this);
    auto* area = new QWidget(this);
    zk::grid::FormBuilder f(area);
    cbCliente = new QComboBox(area);
    cbCliente->setObjectName(QStringLiteral("cbCliente"));
    cbCliente->setMinimumWidth(zk::grid::FormBuilder::widthFor(cbCliente, 50, false));
    f.add(cbCliente, QStringLiteral("Cliente"));
    lay->addWidget(area);
    lay->addLayout(linhaAcaoEFecha(this, "bbConfirma", QStringLiteral("&Confirma"), false, bbConfirma, bbFecha));
    connect(bbConfirma, &QPushButton::clicked, this, [this] { confirma(); });
    // A failed load is reported and the dialog is still built to the end.
    try {
        Geral::ProcessaComboBoxClientes(cbCliente, true, m_dm);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    Geral::LigaAoClienteSelecionado(cbCliente, m_dm);
    Geral::CriaFundo(this);
}

// Starts at once, with no question first. The dialog stays open whatever the result, so another
// client can be run next.
bool TfrmCompactacaoPCMSO::confirma()
{
    try {
        // The combo's item data is the client id. The quiet abort is caught separately so that it
        // shows no message.
        CompactacaoPCMSO::executa(m_dm.dbTolvane(), cbCliente->currentData().toInt(), Geral::progressoDaEspera());
    } catch (const zk::AbortoSilencioso&) {
        return false;
    } catch (const std::exception&) {
        Geral::Aguarde(QString());
        Dialogos::erro(QStringLiteral("Compactação gerou erro"));
        return false;
    }
    Dialogos::mensagem(QString(), QStringLiteral("Compactação finalizada com SUCESSO!."));
    return true;
}

// Each way of closing passes through here, and the client is restored before the finished signal
// goes out.
void TfrmCompactacaoPCMSO::done(int r)
{
    Dialogos::protege([&] { m_dm.cliente().seleciona(m_clienteAoAbrir); });
    QDialog::done(r);
}
