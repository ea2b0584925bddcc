/*
 * Runs the main window: it builds the panels, menus and toolbar, turns a click or a function key
 * into the opening of a screen, and keeps the side panels in step with the selected client,
 * company and operator. Menu entries pass through trataAcao and, unless they carry their own click
 * handler, through executaAcao, which rereads the context and may refuse; toolbar buttons go
 * straight to Ativa, which leads to abrePadrao for ordinary screens. The shared state sits in the
 * TDMBase handed to ligaDados, and the start-up work waits for the first show that finds it set.
 * MostraUsuarioClienteEmpresa is the broad refresh, while atualiza runs chosen parts of it by bit
 * flags.
 */
#include "shell/Principal.h"

#include "admin/Seletores.h"
#include "admin/screens/ClienteSel.h"
#include "admin/screens/MedicoSel.h"
#include "admin/screens/Senha.h"
#include "core/Aguarde.h"
#include "core/AjustesAbertura.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralDominio.h"
#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "core/GeralPrecos.h"
#include "core/GeralSistema.h"
#include "core/Instalacao.h"
#include "core/ListaChamada.h"
#include "core/ListaClientes.h"
#include "core/Rights.h"
#include "core/Variantes.h"
#include "core/screens/Alerta.h"
#include "core/screens/Estilo.h"
#include "core/screens/InputSenha.h"
#include "core/screens/Telas.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/os/SystemInfo.h"
#include "shell/Manutencao.h"
#include "shell/PainelLateral.h"
#include "shell/TeclasFuncao.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QUrl>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QPushButton>
#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace {

// Actions that need no selected client: companies, clients and parameters,
// plus the operators screen and the change of operator, which a new
// database (no client yet) must reach to create its first operators.
const QStringList kSemCliente = {QStringLiteral("Cadastro_Empresas"), QStringLiteral("Cadastro_Clientes"),
                                 QStringLiteral("Utilitarios_Parametros"), QStringLiteral("Utilitarios_Acesso"),
                                 QStringLiteral("Utilitarios_TrocaDeUsuarios")};

// The label belongs to `pai` through Qt's parent ownership, so the raw pointers kept in the
// members are never deleted by hand. The object name is what lets other code find the label again.
QLabel* rotulo(QWidget* pai, const char* nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// Colours a panel label; the colours are also kept as properties.
void pinta(QLabel* l, const QColor& fundo, const QColor& texto)
{
    // The properties hold the colours as they were asked for, while the style sheet may show the
    // background shaded by FundoLegivel. Code that wants to know the status colour must read the
    // property, not the painted colour.
    l->setProperty("corFundo", fundo);
    l->setProperty("corTexto", texto);
    // A status colour keeps its hue, shaded as far as its text needs to read.
    l->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: %2; }")
                         .arg(Geral::FundoLegivel(fundo, texto).name(), texto.name()));
}

// Sets the text and its colours in one step from a value already computed, so a status label does
// not show a new text over the colour of the old one.
void pinta(QLabel* l, const PainelLateral::Rotulo& r)
{
    l->setText(r.texto);
    const auto cores = PainelLateral::coresDe(r.cor);
    pinta(l, cores.fundo, cores.texto);
}

const QString kSemClienteTexto = QStringLiteral("Cliente não configurado. Tecle F2 para configurá-lo.");

// A panel, the status line or the client's context that could not be read
// stays as it was, and the operator is told why.
void avisa(const zk::Error& e)
{
    // The waiting message is ended before the dialog opens; otherwise it would stay up while the
    // operator reads the error.
    Geral::Aguarde(QString());
    Dialogos::erro(e.message());
}

// The rights apply from the string as loaded when storing it fails.
void ajustaChaveGravada(TDMBase& dm)
{
    try {
        dm.ajustaChaveUsuario();
    } catch (const zk::Error& e) {
        avisa(e);
    }
}

} // namespace

