// The toxicological exam: the nine checks in order, the situations that
// allow an alteration or a delete, the dialog kept open when the write
// fails, and the tab over the employee's own exams, whose inclusion takes
// the employer from his own client whatever client is selected.
#include "registry/employees/Construtores.h"

#include "core/DMBase.h"
#include "platform/common/Error.h"
#include "platform/grid/DateEdit.h"
#include "registry/employees/EventosEmpregado.h"
#include "registry/employees/ToxicologicoEmpregado.h"
#include "registry/employees/screens/AbaToxicologico.h"
#include "registry/employees/screens/ToxicoCad.h"
#include "support/DialogosRoteiro.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace zktest::empregados;
using zk::data::Sql::value;
namespace T = ToxicologicoEmpregado;
namespace Ev = EventosEmpregado;

namespace {

// Stands for today throughout: it is given to the check as the current time and to dm as
// Data_Atual, so the limit in the messages is 15/06/2026 whatever day the tests run.
const QDateTime kAgora(QDate(2026, 6, 15), QTime(10, 30));

// Runs `f` on the toxicological dialog once it is shown modally.
void naJanela(std::function<void(TfrmToxicoCad&)> f)
{
    // Allocated on the heap because this function returns before the dialog exists; the timer then
    // fires in the dialog's own event loop, while the click that opened it is still waiting.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, f] {
        if (auto* d = qobject_cast<TfrmToxicoCad*>(QApplication::activeModalWidget())) {
            // Stopped before f runs, since f may show a message or close the dialog and a further
            // timeout could then run it twice. deleteLater() is used because the timer is still
            // emitting the signal this lambda serves.
            timer->stop();
            timer->deleteLater();
            f(*d);
        }
    });
    timer->start();
}

// Fixture with two clients and two employees, ANA and BETO, both of client 17, while client 18 is
// the selected one. An inclusion that read the selected client instead of the employee's own would
// therefore store the wrong employer and fail the checks.
class ToxicoTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db().close();
        dm = std::make_unique<TDMBase>(TDMBase::Opcoes { tempDir() + QStringLiteral("/u"), tempDir(), {} });
        ConfigBD cfg;
        cfg.banco = dbPath();
        ASSERT_TRUE(dm->conectado(cfg));
        cli = makeClient(c(), 17, QStringLiteral("METALÚRGICA AURORA"));
        // The number is stored here with its punctuation, while the inclusion test expects
        // 12ABC34501DE35 in the event: the marks are taken out on the way.
        exec(c(),
            QStringLiteral("UPDATE CLIENTE SET TPINSC = 1, CNPJ_CPF = '12.ABC.345/01DE-35' WHERE ID_CLIENTE = 17"));
        outro = makeClient(c(), 18, QStringLiteral("OUTRO CLIENTE"));
        ana = zktest::makeEmployee(c(), cli.id,
            { { QStringLiteral("NOME"), QStringLiteral("ANA") },
                { QStringLiteral("CPF"), QStringLiteral("52998224725") },
                { QStringLiteral("MATRICULA_NO_EMPREGADOR"), QStringLiteral("M-7") } });
        beto = zktest::makeEmployee(c(), cli.id, { { QStringLiteral("NOME"), QStringLiteral("BETO") } });
        dm->cliente().seleciona(outro.id); // "all clients": another client is the selected one
        dm->Data_Atual = kAgora;
        dm->Tipo_Ambiente_eSocial = 2;
    }
    void TearDown() override
    {
        // dm goes first, so that its hold on the database file is released before the base fixture
        // is torn down.
        dm.reset();
        DbTest::TearDown();
    }
    zk::data::Connection& c() { return dm->dbTolvane(); }
    // An exam that passes every check, dated on the very day of kAgora, the latest date allowed.
    // Spoiling one field of it is then enough to know which check refused it.
    T::Exame valido() const
    {
        T::Exame e;
        e.data = kAgora.date();
        e.cnpjLaboratorio = QStringLiteral("11222333000181");
        e.codigo = QStringLiteral("AB123456789");
        e.medico = QStringLiteral("DRA. CLARA");
        e.crm = QStringLiteral("1234");
        e.uf = QStringLiteral("SP");
        return e;
    }
    // One stored exam of the employee.
    int exame(int empregado, const QDate& data, const QString& situacao = Ev::kSituacaoInicial)
    {
        const int id = int(zk::data::Sql::nextId(c(), QStringLiteral("CODIGO_ES_2210")));
        exec(c(),
            QStringLiteral("INSERT INTO ES1_EVENTOS_S_2221 (ID_CODIGO, ID_CLIENTE, ID_EMPREGADO, TOXICOLOGICO_DTEXAME, "
                           "SITUACAO, VALIDADO, GERADO, ENVIADO, TOXICOLOGICO_CODSEQEXAME) "
                           "VALUES (:I, :C, :E, :D, :S, 'S', 'S', 'S', 'XY000000001')"),
            { { QStringLiteral("I"), id }, { QStringLiteral("C"), cli.id }, { QStringLiteral("E"), empregado },
                { QStringLiteral("D"), data }, { QStringLiteral("S"), situacao } });
        return id;
    }

    std::unique_ptr<TDMBase> dm;
    Cliente cli, outro;
    int ana = 0, beto = 0;
};

} // namespace

