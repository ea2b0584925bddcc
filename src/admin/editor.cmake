# Sources (relative to src/admin).
set(ZK_ADMIN_EDITOR_SOURCES
    EditorTextosVelmora.h EditorTextosVelmora.cpp
)
