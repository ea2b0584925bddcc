#include "core/ClienteSelecionado.h"

#include "core/DMBase.h"
#include "core/GeralDatas.h"
#include "core/GeralDocumentos.h"
#include "platform/data/Sql.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace ClienteSelecionado {

Contexto le(zk::data::Connection& c, int idCliente)
{
    Contexto ctx;
    ctx.id = idCliente;
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 RAZAO_SOCIAL, CNPJ_CPF, TOTVS_GRUPO, TOTVS_EMPRESA, TOTVS_FILIAL, "
                       "GERAR_EVENTOS_DO_ESOCIAL, GRUPO_ESOCIAL FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } });
    if (r.empty())
        return ctx;
    const QSqlRecord& l = r.front();
    ctx.existe = true;
    ctx.razaoSocial = l.value(0).toString().trimmed();
    ctx.cnpjCpf = Geral::NormalizaCNPJ(l.value(1).toString());
    ctx.chaveXML = l.value(2).toString().trimmed() + l.value(3).toString().trimmed() + l.value(4).toString().trimmed();
    ctx.gerarEventos = l.value(5).toInt() >= 1;
    ctx.grupoeSocial = l.value(6).toInt();
    ctx.inicioeSocial = Geral::DataInicioESocial(ctx.grupoeSocial);
    return ctx;
}

void aplica(TDMBase& dm, const Contexto& ctx)
{
    dm.IdClienteSel = ctx.id;
    dm.RazaoSocialCliente = ctx.razaoSocial;
    dm.CNPJ_CPF_Cliente = ctx.cnpjCpf;
    dm.TOTVS_ChaveInicioXML = ctx.chaveXML;
    dm.Gerar_Eventos_Esocial = ctx.gerarEventos;
    dm.DataInicioeSocial = ctx.existe ? QDateTime(ctx.inicioeSocial, QTime(0, 0)) : QDateTime();
}

void seleciona(TDMBase& dm, int idCliente)
{
    aplica(dm, le(dm.dbTolvane(), idCliente));
}

bool recarrega(TDMBase& dm)
{
    auto& c = dm.dbTolvane();
    // The selection is written at every change: read as stored now.
    const ParametrosUsuario par = ParametrosUsuario::le(c, dm.IdEmpresaSel, dm.IdUsuarioSel);
    const int id = par.existe() ? par.CLIENTE_ATUAL() : dm.IdClienteSel;
    const Contexto ctx = le(c, id);
    if (par.existe())
        dm.IdMedicoSel = par.AGENDAMENTO_MEDICO_ATUAL();
    aplica(dm, ctx);
    return par.existe();
}

QString statusFinanceiro(zk::data::Connection& c, int idCliente)
{
    return Sql::value(c, QStringLiteral("SELECT FIRST 1 STATUS_FINANCEIRO FROM CLIENTE WHERE ATIVO = 'S' AND ID_CLIENTE = :C"),
                      {{QStringLiteral("C"), idCliente}})
        .toString()
        .trimmed();
}

} // namespace ClienteSelecionado
