/*
 * Replaces a client's PCMSO groups of one base year with copies of another client's groups from
 * that client's latest year. importa makes its checks and reads the list of origin groups before
 * it writes, then clears the destination year and rebuilds it group by group. For each group the
 * helpers find or create the destination's sector, functions and exam types by description, since
 * the codes differ between clients, and hang the copied rows on the new group's ID. The helpers
 * open no transaction of their own: they work inside the one importa holds and add what they
 * create to the shared Resultado.
 */
#include "pcmso/ImportaPCMSOCliente.h"

#include "core/GeralPCMSO.h"
#include "core/Progresso.h"
#include "core/SetorFuncaoPorDescricao.h"
#include "pcmso/ExamesGrupo.h"
#include "pcmso/GruposPCMSO.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QHash>
#include <QSqlRecord>

#include <vector>

namespace ImportaPCMSOCliente {

using zk::data::Connection;
using zk::data::Params;
namespace Sql = zk::data::Sql;
namespace SF = SetorFuncaoPorDescricao;

namespace {

// Key for matching descriptions: " Solda " and "SOLDA" both give "SOLDA", and a null description
// gives an empty key.
QString chave(const QVariant& descricao)
{
    return descricao.toString().trimmed().toUpper();
}

// Counts deactivated sectors too. setorDestino only compares two results, so what matters is that
// a new row raises the count by one.
int contaSetores(Connection& c, int cliente)
{
    return Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), cliente } })
        .toInt();
}

int contaFuncoes(Connection& c, int cliente)
{
    return Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), cliente } })
        .toInt();
}

// Returns the destination's sector code for an origin sector. It runs once per group, so an origin
// sector with three groups comes here three times; only a call that really adds the row counts in
// setoresCriados.
int setorDestino(Connection& c, int origem, int destino, int idSetorOrigem, Resultado& r)
{
    // The o.at(0) accesses below need this row. importa lists only groups joined to a sector of
    // the same client, so the sector was there when the list was read.
    const std::vector<QSqlRecord> o = Sql::rows(c,
        QStringLiteral("SELECT DESCRICAO, LOCALAMB, TPINSC, NRINSC FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C AND "
                       "CODIGO = :S"),
        { { QStringLiteral("C"), origem }, { QStringLiteral("S"), idSetorOrigem } });
    // SF::codigo gives back a code without telling whether it was found or created, so the count
    // is taken before and after: 8 then 9 means created, 8 then 8 means found. The first count
    // must stay ahead of the call.
    const int antes = contaSetores(c, destino);
    const int setor = SF::codigo(c, SF::Tabela::Setor, destino, chave(o.at(0).value(0)), SF::Comparacao::SemCaixa);
    const bool criado = contaSetores(c, destino) != antes;
    // Only a created sector is marked ready to print; one that was found keeps its own flag.
    if (criado) {
        ++r.setoresCriados;
        Sql::exec(c, QStringLiteral("UPDATE CLIENTE_SETOR SET PRONTO_IMPRESSAO = 'S' WHERE CODIGO = :S"),
            { { QStringLiteral("S"), setor } });
    }
    // Found or created, the sector takes the origin sector's workplace.
    Sql::exec(c, QStringLiteral("UPDATE CLIENTE_SETOR SET LOCALAMB = :L, TPINSC = :T, NRINSC = :N WHERE CODIGO = :S"),
        { { QStringLiteral("L"), o.at(0).value(1) }, { QStringLiteral("T"), o.at(0).value(2) },
            { QStringLiteral("N"), o.at(0).value(3) }, { QStringLiteral("S"), setor } });
    return setor;
}

// Gives the destination sector the origin sector's information text, replacing what it had.
void copiaInformacoes(Connection& c, int origem, int setorOrigem, int destino, int setor)
{
    const QVariant info = Sql::value(c,
        QStringLiteral("SELECT INFORMACOES FROM ESCOPO_INF_SETORES WHERE ID_CLIENTE = :C AND ID_SETOR = :S"),
        { { QStringLiteral("C"), origem }, { QStringLiteral("S"), setorOrigem } });
    // Without a value at the origin an empty byte array is written, so the destination's old text
    // is cleared and not left standing.
    const Params p { { QStringLiteral("C"), destino }, { QStringLiteral("S"), setor },
        { QStringLiteral("I"), info.isValid() ? info : QVariant(QByteArray()) } };
    // Update first, insert only when no row was touched. A second group of the same sector
    // therefore updates the row the first one inserted.
    if (Sql::execAffected(c,
            QStringLiteral("UPDATE ESCOPO_INF_SETORES SET INFORMACOES = :I WHERE ID_CLIENTE = :C AND ID_SETOR = :S"), p)
        == 0)
        Sql::exec(c,
            QStringLiteral("INSERT INTO ESCOPO_INF_SETORES (ID_CLIENTE, ID_SETOR, INFORMACOES) VALUES (:C, :S, :I)"),
            p);
}

