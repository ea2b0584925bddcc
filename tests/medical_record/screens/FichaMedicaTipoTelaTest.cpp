// The employee's record list and the new-record dialog, offscreen over a
// real database with the scripted dialogs.
#include "medical_record/screens/FichaMedicaInclui.h"
#include "medical_record/screens/FichaMedicaTipo.h"

#include "../../pcmso/AnosBaseFixture.h"
#include "core/screens/Telas.h"
#include "medical_record/screens/CamposFicha.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

namespace Sql = zk::data::Sql;
using Dialogos::Botao;

namespace {

// Every test starts with one employee, RITA, who has a sector and a function but no record yet.
// Tests add the records they need, so the totals from fichas() are exactly what the test and the
// screen made.
class FichaMedicaTipoTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        zktest::TelaTest::SetUp();
        auto& c = dm->dbTolvane();
        // The doctor's id is fixed so that the tests can look for it again: 921 is expected as the
        // coordinator of a saved record, and his name in the dialog's box. The PARAMETROS row
        // below names him coordinator for the session's own company and user, so both values come
        // from the session.
        Sql::exec(c, QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (921, 'DR COORDENA', 'M')"));
        Sql::exec(c,
            QStringLiteral("INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO, MEDICO_COORDENADOR) "
                           "VALUES (NEXT VALUE FOR CODIGO_PARAMETROS, :E, :U, 921)"),
            { { QStringLiteral("E"), dm->sessao().IdEmpresaSel }, { QStringLiteral("U"), dm->sessao().IdUsuarioSel } });
        cliente = zktest::makeClient(c, { { "COORDENACAO_TIPO", 3 } });
        setor = zktest::makeSector(c, cliente, { { "DESCRICAO", "PRODUCAO" } });
        funcao = zktest::makeFunction(c, cliente, { { "DESCRICAO", "OPERADOR" } });
        empregado = zktest::makeEmployee(c, cliente,
            { { "NOME", "RITA" }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao },
                { "DATA_NASCIMENTO", QDate(1990, 6, 1) } });
        // The employee's client becomes the selected one only after its rows exist.
        dm->cliente().seleciona(cliente);
        // A fixed current date keeps the results independent of the day the tests run. Its year,
        // 2024, is also the one the tests pass to the scope helpers.
        dm->Data_Atual = QDateTime(QDate(2024, 6, 3), QTime(8, 0));
    }
    // Writes a record straight into the database, so none of the dialog's questions or checks run,
    // and returns its ID_FICHA. The type and the situation are the stored codes: "0" is listed as
    // ADMISSIONAL, and "A", "V" and "X" as APTO, CONCLUSO and AGUARDANDO RESULTADO.
    int ficha(const char* tipo, const QDate& d, const char* situacao)
    {
        return zktest::makeRecord(
            dm->dbTolvane(), empregado, { { "TIPO_EXAME", tipo }, { "DATA_EXAME", d }, { "SITUACAO", situacao } });
    }
    // The employee's sector and function in the scope of 2024, with a
    // half-yearly clinical exam.
    void escopoSemestral()
    {
        escopoteste::anoBase(dm->dbTolvane(), cliente, 2024);
        // The group joins the employee's own sector and function; with the year alone he stays
        // outside the scope. The "S" given here is what the new-record dialog later shows as
        // SEMESTRAL.
        escopoteste::grupo(dm->dbTolvane(), cliente, setor, 2024, QStringLiteral("G"), { funcao },
            { { QStringLiteral("PERIODICIDADE_EXAME_CLINICO"), QStringLiteral("S") } });
    }
    // Counts in the database, not in the grid, so a test can tell a deleted row from one that only
    // left the list.
    int fichas()
    {
        return Sql::value(dm->dbTolvane(), QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA WHERE ID_EMPREGADO = :E"),
            { { QStringLiteral("E"), empregado } })
            .toInt();
    }
    int cliente = 0, setor = 0, funcao = 0, empregado = 0;
};

} // namespace

