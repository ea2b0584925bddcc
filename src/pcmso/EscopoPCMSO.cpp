/*
 * Reads the PCMSO scope from the database and turns its stored codes into enums and display texts.
 * The list functions each run one query and build plain structs from columns taken by position,
 * passing values through txt and num so that nulls become empty text or 0. The code functions come
 * in pairs, one from the stored code to the enum and others back to code or text, with a
 * not-defined value catching whatever is unknown. Only alternaProntoImpressao and
 * garanteInformacoesSetor write, each under its own Transaction object that must reach commit.
 */
#include "pcmso/EscopoPCMSO.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace EscopoPCMSO {

namespace {

// Trimming matters because fixed-width CHAR columns come back padded with blanks, which would
// defeat comparisons such as the one with "S".
QString txt(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// Null and text that is not a number both give 0, so callers cannot tell them from a stored 0.
int num(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

} // namespace

// An unknown employee ends here with nothing; for a known one the answer is whatever the core rule
// returns. A null client, sector or function is passed on to that rule as 0.
std::optional<Grupo> grupoDoEmpregado(zk::data::Connection& c, int idEmpregado)
{
    const auto rs = Sql::rows(c,
        QStringLiteral("SELECT ID_CLIENTE, CODIGO_SETOR, CODIGO_FUNCAO FROM EMPREGADO WHERE CODIGO = :E"),
        { { QStringLiteral("E"), idEmpregado } });
    if (rs.empty())
        return std::nullopt;
    const QSqlRecord& e = rs.front();
    return Geral2::GrupoPCMSOEmpregado(c, num(e.value(0)), num(e.value(1)), num(e.value(2)));
}

// Code tables -------------------------------------------------------------------

namespace {

struct TextoPeriodicidade {
    Periodicidade p;
    const char* codigo;
    const char* editor;
    const char* escopo;
    int meses;
};
// One row per defined periodicity; NaoDefinida has none on purpose of the lookups, which then
// return null and let each caller use its own fallback. A new periodicity needs its enumerator and
// a row here, and the four conversions below pick it up.
const TextoPeriodicidade kPeriodicidades[] = {
    { Periodicidade::PorFaixaEtaria, "P", "Por faixa etária", " POR FAIXA ETÁRIA", 0 },
    { Periodicidade::Anual, "A", "Anual", " ANUAL", 12 },
    { Periodicidade::Semestral, "S", "Semestral", " SEMESTRAL", 6 },
    { Periodicidade::Trimestral, "T", "Trimestral", " TRIMESTRAL", 3 },
    { Periodicidade::Bianual, "B", "Bianual", " BIANUAL", 24 },
};

// The pointer refers to the static table, so it stays valid and must not be deleted. Null means
// that the value has no row, and each caller has to test for it.
const TextoPeriodicidade* achaPeriodicidade(Periodicidade p)
{
    for (const auto& t : kPeriodicidades)
        if (t.p == p)
            return &t;
    return nullptr;
}

} // namespace

// The match is exact after trimming: " A " gives Anual, while "a" or an empty code gives
// NaoDefinida.
Periodicidade periodicidade(const QString& codigo)
{
    const QString c = codigo.trimmed();
    for (const auto& t : kPeriodicidades)
        if (c == QLatin1String(t.codigo))
            return t.p;
    return Periodicidade::NaoDefinida;
}

QString codigo(Periodicidade p)
{
    const auto* t = achaPeriodicidade(p);
    return t ? QString::fromLatin1(t->codigo) : QString();
}

// The table's texts hold accented letters in UTF-8, hence fromUtf8; read as Latin-1, the "á" of
// "Por faixa etária" would turn into two characters.
QString textoEditor(Periodicidade p)
{
    const auto* t = achaPeriodicidade(p);
    return t ? QString::fromUtf8(t->editor) : QString();
}

// The leading blank belongs to the text, in the table and in the fallback alike, so it can be
// appended directly to a preceding word.
QString textoEscopo(Periodicidade p)
{
    const auto* t = achaPeriodicidade(p);
    return t ? QString::fromUtf8(t->escopo) : QStringLiteral(" (NÃO DEFINIDO)");
}

// Zero stands both for the age-based periodicity and for an undefined one, so test for it before
// using the result as an interval.
int meses(Periodicidade p)
{
    const auto* t = achaPeriodicidade(p);
    return t ? t->meses : 0;
}

// The stored numbers are matched one by one instead of being cast, so a value such as 2 or 3
// becomes NaoDefinida and not an enum value without a name. Null arrives as 0 through num and ends
// there too.
MensagemAltura mensagemAltura(const QVariant& valor)
{
    switch (num(valor)) {
    case 1:
        return MensagemAltura::NaoMostrar;
    case 4:
        return MensagemAltura::Altura;
    case 5:
        return MensagemAltura::AlturaEspacoConfinado;
    case 6:
        return MensagemAltura::EspacoConfinado;
    default:
        return MensagemAltura::NaoDefinida;
    }
}

// The final return sits outside the switch, which has no default, so compilers that check enum
// switches can point out an enumerator added without its text.
QString texto(MensagemAltura m)
{
    switch (m) {
    case MensagemAltura::NaoMostrar:
        return QStringLiteral("Não mostrar Mensagem");
    case MensagemAltura::Altura:
        return QStringLiteral("Apto para trabalhar em Altura");
    case MensagemAltura::AlturaEspacoConfinado:
        return QStringLiteral("Apto para trabalhar em Altura e Espaço Confinado");
    case MensagemAltura::EspacoConfinado:
        return QStringLiteral("Apto para trabalhar em Espaço Confinado");
    case MensagemAltura::NaoDefinida:
        break;
    }
    return QStringLiteral("(NÃO DEFINIDO)");
}

// Upper-case letters only. An unknown code does not survive a round trip: "X" becomes NaoDefinida,
// and codigo then gives an empty string.
Ocorrencia ocorrencia(const QString& codigo)
{
    const QString c = codigo.trimmed();
    if (c == QLatin1String("C"))
        return Ocorrencia::Continuo;
    if (c == QLatin1String("I"))
        return Ocorrencia::Intermitente;
    if (c == QLatin1String("E"))
        return Ocorrencia::Eventual;
    return Ocorrencia::NaoDefinida;
}

// Inverse of ocorrencia for the three defined values. Overloads of codigo and texto are chosen by
// enum type, so each enum keeps its own letters.
QString codigo(Ocorrencia o)
{
    switch (o) {
    case Ocorrencia::Continuo:
        return QStringLiteral("C");
    case Ocorrencia::Intermitente:
        return QStringLiteral("I");
    case Ocorrencia::Eventual:
        return QStringLiteral("E");
    case Ocorrencia::NaoDefinida:
        break;
    }
    return QString();
}

QString texto(Ocorrencia o)
{
    switch (o) {
    case Ocorrencia::Continuo:
        return QStringLiteral("Contínuo");
    case Ocorrencia::Intermitente:
        return QStringLiteral("Intermitente");
    case Ocorrencia::Eventual:
        return QStringLiteral("Eventual");
    case Ocorrencia::NaoDefinida:
        break;
    }
    return QString();
}

// The letters are local to this table: "P" is Pequeno here but PorFaixaEtaria in periodicidade, so
// a code must go to the function that matches its column.
Grau grau(const QString& codigo)
{
    const QString c = codigo.trimmed();
    if (c == QLatin1String("P"))
        return Grau::Pequeno;
    if (c == QLatin1String("M"))
        return Grau::Medio;
    if (c == QLatin1String("G"))
        return Grau::Grande;
    return Grau::NaoDefinido;
}

QString codigo(Grau g)
{
    switch (g) {
    case Grau::Pequeno:
        return QStringLiteral("P");
    case Grau::Medio:
        return QStringLiteral("M");
    case Grau::Grande:
        return QStringLiteral("G");
    case Grau::NaoDefinido:
        break;
    }
    return QString();
}

// Unlike the texts for periodicity and height, an undefined grade yields an empty string and not a
// "(NÃO DEFINIDO)" label.
QString texto(Grau g)
{
    switch (g) {
    case Grau::Pequeno:
        return QStringLiteral("Pequeno");
    case Grau::Medio:
        return QStringLiteral("Médio");
    case Grau::Grande:
        return QStringLiteral("Grande");
    case Grau::NaoDefinido:
        break;
    }
    return QString();
}

QString textoTipoRevisao(const QString& tipo)
{
    return tipo.trimmed() == QLatin1String("A") ? QStringLiteral("ATUALIZAÇÃO") : QStringLiteral("ELABORAÇÃO");
}

// Meant for numeric marks. A text "S" converts to 0 and would read as no, which is why the exam
// flags in examesDoGrupo are compared as text instead.
bool marcado(const QVariant& valor)
{
    return !valor.isNull() && valor.toInt() == 1;
}

QString simNao(const QVariant& valor)
{
    return marcado(valor) ? QStringLiteral("SIM") : QStringLiteral("NÃO");
}

// Lists -------------------------------------------------------------------

QVector<SetorEscopo> setoresDoAnoBase(zk::data::Connection& c, int idCliente, int anoBase, const QDate& inicio)
{
    QVector<SetorEscopo> r;
    // EXISTS, unlike a join with ESCOPO_PCMSO, keeps a sector with several groups in the base year
    // down to one row.
    const auto rs = Sql::rows(c,
        QStringLiteral("SELECT s.CODIGO, s.DESCRICAO, s.PRONTO_IMPRESSAO, s.DESATIVADO, "
                       "s.DATA_DESATIVACAO FROM CLIENTE_SETOR s "
                       "WHERE s.ID_CLIENTE = :C AND EXISTS (SELECT 1 FROM ESCOPO_PCMSO e "
                       "WHERE e.ID_CLIENTE = s.ID_CLIENTE AND e.ID_SETOR = s.CODIGO "
                       "AND e.ANO_BASE = :A) ORDER BY s.DESCRICAO, s.CODIGO"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("A"), anoBase } });
    for (const QSqlRecord& s : rs) {
        SetorEscopo e { num(s.value(0)), txt(s.value(1)), txt(s.value(2)), false };
        // A deactivated sector needs a valid date and a valid year start to be kept. Deactivated
        // on the first day of the year, it is listed and marked; one day earlier, it is left out.
        // Without either date it is left out as well.
        if (num(s.value(3)) == 1) {
            const QDate d = s.value(4).toDate();
            if (s.value(4).isNull() || !d.isValid() || !inicio.isValid() || d < inicio)
                continue;
            e.desativadoNoPeriodo = true;
        }
        r.append(e);
    }
    return r;
}

// The left join keeps a group whose sector row is missing; its null columns then make both flags
// false. The flags come from the sector, so they are the same for each group in the list.
QVector<GrupoDoSetor> gruposDoSetor(zk::data::Connection& c, int idCliente, int idSetor, int anoBase)
{
    QVector<GrupoDoSetor> r;
    for (const QSqlRecord& g :
        Sql::rows(c,
            QStringLiteral("SELECT e.ID_ESCOPO, e.DESCRICAO, s.PRONTO_IMPRESSAO, s.DESATIVADO "
                           "FROM ESCOPO_PCMSO e LEFT JOIN CLIENTE_SETOR s ON s.ID_CLIENTE = e.ID_CLIENTE "
                           "AND s.CODIGO = e.ID_SETOR WHERE e.ID_CLIENTE = :C AND e.ID_SETOR = :S "
                           "AND e.ANO_BASE = :A ORDER BY e.DESCRICAO, e.ID_ESCOPO"),
            { { QStringLiteral("C"), idCliente }, { QStringLiteral("S"), idSetor }, { QStringLiteral("A"), anoBase } }))
        r.append({ num(g.value(0)), txt(g.value(1)), txt(g.value(2)) == QLatin1String("S"), num(g.value(3)) > 0 });
    return r;
}

// A function with no catalogue row for this client is still listed, with its code and an empty
// description.
QVector<Item> funcoesDoGrupo(zk::data::Connection& c, int idCliente, int idEscopo)
{
    QVector<Item> r;
    for (const QSqlRecord& f : Sql::rows(c,
             QStringLiteral("SELECT f.ID_FUNCAO, cf.DESCRICAO FROM ESCOPO_FUNCOES f "
                            "LEFT JOIN CLIENTE_FUNCAO cf ON cf.CODIGO = f.ID_FUNCAO "
                            "AND cf.ID_CLIENTE = :C WHERE f.ID_ESCOPO = :E "
                            "ORDER BY cf.DESCRICAO, f.ID_FUNCAO"),
             { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEscopo } }))
        r.append({ num(f.value(0)), txt(f.value(1)) });
    return r;
}

