/*
 * Builds the main window and routes menus, toolbar buttons and keys to the screens of the program.
 * The constructor creates the widgets and registers actions, menus and buttons by name;
 * ligaDados() must then supply the data module before the database-backed parts do anything. The
 * first show runs some one-time database steps, applies the operator's rights to the registered
 * names and fills the labels. Client, company and operator ids live in the data module and are
 * refreshed from the database before most actions. Closing asks for confirmation, closes the
 * connection and ends the event loop.
 */
#include "core/shell/Principal.h"

#include "admin/Senha.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Estilo.h"
#include "core/GeralSistema.h"
#include "core/Instalacao.h"
#include "core/Rights.h"
#include "core/Telas.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/os/SystemInfo.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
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

namespace Sql = zk::data::Sql;

namespace {

// Actions that need no selected client: companies, clients and parameters, plus the operators
// screen and the change of operator, which a new database (no client yet)
// must reach.
const QStringList kSemCliente = {QStringLiteral("Cadastro_Empresas"), QStringLiteral("Cadastro_Clientes"),
                                 QStringLiteral("Utilitarios_Parametros"), QStringLiteral("Utilitarios_Acesso"),
                                 QStringLiteral("Utilitarios_TrocaDeUsuarios")};

QLabel* rotulo(QWidget* pai, const char* nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// Runs one database step of the first show in its own transaction; a
// failure rolls it back and the window goes on opening.
template <typename F>
void passo(zk::data::Connection& c, F f)
{
    // Only zk::Error is swallowed; any other exception still leaves the function. When f() throws,
    // commit() is skipped and the transaction object is destroyed while unwinding.
    try {
        zk::data::Transaction t(c);
        f();
        t.commit();
    } catch (const zk::Error&) {
    }
}

} // namespace

// m_dm is not set yet, so the labels stay empty here and the menus keep their default visibility
// until ChecaAcesso() runs. tbPrincipal has to exist before criaBarra(), which adds its pages to
// it.
TfrmPrincipal::TfrmPrincipal()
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
    // Hidden until CarregaContextoCliente() finds a client that generates eSocial events.
    peSocialTopo->hide();
    mObs = new QPlainTextEdit(pDadosEsquerdoObs);
    mObs->setObjectName(QStringLiteral("mObs"));
    mObs->setReadOnly(true);
    le->addWidget(peSocialTopo);
    le->addWidget(mObs, 1);
    bpFundoPrincipal = new QWidget(central);
    bpFundoPrincipal->setObjectName(QStringLiteral("bpFundoPrincipal"));
    ptarjas = new QWidget(central);
    ptarjas->setObjectName(QStringLiteral("ptarjas"));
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

    criaMenus();
    criaBarra();

    // The timer is created stopped; primeiraExibicao() starts it and closeEvent() stops it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [] { Geral::TrimAppMemorySize(); });

    // Screens open through this replaceable function; abre() reads it at call time, so a later
    // assignment also affects menus and buttons that are already connected.
    abreTela = [this](const QString& tela) { Telas::abre(tela, this); };
    Geral::CriaFundo(this);
}

// Only the pointer is stored, so dm must stay alive while the window uses it. Call this before the
// first show: without it showEvent() skips the first-show steps and leaves them for a later show.
void TfrmPrincipal::ligaDados(TDMBase* dm)
{
    m_dm = dm;
}

