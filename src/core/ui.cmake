# Styling, shared windows, rights and the error handler (relative to src/core).
set(ZK_CORE_UI_SOURCES
    Rights.h Rights.cpp
    Estilo.h Estilo.cpp
    Alerta.h Alerta.cpp
    Dicas.h Dicas.cpp
    ErroHandler.h ErroHandler.cpp
)
