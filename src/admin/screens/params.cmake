# Sources (relative to src/admin/screens): the parameters screen.
set(ZK_ADMIN_SCREENS_PARAMS_SOURCES
    Parametros.h Parametros.cpp
    LayoutsPreview.h LayoutsPreview.cpp
    ExamesPadraoPagina.h ExamesPadraoPagina.cpp
)
