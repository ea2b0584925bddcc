// "Enviar ao eSocial (Retificação)" offscreen against the stand-in eSocial
// service, as a user would: an event built from its source, generated,
// signed, sent and accepted through the panel's commands, its source
// corrected (the record's examining physician, the CAT, the group's risk),
// then rectified from the pop-up menu and its answer read by "Monitorar":
// the service receives the corrected event with indRetif 2 and the receipt
// it rectifies (valid against the schema, checked with xmllint too, and
// every event sent verified with xmlsec1 against the test CA); an
// accepted rectification gives the event its new receipt, a rejected one
// leaves it authorised under the previous one with its occurrences in the
// XML reader; the original's signed XML never changes.

#include "esocial/screens/CatCad.h"
#include "esocial/screens/LeitorXML.h"
#include "esocial/screens/TelasESocial.h"
#include "esocial/screens/eSocialPainel.h"

#include "../AmbienteServico.h"
#include "../CenarioESocial.h"
#include "TelaESocial.h"
#include "core/DMBase.h"
#include "core/screens/Alerta.h"
#include "core/screens/chaves/ChavesESocial.h"
#include "esocial/CatCad.h"
#include "esocial/CertificadoDigital.h"
#include "esocial/EnvioESocial.h"
#include "esocial/EventosESocial.h"
#include "esocial/FerramentasEventos.h"
#include "esocial/GeraS2220.h"
#include "esocial/GeraS2240.h"
#include "esocial/RespRegAmb.h"
#include "esocial/engine/Comunicacao.h"
#include "esocial/engine/MotorESocial.h"
#include "platform/data/Sql.h"
#include "registry/employees/EventosEmpregado.h"
#include "support/Construtores.h"
#include "support/InstalacaoGuard.h"
#include "support/ServicoESocialTeste.h"
#include "support/TestDatabase.h"
#include "support/ToolCheck.h"
#include "support/XmlsecCheck.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using eSocial::Evento;
using zk::data::Sql::exec;
using zk::data::Sql::value;
using Servico_ = zktest::ServicoESocialTeste;
using zktest::esocial::kSenha;

namespace {

// The batch number and the receipt of an event's first acceptance. The later ones differ in their
// digits, so a comparison shows which sending a stored value came from.
const QString kLote = QStringLiteral("1.2.202612.0000000000000000001");
const QString kRecibo = QStringLiteral("1.2.0000000000012345678");

class RetificacaoTela : public zktest::esocial::ComServico<zktest::esocial::TelaESocial> {
protected:
    void SetUp() override
    {
        TelaESocial::SetUp();
        ZK_REQUIRE_TOOLS(QStringLiteral("xmlsec1"), QStringLiteral("xmllint"));
        // The remembered passwords live outside the fixture, so they are dropped here and again in
        // `TearDown`; otherwise one test could sign with a password remembered by another.
        eSocial::esqueceSenhasLembradas();
        enviaAoGoverno(inst);
        servico = amb->novoServico();
        eSocial::CertificadoDigital cert;
        cert.descricao = QStringLiteral("EMPRESA TESTE LTDA");
        cert.certificado = amb->a1.pkcs12(kSenha);
        // The stored form of the password is computed from the certificate's bytes as well, so
        // `certificado` has to be filled before this line.
        cert.senha = eSocial::senhaParaGravar(cert.certificado, QString::fromLatin1(kSenha));
        eSocial::gravaCertificado(c(), cert);
    }
    void TearDown() override
    {
        eSocial::esqueceSenhasLembradas();
        TelaESocial::TearDown();
    }
    std::unique_ptr<TfrmeSocial> abrePainel()
    {
        auto p = std::make_unique<TfrmeSocial>(*dm);
        // The password prompt answers with nothing, so signing has to work from the stored
        // password, and no prompt can hold up the test.
        p->pedeSenhaCertificado = [](const QString&) { return std::optional<QString>(); };
        p->show();
        QApplication::processEvents();
        // The folders and service settings are assigned after the window is shown and its pending
        // events are processed, so nothing done while opening can overwrite them.
        p->PastaTX2 = zktest::sourceDir() + QStringLiteral("/TX2");
        p->PastaEsquemasPrograma = zktest::sourceDir() + QStringLiteral("/esocial");
        p->eSocial.caBundle = amb->caArquivo;
        p->eSocial.tempoLimiteMs = 3000;
        p->eSocial.enderecos = zktest::esocial::enderecos(*servico);
        return p;
    }
    // Reads a column of an S-2220 event from the database and not from the grid, so it shows what
    // was saved. A null column reads as an empty text. The column name goes into the statement's
    // text because SQL cannot bind names.
    QString campo(int id, const char* col)
    {
        return value(c(),
            QStringLiteral("SELECT %1 FROM ES1_EVENTOS_S_2220 WHERE ID_EVENTO = :I").arg(QLatin1String(col)),
            { { QStringLiteral("I"), id } })
            .toString()
            .trimmed();
    }
    // The signature of every event the service received from request
    // `desde` on verified by xmlsec1 too, trusting only the test CA.
    void assinaturasNoXmlsec1(qsizetype desde)
    {
        // A request without events, such as a batch query, has an empty list and adds no check.
        const auto pedidos = servico->pedidos();
        for (qsizetype i = desde; i < pedidos.size(); ++i)
            for (const QByteArray& ev : pedidos[i].eventos)
                EXPECT_EQ(zktest::verificaComXmlsec1(ev, amb->caArquivo), QString()) << ev.toStdString();
    }

    zktest::InstalacaoGuard inst;
    std::unique_ptr<Servico_> servico;
};

TEST_F(RetificacaoTela, AnAcceptedS2220IsRectifiedFromTheMenu)
{
    // The record is complete for the generator: situation, sector, function, examining physician
    // and coordinator all point to rows of the scenario.
    const int ficha = zktest::makeRecord(c(), s.empregado,
        { { "TIPO_EXAME", QStringLiteral("1") }, { "DATA_EXAME", QDateTime(QDate(2026, 3, 10), QTime(0, 0)) },
            { "SITUACAO", QStringLiteral("A") }, { "ID_SETOR", s.setor }, { "ID_FUNCAO", s.funcao },
            { "ID_MEDICO_EXAMINADOR", s.examinador }, { "ID_MEDICO_COORDENADOR_PCMSO", s.coordenador } });
    zktest::makeTipoExame(c(), QStringLiteral("AUD"), QStringLiteral("0281"), QStringLiteral("AUDIOMETRIA"));
    zktest::makeExameFicha(c(), ficha, QStringLiteral("AUD"), QDate(2026, 3, 10));
    ASSERT_TRUE(eSocial::Gera_Evento_S2220(c(), s.cliente, s.empregado, ficha, 2));
    const int id = value(c(), QStringLiteral("SELECT ID_EVENTO FROM ES1_EVENTOS_S_2220 WHERE ID_FICHA_MEDICA = :F"),
        { { QStringLiteral("F"),
            ficha } }).toInt();
    // Ticks the event and marks it validated directly in the table, so the panel's commands can
    // start from generation.
    exec(c(), QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET SELECAO = 1, VALIDADO = 'S' WHERE ID_EVENTO = :K"),
        { { QStringLiteral("K"), id } });
    auto p = abrePainel();
    p->pcEventos->setCurrentIndex(0);
    // The rows were changed by SQL behind the panel's back, so it must reload them before its
    // commands are triggered.
    p->AtualizaRegistros();
    // Generation comes before signing, since the signature is made over the generated XML.
    p->pmGerarXML->trigger();
    p->pmAssinarXML->trigger();
    ASSERT_EQ(campo(id, "ASSINADO"), QStringLiteral("S")) << dialogos->textos().join(u'|').toStdString();
    // Kept to show at the end that rectifying writes its XML elsewhere and leaves this column
    // alone.
    const QString original = campo(id, "ARQUIVO_XML_ASSINADO");
    // The acceptance is written by hand here, without asking the service. The rectification needs
    // the authorised status and the receipt, which it must name in the new event.
    exec(c(),
        QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET ENVIADO = 'S', SITUACAO = 'FINALIZADO', "
                       "MENSAGERIA_STATUS_EVENTO = 'AUTORIZADO', MENSAGERIA_NR_RECIBO = :R WHERE ID_EVENTO = :K"),
        { { QStringLiteral("R"), kRecibo }, { QStringLiteral("K"), id } });
    p->AtualizaRegistros();
    p->grade(Evento::S2220)->setCurrentIndex(p->grade(Evento::S2220)->model()->index(0, 1));

