/*
 * Keeps the backup settings in PARAMETROS_GERAIS, and makes and restores database backups. Both
 * operations build their target with alvo and write under a temporary name wherever this machine
 * can rename the file. The asked name then appears only after the work is finished and checked.
 * executa reports failures in its Resultado, while restaura throws them. A target on another
 * server is written directly under its final name.
 */
#include "admin/BackupRegras.h"

#include "core/CriacaoBanco.h"
#include "core/TabelaParametros.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/dbadmin/Backup.h"
#include "platform/os/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace BackupRegras {

namespace Sql = zk::data::Sql;

// A server that is empty or only blanks becomes localhost; the other two settings come back as
// stored.
Configuracao carrega(zk::data::Connection& c)
{
    Configuracao cfg;
    const ParametrosGerais g = ParametrosGerais::le(c);
    cfg.servidor = g.BKP_IP_SERVIDOR();
    cfg.banco = g.BKP_NOME_BANCO_DE_DADOS();
    cfg.arquivo = g.BKP_ARQUIVO_DE_BACKUP();
    if (cfg.servidor.trimmed().isEmpty())
        cfg.servidor = QStringLiteral("localhost");
    return cfg;
}

// Writes to the row with the lowest ID_CODIGO only. The cuts to 20 and 100 characters apply to
// what is stored: a path of 120 characters keeps its first 100 in the table, and cfg itself is not
// changed.
bool grava(zk::data::Connection& c, const Configuracao& cfg)
{
    try {
        zk::data::Transaction t(c);
        Sql::exec(c,
                  QStringLiteral("UPDATE PARAMETROS_GERAIS SET BKP_IP_SERVIDOR = :S, BKP_NOME_BANCO_DE_DADOS = :B, "
                                 "BKP_ARQUIVO_DE_BACKUP = :A WHERE ID_CODIGO = (SELECT MIN(ID_CODIGO) FROM "
                                 "PARAMETROS_GERAIS)"),
                  {{QStringLiteral("S"), cfg.servidor.left(20)},
                   {QStringLiteral("B"), cfg.banco.left(100)},
                   {QStringLiteral("A"), cfg.arquivo.left(100)}});
        t.commit();
        return true;
    } catch (const zk::Error&) {
        return false;
    }
}

// All five values must hold more than blanks, the password included. They are only tested here,
// not trimmed.
bool podeExecutar(const Configuracao& cfg, const QString& usuario, const QString& senha)
{
    for (const QString& s : {cfg.servidor, cfg.banco, cfg.arquivo, usuario, senha})
        if (s.trimmed().isEmpty())
            return false;
    return true;
}

// Keeps the folder and replaces the whole file name. For example, C:\bkp\BK_ZK__x.BKP on 5 March
// 2024 at 14:07:09 gives C:\bkp\BK_ZK__DATA_05_03_2024__HORA_14_07_09.BKP. A path without BK_ZK__
// gets the prefix ZK__ instead.
QString GeraNomeArqBackup(const QString& atual, const QDateTime& quando)
{
    const qsizetype corte = qMax(atual.lastIndexOf(QLatin1Char('/')), atual.lastIndexOf(QLatin1Char('\\')));
    // The separator stays with the folder, whichever of the two it is; a bare file name gives an
    // empty folder.
    const QString pasta = corte < 0 ? QString() : atual.left(corte + 1);
    const QString carimbo = quando.toString(QStringLiteral("'DATA_'dd'_'MM'_'yyyy'__HORA_'hh'_'mm'_'ss"));
    const QString prefixo = atual.contains(QStringLiteral("BK_ZK__")) ? QStringLiteral("BK_ZK__") : QStringLiteral("ZK__");
    return pasta + prefixo + carimbo + QStringLiteral(".BKP");
}

QString linhaLog(const QString& linha)
{
    // The prefix is six characters long: "gbak: closing file" becomes "closing file".
    return linha.contains(QStringLiteral("gbak: ")) ? linha.mid(6) : linha;
}

namespace {
zk::data::ConnectionParams alvo(const QString& servidor, const QString& banco, const QString& usuario,
                                const QString& senha, bool embarcado)
{
    zk::data::ConnectionParams p;
    const QString s = servidor.trimmed();
    const bool local = s.isEmpty() || s.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0;
    p.server = (embarcado && local) ? QString() : s;
    p.database = banco.trimmed();
    p.user = usuario;
    p.password = senha;
    return p;
}

// A file this machine can rename: the engine of this process or a server on
// this machine writes it.
bool arquivoLocal(const zk::data::ConnectionParams& p)
{
    return p.server.isEmpty() || p.server.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0
        || p.server == u"127.0.0.1";
}
} // namespace

// The suffix goes at the end of the full path, so the partial file sits in the same folder and
// takes its final name by a plain rename.
QString arquivoParcial(const QString& arquivo)
{
    return arquivo + QStringLiteral(".parcial");
}

