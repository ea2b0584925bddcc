/*
 * Composes an e-mail with attachments and sends it twice in a row: the message itself to the
 * chosen destination, then a confirmation to the address typed as the sender's. The first showing
 * loads the settings, the destination list and the initial message through prepara(); after that
 * the boxes hold all the state, and envia() reads them when the user sends. Settings are read
 * again at that moment, so the ones loaded for display are not reused. The second message is built
 * from the first and goes out only if the first succeeded. Database errors are shown in a dialog
 * and leave the window open.
 */
#include "admin/screens/EmailPadrao2.h"

#include "admin/EmailPadrao2Regras.h"
#include "admin/SenhaEmail.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/InputSenha.h"
#include "platform/common/Error.h"
#include "platform/grid/FormBuilder.h"
#include "platform/os/Folders.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

std::function<bool()> TfrmEmailPadrao2::faturamentoConvenioAberto;

namespace {
// Compared with the size from zk::os::fileSize for one file at a time; the sum of the attachments
// is not checked.
constexpr qint64 kLimiteAnexo = 10000000;
}

// Builds the window without touching the database; that waits for prepara(). When no dm is passed
// the shared instance is used, and the methods that need it test m_dm for null first.
TfrmEmailPadrao2::TfrmEmailPadrao2(QWidget* parent, const QString& tituloEmail, TDMBase* dm)
    : QDialog(parent)
    , m_dm(dm ? dm : TDMBase::instancia())
    , m_tituloEmail(tituloEmail)
{
    setObjectName(QStringLiteral("frmEmailPadrao2"));
    setWindowTitle(QStringLiteral("Enviar e-mail"));
    auto* cabecalho = new QWidget(this);
    zk::grid::FormBuilder f(cabecalho);
    EdtOrigem = f.text({ .name = "EdtOrigem", .label = "Remetente:" });
    edtEmailRemetente = f.text({ .name = "edtEmailRemetente", .label = "E-mail do remetente:" });
    cbDestino = f.options({ .name = "cbDestino", .label = "Destino:" }, {});
    edtEmailDestinatario = f.text({ .name = "edtEmailDestinatario", .label = "Para:" });
    edtCC = f.text({ .name = "edtCC", .label = "Cc:" });
    EdtBCC = f.text({ .name = "EdtBCC", .label = "Cco:" });
    edtAssunto = f.text({ .name = "edtAssunto", .label = "Assunto:" });
    // The header keeps its height; the message takes the rest.
    f.grid()->setRowStretch(f.grid()->rowCount() - 1, 0);
    mMensagem = new QPlainTextEdit(this);
    mMensagem->setObjectName(QStringLiteral("mMensagem"));
    mmAnexos = new QPlainTextEdit(this);
    mmAnexos->setObjectName(QStringLiteral("mmAnexos"));
    mmAnexos->setReadOnly(true);
    mmAnexos->setMaximumHeight(70);
    const auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // QDialog makes its push buttons auto-default, so Enter in a text box could press one of
        // them. Turning that off leaves Enter to eventFilter().
        b->setAutoDefault(false);
        return b;
    };
    btnAnexo = button("btnAnexo", QStringLiteral("&Inserir arquivo"));
    bbExclui = button("bbExclui", QStringLiteral("&Deletar arquivo"));
    btnEnviar = button("btnEnviar", QStringLiteral("&Enviar"));
    LMDButton1 = button("LMDButton1", QStringLiteral("Fechar"));

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(cabecalho);
    lay->addWidget(mMensagem, 1);
    lay->addWidget(new QLabel(QStringLiteral("Ctrl+Enter (insere linha)"), this));
    lay->addWidget(new QLabel(QStringLiteral("Anexos:"), this));
    lay->addWidget(mmAnexos);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : { btnAnexo, bbExclui })
        botoes->addWidget(b);
    botoes->addStretch();
    for (QPushButton* b : { btnEnviar, LMDButton1 })
        botoes->addWidget(b);
    lay->addLayout(botoes);
    resize(640, 560);

    // Both hooks get their real dialogs here, so a replacement has to be assigned after
    // construction. The callers read the members when they run, which lets a later assignment take
    // effect.
    escolheArquivo = [this] { return QFileDialog::getOpenFileName(this, QStringLiteral("Inserir arquivo")); };
    pedeSenha = [this]() -> std::optional<QString> {
        QString t;
        if (!Geral2::InputSenha(
                QStringLiteral("Senha do e-mail"), QStringLiteral("Informe a senha do e-mail:"), t, this))
            return std::nullopt;
        return t;
    };
    connect(btnAnexo, &QPushButton::clicked, this, [this] {
        const QString f = escolheArquivo();
        if (!f.isEmpty())
            insereArquivo(f);
    });
    // Clears the whole attachment list at once; there is no removal of a single path.
    connect(bbExclui, &QPushButton::clicked, mmAnexos, &QPlainTextEdit::clear);
    connect(btnEnviar, &QPushButton::clicked, this, &TfrmEmailPadrao2::envia);
    connect(LMDButton1, &QPushButton::clicked, this, &QDialog::reject);
    // activated fires only for a choice made by the user, so the setCurrentIndex() call in
    // prepara() does not trigger a second lookup of the address.
    connect(cbDestino, &QComboBox::activated, this, &TfrmEmailPadrao2::destinoMudou);
    // Has to stay after all the widgets are created: findChildren() returns only those that exist
    // now, and one added later would not get the Enter handling.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

