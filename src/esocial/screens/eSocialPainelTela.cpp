// The event panel's window, declared over the form builder: the header, the
// client list, the management page (commands, dates and searches on the
// left, the event lists in the middle, the selection groups and filters on
// the right) and the engine configuration page.

#include "esocial/screens/eSocialPainel.h"
#include "esocial/screens/eSocialPainelRelatorios.h"

#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesESocial.h"
#include "esocial/EnvioESocial.h"
#include "esocial/EventosESocial.h"
#include "esocial/ValidacaoEventos.h"
#include "esocial/screens/eSocialPainelModelo.h"
#include "platform/grid/FormBuilder.h"
#include "platform/grid/GrowingColumn.h"
#include "platform/os/Launcher.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using eSocial::Evento;
using zk::grid::FormBuilder;
using zk::grid::Option;

namespace {

// The meaning of `nome` depends on the table. It is the widget's object name for commands, groups
// and configuration boxes, a suffix in the status filters, a screen key in the registries and a
// page address in the layouts.
struct Botao {
    const char* nome;
    const char* texto;
};

// A button of a declaration table; `add` lays it out.
QPushButton* botao(const Botao& b)
{
    // Captions carry accents and need UTF-8 decoding, while the names passed here are plain ASCII.
    // The button starts without a parent, so the caller has to lay it out.
    auto* p = new QPushButton(QString::fromUtf8(b.texto));
    p->setObjectName(QString::fromLatin1(b.nome));
    return p;
}

// A text shown on a form, placed by it.
QLabel* texto(const QString& t, const QString& nome = {})
{
    auto* l = new QLabel(t);
    l->setObjectName(nome);
    return l;
}

// A text that takes the room left in its row.
QLabel* textoLargo(const QString& t)
{
    QLabel* l = texto(t);
    l->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return l;
}

// The builder keeps a button as wide as its text: the buttons of a column of
// commands fill its width instead, as one block.
void preencheColuna(const FormBuilder& f, const QList<QPushButton*>& botoes)
{
    // An empty alignment lets the button fill its whole grid cell. QGridLayout looks the widget up
    // among its items, so the buttons must already have been added to `f`; otherwise the call
    // changes nothing.
    for (QPushButton* b : botoes)
        f.grid()->setAlignment(b, Qt::Alignment());
}

// The row of `w` takes the height left (the builder leaves it below the
// last row, so a form keeps to the top).
void cresce(const FormBuilder& f, QWidget* w)
{
    // `w` must already sit directly in this form's grid. If it does not, indexOf gives -1, the
    // position stays at zero and the first row would grow instead.
    QGridLayout* g = f.grid();
    int linha = 0, coluna = 0, linhas = 0, colunas = 0;
    g->getItemPosition(g->indexOf(w), &linha, &coluna, &linhas, &colunas);
    // The other rows are put back to 0, which also cancels the stretch the builder keeps below the
    // last row. Two stretched rows would share the spare height.
    for (int r = 0; r < g->rowCount(); ++r)
        g->setRowStretch(r, r == linha ? 1 : 0);
}

// A block of a page: its form sits flush with the page's own.
void bloco(const FormBuilder& f)
{
    f.grid()->setContentsMargins(0, 0, 0, 0);
}

// A read-only text of the panel (filled from the database or the engine).
QLineEdit* leitura(FormBuilder& f, const zk::grid::Field& campo)
{
    // The placeholder appears while the text is empty, so a value that was never filled reads as
    // not informed rather than as a blank box.
    QLineEdit* e = f.text(campo);
    e->setReadOnly(true);
    e->setPlaceholderText(QStringLiteral("(não informado)"));
    return e;
}

// A list of rows over `modelo`, whole rows selected, never edited.
QTableView* lista(const QString& nome, QAbstractItemModel* modelo, QAbstractItemView::SelectionMode selecao)
{
    // The view does not take ownership of the model. The callers pass models that the panel holds
    // itself, so the rows stay available to the panel's other methods.
    auto* g = new QTableView;
    g->setObjectName(nome);
    g->setModel(modelo);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(selecao);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

// Shared by the two period dates and the two processing-start dates, so the four boxes accept the
// same digit pattern.
zk::grid::Field campoData(const char* nome, const char* rotulo)
{
    return {
        .name = QString::fromLatin1(nome), .label = QString::fromUtf8(rotulo), .mask = QStringLiteral("99/99/9999")
    };
}

// The event tabs: caption, heading, list; the S-2220 and S-2240 tabs also
// show the filter and their processing-start date.
struct AbaEvento {
    // The last three fields go together: a null `filtro` means the tab gets neither the filter
    // label nor the date box, and then `data` and `rotuloData` are not read.
    const char* aba;
    const char* titulo;
    const char* lista;
    const char* filtro;
    const char* data;
    const char* rotuloData;
};
// The rows must follow the order of painel::indiceDe, because montaAbasEventos uses that index to
// pick the row, the model and the slots for the grid and its empty-list label. Swapping two rows
// would put one event's heading over another event's list.
const AbaEvento kAbas[] = {
    { "S-2220  ", "       Monitoramento da Saúde do Trabalhador", "dbg_qdES1_Eventos_S2220", "lFiltroS2220",
        "edtDataS2220", "Processar e monitorar o S-2220 a partir de " },
    { "S-2240  ", "       Condições Ambientais do Trabalho - Agentes Nocivos", "dbg_qdES1_Eventos_S2240",
        "lFiltroS2240", "edtDataS2240", "Monitorar o S-2240 a partir de " },
    { "S-2210", "       Comunicação de Acidente de Trabalho", "dbgS2210", nullptr, nullptr, nullptr },
    { "S-2221", "       Exame Toxicológico", "dbg_qdES1_Eventos_S2221", nullptr, nullptr, nullptr },
};

// The left column's commands; those the panel keeps no pointer to stay
// disabled until their work is linked (ligaEnvio).
struct Comando {
    // `membro` points to a member of the panel rather than to a button. When set, montaComandos
    // stores the new button there and leaves it enabled; when null, the button can be reached just
    // by its object name.
    Botao botao;
    QPushButton* TfrmeSocial::*membro;
};
// The four entries with a member are connected by montaComandos right after its loop. Setting one
// of them to null here would leave that connection without its button. The order of the rows is
// the order on the screen.
const Comando kComandos[] = {
    { { "bbMonitorar", "Monitorar" }, nullptr },
    { { "bbListarHistorico", "Listar Histórico\n(protocolo)" }, nullptr },
    { { "bbGeraEventoS2220", "Gerar S-2220" }, &TfrmeSocial::bbGeraEventoS2220 },
    { { "bbGeraEventoS2240", "Gerar S-2240" }, &TfrmeSocial::bbGeraEventoS2240 },
    { { "bbFaturar", "Faturar" }, nullptr },
    { { "bbLancarS2240", "Lançar S-2240\n(ATUAL. AMB.)" }, nullptr },
    { { "bbAcessarS2240", "Acessar S-2240" }, nullptr },
    { { "bbSeleciona50", "&Seleciona de 50 em 50 para\nefeito de geração do XML" }, &TfrmeSocial::bbSeleciona50 },
    { { "bbReiniciaContador", "&Reinicia Contador " }, &TfrmeSocial::bbReiniciaContador },
};

// The position in this table is the group's identity: montaSelecao stores the box in
// gruposSelecao[i] and hands the same i to grupoAlterado. For example, "AUTORIZADOS" is group 1
// and "REJEITADOS" is group 6, so a reorder changes what a click selects.
const Botao kGrupos[] = {
    { "cgSelTodos", "Todos" },
    { "cgSelFinalizados", "AUTORIZADOS" },
    { "cgSelValidados", "Validados" },
    { "cgSelXMLGerados", "Gerados" },
    { "cgSelXMLEnviados", "Enviados" },
    { "cgSelReiniciados", "Reiniciados (A Validar)" },
    { "cgSelRejeitados", "REJEITADOS" },
};

// The status filters: the button's name ends in the filter's type.
const Botao kFiltros[] = {
    { "SEM", "Sem Filtro" },
    { "AUT", "Autorizados" },
    { "REJ", "Rejeitados" },
    { "REI", "Reiniciados" },
    { "PRO", "Em Processo" },
};

// The "Cadastros" tab: the registry each button opens.
const Botao kCadastros[] = {
    { "TfrmClienteCad", "Clientes" },
    { "TfrmEmpregadoCad", "Empregados" },
    { "TfrmSetoresClienteCad", "Setores" },
    { "TfrmFuncoesClienteCad", "Funções" },
};

// The "Layouts" tab: the page of the government's layouts each opens.
const Botao kLeiautes[] = {
    { "index.html#evtCAT", "S-2210 Comunicação de Acidente de Trabalho" },
    { "index.html#evtMonit", "S-2220 Monitoramento da Saúde do Trabalhador" },
    { "index.html#evtExpRisco", "S-2240 Condições Ambientais do Trabalho – Agentes Nocivos" },
    { "tabelas.html", "Tabelas" },
};
// Joined between the portal's host and a page from kLeiautes. It begins and ends with a slash, so
// neither neighbour should bring one of its own.
const QString kPortalLeiautes = QStringLiteral("/esocial/pt-br/documentacao-tecnica/leiautes-esocial-nt-04-2021-html/");

// The configuration page's read-only boxes.
const Botao kConfiguracao[] = {
    { "edtCaminhoTemplates", "Caminho Templates:" },
    { "edtCaminhoEsquemas", "Caminho Esquemas:" },
    { "edtCnpjTransmissor", "CNPJ Transmissor:" },
    { "edtNomeTransmissor", "Nome / Razão Social" },
    { "edtCnpjEmpregador", "CNPJ Empregador:" },
    { "edtNomeEmpregador", "Nome / Razão Social " },
};

// The width a column of the event lists gets at creation and never goes
// below: its title and what it holds stay readable in a narrow window.
int larguraFixa(const QTableView* g, const QString& campo)
{
    // The selection mark and the step flags need little room, so these columns get 30 pixels.
    static const QStringList estreitas = { QStringLiteral("SELECAO"), QStringLiteral("VALIDADO"),
        QStringLiteral("GERADO"), QStringLiteral("ASSINADO"), QStringLiteral("ENVIADO") };
    // This column holds one of a known set of texts, so its width is measured instead of fixed and
    // follows the user's font size.
    if (campo == u"SITUACAO") {
        // Each step's situation whole in the grid's font.
        int situacao = 110;
        // Takes the widest text plus 16 pixels of margin, with 110 as the floor. If the longest
        // one measures 130 pixels the column gets 146; if it measures 90, the sum is 106 and the
        // column stays at 110.
        for (const QString& s : { eSocial::kAValidar, eSocial::kDadosInvalidos, eSocial::kXmlAGerar,
                 eSocial::kXmlAEnviar, eSocial::kXmlComProblemas, eSocial::kXmlEnviado, eSocial::kFinalizado })
            situacao = qMax(situacao, g->fontMetrics().horizontalAdvance(s) + 16);
        return situacao;
    }
    // Chosen by field name, not by position, so it holds for lists whose columns differ. A field
    // not named here gets 85 pixels.
    return estreitas.contains(campo)                        ? 30
        : campo == u"NOME_EMPREGADO"                        ? 300
        : campo == u"MENSAGERIA_STATUS_EVENTO"              ? 110
        : campo == u"IDEVINCULO_CPFTRAB"                    ? 95
        : campo == u"DESC_SETOR" || campo == u"DESC_FUNCAO" ? 200
                                                            : 85;
}

} // namespace

// Builds the window from top to bottom and keeps the widgets in members for the panel's other
// methods. Nothing here loads data: the client name and the environment labels start empty.
void TfrmeSocial::montaTela()
{
    FormBuilder f(this);
    // Everything up to endCell shares one cell, so the header is a single row and the tabs below
    // it can take the remaining height.
    f.beginCell(QString());
    QLabel* titulo = texto(QStringLiteral("Gerenciamento do eSocial"));
    QFont fonte = titulo->font();
    fonte.setBold(true);
    titulo->setFont(fonte);
    f.add(titulo, QString());
    f.add(texto(QStringLiteral("Cliente: ")), QString());
    lCliente = textoLargo(QString());
    lCliente->setObjectName(QStringLiteral("pnlCliente"));
    // A long name wraps in its half of the header rather than widening the
    // window past the screen once the validation button shows beside it.
    lCliente->setWordWrap(true);
    // A wrapping label can shrink a great deal, so a floor of about 30 average characters is kept.
    // With a 7-pixel average that is 210 pixels.
    lCliente->setMinimumWidth(lCliente->fontMetrics().averageCharWidth() * 30);
    f.add(lCliente, QString());
    lAmbienteVersao = texto(QString(), QStringLiteral("lAmbienteVersao"));
    // A label normally leaves its background unpainted; with auto-fill on, a palette colour given
    // to it shows behind the text.
    lAmbienteVersao->setAutoFillBackground(true);
    f.add(lAmbienteVersao, QString());
    lAmbienteTipo = texto(QString(), QStringLiteral("lAmbienteTipo"));
    lAmbienteTipo->setAutoFillBackground(true);
    f.add(lAmbienteTipo, QString());
    // Shown once the selected client was validated.
    bbValidar = botao({ "bbValidar", "CLIENTE A VALIDAR" });
    bbValidar->hide();
    f.add(bbValidar, QString());
    bbFechar = botao({ "bbFechar", "Fechar" });
    f.add(bbFechar, QString());
    f.endCell();
    connect(bbFechar, &QPushButton::clicked, this, &QDialog::accept);

    pceSocial = new QTabWidget;
    pceSocial->setObjectName(QStringLiteral("pceSocial"));
    f.add(pceSocial, QString());
    // Has to come after the tabs were added to the form, since the row is found through the
    // widget's place in the grid.
    cresce(f, pceSocial);

    pceSocial->addTab(montaClientes(), QStringLiteral("Clientes"));
    pceSocial->addTab(montaGerencia(), QStringLiteral("Gerencia"));
    pceSocial->addTab(montaConfiguracao(), QStringLiteral("Configuração"));
    // Index 1 is the management page because it is added second, so a tab inserted before it would
    // require a new number here. Entering that page processes the selected client again, except
    // while IsShow is set.
    connect(pceSocial, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1 && !IsShow)
            Proc_SelCliente();
    });
}

