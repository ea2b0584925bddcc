// The health-plan agreements' rules over a copy of the delivered database:
// the save's checks in order and the two usage refusals of the delete.
#include "contracts/Convenios.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace C = Convenios;
namespace Sql = zk::data::Sql;

namespace {
// Checks the agreement and procedure functions through their public calls. Tests of pure rules,
// such as valida() and codigoProprio(), use plain TEST and need no database. Tests that depend on
// stored rows derive from DbTest and go through its db(): they insert the rows a rule looks for,
// call the function, then compare the returned text, the thrown message or the rows left behind.
// Refusals come in two forms, a returned text that is empty when the action is allowed, and an
// exception from the functions that write.
class ConveniosTest : public zktest::DbTest { };
} // namespace

TEST(Convenios, ChecagensDaGravacao)
{
    const QString semCH = QStringLiteral("Favor informar o valor do CH, ou mude para Real.");
    // One row per outcome. An empty esperado means valida() must let the record pass. Each row
    // fills the fields checked before the one it targets, so the expected message can only come
    // from that check; the blank name is refused although it is not empty.
    const struct {
        const char* caso;
        const char* nome;
        const char* documento;
        int moeda;
        QVariant ch;
        QString esperado;
    } casos[] = {
        { "no name", " ", "11222333000181", C::kReal, {}, QStringLiteral("Favor informar a Razão Social") },
        { "no document", "UNIMED", "", C::kReal, {}, QStringLiteral("Favor informar o CNPJ") },
        { "wrong CPF", "UNIMED", "12345678901", C::kReal, {}, QStringLiteral("CPF inválido") },
        { "no document at all", "UNIMED", "99999999999999", C::kReal, {}, {} },
        { "CH without its value", "UNIMED", "11222333000181", C::kCH, {}, semCH },
        { "CH at zero", "UNIMED", "11222333000181", C::kCH, 0.0, semCH },
        { "CH with its value", "UNIMED", "11222333000181", C::kCH, 0.45, {} },
        { "Real without a CH value", "UNIMED", "11222333000181", C::kReal, {}, {} },
    };
    for (const auto& c : casos) {
        // A default ch goes in as a null QVariant, which is a different input from 0.0; under kCH
        // both must be refused, while under kReal the null is accepted. For the documents,
        // 123456789 calls for the check digits 09, so 12345678901 fails on its last one. Fourteen
        // nines would need 6 as first check digit (522 mod 11 is 5, and 11 - 5 = 6), so that row
        // passes as an accepted exception and not by its digits.
        const QVariantMap v { { QStringLiteral("RAZAO_SOCIAL"), QString::fromLatin1(c.nome) },
            { QStringLiteral("CNPJ_CPF"), QString::fromLatin1(c.documento) },
            { QStringLiteral("TIPO_REAL_CH"), c.moeda }, { QStringLiteral("VLR_CH"), c.ch } };
        // Stays empty when valida() does not throw, which is what makes it comparable with an
        // empty esperado.
        QString msg;
        try {
            C::valida(v);
        } catch (const zk::ValidationError& e) {
            msg = e.message();
        }
        EXPECT_EQ(msg, c.esperado) << c.caso;
    }
}

