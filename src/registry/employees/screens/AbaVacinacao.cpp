/*
 * Builds two pages, the vaccine list and the entries of the chosen vaccine, and runs the editing
 * of one dose date at a time. The current row of dbgVacinas is the only record of the chosen
 * vaccine, so carrega must fill the list before the other page has anything to show. Entering the
 * second page loads scheme, status and doses. m_editando splits the tab into browsing and editing,
 * m_idReforco tells an inclusion from an alteration, and estado turns both the flag and the
 * selection into enabled controls, so it runs after either one changes.
 */
#include "registry/employees/screens/AbaVacinacao.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "platform/common/Error.h"
#include "platform/grid/DateEdit.h"
#include "registry/employees/VacinacaoEmpregado.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace V = VacinacaoEmpregado;

namespace {

QTableWidget* grade(QWidget* pai, const QString& nome, const QStringList& titulos)
{
    auto* g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(nome);
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

QPushButton* botao(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    // In a dialog, an auto-default button that has the focus is pressed by Enter; this keeps Enter
    // from starting or deleting an entry by accident.
    b->setAutoDefault(false);
    return b;
}

// The red component sits in the lowest byte, the reverse of Qt's usual RGB order. For example
// 0xFF8040 gives red 0x40 = 64, green 0x80 = 128 and blue 0xFF = 255.
QColor corBGR(unsigned v)
{
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// A colour of 0 means no colour: the item is left untouched, so a caller repainting an existing
// item has to clear the former colours itself.
void pintaSituacao(QTableWidgetItem* i, int situacao)
{
    if (const unsigned fundo = V::corSituacao(situacao)) {
        i->setBackground(corBGR(fundo));
        i->setForeground(QColor(Qt::white));
    }
}

} // namespace

AbaVacinacao::AbaVacinacao(TDMBase& dm, zk::data::Connection& c, QWidget* parent)
    : QWidget(parent)
    , m_dm(dm)
    , m_c(c)
{
    setObjectName(QStringLiteral("AbaVacinacao"));
    auto* v = new QVBoxLayout(this);
    pcVacinacao = new QTabWidget(this);
    pcVacinacao->setObjectName(QStringLiteral("pcVacinacao"));
    v->addWidget(pcVacinacao);

    // Created without a parent because addTab below hands the grid over to pcVacinacao, which then
    // owns it.
    dbgVacinas = grade(nullptr, QStringLiteral("dbgVacinas"),
        { QStringLiteral("Código"), QStringLiteral("Descrição da Vacina"), QStringLiteral("Situação") });
    dbgVacinas->setColumnWidth(0, 60);
    dbgVacinas->setColumnWidth(1, 360);
    pcVacinacao->addTab(dbgVacinas, QStringLiteral("Listagem"));

    auto* lanc = new QWidget;
    lanc->setObjectName(QStringLiteral("tsLancamentos"));
    auto* ll = new QVBoxLayout(lanc);
    lVacina = new QLabel(QStringLiteral(" Vacina:"), lanc);
    lVacina->setObjectName(QStringLiteral("lVacina"));
    lSituacao = new QLabel(QStringLiteral(" Situação:"), lanc);
    lSituacao->setObjectName(QStringLiteral("lSituacao"));
    ll->addWidget(lVacina);
    ll->addWidget(lSituacao);
    pcLancamentos = new QTabWidget(lanc);
    pcLancamentos->setObjectName(QStringLiteral("pcLancamentos"));
    ll->addWidget(pcLancamentos, 1);

    auto* pv = new QWidget;
    pv->setObjectName(QStringLiteral("tsVacina"));
    auto* pvl = new QHBoxLayout(pv);
    auto* cfg = new QVBoxLayout;
    auto* lcfg = new QLabel(QStringLiteral("Configuração da Vacina"), pv);
    mmConfiguracao = new QPlainTextEdit(pv);
    mmConfiguracao->setObjectName(QStringLiteral("mmConfiguracao"));
    mmConfiguracao->setReadOnly(true);
    lcfg->setBuddy(mmConfiguracao);
    cfg->addWidget(lcfg);
    cfg->addWidget(mmConfiguracao, 1);
    pvl->addLayout(cfg, 2);
    auto* dl = new QVBoxLayout;
    auto* ldoses = new QLabel(QStringLiteral("Dose(s)/Reforço(s)"), pv);
    dbgReforcos = grade(pv, QStringLiteral("dbgReforcos"), { QStringLiteral("Data") });
    ldoses->setBuddy(dbgReforcos);
    dl->addWidget(ldoses);
    dl->addWidget(dbgReforcos, 1);
    pvl->addLayout(dl, 1);
    pcLancamentos->addTab(pv, QStringLiteral("Vacina"));

    auto* pd = new QWidget;
    pd->setObjectName(QStringLiteral("tsDoses"));
    auto* pdl = new QVBoxLayout(pd);
    auto* linhaData = new QHBoxLayout;
    auto* ldata = new QLabel(QStringLiteral("Data da Dose / Reforço:"), pd);
    dbeDataReforco = new zk::grid::DateEdit(pd);
    dbeDataReforco->setObjectName(QStringLiteral("dbeDataReforco"));
    dbeDataReforco->setFixedWidth(dbeDataReforco->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 40);
    ldata->setBuddy(dbeDataReforco);
    linhaData->addWidget(ldata);
    linhaData->addWidget(dbeDataReforco);
    linhaData->addStretch();
    pdl->addLayout(linhaData);
    auto* bl = new QHBoxLayout;
    bbIncluiRef = botao(pd, QStringLiteral("bbIncluiRef"), QStringLiteral("&Inclui"));
    bbAlteraRef = botao(pd, QStringLiteral("bbAlteraRef"), QStringLiteral("&Altera"));
    bbEliminaRef = botao(pd, QStringLiteral("bbEliminaRef"), QStringLiteral("&Elimina"));
    bbGravaRef = botao(pd, QStringLiteral("bbGravaRef"), QStringLiteral("&Grava"));
    bbCancelaRef = botao(pd, QStringLiteral("bbCancelaRef"), QStringLiteral("&Cancela"));
    for (QPushButton* b : { bbIncluiRef, bbAlteraRef, bbEliminaRef, bbGravaRef, bbCancelaRef })
        bl->addWidget(b);
    bl->addStretch();
    pdl->addLayout(bl);
    pdl->addStretch();
    pcLancamentos->addTab(pd, QStringLiteral("Doses / Reforços"));
    pcVacinacao->addTab(lanc, QStringLiteral("Lançamentos"));

    // Page 1 is reloaded each time it is entered, so it follows whatever row was selected in the
    // list meanwhile. Going back to page 0 loads nothing.
    connect(pcVacinacao, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1)
            abreLancamentos();
    });
    connect(bbIncluiRef, &QPushButton::clicked, this, &AbaVacinacao::inclui);
    connect(bbAlteraRef, &QPushButton::clicked, this, &AbaVacinacao::altera);
    connect(bbGravaRef, &QPushButton::clicked, this, &AbaVacinacao::grava);
    connect(bbCancelaRef, &QPushButton::clicked, this, &AbaVacinacao::cancela);
    connect(bbEliminaRef, &QPushButton::clicked, this, &AbaVacinacao::elimina);
    // Last, because it reads dbgVacinas and touches every button and the date field. With the list
    // still empty, all of them start disabled.
    estado();
}

