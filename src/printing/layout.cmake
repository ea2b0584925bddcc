# The ASO's layout decisions per record: the layout plan, the positions of
# the pre-printed layouts, the check-mark flags and the QR text (relative to
# src/printing).
set(ZK_PRINTING_LAYOUT_SOURCES
    LayoutAso.h LayoutAso.cpp
)
