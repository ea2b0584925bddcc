/*
 * Takes the tool from its settings to an open connection, then runs the adjustment on a click and
 * reports how it ended. inicia must succeed before the button has any effect, because the click
 * handler needs m_conn. The lock of the single instance is kept in m_instancia for as long as the
 * window lives. While a run is on, m_processando turns away both a second click and a request to
 * close. A finished run, or one with nothing left to do, closes the connection and emits encerra.
 */
#include "adjust_tool/screens/Main.h"
#include "adjust_tool/screens/JanelaAguarde.h"

#include "adjust_tool/AjusteSenhas.h"
#include "adjust_tool/Partida.h"
#include "core/Aguarde.h"
#include "core/Dialogos.h"
#include "core/Instalacao.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/Estilo.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/FirebirdClient.h"
#include "platform/os/InstanciaUnica.h"

#include <QCloseEvent>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

TfrmMain::TfrmMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Ajustes Velmorawork"));
    auto* v = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* imagem = new QLabel(this);
    imagem->setObjectName(QStringLiteral("imgChave"));
    topo->addWidget(imagem);
    auto* titulo = new QLabel(QStringLiteral("Ajustes do Velmorawork"), this);
    titulo->setObjectName(QStringLiteral("lTitulo"));
    QFont f = titulo->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    titulo->setFont(f);
    auto* textos = new QVBoxLayout;
    textos->addWidget(titulo);
    auto* explica = new QLabel(QStringLiteral("Converte as senhas dos usuários gravadas pelas versões anteriores\n"
                                              "e marca a base de dados como ajustada para a versão 10."),
        this);
    explica->setObjectName(QStringLiteral("lExplica"));
    textos->addWidget(explica);
    topo->addLayout(textos, 1);
    v->addLayout(topo);
    auto* barra = new QHBoxLayout;
    barra->addStretch(1);
    BitBOk = botaoBarra(this, barra, "BitBOk", QStringLiteral("Processar Ajustes"));
    bbFecha = botaoBarra(this, barra, "bbFecha", QStringLiteral("Fecha"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    v->addLayout(barra);
    connect(BitBOk, &QPushButton::clicked, this, &TfrmMain::BitBOkClick);
    connect(bbFecha, &QPushButton::clicked, this, &QWidget::close);
    Geral::CriaFundo(this);
    resize(sizeHint());
}

TfrmMain::~TfrmMain() = default;

// The steps go from cheap to costly: the settings are judged first, so a running copy is asked to
// close only when there is somewhere to connect to. The connection comes last, once the lock is
// held.
bool TfrmMain::inicia(const Opcoes& opcoes)
{
    using Estado = KuvrAjuste::Configuracao::Estado;
    const KuvrAjuste::Configuracao cfg = KuvrAjuste::leConfiguracao(opcoes.pastaUsuario);
    if (cfg.estado == Estado::SemArquivo) {
        Dialogos::erro(KuvrAjuste::kSemArquivo);
        return false;
    }
    // Returns false so that each failing step can hand its result straight back as that of inicia.
    const auto falhaConexao = [](const QString& causa) {
        // The cause goes to the log only: the user gets the two messages.
        qWarning().noquote() << "KuvrAjuste: connection failed:" << causa;
        Dialogos::erro(KuvrAjuste::kFalhaConexao);
        Dialogos::erro(KuvrAjuste::kNaoConfigurado);
        return false;
    };
    if (cfg.estado == Estado::Invalida)
        return falhaConexao(QStringLiteral("the settings file cannot be read as four lines"));
    if (cfg.estado == Estado::Protocolo)
        return falhaConexao(QStringLiteral("protocol %1 is not supported (only TCP/IP)").arg(cfg.cfg.protocolo));

    // The embedded engine serves one process: the main program must be closed
    // first; it may ask its operator, and the wait window says what is awaited.
    m_instancia = std::make_unique<InstanciaUnica>(opcoes.pastaUsuario);
    using KuvrAjuste::Copias;
    const Copias copias = KuvrAjuste::fechaCopias(
        *m_instancia, opcoes.esperaCopiasMs, opcoes.esperaRespostaMs, [](KuvrAjuste::Espera e) {
            if (e == KuvrAjuste::Espera::Resposta)
                KuvrAjuste::Aguarde(
                    KuvrAjuste::kAguardandoResposta, KuvrAjuste::kNotaResposta, TfrmAguarde::Lugar::Topo);
            else
                KuvrAjuste::Aguarde(KuvrAjuste::kAguardandoFechamento, KuvrAjuste::kNotaFechamento);
        });
    // An empty text hides the wait window. It stays on top of other windows, so it has to go
    // before any message is shown.
    KuvrAjuste::Aguarde(QString());
    if (copias == Copias::Continua || copias == Copias::Recusou || copias == Copias::Editando) {
        // The lock was not obtained in these three outcomes, and the object is dropped before the
        // message waits for the user.
        m_instancia.reset();
        Dialogos::erro(copias == Copias::Recusou ? KuvrAjuste::kCopiaRecusou
                : copias == Copias::Editando     ? KuvrAjuste::kCopiaEditando
                                                 : KuvrAjuste::kCopiaEmExecucao);
        return false;
    }

    m_conn = std::make_unique<zk::data::Connection>(QStringLiteral("kuvrajuste"));
    try {
        // Inside the try together with open, so a zk::Error from either one ends in the same two
        // messages.
        zk::data::firebird::setLockTimeout(Instalacao::TempoEsperaBloqueio());
        m_conn->open(cfg.parametros);
    } catch (const zk::Error& e) {
        // With no connection left, conexao() gives null and BitBOkClick returns at once.
        m_conn.reset();
        return falhaConexao(cfg.nomeBanco + QStringLiteral(": ") + e.message() + QLatin1Char(' ') + e.detail());
    }
    return true;
}

void TfrmMain::BitBOkClick()
{
    // The progress calls run events in the middle of the adjustment, so a click could arrive here
    // again before the first one has returned.
    if (m_processando || !m_conn)
        return;
    m_processando = true;
    BitBOk->setEnabled(false);
    bbFecha->setEnabled(false);
    KuvrAjuste::Ajuste r;
    QString causa;
    try {
        // Runs on the GUI thread. The window stays alive only through the events handled between
        // operators by the wait presenter.
        r = KuvrAjuste::processarajustes(*m_conn, Geral::progressoDaEspera());
    } catch (const zk::Error& e) {
        causa = e.message();
        qWarning().noquote() << "KuvrAjuste: adjustment failed:" << e.message() << e.detail();
    }
    // Reached after a normal return and after a zk::Error alike: the wait window goes and the
    // buttons come back before any message is shown.
    Geral::Aguarde(QString());
    m_processando = false;
    BitBOk->setEnabled(true);
    bbFecha->setEnabled(true);
    if (!causa.isEmpty()) {
        Dialogos::erro(KuvrAjuste::kFalha + QStringLiteral("\n\n") + causa);
        return;
    }
    switch (r.resultado) {
    // Nothing was written, and the return skips the end of the method: the connection stays open
    // and the window stays up. The other two results break out of the switch and end the tool.
    case KuvrAjuste::Ajuste::Resultado::SemColunaHash:
        Dialogos::aviso(KuvrAjuste::kSemColunaHash);
        return;
    case KuvrAjuste::Ajuste::Resultado::JaAjustado:
        Dialogos::mensagem(QStringLiteral("Atenção"), KuvrAjuste::kJaAjustado, Dialogos::Icone::Informacao);
        break;
    case KuvrAjuste::Ajuste::Resultado::Ajustado:
        Dialogos::mensagem(QStringLiteral("Ajustes Velmorawork"), KuvrAjuste::kSucesso);
        // The adjustment is already committed here, so this list is a notice and not a failure.
        // The names come one to a line.
        if (!r.semSenha.isEmpty())
            Dialogos::aviso(QStringLiteral("Os usuários abaixo ficaram sem senha: a senha gravada deles não "
                                           "pôde ser lida.\nO SUPERVISOR deve cadastrar uma nova senha para "
                                           "cada um na tela de Controle de Acessos.\n\n")
                + r.semSenha.join(QLatin1Char('\n')));
        break;
    }
    // Closed before the signal, so the database is released before the program starts to end.
    m_conn->close();
    emit encerra();
}

void TfrmMain::showEvent(QShowEvent* e)
{
    // No title bar: centred on the desktop, moved by a press anywhere.
    if (QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    QWidget::showEvent(e);
}

void TfrmMain::mousePressEvent(QMouseEvent* e)
{
    // windowHandle() is null until the native window exists. The drag is handed over to the window
    // system, which then moves the window itself.
    if (e->button() == Qt::LeftButton && windowHandle())
        windowHandle()->startSystemMove();
    QWidget::mousePressEvent(e);
}

void TfrmMain::closeEvent(QCloseEvent* e)
{
    // Mid-run the transaction is open: the window waits for its end.
    if (m_processando) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}
