# The selection of the ASO printed ahead of the exam (relative to
# src/printing/screens).
set(ZK_PRINTING_SCREENS_ASOEXTERNO_SOURCES
    RelAsoExterno.h RelAsoExterno.cpp
)
