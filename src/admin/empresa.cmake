# Sources (relative to src/admin): the rules of the own company, staff,
# departments, positions and telephone agenda.
set(ZK_ADMIN_EMPRESA_SOURCES
    EmpresaRegras.h EmpresaRegras.cpp
)
