/*
 * Feeds the PGR report and applies its print rules while the engine runs. leImagens, leListasGHE
 * and empregadosPorSetor read pictures, per-GHE lists and head counts from the database; Regras
 * receives such data in its Entrada, and liga turns it into in-memory tables and hooks the
 * callbacks. Before each band, frxGeralBeforeBand moves the shared context to the current row and
 * settles what shows; frxGeralBeforePrint then adjusts single objects from that state. The tables
 * keep the row order of the lists they came from, because the rules use the engine's current row
 * as an index into those lists.
 */
#include "documents/BandasPGR.h"

#include "core/GeralDatas.h"
#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/report/DataSource.h"

#include <QRegularExpression>
#include <QSet>

#include <QSqlRecord>
#include <algorithm>
#include <functional>

namespace BandasPGR {

namespace Sql = zk::data::Sql;
using zk::report::BandEvent;
using zk::report::MemoryTable;
using zk::report::ObjectDef;
using zk::report::ObjectEvent;
using zk::report::PrintedBand;
using zk::report::ReportData;

namespace {

// White doubles as "no risk group": corGrupo and corGrupoPalavra return it for input they don't
// know, and the text-colour choices in linhaRisco and in the plan bars compare the fill with it to
// pick black.
const QColor kBranco(Qt::white);
const QColor kPreto(Qt::black);
// The employee count beside each group of the inventory and of the plans.
const QStringList kQtdEmpregados { QStringLiteral("mTitQtdEmp_Inv"), QStringLiteral("mDadosQtdEmp_Inv"),
    QStringLiteral("mTitQtdEmp_PDCA"), QStringLiteral("mDadosQtdEmp_PDCA"), QStringLiteral("mTitQtdEmp_AcompPDCA"),
    QStringLiteral("mDadosQtdEmp_AcompPDCA"), QStringLiteral("mTitQtdEmp_Acao5W2H"),
    QStringLiteral("mDadosQtdEmp_Acao5W2H") };

// A column missing from the map reads as an empty string, so tests such as == "S" simply fail
// instead of needing a presence check.
QString col(const QVariantMap& m, const char* c)
{
    return m.value(QString::fromLatin1(c)).toString();
}

// A whole number from "1".."5"; empty counts as 1.
int nivel(const QVariantMap& m, const char* c)
{
    // Trimming comes first, so " 3 " gives 3, and a column that is absent or holds just spaces
    // counts as 1 like an empty one.
    const QString t = col(m, c).trimmed();
    return t.isEmpty() ? 1 : t.toInt();
}

// The number ending a name after `prefixo` ("PicturePGR12" -> 12); 0 when none.
int sufixo(const QString& nome, const QString& prefixo)
{
    if (!nome.startsWith(prefixo))
        return 0;
    bool ok = false;
    // The whole remainder has to be a number. "pAssinaturaResp" after "pAssinatura" leaves "Resp"
    // and gives 0, so callers can tell it from "pAssinatura3" by testing k > 0 or a range.
    const int n = nome.mid(prefixo.size()).toInt(&ok);
    return ok ? n : 0;
}

// An empty blob and one that can't be decoded both end as a null QImage, which is what the
// visibility tests on pictures look for.
QImage imagem(const QVariant& v)
{
    const QByteArray b = v.toByteArray();
    return b.isEmpty() ? QImage() : QImage::fromData(b);
}

// The columns are the union of the keys of all rows, so a key that appears in just one row still
// becomes a field. Names differing only in case count as one. Rows go in one by one in list order,
// which keeps table row r equal to list index r. An empty list gives a table with no fields at
// all; callers that need fields add them afterwards.
std::shared_ptr<MemoryTable> tabela(const QList<QVariantMap>& linhas)
{
    QStringList campos;
    for (const QVariantMap& l : linhas)
        for (auto it = l.begin(); it != l.end(); ++it)
            if (!campos.contains(it.key(), Qt::CaseInsensitive))
                campos << it.key();
    auto t = std::make_shared<MemoryTable>(campos);
    for (const QVariantMap& l : linhas) {
        const int r = t->appendRow();
        for (auto it = l.begin(); it != l.end(); ++it)
            t->setValue(r, it.key(), it.value());
    }
    return t;
}

// Starts from the row's raw columns and then inserts the typed members. QVariantMap::insert
// replaces an existing key, so where both carry the same name the typed member wins.
QVariantMap campos(const DadosPGR::LinhaInventario& l)
{
    QVariantMap m = l.campos;
    m.insert(QStringLiteral("ID_SETOR"), l.idSetor);
    m.insert(QStringLiteral("ID_GHE"), l.idGhe);
    m.insert(QStringLiteral("DESC_SETOR"), l.descSetor);
    m.insert(QStringLiteral("DESC_GHE"), l.descGhe);
    m.insert(QStringLiteral("DESC_AGENTE"), l.descAgente);
    m.insert(QStringLiteral("ID_RISCO"), l.idRisco);
    m.insert(QStringLiteral("DESC_RISCO"), l.descRisco);
    m.insert(QStringLiteral("POSSIVEIS_DANOS"), l.possiveisDanos);
    m.insert(QStringLiteral("MEIOS_PROPAGACAO"), l.meiosPropagacao);
    m.insert(QStringLiteral("DESC_PERIGO"), l.descPerigo);
    m.insert(QStringLiteral("TIPO_AVALIACAO"), l.tipoAvaliacao);
    m.insert(QStringLiteral("DESC_UNID_MEDIDA"), l.descUnidade);
    m.insert(QStringLiteral("RISCO_ORD"), l.riscoOrd);
    m.insert(QStringLiteral("AGRUPAMENTO"), l.agrupamento);
    m.insert(QStringLiteral("SemRisco"), l.semRisco);
    m.insert(QStringLiteral("QTD_EMP"), l.qtdEmp);
    return m;
}

QVariantMap campos(const DadosPGR::LinhaPlano& l)
{
    QVariantMap m = l.campos;
    m.insert(QStringLiteral("DESC_SETOR"), l.descSetor);
    m.insert(QStringLiteral("DESC_GHE"), l.descGhe);
    m.insert(QStringLiteral("DESC_ACAO"), l.descAcao);
    m.insert(QStringLiteral("DESC_AGENTE"), l.descAgente);
    m.insert(QStringLiteral("ID_RISCO"), l.idRisco);
    m.insert(QStringLiteral("DESC_RISCO"), l.descRisco);
    m.insert(QStringLiteral("NOME_RESPONSAVEL"), l.nomeResponsavel);
    m.insert(QStringLiteral("DURACAO"), l.periodo.duracao);
    m.insert(QStringLiteral("AGRUPAMENTO"), l.agrupamento);
    m.insert(QStringLiteral("QTD_EMP"), l.qtdEmp);
    return m;
}

QVariantMap campos(const DadosPGR::LinhaGenerica& l)
{
    QVariantMap m = l.campos;
    m.insert(QStringLiteral("DESC_ACAO"), l.descAcao);
    m.insert(QStringLiteral("DURACAO"), l.periodo.duracao);
    return m;
}

// The element type picks the matching campos overload, so a new row type needs its own overload
// declared above. Order and count are kept; inventario, plano, generica and mapa rely on that when
// they index by row.
template <class T> QList<QVariantMap> linhas(const QList<T>& l)
{
    QList<QVariantMap> r;
    for (const T& x : l)
        r << campos(x);
    return r;
}

// The order must match the grupos[0..4] flags, since the same index reads the flag and builds the
// object name: index 1 gives "mSetorQuimico" and "mGHEQuimico".
const char* const kGrupos[] = { "Fisico", "Quimico", "Biologico", "Ergonomico", "Acidente" };

} // namespace

QColor corGrupo(const QString& letra)
{
    // riscoOrd counts from 1 while corFatia counts from 0: order 3 takes slice 2. An order below 1
    // means no group and gives white.
    const int ord = DadosPGR::riscoOrd(letra);
    return ord >= 1 ? MapaRiscoPGR::corFatia(ord - 1) : kBranco;
}

QColor corGrupoPalavra(const QString& palavra)
{
    // The position in this list is the slice index, so the order can't change without changing
    // colours. The comparison is exact, accents and capitals included; anything else falls through
    // to white.
    static const char* const palavras[] = { "FÍSICO", "QUÍMICO", "BIOLÓGICO", "ERGONÔMICO", "MECÂNICO/ACIDENTE" };
    for (int i = 0; i < 5; ++i)
        if (palavra == QString::fromUtf8(palavras[i]))
            return MapaRiscoPGR::corFatia(i);
    return kBranco;
}

// Gravity and exposure stay 1-based in the result, but probability is stored already reduced by
// one. With G "3", E "2" and P "4" the fields become 3, 2 and 3, and ClassifyRisk receives 2, 1
// and 3. Callers looking up words must therefore subtract 1 from the first two and not from the
// third.
Avaliacao avalia(const QVariantMap& c)
{
    Avaliacao a;
    a.gravidade = nivel(c, "AVALIA_RESULT_G");
    a.exposicao = nivel(c, "AVALIA_RESULT_E");
    a.probabilidade = nivel(c, "AVALIA_RESULT_P") - 1;
    a.resultado = ClassificacaoRisco::ClassifyRisk(a.gravidade - 1, a.exposicao - 1, a.probabilidade);
    return a;
}

QString legendaDuasLinhas(const QString& l)
{
    // Keeps three characters of month and four of year and drops the one between them: "Jan/2024"
    // becomes "Jan", a carriage return and "2024".
    return l.left(3) + QLatin1Char('\r') + l.mid(4, 4);
}

// Rebuilds the label as year plus two-digit month, so that plain string comparison follows the
// calendar. If the abbreviation maps to 3, "Mar/2024" becomes "202403", which lies between
// "202401" and "202406", both ends included. The limits must have the same yyyymm form. An empty
// start sets no lower limit; an empty end lets no month through.
bool marcaMes(const QString& legenda, const QString& ini, const QString& fim)
{
    const QString chave = legenda.mid(4, 4) + Geral::StrZero(Geral::RetornaMesIntAbrev(legenda.left(3)), 2);
    return ini <= chave && chave <= fim;
}

Imagens leImagens(zk::data::Connection& c, const VariaveisPGR::Contexto& ctx)
{
    Imagens i;
    i.logoClinica = imagem(ctx.parametros.value(QStringLiteral("LOGOTIPO_EMPRESA")));
    i.logoCliente = imagem(ctx.cliente.value(QStringLiteral("LOGO_CLIENTE")));
    i.assinaturaRespLegal = imagem(ctx.cliente.value(QStringLiteral("IMG_ASSINATURA_RESP_LEGAL")));
    const int idEng = ctx.parametros.value(QStringLiteral("ENGENHEIRO_DE_SEGURANCA")).toInt();
    // Without an engineer id in the parameters no query runs and the picture stays null, which
    // makes logos hide the objects that would show it. This signature is separate from the one of
    // the context's own engineer, read just below.
    if (idEng > 0)
        i.assinaturaEngenheiroParametro
            = imagem(Sql::value(c, QStringLiteral("SELECT IMG_ASSINATURA FROM MEDICO WHERE ID_MEDICO = :M"),
                { { QStringLiteral("M"), idEng } }));
    i.assinaturaEngenheiro = imagem(ctx.engenheiro.value(QStringLiteral("IMG_ASSINATURA")));
    i.assinaturaTecnico = imagem(ctx.tecnico.value(QStringLiteral("IMG_ASSINATURA")));
    return i;
}

// Builds every list keyed by AGRUPAMENTO, the text the report groups its pages by, instead of by
// the database ids. The work runs in three stages: a map from sector and GHE to that text, the
// plain lists and photos translated through it, and the measurements processed once per entry of
// the map.
ListasGHE leListasGHE(
    zk::data::Connection& c, const DadosPGR::Dados& d, const DadosPGR::Revisao& r, bool ocultarOcorrencia)
{
    ListasGHE l;
    // Maps (sector, GHE) to its AGRUPAMENTO. Inventory rows without risk are skipped, so their
    // pairs are missing here and rows read later for them are dropped. Several risks of one GHE
    // write the same key, and the last one stays.
    QHash<std::pair<int, int>, QString> grupos;
    for (const DadosPGR::LinhaInventario& i : d.inventario)
        if (!i.semRisco)
            grupos.insert({ i.idSetor, i.idGhe }, i.agrupamento);
    const zk::data::Params p { { QStringLiteral("C"), r.idCliente }, { QStringLiteral("R"), r.idCodigo },
        { QStringLiteral("M"), r.anoMes } };
    // Appended to each query passed to le, so those queries must alias their main table as T and
    // bring no WHERE of their own.
    const QString chave = QStringLiteral(" WHERE T.ID_CLIENTE = :C AND T.ID_CODIGO_INVENT = :R AND T.REVISAO_ANO_MES = "
                                         ":M ORDER BY T.ID_SETOR, T.ID_GHE");
    // Each list once per GHE and item, in the order its GHE prints it.
    const auto le = [&](QList<QVariantMap>& destino, const QString& sql, const QString& ordem,
                        const std::function<QVariantMap(const QSqlRecord&)>& linha) {
        // The seen ids are kept per AGRUPAMENTO, not per GHE id pair. Two pairs that share a text
        // share a set, so item 12 found under both is listed once; under a different text it is
        // listed again. Columns 0, 1 and 2 of each query must be sector, GHE and item id for this
        // to work.
        QHash<QString, QSet<int>> vistos;
        for (const QSqlRecord& rec : Sql::rows(c, sql + chave, p)) {
            const QString ag = grupos.value({ rec.value(0).toInt(), rec.value(1).toInt() });
            const int id = rec.value(2).toInt();
            // An empty text means the pair isn't in grupos, that is, it has no inventory row with
            // a risk.
            if (ag.isEmpty() || vistos[ag].contains(id))
                continue;
            vistos[ag].insert(id);
            QVariantMap m = linha(rec);
            m.insert(QStringLiteral("AGRUPAMENTO"), ag);
            destino << m;
        }
        // Sorts by AGRUPAMENTO first and by the ordem field inside it, both with the text
        // comparison of Geral rather than operator<. Being stable, it leaves equal names in the
        // sector and GHE order of the query. The key given as ordem must be spelled exactly as
        // linha writes it, because QVariantMap keys are case-sensitive.
        std::stable_sort(destino.begin(), destino.end(), [&](const QVariantMap& a, const QVariantMap& b) {
            const QString ka = a.value(QStringLiteral("AGRUPAMENTO")).toString();
            const QString kb = b.value(QStringLiteral("AGRUPAMENTO")).toString();
            if (const int c = Geral::ComparaTexto(ka, kb); c != 0)
                return c < 0;
            return Geral::MenorTexto(a.value(ordem).toString(), b.value(ordem).toString());
        });
    };
    // The name and the activities come from subselects limited to one row, so a function code
    // stored twice for a client can't multiply the rows, and a code without a match still yields a
    // row, with empty texts.
    le(l.funcoes,
        QStringLiteral("SELECT T.ID_SETOR, T.ID_GHE, T.ID_FUNCAO, (SELECT FIRST 1 F.DESCRICAO FROM CLIENTE_FUNCAO F "
                       "WHERE F.ID_CLIENTE = T.ID_CLIENTE AND F.CODIGO = T.ID_FUNCAO), (SELECT FIRST 1 "
                       "F.ATIVIDADES_DESENVOLVIDAS FROM CLIENTE_FUNCAO F WHERE F.ID_CLIENTE = T.ID_CLIENTE AND "
                       "F.CODIGO = T.ID_FUNCAO) FROM PGR_INVENT_FUNCOES_PER_RSC T"),
        QStringLiteral("Desc_Funcao"), [](const QSqlRecord& rec) {
            return QVariantMap { { QStringLiteral("Codigo"), rec.value(2) },
                { QStringLiteral("Desc_Funcao"), rec.value(3).toString().left(150) },
                { QStringLiteral("DescAtividades"), rec.value(4).toString() } };
        });
    // The description isn't in the query; it is looked up by id while each row is built. As le
    // drops duplicates before calling linha, the lookup isn't repeated for an item already listed
    // in the same group.
    le(l.epis, QStringLiteral("SELECT T.ID_SETOR, T.ID_GHE, T.ID_EPI, T.CA FROM PGR_INVENTARIO_E_P_I_S T"),
        QStringLiteral("Descricao"), [&](const QSqlRecord& rec) {
            return QVariantMap { { QStringLiteral("IdEpi"), rec.value(2) },
                { QStringLiteral("Descricao"), Geral::RetornaDescEPI(c, rec.value(2).toInt()).left(70) },
                { QStringLiteral("CA"), rec.value(3) } };
        });
    le(l.epcs, QStringLiteral("SELECT T.ID_SETOR, T.ID_GHE, T.ID_EPC FROM PGR_INVENTARIO_E_P_C_S T"),
        QStringLiteral("Descricao"), [&](const QSqlRecord& rec) {
            return QVariantMap { { QStringLiteral("IdEpc"), rec.value(2) },
                { QStringLiteral("Descricao"), Geral::RetornaDescEPC(c, rec.value(2).toInt()).left(70) } };
        });
    // An inner join: an instrument id with no entry in PPRA_INSTRUMENTO_TRABALHO gives no row.
    le(l.instrumentos,
        QStringLiteral("SELECT T.ID_SETOR, T.ID_GHE, T.ID_INST, I.DESCRICAO FROM PGR_INVENTARIO_INST T JOIN "
                       "PPRA_INSTRUMENTO_TRABALHO I ON I.ID_INSTRUMENTO = T.ID_INST"),
        QStringLiteral("DESCRICAO"), [](const QSqlRecord& rec) {
            return QVariantMap { { QStringLiteral("DESCRICAO"), rec.value(3) } };
        });

    for (const QSqlRecord& rec : Sql::rows(c,
             QStringLiteral("SELECT ID_SETOR, ID_GHE, FOTO, FOTO1, FOTO2, TITULO_FOTO, TITULO_FOTO1, TITULO_FOTO2 "
                            "FROM PGR_INVENTARIO WHERE ID_CLIENTE = :C AND ID_CODIGO = :R AND REVISAO_ANO_MES = :M"),
             p)) {
        const QString ag = grupos.value({ rec.value(0).toInt(), rec.value(1).toInt() });
        if (ag.isEmpty())
            continue;
        ListasGHE::Fotos f;
        // The three pictures sit in columns 2 to 4 and their titles in 5 to 7, so i = 1 reads
        // FOTO1 from column 3 and TITULO_FOTO1 from column 6. The SELECT order has to stay in step
        // with this.
        for (int i = 0; i < 3; ++i) {
            f.foto[size_t(i)] = imagem(rec.value(2 + i));
            f.titulo[size_t(i)] = rec.value(5 + i).toString();
        }
        l.fotos.insert(ag, f);
    }

    // QHash iterates in no defined order, so the measurements are collected here in arbitrary GHE
    // order and put right by the sort after the loop.
    for (auto it = grupos.constBegin(); it != grupos.constEnd(); ++it) {
        const PGR::GHE g { { r.idCliente, r.idCodigo, r.anoMes }, it.key().first, it.key().second };
        const MedicoesPGR::Medicoes med = MedicoesPGR::processa(c, g, ocultarOcorrencia);
        const auto copia = [&](QList<QVariantMap>& destino, const QList<MedicoesPGR::Linha>& linhas) {
            for (const MedicoesPGR::Linha& x : linhas) {
                // The row's own columns are copied first, then the group and the place are set on
                // top, so these two are present whatever the measurement kind supplied.
                QVariantMap m = x.campos;
                m.insert(QStringLiteral("AGRUPAMENTO"), it.value());
                m.insert(QStringLiteral("LOCAL_AVALIADO"), x.localAvaliado);
                destino << m;
            }
        };
        copia(l.poeira, med.poeira);
        copia(l.gases, med.gases);
        copia(l.vibracao, med.vibracao);
        for (const MedicoesPGR::Avaliacao& a : med.avaliacoes)
            l.avaliacoes << QVariantMap { { QStringLiteral("AGRUPAMENTO"), it.value() },
                { QStringLiteral("TIPO_MEDICAO"), a.tipoMedicao },
                { QStringLiteral("LOCAL_AVALIADO"), a.localAvaliado },
                { QStringLiteral("VALOR_MEDIDO"), a.valorMedido },
                { QStringLiteral("VALOR_MEDIDO_UNIDADE"), a.valorMedidoUnidade },
                { QStringLiteral("TEMPO_EXPOSICAO"), a.tempoExposicao },
                { QStringLiteral("LIMITE_HORAS"), a.limiteHoras }, { QStringLiteral("EXIGIDO"), a.exigido },
                { QStringLiteral("VALOR_EXIGIDO_UNIDADE"), a.valorExigidoUnidade },
                { QStringLiteral("IBUTG_LOCAL"), a.ibutgLocal }, { QStringLiteral("IBUTG_MAXIMO"), a.ibutgMaximo },
                { QStringLiteral("LUZ_NATURAL"), a.luzNatural }, { QStringLiteral("LUZ_ARTIFICIAL"), a.luzArtificial },
                { QStringLiteral("LUZ_SUPLEMENTAR"), a.luzSuplementar }, { QStringLiteral("OBS"), a.obs } };
    }
    // Sorts on AGRUPAMENTO alone. The stable sort keeps the rows of one GHE in the order
    // MedicoesPGR::processa returned them.
    for (QList<QVariantMap>* t : { &l.avaliacoes, &l.poeira, &l.gases, &l.vibracao })
        std::stable_sort(t->begin(), t->end(), [](const QVariantMap& a, const QVariantMap& b) {
            return Geral::MenorTexto(
                a.value(QStringLiteral("AGRUPAMENTO")).toString(), b.value(QStringLiteral("AGRUPAMENTO")).toString());
        });
    return l;
}

// Maps each sector to its staff not dismissed, women first and men second; mapa unpacks the pair
// in that order. A sector without such employees has no entry, and value() then gives 0 and 0.
QHash<int, std::pair<int, int>> empregadosPorSetor(zk::data::Connection& c, int idCliente)
{
    QHash<int, std::pair<int, int>> r;
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT CODIGO_SETOR, SEXO, COUNT(*) FROM EMPREGADO WHERE ID_CLIENTE = :C AND DEMITIDO "
                            "IS NULL AND SEXO IN ('F', 'M') GROUP BY CODIGO_SETOR, SEXO"),
             { { QStringLiteral("C"), idCliente } })) {
        // operator[] creates the pair as zeros, so a sector with a single sex keeps 0 for the
        // other. Rows (4, F, 3) and (4, M, 5) fill the two halves of sector 4 and give {3, 5}.
        auto& p = r[l.value(0).toInt()];
        (l.value(1).toString() == QLatin1String("F") ? p.first : p.second) = l.value(2).toInt();
    }
    return r;
}

