/*
 * Lists the operators of the selected company and edits one at a time: name, password, staff
 * member and access rights. m_estado rules the screen: browsing shows row m_linha of m_operadores,
 * while inserting or editing locks the other main tab until Grava() succeeds or Cancela() runs.
 * Rights are numbered positions spread over check lists; Operadores supplies the numbering, the
 * validation and the database work. Signals raised by the code itself are held off by
 * m_processando for the check marks and m_mudandoPagina for the tabs.
 */
#include "admin/screens/UsuariosCad.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Rights.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesAdmin.h"
#include "platform/common/Error.h"
#include "platform/grid/FormBuilder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Both the tab titles and the keys looked up with Lista::pagina, so the page of each list must
// match one of these texts exactly.
const QStringList kPaginasListas = { QStringLiteral("Acessos Gerais 1"), QStringLiteral("Acessos Gerais 2"),
    QStringLiteral("Acessos a Relatórios") };
} // namespace

TfrmUsuariosCad::TfrmUsuariosCad(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmUsuariosCad"));
    setWindowTitle(QStringLiteral("Controle de Acessos"));
    auto* raiz = new QVBoxLayout(this);
    pcPrincipal = new QTabWidget(this);
    pcPrincipal->setObjectName(QStringLiteral("pcPrincipal"));
    raiz->addWidget(pcPrincipal);

    // Listagem
    auto* tsListagem = new QWidget;
    tsListagem->setObjectName(QStringLiteral("tsListagem"));
    auto* ll = new QVBoxLayout(tsListagem);
    auto* lp = new QHBoxLayout;
    auto* lProcura = new QLabel(QStringLiteral("Usuário a procurar:"), tsListagem);
    edtProcura = new QLineEdit(tsListagem);
    edtProcura->setObjectName(QStringLiteral("edtProcura"));
    lp->addWidget(lProcura);
    lp->addWidget(edtProcura, 1);
    ll->addLayout(lp);
    dbgUsuarios = new QTableWidget(0, 3, tsListagem);
    dbgUsuarios->setObjectName(QStringLiteral("dbgUsuarios"));
    dbgUsuarios->setHorizontalHeaderLabels(
        { QStringLiteral("Usuário"), QStringLiteral("Nível"), QStringLiteral("Funcionário Associado") });
    dbgUsuarios->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgUsuarios->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgUsuarios->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgUsuarios->horizontalHeader()->setStretchLastSection(true);
    dbgUsuarios->verticalHeader()->hide();
    ll->addWidget(dbgUsuarios, 1);
    pcPrincipal->addTab(tsListagem, QStringLiteral("Listagem"));

    // Manutenção
    auto* tsManutencao = new QWidget;
    tsManutencao->setObjectName(QStringLiteral("tsManutencao"));
    auto* lm = new QVBoxLayout(tsManutencao);
    auto* botoes = new QHBoxLayout;
    // With auto-default off the button does not take Enter, which goes on to keyPressEvent() and
    // moves the focus.
    auto botao = [&](const char* nome, const char* texto) {
        auto* b = new QPushButton(QString::fromUtf8(texto), tsManutencao);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    bbInclui = botao("bbInclui", "&Inclui");
    bbAltera = botao("bbAltera", "&Altera");
    bbElimina = botao("bbElimina", "&Elimina");
    bbGrava = botao("bbGrava", "&Grava");
    bbCancela = botao("bbCancela", "&Cancela");
    botoes->addStretch();
    lm->addLayout(botoes);
    pcDados = new QTabWidget(tsManutencao);
    pcDados->setObjectName(QStringLiteral("pcDados"));
    lm->addWidget(pcDados, 1);
    pcPrincipal->addTab(tsManutencao, QStringLiteral("Manutenção"));

    auto* tsBasicos = new QWidget;
    auto* lb = new QVBoxLayout(tsBasicos);
    auto* gDados = new QGroupBox(QStringLiteral("Dados do Usuario"), tsBasicos);
    gDados->setObjectName(QStringLiteral("gbDadosUsuario"));
    Formulario f(gDados, dm.dbTolvane());
    dbeNome = f.text({ .name = "dbeNome", .label = "Apelido", .length = 40 });
    dbeSenha = f.text({ .name = "dbeSenha", .label = "Senha:", .length = 30 });
    dbeSenha->setEchoMode(QLineEdit::Password);
    dbeSenha->setPlaceholderText(QStringLiteral("(sem alteração)"));
    edtRedigitar = f.text({ .name = "edtRedigitar", .label = "Redigitar:", .length = 30 });
    edtRedigitar->setEchoMode(QLineEdit::Password);
    // Leaving the box with a code of no staff member says so while editing.
    zk::grid::LookupBox* funcionario = f.lookup({ .name = "dbeFuncionario", .label = "Usuário" },
        { .button = "bbFuncionario",
            .description = "lNomeFuncionario",
            .describe = [this](const QString& c) -> std::optional<QString> {
                // Three results: a text that is not a number, such as an empty box, gives an empty
                // name; a number with no staff member gives nullopt; a known one gives the name.
                bool ok = false;
                const int codigo = c.toInt(&ok);
                if (!ok)
                    return QString();
                const QString nome = Operadores::nomeFuncionario(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, codigo);
                return nome.isEmpty() ? std::nullopt : std::optional<QString>(nome);
            },
            .pick =
                [this] {
                    // No choice and any code below 1 both come back as an empty text.
                    const int id = Telas::abre(Chaves::Funcionarios, this).value_or(0);
                    return id > 0 ? QString::number(id) : QString();
                },
            .unknown = QStringLiteral("Usuário não cadastrado"),
            .checked = [this] { return m_estado != Estado::Navegando; } });
    dbeFuncionario = funcionario->code();
    bbFuncionario = funcionario->button();
    lNomeFuncionario = funcionario->description();
    m_funcionario = funcionario;
    lb->addWidget(gDados);
    auto* gNivel = new QGroupBox(QStringLiteral("Nível Operacional"), tsBasicos);
    gNivel->setObjectName(QStringLiteral("rgNivel"));
    auto* ln = new QHBoxLayout(gNivel);
    rbTodos = new QRadioButton(QStringLiteral("Todos"), gNivel);
    rbTodos->setObjectName(QStringLiteral("rbTodos"));
    rbRestrito = new QRadioButton(QStringLiteral("Restrito"), gNivel);
    rbRestrito->setObjectName(QStringLiteral("rbRestrito"));
    rbRestrito->setChecked(true);
    ln->addWidget(rbTodos);
    ln->addWidget(rbRestrito);
    lb->addWidget(gNivel);
    lb->addStretch();
    pcDados->addTab(tsBasicos, QStringLiteral("Dados Básicos"));

    QHash<QString, QGridLayout*> paginas;
    for (const QString& p : kPaginasListas) {
        auto* w = new QWidget;
        paginas.insert(p, new QGridLayout(w));
        pcDados->addTab(w, p);
    }
    for (const Operadores::Lista& l : Operadores::listas()) {
        QGridLayout* g = paginas.value(l.pagina);
        auto* box = new QGroupBox(l.grupo);
        auto* bl = new QVBoxLayout(box);
        auto* lw = new QListWidget(box);
        lw->setObjectName(l.nome);
        for (const QString& t : l.itens) {
            auto* it = new QListWidgetItem(t, lw);
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            it->setCheckState(Qt::Unchecked);
        }
        bl->addWidget(lw);
        // n counts the boxes already on the page, which fills two columns: the third box has n = 2
        // and goes to row 1, column 0.
        const int n = g->count();
        g->addWidget(box, n / 2, n % 2);
        listas.insert(l.nome, lw);
        // Connected after the items are filled, so their initial unchecked state does not reach
        // clicaPosicao(). The position is the list's first one plus the row: with inicio 100, row
        // 3 is position 103.
        connect(lw, &QListWidget::itemChanged, this, [this, lw, l](QListWidgetItem* it) {
            if (m_processando)
                return;
            clicaPosicao(l.inicio + lw->row(it), it->checkState() == Qt::Checked);
        });
    }
    // A close of its own on both pages (refused while editing, as Esc is).
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    bbFecha = botaoBarra(this, rodape, "bbFecha", QStringLiteral("&Fecha"));
    raiz->addLayout(rodape);
    resize(900, 640);

    connect(bbInclui, &QPushButton::clicked, this, &TfrmUsuariosCad::Inclui);
    connect(bbAltera, &QPushButton::clicked, this, &TfrmUsuariosCad::Altera);
    connect(bbElimina, &QPushButton::clicked, this, &TfrmUsuariosCad::Elimina);
    connect(bbGrava, &QPushButton::clicked, this, &TfrmUsuariosCad::Grava);
    connect(bbCancela, &QPushButton::clicked, this, &TfrmUsuariosCad::Cancela);
    connect(bbFecha, &QPushButton::clicked, this, &TfrmUsuariosCad::reject);
    connect(rbTodos, &QRadioButton::clicked, this, [this] { escolheNivel(true); });
    connect(rbRestrito, &QRadioButton::clicked, this, [this] { escolheNivel(false); });
    // setText() does not emit textEdited, so this does not call itself again. It does move the
    // cursor to the end, hence the saved position.
    connect(dbeNome, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = dbeNome->cursorPosition();
        dbeNome->setText(t.toUpper());
        dbeNome->setCursorPosition(pos);
    });
    connect(edtProcura, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = edtProcura->cursorPosition();
        edtProcura->setText(t.toUpper());
        edtProcura->setCursorPosition(pos);
        // Emptying the box reloads the operators from the database. Otherwise the first name that
        // starts with the text is selected, and without a match the selection stays. Grid rows and
        // m_operadores share the same index.
        if (edtProcura->text().isEmpty())
            carrega();
        else
            for (int i = 0; i < int(m_operadores.size()); ++i)
                if (m_operadores[size_t(i)].nome.startsWith(edtProcura->text())) {
                    dbgUsuarios->selectRow(i);
                    break;
                }
    });
    connect(dbgUsuarios, &QTableWidget::currentCellChanged, this, [this](int linha, int, int, int) {
        // m_linha has to stay on the record being edited: Grava() takes the operator's id from it.
        if (m_estado != Estado::Navegando)
            return;
        m_linha = linha;
        mostraRegistro();
    });
    connect(dbgUsuarios, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
        if (m_operadores.empty())
            return;
        pcPrincipal->setCurrentIndex(1);
        // paginaMudou() may have turned the page back, and then editing must not start.
        if (pcPrincipal->currentIndex() == 1)
            Altera();
    });
    // Connected after the tabs are added, since adding the first one emits currentChanged.
    connect(pcPrincipal, &QTabWidget::currentChanged, this, &TfrmUsuariosCad::paginaMudou);
    Geral::CriaFundo(this);
}

