# The riscos screens (relative to src/pcmso/screens); set ZK_PCMSO_SCREENS_RISCOS_SOURCES.