// Builds the widgets without touching the database: m_dm arrives later through ligaDados. Menus
// and toolbar are made here only for Montagem::Completa; with another value the caller has to run
// montaMenus itself before anything looks up an action or a button.
TfrmPrincipal::TfrmPrincipal(Montagem montagem)
{
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(QStringLiteral("VELMORAWORK - O Software de Saúde e Segurança do Trabalhador"));
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("pFundo"));
    auto* lay = new QVBoxLayout(central);
    tbPrincipal = new QTabWidget(central);
    tbPrincipal->setObjectName(QStringLiteral("tbPrincipal"));
    tbPrincipal->setMaximumHeight(110);
    lay->addWidget(tbPrincipal);

    auto* corpo = new QHBoxLayout;
    pDadosEsquerdoObs = new QWidget(central);
    pDadosEsquerdoObs->setObjectName(QStringLiteral("pDadosEsquerdoObs"));
    auto* le = new QVBoxLayout(pDadosEsquerdoObs);
    peSocialTopo = new QWidget(pDadosEsquerdoObs);
    peSocialTopo->setObjectName(QStringLiteral("peSocialTopo"));
    auto* les = new QVBoxLayout(peSocialTopo);
    peSocialAmbiente = rotulo(peSocialTopo, "peSocialAmbiente");
    les->addWidget(peSocialAmbiente);
    // Hidden until a client that generates events is known; ligaDados and the refresh methods then
    // switch it. The environment, peSocial, peGoverno and LMDBackPanel4 labels are its children,
    // so they disappear with it whatever their own state.
    peSocialTopo->hide();
    mObs = new QPlainTextEdit(pDadosEsquerdoObs);
    mObs->setObjectName(QStringLiteral("mObs"));
    mObs->setReadOnly(true);
    peSocial = rotulo(peSocialTopo, "peSocial");
    peGoverno = rotulo(peSocialTopo, "peGoverno");
    peGoverno->setText(QStringLiteral("Enviar ao governo"));
    peGoverno->hide();
    LMDBackPanel4 = rotulo(peSocialTopo, "LMDBackPanel4");
    les->addWidget(peSocial);
    les->addWidget(peGoverno);
    les->addWidget(LMDBackPanel4);
    lClientePrincipal = rotulo(pDadosEsquerdoObs, "lClientePrincipal");
    lObsPrincipal = rotulo(pDadosEsquerdoObs, "lObsPrincipal");
    lObsPrincipal->setText(QStringLiteral("OBSERVAÇÕES"));
    le->addWidget(lClientePrincipal);
    le->addWidget(peSocialTopo);
    le->addWidget(lObsPrincipal);
    le->addWidget(mObs, 1);
    bpFundoPrincipal = new QWidget(central);
    bpFundoPrincipal->setObjectName(QStringLiteral("bpFundoPrincipal"));
    ptarjas = new QWidget(central);
    ptarjas->setObjectName(QStringLiteral("ptarjas"));
    auto* lt = new QVBoxLayout(ptarjas);
    LabelContratos = rotulo(ptarjas, "LabelContratos");
    LabelPCMSO = rotulo(ptarjas, "LabelPCMSO");
    LabelPGR = rotulo(ptarjas, "LabelPGR");
    lCoordenacao = rotulo(ptarjas, "lCoordenacao");
    const char* titulos[] = {"lContrato", "lPCMSO", "lPGR"};
    const char* textos[] = {"CONTRATO", "PCMSO", "PGR"};
    QLabel* valores[] = {LabelContratos, LabelPCMSO, LabelPGR};
    // The three arrays run in parallel: index 0 pairs lContrato, its caption "CONTRATO" and
    // LabelContratos. A new strip needs an entry at the same position in each of them, and a new
    // loop limit.
    for (int i = 0; i < 3; ++i) {
        QLabel* t = rotulo(ptarjas, titulos[i]);
        t->setText(QString::fromLatin1(textos[i]));
        lt->addWidget(t);
        lt->addWidget(valores[i]);
    }
    lt->addWidget(lCoordenacao);
    auto* precos = new QGridLayout;
    // Pointers to the members, so that the loop can fill them. The order must match
    // PainelLateral::kCodigosExame, which gives the caption of each row, and the array in
    // BuscaValorExames, which writes the prices by the same index; a change in one alone puts a
    // price beside the wrong exam.
    QLabel** labels[] = {&lVAdm, &lVPer, &lVMud, &lVRet, &lVDem, &lVAud};
    const char* nomes[] = {"lVAdm", "lVPer", "lVMud", "lVRet", "lVDem", "lVAud"};
    for (int i = 0; i < 6; ++i) {
        precos->addWidget(new QLabel(PainelLateral::kCodigosExame[i], ptarjas), i, 0);
        *labels[i] = rotulo(ptarjas, nomes[i]);
        precos->addWidget(*labels[i], i, 1);
    }
    lt->addLayout(precos);
    LogoCliente = rotulo(ptarjas, "LogoCliente");
    FotoLogotipo = rotulo(ptarjas, "FotoLogotipo");
    lt->addWidget(LogoCliente);
    lt->addWidget(FotoLogotipo);
    lt->addStretch();
    corpo->addWidget(pDadosEsquerdoObs);
    corpo->addWidget(bpFundoPrincipal, 1);
    corpo->addWidget(ptarjas);
    lay->addLayout(corpo, 1);
    pMensagem = rotulo(central, "pMensagem");
    lay->addWidget(pMensagem);
    setCentralWidget(central);

    lUsuarioPrincipal = rotulo(this, "lUsuarioPrincipal");
    lEmpresaPrincipal = rotulo(this, "lEmpresaPrincipal");
    lNomeMaquina = rotulo(this, "lNomeMaquina");
    lDiretorioPrincipal = rotulo(this, "lDiretorioPrincipal");
    lDataAtual = rotulo(this, "lDataAtual");
    lQtdVidas = rotulo(this, "lQtdVidas");
    LabelVERSAO_Velmora = rotulo(this, "LabelVERSAO_Velmora");
    for (QLabel* l : {lUsuarioPrincipal, lEmpresaPrincipal, lNomeMaquina, lDiretorioPrincipal, lDataAtual, lQtdVidas,
                      LabelVERSAO_Velmora})
        statusBar()->addWidget(l);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The interval is one second, but the timer is not running yet: primeiraExibicao starts it at
    // the end of its work and closeEvent stops it.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [] { Geral::TrimAppMemorySize(); });

    // abrePadrao hands this function to each screen it opens, so a screen can ask for a password
    // without knowing the main window. It captures `this` as the parent of the prompt and must not
    // be called after the window is gone.
    pedeSenha = [this](const QString& titulo, const QString& rotulo) -> std::optional<QString> {
        // A cancelled prompt is no password at all, not an empty one.
        QString t;
        if (!Geral2::InputSenha(titulo, rotulo, t, this))
            return std::nullopt;
        return t;
    };
    if (montagem == Montagem::Completa)
        montaMenus();
}

void TfrmPrincipal::montaMenus()
{
    // A second run would add each menu and tab again, so repeated calls return here. This lets the
    // constructor and a later caller both ask for the menus.
    if (m_menusMontados)
        return;
    m_menusMontados = true;
    criaMenus();
    criaBarra();
    Geral::CriaFundo(this);
}

void TfrmPrincipal::ligaDados(TDMBase* dm)
{
    // Drops every connection from the former client object to this window, so that only the new
    // one drives peSocialTopo. The former TDMBase must still be alive at this point, because its
    // client is reached through m_dm. A null `dm` is accepted and just detaches the window.
    if (m_dm)
        disconnect(&m_dm->cliente(), nullptr, this, nullptr);
    m_dm = dm;
    // The eSocial flag of the top panel follows the selected client.
    if (m_dm)
        connect(&m_dm->cliente(), &ClienteSelecionado::mudou, this,
            [this] { peSocialTopo->setVisible(m_dm->cliente().gerarEventos()); });
}

// Fills the lookups that the rest of the window relies on: m_acoes and m_menus by object name,
// m_itens from name to entry, and m_itemDaAcao from action to entry name. executaAcao goes from
// action to name to entry, so if two entries share an action, the one added last is the one it
// opens.
void TfrmPrincipal::criaMenus()
{
    auto adiciona = [this](QMenu* m, const MenuPrincipal::Item& it) {
        QAction* a = m->addAction(it.caption);
        a->setObjectName(it.nome);
        m_acoes.insert(it.nome, a);
        m_itemDaAcao.insert(it.acao, it.nome);
        m_itens.insert(it.nome, it);
        a->setEnabled(!MenuPrincipal::semAcao(it));
        // The lambda keeps its own copy of the entry, so the click does not depend on the loop's
        // reference or on later changes to m_itens.
        connect(a, &QAction::triggered, this, [this, it] { trataAcao(it); });
    };
    QMenu* relatorios = nullptr;
    for (const MenuPrincipal::Menu& mn : MenuPrincipal::menus()) {
        QMenu* pai = nullptr;
        if (mn.pai == u"mRelatorios") {
            // The reports menu is no entry of its own in the list; it is created when the first
            // menu naming it as parent turns up, and that moment fixes its place in the menu bar.
            if (!relatorios) {
                relatorios = menuBar()->addMenu(QStringLiteral("&Relatórios"));
                relatorios->setObjectName(QStringLiteral("mRelatorios"));
                m_menus.insert(QStringLiteral("mRelatorios"), relatorios);
            }
            pai = relatorios;
        } else if (!mn.pai.isEmpty()) {
            // A parent has to come before its children in MenuPrincipal::menus(). If it has not
            // been created yet, the lookup gives null and the menu lands on the menu bar instead
            // of inside its parent.
            pai = m_menus.value(mn.pai);
        }
        if (mn.nome == u"mAjuda") {
            // The top-level eSocial entry sits before the help menu.
            const MenuPrincipal::Item& es = MenuPrincipal::itemeSocial();
            QAction* a = menuBar()->addAction(es.caption);
            a->setObjectName(es.nome);
            m_acoes.insert(es.nome, a);
            m_itemDaAcao.insert(es.acao, es.nome);
            m_itens.insert(es.nome, es);
            connect(a, &QAction::triggered, this, [this, es] { trataAcao(es); });
        }
        QMenu* m = pai ? pai->addMenu(mn.caption) : menuBar()->addMenu(mn.caption);
        m->setObjectName(mn.nome);
        m_menus.insert(mn.nome, m);
        for (const MenuPrincipal::Item& it : mn.itens)
            adiciona(m, it);
    }
    pmCID = new QMenu(this);
    pmCID->setObjectName(QStringLiteral("pmCID"));
    QAction* cid = pmCID->addAction(QStringLiteral("&CID10"));
    cid->setObjectName(QStringLiteral("mCID"));
    // Registered like a menu entry, so that the rights map and USAR_CID can show or hide it by
    // name. It is not put into m_itens, so escolhe does not reach it.
    m_acoes.insert(QStringLiteral("mCID"), cid);
    connect(cid, &QAction::triggered, this, [this] { abrePadrao(QStringLiteral("TfrmCIDCad")); });
}

