/*
 * Assembles in memory what a PGR document prints for one revision: the action plan, the generic
 * actions, the risk inventory, the AEP matrix, the risk map and the schedule captions. prepara
 * reads the sectors, GHEs, risk rows and plan whole, indexes them by id, and then joins them in
 * code with the descriptions that Consultas holds. The order of its sections matters: the
 * inventory feeds the AEP matrix and the search for sectors without risks, and the map needs the
 * inventory complete and sorted. The small text functions above prepara supply the codes,
 * captions, grouping keys and messages those rows carry. An action without a valid period, or a
 * cancelled progress, ends the assembly with an exception, so no partial result is returned.
 */
#include "documents/DadosPGR.h"

#include "core/GeralDatas.h"
#include "core/GeralDominio.h"
#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "core/ISO_8859.h"
#include "core/OrdemTexto.h"
#include "documents/Contagens.h"
#include "pgr/PerigosRiscos.h"
#include "pgr/PlanoAcao.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"

#include <QSqlField>
#include <QSqlRecord>

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace DadosPGR {

namespace Sql = zk::data::Sql;

namespace {

// Stands in as the GHE description of a sector without inventory rows; it enters the grouping key
// and the sort like a real description.
const QString kSemRiscos = QStringLiteral("SEM_RISCOS");

// The columns the pages read: the photos and the map symbol stay behind.
const QString kColunasGHE = QStringLiteral(
    "REVISAO_ANO_MES, ID_CODIGO, ID_CLIENTE, ID_SETOR, ID_GHE, DESCRICAO, DETALHAMENTO, OUTROS, "
    "OBS_INFORMACOES_ADICIONAIS, OBS_MAPA_RISCO, ID_LAUDO_AMBIENTAL, ID_RESPONSAVEL_SST, EQUIPE, AREA, DEPARTAMENTO, "
    "GERENTE_AREA, ENCARREGADO_AREA, MOTIVO_AVALIACAO");
// Used both as the select list and, split at its commas, as the result of colunasRisco(), so it
// must stay a plain comma-separated list of names without expressions that hold commas.
const QString kColunasRisco = QStringLiteral(
    "ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_SETOR, ID_GHE, ID_AGENTE, ID_PERIGO, ID_RISCO, "
    "PERFIL_EXP_FONTES_CIRC, NORMATIZACAO_LEI_NR_NBR, NORMATIZACAO_LIMITE_EXPOSICAO, PERFIL_EXP_INTENS_CONC, "
    "PERFIL_EXP_TECNICA_UTIL, PERFIL_EXP_TIPO_AVALIACAO, PERFIL_EXP_UNIDADE_MEDIDA, MED_CONT_EXIST_POAD, "
    "MED_CONT_EXIST_POAD_EFICAZ, MED_CONT_EXIST_EPC, MED_CONT_EXIST_EPC_EFICAZ, MED_CONT_EXIST_EPI, "
    "MED_CONT_EXIST_EPI_EFICAZ, AVALIA_RESULT_G, AVALIA_RESULT_E, AVALIA_RESULT_P, AVALIA_RESULT_S, "
    "AVALIA_RESULT_RISCO, AVALIA_RESULT_PRAZO, COR_SEVERIDADE, COR_SEVERIDADE_FONTE, COR_IMPACTO, "
    "COR_IMPACTO_FONTE, COR_PRAZO, COR_PRAZO_FONTE, CRITERIO_MONITORACAO_EXP, DEFINICOES_ACOES_NECESSARIAS, "
    "OBS_INF_ADICIONAIS, MAPA_DE_RISCO, PLANO_DE_ACAO");

// One statement's rows, every value read once by column position, with the
// columns' names: the rows the pages print become maps only once chosen.
class Tabela {
public:
    // `textos`: its memo columns (text blobs, read as bytes) are handed over
    // as text; neither such select holds a picture.
    Tabela(Connection& c, const QString& sql, const zk::data::Params& params, bool textos = false)
        : m_linhas(Sql::rowValues(c, sql, params, textos ? Sql::Bytes::AsText : Sql::Bytes::AsRead))
    {
    }
    qsizetype linhas() const { return m_linhas.size(); }
    const QStringList& nomes() const { return m_linhas.names(); }
    // The last column of the name, as a map of the row keeps it; -1 when none.
    int coluna(const char* nome) const { return int(nomes().lastIndexOf(QLatin1String(nome))); }
    const QVariant& valor(qsizetype linha, int coluna) const
    {
        // A column the select did not return reads as null, so texto() gives an empty string and
        // inteiro() gives 0 instead of indexing at -1. The object is static because a reference to
        // it is returned.
        static const QVariant kNulo;
        return coluna < 0 ? kNulo : m_linhas[linha].value(coluna);
    }
    // Trimmed, for codes, letters and short descriptions. Long texts are taken through
    // valor().toString() instead, which keeps their spaces and line breaks.
    QString texto(qsizetype linha, int coluna) const { return valor(linha, coluna).toString().trimmed(); }
    int inteiro(qsizetype linha, int coluna) const { return valor(linha, coluna).toInt(); }

private:
    Sql::RowValues m_linhas;
};

// The row maps of one or more statements' rows joined under their columns'
// names, the later statement's column over the earlier's of the same name:
// the names are put in their map order once, so each row's map is filled in
// that order instead of searched per value.
class Juncao {
public:
    // `excluidas`: the columns of that statement left out of the row.
    void junta(const Tabela& t, const QStringList& excluidas = {})
    {
        // The statement's position in the join order; mapa() uses the same number to pick the row
        // from its list.
        const int n = int(m_tabelas.size());
        // Only the address is kept, so the table must outlive the join.
        m_tabelas.push_back(&t);
        // Assigning under an existing name is what lets the later statement win: if a first and a
        // third statement both have ID_SETOR, the entry ends as { 2, its column in the third }.
        for (int i = 0; i < t.nomes().size(); ++i)
            if (!excluidas.contains(t.nomes().at(i)))
                m_fontes[t.nomes().at(i)] = { n, i };
    }
    // `linhas`: the row of each statement, in the order they were joined.
    QVariantMap mapa(std::initializer_list<qsizetype> linhas) const
    {
        QVariantMap m;
        // The list must hold one row per joined statement, since it is indexed unchecked by join
        // position. Names come out in ascending order, so the end is always the right insertion
        // hint.
        for (const auto& [nome, f] : m_fontes)
            m.insert(m.cend(), nome, m_tabelas[size_t(f.first)]->valor(linhas.begin()[f.first], f.second));
        return m;
    }

private:
    std::vector<const Tabela*> m_tabelas;
    std::map<QString, std::pair<int, int>> m_fontes; // by name: statement, column
};

// The group slot of a letter: F, Q, B, E, A (for "X"); -1 for any other.
int grupo(const QString& letra)
{
    // The position in this string is the slot number used by the flags, the group arrays and
    // riscoOrd(), so the letters cannot be reordered alone. The match is case-sensitive, and "A"
    // itself gives -1: the stored letter of that slot is "X".
    static const QString kLetras = QStringLiteral("FQBEX");
    return letra.size() == 1 ? int(kLetras.indexOf(letra.at(0))) : -1;
}

// The first index of the map flags: "P" 0, "M" 1, "G" 2. An empty, longer or lower-case text gives
// -1, which callers must test before indexing.
int tamanho(const QString& mapa)
{
    static const QString kTamanhos = QStringLiteral("PMG");
    return mapa.size() == 1 ? int(kTamanhos.indexOf(mapa.at(0))) : -1;
}

// What the tables take from an agent of the catalogue.
struct Agente {
    // Kept apart from the texts because an agent listed only under another company still counts as
    // existing: its inventory row is kept, with blank descriptions and no risk letter.
    bool existe = false; // in any company's catalogue
    // Company 1's row; empty when it has none.
    QString descricao, idRisco, codigoEsocial, grupoEsocial, descricaoOrdenada;
    QString medidasPropostas, efeitos, meiosPropagacao;
};

// The look-ups read once per key while the tables are built.
class Consultas {
public:
    // The connection and the parameters are held by reference, so both must outlive this object.
    // Headcounts, actions and agents are loaded here; danger descriptions are fetched later, on
    // first use.
    Consultas(Connection& c, const Parametros& p, const zk::data::Params& chave)
        : m_c(c)
        , m_p(p)
    {
        // Only one of the two headcount maps is filled, and qtdEmp() makes the same choice by the
        // same flag.
        if (p.qtdLancada) {
            for (const Contagens::QtdSetor& q : Contagens::listaPorSetor(c, p.revisao.idCliente).linhas)
                m_qtdGravada.insert(q.idSetor, q.qtd);
        } else {
            // The active employees of every sector, in one read.
            const Tabela t(c,
                QStringLiteral("SELECT CODIGO_SETOR, COUNT(*) FROM EMPREGADO WHERE ID_CLIENTE = :C AND DEMITIDO IS "
                               "NULL AND CODIGO_SETOR IS NOT NULL GROUP BY CODIGO_SETOR"),
                { { QStringLiteral("C"), p.revisao.idCliente } });
            for (qsizetype i = 0; i < t.linhas(); ++i)
                m_qtdCalculada.insert(t.inteiro(i, 0), t.inteiro(i, 1));
        }
        // The plan's actions, in one read.
        const Tabela acoes(c,
            QStringLiteral("SELECT ID_ACAO, DESCRICAO FROM PGR_TAB_ACOES WHERE ID_ACAO IN (SELECT ID_ACAO FROM "
                           "PGR_PLANO_ACAO WHERE ID_CLIENTE = :C AND ID_CODIGO = :R AND REVISAO_ANO_MES = :M)"),
            chave);
        for (qsizetype i = 0; i < acoes.linhas(); ++i)
            m_acoes.insert(acoes.inteiro(i, 0), acoes.valor(i, 1).toString());
        // Every agent the revision's risks and plan name, in one read.
        const Tabela t(c,
            QStringLiteral("SELECT ID_AGENTE, ID_EMPRESA, DESCRICAO, ID_RISCO, CODIGO_ESOCIAL, GRUPO_ESOCIAL, "
                           "DESCRICAO_ORDENADA, MEDIDAS_PROPOSTAS, EFEITOS_NO_ORGANISMO, MEIOS_DE_PROPAGACAO FROM "
                           "AGENTE WHERE ID_AGENTE IN (SELECT ID_AGENTE FROM PGR_INVENTARIO_PERIGOS_RISCOS WHERE "
                           "ID_CLIENTE = :C AND ID_CODIGO = :R AND REVISAO_ANO_MES = :M UNION SELECT ID_AGENTE FROM "
                           "PGR_PLANO_ACAO WHERE ID_CLIENTE = :C AND ID_CODIGO = :R AND REVISAO_ANO_MES = :M)"),
            chave);
        for (qsizetype i = 0; i < t.linhas(); ++i) {
            // An agent may have rows under several companies, in no set order. Each row marks it
            // as existing, but only company 1's row fills the texts, so the outcome does not
            // depend on which comes first.
            Agente& a = m_agentes[t.inteiro(i, 0)];
            a.existe = true;
            if (t.inteiro(i, 1) != 1)
                continue;
            a.descricao = t.texto(i, 2);
            a.idRisco = t.texto(i, 3);
            a.codigoEsocial = t.texto(i, 4);
            a.grupoEsocial = t.texto(i, 5);
            a.descricaoOrdenada = t.texto(i, 6);
            a.medidasPropostas = t.valor(i, 7).toString();
            a.efeitos = t.valor(i, 8).toString();
            a.meiosPropagacao = t.valor(i, 9).toString();
        }
    }
    // An unknown id gives a shared empty agent, so callers can read its fields without a test.
    // References stay valid because the map is not changed after construction.
    const Agente& agente(int id)
    {
        static const Agente kNenhum;
        const auto it = m_agentes.find(id);
        return it == m_agentes.end() ? kNenhum : it->second;
    }
    QString acao(int id) const { return m_acoes.value(id); }
    // Reads each description once per id and keeps it, even when it is empty, so a repeated danger
    // costs no further query.
    QString perigo(int id)
    {
        if (!m_perigos.contains(id))
            m_perigos.insert(id, Geral::RetornaDescPerigo(m_c, id));
        return m_perigos.value(id);
    }
    // A sector with no recorded count or no active employee is absent from the map and gives 0.
    int qtdEmp(int idSetor) const
    {
        return m_p.qtdLancada ? m_qtdGravada.value(idSetor, 0) : m_qtdCalculada.value(idSetor, 0);
    }

private:
    Connection& m_c;
    const Parametros& m_p;
    std::unordered_map<int, Agente> m_agentes;
    QHash<int, QString> m_acoes, m_perigos;
    QHash<int, int> m_qtdGravada, m_qtdCalculada;
};

using ChaveGHE = std::pair<int, int>;

// Orders plan and inventory rows by group key, sector, GHE, risk order and agent. The sort is
// stable, so rows equal in all five keep the order they were added in; for the plan that is the
// select's order, which ends with the action id.
template <typename Linha> void ordena(QList<Linha>& l)
{
    std::stable_sort(l.begin(), l.end(), [](const Linha& a, const Linha& b) {
        using Geral::Pt;
        return std::tuple(Pt(a.agrupamento), Pt(a.descSetor), Pt(a.descGhe), a.riscoOrd, Pt(a.descAgente))
            < std::tuple(Pt(b.agrupamento), Pt(b.descSetor), Pt(b.descGhe), b.riscoOrd, Pt(b.descAgente));
    });
}

// Reports the share done as a whole percentage, 3 of 8 giving 37, and then turns a cancel into an
// exception. Called once per row at the top of the loops, it also bounds how long a cancel waits.
void avanca(const zk::Progresso& progresso, qsizetype feito, qsizetype total)
{
    if (total > 0)
        progresso.avanca(int(feito * 100 / total));
    if (progresso.cancelou())
        throw zk::AbortoSilencioso();
}

} // namespace

QStringList colunasRisco()
{
    // The list is written with a space after each comma, so the pieces need the trim below to
    // match the column names.
    QStringList l = kColunasRisco.split(QLatin1Char(','));
    for (QString& s : l)
        s = s.trimmed();
    return l;
}

// The returned client, code and month are the key under which the revision's other tables are
// read. The values are taken by position, so the select list and the braces must change together.
Revisao revisao(Connection& c, int idCodigo)
{
    const auto rows = Sql::rows(c,
        QStringLiteral(
            "SELECT ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, DATA_INICIO, DATA_FIM FROM PGR WHERE ID_CODIGO = :R"),
        { { QStringLiteral("R"), idCodigo } });
    if (rows.empty())
        throw zk::Error(QStringLiteral("Não há um PGR cadastrado !!!"));
    const QSqlRecord& r = rows.front();
    return { r.value(0).toInt(), r.value(1).toInt(), r.value(2).toString().trimmed(), r.value(3).toDate(),
        r.value(4).toDate() };
}

// Each description is cut to 80 characters and filled with "0" to a fixed width, so the sector and
// GHE parts do not run into each other. An empty description adds nothing. The key comes from the
// texts, not the ids, and the map section merges neighbouring rows whose keys are equal.
QString agrupamento(const QString& setor, const QString& ghe)
{
    const auto parte = [](const QString& t) {
        return t.isEmpty() ? QString() : Geral::PADLCHAR(t.left(80), QStringLiteral("0"), 80);
    };
    return parte(setor) + parte(ghe);
}

// Shifts the slot by one so that an unknown or empty letter gets 0 and sorts ahead of the known
// ones: "F" 1, "Q" 2, "B" 3, "E" 4, "X" 5.
int riscoOrd(const QString& letra)
{
    return grupo(letra) + 1;
}

QString descRisco(const QString& letra)
{
    return Geral::RetornaDescRisco(letra).left(20);
}

// Gives nothing when either month is blank or malformed, which prepara turns into an error naming
// the action. "202401" and "202403" give 1 January to 31 March 2024 with its length in words.
std::optional<Periodo> periodo(const QString& anoMesInicio, const QString& anoMesFim)
{
    // A month that is not "YYYYMM" is refused as an empty one.
    const auto mes = [](const QString& t) -> QDate {
        const QString s = t.trimmed();
        bool okA = false, okM = false;
        const int ano = s.left(4).toInt(&okA);
        const int m = s.mid(4).toInt(&okM);
        // The length test also refuses a text such as "2024031", whose parts would both parse. A
        // month like "202413" passes here but makes an invalid date, which the isValid() test
        // below catches.
        if (s.size() != 6 || !okA || !okM)
            return {};
        return QDate(ano, m, 1);
    };
    const QDate ini = mes(anoMesInicio);
    QDate fim = mes(anoMesFim);
    if (!ini.isValid() || !fim.isValid())
        return std::nullopt;
    // The end was parsed as day 1; moving it to the month's last day before measuring makes the
    // closing month count in full.
    fim.setDate(fim.year(), fim.month(), Geral::UltDiaDoMes(fim));
    return Periodo { ini, fim, Geral::AnoMesDiaExtenso(Geral::DifDataAnoMesDia(ini, fim)) };
}

QString descUnidade(const QVariant& codigo, const QString& tipo)
{
    // A blank code is read as none: the editor never stores one, but an
    // older row with it must not stop the document.
    const QString t = codigo.isNull() ? QString() : codigo.toString().trimmed();
    // Type "2" has no unit whatever code is stored, so this comes before the code is parsed.
    if (tipo.trimmed() == QLatin1String("2") || t.isEmpty())
        return QStringLiteral("N/A");
    bool ok = false;
    const int n = t.toInt(&ok);
    const QStringList& l = PerigosRiscos::unidades();
    // The code is a zero-based position in the unit list, and the first four characters of the
    // entry are dropped. A code that is not a number or lies outside the list gives an empty text,
    // not "N/A".
    return ok && n >= 0 && n < l.size() ? l.at(n).mid(4) : QString();
}

// Only "1" is quantitative; a blank or unknown type reads as qualitative.
QString tipoAvaliacao(const QString& tipo)
{
    return tipo.trimmed() == QLatin1String("1") ? QStringLiteral("Quantitativa") : QStringLiteral("Qualitativa");
}

// Builds 24 consecutive captions from the start month, or none for an invalid date. A start in
// November 2024 gives captions up to October 2026.
QStringList legendasMeses(const QDate& inicio)
{
    QStringList l;
    if (!inicio.isValid())
        return l;
    // Counting from day 1 keeps the day of the start date out of the month arithmetic.
    const QDate base(inicio.year(), inicio.month(), 1);
    for (int k = 0; k < 24; ++k) {
        const QDate d = base.addMonths(k);
        l << (Geral::MesExtenso(d.month()).left(3) + QLatin1Char('/') + QString::number(d.year())).toUpper();
    }
    return l;
}

// Month first, the reverse of the stored "YYYYMM": March 2024 gives "032024". An invalid date
// gives an empty text.
QString mesAno(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("MMyyyy")) : QString();
}

