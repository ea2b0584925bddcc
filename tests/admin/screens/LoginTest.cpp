// Operators against a real database: password hashing and the legacy
// columns, the save's checks, the rights string of the editor, the login's
// three-try rule and the restore on a change of operator, the operators
// screen, and the colour models.
#include "admin/Operadores.h"
#include "admin/screens/ModelosCores.h"
#include "admin/screens/Senha.h"
#include "admin/screens/UsuariosCad.h"
#include "admin/screens/VersaoTelas.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Senhas.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/net/ServidorHttpTeste.h"
#include "support/DialogosRoteiro.h"
#include "support/DmTest.h"
#include "support/InstalacaoGuard.h"
#include "support/SessaoTeste.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace Sql = zk::data::Sql;
using Operadores::Gravacao;

namespace {

// Builds the data of a valid insertion, which each test then alters for its case. The password is
// the name in lower case plus "#1", so SUPERVISOR gets "supervisor#1" and TECNICO gets
// "tecnico#1"; tests that log in type those texts literally, and changing the rule here breaks
// them. The fields that only an alteration needs (idUsuario, tinhaSenha, nomeOriginal, carregado)
// keep their defaults.
Gravacao operador(const QString& nome, bool todos, const QSet<int>& marcas = {})
{
    Gravacao g;
    g.nome = nome;
    g.senha = g.redigitada = nome.toLower() + QStringLiteral("#1");
    g.codigoFuncionario = QStringLiteral("1");
    g.todos = todos;
    g.marcadas = marcas;
    g.idEmpresa = 1;
    return g;
}

// Fixture for the tests that need a database. It puts company 1 in the session, the same company
// that operador() writes on each record and that the listing is asked for.
class LoginTest : public zktest::DmTest {
protected:
    void SetUp() override
    {
        zktest::DmTest::SetUp();
        // A fatal assertion inside the base SetUp only returns from that function, so its failure
        // has to be tested here before dm is dereferenced.
        if (HasFatalFailure())
            return;
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdEmpresaSel = 1; });
    }
};

TEST_F(LoginTest, PasswordsAreStoredOnlyAsHashesAndTheLegacyColumnsCannotMatch)
{
    const int id = Operadores::grava(db(), operador(QStringLiteral("SUPERVISOR"), true));
    const auto r = Sql::rows(db(), QStringLiteral("SELECT SENHA, SENHA2, SENHA_HASH, ACESSO, NIVEL FROM OPERADORES WHERE ID_USUARIO = :I"),
                             {{QStringLiteral("I"), id}});
    // Fatal, because the lines below call r.front(), which is undefined on an empty result.
    ASSERT_EQ(r.size(), 1u);
    const QString senha = QStringLiteral("supervisor#1");
    // Columns 0 to 2 are SENHA, SENHA2 and SENHA_HASH. Each must be filled and must neither equal
    // the typed password nor contain it as part of a longer text.
    for (int i = 0; i < 3; ++i) {
        const QString v = r.front().value(i).toString();
        EXPECT_FALSE(v.isEmpty());
        EXPECT_NE(v, senha);
        EXPECT_FALSE(v.contains(senha));
    }
    // Both legacy columns are run through their own decoding to show that the password does not
    // come back. A decoding that yields no value becomes an empty text through value_or, which
    // differs from the password and so counts as no match.
    EXPECT_FALSE(Geral::Crypt(QStringLiteral("D"), r.front().value(1).toString()).value_or(QString()) == senha);
    EXPECT_NE(Geral::Criptografia(r.front().value(0).toString(), Geral::ChaveCriptografia(), false).value_or(QString()), senha);
    EXPECT_TRUE(Geral::VerificaSenha(senha, r.front().value(2).toString()));
    EXPECT_EQ(r.front().value(3).toString(), QString(400, u'S'));
    EXPECT_EQ(r.front().value(4).toString(), QStringLiteral("T"));

    // Altering with empty boxes keeps the password; a new one replaces it.
    Gravacao g = operador(QStringLiteral("SUPERVISOR"), true);
    // Turns the same data into an alteration. tinhaSenha says the stored record already has a
    // password, which is what lets both password boxes be empty; an insertion with an empty
    // password is refused in SaveChecksRefuseInTheirOrder.
    g.inclusao = false;
    g.idUsuario = id;
    g.tinhaSenha = true;
    g.nomeOriginal = QStringLiteral("SUPERVISOR");
    g.senha.clear();
    g.redigitada.clear();
    // The result of valida converts to bool as "there is an objection", so false means the save
    // may go on.
    EXPECT_FALSE(Operadores::valida(db(), g));
    Operadores::grava(db(), g);
    EXPECT_EQ(Operadores::verifica(db(), QStringLiteral("SUPERVISOR"), senha).resultado, Operadores::ResultadoLogin::Sucesso);
    g.senha = g.redigitada = QStringLiteral("nova");
    Operadores::grava(db(), g);
    // Once the new password is saved, the old one must fail with SenhaInvalida. An unknown name
    // gives the separate result UsuarioInexistente, and the login screen shows a different message
    // for each.
    EXPECT_EQ(Operadores::verifica(db(), QStringLiteral("SUPERVISOR"), senha).resultado, Operadores::ResultadoLogin::SenhaInvalida);
    EXPECT_EQ(Operadores::verifica(db(), QStringLiteral("SUPERVISOR"), QStringLiteral("nova")).resultado,
              Operadores::ResultadoLogin::Sucesso);
    EXPECT_EQ(Operadores::verifica(db(), QStringLiteral("NINGUEM"), QStringLiteral("nova")).resultado,
              Operadores::ResultadoLogin::UsuarioInexistente);
}

