#pragma once
// The sizing of the safety and occupational-medicine service (SESMT) by the
// client's head count and risk grade, with the client's own figures over it.

#include <QString>

#include <array>

namespace zk::data {
class Connection;
}

namespace SESMT {

// Professionals as printed ("0", "1", "1*", "3**"): the marks stand as they
// are, the document texts carry their legend.
struct Dimensionamento {
    QString tecnicos = QStringLiteral("0"); // DIM_SESMT_TecSegTrab
    QString engenheiros = QStringLiteral("0"); // DIM_SESMT_EngSegTrab
    QString auxiliaresEnfermagem = QStringLiteral("0"); // DIM_SESMT_AuxEnfTrab
    QString enfermeiros = QStringLiteral("0"); // DIM_SESMT_EnfermTrab
    QString medicos = QStringLiteral("0"); // DIM_SESMT_MedicoTrab
    bool operator==(const Dimensionamento&) const = default;
};

// The table alone: all "0" below 50 employees or outside grades 1 to 4.
Dimensionamento tabela(int totalEmp, int grauRisco);

// The client's figures (technicians, engineers, nursing assistants, nurses,
// physicians), each not empty replacing the table's.
using Ajustes = std::array<QString, 5>;
Dimensionamento ajusta(Dimensionamento d, const Ajustes& ajustes);
Ajustes ajustesCliente(zk::data::Connection& c, int idCliente);

// The table with the client's figures over it.
Dimensionamento dimensiona(zk::data::Connection& c, int idCliente, int totalEmp, int grauRisco);

// The risk grade (CNAE.RISCO) of the client's economic activity; 0 when none.
int grauRiscoCliente(zk::data::Connection& c, int idCliente);

} // namespace SESMT
