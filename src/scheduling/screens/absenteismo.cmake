# The absenteeism screens (relative to src/scheduling/screens): the lookup
# registries, the absence records with the return entry, the listing's and
# the work-accident index's choices.
set(ZK_SCHEDULING_SCREENS_ABSENTEISMO_SOURCES
    AbsentCadastros.h AbsentCadastros.cpp
    AbsentMovimentacao.h AbsentMovimentacao.cpp
    AbsentRelatorios.h AbsentRelatorios.cpp
)
