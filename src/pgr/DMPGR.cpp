/*
 * Holds the keys, the latest-revision check and the query list that the PGR routines share. The
 * functions in PGR turn a revision or group into statement parameters and decide whether a
 * revision may still change. TDMPGR keeps one static list of queries, and its lookups and field
 * check hand that list to ConsultasModulo.
 */
#include "pgr/DMPGR.h"

#include "core/ConsultasModulo.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"

namespace Sql = zk::data::Sql;

namespace PGR {

// The names must match the placeholders of the statements that use this map. R is the revision's
// ID_CODIGO, which some tables hold as ID_CODIGO_INVENT.
QVariantMap parametros(const GHE& g)
{
    return { { QStringLiteral("C"), g.revisao.idCliente }, { QStringLiteral("R"), g.revisao.idCodigo },
        { QStringLiteral("M"), g.revisao.anoMes }, { QStringLiteral("S"), g.idSetor },
        { QStringLiteral("G"), g.idGhe } };
}

// Both parts are cut by position, so nothing checks that they are digits. "2022" gives ".2022" and
// an empty text gives ".".
QString MesAno(const QString& revisao)
{
    const QString r = revisao.trimmed();
    return r.mid(4, 2) + u'.' + r.left(4);
}

// MAX over no rows yields NULL, which toInt() turns into 0.
int ultimoPGR(zk::data::Connection& c, int idCliente)
{
    return Sql::value(c, QStringLiteral("SELECT MAX(ID_CODIGO) FROM PGR WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } })
        .toInt();
}

// The valida() test matters for a client without revisions: ultimoPGR gives 0 there, and an empty
// Revisao with idCodigo 0 would otherwise compare equal and pass.
void exigeUltimaRevisao(zk::data::Connection& c, const Revisao& r)
{
    if (!r.valida() || ultimoPGR(c, r.idCliente) != r.idCodigo)
        throw zk::Error(kRevisaoEncerrada);
}

} // namespace PGR

namespace {
// Leaving out the generator stores an empty text, which stands for a table without one.
TDMPGR::Consulta q(const char* nome, const char* tabela, const char* chave, const char* gerador = "")
{
    return { QString::fromLatin1(nome), QString::fromLatin1(tabela), QString::fromLatin1(chave),
        QString::fromLatin1(gerador) };
}
} // namespace

// Built at the first call and kept for the whole run, so the returned reference stays valid. The
// three PGR_TEXTO_PADRAO tables draw their ids from the same generator.
const QList<TDMPGR::Consulta>& TDMPGR::consultas()
{
    static const QList<Consulta> lista {
        q("qPGR", "PGR", "ID_CODIGO", "CODIGO_PGR"),
        q("qPGR_InventarioPER", "PGR_INVENTARIO", "ID_CODIGO"),
        q("qPGR_InventarioPER_PERI_AGENTES", "PGR_INVENTARIO_PERIGOS_RISCOS", "ID_CODIGO"),
        q("qPGR_Invent_Funcoes", "PGR_INVENT_FUNCOES_PER_RSC", "ID_CODIGO_INVENT"),
        q("qPGR_Inventario_EPIS", "PGR_INVENTARIO_EPIS", "ID_CODIGO_INVENT"),
        q("qPGR_Inventario_E_P_I_S", "PGR_INVENTARIO_E_P_I_S", "ID_CODIGO_INVENT"),
        q("qPGR_Inventario_E_P_C_S", "PGR_INVENTARIO_E_P_C_S", "ID_CODIGO_INVENT"),
        q("qPGR_Invent_Inst", "PGR_INVENTARIO_INST", "ID_CODIGO_INVENT"),
        q("qPGR_Avaliacoes", "PGR_AVALIACOES", "ID_CODIGO", "CODIGO_AVALIACOES"),
        q("qPGR_PlanoDeAcao", "PGR_PLANO_ACAO", "ID_CODIGO"),
        q("qPGR_Tab_Perigos", "PGR_TAB_PERIGOS", "ID_CODIGO", "CODIGO_PGR_TAB_PERIG_FONT_RSC"),
        q("qPGR_Tab_Acoes", "PGR_TAB_ACOES", "ID_ACAO", "CODIGO_PPRA_METAS_ATIV_RECOM"),
        q("qPGR_Tab_Criterios", "PGR_TAB_DEF_AC_CRIT_MONIT", "ID_CODIGO", "CODIGO_PGR_TAB_CRITERIOS"),
        q("qConclusaoPadrao", "PGR_CONCLUSAO_PADRAO", "ID_CODIGO", "CODIGO_PDFS"),
        q("qPGR_DeclAusenciaRiscos", "PGR_DECLARACAO_AUS_RISCO", "ID_CODIGO", "CODIGO_PGR_DECLARACAO_AUS_RISCO"),
        q("qPGRControleRevisao", "PGR_CONTROLE_REVISAO", "ID_CODIGO", "CODIGO_PGR_CONTROLE_REVISAO"),
        q("qPGR_TextoPadrao", "PGR_TEXTO_PADRAO", "ID_CODIGO", "CODIGO_PGR_TEXTO_PADRAO"),
        q("qPGR_TextoPadrao_PGR_TR", "PGR_TEXTO_PADRAO_TR", "ID_CODIGO", "CODIGO_PGR_TEXTO_PADRAO"),
        q("qPGR_TextoPadrao_PGR_AET", "PGR_TEXTO_PADRAO_AET", "ID_CODIGO", "CODIGO_PGR_TEXTO_PADRAO"),
        q("qPGR_Capas", "CONFIGURA_CAPA_PGR", "ID_CODIGO", "CODIGO_PGR_CAPAS"),
    };
    return lista;
}

QString TDMPGR::sqlVazio(const QString& nome)
{
    return ConsultasModulo::sqlVazio(consultas(), nome);
}

QString TDMPGR::gerador(const QString& nome)
{
    return ConsultasModulo::acha(consultas(), nome).gerador;
}

QString TDMPGR::checaCampos() const
{
    return ConsultasModulo::checaCampos(m_c, QStringLiteral("DMPGR"), consultas());
}
