#pragma once
// The complementary-exam programming: for employees of one client picked one
// by one, the complementary exams of their PCMSO group that fall due up to a
// limit date, counted per exam, and the analytic grid of employees by exam
// (18 columns). Database errors are thrown.

#include "core/Moeda.h"
#include "core/Progresso.h"
#include "platform/data/Connection.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace RelatoriosExames::ProgExComp {

// An employee of the picking grid.
struct Empregado {
    int idEmpregado = 0;
    QString nome;
    int idCliente = 0;
    int idFuncao = 0;
    int idSetor = 0;
    QString cnpj;
    bool selecionado = false;
};

// The client's active employees with a name, by name, none picked.
QVector<Empregado> empregados(zk::data::Connection& c, int idCliente, const zk::Progresso& progresso = {});

enum class SelExame { Todos = 0, Genericos = 1, Laboratoriais = 2 };
enum class Agrupar { Empregado = 0, Exame = 1, Setor = 2 };

struct Filtro {
    int idEmpresa = 1; // the current company: exam catalogue and contracts
    int anoBase = 0; // the client's last base year
    QDate dataLimite; // invalid: only employees without a record get exams
    QString exame; // one exam description; empty for "Todos"
    SelExame selExame = SelExame::Todos;
    bool pendentes = false; // records awaiting result count too
    QDate hoje; // the due date of an employee without a record
};

struct Linha {
    QString razaoSocial;
    QString cnpj;
    QString descExame;
    QString nome;
    QString descFuncao;
    QString descSetor;
    int codigoEmpregado = 0;
    QDate dataVencimento;
    int idEscopo = 0;
    int idFuncao = 0;
    QString idExame;
    Moeda valor;
};

struct Sumario {
    QString descExame;
    int total = 0;
};

struct Resultado {
    QVector<Linha> linhas; // in the order of the chosen grouping
    QVector<Sumario> sumario; // by description
    bool cancelado = false;
};

// Refusals before the run, in the screen's order: the base year shown is not
// the last one, the convocation without its date and time, nobody picked.
std::optional<QString> recusa(bool anoBaseEhOUltimo, bool convocacao, const QString& dataHora, int selecionados);

// The exams due for the picked employees.
Resultado programa(zk::data::Connection& c, const Filtro& f, const QVector<Empregado>& empregados,
    const zk::Progresso& progresso = {});

void ordena(QVector<Linha>& linhas, Agrupar agrupar);

// The analytic grid: one row per client and employee, a tick per exam
// column; the columns are the first 18 exam descriptions met, sorted.
struct LinhaGrade {
    QString razaoSocial;
    QString cnpj;
    QString descExame; // the last exam processed
    QString nome;
    QString descFuncao;
    QString descSetor;
    int codigoEmpregado = 0;
    QDate dataVencimento;
    bool incide[18] = {};
};
struct Grade {
    QStringList colunas; // at most 18
    QVector<LinhaGrade> linhas; // by client, name
};
Grade grade(const QVector<Linha>& linhas);

} // namespace RelatoriosExames::ProgExComp
