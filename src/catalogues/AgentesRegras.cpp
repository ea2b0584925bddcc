#include "catalogues/AgentesRegras.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

#include <limits>
#include <vector>

namespace AgentesRegras {

namespace Sql = zk::data::Sql;

namespace {

constexpr int kTamanhoDescricaoOrdenada = 99;

} // namespace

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

const Grupo* grupo(QChar letra)
{
    for (const Grupo& g : grupos())
        if (g.letra == letra.toUpper())
            return &g;
    return nullptr;
}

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
    if (g->letra == QLatin1Char('E')) {
        if (subgrupo < 0 || subgrupo >= int(subgruposErgonomicos().size()))
            return std::nullopt;
        const Subgrupo& s = subgruposErgonomicos()[size_t(subgrupo)];
        return Classificacao { s.codigoOutros, s.titulo };
    }
    return Classificacao { g->codigoOutros, g->titulo };
}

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
    for (const Subgrupo& s : subgruposErgonomicos())
        if (s.titulo == grupoEsocial.trimmed())
            return s.titulo;
    return subgruposErgonomicos().front().titulo;
}

QVariantMap ajustesDaAlteracao(
    QChar letra, const QString& codigoEsocial, const QString& grupoEsocial, const QString& descricao)
{
    QVariantMap a { { QStringLiteral("DESCRICAO_ORDENADA"), descricaoOrdenada(descricao) } };
    if (codigoEsocial.trimmed().isEmpty()) {
        a.insert(QStringLiteral("GRUPO_ESOCIAL"), QStringLiteral(""));
        return a;
    }
    const QString classificacao = classificacaoExibida(letra, grupoEsocial);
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
    if (linhas.empty())
        return 0;
    zk::data::Transaction t(c);
    for (const QSqlRecord& r : linhas)
        Sql::exec(c,
            QStringLiteral("UPDATE AGENTE SET DESCRICAO_ORDENADA = :O WHERE ID_EMPRESA = :E AND ID_AGENTE = :A "
                           "AND DESCRICAO_ORDENADA IS NULL"),
            { { QStringLiteral("O"), descricaoOrdenada(r.value(2).toString()) }, { QStringLiteral("E"), r.value(0) },
                { QStringLiteral("A"), r.value(1) } });
    t.commit();
    return int(linhas.size());
}

qint64 ajustaGeradorAgente(zk::data::Connection& c)
{
    const qint64 maior = Sql::value(c, QStringLiteral("SELECT COALESCE(MAX(ID_AGENTE), 0) FROM AGENTE")).toLongLong();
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
    const bool inserindo = descricaoAnterior.isNull();
    // Editing without changing the description passes whatever the
    // catalogue holds.
    if (!inserindo && descricao == descricaoAnterior)
        return;
    const QChar busca = letra.toUpper() == QLatin1Char('A') ? QLatin1Char('X') : letra.toUpper();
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
    if (Sql::execAffected(c, QStringLiteral("DELETE FROM AGENTE WHERE ID_EMPRESA = :E AND ID_AGENTE = :A"), chave) != 1)
        throw zk::Error(QStringLiteral("O registro não existe mais no banco de dados."));
    t.commit();
}

} // namespace AgentesRegras
