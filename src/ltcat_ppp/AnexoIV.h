#pragma once
// The Annex IV of decree 3048/99 as the LTCAT uses it: the years table per
// agent code, the item slots of each code, the text of a tree node and of
// its line in a function's Annex IV text, and the years read back from that
// text.

#include <QList>
#include <QString>

namespace zk::data {
class Connection;
}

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

// One node of the check tree, in tree order; `pai` is the index of its
// parent node (-1 for a group).
struct No {
    enum class Tipo { Grupo, Codigo, Item };
    Tipo tipo = Tipo::Grupo;
    QString texto; // the node text, number included
    int item = 0; // ITEM_PESQ
    int pai = -1;
};

// The tree from the table's rows in ORDEM order: a group node per group
// letter 1 to 4, a code node per agent code under its group, and under it
// an item node per row while the code has a free slot; other rows skipped.
QList<No> arvore(zk::data::Connection& c);

// The nodes checked by a stored selection: a node whose number is stored
// (a code node and its first item share theirs).
QList<bool> marcados(const QList<No>& nos, const QList<int>& selecao);

// The text of the checked nodes in tree order, each line ended by "\r",
// and the item numbers to store (each once).
struct Composicao {
    QString texto;
    QList<int> itens;
};
Composicao compoe(const QList<No>& nos, const QList<bool>& marcados);

} // namespace AnexoIV
