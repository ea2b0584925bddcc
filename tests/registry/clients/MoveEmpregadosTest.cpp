// The move of employees between clients against a copy of the delivered
// database: what follows the employee and what stays, the destination's
// functions and sectors found or created by description, the split's
// refusals and its one transaction, and the transfer's matching of the
// destination's registration.

#include "MovimentosFixture.h"

#include "core/RegistroServicos.h"
#include "platform/common/Error.h"
#include "registry/clients/MoveEmpregados.h"

namespace M = MoveEmpregados;

namespace {

// Serves both as the company name of the one-off client the tests create and as the name passed in
// each split, so the two agree and that client is the one the split's one-off rules apply to.
const QString kAvulso = QStringLiteral("PARTICULAR");

// Gives each test a source client a and a destination client b, both freshly inserted. The helpers
// below build the selection rows and the split parameters from codes, so a test states only what
// differs.
class MoveEmpregadosTest : public MovimentosBase {
protected:
    void SetUp() override
    {
        MovimentosBase::SetUp();
        // A fatal assertion in the base set-up returns only from that function. Without this check
        // the inserts below would run on a database that was not opened.
        if (HasFatalFailure())
            return;
        a = cliente(QStringLiteral("EMPRESA A"));
        b = cliente(QStringLiteral("EMPRESA B"));
    }
    void TearDown() override
    {
        // The PCMSO test registers a function that captures one of its local variables by
        // reference. Removing it here, which also runs after a failed assertion, keeps a later
        // split from calling it once that variable is gone.
        Servicos::remove(QString::fromLatin1(M::kServicoPCMSO));
        MovimentosBase::TearDown();
    }
    // Reads the employee as currently stored, so the row carries the codes from before the move
    // and must be built before the split runs. The default name is that of client a; rows of
    // another client need their own.
    M::Selecionado linha(int cli, int emp, const QString& nomeCli = QStringLiteral("EMPRESA A"))
    {
        return M::incluiEmpregado(c(), cli, emp, nomeCli);
    }
    // With avulsoCadastrado at 0 a split into the one-off client is refused; with 1 it goes ahead.
    // The value makes no difference to the refusals when the destination is an ordinary client.
    M::Desmembramento split(int origem, int destino, int avulsoCadastrado = 0)
    {
        return { origem, destino, kAvulso, avulsoCadastrado };
    }
    int a = 0, b = 0;
};

TEST_F(MoveEmpregadosTest, LevaEmpregadoComHistoricoEDeixaOQueEDeOutroCliente)
{
    const int fA = funcao(a, QStringLiteral("Soldador"));
    const int sA = setor(a, QStringLiteral("OFICINA"));
    funcao(b, QStringLiteral("SOLDADOR")); // capitals: not the same description
    // Spelled exactly as A's sector, so the move has to reuse this code instead of creating a
    // second OFICINA.
    const int sB = setor(b, QStringLiteral("OFICINA"));
    // Admission codes that name nothing in the source.
    const int e1 = empregado(a, QStringLiteral("ANA"), sA, fA,
        { { "CODIGO_FUNCAO_ADMISSAO", 999991 }, { "CODIGO_SETOR_ADMISSAO", 999992 } });
    // Shares function and sector with the first employee, so the second move has to find the
    // function that the first one has just created in B.
    const int e2 = empregado(a, QStringLiteral("BRUNO"), sA, fA);
    const int fichaA = ficha(e1, sA, fA);
    // The same employee code under another client keeps its rows there.
    const int outro = cliente(QStringLiteral("OUTRA"));
    // Puts the same employee code under a third client by overriding ID_CLIENTE. An update
    // filtered by employee alone, without the client, would carry this record along and fail the
    // check further down.
    const int fichaOutro = zktest::makeRecord(c(), e1, { { "ID_CLIENTE", outro } });
    agendamento(a, e1);
    // Thirty minutes later than the appointment above, 08:30 against 08:00, because the helper
    // books the same doctor on the same day.
    agendamento(outro, e1, 30);
    sql(QStringLiteral("INSERT INTO VACINAS (ID_VACINA, DESCRICAO) VALUES (1, 'GRIPE')"));
    sql(QStringLiteral(
            "INSERT INTO VACINACAO_REFORCOS (ID_REFORCO, ID_CLIENTE, ID_EMPREGADO, ID_VACINA) VALUES (1, :C, :E, 1)"),
        { { "C", a }, { "E", e1 } });
    sql(QStringLiteral(
            "INSERT INTO EMPREGADOS_VAC_INDIVIDUAL (ID_CLIENTE, ID_EMPREGADO, ID_VACINA) VALUES (:C, :E, 1)"),
        { { "C", a }, { "E", e1 } });
    sql(QStringLiteral(
            "INSERT INTO FICHA_MEDICA_CID (ID_CLIENTE, ID_EMPREGADO, ID_FICHA, ID_CID) VALUES (:C, :E, :F, 'J11')"),
        { { "C", a }, { "E", e1 }, { "F", fichaA } });
    sql(QStringLiteral("INSERT INTO ES1_EVENTOS_S_2220 (ID_EVENTO, ID_CLIENTE, ID_EMPREGADO) VALUES (1, :C, :E)"),
        { { "C", a }, { "E", e1 } });

    // Both rows are read before the split and still hold A's codes. The last two checks of the
    // test compare them again, to show that the split leaves the caller's list as it was.
    const M::Selecao selecao { linha(a, e1), linha(a, e2) };
    M::desmembra(c(), split(a, b), selecao);

    // Taken from the moved employee and not looked up by description, so the checks below can
    // prove which function the move chose: the new "Soldador", not the existing "SOLDADOR".
    const int fB
        = val(QStringLiteral("SELECT CODIGO_FUNCAO FROM EMPREGADO WHERE CODIGO = :E"), { { "E", e1 } }).toInt();
    // The count compares descriptions exactly, capitals included, so B must end with one row of
    // each spelling.
    EXPECT_EQ(funcoesCom(b, QStringLiteral("Soldador")), 1) << "created once for two employees";
    EXPECT_EQ(funcoesCom(b, QStringLiteral("SOLDADOR")), 1);
    EXPECT_EQ(val(QStringLiteral("SELECT DESCRICAO FROM CLIENTE_FUNCAO WHERE CODIGO = :F"), { { "F", fB } }).toString(),
        QStringLiteral("Soldador"));
    EXPECT_EQ(
        val(QStringLiteral("SELECT CODIGO_FUNCAO FROM EMPREGADO WHERE CODIGO = :E"), { { "E", e2 } }).toInt(), fB);
    EXPECT_EQ(val(QStringLiteral("SELECT CODIGO_SETOR FROM EMPREGADO WHERE CODIGO = :E"), { { "E", e1 } }).toInt(), sB);
    // 999991 names no function of A, so there is no description to look for in B and the code is
    // not carried over. A null would also read as 0 here.
    EXPECT_EQ(
        val(QStringLiteral("SELECT CODIGO_FUNCAO_ADMISSAO FROM EMPREGADO WHERE CODIGO = :E"), { { "E", e1 } }).toInt(),
        0);
    EXPECT_EQ(
        val(QStringLiteral("SELECT CODIGO_SETOR_ADMISSAO FROM EMPREGADO WHERE CODIGO = :E"), { { "E", e1 } }).toInt(),
        0);
    // The source company's name is kept on the employee only when the destination is the one-off
    // client, and B is an ordinary one.
    EXPECT_TRUE(val(QStringLiteral("SELECT NOME_CLIENTE FROM EMPREGADO WHERE CODIGO = :E"), { { "E", e1 } }).isNull());
    EXPECT_EQ(clienteDe(e1), b);
    // The record follows with B's function and sector.
    const auto f = zk::data::Sql::rows(c(),
        QStringLiteral("SELECT ID_CLIENTE, ID_FUNCAO, ID_SETOR FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
        { { "F", fichaA } });
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].value(0).toInt(), b);
    EXPECT_EQ(f[0].value(1).toInt(), fB);
    EXPECT_EQ(f[0].value(2).toInt(), sB);
    // The record of the same employee code under the third client must not follow, and neither
    // must its appointment, checked below.
    EXPECT_EQ(
        val(QStringLiteral("SELECT ID_CLIENTE FROM FICHA_MEDICA WHERE ID_FICHA = :F"), { { "F", fichaOutro } }).toInt(),
        outro);
    EXPECT_EQ(linhas("AGENDAMENTO", "CODIGO_EMPREGADO", b, e1), 1);
    EXPECT_EQ(linhas("AGENDAMENTO", "CODIGO_EMPREGADO", outro, e1), 1);
    EXPECT_EQ(linhas("VACINACAO_REFORCOS", "ID_EMPREGADO", b, e1), 1);
    EXPECT_EQ(linhas("EMPREGADOS_VAC_INDIVIDUAL", "ID_EMPREGADO", b, e1), 1);
    EXPECT_EQ(linhas("FICHA_MEDICA_CID", "ID_EMPREGADO", b, e1), 1);
    EXPECT_EQ(linhas("ES1_EVENTOS_S_2220", "ID_EMPREGADO", a, e1), 1) << "sent events stay with their client";
    // The caller's rows keep the source's codes.
    EXPECT_EQ(selecao[0].idFuncao, fA);
    EXPECT_EQ(selecao[0].idCliente, a);
}

