// What the billing run bills besides exams: the contract instalments due in
// the period and the items of the separate billing entries dated in it, one
// statement each over the run's clients, booked per client (instalments
// first) into mdTemp, mdServicos_e_Eventuais and the general and specific
// sheets.
#include "billing/ExecucaoFaturamento.h"
#include "core/GeralDocumentos.h"
#include "core/Progresso.h"
#include "platform/data/Sql.h"

#include <map>

namespace Sql = zk::data::Sql;

namespace Faturamento::detail {

namespace {

// Both statements start with these columns, so either row can go to clienteDe(). The list needs
// the aliases c for CLIENTE and h for HOLDINGS in the statement it is put into.
const QString kColunasCliente = QStringLiteral(
    "c.ID_CLIENTE, c.RAZAO_SOCIAL, c.ENDERECO, c.BAIRRO, c.CEP, c.CNPJ_CPF, c.CNAE, c.TELEFONE, c.E_MAIL, "
    "c.RETER_IRRF, c.FATURAMENTO_EXTERNO, c.ID_HOLDING, h.DESCRICAO");
// The number of columns in kColunasCliente and the index of the first column after them. Row reads
// below are written as k + n, so adding a client column without raising this number would shift
// every one of them. With 13, k + 3 is column 16, the receivable's VALOR.
constexpr int kColunasClienteN = 13;

DadosCliente clienteDe(const QSqlRecord& r)
{
    // Reading starts at column 1 because column 0 is the client id, which the callers take
    // themselves as the map key.
    return dadosClienteDe(r, 1);
}

QString dataCurta(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// The line of an instalment or an entry item with its client's columns.
LinhaFatura linhaServico(const DadosCliente& d, int idCliente)
{
    // The Servicos kind falls in GrupoTipo::Outro, so totais() books no exam total for these
    // lines, while the client summary in resumos() counts them on its non-clinical side.
    LinhaFatura l;
    copiaCliente(d, l);
    l.ID_CLIENTE = idCliente;
    l.NOME_CLIENTE = d.razaoSocial;
    l.TIPO_PROC = Tipo::Servicos;
    return l;
}

// Rows of both statements gathered under one client, still unread, so that the booking loop can
// take a client's instalments and then its entry items although they come from separate queries.
struct Lancamentos {
    DadosCliente cliente;
    std::vector<QSqlRecord> parcelas;
    std::vector<QSqlRecord> itens;
};

} // namespace

// Works in two steps: the rows are first collected by client in a map, then the map is walked once
// to write the tables. Nothing is cleared here; rows and VlrTotServicosEventuais are added to what
// the tables already hold.
void LancaServicoEParte(Execucao& x)
{
    const OpcoesFaturamento& o = x.o;
    // Instalments only when their option asks (or the receivables report),
    // entries only with theirs; "somente lançamentos eventuais" bills the
    // chosen entry alone.
    const bool parcelas = !o.somenteParte && (o.faturarServicos || (o.contasReceber && o.imprimirResponsaveis));
    // Choosing a single entry turns the entries on by itself, even when incluirParte is off.
    const bool partes = o.incluirParte || o.somenteParte;
    if (!parcelas && !partes)
        return;
    x.progresso.mostra(QStringLiteral("Processando Serviços e Lançamentos a parte ..."));

    // An ordered map walks the clients by ascending id, whichever statement brought them in first.
    // A client found by both statements has one element with both lists filled.
    std::map<int, Lancamentos> porCliente; // by client id: the run's order
    if (parcelas) {
        Filtro f;
        // The period is half open: fim is the first day that is no longer billed. For January it
        // would be 1 February, so a time of day on the 31st still falls inside.
        f.params = { { QStringLiteral("EMP"), x.ctx.idEmpresa }, { QStringLiteral("INI"), x.periodo.inicio },
            { QStringLiteral("FIM"), x.periodo.fim } };
        // The selected company's receivables only: a clinic with two own
        // companies must not bill the other's instalments.
        f.sql = QStringLiteral("r.ID_EMPRESA = :EMP AND r.DATA_VENCIMENTO >= :INI AND r.DATA_VENCIMENTO < :FIM");
        // Must run before the statement is put together, because f.sql and f.params are read only
        // after it. The contract, service and holding joins below are LEFT joins, so a receivable
        // without a match is still billed, with nulls in those columns.
        filtroClientes(x, f, QStringLiteral("c.ID_CLIENTE"));
        // The contract service of the receivable's own company (contract ids
        // repeat across companies); not by client: a receivable billed to a
        // contract's former client is still of that contract's service.
        const QString sql = QStringLiteral("SELECT ") + kColunasCliente
            + QStringLiteral(", r.CODIGO_SERVICO, r.NUMERO_PARCELA, r.DATA_VENCIMENTO, r.VALOR, r.ENTRADA, r.AVISTA, "
                             "cs.ENTRADA, cs.QTD_PARC, s.DESCRICAO, cs.CODIGO_CONTRATO "
                             "FROM RECEBER r JOIN CLIENTE c ON c.ID_CLIENTE = r.ID_CLIENTE "
                             "LEFT JOIN HOLDINGS h ON h.ID_HOLDING = c.ID_HOLDING "
                             "LEFT JOIN CONTRATO ct ON ct.ID_CONTRATO = r.CODIGO_CONTRATO "
                             " AND ct.ID_EMPRESA = r.ID_EMPRESA "
                             "LEFT JOIN CONTRATO_SERVICOS cs ON cs.CODIGO_CONTRATO = ct.ID_CONTRATO "
                             " AND cs.ID_EMPRESA = ct.ID_EMPRESA AND cs.CODIGO_SERVICO = r.CODIGO_SERVICO "
                             "LEFT JOIN SERVICOS s ON s.ID_EMPRESA = :EMP AND s.CODIGO = r.CODIGO_SERVICO WHERE ")
            + f.sql
            + QStringLiteral(" ORDER BY c.ID_CLIENTE, r.DATA_VENCIMENTO, r.CODIGO_CONTRATO, r.CODIGO_SERVICO, "
                             "r.NUMERO_PARCELA, r.CODIGO");
        // The vectors keep the order of the statement, so a client's instalments are booked by due
        // date.
        for (const QSqlRecord& r : Sql::rows(x.c, sql, f.params)) {
            Lancamentos& l = porCliente[inteiroDe(r.value(0))];
            l.cliente = clienteDe(r);
            l.parcelas.push_back(r);
        }
    }
    if (partes) {
        Filtro f;
        // A filter of its own with fresh parameters; the EMP parameter of the instalments has no
        // place in this statement.
        f.params = { { QStringLiteral("INI"), x.periodo.inicio }, { QStringLiteral("FIM"), x.periodo.fim } };
        f.sql = QStringLiteral("p.DATA_LANCAMENTO >= :INI AND p.DATA_LANCAMENTO < :FIM");
        filtroClientes(x, f, QStringLiteral("c.ID_CLIENTE"));
        // This narrows the filter and does not replace it: the chosen entry must also be dated in
        // the period and pass the client filter, or nothing is billed.
        if (o.somenteParte)
            f.e(QStringLiteral("p.ID_CODIGO = :PARTE"), QStringLiteral("PARTE"), o.idParteEscolhida);
        const QString sql = QStringLiteral("SELECT ") + kColunasCliente
            + QStringLiteral(", p.ID_CODIGO, i.QUANT, i.VLR_UNIT, i.VLR_TOTAL, i.DESCRICAO, "
                             "p.DATA_LANCAMENTO FROM FATURAMENTO_A_PARTE p "
                             "JOIN FATURAMENTO_A_PARTE_ITENS i ON i.ID_CODIGO = p.ID_CODIGO "
                             "JOIN CLIENTE c ON c.ID_CLIENTE = p.ID_CLIENTE "
                             "LEFT JOIN HOLDINGS h ON h.ID_HOLDING = c.ID_HOLDING WHERE ")
            + f.sql + QStringLiteral(" ORDER BY c.ID_CLIENTE, p.ID_CODIGO, i.ID_ITEM");
        // The join to the items is an inner one, so an entry without items yields no row. The
        // client's element may already exist from the instalments and is then extended.
        for (const QSqlRecord& r : Sql::rows(x.c, sql, f.params)) {
            Lancamentos& l = porCliente[inteiroDe(r.value(0))];
            l.cliente = clienteDe(r);
            l.itens.push_back(r);
        }
    }

    const qsizetype total = static_cast<qsizetype>(porCliente.size());
    qsizetype i = 0;
    const int k = kColunasClienteN;
    for (const auto& [idCliente, lanc] : porCliente) {
        // The division is safe from zero because an empty map never enters the loop. The value is
        // taken before the increment, so four clients show 0, 25, 50 and 75.
        x.progresso.avanca(int(i * 100 / total));
        ++i;
        for (const QSqlRecord& r : lanc.parcelas) {
            // This is the receivable's own down-payment flag (k + 4), not the contract service's
            // (k + 6). A down payment skipped here leaves no trace in any table or total.
            const bool entrada = textoDe(r.value(k + 4)) == u"S";
            if (entrada && !o.faturarEntradas)
                continue;
            const QString codigo = textoDe(r.value(k));
            const Moeda valor = moedaDe(r.value(k + 3));
            // The whole row is handed over, as descricaoParcela() reads it with the same offsets
            // from k.
            const QString desc = descricaoParcela(textoDe(r.value(k + 8)), r, x.informarQtdParcelas);
            LinhaFatura l = linhaServico(lanc.cliente, idCliente);
            l.DATA_REALIZACAO = dataDe(r.value(k + 2));
            l.VALOR = valor;
            l.DESC_EXAME = desc;
            // Comes after the last text is set and before the line is moved away; l must not be
            // read after the move. The other tables take desc itself, not the text of this line.
            ajustaLarguras(l);
            x.t.mdTemp.push_back(std::move(l));

            LinhaServicoEventual s;
            s.IdCliente = idCliente;
            s.RazaoSocial = lanc.cliente.razaoSocial;
            s.DescTipoServicoParte = QStringLiteral("SERV.");
            s.CodigoServicoParte = codigo;
            s.Descricao_Servico_Parte = desc;
            // A receivable is one unit, so the unit value and the total are the same amount.
            s.Qtd = 1;
            s.Valor = valor;
            s.Valor_Total = valor;
            x.t.mdServicos_e_Eventuais.push_back(std::move(s));
            x.t.VlrTotServicosEventuais += valor;

            // A client's second receivable of a service in the run adds to
            // the service's row of the two sheets.
            for (std::vector<LinhaFaturaGeral>* tabela : { &x.t.mdFaturaGeral, &x.t.mdFaturamentoEspecifico }) {
                // The kind is part of the key because an entry's number may equal a service code.
                // Two receivables of service 12 for 100.00 and 150.00 end as one row with QtdTotal
                // 2 and VlrTotal 250.00, which keeps the description of the first instalment.
                auto it = std::find_if(tabela->begin(), tabela->end(), [&](const LinhaFaturaGeral& g) {
                    return g.IdCliente == idCliente && g.Codigo == codigo && g.Tipo == u"SERV.";
                });
                if (it != tabela->end()) {
                    it->QtdTotal += 1;
                    it->VlrTotal += valor;
                    // Goes on to the other sheet, not to the next receivable: each sheet is
                    // searched and extended separately.
                    continue;
                }
                LinhaFaturaGeral g;
                g.IdCliente = idCliente;
                g.RazaoSocial = lanc.cliente.razaoSocial;
                g.Codigo = codigo;
                g.Tipo = QStringLiteral("SERV.");
                g.Descricao = desc;
                g.QtdTotal = 1;
                g.VlrTotal = valor;
                tabela->push_back(std::move(g));
            }
        }
        for (const QSqlRecord& r : lanc.itens) {
            // The code is the entry's id, so the items of one entry share it. Unlike instalments
            // they are not merged: each item gets its own row in both sheets.
            const QString codigo = QString::number(inteiroDe(r.value(k)));
            const QString desc = textoDe(r.value(k + 4));
            // The stored total of the item is billed as it is, not recalculated from quantity and
            // unit price; a difference between them is carried into the tables.
            const Moeda valor = moedaDe(r.value(k + 3));
            LinhaFatura l = linhaServico(lanc.cliente, idCliente);
            l.DATA_REALIZACAO = dataDe(r.value(k + 5));
            l.VALOR = valor;
            // Only the mdTemp line needs the prefix, since the other tables hold the kind in a
            // field of its own.
            l.DESC_EXAME = QStringLiteral("EVENT.-") + desc;
            ajustaLarguras(l);
            x.t.mdTemp.push_back(std::move(l));

            LinhaServicoEventual s;
            s.IdCliente = idCliente;
            s.RazaoSocial = lanc.cliente.razaoSocial;
            s.DescTipoServicoParte = QStringLiteral("EVENT.");
            s.CodigoServicoParte = codigo;
            s.Descricao_Servico_Parte = desc;
            s.Qtd = inteiroDe(r.value(k + 1));
            s.Valor = moedaDe(r.value(k + 2));
            s.Valor_Total = valor;
            x.t.mdServicos_e_Eventuais.push_back(std::move(s));
            x.t.VlrTotServicosEventuais += valor;

            LinhaFaturaGeral g;
            g.IdCliente = idCliente;
            g.RazaoSocial = lanc.cliente.razaoSocial;
            g.Codigo = codigo;
            g.Tipo = QStringLiteral("EVENT.");
            g.Descricao = desc;
            g.QtdTotal = inteiroDe(r.value(k + 1));
            g.VlrTotal = valor;
            // The first sheet gets a copy and the second takes the row itself; the other way round
            // the copy would be made from a moved-out row.
            x.t.mdFaturaGeral.push_back(g);
            x.t.mdFaturamentoEspecifico.push_back(std::move(g));
        }
    }
}

// The description of an instalment: cash, down payment, or "Parc. n/t"
// (numbered from the down payment when the service has one); without the
// parameter an ordinary instalment says when it is due.
QString descricaoParcela(const QString& descricao, const QSqlRecord& r, int informarQtdParcelas)
{
    // The row must come from the instalment statement; the entry statement has other columns at
    // these offsets.
    const int k = kColunasClienteN;
    const QDate vencimento = dataDe(r.value(k + 2));
    // Tested before the down payment, so a receivable with both flags reads as cash.
    if (textoDe(r.value(k + 5)) == u"S")
        return descricao + QStringLiteral(": À VISTA em: ") + dataCurta(vencimento);
    if (textoDe(r.value(k + 4)) == u"S")
        return descricao + QStringLiteral(": ENTRADA");
    const bool comEntrada = textoDe(r.value(k + 6)) == u"S";
    // CODIGO_CONTRATO is null when the LEFT JOIN found no contract service. There is then no
    // instalment count to read and the total stays 0.
    const bool servicoExiste = !r.value(k + 9).isNull();
    const int parcelas = servicoExiste ? inteiroDe(r.value(k + 7)) + (comEntrada ? 1 : 0) : 0;
    // The down payment counts as number 1, so it raises both numbers. With QTD_PARC 3, instalment
    // 1 reads "2/4" when the service has a down payment and "1/3" when it has none.
    const int n = inteiroDe(r.value(k + 1)) + (comEntrada ? 1 : 0);
    if (informarQtdParcelas > 0)
        return descricao + QStringLiteral(": Parc. ") + QString::number(n) + u'/' + QString::number(parcelas)
            + QStringLiteral(" c/ vcto. em ") + dataCurta(vencimento);
    return descricao + QStringLiteral(": Vcto. em ") + dataCurta(vencimento);
}

std::vector<LancamentoParte> ProcessaItensParteDe(zk::data::Connection& c)
{
    // Lists every entry, with no limit by period or client, and leaves Sel false on each.
    std::vector<LancamentoParte> lista;
    for (const QSqlRecord& r :
        Sql::rows(c, QStringLiteral("SELECT ID_CODIGO, DATA_LANCAMENTO, NOME FROM FATURAMENTO_A_PARTE"))) {
        LancamentoParte l;
        l.IdCodigo = inteiroDe(r.value(0));
        l.DataLancamento = dataDe(r.value(1));
        l.Nome = textoDe(r.value(2));
        lista.push_back(std::move(l));
    }
    // The id as last key settles entries of equal name and date, so the list comes out in the same
    // order each time.
    ordenaPor<LancamentoParte>(lista, [](const LancamentoParte& l) {
        return std::vector<ChaveOrdem> { ChaveOrdem::de(l.Nome), ChaveOrdem::de(l.DataLancamento),
            ChaveOrdem::de(qint64(l.IdCodigo)) };
    });
    return lista;
}

} // namespace Faturamento::detail
