// The next-periodic selection over a real database: due dates, the last
// record, the listed flag, the audiometry list, the summary, cancel and the
// employee's group in the client's own last base year.
#include "exam_reports/ProximoPeriodicoSelecao.h"
#include "ProximoPeriodicoFixture.h"
#include "core/GeralPCMSO.h"
#include "platform/common/Error.h"

#include <gtest/gtest.h>

using namespace proxteste;
namespace P = RelatoriosExames::ProxPeriodico;
namespace Sql = zk::data::Sql;

namespace {

const QDate kHoje(2026, 6, 15);

P::Contexto contexto(const QString& padrao = QStringLiteral("A"))
{
    P::Contexto ctx;
    ctx.dataAtual = kHoje;
    ctx.periodicidadePadrao = padrao;
    return ctx;
}

P::Filtro filtro(int idCliente, P::Base base = P::Base::Exame)
{
    P::Filtro f;
    f.idCliente = idCliente;
    f.dataLimite = QDate(2030, 12, 31);
    f.base = base;
    return f;
}

const P::LinhaBase* linha(const P::Resultado& r, int idEmpregado)
{
    for (const auto& l : r.base)
        if (l.idEmpregado == idEmpregado)
            return &l;
    return nullptr;
}

} // namespace

class ProximoPeriodicoTest : public zktest::DbTest { };

// One client per case: its group's code, the base, the employee's birth and
// record decide the due date.
TEST_F(ProximoPeriodicoTest, DataDoProximoPeriodicoPorPeriodicidadeBaseEIdade)
{
    const QDate exame(2025, 1, 10);
    struct Caso {
        const char* nome;
        const char* periodicidade; // "" no group
        P::Base base;
        QDate nascimento;
        QDate conclusao;
        QDate admissao;
        QDate esperado;
        int meses;
    } casos[] = {
        { "A on the exam date", "A", P::Base::Exame, QDate(1985, 4, 12), QDate(2025, 1, 20), QDate(2020, 1, 1),
            QDate(2026, 1, 10), 12 },
        { "B on the exam date", "B", P::Base::Exame, QDate(1985, 4, 12), QDate(2025, 1, 20), QDate(2020, 1, 1),
            QDate(2027, 1, 10), 24 },
        { "S on the conclusion a month later", "S", P::Base::Conclusao, QDate(1985, 4, 12), QDate(2025, 2, 10),
            QDate(2020, 1, 1), QDate(2025, 8, 10), 6 },
        { "T on the conclusion four months later", "T", P::Base::Conclusao, QDate(1985, 4, 12), QDate(2025, 5, 10),
            QDate(2020, 1, 1), QDate(2025, 8, 10), 3 },
        { "P at 17", "P", P::Base::Exame, QDate(2008, 6, 16), QDate(2025, 1, 20), QDate(2024, 1, 1), QDate(2026, 1, 10),
            12 },
        { "P at 18", "P", P::Base::Exame, QDate(2008, 6, 15), QDate(2025, 1, 20), QDate(2024, 1, 1), QDate(2027, 1, 10),
            24 },
        { "P at 45", "P", P::Base::Exame, QDate(1981, 6, 15), QDate(2025, 1, 20), QDate(2020, 1, 1), QDate(2027, 1, 10),
            24 },
        { "P at 46", "P", P::Base::Exame, QDate(1980, 6, 15), QDate(2025, 1, 20), QDate(2020, 1, 1), QDate(2026, 1, 10),
            12 },
        { "no group", "", P::Base::Exame, QDate(1985, 4, 12), QDate(2025, 1, 20), QDate(2020, 1, 1), QDate(2026, 1, 10),
            12 },
        { "unknown code", "X", P::Base::Exame, QDate(1985, 4, 12), QDate(2025, 1, 20), QDate(2020, 1, 1),
            QDate(2026, 1, 10), 12 },
        { "B on the admission date", "B", P::Base::Admissao, QDate(1985, 4, 12), QDate(2025, 1, 20), QDate(2024, 3, 31),
            QDate(2026, 3, 31), 24 },
    };
    int n = 0;
    for (const Caso& k : casos) {
        const Cliente cli = cliente(db(), QStringLiteral("CASO %1").arg(++n));
        if (*k.periodicidade)
            grupoDoAno(db(), cli, 2025, QString::fromLatin1(k.periodicidade));
        else
            escopoteste::anoBase(db(), cli.id, 2025);
        const int emp = empregado(db(), cli, QStringLiteral("EMP %1").arg(n), k.admissao, k.nascimento);
        ficha(db(), emp, { QStringLiteral("1"), exame, QStringLiteral("A"), k.conclusao, k.conclusao }, cli);
        const auto r = P::lista(db(), filtro(cli.id, k.base), P::Tipo::Empregado, contexto());
        const P::LinhaBase* l = linha(r, emp);
        ASSERT_NE(l, nullptr) << k.nome;
        EXPECT_EQ(l->dataRetorno, k.esperado) << k.nome;
        EXPECT_EQ(l->meses, k.meses) << k.nome;
        EXPECT_EQ(l->dataExame, exame) << k.nome;
        EXPECT_EQ(l->status, QStringLiteral("C")) << k.nome;
        EXPECT_EQ(l->descSetor, QStringLiteral("SETOR CASO %1").arg(n)) << k.nome;
    }
}

