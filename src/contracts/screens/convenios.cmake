# Relative to src/contracts/screens.
set(ZK_CONTRACTS_SCREENS_CONVENIOS_SOURCES
    ConvenioCad.h ConvenioCad.cpp
    AMB92Manut.h AMB92Manut.cpp
    AMB92Sel.h AMB92Sel.cpp
    PacienteCad.h PacienteCad.cpp
    ConveniosMovimento.h ConveniosMovimento.cpp
    RelFaturamentoConvenio.h RelFaturamentoConvenio.cpp
)