TEST_F(FichaMedicaTipoTela, ListaSituacoesEEliminaSoAUltima)
{
    ficha("0", QDate(2022, 1, 5), "A");
    const int segunda = ficha("1", QDate(2023, 1, 5), "V");
    const int ultima = ficha("1", QDate(2024, 1, 5), "X");
    // The right is set before the screen is built. The last part of the test builds a second
    // screen to see the effect of taking it away.
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos.Verif_ExcluirAso = true; });
    TfrmFichaMedicaTipo tela(*dm, empregado);
    auto* grade = acha<QTableWidget>(tela, "grdFichas");
    ASSERT_EQ(grade->rowCount(), 3);
    EXPECT_EQ(grade->item(0, 2)->text(), QStringLiteral("ADMISSIONAL"));
    EXPECT_EQ(grade->item(0, 3)->text(), QStringLiteral("APTO"));
    EXPECT_EQ(grade->item(1, 3)->text(), QStringLiteral("CONCLUSO"));
    EXPECT_EQ(grade->item(2, 3)->text(), QStringLiteral("AGUARDANDO RESULTADO"));
    // Nothing has been selected yet: the list opens standing on the latest record.
    EXPECT_EQ(tela.fichaSelecionada(), ultima);
    EXPECT_EQ(acha<QLabel>(tela, "pnlColaborador")->text(), QStringLiteral("Colaborador: RITA"));

    // A record that is not the latest: refused, nothing asked.
    grade->selectRow(1);
    // Makes sure that the refusal below concerns the 2023 record and not the latest one, which may
    // be deleted.
    ASSERT_EQ(tela.fichaSelecionada(), segunda);
    clica(tela, "bbElimina");
    EXPECT_TRUE(dialogos->textos().last().startsWith(QStringLiteral("Este tipo de exame não pode ser eliminado")));
    EXPECT_EQ(fichas(), 3);
    // The latest, after "Elimina o registro?".
    grade->selectRow(2);
    // The answer has to be queued before the click, because the question is asked and answered
    // while the click is still running.
    dialogos->respostas.enqueue(Botao::Sim);
    clica(tela, "bbElimina");
    EXPECT_EQ(dialogos->mostrados.last().titulo, QStringLiteral("Cuidado"));
    EXPECT_EQ(dialogos->mostrados.last().texto, QStringLiteral("Elimina o registro?"));
    EXPECT_EQ(fichas(), 2);
    // The grid has to follow the database after the deletion, without the screen being opened
    // again.
    EXPECT_EQ(grade->rowCount(), 2);

    // Without the right the button is hidden and the action does nothing.
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos.Verif_ExcluirAso = false; });
    TfrmFichaMedicaTipo semDireito(*dm, empregado);
    // The screen is never shown, so isVisible() would be false for every button. isHidden() is
    // true for a child only when it was hidden explicitly.
    EXPECT_TRUE(acha<QPushButton>(semDireito, "bbElimina")->isHidden());
    // Called directly, past the hidden button, to prove that the action checks the right itself. A
    // deletion here would bring the count from 2 down to 1.
    semDireito.elimina();
    EXPECT_EQ(fichas(), 2);
}

TEST_F(FichaMedicaTipoTela, IncluiRecusadoForaDoEscopo)
{
    // The year exists but has no group for the employee's sector and function, which is enough for
    // the refusal.
    escopoteste::anoBase(dm->dbTolvane(), cliente, 2024);
    TfrmFichaMedicaTipo tela(*dm, empregado);
    bool abriu = false;
    // Prepared although the dialog should not open: if it did, reject() would close it and the
    // test would fail on the flag instead of waiting in a modal dialog.
    quandoAbrir<TfrmFichaMedicaInclui>([&](TfrmFichaMedicaInclui& d) {
        abriu = true;
        d.reject();
    });
    clica(tela, "bbInclui");
    EXPECT_FALSE(abriu);
    EXPECT_TRUE(dialogos->textos().last().startsWith(QStringLiteral("Não foi realizada a FORMATAÇÃO DO PCMSO.")));
    EXPECT_EQ(fichas(), 0);
}

