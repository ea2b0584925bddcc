// The last record the next-periodic selection reads for each employee,
// against the plain statement that picks it row by row (the correlated
// look-up and a second read of the chosen record), over records that differ
// in type, situation, client, time of day and id, for every combination of
// the filters that change the pick.
#include "ProximoPeriodicoFixture.h"
#include "exam_reports/ProximoPeriodicoSelecao.h"

#include <gtest/gtest.h>

using namespace proxteste;
namespace P = RelatoriosExames::ProxPeriodico;
namespace Sql = zk::data::Sql;

namespace {

// The reference: every condition spelled out, the record read again by its key.
QHash<int, P::Ficha> referencia(zk::data::Connection& c, const P::Filtro& f, bool semRetorno)
{
    zk::data::Params p;
    // The return-to-work type '3' joins the list only while semRetorno is false, which leaves '0',
    // '1' and '2' otherwise. Types outside the list never compete for the last record.
    QString cond = QStringLiteral("r.TIPO_EXAME IN ('0', '1', '2'%1)").arg(semRetorno ? "" : ", '3'");
    QString onde = QStringLiteral("c.ATIVO = 'S' AND c.COORDENACAO_TIPO = 1 AND e.DEMITIDO IS NULL");
    // An id of 0 means no client filter. With one, the employee must belong to that client and so
    // must the record itself, so a record filed under another client stops counting.
    if (f.idCliente > 0) {
        cond += QStringLiteral(" AND r.ID_CLIENTE = e.ID_CLIENTE");
        onde += QStringLiteral(" AND e.ID_CLIENTE = :CLIENTE");
        p.insert(QStringLiteral("CLIENTE"), f.idCliente);
    }
    // A null SITUACAO fails the IN test as well, so open records drop out here along with other
    // letters such as 'X'.
    if (f.base == P::Base::Conclusao)
        cond += QStringLiteral(" AND r.SITUACAO IN ('A', 'I')");
    if (f.dataMinima.isValid()) {
        cond += QStringLiteral(" AND r.DATA_EXAME >= :MINIMA");
        // Bound at midnight, so a record made at any hour of the minimum day still passes the >=
        // test.
        p.insert(QStringLiteral("MINIMA"), QDateTime(f.dataMinima, QTime(0, 0)));
    }
    // The inner look-up picks one id per employee, by latest date and time and then by highest id.
    // The outer join reads that record again and drops employees whose U is null. Both texts go
    // into a single arg call: onde fills %1 and cond fills %2, although %2 comes first in the
    // statement.
    const auto linhas = Sql::rows(c,
        QStringLiteral("SELECT x.CODIGO, fm.TIPO_EXAME, fm.DATA_EXAME, fm.DATA_CONCLUSAO, fm.DATA_RETORNO, "
                       "(SELECT COUNT(*) FROM FICHA_MEDICA_EXAMES a WHERE a.ID_FICHA = fm.ID_FICHA "
                       "AND a.ID_EXAME = 'AUD') "
                       "FROM (SELECT e.CODIGO, (SELECT FIRST 1 r.ID_FICHA FROM FICHA_MEDICA r "
                       "WHERE r.ID_EMPREGADO = e.CODIGO AND %2 ORDER BY r.DATA_EXAME DESC, r.ID_FICHA DESC) AS U "
                       "FROM EMPREGADO e JOIN CLIENTE c ON c.ID_CLIENTE = e.ID_CLIENTE WHERE %1) x "
                       "JOIN FICHA_MEDICA fm ON fm.ID_FICHA = x.U")
            .arg(onde, cond),
        p);
    QHash<int, P::Ficha> r;
    for (const auto& l : linhas) {
        P::Ficha k;
        const QString tipo = l.value(1).toString().trimmed();
        k.tipo = tipo == QLatin1String("0") || tipo == QLatin1String("1") || tipo == QLatin1String("2")
            ? tipo
            : QStringLiteral("3");
        k.exame = l.value(2).toDate();
        // Read only for the conclusion base; for the exam base the field keeps its default, and
        // the selection is expected to do the same.
        if (f.base == P::Base::Conclusao)
            k.conclusao = l.value(3).toDate();
        k.temRetorno = !l.value(4).isNull();
        // Three conditions at once: the filter asks for it, the chosen record is an admission
        // ('0'), and it holds at least one 'AUD' exam. An audiometry on a periodic gives false.
        k.audiometria = f.audiometria && tipo == QLatin1String("0") && l.value(5).toInt() > 0;
        r.insert(l.value(0).toInt(), k);
    }
    return r;
}

QVariant quando(const QDate& d, int hora)
{
    return QDateTime(d, QTime(hora, 0));
}

} // namespace

