// The data the PGR document prints: the derived words and keys as tables of
// cases, then a small PGR saved through the inventory's own editors (two
// sectors with risks, one without, one deactivated, one left out of the
// PGR) read back as the inventory, the map rows, the plan, the generic
// actions and the AEP matrix, in full, AET mode and with a sector chosen.
#include "documents/DadosPGR.h"

#include "documents/Contagens.h"

#include "pgr/InventarioPGR.h"
#include "pgr/PerigosRiscos.h"
#include "pgr/PlanoAcao.h"
#include "pgr/RevisoesPGR.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QSqlRecord>

#include <gtest/gtest.h>

namespace {

namespace D = DadosPGR;
namespace Sql = zk::data::Sql;

// A period runs from the first day of its start month to the last day of its end month. The
// duration text cannot be had from the number of months alone: March to May gives "3 mes(es) ",
// yet January to March, also three whole months, gives "2 mes(es) 30 dia(s) ". The trailing blank
// belongs to the text.
TEST(DadosPGRDerivados, PeriodsGiveTheFirstAndLastDayAndTheDurationText)
{
    const struct {
        const char *ini, *fim;
        QDate dIni, dFim;
        const char* duracao;
    } casos[] = {
        { "202403", "202405", { 2024, 3, 1 }, { 2024, 5, 31 }, "3 mes(es) " },
        { "202401", "202403", { 2024, 1, 1 }, { 2024, 3, 31 }, "2 mes(es) 30 dia(s) " },
        { "202401", "202512", { 2024, 1, 1 }, { 2025, 12, 31 }, "1 ano(s) 11 mes(es) 30 dia(s) " },
    };
    for (const auto& c : casos) {
        const auto p = D::periodo(QString::fromLatin1(c.ini), QString::fromLatin1(c.fim));
        // Stops the test on an empty result, since the lines below dereference it.
        ASSERT_TRUE(p) << c.ini;
        EXPECT_EQ(p->inicio, c.dIni) << c.ini;
        EXPECT_EQ(p->fim, c.dFim) << c.ini;
        EXPECT_EQ(p->duracao, QString::fromLatin1(c.duracao)) << c.ini;
    }
    // Empty and malformed months are refused alike (a malformed one used
    // to stop the whole print with an exception).
    for (const char* errado : { "", "      ", "2024AB", "202413", "2024", "ABCDEF" }) {
        // Each bad value is tried at both ends against a good month at the other, so the refusal
        // must come from the bad one. Six blanks and "202413" have the right length, so a length
        // check alone would let them through.
        EXPECT_FALSE(D::periodo(QString::fromLatin1(errado), QStringLiteral("202405"))) << errado;
        EXPECT_FALSE(D::periodo(QStringLiteral("202401"), QString::fromLatin1(errado))) << errado;
    }
}

TEST(DadosPGRDerivados, GroupingKeyPadsEachDescriptionToEighty)
{
    // Twelve letters plus 68 zeros and six plus 74 give two halves of 80. The accented letters
    // count as one character each.
    const QString k = D::agrupamento(QStringLiteral("ADMINISTRAÇÃ"), QStringLiteral("GHE 01"));
    EXPECT_EQ(k.size(), 160);
    EXPECT_EQ(k, QStringLiteral("ADMINISTRAÇÃ") + QString(68, u'0') + QStringLiteral("GHE 01") + QString(74, u'0'));
    const QString longo(95, u'S');
    // A description longer than 80 is cut to 80, and an empty one adds nothing at all rather than
    // 80 zeros, so the key is then 80 long instead of 160.
    EXPECT_EQ(D::agrupamento(longo, QString()), QString(80, u'S'));
    EXPECT_EQ(D::agrupamento(QString(), QStringLiteral("X")), QStringLiteral("X") + QString(79, u'0'));
}

TEST(DadosPGRDerivados, UnitEvaluationAndGroupWords)
{
    // The code is a QVariant so that a null can be told from a blank text. Evaluation type "2"
    // gives "N/A" even with a known code such as 13, " 4" is read without its blank, and "31"
    // gives an empty text, not "N/A".
    const struct {
        QVariant codigo;
        const char* tipo;
        const char* unidade;
    } casos[] = {
        { QStringLiteral("13"), "1", " lux (lx)" },
        { QStringLiteral(" 4"), "1", " Decibel (A) (dB(A))" },
        { QStringLiteral("0"), "1", " Não Informada" },
        { QStringLiteral("13"), "2", "N/A" },
        { QVariant(), "1", "N/A" },
        // A blank code reads as none (it used to stop the print).
        { QStringLiteral(""), "1", "N/A" },
        { QStringLiteral("  "), "1", "N/A" },
        { QStringLiteral("31"), "1", "" },
    };
    for (const auto& c : casos)
        EXPECT_EQ(D::descUnidade(c.codigo, QString::fromLatin1(c.tipo)), QString::fromUtf8(c.unidade))
            << c.codigo.toString().toStdString() << " " << c.tipo;
    // An evaluation type that is null reads as qualitative; "1" is the value that gives the
    // quantitative word.
    EXPECT_EQ(D::tipoAvaliacao(QStringLiteral("1")), QStringLiteral("Quantitativa"));
    EXPECT_EQ(D::tipoAvaliacao(QStringLiteral("2")), QStringLiteral("Qualitativa"));
    EXPECT_EQ(D::tipoAvaliacao(QString()), QStringLiteral("Qualitativa"));
    // These numbers set the order of risks within a sector in the inventory. "M" and an empty
    // letter give 0, which sorts ahead of the five groups.
    const std::pair<const char*, int> ordens[]
        = { { "F", 1 }, { "Q", 2 }, { "B", 3 }, { "E", 4 }, { "X", 5 }, { "M", 0 }, { "", 0 } };
    for (const auto& [letra, ord] : ordens)
        EXPECT_EQ(D::riscoOrd(QString::fromLatin1(letra)), ord) << letra;
}

TEST(DadosPGRDerivados, MonthCaptionsRunTwentyFourMonthsFromTheStart)
{
    // The day of the start date plays no part: 20 November 2024 gives NOV/2024 first, and 23
    // months later the last caption is OUT/2026.
    const QStringList l = D::legendasMeses(QDate(2024, 11, 20));
    ASSERT_EQ(l.size(), 24);
    EXPECT_EQ(l.mid(0, 3), (QStringList { "NOV/2024", "DEZ/2024", "JAN/2025" }));
    EXPECT_EQ(l.at(3), QStringLiteral("FEV/2025"));
    EXPECT_EQ(l.at(4), QStringLiteral("MAR/2025"));
    EXPECT_EQ(l.last(), QStringLiteral("OUT/2026"));
}

TEST(DadosPGRDerivados, AepColumnsRunTenPerPageInSectorOrder)
{
    // Codes fall from 100 to 89 while the names fall from SETOR L to SETOR A, so sorting by code
    // happens to agree with sorting by name in reverse of the order of insertion.
    QList<D::FonteAEP> fontes;
    // Twelve sectors, named so their order differs from their codes.
    for (int i = 0; i < 12; ++i)
        fontes.append(
            { QStringLiteral("POSTURA"), QStringLiteral("09.01.001"), QStringLiteral("ERG"), QStringLiteral("POSTURA"),
                QStringLiteral("PAUSAS"), 100 - i, QStringLiteral("SETOR %1").arg(char('L' - i)) });
    // Uses code 100 again, the sector already named SETOR L above, so it must add a row to the
    // matrix but no thirteenth column.
    fontes.append(
        { QStringLiteral("REPETIÇÃO"), {}, {}, QStringLiteral("REPETICAO"), {}, 100, QStringLiteral("SETOR L") });
    QList<D::ColunaSetor> colunas;
    QList<D::LinhaAEP> aep;
    D::montaAEP(fontes, colunas, aep);
    ASSERT_EQ(colunas.size(), 12);
    // The item runs on through all the sectors while the column starts again on each page: SETOR
    // K, at index 10, is item 11, column 1 of page 2.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(colunas[i].desc, QStringLiteral("SETOR %1").arg(char('A' + i)));
        EXPECT_EQ(colunas[i].item, i + 1);
        EXPECT_EQ(colunas[i].coluna, i % 10 + 1);
        EXPECT_EQ(colunas[i].pagina, i / 10 + 1);
    }
    // POSTURA on both pages, REPETIÇÃO (sector L, item 12) on page 2 only.
    ASSERT_EQ(aep.size(), 3);
    // A description gets a row for a page when a sector on that page has it, so two descriptions
    // over two pages make three rows here and not four.
    EXPECT_EQ(std::pair(aep[0].paginaGrupo, aep[0].descricaoOrdenada), std::pair(1, QStringLiteral("POSTURA")));
    EXPECT_EQ(std::pair(aep[1].paginaGrupo, aep[1].descricaoOrdenada), std::pair(2, QStringLiteral("POSTURA")));
    EXPECT_EQ(std::pair(aep[2].paginaGrupo, aep[2].descricaoOrdenada), std::pair(2, QStringLiteral("REPETICAO")));
    for (int k = 0; k < 10; ++k)
        EXPECT_TRUE(aep[0].colunas[k].check) << k;
    // The array counts from 0 and coluna from 1: SETOR L is item 12 in column 2, so it is found at
    // colunas[1]. Position 2 has no sector on the second page and stays unticked.
    EXPECT_EQ(aep[1].colunas[1].item, 12);
    EXPECT_TRUE(aep[1].colunas[1].check);
    EXPECT_FALSE(aep[1].colunas[2].check);
    const D::LinhaAEP& rep = aep[2];
    EXPECT_EQ(rep.colunas[0].desc, QStringLiteral("SETOR K")); // named, not ticked
    EXPECT_FALSE(rep.colunas[0].check);
    // An unticked cell keeps item 0 even though its sector, SETOR K, is item 11 in the column
    // list.
    EXPECT_EQ(rep.colunas[0].item, 0);
    EXPECT_TRUE(rep.colunas[1].check);
    EXPECT_EQ(rep.colunas[1].item, 12);
    // The printed description keeps its accents, while the plain spelling stays in
    // descricaoOrdenada.
    EXPECT_EQ(rep.descricaoDetalhada, QStringLiteral("REPETIÇÃO"));
}

