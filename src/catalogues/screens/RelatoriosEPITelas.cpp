/*
 * Leads protective equipment sheets and service orders from their queries to the preview, by three
 * routes: sheets by client and sector, a checklist of employees with a confirmation step, and the
 * document of one medical record's employee, shown as its dialog opens. FichasEPI supplies the
 * rows or print entries and RelatoriosEPI composes them into documents. The employee checklist and
 * the record dialog share the two preview functions below. Database and preview work runs under
 * the error guard, whose false result the methods pass on to their callers.
 */
#include "catalogues/screens/RelatoriosEPITelas.h"

#include "catalogues/RelatoriosEPI.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "platform/common/Error.h"
#include "platform/grid/Edits.h"
#include "platform/report/view/PreviewView.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace F = FichasEPI;

namespace {

using Dialogos::protege;

} // namespace

namespace RelatoriosEPI {

// Composing and previewing share one guard, so false means that either of them failed.
bool mostraFichas(const QVector<F::Impressao>& lista, const QString& titulo)
{
    return protege([&] { zk::report::showPreview(fichas(lista), titulo); });
}

// Gathers what a service order needs beyond the print entries, the risks and the logo, before
// composing. All of it runs under one guard, so a failing query means no preview at all rather
// than orders with parts left out.
bool mostraOrdens(TDMBase& dm, const QVector<F::Impressao>& lista, const QString& titulo)
{
    return protege([&] {
        // Keyed by employee id, so ordens can find each entry's risks. An employee listed twice is
        // queried twice but keeps a single entry, as insert replaces the earlier one.
        QHash<int, QVector<F::Risco>> riscos;
        for (const auto& e : lista)
            riscos.insert(e.empregado.idEmpregado,
                F::riscosDoEmpregado(dm.dbTolvane(), e.empregado.idCliente, e.empregado.idSetor, e.empregado.idFuncao));
        // Only the value 1 asks for the logo; any other setting passes false to logoCliente.
        const bool mostrar = dm.parametros().usuario.MOSTRAR_LOGOTIPO_CLIENTE_PCMSO() == 1;
        const QByteArray logo = F::logoCliente(dm.dbTolvane(), dm.cliente().id(), mostrar);
        zk::report::showPreview(ordens(lista, riscos, logo), titulo);
    });
}

} // namespace RelatoriosEPI

// Equipment sheets --------------------------------------------------------

TfrmRelEPIs::TfrmRelEPIs(TDMBase& dm, QWidget* parent)
    : TelaOpcoesClienteSetor(dm, QStringLiteral("frmRelEPIs"), QStringLiteral("PPRA - Planilhas de EPIs"), parent)
{
    auto* bbConfirma = linhaBotoes(QStringLiteral("&Confirma"), "bbConfirma");

    preencheClientes(true);
    if (cbCliente->currentIndex() <= 0 && cbCliente->count() > 1)
        cbCliente->setCurrentIndex(1);
    // Loads the first sectors by hand. Connecting before this point would load them an extra time
    // when the index is set above.
    clienteMudou();
    // Connected after preencheClientes has bound the box, because clienteMudou reads the selected
    // client rather than the box and relies on it being the new one already.
    connect(cbCliente, &QComboBox::currentIndexChanged, this, &TfrmRelEPIs::clienteMudou);
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmRelEPIs::confirma);
}

void TfrmRelEPIs::clienteMudou()
{
    // The sectors of the chosen client ("Todos": of the client chosen before).
    recarregaSetores([&] { adicionaSetores(m_dm.cliente().id()); });
}

bool TfrmRelEPIs::confirma()
{
    const int cliente = cbCliente->currentData().toInt();
    // A named sector under "Todos" clients belongs to no sheet of theirs.
    const int setor = cbSetor->currentData().toInt();
    // Client 0 with sector 7 yields an empty list without a query, while client 0 with sector 0 is
    // queried with both ids at 0. The preview is opened even for an empty list.
    QVector<F::LinhaPlanilha> linhas;
    Geral::Aguarde(QStringLiteral("Processando Relatório"));
    if (!protege([&] {
            linhas = (cliente == 0 && setor != 0) ? QVector<F::LinhaPlanilha>()
                                                  : F::planilhas(m_dm.dbTolvane(), cliente, setor);
        }))
        return false;
    // Taken down before the preview opens, so the wait message does not stay up beside it.
    Geral::Aguarde(QString());
    return protege(
        [&] { zk::report::showPreview(RelatoriosEPI::planilhas(linhas), QStringLiteral("Planilhas de EPIs")); });
}

