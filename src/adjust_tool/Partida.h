#pragma once
// Start-up of the adjustment tool: the connection settings of the per-user
// folder, the running copies of the main program, and the connection.
//
// The tool reads the same ConfigBD.cfg as the main program (lines 1 to 4).
// A local setting opens the file on the embedded engine, which serves one
// process: so before connecting, the user's running copy of the main program
// is asked to close (the single-instance socket) and the tool waits for its
// lock; no process is ever ended. The running copy may ask its operator
// first, or refuse while an edit is pending there. A remote setting reaches a Firebird server
// over TCP/IP with the installation's database user and password.

#include "core/ConfigBD.h"
#include "platform/data/Connection.h"

#include <QString>

#include <functional>

class InstanciaUnica;

namespace KuvrAjuste {

inline const QString kSemArquivo = QStringLiteral("Arquivo de configuração não encontrado.");
inline const QString kFalhaConexao
    = QStringLiteral("Banco de Dados não pôde ser configurado.\n\nVerifique as configurações de rede.");
inline const QString kNaoConfigurado = QStringLiteral("Banco de Dados não configurado.");
inline const QString kCopiaEmExecucao = QStringLiteral("O VELMORAWORK está em execução e não pôde ser fechado.\n\n"
                                                       "Feche o VELMORAWORK e execute o ajuste novamente.");
inline const QString kCopiaRecusou = QStringLiteral("O usuário do VELMORAWORK em execução não autorizou o seu "
                                                    "fechamento.\n\nFeche o VELMORAWORK e execute o ajuste novamente.");
inline const QString kCopiaEditando = QStringLiteral("O VELMORAWORK em execução tem uma edição pendente e não foi "
                                                     "fechado.\n\nGrave ou cancele a edição no VELMORAWORK e execute o "
                                                     "ajuste novamente.");
// The wait window while the running copy is asked, and while its operator is.
inline const QString kAguardandoFechamento = QStringLiteral("Aguardando o fechamento do VELMORAWORK...");
inline const QString kNotaFechamento = QStringLiteral("O VELMORAWORK em execução está sendo fechado.");
inline const QString kAguardandoResposta = QStringLiteral("Aguardando a resposta do usuário do VELMORAWORK...");
inline const QString kNotaResposta = QStringLiteral("Responda à pergunta na janela do VELMORAWORK.");

// The settings as the tool uses them.
struct Configuracao {
    enum class Estado {
        Pronta, // `parametros` holds where to connect
        SemArquivo, // no ConfigBD.cfg
        Invalida, // unreadable, short, or a line 3 or 4 that is not a whole number
        Protocolo // remote over NetBEUI or SPX: not reachable from here
    };
    Estado estado = Estado::SemArquivo;
    ConfigBD cfg;
    // The database name of the settings (ConfigBD::nomeBanco), for the log.
    QString nomeBanco;
    zk::data::ConnectionParams parametros;
};

// Reads `pastaUsuario`/ConfigBD.cfg. A local connection has no password (the
// embedded engine asks none); a remote one the installation's
// (Instalacao::UsuarioBanco, SenhaBancoPrincipal).
Configuracao leConfiguracao(const QString& pastaUsuario);

// Running copies of the main program of this user (one per user).
enum class Copias {
    Nenhuma, // none was running
    Fechou, // one was running and closed when asked
    Continua, // one still runs after `esperaMs`
    Recusou, // its operator did not let it close
    Editando // it has an edit pending and did not close
};
// What the wait is at: the copy is asked (and closing), or its operator is.
enum class Espera { Fechamento, Resposta };
// Takes the single-instance lock of `instancia`; when another copy holds it,
// asks that copy to close, waiting up to `esperaRespostaMs` for its
// operator's answer when it asks one, then up to `esperaMs` for the lock.
// `aviso` is told each wait as it begins. On Nenhuma and Fechou the lock is
// this process's until `instancia` dies, so no copy starts while the tool
// works.
Copias fechaCopias(InstanciaUnica& instancia, int esperaMs, int esperaRespostaMs = 300000,
    const std::function<void(Espera)>& aviso = {});

} // namespace KuvrAjuste
