#pragma once
// The start-up sequence of Zorvik, as a class whose screens and gates tests
// reach: argument, splash windows, one copy per user, date format and colour
// scheme, main window with the eSocial check, base data module (connection
// and update scripts), standard colour model, own company, walk-in client,
// start-up INI keys, operator table, adjusted-database gate, SUPERVISOR gate
// with the operators screen, login, the operator's parameter row and the
// current date. prepara() runs all that and says whether the program goes
// on; executa() adds the event loop. Every modal screen is a hook in Telas,
// filled with the real screens by default.

#include "core/ConfigBD.h"

#include <QString>

#include <functional>
#include <memory>

class InstanciaUnica;
class PedidoTermino;
class TDMBase;
class TfrmPrincipal;

namespace Inicializacao {

struct Caminhos {
    QString pastaUsuario;
    QString pastaPrograma;
    QString argumento;
};

// The per-user folder <Documents>/Velmorawork and the program folder.
Caminhos caminhosPadrao(const QString& argumento);

struct ResultadoLogin {
    bool entrou = false;   // an operator logged in
    bool encerra = false;  // the program must end
    bool loginMestre = false;
    int idUsuarioAnterior = 0;
};

struct Telas {
    std::function<ConfigBD(const ConfigBD& cfg, const QString& arquivo)> telaConfiguracao;
    std::function<void()> telaAtualizacoes;
    std::function<void(const QString& titulo, const QString& texto)> maisDeUm;
    std::function<void(TDMBase& dm)> telaParametros;
    std::function<void(TDMBase& dm)> telaUsuarios;
    std::function<ResultadoLogin(TDMBase& dm)> telaSenha;
    // The alert of the not-adjusted gate; the result is ignored.
    std::function<void(const QString& titulo, const QString& texto)> alerta;
    // Fills the screen registry; run once the database's opening has begun.
    std::function<void()> registraTelas;
    bool splash = true;
};

// The real screens.
Telas telasPadrao();

// The INI keys read at start, with their defaults.
struct ChavesIni {
    qint16 porta = 2;
    bool mostraMensagem = true;
    int alturaCalendario = 183;
    int larguraCalendario = 217;
};
ChavesIni leChavesIni(const QString& arquivoIni);

class Sequencia {
public:
    Sequencia(const Caminhos& caminhos, Telas telas);
    ~Sequencia();

    // Steps up to the current date; false when the program must end (the
    // reason was shown).
    bool prepara();
    // prepara(), then the main window and the event loop; the exit code.
    int executa();

    TDMBase* dm() const { return m_dm.get(); }
    TfrmPrincipal* principal() const { return m_principal.get(); }
    InstanciaUnica* instancia() const { return m_instancia.get(); }
    // The step at which prepara() stopped (for tests and diagnostics).
    QString parouEm() const { return m_parouEm; }

private:
    bool para(const QString& etapa);
    bool instanciaUnica();
    void escutaSegundaCopia();
    void segundaCopia();
    void modeloPadrao(bool iniExistia);
    // Fills an empty operator table; `operadores` is then the table's count.
    bool tabelaOperadores(int& operadores);
    bool inserePadroes();

    Caminhos m_caminhos;
    Telas m_telas;
    std::unique_ptr<InstanciaUnica> m_instancia;
    std::unique_ptr<PedidoTermino> m_termino;
    std::unique_ptr<TfrmPrincipal> m_principal;
    std::unique_ptr<TDMBase> m_dm;
    QString m_parouEm;
};

// The program: the default screens and paths.
int executa(const Caminhos& caminhos);

} // namespace Inicializacao