// Builds the client search and its list. Editing the text or changing the search field reloads the
// list; a double click makes the row's client the selected one for the whole panel.
QWidget* TfrmeSocial::montaClientes()
{
    auto* pg = new QWidget(pceSocial);
    FormBuilder f(pg);
    f.beginCell(QString());
    cbProcura = f.options({ .name = "cbProcura", .label = "Procura:" },
        Option::texts({ QStringLiteral("1 - Código"), QStringLiteral("2 - Razão Social"), QStringLiteral("3 - CNPJ"),
            QStringLiteral("4 - Fantasia"), QStringLiteral("5 - CNAE") }));
    // The search starts on the company name. It is set before the signals are connected, so
    // building the page does not trigger a load.
    cbProcura->setCurrentIndex(1);
    edtProcura = f.text({ .name = "edtProcura", .label = "Texto procurar:", .letters = zk::grid::Case::Upper });
    f.endCell();
    dbgClientes = lista(QStringLiteral("dbgClientes"), m_clientes.get(), QAbstractItemView::ExtendedSelection);
    zk::grid::growColumn(dbgClientes, m_clientes->colunaDe(QStringLiteral("RAZAO_SOCIAL")));
    f.add(dbgClientes, QString());
    cresce(f, dbgClientes);

    // textEdited reports the user's typing but not a setText from code, so filling the box from
    // the program does not reload the list.
    connect(edtProcura, &QLineEdit::textEdited, this, [this] { carregaClientes(); });
    connect(cbProcura, &QComboBox::currentIndexChanged, this, [this] { carregaClientes(); });
    connect(dbgClientes, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        // An empty or non-numeric cell converts to 0, so such a row is ignored and the current
        // client stays selected.
        const int id = m_clientes->texto(i.row(), QStringLiteral("ID_CLIENTE")).toInt();
        if (id <= 0)
            return;
        Dialogos::protege([&] {
            // The selection comes first because the steps after it work on the selected client:
            // the header reads its name, then its events are processed and its open medical
            // records are checked.
            m_dm.cliente().seleciona(id);
            // The id goes in before the name, so a percent sign followed by a digit inside a
            // company name is not taken for a placeholder. Client 12 shows as "12 - " and the
            // name.
            lCliente->setText(QStringLiteral("%1 - %2").arg(id).arg(m_dm.cliente().razaoSocial()));
            Proc_SelCliente();
            ChecaFichasEmAberto();
        });
    });
    return pg;
}

