/*
 * Gathers what a PGR print needs into one heap-held document, then lays it out from a report
 * template. prepara fills the memory tables first, then the variables' context, then the band
 * input that points at both, and last the list of pages, because later steps read the results of
 * earlier ones. monta takes that document, shows the listed pages and builds the report. protocolo
 * works apart from it, from a variables' context alone.
 */
#include "documents/DocumentoPGR.h"

#include "documents/Conteudos.h"
#include "pgr/ControleRevisoesPGR.h"
#include "pgr/DMPGR.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/report/Engine.h"
#include "platform/report/Template.h"

#include <QSqlRecord>

namespace DocumentoPGR {

namespace Sql = zk::data::Sql;

namespace {

// A null value converts to an empty array, which rico in turn leaves as empty text, so callers
// need no check of their own for a blank column.
QByteArray blob(Connection& c, const QString& sql, const zk::data::Params& p = {})
{
    return Sql::value(c, sql, p).toByteArray();
}

// Empty content skips the placeholder replacement and gives an empty string; anything else is
// processed with the client's values.
QString rico(Connection& c, int idCliente, const QByteArray& b)
{
    return b.isEmpty() ? QString() : VariaveisPGR::textoRico(c, idCliente, b);
}

} // namespace

std::unique_ptr<Documento> prepara(Connection& c, const ImpressaoPGR::Pedido& p, const ImpressaoPGR::Verificacao& v,
    const VariaveisPGR::Contexto& base, int idEmpresa, int idUsuario, const QString& elaborador,
    const QString& engenheiro, const QString& tecnico, const zk::Progresso& progresso)
{
    // The document lives on the heap because entrada keeps the addresses of its dados and ctx.
    // Moving the unique_ptr leaves those addresses valid; copying the Documento would leave the
    // copy's entrada pointing into the first one.
    auto d = std::make_unique<Documento>();
    const int cli = p.idCliente;
    const DadosPGR::Parametros par = ImpressaoPGR::parametros(c, p, v);
    d->dados = DadosPGR::prepara(c, par, progresso);
    // A copy, so what is loaded below never changes the caller's base. x is a reference into the
    // document, and each later assignment through it lands in the context that the bands read.
    d->ctx = base;
    VariaveisPGR::Contexto& x = d->ctx;
    VariaveisPGR::carrega(c, x, cli, idEmpresa, idUsuario, elaborador, engenheiro, tecnico);

    // The revision printed: its caption, and its own period and date of
    // elaboration when it is an older one (the assistant's fields show the
    // latest's unless told).
    const auto rev = Sql::rows(c,
        QStringLiteral("SELECT REVISAO, REVISAO_DESCRICAO, DATA_INICIO, DATA_FIM, DATA_ELABORADO_EM FROM PGR "
                       "WHERE ID_CLIENTE = :C AND ID_CODIGO = :R"),
        { { QStringLiteral("C"), cli }, { QStringLiteral("R"), v.idPGR } });
    // The caption is replaced for whichever revision is printed, but the dates from base are
    // replaced only for an older one. The period changes as a pair: if either end is missing, both
    // stay as base gave them.
    if (!rev.empty()) {
        const QSqlRecord& r = rev.front();
        x.pgrUltimaRevisao = ImpressaoPGR::legendaRevisao(r.value(0).toString(), r.value(1).toString());
        if (v.idPGR != PGR::ultimoPGR(c, cli)) {
            if (r.value(2).toDate().isValid() && r.value(3).toDate().isValid()) {
                x.dataIniPGR = r.value(2).toDate();
                x.dataFimPGR = r.value(3).toDate();
            }
            // Never the latest revision's date: an older revision without
            // one of its own counts from its start, as the latest does.
            const QDate elaborado = r.value(4).toDate();
            // An older revision started on 01/03/2022 with no elaboration date gets 01/03/2022
            // here. The start is used even when the period above was left alone for lack of an end
            // date.
            x.dataElaboracaoPGR = elaborado.isValid() ? elaborado : r.value(2).toDate();
        }
    }

    // The rich texts, read once with their placeholders replaced.
    const QVector<Introducoes::Item> intro = Introducoes::processa(c, cli, QStringLiteral("PGR"));
    // The first selected introduction decides and the loop stops there, even when its row is not
    // found; in that case text and title stay as they were.
    for (const Introducoes::Item& i : intro)
        if (i.sel) {
            const auto r = Sql::rows(c,
                QStringLiteral("SELECT TEXTO, TITULO_SUMARIO FROM INTRODUCAO WHERE ID_CODIGO = :I AND ID_TIPO = 'PGR'"),
                { { QStringLiteral("I"), i.id } });
            if (!r.empty()) {
                x.rtfIntroducao = rico(c, cli, r.front().value(0).toByteArray());
                d->entrada.tituloIntroducao = r.front().value(1).toString();
            }
            break;
        }
    // Later choices win: with both cgPGRTR and cgPGRAET ticked the AET table is read, and
    // cgImprimirCadastradoPGR then replaces that text with the one chosen for the client. The
    // placeholders are replaced once, after the choice is settled.
    QString tabela = QStringLiteral("PGR_TEXTO_PADRAO");
    if (x.marcada("cgPGRTR"))
        tabela = QStringLiteral("PGR_TEXTO_PADRAO_TR");
    if (x.marcada("cgPGRAET"))
        tabela = QStringLiteral("PGR_TEXTO_PADRAO_AET");
    // The table name comes from the fixed list above.
    QByteArray padrao = blob(c, QStringLiteral("SELECT FIRST 1 TEXTO_PADRAO FROM %1 ORDER BY ID_CODIGO").arg(tabela));
    if (x.marcada("cgImprimirCadastradoPGR"))
        padrao = TextosPadrao::textoEscolhido(c, cli, QStringLiteral("PGR"));
    x.rtfTextoPadrao = rico(c, cli, padrao);
    // The conclusion is the detailed description stored with the revision being printed, so an
    // older revision brings its own.
    x.rtfConclusao = rico(c, cli,
        blob(c, QStringLiteral("SELECT REVISAO_DESC_DETALHADA FROM PGR WHERE ID_CLIENTE = :C AND ID_CODIGO = :R"),
            { { QStringLiteral("C"), cli }, { QStringLiteral("R"), v.idPGR } }));
    for (const auto& r :
        Sql::rows(c, QStringLiteral("SELECT ID_AGENTE, EFEITOS_NO_ORGANISMO FROM AGENTE WHERE ID_EMPRESA = 1"), {}))
        x.efeitosAgente.insert(r.value(0).toInt(), r.value(1).toString());

    BandasPGR::Entrada& e = d->entrada;
    // Borrowed pointers: the document must stay alive for as long as its entrada is used.
    e.dados = &d->dados;
    e.ctx = &d->ctx;
    e.imagens = BandasPGR::leImagens(c, x);
    e.empregadosSetor = BandasPGR::empregadosPorSetor(c, cli);
    // An older revision reprinted lists the rows made while it was the
    // latest, never those of the revisions after it.
    const zk::data::Params seguinte { { QStringLiteral("C"), cli }, { QStringLiteral("R"), v.idPGR } };
    // The next revision is the one with the lowest higher ID_CODIGO, not the nearest date. For the
    // latest revision there is none, the date is invalid and the loop below keeps every row.
    const QDate proxima = Sql::value(c,
        QStringLiteral("SELECT FIRST 1 DATA_INICIO FROM PGR WHERE ID_CLIENTE = :C AND ID_CODIGO > :R "
                       "ORDER BY ID_CODIGO"),
        seguinte)
                              .toDate();
    for (const ControleRevisoesPGR::Linha& l : ControleRevisoesPGR::lista(c, cli)) {
        // The limit is exclusive: if the next revision starts on 01/03/2024, a row of 29/02/2024
        // stays and one of 01/03/2024 is left out. A row without a date is kept.
        if (proxima.isValid() && l.data.isValid() && l.data.date() >= proxima)
            continue;
        // A row without an order number passes a null value, not zero.
        e.revisoes << QVariantMap { { QStringLiteral("ID_SEQUENCIA"), l.ordem ? QVariant(*l.ordem) : QVariant() },
            { QStringLiteral("DESCRICAO"), l.descricao }, { QStringLiteral("DATA_REVISAO"), l.data } };
    }
    e.listas = BandasPGR::leListasGHE(c, d->dados, par.revisao, x.marcada("cgOcultarIntensidade"));
    // The annex texts come from the selection kept under the PPRA list. A ticked annex adds an
    // entry even when its text is empty, so it still counts as a selected annex below.
    for (const AnexosSel::Item& a : AnexosSel::processa(c, cli, AnexosSel::Lista::PPRA))
        if (a.sel)
            e.anexos << rico(c, cli,
                blob(c,
                    QStringLiteral("SELECT FIRST 1 INFORMACOES FROM INFORMACOES_ADICIONAIS WHERE ID_INFORMACOES = :I"),
                    { { QStringLiteral("I"), a.idAnexo } }));

    // What was found in the data can hold back pages whose section is ticked, so this is filled
    // only after the tables and annex texts have been read.
    ImpressaoPGR::Conteudo k;
    k.acoesGenericas = d->dados.existeAcoesGenericas();
    k.anexoSelecionado = !e.anexos.isEmpty();
    const ImpressaoPGR::Secoes s = ImpressaoPGR::ProcessaPagesPGR(p.partes, Assistente::tipoPGR(c, cli));
    if (s.anexos) {
        // Pre-annexes are prepared only when the annex section prints. A refusal from the
        // preparation takes precedence over its warnings; without one, the first warning becomes
        // the refusal. prepara still returns the document, so the caller has to look at recusa
        // before laying it out.
        const PreAnexosPCMSO::Resultado pre = PreAnexosPCMSO::prepara(c, cli, progresso, 150, QStringLiteral("PGR"));
        d->recusa = pre.recusa;
        // A pre-annex file that cannot be read or drawn fails the pass: the
        // PGR never prints without a chosen annex.
        if (d->recusa.isEmpty() && !pre.avisos.isEmpty())
            d->recusa = pre.avisos.front();
        k.preAnexoSelecionado = pre.selecionado;
        e.preAnexos = pre.paginas;
    }
    // Without an option set the list stays empty, and monta then hides all the template's pages.
    if (p.opcoes)
        d->paginas = ImpressaoPGR::ProcessaPaginasPGR(s, *p.opcoes, k);
    return d;
}

zk::report::PreparedReport monta(Documento& d)
{
    zk::report::Template t = zk::report::Template::load(QStringLiteral("frxPGR"));
    // Names are compared exactly, case included, so an entry of paginas has to be spelled as the
    // page is in the template.
    for (auto& pg : t.pages)
        pg.visible = d.paginas.contains(pg.name);
    // The layout options of the inventory and of the plans.
    const bool salta = d.ctx.marcada("cgSaltarPaginaPGR_Setor_GHE");
    // One option drives the page break of all three group headers, the inventory's and both
    // plans', whichever of them prints.
    for (const char* g : { "ghSetor_GHE_PGR_Invent", "ghPlanoPDCA", "ghPlano5W2H" })
        t.band(QLatin1String(g))->startNewPage = salta;
    t.band(QStringLiteral("ghPerigo"))->reprint = !d.ctx.marcada("cgNaoRepetirCabecalhoPerigo");
    // regras is a local that stays in scope until build returns; keep it declared here if the
    // binding is reorganised.
    BandasPGR::Regras regras(d.entrada);
    zk::report::ReportData r;
    regras.liga(r);
    return zk::report::build(t, r);
}

zk::report::PreparedReport protocolo(const VariaveisPGR::Contexto& ctx, bool comPCMSO)
{
    const zk::report::Template t = zk::report::Template::load(
        comPCMSO ? QStringLiteral("frxProtocoloPCMSO_PGR") : QStringLiteral("frxProtocoloPGR"));
    VariaveisPGR::Resolvedor res(ctx);
    zk::report::ReportData r;
    // The resolver and the object handler below capture locals by reference. That holds because
    // build runs before this function returns; the ReportData must not be kept beyond it.
    r.resolver = [&res](const QString& n) { return res.frxGeralGetValue(n); };
    // The clinic's logo, when the operator shows it on the other reports.
    const QByteArray logo = ctx.parametros.value(QStringLiteral("LOGOTIPO_EMPRESA")).toByteArray();
    const bool mostraLogo = ctx.parametros.value(QStringLiteral("MOSTRAR_LOGOTIPO_OUTROS_REL")).toInt() == 1;
    // The image is decoded once, before the layout, instead of each time the object is drawn.
    const QImage imagem = logo.isEmpty() ? QImage() : QImage::fromData(logo);
    r.beforeObject = [&](zk::report::ObjectEvent& e) {
        if (e.object.name != QLatin1String("pLogotipo"))
            return;
        // A logo that cannot be read prints as an empty picture, still shown.
        e.object.visible = mostraLogo && !logo.isEmpty();
        // A hidden logo also loses its picture, so whatever the template holds in that object is
        // not carried into the report.
        e.object.picture = e.object.visible ? imagem : QImage();
    };
    // The report's clock becomes midnight of the context's current date. When that date is
    // invalid, the engine's own value is left in place.
    if (ctx.dataAtual.isValid())
        r.now = QDateTime(ctx.dataAtual, QTime(0, 0));
    return zk::report::build(t, r);
}

QString tituloProtocolo(bool comPCMSO)
{
    return comPCMSO ? kTituloProtocoloPCMSO_PGR : kTituloProtocolo;
}

} // namespace DocumentoPGR