// Fixture that saves one small PGR before each test and offers prepara() to read it back. The
// tests rely on the exact names, months and counts set here, so a change to the data moves the row
// indexes they use.
class DadosPGRDb : public zktest::DbTest {
protected:
    void SetUp() override
    {
        // The base class goes first because everything after it works through db(). Agents must
        // also exist before risco() is called, as it looks up their group letter.
        zktest::DbTest::SetUp();
        cliente = zktest::makeClient(db());
        producao = zktest::makeSector(db(), cliente, { { "DESCRICAO", "PRODUÇÃO" } });
        escritorio = zktest::makeSector(db(), cliente, { { "DESCRICAO", "ESCRITÓRIO" } });
        // Gets no GHE and no risk below, so it can appear in the inventory just as a "SEM_RISCOS"
        // row.
        almoxarifado = zktest::makeSector(db(), cliente, { { "DESCRICAO", "ALMOXARIFADO" } });
        zktest::makeSector(db(), cliente, { { "DESCRICAO", "ANTIGO" }, { "DESATIVADO", 1 } });
        // This sector is given a GHE and a risk further down, so its absence from the expected
        // lists comes from the switch on the next line and not from a lack of data.
        const int fora = zktest::makeSector(db(), cliente, { { "DESCRICAO", "DEPÓSITO" } });
        InventarioPGR::alternaProntoImpressao(db(), cliente, fora);
        // Two employees in PRODUÇÃO make the counted qtdEmp of 2; the other sectors get none.
        zktest::makeEmployee(db(), cliente, { { "CODIGO_SETOR", producao } });
        zktest::makeEmployee(db(), cliente, { { "CODIGO_SETOR", producao } });
        // The month gives the validity texts 012024 to 012025 that the plan rows are checked for.
        rev = zktest::novaRevisao(db(), cliente, QStringLiteral("202401"));
        gProd = InventarioPGR::incluiGHE(db(), rev, producao);
        gEsc = InventarioPGR::incluiGHE(db(), rev, escritorio);
        const PGR::GHE gFora = InventarioPGR::incluiGHE(db(), rev, fora);
        Sql::exec(db(), QStringLiteral("INSERT INTO PGR_TAB_PERIGOS (ID_CODIGO, DESCRICAO) VALUES (5, 'MÁQUINAS')"));
        agente(10, "F", "RUÍDO");
        agente(11, "X", "QUEDA");
        agente(12, "E", "POSTURA");
        // Type "1" makes this the one quantitative risk, and unit 13 is what later reads as " lux
        // (lx)". The risks are saved in the order F, X, E, so the expected F, E, X shows that they
        // are sorted.
        risco(gProd, 10, "P", "1", 13);
        risco(gProd, 11, "P", "2", 0);
        risco(gProd, 12, "M", "2", 0);
        risco(gEsc, 12, "G", "2", 0);
        risco(gFora, 10, "G", "2", 0);
        treinar = acao("TREINAR OS OPERADORES");
        medir = acao("MEDIR O RUÍDO");
        // PRODUÇÃO is saved before ESCRITÓRIO, and below them the generic action of February
        // before that of January, so in both lists the expected order differs from the order of
        // saving.
        plano(PlanoAcao::risco(gProd, 10), treinar, "202403", "202405");
        plano(PlanoAcao::risco(gEsc, 12), medir, "202401", "202403");
        plano(PlanoAcao::generica(rev), medir, "202402", "202402");
        plano(PlanoAcao::generica(rev), treinar, "202401", "202406");
    }
    void agente(int id, const char* letra, const char* descricao)
    {
        Sql::exec(db(),
            QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA, "
                           "EFEITOS_NO_ORGANISMO) VALUES (1, :A, :R, :D, :D2, 'LESÕES')"),
            { { QStringLiteral("A"), id }, { QStringLiteral("R"), QString::fromLatin1(letra) },
                { QStringLiteral("D"), QString::fromUtf8(descricao) },
                { QStringLiteral("D2"), QString::fromUtf8(descricao) } });
    }
    // The risk as the hazard editor saves it.
    void risco(const PGR::GHE& g, int idAgente, const char* mapa, const char* tipo, int unidade)
    {
        PerigosRiscos::Risco r = PerigosRiscos::novo();
        r.idPerigo = 5;
        r.idAgente = idAgente;
        // The agent is dereferenced without a check, so agente() must have inserted this id first.
        // The group letter comes from that row, not from the caller.
        r.idRisco = PerigosRiscos::agente(db(), idAgente)->idRisco;
        r.fontes = QStringLiteral("- MÁQUINAS");
        r.normatizacao = QStringLiteral("NR-15");
        r.tipoAvaliacao = QString::fromLatin1(tipo);
        // Limit, intensity, technique and unit are filled for a quantitative risk alone; for type
        // "2" the unidade argument is ignored and the values from novo() stay.
        if (r.tipoAvaliacao == QLatin1String("1")) {
            r.limite = 85;
            r.intensidade = 300;
            r.tecnica = QStringLiteral("LUXIMETRIA");
            r.unidade = unidade;
        }
        r.poad = r.poadEficaz = r.epc = r.epcEficaz = r.epi = r.epiEficaz = QStringLiteral("S");
        r.criterio = QStringLiteral("ANUAL");
        r.mapa = QString::fromLatin1(mapa);
        PerigosRiscos::grava(db(), g, r, 0);
    }
    int acao(const char* descricao)
    {
        // The id comes from a sequence, so the tests keep the returned value in treinar and medir
        // rather than expect a fixed number.
        const int id = int(Sql::nextId(db(), QStringLiteral("CODIGO_PPRA_METAS_ATIV_RECOM")));
        Sql::exec(db(), QStringLiteral("INSERT INTO PGR_TAB_ACOES (ID_ACAO, DESCRICAO) VALUES (:I, :D)"),
            { { QStringLiteral("I"), id }, { QStringLiteral("D"), QString::fromUtf8(descricao) } });
        return id;
    }
    // The key decides where the item belongs: PlanoAcao::risco ties it to an agent of a GHE,
    // PlanoAcao::generica to the revision as a whole. Months are passed on as "yyyyMM" text.
    void plano(const PlanoAcao::Chave& k, int idAcao, const char* ini, const char* fim)
    {
        PlanoAcao::Item i;
        i.idAcao = idAcao;
        i.meta = QStringLiteral("REDUZIR");
        i.inicio = QString::fromLatin1(ini);
        i.fim = QString::fromLatin1(fim);
        PlanoAcao::grava(db(), k, i, false, 0);
    }
    // The revision and all the tables are read again on each call, so a test can change rows
    // between two calls and see the effect. An empty set of sectors means no limit.
    D::Dados prepara(bool aet = false, QSet<int> setores = {}, bool qtdLancada = false)
    {
        D::Parametros p;
        p.revisao = D::revisao(db(), rev.idCodigo);
        p.aet = aet;
        p.qtdLancada = qtdLancada;
        p.setores = std::move(setores);
        return D::prepara(db(), p);
    }
    // Turns the rows into "sector/agent" texts so that order and content are compared at once; a
    // row without risk shows its GHE description instead.
    static QStringList linhas(const QList<D::LinhaInventario>& l)
    {
        QStringList s;
        for (const D::LinhaInventario& i : l)
            s << i.descSetor + QLatin1Char('/') + (i.semRisco ? i.descGhe : i.descAgente);
        return s;
    }
    int cliente = 0, producao = 0, escritorio = 0, almoxarifado = 0, treinar = 0, medir = 0;
    PGR::Revisao rev;
    PGR::GHE gProd, gEsc;
};

