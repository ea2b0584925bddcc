/*
 * Lets the user choose a base year, an exam, a limit date and a set of employees, then programs
 * the complementary exams and previews the result. The constructor builds the form and loads the
 * years, exams and employees of the client selected at that moment. The marks live in
 * m_empregados, and the grid only displays them, row i standing for entry i. confirma checks the
 * input, passes a filter and the marked list to G::programa, and hands the outcome with the print
 * options to G::relatorio.
 */
#include "exam_reports/screens/ProgExCompTela.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralDatas.h"
#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "core/screens/DatasDigitadas.h"
#include "core/screens/NavegacaoTeclas.h"
#include "exam_reports/FiltroRelatorio.h"
#include "exam_reports/ProximoPeriodicoRelatorios.h"
#include "exam_reports/screens/ProximoPeriodicoElementos.h"
#include "pcmso/ExamesGrupo.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/view/PreviewView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace G = RelatoriosExames::ProgExComp;
using RelatoriosExames::Elementos::Espera;
using RelatoriosExames::Elementos::radios;
namespace Sql = zk::data::Sql;

namespace {

// White on green for the last base year, white on red otherwise.
void painel(QLabel* l, const QString& texto, bool valido)
{
    l->setText(texto);
    l->setStyleSheet(QStringLiteral("QLabel { color: white; background: %1; font-weight: bold; padding: 2px 8px; }")
                         .arg(valido ? QStringLiteral("#1b5e20") : QStringLiteral("#b71c1c")));
}

} // namespace

// The current company; the first one when none is chosen, as the main
// window's report openers do.
int TfrmRelProgExComp::empresa() const
{
    return m_dm.sessao().IdEmpresaSel > 0 ? m_dm.sessao().IdEmpresaSel : 1;
}

