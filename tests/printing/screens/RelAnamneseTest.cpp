// The anamnesis screens, driven as the operator would over a real database:
// the listing's refusals, three chosen employees of whom one has no record
// printing two groups each on a new page, the reference dump, the list's
// employee printed from the record list's choice, two clients of one name
// each printing their own employees, and the selected client restored.
#include "printing/screens/RelAnamnese.h"
#include "printing/screens/FormulariosTelas.h"

#include "../ClinicaTeste.h"
#include "../EsperaTeste.h"
#include "PreviasTeste.h"
#include "Referencia.h"
#include "core/Aguarde.h"
#include "platform/data/Sql.h"
#include "platform/report/view/PreviewView.h"
#include "support/Construtores.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using zk::report::PreparedReport;

namespace {

// Each test builds its screen over the rows seeded here, arms a handler for any dialog the click
// will open, then clicks; a report that gets previewed lands in previas and its title in titulos
// at the same index. The second base installs that capture in its constructor, so it is in place
// before SetUp runs. The tests then read the captured reports through grupos() or as plain text,
// and refusals through dialogos.
class RelAnamneseTela : public zktest::TelaTest, protected zktest::impressao::PreviasCapturadas {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        zktest::impressao::cadastraClinica(db(),
            { { "RAZAO_SOCIAL", "CLINICA VIVA" }, { "CNPJ_CPF", "12345678000199" }, { "ENDERECO", "RUA A, 10" },
                { "BAIRRO", "CENTRO" }, { "CEP", "01310100" }, { "ESTADO", "SP" }, { "TELEFONE", "3333-4444" } });
        // Both clients share one name, so only the ids tell them apart.
        alfa = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "MESMO NOME" } });
        beta = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "MESMO NOME" } });
        const int f = zktest::makeFunction(db(), alfa, { { "DESCRICAO", "SOLDADOR" } });
        // RITA has a CPF and no RG, CAIO the reverse, which exercises both forms of the
        // "Documento:" line.
        rita = zktest::makeEmployee(db(), alfa,
            { { "NOME", "RITA" }, { "CPF", "12345678901" }, { "SEXO", "F" }, { "CODIGO_FUNCAO", f },
                { "DATA_NASCIMENTO", QDate(1990, 5, 10) } });
        zktest::makeRecord(db(), rita,
            { { "DATA_EXAME", QDate(2024, 6, 1) }, { "FICHA_MEMO01", "DOR LOMBAR" }, { "FICHA_MEMO14", "APTO" } });
        // BETO takes a row in the list but has no record, so he must yield no group.
        const int semFicha = zktest::makeEmployee(db(), alfa, { { "NOME", "BETO" } });
        (void)semFicha;
        caio = zktest::makeEmployee(
            db(), alfa, { { "NOME", "CAIO" }, { "RG", "998877" }, { "RG_ORGAO_EXPEDIDOR", "SSP" }, { "SEXO", "M" } });
        // Only the exam date is filled in; the section titles must print for this record too.
        zktest::makeRecord(db(), caio, { { "DATA_EXAME", QDate(2024, 7, 2) } });
        const int outra = zktest::makeEmployee(db(), beta, { { "NOME", "OUTRA EMPRESA" } });
        // With a record of its own, this employee would print if the run mixed up the two clients.
        zktest::makeRecord(db(), outra);
        dm->cliente().seleciona(alfa);
    }
    static void confirma()
    {
        // Call this before the click that opens the confirmation, since the handler has to be
        // waiting by then.
        quandoAbrir<FormulariosTelas::ConfirmacaoEmpregados>([](FormulariosTelas::ConfirmacaoEmpregados& c) {
            c.findChild<QPushButton*>(QStringLiteral("bbConfirma"))->click();
        });
    }
    // The names the printout's groups start with, and the page each starts on.
    static QVector<QPair<QString, int>> grupos(const PreparedReport& r)
    {
        // A group counts once per item named mNome; pages are 1-based, so an item in pages.at(0)
        // gives 1.
        QVector<QPair<QString, int>> g;
        for (int p = 0; p < r.pageCount(); ++p)
            for (const auto& it : r.pages.at(p).items)
                if (it.name == QLatin1String("mNome"))
                    g << qMakePair(it.text, p + 1);
        return g;
    }
    int alfa = 0, beta = 0, rita = 0, caio = 0;
};

