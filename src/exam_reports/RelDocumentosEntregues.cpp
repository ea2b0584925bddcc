/*
 * Reports, for active clients, the state of their latest PCMSO, PGR and contract. The filter's
 * dates pass through recusaDatas, which nothing else here calls, so the caller has to run it
 * before seleciona. That method reads the clients and the latest documents, gives each document a
 * situation code, drops the codes the filter leaves out and sorts the lines. relatorio then lays
 * those lines out without sorting them again, so both methods need the same Filtro: the printed
 * groups rely on the order seleciona chose.
 */
#include "exam_reports/RelDocumentosEntregues.h"

#include "core/GeralDatas.h"
#include "core/GeralTextos.h"
#include "exam_reports/LayoutColunas.h"
#include "platform/data/Sql.h"
#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"
#include "platform/report/Template.h"

#include <QHash>

#include <algorithm>

namespace R = zk::report;
namespace Sql = zk::data::Sql;

namespace RelDocumentosEntregues {

// Returns the first refusal found, with the field it concerns, or nullopt when the dates can be
// used. Only the dates of the chosen mode are examined: a bad initial date does not matter when
// porPeriodo is false. Blank is tested before invalid so that each gets its own message.
std::optional<Recusa> recusaDatas(bool porPeriodo, const Data& limite, const Data& inicial, const Data& final_)
{
    if (!porPeriodo) {
        if (limite.vazia)
            return Recusa { QStringLiteral("Favor preencher a Data Limite"), CampoData::Limite };
        if (!limite.data.isValid())
            return Recusa { QStringLiteral("Data Limite Inválida"), CampoData::Limite };
        return std::nullopt;
    }
    // One message covers both boxes, and it points to the initial date even when only the final
    // one is blank.
    if (inicial.vazia || final_.vazia)
        return Recusa { QStringLiteral("Favor preencher as Datas Inicial e Final."), CampoData::Inicial };
    if (!inicial.data.isValid())
        return Recusa { QStringLiteral("Data Inicial Inválida"), CampoData::Inicial };
    if (!final_.data.isValid())
        return Recusa { QStringLiteral("Data Final Inválida"), CampoData::Final };
    // Compared only after both dates proved valid. Equal dates pass, giving a period of one day.
    if (inicial.data > final_.data)
        return Recusa { QStringLiteral("Data Inicial maior que Data Final"), CampoData::Inicial };
    return std::nullopt;
}

// Last day of the month after `hoje`: 10/03 gives 30/04. The month is moved first, because the
// last day has to be that of the target month.
QDate limitePadrao(const QDate& hoje)
{
    const QDate d = Geral::SomaMes(hoje, 1);
    return QDate(d.year(), d.month(), Geral::UltDiaDoMes(d));
}

// With a single limit there are two outcomes, and the limit day itself is already kVencido;
// kAVencer comes only from a period. For 01/05 to 31/05, an end on 30/04 gives kVencido, 01/05 and
// 31/05 give kAVencer, and 01/06 gives kEmDia.
QString situacaoPorData(const QDate& fim, const Filtro& f)
{
    // An empty end counts as earlier than any date.
    if (!f.porPeriodo)
        return !fim.isValid() || fim <= f.limite ? kVencido : kEmDia;
    if (!fim.isValid() || fim < f.inicial)
        return kVencido;
    return fim <= f.final_ ? kAVencer : kEmDia;
}

// A code outside the table gives a null string, since QHash::value falls back to a default-built
// one.
QString textoSituacao(const QString& codigo)
{
    static const QHash<QString, QString> t { { kVencido, QStringLiteral("VENCIDO") },
        { kAVencer, QStringLiteral("A VENCER") }, { kEmDia, QStringLiteral("EM DIA") },
        { kInexistente, QStringLiteral("INEXISTENTE") }, { kCliente, QStringLiteral("PELO CLIENTE") } };
    return t.value(codigo);
}

// A client whose COORDENACAO_TIPO is null appears in neither list, as null satisfies neither SQL
// condition.
QList<Opcao> clientes(zk::data::Connection& c, TipoCliente t)
{
    QList<Opcao> r;
    const Sql::RowValues rs = Sql::rowValues(c,
        t == TipoCliente::Coordenados
            ? QStringLiteral("SELECT ID_CLIENTE, RAZAO_SOCIAL FROM CLIENTE WHERE ATIVO = 'S' AND COORDENACAO_TIPO = 1 "
                             "ORDER BY RAZAO_SOCIAL")
            : QStringLiteral("SELECT ID_CLIENTE, RAZAO_SOCIAL FROM CLIENTE WHERE ATIVO = 'S' "
                             "AND COORDENACAO_TIPO IN (1, 3) ORDER BY RAZAO_SOCIAL"));
    for (qsizetype i = 0; i < rs.size(); ++i)
        r.append({ rs[i].value(0).toInt(), rs[i].value(1).toString().trimmed() });
    return r;
}

namespace {

// The dates stay invalid when the column is null, which the later steps test with isValid.
struct Documento {
    QDate inicio, fim;
    bool semGrupo = false; // PCMSO: no scope group in its base year
};

// The last row of each client, the statements ordered so that it is the latest.
QHash<int, Documento> ultimos(zk::data::Connection& c, const QString& sql, const zk::data::Params& p = {})
{
    QHash<int, Documento> r;
    const Sql::RowValues rs = Sql::rowValues(c, sql, p);
    // Only the PCMSO statement brings a fourth column, its count of scope groups. The others have
    // three, so semGrupo stays false for them.
    const bool comGrupos = rs.columnCount() > 3;
    for (qsizetype i = 0; i < rs.size(); ++i) {
        const auto v = rs[i];
        // QHash::insert replaces the value already held for the client, so the last row read wins.
        // The ORDER BY of each statement is therefore part of the result: for base years 2022 and
        // 2023, the 2023 row must come second.
        r.insert(v.value(0).toInt(),
            Documento { v.value(1).toDate(), v.value(2).toDate(), comGrupos && v.value(3).toInt() == 0 });
    }
    return r;
}

bool passa(const QString& codigo, Situacao s)
{
    switch (s) {
    case Situacao::Todos:
        return true;
    case Situacao::Vencidos:
        return codigo == kVencido;
    case Situacao::AVencer:
        return codigo == kAVencer;
    case Situacao::EmDia:
        return codigo == kEmDia;
    case Situacao::Inexistente:
        return codigo == kInexistente;
    }
    return false;
}

QString sn(bool b)
{
    return b ? QStringLiteral("S") : QStringLiteral("N");
}

} // namespace

// Four statements serve the whole run, whatever the number of clients, and the documents are
// joined here by client id. On a cancel the lines gathered so far come back unsorted, with
// `cancelado` set.
Dados seleciona(zk::data::Connection& c, const Filtro& f, const zk::Progresso& progresso)
{
    zk::FimDoProgresso fim(progresso);
    progresso.mostra(QStringLiteral("Processando Relatório"));
    QString sql = QStringLiteral("SELECT ID_CLIENTE, RAZAO_SOCIAL, COORDENACAO_TIPO, PCMSO_ELABORADO_PELO_CLIENTE, "
                                 "PGR_ELABORADO_PELO_CLIENTE, MES_PPRA FROM CLIENTE WHERE ATIVO = 'S'");
    zk::data::Params p;
    // A chosen client takes precedence over the client type, which is then not checked; the client
    // must still be active.
    if (f.idCliente > 0) {
        sql += QStringLiteral(" AND ID_CLIENTE = :C");
        p.insert(QStringLiteral("C"), f.idCliente);
    } else if (f.tipoCliente == TipoCliente::Coordenados) {
        sql += QStringLiteral(" AND COORDENACAO_TIPO = 1");
    } else {
        sql += QStringLiteral(" AND COORDENACAO_TIPO IN (1, 3)");
    }
    sql += QStringLiteral(" ORDER BY RAZAO_SOCIAL, ID_CLIENTE");
    const Sql::RowValues cs = Sql::rowValues(c, sql, p);
    // The latest of each: the PCMSO of the highest base year, the PGR
    // revision of the highest id, the contract of company 1 that starts last
    // (then the highest id).
    const QHash<int, Documento> pcmso = ultimos(c,
        QStringLiteral("SELECT P.ID_CLIENTE, P.DATA_INICIO, P.DATA_FIM, (SELECT COUNT(*) FROM ESCOPO_PCMSO E "
                       "JOIN CLIENTE_SETOR S ON S.ID_CLIENTE = E.ID_CLIENTE AND S.CODIGO = E.ID_SETOR "
                       "WHERE E.ID_CLIENTE = P.ID_CLIENTE AND E.ANO_BASE = P.ANO_BASE) "
                       "FROM PCMSO P ORDER BY P.ID_CLIENTE, P.ANO_BASE, P.ID_PCMSO"));
    const QHash<int, Documento> pgr = ultimos(
        c, QStringLiteral("SELECT ID_CLIENTE, DATA_INICIO, DATA_FIM FROM PGR ORDER BY ID_CLIENTE, ID_CODIGO"));
    // NULLS FIRST puts contracts without a start date ahead of the dated ones, so a dated contract
    // replaces them in the hash. Without it, the engine's default placement of nulls would decide.
    const QHash<int, Documento> contrato = ultimos(c,
        QStringLiteral("SELECT CODIGO_CLIENTE, DATA_INICIO, DATA_FIM FROM CONTRATO WHERE ID_EMPRESA = 1 "
                       "ORDER BY CODIGO_CLIENTE, DATA_INICIO NULLS FIRST, ID_CONTRATO"));

    Dados d;
    const qsizetype n = cs.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Checked between clients, so a client's documents are either all handled or not at all.
        if (progresso.cancelou()) {
            d.cancelado = true;
            return d;
        }
        const auto v = cs[i];
        const int id = v.value(0).toInt();
        const QString nome = v.value(1).toString().trimmed();
        const bool coordenado = v.value(2).toInt() == 1;
        const bool pcmsoCliente = v.value(3).toInt() >= 1;
        const bool pgrCliente = v.value(4).toInt() >= 1;
        const bool mesConfigurado = v.value(5).toInt() >= 1;
        // Adds at most one line for the current client. A flag that does not concern the document
        // stays empty rather than "N": a contract line has neither the PCMSO, the PGR nor the
        // month flag.
        auto linha = [&](const QString& tipo, bool peloCliente, const QHash<int, Documento>& docs) {
            Linha l;
            l.cliente = nome;
            l.idCliente = id;
            l.documento = tipo;
            l.coordenado = sn(coordenado);
            if (tipo == u"PCMSO")
                l.pcmsoPeloCliente = sn(pcmsoCliente);
            if (tipo == u"PGR")
                l.pgrPeloCliente = sn(pgrCliente);
            if (tipo != u"CONTRATO")
                l.mesAnoConfigurado = sn(mesConfigurado);
            const auto doc = docs.constFind(id);
            // The order of the tests matters: a document made by the client is kCliente even when
            // a row for it exists, and its period and due date stay blank.
            if (peloCliente) {
                l.situacao = kCliente;
            } else if (doc == docs.constEnd()) {
                l.situacao = kInexistente;
            } else {
                if (doc->fim.isValid()) {
                    l.periodo = doc->inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ")
                        + doc->fim.toString(QStringLiteral("dd/MM/yyyy"));
                    l.dataVcto = doc->fim;
                }
                // A PCMSO without a scope group counts as kInexistente whatever its dates, though
                // the period and due date filled above remain on the line.
                l.situacao = doc->semGrupo ? kInexistente : situacaoPorData(doc->fim, f);
            }
            l.descSituacao = textoSituacao(l.situacao);
            if (passa(l.situacao, f.situacao))
                d.linhas.append(l);
        };
        if (f.documento == TipoDocumento::Todos || f.documento == TipoDocumento::PCMSO)
            linha(QStringLiteral("PCMSO"), pcmsoCliente, pcmso);
        if (f.documento == TipoDocumento::Todos || f.documento == TipoDocumento::PGR)
            linha(QStringLiteral("PGR"), pgrCliente, pgr);
        if (f.documento == TipoDocumento::Todos || f.documento == TipoDocumento::Contratos)
            linha(QStringLiteral("CONTRATO"), false, contrato);
        // Integer percentage: the third of 8 clients gives 300 / 8 = 37, and the last one gives
        // 100. With no clients the loop never runs, so `n` is not zero here.
        progresso.avanca(int((i + 1) * 100 / n));
    }
    std::stable_sort(d.linhas.begin(), d.linhas.end(), [&f](const Linha& a, const Linha& b) {
        // The first pair that differs decides. When all are equal the answer is false, as
        // std::stable_sort requires of its comparison, and such lines keep the order of the client
        // statement.
        const auto menor = [](std::initializer_list<std::pair<const QString&, const QString&>> chaves) {
            for (const auto& [x, y] : chaves)
                if (const int c = Geral::ComparaTexto(x, y); c != 0)
                    return c < 0;
            return false;
        };
        // The situation leads here because the report opens a group whenever the code changes:
        // lines of one code must be adjacent. The code is compared, not its description, so groups
        // follow the order of the codes.
        if (f.agrupadoSituacao)
            return menor({ { a.situacao, b.situacao }, { a.cliente, b.cliente }, { a.documento, b.documento } });
        return menor({ { a.cliente, b.cliente }, { a.documento, b.documento }, { a.situacao, b.situacao } });
    });
    return d;
}

