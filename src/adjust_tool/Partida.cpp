/*
 * Turns the per-user settings into connection parameters and gets the main program's running copy
 * out of the way. leConfiguracao stops at the first problem and reports it as a state, so the
 * parameters are filled only for Pronta. fechaCopias works on the single-instance lock: it asks
 * once, then polls until the lock is free or the time is up.
 */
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
    // The protocol matters only for a remote database: a local one with a protocol other than 0
    // still goes on.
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

Copias fechaCopias(
    InstanciaUnica& instancia, int esperaMs, int esperaRespostaMs, const std::function<void(Espera)>& aviso)
{
    if (instancia.trava())
        return Copias::Nenhuma;
    if (aviso)
        aviso(Espera::Fechamento);
    using R = InstanciaUnica::Resposta;
    // The time for the request itself is kept within 1 to 3000 ms: an esperaMs of 15000 gives
    // 3000, and 0 gives 1.
    const R r
        = instancia.pedeFechamento(QStringLiteral("KuvrAjuste"), qMax(1, qMin(esperaMs, 3000)), esperaRespostaMs, [&] {
              if (aviso)
                  aviso(Espera::Resposta);
          });
    if (r == R::RecusaOperador)
        return Copias::Recusou;
    if (r == R::RecusaEdicao)
        return Copias::Editando;
    // After the operator's answer the notice goes back from Resposta to Fechamento.
    if (aviso && r == R::Fecha)
        aviso(Espera::Fechamento);
    // The answer only says the copy agreed: it closes a moment later, and
    // its lock goes with it.
    const QDeadlineTimer prazo(esperaMs);
    while (!prazo.hasExpired()) {
        QThread::msleep(50);
        QCoreApplication::processEvents();
        if (instancia.trava())
            return Copias::Fechou;
    }
    // One last try catches a lock freed just as the time ran out.
    return instancia.trava() ? Copias::Fechou : Copias::Continua;
}

} // namespace KuvrAjuste
