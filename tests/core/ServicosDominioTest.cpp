// Call list, vaccination status, programme periods, memorizer and the
// company-data lookup against a server of the test's own.
#include "ServicosFixture.h"
#include "core/GeralDominio.h"
#include "core/GeralPCMSO.h"
#include "core/GeralVacinas.h"
#include "core/ListaChamada.h"
#include "platform/data/Transaction.h"
#include "platform/net/ServidorHttpTeste.h"
#include "support/DialogosRoteiro.h"
#include "support/InstalacaoGuard.h"

#include <QJsonObject>
#include <QTextDocument>

using namespace Geral;

namespace {

using DominioTest = zktest::ServicosTest;

TEST_F(DominioTest, CallListOfOneDayWithoutRepeatsAndReadyRule)
{
    cliente(1, QStringLiteral("C"));
    empregado(10, 1);
    empregado(11, 1);
    const QDate dia(2026, 5, 4);
    const auto em = [&](int h) { return QDateTime(dia, QTime(h, 0)); };
    // Records 1 and 2 share client, employee, exam type and day, so they compete for one place in
    // the list. Record 3 differs by type and record 4 by employee, so they stand on their own;
    // record 5 falls on the next day.
    ficha(1, 1, 10, QStringLiteral("1"), em(8), {{QStringLiteral("PRONTO_PARA_ATENDIMENTO"), 0}});
    ficha(2, 1, 10, QStringLiteral("1"), em(9), {{QStringLiteral("PRONTO_PARA_ATENDIMENTO"), 1}}); // repeats 1
    ficha(3, 1, 10, QStringLiteral("0"), em(10), {{QStringLiteral("PRONTO_PARA_ATENDIMENTO"), 1}});
    ficha(4, 1, 11, QStringLiteral("1"), em(11), {{QStringLiteral("HORA_EXAME"), QStringLiteral("11:00")}});
    ficha(5, 1, 11, QStringLiteral("1"), QDateTime(dia.addDays(1), QTime(8, 0)));
    // A row of another day is not this rebuild's business.
    sql(QStringLiteral("INSERT INTO LISTA_CHAMADA (ID_CHAMADA, ID_CLIENTE, ID_EMPREGADO, DATA_EXAME, TIPO_DE_EXAME) "
                       "VALUES (NEXT VALUE FOR CODIGO_CHAMADA, 1, 11, '2026-05-03', '1')"));
    // Reads back the rebuilt day alone, in record order, so the comparisons don't depend on the
    // order of insertion.
    const auto fichasDoDia = [&] {
        QList<int> ids;
        for (const QSqlRecord& r : zk::data::Sql::rows(db(), QStringLiteral("SELECT ID_FICHA FROM LISTA_CHAMADA "
                                                                            "WHERE DATA_EXAME = '2026-05-04' "
                                                                            "ORDER BY ID_FICHA")))
            ids << r.value(0).toInt();
        return ids;
    };

    zktest::DialogosGuard d;
    ASSERT_NO_THROW(ProcessaListaChamada(db(), dia, false));
    // Without the managed-list parameter the ready mark is not a condition: record 1 enters
    // although it is not ready, and it keeps its repeat 2 out.
    EXPECT_EQ(fichasDoDia(), (QList<int>{1, 3, 4}));
    EXPECT_EQ(valor(QStringLiteral("SELECT HORA FROM LISTA_CHAMADA WHERE ID_FICHA = 4")).toString(),
              QStringLiteral("11:00"));
    EXPECT_EQ(valor(QStringLiteral("SELECT PRONTO_PARA_ATENDIMENTO FROM LISTA_CHAMADA WHERE ID_FICHA = 3")).toInt(), 1);

    // Managed list opened with F7: only records ready for attendance, and
    // the repeat of a skipped record may enter.
    parametro(QStringLiteral("GERENCIAR_LISTA_ATENDIMENTO"), 1);
    ASSERT_NO_THROW(ProcessaListaChamada(db(), dia, false));
    // Record 1 is now skipped as not ready and no longer blocks record 2. Record 4 never had the
    // mark set. The earlier rows 1 and 4 are gone, so a rebuild replaces the day's rows instead of
    // adding to them.
    EXPECT_EQ(fichasDoDia(), (QList<int>{2, 3}));
    ASSERT_NO_THROW(ProcessaListaChamada(db(), dia, true));
    // With the last argument true the ready rule is not applied, even though the parameter is
    // still on, and the full list comes back.
    EXPECT_EQ(fichasDoDia(), (QList<int>{1, 3, 4}));
    // Three rows of the day plus the one of 2026-05-03, which survived three rebuilds.
    EXPECT_EQ(conta(QStringLiteral("LISTA_CHAMADA")), 4);

    ASSERT_NO_THROW(ProcessaListaChamada(db(), QDate(2026, 1, 1), true)); // a day without records
    EXPECT_EQ(conta(QStringLiteral("LISTA_CHAMADA")), 4);
    EXPECT_TRUE(d->mostrados.isEmpty());
}

TEST_F(DominioTest, AdmissionLabelQueuedOnce)
{
    ProcessaEtiquetaAdmissional(db(), 1, 10);
    // Marks the label as produced, so that the second call can be seen neither to add a row nor to
    // reset the mark.
    sql(QStringLiteral("UPDATE ETIQUETAS_ADMISSIONAL SET GERADA = 'S'"));
    ProcessaEtiquetaAdmissional(db(), 1, 10);
    ProcessaEtiquetaAdmissional(db(), 1, 11);
    EXPECT_EQ(conta(QStringLiteral("ETIQUETAS_ADMISSIONAL")), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT GERADA FROM ETIQUETAS_ADMISSIONAL WHERE ID_EMPREGADO = 10")).toString(),
              QStringLiteral("S"));
}

// Sets up vaccines and dose histories for client 1 and employee 10, the pair whose status is then
// asked for.
class VacinasTest : public DominioTest {
protected:
    // The codes as the cases below use them: qtdDoses is the number of doses after the first (0 is
    // a single dose, 1 is two), reforcos is 0 for no booster, 1 for every ten years and 2 for
    // yearly, and the intervals are in days.
    void vacina(int id, int qtdDoses, int reforcos, int i2 = 0, int i3 = 0)
    {
        sql(QStringLiteral("INSERT INTO VACINAS (ID_VACINA, DESCRICAO, QTD_DOSES, DTD_REFORCOS, INTERVALO_DOSE02, "
                           "INTERVALO_DOSE03) VALUES (:V, 'V', :Q, :R, :I2, :I3)"),
            {{QStringLiteral("V"), id},
             {QStringLiteral("Q"), qtdDoses},
             {QStringLiteral("R"), reforcos},
             {QStringLiteral("I2"), i2},
             {QStringLiteral("I3"), i3}});
    }
    // Replaces the vaccine's whole history, so a later call does not build on an earlier one. The
    // aggregate returns a row even from an empty table, where COALESCE makes the first ID 1.
    void doses(int idVacina, std::initializer_list<QDate> datas)
    {
        sql(QStringLiteral("DELETE FROM VACINACAO_REFORCOS WHERE ID_VACINA = :V"), {{QStringLiteral("V"), idVacina}});
        for (const QDate& d : datas)
            sql(QStringLiteral("INSERT INTO VACINACAO_REFORCOS (ID_REFORCO, ID_CLIENTE, ID_EMPREGADO, ID_VACINA, "
                               "DATA_REFORCO) SELECT COALESCE(MAX(ID_REFORCO), 0) + 1, 1, 10, :V, :D FROM VACINACAO_REFORCOS"),
                {{QStringLiteral("V"), idVacina}, {QStringLiteral("D"), d}});
    }
    // The current day is passed in, which lets the tests stand on either side of a boundary
    // whatever the clock says.
    int situacao(int idVacina, const QDate& hoje) { return ChecaSituacao(db(), 1, 10, idVacina, hoje); }
};

TEST_F(VacinasTest, StatusesAtTheirDayBoundaries)
{
    vacina(1, 0, 0);       // single dose, no booster
    vacina(2, 0, 1);       // single dose, every ten years
    vacina(3, 1, 0, 30);   // two doses
    vacina(4, 2, 0, 30, 180);
    vacina(5, 2, 0, 180, 30);
    vacina(6, 1, 2, 30);   // two doses, yearly booster
    vacina(7, 1, 1, 60);   // two doses, every ten years
    vacina(8, 5, 0);       // dose count out of range
    const QDate hoje(2026, 6, 1);

    EXPECT_EQ(situacao(1, hoje), 1);
    doses(1, {QDate(2020, 1, 1)});
    EXPECT_EQ(situacao(1, hoje), 3);
    doses(2, {QDate(2016, 3, 15)});
    // For a single dose the tenth anniversary itself still counts as covered; the status changes
    // the day after.
    EXPECT_EQ(situacao(2, QDate(2026, 3, 15)), 3);
    EXPECT_EQ(situacao(2, QDate(2026, 3, 16)), 4);

    doses(3, {QDate(2026, 1, 1)});
    // One of the two doses taken: 2, still incomplete.
    EXPECT_EQ(situacao(3, hoje), 2);
    doses(3, {QDate(2026, 1, 1), QDate(2026, 2, 10)});
    // The interval is an upper limit: 40 days between doses exceeds 30 and gives 6, while the 25
    // days of the next case are accepted.
    EXPECT_EQ(situacao(3, hoje), 6);
    doses(3, {QDate(2026, 1, 1), QDate(2026, 1, 26)});
    EXPECT_EQ(situacao(3, hoje), 3);

    // Gaps of 30 then 150 days, oldest first: the newer gap meets I2.
    doses(4, {QDate(2025, 1, 1), QDate(2025, 1, 31), QDate(2025, 6, 30)});
    // The gap of 150 days is held against 30 and exceeds it. For vaccine 5 the limits are swapped:
    // 150 fits in 180 and 30 fits in 30, so the same dates give 3.
    EXPECT_EQ(situacao(4, hoje), 6);
    doses(5, {QDate(2025, 1, 1), QDate(2025, 1, 31), QDate(2025, 6, 30)});
    EXPECT_EQ(situacao(5, hoje), 3);

    doses(6, {QDate(2023, 1, 1), QDate(2023, 1, 20), QDate(2024, 3, 1), QDate(2025, 3, 1)});
    // Doses one and two are 19 days apart, within the limit, so the missing yearly dose of 2026
    // alone causes the 5.
    EXPECT_EQ(situacao(6, hoje), 5);
    doses(6, {QDate(2023, 1, 1), QDate(2023, 1, 20), QDate(2024, 3, 1), QDate(2025, 3, 1), QDate(2026, 3, 1)});
    EXPECT_EQ(situacao(6, hoje), 3);
    EXPECT_EQ(situacao(6, QDate(2027, 3, 1)), 5); // a new year without its dose

    doses(7, {QDate(2000, 1, 10), QDate(2000, 2, 20), QDate(2009, 5, 5), QDate(2019, 5, 5)});
    EXPECT_EQ(situacao(7, hoje), 3);
    doses(7, {QDate(2000, 1, 10), QDate(2000, 2, 20), QDate(2009, 5, 5)});
    EXPECT_EQ(situacao(7, hoje), 4);
    // The boundary differs from that of the single dose above: after a booster of 2009-05-05 the
    // status is already 4 on 2019-05-05, and 3 holds up to the day before.
    EXPECT_EQ(situacao(7, QDate(2019, 5, 5)), 4); // turns on the day the period ends
    EXPECT_EQ(situacao(7, QDate(2019, 5, 4)), 3);
    // The first booster comes more than ten years after the second dose of 2000-02-20. That lapse
    // gives 5, although the latest booster is still within its period.
    doses(7, {QDate(2000, 1, 10), QDate(2000, 2, 20), QDate(2011, 5, 5), QDate(2019, 5, 5)});
    EXPECT_EQ(situacao(7, hoje), 5);

    doses(8, {QDate(2020, 1, 1)});
    // A dose count with no matching rule gives status 0, whose text is empty.
    EXPECT_EQ(situacao(8, hoje), 0);
    EXPECT_TRUE(TextoSituacaoVacina(0).isEmpty());
    EXPECT_EQ(TextoSituacaoVacina(5), QStringLiteral("R.I. (Reforco Insuficiente)"));
}

TEST_F(VacinasTest, LancaVacinaDiscardsOnlyItsOwnRow)
{
    vacina(1, 0, 0);
    // The pending client shares the transaction with the two refused inserts. A refusal that
    // rolled back everything would lose both this client and the first vaccine row.
    zk::data::Transaction t(db());
    cliente(9, QStringLiteral("PENDENTE"));
    EXPECT_TRUE(LancaVacina(db(), 1, 10, 1, QStringLiteral("FAIXA ETÁRIA"), 0));
    EXPECT_FALSE(LancaVacina(db(), 1, 10, 1, QStringLiteral("FAIXA ETÁRIA"), 0)); // same key
    EXPECT_FALSE(LancaVacina(db(), 1, 10, 99, QStringLiteral("FORMATAÇÃO"), 0));   // no such vaccine
    t.commit();
    EXPECT_EQ(conta(QStringLiteral("EMPREGADOS_VAC_INDIVIDUAL")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE ID_CLIENTE = 9")).toInt(), 1);
}

TEST_F(DominioTest, ProgrammePeriodsAtMonthEndsAndLeapDays)
{
    using Geral2::RetornaDataIniDataFimPPRA;
    // A period runs one year and ends the day before its anniversary.
    auto p = RetornaDataIniDataFimPPRA(2024, 3, 15);
    EXPECT_EQ(p.inicio, QDate(2024, 3, 15));
    EXPECT_EQ(p.fim, QDate(2025, 3, 14));
    p = RetornaDataIniDataFimPPRA(2024, 2, 29);
    // One year after 29 February is 28 February 2025, and the day before that is the 27th.
    EXPECT_EQ(p.fim, QDate(2025, 2, 27));
    // Month 0 means no start month and gives invalid dates, whereas a day the month doesn't have
    // is an error.
    EXPECT_FALSE(RetornaDataIniDataFimPPRA(2024, 0, 1).inicio.isValid());
    EXPECT_THROW(RetornaDataIniDataFimPPRA(2024, 4, 31), zk::Error);

    cliente(1, QStringLiteral("C"), {{QStringLiteral("MES_PPRA"), 4}, {QStringLiteral("DIA_INICIO_PCMSO_PPRA"), 31}});
    const auto c = Geral2::RetornaPeriodoCronogramaPCMSOPPRA(db(), QStringLiteral("PCMSO"), 1, 2024);
    // The schedule covers whole months, so the client's start day of 31, which April lacks, does
    // no harm here.
    EXPECT_EQ(c.inicio, QDate(2024, 4, 1));
    EXPECT_EQ(c.fim, QDate(2025, 3, 31));
    EXPECT_EQ(c.anoFim, 2025);

    sql(QStringLiteral("INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE, DATA_INICIO, DATA_FIM) "
                       "VALUES (1, 1, 2024, '2024-01-01', '2024-12-31')"));
    // The impossible date that throws above is reported here as false, and the stored period stays
    // as it was.
    EXPECT_FALSE(Geral2::Recalcula_e_Grava_AnoBase(db(), 1, 4, 31));
    EXPECT_EQ(valor(QStringLiteral("SELECT DATA_FIM FROM PCMSO")).toDate(), QDate(2024, 12, 31));
    EXPECT_TRUE(Geral2::Recalcula_e_Grava_AnoBase(db(), 1, 2, 29));
    EXPECT_EQ(valor(QStringLiteral("SELECT DATA_FIM FROM PCMSO")).toDate(), QDate(2025, 2, 27));
    // A client without a start month (an edited client saved before its
    // month is set) keeps the period its PCMSO screen gave it.
    EXPECT_TRUE(Geral2::Recalcula_e_Grava_AnoBase(db(), 1, 0, 0));
    EXPECT_EQ(valor(QStringLiteral("SELECT DATA_INICIO FROM PCMSO")).toDate(), QDate(2024, 2, 29));
    EXPECT_EQ(valor(QStringLiteral("SELECT DATA_FIM FROM PCMSO")).toDate(), QDate(2025, 2, 27));

    // Counts the calendar months touched, both ends included: 31 January to 1 March touches three.
    // An end before the start still gives 1.
    EXPECT_EQ(Geral2::QtdMesesOcorridos(QDate(2026, 1, 31), QDate(2026, 3, 1)), 3);
    EXPECT_EQ(Geral2::QtdMesesOcorridos(QDate(2026, 1, 15), QDate(2026, 4, 2)), 4);
    EXPECT_EQ(Geral2::QtdMesesOcorridos(QDate(2026, 5, 1), QDate(2026, 5, 31)), 1);
    EXPECT_EQ(Geral2::QtdMesesOcorridos(QDate(2026, 5, 1), QDate(2025, 5, 31)), 1);
}

TEST_F(DominioTest, MigrationOfAClientWithoutBaseYearsAndExpiry)
{
    cliente(1, QStringLiteral("C"),
            {{QStringLiteral("MES_PPRA"), 1}, {QStringLiteral("DIA_INICIO_PCMSO_PPRA"), 10},
             {QStringLiteral("COORDENACAO_TIPO"), 1}});
    sql(QStringLiteral("INSERT INTO ESCOPO_PCMSO (ID_ESCOPO, ID_CLIENTE, ID_SETOR) VALUES (1, 1, 5)"));
    // Base year 0 stands for a client with no programme row yet.
    EXPECT_EQ(Geral2::UltimoAnoBase_PCMSO(db(), 1).anoBase, 0);
    // Met on 05/01/2026, before the start day: the programme year of 2025.
    ASSERT_TRUE(Geral2::ProcessaAjustesPCMSO2017(db(), 1, QDate(2026, 1, 5)));
    const auto u = Geral2::UltimoAnoBase_PCMSO(db(), 1);
    EXPECT_EQ(u.anoBase, 2025);
    EXPECT_GT(u.idPCMSO, 0);
    const auto g = zk::data::Sql::rows(db(), QStringLiteral("SELECT ANO_BASE, DATA_INICIO, DATA_FIM FROM ESCOPO_PCMSO"));
    EXPECT_EQ(g[0].value(0).toInt(), 2025);
    // The scope row gets the whole calendar year, unlike the programme row checked below, which
    // runs from the client's start day.
    EXPECT_EQ(g[0].value(1).toDate(), QDate(2025, 1, 1));
    EXPECT_EQ(g[0].value(2).toDate(), QDate(2025, 12, 31));
    // The programme row was then recalculated from the start day.
    EXPECT_EQ(valor(QStringLiteral("SELECT DATA_INICIO FROM PCMSO")).toDate(), QDate(2025, 1, 10));
    EXPECT_EQ(valor(QStringLiteral("SELECT DATA_FIM FROM PCMSO")).toDate(), QDate(2026, 1, 9));
    // A second run succeeds without creating another programme row, so the adjustment can be
    // repeated.
    EXPECT_TRUE(Geral2::ProcessaAjustesPCMSO2017(db(), 1));
    EXPECT_EQ(conta(QStringLiteral("PCMSO")), 1);

    EXPECT_FALSE(ChecaPCMSOVencido(db(), 1, QDateTime(QDate(2026, 1, 8), QTime(23, 59, 59))));
    // The programme counts as expired from the first moment of its last day, 2026-01-09, not from
    // the day after.
    EXPECT_TRUE(ChecaPCMSOVencido(db(), 1, QDateTime(QDate(2026, 1, 9), QTime(0, 0))));
    sql(QStringLiteral("UPDATE CLIENTE SET RAZAO_SOCIAL = 'AVULSO'"));
    // A client with this company name is never reported as expired, even years past the end date.
    EXPECT_FALSE(ChecaPCMSOVencido(db(), 1, QDateTime(QDate(2030, 1, 1), QTime(0, 0))));
}

TEST_F(DominioTest, SectorInscriptionDefaultsKeepTheCallersTransaction)
{
    cliente(1, QStringLiteral("C"));
    // Sector 1 already has a TPINSC and sector 2 has none, which separates filling a gap from
    // overwriting a value.
    sql(QStringLiteral("INSERT INTO CLIENTE_SETOR (ID_CLIENTE, CODIGO, TPINSC) VALUES (1, 1, 2)"));
    sql(QStringLiteral("INSERT INTO CLIENTE_SETOR (ID_CLIENTE, CODIGO) VALUES (1, 2)"));
    {
        // This transaction is never committed; leaving the block undoes it.
        zk::data::Transaction t(db());
        Geral2::AtualizaTipoInscCadSetor(db(), 1);
        EXPECT_TRUE(db().inTransaction()); // its own scope was only a savepoint
    } // the caller rolls back: so do the defaults
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CLIENTE_SETOR WHERE LOCALAMB IS NULL")).toInt(), 2);
    // Run with no outer transaction, the routine's own commit is final and the defaults stay.
    // Sector 1 keeps its 2 and sector 2 receives 1.
    Geral2::AtualizaTipoInscCadSetor(db(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT TPINSC FROM CLIENTE_SETOR WHERE CODIGO = 1")).toInt(), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT TPINSC FROM CLIENTE_SETOR WHERE CODIGO = 2")).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CLIENTE_SETOR WHERE LOCALAMB = 1")).toInt(), 2);
}

TEST_F(DominioTest, MemorizerDefaultsAndOverwrite)
{
    const QString m = QStringLiteral("RelASO");
    // For a key never saved, the type name picks the default: false, 0, or an invalid value when
    // the type is unknown.
    EXPECT_EQ(Le_memorizador(db(), m, QStringLiteral("nunca"), QStringLiteral("BOOLEAN")), QVariant(false));
    EXPECT_EQ(Le_memorizador(db(), m, QStringLiteral("nunca"), QStringLiteral("INTEGER")), QVariant(0));
    EXPECT_FALSE(Le_memorizador(db(), m, QStringLiteral("nunca"), QStringLiteral("OUTRO")).isValid());
    ASSERT_TRUE(Grava_memorizador_prog(db(), m, QStringLiteral("copias"), QStringLiteral("3")));
    ASSERT_TRUE(Grava_memorizador_prog(db(), m, QStringLiteral("copias"), QStringLiteral("4")));
    ASSERT_TRUE(Grava_memorizador_prog(db(), m, QStringLiteral("frente"), QStringLiteral("1")));
    EXPECT_EQ(Le_memorizador(db(), m, QStringLiteral("copias"), QStringLiteral("INTEGER")), QVariant(4));
    EXPECT_EQ(Le_memorizador(db(), m, QStringLiteral("frente"), QStringLiteral("BOOLEAN")), QVariant(true));
    // Values are kept as text and read by the type asked for: "1" reads as true, but "4" as false.
    EXPECT_EQ(Le_memorizador(db(), m, QStringLiteral("copias"), QStringLiteral("BOOLEAN")), QVariant(false));
    // Three saves leave two rows, because the second "copias" replaced the first.
    EXPECT_EQ(conta(QStringLiteral("MEMORIZADOR")), 2);
    ASSERT_TRUE(Grava_memorizador_prog(db(), m, QStringLiteral("texto"), QStringLiteral("abc")));
    // A stored text that is no number raises an error; the default 0 is for keys that were never
    // saved.
    EXPECT_THROW(Le_memorizador(db(), m, QStringLiteral("texto"), QStringLiteral("INTEGER")), zk::Error);
}

TEST_F(DominioTest, SmallDomainRoutines)
{
    cliente(1, QStringLiteral("C"),
            {{QStringLiteral("ATIVO"), QStringLiteral("S")}, {QStringLiteral("COORDENACAO_TIPO"), 1},
             {QStringLiteral("PPRA_RESPONSAVEL"), QStringLiteral(" PEDRO ")},
             {QStringLiteral("INDUSTRIA_ALIMENTICIA"), 1}, {QStringLiteral("ENDERECO"), QStringLiteral("RUA A, 1")},
             {QStringLiteral("CEP"), QStringLiteral("01310100")}, {QStringLiteral("ESTADO"), QStringLiteral("sp")}});
    sql(QStringLiteral("INSERT INTO CLIENTE_SETOR (ID_CLIENTE, CODIGO, RESPONSAVEL, DESATIVADO) VALUES (1, 1, 'ANA', 1)"));
    sql(QStringLiteral("INSERT INTO CLIENTE_SETOR (ID_CLIENTE, CODIGO, RESPONSAVEL) VALUES (1, 2, '')"));
    empregado(10, 1);
    empregado(11, 1, QStringLiteral("X"), true);
    // No WHERE clause: both employees land in sector 2 and function 7.
    sql(QStringLiteral("UPDATE EMPREGADO SET CODIGO_SETOR = 2, CODIGO_FUNCAO = 7"));

    // Fills in the client's responsible where the sector has none, trimmed of its blanks, and
    // leaves ANA in place.
    EXPECT_TRUE(LancaResponsavelSetor(db(), 1));
    EXPECT_EQ(valor(QStringLiteral("SELECT RESPONSAVEL FROM CLIENTE_SETOR WHERE CODIGO = 1")).toString(),
              QStringLiteral("ANA"));
    EXPECT_EQ(valor(QStringLiteral("SELECT RESPONSAVEL FROM CLIENTE_SETOR WHERE CODIGO = 2")).toString(),
              QStringLiteral("PEDRO"));
    EXPECT_FALSE(LancaResponsavelSetor(db(), 2));
    EXPECT_TRUE(SetorDesativado(db(), 1, 1));
    EXPECT_FALSE(SetorDesativado(db(), 1, 2));
    EXPECT_TRUE(ClienteIsIndAlimento(db(), 1));
    // Employee 11, created with the last flag set, is left out here but included in the two counts
    // that follow.
    EXPECT_EQ(CalcQtdTrabSetor(db(), 1, 2), 1);
    EXPECT_EQ(QtdEmpregadoSetor(db(), 1, 2), 2);
    EXPECT_EQ(QtdEmpregadoFuncao(db(), 1, 7), 2);
    // True means that no row uses the value. Code 2 is in use within client 1, hence false, while
    // client 5 has no employees and gives true.
    EXPECT_FALSE(Integridade(db(), 2, QStringLiteral("CODIGO_SETOR"), QStringLiteral("EMPREGADO"),
                             EscopoIntegridade::Cliente, 1));
    EXPECT_TRUE(Integridade(db(), 2, QStringLiteral("CODIGO_SETOR"), QStringLiteral("EMPREGADO"),
                            EscopoIntegridade::Cliente, 5));
    // A column name can't be bound as an SQL parameter, so text that is not a plain name must end
    // in an error.
    EXPECT_THROW(Integridade(db(), 2, QStringLiteral("X; DROP"), QStringLiteral("EMPREGADO"), EscopoIntegridade::Nenhum),
                 zk::Error);

    ficha(1, 1, 10, QStringLiteral("1"));
    EXPECT_TRUE(IncluiExameComplementar_porcodigo(db(), 1, QStringLiteral("AUD")));
    // Held already, even when asked for on another date: nothing added, and said so.
    EXPECT_FALSE(IncluiExameComplementar_porcodigo(db(), 1, QStringLiteral("AUD"),
                                                   QDateTime(QDate(2020, 1, 2), QTime()), 7));
    EXPECT_EQ(conta(QStringLiteral("FICHA_MEDICA_EXAMES")), 1);
    // A new one takes the request date and responsible given.
    EXPECT_TRUE(IncluiExameComplementar_porcodigo(db(), 1, QStringLiteral("ECG"),
                                                  QDateTime(QDate(2020, 1, 2), QTime()), 7));
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_RESPONSAVEL FROM FICHA_MEDICA_EXAMES WHERE ID_EXAME = 'ECG' "
                                   "AND DATA_MARCACAO = '2020-01-02 00:00:00'")).toInt(), 7);

