// The work-accident index as tables: lost days per month and year, the
// hours from the sector's or the client's weekly hours, the index, the
// other type never counted, and a period longer than a year.
#include "AbsenteismoFixture.h"

#include "platform/common/Error.h"
#include "scheduling/IndiceAbsenteismo.h"
#include "scheduling/ListagemAbsenteismo.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace A = Absenteismo;
namespace I = IndiceAbsenteismo;
namespace L = ListagemAbsenteismo;
namespace Sql = zk::data::Sql;

TEST(IndiceDias, DiasPerdidosNoMes)
{
    struct Caso {
        int ano, mes;
        QDate saida, retorno, limite;
        int dias;
    };
    // Both the day of leaving and the day of return count. From 20 January to 10 February gives 12
    // days in January (20 to 31) and 10 in February, and leaving and returning on the same day
    // gives 1. An absence that ended before the month gives 0, not a negative number.
    const QList<Caso> casos = {
        { 2026, 1, QDate(2026, 1, 20), QDate(2026, 2, 10), {}, 12 },
        { 2026, 2, QDate(2026, 1, 20), QDate(2026, 2, 10), {}, 10 },
        { 2026, 3, QDate(2026, 3, 25), {}, {}, 7 }, // open: to the month's end
        { 2026, 3, QDate(2026, 3, 25), {}, QDate(2026, 3, 31), 7 },
        { 2026, 3, QDate(2026, 3, 25), {}, QDate(2026, 3, 27), 3 }, // not past the period
        { 2026, 4, QDate(2026, 3, 25), QDate(2026, 3, 28), {}, 0 },
        { 2026, 2, QDate(2026, 2, 5), QDate(2026, 2, 5), {}, 1 },
        { 2024, 2, QDate(2024, 2, 1), {}, {}, 29 },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(I::diasPerdidosNoMes(c.ano, c.mes, c.saida, c.retorno, c.limite), c.dias)
            << c.saida.toString().toStdString() << " " << c.mes;
    EXPECT_EQ(I::horasEfetivasDia(44), 8);
    // The month is taken as four weeks: 44 x 4 = 176.
    EXPECT_EQ(I::horasEfetivasMes(44), 176);
    EXPECT_EQ(I::horasEfetivasDia(0), 0);
}

namespace {

class IndiceTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        // Built after the base set-up because it needs db(), and built again for each test, so
        // changes to its employee do not carry over.
        b = std::make_unique<zktest::absenteismo::Base>(db());
    }
    // Saves the absence first and records the return in a second step, as the return needs the id
    // of the saved absence. An invalid return date leaves it open. Type 0 keeps the type that
    // movimento() filled in.
    int ausencia(int empregado, const QDate& saida, const QDate& retorno, int tipo = 0)
    {
        A::Movimento m = b->movimento(saida);
        m.idEmpregado = empregado;
        if (tipo)
            m.idTipo = tipo;
        const int id = A::grava(db(), b->cliente, m);
        if (retorno.isValid())
            A::gravaRetorno(db(), b->cliente, id, { retorno, QStringLiteral("08:00") });
        return id;
    }
    // Flattens each row into one text, so a failed comparison shows the whole row. "BRUNO 2/2026
    // d3 h24 e160 15" reads as 3 days lost, 24 hours lost, 160 effective hours and an index of 15
    // percent.
    QStringList linhas(const QDate& de, const QDate& ate)
    {
        QStringList r;
        for (const I::Linha& l : I::indice(db(), b->cliente, de, ate))
            r << QStringLiteral("%1 %2/%3 d%4 h%5 e%6 %7")
                     .arg(l.nome)
                     .arg(l.mes)
                     .arg(l.ano)
                     .arg(l.diasPerdidos)
                     .arg(l.horasPerdidas)
                     .arg(l.horasEfetivas)
                     .arg(I::textoPercentual(l));
        return r;
    }
    std::unique_ptr<zktest::absenteismo::Base> b;
};

} // namespace

