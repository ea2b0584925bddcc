/*
 * Runs the receipt dialog with its two pages, a searchable list and a form. pesquisa() fills
 * m_recibos, atual() picks the selected entry, mostra() copies it into m_recibo and the fields,
 * and editado() turns the fields back into a receipt for grava() to store and print.
 * defineEdicao() switches between browsing and editing, and its flags m_editando and m_incluindo
 * steer most other methods. The first show event decides whether the user sees the list or
 * reciboAutomatico() takes over.
 */
#include "billing/screens/RelRecibo.h"

#include "billing/RelatoriosRecibos.h"
#include "billing/screens/PecasTelas.h"
#include "billing/screens/ValorPorExtensoLabel.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Instalacao.h"
#include "core/screens/CaixaMoeda.h"
#include "core/screens/NavegacaoTeclas.h"
#include "platform/common/Error.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FormBuilder.h"
#include "platform/report/view/PreviewView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Faturamento;
using PecasTelas::botao;
using zk::grid::Field;

TfrmRelRecibo::TfrmRelRecibo(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmRelRecibo"));
    setWindowTitle(QStringLiteral("Emissão de Recibo"));
    auto* v = new QVBoxLayout(this);
    pcEmpresa = new QTabWidget;
    pcEmpresa->setObjectName(QStringLiteral("pcEmpresa"));
    auto* lista = new QWidget;
    lista->setObjectName(QStringLiteral("tsListagem"));
    auto* manut = new QWidget;
    manut->setObjectName(QStringLiteral("tsManutencao"));
    pcEmpresa->addTab(lista, QStringLiteral("Listagem"));
    pcEmpresa->addTab(manut, QStringLiteral("Manutenção"));
    v->addWidget(pcEmpresa);
    montaListagem(lista);
    montaManutencao(manut);
    auto* fecha = botao("bbFecha", QStringLiteral("Fecha"));
    auto* h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(fecha);
    v->addLayout(h);
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
    // While browsing, opening the form page loads the selected receipt. During an edit this must
    // not happen, since mostra() would overwrite what the user has typed.
    connect(pcEmpresa, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1 && !m_editando)
            if (const Recibo* r = atual())
                mostra(*r);
    });
    // Comes after both pages are built, because defineEdicao() uses their buttons and fields
    // without checking for null. The dialog thus starts in browsing mode.
    defineEdicao(false, false);
    NavegacaoTeclas::instala(this);
    resize(900, 600);
}

void TfrmRelRecibo::montaListagem(QWidget* pagina)
{
    auto* v = new QVBoxLayout(pagina);
    auto* filtros = new QWidget;
    zk::grid::FormBuilder f(filtros, 4);
    // The order of these texts matters: pesquisa() casts the index straight to PesquisaRecibo and
    // aoMudarPesquisa() picks the filter fields by it. A new or moved entry needs both to follow.
    cbPesquisa = f.options({ .name = "cbPesquisa", .label = "Procura por:" },
        zk::grid::Option::texts({ QStringLiteral("1 - Período"), QStringLiteral("2 - Número Recibo"),
            QStringLiteral("3 - Recebedor"), QStringLiteral("4 - Pagador") }));
    edtDe = f.date({ .name = "edtDe", .label = "De:" });
    edtAte = f.date({ .name = "edtAte", .label = "Até:" });
    edtNumero = f.number({ .name = "edtNumero", .label = "Número:", .length = 6 });
    edtTexto = f.text({ .name = "edtTexto", .label = "Texto", .length = 100, .letters = zk::grid::Case::Upper });
    auto* busca = botao("bbBusca", QStringLiteral("&Busca"));
    f.add(busca, QString());
    v->addWidget(filtros);
    dbgRecibos = PecasTelas::grade("dbgRecibos",
        { QStringLiteral("Data"), QStringLiteral("Nr."), QStringLiteral("Valor"), QStringLiteral("Credor"),
            QStringLiteral("Devedor"), QStringLiteral("Histórico") });
    v->addWidget(dbgRecibos, 1);
    auto* h = new QHBoxLayout;
    auto* recibo = botao("bImprime", QStringLiteral("Imprime &RECIBO"));
    auto* listagem = botao("bImprimeListagem", QStringLiteral("Imprime &Listagem"));
    h->addStretch();
    h->addWidget(recibo);
    h->addWidget(listagem);
    v->addLayout(h);
    // Connected once the filter fields and the grid exist, because aoMudarPesquisa() touches them
    // all and starts a search at once.
    connect(cbPesquisa, &QComboBox::currentIndexChanged, this, [this] { aoMudarPesquisa(); });
    connect(busca, &QPushButton::clicked, this, &TfrmRelRecibo::pesquisa);
    connect(recibo, &QPushButton::clicked, this, &TfrmRelRecibo::imprimeRecibo);
    connect(listagem, &QPushButton::clicked, this, &TfrmRelRecibo::imprimeListagem);
}

