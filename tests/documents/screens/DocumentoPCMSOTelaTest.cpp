// The assistant's PCMSO print as the program binds it: "&Visualizar PCMSO"
// opens the document in the shared preview and then its delivery protocol,
// "Gerar Sumario" stores the table of contents the next print shows, and the
// remembered choices are stored by a print that passed its checks only.
#include "AssistenteFixture.h"
#include "admin/ParametrosRegras.h"
#include "admin/screens/PreviewFR4.h"
#include "core/GeralDatas.h"
#include "core/GeralPCMSO.h"
#include "core/screens/EditorDeTextos.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesDocumentos.h"
#include "documents/Conteudos.h"
#include "documents/Cronogramas.h"
#include "documents/DocumentoPGR.h"
#include "documents/screens/AssistenteDocumentos.h"
#include "documents/screens/GrupoOpcoes.h"
#include "documents/screens/TelasDocumentos.h"
#include "pcmso/AnosBase.h"
#include "pcmso/EscopoFixture.h"
#include "platform/data/FirebirdClient.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/report/view/PreviewView.h"
#include "platform/richtext/RichTextDocument.h"
#include "support/InstalacaoGuard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTimer>

#include <QRegularExpression>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>

namespace Sql = zk::data::Sql;
using Tela = TfrmRelRelatorioAnualAssistentePPRA;

namespace {

// What one preview showed.
struct Visto {
    QString titulo;
    // Held as a value of its own, so a test can go through the pages after the preview that showed
    // them has been rejected.
    zk::report::PreparedReport relatorio;
};

// SetUp stores a complete client and selects it; a test then opens the assistant with abre(),
// ticks parts and options, prints with imprime() and reads the returned pages through textos() or
// dump(). A test that needs another client creates it and selects it before calling abre().
// Options that a test leaves alone keep what the assistant loaded when it opened.
class DocumentoPCMSOTela : public zktest::AssistenteTelaTest {
protected:
    void SetUp() override
    {
        // The base goes first because db(), dm and the dialog recorder used below come from it. A
        // fatal assertion leaves just the function it stands in, so the failure has to be asked
        // for here before going on.
        AssistenteTelaTest::SetUp();
        if (HasFatalFailure())
            return;
        // Both registrations must precede the first abre(): the assistant is created through the
        // screen registry, and imprime() waits for the preview window installed here.
        TfrmPreviewFR4::instala();
        registraTelasDocumentos();
        // cli has to be set before monta(), which hangs its rows on it, and the client is selected
        // last, once its data is complete. A failed assertion inside monta() ends monta() alone,
        // but googletest then skips the test body, so no test runs on half a client.
        cli = cliente(QStringLiteral("METALURGICA ALFA LTDA"));
        monta();
        dm->cliente().seleciona(cli);
    }
    void TearDown() override
    {
        // An empty handler takes back what SetUp installed, so tests that run later in the same
        // process do not get this preview window.
        zk::report::setPreviewHandler({});
        AssistenteTelaTest::TearDown();
    }

