// The open record over a real database: a new record's creation in one
// transaction (and nothing of it left after a failure), the answers it
// copies or takes by default, and the opening of an existing record, which
// writes nothing.
#include "medical_record/OpenRecord.h"

#include "../pcmso/AnosBaseFixture.h"
#include "Retrato.h"
#include "core/DMBase.h"
#include "core/GeralNumeracao.h"
#include "medical_record/NovoLancamento.h"
#include "medical_record/SolicitacaoExames.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/DialogosRoteiro.h"
#include "support/DmTest.h"
#include "support/SessaoTeste.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;

namespace {

// Each test starts from the same small world: one client with one sector, one function and one
// employee, whose keys sit in the fields at the end. The helpers build the two inputs a creation
// needs, contexto() and pedido(), and read back what was stored. Checks made through conta() and
// coluna() look at the database, not at the OpenRecord object, so they tell what was written from
// what is merely held in memory.
class OpenRecordTest : public zktest::DmTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: con() goes through dm, which this class uses but does
        // not create.
        zktest::DmTest::SetUp();
        auto& c = con();
        cliente = zktest::makeClient(c, { { "RAZAO_SOCIAL", "CONSTRUTORA ALFA" } });
        setor = zktest::makeSector(c, cliente, { { "DESCRICAO", "PRODUCAO" } });
        funcao = zktest::makeFunction(c, cliente, { { "DESCRICAO", "OPERADOR" } });
        // The sector and function given here come back in later checks: OPERADOR as the function
        // name of an opened record, and both keys as the values that a change of function without
        // a new choice must keep.
        empregado = zktest::makeEmployee(c, cliente,
            { { "NOME", "RITA" }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao },
                { "DATA_NASCIMENTO", QDate(1990, 6, 1) }, { "CPF", "12345678901" } });
        // The tests hand dm->cliente().contexto() to cria and abre, so a client has to be selected
        // before any of them runs.
        dm->cliente().seleciona(cliente);
        // The exam types and agents that the tests insert carry ID_EMPRESA 1, and parametros()
        // writes its row under the session's company, so the session has to stand on 1 as well.
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdEmpresaSel = 1; });
    }
    zk::data::Connection& con() { return dm->dbTolvane(); }
    // The employee is read from the database at each call. A test that has changed the employee,
    // or created a record that moves them, gets the current state by calling this again rather
    // than keeping an old context.
    NovaFicha::Contexto contexto()
    {
        NovaFicha::Contexto ctx;
        ctx.empregado = NovaFicha::empregado(con(), empregado);
        ctx.dataAtual = QDate(2024, 6, 3);
        return ctx;
    }
    // A valid request of type "1" dated the same day as the context's dataAtual, with the next
    // periodic exam one year later. It is returned by value, so a test can change the type, the
    // dates or the change of function without touching another test's request.
    NovaFicha::Pedido pedido(const char* tipo = "1")
    {
        NovaFicha::Pedido p;
        p.tipo = QString::fromLatin1(tipo);
        p.dataExame = QDate(2024, 6, 3);
        p.proximoPeriodico = QDate(2025, 6, 3);
        return p;
    }
    // Binds :E to the fixture's employee and nothing else, so the SQL passed in must use that
    // placeholder and no other. Counts over a whole table, or by record, call Sql::value directly.
    int conta(const QString& sql) { return Sql::value(con(), sql, { { QStringLiteral("E"), empregado } }).toInt(); }
    // Reads one stored column of a record. A column name cannot be a bound parameter, so it is
    // spliced into the text and must be a literal column name; the record key is bound as usual.
    QVariant coluna(int ficha, const char* col)
    {
        return Sql::value(con(),
            QStringLiteral("SELECT %1 FROM FICHA_MEDICA WHERE ID_FICHA = :F").arg(QLatin1String(col)),
            { { QStringLiteral("F"), ficha } });
    }
    // Inserts a PARAMETROS row for the session's company and user. Each key of extra serves twice,
    // as column name and as placeholder: REPETIR_VALORES_FICHA_MEDICA = 1 adds ",
    // REPETIR_VALORES_FICHA_MEDICA" to the columns and ", :REPETIR_VALORES_FICHA_MEDICA" to the
    // values. The two lists grow in the same loop and so stay in step. This writes to the table;
    // dm->parametros() is what the code under test is given.
    void parametros(const QVariantMap& extra)
    {
        QString cols = QStringLiteral("ID_PARAMETRO, ID_EMPRESA, ID_USUARIO");
        QString vals = QStringLiteral("NEXT VALUE FOR CODIGO_PARAMETROS, :ZE, :ZU");
        for (auto it = extra.cbegin(); it != extra.cend(); ++it) {
            cols += QStringLiteral(", ") + it.key();
            vals += QStringLiteral(", :") + it.key();
        }
        QVariantMap p = extra;
        // ZE and ZU go in after the copy of extra, so a caller's key with either name would be
        // overwritten. They are names of placeholders, not of columns.
        p.insert(QStringLiteral("ZE"), dm->sessao().IdEmpresaSel);
        p.insert(QStringLiteral("ZU"), dm->sessao().IdUsuarioSel);
        Sql::exec(con(), QStringLiteral("INSERT INTO PARAMETROS (%1) VALUES (%2)").arg(cols, vals), p);
    }
    // Looks at the last ASO number without drawing one. The tests rely on that: they read it
    // before a creation and expect exactly one more afterwards.
    int numeroAso() { return Geral::ultimoNumeroAso(con()); }
    int cliente = 0, setor = 0, funcao = 0, empregado = 0;
};

} // namespace

