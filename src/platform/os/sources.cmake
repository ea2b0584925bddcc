# System services: folders, versions, addresses, opening files and web
# addresses, INI files, the program's own process and the single-instance guard.
set(ZK_OS_SOURCES
    Folders.h Folders.cpp
    SystemInfo.h SystemInfo.cpp
    Launcher.h Launcher.cpp
    IniFile.h IniFile.cpp
    Process.h Process.cpp
    InstanciaUnica.h InstanciaUnica.cpp
)
