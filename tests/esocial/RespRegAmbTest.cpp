// The environmental-records responsibles and the start date of the
// conditions: the check's messages and its 30-day question, the refusals of
// a new responsible and the confirmation.

#include "esocial/RespRegAmb.h"

#include "CenarioESocial.h"
#include "esocial/EventosESocial.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QDateTime>

#include <gtest/gtest.h>

using zk::data::Sql::exec;

namespace {

// Most tests here follow one pattern: inicio() stores a start date in the general parameters, then
// the check or the confirmation is run and its outcome compared. The scenario supplies the client
// and two professionals, the coordinator and the examiner, who serve as candidates for
// responsible.
class RespRegAmb : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        s = zktest::cenarioESocial(db());
    }
    // The update has no WHERE, so it sets the date on every row of the parameters. A null QDate is
    // passed to test a missing date.
    void inicio(const QDate& d)
    {
        exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET DATA_INICIO_COND_AGENTE_NOCIVOS = :D"),
            { { QStringLiteral("D"), eSocial::dataHora(d) } });
    }
    // Year and earliest allowed date are held constant, and today is an argument, so the results
    // do not depend on the clock.
    eSocial::ChecagemCondicoes checa(const QDate& hoje = QDate(2026, 3, 1))
    {
        return eSocial::checaCondicoes(db(), 2026, QDate(2021, 10, 13), hoje);
    }
    zktest::CenarioESocial s;
};

TEST_F(RespRegAmb, TheCheckOfTheStartDate)
{
    // Year 0 stands for a missing PCMSO layout and yields that single error, without a question.
    auto k = eSocial::checaCondicoes(db(), 0, QDate(2021, 10, 13), QDate(2026, 3, 1));
    EXPECT_EQ(k.erros, QStringList { QStringLiteral("Não existe formatação do PCMSO") });
    EXPECT_TRUE(k.pergunta.isEmpty());

    inicio(QDate());
    k = checa();
    EXPECT_EQ(k.erros, QStringList { QStringLiteral("A data informada não pode ser nula !!!") });
    EXPECT_FALSE(k.condicoes);

    // One day before the earliest allowed date, 13/10/2021. It is an error and not a question, so
    // the user cannot choose to go on.
    inicio(QDate(2021, 10, 12));
    k = checa();
    EXPECT_EQ(k.erros,
        QStringList { QStringLiteral("A data informada não pode ser inferior a Data do início das obrigatoriedades do "
                                     "Esocial \"13/10/2021\" !!!") });
    EXPECT_TRUE(k.pergunta.isEmpty());
}

TEST_F(RespRegAmb, ThirtyDaysAheadPassesWithoutAQuestionOneMoreAsks)
{
    const QDate hoje(2026, 3, 1);
    // From 1 March 2026, 30 days ahead is 31 March, the last date accepted silently; 31 days ahead
    // is 1 April and brings the question.
    inicio(hoje.addDays(30));
    auto k = checa(hoje);
    EXPECT_TRUE(k.erros.isEmpty());
    EXPECT_TRUE(k.pergunta.isEmpty());
    // The result is optional and is dereferenced below, so the test must stop here if it is empty.
    ASSERT_TRUE(k.condicoes);
    EXPECT_EQ(k.condicoes->DataIni_Nocivo, hoje.addDays(30));
    EXPECT_EQ(k.condicoes->AnoBase_Nocivo, 2026);

    inicio(hoje.addDays(31));
    k = checa(hoje);
    EXPECT_TRUE(k.erros.isEmpty());
    EXPECT_EQ(k.pergunta,
        u"A data informada não pode ser superior a \"DataAtual+30 dias\"\r\rDeseja continuar mesmo assim ?");
    // The question does not withhold the conditions: they are already filled for a caller who
    // answers yes.
    ASSERT_TRUE(k.condicoes);
    EXPECT_EQ(k.condicoes->DataIni_Nocivo, hoje.addDays(31));
}

TEST_F(RespRegAmb, ANewResponsibleMustQualifyBeRegisteredAndNotRepeat)
{
    // The inner catch checks the message and rethrows, because EXPECT_THROW needs the exception to
    // leave the block in order to check its type.
    EXPECT_THROW(
        {
            try {
                eSocial::incluiResponsavel(db(), s.cliente, s.coordenador, false);
            } catch (const zk::ValidationError& e) {
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("O profissional selecionado não se enquadra")));
                throw;
            }
        },
        zk::ValidationError);
    // An empty RESPREG_UFOC is refused even with the last argument true, so the registration data
    // is checked apart from the qualification.
    const int incompleto = zktest::makeProfissional(db(), { { QStringLiteral("RESPREG_UFOC"), QStringLiteral("") } });
    EXPECT_THROW(eSocial::incluiResponsavel(db(), s.cliente, incompleto, true), zk::ValidationError);
    eSocial::incluiResponsavel(db(), s.cliente, s.coordenador, true);
    try {
        eSocial::incluiResponsavel(db(), s.cliente, s.coordenador, true);
        // Reached only if the repeated inclusion did not throw; without it the test would pass
        // silently in that case.
        ADD_FAILURE() << "lançado duas vezes";
    } catch (const zk::ValidationError& e) {
        EXPECT_EQ(e.message(), u"Profissional já lançado");
    }
    eSocial::incluiResponsavel(db(), s.cliente, s.examinador, true);
    const auto lista = eSocial::responsaveisRegAmb(db(), s.cliente);
    ASSERT_EQ(lista.size(), 2);
    // The examiner was added last but is listed first, so the list does not follow the order of
    // inclusion.
    EXPECT_EQ(lista[0].nome, u"DR. EXAMINADOR");
    EXPECT_TRUE(eSocial::responsaveisRegAmb(db(), zktest::makeClient(db())).isEmpty()); // per client
    eSocial::eliminaResponsavel(db(), s.cliente, 1, s.examinador);
    EXPECT_EQ(eSocial::responsaveisRegAmb(db(), s.cliente).size(), 1);
}

TEST_F(RespRegAmb, ConfirmingWithoutResponsiblesChangesNothing)
{
    inicio(QDate(2022, 1, 1));
    EXPECT_THROW(eSocial::confirmaCondicoes(db(), s.cliente, QDate(2023, 2, 1)), zk::ValidationError);
    // The refusal leaves the stored date as it was: still 2022, not the 2023 date that was passed.
    EXPECT_EQ(eSocial::dataInicioCondicoes(db()), QDate(2022, 1, 1));
    EXPECT_THROW(eSocial::confirmaCondicoes(db(), s.cliente, QDate()), zk::ValidationError);
    eSocial::incluiResponsavel(db(), s.cliente, s.coordenador, true);
    // With one responsible the same call goes through. It stores the date and takes the base year
    // from it, so 1 February 2023 gives 2023.
    eSocial::confirmaCondicoes(db(), s.cliente, QDate(2023, 2, 1));
    EXPECT_EQ(eSocial::dataInicioCondicoes(db()), QDate(2023, 2, 1));
    EXPECT_EQ(zk::data::Sql::value(db(), QStringLiteral("SELECT FIRST 1 ANO_BASE_PCMSO_AGE_NOC FROM PARAMETROS_GERAIS"))
                  .toInt(),
        2023);
}

} // namespace