TEST_F(MoveEmpregadosTest, NomeDoClienteSoParaOClienteAvulso)
{
    const int avulso = cliente(kAvulso);
    // One flag drives both the destination and the expected name: the one-off client keeps
    // "EMPRESA A", the ordinary client leaves the column null.
    struct Caso {
        bool paraAvulso;
        QVariant esperado;
    } casos[] = { { true, QStringLiteral("EMPRESA A") }, { false, QVariant() } };
    for (const Caso& k : casos) {
        const int s = setor(a, QStringLiteral("ADM"));
        const int e = empregado(a, QStringLiteral("CARLA"), s, funcao(a, QStringLiteral("AUX")));
        // The client and the flag have to agree, since the flag is passed separately: true goes
        // with the one-off client and false with b.
        M::Destino d { k.paraAvulso ? avulso : b, k.paraAvulso, 0 };
        // Calls the move of a single employee directly, without the split around it. The returned
        // row holds the destination's codes, which is why the stored sector is compared with
        // movido and not with s.
        const M::Selecionado movido = M::moveEmpregadoParaCliente(c(), linha(a, e), d);
        EXPECT_EQ(clienteDe(e), d.idCliente);
        const QVariant nome
            = val(QStringLiteral("SELECT NOME_CLIENTE FROM EMPREGADO WHERE CODIGO = :E"), { { "E", e } });
        // Null is checked apart from the text, because a null and an empty string both give an
        // empty text in the next comparison.
        EXPECT_EQ(nome.isNull(), k.esperado.isNull()) << "para avulso: " << k.paraAvulso;
        EXPECT_EQ(nome.toString(), k.esperado.toString());
        EXPECT_EQ(val(QStringLiteral("SELECT CODIGO_SETOR FROM EMPREGADO WHERE CODIGO = :E"), { { "E", e } }).toInt(),
            movido.idSetor);
    }
}

