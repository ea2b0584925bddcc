// The own company registry and the telephone agenda offscreen: save checks
// and their messages, the document and city checks, the letter index and
// the any-position search, the rights, and the agenda listing.
#include "EmpresaFixture.h"

#include "admin/EmpresaRegras.h"
#include "admin/screens/AgendaCad.h"
#include "admin/screens/EmpresaCad.h"
#include "admin/screens/VersaoTelas.h"
#include "core/DMUpdate.h"
#include "core/GeralLookups.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "platform/data/DataSet.h"
#include "support/SessaoTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTimer>

using zk::data::Sql::exec;
using zktest::EmpresaTest;

namespace {

// Drives the company and agenda screens through their widgets, found by object name, and checks
// the outcome in labels, captured dialogs and SQL. Rows are written before the window that should
// show them is built, and editing starts with bbAltera or bbInclui before a field is changed. The
// captured dialogs pile up in d, so tests clear them before a step whose messages they compare as
// a whole. The script test uses a fixture on the bare database instead, and the last test covers
// the version history and download windows.
class Empresa : public EmpresaTest {
protected:
    // Writes straight to the table, past the screen's own checks. The stored key is 9000 + id, so
    // id 3 becomes 9003; give the rows of one test different ids. Company 1 is the one the screen
    // works for.
    void agenda(int id, const QString& nome, const QString& profissao = {}, int empresa = 1)
    {
        exec(db(), QStringLiteral("INSERT INTO AGENDA (ID_EMPRESA, ID_AGENDA, NOME, PROFISSAO_CARGO) VALUES (:E, :I, :N, :P)"),
             {{QStringLiteral("E"), empresa}, {QStringLiteral("I"), 9000 + id}, {QStringLiteral("N"), nome},
              {QStringLiteral("P"), profissao}});
    }
    // Keeps the order of the list, so comparing the result checks the sorting as well as the
    // filter.
    static QStringList nomes(RegistryScreen& t)
    {
        QStringList n;
        for (int r = 0; r < t.lista().rowCount(); ++r)
            n << t.lista().value(r, QStringLiteral("NOME")).toString();
        return n;
    }
};

} // namespace

