/*
 * Two report windows on the shared filter form, one for open and one for paid payables. Each
 * constructor gives the base its captions and groupings and then builds the form. On "&Confirma"
 * the base checks the typed dates and calls confirma, which hands mostraRelatorio a function that
 * reads the filter, queries the rows and lays out the report.
 */
#include "finance/screens/RelContasPagar.h"

#include "core/DMBase.h"
#include "finance/ImpressaoRelatoriosFinanceiro.h"

namespace RP = RelatoriosPagar;

// The order of the captions is part of the logic: confirma casts the chosen button's index to
// RP::Agrupamento, so "por Histórico", the fifth, arrives as value 4. The `true` asks for the
// document box.
TfrmRelContasAPagar::TfrmRelContasAPagar(TDMBase& dm, QWidget* parent)
    : TfrmRelFiltroPagar(dm, QStringLiteral("Contas A Pagar"), QStringLiteral("Agrupamento"),
        { QStringLiteral("Analítico (sem agrupamento)"), QStringLiteral("por Fornecedor"), QStringLiteral("por Conta"),
            QStringLiteral("por Centro de Custos"), QStringLiteral("por Histórico") },
        true, parent)
{
    setObjectName(QStringLiteral("frmRelContasAPagar"));
    constroi();
}

void TfrmRelContasAPagar::confirma()
{
    const auto a = RP::Agrupamento(agrupamento());
    // The lambda may capture by reference because mostraRelatorio runs it before returning.
    // Reading the filter inside it puts its database lookups under the same wait and error
    // handling as the query.
    mostraRelatorio(RP::Texto::ProcessandoAbertos, RP::Texto::SemAbertos, QStringLiteral("Relatório de Contas a Pagar"),
        [&]() -> std::optional<zk::report::PreparedReport> {
            const RelatorioCustos::Filtro f = filtro();
            const auto l = RP::abertos(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, f, a, m_dm.Data_Atual.date());
            // Returning no report makes mostraRelatorio show the SemAbertos message instead of an
            // empty preview.
            if (l.isEmpty())
                return std::nullopt;
            return ImpressaoRelatoriosFinanceiro::abertos(l, a, RP::filtroAbertos(f));
        });
}

// Four groupings, values 0 to 3 of the same enum, and no document box, so filtro() leaves the
// document unset.
TfrmRelContasPagas::TfrmRelContasPagas(TDMBase& dm, QWidget* parent)
    : TfrmRelFiltroPagar(dm, QStringLiteral("Contas Pagas"), QStringLiteral("Agrupar"),
        { QStringLiteral("Analítico (sem agrupamento)"), QStringLiteral("por Fornecedor"), QStringLiteral("por Conta"),
            QStringLiteral("por Centro de Custo") },
        false, parent)
{
    setObjectName(QStringLiteral("frmRelContasPagas"));
    constroi();
}

void TfrmRelContasPagas::confirma()
{
    const auto a = RP::Agrupamento(agrupamento());
    mostraRelatorio(RP::Texto::ProcessandoPagos, RP::Texto::SemPagos, QStringLiteral("Relatório de Contas Pagas"),
        [&]() -> std::optional<zk::report::PreparedReport> {
            const RelatorioCustos::Filtro f = filtro();
            const auto l = RP::pagos(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, f, a);
            if (l.isEmpty())
                return std::nullopt;
            return ImpressaoRelatoriosFinanceiro::pagos(l, a, RP::filtroPagos(f));
        });
}
