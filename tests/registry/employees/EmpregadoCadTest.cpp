// The employee registry screen offscreen: an operator adds an employee with
// CPF, PIS, sector and function, finds him by part of his name without
// accents, alters his function, and a second employee with the same CPF in
// the client is refused.
#include "Construtores.h"

#include "core/DMBase.h"
#include "core/Telas.h"
#include "registry/employees/EmpregadoCad.h"
#include "support/DialogosRoteiro.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace zktest::empregados;
using zk::data::Sql::value;

namespace {

// Drives the real TfrmEmpregadoCad form through its widgets and checks the outcome twice: in the
// form (list rows, edit state, dialogs) and by SQL in the tables. SetUp connects a TDMBase to the
// test database and fills its session fields; a test then builds its own form over *dm, so
// whatever the form should see from the start must be in place before that. A DialogosGuard stands
// in for the operator at message boxes: it records the texts shown and hands out queued answers.
// Searching is done on page 0 of pcEmpresa, while including, altering and cancelling are done on
// page 1.
class EmpregadoCadTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The base fixture's own connection is closed before TDMBase opens the same file. From
        // here on the tests reach the database through dm->dbTolvane(), not db().
        db().close();
        dm = std::make_unique<TDMBase>(TDMBase::Opcoes { tempDir() + QStringLiteral("/u"), tempDir(), {} });
        ConfigBD cfg;
        cfg.banco = dbPath();
        // A fatal assertion in SetUp makes GoogleTest skip the test body but still run TearDown,
        // so TearDown has to cope with a dm that never connected.
        ASSERT_TRUE(dm->conectado(cfg));
        // The number 17 is repeated as a literal in the INSERT statements of the tests below;
        // change them together.
        cli = makeClient(dm->dbTolvane(), 17, QStringLiteral("METALÚRGICA AURORA"));
        zk::data::Sql::exec(dm->dbTolvane(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET ESOCIAL_CPF_NIT_DTNASC = 1"));
        dm->IdClienteSel = cli.id;
        dm->IdEmpresaSel = 1;
        dm->IdUsuarioSel = 1;
        dm->RazaoSocialCliente = QStringLiteral("METALÚRGICA AURORA");
        dm->Direitos = Rights::daChave(Direitos::chaveTotal());
        Telas::limpa();
    }
    void TearDown() override
    {
        // Destroyed before the base TearDown, so that TDMBase no longer holds the database when
        // the base fixture finishes with it.
        dm.reset();
        DbTest::TearDown();
    }
    // Searches the form's whole child tree by Qt object name. A wrong name or type gives nullptr
    // and the callers dereference the result directly, so a widget renamed in the form must be
    // renamed here too.
    template <class T> T* w(TfrmEmpregadoCad& t, const char* nome) { return t.findChild<T*>(QLatin1String(nome)); }
    // setText emits textChanged but not textEdited, so the form reacts here only through handlers
    // that also accept changes made by code.
    void digita(QLineEdit* e, const QString& texto)
    {
        e->clear();
        e->setText(texto);
    }
    // Fills the fields of an acceptable employee; sector and function are the codes makeClient
    // created for this client. Call it with an edit open, after bbInclui.
    void preenche(TfrmEmpregadoCad& t, const QString& nome, const QString& cpf)
    {
        digita(t.dbeCPF, cpf);
        digita(t.dbeNome, nome);
        digita(t.dbeNIT, QString::fromLatin1(kPIS));
        digita(t.dbeDataNascimento, QStringLiteral("12/04/1985"));
        t.dbcbSexo->setCurrentIndex(0);
        digita(t.dbeSetor, QString::number(cli.setor));
        digita(t.dbeFuncao, QString::number(cli.funcao));
    }
    std::unique_ptr<TDMBase> dm;
    Cliente cli;
};

} // namespace

