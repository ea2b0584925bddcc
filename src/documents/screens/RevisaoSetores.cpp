/*
 * Runs two dialogs over the selected client's data: one lists, adds, alters and deletes numbered
 * revisions, the other ticks sectors in a grid. In the first, m_lista mirrors the grid row by row
 * and m_editando tells whether the fields show the current row or hold an edit. Buttons and field
 * locks follow from estado, which reads m_lista, so a reload has to come before it. Database work
 * goes through the RevisoesPCMSO and SetoresSel functions. The sector dialog keeps no list of its
 * own and reads its ticks back from the grid when asked.
 */
#include "documents/screens/RevisaoSetores.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/NavegacaoTeclas.h"
#include "core/screens/SelecaoLista.h"
#include "platform/common/Error.h"
#include "platform/grid/FormBuilder.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace R = RevisoesPCMSO;

TfrmRevisaoPCMSO::TfrmRevisaoPCMSO(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmRevisaoPCMSO"));
    setWindowTitle(QStringLiteral("Controle de Revisão do PCMSO"));
    auto* raiz = new QVBoxLayout(this);
    pcRevisao = new QTabWidget(this);
    pcRevisao->setObjectName(QStringLiteral("pcRevisao"));
    raiz->addWidget(pcRevisao, 1);

    dbgRevisoes = new QTableWidget(0, 3);
    dbgRevisoes->setObjectName(QStringLiteral("dbgRevisoes"));
    dbgRevisoes->setHorizontalHeaderLabels(
        { QStringLiteral("Nr. da Revisão"), QStringLiteral("Data de Emissão"), QStringLiteral("Alterações") });
    dbgRevisoes->horizontalHeader()->setStretchLastSection(true);
    dbgRevisoes->setColumnWidth(0, 120);
    dbgRevisoes->setColumnWidth(1, 130);
    dbgRevisoes->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgRevisoes->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgRevisoes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pcRevisao->addTab(dbgRevisoes, QStringLiteral("Listagem"));

    auto* manutencao = new QWidget;
    {
        zk::grid::FormBuilder f(manutencao);
        edtNumero = f.text(
            { QStringLiteral("edtNumero"), {}, QStringLiteral("Nr. da Revisão"), 4, zk::grid::Case::Any, true });
        f.newRow();
        edtData = f.text({ QStringLiteral("edtData"), {}, QStringLiteral("Data de Emissão"), 10, zk::grid::Case::Any,
            false, QStringLiteral("99/99/9999") });
        f.newRow();
        edtAlteracoes
            = f.memo({ QStringLiteral("edtAlteracoes"), {}, QStringLiteral("Identificação das alterações") }, 8);
        f.newRow();
        f.add(new QLabel(QStringLiteral("Ctrl+Enter (insere linha)")), QString());
    }
    // The page order counts: inclui and altera jump to this page by its index 1, and the
    // constructor ends on the list at index 0.
    pcRevisao->addTab(manutencao, QStringLiteral("Manutenção"));

    auto* botoes = new QHBoxLayout;
    // The button pointer comes in by reference, so one call both creates the button and fills the
    // member that estado later enables or disables.
    const auto botao = [&](QPushButton*& b, const char* nome, const char* texto) {
        b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QLatin1String(nome));
        botoes->addWidget(b);
    };
    botao(bbInclui, "bbInclui", "&Inclui");
    botao(bbAltera, "bbAltera", "&Altera");
    botao(bbElimina, "bbElimina", "&Elimina");
    botao(bbGrava, "bbGrava", "&Grava");
    botao(bbCancela, "bbCancela", "&Cancela");
    botoes->addStretch();
    // Kept out of estado, this button stays enabled during an edit and then closes the dialog
    // without writing the fields.
    auto* fecha = new QPushButton(QStringLiteral("Fechar"), this);
    fecha->setObjectName(QStringLiteral("bbFechar"));
    botoes->addWidget(fecha);
    raiz->addLayout(botoes);

    connect(bbInclui, &QPushButton::clicked, this, &TfrmRevisaoPCMSO::inclui);
    connect(bbAltera, &QPushButton::clicked, this, &TfrmRevisaoPCMSO::altera);
    connect(bbElimina, &QPushButton::clicked, this, &TfrmRevisaoPCMSO::elimina);
    connect(bbGrava, &QPushButton::clicked, this, &TfrmRevisaoPCMSO::grava);
    connect(bbCancela, &QPushButton::clicked, this, &TfrmRevisaoPCMSO::cancela);
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
    // Copies the current row into the maintenance fields, but only outside an edit (m_editando
    // below 0). The grid stays clickable while a revision is being typed, and without that test a
    // click would overwrite the typed text. The range test covers the row of -1 that Qt reports
    // when the grid has no current cell.
    connect(dbgRevisoes, &QTableWidget::currentCellChanged, this, [this](int linha) {
        if (m_editando < 0 && linha >= 0 && linha < m_lista.size()) {
            const R::Revisao& r = m_lista[linha];
            edtNumero->setText(QString::number(r.item));
            edtData->setText(r.data.toString(QStringLiteral("dd/MM/yyyy")));
            edtAlteracoes->setPlainText(r.alteracoes);
        }
    });
    NavegacaoTeclas::instala(manutencao);
    resize(720, 460);
    // Runs after the connections above, so that selecting the first row already fills the fields.
    // estado comes next because it needs to know whether the list is empty.
    Dialogos::protege([this] { carrega(); });
    estado(false);
    pcRevisao->setCurrentIndex(0);
}

