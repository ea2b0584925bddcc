/*
 * Turns a saved record's context into prepared reports. The template choice says which templates
 * to print; monta loads each one afresh, sets its pages and layout, builds the lists with
 * montaListas, turns them into datasets and builds the report. A record template goes through
 * dadosFicha, which starts from dadosRelatorio and adds the record's own data and resolver; other
 * templates use dadosRelatorio alone. Steps run in a fixed order, because later ones wrap the
 * resolver and print-time handler that earlier ones left in the report data. The static state is
 * the one-time template registration and the installed error log.
 */
#include "printing/MontagemImpressao.h"

#include "core/DMBase.h"
#include "medical_record/InstalacaoFicha.h"
#include "medical_record/TiposFicha.h"
#include "platform/common/Error.h"
#include "platform/report/DataSource.h"
#include "platform/report/Render.h"
#include "platform/report/Template.h"
#include "printing/AutorizacaoClinico.h"
#include "printing/CatalogoModelos.h"
#include "printing/ConfiguraLayoutAso.h"
#include "printing/DespachoImpressao.h"
#include "printing/LayoutAso.h"
#include "printing/TabelaTemporaria.h"
#include "printing/VariaveisFicha.h"
#include "printing/VariaveisProtocolo.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

// Stays outside the namespace because Q_INIT_RESOURCE declares an external function and does not
// work inside one.
static void carregaModelosFicha()
{
    Q_INIT_RESOURCE(impressao_ficha);
    Q_INIT_RESOURCE(impressao_ficha_medica);
    Q_INIT_RESOURCE(formularios_numerados);
    for (const ImpressaoFicha::AliasModelo& a : ImpressaoFicha::aliasesModelos())
        zk::report::addTemplateAlias(a.nome, a.alvo);
}