void TfrmRelRecibo::montaManutencao(QWidget* pagina)
{
    auto* v = new QVBoxLayout(pagina);
    auto* area = new QWidget;
    zk::grid::FormBuilder f(area, 2);
    dbePagador = f.text({ .name = "dbePagador", .label = "Devedor", .length = 100, .span = 2 });
    f.newRow();
    dbeRecebedor = f.text({ .name = "dbeRecebedor", .label = "Credor", .length = 100, .span = 2 });
    f.newRow();
    edtValor = new CaixaMoeda;
    edtValor->setObjectName(QStringLiteral("edtValor"));
    edtValor->setMaximumWidth(zk::grid::FormBuilder::widthFor(edtValor, 18, true));
    f.add(edtValor, QStringLiteral("Valor"));
    dbeData = f.date({ .name = "dbeData", .label = "Data" });
    f.newRow();
    lValor = new QLabel;
    lValor->setObjectName(QStringLiteral("lValor"));
    lValor->setWordWrap(true);
    f.add(lValor, QString(), 2);
    f.newRow();
    dbeCNPJ = f.text({ .name = "dbeCNPJ", .label = "CPF/CNPJ DO CREDOR (sem separadores)", .length = 18 });
    // The form builder creates the caption itself, so it is found here through its buddy. If none
    // matches, lCNPJ stays null, which atualizaRotuloDocumento() allows for.
    for (QLabel* l : area->findChildren<QLabel*>())
        if (l->buddy() == dbeCNPJ)
            lCNPJ = l;
    f.newRow();
    dbmReferente = f.memo({ .name = "dbmReferente", .label = "Referente:", .span = 2 }, 3);
    f.newRow();
    cgOcultarCNPJ = f.check({ .name = "cgOcultarCNPJ", .label = "Ocultar CNPJ/CPF" });
    cgUmaVia = f.check({ .name = "cgUmaVia", .label = "Imprimir somente 1 via do recibo" });
    f.newRow();
    auto* grupo = new QGroupBox(QStringLiteral("Tipo de Recibo"));
    grupo->setObjectName(QStringLiteral("rgTipo"));
    auto* g = new QHBoxLayout(grupo);
    rbPagando = new QRadioButton(QStringLiteral("Cliente PAGANDO"));
    rbPagando->setObjectName(QStringLiteral("rbPagando"));
    rbRecebendo = new QRadioButton(QStringLiteral("Cliente RECEBENDO"));
    rbRecebendo->setObjectName(QStringLiteral("rbRecebendo"));
    g->addWidget(rbPagando);
    g->addWidget(rbRecebendo);
    rgTipo = grupo;
    f.add(grupo, QString());
    lNumero = new QLabel;
    lNumero->setObjectName(QStringLiteral("lNumero"));
    f.add(lNumero, QStringLiteral("Recibo:"));
    v->addWidget(area);
    v->addStretch();
    const PecasTelas::BotoesEdicao b = PecasTelas::botoesEdicao(v);
    bbInclui = b.inclui;
    bbAltera = b.altera;
    bbElimina = b.elimina;
    bbGrava = b.grava;
    bbCancela = b.cancela;

    m_extenso = new TValorPorExtenso(this);
    m_extenso->setLabelAssociado(lValor);
    // The words follow every amount the box takes; a refused text keeps the
    // words of the last one.
    connect(edtValor, &QLineEdit::textChanged, this, [this] {
        // valor() has no value when the text is not an amount. Amounts below zero are passed over
        // too, so the previous words remain in both cases.
        if (const auto m = edtValor->valor(); m && *m >= Moeda())
            m_extenso->setValor(*m);
    });
    // Only one of the two buttons is connected. They exclude each other, so one choice toggles
    // both, and a second connection would swap the names twice and so undo the swap.
    connect(rbPagando, &QRadioButton::toggled, this, [this](bool) { aoMudarTipo(); });
    connect(dbeCNPJ, &QLineEdit::editingFinished, this, &TfrmRelRecibo::confereDocumento);
    connect(bbInclui, &QPushButton::clicked, this, &TfrmRelRecibo::inclui);
    connect(bbAltera, &QPushButton::clicked, this, &TfrmRelRecibo::altera);
    connect(bbElimina, &QPushButton::clicked, this, &TfrmRelRecibo::elimina);
    connect(bbGrava, &QPushButton::clicked, this, [this] { grava(); });
    connect(bbCancela, &QPushButton::clicked, this, &TfrmRelRecibo::cancela);
}

