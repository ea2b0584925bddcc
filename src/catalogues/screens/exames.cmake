# The exam types, their categories and the table-27 picker they use.
set(ZK_CATALOGUES_EXAMES_SCREENS_SOURCES
    Escolha.h
    CadExames.h CadExames.cpp
    CategoriaExames.h CategoriaExames.cpp
    Tabela27.h Tabela27.cpp
    ExamesCadSubstituicao.h ExamesCadSubstituicao.cpp
    ExamesBusca.h ExamesBusca.cpp
    CadExamesImp.h CadExamesImp.cpp
    TelasCatalogos.h TelasCatalogos.cpp
)
