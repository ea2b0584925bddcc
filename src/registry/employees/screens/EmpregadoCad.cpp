/*
 * Builds and drives the employee registry screen: a listing whose query comes from the Empregados
 * rules, and a tabbed maintenance form bound to the current record. The constructor hands the base
 * RegistryScreen its callbacks and builds both pages; antesDeAbrir then reads parameters and
 * rights and decides what is shown. Edits go from the bound boxes into registro(), are checked
 * when a look-up box is left or its picker ends, and are stored by gravaEmpregado, after which
 * recarregaPelaChave renews the list row and the form. The list row, the record and the client
 * selected in TDMBase can name different clients, so several handlers compare them before acting.
 * A photo taken during an edit waits in m_fotoPendente until the save or the cancel.
 */
#include "registry/employees/screens/EmpregadoCad.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Enderecos.h"
#include "core/GeralDocumentos.h"
#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "core/GeralSistema.h"
#include "core/GeralTextos.h"
#include "core/screens/Alerta.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "core/screens/chaves/ChavesContratos.h"
#include "core/screens/chaves/ChavesEmpregados.h"
#include "core/screens/chaves/ChavesFicha.h"
#include "core/screens/chaves/ChavesPcmso.h"
#include "core/screens/AcessoParametros.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/Edits.h"
#include "platform/grid/FieldBinder.h"
#include "platform/grid/RowColours.h"
#include "registry/clients/CadastrosClientes.h"
#include "registry/clients/screens/CidadesCad.h"
#include "registry/employees/Demissao.h"
#include "registry/employees/FotoEmpregado.h"
#include "registry/employees/screens/AbaCAT.h"
#include "registry/employees/screens/AbaPCMSO.h"
#include "registry/employees/screens/AbaToxicologico.h"
#include "registry/employees/screens/AbaVacinacao.h"
#include "registry/employees/screens/EmpregadoFoto.h"
#include "registry/employees/screens/LoteEmpregadosTelas.h"
#include "registry/employees/screens/SeletoresEmpregado.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using zk::data::DataSet;
namespace E = Empregados;

namespace {

// Colours of a list row, in the order the rules override each other.
std::optional<zk::grid::RowColour> coresDaLinha(const zk::grid::PagedQueryModel& m, bool vip, int r)
{
    // Both colours stay invalid until a rule matches. The rules run one after the other and
    // overwrite, so an employee with a medical record who is also dismissed is first given green
    // on white and ends as white on red.
    QColor texto, fundo;
    if (!m.value(r, QStringLiteral("ID_FICHA")).isNull()) {
        texto = QColor(0, 128, 0);
        fundo = Qt::white;
    }
    // Trimmed, so that a value padded with blanks still compares equal to the single letter.
    const QString transf = m.value(r, QStringLiteral("TRANSFERIDO")).toString().trimmed();
    // T is enough by itself, while S also needs a destination client. A row with S and a null
    // TRANSF_CLI_DESTINO therefore keeps whatever the medical record rule gave it.
    if (transf == QStringLiteral("T")
        || (transf == QStringLiteral("S") && !m.value(r, QStringLiteral("TRANSF_CLI_DESTINO")).isNull())) {
        texto = QColor(0, 0, 128);
        fundo = QColor(191, 225, 255);
    }
    // Two conditions: the screen parameter and the row's own mark. With vip false, a row with
    // VIP_TRATAMENTO 1 keeps the colours of the rules above.
    if (vip && m.value(r, QStringLiteral("VIP_TRATAMENTO")).toInt() > 0) {
        texto = Qt::white;
        fundo = QColor(255, 128, 0);
    }
    // Last in the chain, so dismissal shows through even for a transferred or VIP employee. Moving
    // this block up would let the other colours hide it.
    if (m.value(r, QStringLiteral("DEMITIDO")).toString().trimmed() == QStringLiteral("S")) {
        texto = Qt::white;
        fundo = QColor(255, 0, 0);
    }
    // Testing the background alone is enough, because the rules set background and text together.
    if (!fundo.isValid())
        return std::nullopt;
    return zk::grid::RowColour { fundo, texto };
}

// Creates a button owned by pai, under an object name findChild can use. Auto-default is switched
// off because in a QDialog an auto-default button may be pressed by Enter typed in a field, which
// here would open a picker or another screen in the middle of data entry.
QPushButton* botaoNovo(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    // A picker's "..." is as narrow as its text, not a full button wide.
    if (texto == u"...")
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(texto) + 24);
    return b;
}

// Gives an empty label owned by pai but not yet placed: the caller still has to add it to a
// layout. The text arrives later, for instance from mostraDadosFixos or mostraCliente.
QLabel* rotulo(QWidget* pai, const QString& nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    return l;
}

} // namespace