    // The answer is scripted before the command, because the request is made while the command
    // runs.
    servico->roteiro(zk::esocial::acaoSoap(zk::esocial::Servico::Envio),
        { { 200, Servico_::retornoEnvio(201, QStringLiteral("Lote Recebido com Sucesso."), kLote) } });
    // Earlier commands have left their messages in the record; clearing it lets the next check
    // compare the whole list with one message.
    dialogos->mostrados.clear();
    p->pmEnviarRetificacao->trigger();
    EXPECT_EQ(dialogos->textos(), QStringList { QStringLiteral("Evento(s) s-2220 Enviados com sucesso !!!") });
    const auto pedidos = servico->pedidos();
    // One request in the whole test: generating and signing contacted no one, and the
    // rectification sent a single batch.
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_TRUE(pedidos.front().problemas.isEmpty()) << pedidos.front().problemas.join(u'\n').toStdString();
    ASSERT_EQ(pedidos.front().eventos.size(), 1);
    const QString enviado = QString::fromUtf8(pedidos.front().eventos.front());
    // 2 marks a rectification, and the receipt beside it tells which accepted event is being
    // corrected.
    EXPECT_TRUE(enviado.contains(QStringLiteral("<indRetif>2</indRetif>")));
    EXPECT_TRUE(enviado.contains(QStringLiteral("<nrRecibo>") + kRecibo + QStringLiteral("</nrRecibo>")));
    assinaturasNoXmlsec1(0);
    EXPECT_EQ(campo(id, "ARQUIVO_XML_ASSINADO"), original);
    // The service has so far just received the batch. Its verdict has not been read, so the event
    // keeps its old receipt.
    EXPECT_EQ(campo(id, "MENSAGERIA_NR_RECIBO"), kRecibo);
    EXPECT_TRUE(p->mmoRetorno->toPlainText().contains(kLote));
}

// The road through the panel's own commands, for any of the three kinds.
class RetificacaoCorrigida : public RetificacaoTela {
protected:
    static QString tabela(Evento e) { return eSocial::tabelaEvento(e); }
    // The same reading as `campo` for any event kind: table and key column follow from `e`.
    QString campoDe(Evento e, int id, const char* col)
    {
        return value(c(),
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :I")
                .arg(QLatin1String(col), eSocial::tabelaEvento(e), eSocial::chaveEvento(e)),
            { { QStringLiteral("I"), id } })
            .toString()
            .trimmed();
    }
    // Makes the event the current row of its page. The page index is the enum's value, and the row
    // is searched by key because its position can change after a reload. If no row has the key,
    // the current row is left as the reload set it.
    void vaiPara(TfrmeSocial& p, Evento e, int id)
    {
        p.pcEventos->setCurrentIndex(int(e));
        p.AtualizaRegistros();
        // Taken after the reload, so that the positions match the grid's rows.
        const auto& l = p.linhas(e);
        for (int i = 0; i < int(l.size()); ++i)
            if (l[std::size_t(i)].value(eSocial::chaveEvento(e)).toInt() == id)
                p.grade(e)->setCurrentIndex(p.grade(e)->model()->index(i, 1));
    }
    // "Monitorar" with the service's answers to the batch queries; the old
    // monitoring date is confirmed on the pages that ask.
    void monitora(TfrmeSocial& p, Evento e, const QList<QByteArray>& respostas)
    {
        QList<Servico_::Resposta> r;
        for (const QByteArray& x : respostas)
            r.push_back({ 200, x, 0 });
        // The script is for the query operation, separate from the one for sending, so the two do
        // not consume each other's answers.
        servico->roteiro(zk::esocial::acaoSoap(zk::esocial::Servico::Consulta), r);
        p.pcEventos->setCurrentIndex(int(e));
        p.AtualizaRegistros();
        // The confirmation is queued before the click, as the dialog appears during it. S-2210
        // asks nothing, and an answer queued there would be left over for a later dialog.
        if (e != Evento::S2210)
            dialogos->respostas.enqueue(Dialogos::Botao::Sim);
        p.bbMonitorar->click();
    }
    // A query answer in which batch and event are both accepted with 201. The `id` must be the Id
    // in the XML that was sent, since an answer naming another Id is not applied.
    static QByteArray aceito(const QString& lote, const QString& id, const QString& recibo)
    {
        return Servico_::retornoConsulta(201, QStringLiteral("Lote processado com sucesso."), lote,
            { { id, 201, QStringLiteral("Sucesso."), recibo, {} } });
    }
    // The events, validated, generated, signed and sent through the panel's
    // commands, each in its batch of `lotes` (in the order they are sent).
    void enviaPeloPainel(TfrmeSocial& p, Evento e, const std::vector<int>& ids, const QStringList& lotes)
    {
        // Other events keep the tick they have. A test with several events has to untick the
        // finished ones itself, or the commands would find them ticked too.
        for (int id : ids)
            exec(c(),
                QStringLiteral("UPDATE %1 SET SELECAO = 1, VALIDADO = 'S' WHERE %2 = :K")
                    .arg(eSocial::tabelaEvento(e), eSocial::chaveEvento(e)),
                { { QStringLiteral("K"), id } });
        p.pcEventos->setCurrentIndex(int(e));
        p.AtualizaRegistros();
        p.pmGerarXML->trigger();
        p.pmAssinarXML->trigger();
        // A failed `ASSERT` leaves this helper but not the test that called it. Callers must look
        // at `HasFatalFailure()` before going on.
        for (int id : ids)
            ASSERT_EQ(campoDe(e, id, "ASSINADO"), QStringLiteral("S")) << dialogos->textos().join(u'|').toStdString();
        QList<Servico_::Resposta> r;
        // One answer per batch in the order of sending. Which event ends up with which batch
        // number depends on the panel's order, so with several events it has to be read from the
        // table.
        for (const QString& lote : lotes)
            r.push_back({ 200, Servico_::retornoEnvio(201, QStringLiteral("Lote Recebido com Sucesso."), lote), 0 });
        servico->roteiro(zk::esocial::acaoSoap(zk::esocial::Servico::Envio), r);
        // Counts the requests made before, so that just the new ones go through xmlsec1.
        const qsizetype antes = servico->pedidos().size();
        p.pmEnviareSocial->trigger();
        assinaturasNoXmlsec1(antes);
        for (int id : ids)
            ASSERT_EQ(campoDe(e, id, "SITUACAO"), eSocial::kXmlEnviado) << dialogos->textos().join(u'|').toStdString();
    }
    // The event, validated, generated, signed, sent and accepted with
    // `recibo` through the panel's commands.
    void aceitaPeloPainel(TfrmeSocial& p, Evento e, int id, const QString& recibo)
    {
        // Takes a generated event all the way to authorised: send, then monitor with an acceptance
        // for its own Id. The two `ASSERT` lines at the end guarantee the starting point of a
        // rectification, status and receipt.
        enviaPeloPainel(p, e, { id }, { kLote });
        if (HasFatalFailure())
            return;
        const QString proprio = idEnviado(e, id);
        // Two copies of the answer are queued for a first sending; for a rectification the tests
        // queue one.
        monitora(p, e, { aceito(kLote, proprio, recibo), aceito(kLote, proprio, recibo) });
        ASSERT_EQ(campoDe(e, id, "MENSAGERIA_STATUS_EVENTO"), eSocial::kAutorizado);
        ASSERT_EQ(campoDe(e, id, "MENSAGERIA_NR_RECIBO"), recibo);
    }
    // The Id of the event row's signed XML (what its batch carried).
    QString idEnviado(Evento e, int id)
    {
        // The Id is read back from the stored signed XML and not assumed, because it is created
        // when the event is generated.
        return zk::esocial::idDoEvento(campoDe(e, id, "ARQUIVO_XML_ASSINADO").toUtf8());
    }
    // "Enviar ao eSocial (Retificação)" on the event; the event the service
    // received (empty when none was sent).
    QString retificaPeloMenu(TfrmeSocial& p, Evento e, int id, const QString& lote)
    {
        // The answer is queued even when the panel is expected to refuse; in that case no request
        // is made and the result is empty.
        servico->roteiro(zk::esocial::acaoSoap(zk::esocial::Servico::Envio),
            { { 200, Servico_::retornoEnvio(201, QStringLiteral("Lote Recebido com Sucesso."), lote) } });
        // Comparing this count after the command is how a refusal is recognised. For example, 3
        // requests before and 3 after gives an empty text, while 4 after gives the event of the
        // fourth.
        const int antes = servico->pedidos().size();
        vaiPara(p, e, id);
        dialogos->mostrados.clear();
        p.pmEnviarRetificacao->trigger();
        const auto pedidos = servico->pedidos();
        if (pedidos.size() == antes)
            return {};
        EXPECT_TRUE(pedidos.back().problemas.isEmpty()) << pedidos.back().problemas.join(u'\n').toStdString();
        assinaturasNoXmlsec1(antes);
        // Just the first event of the last request is returned; a rectification is sent for one
        // event.
        return pedidos.back().eventos.isEmpty() ? QString() : QString::fromUtf8(pedidos.back().eventos.front());
    }
    // xmllint's verdict on the event against its schema of the program's
    // S-1.3 folder: empty when valid.
    static QString xmllint(const QString& xml, const QString& esquema)
    {
        const QString programa = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
        // A missing program gives a text and not an empty result, so it cannot pass for a valid
        // event.
        if (programa.isEmpty())
            return QStringLiteral("xmllint não encontrado");
        QTemporaryDir d;
        const QString arquivo = d.filePath(QStringLiteral("evento.xml"));
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        f.write(xml.toUtf8());
        // Closed before xmllint starts, so the buffered content is on disk when the program opens
        // the file.
        f.close();
        QProcess x;
        x.start(programa,
            { QStringLiteral("--noout"), QStringLiteral("--schema"),
                zktest::sourceDir() + QStringLiteral("/esocial/S-1.3/") + esquema, arquivo });
        x.waitForFinished(30000);
        // The exit code decides and the error output explains; callers compare with an empty text,
        // so a failure prints the reasons given by xmllint.
        return x.exitCode() == 0 ? QString() : QString::fromUtf8(x.readAllStandardError());
    }
    // What the returned-XML reader lists for the event: the occurrences'
    // codes (none when it did not open).
    QStringList ocorrenciasNoLeitor(TfrmeSocial& p, Evento e, int id)
    {
        // Opens the reader from the pop-up menu as a user would and collects the first column of
        // its occurrences grid.
        vaiPara(p, e, id);
        QStringList codigos;
        // The handler is set before the menu action, since the reader opens during the trigger and
        // has to be closed from inside for the trigger to return.
        QPointer<QTimer> t = quandoAbrir<TfrmLeitorXML>([&](TfrmLeitorXML& l) {
            for (int i = 0; i < l.dbgOcorrencias->rowCount(); ++i)
                codigos << l.dbgOcorrencias->item(i, 0)->text();
            l.accept();
        });
        // The action is found by its caption, so changing that text in the menu makes the list
        // come back empty.
        for (QAction* a : p.pmEventos->actions())
            if (a->text() == QStringLiteral("Visualiza XML de RETORNO e possíveis SOLUÇÕES"))
                a->trigger();
        // If the reader did not open, the timer is still waiting. Its handler writes to the local
        // `codigos` by reference, so it must be stopped before this function returns.
        if (t)
            t->stop();
        return codigos;
    }
    // Text between the first opening and closing tag of this name, or empty when either is
    // missing. The opening tag must have no attributes.
    static QString entre(const QString& xml, const QString& tag)
    {
        const QString a = u'<' + tag + u'>';
        const qsizetype i = xml.indexOf(a);
        const qsizetype f = xml.indexOf(QStringLiteral("</") + tag + u'>', i);
        // For `<indRetif>2</indRetif>` alone, the opening tag at 0 has 10 characters and the
        // closing tag is at 11, so one character is taken from position 10: "2". When the opening
        // tag is missing, the second search has no meaning, and the first condition discards it.
        return i < 0 || f < 0 ? QString() : xml.mid(i + a.size(), f - i - a.size());
    }
    // The batches and the receipt of the rectifications. `kLoteSegunda` serves both for a second
    // attempt that must be refused and for a later one that is sent, depending on the test.
    static inline const QString kLoteRetificacao = QStringLiteral("1.2.202612.0000000000000000002");
    static inline const QString kLoteSegunda = QStringLiteral("1.2.202612.0000000000000000003");
    static inline const QString kReciboRetificacao = QStringLiteral("1.2.0000000000087654321");
};

