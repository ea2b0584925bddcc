// The record filter: the fifteen boxes turned into the condition set and
// its summary, and the set finding records over a real database (case and
// accents ignored, quotes and "%" as plain text).
#include "medical_record/FiltroFicha.h"

#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;

namespace {

QStringList caixas(std::initializer_list<std::pair<int, const char*>> preenchidas)
{
    QStringList t;
    for (int i = 0; i < FiltroFicha::kCaixas; ++i)
        t << QString();
    for (const auto& [i, texto] : preenchidas)
        t[i] = QString::fromUtf8(texto);
    return t;
}

class FiltroFichaTest : public zktest::DbTest {
protected:
    // How many records the set keeps.
    int achadas(const CondicoesFicha::Conjunto& c)
    {
        QVariantMap p;
        const QString w = CondicoesFicha::clausula(c, QStringLiteral("F"), p);
        return Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA F WHERE ") + w, p).toInt();
    }
};

} // namespace

TEST(FiltroFicha, CaixasEmBrancoNadaAcrescentam)
{
    const auto vazio = FiltroFicha::processa(caixas({ { 0, "   " }, { 14, "\n \t" } }));
    EXPECT_TRUE(vazio.condicoes.isEmpty());
    EXPECT_TRUE(vazio.resumo.isEmpty());

    const auto r = FiltroFicha::processa(caixas({ { 13, "  apto " }, { 0, "dor lombar" }, { 14, "Fratura" } }));
    ASSERT_EQ(r.condicoes.size(), 3);
    // In box order: 01, 14, then the global box (any column).
    EXPECT_EQ(r.condicoes[0].campo, 1);
    EXPECT_EQ(r.condicoes[0].texto, QStringLiteral("DOR LOMBAR"));
    EXPECT_EQ(r.condicoes[1].campo, 14);
    EXPECT_EQ(r.condicoes[1].texto, QStringLiteral("  APTO "));
    EXPECT_EQ(r.condicoes[2].campo, 0);
    EXPECT_EQ(r.resumo,
        (QStringList { QStringLiteral("Queixa Ocupacional contenha \"dor lombar\""),
            QStringLiteral("Conclusão contenha \"apto\""), QStringLiteral("Qualquer campo contenha \"Fratura\"") }));
}

TEST_F(FiltroFichaTest, CondicoesAchamAsFichasPorParametro)
{
    const int cli = zktest::makeClient(db());
    const int emp = zktest::makeEmployee(db(), cli);
    zktest::makeRecord(db(), emp, { { "FICHA_MEMO01", "Queixa de DOR LOMBAR há meses" }, { "FICHA_MEMO14", "Apto" } });
    zktest::makeRecord(db(), emp, { { "FICHA_MEMO03", "Paciente D'AVILA com 50% de perda" } });
    zktest::makeRecord(db(), emp, { { "FICHA_MEMO03", "perda de 500 Hz" } });
    const struct {
        std::initializer_list<std::pair<int, const char*>> caixas;
        int achadas;
    } casos[] = {
        { { { 0, "lómbar" } }, 1 }, // accents and case ignored
        { { { 0, "lombar" }, { 13, "apto" } }, 1 }, // all required of one record
        { { { 0, "lombar" }, { 2, "perda" } }, 0 },
        { { { 14, "perda" } }, 2 }, // any column
        { { { 14, "50%" } }, 1 }, // "%" is plain text
        { { { 2, "d'avila" } }, 1 }, // a quote is plain text
        { { { 14, "' OR 1=1 --" } }, 0 },
    };
    for (const auto& k : casos) {
        const auto r = FiltroFicha::processa(caixas(k.caixas));
        EXPECT_EQ(achadas(r.condicoes), k.achadas) << r.resumo.join(u'|').toStdString();
    }
}
