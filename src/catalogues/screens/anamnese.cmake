# The anamnesis questions (relative to src/catalogues/screens).
set(ZK_CATALOGUES_SCREENS_ANAMNESE_SOURCES
    ConfiguraAnamnese.h ConfiguraAnamnese.cpp
)
