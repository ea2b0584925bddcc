// Another program of the user asking the running program to close, over
// the real single-instance socket: a record being edited refuses it without
// a question, the adjustment tool's request is put to the operator (who may
// say no), and a second copy of the program is granted at once.
#include "shell/PedidoFechamento.h"

#include "documents/screens/AtividadesCad.h"
#include "finance/screens/PagarCad.h"
#include "platform/os/InstanciaUnica.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace {

using Resposta = InstanciaUnica::Resposta;

class PedidoFechamentoTest : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        ASSERT_TRUE(m_tmp.isValid());
        pasta = m_tmp.filePath(QStringLiteral("Velmorawork"));
        rodando = std::make_unique<InstanciaUnica>(pasta);
        ASSERT_TRUE(rodando->adquire());
        rodando->defineDecisor([](const QString& origem, const std::function<void()>& vaiPerguntar) {
            return PedidoFechamento::decide(origem, nullptr, vaiPerguntar);
        });
        QObject::connect(rodando.get(), &InstanciaUnica::fechamentoPedido, [this] { ++fechamentos; });
    }
    // Asks from another thread, as the other process would, while this
    // thread serves the running copy; `perguntou` tells whether the asker
    // was told the operator is being asked.
    Resposta pede(const QString& origem, bool* perguntou = nullptr)
    {
        InstanciaUnica outra(pasta);
        EXPECT_FALSE(outra.trava());
        std::atomic<Resposta> r { Resposta::Inalcancavel };
        std::atomic<bool> aviso { false };
        std::unique_ptr<QThread> t(
            QThread::create([&] { r = outra.pedeFechamento(origem, 3000, 3000, [&] { aviso = true; }); }));
        t->start();
        while (!t->isFinished()) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        if (perguntou)
            *perguntou = aviso;
        return r;
    }
    QTemporaryDir m_tmp;
    QString pasta;
    std::unique_ptr<InstanciaUnica> rodando;
    int fechamentos = 0;
};

TEST_F(PedidoFechamentoTest, AnEditRefusesTheOperatorDecidesTheToolAndASecondCopyCloses)
{
    zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifAtividades = true; });
    TfrmAtividadesCad tela(*dm);
    tela.show();
    clica(tela, "bbInclui");
    ASSERT_TRUE(tela.editando());
    // An action being included: refused for both askers, nobody asked.
    dialogos->mostrados.clear();
    bool perguntou = true;
    EXPECT_EQ(pede(PedidoFechamento::kOrigemAjuste, &perguntou), Resposta::RecusaEdicao);
    EXPECT_FALSE(perguntou);
    EXPECT_EQ(pede(QStringLiteral("Zorvik")), Resposta::RecusaEdicao);
    EXPECT_TRUE(dialogos->textos().isEmpty()) << dialogos->textos().join(u'\n').toStdString();
    EXPECT_EQ(fechamentos, 0);
    clica(tela, "bbCancela");
    ASSERT_FALSE(tela.editando());

    // The tool's request goes to the operator, "Não" being the default.
    dialogos->respostas.enqueue(Dialogos::Botao::Nao);
    EXPECT_EQ(pede(PedidoFechamento::kOrigemAjuste, &perguntou), Resposta::RecusaOperador);
    EXPECT_TRUE(perguntou);
    ASSERT_EQ(dialogos->mostrados.size(), 1);
    EXPECT_EQ(dialogos->mostrados[0].texto, PedidoFechamento::kPergunta);
    EXPECT_TRUE(dialogos->mostrados[0].pergunta);
    EXPECT_EQ(fechamentos, 0);
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    EXPECT_EQ(pede(PedidoFechamento::kOrigemAjuste), Resposta::Fecha);
    EXPECT_EQ(fechamentos, 1);

    // A second copy of the program: its own operator already said "Sim".
    dialogos->mostrados.clear();
    EXPECT_EQ(pede(QStringLiteral("Zorvik"), &perguntou), Resposta::Fecha);
    EXPECT_FALSE(perguntou);
    EXPECT_TRUE(dialogos->textos().isEmpty());
    EXPECT_EQ(fechamentos, 2);
}

// "Contas a Pagar" keeps its payable's edit state itself, over no data set:
// a payable being included refuses the request too.
TEST_F(PedidoFechamentoTest, APayableBeingIncludedRefusesTheRequest)
{
    zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifPagar = true; });
    TfrmPagarCad tela(*dm);
    tela.show();
    clica(tela, "bbInclui");
    ASSERT_TRUE(tela.editando());
    dialogos->mostrados.clear();
    bool perguntou = true;
    EXPECT_EQ(pede(PedidoFechamento::kOrigemAjuste, &perguntou), Resposta::RecusaEdicao);
    EXPECT_FALSE(perguntou);
    EXPECT_TRUE(dialogos->textos().isEmpty()) << dialogos->textos().join(u'\n').toStdString();
    EXPECT_EQ(fechamentos, 0);
    clica(tela, "bbCancela");
    ASSERT_FALSE(tela.editando());
    dialogos->respostas.enqueue(Dialogos::Botao::Nao);
    EXPECT_EQ(pede(PedidoFechamento::kOrigemAjuste, &perguntou), Resposta::RecusaOperador);
    EXPECT_TRUE(perguntou);
}

} // namespace