// Follows one event through its life: accepted, corrected, rectified, a second attempt blocked
// while the first waits, the acceptance read, then a second rectification that is rejected. Each
// step starts from the state the one before left, so their order matters.
TEST_F(RetificacaoCorrigida, AnS2220CarriesTheNewExaminingPhysicianAndBothAnswersAreRead)
{
    const int ficha = zktest::makeRecord(c(), s.empregado,
        { { "TIPO_EXAME", QStringLiteral("1") }, { "DATA_EXAME", QDateTime(QDate(2026, 3, 10), QTime(0, 0)) },
            { "SITUACAO", QStringLiteral("A") }, { "ID_SETOR", s.setor }, { "ID_FUNCAO", s.funcao },
            { "ID_MEDICO_EXAMINADOR", s.examinador }, { "ID_MEDICO_COORDENADOR_PCMSO", s.coordenador } });
    ASSERT_TRUE(eSocial::Gera_Evento_S2220(c(), s.cliente, s.empregado, ficha, 2));
    const int id = value(c(), QStringLiteral("SELECT ID_EVENTO FROM ES1_EVENTOS_S_2220 WHERE ID_FICHA_MEDICA = :F"),
        { { QStringLiteral("F"),
            ficha } }).toInt();
    auto p = abrePainel();
    aceitaPeloPainel(*p, Evento::S2220, id, kRecibo);
    if (HasFatalFailure())
        return;
    const QString original = campoDe(Evento::S2220, id, "ARQUIVO_XML_ASSINADO");
    // Shows that the old physician was in the XML first; without it, finding the new name later
    // would prove less.
    ASSERT_TRUE(original.contains(QStringLiteral("DR. EXAMINADOR")));

    // The record's examining physician corrected and saved: the save leaves
    // the accepted event as the government holds it.
    const int outro = zktest::makeProfissional(c(),
        { { QStringLiteral("NOME"), QStringLiteral("DRA. NOVA EXAMINADORA") },
            { QStringLiteral("RESPREG_NROC"), QStringLiteral("67890") } });
    exec(c(), QStringLiteral("UPDATE FICHA_MEDICA SET ID_MEDICO_EXAMINADOR = :M WHERE ID_FICHA = :F"),
        { { QStringLiteral("M"), outro }, { QStringLiteral("F"), ficha } });
    // The same generator runs again, as on saving the record. It succeeds but must not touch the
    // accepted event, so the row still names the old physician while the record already points to
    // the new one.
    ASSERT_TRUE(eSocial::Gera_Evento_S2220(c(), s.cliente, s.empregado, ficha, 2));
    EXPECT_EQ(campoDe(Evento::S2220, id, "MEDICO_NMMED"), QStringLiteral("DR. EXAMINADOR"));

    // The correction is picked up here: the XML sent is built from the record as it is now,
    // although the event row still holds the old name.
    const QString enviado = retificaPeloMenu(*p, Evento::S2220, id, kLoteRetificacao);
    ASSERT_FALSE(enviado.isEmpty()) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(dialogos->textos(), QStringList { QStringLiteral("Evento(s) s-2220 Enviados com sucesso !!!") });
    EXPECT_EQ(entre(enviado, QStringLiteral("indRetif")), QStringLiteral("2"));
    EXPECT_EQ(entre(enviado, QStringLiteral("nrRecibo")), kRecibo);
    EXPECT_EQ(entre(enviado, QStringLiteral("nmMed")), QStringLiteral("DRA. NOVA EXAMINADORA"));
    EXPECT_EQ(entre(enviado, QStringLiteral("nrCRM")), QStringLiteral("67890"));
    // An empty result means that xmllint accepted the event.
    EXPECT_EQ(xmllint(enviado, QStringLiteral("evtMonit.xsd")), QString());
    // Beside the original, never over it: the event still authorised under
    // its receipt with its own batch, the rectification's batch its own.
    EXPECT_EQ(campoDe(Evento::S2220, id, "ARQUIVO_XML_ASSINADO"), original);
    // Status, receipt and batch of the event row still describe the original. What was sent is
    // kept in a rectification of its own, read on the next lines.
    EXPECT_EQ(campoDe(Evento::S2220, id, "MENSAGERIA_STATUS_EVENTO"), eSocial::kAutorizado);
    EXPECT_EQ(campoDe(Evento::S2220, id, "MENSAGERIA_NR_LOTE"), kLote);
    // The waiting rectification holds both ends of the link: the batch to query and the receipt
    // being replaced.
    const auto pendente = eSocial::retificacaoPendente(c(), Evento::S2220, s.cliente, id);
    ASSERT_TRUE(pendente);
    EXPECT_EQ(pendente->lote, kLoteRetificacao);
    EXPECT_EQ(pendente->reciboRetificado, kRecibo);
    EXPECT_TRUE(QString::fromUtf8(pendente->assinado).contains(enviado)) << "the batch embeds the signed event";
    // One at a time: a second one waits for the first's answer.
    EXPECT_EQ(retificaPeloMenu(*p, Evento::S2220, id, kLoteSegunda), QString());
    EXPECT_TRUE(dialogos->textos().join(u'|').contains(kLoteRetificacao))
        << dialogos->textos().join(u'|').toStdString();

    // "Monitorar" reads the rectification's answer: accepted, its receipt is
    // the event's.
    monitora(
        *p, Evento::S2220, { aceito(kLoteRetificacao, zk::esocial::idDoEvento(enviado.toUtf8()), kReciboRetificacao) });
    // The new receipt takes the place of the old one on the event row, and any later rectification
    // has to name this one.
    EXPECT_EQ(campoDe(Evento::S2220, id, "MENSAGERIA_NR_RECIBO"), kReciboRetificacao);
    EXPECT_EQ(campoDe(Evento::S2220, id, "MENSAGERIA_STATUS_EVENTO"), eSocial::kAutorizado);
    EXPECT_TRUE(p->mmoRetorno->toPlainText().contains(kReciboRetificacao));
    // Nothing is waiting any more, which opens the way for the second correction. The finished
    // rectification stays in the history as its last entry.
    EXPECT_FALSE(eSocial::retificacaoPendente(c(), Evento::S2220, s.cliente, id));
    EXPECT_EQ(eSocial::retificacoes(c(), Evento::S2220, s.cliente, id).back().status, eSocial::kAutorizado);

    // A second correction names the latest accepted receipt; the government
    // refuses it: the event stays authorised under that receipt and the
    // reader shows the occurrence.
    exec(c(), QStringLiteral("UPDATE MEDICO SET NOME = 'DRA. NOVA EXAMINADORA SILVA' WHERE ID_MEDICO = :M"),
        { { QStringLiteral("M"), outro } });
    // The physician's name was changed in the register itself this time, and the rectification
    // reads it anew. The receipt it names is the second one, not the original's.
    const QString segunda = retificaPeloMenu(*p, Evento::S2220, id, kLoteSegunda);
    EXPECT_EQ(entre(segunda, QStringLiteral("nrRecibo")), kReciboRetificacao);
    EXPECT_EQ(entre(segunda, QStringLiteral("nmMed")), QStringLiteral("DRA. NOVA EXAMINADORA SILVA"));
    monitora(*p, Evento::S2220,
        { Servico_::retornoConsulta(201, QStringLiteral("Lote processado com sucesso."), kLoteSegunda,
            { { zk::esocial::idDoEvento(segunda.toUtf8()), 401, QStringLiteral("Evento rejeitado."), QString(),
                { QStringLiteral("1099|O recibo informado não corresponde ao evento.") } } }) });
    // A rejection costs the event nothing: receipt and status stay those of the last acceptance,
    // and the refusal is recorded on the rectification alone.
    EXPECT_EQ(campoDe(Evento::S2220, id, "MENSAGERIA_NR_RECIBO"), kReciboRetificacao);
    EXPECT_EQ(campoDe(Evento::S2220, id, "MENSAGERIA_STATUS_EVENTO"), eSocial::kAutorizado);
    EXPECT_EQ(eSocial::retificacoes(c(), Evento::S2220, s.cliente, id).back().status, eSocial::kRejeitado);
    // The reader now shows the occurrence of the rejected rectification, opened from the same
    // event row.
    EXPECT_EQ(ocorrenciasNoLeitor(*p, Evento::S2220, id), QStringList { QStringLiteral("1099") });
    EXPECT_EQ(campoDe(Evento::S2220, id, "ARQUIVO_XML_ASSINADO"), original);
}

