# Sources of the global routine library (dates, texts, numbers, documents,
# ciphers, system services), relative to src/core.
set(ZK_CORE_ROUTINE_SOURCES
    Geral.h
    GeralDatas.h GeralDatas.cpp
    GeralTextos.h GeralTextos.cpp OrdemTexto.h
    GeralDocumentos.h GeralDocumentos.cpp
    GeralSistema.h GeralSistema.cpp
    GeralDiversos.h GeralDiversos.cpp
    Geral2.h Geral2.cpp
    uGlobal.h uGlobal.cpp
    ISO_8859.h ISO_8859.cpp
    Moeda.h Moeda.cpp
    Senhas.h Senhas.cpp
    SeloSenha.h SeloSenha.cpp
    CondicoesFicha.h CondicoesFicha.cpp
)
