/*
 * Reads and writes an employee's occupational vaccination data through free functions that work on
 * the caller's connection and keep no state between calls. The vaccine list uses the same status
 * lookup as a single vaccine, so both agree for the same date. A vaccine's scheme is first read
 * into a plain struct, and a separate function that needs no database turns it into display lines.
 * Saving and deleting a dose date each open their own transaction; neither returns the new list,
 * so a caller reads the dates again afterwards.
 */
#include "registry/employees/VacinacaoEmpregado.h"

#include "core/GeralVacinas.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace VacinacaoEmpregado {

namespace {

// A NULL column reads as 0, and 0 has a meaning in the scheme: a NULL QTD_DOSES comes out as a
// single dose and a NULL DTD_REFORCOS as no booster needed.
int inteiro(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

} // namespace

Vacina situacao(Connection& c, int idCliente, int idEmpregado, int idVacina, const QDate& hoje)
{
    // descricao stays empty here, because the status lookup does not read the vaccine's name;
    // vacinas() fills it in from its own query.
    Vacina v;
    v.idVacina = idVacina;
    v.situacao = Geral::ChecaSituacao(c, idCliente, idEmpregado, idVacina, hoje);
    v.textoSituacao = Geral::TextoSituacaoVacina(v.situacao);
    return v;
}

QVector<Vacina> vacinas(Connection& c, int idCliente, int idEmpregado, const QDate& hoje)
{
    QVector<Vacina> r;
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT V.ID_VACINA, V.DESCRICAO FROM EMPREGADOS_VAC_INDIVIDUAL I "
                            "JOIN EMPREGADO E ON E.ID_CLIENTE = I.ID_CLIENTE AND E.CODIGO = I.ID_EMPREGADO "
                            "JOIN VACINAS V ON V.ID_VACINA = I.ID_VACINA "
                            "WHERE I.ID_CLIENTE = :C AND I.ID_EMPREGADO = :E AND V.MEDICINA_DO_TRABALHO = 1 "
                            "ORDER BY V.DESCRICAO, V.ID_VACINA"),
             { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEmpregado } })) {
        // The status is worked out separately for each vaccine, so a list of ten makes ten status
        // lookups after the main query.
        Vacina v = situacao(c, idCliente, idEmpregado, l.value(0).toInt(), hoje);
        v.descricao = l.value(1).toString().trimmed();
        r.push_back(v);
    }
    return r;
}

std::optional<Esquema> esquema(Connection& c, int idVacina)
{
    const auto rs = Sql::rows(c,
        QStringLiteral("SELECT MED_TRAB_IDADE_MINIMA, QTD_DOSES, INTERVALO_DOSE02, INTERVALO_DOSE03, "
                       "INTERVALO_DOSE04, INTERVALO_DOSE05, DTD_REFORCOS FROM VACINAS WHERE ID_VACINA = :V"),
        { { QStringLiteral("V"), idVacina } });
    // An unknown vaccine gives nullopt, which keeps it apart from a vaccine whose scheme columns
    // are all NULL and read as zeros.
    if (rs.empty())
        return std::nullopt;
    const QSqlRecord& l = rs.front();
    Esquema e;
    e.idadeMinima = inteiro(l.value(0));
    e.qtdDoses = inteiro(l.value(1));
    // Columns are read by position: 2 to 5 are the intervals before doses 2 to 5, and 6 is the
    // booster code. A change to the SELECT list must keep this order.
    for (int i = 0; i < 4; ++i)
        e.intervalos[i] = inteiro(l.value(2 + i));
    e.reforcos = inteiro(l.value(6));
    return e;
}

