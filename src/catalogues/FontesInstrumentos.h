#pragma once
// Rules of the generating sources (PPRA_FONTE_GERADORA) and of the work and
// measuring instruments (PPRA_INSTRUMENTO_TRABALHO, PPRA_INSTRUMENTO_MEDICAO).
// A source and a work instrument move in step: saving one registers the
// other of the same description when none exists, in the same transaction,
// so a failure of either write undoes both. Called by the three registry
// screens and their tests; no widgets.
//
// Refusals throw zk::ValidationError on DESCRICAO; another desk's change of
// an edited row throws zk::ConflictError; a database failure zk::DbError,
// after everything was rolled back.

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace zk::data {
class Connection;
}

namespace FontesInstrumentos {

enum class Tabela { Fonte, InstrumentoTrabalho, InstrumentoMedicao };

QString nomeTabela(Tabela t);
QString colunaChave(Tabela t);
QString gerador(Tabela t);

// The request for an empty description, as each screen words it.
void validaDescricao(Tabela t, const QString& descricao);

// The instruments' duplicate check, before any write: another row with
// exactly this description refuses an insert ("Registro já lançado.") and
// an edit that changed the description; an edit keeping its own passes.
void validaDuplicado(
    zk::data::Connection& c, Tabela t, const QString& descricao, bool incluindo, const QString& descricaoAnterior);

// Saves a source or a work instrument from the edited values (the key
// column holds the key the row took when it was started, DESCRICAO the
// description) and, when the other table has no row of the trimmed
// description, inserts one there with its own generator's key. An edited
// row is checked against `descricaoCarregada` first. Returns the key.
QVariant grava(
    zk::data::Connection& c, Tabela t, const QVariantMap& valores, bool incluindo, const QString& descricaoCarregada);

} // namespace FontesInstrumentos