// An alteration carries in carregado the row as it was read. The save is refused with
// ConflictError when the stored row has changed since then, and passes after the row is read
// again. With carregado left empty, as in the password test, the alteration is saved without that
// conflict.
TEST_F(LoginTest, AlteringAnOperatorAnotherDeskChangedWritesNothing)
{
    Operadores::grava(db(), operador(QStringLiteral("SUPERVISOR"), true));
    const int tec = Operadores::grava(db(), operador(QStringLiteral("TECNICO"), false, { 1, 169 }));
    // Fetches the current snapshot of TECNICO from the list of company 1. It is called twice, once
    // before and once after the other desk's change. An operator missing from the list gives an
    // empty map, which the assertion below rejects, since an empty snapshot would make the
    // conflict case meaningless.
    auto carregado = [&] {
        for (const Operadores::Operador& o : Operadores::lista(db(), 1))
            if (o.idUsuario == tec)
                return o.carregado;
        return QVariantMap();
    };
    Gravacao g = operador(QStringLiteral("TECNICO"), false, { 1, 2, 169 });
    g.inclusao = false;
    g.idUsuario = tec;
    g.tinhaSenha = true;
    g.nomeOriginal = QStringLiteral("TECNICO");
    g.senha.clear();
    g.redigitada.clear();
    g.carregado = carregado();
    ASSERT_FALSE(g.carregado.isEmpty());

    // A second connection to the same database file plays the other desk. It has its own name
    // because Qt identifies connections by name.
    zk::data::Connection outra(QStringLiteral("operadores-outra-mesa"));
    zk::data::ConnectionParams p;
    p.database = dbPath();
    outra.open(p);
    Sql::exec(outra, QStringLiteral("UPDATE OPERADORES SET NIVEL = 'T', ACESSO = :A WHERE ID_USUARIO = :I"),
        { { QStringLiteral("A"), QString(400, u'S') }, { QStringLiteral("I"), tec } });
    EXPECT_THROW(Operadores::grava(db(), g), zk::ConflictError);
    // The refused save must leave the other desk's level in place; the alteration itself was for a
    // restricted operator.
    EXPECT_EQ(Operadores::porNome(db(), QStringLiteral("TECNICO"))->nivel, QStringLiteral("T"));

    // Loaded again, the alteration goes through.
    g.carregado = carregado();
    Operadores::grava(db(), g);
    // Marks 1, 2 and 169 give three "S", so the accepted save replaced all 400 that the other desk
    // had written.
    EXPECT_EQ(Operadores::porNome(db(), QStringLiteral("TECNICO"))->acesso.count(u'S'), 3);
}

