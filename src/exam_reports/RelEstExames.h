#pragma once
// The exam statistics (TfrmRelEstExames): the clinical exams and the
// complementary exams counted per exam and month of the base year against
// the other years of the range (from 1 January of the year before), with
// the difference and the percentage, for all clients, one client or a
// holding. Counted by the database in two grouped, bound queries; each row
// is keyed by the exam's kind ("A" clinical, "B" complementary) and code. No
// widgets; database failures go through as zk::DbError.

#include "platform/data/Connection.h"
#include "platform/report/PreparedReport.h"

#include "core/Progresso.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace RelEstExames {

enum class Selecao { Todos, Cliente, Holding };

struct Filtro {
    int anoBase = 0;
    Selecao selecao = Selecao::Todos;
    int idCliente = 0;
    QString nomeCliente;
    int idHolding = 0;
    QString descHolding;
    bool naoPendentes = false; // "Não processar exames complementares pendentes"
    bool excluirAvulso = false; // the walk-in client's exams left out
    QString nomeAvulso; // the walk-in client's name
};

struct Linha {
    QString codigo;
    QString tipo; // "A" or "B"
    QString exame;
    std::array<int, 12> mes1 {}, mes2 {}; // base year; the other years
    int tot1 = 0, tot2 = 0;
    int diferenca() const { return tot1 - tot2; }
    // tot2 × 100 / tot1 in integer division; 100 when tot1 is below 1.
    int porcento() const { return tot1 < 1 ? 100 : tot2 * 100 / tot1; }
};

struct Dados {
    QList<Linha> linhas; // by kind and exam text
    QString filtro; // the filter line
};

std::optional<QString> recusa(int anoBase);
Dados conta(zk::data::Connection& c, int idEmpresa, const Filtro& f, const zk::Progresso& progresso = {});
QString textoFiltro(const Filtro& f);

struct Opcao {
    int id = 0;
    QString texto;
};
QList<Opcao> holdings(zk::data::Connection& c);

zk::report::PreparedReport relatorio(
    const Dados& d, const Filtro& f, const QString& nomeEmpresa, const QDateTime& agora = {});

} // namespace RelEstExames