// Without a usable record: the admission date and the operator's default.
TEST_F(ProximoPeriodicoTest, SemFichaPelaAdmissaoEPeriodicidadePadrao)
{
    struct Caso {
        const char* nome;
        const char* padrao;
        QDate admissao;
        QDate nascimento;
        bool avulsoSelecionado;
        QDate esperado;
    } casos[] = {
        { "A from 29/02", "A", QDate(2016, 2, 29), QDate(1985, 4, 12), false, QDate(2017, 2, 28) },
        { "S from 31/08", "S", QDate(2025, 8, 31), QDate(1985, 4, 12), false, QDate(2026, 2, 28) },
        { "T from 30/11", "T", QDate(2025, 11, 30), QDate(1985, 4, 12), false, QDate(2026, 2, 28) },
        { "B", "B", QDate(2024, 2, 29), QDate(1985, 4, 12), false, QDate(2026, 2, 28) },
        { "P at 30", "P", QDate(2025, 1, 5), QDate(1996, 1, 1), false, QDate(2027, 1, 5) },
        { "P at 50", "P", QDate(2025, 1, 5), QDate(1976, 1, 1), false, QDate(2026, 1, 5) },
        { "empty default by age at 17", "", QDate(2025, 1, 5), QDate(2009, 1, 1), false, QDate(2026, 1, 5) },
        { "the walk-in client selected", "B", QDate(2025, 1, 5), QDate(1985, 4, 12), true, QDate(2026, 1, 5) },
        { "no admission date", "A", QDate(), QDate(1985, 4, 12), false, QDate(1900, 1, 1) },
    };
    for (const Caso& k : casos) {
        P::Contexto ctx = contexto(QString::fromLatin1(k.padrao));
        ctx.selecionadoEhAvulso = k.avulsoSelecionado;
        EXPECT_EQ(P::processaDataRetorno(k.admissao, k.nascimento, ctx, kHoje), k.esperado) << k.nome;
    }

    // In a run: status "S", the admission as the exam date, listed unless
    // "only with a record" is ticked; without admission never listed.
    const Cliente cli = cliente(db(), QStringLiteral("SEM FICHA"));
    const int emp = empregado(db(), cli, QStringLiteral("NOVO"), QDate(2016, 2, 29));
    const int semAdmissao = empregado(db(), cli, QStringLiteral("SEM ADMISSAO"), QDate());
    P::Filtro f = filtro(cli.id);
    f.comFicha = false;
    auto r = P::lista(db(), f, P::Tipo::Empregado, contexto());
    ASSERT_NE(linha(r, emp), nullptr);
    EXPECT_EQ(linha(r, emp)->dataRetorno, QDate(2017, 2, 28));
    EXPECT_EQ(linha(r, emp)->dataExame, QDate(2016, 2, 29));
    EXPECT_EQ(linha(r, emp)->status, QStringLiteral("S"));
    EXPECT_EQ(linha(r, semAdmissao), nullptr);
    f.comFicha = true;
    r = P::lista(db(), f, P::Tipo::Empregado, contexto());
    EXPECT_TRUE(r.base.isEmpty());
}