namespace {

// Relies on the column order risk, agent, eSocial code, description, occurrence, grade. Both
// agentesDoGrupo and procuraAgentes must select in that order, since the values are taken by
// position.
AgenteDoGrupo agente(const QSqlRecord& a)
{
    return { txt(a.value(0)), num(a.value(1)), txt(a.value(2)), txt(a.value(3)), txt(a.value(4)), txt(a.value(5)) };
}

} // namespace

// The 4 in ORDER BY is the position of the description subquery, so adding or moving a column
// before it changes the sort as well as the mapping in agente.
QVector<AgenteDoGrupo> agentesDoGrupo(zk::data::Connection& c, int idEscopo)
{
    QVector<AgenteDoGrupo> r;
    // Readers join the catalogue on the agent alone; the first company's row names it.
    for (const QSqlRecord& a : Sql::rows(c,
             QStringLiteral("SELECT r.ID_RISCO, r.ID_AGENTE, "
                            "(SELECT FIRST 1 a.CODIGO_ESOCIAL FROM AGENTE a WHERE a.ID_AGENTE = r.ID_AGENTE "
                            "ORDER BY a.ID_EMPRESA), "
                            "(SELECT FIRST 1 a.DESCRICAO_ORDENADA FROM AGENTE a WHERE a.ID_AGENTE = r.ID_AGENTE "
                            "ORDER BY a.ID_EMPRESA) AS DESCRICAO, r.INTENSIDADE, r.GRAU_DE_RISCO "
                            "FROM ESCOPO_RISCOS_AGENTES r WHERE r.ID_ESCOPO = :E "
                            "ORDER BY r.ID_RISCO, 4, r.ID_AGENTE"),
             { { QStringLiteral("E"), idEscopo } }))
        r.append(agente(a));
    return r;
}

