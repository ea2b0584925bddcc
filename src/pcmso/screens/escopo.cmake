# The escopo screens (relative to src/pcmso/screens); set ZK_PCMSO_SCREENS_ESCOPO_SOURCES.
