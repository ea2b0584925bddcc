// Parameters rules against a real database: the warning periods and the
// scheduling hours, what a save stores (defaults, lookups, the walk-in
// rename, the protected SMTP password), a failed save that stores nothing,
// and the layout defaults.
#include "admin/ParametrosRegras.h"
#include "admin/SenhaEmail.h"
#include "core/GeralNumeracao.h"
#include "core/Instalacao.h"
#include "core/SeloSenha.h"
#include "core/TabelaParametros.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/InstalacaoGuard.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace ParametrosRegras;
namespace Sql = zk::data::Sql;

namespace {
// Exercises the parameters rules in three layers: pure functions on plain values, then carrega and
// grava on a real database, then the stored e-mail password. The database tests mostly follow one
// cycle: carrega fills a Parametros, the test edits it, grava writes it, and SQL or the typed
// accessors read the result. A save is tied to what carrega read, so a row changed in between
// makes grava throw ConflictError. SenhaEmail also remembers a password outside the database, and
// tests clear it to act as the next run of the program.
QString S(const char* s)
{
    return QString::fromUtf8(s);
}
} // namespace

TEST(ParametrosRegras, WarningPeriodsAreCheckedInOrderWithInclusiveBounds)
{
    struct Caso {
        int esocial, pgr, pcmso;
        const char* mensagem; // null: accepted
        const char* pagina;
    } casos[] = {
        {4, 10, 20, "A quantidade de dias deve estar entre 5 e 15.", "eSocial"},
        {16, 10, 20, "A quantidade de dias deve estar entre 5 e 15.", "eSocial"},
        {5, 10, 20, nullptr, nullptr},
        {15, 15, 30, nullptr, nullptr},
        {5, 5, 10, nullptr, nullptr},
        {10, 4, 20, "A quantidade de dias deve estar entre 5 e 15.", "PGR"},
        {10, 10, 31, "A quantidade de dias deve estar entre 10 e 30.", "Sistema (Página 6)"},
        {10, 10, 9, "A quantidade de dias deve estar entre 10 e 30.", "Sistema (Página 6)"},
        {0, 0, 0, "A quantidade de dias deve estar entre 5 e 15.", "eSocial"}, // empty edits count as 0
    };
    for (const Caso& c : casos) {
        Parametros p;
        p.geral.insert(QStringLiteral("ESOCIAL_AVISAR_DIAS_ANTES"), c.esocial);
        p.geral.insert(QStringLiteral("PGR_AVISAR_DIAS_ANTES"), c.pgr);
        p.geral.insert(QStringLiteral("PCMSO_AVISAR_DIAS_ANTES"), c.pcmso);
        // The eSocial period is looked at first: 0/0/0 breaks all three ranges, yet the eSocial
        // message and page come back.
        const auto erro = valida(p);
        if (!c.mensagem) {
            EXPECT_FALSE(erro.has_value()) << c.esocial << "/" << c.pgr << "/" << c.pcmso;
            // An accepted case has null texts and an empty result, so there is nothing to
            // dereference or compare below.
            continue;
        }
        ASSERT_TRUE(erro.has_value()) << c.esocial << "/" << c.pgr << "/" << c.pcmso;
        EXPECT_EQ(erro->mensagem, S(c.mensagem));
        EXPECT_EQ(erro->pagina, S(c.pagina));
    }
    Parametros vazio; // nothing typed at all
    // Missing keys are refused just like zeros: a fresh struct does not pass by having no values
    // to check.
    ASSERT_TRUE(valida(vazio).has_value());
}

TEST(ParametrosRegras, SchedulingHoursTable)
{
    struct Caso {
        CampoAgenda campo;
        // For the minute fields hora is the hour the minute belongs to: 30 with 12 means 12:30 and
        // is refused, while 59 with 11 means 11:59 and passes. The interval and hour rows pass 0.
        int valor, hora;
        const char* mensagem; // "" accepted
    } casos[] = {
        {CampoAgenda::Intervalo, 4, 0, "Intervalo mínimo 5 minutos."},
        {CampoAgenda::Intervalo, 5, 0, ""},
        {CampoAgenda::Intervalo, 45, 0, ""},
        {CampoAgenda::Intervalo, 46, 0, "Intervalo máximo 45 minutos."},
        {CampoAgenda::PrimeiraHora, 5, 0, "Primeiro horário deve ser maior ou igual a 6 horas."},
        {CampoAgenda::PrimeiraHora, 6, 0, ""},
        {CampoAgenda::PrimeiraHora, 13, 0, "Primeiro horário deve ser menor ou igual a 12 horas."},
        {CampoAgenda::PrimeiroMinuto, 30, 12, "Primeiro horário deve ser menor ou igual a 12 horas."},
        {CampoAgenda::PrimeiroMinuto, 0, 12, ""},
        {CampoAgenda::PrimeiroMinuto, 59, 11, ""},
        {CampoAgenda::UltimaHora, 12, 0, "Último horário deve ser maior ou igual a 13 horas."},
        {CampoAgenda::UltimaHora, 19, 0, "Último horário deve ser menor ou igual a 18 horas."},
        {CampoAgenda::UltimaHora, 18, 0, ""},
        {CampoAgenda::UltimoMinuto, 0, 18, ""},
        {CampoAgenda::UltimoMinuto, 1, 18, "Último horário deve ser menor ou igual a 18 horas."},
    };
    // validaAgenda answers with an empty string when the value is accepted, unlike valida, which
    // returns an empty optional.
    for (const Caso& c : casos)
        EXPECT_EQ(validaAgenda(c.campo, c.valor, c.hora), S(c.mensagem)) << int(c.campo) << " " << c.valor;
}