TEST_F(MoveEmpregadosTest, RecusasDoProcessaEmOrdem)
{
    const int avulso = cliente(kAvulso);
    const int e = empregado(a, QStringLiteral("DIANA"), setor(a, QStringLiteral("X")), funcao(a, QStringLiteral("Y")));
    const M::Selecao uma { linha(a, e) };
    struct Caso {
        // The first case breaks two rules at once, the same client on both sides and an empty
        // selection, and expects the message about the clients. That is what fixes the order of
        // the checks. The third and fourth cases differ only in avulsoCadastrado, 0 refused and 1
        // accepted.
        int origem, destino, avulsoCadastrado;
        bool vazia;
        QString inicio; // of the message; empty: accepted
    } casos[] = {
        { a, a, 0, true, S("O cliente A deve ser diferente do cliente B") },
        { a, b, 0, true, S("Não existem empregados selecionados.") },
        { a, avulso, 0, false, S("O cliente destino é um tipo de cliente AVULSO/PARTICULAR.") },
        { a, avulso, 1, false, {} },
        { a, b, 0, false, {} },
    };
    // Taken before the loop and compared after it, so neither asking for a refusal nor a refused
    // split may leave a row behind.
    const QString antes = retrato();
    for (const Caso& k : casos) {
        const QString m = M::recusaDesmembramento(
            c(), split(k.origem, k.destino, k.avulsoCadastrado), k.vazia ? M::Selecao {} : uma);
        if (k.inicio.isEmpty())
            EXPECT_TRUE(m.isEmpty()) << m.toStdString();
        else
            EXPECT_TRUE(m.startsWith(k.inicio)) << m.toStdString();
        // Only the refused cases go on to the split itself, which must apply the same rules and
        // throw. Running an accepted case would move the employee and spoil both the later cases
        // and the fingerprint.
        if (!k.inicio.isEmpty()) {
            EXPECT_THROW(
                M::desmembra(c(), split(k.origem, k.destino, k.avulsoCadastrado), k.vazia ? M::Selecao {} : uma),
                zk::Error);
        }
    }
    EXPECT_EQ(retrato(), antes);
}

