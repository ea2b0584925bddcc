#pragma once
// The data module of the benchmarks that run the program's own screens and
// rules: a TDMBase connected to a benchmark's database as the running
// program connects, with its user folders in a temporary folder. `ok` is
// false when it could not connect; the benchmark then skips with an error.

#include "core/ConfigBD.h"
#include "core/DMBase.h"

#include <QString>
#include <QTemporaryDir>

namespace zkbench {

struct ModuloBench {
    explicit ModuloBench(const QString& banco)
    {
        ConfigBD cfg;
        cfg.banco = banco;
        ok = dm.conectado(cfg);
    }
    QTemporaryDir usuario;
    TDMBase dm { TDMBase::Opcoes { usuario.path(), usuario.path(), {} } };
    bool ok = false;
};

} // namespace zkbench
