/*
 * Takes a saved record through to its printouts. It loads the print context, gathers the plan's
 * inputs from the record, the parameters and the editor's values, adds the user's selection when
 * the exam type has a print grid, and then runs the steps of planoImpressao in order. One context
 * serves the whole run, so the answers of the selection and of the hearing-loss declaration have
 * to be written into it before the first step prints.
 */
#include "printing/screens/DespachoFicha.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Variantes.h"
#include "medical_record/EditorFicha.h"
#include "medical_record/InstalacaoFicha.h"
#include "medical_record/PerdaAuditiva.h"
#include "printing/ContextoImpressao.h"
#include "printing/DespachoImpressao.h"
#include "printing/EscolhaModeloAso.h"
#include "printing/screens/AudiometriaImpressao.h"
#include "printing/screens/FichaConfGravacao.h"
#include "printing/screens/FormulariosFicha.h"
#include "printing/screens/HostFicha.h"
#include "printing/screens/ImpressaoFichaMedica.h"
#include "printing/screens/TelasEncaminhamento.h"

#include <memory>
#include <optional>

namespace ImpressaoFicha {

bool ImprimeForms(TDMBase& dm, QWidget* editor, int idFicha, const QVariantMap& valores)
{
    // An optional, because there is no context until carrega succeeds; a failed read returns
    // before the dereference below.
    std::optional<Contexto> lido;
    if (!Dialogos::protege([&] {
            lido = carrega(dm.dbTolvane(), idFicha, dm.sessao().IdEmpresaSel, dm.sessao().IdUsuarioSel);
            lido->editor = valoresEditor(valores);
        }))
        return false;
    Contexto& ctx = *lido;
    const Variantes variantes = Variantes::instalacao();
    const QString tipo = texto(ctx.ficha, QStringLiteral("TIPO_EXAME"));

    EntradasDespacho e;
    e.tipoExame = tipo;
    e.variantes = variantes;
    e.temExamesComplementares = !ctx.exames.isEmpty();
    e.aptidaoFisicaTipoAso = valores.value(QStringLiteral("AptidaoFisicaTipoAso")).toBool();
    // The editor's value wins whenever its key is present, even when it is false. Without the key,
    // the visibility is worked out from the exam type, the variant and the client's coordination
    // type.
    e.homologacaoVisivel = valores.contains(QStringLiteral("tshomologacao"))
        ? valores.value(QStringLiteral("tshomologacao")).toBool()
        : EditorFicha::paginasVisiveis(
            tipo, Variantes::instalacao().ativa(V::Y), inteiro(ctx.cliente, QStringLiteral("COORDENACAO_TIPO")))
              .homologacao;
    e.avaliacaoClinicaNaoImprimir = inteiro(ctx.parametrosGerais, QStringLiteral("AVALIACAO_CLINICA_NAO_IMPRIMIR"));
    e.imprimirCabecalhoNoPNE = inteiro(ctx.parametrosGerais, QStringLiteral("IMPRIMIR_CABECALHO_NO_PNE"));
    e.tipo2Eletroencefalograma = inteiro(ctx.parametrosGerais, QStringLiteral("TIPO2_ELETROENCEFALOGRAMA"));

    // For the other exam types no dialog opens and e.selecao stays empty, which the code below
    // tests as "no selection was made".
    if (EditorFicha::ProcessaTipoExame(tipo, QStringLiteral("mostrar grade de impressão"))) {
        // The record list's dialog; without an editor, one for this run.
        std::unique_ptr<TfrmFichaConfGravacao> proprio;
        // Lives until the end of this block, so everything needed from the dialog is copied out
        // before then.
        if (!editor)
            proprio = std::make_unique<TfrmFichaConfGravacao>(dm);
        TfrmFichaConfGravacao& dlg = editor ? TfrmFichaConfGravacao::daLista(dm, *editor) : *proprio;
        if (!Dialogos::protege([&] {
                dlg.prepara(idFicha, tipo, ctx.editor.situacao,
                    inteiro(ctx.parametros, QStringLiteral("IMPRIMIR_FICHA_MEDICA")) != 0,
                    inteiro(ctx.parametros, QStringLiteral("IMPRIMIR_ASO")) != 0,
                    inteiro(ctx.parametros, QStringLiteral("IMPRIMIR_CABECALHO_FICHA")) != 0, variantes);
            }))
            return false;
        // A hearing-loss declaration is made for this run's record only.
        PerdaAuditiva::iniciaSessao(data(ctx.ficha, QStringLiteral("DATA_EXAME")));
        dlg.exec();
        // Tag carries the answer, not the result of exec: it is 1 after a completed Ok and 0 after
        // any other way out.
        if (dlg.Tag == 0)
            return false;
        e.selecao = dlg.selecao();
        // Empty unless a declaration was handed over, and then the context keeps its own findings
        // and date.
        if (const auto d = PerdaAuditiva::entregue()) {
            ctx.perdasAuditivas = d->achados;
            ctx.dataExameAudiometrico = d->dataExame;
        }
    }

    // The selection's answers the ASO reads.
    if (e.selecao) {
        ctx.editor.imprimirAsoEspecifico = e.selecao->asoEspecifico;
        ctx.editor.aso4Vias = e.selecao->aso4Vias;
        ctx.editor.dataExameNaoMostrar = e.selecao->dataExameNaoMostrar;
        ctx.editor.dataProxPeriodicoNaoMostrar = e.selecao->dataProxPeriodicoNaoMostrar;
        ctx.editor.localDataNaoMostrar = e.selecao->localDataNaoMostrar;
        ctx.editor.mostrarGEAP = e.selecao->mostrarGEAP;
    } else {
        // With no grid shown, the specific ASO and its four options are forced off, whatever the
        // editor's values brought.
        ctx.editor.imprimirAsoEspecifico = false;
        ctx.editor.aso4Vias = false;
        ctx.editor.dataExameNaoMostrar = ctx.editor.dataProxPeriodicoNaoMostrar = ctx.editor.localDataNaoMostrar
            = false;
    }

    const QVector<PassoImpressao> plano = planoImpressao(e);
    // Called once for the whole plan and before its first step, with a null selection when there
    // was no grid.
    preparaFormularios(dm, ctx, plano, e.selecao ? &*e.selecao : nullptr);
    // No step's result ends the loop, so a printout that is not available does not hold back those
    // after it.
    for (const PassoImpressao& p : plano) {
        switch (p.tipo) {
        case PassoImpressao::Tipo::SemExames:
            Dialogos::erro(kMensagemSemExames, QStringLiteral("Erro"));
            break;
        case PassoImpressao::Tipo::Aso: {
            // A key absent from `valores` reads as false or 0 here, so a caller may leave these
            // out.
            const EscolhaAso escolha = escolheModeloAso(
                entradasAso(ctx, variantes, valores.value(QStringLiteral("cgAsoModeloCliente")).toBool(),
                    valores.value(QStringLiteral("dbeParceira")).toInt(), e.selecao && e.selecao->asoVariante23Modelo2,
                    valores.value(QStringLiteral("AsoVariante03Modelo2")).toBool()));
            Host::instancia().imprimeAso(&ctx, escolha);
            break;
        }
        case PassoImpressao::Tipo::Ficha:
            imprimeAnamnese(dm.dbTolvane(), ctx);
            break;
        case PassoImpressao::Tipo::Cabecalho:
            imprimeCabecalho(dm.dbTolvane(), ctx);
            break;
        case PassoImpressao::Tipo::Formulario:
            // The audiograms: the audiometry screen, where the installation has it.
            if (p.formulario == 6 && e.selecao && e.selecao->gerarGraficoAudiometria) {
                // The answer is not used: when the audiometry screen is closed without saving, the
                // step does not fall back to the plain form 6.
                imprimeAudiometriaComGraficos(dm, editor, ctx);
                break;
            }
            // Three attempts in order: a referral screen, then a printed form, and the notice only
            // when neither took the step.
            if (TelasEncaminhamento::abre(p.formulario, ctx, variantes, editor))
                break;
            // Without a grid the printing code gets a default-built selection, so it needs no test
            // for a missing one.
            if (imprimePasso(p, ctx, e.selecao.value_or(SelecaoImpressao {}), editor))
                break;
            Dialogos::aviso(naoDisponivel(rotuloPasso(p)));
            break;
        default:
            // The fitness and homologation certificates.
            if (imprimePasso(p, ctx, e.selecao.value_or(SelecaoImpressao {}), editor))
                break;
            Dialogos::aviso(naoDisponivel(rotuloPasso(p)));
            break;
        }
    }
    return true;
}

} // namespace ImpressaoFicha
