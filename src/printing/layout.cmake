# The ASO's layout decisions per record: the layout plan, the positions of
# the pre-printed layouts, the check-mark flags and the QR text; the plan and
# the stored positions applied to a fresh template, the variant switches and
# the print-time handlers (relative to src/printing).
set(ZK_PRINTING_LAYOUT_SOURCES
    LayoutAso.h LayoutAso.cpp
    ConfiguraLayoutAso.h ConfiguraLayoutAso.cpp
)
