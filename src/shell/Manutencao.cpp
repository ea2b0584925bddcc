/*
 * Runs three database chores: it purges medical records left without an employee, checks the
 * SUPERVISOR password and creates default configuration rows. The two assistant functions share
 * one Assistente: PreparaAssistentePCMSO creates it and finds the annex id, and
 * PreparaAssistentePPRA has to run afterwards because it stores that same id in its own row. Both
 * write through insereConfiguracao, which adds a row just where the company has none.
 */
#include "shell/Manutencao.h"

#include "core/Senhas.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

namespace Sql = zk::data::Sql;

namespace Manutencao {

int AjustesIntegridadeEmpFicha(zk::data::Connection& c, const std::function<void(int)>& progresso)
{
    zk::data::Transaction t(c);
    // Only the employee's existence counts, whatever client it belongs to.
    const auto orfas = Sql::rows(c, QStringLiteral("SELECT F.ID_FICHA FROM FICHA_MEDICA F WHERE NOT EXISTS "
                                                   "(SELECT 1 FROM EMPREGADO E WHERE E.CODIGO = F.ID_EMPREGADO) "
                                                   "ORDER BY F.ID_FICHA"));
    const int n = int(orfas.size());
    // With no orphans the loop is skipped, so the division by n never meets zero; an empty
    // transaction is committed and 0 returned.
    for (int i = 0; i < n; ++i) {
        const QVariantMap p = {{QStringLiteral("F"), orfas[size_t(i)].value(0)}};
        // The three detail tables go before FICHA_MEDICA, so no detail row is left pointing at a
        // record already deleted.
        Sql::exec(c, QStringLiteral("DELETE FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F"), p);
        Sql::exec(c, QStringLiteral("DELETE FROM FICHA_MEDICA_RISCOS WHERE ID_FICHA = :F"), p);
        Sql::exec(c, QStringLiteral("DELETE FROM FICHA_MEDICA_AVALIACAO_VOZ WHERE ID_FICHA = :F"), p);
        Sql::exec(c, QStringLiteral("DELETE FROM FICHA_MEDICA WHERE ID_FICHA = :F"), p);
        // The percentage counts from i, before the increment: three records report 0, 33 and 66.
        // An exception thrown by the callback leaves before commit(), so none of the deletions is
        // kept.
        if (progresso)
            progresso(i * 100 / n);
    }
    t.commit();
    return n;
}

bool SenhaSupervisorConfere(zk::data::Connection& c, int idUsuario, const std::optional<QString>& digitada)
{
    if (!digitada)
        return false;
    // The NOME filter makes any other operator's id find no row, which turns into an empty hash.
    const QString hash = Sql::value(c, QStringLiteral("SELECT FIRST 1 SENHA_HASH FROM OPERADORES WHERE ID_USUARIO = :U "
                                                      "AND NOME = 'SUPERVISOR'"),
                                    {{QStringLiteral("U"), idUsuario}})
                             .toString();
    return Geral::VerificaSenha(*digitada, hash);
}

namespace {
// A failed default row is rolled back and its error goes to the opener,
// which shows it: the assistant does not open on a half-made configuration.
void insereConfiguracao(zk::data::Connection& c, const QString& tabela, const QString& gerador, int idEmpresa,
                        int idInf, int idCronograma, bool comDescricao)
{
    // A table name cannot be a bound parameter and goes in through arg(), so it is checked before
    // any SQL text is built.
    Sql::requireIdentifier(tabela);
    {
        zk::data::Transaction t(c);
        if (!Sql::value(c, QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE ID_EMPRESA = :E").arg(tabela),
                        {{QStringLiteral("E"), idEmpresa}})
                 .isValid()) {
            // The id is drawn just when the row is missing, so preparing the same company again
            // uses up no generator values.
            QVariantMap p = {{QStringLiteral("E"), idEmpresa},
                             {QStringLiteral("I"), Sql::nextId(c, gerador)},
                             {QStringLiteral("A"), idInf},
                             {QStringLiteral("C"), idCronograma}};
            // The description is required; the default row is the company's standard one.
            if (comDescricao)
                p.insert(QStringLiteral("D"), QStringLiteral("PADRÃO"));
            Sql::exec(c,
                      comDescricao ? QStringLiteral("INSERT INTO %1 (ID_EMPRESA, ID_CONFIGURACAO, INFORMACOES_ADICIONAIS, "
                                                    "CRONOGRAMA, DESCRICAO) VALUES (:E, :I, :A, :C, :D)")
                                         .arg(tabela)
                                   : QStringLiteral("INSERT INTO %1 (ID_EMPRESA, ID_CONFIGURACAO, INFORMACOES_ADICIONAIS, "
                                                    "CRONOGRAMA) VALUES (:E, :I, :A, :C)")
                                         .arg(tabela),
                      p);
        }
        t.commit();
    }
}
} // namespace

std::optional<Assistente> PreparaAssistentePCMSO(zk::data::Connection& c, int idEmpresa)
{
    const QVariant inf = Sql::value(c, QStringLiteral("SELECT FIRST 1 ID_INFORMACOES FROM INFORMACOES_ADICIONAIS"));
    // Leaving here, before the insert, means a database without annexes gets no configuration row.
    if (!inf.isValid())
        return std::nullopt;
    Assistente a;
    a.idInfAdicional = inf.toInt();
    // An empty schedule table gives an invalid value, which toInt() turns into 0, and that 0 is
    // stored in CRONOGRAMA.
    a.idCronogramaPCMSO = Sql::value(c, QStringLiteral("SELECT FIRST 1 ID_CRONOGRAMA FROM CRONOGRAMA_DE_ATIVIDADES")).toInt();
    insereConfiguracao(c, QStringLiteral("CONFIGURACAO_PLANO_ANUAL"), QStringLiteral("CODIGO_CONF_PLANO_ANUAL"), idEmpresa,
                       a.idInfAdicional, a.idCronogramaPCMSO, true);
    if (!Sql::value(c, QStringLiteral("SELECT FIRST 1 1 FROM INFORMACOES_ADICIONAIS")).isValid())
        return std::nullopt;
    return a;
}

void PreparaAssistentePPRA(zk::data::Connection& c, int idEmpresa, Assistente& a)
{
    a.idCronogramaPPRA = Sql::value(c, QStringLiteral("SELECT FIRST 1 ID_CRONOGRAMA FROM PPRA_CRONOGRAMA_DE_ATIV")).toInt();
    // The last argument is false because this table's INSERT leaves out DESCRICAO.
    insereConfiguracao(c, QStringLiteral("CONFIGURACAO_ANA_GLOBAL_PPRA"), QStringLiteral("CODIGO_CONF_ANA_GLOB_PPRA"), idEmpresa,
                       a.idInfAdicional, a.idCronogramaPPRA, false);
}

} // namespace Manutencao
