/*
 * Collects the filter for the schedule listing and previews the report. The first show fills
 * clients and professionals, links the client box to the program's selected client and loads the
 * schedules; a later change of client reloads them through preencheCronogramas(). confirma()
 * checks the typed dates, turns the widgets into one Filtro with filtro(), and uses it for the
 * query, the report and the preview title. Several boxes are read by row number, so the order of
 * their texts is tied to filtro().
 */
#include "documents/screens/RelCronograma.h"

#include "core/Aguarde.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/ComboClientes.h"
#include "core/screens/DatasDigitadas.h"
#include "core/screens/Estilo.h"
#include "core/screens/NavegacaoTeclas.h"
#include "documents/ImpressaoCronogramas.h"
#include "documents/screens/CronogramaCad.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FormBuilder.h"
#include "platform/report/view/PreviewView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace L = ListagemCronogramas;
using zk::grid::FormBuilder;
using zk::grid::Option;

TfrmRelCronograma::TfrmRelCronograma(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmRelCronograma"));
    setWindowTitle(QStringLiteral("Listagem do Cronograma (PCMSO)"));
    auto* l = new QVBoxLayout(this);
    auto* area = new QWidget(this);
    FormBuilder f(area, 2);
    cbCliente = f.options({ .name = "cbCliente", .label = "Cliente", .span = 2 }, {});
    cbCliente->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    f.newRow();
    auto* legenda = new QLabel(
        QStringLiteral("Código - Descrição do Cronograma - Ano Inicio - Ano Fim <<<>>> Cliente - Razão Social <<<>>> "
                       "Serviço"),
        area);
    legenda->setObjectName(QStringLiteral("lLegendaCronograma"));
    f.add(legenda, QString(), 2);
    f.newRow();
    cbCronograma = f.options({ .name = "cbCronograma", .label = "Cronograma", .span = 2 }, {});
    cbCronograma->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    f.newRow();
    dtDataInicial = f.date({ .name = "dtDataInicial", .label = "Data Inicial" });
    dtDataFinal = f.date({ .name = "dtDataFinal", .label = "Data Final" });
    f.newRow();
    // Read by position: row 1, the final date, sets considerarFinal in filtro().
    cbConsiderar = f.options({ .name = "cbConsiderar", .label = "Considerar" },
        Option::texts({ QStringLiteral("Data Inicial da Atividade"), QStringLiteral("Data Final da Atividade") }));
    // filtro() casts the row number straight to L::ConsiderarClientes, so these texts must stay in
    // the order of that enumeration. The same holds for cbImprimir with L::Servico and cbSituacao
    // with L::Situacao.
    cbConsiderarClientes = f.options({ .name = "cbConsiderarClientes", .label = "Considerar Clientes" },
        Option::texts({ QStringLiteral("Ativos"), QStringLiteral("Inativos"), QStringLiteral("Todos") }));
    cbConsiderarClientes->setCurrentIndex(2);
    f.newRow();
    cbAgrupamento = f.options({ .name = "cbAgrupamento", .label = "Agrupamento" },
        Option::texts({ QStringLiteral("Por Cliente"), QStringLiteral("Analítico") }));
    cbImprimir = f.options({ .name = "cbImprimir", .label = "Imprimir" },
        Option::texts({ QStringLiteral("Todos"), QStringLiteral("PPRA"), QStringLiteral("PCMSO") }));
    f.newRow();
    // Unlike its neighbours, this box is read by the data attached to each row ("N", "C", "T",
    // "P"), so its rows can be reordered without touching filtro().
    cbTipoAtividade = f.options({ .name = "cbTipoAtividade", .label = "Tipo de Atividade" },
        { { QStringLiteral("Todos"), QString() }, { QStringLiteral("Normal"), QStringLiteral("N") },
            { QStringLiteral("CIPA"), QStringLiteral("C") }, { QStringLiteral("Treinamento"), QStringLiteral("T") },
            { QStringLiteral("Palestra"), QStringLiteral("P") } });
    cbSituacao = f.options({ .name = "cbSituacao", .label = "Situação" },
        Option::texts({ QStringLiteral("Realizadas"), QStringLiteral("Não Realizadas"), QStringLiteral("Todas") }));
    cbSituacao->setCurrentIndex(2);
    f.newRow();
    cbProfissional = f.options({ .name = "cbProfissional", .label = "Profissional Responsável", .span = 2 }, {});
    cbProfissional->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    l->addWidget(area);
    auto* b = new QHBoxLayout;
    bbCronogramaPCMSO = new QPushButton(QStringLiteral("Cronograma do PCMS&O"), this);
    bbCronogramaPCMSO->setObjectName(QStringLiteral("bbCronogramaPCMSO"));
    bbCronogramaPPRA = new QPushButton(QStringLiteral("Cronograma do &PPRA"), this);
    bbCronogramaPPRA->setObjectName(QStringLiteral("bbCronogramaPPRA"));
    auto* bbConfirma = new QPushButton(QStringLiteral("&Confirma"), this);
    bbConfirma->setObjectName(QStringLiteral("bbConfirma"));
    auto* bbFecha = new QPushButton(QStringLiteral("&Fecha"), this);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    b->addWidget(bbCronogramaPCMSO);
    b->addWidget(bbCronogramaPPRA);
    b->addStretch();
    b->addWidget(bbConfirma);
    b->addWidget(bbFecha);
    l->addLayout(b);
    NavegacaoTeclas::instala(area);
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmRelCronograma::confirma);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    connect(bbCronogramaPPRA, &QPushButton::clicked, this, &TfrmRelCronograma::preencheCronogramas);
    connect(bbCronogramaPCMSO, &QPushButton::clicked, this, [this] {
        // Opens the editor just when the main window opened this listing; otherwise the click does
        // nothing.
        if (!ChamouDoPrincipal)
            return;
        TfrmCronogramaCad editor(m_dm, this);
        // The editor's print command leads to this same listing, so it is hidden here to keep the
        // two from opening each other in a chain.
        editor.escondeImpressao();
        editor.exec();
        // exec() returns once the editor is closed. Schedules may have been added or changed
        // there, so the list is read again.
        preencheCronogramas();
    });
    Geral::CriaFundo(this);
}

