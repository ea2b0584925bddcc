// The document assistant's rules: the parts kept in the per-user INI file,
// the base-year list, the option rules run in restore order, the remembered
// ticks and the first PCMSO revision.
#include "documents/Assistente.h"
#include "core/GeralDominio.h"
#include "pgr/RevisoesPGR.h"
#include "platform/data/Sql.h"
#include "platform/os/IniFile.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace A = Assistente;
namespace Sql = zk::data::Sql;

namespace {

TEST(AssistentePartes, MissingKeysReadTickedBibliographyNeverAndEitherPlanKey)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("VelmoraWork.INI"));

    // No file: every part ticked except the bibliography.
    A::Partes p = A::leDadosIni(ini);
    for (int i = 0; i < A::QtdPartesPCMSO; ++i)
        EXPECT_EQ(p.pcmso[size_t(i)], i != A::PcmsoBibliografia) << i;
    for (int i = 0; i < A::QtdPartesPGR; ++i)
        EXPECT_TRUE(p.itemPGR(i)) << i;

    // The plan item reads either plan key.
    struct Caso {
        const char* pdca;
        const char* w2h;
        bool plano;
    };
    for (const Caso& k : { Caso { "0", "1", true }, Caso { "1", "0", true }, Caso { "0", "0", false } }) {
        zk::os::writeIniValue(ini, QStringLiteral("PGR"), QStringLiteral("PlanodeAcaoPDCA"), QLatin1String(k.pdca));
        zk::os::writeIniValue(ini, QStringLiteral("PGR"), QStringLiteral("PlanodeAcao5W2H"), QLatin1String(k.w2h));
        EXPECT_EQ(A::leDadosIni(ini).itemPGR(A::PgrPlanoAcao), k.plano) << k.pdca << k.w2h;
    }

    // A write and a read give the parts back; the bibliography stays unticked
    // and gets no key; the plan goes to the client's plan type only.
    A::Partes g = A::leDadosIni(ini);
    g.pcmso[A::PcmsoNR7] = false;
    g.pcmso[A::PcmsoBibliografia] = true;
    g.marcaItemPGR(A::PgrMapaRisco, false, true);
    g.planoPDCA = g.plano5W2H = true;
    g.marcaItemPGR(A::PgrPlanoAcao, false, true);
    ASSERT_TRUE(A::gravaDadosIni(ini, g));
    const A::Partes r = A::leDadosIni(ini);
    EXPECT_FALSE(r.pcmso[A::PcmsoNR7]);
    EXPECT_TRUE(r.pcmso[A::PcmsoCapa]);
    EXPECT_FALSE(r.pcmso[A::PcmsoBibliografia]);
    EXPECT_FALSE(r.itemPGR(A::PgrMapaRisco));
    EXPECT_FALSE(r.planoPDCA);
    EXPECT_TRUE(r.plano5W2H);
    EXPECT_TRUE(r.itemPGR(A::PgrPlanoAcao));
    EXPECT_EQ(zk::os::readIniValue(ini, QStringLiteral("PCMSO"), QStringLiteral("NR7")), QStringLiteral("0"));
    EXPECT_EQ(zk::os::readIniValue(ini, QStringLiteral("PCMSO"), QStringLiteral("Capa")), QStringLiteral("1"));
    EXPECT_TRUE(zk::os::readIniValue(ini, QStringLiteral("PCMSO"), QStringLiteral("Bibliografia")).isEmpty());
}

TEST(AssistenteAnos, BaseYearsFrom2017ToTheLaterOfPcmsoAndPpra)
{
    struct Caso {
        int pcmso, ppra;
        QStringList anos;
    };
    const QList<Caso> casos {
        { 2024, 2021, { "2017", "2018", "2019", "2020", "2021", "2022", "2023", "2024" } },
        { 2018, 2020, { "2017", "2018", "2019", "2020" } },
        { 2017, 0, { "2017" } },
        { 0, 2016, {} },
    };
    for (const Caso& k : casos)
        EXPECT_EQ(A::anosBase(k.pcmso, k.ppra), k.anos) << k.pcmso << " " << k.ppra;
}

