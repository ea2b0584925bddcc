#include "medical_record/SolicitacaoExames.h"

#include "core/GeralDominio.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QDateTime>

namespace Sql = zk::data::Sql;

namespace SolicitacaoExames {

std::optional<QString> valida(
    zk::data::Connection& c, const QString& exame, const QDate& solicitacao, const Contexto& ctx)
{
    if (!solicitacao.isValid())
        return QStringLiteral("Data da Solicitação em branco");
    if (!ctx.varianteJ)
        return std::nullopt;
    static const QStringList ocupacionais { "0", "1", "2", "3", "4" };
    if (!ctx.supervisor && ocupacionais.contains(ctx.tipoExame.trimmed()) && solicitacao < ctx.hoje)
        return QStringLiteral("Data da Solicitação menor que a Data do Dia");
    const int n = Sql::value(c,
        QStringLiteral(
            "SELECT COUNT(*) FROM CONTRATO k "
            "JOIN CONTRATO_SERVICOS s ON s.CODIGO_CONTRATO = k.ID_CONTRATO "
            "JOIN CONTRATOS_SERV_ITENS i ON i.ID_CONTRATO = k.ID_CONTRATO AND i.ID_SERVICO = s.CODIGO_SERVICO "
            "WHERE k.ID_EMPRESA = :E AND k.CODIGO_CLIENTE = :C AND i.CODIGO = :X"),
        { { QStringLiteral("E"), ctx.idEmpresa }, { QStringLiteral("C"), ctx.idCliente },
            { QStringLiteral("X"), exame } })
                      .toInt();
    if (n == 0)
        return QStringLiteral("Exame não pode ser lançado. Inexistente nos contratos!!!");
    return std::nullopt;
}

int responsavelPadrao(zk::data::Connection& c, int idEmpresa, const QString& exame, int digitado)
{
    if (digitado > 0)
        return digitado;
    return Sql::value(c, QStringLiteral("SELECT ID_RESPONSAVEL FROM TIPO_EXAME WHERE ID_EMPRESA = :E AND CODIGO = :X"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("X"), exame } })
        .toInt();
}

Inclusao inclui(zk::data::Connection& c, int idFicha, int idEmpresa, const QString& exame, const QDate& solicitacao,
    int responsavelDigitado)
{
    const int responsavel = responsavelPadrao(c, idEmpresa, exame, responsavelDigitado);
    return Geral::IncluiExameComplementar_porcodigo(c, idFicha, exame, QDateTime(solicitacao, QTime(0, 0)), responsavel)
        ? Inclusao::Incluido
        : Inclusao::JaSolicitado;
}

int elimina(zk::data::Connection& c, int idFicha, const QString& exame)
{
    zk::data::Transaction t(c);
    const int n
        = Sql::execAffected(c, QStringLiteral("DELETE FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F AND ID_EXAME = :X"),
            { { QStringLiteral("F"), idFicha }, { QStringLiteral("X"), exame } });
    t.commit();
    return n;
}

int eliminaTodos(zk::data::Connection& c, int idFicha)
{
    zk::data::Transaction t(c);
    const int n = Sql::execAffected(
        c, QStringLiteral("DELETE FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F"), { { QStringLiteral("F"), idFicha } });
    t.commit();
    return n;
}

} // namespace SolicitacaoExames
