// The documents due: the date boundaries of both modes, the latest PCMSO,
// PGR revision and contract of each client against a real database, the
// situation and document filters, and one layout as a golden dump.
#include "exam_reports/RelDocumentosEntregues.h"

#include "pcmso/EscopoFixture.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/Referencia.h"
#include "support/TestDatabase.h"

#include <QMap>

#include <gtest/gtest.h>

namespace RD = RelDocumentosEntregues;
namespace E = zktest::escopo;

namespace {

// With a limit there are two outcomes: an end up to and including the limit is expired, a later
// one is in order. With a period there are three: before the first day is expired, from the first
// to the last day inclusive is about to expire, after it is in order.
TEST(RelDocumentosDatas, TheBoundariesOfTheLimitAndOfThePeriod)
{
    RD::Filtro limite;
    limite.limite = QDate(2026, 6, 30);
    RD::Filtro periodo;
    periodo.porPeriodo = true;
    periodo.inicial = QDate(2026, 6, 1);
    periodo.final_ = QDate(2026, 6, 30);
    const std::tuple<const RD::Filtro*, QDate, QString> casos[] = {
        { &limite, QDate(2026, 6, 30), RD::kVencido }, // on the limit date
        { &limite, QDate(2026, 7, 1), RD::kEmDia },
        { &limite, QDate(), RD::kVencido }, // no end: earlier than any date
        { &periodo, QDate(2026, 5, 31), RD::kVencido },
        { &periodo, QDate(2026, 6, 1), RD::kAVencer },
        { &periodo, QDate(2026, 6, 30), RD::kAVencer }, // on the end date
        { &periodo, QDate(2026, 7, 1), RD::kEmDia }, // the day after
        { &periodo, QDate(), RD::kVencido },
    };
    for (const auto& [f, fim, esperado] : casos)
        EXPECT_EQ(RD::situacaoPorData(fim, *f), esperado)
            << f->porPeriodo << " " << fim.toString(Qt::ISODate).toStdString();
    // The default limit is the last day of the following month, whatever the day given: 15/01/2026
    // gives 28/02/2026, and December rolls over into the next year.
    EXPECT_EQ(RD::limitePadrao(QDate(2026, 1, 15)), QDate(2026, 2, 28));
    EXPECT_EQ(RD::limitePadrao(QDate(2026, 12, 31)), QDate(2027, 1, 31));
}

TEST(RelDocumentosDatas, TheDateMessagesOfEachMode)
{
    // Neither vazia nor invalida holds a usable date; the flag is what separates a field left
    // blank from one filled with something that is not a date, and each has its own message.
    const RD::Data vazia, invalida { false, QDate() }, jan { false, QDate(2026, 1, 1) },
        fev { false, QDate(2026, 2, 1) };
    struct Caso {
        bool periodo;
        RD::Data limite, inicial, final_;
        QString mensagem;
    };
    // Each row leaves the other mode's dates blank. The accepted rows therefore also show that
    // those blanks raise no message. Equal start and end dates are accepted, as a period of one
    // day.
    const Caso casos[] = {
        { false, vazia, {}, {}, "Favor preencher a Data Limite" },
        { false, invalida, {}, {}, "Data Limite Inválida" },
        { false, jan, {}, {}, {} },
        { true, {}, vazia, fev, "Favor preencher as Datas Inicial e Final." },
        { true, {}, invalida, fev, "Data Inicial Inválida" },
        { true, {}, jan, invalida, "Data Final Inválida" },
        { true, {}, fev, jan, "Data Inicial maior que Data Final" },
        { true, {}, jan, jan, {} },
    };
    for (const Caso& c : casos) {
        const auto r = RD::recusaDatas(c.periodo, c.limite, c.inicial, c.final_);
        // No refusal is compared as an empty text, which is what the accepted rows carry as their
        // message.
        EXPECT_EQ(r ? r->mensagem : QString(), c.mensagem) << c.mensagem.toStdString();
    }
}

class RelDocumentosTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        // The override replaces the base set-up, so it has to be called by hand, before the first
        // row is written.
        DbTest::SetUp();
        // ACME: two base years, the later with a group; a PGR; two contracts,
        // the one that starts later written first.
        acme = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ACME" }, { "COORDENACAO_TIPO", 1 }, { "MES_PPRA", 3 } });
        const int setor = zktest::makeSector(db(), acme);
        // This year has no group and ends earlier. Picking it instead of 2026 would change both
        // the situation and the due date expected for ACME.
        E::anoBase(db(), acme, 2025); // ends 28/02/2026
        E::grupo(db(), E::anoBase(db(), acme, 2026), setor, "G", {}); // ends 28/02/2027
        // Ends exactly on the date used by limite(): expired against that limit, but about to
        // expire in a period of 1 to 30 June.
        pgr(acme, 1, QDate(2026, 6, 30));
        contrato(10, acme, QDate(2026, 1, 1), QDate(2026, 12, 31));
        // Higher id and written last, yet it started earlier. A choice by id or by order of
        // writing would take this contract and report it as expired.
        contrato(11, acme, QDate(2024, 1, 1), QDate(2024, 12, 31));
        // BETA: a PCMSO without any group, a PGR of its own, no contract.
        beta = zktest::makeClient(
            db(), { { "RAZAO_SOCIAL", "BETA" }, { "COORDENACAO_TIPO", 3 }, { "PGR_ELABORADO_PELO_CLIENTE", 1 } });
        E::anoBase(db(), beta, 2026);
        // Has no row in any expected list, not even one for a missing document.
        zktest::makeClient(db(), { { "RAZAO_SOCIAL", "OUTRA" }, { "COORDENACAO_TIPO", 2 } });
    }

    // The start is derived as one year before the end, plus a day: 30/06/2026 gives 01/07/2025.
    // The revision text is fixed and matches that start, so a call with another end date would
    // need it changed too.
    void pgr(int cliente, int id, const QDate& fim)
    {
        zk::data::Sql::exec(db(),
            "INSERT INTO PGR (ID_CODIGO, ID_CLIENTE, DATA_INICIO, DATA_FIM, REVISAO_ANO_MES) VALUES (:I, :C, :D, :F, "
            "'202507')",
            { { "I", id }, { "C", cliente }, { "D", fim.addYears(-1).addDays(1).startOfDay() },
                { "F", fim.startOfDay() } });
    }
    void contrato(int id, int cliente, const QDate& inicio, const QDate& fim)
    {
        zk::data::Sql::exec(db(),
            "INSERT INTO CONTRATO (ID_EMPRESA, ID_CONTRATO, CODIGO_CLIENTE, DATA_INICIO, DATA_FIM) VALUES (1, :I, :C, "
            ":D, :F)",
            { { "I", id }, { "C", cliente }, { "D", inicio.startOfDay() }, { "F", fim.startOfDay() } });
    }

    // Keyed by client and document, so keys() comes sorted and the tests do not depend on the
    // order of the selection. A second row for the same pair would replace the first.
    QMap<QString, RD::Linha> linhas(const RD::Filtro& f)
    {
        QMap<QString, RD::Linha> r;
        for (const RD::Linha& l : RD::seleciona(db(), f).linhas)
            r.insert(l.cliente + " " + l.documento, l);
        return r;
    }

    static RD::Filtro limite()
    {
        RD::Filtro f;
        f.limite = QDate(2026, 6, 30);
        return f;
    }

    int acme = 0, beta = 0;
};

