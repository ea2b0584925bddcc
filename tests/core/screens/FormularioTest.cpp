// The address block of the core form builder, filled from the one postcode
// service (a server of the test's own on 127.0.0.1), with its city look-up.
#include "core/screens/Formulario.h"
#include "core/Enderecos.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"
#include "platform/grid/FieldBinder.h"
#include "platform/net/ServidorHttpTeste.h"
#include "support/DialogosRoteiro.h"
#include "support/InstalacaoGuard.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;

namespace {

// Shares its name with the struct the form returns, so inside the fixture that struct must be
// written Formulario::BlocoEndereco.
class BlocoEndereco : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // One column for each field of the block. CEP holds the eight digits without the hyphen,
        // and the width of ENDERECO is the limit the form's street field takes.
        Sql::exec(db(),
            QStringLiteral("CREATE TABLE FORM_END (ID INTEGER NOT NULL PRIMARY KEY, CEP VARCHAR(8), "
                           "ENDERECO VARCHAR(60), NUMERO VARCHAR(10), COMPLEMENTO VARCHAR(30), "
                           "BAIRRO VARCHAR(30), CIDADE INTEGER, ESTADO CHAR(2))"));
        Sql::exec(db(), QStringLiteral("INSERT INTO FORM_END (ID) VALUES (1)"));
        // Stored in capitals, while the postcode service answers "São José do Teste": the city is
        // found only if the comparison ignores case.
        Sql::exec(db(),
            QStringLiteral("INSERT INTO CIDADES (ID_CIDADE, ESTADO, NOME) VALUES (990001, 'SP', 'SÃO JOSÉ DO TESTE')"));
        ds = std::make_unique<zk::data::DataSet>(db());
        ds->setSql(QStringLiteral("SELECT * FROM FORM_END WHERE ID = 1"));
        // The table and its key are named before opening, so that post() can write the edited row
        // back.
        ds->setTable(QStringLiteral("FORM_END"), { QStringLiteral("ID") });
        ds->open();
        binder = std::make_unique<zk::grid::FieldBinder>(ds.get());
        area = std::make_unique<QWidget>();
    }
    Formulario::BlocoEndereco monta(Formulario& f)
    {
        // Each field is tied to its column by name, and the binder's data set must have all seven
        // columns.
        return f.endereco({ .cep = { .name = "dbeCEP", .column = "CEP", .label = "CEP" },
            .logradouro = { .name = "dbeEndereco", .column = "ENDERECO", .label = "Endereço" },
            .numero = { .name = "dbeNumero", .column = "NUMERO", .label = "Número" },
            .complemento = { .name = "dbeComplemento", .column = "COMPLEMENTO", .label = "Complemento" },
            .bairro = { .name = "dbeBairro", .column = "BAIRRO", .label = "Bairro" },
            .cidade = { .name = "dbeCidade", .column = "CIDADE", .label = "Cidade" },
            .estado = { .name = "dbeEstado", .column = "ESTADO", .label = "Estado" },
            .escolheCidade = [this](const QString& uf) {
                // Stands in for the city picker: it notes the state it was asked for and returns a
                // fixed code, so no dialog opens. It captures the fixture, which must outlive the
                // form.
                ufDoSeletor = uf;
                return QStringLiteral("990001");
            } });
    }

    zktest::DialogosGuard dialogos;
    // Members are destroyed in reverse order: the widgets go first, then the binder, then the data
    // set it points to. The form is local to each test and goes before them all.
    std::unique_ptr<zk::data::DataSet> ds;
    std::unique_ptr<zk::grid::FieldBinder> binder;
    std::unique_ptr<QWidget> area;
    QString ufDoSeletor;
};