TEST_F(Empresa, CadastroDeEmpresaVerificaEGrava)
{
    // With no company row there is nothing to alter, and the window must open with bbAltera
    // disabled.
    exec(db(), QStringLiteral("DELETE FROM CLINICA"));
    {
        TfrmEmpresaCad vazio(*dm);
        vazio.show();
        EXPECT_FALSE(w<QPushButton>(vazio, "bbAltera")->isEnabled());
    }
    // The CNPJ is valid and the city code has no row, so the city is the one thing wrong with this
    // record.
    exec(db(), QStringLiteral("INSERT INTO CLINICA (ID_EMPRESA, RAZAO_SOCIAL, CNPJ_CPF, CIDADE) VALUES (1, 'CLINICA X', "
                              "'11222333000181', 999999)"));
    TfrmEmpresaCad t(*dm);
    t.show();
    // A city without a row: empty name while browsing, the message while editing.
    EXPECT_TRUE(w<QLabel>(t, "lCidade")->text().isEmpty());
    EXPECT_TRUE(d->mostrados.isEmpty());
    EXPECT_FALSE(w<QComboBox>(t, "dbeEstado")->isEnabled());
    w<QPushButton>(t, "bbAltera")->click();
    ASSERT_TRUE(t.editando());
    EXPECT_TRUE(w<QComboBox>(t, "dbeEstado")->isEnabled());
    auto* cidade = w<QLineEdit>(t, "dbeCidade");
    cidade->setText(QStringLiteral("999998"));
    // setText does not emit editingFinished, so the signal is sent by hand to run the check made
    // on leaving the field.
    emit cidade->editingFinished();
    EXPECT_EQ(d->textos(), QStringList{QStringLiteral("Cidade não cadastrada")});
    // Emptied so that the unknown city plays no part in the saves below.
    cidade->clear();

    auto* cnpj = w<QLineEdit>(t, "dbeCNPJ");
    // The first number differs from the valid one only in its last check digit, 82 for 81, and is
    // refused. The second is too short and draws no message on leaving the field.
    struct Caso {
        const char* texto;
        const char* mensagem; // empty: none
    } casos[] = {{"11222333000182", "CNPJ inválido"}, {"1122233", ""}, {"11222333000181", ""}};
    for (const Caso& c : casos) {
        d->mostrados.clear();
        cnpj->setText(QString::fromLatin1(c.texto));
        emit cnpj->editingFinished();
        EXPECT_EQ(d->textos().join(u'|'), QString::fromUtf8(c.mensagem)) << c.texto;
    }
    d->mostrados.clear();
    // Breaks one rule at a time: the first save has a CNPJ but no name, the second a name but no
    // CNPJ. The dialogs are not cleared in between, so the comparison also fixes their order.
    w<QLineEdit>(t, "dbeRazaoSocial")->clear();
    t.Grava();
    cnpj->clear();
    w<QLineEdit>(t, "dbeRazaoSocial")->setText(QStringLiteral("NOVA RAZAO"));
    t.Grava();
    EXPECT_EQ(d->textos(), (QStringList{QStringLiteral("Favor informar a Razão Social"), QStringLiteral("Favor informar o CNPJ")}));
    EXPECT_TRUE(t.editando());
    d->mostrados.clear();
    // Closing during an edit is refused with a message, and the edit goes on: the save below still
    // works on the same window.
    t.reject();
    EXPECT_EQ(d->textos(), QStringList{QStringLiteral("Edição pendende. Grave ou Cancele a edição")});
    cnpj->setText(QStringLiteral("11222333000181"));
    t.Grava();
    EXPECT_FALSE(t.editando());
    EXPECT_EQ(zk::data::Sql::value(db(), QStringLiteral("SELECT RAZAO_SOCIAL FROM CLINICA WHERE ID_EMPRESA = 1")).toString(),
              QStringLiteral("NOVA RAZAO"));
    // Saving also refreshes the company name held in the session, so other screens need no new
    // login to see it.
    EXPECT_EQ(dm->sessao().RazaoSocialEmpresa, QStringLiteral("NOVA RAZAO"));
}

// Inserts nothing itself: the test database already comes with the company's row, and bbAltera is
// enabled because of it.
TEST_F(Empresa, ANewDatabaseHasTheOwnCompanyRowToAlterAndSave)
{
    TfrmEmpresaCad t(*dm);
    t.show();
    auto* altera = w<QPushButton>(t, "bbAltera");
    ASSERT_TRUE(altera->isEnabled());
    altera->click();
    ASSERT_TRUE(t.editando());
    w<QLineEdit>(t, "dbeRazaoSocial")->setText(QStringLiteral("CLINICA DO TRABALHO LTDA"));
    w<QLineEdit>(t, "dbeCNPJ")->setText(QStringLiteral("11222333000181"));
    t.Grava();
    EXPECT_FALSE(t.editando());
    EXPECT_TRUE(d->mostrados.isEmpty()) << d->textos().join(u'|').toStdString();
    const auto r = zk::data::Sql::rows(db(), QStringLiteral("SELECT ID_EMPRESA, RAZAO_SOCIAL, CNPJ_CPF FROM CLINICA"));
    // Still a single row with key 1: the save updated the delivered row and did not add another.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].value(0).toInt(), 1);
    EXPECT_EQ(r[0].value(1).toString(), QStringLiteral("CLINICA DO TRABALHO LTDA"));
    EXPECT_EQ(r[0].value(2).toString(), QStringLiteral("11222333000181"));
}