// The scope question of the rules is asked by the screen: "Não" keeps the
// new-record dialog closed, "Sim" runs it.
TEST_F(FichaMedicaTipoTela, IncluiForaDoEscopoPerguntaComIgnorarPcmso)
{
    escopoteste::anoBase(dm->dbTolvane(), cliente, 2024);
    // With this setting the same missing scope leads to a question instead of a plain refusal.
    Sql::exec(dm->dbTolvane(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET IGNORAR_PCMSO = 1"));
    for (const Botao resposta : { Botao::Nao, Botao::Sim }) {
        TfrmFichaMedicaTipo tela(*dm, empregado);
        // The timer waits for the dialog and is kept in a QPointer, which turns null if the timer
        // is destroyed first.
        QPointer<QTimer> espera = quandoAbrir<TfrmFichaMedicaInclui>([](TfrmFichaMedicaInclui& d) { d.reject(); });
        // Emptied on each pass so that the first entry is this pass's question and the size check
        // counts this pass alone.
        dialogos->mostrados.clear();
        dialogos->respostas.enqueue(resposta);
        clica(tela, "bbInclui");
        // After "Não" no dialog has opened and the timer may still be waiting; left alone, it
        // could catch the dialog of the next pass. If it is already gone the pointer is null, and
        // deleting null does nothing.
        delete espera.data();
        // The list closes accepted once the new-record dialog ran.
        EXPECT_EQ(tela.result() == QDialog::Accepted, resposta == Botao::Sim);
        ASSERT_FALSE(dialogos->mostrados.isEmpty());
        const auto& q = dialogos->mostrados.front();
        EXPECT_TRUE(q.pergunta);
        EXPECT_EQ(q.titulo, QStringLiteral("Informação"));
        EXPECT_EQ(q.icone, Dialogos::Icone::Informacao);
        EXPECT_TRUE(q.texto.endsWith(QStringLiteral("Deseja continuar assim mesmo?")));
        // Exactly one dialog in both passes: "Sim" leads on to the new record without any further
        // message.
        EXPECT_EQ(dialogos->mostrados.size(), 1) << qPrintable(dialogos->textos().join(" | "));
    }
    EXPECT_EQ(fichas(), 0);
}

// The new-record dialog asks the rules' questions in order, each answer kept:
// "Sim" to the same day, "Não" to the dismissal leaves it open, nothing made.
TEST_F(FichaMedicaTipoTela, NovoExamePerguntaNaOrdem)
{
    // Same type and same day as the exam entered below, type 4 on 3 June 2024, which is what
    // raises the first question.
    ficha("4", QDate(2024, 6, 3), "F");
    // A result that is not empty stops the test here, before the dialog is built.
    ASSERT_TRUE(CamposFicha::aplicaCoordenador(*dm, cliente).isEmpty());
    TfrmFichaMedicaInclui d(*dm, empregado);
    acha<QComboBox>(d, "cbTipo")->setCurrentIndex(4);
    acha<zk::grid::DateEdit>(d, "dtExame")->setDate(QDate(2024, 6, 3));
    // Drops whatever was shown while the dialog was being filled in, so that entries 0 and 1 are
    // the questions asked by "Ok".
    dialogos->mostrados.clear();
    // Answers are taken in the order they are queued: "Sim" goes to the same-day question and
    // "Não" to the dismissal. If the dialog asked in the other order, the texts checked below
    // would be swapped.
    dialogos->respostas.enqueue(Botao::Sim);
    dialogos->respostas.enqueue(Botao::Nao);
    clica(d, "bbOk");
    ASSERT_EQ(dialogos->mostrados.size(), 2) << qPrintable(dialogos->textos().join(" | "));
    EXPECT_EQ(dialogos->mostrados[0].titulo, QStringLiteral("Deseja prosseguir ?"));
    EXPECT_EQ(dialogos->mostrados[0].texto, QStringLiteral("Já existe exame do tipo: \"DEMISSIONAL\" nesta data."));
    EXPECT_EQ(dialogos->mostrados[1].titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(dialogos->mostrados[1].texto,
        QStringLiteral("Você está efetuando a DEMISSÃO de um empregado.\nConfirma a operação?"));
    EXPECT_TRUE(dialogos->mostrados[0].pergunta && dialogos->mostrados[1].pergunta);
    EXPECT_EQ(d.fichaCriada(), 0);
    // Zero is both the starting value and QDialog::Rejected, so this only shows that the dialog
    // was not accepted. The count below, still 1 for the record made at the start, shows that
    // nothing was saved.
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(fichas(), 1);
}

TEST_F(FichaMedicaTipoTela, NovoPeriodicoComProximoPeriodicoProposto)
{
    escopoSemestral();
    ASSERT_TRUE(CamposFicha::aplicaCoordenador(*dm, cliente).isEmpty());
    TfrmFichaMedicaInclui d(*dm, empregado);
    EXPECT_EQ(acha<QComboBox>(d, "cbTipo")->currentText(), QStringLiteral("PERIÓDICO"));
    EXPECT_EQ(acha<QComboBox>(d, "cbMedicoCoordenador")->currentText(), QStringLiteral("DR COORDENA"));
    auto* data = acha<zk::grid::DateEdit>(d, "dtExame");
    // Chosen for the end of the month: six months after 31 August 2023 would be 31 February 2024,
    // which does not exist, so the date falls back to the last day of that month, the 29th in a
    // leap year.
    data->setDate(QDate(2023, 8, 31));
    // Called by hand because the date is set from code, without the focus ever leaving the box.
    d.calculaProximoPeriodico();
    EXPECT_EQ(acha<zk::grid::DateEdit>(d, "dtProximoPeriodico")->date(), QDate(2024, 2, 29));
    EXPECT_EQ(acha<QLabel>(d, "lPeriodicidade")->text(), QStringLiteral("SEMESTRAL"));
    // DEMISSIONAL clears and hides the date.
    acha<QComboBox>(d, "cbTipo")->setCurrentIndex(4);
    EXPECT_FALSE(acha<zk::grid::DateEdit>(d, "dtProximoPeriodico")->date().isValid());
    EXPECT_TRUE(acha<zk::grid::DateEdit>(d, "dtProximoPeriodico")->isHidden());
    // Back to the periodic type. The date was cleared by the dismissal, so it is computed again
    // before "Ok"; the exam date is still 31 August 2023.
    acha<QComboBox>(d, "cbTipo")->setCurrentIndex(1);
    d.calculaProximoPeriodico();
    clica(d, "bbOk");
    ASSERT_GT(d.fichaCriada(), 0) << qPrintable(dialogos->textos().join(" | "));
    const auto r = Sql::rows(dm->dbTolvane(),
        QStringLiteral("SELECT TIPO_EXAME, DATA_RETORNO, SITUACAO, ID_MEDICO_COORDENADOR_PCMSO FROM FICHA_MEDICA "
                       "WHERE ID_FICHA = :F"),
        { { QStringLiteral("F"), d.fichaCriada() } });
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r.front().value(0).toString(), QStringLiteral("1"));
    // The proposed next periodic date is stored in DATA_RETORNO.
    EXPECT_EQ(r.front().value(1).toDate(), QDate(2024, 2, 29));
    // A record fresh from the dialog carries "X", the situation the list shows as AGUARDANDO
    // RESULTADO.
    EXPECT_EQ(r.front().value(2).toString(), QStringLiteral("X"));
    EXPECT_EQ(r.front().value(3).toInt(), 921);
    // The editor comes later: its opener says so.
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Esta tela ainda não está disponível nesta versão.")));
}

// Pressing "Ok" with the mouse while the exam date has the focus: leaving the
// date computes and shows the next periodic date, and the button stays under
// the pointer, so that one press confirms.
TEST_F(FichaMedicaTipoTela, UmOkComOMouseConfirmaDaDataDoExame)
{
    escopoSemestral();
    ASSERT_TRUE(CamposFicha::aplicaCoordenador(*dm, cliente).isEmpty());
    TfrmFichaMedicaInclui d(*dm, empregado);
    // Unlike the other tests, this one needs the dialog on screen: focus, real positions and the
    // window handle depend on it.
    d.show();
    QApplication::setActiveWindow(&d);
    QApplication::processEvents();
    auto* data = acha<zk::grid::DateEdit>(d, "dtExame");
    // The scenario depends on this: the press must take the focus away from the exam date, or the
    // next date would not be computed.
    ASSERT_TRUE(data->hasFocus());
    auto* ok = acha<QPushButton>(d, "bbOk");
    // Taken in window coordinates because the mouse events go to the window, not to the button.
    // They reach whatever lies at that point, as with a real pointer.
    const QPoint onde = ok->mapTo(&d, ok->rect().center());
    const QSize tamanho = d.size();
    // Press and release are sent apart, with the pending events handled in between, so that any
    // new layout takes effect while the button is held down. A button that had moved away would
    // miss the release, and no click would happen.
    QTest::mousePress(d.windowHandle(), Qt::LeftButton, {}, onde);
    QApplication::processEvents();
    EXPECT_TRUE(acha<zk::grid::DateEdit>(d, "dtProximoPeriodico")->isVisible());
    EXPECT_EQ(ok->mapTo(&d, ok->rect().center()), onde);
    // A dialog that grew to make room for the date would also shift its contents, so the size must
    // stay the same too.
    EXPECT_EQ(d.size(), tamanho);
    QTest::mouseRelease(d.windowHandle(), Qt::LeftButton, {}, onde);
    EXPECT_GT(d.fichaCriada(), 0) << qPrintable(dialogos->textos().join(" | "));
}

TEST_F(FichaMedicaTipoTela, NaoEliminarAindaRederivaODemitido)
{
    // A dismissal record written directly, so no dialog has dealt with the dismissal.
    ficha("4", QDate(2024, 1, 5), "A");
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos.Verif_ExcluirAso = true; });
    TfrmFichaMedicaTipo tela(*dm, empregado);
    dialogos->respostas.enqueue(Botao::Nao);
    clica(tela, "bbElimina");
    EXPECT_EQ(fichas(), 1);
    // The record stays after "Não", yet the employee must read as dismissed once the click is
    // over. The value is trimmed so that padding in the column does not matter.
    EXPECT_EQ(Sql::value(dm->dbTolvane(), QStringLiteral("SELECT DEMITIDO FROM EMPREGADO WHERE CODIGO = :E"),
                  { { QStringLiteral("E"), empregado } })
                  .toString()
                  .trimmed(),
        QStringLiteral("S"));
}

