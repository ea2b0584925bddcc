/*
 * Lets the user tick and order annexes for the current client, working on m_itens, a list in
 * memory that the grid shows in full or reduced to the ticked rows. processa reads that list from
 * the database and mostra draws it; the constructor does neither, so processa has to be called to
 * fill the grid. Edits live in the grid cells until leGrade copies them back, which happens before
 * a search and before a save. The two classes at the end only fix the list, the ordering choice
 * and the object name.
 */
#include "documents/screens/AnexosSelecao.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "documents/screens/AnexosCad.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace S = AnexosSel;

// Builds the button row but wires only "Fecha". The caller connects the other two and adds the
// returned layout to its own, which then takes ownership of it.
RodapeSelecao rodapeSelecao(QDialog* d)
{
    RodapeSelecao r { new QHBoxLayout, new QPushButton(QStringLiteral("Cadastro"), d),
        new QPushButton(QStringLiteral("&Confirma"), d) };
    r.cadastro->setObjectName(QStringLiteral("bbCadastro"));
    r.confirma->setObjectName(QStringLiteral("bbConfirma"));
    auto* fecha = new QPushButton(QStringLiteral("&Fecha"), d);
    fecha->setObjectName(QStringLiteral("bbFecha"));
    r.layout->addWidget(r.cadastro);
    r.layout->addStretch();
    r.layout->addWidget(r.confirma);
    r.layout->addWidget(fecha);
    QObject::connect(fecha, &QPushButton::clicked, d, &QDialog::reject);
    return r;
}

AnexosSelecao::AnexosSelecao(TDMBase& dm, S::Lista lista, bool ordemPersonalizada, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_lista(lista)
    , m_ordemPersonalizada(ordemPersonalizada)
{
    setWindowTitle(QStringLiteral("Anexos - Seleção"));
    auto* v = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* lProcura = new QLabel(QStringLiteral("Texto a procurar:"), this);
    edtProcura = new QLineEdit(this);
    edtProcura->setObjectName(QStringLiteral("edtProcura"));
    edtProcura->setPlaceholderText(QStringLiteral("início da descrição"));
    lProcura->setBuddy(edtProcura);
    cbSomenteSelecionados = new QCheckBox(QStringLiteral("Mostrar somente selecionados"), this);
    cbSomenteSelecionados->setObjectName(QStringLiteral("cbSomenteSelecionados"));
    topo->addWidget(lProcura);
    topo->addWidget(edtProcura, 1);
    topo->addWidget(cbSomenteSelecionados);
    v->addLayout(topo);

    dbgInfAdicionais = new QTableWidget(0, 3, this);
    dbgInfAdicionais->setObjectName(QStringLiteral("dbgInfAdicionais"));
    dbgInfAdicionais->setHorizontalHeaderLabels(
        { QStringLiteral("Selecionar"), QStringLiteral("Descrição"), QStringLiteral("Ordem") });
    dbgInfAdicionais->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    dbgInfAdicionais->verticalHeader()->setVisible(false);
    dbgInfAdicionais->setMinimumSize(fontMetrics().averageCharWidth() * 100, fontMetrics().height() * 20);
    v->addWidget(dbgInfAdicionais, 1);

    const RodapeSelecao rodape = rodapeSelecao(this);
    auto* bbCadastro = rodape.cadastro;
    auto* bbConfirma = rodape.confirma;
    v->addLayout(rodape.layout);

    connect(edtProcura, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Ticks and orders typed so far are taken into m_itens before it is searched.
        leGrade();
        const int r = S::procura(m_itens, t);
        // The index found counts in m_itens and equals the grid row only when every item is shown.
        // With A unticked and B and C ticked, C has index 2 but sits in row 1 of the reduced grid,
        // so no jump is made there.
        if (r >= 0 && !cbSomenteSelecionados->isChecked())
            dbgInfAdicionais->setCurrentCell(r, 1);
    });
    connect(cbSomenteSelecionados, &QCheckBox::toggled, this, &AnexosSelecao::somenteSelecionadosMudou);
    connect(bbCadastro, &QPushButton::clicked, this, &AnexosSelecao::cadastro);
    connect(bbConfirma, &QPushButton::clicked, this, &AnexosSelecao::confirma);
    Geral::CriaFundo(this);
}

