// Rules of sectors and functions against a copy of the delivered database:
// the save checks in order, the partial right, the delete summary and its
// refusals, the PCMSO function lookup, and the move of ticked employees
// (only they and their records move; a failure leaves nothing changed).

#include "SetoresFixture.h"

#include "platform/common/Error.h"
#include "registry/clients/SetoresFuncoesRegras.h"

namespace R = SetoresFuncoesRegras;
using R::Tipo;

namespace {
class SetoresRegras : public SetoresBase { };

// Runs a check and turns its outcome into a value that can be compared: the message of a
// ValidationError, or an empty string when nothing was thrown. Other exceptions pass through and
// fail the test.
QString mensagemDe(const std::function<void()>& f, QString* campo = nullptr)
{
    try {
        f();
    } catch (const zk::ValidationError& e) {
        // The field is written only on a refusal, so a caller that starts with an empty string
        // still has one after a check that passes.
        if (campo)
            *campo = e.field();
        return e.message();
    }
    return {};
}
} // namespace

TEST_F(SetoresRegras, ChecagensDaGravacaoDoSetorEmOrdem)
{
    // One active and one deactivated sector: the first serves the duplicate cases in the table,
    // the second the partial-right checks after the loop.
    setor(8001, QStringLiteral("ALMOXARIFADO"));
    setor(8002, QStringLiteral("ANTIGO"), kCli, true);
    const QDateTime hoje = QDateTime::currentDateTime();
    // Each row holds the input, then the expected message and field, both empty when the save
    // should pass. The three ALMOXARIFADO rows show how incluindo and anterior work together:
    // inserting the name is a duplicate, editing from "OUTRO" to it gives the other message, and
    // editing with the name unchanged passes. Each refused eSocial row gets just one of local,
    // tipo and nr wrong, so the message points at one check. Type 1 is checked as a CNPJ, where
    // ...0181 passes and ...0182 fails, type 3 as a CAEPF, and type 4 accepts "X".
    struct Caso {
        QString nome;
        bool incluindo;
        QString anterior;
        bool desativado;
        QDateTime data;
        bool esocial;
        int local, tipo;
        QString nr;
        QString mensagem;
        QString campo;
    } casos[] = {
        { QStringLiteral("   "), true, {}, false, {}, false, 0, 0, {},
            QStringLiteral("Favor informar a Descrição do Setor."), QStringLiteral("DESCRICAO") },
        { QStringLiteral("eSocial SALA"), true, {}, false, {}, false, 0, 0, {},
            QStringLiteral("A descrição não pode conter a expressão \"eSocial\" nas 7 (sete) primeiras posições."),
            QStringLiteral("DESCRICAO") },
        { QStringLiteral("ALMOXARIFADO"), true, {}, false, {}, false, 0, 0, {}, QStringLiteral("Registro já lançado."),
            QStringLiteral("DESCRICAO") },
        { QStringLiteral("ALMOXARIFADO"), false, QStringLiteral("OUTRO"), false, {}, false, 0, 0, {},
            QStringLiteral("Você está tentanto alterar este registro para um já existente."),
            QStringLiteral("DESCRICAO") },
        { QStringLiteral("NOVO"), true, {}, true, {}, false, 0, 0, {},
            QStringLiteral(
                "Você desativou o setor. Favor informar a data de desativação.\nLembrando que a DESATIVAÇÃO DO "
                "SETOR, gera a operação EXCLUSÃO\nno eSocial."),
            QStringLiteral("DATA_DESATIVACAO") },
        { QStringLiteral("NOVO"), true, {}, false, {}, true, 0, 1, QStringLiteral("11222333000181"),
            QStringLiteral("Favor informar o \"Local do Ambiente {LocalAmb}\" !!!"), QStringLiteral("LOCALAMB") },
        { QStringLiteral("NOVO"), true, {}, false, {}, true, 1, 0, QStringLiteral("11222333000181"),
            QStringLiteral("Favor informar o \"Tipo de Inscrição: (TABELA 05)\" !!!"), QStringLiteral("TPINSC") },
        { QStringLiteral("NOVO"), true, {}, false, {}, true, 1, 1, QStringLiteral("  "),
            QStringLiteral("Favor preencher o \"Número de inscrição {nrInsc}\" !!!"), QStringLiteral("NRINSC") },
        { QStringLiteral("NOVO"), true, {}, false, {}, true, 1, 1, QStringLiteral("11222333000182"),
            QStringLiteral("CNPJ Inválido !!!"), QStringLiteral("NRINSC") },
        { QStringLiteral("NOVO"), true, {}, false, {}, true, 1, 3, QStringLiteral("123"),
            QStringLiteral("CAEPF Inválido !!!"), QStringLiteral("NRINSC") },
        // Passing cases: "ESOCIAL" (the test is case-sensitive), "eSocial"
        // not wholly in the first 7 characters, keeping one's own name, a dated deactivation, any
        // CNO, and no eSocial fields for a client without eSocial events.
        { QStringLiteral("ESOCIAL"), true, {}, false, {}, false, 0, 0, {}, {}, {} },
        { QStringLiteral("XeSocial"), true, {}, false, {}, false, 0, 0, {}, {}, {} },
        { QStringLiteral("SALA DO eSocial"), true, {}, false, {}, false, 0, 0, {}, {}, {} },
        { QStringLiteral("ALMOXARIFADO"), false, QStringLiteral("ALMOXARIFADO"), false, {}, false, 0, 0, {}, {}, {} },
        { QStringLiteral("NOVO"), true, {}, true, hoje, false, 0, 0, {}, {}, {} },
        { QStringLiteral("NOVO"), true, {}, false, {}, true, 1, 4, QStringLiteral("X"), {}, {} },
        { QStringLiteral("NOVO"), true, {}, false, {}, true, 1, 1, QStringLiteral("11222333000181"), {}, {} },
    };
    for (const Caso& k : casos) {
        // The values are filled by position, so a member added to or moved within SetorValores
        // would shift the ones after it.
        R::SetorValores v { kCli, k.nome, k.desativado, k.data, k.local, k.tipo, k.nr };
        QString campo;
        // The fifth argument is the partial right, switched off for the whole table; it gets its
        // own checks after the loop.
        EXPECT_EQ(
            mensagemDe([&] { R::validaSetor(c(), v, k.incluindo, k.anterior, false, k.esocial); }, &campo), k.mensagem)
            << k.nome.toStdString();
        // For a passing row both sides are empty, which also shows that no field was reported.
        EXPECT_EQ(campo, k.campo) << k.nome.toStdString();
    }
    // A partial-right operator may reuse a deactivated sector's name; a
    // full-right one may not.
    R::SetorValores antigo { kCli, QStringLiteral("ANTIGO"), false, {}, 0, 0, {} };
    EXPECT_EQ(mensagemDe([&] { R::validaSetor(c(), antigo, true, {}, true, false); }), QString());
    EXPECT_EQ(mensagemDe([&] { R::validaSetor(c(), antigo, true, {}, false, false); }),
        QStringLiteral("Registro já lançado."));
    // Another client's sector of the same name is no duplicate.
    setor(8003, QStringLiteral("EXPEDICAO"), kOutro);
    R::SetorValores exp { kCli, QStringLiteral("EXPEDICAO"), false, {}, 0, 0, {} };
    EXPECT_EQ(mensagemDe([&] { R::validaSetor(c(), exp, true, {}, false, false); }), QString());
}

