// The exam price rules over a small catalogue, contracts of two companies,
// the walk-in client and its one-off price table.
#include "ServicosFixture.h"
#include "core/DMBase.h"
#include "core/GeralPrecos.h"
#include "platform/data/Sql.h"
#include "support/DialogosRoteiro.h"
#include "support/SessaoTeste.h"

using Geral::CalculoPreco;
using Geral::ModoPreco;

namespace {

Moeda reais(double v)
{
    return Moeda::fromDouble(v);
}

class PrecosTest : public zktest::ServicosTest {
protected:
    void SetUp() override
    {
        ServicosTest::SetUp();
        cliente(10, QStringLiteral("CLIENTE COM CONTRATO"));
        cliente(20, QStringLiteral("AVULSO"));
        cliente(30, QStringLiteral("CLIENTE SEM CONTRATO"));
        empregado(100, 10);
        empregado(200, 20);
        empregado(300, 30);
        for (const auto& [serv, cod, venda, custo] :
             std::initializer_list<std::tuple<const char*, const char*, double, double>>{
                 {"PCMSO", "ADM", 90, 35}, {"PCMSO", "PER", 80, 30}, {"PCMSO", "EXA", 55, 15},
                 {"PCMSO", "AVA", 70, 20}, {"COMPLEMENT", "AUD", 40, 10}, {"COMPLEMENT", "ACU", 25, 5}})
            sql(QStringLiteral("UPDATE OR INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, VALOR, "
                               "VALOR_CUSTO, OBS) VALUES (1, :S, :C, :V, :K, '') "
                               "MATCHING (ID_EMPRESA, CODIGO_SERVICO, CODIGO)"),
                {{QStringLiteral("S"), QString::fromLatin1(serv)},
                 {QStringLiteral("C"), QString::fromLatin1(cod)},
                 {QStringLiteral("V"), venda},
                 {QStringLiteral("K"), custo}});
        for (int emp : {1, 2})
            for (const char* s : {"PCMSO", "AVA", "COMPLEMENT"})
                sql(QStringLiteral("UPDATE OR INSERT INTO SERVICOS (ID_EMPRESA, CODIGO, CENTRO_CUSTO) VALUES (:E, :S, 1) "
                                   "MATCHING (ID_EMPRESA, CODIGO)"),
                    {{QStringLiteral("E"), emp}, {QStringLiteral("S"), QString::fromLatin1(s)}});
        // Two contracts of client 10; the lower id decides. Company 2 has a
        // contract of the same id for the same client.
        sql(QStringLiteral("INSERT INTO CONTRATO (ID_EMPRESA, ID_CONTRATO, CODIGO_CLIENTE) VALUES (1, 7, 10)"));
        sql(QStringLiteral("INSERT INTO CONTRATO (ID_EMPRESA, ID_CONTRATO, CODIGO_CLIENTE) VALUES (1, 5, 10)"));
        sql(QStringLiteral("INSERT INTO CONTRATO (ID_EMPRESA, ID_CONTRATO, CODIGO_CLIENTE) VALUES (2, 5, 10)"));
        servico(1, 5, "PCMSO");
        servico(1, 5, "COMPLEMENT");
        servico(1, 7, "PCMSO");
        servico(2, 5, "PCMSO");
        item(1, 5, "PCMSO", "ADM", 50);
        item(1, 5, "PCMSO", "REP", 44);
        item(1, 7, "PCMSO", "PER", 999);
        item(2, 5, "PCMSO", "PER", 111);
        item(1, 5, "COMPLEMENT", "AUD", 33);
        // Walk-in records name one-off client 7.
        ficha(1, 20, 200, QStringLiteral("0"), {}, {{QStringLiteral("ID_CLIENTE_AVULSO"), 7},
                                                    {QStringLiteral("VALOR_EXAME_CLINICO"), 75}});
        ficha(2, 10, 100, QStringLiteral("1"), {}, {{QStringLiteral("VALOR_EXAME_CLINICO"), 61}});
    }
    void servico(int emp, int contrato, const char* s, double fixo = 0, double total = 0)
    {
        sql(QStringLiteral("INSERT INTO CONTRATO_SERVICOS (ID_EMPRESA, CODIGO_CONTRATO, CODIGO_SERVICO, VALOR_FIXO, "
                           "VLR_TOTAL) VALUES (:E, :C, :S, :F, :T)"),
            {{QStringLiteral("E"), emp},
             {QStringLiteral("C"), contrato},
             {QStringLiteral("S"), QString::fromLatin1(s)},
             {QStringLiteral("F"), fixo},
             {QStringLiteral("T"), total}});
    }
    void item(int emp, int contrato, const char* s, const char* codigo, double v)
    {
        sql(QStringLiteral("INSERT INTO CONTRATOS_SERV_ITENS (ID_EMPRESA, ID_CONTRATO, ID_SERVICO, CODIGO, VALOR) "
                           "VALUES (:E, :C, :S, :K, :V)"),
            {{QStringLiteral("E"), emp},
             {QStringLiteral("C"), contrato},
             {QStringLiteral("S"), QString::fromLatin1(s)},
             {QStringLiteral("K"), QString::fromLatin1(codigo)},
             {QStringLiteral("V"), v}});
    }
    CalculoPreco calculo(const QString& selecionado = QStringLiteral("CLIENTE COM CONTRATO"))
    {
        return CalculoPreco(db(), {1, selecionado, QStringLiteral("AVULSO")});
    }
};

TEST_F(PrecosTest, ClinicalPriceByCatalogueContractServiceAndItem)
{
    struct Caso {
        int cliente;
        const char* tipo;
        ModoPreco modo;
        double esperado;
        const char* porque;
    };
    const Caso casos[] = {
        {10, "0", ModoPreco::Venda, 50, "PCMSO item of the lower contract"},
        {10, "1", ModoPreco::Venda, 0, "PCMSO contract without the item; other contracts and companies ignored"},
        {10, "1", ModoPreco::Custo, 30, "cost stays the catalogue's"},
        {10, "R", ModoPreco::Venda, 44, "repeated exam: contract tag REP"},
        {30, "R", ModoPreco::Venda, 55, "repeated exam: catalogue code EXA"},
        {30, "1", ModoPreco::Venda, 80, "no contract: catalogue"},
        {10, "5", ModoPreco::Venda, 0, "clinical evaluation without its service"},
        {30, "5", ModoPreco::Custo, 20, "cost of a per-type exam is the catalogue cost"},
        {10, "Z", ModoPreco::Venda, 0, "unknown type matches nothing"},
    };
    CalculoPreco calc = calculo();
    for (const Caso& c : casos)
        EXPECT_EQ(calc.clinico(c.cliente, 100, 999, QString::fromLatin1(c.tipo), c.modo), reais(c.esperado))
            << c.porque;

    servico(1, 5, "AVA", 65, 500);
    CalculoPreco novo = calculo();
    EXPECT_EQ(novo.clinico(10, 100, 999, QStringLiteral("5"), ModoPreco::Venda), reais(65));
    EXPECT_EQ(novo.clinico(10, 100, 999, QStringLiteral("5"), ModoPreco::Venda, QStringLiteral("OUTRA")), reais(500));
}

TEST_F(PrecosTest, ZeroWithoutContractEntrySwitch)
{
    parametro(QStringLiteral("INFO_VLR_ZERO_EXA_SEM_LCTO_CONT"), 1);
    CalculoPreco calc = calculo();
    EXPECT_EQ(calc.clinico(30, 300, 999, QStringLiteral("1"), ModoPreco::Venda), Moeda());
    EXPECT_EQ(calc.clinico(30, 300, 999, QStringLiteral("1"), ModoPreco::Custo), Moeda());
    EXPECT_EQ(calc.clinico(10, 100, 999, QStringLiteral("0"), ModoPreco::Venda), reais(50));
    EXPECT_EQ(calc.complementar(100, 10, 999, QStringLiteral("ACU")), Moeda());
    EXPECT_EQ(calc.complementar(300, 30, 999, QStringLiteral("AUD")), Moeda());
    EXPECT_EQ(calc.complementar(100, 10, 999, QStringLiteral("AUD")), reais(33));
}

TEST_F(PrecosTest, RecordValueAndWalkInPriceTable)
{
    parametro(QStringLiteral("CONSIDERAR_VLR_EXAME_FICHA_MED"), 1);
    // The record's own value applies to a contract client too.
    EXPECT_EQ(calculo().clinico(10, 100, 2, QStringLiteral("1"), ModoPreco::Venda), reais(61));
    // Only for the record's exam type.
    EXPECT_EQ(calculo().clinico(10, 100, 2, QStringLiteral("0"), ModoPreco::Venda), reais(50));

    parametro(QStringLiteral("AVULSO_CADASTRADO"), 1);
    EXPECT_EQ(calculo(QStringLiteral("AVULSO")).clinico(20, 200, 1, QStringLiteral("0"), ModoPreco::Venda), reais(75));
    sql(QStringLiteral("INSERT INTO AVULSO_TABELA_PRECO (ID_CLIENTE_AVULSO, ID_EXAME, VALOR) VALUES (7, 'ADM', 120)"));
    sql(QStringLiteral("INSERT INTO AVULSO_TABELA_PRECO (ID_CLIENTE_AVULSO, ID_EXAME, VALOR) VALUES (7, 'AUD', 22)"));
    CalculoPreco avulso = calculo(QStringLiteral("AVULSO"));
    EXPECT_EQ(avulso.clinico(20, 200, 1, QStringLiteral("0"), ModoPreco::Venda), reais(120));
    EXPECT_EQ(avulso.clinico(20, 200, 1, QStringLiteral("0"), ModoPreco::Custo), reais(35));
    EXPECT_EQ(avulso.complementar(200, 20, 1, QStringLiteral("AUD")), reais(22));
    EXPECT_EQ(avulso.complementar(200, 20, 1, QStringLiteral("ACU")), reais(25));

    // Without the switch the stored value plays no part.
    parametro(QStringLiteral("CONSIDERAR_VLR_EXAME_FICHA_MED"), 0);
    parametro(QStringLiteral("AVULSO_CADASTRADO"), 0);
    EXPECT_EQ(calculo(QStringLiteral("AVULSO")).clinico(20, 200, 1, QStringLiteral("0"), ModoPreco::Venda), reais(90));
}

TEST_F(PrecosTest, HandAlteredComplementaryValuesDoNotPriceTheClinicalExam)
{
    parametro(QStringLiteral("CONSIDERAR_VLR_EXAME_FICHA_MED"), 1);
    sql(QStringLiteral("UPDATE FICHA_MEDICA SET VALOR_EXAME_CLINICO = 0 WHERE ID_FICHA = 1"));
    sql(QStringLiteral("INSERT INTO AVULSO_VALORES (ID_CLIENTE, ID_EMPREGADO, ID_FICHA, ID_EXAME, VALOR) "
                       "VALUES (20, 200, 1, 'AUD', 13)"));
    EXPECT_EQ(calculo(QStringLiteral("AVULSO")).clinico(20, 200, 1, QStringLiteral("0"), ModoPreco::Venda), reais(90));
}

// Whether a record is the walk-in client's is the record's own client, not
// the client selected in the program: a run over several clients prices a
// walk-in record alike whoever is selected. The hand-altered clinical value
// is the record's VALOR_EXAME_CLINICO; a complementary exam takes the
// record's AVULSO_VALORES row of that exam (what the price-override screen
// stores), with either way of reading the record.
TEST_F(PrecosTest, WalkInRecordPricedByItsOwnClientWhoeverIsSelected)
{
    parametro(QStringLiteral("CONSIDERAR_VLR_EXAME_FICHA_MED"), 1);
    for (const char* exame : { "ADM", "AUD" })
        sql(QStringLiteral("INSERT INTO AVULSO_VALORES (ID_CLIENTE, ID_EMPREGADO, ID_FICHA, ID_EXAME, VALOR) "
                           "VALUES (20, 200, 1, :E, 13)"),
            { { QStringLiteral("E"), QString::fromLatin1(exame) } });
    CalculoPreco::DadosFicha dados;
    dados.valorExameClinico = reais(75);
    dados.idClienteAvulso = 7;
    for (const char* selecionado : { "AVULSO", "CLIENTE COM CONTRATO", "" }) {
        SCOPED_TRACE(selecionado);
        CalculoPreco calc = calculo(QString::fromLatin1(selecionado));
        EXPECT_EQ(calc.clinico(20, 200, 1, QStringLiteral("0"), ModoPreco::Venda), reais(75));
        EXPECT_EQ(calc.clinico(20, 200, 1, QStringLiteral("0"), ModoPreco::Venda, dados), reais(75));
        EXPECT_EQ(calc.complementar(200, 20, 1, QStringLiteral("AUD")), reais(13));
        EXPECT_EQ(calc.complementar(200, 20, 1, QStringLiteral("AUD"), dados), reais(13));
        EXPECT_EQ(calc.complementar(200, 20, 1, QStringLiteral("ACU")), reais(25)); // no row: catalogue
        // Another client's record with the same keys is not the walk-in client's.
        EXPECT_EQ(calc.complementar(100, 10, 2, QStringLiteral("AUD")), reais(33));
    }
    // A record without a clinical value of its own: the catalogue's, never
    // the AVULSO_VALORES row of the clinical exam's tag.
    sql(QStringLiteral("UPDATE FICHA_MEDICA SET VALOR_EXAME_CLINICO = 0 WHERE ID_FICHA = 1"));
    dados.valorExameClinico = Moeda();
    for (const char* selecionado : { "AVULSO", "CLIENTE COM CONTRATO" }) {
        SCOPED_TRACE(selecionado);
        CalculoPreco calc = calculo(QString::fromLatin1(selecionado));
        EXPECT_EQ(calc.clinico(20, 200, 1, QStringLiteral("0"), ModoPreco::Venda), reais(90));
        EXPECT_EQ(calc.clinico(20, 200, 1, QStringLiteral("0"), ModoPreco::Venda, dados), reais(90));
    }
    // Without the switch the stored values play no part.
    parametro(QStringLiteral("CONSIDERAR_VLR_EXAME_FICHA_MED"), 0);
    EXPECT_EQ(calculo(QStringLiteral("AVULSO")).complementar(200, 20, 1, QStringLiteral("AUD")), reais(40));
}

TEST_F(PrecosTest, ComplementaryPriceAndCatalogueFallback)
{
    CalculoPreco calc = calculo();
    EXPECT_EQ(calc.complementar(100, 10, 999, QStringLiteral("AUD")), reais(33)); // contract item
    EXPECT_EQ(calc.complementar(100, 10, 999, QStringLiteral("ACU")), reais(25)); // contract lacks it
    EXPECT_EQ(calc.complementar(300, 30, 999, QStringLiteral("AUD")), reais(40)); // no contract
    EXPECT_EQ(calc.complementar(300, 30, 999, QStringLiteral("XYZ")), Moeda());
    EXPECT_EQ(calc.baseComplementar(QStringLiteral("AUD")), reais(40));
    EXPECT_EQ(calc.baseComplementar(QStringLiteral("ADM")), Moeda()); // not a complementary exam
}

// One run object prices a billing run's exams from what it has kept; each
// price must be the one a fresh object reads, whether the record is read or
// its fields are handed in. Client 40 has its own contract items so a cache
// keyed too loosely shows as client 10's prices.
TEST_F(PrecosTest, RunObjectPricesAsAFreshObject)
{
    parametro(QStringLiteral("CONSIDERAR_VLR_EXAME_FICHA_MED"), 1);
    parametro(QStringLiteral("AVULSO_CADASTRADO"), 1);
    cliente(40, QStringLiteral("OUTRO CLIENTE COM CONTRATO"));
    empregado(400, 40);
    sql(QStringLiteral("INSERT INTO CONTRATO (ID_EMPRESA, ID_CONTRATO, CODIGO_CLIENTE) VALUES (1, 9, 40)"));
    servico(1, 9, "PCMSO");
    servico(1, 9, "COMPLEMENT");
    item(1, 9, "PCMSO", "ADM", 66);
    item(1, 9, "PCMSO", "PER", 77);
    sql(QStringLiteral("INSERT INTO AVULSO_TABELA_PRECO (ID_CLIENTE_AVULSO, ID_EXAME, VALOR) VALUES (7, 'ADM', 120)"));
    sql(QStringLiteral("INSERT INTO AVULSO_TABELA_PRECO (ID_CLIENTE_AVULSO, ID_EXAME, VALOR) VALUES (7, 'AUD', 22)"));
    ficha(3, 40, 400, QStringLiteral("0"), {}, {{QStringLiteral("VALOR_EXAME_CLINICO"), 0}});
    ficha(4, 30, 300, QStringLiteral("R"), {}, {{QStringLiteral("VALOR_EXAME_CLINICO"), 58}});
    ficha(5, 20, 200, QStringLiteral("1"), {}, {{QStringLiteral("ID_CLIENTE_AVULSO"), 7}});

    struct Exame {
        int cliente;
        int empregado;
        int ficha; // 999: no record
        const char* tipo;
        const char* complementar;
        double venda;
        double vendaComplementar;
    };
    const Exame exames[] = {
        {10, 100, 2, "1", "AUD", 61, 33},   // record value over a contract without the item
        {40, 400, 3, "0", "AUD", 66, 40},   // the other client's item; its contract lacks AUD
        {10, 100, 999, "0", "ACU", 50, 25}, // back to the first client after the second
        {40, 400, 999, "1", "ACU", 77, 25},
        {30, 300, 4, "R", "AUD", 58, 40},   // no contract: catalogue, then the record's value
        {30, 300, 999, "1", "XYZ", 80, 0},  // catalogue fallback only
        {20, 200, 1, "0", "AUD", 120, 22},  // walk-in: one-off price table
        {20, 200, 5, "1", "ACU", 80, 25},   // walk-in without a table row: catalogue
        {20, 200, 999, "0", "AUD", 90, 40}, // walk-in without a record
    };
    const auto dadosDe = [&](int idFicha) {
        CalculoPreco::DadosFicha d;
        const auto rs = zk::data::Sql::rows(db(),
                                            QStringLiteral("SELECT VALOR_EXAME_CLINICO, ID_CLIENTE_AVULSO FROM "
                                                           "FICHA_MEDICA WHERE ID_FICHA = :F"),
                                            {{QStringLiteral("F"), idFicha}});
        if (!rs.empty()) {
            d.valorExameClinico = Moeda::fromDouble(rs.front().value(0).toDouble());
            if (!rs.front().value(1).isNull())
                d.idClienteAvulso = rs.front().value(1).toInt();
        }
        return d;
    };

    CalculoPreco lendo = calculo();
    CalculoPreco comDados = calculo();
    for (int passada = 0; passada < 2; ++passada) { // the second pass prices only from what was kept
        for (const Exame& e : exames) {
            const QString tipo = QString::fromLatin1(e.tipo);
            const QString codigo = QString::fromLatin1(e.complementar);
            const CalculoPreco::DadosFicha dados = dadosDe(e.ficha);
            SCOPED_TRACE(testing::Message() << "passada " << passada << " cliente " << e.cliente << " ficha " << e.ficha
                                            << " tipo " << e.tipo);
            for (ModoPreco modo : {ModoPreco::Venda, ModoPreco::Custo}) {
                const Moeda fresco = calculo().clinico(e.cliente, e.empregado, e.ficha, tipo, modo);
                EXPECT_EQ(lendo.clinico(e.cliente, e.empregado, e.ficha, tipo, modo), fresco);
                EXPECT_EQ(comDados.clinico(e.cliente, e.empregado, e.ficha, tipo, modo, dados), fresco);
                if (modo == ModoPreco::Venda) {
                    EXPECT_EQ(fresco, reais(e.venda));
                }
            }
            const Moeda fresco = calculo().complementar(e.empregado, e.cliente, e.ficha, codigo);
            EXPECT_EQ(fresco, reais(e.vendaComplementar));
            EXPECT_EQ(lendo.complementar(e.empregado, e.cliente, e.ficha, codigo), fresco);
            EXPECT_EQ(comDados.complementar(e.empregado, e.cliente, e.ficha, codigo, dados), fresco);
        }
    }
}

// A run reads its records by blocks of consecutive ids from the second on;
// an asked record whose stored client, employee or type differ, or an id
// that a read block lacks, prices as a fresh object's read does.
TEST_F(PrecosTest, RunReadingRecordsByBlockPricesAsAFreshObject)
{
    parametro(QStringLiteral("CONSIDERAR_VLR_EXAME_FICHA_MED"), 1);
    empregado(301, 30);
    for (const auto& [id, emp, tipo, valor] :
        std::initializer_list<std::tuple<int, int, const char*, double>> { { 127, 300, "1", 41 }, { 128, 300, "1", 42 },
            { 129, 301, "R", 43 }, { 255, 300, "1", 44 }, { 256, 301, "1", 45 } })
        ficha(id, 30, emp, QString::fromLatin1(tipo), {}, { { QStringLiteral("VALOR_EXAME_CLINICO"), valor } });
    ficha(130, 30, 300, QStringLiteral("1"), {}, { { QStringLiteral("VALOR_EXAME_CLINICO"), QVariant() } });

    struct Exame {
        int cliente;
        int empregado;
        int ficha;
        const char* tipo;
        double venda;
    };
    const Exame exames[] = {
        { 30, 300, 127, "1", 41 }, // the first record: read alone
        { 30, 300, 128, "1", 42 }, // the next block, read whole
        { 30, 301, 129, "R", 43 }, { 30, 300, 129, "R", 55 }, // stored for another employee: the catalogue
        { 10, 301, 129, "R", 44 }, // another client: its contract's item
        { 30, 301, 129, "1", 80 }, // another type
        { 30, 301, 129, "r", 43 }, // the engine's comparison decides
        { 30, 301, 129, "R ", 43 }, // padded as the engine compares CHAR
        { 30, 300, 130, "1", 80 }, // a null value reads as zero
        { 30, 300, 131, "1", 80 }, // an id the block lacks
        { 30, 300, 255, "1", 44 }, // last id of the block
        { 30, 301, 256, "1", 45 }, // first id of the next one
        { 30, 300, 127, "1", 41 }, // back to the first record's block
    };
    CalculoPreco lendo = calculo();
    for (const Exame& e : exames) {
        SCOPED_TRACE(testing::Message() << "ficha " << e.ficha << " cliente " << e.cliente << " empregado "
                                        << e.empregado << " tipo '" << e.tipo << "'");
        const QString tipo = QString::fromLatin1(e.tipo);
        const Moeda fresco = calculo().clinico(e.cliente, e.empregado, e.ficha, tipo, ModoPreco::Venda);
        EXPECT_EQ(fresco, reais(e.venda));
        EXPECT_EQ(lendo.clinico(e.cliente, e.empregado, e.ficha, tipo, ModoPreco::Venda), fresco);
    }
}

TEST_F(PrecosTest, FreeFunctionsReadTheRunTimeState)
{
    TDMBase dm({tempDir() + QStringLiteral("/u"), tempDir(), {}});
    ConfigBD cfg;
    cfg.banco = dbPath();
    ASSERT_TRUE(dm.conectado(cfg));
    zktest::ajustaSessao(dm, [&](Sessao& s) { s.IdEmpresaSel = 1; });
    dm.cliente().seleciona(10); // CLIENTE COM CONTRATO
    dm.Cliente_Avulso_Particular = QStringLiteral("AVULSO");
    EXPECT_EQ(Geral::Retorna_Valor_Exame_Clinico(
                  dm.sessao(), dm.Cliente_Avulso_Particular, 10, 100, 999, QStringLiteral("0"), ModoPreco::Venda),
        reais(50));
    EXPECT_EQ(Geral::Retorna_Valor_Exame_Complementar(
                  dm.sessao(), dm.Cliente_Avulso_Particular, 100, 10, 999, QStringLiteral("AUD")),
        reais(33));
    EXPECT_EQ(Geral::Retorna_Valor_Base_Exame_Complementar(dm.sessao(), QStringLiteral("ACU")), reais(25));
    dm.Cliente_Avulso_Particular = QStringLiteral("  CLIENTE COM CONTRATO ");
    EXPECT_TRUE(Geral2::IsSelAvulso(dm.cliente().razaoSocial(), dm.Cliente_Avulso_Particular));
    dm.Cliente_Avulso_Particular.clear();
    dm.cliente().seleciona(0);
    EXPECT_FALSE(
        Geral2::IsSelAvulso(dm.cliente().razaoSocial(), dm.Cliente_Avulso_Particular)); // no walk-in client configured
}

TEST_F(PrecosTest, ContractCheckOfATypedValue)
{
    const QString cabecalho = QStringLiteral("Cliente com contrato.\nContrato Calculado por Quantidade de "
                                             "Funcionários.\nTotal de Funcionários neste Cliente: ");
    sql(QStringLiteral("UPDATE CONTRATO SET ILIMITADO = 'S' WHERE ID_EMPRESA = 1 AND ID_CONTRATO = 5"));
    sql(QStringLiteral("UPDATE CONTRATO SET CALCULO_POR_QTD_FUNC_MES = 'S', QTD_MINIMA_CONSIDERAR = 10, "
                       "VLR_COBRAR_LIMITE_QTD_MIN = 1234.5 WHERE ID_CONTRATO = 5 AND ID_EMPRESA = 2"));
    struct Caso {
        int empresa;
        int cliente;
        double valor;
        int vidas;
        QString mensagem; // empty: accepted
    };
    const Caso casos[] = {
        {1, 30, 99, 0, {}},
        {1, 10, 0, 0, {}},
        {1, 10, 10, 0,
         QStringLiteral("Cliente com contrato.\nQuantidade de Exames Ilimitado.\nO Valor do exame  deve ser 0, não "
                        "devendo ser cobrado.")},
        {2, 10, 0, 9, {}},
        {2, 10, 5, 9, cabecalho + QStringLiteral("9.\nQuantidade Limite a Considerar: 10\nO Valor do Exame deve ser 0.")},
        {2, 10, 1234.5, 10, {}},
        {2, 10, 0, 10,
         cabecalho + QStringLiteral("10.\nQuantidade Limite a Considerar: 10\nO Valor do Exame deve ser igual ao valor "
                                    "informado no contrato\nquando atingido a quantidade limite, ou seja, R$1234,50")},
    };
    for (const Caso& c : casos) {
        const auto msg = Geral::MensagemValorExame(db(), c.empresa, c.cliente, reais(c.valor), c.vidas);
        EXPECT_EQ(!msg, c.mensagem.isEmpty()) << c.empresa << " " << c.vidas;
        EXPECT_EQ(msg.value_or(QString()), c.mensagem);
    }
}

TEST_F(PrecosTest, LivesCountOnlyActiveEmployees)
{
    empregado(101, 10);
    empregado(102, 10, QStringLiteral("DEMITIDO"), true);
    EXPECT_EQ(Geral::ProcessaQtdVidas(db(), 10), 2);
    EXPECT_EQ(Geral::ProcessaQtdVidas(db(), 99), 0);
}

} // namespace