// Decodes a size letter followed by a group letter: "MQ" reads flags[1][1] and "GA" reads
// flags[2][4]. Only the size letter is accepted in lower case, and an unknown name gives the same
// empty text as a flag that is not set.
QString LinhaInventario::flag(const QString& nome) const
{
    const int t = tamanho(nome.left(1).toUpper());
    const QString g = nome.mid(1);
    // The pages call the fifth group "A" while the data stores "X", so "A" is mapped here by hand.
    const int gi = g == QLatin1String("A") ? 4 : grupo(g);
    return t >= 0 && gi >= 0 && gi < 5 && flags[t][gi] ? QStringLiteral("S") : QString();
}

// Builds the message that stops the document when a plan action has no valid period. Ids appear
// beside the descriptions so the row can be found even if a description is blank; "\r" separates
// the lines.
QString semPeriodo(int idSetor, const QString& descSetor, int idGhe, const QString& descGhe, int idAgente,
    const QString& descRiscoAgente, const QString& descAgente, int idAcao, const QString& descAcao)
{
    const QString dois = QStringLiteral("  ");
    return ISO_8859::ConvStr(
        QStringLiteral("A ação abaixo não foi informadoo periodo INICIAL/FINAL da ação. \r\rSetor: ")
        + QString::number(idSetor) + dois + descSetor + QStringLiteral("\rGHE: ") + QString::number(idGhe) + dois
        + descGhe + QStringLiteral("\rAgente: ") + QString::number(idAgente) + dois + QLatin1Char('(') + descRiscoAgente
        + QStringLiteral(") - ") + descAgente + QStringLiteral("\rAção: ") + QString::number(idAcao) + dois + descAcao
        + QStringLiteral("\r\rLance essa informação no PGR e tente novamente."));
}

