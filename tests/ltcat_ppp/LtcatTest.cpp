// The LTCAT data and editor rules against the real database: the field check
// and the insertion defaults, the header's year checks, deleting the latest
// LTCAT and removing a function with all their rows, the risk grid as shown
// and as saved, a function's save as one transaction with its Annex IV
// selection, and the equipment operations.
#include "ltcat_ppp/Ltcat.h"
#include "AgentesLtcat.h"
#include "ltcat_ppp/AnexoIV.h"
#include "ltcat_ppp/DMLTCAT.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace L = Ltcat;
namespace Sql = zk::data::Sql;

namespace {

// Agents are stored under this company number and the risk grid is read with the same one, so the
// two sides must stay equal.
constexpr int kEmpresa = 1;

// SetUp gives each test a client of its own, and conta() filters by an LTCAT the test itself
// created, so the expected counts are exact.
class LtcatDb : public zktest::DbTest {
protected:
    void SetUp() override
    {
        // The base class prepares the fixture before db() is used to create the client.
        zktest::DbTest::SetUp();
        cliente = zktest::makeClient(db());
    }
    // An agent as the agent catalogue stores one.
    int agente(const char* letra, const char* descricao, const char* codigo = "", const char* versao = "")
    {
        return zktest::agenteLtcat(db(), kEmpresa, letra, descricao, codigo, versao);
    }
    // Makes a new sector and a new function on each call, so two calls for one LTCAT give two
    // distinct keys. EXPECT_TRUE and not ASSERT_TRUE, because the ASSERT macros cannot be used in
    // a method that returns a value.
    L::ChaveFuncao funcao(int idLtcat)
    {
        L::ChaveFuncao k { cliente, idLtcat, zktest::makeSector(db(), cliente), zktest::makeFunction(db(), cliente) };
        EXPECT_TRUE(L::insereFuncao(db(), k));
        return k;
    }
    L::Risco risco(const char* letra, int idAgente)
    {
        L::Risco r;
        r.risco = QString::fromLatin1(letra);
        r.idAgente = idAgente;
        r.continuo = true;
        r.aposentadoria = true;
        return r;
    }
    // The table name goes into the SQL text because a bound parameter cannot stand for an
    // identifier; the LTCAT number is bound. The count covers all functions of the LTCAT, so with
    // two complete functions it is 2, not 1.
    int conta(const QString& tabela, int idLtcat)
    {
        return Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_LTCAT = :L").arg(tabela),
            { { QStringLiteral("L"), idLtcat } })
            .toInt();
    }
    // The row as an editor would have loaded it. gravaFuncao and gravaCampos take it to detect a
    // change made since: calling this in the argument list gives a fresh row, while a test that
    // wants a conflict keeps an earlier result.
    QVariantMap carregado(const L::ChaveFuncao& k)
    {
        return zk::data::loadRow(db(), QStringLiteral("LTCAT_FUNCOES"), k.mapa());
    }
    // A function with a row in every table that belongs to it.
    L::ChaveFuncao funcaoCompleta(int idLtcat)
    {
        const L::ChaveFuncao k = funcao(idLtcat);
        // This one save fills LTCAT_RISCOS with one agent and ANEXO_IV_DEC3048_SEL with one item;
        // the three calls after it add one equipment row per table. Keep it at one row each, since
        // the removal tests expect a count of exactly 1.
        L::gravaFuncao(db(), k, {}, carregado(k), { risco("F", agente("F", "RUÍDO")) }, QList<int> { 2 },
            Ltcat::ListasGravadas { Ltcat::riscosGravados(db(), k), Ltcat::anexoGravado(db(), k) });
        L::incluiEquipamento(db(), k, L::Equipamento::Epi, 7);
        L::incluiEquipamento(db(), k, L::Equipamento::Epc, 8);
        L::incluiEquipamento(db(), k, L::Equipamento::Instrumento, 9, QDate(2026, 5, 4));
        return k;
    }
    // The tables in which funcaoCompleta() leaves one row per function. LTCAT itself is not here
    // because it holds the header, which is counted apart. A table added here needs an ID_LTCAT
    // column, which conta() filters on, and a row from funcaoCompleta().
    const QStringList filhas { QStringLiteral("LTCAT_FUNCOES"), QStringLiteral("LTCAT_RISCOS"),
        QStringLiteral("LTCAT_EPI"), QStringLiteral("LTCAT_EPC"), QStringLiteral("LTCAT_INST_MEDICAO"),
        QStringLiteral("ANEXO_IV_DEC3048_SEL") };
    int cliente = 0;
};