class UltimaFichaTest : public zktest::DbTest { };

TEST_F(UltimaFichaTest, IgualALeituraFichaAFicha)
{
    const Cliente a = cliente(db(), QStringLiteral("ALFA"));
    const Cliente b = cliente(db(), QStringLiteral("BETA"));
    // The record takes its client, sector and function from k, which may differ from the
    // employee's own client. An empty situacao is written as null, not as an empty string.
    const auto reg = [&](int emp, const Cliente& k, const char* tipo, const QVariant& exame, const char* situacao,
                         const QDate& conclusao, const QDate& retorno) {
        return zktest::makeRecord(db(), emp,
            { { "ID_CLIENTE", k.id }, { "TIPO_EXAME", QString::fromLatin1(tipo) }, { "DATA_EXAME", exame },
                { "SITUACAO",
                    *situacao ? QVariant(QString::fromLatin1(situacao)) : QVariant(QMetaType::fromType<QString>()) },
                { "DATA_CONCLUSAO", dt(conclusao) }, { "DATA_RETORNO", dt(retorno) }, { "ID_SETOR", k.setor },
                { "ID_FUNCAO", k.funcao } });
    };
    // d2 is also the second minimum date tried below, so the records of that day sit exactly on
    // the edge of the >= test.
    const QDate d1(2025, 3, 10), d2(2024, 5, 20), d3(2023, 11, 2);
    // Same day: the later hour wins over the higher id; then equal times by id.
    const int e1 = empregado(db(), a, QStringLiteral("HORAS"), QDate(2019, 2, 1));
    reg(e1, a, "1", quando(d1, 9), "A", d1, d1.addYears(1));
    // Type, conclusion and return date all differ from the 9 o'clock record, so a wrong pick shows
    // in several fields.
    reg(e1, a, "2", quando(d1, 8), "I", d1.addDays(2), {});
    reg(e1, a, "1", quando(d2, 0), "A", d2, d2.addYears(1));
    reg(e1, a, "2", quando(d2, 0), "", {}, {});
    // Return to work newest, an open periodic, an admission with audiometry.
    const int e2 = empregado(db(), a, QStringLiteral("RETORNO"), QDate(2018, 7, 31));
    const int adm = reg(e2, a, "0", quando(d3, 0), "A", d3.addDays(1), d3.addYears(1));
    exameNaFicha(db(), adm, QStringLiteral("AUD"), d3);
    exameNaFicha(db(), adm, QStringLiteral("HEM"), d3);
    reg(e2, a, "1", quando(d2, 0), "", {}, {});
    // With returns counted, this record wins. With them left out, the exam base falls back to the
    // open periodic of d2, and the conclusion base, which needs a situation, goes further back to
    // the admission of d3. A minimum of 20/05/2024 then removes that one too, and e2 has no last
    // record.
    reg(e2, a, "3", quando(d1, 0), "I", d1, d1.addMonths(6));
    // Only types that never count, and a record under the other client.
    const int e3 = empregado(db(), a, QStringLiteral("OUTROS"), QDate(2021, 1, 1));
    reg(e3, a, "4", quando(d1, 0), "A", d1, {});
    reg(e3, a, "6", quando(d2, 0), "A", d2, {});
    // Found only with no client filter and no minimum: filtering by a rejects the record's client,
    // filtering by b rejects the employee, and d3 lies before both minimum dates.
    reg(e3, b, "1", quando(d3, 0), "A", d3, {});
    // A periodic holding an audiometry (not an admission), old and far dates.
    const int e4 = empregado(db(), b, QStringLiteral("DATAS"), QDate(2000, 2, 29));
    // Later than every minimum and concluded, so it is e4's pick whenever the client filter is 0
    // or b.
    const int per = reg(e4, b, "1", quando(QDate(2099, 12, 31), 0), "A", QDate(2100, 1, 3), {});
    exameNaFicha(db(), per, QStringLiteral("AUD"), QDate(2099, 12, 31));
    reg(e4, b, "0", quando(QDate(1950, 1, 1), 0), "A", QDate(1900, 1, 1), {});
    reg(e4, a, "2", quando(d1, 0), "X", {}, {});
    // Without records.
    empregado(db(), b, QStringLiteral("SEM"), QDate(2022, 6, 1));

    // Counts the employees compared, so that two empty results agreeing everywhere cannot pass the
    // test.
    int comparados = 0;
    // 2 settings x 2 bases x 3 minimum dates x 3 clients x 2 audiometry choices make 72
    // combinations over the same records.
    for (int retorno : { 0, 1 })
        for (P::Base base : { P::Base::Conclusao, P::Base::Exame })
            for (const QDate& minima : { QDate(), QDate(2024, 5, 20), QDate(2050, 1, 1) })
                for (int cliente : { 0, a.id, b.id })
                    for (bool audio : { true, false }) {
                        // The return-to-work setting is handed to the selection through the
                        // database, so it must be written before the call; the reference receives
                        // the same choice as retorno > 0.
                        Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET PROX_PERIO_RETOR_TRAB = :V"),
                            { { QStringLiteral("V"), retorno } });
                        P::Filtro f;
                        f.idCliente = cliente;
                        // The reference does not read this date: e4's record of 2099 lies beyond
                        // it and is still expected.
                        f.dataLimite = QDate(2030, 12, 31);
                        f.base = base;
                        f.dataMinima = minima;
                        f.audiometria = audio;
                        const auto esperado = referencia(db(), f, retorno > 0);
                        const auto obtido = P::ultimasFichas(db(), f, P::Contexto {});
                        const QString caso = QStringLiteral("retorno %1 base %2 minima %3 cliente %4 audio %5")
                                                 .arg(retorno)
                                                 .arg(int(base))
                                                 .arg(minima.toString(Qt::ISODate))
                                                 .arg(cliente)
                                                 .arg(audio);
                        // Equal sizes here, plus the contains test on each expected key, prove
                        // that both sides hold the same employees, with none extra.
                        ASSERT_EQ(obtido.keys().size(), esperado.keys().size()) << qPrintable(caso);
                        for (auto it = esperado.cbegin(); it != esperado.cend(); ++it) {
                            ASSERT_TRUE(obtido.contains(it.key())) << qPrintable(caso);
                            const P::Ficha& o = obtido[it.key()];
                            // Each pair in the message reads obtained/expected.
                            EXPECT_TRUE(o == it.value())
                                << qPrintable(caso) << " emp " << it.key() << " tipo " << qPrintable(o.tipo) << "/"
                                << qPrintable(it.value().tipo) << " exame " << qPrintable(o.exame.toString(Qt::ISODate))
                                << "/" << qPrintable(it.value().exame.toString(Qt::ISODate)) << " conclusao "
                                << qPrintable(o.conclusao.toString(Qt::ISODate)) << "/"
                                << qPrintable(it.value().conclusao.toString(Qt::ISODate)) << " retorno " << o.temRetorno
                                << "/" << it.value().temRetorno << " aud " << o.audiometria << "/"
                                << it.value().audiometria;
                            ++comparados;
                        }
                    }
    // Most combinations find records; a few find none (minimum in 2050, then only e4's 2099 record).
    EXPECT_GT(comparados, 100);
}
