// The screen gallery: opens every screen of the opener registry (and the few
// windows the shell opens by hand) offscreen on a 1366x768 screen, over a
// database with a client that has sectors, functions and employees, saves
// each as <build>/gallery/<name>.png and lists what is wrong with it.
//
// The rules it checks are in the Regras*.cpp files of this folder, each
// registered in Regras.h: a window fails when any rule finds a fault in it.
//
// Screens that cannot open without an outside service are listed in
// semServico with the reason; the test fails when one of them is no longer
// registered, so the list stays true.

#include "Regras.h"

#include "admin/screens/ClienteSel.h"
#include "admin/screens/ModelosCores.h"
#include "admin/screens/Senha.h"
#include "admin/screens/UsuariosCad.h"
#include "core/screens/DialogosQt.h"
#include "core/screens/Estilo.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/Todas.h"
#include "medical_record/screens/BaixaFichasTelas.h"
#include "medical_record/screens/ResultadoExamesTelas.h"
#include "medical_record/screens/SolicitacaoExamesTelas.h"
#include "pcmso/EscopoFixture.h"
#include "shell/Aplicacao.h"
#include "shell/Principal.h"
#include "shell/RegistroTelas.h"
#include "support/Construtores.h"
#include "support/InstalacaoGuard.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// Set before the application object exists: the offscreen screen is 1366x768.
const bool telaDaGaleria = [] {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + ZK_GALERIA_TELA);
    return true;
}();

using galeria::kAltura;
using galeria::kLargura;

// Screens the gallery cannot open here, and why.
const QMap<QString, QString>& semServico()
{
    // None today: the version screens read the maker's list on opening, and
    // the gallery points it at a closed local port (see SetUp).
    static const QMap<QString, QString> m;
    return m;
}

// Screens whose list stays empty until searched: the button the gallery
// presses so the list and the record forms show the fixture's rows.
const QMap<QString, QString>& buscaAoAbrir()
{
    static const QMap<QString, QString> m = {
        { QStringLiteral("TfrmEmpregadoCad"), QStringLiteral("bbBusca") },
    };
    return m;
}

} // namespace