// Order matters in this body. The parameters are filled first, then configura passes them to the
// base, and after that come the list, the grid and the search box obtained from it. The window
// height is worked out last, because it is measured from the finished pages. The callbacks capture
// this and run later, so they see the state of the moment and not that of the construction.
TfrmEmpregadoCad::TfrmEmpregadoCad(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmEmpregadoCad"));
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Empregados");
    p.lista.tabela = QStringLiteral("EMPREGADO");
    // The key is a pair: the code alone does not identify an employee across clients.
    // gravaEmpregado returns a map with these same two names and recarregaPelaChave reads them
    // back, so a change here has to be made there too.
    p.lista.chave = { QStringLiteral("ID_CLIENTE"), QStringLiteral("CODIGO") };
    // The list statement is this screen's own (first 50, joins), so the
    // pattern's item list stays empty and the search is driven here.
    p.colunas = { { QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("NOME"), QStringLiteral("Nome"), {}, Qt::AlignLeft | Qt::AlignVCenter, 300 },
        { QStringLiteral("DESCRICAO_SETOR"), QStringLiteral("Setor"), {}, Qt::AlignLeft | Qt::AlignVCenter, 160 },
        { QStringLiteral("DESCRICAO_FUNCAO"), QStringLiteral("Função"), {}, Qt::AlignLeft | Qt::AlignVCenter, 160 },
        { QStringLiteral("NR_PASTA"), QStringLiteral("Nr.Pasta"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("CODIGO_ESPECIAL"), QStringLiteral("Cód.Esp."), {}, Qt::AlignLeft | Qt::AlignVCenter, 90 } };
    // Given as a callback and not as a value, so the right is read from the session whenever the
    // base asks for it.
    p.direito = [this] { return m_dm.sessao().Direitos.VerifEmpregados; };
    p.setasMovemLinha = true;
    p.itemInicial = E::ItemNome;
    // Runs when a row is chosen. A null or non-numeric CODIGO becomes 0 through toInt, and 0 or
    // less leaves m_escolhido untouched, so saida() does not report an employee that does not
    // exist.
    p.selecao = [this](const QVariantMap& l) {
        // Refused by the variant, the screen stays open (see done()).
        if (!empregadoDoClienteSelecionado()) {
            m_recusaSelecao = true;
            return;
        }
        const int c = l.value(QStringLiteral("CODIGO")).toInt();
        if (c > 0)
            m_escolhido = c;
    };
    p.regras.grava
        = [this](zk::data::Connection& c, const QVariantMap& v, bool novo) { return gravaEmpregado(c, v, novo); };
    p.regras.espera = QStringLiteral("Gravando dados...");
    // Asks before an edit is thrown away. Only Sim counts as consent: another answer returns false
    // and the edit goes on. Nao is also handed over as the last argument, apart from the list of
    // buttons.
    p.confirmaCancelamento = [] {
        using Dialogos::Botao;
        return Dialogos::pergunta(QStringLiteral("Cuidado"),
                   QStringLiteral("===> C A N C E L A M E N T O <===\n\n\nDeseja mesmo prosseguir?\n\n\n"),
                   Dialogos::Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Nao)
            == Botao::Sim;
    };
    // The delete takes the employee's records, events, appointments and
    // call-list rows with it (Empregados::elimina).
    // With events already sent, the question says how many go with him.
    p.perguntaDaEliminacao = [this](const QVariantMap& v) {
        return E::perguntaEliminacao(E::previaEliminacao(conexao(), v.value(QStringLiteral("CODIGO")).toInt()));
    };
    p.regras.esperaEliminacao = QStringLiteral("Eliminando registro e fazendo consistencia de tabelas...");
    // The selected client goes in the context and the row's own client as an argument, because the
    // two can differ when all clients are listed. Time and local address are taken when the delete
    // runs, not when the screen is built.
    p.regras.elimina = [this](zk::data::Connection& c, const QVariantMap& v) {
        E::Contexto ctx;
        ctx.idClienteSel = clienteSelecionado();
        ctx.idEmpresa = m_dm.sessao().IdEmpresaSel;
        ctx.idUsuario = m_dm.sessao().IdUsuarioSel;
        ctx.ip = Geral::GetLocalIP();
        ctx.agora = QDateTime::currentDateTime();
        E::elimina(c, v.value(QStringLiteral("ID_CLIENTE")).toInt(), v.value(QStringLiteral("CODIGO")).toInt(),
            v.value(QStringLiteral("NOME")).toString().trimmed(), ctx);
    };
    p.impressaoPropria = [this] {
        if (empregadoDoClienteSelecionado())
            Telas::abre(Chaves::ListagemEmpregados, this);
    };
    // The list is the rules' (first 50, joins): the base runs it on its
    // search events; the closed search follows the operator's parameter.
    p.pesquisaPropria = [this] { pesquisa(); };
    p.busca.botao = QStringLiteral("Busca os 50 primeiros...");
    p.busca.naoEncontrado = QStringLiteral("...Registro N Ã O  E N C O N T R A D O ! ! !");
    // p is moved from here, so further settings have to be made above this line.
    configura(std::move(p));
    // The page size is taken from the rules' constant and not written as a number, so it follows
    // when the limit of the list changes.
    lista().setPageSize(E::kLimiteLista);
    // The lambda reads m_vipRef through this whenever a row is coloured. The value antesDeAbrir
    // sets after the construction therefore takes effect without installing the colours again.
    zk::grid::setRowColours(grade(), [this](int r) {
        return coresDaLinha(lista(), m_vipRef, r);
    })->setSelectedColours({ Qt::black, Qt::white });

    {
        // Signals are blocked while the box is filled. A search started from here would reach
        // filtro(), which reads cgMostrarDemitidos, and that box is created further down in
        // montaListagem.
        const QSignalBlocker b(cbPesquisa());
        cbPesquisa()->addItems(E::titulosItens());
        cbPesquisa()->setCurrentIndex(E::ItemNome);
    }
    // The search of this screen takes no account of this box, so it is hidden. It is looked up by
    // name, and its absence is accepted.
    if (auto* c = findChild<QCheckBox*>(QStringLiteral("cbForma")))
        c->setVisible(false);

    montaListagem();
    montaManutencao();
    // The long pages scroll inside their tab: the window fits the screen.
    Geral::RolaPaginas(pcManutencao);
    // As tall as the first page's contents ask, within what the screen
    // leaves: the scroll area's own size hint stops short of them.
    int alto = sizeHint().height();
    // Adds the part of the first page that the scroll area's hint leaves out. If the contents ask
    // for 900 pixels and the area hints 400 with a frame of 1, then 900 - (400 - 2) = 502 pixels
    // are added. The qMax with 0 keeps a short page from making the window smaller. A first page
    // that is not a scroll area adds nothing.
    if (auto* rolagem = qobject_cast<QScrollArea*>(pcManutencao->widget(0)); rolagem && rolagem->widget())
        alto += qMax(
            0, rolagem->widget()->sizeHint().height() - (rolagem->sizeHint().height() - 2 * rolagem->frameWidth()));
    // The width is kept. The height stays between the present one and what the screen offers: with
    // 600 now and 1000 usable, a wish of 1100 gives 1000 and a wish of 500 gives 600.
    resize(width(), qBound(height(), alto, Geral::TamanhoUtil(this).height()));
}

TfrmEmpregadoCad::~TfrmEmpregadoCad() = default;

// The selection callback runs before the dialog is accepted and may raise m_recusaSelecao. The
// accept that follows is then swallowed once and the flag lowered, so a later valid choice can
// close the screen. Results other than Accepted go straight to the base.
void TfrmEmpregadoCad::done(int r)
{
    // "&Seleção" accepts after the selection; a refused one keeps the screen.
    if (r == QDialog::Accepted && m_recusaSelecao) {
        m_recusaSelecao = false;
        return;
    }
    RegistryScreen::done(r);
}

// Empty as long as nobody was chosen. The value is set by the selection callback given in the
// constructor, or by aposGravar when an employee is saved on a screen opened to choose one.
std::optional<int> TfrmEmpregadoCad::saida() const
{
    return m_escolhido;
}

// The selection mode has no flag of its own: it is read from the bbSeleciona button. isHidden is
// needed here, since isVisible also gives false while a parent widget is not on display, as during
// the opening, and the mode would then be misread.
bool TfrmEmpregadoCad::selecao() const
{
    return !botao(QStringLiteral("bbSeleciona"))->isHidden();
}

// Reads a column of the current record as a number. A closed dataset, an empty one outside an
// edit, a null and a text that is no number all give 0, so callers test for more than 0 and treat
// 0 as "no value". During an edit the value is read even if the dataset reports itself empty. The
// const_cast is there because registro() is not available on a const object; nothing is written
// through it.
int TfrmEmpregadoCad::inteiro(const QString& coluna) const
{
    auto& r = const_cast<TfrmEmpregadoCad*>(this)->registro();
    return r.isOpen() && (!r.isEmpty() || editando()) ? r.value(coluna).toInt() : 0;
}

// Listing -----------------------------------------------------------------

void TfrmEmpregadoCad::montaListagem()
{
    pDadosCliente = new QWidget(this);
    pDadosCliente->setObjectName(QStringLiteral("pDadosCliente"));
    {
        zk::grid::FormBuilder d(pDadosCliente);
        d.beginCell(QString());
        pAnoBase = rotulo(pDadosCliente, QStringLiteral("pAnoBase"));
        d.add(pAnoBase, QString());
        lClienteAtual = rotulo(pDadosCliente, QStringLiteral("lClienteAtual"));
        d.add(lClienteAtual, QString());
    }
    // Position 1 makes the client panel the second item of the window's layout. The cast relies on
    // the base using a QVBoxLayout at the top; with another kind of layout there it would not be
    // valid.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, pDadosCliente);

    cgProcurarTodos = new QCheckBox(QStringLiteral("Procurar em todos os clientes"), this);
    cgProcurarTodos->setObjectName(QStringLiteral("cgProcurarTodos"));
    cgMostrarDemitidos = new QCheckBox(QStringLiteral("Mostrar demitidos"), this);
    cgMostrarDemitidos->setObjectName(QStringLiteral("cgMostrarDemitidos"));
    areaFiltro()->addWidget(cgProcurarTodos);
    areaFiltro()->addWidget(cgMostrarDemitidos);
    // filtro() reads the state of this box when the query is built, so the change shows only after
    // a new search.
    connect(cgMostrarDemitidos, &QCheckBox::toggled, this, [this] { busca(); });
    // While antesDeAbrir is setting up the screen, or when it was opened to choose an employee, a
    // change of this box must not alter the stored preference, hence the early return. The handler
    // itself starts no search: the new value counts from the next one, when filtro() takes it from
    // m_dm.
    connect(cgProcurarTodos, &QCheckBox::toggled, this, [this](bool on) {
        if (ShowForm || selecao())
            return;
        m_dm.ProcurarEmTodosOsClientes = on; // for this run even when it cannot be stored
        protege([&] { E::gravaMostrarTodos(conexao(), m_dm.sessao().IdEmpresaSel, m_dm.sessao().IdUsuarioSel, on); });
    });

    QWidget* listagem = pcEmpresa()->widget(0);
    bbBusca = botaoBusca();
    bbFicha = botaoNovo(listagem, QStringLiteral("bbFicha"), QStringLiteral("&Ficha Médica\n(A.S.O)"));
    bbDemitidos = botaoNovo(listagem, QStringLiteral("bbDemitidos"), QStringLiteral("&Demitidos"));
    bbReadmitidos = botaoNovo(listagem, QStringLiteral("bbReadmitidos"), QStringLiteral("&Readmitidos"));
    bbDemitir = botaoNovo(listagem, QStringLiteral("bbDemitir"), QStringLiteral("Demissão\nSe&m Ficha"));
    bbEmLote = botaoNovo(listagem, QStringLiteral("bbEmLote"), QStringLiteral("Demissão\n&Em Lote"));
    bbProcAvulso = botaoNovo(listagem, QStringLiteral("bbProcAvulso"), QStringLiteral("Proc.Avulso"));
    bbAjustar = botaoNovo(listagem, QStringLiteral("bbAjustar"), QStringLiteral("Ajusta\nPastas"));
    LMDButton2 = botaoNovo(listagem, QStringLiteral("LMDButton2"), QStringLiteral("Le&genda"));
    LMDButton3 = botaoNovo(listagem, QStringLiteral("LMDButton3"), QStringLiteral("Planilha"));
    listagem->layout()->addWidget(linha(listagem,
        { bbBusca, bbFicha, bbDemitidos, bbReadmitidos, bbDemitir, bbEmLote, bbProcAvulso, bbAjustar, LMDButton2,
            LMDButton3 }));

    connect(bbFicha, &QPushButton::clicked, this, &TfrmEmpregadoCad::fichaMedica);
    // Ties a button to a screen and renews the list when that screen returns. With variante set,
    // the click is first refused if the current row belongs to another client. tela is captured by
    // reference and used long after this function has ended, so pass a key that outlives the
    // screen and not a temporary.
    const auto abre = [this](QPushButton* b, const Telas::ChaveSimples& tela, bool variante) {
        connect(b, &QPushButton::clicked, this, [this, &tela, variante] {
            if (variante && !empregadoDoClienteSelecionado())
                return;
            Telas::abre(tela, this);
            // The screen just closed may have changed who belongs in the list, so it is read again
            // whatever the outcome was.
            pesquisa();
        });
    };
    abre(bbDemitidos, Chaves::Demitidos, true);
    // The readmitted list never opens empty.
    connect(bbReadmitidos, &QPushButton::clicked, this, [this] {
        if (!empregadoDoClienteSelecionado())
            return;
        bool tem = false;
        // A failed query leaves here. Without this return, tem would still be false and the user
        // would be told that there are no readmitted employees when in fact nobody had looked.
        if (!protege([&] { tem = Demissao::temReadmitidos(conexao(), clienteSelecionado()); }))
            return;
        if (!tem) {
            Dialogos::erro(Demissao::kSemReadmitidos);
            return;
        }
        Telas::abre(Chaves::Readmitidos, this);
        pesquisa();
    });
    abre(bbEmLote, Chaves::DemissaoEmLote, true);
    // The walk-in search gives an employee of the selected client: the
    // list reopens on him.
    connect(bbProcAvulso, &QPushButton::clicked, this, [this] {
        // Closing the search without a choice gives an empty result, which value_or turns into 0.
        // The list then stays as it is.
        const int codigo = Telas::abre(Chaves::AvulsoSelEmpresa, clienteSelecionado(), this).value_or(0);
        if (codigo > 0)
            localizaEmpregado(codigo);
    });
    // The folder adjustment works on the employees of the list as it stands.
    connect(bbAjustar, &QPushButton::clicked, this, [this] {
        // Takes the pairs from the rows the list holds now, so the search text, the filters and
        // the list limit all decide who is included. The client goes along with the code because
        // the rows may belong to several clients.
        QList<Chaves::EmpregadoDoCliente> empregados;
        for (int r = 0; r < lista().rowCount(); ++r)
            empregados.append({ lista().value(r, QStringLiteral("ID_CLIENTE")).toInt(),
                lista().value(r, QStringLiteral("CODIGO")).toInt() });
        Telas::abre(Chaves::AjustePastas, empregados, this);
        pesquisa();
    });
    abre(LMDButton3, Chaves::PlanilhaEmpregados, false);
    connect(bbDemitir, &QPushButton::clicked, this, [this] {
        // This test has to come before the client check: empregadoDoClienteSelecionado answers
        // true when there is no row, and the list would then be read at row -1.
        if (linhaAtual() < 0) {
            Dialogos::erro(QStringLiteral("Não há nenhum empregado selecionado para fazer a demissão sem ficha "
                                          "médica.\nFavor selecionar um empregado."));
            return;
        }
        if (!empregadoDoClienteSelecionado())
            return;
        const int codigo = lista().value(linhaAtual(), QStringLiteral("CODIGO")).toInt();
        // Dismissed, he leaves the list of active employees.
        if (Telas::abre(Chaves::DemissaoSemExame, codigo, this))
            pesquisa();
    });
    connect(LMDButton2, &QPushButton::clicked, this, [this] {
        Dialogos::mensagem(QStringLiteral("Legenda do Cadastro de Empregados"),
            QStringLiteral("AZUL SOBRE AZUL CLARO = Transferido\nVERDE SOBRE BRANCO = Com ficha médica\n"
                           "BRANCO SOBRE VERMELHO = Demitidos\nBRANCO SOBRE LARANJA = Tratamento VIP"));
    });

    // Extra buttons of the maintenance bar.
    QWidget* bar = findChild<QWidget*>(QStringLiteral("bpManut"));
    // bar has to exist by now. It is found by the name bpManut, which is not given in this class,
    // so renaming it in the base would break these lines.
    bbLote = botaoNovo(bar, QStringLiteral("bbLote"), QStringLiteral("Elimina\nEm &Lote"));
    cgPermanecer = new QCheckBox(QStringLiteral("Permanecer na tela de cadastro"), bar);
    cgPermanecer->setObjectName(QStringLiteral("cgPermanecer"));
    bar->layout()->addWidget(bbLote);
    bar->layout()->addWidget(cgPermanecer);
    connect(bbLote, &QPushButton::clicked, this, [this] {
        Telas::abre(Chaves::EliminacaoEmLote, this);
        pesquisa();
    });
}

// Collects what the list query depends on at the moment of the call. Nothing is kept between
// calls, so pesquisa() sees the boxes and the shared flags as they are now.
E::Filtro TfrmEmpregadoCad::filtro() const
{
    E::Filtro f;
    f.idClienteSel = clienteSelecionado();
    f.mostrarDemitidos = cgMostrarDemitidos->isChecked();
    // The selection filter goes with the closed search only. With buscaAberta at 1 the rules
    // receive false here, even on a screen opened to choose an employee.
    f.selecao = selecao() && m_par.buscaAberta <= 0;
    // The first search of a screen opened to choose stays within the selected client, whatever the
    // shared flag says. pesquisa() lowers m_abertura at its end, so from the second search on the
    // flag in m_dm decides.
    f.todosClientes = m_abertura && selecao() ? false : m_dm.ProcurarEmTodosOsClientes;
    f.abertura = m_abertura;
    return f;
}

// Works in two ways. In the closed search the typed text becomes part of the statement and the
// first row is made current. In the open search the statement is built with an empty text, and the
// typed text only moves the cursor to the first row whose column starts with it; if none does,
// this method leaves the cursor alone. During an edit nothing happens, because a new list would
// replace the row the edit came from.
void TfrmEmpregadoCad::pesquisa()
{
    if (editando())
        return;
    // currentIndex is -1 when the box has no choice; this turns it into item 0, so the rules get a
    // usable number.
    const int item = qMax(0, cbPesquisa()->currentIndex());
    const auto* qualquer = findChild<QCheckBox*>(QStringLiteral("cbQualquer"));
    const QString texto = mePesquisa()->text();
    const bool aberta = m_par.buscaAberta > 0;
    protege([&] {
        // The whole work sits inside protege, from the building of the statement to the placing of
        // the cursor, so a failing query does not go on to read rows. If the cbQualquer box is not
        // found it counts as unchecked.
        const E::Consulta q
            = E::consultaLista(filtro(), item, aberta ? QString() : texto, qualquer && qualquer->isChecked());
        lista().setQuery(q.sql, q.params, q.sqlPoucas, q.limitePoucas);
        if (aberta && !texto.isEmpty()) {
            const QString col = E::colunaDoItem(item);
            const int r = lista().find([&](int row) { return E::comecaSemAcento(lista().value(row, col), texto); });
            if (r >= 0)
                grade()->setCurrentRow(r);
        } else if (lista().rowCount() > 0) {
            grade()->setCurrentRow(0);
        }
    });
    // Stands outside protege, so the opening phase ends even when the query failed there. Later
    // searches then follow the ordinary rules of filtro().
    m_abertura = false;
}

// Brings a given employee into the list by setting the search to his code and running it, which
// can find him even if the previous list did not hold him. Does nothing during an edit, as
// pesquisa() would refuse anyway and the search boxes would be left changed for nothing.
void TfrmEmpregadoCad::localizaEmpregado(int codigo)
{
    if (editando())
        return;
    Geral::Aguarde(QStringLiteral("Localizando..."));
    {
        // The two controls belong together. Without the blockers, a change of the first could
        // start a search with the new item and the old text, and the second could start one more.
        const QSignalBlocker b1(cbPesquisa());
        const QSignalBlocker b2(mePesquisa());
        cbPesquisa()->setCurrentIndex(E::ItemCodigo);
        mePesquisa()->setText(QString::number(codigo));
    }
    pesquisa();
    // pesquisa() leaves the cursor on the first row or on a row whose text merely begins alike.
    // Comparing numbers here makes sure that a request for 12 does not end on 120. If the code is
    // not in the list, the cursor stays where the search put it.
    const int r = lista().find([&](int row) { return lista().value(row, QStringLiteral("CODIGO")).toInt() == codigo; });
    if (r >= 0)
        grade()->setCurrentRow(r);
    Geral::Aguarde(QString());
}

// Receives the events of the boxes registered at the end of montaManutencao and acts on two of
// them during an edit: the Right key and the loss of focus. A key that opened a picker is
// swallowed by returning true. Loss of focus is passed on to the base in all cases, so the box can
// finish its own handling of it.
bool TfrmEmpregadoCad::eventFilter(QObject* alvo, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Right && editando()) {
        // The Right key in a look-up box opens its picker.
        const QHash<QObject*, QPushButton*> picker
            = { { dbeSetor, bSetor }, { dbeFuncao, bFuncao }, { dbeCategoria, bCategoria },
                  { dbeCentroCusto, bCentroCusto }, { dbeCidade, bCidade }, { dbeNaturalCidade, bNaturalCidade } };
        // value() gives null for a box without a picker, such as dbeCPF. The key then goes on to
        // the base.
        if (QPushButton* b = picker.value(alvo)) {
            b->click();
            return true;
        }
    }
    // m_checandoSaida keeps one check from starting another. A message shown by recusaSaida takes
    // the focus, and giving the focus back moves it once more; without the flag these moves could
    // bring up the same message again.
    if (e->type() == QEvent::FocusOut && editando() && !m_checandoSaida) {
        // Only a move to another control of the screen leaves the box; the
        // window losing the focus (another window, a message) does not.
        const Qt::FocusReason razao = static_cast<QFocusEvent*>(e)->reason();
        auto* caixa = qobject_cast<QWidget*>(alvo);
        if (caixa && razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) {
            m_checandoSaida = true;
            // recusaSaida needs to know how the box was left: a mouse click on the box's own
            // picker puts the check off, while leaving it with Tab does not.
            m_saidaPeloMouse = razao == Qt::MouseFocusReason;
            // When the box is refused, the flag stays up until the delayed call has run. That call
            // has caixa as its context object, so Qt drops it if the box is destroyed first.
            if (recusaSaida(caixa)) {
                // Given back once this focus change has finished, so the box
                // ends focused as a box, cursor and all.
                QTimer::singleShot(0, caixa, [this, caixa] {
                    // Left by a change of page: back to the box's page.
                    for (int i = 0; i < pcManutencao->count(); ++i)
                        if (pcManutencao->widget(i)->isAncestorOf(caixa))
                            pcManutencao->setCurrentIndex(i);
                    // The focus goes back before the flag is lowered. On the way from CPF to NIT,
                    // for example, returning to CPF makes the NIT box lose the focus, and with the
                    // flag already down that would set off the check of an NIT nobody has typed
                    // yet.
                    caixa->setFocus();
                    m_checandoSaida = false;
                });
            } else {
                m_checandoSaida = false;
            }
        }
    }
    return RegistryScreen::eventFilter(alvo, e);
}

