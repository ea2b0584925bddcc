#include "finance/screens/RelContasPagar.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "finance/ImpressaoRelatoriosFinanceiro.h"
#include "platform/report/view/PreviewView.h"

namespace RP = RelatoriosPagar;

namespace {

// Reads the rows under the wait window and shows the report, or the
// message when there is none.
template <class Le, class Monta>
void produz(const QString& espera, const QString& semRegistros, const QString& titulo, Le le, Monta monta)
{
    zk::report::PreparedReport r;
    bool vazio = false;
    const bool ok = Dialogos::protege([&] {
        Geral::Aguarde(espera);
        struct Fim {
            ~Fim() { Geral::Aguarde(QString()); }
        } fim;
        const QList<RP::Linha> linhas = le();
        vazio = linhas.isEmpty();
        if (!vazio)
            r = monta(linhas);
    });
    if (!ok)
        return;
    if (vazio) {
        Dialogos::mensagem(QStringLiteral("Atenção"), semRegistros, Dialogos::Icone::Informacao);
        return;
    }
    zk::report::showPreview(r, titulo);
}

} // namespace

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
    RelatorioCustos::Filtro f;
    produz(
        RP::Texto::ProcessandoAbertos, RP::Texto::SemAbertos, QStringLiteral("Relatório de Contas a Pagar"),
        [&] {
            f = filtro();
            return RP::abertos(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, f, a, m_dm.Data_Atual.date());
        },
        [&](const QList<RP::Linha>& l) { return ImpressaoRelatoriosFinanceiro::abertos(l, a, RP::filtroAbertos(f)); });
}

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
    RelatorioCustos::Filtro f;
    produz(
        RP::Texto::ProcessandoPagos, RP::Texto::SemPagos, QStringLiteral("Relatório de Contas Pagas"),
        [&] {
            f = filtro();
            return RP::pagos(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, f, a);
        },
        [&](const QList<RP::Linha>& l) { return ImpressaoRelatoriosFinanceiro::pagos(l, a, RP::filtroPagos(f)); });
}
