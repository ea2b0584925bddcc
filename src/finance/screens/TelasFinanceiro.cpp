#include "finance/screens/TelasFinanceiro.h"

void registraTelasFinanceiro()
{
}
