# The result of one complementary exam row (relative to src/medical_record).
set(ZK_MEDICAL_RECORD_RESULTADOS_SOURCES
    ResultadoExames.h ResultadoExames.cpp
)
