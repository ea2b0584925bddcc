/*
 * Fetches the published version list over HTTP, shows it in two dialogs and downloads the update
 * archive. Data starts in leLista, which turns a failed fetch into an unread list, and reaches
 * each dialog through its mostraLista, which stores it and sets m_lida so that later shows do not
 * fetch again. The history dialog passes a list it has read on to the download dialog, whose baixa
 * takes the file name and, failing another source, the digest from it. The network work runs
 * inside the calling function, so wait texts and event processing keep the user informed.
 */
#include "admin/screens/VersaoTelas.h"

#include "admin/screens/Senha.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/Estilo.h"
#include "platform/common/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace VersaoTelas {

VersaoSistema::Lista leLista(TDMBase& dm, bool avisaFalha, const QString& espera)
{
    // An empty espera skips both this call and the matching one below, so a wait text put up by
    // the caller is left alone.
    if (!espera.isEmpty())
        Geral::Aguarde(espera);
    VersaoSistema::Lista l;
    QString falha;
    try {
        zk::net::HttpClient http;
        // The session's own temporary folder is preferred; the system one is used when that
        // setting is empty.
        const QString temp = dm.sessao().DiretorioTemp.isEmpty() ? QDir::tempPath() : dm.sessao().DiretorioTemp;
        l = VersaoSistema::buscaLista(http, VersaoSistema::PastaDownload(), QDir(temp).filePath(QStringLiteral("versoes.txt")));
        if (!l.lida)
            falha = QStringLiteral("Não foi possível obter a lista de versões.");
    } catch (const zk::Error& e) {
        l = {};
        falha = e.message();
    }
    // The wait text is taken down before the warning opens, so the two are not on screen together.
    if (!espera.isEmpty())
        Geral::Aguarde(QString());
    if (!falha.isEmpty() && avisaFalha)
        Dialogos::aviso(falha);
    return l;
}

// The hooks look up TDMBase::instancia() when they run, not when they are installed, so this can
// be called before the instance exists. Without an instance, the list hook returns nullopt and the
// download hook does nothing.
void instalaVerificacaoVersao()
{
    VerificacaoVersao::instalaTestaInternet([] { return VersaoSistema::IsConnected(); });
    VerificacaoVersao::instalaBaixaLista([]() -> std::optional<QString> {
        TDMBase* dm = TDMBase::instancia();
        if (!dm)
            return std::nullopt;
        // The check at start stays quiet: an unreachable site must not hold
        // up the start; the version screens say it.
        const VersaoSistema::Lista l = leLista(*dm, false, QString()); // under the check's own wait text
        if (!l.lida)
            return std::nullopt;
        return l.linhas.join(QLatin1Char('\n'));
    });
    VerificacaoVersao::instalaAbreDownload([](const QString& versao) {
        TDMBase* dm = TDMBase::instancia();
        if (!dm)
            return;
        TfrmDownloadKuvr t(*dm);
        // This value is provisional. The dialog is new and has no list, so exec() leads to
        // showEvent, which fetches one with warnings on; if it is read, mostraLista replaces
        // VersaoAtual with the list's number. The button caption set below keeps the hook's versao
        // either way.
        t.VersaoAtual = versao.trimmed();
        t.btnBaixar->setText(QStringLiteral("&Clique aqui para baixar a versão: ") + versao.trimmed());
        t.exec();
    });
}

} // namespace VersaoTelas