void TfrmPrincipal::criaBarra()
{
    QHash<QString, QHBoxLayout*> paginas;
    for (const MenuPrincipal::Botao& b : MenuPrincipal::botoes()) {
        // A tab is created when the first button naming its page appears, so the tabs follow the
        // order of the button list, and buttons of one page need not stand together there.
        if (!paginas.contains(b.pagina)) {
            auto* w = new QWidget(tbPrincipal);
            w->setObjectName(b.pagina);
            auto* l = new QHBoxLayout(w);
            l->addStretch();
            paginas.insert(b.pagina, l);
            tbPrincipal->addTab(w, b.captionPagina);
        }
        auto* bt = new QToolButton(tbPrincipal);
        bt->setObjectName(b.nome);
        bt->setText(b.caption);
        bt->setMinimumSize(72, 48);
        QHBoxLayout* l = paginas.value(b.pagina);
        // The stretch must stay last to keep the buttons at the left. On a new page the layout
        // holds only the stretch, count 1, so the first button goes to index 0; with count 2 the
        // next goes to index 1, after the first button and still before the stretch.
        l->insertWidget(l->count() - 1, bt);
        m_botoes.insert(b.nome, bt);
        connect(bt, &QToolButton::clicked, this, [this, nome = b.nome] { clica(nome); });
    }
}

void TfrmPrincipal::clica(const QString& nome)
{
    // Toolbar buttons call their opener directly, without the action preconditions.
    for (const MenuPrincipal::Botao& b : MenuPrincipal::botoes()) {
        if (b.nome != nome)
            continue;
        // The exit button has no screen behind it. It only asks the window to close, and
        // closeEvent still puts the question to the operator.
        if (b.nome == u"sbSair") {
            Geral::Aguarde(QString());
            close();
            return;
        }
        QString tela = b.tela;
        // A button without a screen of its own borrows it from the first menu entry that has the
        // same opener and names one. If none does, `tela` stays empty and Ativa either recognises
        // the opener as a command of the window or says that the screen is not available.
        if (tela.isEmpty())
            for (const MenuPrincipal::Item& it : MenuPrincipal::todosItens())
                if (it.abridor == b.abridor && !it.tela.isEmpty()) {
                    tela = it.tela;
                    break;
                }
        Ativa(b.abridor, tela);
        return;
    }
}

void TfrmPrincipal::escolhe(const QString& item)
{
    // A name that is unknown or has no action is ignored without a message. As m_itens is filled
    // by criaMenus, nothing can be chosen before the menus are built.
    if (m_itens.contains(item) && !MenuPrincipal::semAcao(m_itens.value(item)))
        trataAcao(m_itens.value(item));
}

void TfrmPrincipal::trataAcao(const MenuPrincipal::Item& it)
{
    if (MenuPrincipal::naoFazNada(it) || it.acao.isEmpty())
        return;
    // Entries with their own click handler skip the action preconditions.
    if (it.onClick) {
        Ativa(it.abridor, it.tela, it.nome);
        return;
    }
    executaAcao(it.acao);
}

// Returns false only when the action needs a client and none is selected. True does not mean that
// a screen opened: an unknown action, an entry that does nothing and an opener that refused also
// end in true.
bool TfrmPrincipal::executaAcao(const QString& acao)
{
    // Preconditions of every action.
    if (acao != u"Ajuda_Sair" && m_dm) {
        Geral::Aguarde(QStringLiteral("Processando comando... "));
        // Every action reads the parameter rows afresh.
        m_dm->recarregaParametros();
        CarregaContextoCliente();
        MostraUsuarioClienteEmpresa();
        // The test comes after CarregaContextoCliente, so it judges the client as just reread. The
        // actions in kSemCliente skip both the company and the client requirement.
        if (!kSemCliente.contains(acao)) {
            m_dm->garanteEmpresa();
            if (m_dm->cliente().id() == 0) {
                Geral::Aguarde(QString());
                Dialogos::erro(kSemClienteTexto);
                return false;
            }
        }
        Geral::Aguarde(QString());
    }
    // The action's own handler.
    if (acao == u"Ajuda_Sair") {
        close();
        return true;
    }
    const QString nome = m_itemDaAcao.value(acao);
    if (!m_itens.contains(nome))
        return true;
    const MenuPrincipal::Item it = m_itens.value(nome);
    if (!MenuPrincipal::naoFazNada(it))
        Ativa(it.abridor, it.tela, it.nome);
    return true;
}

void TfrmPrincipal::CarregaContextoCliente()
{
    if (!m_dm)
        return;
    try {
        // An empty answer means there is nothing to change, and the IdMedicoSel already in use is
        // kept. If the reading fails, the lines below still run and show the context held before.
        if (const std::optional<int> medico = m_dm->cliente().recarrega(m_dm->sessao()))
            m_dm->IdMedicoSel = *medico;
    } catch (const zk::Error& e) {
        avisa(e);
    }
    peSocialTopo->setVisible(m_dm->cliente().gerarEventos());
    peSocialAmbiente->setText(QStringLiteral("Ambiente: ") + m_dm->Tipo_Ambiente_eSocial_Desc);
}

