// The print run after a save over a real database, offscreen, with the
// scripted dialogs: a periodic record with the ASO and two numbered forms
// ticked (the ASO in the layout of the parameters, a form's screen not in
// this version said so, a form's template previewed, in order); a cancelled
// selection keeps the record open and prints nothing; everything unticked prints nothing and
// closes the editor; the special types without the selection (PNE, the
// homologation with its record header, the sporadic exam without exams). The selection's panels by
// the forms ticked, its ticks and the psychologist remembered for a new run,
// the fit-or-unfit refusal, and the writes on "&Ok" that fail reported with
// the dialog left open.
#include "printing/screens/DespachoFicha.h"
#include "printing/screens/FichaConfGravacao.h"
#include "printing/screens/HostFicha.h"
#include "printing/screens/TelasImpressao.h"

#include "../FichaImpressaoFixture.h"
#include "core/RegistroServicos.h"
#include "core/Variantes.h"
#include "core/screens/ErroHandler.h"
#include "platform/data/Sql.h"
#include "platform/report/view/PreviewView.h"
#include "support/DialogosRoteiro.h"
#include "support/InstalacaoGuard.h"
#include "support/screens/TelaTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using namespace ImpressaoFicha;

namespace {

class DespachoFichaTest : public zktest::impressao::FichaImpressaoTest {
protected:
    void SetUp() override
    {
        FichaImpressaoTest::SetUp();
        zk::report::setPreviewHandler([this](const zk::report::PreparedReport& r, const QString& titulo) {
            previas << titulo;
            modelos << r.name;
        });
        // The ASO goes to the preview or to this printer, by the parameters.
        anterior = Host::instalaImpressora([this](const zk::report::PreparedReport& r) {
            previas << QStringLiteral("impressora");
            modelos << r.name;
            return true;
        });
        registraTelasImpressao();
        imprime = Servicos::servico<bool(QWidget*, int, const QVariantMap&)>(kServicoImprimeForms);
        ASSERT_TRUE(imprime);
    }
    void TearDown() override
    {
        zk::report::setPreviewHandler({});
        Host::instalaImpressora(anterior);
        Servicos::remove(kServicoImprimeForms);
        Servicos::remove(kServicoImprimeAso);
        delete lista;
        FichaImpressaoTest::TearDown();
    }

    // Runs `f` on the print selection once it shows (from its own loop).
    static void naSelecao(std::function<void(TfrmFichaConfGravacao&)> f)
    {
        zktest::quandoAbrir<TfrmFichaConfGravacao>(std::move(f));
    }
    static void marca(TfrmFichaConfGravacao& d, std::initializer_list<int> forms, bool ficha, bool aso, bool cab)
    {
        for (QCheckBox* c : d.cgForms)
            c->setChecked(false);
        for (int n : forms)
            d.cgForms[n - 1]->setChecked(true);
        d.cgImprimirItens[0]->setChecked(ficha);
        d.cgImprimirItens[1]->setChecked(aso);
        d.cgImprimirItens[2]->setChecked(cab);
    }
    bool roda(int f, const QVariantMap& valores = { { QStringLiteral("rgApto"), QStringLiteral("A") } })
    {
        return imprime(editor(), f, valores);
    }
    QWidget* editor()
    {
        if (!lista) {
            lista = new QWidget;
            lista->setObjectName(QStringLiteral("lista"));
            editorFicha = new QWidget(lista);
        }
        return editorFicha;
    }
    void tipo(int f, const char* t)
    {
        Sql::exec(db(), QStringLiteral("UPDATE FICHA_MEDICA SET TIPO_EXAME = :T WHERE ID_FICHA = :F"),
            { { QStringLiteral("T"), QString::fromLatin1(t) }, { QStringLiteral("F"), f } });
    }
    QStringList avisos(const zktest::DialogosRoteiro& r) const
    {
        QStringList s;
        for (const auto& m : r.mostrados)
            s << m.texto;
        return s;
    }

    std::function<bool(QWidget*, int, const QVariantMap&)> imprime;
    QStringList previas; // the preview titles, "impressora" for a direct print
    QStringList modelos; // the templates printed
    Host::Impressora anterior;
    QWidget* lista = nullptr;
    QWidget* editorFicha = nullptr;
};

QString nd(const char* nome)
{
    return naoDisponivel(QString::fromUtf8(nome));
}

} // namespace

