#pragma once
// The PGR copies: a client's next revision continuing the latest one, and
// the clone of a revision into another client. The tables have no foreign
// keys, so each copy lists the tables under a group itself; every row goes
// by one rule: the destination row is looked up by its full key and
// inserted only when it is absent (an existing row stays as it is), with
// every column of the source row but those the copy leaves empty. Each copy
// is one transaction: a failure leaves nothing of it, so it can be redone.
// Refusals throw zk::ValidationError, database failures zk::DbError.

#include "pgr/DMPGR.h"

#include <QDate>
#include <QString>

#include <optional>

namespace zk::data {
class Connection;
}

namespace CopiasPGR {

inline const QString kMesInvalido = QStringLiteral("Mes inválido");
inline const QString kAnoMinimo = QStringLiteral("O Ano deve ser superior ou igual a 2021");
inline const QString kSemDescricao = QStringLiteral("Favor entrar com a descrição !!!");
inline const QString kCriandoRevisao = QStringLiteral("Criando nova revisão...");
inline const QString kJaExiste
    = QStringLiteral("já existe um PGR nesses parametros (ANO/MES de revisao) no cliente destino !!!");
inline const QString kErroClonagem = QStringLiteral("Ocorreram erros na clonagem. Tente novamente !!!");
inline const QString kClonagemEfetuada = QStringLiteral("Clonagem efetuada com sucesso.");
inline const QString kVazioClonagem = QStringLiteral("Arquivo vazio. Clonagem impossível");
inline const QString kPerguntaClonagem = QStringLiteral("Confirma a clonage do PGR em referencia  ? ");
inline const QString kClonando = QStringLiteral("Clonando o PGR selecionado para o cliente de destino...");

// "YYYYMM", the year padded to 4 and the month to 2 digits.
QString anoMes(int ano, int mes);
// "O Mes/Ano da Revisão deve ser Superior a MM.YYYY" for the latest revision.
QString mensagemMesAno(const QString& ultimoAnoMes);

// The month and year dialog's checks, in its order: the month (MES), the
// year (ANO), later than the latest revision (MES), the description
// (DESCRICAO).
void validaNovaRevisao(int mes, int ano, const QString& descricao, const QString& ultimoAnoMes);

// A revision's twelve months: the first of its month to the day before the
// same day a year later.
struct Periodo {
    QDate inicio, fim;
};
Periodo periodo(const QString& anoMes);

struct DadosNovaRevisao {
    int mes = 0;
    int ano = 0;
    QString descricao;
};

// The latest revision's "YYYYMM" (the highest ID_CODIGO); empty when none.
QString ultimoAnoMes(zk::data::Connection& c, int idCliente);

// The client's next revision. Without any revision yet: "INICIAL" for
// today's month, nothing copied, `dados` not read. Otherwise `dados` (checked
// again against the latest revision) makes the new PGR row and the latest
// revision's groups, risks, measurements, functions, instruments, EPIs, EPCs
// and plan items are copied under it, the plan items starting and ending
// the month after `hoje`. The responsible is the consultancy ("1") named
// `responsavel`. Returns the new revision.
PGR::Revisao criaRevisao(zk::data::Connection& c, int idCliente, const QString& responsavel,
    const std::optional<DadosNovaRevisao>& dados, const QDate& hoje);

// Clones `origem` into the client `idDestino` under the same "YYYYMM":
// sectors and functions found in the destination by description or
// created there, work instruments likewise in the catalogue; an existing
// function keeps its activities text unless it is empty; plan months kept.
// kJaExiste when the destination has a revision of that month (the source's
// own client always has). Returns the new revision.
PGR::Revisao clona(zk::data::Connection& c, const PGR::Revisao& origem, int idDestino);

} // namespace CopiasPGR
