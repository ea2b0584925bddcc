# Relative to src/documents.
set(ZK_DOCUMENTS_PCMSO_SOURCES "")
