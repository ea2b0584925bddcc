# The exams due on an ASO printed ahead of the exam (relative to src/printing).
set(ZK_PRINTING_DEVIDOS_SOURCES
    ExamesDevidos.h ExamesDevidos.cpp
    AsoExternoLeitura.h AsoExternoLeitura.cpp
)
