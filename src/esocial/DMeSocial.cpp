/*
 * Holds the fixed table of the module's queries and answers from it. sqlVazio and checaCampos both
 * pass this one list to ConsultasModulo, so a query added to the list is known to both at once.
 */
#include "esocial/DMeSocial.h"

#include "core/ConsultasModulo.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"

namespace {
// Builds an entry from plain literals. The texts are read as Latin-1, which is enough for names in
// ASCII.
TDMeSocial::Consulta q(const char* nome, const char* tabela, const char* chave)
{
    return { QString::fromLatin1(nome), QString::fromLatin1(tabela), QString::fromLatin1(chave) };
}
} // namespace

const QList<TDMeSocial::Consulta>& TDMeSocial::consultas()
{
    // Built once, on the first call, and then shared by reference. The third text is the column
    // that the empty statement compares with zero, so it has to exist in the table of its entry.
    // The order matters for the field check, whose message names the last query.
    static const QList<Consulta> lista {
        q("qES1_Eventos_S2210", "ES1_EVENTOS_S_2210", "ID_CODIGO"),
        q("qES1_Eventos_S2210_Hist", "ES1_EVENTOS_S_2210_HIST", "ID_HISTORICO"),
        q("qES1_Eventos_S2220", "ES1_EVENTOS_S_2220", "ID_EVENTO"),
        q("qES1_Eventos_S2220_Exames", "ES1_EVENTOS_S_2220_EXAMES", "ID_CODIGO"),
        q("qES1_Eventos_S2220_Hist", "ES1_EVENTOS_S_2220_HIST", "ID_HISTORICO"),
        q("qES1_Eventos_S2221", "ES1_EVENTOS_S_2221", "ID_CODIGO"),
        q("qES1_Eventos_S2221_Hist", "ES1_EVENTOS_S_2221_HIST", "ID_HISTORICO"),
        q("qES1_Eventos_S2240", "ES1_EVENTOS_S_2240", "ID_EVENTO"),
        q("qES1_Eventos_S2240_Age_Noc", "ES1_EVENTOS_S_2240_AGE_NOC", "ID_EVENTO"),
        q("qES1_Eventos_S2240_AgeNocEpi", "ES1_EVENTOS_S_2240_AGENOCEPI", "ID_EVENTO"),
        q("qES1_Eventos_S2240_Resp", "ES1_EVENTOS_S_2240_RESP", "ID_CODIGO"),
        q("qES1_Eventos_S2240_Hist", "ES1_EVENTOS_S_2240_HIST", "ID_HISTORICO"),
        q("qSequencia2240", "SEQUENCIA_2240", "ID_CODIGO"),
        q("qSequencia2240Empregados", "SEQUENCIA_2240_EMPREGADOS", "ID_CODIGO"),
        q("qSequencia2240Funcoes", "SEQUENCIA_2240_FUNCOES", "ID_CODIGO"),
        q("qRespRegAmb", "PPRA_RESP_REG_AMB", "ID_CLIENTE"),
        q("qEscopoTabela24", "ESCOPO_TABELA24_AGE_NOC", "ID_CODIGO"),
        q("qEscopoTabela24EPI", "ESCOPO_TABELA24_AGE_NOC_EPI", "ID_CODIGO"),
        q("qTabela01", "ES1_TABELA01_CATEG_TRAB", "ID_CODIGO"),
        q("qTabela24", "ES1_TABELA24_AGE_NOC_ATIV", "ID_CODIGO"),
        q("qTabela27", "ES_TABELA_27_PROC_DIAG", "ID_CODIGO"),
        q("qConfiguracao", "ESOCIAL_CONFIGURACAO", "ID_CODIGO"),
        q("qCertificados", "CERTIFICADO_DIGITAL", "ID_CERTIFICADO"),
        q("qErrosComuns", "ESOCIAL_ERROS_COMUNS", "ID_CODIGO"),
    };
    return lista;
}

// Static, as it only builds text and needs no connection.
QString TDMeSocial::sqlVazio(const QString& nome)
{
    return ConsultasModulo::sqlVazio(consultas(), nome);
}

// Uses the connection given to the constructor, which is held by reference and must outlive this
// object.
QString TDMeSocial::checaCampos() const
{
    return ConsultasModulo::checaCampos(m_c, QStringLiteral("DMeSocial"), consultas());
}
