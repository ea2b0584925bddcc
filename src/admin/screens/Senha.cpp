/*
 * Asks for user and password, checks them against the operators in the database and writes the
 * result into the session of the data module. The constructor saves the session found at opening;
 * cancelling or failing too often either puts it back or sets m_encerra. Every regular way out
 * sets m_fechando before closing, which keeps late events from starting a second login or cancel.
 * The version check behind "Checar Atualizações" stands apart from the dialog and reaches the
 * network only through functions installed beforehand.
 */
#include "admin/screens/Senha.h"

#include "admin/Operadores.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Instalacao.h"
#include "core/screens/Estilo.h"
#include "platform/common/Error.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace VerificacaoVersao {

const QString kEsperaChecagem = QStringLiteral("Checando atualizações... ");

namespace {
// The three hooks are function-local statics, created on first use, so they can be installed from
// any start-up code. Each accessor returns a reference: internet() gives the hook, internet()()
// calls it.
BaixaLista& baixa()
{
    static BaixaLista f;
    return f;
}
AbreDownload& download()
{
    static AbreDownload f;
    return f;
}
TestaInternet& internet()
{
    static TestaInternet f;
    return f;
}
} // namespace

void instalaTestaInternet(TestaInternet f)
{
    internet() = std::move(f);
}

void instalaBaixaLista(BaixaLista f)
{
    baixa() = std::move(f);
}

void instalaAbreDownload(AbreDownload f)
{
    download() = std::move(f);
}

// Skips the first seven characters and takes up to 20 after them: "abcdefg5.02" gives "5.02". A
// line of seven characters or fewer gives an empty text, which numero() turns into 0.
QString versaoOferecida(const QString& primeiraLinha)
{
    return primeiraLinha.mid(7, 20);
}

// Joins the digits and ignores everything else: "5.02.10" becomes 50210, and a text without digits
// becomes 0. The cut at 18 digits keeps the value within a qint64.
qint64 numero(const QString& versao)
{
    QString d;
    for (QChar c : versao)
        if (c.isDigit())
            d += c;
    return d.left(18).toLongLong();
}

// Compares the installed version with the first line of the downloaded list and offers the
// download when the list has a higher number. Each outcome is told to the user in a dialog.
void checa(const QString& versaoInstalada)
{
    // Without an installed connection test the check goes straight to the download of the list.
    if (internet() && !internet()()) {
        Dialogos::erro(QStringLiteral("Você não está conectado na internet"));
        return;
    }
    Geral::Aguarde(kEsperaChecagem);
    std::optional<QString> lista;
    try {
        // No installed download function counts as a failed download and ends in the error message
        // below.
        lista = baixa() ? baixa()() : std::nullopt;
    } catch (...) {
        // The call that follows a finished download is repeated here, so an exception does not
        // leave the wait notice behind on its way to the caller.
        Geral::Aguarde(QString());
        throw;
    }
    Geral::Aguarde(QString());
    if (!lista) {
        Dialogos::erro(QStringLiteral("Verificação de atualizações gerou erro.\nSite do Velmorawork pode estar com problemas.\n"
                                      "Clique em OK para continuar."));
        return;
    }
    // Only the first line matters. The carriage return of a list with Windows line ends is
    // removed, since this text is shown to the user and handed to the download.
    const QString oferecida = versaoOferecida(lista->section(u'\n', 0, 0).remove(u'\r'));
    const QString site = Instalacao::EnderecoSite();
    // Equal numbers count as up to date.
    if (numero(versaoInstalada) >= numero(oferecida)) {
        Dialogos::mensagem(QStringLiteral("Atenção"),
                           QStringLiteral("A versão atual é a última lançada.\n\nCaso tenha certeza que exista uma nova versão,\n"
                                          "você deverá executar em seu computador um otimizador de\n"
                                          "registro que limpe seus arquivos temporários (ex. CCLEANER)\n"
                                          "ou visite nosso site ")
                               + site + QStringLiteral(" e baixe direto da\nseção de DOWNLOADS.\n\n"),
                           Dialogos::Icone::Informacao);
        return;
    }
    const auto r = Dialogos::pergunta(
        QStringLiteral("Atenção"),
        QStringLiteral("Existe uma versão mais atualizada do sistema.\n\nEscolha \"SIM\" e siga os passos para download\n"
                       "ou entre no site <<< ")
            + site + QStringLiteral(" >>> e baixe a\nversão atual: <<< ") + oferecida
            + QStringLiteral(" >>>\n\n\nAtualizando o sistema você terá disponibilizados os novos\n"
                             "recursos e correções sugeridas pelos usuários, evitando\n"
                             "transtornos e obtendo o máximo proveito da aplicação.\n\n"
                             "Deseja VER OS RECURSOS DA NOVA VERSÃO E BAIXAR A\nNOVA VERSÃO?"),
        Dialogos::Icone::Informacao, {Dialogos::Botao::Sim, Dialogos::Botao::Nao}, Dialogos::Botao::Nao);
    // Calling an empty std::function would throw, so the hook is tested first.
    if (r == Dialogos::Botao::Sim && download())
        download()(oferecida);
}

} // namespace VerificacaoVersao

