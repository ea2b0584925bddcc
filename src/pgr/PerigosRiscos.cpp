/*
 * Reads, checks, saves and deletes the risks of one exposure group, one row per agent, and
 * supplies the texts, symbols and colours that go with them. An edit starts in carrega, which also
 * hands out the raw row as loaded; grava later takes that row back and compares it with the
 * database before updating. Inside grava the order is fixed: normaliza, the revision check,
 * valida, the classification, then the write, with the plan items moved along when the agent
 * changes. kColunas is the shared state: loading, the change check and both write statements go by
 * it.
 */
#include "pgr/PerigosRiscos.h"

#include "pgr/CamposPendentes.h"
#include "pgr/ClassificacaoRisco.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QBuffer>
#include <QPainter>
#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace PerigosRiscos {

namespace {

// The INSERT, UPDATE, DELETE and COUNT statements below spell this table name out again, so a
// rename has to touch them as well as this constant.
const QString kTabela = QStringLiteral("PGR_INVENTARIO_PERIGOS_RISCOS");

// The columns the editor writes besides the key, in the order of the
// statements below.
const QStringList kColunas = {
    QStringLiteral("ID_AGENTE"),
    QStringLiteral("ID_PERIGO"),
    QStringLiteral("ID_RISCO"),
    QStringLiteral("PERFIL_EXP_FONTES_CIRC"),
    QStringLiteral("NORMATIZACAO_LEI_NR_NBR"),
    QStringLiteral("NORMATIZACAO_LIMITE_EXPOSICAO"),
    QStringLiteral("PERFIL_EXP_INTENS_CONC"),
    QStringLiteral("PERFIL_EXP_TECNICA_UTIL"),
    QStringLiteral("PERFIL_EXP_TIPO_AVALIACAO"),
    QStringLiteral("PERFIL_EXP_UNIDADE_MEDIDA"),
    QStringLiteral("MED_CONT_EXIST_POAD"),
    QStringLiteral("MED_CONT_EXIST_POAD_EFICAZ"),
    QStringLiteral("MED_CONT_EXIST_EPC"),
    QStringLiteral("MED_CONT_EXIST_EPC_EFICAZ"),
    QStringLiteral("MED_CONT_EXIST_EPI"),
    QStringLiteral("MED_CONT_EXIST_EPI_EFICAZ"),
    QStringLiteral("AVALIA_RESULT_G"),
    QStringLiteral("AVALIA_RESULT_E"),
    QStringLiteral("AVALIA_RESULT_P"),
    QStringLiteral("AVALIA_RESULT_S"),
    QStringLiteral("AVALIA_RESULT_RISCO"),
    QStringLiteral("AVALIA_RESULT_PRAZO"),
    QStringLiteral("COR_SEVERIDADE"),
    QStringLiteral("COR_SEVERIDADE_FONTE"),
    QStringLiteral("COR_IMPACTO"),
    QStringLiteral("COR_IMPACTO_FONTE"),
    QStringLiteral("COR_PRAZO"),
    QStringLiteral("COR_PRAZO_FONTE"),
    QStringLiteral("CRITERIO_MONITORACAO_EXP"),
    QStringLiteral("OBS_INF_ADICIONAIS"),
    QStringLiteral("MAPA_DE_RISCO"),
    QStringLiteral("IMG_MAPA_RISCO"),
};

// The group's key as statement parameters, under the placeholder names kDaGHE uses. Callers take a
// fresh set for each write and add their own names to it (A, NOVO, ANTIGO, V0 and on), so an added
// name must not repeat one of the key's.
zk::data::Params chave(const GHE& g)
{
    return PGR::parametros(g);
}

// The same key plus the agent, but by column name instead of placeholder, which is the form
// loadRow and requireUnchanged are given. For an update it must carry the agent the row is still
// stored under, not the newly chosen one.
QVariantMap chaveLinha(const GHE& g, int idAgente)
{
    return { { QStringLiteral("ID_CLIENTE"), g.revisao.idCliente }, { QStringLiteral("ID_CODIGO"), g.revisao.idCodigo },
        { QStringLiteral("REVISAO_ANO_MES"), g.revisao.anoMes }, { QStringLiteral("ID_SETOR"), g.idSetor },
        { QStringLiteral("ID_GHE"), g.idGhe }, { QStringLiteral("ID_AGENTE"), idAgente } };
}

// Goes into the statements through %1 or %2. The INSERT in grava doesn't use it but relies on the
// same five placeholders, so renaming one means changing both places.
const QString kDaGHE
    = QStringLiteral("ID_CLIENTE = :C AND ID_CODIGO = :R AND REVISAO_ANO_MES = :M AND ID_SETOR = :S AND ID_GHE = :G");

// An empty text becomes a typed null, so the column gets NULL and not an empty string. Only a
// zero-length text counts: a single space is stored as it is.
QVariant texto(const QString& s)
{
    return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s);
}

