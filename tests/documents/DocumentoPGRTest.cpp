// The PGR document end to end over a small PGR saved through the
// program's own editors: the checks passed, the data, the GHE's lists
// (function, protective equipment, photo, measurements) read once and the inventory
// pages laid out with them, the standard text's placeholder replaced.
#include "documents/DocumentoPGR.h"

#include "pgr/AvaliacoesPGR.h"
#include "pgr/GHEEdicao.h"
#include "pgr/InventarioPGR.h"
#include "pgr/PerigosRiscos.h"
#include "pgr/RevisoesPGR.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

namespace Sql = zk::data::Sql;

// Adds nothing to the database fixture; the separate name only groups these tests under their own
// suite.
class DocumentoPGRDb : public zktest::DbTest { };

// Control runs in three stages: rows are saved through the editors, verifica checks the request,
// then prepara and monta turn it into a document whose text dump is searched. Each value searched
// for is one saved in the first stage, so a changed input needs its expectation changed too.
TEST_F(DocumentoPGRDb, InventoryPagesCarryTheGHEsListsReadOnce)
{
    auto& c = db();
    const int cli = zktest::makeClient(c, { { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("ACME") } });
    const int setor = zktest::makeSector(c, cli, { { "DESCRICAO", "PRODUÇÃO" } });
    const int funcao = zktest::makeFunction(c, cli, { { "DESCRICAO", "SOLDADOR" } });
    const PGR::Revisao rev = zktest::novaRevisao(c, cli, QStringLiteral("202401"));
    const PGR::GHE g = InventarioPGR::incluiGHE(c, rev, setor);
    // The codes inserted here and in the next statement, 5 and 10 with letter F, are the ones the
    // risk below refers to, so both rows go in before grava.
    Sql::exec(c, QStringLiteral("INSERT INTO PGR_TAB_PERIGOS (ID_CODIGO, DESCRICAO) VALUES (5, 'MÁQUINAS')"));
    Sql::exec(c,
        QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA, "
                       "EFEITOS_NO_ORGANISMO) VALUES (1, 10, 'F', 'RUÍDO', 'RUÍDO', 'PERDA AUDITIVA')"));
    PerigosRiscos::Risco r = PerigosRiscos::novo();
    r.idPerigo = 5;
    r.idAgente = 10;
    r.idRisco = QStringLiteral("F");
    r.tipoAvaliacao = QStringLiteral("2");
    r.mapa = QStringLiteral("G");
    r.fontes = QStringLiteral("- MÁQUINAS");
    r.normatizacao = QStringLiteral("NR-15");
    r.poad = r.poadEficaz = r.epc = r.epcEficaz = r.epi = r.epiEficaz = QStringLiteral("S");
    r.criterio = QStringLiteral("ANUAL");
    PerigosRiscos::grava(c, g, r, 0);
    GHEEdicao::Carregado carregado;
    // carrega fills carregado as well as returning the editable data, and confirma takes both
    // back. The load therefore comes first, even for a GHE that was only just created.
    GHEEdicao::Dados dg = GHEEdicao::carrega(c, g, &carregado);
    dg.descricao = QStringLiteral("SOLDA");
    // Index 2 counts from zero and is the slot gravaFoto uses below. The printed picture name
    // counts from one, so this slot appears as foto3PGR.
    dg.titulos[2] = QStringLiteral("BANCADA");
    GHEEdicao::confirma(c, g, dg, { funcao }, carregado);
    // The catalogue's equipment, as its editor saves it.
    Sql::exec(c, QStringLiteral("INSERT INTO EPI (ID_EPI, DESCRICAO) VALUES (8, 'MÁSCARA PFF2')"));
    GHEEdicao::incluiItem(c, g, GHEEdicao::Tipo::EPI, 8, QStringLiteral("999"));
    QImage foto(40, 30, QImage::Format_RGB32);
    foto.fill(Qt::darkGreen);
    GHEEdicao::gravaFoto(c, g, 2, foto);
    // A noise and a vibration measurement, as the measurement editor saves them.
    const int med = AvaliacoesPGR::inclui(c, g);
    zk::data::DataSet ds(c);
    AvaliacoesPGR::abre(ds, g, med);
    const QDateTime dia(QDate(2024, 3, 5), QTime(0, 0));
    ds.setValue(QStringLiteral("LOCAL_AVALIADO"), QStringLiteral("B - TORNO"));
    ds.setValue(QStringLiteral("RUIDO_DATA_MEDICAO"), dia);
    // Measured values are given as text with a decimal comma, and the same text is expected on the
    // page: 88,5 here and 1,1 for the vibration.
    ds.setValue(QStringLiteral("RUIDO_MEDIDO"), QStringLiteral("88,5"));
    ds.setValue(QStringLiteral("VIBRACAO_DATA_MEDICAO"), dia);
    ds.setValue(QStringLiteral("VIBRACAO_RESULTADO_MG"), QStringLiteral("1,1"));
    AvaliacoesPGR::grava(c, ds, g);

    Assistente::Opcoes o;
    ImpressaoPGR::Pedido p;
    p.idCliente = cli;
    p.idPGR = rev.idCodigo;
    // The request keeps a pointer to the options, and the context below gets the same one, so o
    // has to outlive both.
    p.opcoes = &o;
    // Every part is set explicitly, ticked only for the inventory, so the result doesn't hang on
    // what a new request has ticked. The 5W2H plan has a field of its own and is cleared
    // separately.
    for (int i = 0; i < Assistente::QtdPartesPGR; ++i)
        p.partes.marcaItemPGR(i, i == Assistente::PgrInventario, true);
    p.partes.plano5W2H = false;
    const ImpressaoPGR::Verificacao v = ImpressaoPGR::verifica(c, p);
    // A refusal stops the test here, because prepara is handed this same result.
    ASSERT_TRUE(v.ok()) << v.recusa.toStdString();
    VariaveisPGR::Contexto base;
    base.opcoes = &o;
    auto doc = DocumentoPGR::prepara(c, p, v, base, 1, 1, QString(), QString(), QString());
    // The extra parentheses are needed: the preprocessor doesn't treat braces as grouping, so the
    // commas of the list would split the macro's arguments.
    EXPECT_EQ(doc->paginas,
        (QStringList { QStringLiteral("CapaInventario"), QStringLiteral("Inventario"), QStringLiteral("Page18") }));
    QVector<Sumario::Linha> sumario;
    // The document writes its contents lines through this pointer, so it is set before the first
    // build. After two builds the list still holds one line, so a build must not add to what the
    // previous one recorded.
    doc->entrada.gravacao = &sumario;
    const QString d = DocumentoPGR::monta(*doc).dump();
    EXPECT_TRUE(d.contains(QStringLiteral("\"SOLDADOR\""))) << d.toStdString();
    EXPECT_TRUE(d.contains(QStringLiteral("\"MÁSCARA PFF2\"")));
    EXPECT_TRUE(d.contains(QStringLiteral("CA: 999")));
    EXPECT_TRUE(d.contains(QStringLiteral("\"BANCADA\"")));
    EXPECT_TRUE(d.contains(QStringLiteral("picture foto3PGR")));
    // Slot 0 was given no photo, so its picture must not appear at all.
    EXPECT_FALSE(d.contains(QStringLiteral("foto1PGR")));
    EXPECT_TRUE(d.contains(QStringLiteral("\"PERDA AUDITIVA\"")));
    EXPECT_TRUE(d.contains(QStringLiteral("ValorMedido [")) && d.contains(QStringLiteral("\"88,5\"")));
    EXPECT_TRUE(d.contains(QStringLiteral("Resultado: 1,1")));
    EXPECT_TRUE(d.contains(QStringLiteral("\"B - TORNO\"")));
    // A second build (the table of contents' run) prints the same.
    EXPECT_EQ(DocumentoPGR::monta(*doc).dump(), d);
    // The inventory cover's line, on the first page, recorded once per build.
    EXPECT_EQ(sumario, (QVector<Sumario::Linha> { { 1, QStringLiteral("Inventário de Riscos"), {}, 1, 0 } }));
}

