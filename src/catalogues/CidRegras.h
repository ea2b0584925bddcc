#pragma once
// The ICD-10 tree (tables CID10 and CID_10_CATEGORIA, read only): chapters
// "T01" to "T21" with their code range and title, their blocks, the
// three-character categories and their subcategories, built in one pass over
// the rows in chapter, block and code order with the titles read once. Rows
// of any other chapter key stay out of the tree (the list still shows them).
// TfrmCIDCad shows it; database failures throw zk::DbError.

#include <QString>
#include <QVector>

#include <functional>

namespace zk::data {
class Connection;
}

namespace CidRegras {

struct No {
    QString texto;
    QVector<No> filhos;
};

// The tree's row order, for an ORDER BY over CID10 (the key last, so the
// order is total).
QString ordemDaArvore();

// `progresso` gets (rows done, rows) after each row.
QVector<No> arvore(zk::data::Connection& c, const std::function<void(int feitos, int total)>& progresso = {});

// The code a node stands for: its text before the first "-" ("A00.1" of
// "A00.1-Cólera ..."), trimmed.
QString codigoDoNo(const QString& texto);

} // namespace CidRegras
