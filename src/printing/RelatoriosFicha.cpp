/*
 * Builds the reports printed from the individual screens: exam authorisations (filled, blank and
 * clinical), the exam request and the list of delivered records. Each function gathers its rows,
 * loads a fresh template, fills a ReportData with tables, a resolver for variables and, where
 * needed, a handler for the logo pictures, and then builds the report. The clinical authorisation
 * is the exception, since it starts from the record's own data in dadosFicha and layers its row
 * and variable on top. The print time is set last, before the build.
 */
#include "printing/RelatoriosFicha.h"

#include "core/GeralLookups.h"
#include "core/Variantes.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"
#include "platform/report/Geral2Imagens.h"
#include "platform/report/Template.h"
#include "printing/AutorizacaoClinico.h"
#include "printing/MontagemImpressao.h"

// Outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
static void carregaRecursosTelas()
{
    Q_INIT_RESOURCE(impressao_telas);
}

namespace ImpressaoFicha {

namespace {

// Registers the screens' resources before loading, so callers here need not remember to do it.
zk::report::Template modelo(const QString& nome)
{
    carregaModelosTelas();
    return zk::report::Template::load(nome);
}

// The clinic's logo in the guide's two logo pictures.
void logotipos(zk::report::ReportData& d, const QImage& logotipo)
{
    // The image is captured by value because the handler runs later, during the build. A null
    // image is assigned too, which leaves both pictures empty.
    d.beforeObject = [logotipo](zk::report::ObjectEvent& ev) {
        if (ev.object.name == QLatin1String("pLogotipo1") || ev.object.name == QLatin1String("pLogotipo2"))
            ev.object.picture = logotipo;
    };
}

} // namespace

void carregaModelosTelas()
{
    static const bool carregados = (carregaRecursosTelas(), true);
    (void)carregados;
}

// The field list decides the columns: a field missing from a row becomes a null cell, and a row's
// key outside the list is ignored.
std::shared_ptr<zk::report::MemoryTable> tabelaLinhas(const QStringList& campos, const QVector<Linha>& linhas)
{
    auto tabela = std::make_shared<zk::report::MemoryTable>(campos);
    for (const Linha& l : linhas) {
        const int r = tabela->appendRow();
        for (const QString& campo : campos)
            tabela->setValue(r, campo, l.value(campo));
    }
    return tabela;
}

// Exam type "6" hides the exam title and text; any other type sets them visible explicitly,
// whatever the template says. Templates without these objects are left as they are.
void ocultaExameEsporadico(zk::report::Template& t, const Contexto& ctx)
{
    const bool esporadico = tipoExameCodigo(ctx) == QLatin1String("6");
    for (const char* nome : { "lTituloExame", "lExame" })
        if (auto* o = t.object(QString::fromLatin1(nome)))
            o->visible = !esporadico;
}

// Without a context or a valid print time, the report data keeps its own default for the current
// time.
void datadoNaImpressao(zk::report::ReportData& d, const Contexto* ctx)
{
    if (ctx && ctx->impressoEm.isValid())
        d.now = ctx->impressoEm;
}

zk::report::PreparedReport relatorioAutorizacao(zk::data::Connection& c, const Contexto& ctx,
    const QVector<ExameEncaminhado>& exames, const OpcoesAutorizacao& opcoes)
{
    const QVector<Linha> linhas
        = montaAutorizacao(c, ctx, exames, opcoes.obs, opcoes.hoje, opcoes.clienteAvulsoParticular);
    // Stops before any template is loaded, so an authorisation without exams never becomes an
    // empty page.
    if (linhas.isEmpty())
        throw zk::ValidationError(kMensagemSemExame);
    zk::report::Template t = modelo(modeloAutorizacao(opcoes.timbrado, opcoes.simplificado));
    ocultaExameEsporadico(t, ctx);
    // The footer's child band is attached only when the V30 variant is active and the template has
    // that band; otherwise the link is cleared, even if the template defined one.
    if (auto* rodape = t.band(QStringLiteral("mRodape")))
        rodape->child = Variantes::instalacao().ativa(V::V30) && t.band(QStringLiteral("Filha1"))
            ? QStringLiteral("Filha1")
            : QString();

    zk::report::ReportData d;
    d.addDataSet(QStringLiteral("frdsRel"), tabelaLinhas(camposAutorizacao(), linhas));
    const VariaveisEncaminhamento vars = variaveisEncaminhamento(c, ctx);
    // Observation and destination id are read from the row being printed, so the answers change
    // from guide to guide. d is captured by reference, which holds only because the report is
    // built before this function returns.
    d.resolver = [&d, vars](const QString& nome) {
        return variavelEncaminhamento(vars, nome, d.value(QStringLiteral("frdsRel"), QStringLiteral("Obs")).toString(),
            d.value(QStringLiteral("frdsRel"), QStringLiteral("IdConvenio")).toInt());
    };
    logotipos(d, Geral2::ShowJPG(ctx.logotipoClinica));
    datadoNaImpressao(d, &ctx);
    zk::report::PreparedReport r = zk::report::build(t, d);
    // One whole set of the guide's pages per copy asked for.
    const QVector<zk::report::PreparedPage> jogo = r.pages;
    for (int i = 1; i < opcoes.copias; ++i)
        r.pages += jogo;
    return r;
}

zk::report::PreparedReport relatorioAutorizacaoBranco(zk::data::Connection& c, const Contexto* ctx)
{
    zk::report::Template t = modelo(kModeloAutorizacaoBranco);
    zk::report::ReportData d;
    // Without a context the variables keep their default values and the logo is a null image, so
    // the form can be printed before any record exists. There are no rows, hence the empty
    // observation and the destination id 0.
    VariaveisEncaminhamento vars;
    if (ctx)
        vars = variaveisEncaminhamento(c, *ctx);
    d.resolver = [vars](const QString& nome) { return variavelEncaminhamento(vars, nome, QString(), 0); };
    logotipos(d, ctx ? Geral2::ShowJPG(ctx->logotipoClinica) : QImage());
    datadoNaImpressao(d, ctx);
    return zk::report::build(t, d);
}

QString modeloAutorizacaoClinicoPreenchido(zk::data::Connection& c, bool variante15, int idCredenciado)
{
    // Only this variant depends on the accredited client's city, so the others skip the query.
    if (!variante15)
        return kModeloAutorizacaoClinico;
    const auto r = zk::data::Sql::rows(c, QStringLiteral("SELECT CIDADE, ESTADO FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCredenciado } });
    // A client that is not found passes an empty city on to modeloVariante15, which still chooses
    // the template.
    const QString cidade = r.empty()
        ? QString()
        : Geral::RetornaNomeCidade(c, r.front().value(0).toInt(), r.front().value(1).toString().trimmed());
    return modeloVariante15(cidade);
}

zk::report::PreparedReport relatorioAutorizacaoClinico(
    zk::data::Connection& c, const Contexto& ctx, const QString& nomeModelo, const OpcoesAutorizacaoClinico& opcoes)
{
    zk::report::Template t = modelo(nomeModelo);
    ocultaExameEsporadico(t, ctx);

    const Linha linha = ProcessaAutorizacaoClinico(c, ctx, opcoes.idCredenciado, opcoes.ocultarDataConsulta);
    const auto tabela = tabelaLinhas(camposAso4Vias(), { linha });
    // The record's data, pictures and variables (the clinic's letterhead
    // read again), with the authorisation's row and its own variable first.
    Contexto impressao = ctx;
    releCabecalhoClinica(c, impressao, impressao.idEmpresa);
    zk::report::ReportData d = dadosFicha(impressao, montaListas(impressao));
    // Uses the name under which dadosRelatorio added a table without rows, this time with the
    // authorisation's row.
    d.addDataSet(QStringLiteral("frdsAso4Vias"), tabela);
    // The capture copies the record's resolver before the assignment replaces it, so names the
    // authorisation does not answer fall through to the record's variables.
    d.resolver
        = [tipoEmpregado = opcoes.tipoEmpregado, doHost = d.resolver](const QString& nome) -> std::optional<QVariant> {
        if (auto v = variavelAutorizacaoClinico(tipoEmpregado, nome))
            return v;
        return doHost ? doHost(nome) : std::nullopt;
    };
    datadoNaImpressao(d, &ctx);
    return zk::report::build(t, d);
}

zk::report::PreparedReport relatorioPedido(zk::data::Connection& c, const Contexto& ctx, AgrupamentoPedido a,
    const QDate& hoje, const QString& clienteAvulsoParticular)
{
    // The exams are read once and feed both the request rows and the exam list, so the two always
    // describe the same set.
    const QVector<ExamePedido> exames = examesPedido(c, ctx);
    const QVector<Linha> linhas = montaPedido(ctx, exames, a, hoje, clienteAvulsoParticular);
    zk::report::Template t = modelo(modeloPedido(a));
    zk::report::ReportData d;
    const auto tabela = tabelaLinhas(camposPedido(), linhas);
    // The dataset name follows the grouping just as modeloPedido does, so that each template finds
    // the one it prints from.
    d.addDataSet(a == AgrupamentoPedido::Convenio ? QStringLiteral("frdsPedidoConvenios")
            : a == AgrupamentoPedido::Categoria   ? QStringLiteral("frdsPedidoCategoria")
                                                  : QStringLiteral("frdsPedidoExame"),
        tabela);
    // The exam lists of the groups, by description.
    auto lista = std::make_shared<zk::report::MemoryTable>(
        QStringList { QStringLiteral("TipoExame"), QStringLiteral("NomeConvenio"), QStringLiteral("Categoria") });
    // Always ungrouped, since a group's row carries only its first exam and the rest have to come
    // from here. The client name is passed empty because only the three exam columns are used.
    for (const Linha& l : montaPedido(ctx, exames, AgrupamentoPedido::Nenhum, hoje, QString()))
        lista->appendRow({ l.value(QStringLiteral("TipoExame")), l.value(QStringLiteral("NomeConvenio")),
            l.value(QStringLiteral("Categoria")) });
    d.addDataSet(QStringLiteral("frdsExames"), lista);
    const CabecalhoClinica h = cabecalhoClinica(c, ctx);
    const QString telefone = texto(ctx.empregado, QStringLiteral("TELEFONE"));
    d.resolver = [h, telefone](const QString& nome) -> std::optional<QVariant> {
        if (nome == QLatin1String("Nome_Empresa"))
            return QVariant(h.nomeEmpresa);
        if (nome == QLatin1String("Endereco"))
            return QVariant(h.endereco);
        if (nome == QLatin1String("CEP_Cidade_Estado"))
            return QVariant(h.cepCidadeEstado);
        if (nome == QLatin1String("Telefone_Paciente"))
            return QVariant(telefone);
        // A name not handled here is reported as unknown rather than as an empty text.
        return std::nullopt;
    };
    const bool mostraLogo = inteiro(ctx.parametros, QStringLiteral("MOSTRAR_LOGOTIPO_NO_ASO")) == 1;
    // When the parameter is not 1 the image is null, and the handler still assigns it, so a
    // picture stored in the template is cleared as well.
    const QImage logotipo = mostraLogo ? Geral2::ShowJPG(ctx.logotipoClinica) : QImage();
    d.beforeObject = [logotipo](zk::report::ObjectEvent& ev) {
        if (ev.object.name.startsWith(QLatin1String("Logotipo")))
            ev.object.picture = logotipo;
    };
    datadoNaImpressao(d, &ctx);
    return zk::report::build(t, d);
}

zk::report::PreparedReport relatorioEntregues(
    const Contexto* ctx, const QDate& inicio, const QDate& fim, const QVector<FichaEntregue>& fichas)
{
    zk::report::Template t = modelo(kModeloEntregues);
    auto tabela = std::make_shared<zk::report::MemoryTable>(QStringList { QStringLiteral("ID_EMPREGADO"),
        QStringLiteral("NOME"), QStringLiteral("DATA_EXAME"), QStringLiteral("Desc_Exame") });
    // The exam type is stored as a code and turned into its description here, so the template
    // needs no lookup.
    for (const FichaEntregue& x : fichas)
        tabela->appendRow({ x.idEmpregado, x.nome, x.dataExame, Geral::RetornaDescExame(x.tipoExame) });
    zk::report::ReportData d;
    d.addDataSet(QStringLiteral("frdsFichas"), tabela);
    const QString periodo = QStringLiteral("Período: ") + inicio.toString(QStringLiteral("dd/MM/yyyy"))
        + QStringLiteral(" a ") + fim.toString(QStringLiteral("dd/MM/yyyy"));
    // The period is a fixed text for the whole report, so it is set as a plain variable and no
    // resolver is needed.
    d.setVariable(QStringLiteral("Periodo"), periodo);
    datadoNaImpressao(d, ctx);
    return zk::report::build(t, d);
}

} // namespace ImpressaoFicha
