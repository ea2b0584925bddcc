// The header change of a record over a real database: the checks of "&Ok"
// in their order, the storing with the change of function, the dismissal
// marks after re-heading an older record, and a failure or another desk's
// change leaving the record and the employee as they were.
#include "medical_record/CabecalhoFicha.h"

#include "core/DMBase.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/DmTest.h"
#include "support/SessaoTeste.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
namespace CF = CabecalhoFicha;
using Estado = CF::Resultado::Estado;
using NovaFicha::Questao;

namespace {

// The messages are compared whole, line breaks and accents included, so a change of wording in the
// checks has to be made here as well.
const QString kCortesia = QStringLiteral("O usuário logado não possui autorização para fazer cortesia.");
const QString kPosterior = QStringLiteral("Este tipo de exame não pode ser alterado\npois existem exame(s) "
                                          "ocupacional(is) lançado após esta data.\nExclua o(s) exame(s) "
                                          "subsequentes a este para então alterá-lo.");

// Holds a client with two sectors and two functions, an employee placed in the first pair, and the
// context the checks receive. Tests move the employee to the second pair to make a change of
// function visible.
class CabecalhoFichaTest : public zktest::DmTest {
protected:
    void SetUp() override
    {
        zktest::DmTest::SetUp();
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdEmpresaSel = 1; });
        Sql::exec(c(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (901, 'DRA. LIA', 'M')"));
        // Keeps the PCMSO scope check out of the way of the tests that are about something else.
        // With 0, as the last test sets it, an employee whose sector and function have no PCMSO
        // set up would be stopped by it.
        Sql::exec(c(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET TRABALHAR_COM_ASO_GENERICO = 1"));
        // The coordinating physician is the one inserted just above; pedido() repeats the same id
        // and name so that the request agrees with the client.
        cliente = zktest::makeClient(
            c(), { { "COORDENACAO_TIPO", 1 }, { "TIPO_MEDICO_COORDENADOR", "E" }, { "ID_MEDICO_COORDENADOR", 901 } });
        setor = zktest::makeSector(c(), cliente, { { "DESCRICAO", "PRODUCAO" } });
        funcao = zktest::makeFunction(c(), cliente, { { "DESCRICAO", "OPERADOR" } });
        outroSetor = zktest::makeSector(c(), cliente, { { "DESCRICAO", "SOLDA" } });
        outraFuncao = zktest::makeFunction(c(), cliente, { { "DESCRICAO", "SOLDADOR" } });
        empregado = zktest::makeEmployee(c(), cliente, { { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao } });
        dm->cliente().seleciona(cliente);
        // The context is filled by hand with the same client, employee and coordination type as
        // the rows above. The two must agree, since the checks get the context and the database
        // side by side.
        ctx.empregado.idCliente = cliente;
        ctx.empregado.codigo = empregado;
        ctx.coordenacaoTipo = 1;
        ctx.dataAtual = QDate(2024, 1, 1);
    }
    zk::data::Connection& c() { return dm->dbTolvane(); }
    // Stores a record of the fixture's employee in the first sector and function, and returns its
    // id.
    int ficha(const char* tipo, const QDate& data)
    {
        return zktest::makeRecord(c(), empregado,
            { { "TIPO_EXAME", tipo }, { "DATA_EXAME", data }, { "ID_SETOR", setor }, { "ID_FUNCAO", funcao } });
    }
    // The request that changes nothing but what the test says.
    CF::Pedido pedido(const CF::Carga& k, const QString& tipo)
    {
        // Date, sector and function are copied from what was loaded, so the type passed in is the
        // one thing that may differ from the record. Tests overwrite single fields afterwards.
        CF::Pedido p;
        p.dataExame = k.dataExame;
        p.tipo = tipo;
        p.setor = k.setor;
        p.funcao = k.funcao;
        p.idMedicoCoordenador = 901;
        p.medicoCoordenador = QStringLiteral("DRA. LIA");
        return p;
    }
    // Loads the record anew at each call and runs only the checks, storing nothing. Use it when
    // the result alone matters; tests that go on to grava() need the same Carga and Pedido for
    // both calls and build them themselves.
    CF::Resultado verifica(int id, const QString& tipo, bool cortesia = false, CF::PedeMudanca pede = {},
        const NovaFicha::Respostas& respostas = {})
    {
        const CF::Carga k = CF::carrega(c(), id);
        CF::Pedido p = pedido(k, tipo);
        p.cortesia = cortesia;
        return CF::verificaOk(dm->sessao(), dm->parametros(), ctx, k, p, pede, respostas);
    }
    // Expects a query with the one parameter :I. NULL and an empty text both come back as an empty
    // string, so a test cannot tell them apart through this.
    QString coluna(const char* sql, int id)
    {
        const QVariant v = Sql::value(c(), QString::fromLatin1(sql), { { QStringLiteral("I"), id } });
        return v.isNull() ? QString() : v.toString().trimmed();
    }
    QString demitido() { return coluna("SELECT DEMITIDO FROM EMPREGADO WHERE CODIGO = :I", empregado); }

    // Tests change this in place before a check. Google Test builds a new fixture for each test,
    // so nothing carries over to the next one, but within a test a changed flag stays until it is
    // set back.
    NovaFicha::Contexto ctx;
    int cliente = 0, setor = 0, funcao = 0, outroSetor = 0, outraFuncao = 0, empregado = 0;
};

// One year apart and in ascending order; the tests count on d1 being the oldest and d3 the latest.
const QDate d1(2021, 3, 1), d2(2022, 3, 1), d3(2023, 3, 1);

} // namespace

TEST_F(CabecalhoFichaTest, TrocaDeTipoSoNaUltimaFichaSalvoAsExcecoes)
{
    // Three occupational records in a row, so that the first two have a later one after them and
    // only the last is free to change.
    const int admissao = ficha("0", d1);
    const int periodico = ficha("1", d2);
    const int ultima = ficha("1", d3);
    struct Caso {
        int ficha;
        const char* tipo;
        bool aceito;
    } casos[] = {
        { periodico, "5", false }, // occupational to anything else: only the latest
        { periodico, "3", false },
        { admissao, "1", false }, // anything to occupational: only the latest
        { admissao, "A", true }, // admission to assessment: wherever it stands
        { periodico, "1", true }, // same type
        { ultima, "3", true },
    };
    // The checks store nothing, so the cases do not affect each other and may stand in any order.
    for (const Caso& k : casos) {
        const auto r = verifica(k.ficha, QString::fromLatin1(k.tipo));
        EXPECT_EQ(r.aceito(), k.aceito) << k.ficha << " -> " << k.tipo;
        // Ties the outcome to its reason: a refused case must carry the later-exam message, and an
        // accepted one must not.
        EXPECT_EQ(r.mensagem == kPosterior, !k.aceito) << k.tipo;
    }
}

TEST_F(CabecalhoFichaTest, MesmoExameNoMesmoDiaPerguntaParaTodoTipo)
{
    for (const char* tipo : { "9", "P" }) {
        // Both records fall on the same day but differ in type. Giving the second the type of the
        // first is what creates the duplicate.
        const int existente = ficha(tipo, d2);
        const int outra = ficha("5", d2);
        const auto r = verifica(outra, QString::fromLatin1(tipo));
        ASSERT_EQ(r.estado, Estado::Pergunta) << tipo;
        EXPECT_EQ(r.pergunta->questao, Questao::MesmoExameNoDia);
        EXPECT_EQ(r.pergunta->titulo, QStringLiteral("Deseja prosseguir ?"));
        // Only the beginning is compared, because the name of the type follows and differs from
        // one pass to the next.
        EXPECT_TRUE(r.pergunta->texto.startsWith(QStringLiteral("Já existe exame do tipo: \""))) << tipo;
        // Answering no ends in a refusal; without an answer the same check would come back with
        // the question again.
        NovaFicha::Respostas nao;
        nao.responde(Questao::MesmoExameNoDia, false);
        EXPECT_FALSE(verifica(outra, QString::fromLatin1(tipo), false, {}, nao).aceito()) << tipo;
        // The record itself is not the duplicate.
        const auto mesma = verifica(existente, QString::fromLatin1(tipo));
        EXPECT_TRUE(mesma.aceito()) << tipo;
        EXPECT_FALSE(mesma.pergunta) << tipo;
        // Both records have to go before the next type is tried, or they would still stand on the
        // same day and take part in its checks.
        Sql::exec(c(), QStringLiteral("DELETE FROM FICHA_MEDICA WHERE ID_EMPREGADO = :E"),
            { { QStringLiteral("E"), empregado } });
    }
}

TEST_F(CabecalhoFichaTest, CortesiaSemDireitoRecusadaParaTodoTipo)
{
    // The employee's sole record, so no later exam can refuse a change of type and the courtesy
    // right alone decides.
    const int f = ficha("1", d1);
    for (const char* tipo : { "0", "1", "3", "5", "6", "9", "A", "P" }) {
        // Each type is tried without the right and then with it. The second check shows that the
        // refusal came from the missing right and not from the type.
        ctx.direitoCortesia = false;
        const auto r = verifica(f, QString::fromLatin1(tipo), true);
        EXPECT_FALSE(r.aceito()) << tipo;
        EXPECT_EQ(r.mensagem, kCortesia) << tipo;
        ctx.direitoCortesia = true;
        EXPECT_TRUE(verifica(f, QString::fromLatin1(tipo), true).aceito()) << tipo;
    }
}

TEST_F(CabecalhoFichaTest, MudancaDeRiscosPedeODialogoEGuardaNoHistorico)
{
    const int f = ficha("1", d1);
    // No to the change-of-function dialog: the header dialog closes, nothing asked of the save.
    const auto nao = verifica(f, QStringLiteral("2"), false, [] { return std::optional<Geral::MudancaFuncao>(); });
    EXPECT_FALSE(nao.aceito());
    // An empty optional from the dialog gives Cancelado, a state apart from Recusado, which is
    // what a "Não" to one of the questions gives.
    EXPECT_EQ(nao.estado, Estado::Cancelado);

    // Yes: the record becomes a change of risks and the employee moves.
    const auto pede = [this] { return std::optional(Geral::MudancaFuncao::inclusao(outroSetor, outraFuncao)); };
    // Load, request and result are kept in variables because grava() further down has to receive
    // the very data that was checked.
    CF::Carga k = CF::carrega(c(), f);
    CF::Pedido p = pedido(k, QStringLiteral("2"));
    auto r = CF::verificaOk(dm->sessao(), dm->parametros(), ctx, k, p, pede);
    ASSERT_TRUE(r.aceito());
    ASSERT_TRUE(r.mudanca);
    // The dialog answered with an inclusao, yet the checks hand back an Alteracao: they turn the
    // answer into a change to an existing record. anteriorEraMudanca is false because the record
    // was loaded as type "1".
    EXPECT_EQ(r.mudanca->operacao, Geral::MudancaFuncao::Operacao::Alteracao);
    EXPECT_FALSE(r.mudanca->anteriorEraMudanca);
    CF::grava(c(), 1, k, p, r.mudanca);
    EXPECT_EQ(coluna("SELECT TIPO_EXAME FROM FICHA_MEDICA WHERE ID_FICHA = :I", f), QStringLiteral("2"));
    EXPECT_EQ(coluna("SELECT ID_FUNCAO FROM FICHA_MEDICA WHERE ID_FICHA = :I", f).toInt(), outraFuncao);
    EXPECT_EQ(coluna("SELECT CODIGO_FUNCAO FROM EMPREGADO WHERE CODIGO = :I", empregado).toInt(), outraFuncao);
    // The employee now has the new function, while the one held before the move, OPERADOR, is kept
    // as the function at admission.
    EXPECT_EQ(coluna("SELECT CODIGO_FUNCAO_ADMISSAO FROM EMPREGADO WHERE CODIGO = :I", empregado).toInt(), funcao);

    // Re-heading it again updates its history row instead of adding one.
    k = CF::carrega(c(), f);
    p = pedido(k, QStringLiteral("2"));
    // The record was loaded again after the first save and is now of type "2", which is why
    // anteriorEraMudanca comes out true this time. Sector and function are mixed, first sector
    // with second function, so that the update shows in the sector columns.
    r = CF::verificaOk(dm->sessao(), dm->parametros(), ctx, k, p,
        [this] { return std::optional(Geral::MudancaFuncao::inclusao(setor, outraFuncao)); });
    ASSERT_TRUE(r.aceito());
    EXPECT_TRUE(r.mudanca->anteriorEraMudanca);
    CF::grava(c(), 1, k, p, r.mudanca);
    // A count of 2 would mean the second save added a row; the sector below shows that the
    // existing row took the new values.
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM EMPREGADO_FUNCOES WHERE ID_FICHA = :I", f).toInt(), 1);
    EXPECT_EQ(coluna("SELECT ID_SETOR FROM EMPREGADO_FUNCOES WHERE ID_FICHA = :I", f).toInt(), setor);
    EXPECT_EQ(coluna("SELECT CODIGO_SETOR FROM EMPREGADO WHERE CODIGO = :I", empregado).toInt(), setor);
}

TEST_F(CabecalhoFichaTest, DemissaoSegueAUltimaFichaOcupacional)
{
    const int admissao = ficha("0", d1);
    // The dismissal at d2 is the latest occupational record, although the evaluation at d3 has a
    // later date. The mark on the employee has to follow this one.
    const int demissao = ficha("4", d2);
    ficha("5", d3); // a later clinical evaluation is not occupational
    // The mark is written directly, so the test starts from an employee already dismissed.
    Sql::exec(c(), QStringLiteral("UPDATE EMPREGADO SET DEMITIDO = 'S' WHERE CODIGO = :E"),
        { { QStringLiteral("E"), empregado } });
    // Re-heading the old admission keeps the dismissal.
    CF::Carga k = CF::carrega(c(), admissao);
    // The admission goes from "0" to "A" with no change of function. The dismissal at d2 still
    // stands, so the mark must not be cleared.
    CF::grava(c(), 1, k, pedido(k, QStringLiteral("A")), std::nullopt);
    EXPECT_EQ(demitido(), QStringLiteral("S"));
    // Turning the dismissal into a periodic exam clears it; back to a dismissal sets it.
    k = CF::carrega(c(), demissao);
    // With this the employee has no dismissal record left and the mark goes. The record is loaded
    // again before each save, since the one before has changed it.
    CF::grava(c(), 1, k, pedido(k, QStringLiteral("1")), std::nullopt);
    EXPECT_EQ(demitido(), QString());
    k = CF::carrega(c(), demissao);
    CF::grava(c(), 1, k, pedido(k, QStringLiteral("4")), std::nullopt);
    EXPECT_EQ(demitido(), QStringLiteral("S"));
}

// A dismissal without exam is not undone by re-heading an older record.
TEST_F(CabecalhoFichaTest, ReCabecalhoNaoDesfazDemissaoSemExame)
{
    // The employee has no record of type "4" at all; the dismissal is known just from the mark and
    // its date at d3, two years after this exam. A save that judged by the records alone would
    // clear the mark.
    const int periodico = ficha("1", d1);
    Sql::exec(c(), QStringLiteral("UPDATE EMPREGADO SET DEMITIDO = 'S', DATA_DEMISSAO = :D WHERE CODIGO = :E"),
        { { QStringLiteral("D"), QDateTime(d3, QTime(9, 0)) }, { QStringLiteral("E"), empregado } });
    const CF::Carga k = CF::carrega(c(), periodico);
    // Saves the record with its own type, date, sector and function, so any change in the employee
    // would come from the save itself.
    CF::grava(c(), 1, k, pedido(k, QStringLiteral("1")), std::nullopt);
    EXPECT_EQ(demitido(), QStringLiteral("S"));
}

TEST_F(CabecalhoFichaTest, FalhaOuOutraMesaNaoGravamNada)
{
    const int f = ficha("1", d1);
    // A change of function the database refuses rolls the header back too.
    Sql::exec(c(), QStringLiteral("ALTER TABLE EMPREGADO_FUNCOES ADD CONSTRAINT CK_TESTE_CAB CHECK (ID_FUNCAO < 0)"));
    // This load is used for both saves below. The first one is rolled back, so it still matches
    // the database until the other connection changes the date.
    CF::Carga k = CF::carrega(c(), f);
    CF::Pedido p = pedido(k, QStringLiteral("2"));
    // The change of function is built by hand, without going through verificaOk(), so that the
    // failure happens in the save. The constraint accepts negative function ids alone, and the
    // history row for outraFuncao breaks it.
    EXPECT_THROW(CF::grava(c(), 1, k, p, Geral::MudancaFuncao::alteracao(outroSetor, outraFuncao, false)), zk::Error);
    // The type would be "2" if the header had been kept when the history row was refused; the
    // employee's function must be the old one as well.
    EXPECT_EQ(coluna("SELECT TIPO_EXAME FROM FICHA_MEDICA WHERE ID_FICHA = :I", f), QStringLiteral("1"));
    EXPECT_EQ(coluna("SELECT CODIGO_FUNCAO FROM EMPREGADO WHERE CODIGO = :I", empregado).toInt(), funcao);

    // Another desk changed the record's date since it was loaded.
    zk::data::Connection outra(QStringLiteral("cabecalho-outra-mesa"));
    // A second connection to the same database file plays the other desk; it needs a name of its
    // own.
    zk::data::ConnectionParams cp;
    cp.database = dbPath();
    outra.open(cp);
    Sql::exec(outra, QStringLiteral("UPDATE FICHA_MEDICA SET DATA_EXAME = :D WHERE ID_FICHA = :F"),
        { { QStringLiteral("D"), d2 }, { QStringLiteral("F"), f } });
    // Built from the old load on purpose: k still holds d1 while the database has d2. Loading
    // again here would remove the conflict the test is after.
    p = pedido(k, QStringLiteral("3"));
    EXPECT_THROW(CF::grava(c(), 1, k, p, std::nullopt), zk::ConflictError);
    // The refused save must not have written the new type "3" over the other desk's record.
    EXPECT_EQ(coluna("SELECT TIPO_EXAME FROM FICHA_MEDICA WHERE ID_FICHA = :I", f), QStringLiteral("1"));
}

// The questions of "&Ok" come back as steps (every one with the question
// icon); "Não" keeps the dialog open without a message, "Sim" goes on, the
// earlier answers kept.
TEST_F(CabecalhoFichaTest, PerguntasDoOkComoPassos)
{
    // The active client and the walk-in client 7 get the same CNPJ, which is what brings up the
    // first question.
    Sql::exec(c(),
        QStringLiteral("UPDATE CLIENTE SET CNPJ_CPF = '11222333000181', RAZAO_SOCIAL = 'METALURGICA SOL' "
                       "WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), cliente } });
    Sql::exec(c(),
        QStringLiteral(
            "INSERT INTO CLIENTE_AVULSO (ID_CLIENTE, RAZAO_SOCIAL, CNPJ_CPF) VALUES (7, 'MARIA', '11222333000181')"));
    // The same text serves twice: followed by a request to continue it is the question, and alone
    // it is the message of the refusal at the end.
    const QString pcmso = QStringLiteral(
        "Não foi realizada a FORMATAÇÃO DO PCMSO para este \nSETOR/FUNÇÃO ou não existe nenhum empregado cadastrado "
        "neste SETOR/FUNÇÃO.\nFavor configurar a formatação ou cadastrar um empregado neste SETOR/FUNÇÃO.");
    // A periodic exam at d1, a dismissal at d2 and a periodic exam at d3. Moving the last one to
    // d2 as type "4" meets the existing dismissal, and being the latest it may change its type.
    const int f = ficha("1", d1);
    ficha("4", d2);
    const int ultima = ficha("1", d3);
    // One expected question. simPadrao tells whether "Sim" is the button offered by default, which
    // is so for the same-day and scope questions and not for the CNPJ and dismissal ones.
    struct Passo {
        Questao questao;
        const char* titulo;
        bool simPadrao;
        QString texto;
    };
    const Passo cnpj { Questao::CnpjDeCliente, "Cuidado", false,
        QStringLiteral("Existe um CNPJ no CADASTRO de CLIENTES, igual ao CLIENTE AVULSO lançado.\n\nCódigo: %1\n"
                       "Razão Social: METALURGICA SOL\n\nTem certeza de lançar o ASO desse colaborador como "
                       "AVULSO/PARTICULAR ?")
            .arg(cliente) };
    const Passo mesmoDia { Questao::MesmoExameNoDia, "Deseja prosseguir ?", true,
        QStringLiteral("Já existe exame do tipo: \"DEMISSIONAL\" nesta data.") };
    const Passo demissao { Questao::Demissao, "Atenção", false,
        QStringLiteral("Você está efetuando a DEMISSÃO de um empregado.\nConfirma a operação?") };
    const Passo escopo { Questao::Escopo, "Atenção", true, pcmso + QStringLiteral("\nContinua assim mesmo?") };
    // The record and the header asked for it, with the questions expected in order. semAsoGenerico
    // switches the scope check on; the last case has it on too and still expects no scope
    // question, because avulso is set.
    struct Caso {
        const char* nome;
        int ficha;
        const char* tipo;
        QDate data;
        bool avulso;
        bool semAsoGenerico;
        std::vector<Passo> passos;
    } casos[] = {
        { "walk-in client with an active client's CNPJ", f, "1", d1, true, false, { cnpj } },
        { "dismissal on a day with a dismissal", ultima, "4", d2, false, false, { mesmoDia, demissao } },
        { "outside the PCMSO scope", ultima, "1", d3, false, true, { escopo } },
        // The walk-in client is not asked the scope.
        { "the walk-in client's three, in order", ultima, "4", d2, true, true, { cnpj, mesmoDia, demissao } },
    };
    // Makes a missing PCMSO set-up a question that can be answered with yes instead of an outright
    // refusal.
    Sql::exec(c(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET IGNORAR_PCMSO = 1"));
    for (Caso& k : casos) {
        // Written for each case, since the value left by the one before would otherwise decide
        // whether the scope is checked.
        Sql::exec(c(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET TRABALHAR_COM_ASO_GENERICO = :G"),
            { { QStringLiteral("G"), k.semAsoGenerico ? 0 : 1 } });
        ctx.clienteSemContrato = ctx.avulsoCadastrado = k.avulso;
        ctx.nomeClienteAvulsoParticular = QStringLiteral("PARTICULAR");
        const CF::Carga carga = CF::carrega(c(), k.ficha);
        CF::Pedido p = pedido(carga, QString::fromLatin1(k.tipo));
        p.dataExame = k.data;
        p.idClienteAvulso = k.avulso ? 7 : 0;
        // Collects the "Sim" answers. Each pass calls the checks from the start with the answers
        // so far, and must stop at the next question; in the last case that is CNPJ, then same
        // day, then dismissal.
        NovaFicha::Respostas dadas;
        for (const Passo& passo : k.passos) {
            const auto r = CF::verificaOk(dm->sessao(), dm->parametros(), ctx, carga, p, {}, dadas);
            ASSERT_EQ(r.estado, Estado::Pergunta) << k.nome << ": " << qPrintable(r.mensagem);
            ASSERT_TRUE(r.pergunta) << k.nome;
            EXPECT_EQ(r.pergunta->questao, passo.questao) << k.nome;
            // The titles hold accented letters, as in "Atenção", so they are read as UTF-8; the
            // type codes are plain ASCII and can go through fromLatin1.
            EXPECT_EQ(r.pergunta->titulo, QString::fromUtf8(passo.titulo)) << k.nome;
            EXPECT_EQ(r.pergunta->texto, passo.texto) << k.nome;
            EXPECT_EQ(r.pergunta->icone, NovaFicha::Pergunta::Icone::Pergunta) << k.nome;
            EXPECT_EQ(r.pergunta->simPadrao, passo.simPadrao) << k.nome;
            // The "Não" goes into a copy, so that the answers collected for the following steps
            // stay free of it.
            NovaFicha::Respostas nao = dadas;
            nao.responde(passo.questao, false);
            const auto n = CF::verificaOk(dm->sessao(), dm->parametros(), ctx, carga, p, {}, nao);
            // Recusado with an empty message is how a "Não" differs from a failed check, which
            // brings a text to show.
            EXPECT_EQ(n.estado, Estado::Recusado) << k.nome;
            EXPECT_TRUE(n.mensagem.isEmpty()) << k.nome;
            dadas.responde(passo.questao, true);
        }
        const auto r = CF::verificaOk(dm->sessao(), dm->parametros(), ctx, carga, p, {}, dadas);
        EXPECT_TRUE(r.aceito()) << k.nome << ": " << qPrintable(r.mensagem);
    }
    // Without IGNORAR_PCMSO the scope is a refusal, not a question.
    Sql::exec(c(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET IGNORAR_PCMSO = 0, TRABALHAR_COM_ASO_GENERICO = 0"));
    // The last case left the walk-in flags on, and with them the scope would not be checked at
    // all.
    ctx.clienteSemContrato = ctx.avulsoCadastrado = false;
    const auto r = verifica(ultima, QStringLiteral("1"));
    EXPECT_EQ(r.estado, Estado::Recusado);
    EXPECT_EQ(r.mensagem, pcmso);
}
