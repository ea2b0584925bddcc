// The evaluations import (ten columns, looser checks): each check with its
// "INVÁLIDA" marker and the error line naming the cell, a sheet narrower
// than ten columns, and an import that finds employees, positions and
// sectors by their exact texts, writes every column and stores all rows or
// none.
#include "admin/ImportacaoMedicoes.h"
#include "admin/ImportacaoFixture.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace ImportacaoMedicoes;
namespace Sql = zk::data::Sql;

namespace {
using zktest::importacao::S;

zk::spreadsheet::Sheet planilha(const QList<QStringList>& dados)
{
    zk::spreadsheet::Sheet s;
    s.rows << zktest::importacao::cabecalho() << dados;
    for (const QStringList& l : s.rows)
        s.columnCount = qMax(s.columnCount, int(l.size()));
    return s;
}

const QStringList Maria = { S("Maria da Silva"), S("operador"), S("escritório"), S("15/03/1985"), S("feminino"),
    S("12.345.678-9"), S("ssp"), S("sp"), S("01/02/2020"), S("529.982.247-25") };
const QStringList Jose = { S("josé pereira"), S("OPERADOR"), S("PRODUÇÃO"), S("20/07/1990"), S("M"), QString(),
    QString(), QString(), QString(), QString() };

int conta(zk::data::Connection& c, const char* tabela)
{
    return Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_CLIENTE = 700").arg(QLatin1String(tabela)))
        .toInt();
}
} // namespace

TEST(ImportacaoMedicoes, EachCheckMarksItsCellAndNamesItInTheList)
{
    const struct Caso {
        int coluna;
        const char* lido;
        const char* fica; // the cell after the check
    } casos[] = {
        { 0, "", "INVÁLIDA" },
        { 1, "", "INVÁLIDA" },
        { 2, "", "INVÁLIDA" },
        { 3, "31/02/1990", "INVÁLIDA" },
        { 3, "", "INVÁLIDA" },
        { 4, "masculino", "M" }, // no length check here
        { 4, "x", "INVÁLIDA" },
        { 4, "", "INVÁLIDA" },
        { 5, "RG COM MAIS DE QUINZE LETRAS", "RG COM MAIS DE QUINZE LETRAS" },
        { 7, "sp", "sp" },
        { 7, "SPX", "SPX" }, // only the first two letters are a state
        { 7, "XX", "INVÁLIDA" },
        { 7, "", "" },
        { 8, "", "" },
        { 8, "99/99/9999", "INVÁLIDA" },
        { 9, "529.982.247-25", "529.982.247-25" }, // checked by its digits, kept as typed
        { 9, "123456789", "INVÁLIDA" },
        { 9, "", "" },
    };
    QList<QStringList> dados;
    for (const Caso& c : casos) {
        QStringList l = Maria;
        l[c.coluna] = S(c.lido);
        dados << l;
    }
    const Leitura l = verifica(planilha(dados));
    EXPECT_FALSE(l.sucesso());
    EXPECT_EQ(l.grade[0], titulosGrade());
    QStringList linhas;
    for (int i = 0; i < int(std::size(casos)); ++i) {
        const Caso& c = casos[i];
        const int linha = i + 1; // grid row; the sheet row is one more
        EXPECT_EQ(l.grade[linha][c.coluna], S(c.fica)) << c.coluna << " \"" << c.lido << "\"";
        // Every other cell of the row passed.
        for (int j = 0; j < Colunas; ++j) {
            if (j != c.coluna) {
                EXPECT_FALSE(marcador(l.grade[linha][j])) << linha << "," << j;
            }
        }
        if (marcador(S(c.fica)))
            linhas << S("INVÁLIDA: Célula: (%1,%2)").arg(c.coluna + 1).arg(linha + 1);
    }
    EXPECT_EQ(l.status.split(QLatin1Char('\n')), linhas);
    EXPECT_EQ(l.marcadas.size(), linhas.size());

    // A clean sheet: ten titled columns, extra sheet columns dropped.
    QStringList larga = Maria;
    larga << QStringLiteral("12345678900") << QStringLiteral("M001");
    const Leitura ok = verifica(planilha({ larga, Jose }));
    EXPECT_TRUE(ok.sucesso()) << ok.status.toStdString();
    EXPECT_EQ(ok.grade[0], titulosGrade());
    EXPECT_EQ(ok.grade[1].size(), Colunas);
    EXPECT_EQ(ok.grade[1][4], QStringLiteral("F"));

    // A sheet of two columns: the missing sector, birth date and sex are
    // marked instead of reaching the import empty.
    const Leitura estreita = verifica(planilha({ { S("ANA"), S("OPERADOR") } }));
    EXPECT_FALSE(estreita.sucesso());
    EXPECT_EQ(estreita.grade[1].size(), Colunas);
    EXPECT_EQ(estreita.status, S("INVÁLIDA: Célula: (3,2)\nINVÁLIDA: Célula: (4,2)\nINVÁLIDA: Célula: (5,2)"));
}

