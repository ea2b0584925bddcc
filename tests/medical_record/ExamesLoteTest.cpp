// The editor's bulk actions on a record's exams over a real database: each
// action as a table of the rows it takes and writes, the rows it must leave,
// the held rows stored with it, and a failure leaving nothing written.
#include "medical_record/ExamesLote.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QSqlRecord>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
namespace L = ExamesLote;

namespace {

// makeRecord's exam date.
const QDate kExame(2024, 3, 1);

class ExamesLoteTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        ficha = zktest::makeRecord(db(), zktest::makeEmployee(db(), zktest::makeClient(db())));
        semeia();
    }
    // The record's rows afresh.
    void semeia()
    {
        Sql::exec(db(), QStringLiteral("DELETE FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F"),
            { { QStringLiteral("F"), ficha } });
        // Two rows of one exam (one pending, one not performed), an external,
        // a normal and a second pending exam.
        linha("AUD", QDate(2024, 2, 20), nullptr, {});
        linha("AUD", QDate(2024, 2, 25), "D", QDate(2024, 2, 26));
        linha("ECG", QDate(2024, 2, 20), "E", QDate(2024, 2, 22));
        linha("HEM", QDate(2024, 2, 20), "N", QDate(2024, 2, 21));
        linha("RXT", QDate(2024, 2, 21), nullptr, {});
    }
    void linha(const char* exame, const QDate& marcacao, const char* resultado, const QDate& dataResultado)
    {
        Sql::exec(db(),
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO, "
                           "DATA_RESULTADO, PADRAO, RESULTADO_VALORES) VALUES (:F, :X, :M, :R, :DR, 'S', 'V')"),
            { { QStringLiteral("F"), ficha }, { QStringLiteral("X"), QString::fromLatin1(exame) },
                { QStringLiteral("M"), QDateTime(marcacao, QTime()) },
                { QStringLiteral("R"),
                    resultado ? QVariant(QString::fromLatin1(resultado)) : QVariant(QMetaType::fromType<QString>()) },
                { QStringLiteral("DR"),
                    dataResultado.isValid() ? QVariant(QDateTime(dataResultado, QTime()))
                                            : QVariant(QMetaType::fromType<QDateTime>()) } });
    }
    // "exam marking result result-date values" per row, "-" for null.
    QStringList linhas()
    {
        const auto d = [](const QVariant& v) {
            return v.isNull() ? QStringLiteral("-") : v.toDate().toString(QStringLiteral("dd/MM"));
        };
        QStringList v;
        for (const QSqlRecord& r : Sql::rows(db(),
                 QStringLiteral("SELECT ID_EXAME, DATA_MARCACAO, RESULTADO, DATA_RESULTADO, RESULTADO_VALORES "
                                "FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F ORDER BY ID_EXAME, DATA_MARCACAO"),
                 { { QStringLiteral("F"), ficha } }))
            v << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(r.value(0).toString().trimmed(), d(r.value(1)),
                         r.value(2).isNull() ? QStringLiteral("-") : r.value(2).toString().trimmed(), d(r.value(3)),
                         r.value(4).toString());
        return v;
    }
    void falhaNaAtualizacaoDe(const char* exame)
    {
        Sql::exec(db(), QStringLiteral("CREATE EXCEPTION E_TESTE_LOTE 'falha de teste'"));
        Sql::exec(db(),
            QStringLiteral("CREATE TRIGGER T_TESTE_LOTE FOR FICHA_MEDICA_EXAMES BEFORE UPDATE AS BEGIN "
                           "IF (NEW.ID_EXAME = '%1') THEN EXCEPTION E_TESTE_LOTE; END")
                .arg(QString::fromLatin1(exame)));
    }
    int ficha = 0;
    QVector<OpenRecord::Exame> novos;
};

} // namespace