TEST_F(MoveEmpregadosTest, ParaOClienteAvulsoRegistraAEmpresaUmaVezEApontaAsFichas)
{
    const int avulso = cliente(kAvulso);
    const int fA = funcao(a, QStringLiteral("PINTOR"));
    const int sA = setor(a, QStringLiteral("PINTURA"));
    const int e1 = empregado(a, QStringLiteral("EDU"), sA, fA);
    // A dismissed employee, put first in the selection below, so the move into the one-off client
    // is tried for both kinds of employee.
    const int e2 = empregado(a, QStringLiteral("FABIO"), sA, fA, { { "DEMITIDO", "S" } });
    const int f1 = ficha(e1, sA, fA);
    const int f2 = ficha(e2, sA, fA, { { "TIPO_EXAME", "4" } });
    M::desmembra(c(), split(a, avulso, 1), { linha(a, e2), linha(a, e1) });

    // Two employees of the same company move in one split, yet the company is registered once
    // among the one-off clients.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE_AVULSO WHERE RAZAO_SOCIAL = 'EMPRESA A'")), 1);
    const int idAv
        = val(QStringLiteral("SELECT ID_CLIENTE FROM CLIENTE_AVULSO WHERE RAZAO_SOCIAL = 'EMPRESA A'")).toInt();
    // Both records must change to the one-off client and also point at the company's own row,
    // which is what still tells where each record came from.
    for (int f : { f1, f2 }) {
        EXPECT_EQ(
            val(QStringLiteral("SELECT ID_CLIENTE FROM FICHA_MEDICA WHERE ID_FICHA = :F"), { { "F", f } }).toInt(),
            avulso);
        EXPECT_EQ(val(QStringLiteral("SELECT ID_CLIENTE_AVULSO FROM FICHA_MEDICA WHERE ID_FICHA = :F"), { { "F", f } })
                      .toInt(),
            idAv);
    }
    EXPECT_EQ(funcoesCom(avulso, QStringLiteral("PINTOR")), 1);
    EXPECT_EQ(setoresCom(avulso, QStringLiteral("PINTURA")), 1);
    // Being moved to the one-off client, the employee keeps the name of the source company, unlike
    // in a split to an ordinary client.
    EXPECT_EQ(val(QStringLiteral("SELECT NOME_CLIENTE FROM EMPREGADO WHERE CODIGO = :E"), { { "E", e2 } }).toString(),
        QStringLiteral("EMPRESA A"));
    // A second split of the same company finds its one-off client.
    const int e3 = empregado(a, QStringLiteral("GIL"), sA, fA);
    // The third employee needs a record too, since it is the record that points at the company's
    // row. The count after this second split must still be 1.
    ficha(e3, sA, fA);
    M::desmembra(c(), split(a, avulso, 1), { linha(a, e3) });
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE_AVULSO WHERE RAZAO_SOCIAL = 'EMPRESA A'")), 1);
}

