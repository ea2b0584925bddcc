/*
 * Seals the SMTP password for storage, opens it again and keeps a copy in memory for the current
 * run. protege and abre are the pair for writing and reading, and both take the key from the
 * installation setting. Geral::SenhaEmailSmtp reads the parameter row and falls back to the
 * remembered copy; a value stored in an older form passes through protege and regrava once. The
 * remembered copy is shared by the whole process and guarded by a mutex.
 */
#include "admin/SenhaEmail.h"

#include "core/DMBase.h"
#include "core/Instalacao.h"
#include "core/SeloSenha.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QMutex>

namespace {

// The key older versions fell back to when the installation gave none: every
// copy of them knows it, so a value sealed under it protects nothing.
const char* const kChaveAntiga = "Zorvik.SenhaEmail.2026";

// Guards g_lembrada; lembra, lembrada and esquece each take it for their whole body.
QMutex g_mutex;
// The optional separates "nothing remembered yet" from a password that was remembered as empty.
std::optional<QString> g_lembrada;

// One text for two uses: abre throws it, while SenhaEmailSmtp hands it over as a notice and
// carries on.
QString naoAbre()
{
    return QStringLiteral("A senha do e-mail gravada nos parâmetros não pode ser lida com a chave desta "
                          "instalação. Informe a senha novamente nos parâmetros.");
}

} // namespace

namespace SenhaEmail {

QString chaveInstalacao()
{
    return Instalacao::valor(QStringLiteral("ChaveSenhaEmail"), QString());
}

QString protege(const QString& senha)
{
    // Remembered before the key is looked at, so the password serves this run even when the empty
    // return below means nothing gets stored.
    lembra(senha);
    const QString chave = chaveInstalacao();
    if (chave.isEmpty())
        return {};
    return SeloSenha::sela(senha, chave);
}

QString abre(const QString& armazenado)
{
    if (!SeloSenha::selado(armazenado))
        return armazenado; // stored in the clear by an older version
    const QString chave = chaveInstalacao();
    QString claro;
    // With no key the opening is not even tried and counts as sealed under another key, which
    // leads to the same message.
    switch (chave.isEmpty() ? SeloSenha::Abertura::OutraChave : SeloSenha::abre(armazenado, chave, claro)) {
    case SeloSenha::Abertura::Aberto:
        return claro;
    case SeloSenha::Abertura::Danificado:
        throw zk::Error(QStringLiteral("A senha do e-mail gravada nos parâmetros está danificada."));
    case SeloSenha::Abertura::OutraChave:
        break;
    }
    throw zk::Error(naoAbre());
}

void lembra(const QString& senha)
{
    QMutexLocker l(&g_mutex);
    g_lembrada = senha;
}

// Returns a copy made under the lock, so a later lembra or esquece does not change what the caller
// holds.
std::optional<QString> lembrada()
{
    QMutexLocker l(&g_mutex);
    return g_lembrada;
}

void esquece()
{
    QMutexLocker l(&g_mutex);
    g_lembrada.reset();
}

} // namespace SenhaEmail

namespace Geral {

namespace {

// An empty text is written as a typed NULL, so the next read finds no stored password and uses the
// remembered one.
void regrava(zk::data::Connection& c, const QString& armazenada)
{
    zk::data::Transaction t(c);
    zk::data::Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET EMAIL_USUARIO_PASSWORD = :S"),
        { { QStringLiteral("S"),
            armazenada.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(armazenada) } });
    t.commit();
}

} // namespace

QString SenhaEmailSmtp(zk::data::Connection& c, QString* aviso)
{
    const QString guardada = ParametrosGerais::le(c).EMAIL_USUARIO_PASSWORD().trimmed();
    if (guardada.isEmpty())
        return SenhaEmail::lembrada().value_or(QString());
    const QString chave = SenhaEmail::chaveInstalacao();
    QString claro;
    if (SeloSenha::selado(guardada)) {
        // The installation's key is tried first. Any result but Aberto falls through to the older
        // key, and it is that second attempt which decides between damaged and foreign.
        if (!chave.isEmpty() && SeloSenha::abre(guardada, chave, claro) == SeloSenha::Abertura::Aberto) {
            SenhaEmail::lembra(claro);
            return claro;
        }
        switch (SeloSenha::abre(guardada, QString::fromLatin1(kChaveAntiga), claro)) {
        case SeloSenha::Abertura::Aberto:
            break; // sealed by an older version
        case SeloSenha::Abertura::Danificado:
            throw zk::Error(QStringLiteral("A senha do e-mail gravada nos parâmetros está danificada."));
        case SeloSenha::Abertura::OutraChave:
            // Sealed under another installation's key: asked as when none is stored.
            if (aviso)
                *aviso = naoAbre();
            // The stored value is left as it is here, so it can still be opened where its own key
            // is set.
            return SenhaEmail::lembrada().value_or(QString());
        }
    } else {
        claro = guardada; // stored in the clear by an older version
    }
    // Read once, then kept only sealed under this installation's key, or not
    // at all.
    regrava(c, SenhaEmail::protege(claro));
    if (aviso)
        *aviso = chave.isEmpty()
            ? QStringLiteral("A senha do e-mail estava gravada nos parâmetros de uma forma que qualquer cópia do "
                             "programa lê, e foi apagada. Sem a chave de senhas desta instalação ela não é gravada: "
                             "será pedida uma vez a cada execução do programa. Para gravá-la, defina a chave e "
                             "informe a senha novamente nos parâmetros.")
            : QStringLiteral("A senha do e-mail estava gravada nos parâmetros de uma forma que qualquer cópia do "
                             "programa lê, e foi gravada de novo com a chave desta instalação. Informe-a novamente "
                             "nos parâmetros (de preferência uma senha nova, trocada no servidor de e-mail).");
    return claro;
}

} // namespace Geral
