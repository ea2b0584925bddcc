// The exam requests screen, offscreen over a real database.
#include "medical_record/screens/SolicitacaoExamesTelas.h"

#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/screens/TelaTest.h"

#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;

namespace {

class SolicitacaoExamesTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        zktest::TelaTest::SetUp();
        auto& c = dm->dbTolvane();
        dm->IdEmpresaSel = 1;
        dm->Data_Atual = QDateTime(QDate(2024, 3, 20), QTime());
        ficha = zktest::makeRecord(c, zktest::makeEmployee(c, zktest::makeClient(c)), { { "TIPO_EXAME", "1" } });
        for (const char* valores : { "'AUD', 'AUDIOMETRIA', '', NULL", "'ECG', 'ELETROCARDIOGRAMA', '', 9" })
            Sql::exec(c,
                QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS, "
                               "ID_RESPONSAVEL) VALUES (1, 'COMPLEMENT', %1)")
                    .arg(QString::fromLatin1(valores)));
        Sql::exec(c,
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, PADRAO) "
                           "VALUES (:F, 'AUD', :M, 'S')"),
            { { QStringLiteral("F"), ficha }, { QStringLiteral("M"), QDateTime(QDate(2024, 3, 1), QTime()) } });
    }
    int ficha = 0;
};

} // namespace

TEST_F(SolicitacaoExamesTela, IncluiRecusaOJaSolicitadoEEliminaComAsPerguntas)
{
    TfrmSolicitacaoExames tela(*dm, ficha);
    ASSERT_EQ(tela.gCadastrados->rowCount(), 2);
    ASSERT_EQ(tela.gSolicitados->rowCount(), 1);
    tela.gCadastrados->selectRow(0); // AUDIOMETRIA, held on another date
    tela.bbInclui->click();
    EXPECT_EQ(dialogos->textos(), QStringList { "Exame já solicitado!!!" });
    EXPECT_EQ(tela.gSolicitados->rowCount(), 1);

    tela.gCadastrados->selectRow(1); // ELETROCARDIOGRAMA, the exam type's responsible
    tela.bbInclui->click();
    ASSERT_EQ(tela.gSolicitados->rowCount(), 2);
    EXPECT_EQ(Sql::value(dm->dbTolvane(),
                  QStringLiteral("SELECT ID_RESPONSAVEL FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F AND ID_EXAME = "
                                 "'ECG' AND DATA_MARCACAO = :M"),
                  { { QStringLiteral("F"), ficha }, { QStringLiteral("M"), QDateTime(QDate(2024, 3, 20), QTime()) } })
                  .toInt(),
        9);

    // A scope exam asks twice before it goes.
    const qsizetype antes = dialogos->textos().size();
    tela.gSolicitados->selectRow(0);
    tela.bbElimina->click();
    EXPECT_EQ(dialogos->textos().size() - antes, 2);
    EXPECT_EQ(tela.gSolicitados->rowCount(), 1);
}
