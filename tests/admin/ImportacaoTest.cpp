// Employee import from workbooks written by LibreOffice: the header test,
// the cell checks and their markers, and an import that writes every row or
// none.
#include "admin/ImportacaoEmpregados.h"
#include "admin/ImportacaoFixture.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace ImportacaoEmpregados;
namespace Sql = zk::data::Sql;

using zktest::importacao::fixture;
using zktest::importacao::S;

TEST(ImportacaoEmpregados, WorkbookCellsAreCheckedAndMarked)
{
    const Leitura l = lePlanilha(fixture("empregados.xlsx"));
    EXPECT_TRUE(l.cabecalhoPadrao);
    EXPECT_TRUE(l.falhou);
    // Good rows pass untouched, except the CPF reduced to its digits and the
    // sex to its upper-cased letter.
    EXPECT_EQ(l.grade[1][4], QStringLiteral("F"));
    EXPECT_EQ(l.grade[1][9], QStringLiteral("52998224725"));
    EXPECT_EQ(l.grade[2][10], QStringLiteral("12345678900"));
    struct Marca {
        int linha, coluna;
        const char* marcador;
    } marcas[] = {
        {3, 3, "inv"},     // 31/02/1990
        {3, 4, "inv-tam"}, // "masculino": both apply, the size wins
        {3, 7, "inv-tam"}, // "SPX"
        {3, 9, "inv"},     // 9 digits: "00123456789" is no CPF
        {4, 0, "inv"},     // empty name
        {4, 2, "inv"},     // empty sector
        {4, 4, "inv"},     // "x"
    };
    for (const Marca& m : marcas)
        EXPECT_EQ(l.grade[m.linha][m.coluna], QString::fromLatin1(m.marcador)) << m.linha << "," << m.coluna;
    EXPECT_EQ(l.marcadas.size(), int(std::size(marcas)));
    EXPECT_TRUE(l.status.startsWith(QStringLiteral("<<<< COLUNAS COM ERROS >>>>\n")));
    EXPECT_TRUE(l.status.contains(S("\nLinha: \"Ana Souza\",\nColuna: \"Sexo\"\nCód.Erro: \"inv-tam\"\n"
                                    "Erro: Tamanho do campo excedente.\n...........................")));
    EXPECT_TRUE(l.status.contains(S("Linha: \"\",\nColuna: \"Empregado\"\nCód.Erro: \"inv\"\nErro: Campo inválido.")));
    EXPECT_EQ(l.grade[0][0], QStringLiteral("Nome do Empregado")); // titles stay as read on failure
}

TEST(ImportacaoEmpregados, FileChecksAndHeaderTest)
{
    try {
        lePlanilha(fixture("nao-existe.xlsx"));
        ADD_FAILURE();
    } catch (const zk::Error& e) {
        EXPECT_EQ(e.message(), S("Arquivo da planilha excel não selecionado"));
    }
    try {
        lePlanilha(zktest::sourceDir() + QStringLiteral("/tests/admin/params.cmake"));
        ADD_FAILURE();
    } catch (const zk::Error& e) {
        EXPECT_EQ(e.message(), S("O arquivo não é uma planilha excel"));
    }
    zk::spreadsheet::Sheet s;
    s.columnCount = 12;
    s.rows = {QStringList{QStringLiteral("Nome do Empregado ")}, QStringList{QStringLiteral("Nome")}};
    EXPECT_TRUE(verifica(s).cabecalhoPadrao);
    s.rows[0][0] = QStringLiteral("Nome");
    EXPECT_FALSE(verifica(s).cabecalhoPadrao);
    const Leitura ok = lePlanilha(fixture("empregados-validos.xlsx"));
    EXPECT_FALSE(ok.falhou) << ok.status.toStdString();
    EXPECT_EQ(ok.grade[0], titulosGrade());
    // The csv the workbook was made from reads the same.
    const Leitura csv = lePlanilha(fixture("empregados-validos.csv"));
    EXPECT_EQ(csv.grade, ok.grade);
}

class ImportacaoDb : public zktest::DbTest {};

