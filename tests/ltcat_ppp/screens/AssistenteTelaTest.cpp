// The LTCAT report assistant as the operator uses it: opened on the
// editor's LTCAT through its key, the sectors and functions of that LTCAT
// ticked, a print handing over only the ticked pairs with the responsible
// chosen by id, the choices remembered for the next opening, and the
// refusals in their order with "Mostrar Texto Padrão" stored before them.
#include "ltcat_ppp/screens/RelRelatorioAssistenteLTCAT.h"

#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/TabelaParametros.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesLtcat.h"
#include "ltcat_ppp/Ltcat.h"
#include "ltcat_ppp/screens/TelasLtcat.h"
#include "pcmso/AnosBase.h"
#include "pcmso/GeracaoEscopo.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/report/view/PreviewView.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

namespace Sql = zk::data::Sql;
using Tela = TfrmRelRelatorioAssistenteLTCAT;
constexpr int kUsuario = 77;

class AssistenteLtcatTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        zktest::TelaTest::SetUp();
        auto& c = db();
        cliente = zktest::makeClient(c, { { "RAZAO_SOCIAL", "METALÚRGICA ALFA" } });
        producao = zktest::makeSector(c, cliente, { { "DESCRICAO", "PRODUÇÃO" } });
        almoxarifado = zktest::makeSector(c, cliente, { { "DESCRICAO", "ALMOXARIFADO" } });
        soldador = zktest::makeFunction(c, cliente, { { "DESCRICAO", "SOLDADOR" } });
        auxiliar = zktest::makeFunction(c, cliente, { { "DESCRICAO", "AUXILIAR" } });
        // The welder works in both sectors: two pairs of one function.
        const QList<std::pair<int, int>> pares { { producao, soldador }, { almoxarifado, soldador },
            { producao, auxiliar } };
        for (const auto& [s, f] : pares)
            zktest::makeEmployee(c, cliente, { { "CODIGO_SETOR", s }, { "CODIGO_FUNCAO", f } });
        AnosBase::incluiPrimeiro(c, cliente, QStringLiteral("PCMSO"));
        GeracaoEscopo::gera(c, cliente, false, QStringLiteral("A"));
        ltcat = Ltcat::incluiLtcat(c, cliente, 2024);
        for (const auto& [s, f] : pares) {
            const Ltcat::ChaveFuncao k { cliente, ltcat, s, f };
            Ltcat::insereFuncao(c, k);
            Ltcat::gravaFuncao(c, k, { { QStringLiteral("FOTO1"), QByteArray("{\\rtf1 laudo}") } },
                zk::data::loadRow(c, QStringLiteral("LTCAT_FUNCOES"), k.mapa()), {}, std::nullopt,
                Ltcat::ListasGravadas { Ltcat::riscosGravados(c, k), Ltcat::anexoGravado(c, k) });
        }
        // Two professionals share a name; the engineer is the one chosen.
        for (const auto& [id, tipo] : { std::pair { 901, "M" }, std::pair { 902, "E" } })
            Sql::exec(c,
                QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO, CRM) VALUES (:I, 'ANA SOUZA', :T, "
                               "0, '1234')"),
                { { QStringLiteral("I"), id }, { QStringLiteral("T"), QString::fromLatin1(tipo) } });
        // The operator's row as the program creates it when a company opens.
        namespace P = TabelaParametros::P;
        TabelaParametros::insere(c, TabelaParametros::Linha::Usuario,
            { { P::ID_PARAMETRO, Sql::nextId(c, QStringLiteral("CODIGO_PARAMETROS")) }, { P::ID_EMPRESA, 1 },
                { P::ID_USUARIO, kUsuario } });
        dm->cliente().seleciona(cliente);
        zktest::ajustaSessao(*dm, [](Sessao& s) { s.IdUsuarioSel = kUsuario; });
    }
    static QStringList linhas(const QTableWidget* t, int coluna)
    {
        QStringList l;
        for (int i = 0; i < t->rowCount(); ++i)
            l << t->item(i, coluna)->text();
        return l;
    }
    static void marca(QTableWidget* t, int linha, bool sim)
    {
        t->item(linha, 0)->setCheckState(sim ? Qt::Checked : Qt::Unchecked);
    }
    int cliente = 0, producao = 0, almoxarifado = 0, soldador = 0, auxiliar = 0, ltcat = 0;
};

