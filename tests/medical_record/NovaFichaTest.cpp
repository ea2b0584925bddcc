// The checks before and in the new-record dialog, and the record it creates,
// over a real database with the scripted dialog double.
#include "medical_record/NovaFicha.h"

#include "../pcmso/AnosBaseFixture.h"
#include "core/DMBase.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/DialogosRoteiro.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using Dialogos::Botao;

namespace {

class NovaFichaTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        cliente = zktest::makeClient(db());
        setor = zktest::makeSector(db(), cliente, { { "DESCRICAO", "PRODUCAO" } });
        funcao = zktest::makeFunction(db(), cliente, { { "DESCRICAO", "OPERADOR" } });
        empregado = zktest::makeEmployee(db(), cliente,
            { { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao }, { "DATA_NASCIMENTO", QDate(1990, 6, 1) } });
        escopoteste::anoBase(db(), cliente, 2024);
    }
    NovaFicha::Contexto contexto()
    {
        NovaFicha::Contexto ctx;
        ctx.empregado = NovaFicha::empregado(db(), empregado);
        ctx.dataAtual = QDate(2024, 5, 2);
        ctx.direitoCortesia = false;
        ctx.periodicidadeGrupo = QStringLiteral("A");
        return ctx;
    }
    NovaFicha::Pedido pedido(const char* tipo, const QDate& data = QDate(2024, 5, 2))
    {
        NovaFicha::Pedido p;
        p.tipo = QString::fromLatin1(tipo);
        p.dataExame = data;
        return p;
    }
    int cliente = 0, setor = 0, funcao = 0, empregado = 0;
};

} // namespace

TEST_F(NovaFichaTest, EscopoAntesDeAbrir)
{
    zktest::DialogosGuard dlg;
    const auto e = NovaFicha::empregado(db(), empregado);
    // Outside the scope, IGNORAR_PCMSO empty: refused with the message.
    EXPECT_FALSE(NovaFicha::verificaEscopo(db(), e, false, false));
    ASSERT_EQ(dlg->mostrados.size(), 1);
    EXPECT_FALSE(dlg->mostrados[0].pergunta);
    EXPECT_EQ(dlg->mostrados[0].texto,
        QStringLiteral("Não foi realizada a FORMATAÇÃO DO PCMSO. \nFavor configurar a formatação abaixo.\n\n"
                       "Setor: PRODUCAO\nFunção: OPERADOR"));
    // The walk-in client and VARIANTE_W never ask.
    EXPECT_TRUE(NovaFicha::verificaEscopo(db(), e, true, false));
    EXPECT_TRUE(NovaFicha::verificaEscopo(db(), e, false, true));
    EXPECT_EQ(dlg->mostrados.size(), 1);
    // With IGNORAR_PCMSO 1 the question decides.
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET IGNORAR_PCMSO = 1"));
    dlg->respostas.enqueue(Botao::Nao);
    EXPECT_FALSE(NovaFicha::verificaEscopo(db(), e, false, false));
    dlg->respostas.enqueue(Botao::Sim);
    EXPECT_TRUE(NovaFicha::verificaEscopo(db(), e, false, false));
    EXPECT_TRUE(dlg->mostrados.last().pergunta);
    EXPECT_EQ(dlg->mostrados.last().titulo, QStringLiteral("Informação"));
    // Inside the scope: nothing shown.
    escopoteste::grupo(db(), cliente, setor, 2024, QStringLiteral("G"), { funcao });
    const int antes = dlg->mostrados.size();
    EXPECT_TRUE(NovaFicha::verificaEscopo(db(), e, false, false));
    EXPECT_EQ(dlg->mostrados.size(), antes);
}

