// The numbered forms and the certificates of the print run over a saved
// record, offscreen: the forms chosen in the print selection previewed in
// the run's order under their titles; the screens of the PPE sheet, the
// service order and the receipt opened by their form names with what they
// need (the receipt's automatic choice as ticked), or said not to be in this
// version; the PPP through the routine its subsystem lends; every template
// a form chooses in any installation shipped; reference dumps of the
// attendance declaration, the attendance protocol and the fitness
// certificate.
#include "printing/screens/FormulariosFicha.h"
#include "printing/screens/DespachoFicha.h"
#include "printing/screens/FichaConfGravacao.h"
#include "printing/screens/HostFicha.h"
#include "printing/screens/TelasImpressao.h"

#include "../FichaImpressaoFixture.h"
#include "Referencia.h"
#include "core/RegistroServicos.h"
#include "core/screens/Telas.h"
#include "platform/data/Sql.h"
#include "platform/report/view/PreviewView.h"
#include "printing/FormulariosNumerados.h"
#include "printing/VariaveisProtocolo.h"
#include "support/DialogosRoteiro.h"
#include "support/InstalacaoGuard.h"
#include "support/SessaoTeste.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using namespace ImpressaoFicha;

namespace {

// An installation naming `nome` in both of its variant settings: a letter
// ("VARIANTE_G") is read from VarianteInstalacao, a code ("Variante02") from
// VariantesInstalacao; each setting ignores the other's names.
Variantes porNome(const char* nome)
{
    const QString t = QString::fromLatin1(nome);
    return Variantes::deTextos(t, t);
}

class FormulariosFichaTest : public zktest::impressao::FichaImpressaoTest {
protected:
    void SetUp() override
    {
        FichaImpressaoTest::SetUp();
        // The handler is global and captures this fixture, so TearDown has to replace it before
        // the fixture is destroyed.
        zk::report::setPreviewHandler([this](const zk::report::PreparedReport& r, const QString& titulo) {
            previas << titulo;
            modelos << r.name;
            dumps << r.dump();
        });
        // A report that goes to the printer is logged under the title "impressora", so a test
        // comparing previas with real titles also proves that the reports were previewed. No dump
        // is taken here. The printer that was installed before is kept so that TearDown can put it
        // back.
        anterior = Host::instalaImpressora([this](const zk::report::PreparedReport& r) {
            previas << QStringLiteral("impressora");
            modelos << r.name;
            return true;
        });
    }
    // The hooks that capture this fixture go first and the base fixture last. Registrations must
    // not reach the next test: the PPP routine holds a reference to a list local to its test, and
    // the tests that expect a "not available" notice need the screens and the routine to be
    // absent.
    void TearDown() override
    {
        zk::report::setPreviewHandler({});
        Host::instalaImpressora(anterior);
        Servicos::remove();
        Telas::limpa();
        FichaImpressaoTest::TearDown();
    }

    // Builds by hand the step for form `n`, asking impressaoFormulario for its name and title as
    // resolved for default variants and a last argument of 0. The selection matters for forms
    // whose choice depends on it, and has to be the same one later given to imprimePasso.
    PassoImpressao formulario(int n, const SelecaoImpressao& s = {})
    {
        PassoImpressao p;
        p.tipo = PassoImpressao::Tipo::Formulario;
        p.formulario = n;
        const ImpressaoFormulario f = impressaoFormulario(n, Variantes {}, s, 0);
        p.impressao = f.nome;
        p.titulo = f.titulo;
        return p;
    }

    // A screen that notes the properties it was given and closes at once.
    void telaQueAnota(const QString& nome)
    {
        // The factory only builds the dialog, since its properties are set by the opener after it
        // gets the pointer. The zero-delay timer fires once an event loop runs, which is late
        // enough to read them. Passing `d` as the timer's context cancels the call if the dialog
        // is destroyed first.
        Telas::registra(nome, [this, nome](QWidget* pai) {
            auto* d = new QDialog(pai);
            QTimer::singleShot(0, d, [this, d, nome] {
                QVariantMap p;
                // A property that was never set reads as an invalid QVariant and is left out of
                // the map, so a test can tell "not given" from "given as false".
                for (const char* n : { "IdCliente", "IdEmpregado", "IdFicha", "OrigemFichaMedica", "ReciboAutomatico" })
                    if (d->property(n).isValid())
                        p.insert(QString::fromLatin1(n), d->property(n));
                abertas << qMakePair(nome, p);
                // Accepting closes the dialog, which lets an opener waiting in a modal loop go on
                // without a user.
                d->accept();
            });
            return d;
        });
    }