TEST_F(LoginTest, SaveChecksRefuseInTheirOrder)
{
    // One case of the table: muda spoils a record that would otherwise pass, and mensagem is the
    // refusal expected from it, empty when the record must be accepted.
    struct Caso {
        std::function<void(Gravacao&)> muda;
        QString mensagem;
    };
    // No SUPERVISOR yet: anyone else is refused.
    EXPECT_EQ(Operadores::valida(db(), operador(QStringLiteral("TECNICO"), false, {1})).mensagem,
              QStringLiteral("Você deverá cadastrar primeiro uam senha com o apelido SUPERVISOR"));
    // The SUPERVISOR may be the first operator, but only with every right, so marking a single
    // item is refused even on an empty table.
    EXPECT_EQ(Operadores::valida(db(), operador(QStringLiteral("SUPERVISOR"), false, {1})).mensagem,
              QStringLiteral("O SUPERVISOR deverá ter nível TODOS."));
    // From here on a SUPERVISOR exists, otherwise every case below would stop at the first
    // refusal. TECNICO is saved too, as the name that the duplicate cases run into.
    Operadores::grava(db(), operador(QStringLiteral("SUPERVISOR"), true));
    const int tec = Operadores::grava(db(), operador(QStringLiteral("TECNICO"), false, {1, 169}));
    // The order shows in the cases that break two rules at once: clearing senha also makes it
    // differ from redigitada, yet the message is the one for the missing password. The name
    // "tecnico" collides with the stored TECNICO, so letter case does not make a name new.
    const QList<Caso> casos = {
        {[](Gravacao& g) { g.nome.clear(); }, QStringLiteral("Favor informar o apelido.")},
        {[](Gravacao& g) { g.senha.clear(); }, QStringLiteral("Favor informar a Senha")},
        {[](Gravacao& g) { g.redigitada = QStringLiteral("x"); }, QStringLiteral("Senha redigitada incorretamente.")},
        {[](Gravacao& g) { g.codigoFuncionario.clear(); }, QStringLiteral("Usuário associado inexistente.")},
        {[](Gravacao& g) { g.nome = QStringLiteral("tecnico"); }, QStringLiteral("Usuário já cadastrado.")},
        {[](Gravacao& g) { g.marcadas.clear(); }, QStringLiteral("Você deve checar pelo menos uma opção")},
        {[tec](Gravacao& g) {
             // The id is TECNICO's own, yet the change from RECEPCAO to TECNICO is refused: what
             // counts is that the name differs from nomeOriginal and is already taken. The next
             // case keeps the name unchanged and passes.
             g.inclusao = false;
             g.idUsuario = tec;
             g.tinhaSenha = true;
             g.nomeOriginal = QStringLiteral("RECEPCAO");
             g.nome = QStringLiteral("TECNICO");
         },
         QStringLiteral("Você está tentanto alterar este nome de usuário para um já existente.")},
        {[tec](Gravacao& g) {
             g.inclusao = false;
             g.idUsuario = tec;
             g.tinhaSenha = true;
             g.nomeOriginal = QStringLiteral("TECNICO");
             g.nome = QStringLiteral("TECNICO");
         },
         QString()},
    };
    for (const Caso& caso : casos) {
        // A fresh record for each case, so that one case's damage does not carry over to the next.
        Gravacao g = operador(QStringLiteral("RECEPCAO"), false, {1});
        caso.muda(g);
        EXPECT_EQ(Operadores::valida(db(), g).mensagem, caso.mensagem);
    }
    // The question is raised when item 169 is left unmarked: marks {1} ask, marks {1, 169} do not.
    EXPECT_TRUE(Operadores::perguntaTroca(operador(QStringLiteral("RECEPCAO"), false, {1})));
    EXPECT_FALSE(Operadores::perguntaTroca(operador(QStringLiteral("RECEPCAO"), false, {1, 169})));
    // Deleting the SUPERVISOR throws, while TECNICO can go, which leaves one operator in the
    // table.
    EXPECT_THROW(Operadores::elimina(db(), Operadores::porNome(db(), QStringLiteral("SUPERVISOR"))->idUsuario), zk::Error);
    Operadores::elimina(db(), tec);
    EXPECT_EQ(Operadores::quantidade(db()), 1);
}

TEST(RightsStringTest, RestrictedStringsHoldSOnlyAtMarkedItems)
{
    EXPECT_EQ(Operadores::CriaChave(true, {}), QString(400, u'S'));
    // Item n is stored at index n - 1, so item 116 is read back at index 115. Numbers that belong
    // to no item are dropped without an error, which leaves only items 1 and 116 marked.
    const QString c = Operadores::CriaChave(false, {116, 32, 101, 400, 1});
    EXPECT_EQ(c.size(), 400);
    EXPECT_EQ(c.count(u'S'), 2); // 32, 101 and 400 are no item
    EXPECT_EQ(c.at(115), u'S');
    EXPECT_EQ(Operadores::DecodificaChave(c), (QSet<int>{1, 116}));
    // Decoding accepts a string shorter than 400 characters and takes the positions it lacks as
    // unmarked.
    EXPECT_EQ(Operadores::DecodificaChave(QStringLiteral("SS")), (QSet<int>{1, 2}));
    // The sum is 148, so most of the 400 positions belong to no item. Adding an item to the editor
    // means changing this sum.
    EXPECT_EQ(Operadores::todasPosicoes().size(), 31 + 5 + 4 + 1 + 29 + 26 + 21 + 15 + 3 + 7 + 2 + 4);
    // The result includes the item itself besides those it brings along.
    EXPECT_EQ(Operadores::implicacoes(163), (QSet<int>{161, 162, 163}));
}

