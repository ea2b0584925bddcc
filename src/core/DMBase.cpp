#include "core/DMBase.h"