// Null when no row is current. The pointer goes into m_operadores and is no longer valid once
// carrega() replaces the list.
const Operadores::Operador* TfrmUsuariosCad::atual() const
{
    if (m_linha < 0 || m_linha >= int(m_operadores.size()))
        return nullptr;
    return &m_operadores[size_t(m_linha)];
}

void TfrmUsuariosCad::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Geral::Retira3D(this);
    // A spontaneous show comes from the window system, for example when a minimized window is
    // restored. Going on would return to the first tab and reload in the middle of an edit.
    if (e->spontaneous())
        return;
    m_mudandoPagina = true;
    pcPrincipal->setCurrentIndex(0);
    pcDados->setCurrentIndex(0);
    m_paginaAnterior = 0;
    m_mudandoPagina = false;
    // Grava() compares the saved id with this one to see whether the operator changed their own
    // rights.
    m_usuarioAnterior = m_dm.sessao().IdUsuarioSel;
    carrega();
    ProcessaListas();
    edtProcura->setFocus();
}

// Reloads the operators and keeps the selection by name, as rows may have moved: `manterNome` or,
// when that is empty, the current record. A name no longer found falls back to the first row, and
// an empty list gives -1.
void TfrmUsuariosCad::carrega(const QString& manterNome)
{
    // Copied before the list is replaced, because atual() points into the old one.
    const QString nome = manterNome.isEmpty() && atual() ? atual()->nome : manterNome;
    try {
        m_operadores = Operadores::lista(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel);
    } catch (const zk::Error& e) {
        // A failed read leaves an empty list, not the old rows, so nothing outdated can be edited.
        m_operadores.clear();
        Dialogos::erro(e.message());
    }
    // Without this, filling the grid could run the selection handler, which sets m_linha, before
    // the right row is known.
    dbgUsuarios->blockSignals(true);
    dbgUsuarios->setRowCount(int(m_operadores.size()));
    int linha = m_operadores.empty() ? -1 : 0;
    for (int i = 0; i < int(m_operadores.size()); ++i) {
        const auto& o = m_operadores[size_t(i)];
        dbgUsuarios->setItem(i, 0, new QTableWidgetItem(o.nome));
        dbgUsuarios->setItem(i, 1, new QTableWidgetItem(o.nivel));
        dbgUsuarios->setItem(i, 2, new QTableWidgetItem(o.nomeFuncionario));
        if (o.nome == nome)
            linha = i;
    }
    dbgUsuarios->blockSignals(false);
    m_linha = linha;
    if (linha >= 0)
        dbgUsuarios->selectRow(linha);
    // Called directly because selectRow() emits nothing when the current cell does not change, and
    // an empty list still needs its fields cleared.
    mostraRegistro();
    aplicaEstado();
}

