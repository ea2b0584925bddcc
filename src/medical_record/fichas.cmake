# The record rules (relative to src/medical_record): the code tables, the
# employee's records, the new-record checks and the next periodic date.
set(ZK_MEDICAL_RECORD_FICHAS_SOURCES
    TiposFicha.h TiposFicha.cpp
    ProximoPeriodico.h ProximoPeriodico.cpp
    FichasEmpregado.h FichasEmpregado.cpp
    MedicoCoordenador.h MedicoCoordenador.cpp
    NovaFicha.h NovaFicha.cpp
)
