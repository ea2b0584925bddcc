/*
 * Builds the single record behind the partner page from the client's row. That row gives up to
 * three partner ids and one contract id; each id above zero switches its block on and triggers the
 * lookup that fills it. All three partners go through the same `empresa` lookup, which also reads
 * the CNAE table and resolves the city name. Nothing is written, and a client that does not exist
 * yields a record with every block off.
 */
#include "documents/SubContratada.h"

#include "core/GeralDocumentos.h"
#include "core/GeralLookups.h"
#include "platform/data/Sql.h"

#include <QSqlRecord>

namespace SubContratada {

namespace Sql = zk::data::Sql;

namespace {

// Null becomes 0, so an empty column and a stored 0 both fail the `> 0` tests in `alimenta`.
int id(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

QString texto(const QSqlRecord& r, const char* coluna)
{
    return r.value(QLatin1String(coluna)).toString();
}

Empresa empresa(Connection& c, int idParceira)
{
    Empresa e;
    const auto linhas = Sql::rows(c,
        QStringLiteral("SELECT RAZAO_SOCIAL, CNPJ_CPF, CNAE, CEP, ENDERECO, BAIRRO, CIDADE, ESTADO FROM SUBCONTRATADA "
                       "WHERE ID_SUBCONTRATADA = :I"),
        { { QStringLiteral("I"), idParceira } });
    if (linhas.empty())
        return e;
    const QSqlRecord& r = linhas.front();
    e.cep = texto(r, "CEP").left(10);
    e.cnae = texto(r, "CNAE").left(10);
    e.cnpj = Geral::FormataCPFCNPJ(texto(r, "CNPJ_CPF")).left(18);
    // The lookup uses the code already cut to 10 characters. A blank code leaves the risk grade
    // empty, whereas a code without a CNAE row gives "0" and no activity description.
    if (!e.cnae.trimmed().isEmpty()) {
        const auto cnae = Sql::rows(c, QStringLiteral("SELECT RISCO, DESCRICAO FROM CNAE WHERE CODIGO = :C"),
            { { QStringLiteral("C"), e.cnae } });
        e.grauRisco = QString::number(cnae.empty() ? 0 : cnae.front().value(0).toInt()).left(2);
        if (!cnae.empty())
            e.ramoAtividade = cnae.front().value(1).toString().left(256);
    }
    e.razaoSocial = texto(r, "RAZAO_SOCIAL").left(80);
    const QString estado = texto(r, "ESTADO").trimmed();
    // The separators are written even when a part is blank. "Rua A", "Centro", "Campinas" and "SP"
    // give "Rua A, Centro - Campinas-SP"; the cut to 250 applies to the joined text, so a long
    // street can push out the city and state.
    e.endereco = (texto(r, "ENDERECO").trimmed() + QStringLiteral(", ") + texto(r, "BAIRRO").trimmed()
        + QStringLiteral(" - ") + Geral::RetornaNomeCidade(c, id(r.value(QStringLiteral("CIDADE"))), estado).trimmed()
        + QLatin1Char('-') + estado)
                     .left(250);
    return e;
}

} // namespace

Dados alimenta(Connection& c, int idCliente)
{
    Dados d;
    const auto cli = Sql::rows(c,
        QStringLiteral("SELECT ID_SUBCONTRATADA, ID_SUBCONTRATADA_CONTRATO, ID_CONTRATADA, ID_CONTRATANTE FROM CLIENTE "
                       "WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } });
    if (cli.empty())
        return d;
    const int sub = id(cli.front().value(0));
    const int contrato = id(cli.front().value(1));
    const int contratada = id(cli.front().value(2));
    const int contratante = id(cli.front().value(3));
    // The flags come from the ids alone, before any lookup, so a block's visibility does not
    // depend on its row being found.
    d.mostraSubcontratada = sub > 0;
    d.mostraContrato = contrato > 0;
    d.mostraContratada = contratada > 0;
    d.mostraContratante = contratante > 0;
    if (sub > 0)
        d.subcontratada = empresa(c, sub);
    if (contratada > 0)
        d.contratada = empresa(c, contratada);
    if (contratante > 0)
        d.contratante = empresa(c, contratante);
    if (contrato > 0) {
        // The contract must match the client as well as its own id; otherwise the fields stay
        // empty.
        const auto l = Sql::rows(c,
            QStringLiteral(
                "SELECT VIGENCIA_CONTRATO, OBJETIVO_CONTRATO, PREPOSTO_EMPRESA, EMAIL_PREPOSTO, "
                "GERENTE_CONTRATO, EMAIL_GERENTE, GESTOR_CONTRATO, EMAIL_GESTOR, NR_CONTRATO, DADOS_CONTRATO "
                "FROM SUBCONTRATADA_CONTRATO WHERE ID_CONTRATO = :K AND ID_CLIENTE = :C"),
            { { QStringLiteral("K"), contrato }, { QStringLiteral("C"), idCliente } });
        if (!l.empty()) {
            const QSqlRecord& r = l.front();
            auto v = [&](int i, int n) { return r.value(i).toString().left(n); };
            // Values are taken by position, so the SELECT columns, these indexes and the field
            // order of `Contrato` must change together. The second argument is the maximum length:
            // `v(8, 50)` is NR_CONTRATO cut to 50 characters.
            d.contrato = Contrato { v(0, 40), v(1, 250), v(2, 80), v(3, 80), v(4, 80), v(5, 80), v(6, 80), v(7, 80),
                v(8, 50), v(9, 250) };
        }
    }
    return d;
}

} // namespace SubContratada
