// The record save over a real database: the checks refuse with nothing
// written, the writing stage stores everything or nothing (an injected
// failure, another desk's change), the derived columns, the audit client,
// the employee's marks, the two S-2240 sequences, the eSocial builders
// handed over through the service registry and the texts of the wait.
#include "medical_record/GravacaoFicha.h"
#include "medical_record/NovaFicha.h"

#include "../pcmso/AnosBaseFixture.h"
#include "CenarioGravacao.h"
#include "Retrato.h"
#include "core/DMBase.h"
#include "core/RegistroServicos.h"
#include "core/ServicosEventos.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/Construtores.h"
#include "support/DialogosRoteiro.h"
#include "support/DmTest.h"
#include "support/InstalacaoGuard.h"
#include "support/ProgressoGravado.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"

#include <QFile>

#include <gtest/gtest.h>

#include <array>

namespace Sql = zk::data::Sql;

namespace {

// These texts are compared whole with the captured dialogs. The first follows the reason when a
// check inside the writing stage refuses, and stands alone when the database itself fails, in both
// cases with nothing saved. The other two accompany a record that was saved, so a test that
// expects one of them also expects gravada to be true.
const QString kErroGravacao = QStringLiteral("Gravação da Ficha Gerou erro.");
const QString kErroS2240 = QStringLiteral("Ocorreram erros ao gerar o evento S2240. Tente Novamente.");
const QString kErroS2220 = QStringLiteral("Ocorreram erros ao gerar o evento S2220. Tente Novamente.");

// Pure rules -----------------------------------------------------------------

TEST(GravacaoFichaRegras, DatasDoExameDaConclusaoEDoRetorno)
{
    // With the exam on 10 March, 0 accepts the dates, 1 refuses the return, 2 refuses the
    // conclusion and 3 is the refusal for a record awaiting results. The return is judged against
    // the conclusion first: two empty dates give 1, although an empty conclusion with a valid
    // return gives 2. With apto 2 the conclusion of 1 March is not reported as 2; the return of 5
    // March, before the exam, gives 3.
    const QDate exame(2025, 3, 10);
    const struct {
        QDate conclusao, retorno;
        int apto;
        int esperado;
    } casos[] = {
        { QDate(2025, 3, 10), QDate(2026, 3, 10), 0, 0 }, { QDate(2025, 3, 9), QDate(2026, 3, 10), 0, 2 },
        { QDate(2025, 3, 9), QDate(2026, 3, 10), 1, 2 }, { QDate(2025, 3, 9), QDate(2026, 3, 10), -1, 2 },
        { QDate(2025, 3, 10), QDate(2025, 3, 10), 0, 1 }, // return equal to the conclusion
        { QDate(), QDate(), 0, 1 }, // both empty
        { QDate(2025, 3, 12), QDate(), 0, 1 }, { QDate(), QDate(2026, 3, 10), 0, 2 },
        { QDate(2025, 3, 1), QDate(2025, 3, 5), 2, 3 }, // awaiting results: the return still after the exam
    };
    for (const auto& k : casos)
        EXPECT_EQ(GravacaoFicha::testeDatas(exame, k.conclusao, k.retorno, k.apto), k.esperado)
            << k.conclusao.toString().toStdString() << " " << k.retorno.toString().toStdString() << " " << k.apto;
}

// The expected flag is 1 to bill, 2 not to bill and 0 while undecided. Each row gives the flag the
// record already has, the index chosen on the screen, the two installation switches and the exam
// type, so that the rule deciding a case can be read from the columns that differ between rows.
TEST(GravacaoFichaRegras, BandeiraDeFaturamento)
{
    // Type "5" bills whatever was stored or chosen, so a stored 2 with index 1 still gives 1.
    // Agreement billing takes the choice alone, as index plus one: 0 gives 1, 1 gives 2 and -1
    // gives 0. Under varianteD index 0 bills, while index 1 keeps a stored 2 but turns a stored 0
    // into 1. With neither switch on, the stored 2 stays.
    const struct {
        int atual, indice;
        bool convenios, varianteD;
        const char* tipo;
        int esperado;
    } casos[] = {
        { 0, 0, false, false, "5", 1 }, // AVALIAÇÃO CLÍNICA bills
        { 2, 1, false, false, "5", 1 }, { 0, 1, true, false, "1", 2 }, // agreement billing, "Não Faturar"
        { 0, 0, true, false, "1", 1 }, { 1, -1, true, false, "1", 0 }, // no choice: undecided
        { 2, 0, false, true, "1", 1 }, // VARIANTE_D, "Faturar"
        { 2, 1, false, true, "1", 2 }, { 0, 1, false, true, "1", 1 }, // nothing to keep: bill
        { 2, 1, false, false, "1", 2 }, // the record's own flag stands
    };
    for (const auto& k : casos)
        EXPECT_EQ(GravacaoFicha::faturar(k.atual, k.indice, k.convenios, k.varianteD, QString::fromLatin1(k.tipo)),
            k.esperado)
            << k.atual << " " << k.indice << " " << k.convenios << " " << k.varianteD << " " << k.tipo;
    // Types "5" and "P" bring a situation of their own; an occupational type such as "1" gives an
    // empty string, so the situation chosen on the screen can stand. ClienteDaAuditoria sees the
    // "V" reach the database.
    EXPECT_EQ(GravacaoFicha::situacaoNaoOcupacional(QStringLiteral("5")), QStringLiteral("V"));
    EXPECT_EQ(GravacaoFicha::situacaoNaoOcupacional(QStringLiteral("P")), QStringLiteral("P"));
    EXPECT_EQ(GravacaoFicha::situacaoNaoOcupacional(QStringLiteral("1")), QString());
}

TEST(GravacaoFichaRegras, MatriculaDoEmpregadoEDescricaoDaReadmissao)
{
    // A registration counts as missing when it is empty or holds only blanks or only zeros. It is
    // text, not a number: the letter in "00A0" makes it present, and leading zeros do not matter
    // as long as another digit follows, as in "0001".
    for (const auto& [m, ausente] : { std::pair { "0000", true }, std::pair { "", true }, std::pair { "  ", true },
             std::pair { "00A0", false }, std::pair { "0001", false } })
        EXPECT_EQ(GravacaoFicha::matriculaAusente(QString::fromLatin1(m)), ausente) << m;
    // The three codes are padded with zeros to six digits, so employee 42 becomes 000042 and
    // function 7 becomes 000007. The spacing is part of the expected text: there is a space after
    // "EMPREGADO:" but none after "FUNCAO:" or "SETOR:". SequenciaDaReadmissao finds the same
    // layout in the stored sequence.
    const QString d = GravacaoFicha::descricaoReadmissao(QDate(2025, 4, 2), 42, QStringLiteral("PERIÓDICO"), 7,
        QStringLiteral("OPERADOR"), 3, QStringLiteral("PRODUCAO"));
    EXPECT_EQ(d,
        QStringLiteral("READMISSAO: 02/04/2025 EMPREGADO: 000042 EXAME: PERIÓDICO FUNCAO:000007 OPERADOR "
                       "SETOR:000003 PRODUCAO"));
    // The function name alone has 300 characters here, so the text has to be cut. The limit holds
    // for the whole description, 199 characters with its labels and codes, not for the name.
    EXPECT_EQ(GravacaoFicha::descricaoReadmissao(QDate(2025, 4, 2), 42, QStringLiteral("PERIÓDICO"), 7,
                  QString(300, QLatin1Char('F')), 3, QStringLiteral("S"))
                  .size(),
        199);
}

// The save on a database ----------------------------------------------------------

class GravacaoFichaTest : public zktest::DmTest {
protected:
    // Builds the common scene in order of dependence: the client, sector and function come first,
    // then the module is prepared for that client, then the employee is created inside them. The
    // service registry is emptied before all this, so that a test which registers no builder
    // really runs without one.
    void SetUp() override
    {
        zktest::DmTest::SetUp();
        auto& c = con();
        Servicos::remove();
        const zktest::gravacao::Cenario k = zktest::gravacao::cria(c);
        cliente = k.cliente;
        setor = k.setor;
        funcao = k.funcao;
        zktest::gravacao::preparaDm(*dm, cliente);
        // Registration 77 is neither blank nor all zeros, so the rule about a missing registration
        // stays quiet unless a test overwrites this value.
        empregado = zktest::makeEmployee(c, cliente,
            { { "NOME", "RITA" }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao },
                { "MATRICULA_NO_EMPREGADOR", "77" } });
        // Agent 9001 of risk F is the one the tests add to or remove from a record's risk list.
        Sql::exec(c,
            QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA) "
                           "VALUES (1, 9001, 'F', 'RUIDO', 'RUIDO')"));
    }
    // The registered builders hold references to local variables of the test body, such as its ok
    // flag, and those are already gone when this runs. Emptying the registry here keeps a later
    // save from calling into them.
    void TearDown() override
    {
        Servicos::remove();
        zktest::DmTest::TearDown();
    }
    zk::data::Connection& con() { return dm->dbTolvane(); }
    // A periodic record ready to be saved as Apto: its dates in order and
    // one exam with its result.
    int ficha(const zktest::Campos& mais = {}, const char* resultado = "N")
    {
        // The defaults pass the date rules: the conclusion falls on the exam day and the return a
        // year later. A test that needs a refusal spoils just the field it is about.
        zktest::Campos c = { { "TIPO_EXAME", "1" }, { "DATA_EXAME", QDate(2025, 3, 10) },
            { "DATA_CONCLUSAO", QDate(2025, 3, 10) }, { "DATA_RETORNO", QDate(2026, 3, 10) }, { "SITUACAO", "A" } };
        // The caller's fields are inserted last and replace the default under the same key.
        // Passing an empty QVariant therefore clears a date, which is how the tests build a record
        // without a conclusion or return.
        for (auto it = mais.cbegin(); it != mais.cend(); ++it)
            c.insert(it.key(), it.value());
        const int id = zktest::makeRecord(con(), empregado, c);
        // A null pointer for the result stores NULL and " " stores a blank; both leave the exam
        // pending, which refuses a save with apto 0 or 1. Apto 2, awaiting results, accepts such a
        // record.
        Sql::exec(con(),
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO) VALUES "
                           "(:F, 'AUD', :D, :R)"),
            { { QStringLiteral("F"), id }, { QStringLiteral("D"), QDateTime(QDate(2025, 3, 10), QTime()) },
                { QStringLiteral("R"), resultado ? QVariant(QString::fromLatin1(resultado)) : QVariant() } });
        return id;
    }
    // Plays the part of the editor's fields. The examiner is given by name and the save has to
    // find the id (922 for this name), while the coordinator is given directly by id. Index 0 of
    // the billing choice means bill, and a test sets -1 to leave it unchosen.
    GravacaoFicha::Tela tela(int apto = 0)
    {
        GravacaoFicha::Tela t;
        t.medicoAtual = QStringLiteral("DRA EXAMINA");
        t.indiceApto = apto;
        t.indiceFaturar = 0;
        t.nomeCliente = QStringLiteral("CONSTRUTORA ALFA");
        t.idMedicoCoordenador = 921;
        return t;
    }
    // The save returns its messages in the result, and it is the call to mostra that turns them
    // into dialogs. A test that reads the captured dialogs must therefore go through this helper;
    // one that calls GravacaoFicha::grava directly, as TextosDaEsperaNaOrdem does, has only the
    // returned result to look at.
    GravacaoFicha::Resultado grava(OpenRecord& f, const GravacaoFicha::Tela& t)
    {
        auto r = GravacaoFicha::grava(dm->sessao(), dm->parametros(), dm->cliente().contexto(), f, t);
        zktest::gravacao::mostra(r); // as the editor does
        return r;
    }
    // Opens the record anew from the database, so it saves with no edits pending. Tests that
    // change fields, exams or risks first must open the record themselves and use the other
    // overload.
    GravacaoFicha::Resultado grava(int id, const GravacaoFicha::Tela& t)
    {
        OpenRecord f = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), id);
        return grava(f, t);
    }
    // A column name cannot be bound as a parameter, so it is spliced into the statement. Pass
    // literals only. The value comes back unconverted, which lets the callers tell NULL from an
    // empty text.
    QVariant coluna(int id, const char* col)
    {
        return Sql::value(con(),
            QStringLiteral("SELECT %1 FROM FICHA_MEDICA WHERE ID_FICHA = :F").arg(QLatin1String(col)),
            { { QStringLiteral("F"), id } });
    }
    // Another desk changes the record's remarks and commits.
    void alteraEmOutraMesa(int id)
    {
        // A second connection to the same file stands for the other desk, because a change made
        // through the fixture's own connection would not come from elsewhere. To cause a conflict
        // it has to run after the record under test was opened: that is what makes the values held
        // by the record outdated.
        zk::data::ConnectionParams p;
        p.database = dbPath();
        zk::data::Connection outra(QStringLiteral("outra-mesa"));
        outra.open(p);
        Sql::exec(outra, QStringLiteral("UPDATE FICHA_MEDICA SET OBSERVACOES = 'DA OUTRA' WHERE ID_FICHA = :F"),
            { { QStringLiteral("F"), id } });
    }
    // Both names are bound whichever one the query uses, so a count by employee can leave the id
    // out. A query by :F without an id counts for record 0.
    int conta(const QString& sql, int id = 0)
    {
        return Sql::value(con(), sql, { { QStringLiteral("F"), id }, { QStringLiteral("E"), empregado } }).toInt();
    }
    // The selected client is held in memory, so the updated column has no effect until the client
    // is reloaded. Call this before taking the client's context or opening the record to be saved.
    void eSocial()
    {
        Sql::exec(con(), QStringLiteral("UPDATE CLIENTE SET GERAR_EVENTOS_DO_ESOCIAL = 1 WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), cliente } });
        dm->cliente().recarrega();
    }
    // Gives the employee the initial S-2240 event. SemConstrutorNemEventoInicialNaoHaSequencia
    // shows the dependence: the same record registers no sequence without this row and one
    // sequence with it.
    void eventoInicial(const char* status = "AUTORIZADO")
    {
        Sql::exec(con(),
            QStringLiteral("INSERT INTO ES1_EVENTOS_S_2240 (ID_EVENTO, ID_CLIENTE, ID_EMPREGADO, SEQUENCIA_DESCRICAO, "
                           "MENSAGERIA_STATUS_EVENTO) VALUES (-1, :C, :E, 'INICIAL', :S)"),
            { { QStringLiteral("C"), cliente }, { QStringLiteral("E"), empregado },
                { QStringLiteral("S"), QString::fromLatin1(status) } });
    }
    // What one call to the builder received. The id is the code of the sequence row just
    // registered, which lets a test tie the call to the row it was made for; the connection is not
    // kept.
    struct ChamadaS2240 {
        int cliente, empregado, codigo, id;
        QString tipo;
        QDate data;
    };
    // A builder double: records its calls and answers `ok`.
    QVector<ChamadaS2240>& registraS2240(bool& ok)
    {
        // The answer is captured by reference, so a test can make the builder refuse one save and
        // accept the next by changing its variable. That variable has to live as long as the
        // registration. The returned list is the member itself and keeps growing with later calls.
        std::function<ServicosEventos::GeraEventoS2240> f =
            [this, &ok](zk::data::Connection&, int c, int e, const QString& tipo, int codigo, int id, const QDate& d) {
                chamadasS2240.push_back({ c, e, codigo, id, tipo, d });
                return ok;
            };
        Servicos::registra(ServicosEventos::kGeraEventoS2240, f);
        return chamadasS2240;
    }
    int cliente = 0, setor = 0, funcao = 0, empregado = 0;
    QVector<ChamadaS2240> chamadasS2240;
};

// Follows one ordinary save through everything it writes: the record's columns, its risks, the
// label, the call list, the audit row and the ASO number. A second save then shows which of those
// rows are reused and not added again.
TEST_F(GravacaoFichaTest, PeriodicoAptoComExamesERiscos)
{
    const int id = ficha({ { "STATUS_ATENDIDO", "S" } });
    Sql::exec(con(),
        QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA) "
                       "VALUES (1, 9002, 'Q', 'POEIRA', 'POEIRA')"));
    // This risk is stored before the record is opened, so the edit below is a true replacement:
    // Q/9002 has to be deleted and F/9001 inserted. Checking only that F is present would miss a
    // row left behind, hence the later count of all the record's risks.
    Sql::exec(con(),
        QStringLiteral("INSERT INTO FICHA_MEDICA_RISCOS (ID_FICHA, ID_RISCO, ID_AGENTE) VALUES (:F, 'Q', 9002)"),
        { { QStringLiteral("F"), id } });
    zktest::DialogosGuard dialogos;
    OpenRecord f = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), id);
    f.removeAgente(QStringLiteral("Q"), 9002);
    ASSERT_TRUE(f.incluiAgente(con(), { QStringLiteral("F"), 9001, QString(), QStringLiteral("RUIDO") }));
    GravacaoFicha::Tela t = tela();
    // The array counts from 0 and the stored text is read by position, so index 1 is the second
    // statement and index 9 the tenth. The rest are false and must still be written, as "NN".
    TiposFicha::Aptidoes a {};
    a[1] = true; // message index 1
    a[9] = true; // electricity
    t.aptidoes = a;
    const QString antes = QTime::currentTime().toString(QStringLiteral("hh:mm"));
    const auto r = grava(f, t);
    const QString depois = QTime::currentTime().toString(QStringLiteral("hh:mm"));
    ASSERT_TRUE(r.gravada) << dialogos->textos().join(u'|').toStdString();
    EXPECT_TRUE(dialogos->mostrados.isEmpty()) << dialogos->textos().join(u'|').toStdString();

    EXPECT_EQ(coluna(id, "SITUACAO").toString().trimmed(), QStringLiteral("A"));
    // The screen gave only the name "DRA EXAMINA"; 922 shows that the save looked it up. The
    // coordinator's 921 came ready from the screen, and 731 is the operator logged in.
    EXPECT_EQ(coluna(id, "ID_MEDICO_EXAMINADOR").toInt(), 922);
    EXPECT_EQ(coluna(id, "ID_MEDICO_COORDENADOR_PCMSO").toInt(), 921);
    EXPECT_EQ(coluna(id, "ID_ATENDENTE").toInt(), 731);
    EXPECT_EQ(coluna(id, "NOME_CLIENTE").toString().trimmed(), QStringLiteral("CONSTRUTORA ALFA"));
    const QString hora = coluna(id, "HORA_ATENDIMENTO").toString();
    EXPECT_TRUE(hora == antes || hora == depois) << hora.toStdString();
    // The release time was empty before, so it is filled now, and it must equal the attendance
    // time exactly: both columns take the same reading of the clock, even if the minute turns
    // during the save.
    EXPECT_EQ(coluna(id, "HORA_A_LIBERAR_ASO").toString(), hora);
    // The statements by position: tokens 2 and 10 "SS", the fifteen others "NN".
    const QString apt = coluna(id, "APTO_TRABALTU_ESPCONF_ROMBERG").toString();
    // Seventeen marks of two letters with a separator between them make 17 * 2 + 16 = 50
    // characters, so mark k starts at k * 3. The tenth, with k = 9, is read from position 27.
    ASSERT_EQ(apt.size(), 50);
    for (int k = 0; k < 17; ++k)
        EXPECT_EQ(apt.mid(k * 3, 2), (k == 1 || k == 9) ? QStringLiteral("SS") : QStringLiteral("NN")) << k;
    // Its risks replaced, the label, the call list, the audit and the ASO number.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA_RISCOS WHERE ID_FICHA = :F AND ID_RISCO = 'F' "
                                   "AND ID_AGENTE = 9001"),
                  id),
        1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA_RISCOS WHERE ID_FICHA = :F"), id), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ETIQUETAS_ADMISSIONAL WHERE ID_EMPREGADO = :E")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LISTA_CHAMADA WHERE ID_FICHA = :F AND ATENDIDO = 'S' AND "
                                   "ID_MEDICO = 922 AND TIPO_DE_EXAME = '1'"),
                  id),
        1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TCP_IP_CONTROL WHERE ID_FICHA_MEDICA = :F AND TIPO_ACESSO = "
                                   "'ALT_FICHA_MEDICA' AND DADOS1 = 'CONSTRUTORA ALFA'"),
                  id),
        1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ASO_NUMERO_CONTROLE WHERE ID_FICHA = :F"), id), 1);

    // Saving again updates the one call-list row and keeps the ASO number.
    const auto r2 = grava(id, tela());
    ASSERT_TRUE(r2.gravada) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LISTA_CHAMADA WHERE ID_FICHA = :F"), id), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ASO_NUMERO_CONTROLE WHERE ID_FICHA = :F"), id), 1);
}

