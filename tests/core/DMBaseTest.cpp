// The base data module: first start on a new machine, connection failures,
// the parameter row of the selected company and operator, the field check.
#include "core/DMBase.h"
#include "DMBaseFixture.h"
#include "core/GeralDominio.h"
#include "core/InfoPrograma.h"
#include "core/Rights.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "shell/ConexaoBanco.h"
#include "support/Construtores.h"
#include "support/DialogosRoteiro.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <utility>

using zk::data::Sql::exec;
using zk::data::Sql::value;

namespace {

class DMBaseTest : public zktest::DMBaseFixture {};

TEST_F(DMBaseTest, AbreEmpresaCreatesTheMissingRowWithTheCurrentSelection)
{
    zktest::DialogosGuard dialogos;
    auto dm = abre();
    zktest::ajustaSessao(*dm, [&](Sessao& s) {
        s.IdEmpresaSel = 1;
        s.IdUsuarioSel = 38;
    });
    zktest::makeClient(db(), { { "ID_CLIENTE", 77 } });
    dm->cliente().seleciona(77);
    dm->IdMedicoSel = 5;
    ASSERT_TRUE(dm->abreEmpresa());
    const auto rows = zk::data::Sql::rows(db(), QStringLiteral("SELECT * FROM PARAMETROS WHERE ID_USUARIO = 38"));
    ASSERT_EQ(rows.size(), 1u);
    const QSqlRecord& r = rows.front();
    EXPECT_EQ(r.value(QStringLiteral("ID_EMPRESA")).toInt(), 1);
    EXPECT_EQ(r.value(QStringLiteral("EMPRESA_ATUAL")).toInt(), 1);
    EXPECT_EQ(r.value(QStringLiteral("CLIENTE_ATUAL")).toInt(), 77);
    EXPECT_EQ(r.value(QStringLiteral("AGENDAMENTO_MEDICO_ATUAL")).toInt(), 5);
    EXPECT_EQ(r.value(QStringLiteral("USAR_CID")).toInt(), 1); // new-row default
    EXPECT_GT(r.value(QStringLiteral("ID_PARAMETRO")).toInt(), 0);

    // The second call reads the row back and takes the selection from it.
    exec(db(), QStringLiteral("UPDATE PARAMETROS SET CLIENTE_ATUAL = 12 WHERE ID_USUARIO = 38"));
    dm->cliente().seleciona(0);
    ASSERT_TRUE(dm->abreEmpresa());
    EXPECT_EQ(dm->cliente().id(), 12);
    EXPECT_EQ(value(db(), QStringLiteral("SELECT COUNT(*) FROM PARAMETROS")).toInt(), 1);
    EXPECT_TRUE(dialogos->mostrados.isEmpty());
}

TEST_F(DMBaseTest, TheParameterRowsAreReadOncePerAction)
{
    zktest::DialogosGuard dialogos;
    auto dm = abre();
    zktest::ajustaSessao(*dm, [&](Sessao& s) {
        s.IdEmpresaSel = 1;
        s.IdUsuarioSel = 38;
    });
    EXPECT_EQ(dm->parametros().usuario.BUSCA_SETORES_ABERTO(7), 7); // no row yet
    EXPECT_FALSE(dm->parametros().usuario.existe());
    ASSERT_TRUE(dm->abreEmpresa());
    // No data set holds a parameter row: the rows are read through parametros().
    for (const zk::data::DataSet* ds : dm->dataSets())
        EXPECT_FALSE(ds->objectName().startsWith(QStringLiteral("qParametro"))) << ds->objectName().toStdString();
    EXPECT_EQ(dm->parametros().usuario.USAR_CID(), 1); // the row the login created
    // Saved after the login, as the parameters screen does: the action under
    // way keeps what it read, the next one (the shell reloads) sees it.
    exec(db(),
        QStringLiteral("UPDATE PARAMETROS SET BUSCA_SETORES_ABERTO = 0, ESTADO_PADRAO = 'RJ' "
                       "WHERE ID_EMPRESA = 1 AND ID_USUARIO = 38"));
    exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET AGENDAMENTO_INTERVALO = 20"));
    EXPECT_EQ(dm->parametros().usuario.BUSCA_SETORES_ABERTO(7), 7);
    EXPECT_EQ(dm->parametros().gerais.AGENDAMENTO_INTERVALO(), 15);
    dm->recarregaParametros();
    EXPECT_EQ(dm->parametros().usuario.BUSCA_SETORES_ABERTO(7), 0);
    EXPECT_EQ(dm->parametros().usuario.ESTADO_PADRAO(), QStringLiteral("RJ"));
    EXPECT_EQ(dm->parametros().usuario.BUSCA_FUNCOES_ABERTO(7), 7); // null
    EXPECT_EQ(dm->parametros().gerais.AGENDAMENTO_INTERVALO(), 20);
    // Another operator's row is never read for this one.
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdUsuarioSel = 39; });
    EXPECT_EQ(dm->parametros().usuario.BUSCA_SETORES_ABERTO(7), 7);
    EXPECT_TRUE(dialogos->mostrados.isEmpty());
}

