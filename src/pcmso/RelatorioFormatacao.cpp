/*
 * Gathers the formatting report's texts from the database into plain structures, writing nothing.
 * secoes runs the one query over groups and sectors and opens a new Setor whenever the sector code
 * changes. For each row it calls grupo, which runs three more queries for exams, agents and
 * functions. The small text helpers turn stored letters into the printed wording, with null and
 * unknown letters giving defined results.
 */
#include "pcmso/RelatorioFormatacao.h"

#include "platform/data/Sql.h"

#include <QSqlRecord>

namespace RelatorioFormatacao {

using zk::data::Connection;
namespace Sql = zk::data::Sql;

// A null column arrives here as an empty string and so gets the age-band text. A letter outside
// the five, or one in lower case, gives an empty text.
QString textoPeriodicidade(const QString& codigo)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty() || c == u"P")
        return QStringLiteral(
            "POR FAIXA ETÁRIA: \nANUAL = Menor de 18 anos e maior de 45\nBIANUAL = Entre 18 e 45 anos");
    if (c == u"A")
        return QStringLiteral("ANUAL\n");
    if (c == u"S")
        return QStringLiteral("SEMESTRAL\n");
    if (c == u"T")
        return QStringLiteral("TRIMESTRAL\n");
    if (c == u"B")
        return QStringLiteral("BIANUAL\n");
    return {};
}

namespace {

// A null or unknown letter gives an empty name; linhaAgente then prints nothing before the hyphen.
QString nomeRisco(const QString& letra)
{
    const QString l = letra.trimmed();
    if (l == u"F")
        return QStringLiteral("Físico");
    if (l == u"Q")
        return QStringLiteral("Químico");
    if (l == u"B")
        return QStringLiteral("Biológico");
    if (l == u"E")
        return QStringLiteral("Ergonômico");
    if (l == u"X")
        return QStringLiteral("Acidente");
    return {};
}

// Only a capital "S" counts as yes, blanks around it ignored; null and anything else are no.
bool sim(const QVariant& v)
{
    return v.toString().trimmed() == u"S";
}

// Reads g by position: 0 to 2 must stay id, description and periodicity in the SELECT of secoes,
// which uses 3 and 4 for the sector itself.
Grupo grupo(Connection& c, const QSqlRecord& g)
{
    Grupo r;
    r.idEscopo = g.value(0).toInt();
    r.descricao = g.value(1).toString().trimmed();
    r.periodicidade = textoPeriodicidade(g.value(2).toString());
    const zk::data::Params p { { QStringLiteral("E"), r.idEscopo } };
    for (const QSqlRecord& x : Sql::rows(c,
             QStringLiteral("SELECT T.DESCRICAO, T.OBS, X.ADMISSIONAL, X.PERIODICO, X.MUDANCA, X.RETORNO, "
                            "X.DEMISSIONAL, X.MESES_APOS_ADMISSAO, X.MESES_PERIODICIDADE FROM ESCOPO_EXAMES X JOIN "
                            "TIPO_EXAME T ON T.CODIGO = X.ID_EXAME AND T.ID_EMPRESA = 1 WHERE X.ID_ESCOPO = :E "
                            "ORDER BY T.DESCRICAO, X.ID_EXAME"),
             p)) {
        Exame e;
        const QString desc = x.value(0).toString().trimmed();
        const QString obs = x.value(1).toString().trimmed();
        e.nome = obs.isEmpty() ? desc : desc + QStringLiteral(" (*)");
        // Columns 2 to 6 fill tipos in SELECT order, so X.DEMISSIONAL, column 6, lands in
        // tipos[4]. Moving a column in the query shifts the marks; null months below become 0.
        for (int i = 0; i < 5; ++i)
            e.tipos[size_t(i)] = sim(x.value(2 + i));
        e.mesesAposAdmissao = x.value(7).toInt();
        e.mesesPeriodicidade = x.value(8).toInt();
        r.exames << e;
        if (!obs.isEmpty() && !r.observacoes.contains(desc)) {
            if (r.observacoes.isEmpty())
                r.observacoes = QStringLiteral("* OBSERVAÇÕES: \n");
            r.observacoes += QStringLiteral("  ") + desc + QStringLiteral("=>") + obs + u'\n';
        }
    }
    // The LEFT JOIN keeps a risk whose agent is not found under the same risk: with letter F it
    // prints "Cod.eSocial: n/c - Desc.: Físico-".
    for (const QSqlRecord& a : Sql::rows(c,
             QStringLiteral("SELECT A.CODIGO_ESOCIAL, R.ID_RISCO, A.DESCRICAO FROM ESCOPO_RISCOS_AGENTES R LEFT JOIN "
                            "AGENTE A ON A.ID_AGENTE = R.ID_AGENTE AND A.ID_RISCO = R.ID_RISCO WHERE R.ID_ESCOPO = "
                            ":E ORDER BY R.ID_RISCO, A.DESCRICAO_ORDENADA, R.ID_AGENTE"),
             p))
        r.agentes << linhaAgente(a.value(0).toString(), a.value(1).toString(), a.value(2).toString().trimmed());
    // Must follow the loop above, as the caption depends on whether any agent line was added.
    r.legendaAgentes = r.agentes.isEmpty() ? kSemRiscos : kComRiscos;
    // Two function codes with the same description are listed once, at the place of the lower
    // code.
    for (const QSqlRecord& f : Sql::rows(c,
             QStringLiteral("SELECT F.DESCRICAO FROM ESCOPO_FUNCOES L JOIN CLIENTE_FUNCAO F ON F.CODIGO = "
                            "L.ID_FUNCAO WHERE L.ID_ESCOPO = :E ORDER BY L.ID_FUNCAO"),
             p))
        if (const QString d = f.value(0).toString().trimmed(); !r.funcoes.contains(d))
            r.funcoes << d;
    return r;
}

} // namespace

