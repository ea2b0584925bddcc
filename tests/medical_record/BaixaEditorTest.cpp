// Closing and reopening the record open in the editor, over a real database:
// the rows each operation takes and the ones it leaves, the record's
// situation by exam type, the held rows closed with the others, and a
// conflict or a failing statement leaving nothing written.
#include "medical_record/BaixaEditor.h"

#include "core/DMBase.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/DmTest.h"
#include "support/SessaoTeste.h"

#include <QSqlRecord>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
namespace B = BaixaEditor;

namespace {

QDateTime ts(int m, int d) { return QDateTime(QDate(2024, m, d), QTime(0, 0)); }

class BaixaEditorTest : public zktest::DmTest {
protected:
    void SetUp() override
    {
        zktest::DmTest::SetUp();
        cliente = zktest::makeClient(con());
        empregado = zktest::makeEmployee(con(), cliente);
        dm->cliente().seleciona(cliente);
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdEmpresaSel = 1; });
    }
    zk::data::Connection& con() { return dm->dbTolvane(); }
    int ficha(const char* tipo, const QVariant& retorno = ts(3, 1).addYears(1))
    {
        const int f = zktest::makeRecord(con(), empregado,
            { { "TIPO_EXAME", QString::fromLatin1(tipo) }, { "SITUACAO", "X" }, { "DATA_RETORNO", retorno } });
        // A pending exam requested before the closing date, a pending one
        // requested after it, one with a result given after the conclusion
        // and one concluded in time.
        linha(f, "AUD", ts(2, 20), {}, {});
        linha(f, "ECG", ts(3, 10), {}, {});
        linha(f, "EEG", ts(3, 12), QStringLiteral("A"), ts(3, 15), QStringLiteral("VALOR"));
        linha(f, "HEM", ts(2, 25), QStringLiteral("N"), ts(3, 2));
        return f;
    }
    void linha(int f, const char* exame, const QDateTime& marcacao, const QVariant& resultado, const QVariant& data,
        const QString& valores = {})
    {
        Sql::exec(con(),
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO, "
                           "DATA_RESULTADO, RESULTADO_VALORES) VALUES (:F, :X, :M, :R, :D, :V)"),
            { { QStringLiteral("F"), f }, { QStringLiteral("X"), QString::fromLatin1(exame) },
                { QStringLiteral("M"), marcacao },
                { QStringLiteral("R"), resultado.isValid() ? resultado : QVariant(QMetaType::fromType<QString>()) },
                { QStringLiteral("D"), data.isValid() ? data : QVariant(QMetaType::fromType<QDateTime>()) },
                { QStringLiteral("V"), valores.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : valores } });
    }
    // "exam request result result-date values" per row.
    QStringList linhas(int f)
    {
        QStringList v;
        for (const QSqlRecord& r : Sql::rows(con(),
                 QStringLiteral("SELECT ID_EXAME, DATA_MARCACAO, RESULTADO, DATA_RESULTADO, RESULTADO_VALORES FROM "
                                "FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F ORDER BY ID_EXAME, DATA_MARCACAO"),
                 { { QStringLiteral("F"), f } }))
            v << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(r.value(0).toString().trimmed(), r.value(1).toDate().toString(QStringLiteral("dd/MM")),
                         r.value(2).isNull() ? QStringLiteral("-") : r.value(2).toString().trimmed(),
                         r.value(3).isNull() ? QStringLiteral("-")
                                             : r.value(3).toDate().toString(QStringLiteral("dd/MM")),
                         r.value(4).toString())
                     .trimmed();
        return v;
    }
    QString registro(int f)
    {
        const QSqlRecord r = Sql::rows(con(),
            QStringLiteral("SELECT SITUACAO, DATA_CONCLUSAO, DATA_RETORNO FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
            { { QStringLiteral("F"), f } })
                                 .front();
        const auto d = [](const QVariant& v) {
            return v.isNull() ? QStringLiteral("-") : v.toDate().toString(QStringLiteral("dd/MM/yy"));
        };
        return QStringLiteral("%1 %2 %3").arg(r.value(0).toString().trimmed(), d(r.value(1)), d(r.value(2)));
    }
    int cliente = 0, empregado = 0;
};

} // namespace