// The general row depends on no company or operator: the one held serves
// whichever pair it was read with, until the next action reloads it.
TEST_F(DMBaseTest, TheHeldGeneralRowServesAnyCompanyUntilTheNextAction)
{
    zktest::DialogosGuard dialogos;
    auto dm = abre();
    EXPECT_EQ(dm->parametrosGerais().AGENDAMENTO_INTERVALO(), 15); // read: none held
    exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET AGENDAMENTO_INTERVALO = 20"));
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdEmpresaSel = 1; });
    EXPECT_EQ(dm->parametrosGerais().AGENDAMENTO_INTERVALO(), 15);
    dm->recarregaParametros();
    EXPECT_EQ(dm->parametrosGerais().AGENDAMENTO_INTERVALO(), 20);
    EXPECT_EQ(dm->parametros().gerais.AGENDAMENTO_INTERVALO(), 20);
    EXPECT_TRUE(dialogos->mostrados.isEmpty());
}

// The supervisor's coordinator is written over every other operator's of the
// company, also when his row names none; other companies keep theirs.
TEST_F(DMBaseTest, TheSupervisorsCoordinatorReachesTheOtherOperators)
{
    zktest::DialogosGuard dialogos;
    exec(db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO) VALUES (901, 'DR UM', 'M', 0)"));
    exec(db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO) VALUES (902, 'DR DOIS', 'M', 0)"));
    exec(db(),
        QStringLiteral(
            "INSERT INTO OPERADORES (ID_USUARIO, ID_EMPRESA, NOME, ACESSO) VALUES (1, 1, 'SUPERVISOR', 'S')"));
    exec(db(),
        QStringLiteral("INSERT INTO OPERADORES (ID_USUARIO, ID_EMPRESA, NOME, ACESSO) VALUES (2, 1, 'TECNICO', 'S.')"));
    auto dm = abre();
    for (const auto& [empresa, usuario] : { std::pair { 1, 1 }, { 1, 2 }, { 1, 3 }, { 2, 2 } }) {
        zktest::ajustaSessao(*dm, [&](Sessao& s) {
            s.IdEmpresaSel = empresa;
            s.IdUsuarioSel = usuario;
        });
        ASSERT_TRUE(dm->abreEmpresa());
    }
    exec(db(), QStringLiteral("UPDATE PARAMETROS SET MEDICO_COORDENADOR = 902 WHERE ID_EMPRESA = 2"));
    const auto coordenador = [&](int empresa, int usuario) {
        return value(db(),
            QStringLiteral("SELECT MEDICO_COORDENADOR FROM PARAMETROS WHERE ID_EMPRESA = :E AND ID_USUARIO = :U"),
            { { QStringLiteral("E"), empresa }, { QStringLiteral("U"), usuario } });
    };
    const struct {
        const char* doSupervisor; // what his row holds
        QVariant esperado; // what every other operator of company 1 gets
    } casos[] = { { "901", 901 }, { "NULL", QVariant() } };
    zktest::ajustaSessao(*dm, [](Sessao& s) {
        s.IdEmpresaSel = 1;
        s.IdUsuarioSel = 1;
    });
    for (const auto& caso : casos) {
        exec(db(), QStringLiteral("UPDATE PARAMETROS SET MEDICO_COORDENADOR = 902 WHERE ID_EMPRESA = 1"));
        exec(db(),
            QStringLiteral("UPDATE PARAMETROS SET MEDICO_COORDENADOR = %1 WHERE ID_EMPRESA = 1 AND ID_USUARIO = 1")
                .arg(QLatin1String(caso.doSupervisor)));
        Geral::LancaMedicoCoordenadorTodosUsuarios(dm->sessao());
        for (int usuario : { 1, 2, 3 }) {
            const QVariant v = coordenador(1, usuario);
            EXPECT_EQ(v.isNull(), caso.esperado.isNull()) << caso.doSupervisor << " " << usuario;
            if (!caso.esperado.isNull()) {
                EXPECT_EQ(v.toInt(), caso.esperado.toInt()) << usuario;
            }
        }
        EXPECT_EQ(coordenador(2, 2).toInt(), 902) << caso.doSupervisor;
    }
    EXPECT_TRUE(dialogos->mostrados.isEmpty());
}