// Does the opening work on the first show only. Qt can send further show events to the same
// dialog, for example after it was hidden, and those must not reset the search or store the
// automatic receipt again.
void TfrmRelRecibo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_aberto)
        return;
    m_aberto = true;
    const Rights& d = m_dm.sessao().Direitos;
    if (!d.Verif_EmissaoRecibo) {
        Dialogos::erro(QStringLiteral("Acesso negado"));
        // The close is queued so that it runs after the show event has returned, not in the middle
        // of the dialog's opening. It calls done() directly and so does not pass through the
        // pending edit check in reject().
        QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
        return;
    }
    // The rights act on visibility, while defineEdicao() and pesquisa() only change the enabled
    // state, so a button hidden here is not brought back by them.
    bbElimina->setVisible(d.Verif_EliminaRecibo);
    bbAltera->setVisible(d.Verif_AlteraRecibo);
    // Both flags are needed for the automatic path. With OrigemFichaMedica alone the list opens as
    // usual, and inclui() still ties a new receipt to IdFicha.
    if (property("OrigemFichaMedica").toBool() && property("ReciboAutomatico").toBool()) {
        reciboAutomatico();
        return;
    }
    pcEmpresa->setCurrentIndex(0);
    // Called by hand because the combo's index has not changed at this point, so no signal would
    // set up the filter fields and run the first search.
    aoMudarPesquisa();
}

// Shows the fields that belong to the chosen search: dates for index 0, the number for 1, the text
// for 2 and 3. All of them are emptied, hidden ones included, because pesquisa() reads every field
// whatever the search. The list is then refreshed with the empty filter.
void TfrmRelRecibo::aoMudarPesquisa()
{
    const int i = cbPesquisa->currentIndex();
    zk::grid::FormBuilder::setFieldVisible(edtDe, i == 0);
    zk::grid::FormBuilder::setFieldVisible(edtAte, i == 0);
    zk::grid::FormBuilder::setFieldVisible(edtNumero, i == 1);
    zk::grid::FormBuilder::setFieldVisible(edtTexto, i >= 2);
    edtDe->setDate({});
    edtAte->setDate({});
    edtNumero->clear();
    edtTexto->clear();
    pesquisa();
}

