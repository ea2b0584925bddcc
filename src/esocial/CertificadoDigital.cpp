/*
 * Keeps the certificate rows of CERTIFICADO_DIGITAL and finds a password for each one the engine
 * needs. Rows are read into CertificadoDigital through one shared column list, and writes run in a
 * transaction of their own. A password is looked for in the row, then in the memory of this run,
 * then by asking the user. One found in the row or typed is put into that memory, which is shared
 * by the whole process, guarded by a mutex and keyed by the certificate's content.
 * certificadosDoRegistro walks the rows through this search and hands the engine those that end
 * with a password.
 */
#include "esocial/CertificadoDigital.h"

#include "core/Instalacao.h"
#include "core/SeloSenha.h"
#include "core/Senhas.h"
#include "esocial/engine/Erros.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QCryptographicHash>
#include <QHash>
#include <QMutex>
#include <QSqlRecord>

namespace eSocial {

using zk::data::Connection;
using zk::data::Transaction;
namespace Sql = zk::data::Sql;

namespace {

// Guards the map of lembradas(). QMutex is not recursive, so a function that holds it must not
// call lembraSenha, senhaLembrada or esqueceSenhasLembradas.
QMutex g_mutex;
// The map is created on first use and lives until the program ends. Call this only with g_mutex
// held, since it hands out a reference to shared data.
QHash<QByteArray, QString>& lembradas()
{
    static QHash<QByteArray, QString> h;
    return h;
}

// The SHA-256 of the file's bytes is the key of the remembered passwords. Two rows with the same
// PFX therefore share one password, and a row that receives another file no longer finds the old
// one.
QByteArray impressao(const QByteArray& pfx)
{
    return QCryptographicHash::hash(pfx, QCryptographicHash::Sha256);
}

// Expects a row selected with kColunas. SENHA is taken exactly as stored, sealed or not;
// senhaCertificado decides what it is.
CertificadoDigital deLinha(const QSqlRecord& r)
{
    CertificadoDigital c;
    c.id = r.value(QStringLiteral("ID_CERTIFICADO")).toInt();
    c.descricao = r.value(QStringLiteral("DESCRICAO")).toString().trimmed();
    c.dtCadastro = r.value(QStringLiteral("DT_CADASTRO")).toDateTime();
    c.certificado = r.value(QStringLiteral("CERTIFICADO")).toByteArray();
    c.senha = r.value(QStringLiteral("SENHA")).toString();
    c.caminho = r.value(QStringLiteral("CAMINHO")).toString();
    c.vencimento = r.value(QStringLiteral("DATA_VENCIMENTO")).toDateTime();
    return c;
}

// The text already ends in the FROM clause: callers put SELECT before it and may add only WHERE or
// ORDER BY after it. A column added here must be read in deLinha too.
const QString kColunas = QStringLiteral(
    "ID_CERTIFICADO, DESCRICAO, DT_CADASTRO, CERTIFICADO, SENHA, CAMINHO, DATA_VENCIMENTO FROM CERTIFICADO_DIGITAL");

// Tests a password by opening the file with it. A zk::Error counts as "does not open"; another
// kind of exception passes through.
bool abreCom(const QByteArray& pfx, const QString& senha)
{
    try {
        zk::esocial::CertificadoA1::abre(pfx, senha.toUtf8(), false);
        return true;
    } catch (const zk::Error&) {
        return false;
    }
}

// Touches only SENHA, so the other columns of the row stay as they are. An empty text is bound as
// NULL, which is how a password that may not be stored is removed from the row.
void regravaSenha(Connection& c, int id, const QString& armazenada)
{
    Transaction t(c);
    Sql::exec(c, QStringLiteral("UPDATE CERTIFICADO_DIGITAL SET SENHA = :S WHERE ID_CERTIFICADO = :I"),
        { { QStringLiteral("S"), armazenada.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : armazenada },
            { QStringLiteral("I"), id } });
    t.commit();
}

} // namespace

QString chaveSenhaCertificado()
{
    return Instalacao::valor(QStringLiteral("ChaveSenhaCertificado"), QString());
}

std::vector<CertificadoDigital> listaCertificados(Connection& c)
{
    std::vector<CertificadoDigital> l;
    for (const QSqlRecord& r :
        Sql::rows(c, QStringLiteral("SELECT ") + kColunas + QStringLiteral(" ORDER BY DESCRICAO, ID_CERTIFICADO")))
        l.push_back(deLinha(r));
    return l;
}

std::optional<CertificadoDigital> leCertificado(Connection& c, int id)
{
    const auto r = Sql::rows(c, QStringLiteral("SELECT ") + kColunas + QStringLiteral(" WHERE ID_CERTIFICADO = :I"),
        { { QStringLiteral("I"), id } });
    if (r.empty())
        return std::nullopt;
    return deLinha(r.front());
}

zk::esocial::InfoCertificado leInfoCertificado(const QByteArray& pfx, const QString& senha)
{
    try {
        return zk::esocial::CertificadoA1::abre(pfx, senha.toUtf8(), false).info();
    } catch (const zk::Error& e) {
        // The reader's text says what is wrong and never holds the password.
        throw zk::ValidationError(e.message());
    }
}

// A type other than A1 or A3 is shown as "Desconhecido". The expiry is converted to local time
// before it is formatted, so near midnight the day shown can differ from the one in UTC.
QStringList dadosCertificado(const zk::esocial::InfoCertificado& info)
{
    const QString tipo = info.tipo == u"A1" || info.tipo == u"A3" ? info.tipo : QStringLiteral("Desconhecido");
    return { QStringLiteral("Número de Série: ") + info.serie, QStringLiteral("Razão Social: ") + info.titular,
        QStringLiteral("CNPJ: ") + info.cnpj,
        QStringLiteral("Data de Vencimento: ")
            + info.validoAte.toLocalTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")),
        QStringLiteral("Tipo: ") + tipo };
}

void lembraSenha(const QByteArray& pfx, const QString& senha)
{
    QMutexLocker l(&g_mutex);
    lembradas().insert(impressao(pfx), senha);
}

// Returns a copy made under the lock. No entry gives an empty optional, which differs from a
// remembered password that is itself empty.
std::optional<QString> senhaLembrada(const QByteArray& pfx)
{
    QMutexLocker l(&g_mutex);
    const auto it = lembradas().constFind(impressao(pfx));
    if (it == lembradas().constEnd())
        return std::nullopt;
    return *it;
}

void esqueceSenhasLembradas()
{
    QMutexLocker l(&g_mutex);
    lembradas().clear();
}

// The password is remembered before the key is looked at, so it stays usable in this run even when
// the result is empty and nothing can be stored.
QString senhaParaGravar(const QByteArray& pfx, const QString& senha)
{
    lembraSenha(pfx, senha);
    const QString chave = chaveSenhaCertificado();
    if (chave.isEmpty())
        return {};
    return SeloSenha::sela(senha, chave);
}

std::optional<QString> senhaCertificado(Connection& c, const CertificadoDigital& cert, const PerguntaSenha& pergunta)
{
    const QString chave = chaveSenhaCertificado();
    const QString armazenada = cert.senha.trimmed();
    // A sealed value that does not open, because the key is missing or different, is no error
    // here: the search goes on with the memory and then the question.
    if (SeloSenha::selado(armazenada)) {
        QString claro;
        if (!chave.isEmpty() && SeloSenha::abre(armazenada, chave, claro) == SeloSenha::Abertura::Aberto) {
            lembraSenha(cert.certificado, claro);
            return claro;
        }
    } else if (!armazenada.isEmpty()) {
        // Stored by an older version with the reversible cipher: read once,
        // then kept only sealed (or not at all without a key).
        const std::optional<QString> antiga = Geral::Crypt(QStringLiteral("D"), armazenada);
        // The deciphered text is believed only if it opens this very file. Otherwise the row is
        // left alone and the search goes on.
        if (antiga && abreCom(cert.certificado, *antiga)) {
            regravaSenha(c, cert.id, senhaParaGravar(cert.certificado, *antiga));
            return *antiga;
        }
    }
    // A remembered password is returned without opening the file again and without touching the
    // row.
    if (const auto l = senhaLembrada(cert.certificado))
        return l;
    if (!pergunta)
        return std::nullopt;
    const std::optional<QString> dada = pergunta(cert.descricao);
    if (!dada)
        return std::nullopt;
    // Checked before it is kept: a wrong one would only fail later.
    leInfoCertificado(cert.certificado, *dada);
    const QString nova = senhaParaGravar(cert.certificado, *dada);
    // Written when there is something to store or something to replace. Without a key and with an
    // empty SENHA both are empty and the UPDATE is spared; without a key but with an old value,
    // the row is set to NULL.
    if (!nova.isEmpty() || !armazenada.isEmpty())
        regravaSenha(c, cert.id, nova);
    return dada;
}

int gravaCertificado(Connection& c, const CertificadoDigital& cert)
{
    Transaction t(c);
    int id = cert.id;
    // Empty or invalid values are bound as typed nulls, so the columns hold NULL and not an empty
    // text or date. The description is cut to 100 characters and the path to 300.
    const QVariant senha = cert.senha.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(cert.senha);
    zk::data::Params p = { { QStringLiteral("D"), cert.descricao.left(100) },
        { QStringLiteral("T"),
            cert.dtCadastro.isValid() ? QVariant(cert.dtCadastro) : QVariant(QMetaType(QMetaType::QDateTime)) },
        { QStringLiteral("B"),
            cert.certificado.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(cert.certificado) },
        { QStringLiteral("S"), senha }, { QStringLiteral("P"), cert.caminho.left(300) },
        { QStringLiteral("V"),
            cert.vencimento.isValid() ? QVariant(cert.vencimento) : QVariant(QMetaType(QMetaType::QDateTime)) } };
    // An id of zero or less means a new row. The new key is drawn in the same transaction and
    // returned; `cert` itself is const and keeps its old id.
    if (id <= 0) {
        id = int(Sql::nextId(c, QStringLiteral("CODIGO_CERTIFICADO")));
        p.insert(QStringLiteral("I"), id);
        Sql::exec(c,
            QStringLiteral(
                "INSERT INTO CERTIFICADO_DIGITAL (ID_CERTIFICADO, DESCRICAO, DT_CADASTRO, CERTIFICADO, SENHA, "
                "CAMINHO, DATA_VENCIMENTO) VALUES (:I, :D, :T, :B, :S, :P, :V)"),
            p);
    } else {
        p.insert(QStringLiteral("I"), id);
        Sql::exec(c,
            QStringLiteral("UPDATE CERTIFICADO_DIGITAL SET DESCRICAO = :D, DT_CADASTRO = :T, CERTIFICADO = :B, "
                           "SENHA = :S, CAMINHO = :P, DATA_VENCIMENTO = :V WHERE ID_CERTIFICADO = :I"),
            p);
    }
    t.commit();
    return id;
}

void eliminaCertificado(Connection& c, int id)
{
    Transaction t(c);
    Sql::exec(c, QStringLiteral("DELETE FROM CERTIFICADO_DIGITAL WHERE ID_CERTIFICADO = :I"),
        { { QStringLiteral("I"), id } });
    t.commit();
}

QList<zk::esocial::CertificadoRegistrado> certificadosDoRegistro(Connection& c, const PerguntaSenha& pergunta)
{
    QList<zk::esocial::CertificadoRegistrado> l;
    for (const CertificadoDigital& cert : listaCertificados(c)) {
        if (cert.certificado.isEmpty())
            continue;
        std::optional<QString> senha;
        // The try stands inside the loop so that one wrong password costs only its own
        // certificate; the next rows are still asked.
        try {
            senha = senhaCertificado(c, cert, pergunta);
        } catch (const zk::ValidationError&) {
            continue; // a wrong password typed: this certificate is left out
        }
        // Cancelled, or no question function was given: the row is left out and the walk goes on.
        if (!senha)
            continue;
        l.push_back({ cert.descricao, cert.certificado, senha->toUtf8() });
    }
    return l;
}

} // namespace eSocial
