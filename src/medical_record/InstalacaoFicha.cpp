#include "medical_record/InstalacaoFicha.h"

#include "core/Instalacao.h"

namespace InstalacaoFicha {

int AgenteErgonomicoVarianteX()
{
    return Instalacao::valorInt(QStringLiteral("AgenteErgonomicoVarianteX"), 29);
}

int ClienteVarianteFaturamento()
{
    return Instalacao::valorInt(QStringLiteral("ClienteVarianteFaturamento"), 0);
}

QList<int> ClientesExameBetaHCG()
{
    QList<int> r;
    const QString v = Instalacao::valor(QStringLiteral("ClientesExameBetaHCG"), QString());
    for (const QString& p : v.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = p.trimmed().toInt(&ok);
        if (ok && id > 0)
            r << id;
    }
    return r;
}

} // namespace InstalacaoFicha
