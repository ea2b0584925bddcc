// The batch and automatic closing screens, offscreen over a real database:
// the batch right checked in the action, the ticked records closed and
// nothing else, the automatic screen's date checks, questions and outcomes.
#include "medical_record/screens/BaixaFichasTelas.h"

#include "core/Aguarde.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;

namespace {

// Sets up one client with two open records of the same employee, dated 1 and 2 March 2024. Both
// start in situation X, and a closed one reads A.
class BaixaFichasTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        zktest::TelaTest::SetUp();
        auto& c = dm->dbTolvane();
        cliente = zktest::makeClient(c, { { "RAZAO_SOCIAL", "ACME" } });
        // The client is selected before a screen is built: the batch screen shows its name at
        // once, and the automatic one opens with it chosen.
        dm->cliente().seleciona(cliente);
        // The right is granted by default, so a test that needs the refusal takes it away itself.
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos.VerifBaixaAutoFichasLote = true; });
        const int emp = zktest::makeEmployee(c, cliente, { { "NOME", "BRUNA" } });
        for (int i = 0; i < 2; ++i)
            fichas << zktest::makeRecord(c, emp,
                { { "TIPO_EXAME", "1" }, { "DATA_EXAME", QDateTime(QDate(2024, 3, 1 + i), QTime()) },
                    { "SITUACAO", "X" } });
    }
    // Reads the situation from the database, so a closing counts when it was stored and not when
    // the screen reports it. The trim keeps any padding out of the comparison.
    QString situacao(int f)
    {
        return Sql::value(dm->dbTolvane(), QStringLiteral("SELECT SITUACAO FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
            { { QStringLiteral("F"), f } })
            .toString()
            .trimmed();
    }
    int cliente = 0;
    QVector<int> fichas;
};

} // namespace

TEST_F(BaixaFichasTela, LoteFechaALinhaMarcadaComDireitoEConfirmacao)
{
    TfrmEmpregadosBaixaFichaLote tela(*dm);
    EXPECT_EQ(tela.lCliente->text(), QStringLiteral("Cliente: ACME"));
    ASSERT_EQ(tela.gLista->rowCount(), 2);
    // With no row ticked the action ends at this message, before the selection dialog.
    clica(tela, "bbConfirma");
    EXPECT_EQ(dialogos->textos(), QStringList { "Você deve selecionar pelo menos um empregado para a baixa." });

    // Without the right nothing runs, whatever is ticked.
    tela.gLista->item(1, 0)->setCheckState(Qt::Checked);
    // The right is withdrawn after the screen was built and the row ticked, so the refusal proves
    // that it is read at the click and not kept from the opening.
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos.VerifBaixaAutoFichasLote = false; });
    clica(tela, "bbConfirma");
    EXPECT_EQ(situacao(fichas[1]), QStringLiteral("X"));
    EXPECT_TRUE(dialogos->mostrados.last().texto.contains(QStringLiteral("autorização")));

    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos.VerifBaixaAutoFichasLote = true; });
    // Starts at -1, so a selection dialog that never opened cannot be mistaken for one that opened
    // with no rows.
    int confirmadas = -1;
    // Registered before the click, because the dialog opens while the click is still being
    // handled. The callback counts the rows passed on and presses the closing button.
    quandoAbrir<TfrmEmpregadosBaixaFichaLoteSel>([&](TfrmEmpregadosBaixaFichaLoteSel& s) {
        confirmadas = s.gLista->rowCount();
        s.bbBaixar->click();
    });
    clica(tela, "bbConfirma");
    EXPECT_EQ(confirmadas, 1);
    EXPECT_EQ(dialogos->mostrados.last().texto, QStringLiteral("Baixa efetuada com sucesso."));
    EXPECT_EQ(situacao(fichas[1]), QStringLiteral("A"));
    // Two records were listed and one was ticked, so the other must keep its X.
    EXPECT_EQ(situacao(fichas[0]), QStringLiteral("X"));
    EXPECT_EQ(tela.result(), QDialog::Accepted);
}