// Which record is the last one: the types that count, return to work by the
// parameter, closed records for the conclusion base, the minimum exam date,
// and the latest date (then the highest id) whatever order they were stored.
TEST_F(ProximoPeriodicoTest, UltimaFichaPelasCondicoes)
{
    const Cliente cli = cliente(db(), QStringLiteral("FICHAS"));
    grupoDoAno(db(), cli, 2025, QStringLiteral("A"));
    const int emp = empregado(db(), cli, QStringLiteral("RITA"), QDate(2020, 1, 1));
    // Stored newest first, so a read without order ends on the oldest.
    ficha(db(), emp, { QStringLiteral("4"), QDate(2025, 9, 1) }, cli); // dismissal: never counts
    ficha(db(), emp, { QStringLiteral("3"), QDate(2025, 6, 10), QStringLiteral("A"), QDate(2025, 6, 10) }, cli);
    ficha(db(), emp, { QStringLiteral("1"), QDate(2025, 3, 10), QString(), QDate(), QDate() }, cli); // open
    const int periodicoA = ficha(db(), emp,
        { QStringLiteral("1"), QDate(2024, 1, 10), QStringLiteral("A"), QDate(2024, 1, 10), QDate(2025, 1, 10) }, cli);
    const int periodicoB = ficha(db(), emp,
        { QStringLiteral("2"), QDate(2024, 1, 10), QStringLiteral("I"), QDate(2024, 1, 12), QDate(2025, 1, 12) }, cli);
    ficha(db(), emp, { QStringLiteral("0"), QDate(2023, 1, 10), QStringLiteral("A"), QDate(2023, 1, 10) }, cli);
    ASSERT_GT(periodicoB, periodicoA);

    const auto retornoExcluido = [&](int v) {
        Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET PROX_PERIO_RETOR_TRAB = :V"),
            { { QStringLiteral("V"), v } });
    };
    struct Caso {
        const char* nome;
        int parametroRetorno;
        P::Base base;
        QDate minima;
        QDate exameEsperado; // invalid: no record counts
        QString status;
    } casos[] = {
        { "return to work counts", 0, P::Base::Conclusao, {}, QDate(2025, 6, 10), QStringLiteral("A") },
        { "any record on the exam base", 0, P::Base::Exame, {}, QDate(2025, 6, 10), QStringLiteral("A") },
        { "return excluded, the open periodic on the exam base", 1, P::Base::Exame, {}, QDate(2025, 3, 10),
            QStringLiteral("A") },
        { "return excluded, closed only: same date, highest id", 1, P::Base::Conclusao, {}, QDate(2024, 1, 10),
            QStringLiteral("C") },
        { "minimum date after every counted record", 1, P::Base::Conclusao, QDate(2024, 2, 1), {},
            QStringLiteral("S") },
        { "minimum date on the exam date", 1, P::Base::Conclusao, QDate(2024, 1, 10), QDate(2024, 1, 10),
            QStringLiteral("C") },
    };
    for (const Caso& k : casos) {
        retornoExcluido(k.parametroRetorno);
        P::Filtro f = filtro(cli.id, k.base);
        f.comFicha = false;
        f.dataMinima = k.minima;
        const auto r = P::lista(db(), f, P::Tipo::Empregado, contexto());
        const P::LinhaBase* l = linha(r, emp);
        ASSERT_NE(l, nullptr) << k.nome;
        EXPECT_EQ(l->status, k.status) << k.nome;
        if (k.exameEsperado.isValid())
            EXPECT_EQ(l->dataExame, k.exameEsperado) << k.nome;
        else
            EXPECT_EQ(l->dataExame, QDate(2020, 1, 1)) << k.nome;
    }
    // The record of the highest id among equal exam dates gives the
    // conclusion date: 12/01/2024 + 12 months.
    retornoExcluido(1);
    const auto r = P::lista(db(), filtro(cli.id, P::Base::Conclusao), P::Tipo::Empregado, contexto());
    ASSERT_NE(linha(r, emp), nullptr);
    EXPECT_EQ(linha(r, emp)->dataRetorno, QDate(2025, 1, 12));
}