TEST_F(LtcatDb, ChecagemDeCamposEValoresIniciais)
{
    EXPECT_EQ(TDMLTCAT(db()).checaCampos(), QString());
    const L::ChaveFuncao k = funcao(L::incluiLtcat(db(), cliente, 2026));
    const QVariantMap linha = carregado(k);
    const QVariantMap iniciais = TDMLTCAT::valoresIniciaisFuncao();
    // Without the size check an empty map would let the loop below pass with nothing compared.
    EXPECT_EQ(iniciais.size(), 8);
    for (auto it = iniciais.begin(); it != iniciais.end(); ++it)
        EXPECT_EQ(linha.value(it.key()).toInt(), it.value().toInt()) << it.key().toStdString();
    EXPECT_FALSE(L::insereFuncao(db(), k)); // a second insert leaves the one row
}

TEST_F(LtcatDb, AnoDoCabecalho)
{
    // 0.9 is refused because its whole part is 0; rounding it would have given 1 and let it
    // through.
    for (double invalido : { 0.0, -3.0, 0.9 })
        EXPECT_THROW(L::anoDoCabecalho(invalido), zk::ValidationError) << invalido;
    // The fraction is cut off, not rounded: 2025.7 gives 2025, not 2026.
    EXPECT_EQ(L::anoDoCabecalho(2025.7), 2025);

    const int a2025 = L::incluiLtcat(db(), cliente, 2025);
    const int a2026 = L::incluiLtcat(db(), cliente, 2026);
    try {
        L::incluiLtcat(db(), cliente, 2025);
        // Reached only when the duplicate year was accepted; the catch below handles the expected
        // refusal.
        FAIL();
    } catch (const zk::ValidationError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Já existe um LTCAT lançado neste cliente e neste ano."));
    }
    // Also expects the new number to be above a2026, so numbering goes on across clients instead
    // of starting again for each.
    EXPECT_GT(L::incluiLtcat(db(), zktest::makeClient(db()), 2025), a2026); // another client's year is free

    // Keeping the year is no duplicate of itself; another LTCAT's year is.
    EXPECT_NO_THROW(L::alteraAno(db(), cliente, a2026, 2026, 2026));
    // The fourth argument is the year as loaded and the fifth the year wanted. 2025 belongs to
    // a2025 of the same client, so this is a validation error, not a conflict.
    EXPECT_THROW(L::alteraAno(db(), cliente, a2026, 2026, 2025), zk::ValidationError);
    // From here the stored year is 2027. The next call still gives 2026 as the loaded year and
    // asks for 2028, which is free, so the stale year is the sole reason for the refusal.
    L::alteraAno(db(), cliente, a2026, 2026, 2027);
    // A year another desk changed meanwhile is not overwritten.
    EXPECT_THROW(L::alteraAno(db(), cliente, a2026, 2026, 2028), zk::ConflictError);
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT ANO_BASE FROM LTCAT WHERE ID_LTCAT = :L"),
                  { { QStringLiteral("L"), a2026 } })
                  .toInt(),
        2027);
    // The latest LTCAT is found per client: the other client's LTCAT above has a higher number and
    // does not count.
    EXPECT_EQ(L::ultimoLtcat(db(), cliente), a2026);
    EXPECT_NE(a2025, a2026);
}

