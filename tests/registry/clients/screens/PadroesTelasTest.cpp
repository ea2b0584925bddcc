// The standard sector and function catalogues opened from the sector and
// function screens: what they hand back (nothing when closed), their save
// checks shown with the row kept in editing, and the harvest run while a
// sector is being edited in its screen, stopped by Esc on the wait window.

#include "registry/clients/SetoresFixture.h"

#include "core/Aguarde.h"
#include "core/screens/Telas.h"
#include "platform/data/DataSet.h"
#include "platform/grid/DataGrid.h"
#include "registry/clients/screens/CatalogosPadraoCad.h"
#include "registry/clients/screens/FuncoesClienteCad.h"
#include "registry/clients/screens/SetoresClienteCad.h"
#include "registry/clients/screens/TelasPadroes.h"
#include "support/screens/TelaTest.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

using Dialogos::Botao;

namespace {

class PadroesTelas : public SetoresDe<zktest::TelaTest> {
protected:
    void SetUp() override
    {
        SetoresDe<zktest::TelaTest>::SetUp();
        registraTelasPadroes();
    }
    void TearDown() override
    {
        Telas::limpa();
        SetoresDe<zktest::TelaTest>::TearDown();
    }
};

// Esc pressed on the wait window at the `n`-th progress step.
class EscNoPasso : public Geral::ApresentadorEspera {
public:
    explicit EscNoPasso(int n)
        : m_n(n)
    {
    }
    void mostra(const QString&, bool) override { }
    void esconde() override { }
    void progresso(int) override
    {
        if (++m_passos == m_n)
            Geral::SetCancelaProcesso(true);
    }
    void processaEventos() override { }

private:
    int m_n;
    int m_passos = 0;
};

} // namespace

TEST_F(PadroesTelas, CatalogoDevolveSoOQueFoiEscolhido)
{
    sql(QStringLiteral(
        "INSERT INTO SETOR_PADRAO (CODIGO, DESCRICAO, DESCRICAO_DETALHADA) VALUES (1, 'ALMOX', 'GALPAO')"));
    sql(QStringLiteral(
        "INSERT INTO FUNCAO_PADRAO (CODIGO, DESCRICAO, ATIVIDADES_DESENVOLVIDAS) VALUES (1, 'SOLDADOR', 'SOLDA')"));
    setor(8001, QStringLiteral("OFICINA"));
    funcao(8101, QStringLiteral("AJUDANTE"));
    struct Caso {
        const char* botao; // nullptr: closed
        QString nome, texto; // expected after the choice
    };
    const Caso setores[] = { { nullptr, QStringLiteral("OFICINA"), QString() },
        { "bbSelecionaTexto", QStringLiteral("OFICINA"), QStringLiteral("GALPAO") },
        { "LMDButton2", QStringLiteral("ALMOX"), QStringLiteral("GALPAO") } };
    const Caso funcoes[] = { { nullptr, QStringLiteral("AJUDANTE"), QString() },
        { "bbSelecionaTexto", QStringLiteral("AJUDANTE"), QStringLiteral("SOLDA") },
        { "LMDButton2", QStringLiteral("SOLDADOR"), QStringLiteral("SOLDA") } };
    const auto roda
        = [&](CadastroSetoresFuncoes& t, const char* botaoPadrao, const QString& colunaTexto, const Caso& k) {
              SCOPED_TRACE(k.botao ? k.botao : "fechado");
              t.show();
              clica(t, "bbAltera");
              ASSERT_TRUE(t.editando());
              QTimer::singleShot(0, [this, k] {
                  auto* cat = qobject_cast<CadastroPadrao*>(QApplication::activeModalWidget());
                  ASSERT_NE(cat, nullptr);
                  if (k.botao)
                      clica(*cat, k.botao);
                  else
                      cat->close();
              });
              clica(t, botaoPadrao);
              EXPECT_EQ(t.registro().value(QStringLiteral("DESCRICAO")).toString(), k.nome);
              EXPECT_EQ(t.registro().value(colunaTexto).toString(), k.texto);
              t.cancela();
          };
    for (const Caso& k : setores) {
        TfrmSetoresClienteCad t(*dm);
        roda(t, "bbSelecao", QStringLiteral("DESCRICAO_DETALHADA"), k);
    }
    for (const Caso& k : funcoes) {
        TfrmFuncoesClienteCad t(*dm);
        roda(t, "bbFuncoesPadrao", QStringLiteral("ATIVIDADES_DESENVOLVIDAS"), k);
    }
}

