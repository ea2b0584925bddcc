/*
 * Reads, writes and interprets one AUDIOMETRIA row: thresholds and marks go into an Exame and
 * back, and means, classes and drawing points are computed from it. A single walk over ears,
 * conductions and frequencies (paraCadaPonto) drives the column list, the load and the save, which
 * keeps the three on the same columns. chaveDaFicha builds a key from the medical record, and
 * localiza or garanteLinha turns it into the key of the stored row. carrega and grava need that
 * second key, because they match the full timestamp, and grava also needs the `lido` that carrega
 * returned.
 */
#include "medical_record/Audiometria.h"

#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace Audiometria {

namespace {

const QString kTabela = QStringLiteral("AUDIOMETRIA");

// A null that still carries the Int type, so a cleared column is bound as an integer null.
QVariant nuloInteiro()
{
    return QVariant(QMetaType(QMetaType::Int));
}

// An unticked mark is stored as null, not 0. Both read back as unticked, since carrega takes only
// values above 0 as ticked.
QVariant marca(bool ligada)
{
    return ligada ? QVariant(1) : nuloInteiro();
}

// Null and text that is not a number both come out as "not measured", while a stored 0 stays a
// real threshold of 0 dB. The `ok` flag is needed because a failed toInt also returns 0.
std::optional<int> inteiroOpcional(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Calls `f` 36 times (2 ears x 2 conductions x 9 frequencies), right ear first and air before
// bone.
template <typename F> void paraCadaPonto(F f)
{
    for (Orelha o : { Orelha::Direita, Orelha::Esquerda })
        for (Conducao c : { Conducao::Aerea, Conducao::Ossea })
            for (int i = 0; i < kFrequencias; ++i)
                f(o, c, i);
}

} // namespace

const std::array<int, kFrequencias>& frequencias()
{
    static const std::array<int, kFrequencias> f { 250, 500, 1000, 1500, 2000, 3000, 4000, 6000, 8000 };
    return f;
}

const QStringList& rotulosFrequencias()
{
    static const QStringList r { QStringLiteral("250"), QStringLiteral("500"), QStringLiteral("1k"),
        QStringLiteral("1.5k"), QStringLiteral("2k"), QStringLiteral("3k"), QStringLiteral("4k"), QStringLiteral("6k"),
        QStringLiteral("8k") };
    return r;
}

// The name ends in the frequency in Hz, not in its screen label: left ear, bone, position 3 gives
// "OE_O_1500", not "1.5k". A position outside 0 to 8 makes at() throw std::out_of_range.
QString coluna(Orelha o, Conducao c, int i)
{
    return QStringLiteral("%1_%2_%3")
        .arg(o == Orelha::Direita ? QStringLiteral("OD") : QStringLiteral("OE"),
            c == Conducao::Aerea ? QStringLiteral("A") : QStringLiteral("O"))
        .arg(frequencias().at(i));
}

QString colunaMarca(Orelha o, Conducao c, int i, Marca m)
{
    return coluna(o, c, i) + (m == Marca::Ausencia ? QStringLiteral("_AUS") : QStringLiteral("_MASC"));
}

QString colunaMedia(Orelha o)
{
    return o == Orelha::Direita ? QStringLiteral("MEDIA_TRITONAL_1") : QStringLiteral("MEDIA_TRITONAL_2");
}

// Built once: 36 points with 3 columns each plus the 4 closing ones, 112 in all. carrega reads
// this list and grava has it compared before writing, so a column added to the UPDATE must be
// added here too, or another desk's change to it would go unnoticed.
const QStringList& colunasEditadas()
{
    static const QStringList c = [] {
        QStringList l;
        paraCadaPonto([&](Orelha o, Conducao cd, int i) {
            l << coluna(o, cd, i) << colunaMarca(o, cd, i, Marca::Ausencia) << colunaMarca(o, cd, i, Marca::Mascara);
        });
        l << colunaMedia(Orelha::Direita) << colunaMedia(Orelha::Esquerda) << QStringLiteral("PARECER_AUDIOLOGICO")
          << QStringLiteral("RESULTADO");
        return l;
    }();
    return c;
}

// The tests run upwards, so each one only needs its upper bound: 25 is still the first grade, 26
// is "leve", 91 is "severo" and 92 "profundo". A negative mean would land in the first grade;
// mediaTritonal keeps that from happening by giving no mean for negative thresholds.
Classes classifica(int media)
{
    if (media < 26)
        return { QStringLiteral("não significativo"), QStringLiteral("sem dificuldade") };
    if (media < 41)
        return { QStringLiteral("leve"), QStringLiteral("dificuldade somente na fala fraca") };
    if (media < 56)
        return { QStringLiteral("moderado"), QStringLiteral("frequente dificuldade com fala normal") };
    if (media < 71)
        return { QStringLiteral("marcado (tradução literal)"),
            QStringLiteral("frequente dificuldade com fala intensa") };
    if (media <= 91)
        return { QStringLiteral("severo"), QStringLiteral("só entende fala gritada/amplificada") };
    return { QStringLiteral("profundo"), QStringLiteral("não entende a fala mesmo com amplificação") };
}

std::optional<int> mediaTritonal(std::optional<int> t500, std::optional<int> t1000, std::optional<int> t2000)
{
    if (!t500 || !t1000 || !t2000 || *t500 < 0 || *t1000 < 0 || *t2000 < 0)
        return std::nullopt;
    // The division drops the fraction, which can decide the class: 25, 25 and 27 add up to 77 and
    // give 25, "não significativo", although the exact mean is above 25.
    return (*t500 + *t1000 + *t2000) / 3;
}

ParecerOrelha parecerOrelha(const Exame& e, Orelha o)
{
    // 500, 1000 and 2000 Hz are the positions 1, 2 and 4.
    const auto m = mediaTritonal(e.ponto(o, Conducao::Aerea, 1).limiar, e.ponto(o, Conducao::Aerea, 2).limiar,
        e.ponto(o, Conducao::Aerea, 4).limiar);
    // Without a mean the classes must stay empty; classifying a default 0 would report an
    // unmeasured ear as "não significativo".
    if (!m)
        return {};
    return { m, classifica(*m) };
}

bool desenhado(const Ponto& p)
{
    return p.limiar && *p.limiar >= 0;
}

Desenho desenho(const Exame& e, Orelha o)
{
    Desenho d;
    for (int i = 0; i < kFrequencias; ++i)
        for (Conducao c : { Conducao::Aerea, Conducao::Ossea }) {
            const Ponto& p = e.ponto(o, c, i);
            if (!desenhado(p))
                continue;
            // Position 2 (1000 Hz) with a threshold of 35 becomes the point (40, 35). An undrawn
            // air point is skipped, so the line joins its two neighbours directly.
            const double x = posicaoFrequencia(i), y = *p.limiar;
            if (c == Conducao::Aerea)
                d.linhaAerea.append({ x, y });
            d.simbolos.append({ x, y, c, p.mascarado, p.ausente });
        }
    return d;
}

QVariantMap Chave::mapa() const
{
    return { { QStringLiteral("ID_CLIENTE"), idCliente }, { QStringLiteral("ID_EMPREGADO"), idEmpregado },
        { QStringLiteral("ID_FICHA_MEDICA"), idFicha }, { QStringLiteral("DATA_EXAME"), dataExame } };
}

Chave chaveDaFicha(zk::data::Connection& c, int idFicha)
{
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT ID_CLIENTE, ID_EMPREGADO, DATA_EXAME FROM FICHA_MEDICA WHERE ID_FICHA = :ID"),
        { { QStringLiteral("ID"), idFicha } });
    if (r.empty())
        throw zk::Error(QStringLiteral("Ficha médica não encontrada."));
    Chave k;
    k.idCliente = r.front().value(0).toInt();
    k.idEmpregado = r.front().value(1).toInt();
    k.idFicha = idFicha;
    k.dataExame = r.front().value(2).toDateTime();
    // The exam date is part of the row's key, so a record without one can have no audiometry row.
    if (!k.dataExame.isValid())
        throw zk::Error(QStringLiteral("A ficha médica não tem data de exame: a audiometria não pode ser lançada."));
    return k;
}

