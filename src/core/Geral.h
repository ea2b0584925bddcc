#pragma once
// The Geral routine library: dates, texts and numbers, document numbers,
// system services and small domain routines. Include the part you need, or
// this header for all of them. The wait window (core/Aguarde.h) and the
// database routines live in their own units.

#include "core/GeralDatas.h"
#include "core/GeralDiversos.h"
#include "core/GeralDocumentos.h"
#include "core/GeralSistema.h"
#include "core/GeralTextos.h"
#include "core/Senhas.h"
