// The one-off client screens driven offscreen: a pasted invalid document
// refused by "Grava", the active client's question, the picker's choice; the
// price table's starting prices, a price typed with a full stop, the
// duplicate and the failed delete; the walk-in search handing the employee
// back to the employee list; the partner register's search switch.
#include "contracts/ClientesAvulsos.h"
#include "contracts/screens/AvulsoSelEmpresa.h"
#include "contracts/screens/AvulsoTabeladePreco.h"
#include "contracts/screens/ClienteAvulsoCad.h"
#include "contracts/screens/ClienteParceiraCad.h"
#include "contracts/screens/TelasContratos.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/screens/Telas.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "registry/employees/screens/EmpregadoCad.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace A = ClientesAvulsos;
namespace Sql = zk::data::Sql;
using Dialogos::Botao;

namespace {

// Fixture shared by the one-off client, price table, walk-in search and partner screens. Rows are
// stored first, then the screen is driven by widget names, and the outcome is read back from the
// database, the recorded dialogs or dm.
class AvulsosTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        // The base runs first because the session adjusted next is reached through the inherited
        // dm.
        TelaTest::SetUp();
        zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifClienteAvulso = true; });
    }
    // Stores a one-off client through the module's own save instead of plain SQL. The id is drawn
    // before the save, as it is one of the fields; callers compare the value returned with
    // ID_CLIENTE.
    int avulso(const QString& nome, const QString& documento)
    {
        A::Entrada e;
        const int id = static_cast<int>(Sql::nextId(db(), QStringLiteral("CODIGO_CLIENTE_AVULSO")));
        e.campos = { { QStringLiteral("ID_CLIENTE"), id }, { QStringLiteral("RAZAO_SOCIAL"), nome },
            { QStringLiteral("CNPJ_CPF"), documento } };
        return A::salva(db(), e, true);
    }
    // Counts the whole table, so a test expecting 0 or 1 relies on no other rows being there. The
    // name is spliced into the SQL because a table name cannot be a bound parameter; pass fixed
    // names.
    int quantos(const char* tabela)
    {
        return Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(tabela))).toInt();
    }
};

} // namespace

// A paste never leaves the box: "Grava" checks the document itself.
TEST_F(AvulsosTela, DocumentoColadoInvalidoRecusadoAoGravar)
{
    TfrmClienteAvulsoCad t(*dm);
    t.show();
    clica(t, "bbInclui");
    digita(t, "dbeRazaoSocial", QStringLiteral("maria"));
    // Only the last check digit is wrong: 529.982.247 gives 2 and then 5, so the ending 24 fails
    // where 25 passes.
    acha<QLineEdit>(t, "dbeCNPJ")->setText(QStringLiteral("529.982.247-24"));
    clica(t, "bbGrava");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("CPF inválido")));
    EXPECT_TRUE(t.editando());
    EXPECT_EQ(quantos("CLIENTE_AVULSO"), 0);

    // The refusal kept the edit open, so only the document is replaced; the name typed before is
    // still there for the second save.
    acha<QLineEdit>(t, "dbeCNPJ")->setText(QStringLiteral("529.982.247-25"));
    clica(t, "bbGrava");
    EXPECT_FALSE(t.editando());
    // The document is stored as bare digits, 529.982.247-25 becoming 52998224725, and the name
    // typed as "maria" is found as MARIA.
    EXPECT_EQ(
        Sql::value(db(), QStringLiteral("SELECT CNPJ_CPF FROM CLIENTE_AVULSO WHERE RAZAO_SOCIAL = 'MARIA'")).toString(),
        QStringLiteral("52998224725"));
}

TEST_F(AvulsosTela, ClienteAtivoComOMesmoDocumentoPedeConfirmacao)
{
    // An active row of the client register, not a one-off client. The two names differ, so it is
    // the shared document that raises the question.
    zktest::makeClient(db(), { { "CNPJ_CPF", "11222333000181" }, { "RAZAO_SOCIAL", "ACME" }, { "ATIVO", "S" } });
    TfrmClienteAvulsoCad t(*dm);
    t.show();
    clica(t, "bbInclui");
    digita(t, "dbeRazaoSocial", QStringLiteral("ACME FILIAL"));
    digita(t, "dbeCNPJ", QStringLiteral("11222333000181"));
    // The answer has to be queued before the click, because the question is raised and answered
    // while the click is being handled.
    dialogos->respostas.enqueue(Botao::Nao);
    clica(t, "bbGrava");
    EXPECT_TRUE(t.editando());
    EXPECT_EQ(quantos("CLIENTE_AVULSO"), 0);
    // "Não" left the edit open with nothing written, so the same save asks again and this time
    // goes through.
    dialogos->respostas.enqueue(Botao::Sim);
    clica(t, "bbGrava");
    EXPECT_FALSE(t.editando());
    EXPECT_EQ(quantos("CLIENTE_AVULSO"), 1);
    // Saved under the selected company in the agenda.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT ID_EMPRESA FROM AGENDA WHERE NOME = 'ACME FILIAL'")).toInt(),
        dm->sessao().IdEmpresaSel);
}

