// The PGR document and its delivery protocols printed as the assistant
// prints them: the checks, the preparation and the layout over a client
// filled through the program's own routines (revisions, exposure groups,
// rated hazards, the revision control list, the pre-annex choice), read
// back from the prepared pages' text.
#include "documents/DocumentoPGR.h"

#include "../pcmso/EscopoFixture.h"
#include "documents/Conteudos.h"
#include "pgr/ControleRevisoesPGR.h"
#include "pgr/CopiasPGR.h"
#include "pgr/ImportacaoPCMSO.h"
#include "pgr/InventarioPGR.h"
#include "pgr/PerigosRiscos.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace Sql = zk::data::Sql;

class PGRImpresso : public zktest::DbTest {
protected:
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        auto& c = db();
        cli = zktest::makeClient(c, { { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("ACME METAIS") } });
        producao = zktest::makeSector(c, cli, { { "DESCRICAO", "PRODUÇÃO" } });
        expedicao = zktest::makeSector(c, cli, { { "DESCRICAO", "EXPEDIÇÃO" } });
        // The client's first revision, as "Nova Revisão" makes it.
        rev = CopiasPGR::criaRevisao(c, cli, QStringLiteral("CONSULTORIA"), std::nullopt, QDate(2024, 3, 10));
        const PGR::GHE g1 = InventarioPGR::incluiGHE(c, rev, producao);
        const PGR::GHE g2 = InventarioPGR::incluiGHE(c, rev, expedicao);
        // The hazard and the agents of the catalogues, as their editors keep them.
        Sql::exec(c, QStringLiteral("INSERT INTO PGR_TAB_PERIGOS (ID_CODIGO, DESCRICAO) VALUES (5, 'MÁQUINAS')"));
        Sql::exec(c,
            QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA, "
                           "CODIGO_ESOCIAL, GRUPO_ESOCIAL, EFEITOS_NO_ORGANISMO) VALUES (1, 10, 'F', 'RUÍDO CONTÍNUO', "
                           "'RUIDO CONTINUO', "
                           "'02.01.001', 'FÍSICOS', 'PERDA AUDITIVA')"));
        Sql::exec(c,
            QStringLiteral(
                "INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA, "
                "CODIGO_ESOCIAL, GRUPO_ESOCIAL, MEDIDAS_PROPOSTAS, EFEITOS_NO_ORGANISMO) VALUES (1, 20, 'E', "
                "'LEVANTAMENTO DE PESO', 'LEVANTAMENTO DE PESO', '04.01.001', "
                "'ERGONÔMICOS - BIOMECÂNICOS', 'RODÍZIO DE TAREFAS', 'LOMBALGIA')"));
        PerigosRiscos::Risco ruido = risco(10, QStringLiteral("F"), QStringLiteral("G"));
        ruido.tipoAvaliacao = QString::fromLatin1(PerigosRiscos::kTipoQuantitativa);
        ruido.normatizacao = QStringLiteral("NR-15 ANEXO 1");
        ruido.limite = 85;
        ruido.intensidade = 91.5;
        ruido.tecnica = QStringLiteral("DOSIMETRIA NHO-01");
        ruido.unidade = 1;
        PerigosRiscos::grava(c, g1, ruido, 0);
        PerigosRiscos::grava(c, g1, risco(20, QStringLiteral("E"), QStringLiteral("M")), 0);
        PerigosRiscos::grava(c, g2, risco(20, QStringLiteral("E"), QStringLiteral("P")), 0);
    }
    static PerigosRiscos::Risco risco(int agente, const QString& letra, const QString& mapa)
    {
        PerigosRiscos::Risco r = PerigosRiscos::novo();
        r.idPerigo = 5;
        r.idAgente = agente;
        r.idRisco = letra;
        r.tipoAvaliacao = QString::fromLatin1(PerigosRiscos::kTipoQualitativa);
        r.mapa = mapa;
        r.fontes = QStringLiteral("- LINHA DE PRENSAS");
        r.normatizacao = QStringLiteral("NR-17");
        r.poad = r.poadEficaz = r.epc = r.epcEficaz = r.epi = r.epiEficaz = QStringLiteral("S");
        r.criterio = QStringLiteral("ANUAL");
        return r;
    }
    // Only part `parte` ticked, the options in `marcas`.
    ImpressaoPGR::Pedido pedido(int parte, std::initializer_list<const char*> marcas = {})
    {
        opcoes = Assistente::Opcoes();
        for (const char* m : marcas)
            opcoes.marca(QLatin1String(m), true);
        ImpressaoPGR::Pedido p;
        p.idCliente = cli;
        p.opcoes = &opcoes;
        for (int i = 0; i < Assistente::QtdPartesPGR; ++i)
            p.partes.marcaItemPGR(i, i == parte, true);
        return p;
    }
    // The print after its checks; the caption of the client panel as the
    // assistant shows it.
    std::unique_ptr<DocumentoPGR::Documento> prepara(const ImpressaoPGR::Pedido& p)
    {
        const ImpressaoPGR::Verificacao v = ImpressaoPGR::verifica(db(), p);
        EXPECT_TRUE(v.ok()) << v.recusa.toStdString();
        VariaveisPGR::Contexto base;
        base.opcoes = &opcoes;
        base.legendaCliente = QStringLiteral("Cliente: ACME METAIS");
        base.dataAtual = QDate(2024, 3, 20);
        // The PGR panel shows the latest revision's period.
        const Assistente::ContextoPGR pgr = Assistente::contextoPGR(db(), cli);
        base.dataIniPGR = pgr.inicio;
        base.dataFimPGR = pgr.fim;
        base.dataElaboracaoPGR = Assistente::dataElaboracaoPGR(db(), pgr.idUltimo);
        return DocumentoPGR::prepara(db(), p, v, base, 1, 1, QString(), QString(), QString());
    }
    QString imprime(const ImpressaoPGR::Pedido& p)
    {
        auto d = prepara(p);
        EXPECT_TRUE(d->recusa.isEmpty()) << d->recusa.toStdString();
        return DocumentoPGR::monta(*d).dump();
    }
    static QString texto(const zk::report::PreparedReport& r)
    {
        QString t;
        for (const auto& pg : r.pages)
            for (const auto& i : pg.items)
                t += zk::report::itemPlainText(i) + QLatin1Char('\n');
        return t;
    }

    int cli = 0, producao = 0, expedicao = 0;
    PGR::Revisao rev;
    Assistente::Opcoes opcoes;
};

