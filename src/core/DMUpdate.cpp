#include "core/DMUpdate.h"
