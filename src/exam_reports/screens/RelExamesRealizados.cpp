/*
 * Gathers the filters of the performed clinical exams and turns them into a previewed report. The
 * constructor fills the lists first and connects the signals afterwards; from then on a change of
 * client reloads the sectors, and a change of exam type or attendant can reset the exclusion
 * boxes. filtro() reads the widgets into one value, and confirma() passes that value through
 * refusal, selection, report and preview, stopping at the first step that does not succeed.
 * Several widgets are matched to enums or codes purely by position, so captions and boxes cannot
 * be reordered on their own.
 */
#include "exam_reports/screens/RelExamesRealizados.h"

#include "catalogues/RelVacinacao.h"
#include "core/Aguarde.h"
#include "core/ClienteSelecionado.h"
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
#include "medical_record/TiposFicha.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/view/PreviewView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace RR = RelExamesRealizados;
namespace O = OpcoesTelaExames;

TfrmRelExamesRealizados::TfrmRelExamesRealizados(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    auto& c = dm.dbTolvane();
    QVBoxLayout* v = O::moldura(this, "TfrmRelExamesRealizados", QStringLiteral("Exames Clínicos Realizados"));
    auto* area = new QWidget(this);
    v->addWidget(area);
    Formulario f(area, c, 2);
    dblcbClientes = O::clientes(f, dm, "dblcbClientes", true, true, &LabelCodCli);
    f.newRow();
    cbSetor = f.options({ .name = QStringLiteral("cbSetor"), .label = QStringLiteral("Setor") }, {});
    cbSetor->setMinimumContentsLength(40);
    cbProfissional
        = f.options({ .name = QStringLiteral("cbProfissional"), .label = QStringLiteral("Profissional") }, {});
    cbProfissional->setMinimumContentsLength(30);
    f.newRow();
    cbAtendente = f.options({ .name = QStringLiteral("cbAtendente"), .label = QStringLiteral("Atendente") }, {});
    cbAtendente->setMinimumContentsLength(30);
    QList<zk::grid::Option> tipos { { QStringLiteral("Todos"), QString() } };
    for (const TiposFicha::TipoExame& t : TiposFicha::tiposExame())
        tipos << zk::grid::Option { t.descricao, t.codigo };
    cbExame = f.options({ .name = QStringLiteral("cbExame"), .label = QStringLiteral("Tipo") }, tipos);
    f.newRow();
    f.beginCell(QStringLiteral("Data da Realização"));
    edtDataInicial = f.date({ .name = QStringLiteral("edtDataInicial"), .label = QStringLiteral("Data Inicial") });
    edtDataFinal = f.date({ .name = QStringLiteral("edtDataFinal"), .label = QStringLiteral("Data Final") });
    f.endCell();

    auto* meio = new QHBoxLayout;
    v->addLayout(meio);
    rgSituacao = O::grupo(this, meio, "rgSituacao", QStringLiteral("Situação"),
        { QStringLiteral("Todos"), QStringLiteral("Aptos"), QStringLiteral("Inaptos"),
            QStringLiteral("Aguardando Resultado") });
    rgAgrupar = O::grupo(this, meio, "rgAgrupar", QStringLiteral("Agrupar por"),
        { QStringLiteral("Empregado"), QStringLiteral("Exame"), QStringLiteral("Setor"), QStringLiteral("Analítico") });
    auto* ignorar = new QGroupBox(QStringLiteral("Ignorar exames do tipo:"), this);
    ignorar->setObjectName(QStringLiteral("gbIgnorar"));
    auto* gi = new QGridLayout(ignorar);
    // The order of this table matters twice: filtro() pairs box i with RR::kCodigosIgnorar.at(i),
    // and ignoraTodos() skips the last box. A new box therefore goes before "cgAPR", with its code
    // at the same position in kCodigosIgnorar.
    const std::pair<const char*, const char*> caixas[]
        = { { "cgEsporadicos", "Esporádicos" }, { "cgAvaliacaoClinica", "Avaliação Clínica" },
              { "cgHomologacao", "Homologação" }, { "cgAtestadoAptidao", "Atestado de Aptidão Física" },
              { "cgAssessoria", "Assessoria" }, { "cgPCD", "PCD (PNE)" }, { "cgAPR", "APR" } };
    int i = 0;
    for (const auto& [nome, texto] : caixas) {
        QCheckBox* cb = O::marca(ignorar, nullptr, nome, QString::fromUtf8(texto));
        // Two boxes per row: "cgPCD" has i = 5 and lands in row 2, column 1; "cgAPR" has i = 6 and
        // lands in row 3, column 0. The box that ticks the others takes row 4, the first free one,
        // across both columns; an eighth box would still fit, a ninth would collide with it.
        gi->addWidget(cb, i / 2, i % 2);
        m_ignorar << cb;
        ++i;
    }
    cgIgnorarTodosNaoClinicos = O::marca(
        ignorar, nullptr, "cgIgnorarTodosNaoClinicos", QStringLiteral("Ignorar todos \"NÃO CLÍNICOS OCUPACIONAIS\""));
    gi->addWidget(cgIgnorarTodosNaoClinicos, 4, 0, 1, 2);
    meio->addWidget(ignorar);

    auto* opcoes = new QGroupBox(QStringLiteral("Opções"), this);
    opcoes->setObjectName(QStringLiteral("gbOpcoes"));
    auto* lo = new QVBoxLayout(opcoes);
    cgSumario = O::marca(opcoes, lo, "cgSumario", QStringLiteral("Imprimir o Sumário"), true);
    cgPaginarCliente = O::marca(opcoes, lo, "cgPaginarCliente", QStringLiteral("Não agrupar por cliente"));
    cgOcultarAtendente = O::marca(opcoes, lo, "cgOcultarAtendente", QStringLiteral("Ocultar Atendente"));
    cgGeraeSocial = O::marca(
        opcoes, lo, "cgGeraeSocial", QStringLiteral("Empregados cujo empregador GERE eventos para o eSocial"));
    cgEnviaeSocial = O::marca(
        opcoes, lo, "cgEnviaeSocial", QStringLiteral("Empregados cujo empregador ENVIE eventos para o eSocial"));
    v->addWidget(opcoes);

    O::protegeEspera([&] {
        cbProfissional->addItem(QStringLiteral("Todos"), 0);
        for (const RR::Opcao& o : RR::profissionais(c))
            cbProfissional->addItem(o.texto, o.id);
        cbAtendente->addItem(QStringLiteral("Todos"), 0);
        for (const RR::Opcao& o : RR::atendentes(c))
            cbAtendente->addItem(o.texto, o.id);
    });
    // The client list got its current item before the connection below existed, so the sector list
    // needs this direct call for its first fill.
    mudouCliente();
    connect(dblcbClientes, &QComboBox::currentIndexChanged, this, [this] { mudouCliente(); });
    connect(cgIgnorarTodosNaoClinicos, &QCheckBox::toggled, this, [this](bool b) { ignoraTodos(b); });
    connect(cbExame, &QComboBox::currentIndexChanged, this, [this] { desmarcaIgnorados(); });
    connect(cbAtendente, &QComboBox::currentIndexChanged, this, [this] {
        if (cbExame->currentIndex() == 0)
            desmarcaIgnorados();
    });
    O::rodape(this, v, [this] { confirma(); });
    edtDataInicial->setFocus();
}