bool tem(const QString& d, const QString& t)
{
    return d.contains(t);
}

// The revisions page: the caption of the revision printed and every row the
// revision control list keeps, seeded from the revisions and one typed.
TEST_F(PGRImpresso, RevisionsPagePrintsTheCaptionAndTheKeptRows)
{
    auto& c = db();
    ControleRevisoesPGR::semeia(c, cli);
    ControleRevisoesPGR::Linha l;
    l.ordem = 2;
    l.descricao = QStringLiteral("INCLUSÃO DO SETOR EXPEDIÇÃO");
    l.data = QDateTime(QDate(2024, 9, 2), QTime(0, 0));
    ControleRevisoesPGR::grava(c, cli, l, {});
    const QString d = imprime(pedido(Assistente::PgrCapa, { "cgControleRevisoes" }));
    EXPECT_TRUE(tem(d, QStringLiteral("REVISÃO: MARÇO/2024 (INICIAL)"))) << d.toStdString();
    EXPECT_TRUE(tem(d, QStringLiteral("Motivo da Revisão do PGR")));
    EXPECT_TRUE(tem(d, QStringLiteral("\"INICIAL\"")));
    EXPECT_TRUE(tem(d, QStringLiteral("\"01/03/2024\"")));
    EXPECT_TRUE(tem(d, QStringLiteral("\"INCLUSÃO DO SETOR EXPEDIÇÃO\"")));
    EXPECT_TRUE(tem(d, QStringLiteral("\"02/09/2024\"")));
}

// The inventory: a quantitative row prints its norm, limit, unit and
// technique; the definitions page its words; the ergonomic analysis its
// sectors, item numbers, codes, groups and measures.
TEST_F(PGRImpresso, InventoryDefinitionsAndErgonomicAnalysisPrintTheirData)
{
    const QString d = imprime(pedido(Assistente::PgrInventario, { "cgAEP" }));
    for (const char* t : { "\"NR-15 ANEXO 1\"", "\"85\"", "\"DOSIMETRIA NHO-01\"", "\"91,5\"", "\"NR-17\"" })
        EXPECT_TRUE(tem(d, QString::fromUtf8(t))) << t << "\n" << d.toStdString();
    // The unit is its own field, not the limit.
    EXPECT_TRUE(tem(d, QStringLiteral("Unidade:")));
    for (const char* t : { "\"Muito Grave\"", "\"Tolerável\"", "\"Significativo\"", "\"< 06 (seis) meses\"",
             "\"Paralização\"", "\"Exporádica\"", "\"Improvavel\"" })
        EXPECT_TRUE(tem(d, QString::fromUtf8(t))) << t;
    // Two sectors of the page in description order, each with its item in
    // its checked cell; the agent's code, group and measures.
    EXPECT_TRUE(tem(d, QStringLiteral("\"EXPEDIÇÃO\"")));
    EXPECT_TRUE(tem(d, QStringLiteral("\"PRODUÇÃO\"")));
    EXPECT_TRUE(tem(d, QStringLiteral("erg_ch01 [")) && tem(d, QStringLiteral("erg_ch02 [")));
    const qsizetype ch1 = d.indexOf(QStringLiteral("erg_ch01 ["));
    const qsizetype ch2 = d.indexOf(QStringLiteral("erg_ch02 ["));
    EXPECT_TRUE(d.mid(ch1, d.indexOf(QLatin1Char('\n'), ch1) - ch1).contains(QStringLiteral("\"1\"")));
    EXPECT_TRUE(d.mid(ch2, d.indexOf(QLatin1Char('\n'), ch2) - ch2).contains(QStringLiteral("\"2\"")));
    EXPECT_TRUE(tem(d, QStringLiteral("\"04.01.001\"")));
    EXPECT_TRUE(tem(d, QStringLiteral("\"ERGONÔMICOS - BIOMECÂNICOS\"")));
    EXPECT_TRUE(tem(d, QStringLiteral("Medidas de controle: RODÍZIO DE TAREFAS")));
}

