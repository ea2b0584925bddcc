#include "core/shell/Inicializacao.h"