TEST_F(MoveEmpregadosTest, FichasComFuncoesQueBNaoTemCriamNaUmaVez)
{
    // The employee's current sector and function differ from those on the records. Mapping only
    // the employee's own codes would leave the records pointing at codes of A.
    const int sA = setor(a, QStringLiteral("SETOR ATUAL"));
    const int fA = funcao(a, QStringLiteral("ATUAL"));
    const int fAntiga = funcao(a, QStringLiteral("ANTIGA"));
    const int sAntigo = setor(a, QStringLiteral("SETOR ANTIGO"));
    const int e = empregado(a, QStringLiteral("HELENA"), sA, fA);
    // Two records share the old function and sector and differ by exam date. The first one makes
    // the split create both in B, and the second has to find them again.
    const int k1 = ficha(e, sAntigo, fAntiga, { { "DATA_EXAME", QDateTime(QDate(2020, 1, 1), QTime()) } });
    const int k2 = ficha(e, sAntigo, fAntiga, { { "DATA_EXAME", QDateTime(QDate(2021, 1, 1), QTime()) } });
    M::desmembra(c(), split(a, b), { linha(a, e) });
    EXPECT_EQ(funcoesCom(b, QStringLiteral("ANTIGA")), 1);
    EXPECT_EQ(setoresCom(b, QStringLiteral("SETOR ANTIGO")), 1);
    const int fB = val(
        QStringLiteral("SELECT CODIGO FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = :B AND DESCRICAO = 'ANTIGA'"),
        { { "B", b } }).toInt();
    // Both records must carry the one code created in B, not merely some function with that
    // description.
    for (int k : { k1, k2 })
        EXPECT_EQ(
            val(QStringLiteral("SELECT ID_FUNCAO FROM FICHA_MEDICA WHERE ID_FICHA = :F"), { { "F", k } }).toInt(), fB);
}

TEST_F(MoveEmpregadosTest, FalhaNoTerceiroNaoDeixaNadaESegundaExecucaoFunciona)
{
    const int fA = funcao(a, QStringLiteral("OPERADOR"));
    const int sA = setor(a, QStringLiteral("PRODUCAO"));
    M::Selecao selecao;
    for (const char* n : { "IVO", "JOAO", "KATIA", "LUIS" }) {
        // KATIA is the only name starting with K and so the only dismissed employee. The list
        // therefore has both kinds when it is put in order.
        const int e = empregado(
            a, QString::fromUtf8(n), sA, fA, n[0] == 'K' ? zktest::Campos { { "DEMITIDO", "S" } } : zktest::Campos {});
        ficha(e, sA, fA);
        // The size of the selection so far serves as the offset in minutes, giving 08:00, 08:01,
        // 08:02 and 08:03, one time for each employee.
        agendamento(a, e, int(selecao.size()));
        selecao.append(linha(a, e));
    }
    // Put in order before the copy is taken, so that position i means the same employee in both
    // lists when they are compared.
    M::ordena(selecao);
    const M::Selecao copia = selecao;
    const QString antes = retrato();
    M::Execucao falha;
    // The index starts at 0, so 2 is the third employee. Two moves have been made by then, and the
    // failure has real work to undo, including the function and sector created in B.
    falha.antesDoEmpregado = [](int i) {
        if (i == 2)
            throw zk::Error(QStringLiteral("falha injetada"));
    };
    EXPECT_THROW(M::desmembra(c(), split(a, b), selecao, falha), zk::Error);
    EXPECT_EQ(retrato(), antes);
    // The rows in memory must keep A's codes as well, because the second run below starts from
    // this same list.
    for (int i = 0; i < selecao.size(); ++i) {
        EXPECT_EQ(selecao[i].idCliente, copia[i].idCliente);
        EXPECT_EQ(selecao[i].idFuncao, fA);
        EXPECT_EQ(selecao[i].idSetor, sA);
    }
    // Counts again after the failure: four employees with one record and one appointment each, all
    // still found under the source.
    const M::Resumo r = M::resumo(c(), selecao);
    EXPECT_EQ(r.empregados, 4);
    EXPECT_EQ(r.fichas, 4);
    EXPECT_EQ(r.agendamentos, 4);
    // The same list without the injected failure. It shows that the connection can still be used
    // after the rollback, and the count of 1 below shows that no function was left over from the
    // failed run.
    M::desmembra(c(), split(a, b), selecao);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EMPREGADO WHERE ID_CLIENTE = :B"), { { "B", b } }), 4);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA WHERE ID_CLIENTE = :B"), { { "B", b } }), 4);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM AGENDAMENTO WHERE ID_CLIENTE = :B"), { { "B", b } }), 4);
    EXPECT_EQ(funcoesCom(b, QStringLiteral("OPERADOR")), 1);
}

