# The record printouts of the report host: the record header, the anamnesis
# record and the filled record (their templates are in the rules; relative to
# src/printing/screens).
set(ZK_PRINTING_SCREENS_FICHAMEDICA_SOURCES
    ImpressaoFichaMedica.h ImpressaoFichaMedica.cpp
)