TEST_F(DespachoFichaTest, APeriodicRecordWithTheAsoAndTwoForms)
{
    const int f = ficha();
    exame(f, "HEM", QDate(2024, 4, 20), QDate(2024, 4, 25));
    const auto asoEDoisFormularios = [](TfrmFichaConfGravacao& d) {
        marca(d, { 5, 2 }, false, true, false);
        d.bbOk->click();
    };
    {
        zktest::DialogosGuard dlg;
        naSelecao(asoEDoisFormularios);
        EXPECT_TRUE(roda(f));
        // The spirometry previews its template; the PPE sheet's screen is not in this version.
        EXPECT_EQ(modelos, (QStringList { QStringLiteral("frRelatorioAso"), QStringLiteral("frEspirometria") }));
        EXPECT_EQ(previas.last(), QStringLiteral("Espirometria Ocupacional"));
        EXPECT_EQ(avisos(*dlg), QStringList { nd("2. Ficha de EPI") });
    }
    // The A4 model by the parameters, with its risk columns.
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET ASO_NOVO_MODELO_A4 = 1"));
    riscos(f, 15);
    {
        zktest::DialogosGuard dlg;
        naSelecao(asoEDoisFormularios);
        EXPECT_TRUE(roda(f));
        EXPECT_EQ(modelos.at(modelos.size() - 2), QStringLiteral("frxAsoA4Padrao_2_Colunas"));
    }
}

TEST_F(DespachoFichaTest, TheSpecificAsoTickedForcesTheA4Model)
{
    zktest::InstalacaoGuard inst;
    inst.define(QStringLiteral("VarianteInstalacao"), QStringLiteral("VARIANTE_D"));
    const int f = ficha();
    zktest::DialogosGuard dlg;
    for (const bool especifico : { false, true }) {
        naSelecao([especifico](TfrmFichaConfGravacao& d) {
            marca(d, {}, false, true, false);
            d.cgImprimirGrafico->setChecked(especifico);
            d.bbOk->click();
        });
        EXPECT_TRUE(roda(f));
    }
    EXPECT_EQ(modelos, (QStringList { QStringLiteral("frRelatorioAso"), QStringLiteral("frxAsoA4Padrao_1_Coluna") }));
}

TEST_F(DespachoFichaTest, CancelledPrintsNothingAndEverythingUntickedPrintsNothing)
{
    const int f = ficha();
    zktest::DialogosGuard dlg;
    naSelecao([](TfrmFichaConfGravacao& d) {
        marca(d, { 1, 2 }, true, true, true);
        d.bbCancela->click();
    });
    EXPECT_FALSE(roda(f));
    naSelecao([](TfrmFichaConfGravacao& d) {
        marca(d, {}, false, false, false);
        d.bbOk->click();
    });
    EXPECT_TRUE(roda(f));
    EXPECT_TRUE(previas.isEmpty());
    EXPECT_TRUE(dlg->mostrados.isEmpty());
    // Without an editor the run still asks, with a dialog of its own.
    naSelecao([](TfrmFichaConfGravacao& d) { d.bbCancela->click(); });
    EXPECT_FALSE(imprime(nullptr, f, {}));
}