TEST_F(OpenRecordTest, NovaFichaCriadaNumaTransacaoComTudoQueAAcompanha)
{
    // Taken before the creation, as the base for the two checks that exactly one number was drawn.
    const int numeroAntes = numeroAso();
    // Stays false if the hook is never called, and also if it is called but does not find the row,
    // so a single check covers both.
    bool ganchoViu = false;
    OpenRecord::Ganchos g;
    // The hook gets the connection the creation is working on, and has to query through it to see
    // a row whose transaction is still open. The request here is of type "1" with no change of
    // function, and the hook is expected to run all the same.
    g.mudancaFuncao = [&](zk::data::Connection& c, int id) {
        // The hook runs inside the creation: the row is there already.
        ganchoViu = Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
                        { { QStringLiteral("F"), id } })
                        .toInt()
            == 1;
    };
    const OpenRecord f = OpenRecord::cria(dm->sessao(), dm->parametros(), dm->cliente().contexto(),
        dm->Cliente_Avulso_Particular, contexto(), pedido(), g);
    EXPECT_TRUE(ganchoViu);
    // An assertion rather than an expectation, because the queries below are keyed by this id and
    // would mean nothing without a real one.
    ASSERT_GT(f.idFicha(), 0);
    EXPECT_TRUE(f.INCLUSAO);
    EXPECT_TRUE(f.LancarChamada);
    EXPECT_EQ(f.tipo(), QStringLiteral("1"));
    EXPECT_EQ(f.nomeExame, QStringLiteral("PERIÓDICO"));
    EXPECT_EQ(f.valor(QStringLiteral("SITUACAO")).toString(), QStringLiteral("X"));
    EXPECT_EQ(f.Numero_Aso, numeroAntes + 1);
    EXPECT_EQ(numeroAso(), numeroAntes + 1);
    EXPECT_EQ(f.NomeEmpregado, QStringLiteral("RITA"));
    // What the creation wrote is not pending: alteradas() is for values that differ from the
    // stored row, such as the type changed by a header request in a later test.
    EXPECT_TRUE(f.alteradas().isEmpty());
    // The default answers (no parameter row: no copy).
    EXPECT_EQ(coluna(f.idFicha(), "FICHA_MEMO14").toString(), QStringLiteral("emitido aso"));
    // This memo has no fixed default text, so its column stays null instead of receiving an empty
    // answer.
    EXPECT_TRUE(coluna(f.idFicha(), "FICHA_MEMO12").isNull());
    EXPECT_EQ(coluna(f.idFicha(), "EXF_GANGLIOS").toString(), QStringLiteral("A"));
    EXPECT_EQ(coluna(f.idFicha(), "AO_CREPITACOES").toString(), QStringLiteral("N"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ETIQUETAS_ADMISSIONAL WHERE ID_EMPREGADO = :E")), 1);
    // The control table is linked to the employee through the record, hence the join. Exactly one
    // row means that the number was reserved once for this record.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ASO_NUMERO_CONTROLE a JOIN FICHA_MEDICA f ON "
                                   "f.ID_FICHA = a.ID_FICHA WHERE f.ID_EMPREGADO = :E")),
        1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TCP_IP_CONTROL WHERE ID_EMPREGADO = :E AND "
                                   "TIPO_ACESSO = 'INC_FICHA_MEDICA'")),
        1);
}

// The creation takes the memo texts it wrote instead of reading them back
// (once the row's shape is known, from the first record read): the record
// it hands over holds what a record read again holds, value and type.
TEST_F(OpenRecordTest, NovaFichaTemOQueAFichaLidaDeNovoTem)
{
    // Two passes are needed. By the second creation a record has surely been read, at least by the
    // abre of the first pass, so the row's shape is known and the memo texts are taken from what
    // was written. The two types also give two different requests.
    for (const char* tipo : { "1", "4" }) {
        const OpenRecord f = OpenRecord::cria(dm->sessao(), dm->parametros(), dm->cliente().contexto(),
            dm->Cliente_Avulso_Particular, contexto(), pedido(tipo));
        const OpenRecord lida
            = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), f.idFicha());
        const QVariantMap& a = f.carregados();
        const QVariantMap& b = lida.carregados();
        // The keys are compared first and stop the test if they differ. The loop below walks the
        // reread record alone, so it would not notice a column that only the created one has.
        ASSERT_EQ(a.keys(), b.keys()) << tipo;
        int memos = 0;
        for (auto it = b.cbegin(); it != b.cend(); ++it) {
            const QVariant& v = a.value(it.key());
            EXPECT_EQ(v.isNull(), it->isNull()) << tipo << " " << qPrintable(it.key());
            if (it->isNull())
                continue;
            // The type is checked apart from the value because QVariant can find values of
            // different numeric types equal, for instance an int 1 and a double 1.0. Code that
            // depends on the type would then behave differently for a fresh record and a reopened
            // one.
            EXPECT_EQ(v.metaType(), it->metaType()) << tipo << " " << qPrintable(it.key());
            EXPECT_EQ(v, *it) << tipo << " " << qPrintable(it.key());
            // Adds one for each memo column that is not null, since null columns have already been
            // skipped. The check after the loop uses the total to make sure that memo texts were
            // really compared.
            memos += it.key().startsWith(QLatin1String("FICHA_MEMO"));
        }
        EXPECT_GT(memos, 0) << "the fixture writes memo texts";
    }
}

TEST_F(OpenRecordTest, FalhaNaCriacaoNaoDeixaNada)
{
    const int numeroAntes = numeroAso();
    // The two hooks are made to fail in turn, so the rollback is checked from two points of the
    // creation. SCOPED_TRACE puts the hook's name in a failure message.
    const char* onde[] = { "escopo", "mudancaFuncao" };
    for (const char* o : onde) {
        SCOPED_TRACE(o);
        OpenRecord::Ganchos g;
        // Both hooks share a signature, so one lambda can stand for either. It ignores its
        // arguments and throws, as a failing step inside the transaction would.
        auto falha = [](zk::data::Connection&, int) { throw zk::Error(QStringLiteral("falha injetada")); };
        if (QByteArray(o) == "escopo")
            g.escopo = falha;
        else
            g.mudancaFuncao = falha;
        EXPECT_THROW(OpenRecord::cria(dm->sessao(), dm->parametros(), dm->cliente().contexto(),
                         dm->Cliente_Avulso_Particular, contexto(), pedido(), g),
            zk::Error);
        // The transaction must be closed, not just failed: the counts below and the next creation
        // use the same connection, and with it still open they would run inside the abandoned
        // work.
        EXPECT_FALSE(con().inTransaction());
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA WHERE ID_EMPREGADO = :E")), 0);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TCP_IP_CONTROL WHERE ID_EMPREGADO = :E")), 0);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ETIQUETAS_ADMISSIONAL WHERE ID_EMPREGADO = :E")), 0);
        // Counted over the whole table. The join to FICHA_MEDICA used in the first test would miss
        // a number row left behind by a record that no longer exists.
        EXPECT_EQ(Sql::value(con(), QStringLiteral("SELECT COUNT(*) FROM ASO_NUMERO_CONTROLE")).toInt(), 0);
    }
    // The number the failed creations drew is skipped (a generator is never
    // undone), never given again.
    OpenRecord f = OpenRecord::cria(
        dm->sessao(), dm->parametros(), dm->cliente().contexto(), dm->Cliente_Avulso_Particular, contexto(), pedido());
    // The first failed creation already drew numeroAntes + 1, so a successful one has to come out
    // above it. If both failures drew a number, this one gets numeroAntes + 3; the check sets a
    // lower bound and does not depend on how many were lost.
    EXPECT_GT(f.Numero_Aso, numeroAntes + 1);
}

