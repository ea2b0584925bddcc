#include "medical_record/FichaAudiometria.h"

#include "core/GeralLookups.h"
#include "platform/data/Sql.h"

#include <QLocale>
#include <QSqlRecord>

#include <cmath>

namespace Sql = zk::data::Sql;

namespace FichaAudiometria {

std::optional<int> copias(const QString& texto)
{
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double n = t.toDouble(&ok);
    if (!ok || !std::isfinite(n) || n < 1.0 || n > 10000.0)
        return std::nullopt;
    return static_cast<int>(std::trunc(n));
}

QVariantMap cabecalho(zk::data::Connection& c, int idEmpresa, const QString& razaoSocialEmpresa)
{
    QVariantMap v;
    v.insert(QStringLiteral("Nome_Empresa"), razaoSocialEmpresa);
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT ENDERECO, BAIRRO, CEP, CIDADE, ESTADO, TELEFONE FROM CLINICA WHERE ID_EMPRESA = :ID"),
        { { QStringLiteral("ID"), idEmpresa } });
    const QSqlRecord l = r.empty() ? QSqlRecord() : r.front();
    const auto txt = [&](const char* col) { return l.value(QLatin1String(col)).toString().trimmed(); };
    v.insert(QStringLiteral("Endereco"), txt("ENDERECO") + QStringLiteral("-") + txt("BAIRRO"));
    const QString cep = txt("CEP");
    const QString estado = txt("ESTADO");
    const QString cidade
        = r.empty() ? QString() : Geral::RetornaNomeCidade(c, l.value(QStringLiteral("CIDADE")).toInt(), estado);
    v.insert(QStringLiteral("CEP_Cidade_Estado"),
        cep.mid(0, 5) + QStringLiteral("-") + cep.mid(5, 3) + QStringLiteral("-") + cidade + QStringLiteral("-")
            + estado);
    v.insert(QStringLiteral("Telefone"), QStringLiteral("FONE: ") + txt("TELEFONE"));
    return v;
}

QByteArray logotipo(zk::data::Connection& c, int idEmpresa, int idUsuario)
{
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 MOSTRAR_LOGOTIPO_FICHA_MEDICA, LOGOTIPO_EMPRESA FROM PARAMETROS "
                       "WHERE ID_EMPRESA = :E ORDER BY CASE WHEN ID_USUARIO = :U THEN 0 ELSE 1 END, ID_PARAMETRO"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("U"), idUsuario } });
    if (r.empty() || r.front().value(0).toInt() != 1)
        return {};
    return r.front().value(1).toByteArray();
}

} // namespace FichaAudiometria
