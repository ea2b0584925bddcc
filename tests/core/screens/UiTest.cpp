// The rights string and the menus it shows, the stored-string normalisation,
// the colour scheme and the form roles, and the error log and handler.
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Rights.h"
#include "core/screens/DialogosQt.h"
#include "core/screens/ErroHandler.h"
#include "core/screens/Estilo.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/grid/FormBuilder.h"
#include "support/DialogosRoteiro.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <stdexcept>

namespace Sql = zk::data::Sql;

namespace {

// Builds a key of full length with resto everywhere and 'S' at the given positions. Positions
// count from 1 while the string counts from 0, so {6} writes c[5]. They must lie between 1 and
// Rights::Tamanho, or the write falls outside the string.
QString chaveCom(std::initializer_list<int> posicoes, QChar resto = u'N')
{
    QString c(Rights::Tamanho, resto);
    for (int p : posicoes)
        c[p - 1] = u'S';
    return c;
}

TEST(RightsTest, FlagsComeFromTheirPositionsAndShortStringsGrantNothingBeyondTheirEnd)
{
    // Only the 'S' grants: the dot refuses its right, and flags whose position lies after the
    // third character read as false.
    const Rights r = Rights::daChave(QStringLiteral("S.S"));
    EXPECT_TRUE(r.VerifClientes);
    EXPECT_FALSE(r.VerifEmpregados);
    EXPECT_TRUE(r.VerifSetoresParcial);
    EXPECT_FALSE(r.VerifSetoresTotal);
    EXPECT_FALSE(r.Verif_PGR);
    EXPECT_TRUE(r.flag(QStringLiteral("VerifClientes")));
    // An unknown name answers false, just as a refused right does, and does not throw.
    EXPECT_FALSE(r.flag(QStringLiteral("NaoExiste")));
    EXPECT_EQ(Rights::nomes().first(), (QPair<int, QString>{1, QStringLiteral("VerifClientes")}));
    // A newly applied shorter string never keeps a right of the one before.
    Rights antes = Rights::daChave(Direitos::chaveTotal());
    EXPECT_TRUE(antes.Verif_PGR);
    antes = Rights::daChave(QStringLiteral("S"));
    EXPECT_FALSE(antes.Verif_PGR);
}

TEST(RightsTest, MenuItemsAndGroupsFollowThePositionsTable)
{
    struct Caso {
        std::initializer_list<int> posicoes;
        QStringList mostrados;
        QStringList escondidos;
    };
    // Each case grants a single position and names the items and groups that must appear with it.
    // Position 6 shows mFuncoes together with mCadastros, 138 opens two groups at once, and 29
    // leaves mCadastros hidden.
    const QList<Caso> casos = {
        {{6}, {QStringLiteral("mFuncoes"), QStringLiteral("mCadastros")}, {QStringLiteral("mSetores")}},
        {{29}, {}, {QStringLiteral("mCadastros")}},
        {{177},
         {QStringLiteral("mBaixaAutomaticaFichasMedicas"), QStringLiteral("mRelMedicinaTrab"), QStringLiteral("mRelatorios")},
         {QStringLiteral("mUtilitarios"), QStringLiteral("mRelFinanceiro")}},
        {{291}, {QStringLiteral("mAbsent_Tipos"), QStringLiteral("mAdicionais")}, {QStringLiteral("mAbsent_Bairros")}},
        {{44}, {QStringLiteral("mFatNotasFiscais"), QStringLiteral("mFinanceiro")}, {QStringLiteral("mPagar")}},
        {{138}, {QStringLiteral("mDocEntregues"), QStringLiteral("mRelMedicinaTrab"), QStringLiteral("mUtilitarios")}, {}},
        {{116}, {QStringLiteral("mFormatacaoLTCAT"), QStringLiteral("mLTCAT")}, {QStringLiteral("mPCMSO")}},
        {{322}, {QStringLiteral("mPGR_PlanoRespostaEmergencia"), QStringLiteral("mPGR_GRO")}, {QStringLiteral("mPGR_Inventario")}},
    };
    for (const Caso& caso : casos) {
        const Rights r = Rights::daChave(chaveCom(caso.posicoes));
        // With both switches false, mEmpresas stays hidden in every case. The last check of this
        // test turns both on and it appears, though the key grants no menu.
        const auto v = Direitos::visibilidadeMenus(r, false, false);
        for (const QString& m : caso.mostrados)
            EXPECT_TRUE(v.value(m)) << m.toStdString();
        // value() answers false for a name that is not in the map, so an item passes here whether
        // it is listed as hidden or not listed at all.
        for (const QString& m : caso.escondidos)
            EXPECT_FALSE(v.value(m)) << m.toStdString();
        EXPECT_FALSE(v.value(QStringLiteral("mEmpresas")));
    }
    // Position 248 sets its flag and shows no menu item at all.
    const Rights etiq = Rights::daChave(chaveCom({248}));
    EXPECT_TRUE(etiq.VerifAdm_EtiqAniv);
    const auto v = Direitos::visibilidadeMenus(etiq, false, false);
    // Walks the whole map instead of naming items, so a menu newly tied to position 248 fails
    // here.
    for (auto it = v.cbegin(); it != v.cend(); ++it)
        EXPECT_FALSE(it.value()) << it.key().toStdString();
    EXPECT_TRUE(Direitos::visibilidadeMenus(etiq, true, true).value(QStringLiteral("mEmpresas")));
}

TEST(RightsTest, DerivedFlagsAndToolbar)
{
    // Positions 3 and 4 are the partial and total rights over sectors, and 5 and 6 concern
    // functions in the same way. When both of a pair are granted, the total one holds and the
    // partial one is cleared.
    const Rights r = Rights::daChave(chaveCom({3, 4, 5, 6, 44}));
    EXPECT_TRUE(r.VerifFuncoesTotal);
    EXPECT_FALSE(r.VerifFuncoesParcial);
    EXPECT_TRUE(r.VerifSetoresTotal);
    EXPECT_FALSE(r.VerifSetoresParcial);
    EXPECT_TRUE(r.VerifMed_FaturamentoASO);
    const auto b = Direitos::visibilidadeBotoes(r);
    EXPECT_TRUE(b.value(QStringLiteral("sbFatAso")));
    EXPECT_TRUE(b.value(QStringLiteral("sbCid")));
    EXPECT_FALSE(b.value(QStringLiteral("sbEmpregado")));
    // The call-list rights bring the employee button back.
    EXPECT_TRUE(Direitos::visibilidadeBotoes(Rights::daChave(chaveCom({201, 208}))).value(QStringLiteral("sbEmpregado")));
}

class AjustaBaseTest : public zktest::DbTest {};

TEST_F(AjustaBaseTest, SupervisorGetsEveryRightAndOthersHaveTheirDotsStoredAsN)
{
    // The stored key refuses everything, so the full key found later can only come from the
    // adjustment.
    Sql::exec(db(), QStringLiteral("INSERT INTO OPERADORES (ID_USUARIO, ID_EMPRESA, NOME, ACESSO) VALUES (38, 1, 'SUPERVISOR', :A)"),
              {{QStringLiteral("A"), QString(400, u'N')}});
    Sql::exec(db(), QStringLiteral("INSERT INTO OPERADORES (ID_USUARIO, ID_EMPRESA, NOME, ACESSO) VALUES (58, 1, 'TECNICO', 'S.SN')"));
    // The data module opens the same database file by itself. What the test later reads through
    // db() is therefore what the module really wrote, not what it keeps in memory.
    TDMBase dm({tempDir() + QStringLiteral("/u"), tempDir(), {}});
    ConfigBD cfg;
    cfg.banco = dbPath();
    ASSERT_TRUE(dm.conectado(cfg));
    zktest::ajustaSessao(dm, [&](Sessao& s) { s.IdEmpresaSel = 1; });

    // Stands in for a login: the session gets the user's id and the same key as the stored row.
    zktest::ajustaSessao(dm, [&](Sessao& s) {
        s.IdUsuarioSel = 38;
        s.ChaveUsuario = QString(400, u'N');
    });
    // The order matters: the key is put right first and the rights are applied afterwards, so that
    // the flags follow the corrected key. After both, the session, the flags and the stored row
    // must agree.
    dm.ajustaChaveUsuario();
    dm.aplicaDireitos();
    EXPECT_EQ(dm.sessao().ChaveUsuario, Direitos::chaveTotal());
    EXPECT_TRUE(dm.sessao().Direitos.Verif_PGR);
    EXPECT_TRUE(dm.VerifAcessos);
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT ACESSO FROM OPERADORES WHERE ID_USUARIO = 38")).toString(),
              Direitos::chaveTotal());

