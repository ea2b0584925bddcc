/*
 * Prints the header, the anamnesis record or the filled record from a loaded context through the
 * report host. Each path first reads the clinic's letterhead again into the caller's context, and
 * stops if that fails, since the host takes the context as const. The service registered at the
 * end has no context to start from, so it loads one by record number and then follows the filled
 * record's path.
 */
#include "printing/screens/ImpressaoFichaMedica.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/RegistroServicos.h"
#include "medical_record/TiposFicha.h"
#include "platform/report/Template.h"
#include "printing/ConfiguraLayoutAso.h"
#include "printing/DespachoImpressao.h"
#include "printing/EscolhaCabecalho.h"
#include "printing/screens/HostFicha.h"

#include <optional>

namespace ImpressaoFicha {

bool imprimeCabecalho(zk::data::Connection& c, Contexto& ctx)
{
    if (!Dialogos::protege([&] { releCabecalhoClinica(c, ctx, ctx.idEmpresa); }))
        return false;
    const EscolhaCabecalho e = escolheCabecalho(entradasCabecalho(ctx));
    if (e.modelo.isEmpty())
        return false;
    // Starts with no page choices; entries are added below only for pages the layout names.
    ImpressaoAso impressao;
    impressao.modelo = e.modelo;
    // The template is loaded only when there are pages to choose and it is available. An
    // unavailable one still goes on to imprime, which tells the user.
    if (Host::disponivel(e.modelo) && (!e.ocultos.isEmpty() || !e.mostrados.isEmpty())) {
        // The pages the layout shows or hides: named themselves or by the
        // band that makes them.
        const zk::report::Template t = zk::report::Template::load(e.modelo);
        // Page choices are keyed from 1 while t.pages counts from 0: hiding the page at index 1
        // stores paginas[2] = false. A page named in both lists is hidden, because the hidden list
        // is tested first. A page in neither list gets no entry.
        for (int i = 0; i < t.pages.size(); ++i) {
            const auto& pagina = t.pages.at(i);
            const auto nomeada = [&](const QStringList& nomes) {
                if (nomes.contains(pagina.name))
                    return true;
                for (const auto& b : pagina.bands)
                    if (nomes.contains(b.name))
                        return true;
                return false;
            };
            if (nomeada(e.ocultos))
                impressao.paginas.insert(i + 1, false);
            else if (nomeada(e.mostrados))
                impressao.paginas.insert(i + 1, true);
        }
    }
    // The host's last argument asks for direct printing, hence the negation of the preview flag.
    return Host::instancia().imprime(impressao, &ctx, e.titulo, !e.visualiza);
}

bool imprimeAnamnese(zk::data::Connection& c, Contexto& ctx)
{
    if (!Dialogos::protege([&] { releCabecalhoClinica(c, ctx, ctx.idEmpresa); }))
        return false;
    return Host::instancia().imprime(modeloAnamnese(ctx), &ctx, kTituloAnamnese, false);
}

bool imprimeFichaMedica(zk::data::Connection& c, Contexto& ctx)
{
    if (!Dialogos::protege([&] { releCabecalhoClinica(c, ctx, ctx.idEmpresa); }))
        return false;
    return Host::instancia().imprime(QStringLiteral("frRelatorio"), &ctx, kTituloFichaMedica, false);
}

void registraImpressaoFichaMedica()
{
    Servicos::registra<void(int, QWidget*)>(QStringLiteral("FichaMedica.Imprime"), [](int idFicha, QWidget*) {
        // The service does nothing when there is no data module.
        TDMBase* dm = TDMBase::instancia();
        if (!dm)
            return;
        std::optional<Contexto> ctx;
        // The context is filled inside the guard, so a failed load returns before the optional is
        // dereferenced.
        if (!Dialogos::protege([&] {
                ctx = carrega(dm->dbTolvane(), idFicha, dm->sessao().IdEmpresaSel, dm->sessao().IdUsuarioSel);
                // No editor: the record's own stored answers.
                ctx->editor.paraDemitidos = true;
                ctx->editor.situacao = texto(ctx->ficha, QStringLiteral("SITUACAO"));
                ctx->editor.tipoExameFicha
                    = TiposFicha::descricaoTipo(texto(ctx->ficha, QStringLiteral("TIPO_EXAME"))).toUpper();
            }))
            return;
        imprimeFichaMedica(dm->dbTolvane(), *ctx);
    });
}

} // namespace ImpressaoFicha
