// The page rules of the PGR document: the rating words and colours, the
// group colours, the month marks of the plan strips, the logos and
// signatures, and the pre-annex pictures; then the shipped templates laid
// out over a small prepared PGR, compared with golden dumps that carry
// each object's colours (the inventory of one GHE and a sector without
// risks, the PDCA and 5W2H plans, the risk map, the committee page of a
// rural and of a mining client, and the combined delivery protocol).
#include "documents/BandasPGR.h"
#include "documents/DocumentoPGR.h"

#include "platform/report/Render.h"
#include "platform/report/Template.h"
#include "support/Referencia.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

namespace {

namespace B = BandasPGR;
namespace V = VariaveisPGR;
using zk::report::BandDef;
using zk::report::ObjectDef;
using zk::report::ObjectEvent;
using zk::report::PreparedReport;
using zk::report::ReportData;
using zk::report::Template;

QString hex(const QColor& c)
{
    return c.isValid() ? c.name(QColor::HexRgb).toUpper() : QStringLiteral("-");
}

// The engine's dump with each item's fill and text colour.
QString dump(const PreparedReport& r)
{
    QStringList linhas = r.dump().split(QLatin1Char('\n'));
    int i = 0;
    QStringList out;
    for (const auto& p : r.pages) {
        while (i < linhas.size() && !linhas.at(i).startsWith(QLatin1String("  ")))
            out << linhas.at(i++);
        for (const auto& it : p.items) {
            QString l = linhas.value(i++);
            if (it.fill.isValid() || it.color != QColor(Qt::black))
                l += QStringLiteral(" {fill %1 color %2}").arg(hex(it.fill), hex(it.color));
            out << l;
        }
    }
    while (i < linhas.size())
        out << linhas.at(i++);
    return out.join(QLatin1Char('\n'));
}

Template paginas(const QString& nome, const QStringList& visiveis)
{
    Template t = Template::load(nome);
    for (auto& p : t.pages)
        p.visible = visiveis.contains(p.name);
    return t;
}

QImage imagem(int w, int h, Qt::GlobalColor cor)
{
    QImage i(w, h, QImage::Format_RGB32);
    i.fill(cor);
    return i;
}

TEST(BandasPGR, RatingWordsAndColours)
{
    const struct {
        const char *g, *e, *p;
        const char *severidade, *fundoSev, *fonteSev, *impacto, *fundoImp, *fonteImp, *prazo, *fundoPrazo, *fontePrazo;
    } casos[] = {
        { "1", "1", "1", "Negligenciável", "#008000", "#FFFFFF", "Baixo", "#4ACD12", "#000000", "Aceitável", "#FFFFFF",
            "#008000" },
        { "2", "4", "3", "Grave", "#FFFF00", "#000000", "Moderado", "#FF8000", "#000000", "< 06 (seis) meses",
            "#808080", "#FFFFFF" },
        { "5", "5", "5", "Crítico", "#FE0101", "#FFFFFF", "Significativo", "#FE0101", "#FFFFFF", "Paralização",
            "#000000", "#FFFFFF" },
        { "3", "4", "1", "Muito Grave", "#FF8000", "#000000", "Tolerável", "#FFFF00", "#000000", "< 01 (um) ano",
            "#C0C0C0", "#000000" },
        // Nothing rated: 1, 1 and 1.
        { "", "", "", "Negligenciável", "#008000", "#FFFFFF", "Baixo", "#4ACD12", "#000000", "Aceitável", "#FFFFFF",
            "#008000" },
    };
    for (const auto& c : casos) {
        const B::Avaliacao a = B::avalia({ { QStringLiteral("AVALIA_RESULT_G"), QString::fromLatin1(c.g) },
            { QStringLiteral("AVALIA_RESULT_E"), QString::fromLatin1(c.e) },
            { QStringLiteral("AVALIA_RESULT_P"), QString::fromLatin1(c.p) } });
        const auto& r = a.resultado;
        const std::string caso = std::string(c.g) + c.e + c.p;
        EXPECT_EQ(r.palavraSeveridade(), QString::fromUtf8(c.severidade)) << caso;
        EXPECT_EQ(hex(r.corSeveridade), QLatin1String(c.fundoSev)) << caso;
        EXPECT_EQ(hex(r.corSeveridadeFonte), QLatin1String(c.fonteSev)) << caso;
        EXPECT_EQ(r.impacto, QString::fromUtf8(c.impacto)) << caso;
        EXPECT_EQ(hex(r.corImpacto), QLatin1String(c.fundoImp)) << caso;
        EXPECT_EQ(hex(r.corImpactoFonte), QLatin1String(c.fonteImp)) << caso;
        EXPECT_EQ(r.prazo, QString::fromUtf8(c.prazo)) << caso;
        EXPECT_EQ(hex(r.corPrazo), QLatin1String(c.fundoPrazo)) << caso;
        EXPECT_EQ(hex(r.corPrazoFonte), QLatin1String(c.fontePrazo)) << caso;
    }
}

TEST(BandasPGR, GroupColoursByLetterAndWord)
{
    const struct {
        const char *letra, *palavra, *cor;
    } casos[] = { { "F", "FÍSICO", "#008000" }, { "Q", "QUÍMICO", "#FF0000" }, { "B", "BIOLÓGICO", "#800000" },
        { "E", "ERGONÔMICO", "#FFFF00" }, { "X", "MECÂNICO/ACIDENTE", "#000080" }, { "Z", "OUTRO", "#FFFFFF" },
        { "", "", "#FFFFFF" } };
    for (const auto& c : casos) {
        EXPECT_EQ(hex(B::corGrupo(QString::fromLatin1(c.letra))), QLatin1String(c.cor)) << c.letra;
        EXPECT_EQ(hex(B::corGrupoPalavra(QString::fromUtf8(c.palavra))), QLatin1String(c.cor)) << c.palavra;
    }
}

TEST(BandasPGR, MonthMarksAcrossAYearEndAndTheTwoLineLabels)
{
    const QStringList legendas = DadosPGR::legendasMeses(QDate(2024, 11, 1));
    ASSERT_EQ(legendas.size(), 24);
    EXPECT_EQ(legendas.first(), QStringLiteral("NOV/2024"));
    EXPECT_EQ(legendas.last(), QStringLiteral("OUT/2026"));
    const auto marcas = [&](const char* ini, const char* fim) {
        QStringList l;
        for (const QString& m : legendas)
            if (B::marcaMes(m, QLatin1String(ini), QLatin1String(fim)))
                l << m;
        return l;
    };
    EXPECT_EQ(marcas("202412", "202502"),
        (QStringList { QStringLiteral("DEZ/2024"), QStringLiteral("JAN/2025"), QStringLiteral("FEV/2025") }));
    EXPECT_TRUE(marcas("202701", "202703").isEmpty());
    EXPECT_TRUE(marcas("202412", "").isEmpty());
    EXPECT_EQ(marcas("", "202412"), (QStringList { QStringLiteral("NOV/2024"), QStringLiteral("DEZ/2024") }));
    EXPECT_EQ(B::legendaDuasLinhas(QStringLiteral("FEV/2025")), QStringLiteral("FEV\r2025"));
}

// A small prepared PGR: one sector with a GHE of two risks, one sector
// without risks, a plan of two actions (one across the year end), one
// generic action and the map row of the GHE.
struct Fixture {
    DadosPGR::Dados dados;
    V::Contexto ctx;
    Assistente::Opcoes opcoes;

