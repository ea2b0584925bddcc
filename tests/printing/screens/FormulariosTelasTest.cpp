// The screens of the forms printed without a saved record, driven as the
// operator would over a real database, their previews caught: copies of 0
// or empty refused on every screen that asks for them, the blank ASO's
// prints and its third copy with its masked postcode and the pictures from
// memory, the blank record in both models, the referral's two forms per
// page, and the speech-therapy certificate's pages, refusals and
// confirmation, with the client carried by id and restored at close.
#include "printing/screens/FormulariosTelas.h"
#include "printing/screens/RelAsoBranco.h"
#include "printing/screens/RelAtestadoFono.h"
#include "printing/screens/RelEncameinhamento.h"
#include "printing/screens/RelFichaMedicaBranco.h"

#include "../ClinicaTeste.h"
#include "ImagemTeste.h"
#include "PreviasTeste.h"
#include "Referencia.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/view/PreviewView.h"
#include "support/Construtores.h"
#include "support/InstalacaoGuard.h"
#include "support/screens/TelaTest.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Sql = zk::data::Sql;
using zk::report::PreparedReport;

namespace {

// Fixture that joins the screen-driving base with the capture of previews: a test fills in a real
// dialog, clicks bbConfirma, then reads the prepared reports from `previas` and their window
// titles from `titulos`. Both lists keep growing until a test clears them, so index 0 means the
// first print since the last clear. SetUp leaves a clinic with a full address and the third ASO
// copy switched off; a test that needs another state updates the tables before it clicks.
class FormulariosTela : public zktest::TelaTest, protected zktest::impressao::PreviasCapturadas {
protected:
    void SetUp() override
    {
        // The base goes first, because the statements after it already use db() and dm.
        TelaTest::SetUp();
        // The clinic row needs a city that exists in this database, so its id is looked up instead
        // of fixed. ORDER BY makes FIRST 1 mean the lowest matching id rather than whichever row
        // the server returns first.
        const QVariant cidade = Sql::value(db(),
            QStringLiteral("SELECT FIRST 1 ID_CIDADE FROM CIDADES WHERE ESTADO = 'SP' AND NOME IS NOT NULL "
                           "ORDER BY ID_CIDADE"));
        // The postcode is stored as eight bare digits, 01310100; the blank ASO is later expected
        // to show it as 01310-100, which proves that the mask is applied on the way to the page.
        zktest::impressao::cadastraClinica(db(),
            { { "RAZAO_SOCIAL", "CLINICA VIVA" }, { "CNPJ_CPF", "12345678000199" }, { "ENDERECO", "RUA A, 10" },
                { "BAIRRO", "CENTRO" }, { "CEP", "01310100" }, { "CIDADE", cidade }, { "ESTADO", "SP" },
                { "TELEFONE", "3333-4444" } });
        // MATCHING on the key lets this work whether or not row 9001 is already there. The row is
        // tied to the user selected in the session.
        Sql::exec(db(),
            QStringLiteral("UPDATE OR INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO) VALUES "
                           "(9001, 1, :U) MATCHING (ID_PARAMETRO)"),
            { { "U", dm->sessao().IdUsuarioSel } });
        // With the third copy off, one requested copy is one page of the blank ASO; tests that
        // want the extra page switch it on themselves.
        Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET EMITIR_ASO_3_VIAS = 0"));
    }
    // Items of the page whose names begin with `prefixo`.
    static int conta(const zk::report::PreparedPage& p, const QString& prefixo)
    {
        // Matching is by prefix, so counting "mTitulo" also counts "mTitulo3". A page whose one
        // title is mTitulo3 gives 1 for both prefixes.
        int n = 0;
        for (const auto& it : p.items)
            n += it.name.startsWith(prefixo) ? 1 : 0;
        return n;
    }
    // Picture bytes made in memory, ready to be bound to a blob column without a file on disk.
    static QByteArray jpeg() { return zktest::impressao::jpegVermelho(40, 20); }
};

TEST_F(FormulariosTela, CopiesOfZeroOrNoneAreRefusedOnEveryScreenThatAsksForThem)
{
    // Four ways into a print, each tried with four refused quantities, make sixteen runs. The
    // factories return the QDialog base so that screens of different classes fit in one table.
    const struct {
        const char* tela;
        std::function<std::unique_ptr<QDialog>(TDMBase&)> cria;
    } telas[] = {
        { "ASO em Branco", [](TDMBase& d) { return std::make_unique<TfrmRelAsoBranco>(d); } },
        { "Ficha Médica em Branco (gráfica)",
            [](TDMBase& d) { return std::make_unique<TfrmRelFichaMedicaBranco>(d); } },
        { "Ficha Médica em Branco (padrão)",
            [](TDMBase& d) {
                // The record screen is listed twice because its radio button selects between two
                // models. Checking rbPadrao before the screen is handed back sends the second
                // entry through the standard model's print.
                auto t = std::make_unique<TfrmRelFichaMedicaBranco>(d);
                t->findChild<QRadioButton*>(QStringLiteral("rbPadrao"))->setChecked(true);
                return t;
            } },
        { "Encaminhamento", [](TDMBase& d) { return std::make_unique<TfrmRelEncameinhamento>(d); } },
    };
    // The entries cover zero, an empty box, a negative number and "0,4", a decimal comma value
    // that is above 0 yet below one whole copy.
    for (const auto& t : telas)
        for (const char* copias : { "0", "", "-3", "0,4" }) {
            // A new dialog for each entry keeps the text typed in one run from reaching the next.
            auto tela = t.cria(*dm);
            tela->show();
            digita(*tela, "edtQtdCopias", QString::fromLatin1(copias));
            // Messages left from an earlier run would satisfy the check below, so the list is
            // emptied just before the click.
            dialogos->mostrados.clear();
            clica(*tela, "bbConfirma");
            EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Quantidade de Cópias deve ser maior que 0.")))
                << t.tela << " " << copias;
            // Nothing clears `previas` inside these loops: a print let through by one entry makes
            // the later ones fail too, so the first failure is the one to read.
            EXPECT_TRUE(previas.isEmpty()) << t.tela << " " << copias;
        }
}

TEST_F(FormulariosTela, EnterMovesOnAndEscMovesBackWithoutClosing)
{
    TfrmRelFichaMedicaBranco tela(*dm);
    tela.show();
    // QApplication::focusWidget() answers for the active window, so the screen is activated before
    // focus is examined; the ASSERT on the edit box confirms that this worked.
    QApplication::setActiveWindow(&tela);
    auto* copias = acha<QLineEdit>(tela, "edtQtdCopias");
    copias->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), copias);
    tecla(tela, "edtQtdCopias", Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), copias);
    EXPECT_TRUE(previas.isEmpty());
    // The widget that received the focus is taken as found, without fixing its name, so the tab
    // order may change without breaking this test.
    QWidget* seguinte = QApplication::focusWidget();
    ASSERT_NE(seguinte, nullptr);
    // A plain QDialog rejects itself on Escape. The key must instead return the focus to the
    // previous field, which is why the screen is also checked to be still visible.
    QTest::keyClick(seguinte, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), copias);
    EXPECT_TRUE(tela.isVisible());
}

