#pragma once
// The monospace preview of a text-mode job: the pages as the dot-matrix
// printer will print them, one after the other, with the page numbers.
// "&Imprimir" accepts (the caller sends the job), "&Fecha" rejects.

#include "platform/dotmatrix/PaginaTexto.h"

#include <QDialog>
#include <QVector>

class TfrmPreviewMatricial : public QDialog {
    Q_OBJECT
public:
    TfrmPreviewMatricial(
        const QVector<zk::dotmatrix::PaginaTexto>& paginas, const QString& titulo, QWidget* parent = nullptr);

    // The text shown: each page under "Página n de N".
    static QString texto(const QVector<zk::dotmatrix::PaginaTexto>& paginas);
};
