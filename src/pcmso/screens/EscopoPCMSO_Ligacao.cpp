/*
 * Builds the group editor's widgets, fills them from the database and turns them back into a
 * GruposPCMSO::Grupo on confirmation. Whether m_anterior holds a group decides between alteration
 * and inclusion, from the captions to the rules for rewriting the description. While the dialog is
 * open the widgets hold the input: editado() reads them into a copy, and confirma() passes that
 * copy through validation, an optional comparison dialog and the write. Loading runs before the
 * signals are connected, and later reloads mute them, so refreshing a list does not count as a
 * user edit. The second dialog here shows former and new values and reports the answer through its
 * result code.
 */
#include "pcmso/screens/EscopoPCMSO_Ligacao.h"
#include "pcmso/screens/ElementosTela.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "core/screens/EditorDeTextos.h"
#include "core/screens/Estilo.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "platform/common/Error.h"
#include "platform/grid/FormBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace G = GruposPCMSO;

using ElementosTela::botao;

namespace {

// QSettings takes the part before the slash as the INI section, so the widths live under this
// section with the key "paineis". Changing either text makes widths already stored unreachable.
const QString kSecaoPaineis = QStringLiteral("STORAGE_PCMSO_LIGACAO");

// The per-user INI file of the data module's user folder.
QString arquivoIni(const TDMBase& dm)
{
    // With no folder in the session, the location is the one ArquivoIniUsuario picks without an
    // argument. Reading and writing the panel widths both come through here, so they reach the
    // same file as long as the session's folder stays the same.
    return dm.sessao().DirMeusDocumentosVelmorawork.isEmpty()
        ? Geral::ArquivoIniUsuario()
        : Geral::ArquivoIniUsuario(dm.sessao().DirMeusDocumentosVelmorawork);
}

// Used by the editor and by the comparison dialog below. The parent owns the list; the name is
// read as Latin-1, so keep it to plain ASCII.
QListWidget* lista(QWidget* pai, const char* nome)
{
    auto* l = new QListWidget(pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

} // namespace

// Works in a fixed order: build the widgets, restore the panel widths, load the values, then
// connect the signals. Because the connections come last, whatever a handler would derive from a
// loaded value has to be set by hand during loading.
TfrmEscopoPCMSO_Ligacao::TfrmEscopoPCMSO_Ligacao(
    TDMBase& dm, const ContextoEscopo& ctx, std::optional<G::Grupo> grupo, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_ctx(ctx)
    , m_anterior(std::move(grupo))
{
    const bool inclusao = !m_anterior.has_value();
    setObjectName(QStringLiteral("frmEscopoPCMSO_Ligacao"));
    setWindowTitle(inclusao ? QStringLiteral("Manutenção da Formatação - INCLUSÃO")
                            : QStringLiteral("Manutenção da Formatação - ALTERAÇÃO"));

    m_paineis = new QSplitter(Qt::Horizontal, this);
    m_paineis->setObjectName(QStringLiteral("pPaineis"));

    // Left: sector, description, functions.
    auto* esquerda = new QWidget(m_paineis);
    auto* le = new QVBoxLayout(esquerda);
    lSetorAtual = new QLabel(esquerda);
    lSetorAtual->setObjectName(QStringLiteral("lSetorAtual"));
    lSetorAtual->setWordWrap(true);
    le->addWidget(lSetorAtual);
    auto* cabecalho = new QWidget(esquerda);
    zk::grid::FormBuilder f(cabecalho);
    // Created without options, because carregaSetores() adds the entries together with the sector
    // key as item data, which editado() reads back.
    cbSetor = f.options({ .name = "cbSetor", .label = inclusao ? "Setor:" : "Alterar para:" }, {});
    edtDescricao
        = f.text({ .name = "edtDescricao", .label = "Descrição", .length = 80, .letters = zk::grid::Case::Upper });
    edtFuncao = f.text({ .name = "edtFuncao", .label = "Busca Função", .length = 40 });
    le->addWidget(cabecalho);
    // Column 0 holds the check box and, in Qt::UserRole, the function's key; column 1 holds the
    // name. The code below relies on both items being present in each row.
    dbgFuncoes = new QTableWidget(0, 2, esquerda);
    dbgFuncoes->setObjectName(QStringLiteral("dbgFuncoes"));
    dbgFuncoes->setHorizontalHeaderLabels({ QStringLiteral("Seleção"), QStringLiteral("Funções") });
    dbgFuncoes->horizontalHeader()->setStretchLastSection(true);
    dbgFuncoes->verticalHeader()->hide();
    dbgFuncoes->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgFuncoes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    le->addWidget(dbgFuncoes, 1);
    auto* cadastros = new QHBoxLayout;
    bCadFuncoes = botao(esquerda, "bCadFuncoes", QStringLiteral("Cadastro de &Funções"));
    bCadSetores = botao(esquerda, "bCadSetores", QStringLiteral("Cadastro de &Setores"));
    cadastros->addWidget(bCadFuncoes);
    cadastros->addWidget(bCadSetores);
    cadastros->addStretch();
    le->addLayout(cadastros);

    // Middle: the functions before and now.
    auto* meio = new QWidget(m_paineis);
    auto* lm = new QVBoxLayout(meio);
    lm->addWidget(new QLabel(QStringLiteral("Funçoes na Formatação"), meio));
    lbAtual = lista(meio, "lbAtual");
    lm->addWidget(lbAtual, 1);
    // Hidden and placed in no layout: it keeps the names ticked when the editor opened, which
    // confirma() later shows as the former functions.
    lbAnterior = lista(meio, "lbAnterior");
    lbAnterior->hide();

    // Right: periodicity, ASO message and marks, notes.
    auto* direita = new QWidget(m_paineis);
    auto* ld = new QVBoxLayout(direita);
    auto* aso = new QWidget(direita);
    zk::grid::FormBuilder fa(aso);
    // The choices must stay in itensPeriodicidade() order. Loading and saving translate between
    // code and position through indicePeriodicidade() and codigosPeriodicidade(), so an entry
    // inserted here alone would shift the codes.
    QList<zk::grid::Option> per;
    for (const QString& t : G::itensPeriodicidade())
        per << zk::grid::Option { t, {} };
    rgPeriodicidade = fa.options({ .name = "rgPeriodicidade", .label = "Periodicidade dos Exames Clínicos" }, per);
    lFaixaEtaria = new QLabel(QStringLiteral("ANUAL = Menor de 18 anos\nANUAL = Maior de 45 anos\n"
                                             "BIANUAL = Entre 18 e 45 anos"),
        aso);
    lFaixaEtaria->setObjectName(QStringLiteral("lFaixaEtaria"));
    // A row of its own under the choice: placed beside the builder, the
    // next fields would take the same row and cover it.
    fa.add(lFaixaEtaria, QString());
    QList<zk::grid::Option> msg;
    for (const QString& t : G::itensMensagemAso())
        msg << zk::grid::Option { t, {} };
    rgMensagemAso = fa.options({ .name = "rgMensagemAso", .label = "Mensagem - Apto para trabalhar em altura" }, msg);
    // Loading and editado() pair marcas[i] with marcasAso().at(i), so one box is appended per
    // mark, in the same order.
    for (const G::MarcaAso& m : G::marcasAso())
        marcas << fa.check({ .name = m.objeto, .label = m.rotulo });
    mObsFormatacao = fa.memo({ .name = "mObsFormatacao", .label = "Observações para o Aso" }, 4);
    ld->addWidget(aso);
    bInformacoes = botao(direita, "bInformacoes", QStringLiteral("&Informações Adicionais"));
    ld->addWidget(bInformacoes);
    ld->addStretch();

    auto* lay = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Formatação SETOR X FUNÇÃO"), this);
    titulo->setObjectName(QStringLiteral("lTitulo"));
    lay->addWidget(titulo);
    lay->addWidget(m_paineis, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    bbConfirma = botao(this, "bbConfirma", QStringLiteral("&Confirma"));
    bbCancela = botao(this, "bbCancela", QStringLiteral("&Cancela"));
    bbCancela->setToolTip(QStringLiteral("Fecha"));
    botoes->addWidget(bbConfirma);
    botoes->addWidget(bbCancela);
    lay->addLayout(botoes);

    // Each side panel starts at a third of the window; the stored widths win.
    m_paineis->setSizes({ 400, 300, 400 });
    QSettings ini(arquivoIni(m_dm), QSettings::IniFormat);
    // Before the first save the key is missing and the array comes back empty, which leaves the
    // sizes set above in place.
    const QByteArray estado = ini.value(kSecaoPaineis + QStringLiteral("/paineis")).toByteArray();
    if (!estado.isEmpty())
        m_paineis->restoreState(estado);

    // Loading.
    m_carregando = true;
    // An alteration starts on the group's own sector, an inclusion on the one selected in the
    // context.
    const int setorInicial = m_anterior ? m_anterior->idSetor : m_ctx.idSetor;
    carregaSetores(setorInicial);
    if (m_anterior) {
        lSetorAtual->setText(QStringLiteral("Setor Atual: ")
            + Geral::RetornaDescSetor(m_dm.dbTolvane(), m_ctx.idCliente, m_anterior->idSetor));
        edtDescricao->setText(m_anterior->descricao);
        rgPeriodicidade->setCurrentIndex(G::indicePeriodicidade(m_anterior->periodicidade));
        rgMensagemAso->setCurrentIndex(G::indiceMensagemAso(m_anterior->mensagemAso));
        // A mark whose column is absent from the map reads as 0 and stays unticked, as does a
        // stored value other than 1.
        for (int i = 0; i < marcas.size(); ++i)
            marcas[i]->setChecked(m_anterior->marcas.value(G::marcasAso().at(i).coluna) == 1);
        mObsFormatacao->setPlainText(m_anterior->observacoes);
        bInformacoes->setText(
            QStringLiteral("Informações Adicionais (p/Formatação): \n") + m_anterior->descricao.trimmed());
        // Ticks are matched by key against the active functions. With stored keys 5, 8 and 9, of
        // which 8 is inactive, rows 5 and 9 are ticked; m_anterior then becomes 5 and 9 too, so
        // confirming an untouched list compares two equal lists.
        carregaFuncoes(m_anterior->funcoes);
        // What the editor opened with, in list order (a deactivated function
        // is not listed and its link goes with the save).
        m_anterior->funcoes = marcadas();
        // carregaFuncoes() has already filled lbAtual through atualizaAtual(), so this copies the
        // opening state. Run before the load, it would copy an empty list.
        for (int i = 0; i < lbAtual->count(); ++i)
            lbAnterior->addItem(lbAtual->item(i)->text());
    } else {
        lSetorAtual->hide();
        rgPeriodicidade->setCurrentIndex(
            G::indicePeriodicidade(m_dm.parametros().usuario.PERIODICIDADE_EXAME_CLINICO(QStringLiteral("A"))));
        carregaFuncoes({});
        // The text belongs to a group; a new one has none yet.
        bInformacoes->setEnabled(false);
        // Proposes a description from the preselected sector, for example "PINTURA" gives
        // "PINTURA...". With no active sector the field stays empty.
        if (cbSetor->count() > 0)
            edtDescricao->setText(cbSetor->currentText().trimmed() + QStringLiteral("..."));
    }
    // Set by hand, since the connection that follows the choice is made just below. Index 0 is the
    // first entry of itensPeriodicidade().
    lFaixaEtaria->setVisible(rgPeriodicidade->currentIndex() == 0);
    m_carregando = false;

    connect(
        rgPeriodicidade, &QComboBox::currentIndexChanged, this, [this](int i) { lFaixaEtaria->setVisible(i == 0); });
    connect(cbSetor, &QComboBox::currentIndexChanged, this, [this] { setorMudou(); });
    // itemChanged also fires for check state changes, so ticking a box by mouse, keyboard or code
    // refreshes lbAtual.
    connect(dbgFuncoes, &QTableWidget::itemChanged, this, [this] { atualizaAtual(); });
    // A click on the name toggles the box in column 0. Clicks on column 0 itself are left out
    // because the check box handles its own click, and toggling again here would undo it.
    connect(dbgFuncoes, &QTableWidget::cellClicked, this, [this](int linha, int coluna) {
        if (coluna == 1)
            if (QTableWidgetItem* it = dbgFuncoes->item(linha, 0))
                it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    // Moves the current row to the first name that starts with the typed text, ignoring case, and
    // ticks nothing. Typing "pin" finds "PINTOR" but not "AUXILIAR DE PINTOR"; empty text or no
    // match leaves the current row where it is.
    connect(edtFuncao, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty())
            return;
        for (int i = 0; i < dbgFuncoes->rowCount(); ++i)
            if (dbgFuncoes->item(i, 1)->text().startsWith(t, Qt::CaseInsensitive)) {
                dbgFuncoes->setCurrentCell(i, 1);
                dbgFuncoes->scrollToItem(dbgFuncoes->item(i, 1));
                return;
            }
    });
    connect(bCadFuncoes, &QPushButton::clicked, this, [this] {
        // Remembered before the reload, because carregaFuncoes() moves to the first row. The
        // position is restored by row number, not by function key.
        const int linha = dbgFuncoes->currentRow();
        Telas::abre(Chaves::FuncoesCliente, m_ctx.idCliente, this);
        // marcadas() returns its own list before carregaFuncoes() empties the table, so the ticks
        // survive the reload by key. A function that is no longer active loses its tick.
        carregaFuncoes(marcadas());
        if (linha >= 0 && linha < dbgFuncoes->rowCount())
            dbgFuncoes->setCurrentCell(linha, 1);
    });
    connect(bCadSetores, &QPushButton::clicked, this, [this] {
        Telas::abre(Chaves::SetoresCliente, m_ctx.idCliente, this);
        // Clearing and refilling the combo emits currentIndexChanged. Without the flag,
        // setorMudou() would run with an empty sector text and, on an inclusion, replace a typed
        // description with "...".
        m_carregando = true;
        carregaSetores(cbSetor->currentData().toInt());
        m_carregando = false;
    });
    connect(bInformacoes, &QPushButton::clicked, this, [this] {
        if (!m_anterior)
            return;
        DocumentosTexto::Contexto dc;
        // The text is addressed by the sector and key the group was loaded with, so a sector
        // chosen in cbSetor but not yet saved does not change which text opens.
        dc.idSetor = m_anterior->idSetor;
        dc.idEscopo = m_anterior->idEscopo;
        Geral::EditorDeTextos(
            m_dm.dbTolvane(), QStringLiteral("OBS_FORMATACAO_PCMSO"), QStringLiteral("0"), m_ctx.idCliente, 0, dc);
    });
    // The notes field consumes Enter itself, so the dialog's keyPressEvent() would not see it; the
    // filter gets the key first.
    mObsFormatacao->installEventFilter(this);
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmEscopoPCMSO_Ligacao::confirma);
    connect(bbCancela, &QPushButton::clicked, this, &QDialog::reject);
    Geral::CriaFundo(this);
}

TfrmEscopoPCMSO_Ligacao::~TfrmEscopoPCMSO_Ligacao()
{
    // Runs however the dialog was closed, cancelled or confirmed. The splitter still exists here,
    // because child widgets are destroyed later by the base class; the data module must outlive
    // the dialog, since the file path comes from its session.
    salvaPaineis();
}

// Sees the keys that the focused control did not consume. Passing a plain Enter on to QDialog
// would let it press the default button, which could save or close the editor in the middle of
// typing.
void TfrmEscopoPCMSO_Ligacao::keyPressEvent(QKeyEvent* e)
{
    // Enter goes to the next control (a line break in the notes is Ctrl+Enter).
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !(e->modifiers() & Qt::ControlModifier)) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TfrmEscopoPCMSO_Ligacao::eventFilter(QObject* o, QEvent* e)
{
    if (o == mObsFormatacao && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (k->modifiers() & Qt::ControlModifier)
                mObsFormatacao->insertPlainText(QStringLiteral("\n"));
            else
                focusNextChild();
            // Marks the key as handled, so the field does not add a line break of its own after
            // the one inserted here or after the focus has moved.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TfrmEscopoPCMSO_Ligacao::salvaPaineis()
{
    QSettings ini(arquivoIni(m_dm), QSettings::IniFormat);
    // saveState() produces the byte array that the constructor hands to restoreState(). QSettings
    // writes pending changes when ini goes out of scope.
    ini.setValue(kSecaoPaineis + QStringLiteral("/paineis"), m_paineis->saveState());
}

// Refills the combo and selects a sector by key. With keys 4, 9 and 12, asking for 9 selects index
// 1, while asking for 7 finds nothing and selects index 0; an empty list ends at -1. Once the
// signals are connected, callers must set m_carregando around this call.
void TfrmEscopoPCMSO_Ligacao::carregaSetores(int escolhido)
{
    cbSetor->clear();
    for (const G::Opcao& s : G::setoresAtivos(m_dm.dbTolvane(), m_ctx.idCliente))
        cbSetor->addItem(s.descricao, s.codigo);
    const int i = cbSetor->findData(escolhido);
    cbSetor->setCurrentIndex(i >= 0 ? i : (cbSetor->count() > 0 ? 0 : -1));
}

void TfrmEscopoPCMSO_Ligacao::carregaFuncoes(const QList<int>& marcadasAntes)
{
    // setItem() emits itemChanged for each cell. Without the blocker atualizaAtual() would run
    // while later rows still have no items and would dereference null pointers, which is also why
    // it is called explicitly at the end.
    const QSignalBlocker b(dbgFuncoes);
    dbgFuncoes->setRowCount(0);
    const auto funcoes = G::funcoesAtivas(m_dm.dbTolvane(), m_ctx.idCliente);
    dbgFuncoes->setRowCount(funcoes.size());
    for (int i = 0; i < funcoes.size(); ++i) {
        auto* sel = new QTableWidgetItem;
        sel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        sel->setCheckState(marcadasAntes.contains(funcoes[i].codigo) ? Qt::Checked : Qt::Unchecked);
        sel->setData(Qt::UserRole, funcoes[i].codigo);
        dbgFuncoes->setItem(i, 0, sel);
        auto* nome = new QTableWidgetItem(funcoes[i].descricao);
        nome->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        dbgFuncoes->setItem(i, 1, nome);
    }
    if (!funcoes.isEmpty())
        dbgFuncoes->setCurrentCell(0, 1);
    atualizaAtual();
}

// Proposes a new description when the sector changes. An inclusion is overwritten each time; an
// alteration keeps its text if the first four characters match the sector, case included. "PINTURA
// NOTURNA" stays under sector "PINTURA", but choosing "SOLDA" compares "PINT" with "SOLD" and
// gives "SOLDA...".
void TfrmEscopoPCMSO_Ligacao::setorMudou()
{
    if (m_carregando)
        return;
    const QString setor = cbSetor->currentText().trimmed();
    if (!m_anterior || edtDescricao->text().trimmed().left(4) != setor.left(4))
        edtDescricao->setText(setor + QStringLiteral("..."));
}

// Returns the keys of the ticked rows in table order, so two calls on an unchanged table give
// equal lists.
QList<int> TfrmEscopoPCMSO_Ligacao::marcadas() const
{
    QList<int> r;
    for (int i = 0; i < dbgFuncoes->rowCount(); ++i)
        if (dbgFuncoes->item(i, 0)->checkState() == Qt::Checked)
            r << dbgFuncoes->item(i, 0)->data(Qt::UserRole).toInt();
    return r;
}

// Rebuilds the list of names from the ticks instead of adding or removing single entries, so it
// keeps the table's order whatever the order of clicking.
void TfrmEscopoPCMSO_Ligacao::atualizaAtual()
{
    lbAtual->clear();
    for (int i = 0; i < dbgFuncoes->rowCount(); ++i)
        if (dbgFuncoes->item(i, 0)->checkState() == Qt::Checked)
            lbAtual->addItem(dbgFuncoes->item(i, 1)->text());
}

G::Grupo TfrmEscopoPCMSO_Ligacao::editado() const
{
    // Starting from the loaded group carries over what has no widget here, such as idEscopo. An
    // inclusion starts from an empty Grupo.
    G::Grupo g = m_anterior.value_or(G::Grupo {});
    // 0 stands for no sector selected, the state that an empty sector list leaves.
    g.idSetor = cbSetor->currentIndex() >= 0 ? cbSetor->currentData().toInt() : 0;
    g.descricao = edtDescricao->text();
    g.funcoes = marcadas();
    g.periodicidade = G::codigosPeriodicidade().value(rgPeriodicidade->currentIndex());
    // A position without a code, such as -1 for no selection, falls back to 1.
    g.mensagemAso = G::codigosMensagemAso().value(rgMensagemAso->currentIndex(), 1);
    for (int i = 0; i < marcas.size(); ++i)
        g.marcas.insert(G::marcasAso().at(i).coluna, marcas[i]->isChecked() ? 1 : 0);
    g.observacoes = mObsFormatacao->toPlainText();
    return g;
}

// Validates, asks when needed, then writes. Each refusal, cancelled question or caught error
// returns before accept(), so the dialog closes as accepted after a successful write.
void TfrmEscopoPCMSO_Ligacao::confirma()
{
    const G::Grupo g = editado();
    auto& c = m_dm.dbTolvane();
    // Null tells the rules that this is an inclusion. Otherwise it points into m_anterior, which
    // must not be reassigned while this method runs.
    const G::Grupo* anterior = m_anterior ? &*m_anterior : nullptr;
    try {
        G::validaGrupo(c, m_ctx, g, anterior);
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message(), e.title());
        // Puts the focus on the control the error names; a field other than sector or functions
        // goes to the description. The casts give the conditional operator one common pointer
        // type.
        QWidget* foco = e.field() == G::kCampoSetor ? static_cast<QWidget*>(cbSetor)
            : e.field() == G::kCampoFuncoes         ? static_cast<QWidget*>(dbgFuncoes)
                                                    : static_cast<QWidget*>(edtDescricao);
        foco->setFocus();
        return;
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    // An inclusion has nothing to compare and goes straight to the write. The names come from the
    // two lists on screen, with no further query.
    if (anterior && G::pedeConfirmacao(*anterior, g)) {
        QStringList antes, agora;
        for (int i = 0; i < lbAnterior->count(); ++i)
            antes << lbAnterior->item(i)->text();
        for (int i = 0; i < lbAtual->count(); ++i)
            agora << lbAtual->item(i)->text();
        TfrmEscopoPCMSOMensAlteracao m(anterior->descricao, g.descricao,
            Geral::RetornaDescSetor(c, m_ctx.idCliente, anterior->idSetor), cbSetor->currentText(), antes, agora, this);
        if (m.exec() != QDialog::Accepted)
            return;
    }
    try {
        // Assigned when gravaGrupo() returns normally; if it throws, gravado() keeps its former
        // value.
        m_gravado = G::gravaGrupo(c, m_ctx, g, anterior);
    } catch (const zk::ConflictError& e) {
        Dialogos::erro(e.message());
        return;
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message(), e.title());
        return;
    } catch (const zk::Error&) {
        // Other errors get a fixed text instead of their own message, unlike the conflict and
        // validation cases above.
        Dialogos::erro(QStringLiteral("A gravação da formatação gerou erro.\nTente novamente. Persistindo o erro "
                                      "consulte o administrador do sistema"));
        return;
    }
    accept();
}

// Displays the values it is given and stores nothing; the caller reads the decision from exec().
TfrmEscopoPCMSOMensAlteracao::TfrmEscopoPCMSOMensAlteracao(const QString& descAnterior, const QString& descAtual,
    const QString& setorAnterior, const QString& setorAtual, const QStringList& funcoesAnteriores,
    const QStringList& funcoesAtuais, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEscopoPCMSOMensAlteracao"));
    setWindowTitle(QStringLiteral("Confirmação de Alteração da Formatação"));
    auto* lay = new QVBoxLayout(this);
    auto* pergunta = new QLabel(QStringLiteral("Confirma a Gravação ?"), this);
    pergunta->setObjectName(QStringLiteral("lPergunta"));
    lay->addWidget(pergunta);
    auto* dados = new QWidget(this);
    zk::grid::FormBuilder f(dados, 2);
    // Adds one labelled, read-only line, so the values can be selected and copied but not changed.
    const auto fixo = [&](const char* nome, const char* rotulo, const QString& valor) {
        QLineEdit* e = f.text({ .name = nome, .label = rotulo, .length = 60 });
        e->setText(valor);
        e->setReadOnly(true);
    };
    fixo("edtDescAnterior", "Descrição Anterior:", descAnterior);
    fixo("edtDescAtual", "Descrição Atual:", descAtual);
    fixo("edtSetorAnterior", "Setor Anterior", setorAnterior);
    fixo("edtSetorAtual", "Setor Atual", setorAtual);
    lay->addWidget(dados);
    auto* listas = new QHBoxLayout;
    // Both tuples must have the same type to form one initializer list. The first text is an
    // object name and goes through lista() as Latin-1, whereas the title has accents and is
    // decoded as UTF-8.
    for (auto [nome, titulo, itens] : { std::tuple { "lbAnterior", "Funções Anteriores", funcoesAnteriores },
             std::tuple { "lbAtual", "Funções Atuais", funcoesAtuais } }) {
        auto* g = new QGroupBox(QString::fromUtf8(titulo), this);
        auto* lg = new QVBoxLayout(g);
        QListWidget* l = lista(g, nome);
        l->addItems(itens);
        lg->addWidget(l);
        listas->addWidget(g);
    }
    lay->addLayout(listas, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    bbOk = botao(this, "bbOk", QStringLiteral("&Ok"));
    bbCancela = botao(this, "bbCancela", QStringLiteral("&Cancela"));
    botoes->addWidget(bbOk);
    botoes->addWidget(bbCancela);
    lay->addLayout(botoes);
    connect(bbOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbCancela, &QPushButton::clicked, this, &QDialog::reject);
    Geral::CriaFundo(this);
}
