#include "printing/screens/HostFicha.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/ErroHandler.h"
#include "platform/common/Error.h"
#include "platform/os/SystemInfo.h"
#include "platform/report/DataSource.h"
#include "platform/report/Geral2Imagens.h"
#include "platform/report/PreviewView.h"
#include "platform/report/Render.h"
#include "platform/report/Template.h"
#include "printing/TabelaTemporaria.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

static void carregaModelosFicha()
{
    Q_INIT_RESOURCE(impressao_ficha);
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

    const auto contexto = std::make_shared<const Contexto>(ctx);
    d.resolver = [contexto](const QString& nome) { return frRelatorioAsoGetValue(*contexto, nome); };
    // Pictures from the blobs held in memory; none passes through a file.
    const QImage logotipo = Geral2::ShowJPG(ctx.logotipoClinica);
    const QImage assinatura = Geral2::ShowJPG(ctx.assinaturaExaminador);
    const QImage od = QImage::fromData(ctx.audiogramaOD);
    const QImage oe = QImage::fromData(ctx.audiogramaOE);
    const bool temQRCode = !ctx.editor.dadosQRCode.isEmpty();
    d.beforeObject = [logotipo, assinatura, od, oe, temQRCode](zk::report::ObjectEvent& ev) {
        const QString& n = ev.object.name;
        if (n.startsWith(QLatin1String("Logotipo")))
            ev.object.picture = logotipo;
        else if (n.startsWith(QLatin1String("AssinaturaExaminador")))
            ev.object.picture = assinatura;
        else if (n == QLatin1String("GraficoAudio1"))
            ev.object.picture = od;
        else if (n == QLatin1String("GraficoAudio2"))
            ev.object.picture = oe;
        else if (n.startsWith(QLatin1String("QRCode")))
            ev.object.visible = ev.object.visible && temQRCode;
    };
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

bool clienteSemContrato(const Contexto& ctx)
{
    const QString semContrato = texto(ctx.parametrosGerais, QStringLiteral("NOME_CLIENTE_SEM_CONTRATO"));
    return !semContrato.isEmpty() && texto(ctx.cliente, QStringLiteral("RAZAO_SOCIAL")) == semContrato;
}

// The copy pages of the ASO templates, set by this printout's own rule.
void paginasDeCopia(zk::report::Template& t, const Contexto& ctx)
{
    const bool tresVias = ctx.editor.emitirAso3Vias;
    const auto mostra = [&](const char* pagina, bool visivel) {
        if (auto* p = t.page(QString::fromLatin1(pagina)))
            p->visible = visivel;
    };
    if (t.name.startsWith(QLatin1String("frxAsoA4Padrao"))) {
        mostra("Page2", true);
        mostra("Page3", tresVias);
        mostra("Page4", !ctx.examesEmDia.isEmpty());
    } else if (t.name == QLatin1String("frRelatorioAso")) {
        mostra("Page2", tresVias && !clienteSemContrato(ctx));
    } else if (t.name == QLatin1String("frRelatorioAso4Vias")) {
        mostra("Page2", true);
    }
}

void registraErro(const QString& modelo, const QString& mensagem)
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

} // namespace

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

QStringList Host::modelosAso(const Contexto& ctx) const
{
    const Linha& pg = ctx.parametrosGerais;
    if (ctx.editor.gerarEventosESocial || inteiro(pg, QStringLiteral("ASO_NOVO_MODELO_A4")) > 0
        || ctx.editor.imprimirAsoEspecifico) {
        if (inteiro(pg, QStringLiteral("ASO_PADRAO_A4_NAO_COLUNADO")) < 1)
            return { ctx.riscos.size() > kRiscosPrimeiraColuna ? QStringLiteral("frxAsoA4Padrao_2_Colunas")
                                                               : QStringLiteral("frxAsoA4Padrao_1_Coluna") };
        return { QStringLiteral("frxAsoA4Padrao") };
    }
    QStringList m;
    if (ctx.editor.aso4Vias)
        m << QStringLiteral("frRelatorioAso4Vias");
    const QString tipo = texto(pg, QStringLiteral("ASO_TIPO_IMPRESSAO"));
    if (tipo == QLatin1String("5"))
        m << (inteiro(ctx.cliente, QStringLiteral("IMPRIMIR_ASO_PADRAO")) < 1
                ? QStringLiteral("frRelatorioAsoEspecifico")
                : QStringLiteral("frRelatorioAso"));
    else if (tipo == QLatin1String("6"))
        m << QStringLiteral("frRelatorioAsoEspecifico1");
    else if (tipo == QLatin1String("8"))
        m << QStringLiteral("frRelatorioAsoEspecifico4");
    else if (tipo.isEmpty() || tipo == QLatin1String("1") || tipo == QLatin1String("7"))
        m << QStringLiteral("frRelatorioAso");
    return m;
}

zk::report::PreparedReport Host::monta(const QString& modelo, const Contexto& ctx) const
{
    instancia();
    zk::report::Template t = zk::report::Template::load(modelo);
    paginasDeCopia(t, ctx);
    const ListasImpressao listas = montaListas(ctx);
    zk::report::ReportData d = dadosRelatorio(ctx, listas);
    return zk::report::build(t, d);
}

bool Host::imprime(const QString& modelo, const Contexto* ctx, const QString& titulo, bool direto) const
{
    if (!ctx) {
        Dialogos::aviso(QStringLiteral("Não há ficha médica gravada para imprimir."));
        return false;
    }
    try {
        const zk::report::PreparedReport r = monta(modelo, *ctx);
        if (direto) {
            if (impressora()(r))
                return true;
            Dialogos::aviso(QStringLiteral("Nenhuma impressora instalada: o documento será mostrado na tela."));
        }
        return zk::report::showPreview(r, titulo);
    } catch (const zk::Error& e) {
        const QString msg = QStringLiteral("Não foi possível imprimir o modelo %1: %2").arg(modelo, e.message());
        registraErro(modelo, e.fullText());
        Dialogos::erro(msg);
    } catch (const std::exception& e) {
        const QString causa = QString::fromLocal8Bit(e.what());
        registraErro(modelo, causa);
        Dialogos::erro(QStringLiteral("Não foi possível imprimir o modelo %1: %2").arg(modelo, causa));
    }
    return false;
}

bool Host::imprimeAso(const Contexto* ctx) const
{
    if (!ctx) {
        Dialogos::aviso(QStringLiteral("Não há ficha médica gravada para imprimir."));
        return false;
    }
    const bool direto = inteiro(ctx->parametros, QStringLiteral("VISUALIZAR_O_ASO_GRAFICO")) != 1;
    const QStringList modelos = modelosAso(*ctx);
    if (modelos.isEmpty()) {
        Dialogos::aviso(QStringLiteral("Não há modelo de ASO para o tipo de impressão configurado nos parâmetros."));
        return false;
    }
    bool algum = false;
    for (const QString& modelo : modelos)
        algum = imprime(modelo, ctx, kTituloAso, direto) || algum;
    return algum;
}

} // namespace ImpressaoFicha