TEST_F(LtcatDb, EliminaSoOUltimoComTodasAsLinhas)
{
    try {
        // Number 0 stands for having no LTCAT at all, and gets its own message.
        L::eliminaLtcat(db(), cliente, 0);
        FAIL();
    } catch (const zk::ValidationError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Arquivo vazio.  Eliminação impossível."));
    }
    const int antigo = L::incluiLtcat(db(), cliente, 2025);
    const int novo = L::incluiLtcat(db(), cliente, 2026);
    // Both LTCATs get full rows, so the counts below show that the deletion empties the new one
    // and spares the old one.
    funcaoCompleta(antigo);
    funcaoCompleta(novo);
    // The older LTCAT cannot go while a newer one exists. The loop below also proves that this
    // refused call removed nothing, as the old rows are still counted there.
    EXPECT_THROW(L::eliminaLtcat(db(), cliente, antigo), zk::ValidationError);

    L::eliminaLtcat(db(), cliente, novo);
    EXPECT_EQ(conta(QStringLiteral("LTCAT"), novo), 0);
    for (const QString& t : filhas) {
        EXPECT_EQ(conta(t, novo), 0) << t.toStdString();
        EXPECT_EQ(conta(t, antigo), 1) << t.toStdString();
    }
}

TEST_F(LtcatDb, EliminaFuncaoComTodasAsLinhas)
{
    const int id = L::incluiLtcat(db(), cliente, 2026);
    const L::ChaveFuncao fica = funcaoCompleta(id);
    // The argument creates a second complete function in the same LTCAT before the removal runs,
    // so the tables go from two rows to one.
    L::eliminaFuncao(db(), funcaoCompleta(id));
    for (const QString& t : filhas)
        EXPECT_EQ(conta(t, id), 1) << t.toStdString();
    // The counts alone would also be right if the wrong function had been removed; reading the
    // kept key settles which one is left.
    EXPECT_EQ(carregado(fica).value(QStringLiteral("ID_FUNCAO")).toInt(), fica.idFuncao);
}

