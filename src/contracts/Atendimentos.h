#pragma once
// Rules of the health-plan attendances (CONVENIOS_MOVIMENTACAO with its
// exams CONVENIOS_MOV_EXAMES and the price memory TABELAS_EXAMES_AMB92):
// the price of an exam, the save's eight checks, the save and the delete,
// each with one audit row (OPERADORES_ACESSO, module 200) in its
// transaction. The screen keeps the exam list in memory; only the save
// writes it.

#include "core/GeralAuditoria.h"
#include "platform/data/ListCheck.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace zk::data {
class Connection;
}

namespace Atendimentos {

inline constexpr int kModulo = 200;

struct Exame {
    int idExame = 0; // AMB92.ID_AMB92
    QString codigo;
    QString descricao;
    std::optional<double> valor; // reais; none: not typed yet
    int idMedico = 0;
};

// The price an added exam takes: under a CH agreement the CH value times the
// procedure's CH count (not editable); under a Real agreement the last price
// saved for the procedure, or none.
struct Preco {
    bool porCH = false;
    std::optional<double> valor;
};
Preco preco(zk::data::Connection& c, int idConvenio, int idExame, double quantidadeCH);
// "Exame não lançado na tabela do convênio em referência.\nFavor alimentar o valor"
QString avisoSemPreco();
// The exam a picked procedure adds: its code, description and configured
// physician, priced as preco() says.
struct ExameNovo {
    Exame exame;
    bool porCH = false;
};
ExameNovo exameDoProcedimento(zk::data::Connection& c, int idConvenio, int idExame, double quantidadeCH);

struct Atendimento {
    int idPaciente = 0;
    int idConvenio = 0; // 0: none chosen
    int idMovimentacao = 0; // 0: a new attendance
    QDate data;
    QString hora; // "hh:mm"
    QVariant nrGuia;
    QVariant qtdExames;
    int faturar = 0; // 1 "Faturar", 2 "Não Faturar", 0 none
    QList<Exame> exames;
};

// The state taken at "Altera": the audit's "before", the launch date and
// the stored exam rows as loaded (gravados, from examesGravados), which the
// save compares with what the database holds then.
struct Anterior {
    QString nomePaciente;
    int idConvenio = 0;
    QDate data;
    QVariant nrGuia;
    QVariant qtdExames;
    QList<Exame> exames;
    zk::data::LoadedList gravados;
};

// The refusals of the first checks, also given by the screen before it opens
// the exams page.
QString avisoSemConvenio();
QString avisoDataInvalida();
QString avisoSemQtdExames();
// The eight checks in order; zk::ValidationError names the field
// (ID_CONVENIO, DATA_MOVIMENTO, QTD_EXAMES, FATURAR, VALOR_REAL, ID_MEDICO).
// `lancamento` is today for a new attendance, the stored date otherwise.
void valida(zk::data::Connection& c, const Atendimento& a, const QDate& lancamento, bool podeRetroagir);

// After valida, in one transaction: the audit row (type 1 or 2), the
// attendance (a new one's id from its generator), its exam rows rewritten in
// list order and the price memory of each procedure (CH agreements too).
// An alteration refuses another desk's change of the row `carregado` or of
// the exam rows `anterior.gravados`.
// Returns the attendance id.
int salva(zk::data::Connection& c, const Atendimento& a, bool incluindo, const Anterior& anterior, int idOperador,
    const QDate& lancamento, bool podeRetroagir, const QVariantMap& carregado = {});

// "Acesso Negado. Rotina não autorizada." without the elimination right.
// In one transaction: the audit row (type 3), the attendance and its exams.
void elimina(zk::data::Connection& c, const Atendimento& a, int idOperador, bool direito);

// The stored attendance with its exams, in item order.
Atendimento carrega(zk::data::Connection& c, int idPaciente, int idConvenio, int idMovimentacao);
// The stored columns a save writes, as loaded: the other desk's check.
QVariantMap carregado(zk::data::Connection& c, int idPaciente, int idConvenio, int idMovimentacao);
// The stored exam rows, as loaded: the other desk's check of the list. Read
// before carrega, so a change in between is refused, never written over.
zk::data::LoadedList examesGravados(zk::data::Connection& c, int idPaciente, int idConvenio, int idMovimentacao);

// The patient's attendances by realization date, with the agreement's name.
struct Linha {
    int idConvenio = 0;
    QString convenio;
    int idMovimentacao = 0;
    QDate data;
    QVariant nrGuia;
    QVariant qtdExames;
};
QList<Linha> doPaciente(zk::data::Connection& c, int idPaciente);

// Every agreement (of any company) by name, with its currency.
struct OpcaoConvenio {
    int id = 0;
    QString nome;
    bool porCH = false;
};
QList<OpcaoConvenio> convenios(zk::data::Connection& c);

// "Nr.Pasta: 00012  Paciente: NAME"
QString cabecalho(zk::data::Connection& c, int idPaciente);

} // namespace Atendimentos