TEST_F(PadroesTelas, GravacaoRecusadaMostraEMantemEmEdicao)
{
    sql(QStringLiteral("INSERT INTO SETOR_PADRAO (CODIGO, DESCRICAO) VALUES (1, 'ALMOX')"));
    sql(QStringLiteral("INSERT INTO SETOR_PADRAO (CODIGO, DESCRICAO) VALUES (2, 'PATIO')"));
    TfrmSetoresPadraoCad t(*dm);
    t.show();
    clica(t, "bbInclui");
    acha<QLineEdit>(t, "dbeDescricao")->setText(QStringLiteral("ALMOX"));
    clica(t, "bbGrava");
    EXPECT_TRUE(d->mostrou(QStringLiteral("Registro já lançado.")));
    EXPECT_TRUE(t.editando());
    t.cancela();
    // Keeping its own name saves.
    t.grade()->setCurrentRow(1);
    clica(t, "bbAltera");
    acha<QLineEdit>(t, "dbeDescricao")->setText(QStringLiteral("ALMOX"));
    clica(t, "bbGrava");
    EXPECT_TRUE(d->mostrou(QStringLiteral("Você está tentanto alterar este registro para um já existente.")));
    EXPECT_TRUE(t.editando());
    acha<QLineEdit>(t, "dbeDescricao")->setText(QStringLiteral("PATIO"));
    clica(t, "bbGrava");
    EXPECT_FALSE(t.editando());
}

TEST_F(PadroesTelas, ColheitaComSetorEmEdicaoEEsc)
{
    setor(8001, QStringLiteral("OFICINA ZK"));
    setor(8002, QStringLiteral("PATIO ZK"));
    setor(8003, QStringLiteral("PORTARIA ZK"), kOutro);
    TfrmSetoresClienteCad s(*dm);
    s.show();
    s.grade()->setCurrentRow(0);
    clica(s, "bbAltera");
    ASSERT_TRUE(s.editando());
    acha<QLineEdit>(s, "dbeDescricao")->setText(QStringLiteral("DIGITADO"));
    const QString antes = s.registro().value(QStringLiteral("DESCRICAO")).toString();

    Geral::instalaApresentadorEspera(std::make_unique<EscNoPasso>(2));
    {
        TfrmSetoresPadraoCad cat(*dm);
        cat.show();
        d->respostas.enqueue(Botao::Sim);
        clica(cat, "LMDButton3");
    }
    Geral::instalaApresentadorEspera(nullptr);
    EXPECT_TRUE(d->mostrou(QStringLiteral("Processo Cancelado ou com erro!!!")));
    const int guardados = conta(QStringLiteral("SELECT COUNT(*) FROM SETOR_PADRAO WHERE DESCRICAO LIKE '% ZK'"));
    EXPECT_GE(guardados, 1);
    EXPECT_LT(guardados, 3);
    // The sector being edited is untouched, on screen and in the database.
    EXPECT_TRUE(s.editando());
    EXPECT_EQ(s.registro().value(QStringLiteral("DESCRICAO")).toString(), antes);
    EXPECT_EQ(acha<QLineEdit>(s, "dbeDescricao")->text(), QStringLiteral("DIGITADO"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE_SETOR WHERE DESCRICAO = 'DIGITADO'")), 0);
    s.cancela();
}