TEST_F(RelAnamneseTela, ThreeChosenOfWhomOneHasNoRecordPrintTwoEachOnANewPage)
{
    TfrmRelAnamnese tela(*dm);
    tela.show();
    ASSERT_EQ(acha<QTableWidget>(tela, "dbgEmpregados")->rowCount(), 3);
    confirma();
    clica(tela, "bbConfirma");
    // Fatal, because previas.at(0) below needs an element.
    ASSERT_EQ(previas.size(), 1);
    EXPECT_EQ(titulos.value(0), QStringLiteral("Ficha Médica - Anamnese"));
    const auto g = grupos(previas.at(0));
    ASSERT_EQ(g.size(), 2);
    // CAIO comes first although RITA was inserted first, so insertion order does not decide the
    // printout's order.
    EXPECT_EQ(g.at(0).first, QStringLiteral("Nome: CAIO"));
    EXPECT_EQ(g.at(1).first, QStringLiteral("Nome: RITA"));
    // Strictly greater: two groups sharing a page would fail.
    EXPECT_GT(g.at(1).second, g.at(0).second);
    const QString texto = previas.at(0).plainText();
    EXPECT_TRUE(texto.contains(QStringLiteral("Documento: CPF: 123.456.789-01")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Documento: RG: 998877 -SSP")));
    EXPECT_EQ(texto.count(QStringLiteral("01 - Queixa Ocupacional")), 2);
    EXPECT_EQ(texto.count(QStringLiteral("14 - Conclusão")), 2);
    zktest::impressao::confereReferencia(QStringLiteral("frRelAnamnese"), previas.at(0).dump());
}

TEST_F(RelAnamneseTela, EscOnTheWaitWindowStopsWithTheMessageAndPrintsNothing)
{
    TfrmRelAnamnese tela(*dm);
    tela.show();
    // Declared before the presenter is replaced and after tela, so it is destroyed ahead of the
    // screen.
    const zktest::impressao::RestauraEspera restaura;
    Geral::instalaApresentadorEspera(std::make_unique<zktest::impressao::EscNoPrimeiro>());
    confirma();
    clica(tela, "bbConfirma");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Processo Cancelado...")));
    EXPECT_TRUE(previas.isEmpty());
}

TEST_F(RelAnamneseTela, RefusesAnEmptySelectionAndAnEmptyList)
{
    TfrmRelAnamnese tela(*dm);
    tela.show();
    // No confirmation is armed here, as the refusal is expected before one opens.
    clica(tela, "bbLimpaSelecao");
    clica(tela, "bbConfirma");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Favor Selecionar pelo menos um empregado.")));
    EXPECT_TRUE(previas.isEmpty());

    // Without a WHERE this dismisses everybody; a new screen is then built so that its list is
    // loaded after the change.
    Sql::exec(db(), QStringLiteral("UPDATE EMPREGADO SET DEMITIDO = 'S'"));
    TfrmRelAnamnese vazia(*dm);
    vazia.show();
    clica(vazia, "bbConfirma");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Arquivo vazio. Impressão impossível")));
    EXPECT_TRUE(previas.isEmpty());
}

TEST_F(RelAnamneseTela, TwoClientsOfOneNameEachPrintTheirOwnEmployees)
{
    {
        // The inner block destroys the screen before the selected client is checked again.
        TfrmRelAnamnese tela(*dm);
        tela.show();
        auto* clientes = acha<QComboBox>(tela, "cbCliente");
        // Looked up by id, as a search by text would stop at the first of the two equal names.
        clientes->setCurrentIndex(clientes->findData(beta));
        EXPECT_EQ(dm->cliente().id(), beta);
        confirma();
        clica(tela, "bbConfirma");
        ASSERT_EQ(previas.size(), 1);
        const auto g = grupos(previas.at(0));
        ASSERT_EQ(g.size(), 1);
        EXPECT_EQ(g.at(0).first, QStringLiteral("Nome: OUTRA EMPRESA"));
    }
    EXPECT_EQ(dm->cliente().id(), alfa);
}

TEST_F(RelAnamneseTela, TheRecordListsEmployeeOrTheListing)
{
    TfrmRelAnamneseTipo tipo(*dm, rita);
    tipo.show();
    EXPECT_EQ(acha<QRadioButton>(tipo, "rbAtual")->text(), QStringLiteral("Atual: RITA"));
    EXPECT_TRUE(acha<QRadioButton>(tipo, "rbAtual")->isChecked());
    clica(tipo, "bbOK");
    ASSERT_EQ(previas.size(), 1);
    const auto g = grupos(previas.at(0));
    ASSERT_EQ(g.size(), 1);
    EXPECT_EQ(g.at(0).first, QStringLiteral("Nome: RITA"));

    TfrmRelAnamneseTipo outros(*dm, rita);
    outros.show();
    acha<QRadioButton>(outros, "rbOutros")->setChecked(true);
    // Without this flag, a listing that never opened would pass the unchanged count below.
    bool abriu = false;
    quandoAbrir<TfrmRelAnamnese>([&](TfrmRelAnamnese& l) {
        abriu = true;
        l.close();
    });
    clica(outros, "bbOK");
    EXPECT_TRUE(abriu);
    // Still the one report from the first half: previas accumulates over the whole test, and
    // closing the listing adds nothing.
    EXPECT_EQ(previas.size(), 1);
}

} // namespace