    // The same module now changes user, so anything left over from the supervisor's full rights
    // would show in the checks below.
    zktest::ajustaSessao(dm, [&](Sessao& s) {
        s.IdUsuarioSel = 58;
        s.ChaveUsuario = QStringLiteral("S.SN");
    });
    dm.ajustaChaveUsuario();
    dm.aplicaDireitos();
    // Only the dot changes: "S.SN" becomes "SNSN", still four characters long and not filled up to
    // the full length.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT ACESSO FROM OPERADORES WHERE ID_USUARIO = 58")).toString(),
              QStringLiteral("SNSN"));
    EXPECT_TRUE(dm.sessao().Direitos.VerifClientes);
    EXPECT_TRUE(dm.sessao().Direitos.VerifSetoresParcial);
    EXPECT_FALSE(dm.sessao().Direitos.VerifEmpregados);
    // It was true for the supervisor a moment ago, so it must be worked out again for each user.
    EXPECT_FALSE(dm.VerifAcessos);
}

TEST(EstiloTest, ColoursReadBothNotationsAndTheFirstRunWritesTheDefaults)
{
    // The dollar sign marks hexadecimal, and the plain form is the same number in decimal:
    // 0xCC6633 is 13395507.
    EXPECT_EQ(Geral::CorBGR(QStringLiteral("$00CC6633")), Geral::CorBGR(QStringLiteral("13395507")));
    // The lowest byte is red, the reverse of the usual RRGGBB order, so 255 is pure red and not
    // blue.
    EXPECT_EQ(Geral::CorBGR(QStringLiteral("255")), QColor(255, 0, 0));
    // Starts as true, so the check proves that a failed reading clears it.
    bool ok = true;
    Geral::CorBGR(QStringLiteral("azul"), &ok);
    EXPECT_FALSE(ok);
    // The amount is taken from each channel: 255 - 30 = 225, which is 0xE1.
    EXPECT_EQ(Geral2::EscureceCor(QColor(255, 255, 255), 30), QColor(0xE1, 0xE1, 0xE1));
    // A channel stops at zero: 10 - 30 gives 0, while 100 and 200 become 70 and 170.
    EXPECT_EQ(Geral2::EscureceCor(QColor(10, 100, 200), 30), QColor(0, 70, 170));

    QTemporaryDir tmp;
    // The temporary folder is empty, so LeCores finds no file and takes its first-run path.
    const QString ini = tmp.filePath(QStringLiteral("VelmoraWork.INI"));
    const Geral::EsquemaCores& c = Geral::LeCores(ini);
    EXPECT_EQ(c.texto(QStringLiteral("CorFixa")), QStringLiteral("8388608"));
    const QSettings s(ini, QSettings::IniFormat);
    EXPECT_EQ(s.value(QStringLiteral("Cores/CONTROLE")).toString(), QStringLiteral("1"));
    EXPECT_EQ(s.value(QStringLiteral("Cores/FUNDO")).toString(), QStringLiteral("2"));
    EXPECT_EQ(s.value(QStringLiteral("Cores/CorTituloFundo")).toString(), QStringLiteral("$00CC6633"));
    // The first run does not write every key: these two must stay out of the file.
    EXPECT_FALSE(s.contains(QStringLiteral("Cores/PADRAO")));
    EXPECT_FALSE(s.contains(QStringLiteral("Cores/CorFonteFormulario")));
    // A value that is not an integer uses its key's default.
    Geral::DefineValorCor(QStringLiteral("CorFixa"), QStringLiteral("xyz"));
    // The default is 8388608, or 0x800000. Its high byte is blue, hence blue 0x80 with no red or
    // green.
    EXPECT_EQ(Geral::Cores().cor(QStringLiteral("CorFixa")), QColor(0, 0, 0x80));
}

