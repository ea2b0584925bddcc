/*
 * Lists the client's employees, lets the operator tick some of them, asks for confirmation in a
 * second dialog and shows their PPP report. The ticks are kept in the grid alone: imprime matches
 * them to m_empregados by employee id, opens TfrmRelatorioPPPSel and passes pairs of client and
 * employee to ProcessaPPP::processa. That function checks the user's right, prepares the report
 * and opens the preview. The service registered under "PPP.ProcessarPPP" goes straight to it, for
 * one employee and without the two dialogs.
 */
#include "ltcat_ppp/screens/RelatorioPPP.h"

#include "core/Aguarde.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "core/RegistroServicos.h"
#include "core/screens/NavegacaoTeclas.h"
#include "core/screens/SelecaoLista.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/Edits.h"
#include "platform/report/view/PreviewView.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// In a dialog Qt makes push buttons autoDefault, so Enter could press one of them while the
// operator is in another field. Turning it off leaves Enter to a button that is made the default
// explicitly.
QPushButton* botao(QWidget* pai, QLayout* l, const QString& texto, const char* nome)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    l->addWidget(b);
    return b;
}

} // namespace

namespace ProcessaPPP {

// The dialog and the registered service both come through here, so the check of the right covers
// both. The result is true only when the report was prepared and the preview ran without a caught
// error.
bool processa(TDMBase& dm, const QList<RelatorioPpp::Par>& empregados, const QDate& emissao, QWidget* pai)
{
    (void)pai;
    // The PPP shows the employee's NIT, CTPS, birth date and accidents.
    if (!dm.sessao().Direitos.VerifRelPPP) {
        Dialogos::erro(QString::fromUtf8(kSemDireito));
        return false;
    }
    const auto& s = dm.sessao();
    RelatorioPpp::Entrada e { s.IdEmpresaSel, s.IdUsuarioSel, empregados, emissao };
    zk::report::PreparedReport r;
    Geral::Aguarde(QStringLiteral("Processando Empregados..."));
    // The report is prepared and shown in two guarded steps, which is why r is declared outside.
    // The wait notice ends between them, whether or not the first step succeeded, and a failure
    // there skips the preview.
    const bool feito = Dialogos::protege([&] { r = RelatorioPpp::relatorio(dm.dbTolvane(), e); });
    Geral::Aguarde(QString());
    if (!feito)
        return false;
    return Dialogos::protege([&] { zk::report::showPreview(r, QStringLiteral("Relatório DO PPP")); });
}

// Makes the PPP of one employee available by name. The name and the parameter list are what
// callers depend on, so a change to either must be made on their side too.
void registraServico()
{
    Servicos::registra<void(int idCliente, int idEmpregado, QWidget* pai)>(
        QStringLiteral("PPP.ProcessarPPP"), [](int idCliente, int idEmpregado, QWidget* pai) {
            // Without a TDMBase instance the call does nothing. The list holds a single pair, and
            // the null date is passed on as the issue date.
            if (TDMBase* dm = TDMBase::instancia())
                processa(*dm, { { idCliente, idEmpregado } }, QDate(), pai);
        });
}

} // namespace ProcessaPPP