TEST_F(RelDocumentosTest, EachClientIsJudgedByItsLatestDocuments)
{
    const QMap<QString, RD::Linha> l = linhas(limite());
    // Both clients get a row for all three documents, since a missing document is reported rather
    // than left out.
    ASSERT_EQ(l.keys(),
        (QStringList { "ACME CONTRATO", "ACME PCMSO", "ACME PGR", "BETA CONTRATO", "BETA PCMSO", "BETA PGR" }));
    // The later base year; the PGR ends on the limit date; the contract that starts last.
    EXPECT_EQ(l.value("ACME PCMSO").descSituacao, "EM DIA");
    EXPECT_EQ(l.value("ACME PCMSO").dataVcto, QDate(2027, 2, 28));
    EXPECT_EQ(l.value("ACME PGR").descSituacao, "VENCIDO");
    EXPECT_EQ(l.value("ACME CONTRATO").descSituacao, "EM DIA");
    EXPECT_EQ(l.value("ACME CONTRATO").periodo, "01/01/2026 a 31/12/2026");
    EXPECT_EQ(l.value("ACME PCMSO").coordenado, "S");
    EXPECT_EQ(l.value("ACME PCMSO").mesAnoConfigurado, "S");
    // No group in its base year: missing, its period still shown.
    EXPECT_EQ(l.value("BETA PCMSO").situacao, RD::kInexistente);
    EXPECT_FALSE(l.value("BETA PCMSO").periodo.isEmpty());
    // The client's own flag decides this, without any PGR row in the database, which is why there
    // is no period to show.
    EXPECT_EQ(l.value("BETA PGR").descSituacao, "PELO CLIENTE");
    EXPECT_TRUE(l.value("BETA PGR").periodo.isEmpty());
    EXPECT_EQ(l.value("BETA PGR").pgrPeloCliente, "S");
    EXPECT_EQ(l.value("BETA CONTRATO").situacao, RD::kInexistente);
}