void TfrmPrincipal::criaMenus()
{
    // Registers each item twice: by name, for visibility, and from action to name, so that
    // executaAcao() can find its screen again. The item is captured by copy because the handler
    // runs long after the loop that supplied the reference.
    auto adiciona = [this](QMenu* m, const MenuPrincipal::Item& it) {
        QAction* a = m->addAction(it.caption);
        a->setObjectName(it.nome);
        m_acoes.insert(it.nome, a);
        m_itemDaAcao.insert(it.acao, it.nome);
        connect(a, &QAction::triggered, this, [this, it] { trataAcao(it); });
    };
    QMenu* relatorios = nullptr;
    for (const MenuPrincipal::Menu& mn : MenuPrincipal::menus()) {
        QMenu* pai = nullptr;
        if (mn.pai == u"mRelatorios") {
            // This parent menu is created when the first submenu asks for it, which also fixes its
            // place in the menu bar.
            if (!relatorios) {
                relatorios = menuBar()->addMenu(QStringLiteral("&Relatórios"));
                relatorios->setObjectName(QStringLiteral("mRelatorios"));
                m_menus.insert(QStringLiteral("mRelatorios"), relatorios);
            }
            pai = relatorios;
        } else if (!mn.pai.isEmpty()) {
            // A parent must come earlier in menus() than its children; an unknown name gives null
            // here and the submenu would land directly on the menu bar.
            pai = m_menus.value(mn.pai);
        }
        if (mn.nome == u"mAjuda") {
            // The top-level eSocial entry sits before the help menu.
            const MenuPrincipal::Item& es = MenuPrincipal::itemeSocial();
            QAction* a = menuBar()->addAction(es.caption);
            a->setObjectName(es.nome);
            m_acoes.insert(es.nome, a);
            m_itemDaAcao.insert(es.acao, es.nome);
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
    // MostraUsuarioClienteEmpresa() uses this entry without a null test, so it must be registered
    // before that method runs.
    m_acoes.insert(QStringLiteral("mCID"), cid);
    connect(cid, &QAction::triggered, this, [this] { abre(QStringLiteral("TfrmCIDCad")); });
}

void TfrmPrincipal::criaBarra()
{
    // Maps an opener to its screen for buttons that name no screen of their own. When several menu
    // items share an opener, the first one in menu order decides.
    QHash<QString, QString> telaDoAbridor;
    for (const MenuPrincipal::Menu& mn : MenuPrincipal::menus())
        for (const MenuPrincipal::Item& it : mn.itens)
            if (!it.abridor.isEmpty() && !telaDoAbridor.contains(it.abridor))
                telaDoAbridor.insert(it.abridor, it.tela);
    // The eSocial entry is kept apart from the menu lists and is added by hand; insert() replaces
    // a screen the loop may have stored for the same opener.
    telaDoAbridor.insert(MenuPrincipal::itemeSocial().abridor, MenuPrincipal::itemeSocial().tela);
    QHash<QString, QHBoxLayout*> paginas;
    for (const MenuPrincipal::Botao& b : MenuPrincipal::botoes()) {
        // A page is created by the first button that names it, so the tabs follow the order of
        // botoes().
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
        // Inserting before the last position keeps the stretch at the end and the buttons to the
        // left: with two buttons and the stretch, count() is 3 and the new button goes to index 2.
        l->insertWidget(l->count() - 1, bt);
        m_botoes.insert(b.nome, bt);
        // An opener that is not in the map gives an empty name, which abre() answers with its "not
        // available" message.
        const QString tela = b.tela.isEmpty() ? telaDoAbridor.value(b.abridor) : b.tela;
        // Toolbar buttons call their opener directly, without the action preconditions.
        connect(bt, &QToolButton::clicked, this, [this, b, tela] {
            if (b.nome == u"sbSair") {
                Geral::Aguarde(QString());
                // close() still passes through closeEvent(), so the exit question is asked here as
                // well.
                close();
                return;
            }
            abre(tela);
        });
    }
}

void TfrmPrincipal::abre(const QString& tela)
{
    if (tela.isEmpty()) {
        Dialogos::informacao(QStringLiteral("Esta tela ainda não está disponível nesta versão."));
        return;
    }
    if (abreTela)
        abreTela(tela);
}

// An item takes one of two routes. With onClick set, it skips executaAcao() and its client check
// and opens its screen directly; otherwise executaAcao() does the opening itself, and the second
// test keeps the screen from being opened twice.
void TfrmPrincipal::trataAcao(const MenuPrincipal::Item& it)
{
    if (!it.onClick && !executaAcao(it.acao))
        return;
    if (it.onClick)
        abre(it.tela);
}

// Returns false only when the action needs a client and none is selected; nothing has been opened
// in that case. Leaving the program and running without a data module both bypass the checks.
bool TfrmPrincipal::executaAcao(const QString& acao)
{
    // Preconditions of every action.
    if (acao != u"Ajuda_Sair" && m_dm) {
        Geral::Aguarde(QStringLiteral("Processando comando... "));
        // This must come before the client test below, since it reloads IdClienteSel from the
        // operator's saved parameters.
        CarregaContextoCliente();
        MostraUsuarioClienteEmpresa();
        if (!kSemCliente.contains(acao)) {
            if (m_dm->IdEmpresaSel == 0)
                m_dm->IdEmpresaSel = 1;
            if (m_dm->IdClienteSel == 0) {
                // The wait text is cleared before the error is shown, because this path leaves
                // before the common clearing below.
                Geral::Aguarde(QString());
                Dialogos::erro(QStringLiteral("Cliente não configurado. Tecle F2 para configurá-lo."));
                return false;
            }
        }
        Geral::Aguarde(QString());
    }
    // The action's own handler.
    if (acao == u"Ajuda_Sair") {
        close();
    } else if (acao == u"Utilitarios_TrocaDeUsuarios") {
        AtivaTroca();
    } else if (acao == u"Utilitarios_Acesso") {
        abre(QStringLiteral("TfrmUsuariosCad"));
        // Rights may have been edited in the operators screen, so menus and buttons are set again.
        ChecaAcesso();
    } else {
        // Goes from action to item name to screen. The eSocial entry is not part of menus(), hence
        // the separate test after the loop.
        const QString item = m_itemDaAcao.value(acao);
        QString tela;
        for (const MenuPrincipal::Menu& mn : MenuPrincipal::menus())
            for (const MenuPrincipal::Item& it : mn.itens)
                if (it.nome == item)
                    tela = it.tela;
        if (item == MenuPrincipal::itemeSocial().nome)
            tela = MenuPrincipal::itemeSocial().tela;
        abre(tela);
    }
    return true;
}

// Reads the saved doctor and client of the current company and operator, then the client's own
// data. Without a parameters row the ids keep their previous values, and the second query uses
// whichever client id is then in place.
void TfrmPrincipal::CarregaContextoCliente()
{
    if (!m_dm)
        return;
    auto& c = m_dm->dbTolvane();
    try {
        const auto par = Sql::rows(c, QStringLiteral("SELECT FIRST 1 AGENDAMENTO_MEDICO_ATUAL, CLIENTE_ATUAL FROM PARAMETROS "
                                                     "WHERE ID_EMPRESA = :E AND ID_USUARIO = :U"),
                                   {{QStringLiteral("E"), m_dm->IdEmpresaSel}, {QStringLiteral("U"), m_dm->IdUsuarioSel}});
        if (!par.empty()) {
            m_dm->IdMedicoSel = par.front().value(0).toInt();
            m_dm->IdClienteSel = par.front().value(1).toInt();
        }
        const auto cli = Sql::rows(c, QStringLiteral("SELECT FIRST 1 RAZAO_SOCIAL, CNPJ_CPF, TOTVS_GRUPO, TOTVS_EMPRESA, "
                                                     "TOTVS_FILIAL, GERAR_EVENTOS_DO_ESOCIAL FROM CLIENTE WHERE ID_CLIENTE = :C"),
                                   {{QStringLiteral("C"), m_dm->IdClienteSel}});
        // An unknown client empties these fields, so the data of the client shown before does not
        // linger.
        if (cli.empty()) {
            m_dm->RazaoSocialCliente.clear();
            m_dm->CNPJ_CPF_Cliente.clear();
            m_dm->TOTVS_ChaveInicioXML.clear();
            m_dm->Gerar_Eventos_Esocial = false;
        } else {
            const QSqlRecord& r = cli.front();
            m_dm->RazaoSocialCliente = r.value(0).toString().trimmed();
            // Keeps the digits only: "12.345.678/0001-95" becomes "12345678000195".
            QString digitos;
            for (QChar ch : r.value(1).toString())
                if (ch.isDigit())
                    digitos += ch;
            m_dm->CNPJ_CPF_Cliente = digitos;
            // The three codes are joined without a separator, so "01", "02" and "03" give
            // "010203"; a NULL code adds nothing.
            m_dm->TOTVS_ChaveInicioXML = r.value(2).toString().trimmed() + r.value(3).toString().trimmed()
                                         + r.value(4).toString().trimmed();
            m_dm->Gerar_Eventos_Esocial = r.value(5).toInt() >= 1;
        }
    } catch (const zk::Error&) {
        // The context is for display; it stays as it was.
    }
    // This stands outside the try block, so the panel follows the data module even after a failed
    // query. The environment text comes from the last run of MostraUsuarioClienteEmpresa(), not
    // from this method.
    peSocialTopo->setVisible(m_dm->Gerar_Eventos_Esocial);
    peSocialAmbiente->setText(QStringLiteral("Ambiente: ") + m_dm->Tipo_Ambiente_eSocial_Desc);
}

void TfrmPrincipal::MostraUsuarioClienteEmpresa()
{
    if (!m_dm)
        return;
    Geral::Aguarde(QStringLiteral("Configurando o cliente atual..."));
    auto& c = m_dm->dbTolvane();
    try {
        const int amb = Sql::value(c, QStringLiteral("SELECT FIRST 1 ES1_TIPO_AMBIENTE FROM PARAMETROS_GERAIS")).toInt();
        // Only 1 selects production; any other value, including a NULL read as 0, falls back to 2,
        // the restricted test environment.
        m_dm->Tipo_Ambiente_eSocial = amb == 1 ? 1 : 2;
        m_dm->Tipo_Ambiente_eSocial_Desc = amb == 1 ? QStringLiteral("PRODUÇÃO (Oficial)") : QStringLiteral("PRODUÇÃO RESTRITA (Teste)");
        // Company 1 is looked up only when none is selected; if it does not exist, the id stays as
        // it was.
        if (m_dm->IdEmpresaSel <= 0) {
            const auto e = Sql::rows(c, QStringLiteral("SELECT FIRST 1 ID_EMPRESA, RAZAO_SOCIAL FROM CLINICA WHERE ID_EMPRESA = 1"));
            if (!e.empty()) {
                m_dm->IdEmpresaSel = e.front().value(0).toInt();
                m_dm->RazaoSocialEmpresa = e.front().value(1).toString().trimmed();
            }
        }
        const bool cid = Sql::value(c, QStringLiteral("SELECT FIRST 1 USAR_CID FROM PARAMETROS WHERE ID_EMPRESA = :E AND ID_USUARIO = :U"),
                                    {{QStringLiteral("E"), m_dm->IdEmpresaSel}, {QStringLiteral("U"), m_dm->IdUsuarioSel}})
                             .toInt()
                         == 1;
        m_acoes.value(QStringLiteral("mCID"))->setVisible(cid);
    } catch (const zk::Error&) {
    }
    // Where the database is reached; never the connection's password.
    const QString local = m_dm->configuracao().remoto() ? m_dm->configuracao().servidor.trimmed()
                                                        : m_dm->configuracao().nomeBanco();
    // The labels are filled after the try block, so a database error above does not leave them
    // blank.
    lDiretorioPrincipal->setText(local);
    const QString ip = zk::os::localAddress();
    // Only the first character decides: a location that begins with a digit is labelled CLIENTE,
    // one that begins with a letter SERVIDOR. The isEmpty() test protects at(0).
    lNomeMaquina->setText((!local.isEmpty() && local.at(0).isDigit() ? QStringLiteral("  (CLIENTE) TCP/IP: ")
                                                                      : QStringLiteral("  (SERVIDOR) TCP/IP: "))
                          + ip);
    lEmpresaPrincipal->setText(QString::number(m_dm->IdEmpresaSel) + u'-' + m_dm->RazaoSocialEmpresa);
    lUsuarioPrincipal->setText(m_dm->IdUsuarioNome);
    // An invalid date leaves the label's previous text in place.
    if (m_dm->Data_Atual.isValid())
        lDataAtual->setText(m_dm->Data_Atual.toString(QStringLiteral("dd/MM/yyyy")));
    Geral::Aguarde(QString());
}

// Looks the name up among actions, then menus, then buttons, and climbs from an entry to its
// parent menus by calling itself. One hidden menu on the way up makes the entry count as hidden;
// an unknown name gives false.
bool TfrmPrincipal::visivel(const QString& nome) const
{
    if (QAction* a = m_acoes.value(nome)) {
        if (!a->isVisible())
            return false;
        // Only our own menus count: the menu bar's overflow menu holds every action too.
        for (QObject* w : a->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(w); m && m_menus.value(m->objectName()) == m)
                return visivel(m->objectName());
        // Reached by actions outside the registered menus, such as the top-level eSocial entry or
        // mCID, whose own flag is enough.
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
    // isHidden() tells only whether the button was hidden explicitly, so buttons on an unselected
    // tab, or in a window not shown yet, still count as visible.
    if (QToolButton* b = m_botoes.value(nome))
        return !b->isHidden();
    return false;
}

QString TfrmPrincipal::linhaTeclas() const
{
    if (!m_dm)
        return {};
    // F2 and F5 are listed for every operator; the other keys depend on a setting or a right.
    QString r = QStringLiteral("F2-Conf.Cliente   ");
    if (Instalacao::valorBool(QStringLiteral("VarianteDataF4"), false))
        r += QStringLiteral("F4-Conf.Data   ");
    r += QStringLiteral("F5-Conf.Avulso   ");
    if (Direitos::podeListaChamada(m_dm->Direitos))
        r += QStringLiteral("F7-Lista Atendimento ");
    if (m_dm->Direitos.VerifPagar)
        r += QStringLiteral("F8-Médico   ");
    return r;
}

// Brings the whole window in line with the current operator's rights. It runs on the first show,
// after a change of operator and after the operators screen, and ends by refreshing the labels.
void TfrmPrincipal::ChecaAcesso()
{
    if (!m_dm)
        return;
    Geral::AjustaBaseSenhaUsuario(*m_dm);
    Geral::AplicaDireitos(*m_dm);
    // Stays false when the operator has no parameters row or the query fails, so the CID right is
    // then treated as not in use.
    bool usarCid = false;
    try {
        const auto r = Sql::rows(m_dm->dbTolvane(),
                                 QStringLiteral("SELECT FIRST 1 USAR_CID, MOSTRAR_TODOS_EMPREGADOS FROM PARAMETROS "
                                                "WHERE ID_EMPRESA = :E AND ID_USUARIO = :U"),
                                 {{QStringLiteral("E"), m_dm->IdEmpresaSel}, {QStringLiteral("U"), m_dm->IdUsuarioSel}});
        if (!r.empty()) {
            usarCid = r.front().value(0).toInt() == 1;
            m_dm->ProcurarEmTodosOsClientes = r.front().value(1).toInt() != 0;
        }
    } catch (const zk::Error&) {
    }
    m_visibilidade = Direitos::visibilidadeMenus(m_dm->Direitos, LoginMestre, usarCid);
    // A key may name an action or a menu, so both maps are tried. Keys without a widget are passed
    // over, and widgets without a key keep their state.
    for (auto it = m_visibilidade.cbegin(); it != m_visibilidade.cend(); ++it) {
        if (QAction* a = m_acoes.value(it.key()))
            a->setVisible(it.value());
        // A menu's entry is shown or hidden through its menuAction(); the visibility of the QMenu
        // itself only tells whether it is popped up.
        if (QMenu* m = m_menus.value(it.key()))
            m->menuAction()->setVisible(it.value());
    }
    const auto botoes = Direitos::visibilidadeBotoes(m_dm->Direitos);
    for (auto it = botoes.cbegin(); it != botoes.cend(); ++it)
        if (QToolButton* b = m_botoes.value(it.key()))
            b->setVisible(it.value());
    pMensagem->setText(linhaTeclas());
    MostraUsuarioClienteEmpresa();
}

void TfrmPrincipal::AtivaTroca()
{
    if (!m_dm)
        return;
    m_dm->UsuarioCorreto = true;
    // When telaTroca is set it replaces the dialog, and IdUsuario_Anterior is then not copied
    // here, although the comparison below relies on it.
    if (telaTroca) {
        telaTroca();
    } else {
        TfrmSenha frm(*m_dm, this);
        frm.exec();
        // The previous operator is taken over even after a cancel, because the comparison below
        // needs it; LoginMestre changes only on acceptance.
        IdUsuario_Anterior = frm.IdUsuario_Anterior;
        if (frm.result() == QDialog::Accepted)
            LoginMestre = frm.LoginMestre;
    }
    Geral::AjustaBaseSenhaUsuario(*m_dm);
    // The same operator means that company, rights and labels need no reloading.
    if (IdUsuario_Anterior == m_dm->IdUsuarioSel)
        return;
    Geral::ABRE_EMPRESA(*m_dm);
    ChecaAcesso();
    try {
        const QString razao = Sql::value(m_dm->dbTolvane(), QStringLiteral("SELECT FIRST 1 RAZAO_SOCIAL FROM CLINICA WHERE ID_EMPRESA = :E"),
                                         {{QStringLiteral("E"), m_dm->IdEmpresaSel}})
                                  .toString()
                                  .trimmed();
        if (!razao.isEmpty())
            m_dm->RazaoSocialEmpresa = razao;
    } catch (const zk::Error&) {
    }
    // ChecaAcesso() already filled the labels, but the company name may have changed since then.
    MostraUsuarioClienteEmpresa();
}

void TfrmPrincipal::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    aberto_efeito = false;
    if (!m_mostrada && m_dm) {
        // Qt sends show events repeatedly. The flag is set before the call so that a show event
        // arriving during the first-show work cannot start it again.
        m_mostrada = true;
        primeiraExibicao();
    }
}

void TfrmPrincipal::primeiraExibicao()
{
    auto& c = m_dm->dbTolvane();
    tbPrincipal->setCurrentIndex(0);
    // Each step has a transaction of its own, so a failure here does not undo or prevent the next
    // one.
    passo(c, [&] { Sql::exec(c, QStringLiteral("EXECUTE PROCEDURE CNPJ_FORMATADO")); });
    Geral::Aguarde(QStringLiteral("Atualizando PCMSOs..."));
    passo(c, [&] {
        Sql::exec(c, QStringLiteral("UPDATE PCMSO SET TIPO_ELABORACAO_ATUALIZACAO = 'A' WHERE TIPO_ELABORACAO_ATUALIZACAO IS NULL"));
    });
    ShowForm();
    // Started last, so memory trimming does not begin until the first-show work is done.
    Timer1->start();
}

void TfrmPrincipal::ShowForm()
{
    auto& c = m_dm->dbTolvane();
    Geral::Aguarde(QStringLiteral("Configurando parametros..."));
    passo(c, [&] {
        Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET MENSAGEM_INEXISTENCIA_RISCO = :M WHERE MENSAGEM_INEXISTENCIA_RISCO IS NULL"),
                  {{QStringLiteral("M"), QStringLiteral("RISCOS OCUPACIONAIS NÃO IDENTIFICADOS")}});
    });
    Geral::Aguarde(QString());
    // There is no WHERE clause: the current year and time overwrite both columns in every row each
    // time this runs.
    passo(c, [&] {
        Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET ANO_BASE_PCMSO_AGE_NOC = :A, DATA_INICIO_COND_AGENTE_NOCIVOS = :D"),
                  {{QStringLiteral("A"), QDate::currentDate().year()}, {QStringLiteral("D"), QDateTime::currentDateTime()}});
    });
    try {
        // Reopened so that the query also sees the values just written.
        m_dm->qParametrosGerais->close();
        m_dm->qParametrosGerais->open();
    } catch (const zk::Error&) {
    }
    LabelVERSAO_Velmora->setText(QStringLiteral("Versão ") + QCoreApplication::applicationVersion() + u' ');
    Geral::Aguarde(QStringLiteral("Configurando..."));
    m_dm->SISTEMA_JA_ABERTO = true;
    if (QScreen* tela = QGuiApplication::primaryScreen())
        setGeometry(tela->availableGeometry());
    // Runs once: the flag is cleared at the end, so another ShowForm() skips the title and the
    // rights.
    if (ProcessarVisual) {
        m_dm->MostrarAviso = false;
        Geral::Aguarde(QStringLiteral("Configurando o sistema..."));
        m_dm->CaptionPrincipal = QStringLiteral("VELMORAWORK - Versão ") + QCoreApplication::applicationVersion();
        setWindowTitle(m_dm->CaptionPrincipal);
        ChecaAcesso();
        ProcessarVisual = false;
    }
    // The OR keeps the other state bits and adds only the maximized one.
    setWindowState(windowState() | Qt::WindowMaximized);
    mObs->setStyleSheet(QStringLiteral("background-color: white; color: #800000;"));
    // Called after ChecaAcesso(), which sets the environment description that this method
    // displays.
    CarregaContextoCliente();
    Geral::Aguarde(QString());
}

