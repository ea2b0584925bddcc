// "&Visualizar PCMSO" offscreen: a refused choice stops before anything is
// written; a print that passes its checks records the delivery with the
// print date and hands the document's tables over, leaving the program-wide
// PCMSO context as it was.
#include "AssistenteFixture.h"
#include "documents/screens/AssistenteDocumentos.h"
#include "pcmso/EscopoFixture.h"

#include "core/DMBase.h"
#include "core/GeralPCMSO.h"
#include "platform/data/Sql.h"

#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using Tela = TfrmRelRelatorioAnualAssistentePPRA;

namespace {

class ImpressaoPCMSOTela : public zktest::AssistenteTelaTest {
protected:
    int entregas(int cli)
    {
        return Sql::value(db(),
            QStringLiteral("SELECT COUNT(*) FROM DOCUMENTOS_ENTREGUES WHERE ID_CLIENTE = :C AND ID_SERVICO = 'PCMSO'"),
            { { QStringLiteral("C"), cli } })
            .toInt();
    }
};

TEST_F(ImpressaoPCMSOTela, ChecksTheDeliveryRecordAndTheHandOver)
{
    const int cli = cliente(QStringLiteral("ALFA"));
    // The groups go into the year the assistant chooses: the client's latest.
    const Geral2::UltimoAnoBase ultimo = Geral2::ContextoPCMSO(db(), cli);
    ASSERT_GT(ultimo.anoBase, 0);
    ContextoEscopo ano;
    ano.idCliente = cli;
    ano.anoBase = ultimo.anoBase;
    const int solda = zktest::makeSector(db(), cli, { { "DESCRICAO", "SOLDA" }, { "PRONTO_IMPRESSAO", "S" } });
    const int adm = zktest::makeSector(db(), cli, { { "DESCRICAO", "ADM" }, { "PRONTO_IMPRESSAO", "S" } });
    zktest::escopo::grupo(db(), ano, solda, QStringLiteral("SOLDA A"), { zktest::makeFunction(db(), cli) });
    zktest::escopo::grupo(db(), ano, solda, QStringLiteral("SOLDA B"), { zktest::makeFunction(db(), cli) });
    zktest::escopo::grupo(db(), ano, adm, QStringLiteral("ESCRITÓRIO"), { zktest::makeFunction(db(), cli) });
    dm->cliente().seleciona(cli);
    dm->Ano_Base_PCMSO = 1999; // another screen's context

    Tela t(*dm);
    t.show();
    // No pre-introduction and no schedule chosen: those parts off.
    for (const char* parte : { "cgOpcoesPCMSO_2", "cgOpcoesPCMSO_9" })
        acha<QCheckBox>(t, parte)->setChecked(false);

    // "Seleção" without a ticked sector.
    acha<QComboBox>(t, "cbSetor_PCMSO")->setCurrentIndex(1);
    clica(t, "bbImprimePCMSO");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Favor checar pelo menos um setor.")));
    EXPECT_EQ(entregas(cli), 0);

    acha<QComboBox>(t, "cbSetor_PCMSO")->setCurrentIndex(0);
    int linhas = -1, anoDoPedido = 0;
    t.mostraPCMSO = [&](Tela&, DadosPCMSO::Dados& d, const ModeloPCMSO::Pedido&) {
        const auto rel = d.tabela(QStringLiteral("mdRelatorio"));
        linhas = rel->rowCount();
        anoDoPedido = rel->rowCount() ? rel->value(0, QStringLiteral("ANO_BASE")).toInt() : 0;
    };
    clica(t, "bbImprimePCMSO");
    EXPECT_EQ(linhas, 3);
    EXPECT_EQ(anoDoPedido, ultimo.anoBase);
    const auto linha = Sql::rows(db(),
        QStringLiteral("SELECT DATA_ENTREGA, DATA_VENCIMENTO, VENCIMENTO FROM DOCUMENTOS_ENTREGUES WHERE "
                       "ID_CLIENTE = :C"),
        { { QStringLiteral("C"), cli } });
    ASSERT_EQ(linha.size(), 1u);
    const QDate hoje = dm->Data_Atual.isValid() ? dm->Data_Atual.date() : QDate::currentDate();
    EXPECT_EQ(linha[0].value(0).toDate(), hoje);
    // The period end the assistant shows: the base year's stored one (1 March
    // to the end of February).
    EXPECT_EQ(linha[0].value(1).toDate(), QDate(ultimo.anoBase + 1, 3, 1).addDays(-1));
    EXPECT_EQ(linha[0].value(2).toInt(), ultimo.anoBase);
    EXPECT_EQ(dm->Ano_Base_PCMSO, 1999);

    // Without the document's template: the notice; the same due date edits the row.
    t.mostraPCMSO = nullptr;
    clica(t, "bbImprimePCMSO");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("A impressão do PCMSO ainda não está disponível nesta versão.")));
    EXPECT_EQ(entregas(cli), 1);
    EXPECT_EQ(dm->Ano_Base_PCMSO, 1999);
}

} // namespace
