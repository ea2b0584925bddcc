/*
 * Moves the database connection settings between a ConfigBD and the boxes of a form. The
 * constructor fills the boxes, configuracao() reads them back, and the confirm button passes that
 * result through ConfigBD::valida and then grava. The dialog is accepted after a successful write,
 * while a rejected value or a failed write leaves it open.
 */
#include "admin/screens/BDConfiguracao.h"

#include "ui_BDConfiguracao.h"

#include "core/Dialogos.h"
#include "platform/common/Error.h"

#include <QFileDialog>

TfrmBDConfiguracao::TfrmBDConfiguracao(const ConfigBD& cfg, const QString& arquivo, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmBDConfiguracao>()), m_arquivo(arquivo)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ui->edtServer->setText(cfg.servidor);
    ui->edtServer->setPlaceholderText(QStringLiteral("192.168.0.10 ou 192.168.0.10/3061"));
    ui->edtServer->setToolTip(QStringLiteral("Nº do IP ou nome do servidor. Se o servidor não usa a porta 3050, "
                                             "informe também a porta: IP/porta."));
    ui->edtDatabase->setText(cfg.banco);
    ui->edtEmpresa->setText(cfg.empresa);
    (cfg.tipoConexao == 1 ? ui->rbRemoto : ui->rbLocal)->setChecked(true);
    (cfg.protocolo == 2 ? ui->rbSpx : cfg.protocolo == 1 ? ui->rbNetbeui : ui->rbTcpIp)->setChecked(true);
    // The toggled handlers are connected further down, so checking a radio button above has not
    // yet set the server box; this call does it for the starting state.
    rgConnectionTypeChange(cfg.tipoConexao);

    // Typed case: the server in lower case, the company in upper case.
    connect(ui->edtServer, &QLineEdit::textEdited, this, [this](const QString& t) {
        // setText moves the cursor to the end, so its position is put back; otherwise a letter
        // typed in the middle would throw the user out of place. setText does not emit textEdited,
        // so the handler does not call itself.
        const int pos = ui->edtServer->cursorPosition();
        ui->edtServer->setText(t.toLower());
        ui->edtServer->setCursorPosition(pos);
    });
    connect(ui->edtEmpresa, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = ui->edtEmpresa->cursorPosition();
        ui->edtEmpresa->setText(t.toUpper());
        ui->edtEmpresa->setCursorPosition(pos);
    });
    // toggled is also emitted when a button goes off; the test lets the button going on act alone.
    connect(ui->rbLocal, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            rgConnectionTypeChange(0);
    });
    connect(ui->rbRemoto, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            rgConnectionTypeChange(1);
    });
    // Enter in any box confirms; the file browser opens only from its button.
    ui->bbGrava->setDefault(true);
    ui->bProcurar->setAutoDefault(false);
    connect(ui->bbGrava, &QPushButton::clicked, this, &TfrmBDConfiguracao::bbGravaClick);
    connect(ui->LMDButton1, &QToolButton::clicked, this, &QDialog::reject);
    connect(ui->bProcurar, &QPushButton::clicked, this, &TfrmBDConfiguracao::bProcurarClick);
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
TfrmBDConfiguracao::~TfrmBDConfiguracao() = default;

ConfigBD TfrmBDConfiguracao::configuracao() const
{
    ConfigBD c;
    c.servidor = ui->edtServer->text().trimmed();
    c.banco = ui->edtDatabase->text().trimmed();
    c.tipoConexao = ui->rbRemoto->isChecked() ? 1 : 0;
    // Reverse of the constructor's choice: 2 is SPX, 1 is NetBEUI and the rest is TCP/IP. A loaded
    // protocol of 7 therefore shows as TCP/IP and is read back as 0.
    c.protocolo = ui->rbSpx->isChecked() ? 2 : ui->rbNetbeui->isChecked() ? 1 : 0;
    c.empresa = ui->edtEmpresa->text().trimmed();
    return c;
}

void TfrmBDConfiguracao::rgConnectionTypeChange(int indice)
{
    const bool remoto = indice == 1;
    ui->edtServer->setReadOnly(!remoto);
    ui->edtServer->setEnabled(remoto);
    ui->edtServer->setFocusPolicy(remoto ? Qt::StrongFocus : Qt::NoFocus);
    ui->rgProtocolo->setEnabled(remoto);
    // The constructor also calls this, before the form is shown; focus is moved only once the user
    // is looking at it.
    if (remoto && isVisible())
        ui->edtServer->setFocus();
}

void TfrmBDConfiguracao::bbGravaClick()
{
    const ConfigBD c = configuracao();
    const ConfigBD::Erro e = c.valida();
    if (!e.mensagem.isEmpty()) {
        Dialogos::erro(e.mensagem);
        // The field name given by valida picks the box to correct; a name other than "empresa" and
        // "servidor" leads to the database box.
        QLineEdit* campo = e.campo == u"empresa" ? ui->edtEmpresa : e.campo == u"servidor" ? ui->edtServer : ui->edtDatabase;
        campo->setFocus();
        return;
    }
    try {
        c.grava(m_arquivo);
    } catch (const zk::Error& err) {
        // The form stays open with what was typed.
        Dialogos::erro(err.message() + QStringLiteral("\n\n") + err.detail());
        return;
    }
    // Set after grava has returned without throwing, so gravou() tells the caller that the file
    // was really written.
    m_gravou = true;
    accept();
}

void TfrmBDConfiguracao::bProcurarClick()
{
    QFileDialog dlg(this, QString(), QString(), QStringLiteral("Arquivos do Firebird (*.FDB *.fdb *.GDB *.gdb)"));
    dlg.setDefaultSuffix(QStringLiteral("fdb"));
    dlg.selectFile(QStringLiteral("TOLVANE.FDB"));
    // AnyFile also accepts a name that does not exist yet. With the default suffix, a typed
    // "dados" becomes "dados.fdb".
    dlg.setFileMode(QFileDialog::AnyFile);
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
        ui->edtDatabase->setText(dlg.selectedFiles().first());
}