// An explicit hide() outlasts the dialog's own show(), so this can be called before the dialog is
// opened.
void TfrmRelCronograma::abertoPeloEditor()
{
    bbCronogramaPCMSO->hide();
    bbCronogramaPPRA->hide();
}

// The lists are loaded on the first show, and m_mostrado keeps a later one from resetting the
// choices and connecting the client signal a second time.
void TfrmRelCronograma::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado)
        return;
    m_mostrado = true;
    bbCronogramaPCMSO->setEnabled(m_dm.sessao().Direitos.VerifCronograma);
    Dialogos::protege([this] {
        Geral::ProcessaComboBoxClientes(cbCliente, true, m_dm);
        cbProfissional->clear();
        // Row 0 has no id attached. filtro() therefore tests for a row above 0 before it takes a
        // name and an id.
        cbProfissional->addItem(QStringLiteral("Todos"));
        for (const Cronogramas::Profissional& p : Cronogramas::profissionais(m_dm.dbTolvane()))
            cbProfissional->addItem(p.nome, p.id);
    });
    Geral::LigaAoClienteSelecionado(cbCliente, m_dm);
    // Connected after the client list is filled and linked, so that setup does not reload the
    // schedules repeatedly; the single call below loads them for the client that ended up
    // selected.
    connect(cbCliente, &QComboBox::currentIndexChanged, this, &TfrmRelCronograma::preencheCronogramas);
    preencheCronogramas();
}

void TfrmRelCronograma::preencheCronogramas()
{
    const int cliente = cbCliente->currentIndex() < 0 ? 0 : cbCliente->currentData().toInt();
    // Choosing between active and inactive clients makes sense just while no single client is
    // selected.
    cbConsiderarClientes->setEnabled(cliente == 0);
    Dialogos::protege([&] { m_entradas = L::entradas(m_dm.dbTolvane(), cliente); });
    cbCronograma->clear();
    cbCronograma->addItem(QStringLiteral("Todos"));
    for (const auto& e : m_entradas)
        cbCronograma->addItem(e.texto);
    cbCronograma->setCurrentIndex(0);
}

// Reads the widgets without changing anything, so it can be called at any time. An empty client
// box counts as client 0, with no name.
L::Filtro TfrmRelCronograma::filtro() const
{
    L::Filtro f;
    f.idCliente = cbCliente->currentIndex() < 0 ? 0 : cbCliente->currentData().toInt();
    f.nomeCliente = f.idCliente > 0 ? cbCliente->currentText() : QString();
    f.clientes = L::ConsiderarClientes(cbConsiderarClientes->currentIndex());
    const int c = cbCronograma->currentIndex() - 1;
    if (c >= 0 && c < m_entradas.size())
        f.cronograma = m_entradas[c];
    f.dataInicial = dtDataInicial->date();
    f.dataFinal = dtDataFinal->date();
    f.considerarFinal = cbConsiderar->currentIndex() == 1;
    f.analitico = cbAgrupamento->currentIndex() == 1;
    f.servico = L::Servico(cbImprimir->currentIndex());
    f.tipoAtividade = cbTipoAtividade->currentData().toString();
    f.profissional = cbProfissional->currentIndex() > 0 ? cbProfissional->currentText() : QString();
    f.idProfissional = cbProfissional->currentIndex() > 0 ? cbProfissional->currentData().toInt() : 0;
    f.situacao = L::Situacao(cbSituacao->currentIndex());
    return f;
}

void TfrmRelCronograma::confirma()
{
    // A date that is no date would drop its filter if read as blank.
    if (!Geral::DatasDigitadasValidas({ { dtDataInicial, QStringLiteral("Data Inicial Inválida") },
            { dtDataFinal, QStringLiteral("Data Final Inválida") } }))
        return;
    // Taken once, so rows, report and title describe the same choices.
    const L::Filtro f = filtro();
    Dialogos::protege([&] {
        Geral::Aguarde(QStringLiteral("Processando Relatório"));
        const auto linhas = L::linhas(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, f);
        // The wait message comes down before either the "no records" message or the preview opens.
        Geral::Aguarde(QString());
        if (linhas.isEmpty()) {
            Dialogos::erro(QStringLiteral("Não exsitem registros nestes parâmetros"));
            return;
        }
        zk::report::showPreview(
            ImpressaoCronogramas::listagem(linhas, f, QDateTime::currentDateTime()), L::tituloVisualizador(f));
    });
}
