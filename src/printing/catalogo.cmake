# The catalogue of the record's templates (relative to src/printing).
set(ZK_PRINTING_CATALOGO_SOURCES
    CatalogoModelos.h CatalogoModelos.cpp CatalogoModelosDados.inc
)
