#pragma once
// The clinic's own row as the program fills it: the row the update scripts
// create (CLINICA of company 1), saved with the given columns through
// "Cadastro de Empresa"'s save.

#include "admin/EmpresaRegras.h"
#include "platform/data/DataSet.h"

#include <QVariantMap>

namespace zktest::impressao {

inline void cadastraClinica(zk::data::Connection& c, const QVariantMap& campos)
{
    zk::data::DataSet ds(c);
    ds.setTable(QStringLiteral("CLINICA"), { QStringLiteral("ID_EMPRESA") });
    ds.setSql(QStringLiteral("SELECT * FROM CLINICA WHERE ID_EMPRESA = 1"));
    ds.open();
    ds.first();
    ds.edit();
    for (auto it = campos.cbegin(); it != campos.cend(); ++it)
        ds.setValue(it.key(), it.value());
    EmpresaRegras::gravaEmpresa(ds);
}

} // namespace zktest::impressao