TEST(ParametrosRegras, QrCodeSelectionAndText)
{
    // One flag for each QR code item. Positions count from 0 but the stored codes count from 1, so
    // positions 0, 5 and 13 become _001, _006 and _014.
    QList<bool> itens(15, false);
    itens[0] = true;  // Empresa
    itens[5] = true;  // CPF
    EXPECT_EQ(textoQr(itens), QStringLiteral("[Empresa]\n[CPF]\n"));
    itens[13] = true; // Site
    // Site comes first and is followed by a blank line, although its position is 13; the other
    // items keep their list order.
    EXPECT_EQ(textoQr(itens), QStringLiteral("[Site]\n\n[Empresa]\n[CPF]\n"));
    EXPECT_EQ(codigoItensQr(itens), QStringLiteral("_001_006_014"));
    EXPECT_EQ(checaSiteEmail(itens, QStringLiteral("  "), QString()), S("Favor preencher o campo \"Site Aso A4\""));
    EXPECT_EQ(checaSiteEmail(itens, QStringLiteral("www.x"), QString()), QString());
    EXPECT_EQ(codigoItensQr(QList<bool>(15, true)),
              QStringLiteral("_001_002_003_004_005_006_007_008_009_010_011_012_013_014_015"));
    // The way back from code to flags: _010 must set position 9 and nothing else.
    const QList<bool> so10 = itensDoCodigo(QStringLiteral("_010"));
    EXPECT_EQ(so10.count(true), 1);
    EXPECT_TRUE(so10.at(9));
    // The argument is the length already used: 4296 - 4296 leaves 0.
    EXPECT_EQ(restamCaracteres(4296), QStringLiteral("Restam 0 de 4.296 caracteres."));
}

TEST(ParametrosRegras, LayoutPositions)
{
    // The admission date has no line of its own here: it takes 139, the default of MAE_L, and its
    // three parts run from left to right.
    const auto adm = posicoesAdmissao(valoresPadrao(Layout::Cabecalho));
    ASSERT_EQ(adm.size(), 3);
    EXPECT_EQ(adm[0].linha, 139); // the mother's line
    EXPECT_EQ(adm[0].coluna, 607);
    EXPECT_EQ(adm[1].coluna, 632);
    EXPECT_EQ(adm[2].coluna, 660);
    // Line of the first copy plus the spacing plus a fixed 397: 91 + 142 + 397 = 630.
    EXPECT_EQ(linhaSegundaVia(91, 142), 630);
    const QVariantMap nf = valoresPadrao(Layout::NotaFiscal);
    EXPECT_EQ(nf.value(QStringLiteral("ITENS_VLR_TOT_COL")).toInt(), 7);
    EXPECT_EQ(nf.value(QStringLiteral("ITENS_VLR_UNIT_COL")).toInt(), 11);
    // contains is asked because value() on an absent key converts to 0 and would look like a real
    // line number.
    EXPECT_FALSE(nf.contains(QStringLiteral("ITENS_VLR_TOT_LIN")));
}

// Adds to the base fixture the clearing of the remembered password, on both sides of a test. That
// memory lives in the process and not in the test database, so a new database alone would not
// reset it.
class ParametrosDb : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        SenhaEmail::esquece(); // what another test typed stays out of this one
    }
    void TearDown() override
    {
        SenhaEmail::esquece();
        DbTest::TearDown();
    }
    QVariant senhaGuardada()
    {
        // Reads the column as it stands, without SenhaEmail, so a test can tell a sealed or empty
        // value from the password that SenhaEmailSmtp returns.
        return Sql::value(db(), QStringLiteral("SELECT EMAIL_USUARIO_PASSWORD FROM PARAMETROS_GERAIS"));
    }
    // The password typed in the parameters screen and saved.
    void gravaSenha(const QString& senha)
    {
        // Loaded anew for each save, because grava refuses a struct whose rows have changed since
        // it was read.
        Parametros p = carrega(db(), 1, 5);
        p.novaSenhaEmail = senha;
        grava(db(), p);
    }
};