namespace ImpressaoFicha {

namespace {

using zk::report::MemoryTable;

// The record templates are registered once, before the first printout.
void garanteModelos()
{
    // A function-local static runs its initialiser once, even when several threads arrive
    // together; the comma expression turns the void call into a value that can initialise it.
    static const bool carregados = (carregaModelosFicha(), true);
    (void)carregados;
}

// Built on first use rather than at program start, so a log can be installed from another file's
// static initialiser without depending on initialisation order.
RegistroErro& registro()
{
    static RegistroErro r;
    return r;
}

// Makes a one-row table whose columns are the given fields followed by the keys of the row that
// are not among them, compared without case. With fields CODIGO and NOME and a row holding nome
// and CPF, the columns are CODIGO, NOME, CPF; CODIGO exists but gets no value.
std::shared_ptr<MemoryTable> tabela(const QVariantMap& linha, QStringList campos)
{
    for (const QString& k : linha.keys())
        if (!campos.contains(k, Qt::CaseInsensitive))
            campos << k;
    // The table takes its columns at construction, so the list has to be complete by here.
    auto t = std::make_shared<MemoryTable>(campos);
    const int r = t->appendRow();
    for (auto it = linha.cbegin(); it != linha.cend(); ++it)
        t->setValue(r, it.key(), it.value());
    return t;
}

// Answers a record variable as text outside a report build, with no current exam passed; a
// variable the resolver does not know gives an empty string.
QString variavel(const Contexto& ctx, const char* nome)
{
    const auto v = frRelatorioGetValue(ctx, QString::fromLatin1(nome));
    return v ? v->toString() : QString();
}

} // namespace

// The risk list comes before the columns and the summary because both are computed from the
// processed risks, not from the context's raw ones.
ListasImpressao montaListas(const Contexto& ctx)
{
    ListasImpressao l;
    l.relatorio = ProcessaTabelaTemporaria(ctx);
    l.exames = processaExamesAsoA4Padrao(ctx.exames, ctx.examesEmDia, opcoesExames(ctx));
    // Without eSocial events and outside the A4 model the list goes by the
    // exams' own names; otherwise by the names eSocial knows them by.
    ordenaExamesAsoA4(l.exames,
        ctx.editor.gerarEventosESocial || inteiro(ctx.parametrosGerais, QStringLiteral("ASO_NOVO_MODELO_A4")) > 0);
    l.riscos = processaRiscosAsoA4(ctx.riscos);
    l.colunas = divideEmColunas(l.riscos);
    l.resumo = processaRiscosVariante(l.riscos);
    return l;
}

const QStringList& prefixosObjetosAso()
{
    static const QStringList p
        = { QStringLiteral("Logotipo"), QStringLiteral("AssinaturaExaminador"), QStringLiteral("QRCode") };
    return p;
}

// The datasets are in-memory copies of the lists and context, and the resolver and handler hold
// their own copy of the context, so the result stays usable after the caller's objects are gone.
// Dataset and column names are what templates bind to, so renaming one here breaks the templates
// that use it.
zk::report::ReportData dadosRelatorio(const Contexto& ctx, const ListasImpressao& l)
{
    zk::report::ReportData d;
    // Columns come from camposRelatorio() rather than from the row, so they are the same for every
    // record whatever keys the processed row holds.
    auto ficha = std::make_shared<MemoryTable>(camposRelatorio());
    const int r = ficha->appendRow();
    for (auto it = l.relatorio.cbegin(); it != l.relatorio.cend(); ++it)
        ficha->setValue(r, it.key(), it.value());
    d.addDataSet(QStringLiteral("frdsFicha"), ficha);

    QStringList camposEmpregado = ctx.empregado.keys();
    // With no employee data there would be no columns at all; these two keep the dataset's single
    // row addressable, with no values in it.
    if (camposEmpregado.isEmpty())
        camposEmpregado << QStringLiteral("NOME") << QStringLiteral("DATA_NASCIMENTO");
    auto empregado = std::make_shared<MemoryTable>(camposEmpregado);
    const int re = empregado->appendRow();
    for (auto it = ctx.empregado.cbegin(); it != ctx.empregado.cend(); ++it)
        empregado->setValue(re, it.key(), it.value());
    d.addDataSet(QStringLiteral("frdsEmpregado"), empregado);

    const QStringList camposRisco = { QStringLiteral("IdRisco"), QStringLiteral("DescRisco"),
        QStringLiteral("CodAgente"), QStringLiteral("CodeSocial"), QStringLiteral("Ordem"),
        QStringLiteral("DescAgente"), QStringLiteral("Ocorrencia") };
    // Shared by the full list and its two columns, so the three datasets have identical fields.
    // Values are appended by position and must follow the order of camposRisco; a risk without an
    // order number gets a null cell rather than 0.
    const auto tabelaRiscos = [&](const QVector<LinhaRisco>& linhas) {
        auto t = std::make_shared<MemoryTable>(camposRisco);
        for (const LinhaRisco& x : linhas)
            t->appendRow({ x.idRisco, x.descRisco, x.codAgente, x.codeSocial, x.ordem ? QVariant(*x.ordem) : QVariant(),
                x.descAgente, x.ocorrencia });
        return t;
    };
    d.addDataSet(QStringLiteral("frdsRiscosAsoA4"), tabelaRiscos(l.riscos));
    d.addDataSet(QStringLiteral("frdsRiscosAsoA4_Colunado_1"), tabelaRiscos(l.colunas.coluna1));
    d.addDataSet(QStringLiteral("frdsRiscosAsoA4_Colunado_2"), tabelaRiscos(l.colunas.coluna2));

    // Unlike the tables above, this one has one row per raw risk of the context, tagged with the
    // record id, and its Ocorrencia is left empty.
    auto fichaRiscos = std::make_shared<MemoryTable>(QStringList { QStringLiteral("ID_FICHA"),
        QStringLiteral("ID_AGENTE"), QStringLiteral("ID_RISCO"), QStringLiteral("DescRisco"),
        QStringLiteral("Cod_eSocial"), QStringLiteral("DescAgente"), QStringLiteral("Ocorrencia") });
    for (const RiscoFicha& x : ctx.riscos)
        fichaRiscos->appendRow(
            { ctx.idFicha, x.idAgente, x.idRisco, descRiscoFicha(x.idRisco), x.codESocial, x.descAgente, QString() });
    d.addDataSet(QStringLiteral("frdsRiscos"), fichaRiscos);

    auto asoA4 = std::make_shared<MemoryTable>(QStringList { QStringLiteral("IdExame"), QStringLiteral("Descricao"),
        QStringLiteral("Cod_eSocial_tab27"), QStringLiteral("Desc_eSocial"), QStringLiteral("DataExame") });
    for (const LinhaExameAsoA4& x : l.exames.examesAsoA4)
        asoA4->appendRow({ x.idExame, x.descricao, x.codESocialTab27, x.descESocial, x.dataExame });
    d.addDataSet(QStringLiteral("frdsExamesAsoA4"), asoA4);
    auto a4 = std::make_shared<MemoryTable>(QStringList { QStringLiteral("Descricao"), QStringLiteral("Data") });
    for (const LinhaExameA4& x : l.exames.examesA4)
        a4->appendRow({ x.descricao, x.data });
    d.addDataSet(QStringLiteral("frdsExamesA4"), a4);
    auto emDia = std::make_shared<MemoryTable>(QStringList { QStringLiteral("IdEmpregado"), QStringLiteral("Codigo"),
        QStringLiteral("Descricao"), QStringLiteral("DataSolicitacao") });
    // The employee id is read from the record and repeated on each row, since the exam entries are
    // not asked for it.
    for (const ExameEmDia& x : ctx.examesEmDia)
        emDia->appendRow(
            { inteiro(ctx.ficha, QStringLiteral("ID_EMPREGADO")), x.codigo, x.descricao, x.dataSolicitacao });
    d.addDataSet(QStringLiteral("frdsExamesEmDia"), emDia);
    auto resumo = std::make_shared<MemoryTable>(
        QStringList { QStringLiteral("Ordem"), QStringLiteral("DescricaoRisco"), QStringLiteral("DescricaoAgente") });
    for (const ResumoRisco& x : l.resumo)
        resumo->appendRow({ x.ordem, x.descricaoRisco, x.descricaoAgente });
    d.addDataSet(QStringLiteral("frdsRiscosVarianteResumo"), resumo);
    // The hearing-loss declaration's findings of the run, in order.
    auto perdas = std::make_shared<MemoryTable>(QStringList { QStringLiteral("IdPerda"), QStringLiteral("DescPerda"),
        QStringLiteral("OuvidoDireito"), QStringLiteral("OuvidoEsquerdo") });
    for (const PerdaAuditiva::Achado& a : ctx.perdasAuditivas)
        perdas->appendRow({ a.id, a.descricao, a.ouvidoDireito, a.ouvidoEsquerdo });
    d.addDataSet(QStringLiteral("mdPerdaAuditiva"), perdas);

    // The clinical authorisation's one row, filled by its screen.
    d.addDataSet(QStringLiteral("frdsAso4Vias"), std::make_shared<MemoryTable>(camposAso4Vias()));

    // One shared copy serves both the resolver and the handler. Capturing ctx by reference would
    // leave them dangling once the caller's context is destroyed.
    const auto contexto = std::make_shared<const Contexto>(ctx);
    d.resolver = [contexto](const QString& nome) { return frRelatorioAsoGetValue(*contexto, nome); };
    // Pictures from the blobs held in memory; none passes through a file.
    const auto imagens = std::make_shared<const ImagensImpressao>(ImagensImpressao::de(ctx));
    d.beforeObject
        = [contexto, imagens](zk::report::ObjectEvent& ev) { frRelatorioAsoBeforePrint(ev, *contexto, *imagens); };
    return d;
}

// A name the catalogue does not know answers false, so such a template is printed with the ASO's
// data and variables.
bool modeloDaFicha(const QString& modelo)
{
    const auto m = modeloCatalogo(modelo);
    return m && m->resolvedor == Resolvedor::Ficha;
}

// Replaces the resolver of dadosRelatorio with the record's but leaves its ASO print-time handler
// in place; manipuladorDoModelo decides later whether that handler stays.
zk::report::ReportData dadosFicha(const Contexto& ctx, const ListasImpressao& listas)
{
    zk::report::ReportData d = dadosRelatorio(ctx, listas);

    // The employee with every column the record templates read, also when
    // the context lacks one.
    d.addDataSet(QStringLiteral("frdsEmpregado"),
        tabela(ctx.empregado,
            { QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("DATA_NASCIMENTO"),
                QStringLiteral("CODIGO_ESPECIAL") }));

    auto exames = std::make_shared<MemoryTable>(
        QStringList { QStringLiteral("Codigo"), QStringLiteral("Descricao"), QStringLiteral("DataSolicitacao"),
            QStringLiteral("DataResultado"), QStringLiteral("DescResultado"), QStringLiteral("CodigoTabela27") });
    // An invalid date is stored as a null value, so the cell is empty instead of holding an
    // invalid QDate.
    for (const ExameFicha& x : ctx.exames)
        exames->appendRow({ x.codigo, x.descricao, x.dataMarcacao.isValid() ? QVariant(x.dataMarcacao) : QVariant(),
            x.dataResultado.isValid() ? QVariant(x.dataResultado) : QVariant(), TiposFicha::textoResultado(x.resultado),
            x.codigoTabela27 });
    // Both names point to the same table object, so the rows cannot differ between templates that
    // use one name or the other.
    d.addDataSet(QStringLiteral("frdsExames"), exames);
    d.addDataSet(QStringLiteral("frdsFichaMedicaExames"), exames);

    auto secoes = std::make_shared<MemoryTable>(
        QStringList { QStringLiteral("Campo0"), QStringLiteral("Campo1"), QStringLiteral("Campo2") });
    for (const SecaoAnamnese& s : secoesAnamnese(ctx.ficha))
        secoes->appendRow({ s.ordem, s.titulo, s.texto });
    d.addDataSet(QStringLiteral("frdsAnamnese"), secoes);

    // The function, sector, client and birthplace texts come from the record's variables rather
    // than from the employee row, so the block agrees with what templates print for those
    // variables.
    const QVariantMap empregado = empregadoAnamnese(ctx.ficha, ctx.empregado, variavel(ctx, "DescNomeFuncao"),
        variavel(ctx, "DescNomeSetor"), variavel(ctx, "Nome_Cliente_Anamnese"), variavel(ctx, "Natural"));
    // No fixed fields are given, so the columns are exactly the keys of the block.
    d.addDataSet(QStringLiteral("mdEmpregadosSel"), tabela(empregado, {}));

    const auto contexto = std::make_shared<const Contexto>(ctx);
    d.resolver = [contexto](const QString& nome) { return frRelatorioGetValue(*contexto, nome); };
    return d;
}

// Must run after manipuladorDoModelo: it copies the handler found in d and wraps it, so a handler
// assigned afterwards would drop the tracking. It also replaces the resolver, so any wrapping of
// the resolver has to come later still.
void acompanhaExameCorrente(zk::report::ReportData& d, const Contexto& ctx)
{
    // The objects of a band read their variables after the print-time
    // handler ran, so the handler's turn records the band's exam first.
    const auto contexto = std::make_shared<const Contexto>(ctx);
    // The row index is shared between the two lambdas: the handler writes it and the resolver
    // reads it. -1 means no exam row is being printed.
    const auto exameCorrente = std::make_shared<int>(-1);
    d.resolver = [contexto, exameCorrente](
                     const QString& nome) { return frRelatorioGetValue(*contexto, nome, *exameCorrente); };
    auto anterior = d.beforeObject;
    // Bands over other datasets reset the index to -1, so a footer printed after the third exam
    // (index 2) does not still answer for that exam. The earlier handler may be null, hence the
    // test before calling it.
    d.beforeObject = [anterior, exameCorrente](zk::report::ObjectEvent& ev) {
        const QString& ds = ev.band.dataSet;
        const bool exames = ds.compare(QLatin1String("frdsExames"), Qt::CaseInsensitive) == 0
            || ds.compare(QLatin1String("frdsFichaMedicaExames"), Qt::CaseInsensitive) == 0;
        *exameCorrente = exames ? ev.data.currentRow(ds) : -1;
        if (anterior)
            anterior(ev);
    };
}

namespace {

// The pages of one printout: the copy pages the template choice answered,
// and the page of the exams still valid of the A4 layouts by the data.
void aplicaPaginas(zk::report::Template& t, const ImpressaoAso& escolha, const Contexto& ctx)
{
    // Keys are page numbers: key 2 with value false hides Page2. Pages without a key keep the
    // template's own visibility, and keys for pages the template lacks are ignored.
    for (auto it = escolha.paginas.cbegin(); it != escolha.paginas.cend(); ++it)
        if (auto* p = t.page(QStringLiteral("Page%1").arg(it.key())))
            p->visible = it.value();
    // Runs after the loop, so for these layouts the data decides Page4 even when the choice gave
    // it a value: it shows only if at least one exam is still valid.
    if (t.name.startsWith(QLatin1String("frxAsoA4Padrao")))
        if (auto* p = t.page(QStringLiteral("Page4")))
            p->visible = !ctx.examesEmDia.isEmpty();
}

// The record's decisions on the fresh template: the layout plan, the
// stored positions of the pre-printed layouts.
void preparaModelo(zk::report::Template& t, const Contexto& ctx, const PlanoLayout& plano)
{
    // The general plan goes first; the calls after it adjust the same objects for particular
    // layouts.
    aplicaPlano(t, plano);
    // The exam message and the walk-in coordinator of the variant layouts;
    // the letterhead model of Variante23 is the one named so.
    const bool modelo2 = t.name == QLatin1String("frRelatorioAsoVariante23Modelo2");
    HabilitaDesabilita4(t, ctx, modelo2);
    HabilitaDesabilita5(t, ctx, modelo2);
    HabilitaDesabilita7(t, ctx, ctx.editor.mostrarGEAP);
    const bool cabecalho = t.name == QLatin1String("frRelatorioCabecalhoPadrao");
    const bool especifico4 = t.name == QLatin1String("frRelatorioAsoEspecifico4");
    if (!cabecalho && !especifico4)
        return;
    // Only these two layouts read stored positions, so other templates return before needing the
    // database. Without a data module the template keeps the layout it has reached so far.
    TDMBase* dm = TDMBase::instancia();
    if (!dm)
        return;
    if (cabecalho)
        ConfiguraCabecalhoPadrao(t, ctx, dm->dbTolvane());
    else
        ConfiguraAsoEspecifico4(t, ctx, dm->dbTolvane());
}

// The print-time handler the catalogue names for the template.
void manipuladorDoModelo(const QString& modelo, const Contexto& ctx, zk::report::ReportData& d)
{
    // The handler already in d is kept for ASO templates and for names the catalogue does not
    // list; every other case below replaces it.
    const std::optional<ModeloCatalogo> m = modeloCatalogo(modelo);
    if (!m || m->manipulador == Manipulador::Aso)
        return; // the ASO's, as dadosRelatorio set it
    const auto contexto = std::make_shared<const Contexto>(ctx);
    const auto imagens = std::make_shared<const ImagensImpressao>(ImagensImpressao::de(ctx));
    switch (m->manipulador) {
    case Manipulador::Ficha:
        d.beforeObject
            = [contexto, imagens](zk::report::ObjectEvent& ev) { frRelatorioBeforePrint(ev, *contexto, *imagens); };
        break;
    case Manipulador::Homologacao:
        d.beforeObject = [contexto, imagens](
                             zk::report::ObjectEvent& ev) { frRelatorioAtestHomoBeforePrint(ev, *contexto, *imagens); };
        break;
    // Other kinds print without any handler, so the one inherited from dadosRelatorio has to be
    // cleared explicitly.
    default:
        d.beforeObject = nullptr;
        break;
    }
}

} // namespace

// Hands back the previous log so that a caller can put it back later. Installing an empty function
// turns logging off.
RegistroErro instalaRegistroErro(RegistroErro r)
{
    RegistroErro anterior = registro();
    registro() = std::move(r);
    return anterior;
}

void registraFalhaImpressao(const QString& modelo, const QString& mensagem)
{
    if (registro())
        registro()(modelo, mensagem);
}

EscolhaAso MontagemImpressao::escolhaAso(const Contexto& ctx) const
{
    // Computed from the context on each call and not stored, so a changed context gives a new
    // choice.
    return escolheModeloAso(entradasAso(ctx, Variantes::instalacao()));
}

QStringList MontagemImpressao::modelosAso(const Contexto& ctx) const
{
    QStringList m;
    for (const ImpressaoAso& i : escolhaAso(ctx).impressoes)
        m << i.modelo;
    return m;
}

// The shipped names are tried first; otherwise the template must exist as a file named after it
// with ".json" in the installation's template folder. An empty folder name means there is no such
// folder, and without that test QDir would look in the current directory.
bool MontagemImpressao::disponivel(const QString& modelo)
{
    // Registration comes first so that the record templates' resources are in place when the
    // shipped names are listed.
    garanteModelos();
    if (zk::report::Template::shippedNames().contains(modelo))
        return true;
    const QString pasta = zk::report::templateFolder();
    return !pasta.isEmpty() && QFileInfo::exists(QDir(pasta).filePath(modelo + QStringLiteral(".json")));
}

zk::report::PreparedReport MontagemImpressao::monta(const QString& modelo, const Contexto& ctx) const
{
    // If the choice lists the template more than once, the first entry's pages are used.
    for (const ImpressaoAso& i : escolhaAso(ctx).impressoes)
        if (i.modelo == modelo)
            return monta(i, ctx);
    // A template outside the choice carries no page settings of its own, so only the data rule for
    // Page4 and the layout steps can change its pages.
    ImpressaoAso i;
    i.modelo = modelo;
    return monta(i, ctx);
}

// Each call loads its own template and works on its own copy of the context, so nothing set for
// one printout reaches the next or the caller.
zk::report::PreparedReport MontagemImpressao::monta(const ImpressaoAso& escolha, const Contexto& ctx) const
{
    garanteModelos();
    zk::report::Template t = zk::report::Template::load(escolha.modelo);
    const PlanoLayout plano = planoLayout(entradaLayout(ctx, Variantes::instalacao()));
    // The record's aptitude texts where the caller gave none.
    Contexto c = ctx;
    // Has to precede the steps below: the layout, the lists and the variables all read this copy,
    // and the report data copies it again into its lambdas, where later changes would not be seen.
    completaAptidoes(c, plano.aptidao);
    aplicaPaginas(t, escolha, c);
    preparaModelo(t, c, plano);
    const ListasImpressao listas = montaListas(c);
    // The record's templates read the record's variables and data.
    if (modeloDaFicha(escolha.modelo)) {
        // The order matters: dadosFicha sets the data and resolver, manipuladorDoModelo picks the
        // handler, and acompanhaExameCorrente wraps that handler and installs the resolver that
        // knows the current exam.
        zk::report::ReportData d = dadosFicha(c, listas);
        manipuladorDoModelo(t.name, c, d);
        acompanhaExameCorrente(d, c);
        // Each printout numbers its lines from 1 and prices the exam of the row.
        zk::report::ReportData* dados = &d;
        // Wraps the resolver just installed, pricing inside and numbering outside. The inner
        // lambda reads the exam code of the row being printed through a pointer to the local d,
        // which is valid because the report is built before d goes out of scope; d must not be
        // returned or moved with this resolver in it.
        d.resolver = numeraItens(precoDaLinha(d.resolver, c.centavosExames, [dados] {
            return dados->value(QStringLiteral("frdsFichaMedicaExames"), QStringLiteral("Codigo")).toString();
        }));
        return zk::report::build(t, d);
    }
    zk::report::ReportData d = dadosRelatorio(c, listas);
    manipuladorDoModelo(t.name, c, d);
    return zk::report::build(t, d);
}

// The choice is made once, and each entry is passed whole to monta, so two printouts of the same
// template keep their own pages. Availability is checked just before each printout, so files
// written earlier remain when a later template is missing.
QStringList MontagemImpressao::asoEmPdf(const Contexto& ctx, const QString& arquivo) const
{
    QStringList escritos;
    const QFileInfo info(arquivo);
    for (const ImpressaoAso& i : escolhaAso(ctx).impressoes) {
        if (!disponivel(i.modelo))
            throw zk::Error(naoDisponivel(i.modelo));
        // The number is the printout's position: for "aso.pdf" the second file is "aso_2.pdf" and
        // the third "aso_3.pdf". completeBaseName drops only the last extension, so
        // "aso.final.pdf" gives "aso.final_2.pdf". A path without an extension is used as given
        // for the first file, and later ones get ".pdf".
        const QString pdf = escritos.isEmpty()
            ? arquivo
            : info.dir().filePath(QStringLiteral("%1_%2.%3")
                                      .arg(info.completeBaseName())
                                      .arg(escritos.size() + 1)
                                      .arg(info.suffix().isEmpty() ? QStringLiteral("pdf") : info.suffix()));
        zk::report::exportPdf(monta(i, ctx), pdf);
        escritos << pdf;
    }
    return escritos;
}

QString naoDisponivel(const QString& modelo)
{
    return QStringLiteral("O documento \"%1\" ainda não está disponível nesta versão.").arg(modelo);
}

} // namespace ImpressaoFicha
