#pragma once
// The CAT printout: the print row of one S-2210 event (CATEmpregado) laid
// out by the template frxCAT with the clinic's logo and its five variables,
// for the shared preview titled kTitulo.

#include "registry/employees/CATEmpregado.h"

#include "platform/report/PreparedReport.h"

namespace RelatorioCAT {

inline const QString kTitulo = QStringLiteral("COMUNICAÇÃO DE ACIDENTE DE TRABALHO - CAT");
inline const QString kModelo = QStringLiteral("frxCAT");

zk::report::PreparedReport monta(
    const QVariantMap& linha, const CATEmpregado::Clinica& clinica, const QByteArray& logotipo);

} // namespace RelatorioCAT
