#pragma once
// The opener registry: every screen is registered under its form name
// ("TfrmCNAECad") by the subsystem that owns it, and any screen opens any
// other through here, so earlier subsystems never link later ones. The
// program's shell fills the registry at start-up.
//
// Beside each screen the registry keeps its opener: how the main window
// opens it (the guard it passes first, the markers, the refreshes after it
// closed). Each subsystem registers the openers of its screens; the main
// window only dispatches. An opener may be registered before its screen is
// built (the screen then says it is not available), and tests that replace
// the screens keep the openers.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <any>
#include <functional>
#include <optional>
#include <type_traits>
#include <typeinfo>

class QWidget;
class TDMBase;

namespace Telas {

using Fabrica = std::function<QWidget*(QWidget* parent)>;

// Registers (or replaces) a screen. `modeless` screens live once created
// and are shown again instead of created anew.
void registra(const QString& nome, Fabrica fabrica, bool modeless = false);
bool registrada(const QString& nome);
QStringList nomes();
// The factory registered under `nome`; empty when there is none. The screen
// gallery builds every screen through it without running it.
Fabrica fabricaDe(const QString& nome);

// Opens the screen: a QDialog runs modally and is freed; any other widget is
// shown modally until it closes. Returns the dialog's result (0 for other
// widgets). A name that is not registered shows "Esta tela ainda não está
// disponível nesta versão." and returns -1.
int abre(const QString& nome, QWidget* parent = nullptr);

// How the main window's openers open a screen: `prepara` runs on the new
// form before it shows (public fields, hidden buttons), `lido` on the form
// after it closed and before it is freed (what the caller reads back). With
// `mantida` the screen lives once created and is shown modeless, whatever
// its registration says.
struct Abertura {
    bool mantida = false;
    std::function<void(QWidget*)> prepara;
    std::function<void(QWidget*)> lido;
};
int abre(const QString& nome, QWidget* parent, const Abertura& abertura);

// A closed screen hands the keyboard back to the window of `parent` (what
// abre does when the screen it opened closes).
void devolveFoco(QWidget* parent);

// A live modeless screen, or nullptr.
QWidget* aberta(const QString& nome);

// Forgets every screen (tests); the openers stay.
void limpa();

// Typed openings. A screen is registered under a key that names it and
// states what it takes and what it gives back; a caller opens it with that
// input and gets its output, so nothing is handed over through shared fields
// and the compiler checks both ends. The name stays the registry's key (the
// main window's openers and the gallery go by it).
struct Nada {
    bool operator==(const Nada&) const = default;
};

// A key declared in a subsystem's key header (e.g. registry/employees/
// screens/ChavesEmpregados.h) as an inline constant; each key is recorded
// at start-up so a test can check every declared key against the registry.
void declara(const char* nome, const std::type_info& entrada, const std::type_info& saida);

template <class E, class S> struct Chave {
    using Entrada = E;
    using Saida = S;
    explicit Chave(const char* n)
        : nome(n)
    {
        declara(n, typeid(E), typeid(S));
    }
    QString texto() const { return QString::fromLatin1(nome); }
    const char* nome;
};

// A screen that takes nothing and gives nothing back: most menu screens.
using ChaveSimples = Chave<Nada, Nada>;

struct Declarada {
    QString nome;
    const std::type_info* entrada;
    const std::type_info* saida;
};
// Every key declared by the key headers linked in.
QList<Declarada> declaradas();
// Whether `nome` is registered for exactly this input and output.
bool registradaComo(const QString& nome, const std::type_info& entrada, const std::type_info& saida);
// The factory of the screen registered under a key, given the key's empty
// input (the gallery builds every keyed screen so); empty when `nome` is
// registered by name only.
Fabrica fabricaDaChave(const QString& nome);

using FabricaTipada = std::function<QWidget*(QWidget* parent, const std::any& entrada)>;
// The output of a closed screen as std::optional<Saida> in a std::any.
using LeituraSaida = std::function<std::any(QWidget*)>;
void registraTipada(const QString& nome, const std::type_info& entrada, const std::type_info& saida,
    FabricaTipada fabrica, LeituraSaida leitura, std::any entradaVazia, bool modeless);
// Opens as abre() does; the output read before the screen is freed, or an
// empty std::any (not registered, not built, modeless, no output).
std::any abreTipada(const QString& nome, const std::type_info& entrada, const std::type_info& saida,
    const std::any& valor, QWidget* parent, const Abertura& abertura);

// Registers the screen `chave` names: `fabrica` builds it from the input,
// `saida` reads what it gives back once closed (nothing: no choice made).
template <class E, class S>
void registra(const Chave<E, S>& chave, std::type_identity_t<std::function<QWidget*(QWidget*, const E&)>> fabrica,
    std::type_identity_t<std::function<std::optional<S>(QWidget*)>> saida = {}, bool modeless = false)
{
    registraTipada(
        chave.texto(), typeid(E), typeid(S),
        [f = std::move(fabrica)](QWidget* pai, const std::any& e) { return f(pai, std::any_cast<const E&>(e)); },
        saida ? LeituraSaida([s = std::move(saida)](QWidget* w) { return std::any(s(w)); }) : LeituraSaida(),
        std::any(E {}), modeless);
}

// Registers a screen that takes nothing and gives nothing back, built by
// `fabrica` as a screen registered by name is.
inline void registra(const Chave<Nada, Nada>& chave, Fabrica fabrica, bool modeless = false)
{
    registra(
        chave, [f = std::move(fabrica)](QWidget* pai, const Nada&) { return f(pai); }, {}, modeless);
}

// Opens the screen `chave` names with `entrada` and returns what it gave
// back: nothing when it was cancelled or not available. A screen without
// output (Saida = Nada) gives Nada once it closed accepted (a dialog) or
// opened (any other widget, a modeless screen).
template <class E, class S>
std::optional<S> abre(
    const Chave<E, S>& chave, const E& entrada, QWidget* parent = nullptr, const Abertura& abertura = {})
{
    const std::any r = abreTipada(chave.texto(), typeid(E), typeid(S), std::any(entrada), parent, abertura);
    if (const auto* s = std::any_cast<std::optional<S>>(&r))
        return *s;
    return std::nullopt;
}
template <class S>
std::optional<S> abre(const Chave<Nada, S>& chave, QWidget* parent = nullptr, const Abertura& abertura = {})
{
    return abre(chave, Nada {}, parent, abertura);
}

// What the main window refreshes around an opening.
enum Atualizacao : unsigned {
    Nenhuma = 0,
    ChecaObs = 1, // the client's observations panel
    PaineleSocial = 2, // the eSocial panel
    Validades = 4, // the programmes' validity panel
    ValorExames = 8, // the exam prices panel
    StatusLinha = 16, // the status line
    QtdVidas = 32, // the client's head count
    Acessos = 64, // the rights again, after the operators screen
    ClienteAvulso = 128, // the walk-in client of the parameters, read again
    LogoEmpresa = 256, // the own company's logo
    Ambiente = 512, // the eSocial environment of the selected client
};

// One opening asked of the main window. An opener's steps read the data
// module and where the opening came from, and reach the main window only
// through what it offers here.
struct Pedido {
    TDMBase& dm;
    QString item; // the menu entry; empty for a button, a key or a chained screen
    QWidget* pai = nullptr;
    QVariant valor; // what one step hands to the next within this opening
    // Opens another screen by its opener (a notice, then the screen it leads to).
    std::function<bool(const QString& tela)> abre;
    std::function<void(unsigned atualizacoes)> atualiza;
    // The masked password prompt; nothing when cancelled.
    std::function<std::optional<QString>(const QString& titulo, const QString& rotulo)> pedeSenha;

