#pragma once
// The connection-settings file `ConfigBD.cfg` of the per-user folder, read by
// both programs: five lines (server; database path; connection type 0 local
// or 1 remote; protocol 0 TCP/IP, 1 NetBEUI, 2 SPX; company), WIN1252 text,
// lines ended by CR LF.
//
// Reading never throws: a missing, short or garbled file gives the defaults
// and says so, and the start-up then shows the settings screen. Writing
// throws zk::Error with a message for the user.

#include "platform/data/Connection.h"

#include <QString>

struct ConfigBD {
    // Empty for a local connection. A host name or address, optionally with
    // the server's port in Firebird's own form "host/port"
    // ("192.168.0.10/3061"); without one the port is 3050.
    QString servidor;
    QString banco;      // database path as the server sees it
    int tipoConexao = 0; // 0 local, 1 remote
    int protocolo = 0;   // 0 TCP/IP, 1 NetBEUI, 2 SPX
    QString empresa;

    enum class Leitura { Lido, Inexistente, Invalido };

    // Reads `arquivo`; on anything but Lido the fields keep their defaults.
    static ConfigBD le(const QString& arquivo, Leitura* resultado = nullptr);
    // Writes the five lines, replacing the file (server in lower case,
    // company in upper case). Throws zk::Error.
    void grava(const QString& arquivo) const;

    // The checks of the settings screen, in its order: the message to show and
    // the field to focus ("empresa", "servidor", "banco"), or an empty message.
    struct Erro {
        QString mensagem;
        QString campo;
    };
    Erro valida() const;

    bool remoto() const { return tipoConexao == 1; }
    // The server box split: the host (lower case) and the port; porta() is
    // 0 when the text after "/" is not a port number (1 to 65535).
    QString host() const;
    int porta() const;
    static constexpr int kPortaPadrao = 3050;
    // Where the main connection goes: the host and port for a remote
    // connection (none for a local one) and the database path. User and
    // password are the installation's, set by the caller.
    zk::data::ConnectionParams conexao() const;
    // The database name as the update connection and the program
    // information use it: local: the path; remote: server + ":" + path
    // (TCP/IP), "\\" + server + "\" + path (NetBEUI), server + "@" + path (SPX).
    QString nomeBanco() const;
};

// Name of the settings file in the per-user folder: the command-line
// argument when given, else "ConfigBD.cfg".
QString arquivoConfigBD(const QString& pastaUsuario, const QString& argumento);