    // Runs the print run of record `f` with the selection's forms and items
    // unticked, then `ajusta` on it, then "&Ok".
    static void naSelecao(std::function<void(TfrmFichaConfGravacao&)> ajusta)
    {
        // Arm this before starting the run: the selection blocks in its own event loop, and the
        // timer polls from inside that loop every 5 ms. It answers one selection only, so a test
        // with two runs would have to call this twice.
        auto* timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, ajusta] {
            // A selection that is built but not yet visible is passed over, so the answer waits
            // until whatever the dialog sets up before showing is done and cannot overwrite the
            // ticks.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<TfrmFichaConfGravacao*>(top); d && d->isVisible()) {
                    // The timer stops before the dialog is touched, because the click on "&Ok" may
                    // run further event loops in which another tick would answer the same dialog
                    // again. It is released with deleteLater because the lambda now running
                    // belongs to its own connection.
                    timer->stop();
                    timer->deleteLater();
                    for (QCheckBox* c : d->cgForms)
                        c->setChecked(false);
                    for (QCheckBox* c : d->cgImprimirItens)
                        c->setChecked(false);
                    ajusta(*d);
                    d->bbOk->click();
                    // Leaves the loop at once: topLevelWidgets() returned a snapshot, and after
                    // the click some of its pointers may refer to widgets already destroyed.
                    return;
                }
        });
        timer->start();
    }

    QStringList avisos(const zktest::DialogosRoteiro& r) const
    {
        QStringList s;
        for (const auto& m : r.mostrados)
            s << m.texto;
        return s;
    }

    // Titles, template names and dumps in the order of output. The first two grow together; dumps
    // grows only on previews, so an index into it matches the other two only while nothing has
    // gone to the printer.
    QStringList previas, modelos, dumps;
    // Each screen opened by telaQueAnota with the properties it had, in opening order; the same
    // screen opened twice gives two entries.
    QList<QPair<QString, QVariantMap>> abertas;
    Host::Impressora anterior;
};

// The notice expected for a form whose screen or routine is not registered. The name is read as
// UTF-8 because it can carry accents, as in "3. Ordem de Serviço", which Latin-1 decoding would
// garble.
QString nd(const char* nome)
{
    return naoDisponivel(QString::fromUtf8(nome));
}

} // namespace

TEST_F(FormulariosFichaTest, TheFormsTickedPreviewInTheRunsOrderUnderTheirTitles)
{
    // Registers the print service that the next statement looks up, so the order matters; the
    // ASSERT then keeps a failed lookup from being called as an empty function.
    registraTelasImpressao();
    const auto imprime = Servicos::servico<bool(QWidget*, int, const QVariantMap&)>(kServicoImprimeForms);
    ASSERT_TRUE(imprime);
    zktest::ajustaSessao(*dm, [&](Sessao& s) {
        s.IdEmpresaSel = zktest::impressao::kEmpresa;
        s.IdUsuarioSel = zktest::impressao::kUsuario;
    });
    const int f = ficha();
    exame(f, "HEM", QDate(2024, 4, 20), QDate(2024, 4, 25));
    // Forms are numbered from 1 and the check boxes from 0, so form 44 is cgForms[43]. The boxes
    // are ticked out of numeric order, so the lists expected below cannot come from the order of
    // ticking.
    naSelecao([](TfrmFichaConfGravacao& d) {
        for (int n : { 44, 11, 5, 43, 17 })
            d.cgForms[n - 1]->setChecked(true);
    });
    zktest::DialogosGuard dlg;
    EXPECT_TRUE(imprime(nullptr, f, { { QStringLiteral("rgApto"), QStringLiteral("A") } }));
    EXPECT_TRUE(avisos(*dlg).isEmpty()) << avisos(*dlg).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(modelos,
        (QStringList { QStringLiteral("frEspirometria"), QStringLiteral("frDelcaracaoComparecimento"),
            QStringLiteral("frrelProtocoloRealizacao"), QStringLiteral("frxPedicoExameOutros"),
            QStringLiteral("frxPedicoExameOutrosA5") }));
    // The last two printouts share one title, so only the template names above tell the normal
    // request from its A5 version.
    EXPECT_EQ(previas,
        (QStringList { QStringLiteral("Espirometria Ocupacional"), QStringLiteral("Declaração de Comparecimento"),
            QStringLiteral("Protocolo de realização de exames"),
            QStringLiteral("Pedido de Exames, Receituario, outros."),
            QStringLiteral("Pedido de Exames, Receituario, outros.") }));
    // The record's exam is on the request.
    ASSERT_EQ(dumps.size(), 5);
    EXPECT_TRUE(dumps.at(3).contains(QStringLiteral("HEMOGRAMA COMPLETO"))) << dumps.at(3).toStdString();
}

