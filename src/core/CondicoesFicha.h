#pragma once
// The record-text conditions: an ordered set of "this text column of the
// medical record contains this text" (or "any of them contains it"), all of
// which must hold for a record. The record filter dialog builds the set from
// its boxes; the employee listings compile it into a WHERE fragment over one
// FICHA_MEDICA alias. Columns come only from the fixed list here and every
// text is a bound parameter, so quotes, "%" and "_" typed by the operator are
// plain text. Without widgets.

#include <QMetaType>
#include <QString>
#include <QVariantMap>
#include <QVector>

namespace CondicoesFicha {

// The searched text columns, FICHA_MEMO01 to FICHA_MEMO14.
inline constexpr int kCampos = 14;

struct Condicao {
    int campo = 0; // 1..kCampos: that column; 0: any of them
    QString texto; // the text the column must contain (blank ones are no condition)
};

using Conjunto = QVector<Condicao>;

// "FICHA_MEMO01" .. "FICHA_MEMO14"; throws zk::Error outside 1..kCampos.
QString coluna(int campo);

// True when no condition has a non-blank text.
bool vazio(const Conjunto& c);

// The conditions joined by AND over the alias `alias` ("F"), each column
// upper-cased under WIN_PTBR and compared with LIKE against an escaped
// pattern bound as :<prefixo>N; the values go into `params`. Empty when the
// set is empty. Throws zk::Error for a column outside the list.
QString clausula(
    const Conjunto& c, const QString& alias, QVariantMap& params, const QString& prefixo = QStringLiteral("ZK_FICHA"));

} // namespace CondicoesFicha

// The record filter dialog hands its set over as its "condicoes" property.
Q_DECLARE_METATYPE(CondicoesFicha::Conjunto)