// m_res reads the context through m_e, because e has been moved from by then. Members are
// initialised in the order the class declares them, so m_e has to be declared before m_res. The
// context pointer is dereferenced here and must not be null.
Regras::Regras(Entrada e)
    : m_e(std::move(e))
    , m_res(*m_e.ctx)
{
    // Recording is optional: with no target list m_gravacao stays null, and grava and
    // frxGeralAfterPrint do nothing. The list is emptied first so that entries of an earlier run
    // don't mix with this one.
    if (m_e.gravacao) {
        m_e.gravacao->clear();
        m_gravacao = std::make_unique<Sumario::GravacaoPGR>(*m_e.gravacao);
    }
}

// Called for visible bands and for objects alike, and it passes on their names while the context
// says a PGR page is active. The page number given here can still change for a band that moves to
// the next page, which is why frxGeralAfterPrint reports the real page later.
void Regras::grava(const QString& nome, int pagina, zk::report::BandKind banda)
{
    using zk::report::BandKind;
    if (!m_gravacao || !m_e.ctx->paginaPGRAtiva)
        return;
    // Titles and page headers print while their page starts: the page is
    // already theirs. Other bands learn theirs once placed.
    const bool fixo = banda == BandKind::ReportTitle || banda == BandKind::PageHeader || banda == BandKind::ColumnHeader
        || banda == BandKind::PageFooter;
    m_gravacao->antesDoObjeto(nome, pagina, fixo, m_e.tituloIntroducao);
}