// Needs the exact name; when it is not found the selection stays as it was.
bool TfrmUsuariosCad::posiciona(const QString& nome)
{
    for (int i = 0; i < int(m_operadores.size()); ++i)
        if (m_operadores[size_t(i)].nome == nome) {
            m_linha = i;
            dbgUsuarios->selectRow(i);
            mostraRegistro();
            return true;
        }
    return false;
}

void TfrmUsuariosCad::mostraRegistro()
{
    const Operadores::Operador* o = atual();
    // Emptied for each record shown, so a password typed for one operator is not left in the boxes
    // for the next.
    dbeSenha->clear();
    edtRedigitar->clear();
    if (!o) {
        dbeNome->clear();
        dbeFuncionario->clear();
        lNomeFuncionario->clear();
        return;
    }
    dbeNome->setText(o->nome);
    dbeFuncionario->setText(o->idFuncionario.isNull() ? QString() : o->idFuncionario.toString());
    m_processando = true;
    (o->nivel == u"T" ? rbTodos : rbRestrito)->setChecked(true);
    m_processando = false;
    defineMarcas(Operadores::DecodificaChave(o->acesso));
    ProcessaListas();
    ChecaHabilitaNivelOperacional();
}

// Finds the list that holds position p and its row there: with inicio 100 and 5 items, a list
// covers 100 to 104, and 102 gives row 2. For a position in no list it returns null and leaves
// `indice` untouched.
QListWidget* TfrmUsuariosCad::listaDe(int p, int* indice) const
{
    for (const Operadores::Lista& l : Operadores::listas())
        if (p >= l.inicio && p < l.inicio + l.itens.size()) {
            *indice = p - l.inicio;
            return listas.value(l.nome);
        }
    return nullptr;
}