TEST_F(SetoresRegras, ChecagensDaGravacaoDaFuncaoECentroDeCusto)
{
    funcao(8101, QStringLiteral("SOLDADOR"));
    // Deactivated, so that its name can be tried again below with the partial right.
    funcao(8102, QStringLiteral("TORNEIRO"), kCli, true);
    EXPECT_EQ(mensagemDe([&] { R::validaFuncao(c(), kCli, QStringLiteral(" "), true, {}, false); }),
        QStringLiteral("Favor informar a Descrição da Função."));
    EXPECT_EQ(mensagemDe([&] { R::validaFuncao(c(), kCli, QStringLiteral("SOLDADOR"), true, {}, false); }),
        QStringLiteral("Registro já lançado."));
    EXPECT_EQ(
        mensagemDe([&] { R::validaFuncao(c(), kCli, QStringLiteral("SOLDADOR"), false, QStringLiteral("X"), false); }),
        QStringLiteral("Você está tentanto alterar este registro para um já existente."));
    // The last argument is the partial right. With it, inserting TORNEIRO passes although the
    // deactivated function 8102 bears that name, the same exception as for sectors.
    EXPECT_EQ(mensagemDe([&] { R::validaFuncao(c(), kCli, QStringLiteral("TORNEIRO"), true, {}, true); }), QString());
    EXPECT_EQ(mensagemDe([&] { R::validaCentroCusto(QStringLiteral("  ")); }),
        QStringLiteral("Favor informar a Descrição do Centro de Custos."));
    // The two counters run in opposite directions: with nothing typed, the sector text says 8000
    // characters remain of 8000, while the function text says 0 of 999 have been typed.
    EXPECT_EQ(R::restamCaracteresSetor(0), QStringLiteral("Restam 8000 de 8000 caracteres."));
    EXPECT_EQ(R::caracteresFuncao(0), QStringLiteral("0 de 999 caracteres digitados. (eSocial)"));
}