TEST(EstiloTest, WidgetsTakeTheirRoleFromKindNameAndTag)
{
    QDialog f;
    f.setObjectName(QStringLiteral("frmTeste"));
    auto* lay = new QVBoxLayout(&f);
    // Makes a label whose name and tag alone decide its role. It is a child of the form, where
    // CriaFundo can find it.
    auto label = [&](const char* nome, int tag) {
        auto* l = new QLabel(&f);
        l->setObjectName(QString::fromLatin1(nome));
        l->setProperty("tag", tag);
        lay->addWidget(l);
        return l;
    };
    // The four labels cover the naming rules: "Label..." is caption text, "l..." is a value, the
    // same prefix with tag 1 marks a required field, and "Fixo..." is left without a role.
    QLabel* caption = label("LabelNome", 0);
    QLabel* valor = label("lNomeCliente", 0);
    QLabel* obrig = label("lObrigatorio", 1);
    QLabel* fixo = label("FixoTitulo", 0);
    auto* edit = new QLineEdit(&f);
    auto* lido = new QLineEdit(&f);
    // On an edit box tag 1 means something else than on a label: the box takes the look of a fixed
    // value.
    lido->setProperty("tag", 1);
    auto* cidade
        = new zk::grid::LookupBox({ .name = "dbeCidade" }, { .button = "bbCidade", .description = "lCidade" }, {}, &f);
    lay->addWidget(cidade);
    lay->addWidget(edit);
    lay->addWidget(lido);
    // Read before CriaFundo, which makes the form 30 pixels taller.
    const int altura = f.height();
    Geral::CriaFundo(&f);
    EXPECT_EQ(caption->property("zkPapel").toString(), QStringLiteral("texto"));
    EXPECT_EQ(valor->property("zkPapel").toString(), QStringLiteral("fixo"));
    EXPECT_EQ(obrig->property("zkPapel").toString(), QStringLiteral("obrigatorio"));
    // An invalid property means that it was never set, which is not the same as an empty role.
    EXPECT_FALSE(fixo->property("zkPapel").isValid());
    EXPECT_EQ(edit->property("zkPapel").toString(), QStringLiteral("edicao"));
    EXPECT_EQ(lido->property("zkPapel").toString(), QStringLiteral("fixo"));
    // A look-up's description is text beside its code, though named as a value.
    EXPECT_EQ(cidade->description()->property("zkPapel").toString(), QStringLiteral("texto"));
    EXPECT_EQ(f.height(), altura + 30);
    // The style sheet picks widgets by this property, so the role names set on the widgets and
    // those in the sheet must match.
    EXPECT_TRUE(f.styleSheet().contains(QStringLiteral("[zkPapel=\"fixo\"]")));
    // The search ignores case: the name in capitals finds lNomeCliente.
    EXPECT_EQ(Geral::ProcuraComponente(&f, QStringLiteral("LNOMECLIENTE")), valor);
}