    // The walk's client: two sectors, three groups with an exam and an
    // employee, the schedule of the year, a chosen introduction, two chosen
    // annexes and two pre-annex files.
    void monta()
    {
        // The base year keys the groups and the schedule below, so a client without one stops the
        // setup here.
        ano = Geral2::ContextoPCMSO(db(), cli).anoBase;
        ASSERT_GT(ano, 0);
        ContextoEscopo ctx;
        ctx.idCliente = cli;
        ctx.anoBase = ano;
        // Texts printed by sector come out by description, so ADMINISTRATIVO precedes SOLDA
        // although it is created second; the test of the kept counts relies on that order.
        const int solda = zktest::makeSector(db(), cli, { { "DESCRICAO", "SOLDA" }, { "PRONTO_IMPRESSAO", "S" } });
        const int adm
            = zktest::makeSector(db(), cli, { { "DESCRICAO", "ADMINISTRATIVO" }, { "PRONTO_IMPRESSAO", "S" } });
        const int soldador = zktest::makeFunction(db(), cli, { { "DESCRICAO", "SOLDADOR" } });
        const int ajudante = zktest::makeFunction(db(), cli, { { "DESCRICAO", "AJUDANTE" } });
        const int auxiliar = zktest::makeFunction(db(), cli, { { "DESCRICAO", "AUXILIAR ADMINISTRATIVO" } });
        // SOLDA gets two groups with one function each and ADMINISTRATIVO a single one. The layout
        // test depends on this: two sector headings when printed by sector, three when each
        // function starts its own page.
        zktest::escopo::grupo(db(), ctx, solda, QStringLiteral("SOLDA A"), { soldador });
        zktest::escopo::grupo(db(), ctx, solda, QStringLiteral("SOLDA B"), { ajudante });
        zktest::escopo::grupo(db(), ctx, adm, QStringLiteral("ESCRITORIO"), { auxiliar });
        // The single employee makes the name a marker for the employee list: it is expected with
        // all parts printed and must be absent when only NR7 is.
        zktest::makeEmployee(
            db(), cli, { { "NOME", "JOAO DA SILVA" }, { "CODIGO_SETOR", solda }, { "CODIGO_FUNCAO", soldador } });

        AnosBase::garanteConfiguracaoPlano(db(), 1, 0, 0, QStringLiteral("PLANO"));
        // The header's first and last year come back as an optional, which is checked before it is
        // dereferenced for criaCabecalho().
        const auto anos = Cronogramas::anosDoCabecalho(db(), cli, ano);
        ASSERT_TRUE(anos.has_value());
        Cronogramas::criaCabecalho(db(), Cronogramas::Tipo::PCMSO, 1, cli, ano, anos->anoInicial, anos->anoFinal);

        // The returned id keys the text stored next. The description "Apresentação" is also the
        // title that the table of contents is expected to carry for this introduction.
        const int idIntro = Introducoes::grava(
            db(), QStringLiteral("PCMSO"), { 0, QStringLiteral("APRESENTACAO"), QStringLiteral("Apresentação") });
        // The placeholder is stored as it stands; replacing it with the client's name is left to
        // the print, and a test below compares the printed sentence.
        escreve(QStringLiteral("INTRODUCAO"),
            { { QStringLiteral("ID_CODIGO"), idIntro }, { QStringLiteral("ID_TIPO"), QStringLiteral("PCMSO") } },
            QStringLiteral("Apresentação da <<<CLIENTE>>>."));
        // The list is read after the introduction exists, so it contains it. marcaUnica() changes
        // the list in memory, and the choice reaches the database with the grava() that follows,
        // which also takes the rows stored so far.
        QVector<Introducoes::Item> intro = Introducoes::processa(db(), cli, QStringLiteral("PCMSO"));
        ASSERT_FALSE(intro.isEmpty());
        Introducoes::marcaUnica(intro, 0);
        Introducoes::grava(
            db(), cli, QStringLiteral("PCMSO"), intro, Introducoes::gravadas(db(), cli, QStringLiteral("PCMSO")));

        // The annex texts as the library's editor writes them.
        for (const char* nome : { "ANEXO DE RUIDO", "ANEXO DE VIBRACAO" }) {
            const int id = Anexos::grava(db(), 1, 0, QString::fromLatin1(nome));
            // The name is lowered inside the text, giving "Texto do anexo de ruido". The printed
            // body can therefore be told from the annex's title, which stays in capitals.
            escreve(QStringLiteral("ANEXOS"),
                { { QStringLiteral("ID_EMPRESA"), 1 }, { QStringLiteral("ID_INFORMACOES"), id } },
                QStringLiteral("Texto do ") + QString::fromLatin1(nome).toLower());
        }
        QVector<AnexosSel::Item> anexos = AnexosSel::processa(db(), cli, AnexosSel::Lista::PCMSO);
        // Each item's mark is assigned, not just added, so an annex with another kind of name ends
        // up unselected even if the list came with it marked.
        for (AnexosSel::Item& a : anexos)
            a.sel = a.descricao.startsWith(QStringLiteral("ANEXO DE"));
        AnexosSel::grava(db(), cli, AnexosSel::Lista::PCMSO, anexos);

        // Two slots are filled and the others stay as default-constructed. Together the two files
        // have three pages, the number of pictures the full print is expected to contain.
        PreAnexos::Vagas v;
        v[0] = pdf("dois.pdf");
        v[1] = pdf("um.pdf");
        PreAnexos::grava(
            db(), cli, QStringLiteral("PCMSO"), v, PreAnexos::gravadas(db(), cli, QStringLiteral("PCMSO")));
    }
    // A library text as its editor writes it.
    void escreve(const QString& chave, const QVariantMap& linha, const QString& texto)
    {
        Geral::instalaEditorDeTextos([texto](const Geral::PedidoEditorTextos&) {
            QTextDocument doc;
            doc.setPlainText(texto);
            return Geral::RespostaEditorTextos { QStringLiteral("SIM"), zk::richtext::saveDocument(&doc) };
        });
        DocumentosTexto::Contexto ctx;
        ctx.linha = linha;
        Geral::EditorDeTextos(db(), chave, QStringLiteral("0"), 0, 0, ctx);
        Geral::instalaEditorDeTextos({});
    }
    PreAnexos::Vaga pdf(const char* nome)
    {
        // The fixture is copied to the test's own folder and chosen from there, so the stored
        // choice does not point into the source tree. ZK_SOURCE_DIR must name the root of that
        // tree; when it is unset the path starts at "/tests" and no fixture is found.
        const QString destino = m_pasta.path() + u'/' + QLatin1String(nome);
        QFile::copy(qEnvironmentVariable("ZK_SOURCE_DIR") + QStringLiteral("/tests/platform/pdf/fixtures/")
                + QLatin1String(nome),
            destino);
        return PreAnexos::escolhido(destino, true);
    }

    // The assistant as the program creates it.
    std::unique_ptr<Tela> abre()
    {
        // Created without a parent, so no other widget deletes it: the unique_ptr returned below
        // is the owner, and closing a test's scope destroys the window.
        QWidget* w = Telas::fabricaDe(Chaves::AssistenteDocumentos.texto())(nullptr);
        auto* t = qobject_cast<Tela*>(w);
        EXPECT_TRUE(t);
        t->show();
        return std::unique_ptr<Tela>(t);
    }
    // The twelve parts: only those of `marcadas` ticked (0-based items).
    static void partes(Tela& t, const QList<int>& marcadas)
    {
        // All twelve boxes are set, not just the wanted ones, because a window may open with ticks
        // from a stored choice or keep those of an earlier print. Numbers are one below the
        // printed ones: { 4 } ticks "5 - NR7" and clears 0 to 3 and 5 to 11.
        for (int i = 0; i < 12; ++i)
            acha<QCheckBox>(t, QStringLiteral("cgOpcoesPCMSO_%1").arg(i).toLatin1().constData())
                ->setChecked(marcadas.contains(i));
    }
    // Presses "&Visualizar PCMSO" and gives back the previews it opened,
    // each closed as soon as it is seen.
    QList<Visto> imprime(Tela& t)
    {
        QList<Visto> vistos;
        // The watcher may be gone by the time it is looked at again; QPointer then reads null, and
        // deleting null does nothing.
        QPointer<QTimer> vigia;
        std::function<void()> espera = [&] {
            vigia = quandoAbrir<TfrmPreviewFR4>([&](TfrmPreviewFR4& p) {
                vistos.append({ p.titulo(), p.preview()->report() });
                // The next watcher is armed before this preview closes, because closing it lets
                // the print go on to its next preview, the protocol. The title and report are
                // taken first, while the window is still there.
                espera();
                p.reject();
            });
        };
        espera();
        // The click has to return after the last preview was closed, since the list is read right
        // behind it. The previews run inside the click, and the watcher is what ends them.
        clica(t, "bbImprimePCMSO");
        // One watcher more than there were previews has been armed: two previews leave a third
        // waiting. It refers to locals of this function, so it must not outlive the call.
        delete vigia.data(); // the watcher of a preview that never came
        return vistos;
    }
    static QStringList textos(const zk::report::PreparedReport& r, const QStringList& nomes)
    {
        // The texts come in page order and, within a page, in item order, whatever the order of
        // the names asked for. Asking for a title and a page object together thus gives title,
        // page, title, page as printed. An object that did not print adds nothing.
        QStringList out;
        for (const zk::report::PreparedPage& p : r.pages)
            for (const zk::report::PreparedItem& it : p.items)
                if (nomes.contains(it.name))
                    out << it.text;
        return out;
    }
    int linhasSumario()
    {
        // Counts for the fixture's client, cli, even when a test has selected another one.
        return Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM SUMARIO WHERE ID_CLIENTE = :C AND TIPO = 'PCMSO'"),
            { { QStringLiteral("C"), cli } })
            .toInt();
    }

