/*
 * Links the numbered forms to their screens. registra stores one opener per key, telaDoFormulario
 * turns a form number into a key, and abre opens the screen under that key with the record's
 * context. registra must have run before, since abre returns false for a key that is not
 * registered.
 */
#include "printing/screens/TelasEncaminhamento.h"

#include "core/Variantes.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesImpressao.h"
#include "core/DMBase.h"
#include "printing/screens/AsoExamesEntregues.h"
#include "printing/screens/RelAcuidade.h"
#include "printing/screens/RelAutorizacao.h"
#include "printing/screens/RelAutorizacaoClinico.h"
#include "printing/screens/RelPedidoExame.h"

// Kept outside the namespaces because Q_INIT_RESOURCE cannot be used inside one.
static void carregaModelosTelas()
{
    Q_INIT_RESOURCE(impressao_telas);
}

namespace TelasEncaminhamento {

void carregaModelos()
{
    // The comma expression runs when this static is first initialised, so later calls load nothing
    // again.
    static const bool carregados = (carregaModelosTelas(), true);
    (void)carregados;
}

namespace {

template <class Tela> void registraFormulario(const Chaves::FormularioDaFicha& chave)
{
    // A null ctx is accepted and gives a screen without a record. defineContexto comes after the
    // construction because its virtual hook must reach the finished screen. Without a data module
    // no screen is made.
    Telas::registra(chave, [](QWidget* parent, const ImpressaoFicha::Contexto* const& ctx) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        if (!dm)
            return nullptr;
        auto* t = new Tela(*dm, parent);
        if (ctx)
            t->defineContexto(*ctx);
        return t;
    });
}

} // namespace

void registra()
{
    carregaModelos();
    registraFormulario<TfrmRelAutorizacao>(Chaves::Autorizacao);
    registraFormulario<TfrmRelPedidoExame>(Chaves::PedidoExame);
    registraFormulario<TfrmAsoExamesEntregues>(Chaves::ExamesEntregues);
    registraFormulario<TfrmRelAcuidade>(Chaves::Acuidade);
    registraFormulario<TfrmRelAutorizacaoClinico>(Chaves::AutorizacaoClinico);
}

const Chaves::FormularioDaFicha* telaDoFormulario(int formulario, const Variantes& variantes)
{
    switch (formulario) {
    case 4:
        return &Chaves::Autorizacao;
    case 9:
        return &Chaves::AutorizacaoClinico;
    case 8:
        // Elsewhere the acuity form is a template printed straight away.
        return variantes.ativa(V::V30) ? &Chaves::Acuidade : nullptr;
    case 20:
        return &Chaves::PedidoExame;
    case 28:
        return &Chaves::ExamesEntregues;
    default:
        return nullptr;
    }
}

bool abre(int formulario, const ImpressaoFicha::Contexto& ctx, const Variantes& variantes, QWidget* pai)
{
    const Chaves::FormularioDaFicha* tela = telaDoFormulario(formulario, variantes);
    if (!tela || !Telas::registrada(tela->texto()))
        return false;
    // The context travels by address, and the opener has the new screen take its own copy through
    // defineContexto.
    Telas::abre(*tela, &ctx, pai);
    return true;
}

} // namespace TelasEncaminhamento
