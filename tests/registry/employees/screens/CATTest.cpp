// The CAT tab: the printout's mapping of an S-2210 event (the two time
// formats, every code list, the agent's table by its first digit, the ICD
// looked up trimmed, the empty observation), the template's text dump, the
// header handed to the CAT form from the employee's own client while another
// client is selected, and the delete only while "A VALIDAR".
#include "registry/employees/Construtores.h"
#include "support/Referencia.h"

#include "core/DMBase.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesESocial.h"
#include "registry/employees/CATEmpregado.h"
#include "registry/employees/EventosEmpregado.h"
#include "registry/employees/RelatorioCAT.h"
#include "registry/employees/screens/AbaCAT.h"
#include "support/DialogosRoteiro.h"
#include "support/TestDatabase.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zktest::empregados;
using zk::data::Sql::value;
namespace C = CATEmpregado;
namespace Ev = EventosEmpregado;

namespace {

// Keeps the reference folder in one place; the name picks the text the dump is compared with.
void confereReferencia(const QString& nome, const QString& dump)
{
    zktest::confereReferencia(QStringLiteral("tests/registry/employees/screens/golden"), nome, dump);
}

} // namespace

TEST(CAT, HorasEListasDeCodigos)
{
    // Both inputs are four digits without a separator, but one is a time of day and the other a
    // length of time: "0830" becomes "08:30", "0415" becomes "04 h, 15 m". Four blanks count as no
    // time and give an empty text, not ":".
    EXPECT_EQ(C::horaAcidente(QStringLiteral("0830")), QStringLiteral("08:30"));
    EXPECT_EQ(C::horaAcidente(QStringLiteral("    ")), QString());
    EXPECT_EQ(C::horasTrabalhadas(QStringLiteral("0415")), QStringLiteral("04 h, 15 m"));
    using L = C::Lista;
    // The same code reads differently from list to list: "1" is "Típico", "Inicial", "Empregador"
    // or "CNPJ". Rows with an empty text pin the codes a list does not know, such as "7" for the
    // place or "2" for the registration type, which must come out blank and not as the raw code.
    const struct {
        L lista;
        const char* codigo;
        const char* texto;
    } casos[] = {
        { L::TipoAcidente, "1", "Típico" },
        { L::TipoAcidente, "2", "Doença" },
        { L::TipoAcidente, "3", "Trajeto" },
        { L::TipoAcidente, "4", "" },
        { L::TipoCAT, "1", "Inicial" },
        { L::TipoCAT, "2", "Reabertura" },
        { L::TipoCAT, "3", "Comunicação de Óbito" },
        { L::SimNao, "S", "Sim" },
        { L::SimNao, "N", "Não" },
        { L::SimNao, "X", "" },
        { L::Iniciativa, "1", "Empregador" },
        { L::Iniciativa, "2", "Ordem Judicial" },
        { L::Iniciativa, "3", "Det.Órgão Fiscaliz" },
        { L::Afastamento, "1", "Sim" },
        { L::Afastamento, "0", "Não" },
        { L::TipoLocal, "1", "Estabelec. do empregador no Brasil" },
        { L::TipoLocal, "2", "Estabelec. do empregador no exterior" },
        { L::TipoLocal, "3", "Estab. terc. empreg. presta serv." },
        { L::TipoLocal, "4", "Via pública" },
        { L::TipoLocal, "5", "Área rural" },
        { L::TipoLocal, "6", "Embarcação" },
        { L::TipoLocal, "9", "Outros" },
        { L::TipoLocal, "7", "" },
        { L::TipoInscricao, "1", "CNPJ" },
        { L::TipoInscricao, "3", "CAEPF" },
        { L::TipoInscricao, "4", "CNO" },
        { L::TipoInscricao, "2", "" },
        { L::Lateralidade, "0", "Não aplicável" },
        { L::Lateralidade, "1", "Esquerda" },
        { L::Lateralidade, "2", "Direita" },
        { L::Lateralidade, "3", "Ambas" },
        { L::OrgaoClasse, "1", "Conselho Regional de Medicina - CRM" },
        { L::OrgaoClasse, "2", "Conselho Regional de Odontologia - CRO" },
        { L::OrgaoClasse, "3", "Registro do Ministério da Saúde - RMS" },
    };
    // Codes are plain ASCII while the expected texts have accents, hence the two conversions. The
    // list's number and the code are printed on failure, since all rows share one check.
    for (const auto& k : casos)
        EXPECT_EQ(C::texto(k.lista, QString::fromLatin1(k.codigo)), QString::fromUtf8(k.texto))
            << int(k.lista) << " " << k.codigo;
    // The code may also arrive as a number: HOUVEAFAST is stored as the integer 1 and must read
    // like "1". A null value gives an empty text.
    EXPECT_EQ(C::texto(L::Afastamento, 1), QStringLiteral("Sim"));
    EXPECT_EQ(C::texto(L::SimNao, QVariant()), QString());
}