TEST_F(RetificacaoCorrigida, AnS2210CarriesTheChangedCAT)
{
    // The CAT form is opened below through `Telas::abre` by its key, so the screens have to be
    // registered first.
    registraTelasESocial();
    namespace Ev = EventosEmpregado;
    // Yesterday in relation to the run, so the accident is always in the past. The last day worked
    // and the medical care use the same date, which keeps the CAT consistent.
    const QDate d = QDate::currentDate().addDays(-1);
    const QVariantMap acidente { { QStringLiteral("DTACID"), d }, { QStringLiteral("TPACID"), QStringLiteral("1") },
        { QStringLiteral("HRACID"), QStringLiteral("07:05") },
        { QStringLiteral("HRSTRABANTESACID"), QStringLiteral("0830") },
        { QStringLiteral("TPCAT"), QStringLiteral("1") }, { QStringLiteral("INDCATOBITO"), QStringLiteral("N") },
        { QStringLiteral("INDCOMUNPOLICIA"), QStringLiteral("N") },
        { QStringLiteral("CODSITGERADORA"), QStringLiteral("200004300") },
        { QStringLiteral("INICIATCAT"), QStringLiteral("1") },
        { QStringLiteral("OBSERVACAO"), QStringLiteral("Queda no pátio") }, { QStringLiteral("ULTDIATRAB"), d },
        { QStringLiteral("HOUVEAFAST"), 1 }, { QStringLiteral("TPLOCAL"), QStringLiteral("1") },
        { QStringLiteral("DSCLOCAL"), QStringLiteral("PÁTIO") }, { QStringLiteral("TPLOGRAD"), QStringLiteral("R") },
        { QStringLiteral("DSCLOGRAD"), QStringLiteral("DAS FLORES") },
        { QStringLiteral("NRLOGRAD"), QStringLiteral("100") },
        { QStringLiteral("COMPLEMENTO"), QStringLiteral("FUNDOS") },
        { QStringLiteral("BAIRRO"), QStringLiteral("CENTRO") }, { QStringLiteral("CEP"), QStringLiteral("01001000") },
        { QStringLiteral("UF"), QStringLiteral("SP") }, { QStringLiteral("CODMUNIC"), QStringLiteral("3550308") },
        { QStringLiteral("TPINSC"), QStringLiteral("1") },
        { QStringLiteral("NRINSC"), QStringLiteral("12345678000195") },
        { QStringLiteral("CODPARTEATING"), QStringLiteral("753030000") },
        { QStringLiteral("LATERALIDADE"), QStringLiteral("1") },
        { QStringLiteral("CODAGNTCAUSADOR"), QStringLiteral("302010300") }, { QStringLiteral("ATEST_DTATENDIM"), d },
        { QStringLiteral("ATEST_HRATENDIM"), QStringLiteral("08:40") },
        { QStringLiteral("ATEST_INDINTERNA"), QStringLiteral("N") }, { QStringLiteral("ATEST_DURTRAT"), 0 },
        { QStringLiteral("ATEST_INDAFAST"), QStringLiteral("S") },
        { QStringLiteral("ATEST_DSCLESAO"), QStringLiteral("706050000") },
        { QStringLiteral("ATEST_DSCCOMPLESAO"), QStringLiteral("CORTE") },
        { QStringLiteral("ATEST_DIAGPROV"), QStringLiteral("FRATURA") },
        { QStringLiteral("ATEST_CODCID"), QStringLiteral("S621") },
        { QStringLiteral("EMITENTE_NMEMIT"), QStringLiteral("DRA ANA") },
        { QStringLiteral("EMITENTE_IDEOC"), QStringLiteral("1") },
        { QStringLiteral("EMITENTE_NROC"), QStringLiteral("12345") },
        { QStringLiteral("EMITENTE_UFOC"), QStringLiteral("SP") } };
    // The CAT is saved under environment 2. The form below is opened with environment 1, and this
    // difference is what the later check of the original's environment relies on.
    const int id = CatCad::grava(c(), acidente,
        Ev::cabecalho(c(), Ev::Evento::CAT, s.cliente, s.empregado, { 2, QStringLiteral("1.0") }, true), 0, {});
    auto p = abrePainel();
    aceitaPeloPainel(*p, Evento::S2210, id, kRecibo);
    if (HasFatalFailure())
        return;
    const QString original = campoDe(Evento::S2210, id, "ARQUIVO_XML_ASSINADO");
    // Read before the change, so the form's save can be shown to leave the event's state alone.
    const QString situacao = campoDe(Evento::S2210, id, "SITUACAO");

    // The accepted CAT opens for change on the employee's CAT tab and its
    // form saves the correction, keeping the event's state.
    EXPECT_TRUE(Ev::alteravel(Ev::Evento::CAT, Ev::evento(c(), Ev::Evento::CAT, id)));
    // -1 is neither `Accepted` nor `Rejected`, so a form that did not open is not mistaken for one
    // that was closed.
    int resultado = -1;
    // Set before the form is opened, because the handler works inside it: it reads the form's
    // values, changes the observation, shows them again and presses the save button.
    quandoAbrir<TfrmCatCad>([&](TfrmCatCad& f) {
        QVariantMap v = f.valores();
        v.insert(QStringLiteral("OBSERVACAO"), QStringLiteral("Queda na escada de acesso"));
        f.mostra(v);
        clica(f, "bbGrava");
        resultado = f.result();
        // A refused save leaves the form open. It is rejected here so that the opening call can
        // return and the check after it can print the message.
        if (resultado != QDialog::Accepted)
            f.reject(); // a refusal: its message is in the dialogs' record
    });
    Telas::abre(Chaves::FormularioCAT,
        { Ev::cabecalho(c(), Ev::Evento::CAT, s.cliente, s.empregado, { 1, QStringLiteral("1.0") }, false), id,
            QStringLiteral("  Empregado: 1-RITA"), QStringLiteral("Manutenção da CAT - ALTERAÇÃO") });
    ASSERT_EQ(resultado, QDialog::Accepted) << dialogos->textos().join(u'|').toStdString();
    // The correction is in the event row, while situation, environment and receipt are those of
    // the accepted event.
    EXPECT_EQ(campoDe(Evento::S2210, id, "OBSERVACAO"), QStringLiteral("Queda na escada de acesso"));
    EXPECT_EQ(campoDe(Evento::S2210, id, "SITUACAO"), situacao);
    EXPECT_EQ(campoDe(Evento::S2210, id, "IDEEVENTO_TPAMB"), QStringLiteral("2")) << "the original's environment";
    EXPECT_EQ(campoDe(Evento::S2210, id, "MENSAGERIA_NR_RECIBO"), kRecibo);

    const QString enviado = retificaPeloMenu(*p, Evento::S2210, id, kLoteRetificacao);
    ASSERT_FALSE(enviado.isEmpty()) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(entre(enviado, QStringLiteral("indRetif")), QStringLiteral("2"));
    EXPECT_EQ(entre(enviado, QStringLiteral("nrRecibo")), kRecibo);
    // The CAT is its own source: the sent text is the one saved by the form, not the "Queda no
    // pátio" of the original XML.
    EXPECT_EQ(entre(enviado, QStringLiteral("obsCAT")), QStringLiteral("Queda na escada de acesso"));
    EXPECT_EQ(xmllint(enviado, QStringLiteral("evtCAT.xsd")), QString());
    monitora(
        *p, Evento::S2210, { aceito(kLoteRetificacao, zk::esocial::idDoEvento(enviado.toUtf8()), kReciboRetificacao) });
    EXPECT_EQ(campoDe(Evento::S2210, id, "MENSAGERIA_NR_RECIBO"), kReciboRetificacao);
    // The row's data changed and a new receipt was stored, yet the signed XML of the first sending
    // is still the same.
    EXPECT_EQ(campoDe(Evento::S2210, id, "ARQUIVO_XML_ASSINADO"), original);
}

