// The receipt screen offscreen: the receipt right at every opening, a
// receipt issued, numbered and printed from the form with its amount in
// words, and the automatic receipt of a medical record stored once and
// updated only with the alteration right.
#include "billing/Recibos.h"
#include "billing/screens/RelRecibo.h"
#include "billing/screens/ValorPorExtensoLabel.h"
#include "core/DMBase.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/report/view/PreviewView.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Faturamento;
namespace Sql = zk::data::Sql;

namespace {

// Fixture for the tests that open the screen. It swaps the print preview for a handler that keeps
// each report as text in `impressos`, and sets the user's rights through the session. The tests
// then judge the screen by three traces: what was printed, which dialogs appeared and what the
// RECIBO table holds.
class RecibosTelas : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        // Each entry is the title, a bar and the dumped report, in print order, so `impressos[2]`
        // is the third print of the test. The lambda holds `this`, so it must not outlive the
        // fixture.
        zk::report::setPreviewHandler([this](const zk::report::PreparedReport& r, const QString& titulo) {
            impressos << titulo + QLatin1Char('|') + r.dump();
        });
        direitos(true, true);
    }
    void TearDown() override
    {
        // Removed before the fixture goes away, because the handler writes into its `impressos`
        // member.
        zk::report::setPreviewHandler({});
        TelaTest::TearDown();
    }
    // Can be called again in mid-test; screens opened afterwards meet the new rights. The deletion
    // right stays on in both cases, and the company name set here is what the screen shows as the
    // clinic's side of a receipt.
    void direitos(bool emissao, bool altera)
    {
        zktest::ajustaSessao(*dm, [&](Sessao& s) {
            s.Direitos.Verif_EmissaoRecibo = emissao;
            s.Direitos.Verif_AlteraRecibo = altera;
            s.Direitos.Verif_EliminaRecibo = true;
            s.RazaoSocialEmpresa = QStringLiteral("CLINICA ZETA");
        });
    }
    int fichaComExames()
    {
        auto& c = dm->dbTolvane();
        // UPDATE OR INSERT with MATCHING makes this repeatable: an exam type AUD already there is
        // set back to the price 40 instead of being duplicated.
        Sql::exec(c,
            QStringLiteral("UPDATE OR INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, VALOR, OBS, "
                           "DESCRICAO) VALUES (1, 'COMPLEMENT', 'AUD', 40, '.', 'AUDIOMETRIA') MATCHING "
                           "(ID_EMPRESA, CODIGO_SERVICO, CODIGO)"));
        // The client, the employee and the record are made in this order because each needs the id
        // of the one before. The client's name, ACME SA, is later expected as the payer of the
        // automatic receipt.
        const int cli = zktest::makeClient(c, { { "RAZAO_SOCIAL", "ACME SA" }, { "CNPJ_CPF", "11222333000181" } });
        const int emp = zktest::makeEmployee(c, cli, { { "NOME", "MARIA" } });
        const int f = zktest::makeRecord(c, emp, { { "TIPO_EXAME", "1" } });
        exame(f, "AUD");
        return f;
    }
    // Only the exam's code goes in here. Its price and description stand in TIPO_EXAME, so a test
    // that adds a new code writes that row first.
    void exame(int ficha, const char* codigo)
    {
        Sql::exec(dm->dbTolvane(),
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO) VALUES "
                           "(:F, :X, CURRENT_TIMESTAMP, 'N')"),
            { { QStringLiteral("F"), ficha }, { QStringLiteral("X"), QString::fromLatin1(codigo) } });
    }
    // Opens the screen as the record print dispatcher does.
    void abreAutomatico(TfrmRelRecibo& t, int ficha)
    {
        // The properties are set before `show()` so that they are in place when the opening runs;
        // `processEvents()` then lets the opening finish before the caller checks anything.
        t.setProperty("IdFicha", ficha);
        t.setProperty("OrigemFichaMedica", true);
        t.setProperty("ReciboAutomatico", true);
        t.show();
        QApplication::processEvents();
    }
    // Counts the whole table, not one record's receipts, so the expected totals assume that a test
    // starts with no receipts.
    int recibos() { return Sql::value(dm->dbTolvane(), QStringLiteral("SELECT COUNT(*) FROM RECIBO")).toInt(); }
    QStringList impressos;
};

