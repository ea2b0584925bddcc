// The screen gallery: opens every screen of the opener registry (and the few
// windows the shell opens by hand) offscreen on a 1366x768 screen, over a
// database with a client that has sectors, functions and employees, saves
// each as <build>/gallery/<name>.png and lists what is wrong with it.
//
// It looks as a user does: a full-rights operator with the start-up's
// regional settings; lists searched; each tab page brought forward by its
// tab (a page that does not come forward is a fault, and a disabled tab is
// never forced open); a record screen's pages pictured in its edit state,
// on the list's first row ("Altera") and on a new record ("Inclui"), left
// with "Cancela". Two pictures of different views that are pixel-identical
// mean the screen did not change between them: a fault.
//
// The rules it checks are in the Regras*.cpp files of this folder, each
// registered in Regras.h: a window fails when any rule finds a fault in it.
//
// Screens that cannot open without an outside service are listed in
// semServico with the reason; the test fails when one of them is no longer
// registered, so the list stays true.

#include "Regras.h"

#include "adjust_tool/screens/Main.h"
#include "admin/screens/ClienteSel.h"
#include "admin/screens/ModelosCores.h"
#include "admin/screens/Senha.h"
#include "admin/screens/UsuariosCad.h"
#include "contracts/Atendimentos.h"
#include "contracts/Contratos.h"
#include "contracts/Convenios.h"
#include "contracts/Pacientes.h"
#include "contracts/screens/ConveniosMovimento.h"
#include "core/GeralSistema.h"
#include "core/Rights.h"
#include "core/screens/DialogosQt.h"
#include "core/screens/Estilo.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/Todas.h"
#include "documents/Cronogramas.h"
#include "documents/screens/AnexosCad.h"
#include "documents/screens/AnexosPDFs.h"
#include "documents/screens/AnexosSelecao.h"
#include "documents/screens/CronogramaDialogos.h"
#include "documents/screens/RevisaoSetores.h"
#include "documents/screens/TextosCad.h"
#include "finance/Historicos.h"
#include "finance/screens/FluxoCaixaCad.h"
#include "finance/screens/FluxoCaixaCadFiltro.h"
#include "finance/screens/FluxoCaixaVisoes.h"
#include "finance/screens/FormaPagamento.h"
#include "finance/screens/PagarCad.h"
#include "finance/screens/PagarCadAgil.h"
#include "finance/screens/PagarCadFiltro.h"
#include "finance/screens/PagarCadImp.h"
#include "finance/screens/PagarCadRateio.h"
#include "finance/screens/ReceberCad.h"
#include "ltcat_ppp/Importacao.h"
#include "ltcat_ppp/ListasLtcat.h"
#include "ltcat_ppp/Ltcat.h"
#include "ltcat_ppp/screens/AnexoIVDec3048.h"
#include "ltcat_ppp/screens/ClonaCamposLTCAT.h"
#include "ltcat_ppp/screens/FormatacaoLTCATManut.h"
#include "ltcat_ppp/screens/RelRelatorioAssistenteLTCAT.h"
#include "ltcat_ppp/screens/RelatorioPPP.h"
#include "medical_record/screens/BaixaFichasTelas.h"
#include "medical_record/screens/FichaMedicaCad.h"
#include "medical_record/screens/ResultadoExamesTelas.h"
#include "medical_record/screens/SolicitacaoExamesTelas.h"
#include "pcmso/EscopoFixture.h"
#include "pgr/ImportacaoPCMSO.h"
#include "pgr/InventarioPGR.h"
#include "pgr/screens/AvaliacoesPGRTela.h"
#include "pgr/screens/ControleRevisoesTela.h"
#include "pgr/screens/ImportaPCMSOTela.h"
#include "pgr/screens/ImportacaoEntreGHETela.h"
#include "pgr/screens/InputVelmora.h"
#include "pgr/screens/LancFuncoesGHE.h"
#include "pgr/screens/PGRClona.h"
#include "pgr/screens/PerigoRiscoEdicao.h"
#include "pgr/screens/PlanoAcaoEdicao.h"
#include "pgr/screens/SetorSelPGR.h"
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
#include <QImage>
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
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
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

// Known faults still to fix, that the gallery's new views show (searched
// lists, a full-rights operator, regional settings): the screen and the start
// of the fault's lines. Each is skipped until fixed; take it out then.
const QList<QPair<QString, QString>>& faltasConhecidas()
{
    static const QList<QPair<QString, QString>> l = {};
    return l;
}

// Clicks `b`; a modal window it opens (a question of the screen's own, a
// picker, another screen) is closed so the gallery goes on with the window it
// looks at. True when one opened.
bool clicaSemPrender(QAbstractButton* b, QWidget* janela)
{
    QTimer fecha;
    bool abriu = false;
    QObject::connect(&fecha, &QTimer::timeout, [janela, &abriu] {
        if (QWidget* m = QApplication::activeModalWidget(); m && m != janela) {
            abriu = true;
            if (auto* d = qobject_cast<QDialog*>(m))
                d->reject();
            else
                m->close();
        }
    });
    fecha.start(20);
    b->click();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    return abriu;
}

// The window's own button named `nome` (not one of Qt's inner parts).
QAbstractButton* botaoDe(QWidget* janela, const QString& nome)
{
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>(nome))
        if (!galeria::interno(b, janela))
            return b;
    return nullptr;
}

