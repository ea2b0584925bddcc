# Sources (relative to src/admin): the rules of the standard e-mail.
set(ZK_ADMIN_PREVIEW_SOURCES
    EmailPadrao2Regras.h EmailPadrao2Regras.cpp
)
