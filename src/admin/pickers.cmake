# Sources (relative to src/admin): the client and physician pickers and their rules.
set(ZK_ADMIN_PICKERS_SOURCES
    Seletores.h Seletores.cpp
    ClienteSel.h ClienteSel.cpp
    MedicoSel.h MedicoSel.cpp
)
