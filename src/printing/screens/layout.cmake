# The ASO's per-record layout on the templates: the plan applied, the stored
# positions, the variant switches and the print-time handlers (relative to
# src/printing/screens).
set(ZK_PRINTING_SCREENS_LAYOUT_SOURCES
    ConfiguraLayoutAso.h ConfiguraLayoutAso.cpp
)