// A new database's clinic has no state: the city picked brings its own, so
// the saved clinic names its city wherever it prints.
TEST_F(Empresa, PickingTheCityFillsItsState)
{
    exec(db(),
        QStringLiteral("INSERT INTO CIDADES (ID_CIDADE, ESTADO, NOME) VALUES (990001, 'SP', 'SÃO JOSÉ DO TESTE')"));
    // A starting value the screen would not supply, so the empty string expected later proves the
    // picker was opened and saw an empty default state.
    QString estadoPedido = QStringLiteral("?");
    Telas::registra(
        Chaves::Cidades,
        [&](QWidget* parent, const Telas::Nada&) -> QWidget* {
            estadoPedido = dm->IdEstadoPadrao;
            auto* seletor = new QDialog(parent);
            QTimer::singleShot(0, seletor, &QDialog::reject);
            return seletor;
        },
        [](QWidget*) { return std::optional<int>(990001); });
    TfrmEmpresaCad t(*dm);
    t.show();
    w<QPushButton>(t, "bbAltera")->click();
    ASSERT_TRUE(t.editando());
    auto* estado = w<QComboBox>(t, "dbeEstado");
    EXPECT_TRUE(estado->currentText().isEmpty());
    w<QLineEdit>(t, "dbeRazaoSocial")->setText(QStringLiteral("CLINICA DO TRABALHO LTDA"));
    w<QLineEdit>(t, "dbeCNPJ")->setText(QStringLiteral("11222333000181"));
    clica(t, "bbCidade");
    // The picker was offered no default state, so the SP expected below comes from the city's own
    // row.
    EXPECT_TRUE(estadoPedido.isEmpty());
    EXPECT_EQ(w<QLineEdit>(t, "dbeCidade")->text(), QStringLiteral("990001"));
    EXPECT_EQ(estado->currentText(), QStringLiteral("SP"));
    t.Grava();
    EXPECT_FALSE(t.editando()) << d->textos().join(u'|').toStdString();
    const auto r = zk::data::Sql::rows(db(), QStringLiteral("SELECT CIDADE, ESTADO FROM CLINICA WHERE ID_EMPRESA = 1"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].value(0).toInt(), 990001);
    EXPECT_EQ(r[0].value(1).toString(), QStringLiteral("SP"));
    // The lookup takes code and state together, so the saved pair is what has to lead to the name.
    EXPECT_EQ(Geral::RetornaNomeCidade(db(), r[0].value(0).toInt(), r[0].value(1).toString()),
        QStringLiteral("SÃO JOSÉ DO TESTE"));
}

// The update runner refuses to run while another desk is attached, so this
// one works on the bare database.
class ScriptEmpresa : public zktest::DbTest {
protected:
    // Returns one number from a query. This fixture does not derive from EmpresaTest and so lacks
    // the helper of the same name there.
    int conta(const QString& sql) { return zk::data::Sql::value(db(), sql).toInt(); }
};