// The tab widgets above `w` and the page of each that holds it, outermost first.
QList<QPair<QTabWidget*, int>> abasAcima(QWidget* w, QWidget* janela)
{
    QList<QPair<QTabWidget*, int>> caminho;
    for (; w && w != janela; w = w->parentWidget())
        if (auto* acima = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            if (const int j = acima->indexOf(w); j >= 0)
                caminho.prepend({ acima, j });
    return caminho;
}

// Brings forward the pages that hold `w`, as a user clicks their tabs; false
// when one of those tabs is disabled or hidden in the screen's state.
bool trazPaginasDe(QWidget* w, QWidget* janela)
{
    const auto caminho = abasAcima(w, janela);
    for (const auto& [t, j] : caminho)
        if (!t->isTabEnabled(j) || !t->isTabVisible(j))
            return false;
    for (const auto& [t, j] : caminho)
        t->setCurrentIndex(j);
    QApplication::processEvents();
    return true;
}

// The list a search fills: the registry pattern's grid, else the window's
// first item view.
QAbstractItemView* listaDe(QWidget* janela)
{
    if (auto* g = janela->findChild<QAbstractItemView*>(QStringLiteral("dbgManut")))
        return g;
    for (QAbstractItemView* v : janela->findChildren<QAbstractItemView*>())
        if (!galeria::interno(v, janela) && v->model())
            return v;
    return nullptr;
}

// Runs the window's searches, so its lists show the fixture's rows as they
// show a user who searched: every visible "Busca" button pressed, and where a
// closed search of an empty text finds nothing, a letter every name of the
// fixture holds, searched anywhere in the column.
void buscaTudo(QWidget* janela)
{
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>(QStringLiteral("bbBusca"))) {
        if (galeria::interno(b, janela) || !b->isVisible() || !b->isEnabled())
            continue;
        clicaSemPrender(b, janela);
        QAbstractItemView* lista = listaDe(janela);
        auto* texto = janela->findChild<QLineEdit*>(QStringLiteral("mePesquisa"));
        if (lista && lista->model() && lista->model()->rowCount() == 0 && texto && texto->text().isEmpty()
            && texto->isVisible()) {
            if (auto* qualquer = janela->findChild<QCheckBox*>(QStringLiteral("cbQualquer"));
                qualquer && qualquer->isVisible() && qualquer->isEnabled())
                qualquer->setChecked(true);
            texto->setText(QStringLiteral("A"));
            clicaSemPrender(b, janela);
        }
    }
}