// All widgets are created before any data is read, because the loading at the end writes into
// them. The client id is fixed here and used for the whole life of the form.
TfrmRelProgExComp::TfrmRelProgExComp(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_idCliente(dm.cliente().id())
{
    setObjectName(QStringLiteral("frmRelProgExComp"));
    setWindowTitle(QStringLiteral("Programação de Exames"));
    auto* raiz = new QHBoxLayout(this);
    auto* esquerda = new QVBoxLayout;
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    pCliente = new QLabel(this);
    pCliente->setObjectName(QStringLiteral("pCliente"));
    form->addRow(QStringLiteral("Cliente"), pCliente);
    auto* linhaAno = new QHBoxLayout;
    cbAnoBase = new QComboBox(this);
    cbAnoBase->setObjectName(QStringLiteral("cbAnoBase"));
    pAnoBasePCMSO = new QLabel(this);
    pAnoBasePCMSO->setObjectName(QStringLiteral("pAnoBasePCMSO"));
    linhaAno->addWidget(cbAnoBase);
    linhaAno->addWidget(pAnoBasePCMSO);
    linhaAno->addStretch();
    form->addRow(QStringLiteral("Ano Base"), linhaAno);
    pRazaoCliente = new QLabel(this);
    pRazaoCliente->setObjectName(QStringLiteral("pRazaoCliente"));
    pPeriodoPPRA_PCMSO = new QLabel(this);
    pPeriodoPPRA_PCMSO->setObjectName(QStringLiteral("pPeriodoPPRA_PCMSO"));
    form->addRow(QStringLiteral("Razão Social"), pRazaoCliente);
    form->addRow(QStringLiteral("Programa"), pPeriodoPPRA_PCMSO);
    cbExame = new QComboBox(this);
    cbExame->setObjectName(QStringLiteral("cbExame"));
    cbExame->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    form->addRow(QStringLiteral("Exame"), cbExame);
    edtDataLimite = new zk::grid::DateEdit(this);
    edtDataLimite->setObjectName(QStringLiteral("edtDataLimite"));
    form->addRow(QStringLiteral("Data Limite:"), edtDataLimite);
    esquerda->addLayout(form);
    auto* opcoes = new QHBoxLayout;
    // confirma casts the checked ids of these two groups straight to G::Agrupar and G::SelExame,
    // so the order of the items and the values of those enums must change together.
    opcoes->addWidget(radios(this, "rgAgrupar", QStringLiteral("Agrupar por"),
        { QStringLiteral("Empregado"), QStringLiteral("Exame"), QStringLiteral("Setor") }, rgAgrupar));
    opcoes->addWidget(radios(this, "rgSelExame", QStringLiteral("Considerar os Exames Complementares"),
        { QStringLiteral("Todos"), QStringLiteral("Genéricos"), QStringLiteral("Laboratoriais") }, rgSelExame));
    esquerda->addLayout(opcoes);
    cgPendentes = new QCheckBox(QStringLiteral("Incluir Fichas Aguardando Resultado"), this);
    cgPendentes->setObjectName(QStringLiteral("cgPendentes"));
    cgConvocacao = new QCheckBox(QStringLiteral("Imprimir a Convocação"), this);
    cgConvocacao->setObjectName(QStringLiteral("cgConvocacao"));
    auto* linhaHora = new QHBoxLayout;
    lDataHora = new QLabel(QStringLiteral("Data e Hora do Atendimento:"), this);
    lDataHora->setObjectName(QStringLiteral("lDataHora"));
    edtDataHora = new QLineEdit(this);
    edtDataHora->setObjectName(QStringLiteral("edtDataHora"));
    edtDataHora->setMaxLength(60);
    lDataHora->setBuddy(edtDataHora);
    linhaHora->addSpacing(20);
    linhaHora->addWidget(lDataHora);
    linhaHora->addWidget(edtDataHora, 1);
    cgImprimirComoListagem = new QCheckBox(QStringLiteral("Imprimir como listagem analítica"), this);
    cgImprimirComoListagem->setObjectName(QStringLiteral("cgImprimirComoListagem"));
    cgMostraValores = new QCheckBox(QStringLiteral("Mostrar Valores"), this);
    cgMostraValores->setObjectName(QStringLiteral("cgMostraValores"));
    for (QWidget* w : std::initializer_list<QWidget*> { cgPendentes, cgConvocacao })
        esquerda->addWidget(w);
    esquerda->addLayout(linhaHora);
    esquerda->addWidget(cgImprimirComoListagem);
    esquerda->addWidget(cgMostraValores);
    esquerda->addStretch();
    auto* botoes = new QHBoxLayout;
    auto* bbConfirma = new QPushButton(QStringLiteral("&Confirma"), this);
    bbConfirma->setObjectName(QStringLiteral("bbConfirma"));
    auto* fecha = new QPushButton(QStringLiteral("&Fecha"), this);
    fecha->setObjectName(QStringLiteral("bbFecha"));
    botoes->addWidget(bbConfirma);
    botoes->addStretch();
    botoes->addWidget(fecha);
    esquerda->addLayout(botoes);
    raiz->addLayout(esquerda, 1);

    auto* direita = new QVBoxLayout;
    auto* lPesquisa = new QLabel(QStringLiteral("Pesquisa"), this);
    mePesquisa = new QLineEdit(this);
    mePesquisa->setObjectName(QStringLiteral("mePesquisa"));
    lPesquisa->setBuddy(mePesquisa);
    auto* linhaPesquisa = new QHBoxLayout;
    linhaPesquisa->addWidget(lPesquisa);
    linhaPesquisa->addWidget(mePesquisa, 1);
    direita->addLayout(linhaPesquisa);
    vdbGrid = new QTableWidget(0, 2, this);
    vdbGrid->setObjectName(QStringLiteral("vdbGrid"));
    vdbGrid->setHorizontalHeaderLabels({ QStringLiteral("Seleção"), QStringLiteral("Empregado") });
    vdbGrid->horizontalHeader()->setStretchLastSection(true);
    vdbGrid->verticalHeader()->hide();
    vdbGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    vdbGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vdbGrid->setMinimumWidth(420);
    direita->addWidget(vdbGrid, 1);
    auto* linhaSel = new QHBoxLayout;
    auto* bbTodos = new QPushButton(QStringLiteral("&Selecionar Todos"), this);
    bbTodos->setObjectName(QStringLiteral("bbSelecionarTodos"));
    auto* bbLimpa = new QPushButton(QStringLiteral("&Limpar Seleção"), this);
    bbLimpa->setObjectName(QStringLiteral("bbLimparSelecao"));
    linhaSel->addWidget(bbTodos);
    linhaSel->addWidget(bbLimpa);
    direita->addLayout(linhaSel);
    raiz->addLayout(direita, 1);
    NavegacaoTeclas::instala(this);

    // toggled reports changes only, so the starting state, with cgConvocacao unchecked, has to be
    // set by hand.
    lDataHora->setVisible(false);
    edtDataHora->setVisible(false);
    connect(cgConvocacao, &QCheckBox::toggled, lDataHora, &QWidget::setVisible);
    connect(cgConvocacao, &QCheckBox::toggled, edtDataHora, &QWidget::setVisible);
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmRelProgExComp::confirma);
    connect(bbTodos, &QPushButton::clicked, this, [this] { selecionaTodos(true); });
    connect(bbLimpa, &QPushButton::clicked, this, [this] { selecionaTodos(false); });
    connect(mePesquisa, &QLineEdit::textEdited, this, &TfrmRelProgExComp::pesquisa);
    // The row number is used directly as an index into m_empregados. This holds because the grid
    // is filled in list order and sorting is not turned on; a sortable grid would need the index
    // stored in its items.
    connect(vdbGrid, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        auto& e = m_empregados[linha];
        e.selecionado = !e.selecionado;
        vdbGrid->item(linha, 0)->setText(e.selecionado ? QStringLiteral("S") : QStringLiteral("N"));
    });

    // Show: the client's PCMSO context, the years, the exams and the employees.
    Dialogos::protege([&] {
        auto& c = m_dm.dbTolvane();
        m_ultimoAnoBase = Geral2::ContextoPCMSO(c, m_idCliente).anoBase;
        pCliente->setText(QStringLiteral("%1 - %2").arg(m_idCliente).arg(m_dm.cliente().razaoSocial()));
        // Years start at 2017: a last base year of 2019 offers 2017, 2018 and 2019. With 2016 or
        // earlier the list stays empty and confirma goes no further.
        if (m_ultimoAnoBase > 2016)
            for (int ano = 2017; ano <= m_ultimoAnoBase; ++ano)
                cbAnoBase->addItem(QString::number(ano), ano);
        // The current year is preselected when it is listed, otherwise the first entry is.
        const int i = cbAnoBase->findData(QDate::currentDate().year());
        cbAnoBase->setCurrentIndex(i >= 0 ? i : 0);
        cbExame->addItem(QStringLiteral("Todos"), QString());
        for (const ExamesGrupo::Disponivel& e : ExamesGrupo::examesDisponiveis(c, empresa()))
            cbExame->addItem(e.descricao, e.codigo);
        carregaEmpregados();
        processaAnoBase();
    });
    // activated fires only when the user picks an entry, so filling the list does not trigger it
    // and the first call is made explicitly above.
    connect(cbAnoBase, &QComboBox::activated, this, &TfrmRelProgExComp::processaAnoBase);
    edtDataLimite->setFocus();
}

