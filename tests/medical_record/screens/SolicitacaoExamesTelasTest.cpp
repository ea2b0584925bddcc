// The exam requests screen, offscreen over a real database.
#include "medical_record/screens/SolicitacaoExamesTelas.h"

#include "core/DMBase.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "medical_record/screens/ResultadoExamesTelas.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;

namespace {

// The tests share one medical record in company 1, a catalogue of two exams (AUD and ECG) and one
// existing request for AUD. Because AUD is already requested and ECG is not, the same grid shows
// both a refused and an accepted inclusion. Tests that count rows or pick a row by number rely on
// exactly this data.
class SolicitacaoExamesTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        zktest::TelaTest::SetUp();
        auto& c = dm->dbTolvane();
        // The selected company has to match the ID_EMPRESA 1 of the catalogue rows inserted below.
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdEmpresaSel = 1; });
        // This is the date a new request receives: the first test looks up the included ECG by
        // DATA_MARCACAO 20/03/2024.
        dm->Data_Atual = QDateTime(QDate(2024, 3, 20), QTime());
        ficha = zktest::makeRecord(c, zktest::makeEmployee(c, zktest::makeClient(c)), { { "TIPO_EXAME", "1" } });
        // The last value of each row is ID_RESPONSAVEL: none for AUD and 9 for ECG. That 9 is what
        // an inclusion falls back on when the operator gives no responsible.
        for (const char* valores : { "'AUD', 'AUDIOMETRIA', '', NULL", "'ECG', 'ELETROCARDIOGRAMA', '', 9" })
            Sql::exec(c,
                QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS, "
                               "ID_RESPONSAVEL) VALUES (1, 'COMPLEMENT', %1)")
                    .arg(QString::fromLatin1(valores)));
        // PADRAO 'S' makes this a scope exam, whose deletion asks two questions. Its date, 1
        // March, differs on purpose from the current date of 20 March.
        Sql::exec(c,
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, PADRAO) "
                           "VALUES (:F, 'AUD', :M, 'S')"),
            { { QStringLiteral("F"), ficha }, { QStringLiteral("M"), QDateTime(QDate(2024, 3, 1), QTime()) } });
    }
    int ficha = 0;
};

} // namespace

TEST_F(SolicitacaoExamesTela, IncluiRecusaOJaSolicitadoEEliminaComAsPerguntas)
{
    TfrmSolicitacaoExames tela(*dm, ficha);
    ASSERT_EQ(tela.gCadastrados->rowCount(), 2);
    ASSERT_EQ(tela.gSolicitados->rowCount(), 1);
    // The stored request is from 1 March and the new one would be from 20 March, so the refusal
    // shows that the exam alone decides, not the exam together with its date.
    tela.gCadastrados->selectRow(0); // AUDIOMETRIA, held on another date
    tela.bbInclui->click();
    EXPECT_EQ(dialogos->textos(), QStringList { "Exame já solicitado!!!" });
    EXPECT_EQ(tela.gSolicitados->rowCount(), 1);

    tela.gCadastrados->selectRow(1); // ELETROCARDIOGRAMA, the exam type's responsible
    tela.bbInclui->click();
    ASSERT_EQ(tela.gSolicitados->rowCount(), 2);
    // The responsible field was left empty, so the 9 can only come from the ECG row of TIPO_EXAME.
    EXPECT_EQ(Sql::value(dm->dbTolvane(),
                  QStringLiteral("SELECT ID_RESPONSAVEL FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F AND ID_EXAME = "
                                 "'ECG' AND DATA_MARCACAO = :M"),
                  { { QStringLiteral("F"), ficha }, { QStringLiteral("M"), QDateTime(QDate(2024, 3, 20), QTime()) } })
                  .toInt(),
        9);

    // A scope exam asks twice before it goes.
    const qsizetype antes = dialogos->textos().size();
    // The refusal message is already in the dialog list, so the number of texts is taken
    // beforehand and only the difference counts as deletion questions.
    tela.gSolicitados->selectRow(0);
    tela.bbElimina->click();
    EXPECT_EQ(dialogos->textos().size() - antes, 2);
    EXPECT_EQ(tela.gSolicitados->rowCount(), 1);
}

