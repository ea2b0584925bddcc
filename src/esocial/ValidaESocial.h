#pragma once
// The checks of an event's source data before its XML is made: one routine
// per event (S-2220, S-2240, S-2210, S-2221) over the registries the event
// reads. Each returns the verdict with the message lines in order (what the
// event panel keeps as the event's invalidation reason), each line naming
// the registry screen to fix, and the text of the panel's alert box. Every
// rule runs; a failing one only clears the verdict. No dialog is shown: a
// missing PCMSO base year comes back as a flag that the caller shows once
// ("Não existe formatação do PCMSO"). Database errors go through.

#include <QDate>
#include <QString>
#include <QStringList>

namespace zk::data {
class Connection;
}

namespace eSocial {

inline const QString kSemFormatacaoPCMSO = QStringLiteral("Não existe formatação do PCMSO");

struct Verdito {
    bool valido = true;
    QStringList mensagens;
    // What the alert box shows: the message lines (S-2220, S-2210,
    // S-2221), or "NOME: " and the employee's name (S-2240).
    QString alerta;
    // The current PCMSO base year is 0.
    bool semFormatacaoPCMSO = false;

    void falha(const QString& linha)
    {
        valido = false;
        mensagens << linha;
    }
};

// `anoBase`: the current PCMSO base year (0 when the client has none).
Verdito Valida_eSocial_S2220(
    zk::data::Connection& c, int idEvento, int idCliente, int idEmpregado, int idFicha, int anoBase);
// `inicioObrigacoes`: the eSocial obligations start date.
Verdito Valida_eSocial_S2240(zk::data::Connection& c, int idEvento, int idCliente, int idEmpregado,
    const QDate& dataAdmissao, int anoBase, const QDate& inicioObrigacoes);
Verdito Valida_eSocial_S2210(zk::data::Connection& c, int idCodigo, int idCliente, int idEmpregado);
Verdito Valida_eSocial_S2221(zk::data::Connection& c, int idCodigo, int idCliente, int idEmpregado);

} // namespace eSocial