void TfrmRelExamesRealizados::mudouCliente()
{
    const int id = dblcbClientes->currentData().toInt();
    cbSetor->clear();
    cbSetor->addItem(QStringLiteral("Todos"), 0);
    cbSetor->setEnabled(id > 0);
    if (id > 0)
        O::protegeEspera([&] {
            for (const RR::Opcao& o : RR::setores(m_dm.dbTolvane(), id))
                cbSetor->addItem(o.texto, o.id);
        });
    cbSetor->setCurrentIndex(0);
}

void TfrmRelExamesRealizados::ignoraTodos(bool marcado)
{
    // Every box but APR's, the last one.
    for (int i = 0; i + 1 < m_ignorar.size(); ++i)
        m_ignorar.at(i)->setChecked(marcado);
}

void TfrmRelExamesRealizados::desmarcaIgnorados()
{
    const QSignalBlocker b(cgIgnorarTodosNaoClinicos);
    cgIgnorarTodosNaoClinicos->setChecked(false);
    ignoraTodos(false);
}

RR::Filtro TfrmRelExamesRealizados::filtro() const
{
    RR::Filtro f;
    f.inicial = edtDataInicial->date();
    f.final_ = edtDataFinal->date();
    f.idCliente = dblcbClientes->currentData().toInt();
    f.nomeCliente = dblcbClientes->currentText();
    f.idSetor = cbSetor->currentData().toInt();
    f.nomeSetor = cbSetor->currentText();
    f.idMedico = cbProfissional->currentData().toInt();
    f.nomeProfissional = cbProfissional->currentText();
    f.idAtendente = cbAtendente->currentData().toInt();
    f.nomeAtendente = cbAtendente->currentText();
    f.tipoExame = cbExame->currentData().toString();
    f.textoExame = cbExame->currentText();
    // The button ids count from 0 in caption order and are cast straight to the enum: "Inaptos",
    // the third caption, gives 2. The captions in the constructor must stay in step with the
    // values of RR::Situacao and RR::Agrupar.
    f.situacao = RR::Situacao(rgSituacao->checkedId());
    f.agrupar = RR::Agrupar(rgAgrupar->checkedId());
    for (int i = 0; i < m_ignorar.size(); ++i)
        if (m_ignorar.at(i)->isChecked())
            f.ignorados.insert(RR::kCodigosIgnorar.at(i));
    f.geraeSocial = cgGeraeSocial->isChecked();
    f.enviaeSocial = cgEnviaeSocial->isChecked();
    f.sumario = cgSumario->isChecked();
    // Despite the widget's name, a tick here means that the report is not grouped by client.
    f.naoAgruparCliente = cgPaginarCliente->isChecked();
    f.ocultarAtendente = cgOcultarAtendente->isChecked();
    return f;
}

bool TfrmRelExamesRealizados::confirma()
{
    if (!Geral::DatasDigitadasValidas({ { edtDataInicial, QStringLiteral("Data Inicial Inválida") },
            { edtDataFinal, QStringLiteral("Data Final Inválida") } }))
        return false;
    // The typed dates are checked before the filter is read; the filter is then fixed for the
    // whole run, so rows, report and preview title agree.
    const RR::Filtro f = filtro();
    if (const auto r = RR::recusa(f)) {
        Dialogos::erro(*r);
        edtDataInicial->setFocus();
        return false;
    }
    RR::Dados d;
    if (!O::protegeEspera([&] { d = RR::seleciona(m_dm.dbTolvane(), f, Geral::progressoDaEspera()); }))
        return false;
    if (!O::segue(d.cancelado, d.linhas.isEmpty()))
        return false;
    zk::report::PreparedReport r;
    // The company name is looked up through the database, so it belongs inside the protected call
    // with the building of the report.
    if (!O::protegeEspera([&] {
            r = RR::relatorio(d, f, RelatoriosExames::nomeEmpresa(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel));
        }))
        return false;
    zk::report::showPreview(r, RR::tituloPreview(f));
    return true;
}
