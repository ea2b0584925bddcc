// The batch-run screens offscreen: the adjustment's questions, panels, client
// choice and messages, and the compaction's run and failure; both give the
// program's selected client back when they close; the import from another
// client with its question, refusals and message; the generation notice's
// go-ahead and the generation's messages.

#include "pcmso/ImportaPCMSOCliente.h"
#include "pcmso/screens/AjustePCMSO.h"
#include "pcmso/screens/CompactacaoPCMSO.h"
#include "pcmso/screens/EscopoGeracao.h"
#include "pcmso/screens/ImportaPCMSOCliente.h"

#include "../EscopoFixture.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/screens/TelaTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace E = zktest::escopo;
using Dialogos::Botao;
using zk::data::Sql::value;

namespace {

// Two clients get the same data, one 2024 group and one medical record with a single exam each,
// and the second client is left selected. Each test runs a screen for one client and then reads
// the tables directly for both, so a run that spills over to the other client shows up as a
// changed row.
class LotesTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        a = zktest::makeClient(c(), { { "RAZAO_SOCIAL", "AAA PRIMEIRO" } });
        b = zktest::makeClient(c(), { { "RAZAO_SOCIAL", "ZZZ ULTIMO" } });
        for (int cli : { a, b }) {
            const int s = zktest::makeSector(c(), cli);
            const int f = zktest::makeFunction(c(), cli);
            grupos << E::grupo(c(), E::anoBase(c(), cli, 2024), s, QStringLiteral("G"), { f });
            const int ficha = zktest::makeRecord(c(), zktest::makeEmployee(c(), cli));
            // RESULTADO is left out, so it starts null and resultado() gives an empty string. The
            // adjustment's close-out turns it into "N", which is how the tests tell a closed exam
            // from an untouched one.
            zk::data::Sql::exec(c(),
                QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO) "
                               "VALUES (:F, '001', '2024-03-05')"),
                { { QStringLiteral("F"), ficha } });
            fichas << ficha;
        }
        // This must come before a test constructs its screen, because the screens preselect the
        // client they find selected in the data module.
        dm->cliente().seleciona(b);
    }
    zk::data::Connection& c() { return dm->dbTolvane(); }
    QString periodicidade(int g)
    {
        return value(c(), QStringLiteral("SELECT PERIODICIDADE_EXAME_CLINICO FROM ESCOPO_PCMSO WHERE ID_ESCOPO = :E"),
            { { QStringLiteral("E"), g } })
            .toString()
            .trimmed();
    }
    // SetUp puts one exam on each record, so the record id alone picks a single row. A null result
    // becomes an empty string, which compares equal to QString().
    QString resultado(int ficha)
    {
        return value(c(), QStringLiteral("SELECT RESULTADO FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F"),
            { { QStringLiteral("F"), ficha } })
            .toString()
            .trimmed();
    }
    static void escolhe(QComboBox* cb, int id) { cb->setCurrentIndex(cb->findData(id)); }
    int a = 0, b = 0;
    // Parallel lists: index 0 belongs to client a and index 1 to client b.
    QList<int> grupos, fichas;
};