// The client name a record shows and audits is its own client's, whichever
// client the screen has selected, and two records in a row for two clients
// each carry their own.
TEST_F(OpenRecordTest, NomeDoClienteDaPropriaFicha)
{
    auto& c = con();
    const int outro = zktest::makeClient(c, { { "RAZAO_SOCIAL", "METALURGICA BETA" } });
    const int ficha = zktest::makeRecord(c, empregado, { { "TIPO_EXAME", "1" }, { "DATA_EXAME", QDate(2024, 1, 5) } });
    // The record belongs to the fixture's employee, and so to CONSTRUTORA ALFA. The second pass
    // selects the other client before opening it, which is where a name taken from the screen's
    // selection would show up.
    for (const int sel : { cliente, outro }) {
        SCOPED_TRACE(sel);
        dm->cliente().seleciona(sel);
        const OpenRecord f = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), ficha);
        EXPECT_EQ(f.razaoCliente, QStringLiteral("CONSTRUTORA ALFA"));
    }
    const int deOutro = zktest::makeEmployee(c, outro, { { "NOME", "JOAO" } });
    const struct {
        int cliente, empregado;
        const char* nome;
    } casos[] = { { cliente, empregado, "CONSTRUTORA ALFA" }, { outro, deOutro, "METALURGICA BETA" } };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        dm->cliente().seleciona(k.cliente);
        // Built by hand because contexto() reads the fixture's employee, while this loop needs the
        // employee of each case.
        NovaFicha::Contexto ctx;
        ctx.empregado = NovaFicha::empregado(c, k.empregado);
        ctx.dataAtual = QDate(2024, 6, 3);
        const OpenRecord f = OpenRecord::cria(
            dm->sessao(), dm->parametros(), dm->cliente().contexto(), dm->Cliente_Avulso_Particular, ctx, pedido());
        EXPECT_EQ(f.razaoCliente, QString::fromLatin1(k.nome));
        // The audit row is found by the new record's own key, so the second case cannot pass on
        // the row written by the first. The text is trimmed so that padding in the column does not
        // count as a difference.
        EXPECT_EQ(Sql::value(c,
                      QStringLiteral("SELECT DADOS1 FROM TCP_IP_CONTROL WHERE ID_FICHA_MEDICA = :F AND "
                                     "TIPO_ACESSO = 'INC_FICHA_MEDICA'"),
                      { { QStringLiteral("F"), f.idFicha() } })
                      .toString()
                      .trimmed(),
            QString::fromLatin1(k.nome));
    }
}

// The record's exams by marking time; those marked at the same time in the
// order they were stored.
TEST_F(OpenRecordTest, ExamesPelaMarcacaoEmpatesNaOrdemGravada)
{
    auto& c = con();
    const int ficha = zktest::makeRecord(c, empregado, { { "TIPO_EXAME", "1" }, { "DATA_EXAME", QDate(2024, 6, 3) } });
    // Inserted in the order ECG, AUD, RX, EEG. By time EEG comes first, two days earlier, and RX
    // last at 09:30. ECG and AUD tie at midnight; sorting ties by code would put AUD first, so ECG
    // before AUD in the expected list shows that the stored order decides.
    const std::pair<const char*, QDateTime> linhas[] = { { "ECG", QDateTime(QDate(2024, 6, 3), QTime(0, 0)) },
        { "AUD", QDateTime(QDate(2024, 6, 3), QTime(0, 0)) }, { "RX", QDateTime(QDate(2024, 6, 3), QTime(9, 30)) },
        { "EEG", QDateTime(QDate(2024, 6, 1), QTime(0, 0)) } };
    for (const auto& [exame, marcacao] : linhas)
        Sql::exec(c,
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, PADRAO) VALUES (:F, "
                           ":X, :D, 'N')"),
            { { QStringLiteral("F"), ficha }, { QStringLiteral("X"), QString::fromLatin1(exame) },
                { QStringLiteral("D"), marcacao } });
    const OpenRecord f = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), ficha);
    QStringList codigos;
    for (const OpenRecord::Exame& x : f.exames)
        codigos << x.codigo;
    EXPECT_EQ(codigos, QStringList({ "EEG", "ECG", "AUD", "RX" }));
}

