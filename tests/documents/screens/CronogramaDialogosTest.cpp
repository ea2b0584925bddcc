// The schedule's header and clone dialogs and the schedule listing offscreen:
// the header's years and refusals, the clone refused before its question
// and done after it, and the listing's empty message and preview.
#include "documents/screens/CronogramaDialogos.h"
#include "core/DMBase.h"
#include "documents/Cronogramas.h"
#include "documents/screens/RelCronograma.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/view/PreviewView.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace C = Cronogramas;
namespace Sql = zk::data::Sql;

namespace {

// Fixture for the header, clone and listing dialogs. It selects a client whose year starts on 1
// March and grants the schedule right, but creates no schedule, so each test starts from zero
// headers.
class CronogramaDialogos : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        // Without this return, a failed base set-up would be followed by calls on a database and
        // session that are not ready.
        if (HasFatalFailure())
            return;
        m_cliente = zktest::makeClient(db(),
            { { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("ALFA") }, { QStringLiteral("MES_PPRA"), 3 },
                { QStringLiteral("DIA_INICIO_PCMSO_PPRA"), 1 } });
        dm->cliente().seleciona(m_cliente);
        zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifCronograma = true; });
    }
    // Counts the headers of all clients and documents, so the tests can compare with absolute
    // numbers.
    int cabecalhos()
    {
        return Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM CRONOGRAMA_DE_ATIVIDADES")).toInt();
    }
    int m_cliente = 0;
};

} // namespace

TEST_F(CronogramaDialogos, InclusaoDoCabecalhoComSeusAnos)
{
    TfrmCronogramaManut d(*dm, QStringLiteral("PCMSO"));
    d.show();
    digita(d, "edtAnoBase", QStringLiteral("2024"));
    // Base year 2024 with the client's 1 March gives 01/03/2024, and the period ends the day
    // before the next 1 March, 28/02/2025. The final year is therefore 2025, not the base year.
    EXPECT_EQ(acha<QLineEdit>(d, "edtInicio")->text(), QStringLiteral("01/03/2024"));
    EXPECT_EQ(acha<QLineEdit>(d, "edtFim")->text(), QStringLiteral("28/02/2025"));
    EXPECT_EQ(d.AnoInicial, 2024);
    EXPECT_EQ(d.AnoFinal, 2025);
    clica(d, "bbGrava");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("inclusão do cronograma conluida com sucesso")));
    EXPECT_EQ(cabecalhos(), 1);

    TfrmCronogramaManut outro(*dm, QStringLiteral("PCMSO"));
    outro.show();
    digita(outro, "edtAnoBase", QStringLiteral("2024"));
    // The same client, document and base year as the header just stored, so it is refused.
    clica(outro, "bbGrava");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Cronograma já existe")));
    // One past the upper limit of 2099. Together with the duplicate above, it must leave the count
    // at 1.
    digita(outro, "edtAnoBase", QStringLiteral("2100"));
    clica(outro, "bbGrava");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("A ano base deve estar entre 1900 e 2099")));
    EXPECT_EQ(cabecalhos(), 1);
}

TEST_F(CronogramaDialogos, ClonagemRecusadaAntesDaPergunta)
{
    const int id = C::criaCabecalho(db(), C::Tipo::PCMSO, 1, m_cliente, 2024, 2024, 2025);
    const auto origem = C::cabecalho(db(), C::Tipo::PCMSO, 1, id);
    TfrmCronogramaClona d(*dm, QStringLiteral("PCMSO"), *origem, m_cliente);
    d.show();
    digita(d, "edtAnoBase", QStringLiteral("2024"));
    // Emitted by hand, as leaving the field would do, so that the end year is filled in from the
    // base year: 2024 gives 2025.
    emit acha<QLineEdit>(d, "edtAnoBase")->editingFinished();
    EXPECT_EQ(acha<QLineEdit>(d, "edtAnoFim")->text(), QStringLiteral("2025"));
    // The year typed is that of the schedule being cloned, so the target exists already. The
    // refusal has to come before the question, or the user would confirm something that cannot be
    // done.
    clica(d, "bbConfirma");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Cronograma já existe")));
    EXPECT_FALSE(dialogos->mostrou(QStringLiteral("Confirma a clonagem do cronograma em referência?")));
    digita(d, "edtAnoBase", QStringLiteral("2025"));
    // Queued only now, since the refused attempt asks nothing.
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    clica(d, "bbConfirma");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Clonagem efetuada com sucesso.")));
    // The original and its clone.
    EXPECT_EQ(cabecalhos(), 2);
}

TEST_F(CronogramaDialogos, ListagemSemRegistrosEComVisualizacao)
{
    QStringList vistos;
    zk::report::setPreviewHandler([&](const zk::report::PreparedReport&, const QString& t) { vistos << t; });
    TfrmRelCronograma r(*dm);
    r.show();
    // No schedule exists yet, so the listing shows its message and opens no preview.
    clica(r, "bbConfirma");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Não exsitem registros nestes parâmetros")));
    EXPECT_TRUE(vistos.isEmpty());
    // Created while the listing is already open, so its list of schedules has to be filled again
    // before the new one can be chosen.
    const int id = C::criaCabecalho(db(), C::Tipo::PCMSO, 1, m_cliente, 2024, 2024, 2025);
    const C::Contexto ctx = C::contexto(db(), C::Tipo::PCMSO, *C::cabecalho(db(), C::Tipo::PCMSO, 1, id));
    C::Acao a;
    a.descricao = QStringLiteral("PALESTRA");
    a.dataInicial = QDate(2024, 4, 1);
    a.dataFinal = QDate(2024, 4, 30);
    a.profissional = C::naoInformado();
    C::gravaAcao(db(), ctx, a);
    // The chosen client's schedules are listed again.
    r.preencheCronogramas();
    EXPECT_EQ(acha<QComboBox>(r, "cbCronograma")->count(), 2);
    acha<QComboBox>(r, "cbAgrupamento")->setCurrentIndex(1);
    clica(r, "bbConfirma");
    EXPECT_EQ(vistos, QStringList { QStringLiteral("Relatório dos Cronogramas - Analítico") });
    // A date that does not exist is refused on its box, not taken as no date.
    for (const auto& [caixa, mensagem] : { std::pair { "dtDataInicial", "Data Inicial Inválida" },
             std::pair { "dtDataFinal", "Data Final Inválida" } }) {
        // Both dates are emptied at each turn. Otherwise the bad initial date of the first turn
        // would still be there in the second and be refused in place of the final one.
        acha<zk::grid::DateEdit>(r, "dtDataInicial")->setDate({});
        acha<zk::grid::DateEdit>(r, "dtDataFinal")->setDate({});
        // April has 30 days. The text is set directly because a date value cannot hold 31 April.
        acha<zk::grid::DateEdit>(r, caixa)->setText(QStringLiteral("31/04/2024"));
        dialogos->mostrados.clear();
        vistos.clear();
        clica(r, "bbConfirma");
        EXPECT_EQ(dialogos->textos(), QStringList { QString::fromUtf8(mensagem) });
        // The focus goes to the refused box, so the user can correct it at once.
        EXPECT_EQ(r.focusWidget(), acha<QWidget>(r, caixa));
        EXPECT_TRUE(vistos.isEmpty());
    }
    // The handler refers to a local list, so it must not outlive this test.
    zk::report::setPreviewHandler({});
}
