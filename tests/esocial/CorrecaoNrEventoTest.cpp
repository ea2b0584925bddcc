// The manual correction of an event's id and receipt: the exact forms of
// the government's schemas, and the write of the two columns alone on the
// client's row of each kind.

#include "esocial/FerramentasEventos.h"

#include "CenarioESocial.h"
#include "esocial/EventosESocial.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using eSocial::Evento;
using zk::data::Sql::value;

namespace {

// The accepted id is 36 characters: "ID", one digit, 14 characters of issuer, 14 digits of date
// and time (20260312103000) and a sequence of 5 (00001). The bad ids below are cuts or edits of
// this shape.
const QString kId = QStringLiteral("ID1123456780000002026031210300000001");
// The accepted receipt is 23 characters: "1.", one digit, a dot and 19 digits. left(22) therefore
// drops exactly one digit.
const QString kRecibo = QStringLiteral("1.2.0000000000012345678");

// An empty answer from checaCorrecao means the pair may be written; otherwise it is the one
// message to show. A bad id hides a bad receipt, so the last case expects the id's message
// although its receipt is empty too.
TEST(CorrecaoNrEvento, TheFormsOfTheSchemas)
{
    struct Caso {
        const char* nome;
        QString id;
        QString recibo;
        QString erro;
    };
    // Each bad row breaks one half and leaves the other valid, except the last. Blanks around a
    // value are tolerated, and letters are accepted in the issuer when they are upper case, but
    // not in the sequence.
    const Caso casos[] = {
        { "valid", kId, kRecibo, QString() },
        { "blanks around", u' ' + kId + u' ', u' ' + kRecibo, QString() },
        { "alphanumeric issuer", QStringLiteral("ID112ABC34501DE002026031210300000001"), kRecibo, QString() },
        { "id of 35", kId.left(35), kRecibo, eSocial::kDigitosEvento },
        { "id of 37", kId + u'1', kRecibo, eSocial::kDigitosEvento },
        { "34 or more but no ID", QStringLiteral("XX1123456780000002026031210300000001"), kRecibo,
            eSocial::kDigitosEvento },
        { "lower-case issuer", QStringLiteral("ID112abc34501de002026031210300000001"), kRecibo,
            eSocial::kDigitosEvento },
        { "letters in the sequence", QStringLiteral("ID11234567800000020260312103000000AB"), kRecibo,
            eSocial::kDigitosEvento },
        { "mask left blanks", QStringLiteral("ID112345678000000202603121030000___"), kRecibo, eSocial::kDigitosEvento },
        { "receipt of 20", kId, kRecibo.left(22).remove(1, 1), eSocial::kDigitosRecibo },
        { "receipt short", kId, kRecibo.left(22), eSocial::kDigitosRecibo },
        { "receipt without dots", kId, QStringLiteral("120000000000012345678"), eSocial::kDigitosRecibo },
        { "receipt not starting with 1", kId, QStringLiteral("2.2.0000000000012345678"), eSocial::kDigitosRecibo },
        { "both wrong: the id first", kId.left(33), QString(), eSocial::kDigitosEvento },
    };
    for (const Caso& k : casos)
        EXPECT_EQ(eSocial::checaCorrecao(k.id, k.recibo), k.erro) << k.nome;
}

class CorrecaoNrEventoBanco : public zktest::DbTest {
protected:
    // The base class opens the database first, because the scenario is inserted through db().
    void SetUp() override
    {
        DbTest::SetUp();
        s = zktest::cenarioESocial(db());
    }
    // Inserts a row that looks sent and unanswered: it has a batch id, but no status and no
    // receipt. This is the state in which a correction is accepted.
    int evento(Evento e, int cliente, const QVariantMap& campos = {})
    {
        const int id = ++proximo;
        QVariantMap v = { { eSocial::chaveEvento(e), id }, { QStringLiteral("ID_CLIENTE"), cliente },
            { QStringLiteral("ID_EMPREGADO"), s.empregado },
            { QStringLiteral("SITUACAO"), QStringLiteral("XML ENVIADO") },
            { QStringLiteral("ENVIADO"), QStringLiteral("S") },
            { QStringLiteral("MENSAGERIA_NR_LOTE"), QStringLiteral("1.2.202612.0000000000000000001") } };
        // The caller's columns go in last and replace the defaults of the same name.
        for (auto it = campos.cbegin(); it != campos.cend(); ++it)
            v.insert(it.key(), it.value());
        zktest::insereLinha(db(), eSocial::tabelaEvento(e), v);
        return id;
    }
    // NULL reads as an empty string here, so an expected QString() stands for a column that was
    // not filled.
    QString campo(Evento e, int id, const char* f)
    {
        return value(db(),
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :K")
                .arg(QLatin1String(f), eSocial::tabelaEvento(e), eSocial::chaveEvento(e)),
            { { QStringLiteral("K"), id } })
            .toString()
            .trimmed();
    }
    zktest::CenarioESocial s;
    int proximo = 0;
};

// Every kind, S-2221 by its ID_CODIGO too; state, status and situation stay;
// another client's row and an authorised one are not written.
TEST_F(CorrecaoNrEventoBanco, WritesTheTwoNumbersOfTheClientsRow)
{
    const int outroCliente = zktest::makeClient(db());
    for (Evento e : { Evento::S2220, Evento::S2240, Evento::S2210, Evento::S2221 }) {
        SCOPED_TRACE(eSocial::nomeEvento(e).toStdString());
        const int id = evento(e, s.cliente);
        EXPECT_TRUE(eSocial::corrigeNrEventoRecibo(db(), e, s.cliente, id, u' ' + kId, kRecibo + u' '));
        EXPECT_EQ(campo(e, id, "MENSAGERIA_NR_EVENTO"), kId);
        EXPECT_EQ(campo(e, id, "MENSAGERIA_NR_RECIBO"), kRecibo);
        EXPECT_EQ(campo(e, id, "SITUACAO"), QStringLiteral("XML ENVIADO"));
        EXPECT_EQ(campo(e, id, "ENVIADO"), QStringLiteral("S"));
        EXPECT_EQ(campo(e, id, "MENSAGERIA_STATUS_EVENTO"), QString());

        // The key exists but belongs to the second client, while the call passes the scenario's
        // client. The mismatch alone must give false and leave the receipt empty.
        const int alheio = evento(e, outroCliente);
        EXPECT_FALSE(eSocial::corrigeNrEventoRecibo(db(), e, s.cliente, alheio, kId, kRecibo));
        EXPECT_EQ(campo(e, alheio, "MENSAGERIA_NR_RECIBO"), QString());

        // Same client and valid numbers, so the authorised status is the one thing that can refuse
        // the write. The receipt starts with another value to show that it is not replaced.
        const int autorizado = evento(e, s.cliente,
            { { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), eSocial::kAutorizado },
                { QStringLiteral("MENSAGERIA_NR_RECIBO"), QStringLiteral("1.1.1111111111111111111") } });
        EXPECT_FALSE(eSocial::corrigeNrEventoRecibo(db(), e, s.cliente, autorizado, kId, kRecibo));
        EXPECT_EQ(campo(e, autorizado, "MENSAGERIA_NR_RECIBO"), QStringLiteral("1.1.1111111111111111111"));
    }
}

} // namespace