TEST_F(MoveEmpregadosTest, LinhaDeEmpresaAvulsaVemDaUltimaFicha)
{
    const int avulso = cliente(kAvulso);
    // The code 501 is chosen here so that both records can name the company before the row is
    // read.
    sql(QStringLiteral("INSERT INTO CLIENTE_AVULSO (ID_CLIENTE, RAZAO_SOCIAL) VALUES (501, 'LOJA')"));
    const int sVelho = setor(avulso, QStringLiteral("BALCAO"));
    const int sNovo = setor(avulso, QStringLiteral("CAIXA"));
    const int f = funcao(avulso, QStringLiteral("ATENDENTE"));
    // Sector and function are 0 on the employee, so the names expected below can come only from
    // the records.
    const int e = empregado(avulso, QStringLiteral("MARIA"), 0, 0);
    ficha(e, sVelho, f, { { "ID_CLIENTE_AVULSO", 501 }, { "DATA_EXAME", QDateTime(QDate(2022, 1, 1), QTime()) } });
    // The later of the two records, 2023 against 2022, and the only one with sector CAIXA and
    // TIPO_EXAME 4. The row is expected as dismissed although the employee was created without
    // DEMITIDO.
    ficha(e, sNovo, f,
        { { "ID_CLIENTE_AVULSO", 501 }, { "TIPO_EXAME", "4" },
            { "DATA_EXAME", QDateTime(QDate(2023, 1, 1), QTime()) } });
    const M::Selecionado s = M::incluiEmpregadoAvulso(c(), avulso, 501, e, kAvulso);
    EXPECT_EQ(s.nomeSetor, QStringLiteral("CAIXA"));
    EXPECT_EQ(s.setorAdmDesc, QStringLiteral("CAIXA"));
    EXPECT_EQ(s.nomeFuncao, QStringLiteral("ATENDENTE"));
    EXPECT_TRUE(s.demitido);
    EXPECT_EQ(s.nome, QStringLiteral("MARIA"));
}

TEST_F(MoveEmpregadosTest, PassoPCMSOSoComRegistroERecebeCodigosDeAntesEDepois)
{
    const int fA = funcao(a, QStringLiteral("MECANICO"));
    const int sA = setor(a, QStringLiteral("MANUTENCAO"));
    const int e = empregado(a, QStringLiteral("NICO"), sA, fA);
    QList<M::MovidoPCMSO> recebido;
    // Stores the list it receives for the checks below. The other tests split without registering
    // anything, so the split has to work with no service present.
    Servicos::registra<M::ServicoPCMSO>(QString::fromLatin1(M::kServicoPCMSO),
        [&](zk::data::Connection&, const QList<M::MovidoPCMSO>& l) { recebido = l; });
    M::desmembra(c(), split(a, b), { linha(a, e) });
    // Stops the test here if nothing arrived, because the checks below index the first element.
    ASSERT_EQ(recebido.size(), 1);
    EXPECT_EQ(recebido[0].origem, a);
    EXPECT_EQ(recebido[0].setorOrigem, sA);
    EXPECT_EQ(recebido[0].funcaoOrigem, fA);
    EXPECT_EQ(recebido[0].destino, b);
    // Compared with what is stored after the move. The step must receive the new codes along with
    // the old ones, so it has to run once the destination's sector and function are known.
    EXPECT_EQ(recebido[0].setorDestino,
        val(QStringLiteral("SELECT CODIGO_SETOR FROM EMPREGADO WHERE CODIGO = :E"), { { "E", e } }).toInt());
    EXPECT_EQ(recebido[0].funcaoDestino,
        val(QStringLiteral("SELECT CODIGO_FUNCAO FROM EMPREGADO WHERE CODIGO = :E"), { { "E", e } }).toInt());
}

