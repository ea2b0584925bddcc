/*
 * Maps a manual version to its layout data and lists the schema files as paths relative to the
 * schemas folder, with the layout's `pasta` as prefix for event files and a common folder for the
 * communication ones.
 */
#include "esocial/engine/Leiaute.h"

#include "esocial/engine/Erros.h"

namespace zk::esocial {

QString versaoManualPadrao()
{
    return QStringLiteral("S.01.03.00");
}

const Leiaute& leiaute(const QString& versaoManual)
{
    // A local static, so the reference handed out stays valid for the rest of the program.
    static const Leiaute s13 { QStringLiteral("S.01.03.00"), QStringLiteral("S-1.3"), QStringLiteral("v_S_01_03_00"),
        QStringLiteral("S-1.3") };
    // Blank text selects the default version; otherwise the trimmed text must match exactly,
    // including case.
    const QString v = versaoManual.trimmed().isEmpty() ? versaoManualPadrao() : versaoManual.trimmed();
    if (v == s13.versaoManual)
        return s13;
    throw ErroESocial(QStringLiteral("Versão do leiaute do eSocial não suportada: %1").arg(v),
        QStringLiteral("versões conhecidas: %1").arg(s13.versaoManual));
}

QStringList arquivosEventos(const Leiaute& l)
{
    QStringList r;
    for (const char* a : { "evtCAT.xsd", "evtMonit.xsd", "evtExpRisco.xsd", "evtToxic.xsd", "evtExclusao.xsd",
             "tipos.xsd", "xmldsig-core-schema.xsd" })
        r << l.pasta + u'/' + QString::fromLatin1(a);
    return r;
}

QStringList arquivosComunicacao()
{
    QStringList r;
    for (const char* a : { "EnvioLoteEventos-v1_1_1.xsd", "RetornoEnvioLoteEventos-v1_1_0.xsd",
             "ConsultaLoteEventos-v1_0_0.xsd", "RetornoProcessamentoLote-v1_3_0.xsd", "RetornoEvento-v1_2_1.xsd",
             "SolicitacaoDownloadEventosPorId-v1_0_0.xsd", "SolicitacaoDownloadEventosPorNrRecibo-v1_0_0.xsd",
             "RetornoSolicitacaoDownloadEventos-v1_0_0.xsd", "xmldsig-core-schema.xsd" })
        r << QStringLiteral("comunicacao/") + QString::fromLatin1(a);
    return r;
}

} // namespace zk::esocial