TEST_F(ParametrosDb, OpeningCreatesMissingRowsAndSaveStoresDefaultsAndLookups)
{
    auto& c = db();
    // 901 is the active doctor, 902 the inactive one and 903 is of type E. The save below gets
    // their names and has to turn them into ids.
    Sql::exec(c, QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO) VALUES (901, 'DR ATIVO', 'M', 0)"));
    Sql::exec(c, QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO) VALUES (902, 'DR INATIVO', 'M', 1)"));
    Sql::exec(c, QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (903, 'ENG SILVA', 'E')"));
    Sql::exec(c, QStringLiteral("INSERT INTO BANCOS (ID_EMPRESA, ID_BANCO, DESCRICAO_BANCO) VALUES (1, 9077, 'BANCO ZORVIK TESTE')"));
    // Starts inactive, so the S read after the save can only come from the rename.
    zktest::makeClient(c, { { "ID_CLIENTE", 801 }, { "RAZAO_SOCIAL", "AVULSO" }, { "ATIVO", "N" } });
    zktest::makeClient(c, { { "ID_CLIENTE", 802 }, { "RAZAO_SOCIAL", "O'BRIEN" } });

    Parametros p = carrega(c, 1, 5);
    // Opening does not create the operator's own row; that waits for the save. The layout rows
    // checked next are already there after opening.
    EXPECT_TRUE(p.parametroNovo);
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM CONFIGURA_CABECALHO")).toInt(), 1);
    // A row made at opening starts at 110, while restauraLayout writes 90 to the same column, so
    // the two expectations are not interchangeable.
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT NOME_L FROM CONFIGURA_CABECALHO")).toInt(), 110);
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT ESPACO_2_VIAS FROM CONFIGURA_ASO_ESPECIFICO_4")).toInt(), 142);
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT ITENS_VLR_TOT_COL FROM NOTA_FISCAL_CONFIGURACAO")).toInt(), 7);
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM CHEQUE_CONFIG")).toInt(), 1);
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT RESPOSTA_14 FROM FICHA_MEDICA_CONFIG WHERE CRIADOR = 'SUPERVISOR'"))
                  .toString(),
              QStringLiteral("emitido aso"));
    // A second opening creates nothing more.
    carrega(c, 1, 5);
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM CHEQUE_CONFIG")).toInt(), 1);

    const bool geralExistia = !p.geralNovo;
    p.geral.insert(QStringLiteral("ESOCIAL_AVISAR_DIAS_ANTES"), 5);
    // This zero and the two values after it stand for fields left blank, which grava fills: the
    // day becomes 5, the payment place gets its standard text and the ASO number becomes 1.
    p.geral.insert(QStringLiteral("DIA_PAGAMENTO_BOLETO"), 0);
    p.geral.insert(QStringLiteral("LOCAL_PAGAMENTO_BOLETO"), QString());
    p.geral.insert(QStringLiteral("NUMERO_ASO"), 0);
    // Goes in as 2 and is read back as 1, so the save does not keep the value given here.
    p.geral.insert(QStringLiteral("ES1_TIPO_AMBIENTE"), 2);
    // The client to rename is found by this old name; the new one is taken from
    // NOME_CLIENTE_SEM_CONTRATO.
    p.clienteSemContratoAntigo = QStringLiteral("AVULSO");
    // The apostrophe would end an SQL literal early if the name were pasted into the statement, so
    // the name has to come back whole.
    p.geral.insert(QStringLiteral("NOME_CLIENTE_SEM_CONTRATO"), QStringLiteral("PARTICULAR D'AVILA"));
    // The struct carries the description shown in the list, and grava looks up the id, here 9077.
    p.banco = QStringLiteral("BANCO ZORVIK TESTE");
    p.medicoCoordenador = QStringLiteral("DR ATIVO");
    p.medicoExaminador = QStringLiteral("DR INATIVO"); // inactive: no match
    p.engenheiroSeguranca = QStringLiteral("ENG SILVA");
    p.usarConfiguracaoQr = true;
    p.itensQr[0] = p.itensQr[5] = true;
    p.novaSenhaEmail = QStringLiteral("segredo-smtp");
    grava(c, p);

    // The values are read by position below, so a column added in the middle of this list shifts
    // every index after it.
    const auto g = Sql::rows(c, QStringLiteral("SELECT DIA_PAGAMENTO_BOLETO, LOCAL_PAGAMENTO_BOLETO, NUMERO_ASO, "
                                               "ES1_TIPO_AMBIENTE, ID_BANCO_PADRAO, ITENS_MOSTRAR_QRCODE, "
                                               "MOSTRAR_ITENS_CONF_QRCODE, EMAIL_USUARIO_PASSWORD, COUNT(*) OVER () "
                                               "FROM PARAMETROS_GERAIS"));
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].value(0).toInt(), 5);
    EXPECT_EQ(g[0].value(1).toString(), S("CASAS LOTÉRICAS, AGENCIAS DA CAIXA E REDE BANCÁRIA"));
    EXPECT_EQ(g[0].value(2).toInt(), 1);
    EXPECT_EQ(g[0].value(3).toInt(), 1);
    EXPECT_EQ(g[0].value(4).toInt(), 9077);
    EXPECT_EQ(g[0].value(5).toString(), QStringLiteral("_001_006"));
    EXPECT_EQ(g[0].value(6).toInt(), 1);
    const QString guardada = g[0].value(7).toString();
    EXPECT_FALSE(guardada.contains(QStringLiteral("segredo")));
    // The answer may come from the column or from the password remembered for this run, so this
    // holds with or without an installation key.
    EXPECT_EQ(Geral::SenhaEmailSmtp(c), QStringLiteral("segredo-smtp"));
    Q_UNUSED(geralExistia);

    const auto pr = Sql::rows(c, QStringLiteral("SELECT MEDICO_COORDENADOR, AGENDAMENTO_MEDICO_ATUAL, "
                                                "ENGENHEIRO_DE_SEGURANCA, EMPRESA_ATUAL FROM PARAMETROS "
                                                "WHERE ID_EMPRESA = 1 AND ID_USUARIO = 5"));
    ASSERT_EQ(pr.size(), 1u);
    EXPECT_EQ(pr[0].value(0).toInt(), 901);
    // A name without a match is stored as 0. It neither stops the save nor falls back to the
    // inactive doctor's 902.
    EXPECT_EQ(pr[0].value(1).toInt(), 0);
    EXPECT_EQ(pr[0].value(2).toInt(), 903);
    EXPECT_EQ(pr[0].value(3).toInt(), 1);

    const auto cli = Sql::rows(c, QStringLiteral("SELECT RAZAO_SOCIAL, ATIVO, CNAE, CNAE_SETOR_ECONOMICO FROM CLIENTE "
                                                 "WHERE ID_CLIENTE = 801"));
    EXPECT_EQ(cli[0].value(0).toString(), QStringLiteral("PARTICULAR D'AVILA"));
    // The rename does more than change the name: it turns the client active, from N to S, and
    // fills both CNAE columns.
    EXPECT_EQ(cli[0].value(1).toString(), QStringLiteral("S"));
    EXPECT_EQ(cli[0].value(2).toString(), QStringLiteral("99999"));
    EXPECT_EQ(cli[0].value(3).toString(), QStringLiteral("99"));

    // Unchanged name: no client is touched; an empty password box keeps the
    // stored one.
    Parametros q = carrega(c, 1, 5);
    EXPECT_FALSE(q.parametroNovo);
    // carrega leaves the password column out of the map, so a save cannot write it back by
    // accident along with the other general values.
    EXPECT_FALSE(q.geral.contains(QStringLiteral("EMAIL_USUARIO_PASSWORD")));
    q.geral.insert(QStringLiteral("ESOCIAL_AVISAR_DIAS_ANTES"), 15);
    // Puts the client back to N after the load. If the second save ran the client update again, it
    // would turn to S.
    Sql::exec(c, QStringLiteral("UPDATE CLIENTE SET ATIVO = 'N' WHERE ID_CLIENTE = 801"));
    grava(c, q);
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT ATIVO FROM CLIENTE WHERE ID_CLIENTE = 801")).toString(),
              QStringLiteral("N"));
    EXPECT_EQ(Geral::SenhaEmailSmtp(c), QStringLiteral("segredo-smtp"));
    // The total must be the other rows plus exactly one. A second save that inserted instead of
    // updating would make it plus two.
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM PARAMETROS")).toInt(),
              Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM PARAMETROS WHERE NOT (ID_EMPRESA = 1 AND "
                                           "ID_USUARIO = 5)")).toInt() + 1);
}

