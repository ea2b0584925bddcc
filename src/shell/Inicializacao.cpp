#include "shell/Inicializacao.h"

#include "shell/ConexaoBanco.h"
#include "shell/RegistroTelas.h"

#include "admin/screens/Atualizacoes.h"
#include "admin/screens/BDConfiguracao.h"
#include "admin/screens/ModelosCores.h"
#include "admin/screens/Senha.h"
#include "admin/screens/UsuariosCad.h"
#include "core/AjustesAbertura.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralSistema.h"
#include "core/Instalacao.h"
#include "core/Variantes.h"
#include "core/screens/Alerta.h"
#include "core/screens/DialogosQt.h"
#include "core/screens/Estilo.h"
#include "core/screens/JanelaEspera.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesAdmin.h"
#include "core/screens/frmMaisDeUm.h"
#include "platform/common/Error.h"
#include "platform/data/FirebirdClient.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/os/Folders.h"
#include "platform/os/InstanciaUnica.h"
#include "platform/os/PedidoTermino.h"
#include "shell/ComponenteeSocial.h"
#include "shell/PedidoFechamento.h"
#include "shell/Principal.h"
#include "shell/Splash.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>

namespace Sql = zk::data::Sql;

namespace Inicializacao {

namespace {

const QString kSegundaCopia = QStringLiteral(
    "O VELMORAWORK já está em execução.\nProvavelmente minimizado.\n\nEscolhendo a opção (SIM) O Velmorawork será\n"
    "removido da memória e logo após, você poderá\nexecutá-lo normalmente.\nCaso escolha (NÃO) nada acontecerá e "
    "você poderá\nacessá-lo pela barra de tarefas.");

int inteiro(const QSettings& ini, const QString& chave, int padrao)
{
    bool ok = false;
    const int v = ini.value(chave, QString::number(padrao)).toString().trimmed().toInt(&ok);
    return ok ? v : padrao;
}

// The faces of the application font the login window is the first to use
// (plain, and bold italic for the version): loaded while the database opens
// on its worker thread, when the start-up would only wait, instead of after
// it.
void carregaFontesDoLogin()
{
    QImage folha(240, 40, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&folha);
    QFont fonte = QApplication::font();
    p.setFont(fonte);
    p.drawText(0, 16, QStringLiteral("Usuário Senha Ok"));
    fonte.setBold(true);
    fonte.setItalic(true);
    p.setFont(fonte);
    p.drawText(0, 36, QStringLiteral("Versão"));
}

} // namespace

Caminhos caminhosPadrao(const QString& argumento)
{
    Caminhos c;
    c.pastaUsuario = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                         .filePath(QStringLiteral("Velmorawork"));
    c.pastaPrograma = QCoreApplication::applicationDirPath();
    c.argumento = argumento;
    return c;
}

ChavesIni leChavesIni(const QString& arquivoIni)
{
    const QSettings ini(arquivoIni, QSettings::IniFormat);
    ChavesIni k;
    k.porta = qint16(inteiro(ini, QStringLiteral("Dial/Porta"), 2));
    k.mostraMensagem = ini.value(QStringLiteral("Dial/Mensagem"), QStringLiteral("S")).toString() == u"S";
    k.alturaCalendario = inteiro(ini, QStringLiteral("Calendario/Altura"), 183);
    k.larguraCalendario = inteiro(ini, QStringLiteral("Calendario/Largura"), 217);
    return k;
}

Telas telasPadrao()
{
    Telas t;
    t.telaConfiguracao = [](const ConfigBD& cfg, const QString& arquivo) {
        TfrmBDConfiguracao frm(cfg, arquivo);
        frm.exec();
        return frm.configuracao();
    };
    t.telaAtualizacoes = [] {
        TfrmAtualizacoes frm;
        frm.exec();
    };
    t.maisDeUm = [](const QString& titulo, const QString& texto) {
        TfrmMaisDeUm frm(titulo, texto);
        frm.exec();
    };
    t.telaParametros = [](TDMBase&) { ::Telas::abre(Chaves::Parametros, {}); };
    t.telaUsuarios = [](TDMBase& dm) {
        TfrmUsuariosCad frm(dm);
        frm.exec();
    };
    t.telaSenha = [](TDMBase& dm) {
        TfrmSenha frm(dm);
        ResultadoLogin r;
        r.entrou = frm.exec() == QDialog::Accepted;
        r.encerra = frm.encerraPrograma();
        r.loginMestre = frm.LoginMestre;
        r.idUsuarioAnterior = frm.IdUsuario_Anterior;
        return r;
    };
    t.alerta = [](const QString& titulo, const QString& texto) { Geral::Alerta(titulo, texto, false); };
    t.registraTelas = registraTelasDoSistema;
    return t;
}

Sequencia::Sequencia(const Caminhos& caminhos, Telas telas) : m_caminhos(caminhos), m_telas(std::move(telas))
{
}

Sequencia::~Sequencia()
{
    m_principal.reset();
    m_dm.reset();
}

bool Sequencia::para(const QString& etapa)
{
    m_parouEm = etapa;
    return false;
}

bool Sequencia::instanciaUnica()
{
    m_instancia = std::make_unique<InstanciaUnica>(m_caminhos.pastaUsuario);
    return m_instancia->trava();
}

void Sequencia::escutaSegundaCopia()
{
    m_instancia->escuta();
    // Another program of this user asks first: refused while an edit is
    // pending, put to the operator when it is the adjustment tool.
    m_instancia->defineDecisor([this](const QString& origem, const std::function<void()>& vaiPerguntar) {
        return PedidoFechamento::decide(origem, m_principal.get(), vaiPerguntar);
    });
    // A granted request, or the system (logout, shutdown), closes the program.
    const auto fecha = [this] {
        Geral::SetFinalizarAplicacao(true);
        if (m_principal)
            m_principal->FinalizarAplicacao = true;
        QCoreApplication::exit(0);
    };
    QObject::connect(m_instancia.get(), &InstanciaUnica::fechamentoPedido, m_instancia.get(), fecha);
    zk::data::firebird::keepEngineOnSignals();
    m_termino = std::make_unique<PedidoTermino>();
    QObject::connect(m_termino.get(), &PedidoTermino::terminoPedido, m_termino.get(), fecha);
}

void Sequencia::segundaCopia()
{
    const auto r = Dialogos::pergunta(QStringLiteral("Atenção"), kSegundaCopia, Dialogos::Icone::Aviso,
                                      {Dialogos::Botao::Sim, Dialogos::Botao::Nao}, Dialogos::Botao::Nao);
    if (r == Dialogos::Botao::Sim
        && m_instancia->pedeFechamento(QStringLiteral("Zorvik"), 3000, 3000) == InstanciaUnica::Resposta::RecusaEdicao)
        Dialogos::aviso(PedidoFechamento::kEdicaoPendente);
}

void Sequencia::modeloPadrao(bool iniExistia)
{
    QDir().mkpath(m_caminhos.pastaUsuario); // the model is copied into it
    const QString ini = Geral::ArquivoIniUsuario(m_caminhos.pastaUsuario);
    if (QSettings(ini, QSettings::IniFormat).value(QStringLiteral("Cores/CorFixa"), QStringLiteral("8388608")).toString()
        == u"8388608") {
        // An INI file written only now holds just the defaults: no safety copy of it.
        if (!iniExistia && QFile::exists(Geral::ArquivoModelo(ModelosCores::kPadrao, m_caminhos.pastaPrograma)))
            QFile::remove(ini);
        ModelosCores::aplica(ModelosCores::kPadrao, m_caminhos.pastaUsuario, m_caminhos.pastaPrograma);
    }
    Geral::LeCores(ini);
}

bool Sequencia::inserePadroes()
{
    // Preset operators come only from the installation: "Operador1".."Operador20"
    // of section OperadoresPadrao, "ID|NIVEL|NOME|ID_FUNCIONARIO|ACESSO|SENHA_HASH".
    auto& c = m_dm->dbTolvane();
    for (int i = 1; i <= 20; ++i) {
        const QString linha = Instalacao::valor(QStringLiteral("OperadoresPadrao/Operador%1").arg(i), QString());
        if (linha.trimmed().isEmpty())
            continue;
        const QStringList p = linha.split(u'|');
        if (p.size() < 5)
            throw zk::Error(QStringLiteral("Operador padrão mal definido na instalação."));
        Sql::exec(c, QStringLiteral("INSERT INTO OPERADORES (ID_USUARIO, NIVEL, NOME, SENHA, SENHA2, ID_EMPRESA, ID_FUNCIONARIO, "
                                    "ACESSO, TRAVAR_SISTEMA, TRAVAR_HORARIO, SENHA_HASH) "
                                    "VALUES (:ID, :NIVEL, :NOME, '#', '#', 1, :FUNC, :ACESSO, NULL, NULL, :HASH)"),
                  {{QStringLiteral("ID"), p.at(0).trimmed().toInt()},
                   {QStringLiteral("NIVEL"), p.at(1).trimmed()},
                   {QStringLiteral("NOME"), p.at(2).trimmed().toUpper()},
                   {QStringLiteral("FUNC"), p.at(3).trimmed().toInt()},
                   {QStringLiteral("ACESSO"), p.at(4).trimmed()},
                   {QStringLiteral("HASH"), p.size() > 5 && !p.at(5).trimmed().isEmpty() ? QVariant(p.at(5).trimmed())
                                                                                          : QVariant()}});
    }
    return true;
}

bool Sequencia::tabelaOperadores(int& operadores)
{
    auto& c = m_dm->dbTolvane();
    const auto conta = [&c] { return Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM OPERADORES")).toInt(); };
    operadores = conta();
    if (operadores > 0)
        return true;
    try {
        zk::data::Transaction t(c);
        if (Variantes::instalacao().ativa(V::OperadoresPadrao)) {
            inserePadroes();
        } else {
            // The older table keeps its stored passwords for the adjustment tool.
            Sql::exec(c, QStringLiteral("INSERT INTO OPERADORES (ID_EMPRESA, ID_FUNCIONARIO, ID_USUARIO, NOME, SENHA, NIVEL, "
                                        "ACESSO, TRAVAR_SISTEMA, TRAVAR_HORARIO) SELECT ID_EMPRESA, ID_FUNCIONARIO, ID_USUARIO, "
                                        "NOME, SENHA, NIVEL, ACESSO, TRAVAR_SISTEMA, TRAVAR_HORARIO FROM USUARIOS"));
        }
        t.commit();
    } catch (const zk::Error& e) {
        Dialogos::erro(QStringLiteral("Não foi possível preparar a tabela de usuários.\n\n") + e.message());
        return false;
    }
    operadores = conta();
    return true;
}

bool Sequencia::prepara()
{
    try {
        // The installation variants, read once for the whole run.
        Variantes::carrega();
        // 3: one copy per user. The lock is taken before the first window
        // (a second copy still asks its question over it), so that the first
        // copy's database can start opening while that window paints: the
        // engine's start is the longest step before the login. The settings
        // it opens are read before the lock (reading them changes nothing),
        // so the opening starts as soon as the lock is ours. Listening for a
        // second copy's request waits until the opening has begun.
        const TDMBase::Opcoes opcoes { m_caminhos.pastaUsuario, m_caminhos.pastaPrograma, m_caminhos.argumento };
        const std::optional<zk::data::ConnectionParams> conexao = TDMBase::conexaoAntecipada(opcoes);
        const bool primeira = instanciaUnica();
        if (primeira) {
            m_dm = std::make_unique<TDMBase>(opcoes);
            m_dm->iniciaConexao(conexao);
            escutaSegundaCopia();
        }
        // The screen registry is needed by the first screen, not by the
        // opening: it is filled while the database opens.
        if (m_telas.registraTelas)
            m_telas.registraTelas();
        // 1-2: argument and information splash.
        std::unique_ptr<TfrmSplashInf> splashInf;
        if (m_telas.splash) {
            splashInf = std::make_unique<TfrmSplashInf>();
            splashInf->show();
            splashInf->repaint();
        }
        if (!primeira) {
            segundaCopia();
            return para(QStringLiteral("instancia"));
        }
        // 5-7: dates, colours, title, INI file.
        Geral::OpcoesRegionais();
        const QString ini = Geral::ArquivoIniUsuario(m_caminhos.pastaUsuario);
        const bool iniExistia = QFile::exists(ini);
        // The standard colour model before any window: the first start shows
        // the colours of every later one, not the built-in scheme.
        modeloPadrao(iniExistia);
        QApplication::setApplicationDisplayName(QStringLiteral("VELMORAWORK - O Software de Saúde e Segurança do Trabalhador"));

        // 8: main window (its creation checks the eSocial adapter), then the base data module
        // (created with the lock, its connection on its way).
        // Its menus and toolbar wait for the login, which needs neither.
        m_principal = std::make_unique<TfrmPrincipal>(TfrmPrincipal::Montagem::Adiada);
        m_principal->ConfigBD = m_caminhos.argumento;
        const ComponenteeSocial::Verificacao es = ComponenteeSocial::verifica(m_caminhos.pastaPrograma);
        if (!es.ok) {
            splashInf.reset();
            Dialogos::erro(ComponenteeSocial::mensagemFalha(es));
            return para(QStringLiteral("esocial"));
        }
        std::unique_ptr<TfrmSplash> splash;
        if (m_dm->dbTolvane().openingAhead()) {
            // The table splash gets its window while the engine starts; it
            // is shown, with the own company, once the database is open.
            if (m_telas.splash) {
                splash = std::make_unique<TfrmSplash>(QCoreApplication::applicationVersion(), QString(), QString());
                splash->ensurePolished();
                (void)splash->winId();
            }
            carregaFontesDoLogin();
            // The login window's picture: its first read loads Qt's image
            // plugins (about 2 ms); Qt keeps the picture once read.
            (void)Geral::ImagemPrograma();
        }
        m_principal->ligaDados(m_dm.get());
        ConexaoBanco::Interface ui;
        ui.telaConfiguracao = m_telas.telaConfiguracao;
        ui.telaAtualizacoes = m_telas.telaAtualizacoes;
        ui.maisDeUm = m_telas.maisDeUm;
        // The information splash would hide the wait window of a database
        // being created or updated.
        ui.aguarde = [&splashInf](const QString& texto) {
            if (!texto.isEmpty())
                splashInf.reset();
            Geral::Aguarde(texto);
        };
        ui.progresso = [](int p) { Geral::AguardeProgresso(p); };
        const bool conectou = ConexaoBanco::abre(*m_dm, ui);
        // 10-11: eSocial folder, stop mark (the colour model came first).
        zk::os::tightenPrivateFolder(m_caminhos.pastaUsuario); // the model just copied is the user's only
        Geral::CriaSubDir(QDir(m_caminhos.pastaUsuario).filePath(QStringLiteral("eSocial")));
        if (!conectou)
            return para(QStringLiteral("conexao"));

        // 12: own company.
        auto& c = m_dm->dbTolvane();
        const auto clinica = Sql::rows(c, QStringLiteral("SELECT FIRST 1 RAZAO_SOCIAL, CNPJ_CPF FROM CLINICA WHERE ID_EMPRESA = 1"));
        m_principal->Empresa = clinica.empty() ? QString() : clinica.front().value(0).toString().trimmed();
        Sessao s = m_dm->sessao();
        s.IdEmpresaSel = 1;
        s.DirMeusDocumentosVelmorawork = m_caminhos.pastaUsuario;
        m_dm->defineSessao(s);

        // 13: table splash.
        splashInf.reset();
        if (m_telas.splash) {
            const QString cnpj = clinica.empty() ? QString() : clinica.front().value(1).toString();
            if (splash)
                splash->mostraEmpresa(m_principal->Empresa, cnpj);
            else
                splash
                    = std::make_unique<TfrmSplash>(QCoreApplication::applicationVersion(), m_principal->Empresa, cnpj);
            splash->lProcessando->setText(QStringLiteral("AGUARDE.. Processando Tabelas..."));
            splash->show();
            splash->repaint();
        }
        m_principal->FinalizarAplicacao = false;

        // 15: start-up INI keys.
        const ChavesIni k = leChavesIni(ini);
        m_dm->Porta = k.porta;
        m_dm->UsuarioCorreto = false;

        // 16-17: operator table.
        int operadores = 0;
        if (!tabelaOperadores(operadores))
            return para(QStringLiteral("operadores"));
        int estado = operadores == 0 ? 1 : 0;
        const auto supervisor = [&] {
            return Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM OPERADORES WHERE NOME = :N"),
                              {{QStringLiteral("N"), QStringLiteral("SUPERVISOR")}})
                       .toInt()
                   > 0;
        };
        splash.reset();

        // 18: adjusted database.
        if (m_dm->parametrosGerais().AJUSTOU_SENHAS() != 1) {
            const QString texto = QStringLiteral(" \n\nA versão 10 do VELMORAWORK não pode ser executada.\n\n"
                                                 "Não foram feitos os ajustes necessários para a execução\n"
                                                 "plena da versão 10. Favor baixar o aplicativo \"KuvrAjuste.exe\"\n"
                                                 "no site ")
                                  + Instalacao::EnderecoSite()
                                  + QStringLiteral(" e executá-lo para efetuar os devidos\najustes e correções.");
            if (m_telas.alerta)
                m_telas.alerta(QStringLiteral("AJUSTES DO VELMORAWORK"), texto);
            return para(QStringLiteral("ajustes"));
        }

        // 19: SUPERVISOR gate.
        if (estado == 0 && !supervisor())
            estado = 2;
        if (estado != 0) {
            Dialogos::erro(QStringLiteral("Tabela de usuários vazia \nou SUPERVISOR não cadastrado.\n"
                                          "Será mostrada a tela de Controle de Acessos\n"
                                          "para que você cadastre pelo menos um usuário\nou um SUPERVISOR."));
            m_dm->VerifAcessos = true;
            if (m_dm->sessao().IdEmpresaSel == 0) {
                Dialogos::erro(QStringLiteral("Antes porém você deverá selecionar\numa empresa para trabalhar"));
                if (m_telas.telaParametros)
                    m_telas.telaParametros(*m_dm);
                m_dm->garanteEmpresa();
            }
            if (m_telas.telaUsuarios)
                m_telas.telaUsuarios(*m_dm);
            if (Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM OPERADORES")).toInt() == 0) {
                Dialogos::mensagem(QStringLiteral("Erro"), QStringLiteral("Não foi cadastrado nenhum usuário.\nReinicialize o Sistema."));
                return para(QStringLiteral("supervisor"));
            }
            if (!supervisor()) {
                Dialogos::mensagem(QStringLiteral("Erro"),
                                   QStringLiteral("Não foi cadastrado nenhum usuário SUPERVISOR.\nReinicialize o Sistema."));
                return para(QStringLiteral("supervisor"));
            }
            m_dm->SISTEMA_JA_ABERTO = false;
        }

        // 20: login.
        ResultadoLogin login;
        if (m_telas.telaSenha)
            login = m_telas.telaSenha(*m_dm);
        m_principal->IdUsuario_Anterior = login.idUsuarioAnterior;
        m_principal->LoginMestre = login.loginMestre;
        if (!login.entrou)
            m_principal->processar_ajustes_esocial = false;
        if (login.encerra || !login.entrou || m_principal->FinalizarAplicacao || Geral::FinalizarAplicacao())
            return para(QStringLiteral("login"));

        // 21: the operator's parameter row.
        Geral::Aguarde(QStringLiteral("Abrindo aplicação..."));
        // The data sets' column check only reports, and what it opens (the
        // whole script list among them) would only delay the login: it
        // comes once the operator is in, before any screen uses them.
        ConexaoBanco::verificaDataSets(*m_dm);
        // 14: walk-in client. Nothing before the login uses it, so its
        // first read of the client table waits until after it.
        m_dm->Cliente_Avulso_Particular = m_dm->parametrosGerais().NOME_CLIENTE_SEM_CONTRATO().trimmed();
        m_dm->Id_Cliente_Avulso_Particular
            = Sql::value(c, QStringLiteral("SELECT FIRST 1 ID_CLIENTE FROM CLIENTE WHERE RAZAO_SOCIAL = :N"),
                { { QStringLiteral("N"), m_dm->Cliente_Avulso_Particular } })
                  .toInt();
        m_principal->montaMenus();
        if (!m_dm->abreEmpresa())
            Dialogos::erro(QStringLiteral("Erro lendo dados de parâmetros..."));

        // 22: current date.
        m_dm->Data_Atual = QDateTime::currentDateTime();
        try {
            AjustesAbertura::gravaDataAtual(
                c, m_dm->sessao().IdEmpresaSel, m_dm->sessao().IdUsuarioSel, m_dm->Data_Atual);
        } catch (const zk::Error& e) {
            // The date stays in memory and the start-up goes on, but the operator is told.
            Dialogos::erro(e.message());
        }
        m_principal->lDataAtual->setText(m_dm->Data_Atual.toString(QStringLiteral("dd/MM/yyyy")));
        return true;
    } catch (const zk::AbortoSilencioso&) {
        return para(QStringLiteral("finalizando"));
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return para(QStringLiteral("erro"));
    }
}

int Sequencia::executa()
{
    if (!prepara())
        return 1;
    m_principal->show();
    Geral::Aguarde(QString());
    const int r = QApplication::exec();
    return r;
}

int executa(const Caminhos& caminhos)
{
    Dialogos::instala(std::make_unique<Dialogos::ServicoQt>());
    Geral::instalaApresentadorEspera(Geral::criaJanelaEspera());
    Telas t = telasPadrao();
    Sequencia* sequencia = nullptr;
    t.registraTelas = [&sequencia, sistema = std::move(t.registraTelas)] {
        sistema();
        // The operators screen over the start-up's own data module.
        ::Telas::registra(QStringLiteral("TfrmUsuariosCad"),
            [&sequencia](QWidget* pai) -> QWidget* { return new TfrmUsuariosCad(*sequencia->dm(), pai); });
    };
    Sequencia s(caminhos, std::move(t));
    sequencia = &s;
    return s.executa();
}

} // namespace Inicializacao
