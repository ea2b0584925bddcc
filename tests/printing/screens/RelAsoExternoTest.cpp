// The selection of the ASO printed ahead of the exam, driven as the operator
// would: the client's or the holding's employees loaded ticked, "&Limpar
// Seleção", "Procura:", the run's refusals shown in their order, the ticked
// employees handed on, and the selected client of the data module left alone.
#include "printing/screens/RelAsoExterno.h"

#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/screens/TelaTest.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;

namespace {

class RelAsoExternoTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        Sql::exec(db(), QStringLiteral("INSERT INTO HOLDINGS (ID_HOLDING, DESCRICAO) VALUES (7, 'GRUPO NORTE')"));
        alfa = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA" }, { "ID_HOLDING", 7 } });
        beta = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "BETA" }, { "ID_HOLDING", 7 } });
        zktest::makeEmployee(db(), alfa, { { "NOME", "ZECA" } });
        zktest::makeEmployee(db(), alfa, { { "NOME", "ANA" } });
        zktest::makeEmployee(db(), beta, { { "NOME", "BIA" } });
        dm->IdClienteSel = alfa;
    }
    static QStringList nomes(const QVector<AsoExterno::Empregado>& v)
    {
        QStringList r;
        for (const auto& e : v)
            r << e.nome.trimmed();
        return r;
    }
    int alfa = 0, beta = 0;
};

TEST_F(RelAsoExternoTela, LoadsTheSelectedClientTickedAndRefusesInTheRunsOrder)
{
    TfrmRelAsoExterno tela(*dm);
    auto* lista = acha<QListWidget>(tela, "lvEmpregados");
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->item(0)->text(), QStringLiteral("ANA"));
    EXPECT_EQ(lista->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(lista->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(acha<QLabel>(tela, "lEncontrados")->text(), QStringLiteral("2 registros encontrados."));
    EXPECT_EQ(acha<QLabel>(tela, "lNome")->text(), QStringLiteral("ALFA"));

    // "Procura:" moves to the first name that begins with the text, case kept.
    for (const auto& [texto, linha] : { std::pair { "ZE", 1 }, std::pair { "A", 0 }, std::pair { "ze", 0 } }) {
        digita(tela, "edProcura", QString::fromLatin1(texto));
        EXPECT_EQ(lista->currentRow(), linha) << texto;
    }

    // No city: refused before the ticks are looked at.
    clica(tela, "bbLimpaSelecao");
    EXPECT_EQ(lista->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(lista->item(1)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(tela.confirma().isEmpty());
    EXPECT_EQ(dialogos->textos(), QStringList { QStringLiteral("Favor informar a cidade.") });

    digita(tela, "edCidade", QStringLiteral("10"));
    EXPECT_TRUE(tela.confirma().isEmpty());
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Selecione pelo menos um empregado")));

    // "&Selecionar Todos" ticks them again; only the ticked ones go on.
    clica(tela, "bbTodos");
    EXPECT_EQ(lista->item(0)->checkState(), Qt::Checked);
    lista->item(0)->setCheckState(Qt::Unchecked);
    const int antes = dialogos->textos().size();
    EXPECT_EQ(nomes(tela.confirma()), QStringList { QStringLiteral("ZECA") });
    EXPECT_EQ(dialogos->textos().size(), antes);

    // The next periodic exam needs the exam date (today at opening).
    acha<QCheckBox>(tela, "ckProxPeriodico")->setChecked(true);
    EXPECT_EQ(tela.confirma().size(), 1);
    digita(tela, "deDataExame", QString());
    EXPECT_TRUE(tela.confirma().isEmpty());
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Você selecionou calcular e imprimir o próximo periódico. \nAssim "
                                                 "sendo, é necessário preencher a Data do Exame")));
}

TEST_F(RelAsoExternoTela, HoldingModeListsEveryClientAndAnUnknownCodeIsRefused)
{
    TfrmRelAsoExterno tela(*dm);
    acha<QRadioButton>(tela, "rbHolding")->setChecked(true);
    digita(tela, "edCodigo", QStringLiteral("7"));
    tela.carrega();
    auto* lista = acha<QListWidget>(tela, "lvEmpregados");
    ASSERT_EQ(lista->count(), 3);
    EXPECT_EQ(acha<QLabel>(tela, "lNome")->text(), QStringLiteral("GRUPO NORTE"));
    digita(tela, "edCidade", QStringLiteral("10"));
    EXPECT_EQ(
        nomes(tela.confirma()), (QStringList { QStringLiteral("ANA"), QStringLiteral("BIA"), QStringLiteral("ZECA") }));

    digita(tela, "edCodigo", QStringLiteral("99"));
    tela.carrega();
    EXPECT_EQ(lista->count(), 0);
    EXPECT_EQ(acha<QLabel>(tela, "lEncontrados")->text(), QStringLiteral("nenhum registro encontrado."));
    EXPECT_TRUE(tela.confirma().isEmpty());
    EXPECT_TRUE(
        dialogos->mostrou(QStringLiteral("Holding não cadastrada ou cliente da Holding selecionada inexistente")));
    // The run never moves the client an open record editor relies on.
    EXPECT_EQ(dm->IdClienteSel, alfa);
}

} // namespace
