/*
 * Checks a typed CNPJ, asks for the company's data and turns the JSON answer into values cut to
 * fixed lengths. consulta makes the request and hands the raw text to mapeia, which parses it
 * again and looks up the city and the activity in the database. The two failure messages differ:
 * an answer that cannot be used as JSON or is empty is "not found", while one that parses but
 * lacks a required part is "with errors".
 */
#include "registry/clients/ClienteCNPJ.h"

#include "core/GeralDiversos.h"
#include "core/GeralDocumentos.h"
#include "core/GeralDominio.h"
#include "core/GeralTextos.h"
#include "registry/clients/ClienteVinculos.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ClienteCNPJ {

namespace {

// A member's text: strings as they are, numbers without a decimal part.
QString textoDe(const QJsonValue& v)
{
    if (v.isString())
        return v.toString();
    // A whole part is kept: 120.0 gives "120".
    if (v.isDouble())
        return QString::number(static_cast<qint64>(v.toDouble()));
    // Null, a boolean, an array, an object or a missing member all give an empty text.
    return {};
}

[[noreturn]] void malformada()
{
    throw ErroConsulta(kConsultaComErros);
}

QJsonObject objeto(const QJsonObject& o, const char* nome)
{
    const QJsonValue v = o.value(QString::fromLatin1(nome));
    // A missing member reads as undefined, so it is refused here as well.
    if (!v.isObject())
        malformada();
    return v.toObject();
}

// A text member that must be there (null counts as empty).
QString exigido(const QJsonObject& o, const char* nome)
{
    const QJsonValue v = o.value(QString::fromLatin1(nome));
    if (v.isUndefined() || v.isArray() || v.isObject())
        malformada();
    return textoDe(v);
}

} // namespace

// Both the number and its kind come back even when erro is set: a CPF gives tipo 2 together with
// the message that stops the lookup.
Verificacao verificaNumero(const QString& texto)
{
    Verificacao r;
    r.numero = Geral::NormalizaCNPJ(texto);
    if (r.numero.isEmpty()) {
        r.erro = QStringLiteral("Entre com um CNPJ válido.");
        return r;
    }
    if (r.numero.size() == 11) {
        r.tipo = 2;
        r.erro = QStringLiteral("CNPJ Inválido");
    } else if (r.numero.size() == 14) {
        r.tipo = 1;
        if (!Geral::ChecaCNPJCPF(r.numero, 1))
            r.erro = QStringLiteral("CNPJ Inválido");
    }
    return r;
}

Dados mapeia(zk::data::Connection& c, const QByteArray& resposta)
{
    QJsonParseError erro {};
    const QJsonDocument doc = QJsonDocument::fromJson(resposta, &erro);
    if (erro.error != QJsonParseError::NoError || !doc.isObject())
        malformada();
    const QJsonObject o = doc.object();
    Dados d;
    // The names are the first members so named in the answer's own order,
    // which a QJsonObject (sorted by name) has lost: read from the text.
    const QString texto = QString::fromUtf8(resposta);
    d.razaoSocial = Geral::getCamposJsonString(texto, QStringLiteral("name")).trimmed().left(80);
    if (d.razaoSocial.isEmpty())
        malformada();
    d.fantasia = Geral::getCamposJsonString(texto, QStringLiteral("alias")).trimmed().left(80);
    if (o.value(QStringLiteral("status")).isObject())
        d.situacao = textoDe(o.value(QStringLiteral("status")).toObject().value(QStringLiteral("text")));

    const QJsonObject a = objeto(o, "address");
    const QString rua = exigido(a, "street");
    const QString numero = textoDe(a.value(QStringLiteral("number")));
    const QString detalhes = textoDe(a.value(QStringLiteral("details")));
    // The separators are added even around empty parts, so "Rua A" without number and details ends
    // in two spaces.
    d.endereco = (rua + QLatin1Char(' ') + numero + QLatin1Char(' ') + detalhes).left(98);
    d.bairro = textoDe(a.value(QStringLiteral("district"))).left(50);
    d.cep = Geral::soNumeros(textoDe(a.value(QStringLiteral("zip")))).left(8);
    d.estado = exigido(a, "state").trimmed().toUpper().left(2);
    // Needs d.estado already trimmed, in capitals and cut to two letters, so the state is read
    // first.
    d.cidade = ClienteVinculos::cidadePorNome(c, d.estado, exigido(a, "city"));

    QString telefones;
    for (const QJsonValue& f : o.value(QStringLiteral("phones")).toArray()) {
        const QJsonObject t = f.toObject();
        telefones += QLatin1Char(' ') + textoDe(t.value(QStringLiteral("area"))) + QLatin1Char(' ') +
                     textoDe(t.value(QStringLiteral("number"))) + QLatin1Char(' ');
    }
    // A phone with a 2-digit area and an 8-digit number takes 13 characters with its spaces, so
    // three fit whole in the 40.
    d.telefone = telefones.left(40);
    const QJsonArray emails = o.value(QStringLiteral("emails")).toArray();
    if (!emails.isEmpty())
        d.email = textoDe(emails.first().toObject().value(QStringLiteral("address"))).left(100);

    d.cnae = Geral::soNumeros(exigido(objeto(o, "mainActivity"), "id"));
    if (d.cnae.isEmpty())
        malformada();
    // The activity must be in the catalogue; this exception carries the missing-record message in
    // `antes`.
    if (!ClienteVinculos::atividade(c, d.cnae))
        throw ErroConsulta(kConsultaComErros, ClienteVinculos::mensagemSemRegistro(ClienteVinculos::Vinculo::CNAE));
    return d;
}

Dados consulta(zk::data::Connection& c, const QString& numero)
{
    const std::optional<QByteArray> texto = Geral::RespostaConsultaCNPJ_JA(numero);
    const QJsonDocument r = texto ? QJsonDocument::fromJson(*texto) : QJsonDocument();
    // A missing answer and a text that does not parse both leave r null; {} and [] are caught too.
    // Past this test texto holds a value, so it can be dereferenced below.
    if (r.isNull() || (r.isObject() && r.object().isEmpty()) || (r.isArray() && r.array().isEmpty()))
        throw ErroConsulta(kNaoLocalizado);
    Dados d = mapeia(c, *texto);
    d.resposta = QString::fromUtf8(r.toJson(QJsonDocument::Compact));
    return d;
}

} // namespace ClienteCNPJ
