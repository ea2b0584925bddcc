/*
 * Removes and merges scope groups for one client or for the active ones, inside a single
 * transaction. executa picks the clients and looks up each one's last base year; compactaCliente
 * then walks that year's groups, dropping those without functions and passing repeats of the same
 * sector and single agent to funde. Both ways of removing a group end in eliminaGrupo, and one
 * Resultado adds up the counts over the whole run.
 */
#include "pcmso/CompactacaoPCMSO.h"

#include "core/GeralPCMSO.h"
#include "core/Progresso.h"
#include "pcmso/GruposPCMSO.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QHash>
#include <QPair>
#include <QSqlRecord>

#include <vector>

namespace CompactacaoPCMSO {

using zk::data::Connection;
namespace Sql = zk::data::Sql;

namespace {

// The dependants go first, while the group's own row still exists. No transaction is opened here;
// the one in executa covers both steps.
void eliminaGrupo(Connection& c, int idEscopo)
{
    GruposPCMSO::eliminaDependentes(c, idEscopo);
    Sql::exec(
        c, QStringLiteral("DELETE FROM ESCOPO_PCMSO WHERE ID_ESCOPO = :E"), { { QStringLiteral("E"), idEscopo } });
}

// G's functions and missing exams go to P; G goes with its dependants.
void funde(Connection& c, int principal, int g)
{
    const zk::data::Params p { { QStringLiteral("P"), principal }, { QStringLiteral("G"), g } };
    Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) SELECT :P, L.ID_FUNCAO FROM ESCOPO_FUNCOES L "
                       "WHERE L.ID_ESCOPO = :G AND NOT EXISTS (SELECT 1 FROM ESCOPO_FUNCOES M "
                       "WHERE M.ID_ESCOPO = :P AND M.ID_FUNCAO = L.ID_FUNCAO)"),
        p);
    // Where both groups have an exam, the principal's row wins and G's kinds and months for it are
    // lost. Both copies must run before eliminaGrupo takes G away.
    Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, ADMISSIONAL, PERIODICO, MUDANCA, RETORNO, "
                       "DEMISSIONAL, MESES_APOS_ADMISSAO, MESES_PERIODICIDADE) SELECT :P, X.ID_EXAME, "
                       "X.ADMISSIONAL, X.PERIODICO, X.MUDANCA, X.RETORNO, X.DEMISSIONAL, X.MESES_APOS_ADMISSAO, "
                       "X.MESES_PERIODICIDADE FROM ESCOPO_EXAMES X WHERE X.ID_ESCOPO = :G AND NOT EXISTS "
                       "(SELECT 1 FROM ESCOPO_EXAMES Y WHERE Y.ID_ESCOPO = :P AND Y.ID_EXAME = X.ID_EXAME)"),
        p);
    eliminaGrupo(c, g);
}

void compactaCliente(Connection& c, int idCliente, int anoBase, Resultado& r)
{
    // Per group: sector, function links, agent rows and the single agent.
    const std::vector<QSqlRecord> grupos = Sql::rows(c,
        QStringLiteral("SELECT G.ID_ESCOPO, G.ID_SETOR, "
                       "(SELECT COUNT(*) FROM ESCOPO_FUNCOES L WHERE L.ID_ESCOPO = G.ID_ESCOPO), "
                       "(SELECT COUNT(*) FROM ESCOPO_RISCOS_AGENTES A WHERE A.ID_ESCOPO = G.ID_ESCOPO), "
                       "(SELECT MIN(A.ID_RISCO) FROM ESCOPO_RISCOS_AGENTES A WHERE A.ID_ESCOPO = G.ID_ESCOPO), "
                       "(SELECT MIN(A.ID_AGENTE) FROM ESCOPO_RISCOS_AGENTES A WHERE A.ID_ESCOPO = G.ID_ESCOPO) "
                       "FROM ESCOPO_PCMSO G WHERE G.ID_CLIENTE = :C AND G.ANO_BASE = :A "
                       "ORDER BY G.ID_SETOR, G.ID_ESCOPO"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("A"), anoBase } });
    // The principal of each sector and single agent.
    QHash<QString, int> principais;
    // ID order within a sector makes the lowest ID the principal: with groups 5, 8 and 11 alike, 8
    // and then 11 are merged into 5.
    for (const QSqlRecord& g : grupos) {
        const int id = g.value(0).toInt();
        if (g.value(2).toInt() == 0) {
            eliminaGrupo(c, id);
            ++r.eliminados;
            continue;
        }
        // The two MIN columns describe one and the same agent row only when there is exactly one,
        // so the key below relies on this test.
        if (g.value(3).toInt() != 1)
            continue;
        // Sector 12, risk F and agent 3 give "12|F|3".
        const QString chave = QStringLiteral("%1|%2|%3")
                                  .arg(g.value(1).toString(), g.value(4).toString().trimmed(), g.value(5).toString());
        const auto achado = principais.constFind(chave);
        if (achado == principais.constEnd()) {
            principais.insert(chave, id);
            continue;
        }
        funde(c, achado.value(), id);
        ++r.fundidos;
    }
}

} // namespace

Resultado executa(Connection& c, int idCliente, const zk::Progresso& progresso)
{
    Resultado r;
    const zk::FimDoProgresso fim(progresso);
    progresso.mostra(QStringLiteral("Processando compactação..."));
    progresso.avanca(0);
    zk::data::Transaction t(c);
    // Covers the whole table, even when a single client was asked for.
    Sql::exec(c, QStringLiteral("DELETE FROM ESCOPO_FUNCOES WHERE ID_ESCOPO = 0"));
    std::vector<int> clientes;
    // A client given by ID is taken without looking at ATIVO.
    if (idCliente > 0) {
        clientes.push_back(idCliente);
    } else {
        for (const QSqlRecord& l :
            Sql::rows(c, QStringLiteral("SELECT ID_CLIENTE FROM CLIENTE WHERE ATIVO = 'S' ORDER BY ID_CLIENTE")))
            clientes.push_back(l.value(0).toInt());
    }
    size_t feitos = 0;
    for (int cli : clientes) {
        const int ano = Geral2::UltimoAnoBase_PCMSO(c, cli).anoBase;
        if (ano != 0)
            compactaCliente(c, cli, ano, r);
        // Skipped clients count too, so three clients show 33, 66 and 100. An empty list never
        // reaches the division.
        ++feitos;
        progresso.avanca(int(feitos * 100 / clientes.size()));
    }
    t.commit();
    return r;
}

} // namespace CompactacaoPCMSO