TEST_F(ScriptEmpresa, TheOwnCompanyScriptAddsTheRowOnlyWhereTheTableIsEmpty)
{
    // The script is copied into a folder of its own, so the runner finds no other one. The folder
    // is made first because QFile::copy does not create it.
    const QString pasta = tempDir() + QStringLiteral("/Scripts");
    ASSERT_TRUE(QDir().mkpath(pasta));
    ASSERT_TRUE(QFile::copy(
        zktest::sourceDir() + QStringLiteral("/Scripts/ZK99_1802.SQL"), pasta + QStringLiteral("/ZK99_1802.SQL")));
    // An empty table gains a row with key 1 and no name; a filled row stays as it was. The row
    // with key 7 shows that the script looks for an empty table and not for key 1, since no second
    // row appears beside it.
    struct Caso {
        const char* antes; // the CLINICA rows before the script runs
        int linhas;
        const char* razao; // of the lowest key afterwards
        int chave;
    } casos[] = {
        { "DELETE FROM CLINICA", 1, "", 1 },
        { "UPDATE CLINICA SET RAZAO_SOCIAL = 'MINHA CLINICA'", 1, "MINHA CLINICA", 1 },
        { "UPDATE CLINICA SET ID_EMPRESA = 7, RAZAO_SOCIAL = 'OUTRA CHAVE'", 1, "OUTRA CHAVE", 7 },
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.antes);
        exec(db(), QStringLiteral("DELETE FROM CLINICA"));
        // The two UPDATE cases need a row to work on, so the table is brought back to one blank
        // row before antes shapes it. The first case then deletes that row again.
        exec(db(), QStringLiteral("INSERT INTO CLINICA (ID_EMPRESA) VALUES (1)"));
        exec(db(), QString::fromLatin1(k.antes));
        // Later scripts too, so this one is pending again.
        exec(db(), QStringLiteral("DELETE FROM SCRIPTS WHERE ARQUIVO >= 'ZK99_1802.SQL'"));
        TDMUpdate upd(db());
        QStringList lista;
        // Fills lista with the pending scripts, and the next call runs that list, so the check has
        // to come first.
        ASSERT_TRUE(upd.Verifica_Scripts(QStringLiteral("ZK99_1802.SQL"), pasta, &lista));
        ASSERT_EQ(upd.Atualiza_Sistema(lista, pasta, tempDir(), {}), TDMUpdate::Resultado::Sucesso)
            << upd.log_script().join(u'\n').toStdString();
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CLINICA")), k.linhas);
        const auto r = zk::data::Sql::rows(db(),
            QStringLiteral("SELECT FIRST 1 ID_EMPRESA, RAZAO_SOCIAL FROM CLINICA "
                           "ORDER BY ID_EMPRESA"));
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].value(0).toInt(), k.chave);
        EXPECT_EQ(r[0].value(1).toString(), QString::fromLatin1(k.razao));
        // The run is recorded again after the record was deleted above, so the count is 1 in each
        // pass and does not grow.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCRIPTS WHERE ARQUIVO = 'ZK99_1802.SQL'")), 1);
    }
    // The key generator is past the delivered row.
    EXPECT_GE(
        zk::data::Sql::value(db(), QStringLiteral("SELECT GEN_ID(CODIGO_EMPRESA, 0) FROM RDB$DATABASE")).toInt(), 1);
}