TfrmVersaoAlteracoes::TfrmVersaoAlteracoes(TDMBase& dm, QWidget* parent) : QDialog(parent), m_dm(dm)
{
    setWindowTitle(QStringLiteral("Histórico das versões: O que mudou?"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("Histórico das versões: O que mudou?"), this));
    lVersao = new QLabel(this);
    lVersao->setObjectName(QStringLiteral("lVersao"));
    v->addWidget(lVersao);
    pMensVersaoDesatualizada = new QLabel(QStringLiteral("DESATUALIZADA..."), this);
    pMensVersaoDesatualizada->setObjectName(QStringLiteral("pMensVersaoDesatualizada"));
    pMensVersaoDesatualizada->setStyleSheet(QStringLiteral("background: red; color: white; font-weight: bold;"));
    pMensVersaoDesatualizada->setAlignment(Qt::AlignCenter);
    pMensVersaoDesatualizada->setVisible(false);
    v->addWidget(pMensVersaoDesatualizada);
    mVersao = new QPlainTextEdit(this);
    mVersao->setObjectName(QStringLiteral("mVersao"));
    mVersao->setReadOnly(true);
    v->addWidget(mVersao);
    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("bbOk"));
    ok->setDefault(true);
    auto* atualizar = new QPushButton(QStringLiteral("&Atualizar"), this);
    atualizar->setObjectName(QStringLiteral("bbAtualizar"));
    auto* h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(ok);
    h->addWidget(atualizar);
    v->addLayout(h);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(atualizar, &QPushButton::clicked, this, &TfrmVersaoAlteracoes::atualiza);
    Geral::CriaFundo(this);
}

void TfrmVersaoAlteracoes::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Geral::Retira3D(this);
    lVersao->setText(QStringLiteral("Versão Atual: ") + QCoreApplication::applicationVersion());
    // A show event can come more than once for the same window; m_lida limits the automatic fetch
    // to the first.
    if (!m_lida)
        mostraLista(VersaoTelas::leLista(m_dm));
}

void TfrmVersaoAlteracoes::mostraLista(const VersaoSistema::Lista& lista)
{
    // Set even for an unread list, so a failed fetch is not repeated, with its warning, at the
    // next show. Calling this before the window is shown also prevents the fetch.
    m_lida = true;
    m_lista = lista;
    mVersao->clear();
    // Hidden first, because the return for an unread list must not leave the mark of an earlier
    // list on screen.
    pMensVersaoDesatualizada->setVisible(false);
    if (!lista.lida)
        return;
    mVersao->setPlainText(lista.linhas.join(QLatin1Char('\n')));
    // Part by part, so 9.9.1.12 is newer than 9.9.1.9.
    pMensVersaoDesatualizada->setVisible(
        VersaoSistema::desatualizada(lista.versaoNova, QCoreApplication::applicationVersion()));
}

void TfrmVersaoAlteracoes::atualiza()
{
    TfrmDownloadKuvr t(m_dm, this);
    t.VersaoAtual = m_lista.versaoNova;
    t.btnBaixar->setText(QStringLiteral("&Clique aqui para baixar a versão: ") + m_lista.versaoNova);
    // Handing the list over before exec() spares a second fetch. When this window's list is unread
    // nothing is handed over, and the download window tries for itself as it opens.
    if (m_lista.lida)
        t.mostraLista(m_lista);
    t.exec();
}

TfrmDownloadKuvr::TfrmDownloadKuvr(TDMBase& dm, QWidget* parent) : QDialog(parent), m_dm(dm)
{
    setWindowTitle(QStringLiteral("Download usando IdHttp"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("Download do Velmorawork"), this));
    mVersao = new QPlainTextEdit(this);
    mVersao->setObjectName(QStringLiteral("mVersao"));
    mVersao->setReadOnly(true);
    v->addWidget(mVersao);
    pbprogresso = new QProgressBar(this);
    pbprogresso->setObjectName(QStringLiteral("pbprogresso"));
    pbprogresso->setVisible(false);
    v->addWidget(pbprogresso);
    lblStatus = new QLabel(QStringLiteral("Baixando ... "), this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setVisible(false);
    v->addWidget(lblStatus);
    btnBaixar = new QPushButton(QStringLiteral("Fazer Download"), this);
    btnBaixar->setObjectName(QStringLiteral("btnBaixar"));
    v->addWidget(btnBaixar);
    connect(btnBaixar, &QPushButton::clicked, this, &TfrmDownloadKuvr::baixa);
    auto* bbFecha = botaoBarra(this, v, "bbFecha", QStringLiteral("Fecha"));
    v->setAlignment(bbFecha, Qt::AlignRight);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    // Held in a replaceable member so that baixa does not depend on a real dialog. A cancelled
    // dialog gives an empty string, which baixa treats as a silent exit.
    escolheArquivo = [this](const QString& proposto) {
        const QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return QFileDialog::getSaveFileName(this, QString(), QDir(pasta).filePath(proposto),
                                            QStringLiteral("Arquivos.rar (*.rar)"));
    };
    Geral::CriaFundo(this);
}

void TfrmDownloadKuvr::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_lida)
        mostraLista(VersaoTelas::leLista(m_dm));
}