TEST_F(DMBaseTest, FieldCheckListsEveryMismatchInOneMessage)
{
    {
        zk::data::Transaction t(db());
        exec(db(), QStringLiteral("DROP TABLE GENERATORES_MIGRADOS"));
        exec(db(), QStringLiteral("DROP TABLE EMPRESA"));
        t.commit();
    }
    auto dm = abre();
    const QStringList erros = dm->CheckFieldSizes();
    ASSERT_EQ(erros.size(), 2);
    EXPECT_TRUE(erros[0].startsWith(QStringLiteral("dataset: qEmpresa")));
    EXPECT_TRUE(erros[1].startsWith(QStringLiteral("dataset: qGeneratoresMigrados")));
    EXPECT_TRUE(dm->textoErrosDataSets(erros).startsWith(
        QStringLiteral("formulario: DMBase Foi encontrado um erro no banco de dados:\ndataset: qEmpresa")));
    EXPECT_TRUE(dm->textoErrosDataSets({}).isEmpty());
}

// A database the base module cannot read or write as it expects: the
// engine's error reaches the caller, which shows it, instead of a default or
// an empty name standing in for the data.
struct FalhaDoBanco {
    const char* nome;
    const char* ddl; // run after the login, before the call
    std::function<void(TDMBase&)> chamada;
};

void PrintTo(const FalhaDoBanco& f, std::ostream* os)
{
    *os << f.nome;
}

class DMBaseFalhaTest : public DMBaseTest, public ::testing::WithParamInterface<FalhaDoBanco> { };

TEST_P(DMBaseFalhaTest, TheErrorReachesTheCaller)
{
    zktest::DialogosGuard dialogos;
    exec(db(),
        QStringLiteral(
            "INSERT INTO OPERADORES (ID_USUARIO, ID_EMPRESA, NOME, ACESSO) VALUES (1, 1, 'SUPERVISOR', 'S')"));
    exec(db(),
        QStringLiteral("INSERT INTO OPERADORES (ID_USUARIO, ID_EMPRESA, NOME, ACESSO) VALUES (2, 1, 'TECNICO', 'S.')"));
    exec(db(), QStringLiteral("CREATE EXCEPTION E_RECUSA 'gravacao recusada pelo banco'"));
    auto dm = abre();
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdEmpresaSel = 1; });
    for (int usuario : { 1, 2 }) {
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdUsuarioSel = usuario; });
        ASSERT_TRUE(dm->abreEmpresa());
    }
    exec(db(), QString::fromUtf8(GetParam().ddl));
    EXPECT_THROW(GetParam().chamada(*dm), zk::DbError);
    EXPECT_TRUE(dialogos->mostrados.isEmpty()); // the caller shows it, once
}

const FalhaDoBanco kFalhasDoBanco[] = {
    { "NomesDaEmpresaEDoCliente", "ALTER TABLE CLIENTE DROP TOTVS_GRUPO", [](TDMBase& dm) { dm.abreEmpresa(); } },
    { "CidadePadraoDeUmaEmpresaNova", "ALTER TABLE PARAMETROS ADD ZK_ILEGIVEL COMPUTED BY (CAST('x' AS INTEGER))",
        [](TDMBase& dm) {
            dm.qClinica->open();
            dm.qClinica->append();
        } },
    { "MedicoCoordenadorDosOutrosOperadores",
        "CREATE TRIGGER ZK_RECUSA FOR PARAMETROS BEFORE UPDATE AS BEGIN EXCEPTION E_RECUSA; END",
        [](TDMBase& dm) {
            Geral::LancaMedicoCoordenadorTodosUsuarios(dm.sessao());
            dm.releParametros();
        } },
    { "ChaveDeAcessoGravada", "CREATE TRIGGER ZK_RECUSA FOR OPERADORES BEFORE UPDATE AS BEGIN EXCEPTION E_RECUSA; END",
        [](TDMBase& dm) { dm.ajustaChaveUsuario(); } },
};

