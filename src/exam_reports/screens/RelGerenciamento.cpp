/*
 * Audits the medical records of one client against its exam formatting and previews the findings.
 * opcoes() packs the client, the finding filter and the missing-only tick, and confirma() runs
 * audit and report in a single protected step, then decides between a message and the preview. A
 * run also changes shared state: the audited client becomes the program's selected one.
 */
#include "exam_reports/screens/RelGerenciamento.h"

#include "core/Aguarde.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/ComboClientes.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "exam_reports/FiltroRelatorio.h"
#include "exam_reports/screens/OpcoesTelaExames.h"
#include "platform/report/view/PreviewView.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace RG = RelGerenciamento;
namespace O = OpcoesTelaExames;

TfrmRelGerenciamento::TfrmRelGerenciamento(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    QVBoxLayout* v
        = O::moldura(this, "TfrmRelGerenciamento", QStringLiteral("Auditoria dos Exames do PCMSO/Ficha Médica"));
    auto* explica = new QLabel(QStringLiteral("Relatório para análise informativa mostrando relação da formatação do "
                                              "PCMSO e Fichas Médicas"),
        this);
    explica->setObjectName(QStringLiteral("lExplicacao"));
    v->addWidget(explica);
    rgOpcao = O::grupo(this, v, "rgOpcao", QStringLiteral("Imprimir por"),
        { QStringLiteral("Cliente"), QStringLiteral("Holding") }, 0, true);
    // A holding's audit is not defined yet.
    rgOpcao->button(1)->setEnabled(false);
    auto* area = new QWidget(this);
    v->addWidget(area);
    Formulario f(area, dm.dbTolvane());
    cbCliente = O::clientes(f, dm, "cbCliente", false, false);
    // The captions stand in the order of RG::Filtro, since opcoes() casts the checked id to it:
    // "Sem Ficha Médica", the third, has id 2.
    cgFiltro = O::grupo(this, v, "cgFiltro", QStringLiteral("Filtro"),
        { QStringLiteral("Todos"), QStringLiteral("Sem Formatação"), QStringLiteral("Sem Ficha Médica"),
            QStringLiteral("Formatação sem exames"), QStringLiteral("Lançamento não encontrado na ficha médica"),
            QStringLiteral("Lançado a mais na ficha médica"), QStringLiteral("Lançamento Correto") });
    cgExamesFaltando = O::marca(this, v, "cgExamesFaltando", QStringLiteral("Mostrar somente exames F A L T A N D O"));
    O::rodape(this, v, [this] { confirma(); });
}

RG::Opcoes TfrmRelGerenciamento::opcoes() const
{
    // The values fill RG::Opcoes by position: client id, filter, missing-only.
    return { cbCliente->currentData().toInt(), RG::Filtro(cgFiltro->checkedId()), cgExamesFaltando->isChecked() };
}

bool TfrmRelGerenciamento::confirma()
{
    const RG::Opcoes o = opcoes();
    // Without a client there is nothing to audit: the run ends quietly here, before the selected
    // client is changed or a query is made.
    if (o.idCliente <= 0)
        return false;
    auto& c = m_dm.dbTolvane();
    RG::Dados d;
    zk::report::PreparedReport r;
    if (!O::protegeEspera([&] {
            // The audited client stays the selected one.
            m_dm.cliente().seleciona(o.idCliente);
            d = RG::audita(c, m_dm.sessao().IdEmpresaSel, o, Geral::progressoDaEspera());
            // The report is built in the same step as the audit, and only from a finished audit
            // with employees. Otherwise r stays empty, and the two tests below return before it
            // could be previewed.
            if (!d.cancelado && !d.empregados.isEmpty())
                r = RG::relatorio(d, o, RelatoriosExames::nomeEmpresa(c, m_dm.sessao().IdEmpresaSel));
        }))
        return false;
    // Cancelling is tested before emptiness: a run cancelled early may have no employees either,
    // and would otherwise be announced as a record not found.
    if (d.cancelado) {
        Dialogos::informacao(RelatoriosExames::ProcessoCancelado, QStringLiteral("Atenção"));
        return false;
    }
    if (d.empregados.isEmpty()) {
        Dialogos::informacao(QStringLiteral("Registro não encontrado"), QStringLiteral("Atenção"));
        return false;
    }
    zk::report::showPreview(r, QStringLiteral("Auditoria dos Exames do PCMSO/Ficha Médica"));
    return true;
}