TEST_F(SetoresRegras, ListaDoDireitoParcialSoTemAtivos)
{
    setor(8001, QStringLiteral("ATIVO"));
    setor(8002, QStringLiteral("DESATIVADO"), kCli, true);
    // setor passes a null for an active sector. Setting 0 here makes the active-only list prove
    // that it takes a stored 0 as active and does not look only for null.
    sql(QStringLiteral("UPDATE CLIENTE_SETOR SET DESATIVADO = 0 WHERE CODIGO = 8001"));
    setor(8003, QStringLiteral("DE OUTRO"), kOutro);
    // Runs the query the search would use, SQL and parameters together, and keeps the descriptions
    // in the order returned, so the comparisons below check the order as well as the content.
    const auto nomes = [&](bool soAtivos) {
        const auto q = RegistryPesquisa::listaCompleta(R::lista(Tipo::Setor, kCli, soAtivos), R::itensPesquisa()[1]);
        QStringList l;
        for (const auto& r : zk::data::Sql::rows(c(), q.sql, q.params))
            l << r.value(QStringLiteral("DESCRICAO")).toString();
        return l;
    };
    EXPECT_EQ(nomes(true), QStringList { QStringLiteral("ATIVO") });
    // Without the restriction the deactivated sector appears too, but DE OUTRO stays out of both
    // lists because it belongs to the other client.
    EXPECT_EQ(nomes(false), (QStringList { QStringLiteral("ATIVO"), QStringLiteral("DESATIVADO") }));
    // The second argument asks for the restriction and the first overrides it: (false, true)
    // limits the list to active rows, (true, true) does not.
    EXPECT_TRUE(R::somenteAtivos(false, true));
    EXPECT_FALSE(R::somenteAtivos(true, true));
    EXPECT_EQ(R::ativos(c(), Tipo::Setor, kCli).size(), 1);
}

