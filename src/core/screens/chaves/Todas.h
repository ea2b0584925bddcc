#pragma once
// Every key header, for the test that checks each declared key against the
// registry the shell fills. A new key header is added here.

#include "core/screens/chaves/ChavesAdmin.h"
#include "core/screens/chaves/ChavesAgendamento.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "core/screens/chaves/ChavesContratos.h"
#include "core/screens/chaves/ChavesDocumentos.h"
#include "core/screens/chaves/ChavesESocial.h"
#include "core/screens/chaves/ChavesEmpregados.h"
#include "core/screens/chaves/ChavesEtiquetas.h"
#include "core/screens/chaves/ChavesFaturamento.h"
#include "core/screens/chaves/ChavesFicha.h"
#include "core/screens/chaves/ChavesFinanceiro.h"
#include "core/screens/chaves/ChavesImpressao.h"
#include "core/screens/chaves/ChavesLtcat.h"
#include "core/screens/chaves/ChavesPcmso.h"
#include "core/screens/chaves/ChavesPGR.h"
#include "core/screens/chaves/ChavesPrincipal.h"