// Checks how the attendance status decides the two times of the record. Each case starts from a
// known attendance time, which makes it possible to tell a time that was rewritten from one that
// was cleared or left alone.
TEST_F(GravacaoFichaTest, HorasDoAtendimentoPelaSituacao)
{
    // "L" clears the attendance time and stamps the release. "S" stamps the attendance but keeps a
    // release time already there: 07:15 survives, and only an empty one is filled. "N" clears
    // both. "X" stands for a status outside these and leaves 06:00 and 07:15 as they were.
    const struct {
        const char* status;
        const char* liberarAntes;
        bool atendimento; // HORA_ATENDIMENTO gets the time
        const char* liberar; // "t": the time, "": null, other: kept
    } casos[] = {
        { "L", nullptr, false, "t" },
        { "S", "07:15", true, "07:15" },
        { "S", nullptr, true, "t" },
        { "N", "07:15", false, "" },
        { "X", "07:15", false, "07:15" },
    };
    zktest::DialogosGuard dialogos;
    for (const auto& k : casos) {
        const int id = ficha({ { "STATUS_ATENDIDO", k.status }, { "HORA_ATENDIMENTO", "06:00" },
            { "HORA_A_LIBERAR_ASO", k.liberarAntes ? QVariant(QString::fromLatin1(k.liberarAntes)) : QVariant() } });
        // The save's clock reads between these two (a minute may turn meanwhile).
        const QString antes = QTime::currentTime().toString(QStringLiteral("hh:mm"));
        ASSERT_TRUE(grava(id, tela()).gravada) << k.status;
        const QString depois = QTime::currentTime().toString(QStringLiteral("hh:mm"));
        const auto agora = [&](const QString& t) { return t == antes || t == depois; };
        const QString at = coluna(id, "HORA_ATENDIMENTO").toString();
        // Of the statuses that do not stamp the attendance time, only "X" keeps the 06:00 it
        // started with; for "L" and "N" the column must be NULL, not merely an empty text.
        if (k.atendimento)
            EXPECT_TRUE(agora(at)) << k.status << " " << at.toStdString();
        else if (QByteArray(k.status) == "X")
            EXPECT_EQ(at, QStringLiteral("06:00"));
        else
            EXPECT_TRUE(coluna(id, "HORA_ATENDIMENTO").isNull()) << k.status;
        const QVariant lib = coluna(id, "HORA_A_LIBERAR_ASO");
        if (QByteArray(k.liberar) == "t")
            EXPECT_TRUE(agora(lib.toString())) << k.status << " " << lib.toString().toStdString();
        else if (QByteArray(k.liberar).isEmpty())
            EXPECT_TRUE(lib.isNull()) << k.status;
        else
            EXPECT_EQ(lib.toString(), QString::fromLatin1(k.liberar)) << k.status;
    }
}

