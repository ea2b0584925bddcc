/*
 * Reads a client's context with two queries and publishes it as one value. `le` builds the whole
 * Contexto from the CLIENTE row and the newest PPRA row, and the selecting and reloading methods
 * hand the result to `aplica`, which replaces m_ctx and announces it. Reading comes before
 * `aplica`, so a failed query or a refused client leaves both the state and its listeners
 * untouched.
 */
#include "core/ClienteSelecionado.h"

#include "core/DMBase.h"
#include "core/GeralDatas.h"
#include "core/GeralDocumentos.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

ClienteSelecionado::Contexto ClienteSelecionado::le(zk::data::Connection& c, int idCliente)
{
    Contexto ctx;
    ctx.id = idCliente;
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 RAZAO_SOCIAL, CNPJ_CPF, TOTVS_GRUPO, TOTVS_EMPRESA, TOTVS_FILIAL, "
                       "GERAR_EVENTOS_DO_ESOCIAL, GRUPO_ESOCIAL FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } });
    // The id is already filled in, so a client without a row still differs from "none selected";
    // the PPRA query is skipped.
    if (r.empty())
        return ctx;
    const QSqlRecord& l = r.front();
    ctx.existe = true;
    ctx.razaoSocial = l.value(0).toString().trimmed();
    ctx.cnpjCpf = Geral::NormalizaCNPJ(l.value(1).toString());
    // Joined without a separator: "01", "02 " and "03" give "010203".
    ctx.chaveXML = l.value(2).toString().trimmed() + l.value(3).toString().trimmed() + l.value(4).toString().trimmed();
    ctx.gerarEventos = l.value(5).toInt() >= 1;
    ctx.grupoeSocial = l.value(6).toInt();
    ctx.inicioeSocial = Geral::DataInicioESocial(ctx.grupoeSocial);
    // The PPRA of the latest base year, which the risk programme screens take.
    const auto ppra = Sql::rows(c,
        QStringLiteral(
            "SELECT FIRST 1 ID_PPRA, ANO_BASE FROM PPRA WHERE ID_CLIENTE = :C ORDER BY ANO_BASE DESC, ID_PPRA DESC"),
        { { QStringLiteral("C"), idCliente } });
    if (!ppra.empty()) {
        ctx.idPPRA = ppra.front().value(0).toInt();
        ctx.ultimoAnoBasePPRA = ppra.front().value(1).toInt();
    }
    return ctx;
}

ClienteSelecionado::ClienteSelecionado(zk::data::Connection& c, QObject* parent)
    : QObject(parent)
    , m_c(c)
{
}

void ClienteSelecionado::aplica(const Contexto& ctx)
{
    // Every field takes part in the comparison: reading an unchanged client again emits nothing,
    // while a new PPRA alone does.
    if (ctx == m_ctx)
        return;
    m_ctx = ctx;
    emit mudou();
}

void ClienteSelecionado::seleciona(int idCliente)
{
    const Contexto ctx = idCliente == 0 ? Contexto {} : le(m_c, idCliente);
    if (idCliente != 0 && !ctx.existe)
        throw zk::Error(QStringLiteral("O cliente %1 não existe mais: ele pode ter sido excluído por outro usuário.")
                            .arg(idCliente));
    aplica(ctx);
}

void ClienteSelecionado::carrega(int idCliente)
{
    aplica(le(m_c, idCliente));
}

void ClienteSelecionado::semEventoseSocial()
{
    // Changed on a copy, so that `aplica` still finds the difference from m_ctx. The flag lasts
    // until the context is next read from the row.
    Contexto ctx = m_ctx;
    ctx.gerarEventos = false;
    aplica(ctx);
}

std::optional<int> ClienteSelecionado::recarrega(const Sessao& s)
{
    auto& c = s.conexao();
    // The selection is written at every change: read as stored now.
    const ParametrosUsuario par = ParametrosUsuario::le(c, s.IdEmpresaSel, s.IdUsuarioSel);
    // `mudou` is emitted in here, so directly connected slots run before the caller gets the
    // professional's id.
    aplica(le(c, par.existe() ? par.CLIENTE_ATUAL() : id()));
    if (!par.existe())
        return std::nullopt;
    return par.AGENDAMENTO_MEDICO_ATUAL();
}

// An inactive client gives the same empty text as a missing row or a null status.
QString ClienteSelecionado::statusFinanceiro(zk::data::Connection& c, int idCliente)
{
    return Sql::value(c, QStringLiteral("SELECT FIRST 1 STATUS_FINANCEIRO FROM CLIENTE WHERE ATIVO = 'S' AND ID_CLIENTE = :C"),
                      {{QStringLiteral("C"), idCliente}})
        .toString()
        .trimmed();
}
