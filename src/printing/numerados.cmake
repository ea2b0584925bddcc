# What each numbered form of the print run prints in this installation, and
# the variables of the certificates, declarations and the exam protocol
# (relative to src/printing).
set(ZK_PRINTING_NUMERADOS_SOURCES
    FormulariosNumerados.h FormulariosNumerados.cpp
    VariaveisDeclaracoes.h VariaveisDeclaracoes.cpp
    VariaveisProtocolo.h VariaveisProtocolo.cpp
)
