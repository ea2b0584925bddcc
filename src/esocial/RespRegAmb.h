#pragma once
// The professionals responsible for a client's environmental records
// (PPRA_RESP_REG_AMB, ID_PPRA 1) and the installation-wide start date of the
// harmful-agent conditions (PARAMETROS_GERAIS), with the check that the S-2240
// configuration is usable. The responsibles screen and the PCMSO screen
// (through "Esocial.ChecaRespRegAmb_DtIniCondicoes") call it. Refusals are
// zk::ValidationError with the operator's text; the check shows its own
// messages and question through the dialog service.

#include <QDate>
#include <QString>
#include <QVector>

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

// Every check runs; false when any failed. `hoje` is today (a parameter so
// the 30-day limit can be tested).
bool ChecaRespRegAmb_DtIniCondicoes(zk::data::Connection& c, int anoBase, const QDate& inicioObrigacoes,
    const QDate& hoje, CondicoesNocivos* condicoes = nullptr);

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