TEST(BaixaEditor, DialogoDatasEVerificacoesNaOrdem)
{
    EXPECT_TRUE(B::jaBaixada(QStringLiteral("A")));
    EXPECT_TRUE(B::jaBaixada(QStringLiteral("O")));
    EXPECT_FALSE(B::jaBaixada(QStringLiteral("X")));
    EXPECT_FALSE(B::jaBaixada(QStringLiteral(" ")));
    const B::Datas ini = B::datasIniciais(QDate(), QDate(2024, 3, 9));
    EXPECT_FALSE(ini.solicitacao.isValid());
    EXPECT_EQ(ini.baixa, QDate(2024, 3, 9));
    EXPECT_EQ(B::datasIniciais(QDate(2024, 3, 4), QDate(2024, 3, 9)).conclusao, QDate(2024, 3, 4));

    const QDate exame(2024, 3, 1);
    const struct {
        B::Datas d;
        bool legivel, resultadoApos;
        QStringList passos; // "E campo" for an error, "P campo" for a question
    } casos[] = {
        { { {}, exame, exame }, true, false, {} },
        { { {}, {}, {} }, false, false, { "E solicitacao", "E baixa", "E conclusao" } },
        // A closing date before the exam is a question; a conclusion before it an error.
        { { {}, exame.addDays(-1), exame }, true, false, { "P baixa" } },
        { { {}, exame, exame.addDays(-1) }, true, true, { "E conclusao", "P baixa" } },
        { { exame, exame.addDays(-2), exame.addDays(-1) }, true, true, { "P baixa", "E conclusao", "P baixa" } },
    };
    for (const auto& c : casos) {
        QStringList v;
        for (const B::Passo& p : B::verificacoes(c.d, c.legivel, exame, c.resultadoApos))
            v << QStringLiteral("%1 %2").arg(p.tipo == B::Passo::Tipo::Erro ? "E" : "P", p.campo);
        EXPECT_EQ(v, c.passos);
    }
    EXPECT_EQ(B::verificacoes({ {}, {}, exame }, true, exame, false).front().texto,
        QStringLiteral("Data da baixa dos exames complementares inexistente ou inválida"));
}

TEST_F(BaixaEditorTest, BaixaFechaPendentesAjustaResultadosTardiosEConcluiPeloTipo)
{
    const int f = ficha("1");
    OpenRecord r = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), f);
    EXPECT_TRUE(B::temResultadoAposConclusao(con(), f, QDate(2024, 3, 6)));
    EXPECT_FALSE(B::temResultadoAposConclusao(con(), f, QDate(2024, 3, 15)));
    B::baixa(con(), r, { {}, QDate(2024, 3, 5), QDate(2024, 3, 6) });
    // The request date stays unless it is after the closing date; the late
    // result keeps its code and takes the closing date; HEM is left alone.
    EXPECT_EQ(linhas(f),
        (QStringList { "AUD 20/02 N 05/03", "ECG 05/03 N 05/03", "EEG 05/03 A 05/03 VALOR", "HEM 25/02 N 02/03" }));
    EXPECT_EQ(registro(f), QStringLiteral("A 06/03/24 01/03/25"));
    // The editor holds the written values as loaded ones: its own save finds no conflict.
    EXPECT_TRUE(r.alteradas().isEmpty());
    EXPECT_EQ(r.valor(QStringLiteral("SITUACAO")).toString(), QStringLiteral("A"));
}