TEST_F(FormulariosFichaTest, TheFormsScreensGetTheRecordOrSayTheyAreNotInThisVersion)
{
    const int f = ficha();
    const Contexto ctx = contexto(f);
    {
        // The guard lives in its own block so that these three notices are not counted by the
        // second guard, which expects none.
        zktest::DialogosGuard dlg;
        // No screen is registered yet. The step still returns true: that means it was dealt with,
        // here by a notice, and not that anything was printed.
        for (int n : { 2, 3, 10 })
            EXPECT_TRUE(imprimePasso(formulario(n), ctx, {}, nullptr)) << n;
        EXPECT_EQ(avisos(*dlg), (QStringList { nd("2. Ficha de EPI"), nd("3. Ordem de Serviço"), nd("10. Recibo") }));
    }
    for (const char* t : { "TfrmRelatorioFICHAEPI", "TfrmRelatorioOrdemServico", "TfrmRelRecibo" })
        telaQueAnota(QString::fromLatin1(t));
    zktest::DialogosGuard dlg;
    EXPECT_TRUE(imprimePasso(formulario(2), ctx, {}, nullptr));
    EXPECT_TRUE(imprimePasso(formulario(3), ctx, {}, nullptr));
    // The receipt knows it comes from the record, and whether it is automatic as ticked.
    for (const bool automatico : { false, true }) {
        // The tick is passed twice, to build the step and to carry it out, so both see the same
        // choice.
        SelecaoImpressao s;
        s.reciboAutomatico = automatico;
        EXPECT_TRUE(imprimePasso(formulario(10, s), ctx, s, nullptr));
    }
    EXPECT_TRUE(dlg->mostrados.isEmpty());
    // Four entries: forms 2 and 3 once each, then the receipt twice. Index 2 is therefore the
    // receipt with the automatic choice off and index 3 the one with it on.
    ASSERT_EQ(abertas.size(), 4);
    EXPECT_EQ(abertas.at(0).first, QStringLiteral("TfrmRelatorioFICHAEPI"));
    EXPECT_EQ(abertas.at(1).first, QStringLiteral("TfrmRelatorioOrdemServico"));
    for (const auto& a : abertas) {
        EXPECT_EQ(a.second.value(QStringLiteral("IdCliente")).toInt(), cliente) << a.first.toStdString();
        EXPECT_EQ(a.second.value(QStringLiteral("IdEmpregado")).toInt(), empregado) << a.first.toStdString();
        EXPECT_EQ(a.second.value(QStringLiteral("IdFicha")).toInt(), f) << a.first.toStdString();
    }
    // Tests for the key itself, since value().toBool() would also be false for a property given as
    // false.
    EXPECT_FALSE(abertas.at(0).second.contains(QStringLiteral("OrigemFichaMedica")));
    EXPECT_TRUE(abertas.at(2).second.value(QStringLiteral("OrigemFichaMedica")).toBool());
    EXPECT_FALSE(abertas.at(2).second.value(QStringLiteral("ReciboAutomatico")).toBool());
    EXPECT_TRUE(abertas.at(3).second.value(QStringLiteral("ReciboAutomatico")).toBool());
}

