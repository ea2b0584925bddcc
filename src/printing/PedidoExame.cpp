/*
 * Reads a saved record's exams and turns them into the rows of an exam request. examesPedido
 * queries the database and yields one entry per exam code; montaPedido then works in memory,
 * repeating the patient's data on each row and keeping either every exam or one row per group. The
 * template and title functions switch on the same grouping, so the caller must pass one value to
 * all of them.
 */
#include "printing/PedidoExame.h"

#include "core/GeralTextos.h"
#include "platform/data/Sql.h"

#include <QSet>

#include <algorithm>

namespace Sql = zk::data::Sql;

namespace ImpressaoFicha {

// The inner join drops exams whose code has no exam type in the context's company. The left join
// keeps those without a destination, whose name then reads as an empty string.
QVector<ExamePedido> examesPedido(zk::data::Connection& c, const Contexto& ctx)
{
    QVector<ExamePedido> l;
    QSet<QString> codigos;
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT E.ID_EXAME, T.DESCRICAO, T.GENERICO_LABORATORIAL, C.RAZAO_SOCIAL "
                            "FROM FICHA_MEDICA_EXAMES E "
                            "JOIN TIPO_EXAME T ON T.ID_EMPRESA = :E AND T.CODIGO = E.ID_EXAME "
                            "LEFT JOIN CONVENIOS C ON C.ID_EMPRESA = T.ID_EMPRESA AND C.ID_CONVENIO = T.ID_CONVENIO "
                            "WHERE E.ID_FICHA = :F ORDER BY T.DESCRICAO"),
             { { QStringLiteral("E"), ctx.idEmpresa }, { QStringLiteral("F"), ctx.idFicha } })) {
        // Codes are trimmed before comparison, so "12" and "12 " count as one exam. The first row
        // in description order is the one kept.
        const QString codigo = r.value(0).toString().trimmed();
        if (codigos.contains(codigo))
            continue;
        codigos.insert(codigo);
        // A null category flag converts to 0 and therefore gives "GENERICO".
        l.push_back({ r.value(1).toString().trimmed(), r.value(3).toString().trimmed(),
            r.value(2).toInt() == 1 ? QStringLiteral("LABORATORIAL") : QStringLiteral("GENERICO") });
    }
    return l;
}

const QStringList& camposPedido()
{
    static const QStringList c = { QStringLiteral("Colaborador"), QStringLiteral("Idade"),
        QStringLiteral("DataNascimento"), QStringLiteral("Telefone_Paciente"), QStringLiteral("NomeCliente"),
        QStringLiteral("TipoExame"), QStringLiteral("Categoria"), QStringLiteral("NomeConvenio") };
    return c;
}

QVector<Linha> montaPedido(const Contexto& ctx, const QVector<ExamePedido>& exames, AgrupamentoPedido agrupamento,
    const QDate& hoje, const QString& clienteAvulsoParticular)
{
    const Linha& e = ctx.empregado;
    // The patient's fields are the same on each row, so they are computed once and copied.
    Linha base;
    base[QStringLiteral("Colaborador")] = texto(e, QStringLiteral("NOME"));
    const QDate nascimento = data(e, QStringLiteral("DATA_NASCIMENTO"));
    base[QStringLiteral("Idade")] = idadeTexto(nascimento, hoje);
    base[QStringLiteral("DataNascimento")] = nascimento.isValid() ? QVariant(nascimento) : QVariant();
    base[QStringLiteral("Telefone_Paciente")] = texto(e, QStringLiteral("TELEFONE"));
    base[QStringLiteral("NomeCliente")] = nomeClienteImpressao(ctx, clienteAvulsoParticular);

    // The grouping value serves both the sort and the duplicate test below, so the two cannot
    // disagree on what a group is. Ungrouped, it is the description.
    const auto chave = [agrupamento](const ExamePedido& x) {
        switch (agrupamento) {
        case AgrupamentoPedido::Convenio:
            return x.convenio;
        case AgrupamentoPedido::Categoria:
            return x.categoria;
        default:
            return x.descricao;
        }
    };
    QVector<ExamePedido> ordenados = exames;
    // Sorting by group and then description makes the first exam met in a group its first by
    // description, which is the one its row carries.
    std::stable_sort(ordenados.begin(), ordenados.end(), [&](const ExamePedido& a, const ExamePedido& b) {
        if (const int c = Geral::ComparaTexto(chave(a), chave(b)); c != 0)
            return c < 0;
        return Geral::MenorTexto(a.descricao, b.descricao);
    });
    QVector<Linha> linhas;
    QSet<QString> grupos;
    for (const ExamePedido& x : ordenados) {
        // By category, Audiometria (GENERICO), Glicose and Hemograma (both LABORATORIAL) give two
        // rows, carrying Audiometria and Glicose. By destination, exams without one share a single
        // group with an empty name.
        if (agrupamento != AgrupamentoPedido::Nenhum) {
            if (grupos.contains(chave(x)))
                continue;
            grupos.insert(chave(x));
        }
        Linha l = base;
        l[QStringLiteral("TipoExame")] = x.descricao;
        l[QStringLiteral("Categoria")] = x.categoria;
        l[QStringLiteral("NomeConvenio")] = x.convenio;
        linhas.push_back(l);
    }
    return linhas;
}

// Each template goes with the dataset name relatorioPedido picks for the same grouping; a new
// grouping needs both.
QString modeloPedido(AgrupamentoPedido a)
{
    switch (a) {
    case AgrupamentoPedido::Convenio:
        return QStringLiteral("frRelPedidoExame2");
    case AgrupamentoPedido::Categoria:
        return QStringLiteral("frRelPedidoExame3");
    default:
        return QStringLiteral("frRelPedidoExame1");
    }
}

QString tituloPedido(AgrupamentoPedido a)
{
    switch (a) {
    case AgrupamentoPedido::Convenio:
        return QStringLiteral("Pedido de Exame - Agrupado por Convênio");
    case AgrupamentoPedido::Categoria:
        return QStringLiteral("Pedido de Exame - Agrupado por Categoria");
    default:
        return QStringLiteral("Pedido de Exame - Sem agrupar");
    }
}

} // namespace ImpressaoFicha
