// Exam type and category rules against a copy of the delivered database:
// the code proposal (first free number, then drawn codes, else none), the
// save's checks in their order, the table-27 code of the clinical rows, the
// category's duplicate rule and the reference that refuses its delete.
#include "catalogues/CategoriasExames.h"
#include "catalogues/ImpressaoExames.h"
#include "catalogues/TiposExames.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/TestDatabase.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using zk::data::Sql::exec;
using zk::data::Sql::value;

namespace {

class Exames : public zktest::DbTest {
protected:
    // Inserts directly, so neither the code nor the description passes through
    // TiposExames::valida. By default the row is a complementary exam with no table-27 code.
    void exame(int empresa, const QString& codigo, const QString& descricao = QStringLiteral("EXAME"),
        const QVariant& tabela27 = QVariant(), const QString& servico = TiposExames::kComplementar)
    {
        exec(db(),
            QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO, "
                           "CODIGO_ESOCIAL_TABELA_27) VALUES (:E, :S, :C, '.', :D, :T)"),
            { { QStringLiteral("E"), empresa }, { QStringLiteral("S"), servico }, { QStringLiteral("C"), codigo },
                { QStringLiteral("D"), descricao }, { QStringLiteral("T"), tabela27 } });
    }
    // Every numbered code from 001 to 999, in company 2.
    void todosNumerados()
    {
        // One transaction covers the 999 inserts, and nothing is kept unless the loop reaches the
        // commit.
        zk::data::Transaction t(db());
        for (int i = 1; i <= 999; ++i)
            exame(2, QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')));
        t.commit();
    }
    // Returns the field and the message of the first refusal, or a marker that no message can
    // equal. Including the field lets a test check which input is blamed as well as the text. The
    // company is 1 unless a test says otherwise.
    QString mensagem(const TiposExames::Exame& e, bool incluindo, int empresa = 1)
    {
        try {
            TiposExames::valida(db(), e, incluindo, empresa);
            return QStringLiteral("<válido>");
        } catch (const zk::ValidationError& x) {
            return x.field() + QStringLiteral(": ") + x.message();
        }
    }
};

TEST_F(Exames, CodeProposalTakesTheFirstNumberNoCompanyUses)
{
    // Numbers 001 to 004 are used in company 2 and 006 in company 1, so the first gap over both is
    // 005. Once 005 is taken the proposal jumps to 007, because 006 counts whichever company holds
    // it.
    for (const char* c : { "001", "002", "003", "004" })
        exame(2, QString::fromLatin1(c));
    exame(1, QStringLiteral("006"));
    EXPECT_EQ(TiposExames::Codigo_Gerado(db()), QStringLiteral("005"));
    exame(1, QStringLiteral("005"));
    EXPECT_EQ(TiposExames::Codigo_Gerado(db()), QStringLiteral("007"));
}

TEST_F(Exames, CodeProposalWhenEveryNumberIsUsedDrawsAFreeCodeOrGivesNone)
{
    // With 001 to 999 all stored, the search for a free number finds nothing and the routine has
    // to fall back on drawn codes.
    todosNumerados();
    // The routine's own draws: three digits or capitals that no row uses.
    const QString sorteado = TiposExames::Codigo_Gerado(db());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-Z]{3}$")).match(sorteado).hasMatch())
        << sorteado.toStdString();
    // The query yields an invalid value when no row matches, which is how a free code shows itself
    // here.
    EXPECT_FALSE(value(db(), QStringLiteral("SELECT FIRST 1 1 FROM TIPO_EXAME WHERE CODIGO = :C"),
        { { QStringLiteral("C"), sorteado } })
                     .isValid());

    // Used draws are skipped, and a used code of the clinical rows counts.
    QStringList draws = { QStringLiteral("ADM"), QStringLiteral("123"), QStringLiteral("Q7Z") };
    // The draw function is replaced by a fixed list to make the outcome predictable. ADM belongs
    // to a clinical row and 123 is among the numbers just stored, so the third draw, Q7Z, is the
    // first free one. A fourth draw would call takeFirst on an empty list.
    EXPECT_EQ(TiposExames::Codigo_Gerado(db(), [&] { return draws.takeFirst(); }), QStringLiteral("Q7Z"));