// "Número de Controle - Iniciar em:" is the ASO counter: it shows the last
// number issued (also numbers issued after the row was written), a value
// typed there is where numbering goes on, and a save that leaves it alone
// never takes the counter back.
TEST_F(ParametrosDb, TheControlNumberShowsAndSetsTheAsoCounter)
{
    auto& c = db();
    Parametros p = carrega(c, 1, 5);
    p.geral.insert(QStringLiteral("NUMERO_ASO"), 500);
    grava(c, p);
    // The typed 500 counts as the last number issued, so the next ASO gets 501.
    EXPECT_EQ(Geral::RetornaNumeroAso(c, 5, 71, true), 501);
    EXPECT_EQ(Geral::RetornaNumeroAso(c, 5, 72, true), 502);
    Parametros q = carrega(c, 1, 5);
    // The struct saved 500, but two numbers have gone out since, so the load must show the
    // counter's 502.
    EXPECT_EQ(q.geral.value(QStringLiteral("NUMERO_ASO")).toInt(), 502);
    // Issued between the load and the save of q, which still carries 502.
    EXPECT_EQ(Geral::RetornaNumeroAso(c, 5, 73, true), 503); // another desk, meanwhile
    q.geral.insert(QStringLiteral("ESOCIAL_AVISAR_DIAS_ANTES"), 9);
    grava(c, q);
    // The save changed another field and left the counter at 503. Had it written its loaded 502
    // back, this call would give 503 a second time.
    EXPECT_EQ(Geral::RetornaNumeroAso(c, 5, 74, true), 504);
}

