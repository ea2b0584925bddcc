// The agenda's screens offscreen over a real database: the day grid (no
// attendance on a Sunday or an unattended weekday, a shared slot on two
// rows, an off-grid booking hidden), delete touching only the chosen row,
// the entry keeping its input after a failed save, the two-week view's extra
// row and move, the professionals registry behind its right, the lookup, and
// the book's grouping with its "Total:" lines.
#include "../AgendaFixture.h"

#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/PreparedReport.h"
#include "scheduling/RelatorioAgendamento.h"
#include "scheduling/screens/Agendamento.h"
#include "scheduling/screens/AgendamentoImp.h"
#include "scheduling/screens/AgendamentoSemanal.h"
#include "scheduling/screens/EmpregadoClinicaMedica.h"
#include "scheduling/screens/EmpregadoClinicaMedicaCons.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

namespace A = Agendamentos;
namespace Sql = zk::data::Sql;
using namespace zktest::agenda;

namespace {

// Works the agenda's screens as an operator would and compares grids, messages and stored
// appointments. Each test starts with one professional, already selected in dm, and one exam, then
// books what it needs through the agenda helper. Dialogs opened by a click are handled by a
// function handed to quandoAbrir beforehand, and questions by answers queued in dialogos. Row
// numbers hold only until the grid is refilled, so tests find rows again by patient name.
class AgendaTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        zktest::TelaTest::SetUp();
        // Tuesday mornings, hourly; the other weekdays but Wednesday all day.
        medico(db(), 10, QStringLiteral("DRA. HELENA"), QStringLiteral("SEG_TER_QUI_SEX_"), QStringLiteral("M"));
        exame(db(), QStringLiteral("CLI"), QStringLiteral("CLINICO"));
        // The screens are built from dm alone, so this is what tells them whose agenda to open.
        dm->IdMedicoSel = 10;
    }
    // Defaults to the Tuesday used throughout, 10 March 2026: as(8, 30) is 08:30 on that day.
    QDateTime as(int h, int m = 0, const QDate& d = kTerca) const { return QDateTime(d, QTime(h, m)); }
    // Lists the booked rows only, as "08:00 ANA", from the time in column 0 and the patient in
    // column 2. Free rows have no patient and are skipped, so use rowCount to check how many slots
    // are shown.
    static QStringList grade(const TfrmAgendamento& t)
    {
        QStringList r;
        for (int i = 0; i < t.dgbHorarios->rowCount(); ++i)
            if (!t.dgbHorarios->item(i, 2)->text().isEmpty())
                r << t.dgbHorarios->item(i, 0)->text() + u' ' + t.dgbHorarios->item(i, 2)->text();
        return r;
    }
    static void vaiPara(TfrmAgendamento& t, const QDate& d) { t.edtDataAtual->setDate(d); }
    // Gives the first row with exactly this patient, or -1 when there is none. Ask again after
    // anything that refills the grid, since a shared slot or a deletion shifts the rows below it.
    static int linhaDe(const TfrmAgendamento& t, const QString& paciente)
    {
        for (int i = 0; i < t.dgbHorarios->rowCount(); ++i)
            if (t.dgbHorarios->item(i, 2)->text() == paciente)
                return i;
        return -1;
    }
};

} // namespace

TEST_F(AgendaTela, CadaTelaAbreSemMensagem)
{
    agenda(db(), 10, as(8), paciente(QStringLiteral("ANA")));
    // Each screen is created only when its turn comes, so messages from its constructor count as
    // its own.
    const QList<std::function<QDialog*()>> telas = {
        [this] { return new TfrmAgendamento(*dm); },
        [this] { return new TfrmEmpregadoClinicaMedica(*dm); },
        [this] { return new TfrmAgendamentoSemanal(*dm); },
        [this] { return new TfrmEmpregadoClinicaMedicaCons(*dm); },
        [this] { return new TfrmAgendamentoImp(*dm); },
    };
    for (const auto& cria : telas) {
        std::unique_ptr<QDialog> t(cria());
        t->show();
        QApplication::processEvents();
        EXPECT_TRUE(dialogos->textos().isEmpty())
            << t->objectName().toStdString() << ": " << dialogos->textos().join(u'|').toStdString();
        dialogos->mostrados.clear();
    }
}