TEST_F(FormulariosTela, BlankAsoPrintsEachCopyWithItsThirdCopyWhenSwitchedOn)
{
    TfrmRelAsoBranco tela(*dm);
    tela.show();
    digita(tela, "edtQtdCopias", QStringLiteral("3"));
    clica(tela, "bbConfirma");
    ASSERT_EQ(previas.size(), 1);
    EXPECT_EQ(titulos.value(0), QStringLiteral("ASO em Branco"));
    // Three copies give three pages, each with two ASO titles and no third-copy title.
    ASSERT_EQ(previas.at(0).pageCount(), 3);
    for (const auto& p : previas.at(0).pages) {
        EXPECT_EQ(conta(p, QStringLiteral("mTitulo")), 2);
        EXPECT_EQ(conta(p, QStringLiteral("mTitulo3")), 0);
    }

    // The switch changes while the screen stays open, so the next click must pick up the new value
    // without the dialog being rebuilt.
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET EMITIR_ASO_3_VIAS = 1"));
    previas.clear();
    clica(tela, "bbConfirma");
    ASSERT_EQ(previas.size(), 1);
    const PreparedReport& r = previas.at(0);
    ASSERT_EQ(r.pageCount(), 6);
    for (int i = 0; i < r.pageCount(); ++i) {
        // Pages now alternate: 0, 2 and 4 hold the usual two titles, while 1, 3 and 5 hold the
        // third copy. On those the count for "mTitulo" is 1 because the prefix also matches
        // mTitulo3. Three copies of two pages make the six expected above.
        const bool terceira = i % 2 == 1;
        EXPECT_EQ(conta(r.pages.at(i), QStringLiteral("mTitulo")), terceira ? 1 : 2) << i;
        EXPECT_EQ(conta(r.pages.at(i), QStringLiteral("mTitulo3")), terceira ? 1 : 0) << i;
    }
    // The stored digits 01310100 come out masked and joined to the state by a hyphen.
    EXPECT_TRUE(r.plainText().contains(QStringLiteral("-01310-100-SP")));
    EXPECT_EQ(r.name, QStringLiteral("frRelAsoBranco"));

    // The installation variant's own layout, with the same copies.
    zktest::InstalacaoGuard inst;
    // The dialog still holds quantity 3 and the third copy is still on, so the variant must again
    // give six pages; what changes is the name of the layout.
    inst.define(QStringLiteral("VariantesInstalacao"), QStringLiteral("Variante30"));
    previas.clear();
    clica(tela, "bbConfirma");
    ASSERT_EQ(previas.size(), 1);
    EXPECT_EQ(previas.at(0).name, QStringLiteral("frRelAsoBranco1"));
    EXPECT_EQ(previas.at(0).pageCount(), 6);
}

