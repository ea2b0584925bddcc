#pragma once
// The next-periodic selection: for every active employee of the chosen
// clients, the last occupational record, the clinical-exam periodicity of
// the employee's PCMSO group, the due date of the next periodic exam and
// whether the employee is listed, filling the employee list, the company
// summary and the control-audiometry list the report screen prints.
//
// The per-employee look-ups (last record, its audiometry exam, the group in
// the client's own last base year, sector and function) are joins of one
// statement, so the run reads the database once whatever the number of
// employees. Database errors are thrown.

#include "core/Progresso.h"
#include "platform/data/Connection.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <optional>

namespace RelatoriosExames::ProxPeriodico {

enum class Tipo { Empregado, Empresa };
enum class Base { Conclusao = 0, Exame = 1, Admissao = 2 };
// Range of the clients' names by their first letter.
enum class Faixa { AaZ = 0, AaI = 1, JaP = 2, QaZ = 3 };
// Orders of the employee list, one per print type.
enum class Ordem { ClienteSetor = 0, Nome = 1, DataRetorno = 2, ClienteNome = 3 };

struct Filtro {
    int idCliente = 0; // 0: every client ("Todos")
    QDate dataLimite; // invalid: empty box
    QDate dataMinima; // records from this exam date on
    QDate dataPerVencido; // due dates from this date on
    QDate dataAudio; // control audiometries due before this date
    Base base = Base::Conclusao;
    bool comFicha = true; // only employees with a record
    bool naoCoordenados = false; // also clients the clinic does not coordinate
    bool audiometria = false;
    Faixa faixa = Faixa::AaZ;
    Ordem ordem = Ordem::ClienteSetor;
};

// The operator's state the run reads.
struct Contexto {
    QDate dataAtual; // TDMBase.Data_Atual: the age for "P"
    QString clienteAvulsoParticular; // the walk-in client's name, never listed
    QString periodicidadePadrao; // PARAMETROS.PERIODICIDADE_EXAME_CLINICO, for employees without a record
    // The main window's selected client is the walk-in client: an employee
    // without a record is then due one year after admission.
    bool selecionadoEhAvulso = false;
};

struct LinhaBase {
    int idEmpregado = 0;
    QString nomeEmpregado;
    int idFuncao = 0;
    QString descFuncao;
    int idSetor = 0;
    QString descSetor;
    int idCliente = 0;
    QString razaoSocial;
    QString cnpj; // as stored
    QDate dataRetorno;
    QDate dataExame; // the last record's, or the admission date without one
    QString status; // "C" concluded, "A" awaiting result, "S" no record
    int meses = 12; // the group's periodicity in months (with a record)
};

struct Empresa {
    int idEmpresa = 0;
    QString razaoSocial;
};

struct LinhaAudiometria {
    int idEmpregado = 0;
    QString nomeEmpregado;
    QString descFuncao;
    QString descSetor;
    QDate dataRetorno;
    QString razaoSocial;
};

struct Resultado {
    QVector<LinhaBase> base; // sorted by the filter's order
    QVector<Empresa> empresas; // in order of discovery
    QVector<LinhaAudiometria> audiometrias; // by client, name, date
    bool semEmpregados = false; // no employee matched the selection
    bool cancelado = false; // the operator cancelled: nothing is printed
};

// "Favor preencher a Data Limite" for an empty limit date.
std::optional<QString> recusaFiltro(const Filtro& f);

// Months of a group's PERIODICIDADE_EXAME_CLINICO; "P" by the age on `dia`
// (under 18 and over 45: 12, else 24); no group, empty or unknown: 12.
int mesesDaPeriodicidade(const std::optional<QString>& codigo, const QDate& nascimento, const QDate& dia);

// Due date of an employee without a usable record: the admission date moved
// by the operator's default periodicity (one year for the walk-in client,
// "P" and unknown codes by the age on `hoje`), the day clamped to the
// month's end; 01/01/1900 without an admission date.
QDate processaDataRetorno(const QDate& admissao, const QDate& nascimento, const Contexto& ctx, const QDate& hoje);

// The selection. With a client chosen, its PCMSOs are adjusted first
// (Geral2::ProcessaAjustesPCMSO2017). Each employee's group is read in the
// last base year of the employee's own client. The wait text and the
// progress go to `progresso`; a cancel stops the loop (`cancelado`, the
// lists as far as they got).
Resultado lista(
    zk::data::Connection& c, const Filtro& f, Tipo tipo, const Contexto& ctx, const zk::Progresso& progresso = {});

// The wait window's text of a run.
QString textoEspera(const Filtro& f, Tipo tipo);

void ordena(QVector<LinhaBase>& linhas, Ordem ordem);

// Some active client has no client type (COORDENACAO_TIPO null): the list
// cannot tell coordinated clients, and the screen refuses to run with
// `textoClientesSemTipo`.
bool clientesSemTipo(zk::data::Connection& c);
const QString& textoClientesSemTipo();
// The notice window's text.
const QString& textoInformacao();

// The clinic's working hours (CLINICA.HORARIO_EXPEDIENTE of the company), as
// loaded, and their save: refused when another desk changed them meanwhile
// (zk::data::ConflictError); database errors are thrown, nothing written.
struct Horario {
    QString texto;
    QVariantMap carregado; // the loaded row, for the check
};
Horario leHorarioExpediente(zk::data::Connection& c, int idEmpresa);
void gravaHorarioExpediente(zk::data::Connection& c, int idEmpresa, Horario& horario, const QString& texto);

} // namespace RelatoriosExames::ProxPeriodico