TEST_F(LotesTela, AjustePaineisEPerguntas)
{
    TfrmAjustePCMSO tela(*dm);
    // isVisible() is false for a child of a window that isn't shown, so without this the checks
    // that expect a visible panel would fail.
    tela.show();
    // The selected client preselected, "Não processar", nothing ticked.
    EXPECT_EQ(tela.cbCliente->currentData().toInt(), b);
    EXPECT_EQ(tela.cbCliente->itemText(0), u"Todos");
    EXPECT_TRUE(tela.periodicidade().isEmpty());
    EXPECT_FALSE(tela.lFaixa->isVisible());
    EXPECT_FALSE(tela.pnBaixa->isVisible());
    tela.itensPeriodicidade.at(0)->setChecked(true);
    EXPECT_TRUE(tela.lFaixa->isVisible());
    tela.ckBaixar->setChecked(true);
    EXPECT_TRUE(tela.pnBaixa->isVisible());

    // "Não" to the first question, then to the close-out's: nothing runs.
    escolhe(tela.cbCliente, 0);
    // Queued answers are used up in order, and a question that finds the queue empty is answered
    // yes. That is why a refusal has to be queued while the successful runs queue nothing.
    dialogos->respostas.enqueue(Botao::Nao);
    EXPECT_FALSE(tela.confirma());
    dialogos->respostas << Botao::Sim << Botao::Nao;
    EXPECT_FALSE(tela.confirma());
    // The first call stops at its first question (index 0); the second answers Sim and then Não
    // (indexes 1 and 2), which makes three messages and no success notice.
    ASSERT_EQ(dialogos->mostrados.size(), 3);
    EXPECT_EQ(dialogos->mostrados.at(0).titulo, u"Cuidado");
    EXPECT_TRUE(dialogos->mostrados.at(0).texto.contains(u"Confirma o processamento do AJUSTE DA FORMATAÇÃO"));
    EXPECT_TRUE(dialogos->mostrados.at(0).texto.startsWith(QString(38, QLatin1Char('!')) + u'\n'));
    EXPECT_TRUE(dialogos->mostrados.at(2).texto.contains(u"Cliente: Todos"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(periodicidade(grupos[i]), u"A");
        EXPECT_EQ(resultado(fichas[i]), QString());
    }
}

TEST_F(LotesTela, AjusteDeUmClienteDoComboERestauraOSelecionado)
{
    {
        TfrmAjustePCMSO tela(*dm);
        // The first client in name order is one client, never all of them.
        escolhe(tela.cbCliente, a);
        // Choosing in the combo changes the program's selected client at once, not only when the
        // run is confirmed. The check after the block shows that closing the screen puts b back.
        EXPECT_EQ(dm->cliente().id(), a);
        tela.itensPeriodicidade.at(2)->setChecked(true);
        tela.ckBaixar->setChecked(true);
        EXPECT_TRUE(tela.confirma());
        EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Ajuste efetuado com sucesso.")));
        EXPECT_TRUE(dialogos->mostrados.at(1).texto.contains(u"Cliente: AAA PRIMEIRO"));
        tela.reject();
    }
    EXPECT_EQ(dm->cliente().id(), b);
    // Option 2 writes "S": the group of a goes from "A" to "S" and its exam from null to "N",
    // while the rows of b keep their starting values.
    EXPECT_EQ(periodicidade(grupos[0]), u"S");
    EXPECT_EQ(periodicidade(grupos[1]), u"A");
    EXPECT_EQ(resultado(fichas[0]), u"N");
    EXPECT_EQ(resultado(fichas[1]), QString());
}

TEST_F(LotesTela, AjusteComFalhaMostraOErroEDesfaz)
{
    // Only the exam table refuses updates, so the change to the group's periodicity could succeed
    // on its own. The final check that the group still has "A" proves that the two changes stand
    // or fall together.
    E::falhaEm(c(), "FICHA_MEDICA_EXAMES", "UPDATE");
    TfrmAjustePCMSO tela(*dm);
    tela.itensPeriodicidade.at(1)->setChecked(true);
    tela.ckBaixar->setChecked(true);
    EXPECT_FALSE(tela.confirma());
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral(
        "Ocorreram erros.\nTente novamente. Persistindo o erro,\nconsulte o administrador do sistema.")));
    EXPECT_FALSE(dialogos->mostrou(QStringLiteral("Ajuste efetuado com sucesso.")));
    EXPECT_EQ(periodicidade(grupos[1]), u"A");
}

TEST_F(LotesTela, CompactacaoDoClienteEscolhidoEFalha)
{
    // A second, duplicate group in each client; a group without functions in b.
    QList<int> duplicados;
    for (int i = 0; i < 2; ++i) {
        const int cli = i == 0 ? a : b;
        const int s = value(c(), QStringLiteral("SELECT ID_SETOR FROM ESCOPO_PCMSO WHERE ID_ESCOPO = :E"),
            { { QStringLiteral("E"), grupos[i] } })
                          .toInt();
        const ContextoEscopo ctx { cli, 0, 2024 };
        duplicados << E::grupo(c(), ctx, s, QStringLiteral("D"), { zktest::makeFunction(c(), cli) });
        // Both groups of a client share the sector and get the same agent, and differ in their
        // name and function. That makes the second one redundant, so the compaction removes it.
        E::agente(c(), grupos[i], QStringLiteral("F"), 1, QStringLiteral("A"));
        E::agente(c(), duplicados[i], QStringLiteral("F"), 1, QStringLiteral("A"));
    }
    {
        TfrmCompactacaoPCMSO tela(*dm);
        EXPECT_EQ(tela.cbCliente->currentData().toInt(), b);
        escolhe(tela.cbCliente, a);
        EXPECT_TRUE(tela.confirma());
        EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Compactação finalizada com SUCESSO!.")));
        tela.reject();
    }
    EXPECT_EQ(dm->cliente().id(), b);
    EXPECT_EQ(E::linhas(c(), "ESCOPO_PCMSO", duplicados[0]), 0);
    EXPECT_EQ(E::linhas(c(), "ESCOPO_PCMSO", duplicados[1]), 1);

    // The new screen starts on b, whose duplicate survived the first run. The run therefore has a
    // row to delete, and without one this fault would never be reached.
    E::falhaEm(c(), "ESCOPO_PCMSO", "DELETE");
    TfrmCompactacaoPCMSO tela(*dm);
    EXPECT_FALSE(tela.confirma());
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Compactação gerou erro")));
    EXPECT_EQ(E::linhas(c(), "ESCOPO_PCMSO", duplicados[1]), 1);
}

