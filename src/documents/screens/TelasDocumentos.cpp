#include "documents/screens/TelasDocumentos.h"

#include "core/screens/Telas.h"

void registraTelasDocumentos() { }