// Fills the list and the grid together, one row per entry in the same order, which the other
// methods rely on when they use a row as an index. The wait object lasts until the method returns.
void TfrmRelProgExComp::carregaEmpregados()
{
    Espera espera;
    m_empregados = G::empregados(m_dm.dbTolvane(), m_idCliente, Geral::progressoDaEspera());
    vdbGrid->setRowCount(int(m_empregados.size()));
    for (int i = 0; i < m_empregados.size(); ++i) {
        vdbGrid->setItem(i, 0, new QTableWidgetItem(QStringLiteral("N")));
        vdbGrid->setItem(i, 1, new QTableWidgetItem(m_empregados[i].nome));
    }
    vdbGrid->resizeColumnToContents(0);
}

// Sets m_anoEscolhido from the list and refreshes the labels that depend on it. With an empty list
// the data converts to 0, so the panel shows "NULO" and the method returns before touching the
// other labels.
void TfrmRelProgExComp::processaAnoBase()
{
    m_anoEscolhido = cbAnoBase->currentData().toInt();
    if (m_anoEscolhido <= 0) {
        painel(pAnoBasePCMSO, QStringLiteral("NULO"), false);
        return;
    }
    if (m_anoEscolhido == m_ultimoAnoBase)
        painel(pAnoBasePCMSO, QString::number(m_anoEscolhido), true);
    else if (m_anoEscolhido < m_ultimoAnoBase)
        painel(pAnoBasePCMSO, QString::number(m_anoEscolhido), false);
    else
        painel(pAnoBasePCMSO, QStringLiteral("NULO"), false);
    Dialogos::protege([&] {
        auto& c = m_dm.dbTolvane();
        pRazaoCliente->setText(m_dm.cliente().razaoSocial());
        // Only the start of the period is used; the end shown is one year later. A start in March
        // 2020 prints that month with 2020 and then again with 2021. An invalid start clears the
        // label.
        const auto p
            = Geral2::RetornaPeriodoCronogramaPCMSOPPRA(c, QStringLiteral("PCMSO"), m_idCliente, m_anoEscolhido);
        pPeriodoPPRA_PCMSO->setText(p.inicio.isValid()
                ? QStringLiteral("Período: %1/%2 A %3/%4")
                      .arg(Geral::MesExtenso(p.inicio.month()).toUpper())
                      .arg(p.inicio.year())
                      .arg(Geral::MesExtenso(p.inicio.addYears(1).month()).toUpper())
                      .arg(p.inicio.addYears(1).year())
                : QString());
    });
}

