#pragma once
// The LTCAT data module: the subsystem's tables under their query names,
// each query's empty statement (no row: key <= 0) that routines replace by
// their own, the values a new function row takes, and the field check run
// when the module is created.

#include <QList>
#include <QString>
#include <QVariantMap>

namespace zk::data {
class Connection;
}

class TDMLTCAT {
public:
    struct Consulta {
        QString nome; // "qLTCAT_FUNCOES"
        QString tabela;
        QString chave;
    };

    explicit TDMLTCAT(zk::data::Connection& c)
        : m_c(c)
    {
    }

    static const QList<Consulta>& consultas();
    // The query's empty statement; throws zk::Error for an unknown name.
    static QString sqlVazio(const QString& nome);

    // What a new LTCAT_FUNCOES row is inserted with (column -> value).
    static QVariantMap valoresIniciaisFuncao();

    // Empty when every query opens, else "formulario: DMLTCAT dataset: <last
    // query> Foi encontrado um erro no banco de dados:" and each error on a
    // line of its own.
    QString checaCampos() const;

    // The LTCAT selected in the editor; 0 when the client has none.
    int IdLTCATSel = 0;

private:
    zk::data::Connection& m_c;
};
