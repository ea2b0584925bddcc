/*
 * Delivers a finished job to a print queue or a file, as the destination's type selects. The queue
 * path must go through CUPS in order: create the job, start its document, write the bytes, finish
 * the document. A failed start or write cancels the job before throwing, and both paths report
 * failure as zk::Error with the library's own detail.
 */
#include "platform/dotmatrix/Saida.h"

#include "platform/common/Error.h"

#include <QSaveFile>

#include <cups/cups.h>

namespace zk::dotmatrix {

void imprimeNaFila(const QString& fila, const QString& titulo, const QByteArray& bytes)
{
    if (fila.trimmed().isEmpty())
        throw zk::Error(QStringLiteral("Informe a impressora matricial."));
    const QByteArray nome = fila.trimmed().toUtf8();
    const QByteArray tit = (titulo.isEmpty() ? QStringLiteral("Zorvik") : titulo).toUtf8();
    const auto falha = [&](const char* detalhe) {
        return zk::Error(QStringLiteral("Não foi possível imprimir na impressora \"%1\".").arg(fila.trimmed()),
            QString::fromUtf8(detalhe ? detalhe : ""));
    };
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, nome.constData(), tit.constData(), 0, nullptr);
    if (job == 0)
        throw falha(cupsLastErrorString());
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, nome.constData(), job, tit.constData(), CUPS_FORMAT_RAW, 1)
        != HTTP_STATUS_CONTINUE) {
        // Copied before the cancel, because a later CUPS request can replace the last error and
        // hide the real reason.
        const QByteArray erro = cupsLastErrorString();
        cupsCancelJob2(CUPS_HTTP_DEFAULT, nome.constData(), job, 0);
        throw falha(erro.constData());
    }
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.constData(), size_t(bytes.size())) != HTTP_STATUS_CONTINUE) {
        const QByteArray erro = cupsLastErrorString();
        // The open document is ended first, so that the cancel goes out as a request of its own.
        cupsFinishDocument(CUPS_HTTP_DEFAULT, nome.constData());
        cupsCancelJob2(CUPS_HTTP_DEFAULT, nome.constData(), job, 0);
        throw falha(erro.constData());
    }
    // IPP success codes run up to IPP_STATUS_OK_CONFLICTING, so only higher values are failures.
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, nome.constData()) > IPP_STATUS_OK_CONFLICTING)
        throw falha(cupsLastErrorString());
}

void gravaEmArquivo(const QString& caminho, const QByteArray& bytes)
{
    QSaveFile f(caminho);
    // QSaveFile replaces the target only in commit(), so a failure at any of these three steps
    // leaves an existing file untouched.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw zk::Error(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(caminho), f.errorString());
}

void envia(const Destino& destino, const QString& titulo, const QByteArray& bytes)
{
    if (destino.tipo == Destino::Tipo::Arquivo)
        gravaEmArquivo(destino.nome, bytes);
    else
        imprimeNaFila(destino.nome, titulo, bytes);
}

} // namespace zk::dotmatrix