// Reads the list first and rebuilds the grid from it, keeping grid row i equal to m_lista[i]; the
// other methods index the list by grid row. If the read throws, both the old list and the old grid
// are still in place. Callers wrap it in Dialogos::protege.
void TfrmRevisaoPCMSO::carrega()
{
    m_lista = R::lista(m_dm.dbTolvane(), m_dm.cliente().id());
    dbgRevisoes->setRowCount(0);
    for (const R::Revisao& r : m_lista) {
        const int i = dbgRevisoes->rowCount();
        dbgRevisoes->insertRow(i);
        dbgRevisoes->setItem(i, 0, new QTableWidgetItem(QString::number(r.item)));
        dbgRevisoes->setItem(i, 1, new QTableWidgetItem(r.data.toString(QStringLiteral("dd/MM/yyyy"))));
        // Shows just the first line of the text: "Novo setor\nNovo exame" appears as "Novo setor".
        // The whole text goes to the memo field.
        dbgRevisoes->setItem(i, 2, new QTableWidgetItem(r.alteracoes.section(QLatin1Char('\n'), 0, 0)));
    }
    // Moving to the first row fires the handler that fills the fields, provided no edit is open.
    if (!m_lista.isEmpty())
        dbgRevisoes->setCurrentCell(0, 0);
}

// Gives the grid's current row as an index into m_lista, or -1 when nothing is selected or the row
// lies outside the list.
int TfrmRevisaoPCMSO::linhaAtual() const
{
    const int l = dbgRevisoes->currentRow();
    return l >= 0 && l < m_lista.size() ? l : -1;
}

// Switches between browsing and editing. Browsing also resets m_editando to -1, while editing
// leaves it alone, so inclui and altera set it themselves. Altera and Elimina need at least one
// revision, hence the look at m_lista.
void TfrmRevisaoPCMSO::estado(bool editando)
{
    const bool vazia = m_lista.isEmpty();
    bbInclui->setEnabled(!editando);
    bbAltera->setEnabled(!editando && !vazia);
    bbElimina->setEnabled(!editando && !vazia);
    bbGrava->setEnabled(editando);
    bbCancela->setEnabled(editando);
    edtNumero->setReadOnly(!editando);
    edtData->setReadOnly(!editando);
    edtAlteracoes->setReadOnly(!editando);
    if (!editando)
        m_editando = -1;
}

void TfrmRevisaoPCMSO::inclui()
{
    // An id of 0 marks a new row; as it is not negative, it also stops the grid from refilling the
    // fields. The snapshot is emptied because a new row has no earlier values to compare.
    m_editando = 0;
    m_carregada.clear();
    edtNumero->clear();
    edtData->clear();
    edtAlteracoes->clear();
    estado(true);
    pcRevisao->setCurrentIndex(1);
    edtNumero->setFocus();
}

void TfrmRevisaoPCMSO::altera()
{
    const int l = linhaAtual();
    if (l < 0)
        return;
    // Takes the row's values as they stand now; grava hands them on so that a change made by
    // someone else in between can surface as a ConflictError.
    Dialogos::protege([&] { m_carregada = R::carregada(m_dm.dbTolvane(), m_lista[l].idCodigo); });
    estado(true);
    m_editando = m_lista[l].idCodigo;
    pcRevisao->setCurrentIndex(1);
    edtNumero->setFocus();
}

