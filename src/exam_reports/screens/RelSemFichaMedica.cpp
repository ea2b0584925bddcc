/*
 * Lists the employees without a medical record, by sector or in analytic layout, and previews the
 * report. The two getters read the widgets directly, and confirma() uses them for the selection,
 * the layout and the title.
 */
#include "exam_reports/screens/RelSemFichaMedica.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/ComboClientes.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "exam_reports/FiltroRelatorio.h"
#include "exam_reports/RelSemFichaMedica.h"
#include "exam_reports/screens/OpcoesTelaExames.h"
#include "platform/report/view/PreviewView.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace RS = RelSemFichaMedica;
namespace O = OpcoesTelaExames;

TfrmRelSemFichaMedica::TfrmRelSemFichaMedica(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    QVBoxLayout* v = O::moldura(this, "TfrmRelSemFichaMedica", QStringLiteral("Sem Ficha Médica"));
    auto* area = new QWidget(this);
    v->addWidget(area);
    Formulario f(area, dm.dbTolvane());
    cbCliente = O::clientes(f, dm, "cbCliente", true, true);
    rgTipo = O::grupo(this, v, "rgTipo", QStringLiteral("Tipo de Relatório"),
        { QStringLiteral("Por Setor"), QStringLiteral("Analítico") }, 0, true);
    O::rodape(this, v, [this] { confirma(); });
}

// Gives 0 when the list has no current item, as an invalid QVariant converts to 0.
int TfrmRelSemFichaMedica::idCliente() const
{
    return cbCliente->currentData().toInt();
}

// Id 0 is "Por Setor", the first caption of the group; swapping the captions would swap the
// layouts.
bool TfrmRelSemFichaMedica::porSetor() const
{
    return rgTipo->checkedId() == 0;
}

void TfrmRelSemFichaMedica::confirma()
{
    auto& c = m_dm.dbTolvane();
    QList<RS::Linha> linhas;
    zk::report::PreparedReport r;
    // A failure has to leave the method here: linhas would still be empty, and the test below
    // would report it as a search without records.
    if (!O::protegeEspera([&] {
            Geral::Aguarde(QStringLiteral("Processando Relatório..."));
            linhas = RS::seleciona(c, idCliente(), porSetor());
            r = RS::relatorio(linhas, porSetor(), RelatoriosExames::nomeEmpresa(c, m_dm.sessao().IdEmpresaSel));
        }))
        return;
    // The empty report is still previewed after the message.
    if (linhas.isEmpty())
        Dialogos::informacao(RelatoriosExames::SemRegistros, QStringLiteral("Atenção"));
    // The title takes the same choice as the rows and the layout, so the three agree.
    zk::report::showPreview(r, RS::tituloPreview(porSetor()));
}