QString linhaAgente(const QString& codigoESocial, const QString& risco, const QString& agente)
{
    const QString codigo = codigoESocial.trimmed();
    return QStringLiteral("Cod.eSocial: ") + (codigo.isEmpty() ? QStringLiteral("n/c") : codigo)
        + QStringLiteral(" - Desc.: ") + nomeRisco(risco) + u'-' + agente;
}

// An idSetor of 0 or less makes the first half of the :S condition true and lets all active
// sectors through; a null DESATIVADO counts as active. A sector without groups in the year gives
// no section, because the query starts from the groups.
QVector<Setor> secoes(Connection& c, int idCliente, int anoBase, int idSetor)
{
    QVector<Setor> setores;
    for (const QSqlRecord& g : Sql::rows(c,
             QStringLiteral("SELECT G.ID_ESCOPO, G.DESCRICAO, G.PERIODICIDADE_EXAME_CLINICO, S.CODIGO, S.DESCRICAO "
                            "FROM ESCOPO_PCMSO G JOIN CLIENTE_SETOR S ON S.ID_CLIENTE = G.ID_CLIENTE AND S.CODIGO = "
                            "G.ID_SETOR WHERE G.ID_CLIENTE = :C AND G.ANO_BASE = :A AND (S.DESATIVADO IS NULL OR "
                            "S.DESATIVADO < 1) AND (:S <= 0 OR G.ID_SETOR = :S) ORDER BY S.DESCRICAO, S.CODIGO, "
                            "G.DESCRICAO, G.ID_ESCOPO"),
             { { QStringLiteral("C"), idCliente }, { QStringLiteral("A"), anoBase },
                 { QStringLiteral("S"), idSetor } })) {
        const int codigo = g.value(3).toInt();
        // Comparing with the last section is enough because the query sorts by sector description
        // and then code, which keeps a sector's rows together. Two sectors of the same name, codes
        // 4 and 9, still get a section each. The isEmpty() test must come first, since last()
        // needs an element.
        if (setores.isEmpty() || setores.last().codigo != codigo)
            setores << Setor { codigo, g.value(4).toString().trimmed(), {} };
        setores.last().grupos << grupo(c, g);
    }
    return setores;
}

} // namespace RelatorioFormatacao
