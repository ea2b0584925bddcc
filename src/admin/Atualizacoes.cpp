#include "admin/Atualizacoes.h"
