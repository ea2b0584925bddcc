/*
 * Builds the catalogue, search and launched-list queries of the risk tab, and writes a group's
 * agents. The query functions touch no database: they return SQL with its parameters for the
 * caller to run. The three writing functions each open their own transaction and address a
 * launched row by scope, letter and agent, always through the same key map. Codes are checked
 * before a transaction is opened, while checks that depend on stored rows are made inside it.
 */
#include "pcmso/RiscosGrupo.h"

#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace RiscosGrupo {

namespace Sql = zk::data::Sql;
namespace P = RegistryPesquisa;

namespace {

// The text ends inside its WHERE clause, so callers can append further " AND ..." conditions and
// then the ORDER BY. The parameter it names is filled by parametrosLetra.
const QString kColunasCatalogo = QStringLiteral(
    "SELECT ID_EMPRESA, ID_AGENTE, ID_RISCO, VERSAO_ESOCIAL, CODIGO_ESOCIAL, DESCRICAO_ORDENADA, DESCRICAO "
    "FROM AGENTE WHERE ID_RISCO = :ZK_LETRA");

QVariantMap parametrosLetra(QChar letra)
{
    return { { QStringLiteral("ZK_LETRA"), QString(letra) } };
}

QString condicaoESocial(bool soESocial)
{
    return soESocial ? QStringLiteral(" AND CODIGO_ESOCIAL IS NOT NULL") : QString();
}

// The comparison is exact, without trimming: "C" passes, while "c" or "C " is refused. An empty
// code, as in a default Lancamento, is refused too.
void exigeCodigos(const Lancamento& l)
{
    const QStringList intensidades = { QStringLiteral("C"), QStringLiteral("I"), QStringLiteral("E") };
    const QStringList graus = { QStringLiteral("P"), QStringLiteral("M"), QStringLiteral("G") };
    if (!intensidades.contains(l.intensidade) || !graus.contains(l.grau))
        throw zk::ValidationError(QStringLiteral("Informe o tipo de ocorrência e o grau de risco do agente."));
}

// The short names E, R and A are the placeholders of the statements on ESCOPO_RISCOS_AGENTES
// below; renaming one here means changing each of those statements.
QVariantMap chave(int idEscopo, QChar letra, int idAgente)
{
    return { { QStringLiteral("E"), idEscopo }, { QStringLiteral("R"), QString(letra) },
        { QStringLiteral("A"), idAgente } };
}

} // namespace

const std::array<Pagina, 10>& paginas()
{
    // The third value is not the position in this array. "Penosos" has no search index of its own,
    // so from there on the index is one behind: "Assoc.Fat.Risco" stands at position 7 with index
    // 6.
    static const std::array<Pagina, 10> p { {
        { QStringLiteral("Físico"), QLatin1Char('F'), 0 },
        { QStringLiteral("Químico"), QLatin1Char('Q'), 1 },
        { QStringLiteral("Biológico"), QLatin1Char('B'), 2 },
        { QStringLiteral("Ergonômico"), QLatin1Char('E'), 3 },
        { QStringLiteral("Mecânico/Acidentes"), QLatin1Char('X'), 4 },
        { QStringLiteral("Periculosos"), QLatin1Char('R'), 5 },
        { QStringLiteral("Penosos"), QLatin1Char('S'), -1 },
        { QStringLiteral("Assoc.Fat.Risco"), QLatin1Char('T'), 6 },
        { QStringLiteral("Outros Fatores de Risco"), QLatin1Char('U'), 7 },
        { QStringLiteral("Ausência de Riscos"), QLatin1Char('Z'), 8 },
    } };
    return p;
}

QString letraExibida(const QString& idRisco)
{
    const QString l = idRisco.trimmed();
    return l == QLatin1String("X") ? QStringLiteral("A") : l;
}

QString intensidade(int item)
{
    static const QStringList c = { QStringLiteral("C"), QStringLiteral("I"), QStringLiteral("E") };
    // An item of -1, such as a group of options with none checked, falls outside the range and
    // gives an empty text, which exigeCodigos later refuses.
    return item >= 0 && item < c.size() ? c[item] : QString();
}

QString grau(int item)
{
    static const QStringList c = { QStringLiteral("P"), QStringLiteral("M"), QStringLiteral("G") };
    return item >= 0 && item < c.size() ? c[item] : QString();
}

// Inverse of intensidade, found by trying its items in turn so that the code list is not repeated
// here. "I " is trimmed to "I" and gives 1.
int itemIntensidade(const QString& codigo)
{
    const QString t = codigo.trimmed();
    for (int i = 0; i < 3; ++i)
        if (t == intensidade(i))
            return i;
    return 0;
}

int itemGrau(const QString& codigo)
{
    const QString t = codigo.trimmed();
    for (int i = 0; i < 3; ++i)
        if (t == grau(i))
            return i;
    return 0;
}

P::Consulta catalogo(QChar letra, bool soESocial)
{
    P::Consulta c;
    c.sql = kColunasCatalogo + condicaoESocial(soESocial) + QStringLiteral(" ORDER BY ID_RISCO, DESCRICAO_ORDENADA");
    c.params = parametrosLetra(letra);
    return c;
}

