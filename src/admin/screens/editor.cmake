# Sources (relative to src/admin/screens): the rich-text editor.
set(ZK_ADMIN_SCREENS_EDITOR_SOURCES
    EditorTextosVelmora.h EditorTextosVelmora.cpp
)
