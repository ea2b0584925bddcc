#pragma once
// The clinical exams performed in a period (TfrmRelExamesRealizados): the
// selection of the medical records by the screen's filters in one bound
// query, the listed rows with their texts, the totals per client and exam
// and per client and sector, the filter texts and the report in the chosen
// layout. No widgets: the screen gathers the filter, calls seleciona and
// shows what relatorio returns. Database failures go through as zk::DbError;
// the run stops between rows when the progress asks to cancel.

#include "platform/data/Connection.h"
#include "platform/report/PreparedReport.h"

#include "core/Progresso.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace RelExamesRealizados {

enum class Situacao { Todos, Aptos, Inaptos, Aguardando };
enum class Agrupar { Empregado, Exame, Setor, Analitico };

struct Filtro {
    QDate inicial, final_;
    int idCliente = 0; // 0: "Todos"
    int idSetor = 0; // 0: "Todos"
    int idMedico = 0; // 0: "Todos"
    int idAtendente = 0; // 0: "Todos"
    QString tipoExame; // record type code; empty: "Todos"
    Situacao situacao = Situacao::Todos;
    QSet<QString> ignorados; // record type codes of the ticked ignore boxes
    bool geraeSocial = false; // employer GENERATES eSocial events
    bool enviaeSocial = false; // employer SENDS eSocial events
    Agrupar agrupar = Agrupar::Empregado;
    bool naoAgruparCliente = false;
    bool sumario = true;
    bool ocultarAtendente = false;
    // The texts the filter line prints; empty: "Todos".
    QString nomeCliente, nomeSetor, nomeProfissional, nomeAtendente, textoExame;
};

// The type codes of the ignore boxes, in the screen's order: Esporádicos,
// Avaliação Clínica, Homologação, Atestado de Aptidão Física, Assessoria,
// PCD (PNE), APR.
inline const QStringList kCodigosIgnorar = { QStringLiteral("6"), QStringLiteral("5"), QStringLiteral("8"),
    QStringLiteral("7"), QStringLiteral("A"), QStringLiteral("9"), QStringLiteral("P") };

struct Linha {
    QString nomeCliente, cnpj, descSetor, descFuncao;
    int codigoEmp = 0;
    QString nomeEmp, descExame;
    QDate dataRealizacao;
    QString situacao, atendente, horaExame;
};

struct Total {
    QString cliente, chave; // the exam or sector text
    int total = 0;
};

struct Dados {
    QList<Linha> linhas; // in the order read
    QList<Total> porExame; // by client and exam text
    QList<Total> porSetor; // by client and sector text
    bool cancelado = false;
};

// The lists of the filter boxes, by text.
struct Opcao {
    int id = 0;
    QString texto;
};
QList<Opcao> setores(zk::data::Connection& c, int idCliente);
QList<Opcao> profissionais(zk::data::Connection& c); // not inactive
QList<Opcao> atendentes(zk::data::Connection& c); // every operator once

// "APTO", "INAPTO", "AGUARDANDO RESULTADO" for every other value.
QString textoSituacao(const QString& situacao);

// The period's refusal (the shared texts), else nothing.
std::optional<QString> recusa(const Filtro& f);

Dados seleciona(zk::data::Connection& c, const Filtro& f, const zk::Progresso& progresso = {});

QString periodo(const Filtro& f);
QString nomeFiltro(const Filtro& f);
QString tituloPreview(const Filtro& f);

// The rows sorted for the chosen layout.
QList<Linha> ordena(QList<Linha> linhas, const Filtro& f);

// `agora` prints as the page heading's date and time (invalid: the clock).
zk::report::PreparedReport relatorio(
    const Dados& d, const Filtro& f, const QString& nomeEmpresa, const QDateTime& agora = {});

} // namespace RelExamesRealizados
