// The client screen driven offscreen: a client created from a typed CNPJ
// and its fetched data (a server of the test's own), saved, given a
// physician, and refused deletion while it has a sector.
#include "EmpresasFixture.h"

#include "core/Instalacao.h"
#include "platform/data/DataSet.h"
#include "platform/net/ServidorHttpTeste.h"
#include "registry/clients/ClienteCad.h"
#include "support/DialogosRoteiro.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

using Dialogos::Botao;

namespace {

// Drives the client screen through its widgets and checks the outcome in both the form and the
// database. The first test follows one client from typed CNPJ to deletion, each step relying on
// the record the previous one left; the second asks for a lookup with no edit open. Company data
// comes from a local HTTP server reached through a temporary settings file, and dialogs are
// recorded and answered by a scripted guard, so neither network nor operator is needed.
class Tela : public zktest::EmpresasTest {};

TEST_F(Tela, CreateFromCNPJLookupSaveLinkPhysicianAndRefuseDelete)
{
    const QString numero = zktest::cnpj(QStringLiteral("112223330001"));
    // The handler ignores the request and gives the same reply to every call. The city comes
    // without accents, and the activity is one that the save will refuse.
    zktest::ServidorHttpTeste srv([](const zktest::PedidoHttp&) {
        return zktest::RespostaHttp{
            200, QByteArrayLiteral(R"({"company":{"name":"TELA TESTE LTDA"},"alias":"TELA","status":{"text":"Ativa"},
            "address":{"street":"RUA A","number":"1","details":"","district":"CENTRO","zip":"01001000","state":"SP","city":"SAO JOSE DO TESTE"},
            "phones":[],"emails":[{"address":"a@b.c"}],"mainActivity":{"id":"9899901"}})")};
    });
    const QString ini = tempDir() + QStringLiteral("/Instalacao.ini");
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[General]\nEnderecoConsultaCNPJ=%1\nTempoLimiteConsultaCNPJ=3000\n").arg(srv.base()).toUtf8());
    }
    // Must precede the lookup, since this file carries the address of the local server.
    Instalacao::usaArquivo(ini);
    zktest::DialogosGuard d;

    TfrmClienteCad tela(*dm);
    tela.show();
    auto* pc = tela.findChild<QTabWidget*>(QStringLiteral("pcEmpresa"));
    pc->setCurrentIndex(1);
    tela.findChild<QPushButton*>(QStringLiteral("bbInclui"))->click();
    ASSERT_TRUE(tela.editando());
    auto* cnpjBox = tela.findChild<QLineEdit*>(QStringLiteral("dbeCNPJ"));
    // Key events go through the line edit's own input handling, as an operator's typing would.
    QTest::keyClicks(cnpjBox, numero);
    // Checked before the lookup, so the person type can only come from the typed number.
    EXPECT_EQ(tela.findChild<QLabel*>(QStringLiteral("lTipoPessoa"))->text(), QStringLiteral("Tipo:  JURÍDICA"));
    tela.bbCNPJClick();
    EXPECT_EQ(tela.registro().value(QStringLiteral("RAZAO_SOCIAL")).toString(), QStringLiteral("TELA TESTE LTDA"));
    // The reply's "SAO JOSE DO TESTE" has to resolve to city 990001, whose label is accented.
    EXPECT_EQ(tela.registro().value(QStringLiteral("CIDADE")).toInt(), 990001);
    EXPECT_EQ(tela.findChild<QLabel*>(QStringLiteral("lCidade"))->text(), QStringLiteral("SÃO JOSÉ DO TESTE"));