TEST_F(BlocoEndereco, CepPreencheOsCamposDoRegistro)
{
    // Knows a single postcode. Any other gets status 200 with an "erro" body, so "not found" has
    // to be read from the content and not from the HTTP status.
    zktest::ServidorHttpTeste srv([](const zktest::PedidoHttp& p) {
        if (p.caminho == QByteArray("/ws/01001000/json/"))
            return zktest::RespostaHttp { 200,
                QByteArrayLiteral(R"({"cep":"01001-000","logradouro":"Praça da Sé","complemento":"lado ímpar",)"
                                  R"("bairro":"Sé","localidade":"São José do Teste","uf":"SP"})") };
        return zktest::RespostaHttp { 200, QByteArrayLiteral(R"({"erro": true})") };
    });
    zktest::InstalacaoGuard inst;
    // The form adds the postcode and "/json/" to this address, which gives the path
    // /ws/01001000/json/ that the server compares.
    inst.define(QStringLiteral("EnderecoConsultaCEP"), srv.base() + QStringLiteral("ws"));
    Formulario f(*binder, area.get(), db(), QStringLiteral("FORM_END"));
    const Formulario::BlocoEndereco b = monta(f);
    EXPECT_FALSE(b.buscaCep->isEnabled()); // browsing
    EXPECT_FALSE(b.cidade->button()->isEnabled());

    // The buttons were built disabled and must follow the data set's state as it changes, without
    // the form being built again.
    ds->edit();
    ASSERT_TRUE(b.buscaCep->isEnabled());
    b.cep->setText(QStringLiteral("01001000"));
    // The record is checked right after the click, so the request and the filling of the fields
    // must be finished when click() returns.
    b.buscaCep->click();
    EXPECT_TRUE(dialogos->mostrados.isEmpty()) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(ds->value(QStringLiteral("ENDERECO")).toString(), QStringLiteral("Praça da Sé"));
    EXPECT_EQ(ds->value(QStringLiteral("COMPLEMENTO")).toString(), QStringLiteral("lado ímpar"));
    EXPECT_EQ(ds->value(QStringLiteral("BAIRRO")).toString(), QStringLiteral("Sé"));
    // Trimmed because a CHAR column can come back padded with blanks.
    EXPECT_EQ(ds->value(QStringLiteral("ESTADO")).toString().trimmed(), QStringLiteral("SP"));
    // The service gives only the city's name and state; the record keeps the code found for them
    // in CIDADES, here 990001.
    EXPECT_EQ(ds->value(QStringLiteral("CIDADE")).toInt(), 990001);
    EXPECT_EQ(b.cidade->description()->text(), QStringLiteral("SÃO JOSÉ DO TESTE"));

    // An unknown postcode says so and changes nothing.
    b.cep->setText(QStringLiteral("99999999"));
    b.buscaCep->click();
    // No message was shown by the first look-up, so this list holds only the one from the unknown
    // postcode.
    EXPECT_EQ(dialogos->textos(), QStringList { QStringLiteral("CEP não localizado.") });
    EXPECT_EQ(ds->value(QStringLiteral("ENDERECO")).toString(), QStringLiteral("Praça da Sé"));

    // The city picker lists the state of the block.
    b.estado->setCurrentText(QStringLiteral("RJ"));
    b.cidade->button()->click();
    EXPECT_EQ(ufDoSeletor, QStringLiteral("RJ"));
    ds->post();
    // Read with a query of its own, which proves that the code reached the table and not just the
    // data set.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT CIDADE FROM FORM_END WHERE ID = 1")).toInt(), 990001);
}

TEST_F(BlocoEndereco, CidadeNaoCadastradaSegueAMensagemDoCadastro)
{
    Formulario f(*binder, area.get(), db(), QStringLiteral("FORM_END"));
    const Formulario::BlocoEndereco b = monta(f);
    EXPECT_EQ(b.logradouro->maxLength(), 60); // from the table
    // Qt delivers focus changes only in an active window, and the city code is checked on leaving
    // its field. Without this wait the test could fail for no fault of the form.
    area->show();
    area->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(area.get()));
    ds->edit();
    b.cidade->code()->setFocus();
    // Still fits the INTEGER column, so the refusal comes from the missing city and not from the
    // number's size.
    QTest::keyClicks(b.cidade->code(), QStringLiteral("99999999")); // the delivered cities end far below
    // Moving on to the district is what triggers the check of the code.
    b.bairro->setFocus();
    EXPECT_EQ(dialogos->textos(), QStringList { QStringLiteral("Cidade não cadastrada") });
    // The focus goes back to the refused code, so the operator can correct it at once.
    EXPECT_EQ(area->focusWidget(), b.cidade->code());
}

} // namespace