TEST_F(SetoresRegras, ResumoDaEliminacaoERecusas)
{
    setor(8001, QStringLiteral("PRODUCAO"));
    funcao(8101, QStringLiteral("OPERADOR"));
    // With nothing attached to the sector yet, the three flags are false, the question prints
    // "(Não)" for each, and the refusal is an empty string, which means the deletion may go on.
    R::Resumo r = R::resumo(c(), Tipo::Setor, kCli, kCli, 8001);
    EXPECT_FALSE(r.empregados || r.formatacoes || r.fichas);
    EXPECT_TRUE(
        R::perguntaEliminacao(Tipo::Setor, r)
            .contains(QStringLiteral("Empregados Cadastrados: (Não)\nFormatações: (Não)\nFichas Médicas: (Não)")));
    EXPECT_EQ(R::recusaEliminacaoSetor(c(), kCli, 8001, r), QString());

    empregado(9001, QStringLiteral("ANA"), 8001, 8101);
    ficha(9501, 9001, 8001, 8101);
    // Both base years exist before any group does. Group 601 belongs to 2025, so while 2026 is the
    // latest year it does not count as a formatting, neither for the sector nor for the function
    // it lists.
    pcmso(1, 2025);
    pcmso(2, 2026);
    grupo(601, 8001, 2025, QStringLiteral("ANTIGO"), { 8101 });
    r = R::resumo(c(), Tipo::Setor, kCli, kCli, 8001);
    EXPECT_TRUE(r.empregados);
    EXPECT_TRUE(r.fichas);
    EXPECT_FALSE(r.formatacoes); // only the latest base year counts
    EXPECT_FALSE(R::resumo(c(), Tipo::Funcao, kCli, kCli, 8101).formatacoes);
    // The same sector and function in a 2026 group turn both answers to true.
    grupo(602, 8001, 2026, QStringLiteral("ATUAL"), { 8101 });
    // The summary is a snapshot handed on to the refusal check, so it is read again after the rows
    // change.
    r = R::resumo(c(), Tipo::Setor, kCli, kCli, 8001);
    EXPECT_TRUE(r.formatacoes);
    EXPECT_TRUE(R::resumo(c(), Tipo::Funcao, kCli, kCli, 8101).formatacoes);
    EXPECT_EQ(R::recusaEliminacaoSetor(c(), kCli, 8001, r),
        QStringLiteral("Este setor não pode ser eliminado pois existem registros dependentes na tabela de FORMATAÇÃO "
                       "DO PCMSO.\n\nDESATIVE O SETOR."));
    // The PPRA row comes first because the reconnaissance row below refers to it by ID_PPRA.
    sql(QStringLiteral("INSERT INTO PPRA (ID_PPRA, ID_CLIENTE, ANO_BASE) VALUES (1, :C, 2026)"),
        { { QStringLiteral("C"), kCli } });
    sql(QStringLiteral("INSERT INTO PPRA_RECONHECIMENTO (ID_RECONHECIMENTO, ID_PPRA, ID_CLIENTE, ID_SETOR) VALUES (1, "
                       "1, :C, 8001)"),
        { { QStringLiteral("C"), kCli } });
    // The summary in r still reports the PCMSO group, yet the message is now about the PPRA, so
    // the reconnaissance is reported ahead of the formatting. Only the start of the text is
    // compared.
    EXPECT_TRUE(R::recusaEliminacaoSetor(c(), kCli, 8001, r)
                    .startsWith(QStringLiteral("Este setor não pode ser eliminado pois existem registros dependentes "
                                               "na tabela de RECONHECIMENTO DO PPRA")));

    // With employees the row is never deleted, whoever calls.
    EXPECT_THROW(R::elimina(c(), Tipo::Setor, kCli, 8001), zk::Error);
    EXPECT_THROW(R::elimina(c(), Tipo::Funcao, kCli, 8101), zk::Error);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE_SETOR WHERE CODIGO = 8001")), 1);
    // Removing the one employee is enough for the function to be deleted. The test leaves groups
    // 601 and 602, which list function 8101, as they are, so they do not stop elimina.
    sql(QStringLiteral("DELETE FROM EMPREGADO WHERE CODIGO = 9001"));
    R::elimina(c(), Tipo::Funcao, kCli, 8101);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE_FUNCAO WHERE CODIGO = 8101")), 0);
}