QDate AbaVacinacao::hoje() const
{
    // The application's own date wins over the computer's clock, which serves only when Data_Atual
    // is not set.
    return m_dm.Data_Atual.isValid() ? m_dm.Data_Atual.date() : QDate::currentDate();
}

// Reads the identifier back from the text of column 0, so that column must keep the plain number.
// Without a current row the result is 0, which the other methods take as no vaccine.
int AbaVacinacao::vacinaAtual() const
{
    const int r = dbgVacinas->currentRow();
    return r < 0 ? 0 : dbgVacinas->item(r, 0)->text().toInt();
}

void AbaVacinacao::carrega(int idCliente, int idEmpregado)
{
    m_idCliente = idCliente;
    m_idEmpregado = idEmpregado;
    // Loading another employee drops an edit in progress without asking; its date and m_idReforco
    // belonged to the former one.
    m_editando = false;
    QVector<V::Vacina> lista;
    // With no employee the list stays empty, and the code below then clears the grid and disables
    // the buttons.
    if (idEmpregado > 0)
        Dialogos::protege([&] { lista = V::vacinas(m_c, idCliente, idEmpregado, hoje()); });
    {
        // The blocker stops pcVacinacao's own currentChanged from reaching its receivers while the
        // rows are being replaced. The page still switches, since the inner tab bar is not
        // blocked.
        const QSignalBlocker b(pcVacinacao);
        pcVacinacao->setCurrentIndex(0);
    }
    dbgVacinas->setRowCount(0);
    for (const V::Vacina& vac : lista) {
        const int r = dbgVacinas->rowCount();
        dbgVacinas->insertRow(r);
        dbgVacinas->setItem(r, 0, new QTableWidgetItem(QString::number(vac.idVacina)));
        dbgVacinas->setItem(r, 1, new QTableWidgetItem(vac.descricao));
        auto* s = new QTableWidgetItem(vac.textoSituacao);
        pintaSituacao(s, vac.situacao);
        dbgVacinas->setItem(r, 2, s);
    }
    // Selects the first vaccine, or row -1 for none. This has to come before estado, which asks
    // vacinaAtual whether there is a vaccine.
    dbgVacinas->setCurrentCell(lista.isEmpty() ? -1 : 0, 0);
    estado();
}

