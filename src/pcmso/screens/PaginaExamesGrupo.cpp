/*
 * Shows the exam lines of the current group beside the exams that can be added, and edits one line
 * at a time in a modal dialog. mostra stores the context and fills both grids; the handlers later
 * act on that stored context and on the current grid row. Inclusion and alteration meet in
 * abreDialogo, which reads the line anew, runs the dialog, reloads the grid and signals a change
 * if something was written. The dialog checks, asks, remembers the choices and writes, in that
 * order, and stays open when a step fails. Database errors surface as messages, not as exceptions
 * leaving the button handlers for including, altering and deleting.
 */
#include "pcmso/screens/PaginaExamesGrupo.h"
#include "pcmso/screens/ElementosTela.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "platform/common/Error.h"
#include "platform/grid/FormBuilder.h"
#include "platform/grid/GrowingColumn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace X = ExamesGrupo;

using ElementosTela::botao;
using ElementosTela::grade;
using ElementosTela::poe;

namespace {

// Turns a flag into the S or N shown in the five exam-kind columns.
QString sn(bool v)
{
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

} // namespace

PaginaExamesGrupo::PaginaExamesGrupo(TDMBase& dm, QWidget* parent)
    : PaginaEscopo(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("tsExamesGrupo"));
    auto* lay = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    lSetor = new QLabel(this);
    lSetor->setObjectName(QStringLiteral("lSetorExames"));
    lGrupo = new QLabel(this);
    lGrupo->setObjectName(QStringLiteral("lGrupoExames"));
    topo->addWidget(lSetor);
    topo->addWidget(lGrupo, 1);
    lay->addLayout(topo);

    pcExames = new QTabWidget(this);
    pcExames->setObjectName(QStringLiteral("pcExames"));
    auto* exames = new QWidget(pcExames);
    auto* le = new QHBoxLayout(exames);
    auto* esquerda = new QVBoxLayout;
    dbgExamesGrupo = grade(exames, "dbgExamesGrupo",
        { QStringLiteral("Código"), QStringLiteral("Exame"), QStringLiteral("Adm"), QStringLiteral("Per"),
            QStringLiteral("Mud"), QStringLiteral("Ret"), QStringLiteral("Dem"), QStringLiteral("Após Adm"),
            QStringLiteral("Periodicidade") },
        QStringLiteral("Dê duplo clique para alterar o Exame"));
    zk::grid::growColumn(dbgExamesGrupo, 1);
    esquerda->addWidget(dbgExamesGrupo, 1);
    auto* botoes = new QHBoxLayout;
    bIncluiExame = botao(exames, "bIncluiExame", QStringLiteral("&Inclui"));
    bbAlteraExame = botao(exames, "bbAlteraExame", QStringLiteral("&Altera"));
    bEliminaExame = botao(exames, "bEliminaExame", QStringLiteral("&Elimina"));
    bCadastroExames = botao(exames, "bCadastroExames", QStringLiteral("Cadastro de Exames"));
    for (QPushButton* b : { bIncluiExame, bbAlteraExame, bEliminaExame, bCadastroExames })
        botoes->addWidget(b);
    botoes->addStretch();
    esquerda->addLayout(botoes);
    le->addLayout(esquerda, 3);
    auto* direita = new QVBoxLayout;
    auto* busca = new QWidget(exames);
    zk::grid::FormBuilder f(busca);
    edtExame = f.text({ .name = "edtExame", .label = "Procura Exame:", .length = 30 });
    direita->addWidget(busca);
    dbgExames = grade(exames, "dbgExames",
        { QStringLiteral("Código"), QStringLiteral("Exames"), QStringLiteral("Serviço/Grupo") },
        QStringLiteral("Dê duplo clique para incluir o exame"));
    direita->addWidget(dbgExames, 1);
    le->addLayout(direita, 2);
    pcExames->addTab(exames, QStringLiteral("Exames Complem. / Periodicidade"));

