// The receivables a contract service's plan writes, billed by the billing
// run of their period with its descriptions: the instalment counted after
// the down payment, and the down payment itself; each own company billing
// only its own contracts; a contract moved to another client billing the
// new one for what was still to bill, its former client kept for what was
// billed (also when its service is saved again) and not deletable while
// those receivables name it.
#include "billing/FaturamentoFixture.h"
#include "contracts/Contratos.h"
#include "contracts/Receber.h"
#include "contracts/ServicosContrato.h"
#include "platform/data/RowCheck.h"
#include "registry/clients/ClienteRegras.h"

using namespace Faturamento;

namespace {

class ReceberFaturamento : public zktest::FaturamentoTest {
protected:
    // A contract and one service in instalments, saved as the two screens save them.
    int contratoComParcelas(int empresa, int cliente, int dia, double total, int parcelas, QDate primeira)
    {
        const int k = Contratos::grava(db(), empresa,
            { { "CODIGO_CLIENTE", cliente }, { "DATA_INICIO", QDateTime(QDate(2024, 1, 1), QTime()) },
                { "DATA_FIM", QDateTime(QDate(2024, 12, 31), QTime()) }, { "DIA_VENCIMENTO", dia } },
            true, 0, {})
                          .value("ID_CONTRATO")
                          .toInt();
        ServicosContrato::garanteServicosPadrao(db(), empresa);
        ServicosContrato::grava(db(), ServicosContrato::contrato(db(), empresa, k),
            { { "CODIGO_SERVICO", "HOM" }, { "VLR_TOTAL", total }, { "AVISTA", "N" }, { "ENTRADA", "N" },
                { "QTD_PARC", parcelas }, { "DATA_PRIMEIRA_PARCELA", QDateTime(primeira, QTime()) } },
            {}, true, {}, QDate(2024, 1, 2), false);
        return k;
    }
    Resultado rodaDa(int empresa, const OpcoesFaturamento& o)
    {
        return fatura(db(), { empresa, kAvulso, QStringLiteral("AVULSO") }, o);
    }
    static QStringList linhas(const Resultado& r)
    {
        QStringList l;
        for (const LinhaFatura& x : r.tabelas.mdTemp)
            l << QStringLiteral("%1 %2 %3").arg(x.NOME_CLIENTE, x.DATA_REALIZACAO.toString("dd/MM"), x.VALOR.toTexto());
        return l;
    }
    static OpcoesFaturamento mes(int m)
    {
        OpcoesFaturamento o = opcoes();
        o.dataInicial = QDate(2024, m, 1);
        o.dataFinal = QDate(2024, m, 1).addMonths(1).addDays(-1);
        o.faturarServicos = true;
        return o;
    }
};

} // namespace

TEST_F(ReceberFaturamento, CadaEmpresaFaturaSoAsParcelasDosSeusContratos)
{
    const int cli = cliente(30, QStringLiteral("CONTRATANTE"));
    const int outro = cliente(31, QStringLiteral("OUTRO CLIENTE"));
    contratoComParcelas(2, cli, 15, 100, 3, QDate(2024, 3, 15));
    contratoComParcelas(1, outro, 10, 90, 3, QDate(2024, 3, 10));
    EXPECT_EQ(linhas(rodaDa(1, mes(3))), QStringList { "OUTRO CLIENTE 10/03 30,00" });
    EXPECT_EQ(linhas(rodaDa(2, mes(3))), QStringList { "CONTRATANTE 15/03 33,33" });
}

