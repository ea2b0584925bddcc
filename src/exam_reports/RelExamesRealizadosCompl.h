#pragma once
// The complementary exams requested in a period
// (TfrmRelExamesRealizadosCompl): the selection by the screen's filters in
// one bound query, the rows with their result texts, the summary per exam and
// the counters of requested, performed, pending and not performed exams per
// inner group, per client and in all, computed from the rows before the
// report is built, and the report in the chosen layout. No widgets.
// Database failures go through as zk::DbError.

#include "platform/data/Connection.h"
#include "platform/report/PreparedReport.h"

#include "core/Progresso.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <optional>

namespace RelExamesRealizadosCompl {

enum class Resultado { Todos, Normal, Alterado, NaoRealizado, Pendente, Externo };
enum class Agrupar { Empregado, Exame, Setor };

struct Filtro {
    QDate inicial, final_;
    int idCliente = 0; // 0: "Todos"
    QString nomeCliente;
    QString codigoExame; // TIPO_EXAME.CODIGO; empty: "Todos"
    QString textoExame;
    Resultado resultado = Resultado::Todos;
    QSet<Resultado> excluir; // only while resultado is Todos
    Agrupar agrupar = Agrupar::Empregado;
    bool naoAgruparCliente = false;
};

// How a row counts: performed ("NORMAL", "ALTERADO"), not performed ("NÃO
// REALIZADO") or pending (the rest, "EXTERNO" included).
enum class Classe { Realizado, Pendente, Dispensado };

struct Linha {
    QString nomeCliente, cnpj, descSetor, descFuncao;
    int codigoEmp = 0;
    QString nomeEmp, descExame;
    QDate dataMarcacao, dataRealizacao;
    QString resultado;
};

// Requested, performed, pending and not performed.
struct Contagem {
    int solicitados = 0, realizados = 0, pendentes = 0, dispensados = 0;
    void soma(Classe c);
    bool operator==(const Contagem&) const = default;
};

struct Sumario {
    QString descExame;
    Contagem contagem;
};

struct Dados {
    QList<Linha> linhas; // in the order read
    QList<Sumario> sumario; // by exam text
    bool cancelado = false;
};

// "NORMAL", "ALTERADO", "NÃO REALIZADO", "EXTERNO", else "PENDENTE".
QString textoResultado(const QString& resultado);
Classe classe(const QString& textoResultado);

std::optional<QString> recusa(const Filtro& f);

// The exams of the company's own list that can be chosen (not "PCMSO"), by
// description: code and description.
QList<std::pair<QString, QString>> exames(zk::data::Connection& c, int idEmpresa);

Dados seleciona(zk::data::Connection& c, int idEmpresa, const Filtro& f, const zk::Progresso& progresso = {});

QString periodo(const Filtro& f);
QString nomeFiltro(const Filtro& f);
QString tituloPreview(const Filtro& f);

// The rows in the layout's order, each with the counters of its inner group
// and of its client group (what their footers print).
struct LinhaContada {
    Linha linha;
    Contagem grupo, cliente;
};
QList<LinhaContada> contadas(const QList<Linha>& linhas, const Filtro& f);
Contagem total(const QList<Linha>& linhas);

// `agora` prints as the page heading's date and time (invalid: the clock).
zk::report::PreparedReport relatorio(
    const Dados& d, const Filtro& f, const QString& nomeEmpresa, const QDateTime& agora = {});

} // namespace RelExamesRealizadosCompl
