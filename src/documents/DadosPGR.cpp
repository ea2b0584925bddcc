#include "documents/DadosPGR.h"

#include "core/GeralDatas.h"
#include "core/GeralDominio.h"
#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "core/ISO_8859.h"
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

namespace DadosPGR {

namespace Sql = zk::data::Sql;

namespace {

const QString kSemRiscos = QStringLiteral("SEM_RISCOS");

// The columns the pages read: the photos and the map symbol stay behind.
const QString kColunasGHE = QStringLiteral(
    "REVISAO_ANO_MES, ID_CODIGO, ID_CLIENTE, ID_SETOR, ID_GHE, DESCRICAO, DETALHAMENTO, OUTROS, "
    "OBS_INFORMACOES_ADICIONAIS, OBS_MAPA_RISCO, ID_LAUDO_AMBIENTAL, ID_RESPONSAVEL_SST, EQUIPE, AREA, DEPARTAMENTO, "
    "GERENTE_AREA, ENCARREGADO_AREA, MOTIVO_AVALIACAO");
const QString kColunasRisco = QStringLiteral(
    "ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_SETOR, ID_GHE, ID_AGENTE, ID_PERIGO, ID_RISCO, "
    "PERFIL_EXP_FONTES_CIRC, NORMATIZACAO_LEI_NR_NBR, NORMATIZACAO_LIMITE_EXPOSICAO, PERFIL_EXP_INTENS_CONC, "
    "PERFIL_EXP_TECNICA_UTIL, PERFIL_EXP_TIPO_AVALIACAO, PERFIL_EXP_UNIDADE_MEDIDA, MED_CONT_EXIST_POAD, "
    "MED_CONT_EXIST_POAD_EFICAZ, MED_CONT_EXIST_EPC, MED_CONT_EXIST_EPC_EFICAZ, MED_CONT_EXIST_EPI, "
    "MED_CONT_EXIST_EPI_EFICAZ, AVALIA_RESULT_G, AVALIA_RESULT_E, AVALIA_RESULT_P, AVALIA_RESULT_S, "
    "AVALIA_RESULT_RISCO, AVALIA_RESULT_PRAZO, COR_SEVERIDADE, COR_SEVERIDADE_FONTE, COR_IMPACTO, "
    "COR_IMPACTO_FONTE, COR_PRAZO, COR_PRAZO_FONTE, CRITERIO_MONITORACAO_EXP, DEFINICOES_ACOES_NECESSARIAS, "
    "OBS_INF_ADICIONAIS, MAPA_DE_RISCO, PLANO_DE_ACAO");

QVariantMap mapa(const QSqlRecord& r)
{
    QVariantMap m;
    for (int i = 0; i < r.count(); ++i)
        m.insert(r.fieldName(i), r.value(i));
    return m;
}

// The rows of the GHE and its risks as the pages print them: their memo
// columns (text blobs, read as bytes) become text; neither select holds a
// picture.
QVariantMap mapaTextos(const QSqlRecord& r)
{
    QVariantMap m = mapa(r);
    for (auto it = m.begin(); it != m.end(); ++it)
        if (it->typeId() == QMetaType::QByteArray)
            *it = it->isNull() ? QVariant(QMetaType::fromType<QString>())
                               : QVariant(QString::fromUtf8(it->toByteArray()));
    return m;
}

QString texto(const QVariantMap& m, const char* col)
{
    return m.value(QLatin1String(col)).toString().trimmed();
}

int inteiro(const QVariantMap& m, const char* col)
{
    return m.value(QLatin1String(col)).toInt();
}

// The group slot of a letter: F, Q, B, E, A (for "X"); -1 for any other.
int grupo(const QString& letra)
{
    static const QString kLetras = QStringLiteral("FQBEX");
    return letra.size() == 1 ? int(kLetras.indexOf(letra.at(0))) : -1;
}

int tamanho(const QString& mapa)
{
    static const QString kTamanhos = QStringLiteral("PMG");
    return mapa.size() == 1 ? int(kTamanhos.indexOf(mapa.at(0))) : -1;
}

struct Agente {
    bool existe = false; // in any company's catalogue
    QVariantMap campos; // company 1's row; empty when it has none
};

// The look-ups read once per key while the tables are built.
class Consultas {
public:
    Consultas(Connection& c, const Parametros& p)
        : m_c(c)
        , m_p(p)
    {
        if (p.qtdLancada)
            for (const Contagens::QtdSetor& q : Contagens::listaPorSetor(c, p.revisao.idCliente).linhas)
                m_qtdGravada.insert(q.idSetor, q.qtd);
    }
    const Agente& agente(int id)
    {
        auto it = m_agentes.find(id);
        if (it != m_agentes.end())
            return it->second;
        Agente a;
        for (const QSqlRecord& r :
            Sql::rows(m_c, QStringLiteral("SELECT * FROM AGENTE WHERE ID_AGENTE = :A ORDER BY ID_EMPRESA"),
                { { QStringLiteral("A"), id } })) {
            a.existe = true;
            if (r.value(QStringLiteral("ID_EMPRESA")).toInt() == 1)
                a.campos = mapa(r);
        }
        return m_agentes.emplace(id, a).first->second;
    }
    QString acao(int id)
    {
        if (!m_acoes.contains(id))
            m_acoes.insert(id, PlanoAcao::descricaoAcao(m_c, id).value_or(QString()));
        return m_acoes.value(id);
    }
    QString perigo(int id)
    {
        if (!m_perigos.contains(id))
            m_perigos.insert(id, Geral::RetornaDescPerigo(m_c, id));
        return m_perigos.value(id);
    }
    int qtdEmp(int idSetor)
    {
        if (m_p.qtdLancada)
            return m_qtdGravada.value(idSetor, 0);
        if (!m_qtdCalculada.contains(idSetor))
            m_qtdCalculada.insert(idSetor, Geral::CalcQtdTrabSetor(m_c, m_p.revisao.idCliente, idSetor));
        return m_qtdCalculada.value(idSetor);
    }

private:
    Connection& m_c;
    const Parametros& m_p;
    std::map<int, Agente> m_agentes;
    QHash<int, QString> m_acoes, m_perigos;
    QHash<int, int> m_qtdGravada, m_qtdCalculada;
};

using ChaveGHE = std::pair<int, int>;

// The sectors of the client that go into the document: active, not left out
// of the PGR and in the chosen set.
std::map<int, QVariantMap> setores(Connection& c, const Parametros& p)
{
    std::map<int, QVariantMap> s;
    for (const QSqlRecord& r : Sql::rows(c, QStringLiteral("SELECT * FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C"),
             { { QStringLiteral("C"), p.revisao.idCliente } })) {
        QVariantMap m = mapa(r);
        if (inteiro(m, "DESATIVADO") >= 1 || inteiro(m, "DESATIVAR_NO_PGR") > 0)
            continue;
        const int codigo = inteiro(m, "CODIGO");
        if (!p.setores.isEmpty() && !p.setores.contains(codigo))
            continue;
        s.emplace(codigo, std::move(m));
    }
    return s;
}

std::map<ChaveGHE, QVariantMap> ghes(Connection& c, const Revisao& r)
{
    std::map<ChaveGHE, QVariantMap> g;
    for (const QSqlRecord& rec : Sql::rows(c,
             QStringLiteral("SELECT ") + kColunasGHE
                 + QStringLiteral(" FROM PGR_INVENTARIO WHERE ID_CLIENTE = :C AND ID_CODIGO = :R AND "
                                  "REVISAO_ANO_MES = :M AND ID_SETOR <> :X AND ID_GHE <> :X"),
             { { QStringLiteral("C"), r.idCliente }, { QStringLiteral("R"), r.idCodigo },
                 { QStringLiteral("M"), r.anoMes }, { QStringLiteral("X"), PlanoAcao::kGenerica } })) {
        QVariantMap m = mapaTextos(rec);
        g.emplace(ChaveGHE { inteiro(m, "ID_SETOR"), inteiro(m, "ID_GHE") }, std::move(m));
    }
    return g;
}

// The columns of the GHE and the sector under their names (DESCRICAO is
// the GHE's; the sector's is DESC_SETOR), then `linha`'s.
QVariantMap junta(const QVariantMap& setor, const QVariantMap& ghe, const QVariantMap& linha)
{
    QVariantMap m = ghe;
    for (auto it = setor.begin(); it != setor.end(); ++it)
        if (it.key() != QLatin1String("ID_CLIENTE") && it.key() != QLatin1String("DESCRICAO"))
            m.insert(it.key(), it.value());
    for (auto it = linha.begin(); it != linha.end(); ++it)
        m.insert(it.key(), it.value());
    return m;
}

template <typename Linha> void ordena(QList<Linha>& l)
{
    std::stable_sort(l.begin(), l.end(), [](const Linha& a, const Linha& b) {
        return std::tie(a.agrupamento, a.descSetor, a.descGhe, a.riscoOrd, a.descAgente)
            < std::tie(b.agrupamento, b.descSetor, b.descGhe, b.riscoOrd, b.descAgente);
    });
}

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
    QStringList l = kColunasRisco.split(QLatin1Char(','));
    for (QString& s : l)
        s = s.trimmed();
    return l;
}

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

QString agrupamento(const QString& setor, const QString& ghe)
{
    const auto parte = [](const QString& t) {
        return t.isEmpty() ? QString() : Geral::PADLCHAR(t.left(80), QStringLiteral("0"), 80);
    };
    return parte(setor) + parte(ghe);
}

int riscoOrd(const QString& letra)
{
    return grupo(letra) + 1;
}

QString descRisco(const QString& letra)
{
    return Geral::RetornaDescRisco(letra).left(20);
}

std::optional<Periodo> periodo(const QString& anoMesInicio, const QString& anoMesFim)
{
    // A month that is not "YYYYMM" is refused as an empty one.
    const auto mes = [](const QString& t) -> QDate {
        const QString s = t.trimmed();
        bool okA = false, okM = false;
        const int ano = s.left(4).toInt(&okA);
        const int m = s.mid(4).toInt(&okM);
        if (s.size() != 6 || !okA || !okM)
            return {};
        return QDate(ano, m, 1);
    };
    const QDate ini = mes(anoMesInicio);
    QDate fim = mes(anoMesFim);
    if (!ini.isValid() || !fim.isValid())
        return std::nullopt;
    fim.setDate(fim.year(), fim.month(), Geral::UltDiaDoMes(fim));
    return Periodo { ini, fim, Geral::AnoMesDiaExtenso(Geral::DifDataAnoMesDia(ini, fim)) };
}

QString descUnidade(const QVariant& codigo, const QString& tipo)
{
    // A blank code is read as none: the editor never stores one, but an
    // older row with it must not stop the document.
    const QString t = codigo.isNull() ? QString() : codigo.toString().trimmed();
    if (tipo.trimmed() == QLatin1String("2") || t.isEmpty())
        return QStringLiteral("N/A");
    bool ok = false;
    const int n = t.toInt(&ok);
    const QStringList& l = PerigosRiscos::unidades();
    return ok && n >= 0 && n < l.size() ? l.at(n).mid(4) : QString();
}

QString tipoAvaliacao(const QString& tipo)
{
    return tipo.trimmed() == QLatin1String("1") ? QStringLiteral("Quantitativa") : QStringLiteral("Qualitativa");
}

QStringList legendasMeses(const QDate& inicio)
{
    QStringList l;
    if (!inicio.isValid())
        return l;
    const QDate base(inicio.year(), inicio.month(), 1);
    for (int k = 0; k < 24; ++k) {
        const QDate d = base.addMonths(k);
        l << (Geral::MesExtenso(d.month()).left(3) + QLatin1Char('/') + QString::number(d.year())).toUpper();
    }
    return l;
}

QString mesAno(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("MMyyyy")) : QString();
}