TEST_F(ToxicoTest, ChecagensNaOrdemComSuasMensagens)
{
    const QDate dia(2026, 6, 1);
    // The stored exam that the last three cases of the table run into: the same date is refused
    // for ANA, accepted for BETO, and accepted for ANA when idCodigo says that the exam under
    // check is this very one.
    const int alterado = exame(ana, dia);
    const QString codigo = T::kCodigoInvalido;
    const QString futuro = QStringLiteral("A Data do Exame deve ser inferior ou igual a Data Atual: 15/06/2026 !!!");
    // One row per case: muda changes a valid exam, empregado picks ANA for 0 and BETO otherwise,
    // and campo is the column the refusal must name. The row without date and without CNPJ breaks
    // two rules at once and expects the message of the date, which pins the order of those checks.
    // The code is two letters and nine digits: AB12345678, with ten characters, is refused.
    const struct {
        const char* caso;
        std::function<void(T::Exame&)> muda;
        int empregado;
        QString mensagem; // empty: accepted
        QString campo;
    } casos[] = {
        { "hoje", [](T::Exame&) {}, 0, {}, {} },
        { "amanhã", [](T::Exame& e) { e.data = e.data.addDays(1); }, 0, futuro, "TOXICOLOGICO_DTEXAME" },
        { "sem data", [](T::Exame& e) { e.data = QDate(); }, 0, "Data do Exame inválida ou inexistente !!!",
            "TOXICOLOGICO_DTEXAME" },
        { "data antes do CNPJ", [](T::Exame& e) { e.data = QDate(), e.cnpjLaboratorio.clear(); }, 0,
            "Data do Exame inválida ou inexistente !!!", "TOXICOLOGICO_DTEXAME" },
        { "sem CNPJ", [](T::Exame& e) { e.cnpjLaboratorio = QStringLiteral("  "); }, 0,
            "Favor informar o CNPJ do Laboratório onde foi feito o Exame.", "TOXICOLOGICO_CNPJLAB" },
        { "CNPJ inválido", [](T::Exame& e) { e.cnpjLaboratorio = QStringLiteral("11222333000182"); }, 0,
            "CNPJ do Laboratório Inválido !!!", "TOXICOLOGICO_CNPJLAB" },
        { "CNPJ alfanumérico", [](T::Exame& e) { e.cnpjLaboratorio = QStringLiteral("12ABC34501DE35"); }, 0, {}, {} },
        { "sem código", [](T::Exame& e) { e.codigo.clear(); }, 0, "Favor preencher o codigo do exame.",
            "TOXICOLOGICO_CODSEQEXAME" },
        { "dígito entre as letras", [](T::Exame& e) { e.codigo = QStringLiteral("A1123456789"); }, 0, codigo,
            "TOXICOLOGICO_CODSEQEXAME" },
        { "letra entre os dígitos", [](T::Exame& e) { e.codigo = QStringLiteral("AB12345678C"); }, 0, codigo,
            "TOXICOLOGICO_CODSEQEXAME" },
        { "dez caracteres", [](T::Exame& e) { e.codigo = QStringLiteral("AB12345678"); }, 0, codigo,
            "TOXICOLOGICO_CODSEQEXAME" },
        { "sem médico", [](T::Exame& e) { e.medico = QStringLiteral(" "); }, 0, "Favor informar o nome do médico.",
            "TOXICOLOGICO_NMMED" },
        { "mesma data, mesmo empregado", [dia](T::Exame& e) { e.data = dia; }, 0,
            "Já exiate um exame toxicológico lançado nessa data !!!", "TOXICOLOGICO_DTEXAME" },
        { "mesma data, outro empregado", [dia](T::Exame& e) { e.data = dia; }, 1, {}, {} },
        { "o próprio exame alterado", [dia, alterado](T::Exame& e) { e.data = dia, e.idCodigo = alterado; }, 0, {},
            {} },
    };
    for (const auto& k : casos) {
        T::Exame e = valido();
        k.muda(e);
        const int empregado = k.empregado == 0 ? ana : beto;
        try {
            // Acceptance is a plain return and a refusal an exception, so the line after this call
            // is reached by accepted exams and must find an empty message. A case that should pass
            // but is refused fails as well, since its expected text is empty.
            T::valida(c(), e, cli.id, empregado, kAgora);
            EXPECT_TRUE(k.mensagem.isEmpty()) << k.caso << ": accepted";
        } catch (const zk::ValidationError& x) {
            EXPECT_EQ(x.message(), k.mensagem) << k.caso;
            EXPECT_EQ(x.field(), k.campo) << k.caso;
        }
    }
}

