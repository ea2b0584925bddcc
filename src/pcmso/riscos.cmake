# The riscos rules (relative to src/pcmso); set ZK_PCMSO_RISCOS_SOURCES.
