// The checks before and in the new-record dialog, and the record it creates,
// over a real database: refusals and questions come back as steps, answered
// by running the checks again.
#include "medical_record/NovaFicha.h"

#include "../pcmso/AnosBaseFixture.h"
#include "core/DMBase.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using Estado = NovaFicha::Resultado::Estado;
using NovaFicha::Questao;

namespace {

// The employee starts with a sector, a function and a base year but no group covering them, which
// puts him outside the scope until a test adds one. The verificaOk tests build their input from
// contexto() and pedido() and change just the fields they are about.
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
    // Reads the employee from the database on each call, so changes made by a test before the call
    // are seen. The right to courtesy is off, which the refusals in RecusasDoOkNaOrdem depend on,
    // and group periodicity "A" is what gives ANUAL and a next date one year on.
    NovaFicha::Contexto contexto()
    {
        NovaFicha::Contexto ctx;
        ctx.empregado = NovaFicha::empregado(db(), empregado);
        ctx.dataAtual = QDate(2024, 5, 2);
        ctx.direitoCortesia = false;
        ctx.periodicidadeGrupo = QStringLiteral("A");
        return ctx;
    }
    // The default exam date equals dataAtual in contexto(), so a request is for "today" unless the
    // test says otherwise.
    NovaFicha::Pedido pedido(const char* tipo, const QDate& data = QDate(2024, 5, 2))
    {
        NovaFicha::Pedido p;
        p.tipo = QString::fromLatin1(tipo);
        p.dataExame = data;
        return p;
    }
    int cliente = 0, setor = 0, funcao = 0, empregado = 0;
};

// A question not listed here stays unanswered, and the checks will ask it again when they reach
// it.
NovaFicha::Respostas respostas(std::initializer_list<std::pair<Questao, bool>> dadas)
{
    NovaFicha::Respostas r;
    for (const auto& [q, sim] : dadas)
        r.responde(q, sim);
    return r;
}

} // namespace

TEST_F(NovaFichaTest, EscopoAntesDeAbrir)
{
    const auto e = NovaFicha::empregado(db(), empregado);
    // Outside the scope, IGNORAR_PCMSO empty: refused with the message.
    auto r = NovaFicha::verificaEscopo(db(), e, false, false);
    EXPECT_EQ(r.estado, Estado::Recusado);
    EXPECT_EQ(r.titulo, QStringLiteral("Erro"));
    EXPECT_EQ(r.mensagem,
        QStringLiteral("Não foi realizada a FORMATAÇÃO DO PCMSO. \nFavor configurar a formatação abaixo.\n\n"
                       "Setor: PRODUCAO\nFunção: OPERADOR"));
    // The walk-in client and VARIANTE_W never ask.
    EXPECT_TRUE(NovaFicha::verificaEscopo(db(), e, true, false).aceito());
    // Either flag is enough by itself, although the employee is still outside the scope.
    EXPECT_TRUE(NovaFicha::verificaEscopo(db(), e, false, true).aceito());
    // With IGNORAR_PCMSO 1 the question decides.
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET IGNORAR_PCMSO = 1"));
    // The same arguments as the refused call above; the parameter in the database alone turns the
    // refusal into a question.
    r = NovaFicha::verificaEscopo(db(), e, false, false);
    ASSERT_EQ(r.estado, Estado::Pergunta);
    // Stops the test here if there is no question, because the lines below dereference it.
    ASSERT_TRUE(r.pergunta);
    EXPECT_EQ(r.pergunta->questao, Questao::Escopo);
    EXPECT_EQ(r.pergunta->titulo, QStringLiteral("Informação"));
    EXPECT_EQ(r.pergunta->icone, NovaFicha::Pergunta::Icone::Informacao);
    EXPECT_TRUE(r.pergunta->simPadrao);
    EXPECT_EQ(r.pergunta->texto,
        QStringLiteral("Não foi realizada a FORMATAÇÃO DO PCMSO\nna seguinte configuração: \nSetor: PRODUCAO\n"
                       "Função: OPERADOR\n\nDeseja continuar assim mesmo?"));
    r = NovaFicha::verificaEscopo(db(), e, false, false, respostas({ { Questao::Escopo, false } }));
    EXPECT_EQ(r.estado, Estado::Recusado);
    // The user has just answered "Não", so the refusal carries no message to show.
    EXPECT_TRUE(r.mensagem.isEmpty());
    EXPECT_TRUE(NovaFicha::verificaEscopo(db(), e, false, false, respostas({ { Questao::Escopo, true } })).aceito());
    // Inside the scope: accepted without a question.
    escopoteste::grupo(db(), cliente, setor, 2024, QStringLiteral("G"), { funcao });
    // IGNORAR_PCMSO is still 1, so the absence of a question is due to the group that now covers
    // the sector and function.
    r = NovaFicha::verificaEscopo(db(), e, false, false);
    EXPECT_TRUE(r.aceito());
    EXPECT_FALSE(r.pergunta);
}