QVector<ExameDoGrupo> examesDoGrupo(zk::data::Connection& c, int idEscopo)
{
    QVector<ExameDoGrupo> r;
    // Only "S" sets a flag; null, "N" or anything else leaves it false.
    const auto s = [](const QVariant& v) { return txt(v) == QLatin1String("S"); };
    for (const QSqlRecord& x : Sql::rows(c,
             QStringLiteral("SELECT x.ID_EXAME, (SELECT FIRST 1 t.DESCRICAO FROM TIPO_EXAME t "
                            "WHERE t.CODIGO = x.ID_EXAME ORDER BY t.ID_EMPRESA) AS EXAME, x.ADMISSIONAL, "
                            "x.PERIODICO, x.MUDANCA, x.RETORNO, x.DEMISSIONAL, x.MESES_APOS_ADMISSAO, "
                            "x.MESES_PERIODICIDADE FROM ESCOPO_EXAMES x WHERE x.ID_ESCOPO = :E "
                            "ORDER BY 2, x.ID_EXAME"),
             { { QStringLiteral("E"), idEscopo } }))
        r.append({ txt(x.value(0)), txt(x.value(1)), s(x.value(2)), s(x.value(3)), s(x.value(4)), s(x.value(5)),
            s(x.value(6)), num(x.value(7)), num(x.value(8)) });
    return r;
}

