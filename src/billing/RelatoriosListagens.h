#pragma once
// The two listings of the billing screen laid out on their templates
// (shipped as resources): "Lista Empresas" (frListaEmpresas) and "Lista
// Exames" (frListaExames) with the clinic header and the period lines. The
// billing screen shows them in the preview; tests dump them. A broken
// template throws zk::Error. No widgets.

#include "billing/ListagensFaturamento.h"
#include "platform/report/PreparedReport.h"

namespace RelatoriosListagens {

zk::report::PreparedReport listaEmpresas(const Faturamento::ListaEmpresas& l, const Faturamento::CabecalhoListagem& c);
zk::report::PreparedReport listaExames(const Faturamento::ListaExames& l, const Faturamento::CabecalhoListagem& c);

} // namespace RelatoriosListagens
