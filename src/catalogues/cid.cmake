# The ICD-10 tree (relative to src/catalogues).
set(ZK_CATALOGUES_CID_SOURCES
    CidRegras.h CidRegras.cpp
)