TEST_F(DespachoFichaTest, SpecialTypesRunWithoutTheSelection)
{
    const int f = ficha();
    const auto semSelecao = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<TfrmFichaConfGravacao*>(top) && top->isVisible())
                return false;
        return true;
    };
    // The header prints straight to the printer (the operator's parameters
    // do not ask for its preview).
    // The disability declaration and the homologation certificate are previewed.
    const QString cabecalho = QStringLiteral("frRelatorioCabecalhoPadrao");
    const QString pne = QStringLiteral("frxPNE_PCD");
    const QString homologacao = QStringLiteral("frRelatorioAtestHomo");
    const QString impressora = QStringLiteral("impressora");
    const struct {
        const char* tipo;
        const char* cabecalhoNoPNE;
        QStringList mensagens;
        QStringList modelos;
        QStringList previas;
    } casos[] = {
        { "9", "0", {}, { pne }, { QStringLiteral("PCD (PNE)") } },
        { "9", "1", {}, { cabecalho, pne }, { impressora, QStringLiteral("PCD (PNE)") } },
        { "8", "0", {}, { cabecalho, homologacao }, { impressora, QStringLiteral("ATESTADO DE HOMOLOGAÇÃO") } },
        { "6", "0", { kMensagemSemExames }, {}, {} },
        { "R", "0", { kMensagemSemExames }, {}, {} },
    };
    for (const auto& c : casos) {
        tipo(f, c.tipo);
        Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET IMPRIMIR_CABECALHO_NO_PNE = :P"),
            { { QStringLiteral("P"), QString::fromLatin1(c.cabecalhoNoPNE).toInt() } });
        zktest::DialogosGuard dlg;
        previas.clear();
        modelos.clear();
        EXPECT_TRUE(roda(f)) << c.tipo;
        EXPECT_TRUE(semSelecao()) << c.tipo;
        EXPECT_EQ(avisos(*dlg), c.mensagens) << c.tipo;
        EXPECT_EQ(modelos, c.modelos) << c.tipo;
        EXPECT_EQ(previas, c.previas) << c.tipo;
    }
    // With a complementary exam the sporadic exam prints nothing and says nothing.
    tipo(f, "6");
    exame(f, "HEM", QDate(2024, 4, 20));
    zktest::DialogosGuard dlg;
    EXPECT_TRUE(roda(f));
    EXPECT_TRUE(dlg->mostrados.isEmpty());
}

TEST_F(DespachoFichaTest, ThePanelsFollowTheFormsTicked)
{
    TfrmFichaConfGravacao d(*dm);
    const auto visivel = [](QWidget* w) { return !w->isHidden(); };
    for (QWidget* w : { d.pAudiometro, d.pGraficoAudio, d.pGraficoAudioPequeno, d.pComparecimento, d.pPerdaAuditiva,
             d.pPsicologo, d.peMailContato, static_cast<QWidget*>(d.cgEspiroCOVID19) })
        EXPECT_FALSE(visivel(w)) << w->objectName().toStdString();
    // Form 6 alone: the audiometer and the chart question; the small model only under Variante30.
    d.cgForms[6 - 1]->setChecked(true);
    EXPECT_TRUE(visivel(d.pAudiometro));
    EXPECT_TRUE(visivel(d.pGraficoAudio));
    EXPECT_FALSE(visivel(d.pGraficoAudioPequeno));
    EXPECT_FALSE(visivel(d.peMailContato));
    const int f = ficha();
    d.prepara(f, QStringLiteral("1"), QStringLiteral("A"), false, true, false,
        Variantes::deTextos(QString(), QStringLiteral("Variante30")));
    EXPECT_TRUE(visivel(d.pGraficoAudioPequeno));
    // Forms 40 and 41 share the e-mail panel.
    d.cgForms[40 - 1]->setChecked(true);
    d.cgForms[41 - 1]->setChecked(true);
    d.cgForms[40 - 1]->setChecked(false);
    EXPECT_TRUE(visivel(d.peMailContato));
    d.cgForms[41 - 1]->setChecked(false);
    EXPECT_FALSE(visivel(d.peMailContato));
    // Unticking the spirometry hides and clears the special spirometry.
    d.cgForms[5 - 1]->setChecked(true);
    ASSERT_TRUE(visivel(d.cgEspiroCOVID19));
    d.cgEspiroCOVID19->setChecked(true);
    EXPECT_TRUE(d.selecao().espiroCOVID19);
    d.cgForms[5 - 1]->setChecked(false);
    EXPECT_FALSE(visivel(d.cgEspiroCOVID19));
    EXPECT_FALSE(d.selecao().espiroCOVID19);
    // The specific ASO's options only while it is ticked, and only under Variante31.
    EXPECT_FALSE(visivel(d.cgAsoEspecifico));
    d.prepara(f, QStringLiteral("1"), QStringLiteral("A"), false, true, false,
        Variantes::deTextos(QString(), QStringLiteral("Variante31")));
    EXPECT_TRUE(visivel(d.cgAsoEspecifico));
    EXPECT_FALSE(visivel(d.cgDataExame));
    EXPECT_FALSE(d.selecao().dataExameNaoMostrar);
    d.cgImprimirGrafico->setChecked(true);
    EXPECT_TRUE(visivel(d.cgDataExame));
    EXPECT_TRUE(d.selecao().asoEspecifico);
    EXPECT_TRUE(d.selecao().dataExameNaoMostrar);
}

