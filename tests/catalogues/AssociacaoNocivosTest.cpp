// The harmful-agent link against the delivered Table-24 rows: one table of
// cases over the refusals and questions in their order (shared association
// codes, exclusive codes with the alert listing the shared ones, the absence
// code, the same code again, the replacement question, the last question),
// each with what was shown, the result and the link stored afterwards; and
// another desk's change of the link while the last question is open.
#include "catalogues/AssociacaoNocivos.h"

#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

namespace Sql = zk::data::Sql;

namespace {

// Records what was shown ("erro", "alerta", "pergunta <title>") and answers
// the questions in order; a question beyond the answers is answered No.
class Roteiro : public AssociacaoNocivos::Interlocutor {
public:
    // The answers are consumed from the front, one for each question, so a case lists them in the
    // order in which the questions appear.
    explicit Roteiro(QList<bool> respostas)
        : m_respostas(std::move(respostas))
    {
    }
    void erro(const QString& m) override { registra(QStringLiteral("erro"), m); }
    void alertaESocial(const QString& t, const QString& m) override
    {
        // The alert's title is checked here and not recorded, so the expected event is the bare
        // "alerta", while a question's event carries its title.
        EXPECT_EQ(t, QStringLiteral("Associação de fator de risco nocivo"));
        registra(QStringLiteral("alerta"), m);
    }
    // The order matters: the question is recorded first, then the hook runs, and the answer is
    // returned last. A test can therefore change the database while processaAssociacao is still
    // waiting for the reply.
    bool pergunta(const QString& m, const QString& t) override
    {
        registra(QStringLiteral("pergunta ") + t, m);
        if (antesDeResponder)
            antesDeResponder();
        // The guard is needed because takeFirst must not be called on an empty list. An unexpected
        // question gets No and still shows up as an extra entry in the recorded events.
        return m_respostas.isEmpty() ? false : m_respostas.takeFirst();
    }
    QStringList eventos;
    QString ultimaMensagem;
    std::function<void()> antesDeResponder;

private:
    void registra(const QString& e, const QString& m)
    {
        // Events accumulate, but the message is overwritten, so a case can check the text of the
        // last thing shown and no earlier one.
        eventos << e;
        ultimaMensagem = m;
    }
    QList<bool> m_respostas;
};

class AssociacaoNocivosTest : public zktest::DbTest {
protected:
    // Inserts an agent and returns its key. A null link is bound as an invalid QVariant and stored
    // as NULL, meaning no association. The agent's own code is fixed at 02.01.999, which is why
    // that code stands before POEIRA DE SÍLICA in one of the messages expected below.
    int agente(const char* descricao, const char* link, int empresa = 1)
    {
        const int id = int(Sql::nextId(db(), QStringLiteral("CODIGO_AGENTE")));
        Sql::exec(db(),
            QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, CODIGO_ESOCIAL, "
                           "CODIGO_ESOCIAL_NOCIVO_ASSOCIADO) VALUES (:E, :A, 'Q', :D, '02.01.999', :L)"),
            { { QStringLiteral("E"), empresa }, { QStringLiteral("A"), id },
                { QStringLiteral("D"), QString::fromUtf8(descricao) },
                { QStringLiteral("L"), link ? QVariant(QString::fromLatin1(link)) : QVariant() } });
        return id;
    }
    // Reads the stored link back from company 1. NULL becomes an empty string, which is how the
    // cases below write "no link".
    QString link(int id)
    {
        return Sql::value(db(),
            QStringLiteral(
                "SELECT CODIGO_ESOCIAL_NOCIVO_ASSOCIADO FROM AGENTE WHERE ID_EMPRESA = 1 AND ID_AGENTE = :A"),
            { { QStringLiteral("A"), id } })
            .toString();
    }
};