// Chooses the list's first row, as a click on it does.
void escolhePrimeiraLinha(QWidget* janela)
{
    QAbstractItemView* lista = listaDe(janela);
    if (!lista || !lista->model() || lista->model()->rowCount() == 0)
        return;
    int coluna = 0;
    if (auto* t = qobject_cast<QTableView*>(lista))
        while (coluna < lista->model()->columnCount() && t->isColumnHidden(coluna))
            ++coluna;
    lista->setCurrentIndex(lista->model()->index(0, coluna));
    QApplication::processEvents();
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
        // A PCMSO action schedule with one action, so the schedule editor's pages open.
        const int cronograma = Cronogramas::criaCabecalho(
            c, Cronogramas::Tipo::PCMSO, 1, cliente, QDate::currentDate().year(), QDate::currentDate().year(), 0);
        zk::data::Sql::exec(c,
            QStringLiteral("INSERT INTO CRONOGRAMA_DE_ATIV_ITENS (ID_EMPRESA, ID_CRONOGRAMA, ID_ITEM, ID_ATIVIDADE, "
                           "TIPO, DESCRICAO) VALUES (1, :K, GEN_ID(CODIGO_ITEM_CRONOGRAMA, 1), 1, 'P', "
                           "'PALESTRA SOBRE PROTEÇÃO AUDITIVA')"),
            { { QStringLiteral("K"), cronograma } });
        // A PGR revision with an exposure group, so the inventory's pages open
        // with something in them.
        const int pgr = int(zk::data::Sql::nextId(c, QStringLiteral("CODIGO_PGR")));
        zk::data::Sql::exec(c,
            QStringLiteral("INSERT INTO PGR (ID_CODIGO, ID_CLIENTE, REVISAO_ANO_MES, REVISAO, REVISAO_DESCRICAO, "
                           "DATA_INICIO, DATA_FIM) VALUES (:I, :C, '202401', '202401', 'INICIAL', '2024-01-01', "
                           "'2025-01-01')"),
            { { QStringLiteral("I"), pgr }, { QStringLiteral("C"), cliente } });
        InventarioPGR::incluiGHE(c, { cliente, pgr, QStringLiteral("202401") }, setor);
        // The client's contract with one service, so the contract pages show them.
        const QVariant contrato = Contratos::grava(c, 1,
            { { QStringLiteral("CODIGO_CLIENTE"), cliente },
                { QStringLiteral("DATA_INICIO"), QDateTime(QDate(QDate::currentDate().year(), 1, 1), QTime()) },
                { QStringLiteral("DATA_FIM"), QDateTime(QDate(QDate::currentDate().year(), 12, 31), QTime()) },
                { QStringLiteral("DIA_VENCIMENTO"), 10 }, { QStringLiteral("ATIVO"), QStringLiteral("S") } },
            true, 0, {})
                                      .value(QStringLiteral("ID_CONTRATO"));
        zk::data::Sql::exec(c,
            QStringLiteral("INSERT INTO CONTRATO_SERVICOS (ID_EMPRESA, CODIGO_CONTRATO, CODIGO_SERVICO, VLR_TOTAL, "
                           "VALOR_FIXO) VALUES (1, :K, 'HOM', 1200, 100)"),
            { { QStringLiteral("K"), contrato } });
        dm->cliente().seleciona(cliente);
        // A configured start date of the harmful-agent conditions, so the
        // scope screen's S-2240 page opens without asking for the setup.
        zk::data::Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET DATA_INICIO_COND_AGENTE_NOCIVOS = :D"),
            { { QStringLiteral("D"), QDateTime(QDate::currentDate(), QTime(0, 0)) } });
        // A full-rights operator: every screen opens, and its record pages are looked at too.
        zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos = Rights::daChave(Direitos::chaveTotal()); });
        // Decimals and dates as the start-up shows them.
        Geral::OpcoesRegionais();

        // Qt's own texts in Portuguese, as the program loads them at start.
        static const bool traduzido = ZkApplication::instalaTraducoesQt();
        ASSERT_TRUE(traduzido) << "sem as traduções do Qt (pt_BR)";
        Inicializacao::registraTelasDoSistema();
        // The operators screen is registered by the start-up itself, over its data module.
        Telas::registra(QStringLiteral("TfrmUsuariosCad"),
            [this](QWidget* pai) -> QWidget* { return new TfrmUsuariosCad(*dm, pai); });

        QDir().mkpath(pastaGaleria());
        // The pictures of an earlier run go: a view the gallery no longer
        // shows must not pass for one of this run.
        static const bool limpa = [] {
            QDir pasta(pastaGaleria());
            for (const QString& f : pasta.entryList({ QStringLiteral("*.png") }, QDir::Files))
                pasta.remove(f);
            return true;
        }();
        Q_UNUSED(limpa);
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

    // One look at a window: its pictures, the tab pages they showed, and
    // what is wrong with it.
    struct Visita {
        QWidget* janela = nullptr;
        QString nome;
        QStringList falhas;
        struct Retrato {
            QString arquivo;
            QString estado;
            QList<const QWidget*> paginas; // the tab pages it shows
            QImage imagem;
            QString forma; // formaDe the view
        };
        QList<Retrato> retratos;
        QSet<const QWidget*> vistas; // tab pages pictured
        QList<QPair<QTabWidget*, int>> desativadas; // tabs seen disabled
        QSet<const QTabWidget*> abasVisiveis; // tab widgets seen on screen
    };

    // The form a view shows: each visible widget, and whether it takes input.
    static QString formaDe(QWidget* janela)
    {
        QStringList f;
        for (QWidget* w : janela->findChildren<QWidget*>()) {
            if (!w->isVisible() || galeria::interno(w, janela))
                continue;
            const auto* e = qobject_cast<QLineEdit*>(w);
            f.append(QStringLiteral("%1:%2:%3").arg(galeria::nomeDe(w)).arg(w->isEnabled()).arg(e && e->isReadOnly()));
        }
        return f.join(u'|');
    }

    // Applies the view rules, saves the picture as <arquivo>.png and checks it
    // against the window's other pictures: two views that differ by their
    // pages or by the screen's state never look alike.
    static void fotografa(Visita& v, const QString& arquivo, const QString& estado, const QString& rotulo)
    {
        const int antes = v.falhas.size();
        galeria::aplica(galeria::Quando::Vista, v.janela, v.falhas);
        if (!rotulo.isEmpty())
            for (int k = antes; k < v.falhas.size(); ++k)
                v.falhas[k].prepend(QStringLiteral("[%1] ").arg(rotulo));
        Visita::Retrato r { arquivo, estado, {}, v.janela->grab().toImage(), formaDe(v.janela) };
        for (QTabWidget* abas : v.janela->findChildren<QTabWidget*>())
            if (!galeria::interno(abas, v.janela) && abas->isVisible() && abas->currentWidget()) {
                r.paginas.append(abas->currentWidget());
                v.vistas.insert(abas->currentWidget());
                v.abasVisiveis.insert(abas);
            }
        r.imagem.save(QDir(pastaGaleria()).filePath(arquivo + QStringLiteral(".png")));
        for (const Visita::Retrato& o : std::as_const(v.retratos))
            if ((o.estado != r.estado || o.paginas != r.paginas) && o.imagem == r.imagem)
                v.falhas.append(QStringLiteral("as figuras %1 e %2 são idênticas: a tela não mudou entre elas")
                                    .arg(o.arquivo, r.arquivo));
        v.retratos.append(std::move(r));
    }

    // Whether the alteration pictured this view in the same form.
    static bool mesmaFormaDaAlteracao(const Visita& v)
    {
        QList<const QWidget*> paginas;
        for (QTabWidget* abas : v.janela->findChildren<QTabWidget*>())
            if (!galeria::interno(abas, v.janela) && abas->isVisible() && abas->currentWidget())
                paginas.append(abas->currentWidget());
        const QString forma = formaDe(v.janela);
        return std::any_of(v.retratos.cbegin(), v.retratos.cend(), [&](const Visita::Retrato& r) {
            return r.estado == QLatin1String("Altera") && r.paginas == paginas && r.forma == forma;
        });
    }

    // Every enabled page of every tab widget, each brought forward with the
    // pages that hold it as a user clicks the tabs, checked to be the one shown.
    static void percorreAbas(Visita& v, const QString& estado)
    {
        const QString prefixo = estado.isEmpty() ? v.nome : v.nome + u'-' + estado;
        for (QTabWidget* abas : v.janela->findChildren<QTabWidget*>()) {
            if (galeria::interno(abas, v.janela))
                continue;
            for (int i = 0; i < abas->count(); ++i) {
                if (!abas->isTabVisible(i))
                    continue;
                const QString texto = abas->tabText(i).remove(u'&');
                if (!abas->isTabEnabled(i)) {
                    v.desativadas.append({ abas, i });
                    continue;
                }
                if (!trazPaginasDe(abas, v.janela) || !abas->isVisible())
                    continue; // a page above it is locked, or the screen hides the whole tab widget
                abas->setCurrentIndex(i);
                QApplication::processEvents();
                bool aFrente = abas->currentIndex() == i && abas->widget(i)->isVisible();
                for (const auto& [t, j] : abasAcima(abas, v.janela))
                    aFrente = aFrente && t->currentIndex() == j;
                const QString rotulo = estado.isEmpty() ? QStringLiteral("aba \"%1\"").arg(texto)
                                                        : QStringLiteral("%1, aba \"%2\"").arg(estado, texto);
                if (!aFrente) {
                    v.falhas.append(QStringLiteral("[%1] a aba \"%2\" de %3 não ficou à frente")
                                        .arg(rotulo, texto, galeria::nomeDe(abas)));
                    continue;
                }
                if (estado == QLatin1String("Inclui") && mesmaFormaDaAlteracao(v))
                    continue; // an empty record in the form the alteration pictured already
                fotografa(v,
                    QStringLiteral("%1-%2-%3")
                        .arg(prefixo, abas->objectName().isEmpty() ? QStringLiteral("abas") : abas->objectName())
                        .arg(i),
                    estado, rotulo);
            }
        }
    }

    // A record screen in the state its button opens ("Altera" on the list's
    // first row, "Inclui" on an empty record): every page pictured as the
    // user edits it, then the edit left with "Cancela", nothing written. A
    // record screen is one whose "Cancela" is enabled only while editing; a
    // button that opens another window instead leaves that window to its own
    // picture.
    static void editaEFotografa(Visita& v, const QString& botao)
    {
        QAbstractButton* b = botaoDe(v.janela, botao);
        QAbstractButton* cancela = botaoDe(v.janela, QStringLiteral("bbCancela"));
        if (!b || !cancela || cancela->isEnabled() || !trazPaginasDe(b, v.janela))
            return;
        if (botao == QLatin1String("bbAltera"))
            escolhePrimeiraLinha(v.janela);
        if (!b->isVisible() || !b->isEnabled())
            return; // a button the screen hides is no state a user reaches
        const QString estado = botao.mid(2); // "Altera", "Inclui"
        if (clicaSemPrender(b, v.janela) || !cancela->isEnabled())
            return;
        if (v.janela->findChildren<QTabWidget*>().isEmpty() && !(estado == u"Inclui" && mesmaFormaDaAlteracao(v)))
            fotografa(v, v.nome + u'-' + estado, estado, estado);
        percorreAbas(v, estado);
        if (trazPaginasDe(cancela, v.janela))
            clicaSemPrender(cancela, v.janela);
        if (cancela->isEnabled())
            v.falhas.append(QStringLiteral("\"Cancela\" não deixou a edição aberta por \"%1\"").arg(estado));
    }

    // Shows the window, searched, saves its pictures (as opened, each tab page,
    // and a record screen's pages in its edit state), and gives what is wrong
    // with it.
    QStringList confere(QWidget* janela, const QString& nome)
    {
        Visita v;
        v.janela = janela;
        v.nome = nome;
        if (!janela->isWindow())
            janela->setWindowFlag(Qt::Window, true);
        janela->show();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        QTest::qWait(20);
        buscaTudo(janela);
        galeria::aplica(galeria::Quando::Janela, janela, v.falhas);
        fotografa(v, nome, QString(), QString());
        percorreAbas(v, QString());
        editaEFotografa(v, QStringLiteral("bbAltera"));
        // A new record: its views that differ from the alteration's (fields
        // only a new record shows, a page it opens), or all where no row could
        // be altered.
        editaEFotografa(v, QStringLiteral("bbInclui"));
        QSet<const QWidget*> ditas;
        for (const auto& [abas, i] : std::as_const(v.desativadas)) {
            QWidget* pagina = abas->widget(i);
            if (v.vistas.contains(pagina) || !v.abasVisiveis.contains(abas) || ditas.contains(pagina))
                continue;
            ditas.insert(pagina);
            v.falhas.append(QStringLiteral("a aba \"%1\" de %2 fica desativada em todo estado da tela")
                                .arg(abas->tabText(i).remove(u'&'), galeria::nomeDe(abas)));
        }
        v.falhas.removeDuplicates();
        v.falhas.removeIf([&](const QString& f) {
            return std::any_of(faltasConhecidas().cbegin(), faltasConhecidas().cend(),
                [&](const auto& k) { return k.first == nome && f.startsWith(k.second); });
        });
        return v.falhas;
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

// The adjustment tool's window, before its start-up connects.
TEST_F(Galeria, JanelaDoKuvrAjuste)
{
    TfrmMain janela;
    const QStringList falhas = confere(&janela, QStringLiteral("KuvrAjuste_TfrmMain"));
    EXPECT_TRUE(falhas.isEmpty()) << "KuvrAjuste_TfrmMain:\n  " << falhas.join(QStringLiteral("\n  ")).toStdString();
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
    {
        // The editor itself on a stored record of the selected client, as the
        // employee's records open it.
        const int empregado = zktest::makeEmployee(c, cliente, { { "NOME", "JOSÉ ROBERTO ALMEIDA" } });
        TfrmFichaMedicaCad tela(*dm, principal.get());
        tela.abreExistente(zktest::makeRecord(c, empregado, { { "TIPO_EXAME", "1" } }));
        confereTela(&tela, QStringLiteral("TfrmFichaMedicaCad-registro"));
    }
}

// The schedule editor's dialogs, which it builds itself.
TEST_F(Galeria, DialogosDoCronograma)
{
    auto& c = dm->dbTolvane();
    const auto l = Cronogramas::pesquisa(c, Cronogramas::Tipo::PCMSO, 1, Cronogramas::CampoBusca::Codigo, {}, false);
    ASSERT_FALSE(l.isEmpty());
    const auto origem = std::optional(l.front());
    const auto confereTela = [this](QWidget* w, const QString& nome) {
        const QStringList f = confere(w, nome);
        EXPECT_TRUE(f.isEmpty()) << nome.toStdString() << ":\n  " << f.join(QStringLiteral("\n  ")).toStdString();
    };
    {
        TfrmCronogramaManut tela(*dm, QStringLiteral("PCMSO"), principal.get());
        confereTela(&tela, QStringLiteral("TfrmCronogramaManut"));
    }
    {
        TfrmCronogramaClona tela(*dm, QStringLiteral("PCMSO"), *origem, cliente, principal.get());
        confereTela(&tela, QStringLiteral("TfrmCronogramaClona"));
    }
    {
        TfrmCronogramaPeriodo tela(2024, 2025, principal.get());
        confereTela(&tela, QStringLiteral("TfrmCronogramaPeriodo"));
    }
}

// The settlement's dialogs: the payment form with the cheque's fields shown,
// and the partial-payment warning.
TEST_F(Galeria, DialogosDaBaixa)
{
    const auto confereTela = [this](QWidget* w, const QString& nome) {
        const QStringList f = confere(w, nome);
        EXPECT_TRUE(f.isEmpty()) << nome.toStdString() << ":\n  " << f.join(QStringLiteral("\n  ")).toStdString();
    };
    {
        TfrmFluxoCaixaFormaPgto tela(*dm, principal.get());
        tela.findChild<QRadioButton*>(QStringLiteral("rbCheque"))->setChecked(true);
        confereTela(&tela, QStringLiteral("TfrmFluxoCaixaFormaPgto"));
    }
    {
        TfrmPagarCadMensParcial tela(principal.get());
        confereTela(&tela, QStringLiteral("TfrmPagarCadMensParcial"));
    }
    {
        // A bill of 1.250,00 over two cost centres at 60 / 40.
        auto& c = dm->dbTolvane();
        for (const char* centro : { "ADMINISTRATIVO", "MEDICINA DO TRABALHO" })
            zk::data::Sql::exec(c,
                QStringLiteral("INSERT INTO CENTRO_CUSTOS (ID_EMPRESA, CODIGO, DESCRICAO) "
                               "VALUES (1, NEXT VALUE FOR CODIGO_CENTRO_CUSTOS, :D)"),
                { { "D", QString::fromLatin1(centro) } });
        Historicos::Rateio r = Historicos::monta(c, 1, 0);
        for (int i = 0; i < r.size(); ++i)
            r[i].centesimos = i == 0 ? 6000 : r.size() == 2 ? 4000 : 0;
        Pagar::Titulo t;
        t.historico = Historicos::grava(c, 1, { { "DESCRICAO", "ENERGIA ELETRICA" }, { "RATEIO", "S" } }, true, {}, r);
        t.documento = QStringLiteral("FATURA 2027/03");
        t.vencimento = QDate(2027, 3, 10);
        t.pagamento = QDate(2027, 3, 10);
        t.valor = Moeda::fromCentavos(125000);
        t.multa = Moeda::fromCentavos(2500);
        TfrmFluxoCaixaFormaPgto forma(*dm, principal.get());
        TfrmPagarCadRateio tela(*dm, t, {}, forma, principal.get());
        confereTela(&tela, QStringLiteral("TfrmPagarCadRateio"));
    }
    {
        TfrmPagarCadAgil tela(*dm, principal.get());
        confereTela(&tela, QStringLiteral("TfrmPagarCadAgil"));
    }
    {
        TfrmPagarCad pagar(*dm, principal.get());
        TfrmPagarCadFiltro tela(*dm, pagar, principal.get());
        confereTela(&tela, QStringLiteral("TfrmPagarCadFiltro"));
    }
    {
        TfrmPagarCad pagar(*dm, principal.get());
        TfrmPagarCadImp tela(*dm, pagar, principal.get());
        confereTela(&tela, QStringLiteral("TfrmPagarCadImp"));
    }
}

// The cash book over an apportioned settlement with a fine, by cheque: its
// list, its view page, the filter, the legend and the two views.
TEST_F(Galeria, TelasDoFluxoCaixa)
{
    const auto confereTela = [this](QWidget* w, const QString& nome) {
        const QStringList f = confere(w, nome);
        EXPECT_TRUE(f.isEmpty()) << nome.toStdString() << ":\n  " << f.join(QStringLiteral("\n  ")).toStdString();
    };
    auto& c = dm->dbTolvane();
    zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifFluxoCaixa = true; });
    for (const char* centro : { "ADMINISTRATIVO", "MEDICINA DO TRABALHO" })
        zk::data::Sql::exec(c,
            QStringLiteral("INSERT INTO CENTRO_CUSTOS (ID_EMPRESA, CODIGO, DESCRICAO) "
                           "VALUES (1, NEXT VALUE FOR CODIGO_CENTRO_CUSTOS, :D)"),
            { { "D", QString::fromLatin1(centro) } });
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO CONTAS (ID_EMPRESA, ID_CONTA, DESCRICAO) VALUES (1, NEXT VALUE FOR CODIGO_CONTA, "
                       "'SERVIÇOS DE TERCEIROS')"));
    zk::data::Sql::exec(c,
        QStringLiteral(
            "INSERT INTO FORNECEDORES (ID_EMPRESA, ID_FORNEC, RAZAO_SOCIAL, CNPJ_CPF, ATIVO) VALUES (1, "
            "NEXT VALUE FOR CODIGO_FORNECEDOR, 'COMPANHIA PAULISTA DE FORÇA E LUZ', '11222333000181', 'S')"));
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO BANCOS (ID_EMPRESA, ID_BANCO, DESCRICAO_BANCO) VALUES (1, NEXT VALUE FOR "
                       "CODIGO_BANCO, 'BANCO DO BRASIL')"));
    Historicos::Rateio r = Historicos::monta(c, 1, 0);
    for (int i = 0; i < r.size(); ++i)
        r[i].centesimos = i == 0 ? 6000 : r.size() == 2 ? 4000 : 0;
    Pagar::Titulo t;
    t.historico = Historicos::grava(c, 1, { { "DESCRICAO", "ENERGIA ELETRICA" }, { "RATEIO", "S" } }, true, {}, r);
    t.conta = zk::data::Sql::value(c, QStringLiteral("SELECT MAX(ID_CONTA) FROM CONTAS WHERE ID_EMPRESA = 1")).toInt();
    t.fornecedor
        = zk::data::Sql::value(c, QStringLiteral("SELECT MAX(ID_FORNEC) FROM FORNECEDORES WHERE ID_EMPRESA = 1"))
              .toInt();
    t.centroCusto = r.first().centro;
    t.documento = QStringLiteral("FATURA 2027/03");
    t.emissao = QDate(2027, 3, 1);
    t.vencimento = QDate(2027, 3, 10);
    t.pagamento = QDate(2027, 3, 12);
    t.valor = Moeda::fromCentavos(125000);
    t.multa = Moeda::fromCentavos(2500);
    t.pago = t.devido();
    Pagar::Forma forma;
    forma.tipo = Pagar::Forma::Cheque;
    forma.numero = QStringLiteral("000123");
    forma.contaCorrente = QStringLiteral("12345-6");
    forma.banco = zk::data::Sql::value(c, QStringLiteral("SELECT MAX(ID_BANCO) FROM BANCOS")).toInt();
    forma.agencia = QStringLiteral("0001");
    const QVariantMap carregado = Pagar::carrega(c, 1, Pagar::grava(c, 1, t, 0, {}).first());
    Pagar::baixaRateada(
        c, 1, Pagar::titulo(carregado), carregado, Pagar::cotas(c, 1, t.historico, { t.valor, t.multa }), forma);

    TfrmFluxoCaixaCad caixa(*dm, principal.get());
    caixa.show();
    ASSERT_FALSE(caixa.linhas().isEmpty());
    confereTela(&caixa, QStringLiteral("TfrmFluxoCaixaCad-lista"));
    caixa.findChild<QTabWidget*>(QStringLiteral("pcFluxo"))->setCurrentIndex(1);
    confereTela(&caixa, QStringLiteral("TfrmFluxoCaixaCad-visualizacao"));
    {
        TfrmFluxoCaixaCadFiltro tela(*dm, caixa, principal.get());
        confereTela(&tela, QStringLiteral("TfrmFluxoCaixaCadFiltro"));
    }
    {
        TfrmFluxoCaixaLegenda tela(principal.get());
        confereTela(&tela, QStringLiteral("TfrmFluxoCaixaLegenda"));
    }
    {
        TfrmFluxoCaixaCadVisRateio tela(*dm, caixa.linhas().first(), principal.get());
        confereTela(&tela, QStringLiteral("TfrmFluxoCaixaCadVisRateio"));
    }
    {
        TfrmFluxoCaixaCadDetalhes tela(*dm, caixa.linhas().first(), principal.get());
        confereTela(&tela, QStringLiteral("TfrmFluxoCaixaCadDetalhes"));
    }
}

