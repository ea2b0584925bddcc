/*
 * Builds the backup form, starts the backup through BackupRegras and shows its log and result.
 * carrega() fills the boxes from the stored configuration, and EdtBackupChange() enables the
 * execute button when BackupRegras::podeExecutar agrees. A click checks the trimmed values again,
 * runs the backup in the calling thread with each log line sent to the memo, and then reports the
 * outcome. User and password travel through hidden boxes, which both the check and the run read.
 */
#include "admin/screens/BackupTela.h"

#include "admin/BackupRegras.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Instalacao.h"
#include "core/screens/Abas.h"
#include "core/screens/Estilo.h"
#include "platform/grid/FormBuilder.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Opens at the folder part of the current text: "/copias/a.fbk" starts in "/copias". A cancelled
// dialog returns an empty text, which BitBtn1Click takes as no choice.
QString dialogoPasta(QWidget* parent, const QString& atual)
{
    return QFileDialog::getExistingDirectory(parent, QStringLiteral("Selecione a localização do backup."),
                                             QFileInfo(atual).path());
}

// Holds the picker in a function-local static, created with the standard dialog on first use. It
// returns a reference so that setEscolhePasta can replace the stored function.
TFrmBackupRestore::EscolhePasta& escolhePasta()
{
    static TFrmBackupRestore::EscolhePasta f = &dialogoPasta;
    return f;
}

// Closes the wait window on every way out.
struct Espera {
    explicit Espera(const QString& texto) { Geral::Aguarde(texto); }
    ~Espera()
    {
        // Destructors are noexcept by default, so an exception leaving this one would end the
        // program; a failure to close the wait window is dropped instead.
        try {
            Geral::Aguarde(QString());
        } catch (...) {
        }
    }
};

QLineEdit* campo(QWidget* dono, const char* nome)
{
    auto* e = new QLineEdit(dono);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

} // namespace

void TFrmBackupRestore::setEscolhePasta(EscolhePasta escolhe)
{
    // The hook is shared by all instances of the screen, so a replacement stays in force until the
    // next call.
    escolhePasta() = escolhe ? std::move(escolhe) : EscolhePasta(&dialogoPasta);
}