TEST_F(OpenRecordTest, RespostasCopiadasDaUltimaFicha)
{
    // This switch makes a creation copy the employee's last record instead of taking the default
    // answers.
    parametros({ { QStringLiteral("REPETIR_VALORES_FICHA_MEDICA"), 1 } });
    // The same source record with two remarks. A remark with text is added to the copied
    // FICHA_MEMO14 after two carriage returns and the label "OBS ASO: "; one made of spaces adds
    // neither text nor label.
    const struct {
        const char* nome;
        const char* obsAso;
        const char* memo14;
    } casos[] = {
        { "remark appended", "USA PROTETOR", "QUEIXA ANTIGA\r\rOBS ASO: USA PROTETOR" },
        { "blank remark leaves it", "   ", "QUEIXA ANTIGA" },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        // The record created in the first pass is dated 2024-06-03, later than the 2023 source, so
        // it would be the last record in the second pass. Clearing the employee's records makes
        // each pass copy from its own source.
        Sql::exec(con(), QStringLiteral("DELETE FROM FICHA_MEDICA WHERE ID_EMPREGADO = :E"),
            { { QStringLiteral("E"), empregado } });
        // The columns that must not be copied are filled here too. If they were left null, the
        // null checks at the end would pass even if the copy took them.
        const int ultima = zktest::makeRecord(con(), empregado,
            { { "TIPO_EXAME", "0" }, { "DATA_EXAME", QDate(2023, 6, 1) }, { "SITUACAO", "A" }, { "ANA_PESO", 81.5 },
                { "ANA_ALTURA", 172 }, { "FICHA_MEMO01", "DOR LOMBAR" }, { "FICHA_MEMO14", "QUEIXA ANTIGA" },
                { "OBSERVACAO_ASO", k.obsAso }, { "MEMO_EXAME_FISICO", "NADA" }, { "AFAM_DIABETES", "S" },
                { "ID_CLIENTE_PARCERIA", 77 }, { "LOCAL", "GOIANIA-GO" } });
        // An older record is not the last one.
        zktest::makeRecord(con(), empregado,
            { { "TIPO_EXAME", "0" }, { "DATA_EXAME", QDate(2020, 1, 1) }, { "FICHA_MEMO01", "VELHA" } });
        // The 2020 record was written after the 2023 one, so choosing by order of writing would
        // pick the wrong source. The test stops here if it does, since the checks below compare
        // with the values of ultima.
        ASSERT_EQ(NovoLancamento::ultimaFicha(con(), cliente, empregado), ultima);
        const OpenRecord f = OpenRecord::cria(dm->sessao(), dm->parametros(), dm->cliente().contexto(),
            dm->Cliente_Avulso_Particular, contexto(), pedido());
        EXPECT_DOUBLE_EQ(f.valor(QStringLiteral("ANA_PESO")).toDouble(), 81.5);
        // The source has a height of 172, so a null here means that it was deliberately left out
        // of the copy, although the weight beside it is carried over.
        EXPECT_TRUE(f.valor(QStringLiteral("ANA_ALTURA")).isNull());
        EXPECT_EQ(f.valor(QStringLiteral("FICHA_MEMO01")).toString(), QStringLiteral("DOR LOMBAR"));
        EXPECT_EQ(f.valor(QStringLiteral("FICHA_MEMO14")).toString(), QString::fromUtf8(k.memo14));
        EXPECT_EQ(f.valor(QStringLiteral("AFAM_DIABETES")).toString(), QStringLiteral("S"));
        EXPECT_EQ(f.valor(QStringLiteral("LOCAL")).toString(), QStringLiteral("GOIANIA-GO"));
        // Not copied: the remark, the MEMO_ columns, the partner, the situation, the type.
        EXPECT_TRUE(f.valor(QStringLiteral("OBSERVACAO_ASO")).isNull());
        EXPECT_TRUE(f.valor(QStringLiteral("MEMO_EXAME_FISICO")).isNull());
        EXPECT_TRUE(f.valor(QStringLiteral("ID_CLIENTE_PARCERIA")).isNull());
        // The source has situation "A" and type "0". The new record starts at "X" and takes type
        // "1" from the request, so neither comes from the copy.
        EXPECT_EQ(f.valor(QStringLiteral("SITUACAO")).toString(), QStringLiteral("X"));
        EXPECT_EQ(f.tipo(), QStringLiteral("1"));
    }
}

// The questionnaires of a database brought from the earlier program (no
// screen here fills them) follow a copied record, and only a copied one.
TEST_F(OpenRecordTest, QuestionariosSeguemAFichaCopiada)
{
    // Hides the fixture's conta inside this test. It counts the rows of a given table for one
    // record, not for the employee; the table name is spliced in because it cannot be bound.
    auto conta = [&](const char* tabela, int ficha) {
        return Sql::value(con(),
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_FICHA = :F").arg(QLatin1String(tabela)),
            { { QStringLiteral("F"), ficha } })
            .toInt();
    };
    const int ultima = zktest::makeRecord(
        con(), empregado, { { "TIPO_EXAME", "0" }, { "DATA_EXAME", QDate(2023, 6, 1) }, { "SITUACAO", "A" } });
    Sql::exec(con(),
        QStringLiteral("INSERT INTO FICHA_PROTOCOLO_DORT (ID_FICHA, MD_A_1, ME_F_3, OBS, DIAGNOSTICO) VALUES (:F, "
                       "'S', 'N', 'DOR NO PUNHO', 'TENDINITE')"),
        { { QStringLiteral("F"), ultima } });
    Sql::exec(con(), QStringLiteral("INSERT INTO FICHA_MEDICA_AVALIACAO_VOZ (ID_FICHA) VALUES (:F)"),
        { { QStringLiteral("F"), ultima } });
    // The order matters: the pass with 0 inserts the parameter row and the pass with 1 updates
    // that same row. The value also serves as the expected count, no questionnaire row with the
    // switch off and one in each table with it on.
    for (int repetir : { 0, 1 }) {
        SCOPED_TRACE(repetir);
        if (repetir == 0)
            parametros({ { QStringLiteral("REPETIR_VALORES_FICHA_MEDICA"), 0 } });
        else
            Sql::exec(con(), QStringLiteral("UPDATE PARAMETROS SET REPETIR_VALORES_FICHA_MEDICA = 1"));
        // The parameter row was just changed by direct SQL, so it is loaded again before cria is
        // given dm->parametros(). Without this the second pass could still work with the switch
        // off.
        dm->recarregaParametros();
        const OpenRecord f = OpenRecord::cria(dm->sessao(), dm->parametros(), dm->cliente().contexto(),
            dm->Cliente_Avulso_Particular, contexto(), pedido());
        EXPECT_EQ(conta("FICHA_PROTOCOLO_DORT", f.idFicha()), repetir);
        EXPECT_EQ(conta("FICHA_MEDICA_AVALIACAO_VOZ", f.idFicha()), repetir);
        if (repetir) {
            const auto r = Sql::rows(con(),
                QStringLiteral("SELECT MD_A_1, ME_F_3, OBS, DIAGNOSTICO FROM FICHA_PROTOCOLO_DORT WHERE ID_FICHA = :F"),
                { { QStringLiteral("F"), f.idFicha() } });
            ASSERT_EQ(r.size(), 1u);
            EXPECT_EQ(r[0].value(0).toString(), QStringLiteral("S"));
            EXPECT_EQ(r[0].value(1).toString(), QStringLiteral("N"));
            EXPECT_EQ(r[0].value(2).toString(), QStringLiteral("DOR NO PUNHO"));
            EXPECT_EQ(r[0].value(3).toString(), QStringLiteral("TENDINITE"));
        }
        // Removes the record just created and keeps ultima. Otherwise the second pass would copy
        // from the first pass's newer record, which has no questionnaires, and the expected count
        // of 1 would fail.
        Sql::exec(con(), QStringLiteral("DELETE FROM FICHA_MEDICA WHERE ID_EMPREGADO = :E AND ID_FICHA <> :F"),
            { { QStringLiteral("E"), empregado }, { QStringLiteral("F"), ultima } });
    }
}