// The receivables list's legend and print dialog.
TEST_F(Galeria, DialogosDoReceber)
{
    for (auto* tela : std::initializer_list<QWidget*> {
             new TfrmReceberLegenda(principal.get()), new TfrmReceberCadImp(*dm, principal.get()) }) {
        const QString nome = QString::fromLatin1(tela->metaObject()->className());
        const QStringList f = confere(tela, nome);
        EXPECT_TRUE(f.isEmpty()) << nome.toStdString() << ":\n  " << f.join(QStringLiteral("\n  ")).toStdString();
        delete tela;
    }
}

// The annex library's clone dialog, on a reserved annex of company 1, and
// the pre-annex files of the selected client.
TEST_F(Galeria, ClonagemDeAnexoEPreAnexos)
{
    auto& c = dm->dbTolvane();
    const QVariant id = zk::data::Sql::value(c,
        QStringLiteral("SELECT FIRST 1 ID_INFORMACOES FROM INFORMACOES_ADICIONAIS "
                       "WHERE ID_EMPRESA = 1 ORDER BY DESCRICAO DESCENDING"));
    ASSERT_TRUE(id.isValid());
    TfrmAnexosClona tela(c, id.toInt(), principal.get());
    const QStringList f = confere(&tela, QStringLiteral("TfrmAnexosClona"));
    EXPECT_TRUE(f.isEmpty()) << "TfrmAnexosClona:\n  " << f.join(QStringLiteral("\n  ")).toStdString();
    TfrmAnexosPDFs pdfs(*dm, QStringLiteral("PCMSO"), principal.get());
    const QStringList g = confere(&pdfs, QStringLiteral("TfrmAnexosPDFs"));
    EXPECT_TRUE(g.isEmpty()) << "TfrmAnexosPDFs:\n  " << g.join(QStringLiteral("\n  ")).toStdString();
    const auto confereTela = [this](QWidget* w, const QString& nome) {
        const QStringList falhas = confere(w, nome);
        EXPECT_TRUE(falhas.isEmpty()) << nome.toStdString() << ":\n  "
                                      << falhas.join(QStringLiteral("\n  ")).toStdString();
    };
    {
        TfrmInfAdicionaisSelPCMSO tela(*dm, true, principal.get());
        tela.processa();
        confereTela(&tela, QStringLiteral("TfrmInfAdicionaisSelPCMSO"));
    }
    {
        TfrmTextoPadraoCad tela(*dm, QStringLiteral("PCMSO"), principal.get());
        confereTela(&tela, QStringLiteral("TfrmTextoPadraoCad"));
    }
    {
        TfrmIntroducaoCad tela(*dm, QStringLiteral("PCMSO"), principal.get());
        confereTela(&tela, QStringLiteral("TfrmIntroducaoCad"));
    }
    {
        QVector<Introducoes::Item> itens { { true, 1, QStringLiteral("APRESENTAÇÃO DO PROGRAMA") } };
        TfrmIntroducaoSel tela(*dm, QStringLiteral("PCMSO"), itens, principal.get());
        confereTela(&tela, QStringLiteral("TfrmIntroducaoSel"));
    }
}