TFrmBackupRestore::TFrmBackupRestore(TDMBase& dm, QWidget* parent) : QDialog(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("FrmBackupRestore"));
    setWindowTitle(QStringLiteral("Backup e Restauração de Banco de Dados Firebird/Interbase"));
    // These two must be set before carrega(), which copies them into the hidden boxes.
    usuario = Instalacao::UsuarioBanco();
    senha = m_dm.PWSenha;

    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("Backup dos dados do Velmorawork"), this);
    titulo->setObjectName(QStringLiteral("lbTitulo"));
    auto* fecha = new QPushButton(QStringLiteral("X"), this);
    fecha->setObjectName(QStringLiteral("btnFecha"));
    fecha->setToolTip(QStringLiteral("Fecha"));
    topo->addWidget(titulo, 1);
    topo->addWidget(fecha);
    raiz->addLayout(topo);

    m_paginas = new QTabWidget(this);
    raiz->addWidget(m_paginas);

    auto* backup = new QWidget(m_paginas);
    zk::grid::FormBuilder form(backup);
    lbEdtServidor = form.text({.name = "lbEdtServidor", .label = "IP do &Servidor"});
    lbEdtServidor->setText(QStringLiteral("localhost"));
    lbEdtBanco = form.text({.name = "lbEdtBanco", .label = "Localização e nome do &Banco de Dados"});
    auto* linhaBackup = new QWidget(backup);
    auto* hb = new QHBoxLayout(linhaBackup);
    hb->setContentsMargins(0, 0, 0, 0);
    EdtBackup = campo(linhaBackup, "EdtBackup");
    BitBtn1 = new QPushButton(QStringLiteral("..."), linhaBackup);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Wide enough for a path.
    for (QLineEdit* e : { lbEdtBanco, EdtBackup })
        e->setMinimumWidth(e->fontMetrics().averageCharWidth() * 40);
    hb->addWidget(EdtBackup, 1);
    hb->addWidget(BitBtn1);
    form.add(linhaBackup, QStringLiteral("Localização do Backup"), 1, EdtBackup);
    cmbTipoBanco = new QComboBox(backup);
    cmbTipoBanco->setObjectName(QStringLiteral("cmbTipoBanco"));
    cmbTipoBanco->addItems({QStringLiteral("Firebird 1.5 ou Superior"), QStringLiteral("Interbase/Firebird 1.0")});
    cmbTipoBanco->setVisible(false);
    // Not shown to the user, but still read: podeExecutar and executa take the user and the
    // password from these two boxes.
    lbEdtUsuario = campo(backup, "lbEdtUsuario");
    lbEdtUsuario->setVisible(false);
    lbEdtSenha = campo(backup, "lbEdtSenha");
    lbEdtSenha->setEchoMode(QLineEdit::Password);
    lbEdtSenha->setVisible(false);
    rdBackup = new QRadioButton(QStringLiteral("&Criar Backup"), backup);
    rdBackup->setObjectName(QStringLiteral("rdBackup"));
    rdBackup->setChecked(true);
    form.add(rdBackup, QString());
    btnExecutar = new QPushButton(QStringLiteral("E&xecutar"), backup);
    btnExecutar->setObjectName(QStringLiteral("btnExecutar"));
    btnExecutar->setEnabled(false);
    form.add(btnExecutar, QString());
    m_paginas->addTab(backup, QStringLiteral("Backup"));

    TabSheetLog = new QWidget(m_paginas);
    TabSheetLog->setObjectName(QStringLiteral("TabSheetLog"));
    auto* logLayout = new QVBoxLayout(TabSheetLog);
    Memo1 = new QPlainTextEdit(TabSheetLog);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    logLayout->addWidget(Memo1);
    m_paginas->addTab(TabSheetLog, QStringLiteral("Informações"));
    // Page 1 is the log. It stays hidden until btnExecutarClick has a run to show, so the index
    // must follow the order of the addTab calls.
    m_paginas->setTabVisible(1, false);
    Geral::MostraAbas(m_paginas);
    m_paginas->setCurrentIndex(0);

    connect(EdtBackup, &QLineEdit::textChanged, this, [this] { EdtBackupChange(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(btnExecutar, &QPushButton::clicked, this, [this] { btnExecutarClick(); });
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);

    Geral::CriaFundo(this);
    // Comes last because it writes to the boxes and sets the button, which must all exist by then.
    carrega();
}

TFrmBackupRestore::~TFrmBackupRestore() = default;

void TFrmBackupRestore::carrega()
{
    const BackupRegras::Configuracao cfg = BackupRegras::carrega(m_dm.dbTolvane());
    lbEdtServidor->setText(cfg.servidor);
    lbEdtBanco->setText(cfg.banco);
    lbEdtUsuario->setText(usuario);
    lbEdtSenha->setText(senha);
    EdtBackup->setText(cfg.arquivo);
    // setText emits textChanged only when the text really changes. With an empty stored path the
    // box stays empty and no signal comes, so the button's state is worked out here explicitly.
    EdtBackupChange();
}

void TFrmBackupRestore::EdtBackupChange()
{
    const BackupRegras::Configuracao cfg{lbEdtServidor->text(), lbEdtBanco->text(), EdtBackup->text()};
    btnExecutar->setEnabled(BackupRegras::podeExecutar(cfg, lbEdtUsuario->text(), lbEdtSenha->text()));
}

void TFrmBackupRestore::BitBtn1Click()
{
    QString pasta = escolhePasta()(this, EdtBackup->text());
    if (pasta.isEmpty())
        return;
    pasta = QDir::toNativeSeparators(pasta);
    // Adds the separator only when it is absent: on Windows "D:/copias" becomes "D:\copias\",
    // while the root "D:\" stays as it is.
    if (!pasta.endsWith(QDir::separator()))
        pasta += QDir::separator();
    // The change of text emits textChanged, which runs EdtBackupChange and updates the execute
    // button.
    EdtBackup->setText(pasta);
}

void TFrmBackupRestore::btnExecutarClick()
{
    BackupRegras::Configuracao cfg{lbEdtServidor->text().trimmed(), lbEdtBanco->text().trimmed(),
                                   EdtBackup->text().trimmed()};
    // The button's state was worked out from the untrimmed texts when the backup box last changed,
    // so the values about to be used are checked again.
    if (!BackupRegras::podeExecutar(cfg, lbEdtUsuario->text(), lbEdtSenha->text()))
        return;
    // Drops the log of an earlier run, since the screen can run several backups while open.
    Memo1->clear();
    m_paginas->setTabVisible(1, true);
    Geral::MostraAbas(m_paginas);
    btnExecutar->setEnabled(false);
    // The program's own engine serves "localhost" when it runs embedded.
    const bool embarcado = m_dm.dbTolvane().params().server.isEmpty();
    // Declared outside the block below so that the result outlives the wait window, which must be
    // closed before the messages at the end are shown.
    BackupRegras::Resultado r;
    {
        Espera espera(QStringLiteral("Efetuando Backup..."));
        r = BackupRegras::executa(m_dm.dbTolvane(), cfg, lbEdtUsuario->text(), lbEdtSenha->text(), embarcado,
                                  QDateTime::currentDateTime(), [this](const QString& linha) {
                                      Memo1->appendPlainText(linha);
                                      // The backup blocks this thread, so pending events are
                                      // handled at each log line to let the memo repaint. User
                                      // input is left out, so that no click or key can act on the
                                      // screen in the middle of a run.
                                      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                                  });
    }
    EdtBackup->setText(cfg.arquivo);
    // The service's own message goes into the log the user is pointed to.
    if (!r.ok && !r.erro.isEmpty())
        Memo1->appendPlainText(r.erro);
    // Moves to the log page only if there is something to read; a run without output leaves the
    // user on the backup page.
    if (!Memo1->toPlainText().isEmpty())
        m_paginas->setCurrentWidget(TabSheetLog);
    // The button was disabled before the run, and setText above emits nothing when the path is
    // unchanged. Without this call it could stay disabled.
    EdtBackupChange();
    if (r.ok)
        Dialogos::informacao(QStringLiteral("Backup concluído com sucesso."));
    else
        Dialogos::erro(QStringLiteral("Erro na criação do backup. Verifique o log acima para informações adicionais."));
}
