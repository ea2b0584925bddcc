#pragma once
// The professionals responsible for a client's environmental records
// (PPRA_RESP_REG_AMB, ID_PPRA 1) and the installation-wide start date of the
// harmful-agent conditions (PARAMETROS_GERAIS), with the check that the S-2240
// configuration is usable. The responsibles screen and the PCMSO screen
// (through "Esocial.ChecaRespRegAmb_DtIniCondicoes") call it. Refusals are
// zk::ValidationError with the operator's text; the check returns its
// refusals and its question for the screen to show.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace zk::data {
class Connection;
}

namespace eSocial {

struct ResponsavelRegAmb {
    int idCliente = 0;
    int idPpra = 1;
    int idResp = 0;
    QString nome;
};

// What the check leaves for the screen (DataIni_Nocivo, AnoBase_Nocivo).
struct CondicoesNocivos {
    QDate DataIni_Nocivo;
    int AnoBase_Nocivo = 0;
};

QDate dataInicioCondicoes(zk::data::Connection& c);

// What the check of the configuration found: its refusals in their order
// (each shown as "Erro") and, for a start date beyond 30 days from today, the
// question the operator must accept ("Cuidado", Sim/Não) before it passes.
struct ChecagemCondicoes {
    QStringList erros;
    QString pergunta;
    std::optional<CondicoesNocivos> condicoes; // when the start date is set
};

// Every check runs. `hoje` is today (a parameter so the 30-day limit can be
// tested). The screens' ChecaRespRegAmb_DtIniCondicoes shows it.
ChecagemCondicoes checaCondicoes(
    zk::data::Connection& c, int anoBase, const QDate& inicioObrigacoes, const QDate& hoje);

// The client's responsibles with ID_PPRA 1, by name.
QVector<ResponsavelRegAmb> responsaveisRegAmb(zk::data::Connection& c, int idCliente);

// Adds a professional picked in the professionals registry; `qualifica` is
// what the picker said of him (a TST, safety engineer or physician).
void incluiResponsavel(zk::data::Connection& c, int idCliente, int idResp, bool qualifica);
void eliminaResponsavel(zk::data::Connection& c, int idCliente, int idPpra, int idResp);

// "&Confirma": the date and at least one responsible, then the start date
// and its year written.
void confirmaCondicoes(zk::data::Connection& c, int idCliente, const QDate& data);

} // namespace eSocial
