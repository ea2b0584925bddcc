// The employee screen's PCMSO tab over a small scope: the sectors with
// groups of the base year (never a deactivated one), each group's own
// periodicity line, the agents' letters and colours, the agents and exams
// of the group chosen last when the page changes, and a client without
// groups showing nothing.
#include "registry/employees/Construtores.h"

#include "core/DMBase.h"
#include "core/screens/Telas.h"
#include "registry/employees/Empregados.h"
#include "registry/employees/VisaoPCMSO.h"
#include "registry/employees/screens/AbaPCMSO.h"
#include "registry/employees/screens/EmpregadoCad.h"
#include "support/DialogosRoteiro.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace zktest::empregados;
namespace V = VisaoPCMSO;

// Maps a periodicity code to the line shown and to the flag that asks for the age-band note. A
// code with no text of its own gives an empty line and no note, whereas an empty or blank code
// counts as "P" and gets both.
TEST(VisaoPCMSO, LinhaDePeriodicidadePorCodigo)
{
    const QString faixa = QStringLiteral("\n   Periodiciade do Exame Clínico: POR FAIXA ETÁRIA");
    const struct {
        const char* codigo;
        QString linha;
        bool nota;
    } casos[] = {
        { "A", QStringLiteral("\n   Periodiciade do Exame Clínico: ANUAL"), false },
        { "S", QStringLiteral("\n   Periodiciade do Exame Clínico: SEMESTRAL"), false },
        { "T", QStringLiteral("\n   Periodiciade do Exame Clínico: TRIMESTRAL"), false },
        { "B", QStringLiteral("\n   Periodiciade do Exame Clínico: BIANUAL"), false },
        { "P", faixa, true },
        { "", faixa, true }, // the next periodic date reads it as "P"
        { " ", faixa, true },
        { "Z", QString(), false },
    };
    for (const auto& c : casos) {
        // The line and the flag are checked separately, since a caller needs both: the text goes
        // to one label and the flag decides whether the note's label appears.
        const V::Periodicidade p = V::periodicidade(QString::fromLatin1(c.codigo));
        EXPECT_EQ(p.linha, c.linha) << c.codigo;
        EXPECT_EQ(p.nota, c.nota) << c.codigo;
    }
    // The note is compared as a whole, including the line break and three spaces that open each of
    // its three lines, the same indent as the periodicity line.
    EXPECT_EQ(V::kNotaFaixaEtaria,
        QStringLiteral(
            "\n   ANUAL = Menor de 18 anos\n   ANUAL = Maior de 45 anos\n   BIENAL ou BIANUAL = Entre 18 e 45 anos"));
}

// Checks the text and background numbers of each stored risk letter. Red sits in the low byte,
// then green, then blue: 166 is (166, 0, 0) and 5177344 is 0x4F0000, so (0, 0, 0x4F), the two
// colours that the agents grid shows further down.
TEST(VisaoPCMSO, CoresDasLetrasDeRisco)
{
    const struct {
        const char* letra;
        unsigned texto, fundo;
    } casos[] = { { "Q", 0xFFFFFF, 166 }, { "F", 0xFFFFFF, 16896 }, { "B", 0xFFFFFF, 81 }, { "E", 65535, 0 },
        { "X", 0xFFFFFF, 5177344 } };
    for (const auto& c : casos) {
        const auto cores = V::coresRisco(QString::fromLatin1(c.letra));
        // The result is optional, so its presence is asserted before it is dereferenced.
        ASSERT_TRUE(cores) << c.letra;
        EXPECT_EQ(cores->texto, c.texto) << c.letra;
        EXPECT_EQ(cores->fundo, c.fundo) << c.letra;
    }
    // "A" has no colours although the grid prints "X" as "A". The colours therefore have to be
    // looked up with the stored letter, before it is swapped for display.
    EXPECT_FALSE(V::coresRisco(QStringLiteral("A")));
}