TEST_F(BaixaEditorTest, DataDeSolicitacaoTipoNaoOcupacionalEConclusaoAntesDoExame)
{
    const int f = ficha("A");
    OpenRecord r = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), f);
    B::baixa(con(), r, { QDate(2024, 2, 22), QDate(2024, 3, 5), QDate(2024, 2, 28) });
    // Every row with a result dated after the conclusion (HEM too, here) is adjusted.
    EXPECT_EQ(linhas(f),
        (QStringList { "AUD 22/02 N 05/03", "ECG 22/02 N 05/03", "EEG 05/03 A 05/03 VALOR", "HEM 25/02 N 05/03" }));
    // ASSESSORIA closes as "O"; the conclusion is never before the exam date.
    EXPECT_EQ(registro(f), QStringLiteral("O 01/03/24 01/03/25"));
}

TEST_F(BaixaEditorTest, PendenciaLimpaResultadosEDatasDaFicha)
{
    const int f = ficha("1");
    Sql::exec(con(), QStringLiteral("UPDATE FICHA_MEDICA SET SITUACAO = 'A', DATA_CONCLUSAO = :C WHERE ID_FICHA = :F"),
        { { QStringLiteral("C"), ts(3, 4) }, { QStringLiteral("F"), f } });
    OpenRecord r = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), f);
    B::pendencia(con(), r);
    EXPECT_EQ(linhas(f), (QStringList { "AUD 20/02 - -", "ECG 10/03 - -", "EEG 12/03 - - VALOR", "HEM 25/02 - -" }));
    EXPECT_EQ(registro(f), QStringLiteral("X - -"));
    EXPECT_TRUE(r.alteradas().isEmpty());
}

TEST_F(BaixaEditorTest, ExamesRetidosFechamComOsOutros)
{
    const int f = ficha("1");
    OpenRecord r = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), f);
    r.examesNovos.push_back({ QStringLiteral("RX"), QDate(2024, 3, 1), {}, {}, QStringLiteral("N"), {}, {} });
    B::baixa(con(), r, { {}, QDate(2024, 3, 5), QDate(2024, 3, 6) });
    EXPECT_TRUE(linhas(f).contains(QStringLiteral("RX 01/03 N 05/03")));
    EXPECT_TRUE(r.examesNovos.isEmpty());
}

TEST_F(BaixaEditorTest, OutraMesaOuChaveRepetidaNaoGravamNada)
{
    const int f = ficha("1");
    OpenRecord r = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), f);
    r.examesNovos.push_back({ QStringLiteral("RX"), QDate(2024, 3, 1), {}, {}, QStringLiteral("N"), {}, {} });
    const QStringList antes = linhas(f);
    {
        zk::data::Connection outra(QStringLiteral("baixa-editor-outra-mesa"));
        zk::data::ConnectionParams cp;
        cp.database = dbPath();
        outra.open(cp);
        Sql::exec(outra, QStringLiteral("UPDATE FICHA_MEDICA SET SITUACAO = 'I' WHERE ID_FICHA = :F"),
            { { QStringLiteral("F"), f } });
    }
    EXPECT_THROW(B::baixa(con(), r, { {}, QDate(2024, 3, 5), QDate(2024, 3, 6) }), zk::ConflictError);
    EXPECT_EQ(linhas(f), antes);
    EXPECT_EQ(r.examesNovos.size(), 1);
    EXPECT_EQ(registro(f).left(1), QStringLiteral("I"));

    // Two pending rows of one exam brought to one request date collide on
    // the key: the whole closing is undone.
    const int g = ficha("1");
    linha(g, "AUD", ts(2, 27), {}, {});
    OpenRecord s = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), g);
    const QStringList antesG = linhas(g);
    EXPECT_THROW(B::baixa(con(), s, { QDate(2024, 2, 22), QDate(2024, 3, 5), QDate(2024, 3, 6) }), zk::DbError);
    EXPECT_EQ(linhas(g), antesG);
    EXPECT_EQ(registro(g), QStringLiteral("X - 01/03/25"));
}
