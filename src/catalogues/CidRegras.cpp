/*
 * Turns the flat, sorted ICD-10 rows into a tree of chapters, blocks, categories and
 * subcategories. Each row is placed by remembering, per chapter, the block and category opened
 * last, so the nesting depends on the row order that ordemDaArvore() gives. Chapter texts are
 * filled in at the end, when their last block is known.
 */
#include "catalogues/CidRegras.h"

#include "platform/data/Sql.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

namespace CidRegras {

namespace Sql = zk::data::Sql;

namespace {

// Accepts "T01" to "T21"; "T22", "T1" and an empty key are refused, and the rows carrying them are
// skipped by arvore().
bool capituloDaArvore(const QString& titulo)
{
    if (titulo.size() != 3 || titulo[0] != QLatin1Char('T'))
        return false;
    bool ok = false;
    const int n = titulo.mid(1).toInt(&ok);
    return ok && n >= 1 && n <= 21;
}

struct Linha {
    QString codigo, descricao, bloco, titulo;
};

} // namespace

// Block before code keeps the rows of a block together, and a three-character code sorts ahead of
// the longer codes it begins, so a category is open before its subcategories arrive.
QString ordemDaArvore()
{
    return QStringLiteral("TITULO, CODIGO_CID, CODIGO, ID_CID");
}

QVector<No> arvore(zk::data::Connection& c, const std::function<void(int, int)>& progresso)
{
    // Holds chapter and block titles alike, keyed by the trimmed code; a key without a title
    // yields an empty text.
    QHash<QString, QString> titulos;
    for (const QSqlRecord& r : Sql::rows(c, QStringLiteral("SELECT CODIGO_CID, DESCRICAO FROM CID_10_CATEGORIA")))
        titulos.insert(r.value(0).toString().trimmed(), r.value(1).toString().trimmed());

    // All rows are copied first, so the total is known when progress is reported.
    QVector<Linha> linhas;
    for (const QSqlRecord& r : Sql::rows(
             c, QStringLiteral("SELECT CODIGO, DESCRICAO, CODIGO_CID, TITULO FROM CID10 ORDER BY ") + ordemDaArvore()))
        linhas.push_back({ r.value(0).toString().trimmed(), r.value(1).toString().trimmed(),
            r.value(2).toString().trimmed(), r.value(3).toString().trimmed() });

    // One node per chapter key, whatever the order the keys come in.
    struct Capitulo {
        // Positions are kept instead of pointers because the node vectors may move their elements
        // when they grow; -1 means not opened yet.
        int indice = -1;
        QString primeiro, ultimo; // block keys of its first and last row
        int bloco = -1; // current block node
        int categoria = -1; // current category node within the block
        QString ultimoBloco;
    };
    QVector<No> raiz;
    QHash<QString, Capitulo> capitulos;
    const int total = int(linhas.size());
    for (int i = 0; i < total; ++i) {
        const Linha& l = linhas[i];
        if (capituloDaArvore(l.titulo)) {
            Capitulo& cap = capitulos[l.titulo];
            if (cap.indice < 0) {
                cap.indice = int(raiz.size());
                cap.primeiro = l.bloco;
                raiz.push_back({});
            }
            cap.ultimo = l.bloco;
            // Taken only after the possible push into raiz, which could invalidate an earlier
            // reference.
            No& noCap = raiz[cap.indice];
            if (cap.bloco < 0 || l.bloco != cap.ultimoBloco) {
                cap.ultimoBloco = l.bloco;
                // Characters 3 to 5 and 6 to 8 of the block key are its first and last codes:
                // "T01A00A09" gives "A00-A09", followed by the title.
                noCap.filhos.push_back({ l.bloco.mid(3, 3) + QLatin1Char('-') + l.bloco.mid(6, 3) + QStringLiteral("  ")
                        + titulos.value(l.bloco),
                    {} });
                cap.bloco = int(noCap.filhos.size()) - 1;
                // The old index pointed into the previous block's children, so a new block starts
                // without a category.
                cap.categoria = -1;
            }
            No& noBloco = noCap.filhos[cap.bloco];
            No item { l.codigo + QLatin1Char('-') + l.descricao, {} };
            // "A00" goes directly under the block and becomes the current category; a following
            // "A00.1" goes under it. A longer code that comes before any category of its block
            // also hangs on the block, but does not become a category itself.
            if (l.codigo.size() == 3 || cap.categoria < 0) {
                noBloco.filhos.push_back(std::move(item));
                if (l.codigo.size() == 3)
                    cap.categoria = int(noBloco.filhos.size()) - 1;
            } else {
                noBloco.filhos[cap.categoria].filhos.push_back(std::move(item));
            }
        }
        // Skipped rows count too, so the reported number reaches the total. An empty function is
        // allowed.
        if (progresso)
            progresso(i + 1, total);
    }
    // The range joins the first block's start to the last block's end: blocks "T01A00A09" and
    // "T01B99B99" give "(A00-B99)". The hash has no order, but each entry knows its node's
    // position.
    for (auto it = capitulos.cbegin(); it != capitulos.cend(); ++it)
        raiz[it->indice].texto
            = QStringLiteral("(%1-%2)   %3").arg(it->primeiro.mid(3, 3), it->ultimo.mid(6, 3), titulos.value(it.key()));
    return raiz;
}

QString codigoDoNo(const QString& texto)
{
    // Relies on the "code-description" form that arvore() writes. A block text "A00-A09  ..."
    // yields its first code, "A00".
    return texto.section(QLatin1Char('-'), 0, 0).trimmed();
}

} // namespace CidRegras
