#pragma once
// Rules of the one-off clients (CLIENTE_AVULSO, shared by every own company),
// their exam price table (AVULSO_TABELA_PRECO), the walk-in employee search
// by the company they come from, and the partner firms' clients
// (CLIENTE_PARCEIRA). The screens collect what the operator typed and call
// these; tests call them directly.
//
// A failed check throws zk::ValidationError with the column to focus; a
// refused delete throws zk::Error with its message; another desk's change to
// an altered row throws zk::ConflictError; database failures throw
// zk::DbError with nothing written.

#include "core/Moeda.h"
#include "core/RegistryPesquisa.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace zk::data {
class Connection;
}

namespace ClientesAvulsos {

// The document of a client that has none: the name must be unique then.
inline const QString kSemDocumento = QStringLiteral("99999999999999");

// "1 - Código", "2 - Razão Social", "3 - CNPJ", "4 - Fantasia".
QList<RegistryPesquisa::Item> itensPesquisa();
// "ddd.ddd.ddd-dd" for 11 characters, "dd.ddd.ddd/dddd-dd" for 14; a value
// with "." or "/" or of another length as stored.
QString formataDocumento(const QString& documento);

// The check of the document box: nothing for the no-document value, else a
// CPF (11) or CNPJ (14, alphanumeric included) that passes its check digits;
// "CPF inválido", "CNPJ inválido" or "CPF/CNPJ inválido" otherwise. `campo`
// is the column the refusal names.
void validaDocumento(const QString& documento, const QString& campo = QStringLiteral("CNPJ_CPF"));

// The coordinating physician by exact name (the first when names repeat);
// 0 when none is found.
int medicoPorNome(zk::data::Connection& c, const QString& nome);
// With eSocial events the physician must be chosen and complete (CPF, class
// council, number and state); the two-line refusals otherwise.
void validaCoordenador(zk::data::Connection& c, bool gerarEventos, int idMedico);

// What the one-off client screen holds when "Grava" is pressed.
struct Entrada {
    QVariantMap campos; // the edited CLIENTE_AVULSO row, ID_CLIENTE included
    QString medicoCoordenador; // the text of the physician list
    QString documentoAnterior; // CNPJ_CPF and RAZAO_SOCIAL when "Altera" was pressed
    QString nomeAnterior;
    QVariantMap carregados; // the row as loaded (an alteration)
    int idEmpresa = 1; // the selected own company: the agenda entry's
};

// The checks of the save, in order (physician, name, document, uniqueness
// by document or, without one, by name); returns the row as it will be
// written (name trimmed, document normalised, the physician's id).
QVariantMap valida(zk::data::Connection& c, const Entrada& e, bool incluindo);

// The active client of the client registry with the same document: the
// question to ask before the save, empty when there is none.
QString perguntaClienteAtivo(zk::data::Connection& c, const QString& documento);

// Validates and writes the client in one transaction and returns its id;
// then its agenda entry, unless one has its name, under the selected
// company, in a savepoint whose failure leaves the client saved.
int salva(zk::data::Connection& c, const Entrada& e, bool incluindo);

// Adds the one-off client to the agenda under `idEmpresa` unless an entry has
// its name; true when a row was added.
bool lancaAgenda(zk::data::Connection& c, int idEmpresa, int idCliente);

// The refusal while a medical record names the client; empty otherwise.
QString verificaEliminacao(zk::data::Connection& c, int idCliente);
// Deletes the client in one transaction after that check (its prices stay).
void elimina(zk::data::Connection& c, int idCliente);

// The listing: every one-off client by name.
struct LinhaListagem {
    int id = 0;
    QString nome;
    QString documento; // formatted
};
QList<LinhaListagem> listagem(zk::data::Connection& c);

// Price table -----------------------------------------------------------
struct Preco {
    QString exame; // TIPO_EXAME.CODIGO
    QString descricao; // the first exam type with that code
    Moeda valor;
};
struct Exame {
    QString codigo;
    QString descricao;
};
// Every exam type of the own company, by description.
QList<Exame> exames(zk::data::Connection& c, int idEmpresa);
// The client's prices sorted by description.
QList<Preco> precos(zk::data::Connection& c, int idCliente);
// Adds the exam at its starting price (the company's complementary price, 0
// for any other exam); "Exame já lançado..." when it is priced already.
void incluiExame(zk::data::Connection& c, const Moeda& precoInicial, int idCliente, const QString& exame);
// Removes the exam's price; zk::Error when it is no longer there.
void eliminaExame(zk::data::Connection& c, int idCliente, const QString& exame);
// Writes every price of the list in one transaction.
void gravaPrecos(zk::data::Connection& c, int idCliente, const QList<Preco>& lista);

// Walk-in employee search -----------------------------------------------
// The distinct company names of the client's employees (those without one
// skipped, wherever they come in the reading); sorted.
QStringList empresasDosEmpregados(zk::data::Connection& c, int idCliente);
struct EmpregadoAvulso {
    int codigo = 0;
    QString nome;
    QString codigoEspecial;
};
inline constexpr int kLimiteBuscaEmpregados = 100;
// The first 100 employees by name, not dismissed, of that company whose name
// begins with `texto`; none for an empty text.
QList<EmpregadoAvulso> buscaEmpregados(
    zk::data::Connection& c, int idCliente, const QString& empresa, const QString& texto);

} // namespace ClientesAvulsos

namespace ClientesParceira {

// "1 - Código", "2 - Razão Social", "3 - CPF/CNPJ".
QList<RegistryPesquisa::Item> itensPesquisa();
// The item a typed text searches: the code for up to six digits, the
// document for more digits, else the name.
int itemDaBusca(const QString& texto);
// The checks of the save (name, document, its check digits, physician);
// returns the physician's id to store.
int valida(zk::data::Connection& c, const QVariantMap& campos, const QString& medicoCoordenador);
// The three-line refusal while a medical record names the client.
QString verificaEliminacao(zk::data::Connection& c, int idCliente);

} // namespace ClientesParceira