// Matches by day because the row may hold another time than the record. If several rows share the
// day, the earliest is taken.
std::optional<Chave> localiza(zk::data::Connection& c, const Chave& k)
{
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 DATA_EXAME FROM AUDIOMETRIA WHERE ID_CLIENTE = :CLI AND ID_EMPREGADO = :EMP "
                       "AND ID_FICHA_MEDICA = :FICHA AND CAST(DATA_EXAME AS DATE) = :DIA ORDER BY DATA_EXAME"),
        { { QStringLiteral("CLI"), k.idCliente }, { QStringLiteral("EMP"), k.idEmpregado },
            { QStringLiteral("FICHA"), k.idFicha }, { QStringLiteral("DIA"), k.dataExame.date() } });
    if (r.empty())
        return std::nullopt;
    // The stored timestamp replaces the record's: the UPDATE in grava compares DATA_EXAME exactly,
    // so a key with the right day but another time would match no row.
    Chave achada = k;
    achada.dataExame = r.front().value(0).toDateTime();
    return achada;
}

Chave garanteLinha(zk::data::Connection& c, const Chave& k)
{
    // The search and the insert share one transaction. A row found for that day is reused, so a
    // second call adds no duplicate.
    zk::data::Transaction t(c);
    if (auto achada = localiza(c, k)) {
        t.commit();
        return *achada;
    }
    Sql::exec(c,
        QStringLiteral("INSERT INTO AUDIOMETRIA (ID_CLIENTE, ID_EMPREGADO, ID_FICHA_MEDICA, DATA_EXAME) "
                       "VALUES (:ID_CLIENTE, :ID_EMPREGADO, :ID_FICHA_MEDICA, :DATA_EXAME)"),
        k.mapa());
    t.commit();
    return k;
}

