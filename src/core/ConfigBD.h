#pragma once
// The connection-settings file `ConfigBD.cfg` of the per-user folder, read by
// both programs: five lines (server; database path; connection type 0 local
// or 1 remote; protocol 0 TCP/IP, 1 NetBEUI, 2 SPX; company), WIN1252 text,
// lines ended by CR LF.
//
// Reading never throws: a missing, short or garbled file gives the defaults
// and says so, and the start-up then shows the settings screen. Writing
// throws zk::Error with a message for the user.

#include <QString>

struct ConfigBD {
    QString servidor;   // empty for a local connection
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
    // The database name as the update connection and the program
    // information use it: local: the path; remote: server + ":" + path
    // (TCP/IP), "\\" + server + "\" + path (NetBEUI), server + "@" + path (SPX).
    QString nomeBanco() const;
};

// Name of the settings file in the per-user folder: the command-line
// argument when given, else "ConfigBD.cfg".
QString arquivoConfigBD(const QString& pastaUsuario, const QString& argumento);
