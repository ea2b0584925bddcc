# The ICD-10 browser (relative to src/catalogues/screens).
set(ZK_CATALOGUES_SCREENS_CID_SOURCES
    CIDCad.h CIDCad.cpp
)