// Builds the form in code and remembers the current session, so the dialog must be created before
// anything changes that session.
TfrmSenha::TfrmSenha(TDMBase& dm, QWidget* parent) : QDialog(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("frmSenha"));
    setWindowTitle(QStringLiteral("Acesso Ao Sistema"));
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* lVelmora = new QLabel(QStringLiteral("VELMORAWORK"), this);
    lVelmora->setObjectName(QStringLiteral("lVelmora"));
    LMDButton1 = new QPushButton(QStringLiteral("X"), this);
    LMDButton1->setObjectName(QStringLiteral("LMDButton1"));
    LMDButton1->setToolTip(QStringLiteral("Fecha"));
    LMDButton1->setFixedSize(36, 36);
    LMDButton1->setAutoDefault(false);
    topo->addWidget(lVelmora, 1);
    topo->addWidget(LMDButton1);
    raiz->addLayout(topo);

    auto* meio = new QHBoxLayout;
    auto* imgChave = new QLabel(this);
    imgChave->setObjectName(QStringLiteral("imgChave"));
    meio->addWidget(imgChave);
    auto* campos = new QFormLayout;
    dbeUsuario = new QLineEdit(this);
    dbeUsuario->setObjectName(QStringLiteral("dbeUsuario"));
    dbeUsuario->setMaxLength(40);
    dbeSenha = new QLineEdit(this);
    dbeSenha->setObjectName(QStringLiteral("dbeSenha"));
    dbeSenha->setEchoMode(QLineEdit::Password);
    dbeSenha->setMaxLength(30);
    auto* lUsuario = new QLabel(QStringLiteral("Usuário"), this);
    lUsuario->setObjectName(QStringLiteral("Fixo_lUsuario"));
    auto* lSenha = new QLabel(QStringLiteral("Senha"), this);
    lSenha->setObjectName(QStringLiteral("Fixo_lSenha"));
    campos->addRow(lUsuario, dbeUsuario);
    campos->addRow(lSenha, dbeSenha);
    meio->addLayout(campos, 1);
    raiz->addLayout(meio);

    auto* baixo = new QHBoxLayout;
    lVersao = new QLabel(QStringLiteral("Versão ") + QCoreApplication::applicationVersion(), this);
    lVersao->setObjectName(QStringLiteral("Fixo_lVersao"));
    QFont f = lVersao->font();
    f.setBold(true);
    f.setItalic(true);
    lVersao->setFont(f);
    bbChecar = new QPushButton(QStringLiteral("&Checar\nAtualizações"), this);
    bbChecar->setObjectName(QStringLiteral("bbChecar"));
    bbChecar->setAutoDefault(false);
    bbOk = new QPushButton(QStringLiteral("&Ok"), this);
    bbOk->setObjectName(QStringLiteral("bbOk"));
    bbOk->setAutoDefault(false);
    baixo->addWidget(lVersao, 1);
    baixo->addWidget(bbChecar);
    baixo->addWidget(bbOk);
    raiz->addLayout(baixo);
    resize(480, 220);

    // Nicknames are stored in upper case.
    connect(dbeUsuario, &QLineEdit::textEdited, this, [this](const QString& t) {
        // setText() puts the cursor at the end, so its position is saved and restored; otherwise
        // typing in the middle of a name would jump. The signal textEdited is not sent for
        // setText(), so this does not call itself.
        const int pos = dbeUsuario->cursorPosition();
        dbeUsuario->setText(t.toUpper());
        dbeUsuario->setCursorPosition(pos);
    });
    connect(bbOk, &QPushButton::clicked, this, &TfrmSenha::confirma);
    connect(LMDButton1, &QPushButton::clicked, this, &TfrmSenha::cancela);
    connect(bbChecar, &QPushButton::clicked, this, [] { VerificacaoVersao::checa(QCoreApplication::applicationVersion()); });
    bbOk->installEventFilter(this);

    Geral::CriaFundo(this);
    const Geral::EsquemaCores& c = Geral::Cores();
    // The name on the title colour, the version on the form's: both readable.
    const QColor titulo = c.cor(QStringLiteral("CorTituloFundo"));
    lVelmora->setStyleSheet(
        QStringLiteral("color: %1; background-color: %2; padding: 2px 6px;")
            .arg(Geral::TextoLegivel(c.cor(QStringLiteral("CorTituloFonte")), { titulo }).name(), titulo.name()));
    lVersao->setStyleSheet(QStringLiteral("color: %1;")
                               .arg(Geral::TextoLegivel(c.cor(QStringLiteral("CorFonteFormulario")),
                                   { c.cor(QStringLiteral("CorFundoFormulario")) })
                                        .name()));

    // The operator logged in before, restored when this dialog gives up.
    IdUsuario_Anterior = m_dm.sessao().IdUsuarioSel;
    // These values, with the user id above, are the ones restaura() writes back; a session field
    // changed by confirma() needs its copy here.
    m_idEmpresaAntiga = m_dm.sessao().IdEmpresaSel;
    m_razaoAntiga = m_dm.sessao().RazaoSocialEmpresa;
    m_nomeAntigo = m_dm.sessao().IdUsuarioNome;
    m_chaveAntiga = m_dm.sessao().ChaveUsuario;
    dbeUsuario->setFocus();
}

