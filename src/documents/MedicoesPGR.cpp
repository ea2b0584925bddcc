/*
 * Turns the assessment rows of one GHE into the four tables the pages print. One row can give
 * several records, since each kind is tested on its own by its date column. The fields common to
 * all kinds are read once per row and copied into every record made from it. Noise, illuminance
 * and heat are filled field by field, while dust, gases and vibration go through column maps that
 * say which stored column feeds which page field. After the last row, the first two tables are
 * sorted by place.
 */
#include "documents/MedicoesPGR.h"

#include "core/GeralLookups.h"
#include "pgr/AvaliacoesPGR.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"

#include <QSqlRecord>

#include <algorithm>

namespace MedicoesPGR {

namespace Sql = zk::data::Sql;

namespace {

// One step of a column map: `campo` is the key written to Linha::campos and `coluna` the stored
// column it is read from. A null `coluna` means the value is the kind's title handed to copia, not
// a stored one.
struct Copia {
    const char* campo;
    const char* coluna;
    int largura; // 0: memo or date, kept whole
};

// Most fields here are named like their column, but the measurement date and the remarks drop the
// POE_ prefix and the particle size is singular on the page and plural in the table.
const Copia kPoeira[] = {
    { "TIPO_MEDICAO", nullptr, 0 },
    { "DATA_MEDICAO", "POE_DATA_MEDICAO", 0 },
    { "POE_DATA_CALIBRACAO", "POE_DATA_CALIBRACAO", 0 },
    { "OBS", "POE_OBS", 0 },
    { "POEIRA_TAMANHO_PARTICULA", "POEIRA_TAMANHO_PARTICULAS", 30 },
    { "SILICA_LIVRE_MG_M3", "SILICA_LIVRE_MG_M3", 15 },
    { "SILICA_LIVRE_0", "SILICA_LIVRE_0", 15 },
    { "SILICA_LIVRE_TWA", "SILICA_LIVRE_TWA", 15 },
    { "SILICA_LIVRE_STEL_TETO", "SILICA_LIVRE_STEL_TETO", 15 },
    { "SILICA_LIVRE_NOTACOES", "SILICA_LIVRE_NOTACOES", 15 },
    { "POEIRA_PARTICULADO_MG_M3", "POEIRA_PARTICULADO_MG_M3", 15 },
    { "POEIRA_PARTICULADO_0", "POEIRA_PARTICULADO_0", 15 },
    { "POEIRA_PARTICULADO_TWA", "POEIRA_PARTICULADO_TWA", 15 },
    { "POEIRA_PARTICULADO_STEL_TETO", "POEIRA_PARTICULADO_STEL_TETO", 15 },
    { "POEIRA_PARTICULADO_NOTACOES", "POEIRA_PARTICULADO_NOTACOES", 15 },
};
const Copia kGases[] = {
    { "TIPO_MEDICAO", nullptr, 0 },
    { "GAS_SUBSTANCIA", "GAS_SUBSTANCIA", 50 },
    { "GAS_DATA_MEDICAO", "GAS_DATA_MEDICAO", 0 },
    { "GAS_DATA_CALIBRACAO", "GAS_DATA_CALIBRACAO", 0 },
    { "GAS_VLR_MEDIDO_PPM", "GAS_VLR_MEDIDO_PPM", 20 },
    { "GAS_VLR_MEDIDO_MGM3", "GAS_VLR_MEDIDO_MGM3", 20 },
    { "GAS_LIMITE_NR15_PPM", "GAS_LIMITE_NR15_PPM", 20 },
    { "GAS_LIMITE_NR15_MGM3", "GAS_LIMITE_NR15_MGM3", 20 },
    { "GAS_LIMITE_NR15_TETO_PPM", "GAS_LIMITE_NR15_TETO_PPM", 20 },
    { "GAS_LIMITE_NR15_TETO_MGM3", "GAS_LIMITE_NR15_TETO_MGM3", 20 },
    { "GAS_LIMITE_ACGIH_TWA_PPM", "GAS_LIMITE_ACGIH_TWA_PPM", 20 },
    { "GAS_LIMITE_ACGIH_TWA_MGM3", "GAS_LIMITE_ACGIH_TWA_MGM3", 20 },
    { "GAS_LIMITE_ACGIH_STEL_PPM", "GAS_LIMITE_ACGIH_STEL_PPM", 20 },
    { "GAS_LIMITE_ACGIH_STEL_MGM3", "GAS_LIMITE_ACGIH_STEL_MGM3", 20 },
    { "GAS_INSTRUMENTO_MEDICAO", "GAS_INSTRUMENTO_MEDICAO", 50 },
    { "GAS_METODOLOGIA", "GAS_METODOLOGIA", 20 },
    { "GAS_OBS", "GAS_OBS", 0 },
};
// No entry has a null column here, so the title given to copia has no effect on vibration lines.
const Copia kVibracao[] = {
    { "Metodologia", "VIBRACAO_METODOLOGIA", 50 },
    { "Resultado_MG", "VIBRACAO_RESULTADO_MG", 15 },
    { "Unidade", "VIBRACAO_UNIDADE", 15 },
    { "NivelAcao", "VIBRACAO_NIVEL_ACAO", 20 },
    { "LimiteTolerancia", "VIBRACAO_LIMITE_TOLERANCIA", 20 },
    { "DataMedicao", "VIBRACAO_DATA_MEDICAO", 0 },
    { "DataCalibracao", "VIBRACAO_DATA_CALIBRACAO", 0 },
    { "FonteGeradora", "VIBRACAO_FONTE_GERADORA", 100 },
    { "InstrumentoUtil", "VIBRACAO_INSTRUM_UTILIZADO", 50 },
    { "Obs", "VIBRACAO_OBS", 0 },
};

// A null column gives an empty text, so callers need no test of their own.
QString texto(const QSqlRecord& r, const char* col, int largura)
{
    return r.value(QLatin1String(col)).toString().left(largura);
}

// A column absent from the record also reads as an invalid value, which counts as null and so as
// not measured.
bool medido(const QSqlRecord& r, const char* col)
{
    return !r.value(QLatin1String(col)).isNull();
}

// The map's length is deduced from the array, so entries can be added to a map without touching
// any count.
template <size_t N> Linha copia(const Comum& base, const QSqlRecord& r, const Copia (&c)[N], const QString& tipo)
{
    Linha l;
    // Assigns the Comum part alone; `campos` is still empty and is filled by the loop.
    static_cast<Comum&>(l) = base;
    for (const Copia& k : c) {
        if (!k.coluna) {
            l.campos.insert(QLatin1String(k.campo), tipo);
            continue;
        }
        // A width above 0 turns the value into text and cuts it: 20 characters in SILICA_LIVRE_0
        // become the first 15. Width 0 passes the value on with its own type, so a date reaches
        // the page as a date.
        const QVariant v = r.value(QLatin1String(k.coluna));
        l.campos.insert(QLatin1String(k.campo), k.largura > 0 ? QVariant(v.toString().left(k.largura)) : v);
    }
    return l;
}

} // namespace

QString ocorrencia(int valor)
{
    // Positions 0 to 2 are read, so the list must hold at least three words. A stored 7 or -1
    // falls to position 2.
    const QStringList& o = AvaliacoesPGR::ocorrencias();
    return valor == 0 || valor == 1 ? o.at(valor) : o.at(2);
}

Medicoes processa(zk::data::Connection& c, const PGR::GHE& g, bool ocultarOcorrencia)
{
    Medicoes m;
    // Leaves before any database access.
    if (g.idSetor <= 0 || g.idGhe <= 0)
        return m;
    // Every row of the query belongs to this one sector, so its description is fetched once,
    // outside the loop.
    const QString descSetor = Geral::RetornaDescSetor(c, g.revisao.idCliente, g.idSetor).left(100);
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT * FROM PGR_AVALIACOES WHERE ID_CLIENTE = :C AND ID_CODIGO = :R AND "
                            "REVISAO_ANO_MES = :M AND ID_SETOR = :S AND ID_GHE = :G ORDER BY LOCAL_AVALIADO"),
             PGR::parametros(g))) {
        Comum base;
        base.idCliente = r.value(QStringLiteral("ID_CLIENTE")).toInt();
        base.idSetor = r.value(QStringLiteral("ID_SETOR")).toInt();
        base.idAvaliacao = r.value(QStringLiteral("ID_AVALIACAO")).toInt();
        base.localAvaliado = texto(r, "LOCAL_AVALIADO", 50);
        base.descricaoSetor = descSetor;
        // The columns every kind has under its prefix.
        const auto nova = [&](const char* tipo, const char* prefixo, const char* instrumento) {
            // Joins prefix and suffix: "ILU" with "_OBS" reads ILU_OBS. The instrument column is
            // passed whole because illuminance calls it ILU_INSTRUMENTOQ, which doesn't fit a
            // common suffix.
            const auto col = [&](const char* sufixo) { return QLatin1String(prefixo) + QLatin1String(sufixo); };
            Avaliacao a;
            static_cast<Comum&>(a) = base;
            a.tipoMedicao = QString::fromUtf8(tipo);
            a.dataMedicao = r.value(col("_DATA_MEDICAO")).toDate();
            a.dataCalibracao = r.value(col("_DATA_CALIBRACAO")).toDate();
            a.instrumentoUtilizado = texto(r, instrumento, 20);
            a.metodologia = r.value(col("_METODOLOGIA")).toString().left(20);
            const QString o = r.value(col("_OBS")).toString();
            // Trimming serves the blank test only; a text with content keeps its outer spaces.
            a.obs = o.trimmed().isEmpty() ? QStringLiteral(".") : o;
            // A null occurrence converts to 0 and so gets the word for 0.
            a.ocorrencia = ocultarOcorrencia ? QString() : ocorrencia(r.value(col("_OCORRENCIA")).toInt());
            return a;
        };
        if (medido(r, "RUIDO_DATA_MEDICAO")) {
            Avaliacao a = nova("RUÍDO", "RUIDO", "RUIDO_INSTRUMENTO");
            a.valorMedido = texto(r, "RUIDO_MEDIDO", 20);
            a.valorMedidoUnidade = QStringLiteral("dB(A)");
            a.tempoExposicao = texto(r, "RUIDO_TEMPO_EXPOSICAO", 20);
            a.limiteHoras = texto(r, "RUIDO_LIMITE_HORAS", 50);
            m.avaliacoes.append(a);
        }
        if (medido(r, "ILU_DATA_MEDICAO")) {
            Avaliacao a = nova("ILUMINÂNCIA", "ILU", "ILU_INSTRUMENTOQ");
            a.valorMedido = texto(r, "ILU_VLR_MEDIDO", 20);
            a.valorMedidoUnidade = QStringLiteral("lux");
            a.exigido = texto(r, "ILU_VLR_EXIGIDO", 20);
            a.valorExigidoUnidade = QStringLiteral("lux");
            const int tipo = r.value(QStringLiteral("ILU_TIPO")).toInt();
            // The kinds of light are bits tested one by one: a value with Natural and Suplementar
            // set gives "Sim", "Não", "Sim".
            const auto sim = [&](int bit) { return tipo & bit ? QStringLiteral("Sim") : QStringLiteral("Não"); };
            a.luzNatural = sim(AvaliacoesPGR::Natural);
            a.luzArtificial = sim(AvaliacoesPGR::Artificial);
            a.luzSuplementar = sim(AvaliacoesPGR::Suplementar);
            m.avaliacoes.append(a);
        }
        if (medido(r, "TEMP_DATA_MEDICAO")) {
            Avaliacao a = nova("TEMPERATURA", "TEMP", "TEMP_INSTRUMENTO");
            a.ibutgLocal = texto(r, "TEMP_IBUTG_LOCAL", 20);
            a.ibutgMaximo = texto(r, "TEMP_IBUTG_MAXIMO", 20);
            m.avaliacoes.append(a);
        }
        if (medido(r, "POE_DATA_MEDICAO"))
            m.poeira.append(copia(base, r, kPoeira, QStringLiteral("NÍVEIS DE POEIRA")));
        if (medido(r, "GAS_DATA_MEDICAO"))
            m.gases.append(copia(base, r, kGases, QStringLiteral("NÍVEIS DE GASES E POEIRA")));
        if (medido(r, "VIBRACAO_DATA_MEDICAO"))
            m.vibracao.append(copia(base, r, kVibracao, QString()));
    }
    // Takes the shared base, so the same comparison serves both record types. It compares
    // character codes, which can differ from the database's order: "Zona" comes before "Área". The
    // sort must stay stable, so that noise, illuminance and heat of one place keep the order they
    // were appended in. Gases and vibration stay in the query's order.
    const auto porLocal = [](const Comum& a, const Comum& b) { return a.localAvaliado < b.localAvaliado; };
    std::stable_sort(m.avaliacoes.begin(), m.avaliacoes.end(), porLocal);
    std::stable_sort(m.poeira.begin(), m.poeira.end(), porLocal);
    return m;
}

} // namespace MedicoesPGR