// The dialogs the PGR inventory opens by hand on its selected GHE.
TEST_F(Galeria, DialogosDoInventarioPGR)
{
    auto& c = dm->dbTolvane();
    const PGR::Revisao r { cliente, PGR::ultimoPGR(c, cliente), QStringLiteral("202401") };
    QList<InventarioPGR::LinhaGHE> ghes;
    for (const InventarioPGR::Setor& s : InventarioPGR::setores(c, cliente))
        if (ghes.isEmpty())
            ghes = InventarioPGR::ghes(c, r, s.codigo);
    ASSERT_FALSE(ghes.isEmpty());
    const auto confereTela = [this](QWidget* w, const QString& nome) {
        const QStringList f = confere(w, nome);
        EXPECT_TRUE(f.isEmpty()) << nome.toStdString() << ":\n  " << f.join(QStringLiteral("\n  ")).toStdString();
    };
    {
        TfrmPGR_InventarioRiscos_Edicao tela(*dm, ghes.front().chave, 0, principal.get());
        confereTela(&tela, QStringLiteral("TfrmPGR_InventarioRiscos_Edicao"));
    }
    {
        TfrmPgr_LancFuncoes tela(*dm, ghes.front().chave, ghes.front().setor, principal.get());
        confereTela(&tela, QStringLiteral("TfrmPgr_LancFuncoes"));
    }
    {
        TfrmEPILancamentoPGR tela(8, QStringLiteral("MÁSCARA DE SOLDA"), QStringLiteral("12345"), principal.get());
        confereTela(&tela, QStringLiteral("TfrmEPILancamentoPGR"));
    }
    for (const bool w5h : { false, true }) {
        TfrmPGR_PlanoDeAcao_Edicao::Abertura a;
        a.w5h = w5h;
        a.chave = PlanoAcao::risco(ghes.front().chave, 1);
        a.mesAnoRevisao = QStringLiteral("JANEIRO/2024");
        a.descSetor = ghes.front().setor;
        a.respSetor = QStringLiteral("ENG. MARIA DA SILVA");
        a.descGHE = ghes.front().descricao;
        a.descAgente = QStringLiteral("RUÍDO CONTÍNUO OU INTERMITENTE");
        a.tipoRisco = QStringLiteral("FÍSICO");
        TfrmPGR_PlanoDeAcao_Edicao tela(*dm, a, principal.get());
        confereTela(&tela,
            w5h ? QStringLiteral("TfrmPGR_PlanoDeAcao_Edicao_5W2H") : QStringLiteral("TfrmPGR_PlanoDeAcao_Edicao"));
    }
    {
        TfrmObsPlanoAcaoExec tela(principal.get());
        tela.mostra(QStringLiteral("Executar a obra fora do horário de produção."));
        confereTela(&tela, QStringLiteral("TfrmObsPlanoAcaoExec"));
    }
    {
        TfrmEPIPlanilhaCadSelSetor tela(*dm, cliente, principal.get());
        confereTela(&tela, QStringLiteral("TfrmEPIPlanilhaCadSelSetor"));
    }
    // A measurement needs a hazard row in the GHE: the key the hazard editor writes.
    const PGR::GHE& g = ghes.front().chave;
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO PGR_INVENTARIO_PERIGOS_RISCOS (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_SETOR, "
                       "ID_GHE, ID_AGENTE, ID_PERIGO) VALUES (:C, :R, :M, :S, :G, 7, 1)"),
        PGR::parametros(g));
    const int avaliacao = AvaliacoesPGR::inclui(c, g);
    {
        TfrmPGRAvaliacoes tela(*dm, g, avaliacao, true, ghes.front().setor, ghes.front().descricao, principal.get());
        confereTela(&tela, QStringLiteral("TfrmPGRAvaliacoes"));
        tela.cancela();
    }
    {
        TfrmPGRAvaliacaoTrocaSetor tela(*dm, g, AvaliacoesPGR::textoCodigo(g.idSetor, ghes.front().setor),
            AvaliacoesPGR::textoCodigo(g.idGhe, ghes.front().descricao), principal.get());
        confereTela(&tela, QStringLiteral("TfrmPGRAvaliacaoTrocaSetor"));
    }
    {
        TfrmRuidoConsulta tela(principal.get());
        confereTela(&tela, QStringLiteral("TfrmRuidoConsulta"));
    }
    {
        TfrmIluminanciaConsulta tela(principal.get());
        confereTela(&tela, QStringLiteral("TfrmIluminanciaConsulta"));
    }
    {
        TfrmTemperaturaConsulta tela(principal.get());
        confereTela(&tela, QStringLiteral("TfrmTemperaturaConsulta"));
    }
    {
        TfrmInventarioImportacaoRiscos tela(*dm, ghes.front().chave, principal.get());
        confereTela(&tela, QStringLiteral("TfrmInventarioImportacaoRiscos"));
    }
    {
        TfrmInventarioImportacaoPlanoAcao tela(*dm, ghes.front().chave, principal.get());
        confereTela(&tela, QStringLiteral("TfrmInventarioImportacaoPlanoAcao"));
    }
}