TEST_F(LtcatDb, GradeDeRiscosComoMostradaEGravada)
{
    const L::ChaveFuncao k = funcao(L::incluiLtcat(db(), cliente, 2026));
    const int acidente = agente("X", "QUEDA", "05.01.001", "S-1.1");
    const int ergo = agente("E", "POSTURA", "04.01.001", "S-1.0");
    const int fis = agente("F", "CALOR", "02.01.014", "");
    const int qui = agente("Q", "BENZENO", "01.01.001", "S-1.1");
    // Older rows kept accident agents as "X"; the same agent twice is shown once.
    const QString ins
        = QStringLiteral("INSERT INTO LTCAT_RISCOS (ID_CLIENTE, ID_LTCAT, ID_SETOR, ID_FUNCAO, ID_RISCO, "
                         "ID_AGENTE, TIPO_FREQ_INTERM, INSALUBRIDADE) VALUES (:C, :L, :S, :F, :R, :A, 1, 2)");
    // Five rows for four agents: the accident agent is stored under both "X" and "A". They are
    // inserted by SQL because a save through gravaFuncao would write that agent once, as "A".
    const QList<std::pair<const char*, int>> gravados { { "X", acidente }, { "A", acidente }, { "E", ergo },
        { "F", fis }, { "Q", qui } };
    for (const auto& [letra, id] : gravados) {
        QVariantMap p { { QStringLiteral("C"), k.idCliente }, { QStringLiteral("L"), k.idLtcat },
            { QStringLiteral("S"), k.idSetor }, { QStringLiteral("F"), k.idFuncao },
            { QStringLiteral("R"), QString::fromLatin1(letra) }, { QStringLiteral("A"), id } };
        Sql::exec(db(), ins, p);
    }

    auto grade = L::riscosDaFuncao(db(), kEmpresa, k, true);
    // An ASSERT, since the lines below index the grid up to 3.
    ASSERT_EQ(grade.size(), 4);
    QStringList letras;
    for (const L::Risco& r : grade)
        letras << r.risco;
    // The grid has its own order, F, Q, E, A, whatever the order of insertion, and the "X" row is
    // shown as "A".
    EXPECT_EQ(letras.join(QString()), QStringLiteral("FQEA"));
    // The order number belongs to the kind of risk, not to the place in the list: the accident
    // agent is fourth here and still has 5.
    EXPECT_EQ(grade[3].ordem, 5);
    EXPECT_TRUE(grade[0].intermitente);
    EXPECT_FALSE(grade[0].insalubridade); // only 1 counts as yes
    // Only codes of the current table version are shown when asked.
    EXPECT_EQ(grade[0].codeSocial, QString()); // no version
    EXPECT_EQ(grade[1].codeSocial, QStringLiteral("01.01.001"));
    EXPECT_EQ(grade[2].codeSocial, QString()); // S-1.0
    // With the last argument false the version is not looked at, so the S-1.0 code blanked above
    // appears for the same row.
    EXPECT_EQ(L::riscosDaFuncao(db(), kEmpresa, k, false)[2].codeSocial, QStringLiteral("04.01.001"));

    // Saving the grid as shown replaces the stored rows, so the duplicate accident rows become a
    // single "A" row.
    L::gravaFuncao(db(), k, {}, carregado(k), grade, std::nullopt,
        Ltcat::ListasGravadas { Ltcat::riscosGravados(db(), k), Ltcat::anexoGravado(db(), k) });
    const auto linhas = Sql::rows(db(), QStringLiteral("SELECT ID_RISCO FROM LTCAT_RISCOS WHERE ID_AGENTE = :A"),
        { { QStringLiteral("A"), acidente } });
    ASSERT_EQ(int(linhas.size()), 1);
    EXPECT_EQ(linhas[0].value(0).toString().trimmed(), QStringLiteral("A"));

    // Removing agents down to none leaves the function without agent rows.
    grade = L::eliminaRisco(db(), k, grade, 0, Ltcat::riscosGravados(db(), k));
    EXPECT_EQ(L::riscosDaFuncao(db(), kEmpresa, k, false).size(), 3);
    while (!grade.isEmpty())
        grade = L::eliminaRisco(db(), k, grade, 0, Ltcat::riscosGravados(db(), k));
    EXPECT_EQ(conta(QStringLiteral("LTCAT_RISCOS"), k.idLtcat), 0);
}