TEST_F(ParametrosDb, ProfessionalListsByTypeActivityAndExaminerMark)
{
    auto& c = db();
    struct Medico {
        int id;
        const char* nome;
        const char* tipo;
        int inativo;
        int naoExaminador;
    } medicos[] = {
        { 911, "M ATIVO", "M", 0, 0 },
        { 912, "M INATIVO", "M", 1, 0 },
        { 913, "M NAO EXAMINA", "M", 0, 1 },
        { 914, "P PROFISSIONAL", "P", 0, 0 },
        { 915, "E ENGENHEIRO", "E", 0, 0 },
        { 916, "T TECNICO", "T", 0, 0 },
        { 917, "X OUTRO", "X", 0, 0 },
        { 918, "E INATIVO", "E", 1, 0 },
    };
    // Eight people who differ in type, in the inactive mark and in the examiner mark, so each list
    // below has someone to leave out.
    for (const Medico& m : medicos)
        Sql::exec(c,
            QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO, NAO_E_MEDICO_EXAMINADOR) "
                           "VALUES (:I, :N, :T, :A, :E)"),
            { { QStringLiteral("I"), m.id }, { QStringLiteral("N"), S(m.nome) }, { QStringLiteral("T"), S(m.tipo) },
                { QStringLiteral("A"), m.inativo }, { QStringLiteral("E"), m.naoExaminador } });
    // Keeps just this test's ids, so other professionals in the database do not matter. The order
    // of the list is kept and is therefore checked too.
    auto ids = [](const Lista& l) {
        QList<int> r;
        for (const auto& e : l)
            if (e.first >= 911 && e.first <= 918)
                r << e.first;
        return r;
    };
    // Active people of type M. 913 stays in, since the examiner mark has no bearing on
    // coordinators.
    EXPECT_EQ(ids(medicosCoordenadores(c)), (QList<int> { 911, 913 }));
    // Here the mark does count: 913 drops out, and type P comes in with 914.
    EXPECT_EQ(ids(medicosExaminadores(c)), (QList<int> { 911, 914 }));
    // Types E and T share this list; 918 is left out as inactive.
    EXPECT_EQ(ids(engenheirosSeguranca(c)), (QList<int> { 915, 916 }));
}

TEST_F(ParametrosDb, FailedSaveStoresNothingAndKeepsTheEdits)
{
    auto& c = db();
    zktest::makeClient(c, { { "ID_CLIENTE", 801 }, { "RAZAO_SOCIAL", "AVULSO" }, { "ATIVO", "N" } });
    Parametros p = carrega(c, 1, 5);
    p.clienteSemContratoAntigo = QStringLiteral("AVULSO");
    p.geral.insert(QStringLiteral("NOME_CLIENTE_SEM_CONTRATO"), QStringLiteral("NOVO NOME"));
    p.geral.insert(QStringLiteral("ESOCIAL_AVISAR_DIAS_ANTES"), 7);
    // Too long for its column: the save must fail after the rename ran.
    p.geral.insert(QStringLiteral("LOCAL_PAGAMENTO_BOLETO"), QString(200, QLatin1Char('X')));
    EXPECT_THROW(grava(c, p), zk::Error);
    // The old name is back, so the rename was undone together with the rest and was not committed
    // on its own.
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTE WHERE ID_CLIENTE = 801")).toString(),
              QStringLiteral("AVULSO"));
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM PARAMETROS WHERE ID_EMPRESA = 1 AND ID_USUARIO = 5"))
                  .toInt(),
              0);
    // The flag must still say new after the failure. If it had turned false, a second try would
    // look for a row that was never stored.
    EXPECT_TRUE(p.parametroNovo);
    EXPECT_EQ(p.g(QStringLiteral("ESOCIAL_AVISAR_DIAS_ANTES")).toInt(), 7);
    // A transaction left open would swallow whatever this connection does next.
    EXPECT_FALSE(c.inTransaction());
}

namespace {

// A second desk: another connection on the same database file.
class OutraMesa {
public:
    // Opens a connection of its own, so what it writes reaches the struct under test from outside,
    // as another program's change would.
    explicit OutraMesa(const QString& path)
    {
        zk::data::ConnectionParams p;
        p.database = path;
        conn.open(p);
    }
    zk::data::Connection conn { QStringLiteral("parametros-outra-mesa") };
};

} // namespace

