#pragma once
// The result of one complementary exam row of a record: the result list's
// positions and codes, the external outcome's text, the presentation date the
// entry proposes, the entry's checks and the write of the one row the entry
// was opened for (ID_FICHA, ID_EXAME, DATA_MARCACAO), in one transaction.

#include "medical_record/OpenRecord.h"
#include "platform/data/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace ResultadoExames {

// The row's key as read: the marking timestamp exactly as stored.
struct Chave {
    int idFicha = 0;
    QString exame;
    QDateTime marcacao;
};

// Result list: 0 "Normal" N, 1 "Alterado" A, 2 "Não Realizado" D,
// 3 "Externo" E, 4 "NÃO AUTORIZADO (pelo empregador)" T, 5 "Pendente".
inline constexpr int kExterno = 3;
inline constexpr int kNaoAutorizado = 4;
inline constexpr int kPendente = 5;
// The stored code of a list position; empty (null) for "Pendente".
QString codigo(int posicao);
// The position of a stored code; "Pendente" for any other value.
int posicao(const QString& resultado);
// "Result.Externo": empty unless the result is "E"; then "Alterado" for "A",
// "Normal" otherwise.
QString textoExterno(const QString& resultado, const QString& externo);

// The presentation date the entry proposes: the stored result date for "N",
// "A" and "D"; otherwise the results screen's date when given, else today.
QDate apresentacaoProposta(
    const QString& resultado, const QDate& dataResultado, const QDate& daTela, const QDate& hoje);

struct Lancamento {
    int posicao = kPendente;
    QDate solicitacao;
    QDate apresentacao;
    int responsavel = 0;
    QString valores;
    bool externoAlterado = false;
};
struct Contexto {
    bool varianteJ = false;
    bool supervisor = false; // the operator is "SUPERVISOR"
    bool ocupacional = false; // the record's type is "0" to "4"
    QDate hoje;
};
// The entry's refusal: text (title "Erro") and the field that takes the
// focus ("solicitacao", "apresentacao"); nothing when it may be saved.
struct Recusa {
    QString texto;
    QString campo;
};
std::optional<Recusa> valida(const Lancamento& l, const Contexto& ctx);

// "." for values blank after trimming, the text as typed otherwise.
QString valoresGravados(const QString& valores);

// Writes the row `chave` (and no other row of the exam): request date,
// result and its date (both null for "Pendente"), responsible, values and
// external outcome. Throws zk::ConflictError when the row is no longer there
// and zk::DbError when the new request date collides with another row of
// the exam; nothing is written then.
void grava(zk::data::Connection& c, const Chave& chave, const Lancamento& l);

// After results were written: the open record's stored exam rows take their
// request dates, results, dates, values and external outcomes from the
// database again; the rows held for the save stay in its list
// (OpenRecord::recarregaExames).
void atualizaExames(zk::data::Connection& c, OpenRecord& f);

} // namespace ResultadoExames
