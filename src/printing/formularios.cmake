# The forms printed without a saved record: the clinic's header and copies of
# the blank forms, the lists of chosen employees and the speech-therapy
# certificate (relative to src/printing).
set(ZK_PRINTING_FORMULARIOS_SOURCES
    FormulariosAvulsos.h FormulariosAvulsos.cpp
    SelecaoEmpregados.h SelecaoEmpregados.cpp
    AtestadoFono.h AtestadoFono.cpp
    Anamnese.h Anamnese.cpp
    FichaPreenchida.h FichaPreenchida.cpp
)
