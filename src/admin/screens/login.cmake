# Sources (relative to src/admin/screens): login, operators' rights editor, colour models.
set(ZK_ADMIN_SCREENS_LOGIN_SOURCES
    Senha.h Senha.cpp
    UsuariosCad.h UsuariosCad.cpp
    ModelosCores.h ModelosCores.cpp
)
