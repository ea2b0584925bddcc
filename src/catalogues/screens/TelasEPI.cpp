/*
 * Registers the equipment, hazard-source and instrument catalogues and the equipment printouts, as
 * one group called from registraTelasCatalogos(). The catalogues go through registraTela, the
 * printouts through registra with a factory made by fabricaComDM.
 */
#include "catalogues/screens/TelasEPI.h"

#include "catalogues/screens/EPCCad.h"
#include "catalogues/screens/EPICad.h"
#include "catalogues/screens/FontesInstrumentosCad.h"
#include "catalogues/screens/RelatoriosEPITelas.h"
#include "core/DMBase.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"

void registraTelasEPI()
{
    Telas::registraTela<TfrmEPICad>(Chaves::Epis);
    Telas::registraTela<TfrmEPCCad>(Chaves::Epcs);
    Telas::registraTela<TfrmPPRAFonteGeradoraCad>(Chaves::FontesGeradoras);
    Telas::registraTela<TfrmPPRAInstrumentoTrabalhoCad>(Chaves::InstrumentosTrabalho);
    Telas::registraTela<TfrmPPRAInstrumentoMedicaoCad>(Chaves::InstrumentosMedicao);
    Telas::registra(Chaves::RelEPIs, Telas::fabricaComDM<TfrmRelEPIs>());
    Telas::registra(Chaves::RelatorioFicha_EPI, Telas::fabricaComDM<TfrmRelatorioFicha_EPI>());
    // The record's print choices: the opener hands the record over in
    // IdFicha (Telas::Abertura::prepara) before the screen shows.
    Telas::registra(Chaves::RelatorioFICHAEPI, Telas::fabricaComDM<TfrmRelatorioFICHAEPI>());
    // Like the delivery sheet above, this screen prints as it is shown; a record handed over later
    // would find IdFicha still at its initial 0.
    Telas::registra(Chaves::RelatorioOrdemServico, Telas::fabricaComDM<TfrmRelatorioOrdemServico>());
}
