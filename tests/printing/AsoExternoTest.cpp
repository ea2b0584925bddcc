// The run of the ASO printed ahead of the exam: the employees offered, the
// checks in order, and the exam grid over a real database.
#include "printing/AsoExterno.h"

#include "../pcmso/AnosBaseFixture.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using namespace AsoExterno;

namespace {

QString mensagem(const Pedido& p)
{
    try {
        valida(p);
    } catch (const zk::ValidationError& e) {
        return e.message();
    }
    return {};
}

TEST(AsoExternoRegras, ChecksInTheRunsOrder)
{
    Pedido ok;
    ok.carregados = { { 1, 1, 1, 1, QStringLiteral("ZECA"), true }, { 2, 1, 1, 1, QStringLiteral("ANA"), false },
        { 3, 1, 1, 1, QStringLiteral("BIA"), true } };
    ok.cidade = 10;
    const auto sel = valida(ok);
    ASSERT_EQ(sel.size(), 2);
    EXPECT_EQ(sel.at(0).nome, QStringLiteral("BIA"));

    struct Caso {
        const char* nome;
        std::function<void(Pedido&)> muda;
        const char* texto;
    };
    const Caso casos[] = {
        { "holding vazia",
            [](Pedido& p) {
                p.modo = Modo::Holding;
                p.holdingOuClienteVazio = true;
                p.carregados.clear();
            },
            "Holding não cadastrada ou cliente da Holding selecionada inexistente" },
        { "nenhum empregado",
            [](Pedido& p) {
                p.carregados.clear();
                p.cidade = 0;
            },
            "Arquivo vazio. Impressão impossível" },
        { "próximo periódico sem data",
            [](Pedido& p) {
                p.calcularProxPeriodico = true;
                p.cidade = 0;
            },
            "Você selecionou calcular e imprimir o próximo periódico. \nAssim sendo, é necessário preencher a Data do "
            "Exame" },
        { "sem cidade",
            [](Pedido& p) {
                p.cidade = 0;
                for (auto& e : p.carregados)
                    e.selecionado = false;
            },
            "Favor informar a cidade." },
        { "nada marcado",
            [](Pedido& p) {
                for (auto& e : p.carregados)
                    e.selecionado = false;
            },
            "Selecione pelo menos um empregado" },
    };
    for (const Caso& k : casos) {
        Pedido p = ok;
        k.muda(p);
        EXPECT_EQ(mensagem(p), QString::fromUtf8(k.texto)) << k.nome;
    }
    EXPECT_EQ(textoEncontrados(0), QStringLiteral("nenhum registro encontrado."));
    EXPECT_EQ(textoEncontrados(1), QStringLiteral("1 registro encontrado."));
    EXPECT_EQ(textoEncontrados(30), QStringLiteral("30 registros encontrados."));
}

class AsoExternoTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        auto& c = db();
        Sql::exec(c, QStringLiteral("INSERT INTO HOLDINGS (ID_HOLDING, DESCRICAO) VALUES (77, 'GRUPO')"));
        for (int i = 0; i < 19; ++i)
            Sql::exec(c,
                QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS) VALUES (1, "
                               "'COMPLEMENT', :C, :D, '')"),
                { { QStringLiteral("C"), QStringLiteral("X%1").arg(i, 2, 10, QLatin1Char('0')) },
                    // Descriptions in reverse and mixed case: the columns sort them, case ignored.
                    { QStringLiteral("D"),
                        (i % 2 ? QStringLiteral("exame ") : QStringLiteral("EXAME ")) + QChar(u'S' - i) } });
    }

    struct Cliente {
        int id, setor, funcao, grupo;
    };
    Cliente cliente(const char* razao, int exames)
    {
        auto& c = db();
        Cliente k;
        k.id = zktest::makeClient(c, { { "RAZAO_SOCIAL", razao }, { "ID_HOLDING", 77 } });
        k.setor = zktest::makeSector(c, k.id);
        k.funcao = zktest::makeFunction(c, k.id);
        escopoteste::anoBase(c, k.id, 2024);
        k.grupo = escopoteste::grupo(c, k.id, k.setor, 2024, QStringLiteral("G"), { k.funcao });
        for (int i = 0; i < exames; ++i)
            Sql::exec(c,
                QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, PERIODICO, MESES_PERIODICIDADE) "
                               "VALUES (:E, :X, 'S', 12)"),
                { { QStringLiteral("E"), k.grupo },
                    { QStringLiteral("X"), QStringLiteral("X%1").arg(i, 2, 10, QLatin1Char('0')) } });
        return k;
    }
    int empregado(const Cliente& k, const char* nome, int setor = 0)
    {
        return zktest::makeEmployee(db(), k.id,
            { { "NOME", nome }, { "CODIGO_SETOR", setor ? setor : k.setor }, { "CODIGO_FUNCAO", k.funcao } });
    }
};

