/*
 * Fills the shared context once, then turns each step of a print plan into a template preview, an
 * opened screen or a call of the PPP routine. preparaFormularios has to run before the first step,
 * since imprimePasso and its helpers take the context as const and add nothing to it. Each helper
 * first asks whether its target is registered and shows a notice if it isn't, so one absent form
 * doesn't stop the rest of the plan.
 */
#include "printing/screens/FormulariosFicha.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/RegistroServicos.h"
#include "core/screens/Telas.h"
#include "printing/FormulariosNumerados.h"
#include "printing/VariaveisDeclaracoes.h"
#include "printing/VariaveisProtocolo.h"
#include "printing/screens/HostFicha.h"

#include <QWidget>

namespace ImpressaoFicha {

void preparaFormularios(TDMBase& dm, Contexto& ctx, const QVector<PassoImpressao>& plano, const SelecaoImpressao* s)
{
    // With a null selection, the period and the psychologist already in the context stay as they
    // are.
    if (s) {
        ctx.editor.periodoDeclaracao = s->periodoDeclaracao;
        ctx.editor.nomePsicologo = s->nomePsicologo;
    }
    ctx.atendente = dm.sessao().IdUsuarioNome;
    bool precos = false, homologacao = false;
    // One pass over the plan decides which reads are needed: a plan without form 17 or the
    // homologation certificate makes neither of them.
    for (const PassoImpressao& p : plano) {
        precos = precos || (p.tipo == PassoImpressao::Tipo::Formulario && p.formulario == 17);
        homologacao = homologacao || p.tipo == PassoImpressao::Tipo::AtestadoHomologacao;
    }
    // Each read has its own protege, so a failure with the prices still lets the partner firm be
    // read.
    if (precos)
        Dialogos::protege([&] { lePrecosProtocolo(dm.sessao(), dm.Cliente_Avulso_Particular, ctx); });
    if (homologacao)
        Dialogos::protege([&] { leParceiraHomologacao(dm.dbTolvane(), ctx); });
}

QString rotuloPasso(const PassoImpressao& p)
{
    // Form numbers start at 1 and the table at 0: form 5 reads entry 4. A number outside
    // 1..kFormularios falls back to the step's title.
    if (p.tipo == PassoImpressao::Tipo::Formulario && p.formulario >= 1 && p.formulario <= kFormularios)
        return formularios().at(p.formulario - 1).rotulo;
    return p.titulo;
}

namespace {

bool imprimeModelo(const PassoImpressao& p, const Contexto& ctx)
{
    if (p.impressao.isEmpty() || !Host::disponivel(p.impressao)) {
        Dialogos::aviso(naoDisponivel(rotuloPasso(p)));
        return true;
    }
    Host::instancia().imprime(p.impressao, &ctx, p.titulo, false);
    return true;
}

bool abreTela(const PassoImpressao& p, const Contexto& ctx, const SelecaoImpressao& s, QWidget* pai)
{
    if (!Telas::registrada(p.impressao)) {
        Dialogos::aviso(naoDisponivel(rotuloPasso(p)));
        return true;
    }
    // Copied into plain values because the lambda below captures by copy; it then holds no
    // reference to the context, the step or the selection, whenever the opener calls it.
    const int idCliente = inteiro(ctx.ficha, QStringLiteral("ID_CLIENTE"));
    const int idEmpregado = inteiro(ctx.ficha, QStringLiteral("ID_EMPREGADO"));
    const int idFicha = ctx.idFicha;
    const bool recibo = p.formulario == 10;
    const bool automatico = s.reciboAutomatico;
    Telas::Abertura a;
    a.prepara = [=](QWidget* w) {
        w->setProperty("IdCliente", idCliente);
        w->setProperty("IdEmpregado", idEmpregado);
        w->setProperty("IdFicha", idFicha);
        if (recibo) {
            w->setProperty("OrigemFichaMedica", true);
            w->setProperty("ReciboAutomatico", automatico);
        }
    };
    Telas::abre(p.impressao, pai, a);
    return true;
}

bool imprimePPP(const PassoImpressao& p, const Contexto& ctx, QWidget* pai)
{
    const auto ppp = Servicos::servico<void(int idCliente, int idEmpregado, QWidget* pai)>(kServicoPPP);
    if (!ppp) {
        Dialogos::aviso(naoDisponivel(rotuloPasso(p)));
        return true;
    }
    Dialogos::protege([&] {
        // Both keys come from the employee's record here, where the key is CODIGO, and not from
        // the saved record that abreTela reads.
        ppp(inteiro(ctx.empregado, QStringLiteral("ID_CLIENTE")), inteiro(ctx.empregado, QStringLiteral("CODIGO")),
            pai);
    });
    return true;
}

} // namespace

bool imprimePasso(const PassoImpressao& p, const Contexto& ctx, const SelecaoImpressao& s, QWidget* pai)
{
    switch (p.tipo) {
    case PassoImpressao::Tipo::AtestadoAptidao:
    case PassoImpressao::Tipo::AtestadoHomologacao:
        return imprimeModelo(p, ctx);
    case PassoImpressao::Tipo::Formulario:
        break;
    default:
        return false;
    }
    // The step names what prints it: the PPP's routine, a screen's form
    // name, or a template; the audiometry is its caller's.
    if (p.formulario == 6)
        return false;
    // The PPP name is compared before the "Tfrm" prefix, and whatever matches neither is taken as
    // a template; an empty name ends there too, as a notice.
    if (p.impressao == kServicoPPP)
        return imprimePPP(p, ctx, pai);
    if (p.impressao.startsWith(QLatin1String("Tfrm")))
        return abreTela(p, ctx, s, pai);
    return imprimeModelo(p, ctx);
}

} // namespace ImpressaoFicha
