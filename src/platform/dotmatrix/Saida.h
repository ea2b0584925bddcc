#pragma once
// Where a text-mode job goes: raw to a printer queue through CUPS (the queue
// name is passed to the library as data, never through a shell), or into a
// file. Failures throw zk::Error with the operator's text; nothing reports
// success that did not happen.

#include <QByteArray>
#include <QString>

namespace zk::dotmatrix {

struct Destino {
    enum class Tipo { Fila, Arquivo };
    Tipo tipo = Tipo::Fila;
    QString nome; // the queue's name, or the file's path
};

// The job's bytes unchanged to the queue (raw format), under `titulo`.
void imprimeNaFila(const QString& fila, const QString& titulo, const QByteArray& bytes);
// The job's bytes into a file, replacing it whole.
void gravaEmArquivo(const QString& caminho, const QByteArray& bytes);
void envia(const Destino& destino, const QString& titulo, const QByteArray& bytes);

} // namespace zk::dotmatrix