TEST_F(ReceberFaturamento, ContratoTrocadoDeClienteFaturaONovoPeloQueFaltaFaturar)
{
    const int antigo = cliente(30, QStringLiteral("ANTIGO LTDA"));
    const int novo = cliente(31, QStringLiteral("NOVO LTDA"));
    const int k = contratoComParcelas(1, antigo, 10, 400, 4, QDate(2024, 2, 10));
    // The March instalment was received: the cash book holds its row.
    sql(QStringLiteral(
            "INSERT INTO MOVIMENTACAO (ID_EMPRESA, CODIGO, CODIGO_CENTRO_CUSTO, CODIGO_CONTRATO, "
            "CODIGO_SERVICO, TIPO_MOVIMENTO, DATA_VENCIMENTO, VALOR) VALUES (1, "
            "(SELECT COALESCE(MAX(CODIGO), 0) + 1 FROM MOVIMENTACAO), 1, :K, 'HOM', 'R', '2024-03-10', 100)"),
        { { QStringLiteral("K"), k } });

    // The contract's row as the registry loads it.
    const auto carrega = [&] {
        QVariantMap m;
        for (const QSqlRecord& r : zk::data::Sql::rows(
                 db(), QStringLiteral("SELECT * FROM CONTRATO WHERE ID_CONTRATO = :K"), { { QStringLiteral("K"), k } }))
            for (int i = 0; i < r.count(); ++i)
                m.insert(r.fieldName(i), r.value(i));
        return m;
    };
    // Moved on 20/03: February was billed, March settled; April and May go with the contract.
    const QVariantMap carregado = carrega();
    QVariantMap v = carregado;
    v.insert(QStringLiteral("CODIGO_CLIENTE"), novo);
    Contratos::TrocaCliente troca;
    troca.hoje = QDate(2024, 3, 20);
    Contratos::grava(db(), 1, v, false, k, carregado, &troca);
    EXPECT_EQ(troca.movidas, 2);
    EXPECT_EQ(troca.mantidas, 2);
    EXPECT_EQ(Contratos::avisoTrocaCliente(troca),
        "O cliente do contrato foi alterado: 2 parcela(s) do Contas a Receber passaram para o novo cliente.\n\n"
        "2 parcela(s) já faturada(s) ou baixada(s) no Fluxo de Caixa continuam com o cliente anterior.");

    EXPECT_EQ(linhas(rodaDa(1, mes(2))), QStringList { "ANTIGO LTDA 10/02 100,00" });
    EXPECT_EQ(linhas(rodaDa(1, mes(3))), QStringList { "ANTIGO LTDA 10/03 100,00" });
    EXPECT_EQ(linhas(rodaDa(1, mes(4))), QStringList { "NOVO LTDA 10/04 100,00" });
    EXPECT_EQ(linhas(rodaDa(1, mes(5))), QStringList { "NOVO LTDA 10/05 100,00" });
    EXPECT_EQ(zk::data::Sql::value(db(),
                  QStringLiteral("SELECT OBS FROM RECEBER WHERE CODIGO_CONTRATO = :K AND NUMERO_PARCELA = 3"),
                  { { QStringLiteral("K"), k } })
                  .toString(),
        "Parcela n. 03 Cliente: NOVO LTDA");

    // Saved again without a change of client: nothing moves, nothing said.
    Contratos::TrocaCliente outra;
    outra.hoje = troca.hoje;
    const QVariantMap agora = carrega();
    Contratos::grava(db(), 1, agora, false, k, agora, &outra);
    EXPECT_TRUE(Contratos::avisoTrocaCliente(outra).isEmpty());
}

