# The per-record price override.
set(ZK_BILLING_SCREENS_VALORES_SOURCES
    ExamesAlteraValor.h ExamesAlteraValor.cpp
)
