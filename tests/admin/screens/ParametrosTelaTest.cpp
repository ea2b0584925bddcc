// The parameters screen offscreen: a rejected warning period shows its
// message on its page and stores nothing; a good save closes the screen; an
// unchanged save keeps the stored professionals, also when their lists did
// not load; the colour buttons; another desk's change is not overwritten.
#include "admin/screens/ModelosCores.h"
#include "admin/screens/Parametros.h"
#include "admin/screens/TelasEmpresa.h"
#include "core/DMBase.h"
#include "core/screens/AcessoParametros.h"
#include "core/screens/Telas.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "support/Construtores.h"
#include "support/DialogosRoteiro.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <memory>

#include <gtest/gtest.h>

class ParametrosTela : public zktest::DbTest {
protected:
    // A data module connected to the test's copy as the program connects,
    // with clinic 1, operator 3 and (unless told otherwise) client 1
    // selected; it lives until the test ends. A failed connection fails the
    // test (check HasFailure() before going on).
    TDMBase& conecta(bool comCliente = true)
    {
        m_dm = std::make_unique<TDMBase>(TDMBase::Opcoes { tempDir() + QStringLiteral("/u"), tempDir(), {} });
        ConfigBD cfg;
        cfg.banco = dbPath();
        EXPECT_TRUE(m_dm->conectado(cfg));
        zktest::ajustaSessao(*m_dm, [&](Sessao& s) {
            s.IdEmpresaSel = 1;
            s.IdUsuarioSel = 3;
        });
        if (comCliente) {
            zktest::makeClient(m_dm->dbTolvane(), { { "ID_CLIENTE", 1 } });
            m_dm->cliente().seleciona(1);
        }
        return *m_dm;
    }
    void TearDown() override
    {
        m_dm.reset();
        zktest::DbTest::TearDown();
    }

private:
    std::unique_ptr<TDMBase> m_dm;
};

// Asked from a refusal that names a field, the screen opens on that field's
// page with the focus in it, and the way there the refusal's question gives
// is the one the screen's tabs show.
TEST_F(ParametrosTela, OpensOnTheFieldItIsAskedFor)
{
    zktest::DialogosGuard d;
    TDMBase& dm = conecta();
    ASSERT_FALSE(HasFailure());
    TfrmParametros frm(dm, Chaves::CampoParametros { AcessoParametros::kCampoMedicoCoordenador });
    frm.show();
    frm.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
    QWidget* campo = frm.findChild<QWidget*>(AcessoParametros::kCampoMedicoCoordenador);
    ASSERT_NE(campo, nullptr);
    EXPECT_TRUE(campo->isVisible());
    EXPECT_EQ(frm.focusWidget(), campo);
    QStringList caminho;
    for (auto* t = frm.findChild<QTabWidget*>(); t; t = qobject_cast<QTabWidget*>(t->currentWidget()))
        caminho << t->tabText(t->currentIndex());
    EXPECT_EQ(caminho.join(QStringLiteral(" > ")), AcessoParametros::kCaminhoMedicoCoordenador);
    bool rotulo = false;
    for (QLabel* l : frm.findChildren<QLabel*>())
        rotulo = rotulo || (l->buddy() == campo && l->text().startsWith(AcessoParametros::kRotuloMedicoCoordenador));
    EXPECT_TRUE(rotulo);
    EXPECT_FALSE(frm.mostraCampo(QStringLiteral("naoExiste")));
}