// Ends the operation by throwing; the column name travels with the message so the caller can tell
// which field was refused.
void recusa(const QString& mensagem, const char* coluna)
{
    throw zk::ValidationError(mensagem, QLatin1String(coluna));
}

} // namespace

// The position in the list is the stored code: entry 4 begins with " 4". indiceUnidade and
// unidadeLista index by position and don't read the printed number, so an entry may be appended
// but not moved or removed. The list is built once and lives as long as the program, which keeps
// the returned reference valid.
const QStringList& unidades()
{
    static const QStringList l = {
        QStringLiteral(" 0 - Não Informada"),
        QStringLiteral(" 1 - Dose diária de ruído"),
        QStringLiteral(" 2 - Decibel linear (dB (linear))"),
        QStringLiteral(" 3 - Decibel (C) (dB(C))"),
        QStringLiteral(" 4 - Decibel (A) (dB(A))"),
        QStringLiteral(" 5 - metro por segundo ao quadrado (m/s2)"),
        QStringLiteral(" 6 - metro por segundo elevado a 1,75 (m/s1,75)"),
        QStringLiteral(" 7 - parte de vapor ou gás por milhão de partes de ar contaminado (ppm)"),
        QStringLiteral(" 8 - miligrama por metro cúbico de ar (mg/m3)"),
        QStringLiteral(" 9 - fibra por centímetro cúbico (f/cm3)"),
        QStringLiteral("10 - grau Celsius (ºC)"),
        QStringLiteral("11 - metro por segundo (m/s)"),
        QStringLiteral("12 - porcentual"),
        QStringLiteral("13 - lux (lx)"),
        QStringLiteral("14 - unidade formadora de colônias por metro cúbico (ufc/m3)"),
        QStringLiteral("15 - dose diária"),
        QStringLiteral("16 - dose mensal"),
        QStringLiteral("17 - dose trimestral"),
        QStringLiteral("18 - dose anual"),
        QStringLiteral("19 - watt por metro quadrado (W/m2)"),
        QStringLiteral("20 - ampère por metro (A/m)"),
        QStringLiteral("21 - militesla (mT)"),
        QStringLiteral("22 - microtesla (μT)"),
        QStringLiteral("23 - miliampère (mA)"),
        QStringLiteral("24 - quilovolt por metro (kV/m)"),
        QStringLiteral("25 - volt por metro (V/m)"),
        QStringLiteral("26 - joule por metro quadrado (J/m2)"),
        QStringLiteral("27 - milijoule por centímetro quadrado (mJ/cm2)"),
        QStringLiteral("28 - milisievert (mSv)"),
        QStringLiteral("29 - milhão de partículas por decímetro cúbico (mppdc)"),
        QStringLiteral("30 - umidade relativa do ar (UR (%))"),
    };
    return l;
}

// Index 4, " 4 - Decibel (A) (dB(A))", gives " Decibel (A) (dB(A))". The space after the dash
// stays, and the fallback text starts with one too. Index 0 takes the fallback, as does an index
// outside the list.
QString unidadeLista(int indice)
{
    if (indice <= 0 || indice >= unidades().size())
        return QStringLiteral(" Não Informado");
    // From the fifth character on: the code and the dash left out.
    return unidades().at(indice).mid(4);
}

