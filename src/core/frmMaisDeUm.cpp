#include "core/frmMaisDeUm.h"
