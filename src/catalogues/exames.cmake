# The exam types and their categories.
set(ZK_CATALOGUES_EXAMES_SOURCES
    TiposExames.h TiposExames.cpp
    Tabela27Procedimentos.h Tabela27Procedimentos.cpp
    CategoriasExames.h CategoriasExames.cpp
    SubstituicaoExames.h SubstituicaoExames.cpp
    ImpressaoExames.h ImpressaoExames.cpp
)
