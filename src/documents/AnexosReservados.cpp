/*
 * Turns a reserved prefix into prepared pages: its position in prefixosReservados picks the
 * template, which is then built with the client's name as its only variable.
 */
#include "documents/AnexosReservados.h"

#include "documents/Conteudos.h"
#include "platform/common/Error.h"
#include "platform/report/Template.h"

// Kept outside any namespace because Q_INIT_RESOURCE declares a function that must be global.
static void carregaModelosAnexos()
{
    Q_INIT_RESOURCE(anexos);
}

namespace Anexos {

namespace R = zk::report;

R::PreparedReport paginasReservadas(const QString& prefixo, const QString& nomeCliente)
{
    static const bool carregados = (carregaModelosAnexos(), true);
    (void)carregados;
    const QStringList& p = prefixosReservados();
    const int i = p.indexOf(prefixo);
    if (i < 0)
        throw zk::Error(QStringLiteral("Anexo sem páginas próprias: ") + prefixo);
    // Indexed by the prefix's position, so the order and length must match prefixosReservados.
    static const char* const modelos[] = { "AnexoErgonomia", "AnexoEntregaEPI", "AnexoListaPresenca" };
    const R::Template t = R::Template::load(QString::fromLatin1(modelos[i]));
    R::ReportData d;
    d.setVariable(QStringLiteral("NomeCliente"), nomeCliente);
    return R::build(t, d);
}

} // namespace Anexos
