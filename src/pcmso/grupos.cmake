# The grupos rules (relative to src/pcmso); set ZK_PCMSO_GRUPOS_SOURCES.