// Two periods share one message: each refusal names its field by the label
// the user sees, on its page brought forward, and puts the focus in it.
TEST_F(ParametrosTela, EachRejectedPeriodIsNamedAndFocusedOnItsPage)
{
    zktest::DialogosGuard d;
    TDMBase& dm = conecta();
    ASSERT_FALSE(HasFailure());
    TfrmParametros frm(dm);
    frm.show();
    frm.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
    const struct {
        int esocial, pgr, pcmso;
        const char* campo;
        const char* pagina;
        const char* texto;
    } casos[] = {
        { 16, 10, 20, "G.ESOCIAL_AVISAR_DIAS_ANTES", "eSocial",
            "Campo \"Avisar sobre o vencimento dos eventos S-2220 e S-2240: dias antes do prazo\":\n"
            "A quantidade de dias deve estar entre 5 e 15." },
        { 10, 4, 20, "G.PGR_AVISAR_DIAS_ANTES", "PGR",
            "Campo \"Avisar sobre o vencimento da revisão: dias antes\":\n"
            "A quantidade de dias deve estar entre 5 e 15." },
        { 10, 10, 9, "G.PCMSO_AVISAR_DIAS_ANTES", "Sistema (Página 6)",
            "Campo \"Avisar sobre o vencimento do PCMSO - dias antes\":\n"
            "A quantidade de dias deve estar entre 10 e 30." },
    };
    const auto caixa
        = [&](const char* chave) { return qobject_cast<QSpinBox*>(frm.campo(QString::fromLatin1(chave))); };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        caixa("G.ESOCIAL_AVISAR_DIAS_ANTES")->setValue(c.esocial);
        caixa("G.PGR_AVISAR_DIAS_ANTES")->setValue(c.pgr);
        caixa("G.PCMSO_AVISAR_DIAS_ANTES")->setValue(c.pcmso);
        // The focus starts away from the field, on the first page.
        frm.findChild<QPushButton*>(QStringLiteral("bbGrava"))->setFocus();
        d->mostrados.clear();
        frm.bbGravaClick();
        ASSERT_EQ(d->mostrados.size(), 1) << d->textos().join(u'|').toStdString();
        EXPECT_EQ(d->mostrados.last().titulo, QStringLiteral("Erro"));
        EXPECT_EQ(d->mostrados.last().texto.toStdString(), c.texto);
        EXPECT_EQ(frm.paginaAtual(), QString::fromUtf8(c.pagina));
        QSpinBox* s = caixa(c.campo);
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->isVisible());
        EXPECT_TRUE(s->hasFocus()) << (QApplication::focusWidget()
                ? QApplication::focusWidget()->objectName().toStdString()
                : std::string("(nenhum)"));
        EXPECT_NE(frm.result(), int(QDialog::Accepted));
    }
}

