#pragma once
// Data of the protective-equipment printouts: the equipment sheets of the
// risk programme per client and sector, the employees a delivery sheet or a
// service order is printed for, the client's document as printed, and the
// occupational risks of an employee's PCMSO group. The report screens
// (TfrmRelEPIs, TfrmRelatorioFicha_EPI and the record's printouts) call them
// and lay the rows out; tests call them directly. Reads only; database
// failures throw zk::DbError.

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

namespace zk::data {
class Connection;
}

namespace FichasEPI {

using zk::data::Connection;

// One equipment line of a sheet, with its client and sector.
struct LinhaPlanilha {
    int idCliente = 0;
    int idPlanilha = 0;
    QString nomeCliente;
    QString nomeSetor;
    QString epi, marca, modelo, ca;
};
// The sheets of `idCliente` (0: every client) and `idSetor` (0: every
// sector), ordered by client name, sector name and equipment. Lines whose
// equipment no longer exists are left out.
QVector<LinhaPlanilha> planilhas(Connection& c, int idCliente, int idSetor);

// An employee of the choice list.
struct Empregado {
    int idEmpregado = 0;
    int idCliente = 0;
    int idSetor = 0;
    int idFuncao = 0;
    QString nome;
};
// The client's employees never dismissed (DEMITIDO null), by name.
QVector<Empregado> empregadosAtivos(Connection& c, int idCliente);
// The employee of a saved medical record; nullopt when there is none.
std::optional<Empregado> empregadoDaFicha(Connection& c, int idFicha);

// How the client's document prints.
enum class Documento {
    Lista, // 11 or 14 characters without "/" masked, anything else as stored
    Ficha, // 11 or 14 characters masked, already punctuated as stored, anything else empty
};
QString documentoImpresso(const QString& cnpjCpf, Documento forma);

// An employee as printed: names of the sector, function and client, and
// the client's document.
struct Impressao {
    Empregado empregado;
    QString nomeSetor, nomeFuncao, nomeCliente, cnpj;
};
QVector<Impressao> paraImprimir(Connection& c, const QVector<Empregado>& empregados, Documento forma);

// The PCMSO group (ESCOPO_PCMSO.ID_ESCOPO) of an employee's sector and
// function in the client's current base year; nullopt without one. The one
// place the printouts look the group up.
std::optional<int> grupoDoEmpregado(Connection& c, int idCliente, int setor, int funcao);

struct Risco {
    QString idRisco; // the agent's risk letter
    int idAgente = 0;
    QString descricaoRisco; // "Físico", "Químico", ...; empty for other letters
    QString descricaoAgente;
};
// The agents of the employee's group, by letter and then description; none
// without a group.
QVector<Risco> riscosDoEmpregado(Connection& c, int idCliente, int setor, int funcao);
QString descricaoRisco(const QString& letra);

// The client's logo when the operator's parameter asks for it and the
// client has one; empty otherwise.
QByteArray logoCliente(Connection& c, int idCliente, bool mostrar);

} // namespace FichasEPI