void TfrmPrincipal::closeEvent(QCloseEvent* e)
{
    // The question is skipped once FinalizarAplicacao is true; otherwise any answer but Sim
    // cancels the close.
    if (!FinalizarAplicacao
        && Dialogos::pergunta(QStringLiteral("Atenção"), QStringLiteral("Deseja mesmo sair do Sistema?"), Dialogos::Icone::Informacao,
                              {Dialogos::Botao::Sim, Dialogos::Botao::Nao}, Dialogos::Botao::Sim)
               != Dialogos::Botao::Sim) {
        e->ignore();
        return;
    }
    // Set before the rest, so a further close event during shutdown does not ask again.
    FinalizarAplicacao = true;
    Timer1->stop();
    if (m_dm)
        m_dm->dbTolvane().close();
    e->accept();
    Geral::SetFinalizarAplicacao(true);
    // Ends the event loop explicitly, even if other windows are still open.
    QCoreApplication::exit(0);
}

void TfrmPrincipal::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        // Escape goes through closeEvent() and so asks the same question as the other ways out.
        close();
        return;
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
    // The division comes first and drops the remainder: a width of 1920 gives 68 * 21 = 1428 for
    // the centre and 714 for each side panel. These are upper limits, not fixed widths.
    const int largura = (width() / 28) * 21;
    bpFundoPrincipal->setMaximumWidth(largura);
    ptarjas->setMaximumWidth(largura / 2);
    pDadosEsquerdoObs->setMaximumWidth(largura / 2);
}