TEST_F(SetoresRegras, FuncoesDoSetorNoPCMSOSaoDoAnoBase)
{
    setor(8001, QStringLiteral("PRODUCAO"));
    setor(8002, QStringLiteral("OUTRO"));
    funcao(8101, QStringLiteral("SOLDADOR"));
    funcao(8102, QStringLiteral("AJUDANTE"));
    pcmso(1, 2025);
    pcmso(2, 2026);
    // The three groups each test one limit: 601 has the right sector but an older year, 602 is the
    // one expected, and 603 has the latest year but another sector.
    grupo(601, 8001, 2025, QStringLiteral("G ANTIGO"), { 8101 });
    grupo(602, 8001, 2026, QStringLiteral("G1"), { 8101, 8102 });
    grupo(603, 8002, 2026, QStringLiteral("G OUTRO"), { 8101 });
    const auto l = R::funcoesDoSetorPCMSO(c(), kCli, 8001);
    // Fatal on purpose, since the lines below index the first two entries.
    ASSERT_EQ(l.size(), 2);
    // The list is ordered by function name, not by code: AJUDANTE (8102) comes before SOLDADOR
    // (8101).
    EXPECT_EQ(l[0].funcao, QStringLiteral("AJUDANTE"));
    EXPECT_EQ(l[1].idFuncao, 8101);
    EXPECT_EQ(l[1].formatacao, QStringLiteral("G1"));
    // A year given explicitly replaces the latest one, so 2025 finds group 601 with its single
    // function.
    EXPECT_EQ(R::funcoesDoSetorPCMSO(c(), kCli, 8001, 2025).size(), 1);
    // Sector 8003 was not created; an unknown sector gives an empty list, not an error.
    EXPECT_TRUE(R::funcoesDoSetorPCMSO(c(), kCli, 8003).isEmpty());
}

// Runs the same move once along sectors and once along functions. The closing count joins both
// columns with OR: after the sector round 9001 and 9002 have sector 8002 but still function 8101,
// so all three employees match, and it would drop if the other column changed as well.
TEST_F(SetoresRegras, MoverSoOsTicadosESuasFichas)
{
    for (Tipo t : { Tipo::Setor, Tipo::Funcao }) {
        SCOPED_TRACE(t == Tipo::Setor ? "setor" : "funcao");
        // Both rounds use the same database and the same codes, so the rows of the first are
        // cleared before the second. Records go before employees, and employees before the sectors
        // and functions they name, so that no row is removed while another still refers to it.
        sql(QStringLiteral("DELETE FROM FICHA_MEDICA"));
        sql(QStringLiteral("DELETE FROM EMPREGADO WHERE ID_CLIENTE = :C"), { { QStringLiteral("C"), kCli } });
        sql(QStringLiteral("DELETE FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :C"), { { QStringLiteral("C"), kCli } });
        sql(QStringLiteral("DELETE FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C"), { { QStringLiteral("C"), kCli } });
        sql(QStringLiteral("DELETE FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = :C"), { { QStringLiteral("C"), kCli } });
        setor(8001, QStringLiteral("ORIGEM"));
        setor(8002, QStringLiteral("DESTINO"));
        funcao(8101, QStringLiteral("ORIGEM"));
        funcao(8102, QStringLiteral("DESTINO"));
        // Sector 8009 belongs to the other client, so the deletion by kCli above does not reach
        // it, and without this line the second round would insert it again.
        sql(QStringLiteral("DELETE FROM CLIENTE_SETOR WHERE CODIGO = 8009"));
        setor(8009, QStringLiteral("DE OUTRO CLIENTE"), kOutro);
        tresEmpregadosComFicha();
        grupo(601, 8001, 2025, QStringLiteral("A"));
        grupo(602, 8001, 2026, QStringLiteral("B"));
        const int origem = t == Tipo::Setor ? 8001 : 8101;
        const int destino = t == Tipo::Setor ? 8002 : 8102;
        // Employees and medical records name the same link differently, hence two column names.
        // They are put into the SQL text with arg because a column name cannot be a bound
        // parameter.
        const QString col = t == Tipo::Setor ? QStringLiteral("CODIGO_SETOR") : QStringLiteral("CODIGO_FUNCAO");
        const QString colF = t == Tipo::Setor ? QStringLiteral("ID_SETOR") : QStringLiteral("ID_FUNCAO");

        const auto emps = R::empregadosDaOrigem(c(), t, kCli, origem);
        ASSERT_EQ(emps.size(), 3);
        // Sector 8001 and function 8101 are both called ORIGEM, so one expected value serves both
        // rounds.
        EXPECT_EQ(emps[0].outro, QStringLiteral("ORIGEM"));

        // Refusals change nothing.
        EXPECT_THROW(R::moveEmpregados(c(), t, kCli, origem, destino, {}), zk::ValidationError);
        // A destination equal to the origin is refused, as is the empty selection above.
        EXPECT_THROW(R::moveEmpregados(c(), t, kCli, origem, origem, { 9001 }), zk::ValidationError);
        // Only the sector round has a destination owned by another client; no function of the
        // other client is created here.
        if (t == Tipo::Setor) {
            EXPECT_THROW(R::moveEmpregados(c(), t, kCli, origem, 8009, { 9001 }), zk::ValidationError);
        }

        // The result is the number of employees moved. 9001 was also named in the refused calls,
        // so counting it here shows that they left it at the origin.
        EXPECT_EQ(R::moveEmpregados(c(), t, kCli, origem, destino, { 9001, 9002 }), 2);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EMPREGADO WHERE %1 = :D").arg(col),
                      { { QStringLiteral("D"), destino } }),
            2);
        EXPECT_EQ(val(QStringLiteral("SELECT %1 FROM EMPREGADO WHERE CODIGO = 9003").arg(col)).toInt(), origem);
        // The third employee's record stays with the origin, and the PCMSO
        // groups of every year are kept.
        EXPECT_EQ(val(QStringLiteral("SELECT %1 FROM FICHA_MEDICA WHERE ID_FICHA = 9503").arg(colF)).toInt(), origem);
        // Records 9501 and 9502 follow their employees. The table was emptied at the start of the
        // round, so no older record can add to the count.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA WHERE %1 = :D").arg(colF),
                      { { QStringLiteral("D"), destino } }),
            2);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESCOPO_PCMSO WHERE ID_SETOR = 8001")), 2);
        // The other axis is untouched.
        EXPECT_EQ(
            conta(QStringLiteral("SELECT COUNT(*) FROM EMPREGADO WHERE CODIGO_SETOR = 8001 OR CODIGO_FUNCAO = 8101")),
            3);
    }
}