    int cli = 0, ano = 0;
};

TEST_F(DocumentoPCMSOTela, EveryPartThenOnlyNR7ReachThePreviewAndTheProtocolFollows)
{
    zktest::InstalacaoGuard inst;
    struct Caso {
        // Parts are 0-based as in partes(). The two flags with defaults are named by the cases
        // that need them; the others print separate protocols and no client name on the
        // letterhead.
        const char* nome;
        QList<int> partes;
        bool resumido;
        bool doisEmUm = false;
        bool nomeNoTimbre = false;
    };
    // The order matters: the case with all parts comes first because its page count is what the
    // NR7 case is compared with. The combined case leaves the loop body early and takes no part in
    // that comparison.
    const Caso casos[] = {
        { "every part, full protocol, the client on the letterhead", { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }, false,
            false, true },
        { "only 5 - NR7, short protocol", { 4 }, true },
        { "the combined PCMSO and PGR protocol", { 4 }, false, true },
    };
    int paginasTodas = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // Both settings are written in each pass, also when they are off, so a case does not
        // inherit the value of the one before. They are set before the assistant opens.
        inst.define(QStringLiteral("ProtocoloPCMSOResumido"), k.resumido ? 1 : 0);
        inst.define(QStringLiteral("NomeClienteNoTimbrePCMSO"), k.nomeNoTimbre ? 1 : 0);
        auto t = abre();
        // Other tests put their own function here; this one prints through the binding that comes
        // with the created screen, so an empty one would make the rest meaningless.
        ASSERT_TRUE(t->mostraPCMSO) << "bound where the program creates the assistant";
        partes(*t, k.partes);
        t->grupos().marca(QStringLiteral("cgImprimirProtocolo"), true);
        t->grupos().marca(QStringLiteral("cg2em1"), k.doisEmUm);
        const QList<Visto> vistos = imprime(*t);
        if (k.doisEmUm) {
            ASSERT_EQ(vistos.size(), 2) << dialogos->textos().join(u'|').toStdString();
            EXPECT_EQ(vistos[1].titulo, DocumentoPGR::kTituloProtocoloPCMSO_PGR);
            // The signed receipt carries the programme's period.
            const QString corpo = textos(vistos[1].relatorio, { QStringLiteral("mProtCorpo") }).value(0);
            EXPECT_TRUE(
                corpo.contains(QRegularExpression(QStringLiteral("é \\d\\d/\\d\\d/\\d{4} A \\d\\d/\\d\\d/\\d{4}\\."))))
                << corpo.toStdString();
            continue;
        }
        ASSERT_EQ(vistos.size(), 2) << dialogos->textos().join(u'|').toStdString();
        EXPECT_EQ(vistos[0].titulo, QStringLiteral("Plano Anual do PCMSO"));
        EXPECT_EQ(vistos[1].titulo, QStringLiteral("Protocolo de entrega do PCMSO"));
        const zk::report::PreparedReport& doc = vistos[0].relatorio;
        ASSERT_GT(doc.pages.size(), 0);
        const QString texto = doc.dump();
        // The page headers' client name follows the installation setting.
        bool timbre = false;
        for (const zk::report::PreparedPage& pg : doc.pages)
            for (const zk::report::PreparedItem& it : pg.items)
                if (it.name.startsWith(u"mNomeCliente") && it.text == u"METALURGICA ALFA LTDA")
                    timbre = true;
        EXPECT_EQ(timbre, k.nomeNoTimbre);
        // The receipt names the client, without the panel's label.
        const QString protocolo = vistos[1].relatorio.dump();
        // The quotation marks belong to the search: they make it match a text that is the name
        // from start to end, not one that merely contains it.
        EXPECT_TRUE(protocolo.contains(QStringLiteral("\"METALURGICA ALFA LTDA\"")));
        EXPECT_FALSE(protocolo.contains(QStringLiteral("Cliente: ")));
        // The short protocol leaves out the request for the periodic exams.
        EXPECT_EQ(protocolo.contains(QStringLiteral("Solicitamos também providenciar")), !k.resumido);
        if (k.partes.size() == 12) {
            // Kept for the NR7 case, which must come out strictly shorter than this one.
            paginasTodas = int(doc.pages.size());
            for (const char* s : { "ADMINISTRATIVO", "* SOLDADOR", "* AJUDANTE", "* AUXILIAR ADMINISTRATIVO",
                     "JOAO DA SILVA", "Texto do anexo de ruido", "Texto do anexo de vibracao" })
                EXPECT_TRUE(texto.contains(QString::fromUtf8(s))) << s;
            // The two pre-annex files' three pages, as pictures.
            int imagens = 0;
            for (const zk::report::PreparedPage& p : doc.pages)
                for (const zk::report::PreparedItem& it : p.items)
                    if (it.name == u"ImgPDF" && !it.image.isNull())
                        ++imagens;
            EXPECT_EQ(imagens, 3);
        } else {
            EXPECT_LT(int(doc.pages.size()), paginasTodas);
            // The NR7 part alone must not bring along content of unticked parts: the function line
            // and the employee name were both required in the full print above.
            EXPECT_FALSE(texto.contains(QStringLiteral("* AJUDANTE")));
            EXPECT_FALSE(texto.contains(QStringLiteral("JOAO DA SILVA")));
        }
    }
}

