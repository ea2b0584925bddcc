// A program that does what the start-up does with a database's update
// scripts, for the tests that kill it half-way: it creates the database when
// the file does not exist, then runs the pending scripts on it.
//
//   zk_update_child <database> <scripts folder> <required script>
//
// Progress goes to stderr, one line as each file starts; the exit code is 0
// when the update succeeded.
#include "core/DMUpdate.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/dbadmin/DbAdmin.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "uso: zk_update_child <banco> <pasta dos scripts> <script requerido>\n");
        return 2;
    }
    const QString banco = args[1], pasta = args[2], requerido = args[3];
    try {
        zk::data::ConnectionParams p;
        p.database = banco;
        if (!QFile::exists(banco))
            zk::dbadmin::createDatabase(p);
        zk::data::Connection conexao(QStringLiteral("filho"));
        conexao.open(p);
        TDMUpdate upd(conexao);
        upd.garanteTabelaScripts();
        upd.renumeraScripts();
        QStringList lista;
        if (!upd.Verifica_Scripts(requerido, pasta, &lista)) {
            std::fprintf(stderr, "nada pendente\n");
            return 0;
        }
        TDMUpdate::Interface ui;
        ui.aguarde = [](const QString& texto) {
            if (!texto.isEmpty())
                std::fprintf(stderr, "%s\n", texto.toUtf8().constData());
        };
        ui.boxAviso = [](const QString& texto, bool) { std::fprintf(stderr, "%s\n", texto.toUtf8().constData()); };
        QTemporaryDir programa;
        const TDMUpdate::Resultado r = upd.Atualiza_Sistema(lista, pasta, programa.path(), ui);
        for (const QString& linha : upd.log_script())
            std::fprintf(stderr, "log: %s\n", linha.toUtf8().constData());
        return r == TDMUpdate::Resultado::Sucesso ? 0 : 1;
    } catch (const zk::Error& e) {
        std::fprintf(stderr, "erro: %s\n", e.fullText().toUtf8().constData());
        return 1;
    }
}