TEST_F(RecibosTelas, EveryOpeningChecksTheReceiptRight)
{
    // The alteration right stays on, so a refusal can only come from the missing issuing right.
    direitos(false, true);
    const int f = fichaComExames();
    {
        TfrmRelRecibo t(*dm);
        t.show();
        QApplication::processEvents();
        EXPECT_FALSE(t.isVisible());
    }
    TfrmRelRecibo t(*dm);
    // The second opening takes the automatic path with a record that has an exam to charge. The
    // dialog list covers both openings, hence the same text twice, and nothing may have been
    // stored or printed.
    abreAutomatico(t, f);
    EXPECT_FALSE(t.isVisible());
    EXPECT_EQ(dialogos->textos(), (QStringList { QStringLiteral("Acesso negado"), QStringLiteral("Acesso negado") }));
    EXPECT_EQ(recibos(), 0);
    EXPECT_TRUE(impressos.isEmpty());
}

TEST_F(RecibosTelas, AReceiptIssuedFromTheFormIsNumberedAndPrinted)
{
    TfrmRelRecibo t(*dm);
    t.show();
    QApplication::processEvents();
    clica(t, "bbInclui");
    EXPECT_EQ(acha<QLineEdit>(t, "dbePagador")->text(), QStringLiteral("CLINICA ZETA"));
    EXPECT_EQ(acha<QLabel>(t, "lNumero")->text(), QStringLiteral("EM INCLUSÃO"));
    digita(t, "dbeRecebedor", QStringLiteral("JOSE DA SILVA"));
    digita(t, "edtValor", QStringLiteral("1.500,00"));
    // The dot groups thousands and the comma marks the cents, so 1.500,00 is one thousand five
    // hundred. The words follow the typing, before anything is saved.
    EXPECT_EQ(acha<QLabel>(t, "lValor")->text(), QStringLiteral("UM MIL E QUINHENTOS REAIS"));
    // A refused text keeps the words of the last amount taken.
    QTest::keyClicks(acha<QLineEdit>(t, "edtValor"), QStringLiteral("x"));
    EXPECT_EQ(acha<QLabel>(t, "lValor")->text(), QStringLiteral("UM MIL E QUINHENTOS REAIS"));
    // A single decimal digit counts as tenths: 150,5 is 150 reais and 50 cents, which the printed
    // receipt must show as R$ 150,50.
    digita(t, "edtValor", QStringLiteral("150,5"));
    // A document of another length says what it should be.
    digita(t, "dbeCNPJ", QStringLiteral("1234"));
    // QLineEdit emits this signal on Return or when focus leaves; emitting it by hand runs the
    // check without depending on focus in an offscreen run.
    emit acha<QLineEdit>(t, "dbeCNPJ")->editingFinished();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Documento inválido: um CPF tem 11 dígitos e um CNPJ, 14.")));
    digita(t, "dbeCNPJ", QStringLiteral("12345678909"));
    clica(t, "bbGrava");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Favor preencher o campo \"Referente\".")));
    // The refused save leaves the edit open with its data, so the test only fills in the missing
    // field and saves again.
    EXPECT_TRUE(t.editando());
    acha<QPlainTextEdit>(t, "dbmReferente")->setPlainText(QStringLiteral("CONSULTA"));
    clica(t, "bbGrava");
    EXPECT_FALSE(t.editando());
    EXPECT_EQ(acha<QLabel>(t, "lNumero")->text(), QStringLiteral("000001"));
    // One print after two clicks on save shows that the refused attempt printed nothing.
    ASSERT_EQ(impressos.size(), 1);
    // Eleven digits make the document a CPF, and the punctuation is added for the print:
    // 12345678909 becomes 123.456.789-09.
    EXPECT_TRUE(impressos[0].contains(
        QStringLiteral("JOSE DA SILVA, portador do CPF nº 123.456.789-09, recebeu de CLINICA ZETA")))
        << impressos[0].toStdString();
    EXPECT_TRUE(impressos[0].contains(QStringLiteral("R$ 150,50")));
    ASSERT_EQ(t.recibos().size(), 1u);
    // The stored document keeps the bare digits.
    EXPECT_EQ(t.recibos()[0].documento, QStringLiteral("12345678909"));
}

// The register opens on its list: with receipts in it they can be altered
// and deleted; an empty list leaves both off.
TEST_F(RecibosTelas, TheListedReceiptsCanBeAlteredAndDeletedFromTheStart)
{
    {
        TfrmRelRecibo t(*dm);
        t.show();
        QApplication::processEvents();
        EXPECT_FALSE(acha<QPushButton>(t, "bbAltera")->isEnabled());
        EXPECT_FALSE(acha<QPushButton>(t, "bbElimina")->isEnabled());
    }
    // Stored directly, without the form, so the next screen finds a receipt already there when it
    // opens. The value is 1000 centavos, which is 10,00.
    Recibo r;
    r.tipo = QStringLiteral("P");
    r.pagador = QStringLiteral("CLINICA ZETA");
    r.recebedor = QStringLiteral("JOSE");
    r.valor = Moeda::fromCentavos(1000);
    r.data = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
    r.historico = QStringLiteral("CONSULTA");
    gravaRecibo(dm->dbTolvane(), r);
    TfrmRelRecibo t(*dm);
    t.show();
    QApplication::processEvents();
    ASSERT_EQ(t.recibos().size(), 1u);
    EXPECT_TRUE(acha<QPushButton>(t, "bbAltera")->isEnabled());
    EXPECT_TRUE(acha<QPushButton>(t, "bbElimina")->isEnabled());
    // No row is clicked first: the receipt must already be current after the opening for its data
    // to reach the form.
    clica(t, "bbAltera");
    EXPECT_TRUE(t.editando());
    EXPECT_EQ(acha<QLineEdit>(t, "dbeRecebedor")->text(), QStringLiteral("JOSE"));
}