// Entering the page abandons any open edit. The list lies on the other page, so an operator who
// goes there to pick another vaccine cannot come back and save the old date under the new one.
void AbaVacinacao::abreLancamentos()
{
    m_editando = false;
    const int id = vacinaAtual();
    QStringList linhas;
    QString desc;
    if (id > 0)
        Dialogos::protege([&] {
            // A vaccine without a scheme leaves linhas empty, and the configuration box is then
            // blanked instead of keeping the previous vaccine's text.
            if (const auto e = V::esquema(m_c, id))
                linhas = V::configuracao(*e);
            desc = Geral::RetornaDescVacina(m_c, id);
        });
    mmConfiguracao->setPlainText(linhas.join(u'\n'));
    lVacina->setText(QStringLiteral(" Vacina:") + desc);
    processaSituacao();
    recarregaDoses();
    pcLancamentos->setCurrentIndex(0);
    estado();
}

// Recomputes a single vaccine and updates its list row in place, so the selection that vacinaAtual
// depends on survives, as it would not if the whole list were refilled.
void AbaVacinacao::processaSituacao()
{
    const int id = vacinaAtual();
    if (id <= 0) {
        lSituacao->setText(QStringLiteral(" Situação:"));
        return;
    }
    Geral::Aguarde(QStringLiteral("Checanco situação..."));
    V::Vacina s;
    Dialogos::protege([&] { s = V::situacao(m_c, m_idCliente, m_idEmpregado, id, hoje()); });
    Geral::Aguarde(QString());
    lSituacao->setText(QStringLiteral(" Situação:") + s.textoSituacao);
    if (QTableWidgetItem* i = dbgVacinas->item(dbgVacinas->currentRow(), 2)) {
        i->setText(s.textoSituacao);
        // Clears both colours first, because pintaSituacao paints nothing for a status without
        // colour; otherwise a row that was coloured before would keep its old colour beside the
        // new text.
        i->setData(Qt::BackgroundRole, QVariant());
        i->setData(Qt::ForegroundRole, QVariant());
        pintaSituacao(i, s.situacao);
    }
}