// The search box moves the catalogue in either order; a key typed in the
// catalogue includes its highlighted exam instead of searching.
TEST_F(SolicitacaoExamesTela, ProcuraEmAmbasAsOrdensETeclaNaListaInclui)
{
    TfrmSolicitacaoExames tela(*dm, ficha);
    tela.show();
    // "ELE" begins ELETROCARDIOGRAMA but not the code ECG, so landing on ECG shows that the
    // initial order searches descriptions. The typed lower case must also come out in capitals.
    digita(tela, "edPesquisa", QStringLiteral("ele"));
    EXPECT_EQ(tela.edPesquisa->text(), QStringLiteral("ELE"));
    EXPECT_EQ(tela.gCadastrados->item(tela.gCadastrados->currentRow(), 0)->text(), QStringLiteral("ECG"));
    // In the other order "AU" begins both the code AUD and the description AUDIOMETRIA. What is
    // checked is that the highlight moves back from ECG to AUD.
    tela.cbPesquisa->setCurrentIndex(1);
    digita(tela, "edPesquisa", QStringLiteral("AU"));
    EXPECT_EQ(tela.gCadastrados->item(tela.gCadastrados->currentRow(), 0)->text(), QStringLiteral("AUD"));
    // A search the catalogue does not begin with leaves the highlight where it is.
    digita(tela, "edPesquisa", QStringLiteral("ZZ"));
    EXPECT_EQ(tela.gCadastrados->item(tela.gCadastrados->currentRow(), 0)->text(), QStringLiteral("AUD"));
    tecla(tela, "edPesquisa", Qt::Key_Down);
    EXPECT_EQ(tela.focusWidget(), tela.gCadastrados);
    // ECG is chosen because AUD would be refused as already requested, and the count would then
    // stay at 1.
    tela.gCadastrados->selectRow(1);
    tecla(tela, "gCadastrados", Qt::Key_E);
    EXPECT_EQ(tela.gSolicitados->rowCount(), 2);
    // The search text is still "ZZ", so the E typed in the catalogue was not passed on to the
    // search box.
    EXPECT_EQ(tela.edPesquisa->text(), QStringLiteral("ZZ"));
}

// The row dialog deletes the highlighted exam through the screen's own
// deletion (a scope exam asks twice); "Cadastro de Exames" needs its right.
TEST_F(SolicitacaoExamesTela, DialogoDaLinhaECadastroDeExames)
{
    TfrmSolicitacaoExames tela(*dm, ficha);
    // The handler is registered before the double click, since it has to act while the dialog is
    // open. Altering is the preselected choice, so deletion must be picked explicitly.
    quandoAbrir<TfrmSolicitacaoExamesAltera>([](TfrmSolicitacaoExamesAltera& d) {
        EXPECT_TRUE(d.rbAltera->isChecked());
        d.rbEliminaAtual->setChecked(true);
        d.bbOk->click();
    });
    // One "Sim" is queued for each of the two questions asked about a scope exam.
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    tela.gSolicitados->selectRow(0);
    emit tela.gSolicitados->cellDoubleClicked(0, 0);
    EXPECT_EQ(tela.gSolicitados->rowCount(), 0) << dialogos->textos().join(u'|').toStdString();
    // The table is read as well as the grid, so a row that merely vanished from the screen would
    // not pass.
    EXPECT_EQ(Sql::value(dm->dbTolvane(), QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F"),
                  { { QStringLiteral("F"), ficha } })
                  .toInt(),
        0);

    // The right is withdrawn after the screen was built, so the button has to consult the session
    // at the moment of the click.
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos.VerifTiposExames = false; });
    tela.bbCadastroExames->click();
    EXPECT_EQ(dialogos->textos().last(), QStringLiteral("Você não tem autorização para este módulo"));
}

// The responsible: the name beside a known id, the message for an unknown
// one, and the picker's choice taken into the field and the new row.
TEST_F(SolicitacaoExamesTela, ResponsavelPeloCodigoOuPeloSeletor)
{
    auto& c = dm->dbTolvane();
    Sql::exec(c, QStringLiteral("INSERT INTO RESPONSAVEIS (ID_RESPONSAVEL, NOME) VALUES (12, 'LABORATORIO CENTRAL')"));
    TfrmSolicitacaoExames tela(*dm, ficha);
    tela.show();
    digita(tela, "edResponsavel", QStringLiteral("77"));
    // The lookup hangs on editingFinished, which is emitted by hand instead of moving the focus
    // away. Only id 12 was added above, and 77 is expected to be unknown.
    emit tela.edResponsavel->editingFinished();
    EXPECT_EQ(dialogos->textos().last(), QStringLiteral("Responsável não cadastrado"));
    // A minimal picker is registered under the key the screen asks for: the first function builds
    // the dialog and the second returns the chosen id, here always 12.
    Telas::registra(
        Chaves::Responsaveis,
        [](QWidget* p, const Telas::Nada&) -> QWidget* {
            auto* d = new QDialog(p);
            // The zero timer fires once the event loop runs, so the dialog accepts itself after it
            // has been opened and the test does not wait for a user.
            QTimer::singleShot(0, d, &QDialog::accept);
            return d;
        },
        [](QWidget*) { return std::optional<int>(12); });
    tecla(tela, "edResponsavel", Qt::Key_Right);
    EXPECT_EQ(tela.edResponsavel->text(), QStringLiteral("12"));
    EXPECT_EQ(tela.responsavel->lNomeResponsavel->text(), QStringLiteral("LABORATORIO CENTRAL"));
    tela.gCadastrados->selectRow(1);
    tela.bbInclui->click();
    // ECG has responsible 9 in the catalogue, yet 12 is expected: an id in the field takes
    // precedence over the exam type's own.
    EXPECT_EQ(Sql::value(c,
                  QStringLiteral("SELECT ID_RESPONSAVEL FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F AND ID_EXAME = "
                                 "'ECG'"),
                  { { QStringLiteral("F"), ficha } })
                  .toInt(),
        12);
    // Drops the picker registered above, so that it does not answer in tests that run later.
    Telas::limpa();
}

