#pragma once
// The absence records of a client's employees (ABSENTEISMO_MOVIMENT), their
// return, and the five lookup tables behind their codes (types, districts,
// opinions, physicians, issuers). The save checks run in their fixed order
// and throw zk::ValidationError with the operator's text and the column to
// focus; writes are one transaction each; database failures throw
// zk::DbError. Used by the absenteeism screens, the listing and the index.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <array>
#include <optional>

namespace zk::data {
class Connection;
}

namespace Absenteismo {

// The two-letter codes of the 27 federal units, alphabetical.
const QStringList& estados();

// A time "hh:mm" the operator typed: five characters, hours 00 to 23 and
// minutes 00 to 59. Blanks, letters and half-typed times are not.
bool horaValida(const QString& texto);
// A time box left empty: nothing but blanks and the colon.
bool horaEmBranco(const QString& texto);

// One absence as the record screen edits it (0 or an invalid date: empty).
struct Movimento {
    int idAbsenteismo = 0;
    int idEmpregado = 0;
    int idTipo = 0;
    int idBairro = 0;
    QString estado;
    int idCidade = 0;
    int idMedico = 0;
    int idParecer = 0;
    int idEmissor = 0;
    int idCid10 = 0;
    QDate dataSaida;
    QString horaSaida;
    QDate dataPrevista;
};

// The save checks in their order: the eight codes and the state, the exit
// date, the exit time (blank, then invalid), the expected return date.
void valida(const Movimento& m);

// Saves an absence of client `idCliente` and returns its key: a new one
// (idAbsenteismo 0) gets its key from the generator; an existing one is
// rewritten by its key, client and employee (the employee does not change),
// after checking that another desk did not change what this save writes
// since `carregado` (carrega()) was read. DOENCA_CID10 follows the chosen
// ICD-10 entry; columns the screen does not write keep their values.
int grava(zk::data::Connection& c, int idCliente, const Movimento& m, const QVariantMap& carregado = {});
// The columns a save writes, as stored (the "loaded" state of grava()).
QVariantMap carrega(zk::data::Connection& c, int idCliente, int idAbsenteismo);
Movimento movimento(const QVariantMap& linha);
void elimina(zk::data::Connection& c, int idCliente, int idAbsenteismo);

// The return of an absence: a date (invalid: the absence is open again) and
// its time.
struct Retorno {
    QDate data;
    QString hora;
};
// Refusals in order: a return before the exit date, a blank time, an invalid time.
void validaRetorno(const QDate& dataSaida, const Retorno& r);
// Saves the return; with `carregado` (carrega()), another desk's change of
// the return since then refuses it (zk::ConflictError).
void gravaRetorno(
    zk::data::Connection& c, int idCliente, int idAbsenteismo, const Retorno& r, const QVariantMap& carregado = {});

// The lookup tables ----------------------------------------------------
enum class Tabela { Tipos, Bairros, Parecer, Medicos, Emissor };

struct Cadastro {
    QString tabela;
    QString chave;
    QString texto; // DESCRICAO, or NOME for the physicians
    QString gerador;
    QString referencia; // the column of ABSENTEISMO_MOVIMENT that refers to it
    QString titulo; // the screen's title
    QString rotulo; // "Descrição" / "Nome"
    QString informe; // "please fill in"
    QString jaCadastrado;
    QString alteraParaExistente; // followed by the starting text
    QString naoElimina;
    QString tituloRelatorio;
};
const Cadastro& cadastro(Tabela t);

// The duplicate check on leaving the text: including, any row with the text;
// altering, a row with the text other than the starting one.
void validaDuplicado(zk::data::Connection& c, Tabela t, const QString& texto, bool incluindo, const QString& inicial);
// Why a row may not be deleted (a standard type, a row an absence refers
// to); nullopt when it may.
std::optional<QString> impedimentoEliminacao(zk::data::Connection& c, Tabela t, int id, const QString& texto);

// The standard types the work-accident index relies on.
inline const QString kAcidenteTrabalho = QStringLiteral("ACIDENTE DE TRABALHO");
inline const QString kDoenca = QStringLiteral("DOENÇA");
// Inserts each standard type that is missing; idempotent.
void garanteTiposPadrao(zk::data::Connection& c);
int idTipo(zk::data::Connection& c, const QString& descricao);

// The descriptions beside the codes (empty when not found).
QString descricao(zk::data::Connection& c, Tabela t, int id);
QString descricaoCid10(zk::data::Connection& c, int idCid);

} // namespace Absenteismo
