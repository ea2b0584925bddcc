/*
 * Links agents to Table 24 codes and reads that table for the dialog. `processaAssociacao` runs
 * its refusals and questions first, outside any transaction, and opens one just for the final
 * write, where it checks that the link is still the one it read. `descricaoTabela24` serves both
 * as lookup and as existence test, which rests on its difference between a null and an empty text.
 * The list behind `codigosAssociacao` decides which codes skip the one-agent rule and also
 * supplies the lines of the alert that explains it.
 */
#include "catalogues/AssociacaoNocivos.h"

#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace AssociacaoNocivos {

namespace Sql = zk::data::Sql;

namespace {

// Used both to load the link and to recheck it before the write; the two must name the same
// column, as the recheck compares against the loaded row.
const QString kColuna = QStringLiteral("CODIGO_ESOCIAL_NOCIVO_ASSOCIADO");
} // namespace

// Adding a code here lets several agents share it and also lists it in the refusal text. A Table
// 24 code that is absent, such as 01.11.001, can be held by one agent number at a time.
const std::array<CodigoAssociacao, 18>& codigosAssociacao()
{
    static const std::array<CodigoAssociacao, 18> c { {
        { QStringLiteral("01.01.001"), QStringLiteral("ARSÊNIO E SEUS COMPOSTOS") },
        { QStringLiteral("01.02.001"), QStringLiteral("ASBESTOS") },
        { QStringLiteral("01.03.001"), QStringLiteral("BENZENO E SEUS COMPOSTOS TÓXICOS") },
        { QStringLiteral("01.04.001"), QStringLiteral("BERÍLIO E SEUS COMPOSTOS TÓXICOS") },
        { QStringLiteral("01.05.001"), QStringLiteral("BROMO E SEUS COMPOSTOS TÓXICOS") },
        { QStringLiteral("01.06.001"), QStringLiteral("CÁDMIO E SEUS COMPOSTOS TÓXICOS") },
        { QStringLiteral("01.07.001"), QStringLiteral("CARVÃO MINERAL E SEUS DERIVADOS") },
        { QStringLiteral("01.08.001"), QStringLiteral("CHUMBO E SEUS COMPOSTOS TÓXICOS") },
        { QStringLiteral("01.09.001"), QStringLiteral("CLORO E SEUS COMPOSTOS TÓXICOS") },
        { QStringLiteral("01.10.001"), QStringLiteral("CROMO E SEUS COMPOSTOS TÓXICOS") },
        { QStringLiteral("01.12.001"), QStringLiteral("FÓSFORO E SEUS COMPOSTOS TÓXICOS") },
        { QStringLiteral("01.13.001"), QStringLiteral("IODO") },
        { QStringLiteral("01.14.001"), QStringLiteral("MANGANÊS E SEUS COMPOSTOS") },
        { QStringLiteral("01.15.001"), QStringLiteral("MERCÚRIO E SEUS COMPOSTOS") },
        { QStringLiteral("01.16.001"), QStringLiteral("NÍQUEL E SEUS COMPOSTOS TÓXICOS") },
        { QStringLiteral("01.17.001"), QStringLiteral("PETRÓLEO, XISTO BETUMINOSO, GÁS NATURAL E SEUS DERIVADOS") },
        { QStringLiteral("01.18.001"), QStringLiteral("SÍLICA LIVRE") },
        { QStringLiteral("05.01.001"), QStringLiteral("OUTROS AGENTES NOCIVOS") },
    } };
    return c;
}

bool codigoAssociacao(const QString& codigo)
{
    // Outer blanks are ignored, but the rest must match character for character, dots and leading
    // zeros included.
    const QString t = codigo.trimmed();
    for (const CodigoAssociacao& a : codigosAssociacao())
        if (a.codigo == t)
            return true;
    return false;
}