// A position that belongs to no list counts as unmarked.
bool TfrmUsuariosCad::marcada(int p) const
{
    int i = 0;
    QListWidget* lw = listaDe(p, &i);
    return lw && lw->item(i)->checkState() == Qt::Checked;
}

// Replaces the whole set: positions missing from `m` are unchecked.
void TfrmUsuariosCad::defineMarcas(const QSet<int>& m)
{
    // Each changed mark emits itemChanged; without the flag it would run clicaPosicao(), bring in
    // implied positions and recompute the level halfway. The flag ends false whatever it was
    // before, so a caller's own guard does not outlast this call.
    m_processando = true;
    for (const Operadores::Lista& l : Operadores::listas()) {
        QListWidget* lw = listas.value(l.nome);
        for (int k = 0; k < lw->count(); ++k)
            lw->item(k)->setCheckState(m.contains(l.inicio + k) ? Qt::Checked : Qt::Unchecked);
    }
    m_processando = false;
}

// Read from the check boxes, so while editing it includes changes not saved yet.
QSet<int> TfrmUsuariosCad::marcas() const
{
    QSet<int> r;
    for (const Operadores::Lista& l : Operadores::listas()) {
        QListWidget* lw = listas.value(l.nome);
        for (int k = 0; k < lw->count(); ++k)
            if (lw->item(k)->checkState() == Qt::Checked)
                r.insert(l.inicio + k);
    }
    return r;
}