TEST_F(LtcatDb, GravacaoDaFuncaoEmUmaTransacao)
{
    const L::ChaveFuncao k = funcao(L::incluiLtcat(db(), cliente, 2026));
    const int ag = agente("F", "RUÍDO");
    // The line is built by the AnexoIV functions, as text with a trailing carriage return. The
    // retirement degree is not passed in: the save works it out from this text, giving 25 below,
    // and 0 once the text is empty.
    const QString texto = AnexoIV::linhaDoNo(AnexoIV::textoCodigo(
                              QStringLiteral("1.0.1"), QStringLiteral("ARSÊNIO E SEUS COMPOSTOS"), 2))
        + u'\r';
    // ID_LTCAT is given a foreign value on purpose: the row is still found under k afterwards, so
    // key columns among the values do not move it. The 40 percent is dropped because
    // ACORDO_ESPECIAL is 2.
    QVariantMap valores { { QStringLiteral("JORNADA_TRABALHO"), QStringLiteral("08:00 às 17:00") },
        { QStringLiteral("ANEXO_IV"), texto }, { QStringLiteral("ACORDO_ESPECIAL"), 2 },
        { QStringLiteral("ACORDO_PORCENTAGEM"), 40 }, { QStringLiteral("ID_LTCAT"), 999 } };
    // Item 2 is given twice and stored once, so the selection reads back as 2, 5.
    L::gravaFuncao(db(), k, valores, carregado(k), { risco("F", ag) }, QList<int> { 2, 5, 2 },
        Ltcat::ListasGravadas { Ltcat::riscosGravados(db(), k), Ltcat::anexoGravado(db(), k) });
    QVariantMap linha = carregado(k);
    EXPECT_EQ(linha.value(QStringLiteral("JORNADA_TRABALHO")).toString(), QStringLiteral("08:00 às 17:00"));
    EXPECT_EQ(linha.value(QStringLiteral("GRAU_APOSENTADORIA_ESP_ANOS")).toInt(), 25);
    EXPECT_EQ(linha.value(QStringLiteral("ACORDO_PORCENTAGEM")).toDouble(), 0.0); // no agreement: no percentage
    EXPECT_EQ(L::selecaoAnexo(db(), k), (QList<int> { 2, 5 }));

    // Without the dialog opened the stored selection stays.
    valores.insert(QStringLiteral("ANEXO_IV"), QString());
    // std::nullopt means the selection is not touched, unlike a list, which replaces it. The row
    // is the one read after the first save, so it is current.
    L::gravaFuncao(db(), k, valores, linha, { risco("F", ag) }, std::nullopt,
        Ltcat::ListasGravadas { Ltcat::riscosGravados(db(), k), Ltcat::anexoGravado(db(), k) });
    EXPECT_EQ(L::selecaoAnexo(db(), k), (QList<int> { 2, 5 }));
    EXPECT_EQ(carregado(k).value(QStringLiteral("GRAU_APOSENTADORIA_ESP_ANOS")).toInt(), 0);

    // An agent row that fails undoes the function row and the selection too.
    linha = carregado(k);
    valores.insert(QStringLiteral("JORNADA_TRABALHO"), QStringLiteral("noturno"));
    L::Risco ruim = risco("F", ag);
    // The other rows have a one-letter risk; these two letters make the agent insert fail after
    // the row and lists have been accepted as current.
    ruim.risco = QStringLiteral("FF");
    try {
        L::gravaFuncao(db(), k, valores, linha, { ruim }, QList<int> { 7 },
            Ltcat::ListasGravadas { Ltcat::riscosGravados(db(), k), Ltcat::anexoGravado(db(), k) });
        FAIL();
    } catch (const zk::ConflictError&) {
        // A conflict here would mean the save stopped at the check for stale data and never got to
        // the failing agent row.
        FAIL();
    } catch (const zk::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Ocorreram erros."));
    }
    EXPECT_EQ(carregado(k).value(QStringLiteral("JORNADA_TRABALHO")).toString(), QStringLiteral("08:00 às 17:00"));
    EXPECT_EQ(L::selecaoAnexo(db(), k), (QList<int> { 2, 5 }));
    EXPECT_EQ(conta(QStringLiteral("LTCAT_RISCOS"), k.idLtcat), 1);

    // Another desk's change since the row was read is not overwritten.
    Sql::exec(db(), QStringLiteral("UPDATE LTCAT_FUNCOES SET JORNADA_TRABALHO = 'outra mesa' WHERE ID_LTCAT = :L"),
        { { QStringLiteral("L"), k.idLtcat } });
    // Here only the function row is stale, as both lists are read afresh. The empty agent list
    // would have removed the stored agent, so the count of 1 below proves nothing was written.
    EXPECT_THROW(L::gravaFuncao(db(), k, valores, linha, {}, std::nullopt,
                     Ltcat::ListasGravadas { Ltcat::riscosGravados(db(), k), Ltcat::anexoGravado(db(), k) }),
        zk::ConflictError);
    EXPECT_EQ(conta(QStringLiteral("LTCAT_RISCOS"), k.idLtcat), 1);
}

