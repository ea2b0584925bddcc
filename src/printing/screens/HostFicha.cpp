#include "printing/screens/HostFicha.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/ErroHandler.h"
#include "medical_record/InstalacaoFicha.h"
#include "platform/common/Error.h"
#include "platform/os/SystemInfo.h"
#include "platform/report/DataSource.h"
#include "platform/report/Geral2Imagens.h"
#include "platform/report/Render.h"
#include "platform/report/Template.h"
#include "platform/report/view/PreviewView.h"
#include "platform/report/view/Print.h"
#include "printing/AutorizacaoClinico.h"
#include "printing/CatalogoModelos.h"
#include "printing/LayoutAso.h"
#include "printing/TabelaTemporaria.h"
#include "printing/VariaveisProtocolo.h"
#include "printing/screens/ConfiguraLayoutAso.h"
#include "printing/screens/ImpressaoFichaMedica.h"
#include "printing/screens/TelaImpressaoFicha.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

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

} // namespace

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

zk::report::ReportData dadosRelatorio(const Contexto& ctx, const ListasImpressao& l)
{
    zk::report::ReportData d;
    auto ficha = std::make_shared<MemoryTable>(camposRelatorio());
    const int r = ficha->appendRow();
    for (auto it = l.relatorio.cbegin(); it != l.relatorio.cend(); ++it)
        ficha->setValue(r, it.key(), it.value());
    d.addDataSet(QStringLiteral("frdsFicha"), ficha);

    QStringList camposEmpregado = ctx.empregado.keys();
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

    const auto contexto = std::make_shared<const Contexto>(ctx);
    d.resolver = [contexto](const QString& nome) { return frRelatorioAsoGetValue(*contexto, nome); };
    // Pictures from the blobs held in memory; none passes through a file.
    const auto imagens = std::make_shared<const ImagensImpressao>(ImagensImpressao::de(ctx));
    d.beforeObject
        = [contexto, imagens](zk::report::ObjectEvent& ev) { frRelatorioAsoBeforePrint(ev, *contexto, *imagens); };
    return d;
}

namespace {

bool naImpressoraPadrao(const zk::report::PreparedReport& r)
{
    const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
    if (padrao.isNull())
        return false;
    QPrinter printer(padrao, QPrinter::HighResolution);
    zk::report::print(r, printer);
    return true;
}

Host::Impressora& impressora()
{
    static Host::Impressora i = naImpressoraPadrao;
    return i;
}

// The pages of one printout: the copy pages the template choice answered,
// and the page of the exams still valid of the A4 layouts by the data.
void aplicaPaginas(zk::report::Template& t, const ImpressaoAso& escolha, const Contexto& ctx)
{
    for (auto it = escolha.paginas.cbegin(); it != escolha.paginas.cend(); ++it)
        if (auto* p = t.page(QStringLiteral("Page%1").arg(it.key())))
            p->visible = it.value();
    if (t.name.startsWith(QLatin1String("frxAsoA4Padrao")))
        if (auto* p = t.page(QStringLiteral("Page4")))
            p->visible = !ctx.examesEmDia.isEmpty();
}

// The record's decisions on the fresh template: the layout plan, the
// stored positions of the pre-printed layouts.
void preparaModelo(zk::report::Template& t, const Contexto& ctx, const PlanoLayout& plano)
{
    aplicaPlano(t, plano);
    // The exam message and the walk-in coordinator of the variant layouts;
    // the letterhead model of Variante23 is the one named so.
    const bool modelo2 = t.name == QLatin1String("frRelatorioAsoVariante23Modelo2");
    HabilitaDesabilita4(t, ctx, modelo2);
    HabilitaDesabilita5(t, ctx, modelo2);
    const bool cabecalho = t.name == QLatin1String("frRelatorioCabecalhoPadrao");
    const bool especifico4 = t.name == QLatin1String("frRelatorioAsoEspecifico4");
    if (!cabecalho && !especifico4)
        return;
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
    default:
        d.beforeObject = nullptr;
        break;
    }
}

} // namespace

void registraErroImpressao(const QString& modelo, const QString& mensagem)
{
    Geral::DadosErro d;
    if (TDMBase* dm = TDMBase::instancia()) {
        d.empresa = dm->RazaoSocialEmpresa;
        d.usuario = dm->IdUsuarioNome;
    }
    d.computador = zk::os::localAddress();
    d.usuarioWindows = zk::os::userName();
    d.data = QDateTime::currentDateTime();
    d.versao = zk::os::programVersion();
    d.versaoWindows = zk::os::osVersion();
    d.formulario = modelo;
    d.unit = QStringLiteral("HostFicha");
    d.classe = QStringLiteral("zk::Error");
    d.mensagem = mensagem;
    const QString arquivo = Geral::ArquivoErros();
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    Geral::GravaBlocoErro(arquivo, Geral::BlocoErro(d));
}

Host& Host::instancia()
{
    static Host h;
    static const bool carregados = (carregaModelosFicha(), true);
    (void)carregados;
    return h;
}