// Every refusal leaves the database as it was.
TEST_F(GravacaoFichaTest, RecusasNaoGravamNada)
{
    auto& c = con();
    // Partner client 5 exists so that the case asking for client 6 fails because that one is
    // unknown, not because the table is empty.
    Sql::exec(c, QStringLiteral("INSERT INTO CLIENTE_PARCEIRA (ID_CLIENTE, RAZAO_SOCIAL) VALUES (5, 'PARCEIRA')"));
    // Each case prepares the database, returns the id of its record and names the start of the
    // first message together with the field the refusal points at. An empty campo means that the
    // refusal points at no field.
    const struct {
        const char* nome;
        std::function<int()> prepara;
        int apto;
        QString mensagem;
        GravacaoFicha::CampoRecusa campo;
    } casos[] = {
        { "exame pendente: nulo", [&] { return ficha({}, nullptr); }, 0,
            QStringLiteral("Exames Complementares pendentes."), {} },
        { "exame pendente: em branco", [&] { return ficha({}, " "); }, 1,
            QStringLiteral("Exames Complementares pendentes."), {} },
        { "datas: conclusão antes do exame",
            [&] {
                return ficha({ { "DATA_CONCLUSAO", QDate(2025, 3, 9) } });
            },
            0, QStringLiteral("A data da conclusão deve ser maior ou igual a data do exame."),
            GravacaoFicha::CampoRecusa::DataConclusao },
        { "datas: nenhuma",
            [&] {
                return ficha({ { "DATA_CONCLUSAO", QVariant() }, { "DATA_RETORNO", QVariant() } });
            },
            0, QStringLiteral("A data do retorno deve ser maior que a data da conclusão."),
            GravacaoFicha::CampoRecusa::DataConclusao },
        { "parceira ausente",
            [&] {
                Sql::exec(c, QStringLiteral("UPDATE CLIENTE SET COORDENACAO_TIPO = 2 WHERE ID_CLIENTE = :C"),
                    { { QStringLiteral("C"), cliente } });
                return ficha();
            },
            0, QStringLiteral("Favor preencher o campo \"Cliente da Empresa Parceira\""),
            GravacaoFicha::CampoRecusa::ClienteParceira },
        { "parceira desconhecida",
            [&] {
                Sql::exec(c, QStringLiteral("UPDATE CLIENTE SET COORDENACAO_TIPO = 2 WHERE ID_CLIENTE = :C"),
                    { { QStringLiteral("C"), cliente } });
                return ficha({ { "ID_CLIENTE_PARCERIA", 6 } });
            },
            0, QStringLiteral("Cliente da empresa parceira não cadastrado"), {} },
        { "eSocial: coordenador incompleto",
            [&] {
                eSocial();
                Sql::exec(c, QStringLiteral("UPDATE MEDICO SET RESPREG_UFOC = ' ' WHERE ID_MEDICO = 921"));
                return ficha();
            },
            0,
            QStringLiteral("O cadastro do médico selecionado, responsável pelo PCMSO está incompleto.\nVerifique a "
                           "identificação do Órgão de Classe, CRM e UF-CRM.\nUtilize o botão \"Profissionais\" no "
                           "rodapé desta página para isso."),
            {} },
    };
    for (const auto& k : casos) {
        // The cases share one database, so whatever an earlier one changed in the client or the
        // doctors is put back first. The client held in memory has to be reset too, since
        // eSocial() changes it as well as the column.
        Sql::exec(c, QStringLiteral("UPDATE CLIENTE SET COORDENACAO_TIPO = 1, GERAR_EVENTOS_DO_ESOCIAL = 0"));
        Sql::exec(c, QStringLiteral("UPDATE MEDICO SET RESPREG_UFOC = 'SP'"));
        dm->cliente().semEventoseSocial();
        const int id = k.prepara();
        OpenRecord f = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), id);
        // The added risk gives the save something to write. Without a pending change, a save that
        // wrote its risks before running the checks could still leave the database looking
        // untouched.
        f.incluiAgente(c, { QStringLiteral("F"), 9001, QString(), QStringLiteral("RUIDO") });
        // Taken after the preparation and just before the save, so the case's own inserts and
        // updates do not appear as differences.
        const retrato::Retrato antes = retrato::tira(c);
        zktest::DialogosGuard dialogos;
        const auto r = grava(f, tela(k.apto));
        EXPECT_FALSE(r.gravada) << k.nome;
        EXPECT_EQ(retrato::diferencas(antes, retrato::tira(c)), QStringList()) << k.nome;
        ASSERT_FALSE(dialogos->mostrados.isEmpty()) << k.nome;
        // Only the beginning is compared, because the message for pending exams goes on with a
        // second sentence. DuasFalhasRecusaAPrimeira compares the same messages whole.
        EXPECT_TRUE(dialogos->textos().first().startsWith(k.mensagem))
            << k.nome << ": " << dialogos->textos().join(u'|').toStdString();
        EXPECT_EQ(r.campo, k.campo) << k.nome;
        // The checks inside the writing stage also say the save failed.
        if (QByteArray(k.nome).startsWith("exame") || QByteArray(k.nome).startsWith("eSocial")) {
            EXPECT_EQ(dialogos->textos().last(), kErroGravacao) << k.nome;
        }
    }
}

