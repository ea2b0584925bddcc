#pragma once
// Rules of the backup screen: the three remembered PARAMETROS_GERAIS
// columns, the dated file name and the run through the database server's
// backup service (platform/dbadmin). `TFrmBackupRestore` calls it; the
// restore is offered to the tests and to later tools, never on the screen.
//
// Writing the remembered columns may fail without stopping the backup; the
// backup itself reports failure in its result, with the service's log.

#include "platform/data/Connection.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace BackupRegras {

struct Configuracao {
    QString servidor;
    QString banco;
    QString arquivo;
};

// "localhost" when the stored server is blank.
Configuracao carrega(zk::data::Connection& c);
// In its own transaction step; false when it could not be written.
bool grava(zk::data::Connection& c, const Configuracao& cfg);

bool podeExecutar(const Configuracao& cfg, const QString& usuario, const QString& senha);

// The folder of the field (with its final separator) + "ZK__" or
// "BK_ZK__" + "DATA_dd_mm_yyyy__HORA_hh_mm_ss.BKP".
QString GeraNomeArqBackup(const QString& atual, const QDateTime& quando);

// A verbose line as the log shows it ("gbak: " lines lose 6 characters).
QString linhaLog(const QString& linha);

struct Resultado {
    bool ok = false;
    QString arquivo;
    QStringList log;
    QString erro; // the service's message when it failed
};

// The name a backup is written under until it is whole.
QString arquivoParcial(const QString& arquivo);

// Runs a backup now: new name, remembered columns, folder creation, the
// service. `embarcado` tells that the program uses the embedded engine, so
// a server "localhost" means this process's own engine. A file on this
// machine is written under arquivoParcial() and takes the dated name only
// when gbak finished and the file has the size it wrote; a failed run
// removes it and says so in `erro`.
Resultado executa(zk::data::Connection& c, Configuracao& cfg, const QString& usuario, const QString& senha,
                  bool embarcado, const QDateTime& quando,
                  const std::function<void(const QString&)>& aoLer = {});

// Restores a backup into a new database file (never over an existing one).
// A file that is not a whole backup (gbak reports a fault or stops before
// its end) is refused with zk::Error. On this machine the database is made
// under CriacaoBanco's temporary name and takes the asked name only once
// the restore finished and it opens: a failed or killed restore leaves
// nothing under the asked name.
void restaura(const QString& servidor, const QString& arquivoBackup, const QString& novoBanco,
              const QString& usuario, const QString& senha, QStringList* log = nullptr);

} // namespace BackupRegras