class Galeria : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        // No screen reaches the internet: the maker's version list is a closed local port.
        instalacao.define(QStringLiteral("EnderecoDownloadVersoes"), QStringLiteral("http://127.0.0.1:9/download/"));
        // The colours of a real first start: the standard model in the user's INI.
        const QString pastaUsuario = tempDir() + QStringLiteral("/u");
        QDir().mkpath(pastaUsuario);
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.DirMeusDocumentosVelmorawork = pastaUsuario; });
        ModelosCores::aplica(ModelosCores::kPadrao, pastaUsuario, fonte());
        Geral::LeCores(Geral::ArquivoIniUsuario(pastaUsuario));

        auto& c = db();
        cliente = zktest::makeClient(c,
            { { "RAZAO_SOCIAL", "CONSTRUTORA HORIZONTE AZUL DE ENGENHARIA E SERVIÇOS LTDA" },
                { "FANTASIA", "HORIZONTE AZUL" }, { "CNAE", "8630501" } });
        int setor = 0, funcao = 0;
        for (const char* d : { "ADMINISTRATIVO", "PRODUÇÃO", "MANUTENÇÃO INDUSTRIAL" })
            setor = zktest::makeSector(c, cliente, { { "DESCRICAO", d } });
        for (const char* d : { "AUXILIAR ADMINISTRATIVO", "OPERADOR DE MÁQUINAS", "TÉCNICO DE SEGURANÇA DO TRABALHO" })
            funcao = zktest::makeFunction(c, cliente, { { "DESCRICAO", d } });
        for (const char* n :
            { "MARIA APARECIDA DOS SANTOS OLIVEIRA", "JOÃO CARLOS PEREIRA", "ANA LÚCIA FERREIRA DA SILVA" })
            zktest::makeEmployee(c, cliente, { { "NOME", n }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao } });
        // A PCMSO group with an exam line and an agent, so the scope screen's
        // pages open with something in them.
        const ContextoEscopo ano = zktest::escopo::anoBase(c, cliente, QDate::currentDate().year());
        const int grupo = zktest::escopo::grupo(c, ano, setor, QStringLiteral("MANUTENÇÃO INDUSTRIAL..."), { funcao });
        const QVariant exame
            = zk::data::Sql::value(c, QStringLiteral("SELECT FIRST 1 CODIGO FROM TIPO_EXAME ORDER BY CODIGO"));
        if (!exame.isNull())
            zktest::escopo::exame(c, grupo, exame.toString(), QStringLiteral("SSNNS"), 0, 12);
        zk::data::Sql::exec(c,
            QStringLiteral(
                "INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA) "
                "VALUES (1, 9001, 'F', 'RUÍDO CONTÍNUO OU INTERMITENTE', 'RUÍDO CONTÍNUO OU INTERMITENTE')"));
        zktest::escopo::agente(c, grupo, QStringLiteral("F"), 9001, QStringLiteral("C"));
        dm->cliente().seleciona(cliente);
        // A configured start date of the harmful-agent conditions, so the
        // scope screen's S-2240 page opens without asking for the setup.
        zk::data::Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET DATA_INICIO_COND_AGENTE_NOCIVOS = :D"),
            { { QStringLiteral("D"), QDateTime(QDate::currentDate(), QTime(0, 0)) } });
        // The operator may open the employee records: their pages are looked at too.
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos.VerifEmpregados = true; });

        // Qt's own texts in Portuguese, as the program loads them at start.
        static const bool traduzido = ZkApplication::instalaTraducoesQt();
        ASSERT_TRUE(traduzido) << "sem as traduções do Qt (pt_BR)";
        Inicializacao::registraTelasDoSistema();
        // The operators screen is registered by the start-up itself, over its data module.
        Telas::registra(QStringLiteral("TfrmUsuariosCad"),
            [this](QWidget* pai) -> QWidget* { return new TfrmUsuariosCad(*dm, pai); });

        QDir().mkpath(pastaGaleria());
        principal = std::make_unique<QWidget>();
        principal->setWindowTitle(QStringLiteral("Zorvik"));
        principal->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        principal->show();
    }
    void TearDown() override
    {
        principal.reset();
        Telas::limpa();
        TelaTest::TearDown();
    }

    static QString fonte() { return qEnvironmentVariable("ZK_SOURCE_DIR", QStringLiteral(ZK_SOURCE_DIR_GALERIA)); }
    static QString pastaGaleria()
    {
        return QDir(qEnvironmentVariable("ZK_BINARY_DIR", QDir::currentPath())).filePath(QStringLiteral("gallery"));
    }

    // Shows the window, saves its picture, and gives what is wrong with it.
    QStringList confere(QWidget* janela, const QString& nome)
    {
        QStringList falhas;
        if (!janela->isWindow())
            janela->setWindowFlag(Qt::Window, true);
        janela->show();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        QTest::qWait(20);
        galeria::aplica(galeria::Quando::Janela, janela, falhas);
        galeria::aplica(galeria::Quando::Vista, janela, falhas);
        janela->grab().save(QDir(pastaGaleria()).filePath(nome + QStringLiteral(".png")));
        // Every page of every tab widget, each brought forward with the pages that hold it.
        for (QTabWidget* abas : janela->findChildren<QTabWidget*>()) {
            if (galeria::interno(abas, janela))
                continue;
            for (int i = 0; i < abas->count(); ++i) {
                if (!abas->isTabVisible(i))
                    continue;
                // A page the screen's state disables is still looked at: the
                // tab is enabled for the look and disabled again after it.
                QList<QPair<QTabWidget*, int>> desativadas;
                const auto traz = [&](QTabWidget* t, int j) {
                    if (!t->isTabEnabled(j)) {
                        t->setTabEnabled(j, true);
                        desativadas.append({ t, j });
                    }
                    t->setCurrentIndex(j);
                };
                for (QWidget* w = abas; w && w != janela; w = w->parentWidget())
                    if (auto* acima
                        = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                        if (const int j = acima->indexOf(w); j >= 0)
                            traz(acima, j);
                traz(abas, i);
                QApplication::processEvents();
                const int antes = falhas.size();
                galeria::aplica(galeria::Quando::Vista, janela, falhas);
                for (int k = antes; k < falhas.size(); ++k)
                    falhas[k].prepend(QStringLiteral("[aba \"%1\"] ").arg(abas->tabText(i).remove(u'&')));
                janela->grab().save(
                    QDir(pastaGaleria())
                        .filePath(
                            QStringLiteral("%1-%2-%3.png")
                                .arg(nome, abas->objectName().isEmpty() ? QStringLiteral("abas") : abas->objectName())
                                .arg(i)));
                for (const auto& [t, j] : desativadas)
                    t->setTabEnabled(j, false);
            }
        }
        falhas.removeDuplicates();
        return falhas;
    }

    zktest::InstalacaoGuard instalacao;
    int cliente = 0;
    std::unique_ptr<QWidget> principal;
};