TfrmEmailPadrao2::~TfrmEmailPadrao2() = default;

// Tests the hook before calling it, because calling an empty std::function throws. With no hook
// installed the destinations are the clients.
bool TfrmEmailPadrao2::convenios() const
{
    return faturamentoConvenioAberto && faturamentoConvenioAberto();
}

void TfrmEmailPadrao2::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_preparado)
        prepara();
}

// Fills the boxes once per window. It is public, so a caller may run it before showing the window;
// showEvent() then finds m_preparado set and does not overwrite what was filled in.
void TfrmEmailPadrao2::prepara()
{
    // Set before the work starts, so a load that fails is not repeated at the next showing.
    m_preparado = true;
    m_tag = 0;
    if (!m_dm)
        return;
    try {
        zk::data::Connection& c = m_dm->dbTolvane();
        const EmailPadrao::Configuracao cfg
            = EmailPadrao::leConfiguracao(c, m_dm->sessao().IdEmpresaSel, m_dm->sessao().IdUsuarioSel);
        if (!cfg.avisoSenha.isEmpty())
            Dialogos::aviso(cfg.avisoSenha);
        edtEmailRemetente->setText(cfg.remetente.toLower());
        const bool conv = convenios();
        const QVector<EmailPadrao::Destino> lista = EmailPadrao::destinos(c, conv);
        cbDestino->clear();
        // Starts at the first destination, or at -1 for an empty list. In client mode the current
        // client replaces it: with ids 5, 8, 12 and current client 8, escolhido ends as 1. If the
        // current client is not in the list, the first entry stays chosen.
        int escolhido = lista.isEmpty() ? -1 : 0;
        for (int i = 0; i < lista.size(); ++i) {
            cbDestino->addItem(lista[i].razaoSocial, lista[i].id);
            if (!conv && lista[i].id == m_dm->cliente().id())
                escolhido = i;
        }
        cbDestino->setCurrentIndex(escolhido);
        edtEmailDestinatario->setText(escolhido >= 0 ? lista[escolhido].email : QString());
        // The flag decides, not the text itself: a standard text that is present but empty gives
        // an empty message instead of the generated one.
        mMensagem->setPlainText(cfg.temTextoPadrao
                ? cfg.textoPadrao
                : EmailPadrao::mensagemPadrao(c, m_dm->sessao().IdEmpresaSel, m_tituloEmail));
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
}

// Looks the address up by the name shown in the list, not by the id stored with the item, and
// replaces whatever was typed in the address box.
void TfrmEmailPadrao2::destinoMudou(int indice)
{
    if (!m_dm || indice < 0)
        return;
    try {
        edtEmailDestinatario->setText(
            EmailPadrao::emailDestino(m_dm->dbTolvane(), cbDestino->itemText(indice), convenios()));
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
}

// Adds one path per line to mmAnexos, the form envia() splits again. A file of exactly 10000000
// bytes is accepted and one of 10000001 is refused. The same path can be added twice and is then
// listed twice.
void TfrmEmailPadrao2::insereArquivo(const QString& caminho)
{
    const qint64 tamanho = zk::os::fileSize(caminho);
    if (tamanho > kLimiteAnexo) {
        Dialogos::erro(EmailPadrao::mensagemTamanho(caminho, tamanho, QStringLiteral("10000000 Kb (10Mb)")),
            QStringLiteral("Erro"));
        return;
    }
    mmAnexos->appendPlainText(caminho);
}

// Checks the required boxes in order and stops at the first blank one, so the user sees one
// warning at a time. Spaces alone count as blank. Each failure returns false with the window still
// open and the text kept.
bool TfrmEmailPadrao2::envia()
{
    if (EdtOrigem->text().trimmed().isEmpty()) {
        Dialogos::aviso(QStringLiteral("Favor informar o nome do rementente"));
        EdtOrigem->setFocus();
        return false;
    }
    if (edtEmailRemetente->text().trimmed().isEmpty()) {
        Dialogos::aviso(QStringLiteral("Favor informar o e-mail do rementente\nVocê pode tornar seu remetente padrão "
                                       "através dos parâmetros do sistema.\nPágina principal/sistema"));
        return false;
    }
    if (edtEmailDestinatario->text().trimmed().isEmpty()) {
        Dialogos::aviso(QStringLiteral("O destinatário não possui um email.\nConfigure-o no cadastro de clientes"));
        edtEmailDestinatario->setFocus();
        return false;
    }
    if (edtAssunto->text().trimmed().isEmpty()) {
        Dialogos::aviso(QStringLiteral("Favor informar o assunto"));
        edtAssunto->setFocus();
        return false;
    }
    if (!m_dm)
        return false;
    EmailPadrao::Configuracao cfg;
    try {
        cfg = EmailPadrao::leConfiguracao(m_dm->dbTolvane(), m_dm->sessao().IdEmpresaSel, m_dm->sessao().IdUsuarioSel);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return false;
    }
    if (!cfg.avisoSenha.isEmpty())
        Dialogos::aviso(cfg.avisoSenha);
    // Not stored (no installation key): asked once, kept for this run.
    bool perguntada = false;
    // Without a user name no password is asked for. Cancelling the prompt or leaving it empty ends
    // the send before anything goes out.
    if (cfg.senha.isEmpty() && !cfg.usuario.isEmpty()) {
        const std::optional<QString> dada = pedeSenha ? pedeSenha() : std::nullopt;
        if (!dada || dada->isEmpty())
            return false;
        cfg.senha = *dada;
        // Remembered before the send is tried; perguntada records that it came from this prompt,
        // so that a failure below can undo it.
        SenhaEmail::lembra(cfg.senha);
        perguntada = true;
    }
    EmailPadrao::Envio principal;
    principal.tipo = QStringLiteral("PRINCIPAL");
    // Each line is one attachment: two lines give two paths. SkipEmptyParts makes an empty list
    // give no attachment instead of one with an empty name.
    principal.anexos = mmAnexos->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    principal.copias = EmailPadrao::separa(edtCC->text());
    principal.copiasOcultas = EmailPadrao::separa(EdtBCC->text());
    principal.destinatarios = EmailPadrao::separa(edtEmailDestinatario->text());
    principal.assunto = edtAssunto->text();
    principal.remetente = cfg.remetente;
    principal.corpo = EmailPadrao::corpoPrincipal(mMensagem->toPlainText(), edtCC->text(), EdtBCC->text());

    QString motivo;
    Geral::Aguarde(QStringLiteral("Enviando EMAIL PRINCIPAL..."));
    const bool ok1 = EmailPadrao::enviar(cfg, principal, &motivo);
    Geral::Aguarde(QString());
    if (!ok1) {
        // Forgets only a password typed during this call, whatever the reason of the failure. One
        // that came with the settings is left alone.
        if (perguntada)
            SenhaEmail::esquece(); // asked again at the next send
        Dialogos::erro(QStringLiteral("Erro no envio do email principal...\n\n") + motivo);
        return false;
    }
    // Starts as a copy, so the attachments, the copy lists and the sender carry over; only the
    // fields assigned below differ.
    EmailPadrao::Envio secundario = principal;
    secundario.tipo = QStringLiteral("SECUNDARIO");
    secundario.destinatarios = EmailPadrao::separa(edtEmailRemetente->text());
    secundario.assunto = EmailPadrao::assuntoConfirmacao(QDate::currentDate());
    // The date comes from m_dm->Data_Atual and falls back to this machine's clock when that is not
    // valid; the time is always the machine's.
    secundario.corpo = EmailPadrao::corpoSecundario(cbDestino->currentText(), edtAssunto->text(),
        mMensagem->toPlainText(), edtCC->text(), EdtBCC->text(),
        m_dm->Data_Atual.isValid() ? m_dm->Data_Atual : QDateTime::currentDateTime(), QTime::currentTime());
    Geral::Aguarde(QStringLiteral("Enviando EMAIL SECUNDÁRIO..."));
    const bool ok2 = EmailPadrao::enviar(cfg, secundario, &motivo);
    Geral::Aguarde(QString());
    // The main message has already gone by now, so false here does not mean that nothing was sent.
    // The password is kept, since the first send worked with it.
    if (!ok2) {
        Dialogos::erro(QStringLiteral("Erro no envio do email secundario...\n\n") + motivo);
        return false;
    }
    Dialogos::mensagem(QStringLiteral("Atenção"),
        QStringLiteral("Envio dos emails PRINCIPAL E SECUNDÁRIO com sucesso!!!"), Dialogos::Icone::Informacao);
    // Set only when both sends succeeded, and before accept(), so that whoever waits on the dialog
    // finds tag() at 1 once it closes.
    m_tag = 1;
    accept();
    return true;
}

// Gives Enter without Ctrl its own meaning per widget: a line break in an editable memo, nothing
// in the read-only attachment list, and a move to the next widget elsewhere. Push buttons and
// Enter with Ctrl fall through to the normal handling. Returning true stops the key from reaching
// the widget as well, which could otherwise act on it a second time.
bool TfrmEmailPadrao2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & Qt::ControlModifier)) {
            if (auto* memo = qobject_cast<QPlainTextEdit*>(watched)) {
                if (!memo->isReadOnly())
                    memo->insertPlainText(QStringLiteral("\n"));
                return true;
            }
            if (auto* w = qobject_cast<QWidget*>(watched); w && !qobject_cast<QPushButton*>(w)) {
                focusNextChild();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
