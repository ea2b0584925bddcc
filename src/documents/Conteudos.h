#pragma once
// What a programme document says besides the client's data: the annex
// library and each client's annex lists, the pre-introductions per document
// type, the generic standard texts, the PCMSO schedule choice with its month
// arithmetic, and the pre-annex PDF files. Rules only; the screens are in
// screens/.

#include "platform/data/ListCheck.h"

#include <QDate>
#include <QImage>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <array>
#include <optional>

namespace Anexos {

using zk::data::Connection;

// The three system pages, compared on the first eight characters.
const QStringList& prefixosReservados();

enum class Acao { Altera, Elimina, Grava, Edita };
// The two-line refusal when the description begins with a reserved prefix.
std::optional<QString> recusaReservado(const QString& descricao, Acao acao);
// The reserved prefix the description begins with, or empty.
QString prefixoReservado(const QString& descricao);

struct Linha {
    int idEmpresa = 0;
    int id = 0;
    QString descricao;
    int tamanho = 0;
};
// The company's annexes (every annex for 0) by description.
QVector<Linha> lista(Connection& c, int idEmpresa);

// The columns a save compares with the loaded row.
QVariantMap carregada(Connection& c, int id);
// Inserts (id 0, on idEmpresa) or renames the row; throws zk::ValidationError
// (field "DESCRICAO") for an empty or reserved description. The stored size
// is written with it. Returns the row's id.
int grava(Connection& c, int idEmpresa, int id, const QString& descricao, const QVariantMap& carregadaAntes = {});
// Throws zk::ValidationError for a reserved row, zk::Error "Eliminação não
// processada." on failure. Client selections naming it stay.
void elimina(Connection& c, int id);
// Rewrites the stored size of one annex, after its text was edited.
void atualizaTamanho(Connection& c, int id);

// "Anexo Origem" of the clone dialog: "12 - DESCRICAO".
QString origem(Connection& c, int id);
// Copies the text onto a new annex of the source's company; throws
// zk::ValidationError for an empty destination (trimmed) or one an annex
// already has (as typed), zk::Error "Erro ao clonar o anexo. Tente novamente."
// on failure. Returns the new id.
int clona(Connection& c, int idOrigem, const QString& destino);

} // namespace Anexos

namespace AnexosSel {

using zk::data::Connection;

enum class Lista { PPRA = 1, PCMSO = 2 };

struct Item {
    bool sel = false;
    int idAnexo = 0;
    QString descricao;
    int ordem = 0;
    QString tipo; // "PCMSO"/"PPRA" when stored for that list
};
// What the documents print, in print order.
struct Selecionado {
    QString descricao;
    int idAnexo = 0;
    QString padrao; // PPRA list: "S" for a reserved annex, else "N"; PCMSO: empty
    int ordem = 0;
};

// Every library annex with the client's stored choice of the list. PCMSO:
// by Ordem under "Ordem Personalizada", else by description; PPRA: in the
// library query's order.
QVector<Item> processa(Connection& c, int idCliente, Lista lista, bool ordemPersonalizada = false);
// Replaces the client's list with the ticked items and returns them in
// print order (PCMSO: by Ordem under "Ordem Personalizada", else by
// description; PPRA: by Ordem).
QVector<Selecionado> grava(
    Connection& c, int idCliente, Lista lista, const QVector<Item>& itens, bool ordemPersonalizada = false);
// The ticked and stored items of the list ("Mostrar somente selecionados").
QVector<Item> somenteSelecionados(const QVector<Item>& itens, Lista lista);
// The first row whose description begins with the text (case-sensitive), or -1.
int procura(const QVector<Item>& itens, const QString& texto);

} // namespace AnexosSel

namespace Introducoes {

using zk::data::Connection;

struct Linha {
    int id = 0;
    QString descricao;
    QString tituloSumario;
};
// The type's introductions by description.
QVector<Linha> lista(Connection& c, const QString& tipo);
QVariantMap carregada(Connection& c, int id, const QString& tipo);
// Throws zk::ValidationError (fields "DESCRICAO", "TITULO_SUMARIO").
int grava(Connection& c, const QString& tipo, const Linha& l, const QVariantMap& carregadaAntes = {});
void elimina(Connection& c, int id, const QString& tipo);

struct Item {
    bool sel = false;
    int id = 0;
    QString descricao;
};
// The type's introductions by description, ticked when remembered for the client.
QVector<Item> processa(Connection& c, int idCliente, const QString& tipo);
// Ticking one row unticks every other.
void marcaUnica(QVector<Item>& itens, int linha);
// The refusal of "&Confirma", or nothing.
std::optional<QString> recusaConfirma(const QVector<Item>& itens, const QString& tipo);
// The client's remembered introductions of the type as stored, read before
// processa: the other desk's check of grava.
zk::data::LoadedList gravadas(Connection& c, int idCliente, const QString& tipo);
// Remembers the ticked introductions as the client's for the type (the
// rows of the type are replaced) and returns them by description. Refused
// (zk::ConflictError, nothing written) when the stored rows are no longer
// `carregadas`.
QVector<Item> grava(Connection& c, int idCliente, const QString& tipo, const QVector<Item>& itens,
    const zk::data::LoadedList& carregadas);

} // namespace Introducoes