Carregado carrega(zk::data::Connection& c, const Chave& chave)
{
    Carregado r;
    // The values are kept as read in `r.lido`, apart from the converted Exame, so that the later
    // comparison works on database values.
    r.lido = zk::data::loadRow(c, kTabela, chave.mapa(), colunasEditadas());
    if (r.lido.isEmpty())
        throw zk::Error(QStringLiteral("A audiometria desta ficha não foi encontrada."));
    paraCadaPonto([&](Orelha o, Conducao cd, int i) {
        Ponto& p = r.exame.ponto(o, cd, i);
        p.limiar = inteiroOpcional(r.lido.value(coluna(o, cd, i)));
        p.ausente = r.lido.value(colunaMarca(o, cd, i, Marca::Ausencia)).toInt() > 0;
        p.mascarado = r.lido.value(colunaMarca(o, cd, i, Marca::Mascara)).toInt() > 0;
    });
    r.exame.parecer = r.lido.value(QStringLiteral("PARECER_AUDIOLOGICO")).toString();
    r.exame.resultado = r.lido.value(QStringLiteral("RESULTADO")).toString().trimmed();
    return r;
}

// Every edited column is written each time, changed or not. Negative thresholds are stored as they
// are, though they are neither drawn nor averaged.
void grava(zk::data::Connection& c, const Chave& chave, const Exame& e, const QVariantMap& lido)
{
    zk::data::Params p;
    QStringList sets;
    // The column name doubles as its parameter name, so the SET text and the bound values cannot
    // drift apart.
    const auto poe = [&](const QString& col, const QVariant& v) {
        sets << col + QStringLiteral(" = :") + col;
        p.insert(col, v);
    };
    paraCadaPonto([&](Orelha o, Conducao cd, int i) {
        const Ponto& pt = e.ponto(o, cd, i);
        poe(coluna(o, cd, i), pt.limiar ? QVariant(*pt.limiar) : nuloInteiro());
        poe(colunaMarca(o, cd, i, Marca::Ausencia), marca(pt.ausente));
        poe(colunaMarca(o, cd, i, Marca::Mascara), marca(pt.mascarado));
    });
    // The means are computed again from the thresholds being saved, so a stored mean cannot lag
    // behind them.
    for (Orelha o : { Orelha::Direita, Orelha::Esquerda }) {
        const auto m = parecerOrelha(e, o).media;
        poe(colunaMedia(o), m ? QVariant(*m) : nuloInteiro());
    }
    poe(QStringLiteral("PARECER_AUDIOLOGICO"),
        e.parecer.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(e.parecer));
    const QString res = e.resultado.trimmed();
    // Only exactly "N" or "A" after trimming is stored; any other text, lower case included,
    // becomes null.
    poe(QStringLiteral("RESULTADO"),
        res == QLatin1String("N") || res == QLatin1String("A") ? QVariant(res)
                                                               : QVariant(QMetaType(QMetaType::QString)));

    const QVariantMap k = chave.mapa();
    // The "K_" prefix keeps the key values apart from the SET parameters and must match the names
    // in the WHERE clause.
    for (auto it = k.cbegin(); it != k.cend(); ++it)
        p.insert(QStringLiteral("K_") + it.key(), it.value());
    zk::data::Transaction t(c);
    // Runs inside the transaction and before the UPDATE; afterwards the row would already hold the
    // new values.
    zk::data::requireUnchanged(c, kTabela, k, lido, colunasEditadas());
    const int n = Sql::execAffected(c,
        QStringLiteral("UPDATE AUDIOMETRIA SET ") + sets.join(QStringLiteral(", "))
            + QStringLiteral(" WHERE ID_CLIENTE = :K_ID_CLIENTE AND ID_EMPREGADO = :K_ID_EMPREGADO "
                             "AND ID_FICHA_MEDICA = :K_ID_FICHA_MEDICA AND DATA_EXAME = :K_DATA_EXAME"),
        p);
    // Thrown before the commit, so an update that did not hit exactly one row is not committed.
    if (n != 1)
        throw zk::Error(QStringLiteral("A audiometria desta ficha não foi encontrada."));
    t.commit();
}

