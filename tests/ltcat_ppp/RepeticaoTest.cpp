// Repeating a function's field groups into other functions of the LTCAT:
// the targets offered, the refusals, what each group writes, targets
// without a function row left out and named, and all or nothing.
#include "ltcat_ppp/Repeticao.h"
#include "AgentesLtcat.h"
#include "ltcat_ppp/Importacao.h"
#include "ltcat_ppp/Ltcat.h"
#include "pcmso/AnosBase.h"
#include "pcmso/GeracaoEscopo.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace R = RepeticaoLtcat;
namespace Sql = zk::data::Sql;

namespace {

constexpr int kEmpresa = 1;

// The tests share one client with five functions, addressed by their place in funcoes: 0 is the
// source, 1 to 3 are targets with a row in this LTCAT, and 4 is a target without one.
class RepeticaoDb : public zktest::DbTest {
protected:
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        cliente = zktest::makeClient(db());
        setor = zktest::makeSector(db(), cliente, { { QStringLiteral("DESCRICAO"), QStringLiteral("PRODUÇÃO") } });
        outroSetor
            = zktest::makeSector(db(), cliente, { { QStringLiteral("DESCRICAO"), QStringLiteral("ALMOXARIFADO") } });
        // The order of the names fixes the indexes used throughout the tests, so a new function
        // belongs at the end.
        for (const char* nome : { "ORIGEM", "SOLDADOR", "PINTOR", "SOLDADOR II", "NOVA" })
            funcoes << zktest::makeFunction(
                db(), cliente, { { QStringLiteral("DESCRICAO"), QString::fromLatin1(nome) } });
        for (int f : funcoes)
            zktest::makeEmployee(
                db(), cliente, { { QStringLiteral("CODIGO_SETOR"), setor }, { QStringLiteral("CODIGO_FUNCAO"), f } });
        // The source function in a second sector is the same function, not a target.
        zktest::makeEmployee(db(), cliente,
            { { QStringLiteral("CODIGO_SETOR"), outroSetor }, { QStringLiteral("CODIGO_FUNCAO"), funcoes[0] } });
        // The steps depend on each other: a base year first, then the scope generated from the
        // registered employees, then an LTCAT of that same year, and last the import that fills it
        // from the scope.
        AnosBase::incluiPrimeiro(db(), cliente, QStringLiteral("PCMSO"));
        GeracaoEscopo::gera(db(), cliente, false, QStringLiteral("A"));
        // The year is read back from the database instead of assumed, because the LTCAT must match
        // the scope's year for targets to be offered.
        const int ano = Sql::value(db(), QStringLiteral("SELECT MAX(ANO_BASE) FROM PCMSO WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"),
                cliente } }).toInt();
        ltcat = Ltcat::incluiLtcat(db(), cliente, ano);
        ImportacaoLtcat::importa(db(), kEmpresa, cliente, ltcat);
        // "NOVA" is in the scope but not in this LTCAT.
        Ltcat::eliminaFuncao(db(), chave(funcoes[4]));
    }
    // A sector of 0 stands for the main one, which is where the tests look.
    Ltcat::ChaveFuncao chave(int funcao, int s = 0) { return { cliente, ltcat, s ? s : setor, funcao }; }
    QVariantMap linha(int funcao)
    {
        return zk::data::loadRow(db(), QStringLiteral("LTCAT_FUNCOES"), chave(funcao).mapa());
    }
    // Rows are counted by function over any sector. The table name is put into the text because
    // SQL cannot bind it as a parameter; the values are bound.
    int conta(const char* tabela, int funcao)
    {
        return Sql::value(db(),
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_LTCAT = :L AND ID_FUNCAO = :F")
                .arg(QString::fromLatin1(tabela)),
            { { QStringLiteral("L"), ltcat }, { QStringLiteral("F"), funcao } })
            .toInt();
    }
    int agente(const char* letra) { return zktest::agenteLtcat(db(), kEmpresa, letra, "AGENTE"); }
    int cliente = 0, setor = 0, outroSetor = 0, ltcat = 0;
    QList<int> funcoes;
};

