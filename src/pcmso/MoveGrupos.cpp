/*
 * Carries the PCMSO groups of moved employees over to their destination client. For each move it
 * finds the source groups that cover the old sector and function, finds or creates a group of the
 * same description at the destination, and then adds the new function and the missing exams and
 * agents to it. The destination group must exist before it is completed, since its id keys the
 * added rows. Additions are guarded by existence checks, so employees who share a group do not
 * duplicate its rows. Callers reach move() through the service registry.
 */
#include "pcmso/MoveGrupos.h"

#include "core/GeralPCMSO.h"
#include "core/RegistroServicos.h"
#include "platform/data/Sql.h"

#include <QHash>
#include <QSqlRecord>

namespace MoveGrupos {

using zk::data::Connection;
using zk::data::Params;
namespace Sql = zk::data::Sql;

namespace {

// The source groups that held the sector and function: a plain query over
// the groups, their functions and the source's latest PCMSO, kept here on
// purpose (the employee's own group rule picks only the first group; this
// step carries every group that held him).
std::vector<QSqlRecord> gruposDeOrigem(Connection& c, int cliente, int anoBase, int setor, int funcao)
{
    // EXISTS returns a group once even if the function is linked to it twice. grupoDeDestino()
    // reads these columns by position, so their order matters. Ordering by id makes the result
    // repeatable: when two source groups share a description, the lower id creates the destination
    // group and the other is merged into it.
    return Sql::rows(c,
        QStringLiteral("SELECT E.ID_ESCOPO, E.DESCRICAO, E.DESC_FUNCAO, E.DESC_SETOR, "
                       "E.PERIODICIDADE_EXAME_CLINICO FROM ESCOPO_PCMSO E "
                       "WHERE E.ID_CLIENTE = :C AND E.ANO_BASE = :A AND E.ID_SETOR = :S AND EXISTS "
                       "(SELECT 1 FROM ESCOPO_FUNCOES F WHERE F.ID_ESCOPO = E.ID_ESCOPO AND "
                       "F.ID_FUNCAO = :F) ORDER BY E.ID_ESCOPO"),
        { { QStringLiteral("C"), cliente }, { QStringLiteral("A"), anoBase }, { QStringLiteral("S"), setor },
            { QStringLiteral("F"), funcao } });
}

// A group found at the destination is returned as it is, with its own texts and periodicity; those
// of the source are used only for a new one.
int grupoDeDestino(Connection& c, const QSqlRecord& g, int destino, int anoBase, int setor)
{
    // IS NOT DISTINCT FROM lets a null description match another null. With a plain equals sign
    // such a group would never be found, and a new one would be created for each move.
    const QVariant achado = Sql::value(c,
        QStringLiteral("SELECT FIRST 1 ID_ESCOPO FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :C "
                       "AND ANO_BASE = :A AND DESCRICAO IS NOT DISTINCT FROM :D "
                       "ORDER BY ID_ESCOPO"),
        { { QStringLiteral("C"), destino }, { QStringLiteral("A"), anoBase }, { QStringLiteral("D"), g.value(1) } });
    if (achado.isValid() && !achado.isNull())
        return achado.toInt();
    // The id is drawn before the insert because the new row needs it and completa() then uses it
    // as the key of the linked rows.
    const int id = int(Sql::nextId(c, QStringLiteral("CODIGO_ESCOPO_PCMSO")));
    Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_PCMSO (ID_ESCOPO, ID_CLIENTE, ID_SETOR, ANO_BASE, DESCRICAO, "
                       "DESC_FUNCAO, DESC_SETOR, PERIODICIDADE_EXAME_CLINICO) VALUES (:E, :C, :S, :A, :D, :DF, "
                       ":DS, :P)"),
        { { QStringLiteral("E"), id }, { QStringLiteral("C"), destino }, { QStringLiteral("S"), setor },
            { QStringLiteral("A"), anoBase }, { QStringLiteral("D"), g.value(1) }, { QStringLiteral("DF"), g.value(2) },
            { QStringLiteral("DS"), g.value(3) }, { QStringLiteral("P"), g.value(4) } });
    return id;
}

void completa(Connection& c, int origem, int destino, int funcao)
{
    const Params p { { QStringLiteral("O"), origem }, { QStringLiteral("D"), destino },
        { QStringLiteral("F"), funcao } };
    // RDB$DATABASE is Firebird's one-row table, so the select yields one row, or none when the
    // function is already linked.
    Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) SELECT :D, :F FROM RDB$DATABASE "
                       "WHERE NOT EXISTS (SELECT 1 FROM ESCOPO_FUNCOES WHERE ID_ESCOPO = :D AND ID_FUNCAO = :F)"),
        p);
    // Only exams the destination lacks are copied. If the source has exams 10 and 20 and the
    // destination has 10, just 20 is added, and 10 keeps its own occasions and intervals.
    Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, ADMISSIONAL, PERIODICO, MUDANCA, RETORNO, "
                       "DEMISSIONAL, MESES_APOS_ADMISSAO, MESES_PERIODICIDADE) SELECT :D, X.ID_EXAME, "
                       "X.ADMISSIONAL, X.PERIODICO, X.MUDANCA, X.RETORNO, X.DEMISSIONAL, X.MESES_APOS_ADMISSAO, "
                       "X.MESES_PERIODICIDADE FROM ESCOPO_EXAMES X WHERE X.ID_ESCOPO = :O AND NOT EXISTS "
                       "(SELECT 1 FROM ESCOPO_EXAMES Y WHERE Y.ID_ESCOPO = :D AND Y.ID_EXAME = X.ID_EXAME)"),
        p);
    // Agents are matched by risk and agent together, so the same agent under another risk is still
    // added.
    Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_RISCOS_AGENTES (ID_ESCOPO, ID_RISCO, ID_AGENTE) SELECT :D, "
                       "X.ID_RISCO, X.ID_AGENTE FROM ESCOPO_RISCOS_AGENTES X WHERE X.ID_ESCOPO = :O AND NOT "
                       "EXISTS (SELECT 1 FROM ESCOPO_RISCOS_AGENTES Y WHERE Y.ID_ESCOPO = :D AND "
                       "Y.ID_RISCO = X.ID_RISCO AND Y.ID_AGENTE = X.ID_AGENTE)"),
        p);
}

} // namespace

