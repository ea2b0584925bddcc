#pragma once
// The speech-therapy certificate of chosen employees of a client: the
// confirmation's checks in their order and the certificate's variables. The
// speech therapist is carried by id, so the council number printed is the
// chosen professional's even when two share a name.

#include "printing/FormulariosAvulsos.h"
#include "printing/SelecaoEmpregados.h"

#include <QDate>
#include <QHash>
#include <QVariant>

namespace AtestadoFono {

struct Pedido {
    QVector<SelecaoEmpregados::Empregado> carregados;
    int validade = 0; // months
    int idFonoaudiologo = 0; // 0: none chosen
};
// "Arquivo vazio. Impressão impossível", "Favor informar a validade do
// atestado.", "Você deve checar pelo menos um empregado", "Profissional
// fonoaudiólogo inexistente" (zk::ValidationError, in that order); else the
// chosen employees by name.
QVector<SelecaoEmpregados::Empregado> valida(const Pedido& p);

// The certificate's variables: the clinic's header, the therapist's name and
// "CRFa " council number (MEDICO.CRM of the id), the issue date in words and
// the validity in months.
QHash<QString, QVariant> variaveis(zk::data::Connection& c, const FormulariosAvulsos::Clinica& clinica,
    int idFonoaudiologo, const QDate& emissao, int validade);

} // namespace AtestadoFono
