#pragma once
// The variables of the PCMSO document and its two delivery protocols: one
// table from the exact name a template writes in square brackets to the
// rule that answers it, over the rows read once per print (clinic, client,
// parameters, coordinator, activity code, the client's PCMSO row, the
// examiners) and the assistant's values, plus the current rows of the
// report's data sets for the per-group names. Answers are literal text: the
// engine never evaluates them again, and the page total is the engine's own
// field placed in the templates ("Paginas" only says whether it prints).
//
// The rich texts are loaded into a document, the client's name and address
// put in on the parsed document where the text asks for it, and handed to
// the richText object as RTF (its writer escapes what the client's texts
// hold).

#include "documents/Assistente.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace zk::data {
class Connection;
}
namespace zk::report {
class ReportData;
}
class QTextDocument;

namespace ModeloPCMSO {

using zk::data::Connection;
using Linha = QVariantMap; // a row by upper-case column name

// What the assistant holds when the document prints.
struct Pedido {
    int idCliente = 0;
    int idEmpresa = 1;
    int idUsuario = 0;
    int anoBase = 0;
    const Assistente::Opcoes* opcoes = nullptr;
    QString periodoPainel; // "AnoPlano": the caption of the period panel
    QDate dataIni, dataFim; // the programme period edits
    QDate dataElaboracao;
    QString dataRelIni, dataRelFim; // the annual report's filter edits, as typed
    QString clientePainel; // "Cliente_protocolo": the caption of the client panel
    QString inscricaoEstadual, eMailCliente;
    int qtdFunc = 0, qtdMasc = 0, qtdFem = 0, qtdMen = 0;
    bool lancamentoManual = false; // "Manter a qtd. de empregados lançada"
    // With it: each sector's count as the assistant's list shows it, saved
    // or not (a sector the list lacks prints its stored count).
    QHash<int, int> qtdPorSetor;
    QString ultimaRevisao;
    // Start and due date of the programme (the month heads count from the
    // start's month); the protocol prints them.
    QDate dataInicial, dataVencimento;
    bool nomeClienteNoTimbre = false; // installation setting NomeClienteNoTimbrePCMSO
    QDate hoje;
    // With "Imprimir Texto Padrao Cadastrado": the chosen generic text.
    QByteArray textoPadraoCadastrado;
    bool marcada(const char* chave) const;
};

// The rows the variables read, once per print.
struct Contexto {
    Pedido pedido;
    Linha clinica, cliente, parametros, parametrosGerais, coordenador, cnae, pcmso;
    QString cidadeClinica; // the clinic's city name
    QString cidadeCliente;
    QByteArray textoPadrao; // CONFIGURACAO_PLANO_ANUAL.TEXTO_PADRAO of the company
    struct Examinador {
        int id = 0;
        QString nome, crm;
    };
    QVector<Examinador> examinadores; // by name, each name once
    Connection* conexao = nullptr; // for the per-sector counts and the rich-text substitution
};

Contexto leContexto(Connection& c, const Pedido& p);

// The examiner list: the client's own list (MEDICOS_EXAMINADORES_ARQUIVO 1
// or more) or every active physician of type "M" or "P" flagged for it;
// each name once, by name, with "CRM-UF: number".
QVector<Contexto::Examinador> examinadores(Connection& c, const Linha& cliente);

// The rich texts handed to the report: the current rows of its data sets.
// `informacoesSetor` is the current sector's ESCOPO_INF_SETORES text and
// `anexo` the annex printing now, both set by the page rules.
struct Correntes {
    QByteArray informacoesSetor;
    QByteArray anexo;
    QString periodicidade; // "Memo": the current group's
    bool grupoTemRiscos = false;
};

// A value, empty text, or nullopt (not a name of this table: prints nothing).
std::optional<QVariant> frxGeralPCMSOGetValue(
    const Contexto& ctx, const Correntes& cor, const zk::report::ReportData* dados, const QString& nome);

// Every name the table answers.
const QStringList& nomesVariaveis();

// Pieces open for their tests.
QString cnpjEmpresaCapa(const QString& cnpjCpf); // "" for lengths other than 14 and 11
// A stored rich text as RTF for a richText object, "<<<CLIENTE>>>" and
// "<<<ENDERECO_CLI>>>" replaced on the parsed document when `substitui`.
QString textoRico(Connection* c, int idCliente, const QByteArray& blob, bool substitui);
// Loads a stored rich text; false (the document empty) for an empty or
// unreadable one.
bool carregaTexto(QTextDocument& doc, const QByteArray& blob);
// The field of a data set's current row; invalid when the data set, the row
// or the field is missing.
QVariant valorAtual(const zk::report::ReportData* dados, const QString& dataSet, const QString& campo);
// The month head k (0 .. 12) of the schedule.
QString mesCabecalho(const Pedido& p, int k);

} // namespace ModeloPCMSO
