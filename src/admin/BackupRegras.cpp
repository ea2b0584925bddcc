#include "admin/BackupRegras.h"

#include "core/TabelaParametros.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/dbadmin/Backup.h"

#include <QDir>
#include <QFileInfo>

namespace BackupRegras {

namespace Sql = zk::data::Sql;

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

bool podeExecutar(const Configuracao& cfg, const QString& usuario, const QString& senha)
{
    for (const QString& s : {cfg.servidor, cfg.banco, cfg.arquivo, usuario, senha})
        if (s.trimmed().isEmpty())
            return false;
    return true;
}

QString GeraNomeArqBackup(const QString& atual, const QDateTime& quando)
{
    const qsizetype corte = qMax(atual.lastIndexOf(QLatin1Char('/')), atual.lastIndexOf(QLatin1Char('\\')));
    const QString pasta = corte < 0 ? QString() : atual.left(corte + 1);
    const QString carimbo = quando.toString(QStringLiteral("'DATA_'dd'_'MM'_'yyyy'__HORA_'hh'_'mm'_'ss"));
    const QString prefixo = atual.contains(QStringLiteral("BK_ZK__")) ? QStringLiteral("BK_ZK__") : QStringLiteral("ZK__");
    return pasta + prefixo + carimbo + QStringLiteral(".BKP");
}

QString linhaLog(const QString& linha)
{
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
} // namespace

Resultado executa(zk::data::Connection& c, Configuracao& cfg, const QString& usuario, const QString& senha,
                  bool embarcado, const QDateTime& quando, const std::function<void(const QString&)>& aoLer)
{
    Resultado r;
    grava(c, cfg);
    cfg.arquivo = GeraNomeArqBackup(cfg.arquivo, quando);
    grava(c, cfg);
    r.arquivo = cfg.arquivo;
    const QString pasta = QFileInfo(QString(cfg.arquivo).replace(QLatin1Char('\\'), QLatin1Char('/'))).path();
    try {
        if (!pasta.isEmpty() && !QDir().mkpath(pasta))
            throw zk::Error(QStringLiteral("Não foi possível criar a pasta do backup."), pasta);
        zk::dbadmin::backupDatabase(alvo(cfg.servidor, cfg.banco, usuario, senha, embarcado), cfg.arquivo,
                                    [&](const QString& linha) {
                                        r.log << linhaLog(linha);
                                        if (aoLer)
                                            aoLer(r.log.constLast());
                                    });
        r.ok = true;
    } catch (const zk::Error& e) {
        r.erro = e.fullText();
        r.ok = false;
    }
    // Success only when the service reported none and the file is there.
    if (r.ok && !QFileInfo::exists(cfg.arquivo) && alvo(cfg.servidor, cfg.banco, usuario, senha, embarcado).server.isEmpty())
        r.ok = false;
    return r;
}

void restaura(const QString& servidor, const QString& arquivoBackup, const QString& novoBanco, const QString& usuario,
              const QString& senha, QStringList* log)
{
    if (servidor.trimmed().isEmpty() && QFileInfo::exists(novoBanco))
        throw zk::Error(QStringLiteral("O banco de dados de destino já existe. Escolha um arquivo novo."), novoBanco);
    zk::dbadmin::restoreDatabase(alvo(servidor, novoBanco, usuario, senha, true), arquivoBackup,
                                 [&](const QString& l) {
                                     if (log)
                                         *log << linhaLog(l);
                                 });
}

} // namespace BackupRegras
