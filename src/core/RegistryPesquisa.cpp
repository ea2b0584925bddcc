#include "core/RegistryPesquisa.h"

#include "platform/data/Sql.h"

#include <optional>

namespace RegistryPesquisa {

using zk::data::Sql::requireIdentifier;

namespace {

// The literal text of a pattern that only fixes the start ("ab\_c%" ->
// "ab_c"); none when it has a wildcard elsewhere.
std::optional<QString> prefixoLiteral(const QString& padrao)
{
    QString texto = QStringLiteral(""); // empty, not null: a null value would match nothing
    for (qsizetype i = 0; i < padrao.size(); ++i) {
        const QChar ch = padrao[i];
        if (ch == escapeLike && i + 1 < padrao.size()) {
            texto += padrao[++i];
        } else if (ch == QLatin1Char('%') && i == padrao.size() - 1) {
            return texto;
        } else if (ch == QLatin1Char('%') || ch == QLatin1Char('_')) {
            return std::nullopt;
        } else {
            texto += ch;
        }
    }
    return std::nullopt;
}

QString where(const QStringList& conds)
{
    QStringList c;
    for (const QString& s : conds)
        if (!s.trimmed().isEmpty())
            c << QStringLiteral("(%1)").arg(s);
    return c.isEmpty() ? QString() : QStringLiteral(" WHERE ") + c.join(QStringLiteral(" AND "));
}

// The ORDER BY of a list: the list's leading columns, then the item's.
QString ordemDe(const Lista& lista, const Item& item)
{
    QStringList colunas;
    for (const QString& c : lista.ordemAntes) {
        requireIdentifier(c);
        colunas << c;
    }
    const QString coluna = item.ordem.isEmpty() ? item.coluna : item.ordem;
    requireIdentifier(coluna);
    if (item.ordem.isEmpty() && item.comparacao == Comparacao::TextoLongo)
        colunas << QStringLiteral(
            "CAST(SUBSTRING(%1 FROM 1 FOR %2) AS VARCHAR(%2) CHARACTER SET WIN1252) COLLATE WIN_PTBR")
                       .arg(coluna, QString::number(kInicioTextoLongo));
    else
        colunas << coluna;
    return colunas.join(QStringLiteral(", "));
}

} // namespace

Consulta listaCompleta(const Lista& lista, const Item& ordem)
{
    requireIdentifier(lista.tabela);
    return {QStringLiteral("SELECT * FROM %1%2 ORDER BY %3")
                .arg(lista.tabela, where({lista.condicoesFixas}), ordemDe(lista, ordem)),
            lista.parametros};
}

Consulta listaFiltrada(const Lista& lista, const Item& item, const QString& texto, bool qualquerPosicao)
{
    requireIdentifier(lista.tabela);
    QVariantMap p = lista.parametros;
    for (auto it = lista.parametrosDoFiltro.cbegin(); it != lista.parametrosDoFiltro.cend(); ++it)
        p.insert(it.key(), it.value());
    const QString cond = condicaoPadrao(item, padraoLike(texto, qualquerPosicao), p);
    const QString origem = lista.tabela + where({ lista.condicoesFixas, lista.condicoesDoFiltro, cond });
    const QString ordem = ordemDe(lista, item);
    Consulta c{QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(origem, ordem), p};
    // No ORDER BY inside: the scan stops at the first limite+1 matches.
    c.sqlPoucas = QStringLiteral("SELECT * FROM (SELECT FIRST %1 * FROM %2) ZK_POUCAS ORDER BY %3")
                      .arg(QString::number(kLimitePoucas + 1), origem, ordem);
    c.limitePoucas = kLimitePoucas;
    return c;
}

QString condicaoPadrao(const Item& item, const QString& padrao, QVariantMap& params, const QString& alias)
{
    requireIdentifier(item.coluna);
    if (!alias.isEmpty())
        requireIdentifier(alias);
    // No column a registry searches is this wide, so such a pattern matches nothing.
    if (padrao.size() > kLarguraPadrao)
        return QStringLiteral("1 = 0");
    // A prefix without regard to case or accents is STARTING WITH on the bare
    // column, compared under WIN_PTBR (the columns' own collation), so the
    // column's index bounds the read; LIKE with a parameter, or a column
    // inside an expression, makes the engine read every row in order.
    std::optional<QString> prefixo;
    if (!item.numerica && (item.comparacao == Comparacao::Colacao || item.comparacao == Comparacao::MaiusculaColacao))
        prefixo = prefixoLiteral(padrao);
    if (prefixo) {
        params.insert(QStringLiteral("ZK_PADRAO"), *prefixo);
        const auto comeca = [&](const QString& nome) -> QString {
            requireIdentifier(nome);
            const QString coluna = alias.isEmpty() ? nome : alias + QLatin1Char('.') + nome;
            return coluna
                + QStringLiteral(
                    " STARTING WITH CAST(:ZK_PADRAO AS VARCHAR(%1) CHARACTER SET WIN1252) COLLATE WIN_PTBR")
                      .arg(kLarguraPadrao);
        };
        if (item.tambem.isEmpty())
            return comeca(item.coluna);
        QStringList alternativas { comeca(item.coluna) };
        for (const QString& outra : item.tambem)
            alternativas << comeca(outra);
        return QStringLiteral("(%1)").arg(alternativas.join(QStringLiteral(" OR ")));
    }
    params.insert(QStringLiteral("ZK_PADRAO"), padrao);
    // The pattern is bound as a wide text, not as the column's own type, so a
    // text longer than the column finds nothing instead of failing.
    const QString like
        = QStringLiteral(" LIKE CAST(:ZK_PADRAO AS VARCHAR(%1) CHARACTER SET WIN1252) ESCAPE '\\'").arg(kLarguraPadrao);
    const auto compara = [&](const QString& nome) -> QString {
        requireIdentifier(nome);
        const QString coluna = alias.isEmpty() ? nome : alias + QLatin1Char('.') + nome;
        if (item.numerica)
            return QStringLiteral("CAST(%1 AS VARCHAR(20))").arg(coluna) + like;
        switch (item.comparacao) {
        case Comparacao::Simples:
            return coluna + like;
        case Comparacao::Colacao:
            return coluna + QStringLiteral(" COLLATE WIN_PTBR") + like;
        case Comparacao::MaiusculaColacao:
            return QStringLiteral("UPPER(%1) COLLATE WIN_PTBR").arg(coluna) + like;
        case Comparacao::Maiuscula:
            return QStringLiteral("UPPER(%1)").arg(coluna) + like;
        case Comparacao::TextoLongo:
            // A blob cannot carry COLLATE: its text as a long WIN1252 text first.
            return QStringLiteral("UPPER(CAST(%1 AS VARCHAR(32000) CHARACTER SET WIN1252)) COLLATE WIN_PTBR").arg(coluna)
                + like;
        }
        return {};
    };
    if (item.tambem.isEmpty())
        return compara(item.coluna);
    QStringList alternativas { compara(item.coluna) };
    for (const QString& outra : item.tambem)
        alternativas << compara(outra);
    return QStringLiteral("(%1)").arg(alternativas.join(QStringLiteral(" OR ")));
}

QString padraoLike(const QString& texto, bool qualquerPosicao)
{
    QString p;
    p.reserve(texto.size() + 4);
    if (qualquerPosicao)
        p += QLatin1Char('%');
    for (QChar ch : texto) {
        if (ch == QLatin1Char('%') || ch == QLatin1Char('_') || ch == escapeLike)
            p += escapeLike;
        p += ch;
    }
    p += QLatin1Char('%');
    return p;
}

bool soDigitos(const QString& texto)
{
    if (texto.isEmpty())
        return false;
    for (QChar ch : texto)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    return true;
}

int itemPorDigitos(const QString& texto, int itemCodigo, int itemDescricao)
{
    return soDigitos(texto) ? itemCodigo : itemDescricao;
}

bool comecaCom(const QVariant& valor, const QString& texto)
{
    return !valor.isNull() && valor.toString().startsWith(texto, Qt::CaseSensitive);
}

Botoes estadoBotoes(bool editando, bool direito, bool temLinhas)
{
    if (editando)
        return {false, false, false, true, true, false};
    return {true, temLinhas, temLinhas, false, false, direito};
}

Navegador estadoNavegador(bool editando, int linhas, int atual, bool haMais)
{
    if (editando || linhas <= 0 || atual < 0)
        return {false, false, false, false};
    const bool primeira = atual == 0;
    const bool ultima = atual >= linhas - 1 && !haMais;
    return {!primeira, !primeira, !ultima, !ultima};
}

bool existe(zk::data::Connection& c, const QString& tabela, const QString& coluna, const QVariant& valor)
{
    requireIdentifier(tabela);
    requireIdentifier(coluna);
    return zk::data::Sql::value(c, QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE %2 = :V").arg(tabela, coluna),
                                {{QStringLiteral("V"), valor}})
        .isValid();
}

QString primeiraReferencia(zk::data::Connection& c, const QList<Referencia>& referencias, const QVariant& valor)
{
    for (const Referencia& r : referencias)
        if (existe(c, r.tabela, r.coluna, valor))
            return r.mensagem;
    return {};
}

} // namespace RegistryPesquisa
