#pragma once
// What the main window's side panels show for the selected client: its
// title and observations with the attention colour, the eSocial panel, the
// validity of its contract, PCMSO and PGR coloured by how close the end is,
// its coordination and the prices of the six standard exams (the contract's
// where there is one). Plain rules over the connection: the main window
// (TfrmPrincipal) calls them after every change of client, operator or
// parameters and paints the result. Database errors propagate as zk::DbError.

#include "platform/data/Connection.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace PainelLateral {

// The validity rule: green beyond 30 days, yellow from now to 30 days,
// red once the end has passed or when there is no record.
enum class Validade { Verde, Amarelo, Vermelho };
Validade corValidade(const QDateTime& fim, const QDateTime& agora);

struct Cores {
    QColor fundo;
    QColor texto;
};
Cores coresDe(Validade v);
// Panels coloured by these rules: green 32768, dark red 176, red 255.
QColor corBGR(int valor);

struct Rotulo {
    QString texto;
    Validade cor = Validade::Vermelho;
};

// PCMSO and PGR validity and the coordination line.
struct Validades {
    Rotulo pcmso;
    Rotulo pgr;
    QString coordenacao;
};
Validades PainelDeValidades(zk::data::Connection& c, int idCliente, int idEmpresa, int idUsuario,
                            const QDateTime& agora);

// The client title, observations and eSocial group (the rest of the
// client's context is ClienteSelecionado's).
struct Observacoes {
    QString cliente;              // "12-ACME" or "NÃO CONFIGURADO"
    QString obs;
    std::optional<QString> grupo; // nothing: the group text shown before stays
    bool gerarEventos = false;
    bool enviaGoverno = false;
    bool problemaFinanceiro = false;
    bool alerta = false;          // the observations title turns red
};
Observacoes ChecaObs(zk::data::Connection& c, int idCliente, const QString& razaoSocialCliente);

// "        Gerar eventos." when the client's events go to the government.
QString textoeSocial(bool gerarEventos, bool enviaGoverno);

// Standard exam prices and the contract.
inline const QStringList kCodigosExame = {QStringLiteral("ADM"), QStringLiteral("PER"), QStringLiteral("MUD"),
                                          QStringLiteral("RET"), QStringLiteral("DEM"), QStringLiteral("AUD")};
struct Precos {
    QList<QString> valores;         // in kCodigosExame order, "###0.00"
    std::optional<Rotulo> contrato; // nothing: the walk-in client leaves the label as it was
};
Precos BuscaValorExames(zk::data::Connection& c, int idEmpresa, int idCliente, const QDateTime& agora);

// "###0.00" with the Brazilian decimal comma.
QString formataValor(double valor);

} // namespace PainelLateral