TfrmRelatorioPPP::TfrmRelatorioPPP(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_cliente(dm.cliente().id())
{
    setObjectName(QStringLiteral("TfrmRelatorioPPP"));
    setWindowTitle(QStringLiteral("Relatório do PPP"));
    // Read once and kept, because the list title is composed with it again at each change of
    // filter. If the lookup fails, the dialog still opens without the name.
    Dialogos::protege([&] { m_nomeCliente = Geral::RetornaRazaoCliente(dm.dbTolvane(), m_cliente).texto(); });
    auto* l = new QVBoxLayout(this);

    auto* linhaCliente = new QHBoxLayout;
    auto* rotCliente = new QLabel(QStringLiteral("Cliente"), this);
    auto* lCliente = new QLabel(m_nomeCliente, this);
    lCliente->setObjectName(QStringLiteral("lCliente"));
    lCliente->setStyleSheet(QStringLiteral("font-weight: bold"));
    linhaCliente->addWidget(rotCliente);
    linhaCliente->addWidget(lCliente, 1);
    l->addLayout(linhaCliente);

    auto* opcoes = new QHBoxLayout;
    auto* gb = new QGroupBox(QStringLiteral("Mostrar empregados"), this);
    gb->setObjectName(QStringLiteral("rgMostrar"));
    auto* lgb = new QHBoxLayout(gb);
    rbDemitidos = new QRadioButton(QStringLiteral("Demitidos"), gb);
    rbDemitidos->setObjectName(QStringLiteral("rbDemitidos"));
    rbTodos = new QRadioButton(QStringLiteral("Todos"), gb);
    rbTodos->setObjectName(QStringLiteral("rbTodos"));
    // Set before the toggled handler is connected further down, so it loads nothing yet.
    rbDemitidos->setChecked(true);
    lgb->addWidget(rbDemitidos);
    lgb->addWidget(rbTodos);
    opcoes->addWidget(gb);
    auto* rotEmissao = new QLabel(QStringLiteral("Data de Emissão"), this);
    dtEmissao = new zk::grid::DateEdit(this);
    dtEmissao->setObjectName(QStringLiteral("dtEmissao"));
    dtEmissao->setDate(QDate::currentDate());
    rotEmissao->setBuddy(dtEmissao);
    opcoes->addStretch();
    opcoes->addWidget(rotEmissao);
    opcoes->addWidget(dtEmissao);
    l->addLayout(opcoes);

    auto* procuraL = new QHBoxLayout;
    edProcurar = new QLineEdit(this);
    edProcurar->setObjectName(QStringLiteral("edProcurar"));
    zk::grid::upperCaseEntry(edProcurar);
    auto* rotProcura = new QLabel(QStringLiteral("Procurar:"), this);
    rotProcura->setBuddy(edProcurar);
    procuraL->addWidget(rotProcura);
    procuraL->addWidget(edProcurar, 1);
    l->addLayout(procuraL);

    lTituloLista = new QLabel(this);
    lTituloLista->setObjectName(QStringLiteral("lTituloLista"));
    lTituloLista->setStyleSheet(QStringLiteral("font-weight: bold"));
    l->addWidget(lTituloLista);
    // The shared check list's columns: the tick, the code (kept hidden: the
    // list shows the tick and the name) and the name.
    dbgEmpregados = new QTableWidget(0, 3, this);
    dbgEmpregados->setObjectName(QStringLiteral("dbgEmpregados"));
    dbgEmpregados->setHorizontalHeaderLabels(
        { QStringLiteral("Seleção"), QStringLiteral("Código"), QStringLiteral("Empregado") });
    dbgEmpregados->setColumnHidden(1, true);
    dbgEmpregados->horizontalHeader()->setStretchLastSection(true);
    dbgEmpregados->verticalHeader()->hide();
    dbgEmpregados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgEmpregados->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgEmpregados->setAlternatingRowColors(true);
    dbgEmpregados->setMinimumSize(560, 320);
    l->addWidget(dbgEmpregados, 1);

    auto* botoes = new QHBoxLayout;
    auto* bbTodos = botao(this, botoes, QStringLiteral("&Selecionar Todos"), "bbSelecionarTodos");
    auto* bbLimpar = botao(this, botoes, QStringLiteral("&Limpar Seleção"), "bbLimparSelecao");
    botoes->addStretch();
    auto* bbImprime = botao(this, botoes, QStringLiteral("&Imprime"), "bbImprime");
    auto* bbFecha = botao(this, botoes, QStringLiteral("&Fecha"), "bbFecha");
    l->addLayout(botoes);

    NavegacaoTeclas::instala(this);
    // The two radio buttons exclude each other, so this one toggles on a change in either
    // direction and a single connection is enough.
    connect(rbDemitidos, &QRadioButton::toggled, this, [this] { processaEmpregado(); });
    connect(edProcurar, &QLineEdit::textChanged, this, [this](const QString& t) {
        // An empty search counts as -1, like a search without a result, and the current row then
        // stays. The cell chosen is in column 2, the name, as column 1 is hidden.
        if (const int r = t.isEmpty() ? -1 : SelecaoLista::procura(dbgEmpregados, t); r >= 0)
            dbgEmpregados->setCurrentCell(r, 2);
    });
    // A click on a row's cell ticks or unticks it.
    connect(dbgEmpregados, &QTableWidget::cellClicked, this, [this](int r, int) {
        // The clicked column is ignored, so a click on the name works too. This relies on each row
        // having an item in column 0, which comes from SelecaoLista::preenche.
        QTableWidgetItem* i = dbgEmpregados->item(r, 0);
        i->setCheckState(i->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    connect(bbTodos, &QPushButton::clicked, this, [this] { SelecaoLista::marcaTodos(dbgEmpregados, true); });
    connect(bbLimpar, &QPushButton::clicked, this, [this] { SelecaoLista::marcaTodos(dbgEmpregados, false); });
    connect(bbImprime, &QPushButton::clicked, this, &TfrmRelatorioPPP::imprime);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    // The first load uses the radio buttons, the title and the grid, so it has to come after all
    // of them are built.
    processaEmpregado();
    resize(760, 600);
}

// Reloads the title and the grid for the chosen filter. Each item is created unticked, so a change
// of filter starts a new selection.
void TfrmRelatorioPPP::processaEmpregado()
{
    const bool demitidos = rbDemitidos->isChecked();
    lTituloLista->setText((demitidos ? QStringLiteral("Listagem de Empregados DEMITIDOS - Cliente: ")
                                     : QStringLiteral("Listagem de GERAL de Empregados - Cliente: "))
        + m_nomeCliente);
    Geral::Aguarde(QStringLiteral("Processando Empregados..."));
    // Cleared before the read, so that a failed query gives an empty list and not the employees of
    // the former filter under the new title. imprime then stops at its first check.
    m_empregados.clear();
    Dialogos::protege([&] { m_empregados = RelatorioPpp::empregados(m_dm.dbTolvane(), m_cliente, demitidos); });
    QList<SelecaoLista::Item> itens;
    for (const RelatorioPpp::Empregado& e : std::as_const(m_empregados))
        itens.append({ e.idEmpregado, e.nome, false });
    // The old rows and their items go first, so no tick of the former list remains.
    dbgEmpregados->setRowCount(0);
    SelecaoLista::preenche(dbgEmpregados, itens);
    Geral::Aguarde(QString());
}

// Gives true only when the report was shown. An empty list, no tick, a cancelled confirmation or a
// failure in processa gives false.
bool TfrmRelatorioPPP::imprime()
{
    if (m_empregados.isEmpty()) {
        Dialogos::erro(QStringLiteral("Não existem registros nestes parâmetros"));
        return false;
    }
    QList<RelatorioPpp::Empregado> marcados;
    // The grid gives back codes, so each ticked one is looked up in m_empregados to get the whole
    // record, whose client id is needed for the pairs below. If ticados gives 12 and then 5,
    // marcados holds those two employees in that order.
    for (const SelecaoLista::Item& i : SelecaoLista::ticados(dbgEmpregados))
        for (const RelatorioPpp::Empregado& e : std::as_const(m_empregados))
            if (e.idEmpregado == i.codigo)
                marcados << e;
    if (marcados.isEmpty()) {
        Dialogos::erro(QStringLiteral("Você deve selecionar pelo menos um empregado."));
        return false;
    }
    // The confirmation gives back no more than accepted or not. The pairs are built from marcados,
    // so the sorting done in that dialog has no effect on the order passed to the report.
    TfrmRelatorioPPPSel sel(marcados, this);
    if (sel.exec() != QDialog::Accepted)
        return false;
    QList<RelatorioPpp::Par> pares;
    for (const RelatorioPpp::Empregado& e : std::as_const(marcados))
        pares.append({ e.idCliente, e.idEmpregado });
    return ProcessaPPP::processa(m_dm, pares, dtEmissao->date(), this);
}

// Shows the ticked employees by name for a last look before printing. It changes no data; the
// caller goes by the result of exec().
TfrmRelatorioPPPSel::TfrmRelatorioPPPSel(const QList<RelatorioPpp::Empregado>& selecionados, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmRelatorioPPPSel"));
    setWindowTitle(QStringLiteral("Relatório do PPP - Confirmação"));
    auto* l = new QVBoxLayout(this);
    auto* texto = new QLabel(
        QStringLiteral("Será impresso o relatório do PPP para o(s) empregado(s) abaixo relacionado(s)"), this);
    texto->setWordWrap(true);
    l->addWidget(texto);
    // A copy is sorted, because the list received is const and belongs to the caller.
    QList<RelatorioPpp::Empregado> lista = selecionados;
    // Employees with equal names keep the order in which they were passed in.
    std::stable_sort(
        lista.begin(), lista.end(), [](const RelatorioPpp::Empregado& a, const RelatorioPpp::Empregado& b) {
            return Geral::MenorTexto(a.nome, b.nome);
        });
    auto* grade = new QTableWidget(int(lista.size()), 2, this);
    grade->setObjectName(QStringLiteral("dbgSelecionados"));
    grade->setHorizontalHeaderLabels({ QStringLiteral("Código"), QStringLiteral("Nome") });
    grade->horizontalHeader()->setStretchLastSection(true);
    grade->verticalHeader()->hide();
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The grid was created with one row for each employee, so every setItem finds its row. The
    // table takes ownership of the items, and none has to be deleted here.
    for (int r = 0; r < lista.size(); ++r) {
        grade->setItem(r, 0, new QTableWidgetItem(QString::number(lista[r].idEmpregado)));
        grade->setItem(r, 1, new QTableWidgetItem(lista[r].nome));
    }
    l->addWidget(grade, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    auto* bbConfirma = botao(this, botoes, QStringLiteral("C&onfirma"), "bbConfirma");
    // Enter confirms, as this button alone is made the default after botao has turned autoDefault
    // off.
    bbConfirma->setDefault(true);
    auto* bbFecha = botao(this, botoes, QStringLiteral("&Fecha"), "bbFecha");
    l->addLayout(botoes);
    connect(bbConfirma, &QPushButton::clicked, this, &QDialog::accept);
    // Closing with Esc also rejects, and imprime then returns without preparing the report.
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    resize(520, 360);
}