// With billing by agreement, "&Inclui" proposes the agreement of the record
// the list stands on; a record without one, or with one no longer listed,
// gets the first.
TEST_F(FichaMedicaTipoTela, IncluiPropoeOConvenioDaFichaAtual)
{
    escopoSemestral();
    auto& c = dm->dbTolvane();
    // Switched on before any screen is built, since the agreement box is read from a dialog opened
    // later in each pass.
    Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET FATURAMENTO_POR_CONVENIOS = 1"));
    // ALFA comes first both by id and by name, so the test does not depend on which of the two
    // orders the box.
    for (const auto& [id, nome] : { std::pair { 951, "ALFA" }, std::pair { 952, "BETA" } })
        Sql::exec(c,
            QStringLiteral("INSERT INTO CONVENIOS (ID_CONVENIO, ID_EMPRESA, RAZAO_SOCIAL) VALUES (:I, :E, :N)"),
            { { QStringLiteral("I"), id }, { QStringLiteral("E"), dm->sessao().IdEmpresaSel },
                { QStringLiteral("N"), QString::fromLatin1(nome) } });
    // The three situations: 952 is listed and is proposed as BETA; an empty QVariant is stored as
    // NULL and falls back to ALFA; 977 has no row in CONVENIOS and falls back to ALFA as well.
    const struct {
        QVariant convenio;
        const char* proposto;
    } casos[] = { { 952, "BETA" }, { QVariant(), "ALFA" }, { 977, "ALFA" } };
    // Moves each record one month on: 10 January, 10 February, then 10 March 2024.
    int mes = 0;
    for (const auto& caso : casos) {
        // Each case's record is the latest, where the list stands.
        const int f = ficha("1", QDate(2024, 1 + mes++, 10), "A");
        Sql::exec(c, QStringLiteral("UPDATE FICHA_MEDICA SET ID_CONVENIO = :C WHERE ID_FICHA = :F"),
            { { QStringLiteral("C"), caso.convenio }, { QStringLiteral("F"), f } });
        TfrmFichaMedicaTipo tela(*dm, empregado);
        tela.carrega();
        QString proposto;
        // The box is read while the dialog is open, and its text copied out, because the
        // comparison comes after the click has returned.
        QPointer<QTimer> espera = quandoAbrir<TfrmFichaMedicaInclui>([&](TfrmFichaMedicaInclui& d) {
            proposto = acha<QComboBox>(d, "cbConvenio")->currentText();
            d.reject();
        });
        clica(tela, "bbInclui");
        delete espera.data();
        // The id names the failing case; the record without an agreement prints as 0.
        EXPECT_EQ(proposto.toStdString(), caso.proposto) << caso.convenio.toInt();
    }
}