// Turns a stored code into a list position, with 0 for whatever can't be one: "10" and " 10 " give
// 10, while an empty text, "abc", "-1" and "31" give 0. The result can therefore index unidades()
// directly.
int indiceUnidade(const QString& codigo)
{
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    return ok && n >= 0 && n < unidades().size() ? n : 0;
}

// Empty when the catalogue has no such agent, so callers must test the result before using it. The
// effects come back untrimmed, which is why valida trims them before deciding that they are blank.
std::optional<Agente> agente(zk::data::Connection& c, int idAgente)
{
    const auto rows = Sql::rows(c,
        QStringLiteral("SELECT DESCRICAO, EFEITOS_NO_ORGANISMO, CODIGO_ESOCIAL, ID_RISCO FROM AGENTE "
                       "WHERE ID_EMPRESA = 1 AND ID_AGENTE = :A"),
        { { QStringLiteral("A"), idAgente } });
    if (rows.empty())
        return std::nullopt;
    const QSqlRecord& r = rows.front();
    return Agente { r.value(0).toString().trimmed(), r.value(1).toString(), r.value(2).toString().trimmed(),
        r.value(3).toString().trimmed() };
}

QString linhaCriterio(const QString& criterio)
{
    return QLatin1Char('-') + criterio;
}

// A qualitative assessment has no measurement, so the figures left from an earlier quantitative
// choice are wiped. It changes its argument; grava calls it on its own copy, before valida, and
// the caller's risk keeps its figures. Another assessment type, or none, is left untouched.
void normaliza(Risco& r)
{
    if (r.tipoAvaliacao == QLatin1String(kTipoQualitativa)) {
        r.tecnica.clear();
        r.intensidade = 0;
        r.limite = 0;
        r.unidade = 0;
    }
}

Risco novo()
{
    return Risco {};
}

Risco carrega(zk::data::Connection& c, const GHE& g, int idAgente, QVariantMap* carregada)
{
    const QVariantMap v = zk::data::loadRow(c, kTabela, chaveLinha(g, idAgente), kColunas);
    if (v.isEmpty())
        throw zk::Error(QStringLiteral("O perigo/risco não existe mais neste GHE."));
    // The values go out exactly as read, before the trimming and conversions below. Handing back
    // converted ones would make requireUnchanged in grava see a difference where nobody changed
    // the row. The pointer may be null when the caller won't save.
    if (carregada)
        *carregada = v;
    // Used for codes and short answers, which are compared exactly later on: "S " has to become
    // "S" to pass valida. The long texts (sources, regulation, criteria, remarks) are read without
    // it and keep their spacing.
    auto s = [&](const char* col) { return v.value(QLatin1String(col)).toString().trimmed(); };
    // A stored code 1..5 is level 0..4; an empty one is level 0.
    auto nivel = [&](const char* col) {
        const int n = s(col).toInt();
        return n >= 1 && n <= 5 ? n - 1 : 0;
    };
    Risco r;
    r.idAgente = idAgente;
    r.idPerigo = v.value(QStringLiteral("ID_PERIGO")).toInt();
    r.idRisco = s("ID_RISCO");
    r.fontes = v.value(QStringLiteral("PERFIL_EXP_FONTES_CIRC")).toString();
    r.normatizacao = v.value(QStringLiteral("NORMATIZACAO_LEI_NR_NBR")).toString();
    r.limite = v.value(QStringLiteral("NORMATIZACAO_LIMITE_EXPOSICAO")).toDouble();
    r.intensidade = v.value(QStringLiteral("PERFIL_EXP_INTENS_CONC")).toDouble();
    r.tecnica = s("PERFIL_EXP_TECNICA_UTIL");
    r.tipoAvaliacao = s("PERFIL_EXP_TIPO_AVALIACAO");
    r.unidade = indiceUnidade(s("PERFIL_EXP_UNIDADE_MEDIDA"));
    r.poad = s("MED_CONT_EXIST_POAD");
    r.poadEficaz = s("MED_CONT_EXIST_POAD_EFICAZ");
    r.epc = s("MED_CONT_EXIST_EPC");
    r.epcEficaz = s("MED_CONT_EXIST_EPC_EFICAZ");
    r.epi = s("MED_CONT_EXIST_EPI");
    r.epiEficaz = s("MED_CONT_EXIST_EPI_EFICAZ");
    r.gravidade = nivel("AVALIA_RESULT_G");
    r.exposicao = nivel("AVALIA_RESULT_E");
    r.probabilidade = nivel("AVALIA_RESULT_P");
    r.criterio = v.value(QStringLiteral("CRITERIO_MONITORACAO_EXP")).toString();
    r.observacoes = v.value(QStringLiteral("OBS_INF_ADICIONAIS")).toString();
    r.mapa = s("MAPA_DE_RISCO");
    r.imagemMapa = v.value(QStringLiteral("IMG_MAPA_RISCO")).toByteArray();
    return r;
}