// "Gerar Sumario": the generating print records and stores its lines once
// the previews are closed, and clears the tick; the next print shows them.
TEST_F(DocumentoPCMSOTela, TheGeneratedTableOfContentsIsStoredAndShownByTheNextPrint)
{
    const QStringList linha { QStringLiteral("mSumarioGrupoTitulo"), QStringLiteral("mSumarioGrupoPagina") };
    auto t = abre();
    // With the protocol off a print opens a single preview, so the size checked after imprime()
    // also shows that the document was not refused.
    partes(*t, { 0, 1, 3, 4, 7, 11 });
    t->grupos().marca(QStringLiteral("cgImprimirProtocolo"), false);
    t->grupos().marca(QStringLiteral("cgGerarSumarioPCMSO"), true);
    const QList<Visto> primeira = imprime(*t);
    ASSERT_EQ(primeira.size(), 1) << dialogos->textos().join(u'|').toStdString();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Você ativou a opção \"Gerar Sumário\".\nO arquivo de sumário do "
                                                 "PCMSO será substituído pelo novo gerado.\nConfirma geração e "
                                                 "substituição ???")));
    EXPECT_TRUE(textos(primeira[0].relatorio, linha).isEmpty()) << "the recording print shows what was stored before";
    EXPECT_GT(linhasSumario(), 0);
    EXPECT_FALSE(t->opcoes().marcada(QStringLiteral("cgGerarSumarioPCMSO")));

    // Each item's first line prints its title and page.
    const auto guardadas = Sql::rows(db(),
        QStringLiteral("SELECT ITEM, TITULO_ITEM, PAGINA FROM SUMARIO WHERE ID_CLIENTE = :C AND TIPO = 'PCMSO' "
                       "ORDER BY ITEM, SUBITEM"),
        { { QStringLiteral("C"), cli } });
    // Rebuilds what the page should show: a row counts when its ITEM differs from the row before,
    // which works because the query sorts by ITEM and SUBITEM. Rows (1, "A", 3), (1, "A", 4), (2,
    // "B", 5) give A, 3, B, 5. Titles are trimmed here and in the printed texts, so padding does
    // not decide the comparison.
    QStringList esperadas;
    int item = -1;
    for (const QSqlRecord& r : guardadas)
        if (r.value(0).toInt() != item) {
            item = r.value(0).toInt();
            esperadas << r.value(1).toString().trimmed() << r.value(2).toString();
        }
    ASSERT_FALSE(esperadas.isEmpty());
    EXPECT_TRUE(esperadas.contains(QStringLiteral("Planejamento do PCMSO")));

    const int antes = linhasSumario();
    // The same window prints again without being touched: its tick was cleared by the first print,
    // so this one reads the stored lines and must leave their number as it is.
    const QList<Visto> segunda = imprime(*t);
    ASSERT_EQ(segunda.size(), 1);
    QStringList mostradas;
    for (const QString& s : textos(segunda[0].relatorio, linha))
        mostradas << s.trimmed();
    EXPECT_EQ(mostradas, esperadas);
    EXPECT_EQ(linhasSumario(), antes) << "a print without the tick stores nothing";

    // Another desk holds the stored lines: storing fails whole, with its
    // message, and the tick is cleared all the same.
    struct SemEspera {
        // The old timeout is saved by the member initialiser, which runs before the constructor
        // body sets zero, and the destructor puts it back even when an assertion leaves the test
        // early. Without waiting, the blocked write fails at once; the lock is held by this same
        // test, so a longer wait could not see it released.
        const int antes = zk::data::firebird::lockTimeout();
        SemEspera() { zk::data::firebird::setLockTimeout(0); }
        ~SemEspera() { zk::data::firebird::setLockTimeout(antes); }
    } semEspera;
    const auto outra = outraMesa();
    {
        // The update changes no value, but it makes this open transaction the holder of the
        // client's rows until the scope closes, so the print inside the scope cannot replace them.
        zk::data::Transaction tr(*outra);
        Sql::exec(*outra, QStringLiteral("UPDATE SUMARIO SET PAGINA = PAGINA WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), cli } });
        // Fewer parts than in the first print, so a table of contents stored by mistake would be
        // likely to change the line count compared at the end.
        partes(*t, { 0, 1, 4 });
        t->grupos().marca(QStringLiteral("cgGerarSumarioPCMSO"), true);
        EXPECT_EQ(imprime(*t).size(), 1);
        EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Ocorreram erros na gravação do sumário.\rTente novamente, "
                                                     "persistindo o erro consulte o administrador do sistema.")))
            << dialogos->textos().join(u'|').toStdString();
        EXPECT_FALSE(t->opcoes().marcada(QStringLiteral("cgGerarSumarioPCMSO")));
    }
    // Read after the other desk's transaction is over. The old count shows that the failed store
    // did not leave the lines deleted or half replaced.
    EXPECT_EQ(linhasSumario(), antes);
}