TEST_F(RetificacaoCorrigida, AnS2240CarriesTheChangedRisk)
{
    // Completes the sector with the workplace data that the S-2240 event describes.
    exec(c(),
        QStringLiteral(
            "UPDATE CLIENTE_SETOR SET LOCALAMB = 1, TPINSC = 1, NRINSC = '12345678000195' WHERE CODIGO = :S"),
        { { QStringLiteral("S"), s.setor } });
    // A PCMSO covering all of 2026, the same base year as the group and the generation context
    // below.
    zktest::insereLinha(c(), QStringLiteral("PCMSO"),
        { { QStringLiteral("ID_PCMSO"), zk::data::Sql::nextId(c(), QStringLiteral("CODIGO_PCMSO")) },
            { QStringLiteral("ID_CLIENTE"), s.cliente }, { QStringLiteral("ANO_BASE"), 2026 },
            { QStringLiteral("DATA_INICIO"), QDateTime(QDate(2026, 1, 1), QTime(0, 0)) },
            { QStringLiteral("DATA_FIM"), QDateTime(QDate(2026, 12, 31), QTime(0, 0)) } });
    const int grupo = zktest::makeGrupo(c(), s.cliente, s.setor, s.funcao, 2026);
    // The key of the noise agent is kept because the correction later changes the measurement of
    // this row.
    const int ruido = zktest::makeAgenteGrupo(c(), grupo, QStringLiteral("02.01.001"),
        { { QStringLiteral("TIPO_AVALIACAO"), QStringLiteral("1") },
            { QStringLiteral("INTENSIDADE_CONCENTRACAO"), 85.5 },
            { QStringLiteral("UNIDADE_MEDIDA"), QStringLiteral("4") },
            { QStringLiteral("TECNICA_UTILIZADA"), QStringLiteral("Dosimetria") },
            { QStringLiteral("EPC_UTILIZA"), QStringLiteral("1") },
            { QStringLiteral("EPI_UTILIZA"), QStringLiteral("1") } });
    eSocial::incluiResponsavel(c(), s.cliente, s.coordenador, true);
    eSocial::ContextoS2240 ctx;
    // The base year must match the group's year, 2026, for the group created above to be the one
    // used.
    ctx.anoBase = 2026;
    ctx.inicioObrigacoes = QDate(2021, 10, 13);
    eSocial::ResultadoS2240 r;
    ASSERT_TRUE(eSocial::Gera_Evento_S2240(c(), s.cliente, eSocial::kInicial, 0, 0, QDate(), ctx, r));
    // No filter is needed: the scenario yields one S-2240 event, so the first row is that event.
    const int id = value(c(), QStringLiteral("SELECT ID_EVENTO FROM ES1_EVENTOS_S_2240")).toInt();
    auto p = abrePainel();
    aceitaPeloPainel(*p, Evento::S2240, id, kRecibo);
    if (HasFatalFailure())
        return;
    const QString original = campoDe(Evento::S2240, id, "ARQUIVO_XML_ASSINADO");
    // Fixes the starting value, 85.5, so that the 91.2 below can come just from the changed
    // measurement.
    ASSERT_TRUE(original.contains(QStringLiteral("<intConc>85.5</intConc>"))) << original.toStdString();

    // The group's noise measured again.
    exec(c(), QStringLiteral("UPDATE ESCOPO_TABELA24_AGE_NOC SET INTENSIDADE_CONCENTRACAO = 91.2 WHERE ID_CODIGO = :A"),
        { { QStringLiteral("A"), ruido } });
    // No generator is called between the update and the menu command; the rectification itself
    // reads the group's risk again.
    const QString enviado = retificaPeloMenu(*p, Evento::S2240, id, kLoteRetificacao);
    ASSERT_FALSE(enviado.isEmpty()) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(entre(enviado, QStringLiteral("indRetif")), QStringLiteral("2"));
    EXPECT_EQ(entre(enviado, QStringLiteral("nrRecibo")), kRecibo);
    EXPECT_EQ(entre(enviado, QStringLiteral("intConc")), QStringLiteral("91.2"));
    // The start of the condition must stay the original's. The rectification corrects the same
    // exposure and does not begin a new one at today's date.
    EXPECT_EQ(entre(enviado, QStringLiteral("dtIniCondicao")), entre(original, QStringLiteral("dtIniCondicao")));
    EXPECT_EQ(xmllint(enviado, QStringLiteral("evtExpRisco.xsd")), QString());
    monitora(
        *p, Evento::S2240, { aceito(kLoteRetificacao, zk::esocial::idDoEvento(enviado.toUtf8()), kReciboRetificacao) });
    EXPECT_EQ(campoDe(Evento::S2240, id, "MENSAGERIA_NR_RECIBO"), kReciboRetificacao);
    EXPECT_EQ(campoDe(Evento::S2240, id, "ARQUIVO_XML_ASSINADO"), original);
}