// Redraws the status line and the side panels from the current session, client and parameters. The
// eSocial environment is loaded first, because the panels further down show its description. The
// number of lives and the logos are not part of it, so callers that change the client ask for
// those separately.
void TfrmPrincipal::MostraUsuarioClienteEmpresa()
{
    if (!m_dm)
        return;
    Geral::Aguarde(QStringLiteral("Configurando o cliente atual..."));
    auto& c = m_dm->dbTolvane();
    try {
        m_dm->carregaAmbienteeSocial();
        // With no company chosen yet, the session falls back to company 1, provided that row
        // exists; otherwise it stays without one. The session is copied, changed and given back
        // whole through defineSessao.
        if (m_dm->sessao().IdEmpresaSel <= 0) {
            const auto e = Sql::rows(c, QStringLiteral("SELECT FIRST 1 ID_EMPRESA, RAZAO_SOCIAL FROM CLINICA WHERE ID_EMPRESA = 1"));
            if (!e.empty()) {
                Sessao s = m_dm->sessao();
                s.IdEmpresaSel = e.front().value(0).toInt();
                s.RazaoSocialEmpresa = e.front().value(1).toString().trimmed();
                m_dm->defineSessao(s);
            }
        }
        const bool cid = m_dm->parametros().usuario.USAR_CID() == 1;
        // The mCID action exists only after criaMenus has run and is used here without a test, so
        // the menus must be built before this refresh is called with a data module.
        m_acoes.value(QStringLiteral("mCID"))->setVisible(cid);
    } catch (const zk::Error& e) {
        avisa(e);
    }
    // Where the database is reached; never the connection's password.
    const QString local = m_dm->configuracao().remoto() ? m_dm->configuracao().servidor.trimmed()
                                                        : m_dm->configuracao().nomeBanco();
    lDiretorioPrincipal->setText(local);
    const QString ip = zk::os::localAddress();
    // The text depends on the first character alone: a location that starts with a digit is
    // labelled CLIENTE, one that starts with a letter SERVIDOR. The empty case is tested first
    // because at(0) must not be called on an empty string.
    lNomeMaquina->setText((!local.isEmpty() && local.at(0).isDigit() ? QStringLiteral("  (CLIENTE) TCP/IP: ")
                                                                      : QStringLiteral("  (SERVIDOR) TCP/IP: "))
                          + ip);
    lEmpresaPrincipal->setText(QString::number(m_dm->sessao().IdEmpresaSel) + u'-' + m_dm->sessao().RazaoSocialEmpresa);
    lUsuarioPrincipal->setText(m_dm->sessao().IdUsuarioNome);
    if (m_dm->Data_Atual.isValid())
        lDataAtual->setText(m_dm->Data_Atual.toString(QStringLiteral("dd/MM/yyyy")));
    // This call rereads the client's context, so it goes before the other panels. Each of the four
    // catches its own zk::Error, and a panel that cannot be read therefore does not stop those
    // after it.
    ProcessaPaineleSocial();
    ChecaObs();
    BuscaValorExames();
    PainelDeValidades();
    // The eSocial data of the client's sectors need their registration type
    // and place of the environment.
    if (m_dm->cliente().id() > 0) {
        try {
            Geral2::AtualizaTipoInscCadSetor(m_dm->dbTolvane(), m_dm->cliente().id());
        } catch (const zk::Error& e) {
            avisa(e);
        }
    }
    Geral::Aguarde(QString());
}

// Answers whether the operator could reach the entry, not just whether its own flag is on. An
// action in a submenu of mRelatorios is visible only if the action, the submenu and mRelatorios
// all are: each level calls this method again for the menu that holds it, until one has no
// registered parent. Unknown names give false.
bool TfrmPrincipal::visivel(const QString& nome) const
{
    if (QAction* a = m_acoes.value(nome)) {
        if (!a->isVisible())
            return false;
        // Only our own menus count: the menu bar's overflow menu holds every action too.
        for (QObject* w : a->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(w); m && m_menus.value(m->objectName()) == m)
                return visivel(m->objectName());
        return true;
    }
    if (QMenu* m = m_menus.value(nome)) {
        if (!m->menuAction()->isVisible())
            return false;
        for (QObject* w : m->menuAction()->associatedObjects())
            if (auto* pai = qobject_cast<QMenu*>(w); pai && m_menus.value(pai->objectName()) == pai)
                return visivel(pai->objectName());
        return true;
    }
    // isHidden is asked instead of isVisible because a button on a tab that is not in front is not
    // visible to Qt, although nobody hid it.
    if (QToolButton* b = m_botoes.value(nome))
        return !b->isHidden();
    return false;
}

QString TfrmPrincipal::linhaTeclas() const
{
    if (!m_dm)
        return {};
    QString r = QStringLiteral("F2-Conf.Cliente   ");
    // F4 and F7 are listed under the same tests that teclaFuncao applies when the key is pressed.
    // Change a condition in both places, or the line will offer a key that does nothing.
    if (Variantes::instalacao().ativa(V::DataF4))
        r += QStringLiteral("F4-Conf.Data   ");
    r += QStringLiteral("F5-Conf.Avulso   ");
    if (Direitos::podeListaChamada(m_dm->sessao().Direitos))
        r += QStringLiteral("F7-Lista Atendimento ");
    if (m_dm->sessao().Direitos.VerifPagar)
        r += QStringLiteral("F8-Médico   ");
    return r;
}