TEST_F(EmpregadoCadTest, IncluiProcuraAlteraERecusaCPFRepetido)
{
    // Declared before the form, so it is destroyed after it and still catches a dialog raised
    // while the form closes.
    zktest::DialogosGuard d;
    TfrmEmpregadoCad t(*dm);
    t.show();
    QTest::qWait(0);
    t.cgPermanecer->setChecked(true);

    w<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
    w<QPushButton>(t, "bbInclui")->click();
    // An enabled save button is the sign that the inclusion began. If it did not, the output shows
    // the dialogs, the record state and whether bbInclui was available.
    ASSERT_TRUE(w<QPushButton>(t, "bbGrava")->isEnabled())
        << d->textos().join(u'|').toStdString() << int(t.registro().state())
        << w<QPushButton>(t, "bbInclui")->isEnabled();
    preenche(t, QStringLiteral("JOSÉ CONCEIÇÃO"), QString::fromLatin1(kCPF));
    w<QPushButton>(t, "bbGrava")->click();
    EXPECT_TRUE(d->textos().isEmpty()) << d->textos().join(u'|').toStdString();
    auto& c = dm->dbTolvane();
    const int codigo = value(c, QStringLiteral("SELECT CODIGO FROM EMPREGADO WHERE CPF = '52998224725'")).toInt();
    // The code goes into the later queries and into makeRecord, so the test stops here without a
    // positive one.
    ASSERT_GT(codigo, 0);
    EXPECT_EQ(value(c, QStringLiteral("SELECT NIT FROM EMPREGADO WHERE CODIGO = %1").arg(codigo)).toString(),
        QString::fromLatin1(kPIS));

    // Found by part of the name, without accents.
    w<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(0);
    // "CONCEICAO" is in the middle of "JOSÉ CONCEIÇÃO"; a search from the start of the name would
    // not find it.
    w<QCheckBox>(t, "cbQualquer")->setChecked(true);
    t.findChild<QLineEdit*>(QStringLiteral("mePesquisa"))->setText(QStringLiteral("CONCEICAO"));
    t.bbBusca->click();
    ASSERT_EQ(t.lista().rowCount(), 1);
    EXPECT_EQ(t.lista().value(0, QStringLiteral("CODIGO")).toInt(), codigo);
    EXPECT_EQ(t.lista().value(0, QStringLiteral("DESCRICAO_SETOR")).toString(), QStringLiteral("ADMINISTRAÇÃO"));

    // Alter his function.
    int nova = 0;
    {
        // The new function is committed before the form saves, so that code 9901 exists when the
        // save checks it.
        zk::data::Transaction tr(c);
        nova = 9901;
        zk::data::Sql::exec(c,
            QStringLiteral("INSERT INTO CLIENTE_FUNCAO (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (17, 9901, "
                           "'SOLDADOR')"));
        tr.commit();
    }
    // A rename is audited per medical record. Without this record the employee would have none,
    // and the count of ALT2_EMP_DESTINO rows below would be 0 instead of 1.
    makeRecord(c, 801, cli.id, codigo, QStringLiteral("0"));
    w<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
    w<QPushButton>(t, "bbAltera")->click();
    ASSERT_TRUE(t.editando());
    digita(t.dbeFuncao, QString::number(nova));
    digita(t.dbeNome, QStringLiteral("JOSÉ CONCEIÇÃO FILHO"));
    w<QPushButton>(t, "bbGrava")->click();
    EXPECT_FALSE(t.editando()) << d->textos().join(u'|').toStdString();
    EXPECT_EQ(
        value(c, QStringLiteral("SELECT CODIGO_FUNCAO FROM EMPREGADO WHERE CODIGO = %1").arg(codigo)).toInt(), nova);
    // No search was run since the save, so the list must have taken the new description from the
    // save itself.
    EXPECT_EQ(t.lista().value(0, QStringLiteral("DESCRICAO_FUNCAO")).toString(), QStringLiteral("SOLDADOR"));
    EXPECT_EQ(value(c,
                  QStringLiteral("SELECT COUNT(*) FROM TCP_IP_CONTROL WHERE ID_EMPREGADO = %1 AND TIPO_ACESSO = "
                                 "'ALT2_EMP_DESTINO' AND DADOS2 = 'JOSÉ CONCEIÇÃO FILHO'")
                      .arg(codigo))
                  .toInt(),
        1);

    // A second employee with the same CPF in the client is refused.
    w<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
    w<QPushButton>(t, "bbInclui")->click();
    preenche(t, QStringLiteral("OUTRO JOSÉ"), QString::fromLatin1(kCPF));
    w<QPushButton>(t, "bbGrava")->click();
    EXPECT_TRUE(d->mostrou(QStringLiteral("CPF já cadastrado."))) << d->textos().join(u'|').toStdString();
    // A refused save leaves the edit open, so the operator can correct the CPF without typing the
    // rest again.
    EXPECT_TRUE(t.editando());
    EXPECT_EQ(value(c, QStringLiteral("SELECT COUNT(*) FROM EMPREGADO WHERE CPF = '52998224725'")).toInt(), 1);

    // Cancel asks first; "Não" keeps the edit.
    d->respostas.enqueue(Dialogos::Botao::Nao);
    w<QPushButton>(t, "bbCancela")->click();
    EXPECT_TRUE(t.editando());
    // The one queued answer was used by the first click. This click gets the guard's default
    // answer, which lets the cancel go ahead.
    w<QPushButton>(t, "bbCancela")->click();
    EXPECT_FALSE(t.editando());
}