// Needs no database, so it runs without the fixture. In the table, alteration is open to three
// situations and deletion to one: A VALIDAR allows both, while VALIDADO and EM ERRO allow
// alteration alone.
TEST(Toxicologico, SituacoesQuePermitemAlterarEEliminar)
{
    const struct {
        const char* situacao;
        bool altera, elimina;
    } casos[] = { { "A VALIDAR", true, true }, { "VALIDADO", true, false }, { "EM ERRO", true, false },
        { "EM PROCESSAMENTO", false, false }, { "RETIFICAR", false, false }, { "FINALIZADO", false, false },
        { "A ENVIAR", false, false }, { "REJEITADO", false, false } };
    for (const auto& k : casos) {
        EXPECT_EQ(Ev::alteravel(QString::fromUtf8(k.situacao)), k.altera) << k.situacao;
        EXPECT_EQ(Ev::eliminavel(QString::fromUtf8(k.situacao)), k.elimina) << k.situacao;
    }
    const QString id = T::sorteiaIdEvento();
    // The id is text of 36 digits, too long for a 64-bit integer, and two draws in a row must
    // differ because the column it fills is a unique key.
    EXPECT_EQ(id.size(), 36);
    EXPECT_TRUE(std::all_of(id.cbegin(), id.cend(), [](QChar ch) { return ch.isDigit(); }));
    EXPECT_NE(id, T::sorteiaIdEvento());
}

TEST_F(ToxicoTest, GravacaoQueFalhaMantemOFormularioAberto)
{
    zktest::DialogosGuard d;
    int tentativas = 0;
    // The dialog takes the exam, a check and a write, the last two as functions. The check here
    // lets everything pass so that the click gets to the write, which fails as a locked database
    // would.
    TfrmToxicoCad f(
        valido(), [](const T::Exame&) {},
        [&](const T::Exame&) {
            ++tentativas;
            throw zk::DbError(QStringLiteral("lock conflict"), QString());
        });
    f.show();
    // Lets the pending show and focus events run before the click, since the focus is checked at
    // the end.
    QTest::qWait(0);
    f.bbGrava->click();
    EXPECT_EQ(tentativas, 1);
    EXPECT_TRUE(d->mostrou(T::kErroGravacao)) << d->textos().join(u'|').toStdString();
    EXPECT_TRUE(f.isVisible());
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.exame().codigo, QStringLiteral("AB123456789")); // the hyphen is not kept
    EXPECT_EQ(QApplication::focusWidget(), f.dbeDataExame);
}

