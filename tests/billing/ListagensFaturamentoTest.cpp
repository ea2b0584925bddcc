// The client and exam listings of the billing screen.
#include "billing/ListagensFaturamento.h"
#include "FaturamentoFixture.h"

using namespace Faturamento;

namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class ListagensTest : public zktest::FaturamentoTest { };

// The three marks, the day range of the period for every pass, the
// exam box's gate and an inactive client found only by its instalment.
TEST_F(ListagensTest, CompanyListingMarksEachKindOfWork)
{
    // The names sort differently from the codes: the lines are expected as SO SERVICO, TARDE,
    // TUDO, so client 30 comes last.
    const int tudo = cliente(30, QStringLiteral("TUDO"));
    const int servico = cliente(31, QStringLiteral("SO SERVICO"));
    const int inativo = cliente(32, QStringLiteral("INATIVO"), { { "ATIVO", "N" } });
    const int tarde = cliente(33, QStringLiteral("TARDE"));
    // One exam, one instalment and one separate entry, so this client must carry all three marks.
    exame(ficha(empregado(tudo), QStringLiteral("1")), "AUD");
    receber(tudo, 1, "PCMSO", 1, em(10), 100);
    itemParte(parte(tudo, em(12), QStringLiteral("X")), 1, 10, QStringLiteral("ITEM"));
    // The last minute of the period's last day still counts.
    receber(servico, 1, "PCMSO", 1, em(31, 3, QTime(23, 59)), 100);
    receber(inativo, 1, "PCMSO", 1, em(10), 100);
    // Entries of the last day after midnight count, as instalments do.
    itemParte(parte(tarde, em(31, 3, QTime(18, 0)), QStringLiteral("Y")), 1, 10, QStringLiteral("ITEM"));
    // One day past the period. Were it counted, SO SERVICO would also get the mark of separate
    // entries.
    itemParte(parte(servico, em(1, 4), QStringLiteral("Z")), 1, 10, QStringLiteral("DEPOIS"));

    ListaEmpresas l = listaEmpresas(db(), contexto(), opcoes());
    ASSERT_FALSE(l.recusa);
    // Checked with ASSERT because the lines are read by index below. Four clients have work in the
    // period; the inactive one is not among the three lines.
    ASSERT_EQ(l.linhas.size(), 3u);
    EXPECT_EQ(l.linhas[0].RazaoSocial, QStringLiteral("SO SERVICO"));
    EXPECT_TRUE(l.linhas[0].Servicos);
    EXPECT_FALSE(l.linhas[0].Exames_Aso_Compl || l.linhas[0].Fat_a_parte);
    EXPECT_EQ(l.linhas[1].RazaoSocial, QStringLiteral("TARDE"));
    EXPECT_TRUE(l.linhas[1].Fat_a_parte);
    EXPECT_EQ(l.linhas[2].IdCliente, tudo);
    EXPECT_TRUE(l.linhas[2].Exames_Aso_Compl && l.linhas[2].Servicos && l.linhas[2].Fat_a_parte);

    auto o = opcoes();
    o.exame = CaixaExame::Complementares; // no exam pass
    l = listaEmpresas(db(), contexto(), o);
    ASSERT_EQ(l.linhas.size(), 3u);
    // The client stays listed through its instalment and its entry; only the exam mark goes.
    EXPECT_FALSE(l.linhas[2].Exames_Aso_Compl);

    o = opcoes();
    // Starts one day after the entry of 1 April, so nothing falls in the period and the answer is
    // a refusal instead of an empty list.
    o.dataInicial = QDate(2024, 4, 2);
    o.dataFinal = QDate(2024, 4, 30);
    EXPECT_EQ(listaEmpresas(db(), contexto(), o).recusa, kSemRegistros);
    // The end is now a day before the start; this is refused with a message about the dates, not
    // about missing records.
    o.dataFinal = QDate(2024, 4, 1);
    EXPECT_EQ(listaEmpresas(db(), contexto(), o).recusa, Texto::DataInicialMaior);
}

