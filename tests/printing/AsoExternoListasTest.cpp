// The lists of the ASO printed ahead of the exam over a real database: the
// A4 exam list from the scope, the Variante10 columns from the employee's
// own group, and the exam authorisations grouped by destination.
#include "printing/AsoExternoListas.h"

#include "../pcmso/AnosBaseFixture.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
namespace L = AsoExternoListas;

namespace {

class AsoExternoListasTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        auto& c = db();
        cliente = zktest::makeClient(c, { { "RAZAO_SOCIAL", "ALFA" } });
        setor = zktest::makeSector(c, cliente);
        funcao = zktest::makeFunction(c, cliente);
        escopoteste::anoBase(c, cliente, 2024);
        grupo = escopoteste::grupo(c, cliente, setor, 2024, QStringLiteral("G"), { funcao });
        empregado = zktest::makeEmployee(c, cliente,
            { { "NOME", "BIA" }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao }, { "SEXO", "F" },
                { "CPF", "12345678909" }, { "DATA_NASCIMENTO", QDate(2024, 6, 10) } });
        linha = { { QStringLiteral("IdEmpregado"), empregado }, { QStringLiteral("IdCliente"), cliente },
            { QStringLiteral("IdSetor"), setor }, { QStringLiteral("IdFuncao"), funcao } };
        Sql::exec(c,
            QStringLiteral("INSERT INTO CONVENIOS (ID_EMPRESA, ID_CONVENIO, RAZAO_SOCIAL, ENDERECO, BAIRRO, "
                           "TELEFONE) VALUES (1, 50, 'LAB SECUNDARIO', 'RUA B', 'CENTRO', '5555')"));
        Sql::exec(c,
            QStringLiteral("INSERT INTO CONVENIOS (ID_EMPRESA, ID_CONVENIO, RAZAO_SOCIAL) VALUES (1, 70, "
                           "'LAB X')"));
    }
    // An exam type of company 1 in the group, flagged for the kinds given.
    void exame(const char* codigo, const char* descricao, const QVariant& convenio, const QVariant& secundario,
        const char* periodico = "S", const char* mudanca = "N", const QVariant& tab27 = {}, int naoGerar = 0)
    {
        auto& c = db();
        Sql::exec(c,
            QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS, ID_CONVENIO, "
                           "ID_CONVENIO_SECUNDARIO, CODIGO_ESOCIAL_TABELA_27, NAO_GERAR_EVENTO_ESOCIAL) VALUES (1, "
                           "'COMPLEMENT', :C, :D, '', :V, :S, :T, :N)"),
            { { QStringLiteral("C"), QString::fromLatin1(codigo) },
                { QStringLiteral("D"), QString::fromUtf8(descricao) }, { QStringLiteral("V"), convenio },
                { QStringLiteral("S"), secundario }, { QStringLiteral("T"), tab27 },
                { QStringLiteral("N"), naoGerar } });
        Sql::exec(c,
            QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, PERIODICO, MUDANCA, MESES_PERIODICIDADE) "
                           "VALUES (:E, :X, :P, :M, 12)"),
            { { QStringLiteral("E"), grupo }, { QStringLiteral("X"), QString::fromLatin1(codigo) },
                { QStringLiteral("P"), QString::fromLatin1(periodico) },
                { QStringLiteral("M"), QString::fromLatin1(mudanca) } });
    }
    int cliente = 0, setor = 0, funcao = 0, grupo = 0, empregado = 0;
    QVariantMap linha;
};

// Every scope exam is in the A4 list (the due test does not apply), an exam
// not sent to eSocial carries no table-27 code, and the date is blank.
TEST_F(AsoExternoListasTest, A4ListHoldsEveryScopeExamWithoutTheCodeOfAnExamNotSent)
{
    auto& c = db();
    exame("HEM", "HEMOGRAMA", {}, {}, "S", "N", QStringLiteral("0001"));
    exame("GLI", "GLICEMIA", {}, {}, "S", "N", QStringLiteral("0002"), 1);
    // A valid result keeps HEM off the due list, not off the A4 list.
    const int f = zktest::makeRecord(c, empregado, { { "TIPO_EXAME", "1" }, { "DATA_EXAME", QDate(2025, 1, 1) } });
    Sql::exec(c,
        QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO) VALUES (:F, "
                       "'HEM', '2025-01-01', 'N')"),
        { { QStringLiteral("F"), f } });
    ExamesDevidos::Opcoes o;
    o.dataAso = QDate(2025, 2, 1);
    EXPECT_FALSE(ExamesDevidos::listaDevida(c, grupo, o, ExamesDevidos::parametros(c), empregado, cliente)
                     .codigos.contains(QStringLiteral("HEM")));
    ASSERT_EQ(L::grupoDaLinha(c, linha), grupo);
    const auto l = L::examesAsoA4(c, grupo, o, 1, cliente);
    ASSERT_EQ(l.examesAsoA4.size(), 2);
    EXPECT_EQ(l.examesAsoA4[0].idExame, QStringLiteral("GLI"));
    EXPECT_TRUE(l.examesAsoA4[0].codESocialTab27.isEmpty());
    EXPECT_EQ(l.examesAsoA4[0].descESocial, QStringLiteral("GLICEMIA"));
    EXPECT_EQ(l.examesAsoA4[1].idExame, QStringLiteral("HEM"));
    EXPECT_EQ(l.examesAsoA4[1].codESocialTab27, QStringLiteral("0001"));
    for (const auto& x : l.examesAsoA4)
        EXPECT_EQ(x.dataExame, QStringLiteral("___/___/___"));
}