// Each window, shown while the application bounds its windows, ends with its
// frame on the screen's available area, as small as its minimum lets it,
// unless it asked to open maximised. (The offscreen screen draws its frames
// before the first show; the gallery's screen does not, and checks the
// allowance for a frame not drawn yet.)
TEST(EstiloTest, EveryWindowShownFitsTheScreenWithItsFrame)
{
    QScreen* tela = QGuiApplication::primaryScreen();
    ASSERT_NE(tela, nullptr);
    const QRect r = tela->availableGeometry();
    // Larger than the area both ways, so width and height must both be cut.
    const QSize grande = r.size() + QSize(300, 200);
    const struct {
        const char* caso;
        QSize tamanho;
        QSize minimo;
        QPoint posicao; // (-1,-1): where the system puts it
        Qt::WindowFlags tipo;
        Qt::WindowStates estado;
        QSize esperado; // (-1,-1): the frame fits the area
    } casos[] = {
        { "maior que a tela", grande, {}, { -1, -1 }, Qt::Dialog, {}, { -1, -1 } },
        { "janela comum maior que a tela", grande, {}, { -1, -1 }, Qt::Window, {}, { -1, -1 } },
        { "sem moldura: toda a área", grande, {}, { -1, -1 }, Qt::Dialog | Qt::FramelessWindowHint, {}, r.size() },
        { "mínimo mais alto que a tela", grande, { 100, r.height() + 50 }, { -1, -1 }, Qt::Dialog, {},
            { -1, r.height() + 50 } },
        { "pequena fica como está", { 300, 200 }, {}, { -1, -1 }, Qt::Dialog, {}, { 300, 200 } },
        { "fora da tela volta a ela", { 300, 200 }, {}, { r.right() + 40, r.bottom() + 40 }, Qt::Dialog, {},
            { 300, 200 } },
        { "maximizada", { 300, 200 }, {}, { -1, -1 }, Qt::Window, Qt::WindowMaximized, { -1, -1 } },
    };
    // Installed on the application, so it sees every window shown from here on. The test owns it
    // and deletes it below, otherwise it would go on resizing the windows of later tests.
    QObject* filtro = Geral::InstalaAjusteDeJanelas(qApp);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QWidget janela(nullptr, c.tipo);
        // A minimum left out is an invalid size and counts as empty, so only the case that gives
        // one sets it.
        if (!c.minimo.isEmpty())
            janela.setMinimumSize(c.minimo);
        // Size, position and state are all set before show(), because the adjustment works on the
        // window as it is being shown.
        janela.resize(c.tamanho);
        if (c.posicao != QPoint(-1, -1))
            janela.move(c.posicao);
        janela.setWindowState(c.estado);
        janela.show();
        // Lets the adjustment and the window system's answers arrive before anything is measured.
        QApplication::processEvents();
        // For a maximised window only the state matters: its size belongs to the window system, so
        // the checks below are skipped.
        if (c.estado & Qt::WindowMaximized) {
            EXPECT_TRUE(janela.windowState() & Qt::WindowMaximized);
            continue;
        }
        if (c.esperado != QSize(-1, -1)) {
            // A width of -1 beside a real height occurs only in the case with the tall minimum. On
            // an area of 800x800 the window asks for 1100x1000 with a minimum height of 850: its
            // frame must come out 800 wide, and the window itself 850 high.
            if (c.esperado.width() >= 0) {
                EXPECT_EQ(janela.width(), c.esperado.width());
            } else {
                EXPECT_EQ(janela.frameGeometry().width(), r.width());
            }
            EXPECT_EQ(janela.height(), c.esperado.height());
        }
        // A window whose minimum is taller than the area cannot lie inside it, so the last check
        // does not apply.
        if (c.minimo.height() > r.height())
            continue;
        // The frame is measured, not the contents, since a title bar off the screen would leave
        // the window impossible to drag.
        const QRect g = janela.frameGeometry();
        EXPECT_TRUE(r.contains(g)) << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
    }
    // Deleting the filter also takes it off the application. The window that follows shows that
    // the cutting came from the filter and that it has stopped.
    delete filtro;
    // Without the filter a window keeps the size it was given.
    QWidget livre(nullptr, Qt::Dialog);
    livre.resize(grande);
    livre.show();
    QApplication::processEvents();
    EXPECT_EQ(livre.size(), grande);
}