void TfrmDownloadKuvr::mostraLista(const VersaoSistema::Lista& lista)
{
    m_lida = true;
    m_lista = lista;
    mVersao->setPlainText(lista.linhas.join(QLatin1Char('\n')));
    // An unread list has no number to offer, so the VersaoAtual set by the opener stays.
    if (lista.lida)
        VersaoAtual = VersaoSistema::numeroVersao(lista.versaoNova);
}

void TfrmDownloadKuvr::baixa()
{
    const QString arquivo = VersaoSistema::ArquivoAtualizacao();
    // The extension runs from the last dot: "pacote.v2.zip" gives ".zip", and a name without a dot
    // gives ".rar".
    const QString extensao = arquivo.contains(QLatin1Char('.')) ? arquivo.mid(arquivo.lastIndexOf(QLatin1Char('.')))
                                                                 : QStringLiteral(".rar");
    QString destino = escolheArquivo(QStringLiteral("zkupd_") + VersaoAtual + QLatin1Char('_'));
    if (destino.isEmpty())
        return;
    // Case is ignored, so "X.RAR" does not become "X.RAR.rar".
    if (!destino.endsWith(extensao, Qt::CaseInsensitive))
        destino += extensao;
    // Plain concatenation: PastaDownload() must already end with its separator.
    const QString url = VersaoSistema::PastaDownload() + arquivo;
    // The digest from VersaoSistema has priority; the list's digest is used only when that one is
    // empty.
    const QString digest = VersaoSistema::DigestAtualizacao().isEmpty() ? m_lista.digest : VersaoSistema::DigestAtualizacao();
    pbprogresso->setVisible(true);
    lblStatus->setVisible(true);
    // Disabled before the transfer because the progress callback processes events, and a second
    // click handled there would start another download inside this one.
    btnBaixar->setEnabled(false);
    try {
        zk::net::HttpClient http;
        VersaoSistema::baixaAtualizacao(http, url, destino, digest, [this](qint64 recebidos, qint64 total) {
            // QProgressBar takes int, so byte counts are capped at INT_MAX: a total of 3000000000
            // becomes 2147483647. A total of zero or less leaves the maximum untouched.
            if (total > 0)
                pbprogresso->setMaximum(int(qMin<qint64>(total, INT_MAX)));
            pbprogresso->setValue(int(qMin<qint64>(recebidos, INT_MAX)));
            // Bytes are shown in units of 1048576 with three decimals, so 5242880 bytes read as
            // 5.000.
            lblStatus->setText(QStringLiteral("Baixando ... %1 MBs").arg(double(recebidos) / 1048576.0, 0, 'f', 3));
            // The transfer occupies the interface thread; without this call the bar and the text
            // would not repaint until it ended.
            QCoreApplication::processEvents();
            return true;
        });
    } catch (const zk::Error& e) {
        // The bar is hidden and the button enabled again before the message, so the user can retry
        // from the same window.
        pbprogresso->setVisible(false);
        btnBaixar->setEnabled(true);
        Dialogos::mensagem(QStringLiteral("Informação"), e.message(), Dialogos::Icone::Aviso);
        return;
    }
    pbprogresso->setValue(0);
    pbprogresso->setVisible(false);
    lblStatus->setText(QStringLiteral("Download Finalizado ..."));
    btnBaixar->setEnabled(true);
    Dialogos::informacao(QStringLiteral("Atualização salva em:\n") + QDir::toNativeSeparators(destino) +
                         QStringLiteral("\nFeche o sistema e instale-a."));
    // Reached only after a successful download, once the message has been shown; cancelling or
    // failing returns earlier without closing the dialog.
    accept();
}
