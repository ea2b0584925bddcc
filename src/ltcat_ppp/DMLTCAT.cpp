/*
 * Both the empty statements and the field check are built by ConsultasModulo from one static table
 * of query name, table and key column, so a query added to that table is covered by both. The
 * starting values of a function row are kept apart from it, as plain column and value pairs.
 */
#include "ltcat_ppp/DMLTCAT.h"

#include "core/ConsultasModulo.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"

namespace {
TDMLTCAT::Consulta q(const char* nome, const char* tabela, const char* chave)
{
    return { QString::fromLatin1(nome), QString::fromLatin1(tabela), QString::fromLatin1(chave) };
}
} // namespace

// Built on the first call and shared afterwards, so the returned reference stays valid for later
// callers.
const QList<TDMLTCAT::Consulta>& TDMLTCAT::consultas()
{
    static const QList<Consulta> lista {
        q("qLTCAT", "LTCAT", "ID_LTCAT"),
        q("qLTCAT_FUNCOES", "LTCAT_FUNCOES", "ID_LTCAT"),
        q("qLTCAT_RISCOS", "LTCAT_RISCOS", "ID_LTCAT"),
        q("qLTCAT_EPI", "LTCAT_EPI", "ID_LTCAT"),
        q("qLTCAT_EPC", "LTCAT_EPC", "ID_LTCAT"),
        q("qLTCAT_INSTRUMENTOS", "LTCAT_INST_MEDICAO", "ID_LTCAT"),
        q("qLTCAT_FUNDAMENTO", "LTCAT_FUNDAMENTO", "ID_FUNDAMENTO"),
        q("qANEXO_IV_DEC3048", "ANEXO_IV_DEC3048", "ITEM_PESQ"),
        q("qANEXO_IV_DEC3048_SEL", "ANEXO_IV_DEC3048_SEL", "ID_CODIGO"),
        q("qConfPlanoLTCAT", "CONFIGURACAO_TEXT_PAD_LTCAT", "ID_CONFIGURACAO"),
    };
    return lista;
}

QString TDMLTCAT::sqlVazio(const QString& nome)
{
    return ConsultasModulo::sqlVazio(consultas(), nome);
}

// A yes is stored as 1, so the rights and exposure answers start at 2, which is not a yes, while
// grade 1 of GRAU_INSALUBRIDADE means none.
QVariantMap TDMLTCAT::valoresIniciaisFuncao()
{
    return {
        { QStringLiteral("GRAU_INSALUBRIDADE"), 1 },
        { QStringLiteral("GRAU_PERICULOSIDADE"), 2 },
        { QStringLiteral("GRAU_APOSENTADORIA_ESPECIAL"), 2 },
        { QStringLiteral("CONCLUSAO_EXPOSTO"), 2 },
        { QStringLiteral("CONCLUSAO_EXPOSTO_CONTINUA"), 2 },
        { QStringLiteral("CONCLUSAO_DIREITO"), 2 },
        { QStringLiteral("METODOLOGIA_OPCAO"), 2 },
        { QStringLiteral("ACORDO_ESPECIAL"), 2 },
    };
}

QString TDMLTCAT::checaCampos() const
{
    return ConsultasModulo::checaCampos(m_c, QStringLiteral("DMLTCAT"), consultas());
}