QString tituloPreview(const Filtro& f)
{
    return f.agrupadoSituacao ? QStringLiteral("Relatório de Documentos Entregues - Agrupado por Situação")
                              : QStringLiteral("Relatório de Documentos Entregues - Ordem de Clientes");
}

zk::report::PreparedReport relatorio(const Dados& d, const Filtro& f, const QDateTime& agora)
{
    LayoutColunas::carregaModelos();
    R::Template t = R::Template::load(QStringLiteral("RelDocumentosEntregues"));
    using C = LayoutColunas::Coluna;
    auto campo
        = [](const char* n) { return QStringLiteral("[mdDocumentos.\"") + QLatin1String(n) + QStringLiteral("\"]"); };
    // Each title goes with its field, width and, where needed, alignment and format. The order
    // here is that of the printed columns, and the removal by index below depends on it.
    QList<C> colunas { C { QStringLiteral("Razão Social"), campo("Cliente"), 230 },
        C { QStringLiteral("Código"), campo("IdCliente"), 55, Qt::AlignRight },
        C { QStringLiteral("Documento"), campo("PGR_PCMSO"), 75 },
        C { QStringLiteral("Período de Validade"), campo("Periodo"), 140 },
        C { QStringLiteral("Dt. Vcto."), campo("DataVcto"), 70, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy") },
        C { QStringLiteral("Situação"), campo("desc_situacao"), 90 },
        C { QStringLiteral("Coordenado"), campo("Coordenado"), 90, Qt::AlignCenter },
        C { QStringLiteral("PCMSO Cliente"), campo("Pcmso_pelo_cliente"), 100, Qt::AlignCenter },
        C { QStringLiteral("Mes/Ano config."), campo("Mes_Ano_pcmso_configurado"), 105, Qt::AlignCenter },
        C { QStringLiteral("PGR Cliente"), campo("Pgr_pelo_cliente"), 92, Qt::AlignCenter } };
    R::GroupDef& g = t.band(QStringLiteral("MasterData1"))->groups[0];
    if (f.agrupadoSituacao) {
        // Index 5, counted from zero, is "Situação": the group header shows it instead. Inserting
        // or moving a column before it means changing this number.
        colunas.removeAt(5);
        t.object(QStringLiteral("mSubtitulo"))->text = QStringLiteral("Agrupado por Situação");
        g.field = QStringLiteral("SITUACAO");
        g.header.height = 20;
        {
            R::ObjectDef* o = g.header.object(QStringLiteral("mGrupo"));
            o->text = QStringLiteral("Situação: ") + campo("desc_situacao");
            o->rect.setHeight(14);
        }
    }
    // Comes after the grouping branch, so that it receives the final list of columns.
    LayoutColunas::dispoe(t, colunas);
    // These names have to match those given to campo() above. SITUACAO has no printed column but
    // is needed as the group's field.
    auto tabela = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("Cliente"), QStringLiteral("IdCliente"),
        QStringLiteral("PGR_PCMSO"), QStringLiteral("Periodo"), QStringLiteral("DataVcto"), QStringLiteral("SITUACAO"),
        QStringLiteral("desc_situacao"), QStringLiteral("Coordenado"), QStringLiteral("Pcmso_pelo_cliente"),
        QStringLiteral("Pgr_pelo_cliente"), QStringLiteral("Mes_Ano_pcmso_configurado") });
    // Values are matched to the table's columns by position, so this order must follow the name
    // list above, not the printed order: the PGR flag comes before the month flag here.
    for (const Linha& l : d.linhas)
        tabela->appendRow({ l.cliente, l.idCliente, l.documento, l.periodo, l.dataVcto, l.situacao, l.descSituacao,
            l.coordenado, l.pcmsoPeloCliente, l.pgrPeloCliente, l.mesAnoConfigurado });
    R::ReportData rd;
    rd.now = agora;
    // The data set's name is the prefix campo() writes into each expression, so the two must
    // change together.
    rd.addDataSet(QStringLiteral("mdDocumentos"), tabela);
    return R::build(t, rd);
}

} // namespace RelDocumentosEntregues
