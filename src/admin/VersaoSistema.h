#pragma once
// Version check and update download: reads the maker's version list
// (`versoes.txt`) from the download folder, compares the newest version with
// the installed one part by part, and downloads the update archive, kept only
// when its SHA-256 digest matches the one published with the list. The
// archive is never run or opened by the program: the user installs it.
//
// The version history window and the download window call it. Addresses are
// installation settings; only https addresses are used (plain http only for
// the loopback address, which the tests serve). Failures are results or
// zk::Error with the message to show.

#include "platform/net/HttpClient.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace VersaoSistema {

// Installation settings.
QString PastaDownload();    // "EnderecoDownloadVersoes": the folder of versoes.txt and the archive
QString ArquivoAtualizacao(); // "zkupd.rar"
QString DigestAtualizacao();  // "DigestAtualizacao": overrides the list's digest when set
QString EnderecoTesteInternet(); // "EnderecoTesteInternet": probed for a connection (the maker's site)

// Whether the internet is reachable: a connection to `endereco` is made now
// and any HTTP answer counts. An address the program refuses (enderecoPermitido)
// is no connection. Never throws.
bool IsConnected(zk::net::HttpClient& http, const QString& endereco);
bool IsConnected(); // the setting's address, a client of its own

// The version list as read.
struct Lista {
    bool lida = false;
    QStringList linhas;   // the history shown to the user
    QString versaoNova;   // characters 8 to 27 of line 1, trimmed
    QString digest;       // SHA-256 published with the list (lower-case hex), or empty
};

// Parses the bytes (UTF-8, or Windows code page). A line "SHA-256: <hex>"
// (or "SHA256=<hex>") gives the archive's digest and is not history.
Lista interpreta(const QByteArray& bytes);

// Fetches the list from the folder into `arquivoTemp` (replaced) and parses
// it; not read (lida false) when it cannot be fetched, and then no file is left.
Lista buscaLista(zk::net::HttpClient& http, const QString& pasta, const QString& arquivoTemp);

// Part by part as numbers: "9.9.1.12" is newer than "9.9.1.9".
bool desatualizada(const QString& versaoNova, const QString& versaoInstalada);
QString numeroVersao(const QString& versao); // digits only ("99112")

// Accepts https addresses, and http only on the loopback address.
bool enderecoPermitido(const QString& url);

// Downloads the archive into `destino`: written beside it first and moved
// into place only when its digest equals `digestEsperado`; a wrong or missing
// digest, an HTTP error or a write error leaves no file and throws zk::Error
// "Falha no Download da atualização.".
using Progresso = std::function<bool(qint64 recebidos, qint64 total)>;
void baixaAtualizacao(zk::net::HttpClient& http, const QString& url, const QString& destino,
                      const QString& digestEsperado, const Progresso& progresso = {});

} // namespace VersaoSistema