// Puts together the parts built by montaComandos, montaAbasEventos and montaSelecao. The client's
// two facts sit in a cell spanning the three columns above them.
QWidget* TfrmeSocial::montaGerencia()
{
    auto* pg = new QWidget(pceSocial);
    // The header over three columns: the commands, the event tabs, the
    // selection groups.
    FormBuilder f(pg, 3);
    f.grid()->setContentsMargins(4, 4, 4, 4);
    f.beginCell(QString(), 3);
    edtRespRegAmb = leitura(f, { .name = "edtRespRegAmb", .label = "Resp. Reg. Amb.:" });
    edtDataInicioObrigacoes
        = leitura(f, { .name = "edtDataInicioObrigacoes", .label = "Data Início Obrigações: ", .length = 10 });
    auto* bbResp = botao({ "bbRespRegAmb", "Responsáveis" });
    f.add(bbResp, QString());
    f.endCell();
    connect(bbResp, &QPushButton::clicked, this, [this] {
        // The responsible people may have been changed on that screen, so the two read-only boxes
        // of this header are filled again afterwards.
        Telas::abre(Chaves::ResponsaveisRegAmb, this);
        MostraDataERespReg();
    });

    f.add(montaComandos(), QString());
    pcEventos = new QTabWidget;
    pcEventos->setObjectName(QStringLiteral("pcEventos"));
    f.add(pcEventos, QString());
    f.add(montaSelecao(), QString());
    cresce(f, pcEventos);
    // The event tabs take the width the two columns leave.
    f.grid()->setColumnStretch(1, 0);
    // Grid column 5 belongs to the third form column: each form column covers two grid columns,
    // one for the label and one for the field. With 1 and 5 at zero, the spare width goes to the
    // middle.
    f.grid()->setColumnStretch(5, 0);

    montaMenuEventos();
    montaAbasEventos();
    // Connected after the tabs exist. Adding the first tab to a QTabWidget already emits
    // currentChanged, and eventoMudou would then run with the remaining lists not yet built.
    connect(pcEventos, &QTabWidget::currentChanged, this, [this] { eventoMudou(); });
    return pg;
}