TEST(AssistenteOpcoes, RulesRunForCodeChangesInOrder)
{
    A::Opcoes o;
    QStringList vistos;
    o.aoMudar = [&](const A::Opcao& x) { vistos << x.chave + (x.marcada ? "=1" : "=0") + (x.visivel ? "" : "h"); };

    // Found by caption.
    const QString x = o.chaveDaLegenda(QStringLiteral("Mostrar \"X\" no cronograma"));
    ASSERT_EQ(x, QStringLiteral("cgMostrarXCronograma"));

    o.marca(QStringLiteral("cgMostrarDataCronograma"), true);
    o.marca(x, true);
    EXPECT_FALSE(o.marcada(QStringLiteral("cgMostrarDataCronograma")));
    EXPECT_TRUE(o.marcada(x));
    o.marca(x, false); // unticking changes nothing else
    EXPECT_FALSE(o.marcada(QStringLiteral("cgMostrarDataCronograma")));

    struct Par {
        const char* a;
        const char* b;
    };
    for (const Par& p : { Par { "cgPGRTR", "cgPGRAET" }, Par { "cgPGRAET", "cgPGRTR" },
             Par { "cgGerarSumarioPCMSO", "cgGerarSumarioPGR" }, Par { "cgGerarSumarioPGR", "cgGerarSumarioPCMSO" } }) {
        o.marca(QLatin1String(p.b), true);
        o.marca(QLatin1String(p.a), true);
        EXPECT_TRUE(o.marcada(QLatin1String(p.a))) << p.a;
        EXPECT_FALSE(o.marcada(QLatin1String(p.b))) << p.a;
    }

    // The protocol hides and unticks "2 em 1"; ticking it shows it again.
    o.marca(QStringLiteral("cgImprimirProtocolo"), true);
    o.marca(QStringLiteral("cg2em1"), true);
    vistos.clear();
    o.marca(QStringLiteral("cgImprimirProtocolo"), false);
    EXPECT_EQ(vistos, (QStringList { "cgImprimirProtocolo=0", "cg2em1=0h" }));
    EXPECT_FALSE(o.visivel(QStringLiteral("cg2em1")));
    o.marca(QStringLiteral("cgImprimirProtocolo"), true);
    EXPECT_TRUE(o.visivel(QStringLiteral("cg2em1")));
    EXPECT_FALSE(o.marcada(QStringLiteral("cg2em1")));
}

class AssistenteDb : public zktest::DbTest {
protected:
    void lembra(const char* chave, const char* valor)
    {
        ASSERT_TRUE(Geral::Grava_memorizador_prog(
            db(), QStringLiteral("ASSISTENTE"), QLatin1String(chave), QLatin1String(valor)));
    }
};

