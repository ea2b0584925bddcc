# Data grid, paged list model, field binding and edit helpers (relative to src/platform/grid).
set(ZK_GRID_SOURCES
    PagedQueryModel.h PagedQueryModel.cpp
    DataGrid.h DataGrid.cpp
    RowColours.h RowColours.cpp
    GrowingColumn.h GrowingColumn.cpp
    FieldBinder.h FieldBinder.cpp
    Edits.h Edits.cpp
    DateEdit.h DateEdit.cpp
    FormBuilder.h FormBuilder.cpp
)