// Moves the highlight to the first employee whose name begins with the text, without marking
// anyone. The comparison is case-sensitive against the name as loaded, so only the typed text is
// put in capitals. An empty text matches the first row, and no match leaves the highlight where it
// was.
void TfrmRelProgExComp::pesquisa(const QString& texto)
{
    const QString t = texto.toUpper();
    // setText does not emit textEdited, so this does not call the method again.
    if (t != texto)
        mePesquisa->setText(t);
    for (int i = 0; i < m_empregados.size(); ++i)
        if (m_empregados[i].nome.startsWith(t)) {
            vdbGrid->selectRow(i);
            vdbGrid->scrollToItem(vdbGrid->item(i, 1));
            return;
        }
}

// Changes the flag and the cell together: the flag is what confirma counts and passes on, the cell
// is what the user sees.
void TfrmRelProgExComp::selecionaTodos(bool selecionado)
{
    for (int i = 0; i < m_empregados.size(); ++i) {
        m_empregados[i].selecionado = selecionado;
        vdbGrid->item(i, 0)->setText(selecionado ? QStringLiteral("S") : QStringLiteral("N"));
    }
}

// Returns true only when the preview step went through; every refusal, cancellation, empty result
// or failure gives false. The cheap checks come first, so the database selection starts only with
// accepted input.
bool TfrmRelProgExComp::confirma()
{
    if (!Geral::DatasDigitadasValidas({ { edtDataLimite, QStringLiteral("Data Limite Inválida") } }))
        return false;
    // Reads the year again from the list, because a change made by code does not fire activated
    // and would leave m_anoEscolhido behind.
    processaAnoBase();
    if (m_anoEscolhido <= 0 || m_ultimoAnoBase <= 2016)
        return false;
    int selecionados = 0;
    for (const auto& e : m_empregados)
        selecionados += e.selecionado ? 1 : 0;
    // G::recusa returns a message when the combination is not accepted, and nothing when it is. It
    // receives whether the chosen year is the last one, the convocation option with its date text,
    // and the number of marked employees.
    if (const auto recusa
        = G::recusa(m_anoEscolhido == m_ultimoAnoBase, cgConvocacao->isChecked(), edtDataHora->text(), selecionados)) {
        Dialogos::erro(*recusa);
        return false;
    }
    G::Filtro f;
    f.idEmpresa = empresa();
    f.anoBase = m_anoEscolhido;
    f.dataLimite = edtDataLimite->date();
    f.exame = cbExame->currentIndex() > 0 ? cbExame->currentText() : QString();
    f.selExame = static_cast<G::SelExame>(rgSelExame->checkedId());
    f.pendentes = cgPendentes->isChecked();
    // The data module's date is preferred, with the computer's clock as the fallback. The same
    // value goes to the printing below, so the selection and the report agree on the day even if
    // midnight passes between them.
    f.hoje = m_dm.Data_Atual.isValid() ? m_dm.Data_Atual.date() : QDate::currentDate();
    G::Resultado r;
    if (!Dialogos::protege([&] {
            // The wait object lives inside the guarded function, so it is gone before any of the
            // messages below, and also before a failure is handled.
            Espera espera;
            r = G::programa(m_dm.dbTolvane(), f, m_empregados, Geral::progressoDaEspera());
        }))
        return false;
    // Tested before the empty case, because a cancelled run may already hold some lines, and these
    // must not be printed as a full result.
    if (r.cancelado) {
        Dialogos::informacao(RelatoriosExames::ProcessoCancelado, QStringLiteral("Atenção"));
        return false;
    }
    if (r.linhas.isEmpty()) {
        Dialogos::informacao(RelatoriosExames::SemRegistros, QStringLiteral("Atenção"));
        return false;
    }
    // These options reach only the report and its title. The selection above is already done and
    // does not depend on them.
    G::Saida s;
    s.agrupar = static_cast<G::Agrupar>(rgAgrupar->checkedId());
    s.convocacao = cgConvocacao->isChecked();
    s.mostraValores = cgMostraValores->isChecked();
    s.analitico = cgImprimirComoListagem->isChecked();
    s.dataHora = edtDataHora->text();
    s.idCliente = m_idCliente;
    // Building and previewing have their own guard, so a failure here also ends in false.
    return Dialogos::protege([&] {
        auto imp
            = RelatoriosExames::impressao(m_dm.dbTolvane(), empresa(), m_dm.sessao().IdUsuarioSel, { m_idCliente });
        imp.hoje = f.hoje;
        zk::report::showPreview(G::relatorio(r, s, imp), G::titulo(s));
    });
}