// Checks the box being left, shows the message and tells eventFilter whether the focus has to
// return. CPF and NIT follow retemFoco, so a message may appear without holding the user. The name
// is held on a warning, and a look-up box on a code that does not exist. Widgets outside these
// groups are let go.
bool TfrmEmpregadoCad::recusaSaida(QWidget* w)
{
    if (w == dbeCPF) {
        const E::ChecagemCampo ch = E::checaCPF(dbeCPF->text(), m_ctxEsocial);
        // This path does not run mostraDadosFixos, so the formatted number is renewed here, from
        // the text in the box.
        lCPFFormatado->setText(E::cpfFormatado(dbeCPF->text()));
        if (!ch.mensagem.isEmpty())
            Dialogos::erro(ch.mensagem);
        return ch.retemFoco;
    }
    if (w == dbeNIT) {
        const E::ChecagemCampo ch = E::checaNIT(dbeNIT->text());
        if (!ch.mensagem.isEmpty())
            Dialogos::erro(ch.mensagem);
        return ch.retemFoco;
    }
    if (w == dbeNome) {
        // If the query fails, the warning stays empty and the user may move on. NomeChecaAlteracao
        // carries the name the employee had when the alteration began, and is empty for a new one.
        QString aviso;
        protege([&] {
            aviso = E::avisoNomeExistente(
                conexao(), clienteSelecionado(), dbeNome->text(), incluindo(), NomeChecaAlteracao);
        });
        // A warning: it does not stop the save, but the name is looked at again.
        if (!aviso.isEmpty())
            Dialogos::erro(aviso);
        return !aviso.isEmpty();
    }
    // Besides pairing boxes with pickers, this table defines which boxes count as look-ups. A new
    // look-up box has to be added here, to the table in eventFilter, to the columns in
    // lookupInexistente and to the loop in montaManutencao that installs the filter.
    const QHash<QWidget*, QPushButton*> seletores
        = { { dbeSetor, bSetor }, { dbeFuncao, bFuncao }, { dbeCategoria, bCategoria },
              { dbeCentroCusto, bCentroCusto }, { dbeCidade, bCidade }, { dbeNaturalCidade, bNaturalCidade } };
    if (!seletores.contains(w))
        return false;
    if (w == dbeSetor)
        mostrar_funcoes_pcmso = true;
    // On the way to its own picker the box is checked when the picker ends;
    // Tab onto the picker's button only leaves the box.
    if (m_saidaPeloMouse && QApplication::focusWidget() == seletores.value(w))
        return false;
    // The descriptions are renewed before the code is checked, so a message about an unknown code
    // does not appear beside the description of the previous one.
    mostraDadosFixos();
    // The cast relies on the keys of the table above being line edits, which holds for the six
    // boxes listed there.
    const QString m = lookupInexistente(static_cast<QLineEdit*>(w));
    if (m.isEmpty())
        return false;
    Dialogos::erro(m);
    return true;
}

// Looks for the code of a look-up box in its table and returns the message to show, or an empty
// text if there is nothing to object to. An unlisted box, a call outside an edit and a failed
// query also give an empty text, so emptiness alone does not prove that the code was found. The
// value comes from the record and not from the box's text.
QString TfrmEmpregadoCad::lookupInexistente(QLineEdit* caixa)
{
    const QHash<QLineEdit*, QString> colunas = { { dbeSetor, QStringLiteral("CODIGO_SETOR") },
        { dbeFuncao, QStringLiteral("CODIGO_FUNCAO") }, { dbeCategoria, QStringLiteral("CATEGORIA_TRABALHADOR") },
        { dbeCentroCusto, QStringLiteral("ID_CODIGO_CENTRO_CUSTOS") }, { dbeCidade, QStringLiteral("CIDADE") },
        { dbeNaturalCidade, QStringLiteral("NATURAL_CIDADE") } };
    const QString coluna = colunas.value(caixa);
    if (coluna.isEmpty() || !editando())
        return {};
    // The client of the record goes first. While the record has none, the selected client is used,
    // because sectors, functions and cost centres are looked up within a client.
    const int idCliente
        = inteiro(QStringLiteral("ID_CLIENTE")) > 0 ? inteiro(QStringLiteral("ID_CLIENTE")) : clienteSelecionado();
    QString m;
    protege([&] { m = E::codigoInexistente(conexao(), coluna, idCliente, registro().value(coluna)); });
    return m;
}

// Common end of the pickers, run whether or not something was chosen. It renews the descriptions,
// checks the code now in the record, and either leaves the user in the box or moves him on.
void TfrmEmpregadoCad::aposSeletor(QLineEdit* caixa)
{
    mostraDadosFixos();
    const QString m = lookupInexistente(caixa);
    if (!m.isEmpty())
        Dialogos::erro(m);
    // The focus is set on the box even if it is to move on at once: focusNextPrevChild goes on
    // from the widget that has the focus, and that would otherwise be the picker's button.
    caixa->setFocus();
    // A code the box holds and the table has: on to the next control.
    const QString texto = caixa->text().trimmed();
    // With 12 in the box and no message, the focus moves on. With the box empty after a picker
    // closed without a choice, or with a text that toInt reads as 0, it stays.
    if (m.isEmpty() && !texto.isEmpty() && texto.toInt() > 0)
        focusNextPrevChild(true);
}

// Asked anew on each call and not stored, because duploClique can change the selected client while
// the screen is open.
int TfrmEmpregadoCad::clienteSelecionado() const
{
    return m_dm.cliente().id();
}

// Tells whether the current row may be worked on under the selected client. The rule is in
// verificaClienteDoEmpregado, which refuses by throwing; here that becomes a message and a false.
// Without a current row there is nothing to compare and the answer is true, so a caller that needs
// a row has to test for it as well.
bool TfrmEmpregadoCad::empregadoDoClienteSelecionado()
{
    const int row = linhaAtual();
    if (row < 0)
        return true;
    try {
        E::verificaClienteDoEmpregado(lista().value(row, QStringLiteral("ID_CLIENTE")).toInt(), clienteSelecionado());
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message(), e.title());
        return false;
    }
    return true;
}

// Maintenance -------------------------------------------------------------