bool TfrmSenha::eventFilter(QObject* o, QEvent* e)
{
    // Reaching "&Ok" by the keyboard presses it.
    if (o == bbOk && e->type() == QEvent::FocusIn && !m_fechando) {
        auto* fe = static_cast<QFocusEvent*>(e);
        // Only forward tabbing counts; a mouse click has another focus reason and arrives through
        // clicked. The call is queued so that the focus change is complete before confirma() opens
        // messages or moves the focus again.
        if (fe->reason() == Qt::TabFocusReason)
            QMetaObject::invokeMethod(this, &TfrmSenha::confirma, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(o, e);
}

// Enter confirms from the password field and elsewhere moves on to the next control. Escape goes
// through cancela() and not QDialog's own reject, so the session is dealt with first.
void TfrmSenha::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (focusWidget() == dbeSenha)
            confirma();
        else
            focusNextChild();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        cancela();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Closing the window from outside is treated as a cancel. Once m_fechando is set the close is
// already decided and goes the normal way.
void TfrmSenha::closeEvent(QCloseEvent* e)
{
    if (!m_fechando) {
        e->ignore();
        cancela();
        return;
    }
    QDialog::closeEvent(e);
}

// Starts from the current session and replaces the saved fields only, so other session values keep
// what they hold now.
void TfrmSenha::restaura()
{
    Sessao s = m_dm.sessao();
    s.IdUsuarioSel = IdUsuario_Anterior;
    s.IdEmpresaSel = m_idEmpresaAntiga;
    s.RazaoSocialEmpresa = m_razaoAntiga;
    s.IdUsuarioNome = m_nomeAntigo;
    s.ChaveUsuario = m_chaveAntiga;
    m_dm.defineSessao(s);
}

// With the system already open, the previous operator stays logged in. Otherwise there is no
// session to return to and m_encerra is set.
void TfrmSenha::cancela()
{
    FoiCancelado = true;
    if (m_dm.SISTEMA_JA_ABERTO)
        restaura();
    else
        m_encerra = true;
    m_fechando = true;
    reject();
}

// Called after Tentativas was raised. Below three the wrong field is selected for retyping; from
// three on the dialog closes, restoring the earlier session if a login had succeeded before.
void TfrmSenha::falhou(QLineEdit* foco)
{
    if (Tentativas >= 3) {
        if (m_dm.UsuarioCorreto)
            restaura();
        else
            m_encerra = true;
        m_fechando = true;
        reject();
        return;
    }
    foco->selectAll();
    foco->setFocus();
}

// The session is written in one go after both database reads succeeded, so a failure on the way
// leaves it as it was. Database errors keep the dialog open and do not count as attempts.
void TfrmSenha::confirma()
{
    // A queued call from the "&Ok" focus can arrive after the dialog was decided; it must not log
    // in again.
    if (m_fechando)
        return;
    FoiCancelado = false;
    // Trimmed and upper-cased like the stored names; the password goes on exactly as typed.
    const QString nome = dbeUsuario->text().trimmed().toUpper();
    Operadores::Login l;
    try {
        l = Operadores::verifica(m_dm.dbTolvane(), nome, dbeSenha->text());
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    if (l.resultado == Operadores::ResultadoLogin::UsuarioInexistente) {
        // Unknown users and wrong passwords share one counter, so two of the first and one of the
        // second reach three.
        ++Tentativas;
        Dialogos::erro(QStringLiteral("Usuário inexistente"));
        falhou(dbeUsuario);
        return;
    }
    if (l.resultado == Operadores::ResultadoLogin::SenhaInvalida) {
        ++Tentativas;
        Dialogos::erro(QStringLiteral("Senha inválida"));
        falhou(dbeSenha);
        return;
    }
    QString razao;
    try {
        razao = Operadores::razaoEmpresa(m_dm.dbTolvane(), l.operador.idEmpresa);
    } catch (const zk::Error& e) {
        // No login over a database that fails: the user sees why and stays here.
        Dialogos::erro(e.message());
        return;
    }
    Sessao s = m_dm.sessao();
    s.IdUsuarioSel = l.operador.idUsuario;
    s.RazaoSocialEmpresa = razao;
    s.IdUsuarioNome = l.operador.nome;
    s.ChaveUsuario = l.operador.acesso;
    m_dm.defineSessao(s);
    // From now on a later dialog that fails three times restores the session instead of setting
    // m_encerra.
    m_dm.UsuarioCorreto = true;
    LoginMestre = l.operador.nome == Operadores::kSupervisor;
    m_fechando = true;
    accept();
}