TEST_F(RelDocumentosTest, TheSituationAndDocumentChoicesFilterTheRows)
{
    // ajusta changes only what a case needs on top of limite(). esperadas must be in alphabetical
    // order, because it is compared with the sorted keys of the map.
    struct Caso {
        const char* nome;
        std::function<void(RD::Filtro&)> ajusta;
        QStringList esperadas;
    };
    const Caso casos[] = {
        { "contratos inexistentes",
            [](RD::Filtro& f) {
                // BETA's PCMSO is missing as well, so this case needs both filters to act together
                // to leave one row.
                f.documento = RD::TipoDocumento::Contratos;
                f.situacao = RD::Situacao::Inexistente;
            },
            { "BETA CONTRATO" } },
        // "Pelo cliente" passes only "Todos".
        { "em dia", [](RD::Filtro& f) { f.situacao = RD::Situacao::EmDia; }, { "ACME CONTRATO", "ACME PCMSO" } },
        { "só PGR", [](RD::Filtro& f) { f.documento = RD::TipoDocumento::PGR; }, { "ACME PGR", "BETA PGR" } },
        { "coordenados", [](RD::Filtro& f) { f.tipoCliente = RD::TipoCliente::Coordenados; },
            { "ACME CONTRATO", "ACME PCMSO", "ACME PGR" } },
        { "período: a vencer",
            [](RD::Filtro& f) {
                // The same PGR that is expired against the limit falls inside this period, on its
                // last day. ACME's contract and PCMSO end after it, in December 2026 and February
                // 2027.
                f.porPeriodo = true;
                f.inicial = QDate(2026, 6, 1);
                f.final_ = QDate(2026, 6, 30);
                f.situacao = RD::Situacao::AVencer;
            },
            { "ACME PGR" } },
    };
    for (const Caso& c : casos) {
        // A fresh filter for each case, so no choice carries over to the next.
        RD::Filtro f = limite();
        c.ajusta(f);
        EXPECT_EQ(linhas(f).keys(), c.esperadas) << c.nome;
    }
}

TEST_F(RelDocumentosTest, TheLayoutGroupedBySituationMatchesItsReference)
{
    RD::Filtro f = limite();
    f.agrupadoSituacao = true;
    const RD::Dados d = RD::seleciona(db(), f);
    // Grouping by situation must put the expired rows first.
    ASSERT_EQ(d.linhas.front().situacao, RD::kVencido);
    // The issue date and time are fixed, so that the dump is the same on every run and can be
    // compared with the stored reference.
    const QString dump = RD::relatorio(d, f, QDateTime(QDate(2026, 2, 2), QTime(9, 30))).dump();
    // Two clients with three documents each, as no situation or document filter is set.
    EXPECT_TRUE(dump.contains("Total Registros: 6"));
    zktest::confereReferencia("tests/exam_reports/golden", "RelDocumentosEntreguesSituacao", dump);
}

} // namespace
