// The record templates' variables over a context read from the database:
// the clinic's letterhead comes from its own row, read again for each
// printout (a change between two printouts shows), and the cities the
// variables print are looked up when the context is read.
#include "printing/VariaveisFicha.h"

#include "ClinicaTeste.h"
#include "FichaImpressaoFixture.h"
#include "platform/data/Sql.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using namespace ImpressaoFicha;

using VariaveisFichaDadosTest = zktest::impressao::FichaImpressaoTest;

namespace {

QString valor(const Contexto& c, const char* nome)
{
    const auto r = frRelatorioGetValue(c, QString::fromUtf8(nome));
    return r ? r->toString() : QStringLiteral("<não definido>");
}

} // namespace

TEST_F(VariaveisFichaDadosTest, TheLetterheadIsTheClinicsOwnRowReadAgainForEachPrintout)
{
    const QString cidade
        = Sql::value(db(), QStringLiteral("SELECT NOME FROM CIDADES WHERE ID_CIDADE = 3830")).toString();
    ASSERT_FALSE(cidade.isEmpty());
    zktest::impressao::cadastraClinica(db(),
        { { "ENDERECO", "AV. PAULISTA, 900" }, { "BAIRRO", "BELA VISTA" }, { "CEP", "01310" },
            { "TELEFONE", "1130000000" } });
    Sql::exec(db(),
        QStringLiteral("UPDATE EMPREGADO SET NATURAL_CIDADE = 3830, NATURAL_ESTADO = 'SP' WHERE CODIGO = :E"),
        { { "E", empregado } });
    Contexto c = contexto(ficha());
    // Everything from the clinic's own row, as "Cadastro de Empresa" saved it.
    EXPECT_EQ(valor(c, "Nome_Empresa"), QStringLiteral("CLÍNICA ZETA MEDICINA DO TRABALHO"));
    EXPECT_EQ(valor(c, "Endereco"), QStringLiteral("AV. PAULISTA, 900-BELA VISTA"));
    EXPECT_EQ(valor(c, "CEP_Cidade_Estado"), QStringLiteral("01310--") + cidade + QStringLiteral("-SP"));
    EXPECT_EQ(valor(c, "Natural"), cidade.trimmed() + QStringLiteral("-SP"));

    zktest::impressao::cadastraClinica(db(), { { "TELEFONE", "1140000000" } });
    releCabecalhoClinica(db(), c, zktest::impressao::kEmpresa);
    EXPECT_EQ(valor(c, "Telefone"), QStringLiteral("FONE: 1140000000"));

    // Another company without a letterhead row: the separators alone.
    releCabecalhoClinica(db(), c, 99);
    EXPECT_EQ(valor(c, "Endereco"), QStringLiteral("-"));
    EXPECT_EQ(valor(c, "Telefone"), QStringLiteral("FONE: "));
    EXPECT_EQ(valor(c, "CEP_Cidade_Estado"), QStringLiteral("---"));
}