// Must run before the report is prepared. The callbacks set at the end capture this, so the Regras
// object has to outlive the use of the report data and stay at the same address.
void Regras::liga(ReportData& d)
{
    const DadosPGR::Dados& x = *m_e.dados;
    // Every risk column, also with no risk row (only sectors without risks).
    auto inventario = tabela(linhas(x.inventario));
    for (const QString& f : DadosPGR::colunasRisco())
        if (!inventario->hasField(f))
            inventario->addField(f);
    // This table and those of the map, the plan and the generic actions hold the same rows in the
    // same order as the lists in m_e.dados. Filtering or sorting one side alone would make the
    // rules read another row than the one being printed.
    d.addDataSet(kInventario, inventario);
    d.addDataSet(kMapa, tabela(linhas(x.mapa)));
    d.addDataSet(kPlano, tabela(linhas(x.plano)));
    d.addDataSet(kGenericas, tabela(linhas(x.genericas)));
    d.addDataSet(kGenericas5W2H, tabela(linhas(x.genericas5W2H)));
    QList<QVariantMap> aep;
    for (const DadosPGR::LinhaAEP& l : x.aep) {
        QVariantMap m { { QStringLiteral("DESCRICAO_DETALHADA"), l.descricaoDetalhada },
            { QStringLiteral("DESCRICAO_ORDENADA"), l.descricaoOrdenada },
            { QStringLiteral("CODIGO_ESOCIAL"), l.codigoEsocial }, { QStringLiteral("GRUPO_ESOCIAL"), l.grupoEsocial },
            { QStringLiteral("MEDIDAS_CONTROLE"), l.medidasControle },
            { QStringLiteral("PAGINA_GRUPO"), l.paginaGrupo } };
        for (int k = 0; k < 10; ++k) {
            // The number is padded to two digits: k = 0 gives "ST_01_ITEM" and k = 9 gives
            // "ST_10_ITEM".
            const QString st = QStringLiteral("ST_%1_").arg(k + 1, 2, 10, QLatin1Char('0'));
            m.insert(st + QStringLiteral("ITEM"), l.colunas[k].item);
            m.insert(st + QStringLiteral("DESC"), l.colunas[k].desc);
            m.insert(st + QStringLiteral("CHECK"), l.colunas[k].check);
        }
        aep << m;
    }
    d.addDataSet(QStringLiteral("mdAEP"), tabela(aep));
    QList<QVariantMap> pdfs;
    // Just the item goes into the table. The picture stays in m_e.preAnexos, and
    // frxGeralBeforePrint fetches it by row number.
    for (const PreAnexosPCMSO::Pagina& p : m_e.preAnexos)
        pdfs << QVariantMap { { QStringLiteral("Item"), p.item } };
    d.addDataSet(kPDFs, tabela(pdfs));
    QList<QVariantMap> anexos;
    for (const QString& a : m_e.anexos)
        anexos << QVariantMap { { QStringLiteral("InfAdic"), a } };
    d.addDataSet(kAnexos, tabela(anexos));
    auto revisoes = tabela(m_e.revisoes);
    // With no revisions the table has no columns, so the three named here are added to let their
    // references resolve.
    for (const char* f : { "ID_SEQUENCIA", "DESCRICAO", "DATA_REVISAO" })
        if (!revisoes->hasField(QLatin1String(f)))
            revisoes->addField(QLatin1String(f));
    d.addDataSet(kRevisoes, revisoes);
    // Sorts a copy, so the list received in m_e keeps its order.
    QVector<Sumario::Linha> sumario = m_e.sumario;
    Sumario::ordena(sumario);
    d.addDataSet(kSumario, Sumario::dataSet(sumario));
    const ListasGHE& g = m_e.listas;
    // Empty lists still know their fields, so the pages' filters find them.
    const auto lista = [&](const QString& nome, const QList<QVariantMap>& l, const QStringList& campos) {
        // tabela takes its columns from the rows, so an empty list would lack even AGRUPAMENTO.
        // Fields already present are left alone; in a table with rows, an added field just has no
        // values.
        auto t = tabela(l);
        for (const QString& f : campos + QStringList { QStringLiteral("AGRUPAMENTO") })
            if (!t->hasField(f))
                t->addField(f);
        d.addDataSet(nome, t);
    };
    lista(QStringLiteral("mdFuncoesInventario"), g.funcoes,
        { QStringLiteral("Codigo"), QStringLiteral("Desc_Funcao"), QStringLiteral("DescAtividades") });
    lista(QStringLiteral("mdEPIsInventario"), g.epis,
        { QStringLiteral("IdEpi"), QStringLiteral("Descricao"), QStringLiteral("CA") });
    lista(QStringLiteral("mdEPCsInventario"), g.epcs, { QStringLiteral("IdEpc"), QStringLiteral("Descricao") });
    lista(QStringLiteral("qPGR_Invent_Inst"), g.instrumentos, { QStringLiteral("DESCRICAO") });
    lista(kAvaliacoes, g.avaliacoes,
        { QStringLiteral("TIPO_MEDICAO"), QStringLiteral("LOCAL_AVALIADO"), QStringLiteral("VALOR_MEDIDO"),
            QStringLiteral("VALOR_MEDIDO_UNIDADE"), QStringLiteral("TEMPO_EXPOSICAO"), QStringLiteral("LIMITE_HORAS"),
            QStringLiteral("EXIGIDO"), QStringLiteral("VALOR_EXIGIDO_UNIDADE"), QStringLiteral("IBUTG_LOCAL"),
            QStringLiteral("IBUTG_MAXIMO"), QStringLiteral("LUZ_NATURAL"), QStringLiteral("LUZ_ARTIFICIAL"),
            QStringLiteral("LUZ_SUPLEMENTAR"), QStringLiteral("OBS") });
    lista(QStringLiteral("mdAvaliacoesPoeira"), g.poeira,
        { QStringLiteral("LOCAL_AVALIADO"), QStringLiteral("POEIRA_TAMANHO_PARTICULA"),
            QStringLiteral("SILICA_LIVRE_MG_M3"), QStringLiteral("POEIRA_PARTICULADO_MG_M3") });
    lista(QStringLiteral("mdAvaliacoesGasesePoeiras"), g.gases,
        { QStringLiteral("LOCAL_AVALIADO"), QStringLiteral("GAS_SUBSTANCIA"), QStringLiteral("GAS_VLR_MEDIDO_PPM"),
            QStringLiteral("GAS_LIMITE_NR15_PPM") });
    lista(QStringLiteral("mdAvaliacoesVibracao"), g.vibracao,
        { QStringLiteral("LOCAL_AVALIADO"), QStringLiteral("Metodologia"), QStringLiteral("Resultado_MG"),
            QStringLiteral("Unidade"), QStringLiteral("LimiteTolerancia") });
    // From here the engine calls back into this object: unknown names go to m_res, and the band
    // and object events go to the three frxGeral handlers.
    d.resolver = [this](const QString& n) { return m_res.frxGeralGetValue(n); };
    d.beforeBand = [this](BandEvent& ev) { frxGeralBeforeBand(ev); };
    d.beforeObject = [this](ObjectEvent& ev) { frxGeralBeforePrint(ev); };
    d.afterBand = [this](const PrintedBand& b) { frxGeralAfterPrint(b); };
}