TEST_F(Galeria, TelaTemTamanhoDaGaleria)
{
    const QRect tela = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(tela.size(), QSize(kLargura, kAltura));
}

TEST_F(Galeria, CadaTelaRegistradaCabeNaTelaLegivelEEmPortugues)
{
    const QStringList nomes = Telas::nomes();
    // A registry that lost its screens must not pass for a tidy gallery.
    ASSERT_GE(nomes.size(), 25);
    for (auto it = semServico().cbegin(); it != semServico().cend(); ++it)
        EXPECT_TRUE(nomes.contains(it.key())) << it.key().toStdString() << " já não está registrada: tire-a da lista";
    // A screen with a key is built as its typed openings build it: the
    // key's factory with the key's empty input.
    QSet<QString> chaves;
    for (const Telas::Declarada& d : Telas::declaradas())
        chaves.insert(d.nome);
    int pelaChave = 0;
    for (const QString& nome : nomes) {
        if (semServico().contains(nome))
            continue;
        SCOPED_TRACE(nome.toStdString());
        QPointer<QWidget> janela;
        std::unique_ptr<QWidget> dono;
        if (QWidget* aberta = Telas::aberta(nome))
            janela = aberta;
        else if (chaves.contains(nome)) {
            const Telas::Fabrica fabrica = Telas::fabricaDaChave(nome);
            ASSERT_TRUE(fabrica) << nome.toStdString() << " tem chave mas está registrada só pelo nome";
            dono.reset(fabrica(principal.get()));
            janela = dono.get();
            ++pelaChave;
        } else {
            dono.reset(Telas::fabricaDe(nome)(principal.get()));
            janela = dono.get();
        }
        ASSERT_TRUE(janela) << nome.toStdString() << " não abriu";
        if (buscaAoAbrir().contains(nome)) {
            janela->show();
            QApplication::processEvents();
            auto* busca = janela->findChild<QAbstractButton*>(buscaAoAbrir().value(nome));
            ASSERT_NE(busca, nullptr) << nome.toStdString() << " sem o botão de busca";
            busca->click();
            QApplication::processEvents();
        }
        const QStringList falhas = confere(janela, nome);
        EXPECT_TRUE(falhas.isEmpty()) << nome.toStdString() << ":\n  "
                                      << falhas.join(QStringLiteral("\n  ")).toStdString();
        if (janela)
            janela->close();
    }
    EXPECT_GE(pelaChave, 20);
}