namespace {

// Sets up a scope in which each group differs in the one thing a test looks at: its code, its
// sector's state, its base year, or its functions, agents and exams. A second client has no groups
// at all.
class AbaPCMSOTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // As dm opens the database for itself, the base fixture's own connection is closed first.
        db().close();
        dm = std::make_unique<TDMBase>(TDMBase::Opcoes { tempDir() + QStringLiteral("/u"), tempDir(), {} });
        ConfigBD cfg;
        cfg.banco = dbPath();
        ASSERT_TRUE(dm->conectado(cfg));
        auto& c = dm->dbTolvane();
        cli = makeClient(c, 17, QStringLiteral("METALÚRGICA AURORA"));
        vazio = makeClient(c, 18, QStringLiteral("SEM ESCOPO"));
        // The rows from here on go in as one transaction, committed at the end of SetUp before any
        // test reads them.
        zk::data::Transaction t(c);
        producao = zktest::makeSector(c, cli.id, { { QStringLiteral("DESCRICAO"), QStringLiteral("PRODUÇÃO") } });
        // This sector is deactivated but has a group in 2025, so nothing except the deactivation
        // can keep it off the tab.
        const int almox = zktest::makeSector(c, cli.id,
            { { QStringLiteral("DESCRICAO"), QStringLiteral("ALMOXARIFADO") }, { QStringLiteral("DESATIVADO"), 1 } });
        // The opposite case: an active sector whose one group belongs to 2024, so nothing except
        // the base year can hide it.
        const int velho = zktest::makeSector(c, cli.id, { { QStringLiteral("DESCRICAO"), QStringLiteral("ANTIGO") } });
        exec(c, QStringLiteral("INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE) VALUES (91, :C, 2024)"),
            { { QStringLiteral("C"), cli.id } });
        // With PCMSO rows for both 2024 and 2025, the tab has a year to choose; the sectors
        // expected in the tests are those of 2025.
        exec(c, QStringLiteral("INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE) VALUES (92, :C, 2025)"),
            { { QStringLiteral("C"), cli.id } });
        // Adds one group; the year defaults to 2025, so that just the out-of-year group has to
        // name its own.
        const auto grupo = [&](int id, int setor, const char* nome, const QVariant& per, int ano = 2025) {
            exec(c,
                QStringLiteral("INSERT INTO ESCOPO_PCMSO (ID_ESCOPO, ID_CLIENTE, ID_SETOR, ANO_BASE, DESCRICAO, "
                               "PERIODICIDADE_EXAME_CLINICO) VALUES (:I, :C, :S, :A, :D, :P)"),
                { { QStringLiteral("I"), id }, { QStringLiteral("C"), cli.id }, { QStringLiteral("S"), setor },
                    { QStringLiteral("A"), ano }, { QStringLiteral("D"), QString::fromUtf8(nome) },
                    { QStringLiteral("P"), per } });
        };
        grupo(501, cli.setor, "ADM BIANUAL", QStringLiteral("B"));
        // A null variant of string type stores NULL in the code column. The tab must treat it like
        // the empty code of the periodicity test, as age bands with the note.
        grupo(502, cli.setor, "ADM SEM CÓDIGO", QVariant(QMetaType(QMetaType::QString)));
        grupo(503, producao, "PROD FAIXA", QStringLiteral("P"));
        grupo(504, producao, "PROD Z", QStringLiteral("Z"));
        grupo(505, almox, "ALMOX", QStringLiteral("A"));
        grupo(506, velho, "DE 2024", QStringLiteral("A"), 2024);
        // 501 and 502 share sector and function, which creates the tie that the lowest-id test
        // resolves. 504 gets no function, so choosing it must empty the functions grid.
        for (int g : { 501, 502, 503 })
            exec(c, QStringLiteral("INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) VALUES (:E, :F)"),
                { { QStringLiteral("E"), g }, { QStringLiteral("F"), cli.funcao } });
        exec(c,
            QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA) "
                           "VALUES (1, 10, 'X', 'QUEDA DE MATERIAL', 'QUEDA DE MATERIAL')"));
        exec(c,
            QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA) "
                           "VALUES (1, 11, 'Q', 'BENZENO', 'BENZENO')"));
        // Groups 501 and 503 get one agent and one exam each, all different, so a grid still
        // showing the other group's rows is caught by name.
        exec(c,
            QStringLiteral("INSERT INTO ESCOPO_RISCOS_AGENTES (ID_ESCOPO, ID_RISCO, ID_AGENTE) VALUES (501, 'X', 10)"));
        exec(c,
            QStringLiteral("INSERT INTO ESCOPO_RISCOS_AGENTES (ID_ESCOPO, ID_RISCO, ID_AGENTE) VALUES (503, 'Q', 11)"));
        exec(c,
            QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO) "
                           "VALUES (1, '1', '001', '', 'AUDIOMETRIA')"));
        exec(c,
            QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO) "
                           "VALUES (1, '1', '002', '', 'HEMOGRAMA')"));
        // The five S/N flags, S S N N S, come back in the grid as check marks in columns 2 to 6,
        // followed by the months 6 and 12 in columns 7 and 8.
        exec(c,
            QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, ADMISSIONAL, PERIODICO, MUDANCA, RETORNO, "
                           "DEMISSIONAL, MESES_APOS_ADMISSAO, MESES_PERIODICIDADE) "
                           "VALUES (501, '001', 'S', 'S', 'N', 'N', 'S', 6, 12)"));
        exec(c,
            QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, ADMISSIONAL, PERIODICO, MUDANCA, RETORNO, "
                           "DEMISSIONAL, MESES_APOS_ADMISSAO, MESES_PERIODICIDADE) "
                           "VALUES (503, '002', 'N', 'S', 'N', 'N', 'N', 0, 24)"));
        t.commit();
    }
    void TearDown() override
    {
        dm.reset();
        DbTest::TearDown();
    }
    // Reads one column from top to bottom. Every cell of that column must have an item, because
    // item() returns null for an empty cell.
    static QStringList coluna(QTableWidget* g, int col)
    {
        QStringList r;
        for (int i = 0; i < g->rowCount(); ++i)
            r << g->item(i, col)->text();
        return r;
    }
    // Finds a row by the text in column 1, so the tests do not depend on the order of the groups.
    // The result is -1 when the text is absent.
    static int linha(QTableWidget* g, const QString& texto) { return int(coluna(g, 1).indexOf(texto)); }

    std::unique_ptr<TDMBase> dm;
    Cliente cli, vazio;
    int producao = 0;
};

} // namespace