TEST_F(ExamesLoteTest, AcoesDeSituacaoTocamSoAsLinhasDaSituacao)
{
    struct Caso {
        L::Acao acao;
        int escritas;
        QStringList esperadas;
    };
    const Caso casos[] = {
        { L::Acao::PendentesNaoRealizados, 2,
            { "AUD 20/02 D 01/03 V", "AUD 25/02 D 26/02 V", "ECG 20/02 E 22/02 V", "HEM 20/02 N 21/02 V",
                "RXT 21/02 D 01/03 V" } },
        { L::Acao::PendentesNormais, 2,
            { "AUD 20/02 N 01/03 V", "AUD 25/02 D 26/02 V", "ECG 20/02 E 22/02 V", "HEM 20/02 N 21/02 V",
                "RXT 21/02 N 01/03 V" } },
        // Back to pending: the request date becomes the exam date.
        { L::Acao::NaoRealizadosPendentes, 1,
            { "AUD 20/02 - - V", "AUD 01/03 - - V", "ECG 20/02 E 22/02 V", "HEM 20/02 N 21/02 V", "RXT 21/02 - - V" } },
        { L::Acao::ExternosPendentes, 1,
            { "AUD 20/02 - - V", "AUD 25/02 D 26/02 V", "ECG 01/03 - - V", "HEM 20/02 N 21/02 V", "RXT 21/02 - - V" } },
    };
    const QStringList antes = linhas();
    for (const Caso& c : casos) {
        SCOPED_TRACE(L::pergunta(c.acao).toStdString());
        EXPECT_EQ(L::aplica(db(), ficha, kExame, c.acao, novos), c.escritas);
        EXPECT_EQ(linhas(), c.esperadas);
        EXPECT_FALSE(db().inTransaction());
        semeia();
        ASSERT_EQ(linhas(), antes);
    }
}

TEST_F(ExamesLoteTest, SemPendentesNadaMudaEOsGuardadosSaoGravadosNaMesmaTransacao)
{
    L::aplica(db(), ficha, kExame, L::Acao::PendentesNormais, novos);
    const QStringList depois = linhas();
    EXPECT_EQ(L::aplica(db(), ficha, kExame, L::Acao::PendentesNormais, novos), 0);
    EXPECT_EQ(linhas(), depois);

    // An exam the open record holds for its save is stored and marked.
    novos.push_back({ QStringLiteral("GLI"), QDate(), {}, {}, QStringLiteral("N"), {}, {} });
    EXPECT_EQ(L::aplica(db(), ficha, kExame, L::Acao::PendentesNaoRealizados, novos), 1);
    EXPECT_TRUE(novos.isEmpty());
    EXPECT_TRUE(linhas().contains(QStringLiteral("GLI 01/03 D 01/03 ")));
}

