# System services: folders, versions, addresses, opening files and web
# addresses, INI files, the program's own process, the single-instance guard and the
# system's request to end.
set(ZK_OS_SOURCES
    Folders.h Folders.cpp
    SystemInfo.h SystemInfo.cpp
    Launcher.h Launcher.cpp
    IniFile.h IniFile.cpp
    Process.h Process.cpp
    InstanciaUnica.h InstanciaUnica.cpp
    PedidoTermino.h PedidoTermino.cpp
)
