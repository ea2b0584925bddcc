// The clean-up of clients without lives and the conversion of coordinated
// clients against a copy of the delivered database.

#include "MovimentosFixture.h"

#include "platform/common/Error.h"
#include "registry/clients/LimpezaClientes.h"

namespace L = LimpezaClientes;

namespace {

// The context built from this name carries no client id, so the tests must create the walk-in
// client under exactly this name for the clean-up to find it.
const QString kAvulso = QStringLiteral("PARTICULAR");

class LimpezaTest : public MovimentosBase {
protected:
    bool existe(int cli)
    {
        return conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE ID_CLIENTE = :C"), { { "C", cli } }) == 1;
    }
    // Null means the plan does not list the client at all, which differs from listing it as
    // Mantido. The pointer goes into the caller's list, so pass a named list that outlives it, not
    // a temporary.
    const L::Item* item(const QList<L::Item>& l, int cli)
    {
        for (const L::Item& i : l)
            if (i.idCliente == cli)
                return &i;
        return nullptr;
    }
    // With 1 the emptied company is also registered in CLIENTE_AVULSO and the moved record points
    // to it; with 0 that table stays empty.
    L::Contexto ctx(int avulsoCadastrado = 0) { return { kAvulso, avulsoCadastrado }; }
};

// An empty string is the permission to run; any other result is the refusal text for the operator.
TEST_F(LimpezaTest, SoRodaComOClienteAvulsoSelecionado)
{
    EXPECT_TRUE(L::recusaSelecionado(kAvulso, kAvulso).isEmpty());
    EXPECT_EQ(L::recusaSelecionado(QStringLiteral("OUTRO"), kAvulso),
        S("O Cliente Atual não é do tipo PARTICULAR.\nSelecione-o através da tecla F2 na tela principal do sistema."));
}

// All cases are set up together, since the plan and the run each work on the whole database in one
// call. The plan is checked first, while the clients still exist, and the run then has to match
// it.
TEST_F(LimpezaTest, PlanoEExecucaoCasoACaso)
{
    const int avulso = cliente(kAvulso);
    const int sAv = setor(avulso, QStringLiteral("GERAL"));
    // One life is the count that gets another client moved and deleted, so this employee proves
    // that the walk-in client is exempt.
    const int eAv = empregado(avulso, QStringLiteral("SO DO AVULSO"), sAv, 0); // the walk-in client with one life

    // No employees, but a sector and a function of its own: these rows must not block the deletion
    // and must disappear with the client.
    const int zerado = cliente(QStringLiteral("ZERADO"));
    setor(zerado, QStringLiteral("S1"));
    funcao(zerado, QStringLiteral("F1"));

    const int comContrato = cliente(QStringLiteral("COM CONTRATO"));
    sql(QStringLiteral("INSERT INTO CONTRATO (ID_EMPRESA, ID_CONTRATO, CODIGO_CLIENTE) VALUES (1, 901, :C)"),
        { { "C", comContrato } });
    const int comParceira = cliente(QStringLiteral("COM PARCEIRA"));
    sql(QStringLiteral("INSERT INTO SUBCONTRATADA_CONTRATO (ID_CLIENTE, ID_CONTRATO) VALUES (:C, 1)"),
        { { "C", comParceira } });
    // Being some operator's current client in PARAMETROS is enough to keep it, though it has no
    // lives and no contract. The id is MAX + 1, or 1 on an empty table.
    const int f2 = cliente(QStringLiteral("DO F2"));
    sql(QStringLiteral(
            "INSERT INTO PARAMETROS (ID_PARAMETRO, CLIENTE_ATUAL) VALUES ((SELECT COALESCE(MAX(ID_PARAMETRO), 0) + 1 "
            "FROM PARAMETROS), :C)"),
        { { "C", f2 } });

    const int umaVida = cliente(QStringLiteral("UMA VIDA"));
    const int sU = setor(umaVida, QStringLiteral("CAIXA"));
    const int fU = funcao(umaVida, QStringLiteral("Caixa"));
    // Dismissed employees count as lives: with VERA alone this client is planned as MoveEElimina,
    // not Elimina, and the two dismissed ones of DUAS VIDAS keep that client off the list.
    const int demitido = empregado(umaVida, QStringLiteral("VERA"), sU, fU, { { "DEMITIDO", "S" } });
    // The record uses the company's own sector and function codes, so the move has to provide
    // matching entries under the walk-in client.
    const int fichaV = ficha(demitido, sU, fU, { { "TIPO_EXAME", "4" } });
    agendamento(umaVida, demitido);

    const int umaVidaContrato = cliente(QStringLiteral("UMA VIDA COM CONTRATO"));
    const int eC = empregado(umaVidaContrato, QStringLiteral("WALTER"), 0, 0);
    sql(QStringLiteral("INSERT INTO CONTRATO (ID_EMPRESA, ID_CONTRATO, CODIGO_CLIENTE) VALUES (1, 902, :C)"),
        { { "C", umaVidaContrato } });

    const int duasVidas = cliente(QStringLiteral("DUAS VIDAS"));
    empregado(duasVidas, QStringLiteral("X1"), 0, 0, { { "DEMITIDO", "S" } });
    empregado(duasVidas, QStringLiteral("X2"), 0, 0, { { "DEMITIDO", "S" } });

    // Taken after the last fixture row, so any difference later can come from planeja alone.
    const QString antes = retrato();
    const QList<L::Item> plano = L::planeja(c(), ctx(1));
    EXPECT_EQ(retrato(), antes) << "the plan writes nothing";

    // When listado is false the client must be absent from the plan, and acao and motivo are not
    // looked at.
    struct Caso {
        int cli;
        bool listado;
        L::Item::Acao acao;
        const char* motivo; // beginning of the reason of a kept client
    } casos[] = {
        { avulso, false, L::Item::Mantido, "" },
        { zerado, true, L::Item::Elimina, "" },
        { comContrato, true, L::Item::Mantido,
            "Este registro não pode ser eliminado pois existem registros dependentes na tabela CONTRATO" },
        { comParceira, true, L::Item::Mantido,
            "Este registro não pode ser eliminado pois existem registros dependentes na tabela CONTRATOS DE "
            "PARCEIRAS" },
        { umaVida, true, L::Item::MoveEElimina, "" },
        { umaVidaContrato, true, L::Item::Mantido,
            "Este registro não pode ser eliminado pois existem registros dependentes na tabela CONTRATO" },
        { duasVidas, false, L::Item::Mantido, "" },
    };
    for (const Caso& k : casos) {
        const L::Item* i = item(plano, k.cli);
        // ASSERT ends the test on a mismatch, so past the null check below the item can be read.
        ASSERT_EQ(i != nullptr, k.listado) << k.cli;
        if (!i)
            continue;
        EXPECT_EQ(i->acao, k.acao) << i->razaoSocial.toStdString();
        // An empty expected reason demands an empty reason, not just any prefix; otherwise the
        // text must begin with it. The literals hold accented letters, hence fromUtf8.
        EXPECT_TRUE(*k.motivo ? i->motivo.startsWith(QString::fromUtf8(k.motivo)) : i->motivo.isEmpty())
            << i->razaoSocial.toStdString() << ": " << i->motivo.toStdString();
    }
    {
        // Checked apart from the table because this reason is recognised by a word inside it, not
        // by its beginning.
        const L::Item* i = item(plano, f2);
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->acao, L::Item::Mantido);
        EXPECT_TRUE(i->motivo.contains(QStringLiteral("\"F2\""))) << i->motivo.toStdString();
    }

