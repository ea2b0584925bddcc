/*
 * Lists the exams of each active client's occupational groups with their contract prices, one line
 * per exam and group. The work runs from client to latest base year, to groups, to functions and
 * exams, and each exam is priced as its line is made. The totals for a client, sector or group are
 * computed on request by scanning the lines, while the grand total is stored at the end of monta.
 * Progress and cancellation are handled once per client. The remaining functions read descriptive
 * texts for a client or company.
 */
#include "finance/ValorExamesCliente.h"

#include "core/GeralLookups.h"
#include "core/GeralPrecos.h"
#include "core/OrdemTexto.h"
#include "platform/data/Sql.h"

#include <algorithm>
#include <tuple>

using zk::data::Sql::rowValues;

namespace ValorExamesCliente {

Soma Relatorio::cliente(int idCliente) const
{
    Soma s;
    for (const Linha& l : linhas)
        if (l.idCliente == idCliente)
            s.soma(l);
    return s;
}

// Needs the client as well as the name, since different clients can have sectors with the same
// description. The name must be given trimmed, as monta stores it.
Soma Relatorio::setor(int idCliente, const QString& setor) const
{
    Soma s;
    for (const Linha& l : linhas)
        if (l.idCliente == idCliente && l.setor == setor)
            s.soma(l);
    return s;
}

// Matches on the group's id alone, so the caller needs neither client nor sector.
Soma Relatorio::grupo(int idEscopo) const
{
    Soma s;
    for (const Linha& l : linhas)
        if (l.idEscopo == idEscopo)
            s.soma(l);
    return s;
}

// An idCliente of 0 takes all active clients. Any other value is still tested for ATIVO, so an
// inactive client gives an empty report instead of an error.
Relatorio monta(zk::data::Connection& c, int empresa, int idCliente, const zk::Progresso& p)
{
    Relatorio r;
    const auto clientes = idCliente == 0
        ? rowValues(c, QStringLiteral("SELECT ID_CLIENTE, RAZAO_SOCIAL FROM CLIENTE WHERE ATIVO = 'S'"))
        : rowValues(c,
            QStringLiteral("SELECT ID_CLIENTE, RAZAO_SOCIAL FROM CLIENTE WHERE ATIVO = 'S' AND ID_CLIENTE = :C"),
            { { QStringLiteral("C"), idCliente } });
    // Kept in a local variable so that it is destroyed on every way out, including the early
    // return on cancel and an exception from a query.
    zk::FimDoProgresso fim(p);
    p.mostra(Texto::Processando);
    p.avanca(0);
    // Created once, outside the loops, and used for every price of the run.
    Geral::CalculoPreco precos(c, Geral::CalculoPreco::Estado { empresa, {}, {} });
    for (qsizetype i = 0; i < clientes.size(); ++i) {
        const int cli = clientes[i].value(0).toInt();
        const QString razao = clientes[i].value(1).toString().trimmed();
        const QVariantMap pc { { QStringLiteral("C"), cli } };
        // Only the client's latest ANO_BASE is reported. A client without PCMSO rows gets 0 from
        // the COALESCE, and the next query then looks for groups of year 0.
        const int ano = zk::data::Sql::value(
            c, QStringLiteral("SELECT COALESCE(MAX(ANO_BASE), 0) FROM PCMSO WHERE ID_CLIENTE = :C"), pc)
                            .toInt();
        // A sector whose DESATIVADO is null counts as active. A group without exams leaves no
        // trace in the report, because lines are created per exam.
        const auto grupos = rowValues(c,
            QStringLiteral("SELECT e.ID_ESCOPO, e.ID_SETOR, s.DESCRICAO, e.DESCRICAO FROM ESCOPO_PCMSO e "
                           "JOIN CLIENTE_SETOR s ON s.ID_CLIENTE = e.ID_CLIENTE AND s.CODIGO = e.ID_SETOR "
                           "WHERE e.ID_CLIENTE = :C AND e.ANO_BASE = :A AND COALESCE(s.DESATIVADO, 0) < 1 "
                           "AND s.PRONTO_IMPRESSAO = 'S' ORDER BY s.DESCRICAO"),
            { { QStringLiteral("C"), cli }, { QStringLiteral("A"), ano } });
        for (qsizetype g = 0; g < grupos.size(); ++g) {
            const int escopo = grupos[g].value(0).toInt();
            const QVariantMap pe { { QStringLiteral("S"), escopo }, { QStringLiteral("C"), cli } };
            QStringList funcoes;
            const auto fs = rowValues(c,
                QStringLiteral("SELECT DISTINCT f.DESCRICAO FROM ESCOPO_FUNCOES ef "
                               "JOIN CLIENTE_FUNCAO f ON f.ID_CLIENTE = :C AND f.CODIGO = ef.ID_FUNCAO "
                               "WHERE ef.ID_ESCOPO = :S"),
                pe);
            for (qsizetype k = 0; k < fs.size(); ++k)
                funcoes << fs[k].value(0).toString().trimmed();
            // DISTINCT compared the stored texts; trimming can make two of them equal, so
            // duplicates are removed again before sorting.
            funcoes.removeDuplicates();
            std::sort(funcoes.begin(), funcoes.end(),
                [](const QString& a, const QString& b) { return Geral::MenorTexto(a, b); });
            // One description per exam: the catalogue holds a code once per
            // company and service, and a join would repeat the exam (and its
            // price in the totals) for each; the selected company's first.
            const auto exames = rowValues(c,
                QStringLiteral("SELECT e.ID_EXAME, (SELECT FIRST 1 x.DESCRICAO FROM TIPO_EXAME x "
                               "WHERE x.CODIGO = e.ID_EXAME ORDER BY IIF(x.ID_EMPRESA = :E, 0, 1), "
                               "IIF(x.CODIGO_SERVICO = 'COMPLEMENT', 0, 1)) FROM ESCOPO_EXAMES e WHERE e.ID_ESCOPO = :S"),
                { { QStringLiteral("S"), escopo }, { QStringLiteral("E"), empresa } });
            // An exam missing from the catalogue has a null description, which becomes empty text;
            // its line and price remain. For company 2, an entry of company 2 under another
            // service ranks (0, 1) and beats a 'COMPLEMENT' entry of company 1, ranked (1, 0).
            for (qsizetype k = 0; k < exames.size(); ++k) {
                Linha l;
                l.idCliente = cli;
                l.razaoSocial = razao;
                l.idSetor = grupos[g].value(1).toInt();
                l.setor = grupos[g].value(2).toString().trimmed();
                l.idEscopo = escopo;
                l.grupo = grupos[g].value(3).toString().trimmed();
                l.funcoes = funcoes.join(u'\n');
                l.exame = exames[k].value(0).toString().trimmed();
                l.descricao = exames[k].value(1).toString().trimmed();
                l.valor = precos.itemContrato(cli, kServico, l.exame);
                r.linhas << l;
            }
        }
        // Checked after a client is complete, so a cancel waits for the current client's queries.
        // The lines are emptied and the grand total is never summed, leaving cancelado as the sign
        // that the report holds no result.
        if (p.cancelou()) {
            r.cancelado = true;
            r.linhas.clear();
            return r;
        }
        // Multiplying first avoids an integer division that would give 0 until the end: three
        // clients report 33, 66 and 100. The loop body runs only when there are clients, so the
        // divisor is not zero.
        p.avanca(int((i + 1) * 100 / clientes.size()));
    }
    using L = const Linha&;
    // The ids follow the names in the key so that two clients, or two groups, with equal names do
    // not have their lines interleaved.
    std::stable_sort(r.linhas.begin(), r.linhas.end(), [](L a, L b) {
        using Geral::Pt;
        return std::tuple(
                   Pt(a.razaoSocial), a.idCliente, Pt(a.setor), Pt(a.grupo), a.idEscopo, Pt(a.funcoes), Pt(a.descricao))
            < std::tuple(
                Pt(b.razaoSocial), b.idCliente, Pt(b.setor), Pt(b.grupo), b.idEscopo, Pt(b.funcoes), Pt(b.descricao));
    });
    for (const Linha& l : r.linhas)
        r.geral.soma(l);
    return r;
}

namespace {

QStringList descricoes(zk::data::Connection& c, const QString& sql, int idCliente)
{
    QStringList l;
    // With no single client chosen there is nothing to list, so the query is skipped.
    if (idCliente <= 0)
        return l;
    const auto v = rowValues(c, sql, { { QStringLiteral("C"), idCliente } });
    for (qsizetype i = 0; i < v.size(); ++i)
        l << v[i].value(0).toString().trimmed();
    return l;
}

} // namespace

// Lists every described sector, including deactivated ones that monta leaves out.
QStringList setores(zk::data::Connection& c, int idCliente)
{
    return descricoes(c,
        QStringLiteral("SELECT DESCRICAO FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C AND DESCRICAO IS NOT NULL "
                       "ORDER BY DESCRICAO"),
        idCliente);
}

// Gives one entry per CLIENTE_FUNCAO row, so a repeated description appears more than once.
QStringList funcoes(zk::data::Connection& c, int idCliente)
{
    return descricoes(c,
        QStringLiteral("SELECT DESCRICAO FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = :C AND DESCRICAO IS NOT NULL "
                       "ORDER BY DESCRICAO"),
        idCliente);
}

QString nomeEmpresa(zk::data::Connection& c, int empresa)
{
    const auto v = rowValues(c,
        QStringLiteral("SELECT RAZAO_SOCIAL, ENDERECO, BAIRRO, CIDADE, ESTADO, TELEFONE FROM CLINICA "
                       "WHERE ID_EMPRESA = :E"),
        { { QStringLiteral("E"), empresa } });
    // An unknown company gives an empty string, and the return keeps the code below from reading
    // row 0 of an empty result.
    if (v.size() == 0)
        return {};
    // CIDADE holds a numeric code, so it is read directly and looked up together with the state,
    // while the other columns go through this helper. Blank columns keep their place in the join:
    // an empty BAIRRO leaves two hyphens in a row.
    const auto t = [&](int i) { return v[0].value(i).toString().trimmed(); };
    return QStringList { t(0), t(1), t(2), Geral::RetornaNomeCidade(c, v[0].value(3).toInt(), t(4)).trimmed(), t(4),
        t(5) }
        .join(u'-');
}

} // namespace ValorExamesCliente
