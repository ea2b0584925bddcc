// The event panel's "Validar Dados", "Gerar XML" and client validation
// offscreen: S-2220 events built from a medical record, ticked, validated
// and generated as the user would from the pop-up menu; the header button's
// caption, colours and alert; the two "Processar Tudo" captions; the
// silence under "Processar Tudo".

#include "esocial/screens/eSocialPainel.h"

#include "../CenarioESocial.h"
#include "TelaESocial.h"
#include "core/DMBase.h"
#include "core/GeralDatas.h"
#include "core/screens/Alerta.h"
#include "esocial/GeraS2220.h"
#include "esocial/PainelESocial.h"
#include "platform/data/Sql.h"
#include "platform/os/Folders.h"
#include "support/Construtores.h"
#include "support/DialogosRoteiro.h"
#include "support/TestDatabase.h"
#include "support/screens/TelaTest.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

using eSocial::Evento;
using zk::data::Sql::exec;
using zk::data::Sql::nextId;
using zk::data::Sql::rows;
using zk::data::Sql::value;

namespace {

// Fixture for the panel tests. SetUp prepares database rows, evento() adds a ticked event and
// abre() opens the panel on them. Results are checked on three sides: the stored row through
// coluna(), the panel's own rows and widgets, and the messages. Messages arrive by two separate
// routes: dialogs are recorded by each test's DialogosGuard, eSocial alerts by the presenter
// installed here.
class PainelXMLTela : public zktest::esocial::TelaESocial {
protected:
    void SetUp() override
    {
        // The base runs first because everything below uses its connection and the ids of its
        // scenario in s.
        TelaESocial::SetUp();
        // With no WHERE this reaches every client row: group 2 and no sending is the starting
        // point, and tests that need another state overwrite it before opening or reselecting.
        exec(c(), QStringLiteral("UPDATE CLIENTE SET GRUPO_ESOCIAL = 2, ESOCIAL_ENVIAR_AO_GOVERNO = 0"));
        // The programme spans the whole of 2026, so the record that evento() dates 10 March 2026
        // falls inside it.
        zktest::insereLinha(c(), QStringLiteral("PCMSO"),
            { { QStringLiteral("ID_PCMSO"), nextId(c(), QStringLiteral("CODIGO_PCMSO")) },
                { QStringLiteral("ID_CLIENTE"), s.cliente }, { QStringLiteral("ANO_BASE"), 2026 },
                { QStringLiteral("DATA_INICIO"), QDateTime(QDate(2026, 1, 1), QTime(0, 0)) },
                { QStringLiteral("DATA_FIM"), QDateTime(QDate(2026, 12, 31), QTime(0, 0)) } });
        const int grupo = zktest::makeGrupo(c(), s.cliente, s.setor, s.funcao, 2026);
        zktest::makeAgenteGrupo(c(), grupo, QStringLiteral("09.01.001"));
        // An S-2240 event already marked as generated for the scenario's employee; evento()
        // inserts the same row for the extra employee it creates, so the two differ in the CPF and
        // not in this history.
        zktest::insereLinha(c(), QStringLiteral("ES1_EVENTOS_S_2240"),
            { { QStringLiteral("ID_EVENTO"), nextId(c(), QStringLiteral("CODIGO_ES1_EVENTOS_S_2240")) },
                { QStringLiteral("ID_CLIENTE"), s.cliente }, { QStringLiteral("ID_EMPREGADO"), s.empregado },
                { QStringLiteral("GERADO"), QStringLiteral("S") } });
        // This exam type must exist before evento() attaches an AUD exam to the record.
        zktest::makeTipoExame(c(), QStringLiteral("AUD"), QStringLiteral("0281"), QStringLiteral("AUDIOMETRIA"));
        // Replaces the alert presenter with one that stores "title|message" and answers true, so
        // no alert window waits for a click. The previous presenter is kept for TearDown to put
        // back.
        anterior = Geral::instalaApresentadorAlertaeSocial([this](const QString& t, const QString& m) {
            alertas << t + u'|' + m;
            return true;
        });
    }
    void TearDown() override
    {
        // The installed lambda captures this fixture, so it has to be removed before the object is
        // destroyed; otherwise a later alert would call into a dead test.
        Geral::instalaApresentadorAlertaeSocial(anterior);
        TelaESocial::TearDown();
    }
    // The S-2220 event of a new record of the scenario's employee (or of
    // another employee without CPF when `semCpf`).
    int evento(bool semCpf = false)
    {
        // Each call creates a new medical record, lets the production generator build the event
        // from it and returns the event's id. The tick is written straight to the database, so
        // call it before abre(), or reload the panel afterwards.
        int empregado = s.empregado;
        // No CPF is given to this employee, which is what makes its event fail validation with
        // "CPF: Inválido ou Inexistente."
        if (semCpf)
            empregado = zktest::makeEmployee(c(), s.cliente,
                { { "NOME", QStringLiteral("SEM CPF") }, { "CATEGORIA_TRABALHADOR", QStringLiteral("101") },
                    { "CODIGO_SETOR", s.setor }, { "CODIGO_FUNCAO", s.funcao } });
        if (semCpf)
            zktest::insereLinha(c(), QStringLiteral("ES1_EVENTOS_S_2240"),
                { { QStringLiteral("ID_EVENTO"), nextId(c(), QStringLiteral("CODIGO_ES1_EVENTOS_S_2240")) },
                    { QStringLiteral("ID_CLIENTE"), s.cliente }, { QStringLiteral("ID_EMPREGADO"), empregado },
                    { QStringLiteral("GERADO"), QStringLiteral("S") } });
        const int ficha = zktest::makeRecord(c(), empregado,
            { { "TIPO_EXAME", QStringLiteral("1") }, { "DATA_EXAME", QDateTime(QDate(2026, 3, 10), QTime(0, 0)) },
                { "SITUACAO", QStringLiteral("A") }, { "ID_SETOR", s.setor }, { "ID_FUNCAO", s.funcao },
                { "ID_MEDICO_EXAMINADOR", s.examinador }, { "ID_MEDICO_COORDENADOR_PCMSO", s.coordenador } });
        zktest::makeExameFicha(c(), ficha, QStringLiteral("AUD"), QDate(2026, 3, 10));
        EXPECT_TRUE(eSocial::Gera_Evento_S2220(c(), s.cliente, empregado, ficha, 2));
        // The record was created just above, so its id is enough to find the event generated from
        // it.
        const int id = value(c(), QStringLiteral("SELECT ID_EVENTO FROM ES1_EVENTOS_S_2220 WHERE ID_FICHA_MEDICA = :F"),
            { { QStringLiteral("F"),
                ficha } }).toInt();
        exec(c(), QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET SELECAO = 1 WHERE ID_EVENTO = :I"),
            { { QStringLiteral("I"), id } });
        return id;
    }
    QString coluna(int id, const char* col)
    {
        // Reads the stored row and not the panel's copy. The column name is pasted into the SQL
        // because identifiers cannot be bound as parameters, so pass only literals. NULL comes
        // back as "<null>", which lets a test tell it from an empty text.
        const QVariant v = value(c(),
            QStringLiteral("SELECT %1 FROM ES1_EVENTOS_S_2220 WHERE ID_EVENTO = :I").arg(QLatin1String(col)),
            { { QStringLiteral("I"), id } });
        return v.isNull() ? QStringLiteral("<null>") : v.toString().trimmed();
    }
    std::unique_ptr<TfrmeSocial> abre()
    {
        auto p = std::make_unique<TfrmeSocial>(*dm);
        p->show();
        // Lets the events queued by show() run, so the tests meet a panel that has finished
        // opening.
        QApplication::processEvents();
        // Points the panel at the templates and schemas of the source tree, so validation and
        // generation do not depend on an installed copy. It must come before any action is
        // triggered.
        p->PastaTX2 = zktest::sourceDir() + QStringLiteral("/TX2");
        p->PastaEsquemasPrograma = zktest::sourceDir() + QStringLiteral("/esocial");
        return p;
    }
    // One "title|message" entry for each alert, in order of arrival. It keeps growing during a
    // test, so clear it before checking a new step.
    QStringList alertas;
    Geral::ApresentadorAlertaeSocial anterior;
};

TEST_F(PainelXMLTela, ValidateThenGenerateFromThePopUpMenu)
{
    const int valido = evento();
    const int invalido = evento(true);
    // Declared before the panel, so it is destroyed after it and still records a dialog raised
    // while the panel closes.
    zktest::DialogosGuard d;
    auto p = abre();
    ASSERT_TRUE(p->pmValidarDados && p->pmValidarDados->isEnabled());
    ASSERT_TRUE(p->pmGerarXML && p->pmGerarXML->isEnabled());
    ASSERT_EQ(p->linhas(Evento::S2220).size(), 2u);

    // One valid and one invalid row are ticked together: a single warning covers the batch, yet
    // each row gets its own result, so the valid one still advances to "XML A GERAR".
    p->pmValidarDados->trigger();
    EXPECT_EQ(d->textos(), QStringList { QStringLiteral("Um ou mais eventos S-2220 não puderam ser validados !!!") });
    EXPECT_EQ(d->mostrados.value(0).titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(coluna(valido, "SITUACAO"), QStringLiteral("XML A GERAR"));
    EXPECT_EQ(coluna(valido, "MOTIVO_INVALIDACAO"), QStringLiteral("<null>"));
    EXPECT_EQ(coluna(invalido, "SITUACAO"), QStringLiteral("DADOS INVÁLIDOS"));
    {
        // The situation shows whole in its column, and whole in its tooltip however long.
        QTableView* g = p->grade(Evento::S2220);
        // The column is found by its heading, so reordering the grid does not break the test; -1
        // means the heading is missing.
        int col = -1;
        for (int k = 0; k < g->model()->columnCount(); ++k)
            if (g->model()->headerData(k, Qt::Horizontal).toString() == u"Situação")
                col = k;
        ASSERT_GE(col, 0);
        // The text's width plus 8 pixels of slack, so that the longest situation checked here is
        // not cut off.
        EXPECT_GE(g->columnWidth(col), g->fontMetrics().horizontalAdvance(QStringLiteral("DADOS INVÁLIDOS")) + 8);
        bool achou = false;
        for (int r = 0; r < g->model()->rowCount(); ++r)
            achou = achou || g->model()->index(r, col).data(Qt::ToolTipRole).toString() == u"DADOS INVÁLIDOS";
        EXPECT_TRUE(achou);
    }
    EXPECT_EQ(coluna(invalido, "MOTIVO_INVALIDACAO"),
        QStringLiteral("CPF: Inválido ou Inexistente. / CADASTRO DE EMPREGADOS"));

    // The invalid row still ticked stops the generation.
    d->mostrados.clear();
    p->pmGerarXML->trigger();
    EXPECT_EQ(d->textos(),
        QStringList { QStringLiteral(
            "Alguns eventos marcados para gerar o XML não foram validados.\nFavor selecionar somente os validados.") });
    // Generation is all or nothing: the valid row was ticked too, but is not generated while an
    // invalid one is ticked beside it.
    EXPECT_EQ(coluna(valido, "GERADO"), QStringLiteral("N"));

    exec(c(), QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET SELECAO = 0 WHERE ID_EVENTO = :I"),
        { { QStringLiteral("I"), invalido } });
    // The tick was changed behind the panel's back, so its rows must be reloaded before generating
    // again.
    p->AtualizaRegistros();
    d->mostrados.clear();
    p->pmGerarXML->trigger();
    EXPECT_EQ(d->textos(), QStringList { QStringLiteral("XML(s) do Evento S-2220 gerado com sucesso") })
        << d->textos().join(u'|').toStdString();
    EXPECT_EQ(coluna(valido, "SITUACAO"), QStringLiteral("A ENVIAR"));
    EXPECT_EQ(coluna(valido, "GERADO"), QStringLiteral("S"));
    // ARQUIVO_XML holds the path of the file written, while ARQUIVO_XML_A_ASSINAR holds the XML
    // text itself. A NULL path would read as "<null>" and fail here.
    EXPECT_TRUE(QFile::exists(coluna(valido, "ARQUIVO_XML")));
    EXPECT_TRUE(coluna(valido, "ARQUIVO_XML_A_ASSINAR").contains(QStringLiteral("<evtMonit")));
    // No hidden copy of the event (personal and health data) anywhere the
    // program writes: only the event's own file.
    for (const QString& pasta : { zk::os::userFolder(), zk::os::documentsFolder(), zk::os::privateTempFolder() }) {
        QDirIterator it(pasta, { QStringLiteral("exemplo_s22*") }, QDir::Files, QDirIterator::Subdirectories);
        EXPECT_FALSE(it.hasNext()) << pasta.toStdString();
    }
    // The list shows the new state.
    bool achou = false;
    // No reload is requested after the generation, so this passes only if generating refreshed the
    // panel's rows by itself.
    for (const QSqlRecord& r : p->linhas(Evento::S2220))
        if (r.value(QStringLiteral("ID_EVENTO")).toInt() == valido) {
            achou = true;
            EXPECT_EQ(r.value(QStringLiteral("SITUACAO")).toString().trimmed(), QStringLiteral("A ENVIAR"));
        }
    EXPECT_TRUE(achou);
}

// After a failed validation each row's reasons are one click away: the
// pop-up's "Situação detalhada" shows the current row's situation and the
// problems the validation stored; a valid row shows its situation alone.
TEST_F(PainelXMLTela, TheDetailedSituationShowsTheReasonsOfTheCurrentRow)
{
    const int valido = evento();
    const int invalido = evento(true);
    zktest::DialogosGuard d;
    auto p = abre();
    p->pmValidarDados->trigger();
    QAction* detalhe = nullptr;
    for (QAction* a : p->pmEventos->actions())
        if (a->text() == u"Situação detalhada")
            detalhe = a;
    ASSERT_TRUE(detalhe);
    ASSERT_TRUE(detalhe->isEnabled());
    struct Caso {
        int id;
        QString alerta;
    };
    // The bar comes from the presenter, between title and message. For the employee without CPF
    // the title is "Nome/CPF: SEM CPF () ", with nothing in the brackets, and the message starts
    // with two line breaks. The valid row's message ends in two line breaks because no reasons
    // follow.
    for (const Caso& k : { Caso { invalido,
                               QStringLiteral("Nome/CPF: SEM CPF () |\n\nSituação: DADOS INVÁLIDOS\n\nCPF: Inválido ou "
                                              "Inexistente. / CADASTRO DE EMPREGADOS") },
             Caso { valido,
                 QStringLiteral("Nome/CPF: %1 (%2) |\n\nSituação: XML A GERAR\n\n")
                     .arg(coluna(valido, "NOME_EMPREGADO"), coluna(valido, "IDEVINCULO_CPFTRAB")) } }) {
        // The position in linhas() is used as the grid's row number below, so the two must keep
        // the same order.
        const auto& l = p->linhas(Evento::S2220);
        int linha = -1;
        for (std::size_t i = 0; i < l.size(); ++i)
            if (l[i].value(QStringLiteral("ID_EVENTO")).toInt() == k.id)
                linha = int(i);
        ASSERT_GE(linha, 0);
        QTableView* g = p->findChild<QTableView*>(QStringLiteral("dbg_qdES1_Eventos_S2220"));
        ASSERT_TRUE(g);
        // The action works on the current row, not on the ticked ones; both rows are ticked here,
        // so only this line decides which is shown.
        g->setCurrentIndex(g->model()->index(linha, 0));
        alertas.clear();
        detalhe->trigger();
        // Joining with "#" makes a second, unexpected alert fail the comparison.
        EXPECT_EQ(alertas.join(u'#').toStdString(), k.alerta.toStdString());
    }
}

// The environment names the client's own eSocial group.
TEST_F(PainelXMLTela, TheEnvironmentShowsTheClientsGroup)
{
    zktest::DialogosGuard d;
    // Set before opening, so the label is already built with an environment type; the 2 expected
    // in it is the group that SetUp gave the client.
    dm->Tipo_Ambiente_eSocial = 1;
    auto p = abre();
    EXPECT_TRUE(p->lAmbienteTipo->text().endsWith(QStringLiteral("Grupo: 2")))
        << p->lAmbienteTipo->text().toStdString();
}

// Covers both ends of the messages: with nothing ticked each action gives its own warning, and
// under ProcessaTudo success is silent while a failed validation still speaks.
TEST_F(PainelXMLTela, NothingTickedAndTheSilenceOfProcessarTudo)
{
    const int id = evento();
    exec(c(), QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET SELECAO = 0"));
    zktest::DialogosGuard d;
    auto p = abre();
    p->pmValidarDados->trigger();
    p->pmGerarXML->trigger();
    EXPECT_EQ(d->textos(),
        (QStringList { QStringLiteral("Favor selecionar pelo menos um evento para a validação."),
            QStringLiteral("Favor selecionar pelo menos um evento para a geração do XML.") }));

    exec(c(), QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET SELECAO = 1 WHERE ID_EVENTO = :I"),
        { { QStringLiteral("I"), id } });
    p->AtualizaRegistros();
    d->mostrados.clear();
    // The flag is set by hand and the two steps are called directly, in the order validate then
    // generate, so the silence is tested apart from the menu action.
    p->ProcessaTudo = true;
    p->ValidaDados();
    p->GeraXML();
    EXPECT_TRUE(d->textos().isEmpty()) << d->textos().join(u'|').toStdString();
    EXPECT_EQ(coluna(id, "SITUACAO"), QStringLiteral("A ENVIAR"));

    // An invalid selection still warns under "Processar Tudo".
    exec(c(), QStringLiteral("UPDATE EMPREGADO SET CPF = NULL WHERE CODIGO = :E"),
        { { QStringLiteral("E"), s.empregado } });
    // The event was built while the employee still had a CPF and had already reached "A ENVIAR".
    // The warning shows that validation looks at the employee's present data, not at what the
    // event was generated with.
    p->ValidaDados();
    EXPECT_EQ(d->textos(), QStringList { QStringLiteral("Um ou mais eventos S-2220 não puderam ser validados !!!") });
}

// Follows the button from an invalid client to a valid one in the same open panel, then checks
// that validating a different client leaves it alone.
TEST_F(PainelXMLTela, TheClientButtonAndTheProcessarTudoCaption)
{
    // Must precede abre(), since the button already shows the result of the client check when the
    // panel opens.
    exec(c(), QStringLiteral("UPDATE CLIENTE SET GRUPO_ESOCIAL = NULL"));
    zktest::DialogosGuard d;
    auto p = abre();
    ASSERT_TRUE(p->bbValidar);
    ASSERT_TRUE(p->pmProcessarTudo);
    EXPECT_TRUE(p->bbValidar->isVisible());
    EXPECT_EQ(p->bbValidar->text(), QStringLiteral("CLIENTE A VALIDAR"));
    EXPECT_TRUE(p->bbValidar->styleSheet().contains(QStringLiteral("color: rgb(255, 255, 0)")));
    EXPECT_FALSE(p->ClienteValidado);
    EXPECT_FALSE(p->EnviaEventoeSocial);
    EXPECT_EQ(p->pmProcessarTudo->text(), QStringLiteral("Processar Tudo (Valida e Gera)"));
    p->bbValidar->click();
    // A missing group is the only problem found; its line ends in a carriage return, which is part
    // of the expected text.
    EXPECT_EQ(
        alertas, QStringList { QStringLiteral("Esse cliente não está VALIDADO|Grupo do eSocial não informado.\r") });

    exec(c(), QStringLiteral("UPDATE CLIENTE SET GRUPO_ESOCIAL = 1, ESOCIAL_ENVIAR_AO_GOVERNO = 1"));
    // Selecting the client again makes the panel read the changed row, which updates the button,
    // both flags and the menu caption together.
    p->Proc_SelCliente();
    EXPECT_EQ(p->bbValidar->text(), QStringLiteral("CLIENTE VALIDADO"));
    EXPECT_TRUE(p->bbValidar->styleSheet().contains(QStringLiteral("background-color: rgb(0, 128, 0)")));
    EXPECT_TRUE(p->ClienteValidado);
    EXPECT_TRUE(p->EnviaEventoeSocial);
    EXPECT_EQ(p->pmProcessarTudo->text(), QStringLiteral("Processar Tudo (Valida, Gera, Assina e Envia)"));
    EXPECT_EQ(dm->cliente().inicioeSocial(), Geral::DataInicioESocial(1));
    alertas.clear();
    p->bbValidar->click();
    // Nothing follows the bar because a valid client has no problems to list.
    EXPECT_EQ(alertas, QStringList { QStringLiteral("Esse cliente está VALIDADO|") });

    // Another client checked in this opening keeps its own result; the
    // selected client's button does not change.
    const int outro = zktest::makeClient(c(), { { "TPINSC", 2 }, { "CNPJ_CPF", QStringLiteral("123") } });
    // The result for this client is looked up by its id in mdClientesValidados, while the button
    // goes on describing the selected client.
    EXPECT_FALSE(p->ValidaDadosCliente(outro));
    EXPECT_EQ(p->bbValidar->text(), QStringLiteral("CLIENTE VALIDADO"));
    EXPECT_FALSE(p->mdClientesValidados.value(outro).validado);
    EXPECT_TRUE(d->textos().isEmpty()) << d->textos().join(u'|').toStdString();
}

} // namespace

// "Processar Tudo" from the menu, for a client that does not send: the
// ticked event is validated and generated without a success message.
TEST_F(PainelXMLTela, ProcessarTudoValidatesAndGenerates)
{
    const int id = evento();
    zktest::DialogosGuard d;
    auto p = abre();
    ASSERT_TRUE(p->pmProcessarTudo);
    // Set after opening, because selecting a client also sets this flag. With it false the run
    // ends at generation, leaving the event at "A ENVIAR" with no signing or sending.
    p->EnviaEventoeSocial = false;
    p->pmProcessarTudo->trigger();
    // The same generation started from pmGerarXML reports success in a dialog; here an empty list
    // is the expected result, so the columns below are what prove that the work was done.
    EXPECT_TRUE(d->textos().isEmpty()) << d->textos().join(u'|').toStdString();
    EXPECT_EQ(coluna(id, "VALIDADO"), QStringLiteral("S"));
    EXPECT_EQ(coluna(id, "GERADO"), QStringLiteral("S"));
    EXPECT_EQ(coluna(id, "SITUACAO"), QStringLiteral("A ENVIAR"));
}