TEST_F(OpenRecordTest, RespostasPadraoDaClinicaOuTextosFixos)
{
    // The switch on but no earlier record: the defaults.
    parametros({ { QStringLiteral("REPETIR_VALORES_FICHA_MEDICA"), 1 } });
    const QVariantMap fixos = NovoLancamento::AtribuiNovoLancamento(con(), true, std::nullopt);
    EXPECT_EQ(fixos.value(QStringLiteral("FICHA_MEMO04")).toString(), QStringLiteral("nega"));
    // The column is absent from the map, not present with an empty text, which is why a record
    // created with the defaults has a null FICHA_MEMO12.
    EXPECT_FALSE(fixos.contains(QStringLiteral("FICHA_MEMO12")));
    EXPECT_EQ(fixos.value(QStringLiteral("SN_PSIQUISMO")).toString(), QStringLiteral("T"));
    // The clinic's standard answers, an empty one included, replace every fixed text.
    Sql::exec(con(),
        QStringLiteral("INSERT INTO FICHA_MEDICA_CONFIG (ID_CODIGO, CRIADOR, RESPOSTA_01, RESPOSTA_05, RESPOSTA_12) "
                       "VALUES (1, 'SUPERVISOR', 'SEM QUEIXAS', '', 'DOZE')"));
    // Called with the switch off this time: the clinic's answers take the place of the fixed texts
    // and do not depend on the copying of an earlier record.
    const QVariantMap padrao = NovoLancamento::AtribuiNovoLancamento(con(), false, std::nullopt);
    EXPECT_EQ(padrao.value(QStringLiteral("FICHA_MEMO01")).toString(), QStringLiteral("SEM QUEIXAS"));
    EXPECT_EQ(padrao.value(QStringLiteral("FICHA_MEMO05")).toString(), QString());
    EXPECT_EQ(padrao.value(QStringLiteral("FICHA_MEMO12")).toString(), QStringLiteral("DOZE"));
    // RESPOSTA_14 was not given in the configuration row, so the memo is null instead of falling
    // back to the fixed "emitido aso". The clinic's row replaces the fixed texts as a set, while
    // the one-letter answers such as AR_TORAX still get their defaults.
    EXPECT_TRUE(padrao.value(QStringLiteral("FICHA_MEMO14")).isNull());
    EXPECT_EQ(padrao.value(QStringLiteral("AR_TORAX")).toString(), QStringLiteral("S"));
    // Every default names a column the table has.
    const auto colunas = Sql::rows(con(),
        QStringLiteral(
            "SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'FICHA_MEDICA'"));
    QStringList existentes;
    for (const auto& r : colunas)
        existentes << r.value(0).toString();
    for (const QString& c : padrao.keys())
        EXPECT_TRUE(existentes.contains(c)) << qPrintable(c);
    for (const QString& c : NovoLancamento::naoCopiadas())
        EXPECT_TRUE(existentes.contains(c)) << qPrintable(c);
}