    // The run does not take the plan as an argument, so equal sizes show that it reports the same
    // clients, kept ones included.
    const QList<L::Item> feito = L::executa(c(), ctx(1));
    EXPECT_EQ(feito.size(), plano.size());
    EXPECT_FALSE(existe(zerado));
    EXPECT_EQ(
        conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C"), { { "C", zerado } }), 0);
    EXPECT_EQ(
        conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = :C"), { { "C", zerado } }), 0);
    EXPECT_TRUE(existe(comContrato));
    EXPECT_TRUE(existe(comParceira));
    EXPECT_TRUE(existe(duasVidas));
    EXPECT_TRUE(existe(umaVidaContrato));
    EXPECT_EQ(clienteDe(eC), umaVidaContrato) << "a kept client keeps its employee";
    EXPECT_TRUE(existe(f2));
    // The one life went to the walk-in client with his records.
    EXPECT_FALSE(existe(umaVida));
    EXPECT_EQ(clienteDe(demitido), avulso);
    // The employee keeps the name of the company he came from, which can no longer be looked up in
    // CLIENTE.
    EXPECT_EQ(
        val(QStringLiteral("SELECT NOME_CLIENTE FROM EMPREGADO WHERE CODIGO = :E"), { { "E", demitido } }).toString(),
        QStringLiteral("UMA VIDA"));
    // The LEFT JOINs keep the record's row even if its sector, function or one-off client was not
    // carried over, so a loss shows as an empty value below instead of a missing row.
    const auto f = zk::data::Sql::rows(c(),
        QStringLiteral(
            "SELECT F.ID_CLIENTE, CS.DESCRICAO, CF.DESCRICAO, F.ID_CLIENTE_AVULSO, A.RAZAO_SOCIAL "
            "FROM FICHA_MEDICA F LEFT JOIN CLIENTE_SETOR CS ON CS.ID_CLIENTE = F.ID_CLIENTE AND CS.CODIGO = F.ID_SETOR "
            "LEFT JOIN CLIENTE_FUNCAO CF ON CF.ID_CLIENTE = F.ID_CLIENTE AND CF.CODIGO = F.ID_FUNCAO "
            "LEFT JOIN CLIENTE_AVULSO A ON A.ID_CLIENTE = F.ID_CLIENTE_AVULSO WHERE F.ID_FICHA = :F"),
        { { "F", fichaV } });
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].value(0).toInt(), avulso);
    EXPECT_EQ(f[0].value(1).toString(), QStringLiteral("CAIXA"));
    EXPECT_EQ(f[0].value(2).toString(), QStringLiteral("Caixa"));
    EXPECT_EQ(f[0].value(4).toString(), QStringLiteral("UMA VIDA"));
    EXPECT_EQ(linhas("AGENDAMENTO", "CODIGO_EMPREGADO", avulso, demitido), 1);
    // The walk-in client untouched.
    EXPECT_TRUE(existe(avulso));
    EXPECT_EQ(clienteDe(eAv), avulso);
    // Counted over the whole table, so no client may be left with such a name, whether or not this
    // test created it.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE RAZAO_SOCIAL STARTING WITH '<.O.>'")), 0);
}