TEST_F(LoginTest, ThreeFailuresAtTheFirstLoginEndTheProgram)
{
    zktest::DialogosGuard d;
    Operadores::grava(db(), operador(QStringLiteral("SUPERVISOR"), true));
    TfrmSenha frm(*dm);
    // Two unknown names and one wrong password: both kinds of failure count towards the same three
    // tries, and changing the name between tries does not restart the count.
    for (const auto& [nome, senha] : {std::pair{"FULANO", "x"}, std::pair{"BELTRANO", "x"}, std::pair{"SUPERVISOR", "errada"}}) {
        frm.dbeUsuario->setText(QString::fromLatin1(nome));
        frm.dbeSenha->setText(QString::fromLatin1(senha));
        frm.confirma();
    }
    EXPECT_EQ(d->textos(), (QStringList{QStringLiteral("Usuário inexistente"), QStringLiteral("Usuário inexistente"),
                                        QStringLiteral("Senha inválida")}));
    // Nobody was logged in before, so there is no operator to go back to: the dialog closes as
    // rejected, asks for the program to end and leaves the session's operator at 0.
    EXPECT_TRUE(frm.encerraPrograma());
    EXPECT_EQ(frm.result(), QDialog::Rejected);
    EXPECT_EQ(dm->sessao().IdUsuarioSel, 0);
}

TEST_F(LoginTest, ChangeOfOperatorRestoresThePreviousOneWhenCancelledOrFailedThrice)
{
    zktest::DialogosGuard d;
    const int sup = Operadores::grava(db(), operador(QStringLiteral("SUPERVISOR"), true));
    const int tec = Operadores::grava(db(), operador(QStringLiteral("TECNICO"), false, {1, 169}));
    // Inserted by SQL because grava stores a hash, and this case needs an operator that has none.
    Sql::exec(db(), QStringLiteral("INSERT INTO OPERADORES (ID_USUARIO, ID_EMPRESA, NOME, NIVEL, ACESSO) VALUES (77, 1, 'SEMSENHA', 'R', 'S')"));
    // Puts the session in the state of a program already open with SUPERVISOR logged in. Each
    // block runs it before building the dialog, so that a change made by one block does not reach
    // the next, and so that the dialog is a change of operator instead of a first login.
    auto logado = [&] {
        zktest::ajustaSessao(*dm, [&](Sessao& s) {
            s.IdUsuarioSel = sup;
            s.IdUsuarioNome = QStringLiteral("SUPERVISOR");
            s.ChaveUsuario = QString(400, u'S');
            s.RazaoSocialEmpresa = QStringLiteral("CLINICA");
        });
        dm->UsuarioCorreto = true;
        dm->SISTEMA_JA_ABERTO = true;
    };
    {
        logado();
        TfrmSenha frm(*dm);
        frm.dbeUsuario->setText(QStringLiteral("TECNICO"));
        frm.dbeSenha->setText(QStringLiteral("errada"));
        // One failed try before the cancel, to show that the name, id and rights of the previous
        // operator all come back after an attempt too.
        frm.confirma();
        frm.cancela();
        EXPECT_FALSE(frm.encerraPrograma());
        EXPECT_EQ(frm.IdUsuario_Anterior, sup);
        EXPECT_EQ(dm->sessao().IdUsuarioSel, sup);
        EXPECT_EQ(dm->sessao().IdUsuarioNome, QStringLiteral("SUPERVISOR"));
        EXPECT_EQ(dm->sessao().ChaveUsuario, QString(400, u'S'));
    }
    {
        logado();
        TfrmSenha frm(*dm);
        for (int i = 0; i < 3; ++i) {
            frm.dbeUsuario->setText(QStringLiteral("SEMSENHA")); // no hash: never logs in
            frm.dbeSenha->setText(QString());
            frm.confirma();
        }
        // The third failure closes the dialog as at the first login, but here the program goes on
        // with the previous operator.
        EXPECT_FALSE(frm.encerraPrograma());
        EXPECT_EQ(frm.result(), QDialog::Rejected);
        EXPECT_EQ(dm->sessao().IdUsuarioSel, sup);
    }
    {
        logado();
        TfrmSenha frm(*dm);
        frm.dbeUsuario->setText(QStringLiteral("TECNICO"));
        frm.dbeSenha->setText(QStringLiteral("tecnico#1"));
        frm.confirma();
        EXPECT_EQ(frm.result(), QDialog::Accepted);
        EXPECT_EQ(dm->sessao().IdUsuarioSel, tec);
        EXPECT_EQ(dm->sessao().IdUsuarioNome, QStringLiteral("TECNICO"));
        EXPECT_FALSE(frm.LoginMestre);
        // TECNICO has items 1 and 169, so the rights string now in the session starts with "S" for
        // item 1 and "N" for items 2 and 3.
        EXPECT_EQ(dm->sessao().ChaveUsuario.left(3), QStringLiteral("SNN"));
    }
}