    // "Cliente não configurado. Tecle F2 para configurá-lo." and false when no
    // client is selected.
    bool exigeCliente() const;
};

// The opener of a screen. In order: the refreshes `antes`, company 0
// becomes company 1 (`empresa`), a selected client is required (`cliente`),
// the `guarda` (its checks and preparation: false stops, and it showed why);
// the screen opens with "&Seleção" hidden (`semSelecao`: opened from the main
// window a registry is no picker), kept alive and modeless (`mantida`),
// `prepara` on the new form and `lido` on the closed one; once it closed,
// `depois` (the screen it leads to) and the refreshes `atualiza`.
struct Abridor {
    bool empresa = false;
    bool cliente = false;
    bool semSelecao = false;
    bool mantida = false;
    unsigned antes = Nenhuma;
    std::function<bool(Pedido&)> guarda;
    std::function<void(Pedido&, QWidget*)> prepara;
    std::function<void(Pedido&, QWidget*)> lido;
    std::function<void(Pedido&)> depois;
    unsigned atualiza = Nenhuma;
};

// Registers (or replaces) the opener of screen `nome`.
void registraAbridor(const QString& nome, Abridor abridor);
// The opener of `nome`: the plain one (no marker, no step) when none is registered.
Abridor abridor(const QString& nome);
bool temAbridor(const QString& nome);
// Forgets every opener (tests).
void limpaAbridores();

} // namespace Telas