QVariantMap resumoDaFicha(zk::data::Connection& c, int idCliente, int idEmpregado, int idFicha, const QDate& dataExame)
{
    if (!dataExame.isValid())
        return {};
    // Uses the same day match and order as localiza, so the printouts read the row that the screen
    // edits.
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 RESULTADO, MEDIA_TRITONAL_1, MEDIA_TRITONAL_2, PARECER_AUDIOLOGICO "
                       "FROM AUDIOMETRIA WHERE ID_CLIENTE = :CLI AND ID_EMPREGADO = :EMP AND ID_FICHA_MEDICA = :FICHA "
                       "AND CAST(DATA_EXAME AS DATE) = :DIA ORDER BY DATA_EXAME"),
        { { QStringLiteral("CLI"), idCliente }, { QStringLiteral("EMP"), idEmpregado },
            { QStringLiteral("FICHA"), idFicha }, { QStringLiteral("DIA"), dataExame } });
    if (r.empty())
        return {};
    const QSqlRecord& l = r.front();
    QVariantMap m;
    // Keys are upper-cased so that callers can look fields up by the names in the SELECT, whatever
    // case the driver reports.
    for (int i = 0; i < l.count(); ++i)
        m.insert(l.fieldName(i).toUpper(), l.value(i));
    // Replaces the raw value put in by the loop, so that padding does not spoil a comparison with
    // "N" or "A".
    m.insert(QStringLiteral("RESULTADO"), l.value(0).toString().trimmed());
    return m;
}

} // namespace Audiometria