TEST_F(FormulariosTela, BlankAsoReference)
{
    // The footer message and the third copy are both on, so the reference covers them. No quantity
    // is typed, which means the screen's initial value decides how many pages the reference holds.
    Sql::exec(db(),
        QStringLiteral("UPDATE PARAMETROS_GERAIS SET EMITIR_ASO_3_VIAS = 1, ASO_MENSAGEM = 'TRAGA SEU "
                       "DOCUMENTO', ASO_MENSAGEM_MOSTRAR = 1"));
    TfrmRelAsoBranco tela(*dm);
    tela.show();
    clica(tela, "bbConfirma");
    ASSERT_EQ(previas.size(), 1);
    zktest::impressao::confereReferencia(QStringLiteral("frRelAsoBranco"), previas.at(0).dump());
}

TEST_F(FormulariosTela, PicturesReachTheFormsFromMemoryOnlyWhenSwitchedOn)
{
    // The switches are crossed on purpose: logo on and watermark off for the ASO, the reverse for
    // the record. Both columns receive the same JPEG, so a difference on the page can come from
    // the switches alone, and a form that read the other's switch would fail.
    Sql::exec(db(),
        QStringLiteral("UPDATE PARAMETROS SET LOGOTIPO_EMPRESA = :L, MARCA_DAGUA = :L, "
                       "MOSTRAR_LOGOTIPO_NO_ASO = 1, MOSTRAR_MARCA_DAGUA_ASO = 0, "
                       "MOSTRAR_LOGOTIPO_FICHA_MEDICA = 0, MOSTRAR_MARCA_DAGUA_FICHA_ME = 1"),
        { { "L", jpeg() } });
    // Tells an object without a picture from an object that is not on the page. Without
    // ADD_FAILURE, a renamed object would return false and quietly satisfy the EXPECT_FALSE
    // checks. pages.value(0) yields an empty page when the report has none, so that case also ends
    // in the failure.
    const auto imagem = [](const PreparedReport& r, const QString& nome) {
        for (const auto& it : r.pages.value(0).items)
            if (it.name == nome)
                return !it.image.isNull();
        ADD_FAILURE() << "sem " << nome.toStdString();
        return false;
    };
    TfrmRelAsoBranco aso(*dm);
    aso.show();
    clica(aso, "bbConfirma");
    TfrmRelFichaMedicaBranco ficha(*dm);
    ficha.show();
    clica(ficha, "bbConfirma");
    // Nothing is cleared between the two clicks, so index 0 is the ASO and index 1 the record.
    ASSERT_EQ(previas.size(), 2);
    EXPECT_TRUE(imagem(previas.at(0), QStringLiteral("Logotipo1")));
    EXPECT_TRUE(imagem(previas.at(0), QStringLiteral("Logotipo2")));
    EXPECT_FALSE(imagem(previas.at(0), QStringLiteral("MarcaDagua1")));
    EXPECT_FALSE(imagem(previas.at(1), QStringLiteral("Logotipo1")));
    EXPECT_TRUE(imagem(previas.at(1), QStringLiteral("MarcaDagua1")));
}