TEST_F(OpenRecordTest, AbrirFichaExistenteDeCadaTipoNaoGravaNada)
{
    Sql::exec(con(),
        QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA, "
                       "CODIGO_ESOCIAL) VALUES (1, 9001, 'F', 'RUÍDO', 'RUÍDO', '02.01.001')"));
    // The control row is stored before any record exists, with -7 in ID_FICHA, and is pointed at
    // the second record further down, once that record's key is known.
    Sql::exec(con(),
        QStringLiteral("INSERT INTO ASO_NUMERO_CONTROLE (ID_ASOCONTROLE, ID_ASO, ID_FICHA) VALUES (-1, 4321, -7)"));
    QList<int> fichas;
    int dia = 1;
    // One record per type, on consecutive days from 1 to 13 January 2024, each with one exam and
    // one risk. The list keeps this order, so fichas[1] is the record of type "1" and fichas[2]
    // that of type "2".
    for (const char* tipo : { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "R", "P" }) {
        const int f = zktest::makeRecord(con(), empregado,
            { { "TIPO_EXAME", tipo }, { "DATA_EXAME", QDate(2024, 1, dia++) }, { "SITUACAO", "A" },
                { "APTO_TRABALTU_ESPCONF_ROMBERG", "NN_SS" } });
        Sql::exec(con(),
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO) "
                           "VALUES (:F, 'AUD', '2024-01-01', 'N')"),
            { { QStringLiteral("F"), f } });
        Sql::exec(con(),
            QStringLiteral("INSERT INTO FICHA_MEDICA_RISCOS (ID_FICHA, ID_RISCO, ID_AGENTE) VALUES (:F, 'F', 9001)"),
            { { QStringLiteral("F"), f } });
        fichas << f;
    }
    Sql::exec(con(), QStringLiteral("UPDATE ASO_NUMERO_CONTROLE SET ID_FICHA = :F WHERE ID_ASOCONTROLE = -1"),
        { { QStringLiteral("F"), fichas[1] } });
    // Taken after the last write of the set-up and before the first opening. The comparison at the
    // end therefore covers everything in between: the openings, the header change, the added exam
    // and the refused column.
    const retrato::Retrato antes = retrato::tira(con());
    for (int f : fichas) {
        const OpenRecord r = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), f);
        EXPECT_FALSE(r.INCLUSAO);
        ASSERT_EQ(r.exames.size(), 1);
        ASSERT_EQ(r.riscos.size(), 1);
        // The risk row stores just the agent's key; the eSocial code is found through AGENTE 9001,
        // so this checks the lookup as well as the row.
        EXPECT_EQ(r.riscos[0].codESocial, QStringLiteral("02.01.001"));
        EXPECT_EQ(r.empregado.cpf, QStringLiteral("12345678901"));
        EXPECT_EQ(r.nomeFuncao, QStringLiteral("OPERADOR"));
    }
    // The number a record has is read, never reserved again.
    EXPECT_EQ(OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), fichas[1]).Numero_Aso, 4321);
    // This record has no control row. Its number reads as 0, and opening it must not reserve one.
    EXPECT_EQ(OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), fichas[2]).Numero_Aso, 0);
    // The header-change request wins and stays in the object.
    PedidoCabecalho cab;
    // The stored type is "1" and the request asks for "6". The opened object shows the requested
    // type, with the list item's text as the exam name, and reports TIPO_EXAME as changed, while
    // the row keeps its "1".
    cab.tipo = QStringLiteral("6");
    cab.itemLista = QStringLiteral("ESPORÁDICOS (SEM ASO)");
    cab.dataExame = QDate(2024, 2, 2);
    OpenRecord m = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), fichas[1], cab);
    EXPECT_EQ(m.tipo(), QStringLiteral("6"));
    EXPECT_EQ(m.nomeExame, QStringLiteral("ESPORÁDICOS (SEM ASO)"));
    EXPECT_TRUE(m.alteradas().contains(QStringLiteral("TIPO_EXAME")));
    EXPECT_TRUE(m.incluiExame(QStringLiteral("ECG"), QDate(2024, 2, 2)));
    // The record already has an AUD marked on 2024-01-01. Asking for it on another date is still
    // refused, so the code alone decides whether an exam is a repeat.
    EXPECT_FALSE(m.incluiExame(QStringLiteral("AUD"), QDate(2024, 2, 2)));
    // An unknown column is refused when it is set, not later when the record is saved.
    EXPECT_THROW(m.define(QStringLiteral("COLUNA_QUE_NAO_HA"), 1), zk::Error);
    EXPECT_TRUE(retrato::diferencas(antes, retrato::tira(con())).isEmpty())
        << qPrintable(retrato::diferencas(antes, retrato::tira(con())).join(QStringLiteral(", ")));
}

