# Sources (relative to src/admin): the shared report preview.
set(ZK_ADMIN_PREVIEW_SOURCES
    PreviewFR4.h PreviewFR4.cpp PreviewFR4.ui
    EmailPadrao2.h EmailPadrao2.cpp EmailPadrao2Regras.h EmailPadrao2Regras.cpp
)