// A receipt included while a medical record is open belongs to that record;
// from the menu it belongs to none.
TEST_F(RecibosTelas, AReceiptIncludedFromAnOpenRecordTakesTheRecord)
{
    const int f = fichaComExames();
    for (const bool daFicha : { true, false }) {
        SCOPED_TRACE(daFicha ? "from the record" : "from the menu");
        TfrmRelRecibo t(*dm);
        if (daFicha) {
            t.setProperty("IdFicha", f);
            t.setProperty("OrigemFichaMedica", true);
            // With the automatic mode off, the screen stays open for the user to fill in, though
            // it still knows the record.
            t.setProperty("ReciboAutomatico", false);
        }
        t.show();
        QApplication::processEvents();
        clica(t, "bbInclui");
        digita(t, "dbeRecebedor", QStringLiteral("JOSE DA SILVA"));
        digita(t, "edtValor", QStringLiteral("10,00"));
        acha<QPlainTextEdit>(t, "dbmReferente")->setPlainText(QStringLiteral("CONSULTA"));
        clica(t, "bbGrava");
        ASSERT_FALSE(t.editando()) << dialogos->textos().join(u'\n').toStdString();
        // The second pass finds the first pass's receipt in the table too, so the highest id picks
        // the one just saved.
        const auto l = Sql::rows(
            dm->dbTolvane(), QStringLiteral("SELECT ID_FICHA, TIPO_EXAME FROM RECIBO ORDER BY ID_RECIBO DESC ROWS 1"));
        ASSERT_EQ(l.size(), 1u);
        // A NULL column reads as 0 here and as empty text below, so the menu case passes for
        // either form of "no record".
        EXPECT_EQ(l.front().value(0).toInt(), daFicha ? f : 0);
        EXPECT_EQ(l.front().value(1).toString().trimmed(), daFicha ? QStringLiteral("1") : QString());
    }
}

TEST_F(RecibosTelas, ChangingTheTypeSwapsTheNamesAndTheDocumentLabel)
{
    TfrmRelRecibo t(*dm);
    t.show();
    QApplication::processEvents();
    clica(t, "bbInclui");
    digita(t, "dbeRecebedor", QStringLiteral("JOSE"));
    // The label is found through its buddy, the document field, because its text is what changes.
    // Without a match the lambda gives null, and the assertion below stops the test before it is
    // used.
    auto* rotulo = [&] {
        for (QLabel* l : t.findChildren<QLabel*>())
            if (l->buddy() == acha<QLineEdit>(t, "dbeCNPJ"))
                return l;
        return static_cast<QLabel*>(nullptr);
    }();
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->text(), QStringLiteral("CPF/CNPJ DO CREDOR (sem separadores)"));
    EXPECT_FALSE(acha<QLineEdit>(t, "dbePagador")->isEnabled()); // the clinic's side is locked
    // The clinic moves from payer to receiver and JOSE takes its place. The lock moves with the
    // clinic, and the document label keeps pointing at the other party, now the debtor.
    acha<QRadioButton>(t, "rbRecebendo")->setChecked(true);
    EXPECT_EQ(acha<QLineEdit>(t, "dbePagador")->text(), QStringLiteral("JOSE"));
    EXPECT_EQ(acha<QLineEdit>(t, "dbeRecebedor")->text(), QStringLiteral("CLINICA ZETA"));
    EXPECT_EQ(rotulo->text(), QStringLiteral("CPF/CNPJ DO DEVEDOR (sem separadores)"));
    EXPECT_TRUE(acha<QLineEdit>(t, "dbePagador")->isEnabled());
    EXPECT_FALSE(acha<QLineEdit>(t, "dbeRecebedor")->isEnabled());
    // Closing with the edit pending is refused.
    clica(t, "bbFecha");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Edição pendende. Grave ou Cancele a edição")));
    EXPECT_TRUE(t.isVisible());
    clica(t, "bbCancela");
}

