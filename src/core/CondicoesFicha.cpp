/*
 * Compiles record-text conditions into SQL: `clausula` turns each non-blank condition into one
 * comparison, or into one per column when the column is left open, and puts its pattern into the
 * parameter map.
 */
#include "core/CondicoesFicha.h"

#include "core/RegistryPesquisa.h"
#include "platform/common/Error.h"

#include <QStringList>

namespace CondicoesFicha {

namespace {

// LIKE pattern that matches the text literally anywhere, as the registry
// searches build it.
QString padrao(const QString& texto)
{
    // Upper-cased because the column side goes through UPPER as well.
    return RegistryPesquisa::padraoLike(texto.toUpper(), true);
}

QString comparacao(const QString& alias, int campo, const QString& parametro)
{
    // A text blob cannot carry COLLATE: cast to a long WIN1252 text first.
    return QStringLiteral("UPPER(CAST(%1.%2 AS VARCHAR(32000) CHARACTER SET WIN1252)) COLLATE WIN_PTBR "
                          "LIKE :%3 ESCAPE '\\'")
        .arg(alias, coluna(campo), parametro);
}

} // namespace

QString coluna(int campo)
{
    if (campo < 1 || campo > kCampos)
        throw zk::Error(QStringLiteral("Campo da ficha médica inválido: %1").arg(campo));
    // Padded to two digits: 7 gives FICHA_MEMO07.
    return QStringLiteral("FICHA_MEMO%1").arg(campo, 2, 10, QLatin1Char('0'));
}

bool vazio(const Conjunto& c)
{
    for (const Condicao& x : c)
        if (!x.texto.trimmed().isEmpty())
            return false;
    return true;
}

QString clausula(const Conjunto& c, const QString& alias, QVariantMap& params, const QString& prefixo)
{
    QStringList partes;
    int n = 0;
    for (const Condicao& x : c) {
        if (x.texto.trimmed().isEmpty())
            continue;
        // Blank conditions take no number: "dor", "" and "tosse" bind ZK_FICHA0 and ZK_FICHA1.
        const QString p = prefixo + QString::number(n++);
        params.insert(p, padrao(x.texto));
        if (x.campo != 0) {
            partes << comparacao(alias, x.campo, p);
            continue;
        }
        // All the comparisons share one parameter. The brackets keep the ORs together, since AND
        // binds tighter when the parts are joined.
        QStringList qualquer;
        for (int i = 1; i <= kCampos; ++i)
            qualquer << comparacao(alias, i, p);
        partes << u'(' + qualquer.join(QStringLiteral(" OR ")) + u')';
    }
    return partes.join(QStringLiteral(" AND "));
}

} // namespace CondicoesFicha
