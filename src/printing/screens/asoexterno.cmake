# The selection of the ASO printed ahead of the exam and the picker of the
# unregistered persons' entries (relative to src/printing/screens).
set(ZK_PRINTING_SCREENS_ASOEXTERNO_SOURCES
    RelAsoExterno.h RelAsoExterno.cpp
    RelAsoPreenchidoSelecao.h RelAsoPreenchidoSelecao.cpp
    PreviewMatricial.h PreviewMatricial.cpp
)