// Last year's PGR reprinted from its base year: its own caption, period and
// date of elaboration on the cover, after the older-revision question.
TEST_F(PGRImpresso, AnOlderRevisionIsReprintedFromItsBaseYear)
{
    InventarioPGR::defineElaboradoEm(db(), rev); // 01/03/2024, while it is the latest
    CopiasPGR::DadosNovaRevisao n;
    n.mes = 3;
    n.ano = 2025;
    n.descricao = QStringLiteral("REVISÃO ANUAL");
    CopiasPGR::criaRevisao(db(), cli, QStringLiteral("CONSULTORIA"), n, QDate(2025, 3, 10));

    ImpressaoPGR::Pedido p = pedido(Assistente::PgrCapa, { "cgControleRevisoes" });
    const QString atual = texto(DocumentoPGR::monta(*prepara(p)));
    EXPECT_TRUE(tem(atual, QStringLiteral("REVISÃO: MARÇO/2025 (REVISÃO ANUAL)")));
    const QString elaboradoAtual = QStringLiteral("Elaborado em: ")
        + Assistente::dataElaboracaoPGR(db(), PGR::ultimoPGR(db(), cli)).toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_TRUE(tem(atual, elaboradoAtual)) << atual.toStdString();
    p.anoBase = 2024;
    EXPECT_TRUE(ImpressaoPGR::verifica(db(), p).perguntaRevisao);
    auto doc = prepara(p);
    EXPECT_EQ(doc->ctx.dataIniPGR, QDate(2024, 3, 1));
    const QString d = DocumentoPGR::monta(*doc).dump();
    EXPECT_TRUE(tem(d, QStringLiteral("REVISÃO: MARÇO/2024 (INICIAL)"))) << d.toStdString();
    EXPECT_FALSE(tem(d, QStringLiteral("REVISÃO ANUAL")));
    const QString capa = texto(DocumentoPGR::monta(*doc));
    EXPECT_TRUE(tem(capa, QStringLiteral("Elaborado em: 01/03/2024"))) << capa.toStdString();
    EXPECT_FALSE(tem(capa, elaboradoAtual));
}

// "Imprimir como AET": the map lists every agent whose group its slices draw.
TEST_F(PGRImpresso, AetRiskMapListsTheAgentsOfItsSlices)
{
    ImpressaoPGR::Pedido p = pedido(Assistente::PgrMapaRisco, { "cgPGRAET" });
    auto doc = prepara(p);
    // Only the ergonomic rows in the inventory ...
    for (const DadosPGR::LinhaInventario& l : doc->dados.inventario)
        EXPECT_TRUE(l.semRisco || l.idRisco == QLatin1String("E")) << l.descAgente.toStdString();
    const QString d = DocumentoPGR::monta(*doc).dump();
    // ... but the noise is a slice of the large circle and is listed beside it.
    EXPECT_TRUE(tem(d, QStringLiteral("(F) -RUÍDO CONTÍNUO"))) << d.toStdString();
    EXPECT_TRUE(tem(d, QStringLiteral("(E) -LEVANTAMENTO DE PESO")));
}