// Applies the operator's rights to the whole window, at the first show, after a change of operator
// and when a screen asks for Atualizacao::Acessos. The rights must be adjusted and applied before
// the visibility maps are computed, since those are taken from the session's Direitos.
void TfrmPrincipal::ChecaAcesso()
{
    if (!m_dm)
        return;
    ajustaChaveGravada(*m_dm);
    m_dm->aplicaDireitos();
    // These defaults hold when the operator has no parameter row or it cannot be read: the map is
    // asked without CID and the day's appointments are not opened. ProcurarEmTodosOsClientes then
    // keeps its former value.
    bool usarCid = false;
    bool compromissos = false;
    try {
        // Right after a login: the row as stored now.
        if (const ParametrosUsuario p
            = ParametrosUsuario::le(m_dm->dbTolvane(), m_dm->sessao().IdEmpresaSel, m_dm->sessao().IdUsuarioSel);
            p.existe()) {
            // The three flags are tested differently: USAR_CID counts only when it is 1,
            // MOSTRAR_TODOS_EMPREGADOS when it is not 0, and the appointments notice when it is
            // above 0. A stored -1 therefore turns on the second one only.
            usarCid = p.USAR_CID() == 1;
            m_dm->ProcurarEmTodosOsClientes = p.MOSTRAR_TODOS_EMPREGADOS() != 0;
            compromissos = p.MOSTRAR_AVISO_COMPROMI_DO_DIA() > 0;
        }
    } catch (const zk::Error& e) {
        avisa(e);
    }
    m_visibilidade = Direitos::visibilidadeMenus(m_dm->sessao().Direitos, LoginMestre, usarCid);
    for (auto it = m_visibilidade.cbegin(); it != m_visibilidade.cend(); ++it) {
        // A key of the map may name an action or a menu, so both lookups are tried. A menu is
        // shown or hidden through its menuAction, which is the entry seen in its parent.
        if (QAction* a = m_acoes.value(it.key()))
            a->setVisible(it.value());
        if (QMenu* m = m_menus.value(it.key()))
            m->menuAction()->setVisible(it.value());
    }
    const auto botoes = Direitos::visibilidadeBotoes(m_dm->sessao().Direitos);
    for (auto it = botoes.cbegin(); it != botoes.cend(); ++it)
        if (QToolButton* b = m_botoes.value(it.key()))
            b->setVisible(it.value());
    // Today's planning, when the operator asks for it (its opener opens it
    // only when there is an appointment).
    if (compromissos) {
        try {
            abrePadrao(QStringLiteral("TfrmCompromissosDoDia"));
        } catch (const zk::Error& e) {
            avisa(e);
        }
    }
    pMensagem->setText(linhaTeclas());
    // The selected client's lives beside the date, from the first show on.
    atualiza(Telas::Atualizacao::QtdVidas);
    MostraUsuarioClienteEmpresa();
}

void TfrmPrincipal::AtivaTroca()
{
    if (!m_dm)
        return;
    m_dm->UsuarioCorreto = true;
    // When telaTroca is set it takes the place of the password dialog and has to leave
    // IdUsuario_Anterior updated itself, because the comparison below decides from it whether
    // anything changed.
    if (telaTroca) {
        telaTroca();
    } else {
        TfrmSenha frm(*m_dm, this);
        frm.exec();
        IdUsuario_Anterior = frm.IdUsuario_Anterior;
        // LoginMestre feeds the visibility map in ChecaAcesso, so it is taken over only from an
        // accepted dialog; a cancelled one leaves the present value.
        if (frm.result() == QDialog::Accepted)
            LoginMestre = frm.LoginMestre;
    }
    ajustaChaveGravada(*m_dm);
    // The same operator before and after means that there is nothing to reload, whether the dialog
    // was cancelled or the same person logged in again.
    if (IdUsuario_Anterior == m_dm->sessao().IdUsuarioSel)
        return;
    if (!m_dm->abreEmpresa())
        Dialogos::erro(QStringLiteral("Erro lendo dados de parâmetros..."));
    ChecaAcesso();
    try {
        // The new operator may work in another company, so its name is read for the company now in
        // the session. An empty result leaves the name already held there.
        const QString razao = Sql::value(m_dm->dbTolvane(),
            QStringLiteral("SELECT FIRST 1 RAZAO_SOCIAL FROM CLINICA WHERE ID_EMPRESA = :E"),
            { { QStringLiteral("E"), m_dm->sessao().IdEmpresaSel } })
                                  .toString()
                                  .trimmed();
        if (!razao.isEmpty()) {
            Sessao s = m_dm->sessao();
            s.RazaoSocialEmpresa = razao;
            m_dm->defineSessao(s);
        }
    } catch (const zk::Error& e) {
        avisa(e);
    }
    // ChecaAcesso has already refreshed the panels once, but before the company name was replaced;
    // this second run puts the new name on the status line.
    MostraUsuarioClienteEmpresa();
}

void TfrmPrincipal::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    aberto_efeito = false;
    // Qt sends a show event each time the window is shown, and the start-up work must run once.
    // The flag is raised only when a data module is there, so an earlier show without one does not
    // use up the first run. It is raised before the call because that work opens dialogs and
    // changes the window.
    if (!m_mostrada && m_dm) {
        m_mostrada = true;
        primeiraExibicao();
    }
}

// The order matters: the start-up adjustments change the database before any panel reads it,
// ShowForm then loads the client's context, and only after that is the client's logo fetched by
// its id.
void TfrmPrincipal::primeiraExibicao()
{
    tbPrincipal->setCurrentIndex(0);
    // A failed fix-up was rolled back; the window still opens and says so.
    const QString falhas = AjustesAbertura::mensagem(AjustesAbertura::primeiraExibicao(m_dm->dbTolvane(), agora()));
    if (!falhas.isEmpty())
        Dialogos::erro(falhas);
    // The client boxes of the report and batch screens list the active clients.
    CriarIndiceClientes = true;
    try {
        Geral2::AlimentaJSONClientes(m_dm->dbTolvane(), m_dm->mdClientes(), true);
    } catch (const zk::Error& e) {
        avisa(e);
    }
    // Reached after a failed reading too, since the zk::Error is caught above, so the flag is on
    // only while the client list is being built.
    CriarIndiceClientes = false;
    ShowForm();
    LancaImgLogosEmpresaCliente(QStringLiteral("CLIENTE"));
    Timer1->start();
}

void TfrmPrincipal::ShowForm()
{
    try {
        // The parameters are marked for rereading and fetched at once, with the result unused, so
        // that a reading error is reported here and not in the middle of the set-up below.
        m_dm->recarregaParametros();
        m_dm->parametros();
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    LabelVERSAO_Velmora->setText(QStringLiteral("Versão ") + QCoreApplication::applicationVersion() + u' ');
    Geral::Aguarde(QStringLiteral("Configurando..."));
    m_dm->SISTEMA_JA_ABERTO = true;
    if (QScreen* tela = QGuiApplication::primaryScreen())
        setGeometry(tela->availableGeometry());
    // Done once per window: the flag is cleared at the end, so a later ShowForm does not run
    // ChecaAcesso again. If that call were left by an exception, the flag would stay up and the
    // block would be tried again.
    if (ProcessarVisual) {
        Geral::Aguarde(QStringLiteral("Configurando o sistema..."));
        setWindowTitle(QStringLiteral("VELMORAWORK - Versão ") + QCoreApplication::applicationVersion());
        ChecaAcesso();
        ProcessarVisual = false;
    }
    // The maximised flag is added to the present state, so other state flags survive. The geometry
    // set above is what the window has before it is maximised.
    setWindowState(windowState() | Qt::WindowMaximized);
    mObs->setStyleSheet(QStringLiteral("background-color: white; color: #800000;"));
    // The clinic's logo of the operator's parameters, from the first show on.
    Geral::Aguarde(QStringLiteral("Configurando..."));
    LancaImgLogosEmpresaCliente(QStringLiteral("EMPRESA"));
    CarregaContextoCliente();
    ChecaObs();
    Geral::Aguarde(QString());
}

void TfrmPrincipal::closeEvent(QCloseEvent* e)
{
    // With FinalizarAplicacao already true the question is skipped, which lets code that has
    // settled the matter close the window silently. Any answer but Sim ignores the event, and
    // nothing has been stopped or closed by then.
    if (!FinalizarAplicacao
        && Dialogos::pergunta(QStringLiteral("Atenção"), QStringLiteral("Deseja mesmo sair do Sistema?"), Dialogos::Icone::Informacao,
                              {Dialogos::Botao::Sim, Dialogos::Botao::Nao}, Dialogos::Botao::Sim)
               != Dialogos::Botao::Sim) {
        e->ignore();
        return;
    }
    // Raised before the shutdown steps, so a further close event on the way out does not ask
    // again. The timer stops and the database closes before the event loop is told to end; exit(0)
    // ends it even if other windows are still open.
    FinalizarAplicacao = true;
    Timer1->stop();
    if (m_dm)
        m_dm->dbTolvane().close();
    e->accept();
    Geral::SetFinalizarAplicacao(true);
    QCoreApplication::exit(0);
}

void TfrmPrincipal::keyPressEvent(QKeyEvent* e)
{
    // Escape asks to close the window and therefore goes through the question in closeEvent. The
    // function keys below are consumed here and not passed on to QMainWindow.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    switch (e->key()) {
    case Qt::Key_F2:
    case Qt::Key_F4:
    case Qt::Key_F5:
    case Qt::Key_F7:
    case Qt::Key_F8:
    case Qt::Key_F12:
        teclaFuncao(e->key(), e->modifiers());
        return;
    default:
        break;
    }
    QMainWindow::keyPressEvent(e);
}