TEST_F(AgendaTela, SemAtendimentoNoDomingoENoDiaNaoAtendido)
{
    TfrmAgendamento t(*dm);
    struct Caso {
        QDate data;
        bool atende;
        int linhas;
    };
    const QList<Caso> casos = {
        { QDate(2026, 3, 8), false, 0 }, // Sunday
        { QDate(2026, 3, 11), false, 0 }, // Wednesday, not attended
        { kTerca, true, 6 }, // morning, hourly: 07:00 to 12:00
        { QDate(2026, 3, 12), true, 14 }, // empty turn: the whole day
    };
    for (const Caso& c : casos) {
        vaiPara(t, c.data);
        SCOPED_TRACE(c.data.toString().toStdString());
        EXPECT_EQ(t.atende(), c.atende);
        EXPECT_EQ(t.pnlGrade->text(), c.atende ? QString() : QStringLiteral("SEM ATENDIMENTO NESSE DIA"));
        EXPECT_EQ(t.dgbHorarios->isHidden(), !c.atende);
        EXPECT_EQ(t.dgbHorarios->rowCount(), c.linhas);
    }
    // The loop ended on an attended day, so the screen goes back to the Sunday before the buttons
    // are tried.
    vaiPara(t, QDate(2026, 3, 8));
    clica(t, "bbAltera");
    clica(t, "bbElimina");
    // One refusal for each button, in click order, and nothing else: no entry opened and no delete
    // question asked.
    EXPECT_EQ(dialogos->textos(),
        (QStringList { "Profissional não atende nesse dia.", "Profissional não atende nesse dia." }));
    EXPECT_EQ(dm->IdMedicoSel, 10);
}

TEST_F(AgendaTela, VagaCompartilhadaMostraOsDoisEEliminaSoOEscolhido)
{
    agenda(db(), 10, as(8), paciente(QStringLiteral("ANA")));
    agenda(db(), 10, as(8), paciente(QStringLiteral("BIA")));
    // 08:30 falls between two hourly slots. It is stored like the others but must not appear in
    // the day grid.
    agenda(db(), 10, as(8, 30), paciente(QStringLiteral("FORA DA GRADE")));
    TfrmAgendamento t(*dm);
    vaiPara(t, kTerca);
    EXPECT_EQ(grade(t), (QStringList { "08:00 ANA", "08:00 BIA" }));
    // Six hourly slots plus one extra row for the second booking at 08:00. The 08:30 booking adds
    // none.
    EXPECT_EQ(t.dgbHorarios->rowCount(), 7);
    const int bia = linhaDe(t, QStringLiteral("BIA"));
    ASSERT_GE(bia, 0);
    EXPECT_EQ(t.dgbHorarios->item(bia, 3)->text(), QStringLiteral("CON"));
    // Edit and delete act on the grid's current row, so this selects BIA rather than the slot she
    // shares with ANA.
    t.dgbHorarios->setCurrentCell(bia, 0);
    // Queued before the click, because the question is asked and answered while the click is still
    // being handled.
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    clica(t, "bbElimina");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Confirma Eliminação do Registro?")));
    EXPECT_EQ(grade(t), (QStringList { "08:00 ANA" }));
    EXPECT_EQ(conta(db(), QStringLiteral("SELECT COUNT(*) FROM AGENDAMENTO_CLINICA_MEDICA WHERE NOME = 'BIA'")), 0);
    // ANA and the hidden 08:30 booking remain, so the delete went by the appointment and not by
    // the hour or the day.
    EXPECT_EQ(conta(db(), QStringLiteral("SELECT COUNT(*) FROM AGENDAMENTO")), 2);

    // A free row: nothing to delete.
    t.dgbHorarios->setCurrentCell(0, 0);
    clica(t, "bbElimina");
    EXPECT_EQ(dialogos->textos().last(), QStringLiteral("Sem registro."));
}

