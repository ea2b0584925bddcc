/*
 * Decides from an employee's medical records whether he counts as dismissed and writes that to
 * EMPREGADO. DemissaoPelasFichas is the pure rule and touches no database. AjustaMarcaDemissao
 * loads its input, applies the result and reads back the mark, all inside one Transaction, so the
 * reads and the update belong together.
 */
#include "core/MarcaDemissao.h"

#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QDateTime>
#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace Geral {

std::optional<QDate> DemissaoPelasFichas(const QVector<FichaDemissao>& fichas, const QDate& readmissao)
{
    const FichaDemissao* ultima = nullptr;
    for (const FichaDemissao& f : fichas) {
        const QString t = f.tipo.trimmed();
        // Skips blank and longer codes such as "10", which a range comparison alone would let
        // through.
        if (t.size() != 1 || t < QLatin1String("0") || t > QLatin1String("4"))
            continue;
        // The id breaks ties on the same day, so the row order of the unordered SELECT cannot
        // change the result.
        if (!ultima || f.dataExame > ultima->dataExame
            || (f.dataExame == ultima->dataExame && f.idFicha > ultima->idFicha))
            ultima = &f;
    }
    if (!ultima || ultima->tipo.trimmed() != QLatin1String("4"))
        return std::nullopt;
    // An equal date counts as a return: exam and readmission both on 10 March give no dismissal.
    if (readmissao.isValid() && readmissao >= ultima->dataExame)
        return std::nullopt;
    return ultima->dataExame;
}

bool AjustaMarcaDemissao(zk::data::Connection& c, int idCliente, int codigo, bool saiuDemissional)
{
    const zk::data::Params chave = { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), codigo } };
    zk::data::Transaction t(c);
    QVector<FichaDemissao> fichas;
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT ID_FICHA, TIPO_EXAME, DATA_EXAME FROM FICHA_MEDICA WHERE ID_CLIENTE = :C AND "
                            "ID_EMPREGADO = :E"),
             chave))
        fichas.push_back({ l.value(0).toInt(), l.value(1).toString(), l.value(2).toDate() });
    const QVariant readmissao = Sql::value(c,
        QStringLiteral("SELECT MAX(DATA_DEMISSAO) FROM EMPREGADO_READMITIDO WHERE ID_CLIENTE = :C AND "
                       "ID_EMPREGADO = :E"),
        chave);
    const auto demissao = DemissaoPelasFichas(fichas, readmissao.isNull() ? QDate() : readmissao.toDate());
    if (demissao) {
        zk::data::Params p = chave;
        p.insert(QStringLiteral("D"), QDateTime(*demissao, QTime(0, 0)));
        Sql::exec(c,
            QStringLiteral("UPDATE EMPREGADO SET DEMITIDO = 'S', DATA_DEMISSAO = :D WHERE ID_CLIENTE = :C AND "
                           "CODIGO = :E"),
            p);
    } else if (saiuDemissional) {
        // Only DEMITIDO is cleared; DATA_DEMISSAO keeps its value.
        Sql::exec(
            c, QStringLiteral("UPDATE EMPREGADO SET DEMITIDO = NULL WHERE ID_CLIENTE = :C AND CODIGO = :E"), chave);
    }
    // Without a date from the records, the stored mark answers, read after the possible clearing
    // above.
    const bool demitido = demissao
        || Sql::value(c, QStringLiteral("SELECT DEMITIDO FROM EMPREGADO WHERE ID_CLIENTE = :C AND CODIGO = :E"), chave)
                .toString()
                .trimmed()
            == QLatin1String("S");
    t.commit();
    return demitido;
}

} // namespace Geral