TEST_F(OpenRecordTest, EscopoNaCriacaoEExamesEmDia)
{
    auto& c = con();
    // The exam types supply the descriptions: the scope and the records store codes, and
    // AUDIOMETRIA in the list of up-to-date exams comes from here.
    for (const auto& [cod, desc] : { std::pair { "AUD", "AUDIOMETRIA" }, std::pair { "ECG", "ELETROCARDIOGRAMA" },
             std::pair { "EEG", "ELETROENCEFALOGRAMA" } })
        Sql::exec(c,
            QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS) VALUES (1, "
                           "'COMPLEMENT', :C, :D, '')"),
            { { QStringLiteral("C"), QString::fromLatin1(cod) }, { QStringLiteral("D"), QString::fromLatin1(desc) } });
    Sql::exec(c,
        QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA) "
                       "VALUES (1, 9001, 'F', 'RUÍDO', 'RUÍDO')"));
    escopoteste::anoBase(c, cliente, 2024);
    const int grupo = escopoteste::grupo(c, cliente, setor, 2024, QStringLiteral("G"), { funcao },
        { { QStringLiteral("OBSERVACOES"), QStringLiteral("USAR PROTETOR AURICULAR") } });
    // Puts an exam in the group's scope with a period of 12 months. Only the periodic flag varies,
    // as that is the one that matters for the type "1" records below; the other occasions are all
    // "S".
    const auto linha = [&](const char* exame, const char* periodico) {
        Sql::exec(c,
            QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, ADMISSIONAL, PERIODICO, MUDANCA, RETORNO, "
                           "DEMISSIONAL, MESES_APOS_ADMISSAO, MESES_PERIODICIDADE) VALUES (:E, :X, 'S', :P, 'S', 'S', "
                           "'S', 12, 12)"),
            { { QStringLiteral("E"), grupo }, { QStringLiteral("X"), QString::fromLatin1(exame) },
                { QStringLiteral("P"), QString::fromLatin1(periodico) } });
    };
    // AUD and ECG are due in periodic exams and EEG is not. EEG should therefore stay out of the
    // records' automatic exams and come in only through importaDoPCMSO.
    linha("AUD", "S");
    linha("ECG", "S");
    linha("EEG", "N");
    Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_RISCOS_AGENTES (ID_ESCOPO, ID_RISCO, ID_AGENTE) VALUES (:E, 'F', 9001)"),
        { { QStringLiteral("E"), grupo } });
    const int anterior
        = zktest::makeRecord(c, empregado, { { "TIPO_EXAME", "1" }, { "DATA_EXAME", QDate(2024, 4, 10) } });
    Sql::exec(c,
        QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO) "
                       "VALUES (:F, 'AUD', '2024-04-10', 'N')"),
        { { QStringLiteral("F"), anterior } });
    // An older audiometry, written later: the newest result decides, whatever
    // the order of the records' keys.
    const int antiga
        = zktest::makeRecord(c, empregado, { { "TIPO_EXAME", "1" }, { "DATA_EXAME", QDate(2023, 1, 5) } });
    Sql::exec(c,
        QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO) "
                       "VALUES (:F, 'AUD', '2023-01-05', 'N')"),
        { { QStringLiteral("F"), antiga } });

    auto p = pedido("1");
    // The date is chosen so that the two audiometries disagree. Twelve months from 2024-04-10 end
    // on 2025-04-10, after this exam, so AUD is still up to date. Counted from 2023-01-05 they
    // would have ended on 2024-01-05 and AUD would be due.
    p.dataExame = QDate(2025, 3, 10);
    p.proximoPeriodico = QDate(2026, 3, 10);
    const OpenRecord f = OpenRecord::cria(
        dm->sessao(), dm->parametros(), dm->cliente().contexto(), dm->Cliente_Avulso_Particular, contexto(), p);
    // Written with the record: the due exam and the group's agent.
    const auto exames = Sql::rows(c,
        QStringLiteral("SELECT ID_EXAME, PADRAO, DATA_MARCACAO FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F"),
        { { QStringLiteral("F"), f.idFicha() } });
    // Of the three exams in the scope one is written: AUD is up to date, EEG is not periodic, and
    // ECG has no earlier result. It is marked on the exam date of the request.
    ASSERT_EQ(exames.size(), 1u);
    EXPECT_EQ(exames.front().value(0).toString().trimmed(), QStringLiteral("ECG"));
    EXPECT_EQ(exames.front().value(1).toString(), QStringLiteral("S"));
    EXPECT_EQ(exames.front().value(2).toDate(), QDate(2025, 3, 10));
    ASSERT_EQ(f.riscos.size(), 1);
    EXPECT_EQ(f.riscos[0].idAgente, 9001);
    // Each entry carries the description and the date of the newest result with a two-digit year,
    // followed by a space. The 10/04/24 confirms that the 2024 audiometry was the one used.
    EXPECT_EQ(f.ExamesEmDia, QStringLiteral("(AUDIOMETRIA)->(10/04/24) "));
    EXPECT_EQ(f.QtdExamesEmDia, 1);
    ASSERT_EQ(f.examesEmDia.size(), 1);
    EXPECT_EQ(f.examesEmDia[0].descricao, QStringLiteral("(*) AUDIOMETRIA"));
    // The remark joins the ASO text once, held for the save.
    EXPECT_TRUE(
        f.valor(QStringLiteral("OBSERVACAO_ASO")).toString().endsWith(QStringLiteral("USAR PROTETOR AURICULAR")));
    // Stands in for the save. With the remark now in the stored text, opening the record again
    // must recognise it and not add it a second time, which would show as a change to
    // OBSERVACAO_ASO.
    Sql::exec(c, QStringLiteral("UPDATE FICHA_MEDICA SET OBSERVACAO_ASO = :O WHERE ID_FICHA = :F"),
        { { QStringLiteral("O"), f.valor(QStringLiteral("OBSERVACAO_ASO")) }, { QStringLiteral("F"), f.idFicha() } });
    EXPECT_FALSE(OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), f.idFicha())
                     .alteradas()
                     .contains(QStringLiteral("OBSERVACAO_ASO")));

    // An existing record keeps its own risks; one without any is offered the group's, held.
    Sql::exec(c,
        QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA) "
                       "VALUES (1, 9002, 'Q', 'POEIRA', 'POEIRA')"));
    Sql::exec(c,
        QStringLiteral("INSERT INTO FICHA_MEDICA_RISCOS (ID_FICHA, ID_RISCO, ID_AGENTE) VALUES (:F, 'Q', 9002)"),
        { { QStringLiteral("F"), anterior } });
    // The group offers agent 9001, but this record has 9002 of its own. Its own risk is kept and
    // nothing is offered, so the group's risks fill an empty list and are not merged into an
    // existing one.
    const OpenRecord velha = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), anterior);
    ASSERT_EQ(velha.riscos.size(), 1);
    EXPECT_EQ(velha.riscos[0].idAgente, 9002);
    EXPECT_TRUE(velha.riscosNovos.isEmpty());
    const int semRiscos
        = zktest::makeRecord(c, empregado, { { "TIPO_EXAME", "1" }, { "DATA_EXAME", QDate(2025, 1, 2) } });
    OpenRecord vazia = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), semRiscos);
    ASSERT_EQ(vazia.riscosNovos.size(), 1);
    EXPECT_EQ(vazia.riscosNovos[0].idAgente, 9001);
    // Due exams of an existing record are held, not written.
    EXPECT_EQ(vazia.examesNovos.size(), 1);
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F"),
                  { { QStringLiteral("F"), semRiscos } })
                  .toInt(),
        0);
    // "Importar do PCMSO" adds the group's other exams with no periodicity test, once.
    EXPECT_EQ(vazia.importaDoPCMSO(c), 2);
    EXPECT_EQ(vazia.importaDoPCMSO(c), 0);
    EXPECT_TRUE(vazia.temExame(QStringLiteral("AUD")) && vazia.temExame(QStringLiteral("EEG")));
    // A clinical evaluation takes nothing from the scope.
    auto aval = pedido("5");
    // Type "5" with the same employee and group, so the empty lists below come from the type and
    // not from a lack of scope.
    aval.dataExame = QDate(2025, 3, 11);
    const OpenRecord cinco = OpenRecord::cria(
        dm->sessao(), dm->parametros(), dm->cliente().contexto(), dm->Cliente_Avulso_Particular, contexto(), aval);
    EXPECT_TRUE(cinco.exames.isEmpty());
    EXPECT_TRUE(cinco.riscos.isEmpty());
}