// The ticks and the parts are stored by a print that passed its checks; a
// refused one leaves the stored choices as they were.
TEST_F(DocumentoPCMSOTela, OnlyAPrintThatPassedItsChecksStoresTheChoices)
{
    const auto marcada = [](Tela& t, const char* nome) { return acha<QCheckBox>(t, nome)->isChecked(); };
    {
        auto t = abre();
        // Nothing needs to be shown here, so the print's last step is replaced by an empty
        // function. The two assertions after it fix the starting state, because click() toggles
        // and would otherwise set the opposite.
        t->mostraPCMSO = [](Tela&, DadosPCMSO::Dados&, const ModeloPCMSO::Pedido&) {};
        ASSERT_FALSE(marcada(*t, "cgMostrarTermoMedicos"));
        ASSERT_TRUE(marcada(*t, "cgOpcoesPCMSO_4"));
        acha<QCheckBox>(*t, "cgMostrarTermoMedicos")->click();
        acha<QCheckBox>(*t, "cgOpcoesPCMSO_4")->click(); // NR7 off
        acha<QComboBox>(*t, "cbSetor_PCMSO")->setCurrentIndex(1); // "Seleção" without a sector
        clica(*t, "bbImprimePCMSO");
        ASSERT_TRUE(dialogos->mostrou(QStringLiteral("Favor checar pelo menos um setor.")));
    }
    {
        // A new window has to be opened to see what was stored: the refused one still carried the
        // changed ticks and was destroyed with its scope.
        auto t = abre();
        EXPECT_FALSE(marcada(*t, "cgMostrarTermoMedicos"));
        EXPECT_TRUE(marcada(*t, "cgOpcoesPCMSO_4"));
        bool mostrou = false;
        // The function runs when the checks have let the print through, so the flag separates an
        // accepted print from a refused one without producing a document.
        t->mostraPCMSO = [&](Tela&, DadosPCMSO::Dados&, const ModeloPCMSO::Pedido&) { mostrou = true; };
        acha<QCheckBox>(*t, "cgMostrarTermoMedicos")->click();
        acha<QCheckBox>(*t, "cgOpcoesPCMSO_4")->click();
        clica(*t, "bbImprimePCMSO");
        ASSERT_TRUE(mostrou) << dialogos->textos().join(u'|').toStdString();
    }
    // The third window must load the opposite of both starting values, term ticked and NR7
    // unticked, which only the accepted print can have stored.
    auto t = abre();
    EXPECT_TRUE(marcada(*t, "cgMostrarTermoMedicos"));
    EXPECT_FALSE(marcada(*t, "cgOpcoesPCMSO_4"));
}

// The chosen pre-introduction prints with the client's name in place of its
// placeholder, and a generating print records its contents line, which the
// next print shows.
TEST_F(DocumentoPCMSOTela, TheChosenPreIntroductionPrintsWithItsContentsLine)
{
    auto t = abre();
    partes(*t, { 0, 1, 2 });
    t->grupos().marca(QStringLiteral("cgImprimirProtocolo"), false);
    t->grupos().marca(QStringLiteral("cgGerarSumarioPCMSO"), true);
    const QList<Visto> primeira = imprime(*t);
    ASSERT_EQ(primeira.size(), 1) << dialogos->textos().join(u'|').toStdString();
    // The introduction must print as one object; a second one would mean that it was printed twice
    // or that another was chosen as well.
    const QStringList intro = textos(primeira[0].relatorio, { QStringLiteral("Sumario_Introducao") });
    ASSERT_EQ(intro.size(), 1) << primeira[0].relatorio.dump().toStdString();
    EXPECT_TRUE(intro[0].contains(QStringLiteral("Apresentação da METALURGICA ALFA LTDA."))) << intro[0].toStdString();
    EXPECT_FALSE(intro[0].contains(QStringLiteral("<<<CLIENTE>>>")));
    EXPECT_EQ(Sql::value(db(),
                  QStringLiteral("SELECT COUNT(*) FROM SUMARIO WHERE ID_CLIENTE = :C AND TIPO = 'PCMSO' AND "
                                 "TRIM(TITULO_ITEM) = 'Apresentação'"),
                  { { QStringLiteral("C"), cli } })
                  .toInt(),
        1);

    // The first print cleared the tick, so this one only displays. The title must now be among the
    // printed contents lines.
    const QList<Visto> segunda = imprime(*t);
    ASSERT_EQ(segunda.size(), 1);
    QStringList linhas;
    for (const QString& s : textos(segunda[0].relatorio, { QStringLiteral("mSumarioGrupoTitulo") }))
        linhas << s.trimmed();
    EXPECT_TRUE(linhas.contains(QStringLiteral("Apresentação"))) << linhas.join(u'|').toStdString();
}