// Risks brought in from the PCMSO's groups print on the map with their
// agent's letter, as the editor's own rows do.
TEST_F(PGRImpresso, RisksImportedFromThePCMSOPrintTheirLetterOnTheMap)
{
    auto& c = db();
    const int montagem = zktest::makeSector(c, cli, { { "DESCRICAO", "MONTAGEM" } });
    const ContextoEscopo ctx = zktest::escopo::anoBase(c, cli, 2024);
    const int montador = zktest::makeFunction(c, cli, { { "DESCRICAO", "MONTADOR" } });
    const int grupo = zktest::escopo::grupo(c, ctx, montagem, QStringLiteral("MONTAGEM"), { montador });
    zktest::escopo::agente(c, grupo, QStringLiteral("F"), 10, QStringLiteral("A"));
    const QList<ImportacaoPCMSO::Grupo> grupos = ImportacaoPCMSO::grupos(c, cli);
    ASSERT_EQ(grupos.size(), 1);
    EXPECT_EQ(ImportacaoPCMSO::importa(c, rev, grupos).riscos, 1);
    const QString d = imprime(pedido(Assistente::PgrMapaRisco));
    EXPECT_FALSE(tem(d, QStringLiteral("() -"))) << d.toStdString();
    // The production group's noise and the imported one.
    EXPECT_EQ(d.count(QStringLiteral("(F) -RUÍDO CONTÍNUO")), 2) << d.toStdString();
}

// A chosen pre-annex file that cannot be read stops the print.
TEST_F(PGRImpresso, AnUnreadablePreAnnexFileStopsThePrint)
{
    const QString arquivo = tempDir() + QStringLiteral("/laudo.pdf");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("isto não é um PDF");
    f.close();
    PreAnexos::Vagas v;
    v[0] = PreAnexos::escolhido(arquivo, true);
    PreAnexos::grava(db(), cli, QStringLiteral("PGR"), v, PreAnexos::gravadas(db(), cli, QStringLiteral("PGR")));
    auto doc = prepara(pedido(Assistente::PgrAnexos));
    EXPECT_EQ(doc->recusa, QString::fromUtf8("Erro ao processar arquivos do pré-anexos"));
}

// The delivery protocols: the combined one's text, the client's name after
// "Empresa: " without the panel's label, the preview titles.
TEST_F(PGRImpresso, DeliveryProtocolsPrintTheirTexts)
{
    auto doc = prepara(pedido(Assistente::PgrCapa));
    const QString combinado = texto(DocumentoPGR::protocolo(doc->ctx, true));
    for (const char* t : { "Temos o prazer de entregar-lhes, nesta data o PROGRAMA DE GERENCIAMENTO DE RISCOS - PGR",
             "declaro expressamente ter recebido as informações necessárias para sua implementação.",
             "Colocamo-nos à sua disposição pra quaisquer outras necessidades que se façam necessárias.",
             "Recebí em _______/_______/ ________.", "_________________________________\nACME METAIS\n",
             "seu período de vigência é 01/03/2024 A 28/02/2025." })
        EXPECT_TRUE(combinado.contains(QString::fromUtf8(t))) << t << "\n" << combinado.toStdString();
    EXPECT_FALSE(combinado.contains(QStringLiteral("Cliente:")));
    const QString pgr = texto(DocumentoPGR::protocolo(doc->ctx, false));
    EXPECT_TRUE(pgr.contains(QStringLiteral("Empresa: ACME METAIS\n"))) << pgr.toStdString();
    EXPECT_EQ(DocumentoPGR::tituloProtocolo(true), QStringLiteral("Protocolo de entrega do  PCMSO/PGR"));
    EXPECT_EQ(DocumentoPGR::tituloProtocolo(false), QStringLiteral("Protocolo de entrega do PGR"));
    EXPECT_EQ(DocumentoPGR::kTituloImpressao, QStringLiteral("Impressão do PGR"));
}

// The logo on the protocols follows the operator's choice for other reports.
TEST_F(PGRImpresso, ProtocolLogoFollowsTheOperatorsChoice)
{
    QImage logo(8, 4, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray png;
    QBuffer buf(&png);
    logo.save(&buf, "PNG");
    auto doc = prepara(pedido(Assistente::PgrCapa));
    const auto figura = [](const zk::report::PreparedReport& r) {
        for (const auto& pg : r.pages)
            for (const auto& i : pg.items)
                if (i.name == QLatin1String("pLogotipo"))
                    return i.image;
        return QImage();
    };
    for (const bool mostra : { false, true }) {
        doc->ctx.parametros.insert(QStringLiteral("LOGOTIPO_EMPRESA"), png);
        doc->ctx.parametros.insert(QStringLiteral("MOSTRAR_LOGOTIPO_OUTROS_REL"), mostra ? 1 : 0);
        for (const bool comPCMSO : { false, true }) {
            const QImage i = figura(DocumentoPGR::protocolo(doc->ctx, comPCMSO));
            EXPECT_EQ(i.isNull() ? QSize() : i.size(), mostra ? QSize(8, 4) : QSize()) << mostra << comPCMSO;
        }
    }
}

} // namespace
