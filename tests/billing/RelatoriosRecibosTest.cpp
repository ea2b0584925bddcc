// The printed receipts in their layouts (two copies with and without the
// documents, one copy, the medical record's) and the numbered list with a
// deleted number, against their references (text dumps of the pages); and
// the place and date of a receipt.
#include "billing/RelatoriosRecibos.h"

#include "FaturamentoFixture.h"
#include "support/Referencia.h"

using namespace Faturamento;

namespace {

// Compares the text dump of the pages, not a rendered image, with the reference called nome in the
// golden folder; renaming a case therefore means renaming its reference too.
void confere(const QString& nome, const zk::report::PreparedReport& r)
{
    zktest::confereReferencia(QStringLiteral("tests/billing/golden"), nome, r.dump());
}

// Builds a fresh receipt by value on each call, so a test can alter its copy without touching
// another case. All inputs are fixed, which keeps the dumps repeatable.
ImpressaoRecibo impressao(const QString& tipo)
{
    ImpressaoRecibo i;
    i.clinica
        = { QStringLiteral("CLÍNICA ZETA LTDA"), QStringLiteral("11444777000161"), QStringLiteral("RUA A, 10-CENTRO"),
              QStringLiteral("São Paulo-01310-100-SP"), QStringLiteral("TELEFONE: (11) 5555-0000") };
    Recibo& r = i.recibo;
    r.idRecibo = 1;
    r.numero = 42;
    r.tipo = tipo;
    r.data = QDateTime(QDate(2024, 3, 5), QTime(10, 0));
    r.valor = Moeda::fromCentavos(123450);
    r.historico = QStringLiteral("CONSULTORIA EM SEGURANÇA DO TRABALHO");
    // The clinic is the payer for "P" and the receiver for anything else, including the null tipo
    // used by the medical record's receipt. The documento follows the other party: 11 digits for
    // the person, 14 for the company.
    if (tipo == QStringLiteral("P")) {
        r.pagador = i.clinica.razaoSocial;
        r.recebedor = QStringLiteral("JOSÉ DA SILVA");
        r.documento = QStringLiteral("12345678909");
    } else {
        r.pagador = QStringLiteral("ACME INDÚSTRIA SA");
        r.recebedor = i.clinica.razaoSocial;
        r.documento = QStringLiteral("11222333000181");
    }
    // Ready-made text, so the layout tests need no database to work out the place and date.
    i.localData = QStringLiteral("São paulo-Sp., 5 de março de 2024");
    return i;
}

TEST(RelatoriosRecibos, ReceiptLayoutsMatchTheirReferences)
{
    confere(QStringLiteral("ReciboP"), relatorioRecibo(impressao(QStringLiteral("P"))));
    ImpressaoRecibo r = impressao(QStringLiteral("R"));
    confere(QStringLiteral("ReciboR"), relatorioRecibo(r));
    r.semDocumentos = true;
    confere(QStringLiteral("ReciboRSemDocumentos"), relatorioRecibo(r));
    // semDocumentos is still set from the previous case, so this reference covers both flags
    // together.
    r.umaVia = true;
    const auto umaVia = relatorioRecibo(r);
    confere(QStringLiteral("ReciboRUmaVia"), umaVia);
    // The control number is printed once per copy and padded to six digits, 42 becoming 000042, so
    // counting it counts the copies.
    EXPECT_EQ(umaVia.dump().count(QStringLiteral("Nr.Controle: 000042")), 1);
    // Needs a new receipt because r now carries both flags.
    EXPECT_EQ(relatorioRecibo(impressao(QStringLiteral("R"))).dump().count(QStringLiteral("Nr.Controle: 000042")), 2);

    ImpressaoRecibo f = impressao(QString());
    f.recibo.historico = QStringLiteral("\nExame(s) Clínico(s)/Complementar(es) do MARIA\n");
    ReciboFicha ficha;
    // Copied before the total changes below, so ficha.recibo keeps 123450 centavos while f.recibo
    // ends with 14550.
    ficha.recibo = f.recibo;
    ficha.exameClinico = QStringLiteral("PERIÓDICO");
    ficha.valorExameClinico = Moeda::fromCentavos(8000);
    ficha.exames = { { QStringLiteral("AUDIOMETRIA"), Moeda::fromCentavos(4000) },
        { QStringLiteral("HEMOGRAMA"), Moeda::fromCentavos(2550) } };
    // The sum of the clinical exam and the two others: 8000 + 4000 + 2550 = 14550.
    f.recibo.valor = Moeda::fromCentavos(14550);
    confere(QStringLiteral("ReciboFicha"), relatorioReciboFicha(f, ficha));
}

TEST(RelatoriosRecibos, NumberedListMatchesItsReference)
{
    std::vector<LinhaListagemRecibo> linhas;
    for (int n : { 1, 3 }) {
        Recibo r = impressao(QStringLiteral("R")).recibo;
        r.numero = n;
        // Gives each row its own amount: 1005 centavos for number 1 and 3005 for number 3.
        r.valor = Moeda::fromCentavos(n * 1000 + 5);
        linhas.push_back({ r, n, QString() });
        // Added right after number 1 so the rows arrive as 1, 2, 3. The deleted row has no receipt
        // to read a number from, hence the separate number field.
        if (n == 1)
            linhas.push_back({ std::nullopt, 2, QStringLiteral("Excluído") });
    }
    confere(QStringLiteral("ListagemRecibos"),
        relatorioListagemRecibos(linhas, QDateTime(QDate(2024, 3, 31), QTime(17, 45, 10))));
}

class LocalDataRecibo : public zktest::FaturamentoTest { };

TEST_F(LocalDataRecibo, TheInstallationsPlaceWithoutADefaultCity)
{
    // The place passed in already ends with a comma and a space, and the date follows it directly,
    // with no leading zero on the day.
    EXPECT_EQ(localDataRecibo(db(), 1, 1, QDate(2024, 3, 5), QStringLiteral("Campinas-Sp., ")),
        QStringLiteral("Campinas-Sp., 5 de marco de 2024"));
}

} // namespace