// The list is built on the first call and lives until the program ends, so the reference can be
// kept. Its order must match columns 2 to 10 of the query in configuracaoAso, as captions and
// marks are paired by index only.
const QStringList& rotulosMarcasAso()
{
    static const QStringList r = {
        QStringLiteral("Marcar Apto no exame de teste de equilíbrio Romberg"),
        QStringLiteral("Marcar apto para operar máquinas móveis."),
        QStringLiteral("Marcar apto para manipulação de alimentos"),
        QStringLiteral("Marcar apto para trabalhar com eletricidade"),
        QStringLiteral("Marcar apto a conduzir veículo"),
        QStringLiteral("Marcar apto a operar maq. pesadas"),
        QStringLiteral("Marcar apto a conduzir veículo grande porte"),
        QStringLiteral("Marcar inapto para trabalhar com eletricidade"),
        QStringLiteral("Marcar apto para operação em plataf. Traf. Aéreo"),
    };
    return r;
}

std::optional<ConfiguracaoAso> configuracaoAso(zk::data::Connection& c, int idEscopo)
{
    const auto rs = Sql::rows(c,
        QStringLiteral("SELECT e.PERIODICIDADE_EXAME_CLINICO, e.OBS_ASO_APTO_TRAB_ALT, e.TESTE_EQUILIBRIO, "
                       "e.APTO_TRAB_MAQ_MOVEIS, e.APTO_TRAB_IND_ALIM, e.APTO_TRAB_ELETRICIDADE, "
                       "e.APTO_A_CONDUZIR_VEICULO, e.APTO_OPERAR_MAQ_PESADAS, e.APTO_A_CONDUZIR_VEIC_GRANDE, "
                       "e.INAPTO_TRABALHAR_ELETRICIDADE, e.APTO_OPE_PLATAFORMA_TRAF_AEREO, s.DESCRICAO "
                       "FROM ESCOPO_PCMSO e LEFT JOIN CLIENTE_SETOR s ON s.ID_CLIENTE = e.ID_CLIENTE "
                       "AND s.CODIGO = e.ID_SETOR WHERE e.ID_ESCOPO = :E"),
        { { QStringLiteral("E"), idEscopo } });
    if (rs.empty())
        return std::nullopt;
    const QSqlRecord& g = rs.front();
    ConfiguracaoAso r;
    r.periodicidade = textoEscopo(periodicidade(txt(g.value(0))));
    r.altura = texto(mensagemAltura(g.value(1)));
    // Columns 2 to 10 are the nine marks, so marcas[0] is TESTE_EQUILIBRIO and marcas[8] is
    // APTO_OPE_PLATAFORMA_TRAF_AEREO. A column inserted into the SELECT shifts these bounds and
    // the sector at 11.
    for (int i = 2; i <= 10; ++i)
        r.marcas << simNao(g.value(i));
    r.setor = txt(g.value(11));
    return r;
}