// A one-off client without a coordinator shows none; saving another change
// keeps it without one (not the first physician of the list).
TEST_F(AvulsosTela, SemMedicoCoordenadorNaoGanhaOPrimeiroDaLista)
{
    // With this physician in the list, a combo that fell back to its first entry would show DR ANA
    // and store 901.
    Sql::exec(
        db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO) VALUES (901, 'DR ANA', 'M', 0)"));
    const int id = avulso(QStringLiteral("MARIA"), QStringLiteral("52998224725"));
    TfrmClienteAvulsoCad t(*dm);
    t.show();
    digita(t, "mePesquisa", QStringLiteral("MARIA"));
    clica(t, "bbBusca");
    ASSERT_EQ(t.lista().rowCount(), 1);
    clica(t, "bbAltera");
    ASSERT_TRUE(t.editando());
    auto* medico = acha<QComboBox>(t, "cbMedico");
    // The two checks go together: the text is blank although DR ANA is in the list, so blank means
    // no choice and not a list that failed to load.
    EXPECT_EQ(medico->currentText(), QString());
    EXPECT_GE(medico->findText(QStringLiteral("DR ANA")), 0);
    digita(t, "dbeRazaoSocial", QStringLiteral("MARIA JOSE"));
    clica(t, "bbGrava");
    ASSERT_FALSE(t.editando()) << dialogos->textos().join(u'|').toStdString();
    // COALESCE reads both NULL and 0 as "none"; a physician picked up by the save would show as
    // 901.
    EXPECT_EQ(Sql::value(db(),
                  QStringLiteral("SELECT COALESCE(MEDICO_COORDENADOR, 0) FROM CLIENTE_AVULSO WHERE ID_CLIENTE = :I"),
                  { { QStringLiteral("I"), id } })
                  .toInt(),
        0);
}

TEST_F(AvulsosTela, SelecaoDevolveOClienteEscolhido)
{
    // ANA is there to be filtered out: the search for "B" must leave one row of the two clients
    // stored.
    avulso(QStringLiteral("ANA"), QStringLiteral("52998224725"));
    const int bia = avulso(QStringLiteral("BIA"), A::kSemDocumento);
    // Cleared so that the id checked at the end can only come from the selection.
    dm->IdClienteAvulso = 0;
    TfrmClienteAvulsoCad t(*dm);
    t.mostraSelecao(true);
    t.show();
    // The operator's closed search: nothing listed until a search.
    EXPECT_EQ(t.lista().rowCount(), 0);
    digita(t, "mePesquisa", QStringLiteral("B"));
    clica(t, "bbBusca");
    ASSERT_EQ(t.lista().rowCount(), 1);
    // The row is picked by its id, not by its position, so the test does not depend on the list's
    // order.
    for (int r = 0; r < t.lista().rowCount(); ++r)
        if (t.lista().value(r, QStringLiteral("ID_CLIENTE")).toInt() == bia)
            t.grade()->selectRow(r);
    clica(t, "bbSeleciona");
    // The choice comes out twice, as the screen's result and in dm; both must hold the same
    // client.
    EXPECT_EQ(t.saida(), bia);
    EXPECT_EQ(dm->IdClienteAvulso, bia);
}