TEST_F(LoginTest, VersionCheckComparesTheOfferedNumberWithThisBuild)
{
    zktest::DialogosGuard d;
    // The offered version is the 20 characters after "Versao ": 8 of the number, 10 spaces and the
    // "fi" of "fim". Padding and following text can therefore come along with the number.
    EXPECT_EQ(VerificacaoVersao::versaoOferecida(QStringLiteral("Versao 10.0.0.5          fim")), QStringLiteral("10.0.0.5          fi"));
    // The number is compared as the integer its digits form without the dots, here 10005.
    EXPECT_EQ(VerificacaoVersao::numero(QStringLiteral("10.0.0.5")), 10005);
    // No list source is installed at this point, so the check ends in the error message.
    VerificacaoVersao::checa(QStringLiteral("10.0.0.1"));
    EXPECT_TRUE(d->textos().last().startsWith(QStringLiteral("Verificação de atualizações gerou erro.")));
    QString aberta;
    VerificacaoVersao::instalaBaixaLista([] { return std::optional<QString>(QStringLiteral("Versao 10.0.0.5\r\n")); });
    VerificacaoVersao::instalaAbreDownload([&](const QString& v) { aberta = v; });
    VerificacaoVersao::checa(QStringLiteral("10.0.0.9"));
    EXPECT_TRUE(d->textos().last().startsWith(QStringLiteral("A versão atual é a última lançada.")));
    d->respostas.enqueue(Dialogos::Botao::Sim);
    VerificacaoVersao::checa(QStringLiteral("10.0.0.1"));
    EXPECT_EQ(aberta, QStringLiteral("10.0.0.5"));
    // The hooks outlive this test, and the download one holds a reference to the local variable
    // aberta, so both must be removed before returning.
    VerificacaoVersao::instalaBaixaLista({});
    VerificacaoVersao::instalaAbreDownload({});
}

// The wait window's texts, in order ("<fim>" when it is hidden).
class EsperaVista : public Geral::ApresentadorEspera {
public:
    // The list belongs to the caller and is only pointed to; it must live for as long as this
    // presenter is installed.
    explicit EsperaVista(QStringList* vistos) : m_vistos(vistos) {}
    void mostra(const QString& texto, bool) override { *m_vistos << texto; }
    void esconde() override { *m_vistos << QStringLiteral("<fim>"); }
    void progresso(int) override {}
    void processaEventos() override {}

private:
    QStringList* m_vistos;
};

