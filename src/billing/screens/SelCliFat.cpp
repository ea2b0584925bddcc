/*
 * Lets the user tick the clients to be billed and shows the ticked ones for a last look. The
 * constructor offers the data module's clients to m_selecao and fills the grid from the rows it
 * gives back; guardaMarcas() carries the ticks the other way. The review dialog only displays a
 * list and changes nothing.
 */
#include "billing/screens/SelCliFat.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/ListaClientes.h"
#include "core/screens/SelecaoLista.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// Uses the selection returned by doPrograma(); the other constructor lets the caller supply one.
TfrmSelCliFat::TfrmSelCliFat(TDMBase& dm, QWidget* parent)
    : TfrmSelCliFat(dm, Faturamento::SelecaoClientes::doPrograma(), parent)
{
}

TfrmSelCliFat::TfrmSelCliFat(TDMBase& dm, Faturamento::SelecaoClientes& selecao, QWidget* parent)
    : QDialog(parent)
    , m_selecao(selecao)
{
    setObjectName(QStringLiteral("frmSelCliFat"));
    setWindowTitle(QStringLiteral("Seleção de Clientes para Faturar"));
    // The close button shows the review of the ticked clients first.
    auto ui = SelecaoLista::monta(
        this, QStringLiteral("dbgSelCli"), QStringLiteral("&Selecionar Todos"), QStringLiteral("Razão Social"), [this] {
            Geral::Aguarde(QStringLiteral("Processando seleção..."));
            // The ticks live in the grid until this call, so it has to come before marcados(), or
            // the review would miss the latest changes.
            guardaMarcas();
            Geral::Aguarde(QString());
            TfrmSelCliFatMens revisao(m_selecao.marcados(), this);
            revisao.exec();
            // Ends in done(), which stores the same ticks once more; the review cannot have
            // altered them.
            reject();
        });
    m_grade = ui.grade;
    if (auto* v = qobject_cast<QVBoxLayout*>(layout()))
        v->insertWidget(1, new QLabel(QStringLiteral("Cadastrados")));
    connect(ui.todos, &QPushButton::clicked, m_grade, [this] { SelecaoLista::marcaTodos(m_grade, true); });

    Geral::Aguarde(QStringLiteral("Processando clientes..."));
    QList<Faturamento::ClienteSelecao> oferecidos;
    // Clients are offered unticked, but the grid is filled from linhas(), so the ticks shown are
    // those m_selecao holds.
    for (const ListaClientes::Cliente& c : dm.mdClientes().clientes())
        oferecidos.append({ false, c.idCliente, c.razaoSocial });
    m_selecao.oferece(oferecidos);
    QList<SelecaoLista::Item> itens;
    for (const Faturamento::ClienteSelecao& c : m_selecao.linhas())
        itens.append({ c.IdCliente, c.RazaoSocial, c.Sel });
    SelecaoLista::preenche(m_grade, itens);
    Geral::Aguarde(QString());
}

// Passes on all rows and not just the ticked ones, so that removed ticks are recorded too: three
// clients with one ticked give three rows, one with its mark set.
void TfrmSelCliFat::guardaMarcas()
{
    QList<Faturamento::ClienteSelecao> linhas;
    for (const SelecaoLista::Item& i : SelecaoLista::todos(m_grade))
        linhas.append({ i.marcado, i.codigo, i.descricao });
    m_selecao.aplica(linhas);
}

// accept() and reject() both end here in QDialog, which makes this the one place to save the
// ticks.
void TfrmSelCliFat::done(int resultado)
{
    // There is no cancel: however it closes, the ticks stay as they are.
    guardaMarcas();
    QDialog::done(resultado);
}

// Copies the clients into a read-only grid during construction, so the list passed in is not
// needed afterwards. An empty list leaves only the headers.
TfrmSelCliFatMens::TfrmSelCliFatMens(const QList<Faturamento::ClienteSelecao>& marcados, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelCliFatMens"));
    setWindowTitle(QStringLiteral("Clientes selecionados para faturamento"));
    auto* v = new QVBoxLayout(this);
    auto* grade = new QTableWidget(int(marcados.size()), 2);
    grade->setObjectName(QStringLiteral("dbgSel"));
    grade->setHorizontalHeaderLabels({ QStringLiteral("Código"), QStringLiteral("Razão Social") });
    grade->horizontalHeader()->setStretchLastSection(true);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < marcados.size(); ++r) {
        grade->setItem(r, 0, new QTableWidgetItem(QString::number(marcados[r].IdCliente)));
        grade->setItem(r, 1, new QTableWidgetItem(marcados[r].RazaoSocial));
    }
    v->addWidget(grade);
    auto* fecha = new QPushButton(QStringLiteral("&Fecha"));
    fecha->setObjectName(QStringLiteral("bbFecha"));
    v->addWidget(fecha);
    connect(fecha, &QPushButton::clicked, this, &QDialog::accept);
}