TEST_F(IndiceTest, DiasHorasEIndicePorEmpregadoEMes)
{
    const int setor44 = zktest::makeSector(db(), b->cliente, { { "ABSENT_HORAS_SEMANAIS", 44 } });
    // A sector without weekly hours makes BRUNO fall back on the client's 40, while RITA and CARLA
    // use their sector's 44.
    const int semHoras = zktest::makeSector(db(), b->cliente, {});
    Sql::exec(db(), QStringLiteral("UPDATE CLIENTE SET ABSENT_HORAS_SEMANAIS = 40 WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), b->cliente } });
    Sql::exec(db(), QStringLiteral("UPDATE EMPREGADO SET CODIGO_SETOR = :S WHERE CODIGO = :E"),
        { { QStringLiteral("S"), setor44 }, { QStringLiteral("E"), b->empregado } });
    const int bruno = zktest::makeEmployee(db(), b->cliente, { { "NOME", "BRUNO" }, { "CODIGO_SETOR", semHoras } });
    const int carla = zktest::makeEmployee(db(), b->cliente, { { "NOME", "CARLA" }, { "CODIGO_SETOR", setor44 } });

    ausencia(b->empregado, QDate(2026, 1, 20), QDate(2026, 2, 10)); // RITA: 12 + 10 days
    ausencia(bruno, QDate(2026, 2, 2), QDate(2026, 2, 4)); // 3 days, client's 40 hours
    ausencia(carla, QDate(2026, 2, 9), QDate(2026, 2, 10)); // two in one month add up
    ausencia(carla, QDate(2026, 2, 16), QDate(2026, 2, 16));
    ausencia(carla, QDate(2026, 2, 20), QDate(2026, 2, 27), b->doenca); // never counted
    // The day of leaving decides whether an absence belongs to the period. Three of these days
    // fall in January, yet RITA's January stays at 12 and not 15.
    ausencia(b->empregado, QDate(2025, 12, 28), QDate(2026, 1, 3)); // left before the period

    // CARLA's 2 + 1 days at 8 hours make 24 hours, and 24 of 176 is 13.6363636363636 percent. The
    // expected text has up to 15 significant digits and a decimal comma.
    const QString pct = QString::number(24 * 100.0 / 176, 'g', 15).replace(u'.', u',');
    // Rows come by name and then by month, and RITA's single absence is split into two of them.
    // BRUNO's 24 of 160 hours is exactly 15, written without decimals.
    EXPECT_EQ(linhas(QDate(2026, 1, 1), QDate(2026, 2, 28)),
        (QStringList { "BRUNO 2/2026 d3 h24 e160 15", "CARLA 2/2026 d3 h24 e176 " + pct,
            "RITA 1/2026 d12 h96 e176 " + QString::number(96 * 100.0 / 176, 'g', 15).replace(u'.', u','),
            "RITA 2/2026 d10 h80 e176 " + QString::number(80 * 100.0 / 176, 'g', 15).replace(u'.', u',') }));
}

TEST_F(IndiceTest, AbertaSemHorasEPeriodoDeMaisDeUmAno)
{
    // From 25 to 31 March is 7 days, counted even though no hours can be derived from them. The
    // index text is then empty, which is why the expected row ends in a blank.
    ausencia(b->empregado, QDate(2026, 3, 25), QDate()); // open
    // Neither sector nor client has weekly hours: no index, no division by zero.
    EXPECT_EQ(linhas(QDate(2026, 3, 1), QDate(2026, 3, 31)), (QStringList { "RITA 3/2026 d7 h0 e0 " }));

    Sql::exec(db(), QStringLiteral("DELETE FROM ABSENTEISMO_MOVIMENT"));
    Sql::exec(db(), QStringLiteral("UPDATE CLIENTE SET ABSENT_HORAS_SEMANAIS = 40 WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), b->cliente } });
    ausencia(b->empregado, QDate(2025, 1, 10), QDate(2025, 1, 11));
    ausencia(b->empregado, QDate(2026, 1, 5), QDate(2026, 1, 7));
    // January occurs in both years and must stay two rows; grouping by month alone would merge
    // them into 5 days. With 40 weekly hours, 2 days are 16 of 160 hours, or 10 percent, and 3
    // days are 24, or 15 percent.
    EXPECT_EQ(linhas(QDate(2025, 1, 1), QDate(2026, 2, 28)),
        (QStringList { "RITA 1/2025 d2 h16 e160 10", "RITA 1/2026 d3 h24 e160 15" }));
}

TEST_F(IndiceTest, ListagemFiltrosTextosERecusas)
{
    const int a = ausencia(b->empregado, QDate(2026, 1, 20), QDate(2026, 2, 10));
    const int aberta = ausencia(b->empregado, QDate(2026, 3, 1), QDate());
    L::Filtro f;
    auto ids = [&](const L::Filtro& x) {
        QList<int> r;
        for (const auto& l : L::listagem(db(), b->cliente, x))
            r << l.idAbsenteismo;
        return r;
    };
    // An empty filter returns closed and open absences alike, the earlier departure first.
    EXPECT_EQ(ids(f), (QList<int> { a, aberta }));
    EXPECT_EQ(L::filtro1(db(), b->cliente, f),
        QStringLiteral("Empregado: TODOS\nTipo de Absenteísmo: TODOS\nBairro: TODOS\nCidade: TODAS\nParecer: TODOS\n"));
    EXPECT_EQ(L::filtro2(db(), f),
        QStringLiteral(
            "Emissor: TODOS\nMédico: TODOS\nCID10: TODOS\nData Saida - INICIO = (SEM FILTRO) e Data Saída - "
            "FIM = (SEM FILTRO)\nData Retorno - INICIO = (SEM FILTRO) e Data Retorno - FIM = (SEM FILTRO)\n"));
    const auto l = L::listagem(db(), b->cliente, f);
    EXPECT_EQ(l[0].tipo, QStringLiteral("ACIDENTE DE TRABALHO"));
    EXPECT_EQ(l[0].cid10, QStringLiteral("A00 - Cólera"));

    // datas() turns typed dates into a filter. A departure from 15 February on excludes the
    // absence that began on 20 January.
    f = L::datas({ QStringLiteral("15/02/2026"), {}, {}, {} }, {});
    EXPECT_EQ(ids(f), (QList<int> { aberta }));
    f = L::datas({ {}, {}, QStringLiteral("01/01/2026"), {} }, {});
    EXPECT_EQ(ids(f), (QList<int> { a })); // a return range leaves open absences out
    f.idBairro = b->bairro;
    // The district is the third line of the heading, hence index 2; the filter holds its id and
    // the heading shows its name.
    EXPECT_EQ(L::filtro1(db(), b->cliente, f).split(u'\n').at(2), QStringLiteral("Bairro: CENTRO"));
    // Dates are typed with a four-digit year but appear in the heading with two.
    EXPECT_TRUE(L::filtro2(db(), f).contains(QStringLiteral("Data Retorno - INICIO >= 01/01/26 e ")));

    struct Caso {
        L::Datas d;
        QString mensagem;
        QString campo;
    };
    // Each refusal names the field to return to. 32 January has the right shape but is no date,
    // and "1a" is not a number. When the end precedes the start, the start field is the one
    // reported.
    const QList<Caso> casos = {
        { { QStringLiteral("32/01/2026"), {}, {}, {} }, QStringLiteral("\"Data Saída - INICIO\" inválida."),
            QStringLiteral("SAIDA_INICIO") },
        { { {}, {}, {}, QStringLiteral("1a/02/2026") }, QStringLiteral("\"Data Retorno - FIM\" inválida."),
            QStringLiteral("RETORNO_FIM") },
        { { QStringLiteral("10/03/2026"), QStringLiteral("05/03/2026"), {}, {} },
            QStringLiteral("\"Data Saída - FIM\" anterior a \"Data Saída - INICIO\"."),
            QStringLiteral("SAIDA_INICIO") },
    };
    for (const Caso& c : casos) {
        try {
            L::datas(c.d, {});
            // Reached when invalid dates were accepted; the expected message tells which case it
            // was.
            ADD_FAILURE() << c.mensagem.toStdString();
        } catch (const zk::ValidationError& e) {
            EXPECT_EQ(e.message(), c.mensagem);
            EXPECT_EQ(e.field(), c.campo);
        }
    }
}
