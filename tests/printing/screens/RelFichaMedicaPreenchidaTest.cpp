// The filled record form's screen over a real database: the identification,
// client, exam type and date, examiner and city printed, the sex boxes, the
// agents of each employee's own group on its second page, two consecutive
// copies per employee, "Todos" leaving the list empty, and the selected
// client restored at close.
#include "printing/screens/RelFichaMedicaPreenchida.h"
#include "printing/screens/FormulariosTelas.h"

#include "../../pcmso/AnosBaseFixture.h"
#include "../ClinicaTeste.h"
#include "PreviasTeste.h"
#include "platform/data/Sql.h"
#include "platform/report/view/PreviewView.h"
#include "support/Construtores.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using zk::report::PreparedReport;

namespace {

// Builds one client with three employees who differ in sex, function and risk group, prints their
// forms through the screen and inspects the captured pages item by item. SetUp stores everything
// and selects the client last, so a screen built by a test opens on that client's employees.
// Printing goes from the screen's fields through a confirmation dialog to a single captured
// preview, where pages are found by employee, copy and side. The client selection lives in the
// data module shared with the screen, which is why a test can follow it while the screen is open
// and after it is gone.
class FichaPreenchidaTela : public zktest::TelaTest, protected zktest::impressao::PreviasCapturadas {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        auto& c = db();
        zktest::impressao::cadastraClinica(
            c, { { "RAZAO_SOCIAL", "CLINICA VIVA" }, { "CNPJ_CPF", "12345678000199" }, { "ESTADO", "SP" } });
        // The city comes from the rows already in the database; ordering by id keeps the choice
        // stable between runs. Its trimmed name is what the second page must print before the
        // signature date.
        const auto r = Sql::rows(c,
            QStringLiteral("SELECT FIRST 1 ID_CIDADE, NOME FROM CIDADES WHERE ESTADO = 'SP' AND NOME IS NOT NULL "
                           "ORDER BY ID_CIDADE"));
        // A fatal failure in SetUp keeps the test body from running, and it also protects the
        // front() below from an empty result.
        ASSERT_FALSE(r.empty());
        cidade = r.front().value(0).toInt();
        nomeCidade = r.front().value(1).toString().trimmed();
        alfa = zktest::makeClient(c, { { "RAZAO_SOCIAL", "ALFA" } });
        outro = zktest::makeClient(c, { { "RAZAO_SOCIAL", "BETA" } });
        const int setor = zktest::makeSector(c, alfa);
        const int soldador = zktest::makeFunction(c, alfa, { { "DESCRICAO", "SOLDADOR" } });
        const int pintor = zktest::makeFunction(c, alfa, { { "DESCRICAO", "PINTOR" } });
        escopoteste::anoBase(c, alfa, 2024);
        // Each group covers a single function, so the employee's function decides which agents the
        // form lists: SOLDADOR leads to SOLDA, PINTOR to PINTURA.
        const int gs = escopoteste::grupo(c, alfa, setor, 2024, QStringLiteral("SOLDA"), { soldador });
        const int gp = escopoteste::grupo(c, alfa, setor, 2024, QStringLiteral("PINTURA"), { pintor });
        // Stores an agent and ties it to a group. The agent may already exist under that id, so it
        // is updated or inserted; the link to the group is a plain insert and must be new.
        const auto agente = [&](int id, const char* d, int g) {
            Sql::exec(c,
                QStringLiteral("UPDATE OR INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO) VALUES "
                               "(1, :A, 'F', :D) MATCHING (ID_EMPRESA, ID_AGENTE)"),
                { { "A", id }, { "D", QString::fromUtf8(d) } });
            Sql::exec(c,
                QStringLiteral(
                    "INSERT INTO ESCOPO_RISCOS_AGENTES (ID_ESCOPO, ID_RISCO, ID_AGENTE) VALUES (:G, 'F', :A)"),
                { { "G", g }, { "A", id } });
        };
        agente(901, "RUÍDO CONTÍNUO", gs);
        agente(902, "TOLUENO", gp);
        // Employees are stored as ZECA, ANA, IVO, while the report is expected by name, so the
        // order of storing cannot pass for the right one.
        zktest::makeEmployee(c, alfa,
            { { "NOME", "ZECA" }, { "SEXO", "M" }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", soldador },
                { "MAE", "DONA ZICA" } });
        zktest::makeEmployee(
            c, alfa, { { "NOME", "ANA" }, { "SEXO", "F" }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", pintor } });
        // IVO has neither sex nor function: both boxes must stay empty and no group's agents may
        // appear.
        zktest::makeEmployee(c, alfa, { { "NOME", "IVO" }, { "SEXO", QVariant() }, { "CODIGO_SETOR", setor } });
        Sql::exec(c, QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (950, 'DR. EXAMINADOR', 'M')"));
        dm->cliente().seleciona(alfa);
    }
    // Ends each item's text with a line break, which lets a check such as "Nome: ANA\n" demand the
    // end of the item and not just a name that begins that way.
    static QString texto(const zk::report::PreparedPage& p)
    {
        QString t;
        for (const auto& it : p.items)
            t += it.text + QLatin1Char('\n');
        return t;
    }
    // Returns no value when the page has no item of that name, so a missing box does not pass for
    // an unticked one.
    static std::optional<bool> marcado(const zk::report::PreparedPage& p, const char* nome)
    {
        for (const auto& it : p.items)
            if (it.name == QLatin1String(nome))
                return it.checked;
        return std::nullopt;
    }
    int alfa = 0, outro = 0, cidade = 0;
    QString nomeCidade;
};

TEST_F(FichaPreenchidaTela, PrintsEachEmployeesFormTwiceWithItsOwnAgentsAndSexBoxes)
{
    TfrmRelFichaMedicaPreenchida tela(*dm);
    tela.show();
    ASSERT_EQ(acha<QTableWidget>(tela, "dbgEmpregados")->rowCount(), 3);
    digita(tela, "edtQtdCopias", QStringLiteral("2"));
    acha<QComboBox>(tela, "cbExame")->setCurrentIndex(3);
    auto* examinador = acha<QComboBox>(tela, "cbMedicoExaminador");
    // The examiner is chosen by the id kept as the item's data, 950 from SetUp, so the position in
    // the list does not matter.
    examinador->setCurrentIndex(examinador->findData(950));
    acha<QComboBox>(tela, "cbEstado")->setCurrentText(QStringLiteral("SP"));
    digita(tela, "edtCidade", QString::number(cidade));
    // Has to be registered before the click below, because the confirmation opens while that click
    // is still being handled.
    quandoAbrir<FormulariosTelas::ConfirmacaoEmpregados>([](FormulariosTelas::ConfirmacaoEmpregados& c) {
        c.findChild<QPushButton*>(QStringLiteral("bbConfirma"))->click();
    });
    clica(tela, "bbConfirma");
    // All employees and copies go into one preview, not one for each.
    ASSERT_EQ(previas.size(), 1);
    EXPECT_EQ(titulos.value(0), QStringLiteral("Ficha Médica"));
    const PreparedReport& r = previas.at(0);
    // Three employees by name, two copies each, two pages a copy.
    ASSERT_EQ(r.pageCount(), 12);
    // A null agent stands for an employee whose form must list neither of the two.
    const struct {
        const char* nome;
        std::optional<bool> m, f;
        const char* agente;
    } esperado[] = { { "ANA", false, true, "TOLUENO" }, { "IVO", false, false, nullptr },
        { "ZECA", true, false, "RUÍDO CONTÍNUO" } };
    for (int e = 0; e < 3; ++e)
        for (int copia = 0; copia < 2; ++copia) {
            // An employee takes four pages and a copy two. ZECA's second copy starts at 2 * 4 + 1
            // * 2 = 10 and ends on page 11, the last of the twelve.
            const auto& p1 = r.pages.at(e * 4 + copia * 2);
            const auto& p2 = r.pages.at(e * 4 + copia * 2 + 1);
            const QString t1 = texto(p1), t2 = texto(p2);
            EXPECT_TRUE(t1.contains(QStringLiteral("Nome: %1\n").arg(QLatin1String(esperado[e].nome)))) << e;
            EXPECT_EQ(marcado(p1, "ckMasculino"), esperado[e].m) << e;
            EXPECT_EQ(marcado(p1, "ckFeminino"), esperado[e].f) << e;
            EXPECT_TRUE(t1.contains(QStringLiteral("Tipo de Exame: MUDANÇA DE RISCOS OCUPACIONAIS"))) << e;
            EXPECT_TRUE(t1.contains(QStringLiteral("Empresa: ALFA"))) << e;
            EXPECT_TRUE(t2.contains(QStringLiteral("Médico Examinador: DR. EXAMINADOR"))) << e;
            EXPECT_TRUE(t2.contains(nomeCidade + QStringLiteral(", _____"))) << e;
            // Both agents are looked for on each form, so the other group's agent showing up fails
            // just as a missing own agent does. For IVO the null stops the comparison before
            // qstrcmp and both are expected absent.
            for (const auto* a : { "TOLUENO", "RUÍDO CONTÍNUO" })
                EXPECT_EQ(t2.contains(QString::fromUtf8(a)), esperado[e].agente && qstrcmp(esperado[e].agente, a) == 0)
                    << e << " " << a;
        }
    // Page 8 is the first page of the third employee, ZECA, the one stored with a mother's name.
    EXPECT_TRUE(texto(r.pages.at(8)).contains(QStringLiteral("Mãe: DONA ZICA")));
}

TEST_F(FichaPreenchidaTela, RefusalsAndTheClientRestoredAtClose)
{
    {
        TfrmRelFichaMedicaPreenchida tela(*dm);
        tela.show();
        // Clears the dialogs first, so a message from an earlier refusal cannot satisfy the check.
        // The previews are not cleared: one printed at any point would fail the calls that follow.
        const auto recusa = [&](const char* m) {
            dialogos->mostrados.clear();
            clica(tela, "bbConfirma");
            EXPECT_TRUE(dialogos->mostrou(QString::fromUtf8(m))) << m;
            EXPECT_TRUE(previas.isEmpty());
        };
        // The refusals are met in the order the screen tests them: each step below mends the cause
        // just reported, so that the next one comes to light.
        recusa("Favor informar a cidade.");
        digita(tela, "edtCidade", QString::number(cidade));
        digita(tela, "edtQtdCopias", QStringLiteral("0"));
        recusa("Quantidade de Cópias deve ser maior que 0.");
        digita(tela, "edtQtdCopias", QStringLiteral("1"));
        // Unticks the employees but leaves them listed, which gives a different message from the
        // empty list further down.
        clica(tela, "bbLimpaSelecao");
        recusa("Você deve checar pelo menos um empregado");
        auto* clientes = acha<QComboBox>(tela, "cbCliente");
        // Choosing a client in the box changes the shared selection at once, without confirming
        // anything.
        clientes->setCurrentIndex(clientes->findData(outro));
        EXPECT_EQ(dm->cliente().id(), outro);
        clientes->setCurrentIndex(0); // "Todos": no employee
        EXPECT_EQ(clientes->currentText(), QStringLiteral("Todos"));
        EXPECT_EQ(acha<QTableWidget>(tela, "dbgEmpregados")->rowCount(), 0);
        recusa("Arquivo vazio. Impressão impossível");
    }
    // The screen was destroyed at the end of the block above, after its choice had moved the
    // shared selection to BETA; ALFA can only be back if closing restored it.
    EXPECT_EQ(dm->cliente().id(), alfa);
}

} // namespace