    auto* quadros = new QWidget(pcExames);
    quadros->setObjectName(QStringLiteral("tsQuadrosNR7"));
    auto* lq = new QVBoxLayout(quadros);
    auto* nota = new QLabel(QStringLiteral("Os Quadros I e II da NR7 (parâmetros para monitorização da exposição "
                                           "ocupacional) não acompanham esta versão.\nConsulte o texto vigente da "
                                           "norma publicado pelo Ministério do Trabalho e Emprego."),
        quadros);
    nota->setObjectName(QStringLiteral("lQuadrosNR7"));
    nota->setWordWrap(true);
    lq->addWidget(nota);
    lq->addStretch();
    pcExames->addTab(quadros, QStringLiteral("Consulta Quadro I e II da NR7"));
    lay->addWidget(pcExames, 1);

    // The filter lets the search field and the list of available exams work together from the
    // keyboard; eventFilter tells the two apart by the object it receives.
    edtExame->installEventFilter(this);
    dbgExames->installEventFilter(this);
    connect(bIncluiExame, &QPushButton::clicked, this, &PaginaExamesGrupo::incluiExame);
    connect(bbAlteraExame, &QPushButton::clicked, this, &PaginaExamesGrupo::alteraExame);
    connect(bEliminaExame, &QPushButton::clicked, this, &PaginaExamesGrupo::eliminaExame);
    // The right is checked at the click, before the catalogue opens. The available exams are read
    // again afterwards because the catalogue may have changed them.
    connect(bCadastroExames, &QPushButton::clicked, this, [this] {
        if (!m_dm.sessao().Direitos.VerifTiposExames) {
            Dialogos::erro(QStringLiteral("Você não tem autorização para este módulo"));
            return;
        }
        Telas::abre(Chaves::TiposExames, this);
        carregaDisponiveis();
    });
    // Both grids stay usable when the year is not editable and the buttons are hidden, so a double
    // click has to test the context itself.
    connect(dbgExames, &QTableWidget::cellDoubleClicked, this, [this] {
        if (m_ctx.editavel)
            incluiExame();
    });
    connect(dbgExamesGrupo, &QTableWidget::cellDoubleClicked, this, [this] {
        if (m_ctx.editavel)
            alteraExame();
    });
    // Incremental search: the first row, from the top, whose description begins with the typed
    // text becomes current, whatever the case. Typing "aud" would stop at a description such as
    // "Audiometria". An empty text or one without a match leaves the current row alone.
    connect(edtExame, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty())
            return;
        // The description cell is read without a null check, so every row of this grid must have
        // an item in column 1.
        for (int i = 0; i < dbgExames->rowCount(); ++i)
            if (dbgExames->item(i, 1)->text().startsWith(t, Qt::CaseInsensitive)) {
                dbgExames->setCurrentCell(i, 1);
                dbgExames->scrollToItem(dbgExames->item(i, 1));
                return;
            }
    });
    // Has to come last, since mostra uses the labels, buttons, tabs and grids built above.
    mostra(ContextoEscopo {});
}

bool PaginaExamesGrupo::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // The key is consumed while the focus moves, so the first press only enters the list at
        // its current row; the next press moves within it.
        if (o == edtExame && (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown)) {
            dbgExames->setFocus();
            return true;
        }
        // Enter in the list acts like a double click. It is consumed even when the year is not
        // editable, so it goes no further in that case either.
        if (o == dbgExames && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
            if (m_ctx.editavel)
                incluiExame();
            return true;
        }
    }
    return PaginaEscopo::eventFilter(o, e);
}