QString alternaProntoImpressao(
    zk::data::Connection& c, int idCliente, int idSetor, std::optional<bool> prontoMostrado)
{
    const zk::data::Params p { { QStringLiteral("C"), idCliente }, { QStringLiteral("S"), idSetor } };
    zk::data::Transaction t(c);
    // WITH LOCK holds the row until the transaction ends, so no other desk can change the flag
    // between this read and the update below.
    const QString atual = txt(Sql::value(c,
        QStringLiteral("SELECT PRONTO_IMPRESSAO FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C AND CODIGO = :S "
                       "WITH LOCK"),
        p));
    // Read under lock: only from the state the operator saw.
    if (prontoMostrado && (atual == QLatin1String("S")) != *prontoMostrado)
        throw zk::ConflictError(QStringLiteral("CLIENTE_SETOR.PRONTO_IMPRESSAO"));
    // Anything but "S", null included, counts as not ready, both in the check above and here, and
    // therefore switches to "S".
    const QString novo = atual == QLatin1String("S") ? QStringLiteral("N") : QStringLiteral("S");
    // The update needs :P besides the two keys; a copy leaves the parameters of the locked read as
    // they were.
    zk::data::Params q = p;
    q.insert(QStringLiteral("P"), novo);
    Sql::exec(
        c, QStringLiteral("UPDATE CLIENTE_SETOR SET PRONTO_IMPRESSAO = :P WHERE ID_CLIENTE = :C AND CODIGO = :S"), q);
    t.commit();
    return novo;
}