    Fixture()
    {
        using DadosPGR::LinhaInventario;
        const QString ag = DadosPGR::agrupamento(QStringLiteral("ADMINISTRAÇÃO"), QStringLiteral("GHE 01"));
        LinhaInventario r1;
        r1.idSetor = 1;
        r1.idGhe = 1;
        r1.descSetor = QStringLiteral("ADMINISTRAÇÃO");
        r1.descGhe = QStringLiteral("GHE 01");
        r1.agrupamento = ag;
        r1.idAgente = 10;
        r1.descAgente = QStringLiteral("RUÍDO CONTÍNUO");
        r1.idRisco = QStringLiteral("F");
        r1.descRisco = QStringLiteral("FÍSICO");
        r1.riscoOrd = 1;
        r1.descPerigo = QStringLiteral("MÁQUINAS");
        r1.mapaDeRisco = QStringLiteral("G");
        r1.tipoAvaliacao = QStringLiteral("Quantitativa");
        r1.descUnidade = QStringLiteral(" Decibel (A) (dB(A))");
        r1.campos = { { QStringLiteral("AVALIA_RESULT_G"), QStringLiteral("2") },
            { QStringLiteral("AVALIA_RESULT_E"), QStringLiteral("4") },
            { QStringLiteral("AVALIA_RESULT_P"), QStringLiteral("3") },
            { QStringLiteral("PERFIL_EXP_TIPO_AVALIACAO"), QStringLiteral("Quantitativa") },
            { QStringLiteral("PERFIL_EXP_INTENS_CONC"), 85.5 },
            { QStringLiteral("MED_CONT_EXIST_POAD"), QStringLiteral("S") },
            { QStringLiteral("MED_CONT_EXIST_EPI"), QStringLiteral("S") },
            { QStringLiteral("MED_CONT_EXIST_EPI_EFICAZ"), QStringLiteral("N") },
            { QStringLiteral("NORMATIZACAO_LEI_NR_NBR"), QStringLiteral("NR-15") },
            { QStringLiteral("NORMATIZACAO_LIMITE_EXPOSICAO"), 85.0 },
            { QStringLiteral("PERFIL_EXP_TECNICA_UTIL"), QStringLiteral("DOSIMETRIA") },
            { QStringLiteral("OBS_INFORMACOES_ADICIONAIS"), QStringLiteral("  ") } };
        LinhaInventario r2 = r1;
        r2.idAgente = 11;
        r2.descAgente = QStringLiteral("POSTURA INADEQUADA");
        r2.idRisco = QStringLiteral("E");
        r2.descRisco = QStringLiteral("ERGONÔMICO");
        r2.riscoOrd = 4;
        r2.mapaDeRisco = QStringLiteral("P");
        r2.tipoAvaliacao = QStringLiteral("Qualitativa");
        r2.campos = { { QStringLiteral("NORMATIZACAO_LEI_NR_NBR"), QStringLiteral("NR-17") } };
        LinhaInventario sem;
        sem.idSetor = 2;
        sem.descSetor = QStringLiteral("ALMOXARIFADO");
        sem.agrupamento = DadosPGR::agrupamento(sem.descSetor, QString());
        sem.semRisco = true;
        sem.descGhe = QStringLiteral("SEM_RISCOS");
        dados.inventario = { r1, r2, sem };
        DadosPGR::ExisteRiscos s1 { 1, 0, { true, false, false, true, false } };
        DadosPGR::ExisteRiscos g1 { 1, 1, { true, false, false, true, false } };
        dados.setoresRiscos = { s1 };
        dados.ghesRiscos = { g1 };

        LinhaInventario m = r1;
        m.flags[0] = { false, false, false, true, false }; // small: ergonomic
        m.flags[2] = { true, false, false, false, false }; // large: physical
        dados.mapa = { m };
        dados.riscosMapa = { r1, r2 };

        DadosPGR::LinhaPlano p1;
        p1.descSetor = r1.descSetor;
        p1.descGhe = r1.descGhe;
        p1.agrupamento = ag;
        p1.idRisco = QStringLiteral("F");
        p1.descRisco = QStringLiteral("FÍSICO");
        p1.descAgente = r1.descAgente;
        p1.descAcao = QStringLiteral("ENCLAUSURAR O COMPRESSOR");
        p1.nomeResponsavel = QStringLiteral("JOÃO");
        p1.periodo = *DadosPGR::periodo(QStringLiteral("202412"), QStringLiteral("202502"));
        p1.campos = { { QStringLiteral("PRAZO_CONCLUSAO_ANO_MES_0"), QStringLiteral("202412") },
            { QStringLiteral("PRAZO_CONCLUSAO_ANO_MES"), QStringLiteral("202502") } };
        DadosPGR::LinhaPlano p2 = p1;
        p2.idRisco = QStringLiteral("Z");
        p2.descRisco = QStringLiteral("OUTRO");
        p2.descAcao = QStringLiteral("REVISAR O PROCEDIMENTO");
        p2.periodo = *DadosPGR::periodo(QStringLiteral("202701"), QStringLiteral("202702"));
        p2.campos = { { QStringLiteral("PRAZO_CONCLUSAO_ANO_MES_0"), QStringLiteral("202701") },
            { QStringLiteral("PRAZO_CONCLUSAO_ANO_MES"), QStringLiteral("202702") } };
        dados.plano = { p1, p2 };
        DadosPGR::LinhaGenerica gen;
        gen.descAcao = QStringLiteral("TREINAMENTO ANUAL");
        gen.periodo = *DadosPGR::periodo(QStringLiteral("202501"), QStringLiteral("202501"));
        gen.campos = { { QStringLiteral("PRAZO_CONCLUSAO_ANO_MES_0"), QStringLiteral("202501") },
            { QStringLiteral("PRAZO_CONCLUSAO_ANO_MES"), QStringLiteral("202501") } };
        dados.genericas = { gen };
        dados.mesesPlano = DadosPGR::legendasMeses(QDate(2024, 11, 1));
        dados.mesesGenericas = dados.mesesPlano;

        // The GHE's lists: only its third photo, one protective equipment
        // (another GHE's stays out) and a noise and an illuminance measurement.
        B::ListasGHE::Fotos fotos;
        fotos.foto[2] = imagem(20, 10, Qt::gray);
        fotos.titulo[2] = QStringLiteral("FACHADA");
        listas.fotos.insert(ag, fotos);
        const QString outro = DadosPGR::agrupamento(QStringLiteral("ADMINISTRAÇÃO"), QStringLiteral("GHE 02"));
        listas.epis = { { { QStringLiteral("AGRUPAMENTO"), ag },
                            { QStringLiteral("Descricao"), QStringLiteral("PROTETOR AURICULAR") },
                            { QStringLiteral("CA"), QStringLiteral("12345") } },
            { { QStringLiteral("AGRUPAMENTO"), outro }, { QStringLiteral("Descricao"), QStringLiteral("LUVA") },
                { QStringLiteral("CA"), QStringLiteral("1") } } };
        listas.avaliacoes = { { { QStringLiteral("AGRUPAMENTO"), ag },
                                  { QStringLiteral("TIPO_MEDICAO"), QStringLiteral("RUÍDO") },
                                  { QStringLiteral("LOCAL_AVALIADO"), QStringLiteral("OFICINA") },
                                  { QStringLiteral("VALOR_MEDIDO"), QStringLiteral("85") },
                                  { QStringLiteral("VALOR_MEDIDO_UNIDADE"), QStringLiteral("dB(A)") },
                                  { QStringLiteral("TEMPO_EXPOSICAO"), QStringLiteral("8h") },
                                  { QStringLiteral("LIMITE_HORAS"), QStringLiteral("8") } },
            { { QStringLiteral("AGRUPAMENTO"), ag }, { QStringLiteral("TIPO_MEDICAO"), QStringLiteral("ILUMINÂNCIA") },
                { QStringLiteral("LOCAL_AVALIADO"), QStringLiteral("ESCRITÓRIO") },
                { QStringLiteral("VALOR_MEDIDO"), QStringLiteral("300") },
                { QStringLiteral("EXIGIDO"), QStringLiteral("500") },
                { QStringLiteral("VALOR_EXIGIDO_UNIDADE"), QStringLiteral("lux") },
                { QStringLiteral("LUZ_NATURAL"), QStringLiteral("Sim") },
                { QStringLiteral("LUZ_ARTIFICIAL"), QStringLiteral("Não") },
                { QStringLiteral("LUZ_SUPLEMENTAR"), QStringLiteral("Não") } } };

        ctx.opcoes = &opcoes;
        ctx.cliente = { { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("ACME [MATRIZ] LTDA") },
            { QStringLiteral("CNPJ_CPF"), QStringLiteral("11222333000181") },
            { QStringLiteral("RESPONSAVEL"), QStringLiteral("MARIA") } };
        ctx.clinica = { { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CLÍNICA MODELO") },
            { QStringLiteral("ENDERECO"), QStringLiteral("RUA A") },
            { QStringLiteral("BAIRRO"), QStringLiteral("CENTRO") },
            { QStringLiteral("ESTADO"), QStringLiteral("SP") } };
        ctx.cidadeClinica = QStringLiteral("SÃO PAULO");
        ctx.legendaCliente = QStringLiteral("000123 - ACME [MATRIZ] LTDA");
        ctx.dataAtual = QDate(2025, 1, 15);
        ctx.dataIniPGR = QDate(2024, 11, 1);
        ctx.dataFimPGR = QDate(2026, 10, 31);
        ctx.pcmsoIni = QDate(2025, 1, 1);
        ctx.pcmsoFim = QDate(2025, 12, 31);
        ctx.efeitosAgente = { { 10, QStringLiteral("PERDA AUDITIVA") } };
    }

    B::ListasGHE listas;

    B::Entrada entrada() { return B::Entrada { &dados, &ctx, {}, {}, { { 1, { 2, 3 } } }, {}, listas }; }
};

PreparedReport monta(Fixture& f, const QString& modelo, const QStringList& visiveis, B::Entrada e)
{
    Template t = paginas(modelo, visiveis);
    B::Regras regras(std::move(e));
    ReportData d;
    d.now = QDateTime(QDate(2025, 1, 15), QTime(10, 0));
    regras.liga(d);
    (void)f;
    return zk::report::build(t, d);
}

TEST(BandasPGRPaginas, InventoryOfOneGHEAndASectorWithoutRisks)
{
    Fixture f;
    const PreparedReport rel = monta(f, QStringLiteral("frxPGR"), { QStringLiteral("Inventario") }, f.entrada());
    if (!qEnvironmentVariableIsEmpty("ZK_D13H_PNG"))
        zk::report::renderPage(rel.pages.first()).save(qEnvironmentVariable("ZK_D13H_PNG"));
    const QString d = dump(rel);
    zktest::confereReferencia(QStringLiteral("tests/documents/golden"), QStringLiteral("PGRInventario"), d);
    // The sector without risks prints its header and the absence alone.
    const int sem = d.indexOf(QStringLiteral("ALMOXARIFADO"));
    ASSERT_GT(sem, 0);
    EXPECT_TRUE(d.mid(sem).contains(QStringLiteral("AUSÊNCIA DE RISCOS OCUPACIONAIS")));
    EXPECT_FALSE(d.mid(sem).contains(QStringLiteral("GHE:")));
    EXPECT_FALSE(d.mid(sem).contains(QStringLiteral("mRiscoInventario")));
    // Nor the group flags, which would be the sector before's.
    EXPECT_FALSE(d.mid(sem).contains(QStringLiteral("mSetorFisico")));
    // Only the third photo of the GHE, with its title; the other GHE's equipment stays out.
    EXPECT_TRUE(d.contains(QStringLiteral("picture foto3PGR")));
    EXPECT_FALSE(d.contains(QStringLiteral("foto1PGR")));
    EXPECT_TRUE(d.contains(QStringLiteral("\"FACHADA\"")));
    EXPECT_FALSE(d.contains(QStringLiteral("LUVA")));
    // Built twice, the same pages.
    Fixture g;
    EXPECT_EQ(dump(monta(g, QStringLiteral("frxPGR"), { QStringLiteral("Inventario") }, g.entrada())), d);
}

TEST(BandasPGRPaginas, PDCAAnd5W2HPlans)
{
    Fixture f;
    const QString pdca = dump(monta(f, QStringLiteral("frxPGR"), { QStringLiteral("PlanodeAcaoPDCA") }, f.entrada()));
    zktest::confereReferencia(QStringLiteral("tests/documents/golden"), QStringLiteral("PGRPlanoPDCA"), pdca);
    // The first action marks DEZ/2024 .. FEV/2025 (marks 8 to 10), the second none.
    static const QRegularExpression marca(QStringLiteral(" frame (PicturePGR\\d+) "));
    QStringList marcas;
    for (auto it = marca.globalMatch(pdca); it.hasNext();)
        marcas << it.next().captured(1);
    EXPECT_EQ(marcas,
        (QStringList { QStringLiteral("PicturePGR8"), QStringLiteral("PicturePGR9"), QStringLiteral("PicturePGR10") }));
    EXPECT_TRUE(pdca.contains(QStringLiteral("\"DEZ | 2024\"")));

    Fixture g;
    zktest::confereReferencia(QStringLiteral("tests/documents/golden"), QStringLiteral("PGRPlano5W2H"),
        dump(monta(g, QStringLiteral("frxPGR"), { QStringLiteral("PlanodeAcao5W2H") }, g.entrada())));
}

TEST(BandasPGRPaginas, RiskMapOfTheGHE)
{
    Fixture f;
    const QString d = dump(monta(f, QStringLiteral("frxPGR"), { QStringLiteral("MapaRisco1") }, f.entrada()));
    zktest::confereReferencia(QStringLiteral("tests/documents/golden"), QStringLiteral("PGRMapaRisco"), d);
    EXPECT_TRUE(d.contains(QStringLiteral("\"Masculino: 3  Feminino: 2  Total: 5\"")));
}

TEST(BandasPGRPaginas, CommitteePageOfARuralAndOfAMiningClient)
{
    const struct {
        const char *tipo, *nome;
        int qtd;
    } casos[] = { { "R", "PGRCipaRural", 80 }, { "M", "PGRCipaMineracao", 300 } };
    for (const auto& c : casos) {
        Fixture f;
        f.ctx.qtdFunc = QString::number(c.qtd);
        f.ctx.cliente.insert(QStringLiteral("TIPO_CIPA"), QString::fromLatin1(c.tipo));
        zktest::confereReferencia(QStringLiteral("tests/documents/golden"), QString::fromLatin1(c.nome),
            dump(monta(f, QStringLiteral("frxPGR"), { QStringLiteral("Dimensionamento") }, f.entrada())));
    }
}

TEST(BandasPGRPaginas, CombinedProtocolPrintsThePeriodAndTheNameLiterally)
{
    Fixture f;
    f.ctx.caminhoPCMSO = true;
    const QString d = dump(DocumentoPGR::protocolo(f.ctx, true));
    zktest::confereReferencia(QStringLiteral("tests/documents/golden"), QStringLiteral("PGRProtocoloPCMSO_PGR"), d);
    // The period used to print blank; a "[" of the client's name prints as such.
    EXPECT_TRUE(d.contains(QStringLiteral("01/01/2025 A 31/12/2025")));
    EXPECT_TRUE(d.contains(QStringLiteral("ACME [MATRIZ] LTDA")));

    Fixture g;
    const QString pgr = dump(DocumentoPGR::protocolo(g.ctx, false));
    EXPECT_TRUE(pgr.contains(QStringLiteral("01/11/2024 A 31/10/2026")));
}

// One picture object through the rules.
ObjectDef poe(B::Regras& r, const char* nome)
{
    ObjectDef o;
    o.kind = zk::report::ObjectKind::Picture;
    o.name = QLatin1String(nome);
    BandDef b;
    ReportData d;
    ObjectEvent e { o, b, d };
    r.frxGeralBeforePrint(e);
    return o;
}

// A generating build records every section it prints once, with the page
// its band landed on: the company data as sub-items of one item, the
// once-only sections once, both risk-map pages as one line. Its own contents
// page shows none of them; the next print lists them there.
TEST(BandasPGRPaginas, TheTableOfContentsRecordedOnceThenPrinted)
{
    const QStringList secoes { QStringLiteral("Sumario"), QStringLiteral("ContraCapa"), QStringLiteral("introducao"),
        QStringLiteral("TextoPadrao"), QStringLiteral("CapaInventario"), QStringLiteral("Inventario"),
        QStringLiteral("pgAEP"), QStringLiteral("CapaPlanoDeAcao"), QStringLiteral("PlanodeAcaoPDCA"),
        QStringLiteral("MapaRisco1"), QStringLiteral("MapaRisco2"), QStringLiteral("CapaConclusao"),
        QStringLiteral("CapaAnexos") };
    Fixture f;
    QVector<Sumario::Linha> gravadas { { 9, QStringLiteral("Velha"), {}, 9, 0 } };
    B::Entrada e = f.entrada();
    e.tituloIntroducao = QStringLiteral("Apresentação");
    e.gravacao = &gravadas;
    const PreparedReport geradora = monta(f, QStringLiteral("frxPGR"), secoes, e);
    // The page each section's first object printed on.
    const auto pagina = [&](const char* objeto) {
        for (int i = 0; i < geradora.pages.size(); ++i)
            for (const auto& it : geradora.pages.at(i).items)
                if (it.name == QLatin1String(objeto))
                    return i + 1;
        return 0;
    };
    const struct {
        int item, subItem;
        const char *titulo, *subTitulo, *objeto;
    } esperadas[] = { { 1, 1, "Dados da Empresa", "Identificação", "mTitEmpresa" },
        { 1, 2, "Dados da Empresa", "Responsável Legal", "Sumario_PGR_ResponsavelLegalEmpresa" },
        { 1, 3, "Dados da Empresa", "Responsáveis pela elaboração do PGR", "Sumario_PGR_ResponsaveisElaboracao" },
        { 2, 0, "Apresentação", "", "rxIntroducaoPGR" }, { 3, 0, "Introdução", "", "rxTextoPadraoPGR" },
        { 4, 0, "Inventário de Riscos", "", "mPlanilhaTitulo" },
        { 5, 0, "Análise Ergonômica Preliminar", "", "mTitAEP" }, { 6, 0, "Plano de Ação", "", "mTitCapaPlano" },
        { 7, 0, "Mapa de Risco", "", "mMapaTitulo" }, { 8, 0, "Conclusão", "", "mTitCapaConclusao" },
        { 9, 0, "Anexos", "", "mTitCapaAnexos" } };
    ASSERT_EQ(gravadas.size(), int(std::size(esperadas))) << geradora.dump().toStdString();
    for (int i = 0; i < gravadas.size(); ++i) {
        const auto& x = esperadas[i];
        const Sumario::Linha& l = gravadas.at(i);
        SCOPED_TRACE(x.objeto);
        EXPECT_EQ(l.item, x.item);
        EXPECT_EQ(l.subItem, x.subItem);
        EXPECT_EQ(l.tituloItem, QString::fromUtf8(x.titulo));
        EXPECT_EQ(l.tituloSubItem, QString::fromUtf8(x.subTitulo));
        EXPECT_GT(l.pagina, 1);
        EXPECT_EQ(l.pagina, pagina(x.objeto));
    }
    EXPECT_FALSE(geradora.pages.first().items.isEmpty());
    for (const auto& it : geradora.pages.first().items)
        EXPECT_FALSE(it.name.startsWith(QLatin1String("mSumario"))) << it.text.toStdString();

    // Built again, the same lines once.
    const QVector<Sumario::Linha> primeiras = gravadas;
    monta(f, QStringLiteral("frxPGR"), secoes, e);
    EXPECT_EQ(gravadas, primeiras);

    // The next print lists them; the company data with its sub-items.
    B::Entrada proxima = f.entrada();
    proxima.sumario = gravadas;
    std::reverse(proxima.sumario.begin(), proxima.sumario.end()); // read in any order
    const QString sumario = dump(monta(f, QStringLiteral("frxPGR"), { QStringLiteral("Sumario") }, proxima));
    zktest::confereReferencia(QStringLiteral("tests/documents/golden"), QStringLiteral("PGRSumario"), sumario);
}

TEST(BandasPGR, LogosAndSignaturesOnlyWhenAskedAndPresent)
{
    struct Caso {
        const char* descricao;
        int clientePPRA, outrosRel, logoAssinatura, clientePCMSO;
        bool logoClinica, logoCliente, assinaturaEng, ocultarResp;
        // pLogotipo, pTopoEmp001, pTopoCli001, PLogotipoRisco, pLogotipoCliente, pAssinaturaResp
        const char* visiveis;
        const char* riscoMostra; // "cli", "emp" or ""
    };
    const Caso casos[] = {
        { "all on", 1, 1, 0, 0, true, true, false, false, "111111", "cli" },
        { "no clinic logo", 1, 1, 0, 0, false, true, false, false, "001111", "cli" },
        { "client logos off, other reports on", 0, 1, 0, 0, true, true, false, false, "100111", "emp" },
        { "nothing stored", 1, 1, 0, 0, false, false, false, false, "000001", "" },
        { "signature mode", 1, 0, 1, 1, true, true, true, false, "111111", "cli" },
        // The legal representative's picture is left as designed with its option.
        { "signature mode without the PCMSO setting", 0, 0, 1, 0, true, true, true, true, "100001", "" },
    };
    for (const Caso& c : casos) {
        Fixture f;
        f.ctx.parametros = { { QStringLiteral("MOSTRAR_LOGOTIPO_CLIENTE_PPRA"), c.clientePPRA },
            { QStringLiteral("MOSTRAR_LOGOTIPO_OUTROS_REL"), c.outrosRel },
            { QStringLiteral("MOSTRAR_LOGOTIPO_CLIENTE_PCMSO"), c.clientePCMSO } };
        f.ctx.parametrosGerais = { { QStringLiteral("MOSTRAR_LOGO_ASSINATURA"), c.logoAssinatura } };
        if (c.ocultarResp)
            f.opcoes.marca(QStringLiteral("cgOcultarResponsavelLegal"), true);
        B::Entrada e = f.entrada();
        if (c.logoClinica)
            e.imagens.logoClinica = imagem(10, 10, Qt::red);
        if (c.logoCliente)
            e.imagens.logoCliente = imagem(12, 12, Qt::blue);
        if (c.assinaturaEng)
            e.imagens.assinaturaEngenheiroParametro = imagem(14, 14, Qt::green);
        e.imagens.assinaturaRespLegal = imagem(16, 16, Qt::black);
        B::Regras r(e);
        QString v;
        for (const char* n :
            { "pLogotipo", "pTopoEmp001", "pTopoCli001", "PLogotipoRisco", "pLogotipoCliente", "pAssinaturaResp" }) {
            const ObjectDef o = poe(r, n);
            if (!(c.ocultarResp && QLatin1String(n) == QLatin1String("pAssinaturaResp"))) {
                EXPECT_EQ(o.visible, !o.picture.isNull()) << c.descricao << " " << n;
            }
            v += o.visible ? QLatin1Char('1') : QLatin1Char('0');
        }
        EXPECT_EQ(v, QLatin1String(c.visiveis)) << c.descricao;
        // Numbers outside the header lists are not this rule's.
        EXPECT_TRUE(poe(r, "pTopoEmp015").visible) << c.descricao;
        const ObjectDef risco = poe(r, "PLogotipoRisco");
        const QString mostra = risco.picture.isNull() ? QString()
            : risco.picture.width() == 12             ? QStringLiteral("cli")
                                                      : QStringLiteral("emp");
        EXPECT_EQ(mostra, QLatin1String(c.riscoMostra)) << c.descricao;
        if (c.logoAssinatura && c.clientePCMSO) {
            EXPECT_EQ(poe(r, "pTopoCli001").picture.width(), 14) << c.descricao;
        }
    }
}

TEST(BandasPGR, SafetySignaturesOnlyWithTheOptionAndAnImage)
{
    const struct {
        std::initializer_list<const char*> marcadas;
        bool engImg, tecImg;
        const char* visiveis; // pAssinatura1..4
    } casos[] = {
        { { "labelEngenheiroSeguranca", "LabelTecSeguranca" }, true, true, "0000" },
        { { "cgImgAssinaturaCapaPPRA", "labelEngenheiroSeguranca" }, true, true, "1000" },
        { { "cgImgAssinaturaCapaPPRA", "LabelTecSeguranca" }, true, false, "0000" },
        { { "cgImgAssinaturaCapaPPRA", "labelEngenheiroSeguranca", "LabelTecSeguranca" }, true, true, "0011" },
        { { "cgImgAssinaturaCapaPPRA", "labelEngenheiroSeguranca", "LabelTecSeguranca" }, false, true, "0001" },
    };
    int i = 0;
    for (const auto& c : casos) {
        Fixture f;
        for (const char* k : c.marcadas)
            f.opcoes.marca(QLatin1String(k), true);
        B::Entrada e = f.entrada();
        if (c.engImg)
            e.imagens.assinaturaEngenheiro = imagem(5, 5, Qt::red);
        if (c.tecImg)
            e.imagens.assinaturaTecnico = imagem(6, 6, Qt::blue);
        B::Regras r(e);
        QString v;
        for (const char* n : { "pAssinatura1", "pAssinatura2", "pAssinatura3", "pAssinatura4" })
            v += poe(r, n).visible ? QLatin1Char('1') : QLatin1Char('0');
        EXPECT_EQ(v, QLatin1String(c.visiveis)) << i++;
    }
}

TEST(BandasPGR, PreAnnexPagesShowOnlyThePicturesOfThisRun)
{
    // A page list row naming a file elsewhere used to load that file.
    QTemporaryDir dir;
    const QString alheio = dir.filePath(QStringLiteral("pagina.png"));
    ASSERT_TRUE(imagem(40, 40, Qt::green).save(alheio));

    Fixture f;
    B::Entrada e = f.entrada();
    e.preAnexos = { { 1, imagem(30, 20, Qt::red) } };
    Template t = paginas(QStringLiteral("frxPGR"), { QStringLiteral("PreAnexos") });
    for (auto& p : t.pages)
        for (auto& b : p.bands)
            if (ObjectDef* o = b.object(QStringLiteral("ImgPDF")))
                o->pictureField = QStringLiteral("mdPDFs.CaminhoDaFoto");
    B::Regras regras(e);
    ReportData d;
    regras.liga(d);
    auto pdfs = std::make_shared<zk::report::MemoryTable>(
        QStringList { QStringLiteral("Item"), QStringLiteral("CaminhoDaFoto") });
    pdfs->appendRow({ 1, alheio });
    pdfs->appendRow({ 2, alheio });
    d.addDataSet(B::kPDFs, pdfs);
    const PreparedReport r = zk::report::build(t, d);
    ASSERT_EQ(r.pageCount(), 2);
    QList<QImage> vistas;
    for (const auto& p : r.pages)
        for (const auto& it : p.items)
            if (it.name == QLatin1String("ImgPDF"))
                vistas << it.image;
    ASSERT_EQ(vistas.size(), 2);
    EXPECT_EQ(vistas.at(0).size(), QSize(30, 20));
    EXPECT_EQ(vistas.at(0).pixelColor(1, 1), QColor(Qt::red));
    EXPECT_TRUE(vistas.at(1).isNull());
}

// The table of contents' names are the template's: a renamed section would
// stop recording without a word.
TEST(BandasPGR, EveryTableOfContentsNameIsInTheTemplate)
{
    const Template t = Template::load(QStringLiteral("frxPGR"));
    QStringList nomes = Sumario::objetosPGR();
    nomes << QStringLiteral("grSumarioPGR") << QStringLiteral("MasterDataSumarioPGR")
          << QStringLiteral("filhaSumarioPGR");
    for (const QString& n : std::as_const(nomes))
        EXPECT_TRUE(t.object(n) || t.band(n)) << n.toStdString();
    const BandDef* dados = t.band(QStringLiteral("MasterDataSumarioPGR"));
    ASSERT_TRUE(dados);
    EXPECT_EQ(dados->dataSet, B::kSumario);
}

// Every free variable of the shipped templates has a rule, so a misspelt
// name fails here instead of printing blank.
TEST(BandasPGR, EveryVariableOfTheTemplatesIsAnswered)
{
    const QStringList conhecidos = V::Resolvedor::nomes();
    static const QRegularExpression item(QStringLiteral("\\[([A-Za-z_0-9]+)\\]"));
    for (const char* modelo : { "frxPGR", "frxProtocoloPGR", "frxProtocoloPCMSO_PGR" }) {
        const Template t = Template::load(QLatin1String(modelo));
        const auto confere = [&](const QVector<ObjectDef>& objetos) {
            for (const ObjectDef& o : objetos)
                for (auto it = item.globalMatch(o.text); it.hasNext();) {
                    const QString n = it.next().captured(1);
                    if (n != QLatin1String("Page") && n != QLatin1String("TotalPages")) {
                        EXPECT_TRUE(conhecidos.contains(n))
                            << modelo << " " << o.name.toStdString() << " " << n.toStdString();
                    }
                }
        };
        for (const auto& p : t.pages)
            for (const auto& b : p.bands) {
                confere(b.objects);
                for (const auto& g : b.groups)
                    confere(g.header.objects);
            }
    }
}

} // namespace