TEST_F(FormulariosTela, BlankRecordGraphicModelHasTwoPagesPerCopyAndSystemModelTheFourteenTopics)
{
    TfrmRelFichaMedicaBranco tela(*dm);
    tela.show();
    digita(tela, "edtQtdCopias", QStringLiteral("2"));
    clica(tela, "bbConfirma");
    ASSERT_EQ(previas.size(), 1);
    EXPECT_EQ(titulos.value(0), QStringLiteral("Ficha Médica"));
    const PreparedReport& g = previas.at(0);
    ASSERT_EQ(g.pageCount(), 4);
    // Two copies of two pages: 0 and 2 are fronts, recognised by the title, and 1 and 3 are backs,
    // recognised by the physical examination.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(conta(g.pages.at(i), QStringLiteral("mTitulo")), i % 2 == 0 ? 1 : 0) << i;
        EXPECT_EQ(conta(g.pages.at(i), QStringLiteral("mExameFisico")), i % 2 == 1 ? 1 : 0) << i;
        for (const auto& it : g.pages.at(i).items)
            if (it.kind == zk::report::ObjectKind::CheckBox) {
                // The form is meant to be filled in by hand, so no box may arrive ticked.
                EXPECT_FALSE(it.checked) << it.name.toStdString();
            }
    }

    acha<QRadioButton>(tela, "rbPadrao")->setChecked(true);
    // One and five copies must both prepare fourteen topics, not fourteen and seventy: in this
    // model the quantity does not repeat the content of the prepared report.
    for (const char* copias : { "1", "5" }) {
        previas.clear();
        // The title is read at index 0, where the graphic model's title would otherwise still be.
        titulos.clear();
        digita(tela, "edtQtdCopias", QString::fromLatin1(copias));
        clica(tela, "bbConfirma");
        ASSERT_EQ(previas.size(), 1);
        EXPECT_EQ(titulos.value(0), QStringLiteral("Ficha Médica em Branco (Modelo Padrão)"));
        QStringList topicos;
        // Topics are gathered across the pages, so the check does not depend on where the page
        // breaks fall.
        for (const auto& p : previas.at(0).pages)
            for (const auto& it : p.items)
                if (it.name == QLatin1String("mTopico"))
                    topicos << it.text;
        ASSERT_EQ(topicos.size(), 14) << copias;
        EXPECT_EQ(topicos.first(), QStringLiteral("01 - Queixa Ocupacional"));
        EXPECT_EQ(topicos.at(8), QStringLiteral("09 - Aparelho Ósteo-Muscular"));
        EXPECT_EQ(topicos.last(), QStringLiteral("14 - Conclusão"));
    }
}