TEST_F(DadosPGRDb, InventoryListsTheRisksInOrderAndEveryActiveSectorWithoutRisks)
{
    const D::Dados d = prepara();
    // Sectors come by name, and within PRODUÇÃO the risks follow riscoOrd: F is 1, E is 4, X is 5.
    // ANTIGO and DEPÓSITO must not appear.
    EXPECT_EQ(linhas(d.inventario),
        (QStringList {
            "ALMOXARIFADO/SEM_RISCOS", "ESCRITÓRIO/POSTURA", "PRODUÇÃO/RUÍDO", "PRODUÇÃO/POSTURA", "PRODUÇÃO/QUEDA" }));
    const D::LinhaInventario& sem = d.inventario[0];
    EXPECT_EQ(sem.idSetor, almoxarifado);
    // No GHE was created for this sector, yet its row carries the number 1, and the grouping key
    // is built from "SEM_RISCOS" in place of a GHE name.
    EXPECT_EQ(sem.idGhe, 1);
    EXPECT_EQ(sem.agrupamento, D::agrupamento(QStringLiteral("ALMOXARIFADO"), QStringLiteral("SEM_RISCOS")));
    const D::LinhaInventario& ruido = d.inventario[2];
    EXPECT_EQ(ruido.riscoOrd, 1);
    EXPECT_EQ(ruido.descRisco, QStringLiteral("FÍSICO"));
    EXPECT_EQ(ruido.tipoAvaliacao, QStringLiteral("Quantitativa"));
    EXPECT_EQ(ruido.descUnidade, QStringLiteral(" lux (lx)"));
    EXPECT_EQ(ruido.descPerigo, QStringLiteral("MÁQUINAS"));
    EXPECT_EQ(ruido.qtdEmp, 2);
    EXPECT_EQ(ruido.mapaDeRisco, QStringLiteral("P"));
    // The stored classification and colours are copied unchanged.
    const QSqlRecord gravada = Sql::rows(db(),
        QStringLiteral("SELECT AVALIA_RESULT_RISCO, COR_SEVERIDADE FROM PGR_INVENTARIO_PERIGOS_RISCOS "
                       "WHERE ID_CODIGO = :R AND ID_SETOR = :S AND ID_AGENTE = 10"),
        { { QStringLiteral("R"), rev.idCodigo },
            { QStringLiteral("S"),
                producao } }).front();
    // Makes sure that a colour was stored, or the comparison below could pass on two empty values.
    EXPECT_FALSE(gravada.value(1).toString().isEmpty());
    EXPECT_EQ(ruido.campos.value(QStringLiteral("AVALIA_RESULT_RISCO")), gravada.value(0));
    EXPECT_EQ(ruido.campos.value(QStringLiteral("COR_SEVERIDADE")), gravada.value(1));
    const D::LinhaInventario& queda = d.inventario[4];
    EXPECT_EQ(queda.riscoOrd, 5);
    EXPECT_EQ(queda.tipoAvaliacao, QStringLiteral("Qualitativa"));
    EXPECT_EQ(queda.descUnidade, QStringLiteral("N/A"));

    // The groups present: PRODUÇÃO has F, E and A.
    const auto grupos = [](const QList<D::ExisteRiscos>& l, int setor) {
        // A sector that is not in the list reads as having no group at all, the same as one with
        // five false flags.
        for (const D::ExisteRiscos& e : l)
            if (e.idSetor == setor)
                return e.grupos;
        return D::Grupos {};
    };
    // The flags stand in the order F, Q, B, E, A, and the agent saved with letter "X" sets the
    // last one.
    EXPECT_EQ(grupos(d.setoresRiscos, producao), (D::Grupos { true, false, false, true, true }));
    EXPECT_EQ(grupos(d.ghesRiscos, producao), (D::Grupos { true, false, false, true, true }));
    EXPECT_EQ(grupos(d.setoresRiscos, escritorio), (D::Grupos { false, false, false, true, false }));
    // ALMOXARIFADO has no risks and so gets no entry here, although it has a row in the inventory.
    EXPECT_EQ(d.setoresRiscos.size(), 2);
}