    QTextDocument doc;
    doc.setPlainText(QStringLiteral("Empresa <<<cliente>>> em <<<ENDERECO_CLI>>>."));
    SubstituiVariaveisVelmora(db(), 1, doc);
    // Variable names match in either case. The postal code gains its hyphen and the state its
    // capitals.
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Empresa C em RUA A, 1, CEP:01310-100, -SP."));
}

TEST_F(DominioTest, CompanyLookupByCnpjAgainstALocalServer)
{
    // The number in the path chooses the outcome: good JSON, broken JSON, no answer at all, or 404
    // for the rest.
    zktest::ServidorHttpTeste servidor([](const zktest::PedidoHttp& p) {
        zktest::RespostaHttp r;
        if (p.caminho.contains("11222333000181"))
            r.corpo = "{\"company\":{\"name\":\"ACME\"}}";
        else if (p.caminho.contains("99999999000191"))
            r.corpo = "{quebrado";
        else if (p.caminho.contains("88888888000188"))
            r.semResposta = true;
        else
            r.status = 404;
        return r;
    });
    zktest::InstalacaoGuard inst;
    inst.define(QStringLiteral("EnderecoConsultaCNPJ"), servidor.base());
    // Keeps the wait short for the request that the server leaves unanswered.
    inst.define(QStringLiteral("TempoLimiteConsultaCNPJ"), 500);
    inst.define(QStringLiteral("TokenConsultaCNPJ"), QStringLiteral("segredo-da-instalacao"));

    // Without a second argument the token comes from the installation settings, as the
    // Authorization header below confirms. Punctuation is stripped before the number enters the
    // path.
    const auto r = ConsultaCNPJ_JA(QStringLiteral("11.222.333/0001-81"));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->toObject().value(QStringLiteral("company")).toObject().value(QStringLiteral("name")).toString(),
              QStringLiteral("ACME"));
    const auto pedido = servidor.pedidos().value(0);
    EXPECT_EQ(pedido.caminho, "/office/11222333000181?maxAge=1");
    EXPECT_EQ(pedido.cabecalho("Authorization"), "segredo-da-instalacao");

    // Broken JSON, a time-out and an HTTP error all come back as an empty result, so callers can't
    // tell them apart by the value.
    EXPECT_FALSE(ConsultaCNPJ_JA(QStringLiteral("99999999000191"), QStringLiteral("t")).has_value()); // not JSON
    EXPECT_FALSE(ConsultaCNPJ_JA(QStringLiteral("88888888000188"), QStringLiteral("t")).has_value()); // time-out
    EXPECT_FALSE(ConsultaCNPJ_JA(QStringLiteral("77777777000177"), QStringLiteral("t")).has_value()); // 404
    // Only a CNPJ's own characters reach the address.
    EXPECT_FALSE(ConsultaCNPJ_JA(QStringLiteral("../../x?y"), QStringLiteral("t")).has_value());
    // Dots, slashes and the question mark are dropped and the letters are put in capitals. This is
    // the fifth request, index 4.
    EXPECT_EQ(servidor.pedidos().value(4).caminho, "/office/XY?maxAge=1");
    EXPECT_FALSE(ConsultaCNPJ_JA(QStringLiteral("./-"), QStringLiteral("t")).has_value()); // nothing to ask
    // Still five: "./-" leaves no characters, so no request was sent.
    EXPECT_EQ(servidor.pedidos().size(), 5);
}

} // namespace