TEST_F(FormulariosFichaTest, ThePPPThroughTheRoutineItsSubsystemLends)
{
    const Contexto ctx = contexto(ficha());
    {
        zktest::DialogosGuard dlg;
        EXPECT_TRUE(imprimePasso(formulario(1), ctx, {}, nullptr));
        EXPECT_EQ(avisos(*dlg), QStringList { nd("1. PPP") });
    }
    QList<QPair<int, int>> pedidos;
    // The routine takes the client first and the employee second. Both are ints, so a swap would
    // compile; the comparison with the pair below is what catches it.
    Servicos::registra<void(int, int, QWidget*)>(
        kServicoPPP, [&pedidos](int c, int e, QWidget*) { pedidos << qMakePair(c, e); });
    zktest::DialogosGuard dlg;
    EXPECT_TRUE(imprimePasso(formulario(1), ctx, {}, nullptr));
    EXPECT_TRUE(dlg->mostrados.isEmpty());
    EXPECT_EQ(pedidos, (QList<QPair<int, int>> { qMakePair(cliente, empregado) }));
    // The audiometry step is not carried out here.
    EXPECT_FALSE(imprimePasso(formulario(6), ctx, {}, nullptr));
}

TEST_F(FormulariosFichaTest, EveryTemplateAFormChoosesInAnyInstallationIsShipped)
{
    // Eleven installation names, two COVID settings and two values of tipo2 make 44 combinations,
    // each run over the numbered forms except 6. A new variant name that changes a template has to
    // be added to this list to be covered.
    for (const char* i : { "", "VARIANTE_A", "VARIANTE_C", "VARIANTE_D", "VARIANTE_E", "VARIANTE_G", "VARIANTE_H",
             "Variante02", "Variante05", "Variante09", "VARIANTE_N" })
        for (const bool covid : { false, true })
            for (int tipo2 : { 0, 1 })
                for (int n = 1; n <= kFormularios; ++n) {
                    if (n == 6)
                        continue; // the audiometry's own
                    SelecaoImpressao s;
                    s.espiroCOVID19 = covid;
                    const ImpressaoFormulario f = impressaoFormulario(n, porNome(i), s, tipo2);
                    // Only a form that resolves to a template has a name to look up here; others,
                    // such as the receipt, open a screen instead.
                    if (f.tipo == ImpressaoFormulario::Tipo::Modelo) {
                        EXPECT_TRUE(Host::disponivel(f.nome)) << f.nome.toStdString();
                    }
                }
    // The certificates are steps of their own and not numbered forms, so the loops above do not
    // reach them and they are listed by name.
    for (const char* c : { "frRelatorioAtestadoAptidao", "frRelatorioAtestadoAptidaoVariante30",
             "frRelatorioAtestadoAptidaoVariante27", "frRelatorioAtestHomo", "frRelatorioAtestHomoVariante27" })
        EXPECT_TRUE(Host::disponivel(QString::fromLatin1(c))) << c;
}

TEST_F(FormulariosFichaTest, TheAttendanceDeclarationProtocolAndCertificateMatchTheirReferences)
{
    const int f = ficha({ { QStringLiteral("LOCAL"), QStringLiteral("SÃO PAULO") },
        { QStringLiteral("HORA_EXAME"), QStringLiteral("08:30") } });
    exame(f, "HEM", QDate(2024, 4, 20), QDate(2024, 4, 25));
    exame(f, "AUD", QDate(2024, 4, 21));
    exame(f, "RXT", QDate(2024, 4, 22));
    Contexto ctx = contexto(f);
    // The print time is fixed, as are the names below, so the dumps do not change from one day to
    // the next and can be compared with stored references.
    ctx.impressoEm = QDateTime(QDate(2024, 5, 2), QTime(10, 0));
    ctx.editor.medicoAtual = QStringLiteral("DR. PAULO EXAMINADOR");
    ctx.atendente = QStringLiteral("MARIA RECEPÇÃO");
    const Host& h = Host::instancia();
    zktest::impressao::confereReferencia(QStringLiteral("frDelcaracaoComparecimento"),
        h.monta(QStringLiteral("frDelcaracaoComparecimento"), ctx).dump());
    // The protocol without a health plan: "-" and the mask's separators; its
    // lines numbered from 1 on every printout, each with its exam's price.
    // The prices are read for every exam of the record (core's price rules).
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdEmpresaSel = zktest::impressao::kEmpresa; });
    // The prices are read into a copy, where only their number is checked, one for each of the
    // three exams added above. The context used for the reference keeps the fixed prices set below
    // and does not depend on the price tables.
    Contexto lido = ctx;
    lePrecosProtocolo(dm->sessao(), dm->Cliente_Avulso_Particular, lido);
    EXPECT_EQ(lido.centavosExames.size(), 3);
    // Amounts are whole cents: 8000 is 80.00, 1550 is 15.50 and 123456 is 1234.56, the last one
    // large enough to show how thousands are written.
    ctx.centavosExameClinico = 8000;
    ctx.centavosExames
        = { { QStringLiteral("HEM"), 1550 }, { QStringLiteral("AUD"), 4000 }, { QStringLiteral("RXT"), 123456 } };
    const QString protocolo = h.monta(QStringLiteral("frProtocolo"), ctx).dump();
    zktest::impressao::confereReferencia(QStringLiteral("frProtocolo"), protocolo);
    // Prints again from the same context: a line counter kept from the first printout would start
    // above 1 here and make the dumps differ.
    EXPECT_EQ(h.monta(QStringLiteral("frProtocolo"), ctx).dump(), protocolo);
    zktest::impressao::confereReferencia(QStringLiteral("frRelatorioAtestadoAptidao"),
        h.monta(QStringLiteral("frRelatorioAtestadoAptidao"), ctx).dump());
}