TEST_F(ExamesLoteTest, FalhaNoMeioNaoDeixaNadaEscrito)
{
    const QStringList antes = linhas();
    novos.push_back({ QStringLiteral("GLI"), kExame, {}, {}, QStringLiteral("N"), {}, {} });
    // The second pending row of the run fails after the first was written.
    falhaNaAtualizacaoDe("RXT");
    EXPECT_THROW(L::aplica(db(), ficha, kExame, L::Acao::PendentesNormais, novos), zk::DbError);
    EXPECT_EQ(linhas(), antes);
    EXPECT_EQ(novos.size(), 1) << "the held row stays held for the save";
    EXPECT_FALSE(db().inTransaction());
    EXPECT_THROW(L::marcaPendentesExternos(db(), ficha, kExame, kExame, kExame, novos), zk::DbError);
    EXPECT_THROW(
        L::marcaSelecionadosExternos(db(), ficha, kExame, { QStringLiteral("AUD"), QStringLiteral("RXT") }, novos),
        zk::DbError);
    EXPECT_EQ(linhas(), antes);
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(ExamesLoteTest, VoltaAPendenteQueColideComOutraLinhaDoExameNaoMescla)
{
    // Two not-performed rows of one exam would both take the exam date.
    linha("ECG", QDate(2024, 2, 24), "D", QDate(2024, 2, 24));
    linha("ECG", QDate(2024, 2, 27), "D", QDate(2024, 2, 27));
    const QStringList antes = linhas();
    EXPECT_THROW(L::aplica(db(), ficha, kExame, L::Acao::NaoRealizadosPendentes, novos), zk::DbError);
    EXPECT_EQ(linhas(), antes);
}

TEST(ExamesLote, DatasDoDialogoDeExternos)
{
    const QDate antes = kExame.addDays(-3), depois = kExame.addDays(1);
    struct Caso {
        QDate solicitacao, apresentacao;
        const char* texto; // nullptr: accepted
        const char* campo;
    };
    const Caso casos[] = {
        { depois, depois, "A data da solicitação não pode ser superior a data do Exame Clínico.", "solicitacao" },
        { kExame, depois, "A data da apresentação não pode ser superior a data do Exame Clínico.", "apresentacao" },
        { {}, kExame, "Data da solicitação não informada", "solicitacao" },
        { kExame, {}, "Data da apresentação não informada", "apresentacao" },
        { kExame, antes, "Data da apresentação menor que a data de solicitação", "apresentacao" },
        { antes, kExame, nullptr, nullptr },
        { kExame, kExame, nullptr, nullptr },
    };
    for (const Caso& c : casos) {
        const auto r = L::validaExternos(c.solicitacao, c.apresentacao, kExame);
        if (!c.texto) {
            EXPECT_FALSE(r.has_value()) << r->texto.toStdString();
            continue;
        }
        ASSERT_TRUE(r.has_value()) << c.texto;
        EXPECT_EQ(r->texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(r->campo, QString::fromLatin1(c.campo));
    }
}

TEST_F(ExamesLoteTest, ExternosPendentesEMarcadosComoExternos)
{
    EXPECT_EQ(L::marcaPendentesExternos(db(), ficha, kExame, QDate(2024, 2, 27), QDate(2024, 2, 28), novos), 2);
    EXPECT_EQ(linhas(),
        (QStringList { "AUD 25/02 D 26/02 V", "AUD 27/02 E 28/02 V", "ECG 20/02 E 22/02 V", "HEM 20/02 N 21/02 V",
            "RXT 27/02 E 28/02 V" }));

    semeia();
    // Every row of a ticked code; dates and values stay, a pending one has no
    // result date.
    EXPECT_EQ(L::marcaSelecionadosExternos(db(), ficha, kExame, { QStringLiteral("AUD") }, novos), 2);
    EXPECT_EQ(linhas(),
        (QStringList { "AUD 20/02 E - V", "AUD 25/02 E 26/02 V", "ECG 20/02 E 22/02 V", "HEM 20/02 N 21/02 V",
            "RXT 21/02 - - V" }));
}

// The billing choice of the exam-billed client: "Não Faturar" takes the
// pending rows as not performed on the exam date; "Faturar" puts the not
// performed ones back to pending with their request dates.
TEST_F(ExamesLoteTest, EscolhaDeFaturamentoDaVariante)
{
    EXPECT_EQ(L::aplicaFaturamento(db(), ficha, kExame, false, novos), 2);
    EXPECT_EQ(linhas(),
        (QStringList { "AUD 20/02 D 01/03 V", "AUD 25/02 D 26/02 V", "ECG 20/02 E 22/02 V", "HEM 20/02 N 21/02 V",
            "RXT 21/02 D 01/03 V" }));
    EXPECT_EQ(L::aplicaFaturamento(db(), ficha, kExame, true, novos), 3);
    EXPECT_EQ(linhas(),
        (QStringList { "AUD 20/02 - - V", "AUD 25/02 - - V", "ECG 20/02 E 22/02 V", "HEM 20/02 N 21/02 V",
            "RXT 21/02 - - V" }));
}
