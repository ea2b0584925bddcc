#pragma once
// The validity of each active client's latest PCMSO, PGR revision and
// contract (TfrmRelDocumentosEntregues), classified against a limit date or
// a period, and its report in client order or grouped by situation. The
// PGR and contract tables are read with bound statements of this unit (the
// programme and contract libraries sit above this one). No widgets;
// database failures go through as zk::DbError.

#include "platform/data/Connection.h"
#include "platform/report/PreparedReport.h"

#include "core/Progresso.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace RelDocumentosEntregues {

enum class TipoCliente { Todos, Coordenados };
enum class TipoDocumento { Todos, PGR, PCMSO, Contratos };
// The situation lists: the limit mode's has no "A vencer".
enum class Situacao { Todos, Vencidos, AVencer, EmDia, Inexistente };

inline const QString kVencido = QStringLiteral("1VENCIDO");
inline const QString kAVencer = QStringLiteral("2AVENCER");
inline const QString kEmDia = QStringLiteral("3DIA");
inline const QString kInexistente = QStringLiteral("4INEXISTENTE");
inline const QString kCliente = QStringLiteral("5CLIENTE");

struct Filtro {
    int idCliente = 0; // 0: "Todos"
    TipoCliente tipoCliente = TipoCliente::Todos;
    TipoDocumento documento = TipoDocumento::Todos;
    bool porPeriodo = false;
    QDate limite, inicial, final_;
    Situacao situacao = Situacao::Todos;
    bool agrupadoSituacao = false; // "Agrupado por Situação"
};

// A date box as typed: empty, or its date (invalid when no real date).
struct Data {
    bool vazia = true;
    QDate data;
};
enum class CampoData { Limite, Inicial, Final };
struct Recusa {
    QString mensagem;
    CampoData campo;
};
std::optional<Recusa> recusaDatas(bool porPeriodo, const Data& limite, const Data& inicial, const Data& final_);

// The last day of the month after `hoje`.
QDate limitePadrao(const QDate& hoje);

// A document's situation code from its end of validity (invalid: none set).
QString situacaoPorData(const QDate& fim, const Filtro& f);
QString textoSituacao(const QString& codigo);

struct Opcao {
    int id = 0;
    QString nome;
};
// The active clients of COORDENACAO_TIPO 1 or 3 (1 only for Coordenados).
QList<Opcao> clientes(zk::data::Connection& c, TipoCliente t);

struct Linha {
    QString cliente;
    int idCliente = 0;
    QString documento; // "PCMSO", "PGR", "CONTRATO"
    QString periodo;
    QDate dataVcto;
    QString situacao, descSituacao;
    QString coordenado, pcmsoPeloCliente, pgrPeloCliente, mesAnoConfigurado;
};

struct Dados {
    QList<Linha> linhas; // sorted for the layout
    bool cancelado = false;
};

Dados seleciona(zk::data::Connection& c, const Filtro& f, const zk::Progresso& progresso = {});
QString tituloPreview(const Filtro& f);
zk::report::PreparedReport relatorio(const Dados& d, const Filtro& f, const QDateTime& agora = {});

} // namespace RelDocumentosEntregues
