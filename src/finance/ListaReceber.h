#pragma once
// The receivables list: the receivable instalments of the selected company
// (RECEBER with its history's description), their marks by colour, the view
// page's descriptions, and the rows its print dialog prints. It only reads.
#include "core/Moeda.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace zk::data {
class Connection;
}

namespace ListaReceber {

namespace Texto {
inline const QString InicialMaior = QStringLiteral("Data Inicial maior que Data Final");
inline const QString FinalMenor = QStringLiteral("Data Final menor que Data Inicial");
inline const QString Processando = QStringLiteral("Processando Relatório");
inline const QString Titulo = QStringLiteral("Relatório do Contas a Receber");
} // namespace Texto

struct Linha {
    int codigo = 0;
    int idCliente = 0;
    int contrato = 0;
    QString servico;
    QDate vencimento;
    Moeda valor;
    std::optional<int> parcela;
    QString historico; // the history's description (empty without one)
    QString textoHistorico; // RECEBER.HISTORICO
    QString obs;
    bool faturamentoFuturo = false, entrada = false, avista = false;
};

// By client, service code, due date and history description.
QList<Linha> lista(zk::data::Connection& c, int empresa);

// Future billing, then down payment, then single payment: a later mark
// replaces an earlier one.
enum class Marca { Padrao, FaturamentoFuturo, Entrada, AVista };
Marca marca(bool faturamentoFuturo, bool entrada, bool avista);
struct Cores {
    QColor texto, fundo; // invalid: the grid's own
};
Cores cores(Marca m);

// The legend's four swatches: text, colour name, swatch and text colours.
struct Legenda {
    QString texto, cores;
    QColor fundo, fonte;
};
const QList<Legenda>& legenda();

// "Cliente:" and "Centro de Custo:" of the view page (the cost centre of the
// company's service with that code).
struct Detalhe {
    QString cliente, centroCusto;
};
Detalhe detalhe(zk::data::Connection& c, int empresa, const Linha& l);

// The print dialog's dates: a text that is no date becomes 01/01/1900
// (initial) or 31/12/2029 (final); a blank stays blank.
QString corrigeData(const QString& texto, bool inicial);
// Leaving one of the dates with both set and the initial one later.
std::optional<QString> recusaDatas(const QDate& inicial, const QDate& final, bool saindoDaInicial);

// What "Impressão por: Contrato" prints: every receivable with its client,
// by service code, client name and due date (the dialog's dates and the
// selected company are not applied).
struct Impressa {
    QString servico, codServicos, cliente;
    int contrato = 0;
    QDate vencimento;
    Moeda valor;
};
QList<Impressa> impressao(zk::data::Connection& c, int empresa);

} // namespace ListaReceber