// 01.11.001 lies between two shared codes and is still exclusive, so the shared codes cannot be
// tested as a range. The absence code and an empty code are not shared either.
TEST(AssociacaoNocivos, SharedCodesAreTheEighteen)
{
    EXPECT_TRUE(AssociacaoNocivos::codigoAssociacao(QStringLiteral("01.10.001")));
    EXPECT_TRUE(AssociacaoNocivos::codigoAssociacao(QStringLiteral("01.12.001")));
    EXPECT_TRUE(AssociacaoNocivos::codigoAssociacao(QStringLiteral("05.01.001")));
    EXPECT_FALSE(AssociacaoNocivos::codigoAssociacao(QStringLiteral("01.11.001")));
    EXPECT_FALSE(AssociacaoNocivos::codigoAssociacao(QStringLiteral("09.01.001")));
    EXPECT_FALSE(AssociacaoNocivos::codigoAssociacao(QString()));
}

TEST_F(AssociacaoNocivosTest, RulesInTheirOrder)
{
    const QString vazio = QStringLiteral("Arquivo vazio. Impossível fazer associação.");
    // One run of processaAssociacao: the links stored before it, the code chosen, the prepared
    // answers, and what must have been shown, returned and stored. Spare answers are harmless:
    // several refused cases hold a Yes that is never asked for, so a wrongly asked question would
    // go on to change the outcome.
    struct Caso {
        const char* nome;
        const char* atual; // the agent's link before
        const char* outro; // another agent's link (nullptr: none)
        const char* codigo;
        QList<bool> respostas;
        QStringList eventos;
        bool resultado;
        const char* depois; // the agent's link after ("" = none)
        QString mensagem; // a text the last message contains
    };
    const QString atencao = QStringLiteral("pergunta Atenção");
    const QString substitui = QStringLiteral("pergunta Erro");
    const QString erro = QStringLiteral("erro");
    const QString alerta = QStringLiteral("alerta");
    // The result does not say whether a link was stored: No to the replacement question returns
    // false, but No to the last question returns true with the link still empty. The replacement
    // question comes before the exclusivity check, as the case with substitui and then alerta
    // shows. An old link that is missing from the table, 77.77.777, raises no replacement
    // question. An empty code is refused before the existing link is looked at.
    const Caso casos[] = {
        { "shared code held by another agent", nullptr, "01.18.001", "01.18.001", { true }, { atencao }, true,
            "01.18.001", QStringLiteral("Sílica livre ? ") },
        { "exclusive code held by another agent", nullptr, "02.01.001", "02.01.001", { true }, { alerta }, false, "",
            QStringLiteral("que não pertence a um dos grupos abaixo:\n01.01.001 - ARSÊNIO E SEUS COMPOSTOS\n") },
        { "the alert lists the last shared code", nullptr, "02.01.001", "02.01.001", {}, { alerta }, false, "",
            QStringLiteral("01.18.001 - SÍLICA LIVRE\n05.01.001 - OUTROS AGENTES NOCIVOS\n") },
        { "01.11.001 is not shared", nullptr, "01.11.001", "01.11.001", { true }, { alerta }, false, "",
            QStringLiteral("01.11.001 - Dissulfeto de carbono") },
        { "absence code", nullptr, nullptr, "09.01.001", { true }, { erro }, false, "",
            QStringLiteral("Esse código não pode ser associado pois refer-se a ausência de risco") },
        { "same code again", "02.01.001", nullptr, "02.01.001", { true }, { erro }, false, "02.01.001",
            QStringLiteral("O agente nocivo \n\n02.01.001 - Ruído já foi associado a esse fator de risco.\n"
                           "Favor selecionar outro agene nocivo.") },
        { "replacement refused", "01.02.001", nullptr, "01.03.001", { false }, { substitui }, false, "01.02.001",
            QStringLiteral("associado abaixo: \n\n01.02.001 - Asbestos (ou amianto).\n\n") },
        { "replacement accepted", "01.02.001", nullptr, "01.03.001", { true, true }, { substitui, atencao }, true,
            "01.03.001", QStringLiteral("ao AGENTE NOCIVO: \n\n01.03.001 - Benzeno") },
        { "replacement accepted, then the code is taken", "01.02.001", "02.01.001", "02.01.001", { true },
            { substitui, alerta }, false, "01.02.001", QStringLiteral("02.01.999 - POEIRA DE SÍLICA, ") },
        { "link to a code no longer in the table", "77.77.777", nullptr, "02.01.001", { true }, { atencao }, true,
            "02.01.001", QString() },
        { "last question answered No", nullptr, nullptr, "02.01.001", { false }, { atencao }, true, "", QString() },
        { "code not in the table", nullptr, nullptr, "99.99.999", { true }, { erro }, false, "", vazio },
        { "no code", "01.02.001", nullptr, "", { true }, { erro }, false, "01.02.001", vazio },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The agent under test is created before the other holder, and both are in company 1. The
        // number 0 stands for no second agent and is passed on to the cleanup delete.
        const int a = agente("POEIRA DE SÍLICA", c.atual);
        const int outro = c.outro ? agente("OUTRO", c.outro) : 0;
        Roteiro r(c.respostas);
        EXPECT_EQ(AssociacaoNocivos::processaAssociacao(db(), 1, a, QString::fromLatin1(c.codigo), r), c.resultado);
        EXPECT_EQ(r.eventos, c.eventos);
        // An empty expected text is contained in any message, so the cases with QString() check
        // the events and not the wording.
        EXPECT_TRUE(r.ultimaMensagem.contains(c.mensagem)) << r.ultimaMensagem.toStdString();
        EXPECT_EQ(link(a), QString::fromLatin1(c.depois));
        // Checked after each case, refusals included: a transaction left open here would carry
        // over into the cleanup and the next case on the same connection.
        EXPECT_FALSE(db().inTransaction());
        // Clean slate for the next case: the codes are exclusive.
        Sql::exec(db(), QStringLiteral("DELETE FROM AGENTE WHERE ID_AGENTE IN (:A, :B)"),
            { { QStringLiteral("A"), a }, { QStringLiteral("B"), outro } });
    }
}

