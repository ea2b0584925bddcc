/*
 * Carries a printout from the rules' preparation to the printer or to the preview, and turns
 * failures into messages and log entries. The ASO entry points loop over the chosen printouts and
 * pass each to the general imprime, which checks the context, checks the template, builds the
 * report and then outputs it. The destination of direct prints is one replaceable function, shared
 * by the whole process.
 */
#include "printing/screens/HostFicha.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/ErroHandler.h"
#include "platform/common/Error.h"
#include "platform/os/SystemInfo.h"
#include "platform/report/Render.h"
#include "platform/report/view/PreviewView.h"
#include "platform/report/view/Print.h"
#include "printing/screens/TelaImpressaoFicha.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace ImpressaoFicha {

namespace {

// True tells that a default printer was found and the report was passed to it. False comes before
// any printing, which lets imprime fall back to the preview.
bool naImpressoraPadrao(const zk::report::PreparedReport& r)
{
    const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
    if (padrao.isNull())
        return false;
    QPrinter printer(padrao, QPrinter::HighResolution);
    zk::report::print(r, printer);
    return true;
}

// Held in a function-local static, so it exists from its first use whatever the order of static
// initialisation. It is returned by reference because instalaImpressora replaces it in place.
Host::Impressora& impressora()
{
    static Host::Impressora i = naImpressoraPadrao;
    return i;
}

} // namespace

void registraErroImpressao(const QString& modelo, const QString& mensagem)
{
    Geral::DadosErro d;
    // Without a data module the company and user stay unset, and the failure is still logged.
    if (TDMBase* dm = TDMBase::instancia()) {
        d.empresa = dm->sessao().RazaoSocialEmpresa;
        d.usuario = dm->sessao().IdUsuarioNome;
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
    // The log's folder may not exist yet; mkpath also succeeds when it does.
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    Geral::GravaBlocoErro(arquivo, Geral::BlocoErro(d));
}

Host& Host::instancia()
{
    static Host h;
    // The static's initialiser runs the registration once, at the first call; the comma operator
    // only supplies a value to store.
    static const bool registrado = (instalaRegistroErro(registraErroImpressao), true);
    (void)registrado;
    return h;
}

Host::Impressora Host::instalaImpressora(Impressora i)
{
    // The previous destination is returned so a caller can put it back. An empty function restores
    // the default printer, because calling an empty std::function would throw.
    Impressora anterior = impressora();
    impressora() = i ? std::move(i) : Impressora(naImpressoraPadrao);
    return anterior;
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
            // A false answer falls through to the preview below; an exception goes to the handlers
            // and nothing is previewed.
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
    // Any value other than 1 prints directly.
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

} // namespace ImpressaoFicha
