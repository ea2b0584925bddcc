// The receipt register: the checks of a save, the numbers (six digits,
// never reused, recorded when issued), the searches and the numbered list
// with its deleted numbers, the printed texts of types P, R and the
// automatic receipt, and the automatic receipt of a medical record.
#include "billing/Recibos.h"

#include "FaturamentoFixture.h"
#include "platform/common/Error.h"

using namespace Faturamento;
namespace Sql = zk::data::Sql;

namespace {

// The clinic's CNPJ is given as bare digits; the texts must show it formatted, as
// 11.444.777/0001-61.
const ClinicaRecibo clinica { QStringLiteral("CLINICA SAUDE LTDA"), QStringLiteral("11444777000161") };

// A receipt in memory, without a number or an id, which gravaRecibo therefore stores as new. The
// time is 10:00, not midnight, so a search by period has to cover the whole of its last day to
// find it.
Recibo recibo(const QString& tipo, const QString& pagador, const QString& recebedor, double valor,
    const QString& documento = {}, const QDate& dia = QDate(2024, 3, 10))
{
    Recibo r;
    r.tipo = tipo;
    r.pagador = pagador;
    r.recebedor = recebedor;
    r.valor = Moeda::fromDouble(valor);
    r.data = QDateTime(dia, QTime(10, 0));
    r.historico = QStringLiteral("CONSULTA");
    r.documento = documento;
    return r;
}

class RecibosTest : public zktest::FaturamentoTest {
protected:
    // Counts the numbers issued, which is not the number of receipts: a deleted receipt keeps its
    // row here.
    int contaNumeros() { return Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM NR_RECIBO")).toInt(); }
};

TEST(TextosRecibo, TypePNamesTheCreditorByTheDocumentAndTheClinicAsDebtor)
{
    Recibo r = recibo(QStringLiteral("P"), clinica.razaoSocial, QStringLiteral("JOSE DA SILVA"), 1234.5,
        QStringLiteral("12345678909"));
    // Set by hand, because this receipt is not saved and only a save issues a number.
    r.numero = 7;
    const TextosRecibo t = textosRecibo(r, clinica);
    EXPECT_EQ(t.numero, QStringLiteral("000007"));
    EXPECT_EQ(t.valor, QStringLiteral("1.234,50"));
    // In type P the creditor receives from the clinic, so the receipt's own document goes with the
    // creditor and the clinic's CNPJ with the debtor. The double blank before that CNPJ is part of
    // the expected text.
    EXPECT_EQ(t.corpoComDocumentos,
        QStringLiteral("JOSE DA SILVA, portador do CPF nº 123.456.789-09, recebeu de CLINICA SAUDE LTDA, "
                       "inscrita no CNPJ sob o nº  11.444.777/0001-61 o valor supra de R$ 1.234,50 (um mil e "
                       "duzentos e trinta e quatro reais, cinquenta centavos), referente à CONSULTA."));
    // The text without documents still depends on the document: with a CPF it begins "Eu, ", with
    // a CNPJ "A empresa ".
    EXPECT_EQ(t.corpoSemDocumentos,
        QStringLiteral("Eu, JOSE DA SILVA, recebeu de CLINICA SAUDE LTDA, o valor supra de R$ 1.234,50 (um mil e "
                       "duzentos e trinta e quatro reais, cinquenta centavos), referente à CONSULTA."));
    // The creditor signs, here the person and not the clinic.
    EXPECT_EQ(t.assinaturaNome, QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(t.assinaturaDocumento, QStringLiteral("CPF 123.456.789-09"));

    // A company as creditor is "A empresa", with its CNPJ.
    r.documento = QStringLiteral("11222333000181");
    // Only the document has changed, from 11 digits to 14, and that alone switches the wording,
    // though the name is still a person's.
    const TextosRecibo e = textosRecibo(r, clinica);
    EXPECT_TRUE(e.corpoComDocumentos.startsWith(
        QStringLiteral("JOSE DA SILVA, inscrita no CNPJ sob o nº 11.222.333/0001-81, recebeu de ")));
    EXPECT_TRUE(e.corpoSemDocumentos.startsWith(QStringLiteral("A empresa JOSE DA SILVA, recebeu de ")));
    EXPECT_EQ(e.assinaturaDocumento, QStringLiteral("CNPJ 11.222.333/0001-81"));
}

TEST(TextosRecibo, TypeRAndTheAutomaticReceiptNameTheClinicAsCreditor)
{
    // The common end of every expected text. It begins with a blank of its own, so a body ending
    // in two blanks gives three in a row.
    const char* fim = " o valor supra de R$ 100,00 (cem reais), referente à CONSULTA.";
    struct Caso {
        const char* tipo;
        const char* documento;
        const char* corpo;
    };
    // An empty type is the automatic receipt, which must read just like type R. The double blanks
    // are compared exactly, so tidying them here or in the text breaks the test.
    const Caso casos[] = {
        { "R", "11222333000181",
            "CLINICA SAUDE LTDA, inscrita no CNPJ sob o nº 11.444.777/0001-61, recebeu de ACME SA,  inscrita no "
            "CNPJ sob o nº  11.222.333/0001-81" },
        { "R", "12345678909",
            "CLINICA SAUDE LTDA, inscrita no CNPJ sob o nº 11.444.777/0001-61, recebeu de ACME SA,  portador do CPF "
            "nº  123.456.789-09" },
        // Neither a CPF nor a CNPJ: no document words.
        { "R", "", "CLINICA SAUDE LTDA, inscrita no CNPJ sob o nº 11.444.777/0001-61, recebeu de ACME SA,  " },
        { "", "11222333000181",
            "CLINICA SAUDE LTDA, inscrita no CNPJ sob o nº 11.444.777/0001-61, recebeu de ACME SA,  inscrita no "
            "CNPJ sob o nº  11.222.333/0001-81" },
    };
    for (const Caso& c : casos) {
        const Recibo r = recibo(QString::fromLatin1(c.tipo), QStringLiteral("ACME SA"), clinica.razaoSocial, 100,
            QString::fromLatin1(c.documento));
        const TextosRecibo t = textosRecibo(r, clinica);
        EXPECT_EQ(t.corpoComDocumentos.toStdString(), std::string(c.corpo) + fim) << c.tipo << c.documento;
        // The same for all four cases: as the clinic is the creditor, the text opens with "A
        // empresa" whatever the debtor's document.
        EXPECT_EQ(t.corpoSemDocumentos,
            QStringLiteral("A empresa CLINICA SAUDE LTDA, recebeu de ACME SA, o valor supra de R$ 100,00 (cem "
                           "reais), referente à CONSULTA."));
        EXPECT_EQ(t.assinaturaNome, clinica.razaoSocial);
        // The clinic signs with its own CNPJ, not with the document on the receipt, which is the
        // debtor's.
        EXPECT_EQ(t.assinaturaDocumento, QStringLiteral("CNPJ 11.444.777/0001-61"));
    }
}

TEST(TextosRecibo, TheAmountAlwaysHasTwoDecimalsAndGrouping)
{
    // Covers an amount below one real, a round one and one with two thousands points.
    for (const auto& [valor, texto] :
        { std::pair { 0.5, "0,50" }, std::pair { 100.0, "100,00" }, std::pair { 1234567.8, "1.234.567,80" } }) {
        const Recibo r = recibo(QStringLiteral("R"), QStringLiteral("A"), QStringLiteral("B"), valor);
        const TextosRecibo t = textosRecibo(r, clinica);
        EXPECT_EQ(t.valor.toStdString(), texto);
        // The same figure must stand in the body, directly before the bracket that opens the
        // amount in words.
        EXPECT_TRUE(
            t.corpoSemDocumentos.contains(QStringLiteral("R$ ") + QString::fromLatin1(texto) + QStringLiteral(" (")));
    }
}

TEST(Recibos, ChecksInTheScreensOrder)
{
    const Recibo ok = recibo(QStringLiteral("P"), QStringLiteral("CLINICA"), QStringLiteral("JOSE"), 10);
    // The base receipt has to pass by itself, or the cases below would prove nothing.
    EXPECT_FALSE(recusaRecibo(ok));
    // Each case gives a function that spoils a copy of the good receipt, with the message and the
    // field expected.
    struct Caso {
        std::function<void(Recibo&)> muda;
        const char* mensagem;
        const char* campo;
    };
    // The first case spoils both names and expects only the debtor's message, which fixes the
    // order of these two checks. "CLINICA " with a trailing blank still equals the debtor, so the
    // names are compared trimmed. Zero and negative amounts are refused alike, and a text of
    // blanks and line breaks counts as empty.
    const Caso casos[] = {
        { [](Recibo& r) {
             r.pagador = QStringLiteral("  ");
             r.recebedor.clear();
         },
            "Devedor inexistente", "PAGADOR" },
        { [](Recibo& r) { r.recebedor = QStringLiteral(" "); }, "Credor inexistente", "RECEBEDOR" },
        { [](Recibo& r) { r.recebedor = QStringLiteral("CLINICA "); }, "Devedor igual ao Credor", "RECEBEDOR" },
        { [](Recibo& r) { r.valor = Moeda(); }, "Valor inexistente ou inválido.", "VALOR" },
        { [](Recibo& r) { r.valor = Moeda::fromCentavos(-1); }, "Valor inexistente ou inválido.", "VALOR" },
        { [](Recibo& r) { r.data = {}; }, "Data inexistente ou inválida.", "DATA" },
        { [](Recibo& r) { r.historico = QStringLiteral(" \n"); }, "Favor preencher o campo \"Referente\".",
            "HISTORICO" },
    };
    for (const Caso& c : casos) {
        // A new copy for each case, so that only one change is tested at a time.
        Recibo r = ok;
        c.muda(r);
        const auto recusa = recusaRecibo(r);
        // ASSERT, because the refusal is dereferenced right after.
        ASSERT_TRUE(recusa) << c.mensagem;
        EXPECT_EQ(recusa->mensagem.toStdString(), c.mensagem);
        EXPECT_EQ(recusa->campo.toStdString(), c.campo);
    }
}

TEST(Recibos, DocumentChecks)
{
    // An empty document is accepted, as it is optional. Fourteen nines pass although their check
    // digits do not work out: the first would be 6. A CNPJ may also contain letters.
    for (const char* aceito : { "", "99999999999999", "12345678909", "11222333000181", "12ABC34501DE35" })
        EXPECT_EQ(recusaDocumento(QString::fromLatin1(aceito)), QString()) << aceito;
    // The last two digits are check digits: 12345678909 passes above, and the same number ending
    // in 00 does not.
    EXPECT_EQ(recusaDocumento(QStringLiteral("12345678900")), QStringLiteral("CPF inválido"));
    EXPECT_EQ(recusaDocumento(QStringLiteral("11222333000180")), QStringLiteral("CNPJ inválido"));
    // Other lengths are refused with a message, not silently.
    for (const char* tamanho : { "1234", "123456789012", "123456789012345" })
        EXPECT_EQ(recusaDocumento(QString::fromLatin1(tamanho)),
            QStringLiteral("Documento inválido: um CPF tem 11 dígitos e um CNPJ, 14."))
            << tamanho;
}

TEST_F(RecibosTest, NumbersAreNeverReusedAndDeletedOnesAreListedExcluido)
{
    // The number is in the receipt that gravaRecibo returns, so callers must go on with that one
    // and not with the one they passed in.
    Recibo a = gravaRecibo(db(), recibo(QStringLiteral("P"), QStringLiteral("CLINICA"), QStringLiteral("ANA"), 10));
    EXPECT_EQ(a.numero, 1);
    EXPECT_EQ(numeroRecibo(a.numero), QStringLiteral("000001"));
    Recibo b = gravaRecibo(db(), recibo(QStringLiteral("R"), QStringLiteral("BETA"), QStringLiteral("CLINICA"), 20));
    Recibo c = gravaRecibo(db(), recibo(QStringLiteral("R"), QStringLiteral("CARLOS"), QStringLiteral("CLINICA"), 30));
    EXPECT_EQ(b.numero, 2);
    EXPECT_EQ(c.numero, 3);

    // An altered receipt keeps its number.
    Recibo alterado = b;
    alterado.valor = reais(25);
    // The stored row goes along as the third argument, so that the save can see whether someone
    // else has changed it since.
    alterado = gravaRecibo(db(), alterado, carregaRecibo(db(), b.idRecibo));
    EXPECT_EQ(alterado.numero, 2);
    EXPECT_EQ(leRecibo(db(), b.idRecibo).valor, reais(25));

    eliminaRecibo(db(), b.idRecibo, carregaRecibo(db(), b.idRecibo));
    EXPECT_EQ(contaNumeros(), 3); // the number stays issued
    const Recibo d
        = gravaRecibo(db(), recibo(QStringLiteral("P"), QStringLiteral("CLINICA"), QStringLiteral("DIANA"), 40));
    // Number 2 is free of any receipt by now, yet the next one takes 4.
    EXPECT_EQ(d.numero, 4);

    const auto listados = pesquisaRecibos(db(), { PesquisaRecibo::Numero });
    // The search finds only the receipts that exist: 1, 3 and 4.
    ASSERT_EQ(listados.size(), 3u);
    // Ordered by number, the list gets a line for each deleted number as well: 1, 2, 3 and 4.
    const auto linhas = listagemRecibos(db(), listados, PesquisaRecibo::Numero);
    ASSERT_EQ(linhas.size(), 4u);
    EXPECT_EQ(linhas[1].numero, 2);
    // The line of a deleted number has no receipt, so test it before reading its fields, as is
    // safe for DIANA's line below.
    EXPECT_FALSE(linhas[1].recibo);
    EXPECT_EQ(linhas[1].status, QStringLiteral("Excluído"));
    EXPECT_EQ(linhas[3].recibo->recebedor, QStringLiteral("DIANA"));
    // Only the number-ordered list shows the gaps.
    EXPECT_EQ(listagemRecibos(db(), listados, PesquisaRecibo::Periodo).size(), 3u);
}

TEST_F(RecibosTest, AFailedSaveStoresNeitherTheReceiptNorItsNumber)
{
    // A creditor's name of 101 characters is too long to store, so the save fails in the database
    // and not in the checks of recusaRecibo.
    Recibo longo = recibo(QStringLiteral("P"), QStringLiteral("CLINICA"), QString(101, u'X'), 10);
    EXPECT_THROW(gravaRecibo(db(), longo), zk::Error);
    // The number's row is undone together with the receipt; both belong to one transaction.
    EXPECT_EQ(contaNumeros(), 0);
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM RECIBO")).toInt(), 0);
    // The generator's number is spent; the next receipts follow it.
    const Recibo a
        = gravaRecibo(db(), recibo(QStringLiteral("P"), QStringLiteral("CLINICA"), QStringLiteral("ANA"), 10));
    const Recibo b
        = gravaRecibo(db(), recibo(QStringLiteral("P"), QStringLiteral("CLINICA"), QStringLiteral("BIA"), 10));
    // Compared with the previous number instead of a fixed one, as the failed save has used up a
    // number.
    EXPECT_EQ(b.numero, a.numero + 1);
    const auto linhas
        = listagemRecibos(db(), pesquisaRecibos(db(), { PesquisaRecibo::Numero }), PesquisaRecibo::Numero);
    // The number spent by the failed save has no row in NR_RECIBO, so it gets no "Excluído" line:
    // that mark is for numbers issued and later deleted.
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(contaNumeros(), 2);
}

TEST_F(RecibosTest, AlteringAReceiptAnotherDeskChangedIsRefused)
{
    Recibo a = gravaRecibo(db(), recibo(QStringLiteral("P"), QStringLiteral("CLINICA"), QStringLiteral("ANA"), 10));
    // Taken before the other desk saves, so it is out of date when used below.
    const QVariantMap carregado = carregaRecibo(db(), a.idRecibo);
    // A second connection to the same database, which plays the other desk.
    auto outra = outraMesa();
    Recibo deles = leRecibo(*outra, a.idRecibo);
    deles.historico = QStringLiteral("OUTRA");
    // The other desk passes a row it has just loaded, so its own save goes through.
    gravaRecibo(*outra, deles, carregaRecibo(*outra, a.idRecibo));
    a.valor = reais(99);
    // The two desks changed different fields, one the amount and the other the text; the save is
    // refused all the same, and so is the delete.
    EXPECT_THROW(gravaRecibo(db(), a, carregado), zk::ConflictError);
    EXPECT_THROW(eliminaRecibo(db(), a.idRecibo, carregado), zk::ConflictError);
    // Still 10, so nothing of the refused 99 was stored.
    EXPECT_EQ(leRecibo(db(), a.idRecibo).valor, reais(10));
}

TEST_F(RecibosTest, Searches)
{
    gravaRecibo(db(),
        recibo(QStringLiteral("P"), QStringLiteral("CLINICA"), QStringLiteral("JOÃO"), 10, {}, QDate(2024, 3, 5)));
    gravaRecibo(db(),
        recibo(QStringLiteral("R"), QStringLiteral("ACME"), QStringLiteral("CLINICA"), 20, {}, QDate(2024, 3, 20)));
    gravaRecibo(
        db(), recibo(QStringLiteral("P"), QStringLiteral("CLINICA"), QStringLiteral("ANA"), 30, {}, QDate(2024, 4, 1)));
    // Gives creditor and number of each receipt found, in the order returned, so the expected
    // texts check the order too. The numbers 1 to 3 follow from the order of the saves above.
    const auto nomes = [&](const FiltroRecibo& f) {
        QStringList r;
        for (const Recibo& x : pesquisaRecibos(db(), f))
            r << x.recebedor + QLatin1Char('/') + QString::number(x.numero);
        return r.join(QLatin1Char(' ')).toStdString();
    };
    // Both end days count, the last one in full: the receipt of the 20th is dated 10:00.
    EXPECT_EQ(nomes({ PesquisaRecibo::Periodo, QDate(2024, 3, 5), QDate(2024, 3, 20) }), "JOÃO/1 CLINICA/2");
    // Without dates the search has no limits and lists all receipts by date.
    EXPECT_EQ(nomes({ PesquisaRecibo::Periodo }), "JOÃO/1 CLINICA/2 ANA/3");
    EXPECT_EQ(nomes({ PesquisaRecibo::Numero, {}, {}, 3 }), "ANA/3");
    // Contained, whatever the case and the accents.
    EXPECT_EQ(nomes({ PesquisaRecibo::Recebedor, {}, {}, 0, QStringLiteral("joao") }), "JOÃO/1");
    // Without a text every receipt is listed, ordered by creditor and no longer by date.
    EXPECT_EQ(nomes({ PesquisaRecibo::Recebedor }), "ANA/3 CLINICA/2 JOÃO/1");
    // "cme" stands inside ACME, so the text may match anywhere in the debtor's name. The result
    // shows CLINICA because the helper prints the creditor.
    EXPECT_EQ(nomes({ PesquisaRecibo::Pagador, {}, {}, 0, QStringLiteral("cme") }), "CLINICA/2");
    // A text that reads as SQL is only a text.
    EXPECT_EQ(nomes({ PesquisaRecibo::Pagador, {}, {}, 0, QStringLiteral("' OR 1=1 --") }), "");
    EXPECT_EQ(recusaPeriodoListagem(QDate(2024, 3, 2), QDate(2024, 3, 1)),
        QStringLiteral("Data Inicial maior que Data Final"));
    // The listing needs both dates, unlike the search, which accepts a period without any.
    EXPECT_EQ(recusaPeriodoListagem(QDate(), QDate(2024, 3, 1)),
        QStringLiteral("Datas inicial e/ou final inexistente(s) ou inválida(s)."));
}

TEST_F(RecibosTest, TheAutomaticReceiptChargesThePerformedExamsOfTheRecordsOwnClient)
{
    const int acme
        = cliente(30, QStringLiteral("ACME SA"), { { QStringLiteral("CNPJ_CPF"), QStringLiteral("11222333000181") } });
    const int emp = empregado(acme, QStringLiteral("MARIA"));
    // Record type "1" is the one whose clinical exam appears as PERIÓDICO below.
    const int fic = ficha(emp, QStringLiteral("1"), em(10));
    exame(fic, "HEM");
    exame(fic, "AUD", em(10), QStringLiteral("D")); // not performed
    exame(fic, "GLI", em(10), QStringLiteral("T")); // not authorised by the employer
    const ContextoReciboFicha ctx { 1, QStringLiteral("CLINICA SAUDE LTDA") };

    // Only builds the receipt; nothing is stored and no number is issued until gravaRecibo.
    ReciboFicha r = reciboDaFichaMedica(db(), fic, ctx);
    EXPECT_FALSE(r.existente);
    EXPECT_EQ(r.recibo.pagador, QStringLiteral("ACME SA"));
    EXPECT_EQ(r.recibo.documento, QStringLiteral("11222333000181"));
    EXPECT_EQ(r.recibo.recebedor, QStringLiteral("CLINICA SAUDE LTDA"));
    // The empty type marks the automatic receipt, for which textosRecibo names the clinic as
    // creditor.
    EXPECT_EQ(r.recibo.tipo, QString());
    EXPECT_EQ(r.recibo.historico, QStringLiteral("\nExame(s) Clínico(s)/Complementar(es) do MARIA\n"));
    EXPECT_EQ(r.exameClinico, QStringLiteral("PERIÓDICO"));
    // Of the three exams only the haemogram is charged; those with status D and T are left out.
    ASSERT_EQ(r.exames.size(), 1u);
    EXPECT_EQ(r.exames[0].descricao, QStringLiteral("HEMOGRAMA"));
    // The clinical exam is charged on top of the listed exams, so the total is more than the sum
    // of r.exames.
    EXPECT_EQ(r.recibo.valor, r.valorExameClinico + r.exames[0].valor);

    // Stored and opened again: the same receipt and number are updated.
    const Recibo gravado = gravaRecibo(db(), r.recibo);
    // The same exam as the one not performed, this time done on the 11th, so the record now has
    // two exams to charge.
    exame(fic, "AUD", em(11));
    ReciboFicha de_novo = reciboDaFichaMedica(db(), fic, ctx);
    EXPECT_TRUE(de_novo.existente);
    // The receipt of a record is found again and keeps its id, so the save below updates it
    // instead of adding a second one.
    EXPECT_EQ(de_novo.recibo.idRecibo, gravado.idRecibo);
    EXPECT_EQ(de_novo.exames.size(), 2u);
    // As the receipt exists already, the save needs its stored row as well.
    const Recibo atualizado = gravaRecibo(db(), de_novo.recibo, carregaRecibo(db(), gravado.idRecibo));
    EXPECT_EQ(atualizado.numero, gravado.numero);
    // One number in all: building the receipt twice issued none, and the update kept the first.
    EXPECT_EQ(contaNumeros(), 1);
}

TEST_F(RecibosTest, TheAutomaticReceiptOfAWalkInRecordIsPricedAsTheWalkInWhoeverIsSelected)
{
    // An employee of the walk-in client, whose record names no one-off client.
    const int emp = empregado(kAvulso, QStringLiteral("PEDRO"));
    const int fic = ficha(emp, QStringLiteral("0"), em(10));
    exame(fic, "AUD");
    exame(fic, "HEM");
    const ReciboFicha r = reciboDaFichaMedica(db(), fic, { 1, QStringLiteral("CLINICA SAUDE LTDA") });
    // Without a registered walk-in person the employee is the debtor.
    EXPECT_EQ(r.recibo.pagador, QStringLiteral("PEDRO"));
    // The receipt has no document, so its text will carry no CPF or CNPJ for the debtor.
    EXPECT_EQ(r.recibo.documento, QString());
    // The walk-in client's prices are the catalogue's sale prices.
    ASSERT_EQ(r.exames.size(), 2u);
    EXPECT_EQ(r.exames[0].valor, reais(40));
    EXPECT_EQ(r.exames[1].valor, reais(25));
    EXPECT_EQ(r.valorExameClinico, reais(90));
    // 90 for the clinical exam, 40 for the audiometry and 25 for the haemogram make 155.
    EXPECT_EQ(r.recibo.valor, reais(155));
}

} // namespace