TEST_F(ConveniosTest, UsoPeloEscopoOuPorAtendimentoImpedeAEliminacao)
{
    // One agreement per outcome: 1 gets a scope row, 2 gets an attendance and 3 stays unused.
    Sql::exec(db(), QStringLiteral("INSERT INTO CONVENIOS (ID_EMPRESA, ID_CONVENIO, RAZAO_SOCIAL) VALUES (1, 1, 'A')"));
    Sql::exec(db(), QStringLiteral("INSERT INTO CONVENIOS (ID_EMPRESA, ID_CONVENIO, RAZAO_SOCIAL) VALUES (1, 2, 'B')"));
    Sql::exec(db(), QStringLiteral("INSERT INTO CONVENIOS (ID_EMPRESA, ID_CONVENIO, RAZAO_SOCIAL) VALUES (1, 3, 'C')"));
    Sql::exec(db(), QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, ID_CONVENIO) VALUES (1, 'RX', 1)"));
    // The patient that the attendance row below refers to.
    Sql::exec(db(), QStringLiteral("INSERT INTO CONVENIOS_PACIENTE (ID_PACIENTE, NR_PASTA) VALUES (1, 1)"));
    Sql::exec(db(),
        QStringLiteral("INSERT INTO CONVENIOS_MOVIMENTACAO (ID_PACIENTE, ID_CONVENIO, ID_MOVIMENTACAO, "
                       "DATA_MOVIMENTO) VALUES (1, 2, 1, CURRENT_TIMESTAMP)"));
    EXPECT_EQ(C::verificaEliminacao(db(), 1),
        QStringLiteral("Este convenio não pode ser eliminado, pois existem lançamentos dele na Formatação do PCMSO"));
    EXPECT_EQ(C::verificaEliminacao(db(), 2),
        QStringLiteral(
            "Este convenio não pode ser eliminado, pois existem lançamentos dele na movimentação de convênios."));
    // An empty answer is the permission to delete, so callers must test the text and not expect an
    // exception.
    EXPECT_TRUE(C::verificaEliminacao(db(), 3).isEmpty());
}

TEST(Convenios, CodigoDoProcedimentoProprio)
{
    // The code is 9999 followed by the id padded to at least four digits: 7 gives 0007. A longer
    // id is not cut, so 12345 yields nine characters instead of eight.
    EXPECT_EQ(C::codigoProprio(858), QStringLiteral("99990858"));
    EXPECT_EQ(C::codigoProprio(7), QStringLiteral("99990007"));
    EXPECT_EQ(C::codigoProprio(12345), QStringLiteral("999912345"));
    EXPECT_TRUE(C::ehProprio(QStringLiteral("99990007")));
    EXPECT_FALSE(C::ehProprio(QStringLiteral("28010019")));
}

// Ids come after the highest stored one, and two desks adding at once get
// two ids.
TEST_F(ConveniosTest, ProcedimentoProprioDepoisDoMaiorIdEmDuasMesas)
{
    // Makes 857 the highest id, so the next one must be 858. The row belongs to table 2, while the
    // procedures added below are counted under table 1.
    Sql::exec(db(),
        QStringLiteral("INSERT INTO AMB92 (ID_AMB92, ID_TABELA, CODIGO, PROCEDIMENTO, VALOR) "
                       "VALUES (857, 2, '28010019', 'HEMOGRAMA', 10)"));
    // A second session on the same database file, with its own transactions, plays the other desk.
    zk::data::Connection outra(QStringLiteral("procedimentos-outra-mesa"));
    zk::data::ConnectionParams p;
    p.database = dbPath();
    outra.open(p);
    // Declared outside the block because both results are checked after the transaction has ended.
    C::Procedimento a, b;
    {
        // The first desk's procedure is not committed yet when the second adds its own.
        zk::data::Transaction t(db());
        a = C::incluiProcedimento(db(), QStringLiteral("CONSULTA"));
        // This connection cannot see the uncommitted 858. An id taken from the highest visible row
        // would again be 857 + 1 = 858 and collide with the first desk's.
        b = C::incluiProcedimento(outra, QStringLiteral("RETORNO"));
        t.commit();
    }
    EXPECT_EQ(a.id, 858);
    EXPECT_EQ(a.codigo, QStringLiteral("99990858"));
    // Only greater than 858 is required, so a gap in the numbering is acceptable; the code must
    // still follow from whichever id was given.
    EXPECT_GT(b.id, 858);
    EXPECT_EQ(b.codigo, C::codigoProprio(b.id));
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM AMB92 WHERE ID_TABELA = 1")).toInt(), 2);
    try {
        // Blanks alone count as no description. Reaching the next line means that nothing was
        // thrown.
        C::incluiProcedimento(db(), QStringLiteral("  "));
        ADD_FAILURE() << "saved without a description";
    } catch (const zk::ValidationError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Favor informar a Descrição do Procedimento."));
    }

    EXPECT_EQ(C::verificaEliminacaoProcedimento(db(), 857, QStringLiteral("28010019")),
        QStringLiteral("Este registro não pode ser eliminado por fazer\nparte da tabela da AMB92 padrão."));
    // Puts the first desk's procedure in use by an attendance's exam line, which must block its
    // deletion. The second desk's procedure has no such line and can go.
    Sql::exec(db(),
        QStringLiteral("INSERT INTO CONVENIOS_MOV_EXAMES (ID_PACIENTE, ID_CONVENIO, ID_MOVIMENTO, "
                       "ID_EXAME, ID_CODIGO) VALUES (1, 1, 1, 858, 1)"));
    EXPECT_THROW(C::eliminaProcedimento(db(), 858), zk::Error);
    C::eliminaProcedimento(db(), b.id);
    // The standard row 857 and the refused 858 remain. The total also holds only because the table
    // had no rows before this test.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM AMB92")).toInt(), 2);
}

