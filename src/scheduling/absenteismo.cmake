# The absenteeism rules (relative to src/scheduling): absence records, their
# return and lookup tables; the listing; the work-accident index; their
# templates.
set(ZK_SCHEDULING_ABSENTEISMO_SOURCES
    Absenteismo.h Absenteismo.cpp
    ListagemAbsenteismo.h ListagemAbsenteismo.cpp
    IndiceAbsenteismo.h IndiceAbsenteismo.cpp
    RelatoriosAbsenteismo.h RelatoriosAbsenteismo.cpp absenteismo.qrc
)