// Delivery sheets and service orders ----------------------------------------

TfrmRelatorioFicha_EPI::TfrmRelatorioFicha_EPI(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , ClienteAtual(dm.cliente().id())
{
    setObjectName(QStringLiteral("frmRelatorioFicha_EPI"));
    setWindowTitle(QStringLiteral("Fichas de EPI / Ordens de Serviço"));
    auto* l = new QVBoxLayout(this);
    auto* lCliente = new QLabel(this);
    lCliente->setObjectName(QStringLiteral("lCliente"));
    QString nome;
    // If the name cannot be read, the failure is shown and the dialog still opens, with the name
    // left blank in both labels.
    protege([&] { nome = Geral::RetornaRazaoCliente(dm.dbTolvane(), dm.cliente().id()).texto(); });
    lCliente->setText(nome);
    l->addWidget(lCliente);
    auto* lTitulo = new QLabel(QStringLiteral("Listagem de GERAL de Empregados - Cliente: ") + nome, this);
    lTitulo->setObjectName(QStringLiteral("lTituloLista"));
    l->addWidget(lTitulo);
    auto* procura = new QHBoxLayout;
    auto* edProcura = new QLineEdit(this);
    edProcura->setObjectName(QStringLiteral("edProcurar"));
    zk::grid::upperCaseEntry(edProcura);
    auto* lProcura = new QLabel(QStringLiteral("Procurar:"), this);
    lProcura->setBuddy(edProcura);
    procura->addWidget(lProcura);
    procura->addWidget(edProcura, 1);
    l->addLayout(procura);
    dbgEmpregados = new QTableWidget(0, 2, this);
    dbgEmpregados->setObjectName(QStringLiteral("dbgEmpregados"));
    dbgEmpregados->setHorizontalHeaderLabels({ QStringLiteral("Seleção"), QStringLiteral("Empregado") });
    dbgEmpregados->horizontalHeader()->setStretchLastSection(true);
    dbgEmpregados->verticalHeader()->hide();
    // Stops the text from being edited but not the boxes from being ticked, since a checkable item
    // toggles without opening an editor.
    dbgEmpregados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgEmpregados->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgEmpregados->setMinimumSize(520, 300);
    l->addWidget(dbgEmpregados, 1);
    auto* gb = new QGroupBox(QStringLiteral("Mostrar"), this);
    gb->setObjectName(QStringLiteral("rgTipo"));
    auto* lgb = new QHBoxLayout(gb);
    rbFicha = new QRadioButton(QStringLiteral("Ficha de Epi"), gb);
    rbFicha->setObjectName(QStringLiteral("rbFichaEpi"));
    rbOrdem = new QRadioButton(QStringLiteral("Ordem de Serviço"), gb);
    rbOrdem->setObjectName(QStringLiteral("rbOrdemServico"));
    rbFicha->setChecked(true);
    lgb->addWidget(rbFicha);
    lgb->addWidget(rbOrdem);
    l->addWidget(gb);
    auto* botoes = new QHBoxLayout;
    auto* bbTodos = botaoNomeado(this, QStringLiteral("&Selecionar Todos"), "bbSelecionarTodos");
    auto* bbLimpar = botaoNomeado(this, QStringLiteral("&Limpar Seleção"), "bbLimparSelecao");
    auto* bbImprime = botaoNomeado(this, QStringLiteral("&Imprime"), "bbImprime");
    auto* bbFecha = botaoNomeado(this, QStringLiteral("&Fecha"), "bbFecha");
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    botoes->addWidget(bbTodos);
    botoes->addWidget(bbLimpar);
    botoes->addStretch();
    botoes->addWidget(bbImprime);
    botoes->addWidget(bbFecha);
    l->addLayout(botoes);

    Geral::Aguarde(QStringLiteral("Processando Empregados..."));
    // Table row r and m_empregados[r] are the same employee, and both procura and imprime count on
    // it. Sorting the table or removing a row without doing the same to the list would print the
    // wrong people.
    protege([&] { m_empregados = F::empregadosAtivos(dm.dbTolvane(), dm.cliente().id()); });
    Geral::Aguarde(QString());
    dbgEmpregados->setRowCount(int(m_empregados.size()));
    for (int r = 0; r < m_empregados.size(); ++r) {
        auto* marca = new QTableWidgetItem;
        // The flags are set explicitly to make the cell tickable by the user. Each row gets this
        // item, which marcaTodos and imprime use without testing for null.
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        marca->setCheckState(Qt::Unchecked);
        dbgEmpregados->setItem(r, 0, marca);
        dbgEmpregados->setItem(r, 1, new QTableWidgetItem(m_empregados[r].nome));
    }
    // The confirmation step is held as a callable, so imprime depends only on its yes or no. This
    // one runs the dialog modally, and every way of closing it other than accepting counts as no.
    confirmacao = [this](const QVector<F::Impressao>& lista) {
        TfrmRelatorioFichaEpiSel sel(lista, this);
        return sel.exec() == QDialog::Accepted;
    };
    connect(edProcura, &QLineEdit::textChanged, this, &TfrmRelatorioFicha_EPI::procura);
    connect(bbTodos, &QPushButton::clicked, this, [this] { marcaTodos(true); });
    connect(bbLimpar, &QPushButton::clicked, this, [this] { marcaTodos(false); });
    connect(bbImprime, &QPushButton::clicked, this, &TfrmRelatorioFicha_EPI::imprime);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmRelatorioFicha_EPI::marcaTodos(bool marca)
{
    for (int r = 0; r < dbgEmpregados->rowCount(); ++r)
        dbgEmpregados->item(r, 0)->setCheckState(marca ? Qt::Checked : Qt::Unchecked);
}

// Moves to the first name that begins with the text, ignoring case: "mar" finds "Maria" but not
// "Ana Maria". With no match the current row stays where it was. Only the current cell moves; the
// ticks, which decide what is printed, are untouched.
void TfrmRelatorioFicha_EPI::procura(const QString& texto)
{
    const QString t = texto.toUpper();
    for (int r = 0; r < m_empregados.size(); ++r)
        if (m_empregados[r].nome.toUpper().startsWith(t)) {
            dbgEmpregados->setCurrentCell(r, 1);
            return;
        }
}

// Goes from the ticked rows to print entries, then to the confirmation and the chosen document. It
// returns false when there is nobody to print, when a step fails or when the user declines; the
// ticks are kept, so the user can adjust them and try again.
bool TfrmRelatorioFicha_EPI::imprime()
{
    // Tested apart from the tick check below, so a client without employees is not told to select
    // one.
    if (m_empregados.isEmpty()) {
        Dialogos::erro(QStringLiteral("Não existem registros nestes parâmetros"));
        return false;
    }
    QVector<F::Empregado> marcados;
    // Walks the list in row order, so the entries are requested in the order shown on screen, not
    // in the order of ticking.
    for (int r = 0; r < m_empregados.size(); ++r)
        if (dbgEmpregados->item(r, 0)->checkState() == Qt::Checked)
            marcados << m_empregados[r];
    if (marcados.isEmpty()) {
        Dialogos::erro(QStringLiteral("Você deve selecionar pelo menos um empregado."));
        return false;
    }
    QVector<F::Impressao> lista;
    Geral::Aguarde(QStringLiteral("Processando Seleção das Fichas de Epi / Ordens de Serviço..."));
    if (!protege([&] { lista = F::paraImprimir(m_dm.dbTolvane(), marcados, F::Documento::Lista); }))
        return false;
    Geral::Aguarde(QString());
    // Asked after the entries are built, so the user confirms the very list that will be printed.
    if (!confirmacao(lista))
        return false;
    // Both documents are composed from the same entries; the radio button decides only which
    // layout is used.
    if (rbOrdem->isChecked())
        return RelatoriosEPI::mostraOrdens(m_dm, lista, QStringLiteral("Listagem das Ordens de Serviço"));
    return RelatoriosEPI::mostraFichas(lista, QStringLiteral("Listagem das Fichas de Epi"));
}

void TfrmRelatorioFicha_EPI::done(int r)
{
    // The dialog closes even if the earlier client cannot be selected again, because the guard
    // keeps the failure from leaving this method.
    Dialogos::protege([&] { m_dm.cliente().seleciona(ClienteAtual); });
    QDialog::done(r);
}

// Shows the employees about to be printed and answers only through the dialog's result. The grid
// is read-only and has no tick boxes, so changing the choice means closing this and going back to
// the list.
TfrmRelatorioFichaEpiSel::TfrmRelatorioFichaEpiSel(const QVector<F::Impressao>& lista, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRelatorioFichaEpiSel"));
    setWindowTitle(QStringLiteral("Ficha de Epi/Ordem Serviço - Confirmação"));
    auto* l = new QVBoxLayout(this);
    auto* texto = new QLabel(QStringLiteral("Será(ão) impressa(s) a(s) ficha(s) de EPIs ou Ordem(ns) de Serviço para "
                                            "o(s) empregado(s) abaixo relacionado(s)"),
        this);
    texto->setWordWrap(true);
    l->addWidget(texto);
    auto* grade = new QTableWidget(int(lista.size()), 2, this);
    grade->setObjectName(QStringLiteral("dbgSelecionados"));
    grade->setHorizontalHeaderLabels({ QStringLiteral("Código"), QStringLiteral("Nome") });
    grade->horizontalHeader()->setStretchLastSection(true);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < lista.size(); ++r) {
        grade->setItem(r, 0, new QTableWidgetItem(QString::number(lista[r].empregado.idEmpregado)));
        grade->setItem(r, 1, new QTableWidgetItem(lista[r].empregado.nome));
    }
    l->addWidget(grade, 1);
    auto* botoes = new QHBoxLayout;
    auto* bbConfirma = botaoNomeado(this, QStringLiteral("C&onfirma"), "bbConfirma");
    // Lets Enter confirm.
    bbConfirma->setDefault(true);
    auto* bbFecha = botaoNomeado(this, QStringLiteral("&Fecha"), "bbFecha");
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    botoes->addStretch();
    botoes->addWidget(bbConfirma);
    botoes->addWidget(bbFecha);
    l->addLayout(botoes);
    connect(bbConfirma, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
}

// The record's printouts ------------------------------------------------------

TfrmRelatorioFichaRegistro::TfrmRelatorioFichaRegistro(TDMBase& dm, Documento documento, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_documento(documento)
{
    // The document kind sets the object name and title here, and later which preview processa
    // opens.
    const bool ficha = documento == Documento::Ficha;
    setObjectName(ficha ? QStringLiteral("frmRelatorioFICHAEPI") : QStringLiteral("frmRelatorioOrdemServico"));
    setWindowTitle(ficha ? QStringLiteral("Ficha de Controle de Entrega de EPIs Individual")
                         : QStringLiteral("Ordem de Serviços"));
    auto* l = new QVBoxLayout(this);
    auto* texto = new QLabel(QStringLiteral("Imprime o documento do empregado da ficha médica."), this);
    l->addWidget(texto);
    auto* bbFecha = botaoNomeado(this, QStringLiteral("&Fecha"), "bbFecha");
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    l->addWidget(bbFecha, 0, Qt::AlignRight);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns false without a preview when a query fails or when no employee is found for the record.
// On success the one employee goes through the same preview functions as a whole list would.
bool TfrmRelatorioFichaRegistro::processa()
{
    std::optional<F::Empregado> e;
    QVector<F::Impressao> lista;
    // The record's own employee, whatever client is selected.
    if (!protege([&] {
            // The optional must be tested before use, as a record may yield no employee.
            // paraImprimir takes a list, hence the list of one.
            e = F::empregadoDaFicha(m_dm.dbTolvane(), IdFicha);
            if (e)
                lista = F::paraImprimir(m_dm.dbTolvane(), { *e }, F::Documento::Ficha);
        })
        || !e)
        return false;
    Geral::Aguarde(QString());
    if (m_documento == Documento::Ficha)
        return RelatoriosEPI::mostraFichas(lista, QStringLiteral("Ficha de Controle de Entrega de EPIs Individual"));
    return RelatoriosEPI::mostraOrdens(m_dm, lista, QStringLiteral("Ordem de Serviços"));
}

// IdFicha must be set before the dialog is shown: with 0 or less nothing is scheduled and the
// dialog simply stays open until closed. A dialog can receive more than one show event, and
// m_feito keeps the document from being produced again.
void TfrmRelatorioFichaRegistro::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_feito || IdFicha <= 0)
        return;
    // Set before the timer fires, so a second show event in between does not schedule another run.
    m_feito = true;
    // Printed as it opens, then gone.
    QTimer::singleShot(0, this, [this] {
        // Runs from the event loop, once showEvent has returned, because the preview should not
        // open inside the show event. The result is not used: the dialog is accepted even when
        // nothing could be printed. If the dialog is destroyed first, the timer's call is dropped.
        processa();
        accept();
    });
}

// This class and the next only fix the document kind; the whole flow is in the shared base.
TfrmRelatorioFICHAEPI::TfrmRelatorioFICHAEPI(TDMBase& dm, QWidget* parent)
    : TfrmRelatorioFichaRegistro(dm, Documento::Ficha, parent)
{
}

TfrmRelatorioOrdemServico::TfrmRelatorioOrdemServico(TDMBase& dm, QWidget* parent)
    : TfrmRelatorioFichaRegistro(dm, Documento::Ordem, parent)
{
}
