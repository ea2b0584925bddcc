/*
 * Looks up a postal code over HTTP and turns the JSON answer into addresses. busca checks the
 * code, fetches the answer and hands its body to interpreta, which can also be given a body
 * directly. A malformed code, a failed request, unreadable JSON and an unknown code all give an
 * empty list, so callers cannot tell them apart.
 */
#include "platform/net/CepService.h"

#include "platform/net/HttpClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zk::net {

namespace {

// Keeps ASCII digits only, so "12345-678" becomes "12345678"; digits of other scripts are dropped.
QString digitos(const QString& s)
{
    QString r;
    for (QChar ch : s)
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            r += ch;
    return r;
}

bool endereco(const QJsonObject& o, Endereco* e)
{
    // The error mark is accepted both as a JSON boolean and as the text "true".
    if (o.value(QStringLiteral("erro")).toBool() || o.value(QStringLiteral("erro")).toString() == QStringLiteral("true"))
        return false;
    e->cep = digitos(o.value(QStringLiteral("cep")).toString());
    e->tipoLogradouro = o.value(QStringLiteral("tipo_logradouro")).toString();
    e->logradouro = o.value(QStringLiteral("logradouro")).toString();
    e->complemento = o.value(QStringLiteral("complemento")).toString();
    e->bairro = o.value(QStringLiteral("bairro")).toString();
    e->municipio = o.value(QStringLiteral("localidade")).toString();
    e->uf = o.value(QStringLiteral("uf")).toString().toUpper();
    e->ibge = o.value(QStringLiteral("ibge")).toString();
    // The fields are already filled when this gives false, so the result must be checked before
    // `e` is used.
    return e->cep.size() == 8;
}

} // namespace

CepServiceHttp::CepServiceHttp(QString base, int timeoutMs) : m_base(std::move(base)), m_timeoutMs(timeoutMs)
{
    if (!m_base.endsWith(QLatin1Char('/')))
        m_base += QLatin1Char('/');
}

QList<Endereco> CepServiceHttp::busca(const QString& cep)
{
    // Only the 8 digits reach the address.
    const QString d = digitos(cep);
    if (d.size() != 8)
        return {};
    HttpClient http;
    const HttpResult r = http.get(m_base + d + QStringLiteral("/json/"), {}, m_timeoutMs);
    if (!r.ok())
        return {};
    return interpreta(r.body);
}

QList<Endereco> CepServiceHttp::interpreta(const QByteArray& corpo)
{
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(corpo, &erro);
    if (erro.error != QJsonParseError::NoError)
        return {};
    QList<Endereco> r;
    // One object serves all entries, since each accepted one has had every field assigned here
    // overwritten.
    Endereco e;
    if (doc.isObject()) {
        if (endereco(doc.object(), &e))
            r << e;
    } else if (doc.isArray()) {
        for (const QJsonValue& v : doc.array())
            if (v.isObject() && endereco(v.toObject(), &e))
                r << e;
    }
    return r;
}

} // namespace zk::net