void TfrmRelRecibo::pesquisa()
{
    FiltroRecibo f;
    f.pesquisa = static_cast<PesquisaRecibo>(cbPesquisa->currentIndex());
    f.de = edtDe->date();
    f.ate = edtAte->date();
    // toInt() gives 0 for an empty or unreadable text.
    f.numero = edtNumero->text().toInt();
    f.texto = edtTexto->text();
    // If the query throws, the assignment does not take place and m_recibos keeps its former
    // receipts, from which the grid is then rebuilt.
    Dialogos::protege([&] { m_recibos = pesquisaRecibos(m_dm.dbTolvane(), f); });
    dbgRecibos->setRowCount(0);
    // Grid row n must show m_recibos[n], because atual() uses the row number as the index. Sorting
    // the grid alone would make the buttons act on the wrong receipt.
    for (const Recibo& r : m_recibos) {
        const int l = dbgRecibos->rowCount();
        dbgRecibos->insertRow(l);
        // simplified() turns the line breaks of the history into single spaces so that it fits one
        // row.
        const QStringList t { r.data.date().toString(QStringLiteral("dd/MM/yy")), numeroRecibo(r.numero),
            r.valor.toTexto(), r.recebedor, r.pagador, r.historico.simplified() };
        for (int c = 0; c < t.size(); ++c) {
            auto* item = new QTableWidgetItem(t[c]);
            if (c == 1 || c == 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            dbgRecibos->setItem(l, c, item);
        }
    }
    if (!m_recibos.empty())
        dbgRecibos->selectRow(0);
    // The list decides whether there is a receipt to alter or delete.
    bbAltera->setEnabled(!m_editando && !m_recibos.empty());
    bbElimina->setEnabled(!m_editando && !m_recibos.empty());
}

// Returns the receipt of the current row, or the first one when no row is current, so null means
// an empty list. The pointer leads into m_recibos and must not be used after pesquisa() has
// replaced that vector.
Recibo* TfrmRelRecibo::atual()
{
    const int l = dbgRecibos->currentRow();
    if (l < 0 || l >= static_cast<int>(m_recibos.size()))
        return m_recibos.empty() ? nullptr : &m_recibos.front();
    return &m_recibos[static_cast<std::size_t>(l)];
}

// Loads a receipt into the form and keeps a copy in m_recibo, from which editado() later starts.
void TfrmRelRecibo::mostra(const Recibo& r)
{
    m_recibo = r;
    // Without the blockers, setting the type during an edit would run aoMudarTipo() and swap the
    // names.
    const QSignalBlocker b1(rbPagando), b2(rbRecebendo);
    rbPagando->setChecked(r.tipo == QStringLiteral("P"));
    rbRecebendo->setChecked(r.tipo != QStringLiteral("P"));
    dbePagador->setText(r.pagador);
    dbeRecebedor->setText(r.recebedor);
    edtValor->defineValor(r.valor);
    // Set directly as well, because the box emits no textChanged when its text stays the same, and
    // the words could then belong to an earlier receipt.
    m_extenso->setValor(r.valor);
    dbeData->setDate(r.data.date());
    dbeCNPJ->setText(r.documento);
    dbmReferente->setPlainText(r.historico);
    // An idRecibo of 0 marks a receipt not stored yet, so there is no number to show.
    lNumero->setText(r.idRecibo == 0 ? QStringLiteral("EM INCLUSÃO") : numeroRecibo(r.numero));
    atualizaRotuloDocumento();
}

// Builds the receipt from the fields on top of m_recibo, so that values without a field here, such
// as idRecibo and idFicha, survive the edit.
Recibo TfrmRelRecibo::editado() const
{
    Recibo r = m_recibo;
    // A receipt tied to a medical record may have no type, and that must stay so. With idFicha 7
    // and an empty type it remains empty; with idFicha 0 it becomes "P" or "R" from the buttons.
    if (!r.tipo.isEmpty() || r.idFicha == 0)
        r.tipo = rbPagando->isChecked() ? QStringLiteral("P") : QStringLiteral("R");
    r.pagador = dbePagador->text();
    r.recebedor = dbeRecebedor->text();
    // An unreadable amount becomes minus one centavo, which keeps it distinct from a typed zero
    // when recusaRecibo() looks at it.
    r.valor = edtValor->valor().value_or(Moeda::fromCentavos(-1));
    const QDate d = dbeData->date();
    // The date box holds only the day, so the time comes from the loaded receipt: one of 14:30
    // moved to the next day still has 14:30. Without an earlier valid date the time is midnight,
    // and an invalid day gives a null date.
    r.data = d.isValid() ? QDateTime(d, r.data.isValid() ? r.data.time() : QTime(0, 0)) : QDateTime();
    r.documento = dbeCNPJ->text().trimmed();
    r.historico = dbmReferente->toPlainText();
    return r;
}

// Sets everything that depends on the mode. Callers that change m_recibos must do so first,
// because the alter and delete buttons also depend on the list having entries.
void TfrmRelRecibo::defineEdicao(bool editando, bool incluindo)
{
    m_editando = editando;
    m_incluindo = incluindo;
    bbGrava->setEnabled(editando);
    bbCancela->setEnabled(editando);
    rgTipo->setEnabled(editando);
    bbInclui->setEnabled(!editando);
    bbAltera->setEnabled(!editando && !m_recibos.empty());
    bbElimina->setEnabled(!editando && !m_recibos.empty());
    // The two name boxes are not in this loop because their state also depends on the receipt
    // type; atualizaRotuloDocumento() sets them at the end.
    for (QWidget* w : std::initializer_list<QWidget*> { edtValor, dbeData, dbeCNPJ, dbmReferente })
        w->setEnabled(editando);
    // Locking the list page keeps the user from selecting or searching another receipt while one
    // is being edited.
    pcEmpresa->setTabEnabled(0, !editando);
    atualizaRotuloDocumento();
}

// Keeps the document caption and the open name box on the same party: the creditor when rbPagando
// is checked, the debtor otherwise. Outside an edit both names are locked.
void TfrmRelRecibo::atualizaRotuloDocumento()
{
    const bool pagando = rbPagando->isChecked();
    if (lCNPJ)
        lCNPJ->setText(pagando ? QStringLiteral("CPF/CNPJ DO CREDOR (sem separadores)")
                               : QStringLiteral("CPF/CNPJ DO DEVEDOR (sem separadores)"));
    // The clinic's side is locked.
    dbePagador->setEnabled(m_editando && !pagando);
    dbeRecebedor->setEnabled(m_editando && pagando);
}

// A change of type puts the parties on opposite sides, so the names trade places: debtor A and
// creditor B become debtor B and creditor A. While browsing nothing is swapped, since the names
// shown already belong to the stored type.
void TfrmRelRecibo::aoMudarTipo()
{
    if (!m_editando)
        return;
    const QString pagador = dbePagador->text();
    dbePagador->setText(dbeRecebedor->text());
    dbeRecebedor->setText(pagador);
    atualizaRotuloDocumento();
}

// Warns as soon as the user leaves the document box and takes the focus back there; the typed text
// is kept for correction.
void TfrmRelRecibo::confereDocumento()
{
    if (!m_editando)
        return;
    if (const QString m = recusaDocumento(dbeCNPJ->text()); !m.isEmpty()) {
        Dialogos::erro(m);
        dbeCNPJ->setFocus();
    }
}

void TfrmRelRecibo::inclui()
{
    // Opened from a medical record, the new receipt is that record's.
    const int idFicha = property("OrigemFichaMedica").toBool() ? property("IdFicha").toInt() : 0;
    Recibo r;
    if (!Dialogos::protege([&] {
            r = novoRecibo(m_dm.dbTolvane(), idFicha, m_dm.sessao().RazaoSocialEmpresa, QDateTime::currentDateTime());
        }))
        return;
    // A new receipt has no stored state, so nothing from an earlier alteration may linger here.
    m_carregado.clear();
    // The page change can itself call mostra() for the selected receipt, as no edit is open yet.
    // The new receipt therefore has to be shown after it, and editing is switched on last.
    pcEmpresa->setCurrentIndex(1);
    mostra(r);
    defineEdicao(true, true);
    dbeRecebedor->setFocus();
}

// Reads the receipt again from the database instead of trusting the list, which may be older.
// m_carregado is taken before the user edits and goes back to gravaRecibo() on saving. If either
// read fails, no edit begins.
void TfrmRelRecibo::altera()
{
    const Recibo* r = atual();
    if (!r)
        return;
    if (!Dialogos::protege([&] {
            m_carregado = carregaRecibo(m_dm.dbTolvane(), r->idRecibo);
            m_recibo = leRecibo(m_dm.dbTolvane(), r->idRecibo);
        }))
        return;
    pcEmpresa->setCurrentIndex(1);
    mostra(m_recibo);
    defineEdicao(true, false);
}

void TfrmRelRecibo::elimina()
{
    const Recibo* r = atual();
    if (!r)
        return;
    if (!Dialogos::confirma(QStringLiteral("Confirma Eliminação do \"%1\" ?").arg(numeroRecibo(r->numero)),
            QStringLiteral("Cuidado"), true, Dialogos::Icone::Aviso))
        return;
    try {
        eliminaRecibo(m_dm.dbTolvane(), r->idRecibo, carregaRecibo(m_dm.dbTolvane(), r->idRecibo));
    } catch (const zk::ConflictError& e) {
        Dialogos::erro(e.message());
        return;
    } catch (const zk::Error&) {
        Dialogos::erro(QStringLiteral("Eliminação não processada."));
        return;
    }
    // The search replaces m_recibos, so r is no longer valid from here on and the receipt to show
    // is fetched anew through atual().
    pesquisa();
    if (const Recibo* n = atual())
        mostra(*n);
    defineEdicao(false, false);
}

// Checks, stores and prints the form's receipt. On a refusal or an error it returns before
// defineEdicao(), so the edit stays open with the typed values.
bool TfrmRelRecibo::grava()
{
    const Recibo r = editado();
    if (const auto recusa = recusaRecibo(r)) {
        Dialogos::erro(recusa->mensagem);
        const QHash<QString, QWidget*> campos { { QStringLiteral("PAGADOR"), dbePagador },
            { QStringLiteral("RECEBEDOR"), dbeRecebedor }, { QStringLiteral("VALOR"), edtValor },
            { QStringLiteral("DATA"), dbeData }, { QStringLiteral("HISTORICO"), dbmReferente } };
        // The refusal names a field, and this table leads to its box; a name not listed falls back
        // to the history box. A locked box, such as the name the type keeps closed, gets no focus.
        QWidget* campo = campos.value(recusa->campo, dbmReferente);
        if (campo->isEnabled())
            campo->setFocus();
        return false;
    }
    Recibo gravado;
    try {
        // An insertion passes an empty map; an alteration passes the state read when the edit
        // began.
        gravado = gravaRecibo(m_dm.dbTolvane(), r, m_incluindo ? QVariantMap() : m_carregado);
    } catch (const zk::ConflictError& e) {
        Dialogos::erro(e.message());
        return false;
    } catch (const zk::Error&) {
        Dialogos::erro(QStringLiteral("Gravação gerou erro."));
        return false;
    }
    // The stored receipt replaces the edited copy, so its number can now take the place of the "EM
    // INCLUSÃO" text.
    m_recibo = gravado;
    defineEdicao(false, false);
    lNumero->setText(numeroRecibo(gravado.numero));
    // m_ficha is set only by the automatic path, which did not load the list, so there is nothing
    // to refresh.
    if (!m_ficha)
        pesquisa();
    imprime(gravado);
    return true;
}

// Editing ends first, and then the selected receipt is loaded over the typed values.
void TfrmRelRecibo::cancela()
{
    defineEdicao(false, false);
    if (const Recibo* r = atual())
        mostra(*r);
}

// Prints the receipt selected in the list, not the contents of the form.
void TfrmRelRecibo::imprimeRecibo()
{
    if (const Recibo* r = atual())
        imprime(*r);
}

// Gathers what the layout needs and opens the preview. The two check boxes are read at this
// moment, so they affect the printout and are not part of the stored receipt.
void TfrmRelRecibo::imprime(const Recibo& r)
{
    Dialogos::protege([&] {
        auto& c = m_dm.dbTolvane();
        const Sessao& s = m_dm.sessao();
        ImpressaoRecibo i;
        i.recibo = r;
        i.clinica = clinicaRecibo(c, s.IdEmpresaSel);
        i.localData = localDataRecibo(c, s.IdEmpresaSel, s.IdUsuarioSel, r.data.date(),
            Instalacao::valor(QStringLiteral("LocalRecibo"), QString()));
        i.logotipo = m_dm.parametros().usuario.LOGOTIPO_EMPRESA();
        i.semDocumentos = cgOcultarCNPJ->isChecked();
        i.umaVia = cgUmaVia->isChecked();
        // The layout with the exams fits only the record they were read for: with m_ficha for
        // record 15, a receipt of record 15 uses it and one of record 16 gets the plain layout.
        if (m_ficha && r.idFicha == m_ficha->recibo.idFicha)
            zk::report::showPreview(relatorioReciboFicha(i, *m_ficha), QStringLiteral("Recibo"));
        else
            zk::report::showPreview(relatorioRecibo(i), QStringLiteral("Recibo"));
    });
}

// Prints the receipts that the last search left in m_recibos, without searching again. Only the
// search by period has its dates checked first, and an empty message means they are accepted.
void TfrmRelRecibo::imprimeListagem()
{
    const PesquisaRecibo p = static_cast<PesquisaRecibo>(cbPesquisa->currentIndex());
    if (p == PesquisaRecibo::Periodo)
        if (const QString m = recusaPeriodoListagem(edtDe->date(), edtAte->date()); !m.isEmpty()) {
            Dialogos::erro(m);
            return;
        }
    Dialogos::protege([&] {
        zk::report::showPreview(
            relatorioListagemRecibos(listagemRecibos(m_dm.dbTolvane(), m_recibos, p), QDateTime::currentDateTime()),
            QStringLiteral("Listagem de Emissão de Recibos"));
    });
}

// Stores and prints the receipt of a medical record without waiting for the user. A failed
// preparation closes the dialog as rejected, and a finished one closes it as accepted.
void TfrmRelRecibo::reciboAutomatico()
{
    const Sessao& s = m_dm.sessao();
    ReciboFicha f;
    if (!Dialogos::protege([&] {
            f = reciboDaFichaMedica(
                m_dm.dbTolvane(), property("IdFicha").toInt(), { s.IdEmpresaSel, s.RazaoSocialEmpresa });
        })) {
        QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
        return;
    }
    // Must be set before imprime() or grava() runs, because both test it.
    m_ficha = f;
    if (f.existente && !s.Direitos.Verif_AlteraRecibo) {
        // Without the alteration right the stored receipt prints as it is.
        Recibo guardado;
        if (Dialogos::protege([&] { guardado = leRecibo(m_dm.dbTolvane(), f.recibo.idRecibo); }))
            imprime(guardado);
        QTimer::singleShot(0, this, [this] { done(QDialog::Accepted); });
        return;
    }
    Dialogos::protege([&] {
        if (f.existente)
            m_carregado = carregaRecibo(m_dm.dbTolvane(), f.recibo.idRecibo);
    });
    pcEmpresa->setCurrentIndex(1);
    mostra(f.recibo);
    // grava() relies on m_incluindo to choose between inserting and altering, so the mode is set
    // as if the user had opened the edit.
    defineEdicao(true, !f.existente);
    // If the save is refused or fails, the dialog stays open in editing mode, so the user can
    // correct the receipt and save it by hand.
    if (grava())
        QTimer::singleShot(0, this, [this] { done(QDialog::Accepted); });
}

// The Fecha button, Esc and the window's close button all arrive here, so none of them can drop an
// unfinished edit.
void TfrmRelRecibo::reject()
{
    if (m_editando) {
        Dialogos::erro(PecasTelas::edicaoPendente());
        return;
    }
    QDialog::reject();
}