TEST_F(DadosPGRDb, MapRowsCarryTheFifteenFlagsOfTheirGHE)
{
    for (const bool aet : { false, true }) {
        const D::Dados d = prepara(aet);
        ASSERT_EQ(d.mapa.size(), 3) << aet;
        const D::LinhaInventario& prod = d.mapa[2];
        EXPECT_EQ(prod.descSetor, QStringLiteral("PRODUÇÃO"));
        QStringList marcadas;
        // A flag name joins the size letter in lower case to the group, three sizes by five
        // groups. RUÍDO saved as "P" gives pF, QUEDA gives pA, and POSTURA saved as "M" gives mE.
        for (const char* t : { "p", "m", "g" })
            for (const char* g : { "F", "Q", "B", "E", "A" })
                if (prod.flag(QString::fromLatin1(t) + QString::fromLatin1(g)) == QLatin1String("S"))
                    marcadas << QString::fromLatin1(t) + QString::fromLatin1(g);
        // Also in AET mode, where the inventory keeps only POSTURA.
        EXPECT_EQ(marcadas, (QStringList { "pF", "pA", "mE" })) << aet;
        EXPECT_EQ(d.mapa[1].flag(QStringLiteral("gE")), QStringLiteral("S"));
        EXPECT_EQ(d.mapa[0].flag(QStringLiteral("gE")), QString());
        EXPECT_EQ(d.mapa[0].idAgente, 1); // the "SEM_RISCOS" row
    }
}