// Links the new group to the destination's counterparts of the origin group's functions, creating
// those that are lacking.
void copiaFuncoes(Connection& c, int origem, int destino, int grupoOrigem, int grupo, Resultado& r)
{
    for (const QSqlRecord& f : Sql::rows(c,
             QStringLiteral("SELECT F.DESCRICAO, F.ATIVIDADES_DESENVOLVIDAS FROM ESCOPO_FUNCOES L "
                            "JOIN CLIENTE_FUNCAO F ON F.CODIGO = L.ID_FUNCAO AND F.ID_CLIENTE = :C "
                            "WHERE L.ID_ESCOPO = :E ORDER BY F.CODIGO"),
             { { QStringLiteral("C"), origem }, { QStringLiteral("E"), grupoOrigem } })) {
        // Same before and after count as for sectors: only a raised count adds to funcoesCriadas.
        const int antes = contaFuncoes(c, destino);
        const int funcao = SF::codigo(c, SF::Tabela::Funcao, destino, chave(f.value(0)), SF::Comparacao::SemCaixa,
            { { QStringLiteral("ATIVIDADES_DESENVOLVIDAS"), f.value(1) } });
        if (contaFuncoes(c, destino) != antes)
            ++r.funcoesCriadas;
        // Runs for a found function as well, so the origin's activities replace the destination's.
        // If two origin functions share a key, the one with the higher code is handled last and
        // its text stays.
        Sql::exec(c, QStringLiteral("UPDATE CLIENTE_FUNCAO SET ATIVIDADES_DESENVOLVIDAS = :A WHERE CODIGO = :F"),
            { { QStringLiteral("A"), f.value(1) }, { QStringLiteral("F"), funcao } });
        // RDB$DATABASE is Firebird's one-row table, so the SELECT yields one link or, when the
        // link exists, none. Two origin functions described "Soldador" and "SOLDADOR" come to one
        // code and must not be linked twice.
        Sql::exec(c,
            QStringLiteral("INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) SELECT :E, :F FROM RDB$DATABASE "
                           "WHERE NOT EXISTS (SELECT 1 FROM ESCOPO_FUNCOES WHERE ID_ESCOPO = :E AND ID_FUNCAO = :F)"),
            { { QStringLiteral("E"), grupo }, { QStringLiteral("F"), funcao } });
    }
}

// The exam lines with every column of the origin's, each under the exam
// type its description names in the own company (the first code of that
// description; a type created when none has it). A code without an exam
// type, or with a blank description, is skipped; lines that come to one
// code keep the first.
void copiaExames(Connection& c, int grupoOrigem, int grupo)
{
    // The order by ID_EXAME decides which line is kept when several come to one code. If exams 12
    // and 40 have the same description, both resolve to 12: the line of 12 is inserted and that of
    // 40 finds it there.
    for (const QSqlRecord& x : Sql::rows(c,
             QStringLiteral("SELECT X.ID_EXAME, T.DESCRICAO FROM ESCOPO_EXAMES X JOIN TIPO_EXAME T ON "
                            "T.ID_EMPRESA = 1 AND T.CODIGO = X.ID_EXAME WHERE X.ID_ESCOPO = :O ORDER BY X.ID_EXAME"),
             { { QStringLiteral("O"), grupoOrigem } })) {
        const QString nome = x.value(1).toString().trimmed().toUpper();
        if (nome.isEmpty())
            continue;
        QString codigo = Sql::value(c,
            QStringLiteral("SELECT FIRST 1 CODIGO FROM TIPO_EXAME WHERE ID_EMPRESA = 1 AND DESCRICAO = :D "
                           "ORDER BY CODIGO"),
            { { QStringLiteral("D"),
                nome } }).toString();
        if (codigo.isEmpty()) {
            // The free code is used at once in the insert below, so a later line with the same
            // description finds this type and creates no second one. With no code free the
            // exception ends the whole import, not just this exam.
            codigo = ExamesGrupo::ProcuraExameDisponivel(c);
            if (codigo.isEmpty())
                throw zk::Error(
                    QStringLiteral("Não há código de exame disponível para cadastrar o exame %1.").arg(nome));
            Sql::exec(c,
                QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS) VALUES "
                               "(1, 'COMPLEMENT', :C, :D, '.')"),
                { { QStringLiteral("C"), codigo }, { QStringLiteral("D"), nome } });
        }
        // Two exam codes are in play: :X selects the origin's line, while :D is the code written
        // and the one checked for duplicates in the new group.
        Sql::exec(c,
            QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, ADMISSIONAL, PERIODICO, MUDANCA, RETORNO, "
                           "DEMISSIONAL, MESES_APOS_ADMISSAO, MESES_PERIODICIDADE, ID_CONVENIO, "
                           "PERIODICIDADE_DEMISSIONAL) SELECT :G, :D, X.ADMISSIONAL, X.PERIODICO, X.MUDANCA, "
                           "X.RETORNO, X.DEMISSIONAL, X.MESES_APOS_ADMISSAO, X.MESES_PERIODICIDADE, X.ID_CONVENIO, "
                           "X.PERIODICIDADE_DEMISSIONAL FROM ESCOPO_EXAMES X WHERE X.ID_ESCOPO = :O AND "
                           "X.ID_EXAME = :X AND NOT EXISTS (SELECT 1 FROM ESCOPO_EXAMES Y WHERE Y.ID_ESCOPO = :G "
                           "AND Y.ID_EXAME = :D)"),
            { { QStringLiteral("G"), grupo }, { QStringLiteral("D"), codigo }, { QStringLiteral("O"), grupoOrigem },
                { QStringLiteral("X"), x.value(0) } });
    }
}

} // namespace