bool garanteInformacoesSetor(zk::data::Connection& c, int idCliente, int idSetor)
{
    const zk::data::Params p { { QStringLiteral("C"), idCliente }, { QStringLiteral("S"), idSetor } };
    zk::data::Transaction t(c);
    // UPDATE OR INSERT would blank a text another desk wrote meanwhile; the
    // matching clause makes the insert a no-op for an existing row.
    const int n = Sql::execAffected(c,
        QStringLiteral("MERGE INTO ESCOPO_INF_SETORES i USING RDB$DATABASE ON "
                       "i.ID_CLIENTE = :C AND i.ID_SETOR = :S WHEN NOT MATCHED THEN "
                       "INSERT (ID_CLIENTE, ID_SETOR) VALUES (:C, :S)"),
        p);
    t.commit();
    return n > 0;
}

// Index 0 gives "F", 5 gives "R" and 9 gives "Z". The bound of 10 is the length of the letter
// string, so a further page needs both changed.
QString letraDaPagina(int indice)
{
    static const char kLetras[] = "FQBEXRSTUZ";
    if (indice < 0 || indice >= 10)
        return QString();
    return QString(QLatin1Char(kLetras[indice]));
}

QVector<AgenteDoGrupo> procuraAgentes(zk::data::Connection& c, int idEmpresa, const QString& letra, ProcuraAgente modo,
    const QString& texto, bool soESocial)
{
    QString filtro;
    QString ordem = QStringLiteral("a.DESCRICAO_ORDENADA, a.ID_AGENTE");
    zk::data::Params p { { QStringLiteral("EMP"), idEmpresa }, { QStringLiteral("R"), letra } };
    QString t = texto.trimmed();
    // Keeps only the ASCII digits, so "12.345" searches for 12345. Nine digits at most stay within
    // a 32-bit integer, as 999999999 is below 2147483647.
    if (modo == ProcuraAgente::Codigo) {
        QString digitos;
        for (const QChar ch : t)
            if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
                digitos += ch;
        t = digitos.left(9);
    }
    // With no text left, neither the filter nor :T is added and the order stays by description,
    // whatever the mode. The parameter goes in together with its filter, so the SQL and the bound
    // values match.
    if (!t.isEmpty()) {
        switch (modo) {
        case ProcuraAgente::Descricao:
            filtro = QStringLiteral(" AND a.DESCRICAO CONTAINING :T");
            p.insert(QStringLiteral("T"), t);
            break;
        case ProcuraAgente::Codigo:
            filtro = QStringLiteral(" AND a.ID_AGENTE = :T");
            p.insert(QStringLiteral("T"), t.toLongLong());
            ordem = QStringLiteral("a.ID_AGENTE");
            break;
        case ProcuraAgente::CodigoESocial:
            filtro = QStringLiteral(" AND a.CODIGO_ESOCIAL CONTAINING :T");
            p.insert(QStringLiteral("T"), t);
            ordem = QStringLiteral("a.CODIGO_ESOCIAL, a.ID_AGENTE");
            break;
        }
    }
    // Appended after the switch so that it combines with any search mode, and also with an empty
    // text.
    if (soESocial)
        filtro += QStringLiteral(" AND a.CODIGO_ESOCIAL IS NOT NULL");
    QVector<AgenteDoGrupo> r;
    // Only the fixed fragments built above go into the SQL through %1 and %2; the operator's text
    // travels as the :T parameter. The two null casts fill the places of occurrence and grade,
    // which a catalogue agent does not have, so that agente can read these rows too.
    for (const QSqlRecord& a : Sql::rows(c,
             QStringLiteral("SELECT a.ID_RISCO, a.ID_AGENTE, a.CODIGO_ESOCIAL, a.DESCRICAO_ORDENADA, "
                            "CAST(NULL AS CHAR(1)), CAST(NULL AS CHAR(1)) FROM AGENTE a "
                            "WHERE a.ID_EMPRESA = :EMP AND a.ID_RISCO = :R%1 ORDER BY %2")
                 .arg(filtro, ordem),
             p))
        r.append(agente(a));
    return r;
}

} // namespace EscopoPCMSO