TEST_F(RecibosTelas, TheAutomaticReceiptIsStoredOnceAndUpdatedOnlyWithTheAlterationRight)
{
    const int f = fichaComExames();
    {
        TfrmRelRecibo t(*dm);
        abreAutomatico(t, f);
        // The automatic opening does its work and closes by itself, with no click from the user.
        EXPECT_FALSE(t.isVisible());
    }
    ASSERT_EQ(recibos(), 1);
    // The count checked just above guards this dereference. The copy is the baseline for the
    // number and value after the later openings.
    const Recibo primeiro = *reciboDaFicha(dm->dbTolvane(), f);
    EXPECT_EQ(primeiro.pagador, QStringLiteral("ACME SA"));
    EXPECT_EQ(primeiro.recebedor, QStringLiteral("CLINICA ZETA"));
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_TRUE(impressos[0].contains(QStringLiteral("AUDIOMETRIA")));

    // A new exam: without the alteration right the stored receipt prints as it is.
    Sql::exec(dm->dbTolvane(),
        QStringLiteral("UPDATE OR INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, "
                       "VALOR, OBS, DESCRICAO) VALUES (1, 'COMPLEMENT', 'HEM', 25, '.', "
                       "'HEMOGRAMA') MATCHING (ID_EMPRESA, CODIGO_SERVICO, CODIGO)"));
    exame(f, "HEM");
    direitos(true, false);
    {
        TfrmRelRecibo t(*dm);
        abreAutomatico(t, f);
    }
    // HEM is on the record by now, yet the value has not moved. The receipt is still printed,
    // which makes the second print.
    EXPECT_EQ(reciboDaFicha(dm->dbTolvane(), f)->valor, primeiro.valor);
    ASSERT_EQ(impressos.size(), 2);

    direitos(true, true);
    {
        TfrmRelRecibo t(*dm);
        abreAutomatico(t, f);
    }
    const Recibo atualizado = *reciboDaFicha(dm->dbTolvane(), f);
    // Still one row with the same number: the update changes the stored receipt in place instead
    // of issuing another.
    EXPECT_EQ(recibos(), 1);
    EXPECT_EQ(atualizado.numero, primeiro.numero);
    // The increase is exactly the price of HEM, 25,00 or 2500 centavos.
    EXPECT_EQ(atualizado.valor, primeiro.valor + Moeda::fromCentavos(2500));
    ASSERT_EQ(impressos.size(), 3);
    EXPECT_TRUE(impressos[2].contains(QStringLiteral("HEMOGRAMA")));
}

// Runs without the fixture, since the object needs only a label and no session or database. The
// steps build on each other: each check assumes the amount, currency and case left by the lines
// before.
TEST(ValorPorExtensoLabel, KeepsItsLabelAndForgetsItWhenDestroyed)
{
    TValorPorExtenso v;
    auto* l = new QLabel;
    v.setLabelAssociado(l);
    // Attaching a label writes the current amount to it at once, here the initial zero.
    EXPECT_EQ(l->text(), QStringLiteral("ZERO REAIS"));
    v.setValor(Moeda::fromCentavos(200));
    EXPECT_EQ(l->text(), QStringLiteral("DOIS REAIS"));
    // A negative amount is refused before anything changes, so both the value and the label keep
    // the two reais.
    EXPECT_THROW(v.setValor(-1.0), zk::ValidationError);
    EXPECT_EQ(v.valor(), Moeda::fromCentavos(200));
    EXPECT_EQ(l->text(), QStringLiteral("DOIS REAIS"));
    v.setMoedaNoPlural(QStringLiteral("reais")); // only the case differs: ignored
    EXPECT_EQ(v.moedaNoPlural(), QStringLiteral("REAIS"));
    v.setMoedaNoPlural(QStringLiteral("DÓLARES"));
    EXPECT_EQ(l->text(), QStringLiteral("DOIS DÓLARES"));
    v.setTipoDoTexto(TipoTexto::Minuscula);
    EXPECT_EQ(l->text(), QStringLiteral("dois dólares"));
    // The same amount again does not touch the label.
    l->setText(QStringLiteral("x"));
    // The planted "x" would be overwritten by any refresh, so its survival shows that an equal
    // amount is skipped.
    v.setValor(Moeda::fromCentavos(200));
    EXPECT_EQ(l->text(), QStringLiteral("x"));
    // The test deletes the label while `v` still has it attached. The next amount must not reach
    // the dead widget, and the text is still worked out, with the currency and lower case set
    // earlier.
    delete l;
    v.setValor(Moeda::fromCentavos(300));
    EXPECT_EQ(v.texto(), QStringLiteral("três dólares"));
}

} // namespace