TEST_F(AvulsosTela, TabelaDePrecos)
{
    // Two exams that differ in service as well as price. RX, under COMPLEMENT, is to start at its
    // 40; CL, under PCMSO, starts at 0 although the catalogue says 80.
    Sql::exec(db(),
        QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO, DESCRICAO, CODIGO_SERVICO, VALOR, OBS) "
                       "VALUES (1, 'RX', 'RAIO X', 'COMPLEMENT', 40, '')"));
    Sql::exec(db(),
        QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO, DESCRICAO, CODIGO_SERVICO, VALOR, OBS) "
                       "VALUES (1, 'CL', 'CLINICO', 'PCMSO', 80, '')"));
    const int id = avulso(QStringLiteral("ANA"), QStringLiteral("52998224725"));
    TfrmAvulsoTabeladePreco t(*dm, id);
    t.show();
    auto* exames = acha<QTableWidget>(t, "dbgExames");
    auto* lancados = acha<QTableWidget>(t, "dbgLancados");
    // Finds an exam's row by the code in column 0, or -1 when it is not listed. It is called again
    // before each selection instead of keeping a row number.
    const auto linhaDe = [&](const char* codigo) {
        for (int r = 0; r < exames->rowCount(); ++r)
            if (exames->item(r, 0)->text() == QLatin1String(codigo))
                return r;
        return -1;
    };
    ASSERT_GE(linhaDe("CL"), 0);
    ASSERT_GE(linhaDe("RX"), 0);
    // Nothing has been priced for this client yet, so the delete has no row to act on and must say
    // so.
    clica(t, "bbElimina");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Operação inválida. Arquivo vazio")));

    exames->setCurrentCell(linhaDe("CL"), 0);
    clica(t, "bbInclui");
    exames->setCurrentCell(linhaDe("RX"), 0);
    clica(t, "bbInclui");
    ASSERT_EQ(lancados->rowCount(), 2);
    // A complementary exam starts at its price, any other at 0.
    EXPECT_EQ(lancados->item(0, 2)->text(), QStringLiteral("0,00"));
    EXPECT_EQ(lancados->item(1, 2)->text(), QStringLiteral("40,00"));
    // RX is still the current exam, so this click tries to add it a second time.
    clica(t, "bbInclui");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Exame já lançado...")));

    // "12.5" typed comes as "12,5" and is stored as twelve and a half.
    clica(t, "bbAltera");
    lancados->setCurrentCell(0, 2);
    lancados->editItem(lancados->item(0, 2));
    // The price box is looked up only after editItem, which opens the cell's editor; row 0 is CL
    // and column 2 its price.
    auto* editor = lancados->findChild<QLineEdit*>(QStringLiteral("edPreco"));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("12.5"));
    EXPECT_EQ(editor->text(), QStringLiteral("12,5"));
    // No step closes the cell's editor before this click, so the save must also take the price
    // still being typed.
    clica(t, "bbGrava");
    EXPECT_DOUBLE_EQ(
        Sql::value(db(), QStringLiteral("SELECT VALOR FROM AVULSO_TABELA_PRECO WHERE ID_EXAME = 'CL'")).toDouble(),
        12.5);

    // A delete that fails says so.
    Sql::exec(db(), QStringLiteral("DELETE FROM AVULSO_TABELA_PRECO WHERE ID_EXAME = 'CL'"));
    // The row has just been removed from the database while the grid still lists it, which is what
    // makes the delete fail.
    lancados->setCurrentCell(0, 0);
    dialogos->respostas.enqueue(Botao::Sim);
    // The confirmation itself adds one dialog, so the failure must add at least one more: from 3
    // before, the question makes 4 and the message 5, above 3 + 1.
    const int antes = dialogos->textos().size();
    clica(t, "bbElimina");
    EXPECT_GT(dialogos->textos().size(), antes + 1) << dialogos->textos().join(u'|').toStdString();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("O exame não está mais na tabela de preços deste cliente.")));
}

TEST_F(AvulsosTela, BuscaAvulsaDevolveOEmpregadoAoCadastro)
{
    // The search opened by the employee list belongs to the contracts screens, so these must be
    // registered before its button is clicked.
    registraTelasContratos();
    const int cli = zktest::makeClient(db());
    dm->cliente().seleciona(cli);
    // Sixty others come before RITA both by name and by order of creation, so landing on her takes
    // a real search. They also supply the second company, OUTRA, of the two expected in the combo.
    for (int i = 0; i < 60; ++i)
        zktest::makeEmployee(db(), cli, { { "NOME", QStringLiteral("OUTRO %1").arg(i) }, { "NOME_CLIENTE", "OUTRA" } });
    // The employee list shows employees with their sector and function.
    const int setor = zktest::makeSector(db(), cli);
    const int funcao = zktest::makeFunction(db(), cli);
    const int rita = zktest::makeEmployee(db(), cli,
        { { "NOME", "RITA" }, { "NOME_CLIENTE", "ACME" }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao } });

    TfrmEmpregadoCad t(*dm);
    t.show();
    bool abriu = false;
    // The handler is set before the click that opens the search; it fills the dialog in and
    // confirms it, and only then are the checks on the employee list made.
    quandoAbrir<TfrmAvulsoSelEmpresa>([&](TfrmAvulsoSelEmpresa& s) {
        abriu = true;
        auto* empresas = acha<QComboBox>(s, "cbEmpresa");
        EXPECT_EQ(empresas->count(), 2);
        empresas->setCurrentText(QStringLiteral("ACME"));
        digita(s, "edtPesquisa", QStringLiteral("RI"));
        s.busca();
        s.confirma();
        EXPECT_EQ(s.saida(), rita);
    });
    clica(t, "bbProcAvulso");
    // Without this check, a search that never opened would skip the handler's expectations
    // unnoticed.
    ASSERT_TRUE(abriu);
    ASSERT_GE(t.linhaAtual(), 0) << t.lista().rowCount() << " " << dialogos->textos().join(u'|').toStdString();
    ASSERT_GE(t.linhaAtual(), 0);
    EXPECT_EQ(t.lista().value(t.linhaAtual(), QStringLiteral("CODIGO")).toInt(), rita);
    // Registrations are not tied to this test's objects, so they are dropped before the next test.
    Telas::limpa();
}

