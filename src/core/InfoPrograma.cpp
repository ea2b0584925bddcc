#include "core/InfoPrograma.h"

#include "core/BuildInfo.h"

#include <QCoreApplication>
#include <QDir>

rInfo grInfo;

namespace uGlobal {

void P_Inicializa_grInfo(const QString& modulo, const QString& pathBanco, const QString& pastaPrograma)
{
    rInfo i;
    i.Sistema = QStringLiteral("VELMORAWORK");
    i.Descricao = (i.Sistema.trimmed() + QStringLiteral("O Software de Saúde e Segurança do Trabalhador")).left(30);
    i.Modulo = QLatin1Char('(') + modulo + QLatin1Char(')');
    const QString versao = QStringLiteral(ZK_VERSION);
    i.Versao = versao.section(QLatin1Char('.'), 0, 1);
    i.DataVersao = QStringLiteral(ZK_VERSION_DATE);
    i.ScriptVersao = QStringLiteral(ZK_SCRIPT_VERSAO);
    i.PathBanco = pathBanco;
    QString exe = pastaPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : pastaPrograma;
    while (exe.size() > 1 && (exe.endsWith(QLatin1Char('/')) || exe.endsWith(QLatin1Char('\\'))))
        exe.chop(1);
    i.PathExe = exe;
    i.PathScript = exe + QStringLiteral("/Scripts/");
    i.Login = QStringLiteral("SUPERVISOR");
    i.FormatoData = QStringLiteral("dd/mm/yyyy");
    grInfo = i;
}

} // namespace uGlobal