namespace {

// Runs on the base fixture's database file, but through a data module of its own, since the tab
// needs a TDMBase. It prepares an employee of one client while another client is selected.
class CATTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        // The base must come first because it supplies the database and the paths used below. Its
        // own connection is closed before the data module opens the same file.
        DbTest::SetUp();
        db().close();
        dm = std::make_unique<TDMBase>(TDMBase::Opcoes { tempDir() + QStringLiteral("/u"), tempDir(), {} });
        ConfigBD cfg;
        cfg.banco = dbPath();
        // A fatal failure here keeps the test body from running, so no test works on an
        // unconnected module. TearDown still runs.
        ASSERT_TRUE(dm->conectado(cfg));
        cli = makeClient(c(), 17, QStringLiteral("METALÚRGICA AURORA"));
        // The registration has letters in lower case and punctuation on purpose:
        // '12.abc.345/01de-35' must reach the CAT form as 12ABC34501DE35, fourteen characters in
        // upper case.
        exec(c(),
            QStringLiteral("UPDATE CLIENTE SET TPINSC = 1, CNPJ_CPF = '12.abc.345/01de-35' WHERE ID_CLIENTE = 17"));
        outro = makeClient(c(), 18, QStringLiteral("OUTRO CLIENTE"));
        // Category 101 is set here so that the header's IDEVINCULO_CODCATEG has a value to be
        // checked against.
        ana = zktest::makeEmployee(c(), cli.id,
            { { QStringLiteral("NOME"), QStringLiteral("ANA") },
                { QStringLiteral("CPF"), QStringLiteral("52998224725") },
                { QStringLiteral("CATEGORIA_TRABALHADOR"), QStringLiteral("101") } });
        // Selecting the other client is what gives the header test its force: a header built from
        // the selection would carry client 18 instead of 17.
        dm->cliente().seleciona(outro.id);
        dm->Tipo_Ambiente_eSocial = 1;
        // Small fixtures of the two agent tables (14: accidents, 15: diseases) and the ICD.
        exec(c(), QStringLiteral("DELETE FROM ES_TAB_AGENTE_CAUSA_ACID_TRAB"));
        // Both tables are emptied so that each holds a single known code. Any other code is then
        // surely unknown, whatever the tables held before.
        exec(c(), QStringLiteral("DELETE FROM ES_TAB_AGENTE_CAUSA_SIT_GER_DOE"));
        // The two inserted codes start with different digits, 3 here and 2 in the diseases table,
        // and their texts differ too, so a lookup in the wrong table shows up as an empty
        // description.
        exec(c(),
            QStringLiteral("INSERT INTO ES_TAB_AGENTE_CAUSA_ACID_TRAB (ID_CODIGO, CODIGO, DESCRICAO) "
                           "VALUES (1, '302010300', 'ESCADA MÓVEL')"));
        exec(c(),
            QStringLiteral("INSERT INTO ES_TAB_AGENTE_CAUSA_SIT_GER_DOE (ID_CODIGO, CODIGO, DESCRICAO) "
                           "VALUES (1, '200004300', 'IMPACTO DE PESSOA CONTRA OBJETO')"));
        // Removing S62 first leaves one description for the code, so the lookup cannot return
        // another text already in the table.
        exec(c(), QStringLiteral("DELETE FROM CID10 WHERE CODIGO_CID_SEM_PONTO = 'S62'"));
        exec(c(),
            QStringLiteral("INSERT INTO CID10 (ID_CID, CODIGO_CID_SEM_PONTO, DESCRICAO) "
                           "VALUES (999001, 'S62', 'FRATURA AO NIVEL DO PUNHO E DA MAO')"));
    }
    void TearDown() override
    {
        // The order matters. Registered forms go first, because their factories capture locals of
        // a test body that has already ended; the data module goes next, so its connection is gone
        // before the base fixture cleans up.
        Telas::limpa();
        dm.reset();
        DbTest::TearDown();
    }
    // Shorthand for the module's connection. The reference is good only between the connection
    // made in SetUp and the reset in TearDown.
    zk::data::Connection& c() { return dm->dbTolvane(); }
    // Stores an event for ANA and returns its key. The four identifying columns are put in after
    // the caller's fields and replace any of the same name, so the caller sets the status through
    // the second argument and not through the map.
    int cat(const QVariantMap& campos, const QString& situacao = Ev::kSituacaoInicial)
    {
        const int id = int(zk::data::Sql::nextId(c(), QStringLiteral("CODIGO_ES_2210")));
        QVariantMap v = campos;
        v.insert(QStringLiteral("ID_CODIGO"), id);
        v.insert(QStringLiteral("ID_CLIENTE"), cli.id);
        v.insert(QStringLiteral("ID_EMPREGADO"), ana);
        v.insert(QStringLiteral("SITUACAO"), situacao);
        // Names and markers are gathered in one pass over the same map, so the two lists stay in
        // step: DTACID in the column list meets :DTACID in the values. Each key must therefore be
        // a real column name.
        QStringList nomes, marcas;
        for (auto it = v.cbegin(); it != v.cend(); ++it)
            nomes << it.key(), marcas << QLatin1Char(':') + it.key();
        // The values are bound by name from the same map, so dates, numbers and texts need no
        // quoting here.
        exec(c(),
            QStringLiteral("INSERT INTO ES1_EVENTOS_S_2210 (%1) VALUES (%2)")
                .arg(nomes.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
            v);
        return id;
    }
    // An event with every field the printout tests look at. Three details are deliberate: the ICD
    // code "S62 " ends in a blank, HOUVEAFAST is a number where the other codes are texts, and
    // OBSERVACAO is absent. Key, employee and status are left to cat().
    QVariantMap completa() const
    {
        return { { QStringLiteral("DTACID"), QDate(2026, 3, 2) }, { QStringLiteral("TPACID"), QStringLiteral("1") },
            { QStringLiteral("HRACID"), QStringLiteral("0830") },
            { QStringLiteral("HRSTRABANTESACID"), QStringLiteral("0415") },
            { QStringLiteral("TPCAT"), QStringLiteral("1") }, { QStringLiteral("INDCATOBITO"), QStringLiteral("N") },
            { QStringLiteral("INDCOMUNPOLICIA"), QStringLiteral("S") },
            { QStringLiteral("CODSITGERADORA"), QStringLiteral("200004300") },
            { QStringLiteral("INICIATCAT"), QStringLiteral("1") }, { QStringLiteral("HOUVEAFAST"), 1 },
            { QStringLiteral("TPLOCAL"), QStringLiteral("1") }, { QStringLiteral("TPINSC"), QStringLiteral("1") },
            { QStringLiteral("NRINSC"), QStringLiteral("11222333000181") },
            { QStringLiteral("DSCLOCAL"), QStringLiteral("GALPÃO 2") },
            { QStringLiteral("CODAGNTCAUSADOR"), QStringLiteral("302010300") },
            { QStringLiteral("LATERALIDADE"), QStringLiteral("2") },
            { QStringLiteral("ATEST_DTATENDIM"), QDate(2026, 3, 2) },
            { QStringLiteral("ATEST_HRATENDIM"), QStringLiteral("0915") },
            { QStringLiteral("ATEST_INDINTERNA"), QStringLiteral("N") }, { QStringLiteral("ATEST_DURTRAT"), 15 },
            { QStringLiteral("ATEST_CODCID"), QStringLiteral("S62 ") },
            { QStringLiteral("EMITENTE_NMEMIT"), QStringLiteral("DRA. CLARA") },
            { QStringLiteral("EMITENTE_IDEOC"), QStringLiteral("1") },
            { QStringLiteral("EMITENTE_NROC"), QStringLiteral("12345") },
            { QStringLiteral("EMITENTE_UFOC"), QStringLiteral("SP") } };
    }

    // A pointer, because the module is built after the base's SetUp and must be destroyed before
    // the base's TearDown.
    std::unique_ptr<TDMBase> dm;
    // The employee belongs to cli; outro is the client left selected.
    Cliente cli, outro;
    int ana = 0;
};

} // namespace