Host::Impressora Host::instalaImpressora(Impressora i)
{
    Impressora anterior = impressora();
    impressora() = i ? std::move(i) : Impressora(naImpressoraPadrao);
    return anterior;
}

EscolhaAso Host::escolhaAso(const Contexto& ctx) const
{
    return escolheModeloAso(entradasAso(ctx, Variantes::instalacao()));
}

QStringList Host::modelosAso(const Contexto& ctx) const
{
    QStringList m;
    for (const ImpressaoAso& i : escolhaAso(ctx).impressoes)
        m << i.modelo;
    return m;
}

bool Host::disponivel(const QString& modelo)
{
    instancia();
    if (zk::report::Template::shippedNames().contains(modelo))
        return true;
    const QString pasta = zk::report::templateFolder();
    return !pasta.isEmpty() && QFileInfo::exists(QDir(pasta).filePath(modelo + QStringLiteral(".json")));
}

zk::report::PreparedReport Host::monta(const QString& modelo, const Contexto& ctx) const
{
    for (const ImpressaoAso& i : escolhaAso(ctx).impressoes)
        if (i.modelo == modelo)
            return monta(i, ctx);
    ImpressaoAso i;
    i.modelo = modelo;
    return monta(i, ctx);
}

zk::report::PreparedReport Host::monta(const ImpressaoAso& escolha, const Contexto& ctx) const
{
    instancia();
    zk::report::Template t = zk::report::Template::load(escolha.modelo);
    const PlanoLayout plano = planoLayout(entradaLayout(ctx, InstalacaoFicha::VarianteInstalacao()));
    // The record's aptitude texts where the caller gave none.
    Contexto c = ctx;
    completaAptidoes(c, plano.aptidao);
    aplicaPaginas(t, escolha, c);
    preparaModelo(t, c, plano);
    const ListasImpressao listas = montaListas(c);
    // The record's templates read the record's variables and data.
    if (modeloDaFicha(escolha.modelo)) {
        zk::report::ReportData d = dadosFicha(c, listas);
        manipuladorDoModelo(t.name, c, d);
        acompanhaExameCorrente(d, c);
        // Each printout numbers its lines from 1 and prices the exam of the row.
        zk::report::ReportData* dados = &d;
        d.resolver = numeraItens(precoDaLinha(d.resolver, c.centavosExames, [dados] {
            return dados->value(QStringLiteral("frdsFichaMedicaExames"), QStringLiteral("Codigo")).toString();
        }));
        return zk::report::build(t, d);
    }
    zk::report::ReportData d = dadosRelatorio(c, listas);
    manipuladorDoModelo(t.name, c, d);
    return zk::report::build(t, d);
}

bool Host::imprime(const QString& modelo, const Contexto* ctx, const QString& titulo, bool direto) const
{
    ImpressaoAso i;
    i.modelo = modelo;
    return imprime(i, ctx, titulo, direto);
}

bool Host::imprime(const ImpressaoAso& escolha, const Contexto* ctx, const QString& titulo, bool direto) const
{
    if (semFicha(ctx))
        return false;
    const QString& modelo = escolha.modelo;
    if (!disponivel(modelo)) {
        Dialogos::aviso(naoDisponivel(modelo));
        return false;
    }
    try {
        const zk::report::PreparedReport r = monta(escolha, *ctx);
        if (direto) {
            if (impressora()(r))
                return true;
            Dialogos::aviso(QStringLiteral("Nenhuma impressora instalada: o documento será mostrado na tela."));
        }
        return zk::report::showPreview(r, titulo);
    } catch (const zk::Error& e) {
        const QString msg = QStringLiteral("Não foi possível imprimir o modelo %1: %2").arg(modelo, e.message());
        registraErroImpressao(modelo, e.fullText());
        Dialogos::erro(msg);
    } catch (const std::exception& e) {
        const QString causa = QString::fromLocal8Bit(e.what());
        registraErroImpressao(modelo, causa);
        Dialogos::erro(QStringLiteral("Não foi possível imprimir o modelo %1: %2").arg(modelo, causa));
    }
    return false;
}

bool Host::imprimeAso(const Contexto* ctx) const
{
    if (semFicha(ctx))
        return false;
    return imprimeAso(ctx, escolhaAso(*ctx));
}

bool Host::imprimeAso(const Contexto* ctx, const EscolhaAso& escolha) const
{
    if (semFicha(ctx))
        return false;
    const bool direto = inteiro(ctx->parametros, QStringLiteral("VISUALIZAR_O_ASO_GRAFICO")) != 1;
    if (escolha.impressoes.isEmpty()) {
        Dialogos::aviso(QStringLiteral("Não há modelo de ASO para o tipo de impressão configurado nos parâmetros."));
        return false;
    }
    bool algum = false;
    for (const ImpressaoAso& i : escolha.impressoes)
        algum = imprime(i, ctx, kTituloAso, direto) || algum;
    return algum;
}

QString naoDisponivel(const QString& modelo)
{
    return QStringLiteral("O documento \"%1\" ainda não está disponível nesta versão.").arg(modelo);
}

} // namespace ImpressaoFicha
