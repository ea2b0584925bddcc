#pragma once
// Rules of the registry screens' lists, without widgets: which statement
// lists a table in full or filtered by the search text, the LIKE pattern of
// a search text, the code-or-description switch, the state of the
// maintenance and navigation buttons, and the short look-ups a screen makes
// before saving or deleting. RegistryScreen calls them; tests call them
// directly.
//
// Columns, tables and fixed conditions come from the screens' code, never
// from the user, and pass Sql::requireIdentifier; the search text is always
// a bound parameter whose "%", "_" and "\" are data (LIKE ... ESCAPE).
// Look-ups throw zk::DbError when the database fails.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace zk::data {
class Connection;
}

namespace RegistryPesquisa {

// How a search column is compared with the pattern.
enum class Comparacao {
    Simples,          // COL LIKE :P
    Colacao,          // COL COLLATE WIN_PTBR LIKE :P (no regard to case or accents)
    MaiusculaColacao, // UPPER(COL) COLLATE WIN_PTBR LIKE :P
    Maiuscula,        // UPPER(COL) LIKE :P (the column's own collation)
    TextoLongo,       // a text blob, as MaiusculaColacao on its text (no index, no prefix shortcut)
};

// One item of "Procura por:".
struct Item {
    QString titulo;  // "Código"
    QString coluna;  // "CODIGO"
    Comparacao comparacao = Comparacao::Colacao;
    bool numerica = false; // an integer column: compared as its text
    // Further columns compared the same way: a row matches when any does.
    QStringList tambem = {};
    // The column the lists of this item are ordered by; empty: `coluna`.
    // A text blob cannot be sorted itself: without `ordem` its lists go by
    // its first characters (kInicioTextoLongo of them).
    QString ordem = {};
};

inline constexpr int kInicioTextoLongo = 200;

// The table a screen lists and the conditions every list of it keeps.
struct Lista {
    QString tabela;
    QStringList chave;           // key columns, in order
    QString condicoesFixas;      // SQL written in code, named parameters only; empty: none
    QVariantMap parametros;      // values of those parameters
    QString condicoesDoFiltro;   // added only to the filtered list
    QVariantMap parametrosDoFiltro;
    // Columns every list is ordered by before the search item's.
    QStringList ordemAntes;
};

struct Consulta {
    QString sql;
    QVariantMap params;
    // The same list when it has at most limitePoucas rows, for
    // PagedQueryModel::setQuery; empty: none.
    QString sqlPoucas;
    int limitePoucas = 0;
    bool operator==(const Consulta& o) const { return sql == o.sql && params == o.params; }
};

// "SELECT * FROM <tabela> [WHERE fixas] ORDER BY <ordem>".
Consulta listaCompleta(const Lista& lista, const Item& ordem);
// As listaCompleta with the item's condition on the pattern of `texto`,
// with sqlPoucas: the first limitePoucas+1 matches in table order, sorted by
// the item's column. A rare match then costs one scan of the table instead
// of a walk of the whole order index with a record read per entry.
inline constexpr int kLimitePoucas = 100;
Consulta listaFiltrada(const Lista& lista, const Item& item, const QString& texto, bool qualquerPosicao);

// The LIKE pattern: the text with its wildcards escaped, then "%", and a
// leading "%" for "Qualquer posição".
QString padraoLike(const QString& texto, bool qualquerPosicao);
inline constexpr QChar escapeLike = QLatin1Char('\\');

// The item's LIKE condition on `padrao` (a padraoLike pattern), which it binds
// as the parameter ZK_PADRAO in `params`; `alias` qualifies the column. The
// pattern is compared as a text of kLarguraPadrao characters, whatever the
// column's width, so a text longer than the column finds nothing; a longer
// pattern gives a condition no row meets. A prefix pattern under the
// case- and accent-insensitive comparisons becomes STARTING WITH on the
// column (its index serves it) with the same rows.
inline constexpr int kLarguraPadrao = 2000;
QString condicaoPadrao(const Item& item, const QString& padrao, QVariantMap& params, const QString& alias = {});

// True for a non-empty text of ASCII digits only.
bool soDigitos(const QString& texto);
// The code-or-description switch: the code item for digits, else the other.
int itemPorDigitos(const QString& texto, int itemCodigo, int itemDescricao);

// The partial-key locate of the unfiltered list: does the value begin with
// the text (case-sensitive, as typed)?
bool comecaCom(const QVariant& valor, const QString& texto);

// Buttons of the maintenance tab by the record's state.
struct Botoes {
    bool inclui, altera, elimina, grava, cancela;
    bool ativaPagina; // whether the tab may change
};
Botoes estadoBotoes(bool editando, bool direito, bool temLinhas);

// The navigation buttons (first, preceding, next, last).
struct Navegador {
    bool inicio, anterior, posterior, ultimo;
};
Navegador estadoNavegador(bool editando, int linhas, int atual, bool haMais);

// Look-ups of the screens' checks -------------------------------------------
// Does any row of `tabela` have `coluna` = valor?
bool existe(zk::data::Connection& c, const QString& tabela, const QString& coluna, const QVariant& valor);
// A screen's reference checks before a delete: the first table that refers
// to the record gives its message; empty when none does.
struct Referencia {
    QString tabela;
    QString coluna;
    QString mensagem;
};
QString primeiraReferencia(zk::data::Connection& c, const QList<Referencia>& referencias, const QVariant& valor);

} // namespace RegistryPesquisa