// A generic action belongs to no sector, GHE or agent, so the action alone identifies it.
QString semPeriodoGenerica(int idAcao, const QString& descAcao)
{
    return ISO_8859::ConvStr(
        QStringLiteral("A ação genérica abaixo não foi informadoo periodo INICIAL/FINAL da ação. \r\rAção: ")
        + QString::number(idAcao) + QStringLiteral("  ") + descAcao
        + QStringLiteral("\r\rLance essa informação no PGR e tente novamente."));
}

// Works in two passes: the first gives each sector a fixed column and page in order of
// description, the second makes one row per agent and page and ticks the sectors where the agent
// occurs. The outputs are cleared first, so they may be reused, and an empty input leaves both
// empty.
void montaAEP(const QList<FonteAEP>& fontes, QList<ColunaSetor>& colunas, QList<LinhaAEP>& aep)
{
    colunas.clear();
    aep.clear();
    QList<FonteAEP> porSetor = fontes;
    std::stable_sort(porSetor.begin(), porSetor.end(),
        [](const FonteAEP& a, const FonteAEP& b) { return Geral::MenorTexto(a.descricaoSetor, b.descricaoSetor); });
    QHash<int, qsizetype> coluna; // sector -> its index in `colunas`
    int col = 1, pagina = 1, item = 1;
    for (const FonteAEP& f : porSetor) {
        // A sector comes once per ergonomic risk row but takes a single column.
        if (coluna.contains(f.idSetor))
            continue;
        coluna.insert(f.idSetor, colunas.size());
        colunas.append({ f.idSetor, col, pagina, item, f.descricaoSetor });
        ++item;
        // Ten columns fit a page: the 10th sector gets page 1, column 10, and the 11th gets page
        // 2, column 1, while the item number runs on to 11.
        if (++col > 10) {
            col = 1;
            ++pagina;
        }
    }
    QList<FonteAEP> porAgente = fontes;
    std::stable_sort(porAgente.begin(), porAgente.end(), [](const FonteAEP& a, const FonteAEP& b) {
        using Geral::Pt;
        return std::tuple(Pt(a.descricaoOrdenada), Pt(a.descricaoSetor))
            < std::tuple(Pt(b.descricaoOrdenada), Pt(b.descricaoSetor));
    });
    for (const FonteAEP& f : porAgente) {
        // The lookup cannot miss, because the first pass gave a column to the sector of each
        // source.
        const ColunaSetor& s = colunas.at(coluna.value(f.idSetor));
        // A row is identified by agent and page together, so an agent present in sectors 3 and 12
        // of the column order gets two rows, one on page 1 and one on page 2.
        auto it = std::find_if(aep.begin(), aep.end(),
            [&](const LinhaAEP& l) { return l.descricaoOrdenada == f.descricaoOrdenada && l.paginaGrupo == s.pagina; });
        if (it == aep.end()) {
            aep.append(LinhaAEP {});
            // Appending may move the list's storage, so the iterator is taken again afterwards.
            it = aep.end() - 1;
        }
        // Gives the row the headings of all sectors on its page, including those without the
        // agent, whose item and tick stay at their defaults. Columns count from 1 and the array
        // from 0.
        for (const ColunaSetor& o : colunas)
            if (o.pagina == s.pagina)
                it->colunas[o.coluna - 1].desc = o.desc;
        it->paginaGrupo = s.pagina;
        it->descricaoDetalhada = f.descricaoDetalhada;
        it->medidasControle = f.medidasControle;
        it->descricaoOrdenada = f.descricaoOrdenada;
        it->codigoEsocial = f.codigoEsocial;
        it->grupoEsocial = f.grupoEsocial;
        LinhaAEP::Coluna& propria = it->colunas[s.coluna - 1];
        propria.item = s.item;
        propria.desc = s.desc;
        propria.check = true;
    }
    // The rows were created agent by agent; putting the page first brings the rows of each page
    // together.
    std::stable_sort(aep.begin(), aep.end(), [](const LinhaAEP& a, const LinhaAEP& b) {
        return std::tuple(a.paginaGrupo, Geral::Pt(a.descricaoOrdenada))
            < std::tuple(b.paginaGrupo, Geral::Pt(b.descricaoOrdenada));
    });
}

