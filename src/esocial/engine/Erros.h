#pragma once
// The failure of an engine operation: the project's exception with the
// Portuguese text, the technical detail (schema message, HTTP status, SOAP
// fault, libcurl error), and what the caller may act on: the TX2 line and key
// that caused it, the government's answer code and its occurrences. No
// password or key ever goes into it.

#include "platform/common/Error.h"

#include <QStringList>

namespace zk::esocial {

class ErroESocial : public zk::Error {
public:
    ErroESocial(const QString& mensagem, const QString& detalhe = {})
        : zk::Error(mensagem, detalhe)
    {
    }

    int linha = 0; // TX2 line (1-based), 0 when none
    QString chave; // TX2 key or block
    int codigo = 0; // answer code (cdResposta) or HTTP status
    QStringList ocorrencias; // the answer's occurrences, "codigo - descricao"
};

} // namespace zk::esocial
