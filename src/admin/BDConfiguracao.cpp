#include "admin/BDConfiguracao.h"
