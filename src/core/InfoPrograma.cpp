#include "core/InfoPrograma.h"
