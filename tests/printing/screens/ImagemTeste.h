#pragma once
// The screens tests' way to the test pictures (../ImagemTeste.h).
#include "../ImagemTeste.h"
