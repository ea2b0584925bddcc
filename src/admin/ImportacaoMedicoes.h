#pragma once
// Rules of the simpler employee import `TfrmImportacaoMedicoes` ("Importação
// de Avaliações"): ten columns (name to CPF), looser checks that write
// "INVÁLIDA" into a failed cell with one error line per cell naming its
// column and sheet row, a client chosen on the screen, employees found by
// their exact name and every column written.
//
// The import writes all rows or none (one transaction). Failures throw
// zk::Error with the message to show.

#include "admin/ImportacaoEmpregados.h"
#include "platform/data/Connection.h"
#include "platform/spreadsheet/SheetReader.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace ImportacaoMedicoes {

constexpr int Colunas = 10;

// The grid titles (the first ten of the full import's).
QStringList titulosGrade();

struct Leitura {
    QList<QStringList> grade; // row 0 the titles, then the data rows; ten columns
    QString status; // the error list
    QList<ImportacaoEmpregados::Celula> marcadas;
    // The reading passed: the error list names no cell.
    bool sucesso() const { return !status.contains(QString::fromUtf8("INVÁLIDA")); }
};

// The file checks of both imports, then the reading and the checks.
Leitura lePlanilha(const QString& arquivo);
Leitura verifica(const zk::spreadsheet::Sheet& planilha);

// A cell holds the marker "INVÁLIDA".
bool marcador(const QString& texto);

struct Cliente {
    int id = 0;
    QString razaoSocial;
};
// The active clients by name, for the screen's client box.
QList<Cliente> clientesAtivos(zk::data::Connection& c);

struct Opcoes {
    int idCliente = 0;
    QVariant cidadePadrao; // new-row defaults of the employee registry
    QVariant estadoPadrao;
};

// Writes the grid (row 0 is the titles; at least two data rows). Throws
// zk::Error "Ocorreram erros.\nRepita o processo, ..." with the failed row
// in its detail; nothing is stored then.
ImportacaoEmpregados::Resultado importa(zk::data::Connection& c, const QList<QStringList>& grade, const Opcoes& opcoes,
    const std::function<void(int percentual)>& progresso = {});

} // namespace ImportacaoMedicoes