void TfrmPrincipal::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    AjustaTamanho();
}

void TfrmPrincipal::AjustaTamanho()
{
    // The division comes first and drops the remainder: a width of 1920 gives 68, times 21 is 1428
    // for the centre, and 714 for each side. Together these exceed the window, so they are upper
    // limits, and the layout settles the real widths.
    const int largura = (width() / 28) * 21;
    bpFundoPrincipal->setMaximumWidth(largura);
    ptarjas->setMaximumWidth(largura / 2);
    pDadosEsquerdoObs->setMaximumWidth(largura / 2);
}

// Openers ----------------------------------------------------------------

QDateTime TfrmPrincipal::agora() const
{
    // The start-up adjustments, the validity and price panels and the F12 test all take their time
    // from here, so they share one clock.
    return QDateTime::currentDateTime();
}

// Opens a screen with the steps its Abridor declares, in this order: refresh beforehand, company,
// client, guard, the screen itself, the follow-up, refresh afterwards. False means that a step
// refused or the screen did not open, and then the later steps do not run. Without a data module
// the screen is opened directly and no condition is checked.
bool TfrmPrincipal::abrePadrao(const QString& tela, const QString& item)
{
    if (!m_dm)
        return Telas::abre(tela, this) >= 0;
    const Telas::Abridor a = Telas::abridor(tela);
    Telas::Pedido p{*m_dm, item, this, {}, {}, {}, {}};
    // A screen that opens another comes back through this method, so the second one gets its own
    // preconditions and refreshes. It is opened with the default item.
    p.abre = [this](const QString& outra) { return abrePadrao(outra); };
    p.atualiza = [this](unsigned quais) { atualiza(quais); };
    p.pedeSenha = pedeSenha;
    atualiza(a.antes);
    if (a.empresa)
        m_dm->garanteEmpresa();
    if (a.cliente && !p.exigeCliente())
        return false;
    if (a.guarda && !a.guarda(p))
        return false;
    Telas::Abertura ab;
    ab.mantida = a.mantida;
    // These callbacks hold references to the local `a` and `p`, so they are valid only while this
    // method runs. Telas::abre must have finished with them when it returns; a screen that
    // outlives the call must not keep them.
    ab.prepara = [&a, &p](QWidget* w) {
        if (a.semSelecao)
            if (auto* b = w->findChild<QWidget*>(QStringLiteral("bbSeleciona")))
                b->setVisible(false);
        if (a.prepara)
            a.prepara(p, w);
    };
    if (a.lido)
        ab.lido = [&a, &p](QWidget* w) { a.lido(p, w); };
    if (Telas::abre(tela, this, ab) < 0)
        return false;
    // The follow-up comes before the refresh, so whatever it changes is already in place when the
    // panels are redrawn.
    if (a.depois)
        a.depois(p);
    atualiza(a.atualiza);
    return true;
}

void TfrmPrincipal::atualiza(unsigned quais)
{
    using namespace Telas;
    if (!m_dm)
        return;
    if (quais & Atualizacao::ClienteAvulso) {
        const auto avulso = TeclasFuncao::ClienteAvulso(m_dm->dbTolvane());
        m_dm->Cliente_Avulso_Particular = avulso.nome;
        m_dm->Id_Cliente_Avulso_Particular = avulso.idCliente;
    }
    if (quais & Atualizacao::LogoEmpresa)
        LancaImgLogosEmpresaCliente(QStringLiteral("EMPRESA"));
    // ChecaAcesso itself calls atualiza with QtdVidas and then the broad refresh. This does not
    // loop, because neither of them asks for Acessos again.
    if (quais & Atualizacao::Acessos) {
        Geral::LancaMedicoCoordenadorTodosUsuarios(m_dm->sessao());
        m_dm->releParametros();
        ChecaAcesso();
    }
    if (quais & Atualizacao::Ambiente) {
        peSocialTopo->setVisible(m_dm->cliente().gerarEventos());
        peSocialAmbiente->setText(QStringLiteral("Ambiente: ") + m_dm->Tipo_Ambiente_eSocial_Desc);
    }
    if (quais & Atualizacao::PaineleSocial)
        ProcessaPaineleSocial();
    if (quais & Atualizacao::ChecaObs)
        ChecaObs();
    if (quais & Atualizacao::Validades)
        PainelDeValidades();
    if (quais & Atualizacao::ValorExames)
        BuscaValorExames();
    if (quais & Atualizacao::QtdVidas) {
        try {
            lQtdVidas->setText(QString::number(Geral::ProcessaQtdVidas(m_dm->dbTolvane(), m_dm->cliente().id())));
        } catch (const zk::Error& e) {
            avisa(e);
        }
    }
    if (quais & Atualizacao::StatusLinha)
        MostraUsuarioClienteEmpresa();
}