// Every search keeps the page's letter and the eSocial filter, and adds one condition and one sort
// order.
P::Consulta busca(QChar letra, Procura procura, const QString& texto, bool soESocial)
{
    // Spaces alone are not empty and are searched for as text.
    if (texto.isEmpty())
        return catalogo(letra, soESocial);
    P::Consulta c;
    // The letter has to be in the map before the switch, because the cases add their own values to
    // the same map; assigning it afterwards would discard them.
    c.params = parametrosLetra(letra);
    QString condicao;
    QString ordem;
    switch (procura) {
    case Procura::Descricao:
        condicao = P::condicaoPadrao(
            { QString(), QStringLiteral("DESCRICAO"), P::Comparacao::Colacao }, P::padraoLike(texto, true), c.params);
        ordem = QStringLiteral("DESCRICAO_ORDENADA");
        break;
    // The braces give ok and n their own scope; without them the next case label would jump over
    // their initialisation, which C++ rejects.
    case Procura::Codigo: {
        bool ok = false;
        const int n = texto.toInt(&ok);
        condicao = QStringLiteral("ID_AGENTE = :ZK_NUMERO");
        // Both tests are needed. toInt accepts a sign, so "-5" would convert, while "99999999999"
        // is all digits but overflows an int. Either way the number becomes -1, and "12" searches
        // for agent 12.
        c.params.insert(QStringLiteral("ZK_NUMERO"), ok && P::soDigitos(texto) ? n : -1);
        ordem = QStringLiteral("ID_AGENTE");
        break;
    }
    case Procura::CodigoESocial:
        condicao = P::condicaoPadrao({ QString(), QStringLiteral("CODIGO_ESOCIAL"), P::Comparacao::Simples },
            P::padraoLike(texto, true), c.params);
        ordem = QStringLiteral("CODIGO_ESOCIAL");
        break;
    }
    // ID_AGENTE as the last sort key gives rows with equal descriptions or codes a fixed order.
    c.sql = kColunasCatalogo + QStringLiteral(" AND ") + condicao + condicaoESocial(soESocial)
        + QStringLiteral(" ORDER BY ") + ordem + QStringLiteral(", ID_AGENTE");
    return c;
}

QVariantMap agente(zk::data::Connection& c, int idAgente)
{
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 ID_EMPRESA, ID_AGENTE, ID_RISCO, VERSAO_ESOCIAL, CODIGO_ESOCIAL, "
                       "DESCRICAO_ORDENADA, DESCRICAO FROM AGENTE WHERE ID_AGENTE = :A ORDER BY ID_EMPRESA"),
        { { QStringLiteral("A"), idAgente } });
    QVariantMap m;
    // The map is keyed by column name, so callers read it by names such as DESCRICAO and need not
    // know the SELECT order.
    if (!r.empty())
        for (int i = 0; i < r[0].count(); ++i)
            m.insert(r[0].fieldName(i), r[0].value(i));
    return m;
}

P::Consulta lancados(int idEscopo)
{
    P::Consulta c;
    c.sql = QStringLiteral(
        "SELECT R.ID_ESCOPO, R.ID_RISCO, R.ID_AGENTE, R.INTENSIDADE, R.GRAU_DE_RISCO, A.CODIGO_ESOCIAL, "
        "A.DESCRICAO, A.DESCRICAO_ORDENADA FROM ESCOPO_RISCOS_AGENTES R "
        "JOIN AGENTE A ON A.ID_AGENTE = R.ID_AGENTE WHERE R.ID_ESCOPO = :ZK_ESCOPO "
        "ORDER BY R.ID_RISCO, A.DESCRICAO_ORDENADA, R.ID_AGENTE");
    c.params = { { QStringLiteral("ZK_ESCOPO"), idEscopo } };
    return c;
}

bool jaLancado(zk::data::Connection& c, int idEscopo, QChar letra, int idAgente)
{
    // The query selects the constant 1, so a valid value can only mean that a row was found; no
    // column's NULL can confuse the test.
    return Sql::value(c,
        QStringLiteral("SELECT 1 FROM ESCOPO_RISCOS_AGENTES WHERE ID_ESCOPO = :E AND ID_RISCO = :R AND ID_AGENTE = :A"),
        chave(idEscopo, letra, idAgente))
        .isValid();
}

