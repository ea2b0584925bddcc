#include "exam_reports/screens/RelExamesRealizadosCompl.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/ComboClientes.h"
#include "core/screens/DatasDigitadas.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "exam_reports/FiltroRelatorio.h"
#include "exam_reports/screens/OpcoesTelaExames.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/view/PreviewView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace RC = RelExamesRealizadosCompl;
namespace O = OpcoesTelaExames;

TfrmRelExamesRealizadosCompl::TfrmRelExamesRealizadosCompl(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    auto& c = dm.dbTolvane();
    QVBoxLayout* v = O::moldura(this, "TfrmRelExamesRealizadosCompl", QStringLiteral("Complementares Solicitados"));
    auto* area = new QWidget(this);
    v->addWidget(area);
    Formulario f(area, c, 2);
    dblcbClientes = O::clientes(f, dm, "dblcbClientes", true, true, &LabelCodCli);
    f.newRow();
    cbComplementar = f.options({ .name = QStringLiteral("cbComplementar"), .label = QStringLiteral("Exame") }, {});
    cbComplementar->setMinimumContentsLength(40);
    f.newRow();
    f.beginCell(QStringLiteral("Data da Solicitação"));
    edtDataInicial = f.date({ .name = QStringLiteral("edtDataInicial"), .label = QStringLiteral("Início") });
    edtDataFinal = f.date({ .name = QStringLiteral("edtDataFinal"), .label = QStringLiteral("Fim") });
    f.endCell();

    auto* meio = new QHBoxLayout;
    v->addLayout(meio);
    rgResultado = O::grupo(this, meio, "rgResultado", QStringLiteral("Resultado"),
        { QStringLiteral("Todos"), QStringLiteral("Normal"), QStringLiteral("Alterado"),
            QStringLiteral("Não Realizado"), QStringLiteral("Pendente"), QStringLiteral("Externo") });
    rgExcluir = new QGroupBox(QStringLiteral("Excluir"), this);
    rgExcluir->setObjectName(QStringLiteral("rgExcluir"));
    auto* le = new QVBoxLayout(rgExcluir);
    // These boxes are read by position: filtro() holds a list of results in this same order.
    // Adding, removing or moving one here means changing that list too, or a tick would exclude
    // another result.
    const std::pair<const char*, const char*> caixas[] = { { "cgExcluirNormal", "Normal" },
        { "cgExcluirAlterado", "Alterado" }, { "cgExcluirNaoRealizado", "Não Realizado" },
        { "cgExcluirPendente", "Pendente" }, { "cgExcluirExterno", "Externo" } };
    for (const auto& [nome, texto] : caixas)
        m_excluir << O::marca(rgExcluir, le, nome, QString::fromUtf8(texto));
    meio->addWidget(rgExcluir);
    auto* direita = new QVBoxLayout;
    meio->addLayout(direita);
    rgAgrupar = O::grupo(this, direita, "rgAgrupar", QStringLiteral("Agrupar por"),
        { QStringLiteral("Empregado"), QStringLiteral("Exame"), QStringLiteral("Setor") });
    cgPaginarCliente = O::marca(this, direita, "cgPaginarCliente", QStringLiteral("Não agrupar por cliente"));
    direita->addStretch();

    O::protegeEspera([&] {
        cbComplementar->addItem(QStringLiteral("Todos"), QString());
        for (const auto& [codigo, descricao] : RC::exames(c, dm.sessao().IdEmpresaSel))
            cbComplementar->addItem(descricao, codigo);
    });
    // The exclusions apply only to "Todos".
    connect(
        rgResultado, &QButtonGroup::idToggled, this, [this] { rgExcluir->setVisible(rgResultado->checkedId() == 0); });
    O::rodape(this, v, [this] { confirma(); });
    edtDataInicial->setFocus();
}

// Ids and codes come from the items' data, captions from their text. The names travel along so
// that the report can state the filters without looking them up again.
RC::Filtro TfrmRelExamesRealizadosCompl::filtro() const
{
    RC::Filtro f;
    f.inicial = edtDataInicial->date();
    f.final_ = edtDataFinal->date();
    f.idCliente = dblcbClientes->currentData().toInt();
    f.nomeCliente = dblcbClientes->currentText();
    f.codigoExame = cbComplementar->currentData().toString();
    f.textoExame = cbComplementar->currentText();
    f.resultado = RC::Resultado(rgResultado->checkedId());
    if (f.resultado == RC::Resultado::Todos) {
        const RC::Resultado ordem[] = { RC::Resultado::Normal, RC::Resultado::Alterado, RC::Resultado::NaoRealizado,
            RC::Resultado::Pendente, RC::Resultado::Externo };
        // With only the third box, "Não Realizado", ticked, i = 2 and ordem[2] inserts
        // NaoRealizado.
        for (int i = 0; i < m_excluir.size(); ++i)
            if (m_excluir.at(i)->isChecked())
                f.excluir.insert(ordem[i]);
    }
    // Again a cast by position: "Setor", the third caption, has id 2 and must match that value of
    // RC::Agrupar.
    f.agrupar = RC::Agrupar(rgAgrupar->checkedId());
    f.naoAgruparCliente = cgPaginarCliente->isChecked();
    return f;
}

bool TfrmRelExamesRealizadosCompl::confirma()
{
    if (!Geral::DatasDigitadasValidas({ { edtDataInicial, QStringLiteral("Data Inicial Inválida") },
            { edtDataFinal, QStringLiteral("Data Final Inválida") } }))
        return false;
    const RC::Filtro f = filtro();
    // A refusal comes back as the message to show; no value means that the filter is accepted. It
    // is tested before any query for the rows runs.
    if (const auto r = RC::recusa(f)) {
        Dialogos::erro(*r);
        edtDataInicial->setFocus();
        return false;
    }
    RC::Dados d;
    auto& c = m_dm.dbTolvane();
    if (!O::protegeEspera([&] { d = RC::seleciona(c, m_dm.sessao().IdEmpresaSel, f, Geral::progressoDaEspera()); }))
        return false;
    // Reached when the selection returned normally, which includes a cancelled one; rows already
    // gathered by a cancelled run must not become a report.
    if (!O::segue(d.cancelado, d.linhas.isEmpty()))
        return false;
    zk::report::PreparedReport r;
    if (!O::protegeEspera(
            [&] { r = RC::relatorio(d, f, RelatoriosExames::nomeEmpresa(c, m_dm.sessao().IdEmpresaSel)); }))
        return false;
    zk::report::showPreview(r, RC::tituloPreview(f));
    return true;
}
