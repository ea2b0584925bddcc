// The services of a contract: the built-in services, the item lists a
// service starts with, the save's checks in order, the one-transaction save
// of items, service, receivables and total (a failure after the item
// rewrite leaving everything as it was), the delete, and the scope exams.
#include "contracts/ServicosContrato.h"
#include "admin/ExamesPadrao.h"
#include "contracts/Contratos.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include "../pcmso/EscopoFixture.h"
#include "ContratoFixture.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace S = ServicosContrato;
using zk::data::Sql::exec;
using zk::data::Sql::value;

namespace {

const QDate hoje(2026, 6, 15);

using zktest::contratos::dia;

class ServicosContratoTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        cliente = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA LTDA" } });
        contrato = novoContrato(cliente, false);
        S::garanteServicosPadrao(db(), 1);
        exame("H01", "HEMOGRAMA", 12.5);
        exame("G01", "GLICEMIA", 8);
        exame("A01", "AUDIOMETRIA", 30);
    }
    int novoContrato(int idCliente, bool porFuncionarioMes)
    {
        return zktest::contratos::novo(db(), 1, idCliente,
            porFuncionarioMes ? QVariantMap { { "CALCULO_POR_FUNC_MES", "S" }, { "VLR_CALCULO_POR_FUNC_MES", 5 } }
                              : QVariantMap {});
    }
    // An exam type as the catalogue saves it.
    void exame(const char* codigo, const char* descricao, double valor)
    {
        exec(db(),
            "INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO, VALOR) "
            "VALUES (1, 'COMPLEMENT', :C, '.', :D, :V)",
            { { "C", codigo }, { "D", QString::fromUtf8(descricao) }, { "V", valor } });
    }
    S::Contrato k() { return S::contrato(db(), 1, contrato); }
    QVariantMap parcelado(const QString& codigo, double total, int parcelas) const
    {
        return { { "CODIGO_SERVICO", codigo }, { "VLR_TOTAL", total }, { "AVISTA", "N" }, { "ENTRADA", "N" },
            { "QTD_PARC", parcelas }, { "DATA_PRIMEIRA_PARCELA", dia(2026, 2, 10) }, { "VALOR_FIXO", 0 } };
    }
    QVariantMap carregado(const QString& codigo)
    {
        QVariantMap m;
        for (const QSqlRecord& r :
            zk::data::Sql::rows(db(),
                "SELECT * FROM CONTRATO_SERVICOS WHERE ID_EMPRESA = 1 AND CODIGO_CONTRATO = :K AND CODIGO_SERVICO = :S",
                { { "K", contrato }, { "S", codigo } }))
            for (int i = 0; i < r.count(); ++i)
                m.insert(r.fieldName(i), r.value(i));
        return m;
    }
    QString texto(const QString& sql) { return value(db(), sql, { { "K", contrato } }).toString(); }
    QString itens()
    {
        return texto("SELECT LIST(CODIGO || '=' || VALOR, ' ') FROM (SELECT CODIGO, VALOR FROM "
                     "CONTRATOS_SERV_ITENS WHERE ID_CONTRATO = :K ORDER BY CODIGO)");
    }
    QString receber()
    {
        return texto("SELECT LIST(VALOR, ' ') FROM (SELECT VALOR FROM RECEBER WHERE "
                     "CODIGO_CONTRATO = :K ORDER BY DATA_VENCIMENTO)");
    }
    QString total() { return texto("SELECT CAST(VLR_TOTAL AS VARCHAR(20)) FROM CONTRATO WHERE ID_CONTRATO = :K"); }
    int cliente = 0, contrato = 0;
};

QString codigos(const S::Itens& l)
{
    QStringList s;
    for (const auto& i : l)
        s << i.codigo + u'=' + i.valor.toTexto();
    return s.join(u' ');
}

} // namespace