// The single place where an opener name becomes an action: the window's own commands are
// recognised by name first, and anything else opens `tela`. It is also the net for a zk::Error
// thrown by a screen or its steps, which ends in a dialog instead of leaving the event handler.
void TfrmPrincipal::Ativa(const QString& abridor, const QString& tela, const QString& item)
{
    if (!m_dm) {
        abrePadrao(tela);
        return;
    }
    try {
        // The main window's own commands open no screen.
        if (abridor == u"AtivaTroca") {
            AtivaTroca();
        } else if (abridor == u"AjustesIntegridadeEmpFicha") {
            AjustesIntegridadeEmpFicha();
        } else if (abridor == u"AtivaAjuda") {
            QDesktopServices::openUrl(QUrl(Instalacao::valor(QStringLiteral("PaginaAjuda"), QString())));
        } else if (!tela.isEmpty()) {
            abrePadrao(tela, item);
        } else {
            Dialogos::informacao(QStringLiteral("Esta tela ainda não está disponível nesta versão."));
        }
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
    }
}

// Side panels --------------------------------------------------------------

void TfrmPrincipal::ProcessaPaineleSocial()
{
    if (!m_dm)
        return;
    Geral::Aguarde(QStringLiteral("Processando parametros... "));
    CarregaContextoCliente();
    // Stays false if the observations cannot be read, so peGoverno is not shown on a guess. It
    // needs both this flag and a client that generates events.
    bool governo = false;
    try {
        governo = PainelLateral::ChecaObs(m_dm->dbTolvane(), m_dm->cliente().id(), m_dm->cliente().razaoSocial())
                      .enviaGoverno;
    } catch (const zk::Error& e) {
        avisa(e);
    }
    peSocial->setText(PainelLateral::textoeSocial(m_dm->cliente().gerarEventos(), governo));
    pinta(peSocial, Qt::white, Qt::black);
    peGoverno->setVisible(m_dm->cliente().gerarEventos() && governo);
    peSocialAmbiente->setText(QStringLiteral("Ambiente: ") + m_dm->Tipo_Ambiente_eSocial_Desc);
    Geral::Aguarde(QString());
}

void TfrmPrincipal::ChecaObs()
{
    if (!m_dm)
        return;
    PainelLateral::Observacoes o;
    try {
        // The panel shows the selected client's context as just read.
        if (m_dm->cliente().id() >= 1)
            m_dm->cliente().recarrega();
        o = PainelLateral::ChecaObs(m_dm->dbTolvane(), m_dm->cliente().id(), m_dm->cliente().razaoSocial());
    } catch (const zk::Error& e) {
        avisa(e);
        // Leaves before any label is written, so a failed reading keeps the previous client text
        // and observations instead of blanking them.
        return;
    }
    lClientePrincipal->setText(o.cliente);
    mObs->setPlainText(o.obs);
    // Without a selected client or a group the label keeps its former text; only its colour is set
    // below.
    if (m_dm->cliente().id() >= 1 && o.grupo)
        LMDBackPanel4->setText(*o.grupo);
    // Environment type 1 has one colour and every other value shares the second. The same colour
    // goes on the environment label and on LMDBackPanel4, so the two read as one block.
    const QColor amb = PainelLateral::corBGR(m_dm->Tipo_Ambiente_eSocial == 1 ? 32768 : 176);
    pinta(peSocialAmbiente, amb, Qt::white);
    pinta(LMDBackPanel4, amb, Qt::white);
    peSocialTopo->setVisible(m_dm->cliente().gerarEventos());
    peSocialAmbiente->setText(QStringLiteral("Ambiente: ") + m_dm->Tipo_Ambiente_eSocial_Desc);
    const auto& cores = Geral::Cores();
    if (o.alerta)
        pinta(lObsPrincipal, PainelLateral::corBGR(255), Qt::white);
    else
        pinta(lObsPrincipal, cores.cor(QStringLiteral("CorFixa")), cores.cor(QStringLiteral("CorFixaFonte")));
}

void TfrmPrincipal::PainelDeValidades()
{
    if (!m_dm)
        return;
    try {
        // The three labels are written only after the whole result is in, so a failed query leaves
        // all of them as they were.
        const auto v = PainelLateral::PainelDeValidades(
            m_dm->dbTolvane(), m_dm->cliente().id(), m_dm->sessao().IdEmpresaSel, m_dm->sessao().IdUsuarioSel, agora());
        pinta(LabelPCMSO, v.pcmso);
        pinta(LabelPGR, v.pgr);
        lCoordenacao->setText(v.coordenacao);
    } catch (const zk::Error& e) {
        avisa(e);
    }
}

void TfrmPrincipal::BuscaValorExames()
{
    if (!m_dm)
        return;
    try {
        const auto p = PainelLateral::BuscaValorExames(
            m_dm->dbTolvane(), m_dm->sessao().IdEmpresaSel, m_dm->cliente().id(), agora());
        // Same order as the rows made in the constructor. A price missing from the result is shown
        // as an empty text, so the price of the previous client does not remain on that row.
        QLabel* labels[] = {lVAdm, lVPer, lVMud, lVRet, lVDem, lVAud};
        for (int i = 0; i < 6; ++i)
            labels[i]->setText(p.valores.value(i));
        // Without contract data in the result, LabelContratos keeps the text and colour it had.
        if (p.contrato)
            pinta(LabelContratos, *p.contrato);
    } catch (const zk::Error& e) {
        avisa(e);
    }
}

void TfrmPrincipal::LancaImgLogosEmpresaCliente(const QString& qual)
{
    if (!m_dm)
        return;
    // Pictures stay in memory: no temporary file.
    const bool cliente = qual == u"CLIENTE";
    QLabel* alvo = cliente ? LogoCliente : FotoLogotipo;
    try {
        const QByteArray dados = cliente ? Sql::value(m_dm->dbTolvane(),
                                     QStringLiteral("SELECT FIRST 1 LOGO_CLIENTE FROM CLIENTE WHERE ID_CLIENTE = :C"),
                                     { { QStringLiteral("C"), m_dm->cliente().id() } })
                                               .toByteArray()
                                         : m_dm->parametros().usuario.LOGOTIPO_EMPRESA();
        QPixmap img;
        // The client's logo is cleared after the query and before loading: a client without a
        // picture does not show the last one's, and a failed query leaves the label alone. The
        // company's logo is not cleared and is replaced only by a picture that loads.
        if (cliente)
            alvo->clear();
        // Empty data or an unreadable picture sets nothing. A logo is brought to a height of 80
        // pixels with its proportions kept, so 400 by 200 becomes 160 by 80.
        if (!dados.isEmpty() && img.loadFromData(dados))
            alvo->setPixmap(img.scaledToHeight(80, Qt::SmoothTransformation));
    } catch (const zk::Error& e) {
        avisa(e);
    }
}

// Function keys --------------------------------------------------------------

