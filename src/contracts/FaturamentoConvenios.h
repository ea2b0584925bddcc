#pragma once
// The health-plan billing sheet: the exams of the attendances realized in a
// period, agreement by agreement and procedure by procedure, with the
// totals per procedure (counting exam lines, never the guide's count) and
// the summary page. It reads only.

#include "contracts/ImpressaoConvenios.h"
#include "core/Moeda.h"
#include "platform/report/PreparedReport.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zk::data {
class Connection;
}

namespace FaturamentoConvenios {

inline const QString kTodos = QStringLiteral("Todos");

// A physician of the list, by the id the filter takes: two may share a name.
struct Medico {
    int id = 0;
    QString nome;
};

// The screen's lists, each headed by "Todos" (the physicians' "Todos" has id 0).
struct Listas {
    QStringList convenios, pacientes, atendentes, descricoes, codigos;
    QList<Medico> medicos;
};
Listas listas(zk::data::Connection& c);

enum class FiltroExame { Nenhum, Descricao, Codigo };
enum class Faturar { Todos, AFaturar, NaoFaturar };

// The choices as the screen shows them: names, or "Todos"; the physician by
// the id of the one chosen (0: every physician).
struct Escolhas {
    QDate inicio, fim;
    QString convenio = kTodos, paciente = kTodos, atendente = kTodos;
    int idMedico = 0;
    FiltroExame filtroExame = FiltroExame::Nenhum;
    QString descricao = kTodos, codigo = kTodos; // only the list the filter shows counts
    Faturar faturar = Faturar::Todos;
};

// "Data Inválidas ou Inexistentes. Favor preencher todas as datas." or
// "Data Inicial maior que Data Final" (zk::ValidationError naming the date).
void validaPeriodo(const QDate& inicio, const QDate& fim);

struct Linha {
    int idConvenio = 0;
    QString nomeConvenio;
    int idMovimento = 0;
    int idPaciente = 0;
    QString nomePaciente;
    QVariant nrGuia;
    int qtdExames = 0;
    QDate data;
    int idExame = 0;
    QString codProcedimento, descExame;
    QString nomeMedico; // the exam's physician
    int idAtendente = 0;
    QString atendente;
    int faturar = 0;
    QString tituloValor; // the heading of the value column: the amounts are always reais
    Moeda valor;
    int idCodigo = 0;
};
struct Total {
    int idExame = 0;
    QString descExame;
    int qtd = 0; // exam lines
    Moeda valor;
};
struct Resultado {
    QList<Linha> linhas; // by agreement, description, patient and date
    QList<Total> totais; // by description
    int totalQtd = 0;
    Moeda totalValor;
};
// After validaPeriodo; a name that matches nothing selects nothing.
Resultado reune(zk::data::Connection& c, int idEmpresa, const Escolhas& e);

// "Nenhum registro encontrado nesses parâmetros"
QString semRegistros();

// "PLANILHA DO FATURAMENTO - CONVÊNIOS": the lines with their subtotals,
// each agreement on its own page under the header block with its CNPJ and
// address, and the summary.
zk::report::PreparedReport relatorio(zk::data::Connection& c, const Resultado& r, const QDate& inicio, const QDate& fim,
    const ImpressaoConvenios::Timbre& t, const QDateTime& agora = {});

} // namespace FaturamentoConvenios
