#pragma once
// The Annex IV of decree 3048/99 as the LTCAT uses it: the years table per
// agent code, the item slots of each code, the text of a tree node and of
// its line in a function's Annex IV text, and the years read back from that
// text.

#include <QList>
#include <QString>

namespace AnexoIV {

struct Anos {
    QString codigo; // "1.0.1"
    QString item; // "1.0.1 - ARSÊNIO E SEUS COMPOSTOS"
    int anos = 0; // 0 for a group heading
};
const QList<Anos>& tabelaAnos();

// How many item nodes the agent code shows; 0 for a code outside the list
// of the 27 agent codes.
int vagasDoCodigo(const QString& codigo);

// The separator between a node's text and its item number.
inline constexpr char16_t kSeparador[] = u"      .....";

// Node texts, the item number after the separator.
QString textoGrupo(const QString& codigo, const QString& agente, const QString& descricao, int item);
QString textoCodigo(const QString& codigo, const QString& agente, int item);
QString textoItem(const QString& descricao, int item);

// The part of a node text before its first four full stops.
QString prefixo(const QString& textoNo);
// The item number written after the separator; 0 when none.
int numeroDoNo(const QString& textoNo);

// The line a checked node adds to the text (without its line end).
QString linhaDoNo(const QString& textoNo);

// The years the text gives: each line with "===>" yields the whole number
// in the four characters after it (anything else there reads as 0); the
// smallest positive value is kept, 0 when no line gives one.
int anosDoTexto(const QString& texto);

} // namespace AnexoIV