TEST_F(LotesTela, ImportacaoPerguntaImportaERecusa)
{
    // The destination b: its last base year 2024 holds one group.
    const int semPCMSO = zktest::makeClient(c(), { { "RAZAO_SOCIAL", "MMM SEM PCMSO" } });
    TfrmImportaPCMSOCliente tela(*dm);
    EXPECT_EQ(tela.destino().idCliente, b);
    EXPECT_EQ(tela.destino().anoBase, 2024);
    // The origin also starts on the selected client, so confirming without touching the combo is
    // the case of equal origin and destination.
    EXPECT_EQ(tela.cbOrigem->currentData().toInt(), b);
    EXPECT_FALSE(tela.confirma());
    EXPECT_TRUE(dialogos->mostrou(ImportaPCMSOCliente::kIguais));

    escolhe(tela.cbOrigem, a);
    dialogos->respostas.enqueue(Botao::Nao);
    EXPECT_FALSE(tela.confirma());
    EXPECT_EQ(dialogos->mostrados.last().titulo, u"IMPORTAÇÃO DO PCMSO");
    EXPECT_TRUE(dialogos->mostrados.last().texto.contains(u"PCMSO (Origem) :AAA PRIMEIRO"));
    EXPECT_EQ(E::linhas(c(), "ESCOPO_PCMSO", grupos[1]), 1);

    escolhe(tela.cbOrigem, semPCMSO);
    EXPECT_FALSE(tela.confirma());
    EXPECT_TRUE(dialogos->mostrou(ImportaPCMSOCliente::kSemPCMSO));
    // An origin with nothing to copy must be refused before the destination is emptied, so b still
    // has its group.
    EXPECT_EQ(E::linhas(c(), "ESCOPO_PCMSO", grupos[1]), 1);

    escolhe(tela.cbOrigem, a);
    EXPECT_TRUE(tela.confirma());
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Importação do PCMSO de 'AAA PRIMEIRO' gerada com sucesso.")));
    EXPECT_EQ(E::linhas(c(), "ESCOPO_PCMSO", grupos[1]), 0);
    // The old group of b is gone and the count is still one, so the import replaced the year's
    // groups and didn't add to them.
    EXPECT_EQ(value(c(), QStringLiteral("SELECT COUNT(*) FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :C AND ANO_BASE = 2024"),
                  { { QStringLiteral("C"), b } })
                  .toInt(),
        1);
}

TEST_F(LotesTela, GeracaoAvisoDaOSinalEATelaGera)
{
    {
        TfrmEscopoGeracaoMens aviso(*dm);
        // The notice hands its result to the caller as a property. Reading a property that was
        // never set gives an invalid variant, which also counts as false, so closing without going
        // ahead can't be taken for consent.
        EXPECT_FALSE(aviso.property("Procede").toBool());
        aviso.bbFecha->click();
        EXPECT_FALSE(aviso.property("Procede").toBool());
        aviso.bbAvancar->click();
        EXPECT_TRUE(aviso.property("Procede").toBool());
    }
    // b's group has a function but no employee: the run removes it.
    TfrmEscopoGeracao tela(*dm);
    tela.cgLimpar->setChecked(true);
    EXPECT_TRUE(tela.confirma());
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Geração Automática de Formatações efetuada com sucesso.")));
    EXPECT_EQ(E::linhas(c(), "ESCOPO_PCMSO", grupos[1]), 0);
    // The group of a has no matching employee either, so its survival shows that the run kept to
    // the selected client.
    EXPECT_EQ(E::linhas(c(), "ESCOPO_PCMSO", grupos[0]), 1);

    E::falhaEm(c(), "ESCOPO_PCMSO", "INSERT");
    // An employee in a new sector and function gives the run a group to create. Without one there
    // would be no insert and the fault above would not fire.
    zktest::makeEmployee(
        c(), b, { { "CODIGO_SETOR", zktest::makeSector(c(), b) }, { "CODIGO_FUNCAO", zktest::makeFunction(c(), b) } });
    EXPECT_FALSE(tela.confirma());
    EXPECT_TRUE(
        dialogos->mostrou(QStringLiteral("Geração Automática NÃO EFETUADA. Consulte o administrador do sistema.")));
}

} // namespace