// The login's check with the hooks the program installs, against a server of
// the test's own: no connection stops before any download; otherwise the
// list is fetched under "Checando atualizações... ".
TEST_F(LoginTest, UpdateCheckTestsTheInternetFirstAndFetchesUnderItsWaitText)
{
    zktest::DialogosGuard d;
    zktest::InstalacaoGuard inst;
    // Answers the connection test at the root and the version list under "dl"; any other path
    // gives 404, which is how the "sem/" case gets a list that cannot be fetched.
    zktest::ServidorHttpTeste srv([](const zktest::PedidoHttp& p) {
        zktest::RespostaHttp r;
        r.tipo = "text/plain";
        if (p.caminho == "/")
            r.corpo = "ok";
        else if (p.caminho == "/dl/versoes.txt")
            r.corpo = "Versao 10.0.0.5\r\nnovidades\r\n";
        else
            r.status = 404;
        return r;
    });
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.DiretorioTemp = tempDir(); });
    VersaoTelas::instalaVerificacaoVersao();
    QStringList espera;
    Geral::instalaApresentadorEspera(std::make_unique<EsperaVista>(&espera));
    const QStringList esperou{VerificacaoVersao::kEsperaChecagem, QStringLiteral("<fim>")};
    // internet is the address tried first, pasta the folder holding the list and instalada the
    // version passed to the check. buscou tells whether the list must have been requested, which
    // also decides whether the wait text is expected.
    struct Caso {
        QString internet;
        QString pasta;
        QString instalada;
        QString mensagem;
        bool buscou;
    } casos[] = {
        {QStringLiteral("http://127.0.0.1:1/"), srv.base() + QStringLiteral("dl/"), QStringLiteral("10.0.0.1"),
         QStringLiteral("Você não está conectado na internet"), false},
        {srv.base(), srv.base() + QStringLiteral("sem/"), QStringLiteral("10.0.0.1"),
         QStringLiteral("Verificação de atualizações gerou erro."), true},
        {srv.base(), srv.base() + QStringLiteral("dl/"), QStringLiteral("10.0.0.9"),
         QStringLiteral("A versão atual é a última lançada."), true},
        {srv.base(), srv.base() + QStringLiteral("dl/"), QStringLiteral("10.0.0.1"),
         QStringLiteral("Existe uma versão mais atualizada do sistema."), true},
    };
    for (const Caso& c : casos) {
        inst.define(QStringLiteral("EnderecoTesteInternet"), c.internet);
        inst.define(QStringLiteral("EnderecoDownloadVersoes"), c.pasta);
        espera.clear();
        d->mostrados.clear();
        d->respostas.enqueue(Dialogos::Botao::Nao); // no download window
        // The server keeps the requests of all cases, so only those after this mark belong to the
        // current one.
        const qsizetype antes = srv.pedidos().size();
        VerificacaoVersao::checa(c.instalada);
        ASSERT_EQ(d->mostrados.size(), 1) << c.mensagem.toStdString();
        EXPECT_TRUE(d->mostrados.first().texto.startsWith(c.mensagem)) << d->mostrados.first().texto.toStdString();
        EXPECT_EQ(espera, c.buscou ? esperou : QStringList()) << c.mensagem.toStdString();
        bool pediuLista = false;
        for (const auto& p : srv.pedidos().mid(antes))
            pediuLista = pediuLista || p.caminho.endsWith("versoes.txt");
        EXPECT_EQ(pediuLista, c.buscou) << c.mensagem.toStdString();
        // Only a case that asks something uses up the queued "Nao"; a leftover answer would
        // otherwise be given to a question of a later case.
        d->respostas.clear();
    }
    // mostrados is cleared at the start of each case, so this is the dialog of the last one, the
    // newer version found.
    EXPECT_EQ(d->mostrados.first().icone, Dialogos::Icone::Informacao);
    // The presenter writes to the local list espera, so it is taken out before that list is
    // destroyed; the three hooks of the check are removed as well.
    Geral::instalaApresentadorEspera(nullptr);
    VerificacaoVersao::instalaTestaInternet({});
    VerificacaoVersao::instalaBaixaLista({});
    VerificacaoVersao::instalaAbreDownload({});
}

