#pragma once
// The client and employee spreadsheets: the rows go into a workbook of text
// cells (the report export's plain-rows entry), saved where the user chooses
// (a save dialog proposing the name in the per-user folder) and then opened
// with the desktop's program for it. A write that fails shows "Aconteceu um
// erro desconhecido durante a conversãoda tabela para o  Ms-Excel" and leaves
// no file; when nothing opens the workbook, a message gives its path.
// Nothing in the database is written.
//
// `TfrmExportaEmpregados` ("Planilha de Empregados", opened by the employee
// registry's "Planilha") exports the selected client's active employees that
// have their sector and function, by name.

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

class QLabel;
class TDMBase;

namespace PlanilhasClientes {

// Where the workbook goes (empty: the user gave up) and how it opens; tests
// replace both.
extern std::function<QString(QWidget* pai, const QString& proposto)> escolheArquivo;
extern std::function<bool(const QString& caminho)> abreArquivo;

// Asks for the file, writes it and opens it. The path written, or empty
// when nothing was written.
QString exporta(
    QWidget* pai, const QString& nomeProposto, const QStringList& titulos, const QList<QStringList>& linhas);

} // namespace PlanilhasClientes

class TfrmExportaEmpregados : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExportaEmpregados(TDMBase& dm, QWidget* parent = nullptr);
    void exporta(); // "&Exportar"
    QString arquivo; // the workbook written last

private:
    TDMBase& m_dm;
    QLabel* lCliente;
};