// A record failing two checks is refused by the one the save runs first,
// with the warnings met before it; nothing is written.
TEST_F(GravacaoFichaTest, DuasFalhasRecusaAPrimeira)
{
    auto& c = con();
    zktest::InstalacaoGuard inst;
    // The message ends with one line for each exam at fault, as code and description. The record's
    // only exam is AUD, hence the single line here.
    const QString tab27 = QStringLiteral(
        "Existem exames complementares lançados no presente\nAso, cujos códigos de procedimentos não estão "
        "associados\na tabela 27 do eSocial.\nFavor acessar o Cadastro de Exames através do botão \n\"Cadastro de "
        "Exames\", e faça a devida associação dos\ncódigos abaixo:\n\nAUD - AUDIOMETRIA");
    const QString examinador
        = QStringLiteral("Somente o SUPERVISOR ou o profissional médico pode\nalterar o nome do MÉDICO EXAMINADOR");
    const QString retornoConclusao = QStringLiteral("A data do retorno deve ser maior que a data da conclusão.");
    const QString parceira = QStringLiteral("Favor preencher o campo \"Cliente da Empresa Parceira\"");
    const QString financeiro
        = QStringLiteral("Favor informar o financeiro se é paraFATURAR ou NÃO FATURAR o exame clínico atual");
    const QString pendentes
        = QStringLiteral("Exames Complementares pendentes.\nO campo SITUAÇÃO deve ser \"aguardando resultado\"");
    const QString coordenador = QStringLiteral(
        "O cadastro do médico selecionado, responsável pelo PCMSO está incompleto.\nVerifique a identificação do "
        "Órgão de Classe, CRM e UF-CRM.\nUtilize o botão \"Profissionais\" no rodapé desta página para isso.");
    const QString examinadorIncompleto = QStringLiteral(
        "O cadastro do médico examinador selecionado está\nincompleto. Verifique a identificação do Órgão de "
        "Classe, \nCRM e UF-CRM. Utilize o botão \"Profissionais\" no rodapé\ndesta página para isso.");
    const QString matricula = QStringLiteral(
        "Este cliente gera eventos para o eSocial.\nMatricula do Empregado Obrigatoria não informada.");
    auto sql = [&](const char* s) { Sql::exec(c, QString::fromUtf8(s)); };
    // Each of these small functions breaks one check by changing one column. A case combines two
    // of them, or one with spoiled fields of the record, so that two checks would refuse and the
    // order between them shows.
    auto semTabela27 = [&] { sql("UPDATE TIPO_EXAME SET CODIGO_ESOCIAL_TABELA_27 = NULL WHERE CODIGO = 'AUD'"); };
    auto consultorio = [&] { sql("UPDATE PARAMETROS_GERAIS SET MEDICO_CONSULTORIO_VELMORA = 1"); };
    auto coordenadaPorParceira = [&] { sql("UPDATE CLIENTE SET COORDENACAO_TIPO = 2"); };
    auto convenios = [&] { sql("UPDATE PARAMETROS_GERAIS SET FATURAMENTO_POR_CONVENIOS = 1"); };
    const zktest::Campos semDatas { { "DATA_CONCLUSAO", QVariant() }, { "DATA_RETORNO", QVariant() } };
    // Read downwards, the rows walk along the order of the checks: the examiner's change, the
    // dates, the partner client, the billing choice, pending exams, the coordinator, the
    // examiner's data, table 27 and the registration. Under VARIANTE_B table 27 comes before all
    // of these. The last row breaks the registration alone, to show that this check refuses by
    // itself.
    const struct {
        const char* nome;
        std::function<void()> prepara;
        zktest::Campos campos;
        const char* resultado; // of the record's exam
        int apto, faturar;
        // The list is exact in content and order. Refusals before the writing stage show their
        // reason alone; those inside it add the general failure text, so the length of the list
        // also tells where the check runs.
        QStringList mensagens; // all the save shows
    } casos[] = {
        { "tabela 27 antes do examinador",
            [&] {
                inst.define(QStringLiteral("VarianteInstalacao"), QStringLiteral("VARIANTE_B"));
                semTabela27();
                consultorio();
            },
            {}, "N", 0, 0, { tab27 } },
        { "examinador antes das datas", consultorio, semDatas, "N", 0, 0, { examinador } },
        { "datas antes da parceira", coordenadaPorParceira, semDatas, "N", 0, 0, { retornoConclusao } },
        { "parceira antes do financeiro",
            [&] {
                coordenadaPorParceira();
                convenios();
            },
            {}, "N", 0, -1, { parceira } },
        { "financeiro antes dos exames pendentes", convenios, {}, nullptr, 0, -1, { financeiro } },
        { "pendentes antes do coordenador",
            [&] {
                eSocial();
                sql("UPDATE MEDICO SET RESPREG_UFOC = ' ' WHERE ID_MEDICO = 921");
            },
            {}, nullptr, 0, 0, { pendentes, kErroGravacao } },
        { "coordenador antes do examinador",
            [&] {
                eSocial();
                sql("UPDATE MEDICO SET RESPREG_UFOC = ' '");
            },
            {}, "N", 0, 0, { coordenador, kErroGravacao } },
        { "examinador incompleto antes da tabela 27",
            [&] {
                eSocial();
                semTabela27();
                sql("UPDATE MEDICO SET RESPREG_NROC = ' ' WHERE ID_MEDICO = 922");
            },
            {}, "N", 0, 0, { examinadorIncompleto, kErroGravacao } },
        { "o aviso do examinador fica antes da recusa da tabela 27",
            [&] {
                // With doctor 922 deleted, the screen's examiner matches nobody. That only warns,
                // so the save goes on to the table 27 refusal and both messages appear, the
                // warning first.
                eSocial();
                semTabela27();
                sql("DELETE FROM MEDICO WHERE ID_MEDICO = 922");
            },
            {}, "N", 0, 0, { QStringLiteral("Favor selecionar o médico examinador."), tab27, kErroGravacao } },
        { "tabela 27 antes da matrícula",
            [&] {
                eSocial();
                semTabela27();
                inst.define(QStringLiteral("VarianteInstalacao"), QStringLiteral("VARIANTE_D"));
                sql("UPDATE EMPREGADO SET MATRICULA_NO_EMPREGADOR = '000'");
            },
            {}, "N", 0, 0, { tab27, kErroGravacao } },
        { "a matrícula sozinha",
            [&] {
                eSocial();
                inst.define(QStringLiteral("VarianteInstalacao"), QStringLiteral("VARIANTE_D"));
                sql("UPDATE EMPREGADO SET MATRICULA_NO_EMPREGADOR = '000'");
            },
            {}, "N", 0, 0, { matricula, kErroGravacao } },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        // Starts each case from a state in which every check passes: no variant set, switches off,
        // the exam associated, the registration filled in and the doctors complete. Whatever a new
        // case changes has to be put back here too, or it leaks into the cases after it.
        inst.remove(QStringLiteral("VarianteInstalacao"));
        sql("UPDATE PARAMETROS_GERAIS SET MEDICO_CONSULTORIO_VELMORA = 0, FATURAMENTO_POR_CONVENIOS = 0");
        sql("UPDATE CLIENTE SET COORDENACAO_TIPO = 1, GERAR_EVENTOS_DO_ESOCIAL = 0");
        sql("UPDATE TIPO_EXAME SET CODIGO_ESOCIAL_TABELA_27 = '0281' WHERE CODIGO = 'AUD'");
        sql("UPDATE EMPREGADO SET MATRICULA_NO_EMPREGADOR = '77'");
        // One case deletes doctor 922, so a plain update could not bring her back; this statement
        // inserts the row when it is missing and updates it otherwise. The update after it then
        // completes the columns that other cases blank in all doctors.
        sql("UPDATE OR INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, RESPREG_IDEOC, RESPREG_NROC, RESPREG_UFOC) "
            "VALUES (922, 'DRA EXAMINA', 'M', '1', '4321', 'SP') MATCHING (ID_MEDICO)");
        sql("UPDATE MEDICO SET RESPREG_UFOC = 'SP', RESPREG_NROC = '1234'");
        dm->cliente().semEventoseSocial();
        k.prepara();
        const int id = ficha(k.campos, k.resultado);
        // The record is opened only after the preparation, because it takes the general parameters
        // and the client's context as they are at that moment. Opened earlier, it would still
        // carry the settings of the case before.
        OpenRecord f = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), id);
        GravacaoFicha::Tela t = tela(k.apto);
        t.indiceFaturar = k.faturar;
        t.asoModeloCliente = true;
        const retrato::Retrato antes = retrato::tira(c);
        zktest::DialogosGuard dialogos;
        const auto r = grava(f, t);
        EXPECT_FALSE(r.gravada);
        // The whole list is compared, so a second refusal reported after the first would fail
        // here, and so would a missing warning.
        EXPECT_EQ(dialogos->textos(), k.mensagens);
        EXPECT_EQ(retrato::diferencas(antes, retrato::tira(c)), QStringList());
    }
}

// The table-27 lines of a record mixing an associated exam, exams without a
// code (sent to eSocial or not), exams whose code table 27 does not know
// (sent or not) and an exam type that no longer exists, by the ASO's choice
// of printing the table-27 names (the clinic's or the client's).
TEST_F(GravacaoFichaTest, Tabela27DosCodigosDosExames)
{
    auto& c = con();
    // The four types cover the combinations. ECG has no code and is sent to eSocial; EEG has a
    // blank code and is not sent. RXT has an unknown code and NULL in the column that turns
    // sending off; HEM has an unknown code and is marked as not sent.
    Sql::exec(c,
        QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS, "
                       "CODIGO_ESOCIAL_TABELA_27, NAO_GERAR_EVENTO_ESOCIAL) VALUES "
                       "(1, 'COMPLEMENT', 'ECG', 'ELETROCARDIOGRAMA', '', NULL, 0)"));
    Sql::exec(c,
        QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS, "
                       "CODIGO_ESOCIAL_TABELA_27, NAO_GERAR_EVENTO_ESOCIAL) VALUES "
                       "(1, 'COMPLEMENT', 'EEG', 'ELETROENCEFALOGRAMA', '', ' ', 1)"));
    Sql::exec(c,
        QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS, "
                       "CODIGO_ESOCIAL_TABELA_27, NAO_GERAR_EVENTO_ESOCIAL) VALUES "
                       "(1, 'COMPLEMENT', 'RXT', 'RAIO X DE TORAX', '', 'X999', NULL)"));
    Sql::exec(c,
        QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS, "
                       "CODIGO_ESOCIAL_TABELA_27, NAO_GERAR_EVENTO_ESOCIAL) VALUES "
                       "(1, 'COMPLEMENT', 'HEM', 'HEMOGRAMA', '', 'Z001', 1)"));
    const int id = ficha(); // its AUD is associated with "0281"
    OpenRecord f = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), id);
    // held, not yet stored: one of them twice, one of a type since removed
    for (const char* x : { "RXT", "ECG", "EEG", "HEM", "ZZZ" })
        ASSERT_TRUE(f.incluiExame(QString::fromLatin1(x), QDate(2025, 3, 11))) << x;
    // Copies the last exam and renames it, so that ECG is in the list twice. It must still give a
    // single line in the results below.
    f.exames << f.exames.back();
    f.exames.back().codigo = QStringLiteral("ECG");

    const QString zzz = QStringLiteral("ZZZ - ");
    const QString ecg = QStringLiteral("ECG - ELETROCARDIOGRAMA");
    const QString hem = QStringLiteral("HEM - HEMOGRAMA");
    const QString rxt = QStringLiteral("RXT - RAIO X DE TORAX");
    // An exam without a code is listed only when it is sent to eSocial, so ECG always appears and
    // EEG never does. An unknown code matters only when the table 27 names are printed, and then
    // whether sent or not: HEM and RXT join. porCliente picks whose switch counts; in the first
    // case the client's 1 is ignored and the clinic's 0 decides.
    const struct {
        const char* nome;
        int porCliente, clinica, cliente;
        // The lines follow the descriptions, not the codes: ZZZ has none, because its type no
        // longer exists, and so comes first, before ELETROCARDIOGRAMA, HEMOGRAMA and RAIO X.
        QStringList linhas;
    } casos[] = {
        { "sem nomes da tabela 27", 0, 0, 1, { zzz, ecg } },
        { "a clínica mostra os nomes", 0, 1, 0, { zzz, ecg, hem, rxt } },
        { "o cliente não mostra", 1, 1, 0, { zzz, ecg } },
        { "o cliente mostra", 1, 0, 1, { zzz, ecg, hem, rxt } },
    };
    for (const auto& k : casos) {
        Sql::exec(c,
            QStringLiteral(
                "UPDATE PARAMETROS_GERAIS SET MOSTRAR_EXAMES_TAB27_POR_CLI = :P, ASO_MOSTRAR_EXAMES_TABELA27 = :G"),
            { { QStringLiteral("P"), k.porCliente }, { QStringLiteral("G"), k.clinica } });
        Sql::exec(c, QStringLiteral("UPDATE CLIENTE SET ASO_MOSTRAR_EXAMES_TABELA27 = :M WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("M"), k.cliente }, { QStringLiteral("C"), cliente } });
        OpenRecord g = OpenRecord::abre(
            dm->sessao(), dm->parametros(), dm->cliente().contexto(), id); // the general parameters as they are now
        // The added exams exist only in the list held by f, so the freshly opened record has to
        // take that list over; on its own it would bring back just the stored AUD.
        g.exames = f.exames;
        EXPECT_EQ(GravacaoFicha::ExistemNaoAssociadostab27(dm->sessao(), dm->cliente().id(), g), k.linhas) << k.nome;
    }
    // Every exam fine: no line.
    OpenRecord soAud = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), id);
    EXPECT_EQ(GravacaoFicha::ExistemNaoAssociadostab27(dm->sessao(), dm->cliente().id(), soAud), QStringList());
}