// Stacks two separate forms, the command buttons and the filter fields, so the widths of the
// buttons do not affect the alignment of the labels below. It also fills the panel's pointers to
// these widgets.
QWidget* TfrmeSocial::montaComandos()
{
    auto* coluna = new QWidget;
    FormBuilder f(coluna);
    bloco(f);
    auto* comandos = new QWidget;
    FormBuilder fc(comandos);
    bloco(fc);
    QList<QPushButton*> botoes;
    for (const Comando& c : kComandos) {
        botoes << botao(c.botao);
        // A command without a member has no handler connected in this method, so it must not look
        // usable yet.
        botoes.back()->setEnabled(c.membro != nullptr);
        if (c.membro)
            this->*c.membro = botoes.back();
        fc.add(botoes.back(), QString());
    }
    // Runs after the loop because the alignment can be changed just for buttons that are already
    // in the grid.
    preencheColuna(fc, botoes);
    f.add(comandos, QString());
    // The four pointers were set by the loop above, through the members named in kComandos.
    connect(bbGeraEventoS2220, &QPushButton::clicked, this, &TfrmeSocial::bbGeraEventoS2220Click);
    connect(bbGeraEventoS2240, &QPushButton::clicked, this, &TfrmeSocial::bbGeraEventoS2240Click);
    connect(bbSeleciona50, &QPushButton::clicked, this, &TfrmeSocial::selecionaDe50);
    connect(bbReiniciaContador, &QPushButton::clicked, this, &TfrmeSocial::reiniciaContador);

    // The dates and the searches of the lists.
    auto* filtros = new QWidget;
    FormBuilder ff(filtros);
    bloco(ff);
    edtDataInicial = ff.text(campoData("edtDataInicial", "Data Inicial:"));
    edtDatafinal = ff.text(campoData("edtDatafinal", "Data Final:"));
    // Created without options; its choices have to be supplied before the user can pick one.
    cbFiltrarPela = ff.options({ .name = "cbFiltrarPela", .label = "Filtrar pela " }, {});
    chkOcultarDemitidos = ff.check({ .name = "chkOcultarDemitidos", .label = "Ocultar Demitidos (S-2240)" });
    edtNome = ff.text({ .name = "edtNome", .label = "Nome" });
    edtCPF = ff.text({ .name = "edtCPF", .label = "CPF" });
    // Accepts digits of any count, including none, so a partial CPF can be searched and the box
    // can be cleared. Dots and dashes cannot be typed. The box owns the validator.
    edtCPF->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtCPF));
    for (QLineEdit* e : { edtNome, edtCPF })
        e->setPlaceholderText(QStringLiteral("(em branco mostra todos)"));
    // The column keeps its width whichever of these rows the event tab shows.
    filtros->ensurePolished();
    // Measured while every row is still visible, since hidden rows no longer count in the size
    // hint. Polishing first applies the final style and font, on which the hint depends.
    filtros->setMinimumWidth(filtros->sizeHint().width());
    f.add(filtros, QString());

    // Events of these boxes pass through the panel's eventFilter before reaching them. The
    // processing-start dates join the same filter in montaAbasEventos.
    for (QLineEdit* e : { edtDataInicial, edtDatafinal, edtNome, edtCPF })
        e->installEventFilter(this);
    // Each box passes the column it searches, so one routine serves both the name and the CPF.
    connect(edtNome, &QLineEdit::textEdited, this, [this](const QString& t) { procuraNome(t, "NOME_EMPREGADO"); });
    connect(edtCPF, &QLineEdit::textEdited, this, [this](const QString& t) { procuraNome(t, "IDEVINCULO_CPFTRAB"); });
    // `activated` fires when the user picks an entry, even the current one, and not when code
    // fills the box or changes its index.
    connect(cbFiltrarPela, &QComboBox::activated, this, [this] { ProcessaFiltro(); });
    // `toggled` also fires when code sets the box, so the IsShow test keeps such a change from
    // being processed as if the user had made it.
    connect(chkOcultarDemitidos, &QCheckBox::toggled, this, [this](bool m) {
        if (IsShow)
            return;
        eSocial::ProcessaOcultarDemitidos(m_dm.dbTolvane(), m);
        ProcessaFiltro();
    });
    return coluna;
}