TEST_F(DespachoFichaTest, TicksAndThePsychologistSurviveANewRun)
{
    const int f = ficha();
    Sql::exec(db(),
        QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, RESPREG_DSCOC, RESPREG_NROC) VALUES "
                       "(8101, 'ANA PSICÓLOGA', 'C', 'CRP', '06/1234')"));
    Sql::exec(db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (8102, 'BRUNO PSICÓLOGO', 'C')"));
    Sql::exec(db(),
        QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO) VALUES (8103, 'CARLA INATIVA', 'C', 1)"));
    zktest::DialogosGuard dlg;
    QStringList nomes;
    naSelecao([&nomes](TfrmFichaConfGravacao& d) {
        for (int i = 0; i < d.cbPsicologo->count(); ++i)
            nomes << d.cbPsicologo->itemText(i);
        marca(d, { 35, 3 }, false, false, false);
        d.cbPsicologo->setCurrentIndex(1);
        d.bbOk->click();
    });
    EXPECT_TRUE(roda(f));
    EXPECT_EQ(nomes, (QStringList { QStringLiteral("ANA PSICÓLOGA"), QStringLiteral("BRUNO PSICÓLOGO") }));
    EXPECT_EQ(Sql::value(db(),
                  QStringLiteral("SELECT OPCAO FROM MEMORIZADOR WHERE MODULO = 'GERAL' "
                                 "AND QUESTAO = 'psicologo_avalicao_psicologica'"))
                  .toString()
                  .trimmed(),
        QStringLiteral("8102"));
    // The same list keeps its ticks for the next save.
    bool mantidos = false;
    naSelecao([&mantidos](TfrmFichaConfGravacao& d) {
        mantidos = d.cgForms[35 - 1]->isChecked() && d.cgForms[3 - 1]->isChecked();
        d.bbCancela->click();
    });
    EXPECT_FALSE(roda(f));
    EXPECT_TRUE(mantidos);
    // A new list starts unticked but with the psychologist remembered; the
    // name goes with its council.
    delete lista;
    lista = nullptr;
    QString escolhido;
    SelecaoImpressao s;
    naSelecao([&](TfrmFichaConfGravacao& d) {
        escolhido = d.cbPsicologo->currentText();
        mantidos = d.cgForms[35 - 1]->isChecked();
        d.cbPsicologo->setCurrentIndex(0);
        d.cgForms[35 - 1]->setChecked(true);
        d.bbOk->click();
        s = d.selecao();
    });
    EXPECT_TRUE(roda(f));
    EXPECT_EQ(escolhido, QStringLiteral("BRUNO PSICÓLOGO"));
    EXPECT_FALSE(mantidos);
    EXPECT_EQ(s.codigoPsicologo, 8101);
    EXPECT_EQ(s.nomePsicologo, QStringLiteral("ANA PSICÓLOGA   CRP: 06/1234"));
}

TEST_F(DespachoFichaTest, TheAsoOfARecordNeitherFitNorUnfitIsRefused)
{
    const int f = ficha();
    const struct {
        int qualquerForma, mostrarAptoInapto;
        const char* situacao;
        bool recusa;
    } casos[] = { { 0, 1, "X", true }, { 0, 1, "", true }, { 0, 1, "A", false }, { 0, 1, "I", false },
        { 1, 1, "X", false }, { 0, 0, "X", false } };
    for (const auto& c : casos) {
        Sql::exec(db(),
            QStringLiteral("UPDATE PARAMETROS_GERAIS SET EMITIR_ASO_QUALQUER_FORMA = :Q, MOSTRAR_APTO_INAPTO_ASO = :M"),
            { { QStringLiteral("Q"), c.qualquerForma }, { QStringLiteral("M"), c.mostrarAptoInapto } });
        zktest::DialogosGuard dlg;
        bool ficouAberto = false;
        naSelecao([&ficouAberto](TfrmFichaConfGravacao& d) {
            marca(d, {}, false, true, false);
            d.bbOk->click();
            ficouAberto = d.isVisible() && d.Tag == 0;
            if (ficouAberto) {
                // Without the ASO the same record confirms.
                d.cgImprimirItens[1]->setChecked(false);
                d.bbOk->click();
            }
        });
        EXPECT_TRUE(roda(f, { { QStringLiteral("rgApto"), QString::fromLatin1(c.situacao) } })) << c.situacao;
        EXPECT_EQ(ficouAberto, c.recusa) << c.qualquerForma << c.mostrarAptoInapto << c.situacao;
        EXPECT_EQ(dlg->mostrou(kMensagemAsoRecusado), c.recusa) << c.situacao;
        EXPECT_EQ(previas.isEmpty(), c.recusa) << c.situacao;
        previas.clear();
    }
}

