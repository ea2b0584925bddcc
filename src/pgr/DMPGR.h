#pragma once
// The PGR data module: the subsystem's tables under their query names, each
// with its generator and its empty statement (no row: key <= 0) that the
// routines replace by their own; the field check run when the module is
// created (every query opened once, the database errors collected into one
// message); the keys of a revision and of an exposure group (GHE); and the
// rule every write of the inventory obeys: only the client's latest
// revision (its highest ID_CODIGO) may change.

#include <QList>
#include <QString>
#include <QVariantMap>

namespace zk::data {
class Connection;
}

namespace PGR {

// A revision: the PGR row's id with its client and its "YYYYMM", which
// never changes after the row was created.
struct Revisao {
    int idCliente = 0;
    int idCodigo = 0;
    QString anoMes;
    bool valida() const { return idCodigo > 0; }
    bool operator==(const Revisao&) const = default;
};

// An exposure group of a revision and sector.
struct GHE {
    Revisao revisao;
    int idSetor = 0;
    int idGhe = 0;
    bool operator==(const GHE&) const = default;
};

// The parameters C, R, M, S and G of a statement on a GHE's key.
QVariantMap parametros(const GHE& g);

// "202212" shown as "12.2022"; a text too short gives what it has.
QString MesAno(const QString& revisao);

// The client's latest revision (highest ID_CODIGO); 0 when it has none.
int ultimoPGR(zk::data::Connection& c, int idCliente);
// Throws zk::Error unless `r` is the latest revision of its client.
void exigeUltimaRevisao(zk::data::Connection& c, const Revisao& r);
inline const QString kRevisaoEncerrada
    = QStringLiteral("Esta revisão do PGR está encerrada: somente a última revisão pode ser alterada.");

} // namespace PGR

class TDMPGR {
public:
    struct Consulta {
        QString nome; // "qPGR"
        QString tabela;
        QString chave; // the column of the empty statement
        QString gerador; // empty: none
    };

    explicit TDMPGR(zk::data::Connection& c)
        : m_c(c)
    {
    }

    static const QList<Consulta>& consultas();
    // The query's empty statement; throws zk::Error for an unknown name.
    static QString sqlVazio(const QString& nome);
    static QString gerador(const QString& nome);

    // The field check: empty when every query opens, else "formulario:
    // DMPGR dataset: <last query> Foi encontrado um erro no banco de
    // dados:" followed by each error behind a line break.
    QString checaCampos() const;

    // The id of the selected client's latest revision.
    int IdUltimoPGR(int idCliente) const { return PGR::ultimoPGR(m_c, idCliente); }

    zk::data::Connection& conexao() const { return m_c; }

private:
    zk::data::Connection& m_c;
};
