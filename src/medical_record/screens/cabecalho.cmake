# The header-change and change-of-function dialogs (relative to
# src/medical_record/screens).
set(ZK_MEDICAL_RECORD_SCREENS_CABECALHO_SOURCES
    EmpregadosMudFunc.h EmpregadosMudFunc.cpp
    FichaMedicaAltera.h FichaMedicaAltera.cpp
    EmpregadoListaChamada.h EmpregadoListaChamada.cpp
    FiltroFichaDialogo.h FiltroFichaDialogo.cpp
    AudiAso.h AudiAso.cpp
)