// A record without an exam date (older databases hold some) counts only
// when the employee has no dated one, as the newest-first order puts it
// last; the employees' codes are many, so the look-up's start by employee
// and date is tried on codes of every ending.
TEST_F(ProximoPeriodicoTest, FichaSemDataDoExameSoSemOutraDatada)
{
    const Cliente cli = cliente(db(), QStringLiteral("SEM DATA"));
    grupoDoAno(db(), cli, 2025, QStringLiteral("A"));
    // Alone in a client of her own: the summary shows whether her undated
    // record gave the due date (conclusion + 12 months, after the overdue-
    // from date) or her admission did (long before it).
    const Cliente cliAlice = cliente(db(), QStringLiteral("SEM DATA ALICE"));
    grupoDoAno(db(), cliAlice, 2025, QStringLiteral("A"));
    const int soSemData = empregado(db(), cliAlice, QStringLiteral("ALICE"), QDate(2020, 1, 1));
    ficha(db(), soSemData, { QStringLiteral("1"), QDate(), QStringLiteral("A"), QDate(2025, 2, 3) }, cliAlice);
    const int comAmbas = empregado(db(), cli, QStringLiteral("BRUNO"), QDate(2020, 1, 1));
    ficha(db(), comAmbas, { QStringLiteral("1"), QDate(2024, 5, 6), QStringLiteral("A"), QDate(2024, 5, 6) }, cli);
    ficha(db(), comAmbas, { QStringLiteral("1"), QDate(), QStringLiteral("A"), QDate(2025, 7, 8) }, cli);
    QList<std::pair<int, QDate>> datados;
    for (int i = 0; i < 16; ++i) {
        const int e = empregado(db(), cli, QStringLiteral("EMPREGADO %1").arg(i), QDate(2020, 1, 1));
        const QDate exame = QDate(2024, 1, 1).addDays(i * 9);
        ficha(db(), e, { QStringLiteral("1"), exame.addDays(-30), QStringLiteral("A"), exame.addDays(-30) }, cli);
        ficha(db(), e, { QStringLiteral("1"), exame, QStringLiteral("A"), exame }, cli);
        datados.push_back({ e, exame });
    }

    P::Filtro f = filtro(cli.id, P::Base::Conclusao);
    f.comFicha = false;
    const auto r = P::lista(db(), f, P::Tipo::Empregado, contexto());
    const P::LinhaBase* bruno = linha(r, comAmbas);
    ASSERT_NE(bruno, nullptr);
    EXPECT_EQ(bruno->dataExame, QDate(2024, 5, 6));
    EXPECT_EQ(bruno->dataRetorno, QDate(2025, 5, 6));
    for (const auto& [e, exame] : datados) {
        const P::LinhaBase* l = linha(r, e);
        ASSERT_NE(l, nullptr) << e;
        EXPECT_EQ(l->dataExame, exame) << e;
        EXPECT_EQ(l->dataRetorno, exame.addYears(1)) << e;
    }
    P::Filtro fa = filtro(cliAlice.id, P::Base::Conclusao);
    fa.comFicha = false;
    fa.dataPerVencido = QDate(2025, 6, 1);
    EXPECT_EQ(P::lista(db(), fa, P::Tipo::Empresa, contexto()).empresas.size(), 1);
    // From a minimum date on, the undated record no longer counts.
    fa.dataMinima = QDate(2020, 1, 1);
    EXPECT_TRUE(P::lista(db(), fa, P::Tipo::Empresa, contexto()).empresas.isEmpty());
}

