/*
 * Maps document keys to the database column that holds each rich text, finds the row for a key and
 * saves the edited text back. definicoes() holds the fixed table of keys; the Linha value of an
 * entry decides how localiza() obtains the row's key values. The resulting Alvo carries those
 * values and the final column, and grava() builds its statements from the same Alvo, so reading
 * and saving address the same row. Texts of kind Linha::Chamador are read from the caller's open
 * data set and are refused by grava(). Table and column names are put into the SQL text, while
 * values are bound as parameters.
 */
#include "core/DocumentosTexto.h"

#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/richtext/RichTextDocument.h"

#include <QTextBlock>
#include <QTextDocument>

#include <exception>

namespace DocumentosTexto {

namespace {

using zk::data::Connection;
namespace Sql = zk::data::Sql;

// The first three arguments are decoded as Latin-1, so they must stay plain ASCII. Titles carry
// accents and therefore arrive as QString.
Definicao d(const char* chave, const char* tabela, const char* coluna, const QString& titulo, Linha linha,
            const QStringList& colunasChave)
{
    return {QString::fromLatin1(chave), QString::fromLatin1(tabela), QString::fromLatin1(coluna), titulo, linha,
            colunasChave};
}

// An empty key column list is valid only for Linha::Chamador, which returns from localiza() before
// a filter is built. Primeira and PrimeiraBasico use the first column of the list, and Atual needs
// a value for each column in it.
QList<Definicao> monta()
{
    const QStringList codigo{QStringLiteral("ID_CODIGO")};
    QList<Definicao> l{
        d("OBS_AGENDA", "AGENDA", "OBS", QStringLiteral("Edição das Observações"), Linha::Chamador, {}),
        d("CLIENTE_JORNADA_DE_TRABALHO", "CLIENTE", "JORNADA_DE_TRABALHO",
          QStringLiteral("Edição da Jornada de Trabalho"), Linha::Chamador, {}),
        d("PCMSO", "CONFIGURACAO_PLANO_ANUAL", "TEXTO_PADRAO", QStringLiteral("Texto Padrão do PCMSO"), Linha::Atual,
          {QStringLiteral("ID_CONFIGURACAO")}),
        d("LTCAT", "CONFIGURACAO_ANA_GLOBAL_PPRA", "TEXTO_PADRAO_LTCAT", QStringLiteral("Texto Padrão do LTCAT"),
          Linha::Atual, {QStringLiteral("ID_CONFIGURACAO")}),
        d("PGRNR1", "PGR_TEXTO_PADRAO", "TEXTO_PADRAO", QStringLiteral("Texto Padrão do PGR-NR1"),
          Linha::PrimeiraBasico, codigo),
        d("PGRTR", "PGR_TEXTO_PADRAO_TR", "TEXTO_PADRAO", QStringLiteral("Texto Padrão do PGR-TR"),
          Linha::PrimeiraBasico, codigo),
        d("PGRAET", "PGR_TEXTO_PADRAO_AET", "TEXTO_PADRAO", QStringLiteral("Texto Padrão do PGR-AET"),
          Linha::PrimeiraBasico, codigo),
        d("CONCLUSAO_PGR", "PGR", "REVISAO_DESC_DETALHADA", QStringLiteral("Conclusão do PGR-NR1"), Linha::Atual,
          codigo),
        d("PGR_CONCLUSAO_PADRAO", "PGR_CONCLUSAO_PADRAO", "CONCLUSAO", QStringLiteral("PGR - Conclusão Padrão"),
          Linha::Atual, codigo),
        d("ANEXOS", "INFORMACOES_ADICIONAIS", "INFORMACOES", QStringLiteral("Anexos - "), Linha::Atual,
          {QStringLiteral("ID_EMPRESA"), QStringLiteral("ID_INFORMACOES")}),
        d("INTRODUCAO", "INTRODUCAO", "TEXTO", QStringLiteral("Introdução - "), Linha::Atual,
          {QStringLiteral("ID_CODIGO"), QStringLiteral("ID_TIPO")}),
        d("TEXTO_PADRAO_GENERICO", "TEXTO_PADRAO_GENERICO", "TEXTO_PADRAO_NOVO",
          QStringLiteral("Texto Padrão Genérico Nr."), Linha::PorCodigo, codigo),
        d("BIBLIOGRAFIA PCMSO", "BIOGRAFIA", "BIOGRAFIA", QStringLiteral("BIBLIOGRAFIA do PCMSO"),
          Linha::PorDescricao, {QStringLiteral("ID_BIOGRAFIA")}),
        d("CONTRATO", "CONTRATO_TEXTO_PADRAO", "PADRAO1_TEXTO_PADRAO", QStringLiteral("Texto Padrão do Contrato"),
          Linha::Primeira, {QStringLiteral("ID_TEXTO")}),
        d("INF_SETOR_PCMSO", "ESCOPO_INF_SETORES", "INFORMACOES",
          QStringLiteral("Informações Adicionais p/Setor (PCMSO)"), Linha::ClienteSetor,
          {QStringLiteral("ID_CLIENTE"), QStringLiteral("ID_SETOR")}),
        d("OBS_FORMATACAO_PCMSO", "ESCOPO_PCMSO", "OBS_FORMATACAO_PCMSO",
          QStringLiteral("Informações Adicionais p/Formatação (PCMSO)"), Linha::Escopo, {QStringLiteral("ID_ESCOPO")}),
        d("LAUDO_LTCAT", "LTCAT_FUNCOES", "FOTO1", QStringLiteral("Laudo LTCAT"), Linha::Chamador, {}),
        d("AVALIACOES_LTCAT", "LTCAT_FUNCOES", "AVALIACOES", QStringLiteral("Avaliações LTCAT"), Linha::Chamador, {}),
        d("INFORMACOES_COMPL_APOSENTADORIA_ESPECIAL", "LTCAT_FUNCOES", "INFORM_COMPLEM",
          QStringLiteral("Informações Complementares para a Aposentadoria Especial"), Linha::Chamador, {}),
    };
    struct Declaracao {
        const char* chave;
        const char* coluna;
        QString titulo;
    };
    // The number in the key runs one ahead of the number in the column: PGR_DECL_02 is stored in
    // DCL01 and PGR_DECL_18 in DCL17. The rows share one table and are found by client, so only
    // key, column and title vary.
    const Declaracao declaracoes[] = {
        {"PGR_DECL_02_OBJ_GERAL", "DCL01_OBJETIVO_GERAL", QStringLiteral("Edição de 02-  Objetivo Geral")},
        {"PGR_DECL_03-OBJ_ESPECIFICO", "DCL02_OBJETIVO_ESPECIFICO", QStringLiteral("Edição de 03-  Objetivo Específico")},
        {"PGR_DECL_04-METAS", "DCL03_METAS", QStringLiteral("Edição de 04-  Metas")},
        {"PGR_DECL_05-RISCOS_AMBIENTAIS_NR9", "DCL04_RISCOS_AMBIENTAIS",
         QStringLiteral("Edição de 05- Riscos Ambientais (NR-9)")},
        {"PGR_DECL_06-IDENTIF_PERIGOS_PGR_PCMSO", "DCL05_IDENT_PERIG_PGR_PCMSO",
         QStringLiteral("Edição de 06- Identificação de Perigos para o PGR e PCMSO")},
        {"PGR_DECL_07-IDENTIF_FATORES_RISCO_PCMSO", "DCL06_IDENT_FAT_RSC_ELAB_PCMSO",
         QStringLiteral("Edição de 07- Identificação de Fatores de Riscos para elab. do PCMSO")},
        {"PGR_DECL_08-IDENTIF_EXPOSICAO_NR9", "DCL07_IDENTIFICA_EXPOSICAO_NR9",
         QStringLiteral("Edição de 08- Identificação das Exposições - NR 09")},
        {"PGR_DECL_09-IDENTIF_EXPOSICAO_ERGON", "DCL08_IDENT_EXPOSICOES_ERGO",
         QStringLiteral("Edição de 09- Identificação das Exposições Ergonômicas")},
        {"PGR_DECL_10-CARACTERIZACAO_EMPRESA", "DCL09_CARACTERIZACAO_EMPRESA",
         QStringLiteral("Edição de 10- Caracterização da Empresa")},
        {"PGR_DECL_11-IDENTIF_ATIV_EXEC_EMPRESA", "DCL10_IDENTIF_ATIV_EXEC_EMPRESA",
         QStringLiteral("Edição de 11- Identificação das Atividades Executadas na Empresa")},
        {"PGR_DECL_12-AVALIACAO_PERIGOS_PGR_PCMSO", "DCL11_AVALIACAO_PERIG_PGR_PCMSO",
         QStringLiteral("Edição de 12- Avaliação de Perigos para o PGR e PCMSO")},
        {"PGR_DECL_13-IDENTIF_AGENTES_AMBIENTAIS", "DCL12_IDENT_AGENTES_AMBIENTAIS",
         QStringLiteral("Edição de 13- Identificação dos Agentes Ambientais")},
        {"PGR_DECL_14-IDENTIF_FATORES_ERGONOMICOS", "DCL13_IDENT_FATORES_ERGO",
         QStringLiteral("Edição de 14- Identificação dos Fatores Ergonômicos")},
        {"PGR_DECL_15-CONCLUSAO_FATORES_ERGONOMICOS", "DCL14_CONCLUSAO_FATORES_ERGO",
         QStringLiteral("Edição de 15- Conclusão para os Fatores Ergonômicos")},
        {"PGR_DECL_16-CONCLUSAO_DISPENSA_PGR", "DCL15_CONCLUSAO_DISPENSA_PGR",
         QStringLiteral("Edição de 16- Conclusão para Dispensa do PGR")},
        {"PGR_DECL_17-CONCLUSAO_DISPENSA_PCMSO", "DCL16_CONCLUSAO_DISPENSA_PCMSO",
         QStringLiteral("Edição de 17- Conclusão para Dispensa do PCMSO")},
        {"PGR_DECL_18-CONSIDERACOES_FINAIS", "DCL17_CONSIDERACOES_FINAIS",
         QStringLiteral("Edição de 18- Considerações Finais")},
    };
    for (const Declaracao& x : declaracoes)
        l.append(d(x.chave, "PGR_DECLARACAO_AUS_RISCO", x.coluna, x.titulo, Linha::PorCliente, codigo));
    // Names cannot be bound as SQL parameters and are later inserted into statement text, so each
    // one goes through the identifier check while the list is built.
    for (const Definicao& def : l) {
        Sql::requireIdentifier(def.tabela);
        Sql::requireIdentifier(def.coluna);
        for (const QString& k : def.colunasChave)
            Sql::requireIdentifier(k);
    }
    return l;
}

// Each parameter is named after its column, so the same map can be passed on as the bound values.
// QVariantMap iterates in key order: ID_SETOR and ID_CLIENTE give "ID_CLIENTE = :ID_CLIENTE AND
// ID_SETOR = :ID_SETOR". An empty map gives an empty string, which leaves the callers' WHERE
// incomplete, so at least one key is required.
QString where(const QVariantMap& chaves)
{
    QStringList parts;
    for (auto it = chaves.constBegin(); it != chaves.constEnd(); ++it) {
        Sql::requireIdentifier(it.key());
        parts << it.key() + QStringLiteral(" = :") + it.key();
    }
    return parts.join(QStringLiteral(" AND "));
}

// The first row's key, or an empty map when the table is empty.
QVariantMap primeiraLinha(Connection& c, const Definicao& def)
{
    const QString k = def.colunasChave.first();
    // "First" means the lowest key value. The numbered place %1 is filled in both the select list
    // and the ORDER BY.
    const QVariant v = Sql::value(c, QStringLiteral("SELECT FIRST 1 %1 FROM %2 ORDER BY %1").arg(k, def.tabela));
    if (!v.isValid())
        return {};
    return {{k, v}};
}

// Returns the error instead of throwing it, so the throw stays visible at each call. The detail
// names key and table, for example "PCMSO em CONFIGURACAO_PLANO_ANUAL".
zk::Error semLinha(const Definicao& def)
{
    return zk::Error(QStringLiteral("O registro do texto não foi encontrado."),
                     def.chave + QStringLiteral(" em ") + def.tabela);
}

} // namespace

const QList<Definicao>& definicoes()
{
    // Built on the first call and kept until the program ends, so references to it stay valid. If
    // monta() throws, the static stays uninitialised and the next call builds it again.
    static const QList<Definicao> lista = monta();
    return lista;
}

// The comparison is exact, including case, spaces and hyphens. The result is a copy; an unknown
// key gives nullopt, which localiza() turns into an error.
std::optional<Definicao> definicao(const QString& chave)
{
    for (const Definicao& def : definicoes()) {
        if (def.chave == chave)
            return def;
    }
    return std::nullopt;
}

// These strings are data as well as keys: they are stored in BIOGRAFIA.DESCRICAO, and the
// PorDescricao lookup compares against that column. Changing one here no longer matches rows
// already stored.
QStringList chavesBibliografia()
{
    return {QStringLiteral("BIBLIOGRAFIA PPRA"), QStringLiteral("BIBLIOGRAFIA PCMAT"),
            QStringLiteral("BIBLIOGRAFIA PGR"), QStringLiteral("BIBLIOGRAFIA PCMSO"),
            QStringLiteral("BIBLIOGRAFIA AET")};
}

// Can be run repeatedly: a key that already has a row is skipped, so edited texts are kept. The
// missing rows are inserted in one transaction, and an exception on any of them leaves before the
// commit.
void garanteBibliografias(Connection& c)
{
    zk::data::Transaction t(c);
    for (const QString& chave : chavesBibliografia()) {
        const QVariant n = Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM BIOGRAFIA WHERE DESCRICAO = :D"),
            { { QStringLiteral("D"), chave } });
        if (n.toInt() > 0)
            continue;
        // The new row's text is its own key, as plain text.
        Sql::exec(c, QStringLiteral("INSERT INTO BIOGRAFIA (ID_BIOGRAFIA, DESCRICAO, BIOGRAFIA) VALUES (:ID, :D, :B)"),
            { { QStringLiteral("ID"), Sql::nextId(c, QStringLiteral("CODIGO_BIOGRAFIA")) },
                { QStringLiteral("D"), chave }, { QStringLiteral("B"), chave.toUtf8() } });
    }
    t.commit();
}