void TfrmEmpregadoCad::montaManutencao()
{
    using zk::grid::Case;
    using zk::grid::Option;
    // One list of states serves four combo boxes: the identity document, the work card, the place
    // of birth and the address.
    const QList<Option> estados = Option::texts(CadastrosClientes::estados());
    // From here on, a box created with a .column is tied to that field of the record through the
    // shared binder(), so no code below copies values in or out. The object names repeat the
    // member names. Boxes and labels without a column are filled by other methods of this class.
    pcManutencao = new QTabWidget(areaManutencao());
    pcManutencao->setObjectName(QStringLiteral("pcManutencao"));
    areaManutencao()->layout()->addWidget(pcManutencao);

    // Page "Principal": it scrolls up and down, as wide as its widest row.
    QWidget* tsPrincipal
        = Formulario::scrollPage(pcManutencao, QStringLiteral("Principal"), QStringLiteral("tsPrincipal_rolagem"));
    tsPrincipal->setObjectName(QStringLiteral("tsPrincipal"));
    // The fields, and beside them at the top the photo, where reception
    // sees it first.
    auto* campos = new QWidget(tsPrincipal);
    campos->setObjectName(QStringLiteral("pCamposPrincipal"));
    campos->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* gbFoto = new QGroupBox(QStringLiteral("FOTO"), tsPrincipal);
    gbFoto->setObjectName(QStringLiteral("gbFoto"));
    gbFoto->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    zk::grid::FormBuilder pagina(tsPrincipal);
    pagina.beginCell(QString());
    pagina.add(campos, QString());
    pagina.add(gbFoto, QString());
    pagina.endCell();
    QWidget* P = campos;
    Formulario f(binder(), P, conexao());
    f.grid()->setContentsMargins(0, 0, 0, 0); // within the page's margins
    f.beginCell(QStringLiteral("CPF"));
    dbeCPF = f.text({ .name = "dbeCPF", .column = "CPF", .length = 11, .digits = true });
    lCPFFormatado = rotulo(P, QStringLiteral("lCPFFormatado"));
    f.add(lCPFFormatado, QString());
    f.endCell();
    dbeMatricula = f.text(
        { .name = "dbeMatricula", .column = "MATRICULA_NO_EMPREGADOR", .label = "Matrícula (S-2300)", .length = 30 });
    f.beginCell(QStringLiteral("Categoria do Trabalhador (TABELA 01)"));
    dbeCategoria = f.text({ .name = "dbeCategoria", .column = "CATEGORIA_TRABALHADOR", .length = 3 });
    bCategoria = botaoNovo(P, QStringLiteral("bCategoria"), QStringLiteral("..."));
    f.add(bCategoria, QString());
    lCategoria = rotulo(P, QStringLiteral("lCategoria"));
    f.add(lCategoria, QString());
    f.endCell();
    dbeNome = f.text({ .name = "dbeNome", .column = "NOME", .label = "Nome", .length = 82, .letters = Case::Upper });
    f.beginCell(QStringLiteral("Data de Admissão"));
    dbeDataAdmissao = f.date({ .name = "dbeDataAdmissao", .column = "DATA_ADMISSAO" });
    dbeDataDemissao = f.date({ .name = "dbeDataDemissao", .column = "DATA_DEMISSAO", .label = "Dt. Demissão" });
    // Disabled here and not enabled by other code in this class: the dismissal date is shown, not
    // typed.
    dbeDataDemissao->setEnabled(false);
    f.beginCell(QStringLiteral("Cliente:"));
    // This label gets its text in aoMudarAba, which also decides whether the dbeNomeCliente box
    // next to it is shown.
    lAvulso = rotulo(P, QStringLiteral("lAvulso"));
    f.add(lAvulso, QString());
    dbeNomeCliente = f.text({ .name = "dbeNomeCliente", .column = "NOME_CLIENTE", .length = 80 });
    f.beginCell(QStringLiteral("Código Especial"));
    dbeCodigoEspecial = f.text({ .name = "dbeCodigoEspecial", .column = "CODIGO_ESPECIAL", .length = 15 });
    lNrPasta = rotulo(P, QStringLiteral("lNrPasta"));
    // A label tied to the field shows the folder number of the current record without offering it
    // for editing.
    binder().bind(lNrPasta, QStringLiteral("NR_PASTA"));
    f.add(lNrPasta, QStringLiteral("Nº Pasta:"));
    f.beginCell(QStringLiteral("Setor"));
    dbeSetor = f.text({ .name = "dbeSetor", .column = "CODIGO_SETOR", .length = 10 });
    bSetor = botaoNovo(P, QStringLiteral("bSetor"), QStringLiteral("..."));
    f.add(bSetor, QString());
    bSetorFormatacao = botaoNovo(P, QStringLiteral("bSetorFormatacao"), QStringLiteral("PCMSO"));
    bSetorFormatacao->setToolTip(QStringLiteral("Setors usados na formatação"));
    f.add(bSetorFormatacao, QString());
    lSetor = rotulo(P, QStringLiteral("lSetor"));
    f.add(lSetor, QString());
    f.beginCell(QStringLiteral("Função"));
    dbeFuncao = f.text({ .name = "dbeFuncao", .column = "CODIGO_FUNCAO", .length = 10 });
    bFuncao = botaoNovo(P, QStringLiteral("bFuncao"), QStringLiteral("..."));
    f.add(bFuncao, QString());
    lFuncao = rotulo(P, QStringLiteral("lFuncao"));
    f.add(lFuncao, QString());
    f.beginCell(QStringLiteral("Estado Civil"));
    dbcbEstadoCivil = f.options({ .name = "dbcbEstadoCivil", .column = "ESTADO_CIVIL" },
        { { QStringLiteral("Solteiro(a)"), QStringLiteral("1") }, { QStringLiteral("Casado(a)"), QStringLiteral("2") },
            { QStringLiteral("Viúvo(a)"), QStringLiteral("3") }, { QStringLiteral("Separado(a)"), QStringLiteral("4") },
            { QStringLiteral("Divorciado(a)"), QStringLiteral("5") },
            { QStringLiteral("União Estável"), QStringLiteral("6") } });
    // In these lists the first text is shown and the second is the value behind it.
    // habilitaEstrangeiro compares currentData with the S given here, so the two have to agree.
    dbrgEstrangeiro = f.options({ .name = "dbrgEstrangeiro", .column = "ESTRANGEIRO", .label = "Estrangeiro ?" },
        { { QStringLiteral("Sim"), QStringLiteral("S") }, { QStringLiteral("Não"), QStringLiteral("N") } });
    f.endCell();
    // The document of a Brazilian or of a foreigner: one group shows.
    gbDocumento = new QGroupBox(QStringLiteral("Documento"), P);
    gbDocumento->setObjectName(QStringLiteral("gbDocumento"));
    {
        Formulario d(binder(), gbDocumento, conexao());
        d.beginCell(QString());
        dbeRG = d.text({ .name = "dbeRG", .column = "RG", .label = "RG", .length = 15 });
        dbeOrgao
            = d.text({ .name = "dbeOrgao", .column = "RG_ORGAO_EXPEDIDOR", .label = "Órgão Expedidor", .length = 10 });
        dbcbRGEstado = d.options({ .name = "dbcbRGEstado", .column = "RG_ESTADO", .label = "UF" }, estados);
    }
    gbDocumentoEstrangeiro = new QGroupBox(QStringLiteral("Documento"), P);
    gbDocumentoEstrangeiro->setObjectName(QStringLiteral("gbDocumentoEstrangeiro"));
    {
        Formulario d(binder(), gbDocumentoEstrangeiro, conexao());
        dbeEstrangeiroDoc = d.text({ .name = "dbeEstrangeiroDoc", .column = "ESTRANGEIRO_DOC", .length = 30 });
    }
    f.beginCell(QString());
    f.add(gbDocumento, QString());
    f.add(gbDocumentoEstrangeiro, QString());
    f.beginCell(QStringLiteral("Sexo"));
    dbcbSexo = f.options({ .name = "dbcbSexo", .column = "SEXO" },
        { { QStringLiteral("Masculino"), QStringLiteral("M") }, { QStringLiteral("Feminino"), QStringLiteral("F") } });
    dbeDataNascimento
        = f.date({ .name = "dbeDataNascimento", .column = "DATA_NASCIMENTO", .label = "Data de Nascimento" });
    lIdade = rotulo(P, QStringLiteral("lIdade"));
    f.add(lIdade, QString());
    f.endCell();
    dbeTelefone = f.text({ .name = "dbeTelefone", .column = "TELEFONE", .label = "Telefone/Celular", .length = 40 });
    dbeOutroDocumento = f.text(
        { .name = "dbeOutroDocumento", .column = "OUTRO_DOCUMENTO", .label = "Outro Documento:", .length = 40 });
    f.beginCell(QStringLiteral("Centro de Custos do Cliente:"));
    dbeCentroCusto = f.text({ .name = "dbeCentroCusto", .column = "ID_CODIGO_CENTRO_CUSTOS", .length = 10 });
    bCentroCusto = botaoNovo(P, QStringLiteral("bCentroCusto"), QStringLiteral("..."));
    f.add(bCentroCusto, QString());
    lCentroCusto = rotulo(P, QStringLiteral("lCentroCusto"));
    f.add(lCentroCusto, QString());
    f.beginCell(QStringLiteral("(NIS) NIT/PIS/PASEP/INSS:"));
    dbeNIT = f.text({ .name = "dbeNIT", .column = "NIT", .length = 11, .digits = true });
    bbeSocial = botaoNovo(P, QStringLiteral("bbeSocial"), QStringLiteral("?"));
    f.add(bbeSocial, QString());
    f.beginCell(QString());
    dbcbVIP = f.check({ .name = "dbcbVIP", .column = "VIP_TRATAMENTO", .label = "Tratamento VIP" });
    dbcbAfastado = f.check({ .name = "dbcbAfastado", .column = "AFASTADO", .label = "Afastado" });
    dbeMotivo = f.text({ .name = "dbeMotivo", .column = "AFASTADO_MOTIVO", .label = "Motivo", .length = 100 });
    bPCMSO = botaoNovo(P, QStringLiteral("bPCMSO"), QStringLiteral("&PCMSO"));
    f.add(bPCMSO, QString());
    f.endCell();
    // The photo, kept per CPF.
    {
        zk::grid::FormBuilder foto(gbFoto);
        ImgFoto = rotulo(gbFoto, QStringLiteral("ImgFoto"));
        // A frame of 4 by 3, as 177 * 4 / 3 = 236. The scaled contents stretch a photo to fill it,
        // so one of other proportions appears distorted.
        ImgFoto->setFixedSize(236, 177);
        ImgFoto->setScaledContents(true);
        ImgFoto->setFrameShape(QFrame::Box);
        foto.add(ImgFoto, QString());
        foto.beginCell(QString());
        bbCaptura = botaoNovo(gbFoto, QStringLiteral("bbCaptura"), QStringLiteral("Cap&tura"));
        foto.add(bbCaptura, QString());
        bbLimpa = botaoNovo(gbFoto, QStringLiteral("bbLimpa"), QStringLiteral("&Limpa"));
        foto.add(bbLimpa, QString());
        foto.endCell();
    }

    // Page "Secundário".
    QWidget* tsSecundario
        = Formulario::scrollPage(pcManutencao, QStringLiteral("Secundário"), QStringLiteral("tsSecundario_rolagem"));
    tsSecundario->setObjectName(QStringLiteral("tsSecundario"));
    QWidget* S = tsSecundario;
    Formulario s(binder(), S, conexao());
    s.beginCell(QStringLiteral("CTPS"));
    dbeCTPS = s.text({ .name = "dbeCTPS", .column = "CTPS", .length = 20 });
    dbeSerie = s.text({ .name = "dbeSerie", .column = "CTPS_SERIE", .label = "Série", .length = 10 });
    dbcbCTPSEstado = s.options({ .name = "dbcbCTPSEstado", .column = "CTPS_ESTADO", .label = "UF" }, estados);
    s.endCell();
    dbeMae = s.text({ .name = "dbeMae", .column = "MAE", .label = "Mãe", .length = 80 });
    gbNaturalidade = new QGroupBox(QStringLiteral("Naturalidade"), S);
    gbNaturalidade->setObjectName(QStringLiteral("gbNaturalidade"));
    {
        Formulario n(binder(), gbNaturalidade, conexao());
        n.beginCell(QString());
        dbcbNaturalEstado
            = n.options({ .name = "dbcbNaturalEstado", .column = "NATURAL_ESTADO", .label = "UF" }, estados);
        dbeNaturalCidade
            = n.text({ .name = "dbeNaturalCidade", .column = "NATURAL_CIDADE", .label = "Cidade", .length = 10 });
        bNaturalCidade = botaoNovo(gbNaturalidade, QStringLiteral("bNaturalCidade"), QStringLiteral("..."));
        n.add(bNaturalCidade, QString());
        lNaturalCidade = rotulo(gbNaturalidade, QStringLiteral("lNaturalCidade"));
        n.add(lNaturalCidade, QString());
        lNaturalIBGE = rotulo(gbNaturalidade, QStringLiteral("lNaturalIBGE"));
        n.add(lNaturalIBGE, QString());
    }
    gbNaturalidadeEstrangeiro = new QGroupBox(QStringLiteral("Naturalidade"), S);
    gbNaturalidadeEstrangeiro->setObjectName(QStringLiteral("gbNaturalidadeEstrangeiro"));
    {
        Formulario n(binder(), gbNaturalidadeEstrangeiro, conexao());
        dbeEstrangeiroNatural
            = n.text({ .name = "dbeEstrangeiroNatural", .column = "ESTRANGEIRO_NATURAL", .length = 50 });
    }
    s.beginCell(QString());
    s.add(gbNaturalidade, QString());
    s.add(gbNaturalidadeEstrangeiro, QString());
    s.endCell();
    dbeEndereco = s.text({ .name = "dbeEndereco", .column = "ENDERECO", .label = "Endereço", .length = 100 });
    dbeBairro = s.text({ .name = "dbeBairro", .column = "BAIRRO", .label = "Bairro", .length = 50 });
    s.beginCell(QStringLiteral("CEP"));
    dbeCEP = s.text({ .name = "dbeCEP", .column = "CEP", .length = 8, .digits = true });
    bbCEP = botaoNovo(S, QStringLiteral("bbCEP"), QStringLiteral("..."));
    s.add(bbCEP, QString());
    dbcbEstado = s.options({ .name = "dbcbEstado", .column = "ESTADO", .label = "UF" }, estados);
    s.endCell();
    gbCidade = new QGroupBox(QStringLiteral("Cidade"), S);
    gbCidade->setObjectName(QStringLiteral("gbCidade"));
    {
        Formulario c(binder(), gbCidade, conexao());
        c.beginCell(QString());
        dbeCidade = c.text({ .name = "dbeCidade", .column = "CIDADE", .length = 10 });
        bCidade = botaoNovo(gbCidade, QStringLiteral("bCidade"), QStringLiteral("..."));
        c.add(bCidade, QString());
        lCidade = rotulo(gbCidade, QStringLiteral("lCidade"));
        c.add(lCidade, QString());
        lCidadeIBGE = rotulo(gbCidade, QStringLiteral("lCidadeIBGE"));
        c.add(lCidadeIBGE, QStringLiteral("Cód. IBGE"));
    }
    gbPaisCidade = new QGroupBox(QStringLiteral("País / Cidade"), S);
    gbPaisCidade->setObjectName(QStringLiteral("gbPaisCidade"));
    {
        Formulario c(binder(), gbPaisCidade, conexao());
        dbePaisCidade = c.text({ .name = "dbePaisCidade", .column = "PAIS_CIDADE", .length = 70 });
    }
    s.beginCell(QString());
    s.add(gbCidade, QString());
    s.add(gbPaisCidade, QString());
    s.endCell();
    dbcbEscolaridade = s.options({ .name = "dbcbEscolaridade", .column = "ESCOLARIDADE", .label = "Escolaridade" },
        { { QStringLiteral("Sem Instrução"), QStringLiteral("A") },
            { QStringLiteral("1º Grau Incompleto"), QStringLiteral("1") },
            { QStringLiteral("1º Grau Completo"), QStringLiteral("2") },
            { QStringLiteral("2º Grau Incompleto"), QStringLiteral("3") },
            { QStringLiteral("2º Grau Completo"), QStringLiteral("4") },
            { QStringLiteral("Nível Superior Incompleto"), QStringLiteral("5") },
            { QStringLiteral("Nível Superior Completo"), QStringLiteral("6") } });
    s.beginCell(QStringLiteral("GFIP"));
    dbeGFIP = s.text({ .name = "dbeGFIP", .column = "GFIP", .length = 2 });
    dbeBRPDH = s.text({ .name = "dbeBRPDH", .column = "BR_PDH", .label = "BR/PDH", .length = 20 });
    s.endCell();
    dbeCargoGerencia = s.text(
        { .name = "dbeCargoGerencia", .column = "CARGO_DE_GERENCIA", .label = "Cargo de gerência", .length = 80 });
    dbeTipoSanguineo
        = s.text({ .name = "dbeTipoSanguineo", .column = "TIPO_SANGUINEO", .label = "Tipo Sanguíneo:", .length = 15 });
    // No column is given, so the binder does not handle this box. carregaPPP fills it when an edit
    // begins and gravaEmpregado reads its text at the save.
    cbCliente = s.options({ .name = "cbCliente", .label = "Cliente locado para informação no PPP" }, {});

    // Page "PCMSO": the employee's scope group.
    auto* tsPCMSO = new QWidget;
    tsPCMSO->setObjectName(QStringLiteral("tsPCMSO"));
    pcManutencao->addTab(tsPCMSO, QStringLiteral("PCMSO"));
    auto* lp = new QVBoxLayout(tsPCMSO);
    lFormatacao = rotulo(tsPCMSO, QStringLiteral("lFormatacao"));
    lp->addWidget(lFormatacao);
    abaPCMSO = new AbaPCMSO(m_dm, conexao(), tsPCMSO);
    lp->addWidget(abaPCMSO, 1);

    // Page "Vacinacao": the employee's vaccines, under the vaccination right.
    abaVacinacao = new AbaVacinacao(m_dm, conexao());
    // The page was created without a parent; addTab makes it a child of the tab widget, which then
    // owns and destroys it. The same goes for the two pages that follow. antesDeAbrir hides this
    // tab from users without the vaccination right.
    pcManutencao->addTab(abaVacinacao, QStringLiteral("Vacinacao"));

    // Page "CAT": the employee's work-accident communications (S-2210).
    abaCAT = new AbaCAT(m_dm, conexao());
    pcManutencao->addTab(abaCAT, QStringLiteral("CAT"));

    // Page "Toxicológico": the employee's toxicological exams (S-2221).
    abaToxicologico = new AbaToxicologico(m_dm, conexao());
    pcManutencao->addTab(abaToxicologico, QStringLiteral("Toxicológico"));

    // Page "Observações".
    auto* tsOBS = new QWidget;
    tsOBS->setObjectName(QStringLiteral("tsOBS"));
    pcManutencao->addTab(tsOBS, QStringLiteral("Observações"));
    {
        Formulario o(binder(), tsOBS, conexao());
        dbmObs = o.memo({ .name = "dbmObs", .column = "OBS", .label = "Observações" }, 12);
        o.add(new QLabel(QStringLiteral("Ctrl+Enter (insere linha)"), tsOBS), QString());
    }

    connect(bSetor, &QPushButton::clicked, this, &TfrmEmpregadoCad::escolheSetor);
    connect(bFuncao, &QPushButton::clicked, this, &TfrmEmpregadoCad::escolheFuncao);
    connect(bCidade, &QPushButton::clicked, this, [this] { escolheCidade(false); });
    connect(bNaturalCidade, &QPushButton::clicked, this, [this] { escolheCidade(true); });
    connect(bCategoria, &QPushButton::clicked, this, &TfrmEmpregadoCad::escolheCategoria);
    connect(bCentroCusto, &QPushButton::clicked, this, &TfrmEmpregadoCad::escolheCentroCusto);
    connect(bbCEP, &QPushButton::clicked, this, &TfrmEmpregadoCad::buscaCEP);
    // The signal comes only when the index really changes. aoMudarAba therefore also calls
    // habilitaEstrangeiro directly, so the groups are right when the maintenance tab is entered.
    connect(dbrgEstrangeiro, &QComboBox::currentIndexChanged, this, &TfrmEmpregadoCad::habilitaEstrangeiro);
    connect(bSetorFormatacao, &QPushButton::clicked, this, [this] {
        if (!editando())
            return;
        // This look-up goes from the function to its sectors, the reverse of escolheFuncao, so it
        // cannot start without a function.
        const int funcao = inteiro(QStringLiteral("CODIGO_FUNCAO"));
        if (funcao <= 0) {
            Dialogos::erro(QStringLiteral("Selecione primeiro uma função"));
            return;
        }
        protege([&] {
            // The look-up lists the groups of the last base year that link the
            // function and hands the chosen sector back.
            const auto setor = Telas::abre(Chaves::SetoresDaFormatacao,
                Chaves::FuncaoNoAnoBase { funcao, E::ultimoAnoBase(conexao(), clienteSelecionado()) }, this);
            if (setor.value_or(0) > 0)
                registro().setValue(QStringLiteral("CODIGO_SETOR"), *setor);
            mostraDadosFixos();
        });
    });
    connect(bPCMSO, &QPushButton::clicked, this, [this] {
        protege([this] {
            const int idCliente = inteiro(QStringLiteral("ID_CLIENTE")) > 0 ? inteiro(QStringLiteral("ID_CLIENTE"))
                                                                            : clienteSelecionado();
            // Sector and function are read from the record as it stands in the edit, so choices
            // not yet saved are already taken into account.
            Telas::abre(Chaves::FormatacaoInformacao,
                Chaves::InformacaoPCMSO { inteiro(QStringLiteral("CODIGO")), inteiro(QStringLiteral("CODIGO_SETOR")),
                    inteiro(QStringLiteral("CODIGO_FUNCAO")), E::ultimoAnoBase(conexao(), idCliente) },
                this);
        });
    });
    connect(bbCaptura, &QPushButton::clicked, this, &TfrmEmpregadoCad::capturaFoto);
    connect(bbLimpa, &QPushButton::clicked, this, &TfrmEmpregadoCad::limpaFoto);
    connect(bbeSocial, &QPushButton::clicked, this, [this] { Telas::abre(QStringLiteral("TfrmDicasSistema"), this); });
    // Loads a page when it is entered and not when the record is read, so the queries of pages
    // nobody opens are spared. Inserting, altering and entering the maintenance tab put the widget
    // back on page 0, so the next visit to one of these pages changes the index and loads the
    // employee then on screen.
    connect(pcManutencao, &QTabWidget::currentChanged, this, [this, tsPCMSO](int i) {
        if (i == 0)
            mostraDadosFixos();
        if (i == indiceDaPagina(tsPCMSO))
            abaPCMSO->aoEntrar();
        if (i == indiceDaPagina(abaVacinacao))
            abaVacinacao->carrega(inteiro(QStringLiteral("ID_CLIENTE")), inteiro(QStringLiteral("CODIGO")));
        // Both pages share the base AbaEventos and are loaded alike. The casts are needed because
        // the elements of a braced list in a range loop must have one and the same type.
        for (AbaEventos* a : { static_cast<AbaEventos*>(abaCAT), static_cast<AbaEventos*>(abaToxicologico) })
            if (i == indiceDaPagina(a))
                a->carrega(inteiro(QStringLiteral("ID_CLIENTE")), inteiro(QStringLiteral("CODIGO")),
                    registro().isOpen() ? registro().value(QStringLiteral("NOME")).toString() : QString());
    });
    // The screen itself is the filter for these boxes, and eventFilter tells them apart by their
    // address. A box missing from this list gets neither the check on leaving nor the Right key.
    for (QLineEdit* w :
        { dbeCPF, dbeNIT, dbeNome, dbeSetor, dbeFuncao, dbeCategoria, dbeCentroCusto, dbeCidade, dbeNaturalCidade })
        w->installEventFilter(this);
    // The age beside the date is derived from it, so it is renewed when the user leaves the box or
    // presses Enter in it.
    connect(dbeDataNascimento, &QLineEdit::editingFinished, this, &TfrmEmpregadoCad::mostraDadosFixos);
}

