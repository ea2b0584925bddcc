/*
 * Classifies risk agents, builds their search condition, checks them before saving or deleting,
 * and maintains their rows in AGENTE and AGENTE_EXAMES. Two constant tables, the groups and the
 * ergonomic sub-groups, drive the classification, the conversion to an "other" code and the
 * eSocial-code search. Functions without a connection work on their arguments and those tables
 * alone. Those that write rows open their own transaction and commit it as the last database step,
 * so a throw before that point leaves the work uncommitted. No changing state is kept between
 * calls.
 */
#include "catalogues/AgentesRegras.h"

#include "catalogues/TiposExames.h"
#include "core/RegistryPesquisa.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

#include <algorithm>
#include <limits>
#include <vector>

namespace AgentesRegras {

namespace Sql = zk::data::Sql;

namespace {

// Changing this length affects only keys written from then on: preencheDescricoesOrdenadas fills
// NULL keys and leaves the existing ones as they are.
constexpr int kTamanhoDescricaoOrdenada = 99;

// First character of a column after trimming. A blank or NULL column gives a null QChar, which
// grupo() matches to no group, so callers need no separate test for it.
QChar primeira(const QVariant& v)
{
    const QString t = v.toString().trimmed();
    return t.isEmpty() ? QChar() : t.at(0);
}

} // namespace

// An empty codigoOutros is what classificacaoNova, recusaConversao and condicaoBusca test to turn
// a group away. Giving R, T, U or Z a code here would therefore open that group to new agents, to
// conversion and to the eSocial-code search all at once. The code of E repeats that of the first
// ergonomic sub-group.
const std::array<Grupo, 9>& grupos()
{
    static const std::array<Grupo, 9> g { {
        { QLatin1Char('F'), QStringLiteral("FÍSICOS"), QStringLiteral("01.01.999") },
        { QLatin1Char('Q'), QStringLiteral("QUÍMICOS"), QStringLiteral("02.01.999") },
        { QLatin1Char('B'), QStringLiteral("BIOLÓGICOS"), QStringLiteral("03.01.999") },
        { QLatin1Char('E'), QStringLiteral("ERGONÔMICOS"), QStringLiteral("04.01.999") },
        { QLatin1Char('X'), QStringLiteral("MECÂNICOS/ACIDENTES"), QStringLiteral("05.01.999") },
        { QLatin1Char('R'), QStringLiteral("PERIGOSOS"), QString() },
        { QLatin1Char('T'), QStringLiteral("ASSOCIAÇÃO DE FATORES DE RISCO"), QString() },
        { QLatin1Char('U'), QStringLiteral("OUTROS FATORES DE RISCO"), QString() },
        { QLatin1Char('Z'), QStringLiteral("AUSÊNCIA DE FATORES DE RISCO"), QString() },
    } };
    return g;
}

// Only the argument is raised to upper case, so 'f' finds F but the letters in the table must stay
// upper case. The pointer refers to the static table: it stays valid for the whole run and is not
// the caller's to delete.
const Grupo* grupo(QChar letra)
{
    for (const Grupo& g : grupos())
        if (g.letra == letra.toUpper())
            return &g;
    return nullptr;
}

// The position in this array is the `subgrupo` number callers pass, and the first entry is the
// fallback of classificacaoExibida, so the order matters. The titles are also compared with stored
// GRUPO_ESOCIAL texts: after rewording one, agents stored with the old wording would be shown
// under the first sub-group.
const std::array<Subgrupo, 5>& subgruposErgonomicos()
{
    static const std::array<Subgrupo, 5> s { {
        { QStringLiteral("ERGONÔMICOS - BIOMECÂNICOS"), QStringLiteral("04.01.999") },
        { QStringLiteral("ERGONÔMICOS - MOBILIÁRIO E EQUIPAMENTOS"), QStringLiteral("04.02.999") },
        { QStringLiteral("ERGONÔMICOS - ORGANIZACIONAIS"), QStringLiteral("04.03.999") },
        { QStringLiteral("ERGONÔMICOS - AMBIENTAIS"), QStringLiteral("04.04.999") },
        { QStringLiteral("ERGONÔMICOS - PSICOSSOCIAIS / COGNITIVOS"), QStringLiteral("04.05.999") },
    } };
    return s;
}

bool codigoOutros(const QString& codigoEsocial)
{
    const QString c = codigoEsocial.trimmed();
    // A blank code has to leave here: the groups without an "other" code hold an empty string in
    // the table, and the comparison below would take a blank code for one of theirs.
    if (c.isEmpty())
        return false;
    for (const Subgrupo& s : subgruposErgonomicos())
        if (s.codigoOutros == c)
            return true;
    for (const Grupo& g : grupos())
        if (g.codigoOutros == c)
            return true;
    return false;
}

std::optional<Classificacao> classificacaoNova(QChar letra, int subgrupo)
{
    const Grupo* g = grupo(letra);
    if (!g || g->codigoOutros.isEmpty())
        return std::nullopt;
    // E takes its code and title from the sub-group table instead of the group's own entry. For
    // example, E with 3 gives 04.04.999 and "ERGONÔMICOS - AMBIENTAIS", E with 5 gives nullopt,
    // and Q with 5 still gives 02.01.999 because the number is not looked at.
    if (g->letra == QLatin1Char('E')) {
        if (subgrupo < 0 || subgrupo >= int(subgruposErgonomicos().size()))
            return std::nullopt;
        const Subgrupo& s = subgruposErgonomicos()[size_t(subgrupo)];
        return Classificacao { s.codigoOutros, s.titulo };
    }
    return Classificacao { g->codigoOutros, g->titulo };
}

// Blank and 04.03.999 are editable; a code such as 01.01.001, which is in neither table, is not.
bool descricaoEditavel(const QString& codigoEsocial)
{
    const QString c = codigoEsocial.trimmed();
    return c.isEmpty() || codigoOutros(c);
}

QString classificacaoExibida(QChar letra, const QString& grupoEsocial)
{
    const Grupo* g = grupo(letra);
    if (!g)
        return QString();
    if (g->letra != QLatin1Char('E'))
        return g->titulo;
    // The stored text must equal a whole title, apart from surrounding blanks. A plain
    // "ERGONÔMICOS", for instance, matches none and falls through to the first sub-group.
    for (const Subgrupo& s : subgruposErgonomicos())
        if (s.titulo == grupoEsocial.trimmed())
            return s.titulo;
    return subgruposErgonomicos().front().titulo;
}

// The stored group text counts only for letter E. For an agent of F that has a code, GRUPO_ESOCIAL
// becomes "FÍSICOS" whatever was there before.
QVariantMap ajustesDaAlteracao(
    QChar letra, const QString& codigoEsocial, const QString& grupoEsocial, const QString& descricao)
{
    QVariantMap a { { QStringLiteral("DESCRICAO_ORDENADA"), descricaoOrdenada(descricao) } };
    if (codigoEsocial.trimmed().isEmpty()) {
        a.insert(QStringLiteral("GRUPO_ESOCIAL"), QStringLiteral(""));
        return a;
    }
    const QString classificacao = classificacaoExibida(letra, grupoEsocial);
    // Leaving the key out of the map is what keeps the stored column; an empty value under the key
    // would overwrite it.
    if (!classificacao.isEmpty())
        a.insert(QStringLiteral("GRUPO_ESOCIAL"), classificacao);
    return a;
}

QString descricaoOrdenada(const QString& descricao)
{
    return descricao.left(kTamanhoDescricaoOrdenada);
}

int preencheDescricoesOrdenadas(zk::data::Connection& c)
{
    const auto linhas = Sql::rows(
        c, QStringLiteral("SELECT ID_EMPRESA, ID_AGENTE, DESCRICAO FROM AGENTE WHERE DESCRICAO_ORDENADA IS NULL"));
    // Nothing to fill means no transaction is opened, so repeated calls cost one query.
    if (linhas.empty())
        return 0;
    zk::data::Transaction t(c);
    // The IS NULL test is repeated in the UPDATE because the rows were read before the transaction
    // began: a key that another desk wrote in between is kept.
    for (const QSqlRecord& r : linhas)
        Sql::exec(c,
            QStringLiteral("UPDATE AGENTE SET DESCRICAO_ORDENADA = :O WHERE ID_EMPRESA = :E AND ID_AGENTE = :A "
                           "AND DESCRICAO_ORDENADA IS NULL"),
            { { QStringLiteral("O"), descricaoOrdenada(r.value(2).toString()) }, { QStringLiteral("E"), r.value(0) },
                { QStringLiteral("A"), r.value(1) } });
    t.commit();
    return int(linhas.size());
}

// Example: highest number 120 and generator at 100 gives an increment of 20 and the result 120. If
// another desk drew 101 between the reads and the increment, the result is 121, still not below
// the highest number read. With the generator at 130 nothing is changed and 130 is returned.
qint64 ajustaGeradorAgente(zk::data::Connection& c)
{
    const qint64 maior = Sql::value(c, QStringLiteral("SELECT COALESCE(MAX(ID_AGENTE), 0) FROM AGENTE")).toLongLong();
    // A step of 0 reads the generator without advancing it.
    const qint64 atual
        = Sql::value(c, QStringLiteral("SELECT GEN_ID(CODIGO_AGENTE, 0) FROM RDB$DATABASE")).toLongLong();
    if (atual >= maior)
        return atual;
    // An increment, not a restart: a number another desk took meanwhile
    // only raises the result further.
    return Sql::value(c, QStringLiteral("SELECT GEN_ID(CODIGO_AGENTE, CAST(:N AS BIGINT)) FROM RDB$DATABASE"),
        { { QStringLiteral("N"), maior - atual } })
        .toLongLong();
}

void verificaDuplicado(
    zk::data::Connection& c, int idEmpresa, QChar letra, const QString& descricao, const QString& descricaoAnterior)
{
    // Null, not empty, marks an insertion. Whoever edits an agent must pass a non-null string even
    // when the old description was empty, or the save is checked and refused as a new agent.
    const bool inserindo = descricaoAnterior.isNull();
    // Editing without changing the description passes whatever the
    // catalogue holds.
    if (!inserindo && descricao == descricaoAnterior)
        return;
    const QChar busca = letra.toUpper() == QLatin1Char('A') ? QLatin1Char('X') : letra.toUpper();
    // A valid value means that a row was found. The query does not look at ID_AGENTE, so any row
    // of the company and group counts; an edit gets this far only with a changed description.
    const bool existe = Sql::value(c,
        QStringLiteral("SELECT FIRST 1 1 FROM AGENTE WHERE ID_EMPRESA = :E AND ID_RISCO = :R AND DESCRICAO = :D"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("R"), QString(busca) },
            { QStringLiteral("D"), descricao } })
                            .isValid();
    if (!existe)
        return;
    throw zk::ValidationError(inserindo
            ? QStringLiteral("Este agente já está cadastrado")
            : QStringLiteral("Você está tentando alterar o agente atual para um já existente"),
        QStringLiteral("DESCRICAO"));
}

