#pragma once
// Rules of the employee spreadsheet import: reads the first worksheet
// (xlsx or csv, platform/spreadsheet), checks every data cell and marks the
// bad ones ("inv", "inv-tam") with the error list, and writes one EMPREGADO
// row per grid row for one client, creating the positions and sectors the
// sheet names. `TfrmImportacaoDados` calls it.
//
// The import writes all rows or none: one transaction, folder numbers drawn
// inside it. Failures throw zk::Error with the message to show.

#include "platform/data/Connection.h"
#include "platform/spreadsheet/SheetReader.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>

namespace ImportacaoEmpregados {

// Update choices (the name is always the search key).
enum Campo : unsigned {
    Funcao = 1u << 0,
    Setor = 1u << 1,
    DataNascimento = 1u << 2,
    Sexo = 1u << 3,
    RG = 1u << 4,
    DataAdmissao = 1u << 5,
    CPF = 1u << 6,
    NIT = 1u << 7,
    Matricula = 1u << 8,
    Todos = 0x1ffu,
};

const QStringList& titulosGrade(); // "Empregado", "Função", ...

struct Celula {
    int linha = 0;  // grid row (1 = sheet row 2)
    int coluna = 0; // grid column (0 = A)
};

struct Leitura {
    QList<QStringList> grade; // row 0 the titles, then the data rows
    bool cabecalhoPadrao = true; // A1 reads "Nome do Empregado"
    bool falhou = false;         // some cell was marked
    QString status;              // the error list
    QList<Celula> marcadas;
};

// Checks the file name: "Arquivo da planilha excel não selecionado" or
// "O arquivo não é uma planilha excel" as zk::Error, then reads and checks.
Leitura lePlanilha(const QString& arquivo);
// The file checks and the reading alone (both imports).
zk::spreadsheet::Sheet abrePlanilha(const QString& arquivo);
Leitura verifica(const zk::spreadsheet::Sheet& planilha);

// A cell holds a marker.
bool marcador(const QString& texto);

struct Opcoes {
    int idCliente = 0;
    unsigned campos = Todos;
    QVariant cidadePadrao; // new-row defaults of the employee registry
    QVariant estadoPadrao;
};

struct Resultado {
    int incluidos = 0;
    int atualizados = 0;
};

// The pieces both imports write with.
// "Planina excel não processada ..." as zk::Error unless the grid has titles and two data rows.
void exigeDuasLinhas(const QList<QStringList>& grade);
// An empty text as a null string (the column stays null).
QVariant textoOuNulo(const QString& s);
// Inserts the employee `codigo` with these columns (`novo`) or updates them;
// the keys are column names fixed by the caller's code.
void gravaEmpregado(zk::data::Connection& c, int codigo, bool novo, const QVariantMap& colunas);

// True when the client already has employees (the second question).
bool clienteTemEmpregados(zk::data::Connection& c, int idCliente);

// A date cell ("dd/mm/yyyy", "dd/mm/yy") as a timestamp; throws zk::Error
// naming the row's employee when it does not convert.
QVariant dataDaCelula(const QString& texto, const QString& nome);
// Writes the grid (row 0 is the titles). Throws zk::Error with "Ocorreram
// erros. Registro de '<NOME>'..." naming the failed row; nothing is stored.
Resultado importa(zk::data::Connection& c, const QList<QStringList>& grade, const Opcoes& opcoes,
                  const std::function<void(int percentual)>& progresso = {});

} // namespace ImportacaoEmpregados
