# The escopo screens (relative to src/pcmso/screens): the scope screen and
# the base-year dialogs.
set(ZK_PCMSO_SCREENS_ESCOPO_SOURCES
    EscopoPCMSO.h EscopoPCMSO.cpp
    AnosBaseDialogos.h AnosBaseDialogos.cpp
)
