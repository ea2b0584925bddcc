#pragma once
// The prints of the health-plan attendances: the attendance protocol and
// the patient's clinical forms (the audiometric evaluation and the
// electroencephalogram), each headed by the own company's lines and its
// logo, kept in memory.

#include "contracts/Atendimentos.h"
#include "platform/report/PreparedReport.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QString>

namespace zk::data {
class Connection;
}
namespace zk::report {
class ReportData;
}

namespace ImpressaoConvenios {

// The own company's lines; the logo only when the operator's parameters
// show it on the other reports and one is stored.
struct Timbre {
    QString nome, endereco, cepCidadeEstado, telefone;
    QImage logo;
};
Timbre timbre(zk::data::Connection& c, int idEmpresa, int idUsuario);
// The lines as Nome_Empresa, Endereco, CEP_Cidade_Estado and Telefone, the
// logo in the pictures Logotipo1 and Logotipo2.
void poeTimbre(zk::report::ReportData& d, const Timbre& t);

// The agreement's address lines: "ENDERECO-BAIRRO" and "Cidade-99999-999-UF".
struct EnderecoConvenio {
    QString razaoSocial, cnpj, enderecoBairro, cepCidadeEstado;
};
EnderecoConvenio enderecoConvenio(zk::data::Connection& c, int idConvenio);

// "PROTOCOLO DO ATENDIMENTO" of a saved attendance: its exams sorted by
// description, numbered from 1.
zk::report::PreparedReport protocolo(zk::data::Connection& c, const Atendimentos::Atendimento& a, const Timbre& t,
    const QString& atendente, const QDate& hoje);

// The clinical forms of a patient. `emissao` is the issue date (the
// attendance's realization date), `agora` the print's date and time.
zk::report::PreparedReport fichaAudiometrica(
    zk::data::Connection& c, int idPaciente, const Timbre& t, const QDateTime& agora);
// Model 2 when the global parameter asks for it.
zk::report::PreparedReport fichaEletroencefalograma(
    zk::data::Connection& c, int idPaciente, const Timbre& t, const QDate& emissao, const QDateTime& agora);

} // namespace ImpressaoConvenios
