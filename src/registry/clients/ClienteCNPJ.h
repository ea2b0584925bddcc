#pragma once
// The company-data lookup by CNPJ for the client and partner-company
// screens, without widgets: the checks before the request, the request
// through Geral::ConsultaCNPJ_JA, and the mapping of the answer into the
// columns (with their length cuts and the city found by state and name).
//
// The mapping is all or nothing: a malformed answer (not an object, a
// required member missing, an activity the catalogue lacks) throws
// ErroConsulta and the screen changes nothing; no answer (time-out,
// connection, status, body) throws ErroConsulta with the not-found message.
// Database failures throw zk::DbError.

#include "platform/common/Error.h"

#include <QByteArray>
#include <QString>

namespace zk::data {
class Connection;
}

namespace ClienteCNPJ {

class ErroConsulta : public zk::Error {
public:
    // `antes`: a message shown before the main one ("CNAE não cadastrado").
    explicit ErroConsulta(const QString& mensagem, QString antes = {})
        : zk::Error(mensagem), m_antes(std::move(antes))
    {
    }
    QString antes() const { return m_antes; }

private:
    QString m_antes;
};

inline const QString kNaoLocalizado = QStringLiteral("CNPJ não localizado. Consulta gerou erros. Tente novamente.");
inline const QString kConsultaComErros = QStringLiteral("Consulta gerou erros. Tente novamente.");

// Checks of the box before the request: the number to send, the
// inscription kind the screen shows (1 CNPJ, 2 CPF, 0 unchanged) and, when
// the lookup stops, its message.
struct Verificacao {
    QString numero;
    int tipo = 0;
    QString erro;
};
Verificacao verificaNumero(const QString& texto);

struct Dados {
    QString razaoSocial, fantasia, situacao;
    QString endereco, bairro, cep, estado;
    int cidade = 0;
    QString telefone, email, cnae;
    QString resposta; // the answer as it came, compact JSON (consulta only)
};

// The columns an answer (its JSON text) gives.
Dados mapeia(zk::data::Connection& c, const QByteArray& resposta);

// Request and mapping.
Dados consulta(zk::data::Connection& c, const QString& numero);

} // namespace ClienteCNPJ