// The service's message box opens centred over its window, a frameless one
// included (the connection settings), whoever else places windows.
TEST(EstiloTest, TheMessageBoxOpensOverItsWindow)
{
    // The filter also acts on the message box as it is shown, so the box must end up centred with
    // both at work.
    QObject* filtro = Geral::InstalaAjusteDeJanelas(qApp);
    for (const Qt::WindowFlags tipo : { Qt::Dialog | Qt::FramelessWindowHint, Qt::WindowFlags(Qt::Dialog) }) {
        QDialog pai(nullptr, tipo);
        pai.resize(560, 380);
        pai.move(400, 150);
        pai.show();
        QApplication::processEvents();
        const auto caixa = Dialogos::criaCaixa(QStringLiteral("Erro"), QStringLiteral("Empresa inexistente."),
            Dialogos::Icone::Erro, { Dialogos::Botao::Ok }, Dialogos::Botao::Ok, &pai);
        QRect g;
        // Queued before exec(), which does not return until the box closes. It runs inside the
        // box's own event loop, once the box is placed, and reads the geometry before accepting.
        QTimer::singleShot(0, caixa.get(), [&] {
            g = caixa->geometry();
            caixa->accept();
        });
        caixa->exec();
        EXPECT_TRUE(pai.geometry().contains(g)) << g.x() << "," << g.y();
        // manhattanLength adds the distances across and down, so 24 allows, say, 10 pixels one way
        // and 14 the other.
        EXPECT_LE((g.center() - pai.geometry().center()).manhattanLength(), 24) << g.x() << "," << g.y();
    }
    delete filtro;
}

