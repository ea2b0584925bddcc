/*
 * Builds a single-page dialog, reads it into one filter, selects the documents under the wait
 * window and previews the prepared report. The limit date and the period each have their own
 * panel, and mudaModo() shows the one in use. The client list depends on the chosen client type,
 * so it is filled again when that changes and returns to the session's client if listed. Choosing
 * a client by hand updates the session; refilling the list does not.
 */
#include "exam_reports/screens/RelDocumentosEntregues.h"

#include "core/Aguarde.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/ComboClientes.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "exam_reports/screens/OpcoesTelaExames.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/view/PreviewView.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace RD = RelDocumentosEntregues;
namespace O = OpcoesTelaExames;

TfrmRelDocumentosEntregues::TfrmRelDocumentosEntregues(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    QVBoxLayout* v = O::moldura(this, "TfrmRelDocumentosEntregues", QStringLiteral("Documentos Entregues e a Vencer"));
    auto* area = new QWidget(this);
    v->addWidget(area);
    Formulario f(area, dm.dbTolvane(), 2);
    dblcbClientes = f.options({ .name = QStringLiteral("dblcbClientes"), .label = QStringLiteral("Cliente") }, {});
    dblcbClientes->setMinimumContentsLength(70);
    LabelCodCli = new QLabel(area);
    LabelCodCli->setObjectName(QStringLiteral("LabelCodCli"));
    LabelCodCli->setMinimumWidth(zk::grid::FormBuilder::widthFor(LabelCodCli, 7, true));
    f.add(LabelCodCli, QStringLiteral("Código"));

    auto* linha1 = new QHBoxLayout;
    v->addLayout(linha1);
    // filtro() turns the checked ids of these groups into RD enums or compares them with 1 for the
    // second choice, so the texts cannot be reordered on their own.
    cgTipoCliente = O::grupo(this, linha1, "cgTipoCliente", QStringLiteral("Considerar Clientes"),
        { QStringLiteral("Todos"), QStringLiteral("Coordenados") });
    rgFiltro = O::grupo(this, linha1, "rgFiltro", QStringLiteral("Tipo de Documento"),
        { QStringLiteral("Todos"), QStringLiteral("PGR"), QStringLiteral("PCMSO"), QStringLiteral("Contratos") });
    cgOpcaoData = O::grupo(this, linha1, "cgOpcaoData", QStringLiteral("Faixa de Data"),
        { QStringLiteral("Pela data limite"), QStringLiteral("Por período") });
    rgOrdem = O::grupo(this, linha1, "rgOrdem", QStringLiteral("Tipo de Relatório"),
        { QStringLiteral("Ordem de Cliente"), QStringLiteral("Agrupado por Situação") });

    // A widget of its own wraps the date and its situation group, so mudaModo() can hide them
    // together.
    m_limite = new QWidget(this);
    m_limite->setObjectName(QStringLiteral("pnLimite"));
    auto* ll = new QVBoxLayout(m_limite);
    ll->setContentsMargins(0, 0, 0, 0);
    auto* al = new QWidget(m_limite);
    ll->addWidget(al);
    Formulario fl(al, dm.dbTolvane());
    edtDataLimite
        = fl.date({ .name = QStringLiteral("edtDataLimite"), .label = QStringLiteral("Documentos a Vencer até:") });
    // This group has no "A vencer", so its ids do not match those of the period group: "Em dia" is
    // 2 here and 3 there. filtro() translates them through a table.
    rgTipoFiltroDataLimite = O::grupo(m_limite, ll, "rgTipoFiltroDataLimite", QStringLiteral("Situação"),
        { QStringLiteral("Todos"), QStringLiteral("Vencidos"), QStringLiteral("Em dia"),
            QStringLiteral("Inexistente") },
        0, true);
    v->addWidget(m_limite);

    m_periodo = new QWidget(this);
    m_periodo->setObjectName(QStringLiteral("pnPeriodo"));
    auto* lp = new QVBoxLayout(m_periodo);
    lp->setContentsMargins(0, 0, 0, 0);
    auto* ap = new QWidget(m_periodo);
    lp->addWidget(ap);
    Formulario fp(ap, dm.dbTolvane(), 2);
    edtDataInicial = fp.date({ .name = QStringLiteral("edtDataInicial"), .label = QStringLiteral("Data Inicial:") });
    edtDataFinal = fp.date({ .name = QStringLiteral("edtDataFinal"), .label = QStringLiteral("Data Final:") });
    rgTipoFiltroPeriodo = O::grupo(m_periodo, lp, "rgTipoFiltroPeriodo", QStringLiteral("Situação"),
        { QStringLiteral("Todos"), QStringLiteral("Vencidos"), QStringLiteral("A vencer"), QStringLiteral("Em dia"),
            QStringLiteral("Inexistente") },
        0, true);
    v->addWidget(m_periodo);

    // Falls back to the machine's date when the program's own is not valid; the default limit is
    // worked out from it.
    const QDate hoje = dm.Data_Atual.date().isValid() ? dm.Data_Atual.date() : QDate::currentDate();
    edtDataLimite->setDate(RD::limitePadrao(hoje));
    preencheClientes();
    connect(dblcbClientes, &QComboBox::activated, this, [this] {
        const int id = dblcbClientes->currentData().toInt();
        if (id > 0)
            Dialogos::protege([&] { m_dm.cliente().seleciona(id); });
        LabelCodCli->setText(id > 0 ? QString::number(id) : QString());
    });
    // A change of radio button signals twice, once for the button going off and once for the one
    // going on. Testing the state keeps it to one query.
    connect(cgTipoCliente, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            preencheClientes();
    });
    // No state test is needed here: mudaModo() reads the checked id, so running it twice gives the
    // same result.
    connect(cgOpcaoData, &QButtonGroup::idToggled, this, [this] { mudaModo(); });
    // Called once by hand, as no signal has fired yet and both panels would otherwise be visible.
    mudaModo();
    O::rodape(this, v, [this] { confirma(); });
}