// The windows the shell opens outside the registry: the login, the main
// window, the client picker (F2) and the message boxes of the dialog service.
TEST_F(Galeria, LoginSeletorECaixasDeMensagem)
{
    {
        TfrmSenha login(*dm, principal.get());
        const QStringList falhas = confere(&login, QStringLiteral("TfrmSenha"));
        EXPECT_TRUE(falhas.isEmpty()) << "TfrmSenha:\n  " << falhas.join(QStringLiteral("\n  ")).toStdString();
    }
    {
        // The main window, as the start-up shows it: over the whole screen.
        TfrmPrincipal janela;
        janela.ligaDados(dm.get());
        janela.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        const QStringList falhas = confere(&janela, QStringLiteral("TfrmPrincipal"));
        EXPECT_TRUE(falhas.isEmpty()) << "TfrmPrincipal:\n  " << falhas.join(QStringLiteral("\n  ")).toStdString();
    }
    {
        TfrmClienteSel seletor(*dm, principal.get());
        seletor.show();
        QApplication::processEvents();
        if (seletor.bbBusca->isVisible()) {
            seletor.edtPesquisa->setText(QStringLiteral("CONSTRUTORA"));
            seletor.bbBusca->click();
        }
        EXPECT_GT(seletor.dbgManut->rowCount(), 0) << "o seletor não listou o cliente da galeria";
        QApplication::processEvents();
        const QStringList falhas = confere(&seletor, QStringLiteral("TfrmClienteSel"));
        EXPECT_TRUE(falhas.isEmpty()) << "TfrmClienteSel:\n  " << falhas.join(QStringLiteral("\n  ")).toStdString();
    }
    const struct {
        const char* nome;
        Dialogos::Icone icone;
        QList<Dialogos::Botao> botoes;
    } caixas[] = {
        { "Dialogos_erro", Dialogos::Icone::Erro, { Dialogos::Botao::Ok } },
        { "Dialogos_pergunta", Dialogos::Icone::Pergunta,
            { Dialogos::Botao::Sim, Dialogos::Botao::Nao, Dialogos::Botao::Cancelar } },
    };
    // A message box opens over the screen the user is on, and takes its look.
    QDialog tela(principal.get());
    tela.setObjectName(QStringLiteral("frmGaleria"));
    tela.resize(600, 400);
    Geral::CriaFundo(&tela);
    tela.show();
    QApplication::processEvents();
    {
        // Qt's standard buttons, as any screen's button box shows them.
        QDialog botoes(&tela);
        auto* caixa = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes
                | QDialogButtonBox::No | QDialogButtonBox::Close,
            &botoes);
        (new QVBoxLayout(&botoes))->addWidget(caixa);
        const QStringList falhas = confere(&botoes, QStringLiteral("BotoesPadraoQt"));
        EXPECT_TRUE(falhas.isEmpty()) << "BotoesPadraoQt:\n  " << falhas.join(QStringLiteral("\n  ")).toStdString();
    }
    for (const auto& c : caixas) {
        auto caixa = Dialogos::criaCaixa(QStringLiteral("Atenção"),
            QStringLiteral("Deseja gravar as alterações do cadastro?"), c.icone, c.botoes, c.botoes.front(), &tela);
        const QStringList falhas = confere(caixa.get(), QString::fromLatin1(c.nome));
        EXPECT_TRUE(falhas.isEmpty()) << c.nome << ":\n  " << falhas.join(QStringLiteral("\n  ")).toStdString();
    }
}

// Dialogs the record editor opens by hand.
TEST_F(Galeria, DialogosDoEditorDeFicha)
{
    TfrmFichaMedicaDataBaixaExCompl datas(
        BaixaEditor::datasIniciais(QDate(2024, 3, 6), QDate(2024, 6, 3)), QDate(2024, 3, 1), {}, principal.get());
    const QStringList falhas = confere(&datas, QStringLiteral("TfrmFichaMedicaDataBaixaExCompl"));
    EXPECT_TRUE(falhas.isEmpty()) << "TfrmFichaMedicaDataBaixaExCompl:\n  "
                                  << falhas.join(QStringLiteral("\n  ")).toStdString();
    auto& c = dm->dbTolvane();
    const int ficha = zktest::makeRecord(c, zktest::makeEmployee(c, zktest::makeClient(c)), { { "TIPO_EXAME", "1" } });
    const auto confereTela = [this](QWidget* w, const QString& nome) {
        const QStringList f = confere(w, nome);
        EXPECT_TRUE(f.isEmpty()) << nome.toStdString() << ":\n  " << f.join(QStringLiteral("\n  ")).toStdString();
    };
    {
        TfrmSolicitacaoExames tela(*dm, ficha, principal.get());
        confereTela(&tela, QStringLiteral("TfrmSolicitacaoExames"));
    }
    {
        TfrmSolicitacaoExamesAltera tela(principal.get());
        confereTela(&tela, QStringLiteral("TfrmSolicitacaoExamesAltera"));
    }
    {
        TfrmResultadoExames tela(*dm, ficha, principal.get());
        confereTela(&tela, QStringLiteral("TfrmResultadoExames"));
    }
}