// Builds one menu used by the four event lists. Its copy items act on the panel's current list
// through copia, which receives the name of the column to read.
void TfrmeSocial::montaMenuEventos()
{
    // The operations shared by the four lists; each is enabled where its
    // work is linked (ligaEnvio, montaValidacaoXML).
    pmEventos = new QMenu(this);
    // These actions get no pointer and no object name, so the caption is what identifies them.
    // Before changing a caption, check the code that enables the item.
    const auto desativadas = [this](std::initializer_list<const char*> textos) {
        for (const char* t : textos)
            pmEventos->addAction(QString::fromUtf8(t))->setEnabled(false);
    };
    desativadas({ "Processar Tudo", "Validar Dados", "Gerar XML", "Assinar o XML gerado",
        "Enviar ao eSocial (Original)", "Situação detalhada" });
    pmEventos->addSeparator();
    pmCopiarCPF = pmEventos->addAction(QStringLiteral("Copiar CPF do Empregado"));
    pmCopiarCNPJ = pmEventos->addAction(QStringLiteral("Copiar CNPJ do Empregador"));
    pmCopiarMatricula = pmEventos->addAction(QStringLiteral("Copiar Matrícula do Empregado"));
    connect(pmCopiarCPF, &QAction::triggered, this, [this] { copia("IDEVINCULO_CPFTRAB"); });
    connect(pmCopiarCNPJ, &QAction::triggered, this, [this] { copia("CNPJ_CPF"); });
    connect(pmCopiarMatricula, &QAction::triggered, this, [this] { copia("IDEVINCULO_MATRICULA"); });
    pmEventos->addSeparator();
    desativadas({ "Visualizar XML", "Visualizar XML Assinado", "Exportar XML Gerado", "Visualiza XML de ENVIO",
        "Visualiza XML de RETORNO e possíveis SOLUÇÕES", "Corrigir Nr. Evento/Nr. Recibo", "Consultar Evento",
        "Consultar Recibo", "Enviar ao eSocial (Retificação)", "Retificar", "Excluir Evento",
        "Reiniciar todo o processo (VGE)" });
    pmEventos->addSeparator();
    // Kept in a member and connected here, unlike the disabled items above, so it is enabled from
    // the start.
    pmConverterAmbienteProducao
        = pmEventos->addAction(QStringLiteral("Converter para ambiente PRODUÇÃO (Dados Oficiais)"));
    connect(pmConverterAmbienteProducao, &QAction::triggered, this, &TfrmeSocial::pmConverterAmbienteProducaoClick);
}