TEST_F(AgendaTela, EditaOEscolhidoDaVagaCompartilhadaEMarcaVagaLivre)
{
    agenda(db(), 10, as(8), paciente(QStringLiteral("ANA")));
    agenda(db(), 10, as(8), paciente(QStringLiteral("BIA")));
    TfrmAgendamento t(*dm);
    vaiPara(t, kTerca);
    t.dgbHorarios->setCurrentCell(linhaDe(t, QStringLiteral("BIA")), 0);
    // Registered before the click that opens the entry. The function checks that BIA, not ANA of
    // the same hour, was loaded, then changes the name and confirms.
    quandoAbrir<TfrmEmpregadoClinicaMedica>([](TfrmEmpregadoClinicaMedica& e) {
        EXPECT_EQ(e.dbeNome->text(), QStringLiteral("BIA"));
        EXPECT_FALSE(e.bbRemarcar->isHidden());
        e.dbeNome->setText(QStringLiteral("BIANCA"));
        e.bbConfirma->click();
    });
    clica(t, "bbAltera");
    EXPECT_EQ(grade(t), (QStringList { "08:00 ANA", "08:00 BIANCA" }));

    // A free slot books a new appointment there.
    t.dgbHorarios->setCurrentCell(0, 0);
    // The same button on a free row opens an empty entry for that hour. There is nothing to
    // reschedule yet, so the reschedule button is hidden.
    quandoAbrir<TfrmEmpregadoClinicaMedica>([](TfrmEmpregadoClinicaMedica& e) {
        EXPECT_TRUE(e.bbRemarcar->isHidden());
        EXPECT_EQ(e.lHorario->text(), QStringLiteral("07:00"));
        e.dbeNome->setText(QStringLiteral("CAIO"));
        e.dbeExame->setText(QStringLiteral("CLI"));
        e.bbConfirma->click();
    });
    clica(t, "bbAltera");
    EXPECT_EQ(grade(t), (QStringList { "07:00 CAIO", "08:00 ANA", "08:00 BIANCA" }));

    // An appointment another desk deleted meanwhile is not booked again.
    const int caio = linhaDe(t, QStringLiteral("CAIO"));
    // Deletes behind the screen's back. The grid still shows CAIO, so the row number taken just
    // before stays good for the next click.
    Sql::exec(db(), QStringLiteral("DELETE FROM AGENDAMENTO WHERE HORA_CONSULTA = '07:00'"));
    t.dgbHorarios->setCurrentCell(caio, 0);
    clica(t, "bbAltera");
    EXPECT_EQ(dialogos->textos().last(), QStringLiteral("Registro inexistente nesta Data/Hora"));
    // The refusal also refills the grid: CAIO's stale row is gone.
    EXPECT_EQ(grade(t), (QStringList { "08:00 ANA", "08:00 BIANCA" }));
}

TEST_F(AgendaTela, GravacaoQueFalhaAvisaEMantemODigitado)
{
    TfrmEmpregadoClinicaMedica t(*dm);
    // Supplies by hand what the entry needs to know about the slot: professional, day and hour.
    TfrmEmpregadoClinicaMedica::Contexto ctx;
    ctx.idMedico = 10;
    ctx.profissional = QStringLiteral("DRA. HELENA");
    ctx.data = kTerca;
    ctx.horario = QStringLiteral("09:00");
    t.defineContexto(ctx);
    EXPECT_TRUE(t.bbRemarcar->isHidden());
    EXPECT_EQ(t.cbTipo->currentText(), QStringLiteral("1ª Consulta"));
    EXPECT_TRUE(dialogos->textos().isEmpty());
    t.show();
    // Typed in lower case and expected as ANA further down, since the field holds capitals.
    digita(t, "dbeNome", QStringLiteral("ana"));
    digita(t, "dbeExame", QStringLiteral("CLI"));
    EXPECT_EQ(t.lExame->text(), QStringLiteral("CLINICO"));
    // Created first because the trigger's body refers to it by name.
    Sql::exec(db(), QStringLiteral("CREATE EXCEPTION E_TESTE_AGENDA 'falha de teste'"));
    // Makes every insert into AGENDAMENTO fail inside the database, so the save breaks after the
    // screen's own checks have passed.
    Sql::exec(db(),
        QStringLiteral("CREATE TRIGGER T_TESTE_AGENDA FOR AGENDAMENTO BEFORE INSERT AS "
                       "BEGIN EXCEPTION E_TESTE_AGENDA; END"));
    EXPECT_FALSE(t.confirma());
    ASSERT_FALSE(dialogos->textos().isEmpty());
    // Only the beginning is compared, leaving room for further detail after the fixed text.
    EXPECT_TRUE(dialogos->textos().last().startsWith(
        QStringLiteral("Ocorreram erros. Tente novamente. \rPersistindo o erro consulte o administrador do sistema")));
    EXPECT_EQ(t.dbeNome->text(), QStringLiteral("ANA"));
    // The trigger sits on AGENDAMENTO, but the patient's table is the one counted: a save that
    // kept half of its work would leave a row here.
    EXPECT_EQ(conta(db(), QStringLiteral("SELECT COUNT(*) FROM AGENDAMENTO_CLINICA_MEDICA")), 0);
    Sql::exec(db(), QStringLiteral("DROP TRIGGER T_TESTE_AGENDA"));
    // Nothing is typed again, so this passes only if the failed save left the entry complete and
    // usable.
    EXPECT_TRUE(t.confirma());
    EXPECT_EQ(conta(db(), QStringLiteral("SELECT COUNT(*) FROM AGENDAMENTO WHERE HORA_CONSULTA = '09:00'")), 1);
}