// The client's logo and its legal representative's signature come from the
// client row the variables read, an engineer's signature from the chosen
// professional.
TEST_F(DocumentoPGRDb, PicturesFromTheRowsTheContextRead)
{
    auto& c = db();
    // PNG is lossless, so the pixels read back later can be compared exactly with the colour
    // painted here.
    const auto png = [](Qt::GlobalColor cor) {
        QImage i(6, 4, QImage::Format_RGB32);
        i.fill(cor);
        QByteArray b;
        // The buffer isn't opened by hand: Qt's image writer opens a closed device for writing.
        QBuffer buf(&b);
        i.save(&buf, "PNG");
        return b;
    };
    // The two pictures differ in colour but not in size, so only the pixel checks would notice
    // them being swapped.
    const int cli = zktest::makeClient(c,
        { { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("ACME") }, { QStringLiteral("LOGO_CLIENTE"), png(Qt::red) },
            { QStringLiteral("IMG_ASSINATURA_RESP_LEGAL"), png(Qt::blue) } });
    VariaveisPGR::Contexto x;
    // The context has to be loaded before leImagens, which takes its pictures from it.
    VariaveisPGR::carrega(c, x, cli, 1, 1, QString(), QString(), QString());
    const BandasPGR::Imagens i = BandasPGR::leImagens(c, x);
    // A null image has an empty size, so this stops the test before a pixel is read from a picture
    // that isn't there.
    ASSERT_EQ(i.logoCliente.size(), QSize(6, 4));
    EXPECT_EQ(i.logoCliente.pixelColor(0, 0), QColor(Qt::red));
    ASSERT_EQ(i.assinaturaRespLegal.size(), QSize(6, 4));
    EXPECT_EQ(i.assinaturaRespLegal.pixelColor(0, 0), QColor(Qt::blue));
    // The client's own signature must not turn up as the engineer's.
    EXPECT_TRUE(i.assinaturaEngenheiro.isNull());

    // Another client without pictures prints none.
    const int outro = zktest::makeClient(c, { { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("OUTRO") } });
    // A fresh context, so that nothing loaded for the first client can reach the second.
    VariaveisPGR::Contexto y;
    VariaveisPGR::carrega(c, y, outro, 1, 1, QString(), QString(), QString());
    const BandasPGR::Imagens j = BandasPGR::leImagens(c, y);
    EXPECT_TRUE(j.logoCliente.isNull());
    EXPECT_TRUE(j.assinaturaRespLegal.isNull());
}

} // namespace
