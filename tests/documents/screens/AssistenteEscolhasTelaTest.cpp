// The document assistant offscreen around its prints: a PGR print that its
// checks refuse stores nothing, a print stores only its own document's
// parts, Enter and Esc walk the fields and never close the window, the
// base-year list reaches a later PPRA year, the schedule follows the
// programme years at opening, the side buttons open their screens, the
// content buttons name the document they work on, and the PGR print honours
// "2 protocolos em 1".
#include "AssistenteFixture.h"
#include "core/GeralPCMSO.h"
#include "core/screens/Telas.h"
#include "documents/Conteudos.h"
#include "documents/Cronogramas.h"
#include "documents/ImpressaoPGR.h"
#include "documents/screens/AssistenteDocumentos.h"
#include "documents/screens/GrupoOpcoes.h"
#include "documents/screens/TextosCad.h"
#include "pcmso/AnosBase.h"
#include "pgr/RevisoesPGR.h"
#include "platform/data/Sql.h"
#include "platform/report/view/PreviewView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using Tela = TfrmRelRelatorioAnualAssistentePPRA;

namespace {

class AssistenteEscolhasTela : public zktest::AssistenteTelaTest {
protected:
    void SetUp() override
    {
        zktest::AssistenteTelaTest::SetUp();
        if (HasFatalFailure())
            return;
        zk::report::setPreviewHandler([this](const zk::report::PreparedReport& r, const QString& titulo) {
            vistos << std::pair { titulo, r.dump() };
        });
    }
    void TearDown() override
    {
        zk::report::setPreviewHandler({});
        Telas::limpa();
        zktest::AssistenteTelaTest::TearDown();
    }
    static QCheckBox* caixa(Tela& t, const char* nome) { return acha<QCheckBox>(t, nome); }
    // A selected client with one sector and its first PGR revision.
    void comPGR(const QString& nome)
    {
        const int cli = cliente(nome);
        zktest::makeSector(db(), cli, { { "DESCRICAO", "ALMOXARIFADO" } });
        zktest::novaRevisao(db(), cli, QStringLiteral("202403"), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
        dm->cliente().seleciona(cli);
    }
    QString ini(const QString& chave) const
    {
        QSettings s(m_pasta.path() + QStringLiteral("/VelmoraWork.INI"), QSettings::IniFormat);
        return s.value(chave).toString();
    }
    int logo()
    {
        return Sql::value(db(), QStringLiteral("SELECT MOSTRAR_LOGO_ASSINATURA FROM PARAMETROS_GERAIS")).toInt();
    }
    QList<std::pair<QString, QString>> vistos;
};

// "Não há um PGR cadastrado !!!": the parts, the remembered ticks and the
// logo parameter stay as they were.
TEST_F(AssistenteEscolhasTela, APgrPrintRefusedByItsChecksStoresNothing)
{
    dm->cliente().seleciona(cliente(QStringLiteral("SEM PGR")));
    const int logoAntes = logo();
    {
        Tela t(*dm);
        t.show();
        ASSERT_FALSE(caixa(t, "cgMostrarTermoMedicos")->isChecked());
        caixa(t, "cgMostrarTermoMedicos")->click();
        caixa(t, "cgOpcoesPGR_2")->setChecked(false); // no pre-introduction
        caixa(t, "cgOpcoesPGR_0")->setChecked(false);
        caixa(t, "cgTrocarLogotipo")->click();
        clica(t, "bbPGR");
        ASSERT_TRUE(dialogos->mostrou(QStringLiteral("Não há um PGR cadastrado !!!")))
            << dialogos->textos().join(u'|').toStdString();
    }
    EXPECT_TRUE(vistos.isEmpty());
    EXPECT_TRUE(ini(QStringLiteral("PGR/Capa")).isEmpty()) << "no INI key written";
    EXPECT_EQ(logo(), logoAntes);
    Tela t(*dm);
    t.show();
    EXPECT_FALSE(caixa(t, "cgMostrarTermoMedicos")->isChecked());
    EXPECT_TRUE(caixa(t, "cgOpcoesPGR_0")->isChecked());
}

// Each print writes its own document's parts as shown; the other document's
// section keeps what was read at opening, whatever its boxes show.
TEST_F(AssistenteEscolhasTela, APrintStoresOnlyItsOwnDocumentsParts)
{
    comPGR(QStringLiteral("ALFA"));
    Tela t(*dm);
    t.show();
    t.mostraPCMSO = [](Tela&, DadosPCMSO::Dados&, const ModeloPCMSO::Pedido&) {};
    caixa(t, "cgOpcoesPCMSO_4")->setChecked(false); // NR7 off, not printed yet
    caixa(t, "cgOpcoesPGR_2")->setChecked(false);
    caixa(t, "cgOpcoesPGR_7")->setChecked(false); // the conclusion off
    clica(t, "bbPGR");
    ASSERT_EQ(vistos.size(), 1) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(ini(QStringLiteral("PGR/Conclusao")), QStringLiteral("0"));
    EXPECT_EQ(ini(QStringLiteral("PCMSO/NR7")), QStringLiteral("1"));

    // The PCMSO print writes its own, and the PGR's as its print left them.
    caixa(t, "cgOpcoesPGR_7")->setChecked(true);
    for (const char* parte : { "cgOpcoesPCMSO_2", "cgOpcoesPCMSO_9" })
        caixa(t, parte)->setChecked(false);
    clica(t, "bbImprimePCMSO");
    EXPECT_EQ(ini(QStringLiteral("PCMSO/NR7")), QStringLiteral("0")) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(ini(QStringLiteral("PGR/Conclusao")), QStringLiteral("0"));
}

// Enter and Esc in a field move the focus; the window stays open with what
// was typed, and only "Fechar" closes it.
TEST_F(AssistenteEscolhasTela, EnterAndEscMoveTheFocusAndOnlyFecharCloses)
{
    dm->cliente().seleciona(cliente(QStringLiteral("BETA")));
    Tela t(*dm);
    t.show();
    QApplication::setActiveWindow(&t);
    auto* qtd = acha<QLineEdit>(t, "edtQtdFunc");
    acha<QCheckBox>(t, "cgCalculoManualEmp")->setChecked(true);
    qtd->setFocus();
    qtd->setText(QStringLiteral("42"));
    for (Qt::Key k : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape }) {
        SCOPED_TRACE(int(k));
        qtd->setFocus();
        QTest::keyClick(qtd, k);
        EXPECT_TRUE(t.isVisible());
        EXPECT_NE(QApplication::focusWidget(), qtd);
    }
    // The same keys on the window itself.
    for (Qt::Key k : { Qt::Key_Return, Qt::Key_Escape }) {
        QTest::keyClick(&t, k);
        EXPECT_TRUE(t.isVisible());
    }
    EXPECT_EQ(qtd->text(), QStringLiteral("42"));
    clica(t, "LMDButton1");
    EXPECT_FALSE(t.isVisible());
}

// The list runs from 2017 to the later of the PCMSO's and the PPRA's last
// base year, that one selected.
TEST_F(AssistenteEscolhasTela, TheBaseYearListReachesALaterPpraBaseYear)
{
    const int cli = cliente(QStringLiteral("GAMA"));
    const int ultimoPCMSO = Geral2::ContextoPCMSO(db(), cli).anoBase;
    ASSERT_GT(ultimoPCMSO, 0);
    // A PPRA of an old installation, three years ahead.
    Sql::exec(db(), QStringLiteral("INSERT INTO PPRA (ID_PPRA, ID_CLIENTE, ANO_BASE) VALUES (990001, :C, :A)"),
        { { QStringLiteral("C"), cli }, { QStringLiteral("A"), ultimoPCMSO + 3 } });
    dm->cliente().seleciona(cli);
    Tela t(*dm);
    t.show();
    auto* anos = acha<QComboBox>(t, "cbAnoBase");
    ASSERT_GT(anos->count(), 0);
    EXPECT_EQ(anos->itemText(0), QStringLiteral("2017"));
    EXPECT_EQ(anos->itemText(anos->count() - 1), QString::number(ultimoPCMSO + 3));
    EXPECT_EQ(anos->currentText(), QString::number(ultimoPCMSO + 3));
}

// Opening the assistant stores the client's schedule of the programme years
// as the company's (none when it has none) and its labels show it.
TEST_F(AssistenteEscolhasTela, OpeningMatchesTheScheduleToTheProgrammeYears)
{
    AnosBase::garanteConfiguracaoPlano(db(), 1, 0, 0, QStringLiteral("PLANO"));
    const auto cronograma = [&](int cli) {
        const int ano = Geral2::ContextoPCMSO(db(), cli).anoBase;
        const auto anos = Cronogramas::anosDoCabecalho(db(), cli, ano);
        EXPECT_TRUE(anos.has_value());
        return Cronogramas::criaCabecalho(
            db(), Cronogramas::Tipo::PCMSO, 1, cli, ano, anos->anoInicial, anos->anoFinal);
    };
    const int outro = cliente(QStringLiteral("OUTRO"));
    CronogramaDoc::gravaNoPlano(db(), 1, cronograma(outro)); // left behind by another client
    const int cli = cliente(QStringLiteral("DELTA"));
    const int seu = cronograma(cli);
    const int sem = cliente(QStringLiteral("SEM CRONOGRAMA"));
    const auto doPlano
        = [&] { return Sql::value(db(), QStringLiteral("SELECT CRONOGRAMA FROM CONFIGURACAO_PLANO_ANUAL")).toInt(); };

    dm->cliente().seleciona(cli);
    {
        Tela t(*dm);
        t.show();
        EXPECT_EQ(doPlano(), seu);
        EXPECT_TRUE(acha<QLabel>(t, "lCronogramaPCMSO")->text().startsWith(QString::number(seu) + u' '))
            << acha<QLabel>(t, "lCronogramaPCMSO")->text().toStdString();
    }
    dm->cliente().seleciona(sem);
    Tela t(*dm);
    t.show();
    EXPECT_EQ(doPlano(), 0);
    EXPECT_FALSE(acha<QLabel>(t, "lCronogramaPCMSO")->text().startsWith(QString::number(seu)));
}

// The side buttons open their screens through the opener registry; the
// vaccination calendar needs a client.
TEST_F(AssistenteEscolhasTela, TheSideButtonsOpenTheirScreens)
{
    QStringList abertas;
    for (const char* nome : { "TfrmCalendarioVacinacao", "TfrmPGRControleRevisoes", "TfrmPGR_InventarioRiscos" })
        Telas::registra(QLatin1String(nome), [&abertas, nome](QWidget*) -> QWidget* {
            abertas << QLatin1String(nome);
            auto* d = new QDialog;
            QMetaObject::invokeMethod(d, &QDialog::reject, Qt::QueuedConnection);
            return d;
        });
    Tela t(*dm);
    t.show();
    clica(t, "LMDButton6");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Cliente não configurado. Tecle F2 para configurá-lo.")));
    EXPECT_TRUE(abertas.isEmpty());

    dm->cliente().seleciona(cliente(QStringLiteral("EPSILON")));
    Tela comCliente(*dm);
    comCliente.show();
    for (const char* b : { "LMDButton6", "bbControleRevisoes", "LMDButton10" })
        clica(comCliente, b);
    EXPECT_EQ(
        abertas, (QStringList { "TfrmCalendarioVacinacao", "TfrmPGRControleRevisoes", "TfrmPGR_InventarioRiscos" }));
    EXPECT_EQ(
        acha<QPushButton>(comCliente, "LMDButton10")->text(), QStringLiteral("Inventário de Riscos e\nPlano de Ação"));
}

// The introduction and annex buttons name the document they work on.
TEST_F(AssistenteEscolhasTela, TheContentButtonsSetTheDocumentInWork)
{
    dm->cliente().seleciona(cliente(QStringLiteral("ZETA")));
    Tela t(*dm);
    t.show();
    struct Caso {
        const char* botao;
        const char* documento;
    };
    for (const Caso& k : { Caso { "bbIntroducaoPGR", "PGR" }, Caso { "bbIntroducaoPCMSO", "PCMSO" } }) {
        SCOPED_TRACE(k.botao);
        t.TipoImpressao = QStringLiteral("PGRNR1");
        QString durante;
        quandoAbrir<TfrmIntroducaoSel>([&](TfrmIntroducaoSel& s) {
            durante = t.TipoImpressao;
            s.reject();
        });
        clica(t, k.botao);
        EXPECT_EQ(durante, QLatin1String(k.documento));
    }
}

// After the PGR, "2 protocolos em 1" gives the combined receipt with the
// programme's period.
TEST_F(AssistenteEscolhasTela, ThePgrPrintHonoursTwoReceiptsInOne)
{
    comPGR(QStringLiteral("ETA"));
    Tela t(*dm);
    t.show();
    caixa(t, "cgOpcoesPGR_2")->setChecked(false);
    t.grupos().marca(QStringLiteral("cgImprimirProtocolo"), true);
    t.grupos().marca(QStringLiteral("cg2em1"), true);
    clica(t, "bbPGR");
    ASSERT_EQ(vistos.size(), 2) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(vistos[0].first, QStringLiteral("Impressão do PGR"));
    EXPECT_EQ(vistos[1].first, QStringLiteral("Protocolo de entrega do  PCMSO/PGR"));
    const QString periodo
        = acha<QLineEdit>(t, "edtDataIni")->text() + QStringLiteral(" A ") + acha<QLineEdit>(t, "edtDataFim")->text();
    QString recibo = vistos[1].second;
    recibo.replace(QStringLiteral(" | "), QStringLiteral(" ")); // the dump's line breaks
    EXPECT_TRUE(recibo.contains(periodo)) << recibo.toStdString();
}

// Choosing a base year moves both panels to it: the year's PGR revision
// (older ones on red) is the one the print prints, after the question for an
// older revision; a year without a PCMSO shows "NULO".
TEST_F(AssistenteEscolhasTela, ChoosingABaseYearPrintsThatYearsPgrRevision)
{
    const int cli = cliente(QStringLiteral("TETA"));
    zktest::makeSector(db(), cli, { { "DESCRICAO", "ALMOXARIFADO" } });
    const int antiga
        = zktest::novaRevisao(db(), cli, QStringLiteral("201703"), QDateTime(QDate(2017, 3, 1), QTime(0, 0))).idCodigo;
    const int ultima
        = zktest::novaRevisao(db(), cli, QStringLiteral("201803"), QDateTime(QDate(2018, 3, 1), QTime(0, 0))).idCodigo;
    dm->cliente().seleciona(cli);
    Tela t(*dm);
    t.show();
    auto* anos = acha<QComboBox>(t, "cbAnoBase");
    const auto escolhe = [&](const QString& ano) {
        const int i = anos->findText(ano);
        ASSERT_GE(i, 0) << ano.toStdString();
        anos->setCurrentIndex(i);
        Q_EMIT anos->activated(i);
    };
    escolhe(QStringLiteral("2018"));
    EXPECT_EQ(acha<QLabel>(t, "pCodPGR")->text(), QString::number(ultima));
    escolhe(QStringLiteral("2017"));
    EXPECT_EQ(acha<QLabel>(t, "pCodPGR")->text(), QString::number(antiga));
    EXPECT_EQ(acha<QLabel>(t, "pAnoBasePGR")->text(), QStringLiteral("2017"));
    EXPECT_EQ(acha<QLabel>(t, "pAnoBasePGR")->palette().color(QPalette::Window), QColor(0xD7, 0x00, 0x00));
    EXPECT_EQ(acha<QLabel>(t, "pPeriodoPGR")->text(), QStringLiteral("MARÇO/2017 A MARÇO/2018"));

    caixa(t, "cgOpcoesPGR_2")->setChecked(false);
    t.grupos().marca(QStringLiteral("cgImprimirProtocolo"), false);
    clica(t, "bbPGR");
    EXPECT_TRUE(dialogos->mostrou(ImpressaoPGR::kPerguntaRevisao)) << dialogos->textos().join(u'|').toStdString();
    ASSERT_EQ(vistos.size(), 1) << dialogos->textos().join(u'|').toStdString();
    EXPECT_TRUE(vistos[0].second.contains(QStringLiteral("PERÍODO: 01/03/2017 A 01/03/2018")))
        << vistos[0].second.left(3000).toStdString();

    // The year's PCMSO panel.
    const bool semPCMSO2017 = AnosBase::anosBase(db(), cli).front().anoBase > 2017;
    EXPECT_EQ(acha<QLabel>(t, "pAnoBasePCMSO")->text() == u"NULO", semPCMSO2017);
}

// A part item clicked brings its own inner page forward, which holds what
// belongs to that part; the period caption of the PCMSO line is built.
TEST_F(AssistenteEscolhasTela, EachPartHasItsInnerPage)
{
    dm->cliente().seleciona(cliente(QStringLiteral("IOTA")));
    Tela t(*dm);
    t.show();
    struct Caso {
        const char* paginas;
        const char* item;
        int pagina;
        const char* controle;
    };
    const Caso casos[] = {
        { "pcAssistPCMSO", "cgOpcoesPCMSO_2", 2, "bbIntroducaoPCMSO" },
        { "pcAssistPCMSO", "cgOpcoesPCMSO_6", 6, "LMDButton6" },
        { "pcAssistPCMSO", "cgOpcoesPCMSO_8", 8, "edtDataRelIni" },
        { "pcAssistPCMSO", "cgOpcoesPCMSO_10", 10, "bbAnexosPCMSO" },
        { "pcAssistPGR", "cgOpcoesPGR_0", 0, "bbControleRevisoes" },
        { "pcAssistPGR", "cgOpcoesPGR_4", 4, "LMDButton10" },
        { "pcAssistPGR", "cgOpcoesPGR_5", 5, "LMDButton8" },
        { "pcAssistPGR", "cgOpcoesPGR_8", 8, "bbAnexosPGR" },
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.item);
        auto* paginas = acha<QTabWidget>(t, k.paginas);
        ASSERT_TRUE(paginas);
        EXPECT_EQ(paginas->tabText(k.pagina), QString::number(k.pagina + 1));
        caixa(t, k.item)->click();
        EXPECT_EQ(paginas->currentIndex(), k.pagina);
        EXPECT_TRUE(paginas->currentWidget()->isAncestorOf(acha<QWidget>(t, k.controle)));
    }
    EXPECT_FALSE(acha<QLabel>(t, "pPeriodoPPRA_PCMSO")->text().isEmpty());
}

} // namespace
