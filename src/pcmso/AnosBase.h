#pragma once
// The base years of a client's PCMSO (PCMSO rows) and what the scope screen
// may do with them: their states on the screen, the first base year, the
// period and revision-type changes, the deletion of the last year with every
// group and dependant row, and the start of the next year with a copy of
// every group. Called by the scope screen and its dialogs (which pass the
// client, year and row they work on) and by the import from another client.
//
// Refusals throw zk::ValidationError with the text shown to the user; any
// database failure throws zk::DbError after the operation's own rows were
// rolled back (each write is one transaction, or a savepoint of the
// caller's).

#include "platform/data/Connection.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace AnosBase {

struct AnoBase {
    int idPCMSO = 0;
    int idCliente = 0;
    int anoBase = 0;
    QDate inicio; // invalid when not set
    QDate fim;
    QString descricao;
    QString tipo; // TIPO_ELABORACAO_ATUALIZACAO as stored
    int grupos = 0; // ESCOPO_PCMSO rows of the year
};
// The client's base years by ANO_BASE (the last one is the client's last base year).
QVector<AnoBase> anosBase(zk::data::Connection& c, int idCliente);

// The global parameters that colour the base-year list: older years without
// groups greyed, every row red while the client's PCMSO has expired.
struct Destaques {
    bool cinzaSemGrupos = false;
    bool vencidoEmVermelho = false;
};
Destaques destaques(zk::data::Connection& c);

// State of the base year shown on the scope screen.
enum class Estado {
    Nulo, // the client has no base year
    Editavel, // the last base year
    Encerrado, // an older one
    Liberado, // an older one the supervisor unlocked
};
struct Situacao {
    Estado estado = Estado::Nulo;
    int idPCMSOSel = 0;
    bool pcmsoValido = false; // groups, exams and agents may be edited
    bool informacoesAdicionais = false; // the sector information button shows
    QString dados; // the information panel
    QString painel; // the base-year box: year, "ENCERRADO" or "NULO"
};
// `selecionado` is the row shown (nothing: the last one); `liberado` says
// the supervisor unlocked older years on this screen.
Situacao situacao(
    const QVector<AnoBase>& anos, std::optional<int> selecionado, bool liberado, const QString& razaoSocial);

// "&Inclui": the client's first base year, without a period: the year whose
// programme year (from the client's start month) holds `hoje`
// (Geral2::PrimeiroAnoBase), an elaboration ("E").
// Refused with a description that is empty ("Favor informar a descrição",
// field "DESCRICAO") and for a client that already has a base year.
extern const QString kJaTemAnoBase;
int incluiPrimeiro(
    zk::data::Connection& c, int idCliente, const QString& descricao, const QDate& hoje = QDate::currentDate());

// The selected year must be the client's last ("O ano selecionado não é o
// último ano lançado").
void exigeUltimo(zk::data::Connection& c, int idCliente, int anoBase);

// The checks of "&Altera Período" in their order, each a ValidationError
// naming the field to focus ("INICIO" or "FIM"). `inicioGravado` is the
// stored start (invalid: none).
void validaPeriodo(const QDate& inicioGravado, const QDate& inicio, const QDate& fim);
// Writes the period of the client's row `ano.idPCMSO` after validaPeriodo;
// the row must still hold `ano`'s dates (another desk's change throws
// zk::ConflictError). The groups keep their own dates.
void alteraPeriodo(zk::data::Connection& c, const AnoBase& ano, const QDate& inicio, const QDate& fim);
// Writes the revision type ("A" update, "E" elaboration) of the row; the
// row must still hold `ano.tipo`.
void alteraTipo(zk::data::Connection& c, const AnoBase& ano, const QString& tipo);