TEST_F(DespachoFichaTest, TheExamOfReferenceIsStoredOrItsFailureKeepsTheDialogOpen)
{
    const int f = ficha();
    zktest::DialogosGuard dlg;
    QString mostrado;
    naSelecao([&mostrado](TfrmFichaConfGravacao& d) {
        mostrado = d.edtExameOcupacional->text();
        marca(d, {}, false, false, false);
        d.edtExameOcupacional->setText(QStringLiteral("PERIODICO ANUAL"));
        d.bbOk->click();
    });
    EXPECT_TRUE(roda(f));
    EXPECT_EQ(mostrado, QStringLiteral("PERIODICO"));
    EXPECT_EQ(
        Sql::value(db(), QStringLiteral("SELECT EXAME_OCUPACIONAL_REFERENCIA FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
            { { QStringLiteral("F"), f } })
            .toString()
            .trimmed(),
        QStringLiteral("PERIODICO ANUAL"));
    // The record gone meanwhile: said, and the dialog stays for a cancel.
    bool ficouAberto = false;
    naSelecao([&](TfrmFichaConfGravacao& d) {
        EXPECT_EQ(d.edtExameOcupacional->text(), QStringLiteral("PERIODICO ANUAL"));
        Sql::exec(db(), QStringLiteral("DELETE FROM FICHA_MEDICA WHERE ID_FICHA = :F"), { { QStringLiteral("F"), f } });
        d.bbOk->click();
        ficouAberto = d.isVisible();
        d.bbCancela->click();
    });
    EXPECT_FALSE(roda(f));
    EXPECT_TRUE(ficouAberto);
    EXPECT_TRUE(dlg->mostrou(
        QStringLiteral("Não foi possível gravar o exame ocupacional de referência: Ficha médica não encontrada.")));
}

TEST_F(DespachoFichaTest, APsychologistNotRememberedIsReportedAndLogged)
{
    const int f = ficha();
    Sql::exec(db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO) VALUES (8101, 'ANA PSICÓLOGA', 'C')"));
    // Every write of remembered options fails.
    Sql::exec(db(),
        QStringLiteral("CREATE TRIGGER TESTE_MEMORIZADOR_FALHA FOR MEMORIZADOR BEFORE INSERT OR UPDATE AS "
                       "DECLARE X INTEGER; BEGIN X = 1 / 0; END"));
    QFile::remove(Geral::ArquivoErros());
    zktest::DialogosGuard dlg;
    bool ficouAberto = false;
    naSelecao([&](TfrmFichaConfGravacao& d) {
        marca(d, { 35 }, false, false, false);
        d.bbOk->click();
        ficouAberto = d.isVisible();
        d.bbCancela->click();
    });
    EXPECT_FALSE(roda(f));
    EXPECT_TRUE(ficouAberto);
    ASSERT_FALSE(dlg->mostrados.isEmpty());
    EXPECT_TRUE(
        dlg->mostrados.last().texto.startsWith(QStringLiteral("Não foi possível guardar o psicólogo escolhido")));
    QFile log(Geral::ArquivoErros());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(log.readAll()).contains(QStringLiteral("TfrmFichaConfGravacao")));
    EXPECT_TRUE(Sql::value(db(),
                    QStringLiteral("SELECT COUNT(*) FROM MEMORIZADOR WHERE MODULO = 'GERAL' "
                                   "AND QUESTAO = 'psicologo_avalicao_psicologica'"))
                    .toInt()
        == 0);
}