TEST_F(LoginTest, OperatorsScreenCreatesTheSupervisorAndKeepsItsRules)
{
    zktest::DialogosGuard d;
    dm->VerifAcessos = true;
    TfrmUsuariosCad frm(*dm);
    frm.show();
    EXPECT_EQ(frm.linhas(), 0);
    frm.Inclui();
    frm.dbeNome->setText(QStringLiteral("SUPERVISOR"));
    frm.dbeSenha->setText(QStringLiteral("abc123"));
    frm.edtRedigitar->setText(QStringLiteral("abc123"));
    frm.dbeFuncionario->setText(QStringLiteral("1"));
    frm.escolheNivel(true);
    EXPECT_TRUE(frm.marcada(400 - 76)); // every item marked
    EXPECT_FALSE(frm.listasHabilitadas());
    frm.Grava();
    // Returning to Navegando is the sign that the save was accepted; on failure the dialogs shown
    // are printed to tell which check refused it.
    ASSERT_EQ(frm.estado(), TfrmUsuariosCad::Estado::Navegando) << d->textos().join(u'|').toStdString();
    EXPECT_EQ(frm.linhas(), 1);
    EXPECT_EQ(Operadores::verifica(db(), QStringLiteral("SUPERVISOR"), QStringLiteral("abc123")).resultado,
              Operadores::ResultadoLogin::Sucesso);

    frm.Elimina();
    EXPECT_EQ(d->textos().last(), QStringLiteral("Este usuário não pode ser eliminado."));

    // Restrito while inserting clears the marks; marking everything turns the level to Todos.
    frm.Inclui();
    frm.escolheNivel(false);
    EXPECT_FALSE(frm.marcada(1));
    EXPECT_TRUE(frm.listasHabilitadas());
    // Marking item 6 marks item 5 with it, because clicking an item also marks those it depends
    // on.
    frm.clicaPosicao(6, true);
    EXPECT_TRUE(frm.marcada(5));
    // In a fixed order: a set's order changes from run to run, and the click
    // on "Alterar Valores Exames" (210) does not re-check the level, so it
    // must not be the last one.
    QList<int> posicoes = Operadores::todasPosicoes().values();
    std::sort(posicoes.begin(), posicoes.end());
    ASSERT_NE(posicoes.last(), 210);
    for (int p : posicoes)
        frm.clicaPosicao(p, true);
    EXPECT_TRUE(frm.rbTodos->isChecked());
    EXPECT_FALSE(frm.listasHabilitadas());
    frm.escolheNivel(false);
    frm.dbeNome->setText(QStringLiteral("RECEPCAO"));
    frm.dbeSenha->setText(QStringLiteral("r1"));
    frm.edtRedigitar->setText(QStringLiteral("r1"));
    frm.dbeFuncionario->setText(QStringLiteral("2"));
    // Unmarks everything first, so that the saved rights hold item 116 alone, at index 115.
    for (int p : Operadores::todasPosicoes())
        frm.clicaPosicao(p, false);
    frm.clicaPosicao(116, true);
    // Item 169 is unmarked, so the save asks for confirmation; without a "Sim" the record would
    // not be stored.
    d->respostas.enqueue(Dialogos::Botao::Sim); // deny "Troca de Usuários" anyway
    frm.Grava();
    ASSERT_EQ(frm.estado(), TfrmUsuariosCad::Estado::Navegando) << d->textos().join(u'|').toStdString();
    const QString acesso = Operadores::porNome(db(), QStringLiteral("RECEPCAO"))->acesso;
    EXPECT_EQ(acesso.count(u'S'), 1);
    EXPECT_EQ(acesso.at(115), u'S');
    // Closing while editing is refused, and the list's tab is disabled: it cannot be brought forward.
    frm.Inclui();
    EXPECT_FALSE(frm.pcPrincipal->isTabEnabled(0));
    frm.pcPrincipal->setCurrentIndex(0);
    EXPECT_EQ(frm.pcPrincipal->currentIndex(), 1);
    // reject is the path Esc and closing take in a dialog. While a record is being edited it must
    // show the message and leave the screen open; Cancela then enables both tabs again.
    frm.reject();
    EXPECT_EQ(d->textos().last(), QStringLiteral("Edição pendende. Grave ou Cancele a edição"));
    EXPECT_TRUE(frm.isVisible());
    frm.Cancela();
    EXPECT_TRUE(frm.pcPrincipal->isTabEnabled(0));
    EXPECT_TRUE(frm.pcPrincipal->isTabEnabled(1));
}