int incluiAgente(zk::data::Connection& c, int idEmpresa, const Lancamento& l)
{
    exigeCodigos(l);
    // Every throw from here to the commit leaves the agent and its exam lines unwritten together.
    zk::data::Transaction t(c);
    // Checked again inside the transaction: another desk may have launched it
    // while the dialog was open.
    if (jaLancado(c, l.idEscopo, l.letra, l.idAgente))
        throw zk::ValidationError(QStringLiteral("Agente já lançado"));
    // The key is extended with the two codes, so the same map serves the INSERT below.
    QVariantMap p = chave(l.idEscopo, l.letra, l.idAgente);
    p.insert(QStringLiteral("I"), l.intensidade);
    p.insert(QStringLiteral("G"), l.grau);
    Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_RISCOS_AGENTES (ID_ESCOPO, ID_RISCO, ID_AGENTE, INTENSIDADE, GRAU_DE_RISCO) "
                       "VALUES (:E, :R, :A, :I, :G)"),
        p);
    // Exams are taken for the agent under every letter, with the launched letter's rows first. For
    // an agent launched under Q whose exam 7 is listed under F and Q, the Q row sorts as 0 and is
    // inserted; the F row, sorting as 1, then finds exam 7 present and is skipped. Without the
    // CASE, F would come first and its flags would win.
    const auto exames = Sql::rows(c,
        QStringLiteral("SELECT ID_EXAME, ADMISSIONAL, PERIODICO, MUDANCA, RETORNO, DEMISSIONAL, MESES_APOS_ADMISSAO, "
                       "MESES_PERIODICIDADE FROM AGENTE_EXAMES WHERE ID_EMPRESA = :EMP AND ID_AGENTE = :A "
                       "ORDER BY CASE WHEN ID_RISCO = :R THEN 0 ELSE 1 END, ID_RISCO, ID_EXAME"),
        { { QStringLiteral("EMP"), idEmpresa }, { QStringLiteral("A"), l.idAgente },
            { QStringLiteral("R"), QString(l.letra) } });
    int novos = 0;
    for (const QSqlRecord& r : exames) {
        const QVariantMap linha
            = { { QStringLiteral("E"), l.idEscopo }, { QStringLiteral("X"), r.value(QStringLiteral("ID_EXAME")) } };
        // An exam the group has keeps its line, also one added by this loop:
        // an exam listed under two letters comes with the agent's own letter's
        // flags.
        if (Sql::value(c, QStringLiteral("SELECT 1 FROM ESCOPO_EXAMES WHERE ID_ESCOPO = :E AND ID_EXAME = :X"), linha)
                .isValid())
            continue;
        QVariantMap v = linha;
        // Each name serves as column of AGENTE_EXAMES and as placeholder of the INSERT below, so
        // list and statement must change together.
        for (const char* col : { "ADMISSIONAL", "PERIODICO", "MUDANCA", "RETORNO", "DEMISSIONAL", "MESES_APOS_ADMISSAO",
                 "MESES_PERIODICIDADE" })
            v.insert(QString::fromLatin1(col), r.value(QString::fromLatin1(col)));
        Sql::exec(c,
            QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, ADMISSIONAL, PERIODICO, MUDANCA, RETORNO, "
                           "DEMISSIONAL, MESES_APOS_ADMISSAO, MESES_PERIODICIDADE) VALUES (:E, :X, :ADMISSIONAL, "
                           ":PERIODICO, :MUDANCA, :RETORNO, :DEMISSIONAL, :MESES_APOS_ADMISSAO, :MESES_PERIODICIDADE)"),
            v);
        // Lines skipped above are not counted, so 0 means the group already had all the agent's
        // exams or the agent has none.
        ++novos;
    }
    t.commit();
    return novos;
}

void alteraAgente(zk::data::Connection& c, const Lancamento& l, const QVariantMap& carregado)
{
    exigeCodigos(l);
    zk::data::Transaction t(c);
    // This runs in the same transaction as the UPDATE and throws before it if the stored codes
    // differ from those the user saw. The letter and agent are the row's key and cannot be changed
    // here.
    zk::data::requireUnchanged(c, QStringLiteral("ESCOPO_RISCOS_AGENTES"),
        { { QStringLiteral("ID_ESCOPO"), l.idEscopo }, { QStringLiteral("ID_RISCO"), QString(l.letra) },
            { QStringLiteral("ID_AGENTE"), l.idAgente } },
        carregado, { QStringLiteral("INTENSIDADE"), QStringLiteral("GRAU_DE_RISCO") });
    QVariantMap p = chave(l.idEscopo, l.letra, l.idAgente);
    p.insert(QStringLiteral("I"), l.intensidade);
    p.insert(QStringLiteral("G"), l.grau);
    Sql::exec(c,
        QStringLiteral("UPDATE ESCOPO_RISCOS_AGENTES SET INTENSIDADE = :I, GRAU_DE_RISCO = :G "
                       "WHERE ID_ESCOPO = :E AND ID_RISCO = :R AND ID_AGENTE = :A"),
        p);
    t.commit();
}

void eliminaAgente(zk::data::Connection& c, int idEscopo, QChar letra, int idAgente)
{
    zk::data::Transaction t(c);
    // The letter is part of the condition, so the same agent launched under another letter keeps
    // its row.
    Sql::exec(c,
        QStringLiteral("DELETE FROM ESCOPO_RISCOS_AGENTES WHERE ID_ESCOPO = :E AND ID_RISCO = :R AND ID_AGENTE = :A"),
        chave(idEscopo, letra, idAgente));
    t.commit();
}

} // namespace RiscosGrupo