TEST_F(ServicosContratoTest, ServicosPadraoEItensIniciais)
{
    S::garanteServicosPadrao(db(), 1); // twice: still one of each
    EXPECT_EQ(value(db(),
                  "SELECT COUNT(*) FROM SERVICOS WHERE ID_EMPRESA = 1 AND CODIGO IN "
                  "('AVA', 'ATE', 'HOM', 'PNE', 'ASS', 'APR') AND CENTRO_CUSTO = 1")
                  .toInt(),
        6);
    S::garanteServicosPadrao(db(), 2);
    EXPECT_EQ(S::descricaoServico(db(), 2, "PNE").value_or("-"), "LAUDO DE PESSOA COM DEFICIÊNCIA");
    // Another company gets the two services of the price items too.
    EXPECT_EQ(S::descricaoServico(db(), 2, "COMPLEMENT").value_or("-"), "EXAMES COMPLEMENTARES");
    EXPECT_TRUE(S::descricaoServico(db(), 2, "PCMSO"));

    // "PCMSO": the kind tags the catalogue has, by description; ASS and REP have no exam type here.
    const S::Itens pcmso = S::itensPadrao(db(), 1, "PCMSO");
    QStringList tags;
    for (const auto& i : pcmso)
        tags << i.codigo;
    EXPECT_EQ(tags.join(u' '), "ADM AVA DEM ESP MUD PER RET");
    // Other codes: the company's standard exams with the catalogue's prices.
    ExamesPadrao::inclui(db(), 1, "H01");
    ExamesPadrao::inclui(db(), 1, "G01");
    ExamesPadrao::inclui(db(), 1, "ZZZ"); // no exam type: no item
    EXPECT_EQ(codigos(S::itensPadrao(db(), 1, "COMPLEMENT")), "G01=8,00 H01=12,50");

    // The group shows for parts of the two codes; items are written for the two only.
    for (auto [codigo, mostra, grava] : { std::tuple { "PCMSO", true, true }, { "COMP", true, false },
             { "COMPLEMENT", true, true }, { "HOM", false, false }, { "", false, false } }) {
        EXPECT_EQ(S::mostraItens(codigo), mostra) << codigo;
        EXPECT_EQ(S::gravaItens(codigo), grava) << codigo;
    }
    EXPECT_EQ(S::recusaServico(db(), 1, "PCMSO"), "");
    EXPECT_EQ(S::recusaServico(db(), 3, "PCMSO"), "Não existem itens cadastrados no serviço PCMSO.");

    // A picked exam: listed once, the list kept sorted.
    S::Itens l;
    EXPECT_TRUE(S::adiciona(l, S::itemDoExame(db(), 1, "H01")));
    EXPECT_TRUE(S::adiciona(l, S::itemDoExame(db(), 1, "A01")));
    EXPECT_FALSE(S::adiciona(l, S::itemDoExame(db(), 1, "H01")));
    EXPECT_EQ(codigos(l), "A01=30,00 H01=12,50");
}