// One period for the assistant's fields, the cover and the delivery row:
// the base year's stored one (the client's first year starts on the 1st of
// its month and ends the day before a year on, whatever its start day; the
// operator may move it); printing with or without the annual report keeps
// one delivery row for the period.
TEST_F(DocumentoPCMSOTela, TheScreenTheCoverAndTheDeliveryRowShareOnePeriod)
{
    struct Caso {
        const char* nome;
        int mes, dia;
        int movidoDias; // the stored period moved on by this many days
    };
    // With base year 2024 the first case runs from 01/03/2024 to 28/02/2025. The second has a day
    // that February lacks and must still start on 01/02/2024, ending on 31/01/2025. The third
    // moves both ends by nine days, to 10/03/2024 and 09/03/2025.
    const Caso casos[] = { { "the 1st of March", 3, 1, 0 }, { "day 31 of February", 2, 31, 0 },
        { "a period moved by the operator", 3, 1, 9 } };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // A client for each case keeps the delivery rows apart, so the single row expected at the
        // end belongs to this case's three prints.
        const int outro = zktest::makeClient(db(),
            { { QStringLiteral("RAZAO_SOCIAL"), QString::fromLatin1(k.nome).toUpper() },
                { QStringLiteral("MES_PPRA"), k.mes }, { QStringLiteral("DIA_INICIO_PCMSO_PPRA"), k.dia } });
        const int anoBase = Geral2::ContextoPCMSO(db(), outro).anoBase;
        ASSERT_GT(anoBase, 0);
        AnosBase::AnoBase gravado = AnosBase::anosBase(db(), outro).constLast();
        ASSERT_EQ(gravado.inicio, QDate(anoBase, k.mes, 1));
        ASSERT_EQ(gravado.fim, Geral::SomaAno(gravado.inicio, 1).addDays(-1));
        if (k.movidoDias > 0) {
            AnosBase::alteraPeriodo(
                db(), gravado, gravado.inicio.addDays(k.movidoDias), gravado.fim.addDays(k.movidoDias));
            // Read back after the change, so the expected dates are the stored ones and not a
            // calculation repeated by the test.
            gravado = AnosBase::anosBase(db(), outro).constLast();
        }
        dm->cliente().seleciona(outro);
        const QDate inicio = gravado.inicio;
        const QDate fim = gravado.fim;
        const QString br = QStringLiteral("dd/MM/yyyy");

        auto t = abre();
        EXPECT_EQ(acha<QLineEdit>(*t, "edtDataIni")->text(), inicio.toString(br));
        EXPECT_EQ(acha<QLineEdit>(*t, "edtDataFim")->text(), fim.toString(br));
        const QString legenda = acha<QLabel>(*t, "pPeriodoPPRA_PCMSO")->text();
        // The caption ends with the year in which the period ends, 2025 for a period from March
        // 2024. The cover is compared with this same caption further down.
        EXPECT_TRUE(legenda.endsWith(QStringLiteral("/%1").arg(fim.year()))) << legenda.toStdString();

        partes(*t, { 0, 8 });
        t->grupos().marca(QStringLiteral("cgImprimirProtocolo"), false);
        const QList<Visto> vistos = imprime(*t);
        ASSERT_EQ(vistos.size(), 1) << dialogos->textos().join(u'|').toStdString();
        EXPECT_EQ(textos(vistos[0].relatorio, { QStringLiteral("mAnoPlano") }).value(0), legenda);
        EXPECT_EQ(textos(vistos[0].relatorio, { QStringLiteral("mPeriodoDetalhado") }).value(0),
            inicio.toString(br) + QStringLiteral(" A ") + fim.toString(br));

        // Without the annual report, then with another filter end kept.
        partes(*t, { 0 });
        ASSERT_EQ(imprime(*t).size(), 1);
        partes(*t, { 0, 8 });
        acha<QLineEdit>(*t, "edtDataRelFim")->setText(fim.addDays(-10).toString(br));
        ASSERT_EQ(imprime(*t).size(), 1);
        const auto entregas = Sql::rows(db(),
            QStringLiteral("SELECT DATA_VENCIMENTO FROM DOCUMENTOS_ENTREGUES WHERE ID_CLIENTE = :C AND "
                           "ID_SERVICO = 'PCMSO'"),
            { { QStringLiteral("C"), outro } });
        // Three prints, one row. Its due date must be the end of the programme's period, not the
        // earlier filter end typed for the last print.
        ASSERT_EQ(entregas.size(), 1u);
        EXPECT_EQ(entregas[0].value(0).toDate(), fim);
    }
}

// A client of a new database: no pre-introduction chosen and no schedule of
// its programme years. The print refuses once, naming both parts, and
// nothing is recorded as delivered.
TEST_F(DocumentoPCMSOTela, TheFirstRefusalNamesEveryPartThatCannotPrint)
{
    const int novo = zktest::makeClient(db(),
        { { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CLIENTE NOVO LTDA") }, { QStringLiteral("MES_PPRA"), 3 },
            { QStringLiteral("DIA_INICIO_PCMSO_PPRA"), 1 } });
    // The client does have a base year, so the refusal has to come from the parts and not from a
    // missing programme.
    ASSERT_GT(Geral2::ContextoPCMSO(db(), novo).anoBase, 0);
    dm->cliente().seleciona(novo);
    auto t = abre();
    bool mostrou = false;
    t->mostraPCMSO = [&](Tela&, DadosPCMSO::Dados&, const ModeloPCMSO::Pedido&) { mostrou = true; };
    partes(*t, { 0, 2, 9 });
    // Emptied just before the click, so the single message required below is the one given by this
    // print.
    dialogos->mostrados.clear();
    clica(*t, "bbImprimePCMSO");
    EXPECT_FALSE(mostrou);
    ASSERT_EQ(dialogos->textos().size(), 1) << dialogos->textos().join(u'|').toStdString();
    const QString m = dialogos->textos().front();
    // The first obstacle is told in full and the others are appended by name, hence one check on
    // the start and one on the end of the same message.
    EXPECT_TRUE(m.startsWith(QStringLiteral("Não há pré-introducção selecionada no PCMSO"))) << m.toStdString();
    EXPECT_TRUE(m.endsWith(QStringLiteral("Também não podem ser impressas: Cronograma."))) << m.toStdString();
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM DOCUMENTOS_ENTREGUES WHERE ID_CLIENTE = :C"),
                  { { QStringLiteral("C"), novo } })
                  .toInt(),
        0);
}

