# Relative to src/documents.
set(ZK_DOCUMENTS_ASSISTENTE_SOURCES "")