// The transfer.
class TransferenciaTest : public MoveEmpregadosTest {
protected:
    // The column name is placed in the SQL text, since a name cannot be a bound parameter. Pass
    // only fixed names written in the test.
    QVariant de(int emp, const char* coluna)
    {
        return val(
            QStringLiteral("SELECT %1 FROM EMPREGADO WHERE CODIGO = :E").arg(QLatin1String(coluna)), { { "E", emp } });
    }
    // Returns the codes in B with this name in ascending order. Callers rely on that order to tell
    // an earlier registration from a later one.
    QList<int> emB(const QString& nome)
    {
        QList<int> l;
        for (const auto& r : zk::data::Sql::rows(c(),
                 QStringLiteral("SELECT CODIGO FROM EMPREGADO WHERE ID_CLIENTE = :B AND NOME = :N ORDER BY CODIGO"),
                 { { "B", b }, { "N", nome } }))
            l << r.value(0).toInt();
        return l;
    }
};

TEST_F(TransferenciaTest, HomonimoComOutroCPFFicaEMesmoCPFAtualiza)
{
    const int fA = funcao(a, QStringLiteral("Soldador"));
    const int sA = setor(a, QStringLiteral("Oficina"));
    const int fB = funcao(b, QStringLiteral("SOLDADOR"));
    // Same name as the employee to be transferred but another CPF, so it is another person and
    // must be neither matched nor overwritten.
    const int homonimo
        = empregado(b, QStringLiteral("PEDRO"), 0, 0, { { "CPF", "11111111111" }, { "MAE", "MAE DO OUTRO" } });
    // Same name and same CPF as the one in A, so the transfer must update this registration and
    // not add a second.
    const int mesmo = empregado(b, QStringLiteral("QUITERIA"), 0, 0, { { "CPF", "22222222222" } });
    const int pedro
        = empregado(a, QStringLiteral("PEDRO"), sA, fA, { { "CPF", "33333333333" }, { "MAE", "MAE DO PEDRO" } });
    const int quit
        = empregado(a, QStringLiteral("QUITERIA"), sA, fA, { { "CPF", "22222222222" }, { "DEMITIDO", "S" } });
    ficha(pedro, sA, fA);
    // Lists each record with its client. The transfer registers employees in B but leaves the
    // records with A, so this text must be the same afterwards.
    const QString fichasAntes
        = val(QStringLiteral("SELECT LIST(ID_FICHA || ':' || ID_CLIENTE) FROM FICHA_MEDICA")).toString();
    const M::Selecao s { linha(a, pedro), linha(a, quit) };
    // The answer follows the order of the selection. PEDRO gets 0, meaning a new registration, and
    // QUITERIA gets the code already in B.
    EXPECT_EQ(M::destinosTransferencia(c(), b, s), (QList<int> { 0, mesmo }));
    const QDate hoje(2026, 12, 27);
    M::transfere(c(), b, s, hoje);

    EXPECT_EQ(de(homonimo, "MAE").toString(), QStringLiteral("MAE DO OUTRO"));
    const QList<int> pedros = emB(QStringLiteral("PEDRO"));
    ASSERT_EQ(pedros.size(), 2);
    // The list is in code order and homonimo was created first, so the second code is taken as the
    // new registration.
    const int novo = pedros.at(1);
    EXPECT_EQ(de(novo, "MAE").toString(), QStringLiteral("MAE DO PEDRO"));
    EXPECT_EQ(de(novo, "TRANSF").toString(), QStringLiteral("T"));
    EXPECT_EQ(de(novo, "DATA_ADMISSAO").toDate(), hoje);
    // Here capitals do not matter, unlike in the split, where the same two spellings are different
    // descriptions and a new function is created.
    EXPECT_EQ(de(novo, "CODIGO_FUNCAO").toInt(), fB) << "\"Soldador\" finds \"SOLDADOR\"";
    // The sector did not exist in B and is spelled "Oficina" in A. The exact count finds it in
    // capitals, so the transfer stores a new description in upper case.
    EXPECT_EQ(setoresCom(b, QStringLiteral("OFICINA")), 1);
    EXPECT_EQ(emB(QStringLiteral("QUITERIA")), QList<int> { mesmo });
    EXPECT_EQ(de(mesmo, "TRANSF").toString(), QStringLiteral("T"));
    // The source and its records are unchanged.
    EXPECT_EQ(clienteDe(pedro), a);
    EXPECT_EQ(de(quit, "DEMITIDO").toString(), QStringLiteral("S"));
    EXPECT_TRUE(de(pedro, "TRANSF").isNull());
    EXPECT_EQ(
        val(QStringLiteral("SELECT LIST(ID_FICHA || ':' || ID_CLIENTE) FROM FICHA_MEDICA")).toString(), fichasAntes);
}