QString LinhaInventario::flag(const QString& nome) const
{
    const int t = tamanho(nome.left(1).toUpper());
    const QString g = nome.mid(1);
    const int gi = g == QLatin1String("A") ? 4 : grupo(g);
    return t >= 0 && gi >= 0 && gi < 5 && flags[t][gi] ? QStringLiteral("S") : QString();
}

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

QString semPeriodoGenerica(int idAcao, const QString& descAcao)
{
    return ISO_8859::ConvStr(
        QStringLiteral("A ação genérica abaixo não foi informadoo periodo INICIAL/FINAL da ação. \r\rAção: ")
        + QString::number(idAcao) + QStringLiteral("  ") + descAcao
        + QStringLiteral("\r\rLance essa informação no PGR e tente novamente."));
}

void montaAEP(const QList<FonteAEP>& fontes, QList<ColunaSetor>& colunas, QList<LinhaAEP>& aep)
{
    colunas.clear();
    aep.clear();
    QList<FonteAEP> porSetor = fontes;
    std::stable_sort(porSetor.begin(), porSetor.end(),
        [](const FonteAEP& a, const FonteAEP& b) { return a.descricaoSetor < b.descricaoSetor; });
    QHash<int, qsizetype> coluna; // sector -> its index in `colunas`
    int col = 1, pagina = 1, item = 1;
    for (const FonteAEP& f : porSetor) {
        if (coluna.contains(f.idSetor))
            continue;
        coluna.insert(f.idSetor, colunas.size());
        colunas.append({ f.idSetor, col, pagina, item, f.descricaoSetor });
        ++item;
        if (++col > 10) {
            col = 1;
            ++pagina;
        }
    }
    QList<FonteAEP> porAgente = fontes;
    std::stable_sort(porAgente.begin(), porAgente.end(), [](const FonteAEP& a, const FonteAEP& b) {
        return std::tie(a.descricaoOrdenada, a.descricaoSetor) < std::tie(b.descricaoOrdenada, b.descricaoSetor);
    });
    for (const FonteAEP& f : porAgente) {
        const ColunaSetor& s = colunas.at(coluna.value(f.idSetor));
        auto it = std::find_if(aep.begin(), aep.end(),
            [&](const LinhaAEP& l) { return l.descricaoOrdenada == f.descricaoOrdenada && l.paginaGrupo == s.pagina; });
        if (it == aep.end()) {
            aep.append(LinhaAEP {});
            it = aep.end() - 1;
        }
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
    std::stable_sort(aep.begin(), aep.end(), [](const LinhaAEP& a, const LinhaAEP& b) {
        return std::tie(a.paginaGrupo, a.descricaoOrdenada) < std::tie(b.paginaGrupo, b.descricaoOrdenada);
    });
}

Dados prepara(Connection& c, const Parametros& p, const zk::Progresso& progresso)
{
    const Revisao& rev = p.revisao;
    Consultas q(c, p);
    Dados d;
    const std::map<int, QVariantMap> ss = setores(c, p);
    const std::map<ChaveGHE, QVariantMap> gs = ghes(c, rev);
    const QVariantMap chave { { QStringLiteral("C"), rev.idCliente }, { QStringLiteral("R"), rev.idCodigo },
        { QStringLiteral("M"), rev.anoMes }, { QStringLiteral("X"), PlanoAcao::kGenerica } };

    // The risk rows of the revision by sector, GHE and agent.
    std::map<std::tuple<int, int, int>, QVariantMap> riscos;
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT ") + kColunasRisco
                 + QStringLiteral(" FROM PGR_INVENTARIO_PERIGOS_RISCOS WHERE ID_CLIENTE = :C AND ID_CODIGO = :R "
                                  "AND REVISAO_ANO_MES = :M AND ID_SETOR <> :X"),
             chave)) {
        QVariantMap m = mapaTextos(r);
        riscos.emplace(
            std::tuple { inteiro(m, "ID_SETOR"), inteiro(m, "ID_GHE"), inteiro(m, "ID_AGENTE") }, std::move(m));
    }

    // A. The action plan.
    progresso.mostra(QStringLiteral("Processando inventário..."));
    const auto planos = Sql::rows(c,
        QStringLiteral("SELECT * FROM PGR_PLANO_ACAO WHERE ID_CLIENTE = :C AND ID_CODIGO = :R AND REVISAO_ANO_MES = :M "
                       "ORDER BY ID_SETOR, ID_GHE, ID_AGENTE, ID_ACAO"),
        chave);
    std::vector<QVariantMap> genericas;
    qsizetype feito = 0;
    for (const QSqlRecord& r : planos) {
        avanca(progresso, ++feito, qsizetype(planos.size()));
        const QVariantMap item = mapa(r);
        const int idSetor = inteiro(item, "ID_SETOR"), idGhe = inteiro(item, "ID_GHE");
        if (idSetor == PlanoAcao::kGenerica && idGhe == PlanoAcao::kGenerica) {
            genericas.push_back(item);
            continue;
        }
        const auto s = ss.find(idSetor);
        const auto g = gs.find({ idSetor, idGhe });
        if (s == ss.end() || g == gs.end())
            continue;
        LinhaPlano l;
        l.campos = junta(s->second, g->second, item);
        l.idSetor = idSetor;
        l.idGhe = idGhe;
        l.idAgente = inteiro(item, "ID_AGENTE");
        l.idAcao = inteiro(item, "ID_ACAO");
        l.descSetor = texto(s->second, "DESCRICAO");
        l.descGhe = texto(g->second, "DESCRICAO");
        l.descLocal = s->second.value(QStringLiteral("DESCRICAO_DETALHADA")).toString();
        l.nomeResponsavel = texto(s->second, "RESPONSAVEL");
        l.setorDoResponsavel = l.descSetor;
        l.iniValid = mesAno(rev.inicio);
        l.fimValid = mesAno(rev.fim);
        l.qtdEmp = q.qtdEmp(idSetor);
        const auto risco = riscos.find({ idSetor, idGhe, l.idAgente });
        if (risco != riscos.end()) {
            l.idPerigo = inteiro(risco->second, "ID_PERIGO");
            l.descPerigo = q.perigo(l.idPerigo);
        }
        l.descAcao = q.acao(l.idAcao);
        const Agente& a = q.agente(l.idAgente);
        l.descAgente = texto(a.campos, "DESCRICAO");
        l.idRisco = texto(a.campos, "ID_RISCO");
        l.descRisco = descRisco(l.idRisco);
        l.riscoOrd = riscoOrd(l.idRisco);
        l.possiveisDanos = a.campos.value(QStringLiteral("EFEITOS_NO_ORGANISMO")).toString();
        l.obsExecucao = item.value(QStringLiteral("PDCA_OBS_EXEC_OBRA")).toString();
        const auto per = periodo(texto(item, "PRAZO_CONCLUSAO_ANO_MES_0"), texto(item, "PRAZO_CONCLUSAO_ANO_MES"));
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
        std::stable_sort(genericas.begin(), genericas.end(), [](const QVariantMap& a, const QVariantMap& b) {
            // PDCA_D_DATA_INI (nulls first, as the database orders them),
            // then the start month: the editors leave the first empty.
            const auto k = [](const QVariantMap& m) {
                const QVariant v = m.value(QStringLiteral("PDCA_D_DATA_INI"));
                return std::tuple(!v.isNull(), v.toDateTime(), texto(m, "PRAZO_CONCLUSAO_ANO_MES_0"));
            };
            return k(a) < k(b);
        });
        QSet<int> vistas;
        for (const QVariantMap& item : genericas) {
            LinhaGenerica l;
            l.campos = item;
            l.idAcao = inteiro(item, "ID_ACAO");
            l.descAcao = q.acao(l.idAcao);
            const auto per = periodo(texto(item, "PRAZO_CONCLUSAO_ANO_MES_0"), texto(item, "PRAZO_CONCLUSAO_ANO_MES"));
            if (!per) {
                progresso.termina();
                throw zk::Error(semPeriodoGenerica(l.idAcao, l.descAcao));
            }
            l.periodo = *per;
            d.genericas.append(l);
            if (!vistas.contains(l.idAcao)) {
                vistas.insert(l.idAcao);
                d.genericas5W2H.append(l);
            }
        }
    }

    // C. The inventory, with the groups present per sector and per GHE.
    std::map<int, Grupos> gruposSetor;
    std::map<ChaveGHE, Grupos> gruposGHE;
    feito = 0;
    for (const auto& [k, risco] : riscos) {
        avanca(progresso, ++feito, qsizetype(riscos.size()));
        const auto [idSetor, idGhe, idAgente] = k;
        const auto s = ss.find(idSetor);
        const auto g = gs.find({ idSetor, idGhe });
        if (s == ss.end() || g == gs.end())
            continue;
        const Agente& a = q.agente(idAgente);
        if (!a.existe)
            continue;
        LinhaInventario l;
        l.idRisco = texto(a.campos, "ID_RISCO");
        if (p.aet && l.idRisco != QLatin1String("E"))
            continue;
        l.campos = junta(s->second, g->second, risco);
        l.idSetor = idSetor;
        l.idGhe = idGhe;
        l.idAgente = idAgente;
        l.idPerigo = inteiro(risco, "ID_PERIGO");
        l.codigo = idSetor;
        l.descSetor = texto(s->second, "DESCRICAO");
        l.descGhe = texto(g->second, "DESCRICAO");
        l.descLocal = s->second.value(QStringLiteral("DESCRICAO_DETALHADA")).toString();
        l.obsMapaRisco = g->second.value(QStringLiteral("OBS_MAPA_RISCO")).toString();
        l.mapaDeRisco = texto(risco, "MAPA_DE_RISCO");
        l.qtdEmp = q.qtdEmp(idSetor);
        const QString tipo = texto(risco, "PERFIL_EXP_TIPO_AVALIACAO");
        l.tipoAvaliacao = tipoAvaliacao(tipo);
        l.descAgente = texto(a.campos, "DESCRICAO");
        l.descRisco = descRisco(l.idRisco);
        l.riscoOrd = riscoOrd(l.idRisco);
        if (const int gi = grupo(l.idRisco); gi >= 0) {
            gruposSetor[idSetor][gi] = true;
            gruposGHE[{ idSetor, idGhe }][gi] = true;
        }
        if (l.idRisco == QLatin1String("E"))
            d.fontesAEP.append({ texto(a.campos, "DESCRICAO"), texto(a.campos, "CODIGO_ESOCIAL"),
                texto(a.campos, "GRUPO_ESOCIAL"), texto(a.campos, "DESCRICAO_ORDENADA"),
                a.campos.value(QStringLiteral("MEDIDAS_PROPOSTAS")).toString(), idSetor, l.descSetor });
        l.possiveisDanos = a.campos.value(QStringLiteral("EFEITOS_NO_ORGANISMO")).toString();
        l.meiosPropagacao = a.campos.value(QStringLiteral("MEIOS_DE_PROPAGACAO")).toString();
        l.descUnidade = descUnidade(risco.value(QStringLiteral("PERFIL_EXP_UNIDADE_MEDIDA")), tipo);
        l.descPerigo = q.perigo(l.idPerigo);
        l.agrupamento = agrupamento(l.descSetor, l.descGhe);
        d.inventario.append(std::move(l));
    }
    progresso.termina();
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
    for (const auto& [codigo, s] : ss) {
        const QString desc = texto(s, "DESCRICAO");
        if (desc.isEmpty() || comRiscos.contains(codigo))
            continue;
        LinhaInventario l;
        l.campos = s;
        l.campos.insert(QStringLiteral("ID_CODIGO"), rev.idCodigo);
        l.campos.insert(QStringLiteral("REVISAO_ANO_MES"), rev.anoMes);
        l.idSetor = codigo;
        l.idGhe = 1;
        l.descSetor = desc;
        l.descGhe = kSemRiscos;
        l.agrupamento = agrupamento(desc, kSemRiscos);
        l.semRisco = true;
        d.inventario.append(std::move(l));
    }
    ordena(d.inventario);

    // F. One row per sector and GHE for the map: the values of its last
    // inventory row, flags from every risk of the GHE (also in AET mode).
    for (const LinhaInventario& l : d.inventario) {
        if (d.mapa.isEmpty() || d.mapa.last().agrupamento != l.agrupamento)
            d.mapa.append(l);
        else
            d.mapa.last() = l;
        LinhaInventario& m = d.mapa.last();
        m.idAgente = std::max(m.idAgente, 1);
        m.idPerigo = std::max(m.idPerigo, 1);
        m.codigo = std::max(m.codigo, 1);
    }
    for (LinhaInventario& m : d.mapa) {
        m.flags = {};
        for (auto it = riscos.lower_bound({ m.idSetor, m.idGhe, 0 });
             it != riscos.end() && std::get<0>(it->first) == m.idSetor && std::get<1>(it->first) == m.idGhe; ++it) {
            const int t = tamanho(texto(it->second, "MAPA_DE_RISCO"));
            const int gi = grupo(texto(it->second, "ID_RISCO"));
            if (t >= 0 && gi >= 0)
                m.flags[t][gi] = true;
            LinhaInventario a;
            a.agrupamento = m.agrupamento;
            a.idSetor = m.idSetor;
            a.idGhe = m.idGhe;
            a.idAgente = std::get<2>(it->first);
            a.idRisco = texto(it->second, "ID_RISCO");
            a.mapaDeRisco = texto(it->second, "MAPA_DE_RISCO");
            a.descAgente = texto(q.agente(a.idAgente).campos, "DESCRICAO");
            d.riscosMapa.append(std::move(a));
        }
    }

    // G. The schedule captions.
    if (!d.plano.isEmpty())
        d.mesesPlano = legendasMeses(rev.inicio);
    if (!d.genericas.isEmpty())
        d.mesesGenericas = legendasMeses(rev.inicio);
    return d;
}

} // namespace DadosPGR