TEST_F(SetoresRegras, FalhaNoMeioDaMudancaDesfazTudo)
{
    setor(8001, QStringLiteral("ORIGEM"));
    funcao(8101, QStringLiteral("ORIGEM"));
    funcao(8102, QStringLiteral("DESTINO"));
    tresEmpregadosComFicha();
    // Makes the database itself fail during the move: the trigger raises when a medical record of
    // employee 9002 is updated and lets the records of the others through.
    sql(QStringLiteral("CREATE EXCEPTION ZK_TESTE_FALHA 'falha de teste'"));
    sql(QStringLiteral("CREATE TRIGGER ZK_TESTE_FICHA FOR FICHA_MEDICA BEFORE UPDATE AS BEGIN "
                       "IF (NEW.ID_EMPREGADO = 9002) THEN EXCEPTION ZK_TESTE_FALHA; END"));
    // The input is valid, so the error is the database's DbError and not a ValidationError.
    EXPECT_THROW(R::moveEmpregados(c(), Tipo::Funcao, kCli, 8101, 8102, { 9001, 9002 }), zk::DbError);
    // Neither employee and neither record may show the destination, including those of 9001, which
    // the trigger does not touch: the move is all or nothing.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EMPREGADO WHERE CODIGO_FUNCAO = 8102")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA WHERE ID_FUNCAO = 8102")), 0);
    // Nothing is left open: the next move of other employees goes through.
    EXPECT_EQ(R::moveEmpregados(c(), Tipo::Funcao, kCli, 8101, 8102, { 9001, 9003 }), 2);
}