// Returns the source row behind the engine's current one, or null when the data set has no valid
// current row. The pointer leads into the list in m_e.dados, so that list must not change while
// the report is being printed.
const DadosPGR::LinhaInventario* Regras::inventario(const ReportData& d) const
{
    const int r = d.currentRow(kInventario);
    return r >= 0 && r < m_e.dados->inventario.size() ? &m_e.dados->inventario.at(r) : nullptr;
}

const DadosPGR::LinhaPlano* Regras::plano(const ReportData& d) const
{
    const int r = d.currentRow(kPlano);
    return r >= 0 && r < m_e.dados->plano.size() ? &m_e.dados->plano.at(r) : nullptr;
}

const DadosPGR::LinhaGenerica* Regras::generica(const ReportData& d) const
{
    const int r = d.currentRow(kGenericas);
    return r >= 0 && r < m_e.dados->genericas.size() ? &m_e.dados->genericas.at(r) : nullptr;
}

// Prepares what the sector heading and the bands below it show. It runs as the heading band
// starts, before those bands, so the names set here are in force when each of them is reached.
void Regras::cabecalhoSetor(const DadosPGR::LinhaInventario& l)
{
    // The entry with GHE 0 carries the flags of the sector as a whole; entries with a GHE id are
    // left to cabecalhoGHE.
    for (const DadosPGR::ExisteRiscos& s : m_e.dados->setoresRiscos)
        if (s.idSetor == l.idSetor && s.idGhe == 0) {
            for (int g = 0; g < 5; ++g)
                defineTexto(QStringLiteral("mSetor%1").arg(QLatin1String(kGrupos[g])),
                    s.grupos[g] ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
            break;
        }
    const bool riscos = !l.semRisco;
    // A sector without risks prints no group flags (they would be the last
    // sector's).
    for (const char* g : kGrupos) {
        mostra(QStringLiteral("mSetor%1").arg(QLatin1String(g)), riscos);
        mostra(QStringLiteral("mRotSetor%1").arg(QLatin1String(g)), riscos);
    }
    for (const char* n : { "mTitRiscosOcupSetor", "ghGHE_PGR_Invent", "grPerigotituloPGR", "ghPerigo",
             "mRiscoInventario", "Memo105", "Memo106", "Memo107", "sQuadroRiscoInv", "MasterData3" })
        mostra(QString::fromLatin1(n), riscos);
    // The notice of absent risks is the exact opposite of the risk bands, so a sector prints one
    // or the other.
    mostra(QStringLiteral("mTitAusenciaRiscosPGR"), !riscos);
    // The photos of the sector are those of its first GHE in print order.
    m_fotos = m_e.listas.fotos.value(l.agrupamento);
    bool algumaFoto = false;
    // Titles and pictures are numbered from 1 in the layout and from 0 in the array. A missing
    // photo hides its title too, and with none of the three the whole photo band goes.
    for (int i = 0; i < 3; ++i) {
        const bool tem = !m_fotos.foto[size_t(i)].isNull();
        algumaFoto = algumaFoto || tem;
        mostra(QStringLiteral("pgr_titfoto%1").arg(i + 1), tem);
        mostra(QStringLiteral("foto%1PGR").arg(i + 1), tem);
        defineTexto(QStringLiteral("pgr_titfoto%1").arg(i + 1), m_fotos.titulo[size_t(i)]);
    }
    mostra(QStringLiteral("ghImagensPGR"), algumaFoto);
    // frxGeralBeforeBand copies this name into the band's child. The empty string matters: it
    // detaches Child6 for a sector without risks, and the next sector with risks attaches it
    // again.
    m_filhos.insert(QStringLiteral("MasterData3"), riscos ? QStringLiteral("Child6") : QString());
}

// The flags are those of this GHE, matched on both ids, since the sector-wide entry has GHE 0.
void Regras::cabecalhoGHE(const DadosPGR::LinhaInventario& l)
{
    for (const DadosPGR::ExisteRiscos& s : m_e.dados->ghesRiscos)
        if (s.idSetor == l.idSetor && s.idGhe == l.idGhe) {
            for (int g = 0; g < 5; ++g)
                defineTexto(QStringLiteral("mGHE%1").arg(QLatin1String(kGrupos[g])),
                    s.grupos[g] ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
            break;
        }
    // Text made of spaces alone counts as no additional information, so the band isn't printed
    // blank.
    mostra(
        QStringLiteral("ghInfAdicionaisInventario"), !col(l.campos, "OBS_INFORMACOES_ADICIONAIS").trimmed().isEmpty());
}

// Loads the state behind one risk map page: head counts into the context, then the agents, then
// the drawings made from those agents. The order of the last two matters, as graficos reads the
// m_agentes just filled.
void Regras::mapa(const ReportData& d)
{
    const int r = d.currentRow(kMapa);
    if (r < 0 || r >= m_e.dados->mapa.size())
        return;
    const DadosPGR::LinhaInventario& m = m_e.dados->mapa.at(r);
    // With 3 women and 5 men the totals become 3, 5 and 8. A sector not in the hash gives zeros,
    // which replace the figures of the previous map.
    const auto [fem, masc] = m_e.empregadosSetor.value(m.idSetor);
    m_e.ctx->totFeminino = fem;
    m_e.ctx->totMasculino = masc;
    m_e.ctx->totGeral = fem + masc;
    m_agentes = MapaRiscoPGR::mdAgentesRisco(m_e.dados->riscosMapa, m.agrupamento);
    // The context points at a member, not at a copy. Each new map overwrites m_agentes in place,
    // and the pointer is good for as long as this Regras lives.
    m_e.ctx->agentes = &m_agentes;
    m_graficos = MapaRiscoPGR::graficos(m, m_agentes);
}

// Works in a fixed order: point the context at the current row, let the heading rules decide,
// apply those decisions to this same band, pass it to m_exibicao, and record it last. Applying
// decisions before the headings ran would use those of the previous sector.
void Regras::frxGeralBeforeBand(BandEvent& e)
{
    const QString& n = e.band.name;
    const ReportData& d = e.data;
    if (n == QLatin1String("ghSetor_GHE_PGR_Invent") || n == QLatin1String("ghGHE_PGR_Invent")
        || n == QLatin1String("MasterData3")) {
        if (const DadosPGR::LinhaInventario* l = inventario(d)) {
            // Without a valid row the context keeps the inventory line it had; the plan and
            // generic lines, in contrast, are set to null in that case.
            m_e.ctx->inventario = l;
            if (n == QLatin1String("ghSetor_GHE_PGR_Invent"))
                cabecalhoSetor(*l);
            else if (n == QLatin1String("ghGHE_PGR_Invent"))
                cabecalhoGHE(*l);
        }
    } else if (n == QLatin1String("MasterData11") || n == QLatin1String("MasterData32")
        || n == QLatin1String("MasterData35")) {
        m_e.ctx->plano = plano(d);
    } else if (n == QLatin1String("ghMapaRisco") && m_e.ctx->paginaPGRAtiva) {
        mapa(d);
    }
    // Any band bound to these data sets refreshes its line, whatever its name. Bands named above
    // are covered even when they aren't bound to the set themselves.
    if (e.band.dataSet.compare(kGenericas, Qt::CaseInsensitive) == 0)
        m_e.ctx->generica = generica(d);
    if (e.band.dataSet.compare(kPlano, Qt::CaseInsensitive) == 0)
        m_e.ctx->plano = plano(d);
    const auto v = m_vis.constFind(n);
    // Rules can hide a band but not force it: one the engine already hides stays hidden. For
    // objects, frxGeralBeforePrint replaces the value instead.
    if (v != m_vis.constEnd())
        e.visible = e.visible && v.value();
    const auto f = m_filhos.constFind(n);
    if (f != m_filhos.constEnd())
        e.child = f.value();
    m_exibicao.antesDaBanda(e);
    // Tested after m_exibicao, which receives the event and may still change it, so hidden bands
    // leave no entry in the recording.
    if (e.visible)
        grava(n, e.page, e.band.kind);
}

// Sets the objects of a risk row in MasterData3 and in its child band, matching them by name.
// Several tests can apply to one object; names that match none pass through unchanged.
void Regras::linhaRisco(ObjectEvent& e, const DadosPGR::LinhaInventario& l)
{
    ObjectDef& o = e.object;
    const QString& n = o.name;
    const QVariantMap& c = l.campos;
    // The exposure profile shows when either source calls the risk "Quantitativa" and the measured
    // value is above zero. "Quantitativa" with 0 or an empty value hides all nine objects.
    const bool quantitativa = (col(c, "PERFIL_EXP_TIPO_AVALIACAO") == QLatin1String("Quantitativa")
                                  || l.tipoAvaliacao == QLatin1String("Quantitativa"))
        && c.value(QStringLiteral("PERFIL_EXP_INTENS_CONC")).toDouble() > 0;
    static const QStringList perfil { QStringLiteral("mPerfilExposicao"), QStringLiteral("mLimiteExposicao"),
        QStringLiteral("mLimiteExposicaoDados"), QStringLiteral("mDoseUnidadeMedida"),
        QStringLiteral("mDoseUnidadeMedidaDados"), QStringLiteral("mIntensidadeConcentracao"),
        QStringLiteral("mIntensidadeConcentracaoDados"), QStringLiteral("mTecnicaUtilizada"),
        QStringLiteral("mTecnicaUtilizadaDados") };
    if (perfil.contains(n))
        o.visible = quantitativa;
    if (n == QLatin1String("mRiscoInventario1") || n == QLatin1String("mRiscoInventario2")
        || n == QLatin1String("mNormatizacao") || n == QLatin1String("mRiscoInventario")) {
        // The slice index is the order minus 1, as in corGrupo, but taken from the order stored in
        // the row. An order below 1 leaves the cell white.
        o.fill = l.riscoOrd >= 1 ? MapaRiscoPGR::corFatia(l.riscoOrd - 1) : kBranco;
        // Black text reads on the yellow and the white only.
        o.color = o.fill == kBranco || o.fill == QColor(255, 255, 0) ? kPreto : kBranco;
    }
    if (n == QLatin1String("sQuadroRiscoInv")) {
        o.fill = corGrupo(l.idRisco);
        // Text in the colour of the fill can't be seen, so the frame prints as a plain block of
        // colour.
        o.color = o.fill;
    }
    // The control-measure marks: the SIM picture for "S", the NAO one otherwise.
    static const struct {
        const char *coluna, *par;
    } marcas[] = { { "MED_CONT_EXIST_POAD", "POAD" }, { "MED_CONT_EXIST_POAD_EFICAZ", "POAD_EFICAZ" },
        { "MED_CONT_EXIST_EPI", "EPI" }, { "MED_CONT_EXIST_EPI_EFICAZ", "EPI_EFICAZ" }, { "MED_CONT_EXIST_EPC", "EPC" },
        { "MED_CONT_EXIST_EPC_EFICAZ", "EPC_EFICAZ" } };
    for (const auto& m : marcas) {
        // Anything but "S", an empty column included, counts as no. Since names are compared
        // whole, "EPI_EFICAZ_SIM" is decided by the EPI_EFICAZ entry and isn't touched by the EPI
        // one.
        const bool sim = col(c, m.coluna) == QLatin1String("S");
        if (n == QLatin1String(m.par) + QStringLiteral("_SIM"))
            o.visible = sim;
        else if (n == QLatin1String(m.par) + QStringLiteral("_NAO"))
            o.visible = !sim;
    }
    const bool rating = n == QLatin1String("mSeveridade") || n == QLatin1String("mImpacto")
        || n == QLatin1String("mPrazo") || n == QLatin1String("mGravidade") || n == QLatin1String("mExposicao")
        || n == QLatin1String("mProbabilidade");
    // Leaves before the classification is computed, because this method runs once for each object
    // of the row and just six of them need it.
    if (!rating)
        return;
    using ClassificacaoRisco::Escala;
    using ClassificacaoRisco::palavras;
    const Avaliacao a = avalia(c);
    const ClassificacaoRisco::Resultado& r = a.resultado;
    if (n == QLatin1String("mSeveridade")) {
        o.text = r.palavraSeveridade();
        o.fill = r.corSeveridade;
        o.color = r.corSeveridadeFonte;
    } else if (n == QLatin1String("mImpacto")) {
        o.text = r.impacto;
        o.fill = r.corImpacto;
        o.color = r.corImpactoFonte;
    } else if (n == QLatin1String("mPrazo")) {
        o.text = r.prazo;
        o.fill = r.corPrazo;
        o.color = r.corPrazoFonte;
    } else if (n == QLatin1String("mGravidade")) {
        // The word lists count from 0, so gravity and exposure lose 1 here, while probability was
        // already lowered in avalia and is used as it is.
        o.text = palavras(Escala::Gravidade).value(a.gravidade - 1);
    } else if (n == QLatin1String("mExposicao")) {
        o.text = palavras(Escala::Exposicao).value(a.exposicao - 1);
    } else {
        o.text = palavras(Escala::Probabilidade).value(a.probabilidade);
    }
}

// Chooses logos and signatures by object name, from the parameters and the options marked by the
// user. An object whose name or number fits no branch keeps the picture and visibility it came
// with.
void Regras::logos(ObjectEvent& e)
{
    ObjectDef& o = e.object;
    const QString& n = o.name;
    const VariaveisPGR::Contexto& x = *m_e.ctx;
    const Imagens& im = m_e.imagens;
    const auto par = [&](const char* c) { return x.parametros.value(QString::fromLatin1(c)).toInt(); };
    const bool clientePPRA = par("MOSTRAR_LOGOTIPO_CLIENTE_PPRA") == 1;
    const int maisDeUm = x.parametrosGerais.value(QStringLiteral("PPRA_MAIS_DE_UM_RESPONSAVEL")).toInt();
    // In this mode the client logo places at the top carry the signature of the engineer set in
    // the parameters. It needs the setting at 1 or more and the option for several responsible
    // persons switched off.
    const bool modoAssinatura
        = x.parametrosGerais.value(QStringLiteral("MOSTRAR_LOGO_ASSINATURA")).toInt() >= 1 && maisDeUm <= 0;
    // Shows a picture when the condition holds and there is an image; otherwise it also clears the
    // object, so no picture from the layout remains in it.
    const auto poe = [&](const QImage& img, bool quando) {
        o.visible = quando && !img.isNull();
        o.picture = o.visible ? img : QImage();
    };
    // Both ends of each range count. For pTopoEmp, 12 and 18 are inside and 13 to 17 are outside,
    // so those objects are left as they are.
    const auto entre = [](int k, std::initializer_list<std::pair<int, int>> faixas) {
        for (const auto& [a, b] : faixas)
            if (k >= a && k <= b)
                return true;
        return false;
    };
    if (n == QLatin1String("pLogotipo")) {
        poe(im.logoClinica, true);
    } else if (const int k = sufixo(n, QStringLiteral("pTopoEmp")); k > 0) {
        if (entre(k, { { 1, 12 }, { 18, 21 }, { 23, 29 } }))
            poe(im.logoClinica, clientePPRA);
    } else if (n == QLatin1String("PLogotipoRisco") || n == QLatin1String("PLogotipoRisco2")) {
        // The client logo takes precedence when it is enabled and exists. If either fails, the
        // clinic logo steps in under its own parameter.
        if (clientePPRA && !im.logoCliente.isNull())
            poe(im.logoCliente, true);
        else
            poe(im.logoClinica, par("MOSTRAR_LOGOTIPO_OUTROS_REL") == 1);
    } else if (n == QLatin1String("pLogotipoCliente")) {
        poe(im.logoCliente, !modoAssinatura || clientePPRA);
    } else if (const int k = sufixo(n, QStringLiteral("pTopoCli")); k > 0) {
        if (entre(k, { { 1, 13 }, { 18, 18 }, { 23, 24 }, { 26, 32 } })) {
            if (modoAssinatura)
                poe(im.assinaturaEngenheiroParametro, par("MOSTRAR_LOGOTIPO_CLIENTE_PCMSO") == 1);
            else
                poe(im.logoCliente, clientePPRA);
        }
    } else if (n == QLatin1String("pAssinaturaResp")) {
        if (!x.marcada("cgOcultarResponsavelLegal"))
            poe(im.assinaturaRespLegal, true);
    } else if (const int k = sufixo(n, QStringLiteral("pAssinatura")); k >= 1 && k <= 4) {
        const bool img = x.marcada("cgImgAssinaturaCapaPPRA");
        const bool eng = x.marcada("labelEngenheiroSeguranca");
        const bool tec = x.marcada("LabelTecSeguranca");
        const bool ambos = eng && tec;
        // Places 3 and 4 serve two signers and places 1 and 2 a single one. With both options
        // marked, 3 and 4 print and 1 and 2 are hidden; with the engineer alone, just 1 prints.
        // Without the image option none does.
        const bool quer
            = img && ((k == 3 && ambos) || (k == 4 && ambos) || (k == 1 && eng && !ambos) || (k == 2 && tec && !ambos));
        poe(k == 1 || k == 3 ? im.assinaturaEngenheiro : im.assinaturaTecnico, quer);
    }
}

// Later steps override earlier ones: first the stored decisions, then the rules for the band, the
// plan, the months, the photos and the map, and the logos last. Moving a step changes which rule
// wins for an object that several of them touch.
void Regras::frxGeralBeforePrint(ObjectEvent& e)
{
    ObjectDef& o = e.object;
    const QString& n = o.name;
    const ReportData& d = e.data;
    grava(n, e.page, e.band.kind);

    // What earlier rules and answers decided for this object.
    if (const auto v = m_res.visibilidades().constFind(n); v != m_res.visibilidades().constEnd())
        o.visible = v.value();
    // Comes after the lookup in m_res, so where both hold an answer for the same object, the one
    // from the band rules stands.
    if (const auto v = m_vis.constFind(n); v != m_vis.constEnd())
        o.visible = v.value();
    if (const auto t = m_textos.constFind(n); t != m_textos.constEnd())
        o.text = t.value();
    // The employee counts of the risk map and of the groups' headings.
    if (n == QLatin1String("mMapaEmpregados"))
        o.visible = o.visible && !m_e.ctx->marcada("cgOcultarQtdFuncMapaRiscoPGR");
    // Combined with the current visibility, so leaving the option unmarked doesn't bring back a
    // count that an earlier rule hid.
    if (kQtdEmpregados.contains(n))
        o.visible = o.visible && !m_e.ctx->marcada("cgOcultarQtdEmpPGR");
    // The page total is a token of the engine, not a value.
    if (o.text.contains(QLatin1String("[Paginas]")))
        o.text.replace(QStringLiteral("[Paginas]"),
            m_e.ctx->marcada("cgNaoTotalizarPaginas") ? QString() : QStringLiteral(" de [TotalPages]"));

    if (e.band.name == QLatin1String("MasterData3") || e.band.name == QLatin1String("Child6")) {
        if (const DadosPGR::LinhaInventario* l = inventario(d))
            linhaRisco(e, *l);
    } else if (e.band.name == QLatin1String("MasterData21")) {
        // Each measurement kind uses its own objects in one shared band. Noise and illuminance
        // share the measured value, so for "RUÍDO" that value and the limit hours show while the
        // light and heat objects are hidden. A type that matches none of the three hides all the
        // listed objects; objects not listed aren't touched.
        const QString tipo = d.value(kAvaliacoes, QStringLiteral("TIPO_MEDICAO")).toString();
        static const QStringList ruidoIlum { QStringLiteral("TitValorMedido"), QStringLiteral("ValorMedido") };
        static const QStringList ruido { QStringLiteral("UnidValorMedido"), QStringLiteral("TitTempoExp"),
            QStringLiteral("TempoExp"), QStringLiteral("TitLimiteHoras1"), QStringLiteral("TitLimiteHoras2"),
            QStringLiteral("LimiteHoras") };
        static const QStringList ilum { QStringLiteral("TitValorExigido"), QStringLiteral("ValorExigido"),
            QStringLiteral("UnidValorExigido"), QStringLiteral("TitLuzNatural"), QStringLiteral("LuzNatural"),
            QStringLiteral("TitLuzArtificial"), QStringLiteral("LuzArtificial"), QStringLiteral("TitLuzSuplementar"),
            QStringLiteral("LuzSuplementar") };
        static const QStringList calor { QStringLiteral("TitITUBGNoLocal"), QStringLiteral("ITUBGNoLocal"),
            QStringLiteral("TitIBUTGMaximo"), QStringLiteral("IBUTGMaximo") };
        const bool eRuido = tipo == QStringLiteral("RUÍDO"), eIlum = tipo == QStringLiteral("ILUMINÂNCIA");
        if (ruidoIlum.contains(n))
            o.visible = eRuido || eIlum;
        else if (ruido.contains(n))
            o.visible = eRuido;
        else if (ilum.contains(n))
            o.visible = eIlum;
        else if (calor.contains(n))
            o.visible = tipo == QStringLiteral("TEMPERATURA");
    }

    // The plan's colour bars.
    if (const DadosPGR::LinhaPlano* p = m_e.ctx->plano) {
        // The same colours are found in two ways: these bars go by the risk letter in idRisco, the
        // others by the group word in descRisco.
        if (n == QLatin1String("mRiscoPlanodeAcao1") || n == QLatin1String("mRiscoPlanodeAcao2")
            || n == QLatin1String("mRiscoPlanodeAcao3"))
            o.fill = corGrupo(p->idRisco);
        else if (n == QLatin1String("mRiscoPlanodeAcao5W2H1") || n == QLatin1String("mRiscoPlanodeAcao5W2H2"))
            o.fill = corGrupoPalavra(p->descRisco);
        else if (n == QLatin1String("mAcompCodRisco") || n == QLatin1String("mAcompDescRisco")
            || n == QLatin1String("mRiscoPlanodeAcao4") || n == QLatin1String("mRiscoPlanodeAcao5")) {
            o.fill = corGrupoPalavra(p->descRisco);
            if (n.startsWith(QLatin1String("mAcomp"))) {
                // White text is used on coloured fills except the ergonomic one, which takes black
                // like the white fill does.
                const bool claro = o.fill != kBranco && p->descRisco != QStringLiteral("ERGONÔMICO");
                o.color = claro ? kBranco : kPreto;
            }
        }
    }
    // The month labels and marks.
    if (n.startsWith(QLatin1String("mPGRMes"))) {
        // Labels count from 1 and the list from 0: mPGRMes1 shows the first month. A number beyond
        // the list reads as an empty text, since value() doesn't fail on a bad index.
        o.text = legendaDuasLinhas(m_e.dados->mesesPlano.value(sufixo(n, QStringLiteral("mPGRMes")) - 1));
    } else if (n.startsWith(QLatin1String("mPGR_MesGEN_"))) {
        o.text = m_e.dados->mesesGenericas.value(sufixo(n, QStringLiteral("mPGR_MesGEN_")) - 1);
    } else if (const int k = sufixo(n, QStringLiteral("PicturePGR")); k >= 7 && k <= 30) {
        const DadosPGR::LinhaPlano* p = m_e.ctx->plano;
        // The marks are numbered 7 to 30, one for each of 24 months: PicturePGR7 tests month 0 and
        // PicturePGR30 month 23. The mark shows when its month lies within the start and end
        // months of the action. Without a current plan line the visibility stays as set before.
        if (p && !m_e.dados->plano.isEmpty())
            o.visible = marcaMes(m_e.dados->mesesPlano.value(k - 7), col(p->campos, "PRAZO_CONCLUSAO_ANO_MES_0"),
                col(p->campos, "PRAZO_CONCLUSAO_ANO_MES"));
    } else if (const int k = sufixo(n, QStringLiteral("Picture_PGR_GEN_")); k >= 7 && k <= 30) {
        const DadosPGR::LinhaGenerica* g = m_e.ctx->generica;
        if (g && !m_e.dados->genericas.isEmpty())
            o.visible = marcaMes(m_e.dados->mesesGenericas.value(k - 7), col(g->campos, "PRAZO_CONCLUSAO_ANO_MES_0"),
                col(g->campos, "PRAZO_CONCLUSAO_ANO_MES"));
    }

    // Accepts foto1PGR to foto3PGR exactly. The length and digit tests must precede the array
    // access, as the digit minus 1 is the index: "foto2PGR" reads foto[1]. The pictures are those
    // cabecalhoSetor stored for the current sector.
    if (n.size() == 8 && n.startsWith(QLatin1String("foto")) && n.endsWith(QLatin1String("PGR"))
        && n.at(4) >= QLatin1Char('1') && n.at(4) <= QLatin1Char('3')) {
        o.picture = m_fotos.foto[size_t(n.at(4).digitValue() - 1)];
        o.visible = !o.picture.isNull();
    }

    // The risk map.
    if (n == QLatin1String("PicturePequeno"))
        o.picture = m_graficos.pequeno;
    else if (n == QLatin1String("PictureMedio"))
        o.picture = m_graficos.medio;
    else if (n == QLatin1String("PictureGrande"))
        o.picture = m_graficos.grande;
    else if (n.size() == 4 && !m_agentes.campo(n).isEmpty() && e.band.name == QLatin1String("ghMapaRisco")) {
        // Reached for four-character names that m_agentes knows, inside the map band. The letter
        // of the agent's field decides the background; the text colour changes just when the group
        // defines one.
        const MapaRiscoPGR::CorAgente c = MapaRiscoPGR::AjustaCorAgente(MapaRiscoPGR::letraDoCampo(m_agentes.campo(n)));
        o.fill = c.fundo;
        if (c.texto)
            o.color = *c.texto;
    }

    // The preliminary ergonomic analysis.
    if (n.startsWith(QLatin1String("erg_ch"))) {
        const int r = d.currentRow(QStringLiteral("mdAEP"));
        // The two digits after "erg_ch" are the column from 1 to 10, so "erg_ch07" reads
        // colunas[6]. The row and the column are both checked before the array is touched, and the
        // text below indexes it again only when that check passed.
        const int k = n.mid(6, 2).toInt();
        const bool marcado
            = r >= 0 && r < m_e.dados->aep.size() && k >= 1 && k <= 10 && m_e.dados->aep.at(r).colunas[k - 1].check;
        o.fill = marcado ? QColor(255, 255, 0) : kBranco;
        // The marked cell carries the sector's item number.
        o.text = marcado ? QString::number(m_e.dados->aep.at(r).colunas[k - 1].item) : QString();
    }

    // The pre-annex pages: only the pictures this run drew.
    if (n == QLatin1String("ImgPDF")) {
        const int r = d.currentRow(kPDFs);
        // The row number pairs the page with its picture in m_e.preAnexos; with no valid row the
        // object is emptied.
        o.picture = r >= 0 && r < m_e.preAnexos.size() ? m_e.preAnexos.at(r).imagem : QImage();
        // The kPDFs table holds no picture column, so the object's link to a data field is removed
        // and the image assigned above stands alone.
        o.pictureField.clear();
    }
    logos(e);
}

// Runs once a band has been placed, when its page is final, and hands that page to the recording
// so that names noted by grava before placement can get it.
void Regras::frxGeralAfterPrint(const PrintedBand& b)
{
    if (m_gravacao)
        m_gravacao->bandaImpressa(b.page);
}

} // namespace BandasPGR
