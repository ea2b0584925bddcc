/*
 * Builds the option screen and turns its choices into a previewed report. Each change of client
 * runs clienteMudou(), which refreshes the base year and the sector list together; imprime() later
 * combines that stored year with the client and sector read from the boxes. The year is state
 * shared by the two methods, so it must belong to the client shown when the button is pressed.
 */
#include "pcmso/screens/RelFormatacao.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralPCMSO.h"
#include "core/screens/NavegacaoTeclas.h"
#include "pcmso/RelatorioFormatacao.h"
#include "pcmso/RelatoriosFormatacao.h"
#include "platform/common/Error.h"
#include "platform/report/view/PreviewView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace {

using Dialogos::protege;

} // namespace

TfrmRelFormatacao::TfrmRelFormatacao(TDMBase& dm, QWidget* parent)
    : TelaOpcoesClienteSetor(dm, QStringLiteral("frmRelFormatacao"), QStringLiteral("Relatório da Formatação"), parent)
{
    auto* grupo = new QGroupBox(this);
    grupo->setObjectName(QStringLiteral("cgOcultarExames"));
    auto* gl = new QVBoxLayout(grupo);
    cgOcultarExames = new QCheckBox(QStringLiteral("Ocultar exames"), grupo);
    cgOcultarExames->setObjectName(QStringLiteral("cbOcultarExames"));
    gl->addWidget(cgOcultarExames);
    m_layout->addWidget(grupo);
    auto* bbImprime = linhaBotoes(QStringLiteral("&Imprime"), "bbImprime");
    NavegacaoTeclas::instala(this, { cbCliente, cbSetor, cgOcultarExames });

    // The list is filled before the signal is connected, so clienteMudou() is called once by hand
    // to load the year and sectors of the client shown at opening.
    preencheClientes(false);
    clienteMudou();
    connect(cbCliente, &QComboBox::currentIndexChanged, this, &TfrmRelFormatacao::clienteMudou);
    connect(bbImprime, &QPushButton::clicked, this, &TfrmRelFormatacao::imprime);
}

void TfrmRelFormatacao::clienteMudou()
{
    const int id = clienteEscolhido();
    // Back to 0 first, so that an id of 0 or less, or a query that throws, does not leave the year
    // of the previous client behind.
    m_anoBase = 0;
    recarregaSetores([&] {
        if (id <= 0)
            return;
        m_anoBase = Geral2::ContextoPCMSO(m_dm.dbTolvane(), id).anoBase;
        adicionaSetores(id);
    });
}

bool TfrmRelFormatacao::imprime()
{
    const int cliente = cbCliente->currentData().toInt();
    if (cliente <= 0)
        return false;
    const int setor = cbSetor->currentData().toInt();
    return protege([&] {
        auto& c = m_dm.dbTolvane();
        const auto secoes = RelatorioFormatacao::secoes(c, cliente, m_anoBase, setor);
        const auto r = RelatoriosFormatacao::relatorio(secoes, cbCliente->currentText(),
            RelatoriosFormatacao::rodapeEmpresa(c, m_dm.sessao().IdEmpresaSel), cgOcultarExames->isChecked());
        zk::report::showPreview(r, QStringLiteral("Relatório da Formatação"));
    });
}