TEST_F(AgendaTela, VisaoSemanalMostraForaDaGradeERemarcaParaAQuintaSeguinte)
{
    agenda(db(), 10, as(8), paciente(QStringLiteral("ANA")));
    // Only BIA's key is kept: she is the one to be moved, while ANA in the same slot must stay.
    const A::Chave bia = agenda(db(), 10, as(8), paciente(QStringLiteral("BIA")));
    agenda(db(), 10, as(9, 10), paciente(QStringLiteral("FORA DA GRADE")));
    TfrmAgendamentoSemanal v(*dm);
    TfrmAgendamentoSemanal::Contexto ctx;
    // Dereferenced without a check, which holds because the appointment was booked a few lines
    // above.
    ctx.origem = *A::carrega(db(), 1, bia);
    ctx.paciente = ctx.origem.paciente;
    ctx.profissional = QStringLiteral("DRA. HELENA");
    ctx.data = QDate(2026, 3, 8); // a Sunday: the period starts on the 9th
    ctx.horario = QStringLiteral("08:00");
    v.defineContexto(ctx);
    EXPECT_EQ(v.periodo().inicial, QDate(2026, 3, 9));
    EXPECT_EQ(v.horarios().first(), QStringLiteral("07:00"));
    // This view goes in steps of 15 minutes, unlike the hourly day grid. 09:10 fits neither, and
    // here it gets a row of its own after the regular hours.
    EXPECT_EQ(v.horarios().at(1), QStringLiteral("07:15"));
    EXPECT_EQ(v.horarios().last(), QStringLiteral("09:10")); // the off-grid booking's extra row
    EXPECT_TRUE(v.ocupado(kTerca, QStringLiteral("09:10")));
    EXPECT_TRUE(v.ocupado(kTerca, QStringLiteral("08:00")));
    // The hint covers everyone booked at that hour, so it has to name both patients.
    const QString dica = v.dica(kTerca, QStringLiteral("08:00"));
    EXPECT_TRUE(dica.contains(QStringLiteral("Paciente: ANA")) && dica.contains(QStringLiteral("Paciente: BIA")))
        << dica.toStdString();
    EXPECT_TRUE(v.dica(kTerca, QStringLiteral("10:00")).isEmpty());
    EXPECT_EQ(v.dbgManut->item(v.horarios().size() - 1, 1)->text(), QStringLiteral("09:10"));

    // Found by its hour rather than by a fixed number, so the row stays right if the hours before
    // it change.
    const int linha = static_cast<int>(v.horarios().indexOf(QStringLiteral("10:00")));
    // The second argument counts days from the period's start, Monday 9 March: 6 is Sunday the
    // 15th, 9 is Wednesday the 18th and 10 is Thursday the 19th.
    v.escolhe(linha, 6);
    EXPECT_EQ(dialogos->textos().last(), QStringLiteral("Agendamento não pode ser feito no domingo."));
    v.escolhe(linha, 9); // next week's Wednesday
    EXPECT_EQ(dialogos->textos().last(), QStringLiteral("O médico selecionado não atende nesse dia"));
    // Set only now because the two refused choices must not reach this notice. It has to be in
    // place before the choice that opens it.
    quandoAbrir<TfrmRemarcacaoAviso>([](TfrmRemarcacaoAviso& a) { a.bbConfirmar->click(); });
    v.escolhe(linha, 10); // next week's Thursday
    EXPECT_EQ(v.result(), QDialog::Accepted);
    const auto quinta = A::doDia(db(), 1, 10, QDate(2026, 3, 19));
    // Stops on failure, since the next lines read the first element.
    ASSERT_EQ(quinta.size(), 1);
    EXPECT_EQ(quinta[0].paciente.nome, QStringLiteral("BIA"));
    EXPECT_EQ(quinta[0].horaConsulta, QStringLiteral("10:00"));
    QStringList terca;
    for (const auto& a : A::doDia(db(), 1, 10, kTerca))
        terca << a.paciente.nome;
    // Only BIA has left Tuesday. ANA, who shared her slot, and the off-grid booking are untouched,
    // so the move left no copy behind.
    EXPECT_EQ(terca, (QStringList { "ANA", "FORA DA GRADE" }));
}