// Gives the tab index of a page, even when the page sits inside a scroll area that took its place
// in the tab widget. A page found in no tab gives -1. Fixed numbers would go wrong as soon as a
// page is added or moved.
int TfrmEmpregadoCad::indiceDaPagina(QWidget* pagina) const
{
    // The pages scroll inside their tab: the tab's widget holds the page.
    for (int i = 0; i < pcManutencao->count(); ++i)
        if (pcManutencao->widget(i) == pagina || pcManutencao->widget(i)->isAncestorOf(pagina))
            return i;
    return -1;
}

// Finds the box that stands for a column. A column not listed gives null, and campoDaColuna relies
// on that to pass the question on to the base.
QWidget* TfrmEmpregadoCad::widgetDoCampo(const QString& coluna) const
{
    const QHash<QString, QWidget*> m = { { QStringLiteral("CPF"), dbeCPF }, { QStringLiteral("NOME"), dbeNome },
        { QStringLiteral("DATA_NASCIMENTO"), dbeDataNascimento }, { QStringLiteral("NOME_CLIENTE"), dbeNomeCliente },
        { QStringLiteral("CODIGO_FUNCAO"), dbeFuncao }, { QStringLiteral("CODIGO_SETOR"), dbeSetor },
        { QStringLiteral("SEXO"), dbcbSexo }, { QStringLiteral("MATRICULA_NO_EMPREGADOR"), dbeMatricula },
        { QStringLiteral("CATEGORIA_TRABALHADOR"), dbeCategoria } };
    return m.value(coluna);
}

