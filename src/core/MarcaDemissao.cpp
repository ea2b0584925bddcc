#include "core/MarcaDemissao.h"

#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QDate>
#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace Geral {

bool AjustaMarcaDemissao(zk::data::Connection& c, int idCliente, int codigo)
{
    const zk::data::Params chave = { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), codigo } };
    zk::data::Transaction t(c);
    // "+ 0": the few rows of the employee are sorted, not the exam-date index walked.
    const auto ultima = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 TIPO_EXAME, DATA_EXAME FROM FICHA_MEDICA WHERE "
                       "ID_CLIENTE = :C AND ID_EMPREGADO = :E ORDER BY DATA_EXAME + 0 DESC, "
                       "ID_FICHA + 0 DESC"),
        chave);
    if (ultima.empty()) {
        const QVariant d = Sql::value(
            c, QStringLiteral("SELECT DEMITIDO FROM EMPREGADO WHERE ID_CLIENTE = :C AND CODIGO = :E"), chave);
        t.commit();
        return d.toString().trimmed() == QStringLiteral("S");
    }
    bool demitido = ultima.front().value(0).toString().trimmed() == QStringLiteral("4");
    bool readmitido = false;
    if (demitido) {
        const QDate demissao = ultima.front().value(1).toDate();
        const QVariant readmissao = Sql::value(c,
            QStringLiteral("SELECT MAX(DATA_DEMISSAO) FROM EMPREGADO_READMITIDO WHERE ID_CLIENTE = :C AND "
                           "ID_EMPREGADO = :E"),
            chave);
        readmitido = !readmissao.isNull() && readmissao.toDate() >= demissao;
        demitido = !readmitido;
    }
    zk::data::Params p = chave;
    p.insert(QStringLiteral("D"), demitido ? QVariant(QStringLiteral("S")) : QVariant(QMetaType(QMetaType::QString)));
    Sql::exec(c,
        readmitido ? QStringLiteral("UPDATE EMPREGADO SET DEMITIDO = :D, READMITIDO = 'S' WHERE ID_CLIENTE = :C "
                                    "AND CODIGO = :E")
                   : QStringLiteral("UPDATE EMPREGADO SET DEMITIDO = :D WHERE ID_CLIENTE = :C AND CODIGO = :E"),
        p);
    t.commit();
    return demitido;
}

} // namespace Geral