// Gathers the pending fields in p instead of stopping at the first, so each test must cope with
// the others having failed. It expects a risk that normaliza has already handled. idAgenteAntigo
// is the agent the row is stored under, or 0 or less for a new risk.
void valida(zk::data::Connection& c, const GHE& g, const Risco& r, int idAgenteAntigo)
{
    CamposPendentes p;
    if (r.idPerigo <= 0)
        p.falta(QStringLiteral("Favor informar o Perigo !!!"), "ID_PERIGO", QStringLiteral("Perigo"));
    if (r.idAgente <= 0) {
        p.falta(QStringLiteral("Favor informar o Risco !!!"), "ID_AGENTE", QStringLiteral("Risco"));
    } else {
        // The effects as the agent catalogue holds them now: a correction
        // made there while the editor is open counts.
        const auto a = agente(c, r.idAgente);
        if (!a || a->efeitos.trimmed().isEmpty())
            p.falta(QStringLiteral("Não foi informado o campo \"possíveis lesões ou agravos à saúde\". \n"
                                   "Essa informação é obrigatória.\n"
                                   "Atualizae esse campo através do botão \"Cadastro de Agentes\"\n"
                                   "e tente a gravação novamente."),
                "ID_AGENTE", QStringLiteral("Possíveis Lesões ou Agravos à Saúde (Cadastro de Agentes)"));
    }
    if (r.fontes.trimmed().isEmpty())
        p.falta(QStringLiteral("Favor informar a Fonte Geradora ou Circunstancia !!!"), "PERFIL_EXP_FONTES_CIRC",
            QStringLiteral("Fontes Geradoras ou Circunstancias"));
    // The comparison is exact, so a blank or unknown type is neither kind: it is noted as pending,
    // and the limit and unit are then not asked for.
    const bool quantitativa = r.tipoAvaliacao == QLatin1String(kTipoQuantitativa);
    if (!quantitativa && r.tipoAvaliacao != QLatin1String(kTipoQualitativa))
        p.falta(QStringLiteral("Favor informar o Tipo de Avaliação !!!"), "PERFIL_EXP_TIPO_AVALIACAO",
            QStringLiteral("Tipo de Avaliação"));
    if (r.normatizacao.trimmed().isEmpty())
        p.falta(QStringLiteral("Favor informar a Normatização !!!"), "NORMATIZACAO_LEI_NR_NBR",
            QStringLiteral("LEI / NR / NBR"));
    if (quantitativa) {
        // Written as a negated "greater than" so that a NaN is refused along with zero and
        // negatives; "limite <= 0" would let a NaN through.
        if (!(r.limite > 0))
            p.falta(QStringLiteral("Favor informar o Limite de Exposição !!!"), "NORMATIZACAO_LIMITE_EXPOSICAO",
                QStringLiteral("Limite de Exposição"));
        if (r.unidade <= 0)
            p.falta(QStringLiteral("Favor informar a Unidade de Medida !!!"), "PERFIL_EXP_UNIDADE_MEDIDA",
                QStringLiteral("Dose ou Unidade de Medida"));
    }
    // Each efficacy is asked whatever the measure's answer: "Não" for a
    // measure is stored with its efficacy answered too.
    const struct {
        // A reference into r, not a copy; that holds because the table is used up inside this
        // call.
        const QString& valor;
        const char* mensagem;
        const char* coluna;
        const char* nome;
    } medidas[] = {
        { r.poad, "Favor informar se existe POAD !!!", "MED_CONT_EXIST_POAD", "POAD" },
        { r.poadEficaz, "Favor informar se o POAD é eficaz !!!", "MED_CONT_EXIST_POAD_EFICAZ", "POAD eficaz" },
        { r.epc, "Favor informar se existe EPC !!!", "MED_CONT_EXIST_EPC", "EPC" },
        { r.epcEficaz, "Favor informar se o EPC é eficaz !!!", "MED_CONT_EXIST_EPC_EFICAZ", "EPC eficaz" },
        { r.epi, "Favor informar se existe EPI !!!", "MED_CONT_EXIST_EPI", "EPI" },
        { r.epiEficaz, "Favor informar se o EPI é eficaz !!!", "MED_CONT_EXIST_EPI_EFICAZ", "EPI eficaz" },
    };
    // Only an exact "S" or "N" counts as an answer. grava relies on this when it binds these six
    // values directly, without texto.
    for (const auto& m : medidas)
        if (m.valor != QLatin1String("S") && m.valor != QLatin1String("N"))
            p.falta(QString::fromUtf8(m.mensagem), m.coluna, QString::fromUtf8(m.nome));
    // A negative level means unanswered, while 0 is a real answer, the first of the scale. A risk
    // from carrega never has a negative level, since nivel yields 0 to 4.
    if (r.gravidade < 0)
        p.falta(QStringLiteral("Favor informar a Gravidade !!!"), "AVALIA_RESULT_G", QStringLiteral("Gravidade"));
    if (r.exposicao < 0)
        p.falta(QStringLiteral("Favor informar a Exposição !!!"), "AVALIA_RESULT_E", QStringLiteral("Exposição"));
    if (r.criterio.trimmed().isEmpty())
        p.falta(QStringLiteral("Favor informar o(s) Critério(s) para monitoração da exposição !!!"),
            "CRITERIO_MONITORACAO_EXP", QStringLiteral("Critério para monitoração da exposição"));
    // The gathered fields are dealt with before the duplicate query, which needs a real agent to
    // look for.
    p.recusa();
    // An edit that keeps its agent skips the query, since its own row would count as the
    // duplicate. Changing agent 7 to 9 looks for a 9 already in the group; a new risk is looked up
    // in every case.
    if (idAgenteAntigo <= 0 || r.idAgente != idAgenteAntigo) {
        zk::data::Params q = chave(g);
        q.insert(QStringLiteral("A"), r.idAgente);
        if (Sql::value(c,
                QStringLiteral("SELECT COUNT(*) FROM PGR_INVENTARIO_PERIGOS_RISCOS WHERE %1 AND ID_AGENTE = :A")
                    .arg(kDaGHE),
                q)
                .toInt()
            > 0)
            recusa(
                QStringLiteral("Este risco já foi lançado neste GHE.\nFavor selecionar outro Risco !!!"), "ID_AGENTE");
    }
}

