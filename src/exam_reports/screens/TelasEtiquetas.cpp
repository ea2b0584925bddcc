/*
 * Ties seven label screens to their keys, each through the factory that Telas::fabricaComDM gives
 * for its class, then adds openers for two of them. An opener is registered under the text of the
 * same key as its factory, so a changed key must change in both calls.
 */
#include "exam_reports/screens/TelasEtiquetas.h"

#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesEtiquetas.h"
#include "exam_reports/screens/RelEtiq.h"
#include "exam_reports/screens/RelEtiquetas.h"
#include "exam_reports/screens/RelEtiquetasGrafica.h"

void registraTelasEtiquetas()
{
    Telas::registra(Chaves::RelEtiq, Telas::fabricaComDM<TfrmRelEtiq>());
    Telas::registra(Chaves::RelEtiquetas, Telas::fabricaComDM<TfrmRelEtiquetas>());
    Telas::registra(Chaves::RelEtiquetas2, Telas::fabricaComDM<TfrmRelEtiquetas2>());
    Telas::registra(Chaves::RelEtiquetasAniv, Telas::fabricaComDM<TfrmRelEtiquetasAniv>());
    Telas::registra(Chaves::RelEtiquetasClientes, Telas::fabricaComDM<TfrmRelEtiquetasClientes>());
    Telas::registra(Chaves::RelEtiquetasGrafica, Telas::fabricaComDM<TfrmRelEtiquetasGrafica>());
    Telas::registra(Chaves::RelEtiquetasGraf, Telas::fabricaComDM<TfrmRelEtiquetasGraf>());
    // The main window's openers need a selected client.
    Telas::Abridor comCliente;
    // One Abridor, with just this flag set, serves both screens below; the other five get no
    // opener here.
    comCliente.cliente = true;
    Telas::registraAbridor(Chaves::RelEtiq.texto(), comCliente);
    Telas::registraAbridor(Chaves::RelEtiquetasClientes.texto(), comCliente);
}