// Runs the whole import and returns what it created. Each refusal is thrown before the transaction
// opens, so a refused import leaves the destination as it was.
Resultado importa(Connection& c, int idOrigem, const ContextoEscopo& destino, const zk::Progresso& progresso)
{
    if (idOrigem <= 0)
        throw zk::ValidationError(kSemOrigem);
    if (idOrigem == destino.idCliente)
        throw zk::ValidationError(kIguais);
    if (!destino.editavel)
        throw zk::ValidationError(kAnoFechado);
    // The origin's year is its own latest one and may differ from the destination's; 0 means it
    // has none.
    const int anoOrigem = Geral2::UltimoAnoBase_PCMSO(c, idOrigem).anoBase;
    if (anoOrigem == 0)
        throw zk::ValidationError(kSemPCMSO);
    // Groups of deactivated sectors are left out; a null DESATIVADO counts as active.
    const std::vector<QSqlRecord> grupos = Sql::rows(c,
        QStringLiteral("SELECT G.ID_ESCOPO, G.ID_SETOR FROM ESCOPO_PCMSO G JOIN CLIENTE_SETOR S ON "
                       "S.ID_CLIENTE = G.ID_CLIENTE AND S.CODIGO = G.ID_SETOR WHERE G.ID_CLIENTE = :C AND "
                       "G.ANO_BASE = :A AND (S.DESATIVADO IS NULL OR S.DESATIVADO < 1) ORDER BY G.DESCRICAO, "
                       "G.ID_ESCOPO"),
        { { QStringLiteral("C"), idOrigem }, { QStringLiteral("A"), anoOrigem } });
    // Must come before the deletion below: otherwise an origin with nothing to copy would empty
    // the destination's year.
    if (grupos.empty())
        throw zk::ValidationError(kSemGrupos);

    Resultado r;
    // Declared before the transaction, so it is destroyed after it, also when an exception leaves
    // the function.
    const zk::FimDoProgresso fim(progresso);
    progresso.mostra(QStringLiteral("Importando PCMSO..."));
    progresso.avanca(0);
    zk::data::Transaction t(c);
    // Only the groups of the destination's base year go; its other years stay. Dependants are
    // deleted before their group, through eliminaDependentes because it works within the caller's
    // transaction, where eliminaGrupo would use one of its own.
    for (const QSqlRecord& g :
        Sql::rows(c, QStringLiteral("SELECT ID_ESCOPO FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :C AND ANO_BASE = :A"),
            { { QStringLiteral("C"), destino.idCliente }, { QStringLiteral("A"), destino.anoBase } })) {
        GruposPCMSO::eliminaDependentes(c, g.value(0).toInt());
        Sql::exec(c, QStringLiteral("DELETE FROM ESCOPO_PCMSO WHERE ID_ESCOPO = :E"),
            { { QStringLiteral("E"), g.value(0) } });
    }
    size_t feitos = 0;
    for (const QSqlRecord& g : grupos) {
        const int grupoOrigem = g.value(0).toInt();
        const int setorOrigem = g.value(1).toInt();
        const int setor = setorDestino(c, idOrigem, destino.idCliente, setorOrigem, r);
        // The ID is drawn first because the functions, exams and agents below are all written
        // under it.
        const int grupo = int(Sql::nextId(c, QStringLiteral("CODIGO_ESCOPO_PCMSO")));
        // ID, client, sector, base year and period come from the destination; the remaining
        // columns are taken from the origin group. An invalid start or end date is stored as null.
        Sql::exec(c,
            QStringLiteral(
                "INSERT INTO ESCOPO_PCMSO (ID_ESCOPO, ID_CLIENTE, ID_SETOR, ANO_BASE, DATA_INICIO, DATA_FIM, "
                "DESCRICAO, "
                "PERIODICIDADE_EXAME_CLINICO, DESC_SETOR, DESC_FUNCAO, DATA_VENCIMENTO, OBS_ASO_APTO_TRAB_ALT, "
                "TESTE_EQUILIBRIO, APTO_TRAB_MAQ_MOVEIS, APTO_TRAB_IND_ALIM, APTO_TRAB_ELETRICIDADE, OBSERVACOES, "
                "OBS_FORMATACAO_PCMSO, APTO_A_CONDUZIR_VEICULO, APTO_TRBALHO_A_QUENTE, INAPTO_TRABALHAR_ELETRICIDADE, "
                "APTO_OPERAR_MAQ_PESADAS, APTO_A_CONDUZIR_VEIC_GRANDE, APTO_OPE_PLATAFORMA_TRAF_AEREO, "
                "APTO_TRABALHO_ALTURA_INTERNO) SELECT :E, :C, :S, :A, :I, :F, DESCRICAO, "
                "PERIODICIDADE_EXAME_CLINICO, DESC_SETOR, DESC_FUNCAO, DATA_VENCIMENTO, OBS_ASO_APTO_TRAB_ALT, "
                "TESTE_EQUILIBRIO, APTO_TRAB_MAQ_MOVEIS, APTO_TRAB_IND_ALIM, APTO_TRAB_ELETRICIDADE, OBSERVACOES, "
                "OBS_FORMATACAO_PCMSO, APTO_A_CONDUZIR_VEICULO, APTO_TRBALHO_A_QUENTE, INAPTO_TRABALHAR_ELETRICIDADE, "
                "APTO_OPERAR_MAQ_PESADAS, APTO_A_CONDUZIR_VEIC_GRANDE, APTO_OPE_PLATAFORMA_TRAF_AEREO, "
                "APTO_TRABALHO_ALTURA_INTERNO FROM ESCOPO_PCMSO WHERE ID_ESCOPO = :O"),
            { { QStringLiteral("E"), grupo }, { QStringLiteral("C"), destino.idCliente },
                { QStringLiteral("S"), setor }, { QStringLiteral("A"), destino.anoBase },
                { QStringLiteral("I"),
                    destino.dataInicio.isValid() ? QVariant(destino.dataInicio.startOfDay()) : QVariant() },
                { QStringLiteral("F"),
                    destino.dataFim.isValid() ? QVariant(destino.dataFim.startOfDay()) : QVariant() },
                { QStringLiteral("O"), grupoOrigem } });
        copiaInformacoes(c, idOrigem, setorOrigem, destino.idCliente, setor);
        copiaFuncoes(c, idOrigem, destino.idCliente, grupoOrigem, grupo, r);
        copiaExames(c, grupoOrigem, grupo);
        // Risk and agent codes are carried over unchanged, unlike sectors, functions and exams.
        // The group was created in this pass and has no agents yet, so no duplicate check is
        // needed.
        Sql::exec(c,
            QStringLiteral("INSERT INTO ESCOPO_RISCOS_AGENTES (ID_ESCOPO, ID_RISCO, ID_AGENTE, INTENSIDADE, "
                           "GRAU_DE_RISCO) SELECT :G, X.ID_RISCO, X.ID_AGENTE, X.INTENSIDADE, X.GRAU_DE_RISCO FROM "
                           "ESCOPO_RISCOS_AGENTES X WHERE X.ID_ESCOPO = :O"),
            { { QStringLiteral("G"), grupo }, { QStringLiteral("O"), grupoOrigem } });
        ++r.grupos;
        ++feitos;
        // Multiplied before dividing, as integer division would otherwise give 0 until the last
        // group: with three groups the bar shows 33, 66 and 100.
        progresso.avanca(int(feitos * 100 / grupos.size()));
    }
    // Deletion and copies take effect together here; an exception anywhere above skips this line.
    t.commit();
    return r;
}

} // namespace ImportaPCMSOCliente