// Two connections change the same row: the screen loads it, the other desk saves first, and the
// screen's own save must then be refused.
TEST_F(Empresa, OwnCompanyChangedAtAnotherDeskIsNotOverwritten)
{
    // Gives the row a name and a valid CNPJ, so the save gets past the field checks and the
    // refusal can come only from the other desk's change.
    exec(db(), QStringLiteral("UPDATE CLINICA SET RAZAO_SOCIAL = 'CLINICA X', CNPJ_CPF = '11222333000181'"));
    TfrmEmpresaCad t(*dm);
    t.show();
    w<QPushButton>(t, "bbAltera")->click();
    ASSERT_TRUE(t.editando());
    // The screen changes the telephone and the other desk the name, so the conflict is noticed
    // even though the two touch different columns.
    w<QLineEdit>(t, "dbeTelefone")->setText(QStringLiteral("1133334444"));

    zk::data::Connection outra(QStringLiteral("empresa-outra-mesa"));
    zk::data::ConnectionParams p;
    p.database = dbPath();
    outra.open(p);
    exec(outra, QStringLiteral("UPDATE CLINICA SET RAZAO_SOCIAL = 'CLINICA DA OUTRA MESA' WHERE ID_EMPRESA = 1"));

    t.Grava();
    EXPECT_EQ(d->textos(),
        QStringList { QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente.") });
    // The refusal leaves the edit open, so what the user typed is still on the screen.
    EXPECT_TRUE(t.editando());
    // Read through the other connection: its name is still there and the telephone is empty, so no
    // part of the refused save was written.
    const auto r
        = zk::data::Sql::rows(outra, QStringLiteral("SELECT RAZAO_SOCIAL, TELEFONE FROM CLINICA WHERE ID_EMPRESA = 1"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].value(0).toString(), QStringLiteral("CLINICA DA OUTRA MESA"));
    EXPECT_TRUE(r[0].value(1).toString().isEmpty());
    t.Cancela();
}

TEST_F(Empresa, AgendaIndicePorLetraEPesquisaEmQualquerPosicao)
{
    // The first two names fall under A. BETO ALVES falls under B but has ALV inside, and ALICE
    // would match several searches if her company were not another one.
    agenda(1, QStringLiteral("ÁLVARO"));
    agenda(2, QStringLiteral("ANA PAULA"));
    agenda(3, QStringLiteral("BETO ALVES"));
    agenda(4, QStringLiteral("ALICE"), QString(), 2); // another company
    TfrmAgendaCad t(*dm);
    t.show();
    // Accents are ignored in the order too.
    EXPECT_EQ(nomes(t), (QStringList{QStringLiteral("ÁLVARO"), QStringLiteral("ANA PAULA")}));
    auto* letras = w<QTabBar>(t, "tbLetras");
    EXPECT_EQ(letras->currentIndex(), 0);
    // A text of another letter selects its tab; the text is found anywhere in the name.
    digita(t, QStringLiteral("BE"));
    EXPECT_EQ(t.LetraBusca(), QStringLiteral("B"));
    EXPECT_EQ(letras->currentIndex(), 1);
    EXPECT_EQ(nomes(t), QStringList{QStringLiteral("BETO ALVES")});
    // BETO ALVES contains AL too, but does not show: while the letter index is on, a search stays
    // within the letter of its first character.
    digita(t, QStringLiteral("AL"));
    EXPECT_EQ(letras->currentIndex(), 0);
    EXPECT_EQ(nomes(t), QStringList{QStringLiteral("ÁLVARO")});
    // Tabs follow the order of the index string (W after Y).
    letras->setCurrentIndex(EmpresaRegras::kLetrasAgenda.indexOf(u'W'));
    // Choosing a tab works the other way round as well and writes its letter into the search box.
    EXPECT_EQ(w<QLineEdit>(t, "mePesquisa")->text(), QStringLiteral("W"));
    EXPECT_TRUE(nomes(t).isEmpty());
    // Any position: no letter, tabs hidden.
    w<QCheckBox>(t, "cgQualquer")->setChecked(true);
    EXPECT_FALSE(letras->isVisibleTo(&t));
    digita(t, QStringLiteral("ALV"));
    // Finds ÁLVARO despite the accent and BETO ALVES in the middle of the name.
    EXPECT_EQ(nomes(t), (QStringList{QStringLiteral("ÁLVARO"), QStringLiteral("BETO ALVES")}));
    w<QCheckBox>(t, "cgQualquer")->setChecked(false);
    EXPECT_TRUE(letras->isVisibleTo(&t));
    // The letter comes back from the search text, whose first character is A.
    EXPECT_EQ(t.LetraBusca(), QStringLiteral("A"));

    // The listing prints the rows the list shows.
    RegistryScreen::ListaImpressao impressa;
    // Takes the place of the printing step, so the rows and titles can be checked without a
    // printer or preview.
    t.setImpressao([&](QWidget*, const RegistryScreen::ListaImpressao& l) { impressa = l; });
    clica(t, "bbImprime");
    EXPECT_EQ(impressa.tituloRelatorio, QStringLiteral("LISTAGEM DA AGENDA"));
    ASSERT_EQ(impressa.linhas.size(), 2);
    EXPECT_EQ(impressa.linhas[0].valores.value(0), QStringLiteral("ÁLVARO"));
    EXPECT_EQ(impressa.resumo, QStringLiteral("Total de Registros: 2"));
}

TEST_F(Empresa, AgendaGravacaoEDireito)
{
    agenda(1, QStringLiteral("ANA"));
    {
        // Without "Agenda - Total": the record can be read, never changed.
        TfrmAgendaCad t(*dm);
        t.show();
        w<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
        EXPECT_EQ(w<QTabWidget>(t, "pcEmpresa")->currentIndex(), 1);
        EXPECT_EQ(w<QLineEdit>(t, "dbeNOME")->text(), QStringLiteral("ANA"));
        // Without the right the buttons are hidden, not merely disabled. isVisibleTo asks about
        // the button relative to the window, whatever page or window state applies.
        for (const char* b : {"bbInclui", "bbAltera", "bbElimina", "bbGrava", "bbCancela"})
            EXPECT_FALSE(w<QPushButton>(t, b)->isVisibleTo(&t)) << b;
    }
    // Granted before the second window is built; the one above was closed without ever having had
    // it.
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos.VerifAgendaTotal = true; });
    TfrmAgendaCad t(*dm);
    t.show();
    clica(t, "bbInclui");
    ASSERT_TRUE(t.editando());
    // The three names are tried in the same open inclusion: each refusal shows one message and
    // leaves the edit running for the next.
    for (auto [nome, msg] : {std::pair{"", "Nome inexistente."}, {"1ABC", "O Primeiro caractere do nome é inválido"},
                             {"-X", "O Primeiro caractere do nome é inválido"}}) {
        d->mostrados.clear();
        w<QLineEdit>(t, "dbeNOME")->setText(QString::fromUtf8(nome));
        clica(t, "bbGrava");
        EXPECT_EQ(d->textos(), QStringList{QString::fromUtf8(msg)}) << nome;
        EXPECT_TRUE(t.editando());
    }
    // An accented first letter is accepted, unlike the digit and the hyphen above.
    w<QLineEdit>(t, "dbeNOME")->setText(QStringLiteral("ÉRICO"));
    w<QLineEdit>(t, "dbeTEL2")->setText(QStringLiteral("33334444"));
    clica(t, "bbGrava");
    ASSERT_FALSE(t.editando()) << d->textos().join(u'|').toStdString();
    const auto r = zk::data::Sql::rows(db(), QStringLiteral("SELECT ID_EMPRESA, TEL2 FROM AGENDA WHERE NOME = 'ÉRICO'"));
    ASSERT_EQ(r.size(), 1u);
    // The company was never typed; the screen fills it in for the new record.
    EXPECT_EQ(r[0].value(0).toInt(), 1);
    EXPECT_EQ(r[0].value(1).toString(), QStringLiteral("33334444"));
}

