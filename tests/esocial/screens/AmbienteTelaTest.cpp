// The eSocial environment from a new database to a send: the parameters
// save stores it, the event built from a medical record carries it and the
// panel shows and sends to it, so the stand-in service receives the event.

#include "admin/screens/Parametros.h"
#include "esocial/screens/TelasESocial.h"
#include "esocial/screens/eSocialPainel.h"

#include "../AmbienteServico.h"
#include "../CenarioESocial.h"
#include "TelaESocial.h"
#include "core/DMBase.h"
#include "core/RegistroServicos.h"
#include "core/ServicosEventos.h"
#include "esocial/CertificadoDigital.h"
#include "esocial/EnvioESocial.h"
#include "esocial/engine/Comunicacao.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/InstalacaoGuard.h"
#include "support/ServicoESocialTeste.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

using eSocial::Evento;
using zk::data::Sql::exec;
using zk::data::Sql::nextId;
using zk::data::Sql::value;
using Servico_ = zktest::ServicoESocialTeste;

namespace {

// The fixture prepares everything an S-2220 needs before it can be built and sent: a client set to
// generate and send events, an S-2240 already generated, a PCMSO for 2026 and a group with an
// agent. The one test then follows a single number, environment 1, from the parameters table
// through dm, the built event and the panel to the body of the request. Each stage uses the result
// of the one before, so the order of the steps matters. The service started here outlives the
// panel, which is local to the test body.
class AmbienteTela : public zktest::esocial::ComServico<zktest::esocial::TelaESocial> {
protected:
    void SetUp() override
    {
        TelaESocial::SetUp();
        // Remembered passwords are forgotten both before and after the test, so that a password
        // from another test cannot stand in for the one stored with the certificate here.
        eSocial::esqueceSenhasLembradas();
        registraTelasESocial();
        // The selected company is also half of the key under which the schema folder is stored
        // later, together with the user id.
        dm->IdEmpresaSel = 1;
        exec(c(),
            QStringLiteral(
                "UPDATE CLIENTE SET GERAR_EVENTOS_DO_ESOCIAL = 1, ESOCIAL_ENVIAR_AO_GOVERNO = 1, ATIVO = 'S', "
                "GRUPO_ESOCIAL = 2, CNPJ_CPF = '12.345.678/0001-95' WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), s.cliente } });
        inst.define(QStringLiteral("TransmissorCnpjFixo"), QStringLiteral("98.765.432/0001-10"));
        // The employee's S-2240 is on its way, so the S-2220 waits for no one.
        zktest::insereLinha(c(), QStringLiteral("ES1_EVENTOS_S_2240"),
            { { QStringLiteral("ID_EVENTO"), nextId(c(), QStringLiteral("CODIGO_ES1_EVENTOS_S_2240")) },
                { QStringLiteral("ID_CLIENTE"), s.cliente }, { QStringLiteral("ID_EMPREGADO"), s.empregado },
                { QStringLiteral("GERADO"), QStringLiteral("S") } });
        // The code AUD ties this exam type to the exam added to the medical record in the test.
        zktest::makeTipoExame(c(), QStringLiteral("AUD"), QStringLiteral("0281"), QStringLiteral("AUDIOMETRIA"));
        // The programme runs from 1 January to 31 December 2026, so the record and exam dated 10
        // March 2026 fall inside it. Moving those dates to another year means moving this period,
        // ANO_BASE and the year of the group as well.
        zktest::insereLinha(c(), QStringLiteral("PCMSO"),
            { { QStringLiteral("ID_PCMSO"), nextId(c(), QStringLiteral("CODIGO_PCMSO")) },
                { QStringLiteral("ID_CLIENTE"), s.cliente }, { QStringLiteral("ANO_BASE"), 2026 },
                { QStringLiteral("DATA_INICIO"), QDateTime(QDate(2026, 1, 1), QTime(0, 0)) },
                { QStringLiteral("DATA_FIM"), QDateTime(QDate(2026, 12, 31), QTime(0, 0)) } });
        zktest::makeAgenteGrupo(
            c(), zktest::makeGrupo(c(), s.cliente, s.setor, s.funcao, 2026), QStringLiteral("09.01.001"));
        servico = amb->novoServico();
    }
    void TearDown() override
    {
        eSocial::esqueceSenhasLembradas();
        TelaESocial::TearDown();
    }

    zktest::InstalacaoGuard inst;
    std::unique_ptr<Servico_> servico;
};

} // namespace

TEST_F(AmbienteTela, ANewDatabaseSavedParametersAndTheSendAgreeOnTheEnvironment)
{
    // A new database and the login's reading of it.
    EXPECT_EQ(value(c(), QStringLiteral("SELECT FIRST 1 ES1_TIPO_AMBIENTE FROM PARAMETROS_GERAIS")).toInt(), 1);
    // This copies the stored environment into dm, where the later checks read it.
    dm->carregaAmbienteeSocial();
    EXPECT_EQ(dm->Tipo_Ambiente_eSocial, 1);

    // The parameters saved.
    {
        // The parameters form lives in its own block, so it is destroyed before the record is made
        // and the panel opens.
        TfrmParametros frm(*dm);
        // The warning periods a new database leaves for the operator.
        for (const auto& [campo, dias] : { std::pair { "G.ESOCIAL_AVISAR_DIAS_ANTES", 10 },
                 std::pair { "G.PGR_AVISAR_DIAS_ANTES", 10 }, std::pair { "G.PCMSO_AVISAR_DIAS_ANTES", 20 } }) {
            // The cast gives null if the field is missing or is not a spin box. The assertion then
            // stops the test with the name of the field instead of dereferencing null.
            auto* caixa = qobject_cast<QSpinBox*>(frm.campo(QLatin1String(campo)));
            ASSERT_TRUE(caixa) << campo;
            caixa->setValue(dias);
        }
        // The save is called directly, without showing the form. If it is refused, the messages
        // collected so far are printed with the failure, which tells which check stopped it.
        frm.bbGravaClick();
        ASSERT_EQ(frm.result(), int(QDialog::Accepted)) << dialogos->textos().join(u'|').toStdString();
    }
    // Saving the parameters must leave the environment as it was, in the table as well as in dm,
    // and must not reset it while storing the other fields.
    EXPECT_EQ(value(c(), QStringLiteral("SELECT FIRST 1 ES1_TIPO_AMBIENTE FROM PARAMETROS_GERAIS")).toInt(), 1);
    EXPECT_EQ(dm->Tipo_Ambiente_eSocial, 1);
    EXPECT_EQ(dm->Tipo_Ambiente_eSocial_Desc, QStringLiteral("PRODUÇÃO (Oficial)"));

    // A medical record saved: its S-2220 built through the record save's service.
    const int ficha = zktest::makeRecord(c(), s.empregado,
        { { "TIPO_EXAME", QStringLiteral("1") }, { "DATA_EXAME", QDateTime(QDate(2026, 3, 10), QTime(0, 0)) },
            { "SITUACAO", QStringLiteral("A") }, { "ID_SETOR", s.setor }, { "ID_FUNCAO", s.funcao },
            { "ID_MEDICO_EXAMINADOR", s.examinador }, { "ID_MEDICO_COORDENADOR_PCMSO", s.coordenador } });
    // The exam is added before the event is built, since the builder works from what the database
    // holds at that moment.
    zktest::makeExameFicha(c(), ficha, QStringLiteral("AUD"), QDate(2026, 3, 10));
    // The builder is fetched by its key from the service registry, the way the record save reaches
    // it, and is checked before it is called.
    const auto gera = Servicos::servico<ServicosEventos::GeraEventoS2220>(ServicosEventos::kGeraEventoS2220);
    ASSERT_TRUE(gera);
    ASSERT_TRUE(gera(c(), s.cliente, s.empregado, ficha));
    const int id = value(c(), QStringLiteral("SELECT ID_EVENTO FROM ES1_EVENTOS_S_2220 WHERE ID_FICHA_MEDICA = :F"),
        { { QStringLiteral("F"),
            ficha } }).toInt();
    // A missing event would read as id 0, so the test stops here instead of running the later
    // statements against no row.
    ASSERT_GT(id, 0);
    // The event carries its own copy of the environment. The text is trimmed so that blanks
    // padding the column do not affect the comparison.
    EXPECT_EQ(value(c(), QStringLiteral("SELECT IDEEVENTO_TPAMB FROM ES1_EVENTOS_S_2220 WHERE ID_EVENTO = :I"),
                  { { QStringLiteral("I"), id } })
                  .toString()
                  .trimmed(),
        u"1");
    exec(c(), QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET SELECAO = 1 WHERE ID_EVENTO = :I"),
        { { QStringLiteral("I"), id } });

    // The A1 registered as the certificate screen registers it.
    eSocial::CertificadoDigital cert;
    cert.descricao = QStringLiteral("EMPRESA TESTE LTDA");
    cert.certificado = amb->a1.pkcs12(zktest::esocial::kSenha);
    // The password is prepared together with the certificate's bytes, so certificado has to be
    // filled before this line.
    cert.senha = eSocial::senhaParaGravar(cert.certificado, QString::fromLatin1(zktest::esocial::kSenha));
    eSocial::gravaCertificado(c(), cert);

    // The operator's schema folder: the program's own.
    const zk::data::Params pe = { { QStringLiteral("E"), dm->IdEmpresaSel }, { QStringLiteral("U"), dm->IdUsuarioSel },
        { QStringLiteral("P"), zktest::esocial::pastaEsquemas() } };
    // The row for this company and user may or may not exist. The UPDATE is tried first, and the
    // INSERT runs when it affected no row. Both statements use the same three parameters.
    if (zk::data::Sql::execAffected(c(),
            QStringLiteral("UPDATE PARAMETROS SET ESOCIAL_DIR_ESQUEMAS = :P WHERE ID_EMPRESA = :E AND ID_USUARIO = :U"),
            pe)
        == 0)
        exec(c(),
            QStringLiteral("INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO, ESOCIAL_DIR_ESQUEMAS) "
                           "VALUES (90001, :E, :U, :P)"),
            pe);

    auto p = std::make_unique<TfrmeSocial>(*dm);
    // The prompt for the certificate password answers with no value, so the send has to manage
    // with the password stored above.
    p->pedeSenhaCertificado = [](const QString&) { return std::optional<QString>(); };
    p->show();
    // Pending events are handled before the folders and connection settings are replaced, so that
    // work queued by opening the panel does not run after them.
    QApplication::processEvents();
    p->PastaTX2 = zktest::sourceDir() + QStringLiteral("/TX2");
    p->PastaEsquemasPrograma = zktest::sourceDir() + QStringLiteral("/esocial");
    // The panel is pointed at the test service: its certificate authority, its addresses and a
    // limit of 3000 ms, so that a call without an answer fails after three seconds.
    p->eSocial.caBundle = amb->caArquivo;
    p->eSocial.tempoLimiteMs = 3000;
    p->eSocial.enderecos = zktest::esocial::enderecos(*servico);
    // The test does not set this value. The panel must have taken it from the stored environment,
    // and the label must name the same one.
    EXPECT_EQ(p->eSocial.ambiente, 1);
    EXPECT_TRUE(p->lAmbienteTipo->text().contains(QStringLiteral("Produção (Dados Oficiais)")));

    // The reply is scripted before the send is triggered, and for the send action alone: code 201
    // with a protocol number.
    servico->roteiro(zk::esocial::acaoSoap(zk::esocial::Servico::Envio),
        { { 200,
            Servico_::retornoEnvio(201, QStringLiteral("Lote Recebido com Sucesso."),
                QStringLiteral("1.2.202612.0000000000000000001")) } });
    // Earlier messages are dropped, so the check after the send sees just those that the send
    // itself caused.
    dialogos->mostrados.clear();
    p->pcEventos->setCurrentIndex(0);
    // The list is reloaded before processing so that the panel works on the event as it now
    // stands, with SELECAO at 1.
    p->AtualizaRegistros();
    p->mProcessarTudo->trigger();
    EXPECT_TRUE(dialogos->textos().isEmpty()) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(value(c(), QStringLiteral("SELECT SITUACAO FROM ES1_EVENTOS_S_2220 WHERE ID_EVENTO = :I"),
                  { { QStringLiteral("I"), id } })
                  .toString()
                  .trimmed(),
        eSocial::kXmlEnviado);
    // Exactly one request must have arrived. The assertion also protects front(), which needs a
    // non-empty list.
    ASSERT_EQ(servico->pedidos().size(), 1);
    // This closes the chain: the 1 read from PARAMETROS_GERAIS at the start is the tpAmb that the
    // service received.
    EXPECT_TRUE(servico->pedidos().front().corpo.contains("<tpAmb>1</tpAmb>"));
}
