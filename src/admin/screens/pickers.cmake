# Sources (relative to src/admin/screens): the client and physician pickers.
set(ZK_ADMIN_SCREENS_PICKERS_SOURCES
    ClienteSel.h ClienteSel.cpp
    MedicoSel.h MedicoSel.cpp
)
