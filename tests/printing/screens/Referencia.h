#pragma once
// The screens tests' way to the printouts' golden-file check (../Referencia.h).
#include "../Referencia.h"