TEST_F(FormulariosFichaTest, TheHomologationShowsTheClinicsLogoOnlyWhenTheParametersAskForIt)
{
    Contexto ctx = contexto(ficha());
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    // The buffer writes straight into the context's byte array, so after save() the context holds
    // the JPEG. A logo is thus present in both rounds below, and only the parameter can decide
    // whether it shows.
    QBuffer b(&ctx.logotipoClinica);
    b.open(QIODevice::WriteOnly);
    ASSERT_TRUE(logo.save(&b, "JPG"));
    // Finds the picture's line in the dump; the suffix " empty" marks a picture without an image.
    // A dump with no such line also gives false, so the round with the parameter at 1 is the one
    // that proves the template has the picture.
    const auto logotipo = [&](const char* modelo) {
        const QString dump = Host::instancia().monta(QString::fromLatin1(modelo), ctx).dump();
        for (const QString& l : dump.split(QLatin1Char('\n')))
            if (l.contains(QLatin1String("picture Logotipo1")))
                return !l.endsWith(QLatin1String(" empty"));
        return false;
    };
    for (const int mostrar : { 0, 1 }) {
        ctx.parametros.insert(QStringLiteral("MOSTRAR_LOGOTIPO_NO_ASO"), mostrar);
        EXPECT_EQ(logotipo("frRelatorioAtestHomo"), mostrar == 1) << mostrar;
        EXPECT_EQ(logotipo("frRelatorioAtestHomoVariante27"), mostrar == 1) << mostrar;
    }
}

TEST_F(FormulariosFichaTest, TheDeclarationPrintsThePeriodTypedInTheSelectionAndTheProtocolItsAttendant)
{
    registraTelasImpressao();
    const auto imprime = Servicos::servico<bool(QWidget*, int, const QVariantMap&)>(kServicoImprimeForms);
    ASSERT_TRUE(imprime);
    zktest::ajustaSessao(*dm, [&](Sessao& s) {
        s.IdEmpresaSel = zktest::impressao::kEmpresa;
        s.IdUsuarioSel = zktest::impressao::kUsuario;
        s.IdUsuarioNome = QStringLiteral("MARIA RECEPÇÃO");
    });
    // The installation has to be set before the run reads it. It changes the template: the
    // protocol comes out as frProtocolo here, and as frrelProtocoloRealizacao in the run that sets
    // no variant.
    zktest::InstalacaoGuard inst;
    inst.define(QStringLiteral("VarianteInstalacao"), QStringLiteral("VARIANTE_C"));
    const int f = ficha();
    naSelecao([](TfrmFichaConfGravacao& d) {
        d.cgForms[14 - 1]->setChecked(true);
        d.cgForms[17 - 1]->setChecked(true);
        d.edtPeriodo->setText(QStringLiteral("1º SEMESTRE DE 2024"));
    });
    zktest::DialogosGuard dlg;
    EXPECT_TRUE(imprime(nullptr, f, { { QStringLiteral("rgApto"), QStringLiteral("A") } }));
    EXPECT_EQ(modelos, (QStringList { QStringLiteral("frDeclaracaoAudiometria"), QStringLiteral("frProtocolo") }));
    ASSERT_EQ(dumps.size(), 2);
    EXPECT_TRUE(dumps.at(0).contains(QStringLiteral("1º SEMESTRE DE 2024"))) << dumps.at(0).toStdString();
    // The quotes are part of the search, so the attendant's name has to be the whole text of its
    // field and not a piece of a longer one.
    EXPECT_TRUE(dumps.at(1).contains(QStringLiteral("\"MARIA RECEPÇÃO\""))) << dumps.at(1).toStdString();
}