TEST_F(AssociacaoNocivosTest, TheSameNumberInAnotherCompanyIsTheSameAgent)
{
    // An exclusive code held by a row of the agent's own number counts as
    // the agent's own (the check is by number, over all companies).
    const int a = agente("RUÍDO", nullptr);
    // Inserted by hand because agente() draws a new number on each call, and this row has to
    // repeat the number in company 2.
    Sql::exec(db(),
        QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, "
                       "CODIGO_ESOCIAL_NOCIVO_ASSOCIADO) VALUES (2, :A, 'F', 'RUÍDO', '02.01.001')"),
        { { QStringLiteral("A"), a } });
    Roteiro r({ true });
    // If the row of company 2 counted as another agent's, 02.01.001 would bring the alert and
    // false, as in the exclusive case of the table above.
    EXPECT_TRUE(AssociacaoNocivos::processaAssociacao(db(), 1, a, QStringLiteral("02.01.001"), r));
    EXPECT_EQ(link(a), QStringLiteral("02.01.001"));
}

TEST_F(AssociacaoNocivosTest, AnotherDeskChangingTheLinkMeanwhileIsNotOverwritten)
{
    const int a = agente("RUÍDO", nullptr);
    Roteiro r({ true });
    // The hook runs while the last question is open, after the link was found empty and before Yes
    // is returned. The other desk's update thus falls between the checks and the save.
    r.antesDeResponder = [&] {
        zk::data::ConnectionParams p;
        p.database = dbPath();
        // A second connection to the same database file plays the other desk; it is local to the
        // hook and is gone before the answer is given.
        zk::data::Connection outra(QStringLiteral("associacao-outra-mesa"));
        outra.open(p);
        Sql::exec(outra,
            QStringLiteral("UPDATE AGENTE SET CODIGO_ESOCIAL_NOCIVO_ASSOCIADO = '02.02.001' "
                           "WHERE ID_EMPRESA = 1 AND ID_AGENTE = :A"),
            { { QStringLiteral("A"), a } });
    };
    // The answer is Yes, yet the save must notice that the link is no longer the empty one it
    // started from. It reports an error, returns false and leaves 02.02.001 in place.
    EXPECT_FALSE(AssociacaoNocivos::processaAssociacao(db(), 1, a, QStringLiteral("02.01.001"), r));
    EXPECT_EQ(r.eventos, QStringList({ QStringLiteral("pergunta Atenção"), QStringLiteral("erro") }));
    EXPECT_EQ(r.ultimaMensagem, QStringLiteral("O agente não pôde ser associado. Tente novamente."));
    EXPECT_EQ(link(a), QStringLiteral("02.02.001"));
    EXPECT_FALSE(db().inTransaction());
}

} // namespace