// The Variante10 columns come from the employee's own group, which has no
// risk agents here: the exams still print, with blank dates.
TEST_F(AsoExternoListasTest, VariantColumnsUseTheEmployeesOwnGroupWithoutAgents)
{
    exame("A01", "AUDIOMETRIA", {}, {});
    exame("B01", "BIOQUIMICA", {}, {});
    exame("C01", "CULTURA", {}, {});
    ExamesDevidos::Opcoes o;
    const auto v = L::examesVariante(db(), grupo, o, 1);
    EXPECT_EQ(v.desc1, QStringLiteral("Audiometria\rBioquimica\r"));
    EXPECT_EQ(v.desc2, QStringLiteral("Cultura\r"));
    EXPECT_EQ(v.data1, QStringLiteral(" ____/____/____\r ____/____/____\r"));
    o.dataComplementar = QDate(2025, 3, 4);
    EXPECT_EQ(L::examesVariante(db(), grupo, o, 1).data2, QStringLiteral(" 04/03/2025\r"));
    EXPECT_TRUE(L::examesVariante(db(), 0, o, 1).desc1.isEmpty());
}

// The authorisations: a secondary agreement groups its exam under it with
// its own id, an agreement without row sends to the clinic, two exams of one
// agreement share a destination, an exam without agreement is left out, and
// the kind's flags choose the exams.
TEST_F(AsoExternoListasTest, AuthorisationsGroupedByDestination)
{
    auto& c = db();
    exame("A01", "AUDIOMETRIA", 0, 50);
    exame("B01", "BIOQUIMICA", 60, {}); // no agreement 60: the clinic
    exame("C01", "CULTURA", 70, {});
    exame("D01", "DOSAGEM", 70, {});
    exame("E01", "ESPIROMETRIA", {}, {}); // no agreement: left out
    exame("F01", "FUNDOSCOPIA", 70, {}, "N", "S"); // change of risk only
    const QString clinica
        = Sql::value(c, QStringLiteral("SELECT FIRST 1 RAZAO_SOCIAL FROM CLINICA WHERE ID_EMPRESA = 1"))
              .toString()
              .trimmed();
    L::OpcoesAutorizacao o;
    o.tipoExame = QStringLiteral("PERIÓDICO");
    o.idClienteSel = cliente;
    o.hoje = QDate(2025, 6, 10);
    const auto linhas = [&] {
        QStringList r;
        for (const auto& a : L::autorizacoes(c, linha, o))
            r << QStringLiteral("%1|%2|%3").arg(a.encaminhamento, a.tipoExame).arg(a.idConvenio);
        return r;
    };
    QStringList esperado = { QStringLiteral("LAB SECUNDARIO|AUDIOMETRIA|50"), QStringLiteral("LAB X|CULTURA|70"),
        QStringLiteral("LAB X|DOSAGEM|70"), clinica + QStringLiteral("|BIOQUIMICA|0") };
    std::sort(esperado.begin(), esperado.end(), [](const QString& a, const QString& b) {
        return a.section(QLatin1Char('|'), 0, 0) < b.section(QLatin1Char('|'), 0, 0);
    });
    EXPECT_EQ(linhas(), esperado);
    const auto rows = L::autorizacoes(c, linha, o);
    const auto sec = std::find_if(rows.cbegin(), rows.cend(), [](const auto& a) { return a.idConvenio == 50; });
    ASSERT_NE(sec, rows.cend());
    EXPECT_TRUE(sec->encaminhaEndereco.startsWith(QStringLiteral("RUA B - CENTRO - ")));
    EXPECT_EQ(sec->telefone, QStringLiteral("5555"));
    EXPECT_EQ(sec->colaborador, QStringLiteral("BIA"));
    EXPECT_EQ(sec->sexo, QStringLiteral("Feminino"));
    EXPECT_EQ(sec->idade, QStringLiteral("1 ano."));
    EXPECT_EQ(sec->cpf, QStringLiteral("123.456.789-09"));
    EXPECT_EQ(sec->nomeCliente, QStringLiteral("ALFA"));

    o.tipo = ExamesDevidos::Mudanca;
    EXPECT_EQ(linhas(), QStringList { QStringLiteral("LAB X|FUNDOSCOPIA|70") });
}

} // namespace