// The automatic save writes the row alone; a failure is reported, not lost.
TEST_F(LtcatDb, GravacaoAutomatica)
{
    const L::ChaveFuncao k = funcao(L::incluiLtcat(db(), cliente, 2026));
    const int ag = agente("F", "RUÍDO");
    L::gravaFuncao(db(), k, {}, carregado(k), { risco("F", ag) }, std::nullopt,
        Ltcat::ListasGravadas { Ltcat::riscosGravados(db(), k), Ltcat::anexoGravado(db(), k) });
    // Takes no agent or Annex IV lists, so those tables stay as they are; the count below confirms
    // it for the agents.
    L::gravaCampos(
        db(), k, { { QStringLiteral("IDENTIFICACAO_LOCAL_TRABALHO"), QStringLiteral("Galpão") } }, carregado(k));
    EXPECT_EQ(carregado(k).value(QStringLiteral("IDENTIFICACAO_LOCAL_TRABALHO")).toString(), QStringLiteral("Galpão"));
    EXPECT_EQ(conta(QStringLiteral("LTCAT_RISCOS"), k.idLtcat), 1);
    try {
        // The 251-character text makes the update fail. OBS is valid and goes in the same call, so
        // finding it empty afterwards shows that the row is written whole or not at all.
        L::gravaCampos(db(), k,
            { { QStringLiteral("OBS"), QStringLiteral("nova") },
                { QStringLiteral("JORNADA_TRABALHO"), QString(251, u'h') } },
            carregado(k));
        FAIL();
    } catch (const zk::ConflictError&) {
        FAIL();
    } catch (const zk::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Ocorreram erros."));
    }
    EXPECT_TRUE(carregado(k).value(QStringLiteral("OBS")).toString().isEmpty());
}

TEST_F(LtcatDb, EquipamentosEInstrumentos)
{
    const L::ChaveFuncao k = funcao(L::incluiLtcat(db(), cliente, 2026));
    for (L::Equipamento t : { L::Equipamento::Epi, L::Equipamento::Epc, L::Equipamento::Instrumento }) {
        L::incluiEquipamento(db(), k, t, 3, QDate(2026, 1, 2));
        try {
            // Given without a date, unlike the first insert, and still a duplicate: the number
            // within the function decides, not the date. Number 3 is used for the three types
            // without a clash between them.
            L::incluiEquipamento(db(), k, t, 3);
            FAIL();
        } catch (const zk::ValidationError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Registro já lançado"));
        }
        // Adding 4 and removing 3 must leave one row per table.
        L::incluiEquipamento(db(), k, t, 4);
        L::eliminaEquipamento(db(), k, t, 3);
    }
    for (const char* t : { "LTCAT_EPI", "LTCAT_EPC", "LTCAT_INST_MEDICAO" })
        EXPECT_EQ(conta(QString::fromLatin1(t), k.idLtcat), 1) << t;
}

} // namespace

// The Annex IV items a save replaces are the ones the editor loaded: a
// selection saved elsewhere meanwhile refuses the save, and stays; a save
// that leaves the selection alone is not refused by it.
TEST_F(LtcatDb, SelecaoDoAnexoDeOutraMesaNaoEDesfeita)
{
    const L::ChaveFuncao k = funcao(L::incluiLtcat(db(), cliente, 2026));
    // Reads the stored lists at the moment of each call, so listas() in a save is current, while
    // minhas below keeps the state of the first desk.
    const auto listas = [&] { return L::ListasGravadas { L::riscosGravados(db(), k), L::anexoGravado(db(), k) }; };
    L::gravaFuncao(db(), k, {}, carregado(k), {}, QList<int> { 2 }, listas());
    const L::ListasGravadas minhas = listas();
    const QVariantMap minha = carregado(k);
    L::gravaFuncao(db(), k, {}, carregado(k), {}, QList<int> { 5 }, listas());
    // minhas holds item 2 but the database now holds 5, so the replacement is refused.
    EXPECT_THROW(L::gravaFuncao(db(), k, {}, minha, {}, QList<int> { 2, 7 }, minhas), zk::ConflictError);
    EXPECT_EQ(L::selecaoAnexo(db(), k), QList<int> { 5 });
    // The same old row and old lists pass when the selection is left alone, which also shows that
    // the refusal above came from the selection and not from the function row.
    L::gravaFuncao(db(), k, {}, minha, {}, std::nullopt, minhas);
    EXPECT_EQ(L::selecaoAnexo(db(), k), QList<int> { 5 });
}
