/*
 * Searches occupations and then loads the details of a chosen one. A result of pesquisa carries
 * the two keys the other look-ups take: codFamilia for familia and codIntOcup for sinonimos. Codes
 * and names are trimmed on the way out, while the long family texts are passed on as stored.
 */
#include "registry/clients/ConsultaCBO.h"

#include "core/Instalacao.h"
#include "core/RegistryPesquisa.h"
#include "platform/data/Sql.h"

#include <QSqlRecord>

namespace ConsultaCBO {

using zk::data::Sql::rows;

QList<Ocupacao> pesquisa(zk::data::Connection& c, Item item, const QString& texto)
{
    const bool porCodigo = item == Item::CBO;
    const QString t = texto.trimmed();
    QString sql = QStringLiteral("SELECT CBO, NOM_OCUP, COD_FAMILIA, COD_INT_OCUP FROM ES_CBO_OCUPACAO");
    zk::data::Params p;
    if (!t.isEmpty()) {
        // The typed text is matched literally, its "%" and "_" included.
        using RegistryPesquisa::Comparacao;
        // The column and the kind of comparison are chosen together: a code is compared as typed,
        // a name in upper case, which is why only the name search converts the text below.
        const RegistryPesquisa::Item i = porCodigo
            ? RegistryPesquisa::Item { QString(), QStringLiteral("CBO"), Comparacao::Simples }
            : RegistryPesquisa::Item { QString(), QStringLiteral("NOM_OCUP"), Comparacao::MaiusculaColacao };
        // condicaoPadrao receives p along with the pattern, so the condition must be built before
        // the query runs with those parameters.
        sql += QStringLiteral(" WHERE ")
            + RegistryPesquisa::condicaoPadrao(i, RegistryPesquisa::padraoLike(porCodigo ? t : t.toUpper(), true), p);
    }
    // The second column settles the order of rows that share the same code or name.
    sql += porCodigo ? QStringLiteral(" ORDER BY CBO, COD_INT_OCUP") : QStringLiteral(" ORDER BY NOM_OCUP, CBO");
    QList<Ocupacao> l;
    for (const QSqlRecord& r : rows(c, sql, p))
        l.append({ r.value(0).toString().trimmed(), r.value(1).toString().trimmed(), r.value(2).toString().trimmed(),
            r.value(3).toInt() });
    return l;
}

// Title and description come from one table, conditions and training from another. The two reads
// are independent, so a family without a template still gets its title, and an unknown code gives
// four empty texts.
Familia familia(zk::data::Connection& c, const QString& codFamilia)
{
    Familia f;
    const zk::data::Params p { { QStringLiteral("F"), codFamilia } };
    const auto fam = rows(
        c, QStringLiteral("SELECT FIRST 1 TIT_FAMILIA, DESCR_FAMILIA FROM ES_CBO_FAMILIA WHERE COD_FAMILIA = :F"), p);
    if (!fam.empty()) {
        f.titulo = fam.front().value(0).toString().trimmed();
        f.descricao = fam.front().value(1).toString();
    }
    const auto tpl
        = rows(c, QStringLiteral("SELECT FIRST 1 COND_EXERC, FORM_EXP FROM ES_CBO_TEMPLATE WHERE COD_FAMILIA = :F"), p);
    if (!tpl.empty()) {
        f.condicoes = tpl.front().value(0).toString();
        f.formacao = tpl.front().value(1).toString();
    }
    return f;
}

// The key is the internal number COD_INT_OCUP, not the CBO code shown to the operator.
QStringList sinonimos(zk::data::Connection& c, int codIntOcup)
{
    QStringList l;
    for (const QSqlRecord& r :
        rows(c, QStringLiteral("SELECT NOM_SIN FROM ES_CBO_SINONIMO WHERE COD_INT_OCUP = :O ORDER BY NOM_SIN"),
            { { QStringLiteral("O"), codIntOcup } }))
        l << r.value(0).toString().trimmed();
    return l;
}

QString enderecoConsulta()
{
    return Instalacao::valor(QStringLiteral("EnderecoConsultaCBO"),
        QStringLiteral("https://cbo.mte.gov.br/cbosite/pages/pesquisas/BuscaPorTitulo.jsf"));
}

} // namespace ConsultaCBO
