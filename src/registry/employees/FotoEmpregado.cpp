/*
 * Reduces every CPF to its digits before it touches FOTO_EMPREGADOS, so "123.456.789-09" and
 * "12345678909" reach the same row. Reading tolerates a missing CPF, while writing goes through
 * cpfDaFoto and refuses it.
 */
#include "registry/employees/FotoEmpregado.h"

#include "core/GeralTextos.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

namespace Sql = zk::data::Sql;

namespace FotoEmpregado {

const QString kSemCPF = QStringLiteral(
    "Empregado sem CPF.\nA foto é guardada pelo CPF: informe o CPF do empregado antes de capturar ou limpar a foto.");

QString cpfDaFoto(const QString& cpf)
{
    const QString d = Geral::soNumeros(cpf);
    if (d.isEmpty())
        throw zk::ValidationError(kSemCPF, QStringLiteral("CPF"));
    return d;
}

QByteArray le(zk::data::Connection& c, const QString& cpf)
{
    const QString d = Geral::soNumeros(cpf);
    if (d.isEmpty())
        return {};
    return Sql::value(
        c, QStringLiteral("SELECT FOTO FROM FOTO_EMPREGADOS WHERE CPF = :C"), { { QStringLiteral("C"), d } })
        .toByteArray();
}

// The CPF is checked before the transaction opens. MATCHING (CPF) replaces the photo already
// stored for that CPF instead of adding a second row.
void grava(zk::data::Connection& c, const QString& cpf, const QByteArray& jpeg)
{
    const QString d = cpfDaFoto(cpf);
    zk::data::Transaction t(c);
    // Empty bytes become a typed null, so clearing keeps the row and empties its FOTO column.
    Sql::exec(c, QStringLiteral("UPDATE OR INSERT INTO FOTO_EMPREGADOS (CPF, FOTO) VALUES (:C, :F) MATCHING (CPF)"),
        { { QStringLiteral("C"), d },
            { QStringLiteral("F"), jpeg.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(jpeg) } });
    t.commit();
}

// A missing row and a null picture both come back as empty bytes.
QByteArray fotoAntiga(zk::data::Connection& c, int codigoEmpregado)
{
    return Sql::value(
        c, QStringLiteral("SELECT FOTO FROM EMPREGADO WHERE CODIGO = :E"), { { QStringLiteral("E"), codigoEmpregado } })
        .toByteArray();
}

} // namespace FotoEmpregado