// The listed flag between the overdue-from and the limit dates, and the
// month gap of the employee list that the summary does not apply.
TEST_F(ProximoPeriodicoTest, ListadoEntreDatasEIntervaloDeMeses)
{
    const Cliente cli = cliente(db(), QStringLiteral("DATAS"));
    grupoDoAno(db(), cli, 2025, QStringLiteral("A"));
    const int emp = empregado(db(), cli, QStringLiteral("ANA"), QDate(2020, 1, 1));
    ficha(db(), emp, { QStringLiteral("1"), QDate(2025, 1, 10), QStringLiteral("A"), QDate(2025, 1, 10) }, cli);
    struct Caso {
        const char* nome;
        QDate limite, vencidoDesde;
        bool listado;
    } casos[] = {
        { "limit the day before", QDate(2026, 1, 9), {}, false },
        { "limit on the due date", QDate(2026, 1, 10), {}, true },
        { "overdue from the day after", QDate(2026, 12, 31), QDate(2026, 1, 11), false },
        { "overdue from the due date", QDate(2026, 12, 31), QDate(2026, 1, 10), true },
    };
    for (const Caso& k : casos) {
        P::Filtro f = filtro(cli.id);
        f.dataLimite = k.limite;
        f.dataPerVencido = k.vencidoDesde;
        const auto r = P::lista(db(), f, P::Tipo::Empregado, contexto());
        EXPECT_EQ(linha(r, emp) != nullptr, k.listado) << k.nome;
        const auto e = P::lista(db(), f, P::Tipo::Empresa, contexto());
        EXPECT_EQ(e.empresas.size(), k.listado ? 1 : 0) << k.nome;
    }

    // "S" and "T" on the exam base: at most 6 calendar months between exam
    // and due date, so never in the employee list, while the client is in
    // the summary.
    for (const char* codigo : { "S", "T" }) {
        const Cliente k = cliente(db(), QStringLiteral("CURTO %1").arg(QLatin1String(codigo)));
        grupoDoAno(db(), k, 2025, QString::fromLatin1(codigo));
        const int e = empregado(db(), k, QStringLiteral("CURTO"), QDate(2020, 1, 1));
        ficha(db(), e, { QStringLiteral("1"), QDate(2025, 1, 10), QStringLiteral("A"), QDate(2025, 1, 10) }, k);
        EXPECT_TRUE(P::lista(db(), filtro(k.id), P::Tipo::Empregado, contexto()).base.isEmpty()) << codigo;
        const auto s = P::lista(db(), filtro(k.id), P::Tipo::Empresa, contexto());
        ASSERT_EQ(s.empresas.size(), 1) << codigo;
        EXPECT_EQ(s.empresas[0].idEmpresa, k.id) << codigo;
    }
    // Admission base with the last exam years after admission: the due date
    // lies before the exam's month and the employee is not listed.
    const Cliente adm = cliente(db(), QStringLiteral("ADMISSAO"));
    grupoDoAno(db(), adm, 2025, QStringLiteral("A"));
    const int e = empregado(db(), adm, QStringLiteral("ANTIGO"), QDate(2015, 5, 5));
    ficha(db(), e, { QStringLiteral("1"), QDate(2025, 1, 10), QStringLiteral("A"), QDate(2025, 1, 10) }, adm);
    EXPECT_TRUE(P::lista(db(), filtro(adm.id, P::Base::Admissao), P::Tipo::Empregado, contexto()).base.isEmpty());
}