// The requested list shows each exam's result, the values found and the
// agreement beside its dates, so a pending or altered request is seen before
// it is deleted; the row dialog still finds the row's request by its date.
TEST_F(SolicitacaoExamesTela, SolicitadosMostraResultadoValoresEConvenio)
{
    auto& c = dm->dbTolvane();
    Sql::exec(
        c, QStringLiteral("INSERT INTO CONVENIOS (ID_EMPRESA, ID_CONVENIO, RAZAO_SOCIAL) VALUES (1, 7, 'SAUDE MAIS')"));
    // The agreement reaches the list through the exam type, not through the request. Only AUD gets
    // one, so the ECG row must show an empty last column.
    Sql::exec(c, QStringLiteral("UPDATE TIPO_EXAME SET ID_CONVENIO = 7 WHERE CODIGO = 'AUD'"));
    // This update touches all requests of the record, so it has to run before the ECG request is
    // inserted; otherwise ECG would also carry a result and not show as pending.
    Sql::exec(c,
        QStringLiteral("UPDATE FICHA_MEDICA_EXAMES SET RESULTADO = 'A', RESULTADO_VALORES = '35 dB', DATA_RESULTADO "
                       "= :R WHERE ID_FICHA = :F"),
        { { QStringLiteral("F"), ficha }, { QStringLiteral("R"), QDateTime(QDate(2024, 3, 5), QTime()) } });
    Sql::exec(c,
        QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, PADRAO) "
                       "VALUES (:F, 'ECG', :M, 'N')"),
        { { QStringLiteral("F"), ficha }, { QStringLiteral("M"), QDateTime(QDate(2024, 3, 2), QTime()) } });

    TfrmSolicitacaoExames tela(*dm, ficha);
    QStringList titulos;
    for (int k = 0; k < tela.gSolicitados->columnCount(); ++k)
        titulos << tela.gSolicitados->horizontalHeaderItem(k)->text();
    EXPECT_EQ(titulos,
        (QStringList { "Código", "Descrição", "Resultado", "Valores Encontrados", "Dt.Solic.", "Dt.Result.", "PCMSO",
            "Convenio" }));
    // Reads one grid row as text. It needs an item in each cell, even the empty ones, because
    // item() returns null for a cell without one.
    const auto linha = [&](int r) {
        QStringList l;
        for (int k = 0; k < tela.gSolicitados->columnCount(); ++k)
            l << tela.gSolicitados->item(r, k)->text();
        return l;
    };
    ASSERT_EQ(tela.gSolicitados->rowCount(), 2);
    EXPECT_EQ(linha(0),
        (QStringList { "AUD", "AUDIOMETRIA", "Alterado", "35 dB", "01/03/2024", "05/03/2024", "S", "SAUDE MAIS" }));
    EXPECT_EQ(linha(1), (QStringList { "ECG", "ELETROCARDIOGRAMA", "Pendente", "", "02/03/2024", "", "N", "" }));

    bool abriu = false;
    // The entry is rejected as soon as it opens: the test only needs to know that it was reached.
    // Both handlers must be in place before the double click, because one dialog leads to the
    // other.
    quandoAbrir<TfrmResultadoExamesLanc>([&](TfrmResultadoExamesLanc& r) {
        abriu = true;
        r.reject();
    });
    // Pressing OK without touching the options takes the preselected alteration, which leads to
    // the result entry.
    quandoAbrir<TfrmSolicitacaoExamesAltera>([](TfrmSolicitacaoExamesAltera& d) { d.bbOk->click(); });
    tela.gSolicitados->selectRow(1);
    emit tela.gSolicitados->cellDoubleClicked(1, 0);
    EXPECT_TRUE(abriu) << "the result entry did not find the request of the row";
}
