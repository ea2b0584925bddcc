# Relative to src/contracts/screens.
set(ZK_CONTRACTS_SCREENS_AVULSOS_SOURCES
    CamposCadastro.h CamposCadastro.cpp
    ClienteAvulsoCad.h ClienteAvulsoCad.cpp
    AvulsoTabeladePreco.h AvulsoTabeladePreco.cpp
    AvulsoSelEmpresa.h AvulsoSelEmpresa.cpp
    ClienteParceiraCad.h ClienteParceiraCad.cpp
)