QString textoBuscaCodigo(const QString& texto)
{
    QString r;
    // The explicit range keeps the ASCII digits and drops the digits of other scripts, which
    // QChar::isDigit would let through. Signs and separators go as well: "1.2-3" gives "123".
    for (const QChar ch : texto)
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            r += ch;
    return r;
}

std::optional<int> numeroBuscaCodigo(const QString& texto)
{
    const QString digitos = textoBuscaCodigo(texto);
    if (digitos.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qlonglong n = digitos.toLongLong(&ok);
    // 2147483647 is accepted and 2147483648 is not. A text too long even for 64 bits fails the
    // conversion and leaves ok false. No lower limit is needed, since the minus sign was removed
    // with the other characters.
    if (!ok || n > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(n);
}

std::optional<QString> impedimentoEliminacao(zk::data::Connection& c, int idAgente)
{
    struct Uso {
        const char* sql;
        const char* mensagem;
    };
    // The order decides which message the user gets when several tables refer to the agent, as the
    // search stops at the first hit. A new table that refers to agents needs an entry here before
    // it can hold back a deletion. Each statement must take the agent number as :A, the one
    // parameter bound below.
    static const Uso usos[] = {
        { "SELECT FIRST 1 1 FROM ESCOPO_TABELA24_AGE_NOC WHERE ID_FATOR_RISCO_TAB_25 = :A",
            "Este agente não pode ser eliminado pois está lançado na tabela do S-2240" },
        { "SELECT FIRST 1 1 FROM ESCOPO_RISCOS_AGENTES WHERE ID_AGENTE = :A",
            "Este agente não pode ser eliminado pois está lançado na tabela do  PCMSO" },
        { "SELECT FIRST 1 1 FROM LTCAT_RISCOS WHERE ID_AGENTE = :A",
            "Este agente não pode ser eliminado pois está lançado na tabela do LTCAT" },
        { "SELECT FIRST 1 1 FROM PGR_INVENTARIO_PERIGOS_RISCOS WHERE ID_AGENTE = :A",
            "Este agente não pode ser eliminado pois está lançado na tabela do Inventário de Riscos." },
        { "SELECT FIRST 1 1 FROM PGR_PLANO_ACAO WHERE ID_AGENTE = :A",
            "Este agente não pode ser eliminado pois está lançado na tabela do Plano de Ação." },
        { "SELECT FIRST 1 1 FROM PPRA_RECONHECIMENTO_AGENTES WHERE ID_AGENTE = :A",
            "Este agente não pode ser eliminado pois está lançado na \ntabela do RECONHECIMENTO/ANTECIPAÇÃO DO PPRA" },
        { "SELECT FIRST 1 1 FROM FICHA_MEDICA_RISCOS WHERE ID_AGENTE = :A",
            "Este agente não pode ser eliminado pois está lançado na \ntabela de FICHAS MÉDICAS" },
    };
    // The texts are UTF-8 literals with accents, hence fromUtf8.
    for (const Uso& u : usos)
        if (Sql::value(c, QString::fromUtf8(u.sql), { { QStringLiteral("A"), idAgente } }).isValid())
            return QString::fromUtf8(u.mensagem);
    return std::nullopt;
}

void eliminaAgente(zk::data::Connection& c, int idEmpresa, int idAgente)
{
    // Checked before the transaction starts: a refusal writes nothing.
    if (const auto i = impedimentoEliminacao(c, idAgente))
        throw zk::Error(*i);
    const zk::data::Params chave { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("A"), idAgente } };
    zk::data::Transaction t(c);
    // The exam rows go with their agent: left behind they would be launched
    // into the groups of a later agent that took the same number.
    Sql::exec(c, QStringLiteral("DELETE FROM AGENTE_EXAMES WHERE ID_EMPRESA = :E AND ID_AGENTE = :A"), chave);
    // The exam rows are already deleted at this point, but not committed. When the agent row turns
    // out to be gone, the throw skips the commit, so that deletion is not made permanent on its
    // own.
    if (Sql::execAffected(c, QStringLiteral("DELETE FROM AGENTE WHERE ID_EMPRESA = :E AND ID_AGENTE = :A"), chave) != 1)
        throw zk::Error(QStringLiteral("O registro não existe mais no banco de dados."));
    t.commit();
}

QString tituloListagem(QChar letra)
{
    // This table is wider than grupos(): S has a title here although grupo('S') finds nothing. A
    // letter outside it comes back as it was passed, not raised to upper case.
    static const struct {
        char letra;
        const char* titulo;
    } titulos[] = {
        { 'F', "Riscos Físicos" },
        { 'Q', "Riscos Químicos" },
        { 'B', "Riscos Biológicos" },
        { 'E', "Riscos Ergonômicos" },
        { 'X', "Riscos Mecânico/Acidentes" },
        { 'R', "Riscos Periculosos" },
        { 'T', "Riscos Assoc.Fat.Risco" },
        { 'U', "Riscos (Outros)" },
        { 'Z', "Riscos Ausência Fat.Risco" },
        { 'S', "Riscos Penosos" },
    };
    for (const auto& t : titulos)
        if (letra.toUpper() == QLatin1Char(t.letra))
            return QString::fromUtf8(t.titulo);
    return QString(letra);
}

// The text starts with a complete condition, so that each later part can be appended with AND. For
// example, letter 'q', mode Codigo and text "12A" give "ID_RISCO = :ZK_RISCO AND ID_AGENTE =
// :ZK_NUMERO" with the values "Q" and 12. What the user typed goes into the parameters and not
// into the SQL.
std::optional<Condicao> condicaoBusca(const Busca& b)
{
    Condicao r;
    if (!b.letra.isNull()) {
        r.sql = QStringLiteral("ID_RISCO = :ZK_RISCO");
        r.parametros.insert(QStringLiteral("ZK_RISCO"), QString(b.letra.toUpper()));
    } else if (b.modo == ModoBusca::Codigo || b.soEsocial) {
        // Every group of the group choice (not S, nor a legacy letter).
        r.sql = QStringLiteral("ID_RISCO IN ('F', 'Q', 'B', 'E', 'X', 'R', 'T', 'U', 'Z')");
    } else {
        // A condition that holds for every row, needed because the parts below begin with AND.
        r.sql = QStringLiteral("1 = 1");
    }
    if (b.soEsocial)
        r.sql += QStringLiteral(" AND CODIGO_ESOCIAL IS NOT NULL");
    const QString texto = b.texto.toUpper();
    // Shared by the two text modes, each putting its column in front. The cast gives the parameter
    // a width and character set of its own instead of leaving them to the column it is compared
    // with. The backslash is the escape character of the pattern.
    const QString like = QStringLiteral(" LIKE CAST(:ZK_TEXTO AS VARCHAR(%1) CHARACTER SET WIN1252) ESCAPE '\\'")
                             .arg(RegistryPesquisa::kLarguraPadrao);
    switch (b.modo) {
    case ModoBusca::Descricao:
        if (!texto.isEmpty()) {
            r.sql += QStringLiteral(" AND DESCRICAO COLLATE WIN_PTBR") + like;
            r.parametros.insert(QStringLiteral("ZK_TEXTO"), RegistryPesquisa::padraoLike(texto, true));
        }
        break;
    case ModoBusca::Codigo:
        // This tests whether there is a number, not its value, so "0" still searches for agent 0.
        // Without a usable number no clause is added and the rest of the condition stands.
        if (const auto n = numeroBuscaCodigo(texto)) {
            r.sql += QStringLiteral(" AND ID_AGENTE = :ZK_NUMERO");
            r.parametros.insert(QStringLiteral("ZK_NUMERO"), *n);
        }
        break;
    case ModoBusca::CodigoEsocial: {
        // Tested before the group: an empty text on R still lists that group, while "01" on R
        // gives nullopt below.
        if (texto.isEmpty())
            break;
        const Grupo* g = b.letra.isNull() ? nullptr : grupo(b.letra);
        // A null letter passes this test, because a search over every group has no single group to
        // refuse.
        if (!b.letra.isNull() && (!g || g->codigoOutros.isEmpty()))
            return std::nullopt;
        r.sql += QStringLiteral(" AND CODIGO_ESOCIAL") + like;
        r.parametros.insert(QStringLiteral("ZK_TEXTO"), RegistryPesquisa::padraoLike(texto, true));
        // The other two modes leave this empty and so keep to the sort key alone.
        r.ordem = QStringLiteral("CODIGO_ESOCIAL");
        break;
    }
    }
    return r;
}

QList<ExameAgente> examesDoAgente(zk::data::Connection& c, int idEmpresa, int idAgente)
{
    // The inner join also leaves out an exam row whose type is not in TIPO_EXAME for the company.
    // The result is read by position, so the order of the selected columns must match the indexes
    // used below.
    const auto linhas = Sql::rows(c,
        QStringLiteral("SELECT AE.ID_EXAME, T.DESCRICAO, AE.ADMISSIONAL, AE.PERIODICO, AE.MUDANCA, AE.RETORNO, "
                       "AE.DEMISSIONAL, AE.MESES_APOS_ADMISSAO, AE.MESES_PERIODICIDADE FROM AGENTE_EXAMES AE "
                       "JOIN TIPO_EXAME T ON T.ID_EMPRESA = AE.ID_EMPRESA AND T.CODIGO = AE.ID_EXAME "
                       "AND T.CODIGO_SERVICO <> :CLINICO WHERE AE.ID_EMPRESA = :E AND AE.ID_AGENTE = :A "
                       "ORDER BY T.DESCRICAO"),
        { { QStringLiteral("CLINICO"), TiposExames::kClinico }, { QStringLiteral("E"), idEmpresa },
            { QStringLiteral("A"), idAgente } });
    QList<ExameAgente> r;
    for (const QSqlRecord& l : linhas) {
        ExameAgente e;
        e.exame = l.value(0).toString().trimmed();
        e.descricao = l.value(1).toString();
        // Columns 2 to 6 fill tipos 0 to 4, for example column 4, MUDANCA, goes to tipos[2].
        // Anything other than "S", including NULL, reads as false.
        for (int i = 0; i < 5; ++i)
            e.tipos[size_t(i)] = l.value(2 + i).toString() == QLatin1String("S");
        e.mesesAposAdmissao = l.value(7).toInt();
        e.mesesPeriodicidade = l.value(8).toInt();
        r << e;
    }
    return r;
}

void incluiExame(zk::data::Connection& c, int idEmpresa, int idAgente, QChar letra, const ExameAgente& e)
{
    // The exam code is trimmed here as it is in examesDoAgente and eliminaExame, so that the same
    // exam is found whichever of them supplied the code.
    const zk::data::Params chave { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("A"), idAgente },
        { QStringLiteral("X"), e.exame.trimmed() } };
    if (Sql::value(c,
            QStringLiteral(
                "SELECT FIRST 1 1 FROM AGENTE_EXAMES WHERE ID_EMPRESA = :E AND ID_AGENTE = :A AND ID_EXAME = :X"),
            chave)
            .isValid())
        throw zk::ValidationError(QStringLiteral("Exame já lançado"));
    // The INSERT reuses the three key values under the same names and adds its own to the copy.
    zk::data::Params p = chave;
    p.insert(QStringLiteral("R"), QString(letra.toUpper()));
    // T0 to T4 stand in the VALUES list in the order ADMISSIONAL, PERIODICO, MUDANCA, RETORNO,
    // DEMISSIONAL, the order examesDoAgente reads them in. Changing one side alone would swap the
    // flags.
    static const char* const tipos[] = { "T0", "T1", "T2", "T3", "T4" };
    for (int i = 0; i < 5; ++i)
        p.insert(QString::fromLatin1(tipos[i]), e.tipos[size_t(i)] ? QStringLiteral("S") : QStringLiteral("N"));
    p.insert(QStringLiteral("M1"), e.mesesAposAdmissao);
    p.insert(QStringLiteral("M2"), e.mesesPeriodicidade);
    zk::data::Transaction t(c);
    Sql::exec(c,
        QStringLiteral("INSERT INTO AGENTE_EXAMES (ID_EMPRESA, ID_RISCO, ID_AGENTE, ID_EXAME, ADMISSIONAL, PERIODICO, "
                       "MUDANCA, RETORNO, DEMISSIONAL, MESES_APOS_ADMISSAO, MESES_PERIODICIDADE) "
                       "VALUES (:E, :R, :A, :X, :T0, :T1, :T2, :T3, :T4, :M1, :M2)"),
        p);
    t.commit();
}