TEST_F(ImportacaoDb, ImportInsertsUpdatesAndCreatesPositionsAndSectors)
{
    auto& c = db();
    zktest::makeClient(c, { { "ID_CLIENTE", 700 }, { "RAZAO_SOCIAL", "CLIENTE" } });
    zktest::makeFunction(c, 700, { { "CODIGO", 7001 }, { "DESCRICAO", "operador de maquina" } });
    // Same name, case and accents aside, and a folder number of its own.
    zktest::makeEmployee(c, 700,
        { { "CODIGO", 70001 }, { "NOME", "jose pereira" }, { "NR_PASTA", 555 }, { "DATA_NASCIMENTO", QVariant() } });
    const Leitura l = lePlanilha(fixture("empregados-validos.xlsx"));
    ASSERT_FALSE(l.falhou);
    EXPECT_TRUE(clienteTemEmpregados(c, 700));

    Opcoes o;
    o.idCliente = 700;
    o.campos = CPF; // only the CPF for existing rows
    const Resultado r = importa(c, l.grade, o);
    EXPECT_EQ(r.incluidos, 1);
    EXPECT_EQ(r.atualizados, 1);

    const auto maria = Sql::rows(c, QStringLiteral("SELECT NOME, SEXO, CPF, RG, RG_ORGAO_EXPEDIDOR, RG_ESTADO, "
                                                   "DATA_NASCIMENTO, DATA_ADMISSAO, MATRICULA_NO_EMPREGADOR, NR_PASTA, "
                                                   "CODIGO_SETOR FROM EMPREGADO WHERE ID_CLIENTE = 700 AND CPF = "
                                                   "'52998224725'"));
    ASSERT_EQ(maria.size(), 1u);
    EXPECT_EQ(maria[0].value(0).toString(), QStringLiteral("MARIA DA SILVA"));
    zktest::importacao::confereMaria(maria[0]);
    EXPECT_EQ(maria[0].value(8).toString(), QStringLiteral("M001"));
    EXPECT_GT(maria[0].value(9).toInt(), 0);
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT DESCRICAO FROM CLIENTE_SETOR WHERE ID_CLIENTE = 700 AND CODIGO = :K"),
                         {{QStringLiteral("K"), maria[0].value(10)}})
                  .toString(),
              S("ESCRITÓRIO"));

    // The existing employee got only what was chosen; its folder stays.
    const auto jose = Sql::rows(c, QStringLiteral("SELECT NOME, SEXO, NR_PASTA, CODIGO_FUNCAO FROM EMPREGADO WHERE "
                                                  "CODIGO = 70001"));
    EXPECT_EQ(jose[0].value(0).toString(), QStringLiteral("jose pereira"));
    EXPECT_EQ(jose[0].value(1).toString(), QStringLiteral("F"));
    EXPECT_EQ(jose[0].value(2).toInt(), 555);
    EXPECT_TRUE(jose[0].value(3).isNull());
    EXPECT_EQ(zktest::importacao::empregados(c, 700), 2);

    // Run again with the position chosen: the existing position is found
    // whatever its case, nothing is duplicated.
    o.campos = Funcao;
    importa(c, l.grade, o);
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT CODIGO_FUNCAO FROM EMPREGADO WHERE CODIGO = 70001")).toInt(), 7001);
    EXPECT_EQ(zktest::importacao::empregados(c, 700), 2);
}

TEST_F(ImportacaoDb, AFailingRowUndoesTheWholeRun)
{
    auto& c = db();
    zktest::makeClient(c, { { "ID_CLIENTE", 700 }, { "RAZAO_SOCIAL", "CLIENTE" } });
    Leitura l = lePlanilha(fixture("empregados-validos.xlsx"));
    l.grade[2][3] = QStringLiteral("99/99/9999"); // does not convert
    const int pastas = Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM NR_PASTA_GERAL")).toInt();
    Opcoes o;
    o.idCliente = 700;
    try {
        importa(c, l.grade, o);
        ADD_FAILURE();
    } catch (const zk::Error& e) {
        EXPECT_EQ(e.message(), S("Ocorreram erros. Registro de 'JOSÉ PEREIRA'\nRepita o processo, persistindo o erro \n"
                                 "Consulte o administrador do sistema."));
    }
    EXPECT_EQ(zktest::importacao::empregados(c, 700), 0);
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = 700")).toInt(), 0);
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM NR_PASTA_GERAL")).toInt(), pastas);

    // Too few rows and no field chosen stop before writing.
    try {
        importa(c, {l.grade[0], l.grade[1]}, o);
        ADD_FAILURE();
    } catch (const zk::Error& e) {
        EXPECT_TRUE(e.message().startsWith(S("Planina excel não processada")));
    }
    o.campos = 0;
    EXPECT_THROW(importa(c, l.grade, o), zk::Error);
}