bool TfrmUsuariosCad::listasHabilitadas() const
{
    return listas.value(QStringLiteral("clbCadastros"))->isEnabled();
}

void TfrmUsuariosCad::ProcessaListas()
{
    const bool editando = m_estado != Estado::Navegando;
    if (rbTodos->isChecked()) {
        defineMarcas(Operadores::todasPosicoes());
        for (QListWidget* lw : listas)
            lw->setEnabled(false);
        return;
    }
    for (QListWidget* lw : listas)
        lw->setEnabled(editando);
    if (m_estado == Estado::Inserindo)
        defineMarcas({});
}

void TfrmUsuariosCad::ChecaHabilitaNivelOperacional()
{
    const bool todas = marcas() == Operadores::todasPosicoes();
    if (todas != rbTodos->isChecked()) {
        m_processando = true;
        (todas ? rbTodos : rbRestrito)->setChecked(true);
        m_processando = false;
        ProcessaListas();
    } else if (todas) {
        ProcessaListas();
    }
}

void TfrmUsuariosCad::escolheNivel(bool todos)
{
    m_processando = true;
    (todos ? rbTodos : rbRestrito)->setChecked(true);
    m_processando = false;
    ProcessaListas();
}

// Marking a position also marks those it implies; unmarking leaves them alone. Only direct
// implications are followed, so those of an implied position must be listed by implicacoes(p)
// itself.
void TfrmUsuariosCad::clicaPosicao(int p, bool marcado)
{
    int i = 0;
    QListWidget* lw = listaDe(p, &i);
    if (!lw)
        return;
    // Otherwise each implied mark would come back here through itemChanged, with implications and
    // a level check of its own.
    m_processando = true;
    lw->item(i)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    if (marcado)
        for (int q : Operadores::implicacoes(p)) {
            int j = 0;
            if (QListWidget* o = listaDe(q, &j))
                o->item(j)->setCheckState(Qt::Checked);
        }
    m_processando = false;
    // Marking "Alterar Valores Exames" only brings its companion along.
    if (!(marcado && p == 210))
        ChecaHabilitaNivelOperacional();
}

// Sets what can be used from m_estado, the level and whether there are operators, so m_estado must
// be changed before the call.
void TfrmUsuariosCad::aplicaEstado()
{
    const bool editando = m_estado != Estado::Navegando;
    for (QWidget* w : { static_cast<QWidget*>(dbeNome), static_cast<QWidget*>(dbeSenha),
             static_cast<QWidget*>(edtRedigitar), static_cast<QWidget*>(dbeFuncionario),
             static_cast<QWidget*>(bbFuncionario), static_cast<QWidget*>(rbTodos), static_cast<QWidget*>(rbRestrito) })
        w->setEnabled(editando);
    for (QListWidget* lw : listas)
        lw->setEnabled(editando && !rbTodos->isChecked());
    const bool vazio = m_operadores.empty();
    bbInclui->setEnabled(!editando);
    bbAltera->setEnabled(!editando && !vazio);
    bbElimina->setEnabled(!editando && !vazio);
    bbGrava->setEnabled(editando);
    bbCancela->setEnabled(editando);
    // Editing locks the tabs. While browsing they need VerifAcessos, except with an empty list,
    // which leaves them open to everyone.
    m_ativaPagina = editando ? false : (vazio || m_dm.VerifAcessos);
    travaAbas();
}

// The current tab stays enabled even when locked, because disabling it would make Qt switch to
// another page.
void TfrmUsuariosCad::travaAbas()
{
    for (int i = 0; i < pcPrincipal->count(); ++i)
        pcPrincipal->setTabEnabled(i, m_ativaPagina || i == pcPrincipal->currentIndex());
}

void TfrmUsuariosCad::paginaMudou(int indice)
{
    // Comes before the guard: which tab must stay enabled depends on the current index, and that
    // changed even if the code itself switched the page.
    travaAbas();
    if (m_mudandoPagina)
        return;
    // The page is locked, so the switch is undone; the flag keeps that second change from being
    // handled as a new one.
    if (!m_ativaPagina) {
        m_mudandoPagina = true;
        pcPrincipal->setCurrentIndex(m_paginaAnterior);
        m_mudandoPagina = false;
        return;
    }
    m_paginaAnterior = indice;
    m_dm.ajustaChaveUsuario();
    carrega();
    for (QListWidget* lw : listas)
        if (lw->objectName() != u"clbeSocial" && lw->objectName() != u"clbPGR")
            lw->setEnabled(false);
}