// The number of rows deleted is not looked at: removing an exam the agent does not have ends
// without an error.
void eliminaExame(zk::data::Connection& c, int idEmpresa, int idAgente, const QString& exame)
{
    zk::data::Transaction t(c);
    Sql::exec(c, QStringLiteral("DELETE FROM AGENTE_EXAMES WHERE ID_EMPRESA = :E AND ID_AGENTE = :A AND ID_EXAME = :X"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("A"), idAgente },
            { QStringLiteral("X"), exame.trimmed() } });
    t.commit();
}

// Works on the rows as they stand, so it has to run once the final letter is known. Rows already
// under that letter are not rewritten.
void ajustaLetraDosExames(zk::data::Connection& c, int idEmpresa, int idAgente, QChar letra)
{
    zk::data::Transaction t(c);
    Sql::exec(c,
        QStringLiteral("UPDATE AGENTE_EXAMES SET ID_RISCO = :R WHERE ID_EMPRESA = :E AND ID_AGENTE = :A "
                       "AND ID_RISCO <> :R"),
        { { QStringLiteral("R"), QString(letra.toUpper()) }, { QStringLiteral("E"), idEmpresa },
            { QStringLiteral("A"), idAgente } });
    t.commit();
}

void descartaExamesSemAgente(zk::data::Connection& c, int idEmpresa, int idAgente)
{
    zk::data::Transaction t(c);
    // The test for an agent row is part of the DELETE itself, so no separate check has to come
    // first. It goes by number alone: an agent of another company with this number keeps the rows
    // too.
    Sql::exec(c,
        QStringLiteral("DELETE FROM AGENTE_EXAMES WHERE ID_EMPRESA = :E AND ID_AGENTE = :A "
                       "AND NOT EXISTS (SELECT 1 FROM AGENTE WHERE ID_AGENTE = :A)"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("A"), idAgente } });
    t.commit();
}