// The picker's search: the description or the code containing the text
// anywhere, ordered by that field; an empty text orders by the field asked.
TEST_F(ConveniosTest, ProcuraDosProcedimentos)
{
    // The rows below point to this physician, so that the search can return a name along with the
    // procedure.
    Sql::exec(
        db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO) VALUES (901, 'DR ANA', 'M', 0)"));
    // Chosen so that the orders differ: by id 1, 2, 3, by code 3, 2, 1 and by description 3, 1, 2.
    // A wrong sort cannot pass by chance.
    const char* linhas[][3] = { { "1", "40304361", "HEMOGLOBINA GLICADA" }, { "2", "28010019", "HEMOGRAMA" },
        { "3", "10010010", "CONSULTA" } };
    for (const auto& l : linhas)
        Sql::exec(db(),
            QStringLiteral("INSERT INTO AMB92 (ID_AMB92, ID_TABELA, CODIGO, PROCEDIMENTO, ID_MEDICO) "
                           "VALUES (:ID, 2, :C, :P, 901)"),
            { { QStringLiteral("ID"), QString::fromLatin1(l[0]).toInt() },
                { QStringLiteral("C"), QString::fromLatin1(l[1]) },
                { QStringLiteral("P"), QString::fromLatin1(l[2]) } });
    // Reduces the result to its ids in the order received, so one comparison covers both selection
    // and sorting.
    const auto ids = [this](C::ProcuraPor campo, const QString& texto, C::ProcuraPor ordem) {
        QList<int> r;
        for (const auto& l : C::procedimentos(db(), campo, texto, ordem))
            r << l.id;
        return r;
    };
    // ordem counts only while texto is empty. "HEMO" is asked with the order by code, which would
    // give 2, 1, but the expected 1, 2 is the order by description, the field searched. "0100"
    // lies inside 10010010 and 28010019. A typed % is an ordinary character, and since no
    // description contains one, nothing is found.
    const struct {
        const char* caso;
        C::ProcuraPor campo;
        QString texto;
        C::ProcuraPor ordem;
        QList<int> esperado;
    } casos[] = {
        { "opening by code", C::ProcuraPor::Procedimento, {}, C::ProcuraPor::Codigo, { 3, 2, 1 } },
        { "cleared text by description", C::ProcuraPor::Procedimento, {}, C::ProcuraPor::Procedimento, { 3, 1, 2 } },
        { "description anywhere", C::ProcuraPor::Procedimento, QStringLiteral("HEMO"), C::ProcuraPor::Codigo,
            { 1, 2 } },
        { "inside the description", C::ProcuraPor::Procedimento, QStringLiteral("GLIC"), C::ProcuraPor::Codigo, { 1 } },
        { "code anywhere", C::ProcuraPor::Codigo, QStringLiteral("0100"), C::ProcuraPor::Codigo, { 3, 2 } },
        { "wildcard typed", C::ProcuraPor::Procedimento, QStringLiteral("%"), C::ProcuraPor::Codigo, {} },
    };
    for (const auto& c : casos)
        EXPECT_EQ(ids(c.campo, c.texto, c.ordem), c.esperado) << c.caso;
    // The first row by code is CONSULTA. value(0) gives a default item for an empty list, so a
    // failed search shows up as a wrong name and not as an invalid access.
    EXPECT_EQ(C::procedimentos(db(), C::ProcuraPor::Codigo, {}, C::ProcuraPor::Codigo).value(0).nomeMedico,
        QStringLiteral("DR ANA"));
}
