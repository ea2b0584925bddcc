# The escopo rules (relative to src/pcmso): the employee's group, the code
# tables and lists of the scope, base years.
set(ZK_PCMSO_ESCOPO_SOURCES
    EscopoPCMSO.h EscopoPCMSO.cpp
    AnosBase.h AnosBase.cpp
)