// Walks through the tab as a user would, going down from sector to group to agents and exams. Each
// selection must refresh what depends on it, and the steps build on the selection left by the
// previous one.
TEST_F(AbaPCMSOTest, SetoresGruposPeriodicidadeEAgentes)
{
    zktest::DialogosGuard d;
    AbaPCMSO a(*dm, dm->dbTolvane());
    a.carrega(cli.id);
    // Deactivated and other-year sectors are absent.
    EXPECT_EQ(coluna(a.dbgSetoresFormatacoes, 1),
        (QStringList { QStringLiteral("ADMINISTRAÇÃO"), QStringLiteral("PRODUÇÃO") }));
    // Loading must leave the first sector current, since the groups, functions and periodicity
    // checked next are those of that sector and its first group, with no click in between.
    ASSERT_EQ(a.dbgSetoresFormatacoes->currentRow(), 0);
    EXPECT_EQ(
        coluna(a.dbgFormatacoes, 1), (QStringList { QStringLiteral("ADM BIANUAL"), QStringLiteral("ADM SEM CÓDIGO") }));
    EXPECT_EQ(coluna(a.dbgFuncoes, 1), QStringList { QStringLiteral("AUXILIAR") });
    EXPECT_EQ(a.lPeriodicidade->text(), QStringLiteral("\n   Periodiciade do Exame Clínico: BIANUAL"));
    // isHidden is used because the tab itself is never shown: isVisible would be false for its
    // children whatever their own state.
    EXPECT_TRUE(a.lPorFaixa->isHidden());

    // An empty code: the age bands, with the note.
    a.dbgFormatacoes->setCurrentCell(1, 0);
    EXPECT_EQ(a.lPeriodicidade->text(), QStringLiteral("\n   Periodiciade do Exame Clínico: POR FAIXA ETÁRIA"));
    EXPECT_FALSE(a.lPorFaixa->isHidden());

    // The first group's agents: "X" shown as "A", white on dark blue.
    a.dbgFormatacoes->setCurrentCell(0, 0);
    a.pcEscopo->setCurrentIndex(1);
    ASSERT_EQ(a.dbgAgentes->rowCount(), 1);
    EXPECT_EQ(a.dbgAgentes->item(0, 0)->text(), QStringLiteral("A"));
    // 0x4F is the blue byte of the number 5177344 that coresRisco gives for "X".
    EXPECT_EQ(a.dbgAgentes->item(0, 0)->background().color(), QColor(0, 0, 0x4F));
    EXPECT_EQ(a.dbgAgentes->item(0, 0)->foreground().color(), QColor(Qt::white));
    ASSERT_EQ(a.dbgExames->rowCount(), 1);
    EXPECT_EQ(a.dbgExames->item(0, 1)->text(), QStringLiteral("AUDIOMETRIA"));
    // The order follows the exam's columns: admission, periodic, change, return and dismissal. For
    // 501 that is S, S, N, N, S.
    const Qt::CheckState marcas[] = { Qt::Checked, Qt::Checked, Qt::Unchecked, Qt::Unchecked, Qt::Checked };
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(a.dbgExames->item(0, 2 + k)->checkState(), marcas[k]) << k;
    EXPECT_EQ(a.dbgExames->item(0, 7)->text(), QStringLiteral("6"));
    EXPECT_EQ(a.dbgExames->item(0, 8)->text(), QStringLiteral("12"));

    // Another sector and group chosen, then the page changed: that group's
    // agents and exams.
    a.pcEscopo->setCurrentIndex(0);
    // Choosing the second sector must reload its groups and make the first of them current: the
    // periodicity line below is already that of PROD FAIXA, with no group clicked.
    a.dbgSetoresFormatacoes->setCurrentCell(1, 0);
    EXPECT_EQ(coluna(a.dbgFormatacoes, 1), (QStringList { QStringLiteral("PROD FAIXA"), QStringLiteral("PROD Z") }));
    EXPECT_EQ(a.lPeriodicidade->text(), QStringLiteral("\n   Periodiciade do Exame Clínico: POR FAIXA ETÁRIA"));
    EXPECT_FALSE(a.lPorFaixa->isHidden());
    // An unknown code shows no line of its own, nor the one before.
    a.dbgFormatacoes->setCurrentCell(linha(a.dbgFormatacoes, QStringLiteral("PROD Z")), 0);
    EXPECT_TRUE(a.lPeriodicidade->text().isEmpty()) << a.lPeriodicidade->text().toStdString();
    EXPECT_TRUE(a.lPorFaixa->isHidden());
    EXPECT_EQ(a.dbgFuncoes->rowCount(), 0);
    // Returns to 503 on the first page, so that the second page has to load a group chosen while
    // it was not in front.
    a.dbgFormatacoes->setCurrentCell(linha(a.dbgFormatacoes, QStringLiteral("PROD FAIXA")), 0);
    a.pcEscopo->setCurrentIndex(1);
    // The headings must name the same sector and group as the rows below them.
    EXPECT_EQ(a.pSetor->text(), QStringLiteral("Setor: PRODUÇÃO"));
    EXPECT_EQ(a.pFormatacao->text(), QStringLiteral("Formatação: PROD FAIXA"));
    ASSERT_EQ(a.dbgAgentes->rowCount(), 1);
    EXPECT_EQ(a.dbgAgentes->item(0, 1)->text(), QStringLiteral("BENZENO"));
    EXPECT_EQ(a.dbgAgentes->item(0, 0)->background().color(), QColor(166, 0, 0));
    ASSERT_EQ(a.dbgExames->rowCount(), 1);
    EXPECT_EQ(a.dbgExames->item(0, 1)->text(), QStringLiteral("HEMOGRAMA"));

    // Entering the tab goes back to "Formatação" and hands the group over.
    a.aoEntrar();
    EXPECT_EQ(a.pcEscopo->currentIndex(), 0);
    // The group handed over is 503, the one last chosen, although the page has gone back to the
    // first.
    EXPECT_EQ(dm->IdEscopo, 503);

    // A client without groups shows nothing.
    a.carrega(vazio.id);
    EXPECT_EQ(a.dbgSetoresFormatacoes->rowCount(), 0);
    EXPECT_EQ(a.dbgFormatacoes->rowCount(), 0);
    EXPECT_EQ(a.dbgFuncoes->rowCount(), 0);
    EXPECT_TRUE(a.lPeriodicidade->text().isEmpty());
    // 7 is no group of the fixture. It must survive aoEntrar, which shows that with no group
    // selected the shared id is left alone and not reset to 0.
    dm->IdEscopo = 7;
    a.aoEntrar();
    EXPECT_EQ(dm->IdEscopo, 7);
    // No dialog may have appeared during the whole walk, the empty client included.
    EXPECT_TRUE(d->textos().isEmpty()) << d->textos().join(u'|').toStdString();
}