TEST_F(FormulariosFichaTest, TheHomologationNamesThePartnerTheEditorTicked)
{
    Sql::exec(db(),
        QStringLiteral("INSERT INTO CLIENTE_PARCEIRA (ID_CLIENTE, RAZAO_SOCIAL) VALUES (77, 'PARCEIRA SAÚDE LTDA')"));
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdEmpresaSel = zktest::impressao::kEmpresa; });
    Contexto ctx = contexto(ficha());
    PassoImpressao homologacao;
    homologacao.tipo = PassoImpressao::Tipo::AtestadoHomologacao;
    homologacao.impressao = QStringLiteral("frRelatorioAtestHomo");
    homologacao.titulo = QStringLiteral("ATESTADO DE HOMOLOGAÇÃO");
    // The editor's values come in keyed by control name, as the tick and the partner's id; the id
    // 77 matches the row inserted above.
    ctx.editor = valoresEditor(
        { { QStringLiteral("cgHomologacaoParceria"), true }, { QStringLiteral("edtParceiraHomologacao"), 77 } });
    // Has to run before the step is printed, as it completes the context for the steps it is
    // given.
    preparaFormularios(*dm, ctx, { homologacao }, nullptr);
    zktest::DialogosGuard dlg;
    EXPECT_TRUE(imprimePasso(homologacao, ctx, {}, nullptr));
    ASSERT_EQ(dumps.size(), 1);
    // The dump can break a phrase with " | ", so the separators become spaces before the search:
    // "PARCEIRA | SAÚDE" would otherwise not match. The work is done on a copy because replace()
    // changes the string in place. The closing comma makes sure that the name ends there.
    EXPECT_TRUE(QString(dumps.first())
                    .replace(QStringLiteral(" | "), QStringLiteral(" "))
                    .contains(QStringLiteral("avaliado por PARCEIRA SAÚDE LTDA,")))
        << dumps.first().toStdString();
    EXPECT_EQ(previas, QStringList { QStringLiteral("ATESTADO DE HOMOLOGAÇÃO") });
    // Not ticked: the licensed clinic.
    ctx.editor.homologacaoParceria = false;
    // Only the tick was cleared and the id 77 is still set, so this proves that the tick alone
    // decides. The context is prepared again because the first preparation was made for the
    // partner.
    preparaFormularios(*dm, ctx, { homologacao }, nullptr);
    EXPECT_TRUE(imprimePasso(homologacao, ctx, {}, nullptr));
    EXPECT_TRUE(QString(dumps.last())
                    .replace(QStringLiteral(" | "), QStringLiteral(" "))
                    .contains(QStringLiteral("avaliado por CLÍNICA ZETA MEDICINA DO TRABALHO,")))
        << dumps.last().toStdString();
}

TEST_F(FormulariosFichaTest, TheHearingLossDeclarationListsTheRunsFindingsByEar)
{
    Contexto ctx = contexto(ficha());
    ctx.impressoEm = QDateTime(QDate(2024, 5, 2), QTime(10, 0));
    // The findings are placed in the context by hand, with nothing stored for them in the record.
    // One is for the right ear only and the other for both, so the reference covers a marked and
    // an unmarked left ear.
    PerdaAuditiva::Achado direito;
    direito.id = 3;
    direito.descricao = QStringLiteral("Perda auditiva induzida por ruído");
    direito.selecionado = direito.ouvidoDireito = true;
    PerdaAuditiva::Achado ambos;
    ambos.id = 7;
    ambos.descricao = QStringLiteral("Zumbido");
    ambos.selecionado = ambos.ouvidoDireito = ambos.ouvidoEsquerdo = true;
    ctx.perdasAuditivas = { direito, ambos };
    const auto r = Host::instancia().monta(QStringLiteral("frDeclaracaoCienciaPerdaAuditiva"), ctx);
    zktest::impressao::confereReferencia(QStringLiteral("frDeclaracaoCienciaPerdaAuditiva"), r.dump());
    EXPECT_TRUE(r.plainText().contains(QStringLiteral("Perda auditiva induzida por ruído")));
}