// The answers the panel's commands read, asked about one event: only a
// verdict on that event counts, and a batch the government refuses as a
// whole is that event's rejection.
class RespostasDoEvento : public RetificacaoCorrigida {
protected:
    // An S-2220 event of a new record of the scenario's employee.
    int eventoS2220(const QDate& data, const QString& tipoExame = QStringLiteral("1"))
    {
        const int ficha = zktest::makeRecord(c(), s.empregado,
            { { "TIPO_EXAME", tipoExame }, { "DATA_EXAME", QDateTime(data, QTime(0, 0)) },
                { "SITUACAO", QStringLiteral("A") }, { "ID_SETOR", s.setor }, { "ID_FUNCAO", s.funcao },
                { "ID_MEDICO_EXAMINADOR", s.examinador }, { "ID_MEDICO_COORDENADOR_PCMSO", s.coordenador } });
        // `EXPECT` and not `ASSERT`, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(eSocial::Gera_Evento_S2220(c(), s.cliente, s.empregado, ficha, 2));
        return value(c(), QStringLiteral("SELECT ID_EVENTO FROM ES1_EVENTOS_S_2220 WHERE ID_FICHA_MEDICA = :F"),
            { { QStringLiteral("F"), ficha } })
            .toInt();
    }
    // A batch refused with 401 and no event in the answer. The occurrence is written as code and
    // text around a bar, so "143|O grupo..." appears as code 143 in the reader and as "143 - O
    // grupo..." in the message.
    static QByteArray recusado(const QString& lote)
    {
        return Servico_::retornoConsulta(401, QStringLiteral("Lote Incorreto - Erro preenchimento"), lote, {}, 0,
            { QStringLiteral("143|O grupo de eventos do lote não corresponde aos eventos enviados.") });
    }
    // Every event the service received valid against its schema and signed
    // (the service checks both), and valid for xmllint too.
    void eventosRecebidosValidos()
    {
        // Goes through all requests of the test, queries included; those carry no events, so just
        // their own problems are checked.
        for (const auto& pedido : servico->pedidos()) {
            EXPECT_TRUE(pedido.problemas.isEmpty()) << pedido.problemas.join(u'\n').toStdString();
            for (const QByteArray& ev : pedido.eventos)
                EXPECT_EQ(xmllint(QString::fromUtf8(ev), QStringLiteral("evtMonit.xsd")), QString());
        }
    }
    // "Monitorar" with answers computed from each batch queried.
    void monitoraPorLote(TfrmeSocial& p, const std::function<QByteArray(const QString&)>& resposta)
    {
        // The answer depends on the batch asked for, so it does not matter in which order the
        // panel queries. The function is copied into the handler and does not rely on the
        // argument's lifetime.
        servico->respondeCom([resposta](const Servico_::Pedido& pedido) {
            const QString corpo = QString::fromUtf8(pedido.corpo);
            const qsizetype i = corpo.indexOf(QStringLiteral("<protocoloEnvio>"));
            const qsizetype f = corpo.indexOf(QStringLiteral("</protocoloEnvio>"));
            // 16 is the length of `<protocoloEnvio>`, so the text starts after the tag and has `f
            // - i - 16` characters. A request without the tag gives an empty batch number.
            return Servico_::Resposta { 200, resposta(i < 0 || f < 0 ? QString() : corpo.mid(i + 16, f - i - 16)), 0 };
        });
        // No answers are scripted, which leaves them to the handler just installed.
        monitora(p, Evento::S2220, {});
    }
    QString textos() { return dialogos->textos().join(u'|'); }

    // An Id and a receipt that belong to none of the test's events, for answers about something
    // else.
    static inline const QString kIdOutro = QStringLiteral("ID1987654320000002026121000000000000099");
    static inline const QString kReciboOutro = QStringLiteral("1.2.0000000000099999999");
    static inline const QString kLoteB = QStringLiteral("1.2.202612.0000000000000000004");
    static inline const QString kLoteNovo = QStringLiteral("1.2.202612.0000000000000000005");
};