INSTANTIATE_TEST_SUITE_P(Casos, DMBaseFalhaTest, ::testing::ValuesIn(kFalhasDoBanco),
    [](const ::testing::TestParamInfo<FalhaDoBanco>& i) { return std::string(i.param.nome); });

TEST_F(DMBaseTest, MaisDeUmConectadoSeesAnotherAttachment)
{
    auto dm = abre();
    // The fixture's own connection is another attachment.
    EXPECT_TRUE(Geral::MaisDeUmConectado(dm->dbTolvane()));
}

TEST(DMBaseStartTest, SettingsPresentButConnectionFailsEndsWithTheMessage)
{
    zktest::DialogosGuard dialogos;
    QTemporaryDir tmp;
    ConfigBD cfg;
    cfg.servidor = QStringLiteral("127.0.0.1");
    cfg.tipoConexao = 1;
    cfg.banco = QStringLiteral("/nao/existe.fdb");
    cfg.empresa = QStringLiteral("X");
    cfg.grava(tmp.filePath(QStringLiteral("ConfigBD.cfg")));
    qputenv("ISC_USER", "SYSDBA");
    TDMBase dm({tmp.path(), tmp.path(), {}});
    EXPECT_FALSE(ConexaoBanco::abre(dm, {}));
    // Without a settings screen to offer, the message names the file to
    // change; nothing answers on the server's default port here.
    ASSERT_EQ(dialogos->textos().size(), 1) << dialogos->textos().join(u'|').toStdString();
    const QString texto = dialogos->textos().first();
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Banco de Dados não pôde ser configurado.\n\n"
                                                "O servidor de banco de dados não pôde ser alcançado.")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Servidor: 127.0.0.1/3050"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(tmp.filePath(QStringLiteral("ConfigBD.cfg")))) << texto.toStdString();
}