TEST_F(TransferenciaTest, HomonimosDeACadaUmComSeusDadosEDemitidoEntraAtivo)
{
    // Two people with one name, told apart by mother and birth date. Both go in the same transfer,
    // so the second must not be taken for the registration that the first has just created.
    const int x = empregado(a, QStringLiteral("RUI"), 0, 0,
        { { "MAE", "MAE UM" }, { "DATA_NASCIMENTO", QDateTime(QDate(1980, 1, 1), QTime()) } });
    const int y = empregado(a, QStringLiteral("RUI"), 0, 0,
        { { "MAE", "MAE DOIS" }, { "DATA_NASCIMENTO", QDateTime(QDate(1990, 1, 1), QTime()) }, { "DEMITIDO", "S" },
            { "DATA_DEMISSAO", QDateTime(QDate(2024, 1, 1), QTime()) } });
    M::transfere(c(), b, { linha(a, x), linha(a, y) }, QDate(2026, 12, 27));
    const QList<int> rus = emB(QStringLiteral("RUI"));
    ASSERT_EQ(rus.size(), 2);
    QStringList maes;
    for (int r : rus) {
        maes << de(r, "MAE").toString();
        // The second RUI is dismissed in A, yet both must be active in B: the dismissal is not
        // copied.
        EXPECT_TRUE(de(r, "DEMITIDO").isNull());
    }
    // Sorted because the test does not fix which of the two is registered first.
    maes.sort();
    EXPECT_EQ(maes, (QStringList { QStringLiteral("MAE DOIS"), QStringLiteral("MAE UM") }));
}

TEST_F(TransferenciaTest, NomeEmCaixaMistaGravadoEmMaiusculasEAchadoNaSegunda)
{
    const int fA = funcao(a, QStringLiteral("Auxiliar de Obras"));
    const int sA = setor(a, QStringLiteral("Canteiro"));
    const int e = empregado(a, QStringLiteral("Sara Lima"), sA, fA);
    M::transfere(c(), b, { linha(a, e) }, QDate(2026, 12, 27));
    // The name "Sara Lima" is stored in capitals. The second transfer starts again from the
    // mixed-case name and must still find this row.
    EXPECT_EQ(emB(QStringLiteral("SARA LIMA")).size(), 1);
    const M::Selecao denovo { linha(a, e) };
    // An empty answer also gives 0 here, so a missing entry fails the check in the same way as
    // "not found".
    EXPECT_NE(M::destinosTransferencia(c(), b, denovo).value(0), 0);
    M::transfere(c(), b, denovo, QDate(2026, 12, 28));
    // Transferring again on a later date updates the same registration, and the function and
    // sector below are not duplicated either.
    EXPECT_EQ(emB(QStringLiteral("SARA LIMA")).size(), 1);
    EXPECT_EQ(funcoesCom(b, QStringLiteral("AUXILIAR DE OBRAS")), 1);
    EXPECT_EQ(setoresCom(b, QStringLiteral("CANTEIRO")), 1);
}

TEST_F(TransferenciaTest, FalhaNaoDeixaNada)
{
    const int e1 = empregado(a, QStringLiteral("TIAGO"), 0, 0);
    const int e2 = empregado(a, QStringLiteral("UBIRAJARA"), 0, 0);
    const QString antes = retrato();
    M::Execucao falha;
    // Index 1 is the second employee, so the first has already been registered in B and must
    // disappear with the rollback.
    falha.antesDoEmpregado = [](int i) {
        if (i == 1)
            throw zk::Error(QStringLiteral("falha injetada"));
    };
    EXPECT_THROW(M::transfere(c(), b, { linha(a, e1), linha(a, e2) }, QDate(2026, 12, 27), falha), zk::Error);
    EXPECT_EQ(retrato(), antes);
}

} // namespace
