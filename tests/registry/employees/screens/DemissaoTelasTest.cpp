// The dismissal without exam and the cancel dialog driven as the operator
// does: the questions and messages, "Não" changing nothing, the readmission
// date shown only for the readmission and refused when empty, the dialog's
// close button giving nothing to do.
#include "registry/employees/Construtores.h"

#include "core/DMBase.h"
#include "core/Selecao.h"
#include "platform/data/Connection.h"
#include "platform/grid/DateEdit.h"
#include "registry/employees/screens/DemissaoTelas.h"
#include "support/screens/TelaTest.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace zktest::empregados;
using zk::data::Sql::value;

namespace {

class DemissaoTelasTest : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        cli = makeClient(dm->dbTolvane(), 17, QStringLiteral("METALÚRGICA AURORA"));
        dm->IdClienteSel = cli.id;
        ana = zktest::makeEmployee(dm->dbTolvane(), cli.id,
            { { "NOME", "ANA" }, { "CODIGO_SETOR", cli.setor }, { "CODIGO_FUNCAO", cli.funcao } });
        dm->selecao().IdEmpregadoSel = ana;
    }
    QString demitido()
    {
        return value(dm->dbTolvane(), QStringLiteral("SELECT DEMITIDO FROM EMPREGADO WHERE CODIGO = :E"),
            { { QStringLiteral("E"), ana } })
            .toString()
            .trimmed();
    }
    Cliente cli;
    int ana = 0;
};

} // namespace

TEST_F(DemissaoTelasTest, DemissaoSemExamePerguntaEGrava)
{
    for (const auto resposta : { Dialogos::Botao::Nao, Dialogos::Botao::Sim }) {
        TfrmEmpregadosDemitirMens t(*dm);
        t.show();
        EXPECT_TRUE(t.lAviso->text().startsWith(QStringLiteral("A demissão do empregado sem exame médico")));
        EXPECT_TRUE(t.bbAvancar->isDefault());
        dialogos->mostrados.clear();
        dialogos->respostas.enqueue(resposta);
        t.bbAvancar->click();
        ASSERT_GE(dialogos->mostrados.size(), 1);
        EXPECT_EQ(dialogos->mostrados[0].titulo, QStringLiteral("Confirmação"));
        EXPECT_EQ(dialogos->mostrados[0].texto, QStringLiteral("Confirma a DEMISSÃO SEM EXAME MÉDICO de \nANA?"));
        if (resposta == Dialogos::Botao::Nao) {
            EXPECT_EQ(dialogos->mostrados.size(), 1);
            EXPECT_EQ(demitido(), QString());
            EXPECT_EQ(t.result(), QDialog::Rejected);
        } else {
            ASSERT_EQ(dialogos->mostrados.size(), 2);
            EXPECT_EQ(dialogos->mostrados[1].texto, QStringLiteral("DEMISSÃO COM SUCESSO.\nConsulte os demitidos"));
            EXPECT_EQ(dialogos->mostrados[1].titulo, QStringLiteral("Atenção"));
            EXPECT_EQ(demitido(), QStringLiteral("S"));
            EXPECT_EQ(t.result(), QDialog::Accepted);
        }
    }
}

TEST_F(DemissaoTelasTest, DialogoDoCancelamentoDevolveAEscolha)
{
    {
        TfrmEmpregadoCadCancelaDemissao d(*dm);
        d.show();
        EXPECT_TRUE(d.rbSimples->isChecked());
        EXPECT_FALSE(d.edtDataReadmissao->isVisible());
        d.rbReadmissao->setChecked(true);
        EXPECT_TRUE(d.edtDataReadmissao->isVisible());
        EXPECT_TRUE(d.lDataReadmissao && d.lDataReadmissao->isVisible());
        // Empty date: refused, the dialog stays open.
        d.bbConfirma->click();
        EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Data da Readmissão inexistente ou inválida")));
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(d.confirmado());
        d.edtDataReadmissao->setDate(QDate(2025, 2, 1));
        d.bbConfirma->click();
        EXPECT_TRUE(d.confirmado());
        EXPECT_EQ(Demissao::acaoDoDialogo(d.confirmado(), d.item()), Demissao::Readmissao);
        EXPECT_EQ(d.dataReadmissao(), QDate(2025, 2, 1));
    }
    {
        // The close button gives nothing to do, whatever was chosen.
        TfrmEmpregadoCadCancelaDemissao d(*dm);
        d.show();
        d.rbReadmissao->setChecked(true);
        d.edtDataReadmissao->setDate(QDate(2025, 2, 1));
        d.findChild<QPushButton*>(QStringLiteral("bbFecha"))->click();
        EXPECT_EQ(Demissao::acaoDoDialogo(d.confirmado(), d.item()), Demissao::Nenhuma);
    }
}

// The whole cancel: the question, then the write; a refusal says why and
// changes nothing.
TEST_F(DemissaoTelasTest, CancelamentoPerguntaGravaOuRecusa)
{
    auto& c = dm->dbTolvane();
    Demissao::demiteSemExame(c, cli.id, ana, QDateTime(QDate(2025, 1, 20), QTime()));
    using E = TfrmEmpregadoCadCancelaDemissao::Escolha;
    const auto readmite = [] { return E { Demissao::Readmissao, QDate(2025, 2, 1) }; };

    dialogos->respostas.enqueue(Dialogos::Botao::Nao);
    EXPECT_FALSE(cancelaDemissao(*dm, nullptr, cli.id, ana, QStringLiteral("ANA"), readmite));
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Confirma cancelamento da demissão?")));
    EXPECT_EQ(demitido(), QStringLiteral("S"));

    EXPECT_FALSE(cancelaDemissao(*dm, nullptr, cli.id, ana, QStringLiteral("ANA"), [] { return E {}; }));
    EXPECT_EQ(demitido(), QStringLiteral("S"));

    // A dismissal record whose event was sent: the simple cancel is refused.
    zktest::makeRecord(c, ana,
        { { "ID_FICHA", 901 }, { "ID_CLIENTE", cli.id }, { "TIPO_EXAME", "4" },
            { "DATA_EXAME", QDateTime(QDate(2025, 1, 20), QTime()) } });
    exec(c,
        QStringLiteral("INSERT INTO ES1_EVENTOS_S_2220 (ID_EVENTO, ID_CLIENTE, ID_EMPREGADO, ID_FICHA_MEDICA, "
                       "SITUACAO) VALUES (1, :C, :E, 901, 'XML ENVIADO')"),
        { { QStringLiteral("C"), cli.id }, { QStringLiteral("E"), ana } });
    dialogos->mostrados.clear();
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    EXPECT_FALSE(cancelaDemissao(*dm, nullptr, cli.id, ana, QStringLiteral("ANA"), [] {
        return E { Demissao::Simples, QDate() };
    }));
    ASSERT_EQ(dialogos->mostrados.size(), 2);
    EXPECT_TRUE(dialogos->mostrados[1].texto.startsWith(QStringLiteral("Esta ficha médica não poderá ser exluida")));
    EXPECT_EQ(demitido(), QStringLiteral("S"));

    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    EXPECT_TRUE(cancelaDemissao(*dm, nullptr, cli.id, ana, QStringLiteral("ANA"), readmite));
    EXPECT_EQ(demitido(), QString());
    EXPECT_EQ(value(c, QStringLiteral("SELECT ID_FICHA FROM EMPREGADO_READMITIDO WHERE ID_EMPREGADO = :E"),
                  { { QStringLiteral("E"), ana } })
                  .toInt(),
        901);
}