TEST_F(EmpregadoCadTest, FichaMedicaSemCoordenadorEFormaEstrangeira)
{
    zktest::DialogosGuard d;
    const int codigo = 777;
    // Inserted by SQL rather than through the form, which leaves the CPF out and gives a known
    // code.
    zk::data::Sql::exec(dm->dbTolvane(),
        QStringLiteral("INSERT INTO EMPREGADO (ID_CLIENTE, CODIGO, NOME, CODIGO_SETOR, CODIGO_FUNCAO, "
                       "DATA_NASCIMENTO, SEXO) VALUES (17, :C, 'ANA', :S, :F, '1990-01-01', 'F')"),
        { { QStringLiteral("C"), codigo }, { QStringLiteral("S"), cli.setor }, { QStringLiteral("F"), cli.funcao } });
    TfrmEmpregadoCad t(*dm);
    t.show();
    QTest::qWait(0);
    t.findChild<QLineEdit*>(QStringLiteral("mePesquisa"))->setText(QStringLiteral("ANA"));
    t.bbBusca->click();
    ASSERT_EQ(t.lista().rowCount(), 1) << d->textos().join(u'|').toStdString();
    t.bbFicha->click();
    EXPECT_TRUE(d->mostrou(QStringLiteral("Médico coordenador não configurado.\nConfigure-o em Parâmetros do Sistema")))
        << d->textos().join(u'|').toStdString();

    w<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
    w<QPushButton>(t, "bbAltera")->click();
    t.dbrgEstrangeiro->setCurrentIndex(0); // "Sim"
    // isHidden reads the widget's own flag; isVisible would also depend on its page and window
    // being shown.
    EXPECT_FALSE(t.gbPaisCidade->isHidden());
    EXPECT_TRUE(t.gbCidade->isHidden());
    t.dbrgEstrangeiro->setCurrentIndex(1);
    EXPECT_FALSE(t.gbCidade->isHidden());

    // A postcode answer fills the address; the last address wins.
    t.aplicaEnderecos({ { QStringLiteral("01001-000"), QStringLiteral("PRAÇA"), QStringLiteral("DA SÉ"), QString(),
        QStringLiteral("SÉ"), QStringLiteral("Cidade Inexistente"), QStringLiteral("SP") } });
    EXPECT_EQ(t.dbeBairro->text(), QStringLiteral("SÉ"));
    // The city name in the answer matches no registered city, so the city code becomes 0 while the
    // district is still filled.
    EXPECT_EQ(t.dbeCidade->text(), QStringLiteral("0"));
}

// A search text longer than its column finds nothing and shows only the
// not-found notice, for every search item, from the start or anywhere.
TEST_F(EmpregadoCadTest, TextoLongoNaPesquisaNaoAchaNadaSemErro)
{
    // One employee with a value in all five searchable columns, so that the same row answers each
    // search item.
    zk::data::Sql::exec(dm->dbTolvane(),
        QStringLiteral("INSERT INTO EMPREGADO (ID_CLIENTE, CODIGO, NOME, CPF, NR_PASTA, CODIGO_ESPECIAL, "
                       "CODIGO_SETOR, CODIGO_FUNCAO, SEXO) VALUES (17, 4321, 'ANA', '52998224725', 987, 'ESP-1', "
                       ":S, :F, 'F')"),
        { { QStringLiteral("S"), cli.setor }, { QStringLiteral("F"), cli.funcao } });
    zktest::DialogosGuard d;
    TfrmEmpregadoCad t(*dm);
    t.show();
    QTest::qWait(0);
    const QString naoEncontrado = QStringLiteral("...Registro N Ã O  E N C O N T R A D O ! ! !");
    struct Caso {
        const char* item;
        QString inicio; // begins the stored value
    } casos[] = {
        { "Código", QStringLiteral("4321") },
        { "Nome", QStringLiteral("ANA") },
        { "CPF", QStringLiteral("52998224725") },
        { "Pasta", QStringLiteral("987") },
        { "Codigo Especial", QStringLiteral("ESP-1") },
    };
    auto* qualquer = w<QCheckBox>(t, "cbQualquer");
    auto* me = t.findChild<QLineEdit*>(QStringLiteral("mePesquisa"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        // On a combo that is not editable, setCurrentText changes nothing when no item has that
        // exact text, so these names must match the form's items letter by letter.
        t.findChild<QComboBox*>(QStringLiteral("cbPesquisa"))->setCurrentText(QString::fromUtf8(c.item));
        for (const bool emQualquerParte : { false, true }) {
            qualquer->setChecked(emQualquerParte);
            // Its own text still finds the employee.
            d->mostrados.clear();
            me->setText(c.inicio);
            t.bbBusca->click();
            EXPECT_EQ(t.lista().rowCount(), 1) << d->textos().join(u'|').toStdString();
            // With item "Código", one extra digit gives 43219, still an ordinary integer; 90 give
            // a 94-digit text that fits no integer type. For the CPF, one extra digit makes 12
            // characters, which would match again if the text were cut back to 11.
            for (const int extra : { 1, 90, 3000 }) {
                d->mostrados.clear();
                me->setText(c.inicio + QString(extra, QLatin1Char('9')));
                t.bbBusca->click();
                EXPECT_EQ(t.lista().rowCount(), 0) << extra;
                // Comparing the joined texts also fails on a second dialog, such as a database
                // error shown beside the notice.
                EXPECT_EQ(d->textos().join(u'|').toStdString(), naoEncontrado.toStdString()) << extra;
            }
        }
    }
}