    // 999 draws that all hit used codes: no code, and the save refuses the empty one.
    int tentativas = 0;
    // 500 is stored, so no draw can succeed. The limit of 999 attempts is what ends the loop, and
    // the counter proves that it stops exactly there.
    EXPECT_EQ(TiposExames::Codigo_Gerado(db(),
                  [&] {
                      ++tentativas;
                      return QStringLiteral("500");
                  }),
        QString());
    EXPECT_EQ(tentativas, 999);
    // The empty proposal needs no special handling by the caller: the length check of the save
    // refuses it like any other short code.
    EXPECT_EQ(mensagem({ QString(), QStringLiteral("NOVO"), QStringLiteral("0295") }, true),
        QStringLiteral("CODIGO: O Código deve conter 3 caracteres."));
}

TEST_F(Exames, SaveChecksInOrderFirstFailureWins)
{
    // ABC is in company 1, where the cases are validated, and XYZ in company 2, so the same
    // duplicate check is seen refusing one and accepting the other.
    exame(1, QStringLiteral("ABC"));
    exame(2, QStringLiteral("XYZ"));
    const QString tres = QStringLiteral("CODIGO: O Código deve conter 3 caracteres.");
    const QString semTabela = QStringLiteral(
        "CODIGO_ESOCIAL_TABELA_27: Código Associado da Tabela 27 de Procedimentos do eSocial\nnão selecionado.\n\n"
        "Você deve selecionar um código na Tabela 27 de Procedimen-\ntos Diagnósticos do eSocial e associa-lo a este "
        "exame, para\nque possa ser mostrado as informações do prcedimento tais\ncomo Código, Descrição no Aso. Isso "
        "é exigido no envio do\nevento S-2220 do eSocial ao governo. Caso contrario o evento\nserá rejeitado.");
    const QString tabelaDesconhecida = QStringLiteral("CODIGO_ESOCIAL_TABELA_27: O Código Associado da Tabela 27 de "
                                                      "Procedimentos do eSocial, selecionado,\nnão está cadastrado.");
    struct Caso {
        const char* nome;
        TiposExames::Exame e;
        bool incluindo;
        QString esperado;
    };
    const QString ok = QStringLiteral("<válido>");
    const QString t27 = QStringLiteral("0295");
    // Rows that break two rules fix the order: code length, description, duplicate, table 27. A
    // leading blank does not count towards the three characters, so " AB" is refused, but the
    // inner blank of "A B" does count. An edit may keep its own code. The fourth member of Exame,
    // true in the last two rows, lifts the table-27 check altogether, even for a code that is not
    // registered.
    const QList<Caso> casos = {
        { "dois caracteres", { QStringLiteral("AB"), QStringLiteral("RX"), t27 }, true, tres },
        { "branco à frente", { QStringLiteral(" AB"), QStringLiteral("RX"), t27 }, true, tres },
        { "branco no meio", { QStringLiteral("A B"), QStringLiteral("RX"), t27 }, true, ok },
        // The code is checked before the description.
        { "código antes da descrição", { QStringLiteral("AB"), QString(), t27 }, true, tres },
        { "sem descrição", { QStringLiteral("DEF"), QStringLiteral("   "), t27 }, true,
            QStringLiteral("DESCRICAO: Descrição inexistente.") },
        { "barra", { QStringLiteral("DEF"), QStringLiteral("RX TORAX PA/PERFIL"), t27 }, true,
            QStringLiteral("DESCRICAO: Caractere (/) Ilegal em descrição.") },
        // The description before the duplicate, the duplicate before the table 27.
        { "barra antes do repetido", { QStringLiteral("ABC"), QStringLiteral("A/B"), QString() }, true,
            QStringLiteral("DESCRICAO: Caractere (/) Ilegal em descrição.") },
        { "repetido ao incluir", { QStringLiteral("ABC"), QStringLiteral("RX"), QString() }, true,
            QStringLiteral("CODIGO: Código do exame já cadastrado") },
        { "o próprio ao alterar", { QStringLiteral("ABC"), QStringLiteral("RX"), t27 }, false, ok },
        { "de outra empresa", { QStringLiteral("XYZ"), QStringLiteral("RX"), t27 }, true, ok },
        { "sem tabela 27", { QStringLiteral("DEF"), QStringLiteral("RX"), QStringLiteral("  ") }, true, semTabela },
        { "tabela 27 desconhecida", { QStringLiteral("DEF"), QStringLiteral("RX"), QStringLiteral("9X9X") }, true,
            tabelaDesconhecida },
        { "sem evento, sem tabela", { QStringLiteral("DEF"), QStringLiteral("RX"), QString(), true }, true, ok },
        { "sem evento, tabela desconhecida",
            { QStringLiteral("DEF"), QStringLiteral("RX"), QStringLiteral("9X9X"), true }, true, ok },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(mensagem(c.e, c.incluindo), c.esperado) << c.nome;
}

TEST_F(Exames, ClinicalRowsGetTheirTable27CodeBackTouchingOnlyThoseThatDiffer)
{
    // The rows are prepared in three states: a different code (ADM), NULL (DEM) and already right
    // (PER of company 2). NULL needs its own row because a plain SQL inequality does not match it.
    exec(db(), QStringLiteral("UPDATE TIPO_EXAME SET CODIGO_ESOCIAL_TABELA_27 = '0100' WHERE CODIGO = 'ADM'"));
    exec(db(), QStringLiteral("UPDATE TIPO_EXAME SET CODIGO_ESOCIAL_TABELA_27 = NULL WHERE CODIGO = 'DEM'"));
    exame(2, QStringLiteral("PER"), QStringLiteral("PERIODICO"), QStringLiteral("0295"), TiposExames::kClinico);
    exame(2, QStringLiteral("RET"), QStringLiteral("RETORNO"), QStringLiteral("0100"), TiposExames::kClinico);
    exame(1, QStringLiteral("HEM"), QStringLiteral("HEMOGRAMA"), QStringLiteral("0100"));

    // The three are ADM, DEM and the RET of company 2. PER already holds 0295 and HEM is not a
    // clinical row, so neither is counted.
    EXPECT_EQ(TiposExames::ajustaTabela27Sistema(db()), 3);
    // Seven is the five delivered clinical rows plus PER and RET of company 2, so the correction
    // reaches more than one company.
    EXPECT_EQ(value(db(),
                  QStringLiteral("SELECT COUNT(*) FROM TIPO_EXAME WHERE CODIGO IN ('ADM','PER','MUD','RET','DEM') "
                                 "AND CODIGO_ESOCIAL_TABELA_27 = '0295'"))
                  .toInt(),
        7);
    EXPECT_EQ(
        value(db(), QStringLiteral("SELECT CODIGO_ESOCIAL_TABELA_27 FROM TIPO_EXAME WHERE CODIGO = 'HEM'")).toString(),
        QStringLiteral("0100"));
    // A second run finds nothing that differs, so the adjustment can be repeated without rewriting
    // rows.
    EXPECT_EQ(TiposExames::ajustaTabela27Sistema(db()), 0);
}

TEST_F(Exames, SystemRowsByCodeOrFixedDescription)
{
    // The code alone decides here, whatever the description, and blanks around it are ignored.
    for (const char* c : { "ADM", "PER", "MUD", "RET", "DEM", " DEM " })
        EXPECT_TRUE(TiposExames::exameDoSistema(QString::fromLatin1(c), QStringLiteral("X"))) << c;
    EXPECT_TRUE(TiposExames::exameDoSistema(QStringLiteral("AVA"), QStringLiteral("AVALIAÇÃO CLÍNICA")));
    EXPECT_TRUE(TiposExames::exameDoSistema(QStringLiteral("ESP"), QStringLiteral("ESPORÁDICOS")));
    // The fixed descriptions are compared with their accents. In the next line the description
    // ADMISSIONAL does not help either: that exam is recognised by its code ADM, not by its text.
    EXPECT_FALSE(TiposExames::exameDoSistema(QStringLiteral("AVA"), QStringLiteral("AVALIACAO CLINICA")));
    EXPECT_FALSE(TiposExames::exameDoSistema(QStringLiteral("ADX"), QStringLiteral("ADMISSIONAL")));
}

TEST_F(Exames, TwoDesksCannotStoreTheSameCodeInOneCompany)
{
    exame(1, QStringLiteral("777"), QStringLiteral("A"), QVariant(), TiposExames::kClinico);
    // The two rows differ in their service code and are still refused, so a code is unique within
    // the company over both kinds of exam. The helper skips the save checks, so the refusal comes
    // from the database itself and holds when two desks pass those checks at the same time.
    EXPECT_THROW(exame(1, QStringLiteral("777")), zk::DbError);
    // The same code in another company must be accepted; an exception here would fail the test.
    exame(2, QStringLiteral("777"));
}

TEST_F(Exames, TheSalePriceIsPrintedOnlyWhenTheParametersSayOne)
{
    // NULL, 0 and 2 all hide the price, so the setting must be compared with 1 and not merely
    // tested for being non-zero.
    for (const auto& [valor, venda] : { std::pair { QVariant(), false }, std::pair { QVariant(0), false },
             std::pair { QVariant(2), false }, std::pair { QVariant(1), true } }) {
        exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET EXPORTAR_DADOS = :V"),
            { { QStringLiteral("V"), valor } });
        EXPECT_EQ(ImpressaoExames::mostraVenda(db()), venda) << valor.toString().toStdString();
    }
}