// Esc closes the operators screen from whatever has the focus on its list
// page, opened as the program opens it (modally); on the record page it
// only walks back through the fields.
TEST_F(LoginTest, EscOnTheListPageAndItsCloseButtonCloseTheOperatorsScreen)
{
    zktest::DialogosGuard d;
    dm->VerifAcessos = true;
    Operadores::grava(db(), operador(QStringLiteral("SUPERVISOR"), true));
    QStringList focos;
    {
        TfrmUsuariosCad frm(*dm);
        frm.show();
        QApplication::processEvents();
        // Collects the names of the list page's widgets that can take the focus from a first
        // screen. Names are kept, not pointers, because every case below builds its own screen and
        // this one is destroyed at the end of the block.
        for (QWidget* w : frm.pcPrincipal->widget(0)->findChildren<QWidget*>())
            if (w->focusPolicy() != Qt::NoFocus && w->isVisible() && w->isEnabled())
                focos << w->objectName();
        // This is the name Qt gives the tab bar inside a QTabWidget. The bar is not a child of the
        // page, so the search above does not find it.
        focos << QStringLiteral("qt_tabwidget_tabbar");
    }
    // Guards against a search that finds next to nothing, with which the loop below would pass
    // without testing the page.
    ASSERT_GE(focos.size(), 3);
    for (const QString& foco : focos)
        for (const int pagina : { 0, 1 }) {
            SCOPED_TRACE((foco + QStringLiteral(" na página %1").arg(pagina)).toStdString());
            TfrmUsuariosCad frm(*dm);
            bool aberta = false;
            // exec blocks until the dialog closes, so the key press is queued beforehand and runs
            // inside the dialog's own event loop.
            QTimer::singleShot(0, &frm, [&] {
                frm.pcPrincipal->setCurrentIndex(pagina);
                QWidget* alvo = pagina == 0 ? frm.findChild<QWidget*>(foco) : frm.dbeNome;
                ASSERT_NE(alvo, nullptr);
                alvo->setFocus();
                QApplication::processEvents();
                // Qt may report no focus widget, for instance when the window is not active; the
                // key then goes straight to the target.
                QWidget* comFoco = QApplication::focusWidget() ? QApplication::focusWidget() : alvo;
                QTest::keyClick(comFoco, Qt::Key_Escape);
                QApplication::processEvents();
                // Taken before the forced close below, which would hide the difference. On the
                // record page Esc must leave the screen open, so done is needed to end exec; its
                // Accepted result tells that ending apart from the Rejected that Esc gives on the
                // list page.
                aberta = frm.isVisible();
                if (aberta)
                    frm.done(QDialog::Accepted);
            });
            EXPECT_EQ(frm.exec(), pagina == 0 ? QDialog::Rejected : QDialog::Accepted);
            EXPECT_EQ(aberta, pagina == 1);
        }
    EXPECT_TRUE(d->textos().isEmpty()) << d->textos().join(u'|').toStdString();

    // Its own close button, on either page; refused while a record is edited.
    TfrmUsuariosCad frm(*dm);
    frm.show();
    auto* fecha = frm.findChild<QPushButton*>(QStringLiteral("bbFecha"));
    ASSERT_NE(fecha, nullptr);
    // Goes to the record page and starts an insertion: the close button is visible there too, but
    // clicking it gives the same refusal as reject. After Cancela, it closes the screen from the
    // list page.
    frm.pcPrincipal->setCurrentIndex(1);
    frm.Inclui();
    EXPECT_TRUE(fecha->isVisible());
    fecha->click();
    EXPECT_TRUE(frm.isVisible());
    EXPECT_EQ(d->textos().value(0), QStringLiteral("Edição pendende. Grave ou Cancele a edição"));
    frm.Cancela();
    frm.pcPrincipal->setCurrentIndex(0);
    EXPECT_TRUE(fecha->isVisible());
    fecha->click();
    EXPECT_FALSE(frm.isVisible());
}

TEST(ModelosCoresTest, ApplyingAModelReplacesTheIniAndKeepsTheFirstBackupOnly)
{
    QTemporaryDir tmp;
    const QString programa = zktest::sourceDir();
    const QString ini = tmp.filePath(QStringLiteral("VelmoraWork.INI"));
    const QString bkp = tmp.filePath(QStringLiteral("Velmorawork.bkp"));
    // The temporary QSettings writes the file when it is destroyed at the end of the statement, so
    // the ini is on disk before the model is applied. Dial/Porta marks the original ini for the
    // checks that follow.
    QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("Dial/Porta"), QStringLiteral("9"));
    ASSERT_TRUE(ModelosCores::aplica(3, tmp.path(), programa));
    EXPECT_TRUE(QFile::exists(bkp));
    EXPECT_EQ(QSettings(bkp, QSettings::IniFormat).value(QStringLiteral("Dial/Porta")).toString(), QStringLiteral("9"));
    // The old key is gone, so the model replaces the ini instead of being merged into it; the key
    // survives only in the backup.
    EXPECT_FALSE(QSettings(ini, QSettings::IniFormat).contains(QStringLiteral("Dial/Porta")));
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("Cores/PADRAO")).toString(), QStringLiteral("3"));
    ASSERT_TRUE(ModelosCores::aplica(5, tmp.path(), programa));
    // The ini left by model 3 has no Dial/Porta. Finding the 9 still in the backup shows that
    // applying model 5 did not overwrite it.
    EXPECT_EQ(QSettings(bkp, QSettings::IniFormat).value(QStringLiteral("Dial/Porta")).toString(), QStringLiteral("9"));
    // The models run from 1 to 11, so 12 is refused with false.
    EXPECT_FALSE(ModelosCores::aplica(12, tmp.path(), programa));
    // No model keeps the built-in fixed colour, or it would be applied at every start.
    for (int n = 1; n <= 11; ++n)
        EXPECT_NE(QSettings(programa + QStringLiteral("/Padroes/Modelo%1.zvk").arg(n, 3, 10, QLatin1Char('0')), QSettings::IniFormat)
                      .value(QStringLiteral("Cores/CorFixa"))
                      .toString(),
                  QStringLiteral("8388608"));
}

} // namespace
