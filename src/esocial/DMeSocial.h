#pragma once
// The eSocial data module: the subsystem's tables under their query names
// (event tables with their histories, exams, agents, equipment and
// responsibles, the update sequences, the code tables, the panel's
// configuration and certificates), each query's empty statement (no row:
// key <= 0) that routines replace by their own, and the field check run
// when the module is created: every query opened and closed once, the
// database errors collected into one message.

#include <QList>
#include <QString>

namespace zk::data {
class Connection;
}

class TDMeSocial {
public:
    struct Consulta {
        QString nome; // "qES1_Eventos_S2220"
        QString tabela;
        QString chave;
    };

    explicit TDMeSocial(zk::data::Connection& c)
        : m_c(c)
    {
    }

    static const QList<Consulta>& consultas();
    // The query's empty statement; throws zk::Error for an unknown name.
    static QString sqlVazio(const QString& nome);

    // The field check: empty when every query opens, else "formulario:
    // DMeSocial dataset: <last query> Foi encontrado um erro no banco de
    // dados:" followed by each error behind a line break.
    QString checaCampos() const;

    zk::data::Connection& conexao() const { return m_c; }

private:
    zk::data::Connection& m_c;
};
