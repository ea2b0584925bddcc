#pragma once
// The complementary-exam listing of the next-periodic report: per listed
// employee, the exams of the employee's PCMSO groups in 18 columns with the
// prices of the client's contract, and the clinical-exam price of the values
// report. Everything is read for the row's own client and its own last base
// year. Database errors are thrown.

#include "core/Moeda.h"
#include "exam_reports/ProximoPeriodicoSelecao.h"
#include "platform/data/Connection.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>

namespace RelatoriosExames::ProxPeriodico {

struct LinhaListagem {
    int idCliente = 0;
    QString razaoSocial;
    QString cnpj;
    QString nome;
    QString descFuncao;
    QString descSetor;
    int codigoEmpregado = 0;
    QDate dataVencimento;
    // The contract price of each exam column; nothing when the contract has
    // no item for the exam.
    std::array<std::optional<Moeda>, 18> valores {};
    Moeda valorTotal; // the exams' prices, those without a column included
    Moeda valorClinico; // the "PER" item of the client's PCMSO contract; 0 without one
    Moeda totalExames() const; // the columns' prices and the clinical price
};

struct Listagem {
    QStringList colunas; // at most 18 exam descriptions, in order of appearance
    QVector<LinhaListagem> linhas; // one per employee, in the order of `base`
};

Listagem listagemComplementares(zk::data::Connection& c, int idEmpresa, const QVector<LinhaBase>& base);

} // namespace RelatoriosExames::ProxPeriodico