TEST_F(ParametrosTela, RejectedPeriodKeepsTheScreenAndAGoodSaveCloses)
{
    zktest::DialogosGuard d;
    TDMBase& dm = conecta();
    ASSERT_FALSE(HasFailure());
    TfrmParametros frm(dm);
    auto* esocial = qobject_cast<QSpinBox*>(frm.campo(QStringLiteral("G.ESOCIAL_AVISAR_DIAS_ANTES")));
    auto* pgr = qobject_cast<QSpinBox*>(frm.campo(QStringLiteral("G.PGR_AVISAR_DIAS_ANTES")));
    auto* pcmso = qobject_cast<QSpinBox*>(frm.campo(QStringLiteral("G.PCMSO_AVISAR_DIAS_ANTES")));
    ASSERT_TRUE(esocial && pgr && pcmso);
    esocial->setValue(4);
    pgr->setValue(10);
    pcmso->setValue(20);
    frm.bbGravaClick();
    EXPECT_TRUE(d->textos().last().endsWith(QStringLiteral("\nA quantidade de dias deve estar entre 5 e 15.")));
    EXPECT_EQ(frm.paginaAtual(), QStringLiteral("eSocial"));
    EXPECT_NE(frm.result(), int(QDialog::Accepted));
    auto& c = dm.dbTolvane();
    EXPECT_EQ(zk::data::Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM PARAMETROS WHERE ID_USUARIO = 3")).toInt(), 0);

    esocial->setValue(15);
    pcmso->setValue(31);
    frm.bbGravaClick();
    EXPECT_TRUE(d->textos().last().endsWith(QStringLiteral("\nA quantidade de dias deve estar entre 10 e 30.")));
    EXPECT_EQ(frm.paginaAtual(), QString::fromUtf8("Sistema (Página 6)"));

    pcmso->setValue(30);
    frm.bbGravaClick();
    EXPECT_EQ(frm.result(), int(QDialog::Accepted));
    EXPECT_EQ(zk::data::Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM PARAMETROS WHERE ID_USUARIO = 3")).toInt(), 1);
    EXPECT_EQ(zk::data::Sql::value(c, QStringLiteral("SELECT FIRST 1 ESOCIAL_AVISAR_DIAS_ANTES FROM PARAMETROS_GERAIS "
                                                     "ORDER BY ID_CODIGO")).toInt(),
              15);
}

namespace {

// The operator 3 of company 1 with a stored examining physician and safety
// engineer, and warning periods a save accepts.
void parametrosComResponsaveis(zk::data::Connection& c)
{
    namespace Sql = zk::data::Sql;
    Sql::exec(c, QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (901, 'DRA COORDENADORA', 'M')"));
    Sql::exec(c, QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (902, 'DR EXAMINADOR', 'P')"));
    Sql::exec(c, QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (903, 'ENG SEGURANCA', 'E')"));
    Sql::exec(c, QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (904, 'TEC SEGURANCA', 'T')"));
    Sql::exec(c,
        QStringLiteral("INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO, MEDICO_COORDENADOR, "
                       "AGENDAMENTO_MEDICO_ATUAL, ENGENHEIRO_DE_SEGURANCA) VALUES (NEXT VALUE FOR "
                       "CODIGO_PARAMETROS, 1, 3, 901, 902, 904)"));
    Sql::exec(c,
        QStringLiteral("UPDATE PARAMETROS_GERAIS SET ESOCIAL_AVISAR_DIAS_ANTES = 10, PGR_AVISAR_DIAS_ANTES = 10, "
                       "PCMSO_AVISAR_DIAS_ANTES = 20"));
}

QList<int> responsaveis(zk::data::Connection& c)
{
    const auto r = zk::data::Sql::rows(c,
        QStringLiteral("SELECT MEDICO_COORDENADOR, AGENDAMENTO_MEDICO_ATUAL, "
                       "ENGENHEIRO_DE_SEGURANCA FROM PARAMETROS WHERE ID_EMPRESA = 1 "
                       "AND ID_USUARIO = 3"));
    if (r.size() != 1)
        return {};
    return { r[0].value(0).toInt(), r[0].value(1).toInt(), r[0].value(2).toInt() };
}

} // namespace

// A new database holds warning periods the screen accepts: its first save,
// with nothing typed, goes through.
TEST_F(ParametrosTela, ANewDatabasesParametersAreSavedAsTheyCome)
{
    zktest::DialogosGuard d;
    TDMBase& dm = conecta();
    ASSERT_FALSE(HasFailure());
    TfrmParametros frm(dm);
    frm.bbGravaClick();
    EXPECT_TRUE(d->mostrados.isEmpty()) << d->textos().join(u'|').toStdString();
    EXPECT_EQ(frm.result(), int(QDialog::Accepted));
}

// A professional not chosen yet shows as none, not as the first of the list:
// the screen must not show a coordinator the record screens do not have, and
// a save without a choice keeps none.
TEST_F(ParametrosTela, AProfessionalNotChosenShowsAsNone)
{
    zk::data::Sql::exec(
        db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (901, 'DRA COORDENADORA', 'M')"));
    zktest::DialogosGuard d;
    TDMBase& dm = conecta();
    ASSERT_FALSE(HasFailure());
    TfrmParametros frm(dm);
    auto* coordenador = frm.findChild<QComboBox*>(QStringLiteral("cbMedicoPcmso"));
    ASSERT_NE(coordenador, nullptr);
    EXPECT_EQ(coordenador->count(), 1);
    EXPECT_EQ(coordenador->currentIndex(), -1);
    EXPECT_TRUE(coordenador->currentText().isEmpty());
    frm.bbGravaClick();
    EXPECT_TRUE(d->mostrados.isEmpty()) << d->textos().join(u'|').toStdString();
    EXPECT_EQ(responsaveis(dm.dbTolvane()).value(0, -1), 0);
}

TEST_F(ParametrosTela, AnUnchangedSaveKeepsTheStoredPhysicianAndEngineer)
{
    parametrosComResponsaveis(db());
    zktest::DialogosGuard d;
    TDMBase& dm = conecta();
    ASSERT_FALSE(HasFailure());
    TfrmParametros frm(dm);
    EXPECT_TRUE(d->mostrados.isEmpty()) << d->textos().join(u'|').toStdString();
    EXPECT_EQ(frm.findChild<QComboBox*>(QStringLiteral("cbMedicoExaminador"))->currentText(),
        QStringLiteral("DR EXAMINADOR"));
    EXPECT_EQ(frm.findChild<QComboBox*>(QStringLiteral("cbEngenheiroSeguranca"))->currentText(),
        QStringLiteral("TEC SEGURANCA"));
    frm.bbGravaClick();
    EXPECT_TRUE(d->mostrados.isEmpty()) << d->textos().join(u'|').toStdString();
    EXPECT_EQ(frm.result(), int(QDialog::Accepted));
    EXPECT_EQ(responsaveis(dm.dbTolvane()), (QList<int> { 901, 902, 904 }));
}

TEST_F(ParametrosTela, ListsThatCouldNotLoadKeepTheirStoredValues)
{
    parametrosComResponsaveis(db());
    // The professionals' type cannot be read: the three lists fail to load.
    zk::data::Sql::exec(db(), QStringLiteral("DROP INDEX IX_MEDICO_TIPO"));
    zk::data::Sql::exec(db(), QStringLiteral("ALTER TABLE MEDICO DROP TIPO"));
    zktest::DialogosGuard d;
    TDMBase& dm = conecta();
    ASSERT_FALSE(HasFailure());
    TfrmParametros frm(dm);
    ASSERT_FALSE(d->mostrados.isEmpty()); // the failure is shown
    d->mostrados.clear();
    frm.bbGravaClick();
    EXPECT_EQ(frm.result(), int(QDialog::Accepted)) << d->textos().join(u'|').toStdString();
    EXPECT_EQ(responsaveis(dm.dbTolvane()), (QList<int> { 901, 902, 904 }));
}

namespace {

// A parameters screen over the test database, with the per-user folder and
// the program folder (where the colour models live) given.
struct Tela {
    Tela(const QString& banco, const QString& pastaUsuario, const QString& pastaPrograma)
        : dm({ pastaUsuario, pastaPrograma, {} })
    {
        QDir().mkpath(pastaUsuario);
        ConfigBD cfg;
        cfg.banco = banco;
        ok = dm.conectado(cfg);
        zktest::ajustaSessao(dm, [&](Sessao& s) {
            s.IdEmpresaSel = 1;
            s.IdUsuarioSel = 3;
        });
        zktest::makeClient(dm.dbTolvane(), { { "ID_CLIENTE", 1 } });
        dm.cliente().seleciona(1);
        zktest::ajustaSessao(dm, [&](Sessao& s) { s.DirMeusDocumentosVelmorawork = pastaUsuario; });
        zk::data::Sql::exec(dm.dbTolvane(),
            QStringLiteral("UPDATE PARAMETROS_GERAIS SET ESOCIAL_AVISAR_DIAS_ANTES = 10, "
                           "PGR_AVISAR_DIAS_ANTES = 10, PCMSO_AVISAR_DIAS_ANTES = 20"));
        frm = std::make_unique<TfrmParametros>(dm);
    }
    void clica(const char* botao) { frm->findChild<QPushButton*>(QString::fromLatin1(botao))->click(); }

    TDMBase dm;
    bool ok = false;
    std::unique_ptr<TfrmParametros> frm;
};

QString valorIni(const QString& arquivo, const char* chave)
{
    return QSettings(arquivo, QSettings::IniFormat).value(QString::fromLatin1(chave)).toString();
}

const QString kCoresAplicadas
    = QStringLiteral("Cores Aplicadas. Saia de \"Parâmetros\" para visualizar as alterações.");

} // namespace

TEST_F(ParametrosTela, ColourButtonsReplaceTheIniFileTheColoursAreReadFrom)
{
    zktest::DialogosGuard d;
    const QString pasta = tempDir() + QStringLiteral("/u");
    Tela t(dbPath(), pasta, zktest::sourceDir());
    ASSERT_TRUE(t.ok);
    const QString ini = pasta + QStringLiteral("/VelmoraWork.INI");
    const QString bkp = pasta + QStringLiteral("/Velmorawork.bkp");
    QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("Dial/Porta"), QStringLiteral("9"));
    d->mostrados.clear();

    // "&Padrão": model 2 over the INI file, after the safety copy.
    t.clica("bbPadrao");
    EXPECT_EQ(d->textos(), QStringList { kCoresAplicadas });
    EXPECT_EQ(valorIni(ini, "Cores/PADRAO"), QStringLiteral("2"));
    EXPECT_TRUE(valorIni(ini, "Dial/Porta").isEmpty());
    EXPECT_EQ(valorIni(bkp, "Dial/Porta"), QStringLiteral("9"));
    QStringList arquivos = QDir(pasta).entryList(
        { QStringLiteral("*.INI"), QStringLiteral("*.ini"), QStringLiteral("*.bkp") }, QDir::Files);
    arquivos.sort(Qt::CaseSensitive);
    EXPECT_EQ(arquivos, (QStringList { QStringLiteral("VelmoraWork.INI"), QStringLiteral("Velmorawork.bkp") }));

    // "&Opções" with no chooser to open: nothing applied, nothing confirmed.
    Telas::limpa();
    d->mostrados.clear();
    t.clica("bbOpcoes");
    EXPECT_EQ(d->textos(), QStringList { QStringLiteral("Esta tela ainda não está disponível nesta versão.") });
    EXPECT_EQ(valorIni(ini, "Cores/PADRAO"), QStringLiteral("2"));

    // Registered with the admin screens, the chooser opens and its model is applied.
    registraTelasEmpresa();
    d->mostrados.clear();
    bool abriu = false;
    auto* timer = new QTimer(t.frm.get());
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [&] {
        if (auto* p = qobject_cast<TfrmPadroes*>(QApplication::activeModalWidget())) {
            timer->stop();
            abriu = true;
            p->findChild<QRadioButton*>(QStringLiteral("rb05"))->setChecked(true);
            p->findChild<QPushButton*>(QStringLiteral("LMDButton1"))->click();
        }
    });
    timer->start();
    t.clica("bbOpcoes");
    EXPECT_TRUE(abriu);
    EXPECT_EQ(d->textos(), QStringList { kCoresAplicadas });
    EXPECT_EQ(valorIni(ini, "Cores/PADRAO"), QStringLiteral("5"));
    EXPECT_EQ(valorIni(bkp, "Dial/Porta"), QStringLiteral("9")); // the first copy stays
    Telas::limpa();
}

TEST_F(ParametrosTela, AModelThatCannotBeAppliedIsNotReportedAsApplied)
{
    zktest::DialogosGuard d;
    const QString pasta = tempDir() + QStringLiteral("/u");
    Tela t(dbPath(), pasta, tempDir() + QStringLiteral("/sem-modelos"));
    ASSERT_TRUE(t.ok);
    d->mostrados.clear();
    t.clica("bbPadrao");
    ASSERT_EQ(d->mostrados.size(), 1);
    EXPECT_EQ(d->mostrados.first().titulo, QStringLiteral("Erro"));
    EXPECT_TRUE(d->mostrados.first().texto.startsWith(QStringLiteral("Não foi possível aplicar o modelo de cores")));
    EXPECT_FALSE(d->mostrou(kCoresAplicadas));
}

TEST_F(ParametrosTela, ASaveOverAnotherDesksChangeIsRefusedAndTheScreenStaysOpen)
{
    zktest::DialogosGuard d;
    Tela t(dbPath(), tempDir() + QStringLiteral("/u"), zktest::sourceDir());
    ASSERT_TRUE(t.ok);
    zk::data::Connection outra(QStringLiteral("parametros-tela-outra-mesa"));
    zk::data::ConnectionParams p;
    p.database = dbPath();
    outra.open(p);
    zk::data::Sql::exec(outra, QStringLiteral("UPDATE PARAMETROS_GERAIS SET SLOGAN_PPRA_PCMSO = 'DA OUTRA MESA'"));
    d->mostrados.clear();
    t.frm->bbGravaClick();
    EXPECT_EQ(d->textos(),
        QStringList { QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente.") });
    EXPECT_NE(t.frm->result(), int(QDialog::Accepted));
    EXPECT_EQ(
        zk::data::Sql::value(outra, QStringLiteral("SELECT COUNT(*) FROM PARAMETROS WHERE ID_USUARIO = 3")).toInt(), 0);
    EXPECT_EQ(zk::data::Sql::value(outra, QStringLiteral("SELECT SLOGAN_PPRA_PCMSO FROM PARAMETROS_GERAIS")).toString(),
        QStringLiteral("DA OUTRA MESA"));
}

TEST_F(ParametrosTela, ALayoutThatCannotBeRestoredSaysSo)
{
    zktest::DialogosGuard d;
    TDMBase& dm = conecta(false);
    ASSERT_FALSE(HasFailure());
    TfrmParametros frm(dm);
    dm.dbTolvane().close();
    // Each "&Valores Padrão" that asks first (the stored layouts) says, once
    // agreed, why nothing was restored.
    int perguntas = 0, erros = 0;
    for (auto* b : frm.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("&Valores Padrão")) {
            d->mostrados.clear();
            d->respostas.enqueue(Dialogos::Botao::Sim);
            b->click();
            d->respostas.clear();
            for (const auto& m : d->mostrados)
                (m.pergunta ? perguntas : erros) += 1;
        }
    EXPECT_GE(perguntas, 1);
    EXPECT_EQ(erros, perguntas);
}

// A parameter date nobody set stays unset through a save (it used to become
// today), and a date box holding no date stops the save on its page.
TEST_F(ParametrosTela, AnUnsetDateStaysUnsetAndAHalfTypedOneStopsTheSave)
{
    zktest::DialogosGuard d;
    TDMBase& dm = conecta();
    ASSERT_FALSE(HasFailure());
    auto& c = dm.dbTolvane();
    // Warning periods a save accepts.
    zk::data::Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET DATA_CALIBRACAO = NULL, "
                                          "ESOCIAL_AVISAR_DIAS_ANTES = 10, PGR_AVISAR_DIAS_ANTES = 10, "
                                          "PCMSO_AVISAR_DIAS_ANTES = 20"));
    {
        TfrmParametros frm(dm);
        auto* data = qobject_cast<zk::grid::DateEdit*>(frm.campo(QStringLiteral("G.DATA_CALIBRACAO")));
        ASSERT_TRUE(data);
        EXPECT_TRUE(data->isBlank());
        frm.bbGravaClick();
        EXPECT_TRUE(d->mostrados.isEmpty()) << d->textos().join(u'|').toStdString();
        EXPECT_EQ(frm.result(), int(QDialog::Accepted));
    }
    EXPECT_TRUE(zk::data::Sql::value(c, QStringLiteral("SELECT FIRST 1 DATA_CALIBRACAO FROM PARAMETROS_GERAIS")).isNull());

    TfrmParametros frm(dm);
    auto* data = qobject_cast<zk::grid::DateEdit*>(frm.campo(QStringLiteral("G.DATA_CALIBRACAO")));
    ASSERT_TRUE(data);
    data->setText(QStringLiteral("01/03"));
    frm.bbGravaClick();
    EXPECT_EQ(d->textos(), QStringList{QString::fromUtf8("Data da Calibração: data inválida.")});
    EXPECT_EQ(frm.paginaAtual(), QString::fromUtf8("Sistema (Página 6)"));
    EXPECT_NE(frm.result(), int(QDialog::Accepted));
    d->mostrados.clear();
    data->setText(QStringLiteral("01/03/2026"));
    frm.bbGravaClick();
    EXPECT_TRUE(d->mostrados.isEmpty()) << d->textos().join(u'|').toStdString();
    EXPECT_EQ(zk::data::Sql::value(c, QStringLiteral("SELECT FIRST 1 DATA_CALIBRACAO FROM PARAMETROS_GERAIS")).toDate(),
              QDate(2026, 3, 1));
}

// Several PPRA responsibles: the list of names shows with its label and the
// single engineer's list hides, and back.
TEST_F(ParametrosTela, SeveralResponsiblesShowTheirListInsteadOfTheEngineer)
{
    zktest::DialogosGuard d;
    TDMBase& dm = conecta();
    ASSERT_FALSE(HasFailure());
    TfrmParametros frm(dm);
    auto* mais = qobject_cast<QCheckBox*>(frm.campo(QStringLiteral("G.PPRA_MAIS_DE_UM_RESPONSAVEL")));
    QWidget* memo = frm.campo(QStringLiteral("G.PPRA_RESPONSAVEIS"));
    auto* engenheiro = frm.findChild<QComboBox*>(QStringLiteral("cbEngenheiroSeguranca"));
    ASSERT_TRUE(mais && memo && engenheiro);
    QLabel* rotulo = nullptr;
    for (QLabel* l : frm.findChildren<QLabel*>())
        if (l->buddy() == memo)
            rotulo = l;
    ASSERT_TRUE(rotulo);
    for (bool varios : {true, false}) {
        mais->setChecked(varios);
        EXPECT_EQ(memo->isHidden(), !varios);
        EXPECT_EQ(rotulo->isHidden(), !varios);
        EXPECT_EQ(engenheiro->isHidden(), varios);
    }
}

// The rows the program holds for the current action follow the save at once,
// the global row as well as the operator's.
TEST_F(ParametrosTela, ASaveIsWhatTheProgramReadsFromThenOn)
{
    zktest::DialogosGuard d;
    TDMBase& dm = conecta();
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(dm.parametros().gerais.ESOCIAL_AVISAR_DIAS_ANTES(), 10);
    TfrmParametros frm(dm);
    auto* esocial = qobject_cast<QSpinBox*>(frm.campo(QStringLiteral("G.ESOCIAL_AVISAR_DIAS_ANTES")));
    ASSERT_TRUE(esocial);
    esocial->setValue(12);
    frm.bbGravaClick();
    ASSERT_EQ(frm.result(), int(QDialog::Accepted)) << d->textos().join(u'|').toStdString();
    EXPECT_EQ(dm.parametros().gerais.ESOCIAL_AVISAR_DIAS_ANTES(), 12);
}
