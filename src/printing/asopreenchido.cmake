# The ASO entries of unregistered persons (relative to src/printing).
set(ZK_PRINTING_ASOPREENCHIDO_SOURCES
    AsoPreenchido.h AsoPreenchido.cpp
)