void TfrmUsuariosCad::Inclui()
{
    m_estado = Estado::Inserindo;
    // Goes to Grava() as the original name, which a new record does not have.
    m_nomeUsuarioAlteracao.clear();
    dbeNome->clear();
    dbeNome->setReadOnly(false);
    dbeFuncionario->clear();
    lNomeFuncionario->clear();
    dbeSenha->clear();
    edtRedigitar->clear();
    dbeSenha->setPlaceholderText(QString());
    aplicaEstado();
    if (pcPrincipal->currentIndex() != 1) {
        // aplicaEstado() has just locked the pages, so without the flag paginaMudou() would turn
        // back to the list. That handler also skips recording the page, hence the assignment to
        // m_paginaAnterior here.
        m_mudandoPagina = true;
        pcPrincipal->setCurrentIndex(1);
        m_paginaAnterior = 1;
        m_mudandoPagina = false;
    }
    pcDados->setCurrentIndex(0);
    dbeNome->setFocus();
}

void TfrmUsuariosCad::Altera()
{
    const Operadores::Operador* o = atual();
    if (!o)
        return;
    if (o->nome == Operadores::kSupervisor) {
        Dialogos::mensagem(QStringLiteral("Atenção"),
            QStringLiteral("Você poderá alterar a senha, o usuário e\ne os acessos deste, porém não é permitido "
                           "alterar o apelido\npor se tratar do SUPERVISOR."),
            Dialogos::Icone::Informacao);
        // Lifted again by Inclui(), Cancela() and a successful Grava().
        dbeNome->setReadOnly(true);
    }
    m_estado = Estado::Editando;
    // Kept apart from the box, whose text may change, so that Grava() can pass on both the old and
    // the new name.
    m_nomeUsuarioAlteracao = o->nome;
    dbeSenha->clear();
    edtRedigitar->clear();
    // The hint that an empty box keeps the password makes sense only if one is stored.
    dbeSenha->setPlaceholderText(o->temSenha ? QStringLiteral("(sem alteração)") : QString());
    aplicaEstado();
    ChecaHabilitaNivelOperacional();
    dbeNome->setFocus();
}