QString recusaConversao(QChar letra)
{
    // The same test as in classificacaoNova, so both turn away the same letters. The sub-group is
    // not known here; converteParaOutros finds out about its range later.
    const Grupo* g = grupo(letra);
    if (g && !g->codigoOutros.isEmpty())
        return QString();
    // These groups have no "other" code to place the agent under.
    return QStringLiteral("Este agente não pode ser convertido para tipo \"outros\" pois o grupo %1 não possui "
                          "código \"outros\" no eSocial")
        .arg(g ? g->titulo : QString(letra));
}

// The checks go from the stored code to the group and then to the sub-group, all before the
// transaction starts. Example: an agent of E without a code, converted with `subgrupo` 3, is
// stored with 04.04.999 and "ERGONÔMICOS - AMBIENTAIS".
void converteParaOutros(zk::data::Connection& c, int idEmpresa, int idAgente, int subgrupo)
{
    const zk::data::Params chave { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("A"), idAgente } };
    const auto linhas = Sql::rows(c,
        QStringLiteral(
            "SELECT ID_RISCO, CODIGO_ESOCIAL, DESCRICAO FROM AGENTE WHERE ID_EMPRESA = :E AND ID_AGENTE = :A"),
        chave);
    if (linhas.empty())
        throw zk::Error(QStringLiteral("O registro não existe mais no banco de dados."));
    const QSqlRecord& r = linhas.front();
    if (!r.value(1).toString().trimmed().isEmpty())
        throw zk::ValidationError(kConversaoComCodigo);
    const QChar letra = primeira(r.value(0));
    if (const QString recusa = recusaConversao(letra); !recusa.isEmpty())
        throw zk::ValidationError(recusa);
    const auto cl = classificacaoNova(letra, subgrupo);
    // The group was accepted just above, so the one case left for this throw is letter E with a
    // sub-group outside 0 to 4.
    if (!cl)
        throw zk::ValidationError(recusaConversao(QChar()));
    zk::data::Transaction t(c);
    // Another desk may have given it a code meanwhile: that one stays.
    const int n = Sql::execAffected(c,
        QStringLiteral(
            "UPDATE AGENTE SET CODIGO_ESOCIAL = :C, GRUPO_ESOCIAL = :G, DESCRICAO_ORDENADA = :O "
            "WHERE ID_EMPRESA = :E AND ID_AGENTE = :A AND (CODIGO_ESOCIAL IS NULL OR TRIM(CODIGO_ESOCIAL) = '')"),
        { { QStringLiteral("C"), cl->codigoEsocial }, { QStringLiteral("G"), cl->grupoEsocial },
            { QStringLiteral("O"), descricaoOrdenada(r.value(2).toString()) }, { QStringLiteral("E"), idEmpresa },
            { QStringLiteral("A"), idAgente } });
    // Zero rows means that the agent was deleted or received a code after it was read above; the
    // two cases are not told apart.
    if (n != 1)
        throw zk::ConflictError(QStringLiteral("AGENTE.CODIGO_ESOCIAL"));
    t.commit();
}