TEST(ErroHandlerTest, TwoErrorsAppendTwoCompleteBlocks)
{
    QTemporaryDir tmp;
    const QString log = tmp.filePath(QStringLiteral("ErrosVelmora.txt"));
    Geral::DadosErro d;
    d.empresa = QStringLiteral("CLÍNICA");
    d.usuario = QStringLiteral("SUPERVISOR");
    d.classe = QStringLiteral("EIntOverflow");
    d.mensagem = QStringLiteral("estouro");
    // A fixed moment, so that the date line can be compared whole, day before month.
    d.data = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
    ASSERT_TRUE(Geral::GravaBlocoErro(log, Geral::BlocoErro(d)));
    d.classe = QStringLiteral("zk::DbError");
    // Writes to the same path again. The first block must survive, which the line count below
    // proves.
    ASSERT_TRUE(Geral::GravaBlocoErro(log, Geral::BlocoErro(d)));
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Compared as raw bytes, because decoding first would hide which encoding was written. The
    // file is opened without text translation, so the \r\n is seen as it stands.
    EXPECT_TRUE(bytes.contains("Empresa: CL\xC3\x8DNICA\r\n")); // UTF-8, the system's code page
    const QStringList linhas = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    // Each block is 23 lines, every one ended by \r\n, and the split leaves one empty piece after
    // the last: 2 * 23 + 1 = 47.
    ASSERT_EQ(linhas.size(), 2 * 23 + 1);
    EXPECT_EQ(linhas[4], QStringLiteral("Data: 04/03/2026 05:06:07"));
    // The description is looked up by class name, not taken from the message: "estouro" was the
    // message here.
    EXPECT_EQ(linhas[12], QStringLiteral("Descrição do Erro: Resultado de um cálculo inteiro excedeu o limite"));
    // A rule of 35 dashes and an empty line close the block, so the next one starts at index 23.
    EXPECT_EQ(linhas[21], QString(35, u'-'));
    EXPECT_EQ(linhas[22], QString());
    EXPECT_EQ(linhas[23 + 12], QStringLiteral("Descrição do Erro: Classe desconhecida."));
}

TEST(ErroHandlerTest, HandlerLogsAndShowsEveryErrorButTheSilentAbort)
{
    QTemporaryDir tmp;
    TDMBase dm({tmp.path(), tmp.path(), {}});
    zktest::ajustaSessao(dm, [&](Sessao& s) {
        // The handler takes the log's folder from the session, so the log lands in the temporary
        // folder.
        s.DirMeusDocumentosVelmorawork = tmp.path();
        s.IdUsuarioNome = QStringLiteral("RECEPCAO");
    });
    QStringList mostradas;
    const QString log = tmp.filePath(QStringLiteral("ErrosVelmora.txt"));
    // Takes the place of the error window, so nothing waits for a click. It holds references to
    // local variables and must be removed before they go out of scope.
    Geral::instalaApresentadorErro([&](const QString&, const QString& m, const QString& det) {
        mostradas << m;
        EXPECT_TRUE(det.startsWith(QStringLiteral("A aplicação gerou erro:\nEmpresa: ")));
        // The window names the log where it is, not a folder of another system.
        EXPECT_TRUE(det.contains(QStringLiteral("localizado em \"") + QDir::toNativeSeparators(log) + u'"'))
            << det.toStdString();
        EXPECT_FALSE(det.contains(QStringLiteral("Meus Documentos")));
    });
    // The silent abort comes first, while there is no log yet, so the missing file proves that
    // nothing was written.
    Geral::ManipulaExcecoes(nullptr, std::make_exception_ptr(zk::AbortoSilencioso()));
    EXPECT_FALSE(QFile::exists(log));
    // The sender gives the block its "Unit:" line, and std::overflow_error is logged under the
    // class name EIntOverflow.
    Geral::ManipulaExcecoes(&dm, std::make_exception_ptr(std::overflow_error("estouro")));
    // Without a sender the error is still logged, and to the same file: the session is reached
    // without being passed in.
    Geral::ManipulaExcecoes(nullptr, std::make_exception_ptr(zk::DbError(QStringLiteral("falha no banco"), {})));
    // An empty function takes the test's presenter out again before the variables it refers to are
    // gone.
    Geral::instalaApresentadorErro({});
    // Exactly two messages, in order, which also proves that the silent abort was not shown.
    ASSERT_EQ(mostradas, (QStringList{QStringLiteral("Mensagem: estouro"), QStringLiteral("Mensagem: falha no banco")}));
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString t = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(t.contains(QStringLiteral("Classe do Erro: EIntOverflow")));
    EXPECT_TRUE(t.contains(QStringLiteral("Unit: TDMBase")));
    EXPECT_TRUE(t.contains(QStringLiteral("Usuário Velmorawork: RECEPCAO")));
    EXPECT_TRUE(t.contains(QStringLiteral("Formulário: \r\n")));
    // Two blocks with two rules each. count() also counts overlapping matches, so a rule of 36
    // dashes would count twice and fail the check.
    EXPECT_EQ(t.count(QString(35, u'-')), 4);
}

} // namespace