TEST_F(RepeticaoDb, AlvosOferecidos)
{
    const auto alvos = R::alvos(db(), cliente, ltcat, funcoes[0]);
    QStringList nomes;
    for (const R::Alvo& a : alvos)
        nomes << a.descFuncao;
    // The list is sorted by name, leaves out ORIGEM in both its sectors, and still offers NOVA,
    // although repeating into it will later be refused.
    EXPECT_EQ(nomes, (QStringList { "NOVA", "PINTOR", "SOLDADOR", "SOLDADOR II" }));
    // Another year's LTCAT offers nothing.
    EXPECT_TRUE(R::alvos(db(), cliente, Ltcat::incluiLtcat(db(), cliente, 2099), funcoes[0]).isEmpty());
}

TEST_F(RepeticaoDb, GruposEscritosEAlvosSemLinhaDeixadosDeFora)
{
    const Ltcat::ChaveFuncao origem = chave(funcoes[0]);
    // The agent is registered under X, but r1 carries the letter A. The check at the end expects
    // A, so the letter written to a target comes from the risk and not from the agent.
    const int ag = agente("X");
    const int ag2 = agente("F");
    Ltcat::Risco r1;
    r1.risco = QStringLiteral("A");
    r1.idAgente = ag;
    Ltcat::Risco r2;
    r2.risco = QStringLiteral("F");
    r2.idAgente = ag2;
    Ltcat::gravaFuncao(db(), origem, {}, linha(funcoes[0]), { r1, r2 }, std::nullopt,
        Ltcat::ListasGravadas { Ltcat::riscosGravados(db(), origem), Ltcat::anexoGravado(db(), origem) });
    // One item of each kind goes into the source, so each target must end with exactly one in each
    // of the three tables.
    Ltcat::incluiEquipamento(db(), origem, Ltcat::Equipamento::Epi, 11);
    Ltcat::incluiEquipamento(db(), origem, Ltcat::Equipamento::Epc, 12);
    Ltcat::incluiEquipamento(db(), origem, Ltcat::Equipamento::Instrumento, 13, QDate(2026, 3, 1));
    // A target that has the agent already keeps its flags.
    Ltcat::Risco r2alvo = r2;
    // SOLDADOR starts with the same agent as r2 but with two flags that the source lacks.
    // Overwriting his row would clear them, and adding a second one would raise the count.
    r2alvo.eventual = true;
    r2alvo.insalubridade = true;
    Ltcat::gravaFuncao(db(), chave(funcoes[1]), {}, linha(funcoes[1]), { r2alvo }, std::nullopt,
        Ltcat::ListasGravadas {
            Ltcat::riscosGravados(db(), chave(funcoes[1])), Ltcat::anexoGravado(db(), chave(funcoes[1])) });

    const auto todos = R::alvos(db(), cliente, ltcat, funcoes[0]);
    // The first call has no targets and the second has no groups, while the other arguments are
    // usable, so each refusal has a single cause.
    EXPECT_THROW(R::repete(db(), origem, {}, { r1, r2 }, {}, R::Todos), zk::ValidationError);
    EXPECT_THROW(R::repete(db(), origem, {}, { r1, r2 }, todos, 0), zk::ValidationError);

    // The values include OBS and METODOLOGIA_OPCAO, whose groups are not ticked in the call below,
    // to show that they are not written merely because they were supplied.
    const QVariantMap valores { { QStringLiteral("JORNADA_TRABALHO"), QStringLiteral("06:00 às 14:00") },
        { QStringLiteral("OBS"), QStringLiteral("ver anexo") }, { QStringLiteral("GRAU_INSALUBRIDADE"), 3 },
        { QStringLiteral("METODOLOGIA_OPCAO"), 1 } };
    // Taken before the repetition, as the reference for the field that must not change.
    const QVariantMap antesPintor = linha(funcoes[2]);
    const R::Resultado r
        = R::repete(db(), origem, valores, { r1, r2 }, todos, R::Jornada | R::Conclusao | R::Equipamentos);
    // Asserted because the next line reads the first element.
    ASSERT_EQ(r.ignorados.size(), 1);
    EXPECT_EQ(r.ignorados[0].idFuncao, funcoes[4]);
    EXPECT_EQ(r.mensagem,
        QStringLiteral(
            "Dados lançados com sucesso.\nFunções sem registro neste LTCAT, não alteradas: PRODUÇÃO / NOVA."));
    for (const char* t : { "LTCAT_FUNCOES", "LTCAT_RISCOS", "LTCAT_EPI", "LTCAT_EPC", "LTCAT_INST_MEDICAO" })
        EXPECT_EQ(conta(t, funcoes[4]), 0) << t;

    for (int f : { funcoes[1], funcoes[2], funcoes[3] }) {
        const QVariantMap l = linha(f);
        EXPECT_EQ(l.value(QStringLiteral("JORNADA_TRABALHO")).toString(), QStringLiteral("06:00 às 14:00"));
        EXPECT_EQ(l.value(QStringLiteral("GRAU_INSALUBRIDADE")).toInt(), 3);
        EXPECT_EQ(l.value(QStringLiteral("OBS")), antesPintor.value(QStringLiteral("OBS"))); // group not ticked
        // Still 2, not the 1 held in valores.
        EXPECT_EQ(l.value(QStringLiteral("METODOLOGIA_OPCAO")).toInt(), 2);
        // PINTOR and SOLDADOR II gain both risks, while SOLDADOR already had F and gains only A,
        // so the count is 2 in each case.
        EXPECT_EQ(conta("LTCAT_RISCOS", f), 2);
        EXPECT_EQ(conta("LTCAT_EPI", f), 1);
        EXPECT_EQ(conta("LTCAT_EPC", f), 1);
        EXPECT_EQ(conta("LTCAT_INST_MEDICAO", f), 1);
    }
    const auto grade = Ltcat::riscosDaFuncao(db(), kEmpresa, chave(funcoes[1]), false);
    ASSERT_EQ(grade.size(), 2);
    EXPECT_TRUE(grade[0].eventual && grade[0].insalubridade); // F kept as it was
    EXPECT_EQ(grade[1].risco, QStringLiteral("A"));
    // The added risk takes the flags of r1, where none was set.
    EXPECT_FALSE(grade[1].continuo || grade[1].aposentadoria);
}

