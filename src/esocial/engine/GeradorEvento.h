#pragma once
// Event XML from TX2 text: reads the TX2 (the event marker, its blocks and
// key=value lines), fills the elements its keys name in the order of the
// event's schema, gives the event its Id and validates it against the
// schema of the layout before returning it (the signature, which comes
// later, is the one element it may lack).
//
// TX2 errors (an unknown key, a key outside its block, a block not closed)
// and schema violations raise ErroESocial naming the line and the key.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace zk::esocial {

struct Leiaute;

// The event's Id: "ID", the inscription type, the inscription as the event
// informs it in ideEmpregador (a CNPJ's root, a whole CNPJ or a CPF)
// completed with zeros to 14 characters, the time "YYYYMMDDHHMMSS" and a
// sequence of 5 digits. The caller hands the sequence (1 to 99999) when
// several processes build events: it comes from a source they share (the
// program's database). Without one the sequence is unique per inscription
// in the same second within this process only.
QString geraIdEvento(
    int tpInsc, const QString& nrInsc, const QDateTime& quando, std::optional<int> sequencia = std::nullopt);

struct EventoGerado {
    QString tipo; // "S2220"
    QString id; // the Id attribute
    QByteArray xml; // UTF-8, with its declaration
    QString tpAmb;
};

// `pastaEsquemas` holds the layout's event schemas; `agora` gives the time
// of the Id (tests fix it); `sequencia` its sequence, as above.
EventoGerado geraEvento(const QString& tx2, const Leiaute& leiaute, const QString& pastaEsquemas,
    const std::function<QDateTime()>& agora = {}, std::optional<int> sequencia = std::nullopt);

} // namespace zk::esocial