// The dialogs of the PGR copies: the new revision's month and the clone.
TEST_F(Galeria, DialogosDasCopiasPGR)
{
    const auto confereTela = [this](QWidget* w, const QString& nome) {
        const QStringList f = confere(w, nome);
        EXPECT_TRUE(f.isEmpty()) << nome.toStdString() << ":\n  " << f.join(QStringLiteral("\n  ")).toStdString();
    };
    {
        TfrmInputVelmora tela(principal.get());
        tela.Tipo = QStringLiteral("REVISAO");
        tela.UltimoAnoMesRevisao = QStringLiteral("202401");
        confereTela(&tela, QStringLiteral("TfrmInputVelmora"));
    }
    {
        TfrmPGRClona tela(*dm, QDateTime(QDate(2024, 1, 1), QTime()), QDateTime(QDate(2024, 12, 31), QTime()), cliente,
            principal.get());
        confereTela(&tela, QStringLiteral("TfrmPGRClona"));
    }
    {
        TfrmImportaPCMSO tela(*dm, cliente, ImportacaoPCMSO::grupos(dm->dbTolvane(), cliente), principal.get());
        confereTela(&tela, QStringLiteral("TfrmImportaPCMSO"));
    }
    {
        TfrmPGRControleRevisoes tela(*dm, principal.get());
        confereTela(&tela, QStringLiteral("TfrmPGRControleRevisoes"));
    }
}