// A dismissal exam awaiting results may not have a conclusion date. The refusal empties the date
// in the open record but writes nothing, so the stored date remains until a later save succeeds.
// That is why the second attempt uses the same open record: one opened again would bring the date
// back and be refused again.
TEST_F(GravacaoFichaTest, DemissionalAguardandoLimpaAConclusao)
{
    const int id = ficha({ { "TIPO_EXAME", "4" }, { "SITUACAO", "X" } });
    OpenRecord f = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), id);
    zktest::DialogosGuard dialogos;
    const retrato::Retrato antes = retrato::tira(con());
    const auto r = grava(f, tela(2));
    EXPECT_FALSE(r.gravada);
    // The flag reports that the date was emptied in the open record, so the screen can follow; f
    // itself already has the empty value.
    EXPECT_TRUE(r.limpaConclusao);
    EXPECT_TRUE(f.valor(QStringLiteral("DATA_CONCLUSAO")).isNull());
    EXPECT_EQ(r.campo, GravacaoFicha::CampoRecusa::DataConclusao);
    EXPECT_TRUE(dialogos->mostrou(
        QStringLiteral("A data da conclusão não deve ser preenchida pois a situação é Aguardando Resultado")));
    EXPECT_EQ(retrato::diferencas(antes, retrato::tira(con())), QStringList());
    // The next click passes and stores the cleared date.
    ASSERT_TRUE(grava(f, tela(2)).gravada) << dialogos->textos().join(u'|').toStdString();
    EXPECT_TRUE(coluna(id, "DATA_CONCLUSAO").isNull());
}

// Covers two different outcomes for the examiner. A name that matches no doctor only warns, even
// for a client with eSocial events, while changing the examiner in the clinic's own office is
// refused to anyone but the supervisor or a medical professional.
TEST_F(GravacaoFichaTest, ExaminadorAusenteSoAvisaEOSupervisorPeloId)
{
    eSocial();
    const int id = ficha();
    zktest::DialogosGuard dialogos;
    GravacaoFicha::Tela t = tela();
    t.medicoAtual = QStringLiteral("NINGUEM");
    ASSERT_TRUE(grava(id, t).gravada) << dialogos->textos().join(u'|').toStdString();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Favor selecionar o médico examinador.")));
    // The record is saved without an examiner. NULL also converts to 0, so this line does not tell
    // the two apart.
    EXPECT_EQ(coluna(id, "ID_MEDICO_EXAMINADOR").toInt(), 0);

    // The clinic's own office: an operator typed as "SUPERVISOR" but logged
    // in as another id may not change the examiner.
    Sql::exec(con(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET MEDICO_CONSULTORIO_VELMORA = 1"));
    dm->cliente().semEventoseSocial();
    // Only the name in the session changes; the user id stays 731. If the check trusted the name,
    // the save below would pass.
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdUsuarioNome = QStringLiteral("SUPERVISOR"); });
    const int outra = ficha({ { "ID_MEDICO_EXAMINADOR", 922 } });
    OpenRecord f = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), outra);
    // The rule applies when the examiner changes. The previous name is set by hand to the stored
    // doctor, and the screen then asks for another one, so the save sees a real change.
    f.MedicoExaminadorAnterior = QStringLiteral("DRA EXAMINA");
    t.medicoAtual = QStringLiteral("DR COORDENA");
    dialogos->mostrados.clear();
    const auto r = grava(f, t);
    EXPECT_FALSE(r.gravada);
    EXPECT_TRUE(r.restauraExaminador);
    EXPECT_TRUE(dialogos->mostrou(
        QStringLiteral("Somente o SUPERVISOR ou o profissional médico pode\nalterar o nome do MÉDICO EXAMINADOR")));
    // The real SUPERVISOR, by id, may.
    Sql::exec(con(), QStringLiteral("UPDATE OPERADORES SET NOME = 'SUPERVISOR' WHERE ID_USUARIO = 731"));
    EXPECT_TRUE(grava(f, t).gravada) << dialogos->textos().join(u'|').toStdString();
}

// The path from the operator to the doctor goes through names: the operator's row points to
// employee 55, and the employee's name JOAO is looked for among the doctors. A name is not a key,
// so the answer is yes only while exactly one active doctor has it.
TEST_F(GravacaoFichaTest, ProfissionalSoComUmNomeAtivo)
{
    auto& c = con();
    Sql::exec(
        c, QStringLiteral("INSERT INTO EMPRESA_FUNCAO (ID_EMPRESA, CODIGO, DESCRICAO) VALUES (1, 9501, 'MEDICO')"));
    Sql::exec(c, QStringLiteral("INSERT INTO SETORES (ID_EMPRESA, CODIGO, DESCRICAO) VALUES (1, 9502, 'CLINICA')"));
    Sql::exec(c,
        QStringLiteral(
            "INSERT INTO FUNCIONARIOS (ID_EMPRESA, CODIGO, NOME, CODIGO_FUNCAO, CODIGO_SETOR) VALUES (1, 55, "
            "'JOAO', 9501, 9502)"));
    Sql::exec(c, QStringLiteral("UPDATE OPERADORES SET ID_FUNCIONARIO = 55 WHERE ID_USUARIO = 731"));
    Sql::exec(c, QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (930, 'JOAO', 'M')"));
    EXPECT_TRUE(IsMedico(c, QStringLiteral("ANA")));
    // Types 'M' and 'E' both count: the inactive 'E' here changes nothing, but the active 'E'
    // added next makes the name ambiguous and turns the answer to false.
    Sql::exec(c, QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO) VALUES (931, 'JOAO', 'E', 1)"));
    EXPECT_TRUE(IsMedico(c, QStringLiteral("ANA"))); // an inactive namesake does not count
    Sql::exec(c, QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (932, 'JOAO', 'E')"));
    EXPECT_FALSE(IsMedico(c, QStringLiteral("ANA"))); // two active: which one is he?
}

// Makes the database refuse a row late in the writing stage, when earlier tables have already been
// written, and then compares the whole database with its state before the save. Only a single
// transaction around all the writes can pass this.
TEST_F(GravacaoFichaTest, FalhaNoMeioNaoDeixaNada)
{
    auto& c = con();
    const int id = ficha();
    Sql::exec(c,
        QStringLiteral("INSERT INTO FICHA_MEDICA_RISCOS (ID_FICHA, ID_RISCO, ID_AGENTE) VALUES (:F, 'F', 9001)"),
        { { QStringLiteral("F"), id } });
    // The call list refuses its row: after the risks, the record and the label.
    Sql::exec(c, QStringLiteral("CREATE EXCEPTION ZK_TESTE_FALHA 'falha injetada'"));
    Sql::exec(c,
        QStringLiteral("CREATE TRIGGER ZK_TESTE_FALHA_LISTA FOR LISTA_CHAMADA BEFORE INSERT AS BEGIN EXCEPTION "
                       "ZK_TESTE_FALHA; END"));
    OpenRecord f = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), id);
    // Two pending changes, a removed risk and a new remark, make sure there are writes to undo by
    // the time the trigger fires. Without them the risks and the remark would look the same
    // whether or not the rollback worked.
    f.removeAgente(QStringLiteral("F"), 9001);
    f.define(QStringLiteral("OBSERVACOES"), QStringLiteral("NOVA"));
    // Firebird generators are not part of a transaction: numbers drawn during the failed save stay
    // drawn after the rollback. Their entries are therefore left out on both sides. erase returns
    // the next entry, so the loop must not advance again after removing one.
    auto semGeradores = [](retrato::Retrato r) {
        for (auto it = r.begin(); it != r.end();)
            it = it.key().startsWith(QLatin1String("gen:")) ? r.erase(it) : std::next(it);
        return r;
    };
    const retrato::Retrato antes = semGeradores(retrato::tira(c));
    zktest::DialogosGuard dialogos;
    const auto r = grava(f, tela());
    EXPECT_FALSE(r.gravada);
    // The user sees only the general text; the wording of the database exception does not reach
    // the dialog.
    EXPECT_EQ(dialogos->textos(), QStringList { kErroGravacao });
    EXPECT_EQ(retrato::diferencas(antes, semGeradores(retrato::tira(c))), QStringList());
}

// The order of the steps makes the conflict: the record is opened and edited here, then the other
// desk commits, then this desk saves. The save has to notice that the stored row is no longer the
// one it read and refuse, leaving the other desk's remark in place.
TEST_F(GravacaoFichaTest, AlteracaoDeOutraMesaRecusada)
{
    const int id = ficha();
    OpenRecord f = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), id);
    f.define(QStringLiteral("OBSERVACOES"), QStringLiteral("DESTA MESA"));
    alteraEmOutraMesa(id);
    // Taken after the other desk's commit, so that change belongs to the expected state and only
    // writes by the refused save would show as differences.
    const retrato::Retrato antes = retrato::tira(con());
    zktest::DialogosGuard dialogos;
    EXPECT_FALSE(grava(f, tela()).gravada);
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente.")));
    EXPECT_EQ(retrato::diferencas(antes, retrato::tira(con())), QStringList());
    EXPECT_EQ(coluna(id, "OBSERVACOES").toString(), QStringLiteral("DA OUTRA"));
}