TEST_F(AgendaTela, ProfissionaisSoComODireitoESemSelecao)
{
    QStringList abertas;
    // Starts as true, so a false at the end can only come from the registered dialog having run
    // and found the button hidden.
    bool selecaoVisivel = true;
    // Registers a small dialog under the key the agenda uses to open the professionals registry,
    // and notes each opening in abertas.
    Telas::registra(Chaves::Profissionais, [&](QWidget* pai, const Telas::Nada&) -> QWidget* {
        abertas << QStringLiteral("TfrmMedicosCad");
        auto* w = new QDialog(pai);
        auto* b = new QPushButton(QStringLiteral("&Seleção"), w);
        b->setObjectName(QStringLiteral("bbSeleciona"));
        // Runs once the event loop turns, after the factory has returned and the caller has had
        // its chance to hide the button. It then accepts the dialog, which lets the click that
        // opened it finish.
        QTimer::singleShot(0, w, [w, &selecaoVisivel] {
            selecaoVisivel = !w->findChild<QPushButton*>(QStringLiteral("bbSeleciona"))->isHidden();
            static_cast<QDialog*>(w)->accept();
        });
        return w;
    });
    TfrmAgendamento t(*dm);
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos.VerifProfissionais = false; });
    clica(t, "bbProfissionais");
    EXPECT_TRUE(abertas.isEmpty());
    EXPECT_EQ(dialogos->textos().last(), QStringLiteral("Acesso negado."));
    // Changed on the session while the same agenda screen stays open, so the right has to be read
    // at the click and not when the screen is built.
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos.VerifProfissionais = true; });
    clica(t, "bbProfissionais");
    // Still one after two clicks: the denied one opened nothing.
    EXPECT_EQ(abertas.size(), 1);
    EXPECT_FALSE(selecaoVisivel);
    // The registered function holds references to this test's local variables, so it must be
    // removed before they go out of scope.
    Telas::limpa();
}

TEST_F(AgendaTela, ConsultaPeloInicioDoNomeMostraAPaginaDosAgendamentos)
{
    agenda(db(), 10, as(8), paciente(QStringLiteral("JOÃO DA SILVA")));
    // Carries the exam code ZZZ, which the fixture does not register. The search for JOS matches
    // this name and not JOÃO.
    agenda(db(), 10, as(9), paciente(QStringLiteral("JOSÉ SEM EXAME"), QStringLiteral("ZZZ")));
    TfrmEmpregadoClinicaMedicaCons t(*dm);
    t.show();
    EXPECT_FALSE(t.consultaVisivel());
    // Lower case and no accent must still match the start of JOÃO DA SILVA.
    digita(t, "edNome", QStringLiteral("joao"));
    clica(t, "bbBusca");
    // Stops on failure, because the cells of a missing row would be null pointers.
    ASSERT_EQ(t.dbgPacientes->rowCount(), 1);
    EXPECT_EQ(t.dbgPacientes->item(0, 0)->text(), QStringLiteral("JOÃO DA SILVA"));
    EXPECT_TRUE(t.consulta());
    EXPECT_TRUE(t.consultaVisivel());
    EXPECT_EQ(t.dbgAgendamentos->item(0, 2)->text(), QStringLiteral("CLINICO"));
    digita(t, "edNome", QStringLiteral("JOS"));
    clica(t, "bbBusca");
    EXPECT_FALSE(t.consulta());
    // The page was visible after the first patient, so this shows it is hidden again and not
    // merely left unopened.
    EXPECT_FALSE(t.consultaVisivel());
}