TEST_F(AssistenteDb, RestoreRunsTheKeysInOrderWithTheirRules)
{
    ASSERT_EQ(A::chavesMemorizador().size(), 49);
    EXPECT_EQ(A::chavesMemorizador().at(40), QStringLiteral("cgPGRAET"));
    EXPECT_EQ(A::chavesMemorizador().at(41), QStringLiteral("cgOcultarQualificacao"));

    const int cli = zktest::makeClient(db());
    const int oculta = zktest::makeClient(db(), { { QStringLiteral("ESOCIAL_OCUL_COD_RISC_ASO_PCMSO"), 1 } });

    // Fresh database: all unticked, then NR1.
    {
        A::Opcoes o;
        A::restaura(db(), cli, o);
        for (const QString& k : A::chavesMemorizador())
            EXPECT_EQ(o.marcada(k), k == QLatin1String("cgMostrarNormasPGR_NR1")) << qPrintable(k);
    }

    lembra("cgMostrarDataCronograma", "1");
    lembra("cgMostrarXCronograma", "1");
    lembra("cgPGRTR", "1");
    lembra("cgPGRAET", "1");
    lembra("cgImprimirProtocolo", "0");
    lembra("cg2em1", "1");
    lembra("cgMostrarNormasPGR_NR22", "1");
    lembra("cgOcultarCodeSocial", "0");
    lembra("cgOcultarAcompCronograma", "1");

    A::Opcoes o;
    A::restaura(db(), cli, o);
    EXPECT_FALSE(o.marcada(QStringLiteral("cgMostrarDataCronograma")));
    EXPECT_TRUE(o.marcada(QStringLiteral("cgMostrarXCronograma")));
    EXPECT_FALSE(o.marcada(QStringLiteral("cgPGRTR")));
    EXPECT_TRUE(o.marcada(QStringLiteral("cgPGRAET")));
    // Hidden by the protocol before its own key, which still restores it.
    EXPECT_FALSE(o.visivel(QStringLiteral("cg2em1")));
    EXPECT_TRUE(o.marcada(QStringLiteral("cgOcultarAcompCronograma")));
    EXPECT_TRUE(o.marcada(QStringLiteral("cgMostrarNormasPGR_NR22")));
    EXPECT_FALSE(o.marcada(QStringLiteral("cgMostrarNormasPGR_NR1"))); // a norm is ticked
    EXPECT_FALSE(o.marcada(QStringLiteral("cgOcultarCodeSocial")));
    EXPECT_TRUE(o.visivel(QStringLiteral("cgOcultarCodeSocial")));

    // The client's eSocial setting, then the global one, override the memory.
    A::Opcoes c1;
    A::restaura(db(), oculta, c1);
    EXPECT_TRUE(c1.marcada(QStringLiteral("cgOcultarCodeSocial")));
    EXPECT_FALSE(c1.visivel(QStringLiteral("cgOcultarCodeSocial")));
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET ESOCIAL_OCUL_COD_RISC_ASO_PCMSO = 1"));
    A::Opcoes c2;
    A::restaura(db(), cli, c2);
    EXPECT_TRUE(c2.marcada(QStringLiteral("cgOcultarCodeSocial")));
    EXPECT_FALSE(c2.visivel(QStringLiteral("cgOcultarCodeSocial")));
}

TEST_F(AssistenteDb, StoredTicksComeBackAtTheNextOpening)
{
    const int cli = zktest::makeClient(db());
    A::Opcoes o;
    for (const char* k : { "cgMostrarTermoMedicos", "cgOcultarQualificacao", "cgOcultarDefinicoesMatriz",
             "cgOcultarAcompPDCA", "cgOcultarAcompCronograma", "LabelTecSeguranca" })
        o.marca(QLatin1String(k), true);
    A::grava(db(), o);
    A::Opcoes r;
    A::restaura(db(), cli, r);
    for (const QString& k : A::chavesMemorizador())
        EXPECT_EQ(r.marcada(k), o.marcada(k) || k == QLatin1String("cgMostrarNormasPGR_NR1")) << qPrintable(k);

    o.marca(QStringLiteral("cgMostrarTermoMedicos"), false);
    A::grava(db(), o);
    A::Opcoes s;
    A::restaura(db(), cli, s);
    EXPECT_FALSE(s.marcada(QStringLiteral("cgMostrarTermoMedicos")));
}