// Works in two stages: the switch fills a.chaves according to the row kind, then one shared SELECT
// reads the text with them. `variante` matters only for CONTRATO, `codigo` only for PorCodigo, and
// `idCliente` only for PorCliente and ClienteSetor. Throws zk::Error when the key is unknown or
// the row cannot be determined.
Alvo localiza(Connection& c, const QString& chave, const QString& variante, int idCliente, int codigo,
              const Contexto& ctx)
{
    const std::optional<Definicao> def = definicao(chave);
    if (!def)
        throw zk::Error(QStringLiteral("Documento de texto desconhecido: %1.").arg(chave));
    Alvo a;
    a.def = *def;
    a.coluna = def->coluna;
    a.titulo = def->titulo;
    // One contract row holds two models in separate columns. PADRAO1 keeps the column of the
    // definition, PADRAO2 switches to the other, and any other variant is rejected before the
    // database is read.
    if (chave == QLatin1String("CONTRATO")) {
        if (variante == QLatin1String("PADRAO2"))
            a.coluna = QStringLiteral("PADRAO2_TEXTO_PADRAO");
        else if (variante != QLatin1String("PADRAO1"))
            throw zk::Error(QStringLiteral("Modelo de contrato desconhecido: %1.").arg(variante));
    }

    switch (def->linha) {
    case Linha::Chamador:
        // The text comes from the data set's current record, so the field must be present and the
        // set open. Returning inside this case matters: there are no key values here for the
        // shared SELECT to filter on.
        if (!ctx.dataSet || !ctx.dataSet->isOpen() || !ctx.dataSet->hasField(a.coluna))
            throw semLinha(*def);
        a.conteudo = ctx.dataSet->value(a.coluna).toByteArray();
        a.existe = true;
        // With descricao "Soldador", LAUDO_LTCAT is titled "Laudo LTCAT 'Soldador'". The special
        // retirement text uses the same table but keeps its plain title.
        if (!ctx.descricao.isEmpty() && def->tabela == QLatin1String("LTCAT_FUNCOES")
            && chave != QLatin1String("INFORMACOES_COMPL_APOSENTADORIA_ESPECIAL"))
            a.titulo += QStringLiteral(" '") + ctx.descricao + QLatin1Char('\'');
        return a;
    case Linha::Atual:
        for (const QString& k : def->colunasChave) {
            // The value in ctx.linha wins, and the data set is asked only when the key is absent
            // there. A key present in ctx.linha with a null value does not fall back; it ends in
            // the error below. For two-column keys such as ANEXOS, both values must be found.
            QVariant v = ctx.linha.value(k);
            if (!v.isValid() && ctx.dataSet && ctx.dataSet->isOpen() && ctx.dataSet->hasField(k))
                v = ctx.dataSet->value(k);
            if (!v.isValid() || v.isNull())
                throw semLinha(*def);
            a.chaves.insert(k, v);
        }
        break;
    case Linha::Primeira:
        a.chaves = primeiraLinha(c, *def);
        // In an empty table the key becomes ID_TEXTO = 1. The SELECT below then finds nothing,
        // which is accepted for this kind, and grava() inserts the row under that number.
        if (a.chaves.isEmpty())
            a.chaves = {{def->colunasChave.first(), 1}}; // created on save
        break;
    case Linha::PrimeiraBasico:
        a.chaves = primeiraLinha(c, *def);
        if (a.chaves.isEmpty()) {
            // Keeps the insert's error until the second lookup has run. If a row is there by then,
            // the error no longer matters; if not, the original error is rethrown, as it tells
            // more than a plain "not found".
            std::exception_ptr falha;
            try {
                zk::data::Transaction t(c);
                // MAX without GROUP BY yields one row even for an empty table, so the INSERT has a
                // row to write: COALESCE turns the null into 0 and the new ID_CODIGO is 1.
                Sql::exec(c,
                          QStringLiteral("INSERT INTO %1 (ID_CODIGO, DESCRICAO) SELECT COALESCE(MAX(ID_CODIGO), 0) + 1, "
                                         "'BASICO' FROM %1")
                              .arg(def->tabela));
                t.commit();
            } catch (const zk::Error&) {
                // Another desk may have created it meanwhile; the lookup below decides.
                falha = std::current_exception();
            }
            a.chaves = primeiraLinha(c, *def);
            if (a.chaves.isEmpty()) {
                if (falha)
                    std::rethrow_exception(falha);
                throw semLinha(*def);
            }
        }
        break;
    case Linha::PorCodigo:
        // The row is not created here or on save: a code without a row ends in the error after the
        // SELECT. Code 3 gives the title "Texto Padrão Genérico Nr.3".
        a.chaves = {{QStringLiteral("ID_CODIGO"), codigo}};
        a.titulo += QString::number(codigo);
        break;
    case Linha::PorDescricao: {
        // Searches by the document key itself, the value garanteBibliografias() writes to
        // DESCRICAO. With duplicates the lowest ID_BIOGRAFIA is taken, so repeated calls open the
        // same row.
        const QVariant id = Sql::value(
            c, QStringLiteral("SELECT FIRST 1 ID_BIOGRAFIA FROM BIOGRAFIA WHERE DESCRICAO = :D ORDER BY ID_BIOGRAFIA"),
            {{QStringLiteral("D"), chave}});
        if (!id.isValid())
            throw semLinha(*def);
        a.chaves = {{QStringLiteral("ID_BIOGRAFIA"), id}};
        break;
    }
    case Linha::PorCliente: {
        // The client only serves to find the declaration; the Alvo keeps the row's own ID_CODIGO,
        // so a save touches that one row even when the client has several. The lowest code is
        // chosen.
        const QVariant id = Sql::value(c,
                                       QStringLiteral("SELECT FIRST 1 ID_CODIGO FROM PGR_DECLARACAO_AUS_RISCO "
                                                      "WHERE ID_CLIENTE = :C ORDER BY ID_CODIGO"),
                                       {{QStringLiteral("C"), idCliente}});
        if (!id.isValid())
            throw semLinha(*def);
        a.chaves = {{QStringLiteral("ID_CODIGO"), id}};
        break;
    }
    case Linha::ClienteSetor:
        // Both ids must be positive because a missing row is accepted for this kind and grava()
        // would insert one under these very values.
        if (idCliente <= 0 || ctx.idSetor <= 0)
            throw semLinha(*def);
        a.chaves = {{QStringLiteral("ID_CLIENTE"), idCliente}, {QStringLiteral("ID_SETOR"), ctx.idSetor}};
        break;
    case Linha::Escopo:
        if (ctx.idEscopo <= 0)
            throw semLinha(*def);
        a.chaves = {{QStringLiteral("ID_ESCOPO"), ctx.idEscopo}};
        break;
    }

    QString extra;
    // The titles of these two entries end in " - " and are completed with the row's DESCRICAO,
    // fetched as a second column in the same query.
    if (chave == QLatin1String("ANEXOS") || chave == QLatin1String("INTRODUCAO"))
        extra = QStringLiteral(", DESCRICAO");
    const auto rows = Sql::rows(
        c, QStringLiteral("SELECT %1%2 FROM %3 WHERE %4").arg(a.coluna, extra, def->tabela, where(a.chaves)), a.chaves);
    if (!rows.empty()) {
        a.existe = true;
        a.conteudo = rows.front().value(0).toByteArray();
        if (!extra.isEmpty())
            a.titulo += rows.front().value(1).toString().trimmed();
    } else if (def->linha != Linha::ClienteSetor && def->linha != Linha::Primeira) {
        // Only the sector information and the contract's row are created by saving.
        throw semLinha(*def);
    }
    return a;
}