namespace TextosPadrao {

using zk::data::Connection;

struct Linha {
    int id = 0;
    QString descricao;
};
QVector<Linha> lista(Connection& c, const QString& tipo);
QVariantMap carregada(Connection& c, int id);
// Throws zk::ValidationError "Favor informar a Descrição" (field "DESCRICAO").
int grava(Connection& c, const QString& tipo, int id, const QString& descricao, const QVariantMap& carregadaAntes = {});
// True when a client has the text as its PCMSO, PGR or LTCAT text.
bool emUso(Connection& c, int id);
// Throws zk::Error: the in-use refusal (two lines), or "Eliminação não processada.".
void elimina(Connection& c, int id);
// Stores a chosen text (id > 0) as the client's PCMSO ("PCMSO") or PGR text.
// False, with nothing written, for id 0.
bool escolhe(Connection& c, int idCliente, const QString& tipo, int id);
// The client's chosen text of the type: 0 when none.
int escolhido(Connection& c, int idCliente, const QString& tipo);
// The description of a text, empty when it no longer exists.
QString descricao(Connection& c, int id);
// The body of the client's chosen text of the type, empty when none is
// chosen or it has no body.
QByteArray textoEscolhido(Connection& c, int idCliente, const QString& tipo);

} // namespace TextosPadrao

namespace CronogramaDoc {

using zk::data::Connection;

struct Mes {
    int mes = 0; // 1..12
    QDate dataInicial;
    QDate dataVencimento;
};
// The month of schedule column `coluna` (0 the first) for the programme's
// start day and month in the base year; a day the month lacks starts on the 1st.
Mes mesMostrar(int dia, int mesPrograma, int anoBase, int coluna);
// The heading of the column from the programme start: "FEV\r2025".
QString mesAnoMostrar(const QDate& inicio, int coluna);

struct Atribuicao {
    bool existe = false;
    int anoIni = 0;
    int anoFim = 0;
    int idCronograma = 0;
    std::optional<QString> mensagem; // shown, and nothing stored
};
// Finds the client's PCMSO schedule of the programme years and stores it as
// the company's (0 when none). With the schedule part to print and messages
// on, a missing schedule gives the message and stores nothing.
Atribuicao atribuiPCMSO(Connection& c, int idEmpresa, int idCliente, int anoIni, const QString& periodo,
    bool imprimirCronograma, bool mensagens);
// CONFIGURACAO_PLANO_ANUAL.CRONOGRAMA of the company; false on failure (rolled back).
bool gravaNoPlano(Connection& c, int idEmpresa, int idCronograma);
int doPlano(Connection& c, int idEmpresa);
// The basic tab's schedule labels are shown only for the PCMSO with the annual report.
bool mostraMensagem(const QString& tipoImpressao, bool imprimirRelatorioAnual);

// The company's PCMSO schedule as the assistant's labels show it: "12 -
// DESCRIÇÃO" and its years (0 when the schedule is missing).
struct Resumo {
    QString cronograma;
    int anoIni = 0;
    int anoFim = 0;
};
Resumo resumo(Connection& c, int idEmpresa);

// The picture of a month (1..12) for the schedule cells, drawn once and
// kept; a null image for another number.
QImage figuraMes(int mes);
// Whether schedule column `coluna` from the programme start `inicio` lies in
// the activity period "YYYYMM" .. "YYYYMM" (text comparison), and the cell's
// text: the start, or start "\r" end when they differ. Empty bounds show no
// picture.
struct Grafico {
    bool mostra = false;
    QString dataItem;
};
Grafico mostraGrafico(const QDate& inicio, int coluna, const QString& inicioAtividade, const QString& fimAtividade);

} // namespace CronogramaDoc

namespace PreAnexos {

using zk::data::Connection;

constexpr int kVagas = 10;
struct Vaga {
    QString pasta;
    QString arquivo;
    bool sel = false;
};
using Vagas = std::array<Vaga, kVagas>;

// The client's files of the type, in stored order, in the first slots.
Vagas carrega(Connection& c, int idCliente, const QString& tipo);
// The client's stored files of the type, read before carrega: the other
// desk's check of grava.
zk::data::LoadedList gravadas(Connection& c, int idCliente, const QString& tipo);
// Replaces the client's files of the type with the filled slots, all or
// nothing; throws zk::Error "Gravação gerou erro. Tente novamente.", or
// zk::ConflictError when the stored files are no longer `carregadas`.
void grava(
    Connection& c, int idCliente, const QString& tipo, const Vagas& vagas, const zk::data::LoadedList& carregadas);
// A chosen file split into its folder (no trailing separator) and name.
Vaga escolhido(const QString& caminho, bool sel);
// The file of a slot on this machine; a folder stored with "\" separators
// is read with them as separators.
QString caminho(const Vaga& v);

} // namespace PreAnexos
