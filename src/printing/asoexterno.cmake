# The run of the ASO printed ahead of the exam (relative to src/printing).
set(ZK_PRINTING_ASOEXTERNO_SOURCES
    AsoExterno.h AsoExterno.cpp
    AsoExternoVariaveis.h AsoExternoVariaveis.cpp
    AsoExternoListas.h AsoExternoListas.cpp
)
