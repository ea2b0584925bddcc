#pragma once
// A PGR revision of a client as the new-revision routine writes it (the
// PGR row from its generator, REVISAO equal to REVISAO_ANO_MES), and the
// rows under a GHE as the group's editors write them, for the inventory's
// tests.

#include "pgr/AvaliacoesPGR.h"
#include "pgr/DMPGR.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"

#include <QDateTime>

#include <functional>

namespace zktest {

inline PGR::Revisao novaRevisao(zk::data::Connection& c, int idCliente, const QString& anoMes,
    const QDateTime& inicio = QDateTime(QDate(2024, 1, 1), QTime(0, 0)))
{
    const int id = int(zk::data::Sql::nextId(c, QStringLiteral("CODIGO_PGR")));
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO PGR (ID_CODIGO, ID_CLIENTE, REVISAO_ANO_MES, REVISAO, REVISAO_DESCRICAO, "
                       "DATA_INICIO, DATA_FIM) VALUES (:I, :C, :M, :M2, 'INICIAL', :D, :F)"),
        { { QStringLiteral("I"), id }, { QStringLiteral("C"), idCliente }, { QStringLiteral("M"), anoMes },
            { QStringLiteral("M2"), anoMes }, { QStringLiteral("D"), inicio },
            { QStringLiteral("F"), inicio.addYears(1) } });
    return { idCliente, id, anoMes };
}

// The tables under a GHE key other than PGR_INVENTARIO, with the name of
// their revision column.
struct TabelaSob {
    const char* tabela;
    const char* revisao;
    const char* extras; // the rest of the key and the required columns
    const char* valores;
};
inline const TabelaSob kTabelasSobGHE[] = {
    { "PGR_INVENTARIO_PERIGOS_RISCOS", "ID_CODIGO", "ID_AGENTE, ID_PERIGO", "7, 1" },
    { "PGR_INVENTARIO_E_P_I_S", "ID_CODIGO_INVENT", "ID_EPI", "7" },
    { "PGR_PLANO_ACAO", "ID_CODIGO",
        "ID_AGENTE, ID_ACAO, TIPO_PLANO, PRAZO_CONCLUSAO_ANO_MES_0, PRAZO_CONCLUSAO_ANO_MES",
        "7, 1, 'P', '202401', '202412'" },
    { "PGR_INVENT_FUNCOES_PER_RSC", "ID_CODIGO_INVENT", "ID_FUNCAO", "7" },
    { "PGR_INVENTARIO_E_P_C_S", "ID_CODIGO_INVENT", "ID_EPC", "7" },
    { "PGR_INVENTARIO_INST", "ID_CODIGO_INVENT", "ID_INST", "7" },
    { "PGR_INVENTARIO_EPIS", "ID_CODIGO_INVENT", "ID_AGENTE, ID_EPI", "7, 7" },
    { "PGR_AVALIACOES", "ID_CODIGO", "ID_AVALIACAO, LOCAL_AVALIADO", "1, 'LOCAL'" },
};

// One row of every table under the GHE.
inline void preencheGHE(zk::data::Connection& c, const PGR::GHE& g)
{
    for (const TabelaSob& t : kTabelasSobGHE)
        zk::data::Sql::exec(c,
            QStringLiteral("INSERT INTO %1 (ID_CLIENTE, %2, REVISAO_ANO_MES, ID_SETOR, ID_GHE, %3) VALUES "
                           "(:C, :R, :M, :S, :G, %4)")
                .arg(QLatin1String(t.tabela), QLatin1String(t.revisao), QLatin1String(t.extras),
                    QLatin1String(t.valores)),
            { { QStringLiteral("C"), g.revisao.idCliente }, { QStringLiteral("R"), g.revisao.idCodigo },
                { QStringLiteral("M"), g.revisao.anoMes }, { QStringLiteral("S"), g.idSetor },
                { QStringLiteral("G"), g.idGhe } });
}

// The rows of `tabela` under the GHE (idGhe 0: under the revision).
inline int linhasSob(zk::data::Connection& c, const char* tabela, const char* revisao, const PGR::GHE& g)
{
    QString w = QStringLiteral("ID_CLIENTE = :C AND %1 = :R AND REVISAO_ANO_MES = :M").arg(QLatin1String(revisao));
    QVariantMap p { { QStringLiteral("C"), g.revisao.idCliente }, { QStringLiteral("R"), g.revisao.idCodigo },
        { QStringLiteral("M"), g.revisao.anoMes } };
    if (g.idGhe > 0) {
        w += QStringLiteral(" AND ID_SETOR = :S AND ID_GHE = :G");
        p.insert(QStringLiteral("S"), g.idSetor);
        p.insert(QStringLiteral("G"), g.idGhe);
    }
    return zk::data::Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(QLatin1String(tabela), w), p)
        .toInt();
}

// The key of a hazard row as the hazard editor writes it (agent 7, hazard
// 1): what the GHE's item and measurement lists wait for.
inline void perigoNoGHE(zk::data::Connection& c, const PGR::GHE& g)
{
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO PGR_INVENTARIO_PERIGOS_RISCOS (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_SETOR, "
                       "ID_GHE, ID_AGENTE, ID_PERIGO) VALUES (:C, :R, :M, :S, :G, 7, 1)"),
        PGR::parametros(g));
}

// A measurement of the GHE included and saved with its place, as the entry
// form leaves it; its ID_AVALIACAO.
inline int avaliacaoSalva(zk::data::Connection& c, const PGR::GHE& g, const QString& local)
{
    const int id = AvaliacoesPGR::inclui(c, g);
    zk::data::DataSet ds(c);
    AvaliacoesPGR::abre(ds, g, id);
    ds.setValue(QStringLiteral("LOCAL_AVALIADO"), local);
    AvaliacoesPGR::grava(c, ds, g);
    return id;
}

// The message of the zk::Error `f` throws; empty when it throws none.
inline QString recusa(const std::function<void()>& f)
{
    try {
        f();
    } catch (const zk::Error& e) {
        return e.message();
    }
    return {};
}

} // namespace zktest