void AbaVacinacao::recarregaDoses()
{
    QVector<V::Dose> doses;
    if (vacinaAtual() > 0)
        Dialogos::protege([&] { doses = V::doses(m_c, m_idCliente, m_idEmpregado, vacinaAtual()); });
    dbgReforcos->setRowCount(0);
    for (const V::Dose& d : doses) {
        const int r = dbgReforcos->rowCount();
        dbgReforcos->insertRow(r);
        auto* i = new QTableWidgetItem(d.data.toString(QStringLiteral("dd/MM/yyyy")));
        // The item carries the dose's identifier and its real QDate next to the shown text, so
        // altera and elimina need not parse "dd/MM/yyyy" back.
        i->setData(Qt::UserRole, d.idReforco);
        i->setData(Qt::UserRole + 1, d.data);
        dbgReforcos->setItem(r, 0, i);
    }
    // The selection goes to the first dose after every reload, not to the one just saved; -1 makes
    // altera and elimina return early.
    dbgReforcos->setCurrentCell(doses.isEmpty() ? -1 : 0, 0);
}

// Browsing enables include, alter and delete; editing enables save, cancel and the date. The two
// sets are never on together. Alter and delete look only at the vaccine, so they are enabled even
// with no doses, and their methods check the dose row themselves.
void AbaVacinacao::estado()
{
    const bool temVacina = vacinaAtual() > 0;
    bbIncluiRef->setEnabled(!m_editando && temVacina);
    bbAlteraRef->setEnabled(!m_editando && temVacina);
    bbEliminaRef->setEnabled(!m_editando && temVacina);
    bbGravaRef->setEnabled(m_editando);
    bbCancelaRef->setEnabled(m_editando);
    dbeDataReforco->setEnabled(m_editando);
}

void AbaVacinacao::inclui()
{
    // The method is public and can be called without the button, so it repeats the conditions that
    // estado applies.
    if (m_editando || vacinaAtual() <= 0)
        return;
    m_editando = true;
    // 0 marks an inclusion; altera puts the identifier of the chosen dose here instead, and grava
    // passes it on unchanged.
    m_idReforco = 0;
    dbeDataReforco->setDate(QDate());
    pcLancamentos->setCurrentIndex(1);
    // Enables the date field before the focus is requested: a disabled widget does not take it.
    // altera keeps the same order.
    estado();
    dbeDataReforco->setFocus();
}

void AbaVacinacao::altera()
{
    const int r = dbgReforcos->currentRow();
    if (m_editando || r < 0)
        return;
    m_editando = true;
    m_idReforco = dbgReforcos->item(r, 0)->data(Qt::UserRole).toInt();
    dbeDataReforco->setDate(dbgReforcos->item(r, 0)->data(Qt::UserRole + 1).toDate());
    pcLancamentos->setCurrentIndex(1);
    estado();
    dbeDataReforco->setFocus();
}

void AbaVacinacao::grava()
{
    if (!m_editando)
        return;
    // A blank field is passed on as a null QDate, so an empty date meets the same check and error
    // path as a wrong one.
    const QDate data = dbeDataReforco->isBlank() ? QDate() : dbeDataReforco->date();
    try {
        V::gravaDose(m_c, m_idCliente, m_idEmpregado, vacinaAtual(), m_idReforco, data);
    } catch (const zk::Error& e) {
        // A refused date or a failed write: nothing was written, the date
        // stays for another try.
        Dialogos::erro(e.message());
        dbeDataReforco->setFocus();
        return;
    }
    // Reached only after a successful write. The status is computed again from the stored doses,
    // then the grid is reloaded, and estado comes last to match the new selection.
    m_editando = false;
    processaSituacao();
    recarregaDoses();
    estado();
}

// The typed date and m_idReforco are left as they are, since inclui and altera each set both
// before the next edit.
void AbaVacinacao::cancela()
{
    m_editando = false;
    estado();
}

void AbaVacinacao::elimina()
{
    const int r = dbgReforcos->currentRow();
    if (m_editando || r < 0)
        return;
    using Dialogos::Botao;
    // "Não" is the default answer, and any result other than "Sim" leaves the dose in place.
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), V::kConfirmaEliminacao, Dialogos::Icone::Aviso,
            { Botao::Sim, Botao::Nao }, Botao::Nao)
        != Botao::Sim)
        return;
    // The identifier is taken before recarregaDoses, which destroys the row items that hold it.
    const int id = dbgReforcos->item(r, 0)->data(Qt::UserRole).toInt();
    Dialogos::protege([&] { V::eliminaDose(m_c, id); });
    processaSituacao();
    recarregaDoses();
    estado();
}