TEST_F(AsoExternoTest, GridOfNineteenExamsKeepsEighteenAlphabeticalColumns)
{
    auto& c = db();
    const Cliente a = cliente("ALFA", 19);
    const int rita = empregado(a, "RITA");
    const int bia = empregado(a, "BIA");
    const int fora = empregado(a, "FORA DO ESCOPO", zktest::makeSector(c, a.id));
    // Bia's X05 is still valid: her row has no mark there.
    const int f = zktest::makeRecord(c, bia, { { "TIPO_EXAME", "1" }, { "DATA_EXAME", QDate(2024, 3, 1) } });
    Sql::exec(c,
        QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO) VALUES (:F, "
                       "'X05', '2024-03-01', 'N')"),
        { { QStringLiteral("F"), f } });
    zktest::makeEmployee(c, a.id, { { "NOME", "DEMITIDO" }, { "DEMITIDO", "S" } });

    const auto lista = empregados(c, Modo::Cliente, a.id);
    QStringList nomes;
    for (const auto& e : lista)
        nomes << e.nome;
    EXPECT_EQ(nomes, QStringList({ "BIA", "FORA DO ESCOPO", "RITA" }));

    ExamesDevidos::Opcoes o;
    o.tipo = ExamesDevidos::Periodico;
    o.dataAso = QDate(2024, 6, 1);
    const Grade g = grade(c, 1, lista, o, ExamesDevidos::parametros(c), Modo::Cliente);
    EXPECT_EQ(g.exames.size(), 38); // the employee outside the scope has no rows
    ASSERT_EQ(g.colunas.size(), 18);
    QStringList ordenadas = g.colunas;
    std::sort(ordenadas.begin(), ordenadas.end(),
        [](const QString& x, const QString& y) { return x.compare(y, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(g.colunas, ordenadas);
    EXPECT_EQ(g.colunas.front().toUpper(), QStringLiteral("EXAME B")); // X17; X18 (EXAME A) was the 19th
    EXPECT_FALSE(g.colunas.contains(QStringLiteral("EXAME A")));
    ASSERT_EQ(g.listagem.size(), 2);
    EXPECT_EQ(g.listagem.at(0).idEmpregado, bia);
    EXPECT_EQ(g.listagem.at(1).idEmpregado, rita);
    EXPECT_NE(g.listagem.at(0).idEmpregado, fora);
    const qsizetype x05 = g.colunas.indexOf(QStringLiteral("exame N"));
    ASSERT_GE(x05, 0);
    EXPECT_FALSE(g.listagem.at(0).marcas[x05]);
    EXPECT_TRUE(g.listagem.at(1).marcas[x05]);
    EXPECT_EQ(std::count(g.listagem.at(1).marcas.begin(), g.listagem.at(1).marcas.end(), true), 18);
}

TEST_F(AsoExternoTest, HoldingModeOffersEveryActiveClientAndListsByName)
{
    auto& c = db();
    const Cliente a = cliente("ALFA", 1);
    const Cliente b = cliente("BETA", 2);
    const Cliente inativo = cliente("GAMA", 1);
    Sql::exec(c, QStringLiteral("UPDATE CLIENTE SET ATIVO = 'N' WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), inativo.id } });
    empregado(a, "ZULMIRA");
    empregado(b, "ARTUR");
    empregado(inativo, "NINGUEM");
    const auto lista = empregados(c, Modo::Holding, 77);
    ASSERT_EQ(lista.size(), 2);
    ExamesDevidos::Opcoes o;
    o.dataAso = QDate(2024, 6, 1);
    const Grade porNome = grade(c, 1, lista, o, ExamesDevidos::parametros(c), Modo::Holding);
    ASSERT_EQ(porNome.listagem.size(), 2);
    EXPECT_EQ(porNome.listagem.at(0).nome, QStringLiteral("ARTUR"));
    EXPECT_EQ(porNome.listagem.at(0).razaoSocial, QStringLiteral("BETA"));
    const Grade porCliente = grade(c, 1, lista, o, ExamesDevidos::parametros(c), Modo::Cliente);
    EXPECT_EQ(porCliente.listagem.at(0).nome, QStringLiteral("ZULMIRA"));
}

} // namespace