// A contract with a down payment moved on 05/04 (January to March stay with
// the former client, April and May go), then its service saved again
// without a change on 10/04, as "Grava" on the services screen does: the past
// months are still the former client's, each numbered after the down
// payment with the plan's count, in the run of any month.
TEST_F(ReceberFaturamento, ContratoTrocadoERegravadoDeixaOPassadoComOClienteAntigo)
{
    const int antigo = cliente(30, QStringLiteral("ANTIGO LTDA"));
    const int novo = cliente(31, QStringLiteral("NOVO LTDA"));
    const int k = Contratos::grava(db(), 1,
        { { "CODIGO_CLIENTE", antigo }, { "DATA_INICIO", QDateTime(QDate(2024, 1, 1), QTime()) },
            { "DATA_FIM", QDateTime(QDate(2024, 12, 31), QTime()) }, { "DIA_VENCIMENTO", 10 } },
        true, 0, {})
                      .value("ID_CONTRATO")
                      .toInt();
    ServicosContrato::garanteServicosPadrao(db(), 1);
    const QVariantMap servico { { "CODIGO_SERVICO", "HOM" }, { "VLR_TOTAL", 500 }, { "AVISTA", "N" },
        { "ENTRADA", "S" }, { "VLR_ENTRADA", 100 }, { "DATA_DA_ENTRADA", QDateTime(QDate(2024, 1, 10), QTime()) },
        { "QTD_PARC", 4 }, { "DATA_PRIMEIRA_PARCELA", QDateTime(QDate(2024, 2, 10), QTime()) } };
    ServicosContrato::grava(
        db(), ServicosContrato::contrato(db(), 1, k), servico, {}, true, {}, QDate(2024, 1, 2), false);

    const QVariantMap chave { { "ID_EMPRESA", 1 }, { "ID_CONTRATO", k } };
    const QVariantMap carregado = zk::data::loadRow(db(), QStringLiteral("CONTRATO"), chave);
    QVariantMap v = carregado;
    v.insert(QStringLiteral("CODIGO_CLIENTE"), novo);
    Contratos::TrocaCliente troca;
    troca.hoje = QDate(2024, 4, 5);
    Contratos::grava(db(), 1, v, false, k, carregado, &troca);
    ASSERT_EQ(troca.movidas, 2);
    ASSERT_EQ(troca.mantidas, 3);

    parametro(QStringLiteral("INFORMAR_QTD_PARC_FAT_SERVI"), 1);
    const auto fatura = [&](int m) {
        OpcoesFaturamento o = mes(m);
        o.faturarEntradas = true;
        QStringList l;
        for (const LinhaFatura& x : rodaDa(1, o).tabelas.mdTemp)
            l << x.NOME_CLIENTE + QLatin1Char(' ') + x.DESC_EXAME;
        return l.join(QStringLiteral(" | ")).toStdString();
    };
    const std::pair<int, const char*> esperado[] {
        { 1, "ANTIGO LTDA HOMOLOGAÇÃO: ENTRADA" },
        { 2, "ANTIGO LTDA HOMOLOGAÇÃO: Parc. 2/5 c/ vcto. em 10/02/2024" },
        { 3, "ANTIGO LTDA HOMOLOGAÇÃO: Parc. 3/5 c/ vcto. em 10/03/2024" },
        { 4, "NOVO LTDA HOMOLOGAÇÃO: Parc. 4/5 c/ vcto. em 10/04/2024" },
        { 5, "NOVO LTDA HOMOLOGAÇÃO: Parc. 5/5 c/ vcto. em 10/05/2024" },
    };
    const auto obs = [&](int parcela) {
        return zk::data::Sql::value(db(),
            QStringLiteral("SELECT OBS FROM RECEBER WHERE CODIGO_CONTRATO = :K AND NUMERO_PARCELA = :N"),
            { { QStringLiteral("K"), k }, { QStringLiteral("N"), parcela } })
            .toString()
            .toStdString();
    };
    for (const char* passo : { "depois da troca", "depois de gravar o serviço de novo" }) {
        SCOPED_TRACE(passo);
        for (const auto& [m, linhas] : esperado)
            EXPECT_EQ(fatura(m), linhas) << "mês " << m;
        EXPECT_EQ(obs(1), "Parcela n. 01 Cliente: ANTIGO LTDA");
        EXPECT_EQ(obs(3), "Parcela n. 03 Cliente: NOVO LTDA");

        // "Grava" on the services screen without a change, on 10/04.
        const ServicosContrato::Contrato contrato = ServicosContrato::contrato(db(), 1, k);
        const QVariantMap linha = zk::data::loadRow(db(), QStringLiteral("CONTRATO_SERVICOS"),
            { { "ID_EMPRESA", 1 }, { "CODIGO_CONTRATO", k }, { "CODIGO_SERVICO", "HOM" } });
        ServicosContrato::grava(db(), contrato, linha, {}, false, linha, QDate(2024, 4, 10), 0);
    }

    // The former client holds no contract, but January to March are billed
    // to it: its deletion is refused, in the check and in the delete itself.
    const QString receber
        = QStringLiteral("Este registro não pode ser eliminado pois existem registros dependentes na tabela CONTAS A "
                         "RECEBER");
    EXPECT_EQ(ClienteRegras::verificaEliminacao(db(), antigo, QStringLiteral("ANTIGO LTDA"), {}), receber);
    try {
        ClienteRegras::elimina(db(), antigo, QStringLiteral("ANTIGO LTDA"), {});
        ADD_FAILURE() << "eliminado";
    } catch (const zk::Error& e) {
        EXPECT_EQ(e.message(), receber);
    }
    EXPECT_TRUE(zk::data::Sql::value(
        db(), QStringLiteral("SELECT 1 FROM CLIENTE WHERE ID_CLIENTE = :C"), { { QStringLiteral("C"), antigo } })
                    .isValid());
}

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