TEST_F(ToxicoTest, AbaListaSoOsExamesDoEmpregadoComOEmpregadorDoSeuCliente)
{
    zktest::DialogosGuard d;
    exame(beto, QDate(2026, 1, 10)); // another employee's exam stays out of his list
    AbaToxicologico a(*dm, c());
    a.carrega(0, 0, {});
    a.bbInclui->click();
    EXPECT_TRUE(d->mostrou(T::kSemEmpregado));
    EXPECT_EQ(d->mostrados.last().titulo, QStringLiteral("ATENÇÃO"));

    a.carrega(cli.id, ana, QStringLiteral("ANA"));
    EXPECT_EQ(a.pEmpregado->text(), QStringLiteral("  Empregado: %1-ANA").arg(ana));
    EXPECT_EQ(a.linhas(), 0);
    // Has to be set before the click on bbInclui, which does not return until the dialog is
    // closed. The code is entered in lower case and expected in upper case in the stored row.
    naJanela([](TfrmToxicoCad& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Manutenção do TOXICOLÓGICO - INCLUSÃO"));
        EXPECT_EQ(f.dbeDataExame->date(), kAgora.date());
        f.dbeCNPJLab->setText(QStringLiteral("12ABC34501DE35"));
        f.meCodigo->setText(QStringLiteral("ab987654321"));
        f.dbeMedico->setText(QStringLiteral("DR. PAULO"));
        f.bbGrava->click();
    });
    a.bbInclui->click();
    ASSERT_EQ(a.linhas(), 1) << d->textos().join(u'|').toStdString();
    // The new exam is the current row after the inclusion. The employer, worker and environment
    // columns checked below were not entered in the dialog: they come from ANA's client, from her
    // own row and from dm, where Tipo_Ambiente_eSocial is 2.
    const QVariantMap l = a.linhaAtual();
    EXPECT_EQ(l.value(QStringLiteral("ID_EMPREGADO")).toInt(), ana);
    EXPECT_EQ(l.value(QStringLiteral("ID_CLIENTE")).toInt(), cli.id);
    EXPECT_EQ(l.value(QStringLiteral("IDEEMPREGADOR_TPINSC")).toString(), QStringLiteral("1"));
    EXPECT_EQ(l.value(QStringLiteral("IDEEMPREGADOR_NRINSC")).toString(), QStringLiteral("12ABC34501DE35"));
    EXPECT_EQ(l.value(QStringLiteral("CNPJ_CPF")).toString(), QStringLiteral("12ABC34501DE35"));
    EXPECT_EQ(l.value(QStringLiteral("RAZAO_SOCIAL")).toString(), QStringLiteral("METALÚRGICA AURORA"));
    EXPECT_EQ(l.value(QStringLiteral("IDEVINCULO_CPFTRAB")).toString(), QStringLiteral("52998224725"));
    EXPECT_EQ(l.value(QStringLiteral("IDEVINCULO_MATRICULA")).toString(), QStringLiteral("M-7"));
    EXPECT_EQ(l.value(QStringLiteral("IDEEVENTO_TPAMB")).toString(), QStringLiteral("2"));
    EXPECT_TRUE(l.value(QStringLiteral("IDEEVENTO_VERPROC")).toString().startsWith(QStringLiteral("ZORVIK ")));
    EXPECT_EQ(l.value(QStringLiteral("TOXICOLOGICO_CODSEQEXAME")).toString(), QStringLiteral("AB987654321"));
    EXPECT_EQ(l.value(QStringLiteral("TIPO_EVENTO")).toString(), QStringLiteral("S-2221"));
    EXPECT_EQ(l.value(QStringLiteral("SITUACAO")).toString(), QStringLiteral("A VALIDAR"));
    const QString evento = l.value(QStringLiteral("ID_EVTTOXIC")).toString();
    EXPECT_EQ(evento.size(), 36);
    // The event id is a unique key.
    EXPECT_THROW(exec(c(), QStringLiteral("UPDATE ES1_EVENTOS_S_2221 SET ID_EVTTOXIC = :X WHERE ID_EMPREGADO = :E"),
                     { { QStringLiteral("X"), evento }, { QStringLiteral("E"), beto } }),
        zk::DbError);

    // "A ENVIAR" cannot be altered nor deleted.
    exec(c(), QStringLiteral("UPDATE ES1_EVENTOS_S_2221 SET SITUACAO = 'A ENVIAR' WHERE ID_EMPREGADO = :E"),
        { { QStringLiteral("E"), ana } });
    a.carrega(cli.id, ana, QStringLiteral("ANA"));
    d->mostrados.clear();
    a.bbAltera->click();
    EXPECT_TRUE(d->mostrou(Ev::kNaoEditavel));
    a.bbElimina->click();
    EXPECT_TRUE(d->mostrou(Ev::naoEliminavel(Ev::Evento::Toxicologico)));

    // An alteration elsewhere than those puts it back to "A VALIDAR", flags "N".
    exec(c(),
        QStringLiteral("UPDATE ES1_EVENTOS_S_2221 SET SITUACAO = 'EM ERRO', VALIDADO = 'S', GERADO = 'S', "
                       "ENVIADO = 'S' WHERE ID_EMPREGADO = :E"),
        { { QStringLiteral("E"), ana } });
    a.carrega(cli.id, ana, QStringLiteral("ANA"));
    naJanela([](TfrmToxicoCad& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Manutenção do TOXICOLÓGICO - ALTERAÇÃO"));
        EXPECT_EQ(f.exame().codigo, QStringLiteral("AB987654321"));
        f.bbGrava->click(); // same date: the exam itself does not count
    });
    a.bbAltera->click();
    // Read again after the dialog: the exam was changed in place, so there is still one row, with
    // the situation and the three flags set back but with the event id it was first given.
    const QVariantMap alterado = a.linhaAtual();
    EXPECT_EQ(alterado.value(QStringLiteral("SITUACAO")).toString(), QStringLiteral("A VALIDAR"))
        << d->textos().join(u'|').toStdString();
    for (const char* f : { "VALIDADO", "GERADO", "ENVIADO" })
        EXPECT_EQ(alterado.value(QString::fromLatin1(f)).toString(), QStringLiteral("N")) << f;
    EXPECT_EQ(alterado.value(QStringLiteral("ID_EVTTOXIC")).toString(), evento);
    EXPECT_EQ(a.linhas(), 1);

    // Deleting asks first and takes the history row along.
    const int id = alterado.value(QStringLiteral("ID_CODIGO")).toInt();
    exec(c(), QStringLiteral("INSERT INTO ES1_EVENTOS_S_2221_HIST (ID_HISTORICO, ID_CODIGO_EVENTO) VALUES (1, :I)"),
        { { QStringLiteral("I"), id } });
    d->respostas.enqueue(Dialogos::Botao::Nao);
    a.bbElimina->click();
    EXPECT_EQ(a.linhas(), 1);
    EXPECT_EQ(d->mostrados.last().titulo, QStringLiteral("Cuidado"));
    d->respostas.enqueue(Dialogos::Botao::Sim);
    a.bbElimina->click();
    EXPECT_EQ(a.linhas(), 0);
    EXPECT_EQ(value(c(), QStringLiteral("SELECT COUNT(*) FROM ES1_EVENTOS_S_2221_HIST")).toInt(), 0);
    EXPECT_EQ(value(c(), QStringLiteral("SELECT COUNT(*) FROM ES1_EVENTOS_S_2221")).toInt(), 1); // Beto's
    // With the list empty there is no current row to open, and the button answers with a message
    // instead.
    a.bbAltera->click();
    EXPECT_TRUE(d->mostrou(Ev::kAlteracaoArquivoVazio));
}