TEST_F(ServicosContratoTest, ChecagensNaOrdemDaGravacao)
{
    const int outro = novoContrato(zktest::makeClient(db()), true);
    S::grava(db(), k(), parcelado("HOM", 100, 2), {}, true, {}, hoje, false);
    struct Caso {
        QVariantMap v;
        bool incluindo;
        int contrato;
        const char* campo;
        const char* mensagem;
    };
    const auto com = [&](QVariantMap v, const QVariantMap& m) {
        v.insert(m);
        return v;
    };
    const QList<Caso> casos {
        { parcelado("", 100, 2), true, contrato, "CODIGO_SERVICO", "Favor informar o Servico Prestado" },
        { parcelado("AVA", 0, 2), true, contrato, "VLR_TOTAL", "Favor informar o valor total da Avaliação clínica" },
        { parcelado("ASS", 0, 2), true, contrato, "VLR_TOTAL", "Favor informar o valor total da Assessoria" },
        { parcelado("XYZ", 10, 2), true, contrato, "CODIGO_SERVICO", "Serviço não cadastrado" },
        { parcelado("ATE", 100, 0), true, contrato, "QTD_PARC", "Favor informar a Quantidade de Parcelas" },
        { com(parcelado("PCMSO", 0, 0), { { "AVISTA", "S" } }), true, outro, "CODIGO_SERVICO",
            "Este contrato possui a opção CALCULAR POR FUNCIONÁRIO MÊS,\ndessa forma não é possível lançar nenhum "
            "serviço PCMSO." },
        { parcelado("HOM", 100, 2), true, contrato, "CODIGO_SERVICO", "Este serviço já está lançado." },
    };
    for (const Caso& c : casos) {
        QVariantMap v = c.v;
        try {
            S::validaGravacao(db(), S::contrato(db(), 1, c.contrato), v, c.incluindo, hoje);
            ADD_FAILURE() << "accepted: " << c.mensagem;
        } catch (const zk::ValidationError& e) {
            EXPECT_EQ(e.field(), QString::fromLatin1(c.campo)) << c.mensagem;
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
    }
    // Accepted: the plan's values settled, a single payment without date asks first.
    QVariantMap v = com(parcelado("ATE", 100, 3), { { "VLR_ENTRADA", 40 } });
    EXPECT_FALSE(S::validaGravacao(db(), k(), v, true, hoje));
    EXPECT_EQ(v.value("VLR_ENTRADA").toInt(), 0); // no down payment ticked
    EXPECT_EQ(v.value("VLR_PARCELA").toDouble(), 33.33);
    QVariantMap a = com(parcelado("APR", 50, 3), { { "AVISTA", "S" } });
    EXPECT_TRUE(S::validaGravacao(db(), k(), a, true, hoje));
    EXPECT_EQ(a.value("QTD_PARC").toInt(), 0);
    EXPECT_TRUE(a.value("DATA_PRIMEIRA_PARCELA").isNull());
}

TEST_F(ServicosContratoTest, GravaItensServicoReceberETotalNumaTransacao)
{
    const S::Itens doze { { "H01", "HEMOGRAMA", Moeda::fromDouble(12) }, { "G01", "GLICEMIA", Moeda::fromDouble(9) } };
    EXPECT_EQ(S::grava(db(), k(), parcelado("COMPLEMENT", 100, 3), doze, true, {}, hoje, false).toTexto(), "100,00");
    S::grava(db(), k(), parcelado("HOM", 50, 2), {}, true, {}, hoje, false);
    EXPECT_EQ(itens(), "G01=9.00 H01=12.00");
    EXPECT_EQ(receber(), "33.33 25.00 33.33 25.00 33.34"); // by due date: 10/02 twice, 10/03 twice, 10/04
    EXPECT_EQ(total(), "150.00");
    EXPECT_EQ(S::itensGravados(db(), 1, contrato, "COMPLEMENT"), doze.mid(1) + doze.mid(0, 1));

    // A failure after the item rewrite (the receivables cannot be written):
    // items, service, receivables and total all stay as they were.
    const S::Itens novos { { "A01", "AUDIOMETRIA", Moeda::fromDouble(30) } };
    zk::data::LoadedList lista;
    S::itensGravados(db(), 1, contrato, "COMPLEMENT", &lista);
    zktest::escopo::falhaEm(db(), "RECEBER", "INSERT");
    EXPECT_THROW(
        S::grava(db(), k(), parcelado("COMPLEMENT", 300, 3), novos, false, carregado("COMPLEMENT"), hoje, false, lista),
        zk::Error);
    exec(db(), "DROP TRIGGER ZK_TESTE_FALHA");
    EXPECT_EQ(itens(), "G01=9.00 H01=12.00");
    EXPECT_EQ(receber(), "33.33 25.00 33.33 25.00 33.34");
    EXPECT_EQ(total(), "150.00");
    EXPECT_EQ(texto("SELECT CAST(VLR_TOTAL AS VARCHAR(20)) FROM CONTRATO_SERVICOS WHERE CODIGO_CONTRATO = :K AND "
                    "CODIGO_SERVICO = "
                    "'COMPLEMENT'"),
        "100.00");

    // Without the item list as loaded an alteration cannot tell another
    // desk's change of it from its own: nothing written.
    EXPECT_THROW(
        S::grava(db(), k(), parcelado("COMPLEMENT", 300, 3), novos, false, carregado("COMPLEMENT"), hoje, false),
        zk::Error);
    EXPECT_EQ(itens(), "G01=9.00 H01=12.00");

    // Another desk altered the service meanwhile: refused, nothing written.
    const QVariantMap antes = carregado("HOM");
    exec(db(), "UPDATE CONTRATO_SERVICOS SET VLR_TOTAL = 60 WHERE CODIGO_CONTRATO = :K AND CODIGO_SERVICO = 'HOM'",
        { { "K", contrato } });
    EXPECT_THROW(S::grava(db(), k(), parcelado("HOM", 80, 2), {}, false, antes, hoje, false), zk::ConflictError);

    // The delete: receivables and items go, the total drops, the cash book stays.
    exec(db(),
        "INSERT INTO MOVIMENTACAO (ID_EMPRESA, CODIGO, CODIGO_CENTRO_CUSTO, CODIGO_CONTRATO, CODIGO_SERVICO) "
        "VALUES (1, (SELECT COALESCE(MAX(CODIGO), 0) + 1 FROM MOVIMENTACAO), 1, :K, 'COMPLEMENT')",
        { { "K", contrato } });
    EXPECT_EQ(S::movimentos(db(), k(), "COMPLEMENT"), 1);
    EXPECT_EQ(S::elimina(db(), k(), "COMPLEMENT").toTexto(), "60,00");
    EXPECT_EQ(itens(), "");
    EXPECT_EQ(receber(), "25.00 25.00");
    EXPECT_EQ(total(), "60.00");
    EXPECT_EQ(S::movimentos(db(), k(), "COMPLEMENT"), 1);
}

TEST_F(ServicosContratoTest, ExamesDoEscopoUmaVezPorCodigoNoAnoBase)
{
    const auto ano = zktest::escopo::anoBase(db(), cliente, 2026);
    const int g1 = zktest::escopo::grupo(db(), ano, zktest::makeSector(db(), cliente), "G1", {});
    const int g2 = zktest::escopo::grupo(db(), ano, zktest::makeSector(db(), cliente), "G2", {});
    const auto velho = zktest::escopo::anoBase(db(), cliente, 2025);
    const int g3 = zktest::escopo::grupo(db(), velho, zktest::makeSector(db(), cliente), "G3", {});
    zktest::escopo::exame(db(), g1, "H01", "SNNNN", 0, 12);
    zktest::escopo::exame(db(), g2, "H01", "SNNNN", 0, 12);
    zktest::escopo::exame(db(), g2, "A01", "SNNNN", 0, 12);
    zktest::escopo::exame(db(), g3, "G01", "SNNNN", 0, 12);
    QStringList l;
    for (const auto& e : S::examesDoEscopo(db(), cliente, 2026))
        l << e.codigo + u' ' + e.descricao;
    EXPECT_EQ(l.join(u'|'), "A01 AUDIOMETRIA|H01 HEMOGRAMA");
    EXPECT_TRUE(S::examesDoEscopo(db(), cliente, 2024).isEmpty());
}

// The scope's exams in the database's Portuguese order: "ÁCIDO" among the
// A's, a lower-case description among its letter.
TEST_F(ServicosContratoTest, ExamesDoEscopoEmOrdemDoPortugues)
{
    exame("X01", "ÁCIDO HIPÚRICO", 15);
    exame("X02", "creatinina", 15);
    const auto ano = zktest::escopo::anoBase(db(), cliente, 2026);
    const int g = zktest::escopo::grupo(db(), ano, zktest::makeSector(db(), cliente), "G1", {});
    for (const char* codigo : { "H01", "X02", "X01", "A01" })
        zktest::escopo::exame(db(), g, codigo, "SNNNN", 0, 12);
    QStringList l;
    for (const auto& e : S::examesDoEscopo(db(), cliente, 2026))
        l << e.descricao;
    EXPECT_EQ(l, (QStringList { "ÁCIDO HIPÚRICO", "AUDIOMETRIA", "creatinina", "HEMOGRAMA" }));
}