namespace {
// Closes the message box that opens next, as a user pressing its button.
void fechaProximaCaixa()
{
    // Call it before the call that opens the box, since that call blocks until the box closes. The
    // timer fires in the box's event loop; if no modal window is up yet, it queues itself again.
    // Each call closes one box, and it keeps trying until one opens.
    QTimer::singleShot(0, [] {
        if (QWidget* caixa = QApplication::activeModalWidget())
            caixa->close();
        else
            fechaProximaCaixa();
    });
}
} // namespace

// A message box opens centred on the window it speaks for, also when the
// window manager has not made that window the active one (the login, at
// start): "Senha inválida" shows over the login, not in a corner.
TEST(DialogosQt, ABoxOpensCentredOnTheWindowItSpeaksFor)
{
    QDialog login;
    login.setWindowModality(Qt::ApplicationModal);
    login.setGeometry(150, 120, 420, 260);
    login.show();
    QApplication::processEvents();
    // Leaves the application without an active window, so the service has to find the login in
    // some other way. The assertion below makes sure that this really is the situation under test.
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);

    QWidget* pai = nullptr;
    QRect caixa;
    // Queued first, because mensagem() returns only after the box has closed. Parent and frame are
    // copied out before close(), since the box may no longer exist once the call returns.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            pai = box->parentWidget();
            caixa = box->frameGeometry();
            box->close();
        }
    });
    Dialogos::ServicoQt servico;
    servico.mensagem(QStringLiteral("Erro"), QStringLiteral("Senha inválida"), Dialogos::Icone::Erro);
    EXPECT_EQ(pai, &login);
    const QPoint desvio = caixa.center() - login.frameGeometry().center();
    // The distances across and down together may come to 4 pixels, enough for the rounding when a
    // size is odd and has no exact centre.
    EXPECT_LE(desvio.manhattanLength(), 4)
        << caixa.x() << "," << caixa.y() << " " << caixa.width() << "x" << caixa.height();
}

// After a message box closes the focus is back in the box the user was
// typing in, so the next keys reach it (a password after "Senha inválida").
TEST(DialogosQt, TheFocusReturnsToTheBoxTheUserWasTypingIn)
{
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* usuario = new QLineEdit(&janela);
    auto* senha = new QLineEdit(&janela);
    layout->addWidget(usuario);
    layout->addWidget(senha);
    janela.show();
    // A widget holds the application's focus only in the active window, so the window is activated
    // before the focus is set.
    QApplication::setActiveWindow(&janela);
    senha->setFocus();
    QApplication::processEvents();
    // If the focus were not here to begin with, the later checks could not show that it came back.
    ASSERT_EQ(QApplication::focusWidget(), senha);

    Dialogos::ServicoQt servico;
    fechaProximaCaixa();
    servico.mensagem(QStringLiteral("Atenção"), QStringLiteral("Senha inválida"), Dialogos::Icone::Erro);
    // The focus change may still be waiting in the event queue when the call returns.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), senha);

    // The first timer was used up by the message, so the question needs one of its own.
    fechaProximaCaixa();
    // The question is closed without a button being pressed, and its answer is ignored: only the
    // return of the focus counts.
    servico.pergunta(QStringLiteral("Confirmação"), QStringLiteral("Deseja continuar?"), Dialogos::Icone::Pergunta,
                     {Dialogos::Botao::Sim, Dialogos::Botao::Nao}, Dialogos::Botao::Nao);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), senha);
}