TEST_F(ParametrosDb, AChangeAnotherDeskSavedMeanwhileIsNeverOverwritten)
{
    auto& c = db();
    // The operator's row exists before the rounds begin, so the first one changes a row that was
    // loaded. A row created by the other desk is tried at the end with operator 6.
    Sql::exec(c,
        QStringLiteral("INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO, MOSTRA_DICAS) VALUES "
                       "(NEXT VALUE FOR CODIGO_PARAMETROS, 1, 5, 0)"));
    carrega(c, 1, 5); // creates the layout rows and the default answers
    OutraMesa outra(dbPath());
    struct Caso {
        const char* tabela;
        const char* outraMesa; // what the other desk saves meanwhile
        const char* confere; // what must survive
    } casos[] = {
        { "PARAMETROS", "UPDATE PARAMETROS SET MOSTRA_DICAS = 1 WHERE ID_USUARIO = 5",
            "SELECT MOSTRA_DICAS FROM PARAMETROS WHERE ID_USUARIO = 5" },
        { "PARAMETROS_GERAIS", "UPDATE PARAMETROS_GERAIS SET SLOGAN_PPRA_PCMSO = 'DA OUTRA MESA'",
            "SELECT SLOGAN_PPRA_PCMSO FROM PARAMETROS_GERAIS" },
        { "CONFIGURA_CABECALHO", "UPDATE CONFIGURA_CABECALHO SET NOME_L = 77",
            "SELECT NOME_L FROM CONFIGURA_CABECALHO" },
        { "FICHA_MEDICA_CONFIG", "UPDATE FICHA_MEDICA_CONFIG SET RESPOSTA_01 = 'DA OUTRA MESA'",
            "SELECT RESPOSTA_01 FROM FICHA_MEDICA_CONFIG WHERE CRIADOR = 'SUPERVISOR'" },
        { "PARAMETROS (removed)", "DELETE FROM PARAMETROS WHERE ID_USUARIO = 5",
            "SELECT COUNT(*) FROM PARAMETROS WHERE ID_USUARIO = 5" },
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.tabela);
        Parametros p = carrega(c, 1, 5);
        // The edits touch two tables, so whichever one is in conflict, a half-done save would
        // leave a trace in another.
        p.geral.insert(QStringLiteral("ESOCIAL_AVISAR_DIAS_ANTES"), 13);
        p.parametro.insert(QStringLiteral("MOSTRA_DICAS"), 0);
        // Taken before the save; finding 13 in its place afterwards would mean part of the refused
        // save was stored.
        const QVariant antes = Sql::value(c, QStringLiteral("SELECT ESOCIAL_AVISAR_DIAS_ANTES FROM PARAMETROS_GERAIS"));
        // Has to run between carrega and grava. Any earlier, the change would be part of the
        // loaded state and there would be no conflict.
        Sql::exec(outra.conn, S(k.outraMesa));
        // What the other desk left behind, read on its own connection. In the last round this is a
        // count of 0, so the refused save must not bring the deleted row back.
        const QVariant daOutra = Sql::value(outra.conn, S(k.confere));
        // A try block and not EXPECT_THROW, because the message shown to the operator is checked
        // as well.
        try {
            grava(c, p);
            ADD_FAILURE() << "the save wrote over the other desk's change";
        } catch (const zk::ConflictError& e) {
            EXPECT_EQ(e.message(), S("O registro foi alterado por outro usuário. Carregue-o novamente."));
        }
        EXPECT_EQ(Sql::value(c, S(k.confere)), daOutra);
        EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT ESOCIAL_AVISAR_DIAS_ANTES FROM PARAMETROS_GERAIS")), antes);
        EXPECT_FALSE(c.inTransaction());
        // The last round deleted the row, and the saves after the loop start from an existing one.
        if (Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM PARAMETROS WHERE ID_USUARIO = 5")).toInt() == 0)
            Sql::exec(c,
                QStringLiteral("INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO) VALUES "
                               "(NEXT VALUE FOR CODIGO_PARAMETROS, 1, 5)"));
    }

    // Loaded again, the same edits go through, and so does a second save of
    // the same struct (it compares with what it stored).
    Parametros p = carrega(c, 1, 5);
    p.geral.insert(QStringLiteral("ESOCIAL_AVISAR_DIAS_ANTES"), 13);
    grava(c, p);
    p.geral.insert(QStringLiteral("ESOCIAL_AVISAR_DIAS_ANTES"), 14);
    grava(c, p);
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT ESOCIAL_AVISAR_DIAS_ANTES FROM PARAMETROS_GERAIS")).toInt(), 14);
    // Set by the other desk in the second round and loaded again since, so the two later saves
    // must leave it as it is.
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT SLOGAN_PPRA_PCMSO FROM PARAMETROS_GERAIS")).toString(),
        QStringLiteral("DA OUTRA MESA"));

    // A new operator row that another desk created first is not duplicated.
    Parametros novo = carrega(c, 1, 6);
    ASSERT_TRUE(novo.parametroNovo);
    Sql::exec(outra.conn,
        QStringLiteral("INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO) VALUES "
                       "(NEXT VALUE FOR CODIGO_PARAMETROS, 1, 6)"));
    // novo still believes its row is missing and would insert it. The row that appeared meanwhile
    // has to be noticed, leaving a count of 1 and not 2.
    EXPECT_THROW(grava(c, novo), zk::ConflictError);
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM PARAMETROS WHERE ID_USUARIO = 6")).toInt(), 1);
}

TEST_F(ParametrosDb, AListThatDidNotLoadKeepsItsStoredId)
{
    auto& c = db();
    Sql::exec(c, QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (921, 'DR UM', 'M')"));
    // All three columns start at 921, so a kept id reads 921 and a cleared one reads 0.
    Sql::exec(c,
        QStringLiteral("INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO, MEDICO_COORDENADOR, "
                       "AGENDAMENTO_MEDICO_ATUAL, ENGENHEIRO_DE_SEGURANCA) VALUES (NEXT VALUE FOR "
                       "CODIGO_PARAMETROS, 1, 5, 921, 921, 921)"));
    // Must come before carrega; afterwards it would count as another user's change and the save
    // would throw.
    Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET ID_BANCO_PADRAO = 1"));
    Parametros p = carrega(c, 1, 5);
    // An empty string and nullopt mean different things: with the empty string the list was there
    // and nothing was picked, so the id is cleared to 0. With nullopt, as in the next three lines,
    // the list did not load and the stored id stays.
    p.medicoCoordenador = QString(); // loaded, nothing chosen
    p.medicoExaminador = std::nullopt;
    p.engenheiroSeguranca = std::nullopt;
    p.banco = std::nullopt;
    grava(c, p);
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT MEDICO_COORDENADOR, AGENDAMENTO_MEDICO_ATUAL, "
                       "ENGENHEIRO_DE_SEGURANCA FROM PARAMETROS WHERE ID_USUARIO = 5"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].value(0).toInt(), 0);
    EXPECT_EQ(r[0].value(1).toInt(), 921);
    EXPECT_EQ(r[0].value(2).toInt(), 921);
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT ID_BANCO_PADRAO FROM PARAMETROS_GERAIS")).toInt(), 1);
}