void TfrmRelDocumentosEntregues::preencheClientes()
{
    dblcbClientes->clear();
    // Added before the guarded query, so the combo holds at least this item, and an index 0 to
    // fall back on, if the query fails.
    dblcbClientes->addItem(QStringLiteral("Todos"), 0);
    O::protegeEspera([&] {
        for (const RD::Opcao& o : RD::clientes(m_dm.dbTolvane(), RD::TipoCliente(cgTipoCliente->checkedId())))
            dblcbClientes->addItem(o.nome, o.id);
    });
    // Back on the selected client when it is listed.
    const int i = dblcbClientes->findData(m_dm.cliente().id());
    dblcbClientes->setCurrentIndex(i > 0 ? i : 0);
    // Setting the index in code does not fire activated(), so the label is updated here too.
    const int id = dblcbClientes->currentData().toInt();
    LabelCodCli->setText(id > 0 ? QString::number(id) : QString());
}

void TfrmRelDocumentosEntregues::mudaModo()
{
    const bool periodo = cgOpcaoData->checkedId() == 1;
    m_limite->setVisible(!periodo);
    m_periodo->setVisible(periodo);
}

// Dates of both modes are copied whichever is in use; porPeriodo tells the reader of the filter
// which ones apply.
RD::Filtro TfrmRelDocumentosEntregues::filtro() const
{
    RD::Filtro f;
    f.idCliente = dblcbClientes->currentData().toInt();
    f.tipoCliente = RD::TipoCliente(cgTipoCliente->checkedId());
    f.documento = RD::TipoDocumento(rgFiltro->checkedId());
    f.porPeriodo = cgOpcaoData->checkedId() == 1;
    f.limite = edtDataLimite->date();
    f.inicial = edtDataInicial->date();
    f.final_ = edtDataFinal->date();
    // Indexed by the ids of the limit group: id 2 gives EmDia. Casting that id directly would pick
    // the value the period group uses for "A vencer". The entries must follow the order of that
    // group's texts.
    static const RD::Situacao limite[]
        = { RD::Situacao::Todos, RD::Situacao::Vencidos, RD::Situacao::EmDia, RD::Situacao::Inexistente };
    f.situacao
        = f.porPeriodo ? RD::Situacao(rgTipoFiltroPeriodo->checkedId()) : limite[rgTipoFiltroDataLimite->checkedId()];
    f.agrupadoSituacao = rgOrdem->checkedId() == 1;
    return f;
}

bool TfrmRelDocumentosEntregues::confirma()
{
    const RD::Filtro f = filtro();
    // The blank flag travels with the date because an invalid date alone does not tell an empty
    // box from a mistyped one.
    auto data = [](const zk::grid::DateEdit* e) { return RD::Data { e->isBlank(), e->date() }; };
    if (const auto r = RD::recusaDatas(f.porPeriodo, data(edtDataLimite), data(edtDataInicial), data(edtDataFinal))) {
        Dialogos::erro(r->mensagem);
        switch (r->campo) {
        case RD::CampoData::Limite:
            edtDataLimite->setFocus();
            break;
        case RD::CampoData::Inicial:
            edtDataInicial->setFocus();
            break;
        case RD::CampoData::Final:
            edtDataFinal->setFocus();
            break;
        }
        return false;
    }
    RD::Dados d;
    zk::report::PreparedReport r;
    // Selection and layout share one guard, so a failure in either ends here. After a cancellation
    // the layout is skipped and r stays empty, which is why the check below must return before the
    // preview.
    if (!O::protegeEspera([&] {
            d = RD::seleciona(m_dm.dbTolvane(), f, Geral::progressoDaEspera());
            if (!d.cancelado)
                r = RD::relatorio(d, f);
        }))
        return false;
    if (d.cancelado) {
        Dialogos::informacao(QStringLiteral("Processo Cancelado..."), QStringLiteral("Atenção"));
        return false;
    }
    // An empty table still opens the preview.
    zk::report::showPreview(r, RD::tituloPreview(f));
    return true;
}
