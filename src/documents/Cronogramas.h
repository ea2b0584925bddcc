#pragma once
// The action schedules of a client's PCMSO (and their PPRA twins): headers
// per client and span of years, dated actions under them, the month-marking
// rule every printout of a schedule uses, the header and clone writes and the
// action catalogues' check. Screens: documents/screens/CronogramaCad and its
// dialogs.

#include "platform/data/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <optional>

namespace Cronogramas {

// Which pair of tables: the PCMSO's or the PPRA's.
enum class Tipo { PCMSO, PPRA };
// "PCMSO" is the PCMSO; any other text the PPRA, as the dialogs are told.
Tipo tipoDoTexto(const QString& texto);
QString textoDoTipo(Tipo tipo); // "PCMSO", "PPRA"

// The actions of the kind's headers with their clients and active
// professionals, in this order: ID_CLIENTE, RAZAO_SOCIAL, ID_CRONOGRAMA,
// ID_ITEM, the header's DESCRICAO, ANO_INI, ANO_FIM, the action's text,
// ID_ATIVIDADE (0 for the PPRA), DATA_INICIAL, DATA_FINAL, TIPO,
// DATA_REALIZACAO, the professional's NOME, PALESTRANTE, QTD_PARTICIPANTES.
// Aliases C, H, I and M; the caller adds its WHERE.
QString selecaoAcoes(Tipo tipo);

// ---- Months --------------------------------------------------------------

// A month as year × 100 + month (202403).
int codigoMes(const QDate& data);
// The month `colunas` months after the month of `inicio`, as its code.
int codigoMesDaColuna(const QDate& inicio, int coluna);
// Whether an action from `dataInicial` to `dataFinal` occupies the month
// `codigo`: days are ignored, both ends included.
bool ocupaMes(const QDate& dataInicial, const QDate& dataFinal, int codigo);
// The marks of `colunas` month columns starting at the month of `inicio`.
QVector<bool> marcasDosMeses(const QDate& inicio, const QDate& dataInicial, const QDate& dataFinal, int colunas = 13);
// "JAN" … "DEZ" of each column from the month of `inicio`.
QStringList titulosDosMeses(const QDate& inicio, int colunas = 13);
// The 13th column of the chart is shown when the period spans more than
// twelve calendar months (a period from 29/02 ends on 27/02 a year later).
bool temDecimaTerceiraColuna(const QDate& inicio, const QDate& fim);

// ---- The kind of an action --------------------------------------------------

struct TipoAtividade {
    QString codigo;
    QString rotulo;
};
// As the editor offers them: C, T, P, U, A, N.
const QList<TipoAtividade>& tiposAtividade();
// The printed caption: "CIPA", "Treinamento", "Palestra", "Art.", "Curso",
// else "Outros" (an empty code included).
QString rotuloImpresso(const QString& codigo);

// ---- Headers -----------------------------------------------------------------

struct Cabecalho {
    int idEmpresa = 0;
    int idCronograma = 0;
    QString descricao;
    int anoIni = 0;
    int anoFim = 0;
    int idCliente = 0;
    QString razaoSocial;
};

enum class CampoBusca { Codigo, RazaoSocial };
// Only digits: the code; otherwise the client name.
CampoBusca campoDoTexto(const QString& texto);
// The company's headers joined with their clients, ordered by the field;
// with a text, the codes containing it or the names containing it (case and
// accents ignored). `soAtivos` keeps the active clients only.
QList<Cabecalho> pesquisa(
    zk::data::Connection& c, Tipo tipo, int idEmpresa, CampoBusca campo, const QString& texto, bool soAtivos = true);
std::optional<Cabecalho> cabecalho(zk::data::Connection& c, Tipo tipo, int idEmpresa, int idCronograma);

// The header and its actions, in one transaction.
void eliminaCronograma(zk::data::Connection& c, Tipo tipo, int idEmpresa, int idCronograma);

// The header dialog's span for a client's delivery month: from 01/m/y to the
// last day of the month before m a year later (December of y for January).
struct Anos {
    QDate inicio;
    QDate fim;
    int anoInicial = 0;
    int anoFinal = 0;
};
// Nothing when the client has no delivery month.
std::optional<Anos> anosDoCabecalho(int mesEntrega, int anoBase);
std::optional<Anos> anosDoCabecalho(zk::data::Connection& c, int idCliente, int anoBase);

// A new header for the client and years; throws zk::ValidationError with
// "A ano base deve estar entre 1900 e 2099" (field "ANO_BASE") or
// "Cronograma já existe", zk::Error with "Inclusão do cronograma gerou erro."
// on a database failure. Returns the new code.
int criaCabecalho(
    zk::data::Connection& c, Tipo tipo, int idEmpresa, int idCliente, int anoBase, int anoInicial, int anoFinal);

// ---- Cloning ------------------------------------------------------------------

// The destination's last year: the end year of its schedule period for the
// base year; 0 when the client has no delivery month.
int anoFimDoDestino(zk::data::Connection& c, int idCliente, int anoBase);
// The checks before the question: "Ano Início inexistente ou inválido"
// (field "ANO_BASE") and "Cronograma já existe" (any company).
void verificaClonagem(zk::data::Connection& c, Tipo tipo, int idClienteDestino, int anoBase, int anoFim);
// A date moved by whole years; a day the month lacks falls on its last day.
QDate moveAnos(const QDate& data, int anos);
// Copies the header and its actions onto the destination, all or nothing;
// dates move by the difference between the destination's and the source's
// first year. The copies start as not done. Returns the new code; throws
// zk::Error "Ocorreram erros. Clonagem não efetuada." on any failure.
int clona(zk::data::Connection& c, Tipo tipo, const Cabecalho& origem, int idClienteDestino, int anoBase, int anoFim);

// ---- Actions ------------------------------------------------------------------

// "Não Informado": no responsible professional.
QString naoInformado();

struct Acao {
    int idItem = 0; // 0: a new action
    QString descricao;
    QDate dataInicial;
    QDate dataFinal;
    QString textoDataInicial; // as typed; empty: not checked
    QString tipo = QStringLiteral("N");
    bool realizada = false;
    QDate dataRealizacao;
    QString hora; // "hh:mm" or empty
    int qtdParticipantes = 0;
    QString profissional; // a name, or naoInformado()
    // The professional chosen in the picker; 0: the active one of that name.
    int idProfissional = 0;
    QString palestrante;
    QVariantMap carregado; // the row as loaded, for the other desk's change
};

// What the action's save needs to know about its schedule.
struct Contexto {
    Tipo tipo = Tipo::PCMSO;
    int idEmpresa = 0;
    int idCronograma = 0;
    int idCliente = 0;
    QDate inicio; // the schedule period
    QDate fim;
};
Contexto contexto(zk::data::Connection& c, Tipo tipo, const Cabecalho& cab);

enum class CampoAcao { Nenhum, Descricao, DataInicial, DataFinal, DataRealizacao, Profissional, Hora };
struct Recusa {
    QString mensagem; // empty with a refusal: the save stops without a message
    CampoAcao campo = CampoAcao::Nenhum;
};
// The nine checks of the save, in order; nothing when the action may be saved.
std::optional<Recusa> validaAcao(zk::data::Connection& c, const Contexto& ctx, const Acao& a);
// Checks, then writes in one transaction; returns the action's code.
// Throws zk::ValidationError (field as CampoAcao's number) for a refusal.
int gravaAcao(zk::data::Connection& c, const Contexto& ctx, Acao& a);
void eliminaAcao(zk::data::Connection& c, const Contexto& ctx, int idItem);
Acao carregaAcao(zk::data::Connection& c, const Contexto& ctx, int idItem);

struct ItemLista {
    int idItem = 0;
    QString descricao;
    QDate dataInicial;
    QDate dataFinal;
};
// The schedule's actions whose text contains `texto` (all without one), by code.
QList<ItemLista> acoes(zk::data::Connection& c, const Contexto& ctx, const QString& texto = {});

// "Data Final" filled from "Data Inicial": the last day of its month.
QDate dataFinalPadrao(const QDate& dataInicial);
// The realisation stored with its typed time (seconds 0); the date alone
// without a time.
QDateTime momentoRealizacao(const QDate& data, const QString& hora);
// "Hora" as shown for a stored realisation: empty when its hour is 0.
QString horaExibida(const QDateTime& realizacao);
// The action text after importing a catalogue entry.
QString textoImportado(const QString& atual, const QString& catalogo);
// The active professionals of categories M, T and E, by name.
struct Profissional {
    int id = 0;
    QString nome;
};
QList<Profissional> profissionais(zk::data::Connection& c);
// The active professional named `nome` (the lowest id when two share it);
// 0 when none is active under that name. An inactive namesake is never taken.
int idProfissionalAtivo(zk::data::Connection& c, const QString& nome);

// ---- Catalogues ------------------------------------------------------------

// "Favor informar a descrição." for an empty text.
void validaAtividade(const QString& texto);
// A catalogue entry's text; empty when there is none.
QString textoAtividade(zk::data::Connection& c, int idEmpresa, int idAtividade);

} // namespace Cronogramas
