#include "medical_record/ResultadoExames.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace ResultadoExames {

namespace {
const char* const kCodigos[] = { "N", "A", "D", "E", "T" };
}

QString codigo(int p)
{
    return p >= 0 && p < kPendente ? QString::fromLatin1(kCodigos[p]) : QString();
}

int posicao(const QString& resultado)
{
    const QString r = resultado.trimmed();
    for (int i = 0; i < kPendente; ++i)
        if (r == QLatin1String(kCodigos[i]))
            return i;
    return kPendente;
}

QString textoExterno(const QString& resultado, const QString& externo)
{
    if (resultado.trimmed() != QLatin1String("E"))
        return {};
    return externo.trimmed() == QLatin1String("A") ? QStringLiteral("Alterado") : QStringLiteral("Normal");
}

QDate apresentacaoProposta(const QString& resultado, const QDate& dataResultado, const QDate& daTela, const QDate& hoje)
{
    const int p = posicao(resultado);
    if (p <= 2)
        return dataResultado;
    return daTela.isValid() ? daTela : hoje;
}

std::optional<Recusa> valida(const Lancamento& l, const Contexto& ctx)
{
    if (!l.solicitacao.isValid())
        return Recusa { QStringLiteral("Data de Solicitação em branco"), QStringLiteral("solicitacao") };
    if (l.posicao != kExterno && l.posicao != kNaoAutorizado) {
        if (!l.apresentacao.isValid())
            return Recusa { QStringLiteral("Data da Apresentação em branco ou inválida."),
                QStringLiteral("apresentacao") };
        if (l.apresentacao < l.solicitacao)
            return Recusa { QStringLiteral("Data da Apresentação menor que a Data de Solicitação."),
                QStringLiteral("solicitacao") };
    }
    if (ctx.varianteJ && !ctx.supervisor && ctx.ocupacional) {
        if (l.solicitacao < ctx.hoje)
            return Recusa { QStringLiteral("Data da Solicitação menor que a Data do Dia"),
                QStringLiteral("solicitacao") };
        if (l.apresentacao.isValid() && l.apresentacao < ctx.hoje)
            return Recusa { QStringLiteral("Data da Apresentação menor que a Data do Dia"),
                QStringLiteral("apresentacao") };
    }
    return std::nullopt;
}

QString valoresGravados(const QString& valores)
{
    return valores.trimmed().isEmpty() ? QStringLiteral(".") : valores;
}

void grava(zk::data::Connection& c, const Chave& chave, const Lancamento& l)
{
    const QString resultado = codigo(l.posicao);
    const bool pendente = resultado.isEmpty();
    zk::data::Transaction t(c);
    const int n = Sql::execAffected(c,
        QStringLiteral("UPDATE FICHA_MEDICA_EXAMES SET DATA_MARCACAO = :NM, DATA_RESULTADO = :DR, "
                       "ID_RESPONSAVEL = :IR, RESULTADO = :R, RESULTADO_VALORES = :V, RESULTADO_EXTERNO = :RE "
                       "WHERE ID_FICHA = :F AND ID_EXAME = :X AND DATA_MARCACAO = :M"),
        { { QStringLiteral("NM"), QDateTime(l.solicitacao, QTime()) },
            { QStringLiteral("DR"),
                pendente || !l.apresentacao.isValid() ? QVariant(QMetaType::fromType<QDateTime>())
                                                      : QVariant(QDateTime(l.apresentacao, QTime())) },
            { QStringLiteral("IR"),
                l.responsavel > 0 ? QVariant(l.responsavel) : QVariant(QMetaType::fromType<int>()) },
            { QStringLiteral("R"), pendente ? QVariant(QMetaType::fromType<QString>()) : QVariant(resultado) },
            { QStringLiteral("V"), valoresGravados(l.valores) },
            { QStringLiteral("RE"), l.externoAlterado ? QStringLiteral("A") : QStringLiteral("N") },
            { QStringLiteral("F"), chave.idFicha }, { QStringLiteral("X"), chave.exame },
            { QStringLiteral("M"), chave.marcacao } });
    if (n != 1)
        throw zk::ConflictError(QStringLiteral("FICHA_MEDICA_EXAMES %1 %2").arg(chave.idFicha).arg(chave.exame));
    t.commit();
}

void atualizaExames(zk::data::Connection& c, OpenRecord& f)
{
    const auto linhas = Sql::rows(c,
        QStringLiteral("SELECT ID_EXAME, DATA_MARCACAO, DATA_RESULTADO, RESULTADO, PADRAO, RESULTADO_VALORES, "
                       "RESULTADO_EXTERNO FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F ORDER BY DATA_MARCACAO"),
        { { QStringLiteral("F"), f.idFicha() } });
    const auto txt = [](const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); };
    const auto data = [](const QVariant& v) { return v.isNull() ? QDate() : v.toDateTime().date(); };
    QVector<OpenRecord::Exame> exames;
    for (const QSqlRecord& r : linhas)
        exames.push_back({ txt(r.value(0)), data(r.value(1)), data(r.value(2)), txt(r.value(3)), txt(r.value(4)),
            txt(r.value(5)), txt(r.value(6)) });
    f.exames = exames;
    f.retomaListasGravadas(c, OpenRecord::Listas::Exames);
}

} // namespace ResultadoExames