// The risk comes by value because it is changed here before being written. idAgenteAntigo picks
// the statement: 0 or less inserts, anything else updates that agent's row. carregada matters only
// for the update and should be the row carrega gave out.
void grava(zk::data::Connection& c, const GHE& g, Risco r, int idAgenteAntigo, const QVariantMap& carregada)
{
    normaliza(r);
    zk::data::Transaction t(c);
    PGR::exigeUltimaRevisao(c, g.revisao);
    valida(c, g, r, idAgenteAntigo);
    // The group letter is the agent's own, whatever the screen last showed:
    // the risk map and its symbols print by it.
    if (const auto a = agente(c, r.idAgente))
        r.idRisco = a->idRisco;
    // Severity, impact, deadline and the colours are worked out anew from the three levels on each
    // save. Risco isn't read for them, so they can't drift from the levels stored beside them.
    const ClassificacaoRisco::Resultado cls
        = ClassificacaoRisco::ClassifyRisk(r.gravidade, r.exposicao, r.probabilidade);
    using ClassificacaoRisco::Escala;
    const QStringList cores = cls.textosCores();
    // Bound by position: entry i is the value of kColunas.at(i), from V0 for ID_AGENTE to V31 for
    // IMG_MAPA_RISCO. Adding, dropping or moving a column means the same change in both lists;
    // otherwise values land in the wrong column without an error, or at(i) runs past the end.
    // cores.value(n) gives an empty text if the colour list is short.
    const QVariantList valores = {
        r.idAgente,
        r.idPerigo,
        texto(r.idRisco),
        texto(r.fontes),
        texto(r.normatizacao),
        r.limite,
        r.intensidade,
        texto(r.tecnica),
        texto(r.tipoAvaliacao),
        QString::number(r.unidade),
        r.poad,
        r.poadEficaz,
        r.epc,
        r.epcEficaz,
        r.epi,
        r.epiEficaz,
        ClassificacaoRisco::codigo(Escala::Gravidade, r.gravidade),
        ClassificacaoRisco::codigo(Escala::Exposicao, r.exposicao),
        ClassificacaoRisco::codigo(Escala::Probabilidade, r.probabilidade),
        cls.codigoSeveridade(),
        cls.impacto,
        cls.prazo,
        cores.value(0),
        cores.value(1),
        cores.value(2),
        cores.value(3),
        cores.value(4),
        cores.value(5),
        texto(r.criterio),
        texto(r.observacoes),
        texto(r.mapa),
        r.imagemMapa.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(r.imagemMapa),
    };
    zk::data::Params p = chave(g);
    for (int i = 0; i < kColunas.size(); ++i)
        p.insert(QStringLiteral("V%1").arg(i), valores.at(i));
    if (idAgenteAntigo <= 0) {
        QStringList nomes, marcas;
        for (int i = 0; i < kColunas.size(); ++i) {
            nomes << kColunas.at(i);
            marcas << QStringLiteral(":V%1").arg(i);
        }
        Sql::exec(c,
            QStringLiteral("INSERT INTO PGR_INVENTARIO_PERIGOS_RISCOS (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, "
                           "ID_SETOR, ID_GHE, %1) VALUES (:C, :R, :M, :S, :G, %2)")
                .arg(nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
            p);
    } else {
        // Looks the row up under the old agent, as the new one isn't stored yet. It has to come
        // before the UPDATE, which would itself change the values being compared.
        zk::data::requireUnchanged(c, kTabela, chaveLinha(g, idAgenteAntigo), carregada, kColunas);
        QStringList sets;
        for (int i = 0; i < kColunas.size(); ++i)
            sets << QStringLiteral("%1 = :V%2").arg(kColunas.at(i)).arg(i);
        // The old agent needs its own placeholder because V0 already carries the new one in the
        // same statement: going from 7 to 9 sets ID_AGENTE to 9 where it is 7.
        p.insert(QStringLiteral("ANTIGO"), idAgenteAntigo);
        Sql::exec(c,
            QStringLiteral("UPDATE PGR_INVENTARIO_PERIGOS_RISCOS SET %1 WHERE %2 AND ID_AGENTE = :ANTIGO")
                .arg(sets.join(QStringLiteral(", ")), kDaGHE),
            p);
        // The plan items follow their risk, or no deletion could reach them.
        if (r.idAgente != idAgenteAntigo) {
            zk::data::Params q = chave(g);
            q.insert(QStringLiteral("NOVO"), r.idAgente);
            q.insert(QStringLiteral("ANTIGO"), idAgenteAntigo);
            Sql::exec(c,
                QStringLiteral("UPDATE PGR_PLANO_ACAO SET ID_AGENTE = :NOVO WHERE %1 AND ID_AGENTE = :ANTIGO")
                    .arg(kDaGHE),
                q);
        }
    }
    t.commit();
}

// Three sizes per group: "Q" with size 1 gives 3 + 1 = 4. The letter may be in either case or
// padded, and an unknown or empty one falls to base 12. The size is clamped, so 7 counts as 2 and
// the result stays within 0 to 17.
int indiceSimbolo(const QString& idRisco, int tamanho)
{
    const QString l = idRisco.trimmed().toUpper();
    int base = 12;
    if (l == QLatin1String("F"))
        base = 0;
    else if (l == QLatin1String("Q"))
        base = 3;
    else if (l == QLatin1String("B"))
        base = 6;
    else if (l == QLatin1String("E"))
        base = 9;
    else if (l == QLatin1String("X"))
        base = 15;
    return base + qBound(0, tamanho, 2);
}

QImage simboloMapa(const QString& idRisco, int tamanho)
{
    // In the order of the bases in indiceSimbolo divided by 3: F, Q, B, E, the fallback, X.
    // Reordering one side alone would paint groups in another's colour.
    static const QColor cores[] = { QColor(0, 128, 0), QColor(255, 0, 0), QColor(128, 64, 0), QColor(255, 255, 0),
        QColor(0, 0, 128), QColor(0, 0, 0) };
    const int i = indiceSimbolo(idRisco, tamanho);
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(cores[i / 3]);
    // The remainder gives the size back and the quotient gave the colour. Index 4 is the second
    // colour with a diameter of 13, drawn from 3.5 so that it sits centred in the 20-pixel square.
    const int d = 8 + 5 * (i % 3); // 8, 13, 18
    p.drawEllipse(QRectF((20 - d) / 2.0, (20 - d) / 2.0, d, d));
    return img;
}

// Unlike indiceSimbolo, a size outside 0 to 2 isn't clamped here: it gives an empty text.
QString codigoMapa(int tamanho)
{
    static const QString c[] = { QStringLiteral("P"), QStringLiteral("M"), QStringLiteral("G") };
    return tamanho >= 0 && tamanho <= 2 ? c[tamanho] : QString();
}

// The image is encoded in memory. A null image can't be saved and leaves the array empty, a value
// grava stores as NULL.
QByteArray bmp(const QImage& imagem)
{
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    imagem.save(&buf, "BMP");
    return b;
}

// Takes the group's full word, not the letter indiceSimbolo takes. The match is exact, accents and
// capitals included: "Físico" or a padded word ends in the white and black pair at the bottom.
std::pair<QColor, QColor> coresGrupo(const QString& tipoRisco)
{
    const QColor branco(Qt::white), preto(Qt::black);
    if (tipoRisco == QStringLiteral("FÍSICO"))
        return { QColor(0, 128, 0), branco };
    if (tipoRisco == QStringLiteral("QUÍMICO"))
        return { QColor(255, 0, 0), branco };
    if (tipoRisco == QStringLiteral("BIOLÓGICO"))
        return { QColor(128, 0, 0), branco };
    if (tipoRisco == QStringLiteral("ERGONÔMICO"))
        return { QColor(255, 255, 0), preto };
    if (tipoRisco == QStringLiteral("ACIDENTE") || tipoRisco == QStringLiteral("MECÂNICO/ACIDENTE"))
        return { QColor(0, 0, 128), branco };
    return { branco, preto };
}

// All the agents go in one transaction, each with its plan items, so a throw on the third also
// keeps the first two from being committed. An empty list deletes nothing, yet the revision check
// still runs and can refuse.
void elimina(zk::data::Connection& c, const GHE& g, const QList<int>& agentes)
{
    zk::data::Transaction t(c);
    PGR::exigeUltimaRevisao(c, g.revisao);
    for (int a : agentes) {
        zk::data::Params p = chave(g);
        p.insert(QStringLiteral("A"), a);
        Sql::exec(c, QStringLiteral("DELETE FROM PGR_PLANO_ACAO WHERE %1 AND ID_AGENTE = :A").arg(kDaGHE), p);
        Sql::exec(
            c, QStringLiteral("DELETE FROM PGR_INVENTARIO_PERIGOS_RISCOS WHERE %1 AND ID_AGENTE = :A").arg(kDaGHE), p);
    }
    t.commit();
}

} // namespace PerigosRiscos
