// A database that refuses a write: each shared service that writes lets the
// engine's error reach its caller (its own rows undone, the caller's earlier
// work still there for the caller to keep or undo), never a false or an
// empty answer that a caller would read as "nothing to do".
#include "ServicosFixture.h"
#include "core/GeralAuditoria.h"
#include "core/GeralDominio.h"
#include "core/GeralNumeracao.h"
#include "core/GeralPCMSO.h"
#include "core/GeralVacinas.h"
#include "platform/data/Transaction.h"

#include <functional>

namespace {

using FalhasTest = zktest::ServicosTest;

// This text is pasted between single quotes in CREATE EXCEPTION, so it must hold no apostrophe.
// Finding it again in the caught error tells the trigger's refusal from any other database
// failure, such as a misspelt column.
const QString kRecusa = QStringLiteral("gravacao recusada pelo banco");

// Each case runs the same sequence: seed rows, install a trigger that refuses the write, call the
// service inside an open transaction, check what is left, then drop the trigger and empty the
// tables. The order matters, because seeding after the trigger was in place could itself be
// refused.
TEST_F(FalhasTest, ARefusedWriteReachesTheCaller)
{
    // dados may write to the very table named in tabela, since it runs before the trigger exists;
    // chamada is the only step expected to be refused.
    struct Caso {
        const char* nome;
        const char* tabela;
        // It must name the write the service really makes: the cases that alter seeded rows use
        // UPDATE, and an INSERT trigger would not fire for them.
        const char* evento; // the trigger's event
        std::function<void()> dados;
        std::function<void()> chamada;
    };
    const QDateTime momento(QDate(2026, 3, 2), QTime(9, 30, 5));
    const Caso casos[] = {
        { "vacina na lista do empregado", "EMPREGADOS_VAC_INDIVIDUAL", "INSERT",
            [&] { sql(QStringLiteral("INSERT INTO VACINAS (ID_VACINA, DESCRICAO) VALUES (1, 'V')")); },
            [&] { Geral::LancaVacina(db(), 1, 10, 1, QStringLiteral("FAIXA ETÁRIA"), 0); } },
        { "linha de auditoria", "TCP_IP_CONTROL", "INSERT", [] {},
            [&] {
                Geral::LancaIP(db(), 1, 38, QStringLiteral("10.0.0.5"), QStringLiteral("ALT1_EMP_ORIGEM"), momento,
                    QStringLiteral("09:30:05"), 77, QStringLiteral("EMPRESA"), QStringLiteral("JOAO"), 1, 500,
                    QString());
            } },
        { "resposta memorizada", "MEMORIZADOR", "INSERT", [] {},
            [&] {
                Geral::Grava_memorizador_prog(
                    db(), QStringLiteral("RelASO"), QStringLiteral("copias"), QStringLiteral("3"));
            } },
        { "exame complementar da ficha", "FICHA_MEDICA_EXAMES", "INSERT",
            [&] {
                cliente(1, QStringLiteral("C"));
                empregado(10, 1);
                ficha(1, 1, 10, QStringLiteral("1"));
            },
            [&] { Geral::IncluiExameComplementar_porcodigo(db(), 1, QStringLiteral("AUD")); } },
        { "exame ocupacional de referência", "FICHA_MEDICA", "UPDATE",
            [&] {
                cliente(1, QStringLiteral("C"));
                empregado(10, 1);
                ficha(1, 1, 10, QStringLiteral("1"));
            },
            [&] { Geral::Grava_Exame_Ocupacional_Referencia(db(), 1, QStringLiteral("ADMISSIONAL")); } },
        { "responsável dos setores", "CLIENTE_SETOR", "UPDATE",
            [&] {
                // The ATIVO given here replaces the null that cliente() puts in by default.
                cliente(1, QStringLiteral("C"),
                    { { QStringLiteral("ATIVO"), QStringLiteral("S") }, { QStringLiteral("COORDENACAO_TIPO"), 1 },
                        { QStringLiteral("PPRA_RESPONSAVEL"), QStringLiteral("PEDRO") } });
                sql(QStringLiteral("INSERT INTO CLIENTE_SETOR (ID_CLIENTE, CODIGO) VALUES (1, 1)"));
            },
            [&] { Geral::LancaResponsavelSetor(db(), 1); } },
        { "período do programa", "PCMSO", "UPDATE",
            [&] {
                cliente(1, QStringLiteral("C"));
                // A row trigger fires only for rows that are touched, so without this row the
                // UPDATE would find nothing to refuse and the case would fail.
                sql(QStringLiteral("INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE) VALUES (1, 1, 2024)"));
            },
            [&] { Geral2::Recalcula_e_Grava_AnoBase(db(), 1, 3, 15); } },
        { "PCMSO do cliente sem ano-base", "PCMSO", "INSERT",
            [&] {
                // No PCMSO row is seeded, unlike in the case above, so the service has to insert
                // one; that is why the event here is INSERT.
                cliente(1, QStringLiteral("C"), { { QStringLiteral("MES_PPRA"), 3 } });
            },
            [&] { Geral2::ContextoPCMSO(db(), 1); } },
        { "número do ASO", "ASO_NUMERO_CONTROLE", "INSERT", [] {},
            [&] { Geral::RetornaNumeroAso(db(), 38, 7, true); } },
        { "número da nota fiscal", "NOTA_FISCAL_NUMEROS", "INSERT", [] {}, [&] { Geral::GeraNumeroNF(db(), 1); } },
    };
    // Created once, outside the loop, because a second CREATE EXCEPTION with the same name would
    // fail; the trigger of every case raises it.
    sql(QStringLiteral("CREATE EXCEPTION E_RECUSA '%1'").arg(kRecusa));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        caso.dados();
        // For the case "período do programa" this becomes CREATE TRIGGER ZK_RECUSA FOR PCMSO
        // BEFORE UPDATE AS BEGIN EXCEPTION E_RECUSA; END.
        sql(QStringLiteral("CREATE TRIGGER ZK_RECUSA FOR %1 BEFORE %2 AS BEGIN EXCEPTION E_RECUSA; END")
                .arg(QString::fromLatin1(caso.tabela), QString::fromLatin1(caso.evento)));
        // Counted after seeding, so the later comparison sees just what the refused call left
        // behind.
        const int antes = conta(QString::fromLatin1(caso.tabela));
        {
            // The caller's own row, written before the refused step.
            zk::data::Transaction t(db());
            // NOME carries the case's own name, so the count below can expect exactly 1 for this
            // case.
            sql(QStringLiteral("INSERT INTO AGENDA (ID_AGENDA, ID_EMPRESA, NOME) "
                               "VALUES (NEXT VALUE FOR CODIGO_AGENDA, 1, :N)"),
                { { QStringLiteral("N"), QString::fromUtf8(caso.nome) } });
            try {
                caso.chamada();
                // ADD_FAILURE does not leave the test, so the trigger is still dropped and the
                // remaining cases still run.
                ADD_FAILURE() << "the refusal was not reported";
            } catch (const zk::DbError& e) {
                EXPECT_TRUE(e.fullText().contains(kRecusa)) << e.fullText().toStdString();
            }
            // Only the service's own step was undone: the caller may still keep its work.
            EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM AGENDA WHERE NOME = :N"),
                          { { QStringLiteral("N"), QString::fromUtf8(caso.nome) } })
                          .toInt(),
                1);
        }
        // The transaction above was never committed, so its end has already taken back the AGENDA
        // row; that is why AGENDA is not among the tables emptied below.
        EXPECT_EQ(conta(QString::fromLatin1(caso.tabela)), antes);
        // The name ZK_RECUSA is reused by the next case, whose CREATE TRIGGER would fail if this
        // one were still there.
        sql(QStringLiteral("DROP TRIGGER ZK_RECUSA"));
        // Each case starts from no rows of the others.
        for (const char* t : { "FICHA_MEDICA_EXAMES", "FICHA_MEDICA", "CLIENTE_SETOR", "PCMSO", "ESCOPO_PCMSO",
                 "EMPREGADOS_VAC_INDIVIDUAL", "VACINAS", "EMPREGADO", "CLIENTE" })
            sql(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
    }
}

// The answers that are no failure stay answers, with nothing written.
TEST_F(FalhasTest, OrdinaryAnswersAreNoErrors)
{
    // Month 4 is chosen because April has 30 days, which makes the day 31 set further down an
    // impossible date.
    cliente(1, QStringLiteral("C"), { { QStringLiteral("MES_PPRA"), 4 } });
    sql(QStringLiteral(
        "INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE, DATA_FIM) VALUES (1, 1, 2024, '2024-12-31')"));
    // No start day, then 31 April: the periods stay as they were.
    EXPECT_FALSE(Geral2::AjustesGeraisPCMSO(db(), 1));
    sql(QStringLiteral("UPDATE CLIENTE SET DIA_INICIO_PCMSO_PPRA = 31"));
    EXPECT_FALSE(Geral2::AjustesGeraisPCMSO(db(), 1));
    // The false answers alone would not show that nothing was written; the seeded end date still
    // being there does.
    EXPECT_EQ(valor(QStringLiteral("SELECT DATA_FIM FROM PCMSO")).toDate(), QDate(2024, 12, 31));
    // No such record.
    EXPECT_FALSE(Geral::Grava_Exame_Ocupacional_Referencia(db(), 404, QStringLiteral("ADMISSIONAL")));
}

} // namespace