TEST_F(DadosPGRDb, AetModeKeepsOnlyErgonomicAgentsInTheInventoryButTheWholePlan)
{
    const D::Dados d = prepara(true);
    EXPECT_EQ(
        linhas(d.inventario), (QStringList { "ALMOXARIFADO/SEM_RISCOS", "ESCRITÓRIO/POSTURA", "PRODUÇÃO/POSTURA" }));
    // The noise action of PRODUÇÃO stays in the plan even though its risk has left the inventory.
    EXPECT_EQ(d.plano.size(), 2);
    ASSERT_EQ(d.colunasSetores.size(), 2);
    EXPECT_EQ(d.colunasSetores[0].desc, QStringLiteral("ESCRITÓRIO"));
    // Both sectors share the agent POSTURA and fit on one page, so one row ticks both columns.
    ASSERT_EQ(d.aep.size(), 1);
    EXPECT_TRUE(d.aep[0].colunas[0].check && d.aep[0].colunas[1].check);
}

TEST_F(DadosPGRDb, PlanAndGenericActionsWithPeriodsAndCaptions)
{
    const D::Dados d = prepara();
    ASSERT_EQ(d.plano.size(), 2);
    const D::LinhaPlano& esc = d.plano[0];
    EXPECT_EQ(esc.descSetor, QStringLiteral("ESCRITÓRIO"));
    EXPECT_EQ(esc.descAcao, QStringLiteral("MEDIR O RUÍDO"));
    EXPECT_EQ(esc.periodo.duracao, QStringLiteral("2 mes(es) 30 dia(s) "));
    const D::LinhaPlano& prod = d.plano[1];
    EXPECT_EQ(prod.descAgente, QStringLiteral("RUÍDO"));
    EXPECT_EQ(prod.idPerigo, 5);
    EXPECT_EQ(prod.descPerigo, QStringLiteral("MÁQUINAS"));
    EXPECT_EQ(prod.periodo.inicio, QDate(2024, 3, 1));
    EXPECT_EQ(prod.periodo.fim, QDate(2024, 5, 31));
    // The validity is written month first, unlike the "yyyyMM" of the plan, and ends one year
    // after the revision's start month.
    EXPECT_EQ(prod.iniValid, QStringLiteral("012024"));
    EXPECT_EQ(prod.fimValid, QStringLiteral("012025"));
    EXPECT_EQ(prod.qtdEmp, 2);
    EXPECT_EQ(prod.campos.value(QStringLiteral("META")).toString(), QStringLiteral("REDUZIR"));

    // Generic actions by planned start, the 5W2H list once per action.
    ASSERT_EQ(d.genericas.size(), 2);
    EXPECT_EQ(d.genericas[0].descAcao, QStringLiteral("TREINAR OS OPERADORES"));
    // February 2024 ends on the 29th, so the last day follows the leap year.
    EXPECT_EQ(d.genericas[1].periodo.fim, QDate(2024, 2, 29));
    EXPECT_EQ(d.genericas5W2H.size(), 2);
    // value() gives an empty text when the list is too short, so a missing caption fails the test
    // instead of going out of range.
    EXPECT_EQ(d.mesesPlano.value(0), QStringLiteral("JAN/2024"));
    EXPECT_EQ(d.mesesPlano.value(23), QStringLiteral("DEZ/2025"));
    EXPECT_EQ(d.mesesGenericas, d.mesesPlano);
}

