# The report host of the medical record: what shows or prints the prepared
# printouts (relative to src/printing/screens).
set(ZK_PRINTING_SCREENS_HOST_SOURCES
    HostFicha.h HostFicha.cpp
    TelasImpressao.h TelasImpressao.cpp
)