// The entry starts at the CPF when antesDeAbrir found the parameter esocialObrigatorio set, and at
// the name otherwise.
QWidget* TfrmEmpregadoCad::primeiroCampo() const
{
    return m_ctxEsocial ? static_cast<QWidget*>(dbeCPF) : static_cast<QWidget*>(dbeNome);
}

// Opening and state -------------------------------------------------------

void TfrmEmpregadoCad::antesDeAbrir()
{
    // Raised during the whole setup and lowered on the last line. While it is up, the handler of
    // cgProcurarTodos ignores changes, so an early return added in between would leave that box
    // without effect.
    ShowForm = true;
    Alteracao = false;
    // Marks the next search as the opening one, for which filtro() applies its narrower rule. It
    // stays up until pesquisa() has run once.
    m_abertura = true;
    protege([this] {
        m_par = E::leParametrosTela(conexao(), m_dm.sessao().IdEmpresaSel, m_dm.sessao().IdUsuarioSel);
        // A context used only to obtain the three flags copied below. gravaEmpregado builds one of
        // its own and reads the parameters again.
        E::Contexto ctx;
        ctx.idClienteSel = clienteSelecionado();
        E::leParametros(conexao(), ctx, m_dm.cliente().gerarEventos());
        m_ctxEsocial = ctx.esocialObrigatorio;
        m_clienteAvulso = ctx.clienteAvulso;
        m_avulsoCadastrado = ctx.avulsoCadastrado;
    });
    m_vipRef = m_par.vip >= 1;
    dbcbVIP->setVisible(m_vipRef);
    {
        // Unchecking the box would otherwise run its handler, which starts a search while the
        // screen is still being set up.
        const QSignalBlocker b(cgMostrarDemitidos);
        cgMostrarDemitidos->setChecked(false);
    }
    bbProcAvulso->setVisible(m_clienteAvulso);
    // A parameter of 0 or less means the closed search. pesquisa() and filtro() make the same
    // comparison, so the limit must stay the same in all of them.
    defineBuscaFechada(m_par.buscaAberta <= 0);
    // On a screen opened for maintenance the search through all clients is switched off, both in
    // memory and in the stored preference, so a choice made in an earlier opening does not carry
    // over. On a screen opened to choose an employee the shared flag is respected, and the user is
    // told that it is on.
    if (!selecao()) {
        m_dm.ProcurarEmTodosOsClientes = false;
        protege(
            [this] { E::gravaMostrarTodos(conexao(), m_dm.sessao().IdEmpresaSel, m_dm.sessao().IdUsuarioSel, false); });
        // Brings the copy read above in line with what was just stored. Otherwise the
        // cgProcurarTodos box further down would be set from the old value.
        m_par.mostrarTodos = 0;
    } else if (m_dm.ProcurarEmTodosOsClientes) {
        Dialogos::mensagem(QStringLiteral("Atenção"),
            QStringLiteral("Você ativou a opção \"procurar em todos os clientes\".\nserá mostrado todos os "
                           "empregados de todos os clientes cadastrados."),
            Dialogos::Icone::Informacao);
    }
    bbAjustar->setVisible(m_dm.sessao().Direitos.Verif_AjustarPastas_Cadastro);
    {
        const QSignalBlocker b(cgProcurarTodos);
        // Opens unchecked on both routes: in selection mode the first condition is false, and in
        // maintenance mostrarTodos was set to 0 above.
        cgProcurarTodos->setChecked(!selecao() && m_par.mostrarTodos > 0);
    }
    cgProcurarTodos->setVisible(!selecao());
    pDadosCliente->setVisible(!selecao());
    mostraCliente();
    const Rights& r = m_dm.sessao().Direitos;
    // Two things are required: the right to this button and access to medical records, for which
    // partial or full will do. aposGravar asks the same before it opens the records, so the two
    // conditions should be changed together.
    bbFicha->setVisible(r.VerifCadEmp_FichaMedica && (r.VerifFichaMedicaParcial || r.VerifFichaMedicaFull));
    bbDemitidos->setVisible(r.VerifCadEmp_Demitidos);
    bbEmLote->setVisible(r.VerifCadEmp_DemitirEmLote);
    bbReadmitidos->setVisible(r.VerifCadEmp_Readmitidos);
    bbDemitir->setVisible(r.VerifCadEmp_SemFicha);
    botao(QStringLiteral("bbElimina"))->setVisible(r.VerifCadEmp_Elimina);
    bbLote->setVisible(r.VerifCadEmp_EliminaLote);
    pcManutencao->setTabVisible(indiceDaPagina(abaVacinacao), r.Verif_Vacinacao);
    // The open search begins with a filled list. The closed one waits until the user asks for it.
    if (m_par.buscaAberta > 0)
        pesquisa();
    // The PCMSO page is given the selected client here, and aoEntrar is called later when the tab
    // is entered.
    abaPCMSO->carrega(clienteSelecionado());
    ShowForm = false;
}

void TfrmEmpregadoCad::aposEliminar()
{
    Dialogos::informacao(QStringLiteral("Sucesso na eliminação do registro."));
}

void TfrmEmpregadoCad::mostraCliente()
{
    // The client of the record on screen goes first, since it may not be the selected one when all
    // clients are listed. Without a record, inteiro gives 0 and the selected client is shown.
    int id = inteiro(QStringLiteral("ID_CLIENTE"));
    if (id <= 0)
        id = clienteSelecionado();
    protege([&] {
        const Geral::Linha l = Geral::RetornaRazaoCliente(conexao(), id);
        pAnoBase->setText(QStringLiteral("Cliente:\n%1").arg(id));
        lClienteAtual->setText(l.texto().trimmed() + QStringLiteral(" CNPJ:")
            + Geral::FormataCPFCNPJ(l.campo(QStringLiteral("CNPJ_CPF")).toString()));
    });
}

void TfrmEmpregadoCad::aoMudarEstado(bool ed)
{
    // These buttons write to the record or work from an edit in progress, so they follow the
    // editing state. bbCaptura is left out of the list because capturaFoto also works outside an
    // edit, where it stores the photo at once.
    for (QPushButton* b :
        { bCategoria, bSetor, bSetorFormatacao, bFuncao, bCentroCusto, bNaturalCidade, bCidade, bbCEP, bPCMSO })
        b->setEnabled(ed);
    cbCliente->setEnabled(ed);
    dbcbAfastado->setEnabled(ed);
    bbLimpa->setEnabled(ed);
    if (ed)
        ChecarFuncaoSetor = true;
    else
        bbLote->setEnabled(m_dm.sessao().Direitos.VerifCadEmp_EliminaLote);
    mostraDadosFixos();
}

void TfrmEmpregadoCad::aoCarregarRegistro()
{
    mostraDadosFixos();
    mostraCliente();
    // A photo still waiting belongs to the edit just left. It is dropped before the stored photo
    // of this record is shown, so it cannot be saved under another employee.
    m_fotoPendente.reset();
    mostraFotoGravada();
}

void TfrmEmpregadoCad::aoMudarAba(int aba)
{
    // mostraAba below changes the tab again, which can bring control back into this method.
    // m_voltandoAba makes that inner call skip the check, so the refusal is not repeated, and lets
    // it prepare the tab the user returns to.
    if (!m_voltandoAba && !empregadoDoClienteSelecionado()) {
        // Refused under the variant: back to the tab the user left.
        m_voltandoAba = true;
        // aba is the tab that was refused, and there are two: a refused 1 goes back to 0 and a
        // refused 0 goes back to 1.
        mostraAba(aba == 0 ? 1 : 0);
        m_voltandoAba = false;
        return;
    }
    if (aba == 1) {
        pcManutencao->setCurrentIndex(0);
        habilitaEstrangeiro();
        mostraDadosFixos();
        const bool avulso = m_clienteAvulso;
        bPCMSO->setVisible(!avulso);
        bSetorFormatacao->setVisible(!avulso);
        dbeNomeCliente->setVisible(avulso && m_avulsoCadastrado < 1);
        // Three texts are possible. An ordinary client shows his name. A walk-in client with
        // m_avulsoCadastrado below 1 shows the name and a colon, leading into the dbeNomeCliente
        // box made visible above. With 1 or more that box is hidden, so the label itself carries
        // NOME_CLIENTE after the arrow.
        lAvulso->setText(avulso ? m_dm.cliente().razaoSocial()
                    + (m_avulsoCadastrado < 1
                            ? QStringLiteral(":")
                            : QStringLiteral("=>>>> ") + registro().value(QStringLiteral("NOME_CLIENTE")).toString())
                                : m_dm.cliente().razaoSocial());
    } else if (aba == 0) {
        mePesquisa()->setFocus();
    }
}

// Renews the labels derived from the record: formatted CPF, age, descriptions of the codes and the
// PCMSO group. It reads the record and does not write to it, so the pickers, the focus checks, the
// page changes and the state changes can all call it freely, at the cost of the queries. Without a
// record the labels are cleared, so nothing of the previous employee stays on screen.
void TfrmEmpregadoCad::mostraDadosFixos()
{
    if (!registro().isOpen() || (registro().isEmpty() && !editando())) {
        for (QLabel* l : { lCPFFormatado, lCategoria, lSetor, lFuncao, lIdade, lCentroCusto, lNaturalCidade,
                 lNaturalIBGE, lCidade, lCidadeIBGE, lFormatacao })
            l->clear();
        return;
    }
    const int idCliente
        = inteiro(QStringLiteral("ID_CLIENTE")) > 0 ? inteiro(QStringLiteral("ID_CLIENTE")) : clienteSelecionado();
    const bool ed = editando();
    protege([&] {
        auto& c = conexao();
        lCPFFormatado->setText(E::cpfFormatado(registro().value(QStringLiteral("CPF")).toString()));
        // The date of the data module goes first and the clock of the workstation steps in only
        // when that date is not valid, so a wrong local clock normally does not change the age.
        lIdade->setText(E::textoIdade(registro().value(QStringLiteral("DATA_NASCIMENTO")).toDate(),
            m_dm.Data_Atual.isValid() ? m_dm.Data_Atual.date() : QDate::currentDate()));
        const int setor = inteiro(QStringLiteral("CODIGO_SETOR"));
        const int funcao = inteiro(QStringLiteral("CODIGO_FUNCAO"));
        lSetor->setText(E::descSetor(c, idCliente, setor));
        lFuncao->setText(E::descFuncao(c, idCliente, funcao));
        const QString cat = registro().value(QStringLiteral("CATEGORIA_TRABALHADOR")).toString();
        // A code without a description leaves the label blank. The message about it comes from
        // lookupInexistente, not from here.
        lCategoria->setText(E::descCategoria(c, cat).value_or(QString()));
        lCentroCusto->setText(
            E::descCentroCusto(c, idCliente, inteiro(QStringLiteral("ID_CODIGO_CENTRO_CUSTOS"))).value_or(QString()));
        // One query feeds both the name and the IBGE code. An unknown or missing city clears the
        // two together, so a name cannot stand beside the code of another city.
        const auto cid = E::cidade(c, inteiro(QStringLiteral("CIDADE")));
        lCidade->setText(cid ? cid->nome : QString());
        lCidadeIBGE->setText(cid ? cid->ibge : QString());
        const auto nat = E::cidade(c, inteiro(QStringLiteral("NATURAL_CIDADE")));
        lNaturalCidade->setText(nat ? nat->nome : QString());
        lNaturalIBGE->setText(nat ? nat->ibge : QString());
        // The group follows from client, sector, function and the last base year taken together,
        // so a change of sector or function alone can already give another one, or none.
        const auto grupo = E::grupoPCMSO(c, idCliente, setor, funcao, E::ultimoAnoBase(c, idCliente));
        lFormatacao->setText(grupo ? QStringLiteral("Formatação: ") + grupo->descricao : QString());
        Q_UNUSED(ed);
    });
}