// Checks the fields, writes the revision, reloads the list and selects the saved row. On a refusal
// or a failed write it returns with m_editando untouched, so the edit stays open with the typed
// text.
void TfrmRevisaoPCMSO::grava()
{
    if (m_editando < 0)
        return;
    if (const auto r = R::recusa(edtNumero->text(), edtData->text(), edtAlteracoes->toPlainText())) {
        Dialogos::erro(r->mensagem);
        // The refusal names the field at fault, and the focus goes there; whatever is neither
        // number nor date falls to the text field.
        QWidget* campo = r->campo == R::Campo::Numero ? static_cast<QWidget*>(edtNumero)
            : r->campo == R::Campo::Data              ? static_cast<QWidget*>(edtData)
                                                      : static_cast<QWidget*>(edtAlteracoes);
        campo->setFocus();
        return;
    }
    // The id is the one set when the edit began, not that of the row now current in the grid. The
    // date text is read day first, so "05/03/2024" becomes 5 March 2024.
    const R::Revisao rev { m_editando, edtNumero->text().trimmed().toInt(),
        QDate::fromString(edtData->text().trimmed(), QStringLiteral("dd/MM/yyyy")), edtAlteracoes->toPlainText() };
    int id = 0;
    try {
        id = R::grava(m_dm.dbTolvane(), m_dm.cliente().id(), rev, m_carregada);
    } catch (const zk::ConflictError& e) {
        Dialogos::erro(e.message());
        bbGrava->setFocus();
        return;
    } catch (const zk::Error&) {
        // A failed post is rolled back; the operator tries again.
        bbGrava->setFocus();
        return;
    }
    // The edit has to end before the reload, otherwise the row handler would skip filling the
    // fields.
    m_editando = -1;
    Dialogos::protege([this] { carrega(); });
    estado(false);
    // The reload leaves the first row current; this moves to the saved one by the id that R::grava
    // returned, which for a new row was not known before.
    for (int i = 0; i < m_lista.size(); ++i)
        if (m_lista[i].idCodigo == id)
            dbgRevisoes->setCurrentCell(i, 0);
    bbInclui->setFocus();
}

// Drops the typed values by showing the stored row again. estado(false) must come first, since the
// row handler ignores calls while m_editando is 0 or more.
void TfrmRevisaoPCMSO::cancela()
{
    estado(false);
    const int l = linhaAtual();
    // The current cell has not changed, so Qt would send no signal; sending it by hand reuses the
    // handler. With row 2 current, it refills the fields from m_lista[2].
    if (l >= 0)
        emit dbgRevisoes->currentCellChanged(l, 0, l, 0);
}

// Deletes the current revision after a confirmation. The list is read again even when the deletion
// fails, so the grid shows what the database holds.
void TfrmRevisaoPCMSO::elimina()
{
    const int l = linhaAtual();
    if (l < 0)
        return;
    if (Dialogos::confirma(QStringLiteral("Confirma Eliminação de Registro?"), QStringLiteral("Cuidado"), false)) {
        try {
            R::elimina(m_dm.dbTolvane(), m_lista[l].idCodigo);
        } catch (const zk::Error& e) {
            Dialogos::erro(e.message());
        }
        Dialogos::protege([this] { carrega(); });
        estado(false);
    }
    edtNumero->setFocus();
}

TfrmSelSetoresPPRA_PCMSO::TfrmSelSetoresPPRA_PCMSO(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelSetoresPPRA_PCMSO"));
    setWindowTitle(QStringLiteral("Seleção de Setores"));
    auto ui = SelecaoLista::monta(this, QStringLiteral("mdSetoresSel"), QStringLiteral("Selecionar &Todos"));
    m_grade = ui.grade;
    connect(ui.todos, &QPushButton::clicked, m_grade, [this] { SelecaoLista::marcaTodos(m_grade, true); });
    auto* confirma = new QPushButton(QStringLiteral("&Confirma"), this);
    confirma->setObjectName(QStringLiteral("bbConfirma"));
    // The cast relies on SelecaoLista::monta having given this dialog a QVBoxLayout; another
    // layout type there would make it invalid.
    static_cast<QVBoxLayout*>(layout())->addWidget(confirma, 0, Qt::AlignRight);
    connect(confirma, &QPushButton::clicked, this, &TfrmSelSetoresPPRA_PCMSO::confirma);
    // Sectors start unticked: the third value of each item is its tick.
    QList<SelecaoLista::Item> itens;
    Dialogos::protege([&] {
        for (const SetoresSel::Setor& s : SetoresSel::ativos(dm.dbTolvane(), dm.cliente().id()))
            itens.append({ s.codigo, s.descricao, false });
    });
    SelecaoLista::preenche(m_grade, itens);
    resize(520, 420);
}

// Builds the answer from the grid on each call, ticked and unticked rows alike, so callers must
// look at the tick. The tick comes first in Setor but last in the grid's Item, which is why the
// values are reordered.
QVector<SetoresSel::Setor> TfrmSelSetoresPPRA_PCMSO::mdSetoresSel() const
{
    QVector<SetoresSel::Setor> r;
    for (const SelecaoLista::Item& i : SelecaoLista::todos(m_grade))
        r.append({ i.marcado, i.codigo, i.descricao });
    return r;
}

// Closes with acceptance only if SetoresSel::recusa has no objection to the current ticks;
// otherwise the message appears and the dialog stays open.
void TfrmSelSetoresPPRA_PCMSO::confirma()
{
    if (const auto erro = SetoresSel::recusa(mdSetoresSel())) {
        Dialogos::erro(*erro);
        return;
    }
    accept();
}