TEST_F(CATTest, LinhaDeImpressaoEAgenteCausadorPorTabela)
{
    // The event is stored and read again, so the mapping gets the values as the database returns
    // them and not as the map above typed them.
    const QVariantMap e = Ev::evento(c(), Ev::Evento::CAT, cat(completa()));
    const QVariantMap l = C::linhaImpressao(c(), e, ana, QStringLiteral("ANA"));
    EXPECT_EQ(l.value(QStringLiteral("DadosB_HoraAcidente")).toString(), QStringLiteral("08:30"));
    EXPECT_EQ(l.value(QStringLiteral("DadosB_QtdHorasTrabAntesAcid")).toString(), QStringLiteral("04 h, 15 m"));
    EXPECT_EQ(l.value(QStringLiteral("DadosB_TipoAcidente")).toString(), QStringLiteral("Típico"));
    EXPECT_EQ(l.value(QStringLiteral("DadosB_ComunicouPolicia")).toString(), QStringLiteral("Sim"));
    // Comes from the number 1, by the same rule as the numeric check of the code lists.
    EXPECT_EQ(l.value(QStringLiteral("DadosB_HouveAfastamento")).toString(), QStringLiteral("Sim"));
    // The generating situation's code 200004300 is described from the diseases table, although the
    // event's causing agent comes from the accidents table.
    EXPECT_EQ(l.value(QStringLiteral("DadosB_SituacaoGeradora")).toString(),
        QStringLiteral("IMPACTO DE PESSOA CONTRA OBJETO"));
    EXPECT_EQ(l.value(QStringLiteral("DadosAcid_LateralParteAting")).toString(), QStringLiteral("Direita"));
    // Found although the event holds "S62 " and the table "S62".
    EXPECT_EQ(
        l.value(QStringLiteral("Atend_CIDDesc")).toString(), QStringLiteral("FRATURA AO NIVEL DO PUNHO E DA MAO"));
    EXPECT_EQ(l.value(QStringLiteral("Atend_HoraAtendimento")).toString(), QStringLiteral("0915")); // as stored
    // The event has no observation, and the line then holds one blank instead of an empty text.
    EXPECT_EQ(l.value(QStringLiteral("Atend_OBS")).toString(), QStringLiteral(" "));
    EXPECT_EQ(l.value(QStringLiteral("Emitente_OrgaoClasseNome")).toString(),
        QStringLiteral("Conselho Regional de Medicina - CRM"));

    // The agent's first digit picks its table; any other, or an unknown code, leaves it empty.
    const struct {
        // Five ways through the lookup: 3 leads to accidents, 2 to diseases, "399999999" picks a
        // table but is not in it, "102010300" picks none, and the empty code has no first digit at
        // all.
        const char* codigo;
        const char* descricao;
    } agentes[] = { { "302010300", "ESCADA MÓVEL" }, { "200004300", "IMPACTO DE PESSOA CONTRA OBJETO" },
        { "399999999", "" }, { "102010300", "" }, { "", "" } };
    for (const auto& a : agentes) {
        // Works on a copy, so each turn differs from the stored event in the agent's code alone.
        QVariantMap ev = e;
        ev.insert(QStringLiteral("CODAGNTCAUSADOR"), QString::fromLatin1(a.codigo));
        EXPECT_EQ(C::linhaImpressao(c(), ev, ana, QStringLiteral("ANA"))
                      .value(QStringLiteral("DadosAcid_AgenteCausadorDesc"))
                      .toString(),
            QString::fromUtf8(a.descricao))
            << a.codigo;
    }
    QVariantMap comObs = e;
    comObs.insert(QStringLiteral("OBSERVACAO"), QStringLiteral("QUEDA DA ESCADA"));
    EXPECT_EQ(C::linhaImpressao(c(), comObs, ana, {}).value(QStringLiteral("Atend_OBS")).toString(),
        QStringLiteral("QUEDA DA ESCADA"));
    // S63 is deleted to make sure it is unknown even where the ICD table came filled. The
    // description must then be empty, not an error or the code itself.
    exec(c(), QStringLiteral("DELETE FROM CID10 WHERE CODIGO_CID_SEM_PONTO = 'S63'"));
    QVariantMap semCid = e;
    semCid.insert(QStringLiteral("ATEST_CODCID"), QStringLiteral("S63"));
    EXPECT_TRUE(C::linhaImpressao(c(), semCid, ana, {}).value(QStringLiteral("Atend_CIDDesc")).toString().isEmpty());

    // No CAT listed: the employee line and nothing else but the blank observation.
    const QVariantMap vazia = C::linhaImpressao(c(), {}, ana, QStringLiteral("ANA"));
    // An empty event still gives a printable line: the employee's code comes from the argument,
    // not from the event.
    EXPECT_EQ(vazia.value(QStringLiteral("CodEmpregado")).toInt(), ana);
    EXPECT_EQ(vazia.value(QStringLiteral("Atend_OBS")).toString(), QStringLiteral(" "));
    EXPECT_TRUE(vazia.value(QStringLiteral("DadosB_TipoAcidente")).toString().isEmpty());
}

