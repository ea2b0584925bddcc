# The run of the ASO printed ahead of the exam and its printouts prepared for
# the screen, with their templates (relative to src/printing; the templates
# live in screens/templates; the acuity forms come with relatorios.cmake).
set(ZK_PRINTING_ASOEXTERNO_SOURCES
    AsoExterno.h AsoExterno.cpp
    AsoExternoVariaveis.h AsoExternoVariaveis.cpp
    AsoExternoListas.h AsoExternoListas.cpp
    ImpressaoAsoExterno.h ImpressaoAsoExterno.cpp
    screens/aso_externo.qrc
)