// The dialogs the LTCAT editor opens by hand, over an LTCAT imported from
// the client's scope.
TEST_F(Galeria, DialogosDoLTCAT)
{
    auto& c = dm->dbTolvane();
    const int idLtcat = Ltcat::incluiLtcat(c, cliente, QDate::currentDate().year());
    ImportacaoLtcat::importa(c, 1, cliente, idLtcat);
    const QList<ListasLtcat::Setor> setores = ListasLtcat::setores(c, cliente, idLtcat);
    ASSERT_FALSE(setores.isEmpty());
    const QList<ListasLtcat::Funcao> funcoes = ListasLtcat::funcoes(c, cliente, idLtcat, setores.front());
    ASSERT_FALSE(funcoes.isEmpty());
    const Ltcat::ChaveFuncao k { cliente, idLtcat, setores.front().idSetor, funcoes.front().idFuncao };
    const auto confereTela = [this](QWidget* w, const QString& nome) {
        const QStringList f = confere(w, nome);
        EXPECT_TRUE(f.isEmpty()) << nome.toStdString() << ":\n  " << f.join(QStringLiteral("\n  ")).toStdString();
    };
    {
        TfrmFormatacaoLTCATManut tela(*dm, 0, 0, principal.get());
        confereTela(&tela, QStringLiteral("TfrmFormatacaoLTCATManut"));
    }
    {
        TfrmANEXO_IV_DEC3048 tela(*dm, principal.get());
        tela.prepara(k, QStringLiteral("1.0.1 - ARSÊNIO E SEUS COMPOSTOS       ===> 25 anos.\r"));
        confereTela(&tela, QStringLiteral("TfrmANEXO_IV_DEC3048"));
    }
    {
        TfrmClonaCamposLTCAT tela(
            *dm, k, ListasLtcat::linhaFuncao(c, k), Ltcat::riscosDaFuncao(c, 1, k, false), principal.get());
        confereTela(&tela, QStringLiteral("TfrmClonaCamposLTCAT"));
    }
    {
        TfrmRelRelatorioAssistenteLTCAT tela(*dm, idLtcat, principal.get());
        confereTela(&tela, QStringLiteral("TfrmRelRelatorioAssistenteLTCAT_Funcoes"));
    }
    {
        TfrmRelatorioPPPSel tela({ { QStringLiteral("JOSÉ APARECIDO DOS SANTOS FILHO"), 1021, cliente, cliente },
                                     { QStringLiteral("MARIA DAS GRAÇAS OLIVEIRA"), 1007, cliente, cliente } },
            principal.get());
        confereTela(&tela, QStringLiteral("TfrmRelatorioPPPSel"));
    }
}