// The control audiometry: an admissional record with "AUD", six months
// reached by the limit, the periodic due date before the audiometry date.
TEST_F(ProximoPeriodicoTest, AudiometriaDeControle)
{
    const Cliente cli = cliente(db(), QStringLiteral("AUDIO"));
    grupoDoAno(db(), cli, 2025, QStringLiteral("A"));
    const int admitido = empregado(db(), cli, QStringLiteral("ADMITIDO"), QDate(2025, 1, 10));
    const int f = ficha(
        db(), admitido, { QStringLiteral("0"), QDate(2025, 1, 10), QStringLiteral("A"), QDate(2025, 1, 10) }, cli);
    exameNaFicha(db(), f, QStringLiteral("AUD"), QDate(2025, 1, 10));
    const int periodico = empregado(db(), cli, QStringLiteral("PERIODICO"), QDate(2020, 1, 10));
    const int g = ficha(
        db(), periodico, { QStringLiteral("1"), QDate(2025, 1, 10), QStringLiteral("A"), QDate(2025, 1, 10) }, cli);
    exameNaFicha(db(), g, QStringLiteral("AUD"), QDate(2025, 1, 10));
    const int semAud = empregado(db(), cli, QStringLiteral("SEM AUD"), QDate(2025, 1, 10));
    ficha(db(), semAud, { QStringLiteral("0"), QDate(2025, 1, 10), QStringLiteral("A"), QDate(2025, 1, 10) }, cli);

    struct Caso {
        const char* nome;
        bool marcado;
        QDate limite, dataAudio;
        bool linhaAdmitido;
    } casos[] = {
        { "box unticked", false, QDate(2026, 12, 31), {}, false },
        { "due, no audiometry date", true, QDate(2026, 12, 31), {}, true },
        { "six months not reached by the limit", true, QDate(2025, 7, 9), {}, false },
        { "due date on the audiometry date", true, QDate(2026, 12, 31), QDate(2026, 1, 10), false },
        { "due date before the audiometry date", true, QDate(2026, 12, 31), QDate(2026, 1, 11), true },
    };
    for (const Caso& k : casos) {
        P::Filtro fl = filtro(cli.id);
        fl.audiometria = k.marcado;
        fl.dataLimite = k.limite;
        fl.dataAudio = k.dataAudio;
        const auto r = P::lista(db(), fl, P::Tipo::Empregado, contexto());
        ASSERT_EQ(r.audiometrias.size(), k.linhaAdmitido ? 1 : 0) << k.nome;
        if (k.linhaAdmitido) {
            EXPECT_EQ(r.audiometrias[0].idEmpregado, admitido) << k.nome;
            EXPECT_EQ(r.audiometrias[0].dataRetorno, QDate(2026, 1, 10)) << k.nome;
            EXPECT_EQ(r.audiometrias[0].descFuncao, QStringLiteral("FUNCAO AUDIO")) << k.nome;
            EXPECT_EQ(r.audiometrias[0].razaoSocial, QStringLiteral("AUDIO")) << k.nome;
        }
    }
}

