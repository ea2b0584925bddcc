// The listings' templates over fixed rows, compared with their text dumps:
// headings, groups with their counts, the computed columns (dismissal date
// only for the dismissed, formatted CPF, RG with its issuer, age) and the
// birthday lines.
#include "registry/employees/RelatoriosListagem.h"
#include "support/Referencia.h"

#include <QFile>

#include <gtest/gtest.h>

namespace L = ListagemEmpregados;
namespace RL = RelatoriosListagem;

namespace {

// Fixes the folder of the reference texts, so a test gives only the reference's name and the dump.
void confereReferencia(const QString& nome, const QString& dump)
{
    zktest::confereReferencia(QStringLiteral("tests/registry/employees/screens/golden"), nome, dump);
}

// Builds a row with the fields that set its groups, and gives the rest the same fixed values in
// each row. Only the folder number follows the code: employee 7 gets folder 70.
L::Linha linha(int cliente, const char* razao, int codigo, const char* nome, int setor, const char* descSetor,
    int funcao, const char* descFuncao)
{
    L::Linha l;
    l.idCliente = cliente;
    l.razaoSocial = QString::fromUtf8(razao);
    l.codigo = codigo;
    l.nome = QString::fromUtf8(nome);
    l.codigoSetor = setor;
    l.descSetor = QString::fromUtf8(descSetor);
    l.codigoFuncao = funcao;
    l.descFuncao = QString::fromUtf8(descFuncao);
    l.admissao = QDate(2020, 2, 3);
    l.nascimento = QDate(1990, 6, 15);
    l.nrPasta = codigo * 10;
    return l;
}

std::vector<L::Linha> linhas()
{
    // The order matters to the grouped forms. Rows come by client, then by sector, and function 31
    // sits in the second and third rows, so its group is unbroken by function while it spans two
    // sectors.
    std::vector<L::Linha> v { linha(1, "ALFA LTDA", 7, "ANA", 1000001, "ALMOXARIFADO", 30, "AUXILIAR"),
        linha(1, "ALFA LTDA", 9, "DIEGO", 1000001, "ALMOXARIFADO", 31, "OPERADOR"),
        linha(1, "ALFA LTDA", 8, "BRUNO", 1000002, "CORTE", 31, "OPERADOR"),
        linha(2, "BETA SA", 11, "CARLA", 40, "OBRA", 41, "PEDREIRO") };
    // The CPF is given as bare digits and the RG with a blank at each end, so the dump shows what
    // the computed columns make of them.
    v[0].cpf = QStringLiteral("52998224725");
    v[0].rg = QStringLiteral(" 1234567 ");
    v[0].rgOrgao = QStringLiteral("SSP");
    v[0].rgEstado = QStringLiteral("SP");
    v[0].nit = QStringLiteral("12345678901");
    // Dismissed: the date shows; a date without DEMITIDO "S" does not.
    v[2].demitido = QStringLiteral("S");
    // BRUNO has both the mark and the date, DIEGO only the date. The pair tells apart a column
    // that follows the mark from one that prints whatever date it finds.
    v[2].demissao = QDate(2024, 5, 10);
    v[1].demissao = QDate(2024, 1, 1);
    v[0].ultimoExame = QStringLiteral("PERIÓDICO");
    v[0].dataUltimoExame = QDate(2024, 3, 1);
    // DIEGO carries the text for an employee without a record, ANA a real last exam, and the other
    // two leave the field unset, which gives three states in one dump.
    v[1].ultimoExame = L::semFicha();
    return v;
}

// The date is one day before the birthday of rows born on 15 June 1990: an age counted up to it is
// 34, while subtracting the years alone would give 35.
const RL::Cabecalho kCab { QStringLiteral("ALFA LTDA"), QStringLiteral("CLÍNICA VIDA-RUA A-CENTRO-SANTOS-SP-1333"),
    QDate(2025, 6, 14) };

} // namespace

TEST(RelatoriosListagem, ClienteSelecionadoQuatroFormas)
{
    std::vector<L::Linha> v = linhas();
    // Drops CARLA, the only row of client 2, leaving a single client. This relies on her being
    // last in linhas().
    v.pop_back();
    // The template's name is also the reference's name, so the four forms need four different
    // names.
    for (const L::Tipo t : { L::PorSetor, L::PorFuncao, L::Sintetico, L::Analitico })
        confereReferencia(RL::modeloCliente(t), RL::cliente(v, t, kCab).dump());
}

TEST(RelatoriosListagem, EntreClientesSeisFormas)
{
    const std::vector<L::Linha> v = linhas();
    struct Forma {
        L::TipoClientes tipo;
        bool naoAgrupar;
    };
    // Grouping is switched off only for the synthetic and analytic forms; by sector and by
    // function are tried grouped, which makes six.
    for (const Forma f :
        { Forma { L::CliPorSetor, false }, Forma { L::CliPorFuncao, false }, Forma { L::CliSintetico, false },
            Forma { L::CliSintetico, true }, Forma { L::CliAnalitico, false }, Forma { L::CliAnalitico, true } })
        confereReferencia(RL::modeloClientes(f.tipo, f.naoAgrupar), RL::clientes(v, f.tipo, f.naoAgrupar, kCab).dump());
}

TEST(RelatoriosListagem, Aniversariantes)
{
    L::Aniversariante a;
    a.idCliente = 1;
    a.descCliente = QStringLiteral("ALFA LTDA");
    a.idEmpregado = 7;
    a.nome = QStringLiteral("ANA");
    a.idSetor = 3;
    a.descSetor = QStringLiteral("ALMOXARIFADO");
    a.idFuncao = 4;
    a.descFuncao = QStringLiteral("AUXILIAR");
    a.idPasta = 70;
    a.dataAniv = QDate(1990, 12, 20);
    // Holds day and month, as "20/12" for 20 December 1990. It is typed in beside the full date,
    // so both must be changed together.
    a.mesAnoAniv = QStringLiteral("20/12");
    a.telefone = QStringLiteral("(13) 3333-4444");
    a.endereco = QStringLiteral("RUA UM-CENTRO-SANTOS-SP, CEP: 11010-000");
    // Everything not set again below stays equal to ANA's, including sector, function, folder 70
    // and address.
    L::Aniversariante b = a;
    b.idEmpregado = 8;
    b.nome = QStringLiteral("BRUNO");
    // The birthdays lie on either side of the new year: 20/12 is handed over before 10/01, an
    // order that sorting by month would reverse.
    b.dataAniv = QDate(1985, 1, 10);
    b.mesAnoAniv = QStringLiteral("10/01");
    confereReferencia(
        QStringLiteral("Aniversariantes"), RL::aniversariantes({ a, b }, { 0, 15, 12, 15, 1 }, kCab).dump());
}

TEST(RelatoriosListagem, TitulosDasVisualizacoes)
{
    EXPECT_EQ(RL::tituloCliente(L::PorFuncao), QStringLiteral("Listagem de Empregados por Funçào"));
    // The flag changes the ending of the title: false gives "Agrupado por Cliente", true gives
    // "Geral".
    EXPECT_EQ(RL::tituloClientes(L::CliAnalitico, false),
        QStringLiteral("Listagem Analítica de Empregados - Agrupado por Cliente"));
    EXPECT_EQ(RL::tituloClientes(L::CliSintetico, true), QStringLiteral("Listagem Sintética de Empregados - Geral"));
}