void PaginaExamesGrupo::mostra(const ContextoEscopo& c)
{
    // Stored before the loaders run, because they take the group from m_ctx and not from a
    // parameter.
    m_ctx = c;
    lSetor->setText(QStringLiteral("Setor: ") + c.setor);
    lGrupo->setText(QStringLiteral("Formatação: ") + c.grupo);
    const bool manut = c.editavel && c.temGrupo();
    // Visibility follows the year alone, while inclusion also needs a group to be enabled. The
    // enabled state of alteration and deletion depends on the lines and is set in carregaLinhas.
    for (QPushButton* b : { bIncluiExame, bbAlteraExame, bEliminaExame, bCadastroExames })
        b->setVisible(c.editavel);
    bIncluiExame->setEnabled(manut);
    pcExames->setCurrentIndex(0);
    try {
        // Both loads share one try block: if the available exams cannot be read, the group's lines
        // are not loaded either and a single message appears.
        carregaDisponiveis();
        carregaLinhas();
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
}

// Empties the grid first, so that no group, or a failed read, leaves no exams of an earlier
// context to choose from.
void PaginaExamesGrupo::carregaDisponiveis()
{
    dbgExames->setRowCount(0);
    if (!m_ctx.temGrupo())
        return;
    const auto d = X::examesDisponiveis(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel);
    dbgExames->setRowCount(d.size());
    for (int i = 0; i < d.size(); ++i)
        poe(dbgExames, i, { d[i].codigo, d[i].descricao, d[i].servico });
}

void PaginaExamesGrupo::carregaLinhas()
{
    // The current line is remembered by its exam code, not by its row number, because a reload
    // after an inclusion or deletion can shift the rows. It must be read before the grid is
    // emptied.
    const QString atual = dbgExamesGrupo->currentRow() >= 0 && dbgExamesGrupo->item(dbgExamesGrupo->currentRow(), 0)
        ? dbgExamesGrupo->item(dbgExamesGrupo->currentRow(), 0)->text()
        : QString();
    dbgExamesGrupo->setRowCount(0);
    const auto linhas = m_ctx.temGrupo() ? X::linhasDoGrupo(m_dm.dbTolvane(), m_ctx.idEscopo) : QVector<X::Linha> {};
    dbgExamesGrupo->setRowCount(linhas.size());
    for (int i = 0; i < linhas.size(); ++i) {
        const auto& l = linhas[i];
        poe(dbgExamesGrupo, i,
            { l.exame, l.descricao, sn(l.tipos[0]), sn(l.tipos[1]), sn(l.tipos[2]), sn(l.tipos[3]), sn(l.tipos[4]),
                QString::number(l.mesesAposAdmissao), QString::number(l.mesesPeriodicidade) });
        if (l.exame == atual)
            dbgExamesGrupo->setCurrentCell(i, 1);
    }
    dbgExamesGrupo->resizeColumnsToContents();
    // Reached when the remembered exam is gone, for example after its deletion, or when nothing
    // was selected before. The first line then becomes current, so alteration and deletion have a
    // row to act on.
    if (dbgExamesGrupo->currentRow() < 0 && !linhas.isEmpty())
        dbgExamesGrupo->setCurrentCell(0, 1);
    const bool ha = m_ctx.editavel && !linhas.isEmpty();
    bbAlteraExame->setEnabled(ha);
    bEliminaExame->setEnabled(ha);
}

// Errors from reading the line or reloading the grid pass through to incluiExame and alteraExame,
// which show them.
bool PaginaExamesGrupo::abreDialogo(const QString& exame, const QString& descricao)
{
    // Read from the database at this moment rather than taken from the grid, which may be out of
    // date. An empty result makes the dialog treat the exam as a new line.
    std::optional<X::Linha> linha = X::linha(m_dm.dbTolvane(), m_ctx.idEscopo, exame);
    TfrmEscopoLancExames d(m_dm, m_ctx.idEscopo, exame, descricao, linha, this);
    const bool gravou = d.exec() == QDialog::Accepted;
    // Runs after a cancelled dialog too, so the grid picks up whatever the database holds by then.
    carregaLinhas();
    if (gravou)
        emit grupoAlterado();
    return gravou;
}

// The conditions are tested again here because this is reached from the button, the double click
// and the Enter key, and those last two check only the year. No current row in the list simply
// does nothing.
void PaginaExamesGrupo::incluiExame()
{
    if (!m_ctx.editavel || !m_ctx.temGrupo())
        return;
    const int r = dbgExames->currentRow();
    if (r < 0)
        return;
    try {
        abreDialogo(dbgExames->item(r, 0)->text(), dbgExames->item(r, 1)->text());
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
}

// Passes the code and description from the group's grid; apart from that it follows the same path
// as an inclusion.
void PaginaExamesGrupo::alteraExame()
{
    const int r = dbgExamesGrupo->currentRow();
    if (!m_ctx.editavel || !m_ctx.temGrupo() || dbgExamesGrupo->rowCount() == 0 || r < 0)
        return;
    try {
        abreDialogo(dbgExamesGrupo->item(r, 0)->text(), dbgExamesGrupo->item(r, 1)->text());
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
}

void PaginaExamesGrupo::eliminaExame()
{
    const int r = dbgExamesGrupo->currentRow();
    if (!m_ctx.editavel || !m_ctx.temGrupo() || dbgExamesGrupo->rowCount() == 0 || r < 0)
        return;
    // No is the preselected answer, and anything other than Yes ends here with nothing deleted.
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), QStringLiteral("Elimina o registro?"), Dialogos::Icone::Aviso,
            { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
        != Dialogos::Botao::Sim)
        return;
    try {
        X::eliminaLinha(m_dm.dbTolvane(), m_ctx.idEscopo, dbgExamesGrupo->item(r, 0)->text());
    } catch (const zk::Error&) {
        Dialogos::erro(QStringLiteral("A eliminação do exame gerou erro.\nTente novamente. Persistindo o erro "
                                      "consulte o administrador do sistema"));
    }
    // The grid is reloaded after a failed deletion as well, so it shows what is really stored. If
    // the reload fails too, its error is shown and no change is signalled.
    try {
        carregaLinhas();
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    emit grupoAlterado();
}

TfrmEscopoLancExames::TfrmEscopoLancExames(TDMBase& dm, int idEscopo, const QString& exame, const QString& descricao,
    std::optional<X::Linha> linha, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_idEscopo(idEscopo)
    , m_exame(exame)
    , m_carregado(linha ? linha->carregado : QVariantMap())
{
    setObjectName(QStringLiteral("frmEscopoLancExames"));
    setWindowTitle(
        linha ? QStringLiteral("Lançamento de Exames - Alteração") : QStringLiteral("Lançamento de Exames - Inclusão"));
    auto* lay = new QVBoxLayout(this);
    auto* cab = new QLabel(QStringLiteral("Exame Complementar:"), this);
    lay->addWidget(cab);
    lExame = new QLabel(descricao, this);
    lExame->setObjectName(QStringLiteral("lExame"));
    lay->addWidget(lExame);
    auto* tipos = new QGroupBox(QStringLiteral("Tipo de Exame(s) Clínico(s) Solicitado(s)"), this);
    auto* areaTipos = new QWidget(tipos);
    zk::grid::FormBuilder ft(areaTipos);
    // The boxes are appended in the order of itensTipos, and the loops below and in confirma match
    // them by index to tipos[0] to tipos[4]. The list therefore needs at least five entries, in
    // the order of the grid's Adm, Per, Mud, Ret and Dem columns.
    for (int i = 0; i < X::itensTipos().size(); ++i)
        cgTipoExame << ft.check({ .name = QStringLiteral("cgTipoExame%1").arg(i), .label = X::itensTipos().at(i) });
    auto* lt = new QVBoxLayout(tipos);
    lt->addWidget(areaTipos);
    lay->addWidget(tipos);
    auto* meses = new QWidget(this);
    zk::grid::FormBuilder fm(meses);
    QList<zk::grid::Option> itens;
    // The options carry a text but no value of their own. Positions do the work: indiceMeses turns
    // stored months into an index, and confirma turns the index back through valoresMeses, so the
    // lists must keep the same order.
    for (const QString& t : X::itensMeses())
        itens << zk::grid::Option { t, {} };
    rgAposAdmissao = fm.options({ .name = "rgAposAdmissao", .label = "Após Admissão" }, itens);
    rgPeriodicidade = fm.options({ .name = "rgPeriodicidade", .label = "Periodicidade" }, itens);
    lay->addWidget(meses);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    bbConfirma = botao(this, "bbConfirma", QStringLiteral("&Confirma"));
    bbFecha = botao(this, "bbFecha", QStringLiteral("Fechar"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    botoes->addWidget(bbConfirma);
    botoes->addWidget(bbFecha);
    lay->addLayout(botoes);

    if (linha) {
        for (int i = 0; i < 5; ++i)
            cgTipoExame[i]->setChecked(linha->tipos[i]);
        rgAposAdmissao->setCurrentIndex(X::indiceMeses(linha->mesesAposAdmissao));
        rgPeriodicidade->setCurrentIndex(X::indiceMeses(linha->mesesPeriodicidade));
    } else {
        // The remembered choices hold combo positions, not months, so they are set without
        // conversion.
        const X::Escolhas& e = X::escolhasLembradas();
        for (int i = 0; i < 5; ++i)
            cgTipoExame[i]->setChecked(e.tipos[i]);
        rgAposAdmissao->setCurrentIndex(e.indiceAposAdmissao);
        rgPeriodicidade->setCurrentIndex(e.indicePeriodicidade);
    }
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmEscopoLancExames::confirma);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    Geral::CriaFundo(this);
    cgTipoExame.first()->setFocus();
}

// Every refusal returns with the dialog still open and the user's choices intact; accept() is
// reached only after the write went through, which is how abreDialogo knows that the line was
// written.
void TfrmEscopoLancExames::confirma()
{
    X::Linha l;
    l.exame = m_exame;
    // The values as loaded travel with the new choices, so gravaLinha receives both the row as it
    // was read and what it is to become.
    l.carregado = m_carregado;
    for (int i = 0; i < 5; ++i)
        l.tipos[i] = cgTipoExame[i]->isChecked();
    // A position outside the list, such as -1 when nothing is selected, falls back to 12 months.
    l.mesesAposAdmissao = X::valoresMeses().value(rgAposAdmissao->currentIndex(), 12);
    l.mesesPeriodicidade = X::valoresMeses().value(rgPeriodicidade->currentIndex(), 12);
    try {
        X::validaLinha(l);
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message());
        return;
    }
    // Asked before anything is remembered or written, so declining leaves both the proposals and
    // the database untouched.
    if (X::perguntaAudiometria(l) && !Dialogos::confirma(X::kPerguntaAudiometria, QStringLiteral("Confirmação"), false))
        return;
    // Remembered whether or not the write below succeeds.
    X::Escolhas& e = X::escolhasLembradas();
    e.tipos = l.tipos;
    e.indiceAposAdmissao = rgAposAdmissao->currentIndex();
    e.indicePeriodicidade = rgPeriodicidade->currentIndex();
    try {
        // A conflict shows its own text, because it tells the user what happened; other errors
        // give the general message. The handlers are tried in order, so the specific one stands
        // first.
        X::gravaLinha(m_dm.dbTolvane(), m_idEscopo, l);
    } catch (const zk::ConflictError& e) {
        Dialogos::erro(e.message());
        return;
    } catch (const zk::Error&) {
        Dialogos::erro(QStringLiteral("A gravação do exame gerou erro.\nTente novamente. Persistindo o erro "
                                      "consulte o administrador do sistema"));
        return;
    }
    accept();
}

// Only keys that the focused control did not handle arrive here. QDialog would answer Enter by
// pressing the default button, so it is held back from the base class; other keys, such as Escape,
// keep their usual effect.
void TfrmEscopoLancExames::keyPressEvent(QKeyEvent* e)
{
    // Enter goes to the next control.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}
