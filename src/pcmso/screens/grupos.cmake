# The grupos screens (relative to src/pcmso/screens); set ZK_PCMSO_SCREENS_GRUPOS_SOURCES.
