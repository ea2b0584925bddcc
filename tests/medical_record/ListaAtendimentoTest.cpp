// The call list of the day over a real database: the rows of a rebuilt day
// with their texts, the filters and orders, the walk-in rows, the ready
// toggle and the refusal to open a record older than a readmission.
#include "medical_record/ListaAtendimento.h"

#include "core/ListaChamada.h"
#include "medical_record/GravacaoFicha.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/DialogosRoteiro.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Sql = zk::data::Sql;
namespace LA = ListaAtendimento;

namespace {

// A test first inserts its records, then rebuilds the day or enters a single record in the call
// list, and reads through lista() last; a record changed after that step needs the step again
// before the list can be checked.
class ListaAtendimentoTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        Sql::exec(db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (941, 'DR ZECA', 'M')"));
        Sql::exec(db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (9999, 'SEM MEDICO', 'M')"));
        cliente = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "METALURGICA BETA" } });
        setor = zktest::makeSector(db(), cliente, { { "DESCRICAO", "PRODUCAO" } });
    }
    // Each call creates a new employee, so two calls with the same name are still two people. The
    // sector is the fixture's even when another client is passed.
    int ficha(const char* nome, const char* status, int medico = 941, int idCliente = 0)
    {
        // 0 stands for "no client given" and falls back to the fixture's client.
        const int cli = idCliente ? idCliente : cliente;
        const int e = zktest::makeEmployee(db(), cli, { { "NOME", nome }, { "CODIGO_SETOR", setor } });
        return zktest::makeRecord(db(), e,
            { { "TIPO_EXAME", "1" }, { "DATA_EXAME", dia }, { "STATUS_ATENDIDO", status },
                { "ID_MEDICO_EXAMINADOR", medico } });
    }
    QVector<LA::Linha> lista(LA::Mostrar m, LA::Ordem o = LA::Ordem::Lancamento)
    {
        return LA::linhas(db(), dia, m, o, QStringLiteral("PARTICULAR"));
    }
    static QStringList nomes(const QVector<LA::Linha>& ls)
    {
        QStringList r;
        for (const auto& l : ls)
            r << l.nome;
        return r;
    }
    int cliente = 0, setor = 0;
    // Records made by ficha() fall on this day; the other dates in these tests are offsets from
    // it, so moving it keeps their relations.
    const QDate dia { 2024, 5, 6 };
};

} // namespace

TEST_F(ListaAtendimentoTest, DiaSemFichasDaListaVazia)
{
    // A record on the day before the one asked for shows that the empty result comes from the date
    // and not from an empty table.
    ficha("ANA", "N");
    zktest::DialogosGuard d;
    const QDate outro = dia.addDays(1);
    ASSERT_NO_THROW(Geral::ProcessaListaChamada(db(), outro, false));
    EXPECT_TRUE(LA::linhas(db(), outro, LA::Mostrar::Todos, LA::Ordem::Lancamento, QString()).isEmpty());
    // Counted in the table itself, since an empty result from linhas() could also come from its
    // own filtering.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM LISTA_CHAMADA WHERE DATA_EXAME = :D"),
                  { { QStringLiteral("D"), outro } })
                  .toInt(),
        0);
}

TEST_F(ListaAtendimentoTest, FiltrosOrdensETextos)
{
    // Entered out of alphabetical order on purpose: by entry the list is CARLA, BRUNO, ANA, DIEGO
    // and by name ANA, BRUNO, CARLA, DIEGO, so the two orders can't be mistaken for each other.
    ficha("CARLA", "N");
    ficha("BRUNO", "L");
    ficha("ANA", "S");
    ficha("DIEGO", "N", 9999);
    zktest::DialogosGuard d;
    ASSERT_NO_THROW(Geral::ProcessaListaChamada(db(), dia, false));
    // Status N falls under PorAtender, L under ALiberar and S under Atendidos. DIEGO is also N,
    // yet PorAtender must return CARLA alone because his physician is 9999.
    const struct {
        LA::Mostrar mostrar;
        QStringList nomes;
    } casos[] = {
        { LA::Mostrar::PorAtender, { "CARLA" } }, { LA::Mostrar::ALiberar, { "BRUNO" } },
        { LA::Mostrar::Atendidos, { "ANA" } },
        { LA::Mostrar::Todos, { "CARLA", "BRUNO", "ANA", "DIEGO" } }, // physician 9999 only here
    };
    for (const auto& k : casos)
        EXPECT_EQ(nomes(lista(k.mostrar)), k.nomes) << static_cast<int>(k.mostrar);
    EXPECT_EQ(
        nomes(lista(LA::Mostrar::Todos, LA::Ordem::Alfabetica)), (QStringList { "ANA", "BRUNO", "CARLA", "DIEGO" }));
    // The other three share DR ZECA, so their order among themselves is left open and the last
    // place alone is checked.
    EXPECT_EQ(nomes(lista(LA::Mostrar::Todos, LA::Ordem::Medico)).last(), QStringLiteral("DIEGO"));

    const auto todos = lista(LA::Mostrar::Todos);
    // registro counts from 1 in list order: index 0 holds 1 and index 3 holds 4.
    EXPECT_EQ(todos[0].registro, 1);
    EXPECT_EQ(todos[3].registro, 4);
    EXPECT_EQ(todos[0].status, QStringLiteral("Por atender"));
    EXPECT_EQ(todos[1].status, QStringLiteral("A liberar Aso"));
    EXPECT_EQ(todos[2].status, QStringLiteral("Atendido"));
    EXPECT_EQ(todos[0].nomeMedico, QStringLiteral("DR ZECA"));
    EXPECT_EQ(todos[0].nomeSetor, QStringLiteral("PRODUCAO"));
    EXPECT_EQ(todos[0].nomeCliente, QStringLiteral("METALURGICA BETA"));
    EXPECT_EQ(todos[0].tipoExame, QStringLiteral("PERIÓDICO"));
    // A status code outside the known ones gives an empty text, not an error.
    EXPECT_TRUE(LA::status(QStringLiteral("X")).isEmpty());
}