// The tables that hang on a group (ID_ESCOPO), in the order they are
// deleted: functions, exams, risk agents, Table-24 equipment rows, Table-24
// agents, vaccines: the group deletion's list (GruposPCMSO::dependentesGrupo),
// which the deletion of a base year's groups goes through too.
const QStringList& tabelasDependentesDoGrupo();
// Deletes the rows of those tables for the group (not the group itself).
void deletaDependentesDoGrupo(zk::data::Connection& c, int idEscopo);
// Deletes every group of the client in the base year with all its
// dependants, in one transaction (a savepoint of the caller's); the number
// of groups deleted.
int DeletaFilhosPCMSO(zk::data::Connection& c, int idCliente, int anoBase);

// "&Elimina": refusals in order ("Não existe PCMSO para ser eliminado.",
// "PCMSO matriz não pode ser eliminado.", "O Ano Base lançado neste PCMSO não
// é o último lançado"), then the question's text.
void verificaEliminacao(zk::data::Connection& c, int idCliente, int idPCMSO);
extern const QString kPerguntaEliminacao;
// Deletes the base year's groups with every dependant and the PCMSO row, in
// one transaction, after verificaEliminacao.
void eliminaAnoBase(zk::data::Connection& c, int idCliente, int idPCMSO);

// "&Iniciar novo Ano Base" -------------------------------------------------------
// Refusals for starting the successor of `anoFonte`: no base year, an older
// year, a last year without a period. Returns the last base year.
AnoBase verificaNovoAnoBase(zk::data::Connection& c, int idCliente, int anoFonte);
QString textoAlertaNovoAnoBase(int idPCMSO, int anoFonte, const QString& razaoSocial);
QString perguntaNovoAnoBase(int idPCMSO, int anoFonte, const QString& razaoSocial);
// How many base years bring `anoFonte` up to `anoAtual` (at least one).
int repeticoes(int anoFonte, int anoAtual);
// One repetition, in one transaction: the year after the client's last one
// (refused as verificaNovoAnoBase when there is none or it has no period),
// from the day after its end for one year, with a copy of every group of
// `anoFonte` (every column but key, year and period; functions, exams,
// agents, Table-24 agents and their equipment rows), reusing a group of the
// new year with the same sector and description and adding no row it
// already has. Returns the new year.
int criaProximoAnoBase(
    zk::data::Connection& c, int idCliente, int anoFonte, const std::function<void(int)>& progresso = {});
// The columns a copied group takes from its source (all of ESCOPO_PCMSO but
// ID_ESCOPO, ANO_BASE, DATA_INICIO and DATA_FIM).
const QStringList& colunasCopiadasDoGrupo();
// The whole run: repeticoes(anoFonte, anoAtual) repetitions, each in its own
// transaction; a failed one is rolled back, reported to `falhou` and the
// next goes on. The years created.
QVector<int> iniciaNovoAnoBase(zk::data::Connection& c, int idCliente, int anoFonte, int anoAtual,
    const std::function<void(const QString&)>& falhou, const std::function<void(int)>& progresso = {});
extern const QString kErroNovoAnoBase;

// Supervisor unlock -------------------------------------------------------------
// The installation setting `SenhaLiberacaoAnoBase`: the Argon2id hash of the
// unlock password (empty: no unlock on this installation).
QString SenhaLiberacaoAnoBase();
// True when the typed text matches the setting's hash; false for an empty
// setting, a clear-text setting or a wrong text.
bool senhaLiberacaoConfere(const QString& digitada);

// The print action's checks in order after the operator's right ("Empresa
// não configurada. Acesse os parâmetros do sistema", "Informação Adicional
// não cadastrada.\nAcesse o menu Cadastro -> Informações Adicionais."): the
// first additional-information text and activity schedule, and the plan
// configuration row made sure of (garanteConfiguracaoPlano; its failure is
// rolled back and printing goes on).
struct Impressao {
    int idInformacoes = 0;
    int idCronograma = 0;
};
Impressao preparaImpressao(zk::data::Connection& c, int idEmpresa, const QString& razaoEmpresa);

// The print action's plan configuration row of the own company: created
// when missing with the additional information, the schedule and the
// company's name as its description; true when created.
bool garanteConfiguracaoPlano(
    zk::data::Connection& c, int idEmpresa, int idInformacoes, int idCronograma, const QString& descricao);

} // namespace AnosBase