QStringList configuracao(const Esquema& e)
{
    const QString branca = QStringLiteral("     ");
    QStringList r;
    r << branca;
    r << QStringLiteral("    FAIXA ETÁRIA: ")
            + (e.idadeMinima == 1 ? QStringLiteral("A partir do 1º ano de vida.")
                                  : QStringLiteral("A partir dos %1 anos de idade").arg(e.idadeMinima));
    r << branca;
    // QTD_DOSES holds the doses after the first, so 2 shows "3". A value outside 0 to 4 leaves the
    // number blank.
    QString doses;
    if (e.qtdDoses == 0)
        doses = QStringLiteral("Dose Única");
    else if (e.qtdDoses >= 1 && e.qtdDoses <= 4)
        doses = QString::number(e.qtdDoses + 1);
    r << QStringLiteral("    QUANTIDADE DE DOSES: ") + doses;
    r << branca;
    r << QStringLiteral("    INTERVALO(S)");
    // The upper limit of 4 is also the size of intervalos, so the loop stays inside the array.
    // With qtdDoses 2 and intervals 30 and 180 it writes two lines: 1ª to 2ª, 30 dias, and 2ª to
    // 3ª, 180 dias.
    if (e.qtdDoses >= 1 && e.qtdDoses <= 4)
        for (int i = 0; i < e.qtdDoses; ++i)
            r << QStringLiteral("    entre a %1ª e a %2ª Dose: %3 dias.").arg(i + 1).arg(i + 2).arg(e.intervalos[i]);
    r << branca;
    if (e.reforcos == 0)
        r << QStringLiteral("    REFORÇO: Desnecessário");
    else if (e.reforcos == 1)
        r << QStringLiteral("    REFORÇO: A cada 10 anos");
    else
        r << QStringLiteral("    REFORÇO: Anualmente");
    return r;
}

unsigned corSituacao(int situacao)
{
    // Status 3 lies inside the range 1 to 6 tested below, so it must be picked out first. 32768 is
    // 0x008000, green 128; 255 fills the lowest byte, which is red in this layout.
    if (situacao == 3)
        return 32768;
    return situacao >= 1 && situacao <= 6 ? 255 : 0;
}

QVector<Dose> doses(Connection& c, int idCliente, int idEmpregado, int idVacina)
{
    QVector<Dose> r;
    // ID_REFORCO breaks ties, so two entries on the same date keep a stable order, the higher key
    // first.
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT ID_REFORCO, DATA_REFORCO FROM VACINACAO_REFORCOS WHERE ID_CLIENTE = :C "
                            "AND ID_EMPREGADO = :E AND ID_VACINA = :V ORDER BY DATA_REFORCO DESC, ID_REFORCO DESC"),
             { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEmpregado },
                 { QStringLiteral("V"), idVacina } }))
        r.push_back({ l.value(0).toInt(), l.value(1).toDate() });
    return r;
}

int gravaDose(Connection& c, int idCliente, int idEmpregado, int idVacina, int idReforco, const QDate& data)
{
    // The date is checked before the transaction opens, so a refusal touches nothing in the
    // database.
    if (!data.isValid())
        throw zk::ValidationError(kDataInvalida, QStringLiteral("DATA_REFORCO"));
    zk::data::Transaction t(c);
    int id = idReforco;
    // Both statements share these four values; each branch copies them and adds the row key as K.
    const zk::data::Params p { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEmpregado },
        { QStringLiteral("V"), idVacina }, { QStringLiteral("D"), data } };
    if (id <= 0) {
        id = int(Sql::nextId(c, QStringLiteral("CODIGO_VACINACAO_REFORCO")));
        auto pi = p;
        pi.insert(QStringLiteral("K"), id);
        Sql::exec(c,
            QStringLiteral("INSERT INTO VACINACAO_REFORCOS (ID_REFORCO, ID_CLIENTE, ID_EMPREGADO, ID_VACINA, "
                           "DATA_REFORCO) VALUES (:K, :C, :E, :V, :D)"),
            pi);
    } else {
        auto pu = p;
        pu.insert(QStringLiteral("K"), id);
        // An update that does not hit exactly one row means the dose is gone, for example deleted
        // from another screen. The throw leaves before commit, so the caller never gets a key for
        // a row that was not written.
        if (Sql::execAffected(c,
                QStringLiteral("UPDATE VACINACAO_REFORCOS SET ID_CLIENTE = :C, ID_EMPREGADO = :E, ID_VACINA = :V, "
                               "DATA_REFORCO = :D WHERE ID_REFORCO = :K"),
                pu)
            != 1)
            throw zk::DbError(QStringLiteral("A dose / reforço não existe mais."), QString());
    }
    t.commit();
    return id;
}

void eliminaDose(Connection& c, int idReforco)
{
    zk::data::Transaction t(c);
    // The number of deleted rows is not read, so a key that no longer exists passes without a
    // message, unlike the update in gravaDose.
    Sql::exec(c, QStringLiteral("DELETE FROM VACINACAO_REFORCOS WHERE ID_REFORCO = :K"),
        { { QStringLiteral("K"), idReforco } });
    t.commit();
}

} // namespace VacinacaoEmpregado