QList<LinhaListagem> listagem(zk::data::Connection& c, int idEmpresa)
{
    QList<LinhaListagem> r;
    const zk::data::Params e { { QStringLiteral("E"), idEmpresa } };
    // The left joins keep an exam row whose agent or exam type is not found; its line then has an
    // empty text in that place. Unlike examesDoAgente, this query does not leave out the clinical
    // exam types.
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT AE.ID_RISCO, AE.ID_AGENTE, A.DESCRICAO, T.DESCRICAO FROM AGENTE_EXAMES AE "
                            "LEFT JOIN AGENTE A ON A.ID_EMPRESA = AE.ID_EMPRESA AND A.ID_AGENTE = AE.ID_AGENTE "
                            "LEFT JOIN TIPO_EXAME T ON T.ID_EMPRESA = AE.ID_EMPRESA AND T.CODIGO = AE.ID_EXAME "
                            "WHERE AE.ID_EMPRESA = :E"),
             e))
        r << LinhaListagem { primeira(l.value(0)), l.value(1).toInt(), l.value(2).toString(), l.value(3).toString() };
    // Takes just the agents the first query cannot have given, those without an exam row in the
    // company, so no agent is listed by both.
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT A.ID_RISCO, A.ID_AGENTE, A.DESCRICAO FROM AGENTE A WHERE A.ID_EMPRESA = :E "
                            "AND NOT EXISTS (SELECT 1 FROM AGENTE_EXAMES AE WHERE AE.ID_EMPRESA = A.ID_EMPRESA "
                            "AND AE.ID_AGENTE = A.ID_AGENTE)"),
             e))
        r << LinhaListagem { primeira(l.value(0)), l.value(1).toInt(), l.value(2).toString(), QString() };
    // Letters sort by character code, B, E, F, Q and so on, not in the order of the group choice.
    // The agent number comes before the exam, so that two agents with the same description keep
    // their exam lines together instead of mixing them.
    std::stable_sort(r.begin(), r.end(), [](const LinhaListagem& a, const LinhaListagem& b) {
        if (a.letra != b.letra)
            return a.letra < b.letra;
        if (const int d = QString::localeAwareCompare(a.descricao, b.descricao); d != 0)
            return d < 0;
        if (a.idAgente != b.idAgente)
            return a.idAgente < b.idAgente;
        return QString::localeAwareCompare(a.exame, b.exame) < 0;
    });
    return r;
}

// Callers must tell an empty text from nullopt: 0 gives an empty text without a query, while a
// positive number that is not in the table gives nullopt.
std::optional<QString> descricaoPerigo(zk::data::Connection& c, int idPerigo)
{
    if (idPerigo <= 0)
        return QString();
    const QVariant v = Sql::value(c, QStringLiteral("SELECT DESCRICAO FROM PGR_TAB_PERIGOS WHERE ID_CODIGO = :C"),
        { { QStringLiteral("C"), idPerigo } });
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

} // namespace AgentesRegras