void TfrmPrincipal::teclaFuncao(int tecla, Qt::KeyboardModifiers mods)
{
    if (!m_dm)
        return;
    if (tecla == Qt::Key_F12) {
        if (mods & Qt::ControlModifier) {
            // The contract clean-up had a built-in password and ran out long ago.
            if (TeclasFuncao::RotinaExpirada(agora()))
                Dialogos::erro(QStringLiteral("Rotina expirada!"));
        }
        return;
    }
    switch (tecla) {
    case Qt::Key_F2:
        ConfCliente();
        break;
    case Qt::Key_F4:
        if (Variantes::instalacao().ativa(V::DataF4)) {
            abrePadrao(QStringLiteral("TfrmConfData"));
            // The date may have been changed in the dialog just closed, and the label is not tied
            // to Data_Atual, so it is written again here.
            if (m_dm->Data_Atual.isValid())
                lDataAtual->setText(m_dm->Data_Atual.toString(QStringLiteral("dd/MM/yyyy")));
        }
        break;
    case Qt::Key_F5:
        ConfAvulso();
        break;
    case Qt::Key_F7:
        if (Direitos::podeListaChamada(m_dm->sessao().Direitos))
            Ativa(QStringLiteral("AtivaListaChamada"), QStringLiteral("TfrmEmpregadoListaChamada"));
        break;
    case Qt::Key_F8:
        ConfMedico();
        break;
    default:
        break;
    }
}

void TfrmPrincipal::ConfCliente()
{
    bool mudou = false;
    {
        TfrmClienteSel frm(*m_dm, this);
        // The "tag" property carries the dialog's answer: 0 goes in, and 1 comes back when the
        // client was changed. It is read inside the block because the dialog is destroyed at its
        // end, before the focus is given back.
        frm.setProperty("tag", 0);
        frm.exec();
        mudou = frm.property("tag").toInt() == 1;
    }
    Telas::devolveFoco(this);
    // The current client is stored for this company and operator even when the dialog changed
    // nothing. A failure to store is reported, and the client stays selected for this session.
    if (m_dm->cliente().id() > 0) {
        try {
            Seletores::GravaClienteAtual(
                m_dm->dbTolvane(), m_dm->sessao().IdEmpresaSel, m_dm->sessao().IdUsuarioSel, m_dm->cliente().id());
        } catch (const zk::Error& e) {
            avisa(e);
        }
    }
    BuscaValorExames();
    PainelDeValidades();
    ChecaObs();
    LancaImgLogosEmpresaCliente(QStringLiteral("CLIENTE"));
    if (mudou) {
        // The broad refresh does not count the lives, so that is asked for separately, and only
        // when the client really changed.
        atualiza(Telas::Atualizacao::QtdVidas);
        MostraUsuarioClienteEmpresa();
    }
}

void TfrmPrincipal::ConfAvulso()
{
    TeclasFuncao::Avulso a;
    try {
        a = TeclasFuncao::ClienteAvulso(m_dm->dbTolvane());
    } catch (const zk::Error& e) {
        avisa(e);
        return;
    }
    // The name and id are kept in the data module before the result is judged, so they follow the
    // latest lookup even when it ends in one of the two messages below.
    m_dm->Cliente_Avulso_Particular = a.nome;
    m_dm->Id_Cliente_Avulso_Particular = a.idCliente;
    if (a.resultado == TeclasFuncao::Avulso::Resultado::SemNome) {
        Dialogos::erro(QStringLiteral("Cliente sem contrato não configurado em parametros do sistema."));
        return;
    }
    if (a.resultado == TeclasFuncao::Avulso::Resultado::NaoEncontrado) {
        Dialogos::erro(QStringLiteral("Arquivo de clientes vazio ou cliente sem contrato não configurado\nem parametros do sistema"));
        return;
    }
    try {
        m_dm->cliente().seleciona(a.idCliente);
    } catch (const zk::Error& e) {
        avisa(e);
        // The selection failed, so nothing is stored as the operator's current client and no panel
        // is redrawn.
        return;
    }
    m_dm->cliente().semEventoseSocial();
    peSocialTopo->hide();
    peSocialAmbiente->setText(QStringLiteral("Ambiente: ") + m_dm->Tipo_Ambiente_eSocial_Desc);
    if (m_dm->cliente().id() > 0) {
        try {
            Seletores::GravaClienteAtual(
                m_dm->dbTolvane(), m_dm->sessao().IdEmpresaSel, m_dm->sessao().IdUsuarioSel, m_dm->cliente().id());
        } catch (const zk::Error& e) {
            avisa(e);
        }
    }
    atualiza(Telas::Atualizacao::QtdVidas);
    MostraUsuarioClienteEmpresa();
    // Neither of the two refreshes above loads the client's logo, so it is fetched here, once the
    // new client is selected.
    LancaImgLogosEmpresaCliente(QStringLiteral("CLIENTE"));
}

void TfrmPrincipal::ConfMedico()
{
    TfrmMedicoSel frm(*m_dm, this);
    // The result of the dialog is not read and no panel is redrawn here; the dialog works on the
    // data module it was given.
    frm.exec();
    Telas::devolveFoco(this);
}

// Maintenance routines -------------------------------------------------------

void TfrmPrincipal::AjustesIntegridadeEmpFicha()
{
    // The default button is Nao, unlike the question on leaving, because the processing cannot be
    // undone and Enter must not start it. The method uses m_dm without a test: Ativa calls it only
    // after checking that there is one.
    if (Dialogos::pergunta(QStringLiteral("Cuidado"),
                           QStringLiteral("===> I N T E G R I D A D E  D E  D A D O S <===\nEmpregados x Fichas Médicas\n\n\n"
                                          "Processar a integridade de dados de fichas médicas e empregados?\n\n\n"
                                          "LEMBRE-SE: Processo demorado e irreversível. Esteja certo disso."),
                           Dialogos::Icone::Aviso, {Dialogos::Botao::Sim, Dialogos::Botao::Nao}, Dialogos::Botao::Nao)
        != Dialogos::Botao::Sim)
        return;
    try {
        Geral::Aguarde(QStringLiteral("Processando a Integridade de Dados de Empregados x Fichas Médicas"));
        Manutencao::AjustesIntegridadeEmpFicha(m_dm->dbTolvane(), [](int p) {
            Geral::AguardeProgresso(p);
            // Lets the progress be painted during the long run. It also delivers the other waiting
            // events, clicks and timers included, so code called from them can run in the middle
            // of the processing.
            QCoreApplication::processEvents();
        });
        Geral::Aguarde(QString());
        Dialogos::informacao(QStringLiteral("Sucesso no processamento da Integrigade Referencial."));
    } catch (const zk::Error&) {
        // The progress message is ended before the dialog. The operator gets only a general text;
        // the error's own message is not shown.
        Geral::Aguarde(QString());
        Dialogos::erro(QStringLiteral("Ocorreram erros."));
    }
}