// Spreads the event columns over the present width of the page. It needs the grids created by
// montaAbasEventos and can be repeated after each resize, as it computes the widths from scratch.
void TfrmeSocial::ajustaColunasEventos()
{
    // Units of the page's width, never below the creation widths. The pages
    // share one size; only the one in view has been laid out.
    const QWidget* pagina = pcEventos->currentWidget();
    // One unit is a thirtieth of the page, by integer division: 1200 pixels give 40. Below 30
    // pixels the unit is 0, and the method returns without touching the columns.
    const int w = (pagina ? pagina->width() : pcEventos->width()) / 30;
    if (w <= 0)
        return;
    // Units by column position, 23 in total, so part of the 30 is left for the columns after
    // these.
    static const int unidades[] = { 1, 1, 2, 5, 3, 1, 1, 1, 1, 2, 5 };
    for (Evento e : painel::kEventos) {
        QTableView* g = m_grades[std::size_t(painel::indiceDe(e))];
        const int colunas = g->model()->columnCount();
        const painel::ModeloLinhas* m = modelo(e);
        // The larger of the two widths wins. With a unit of 40, a five-unit column asks for 200
        // pixels, but if it holds NOME_EMPREGADO it stays at 300 and the list scrolls sideways
        // when needed.
        const auto poe
            = [&](int col, int largura) { g->setColumnWidth(col, qMax(largura, larguraFixa(g, m->campo(col)))); };
        // Both limits are needed: a list may have fewer columns than the table has units, and
        // columns past the table keep their creation width.
        for (int col = 0; col < int(std::size(unidades)) && col < colunas; ++col)
            poe(col, unidades[col] * w);
        // The S-2220 list has a twelfth column that also takes one unit; the count is tested
        // because index 11 must exist.
        if (e == Evento::S2220 && colunas > 11)
            poe(11, w);
    }
}

