// The two listings of the billing screen against their references (text
// dumps of the prepared pages), and from the screen over a real database.
#include "billing/RelatoriosListagens.h"
#include "billing/screens/RelFaturamento.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/Referencia.h"
#include "support/screens/TelaTest.h"

#include <QFile>

using namespace Faturamento;

namespace {

// Ties the shared comparison to this suite's golden directory. The zktest:: prefix on the call is
// needed: the bare name would find this two-argument function first.
void confereReferencia(const QString& nome, const QString& dump)
{
    zktest::confereReferencia(QStringLiteral("tests/billing/screens/golden"), nome, dump);
}

// One fixed header for both reference tests, so a value changed here can alter both dumps. The
// period and filter lines come from the program's own text builders, which puts their wording
// under the same comparison.
CabecalhoListagem cabecalho()
{
    CabecalhoListagem c;
    c.Nome_Empresa = QStringLiteral("CLÍNICA ZETA");
    c.Endereco = QStringLiteral("RUA A, 10 - CENTRO");
    c.CEP_Cidade_Estado = QStringLiteral("01310-100-São Paulo-SP");
    c.Telefone = QStringLiteral("(11) 5555-0000");
    c.PERIODO = textoPeriodo(QDate(2024, 3, 1), QDate(2024, 3, 31), QStringLiteral("MARTA"));
    c.FiltroeSocial = textoFiltroESocial(FiltroESocial::GeraXml);
    return c;
}

TEST(RelatoriosListagens, CompanyListingMatchesItsReference)
{
    ListaEmpresas l;
    // The codes run 12, 40, 7 while the names are alphabetical, so a listing that re-sorted its
    // rows by code would no longer match the reference.
    l.linhas = { { 12, QStringLiteral("ALFA METALÚRGICA LTDA"), true, true, false },
        { 40, QStringLiteral("BETA SERVIÇOS"), false, true, true },
        { 7, QStringLiteral("GAMA COMÉRCIO"), true, false, false } };
    confereReferencia(QStringLiteral("ListaEmpresas"), RelatoriosListagens::listaEmpresas(l, cabecalho()).dump());
}

TEST(RelatoriosListagens, ExamListingMatchesItsReference)
{
    ListaExames l;
    // The second row has a null third field where the first has a document number, so the
    // reference also fixes how a missing one is laid out.
    l.linhas = { { QStringLiteral("AUDIOMETRIA"), QStringLiteral("ANA LÚCIA"), QStringLiteral("987.654.321-00"), 12,
                     QStringLiteral("ALFA METALÚRGICA LTDA"), QStringLiteral("11.222.333/0001-81"), QDate(2024, 3, 5),
                     3, 101, QStringLiteral("AUD") },
        { QStringLiteral("HEMOGRAMA"), QStringLiteral("BRUNO"), QString(), 20, QStringLiteral("PESSOA PARTICULAR"),
            QStringLiteral("123.456.789-09"), QDate(2024, 3, 9), 8, 102, QStringLiteral("HEM") } };
    confereReferencia(QStringLiteral("ListaExames"), RelatoriosListagens::listaExames(l, cabecalho()).dump());
}

class ListagensTela : public zktest::TelaTest { };

// "Lista Exames" lays out the listing with the period line and the
// attendant chosen.
TEST_F(ListagensTela, ExamListingFromTheScreen)
{
    // Each id feeds the next insert, so the order client, employee, record must stay.
    const int cli = zktest::makeClient(dm->dbTolvane(), { { "RAZAO_SOCIAL", "ALFA" } });
    const int emp = zktest::makeEmployee(dm->dbTolvane(), cli, { { "NOME", "RITA" } });
    const int f = zktest::makeRecord(dm->dbTolvane(), emp, { { "TIPO_EXAME", "1" } });
    // MATCHING makes this work whether or not the database already has the AUD service: the row is
    // updated or inserted, never doubled.
    zk::data::Sql::exec(dm->dbTolvane(),
        QStringLiteral("UPDATE OR INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, "
                       "DESCRICAO) VALUES (1, 'COMPLEMENT', 'AUD', '.', 'AUDIOMETRIA') "
                       "MATCHING (ID_EMPRESA, CODIGO_SERVICO, CODIGO)"));
    // The exam is marked at 22:00 on the last day of the period. A filter that stopped at midnight
    // at the start of 31 March would drop it and the listing would have no row.
    zk::data::Sql::exec(dm->dbTolvane(),
        QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO) "
                       "VALUES (:F, 'AUD', :D)"),
        { { QStringLiteral("F"), f }, { QStringLiteral("D"), QDateTime(QDate(2024, 3, 31), QTime(22, 0)) } });
    TfrmRelFaturamento t(*dm);
    // Dates are typed as bare digits, day first: 01032024 is 1 March 2024, as the period text
    // expected below confirms.
    digita(t, "edtDataInicial", QStringLiteral("01032024"));
    digita(t, "edtDataFinal", QStringLiteral("31032024"));
    clica(t, "bbListaExames");
    ASSERT_EQ(t.ultimaListaExames().linhas.size(), 1u);
    EXPECT_TRUE(t.ultimaListagem().contains(QStringLiteral("RITA")));
    EXPECT_TRUE(t.ultimaListagem().contains(QStringLiteral("LISTAGEM DE EXAMES COMPLEMENTARES REALIZADOS")));
    EXPECT_TRUE(t.ultimaListagem().contains(QStringLiteral("PERÍODO DE 1 DE MARÇO DE 2024 A 31 DE MARÇO DE 2024")));
}

} // namespace