TEST_F(NovaFichaTest, RecusasDoOkNaOrdem)
{
    const QDate readmissao(2024, 4, 10);
    Sql::exec(db(),
        QStringLiteral(
            "INSERT INTO EMPREGADO_READMITIDO (ID_CLIENTE, ID_EMPREGADO, DATA_DEMISSAO) VALUES (:C, :E, :D)"),
        { { QStringLiteral("C"), cliente }, { QStringLiteral("E"), empregado }, { QStringLiteral("D"), readmissao } });
    zktest::makeRecord(db(), empregado, { { "TIPO_EXAME", "8" }, { "DATA_EXAME", QDate(2024, 5, 2) } });
    zktest::makeRecord(db(), empregado, { { "TIPO_EXAME", "5" }, { "DATA_EXAME", QDate(2024, 5, 2) } });

    struct Caso {
        const char* nome;
        NovaFicha::Pedido p;
        bool cortesia;
        bool aceito;
        const char* mensagem; // the last text shown ("" none)
        bool perguntou;
    } casos[] = {
        { "readmission after the exam date", pedido("1", readmissao.addDays(-1)), false, false,
            "Houve uma READMISSÃO deste empregado após a data deste exame.\nModifique a Data do Exame", false },
        { "on the readmission day", pedido("1", readmissao), false, true, "", false },
        { "courtesy without the right, type 5", pedido("7"), true, false,
            "O usuário logado não possui autorização para fazer cortesia.", false },
        { "courtesy without the right, periodic", pedido("1"), true, false,
            "O usuário logado não possui autorização para fazer cortesia.", false },
        { "HOMOLOGAÇÃO on a busy date is not asked", pedido("8"), false, true, "", false },
        { "another type on a busy date is asked", pedido("5"), false, true,
            "Já existe exame do tipo: \"AVALIAÇÃO CLÍNICA\" nesta data.", true },
    };
    for (Caso& k : casos) {
        zktest::DialogosGuard dlg;
        k.p.cortesia = k.cortesia;
        const auto r = NovaFicha::verificaOk(db(), contexto(), k.p);
        EXPECT_EQ(r.aceito, k.aceito) << k.nome;
        const QString esperado = QString::fromUtf8(k.mensagem);
        if (esperado.isEmpty())
            EXPECT_TRUE(dlg->mostrados.isEmpty()) << k.nome << ": " << qPrintable(dlg->textos().join(" | "));
        else {
            ASSERT_FALSE(dlg->mostrados.isEmpty()) << k.nome;
            EXPECT_EQ(dlg->mostrados.last().texto, esperado) << k.nome;
            EXPECT_EQ(dlg->mostrados.last().pergunta, k.perguntou) << k.nome;
        }
    }

    // The next periodic date: proposed when empty, refused before the exam.
    {
        zktest::DialogosGuard dlg;
        auto p = pedido("1", QDate(2024, 6, 3));
        EXPECT_TRUE(NovaFicha::verificaOk(db(), contexto(), p).aceito);
        EXPECT_EQ(p.proximoPeriodico, QDate(2025, 6, 3));
        EXPECT_EQ(p.periodicidade, QStringLiteral("ANUAL"));
        p.proximoPeriodico = QDate(2024, 6, 2);
        const auto r = NovaFicha::verificaOk(db(), contexto(), p);
        EXPECT_FALSE(r.aceito);
        EXPECT_EQ(r.campo, QStringLiteral("proximoPeriodico"));
        EXPECT_EQ(dlg->textos().last(), QStringLiteral("Data Próximo Periódico menor que Data do Exame"));
        // DEMISSIONAL needs none, after its question.
        auto dem = pedido("4", QDate(2024, 6, 3));
        dlg->respostas.enqueue(Botao::Nao);
        EXPECT_FALSE(NovaFicha::verificaOk(db(), contexto(), dem).aceito);
        EXPECT_TRUE(NovaFicha::verificaOk(db(), contexto(), dem).aceito);
        EXPECT_FALSE(dem.proximoPeriodico.isValid());
    }
    // The coordinated client takes its configured coordinator only.
    {
        zktest::DialogosGuard dlg;
        auto ctx = contexto();
        ctx.coordenacaoTipo = 1;
        ctx.medicoCoordenadorPadrao = QStringLiteral("DR. PADRAO");
        auto p = pedido("1", QDate(2024, 6, 3));
        p.medicoCoordenador = QStringLiteral("DR. OUTRO");
        const auto r = NovaFicha::verificaOk(db(), ctx, p);
        EXPECT_FALSE(r.aceito);
        EXPECT_EQ(dlg->textos().last(), QStringLiteral("Médico coordenador do PCMSO informado errado."));
    }
}

TEST_F(NovaFichaTest, CriaAFichaComAuditoria)
{
    TDMBase dm({ tempDir() + QStringLiteral("/u"), tempDir(), {} });
    ConfigBD cfg;
    cfg.banco = dbPath();
    ASSERT_TRUE(dm.conectado(cfg));
    dm.IdEmpresaSel = 1;
    auto p = pedido("1", QDate(2024, 6, 3));
    p.proximoPeriodico = QDate(2025, 6, 3);
    p.cortesia = true;
    const int id = NovaFicha::criaFicha(dm, contexto(), p);
    const auto r = Sql::rows(db(),
        QStringLiteral("SELECT TIPO_EXAME, DATA_EXAME, DATA_RETORNO, SITUACAO, CORTESIA, ID_SETOR, ID_FUNCAO "
                       "FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
        { { QStringLiteral("F"), id } });
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r.front().value(0).toString(), QStringLiteral("1"));
    EXPECT_EQ(r.front().value(1).toDate(), QDate(2024, 6, 3));
    EXPECT_EQ(r.front().value(2).toDate(), QDate(2025, 6, 3));
    EXPECT_EQ(r.front().value(3).toString(), QStringLiteral("X"));
    EXPECT_EQ(r.front().value(4).toInt(), 1);
    EXPECT_EQ(r.front().value(5).toInt(), setor);
    EXPECT_EQ(r.front().value(6).toInt(), funcao);
    EXPECT_EQ(Sql::value(db(),
                  QStringLiteral("SELECT COUNT(*) FROM TCP_IP_CONTROL WHERE ID_FICHA_MEDICA = :F AND "
                                 "TIPO_ACESSO = 'INC_FICHA_MEDICA'"),
                  { { QStringLiteral("F"), id } })
                  .toInt(),
        1);
    EXPECT_EQ(NovaFicha::legendaClienteAvulso(QStringLiteral("PARTICULAR")), QStringLiteral("Cliente Particular:"));
}