// The same data goes through a failed run and then a good one, so the second also proves that the
// first left nothing in its way.
TEST_F(LimpezaTest, AvulsoSemEmpregadoIntocadoEFalhaNaoMudaNada)
{
    const int avulso = cliente(kAvulso);
    const int z1 = cliente(QStringLiteral("Z1"));
    const int z2 = cliente(QStringLiteral("Z2"));
    const int uma = cliente(QStringLiteral("Z3"));
    const int e = empregado(uma, QStringLiteral("YARA"), 0, 0);
    const QString antes = retrato();
    L::Execucao falha;
    // The hook stops the run when it is called with 2. Whatever was done for earlier clients must
    // be undone, which the comparison of snapshots checks.
    falha.antesDoCliente = [](int i) {
        if (i == 2)
            throw zk::Error(QStringLiteral("falha injetada"));
    };
    EXPECT_THROW(L::executa(c(), ctx(), falha), zk::Error);
    EXPECT_EQ(retrato(), antes);
    L::executa(c(), ctx());
    EXPECT_TRUE(existe(avulso));
    EXPECT_FALSE(existe(z1));
    EXPECT_FALSE(existe(z2));
    EXPECT_FALSE(existe(uma));
    EXPECT_EQ(clienteDe(e), avulso);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE_AVULSO")), 0)
        << "no one-off clients unless registered";
}

class ConversaoTest : public MovimentosBase { };

TEST_F(ConversaoTest, ListaAtivosCoordenadosEConverteTodosOuNenhum)
{
    // B is created before A, so an order by id would fail the check on the name order further
    // down.
    const int c1 = cliente(
        QStringLiteral("COORD B"), { { "ATIVO", "S" }, { "COORDENACAO_TIPO", 1 }, { "TIPO_MEDICO_COORDENADOR", "P" } });
    const int c2 = cliente(
        QStringLiteral("COORD A"), { { "ATIVO", "S" }, { "COORDENACAO_TIPO", 1 }, { "TIPO_MEDICO_COORDENADOR", "E" } });
    const int inativo = cliente(QStringLiteral("COORD INATIVO"), { { "ATIVO", "N" }, { "COORDENACAO_TIPO", 1 } });
    cliente(QStringLiteral("NAO COORD"), { { "ATIVO", "S" }, { "COORDENACAO_TIPO", 3 } });
    const QList<L::Coordenado> l = L::coordenados(c(), 0);
    QList<int> ids;
    // The delivered database may hold coordinated clients of its own, so the checks look for these
    // ids and not for an exact list.
    for (const L::Coordenado& x : l)
        ids << x.idCliente;
    EXPECT_TRUE(ids.contains(c1));
    EXPECT_TRUE(ids.contains(c2));
    EXPECT_FALSE(ids.contains(inativo));
    // indexOf gives -1 for a missing id, which could satisfy this comparison; the contains checks
    // above cover that case.
    EXPECT_LT(ids.indexOf(c2), ids.indexOf(c1)) << "by name";
    for (const L::Coordenado& x : l) {
        if (x.idCliente == c1) {
            EXPECT_EQ(x.tipoMedicoCoordenador, S("Padrão"));
        }
        if (x.idCliente == c2) {
            EXPECT_EQ(x.tipoMedicoCoordenador, S("Específico"));
        }
    }

    const QString antes = retrato();
    // An empty selection is accepted and writes nothing.
    L::converte(c(), {});
    EXPECT_EQ(retrato(), antes);
    L::Execucao falha;
    falha.antesDoCliente = [](int i) {
        if (i == 1)
            throw zk::Error(QStringLiteral("falha injetada"));
    };
    EXPECT_THROW(L::converte(c(), { c1, c2 }, falha), zk::Error);
    EXPECT_EQ(retrato(), antes);
    L::converte(c(), { c1, c2 });
    for (int x : { c1, c2 })
        EXPECT_EQ(
            val(QStringLiteral("SELECT COORDENACAO_TIPO FROM CLIENTE WHERE ID_CLIENTE = :C"), { { "C", x } }).toInt(),
            3);
    // Conversion changes the coordination type to 3 but leaves the physician type as it was. The
    // trim makes blank padding irrelevant.
    EXPECT_EQ(val(QStringLiteral("SELECT TIPO_MEDICO_COORDENADOR FROM CLIENTE WHERE ID_CLIENTE = :C"), { { "C", c1 } })
                  .toString()
                  .trimmed(),
        QStringLiteral("P"));
}

} // namespace