bool processaAssociacao(zk::data::Connection& c, int idEmpresa, int idAgente, const QString& codigo, Interlocutor& i)
{
    const QString cod = codigo.trimmed();
    // An empty code skips the query and gives a null text, so it meets the same refusal as an
    // unknown code. A code that exists with an empty description passes, since its text is empty
    // but not null.
    const QString desc = cod.isEmpty() ? QString() : descricaoTabela24(c, cod);
    if (desc.isNull()) {
        i.erro(QStringLiteral("Arquivo vazio. Impossível fazer associação."));
        return false;
    }
    if (cod == kAusencia) {
        i.erro(QStringLiteral("Esse código não pode ser associado pois refer-se a ausência de risco"));
        return false;
    }
    // The same key serves the read here and the recheck before the write.
    const QVariantMap chave { { QStringLiteral("ID_EMPRESA"), idEmpresa }, { QStringLiteral("ID_AGENTE"), idAgente } };
    const QVariantMap agente = zk::data::loadRow(
        c, QStringLiteral("AGENTE"), chave, { QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_ESOCIAL"), kColuna });
    if (agente.isEmpty()) {
        i.erro(QStringLiteral("O registro não existe mais no banco de dados."));
        return false;
    }
    // Trimmed like `cod`, so that padding in the stored value cannot make equal codes look
    // different.
    const QString atual = agente.value(kColuna).toString().trimmed();
    const QString descricao = agente.value(QStringLiteral("DESCRICAO")).toString();
    const QString item = cod + QStringLiteral(" - ") + desc;
    if (atual == cod) {
        i.erro(QStringLiteral("O agente nocivo \n\n") + item
            + QStringLiteral(" já foi associado a esse fator de risco.\nFavor selecionar outro agene nocivo."));
        return false;
    }
    if (!atual.isEmpty()) {
        // A link to a code that left the table is replaced without asking.
        const QString descAtual = descricaoTabela24(c, atual);
        if (!descAtual.isNull()
            && !i.pergunta(QStringLiteral("O fator de risco atual já possui um agente nocivo\nassociado abaixo: \n\n")
                    + atual + QStringLiteral(" - ") + descAtual
                    + QStringLiteral(".\n\nDeseja substituir o agente nocivo associado\npelo atual ?\n\n") + item
                    + QStringLiteral("\n\n"),
                QStringLiteral("Erro")))
            return false;
    }
    // The search covers all companies, as it has no ID_EMPRESA condition, and leaves out rows with
    // this agent's own number, so the same number in another company does not block the link.
    // Example: with agent 5 holding a code outside the list, agent 8 is refused it; with 01.18.001
    // the query is not even run.
    if (!codigoAssociacao(cod)
        && Sql::value(c,
            QStringLiteral(
                "SELECT FIRST 1 1 FROM AGENTE WHERE CODIGO_ESOCIAL_NOCIVO_ASSOCIADO = :C AND ID_AGENTE <> :A"),
            { { QStringLiteral("C"), cod }, { QStringLiteral("A"), idAgente } })
               .isValid()) {
        QString texto = QStringLiteral("O agente nocivo selecionado: \n\n") + item
            + QStringLiteral("\n\n não pode ser associado ao fator de risco \n\n")
            + agente.value(QStringLiteral("CODIGO_ESOCIAL")).toString() + QStringLiteral(" - ") + descricao
            + QStringLiteral(", \n\npois já existe outro agente nocivo associado a ele\nque não pertence a um dos "
                             "grupos abaixo:\n");
        for (const CodigoAssociacao& a : codigosAssociacao())
            texto += a.codigo + QStringLiteral(" - ") + a.titulo + QLatin1Char('\n');
        i.alertaESocial(QStringLiteral("Associação de fator de risco nocivo"), texto);
        return false;
    }
    // A No here returns true, unlike a No to the replacement question, so true does not prove that
    // a link was written.
    if (!i.pergunta(QStringLiteral("Confirma a associação do risco: \n\n") + descricao
                + QStringLiteral("ao AGENTE NOCIVO: \n\n") + item + QStringLiteral(" ? "),
            QStringLiteral("Atenção")))
        return true;
    try {
        zk::data::Transaction t(c);
        // The questions may have stayed open for long, so the link is compared with the value read
        // before them. Being inside the transaction and ahead of the UPDATE, a mismatch throws and
        // nothing is written. Just the link column is compared; a changed description does not
        // stop the association.
        zk::data::requireUnchanged(c, QStringLiteral("AGENTE"), chave, agente, { kColuna });
        Sql::exec(c,
            QStringLiteral("UPDATE AGENTE SET CODIGO_ESOCIAL_NOCIVO_ASSOCIADO = :C "
                           "WHERE ID_EMPRESA = :E AND ID_AGENTE = :A"),
            { { QStringLiteral("C"), cod }, { QStringLiteral("E"), idEmpresa }, { QStringLiteral("A"), idAgente } });
        t.commit();
    } catch (const zk::Error&) {
        // The same message covers a changed link and a failed write; the transaction has already
        // gone out of scope uncommitted.
        i.erro(QStringLiteral("O agente não pôde ser associado. Tente novamente."));
        return false;
    }
    return true;
}

QString descricaoTabela24(zk::data::Connection& c, const QString& codigo)
{
    // If a code stands on several rows, the one with the lowest ID_CODIGO gives the description.
    const QVariant v = Sql::value(c,
        QStringLiteral(
            "SELECT FIRST 1 DESCRICAO FROM ES1_TABELA24_AGE_NOC_ATIV WHERE COD_ESOCIAL = :C ORDER BY ID_CODIGO"),
        { { QStringLiteral("C"), codigo } });
    if (!v.isValid())
        return QString();
    const QString d = v.toString();
    // A row whose DESCRICAO is NULL would give a null QString, which callers take for "no such
    // code". The empty literal is not null and keeps the two cases apart.
    return d.isNull() ? QStringLiteral("") : d;
}

void desassocia(zk::data::Connection& c, int idEmpresa, int idAgente)
{
    zk::data::Transaction t(c);
    // The old link is not looked at: clearing an agent that has none still updates its row and
    // succeeds. A missing row gives a count of 0 and throws.
    if (Sql::execAffected(c,
            QStringLiteral("UPDATE AGENTE SET CODIGO_ESOCIAL_NOCIVO_ASSOCIADO = NULL "
                           "WHERE ID_EMPRESA = :E AND ID_AGENTE = :A"),
            { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("A"), idAgente } })
        != 1)
        throw zk::Error(QStringLiteral("O registro não existe mais no banco de dados."));
    t.commit();
}

// `tabela24` compares its group with DESCRICAO_GRUPO by equality, so a title spelled differently
// from the stored one, accents included, would find no rows.
const std::array<QString, 6>& gruposTabela24()
{
    static const std::array<QString, 6> g { {
        QStringLiteral("FÍSICOS"),
        QStringLiteral("QUÍMICOS"),
        QStringLiteral("BIOLÓGICOS"),
        QStringLiteral("ASSOCIAÇÃO DE AGENTES NOCIVOS FÍSICOS, QUÍMICOS E BIOLÓGICOS"),
        QStringLiteral("OUTROS AGENTES NOCIVOS"),
        QStringLiteral("AUSÊNCIA DE AGENTES NOCIVOS OU ATIVIDADES ESPECIAIS"),
    } };
    return g;
}

QList<LinhaTabela24> tabela24(zk::data::Connection& c, const QString& grupo, const QString& texto, bool porCodigo)
{
    QString sql = QStringLiteral("SELECT COD_ESOCIAL, DESCRICAO, DESCRICAO_GRUPO, DESCRICAO_SUBGRUPO "
                                 "FROM ES1_TABELA24_AGE_NOC_ATIV WHERE DESCRICAO_GRUPO = :G");
    zk::data::Params p { { QStringLiteral("G"), grupo } };
    if (!texto.isEmpty()) {
        sql += porCodigo ? QStringLiteral(" AND COD_ESOCIAL") : QStringLiteral(" AND DESCRICAO COLLATE WIN_PTBR");
        // The cast gives the pattern its own length and character set instead of those of the
        // compared column, which could be too short for a long search text.
        sql += QStringLiteral(" LIKE CAST(:T AS VARCHAR(2000) CHARACTER SET WIN1252) ESCAPE '\\'");
        QString padrao = QStringLiteral("%");
        for (const QChar ch : texto.toUpper()) {
            // Wildcards and the escape character are taken literally: typing 5%_ gives the pattern
            // %5\%\_%, which finds that very text anywhere in the column.
            if (ch == QLatin1Char('%') || ch == QLatin1Char('_') || ch == QLatin1Char('\\'))
                padrao += QLatin1Char('\\');
            padrao += ch;
        }
        // The parameter is added just when the SQL contains :T, so the two stay in step.
        p.insert(QStringLiteral("T"), padrao + QLatin1Char('%'));
    }
    sql += QStringLiteral(" ORDER BY DESCRICAO_ORDENADA, COD_ESOCIAL");
    QList<LinhaTabela24> r;
    // The code is trimmed, so it can be compared with or handed to the functions above as it is;
    // the other columns are passed on as stored.
    for (const QSqlRecord& l : Sql::rows(c, sql, p))
        r << LinhaTabela24 { l.value(0).toString().trimmed(), l.value(1).toString(), l.value(2).toString(),
            l.value(3).toString() };
    return r;
}

} // namespace AssociacaoNocivos