TEST_F(BaixaFichasTela, SelecionaTodosMarcaEDesmarca)
{
    TfrmEmpregadosBaixaFichaLote tela(*dm);
    // The box works in both directions: ticking it marks the rows, and unticking it clears them
    // again.
    tela.cbSelecionaTodos->setChecked(true);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(tela.gLista->item(i, 0)->checkState(), Qt::Checked);
    tela.cbSelecionaTodos->setChecked(false);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(tela.gLista->item(i, 0)->checkState(), Qt::Unchecked);
}

TEST_F(BaixaFichasTela, AutomaticaDatasPerguntasECancelamento)
{
    TfrmBaixaAutomaticaFichas tela(*dm);
    EXPECT_EQ(tela.cbCliente->itemText(0), QStringLiteral("Todos"));
    EXPECT_EQ(tela.cbCliente->currentData().toInt(), cliente);
    struct Caso {
        QDate inicial, final;
        const char* mensagem;
    };
    // First a missing start date, then a range one day the wrong way round, 1 April to 31 March.
    // Each must give its own message and no further dialog.
    const Caso casos[] = {
        { {}, QDate(2024, 3, 31), "Data Inválidas ou Inexistentes. Favor preencher todas as datas." },
        { QDate(2024, 4, 1), QDate(2024, 3, 31), "Data Inicial maior que Data Final" },
    };
    for (const Caso& c : casos) {
        dialogos->mostrados.clear();
        tela.edDataInicial->setDate(c.inicial);
        tela.edDataFinal->setDate(c.final);
        clica(tela, "bbConfirma");
        EXPECT_EQ(dialogos->textos(), QStringList { QString::fromUtf8(c.mensagem) });
    }
    tela.edDataInicial->setDate(QDate(2024, 3, 1));
    tela.edDataFinal->setDate(QDate(2024, 3, 31));
    // "No" to the warning: nothing closed.
    dialogos->mostrados.clear();
    // The answer has to be queued before the click that raises the question. The later clicks
    // queue none and the run still goes ahead.
    dialogos->respostas.enqueue(Dialogos::Botao::Nao);
    clica(tela, "bbConfirma");
    EXPECT_EQ(situacao(fichas[0]), QStringLiteral("X"));
    // Esc after the first record: it stays closed.
    struct Esc : Geral::ApresentadorEspera {
        void mostra(const QString&, bool) override { }
        void esconde() override { }
        // Stands in for the Esc key: the first progress report sets the cancel flag, and the run
        // stops before the second record.
        void progresso(int) override { Geral::SetCancelaProcesso(true); }
        void processaEventos() override { }
    };
    // The wait presenter and the cancel flag are global. The destructor restores both however the
    // test ends, so they cannot leak into the next one.
    struct Retira {
        ~Retira()
        {
            Geral::instalaApresentadorEspera(nullptr);
            Geral::SetCancelaProcesso(false);
        }
    } retira;
    // Ownership passes to Geral, and installing nullptr later takes the presenter out.
    Geral::instalaApresentadorEspera(std::make_unique<Esc>());
    clica(tela, "bbConfirma");
    EXPECT_EQ(dialogos->mostrados.last().texto, QStringLiteral("Processo cancelado."));
    EXPECT_EQ(situacao(fichas[0]), QStringLiteral("A"));
    EXPECT_EQ(situacao(fichas[1]), QStringLiteral("X"));
    // Without this the next run would be cancelled by its first progress report. The cancel flag
    // is left as it was, so the success below also shows that a new run does not stop on an old
    // cancellation.
    Geral::instalaApresentadorEspera(nullptr);
    clica(tela, "bbConfirma");
    EXPECT_EQ(dialogos->mostrados.last().texto, QStringLiteral("Baixa automática efetuada com sucesso."));
    EXPECT_EQ(situacao(fichas[1]), QStringLiteral("A"));
}
