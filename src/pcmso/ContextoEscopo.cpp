/*
 * A group counts as current only when idEscopo is above zero.
 */
#include "pcmso/ContextoEscopo.h"

bool ContextoEscopo::temGrupo() const
{
    return idEscopo > 0;
}