// Builds one tab per event, each with its heading, list and empty-list label, then the tabs of
// registries and layouts. The loop fills m_grades and m_vazios at the event's index, which the
// panel's other methods rely on.
void TfrmeSocial::montaAbasEventos()
{
    for (Evento e : painel::kEventos) {
        const int i = painel::indiceDe(e);
        const AbaEvento& d = kAbas[i];
        auto* aba = new QWidget(pcEventos);
        FormBuilder f(aba);
        f.grid()->setContentsMargins(2, 2, 2, 2);
        f.beginCell(QString());
        f.add(textoLargo(QString::fromUtf8(d.titulo)), QString());
        // Just two members exist for each of the label and the date, and an event other than
        // S-2220 is stored as S-2240. Giving a third event a filter in kAbas would overwrite the
        // S-2240 pointers.
        if (d.filtro) {
            QLabel* lf = texto(QString(), QString::fromLatin1(d.filtro));
            lf->setAutoFillBackground(true);
            f.add(lf, QString());
            QLineEdit* data = f.text(campoData(d.data, d.rotuloData));
            data->installEventFilter(this);
            (e == Evento::S2220 ? lFiltroS2220 : lFiltroS2240) = lf;
            (e == Evento::S2220 ? edtDataS2220 : edtDataS2240) = data;
        }
        f.endCell();

        painel::ModeloLinhas* m = m_eventos[std::size_t(i)].get();
        QTableView* g = lista(QString::fromLatin1(d.lista), m, QAbstractItemView::ExtendedSelection);
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        g->verticalHeader()->setDefaultSectionSize(20);
        // For a scrolling view the position arrives in viewport coordinates. Mapping it from the
        // view itself would shift the menu by the size of the headers.
        connect(g, &QTableView::customContextMenuRequested, this,
            [this, g](const QPoint& p) { pmEventos->popup(g->viewport()->mapToGlobal(p)); });
        // The event is captured by value, so the shared click handler knows which list was
        // clicked.
        connect(g, &QTableView::clicked, this, [this, e](const QModelIndex& ix) { cliqueGrade(e, ix); });
        // Fixed widths: the list may hold thousands of rows.
        for (int col = 0; col < m->columnCount(); ++col)
            g->setColumnWidth(col, larguraFixa(g, m->campo(col)));
        // The column is hidden, not left out, so the sector's id can still be read from the model
        // for a row.
        if (e == Evento::S2240)
            g->setColumnHidden(m->colunaDe(QStringLiteral("ID_SETOR")), true);
        m_grades[std::size_t(i)] = g;
        {
            // Over the list's rows: why there are none.
            auto* vazio = new QLabel(g->viewport());
            // Dropping the dash gives a plain object name: "S-2220" becomes lVazioS2220.
            vazio->setObjectName(QStringLiteral("lVazio") + eSocial::nomeEvento(e).remove(u'-'));
            vazio->setWordWrap(true);
            vazio->setAlignment(Qt::AlignCenter);
            // Plain text keeps characters such as "<" in a message from being read as markup.
            vazio->setTextFormat(Qt::PlainText);
            // The layout on the viewport keeps the label over the area of the rows and resizes it
            // with the list. The label stays hidden until there is something to explain.
            auto* lv = new QVBoxLayout(g->viewport());
            lv->addWidget(vazio);
            vazio->hide();
            m_vazios[std::size_t(i)] = vazio;
        }
        f.add(g, QString());
        // Open medical records concern the S-2220 alone, so the warning goes under that list. The
        // list takes the spare height, and the hidden panel takes no room.
        if (e == Evento::S2220)
            f.add(montaFichasEmAberto(), QString());
        cresce(f, g);
        pcEventos->addTab(aba, QString::fromUtf8(d.aba));
    }

    // "Cadastros" and "Layouts".
    auto* cad = new QWidget(pcEventos);
    FormBuilder fc(cad);
    fc.add(texto(QStringLiteral("       Cadastros")), QString());
    for (const Botao& b : kCadastros) {
        const QString tela = QString::fromLatin1(b.nome);
        QPushButton* p = botao(b);
        // Replaces the screen key that botao set as the name, using the first four letters of the
        // caption: "Clientes" gives bbCadClie. `tela` was taken from the table beforehand, so the
        // key is not lost.
        p->setObjectName(QStringLiteral("bbCad") + p->text().left(4));
        p->setFixedWidth(220);
        fc.add(p, QString());
        connect(p, &QPushButton::clicked, this, [this, tela] {
            // The right is read from the session at each click, not when the page is built. It
            // applies to the client registry alone.
            if (tela == u"TfrmClienteCad" && !m_dm.sessao().Direitos.Verif_eSocial_Cad_Cliente) {
                Dialogos::erro(QStringLiteral("Acesso negado"));
                return;
            }
            // Employees go through their own opener and return here, so the general call below
            // does not open the screen a second time.
            if (tela == u"TfrmEmpregadoCad") {
                PainelRelatorios::bbCadEmpClick(*this);
                return;
            }
            Telas::abre(tela, this);
            // The client's data may have changed on that screen, so both the list and the events
            // of the selected client are brought up to date.
            if (tela == u"TfrmClienteCad") {
                carregaClientes();
                Proc_SelCliente();
            }
        });
    }
    pcEventos->addTab(cad, QStringLiteral("Cadastros"));

    auto* lay = new QWidget(pcEventos);
    FormBuilder fl(lay);
    fl.add(texto(QStringLiteral("       Layouts")), QString());
    for (const Botao& b : kLeiautes) {
        const QString pagina = QString::fromLatin1(b.nome);
        // Built directly instead of through `botao`, since `nome` holds a page address here and
        // would make a poor object name.
        auto* p = new QPushButton(QString::fromUtf8(b.texto));
        p->setFixedWidth(420);
        fl.add(p, QString());
        // The page is captured by value because the loop's string is gone by the time of the
        // click. The host is asked for at the click as well.
        connect(p, &QPushButton::clicked, this,
            [pagina] { zk::os::openWebAddress(eSocial::hostPortalESocial() + kPortalLeiautes + pagina); });
    }
    pcEventos->addTab(lay, QStringLiteral("Layouts"));
}

// Builds the warning shown when the period has open medical records, with the button that closes
// them. It starts hidden; its pointer is kept so the panel can show it later.
QWidget* TfrmeSocial::montaFichasEmAberto()
{
    pnlFichasAberto = new QWidget;
    pnlFichasAberto->setObjectName(QStringLiteral("pnlFichasAberto"));
    pnlFichasAberto->setAutoFillBackground(true);
    // Background and text colours are set together, so the warning stays readable when the system
    // theme uses light text. The labels inside inherit this palette.
    QPalette pal = pnlFichasAberto->palette();
    pal.setColor(QPalette::Window, QColor(0xF9, 0xE7, 0xC1));
    pal.setColor(QPalette::WindowText, Qt::black);
    pnlFichasAberto->setPalette(pal);
    FormBuilder f(pnlFichasAberto);
    f.beginCell(QString());
    f.add(textoLargo(QStringLiteral("Existem fichas médicas em aberto nesse período. \nO eSocial desses "
                                    "ASOs não será processado. \nBaixe as fichas médicas,  e logo após "
                                    "gere novamente os eventos S-2220.")),
        QString());
    bbBaixaFichas = botao({ "bbBaixaFichas", "Clique aqui para baixar as fichas médicas desse período." });
    f.add(bbBaixaFichas, QString());
    f.endCell();
    connect(bbBaixaFichas, &QPushButton::clicked, this, &TfrmeSocial::bbBaixaFichasClick);
    pnlFichasAberto->hide();
    return pnlFichasAberto;
}