// A new record created from the dialog's request and saved at once, as the
// editor does: every row the two write is written once (the record's INSERT
// carries the completed answers; the scope's risks, unchanged, are not written
// again), and the lists the creation hands over are the stored ones, the
// scope's and a hook's rows included, so the save finds no other desk's change.
TEST_F(GravacaoFichaTest, NovaFichaCriadaEGravadaEscreveCadaLinhaUmaVez)
{
    zktest::DialogosGuard dialogos;
    auto& c = con();
    Sql::exec(c,
        QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS, "
                       "CODIGO_ESOCIAL_TABELA_27) VALUES (1, 'COMPLEMENT', 'ECG', 'ELETROCARDIOGRAMA', '', '0281')"));
    // Prepares the scope the new record is filled from: a 2025 group for the employee's sector and
    // function, with AUD due in a periodic exam and risk F/9001. These should reach the record
    // without being asked for in the request.
    escopoteste::anoBase(c, cliente, 2025);
    const int grupo = escopoteste::grupo(c, cliente, setor, 2025, QStringLiteral("G"), { funcao });
    Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, ADMISSIONAL, PERIODICO, MUDANCA, RETORNO, "
                       "DEMISSIONAL, MESES_APOS_ADMISSAO, MESES_PERIODICIDADE) VALUES (:E, 'AUD', 'S', 'S', 'S', "
                       "'S', 'S', 12, 12)"),
        { { QStringLiteral("E"), grupo } });
    Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_RISCOS_AGENTES (ID_ESCOPO, ID_RISCO, ID_AGENTE) VALUES (:E, 'F', 9001)"),
        { { QStringLiteral("E"), grupo } });
    // The attachment's row writes so far: inserts, updates, deletes.
    const auto escritas = [&] {
        // Firebird freezes the monitoring tables at their first read in a transaction, so reading
        // twice in one transaction would return the same counts and every difference would be
        // zero. Each reading therefore starts and ends its own.
        zk::data::Transaction t(c); // a monitoring snapshot of its own
        const auto r = Sql::rows(c,
            QStringLiteral("SELECT S.MON$RECORD_INSERTS, S.MON$RECORD_UPDATES, S.MON$RECORD_DELETES FROM "
                           "MON$ATTACHMENTS A JOIN MON$RECORD_STATS S ON S.MON$STAT_ID = A.MON$STAT_ID "
                           "WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION"));
        t.commit();
        return std::array<qint64, 3> { r.at(0).value(0).toLongLong(), r.at(0).value(1).toLongLong(),
            r.at(0).value(2).toLongLong() };
    };
    // The counters run for the whole life of the connection, so only the difference between two
    // readings tells what happened in between. Any other write placed between the readings would
    // be counted as well.
    const auto delta = [](const std::array<qint64, 3>& a, const std::array<qint64, 3>& b) {
        return std::array<qint64, 3> { b[0] - a[0], b[1] - a[1], b[2] - a[2] };
    };

    NovaFicha::Contexto ctx;
    ctx.empregado = NovaFicha::empregado(c, empregado);
    ctx.dataAtual = QDate(2025, 3, 10);
    NovaFicha::Pedido p;
    p.tipo = QStringLiteral("1");
    p.dataExame = QDate(2025, 3, 10);
    p.proximoPeriodico = QDate(2026, 3, 10);
    p.idMedicoCoordenador = 921;
    OpenRecord::Ganchos g;
    // The hook adds an exam directly in the database during the creation, behind the open record's
    // back. The record must read it back, or the first save would take the extra row for another
    // desk's change.
    g.escopo = [](zk::data::Connection& c, int id) {
        Sql::exec(c,
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, PADRAO) VALUES "
                           "(:F, 'ECG', '2025-03-10', 'N')"),
            { { QStringLiteral("F"), id } });
    };
    const auto antes = escritas();
    OpenRecord f = OpenRecord::cria(
        dm->sessao(), dm->parametros(), dm->cliente().contexto(), dm->Cliente_Avulso_Particular, ctx, p, g);
    const auto criacao = delta(antes, escritas());
    // The record, its scope exam and risk, the hook's exam, the ASO number,
    // the audit row and the admission label; nothing written twice.
    EXPECT_EQ(criacao, (std::array<qint64, 3> { 7, 0, 0 }));
    EXPECT_EQ(f.valor(QStringLiteral("FICHA_MEMO14")).toString(), QStringLiteral("emitido aso"));
    // The exams are sorted because their order in the list is not part of what is checked; only
    // the presence of both the scope's AUD and the hook's ECG matters.
    QStringList exames;
    for (const OpenRecord::Exame& x : f.exames)
        exames << x.codigo;
    exames.sort();
    EXPECT_EQ(exames, QStringList({ QStringLiteral("AUD"), QStringLiteral("ECG") }));
    // No exam or risk is waiting to be inserted, and the stored lists below already hold the rows.
    // The next save compares the database with those lists, so they must match it from the start.
    EXPECT_TRUE(f.examesNovos.isEmpty());
    ASSERT_EQ(f.riscos.size(), 1);
    EXPECT_TRUE(f.riscosNovos.isEmpty());
    EXPECT_EQ(f.examesGravados.rows.size(), 2);
    EXPECT_EQ(f.riscosGravados.rows.size(), 1);

    const auto meio = escritas();
    // Saved as awaiting results, because neither exam has one yet; apto 0 would be refused for
    // pending exams. The open record from the creation is used as it is, without reading it again.
    ASSERT_TRUE(grava(f, tela(2)).gravada) << qPrintable(dialogos->textos().join(QLatin1Char('|')));
    // The record's columns, the call-list row and the audit row.
    EXPECT_EQ(delta(meio, escritas()), (std::array<qint64, 3> { 2, 1, 0 }));
    const QVariantMap ficha { { QStringLiteral("F"), f.idFicha() } };
    EXPECT_EQ(
        Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA_RISCOS WHERE ID_FICHA = :F"), ficha).toInt(),
        1);
    EXPECT_EQ(
        Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F"), ficha).toInt(),
        2);
    // A risk removed afterwards is written: the next save checks against the list the first one left.
    f.removeAgente(QStringLiteral("F"), 9001);
    ASSERT_TRUE(grava(f, tela(2)).gravada) << qPrintable(dialogos->textos().join(QLatin1Char('|')));
    EXPECT_EQ(
        Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA_RISCOS WHERE ID_FICHA = :F"), ficha).toInt(),
        0);
}

// Checks which client the audit row names. For the client that stands for people without a
// contract, it is the occasional client of the record; for any other, the selected client itself.
TEST_F(GravacaoFichaTest, ClienteDaAuditoria)
{
    auto& c = con();
    // The configured name is the same as that of the client created below, and this match is what
    // marks that client as the one without a contract.
    Sql::exec(c,
        QStringLiteral("UPDATE PARAMETROS_GERAIS SET AVULSO_CADASTRADO = 1, NOME_CLIENTE_SEM_CONTRATO = "
                       "'PARTICULAR'"));
    Sql::exec(c, QStringLiteral("INSERT INTO CLIENTE_AVULSO (ID_CLIENTE, RAZAO_SOCIAL) VALUES (44, 'PADARIA')"));
    const int particular = zktest::makeClient(c, { { "RAZAO_SOCIAL", "PARTICULAR" } });
    const int paciente = zktest::makeEmployee(c, particular, { { "NOME", "JOSE" } });
    // Both records carry occasional client 44, but only the first case may use it: the audit then
    // has id 44 and the text A-(PADARIA). In the second case 44 is ignored and the registered
    // client's own id and name are kept.
    const struct {
        const char* nome;
        int idCliente, idEmpregado;
        QString razaoSel;
        int esperadoCliente;
        QString esperadoDados1;
    } casos[] = {
        { "avulso", particular, paciente, QStringLiteral("PARTICULAR"), 44, QStringLiteral("A-(PADARIA)") },
        { "cadastrado", cliente, empregado, QStringLiteral("CONSTRUTORA ALFA"), cliente,
            QStringLiteral("CONSTRUTORA ALFA") },
    };
    zktest::DialogosGuard dialogos;
    for (const auto& k : casos) {
        dm->cliente().seleciona(k.idCliente);
        EXPECT_EQ(dm->cliente().razaoSocial(), k.razaoSel) << k.nome;
        const int id = zktest::makeRecord(c, k.idEmpregado,
            { { "TIPO_EXAME", "5" }, { "DATA_EXAME", QDate(2025, 3, 10) }, { "ID_CLIENTE_AVULSO", 44 } });
        ASSERT_TRUE(grava(id, tela()).gravada) << k.nome << dialogos->textos().join(u'|').toStdString();
        const auto a = Sql::rows(c,
            QStringLiteral("SELECT ID_CLIENTE, DADOS1 FROM TCP_IP_CONTROL WHERE ID_FICHA_MEDICA = :F AND TIPO_ACESSO "
                           "= 'ALT_FICHA_MEDICA'"),
            { { QStringLiteral("F"), id } });
        ASSERT_EQ(a.size(), 1u) << k.nome;
        EXPECT_EQ(a.front().value(0).toInt(), k.esperadoCliente) << k.nome;
        EXPECT_EQ(a.front().value(1).toString().trimmed(), k.esperadoDados1) << k.nome;
        // AVALIAÇÃO CLÍNICA: closed and billed.
        EXPECT_EQ(coluna(id, "SITUACAO").toString().trimmed(), QStringLiteral("V")) << k.nome;
        EXPECT_EQ(coluna(id, "FATURAR").toInt(), 1) << k.nome;
    }
}

