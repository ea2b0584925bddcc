# Sources (relative to src/admin): operators, their rights and the login rules.
set(ZK_ADMIN_LOGIN_SOURCES
    Operadores.h Operadores.cpp
)
