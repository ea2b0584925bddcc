/*
 * Supplies the print options of the declaration, the text key of each numbered section and the
 * client's declaration row. The option list and the key table are fixed and tied only by the item
 * number. garanteDeclaracao is the one function here that touches the database, and it writes only
 * when the client has no row yet.
 */
#include "pgr/DeclaracaoAusenciaRisco.h"

#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

namespace Sql = zk::data::Sql;

namespace DeclaracaoAusenciaRisco {

// Position n of the list holds option n + 1, so "18- Considerações Finais" is at index 17.
const QStringList& itens()
{
    static const QStringList l { QStringLiteral("01- Capa"), QStringLiteral("02-  Objetivo Geral"),
        QStringLiteral("03-  Objetivo Específico"), QStringLiteral("04-  Metas"),
        QStringLiteral("05- Riscos Ambientais (NR-9)"),
        QStringLiteral("06- Identificação de Perigos para o PGR e PCMSO"),
        QStringLiteral("07- Identificação de Fatores de Riscos para elab. do PCMSO"),
        QStringLiteral("08- Identificação das Exposições - NR 09"),
        QStringLiteral("09- Identificação das Exposições Ergonômicas"), QStringLiteral("10- Caracterização da Empresa"),
        QStringLiteral("11- Identificação das Atividades Executadas na Empresa"),
        QStringLiteral("12- Avaliação de Perigos para o PGR e PCMSO"),
        QStringLiteral("13- Identificação dos Agentes Ambientais"),
        QStringLiteral("14- Identificação dos Fatores Ergonômicos"),
        QStringLiteral("15- Conclusão para os Fatores Ergonômicos"),
        QStringLiteral("16- Conclusão para Dispensa do PGR"), QStringLiteral("17- Conclusão para Dispensa do PCMSO"),
        QStringLiteral("18- Considerações Finais") };
    return l;
}

// The keys are not uniform: section 02 has an underscore after its number and the others a hyphen.
// They are therefore listed in full instead of being built from the number.
QString chaveDoItem(int item)
{
    static const char* const chaves[] = { "PGR_DECL_02_OBJ_GERAL", "PGR_DECL_03-OBJ_ESPECIFICO", "PGR_DECL_04-METAS",
        "PGR_DECL_05-RISCOS_AMBIENTAIS_NR9", "PGR_DECL_06-IDENTIF_PERIGOS_PGR_PCMSO",
        "PGR_DECL_07-IDENTIF_FATORES_RISCO_PCMSO", "PGR_DECL_08-IDENTIF_EXPOSICAO_NR9",
        "PGR_DECL_09-IDENTIF_EXPOSICAO_ERGON", "PGR_DECL_10-CARACTERIZACAO_EMPRESA",
        "PGR_DECL_11-IDENTIF_ATIV_EXEC_EMPRESA", "PGR_DECL_12-AVALIACAO_PERIGOS_PGR_PCMSO",
        "PGR_DECL_13-IDENTIF_AGENTES_AMBIENTAIS", "PGR_DECL_14-IDENTIF_FATORES_ERGONOMICOS",
        "PGR_DECL_15-CONCLUSAO_FATORES_ERGONOMICOS", "PGR_DECL_16-CONCLUSAO_DISPENSA_PGR",
        "PGR_DECL_17-CONCLUSAO_DISPENSA_PCMSO", "PGR_DECL_18-CONSIDERACOES_FINAIS" };
    if (item < 2 || item > 18)
        return {};
    // The table starts at section 02, hence the shift: item 2 reads index 0 and item 18 reads
    // index 16, the last one.
    return QString::fromLatin1(chaves[item - 2]);
}

// Calling it again for the same client returns the row already there and inserts nothing.
int garanteDeclaracao(zk::data::Connection& c, int idCliente)
{
    // Should a client have several rows, the lowest ID_CODIGO is taken, so repeated calls settle
    // on the same one.
    const auto existente = [&] {
        return Sql::value(c,
            QStringLiteral("SELECT FIRST 1 ID_CODIGO FROM PGR_DECLARACAO_AUS_RISCO WHERE ID_CLIENTE = :C ORDER BY "
                           "ID_CODIGO"),
            { { QStringLiteral("C"), idCliente } });
    };
    // Validity of the QVariant, not the number in it, tells a row found from none.
    if (const QVariant id = existente(); id.isValid())
        return id.toInt();
    zk::data::Transaction t(c);
    // The id is drawn before the insert because the function must return it. Only the key and the
    // client are written here; the other columns are left to the table.
    const int id = int(Sql::nextId(c, QStringLiteral("CODIGO_PGR_DECLARACAO_AUS_RISCO")));
    Sql::exec(c, QStringLiteral("INSERT INTO PGR_DECLARACAO_AUS_RISCO (ID_CODIGO, ID_CLIENTE) VALUES (:I, :C)"),
        { { QStringLiteral("I"), id }, { QStringLiteral("C"), idCliente } });
    t.commit();
    return id;
}

} // namespace DeclaracaoAusenciaRisco