TEST_F(ToxicoTest, RecusaNoFormularioFocaOCampoDaChecagem)
{
    zktest::DialogosGuard d;
    bool gravou = false;
    T::Exame e = valido();
    e.cnpjLaboratorio.clear();
    // The real check is wired in and the write merely records that it was reached, so gravou stays
    // false as long as a refusal stops the click.
    TfrmToxicoCad f(
        e, [this](const T::Exame& x) { T::valida(c(), x, cli.id, ana, kAgora); },
        [&](const T::Exame&) { gravou = true; });
    f.show();
    QTest::qWait(0);
    f.bbGrava->click();
    EXPECT_TRUE(d->mostrou(QStringLiteral("Favor informar o CNPJ do Laboratório onde foi feito o Exame.")));
    // The refusal carries a column name, TOXICOLOGICO_CNPJLAB here, and the dialog must put the
    // focus on the field that belongs to it.
    EXPECT_EQ(QApplication::focusWidget(), f.dbeCNPJLab);
    // Typed in lower case, kept in upper case.
    f.dbeCNPJLab->setFocus();
    QTest::keyClicks(f.dbeCNPJLab, QStringLiteral("12abc34501de35"));
    EXPECT_EQ(f.dbeCNPJLab->text(), QStringLiteral("12ABC34501DE35"));
    // Ten characters, one short of the eleven required. The CNPJ is now right, so the check gets
    // as far as the code.
    f.meCodigo->setText(QStringLiteral("AB12345678"));
    f.bbGrava->click();
    EXPECT_TRUE(d->mostrou(T::kCodigoInvalido));
    EXPECT_EQ(QApplication::focusWidget(), f.meCodigo);
    // The code is put right while the doctor is emptied: each click fails one check further on,
    // and the focus follows.
    f.dbeMedico->clear();
    f.meCodigo->setText(QStringLiteral("AB123456789"));
    f.bbGrava->click();
    EXPECT_EQ(QApplication::focusWidget(), f.dbeMedico);
    EXPECT_FALSE(gravou);
    f.dbeMedico->setText(QStringLiteral("DRA. CLARA"));
    f.bbGrava->click();
    EXPECT_TRUE(gravou);
    EXPECT_EQ(f.result(), QDialog::Accepted);
}