// Shows one form of each group, foreign or Brazilian, in the place they share. Only S counts as
// foreign, so an empty choice shows the Brazilian form. The state box has no foreign counterpart
// and simply disappears. Hiding does not clear: what was typed in a hidden box stays in the
// record.
void TfrmEmpregadoCad::habilitaEstrangeiro()
{
    const bool estrangeiro = dbrgEstrangeiro->currentData().toString() == QStringLiteral("S");
    gbNaturalidadeEstrangeiro->setVisible(estrangeiro);
    gbPaisCidade->setVisible(estrangeiro);
    gbDocumentoEstrangeiro->setVisible(estrangeiro);
    gbNaturalidade->setVisible(!estrangeiro);
    gbCidade->setVisible(!estrangeiro);
    dbcbEstado->setVisible(!estrangeiro);
    gbDocumento->setVisible(!estrangeiro);
}

// Inclusion, alteration, save, cancel -------------------------------------

void TfrmEmpregadoCad::novoRegistro(DataSet& ds)
{
    // Starts a new record with the selected client and then with defaults where there are any: a
    // city of 0 and an empty state are passed over, so the fields stay empty for the user.
    ds.setValue(QStringLiteral("ID_CLIENTE"), clienteSelecionado());
    E::Padroes p;
    protege([&] { p = E::padroesNovoRegistro(conexao(), m_dm.sessao().IdEmpresaSel, m_dm.sessao().IdUsuarioSel); });
    if (p.cidade > 0)
        ds.setValue(QStringLiteral("CIDADE"), p.cidade);
    if (!p.estado.isEmpty()) {
        // The one default state serves both the address and the issuing state of the identity
        // document.
        ds.setValue(QStringLiteral("ESTADO"), p.estado);
        ds.setValue(QStringLiteral("RG_ESTADO"), p.estado);
    }
    ds.setValue(QStringLiteral("RG_ORGAO_EXPEDIDOR"), QStringLiteral("SSP"));
    if (m_par.lancarSetorGenerico > 0) {
        // If the call fails or gives no sector, s stays 0 and the field is left for the user to
        // fill.
        int s = 0;
        protege([&] { s = E::IncluiSetorGenerico(conexao(), clienteSelecionado()); });
        if (s > 0)
            ds.setValue(QStringLiteral("CODIGO_SETOR"), s);
    }
}

// Forgets the name and CPF of the last alteration. They are handed to the check of existing names
// and to the save, and would otherwise describe another employee there.
void TfrmEmpregadoCad::aoIncluir()
{
    Alteracao = false;
    NomeEmpregadoAnterior.clear();
    NomeChecaAlteracao.clear();
    CPFChecaAltaracao.clear();
    mostraAba(1);
    pcManutencao->setCurrentIndex(0);
    mostrar_funcoes_pcmso = true;
    carregaPPP();
}

void TfrmEmpregadoCad::aoAlterar()
{
    // Name and CPF are kept as they are before the user types. recusaSaida passes the old name to
    // the check of existing names, and gravaEmpregado hands the old name and CPF to the save.
    NomeEmpregadoAnterior = registro().value(QStringLiteral("NOME")).toString();
    NomeChecaAlteracao = NomeEmpregadoAnterior;
    CPFChecaAltaracao = registro().value(QStringLiteral("CPF")).toString();
    pcManutencao->setCurrentIndex(0);
    Alteracao = true;
    // A blank value is set to N, so the combo box finds a matching option. It agrees with
    // habilitaEstrangeiro, which treats whatever is not S as Brazilian.
    if (registro().value(QStringLiteral("ESTRANGEIRO")).toString().trimmed().isEmpty())
        registro().setValue(QStringLiteral("ESTRANGEIRO"), QStringLiteral("N"));
    carregaPPP();
}

// Joins the values of the form with the circumstances of the save and passes both to
// Empregados::salva. The database work uses the connection received as c and not conexao(), so
// parameters and save go over the same one. The pending photo is forgotten only after salva has
// returned: if it throws, the photo is still there when the user corrects the data and saves
// again.
QVariant TfrmEmpregadoCad::gravaEmpregado(zk::data::Connection& c, const QVariantMap& v, bool novo)
{
    E::Contexto ctx;
    ctx.idClienteSel = clienteSelecionado();
    ctx.idEmpresa = m_dm.sessao().IdEmpresaSel;
    ctx.idUsuario = m_dm.sessao().IdUsuarioSel;
    ctx.alteracao = !novo;
    ctx.nomeAnterior = NomeEmpregadoAnterior;
    ctx.cpfAnterior = CPFChecaAltaracao;
    // The box holds names, so the client for the PPP travels as a text and not as an id.
    // carregaPPP does not fill the box for a walk-in client, and an empty box sends an empty text.
    ctx.clientePPP = cbCliente->count() > 0 ? cbCliente->currentText() : QString();
    ctx.agora = QDateTime::currentDateTime();
    // The row as it was read, before this edit: what another desk must not have changed.
    if (!novo)
        for (const QString& f : E::colunasGravadas())
            if (registro().hasField(f))
                ctx.carregado.insert(f, registro().oldValue(f));
    ctx.ip = Geral::GetLocalIP();
    // Three cases travel in this value. Without a value the photo was not touched in this edit;
    // present but empty, it was cleared by limpaFoto; with bytes, a new one was captured.
    ctx.foto = m_fotoPendente;
    // Read at the moment of the save, not taken from the flags copied at the opening, so
    // parameters changed in the meantime are respected.
    E::leParametros(c, ctx, m_dm.cliente().gerarEventos());
    const E::Resultado r = E::salva(c, v, ctx);
    m_fotoPendente.reset();
    // The key is taken from the result. novoRegistro gives a new record no CODIGO, so v is not the
    // place to look for it.
    return QVariantMap { { QStringLiteral("ID_CLIENTE"), r.valores.value(QStringLiteral("ID_CLIENTE")) },
        { QStringLiteral("CODIGO"), r.codigo } };
}

QWidget* TfrmEmpregadoCad::campoDaColuna(const QString& coluna) const
{
    if (QWidget* w = widgetDoCampo(coluna))
        return w;
    return RegistryScreen::campoDaColuna(coluna);
}

// Brings the list and the form in line with what was stored without running the search again. A
// new employee is therefore seen in the list at once, even if the current search text would not
// find him, and the rest of the list keeps its order.
void TfrmEmpregadoCad::recarregaPelaChave(const QVariant& chave, bool novo)
{
    const QVariantMap k = chave.toMap();
    const QVariantMap l = E::linhaLista(
        conexao(), k.value(QStringLiteral("ID_CLIENTE")).toInt(), k.value(QStringLiteral("CODIGO")).toInt());
    if (novo) {
        // In an empty list linhaAtual gives a negative number, and the new row goes to position 0.
        // Otherwise it is inserted at the current row.
        const int pos = qMax(0, linhaAtual());
        lista().insertRowValues(pos, l);
        grade()->setCurrentRow(pos);
    } else if (linhaAtual() >= 0) {
        lista().setRowValues(linhaAtual(), l);
    }
    // The form is read again by the key, so it shows what the database now holds. The labels and
    // the photo come after it because they are derived from the record just read.
    carregaPorChave(chave);
    Alteracao = false;
    aoCarregarRegistro();
}

// Decides where the user goes after a save, and the first case that fits ends the matter: a screen
// opened to choose returns the employee; without access to medical records the focus goes to the
// include button; with cgPermanecer checked the listing comes back; otherwise the medical records
// open. The selection has to be tested first, or a caller waiting for an employee would be led
// into another screen.
void TfrmEmpregadoCad::aposGravar()
{
    if (selecao()) {
        // Set from the saved record before seleciona() runs, so a new employee is the answer given
        // by saida().
        m_escolhido = inteiro(QStringLiteral("CODIGO"));
        seleciona();
        return;
    }
    const Rights& d = m_dm.sessao().Direitos;
    if (!d.VerifCadEmp_FichaMedica || (!d.VerifFichaMedicaParcial && !d.VerifFichaMedicaFull)) {
        pcManutencao->setCurrentIndex(0);
        botao(QStringLiteral("bbInclui"))->setFocus();
        return;
    }
    if (cgPermanecer->isChecked()) {
        pcManutencao->setCurrentIndex(0);
        mostraAba(0);
        return;
    }
    abreFichaAposGravar();
}

// Opens the medical records of the employee just saved, after three conditions: a date of birth, a
// coordinating physician and an acceptable financial status of the client. The save is already
// done at this point, so a refusal stops only the opening of the records.
void TfrmEmpregadoCad::abreFichaAposGravar()
{
    if (registro().value(QStringLiteral("DATA_NASCIMENTO")).isNull()) {
        Dialogos::erro(
            QStringLiteral("Você não cadastrou a data de nascimento.\nPortanto não pode acessar a Evolução da "
                           "Ficha Médica (A.S.O.)"),
            QStringLiteral("Erro de Acesso à Ficha Médica (A.S.O.)"));
        return;
    }
    // m_par dates from the opening of the screen. Reading it again lets a physician configured
    // since then count.
    protege([this] { m_par = E::leParametrosTela(conexao(), m_dm.sessao().IdEmpresaSel, m_dm.sessao().IdUsuarioSel); });
    if (m_par.medicoCoordenador <= 0) {
        Dialogos::erro(QStringLiteral("Médico coordenador não configurado.\nConfigure-o em Parâmetros do Sistema"),
            QStringLiteral("Erro de Acesso à evolução da ficha médica (A.S.O.)"));
        AcessoParametros::ofereceMedicoCoordenador(this);
        return;
    }
    QString status;
    protege([&] {
        status = Geral::RetornaRazaoCliente(conexao(), clienteSelecionado())
                     .campo(QStringLiteral("STATUS_FINANCEIRO"))
                     .toString()
                     .trimmed();
    });
    if (status == QStringLiteral("4") || status == QStringLiteral("5")) {
        Geral::Alerta(E::kTituloStatus, E::kTextoStatus, false);
        return;
    }
    Telas::abre(Chaves::FichasDoEmpregado, inteiro(QStringLiteral("CODIGO")), this);
    pcManutencao->setCurrentIndex(0);
    botao(QStringLiteral("bbInclui"))->setFocus();
}

void TfrmEmpregadoCad::aoCancelar()
{
    Alteracao = false;
    m_fotoPendente.reset();
    // Read again, so the screen shows what is stored now (another desk may
    // have saved it) and the next alteration starts from there.
    protege([this] {
        // A cancelled insertion may leave no record behind; there is then nothing to read again,
        // and the list row is left alone too.
        if (!registro().isOpen() || registro().isEmpty())
            return;
        registro().refresh();
        const int row = linhaAtual();
        if (row >= 0)
            lista().setRowValues(row,
                E::linhaLista(conexao(), lista().value(row, QStringLiteral("ID_CLIENTE")).toInt(),
                    lista().value(row, QStringLiteral("CODIGO")).toInt()));
    });
    // Both calls come after the refresh, so they work from the stored values. The second also
    // replaces a photo that was on view but not saved.
    mostraDadosFixos();
    mostraFotoGravada();
}

// Photo -------------------------------------------------------------------

void TfrmEmpregadoCad::mostraFoto(const QByteArray& jpeg)
{
    // Bytes that cannot be read as an image are treated like a missing photo: the frame is
    // emptied, so the picture of the previous employee does not remain.
    QPixmap p;
    if (jpeg.isEmpty() || !p.loadFromData(jpeg))
        ImgFoto->clear();
    else
        ImgFoto->setPixmap(p);
}

void TfrmEmpregadoCad::mostraFotoGravada()
{
    // Stays empty without a record and when the reading fails, and an empty photo clears the
    // frame. The photo is looked up by CPF and not by the key of the employee, so records with the
    // same CPF show the same one.
    QByteArray jpeg;
    if (registro().isOpen() && (!registro().isEmpty() || editando()))
        protege([&] { jpeg = FotoEmpregado::le(conexao(), registro().value(QStringLiteral("CPF")).toString()); });
    mostraFoto(jpeg);
}