TEST_F(NovaFichaTest, RecusasDoOkNaOrdem)
{
    // The boundary is checked from both sides: an exam on 9 April is refused and one on 10 April,
    // the readmission day itself, is accepted.
    const QDate readmissao(2024, 4, 10);
    Sql::exec(db(),
        QStringLiteral(
            "INSERT INTO EMPREGADO_READMITIDO (ID_CLIENTE, ID_EMPREGADO, DATA_DEMISSAO) VALUES (:C, :E, :D)"),
        { { QStringLiteral("C"), cliente }, { QStringLiteral("E"), empregado }, { QStringLiteral("D"), readmissao } });
    // Both records lie on the default date of pedido(), so a type 8 or type 5 request without a
    // date meets an exam of its own type that day. The type 8 request must pass without a
    // question, the type 5 one must raise it.
    zktest::makeRecord(db(), empregado, { { "TIPO_EXAME", "8" }, { "DATA_EXAME", QDate(2024, 5, 2) } });
    zktest::makeRecord(db(), empregado, { { "TIPO_EXAME", "5" }, { "DATA_EXAME", QDate(2024, 5, 2) } });

    struct Caso {
        const char* nome;
        NovaFicha::Pedido p;
        bool cortesia;
        bool aceito;
        const char* mensagem; // the refusal's text, or the question's ("" none)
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
    // By non-const reference, because cortesia is filled in here and verificaOk may write the next
    // periodic date into the request.
    for (Caso& k : casos) {
        k.p.cortesia = k.cortesia;
        auto r = NovaFicha::verificaOk(db(), contexto(), k.p);
        const QString esperado = QString::fromUtf8(k.mensagem);
        // A case that asks is run again with "Sim", and r is replaced by that second result, so
        // the two checks at the end of the loop hold for both kinds of case.
        if (k.perguntou) {
            ASSERT_EQ(r.estado, Estado::Pergunta) << k.nome;
            EXPECT_EQ(r.pergunta->texto, esperado) << k.nome;
            EXPECT_TRUE(r.mensagem.isEmpty()) << k.nome;
            // "Sim" (the default button) goes on.
            NovaFicha::Respostas sim;
            sim.responde(r.pergunta->questao, true);
            r = NovaFicha::verificaOk(db(), contexto(), k.p, sim);
        } else
            EXPECT_EQ(r.mensagem, esperado) << k.nome;
        EXPECT_EQ(r.aceito(), k.aceito) << k.nome << ": " << qPrintable(r.mensagem);
        // After the answer no further question may be left, and a refusal must not carry one
        // either.
        EXPECT_FALSE(r.pergunta) << k.nome;
    }

    // The next periodic date: proposed when empty, refused before the exam.
    {
        auto p = pedido("1", QDate(2024, 6, 3));
        // verificaOk writes its proposal into p: with no next date given, an exam on 3 June 2024
        // gets 3 June 2025.
        EXPECT_TRUE(NovaFicha::verificaOk(db(), contexto(), p).aceito());
        EXPECT_EQ(p.proximoPeriodico, QDate(2025, 6, 3));
        EXPECT_EQ(p.periodicidade, QStringLiteral("ANUAL"));
        // One day before the exam. A date already filled in is judged as it stands and not
        // replaced by a new proposal, otherwise this call would be accepted.
        p.proximoPeriodico = QDate(2024, 6, 2);
        const auto r = NovaFicha::verificaOk(db(), contexto(), p);
        EXPECT_EQ(r.estado, Estado::Recusado);
        // campo names the field the refusal is about, apart from the text shown to the user.
        EXPECT_EQ(r.campo, NovaFicha::CampoRecusa::ProximoPeriodico);
        EXPECT_EQ(r.mensagem, QStringLiteral("Data Próximo Periódico menor que Data do Exame"));
        // DEMISSIONAL needs none, after its question.
        auto dem = pedido("4", QDate(2024, 6, 3));
        EXPECT_FALSE(
            NovaFicha::verificaOk(db(), contexto(), dem, respostas({ { Questao::Demissao, false } })).aceito());
        EXPECT_TRUE(NovaFicha::verificaOk(db(), contexto(), dem, respostas({ { Questao::Demissao, true } })).aceito());
        // The proposal is made for the periodic request but not for this type 4 one, whose date is
        // still invalid after an accepted run.
        EXPECT_FALSE(dem.proximoPeriodico.isValid());
    }
    // The coordinated client takes its configured coordinator only.
    {
        // A local copy of the context, so the coordinator settings don't reach the other blocks.
        auto ctx = contexto();
        ctx.coordenacaoTipo = 1;
        ctx.medicoCoordenadorPadrao = QStringLiteral("DR. PADRAO");
        auto p = pedido("1", QDate(2024, 6, 3));
        p.medicoCoordenador = QStringLiteral("DR. OUTRO");
        const auto r = NovaFicha::verificaOk(db(), ctx, p);
        EXPECT_EQ(r.estado, Estado::Recusado);
        EXPECT_EQ(r.campo, NovaFicha::CampoRecusa::Medico);
        EXPECT_EQ(r.mensagem, QStringLiteral("Médico coordenador do PCMSO informado errado."));
    }
}

// Each question of "&Ok" comes back as a step with its caption, icon and
// default button; "Não" ends the run its own way, "Sim" goes on to the next
// question or the end, the earlier answers kept.
TEST_F(NovaFichaTest, PerguntasDoOkComoPassos)
{
    // The registered client gets the same CNPJ as the walk-in client inserted next; that match is
    // what raises the CnpjDeCliente question.
    Sql::exec(db(),
        QStringLiteral("UPDATE CLIENTE SET CNPJ_CPF = '11222333000181', RAZAO_SOCIAL = 'METALURGICA "
                       "SOL' WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), cliente } });
    // Id 7 is the one the walk-in cases below put in idClienteAvulso.
    Sql::exec(db(),
        QStringLiteral(
            "INSERT INTO CLIENTE_AVULSO (ID_CLIENTE, RAZAO_SOCIAL, CNPJ_CPF) VALUES (7, 'MARIA', '11222333000181')"));
    const QDate ocupado(2024, 7, 1);
    // A type 4 record on 1 July: a dismissal on that day raises the same-day question as well,
    // while one on 3 June raises just the dismissal question.
    zktest::makeRecord(db(), empregado, { { "TIPO_EXAME", "4" }, { "DATA_EXAME", ocupado } });
    using I = NovaFicha::Pergunta::Icone;
    // One expected question. seNao is the state the run must end in when this question is answered
    // "Não" and the earlier ones "Sim".
    struct Passo {
        Questao questao;
        const char* titulo;
        I icone;
        bool simPadrao;
        QString texto;
        Estado seNao;
    };
    const Passo cnpj { Questao::CnpjDeCliente, "Cuidado", I::Aviso, false,
        QStringLiteral("Existe um CNPJ no CADASTRO de CLIENTES, igual ao CLIENTE AVULSO lançado.\n\nCódigo: %1\n"
                       "Razão Social: METALURGICA SOL\n\nTem certeza de lançar o ASO desse colaborador como "
                       "AVULSO/PARTICULAR ?")
            .arg(cliente),
        Estado::Recusado };
    // The one step of the three with "Sim" as its default button, and the one whose "Não" ends in
    // Cancelado instead of Recusado.
    const Passo mesmoDia { Questao::MesmoExameNoDia, "Deseja prosseguir ?", I::Pergunta, true,
        QStringLiteral("Já existe exame do tipo: \"DEMISSIONAL\" nesta data."), Estado::Cancelado };
    const Passo demissao { Questao::Demissao, "Atenção", I::Pergunta, false,
        QStringLiteral("Você está efetuando a DEMISSÃO de um empregado.\nConfirma a operação?"), Estado::Recusado };
    // passos lists every question the request raises, in order. A missing question fails the
    // ASSERT on the state, and an extra one fails the final check that the request is accepted.
    struct Caso {
        const char* nome;
        bool avulso;
        NovaFicha::Pedido p;
        std::vector<Passo> passos;
    } casos[] = {
        { "walk-in client with an active client's CNPJ", true, pedido("5"), { cnpj } },
        { "dismissal", false, pedido("4", QDate(2024, 6, 3)), { demissao } },
        { "dismissal on a day with a dismissal", false, pedido("4", ocupado), { mesmoDia, demissao } },
        { "all three, in order", true, pedido("4", ocupado), { cnpj, mesmoDia, demissao } },
    };
    for (Caso& k : casos) {
        auto ctx = contexto();
        // Both flags follow avulso, so the CNPJ question is expected in the walk-in cases alone.
        ctx.clienteSemContrato = ctx.avulsoCadastrado = k.avulso;
        ctx.nomeClienteAvulsoParticular = QStringLiteral("PARTICULAR");
        k.p.idClienteAvulso = k.avulso ? 7 : 0;
        NovaFicha::Respostas dadas;
        // Each turn answers one question more. With all three steps the runs hold no answer, then
        // cnpj, then cnpj and mesmoDia, and the run after the loop holds all three. Each turn also
        // makes a side run with "Não", so this case calls verificaOk seven times.
        for (const Passo& passo : k.passos) {
            const auto r = NovaFicha::verificaOk(db(), ctx, k.p, dadas);
            ASSERT_EQ(r.estado, Estado::Pergunta) << k.nome << ": " << qPrintable(r.mensagem);
            ASSERT_TRUE(r.pergunta) << k.nome;
            EXPECT_EQ(r.pergunta->questao, passo.questao) << k.nome;
            EXPECT_EQ(r.pergunta->titulo, QString::fromUtf8(passo.titulo)) << k.nome;
            EXPECT_EQ(r.pergunta->texto, passo.texto) << k.nome;
            EXPECT_EQ(r.pergunta->icone, passo.icone) << k.nome;
            EXPECT_EQ(r.pergunta->simPadrao, passo.simPadrao) << k.nome;
            // Answered on a copy, so the "Não" stays out of the answers carried to the next step.
            NovaFicha::Respostas nao = dadas;
            nao.responde(passo.questao, false);
            const auto n = NovaFicha::verificaOk(db(), ctx, k.p, nao);
            EXPECT_EQ(n.estado, passo.seNao) << k.nome;
            // "Não" ends the run at once: no message, and no later question even where the case
            // has more to come.
            EXPECT_TRUE(n.mensagem.isEmpty()) << k.nome;
            EXPECT_FALSE(n.pergunta) << k.nome;
            dadas.responde(passo.questao, true);
        }
        const auto r = NovaFicha::verificaOk(db(), ctx, k.p, dadas);
        EXPECT_TRUE(r.aceito()) << k.nome << ": " << qPrintable(r.mensagem);
    }
}

TEST_F(NovaFichaTest, CriaAFichaComAuditoria)
{
    // The module connects by path to the fixture's database. criaFicha works through its session,
    // and the rows are read back through db().
    TDMBase dm({ tempDir() + QStringLiteral("/u"), tempDir(), {} });
    ConfigBD cfg;
    cfg.banco = dbPath();
    ASSERT_TRUE(dm.conectado(cfg));
    zktest::ajustaSessao(dm, [&](Sessao& s) { s.IdEmpresaSel = 1; });
    auto p = pedido("1", QDate(2024, 6, 3));
    // Set by hand because criaFicha is called without verificaOk, which is where the date would be
    // proposed.
    p.proximoPeriodico = QDate(2025, 6, 3);
    // contexto() gives no right to courtesy, yet the record is created with it: that refusal
    // belongs to verificaOk, and criaFicha stores what the request says.
    p.cortesia = true;
    const int id = NovaFicha::criaFicha(dm.sessao(), dm.Cliente_Avulso_Particular, contexto(), p);
    const auto r = Sql::rows(db(),
        QStringLiteral("SELECT TIPO_EXAME, DATA_EXAME, DATA_RETORNO, SITUACAO, CORTESIA, ID_SETOR, ID_FUNCAO "
                       "FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
        { { QStringLiteral("F"), id } });
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r.front().value(0).toString(), QStringLiteral("1"));
    EXPECT_EQ(r.front().value(1).toDate(), QDate(2024, 6, 3));
    // The request's proximoPeriodico is stored as DATA_RETORNO.
    EXPECT_EQ(r.front().value(2).toDate(), QDate(2025, 6, 3));
    EXPECT_EQ(r.front().value(3).toString(), QStringLiteral("X"));
    EXPECT_EQ(r.front().value(4).toInt(), 1);
    // The test sets no sector or function in the request, so the ones stored are those of the
    // employee in the context.
    EXPECT_EQ(r.front().value(5).toInt(), setor);
    EXPECT_EQ(r.front().value(6).toInt(), funcao);
    // Exactly one audit row for the new id: none would mean the creation went unlogged, two that
    // it was logged twice.
    EXPECT_EQ(Sql::value(db(),
                  QStringLiteral("SELECT COUNT(*) FROM TCP_IP_CONTROL WHERE ID_FICHA_MEDICA = :F AND "
                                 "TIPO_ACESSO = 'INC_FICHA_MEDICA'"),
                  { { QStringLiteral("F"), id } })
                  .toInt(),
        1);
    EXPECT_EQ(NovaFicha::legendaClienteAvulso(QStringLiteral("PARTICULAR")), QStringLiteral("Cliente Particular:"));
}