TEST_F(FormulariosTela, ReferralFormsTwoPerLandscapePage)
{
    // A null quantity leaves the box as the screen opens it and expects four forms on two pages.
    // An odd number leaves the last page half used: 3 becomes pages of 2 and 1.
    const struct {
        const char* quantidade;
        QVector<int> porPagina;
    } casos[] = { { nullptr, { 2, 2 } }, { "3", { 2, 1 } }, { "8", { 2, 2, 2, 2 } }, { "1", { 1 } } };
    for (const auto& c : casos) {
        // The screen is rebuilt for each case; a reused one would still hold the previously typed
        // number when the initial value is under test.
        TfrmRelEncameinhamento tela(*dm);
        tela.show();
        if (c.quantidade)
            digita(tela, "edtQtdCopias", QString::fromLatin1(c.quantidade));
        previas.clear();
        clica(tela, "bbConfirma");
        ASSERT_EQ(previas.size(), 1);
        const PreparedReport& r = previas.at(0);
        // Comparing the whole list checks the number of pages and the forms on each of them at
        // once.
        QVector<int> formularios;
        for (const auto& p : r.pages) {
            EXPECT_EQ(p.orientation, QPageLayout::Landscape);
            formularios << conta(p, QStringLiteral("mTitulo"));
        }
        EXPECT_EQ(formularios, c.porPagina) << (c.quantidade ? c.quantidade : "padrão");
    }
    // Titles are not cleared in the loop, so this is the first case's. The reference below takes
    // the last preview, the single form of quantity "1"; reordering the cases would change what is
    // compared.
    EXPECT_EQ(titulos.value(0), QStringLiteral("Formulário de Encaminhamento"));
    zktest::impressao::confereReferencia(QStringLiteral("frRelEncaminhamento"), previas.last().dump());
}

// Adds two clients that differ by id but not by name, with three employees and one, and a single
// professional to sign the certificate.
class AtestadoFonoTela : public FormulariosTela {
protected:
    void SetUp() override
    {
        FormulariosTela::SetUp();
        alfa = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "MESMO NOME" } });
        beta = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "MESMO NOME" } });
        // Inserted out of alphabetical order, so a sorted list cannot be mistaken for insertion
        // order.
        for (const char* n : { "ZELIA", "BRUNA", "CARLOS" })
            zktest::makeEmployee(db(), alfa, { { "NOME", n } });
        zktest::makeEmployee(db(), beta, { { "NOME", "OUTRA EMPRESA" } });
        // Number 77 is what the certificate must print as "CRFa 77"; id 901 lets a later test make
        // this professional inactive.
        Sql::exec(
            db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, CRM) VALUES (901, 'LIA', 'F', '77')"));
        // Selected before a screen is built, since the screen opens on this client and has to
        // return to it.
        dm->cliente().seleciona(alfa);
    }
    int alfa = 0, beta = 0;
};

TEST_F(AtestadoFonoTela, PrintsOnePagePerChosenEmployeeInNameOrderAfterTheConfirmation)
{
    {
        TfrmRelAtestadoFono tela(*dm);
        tela.show();
        auto* grade = acha<QTableWidget>(tela, "dbgEmpregados");
        ASSERT_EQ(grade->rowCount(), 3);
        digita(tela, "edtValidade", QStringLiteral("12"));
        // A fixed issue date keeps the text equal to the stored reference on whatever day the test
        // runs.
        acha<zk::grid::DateEdit>(tela, "edtDataEmissao")->setDate(QDate(2026, 3, 5));
        QStringList confirmados;
        // The reaction is set before the click, because the confirmation opens and is answered
        // while that click is still being handled. Names are in column 1 of its grid, but in
        // column 2 of the screen's own grid, whose column 0 holds the check boxes.
        quandoAbrir<FormulariosTelas::ConfirmacaoEmpregados>([&](FormulariosTelas::ConfirmacaoEmpregados& c) {
            auto* g = c.findChild<QTableWidget*>(QStringLiteral("dbgEmpregados"));
            for (int i = 0; i < g->rowCount(); ++i)
                confirmados << g->item(i, 1)->text();
            c.findChild<QPushButton*>(QStringLiteral("bbConfirma"))->click();
        });
        clica(tela, "bbConfirma");
        // The test ticks nobody, so this also shows that the employees start out chosen.
        EXPECT_EQ(confirmados, (QStringList { "BRUNA", "CARLOS", "ZELIA" }));
        ASSERT_EQ(previas.size(), 1);
        EXPECT_EQ(titulos.value(0), QStringLiteral("Atestado Fonoaudiológico"));
        const PreparedReport& r = previas.at(0);
        ASSERT_EQ(r.pageCount(), 3);
        const char* nomes[] = { "BRUNA", "CARLOS", "ZELIA" };
        for (int i = 0; i < 3; ++i) {
            // Objects are joined with line breaks so that the end of one and the start of the next
            // cannot form a false match.
            QString texto;
            for (const auto& it : r.pages.at(i).items)
                texto += it.text + QLatin1Char('\n');
            EXPECT_TRUE(texto.contains(QStringLiteral("o(a) paciente %1,").arg(QLatin1String(nomes[i])))) << i;
            EXPECT_TRUE(texto.contains(QStringLiteral("validade de 12 meses"))) << i;
            EXPECT_TRUE(texto.contains(QStringLiteral("CRFa 77"))) << i;
        }
        zktest::impressao::confereReferencia(QStringLiteral("frxAtestadoFono"), r.dump());

        // Cancelling the confirmation prints nothing and keeps the choices.
        previas.clear();
        quandoAbrir<FormulariosTelas::ConfirmacaoEmpregados>([](FormulariosTelas::ConfirmacaoEmpregados& c) {
            c.findChild<QPushButton*>(QStringLiteral("bbCancela"))->click();
        });
        clica(tela, "bbConfirma");
        EXPECT_TRUE(previas.isEmpty());
        // Row 0 is still ticked, so the operator can confirm again without choosing anew.
        EXPECT_EQ(grade->item(0, 0)->checkState(), Qt::Checked);
    }
}