TEST_F(ParametrosDb, ResetRewritesTheHeaderRow)
{
    auto& c = db();
    // Called for its side effect: it creates the header row, which the UPDATE below needs in order
    // to change anything.
    carrega(c, 1, 1);
    // Values that differ from the defaults, so a column the reset skipped would show up as 5 or 3.
    Sql::exec(c, QStringLiteral("UPDATE CONFIGURA_CABECALHO SET NOME_L = 5, DATA_ADM_D_L = 3"));
    const QVariantMap gravada = restauraLayout(c, Layout::Cabecalho);
    // The returned map must agree with the row: 90 here and 90 in the table below.
    EXPECT_EQ(gravada.value(QStringLiteral("NOME_L")).toInt(), 90);
    const auto r = Sql::rows(c, QStringLiteral("SELECT NOME_L, MAE_L, DATA_ADM_D_L, COUNT(*) OVER () FROM "
                                               "CONFIGURA_CABECALHO"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].value(0).toInt(), 90);
    EXPECT_EQ(r[0].value(1).toInt(), 139);
    // The reset empties this column to null; neither the earlier 3 nor a 0 will do.
    EXPECT_TRUE(r[0].value(2).isNull());
}

// The typed accessors read back what the parameters screen's save stored,
// in both rows, for the operator that saved.
TEST_F(ParametrosDb, TheAccessorsReadWhatTheSaveStored)
{
    auto& c = db();
    Parametros p = carrega(c, 1, 5);
    p.geral.insert(QStringLiteral("ESOCIAL_AVISAR_DIAS_ANTES"), 6);
    p.geral.insert(QStringLiteral("FATURAMENTO_POR_CONVENIOS"), 1);
    p.geral.insert(QStringLiteral("ASO_MENSAGEM"), S("APTO À FUNÇÃO"));
    p.geral.insert(QStringLiteral("DATA_CALIBRACAO"), QDateTime(QDate(2026, 3, 9), QTime(0, 0)));
    p.parametro.insert(QStringLiteral("USAR_CID"), 0);
    p.parametro.insert(QStringLiteral("ESTADO_PADRAO"), QStringLiteral("SC"));
    p.parametro.insert(QStringLiteral("BUSCA_CLIENTES_ABERTO"), 1);
    grava(c, p);

    const ParametrosGerais g = ParametrosGerais::le(c);
    EXPECT_EQ(g.ESOCIAL_AVISAR_DIAS_ANTES(), 6);
    EXPECT_EQ(g.FATURAMENTO_POR_CONVENIOS(), 1);
    EXPECT_EQ(g.ASO_MENSAGEM(), S("APTO À FUNÇÃO"));
    EXPECT_EQ(g.DATA_CALIBRACAO().date(), QDate(2026, 3, 9));
    const ParametrosUsuario u = ParametrosUsuario::le(c, 1, 5);
    ASSERT_TRUE(u.existe());
    // The stored 0 must come back although the accessor is given 1; a check that took 0 for
    // missing would get this wrong.
    EXPECT_EQ(u.USAR_CID(1), 0);
    EXPECT_EQ(u.ESTADO_PADRAO(), QStringLiteral("SC"));
    EXPECT_EQ(u.estadoPadrao(), QVariant(QStringLiteral("SC")));
    EXPECT_EQ(u.BUSCA_CLIENTES_ABERTO(), 1);
    EXPECT_EQ(u.EMPRESA_ATUAL(), 1);
    // Another operator of the same company has no row of its own.
    EXPECT_FALSE(ParametrosUsuario::le(c, 1, 6).existe());
    // Without a row the accessor still answers, with 0, so existe() is what tells a missing row
    // from a stored 0.
    EXPECT_EQ(ParametrosUsuario::le(c, 1, 6).BUSCA_CLIENTES_ABERTO(), 0);
}

TEST(SenhaEmail, ClearLegacyValuesAndForeignKeys)
{
    zktest::InstalacaoGuard inst;
    inst.define(QStringLiteral("ChaveSenhaEmail"), QStringLiteral("chave-longa-desta-clinica"));
    // Text that does not carry the seal is returned unchanged, which keeps passwords stored in the
    // clear readable.
    EXPECT_EQ(SenhaEmail::abre(QStringLiteral("antiga-em-claro")), QStringLiteral("antiga-em-claro"));
    const QString a = SenhaEmail::protege(QStringLiteral("x"));
    // Sealing the same password again gives a different text, so sealed values cannot be compared
    // to see whether two passwords match.
    const QString b = SenhaEmail::protege(QStringLiteral("x"));
    EXPECT_NE(a, b); // a fresh nonce each time
    EXPECT_EQ(SenhaEmail::abre(a), QStringLiteral("x"));
    QString alterada = a;
    // Replaces one character near the end: an A becomes B and anything else becomes A, so the text
    // is sure to differ. abre must then throw and not return a wrong password.
    alterada[alterada.size() - 3] = alterada.at(alterada.size() - 3) == u'A' ? u'B' : u'A';
    EXPECT_THROW(SenhaEmail::abre(alterada), zk::Error);
}

