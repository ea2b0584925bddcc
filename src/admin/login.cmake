# Sources (relative to src/admin): login, operators and their rights, colour models.
set(ZK_ADMIN_LOGIN_SOURCES
    Operadores.h Operadores.cpp
    Senha.h Senha.cpp
    UsuariosCad.h UsuariosCad.cpp
    ModelosCores.h ModelosCores.cpp
)
