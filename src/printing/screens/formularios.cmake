# The forms printed without a saved record: blank certificates, record sheets
# and referral forms, the speech-therapy certificate, their templates and
# their openers (relative to src/printing/screens).
set(ZK_PRINTING_SCREENS_FORMULARIOS_SOURCES
    FormulariosTelas.h FormulariosTelas.cpp
    RelAsoBranco.h RelAsoBranco.cpp
    RelFichaMedicaBranco.h RelFichaMedicaBranco.cpp
    RelAtestadoFono.h RelAtestadoFono.cpp
    RelEncameinhamento.h RelEncameinhamento.cpp
    ImpressaoAnamnese.h ImpressaoAnamnese.cpp
    RelAnamnese.h RelAnamnese.cpp
    RelFichaMedicaPreenchida.h RelFichaMedicaPreenchida.cpp
    TelasFormularios.h TelasFormularios.cpp
)
