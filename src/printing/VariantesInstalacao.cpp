/*
 * Looks a variant number up in the VariantesInstalacao setting, whose entries may carry client ids
 * after a colon. Both public functions rely on procura(); ativa() drops the ids, ativaPara()
 * checks them.
 */
#include "printing/VariantesInstalacao.h"

#include "core/Instalacao.h"

#include <QRegularExpression>
#include <QStringList>

namespace VariantesInstalacao {

namespace {

// Whether the variant is on; `clientes` gets the ids it is bound to (empty: every client).
bool procura(int numero, QStringList& clientes)
{
    // Padded to two digits, so 5 looks for "VARIANTE05"; the entry is upper-cased to match.
    const QString codigo = QStringLiteral("VARIANTE%1").arg(numero, 2, 10, QLatin1Char('0'));
    static const QRegularExpression separador(QStringLiteral("[;\\s]+"));
    const QString lista = Instalacao::valor(QStringLiteral("VariantesInstalacao"), QString());
    for (const QString& entrada : lista.split(separador, Qt::SkipEmptyParts)) {
        const int dois = entrada.indexOf(QLatin1Char(':'));
        if (entrada.left(dois < 0 ? entrada.size() : dois).trimmed().toUpper() != codigo)
            continue;
        // The first matching entry decides and later ones are not read. "Variante23:12/40" yields
        // the ids 12 and 40.
        clientes.clear();
        if (dois >= 0) {
            static const QRegularExpression ids(QStringLiteral("/"));
            for (const QString& id : entrada.mid(dois + 1).split(ids, Qt::SkipEmptyParts))
                clientes << id.trimmed();
            if (clientes.isEmpty())
                clientes << QString(); // "<code>:" binds to no client
        }
        return true;
    }
    return false;
}

} // namespace

bool ativa(int numero)
{
    QStringList clientes;
    return procura(numero, clientes);
}

bool ativaPara(int numero, int idCliente)
{
    QStringList clientes;
    if (!procura(numero, clientes))
        return false;
    // Ids compare as text, so "007" does not match client 7.
    return clientes.isEmpty() || clientes.contains(QString::number(idCliente));
}

} // namespace VariantesInstalacao