// In each case the wrong answer comes first and the right one after it. The right one must still
// be accepted, which shows that the wrong one changed nothing and did not end the wait.
TEST_F(RespostasDoEvento, AnAnswerForAnotherIdOrAnAcceptanceWithoutReceiptLeavesTheEventAsItWas)
{
    // Each case on an event of its own: its first send, then its
    // rectification, answered by what is no verdict on it.
    struct Caso {
        const char* nome;
        bool outroId; // the answer names kIdOutro
        int codigo;
        QString recibo;
        QString mensagem; // what the warning says besides the Ids
    };
    // The cases cover the two ways an answer gives no verdict: it names another Id, whatever its
    // code, or it names the right Id and accepts without a receipt.
    const std::vector<Caso> casos = {
        { "another event's acceptance", true, 201, kReciboOutro, QStringLiteral("não foi registrado") },
        { "another event's rejection", true, 401, QString(), QStringLiteral("não foi registrado") },
        { "an acceptance without receipt", false, 201, QString(), QStringLiteral("não traz o número do recibo") },
    };
    auto p = abrePainel();
    int dia = 1;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // The day is incremented first, so the three cases use 2, 3 and 4 March 2026 and each has
        // a record of its own.
        const int id = eventoS2220(QDate(2026, 3, ++dia));
        enviaPeloPainel(*p, Evento::S2220, { id }, { kLote });
        if (HasFatalFailure())
            return;
        // The batch part is good in all cases, so the refusal to apply the answer must come from
        // its event part. Batch and own Id are parameters, because the same answer is tried on the
        // first sending and on the rectification.
        const auto resposta = [&](const QString& lote, const QString& proprio) {
            return Servico_::retornoConsulta(201, QStringLiteral("Lote processado com sucesso."), lote,
                { { k.outroId ? kIdOutro : proprio, k.codigo,
                    k.codigo == 201 ? QStringLiteral("Sucesso.") : QStringLiteral("Evento rejeitado."), k.recibo,
                    k.codigo == 201 ? QStringList() : QStringList { QStringLiteral("1099|Outro evento.") } } });
        };
        // The warning has to name the Id that was awaited and, when the answer spoke of another
        // event, that Id too, so the user can tell them apart.
        const auto avisou = [&](const QString& proprio) {
            EXPECT_TRUE(textos().contains(k.mensagem)) << textos().toStdString();
            EXPECT_TRUE(textos().contains(proprio)) << textos().toStdString();
            if (k.outroId) {
                EXPECT_TRUE(textos().contains(kIdOutro)) << textos().toStdString();
            }
        };

        // The first send stays waiting for its own answer: not authorised,
        // rejected or known by another Id.
        const QString proprio = idEnviado(Evento::S2220, id);
        ASSERT_FALSE(proprio.isEmpty());
        dialogos->mostrados.clear();
        monitora(*p, Evento::S2220, { resposta(kLote, proprio), resposta(kLote, proprio) });
        // Not even the return XML or the event number is stored; all four columns are as empty as
        // before the query.
        EXPECT_EQ(campoDe(Evento::S2220, id, "MENSAGERIA_STATUS_EVENTO"), QString());
        EXPECT_EQ(campoDe(Evento::S2220, id, "MENSAGERIA_NR_RECIBO"), QString());
        EXPECT_EQ(campoDe(Evento::S2220, id, "MENSAGERIA_NR_EVENTO"), QString());
        EXPECT_EQ(campoDe(Evento::S2220, id, "MENSAGERIA_XML_RETORNO"), QString());
        avisou(proprio);
        // The same batch is queried again, now with the event's own acceptance, and is recorded
        // normally.
        monitora(*p, Evento::S2220, { aceito(kLote, proprio, kRecibo), aceito(kLote, proprio, kRecibo) });
        EXPECT_EQ(campoDe(Evento::S2220, id, "MENSAGERIA_STATUS_EVENTO"), eSocial::kAutorizado);
        EXPECT_EQ(campoDe(Evento::S2220, id, "MENSAGERIA_NR_RECIBO"), kRecibo);
        EXPECT_EQ(campoDe(Evento::S2220, id, "MENSAGERIA_NR_EVENTO"), proprio);

        // The rectification stays waiting (a second one is refused) and the
        // event authorised under its receipt.
        const QString enviado = retificaPeloMenu(*p, Evento::S2220, id, kLoteRetificacao);
        ASSERT_FALSE(enviado.isEmpty()) << textos().toStdString();
        const QString daRetificacao = zk::esocial::idDoEvento(enviado.toUtf8());
        ASSERT_FALSE(daRetificacao.isEmpty());
        dialogos->mostrados.clear();
        // The same wrong answer, now for the rectification's batch. A mistake here would be worse,
        // as the event already has a valid receipt that could be overwritten.
        monitora(*p, Evento::S2220, { resposta(kLoteRetificacao, daRetificacao) });
        EXPECT_EQ(campoDe(Evento::S2220, id, "MENSAGERIA_NR_RECIBO"), kRecibo);
        EXPECT_EQ(campoDe(Evento::S2220, id, "MENSAGERIA_STATUS_EVENTO"), eSocial::kAutorizado);
        const auto pendente = eSocial::retificacaoPendente(c(), Evento::S2220, s.cliente, id);
        // Still waiting for the same batch and with no answer stored, which is what blocks the
        // second rectification below.
        EXPECT_TRUE(pendente && pendente->lote == kLoteRetificacao && pendente->xmlRetorno.isEmpty());
        avisou(daRetificacao);
        EXPECT_EQ(retificaPeloMenu(*p, Evento::S2220, id, kLoteSegunda), QString());
        monitora(*p, Evento::S2220, { aceito(kLoteRetificacao, daRetificacao, kReciboRetificacao) });
        EXPECT_EQ(campoDe(Evento::S2220, id, "MENSAGERIA_NR_RECIBO"), kReciboRetificacao);
        EXPECT_FALSE(eSocial::retificacaoPendente(c(), Evento::S2220, s.cliente, id));
        // Unticks the finished event so that the next case's commands work on their own event
        // alone.
        exec(c(), QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET SELECAO = 0 WHERE ID_EVENTO = :K"),
            { { QStringLiteral("K"), id } });
    }
    eventosRecebidosValidos();
}

// Two events in separate batches, the first refused as a whole and the second accepted. It then
// follows both: the refused one is restarted and sent again, and the accepted one gets a
// rectification that is refused in the same way.
TEST_F(RespostasDoEvento, ABatchRefusedAsAWholeIsTheEventsRejectionAndTheOthersAreStillQueried)
{
    const int a = eventoS2220(QDate(2026, 3, 10));
    const int b = eventoS2220(QDate(2026, 3, 11), QStringLiteral("2"));
    auto p = abrePainel();
    enviaPeloPainel(*p, Evento::S2220, { a, b }, { kLote, kLoteB });
    if (HasFatalFailure())
        return;
    // The refused one is the first the walk queries.
    const auto& linhas = p->linhas(Evento::S2220);
    ASSERT_EQ(linhas.size(), 2u);
    // The refused event is chosen as the first row, so a walk that stopped at the refusal would
    // leave the other one unread. If the first row is `b`, then `a` is the accepted one.
    const int recusada = linhas.front().value(QStringLiteral("ID_EVENTO")).toInt();
    const int aceita = recusada == a ? b : a;
    // The batch numbers are read from the rows, because the order in which the two events were
    // sent decided which got which.
    const QString loteRecusado = campoDe(Evento::S2220, recusada, "MENSAGERIA_NR_LOTE");
    const QString loteAceito = campoDe(Evento::S2220, aceita, "MENSAGERIA_NR_LOTE");
    const QString idAceita = idEnviado(Evento::S2220, aceita);
    dialogos->mostrados.clear();
    // Any batch other than the refused one gets the acceptance of the other event, with its own Id
    // and receipt.
    monitoraPorLote(*p, [&](const QString& lote) {
        return lote == loteRecusado ? recusado(lote) : aceito(loteAceito, idAceita, kRecibo);
    });
    // A refused batch has been answered, so it must not be reported as one that is still being
    // processed.
    EXPECT_FALSE(textos().contains(QStringLiteral("não processou"))) << textos().toStdString();
    EXPECT_EQ(campoDe(Evento::S2220, recusada, "MENSAGERIA_STATUS_EVENTO"), eSocial::kRejeitado);
    // The answer has no event code, so the batch's 401 serves as the event's code as well as the
    // batch's.
    EXPECT_EQ(campoDe(Evento::S2220, recusada, "MENSAGERIA_COD_STATUS"), QStringLiteral("401"));
    EXPECT_EQ(campoDe(Evento::S2220, recusada, "MENSAGERIA_STATUS_LOTE"), QStringLiteral("401"));
    EXPECT_TRUE(campoDe(Evento::S2220, recusada, "MENSAGERIA_MENSAGEM")
                    .startsWith(QStringLiteral("Lote Incorreto - Erro preenchimento\n143 - O grupo de eventos")))
        << campoDe(Evento::S2220, recusada, "MENSAGERIA_MENSAGEM").toStdString();
    EXPECT_EQ(campoDe(Evento::S2220, recusada, "MENSAGERIA_NR_RECIBO"), QString());
    EXPECT_EQ(ocorrenciasNoLeitor(*p, Evento::S2220, recusada), QStringList { QStringLiteral("143") });
    // Reached just if the walk went on after the refusal.
    EXPECT_EQ(campoDe(Evento::S2220, aceita, "MENSAGERIA_STATUS_EVENTO"), eSocial::kAutorizado);
    EXPECT_EQ(campoDe(Evento::S2220, aceita, "MENSAGERIA_NR_RECIBO"), kRecibo);

    // The refused event is restarted, corrected and sent again.
    exec(c(), QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET SELECAO = 0 WHERE ID_EVENTO = :K"),
        { { QStringLiteral("K"), aceita } });
    // Replaces the eSocial alert by one that agrees at once and keeps the former presenter, which
    // is put back after the command so that other tests are not affected.
    const auto alerta = Geral::instalaApresentadorAlertaeSocial([](const QString&, const QString&) { return true; });
    vaiPara(*p, Evento::S2220, recusada);
    dialogos->mostrados.clear();
    // The confirmation of the restart is queued before the action, as it is asked while the action
    // runs.
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    for (QAction* x : p->pmEventos->actions())
        if (x->text() == QStringLiteral("Reiniciar todo o processo (VGE)"))
            x->trigger();
    Geral::instalaApresentadorAlertaeSocial(alerta);
    // Back at the first step, waiting for validation, so the whole road can be taken again with a
    // new batch.
    EXPECT_EQ(campoDe(Evento::S2220, recusada, "SITUACAO"), eSocial::kAValidar) << textos().toStdString();
    enviaPeloPainel(*p, Evento::S2220, { recusada }, { kLoteNovo });
    EXPECT_EQ(campoDe(Evento::S2220, recusada, "MENSAGERIA_NR_LOTE"), kLoteNovo);

    // A rectification refused as a whole: the rectification's rejection,
    // the event authorised under its receipt and open to a new one.
    exec(c(), QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET SELECAO = 0 WHERE ID_EVENTO = :K"),
        { { QStringLiteral("K"), recusada } });
    // The ticks change sides: the event sent again is set aside and the accepted one is ticked for
    // its rectification.
    exec(c(), QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET SELECAO = 1 WHERE ID_EVENTO = :K"),
        { { QStringLiteral("K"), aceita } });
    ASSERT_FALSE(retificaPeloMenu(*p, Evento::S2220, aceita, kLoteRetificacao).isEmpty()) << textos().toStdString();
    dialogos->mostrados.clear();
    monitora(*p, Evento::S2220, { recusado(kLoteRetificacao) });
    EXPECT_FALSE(textos().contains(QStringLiteral("não processou"))) << textos().toStdString();
    // The refusal belongs to the rectification, so the event's own receipt and status are
    // untouched.
    EXPECT_EQ(campoDe(Evento::S2220, aceita, "MENSAGERIA_NR_RECIBO"), kRecibo);
    EXPECT_EQ(campoDe(Evento::S2220, aceita, "MENSAGERIA_STATUS_EVENTO"), eSocial::kAutorizado);
    // A batch refused as a whole ends the wait, unlike an answer for another Id. That is why a new
    // rectification can be sent at the end.
    EXPECT_FALSE(eSocial::retificacaoPendente(c(), Evento::S2220, s.cliente, aceita));
    const auto ultima = eSocial::retificacoes(c(), Evento::S2220, s.cliente, aceita).back();
    EXPECT_EQ(ultima.status, eSocial::kRejeitado);
    EXPECT_TRUE(ultima.mensagem.startsWith(QStringLiteral("Lote Incorreto - Erro preenchimento")))
        << ultima.mensagem.toStdString();
    EXPECT_EQ(ocorrenciasNoLeitor(*p, Evento::S2220, aceita), QStringList { QStringLiteral("143") });
    EXPECT_FALSE(retificaPeloMenu(*p, Evento::S2220, aceita, kLoteSegunda).isEmpty()) << textos().toStdString();
    eventosRecebidosValidos();
}