// The SMTP password saved by one installation does not open at another,
// however both are set up: without a key of its own an installation stores
// nothing (the password is kept for this run), and a value sealed under
// another installation's key is not read.
TEST_F(ParametrosDb, ThePasswordSavedByOneInstallationDoesNotOpenAtAnother)
{
    const QString senha = QStringLiteral("segredo-smtp");
    {
        zktest::InstalacaoGuard primeira; // its defaults, as a fresh installation
        gravaSenha(senha);
        // With no key defined the column stays empty, and the next check is answered from the
        // memory of this run.
        EXPECT_TRUE(senhaGuardada().toString().isEmpty()) << "stored without an installation key";
        EXPECT_EQ(Geral::SenhaEmailSmtp(db()), senha) << "kept for the run";
    }
    // Without this the second installation would be given the remembered password, and the check
    // would say nothing about the column.
    SenhaEmail::esquece(); // another program
    {
        zktest::InstalacaoGuard segunda;
        EXPECT_TRUE(Geral::SenhaEmailSmtp(db()).isEmpty());
    }

    {
        zktest::InstalacaoGuard primeira;
        primeira.define(QStringLiteral("ChaveSenhaEmail"), QStringLiteral("chave-longa-da-primeira"));
        gravaSenha(senha);
        EXPECT_FALSE(senhaGuardada().toString().contains(senha));
        // Drops the remembered copy, so the next read has to open the sealed value in the column.
        SenhaEmail::esquece(); // the next run of the same installation
        EXPECT_EQ(Geral::SenhaEmailSmtp(db()), senha);
    }
    SenhaEmail::esquece();
    // Two ways to be another installation: with no key at all and with a different key. Both meet
    // the value the first one sealed.
    for (const QString& chave : { QString(), QStringLiteral("chave-longa-da-segunda") }) {
        SCOPED_TRACE(chave.toStdString());
        zktest::InstalacaoGuard segunda;
        if (!chave.isEmpty())
            segunda.define(QStringLiteral("ChaveSenhaEmail"), chave);
        QString aviso;
        // A value that cannot be opened gives an empty password here, where SenhaEmail::abre would
        // throw on an altered one.
        EXPECT_TRUE(Geral::SenhaEmailSmtp(db(), &aviso).isEmpty());
        // Failing to read must not erase: the first installation can still open this value with
        // its own key.
        EXPECT_FALSE(senhaGuardada().toString().isEmpty()) << "the first installation's value stays";
    }
}

// A password older versions stored, in the clear or sealed under the key
// every copy of them knew, is read once: the row then holds it sealed under
// this installation's key, or nothing without one, and the operator is told.
TEST_F(ParametrosDb, APasswordOfAnOlderVersionIsReadOnceAndStoredAgainOrDropped)
{
    const QString senha = QStringLiteral("segredo-antigo");
    const struct {
        QString guardada;
        QString chave;
    } casos[] = {
        { SeloSenha::sela(senha, QStringLiteral("Zorvik.SenhaEmail.2026")), QString() },
        { SeloSenha::sela(senha, QStringLiteral("Zorvik.SenhaEmail.2026")), QStringLiteral("chave-longa-da-clinica") },
        { senha, QString() },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave.toStdString());
        zktest::InstalacaoGuard inst;
        if (!c.chave.isEmpty())
            inst.define(QStringLiteral("ChaveSenhaEmail"), c.chave);
        // Forgets the password of the previous round, so this one has to be read from the column.
        SenhaEmail::esquece();
        // Written straight to the column, since saving through grava would seal it under the
        // present rules and not leave it in the older form.
        Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET EMAIL_USUARIO_PASSWORD = :S"),
            { { QStringLiteral("S"), c.guardada } });
        QString aviso;
        EXPECT_EQ(Geral::SenhaEmailSmtp(db(), &aviso), senha);
        EXPECT_TRUE(aviso.contains(QStringLiteral("qualquer cópia do programa"))) << aviso.toStdString();
        const QString agora = senhaGuardada().toString();
        EXPECT_FALSE(agora.contains(senha));
        // The first read rewrites the column: with a key it holds the newly sealed password,
        // without one it is emptied.
        EXPECT_EQ(agora.isEmpty(), c.chave.isEmpty());
        SenhaEmail::esquece(); // the next run
        // Cleared so that a notice from the first read is not mistaken for a new one.
        aviso.clear();
        // The second read shows what the first one left: with a key the password opens again, and
        // without one nothing remains. Neither case repeats the notice.
        EXPECT_EQ(Geral::SenhaEmailSmtp(db(), &aviso), c.chave.isEmpty() ? QString() : senha);
        EXPECT_TRUE(aviso.isEmpty());
    }
}