// Returns the complete set by value, or throws: zk::Error for the first action found without a
// valid period, zk::AbortoSilencioso on a cancel.
Dados prepara(Connection& c, const Parametros& p, const zk::Progresso& progresso)
{
    const Revisao& rev = p.revisao;
    // The key shared by the revision's reads. X carries the marker that generic actions hold in
    // place of a sector and GHE, used to keep such rows out of the GHE and risk selects.
    const zk::data::Params chave { { QStringLiteral("C"), rev.idCliente }, { QStringLiteral("R"), rev.idCodigo },
        { QStringLiteral("M"), rev.anoMes }, { QStringLiteral("X"), PlanoAcao::kGenerica } };
    Consultas q(c, p, chave);
    Dados d;

    // The sectors of the client that go into the document: active, not left
    // out of the PGR and in the chosen set.
    const Tabela setores(c, QStringLiteral("SELECT * FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), rev.idCliente } });
    // Holds the row number in the table read above, needed to build the row maps, with the texts
    // used repeatedly.
    struct Setor {
        qsizetype linha;
        QString descricao, detalhada, responsavel;
    };
    std::map<int, Setor> ss;
    {
        const int desativado = setores.coluna("DESATIVADO"), foraDoPGR = setores.coluna("DESATIVAR_NO_PGR"),
                  codigo = setores.coluna("CODIGO"), descricao = setores.coluna("DESCRICAO"),
                  detalhada = setores.coluna("DESCRICAO_DETALHADA"), responsavel = setores.coluna("RESPONSAVEL");
        for (qsizetype i = 0; i < setores.linhas(); ++i) {
            // A null counts as 0 in both columns, so a sector stays in unless one of them is set.
            if (setores.inteiro(i, desativado) >= 1 || setores.inteiro(i, foraDoPGR) > 0)
                continue;
            const int cod = setores.inteiro(i, codigo);
            // An empty choice means all sectors, not none.
            if (!p.setores.isEmpty() && !p.setores.contains(cod))
                continue;
            ss.emplace(cod,
                Setor { i, setores.texto(i, descricao), setores.valor(i, detalhada).toString(),
                    setores.texto(i, responsavel) });
        }
    }

    const Tabela ghes(c,
        QStringLiteral("SELECT ") + kColunasGHE
            + QStringLiteral(" FROM PGR_INVENTARIO WHERE ID_CLIENTE = :C AND ID_CODIGO = :R AND "
                             "REVISAO_ANO_MES = :M AND ID_SETOR <> :X AND ID_GHE <> :X"),
        chave, true);
    struct Ghe {
        qsizetype linha;
        QString descricao, obsMapaRisco;
    };
    std::map<ChaveGHE, Ghe> gs;
    {
        const int setor = ghes.coluna("ID_SETOR"), ghe = ghes.coluna("ID_GHE"), descricao = ghes.coluna("DESCRICAO"),
                  obs = ghes.coluna("OBS_MAPA_RISCO");
        for (qsizetype i = 0; i < ghes.linhas(); ++i)
            gs.emplace(ChaveGHE { ghes.inteiro(i, setor), ghes.inteiro(i, ghe) },
                Ghe { i, ghes.texto(i, descricao), ghes.valor(i, obs).toString() });
    }

    // The risk rows of the revision by sector, GHE and agent.
    const Tabela riscos(c,
        QStringLiteral("SELECT ") + kColunasRisco
            + QStringLiteral(" FROM PGR_INVENTARIO_PERIGOS_RISCOS WHERE ID_CLIENTE = :C AND ID_CODIGO = :R "
                             "AND REVISAO_ANO_MES = :M AND ID_SETOR <> :X"),
        chave, true);
    const int rPerigo = riscos.coluna("ID_PERIGO"), rMapa = riscos.coluna("MAPA_DE_RISCO"),
              rRisco = riscos.coluna("ID_RISCO"), rTipo = riscos.coluna("PERFIL_EXP_TIPO_AVALIACAO"),
              rUnidade = riscos.coluna("PERFIL_EXP_UNIDADE_MEDIDA");
    // The key order is relied on twice: the inventory is built in it, and the map section walks
    // one GHE's agents as a contiguous range. If a key repeats, the first row read is kept.
    std::map<std::tuple<int, int, int>, qsizetype> porRisco;
    {
        const int setor = riscos.coluna("ID_SETOR"), ghe = riscos.coluna("ID_GHE"), agente = riscos.coluna("ID_AGENTE");
        for (qsizetype i = 0; i < riscos.linhas(); ++i)
            porRisco.emplace(
                std::tuple { riscos.inteiro(i, setor), riscos.inteiro(i, ghe), riscos.inteiro(i, agente) }, i);
    }

    // The rows' maps: the GHE's columns, the sector's (DESCRICAO is the
    // GHE's; the sector's is DESC_SETOR), then the row's own.
    const QStringList deSetor { QStringLiteral("ID_CLIENTE"), QStringLiteral("DESCRICAO") };

    // A. The action plan.
    progresso.mostra(QStringLiteral("Processando inventário..."));
    const Tabela planos(c,
        QStringLiteral("SELECT * FROM PGR_PLANO_ACAO WHERE ID_CLIENTE = :C AND ID_CODIGO = :R AND REVISAO_ANO_MES = :M "
                       "ORDER BY ID_SETOR, ID_GHE, ID_AGENTE, ID_ACAO"),
        chave);
    const int pSetor = planos.coluna("ID_SETOR"), pGhe = planos.coluna("ID_GHE"), pAgente = planos.coluna("ID_AGENTE"),
              pAcao = planos.coluna("ID_ACAO"), pObs = planos.coluna("PDCA_OBS_EXEC_OBRA"),
              pInicio = planos.coluna("PRAZO_CONCLUSAO_ANO_MES_0"), pFim = planos.coluna("PRAZO_CONCLUSAO_ANO_MES"),
              pDataIni = planos.coluna("PDCA_D_DATA_INI");
    // The join order decides which value wins for a shared name, here the plan's over the sector's
    // and the GHE's. The rows passed to mapa() must follow the same order.
    Juncao linhaPlano;
    linhaPlano.junta(ghes);
    linhaPlano.junta(setores, deSetor);
    linhaPlano.junta(planos);
    std::vector<qsizetype> genericas;
    const qsizetype nPlanos = planos.linhas();
    for (qsizetype i = 0; i < nPlanos; ++i) {
        avanca(progresso, i + 1, nPlanos);
        const int idSetor = planos.inteiro(i, pSetor), idGhe = planos.inteiro(i, pGhe);
        // Both ids must carry the marker. Such rows are set aside for section B, because they have
        // no sector or GHE to join with.
        if (idSetor == PlanoAcao::kGenerica && idGhe == PlanoAcao::kGenerica) {
            genericas.push_back(i);
            continue;
        }
        const auto s = ss.find(idSetor);
        const auto g = gs.find({ idSetor, idGhe });
        // Also how the sector choice takes effect on the plan: a sector filtered out earlier is
        // missing from the map, so its actions are passed over before their period is checked.
        if (s == ss.end() || g == gs.end())
            continue;
        LinhaPlano l;
        l.campos = linhaPlano.mapa({ g->second.linha, s->second.linha, i });
        l.idSetor = idSetor;
        l.idGhe = idGhe;
        l.idAgente = planos.inteiro(i, pAgente);
        l.idAcao = planos.inteiro(i, pAcao);
        l.descSetor = s->second.descricao;
        l.descGhe = g->second.descricao;
        l.descLocal = s->second.detalhada;
        l.nomeResponsavel = s->second.responsavel;
        l.setorDoResponsavel = l.descSetor;
        l.iniValid = mesAno(rev.inicio);
        l.fimValid = mesAno(rev.fim);
        l.qtdEmp = q.qtdEmp(idSetor);
        // The danger is known only through the inventory row of the same sector, GHE and agent. An
        // action without one is still printed, without a danger description.
        const auto risco = porRisco.find({ idSetor, idGhe, l.idAgente });
        if (risco != porRisco.end()) {
            l.idPerigo = riscos.inteiro(risco->second, rPerigo);
            l.descPerigo = q.perigo(l.idPerigo);
        }
        l.descAcao = q.acao(l.idAcao);
        const Agente& a = q.agente(l.idAgente);
        l.descAgente = a.descricao;
        l.idRisco = a.idRisco;
        l.descRisco = descRisco(l.idRisco);
        l.riscoOrd = riscoOrd(l.idRisco);
        l.possiveisDanos = a.efeitos;
        l.obsExecucao = planos.valor(i, pObs).toString();
        const auto per = periodo(planos.texto(i, pInicio), planos.texto(i, pFim));
        // One bad period stops the whole document instead of dropping the row. The progress is
        // ended before the throw.
        if (!per) {
            progresso.termina();
            throw zk::Error(semPeriodo(
                idSetor, l.descSetor, idGhe, l.descGhe, l.idAgente, l.descRisco, l.descAgente, l.idAcao, l.descAcao));
        }
        l.periodo = *per;
        l.agrupamento = agrupamento(l.descSetor, l.descGhe);
        d.plano.append(std::move(l));
    }
    ordena(d.plano);

    // B. Generic actions, by planned start; a sector choice leaves none.
    if (p.setores.isEmpty()) {
        // PDCA_D_DATA_INI (nulls first, as the database orders them), then
        // the start month: the editors leave the first empty.
        const auto k = [&](qsizetype i) {
            const QVariant& v = planos.valor(i, pDataIni);
            // False sorts before true, so rows without a date come first. Among equal dates the
            // "YYYYMM" text decides, and it sorts as text in calendar order.
            return std::tuple(!v.isNull(), v.toDateTime(), planos.texto(i, pInicio));
        };
        std::stable_sort(genericas.begin(), genericas.end(), [&](qsizetype a, qsizetype b) { return k(a) < k(b); });
        Juncao linhaGenerica;
        linhaGenerica.junta(planos);
        QSet<int> vistas;
        for (const qsizetype i : genericas) {
            LinhaGenerica l;
            l.campos = linhaGenerica.mapa({ i });
            l.idAcao = planos.inteiro(i, pAcao);
            l.descAcao = q.acao(l.idAcao);
            const auto per = periodo(planos.texto(i, pInicio), planos.texto(i, pFim));
            if (!per) {
                progresso.termina();
                throw zk::Error(semPeriodoGenerica(l.idAcao, l.descAcao));
            }
            l.periodo = *per;
            d.genericas.append(l);
            // The second list keeps each action once, with its earliest row in the sorted order.
            // If action 7 starts in 202401 and again in 202406, both rows go to genericas and only
            // the January one to genericas5W2H.
            if (!vistas.contains(l.idAcao)) {
                vistas.insert(l.idAcao);
                d.genericas5W2H.append(l);
            }
        }
    }

    // C. The inventory, with the groups present per sector and per GHE.
    Juncao linhaInventario;
    linhaInventario.junta(ghes);
    linhaInventario.junta(setores, deSetor);
    linhaInventario.junta(riscos);
    std::map<int, Grupos> gruposSetor;
    std::map<ChaveGHE, Grupos> gruposGHE;
    qsizetype feito = 0;
    // Goes through the indexed keys, so rows arrive by sector, GHE and agent, and a repeated key
    // yields one row.
    for (const auto& [k, risco] : porRisco) {
        avanca(progresso, ++feito, qsizetype(porRisco.size()));
        const auto [idSetor, idGhe, idAgente] = k;
        const auto s = ss.find(idSetor);
        const auto g = gs.find({ idSetor, idGhe });
        if (s == ss.end() || g == gs.end())
            continue;
        const Agente& a = q.agente(idAgente);
        // Drops a risk whose agent is in no catalogue at all, whereas the plan above keeps its
        // action with blank agent texts.
        if (!a.existe)
            continue;
        LinhaInventario l;
        l.idRisco = a.idRisco;
        // In AET mode only ergonomic rows pass. The test comes before the groups are recorded, so
        // the lists of groups present are limited in the same way.
        if (p.aet && l.idRisco != QLatin1String("E"))
            continue;
        l.campos = linhaInventario.mapa({ g->second.linha, s->second.linha, risco });
        l.idSetor = idSetor;
        l.idGhe = idGhe;
        l.idAgente = idAgente;
        l.idPerigo = riscos.inteiro(risco, rPerigo);
        l.codigo = idSetor;
        l.descSetor = s->second.descricao;
        l.descGhe = g->second.descricao;
        l.descLocal = s->second.detalhada;
        l.obsMapaRisco = g->second.obsMapaRisco;
        l.mapaDeRisco = riscos.texto(risco, rMapa);
        l.qtdEmp = q.qtdEmp(idSetor);
        const QString tipo = riscos.texto(risco, rTipo);
        l.tipoAvaliacao = tipoAvaliacao(tipo);
        l.descAgente = a.descricao;
        l.descRisco = descRisco(l.idRisco);
        l.riscoOrd = riscoOrd(l.idRisco);
        // A risk without a known letter still gets its inventory row but marks no group; the test
        // also keeps -1 from being used as an index.
        if (const int gi = grupo(l.idRisco); gi >= 0) {
            gruposSetor[idSetor][gi] = true;
            gruposGHE[{ idSetor, idGhe }][gi] = true;
        }
        if (l.idRisco == QLatin1String("E"))
            d.fontesAEP.append({ a.descricao, a.codigoEsocial, a.grupoEsocial, a.descricaoOrdenada, a.medidasPropostas,
                idSetor, l.descSetor });
        l.possiveisDanos = a.efeitos;
        l.meiosPropagacao = a.meiosPropagacao;
        l.descUnidade = descUnidade(riscos.valor(risco, rUnidade), tipo);
        l.descPerigo = q.perigo(l.idPerigo);
        l.agrupamento = agrupamento(l.descSetor, l.descGhe);
        d.inventario.append(std::move(l));
    }
    progresso.termina();
    // The sector list carries 0 as its GHE id, because its flags cover all the sector's GHEs.
    for (const auto& [s, gr] : gruposSetor)
        d.setoresRiscos.append({ s, 0, gr });
    for (const auto& [k, gr] : gruposGHE)
        d.ghesRiscos.append({ k.first, k.second, gr });

    // D. The AEP matrix.
    montaAEP(d.fontesAEP, d.colunasSetores, d.aep);

    // E. Active sectors without risks.
    QSet<int> comRiscos;
    for (const LinhaInventario& l : d.inventario)
        comRiscos.insert(l.codigo);
    Juncao linhaSetor;
    linhaSetor.junta(setores);
    for (const auto& [codigo, s] : ss) {
        if (s.descricao.isEmpty() || comRiscos.contains(codigo))
            continue;
        LinhaInventario l;
        l.campos = linhaSetor.mapa({ s.linha });
        // These rows are built from the sector's record alone, so the revision's key is added by
        // hand.
        l.campos.insert(QStringLiteral("ID_CODIGO"), rev.idCodigo);
        l.campos.insert(QStringLiteral("REVISAO_ANO_MES"), rev.anoMes);
        l.idSetor = codigo;
        l.idGhe = 1;
        l.descSetor = s.descricao;
        l.descGhe = kSemRiscos;
        l.agrupamento = agrupamento(s.descricao, kSemRiscos);
        l.semRisco = true;
        d.inventario.append(std::move(l));
    }
    // Sorted only now, so that the added rows fall into their sectors' places. The next section
    // compares each row with the previous one and needs equal keys side by side.
    ordena(d.inventario);

    // F. One row per sector and GHE for the map: the values of its last
    // inventory row, flags from every risk of the GHE (also in AET mode).
    for (const LinhaInventario& l : d.inventario) {
        // A new key starts a map row and a repeated key overwrites it, so three agents of one GHE
        // leave a single row with the third one's values.
        if (d.mapa.isEmpty() || d.mapa.last().agrupamento != l.agrupamento)
            d.mapa.append(l);
        else
            d.mapa.last() = l;
        LinhaInventario& m = d.mapa.last();
        // Rows without risks have no agent or danger, so the ids are raised to at least 1.
        m.idAgente = std::max(m.idAgente, 1);
        m.idPerigo = std::max(m.idPerigo, 1);
        m.codigo = std::max(m.codigo, 1);
    }
    for (LinhaInventario& m : d.mapa) {
        m.flags = {};
        // Agent 0 makes the search start at the GHE's first agent, and the loop ends as soon as
        // the sector or GHE changes. It reads porRisco instead of the inventory, which is why AET
        // mode does not narrow the flags.
        for (auto it = porRisco.lower_bound({ m.idSetor, m.idGhe, 0 });
             it != porRisco.end() && std::get<0>(it->first) == m.idSetor && std::get<1>(it->first) == m.idGhe; ++it) {
            // The risk letter here is the one stored on the risk row, not the catalogue's as in
            // the inventory.
            const QString mapa = riscos.texto(it->second, rMapa), idRisco = riscos.texto(it->second, rRisco);
            const int t = tamanho(mapa);
            const int gi = grupo(idRisco);
            // Both letters must be known: "M" with "Q" sets flags[1][1], which flag("MQ") then
            // reports as "S". The row is still added to riscosMapa when one is missing.
            if (t >= 0 && gi >= 0)
                m.flags[t][gi] = true;
            LinhaInventario a;
            a.agrupamento = m.agrupamento;
            a.idSetor = m.idSetor;
            a.idGhe = m.idGhe;
            a.idAgente = std::get<2>(it->first);
            a.idRisco = idRisco;
            a.mapaDeRisco = mapa;
            a.descAgente = q.agente(a.idAgente).descricao;
            d.riscosMapa.append(std::move(a));
        }
    }

    // G. The schedule captions.
    if (!d.plano.isEmpty())
        d.mesesPlano = legendasMeses(rev.inicio);
    // Both caption lists start at the revision's first month, not at the first action's, and a
    // list without actions gets no captions.
    if (!d.genericas.isEmpty())
        d.mesesGenericas = legendasMeses(rev.inicio);
    return d;
}

} // namespace DadosPGR
