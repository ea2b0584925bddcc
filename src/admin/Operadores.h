#pragma once
// Rules of the operators of the program (table OPERADORES): the login check
// against the stored Argon2id hash, the rights lists of the operators screen
// with the building and reading of the 400-character rights string, and the
// checks and writes of that screen. The login dialog and the operators
// screen call it; the start-up uses the counts. Everything throws zk::Error
// on a database failure; refusals of a save are returned, not thrown.
//
// Passwords are never decoded or shown: a new password becomes a salted
// hash in SENHA_HASH, and the legacy columns SENHA and SENHA2 get a value no
// password can match (never blank), so an old cipher text never survives a
// change of password.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace zk::data {
class Connection;
}

namespace Operadores {

inline const QString kSupervisor = QStringLiteral("SUPERVISOR");

// What the legacy password columns hold once a hash exists: not hexadecimal
// (the current cipher refuses it) and shorter than any stored older cipher text.
QString SenhaLegadaInutilizada();

struct Operador {
    int idUsuario = 0;
    int idEmpresa = 0;
    QVariant idFuncionario;
    QString nome;
    QString nivel; // "T" or "R"
    QString acesso;
    bool temSenha = false; // a hash is stored
    QString nomeFuncionario;
    // The columns a save writes, as read: what the save compares with.
    QVariantMap carregado;
};

// All operators ordered by NOME, with the staff member's name of company `idEmpresa`.
std::vector<Operador> lista(zk::data::Connection& c, int idEmpresa);
std::optional<Operador> porNome(zk::data::Connection& c, const QString& nome);
int quantidade(zk::data::Connection& c);
bool existeSupervisor(zk::data::Connection& c);
// FUNCIONARIOS.NOME of the company and code; empty when there is none.
QString nomeFuncionario(zk::data::Connection& c, int idEmpresa, int codigo);
// CLINICA.RAZAO_SOCIAL of the company.
QString razaoEmpresa(zk::data::Connection& c, int idEmpresa);

// Login ---------------------------------------------------------------
enum class ResultadoLogin { UsuarioInexistente, SenhaInvalida, Sucesso };
struct Login {
    ResultadoLogin resultado = ResultadoLogin::UsuarioInexistente;
    Operador operador;
};
// The nickname is matched exactly; the password, exactly as typed, against
// the stored hash. An operator without a hash never logs in.
Login verifica(zk::data::Connection& c, const QString& nome, const QString& senha);

// Rights lists ----------------------------------------------------------
struct Lista {
    QString nome;   // clbCadastros, ...
    QString pagina; // "Acessos Gerais 1", ...
    QString grupo;  // "Cadastros", ...
    int inicio = 0; // first position of the block
    int fim = 0;    // last position of the block
    QStringList itens; // item k stands for position inicio + k
};
const QList<Lista>& listas();
// Level "Todos": 400 "S"; "Restrito": "S" at the marked item positions, "N" elsewhere.
QString CriaChave(bool todos, const QSet<int>& marcadas);
// The item positions marked in a stored string.
QSet<int> DecodificaChave(const QString& chave);
// Every item position of every list.
QSet<int> todasPosicoes();
// The marks implied by a click that marked `posicao` (the item itself included).
QSet<int> implicacoes(int posicao);

// Save and delete ---------------------------------------------------------
struct Gravacao {
    bool inclusao = true;
    int idUsuario = 0;          // when altering
    QString nomeOriginal;       // nickname when alteration started
    bool tinhaSenha = false;    // the altered operator already has a hash
    QString nome;
    QString senha;              // empty when altering: unchanged
    QString redigitada;
    QString codigoFuncionario;
    bool todos = false;
    QSet<int> marcadas;
    int idEmpresa = 0;
    // When altering: Operador::carregado of the operator being altered.
    QVariantMap carregado;
};
struct Recusa {
    QString mensagem;
    QString campo; // control to focus; empty for none
    explicit operator bool() const { return !mensagem.isEmpty(); }
};
// The checks of the save in their order, but the "Troca de Usuários" question.
Recusa valida(zk::data::Connection& c, const Gravacao& g);
// True when the save must ask whether to deny "Troca de Usuários".
bool perguntaTroca(const Gravacao& g);
// Writes the operator in one transaction; returns its ID_USUARIO and the
// stored rights string in `acesso`. Altering an operator that another desk
// changed or removed since it was loaded throws zk::ConflictError and writes
// nothing.
int grava(zk::data::Connection& c, const Gravacao& g, QString* acesso = nullptr);
// Deletes an operator; refuses SUPERVISOR. Throws zk::Error.
void elimina(zk::data::Connection& c, int idUsuario);

} // namespace Operadores