// "Manter a qtd. de empregados lançada": each sector prints the count the
// list shows, typed after the last store or not.
TEST_F(DocumentoPCMSOTela, KeptCountsPrintAsTheListShowsThem)
{
    auto t = abre();
    auto* grade = acha<QTableWidget>(*t, "dbgQtdEmptregados");
    // Stays at -1 when the sector is not listed, and the assertion after the loop stops the test
    // before it is used as a row. Column 1 holds the description, column 2 the count.
    int solda = -1;
    for (int i = 0; i < grade->rowCount(); ++i)
        if (grade->item(i, 1)->text() == u"SOLDA")
            solda = i;
    ASSERT_GE(solda, 0);
    // Three numbers compete for this sector: one registered employee, 3 stored and 7 typed
    // afterwards without storing. Only the 7 on screen may print.
    grade->item(solda, 2)->setText(QStringLiteral("3"));
    ASSERT_TRUE(t->bbGravaQtdClick());
    grade->item(solda, 2)->setText(QStringLiteral("7"));
    acha<QCheckBox>(*t, "cgLancManual")->setChecked(true);
    partes(*t, { 7 });
    t->grupos().marca(QStringLiteral("cgImprimirProtocolo"), false);
    const QList<Visto> vistos = imprime(*t);
    ASSERT_EQ(vistos.size(), 1) << dialogos->textos().join(u'|').toStdString();
    // Each sector once, by description: the office has none.
    QStringList qtd;
    for (const QString& s : textos(vistos[0].relatorio, { QStringLiteral("mQtdEmpSetor") }))
        qtd << s.trimmed();
    // The office comes first by description and the welding sector second. Joining the texts also
    // checks that no sector prints twice.
    EXPECT_EQ(qtd.join(u'|'), QStringLiteral("0|7"));
}

// The coordinator block of the identification page and the nomination term
// name the physician the client's kind of coordinator points to: the
// parameters' one for "Padrão" (every new client's kind), the client's own
// for "Específico".
TEST_F(DocumentoPCMSOTela, TheCoordinatorIsTheOneTheClientsKindNames)
{
    const auto medico = [&](int id, const char* nome, const char* crm, const char* nit, const char* mtb) {
        Sql::exec(db(),
            QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, TIPO, NOME, CRM, NIT, REG_MTB, TITULO_MOSTRAR_ASO) "
                           "VALUES (:I, 'M', :N, :C, :T, :B, 'Dr(a).')"),
            { { QStringLiteral("I"), id }, { QStringLiteral("N"), QString::fromLatin1(nome) },
                { QStringLiteral("C"), QString::fromLatin1(crm) }, { QStringLiteral("T"), QString::fromLatin1(nit) },
                { QStringLiteral("B"), QString::fromLatin1(mtb) } });
    };
    medico(801, "DRA. ANA PADRAO", "11111", "100.200.300", "MTB-11");
    medico(802, "DR. BRUNO PROPRIO", "22222", "400.500.600", "MTB-22");
    // The parameters are loaded whole, changed in one field and stored again, so the other
    // settings keep their values. They refer to the physician by name, while the client's row uses
    // the id.
    ParametrosRegras::Parametros par
        = ParametrosRegras::carrega(db(), dm->sessao().IdEmpresaSel, dm->sessao().IdUsuarioSel);
    par.medicoCoordenador = QStringLiteral("DRA. ANA PADRAO");
    ParametrosRegras::grava(db(), par);

    struct Caso {
        const char* tipo;
        int proprio;
        const char *nome, *crm, *nit;
    };
    // The second case is the telling one: the client has physician 802 of its own, but kind "P"
    // must still lead to the parameters' one.
    const Caso casos[] = {
        { "P", 0, "DRA. ANA PADRAO", "CRM: 11111", "NIT: 100.200.300" },
        { "P", 802, "DRA. ANA PADRAO", "CRM: 11111", "NIT: 100.200.300" },
        { "E", 802, "DR. BRUNO PROPRIO", "CRM: 22222", "NIT: 400.500.600" },
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.tipo) + " " + std::to_string(k.proprio));
        // Written before the assistant is opened, so the window and the print both start from this
        // case's coordinator.
        Sql::exec(db(),
            QStringLiteral("UPDATE CLIENTE SET COORDENACAO_TIPO = 1, TIPO_MEDICO_COORDENADOR = :T, "
                           "ID_MEDICO_COORDENADOR = :M WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("T"), QString::fromLatin1(k.tipo) }, { QStringLiteral("M"), k.proprio },
                { QStringLiteral("C"), cli } });
        auto t = abre();
        partes(*t, { 0, 4 });
        t->grupos().marca(QStringLiteral("cgImprimirProtocolo"), false);
        t->grupos().marca(QStringLiteral("cgMostrarTermoMedicos"), true);
        const QList<Visto> vistos = imprime(*t);
        ASSERT_EQ(vistos.size(), 1) << dialogos->textos().join(u'|').toStdString();
        const zk::report::PreparedReport& doc = vistos[0].relatorio;
        // Joining the matches makes a second coordinator block fail the comparison, even if it
        // repeated the right name.
        EXPECT_EQ(textos(doc, { QStringLiteral("mCoordenador") }).join(u'|'), QString::fromLatin1(k.nome));
        EXPECT_TRUE(textos(doc, { QStringLiteral("mCRM") }).value(0).startsWith(QLatin1String(k.crm)));
        EXPECT_EQ(textos(doc, { QStringLiteral("mNIT") }).value(0), QString::fromLatin1(k.nit));
        const QString termo = textos(doc, { QStringLiteral("mTermo") }).value(0);
        // mid(5) drops the five characters "CRM: ", so the first case looks for "Dr(a). DRA. ANA
        // PADRAO, CRM 11111" inside the term.
        EXPECT_TRUE(termo.contains(
            QStringLiteral("Dr(a). %1, CRM %2").arg(QString::fromLatin1(k.nome), QString::fromLatin1(k.crm).mid(5))))
            << termo.toStdString();
    }
}

