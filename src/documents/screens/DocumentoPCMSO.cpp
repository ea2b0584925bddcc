/*
 * Runs one PCMSO print from the assistant, start to finish. liga() installs mostra() as the
 * assistant's hook; mostra() then loads the stored table of contents and the client's context,
 * builds the document, previews it and follows with the protocol that the prepared data name.
 * Lines recorded for a new table of contents collect in a local list during the build and reach
 * the database last. Errors end in a message here, not in the assistant.
 */
#include "documents/screens/DocumentoPCMSO.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Instalacao.h"
#include "core/Progresso.h"
#include "documents/Conteudos.h"
#include "documents/DocumentoPGR.h"
#include "documents/ModeloPCMSO.h"
#include "documents/Sumario.h"
#include "documents/screens/AssistenteDocumentos.h"
#include "documents/screens/GrupoOpcoes.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/report/view/PreviewView.h"

namespace DocumentoPCMSO {

namespace Sql = zk::data::Sql;

bool protocoloResumido()
{
    return Instalacao::valorBool(QStringLiteral("ProtocoloPCMSOResumido"), false);
}

bool nomeClienteNoTimbre()
{
    return Instalacao::valorBool(QStringLiteral("NomeClienteNoTimbrePCMSO"), false);
}

void liga(TfrmRelRelatorioAnualAssistentePPRA& assistente)
{
    assistente.mostraPCMSO = &mostra;
}

void mostra(TfrmRelRelatorioAnualAssistentePPRA& assistente, DadosPCMSO::Dados& dados, const ModeloPCMSO::Pedido& p)
{
    auto& c = assistente.dm().dbTolvane();
    const QString gerar = QStringLiteral("cgGerarSumarioPCMSO");
    // `p.opcoes` may be null, and the print then goes ahead without recording a table of contents.
    const bool gravaSumario = p.opcoes && p.opcoes->marcada(gerar);
    Sumario::Tabelas sumario;
    QVector<Sumario::Linha> gravadas;
    try {
        Geral::Aguarde(QStringLiteral("Processando PCMSO..."));
        Sumario::Le_Sumario(c, p.idCliente, Sumario::kTipoPCMSO, sumario);
        ModeloPCMSO::Contexto ctx = ModeloPCMSO::leContexto(c, p);
        // The client row the variables read holds what the assistant shows.
        ctx.pedido.inscricaoEstadual = ctx.cliente.value(QStringLiteral("INSC_ESTADUAL")).toString();
        ctx.pedido.eMailCliente = ctx.cliente.value(QStringLiteral("E_MAIL")).toString();

        ModeloPCMSO::Entrada e;
        e.paginas = dados.paginas;
        e.mostraMes13 = dados.mostraMes13();
        for (auto& [nome, tabela] : DadosPCMSO::conjuntos(dados))
            e.conjuntos.emplace_back(nome, tabela);
        // The callback holds `dados` by reference, so the entry must not be used after this call
        // returns.
        e.posicionaGrupo = [&dados](int linha) { return DadosPCMSO::posicionaGrupo(dados, linha); };
        e.sumario = sumario.pcmso;
        if (gravaSumario)
            e.gravacao = &gravadas;
        const zk::report::PreparedReport documento = ModeloPCMSO::relatorio(ctx, e);
        Geral::Aguarde(QString());
        zk::report::showPreview(documento, ModeloPCMSO::kTituloDocumento);

        switch (dados.protocolo) {
        case DadosPCMSO::Protocolo::Completo:
        case DadosPCMSO::Protocolo::Resumido:
            zk::report::showPreview(ModeloPCMSO::protocolo(ctx, dados.protocolo == DadosPCMSO::Protocolo::Resumido),
                ModeloPCMSO::kTituloProtocolo);
            break;
        // The combined protocol also covers the PGR, so the assistant builds it, from the period
        // of the request, and not ModeloPCMSO.
        case DadosPCMSO::Protocolo::Combinado:
            zk::report::showPreview(
                assistente.protocoloPCMSOePGR(p.dataIni, p.dataFim), DocumentoPGR::kTituloProtocoloPCMSO_PGR);
            break;
        case DadosPCMSO::Protocolo::Nenhum:
            break;
        }

        // Placed after the previews, so a print that stops with an error before this point leaves
        // the stored table of contents as it was.
        if (gravaSumario) {
            sumario.pcmso = gravadas;
            Geral::Aguarde(Sumario::kGravando);
            Sumario::Grava_sumario(c, p.idCliente, Sumario::kTipoPCMSO, sumario, Geral::progressoDaEspera());
            Geral::Aguarde(QString());
        }
    } catch (const zk::AbortoSilencioso&) {
        Geral::Aguarde(QString());
    } catch (const zk::Error& x) {
        Geral::Aguarde(QString());
        Dialogos::erro(x.message());
    }
    // Generating is asked for again at each print.
    assistente.grupos().marca(gerar, false);
}

} // namespace DocumentoPCMSO
