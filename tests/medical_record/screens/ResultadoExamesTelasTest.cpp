// The result entry and the results screen, offscreen over a real database.
#include "medical_record/screens/ResultadoExamesTelas.h"

#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;

namespace {

// One record with the same exam requested twice, on 1 and 5 March 2024. Both rows start as "E",
// with the request date as result date, so a test can see which of them was changed.
class ResultadoExamesTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        zktest::TelaTest::SetUp();
        auto& c = dm->dbTolvane();
        // Matches the company 1 written into the exam type below and into the agreement of the
        // last test.
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdEmpresaSel = 1; });
        dm->Data_Atual = QDateTime(QDate(2024, 3, 20), QTime());
        ficha = zktest::makeRecord(c, zktest::makeEmployee(c, zktest::makeClient(c)), { { "TIPO_EXAME", "1" } });
        Sql::exec(c,
            QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS) VALUES (1, "
                           "'COMPLEMENT', 'AUD', 'AUDIOMETRIA', '')"));
        // The two rows differ only in DATA_MARCACAO, which is why the entry dialog is given the
        // request date along with the record and the exam.
        for (const char* d : { "2024-03-01", "2024-03-05" })
            Sql::exec(c,
                QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO, "
                               "DATA_RESULTADO) VALUES (:F, 'AUD', :M, 'E', :M)"),
                { { QStringLiteral("F"), ficha },
                    { QStringLiteral("M"),
                        QDateTime(QDate::fromString(QString::fromLatin1(d), Qt::ISODate), QTime()) } });
    }
    // Gives each exam as code, day and values, oldest request first. An exam without values ends
    // in a space, as in "E 01/03 ". The three texts are filled in by a single arg() call, so a
    // percent sign in the values is not taken for a placeholder.
    QStringList resultados()
    {
        QStringList v;
        for (const auto& r : Sql::rows(dm->dbTolvane(),
                 QStringLiteral("SELECT RESULTADO, DATA_RESULTADO, RESULTADO_VALORES FROM FICHA_MEDICA_EXAMES WHERE "
                                "ID_FICHA = :F ORDER BY DATA_MARCACAO"),
                 { { QStringLiteral("F"), ficha } }))
            v << QStringLiteral("%1 %2 %3")
                     .arg(r.value(0).toString().trimmed(), r.value(1).toDate().toString(QStringLiteral("dd/MM")),
                         r.value(2).toString());
        return v;
    }
    int ficha = 0;
};

} // namespace

TEST_F(ResultadoExamesTela, LancaOResultadoDaLinhaDestacada)
{
    TfrmResultadoExames tela(*dm, ficha);
    ASSERT_EQ(tela.gExames->rowCount(), 2);
    EXPECT_EQ(tela.gExames->item(0, 2)->text(), QStringLiteral("Externo"));
    EXPECT_EQ(tela.gExames->item(0, 3)->text(), QStringLiteral("Normal"));
    tela.edApresentacao->setDate(QDate(2024, 3, 18));
    // Row 1 is the request of 5 March; the first row must come through unchanged.
    tela.gExames->setCurrentCell(1, 0);
    QDate proposta;
    bool externoVisivel = false;
    quandoAbrir<TfrmResultadoExamesLanc>([&](TfrmResultadoExamesLanc& l) {
        // An external result proposes the screen's date, not the stored one.
        proposta = l.edApresentacao->date();
        // The first entry is stored as "N". The visibility of the external box is read after this
        // choice, because it depends on the result and not only on how the dialog opened.
        l.cbResultado->setCurrentIndex(0);
        externoVisivel = l.cbExterno->isVisibleTo(&l);
        // Saving from inside the callback also ends the dialog, which lets the click on "bbLanca"
        // return.
        l.bbGrava->click();
    });
    clica(tela, "bbLanca");
    EXPECT_EQ(proposta, QDate(2024, 3, 18));
    EXPECT_FALSE(externoVisivel);
    // Only the second row changes, taking the screen's date of 18 March. Its values were left
    // untouched and are stored as a single ".".
    EXPECT_EQ(resultados(), (QStringList { "E 01/03 ", "N 18/03 ." }));
    EXPECT_EQ(tela.gExames->item(1, 2)->text(), QStringLiteral("Normal"));
}

TEST_F(ResultadoExamesTela, ApresentacaoAntesDaSolicitacaoRecusada)
{
    // Opened directly on one request, without the results screen in front of it.
    TfrmResultadoExamesLanc l(*dm, { ficha, QStringLiteral("AUD"), QDateTime(QDate(2024, 3, 5), QTime()) });
    EXPECT_EQ(l.lExame->text(), QStringLiteral("AUDIOMETRIA"));
    l.cbResultado->setCurrentIndex(1);
    // One day before the request of 5 March, the nearest date that must be refused. Both rows then
    // keep their "E" and their dates.
    l.edApresentacao->setDate(QDate(2024, 3, 4));
    clica(l, "bbGrava");
    EXPECT_EQ(dialogos->textos(), QStringList { "Data da Apresentação menor que a Data de Solicitação." });
    EXPECT_EQ(resultados(), (QStringList { "E 01/03 ", "E 05/03 " }));
}

// No exam has this record id, so the grid is empty and there is no current row to enter a result
// for.
TEST_F(ResultadoExamesTela, ListaVaziaAvisa)
{
    TfrmResultadoExames tela(*dm, ficha + 1000);
    clica(tela, "bbLanca");
    EXPECT_EQ(dialogos->textos(), QStringList { "Operação Inválida. Arquivo vazio" });
}

// The agreement of the exam type in its column, every column in sight.
TEST_F(ResultadoExamesTela, ConvenioDoTipoDeExameEColunasNaLargura)
{
    auto& c = dm->dbTolvane();
    Sql::exec(c, QStringLiteral("INSERT INTO CONVENIOS (ID_EMPRESA, ID_CONVENIO, RAZAO_SOCIAL) VALUES (1, 31, 'UNIMED')"));
    // The agreement is set on the exam type, not on the requested exams, and the column must find
    // it from there.
    Sql::exec(c, QStringLiteral("UPDATE TIPO_EXAME SET ID_CONVENIO = 31 WHERE CODIGO = 'AUD'"));
    TfrmResultadoExames tela(*dm, ficha);
    // A fixed size, and the screen shown, give the grid a real width to share out among its
    // columns.
    tela.resize(1200, 500);
    tela.show();
    ASSERT_EQ(tela.gExames->rowCount(), 2);
    EXPECT_EQ(tela.gExames->item(0, 5)->text(), QStringLiteral("UNIMED"));
    int soma = 0;
    for (int k = 0; k < tela.gExames->columnCount(); ++k)
        soma += tela.gExames->columnWidth(k);
    // A sum above the viewport's width would push the last columns out of sight behind a scroll
    // bar.
    EXPECT_LE(soma, tela.gExames->viewport()->width());
    // The proportion is exact: with a first column of 40 pixels the second must have 200.
    EXPECT_EQ(tela.gExames->columnWidth(1), 5 * tela.gExames->columnWidth(0));
}