// The dismissal mark in the employee's row follows his latest record, not the one being saved. Two
// saves of the same exam type show it: the older dismissal leaves the mark alone and the newer one
// sets it.
TEST_F(GravacaoFichaTest, MarcasDoEmpregadoSeguemAUltimaFicha)
{
    auto& c = con();
    // Awaiting results is the way to save a dismissal here, and it demands an empty conclusion, so
    // the dates are cleared from the start.
    const int demissao = ficha({ { "TIPO_EXAME", "4" }, { "DATA_EXAME", QDate(2024, 5, 1) },
        { "DATA_CONCLUSAO", QVariant() }, { "DATA_RETORNO", QVariant() }, { "SITUACAO", "X" } });
    ficha({ { "TIPO_EXAME", "0" }, { "DATA_EXAME", QDate(2025, 3, 10) } });
    // Puts the employee in the state of someone readmitted, whatever creating the two records left
    // in his row, so a mark found after the save can only come from the save.
    Sql::exec(c, QStringLiteral("UPDATE EMPREGADO SET DEMITIDO = NULL, DATA_DEMISSAO = NULL WHERE CODIGO = :E"),
        { { QStringLiteral("E"), empregado } });
    zktest::DialogosGuard dialogos;
    // Saving the old dismissal of a readmitted employee does not dismiss him.
    ASSERT_TRUE(grava(demissao, tela(2)).gravada) << dialogos->textos().join(u'|').toStdString();
    EXPECT_TRUE(Sql::value(
        c, QStringLiteral("SELECT DEMITIDO FROM EMPREGADO WHERE CODIGO = :E"), { { QStringLiteral("E"), empregado } })
                    .isNull());
    // A new latest dismissal does.
    const int nova = ficha({ { "TIPO_EXAME", "4" }, { "DATA_EXAME", QDate(2025, 6, 1) },
        { "DATA_CONCLUSAO", QVariant() }, { "DATA_RETORNO", QVariant() }, { "SITUACAO", "X" } });
    ASSERT_TRUE(grava(nova, tela(2)).gravada) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT DEMITIDO FROM EMPREGADO WHERE CODIGO = :E"),
                  { { QStringLiteral("E"), empregado } })
                  .toString()
                  .trimmed(),
        QStringLiteral("S"));
}

// Follows the sequence of a change of risks through three saves of one record: the builder
// refuses, then accepts, then is not called at all. The record is saved in each of them; only the
// sequence depends on the builder.
TEST_F(GravacaoFichaTest, SequenciaDaMudancaDeRiscos)
{
    eSocial();
    dm->cliente().semEventoseSocial(); // no S-2220 in this test
    eventoInicial();
    bool ok = false;
    auto& chamadas = registraS2240(ok);
    zktest::DialogosGuard dialogos;
    const int id = ficha({ { "TIPO_EXAME", "2" } });
    const QString conta2240 = QStringLiteral("SELECT COUNT(*) FROM SEQUENCIA_2240 WHERE ID_EMPREGADO = :E");
    // A failing build: the record saved, the message, no sequence behind.
    auto r = grava(id, tela());
    ASSERT_TRUE(r.gravada) << dialogos->textos().join(u'|').toStdString();
    EXPECT_TRUE(r.falhaS2240);
    EXPECT_EQ(dialogos->textos(), QStringList { kErroS2240 });
    // The sequence row has to exist while the builder runs, since its code is passed on, so the
    // refusal must undo it. A row left behind would count as the sequence for this employee and
    // date and stop the next save from trying again.
    EXPECT_EQ(conta(conta2240), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TCP_IP_CONTROL WHERE ID_FICHA_MEDICA = :F"), id), 1);
    // Saving again retries and registers one sequence.
    ok = true;
    dialogos->mostrados.clear();
    r = grava(id, tela());
    ASSERT_TRUE(r.gravada);
    EXPECT_FALSE(r.falhaS2240);
    EXPECT_TRUE(dialogos->mostrados.isEmpty()) << dialogos->textos().join(u'|').toStdString();
    const auto s = Sql::rows(con(),
        QStringLiteral("SELECT ID_CODIGO, ID_CLIENTE, ID_SETOR, ID_FUNCAO, DATA, DESC_SEQUENCIA FROM SEQUENCIA_2240 "
                       "WHERE ID_EMPREGADO = :E"),
        { { QStringLiteral("E"), empregado } });
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s.front().value(1).toInt(), cliente);
    EXPECT_EQ(s.front().value(2).toInt(), setor);
    EXPECT_EQ(s.front().value(3).toInt(), funcao);
    EXPECT_EQ(s.front().value(4).toDate(), QDate(2025, 3, 10));
    EXPECT_EQ(s.front().value(5).toString(), QStringLiteral("MUDANÇA DE RISCOS OCUPACIONAIS"));
    // One call for the refused attempt and one for the accepted one. Only the last is compared,
    // and its id must be the code of the row that stayed.
    ASSERT_EQ(chamadas.size(), 2);
    EXPECT_EQ(chamadas.last().cliente, cliente);
    EXPECT_EQ(chamadas.last().empregado, empregado);
    EXPECT_EQ(chamadas.last().id, s.front().value(0).toInt());
    EXPECT_EQ(chamadas.last().codigo, 0);
    EXPECT_EQ(chamadas.last().data, QDate(2025, 3, 10));
    // A third save for the same employee and date adds nothing.
    ASSERT_TRUE(grava(id, tela()).gravada);
    EXPECT_EQ(conta(conta2240), 1);
    EXPECT_EQ(chamadas.size(), 2);
}

// Separates two conditions. Without the initial event there is no sequence at all; a missing
// builder, on the other hand, is no failure: the sequence is registered and no message appears.
TEST_F(GravacaoFichaTest, SemConstrutorNemEventoInicialNaoHaSequencia)
{
    eSocial();
    dm->cliente().semEventoseSocial();
    zktest::DialogosGuard dialogos;
    const int id = ficha({ { "TIPO_EXAME", "2" } });
    ASSERT_TRUE(grava(id, tela()).gravada);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SEQUENCIA_2240 WHERE ID_EMPREGADO = :E")), 0);
    // With the initial event and no builder registered: the sequence, no error.
    eventoInicial();
    ASSERT_TRUE(grava(id, tela()).gravada);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SEQUENCIA_2240 WHERE ID_EMPREGADO = :E")), 1);
    EXPECT_TRUE(dialogos->mostrados.isEmpty()) << dialogos->textos().join(u'|').toStdString();
}

// An admission exam after an earlier dismissal is a readmission and registers a sequence with a
// description built from the record. The save also fills in the employee's admission date, and
// repeating it must not add a second sequence or call the builder again.
TEST_F(GravacaoFichaTest, SequenciaDaReadmissao)
{
    eventoInicial("AUTORIZADO");
    bool ok = true;
    auto& chamadas = registraS2240(ok);
    // Only this dismissal from 2024 makes the admission of 2025 a readmission. Its id is not
    // needed, since the record itself is never saved through the save under test.
    ficha({ { "TIPO_EXAME", "4" }, { "DATA_EXAME", QDate(2024, 5, 1) }, { "SITUACAO", "X" },
        { "DATA_CONCLUSAO", QVariant() } });
    const int id = ficha({ { "TIPO_EXAME", "0" }, { "DATA_EXAME", QDate(2025, 3, 10) } });
    // The date is emptied so that the check after the save proves the save wrote it, and not the
    // creation of the employee.
    Sql::exec(con(), QStringLiteral("UPDATE EMPREGADO SET DATA_ADMISSAO = NULL WHERE CODIGO = :E"),
        { { QStringLiteral("E"), empregado } });
    zktest::DialogosGuard dialogos;
    ASSERT_TRUE(grava(id, tela()).gravada) << dialogos->textos().join(u'|').toStdString();
    // The admission exam gives the employee his admission date.
    EXPECT_EQ(Sql::value(con(), QStringLiteral("SELECT DATA_ADMISSAO FROM EMPREGADO WHERE CODIGO = :E"),
                  { { QStringLiteral("E"), empregado } })
                  .toDate(),
        QDate(2025, 3, 10));
    const auto s = Sql::rows(con(),
        QStringLiteral("SELECT ID_CODIGO, DESC_SEQUENCIA, DATA FROM SEQUENCIA_2240 WHERE ID_EMPREGADO = :E"),
        { { QStringLiteral("E"), empregado } });
    ASSERT_EQ(s.size(), 1u);
    // The codes come from the scene and may differ between runs, so the expected text is built
    // with the same padding to six digits that the description uses.
    EXPECT_EQ(s.front().value(1).toString(),
        QStringLiteral("READMISSAO: 10/03/2025 EMPREGADO: %1 EXAME: ADMISSIONAL FUNCAO:%2 OPERADOR SETOR:%3 PRODUCAO")
            .arg(empregado, 6, 10, QLatin1Char('0'))
            .arg(funcao, 6, 10, QLatin1Char('0'))
            .arg(setor, 6, 10, QLatin1Char('0')));
    EXPECT_EQ(s.front().value(2).toDate(), QDate(2025, 3, 10));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SEQUENCIA_2240_EMPREGADOS WHERE ID_EMPREGADO = :E")), 1);
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas.front().id, s.front().value(0).toInt());
    // Saved again: nothing more.
    ASSERT_TRUE(grava(id, tela()).gravada);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SEQUENCIA_2240 WHERE ID_EMPREGADO = :E")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SEQUENCIA_2240_EMPREGADOS WHERE ID_EMPREGADO = :E")), 1);
    EXPECT_EQ(chamadas.size(), 1);
}

// The S-2220 builder has to run after the record's transaction is committed. If it ran earlier,
// its failure could take the record down with it, or it could build an event from data that other
// desks cannot see yet.
TEST_F(GravacaoFichaTest, EventoS2220DepoisDoCommit)
{
    eSocial();
    struct Chamada {
        int cliente, empregado, ficha;
        // Despite its name this holds the record's remarks, the text each save changes, so a stale
        // value is easy to recognise.
        QString situacaoNoBanco; // as another desk sees it: committed
        QString demitido;
    };
    QVector<Chamada> chamadas;
    bool ok = true;
    const QString caminho = dbPath();
    std::function<ServicosEventos::GeraEventoS2220> f = [&](zk::data::Connection& c, int cli, int emp, int fic) {
        zk::data::ConnectionParams p;
        p.database = caminho;
        // The remarks are read through a separate connection, which sees only committed data:
        // "GRAVADA" here proves the commit came first. The dismissal mark is read through the
        // connection handed to the builder.
        zk::data::Connection outra(QStringLiteral("outra-mesa"));
        outra.open(p);
        chamadas.push_back({ cli, emp, fic,
            Sql::value(outra, QStringLiteral("SELECT OBSERVACOES FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
                { { QStringLiteral("F"), fic } })
                .toString(),
            Sql::value(c, QStringLiteral("SELECT COALESCE(DEMITIDO, 'N') FROM EMPREGADO WHERE CODIGO = :E"),
                { { QStringLiteral("E"), emp } })
                .toString()
                .trimmed() });
        return ok;
    };
    Servicos::registra(ServicosEventos::kGeraEventoS2220, f);
    zktest::DialogosGuard dialogos;
    const int id = ficha();
    OpenRecord r1 = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), id);
    r1.define(QStringLiteral("OBSERVACOES"), QStringLiteral("GRAVADA"));
    ASSERT_TRUE(grava(r1, tela()).gravada) << dialogos->textos().join(u'|').toStdString();
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].cliente, cliente);
    EXPECT_EQ(chamadas[0].empregado, empregado);
    EXPECT_EQ(chamadas[0].ficha, id);
    EXPECT_EQ(chamadas[0].situacaoNoBanco, QStringLiteral("GRAVADA"));
    EXPECT_EQ(chamadas[0].demitido, QStringLiteral("N"));
    EXPECT_TRUE(dialogos->mostrados.isEmpty()) << dialogos->textos().join(u'|').toStdString();

    // Its failure: the message, the record saved.
    ok = false;
    OpenRecord r2 = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), id);
    r2.define(QStringLiteral("OBSERVACOES"), QStringLiteral("DE NOVO"));
    const auto r = grava(r2, tela());
    EXPECT_TRUE(r.gravada);
    EXPECT_TRUE(r.falhaS2220);
    EXPECT_EQ(dialogos->textos(), QStringList { kErroS2220 });
    EXPECT_EQ(coluna(id, "OBSERVACOES").toString(), QStringLiteral("DE NOVO"));

    // Not for a non-occupational record, nor for a client without events.
    const int avaliacao = ficha({ { "TIPO_EXAME", "5" } });
    ASSERT_TRUE(grava(avaliacao, tela()).gravada);
    dm->cliente().semEventoseSocial();
    ASSERT_TRUE(grava(ficha(), tela()).gravada);
    EXPECT_EQ(chamadas.size(), 2);
}

