// The receivables a contract service's plan writes, billed by the billing
// run of their period with its descriptions: the instalment counted after
// the down payment, and the down payment itself.
#include "billing/FaturamentoFixture.h"
#include "contracts/Contratos.h"
#include "contracts/Receber.h"

using namespace Faturamento;

namespace {

class ReceberFaturamento : public zktest::FaturamentoTest { };

} // namespace

TEST_F(ReceberFaturamento, ParcelasGeradasSaoFaturadasComSuasDescricoes)
{
    const int cli = cliente(30, QStringLiteral("CONTRATANTE"));
    const int k = Contratos::grava(db(), 1,
        { { "CODIGO_CLIENTE", cli }, { "DATA_INICIO", QDateTime(QDate(2024, 1, 1), QTime()) },
            { "DATA_FIM", QDateTime(QDate(2024, 12, 31), QTime()) }, { "DIA_VENCIMENTO", 31 } },
        true, 0, {})
                      .value("ID_CONTRATO")
                      .toInt();
    // The service row as the services screen saves it: a down payment and three instalments.
    sql(QStringLiteral("INSERT INTO CONTRATO_SERVICOS (ID_EMPRESA, CODIGO_CONTRATO, CODIGO_SERVICO, VLR_TOTAL, "
                       "ENTRADA, QTD_PARC, AVISTA) VALUES (1, :C, 'HOM', 1000, 'S', 3, 'N')"),
        { { QStringLiteral("C"), k } });
    Receber::Plano p;
    p.total = reais(1000);
    p.entrada = true;
    p.valorEntrada = reais(100);
    p.dataEntrada = QDate(2024, 3, 5);
    p.parcelas = 3;
    p.primeiraParcela = QDate(2024, 3, 31);
    const Receber::Contrato contrato { 1, k, cli, QStringLiteral("CONTRATANTE"), QDate(2024, 1, 1), 31 };
    ASSERT_FALSE(Receber::validaPlano(p, contrato, QDate(2024, 3, 1)).has_value());
    Receber::regenera(
        db(), contrato, QStringLiteral("HOM"), QStringLiteral("HOMOLOGAÇÃO"), p, QDate(2024, 3, 1), false);

    parametro(QStringLiteral("INFORMAR_QTD_PARC_FAT_SERVI"), 1);
    auto o = opcoes();
    o.faturarServicos = true;
    o.faturarEntradas = true;
    const Resultado r = roda(o);
    std::vector<QString> d;
    for (const LinhaServicoEventual& s : r.tabelas.mdServicos_e_Eventuais)
        d.push_back(s.Descricao_Servico_Parte);
    EXPECT_EQ(d,
        (std::vector<QString> {
            QStringLiteral("HOMOLOGAÇÃO: ENTRADA"), QStringLiteral("HOMOLOGAÇÃO: Parc. 2/4 c/ vcto. em 31/03/2024") }));
    EXPECT_EQ(r.tabelas.VlrTotServicosEventuais, reais(400));
}
