# Sources (relative to src/admin): the rules of the client and physician pickers.
set(ZK_ADMIN_PICKERS_SOURCES
    Seletores.h Seletores.cpp
)