class ImportacaoMedicoesDb : public zktest::DbTest { };

TEST_F(ImportacaoMedicoesDb, ImportMatchesExactTextsAndWritesEveryColumn)
{
    auto& c = db();
    zktest::makeClient(c, { { "ID_CLIENTE", 700 }, { "RAZAO_SOCIAL", "ZETA LTDA" }, { "ATIVO", "S" } });
    zktest::makeClient(c, { { "ID_CLIENTE", 701 }, { "RAZAO_SOCIAL", "ALFA LTDA" }, { "ATIVO", "S" } });
    zktest::makeClient(c, { { "ID_CLIENTE", 702 }, { "RAZAO_SOCIAL", "BETA INATIVA" }, { "ATIVO", "N" } });
    QStringList nomes;
    for (const Cliente& cl : clientesAtivos(c))
        if (cl.id >= 700)
            nomes << cl.razaoSocial;
    EXPECT_EQ(nomes, (QStringList { QStringLiteral("ALFA LTDA"), QStringLiteral("ZETA LTDA") }));

    const int operador = zktest::makeFunction(c, 700, { { "DESCRICAO", "OPERADOR" } });
    zktest::makeSector(c, 700, { { "DESCRICAO", S("escritório") } });
    zktest::makeEmployee(c, 700,
        { { "CODIGO", 70001 }, { "NOME", "MARIA DA SILVA" }, { "NR_PASTA", 555 }, { "NIT", "12345678900" },
            { "SEXO", "M" } });
    // Not the same text: the full import would update it, this one does not.
    zktest::makeEmployee(c, 700, { { "CODIGO", 70002 }, { "NOME", S("José Pereira") } });
    // Another client's employee of the same name stays out of it.
    zktest::makeEmployee(c, 701, { { "CODIGO", 70003 }, { "NOME", "MARIA DA SILVA" }, { "SEXO", "M" } });

    const Leitura l = verifica(planilha({ Maria, Jose }));
    ASSERT_TRUE(l.sucesso()) << l.status.toStdString();
    Opcoes o;
    o.idCliente = 700;
    const ImportacaoEmpregados::Resultado r = importa(c, l.grade, o);
    EXPECT_EQ(r.atualizados, 1);
    EXPECT_EQ(r.incluidos, 1);

    const auto maria = Sql::rows(c,
        QStringLiteral("SELECT SEXO, CPF, RG, RG_ORGAO_EXPEDIDOR, RG_ESTADO, DATA_NASCIMENTO, "
                       "DATA_ADMISSAO, CODIGO_FUNCAO, CODIGO_SETOR, NR_PASTA, NIT "
                       "FROM EMPREGADO WHERE CODIGO = 70001"));
    ASSERT_EQ(maria.size(), 1u);
    zktest::importacao::confereMaria(maria[0]);
    EXPECT_EQ(maria[0].value(1).toString(), QStringLiteral("52998224725"));
    EXPECT_EQ(maria[0].value(7).toInt(), operador); // "operador" upper-cased is the existing one
    EXPECT_EQ(maria[0].value(9).toInt(), 555); // no folder number, NIT or registration written
    EXPECT_EQ(maria[0].value(10).toString(), QStringLiteral("12345678900"));
    // The sector "escritório" is no exact match of "ESCRITÓRIO": a new one.
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT DESCRICAO FROM CLIENTE_SETOR WHERE CODIGO = :K"),
                  { { QStringLiteral("K"), maria[0].value(8) } })
                  .toString(),
        S("ESCRITÓRIO"));

    EXPECT_EQ(
        Sql::value(c, QStringLiteral("SELECT NOME FROM EMPREGADO WHERE CODIGO = 70002")).toString(), S("José Pereira"));
    const auto jose = Sql::rows(c,
        QStringLiteral("SELECT NOME, SEXO, CPF, DATA_ADMISSAO, NR_PASTA FROM EMPREGADO "
                       "WHERE ID_CLIENTE = 700 AND CODIGO NOT IN (70001, 70002)"));
    ASSERT_EQ(jose.size(), 1u);
    EXPECT_EQ(jose[0].value(0).toString(), S("JOSÉ PEREIRA"));
    EXPECT_EQ(jose[0].value(1).toString(), QStringLiteral("M"));
    EXPECT_TRUE(jose[0].value(2).isNull());
    EXPECT_TRUE(jose[0].value(3).isNull());
    EXPECT_TRUE(jose[0].value(4).isNull());
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT NOME FROM EMPREGADO WHERE CODIGO = 70003")).toString(),
        QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT SEXO FROM EMPREGADO WHERE CODIGO = 70003")).toString(),
        QStringLiteral("M"));

    // Run again: every row is found again, nothing is duplicated.
    const int empregados = conta(c, "EMPREGADO"), funcoes = conta(c, "CLIENTE_FUNCAO"),
              setores = conta(c, "CLIENTE_SETOR");
    const ImportacaoEmpregados::Resultado r2 = importa(c, l.grade, o);
    EXPECT_EQ(r2.atualizados, 2);
    EXPECT_EQ(r2.incluidos, 0);
    EXPECT_EQ(conta(c, "EMPREGADO"), empregados);
    EXPECT_EQ(conta(c, "CLIENTE_FUNCAO"), funcoes);
    EXPECT_EQ(conta(c, "CLIENTE_SETOR"), setores);
}

