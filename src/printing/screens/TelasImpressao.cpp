/*
 * Registers the screens and the named services through which the rest of the program reaches the
 * printouts. The printing services look up the data module at each call rather than at
 * registration, and return false when there is none. The ASO service loads the record's context
 * itself, while the forms service passes the record id on.
 */
#include "printing/screens/TelasImpressao.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/RegistroServicos.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/chaves/ChavesImpressao.h"
#include "medical_record/GravacaoFicha.h"
#include "printing/LayoutAso.h"
#include "printing/screens/DespachoFicha.h"
#include "printing/screens/HostFicha.h"
#include "printing/screens/ImpressaoFichaMedica.h"
#include "printing/screens/RelAsoExterno.h"
#include "printing/screens/RelAsoPreenchidoSelecao.h"
#include "printing/screens/TelasEncaminhamento.h"
#include "printing/screens/TelasFormularios.h"

#include <QVariantMap>

#include <optional>

void registraTelasImpressao()
{
    Telas::registraTela<TfrmRelAsoExterno>(Chaves::AsoExterno, true);
    Telas::registraTela<TfrmRelAsoPreenchidoSelecao>(Chaves::AsoPreenchidoSelecao);
    registraTelasFormularios();
    Servicos::registra<GravacaoFicha::PreparaAso>(GravacaoFicha::kPreparaAso, ImpressaoFicha::preparaFicha);
    TelasEncaminhamento::registra();
    Servicos::registra<ServicosImpressaoFicha::ImprimeAso>(kServicoImprimeAso, [](int idFicha, const QVariantMap& valores) {
        TDMBase* dm = TDMBase::instancia();
        if (!dm)
            return false;
        // Declared outside the protected call, which fills it, so that it outlives the lambda.
        // When loading fails the service returns before the optional is dereferenced.
        std::optional<ImpressaoFicha::Contexto> ctx;
        if (!Dialogos::protege([&] {
                ctx = ImpressaoFicha::carrega(
                    dm->dbTolvane(), idFicha, dm->sessao().IdEmpresaSel, dm->sessao().IdUsuarioSel);
                // Set after loading, since the assignment above replaces the whole context and
                // would discard editor values set earlier.
                ctx->editor = ImpressaoFicha::valoresEditor(valores);
            }))
            return false;
        // The host gets the address of a local, valid only until this service returns.
        return ImpressaoFicha::Host::instancia().imprimeAso(&*ctx);
    });
    Servicos::registra<ServicosImpressaoFicha::ImprimeForms>(
        kServicoImprimeForms, [](QWidget* editor, int idFicha, const QVariantMap& valores) {
            TDMBase* dm = TDMBase::instancia();
            if (!dm)
                return false;
            return ImpressaoFicha::ImprimeForms(*dm, editor, idFicha, valores);
        });
    ImpressaoFicha::registraImpressaoFichaMedica();
}