class Categorias : public zktest::DbTest {
protected:
    // Same scheme as the helper of the exam tests, but without the field name. The last argument
    // is the description before the edit and matters when incluindo is false.
    QString mensagem(const QString& d, bool incluindo, const QString& anterior = {})
    {
        try {
            CategoriasExames::valida(db(), d, incluindo, anterior);
            return QStringLiteral("<válido>");
        } catch (const zk::ValidationError& x) {
            return x.message();
        }
    }
};

TEST_F(Categorias, DescriptionRequiredAndUniqueByExactText)
{
    const QString ok = QStringLiteral("<válido>");
    const QString lab = QStringLiteral("LABORATÓRIO");
    EXPECT_EQ(mensagem(QString(), true), QStringLiteral("Favor informar a descrição da categoria."));
    EXPECT_EQ(mensagem(lab, true), QStringLiteral("Já existe uma categoria cadastrada com esta descrição"));
    // Exact: the column's accent-blind collation does not make these equal.
    EXPECT_EQ(mensagem(QStringLiteral("LABORATORIO"), true), ok);
    // Keeping its own description is accepted although the text exists, while changing RADIOLÓGICO
    // into it is refused with the message for edits.
    EXPECT_EQ(mensagem(lab, false, lab), ok);
    EXPECT_EQ(mensagem(lab, false, QStringLiteral("RADIOLÓGICO")),
        QStringLiteral("Você está tentando alterar esta categoria para uma já existente."));
    EXPECT_EQ(mensagem(QStringLiteral("CARDIOLÓGICO"), false, lab), ok);
}

TEST_F(Categorias, ACategoryNamedByAnExamOfAnyCompanyIsReferred)
{
    const auto refs = CategoriasExames::referencias();
    // Shows first that nothing refers to category 2, so the text found after the insert can only
    // come from the new exam.
    EXPECT_TRUE(RegistryPesquisa::primeiraReferencia(db(), refs, 2).isEmpty());
    exec(db(),
        QStringLiteral(
            "INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO, ID_CATEGORIA_EXAME) "
            "VALUES (2, 'COMPLEMENT', 'RXT', '.', 'RX', 2)"));
    // The exam belongs to company 2 and the lookup is given no company, so a category in use
    // anywhere blocks its delete.
    EXPECT_EQ(RegistryPesquisa::primeiraReferencia(db(), refs, 2),
        QStringLiteral("Esta categoria não pode ser eliminada pois existem \n"
                       "registros fazendo referência a ela no cadastro de Exames Complementares."));
}

} // namespace