TEST_F(AtestadoFonoTela, RefusalsAndTheClientOfTheSameNameCarriedById)
{
    TfrmRelAtestadoFono tela(*dm);
    tela.show();
    auto* clientes = acha<QComboBox>(tela, "cbCliente");
    auto* grade = acha<QTableWidget>(tela, "dbgEmpregados");
    // The combo carries the client's id as item data. Both entries show the same text, so findData
    // on the id is what tells them apart.
    ASSERT_EQ(clientes->currentData().toInt(), alfa);
    // The other client of the same name lists its own employees and becomes
    // the program's selected client while the screen is open.
    clientes->setCurrentIndex(clientes->findData(beta));
    ASSERT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(grade->item(0, 2)->text(), QStringLiteral("OUTRA EMPRESA"));
    EXPECT_EQ(dm->cliente().id(), beta);
    clientes->setCurrentIndex(clientes->findData(alfa));
    ASSERT_EQ(grade->rowCount(), 3);

    // Clears old messages, clicks, then expects this refusal and no print. `previas` is not
    // cleared anywhere in this test, so its being empty covers everything since the start.
    const auto recusa = [&](const QString& mensagem) {
        dialogos->mostrados.clear();
        clica(tela, "bbConfirma");
        EXPECT_TRUE(dialogos->mostrou(mensagem)) << mensagem.toStdString();
        EXPECT_TRUE(previas.isEmpty());
    };
    // One condition is broken at a time and mended before the next, so each message can be traced
    // to a single cause.
    digita(tela, "edtValidade", QStringLiteral("0"));
    recusa(QStringLiteral("Favor informar a validade do atestado."));
    digita(tela, "edtValidade", QStringLiteral("12"));
    clica(tela, "bbLimpaSelecao");
    recusa(QStringLiteral("Você deve checar pelo menos um empregado"));
    clica(tela, "bbSelecionaTodos");
    Sql::exec(db(), QStringLiteral("UPDATE MEDICO SET INATIVO = 1 WHERE ID_MEDICO = 901"));
    // A second screen is opened after the update so that its list of professionals is loaded
    // without the inactive one.
    TfrmRelAtestadoFono semFono(*dm);
    semFono.show();
    EXPECT_EQ(acha<QComboBox>(semFono, "cbMedicoCoordenador")->count(), 0);
    dialogos->mostrados.clear();
    clica(semFono, "bbConfirma");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Profissional fonoaudiólogo inexistente")));
    EXPECT_TRUE(previas.isEmpty());
}

TEST_F(AtestadoFonoTela, ClosingRestoresTheSelectedClient)
{
    {
        // The block ends the dialog's life: its destruction, not a button, is what must bring the
        // first client back, so the final check stands outside the braces.
        TfrmRelAtestadoFono tela(*dm);
        auto* clientes = acha<QComboBox>(tela, "cbCliente");
        clientes->setCurrentIndex(clientes->findData(beta));
        EXPECT_EQ(dm->cliente().id(), beta);
    }
    EXPECT_EQ(dm->cliente().id(), alfa);
}

} // namespace