// A database file cut short (a copy interrupted, a full disk) opens with an
// I/O error that the engine reports like a connection failure; the user is
// told the file is damaged, with the engine's words, not to check the network.
TEST(DMBaseStartTest, TruncatedDatabaseFileIsReportedAsDamagedNotAsANetworkProblem)
{
    zktest::DialogosGuard dialogos;
    QTemporaryDir tmp;
    const QString banco = tmp.filePath(QStringLiteral("CORTADO.FDB"));
    ASSERT_TRUE(QFile::copy(zktest::templateDatabase(), banco));
    QFile f(banco);
    ASSERT_TRUE(f.resize(f.size() / 2));
    ConfigBD cfg;
    cfg.banco = banco;
    cfg.empresa = QStringLiteral("X");
    cfg.grava(tmp.filePath(QStringLiteral("ConfigBD.cfg")));
    TDMBase dm({ tmp.path(), tmp.path(), {} });
    EXPECT_FALSE(ConexaoBanco::abre(dm, {}));
    ASSERT_EQ(dialogos->textos().size(), 1) << dialogos->textos().join(u'|').toStdString();
    const QString texto = dialogos->textos().first();
    EXPECT_TRUE(texto.startsWith(QStringLiteral("O arquivo do banco de dados está danificado ou incompleto.")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("gfix"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("File size is less than expected"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("rede"))) << texto.toStdString();
}

// The data module asks nothing itself: a missing database comes back as the
// question, with nothing made, and only the answer decides.
TEST(DMBaseStartTest, AMissingDatabaseIsAQuestionForTheCallerAndOnlyItsAnswerDecides)
{
    struct Caso {
        const char* nome;
        std::optional<bool> resposta;
        bool ok;
        TDMBase::Pergunta pergunta;
        const char* inicioTexto;
        bool criado;
    };
    const Caso casos[] = {
        { "sem resposta", std::nullopt, false, TDMBase::Pergunta::CriarBanco, "O banco de dados\n", false },
        { "recusada", false, false, TDMBase::Pergunta::Nenhuma, "Banco de Dados não pôde ser configurado.", false },
        { "aceita", true, true, TDMBase::Pergunta::Nenhuma, "", true },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        zktest::DialogosGuard dialogos;
        QTemporaryDir tmp;
        ConfigBD cfg;
        cfg.banco = tmp.filePath(QStringLiteral("NOVO.FDB"));
        TDMBase dm({ tmp.path(), tmp.path(), {} });
        TDMBase::Respostas respostas;
        respostas.criarBanco = caso.resposta;
        const TDMBase::Conexao r = dm.conecta(cfg, respostas);
        EXPECT_EQ(r.ok, caso.ok);
        EXPECT_EQ(r.pergunta, caso.pergunta);
        const QString inicio = QString::fromUtf8(caso.inicioTexto);
        EXPECT_EQ(r.texto.left(inicio.size()), inicio) << r.texto.toStdString();
        if (caso.pergunta == TDMBase::Pergunta::CriarBanco) {
            EXPECT_EQ(r.texto,
                QStringLiteral("O banco de dados\n%1\nnão existe.\n\nDeseja criar um banco de dados novo?")
                    .arg(QDir::toNativeSeparators(cfg.banco)));
        }
        EXPECT_EQ(dm.bancoCriadoAgora(), caso.criado);
        EXPECT_EQ(dm.dbTolvane().isOpen(), caso.criado);
        EXPECT_FALSE(QFile::exists(cfg.banco)); // a new one keeps its temporary name until its scripts ran
        EXPECT_TRUE(dialogos->mostrados.isEmpty()) << dialogos->textos().join(u'|').toStdString();
    }
}

// Opening the database ahead (iniciaConexao, while the first window
// paints) changes nothing the user sees: each start shows the same messages
// in the same order and ends the same way as without it.
TEST(DMBaseStartTest, OpeningAheadShowsAndEndsAsTheStartWithoutIt)
{
    struct Caso {
        const char* nome;
        std::function<ConfigBD(const QString& pasta)> configura;
        QList<Dialogos::Botao> respostas;
    };
    const auto local = [](const QString& banco) {
        ConfigBD cfg;
        cfg.banco = banco;
        cfg.empresa = QStringLiteral("X");
        return cfg;
    };
    const Caso casos[] = {
        { "banco local",
            [&](const QString& pasta) {
                const QString banco = pasta + QStringLiteral("/BANCO.FDB");
                EXPECT_TRUE(QFile::copy(zktest::templateDatabase(), banco));
                QFile(banco).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                return local(banco);
            },
            {} },
        { "arquivo local ausente, criação recusada",
            [&](const QString& pasta) { return local(pasta + QStringLiteral("/NAO_EXISTE.FDB")); },
            { Dialogos::Botao::Nao } },
        { "arquivo cortado",
            [&](const QString& pasta) {
                const QString banco = pasta + QStringLiteral("/CORTADO.FDB");
                EXPECT_TRUE(QFile::copy(zktest::templateDatabase(), banco));
                QFile f(banco);
                EXPECT_TRUE(f.resize(f.size() / 2));
                return local(banco);
            },
            {} },
        { "servidor que não responde",
            [](const QString&) {
                ConfigBD cfg;
                cfg.servidor = QStringLiteral("127.0.0.1");
                cfg.tipoConexao = 1;
                cfg.banco = QStringLiteral("/nao/existe.fdb");
                cfg.empresa = QStringLiteral("X");
                return cfg;
            },
            {} },
    };
    qputenv("ISC_USER", "SYSDBA");
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QStringList mostrados[2];
        bool resultado[2] = {};
        for (int antes = 0; antes < 2; ++antes) {
            zktest::DialogosGuard dialogos;
            for (Dialogos::Botao b : caso.respostas)
                dialogos->respostas.enqueue(b);
            QTemporaryDir tmp;
            caso.configura(tmp.path()).grava(tmp.filePath(QStringLiteral("ConfigBD.cfg")));
            TDMBase dm({ tmp.path(), tmp.path(), {} });
            if (antes)
                dm.iniciaConexao();
            resultado[antes] = ConexaoBanco::abre(dm, {});
            // Each run has its own folder, which the messages name.
            mostrados[antes] = dialogos->textos().replaceInStrings(tmp.path(), QStringLiteral("<pasta>"));
        }
        // The good database opens silently; every other start says why it ends.
        EXPECT_EQ(resultado[0], mostrados[0].isEmpty()) << mostrados[0].join(u'|').toStdString();
        EXPECT_EQ(resultado[1], resultado[0]);
        EXPECT_EQ(mostrados[1].join(u'|').toStdString(), mostrados[0].join(u'|').toStdString());
    }
}

TEST(DMBaseStartTest, FirstStartCreatesFoldersSettingsAndANewAdjustedDatabase)
{
    zktest::DialogosGuard dialogos;
    QTemporaryDir tmp;
    const QString programa = tmp.filePath(QStringLiteral("programa"));
    const QString usuario = tmp.filePath(QStringLiteral("Documents/Velmorawork"));
    QDir().mkpath(programa + QStringLiteral("/Scripts"));
    const QDir fonte(zktest::sourceDir() + QStringLiteral("/Scripts"));
    for (const QString& f : fonte.entryList({QStringLiteral("ZK99_*.SQL")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(fonte.filePath(f), programa + QStringLiteral("/Scripts/") + f));

    TDMBase dm({usuario, programa, QStringLiteral("outra.cfg")});
    ConexaoBanco::Interface ui;
    QString arquivoMostrado;
    bool avisoAtualizacoes = false;
    ui.telaConfiguracao = [&](const ConfigBD& cfg, const QString& arquivo) {
        arquivoMostrado = arquivo;
        EXPECT_EQ(cfg.banco, programa + QStringLiteral("/DADOS/TOLVANE.FDB"));
        ConfigBD c = cfg;
        c.empresa = QStringLiteral("CLÍNICA TESTE");
        c.grava(arquivo);
        return c;
    };
    ui.telaAtualizacoes = [&] { avisoAtualizacoes = true; };
    ASSERT_TRUE(ConexaoBanco::abre(dm, ui)) << dialogos->textos().join(u'|').toStdString();

    EXPECT_EQ(arquivoMostrado, usuario + QStringLiteral("/outra.cfg"));
    EXPECT_FALSE(QFile::exists(usuario + QStringLiteral("/ConfigBD.cfg")));
    for (const char* sub : {"Emails", "Importacao", "NovaVersao", "eSocial", "eSocial/XML", "eSocial/RETORNO"})
        EXPECT_TRUE(QDir(usuario + u'/' + QString::fromLatin1(sub)).exists()) << sub;
    EXPECT_TRUE(QFile::exists(programa + QStringLiteral("/DADOS/TOLVANE.FDB")));
    EXPECT_TRUE(dm.bancoCriadoAgora());
    EXPECT_FALSE(avisoAtualizacoes); // a new database needs no "close the other desks" notice
    const QStringList t = dialogos->textos();
    ASSERT_GE(t.size(), 3);
    EXPECT_EQ(t[0], QStringLiteral("Banco de Dados não configurado."));
    EXPECT_TRUE(t[1].contains(QStringLiteral("não existe")));
    EXPECT_EQ(t.last(), QStringLiteral("Atualização concluída com sucesso."));
    EXPECT_EQ(value(dm.dbTolvane(), QStringLiteral("SELECT AJUSTOU_SENHAS FROM PARAMETROS_GERAIS")).toInt(), 1);
    EXPECT_EQ(value(dm.dbTolvane(), QStringLiteral("SELECT COUNT(*) FROM OPERADORES")).toInt(), 0);
    EXPECT_TRUE(dm.parametrosLidos());
    EXPECT_EQ(grInfo.PathExe, programa);

    // The next start finds everything in place and shows nothing.
    dialogos->mostrados.clear();
    TDMBase dm2({usuario, programa, QStringLiteral("outra.cfg")});
    ASSERT_TRUE(ConexaoBanco::abre(dm2, ui));
    EXPECT_TRUE(dialogos->mostrados.isEmpty()) << dialogos->textos().join(u'|').toStdString();
}

} // namespace