Resultado executa(zk::data::Connection& c, Configuracao& cfg, const QString& usuario, const QString& senha,
                  bool embarcado, const QDateTime& quando, const std::function<void(const QString&)>& aoLer)
{
    Resultado r;
    grava(c, cfg);
    cfg.arquivo = GeraNomeArqBackup(cfg.arquivo, quando);
    // Saved again with the dated name, from which the next run takes its folder and prefix. The
    // result of grava is not looked at, so a failed save does not stop the backup.
    grava(c, cfg);
    r.arquivo = cfg.arquivo;
    // Qt takes the backslash as a separator only on Windows, so it is turned into a slash before
    // the folder is taken.
    const QString pasta = QFileInfo(QString(cfg.arquivo).replace(QLatin1Char('\\'), QLatin1Char('/'))).path();
    const zk::data::ConnectionParams destino = alvo(cfg.servidor, cfg.banco, usuario, senha, embarcado);
    // Written under another name and given the dated one only once gbak
    // finished and its file was checked: a run killed half-way never leaves a
    // file that looks like a finished backup.
    const bool local = arquivoLocal(destino);
    const QString parcial = local ? arquivoParcial(cfg.arquivo) : cfg.arquivo;
    try {
        if (!pasta.isEmpty() && !QDir().mkpath(pasta))
            throw zk::Error(QStringLiteral("Não foi possível criar a pasta do backup."), pasta);
        // Whatever stands under the partial name afterwards then comes from this run, which the
        // rename and the cleanup below rely on.
        if (local && QFileInfo::exists(parcial) && !QFile::remove(parcial))
            throw zk::Error(QStringLiteral("Não foi possível apagar o arquivo de um backup interrompido."), parcial);
        zk::dbadmin::backupDatabase(destino, parcial, [&](const QString& linha) {
            r.log << linhaLog(linha);
            if (aoLer)
                aoLer(r.log.constLast());
        });
        // A failed rename throws into the handler below, which deletes the partial file like after
        // any other failure.
        if (local && !zk::os::renameNoReplace(parcial, cfg.arquivo))
            throw zk::Error(QStringLiteral("Não foi possível gravar o backup com o seu nome."),
                QDir::toNativeSeparators(parcial) + QStringLiteral(" -> ") + QDir::toNativeSeparators(cfg.arquivo));
        r.ok = true;
    } catch (const zk::Error& e) {
        r.erro = e.fullText();
        r.ok = false;
        // The message also says whether the partial file is gone. On a remote target the file is
        // out of reach, so nothing is tried.
        if (local && QFileInfo::exists(parcial))
            r.erro += QFile::remove(parcial) ? QStringLiteral("\nO arquivo parcial do backup foi apagado.")
                                             : QStringLiteral("\nO arquivo parcial do backup não pôde ser apagado: ")
                    + QDir::toNativeSeparators(parcial);
    }
    // Success only when the service reported none and the file is there.
    if (r.ok && local && !QFileInfo::exists(cfg.arquivo))
        r.ok = false;
    return r;
}

void restaura(const QString& servidor, const QString& arquivoBackup, const QString& novoBanco, const QString& usuario,
              const QString& senha, QStringList* log)
{
    // The last argument is true, so an empty server or localhost restores through the embedded
    // engine.
    const zk::data::ConnectionParams destino = alvo(servidor, novoBanco, usuario, senha, true);
    const auto linhas = [&](const QString& l) {
        if (log)
            *log << linhaLog(l);
    };
    if (!arquivoLocal(destino)) {
        // The server makes the file where this machine cannot rename it.
        try {
            zk::dbadmin::restoreDatabase(destino, arquivoBackup, linhas);
        } catch (const zk::Error& e) {
            throw zk::Error(e.message()
                    + QStringLiteral(" Se o banco de dados foi criado no servidor, ele está incompleto e "
                                     "deve ser apagado: ")
                    + novoBanco,
                e.detail());
        }
        return;
    }
    // Checked before any work starts, so an existing database is refused and left as it is.
    if (QFileInfo::exists(novoBanco))
        throw zk::Error(QStringLiteral("O banco de dados de destino já existe. Escolha um arquivo novo."), novoBanco);
    // As a new database at the first start: made under a temporary name that
    // takes the asked one only when the restore finished and the database
    // opens, so a restore killed half-way leaves no database under that name.
    CriacaoBanco::Local criacao(novoBanco);
    // The lock comes before removeSobra: the leftover may be deleted only when no other restore or
    // creation can still be writing it.
    if (!criacao.trava())
        throw zk::Error(
            QStringLiteral("Outra restauração ou criação deste banco de dados está em andamento."), novoBanco);
    criacao.removeSobra();
    zk::data::ConnectionParams temporario = destino;
    // Only the database name differs; the server, user and password are those of the target.
    temporario.database = criacao.temporario();
    try {
        zk::dbadmin::restoreDatabase(temporario, arquivoBackup, linhas);
        zk::data::Connection prova(QStringLiteral("restauracao-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
        prova.open(temporario);
        const bool incompleto = CriacaoBanco::incompleto(prova);
        // Closed before the outcome is acted on, so this connection no longer holds the file when
        // it is renamed or deleted.
        prova.close();
        if (incompleto)
            throw zk::Error(QStringLiteral("O banco de dados restaurado está incompleto."), arquivoBackup);
        criacao.conclui();
    } catch (const zk::Error&) {
        // The temporary file goes, and the caller gets the same error.
        QFile::remove(criacao.temporario());
        throw;
    }
}

} // namespace BackupRegras