void move(Connection& c, const QList<MoveEmpregados::MovidoPCMSO>& movidos)
{
    // Filled on first use, so the latest year is looked up once per client however many employees
    // moved.
    QHash<int, int> anos; // client -> latest base year (0: none)
    const auto ano = [&](int cliente) {
        auto it = anos.constFind(cliente);
        return it != anos.cend() ? *it : *anos.insert(cliente, Geral2::UltimoAnoBase_PCMSO(c, cliente).anoBase);
    };
    for (const MoveEmpregados::MovidoPCMSO& m : movidos) {
        const int anoOrigem = ano(m.origem);
        // Without a base year, sector or function at the source there is no group to look for, and
        // the move is passed over without an error.
        if (anoOrigem == 0 || m.setorOrigem <= 0 || m.funcaoOrigem <= 0)
            continue;
        // The destination's own latest year comes first: source 2023 and destination 2024 give
        // 2024. A destination with no base year takes the source's, here 2023.
        const int anoDestino = ano(m.destino) > 0 ? ano(m.destino) : anoOrigem;
        // The source rows are all in memory before the first insert, so the groups written inside
        // the loop do not change what it goes through.
        for (const QSqlRecord& g : gruposDeOrigem(c, m.origem, anoOrigem, m.setorOrigem, m.funcaoOrigem))
            completa(
                c, g.value(0).toInt(), grupoDeDestino(c, g, m.destino, anoDestino, m.setorDestino), m.funcaoDestino);
    }
}

void registraMoveGrupos()
{
    // The service can be found under this name only after this function has run.
    Servicos::registra<MoveEmpregados::ServicoPCMSO>(QString::fromLatin1(MoveEmpregados::kServicoPCMSO), &move);
}

} // namespace MoveGrupos