// The save's texts reach the caller's progress in order, and the display
// ends however the save ends: saved with its S-2220, the S-2220 refused,
// no event, refused by the checks, another desk's change.
TEST_F(GravacaoFichaTest, TextosDaEsperaNaOrdem)
{
    eSocial();
    bool ok = true;
    std::function<ServicosEventos::GeraEventoS2220> f = [&](zk::data::Connection&, int, int, int) { return ok; };
    Servicos::registra(ServicosEventos::kGeraEventoS2220, f);
    const QString dados = QStringLiteral("Gravando dados...");
    const QString evento = QStringLiteral("Gravando eventos s-2220");
    // The empty text is what closes the display. A record the checks refuse shows only that
    // closing text, since the writing never began; the other desk's change is found after
    // "Gravando dados..." was shown. A refused S-2220 closes the display twice, the second after
    // its failure.
    const struct {
        const char* nome;
        bool s2220Aceito;
        zktest::Campos campos;
        const char* resultado; // the exam's
        bool outraMesa;
        bool gravada;
        QStringList passos;
    } casos[] = {
        { "com o S-2220", true, {}, "N", false, true, { dados, evento, "" } },
        { "S-2220 recusado", false, {}, "N", false, true, { dados, evento, "", "" } },
        { "sem evento", true, { { "TIPO_EXAME", "5" } }, "N", false, true, { dados, "" } },
        { "recusada", true, {}, nullptr, false, false, { "" } },
        { "outra mesa", true, {}, "N", true, false, { dados, "" } },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        ok = k.s2220Aceito;
        zktest::DialogosGuard dialogos;
        const int id = ficha(k.campos, k.resultado);
        OpenRecord r = OpenRecord::abre(dm->sessao(), dm->parametros(), dm->cliente().contexto(), id);
        r.define(QStringLiteral("OBSERVACOES"), QStringLiteral("DESTA MESA"));
        // The other desk has to write between the opening and the save; before the opening there
        // would be no conflict to find.
        if (k.outraMesa)
            alteraEmOutraMesa(id);
        zktest::ProgressoGravado g;
        // The save is called directly because the helper has no parameter for the progress. Its
        // messages are therefore never shown as dialogs, and only the recorded steps and the
        // result are compared.
        EXPECT_EQ(
            GravacaoFicha::grava(dm->sessao(), dm->parametros(), dm->cliente().contexto(), r, tela(), {}, g.progresso())
                .gravada,
            k.gravada);
        EXPECT_EQ(g.passos, k.passos);
    }
}

// The events the saved record is left without come back with the short
// text shown and the cause for the error log: a builder that throws, a
// builder that refuses (it logs its own cause), the database refusing the
// change-of-risks sequence row.
TEST_F(GravacaoFichaTest, EventosQueFalharamComSuasCausas)
{
    auto& c = con();
    eSocial();
    eventoInicial();
    Sql::exec(c, QStringLiteral("CREATE EXCEPTION ZK_TESTE_FALHA 'falha injetada'"));
    // The three ways the builder can answer: it throws, returns false or returns true. The first
    // two lose the event in the same way for the user, but only the exception brings a cause back
    // in the result.
    enum class Construtor { Lanca, Recusa, Aceita };
    Construtor s2220 = Construtor::Aceita;
    std::function<ServicosEventos::GeraEventoS2220> f = [&](zk::data::Connection&, int, int, int) {
        if (s2220 == Construtor::Lanca)
            throw zk::ValidationError(QStringLiteral("Empregado sem CPF."));
        return s2220 == Construtor::Aceita;
    };
    Servicos::registra(ServicosEventos::kGeraEventoS2220, f);
    bool ok2240 = true;
    registraS2240(ok2240);
    // The sequence belongs to type "2", so the cases about S-2220 alone use type "1" and cannot
    // touch it. When both events fail, S-2220 comes first in the messages and in the returned
    // failures, and the texts and causes are matched by position.
    const struct {
        const char* nome;
        Construtor s2220;
        bool sequenciaRecusada;
        const char* tipo;
        QStringList mensagens;
        QStringList eventos, causas; // a cause: a text it contains, empty when none
    } casos[] = {
        { "S-2220 lança", Construtor::Lanca, false, "1", { kErroS2220 }, { "S-2220" }, { "Empregado sem CPF." } },
        { "S-2220 recusa", Construtor::Recusa, false, "1", { kErroS2220 }, { "S-2220" }, { "" } },
        { "o banco recusa a sequência", Construtor::Aceita, true, "2", { kErroS2240 }, { "S-2240" },
            { "falha injetada" } },
        { "as duas", Construtor::Recusa, true, "2", { kErroS2220, kErroS2240 }, { "S-2220", "S-2240" },
            { "", "falha injetada" } },
        { "nenhuma", Construtor::Aceita, false, "2", {}, {}, {} },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        s2220 = k.s2220;
        // A sequence already there for the same employee and date would keep the save from
        // registering another; the trigger would then never fire and the case would pass for the
        // wrong reason.
        Sql::exec(c, QStringLiteral("DELETE FROM SEQUENCIA_2240"));
        if (k.sequenciaRecusada)
            Sql::exec(c,
                QStringLiteral("CREATE OR ALTER TRIGGER ZK_TESTE_FALHA_SEQ FOR SEQUENCIA_2240 ACTIVE BEFORE INSERT AS "
                               "BEGIN EXCEPTION ZK_TESTE_FALHA; END"));
        zktest::DialogosGuard dialogos;
        const int id = ficha({ { "TIPO_EXAME", QString::fromLatin1(k.tipo) } });
        const auto r = grava(id, tela());
        // Dropped right after the save and before the first ASSERT, since a failed ASSERT leaves
        // the test at once. The next case, which expects its sequence to be accepted, must not
        // find the trigger either.
        if (k.sequenciaRecusada)
            Sql::exec(c, QStringLiteral("DROP TRIGGER ZK_TESTE_FALHA_SEQ"));
        ASSERT_TRUE(r.gravada) << dialogos->textos().join(u'|').toStdString();
        EXPECT_EQ(dialogos->textos(), k.mensagens);
        // Asserted before the loop because the loop reads the returned failures by the expected
        // index; with fewer of them it would read past the end.
        ASSERT_EQ(int(r.falhasEventos.size()), k.eventos.size());
        for (int i = 0; i < k.eventos.size(); ++i) {
            const GravacaoFicha::FalhaEvento& e = r.falhasEventos[size_t(i)];
            EXPECT_EQ(e.evento, k.eventos[i]);
            EXPECT_EQ(e.texto, e.evento == u"S-2220" ? kErroS2220 : kErroS2240);
            if (k.causas[i].isEmpty())
                EXPECT_EQ(e.causa, QString());
            else
                EXPECT_TRUE(e.causa.contains(k.causas[i])) << e.causa.toStdString();
        }
        EXPECT_EQ(r.falhaS2220, k.s2220 != Construtor::Aceita);
        EXPECT_EQ(r.falhaS2240, k.sequenciaRecusada);
        // One row only for a change of risks that the database accepted. A refused row is gone,
        // while the record it belonged to stays saved.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SEQUENCIA_2240 WHERE ID_EMPREGADO = :E")),
            k.tipo == QLatin1String("2") && !k.sequenciaRecusada ? 1 : 0);
    }
}

// Under VARIANTE_D a client with eSocial events needs a real registration for the employee. The
// rule on its own is tested in MatriculaDoEmpregadoEDescricaoDaReadmissao; here it has to stop the
// save and show its message, and let the other values through without it.
TEST_F(GravacaoFichaTest, MatriculaObrigatoriaNaVarianteD)
{
    eSocial();
    zktest::InstalacaoGuard inst;
    inst.define(QStringLiteral("VarianteInstalacao"), QStringLiteral("VARIANTE_D"));
    zktest::DialogosGuard dialogos;
    for (const auto& [m, passa] :
        { std::pair { "0000", false }, std::pair { "00A0", true }, std::pair { "0001", true } }) {
        Sql::exec(con(), QStringLiteral("UPDATE EMPREGADO SET MATRICULA_NO_EMPREGADOR = :M WHERE CODIGO = :E"),
            { { QStringLiteral("M"), QString::fromLatin1(m) }, { QStringLiteral("E"), empregado } });
        // One guard serves all the values, so the message of the refused "0000" has to be cleared;
        // otherwise it would still be found when "00A0" is checked.
        dialogos->mostrados.clear();
        EXPECT_EQ(grava(ficha(), tela()).gravada, passa) << m << dialogos->textos().join(u'|').toStdString();
        EXPECT_EQ(dialogos->mostrou(QStringLiteral(
                      "Este cliente gera eventos para o eSocial.\nMatricula do Empregado Obrigatoria não informada.")),
            !passa)
            << m;
    }
}

} // namespace