// Replaces m_itens with a fresh read, so grid changes not stored beforehand are dropped. If the
// read throws, the assignment does not happen and the previous list is drawn again.
void AnexosSelecao::processa()
{
    Dialogos::protege(
        [this] { m_itens = S::processa(m_dm.dbTolvane(), m_dm.cliente().id(), m_lista, m_ordemPersonalizada); });
    mostra();
}

void AnexosSelecao::mostra()
{
    const QVector<S::Item> vistos
        = cbSomenteSelecionados->isChecked() ? S::somenteSelecionados(m_itens, m_lista) : m_itens;
    // Going through zero rows deletes the old cells, so no item of the previous view survives in
    // the new one.
    dbgInfAdicionais->setRowCount(0);
    dbgInfAdicionais->setRowCount(int(vistos.size()));
    for (int r = 0; r < vistos.size(); ++r) {
        auto* sel = new QTableWidgetItem;
        // Without the editable flag the tick cell can only be toggled, and the description below
        // is fixed too. The order cell keeps the default flags, so its number can be typed over.
        sel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        sel->setCheckState(vistos[r].sel ? Qt::Checked : Qt::Unchecked);
        // The annex id travels hidden in the tick cell; leGrade depends on it to find the item
        // again.
        sel->setData(Qt::UserRole, vistos[r].idAnexo);
        dbgInfAdicionais->setItem(r, 0, sel);
        auto* d = new QTableWidgetItem(vistos[r].descricao);
        d->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        dbgInfAdicionais->setItem(r, 1, d);
        dbgInfAdicionais->setItem(r, 2, new QTableWidgetItem(QString::number(vistos[r].ordem)));
    }
}

// The grid's ticks and orders back into the working list.
void AnexosSelecao::leGrade()
{
    // Rows are matched by annex id, not by position, because the reduced grid numbers them
    // differently. Items not on display keep the tick and order they had.
    for (int r = 0; r < dbgInfAdicionais->rowCount(); ++r) {
        const int id = dbgInfAdicionais->item(r, 0)->data(Qt::UserRole).toInt();
        for (S::Item& i : m_itens)
            if (i.idAnexo == id) {
                i.sel = dbgInfAdicionais->item(r, 0)->checkState() == Qt::Checked;
                // Text that is not a whole number becomes 0: "3" gives 3, "abc" gives 0, and so
                // does a missing cell.
                i.ordem = dbgInfAdicionais->item(r, 2) ? dbgInfAdicionais->item(r, 2)->text().toInt() : 0;
            }
    }
}

// Collects the grid before storing, so callers need not call leGrade first. When the save throws,
// m_resultado is not assigned and the result of the last successful save, or the initial one, is
// returned.
QVector<S::Selecionado> AnexosSelecao::grava()
{
    leGrade();
    Dialogos::protege(
        [&] { m_resultado = S::grava(m_dm.dbTolvane(), m_dm.cliente().id(), m_lista, m_itens, m_ordemPersonalizada); });
    return m_resultado;
}

void AnexosSelecao::somenteSelecionadosMudou()
{
    // The PCMSO list keeps the ticks made so far; the PPRA list drops them.
    if (m_lista == S::Lista::PCMSO)
        grava();
    // The list is read again from the database, which is why the ticks to be kept have to be
    // stored before this call.
    processa();
}

void AnexosSelecao::confirma()
{
    grava();
    accept();
}

// Opens the annex registry over this dialog after checking the user's right to it, then reads the
// list again so that annexes added, renamed or deleted there show up.
void AnexosSelecao::cadastro()
{
    if (!m_dm.sessao().Direitos.VerifInfAdicionais) {
        Dialogos::erro(QStringLiteral("Acesso negado."));
        return;
    }
    {
        // The inner block destroys the registry screen before the list is read again.
        TfrmInformacoesAdicionaisCad t(m_dm, this);
        t.exec();
    }
    processa();
}

TfrmInfAdicionaisSelPCMSO::TfrmInfAdicionaisSelPCMSO(TDMBase& dm, bool ordemPersonalizada, QWidget* parent)
    : AnexosSelecao(dm, S::Lista::PCMSO, ordemPersonalizada, parent)
{
    setObjectName(QStringLiteral("frmInfAdicionaisSelPCMSO"));
}

// The PPRA list is built with custom ordering off, whereas the PCMSO one lets its caller choose.
TfrmInfAdicionaisSel::TfrmInfAdicionaisSel(TDMBase& dm, QWidget* parent)
    : AnexosSelecao(dm, S::Lista::PPRA, false, parent)
{
    setObjectName(QStringLiteral("frmInfAdicionaisSel"));
}