TEST_F(AssistenteDb, FirstRevisionRowIsInsertedOnce)
{
    const int cli = zktest::makeClient(db());
    const QDate inicio(2025, 3, 1);
    EXPECT_EQ(A::ultimaRevisaoPCMSO(db(), cli, inicio), QStringLiteral("REVISÃO: 01"));
    EXPECT_EQ(A::ultimaRevisaoPCMSO(db(), cli, QDate(2026, 1, 1)), QStringLiteral("REVISÃO: 01"));
    const auto rows = Sql::rows(db(),
        QStringLiteral(
            "SELECT ITEM_REVISAO, DATA_REVISAO, ALTERACOES FROM PCMSO_CONTROLE_REVISOES WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), cli } });
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value(0).toInt(), 1);
    EXPECT_EQ(rows[0].value(1).toDate(), inicio);
    EXPECT_EQ(rows[0].value(2).toString(), QStringLiteral("Emissão Inicial"));
    EXPECT_EQ(A::textoRevisao(12), QStringLiteral("REVISÃO: 12"));
}

TEST_F(AssistenteDb, ClientPgrContextAndTheParametersWritten)
{
    const int sem = zktest::makeClient(db());
    const A::ContextoPGR vazio = A::contextoPGR(db(), sem);
    EXPECT_EQ(vazio.ultimoAnoBase, 0);
    EXPECT_EQ(vazio.idUltimo, 0);
    EXPECT_FALSE(vazio.ultimaVisita.isValid());
    EXPECT_TRUE(vazio.periodo.isEmpty());
    EXPECT_EQ(A::tipoPGR(db(), sem), QStringLiteral("5W2H"));

    const int cli = zktest::makeClient(db(), { { QStringLiteral("TIPO_PGR"), 1 } });
    zktest::novaRevisao(db(), cli, QStringLiteral("202303"), QDateTime(QDate(2023, 3, 1), QTime(0, 0)));
    const PGR::Revisao ultima
        = zktest::novaRevisao(db(), cli, QStringLiteral("202403"), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    const A::ContextoPGR k = A::contextoPGR(db(), cli);
    EXPECT_EQ(k.ultimoAnoBase, 2024);
    EXPECT_EQ(k.idUltimo, ultima.idCodigo);
    EXPECT_EQ(k.periodo, QStringLiteral("MARÇO/2024 A MARÇO/2025"));
    EXPECT_EQ(A::tipoPGR(db(), cli), QStringLiteral("PDCA"));

    // The elaboration date is filled once, from the start.
    EXPECT_EQ(A::dataElaboracaoPGR(db(), ultima.idCodigo), QDate(2024, 3, 1));
    Sql::exec(db(), QStringLiteral("UPDATE PGR SET DATA_ELABORADO_EM = '2024-05-02' WHERE ID_CODIGO = :K"),
        { { QStringLiteral("K"), ultima.idCodigo } });
    EXPECT_EQ(A::dataElaboracaoPGR(db(), ultima.idCodigo), QDate(2024, 5, 2));

    for (bool v : { true, false, true }) {
        ASSERT_TRUE(A::gravaMostraLogoAssinatura(db(), v));
        EXPECT_EQ(A::mostraLogoAssinatura(db()), v);
    }
}

TEST_F(AssistenteDb, ChosenIntroductionsAreReplacedPerClientAndType)
{
    const int cli = zktest::makeClient(db());
    const int outro = zktest::makeClient(db());
    A::gravaIntroducoes(db(), cli, QStringLiteral("PCMSO"), { 7, 3, 7 });
    A::gravaIntroducoes(db(), cli, QStringLiteral("PGR"), { 9 });
    A::gravaIntroducoes(db(), outro, QStringLiteral("PCMSO"), { 5 });
    EXPECT_EQ(A::introducoesEscolhidas(db(), cli, QStringLiteral("PCMSO")), (QVector<int> { 3, 7 }));
    EXPECT_TRUE(A::achaIntroducao(db(), cli, 3, QStringLiteral("PCMSO")));
    EXPECT_FALSE(A::achaIntroducao(db(), cli, 3, QStringLiteral("PGR")));
    EXPECT_FALSE(A::achaIntroducao(db(), outro, 3, QStringLiteral("PCMSO")));

    // One ticked leaves exactly that row; none ticked leaves none; the other
    // type and the other client keep theirs.
    A::gravaIntroducoes(db(), cli, QStringLiteral("PCMSO"), { 7 });
    EXPECT_EQ(A::introducoesEscolhidas(db(), cli, QStringLiteral("PCMSO")), (QVector<int> { 7 }));
    A::gravaIntroducoes(db(), cli, QStringLiteral("PCMSO"), {});
    EXPECT_TRUE(A::introducoesEscolhidas(db(), cli, QStringLiteral("PCMSO")).isEmpty());
    EXPECT_EQ(A::introducoesEscolhidas(db(), cli, QStringLiteral("PGR")), (QVector<int> { 9 }));
    EXPECT_EQ(A::introducoesEscolhidas(db(), outro, QStringLiteral("PCMSO")), (QVector<int> { 5 }));
}

} // namespace