TEST_F(AgendaTela, LivroComDataFinalInvalidaNaoTemLimite)
{
    TfrmAgendamentoImp t(*dm);
    t.show();
    t.defineData(kTerca);
    // Eight digits that form no date. Leaving the field, emitted by hand on the next line, must
    // not bring up a valid date in their place.
    digita(t, "edtDataFinal", QStringLiteral("99999999"));
    t.edtDataFinal->editingFinished();
    auto f = t.filtro();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->inicial, kTerca);
    // An invalid QDate in the filter means no upper limit, so the unreadable date is accepted
    // rather than refused.
    EXPECT_FALSE(f->final.isValid());
    EXPECT_EQ(f->idMedico, 10);
    // A valid date one day before the initial one, by contrast, is refused, and filtro gives back
    // nothing.
    t.edtDataFinal->setDate(kTerca.addDays(-1));
    EXPECT_FALSE(t.filtro());
    EXPECT_EQ(dialogos->textos().last(), QStringLiteral("Data Inicial maior que Data Final"));
    // Nothing booked: the book says so.
    t.edtDataFinal->setDate(kTerca);
    // Initial and final date are now the same day, which is a valid range. The refusal comes from
    // the empty result.
    EXPECT_FALSE(t.confirma());
    EXPECT_EQ(dialogos->textos().last(), QStringLiteral("Não há registros nestes parâmetros."));
}

TEST_F(AgendaTela, LivroAgrupadoPorProfissionalEDiaComTotais)
{
    // Builds the report's rows directly, so grouping and totals are tested without the database.
    auto linha = [](const char* prof, const QDate& d, const char* hora, const char* paciente) {
        ConsultaAgendamentos::LinhaRelatorio l;
        l.profissional = QString::fromLatin1(prof);
        l.data = d;
        l.horario = QString::fromLatin1(hora);
        l.paciente = QString::fromLatin1(paciente);
        l.consultaRetorno = QStringLiteral("CONSULTA");
        return l;
    };
    const QDate quarta = kTerca.addDays(1);
    const QVector<ConsultaAgendamentos::LinhaRelatorio> linhas = { linha("DRA. HELENA", kTerca, "08:00", "ANA"),
        linha("DRA. HELENA", kTerca, "09:00", "BIA"), linha("DRA. HELENA", quarta, "08:00", "CAIO") };
    // With a single professional both arrangements print the same sequence, so one expected list
    // serves for both and only the title differs.
    for (const bool porData : { false, true }) {
        const QString dump = RelatorioAgendamento::relatorio(linhas, porData, QString()).dump();
        QStringList vistos;
        // Picks the named text items out of the dump, skips what stands in brackets after the name
        // and captures the quoted text as group 2. Other items are ignored, so layout changes
        // elsewhere do not break the comparison.
        const QRegularExpression re(
            QStringLiteral("text (mTitulo|mFiltroExame|mNome|mData|mCliMed_Empregado|mTotalData|mTotalProfissional) "
                           "\\[[^]]*\\] \"([^\"]*)\""));
        for (auto it = re.globalMatch(dump); it.hasNext();) {
            const auto m = it.next();
            vistos << m.captured(2);
        }
        // Each day closes with its own total, 2 for the 10th and 1 for the 11th, and the
        // professional with 2 + 1 = 3.
        EXPECT_EQ(vistos,
            (QStringList { porData ? "RELATÓRIO DO AGENDAMENTO POR DATA" : "RELATÓRIO DO AGENDAMENTO POR PROFISSIONAL",
                "FILTRO POR EXAME: <Todos>", "DRA. HELENA", "10/03/2026", "ANA", "BIA", "Total: 2", "11/03/2026",
                "CAIO", "Total: 1", "Total: 3" }))
            << dump.toStdString();
    }
    // The title itself is in mixed case. The capitals checked above appear only in the printed
    // report.
    EXPECT_EQ(RelatorioAgendamento::titulo(true), QStringLiteral("Relatório do Agendamento por Data"));
}