// The document assistant's sector choice, which the assistant owns and shows.
TEST_F(Galeria, EscolhaDeSetoresDoAssistente)
{
    TfrmSelSetoresPPRA_PCMSO tela(*dm, principal.get());
    const QStringList f = confere(&tela, QStringLiteral("TfrmSelSetoresPPRA_PCMSO"));
    EXPECT_TRUE(f.isEmpty()) << f.join(QStringLiteral("\n  ")).toStdString();
}

// A health-plan patient's attendance with two exams, on both pages, and the
// print choices offered after its save.
TEST_F(Galeria, AtendimentoDeConvenio)
{
    auto& c = dm->dbTolvane();
    zk::data::Sql::exec(c,
        QStringLiteral(
            "INSERT INTO CONVENIOS (ID_EMPRESA, ID_CONVENIO, RAZAO_SOCIAL, TIPO_REAL_CH, VLR_CH) "
            "VALUES (1, NEXT VALUE FOR CODIGO_CONVENIO, 'UNIMED CENTRO-OESTE COOPERATIVA MEDICA', 1, 12.5)"));
    Pacientes::Entrada e;
    e.campos = { { "NOME_PACIENTE", "JOANA APARECIDA DO PRADO" } };
    const int paciente = Pacientes::salva(c, e, true);
    Atendimentos::Atendimento a;
    a.idPaciente = paciente;
    a.idConvenio = zk::data::Sql::value(c, QStringLiteral("SELECT MAX(ID_CONVENIO) FROM CONVENIOS")).toInt();
    a.data = QDate(2027, 3, 10);
    a.hora = QStringLiteral("09:30");
    a.nrGuia = 4711;
    a.qtdExames = 2;
    a.faturar = 1;
    for (const char* d : { "CONSULTA EM CONSULTORIO", "AUDIOMETRIA TONAL LIMIAR COM TESTES DE DISCRIMINACAO" }) {
        const Convenios::Procedimento p = Convenios::incluiProcedimento(c, QString::fromLatin1(d));
        a.exames.append({ p.id, p.codigo, p.descricao, 500.0, 1 });
    }
    Atendimentos::salva(c, a, true, {}, 0, a.data, true);
    {
        TfrmConveniosMovimento tela(*dm, paciente, principal.get());
        const QStringList f = confere(&tela, QStringLiteral("TfrmConveniosMovimento-paciente"));
        EXPECT_TRUE(f.isEmpty()) << f.join(QStringLiteral("\n  ")).toStdString();
    }
    {
        TfrmConveniosImpressao tela(true, principal.get());
        const QStringList f = confere(&tela, QStringLiteral("TfrmConveniosImpressao"));
        EXPECT_TRUE(f.isEmpty()) << f.join(QStringLiteral("\n  ")).toStdString();
    }
}
