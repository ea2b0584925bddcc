#include "adjust_tool/Partida.h"

#include "core/Instalacao.h"
#include "platform/os/InstanciaUnica.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace KuvrAjuste {

Configuracao leConfiguracao(const QString& pastaUsuario)
{
    Configuracao r;
    ConfigBD::Leitura leitura = ConfigBD::Leitura::Inexistente;
    r.cfg = ConfigBD::le(arquivoConfigBD(pastaUsuario, QString()), &leitura);
    if (leitura == ConfigBD::Leitura::Inexistente) {
        r.estado = Configuracao::Estado::SemArquivo;
        return r;
    }
    if (leitura != ConfigBD::Leitura::Lido) {
        r.estado = Configuracao::Estado::Invalida;
        return r;
    }
    r.nomeBanco = r.cfg.nomeBanco();
    if (r.cfg.remoto() && r.cfg.protocolo != 0) {
        r.estado = Configuracao::Estado::Protocolo;
        return r;
    }
    if (r.cfg.remoto() && (r.cfg.host().isEmpty() || r.cfg.porta() == 0)) {
        r.estado = Configuracao::Estado::Invalida;
        return r;
    }
    r.parametros = r.cfg.conexao();
    r.parametros.user = Instalacao::UsuarioBanco();
    if (r.cfg.remoto())
        r.parametros.password = Instalacao::SenhaBancoPrincipal();
    r.estado = Configuracao::Estado::Pronta;
    return r;
}

Copias fechaCopias(InstanciaUnica& instancia, int esperaMs)
{
    if (instancia.trava())
        return Copias::Nenhuma;
    const QDeadlineTimer prazo(esperaMs);
    // The answer only says the copy was asked: it closes a moment later, and
    // its lock goes with it.
    instancia.pedeFechamento(qMax(1, qMin(esperaMs, 3000)));
    while (!prazo.hasExpired()) {
        QThread::msleep(50);
        QCoreApplication::processEvents();
        if (instancia.trava())
            return Copias::Fechou;
    }
    return instancia.trava() ? Copias::Fechou : Copias::Continua;
}

} // namespace KuvrAjuste