TEST_F(CATTest, ModeloDoRelatorio)
{
    // The event is not stored: with key 7 and employee 12 given by hand, the dump does not change
    // with the numbers the database hands out.
    QVariantMap ev = completa();
    ev.insert(QStringLiteral("ID_CODIGO"), 7);
    ev.insert(QStringLiteral("OBSERVACAO"), QStringLiteral("QUEDA DA ESCADA"));
    // The descriptions are still looked up in the tables filled by SetUp, so changing a text there
    // also changes the dump.
    const QVariantMap l = C::linhaImpressao(c(), ev, 12, QStringLiteral("ANA"));
    const C::Clinica clinica { QStringLiteral("CLÍNICA VELMORA"), QStringLiteral("RUA A, 10-CENTRO"),
        QStringLiteral("CENTRO"), QStringLiteral("01001-000-SÃO PAULO-SP"), QStringLiteral("FONE: 1130000000") };
    confereReferencia(QStringLiteral("frxCAT"), RelatorioCAT::monta(l, clinica, {}).dump());
}

TEST_F(CATTest, CabecalhoDoClienteDoEmpregadoEEliminacao)
{
    // Dialogs are answered and recorded through this guard, so the clicks below do not wait for an
    // operator.
    zktest::DialogosGuard d;
    QVariantMap recebido;
    QString titulo;
    // Stands in for the CAT form and keeps what the tab hands over. The title is held apart, while
    // the key and the employee line are added to the header under ZK_ names, so that one map can
    // be checked.
    Telas::registra(Chaves::FormularioCAT, [&](QWidget* parent, const Chaves::CAT& cat) -> QWidget* {
        auto* f = new QDialog(parent);
        recebido = cat.cabecalho;
        titulo = cat.titulo;
        recebido.insert(QStringLiteral("ZK_ID_CODIGO"), cat.idCodigo);
        recebido.insert(QStringLiteral("ZK_LINHA"), cat.linhaEmpregado);
        // The dialog rejects itself once its event loop turns; without this a modal form would
        // stay open and the test would hang. Using f as context drops the call if the dialog is
        // destroyed first.
        QTimer::singleShot(0, f, [f] { f->reject(); });
        return f;
    });
    AbaCAT a(*dm, c());
    // Without an employee the tab names him INDEFINIDO, and including must stop at the message.
    a.carrega(0, 0, {});
    EXPECT_EQ(a.pEmpregado->text(), QStringLiteral("  Empregado: INDEFINIDO"));
    a.bbInclui->click();
    EXPECT_TRUE(d->mostrou(AbaCAT::kSemEmpregado));

    a.carrega(cli.id, ana, QStringLiteral("ANA"));
    a.bbInclui->click();
    EXPECT_EQ(titulo, QStringLiteral("Manutenção da CAT - INCLUSÃO"));
    // Client 17, the employee's own, while 18 is the selected one.
    EXPECT_EQ(recebido.value(QStringLiteral("ID_CLIENTE")).toInt(), cli.id);
    EXPECT_EQ(recebido.value(QStringLiteral("IDEEMPREGADOR_NRINSC")).toString(), QStringLiteral("12ABC34501DE35"));
    EXPECT_EQ(recebido.value(QStringLiteral("CNPJ_CPF")).toString(), QStringLiteral("12ABC34501DE35"));
    EXPECT_EQ(recebido.value(QStringLiteral("RAZAO_SOCIAL")).toString(), QStringLiteral("METALÚRGICA AURORA"));
    EXPECT_EQ(recebido.value(QStringLiteral("IDEVINCULO_CODCATEG")).toString(), QStringLiteral("101"));
    // A new event starts with an accident time of "0000"; the alteration further down must not
    // send the field, or the stored time could be replaced.
    EXPECT_EQ(recebido.value(QStringLiteral("HRACID")).toString(), QStringLiteral("0000"));
    EXPECT_EQ(recebido.value(QStringLiteral("TIPO_EVENTO")).toString(), QStringLiteral("S-2210"));
    EXPECT_EQ(recebido.value(QStringLiteral("ID_EMPREGADO")).toInt(), ana);
    // Key zero stands for an event not yet stored; an alteration passes the real key.
    EXPECT_EQ(recebido.value(QStringLiteral("ZK_ID_CODIGO")).toInt(), 0);
    EXPECT_EQ(recebido.value(QStringLiteral("ZK_LINHA")).toString(), a.pEmpregado->text());
    EXPECT_EQ(value(c(), QStringLiteral("SELECT COUNT(*) FROM ES1_EVENTOS_S_2210")).toInt(), 0); // the form writes

    // Alteration: the event's key, no times.
    const int enviado = cat(completa(), QStringLiteral("A ENVIAR"));
    a.carrega(cli.id, ana, QStringLiteral("ANA"));
    ASSERT_EQ(a.linhas(), 1);
    // The grid shows the time as stored; only the printout writes it as "08:30".
    EXPECT_EQ(a.grade->item(0, 3)->text(), QStringLiteral("0830"));
    a.bbAltera->click();
    EXPECT_TRUE(d->mostrou(Ev::kNaoEditavel));
    // The status is changed directly in the table, so the tab has to load again before the next
    // click.
    exec(c(), QStringLiteral("UPDATE ES1_EVENTOS_S_2210 SET SITUACAO = 'VALIDADO' WHERE ID_CODIGO = :I"),
        { { QStringLiteral("I"), enviado } });
    a.carrega(cli.id, ana, QStringLiteral("ANA"));
    // Emptied so that values left from the inclusion cannot satisfy the checks if the form fails
    // to open.
    recebido.clear();
    a.bbAltera->click();
    EXPECT_EQ(titulo, QStringLiteral("Manutenção da CAT - ALTERAÇÃO"));
    EXPECT_EQ(recebido.value(QStringLiteral("ZK_ID_CODIGO")).toInt(), enviado);
    EXPECT_FALSE(recebido.contains(QStringLiteral("HRACID")));
    EXPECT_EQ(recebido.value(QStringLiteral("SITUACAO")).toString(), QStringLiteral("A VALIDAR"));

    // Deleted only while "A VALIDAR".
    d->mostrados.clear();
    // The row is still "VALIDADO": it can be altered but not deleted, and it must stay in the
    // grid.
    a.bbElimina->click();
    EXPECT_TRUE(d->mostrou(Ev::naoEliminavel(Ev::Evento::CAT)));
    EXPECT_EQ(a.linhas(), 1);
    exec(c(), QStringLiteral("UPDATE ES1_EVENTOS_S_2210 SET SITUACAO = 'A VALIDAR' WHERE ID_CODIGO = :I"),
        { { QStringLiteral("I"), enviado } });
    // Gives the event a history row, so that the delete is shown to take the history along with
    // the event.
    exec(c(), QStringLiteral("INSERT INTO ES1_EVENTOS_S_2210_HIST (ID_HISTORICO, ID_CODIGO_EVENTO) VALUES (1, :I)"),
        { { QStringLiteral("I"), enviado } });
    a.carrega(cli.id, ana, QStringLiteral("ANA"));
    // The answer is queued before the click, because the question is asked and answered while the
    // click runs.
    d->respostas.enqueue(Dialogos::Botao::Sim);
    a.bbElimina->click();
    EXPECT_EQ(a.linhas(), 0);
    EXPECT_EQ(value(c(), QStringLiteral("SELECT COUNT(*) FROM ES1_EVENTOS_S_2210_HIST")).toInt(), 0);
}