TEST_F(ListaAtendimentoTest, AvulsoMostraOClienteAvulso)
{
    const int particular = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "PARTICULAR" } });
    Sql::exec(db(), QStringLiteral("INSERT INTO CLIENTE_AVULSO (ID_CLIENTE, RAZAO_SOCIAL) VALUES (77, 'JOAO AVULSO')"));
    const int f = ficha("ELISA", "N", 941, particular);
    // ficha() has no parameter for the walk-in client, so the link is written afterwards, and
    // before the rebuild so that the rebuilt row can show it.
    Sql::exec(db(), QStringLiteral("UPDATE FICHA_MEDICA SET ID_CLIENTE_AVULSO = 77 WHERE ID_FICHA = :F"),
        { { QStringLiteral("F"), f } });
    zktest::DialogosGuard d;
    ASSERT_NO_THROW(Geral::ProcessaListaChamada(db(), dia, false));
    const auto l = lista(LA::Mostrar::Todos);
    ASSERT_EQ(l.size(), 1);
    // The client column carries the walk-in name behind ">>> ", while nomeClienteAvulso keeps the
    // bare name.
    EXPECT_EQ(l[0].nomeCliente, QStringLiteral(">>> JOAO AVULSO"));
    EXPECT_EQ(l[0].nomeClienteAvulso, QStringLiteral("JOAO AVULSO"));
}

TEST_F(ListaAtendimentoTest, ProntoAlternaEReadmissaoRecusaAbertura)
{
    const int f = ficha("ANA", "N");
    zktest::DialogosGuard d;
    ASSERT_NO_THROW(Geral::ProcessaListaChamada(db(), dia, true));
    // A copy of the row, taken before any toggle and passed to the calls below without being read
    // from the list again.
    auto l = lista(LA::Mostrar::Todos).front();
    EXPECT_FALSE(l.pronto);
    EXPECT_TRUE(LA::alternaPronto(db(), l));
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT PRONTO_PARA_ATENDIMENTO FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
                  { { QStringLiteral("F"), f } })
                  .toInt(),
        1);
    EXPECT_TRUE(lista(LA::Mostrar::Todos).front().pronto);
    // The second call with the same row has to bring the flag from 1 back to 0, so it must not set
    // the flag to 1 a second time.
    EXPECT_TRUE(LA::alternaPronto(db(), l));
    EXPECT_FALSE(lista(LA::Mostrar::Todos).front().pronto);

    // An empty text means the record may be opened.
    EXPECT_TRUE(LA::recusaAbertura(db(), l).isEmpty());
    // The date is 9 May 2024, three days after the record of 6 May, which makes the record older
    // than the readmission.
    Sql::exec(db(),
        QStringLiteral(
            "INSERT INTO EMPREGADO_READMITIDO (ID_CLIENTE, ID_EMPREGADO, DATA_DEMISSAO) VALUES (:C, :E, :D)"),
        { { QStringLiteral("C"), cliente }, { QStringLiteral("E"), l.idEmpregado },
            { QStringLiteral("D"), dia.addDays(3) } });
    EXPECT_TRUE(LA::recusaAbertura(db(), l).startsWith(QStringLiteral("Houve uma READMISSÃO deste empregado")));
    // No record has this id. The readmission row is still there, so this also shows that the
    // missing record is reported ahead of the readmission.
    l.idFicha += 1000;
    EXPECT_EQ(
        LA::recusaAbertura(db(), l), QStringLiteral("Arquivo vazio. Impossível acessar a evolução da ficha médica"));
}

TEST_F(ListaAtendimentoTest, LancamentoDaGravacaoAtualizaSuaLinhaNaLista)
{
    // The save's row of the call list, as the screen reads it.
    const int f = ficha("ANA", "N");
    // Returns the row ids and not a count, so that comparing two results tells an updated row from
    // one deleted and inserted again.
    const auto chamadas = [this] {
        QVector<int> r;
        for (const auto& l : lista(LA::Mostrar::Todos))
            r << l.idChamada;
        return r;
    };
    GravacaoFicha::LancaListaChamada(db(), f);
    const auto uma = chamadas();
    ASSERT_EQ(uma.size(), 1);
    // Saved again (now attended): the same row follows the record.
    Sql::exec(db(),
        QStringLiteral(
            "UPDATE FICHA_MEDICA SET STATUS_ATENDIDO = 'S', PRONTO_PARA_ATENDIMENTO = 1 WHERE ID_FICHA = :F"),
        { { QStringLiteral("F"), f } });
    GravacaoFicha::LancaListaChamada(db(), f);
    // The same id as before: the second entry updated the row it found.
    EXPECT_EQ(chamadas(), uma);
    const auto l = lista(LA::Mostrar::Atendidos);
    ASSERT_EQ(l.size(), 1);
    EXPECT_TRUE(l[0].pronto);
    EXPECT_EQ(l[0].status, QStringLiteral("Atendido"));
    // A new exam type adds its row; the old one stays until the next rebuild.
    Sql::exec(db(), QStringLiteral("UPDATE FICHA_MEDICA SET TIPO_EXAME = '5' WHERE ID_FICHA = :F"),
        { { QStringLiteral("F"), f } });
    GravacaoFicha::LancaListaChamada(db(), f);
    // The record now has two rows, one entered under type 1 and one under type 5, because a row of
    // another exam type is not taken over.
    EXPECT_EQ(chamadas().size(), 2);
}