// Gathers the screen into one Gravacao, validates it, asks when the right to change users is
// missing, and writes. Editing ends only after the write: a refusal, an answer other than "Sim" or
// an error leaves m_estado and the typed values as they are.
void TfrmUsuariosCad::Grava()
{
    Operadores::Gravacao g;
    g.inclusao = m_estado == Estado::Inserindo;
    // While inserting, atual() still gives the row selected before, so its id and loaded data must
    // not be taken over.
    if (const Operadores::Operador* o = atual(); o && !g.inclusao) {
        g.idUsuario = o->idUsuario;
        g.tinhaSenha = o->temSenha;
        g.carregado = o->carregado;
    }
    g.nomeOriginal = m_nomeUsuarioAlteracao;
    g.nome = dbeNome->text();
    g.senha = dbeSenha->text();
    g.redigitada = edtRedigitar->text();
    g.codigoFuncionario = dbeFuncionario->text();
    g.todos = rbTodos->isChecked();
    g.marcadas = marcas();
    g.idEmpresa = m_dm.sessao().IdEmpresaSel;
    try {
        if (const Operadores::Recusa r = Operadores::valida(m_dm.dbTolvane(), g)) {
            Dialogos::erro(r.mensagem);
            // The refusal names its field by object name, so renaming a widget in the constructor
            // would lose the focus on the wrong field.
            if (auto* w = findChild<QWidget*>(r.campo)) {
                pcDados->setCurrentIndex(0);
                w->setFocus();
            }
            return;
        }
        if (Operadores::perguntaTroca(g)
            && Dialogos::pergunta(QStringLiteral("Atenção"),
                   QStringLiteral("A opção Troca de Usuários não está checada.\n"
                                  "É importante liberar este acesso para todos os usuários.\n"
                                  "Deseja mesmo negar este acesso?"),
                   Dialogos::Icone::Pergunta, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
                != Dialogos::Botao::Sim)
            return;
        QString acesso;
        const int id = Operadores::grava(m_dm.dbTolvane(), g, &acesso);
        dbeNome->setReadOnly(false);
        // Operators who change their own rights get the new key in the session at once, without
        // logging in again.
        if (id == m_usuarioAnterior) {
            Sessao s = m_dm.sessao();
            s.ChaveUsuario = acesso;
            m_dm.defineSessao(s);
        }
        // Set before carrega(), whose aplicaEstado() reads it to unlock the tabs and buttons.
        m_estado = Estado::Navegando;
        // carrega() compares names exactly, so the typed one is normalised first: " maria " looks
        // for "MARIA".
        carrega(g.nome.trimmed().toUpper());
        bbInclui->setFocus();
    } catch (const zk::Error& e) {
        // The write was rolled back whole; the record stays in editing.
        Dialogos::erro(e.message());
        bbGrava->setFocus();
    }
}

void TfrmUsuariosCad::Elimina()
{
    const Operadores::Operador* o = atual();
    if (!o)
        return;
    if (o->nome == Operadores::kSupervisor) {
        Dialogos::mensagem(QStringLiteral("Erro"), QStringLiteral("Este usuário não pode ser eliminado."),
            Dialogos::Icone::Informacao);
        return;
    }
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), QStringLiteral("Confirma Eliminação de Registro?"),
            Dialogos::Icone::Aviso, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Sim)
        == Dialogos::Botao::Sim) {
        try {
            Operadores::elimina(m_dm.dbTolvane(), o->idUsuario);
        } catch (const zk::Error&) {
            // The database's own message is replaced by this fixed one.
            Dialogos::erro(QStringLiteral("Eliminação não processada."));
        }
        // With no current row carrega() has no name to keep and selects the first operator, also
        // after a refused deletion. `o` points into the old list and must not be used beyond here.
        m_linha = -1;
        carrega();
    }
    dbeNome->setFocus();
}

void TfrmUsuariosCad::Cancela()
{
    // Changed first: while still inserting, ProcessaListas() would clear the marks that
    // mostraRegistro() has just restored. The values come from m_operadores, without reading the
    // database again.
    m_estado = Estado::Navegando;
    dbeNome->setReadOnly(false);
    mostraRegistro();
    aplicaEstado();
    dbeNome->setFocus();
}

// The close button, Esc on the list page and the window frame's close, which QDialog routes to
// reject(), all meet this check, so none of them drops an open edit.
void TfrmUsuariosCad::reject()
{
    if (m_estado != Estado::Navegando) {
        Dialogos::erro(QStringLiteral("Edição pendende. Grave ou Cancele a edição"));
        dbeNome->setFocus();
        return;
    }
    QDialog::reject();
}

void TfrmUsuariosCad::keyPressEvent(QKeyEvent* e)
{
    const bool listagem = pcPrincipal->currentIndex() == 0;
    // Enter moves on as Tab does and does not reach QDialog, which would press a default button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    // Only the list page closes on Esc; on the maintenance page it steps back one field.
    if (e->key() == Qt::Key_Escape) {
        if (listagem)
            reject();
        else
            focusPreviousChild();
        return;
    }
    // Lets the user move through the list from the search box. A grid that already has the focus
    // handles these keys itself.
    if (listagem && focusWidget() != dbgUsuarios
        && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down || e->key() == Qt::Key_PageUp
            || e->key() == Qt::Key_PageDown)) {
        dbgUsuarios->setFocus();
        // The page keys also move a single row here. The bound below holds the ends: on the last
        // of 5 rows, 4 + 1 stays at 4.
        const int passo = (e->key() == Qt::Key_Up || e->key() == Qt::Key_PageUp) ? -1 : 1;
        const int linha = qBound(0, m_linha + passo, int(m_operadores.size()) - 1);
        if (!m_operadores.empty())
            dbgUsuarios->selectRow(linha);
        return;
    }
    QDialog::keyPressEvent(e);
}
