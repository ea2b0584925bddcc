# The report host of the medical record and its templates (relative to
# src/printing/screens).
set(ZK_PRINTING_SCREENS_HOST_SOURCES
    HostFicha.h HostFicha.cpp
    TelasImpressao.h TelasImpressao.cpp
    impressao_ficha.qrc
)