// Decides whether saving sector information means deleting it. Text of only spaces or line breaks
// counts as empty, while a picture without text counts as content.
bool textoVazio(const QByteArray& rtf)
{
    QTextDocument doc;
    try {
        zk::richtext::loadDocument(&doc, rtf);
    } catch (const zk::Error&) {
        // Content that cannot be loaded is reported as not empty, so grava() stores it instead of
        // deleting the row.
        return false;
    }
    if (!doc.toPlainText().trimmed().isEmpty())
        return false;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                return false;
        }
    }
    return true;
}

// Expects an Alvo from localiza(), whose keys and column it uses unchanged. It tries an UPDATE
// first and inserts only when no row matched and the kind allows a new row. The check, the write
// and the insert share one transaction.
void grava(Connection& c, const Alvo& alvo, const QByteArray& rtf)
{
    if (alvo.def.linha == Linha::Chamador)
        throw zk::Error(QStringLiteral("Este texto é gravado pela tela que o abriu."), alvo.def.chave);
    const QString filtro = where(alvo.chaves);
    try {
        zk::data::Transaction t(c);
        QVariantMap p = alvo.chaves;
        // Empty sector information is represented by having no row. Deleting one that does not
        // exist affects nothing and still counts as a successful save.
        if (alvo.def.chave == QLatin1String("INF_SETOR_PCMSO") && textoVazio(rtf)) {
            Sql::execAffected(c, QStringLiteral("DELETE FROM %1 WHERE %2").arg(alvo.def.tabela, filtro), p);
        } else {
            // Added only in this branch, because the DELETE has no :ZK_TEXTO place. The name
            // differs from the key columns, so it cannot overwrite a key value in the map.
            p.insert(QStringLiteral("ZK_TEXTO"), rtf);
            const int n = Sql::execAffected(
                c, QStringLiteral("UPDATE %1 SET %2 = :ZK_TEXTO WHERE %3").arg(alvo.def.tabela, alvo.coluna, filtro), p);
            if (n == 0) {
                // For the other kinds the row existed when the text was opened, so zero updated
                // rows means it has gone since. This zk::Error is not a DbError and passes the
                // handler below with its own message.
                if (alvo.def.linha != Linha::ClienteSetor && alvo.def.linha != Linha::Primeira)
                    throw zk::Error(QStringLiteral("O registro do texto não existe mais."), alvo.def.chave);
                const QStringList cols = alvo.chaves.keys();
                // The pattern supplies the first colon and the join the others. For a sector this
                // gives "(ID_CLIENTE, ID_SETOR, INFORMACOES) VALUES (:ID_CLIENTE, :ID_SETOR,
                // :ZK_TEXTO)".
                Sql::exec(c,
                          QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (:%4, :ZK_TEXTO)")
                              .arg(alvo.def.tabela, cols.join(QStringLiteral(", ")), alvo.coluna,
                                   cols.join(QStringLiteral(", :"))),
                          p);
            }
        }
        t.commit();
    } catch (const zk::DbError& e) {
        // Database errors, including one from the commit, get a readable message, with the
        // driver's full text kept as the detail.
        throw zk::Error(QStringLiteral("Não foi possível gravar o texto."), e.fullText());
    }
}

} // namespace DocumentosTexto