// 501 and 502 both match client, sector, function and year, so the choice falls to the id. 503
// holds the function too but belongs to another sector.
TEST_F(AbaPCMSOTest, GrupoDoEmpregadoEOMenorIdEscopo)
{
    // Two groups of his sector hold his function: the lowest ID_ESCOPO.
    const auto g = Empregados::grupoPCMSO(dm->dbTolvane(), cli.id, cli.setor, cli.funcao, 2025);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->idEscopo, 501);
}

// Opens the whole employee screen to check that the PCMSO tab writes to the shared IdEscopo
// without touching the employee's own sector label, and then that a right decides whether the
// vaccination tab appears.
TEST_F(AbaPCMSOTest, NaTelaDoEmpregadoORotuloDoSetorContinuaOSeu)
{
    zktest::DialogosGuard d;
    auto& c = dm->dbTolvane();
    zktest::makeEmployee(c, cli.id,
        { { QStringLiteral("NOME"), QStringLiteral("ANA") }, { QStringLiteral("CODIGO_SETOR"), cli.setor },
            { QStringLiteral("CODIGO_FUNCAO"), cli.funcao } });
    // The client and the session's rights are set before the screen is built, as the tabs are
    // checked against them as soon as it is shown.
    dm->cliente().seleciona(cli.id);
    zktest::ajustaSessao(*dm, [&](Sessao& s) {
        s.IdEmpresaSel = 1;
        s.IdUsuarioSel = 1;
        s.Direitos = Rights::daChave(Direitos::chaveTotal());
    });
    Telas::limpa();
    TfrmEmpregadoCad t(*dm);
    t.show();
    // Lets the events raised by show() be handled before the search is filled in.
    QTest::qWait(0);
    // The field is found by its object name; findChild returns null if that name changes, and the
    // call would then crash instead of failing a check.
    t.findChild<QLineEdit*>(QStringLiteral("mePesquisa"))->setText(QStringLiteral("ANA"));
    t.bbBusca->click();
    ASSERT_EQ(t.lista().rowCount(), 1);
    t.findChild<QTabWidget*>(QStringLiteral("pcEmpresa"))->setCurrentIndex(1);
    EXPECT_EQ(t.lSetor->text(), QStringLiteral("ADMINISTRAÇÃO"));
    // Browsing another sector's groups on the tab leaves his sector's label alone.
    for (int i = 0; i < t.pcManutencao->count(); ++i)
        if (t.pcManutencao->tabText(i) == QStringLiteral("PCMSO"))
            t.pcManutencao->setCurrentIndex(i);
    // Row 1 is PRODUÇÃO, whose first group is 503, while the employee belongs to ADMINISTRAÇÃO.
    // The two sectors must differ for the label check to mean anything.
    t.abaPCMSO->dbgSetoresFormatacoes->setCurrentCell(1, 0);
    t.abaPCMSO->aoEntrar();
    EXPECT_EQ(dm->IdEscopo, 503);
    EXPECT_EQ(t.lSetor->text(), QStringLiteral("ADMINISTRAÇÃO"));
    // The vaccination tab follows the right.
    int vacinacao = -1;
    for (int i = 0; i < t.pcManutencao->count(); ++i)
        if (t.pcManutencao->tabText(i) == QStringLiteral("Vacinacao"))
            vacinacao = i;
    // Without this stop, a title not found would pass -1 on to the visibility checks.
    ASSERT_GE(vacinacao, 0);
    EXPECT_TRUE(t.pcManutencao->isTabVisible(vacinacao));
    t.close();
    Rights semVacinacao = Rights::daChave(Direitos::chaveTotal());
    // One right is removed from the full set, so a hidden tab can be put down to that right alone.
    semVacinacao.Verif_Vacinacao = false;
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos = semVacinacao; });
    TfrmEmpregadoCad t2(*dm);
    t2.show();
    QTest::qWait(0);
    // The index found in the first screen is valid in the second, because a hidden tab of a
    // QTabWidget keeps its place and is still counted.
    EXPECT_FALSE(t2.pcManutencao->isTabVisible(vacinacao));
}