// Takes one valid acceptance and spoils its namespaces in different ways. The rectification must
// go on waiting after each, and a final answer that differs just in the schema versions must be
// accepted.
TEST_F(RespostasDoEvento, AnAnswerOutsideTheESocialNamespacesIsRefused)
{
    const int id = eventoS2220(QDate(2026, 3, 10));
    auto p = abrePainel();
    aceitaPeloPainel(*p, Evento::S2220, id, kRecibo);
    if (HasFatalFailure())
        return;
    const QString enviado = retificaPeloMenu(*p, Evento::S2220, id, kLoteRetificacao);
    ASSERT_FALSE(enviado.isEmpty()) << textos().toStdString();
    // The model for the cases. It is a right answer for this rectification, so when a changed copy
    // is refused, the change is the cause.
    const QByteArray bom = aceito(kLoteRetificacao, zk::esocial::idDoEvento(enviado.toUtf8()), kReciboRetificacao);
    const QByteArray nsLote = "http://www.esocial.gov.br/schema/lote/eventos/envio/retornoProcessamento/v1_3_0";
    const QByteArray nsEvento = "http://www.esocial.gov.br/schema/evt/retornoEvento/v1_2_1";
    const QByteArray nsServico
        = "http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/consulta/retornoProcessamento/v1_1_0";
    // Works on a copy, so `bom` stays whole for the next case. `replace` changes every occurrence
    // in the answer.
    const auto troca = [&](const QByteArray& de, const QByteArray& para) { return QByteArray(bom).replace(de, para); };
    struct Caso {
        const char* nome;
        QByteArray resposta;
        QString mensagem;
    };
    const QString fora = QStringLiteral("fora dos namespaces do eSocial");
    // Each of the three levels, operation, batch and event, is moved to another namespace alone,
    // since one foreign level is enough for a refusal. The host that continues after ".gov.br"
    // would pass a comparison of that beginning alone, without the slash that ends the host name.
    const std::vector<Caso> casos = {
        { "not XML", QByteArrayLiteral("isto não é XML"),
            QStringLiteral("O conteúdo do retorno do eSocial não é um XML válido.") },
        { "the batch's answer in another namespace",
            troca(nsLote, "http://www.exemplo.com.br/schema/lote/eventos/envio/retornoProcessamento/v1_3_0"), fora },
        { "the event's answer in another namespace",
            troca(nsEvento, "http://www.exemplo.com.br/schema/evt/retornoEvento/v1_2_1"), fora },
        { "the operation's result in another namespace", troca(nsServico, "urn:outro:servico"), fora },
        { "every eSocial namespace replaced", troca("http://www.esocial.gov.br/", "http://www.exemplo.com.br/"), fora },
        { "a host that only begins like the government's",
            troca("http://www.esocial.gov.br/", "http://www.esocial.gov.br.exemplo.com/"), fora },
        { "no namespace at all",
            QByteArray(bom)
                .replace(" xmlns=\"" + nsLote + "\"", "")
                .replace(" xmlns=\"" + nsEvento + "\"", "")
                .replace(" xmlns=\"" + nsServico + "\"", ""),
            fora },
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        dialogos->mostrados.clear();
        // All cases query the same waiting rectification, which works because none of them may end
        // it.
        monitora(*p, Evento::S2220, { k.resposta });
        EXPECT_TRUE(textos().contains(k.mensagem)) << textos().toStdString();
        EXPECT_EQ(campoDe(Evento::S2220, id, "MENSAGERIA_NR_RECIBO"), kRecibo);
        const auto pendente = eSocial::retificacaoPendente(c(), Evento::S2220, s.cliente, id);
        // The refused text is not stored as the answer either, so the next case starts from the
        // same state.
        EXPECT_TRUE(pendente && pendente->xmlRetorno.isEmpty());
    }
    // Later versions of the schemas keep their root.
    dialogos->mostrados.clear();
    // The versions go from v1_3_0 to v1_4_0 and from v1_2_1 to v1_3_0 while the part before them
    // stays, so the check must not demand an exact version.
    monitora(*p, Evento::S2220,
        { troca(nsLote, "http://www.esocial.gov.br/schema/lote/eventos/envio/retornoProcessamento/v1_4_0")
                .replace(nsEvento, "http://www.esocial.gov.br/schema/evt/retornoEvento/v1_3_0") });
    // The new receipt also confirms that the refused answers before it left the rectification
    // open.
    EXPECT_EQ(campoDe(Evento::S2220, id, "MENSAGERIA_NR_RECIBO"), kReciboRetificacao) << textos().toStdString();
    EXPECT_FALSE(eSocial::retificacaoPendente(c(), Evento::S2220, s.cliente, id));
    eventosRecebidosValidos();
}

} // namespace
