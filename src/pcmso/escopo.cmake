# The escopo rules (relative to src/pcmso); set ZK_PCMSO_ESCOPO_SOURCES.