// The held exam rows and the stored ones in one list: a refresh keeps the
// held ones; writing them is one transaction that leaves nothing behind on a
// failure (the rows stay held) and, once committed, leaves them stored only.
TEST_F(OpenRecordTest, ExamesRetidosNaListaEGravadosNumaTransacao)
{
    auto& c = con();
    // This test sets up no scope, so the record starts without exams and the lists below hold just
    // what the test adds.
    OpenRecord f = OpenRecord::cria(
        dm->sessao(), dm->parametros(), dm->cliente().contexto(), dm->Cliente_Avulso_Particular, contexto(), pedido());
    const QDate exame = f.dataExame();
    // The third argument is the row's PADRAO. ECG is held with "S" and AUD with the default, which
    // is stored as "N"; the difference later tells the held ECG from one stored by another path.
    ASSERT_TRUE(f.incluiExame(QStringLiteral("ECG"), exame, QStringLiteral("S")));
    ASSERT_TRUE(f.incluiExame(QStringLiteral("AUD"), exame));
    // Stored straight in the database, one day earlier. The object does not know of it until
    // recarregaExames reads the rows again.
    SolicitacaoExames::inclui(c, f.idFicha(), 1, QStringLiteral("EEG"), exame.addDays(-1), 0);
    const auto codigos = [](const QVector<OpenRecord::Exame>& v) {
        QStringList r;
        for (const OpenRecord::Exame& x : v)
            r << x.codigo;
        return r;
    };
    // Reads the stored rows as code/PADRAO, in order of marking and then of code, so the result
    // does not depend on the order of insertion.
    const auto gravados = [&] {
        QStringList r;
        for (const QSqlRecord& x : Sql::rows(c,
                 QStringLiteral("SELECT ID_EXAME, PADRAO FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F ORDER BY "
                                "DATA_MARCACAO, ID_EXAME"),
                 { { QStringLiteral("F"), f.idFicha() } }))
            r << x.value(0).toString().trimmed() + QLatin1Char('/') + x.value(1).toString().trimmed();
        return r;
    };
    // The stored EEG comes first by its date, and the two held exams follow in the order they were
    // added. They appear in exames as well as in examesNovos, which remains the list of what is
    // still to be written.
    f.recarregaExames(c);
    EXPECT_EQ(codigos(f.exames), QStringList({ "EEG", "ECG", "AUD" }));
    EXPECT_EQ(codigos(f.examesNovos), QStringList({ "ECG", "AUD" }));
    // Meanwhile the ECG was stored on the same key: nothing written, still held.
    SolicitacaoExames::inclui(c, f.idFicha(), 1, QStringLiteral("ECG"), exame, 0);
    EXPECT_THROW(f.guardaExamesRetidos(c), zk::Error);
    EXPECT_FALSE(c.inTransaction());
    // AUD has no conflict of its own, yet it is not stored either: the held rows go in together or
    // not at all. The ECG with "N" is the one stored separately, not the held one with "S".
    EXPECT_EQ(gravados(), QStringList({ "EEG/N", "ECG/N" }));
    EXPECT_EQ(codigos(f.examesNovos), QStringList({ "ECG", "AUD" }));
    // Removes the row in the way. The second attempt then works from the list still held, with no
    // exam added again.
    SolicitacaoExames::elimina(c, f.idFicha(), QStringLiteral("ECG"));
    f.guardaExamesRetidos(c);
    EXPECT_FALSE(c.inTransaction());
    EXPECT_TRUE(f.examesNovos.isEmpty());
    // Both held exams share a date, so the query puts AUD before ECG. ECG/S shows that the held
    // row, with its own PADRAO, is the one now stored.
    EXPECT_EQ(gravados(), QStringList({ "EEG/N", "AUD/N", "ECG/S" }));
    // Sorted because what matters here is that each exam appears once after the write, not the
    // order of those marked on the same date.
    QStringList lista = codigos(f.exames);
    lista.sort();
    EXPECT_EQ(lista, QStringList({ "AUD", "ECG", "EEG" }));
}

TEST_F(OpenRecordTest, MudancaDeFuncaoSemFuncaoNovaMantemADoEmpregado)
{
    // A change of risks asked before the new function is chosen keeps the employee's.
    const OpenRecord f = OpenRecord::cria(dm->sessao(), dm->parametros(), dm->cliente().contexto(),
        dm->Cliente_Avulso_Particular, contexto(), pedido("2"));
    EXPECT_EQ(f.valor(QStringLiteral("ID_FUNCAO")).toInt(), funcao);
    EXPECT_EQ(f.valor(QStringLiteral("ID_SETOR")).toInt(), setor);
    // With the new ones chosen, the record takes them and the employee moves with it.
    const int outra = zktest::makeFunction(con(), cliente, { { "DESCRICAO", "SOLDADOR" } });
    auto p = pedido("2");
    p.dataExame = QDate(2024, 6, 4);
    // The sector stays and the function changes, so a difference in the employee's row can only
    // come from the new function.
    p.mudancaFuncao = Geral::MudancaFuncao::inclusao(setor, outra);
    const OpenRecord g = OpenRecord::cria(
        dm->sessao(), dm->parametros(), dm->cliente().contexto(), dm->Cliente_Avulso_Particular, contexto(), p);
    EXPECT_EQ(g.valor(QStringLiteral("ID_FUNCAO")).toInt(), outra);
    EXPECT_EQ(Sql::value(con(), QStringLiteral("SELECT CODIGO_FUNCAO FROM EMPREGADO WHERE CODIGO = :E"),
                  { { QStringLiteral("E"), empregado } })
                  .toInt(),
        outra);
    // The move also leaves one row in the employee's function history, tied to the record that
    // caused it.
    EXPECT_EQ(Sql::value(con(), QStringLiteral("SELECT COUNT(*) FROM EMPREGADO_FUNCOES WHERE ID_FICHA = :F"),
                  { { QStringLiteral("F"), g.idFicha() } })
                  .toInt(),
        1);
}

TEST_F(OpenRecordTest, MudancaDeFuncaoQueFalhaDesfazACriacaoDaFicha)
{
    // A change of function that cannot be applied (no sector) leaves no record and no move.
    auto p = pedido("2");
    // Filled field by field to give a sector of 0 with a valid function, so the failure comes from
    // the missing sector while the creation is under way.
    p.mudancaFuncao = Geral::MudancaFuncao { Geral::MudancaFuncao::Operacao::Inclusao, false, 0, funcao };
    EXPECT_THROW(OpenRecord::cria(dm->sessao(), dm->parametros(), dm->cliente().contexto(),
                     dm->Cliente_Avulso_Particular, contexto(), p),
        zk::Error);
    EXPECT_EQ(Sql::value(con(), QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA WHERE ID_EMPREGADO = :E"),
                  { { QStringLiteral("E"), empregado } })
                  .toInt(),
        0);
    // Counted over the whole table, because the failed creation returned no record key to search
    // by.
    EXPECT_EQ(Sql::value(con(), QStringLiteral("SELECT COUNT(*) FROM EMPREGADO_FUNCOES")).toInt(), 0);
}