TEST_F(AvulsosTela, BuscaAvulsaSemResultadoAvisa)
{
    const int cli = zktest::makeClient(db());
    zktest::makeEmployee(db(), cli, { { "NOME", "RITA" }, { "NOME_CLIENTE", "ACME" } });
    TfrmAvulsoSelEmpresa s(*dm, cli);
    s.show();
    digita(s, "edtPesquisa", QStringLiteral("ZE"));
    s.busca();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("<<== Registro N Ã O  E N C O N T R A D O ==>>")));
    EXPECT_EQ(s.dbgManut->rowCount(), 0);
    // Confirming with an empty grid must leave the result without a value, not with an id of 0.
    s.confirma();
    EXPECT_FALSE(s.saida().has_value());
}

TEST_F(AvulsosTela, BuscaAvulsaOfereceAsEmpresasMesmoDepoisDeEmpregadoSemEmpresa)
{
    const int cli = zktest::makeClient(db());
    // The first employee read has no company of origin.
    zktest::makeEmployee(db(), cli, { { "NOME", "SEM EMPRESA" }, { "NOME_CLIENTE", QString() } });
    zktest::makeEmployee(db(), cli, { { "NOME", "RITA" }, { "NOME_CLIENTE", "BETA LTDA" } });
    zktest::makeEmployee(db(), cli, { { "NOME", "ZECA" }, { "NOME_CLIENTE", "ACME" } });
    zktest::makeEmployee(db(), cli, { { "NOME", "ANA" }, { "NOME_CLIENTE", "ACME" } });
    TfrmAvulsoSelEmpresa s(*dm, cli);
    s.show();
    auto* empresas = acha<QComboBox>(s, "cbEmpresa");
    QStringList l;
    for (int i = 0; i < empresas->count(); ++i)
        l << empresas->itemText(i);
    // Four employees give two entries: the blank company is left out, ACME appears once for ZECA
    // and ANA, and it precedes BETA LTDA although that one was stored first.
    EXPECT_EQ(l, (QStringList { "ACME", "BETA LTDA" }));
}

TEST_F(AvulsosTela, ParceiraEscolheOItemPeloTextoDigitado)
{
    Sql::exec(db(),
        QStringLiteral("INSERT INTO CLIENTE_PARCEIRA (ID_CLIENTE, RAZAO_SOCIAL, CNPJ_CPF) VALUES "
                       "(12345, 'ACME', '52998224725')"));
    TfrmClienteParceiraCad t(*dm);
    t.mostraSelecao(true);
    t.show();
    auto* item = acha<QComboBox>(t, "cbPesquisa");
    // The text decides the search item: five digits select the code (0), eleven digits the
    // document (2), letters the name (1).
    const struct {
        const char* texto;
        int item;
    } casos[] = { { "12345", 0 }, { "52998224725", 2 }, { "AC", 1 } };
    for (const auto& c : casos) {
        // Typing alone must both switch the item and refresh the list; no search button is
        // clicked.
        digita(t, "mePesquisa", QString::fromLatin1(c.texto));
        EXPECT_EQ(item->currentIndex(), c.item) << c.texto;
        ASSERT_EQ(t.lista().rowCount(), 1) << c.texto;
    }
    // Cleared so that 12345 can only have been put there by "Seleciona".
    dm->IdClienteBase = 0;
    clica(t, "bbSeleciona");
    EXPECT_EQ(dm->IdClienteBase, 12345);
}
