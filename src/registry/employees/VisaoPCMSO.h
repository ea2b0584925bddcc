#pragma once
// What the employee screen's PCMSO tab shows, read-only, of the selected
// client's scope in one base year: the sectors that have groups (never a
// deactivated one), the groups of a sector, and for a group its functions,
// its complementary exams with their kinds and months, its risk agents
// with their letters and colours, and the line of its clinical-exam
// periodicity. One query per list, every id bound. The group of one
// employee is Empregados::grupoPCMSO (the lowest ID_ESCOPO of his sector
// that holds his function). Database errors throw zk::DbError.

#include "registry/employees/Empregados.h"

#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>

namespace VisaoPCMSO {

using zk::data::Connection;

struct Setor {
    int codigo = 0;
    QString setor;
    QString prontoImpressao;
};
// The client's active sectors with a group in the base year, by name.
QVector<Setor> setores(Connection& c, int idCliente, int anoBase);

struct Grupo {
    int idEscopo = 0;
    int idSetor = 0;
    QString descricao;
    QString periodicidade; // PERIODICIDADE_EXAME_CLINICO, trimmed
};
// The groups of one sector in the base year, by name; under the partial
// sector right only while the sector is active.
QVector<Grupo> grupos(Connection& c, int idCliente, int anoBase, int idSetor, bool parcial);
// The group's functions of the client, by name.
QVector<Empregados::Opcao> funcoes(Connection& c, int idCliente, int idEscopo);

struct Exame {
    QString idExame;
    QString descricao;
    bool adm = false, per = false, mud = false, ret = false, dem = false; // "S" ticked
    QVariant mesesAposAdmissao, mesesPeriodicidade;
};
QVector<Exame> exames(Connection& c, int idEscopo);

struct Agente {
    int idAgente = 0;
    QString idRisco; // as stored
    QString risco; // as shown: "A" for "X"
    QString descricao;
};
// By letter, then description.
QVector<Agente> agentes(Connection& c, int idEscopo);

// The cell colours of an agent's letter, as Windows 0x00BBGGRR values;
// nothing for a letter that keeps the grid's own colours.
struct CoresRisco {
    unsigned texto = 0;
    unsigned fundo = 0;
};
std::optional<CoresRisco> coresRisco(const QString& idRisco);

// The periodicity line of a clinical-exam code ("\n   Periodiciade do
// Exame Clínico: ANUAL" ...) and whether the age-band note goes with it.
// An empty code reads as "P", as the next periodic date reads it; an
// unknown code has no line and no note.
struct Periodicidade {
    QString linha;
    bool nota = false;
};
Periodicidade periodicidade(const QString& codigo);
extern const QString kNotaFaixaEtaria;

} // namespace VisaoPCMSO