TEST_F(DadosPGRDb, AChosenSectorLimitsEveryTableAndLeavesNoGenericActions)
{
    const D::Dados d = prepara(false, { escritorio });
    EXPECT_EQ(linhas(d.inventario), (QStringList { "ESCRITÓRIO/POSTURA" }));
    EXPECT_EQ(d.plano.size(), 1);
    EXPECT_TRUE(d.genericas.isEmpty());
    EXPECT_TRUE(d.mesesGenericas.isEmpty());
}

TEST_F(DadosPGRDb, TheEnteredCountPerSectorReplacesTheCountedOne)
{
    Contagens::ListaSetores l = Contagens::listaPorSetor(db(), cliente);
    // Enters 7 for PRODUÇÃO, unlike the two employees registered there, so the result shows which
    // of the two counts was used.
    for (Contagens::QtdSetor& q : l.linhas)
        q.qtd = q.idSetor == producao ? 7 : 0;
    Contagens::gravaPorSetor(db(), cliente, l.linhas, l.gravadas);
    EXPECT_EQ(prepara(false, {}, true).inventario[2].qtdEmp, 7);
    EXPECT_EQ(prepara(false, {}, true).plano[1].qtdEmp, 7);
    // The entered count is stored by now, but without qtdLancada the employees are still counted.
    EXPECT_EQ(prepara().inventario[2].qtdEmp, 2);
}

