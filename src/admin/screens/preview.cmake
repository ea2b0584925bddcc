# Sources (relative to src/admin/screens): the shared report preview and the
# standard e-mail screen.
set(ZK_ADMIN_SCREENS_PREVIEW_SOURCES
    PreviewFR4.h PreviewFR4.cpp PreviewFR4.ui
    EmailPadrao2.h EmailPadrao2.cpp
)