TEST_F(ImportacaoMedicoesDb, AFailingRowUndoesTheWholeRun)
{
    auto& c = db();
    zktest::makeClient(c, { { "ID_CLIENTE", 700 }, { "RAZAO_SOCIAL", "CLIENTE" } });
    zktest::makeEmployee(c, 700, { { "CODIGO", 70001 }, { "NOME", "MARIA DA SILVA" }, { "SEXO", "M" } });
    QStringList ruim = Jose;
    ruim[7] = QStringLiteral("SPX"); // passes the check (its first two letters), does not fit the column
    const Leitura l = verifica(planilha({ Maria, ruim }));
    ASSERT_TRUE(l.sucesso()) << l.status.toStdString();
    Opcoes o;
    o.idCliente = 700;
    try {
        importa(c, l.grade, o);
        ADD_FAILURE();
    } catch (const zk::Error& e) {
        EXPECT_EQ(e.message(),
            S("Ocorreram erros.\nRepita o processo, persistindo o erro \n"
              "Consulte o administrador do sistema."));
        EXPECT_TRUE(e.detail().startsWith(S("linha 3 (JOSÉ PEREIRA)"))) << e.detail().toStdString();
    }
    // The update of the first row, the positions and sectors: all undone.
    EXPECT_EQ(conta(c, "EMPREGADO"), 1);
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT SEXO FROM EMPREGADO WHERE CODIGO = 70001")).toString(),
        QStringLiteral("M"));
    EXPECT_EQ(conta(c, "CLIENTE_FUNCAO"), 0);
    EXPECT_EQ(conta(c, "CLIENTE_SETOR"), 0);

    // One data row is too few; nothing is written either.
    try {
        importa(c, { l.grade[0], l.grade[1] }, o);
        ADD_FAILURE();
    } catch (const zk::Error& e) {
        EXPECT_TRUE(e.message().startsWith(S("Planina excel não processada"))) << e.message().toStdString();
    }
    EXPECT_EQ(conta(c, "CLIENTE_FUNCAO"), 0);
}
