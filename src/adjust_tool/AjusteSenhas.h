#pragma once
// The adjustment itself: every operator password still kept in the
// reversible legacy columns (SENHA under the older cipher, SENHA2 under the
// current one) becomes a salted hash in SENHA_HASH; both legacy columns then
// hold Operadores::SenhaLegadaInutilizada(), which deciphers to no password
// anyone can type; and PARAMETROS_GERAIS.AJUSTOU_SENHAS becomes 1 on every
// row. All of it in one transaction: any failure leaves the database as it
// was.
//
// The older cipher's text is read as the bytes stored (a text read of the
// column turns some of them into other characters); both ciphers give back
// codes 0 to 255, the WIN1252 bytes of the password as it was typed.

#include "core/Progresso.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace zk::data {
class Connection;
}

namespace KuvrAjuste {

inline const QString kJaAjustado
    = QStringLiteral("O ajuste já foi feito nessa base de dados.\nA versão 10 do VELMORAWORK está apta para execução");
inline const QString kSucesso = QStringLiteral("Ajustes efetuados com sucesso...");
inline const QString kFalha = QStringLiteral(
    "Ocorream erros ao processar ajustes.\nTente novamente. Persistindo o erro consulte o administrador do sistema.");
inline const QString kSemColunaHash
    = QStringLiteral("Esta base de dados ainda não foi atualizada para a versão 10 do VELMORAWORK.\n\n"
                     "Execute o VELMORAWORK uma vez, para que ele atualize a base de dados, "
                     "e depois execute este ajuste novamente.");
inline const QString kProcessando = QStringLiteral("Processando senhas...");

// The password kept in a row's legacy columns: SENHA2 deciphered with the
// current cipher when it is hexadecimal text of even length, else SENHA (its
// stored bytes) deciphered with the older one. Empty optional when neither
// can be read.
std::optional<QString> senhaLegada(
    const QByteArray& senha, const QString& senha2, const QString& chaveCriptografia, const QString& chaveCrypt);
// False for a password nobody could have typed at the login: empty, or with
// a character below code 32.
bool senhaDigitavel(const QString& senha);

struct Ajuste {
    enum class Resultado {
        Ajustado, // written and committed
        JaAjustado, // nothing to do, nothing written
        SemColunaHash // OPERADORES has no SENHA_HASH yet, nothing written
    };
    Resultado resultado = Resultado::Ajustado;
    int convertidos = 0; // operators who got a hash
    // Operators left without a password (by NOME): none could be read from
    // their legacy columns, and they log in once the SUPERVISOR gives them one.
    QStringList semSenha;
};

// Runs the adjustment on `c`. Throws zk::Error, with the cause for the
// user, when the run is refused or fails (the keys of the installation do
// not have their lengths, PARAMETROS_GERAIS is empty, the SUPERVISOR's
// password cannot be read, a database error); nothing is written then.
// `progresso` gets the text and the position before each operator.
Ajuste processarajustes(zk::data::Connection& c, const zk::Progresso& progresso = {});

} // namespace KuvrAjuste