TEST_F(Empresa, HistoricoDeVersoesMarcaDesatualizadaParteAParte)
{
    // The application version belongs to the whole process, so it is kept here and put back after
    // the loop.
    const QString anterior = QCoreApplication::applicationVersion();
    // The literal is split before "es" because a hex escape takes in the hex digits that follow
    // it, and e is one of them.
    const VersaoSistema::Lista lista = VersaoSistema::interpreta("Vers\xc3\xa3o 9.9.1.12\r\nCorre\xc3\xa7\xc3\xb5" "es\r\n");
    ASSERT_TRUE(lista.lida);
    for (auto [instalada, desatualizada] : {std::pair{"9.9.1.9", true}, {"9.9.1.12", false}, {"9.9.2.0", false}}) {
        QCoreApplication::setApplicationVersion(QString::fromLatin1(instalada));
        TfrmVersaoAlteracoes t(*dm);
        t.mostraLista(lista);
        EXPECT_EQ(t.pMensVersaoDesatualizada->isVisibleTo(&t), desatualizada) << instalada;
        EXPECT_TRUE(t.mVersao->toPlainText().startsWith(QStringLiteral("Versão 9.9.1.12")));
    }
    QCoreApplication::setApplicationVersion(anterior);
    // Download: the save dialog cancelled creates nothing and keeps the window.
    TfrmDownloadKuvr b(*dm);
    b.mostraLista(lista);
    EXPECT_EQ(b.VersaoAtual, QStringLiteral("99112"));
    QString proposto;
    // Stands in for the save dialog: it notes the proposed name and returns an empty string, which
    // is a cancel. The button has to stay enabled so the download can be tried again.
    b.escolheArquivo = [&](const QString& p) {
        proposto = p;
        return QString();
    };
    b.btnBaixar->click();
    EXPECT_EQ(proposto, QStringLiteral("zkupd_99112_"));
    EXPECT_TRUE(b.btnBaixar->isEnabled());
    EXPECT_TRUE(d->mostrados.isEmpty());
}