    // The fetched activity has no economic sector: the operator fixes it.
    tela.findChild<QComboBox*>(QStringLiteral("rgTipoCliente"))->setCurrentIndex(1);
    tela.findChild<QPushButton*>(QStringLiteral("bbGrava"))->click();
    EXPECT_EQ(d->mostrados.last().texto, QStringLiteral("O CNAE em referência não possui Setor Econômico cadastrado"));
    // A refused save must leave the record open, so the activity can be corrected without starting
    // again.
    ASSERT_TRUE(tela.editando());
    auto* cnae = tela.findChild<QLineEdit*>(QStringLiteral("meCodigo"));
    cnae->setText(QStringLiteral("9799901"));
    // QLineEdit does not emit editingFinished on setText, so the signal is raised by hand to make
    // the screen take the new code; risk 2 shows that it did.
    emit cnae->editingFinished();
    EXPECT_EQ(tela.findChild<QSpinBox*>(QStringLiteral("edtRisco"))->value(), 2);
    tela.findChild<QPushButton*>(QStringLiteral("bbGrava"))->click();
    // On failure, prints the dialogs shown so far, which should tell why the save was refused.
    ASSERT_FALSE(tela.editando()) << d->textos().join(QLatin1Char('|')).toStdString();
    const int id = val(QStringLiteral("SELECT ID_CLIENTE FROM CLIENTE WHERE CNPJ_CPF = :N"), {{QStringLiteral("N"), numero}}).toInt();
    ASSERT_GT(id, 0);
    EXPECT_EQ(tela.lista().rowCount(), 1); // the new client alone
    EXPECT_EQ(val(QStringLiteral("SELECT E_MAIL FROM CLIENTE WHERE ID_CLIENTE = :I"), {{QStringLiteral("I"), id}}).toString(),
              QStringLiteral("a@b.c"));

    // A physician link, then the delete is refused while a sector exists.
    auto* disp = tela.findChild<QListWidget*>(QStringLiteral("dbgExames"));
    tela.findChild<QTabWidget*>(QStringLiteral("pcManutencaoCadCliente"))->setCurrentIndex(6);
    const auto achados = disp->findItems(QStringLiteral("DR ALFA TESTE"), Qt::MatchExactly);
    ASSERT_EQ(achados.size(), 1);
    disp->setCurrentItem(achados[0]);
    tela.bbIncluiMedicoClick();
    EXPECT_EQ(tela.findChild<QListWidget*>(QStringLiteral("VolgaDBGrid1"))->count(), 1);
    // The same physician is still selected, so this second click exercises the duplicate check.
    tela.bbIncluiMedicoClick();
    EXPECT_EQ(d->mostrados.last().texto, QStringLiteral("Médico já lançado"));

    ex(QStringLiteral("INSERT INTO CLIENTE_SETOR (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (:I, 990001, 'ADM')"),
       {{QStringLiteral("I"), id}});
    tela.findChild<QPushButton*>(QStringLiteral("bbElimina"))->click();
    EXPECT_TRUE(d->mostrados.last().texto.contains(QStringLiteral("SETORES DO CLIENTE")));
    // The query yields a valid value only while the row exists, so this proves the refusal deleted
    // nothing.
    EXPECT_TRUE(val(QStringLiteral("SELECT 1 FROM CLIENTE WHERE ID_CLIENTE = :I"), {{QStringLiteral("I"), id}}).isValid());

    ex(QStringLiteral("DELETE FROM CLIENTE_SETOR WHERE ID_CLIENTE = :I"), {{QStringLiteral("I"), id}});
    // The answer is queued first because click() runs the delete handler before returning.
    d->respostas.enqueue(Botao::Sim);
    tela.findChild<QPushButton*>(QStringLiteral("bbElimina"))->click();
    EXPECT_FALSE(val(QStringLiteral("SELECT 1 FROM CLIENTE WHERE ID_CLIENTE = :I"), {{QStringLiteral("I"), id}}).isValid());
    // The test moved to tab 1 at the start; a successful delete brings the screen back to tab 0.
    EXPECT_EQ(pc->currentIndex(), 0);
    Instalacao::usaArquivo(QString());
}

TEST_F(Tela, LookupWhileBrowsingChangesNothing)
{
    zktest::DialogosGuard d;
    TfrmClienteCad tela(*dm);
    tela.show();
    tela.bbCNPJClick();
    // Comparing the whole list also proves that this was the only dialog shown.
    EXPECT_EQ(d->textos(), QStringList{QStringLiteral("Tabela de cliente não está no modo de inclusão/alteração.")});
}

} // namespace
