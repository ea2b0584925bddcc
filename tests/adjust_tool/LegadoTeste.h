#pragma once
// Operator rows as the older versions of the program stored them, for the
// adjustment tool's tests: the passwords under the two legacy ciphers, with
// the test's own keys.

#include "core/Senhas.h"
#include "platform/data/Sql.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

namespace zktest {

inline const QString kChaveAntiga = QStringLiteral("T3ST8KQZ1WXY4MN");
inline const QString kChaveNova
    = QStringLiteral("ZXCVBNMASDFGHJKLQWERTYUIOP1234567890 ZXCVBNMASDFGHJKLQWERTYUIOP1234567890ZXCVBNMASDFGHJKLQWERT");

// What the older program stored: the password's WIN1252 bytes shifted by
// the key, each one byte of the column.
inline QByteArray cifraAntiga(const QString& senha)
{
    const QByteArray bytes = QStringEncoder("windows-1252").encode(senha);
    const QString codigos = Geral::Criptografia(QString::fromLatin1(bytes), kChaveAntiga, true).value();
    QByteArray guardado;
    for (const QChar c : codigos) {
        EXPECT_LE(c.unicode(), 255) << "not storable";
        guardado.append(char(c.unicode()));
    }
    return guardado;
}

inline QString cifraNova(const QString& senha)
{
    const QByteArray bytes = QStringEncoder("windows-1252").encode(senha);
    return Geral::Crypt(QStringLiteral("C"), QString::fromLatin1(bytes), kChaveNova).value();
}

// An operator of a database the older versions kept; `senha` goes into
// SENHA byte for byte (null: NULL).
inline void operadorLegado(
    zk::data::Connection& c, int id, const QString& nome, const QByteArray& senha, const QVariant& senha2)
{
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO OPERADORES (ID_USUARIO, ID_EMPRESA, NOME, SENHA, SENHA2, NIVEL, ACESSO) "
                       "VALUES (:I, 1, :N, CAST(CAST(:S AS BLOB SUB_TYPE 0) AS VARCHAR(30) CHARACTER "
                       "SET OCTETS), :S2, 'T', :A)"),
        { { QStringLiteral("I"), id }, { QStringLiteral("N"), nome },
            { QStringLiteral("S"), senha.isNull() ? QVariant() : QVariant(senha) }, { QStringLiteral("S2"), senha2 },
            { QStringLiteral("A"), QString(400, u'S') } });
}

} // namespace zktest