// "9 - Relatório Anual" over a period without closed records prints no page
// of it (the landscape Quadro III pages with only the coordinator's block
// were all it gave), while the rest of the document prints.
TEST_F(DocumentoPCMSOTela, AnAnnualReportWithoutClosedRecordsPrintsNoPage)
{
    auto t = abre();
    // Item 8 is "9 - Relatório Anual". The fixture stores no closed records, so the seeded client
    // is already the case under test.
    partes(*t, { 0, 8 });
    t->grupos().marca(QStringLiteral("cgImprimirProtocolo"), false);
    const QList<Visto> vistos = imprime(*t);
    ASSERT_EQ(vistos.size(), 1) << dialogos->textos().join(u'|').toStdString();
    const zk::report::PreparedReport& doc = vistos[0].relatorio;
    // The rest of this document is upright, so one landscape page is enough to show that the
    // annual report left something behind.
    int paisagem = 0;
    for (const zk::report::PreparedPage& pg : doc.pages)
        paisagem += pg.orientation == QPageLayout::Landscape ? 1 : 0;
    EXPECT_EQ(paisagem, 0);
    EXPECT_TRUE(
        textos(doc, { QStringLiteral("mQuadro3ClinicosCoordenador"), QStringLiteral("mQuadro3ComplementCoordenador") })
            .isEmpty());
    EXPECT_FALSE(textos(doc, { QStringLiteral("mCoordenador") }).isEmpty()) << "the cover still prints";
}

// The assistant's layout options of the employee list and of the formatting
// part, each ticked and unticked, as the prepared pages show them.
TEST_F(DocumentoPCMSOTela, LayoutOptionsReachThePages)
{
    // The pages an object of that name printed on, with its texts.
    const auto onde = [](const zk::report::PreparedReport& r, const QString& nome) {
        // One entry per printed object, not per page: two headings on page 3 give { 3, 3 }. The
        // size therefore counts appearances, and comparing neighbours tells whether they share a
        // page.
        QList<int> l;
        for (int p = 0; p < r.pages.size(); ++p)
            for (const zk::report::PreparedItem& it : r.pages[p].items)
                if (it.name == nome)
                    l << p;
        return l;
    };
    const auto largura = [](const zk::report::PreparedReport& r, const QString& nome) {
        // Width of the first match, or 0.0 when there is none. A missing fourth column thus fails
        // the "wider than" check below. The literal is a double because both returns must deduce
        // the same type.
        for (const zk::report::PreparedPage& p : r.pages)
            for (const zk::report::PreparedItem& it : p.items)
                if (it.name == nome)
                    return it.rect.width();
        return 0.0;
    };
    struct Caso {
        const char* opcao;
        std::function<bool(const zk::report::PreparedReport&)> marcada, desmarcada;
    };
    const Caso casos[] = {
        { "cgCBO",
            [&](const auto& r) {
                return !onde(r, QStringLiteral("mEmp5")).isEmpty() && !onde(r, QStringLiteral("mRotEmp5")).isEmpty();
            },
            [&](const auto& r) {
                // Without the option the fifth column and its heading disappear, and the fourth
                // must take up the room, which shows as being wider than the second.
                return onde(r, QStringLiteral("mEmp5")).isEmpty() && onde(r, QStringLiteral("mRotEmp5")).isEmpty()
                    && largura(r, QStringLiteral("mEmp4")) > largura(r, QStringLiteral("mEmp2"));
            } },
        { "cgMostrarDescricaoAtivPCMSO",
            [&](const auto& r) { return !onde(r, QStringLiteral("mDescricaoFuncao")).isEmpty(); },
            [&](const auto& r) { return onde(r, QStringLiteral("mDescricaoFuncao")).isEmpty(); } },
        { "cgSaltarSetorPCMSO",
            [&](const auto& r) {
                // The two headings are the two sectors; the size is checked first, so the indexes
                // exist when the pages are compared.
                const QList<int> p = onde(r, QStringLiteral("mDescSetor"));
                return p.size() == 2 && p[0] != p[1];
            },
            [&](const auto& r) {
                const QList<int> p = onde(r, QStringLiteral("mDescSetor"));
                return p.size() == 2 && p[0] == p[1];
            } },
        // The welding sector's two functions each on its own page.
        { "cgSaltarFuncaoPCMSO",
            [&](const auto& r) {
                // Three headings: the welding sector's is repeated for its second function, and
                // the office adds one. Without the option the repetition goes and two remain.
                const QList<int> p = onde(r, QStringLiteral("mDescSetor"));
                return p.size() == 3 && p[0] != p[1] && p[1] != p[2];
            },
            [&](const auto& r) { return onde(r, QStringLiteral("mDescSetor")).size() == 2; } },
    };
    for (const Caso& k : casos)
        for (const bool marca : { true, false }) {
            SCOPED_TRACE(std::string(k.opcao) + (marca ? " ticked" : " unticked"));
            auto t = abre();
            partes(*t, { 5, 7 });
            t->grupos().marca(QStringLiteral("cgImprimirProtocolo"), false);
            // The options are stored by each accepted print, so a new window may open with those
            // of the previous pass. Clearing all four first and setting the tested one afterwards
            // leaves a single difference between the ticked and the unticked print.
            for (const Caso& outro : casos)
                t->grupos().marca(QLatin1String(outro.opcao), false);
            t->grupos().marca(QLatin1String(k.opcao), marca);
            const QList<Visto> vistos = imprime(*t);
            ASSERT_EQ(vistos.size(), 1) << dialogos->textos().join(u'|').toStdString();
            EXPECT_TRUE((marca ? k.marcada : k.desmarcada)(vistos[0].relatorio));
        }
}

} // namespace
