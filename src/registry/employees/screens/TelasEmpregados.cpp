#include "registry/employees/screens/TelasEmpregados.h"

#include "core/DMBase.h"
#include "core/screens/Telas.h"
#include "registry/employees/screens/EmpregadoCad.h"

void registraTelasEmpregados()
{
    Telas::registra(QStringLiteral("TfrmEmpregadoCad"), [](QWidget* parent) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        return dm ? new TfrmEmpregadoCad(*dm, parent) : nullptr;
    });
}