TEST_F(RepeticaoDb, TudoOuNada)
{
    const Ltcat::ChaveFuncao origem = chave(funcoes[0]);
    Ltcat::incluiEquipamento(db(), origem, Ltcat::Equipamento::Epi, 11);
    Ltcat::Risco ruim;
    ruim.risco = QStringLiteral("FF"); // fails on the first target, after its fields and EPI
    // The agent is a real one, so the failure comes from the two-letter risk alone.
    ruim.idAgente = agente("F");
    try {
        R::repete(db(), origem, { { QStringLiteral("OBS"), QStringLiteral("nova") } }, { ruim },
            R::alvos(db(), cliente, ltcat, funcoes[0]), R::Todos);
        FAIL();
    } catch (const zk::ValidationError&) {
        // A refusal by validation does not count here: the call must get as far as writing and
        // then fail with the general error caught below.
        FAIL();
    } catch (const zk::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Ocorreram erros. Tente novamente."));
    }
    // The first target had already received its fields and EPI when the error came, so finding
    // nothing in it proves the rollback. The other two show that the run did not carry on past the
    // failure.
    for (int f : { funcoes[1], funcoes[2], funcoes[3] }) {
        EXPECT_TRUE(linha(f).value(QStringLiteral("OBS")).toString().isEmpty());
        EXPECT_EQ(conta("LTCAT_EPI", f), 0);
    }
}

} // namespace
