# The record screens (relative to src/medical_record/screens): the employee's
# record list, the new-record dialog and the next-periodic help window.
set(ZK_MEDICAL_RECORD_SCREENS_FICHAS_SOURCES
    FichaMedicaTipo.h FichaMedicaTipo.cpp
    FichaMedicaInclui.h FichaMedicaInclui.cpp
    CamposFicha.h CamposFicha.cpp
    DialogoFicha.h DialogoFicha.cpp
    DicaCalculoRetorno.h DicaCalculoRetorno.cpp
)
