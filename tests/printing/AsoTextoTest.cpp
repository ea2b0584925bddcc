// The text-mode ASO: the field texts, the risk text, the wrap limits, the
// page buffer at the layout's positions and the run with its cancel.
#include "printing/AsoTexto.h"

#include "../pcmso/AnosBaseFixture.h"
#include "core/GeralLookups.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using namespace AsoTexto;
using zk::dotmatrix::Atributo;

namespace {

TEST(AsoTextoCampos, NameCivilStateAndDocument)
{
    // Without the flag a name is padded to 28 characters: 27 letters gain one blank and ANA gains
    // 25. A name of 35 is neither cut nor padded. With the flag set there is no padding.
    const QString n27 = QString(27, QLatin1Char('A'));
    const QString n35 = QString(35, QLatin1Char('B'));
    EXPECT_EQ(nomeEmpregado(n27, false), n27 + QLatin1Char(' '));
    EXPECT_EQ(nomeEmpregado(QStringLiteral("ANA"), false).size(), 28);
    EXPECT_EQ(nomeEmpregado(n35, false), n35);
    EXPECT_EQ(nomeEmpregado(QStringLiteral("ANA"), true), QStringLiteral("ANA"));

    struct E {
        const char* codigo;
        const char* sexo;
        const char* texto;
    };
    // Code 6 changes its wording, not just its ending, with the sex. An empty sex takes the
    // feminine form. An empty code, one past the last (7) and one that is not a number all fall
    // back to NAO INFORMADO.
    for (const E& k : { E { "6", "F", "AMASIADA" }, E { "6", "M", "UNIÃO ESTÁVEL" }, E { "1", "M", "SOLTEIRO" },
             E { "3", "F", "VIUVA" }, E { "5", "", "DIVORCIADA" }, E { "", "M", "NAO INFORMADO" },
             E { "7", "F", "NAO INFORMADO" }, E { "X", "F", "NAO INFORMADO" } })
        EXPECT_EQ(estadoCivil(QString::fromLatin1(k.codigo), QString::fromLatin1(k.sexo)), QString::fromUtf8(k.texto))
            << k.codigo << k.sexo;

    // The RG wins when it is filled in, trimmed and followed by its issuing body. A blank RG gives
    // way to the CTPS, and the body is then dropped. With nothing filled in, no label is printed
    // either.
    EXPECT_EQ(documento(QStringLiteral(" 12.345 "), QStringLiteral("SSP"), QStringLiteral("999")),
        QStringLiteral("RG: 12.345 SSP"));
    EXPECT_EQ(
        documento(QStringLiteral(" "), QStringLiteral("SSP"), QStringLiteral("999")), QStringLiteral("CTPS: 999"));
    EXPECT_TRUE(documento({}, {}, {}).isEmpty());
}

TEST(AsoTextoCampos, RiskTextGroupsAgentsAndWrapsAtWords)
{
    // The risk names are taken from Geral, so the test checks the grouping without fixing their
    // wording.
    const QString a = Geral::RetornaDescRisco(QStringLiteral("F"));
    const QString b = Geral::RetornaDescRisco(QStringLiteral("Q"));
    ASSERT_FALSE(a.isEmpty());
    // Agents of the same risk are joined by " - " under one heading, and the groups are separated
    // by ", ". Blanks around an agent's name are removed.
    EXPECT_EQ(textoRiscos({ { QStringLiteral("F"), QStringLiteral(" RUÍDO ") },
                              { QStringLiteral("F"), QStringLiteral("CALOR") },
                              { QStringLiteral("Q"), QStringLiteral("POEIRA") } },
                  false),
        a + QStringLiteral("(s): RUÍDO - CALOR, ") + b + QStringLiteral("(s): POEIRA"));
    EXPECT_EQ(textoRiscos({}, false), QStringLiteral("AUSÊNCIA DE RISCOS OCUPACIONAIS ESPECÍFICOS"));
    EXPECT_TRUE(textoRiscos({}, true).isEmpty());

    // At width 8 "UM DOIS" takes 7 characters and TRES no longer fits. The blanks at the break
    // vanish, and the line feed starts a new line even where there would be room.
    EXPECT_EQ(quebraLinhas(QStringLiteral("UM DOIS  TRES\nQUATRO"), 8),
        QStringList({ QStringLiteral("UM DOIS"), QStringLiteral("TRES"), QStringLiteral("QUATRO") }));
    // A word longer than the width is cut into pieces of 4. The rest, "IJ", still takes the next
    // word, because "IJ K" is exactly 4 characters.
    EXPECT_EQ(quebraLinhas(QStringLiteral("ABCDEFGHIJ K"), 4),
        QStringList({ QStringLiteral("ABCD"), QStringLiteral("EFGH"), QStringLiteral("IJ K") }));
    EXPECT_TRUE(quebraLinhas(QStringLiteral("  "), 8).isEmpty());
}

// Each pair is line and column, both counted from 1: nome at { 10, 5 } appears at index 9 of the
// page's text lines behind four blanks.
Layout layoutDeTeste()
{
    Layout l;
    // Lines out of print order: the page buffer does not care.
    l.nome = { 10, 5 };
    l.tipoExame = { 2, 40 };
    l.riscos = { 20, 1 };
    l.exames = { 30, 1 };
    l.proxPeriodico = { 45, 60 };
    l.medicoExaminador = { 47, 1 };
    l.mensagem = { 50, 1 };
    l.apto = { 40, 1 };
    return l;
}

TEST(AsoTextoPagina, PositionsLimitsAndAttributes)
{
    Campos k;
    k.nome = QStringLiteral("MARIA");
    k.tipoExame = QStringLiteral("PERIÓDICO");
    k.proxPeriodico = QStringLiteral("10/01/26");
    k.mensagem = QStringLiteral("BOA SORTE");
    // Seven risk lines and ten exam lines go past what the page prints of each, so the cut can be
    // seen.
    for (int i = 1; i <= 7; ++i)
        k.riscos << QStringLiteral("RISCO %1").arg(i);
    for (int i = 1; i <= 10; ++i)
        k.exames << QStringLiteral("EXAME %1").arg(i);
    const Configuracao cfg;
    const PaginaTexto p = pagina(k, layoutDeTeste(), cfg, false);
    // The sizes are asserted because the at calls below would be out of range on a shorter page.
    ASSERT_EQ(p.linhas(), 51);
    ASSERT_EQ(p.colunas(), 80);
    // These text lines count from 0 and carry no trailing blanks, which is why an unused line
    // compares as empty. The celula calls further down count from 1, like the layout.
    const QStringList t = p.linhasTexto();
    EXPECT_EQ(t.at(1), QString(39, QLatin1Char(' ')) + QStringLiteral("PERIÓDICO"));
    EXPECT_EQ(t.at(9), QStringLiteral("    MARIA"));
    EXPECT_EQ(t.at(19), QStringLiteral("RISCO 1"));
    EXPECT_EQ(t.at(23), QStringLiteral("RISCO 5"));
    EXPECT_TRUE(t.at(24).isEmpty()); // 7 risk lines print 5
    EXPECT_EQ(t.at(36), QStringLiteral("EXAME 8"));
    EXPECT_TRUE(t.at(37).isEmpty()); // 10 exam lines print 8
    EXPECT_TRUE(t.at(39).isEmpty()); // no fit mark
    EXPECT_EQ(t.at(44).trimmed(), QStringLiteral("10/01/26"));
    EXPECT_TRUE(t.at(46).isEmpty()); // no examiner chosen
    EXPECT_EQ(p.celula(10, 5).atributo, Atributo::Negrito);
    EXPECT_EQ(p.celula(20, 1).atributo, Atributo::Condensado);
    EXPECT_EQ(p.celula(50, 1).atributo, Atributo::NegritoItalico);

    EXPECT_TRUE(pagina(k, layoutDeTeste(), cfg, true).linhasTexto().at(44).isEmpty()); // dismissal
    // An 88-character line at column 41 is wrapped again into the 40 columns left.
    Campos largo;
    // 44 X, a blank and 43 Y make exactly 88 characters, so they leave quebraLinhas as one line.
    // Any break seen afterwards therefore comes from pagina.
    largo.exames = quebraLinhas(QString(44, QLatin1Char('X')) + QLatin1Char(' ') + QString(43, QLatin1Char('Y')), 88);
    ASSERT_EQ(largo.exames.size(), 1);
    Layout direita = layoutDeTeste();
    direita.exames = { 30, 41 };
    const QStringList d = pagina(largo, direita, cfg, false).linhasTexto();
    // From column 41 an 80-column page leaves 40. The 44 X become 40 and 4, and the 43 Y start on
    // a new line as 40 and 3, because a whole word does not fit behind the 4 X.
    EXPECT_EQ(d.at(29).trimmed(), QString(40, QLatin1Char('X')));
    EXPECT_EQ(d.at(30).trimmed(), QString(4, QLatin1Char('X')));
    EXPECT_EQ(d.at(31).trimmed(), QString(40, QLatin1Char('Y')));
    EXPECT_EQ(d.at(32).trimmed(), QString(3, QLatin1Char('Y')));

    // The risk texts are still in k; the setting alone keeps them off the page.
    Configuracao semRiscos;
    semRiscos.naoMostrarRiscos = true;
    EXPECT_TRUE(pagina(k, layoutDeTeste(), semRiscos, false).linhasTexto().at(19).isEmpty());
}

class AsoTextoTest : public zktest::DbTest { };

TEST_F(AsoTextoTest, RunOverTheDatabaseWithLayoutFieldsAndCancel)
{
    auto& c = db();
    // With no row in ASO_CONFIGURACAO there is no layout, and the caller gets an empty optional
    // instead of positions at zero.
    EXPECT_FALSE(layout(c).has_value());
    // The columns for the exam date are spelled differently, DATA_EXAME_L and DATE_EXAME_C. The
    // check for column 70 below proves that the second one is read as well.
    Sql::exec(c,
        QStringLiteral("INSERT INTO ASO_CONFIGURACAO (ID_CODIGO, DESCRICAO, NOME_L, NOME_C, EMPRESA_L, EMPRESA_C, "
                       "ESTADO_CIVIL_L, ESTADO_CIVIL_C, EXAMES_COMPL_L, EXAMES_COMPL_C, MEDICO_EXAMI_L, "
                       "MEDICO_EXAMI_C, DATA_EXAME_L, DATE_EXAME_C) VALUES (1, 'PADRAO', 5, 3, 3, 3, 7, 3, 12, 2, "
                       "40, 3, 1, 70)"));
    const auto l = layout(c);
    ASSERT_TRUE(l.has_value());
    EXPECT_EQ(l->dataExame.coluna, 70);

    const int cliente = zktest::makeClient(c, { { "RAZAO_SOCIAL", "METALURGICA EXEMPLO" } });
    const int setor = zktest::makeSector(c, cliente);
    const int funcao = zktest::makeFunction(c, cliente);
    Sql::exec(c,
        QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS) VALUES (1, "
                       "'COMPLEMENT', 'ECG', 'ELETROCARDIOGRAMA', '')"));
    escopoteste::anoBase(c, cliente, 2024);
    const int grupo = escopoteste::grupo(c, cliente, setor, 2024, QStringLiteral("G"), { funcao });
    Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, PERIODICO, MESES_PERIODICIDADE) "
                       "VALUES (:E, 'ECG', 'S', 12)"),
        { { QStringLiteral("E"), grupo } });
    // These switches are set explicitly because they affect what is printed; with them at 0 the
    // exam line is expected to be the bare description.
    Sql::exec(c,
        QStringLiteral("UPDATE PARAMETROS_GERAIS SET ASO_MODELO_NOVO = 0, MOSTRAR_RESULTADO_EXAMES_ASO = 0, "
                       "MOSTRAR_DATA_EXAMES_NO_ASO = 0, ASO_NAO_MOSTRAR_MEDICO_EXAMIN = 0"));
    // All five share the sector and function of group G, so each gets the ECG. The number in the
    // name tells whose page is being looked at.
    QVector<int> empregados;
    for (int i = 1; i <= 5; ++i)
        empregados << zktest::makeEmployee(c, cliente,
            { { "NOME", QStringLiteral("EMPREGADO %1").arg(i) }, { "SEXO", "M" }, { "ESTADO_CIVIL", "6" },
                { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao } });

    Opcoes o;
    o.exames.tipo = ExamesDevidos::Periodico;
    o.exames.dataAso = QDate(2025, 1, 10);
    o.tipoExame = QStringLiteral("PERIÓDICO");
    o.medicoExaminador = kNaoInformado;
    o.idClienteSel = cliente;
    int chamadas = 0;
    // The callback asks for the cancel on its second call. Two pages are expected, so what was
    // finished by then is kept and returned, together with the cancelled flag.
    const Impressao r = imprime(c, empregados, o, *l, {}, [&] { return ++chamadas == 2; });
    EXPECT_TRUE(r.trabalho.cancelado);
    ASSERT_EQ(r.paginas.size(), 2);
    EXPECT_EQ(r.trabalho.paginas, 2);
    // Each page ends with a form feed, so the bytes to be sent must agree with the page count
    // after a cancel too.
    EXPECT_EQ(r.trabalho.bytes.count('\f'), 2);
    // The second page is the one examined, so anything left over from the first employee would
    // show here.
    const QStringList t = r.paginas.at(1).linhasTexto();
    // Index 69 is column 70, the position given for the exam date.
    EXPECT_EQ(t.at(0).mid(69), QStringLiteral("10/01/25"));
    EXPECT_EQ(t.at(2).trimmed(), QStringLiteral("METALURGICA EXEMPLO"));
    EXPECT_EQ(t.at(4), QStringLiteral("  EMPREGADO 2"));
    EXPECT_EQ(t.at(6).trimmed(), QStringLiteral("UNIÃO ESTÁVEL"));
    EXPECT_EQ(t.at(11), QStringLiteral(" - ELETROCARDIOGRAMA"));
    EXPECT_TRUE(t.at(39).isEmpty());

    // Without a callback nothing can cancel the run, and all five employees get their page.
    const Impressao todos = imprime(c, empregados, o, *l);
    EXPECT_FALSE(todos.trabalho.cancelado);
    EXPECT_EQ(todos.paginas.size(), 5);
}

} // namespace