void TfrmEmpregadoCad::capturaFoto()
{
    if (!registro().isOpen() || (registro().isEmpty() && !editando()))
        return;
    const QString cpf = registro().value(QStringLiteral("CPF")).toString();
    // Called for its refusal alone; the result is not used. A CPF that cannot carry a photo ends
    // the matter here, before the user has taken a picture in vain.
    if (!protege([&] { FotoEmpregado::cpfDaFoto(cpf); }))
        return;
    TfrmEmpregadoFoto captura(this);
    if (captura.exec() != QDialog::Accepted || captura.foto().isEmpty())
        return;
    const QByteArray jpeg = captura.foto();
    // During an edit the photo waits with the other changes, so a cancel discards it. Outside an
    // edit no save would follow, so it is written at once, and shown only if the writing
    // succeeded.
    if (editando()) {
        m_fotoPendente = jpeg;
        mostraFoto(jpeg);
        return;
    }
    if (protege([&] { FotoEmpregado::grava(conexao(), cpf, jpeg); }))
        mostraFoto(jpeg);
}

void TfrmEmpregadoCad::limpaFoto()
{
    if (!editando())
        return;
    if (!protege([&] { FotoEmpregado::cpfDaFoto(registro().value(QStringLiteral("CPF")).toString()); }))
        return;
    // A value that is present but empty, which differs from reset(): the save is told that the
    // photo was cleared, not that it was left alone.
    m_fotoPendente = QByteArray();
    mostraFoto({});
}

// Medical records -----------------------------------------------------------

void TfrmEmpregadoCad::fichaMedica()
{
    // Opens the medical records of the current row once the rules have agreed. Refused during an
    // edit, since the records would open on the stored employee and not on the one being typed.
    if (editando())
        return;
    // Stays empty without a current row or when the reading fails. verificaFichaMedica receives it
    // either way, so judging a missing employee is left to that rule.
    QVariantMap v;
    const int row = linhaAtual();
    if (row >= 0) {
        protege([&] {
            const int idCli = lista().value(row, QStringLiteral("ID_CLIENTE")).toInt();
            const int cod = lista().value(row, QStringLiteral("CODIGO")).toInt();
            // Reads the full row from the table, because the list carries only its own columns.
            // Field names are put in capitals so that look-ups such as CODIGO match whatever case
            // the driver reports.
            for (const QSqlRecord& r : zk::data::Sql::rows(conexao(),
                     QStringLiteral("SELECT * FROM EMPREGADO WHERE ID_CLIENTE = :C AND CODIGO = :E"),
                     { { QStringLiteral("C"), idCli }, { QStringLiteral("E"), cod } }))
                for (int i = 0; i < r.count(); ++i)
                    v.insert(r.fieldName(i).toUpper(), r.value(i));
        });
    }
    E::ParametrosFicha p;
    p.idClienteSel = clienteSelecionado();
    // The rules refuse by throwing, and the handlers go from the special to the general. C++ takes
    // the first one that fits, so a general handler placed first would take over the errors
    // derived from its type, and with them the alert window, the title and the offer to configure
    // the physician.
    try {
        p.medicoCoordenador
            = E::leParametrosTela(conexao(), m_dm.sessao().IdEmpresaSel, m_dm.sessao().IdUsuarioSel).medicoCoordenador;
        E::verificaFichaMedica(conexao(), v, p);
    } catch (const E::ErroStatus& e) {
        Geral::Alerta(E::kTituloStatus, e.message(), false);
        return;
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message(), e.title());
        // The missing physician is recognised by the field name in the error. The message is shown
        // first and the offer to set the parameter follows.
        if (e.field() == QLatin1String("MEDICO_COORDENADOR"))
            AcessoParametros::ofereceMedicoCoordenador(this);
        return;
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    Geral::Aguarde(QStringLiteral("Processando... "));
    Geral::Aguarde(QString());
    Telas::abre(Chaves::FichasDoEmpregado, v.value(QStringLiteral("CODIGO")).toInt(), this);
}

void TfrmEmpregadoCad::duploClique()
{
    const int row = linhaAtual();
    // Without a row there is nothing to open. The test comes first because the client check
    // answers true in that case.
    if (row < 0 || !empregadoDoClienteSelecionado())
        return;
    const int idCli = lista().value(row, QStringLiteral("ID_CLIENTE")).toInt();
    // Done before the steps below, since they work with clienteSelecionado(). With client 5
    // selected and a row of client 8, everything that follows runs under client 8.
    if (idCli > 0 && idCli != clienteSelecionado()) {
        // The selected client follows the employee when all clients are listed.
        protege([&] { m_dm.cliente().seleciona(idCli); });
        mostraCliente();
    }
    if (selecao()) {
        seleciona();
        return;
    }
    // With alteraFicha at 0 a double click starts an alteration. With other values it opens the
    // medical records, and only if bbFicha is visible: antesDeAbrir hides that button from users
    // without the right, so the double click does not get round it.
    if (m_par.alteraFicha == 0) {
        if (!AtivaPagina())
            return;
        mostraAba(1);
        // aoMudarAba may have refused the change and gone back to the listing. The alteration
        // begins only if the maintenance tab is really the current one.
        if (pcEmpresa()->currentIndex() == 1)
            altera();
    } else if (bbFicha->isVisible()) {
        fichaMedica();
    }
}

// Pickers -----------------------------------------------------------------

bool TfrmEmpregadoCad::podeEscolher(bool total, bool parcial) const
{
    // Outside an edit the refusal is silent; for want of rights it comes with a message. The full
    // or the partial right alone is enough.
    if (!editando())
        return false;
    if (!total && !parcial) {
        Dialogos::erro(QStringLiteral("Acesso Negado..."));
        return false;
    }
    return true;
}

// The sector is written only if one was chosen, so closing the picker keeps the old one.
// aposSeletor runs in both cases, and with it the check that recusaSaida put off when the mouse
// went from the box to this button.
void TfrmEmpregadoCad::escolheSetor()
{
    if (!podeEscolher(m_dm.sessao().Direitos.VerifSetoresTotal, m_dm.sessao().Direitos.VerifSetoresParcial))
        return;
    protege([this] {
        const int c = SeletoresEmpregado::escolheSetor(m_dm, clienteSelecionado(), this);
        if (c > 0)
            registro().setValue(QStringLiteral("CODIGO_SETOR"), c);
    });
    mostrar_funcoes_pcmso = true;
    aposSeletor(dbeSetor);
}

void TfrmEmpregadoCad::escolheFuncao()
{
    if (!podeEscolher(m_dm.sessao().Direitos.VerifFuncoesTotal, m_dm.sessao().Direitos.VerifFuncoesParcial))
        return;
    mostrar_funcoes_pcmso = false;
    protege([this] {
        // The functions the sector's PCMSO groups bind come first.
        const int setor = inteiro(QStringLiteral("CODIGO_SETOR"));
        // If PCMSO groups link functions to the sector in the last base year, only those functions
        // are offered. If there are none, the general function picker opens. The outcome depends
        // on the sector already in the record, so the sector should be filled first.
        const auto pcmso = E::funcoesPCMSO(
            conexao(), clienteSelecionado(), setor, E::ultimoAnoBase(conexao(), clienteSelecionado()));
        // Closing the sector's list without a choice keeps the function.
        const int c = !pcmso.isEmpty()
            ? SeletoresEmpregado::escolheOpcao(QStringLiteral("Funçoes lançadas neste setor (PCMSO)"),
                QStringLiteral("Cliente: ") + m_dm.cliente().razaoSocial() + QStringLiteral("\n") + lSetor->text(),
                pcmso, this)
            : SeletoresEmpregado::escolheFuncao(m_dm, clienteSelecionado(), this);
        if (c > 0)
            registro().setValue(QStringLiteral("CODIGO_FUNCAO"), c);
    });
    aposSeletor(dbeFuncao);
}

void TfrmEmpregadoCad::escolheCidade(bool naturalidade)
{
    if (!editando())
        return;
    // The state chosen beside the city box is handed to the city screen as a text; for the
    // birthplace it is the other combo box.
    const QString estado = naturalidade ? dbcbNaturalEstado->currentText() : dbcbEstado->currentText();
    const int c = TfrmCidadesCad::escolhe(m_dm, estado, this);
    if (c > 0) {
        registro().setValue(naturalidade ? QStringLiteral("NATURAL_CIDADE") : QStringLiteral("CIDADE"), c);
        // The user may pick a city outside the state he started from, so the state box is passed
        // on together with the chosen city and can follow it.
        Formulario::estadoDaCidade(conexao(), naturalidade ? dbcbNaturalEstado : dbcbEstado, c);
    }
    aposSeletor(naturalidade ? dbeNaturalCidade : dbeCidade);
}

void TfrmEmpregadoCad::escolheCategoria()
{
    if (!editando())
        return;
    protege([this] {
        // Category codes are texts of up to three characters, so an empty text, and not 0, stands
        // for "nothing chosen".
        const QString c = SeletoresEmpregado::escolheCategoria(m_dm, this);
        if (!c.isEmpty())
            registro().setValue(QStringLiteral("CATEGORIA_TRABALHADOR"), c);
    });
    aposSeletor(dbeCategoria);
}

void TfrmEmpregadoCad::escolheCentroCusto()
{
    if (!editando())
        return;
    protege([this] {
        const int c = SeletoresEmpregado::escolheCentroCusto(m_dm, clienteSelecionado(), this);
        if (c > 0)
            registro().setValue(QStringLiteral("ID_CODIGO_CENTRO_CUSTOS"), c);
    });
    aposSeletor(dbeCentroCusto);
}

void TfrmEmpregadoCad::buscaCEP()
{
    const QString cep = dbeCEP->text().trimmed();
    if (cep.isEmpty() || !editando())
        return;
    // Search and filling are separate steps. If no address is found, aplicaEnderecos has nothing
    // to write and merely renews the labels, so an address already typed is kept.
    aplicaEnderecos(Enderecos::busca(cep));
}

void TfrmEmpregadoCad::aplicaEnderecos(const QVector<EnderecoCEP>& enderecos)
{
    if (!editando())
        return;
    // Each answer overwrites the previous one, so the last address wins.
    protege([&] {
        for (const EnderecoCEP& e : enderecos) {
            // Reduced to its digits, because the box takes eight of them: 12345-678 becomes
            // 12345678.
            registro().setValue(QStringLiteral("CEP"), Geral::soNumeros(e.cep));
            registro().setValue(
                QStringLiteral("ENDERECO"), E::enderecoDoCEP(e.tipoLogradouro, e.logradouro, e.complemento));
            // The answer names the city, while the record keeps a code, so name and state are
            // first turned into the code used in the city table.
            registro().setValue(QStringLiteral("CIDADE"), Enderecos::cidadePorNome(conexao(), e.uf, e.municipio));
            registro().setValue(QStringLiteral("BAIRRO"), e.bairro);
        }
    });
    mostraDadosFixos();
}

void TfrmEmpregadoCad::carregaPPP()
{
    // For a walk-in client the box is left unfilled, and gravaEmpregado then sends an empty text.
    if (m_clienteAvulso)
        return;
    protege([this] {
        const QSignalBlocker b(cbCliente);
        cbCliente->clear();
        cbCliente->addItems(E::clientesPPP(conexao(), clienteSelecionado()));
        const int ppp = inteiro(QStringLiteral("ID_CLIENTE_PPP"));
        // The record keeps an id but the box holds names, so the id is turned into its name before
        // it is looked for. The name is trimmed, as blanks at its end would spoil the comparison.
        const QString nome = ppp > 0 ? Geral::RetornaRazaoCliente(conexao(), ppp).texto().trimmed() : QString();
        // The first entry stands in for two cases: no client recorded, and a recorded one missing
        // from the list, for which findText gives -1. A name found in third place gives index 2
        // and is selected as it is.
        const int i = nome.isEmpty() ? 0 : cbCliente->findText(nome);
        cbCliente->setCurrentIndex(i < 0 ? 0 : i);
    });
}