// All clients: the employee selection's filters, the summary naming each
// client once, and a cancel keeping what was found.
TEST_F(ProximoPeriodicoTest, TodosOsClientesResumoECancelamento)
{
    const Cliente alfa = cliente(db(), QStringLiteral("ALFA"));
    const Cliente jota = cliente(db(), QStringLiteral("JOTA"));
    const Cliente zeta = cliente(db(), QStringLiteral("ZETA"));
    const Cliente naoCoord = cliente(db(), QStringLiteral("BETA"), { { "COORDENACAO_TIPO", 2 } });
    const Cliente inativo = cliente(db(), QStringLiteral("CETA"), { { "ATIVO", "N" } });
    const Cliente avulso = cliente(db(), QStringLiteral("PARTICULAR"));
    QList<int> emps;
    for (const Cliente* k : { &alfa, &jota, &zeta, &naoCoord, &inativo, &avulso }) {
        grupoDoAno(db(), *k, 2025, QStringLiteral("A"));
        for (int i = 0; i < 3; ++i) {
            const int e = empregado(db(), *k, QStringLiteral("E%1").arg(i), QDate(2020, 1, 1));
            ficha(db(), e, { QStringLiteral("1"), QDate(2025, 1, 10), QStringLiteral("A"), QDate(2025, 1, 10) }, *k);
            emps << e;
        }
    }
    const int demitido = zktest::makeEmployee(
        db(), alfa.id, { { "DEMITIDO", "S" }, { "CODIGO_SETOR", alfa.setor }, { "CODIGO_FUNCAO", alfa.funcao } });
    const int afastado = zktest::makeEmployee(
        db(), alfa.id, { { "AFASTADO", 1 }, { "CODIGO_SETOR", alfa.setor }, { "CODIGO_FUNCAO", alfa.funcao } });
    for (int e : { demitido, afastado })
        ficha(db(), e, { QStringLiteral("1"), QDate(2025, 1, 10), QStringLiteral("A"), QDate(2025, 1, 10) }, alfa);

    P::Contexto ctx = contexto();
    ctx.clienteAvulsoParticular = QStringLiteral("PARTICULAR");
    const auto clientes = [](const P::Resultado& r) {
        QList<int> ids;
        for (const auto& l : r.base)
            if (!ids.contains(l.idCliente))
                ids << l.idCliente;
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    struct Caso {
        const char* nome;
        P::Faixa faixa;
        bool naoCoordenados;
        QList<int> esperados;
    } casos[] = {
        { "A a Z", P::Faixa::AaZ, false, { alfa.id, jota.id, zeta.id } },
        { "A a I", P::Faixa::AaI, false, { alfa.id } },
        { "J a P", P::Faixa::JaP, false, { jota.id } },
        { "Q a Z", P::Faixa::QaZ, false, { zeta.id } },
        { "with the clients not coordinated", P::Faixa::AaI, true, { alfa.id, naoCoord.id } },
    };
    for (Caso& k : casos) {
        P::Filtro f = filtro(0);
        f.faixa = k.faixa;
        f.naoCoordenados = k.naoCoordenados;
        std::sort(k.esperados.begin(), k.esperados.end());
        const auto r = P::lista(db(), f, P::Tipo::Empregado, ctx);
        EXPECT_EQ(clientes(r), k.esperados) << k.nome;
        for (const auto& l : r.base)
            EXPECT_TRUE(l.idEmpregado != demitido && l.idEmpregado != afastado) << k.nome;
    }
    // Range 3 applies only over every client: one chosen client lists whole.
    P::Filtro umCliente = filtro(alfa.id);
    umCliente.faixa = P::Faixa::QaZ;
    EXPECT_EQ(P::lista(db(), umCliente, P::Tipo::Empregado, ctx).base.size(), 3);

    const auto resumo = P::lista(db(), filtro(0), P::Tipo::Empresa, ctx);
    ASSERT_EQ(resumo.empresas.size(), 3);
    QList<int> ids;
    for (const auto& e : resumo.empresas)
        ids << e.idEmpresa;
    std::sort(ids.begin(), ids.end());
    QList<int> esperados { alfa.id, jota.id, zeta.id };
    std::sort(esperados.begin(), esperados.end());
    EXPECT_EQ(ids, esperados);
    EXPECT_TRUE(resumo.base.isEmpty());

    // Cancel after the fourth employee: the summary keeps its first client.
    int passos = 0;
    zk::Progresso progresso;
    QStringList textos;
    progresso.texto = [&](const QString& t) { textos << t; };
    progresso.cancelado = [&] { return ++passos >= 4; };
    const auto cancelado = P::lista(db(), filtro(0), P::Tipo::Empresa, ctx, progresso);
    EXPECT_TRUE(cancelado.cancelado);
    EXPECT_EQ(cancelado.empresas.size(), 2);
    ASSERT_FALSE(textos.isEmpty());
    EXPECT_EQ(textos.first(), QStringLiteral("Processando RESUMO DAS EMPRESAS a constar no \"PRÓXIMO PERIÓDICO\""));
    EXPECT_TRUE(textos.last().isEmpty()); // the wait window closes
    passos = 0;
    EXPECT_TRUE(P::lista(db(), filtro(0), P::Tipo::Empregado, ctx, progresso).cancelado);

    // Nothing matches.
    P::Filtro nenhum = filtro(inativo.id);
    EXPECT_TRUE(P::lista(db(), nenhum, P::Tipo::Empregado, ctx).semEmpregados);
}

// The group each employee's due date comes from agrees with
// Geral2::GrupoPCMSOEmpregado on a sample of clients with several years and
// groups; with "Todos", each client's own last base year, not the selected
// client's.
TEST_F(ProximoPeriodicoTest, GrupoNoUltimoAnoBaseDeCadaClienteComoARegra)
{
    const char* codigos[] = { "A", "S", "T", "B", "P" };
    struct Emp {
        int id, cliente, setor, funcao;
    };
    QList<Emp> amostra;
    for (int c = 0; c < 6; ++c) {
        const Cliente k = cliente(db(), QStringLiteral("AMOSTRA %1").arg(c));
        const int setor2 = zktest::makeSector(db(), k.id);
        const int funcao2 = zktest::makeFunction(db(), k.id);
        // Years 2023 .. 2023 + c % 3: the last one differs between clients.
        const int ultimo = 2023 + c % 3;
        for (int ano = 2023; ano <= ultimo; ++ano) {
            escopoteste::anoBase(db(), k.id, ano);
            const QString cod = QString::fromLatin1(codigos[(ano + c) % 5]);
            escopoteste::grupo(db(), k.id, k.setor, ano, QStringLiteral("G"), { k.funcao, funcao2 },
                { { QStringLiteral("PERIODICIDADE_EXAME_CLINICO"), cod } });
            // A younger group holding the same function: the oldest wins.
            escopoteste::grupo(db(), k.id, k.setor, ano, QStringLiteral("G2"), { k.funcao },
                { { QStringLiteral("PERIODICIDADE_EXAME_CLINICO"), QString::fromLatin1(codigos[(ano + c + 2) % 5]) } });
        }
        // A stray group in a year without a PCMSO row.
        escopoteste::grupo(db(), k.id, setor2, 2030, QStringLiteral("SOLTO"), { funcao2 },
            { { QStringLiteral("PERIODICIDADE_EXAME_CLINICO"), QStringLiteral("T") } });
        for (int s : { k.setor, setor2 })
            for (int fu : { k.funcao, funcao2 }) {
                const int e = zktest::makeEmployee(db(), k.id,
                    { { "CODIGO_SETOR", s }, { "CODIGO_FUNCAO", fu },
                        { "DATA_NASCIMENTO", dt(QDate(1970 + c * 7, 3, 3)) } });
                ficha(db(), e, { QStringLiteral("1"), QDate(2025, 1, 10), QStringLiteral("A"), QDate(2025, 5, 10) }, k);
                amostra << Emp { e, k.id, s, fu };
            }
    }
    // Conclusion four months after the exam: every periodicity leaves a
    // gap above 6 months, so every employee is listed.
    const auto r = P::lista(db(), filtro(0, P::Base::Conclusao), P::Tipo::Empregado, contexto());
    for (const Emp& e : amostra) {
        const P::LinhaBase* l = linha(r, e.id);
        ASSERT_NE(l, nullptr);
        const auto g = Geral2::GrupoPCMSOEmpregado(db(), e.cliente, e.setor, e.funcao);
        const auto nasc = Sql::value(db(), QStringLiteral("SELECT DATA_NASCIMENTO FROM EMPREGADO WHERE CODIGO = :E"),
            { { QStringLiteral("E"),
                e.id } }).toDate();
        EXPECT_EQ(
            l->meses, P::mesesDaPeriodicidade(g ? std::optional<QString>(g->periodicidade) : std::nullopt, nasc, kHoje))
            << "employee " << e.id;
        EXPECT_EQ(l->dataRetorno, QDate(2025, 5, 10).addMonths(l->meses));
    }
}

// The working hours: saved and read back; another desk's change and a text
// the column cannot hold are refused with nothing written; the client-type
// check.
TEST_F(ProximoPeriodicoTest, HorarioDeExpedienteEClientesSemTipo)
{
    auto h = P::leHorarioExpediente(db(), 1);
    P::gravaHorarioExpediente(db(), 1, h, QStringLiteral("SEG A SEX 7H AS 17H"));
    EXPECT_EQ(P::leHorarioExpediente(db(), 1).texto, QStringLiteral("SEG A SEX 7H AS 17H"));

    auto outra = outraMesa();
    Sql::exec(*outra, QStringLiteral("UPDATE CLINICA SET HORARIO_EXPEDIENTE = 'DA OUTRA MESA' WHERE ID_EMPRESA = 1"));
    EXPECT_THROW(P::gravaHorarioExpediente(db(), 1, h, QStringLiteral("MINHA")), zk::ConflictError);
    auto atual = P::leHorarioExpediente(db(), 1);
    EXPECT_EQ(atual.texto, QStringLiteral("DA OUTRA MESA"));
    EXPECT_THROW(P::gravaHorarioExpediente(db(), 1, atual, QString(150, QLatin1Char('X'))), zk::DbError);
    EXPECT_EQ(P::leHorarioExpediente(db(), 1).texto, QStringLiteral("DA OUTRA MESA"));

    cliente(db(), QStringLiteral("SEM TIPO"), { { "COORDENACAO_TIPO", QVariant(QMetaType::fromType<int>()) } });
    EXPECT_TRUE(P::clientesSemTipo(db()));
}