// Builds the right column: boxes that select events by situation, and filters that decide which
// events are listed. Both tables give the index used in the panel's arrays, so their sizes must
// match.
QWidget* TfrmeSocial::montaSelecao()
{
    auto* coluna = new QWidget;
    FormBuilder f(coluna);
    bloco(f);
    auto* gSel = new QGroupBox(QStringLiteral("Seleção"));
    FormBuilder fs(gSel);
    for (std::size_t i = 0; i < std::size(kGrupos); ++i) {
        QCheckBox* cb
            = fs.check({ .name = QString::fromLatin1(kGrupos[i].nome), .label = QString::fromUtf8(kGrupos[i].texto) });
        gruposSelecao[i] = cb;
        // `clicked` comes from the user and not from setChecked, so code can tick or clear the
        // boxes without starting another selection.
        connect(cb, &QCheckBox::clicked, this, [this, i](bool m) { grupoAlterado(int(i), m); });
    }
    f.add(gSel, QString());

    auto* gFil = new QGroupBox(QStringLiteral("Filtros"));
    FormBuilder ff(gFil);
    QList<QPushButton*> filtros;
    for (std::size_t i = 0; i < std::size(kFiltros); ++i) {
        const QString tipo = QString::fromLatin1(kFiltros[i].nome);
        // The name is left empty here because the table holds just the suffix; "SEM" becomes
        // bbFiltroSEM on the next line.
        QPushButton* b = botao({ "", kFiltros[i].texto });
        b->setObjectName(QStringLiteral("bbFiltro") + tipo);
        ff.add(b, QString());
        filtros << b;
        botoesFiltro[i] = b;
        connect(b, &QPushButton::clicked, this, [this, tipo] { filtroEscolhido(tipo); });
    }
    preencheColuna(ff, filtros);
    // The exam type under its caption, as wide as the buttons.
    QLabel* lTipo = texto(QStringLiteral("Por Tipo de Exame"));
    ff.add(lTipo, QString());
    cbTipoExame = ff.options({ .name = "cbTipoExame" },
        Option::texts({ QStringLiteral("TODOS"), QStringLiteral("ADM"), QStringLiteral("PER"), QStringLiteral("MUD"),
            QStringLiteral("RET"), QStringLiteral("DEM") }));
    // The caption is placed by hand, outside the builder's own label, so the buddy link is what
    // ties it to the list for keyboard and accessibility tools.
    lTipo->setBuddy(cbTipoExame);
    connect(cbTipoExame, &QComboBox::activated, this, [this] { ProcessaFiltro(); });
    f.add(gFil, QString());
    return coluna;
}

// Builds the engine's page with empty boxes and an empty certificate list; Configuracao_eSocial is
// run again after certificates are registered.
QWidget* TfrmeSocial::montaConfiguracao()
{
    auto* pg = new QWidget(pceSocial);
    FormBuilder f(pg);
    // Runs parallel to kConfiguracao: entry i of the table creates the box stored through pointer
    // i. A new box needs a line at the same position in both, or a caption ends up over another
    // member's value.
    QLineEdit** caixas[] = { &edtCaminhoTemplates, &edtCaminhoEsquemas, &edtCnpjTransmissor, &edtNomeTransmissor,
        &edtCnpjEmpregador, &edtNomeEmpregador };
    for (std::size_t i = 0; i < std::size(kConfiguracao); ++i)
        *caixas[i] = leitura(f,
            { .name = QString::fromLatin1(kConfiguracao[i].nome), .label = QString::fromUtf8(kConfiguracao[i].texto) });
    cbCertificado = f.options({ .name = "cbCertificado", .label = "Certificado:" }, {});
    f.beginCell(QString());
    bbGravaConfigESocial = botao({ "bbGravaConfigESocial", "Confirma" });
    f.add(bbGravaConfigESocial, QString());
    bbCadastrarCertificado = botao({ "bbCadastrarCertificado", "Cadastrar Certificado" });
    f.add(bbCadastrarCertificado, QString());
    bbSelecionaCertificado = botao({ "bbSelecionaCertificado", "Selecionar Certificado" });
    f.add(bbSelecionaCertificado, QString());
    f.endCell();
    connect(bbGravaConfigESocial, &QPushButton::clicked, this, &TfrmeSocial::bbGravaConfigESocialClick);
    // New certificates may have been registered on that screen, so the configuration is processed
    // again once the call returns.
    connect(bbCadastrarCertificado, &QPushButton::clicked, this, [this] {
        Telas::abre(Chaves::Certificados, this);
        Configuracao_eSocial();
    });
    return pg;
}
