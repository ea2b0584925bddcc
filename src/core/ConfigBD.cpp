#include "core/ConfigBD.h"