// A listing by selection takes the selection it is given, also before any
// run, and an empty one lists no exam.
TEST_F(ListagensTest, SelectionIsTheOptionsOwnList)
{
    const int a = cliente(30, QStringLiteral("A"));
    const int b = cliente(31, QStringLiteral("B"));
    // Both clients get the same exam, so only the selection can tell them apart.
    exame(ficha(empregado(a), QStringLiteral("1")), "AUD");
    exame(ficha(empregado(b), QStringLiteral("1")), "AUD");
    auto o = opcoes();
    o.escopo = Escopo::Selecao;
    o.selecao = { b };
    const ListaExames l = listaExames(db(), contexto(), o, OrdemListaExames::Exame);
    ASSERT_EQ(l.linhas.size(), 1u);
    EXPECT_EQ(l.linhas[0].IdCliente, b);
    // An empty selection means no client, not all of them.
    o.selecao.clear();
    EXPECT_EQ(listaExames(db(), contexto(), o, OrdemListaExames::Exame).recusa, kSemRegistros);
}

// One line per exam of a record; the walk-in record names its one-off
// client; the orders.
TEST_F(ListagensTest, ExamListingLinesAndOrders)
{
    sql(QStringLiteral("INSERT INTO CLIENTE_AVULSO (ID_CLIENTE, RAZAO_SOCIAL, CNPJ_CPF) VALUES (7, 'PESSOA', "
                       "'12345678909')"));
    const int cli = cliente(30, QStringLiteral("ZETA"), { { "CNPJ_CPF", "11222333000181" } });
    const int e = empregado(cli, QStringLiteral("BRUNO"), { { "CPF", "98765432100" } });
    // Two records of the same employee on the same day, both with an audiometry below: they must
    // give two lines, not one merged line.
    const int f1 = ficha(e, QStringLiteral("1"), em(10));
    const int f2 = ficha(e, QStringLiteral("1"), em(10));
    exame(f1, "HEM");
    exame(f1, "AUD");
    exame(f2, "AUD");
    // The employee belongs to the walk-in client kAvulso, and the record points to one-off client
    // 7.
    const int fa
        = ficha(empregado(kAvulso, QStringLiteral("ANA")), QStringLiteral("1"), em(11), { { "ID_CLIENTE_AVULSO", 7 } });
    exame(fa, "GLI");

    ListaExames l = listaExames(db(), contexto(), opcoes(), OrdemListaExames::Exame);
    ASSERT_EQ(l.linhas.size(), 4u);
    QStringList exames;
    for (const LinhaListaExame& x : l.linhas)
        exames << x.DescExame + u'/' + x.Paciente;
    EXPECT_EQ(exames,
        (QStringList { QStringLiteral("AUDIOMETRIA/BRUNO"), QStringLiteral("AUDIOMETRIA/BRUNO"),
            QStringLiteral("GLICEMIA/ANA"), QStringLiteral("HEMOGRAMA/BRUNO") }));
    // A reference into l.linhas, so it must be used before l is assigned again below.
    const LinhaListaExame& avulso = l.linhas[2];
    EXPECT_EQ(avulso.RazaoSocial, QStringLiteral("PESSOA"));
    EXPECT_EQ(avulso.cnpj_cpf, QStringLiteral("123.456.789-09"));
    // The name and CPF are those of the one-off client, but the line keeps the walk-in client's
    // code.
    EXPECT_EQ(avulso.IdCliente, kAvulso);
    // The patient's document is the employee's CPF, formatted from its bare digits.
    EXPECT_EQ(l.linhas[0].Doc_Cod, QStringLiteral("987.654.321-00"));
    EXPECT_EQ(l.linhas[0].cnpj_cpf, QStringLiteral("11.222.333/0001-81"));

    l = listaExames(db(), contexto(), opcoes(), OrdemListaExames::Empresa);
    // Ordered by company, PESSOA comes before ZETA.
    EXPECT_EQ(l.linhas[0].RazaoSocial, QStringLiteral("PESSOA"));
    auto o = opcoes();
    o.excluirAvulsos = true;
    o.complementaresExcluidos = { QStringLiteral("HEM") };
    l = listaExames(db(), contexto(), o, OrdemListaExames::Exame);
    // Of the four lines, the walk-in's glycaemia and the excluded haemogram go; the two
    // audiometries remain.
    ASSERT_EQ(l.linhas.size(), 2u);
    // The two remaining lines have the same exam and patient, so either record may come first.
    EXPECT_EQ(l.linhas[0].IdFichaMedica == f1 || l.linhas[0].IdFichaMedica == f2, true);
}

} // namespace
