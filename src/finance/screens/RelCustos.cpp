/*
 * The cost report on the shared filter form, with a summary tick box of its own. The first show
 * counts the covered lives into m_vidas, and each confirmed report then reuses that number along
 * with the filter, the grouping and the state of the box.
 */
#include "finance/screens/RelCustos.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "finance/ImpressaoRelatoriosFinanceiro.h"
#include "platform/common/Error.h"
#include "platform/grid/FormBuilder.h"

#include <QCheckBox>

namespace C = RelatorioCustos;

TfrmRelCustos::TfrmRelCustos(TDMBase& dm, QWidget* parent)
    : TfrmRelFiltroPagar(dm, QStringLiteral("Relatório de Custos"), QStringLiteral("Agrupamento"),
        { QStringLiteral("Analítico (sem agrupamento)"), QStringLiteral("por Fornecedor"), QStringLiteral("por Conta"),
            QStringLiteral("por Centro de Custo") },
        true, parent)
{
    setObjectName(QStringLiteral("frmRelCustos"));
    // Called here and not by the base constructor, where the virtual montaExtras would not yet
    // reach this class and cgResumo would stay null.
    constroi();
}

void TfrmRelCustos::montaExtras(zk::grid::FormBuilder& f)
{
    cgResumo = new QCheckBox(QStringLiteral("Imprimir Resumo"));
    cgResumo->setObjectName(QStringLiteral("cgResumo"));
    f.add(cgResumo, QString(), 2);
}

// Counts before the base loads its lists. The flag is set first, so a failed count is not tried
// again on a later show.
void TfrmRelCustos::showEvent(QShowEvent* e)
{
    if (!m_contou) {
        m_contou = true;
        // One query, on this thread: nothing is left running once the screen closes.
        Geral::Aguarde(QStringLiteral("Processando dados..."));
        try {
            m_vidas = C::totalVidas(m_dm.dbTolvane());
        } catch (const zk::Error&) {
            m_vidas = 0; // not reported: the per-life figures read "—"
        }
        Geral::Aguarde(QString());
    }
    TfrmRelFiltroPagar::showEvent(e);
}

void TfrmRelCustos::confirma()
{
    const auto a = C::Agrupamento(agrupamento());
    mostraRelatorio(C::Texto::Processando, C::Texto::SemRegistros, QStringLiteral("Relatório de Custos"),
        [&]() -> std::optional<zk::report::PreparedReport> {
            const C::Filtro f = filtro();
            const C::Relatorio rel = C::monta(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, f, a);
            // The lines decide: without any, the "no records" message appears even with the
            // summary ticked.
            if (rel.linhas.isEmpty())
                return std::nullopt;
            return ImpressaoRelatoriosFinanceiro::custos(rel, a, f.texto(), m_vidas, cgResumo->isChecked());
        });
}
