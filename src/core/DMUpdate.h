#pragma once
// The update scripts (`TDMUpdate`): which numbered scripts of the program's
// `Scripts` folder are pending, and running them on the program's own
// connection.
//
// A script is applied at most once: each one records itself by inserting its
// row into SCRIPTS. A file runs as one transaction (ScriptRunner), so a
// failing file leaves the database as it was; it is tried up to three times,
// and the run stops at the first file that keeps failing, because later files
// build on it. The run is reported failed when any file failed or is not
// recorded afterwards.
//
// The usual transient cause is what a run killed half-way leaves behind: the
// first commit of the interrupted file after the restart may fail ("cannot
// create index ...") and the next attempt goes through. That retry used to
// wait for ever on the failed attempt's own transaction (the driver lost it;
// see platform/data/FirebirdClient.h). A file that still fails for a lock
// that never came free, or for a damaged file, while no other desk is
// connected, means the database needs a check: the run says so.

#include "platform/common/Error.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace zk::data {
class Connection;
}

class TDMUpdate {
public:
    explicit TDMUpdate(zk::data::Connection& connection);

    // The SCRIPTS table itself, created when a new database lacks it.
    static QString ddlTabelaScripts();
    void garanteTabelaScripts();

    // Pending check: true when the highest recorded script is below the
    // required one; `lista` then holds the items ("0000"-numbered + file name)
    // of the files in `pastaScripts` above the highest recorded and up to the
    // required number, in ascending order.
    bool Verifica_Scripts(const QString& scriptVersao, const QString& pastaScripts, QStringList* lista);

    // What the run shows; each hook may be left empty (nothing shown).
    struct Interface {
        std::function<void(const QString& titulo, const QString& texto)> maisDeUm;
        // Empty text closes. The window stays up from the first file to the
        // end of the run (a new database takes a few hundred files), its text
        // naming the file being applied.
        std::function<void(const QString& texto)> aguarde;
        std::function<void(int percentual)> progresso; // 0..100, after each file
        std::function<void(const QString& texto, bool erro)> boxAviso;
    };

    enum class Resultado { Sucesso, Falha, Recusado };
    // Recusado: no file to run, or other attachments present; nothing changed.
    Resultado Atualiza_Sistema(const QStringList& lista, const QString& pastaScripts, const QString& pastaPrograma,
                               const Interface& ui);

    // Errors reported during the last attempt of the last file run.
    int erro_script() const { return m_erroScript; }
    const QStringList& log_script() const { return m_log; }
    // Kind of the last failure of the last file run (Other when none).
    zk::DbError::Kind tipoFalha() const { return m_tipoFalha; }

    // What the run shows when a file fails for a lock that never came free
    // or a damaged database.
    static QString textoVerificacao();

    // Renumbers SCRIPTS.NR_SCRIPT 0, 1, 2, ... in the order the database
    // returns the rows, writing only the numbers that differ, in one
    // transaction. Throws zk::DbError when a row cannot be written; nothing
    // is changed then.
    void renumeraScripts();

    bool scriptRegistrado(const QString& arquivo);
    // The recorded files' names, upper-cased.
    QSet<QString> scriptsRegistrados();

private:
    zk::data::Connection& m_conn;
    QStringList m_log;
    int m_erroScript = 0;
    zk::DbError::Kind m_tipoFalha = zk::DbError::Kind::Other;
};
