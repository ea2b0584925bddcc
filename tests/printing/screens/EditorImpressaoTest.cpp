// The road from the record editor to the printed ASO, offscreen over a real
// database: the editor saves, hands its values to the print selection, and
// the ASO prints in the template the parameters and the selected client
// choose; the height statement chosen in the editor reaches the certificate.
#include "printing/screens/FichaConfGravacao.h"
#include "printing/screens/HostFicha.h"
#include "printing/screens/TelasImpressao.h"

#include "../FichaImpressaoFixture.h"
#include "core/ClienteSelecionado.h"
#include "core/RegistroServicos.h"
#include "core/screens/Telas.h"
#include "medical_record/screens/FichaMedicaCad.h"
#include "medical_record/screens/TelasFicha.h"
#include "platform/data/Sql.h"
#include "platform/report/view/PreviewView.h"
#include "support/DialogosRoteiro.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using namespace ImpressaoFicha;

namespace {

class EditorImpressaoTest : public zktest::impressao::FichaImpressaoTest {
protected:
    void SetUp() override
    {
        FichaImpressaoTest::SetUp();
        zktest::ajustaSessao(*dm, [&](Sessao& s) {
            s.IdEmpresaSel = zktest::impressao::kEmpresa;
            s.IdUsuarioSel = zktest::impressao::kUsuario;
        });
        dm->Data_Atual = QDateTime(QDate(2024, 5, 3), QTime(8, 0));
        Telas::limpa();
        registraTelasFicha();
        zk::report::setPreviewHandler([this](const zk::report::PreparedReport& r, const QString&) { impressos << r; });
        anterior = Host::instalaImpressora([this](const zk::report::PreparedReport& r) {
            impressos << r;
            return true;
        });
        registraTelasImpressao();
    }
    void TearDown() override
    {
        zk::report::setPreviewHandler({});
        Host::instalaImpressora(anterior);
        Servicos::remove(kServicoImprimeForms);
        Servicos::remove(kServicoImprimeAso);
        Telas::limpa();
        FichaImpressaoTest::TearDown();
    }

    // Opens the editor on the record as the record list does, lets `edita`
    // change it, saves and answers the print selection with the ASO alone;
    // the templates printed.
    QStringList gravaEImprime(int f, const std::function<void(TfrmFichaMedicaCad&)>& edita = {})
    {
        impressos.clear();
        dm->IdFichaMedica = f;
        TfrmFichaMedicaCad e(*dm);
        e.show();
        if (e.cbMedicoAtual->currentIndex() < 0 && e.cbMedicoAtual->count() > 0)
            e.cbMedicoAtual->setCurrentIndex(e.cbMedicoAtual->count() - 1);
        if (edita)
            edita(e);
        zktest::quandoAbrir<TfrmFichaConfGravacao>([](TfrmFichaConfGravacao& d) {
            for (QCheckBox* c : d.cgForms)
                c->setChecked(false);
            d.cgImprimirItens[0]->setChecked(false);
            d.cgImprimirItens[1]->setChecked(true);
            d.cgImprimirItens[2]->setChecked(false);
            d.bbOk->click();
        });
        e.bbGrava->click();
        EXPECT_FALSE(e.isVisible()) << "the editor stayed open: " << dialogos->textos().join(u'|').toStdString();
        QStringList nomes;
        for (const auto& r : impressos)
            nomes << r.name;
        return nomes;
    }
    void geral(const char* coluna, const QVariant& valor)
    {
        const QString c = QString::fromLatin1(coluna);
        Sql::requireIdentifier(c);
        Sql::exec(
            db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET %1 = :V").arg(c), { { QStringLiteral("V"), valor } });
    }

    zktest::DialogosGuard dialogos;
    QVector<zk::report::PreparedReport> impressos;
    Host::Impressora anterior;
};

} // namespace

// The classic parameters and a client without eSocial print the classic
// certificate and its variant layouts; the A4 parameter brings the A4 model.
TEST_F(EditorImpressaoTest, TheEditorsAsoFollowsTheParametersAndTheClient)
{
    const int f = ficha();
    geral("ASO_NOVO_MODELO_A4", 0);
    const struct {
        const char* tipo; // ASO_TIPO_IMPRESSAO
        int eSocial; // the client's GERAR_EVENTOS_DO_ESOCIAL
        int novoA4;
        const char* modelo;
    } casos[] = {
        { "1", 0, 0, "frRelatorioAso" },
        { "", 0, 0, "frRelatorioAso" },
        { "6", 0, 0, "frRelatorioAsoEspecifico1" },
        { "8", 0, 0, "frRelatorioAsoEspecifico4" },
        { "1", 0, 1, "frxAsoA4Padrao_1_Coluna" },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.tipo) + " eSocial " + std::to_string(k.eSocial) + " A4 " + std::to_string(k.novoA4));
        geral("ASO_TIPO_IMPRESSAO",
            *k.tipo ? QVariant(QString::fromLatin1(k.tipo)) : QVariant(QMetaType(QMetaType::QString)));
        geral("ASO_NOVO_MODELO_A4", k.novoA4);
        Sql::exec(db(), QStringLiteral("UPDATE CLIENTE SET GERAR_EVENTOS_DO_ESOCIAL = :G WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("G"), k.eSocial }, { QStringLiteral("C"), cliente } });
        dm->cliente().seleciona(cliente);
        EXPECT_EQ(gravaEImprime(f).join(u','), QString::fromLatin1(k.modelo));
    }
}

// The height and confined-space choice of the editor prints in the
// certificate's remarks.
TEST_F(EditorImpressaoTest, TheHeightChoiceOfTheEditorPrints)
{
    const int f = ficha();
    geral("ASO_TIPO_IMPRESSAO", QStringLiteral("1"));
    dm->cliente().seleciona(cliente);
    const QStringList modelos = gravaEImprime(f, [](TfrmFichaMedicaCad& e) { e.rbMensagem[2]->setChecked(true); });
    ASSERT_EQ(modelos.join(u','), QStringLiteral("frRelatorioAso"));
    EXPECT_TRUE(
        impressos.first().plainText().contains(QStringLiteral("APTO PARA TRABALHAR EM ALTURA E ESPAÇO CONFINADO")))
        << impressos.first().plainText().toStdString();
}