TEST_F(AssistenteLtcatTela, OpensOnTheEditorsLtcatAndPrintsOnlyTheTickedPairsWithTheResponsibleChosenById)
{
    registraTelasLtcat();
    QStringList vistos;
    quandoAbrir<Tela>([&](Tela& t) {
        vistos << acha<QLabel>(t, "lLtcat")->text();
        auto* setores = acha<QTableWidget>(t, "dbgSetores");
        auto* funcoes = acha<QTableWidget>(t, "dbgFuncoes");
        vistos << linhas(setores, 2).join(u'|');
        // By sector, then function; every pair ticked.
        vistos << linhas(funcoes, 2).join(u'|') + u'/' + linhas(funcoes, 4).join(u'|');
        auto* resp = acha<QComboBox>(t, "cbResponsavel");
        resp->setCurrentIndex(resp->findData(902));
        acha<QCheckBox>(t, "cgMostrarTextoPadrao")->setChecked(true);
        // The warehouse welder is left out: neither its page nor its text prints.
        marca(funcoes, 0, false);
        Tela::Impressao visto;
        t.mostra = [&](const Tela::Impressao& i) { visto = i; };
        clica(t, "bbImprime");
        QStringList impressos;
        for (const QVariantMap& m : visto.funcoes)
            impressos << m.value(QStringLiteral("DESC_SETOR")).toString() + u'/'
                    + m.value(QStringLiteral("DESCRICAO")).toString();
        vistos << impressos.join(u'|');
        QStringList laudos;
        for (const auto& l : visto.laudos)
            laudos << l.descSetor + u'/' + l.descricao;
        vistos << laudos.join(u'|');
        vistos << QString::number(visto.responsavel.id) + u' ' + visto.responsavel.registro();
        vistos << QString::number(visto.opcoes) + (visto.mostrarTextoPadrao ? u'T' : u'-')
                + (visto.protocolo ? u'P' : u'-');
        t.reject();
    });
    Telas::abre(Chaves::AssistenteLTCAT, ltcat);
    ASSERT_EQ(vistos.size(), 7) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(vistos[0], QStringLiteral("LTCAT a ser impresso : ") + QString::number(ltcat));
    EXPECT_EQ(vistos[1], QStringLiteral("ALMOXARIFADO|PRODUÇÃO"));
    EXPECT_EQ(vistos[2], QStringLiteral("SOLDADOR|AUXILIAR|SOLDADOR/ALMOXARIFADO|PRODUÇÃO|PRODUÇÃO"));
    EXPECT_EQ(vistos[3], QStringLiteral("PRODUÇÃO/AUXILIAR|PRODUÇÃO/SOLDADOR"));
    EXPECT_EQ(vistos[4], QStringLiteral("PRODUÇÃO/AUXILIAR|PRODUÇÃO/SOLDADOR"));
    EXPECT_EQ(vistos[5], QStringLiteral("902 CREA: 1234"));
    EXPECT_EQ(vistos[6], QStringLiteral("7TP"));
    EXPECT_EQ(ParametrosUsuario::le(db(), 1, kUsuario).LTCAT_RESPONSAVEL(), 902);

    // The next opening offers the same engineer (not the physician of the
    // same name listed first) and the standard text ticked.
    Tela t(*dm, ltcat);
    EXPECT_EQ(acha<QComboBox>(t, "cbResponsavel")->currentData().toInt(), 902);
    EXPECT_TRUE(acha<QCheckBox>(t, "cgMostrarTextoPadrao")->isChecked());
    Telas::limpa();
}

TEST_F(AssistenteLtcatTela, PrintShowsTheReportOfTheTickedFunctionsThenTheDeliveryProtocol)
{
    QStringList titulos;
    QString relatorio;
    zk::report::setPreviewHandler([&](const zk::report::PreparedReport& r, const QString& titulo) {
        titulos << titulo;
        if (relatorio.isEmpty())
            relatorio = r.dump();
    });
    {
        Tela t(*dm, ltcat);
        // Only the auxiliary of production prints.
        auto* funcoes = acha<QTableWidget>(t, "dbgFuncoes");
        marca(funcoes, 0, false);
        marca(funcoes, 2, false);
        clica(t, "bbImprime");
    }
    zk::report::setPreviewHandler({});
    EXPECT_EQ(titulos, (QStringList { QStringLiteral("LTCAT"), QStringLiteral("Protocolo de entrega do LTCAT") }))
        << dialogos->textos().join(u'|').toStdString();
    EXPECT_TRUE(relatorio.contains(QStringLiteral("\"AUXILIAR\"")));
    EXPECT_FALSE(relatorio.contains(QStringLiteral("\"SOLDADOR\"")));
    EXPECT_TRUE(relatorio.contains(QStringLiteral("RESUMO GERAL DO LAUDO")));
}

TEST_F(AssistenteLtcatTela, RefusesWithoutFunctionsOrOptionsAfterRememberingTheStandardTextChoice)
{
    Tela t(*dm, ltcat);
    int impressoes = 0;
    t.mostra = [&](const Tela::Impressao&) { ++impressoes; };
    auto* funcoes = acha<QTableWidget>(t, "dbgFuncoes");
    // Unticking a sector drops its functions; "Limpa" empties the list.
    marca(acha<QTableWidget>(t, "dbgSetores"), 0, false);
    EXPECT_EQ(linhas(funcoes, 4), (QStringList { QStringLiteral("PRODUÇÃO"), QStringLiteral("PRODUÇÃO") }));
    clica(t, "bbLimpaSetores");
    EXPECT_EQ(funcoes->rowCount(), 0);
    acha<QCheckBox>(t, "cgMostrarTextoPadrao")->setChecked(true);
    clica(t, "bbImprime");
    EXPECT_EQ(ParametrosGerais::le(db()).MOSTRAR_TEXTO_PADRAO_LTCAT(), 1);

    clica(t, "bbIncluiEx");
    EXPECT_EQ(funcoes->rowCount(), 3);
    for (const char* o : { "cbCapa", "cbFormatacao", "cbResumo" })
        acha<QCheckBox>(t, o)->setChecked(false);
    clica(t, "bbImprime");
    // The functions' "Limpa" unticks them all: the function check comes first.
    clica(t, "bbLimpaFuncoes");
    clica(t, "bbImprime");
    EXPECT_EQ(dialogos->textos(),
        (QStringList { QStringLiteral("Não existem funções selecionadas."),
            QStringLiteral("Favor checar pelo menos uma opção de impressão."),
            QStringLiteral("Não existem funções selecionadas.") }));
    EXPECT_EQ(impressoes, 0);
    // Nothing was printed, so nothing was remembered of the responsible.
    EXPECT_TRUE(ParametrosUsuario::le(db(), 1, kUsuario).LTCAT_RESPONSAVEL() == 0);

    // Esc walks back instead of closing the assistant.
    t.show();
    tecla(t, "mePesqFuncao", Qt::Key_Escape);
    EXPECT_TRUE(t.isVisible());
}

} // namespace