TEST_F(DadosPGRDb, AMalformedPeriodOrBlankUnitNoLongerStopsThePrint)
{
    // Rows an older version or an import left behind.
    Sql::exec(db(),
        QStringLiteral("UPDATE PGR_INVENTARIO_PERIGOS_RISCOS SET PERFIL_EXP_UNIDADE_MEDIDA = '' "
                       "WHERE ID_CODIGO = :R AND ID_AGENTE = 10"),
        { { QStringLiteral("R"), rev.idCodigo } });
    EXPECT_EQ(prepara().inventario[2].descUnidade, QStringLiteral("N/A"));

    // This column holds the start month; the action was saved with 202403 to 202405.
    Sql::exec(db(),
        QStringLiteral("UPDATE PGR_PLANO_ACAO SET PRAZO_CONCLUSAO_ANO_MES_0 = '2024AB' "
                       "WHERE ID_CODIGO = :R AND ID_SETOR = :S"),
        { { QStringLiteral("R"), rev.idCodigo }, { QStringLiteral("S"), producao } });
    // The whole message is built by the same function that the print uses, so the checks on its
    // opening and its agent line below pin the actual wording, with "\r" as the line break.
    const QString esperado
        = D::semPeriodo(producao, QStringLiteral("PRODUÇÃO"), gProd.idGhe, QStringLiteral("PRODUÇÃO"), 10,
            QStringLiteral("FÍSICO"), QStringLiteral("RUÍDO"), treinar, QStringLiteral("TREINAR OS OPERADORES"));
    EXPECT_EQ(zktest::recusa([&] { prepara(); }), esperado);
    EXPECT_TRUE(esperado.startsWith(
        QStringLiteral("A ação abaixo não foi informadoo periodo INICIAL/FINAL da ação. \r\rSetor: %1  PRODUÇÃO\rGHE: ")
            .arg(producao)));
    EXPECT_TRUE(esperado.contains(QStringLiteral("Agente: 10  (FÍSICO) - RUÍDO\rAção: ")));

    // Generic actions are stored in the same table with kGenerica in place of a sector, so this
    // spoils the end month of both of them.
    Sql::exec(db(),
        QStringLiteral("UPDATE PGR_PLANO_ACAO SET PRAZO_CONCLUSAO_ANO_MES = 'XXXXXX' WHERE ID_CODIGO = :R AND "
                       "ID_SETOR = :G"),
        { { QStringLiteral("R"), rev.idCodigo }, { QStringLiteral("G"), PlanoAcao::kGenerica } });
    // PRODUÇÃO's start month is still malformed too, so passing here also shows that the plan of a
    // sector left out of the choice is not checked.
    EXPECT_EQ(zktest::recusa([&] { prepara(false, { escritorio }); }), QString()); // no generic with a sector
    // Restores the plan row first, since its refusal would otherwise hide the one for the generic
    // actions.
    Sql::exec(db(),
        QStringLiteral("UPDATE PGR_PLANO_ACAO SET PRAZO_CONCLUSAO_ANO_MES_0 = '202403' WHERE ID_CODIGO = :R AND "
                       "ID_SETOR = :S"),
        { { QStringLiteral("R"), rev.idCodigo }, { QStringLiteral("S"), producao } });
    // Both generic actions are malformed, and the message names the one that starts first: TREINAR
    // in 202401, ahead of MEDIR in 202402.
    EXPECT_EQ(
        zktest::recusa([&] { prepara(); }), D::semPeriodoGenerica(treinar, QStringLiteral("TREINAR OS OPERADORES")));
}

} // namespace
