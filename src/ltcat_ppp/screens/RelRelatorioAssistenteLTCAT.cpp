/*
 * Lets the operator choose what of one LTCAT is printed, then assembles and shows the report. The
 * ticked sectors decide which functions are listed: processaFuncoes rebuilds that list and keeps
 * m_pares in the same order as the rows of dbgFuncoes. Both grids are tied to their data by row
 * index alone, so neither may be sorted or filtered on its own. On print, imprime stores the
 * choices, validates them, reads the rows and hands one Impressao to mostra, or to mostraRelatorio
 * when mostra is not set.
 */
#include "ltcat_ppp/screens/RelRelatorioAssistenteLTCAT.h"

#include "core/Aguarde.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralTextos.h"
#include "core/TabelaParametros.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/EditorDeTextos.h"
#include "core/screens/NavegacaoTeclas.h"
#include "ltcat_ppp/RelatorioLtcat.h"
#include "ltcat_ppp/screens/GradesLtcat.h"
#include "platform/common/Error.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/view/PreviewView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace A = AssistenteLtcat;

namespace {

// The state is set before the caller can connect anything to the box, so the initial tick triggers
// no handler.
QCheckBox* caixa(QWidget* pai, QLayout* l, const char* nome, const QString& texto, bool marcada)
{
    auto* cb = new QCheckBox(texto, pai);
    cb->setObjectName(QString::fromLatin1(nome));
    cb->setChecked(marcada);
    l->addWidget(cb);
    return cb;
}

// A list whose first column is the operator's tick.
QTableWidget* listaMarcada(QWidget* pai, const char* nome, const QStringList& titulos, int larga)
{
    // The tick column goes before the given titles, so the data starts at column 1: in the sector
    // list "Código" is column 1 and "Setor" column 2.
    auto* t = GradesLtcat::lista(pai, nome, QStringList { QString() } + titulos, larga);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}

// The rows, every one ticked.
void preencheMarcada(QTableWidget* t, const QList<QStringList>& linhas)
{
    QList<QStringList> l;
    for (const QStringList& x : linhas)
        l << (QStringList { QString() } + x);
    // The rows have to exist before the ticks are set, because poeMarcas walks the rows it finds
    // and puts a new checkable item in the first cell of each.
    GradesLtcat::preenche(t, l);
    GradesLtcat::poeMarcas(t, true);
}

// A row without an item in the first column counts as not ticked, and so does a row index past the
// end, for which item() gives null.
bool marcada(const QTableWidget* t, int linha)
{
    const QTableWidgetItem* i = t->item(linha, 0);
    return i && i->checkState() == Qt::Checked;
}

// The first row whose column starts with the typed text.
void localiza(QTableWidget* t, int coluna, const QString& texto)
{
    // Clearing the search keeps the current row. Without this test an empty text would match the
    // first row, as every string starts with it.
    if (texto.isEmpty())
        return;
    for (int i = 0; i < t->rowCount(); ++i)
        if (const QTableWidgetItem* it = t->item(i, coluna); it && it->text().startsWith(texto, Qt::CaseInsensitive)) {
            t->setCurrentCell(i, coluna);
            return;
        }
}

} // namespace

TfrmRelRelatorioAssistenteLTCAT::TfrmRelRelatorioAssistenteLTCAT(TDMBase& dm, int idLtcat, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_cliente(dm.cliente().id())
    , m_ltcat(idLtcat)
{
    setObjectName(QStringLiteral("TfrmRelRelatorioAssistenteLTCAT"));
    setWindowTitle(QStringLiteral("Assistente para Elaboração do LTCAT"));
    // The widgets must exist before the parameters and lists below are loaded into them.
    monta();
    auto& c = dm.dbTolvane();
    Geral::Aguarde(QStringLiteral("Processando e Configurando o LTCAT..."));
    // The sectors are read last, so a failure in any step here leaves m_setores empty. The dialog
    // still opens, with both lists empty.
    try {
        const auto& s = dm.sessao();
        const ParametrosAtuais p = ParametrosAtuais::le(c, s.IdEmpresaSel, s.IdUsuarioSel);
        cgMostrarTextoPadrao->setChecked(p.gerais.MOSTRAR_TEXTO_PADRAO_LTCAT() == 1);
        m_responsaveis = A::responsaveis(c);
        for (const A::Responsavel& r : std::as_const(m_responsaveis))
            cbResponsavel->addItem(r.nome, r.id);
        // The combo was filled in the order of m_responsaveis, so an index into that list is also
        // the combo's index. imprime uses the same match in the other direction.
        cbResponsavel->setCurrentIndex(A::indiceGuardado(m_responsaveis, p.usuario.LTCAT_RESPONSAVEL()));
        // This value has no widget in the dialog. It is kept so that imprime can hand it back to
        // gravaParametros together with the responsible.
        m_fundamento = A::fundamentoGuardado(c, p.usuario.LTCAT_FUNDAMENTO());
        m_setores = ListasLtcat::setores(c, m_cliente, m_ltcat);
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
    }
    carregaSetores();
    // The sector ticks are set with the table's signals blocked, so the first function list needs
    // this explicit call.
    processaFuncoes();
    Geral::Aguarde(QString());
    resize(1200, 700);
}

// Builds the widgets and their connections. The combo and both lists stay empty until the
// constructor fills them.
void TfrmRelRelatorioAssistenteLTCAT::monta()
{
    auto* v = new QVBoxLayout(this);
    auto* cabecalho = new QHBoxLayout;
    lCliente = new QLabel(QStringLiteral("Cliente: ") + m_dm.cliente().razaoSocial(), this);
    lCliente->setObjectName(QStringLiteral("lCliente"));
    lLtcat = new QLabel(QStringLiteral("LTCAT a ser impresso : ") + QString::number(m_ltcat), this);
    lLtcat->setObjectName(QStringLiteral("lLtcat"));
    for (QLabel* l : { lCliente, lLtcat }) {
        l->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
        cabecalho->addWidget(l, 1);
    }
    v->addLayout(cabecalho);

    auto* opcoes = new QHBoxLayout;
    auto* cgOpcoes = new QGroupBox(QStringLiteral("Opção de Impressão"), this);
    cgOpcoes->setObjectName(QStringLiteral("cgOpcoes"));
    auto* vo = new QVBoxLayout(cgOpcoes);
    cbCapa = caixa(cgOpcoes, vo, "cbCapa", QStringLiteral("Capa"), true);
    cbFormatacao = caixa(cgOpcoes, vo, "cbFormatacao", QStringLiteral("Formatação"), true);
    cbResumo = caixa(cgOpcoes, vo, "cbResumo", QStringLiteral("Resumo Geral do Laudo"), true);
    opcoes->addWidget(cgOpcoes);

    auto* direita = new QVBoxLayout;
    auto* gResp = new QGroupBox(QStringLiteral("Responsável Técnico"), this);
    auto* hr = new QHBoxLayout(gResp);
    auto* lResp = new QLabel(QStringLiteral("Responsável:"), gResp);
    cbResponsavel = new QComboBox(gResp);
    cbResponsavel->setObjectName(QStringLiteral("cbResponsavel"));
    cbResponsavel->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lResp->setBuddy(cbResponsavel);
    hr->addWidget(lResp);
    hr->addWidget(cbResponsavel);
    hr->addStretch();
    auto* lData = new QLabel(QStringLiteral("Data da Realização:"), gResp);
    edtDataRealizacao = new zk::grid::DateEdit(gResp);
    edtDataRealizacao->setObjectName(QStringLiteral("edtDataRealizacao"));
    edtDataRealizacao->setDate(QDate::currentDate());
    lData->setBuddy(edtDataRealizacao);
    hr->addWidget(lData);
    hr->addWidget(edtDataRealizacao);
    direita->addWidget(gResp);

    auto* gTexto = new QGroupBox(QStringLiteral("Texto Padrão"), this);
    auto* ht = new QHBoxLayout(gTexto);
    auto* bTextoPadrao = botaoBarra(gTexto, ht, "bTextoPadrao", QStringLiteral("Edição do Texto Padrão"));
    // Starts unticked; the constructor then sets it from the stored parameter, where 1 means
    // ticked.
    cgMostrarTextoPadrao = caixa(gTexto, ht, "cgMostrarTextoPadrao", QStringLiteral("Mostrar Texto Padrão"), false);
    ht->addStretch();
    direita->addWidget(gTexto);
    auto* marcas = new QHBoxLayout;
    cgConstrucaoCivil = caixa(this, marcas, "cgConstrucaoCivil",
        QStringLiteral("Considerar como Construção Civil no Fundamento Legal."), false);
    cgImprimirProtocolo
        = caixa(this, marcas, "cgImprimirProtocolo", QStringLiteral("Imprimir o protocolo de entrega"), true);
    marcas->addStretch();
    direita->addLayout(marcas);
    opcoes->addLayout(direita, 1);
    v->addLayout(opcoes);
    connect(bTextoPadrao, &QPushButton::clicked, this, &TfrmRelRelatorioAssistenteLTCAT::editaTextoPadrao);

    // The sectors and the functions, each with its search and its ticks.
    auto* listas = new QHBoxLayout;
    // Builds one list with its search field and its two buttons. The field is created in here, so
    // the member pointer comes in by reference and is set before the textEdited connections below
    // use it. The table already exists and only moves into the group. The buttons go back to the
    // caller, because the sector buttons must also rebuild the function list and the function
    // buttons must not.
    const auto coluna = [&](const QString& titulo, QTableWidget* t, QLineEdit*& pesquisa, const char* nomePesquisa,
                            const char* nomeTodos, const char* nomeLimpa) {
        auto* g = new QGroupBox(titulo, this);
        auto* vg = new QVBoxLayout(g);
        t->setParent(g);
        auto* barra = new QHBoxLayout;
        auto* rotulo = new QLabel(QStringLiteral("Pesquisa:"), g);
        pesquisa = new QLineEdit(g);
        pesquisa->setObjectName(QString::fromLatin1(nomePesquisa));
        rotulo->setBuddy(pesquisa);
        barra->addWidget(rotulo);
        barra->addWidget(pesquisa, 1);
        auto* todos = botaoBarra(g, barra, nomeTodos, QStringLiteral("Sel.Todos"));
        auto* limpa = botaoBarra(g, barra, nomeLimpa, QStringLiteral("Limpa"));
        vg->addLayout(barra);
        vg->addWidget(t, 1);
        listas->addWidget(g, 1);
        return std::pair { todos, limpa };
    };
    dbgSetores = listaMarcada(
        this, "dbgSetores", { QStringLiteral("Código"), QStringLiteral("Setor"), QStringLiteral("Formatação") }, 2);
    dbgFuncoes = listaMarcada(this, "dbgFuncoes",
        { QStringLiteral("Cód.Função"), QStringLiteral("Função"), QStringLiteral("Cód.Setor"),
            QStringLiteral("Setor") },
        2);
    const auto [setTodos, setLimpa]
        = coluna(QStringLiteral("SETORES"), dbgSetores, mePesqSetor, "mePesqSetor", "bbIncluiEx", "bbLimpaSetores");
    const auto [funTodos, funLimpa] = coluna(
        QStringLiteral("FUNÇÕES"), dbgFuncoes, mePesqFuncao, "mePesqFuncao", "bbTodasFuncoes", "bbLimpaFuncoes");
    v->addLayout(listas, 1);
    // itemChanged reports changes in other columns too, so the test lets only the tick through.
    // processaFuncoes writes to dbgFuncoes and not to this table, so it doesn't lead back here.
    connect(dbgSetores, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        if (i->column() == 0)
            processaFuncoes();
    });
    // marcaTodas blocks the table's signals, so the function list is rebuilt by one call after all
    // ticks are set. With 30 sectors that is one run of the queries instead of one for each
    // changed tick.
    connect(setTodos, &QPushButton::clicked, this, [this] {
        marcaTodas(dbgSetores, true);
        processaFuncoes();
    });
    connect(setLimpa, &QPushButton::clicked, this, [this] {
        marcaTodas(dbgSetores, false);
        processaFuncoes();
    });
    // The function ticks are read when printing, by pares(), so nothing has to be rebuilt after
    // these buttons.
    connect(funTodos, &QPushButton::clicked, this, [this] { marcaTodas(dbgFuncoes, true); });
    connect(funLimpa, &QPushButton::clicked, this, [this] { marcaTodas(dbgFuncoes, false); });
    // Column 2 holds the name in both lists, after the tick and the code. Typing "sol" goes to the
    // first name that starts with it, in upper or lower case.
    connect(mePesqSetor, &QLineEdit::textEdited, this, [this](const QString& t) { localiza(dbgSetores, 2, t); });
    connect(mePesqFuncao, &QLineEdit::textEdited, this, [this](const QString& t) { localiza(dbgFuncoes, 2, t); });

    auto* barra = new QHBoxLayout;
    barra->addStretch();
    auto* imprime = botaoBarra(this, barra, "bbImprime", QStringLiteral("&Imprime"));
    barra->addStretch();
    auto* fecha = botaoBarra(this, barra, "bbFecha", QStringLiteral("&Fecha"));
    v->addLayout(barra);
    connect(imprime, &QPushButton::clicked, this, &TfrmRelRelatorioAssistenteLTCAT::imprime);
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
    NavegacaoTeclas::instala(this);
}

// Makes one row for each entry of m_setores, in the same order. processaFuncoes depends on this
// when it takes row i as m_setores.at(i).
void TfrmRelRelatorioAssistenteLTCAT::carregaSetores()
{
    QList<QStringList> l;
    for (const ListasLtcat::Setor& s : std::as_const(m_setores))
        l << QStringList { s.codigo, s.descricao, s.formatacao };
    preencheMarcada(dbgSetores, l);
}

// Sets every tick without itemChanged being emitted, so a caller that changes the sectors has to
// refresh the function list itself. The blocker covers the table and not its model, so the view
// still repaints.
void TfrmRelRelatorioAssistenteLTCAT::marcaTodas(QTableWidget* t, bool sim)
{
    const QSignalBlocker b(t);
    for (int i = 0; i < t->rowCount(); ++i)
        if (QTableWidgetItem* it = t->item(i, 0))
            it->setCheckState(sim ? Qt::Checked : Qt::Unchecked);
}

// Rebuilds the function list from the ticked sectors: it reads the functions of each, drops
// repeated pairs, sorts, and fills m_pares and the grid together. The new rows all come ticked, so
// functions the operator had unticked are ticked again after a change in the sectors. With no
// sector ticked the list ends up empty.
void TfrmRelRelatorioAssistenteLTCAT::processaFuncoes()
{
    struct Linha {
        A::Par par;
        QString codigo, funcao, setor;
    };
    QList<Linha> linhas;
    try {
        for (int i = 0; i < m_setores.size() && i < dbgSetores->rowCount(); ++i) {
            if (!marcada(dbgSetores, i))
                continue;
            const ListasLtcat::Setor& s = m_setores.at(i);
            for (const ListasLtcat::Funcao& f : ListasLtcat::funcoes(m_dm.dbTolvane(), m_cliente, m_ltcat, s)) {
                // A row is a pair of sector and function, and only a repeated pair is dropped.
                // Function 7 read twice in sector 3 gives one row, while function 7 in sectors 3
                // and 4 gives two.
                const bool ja = std::any_of(linhas.cbegin(), linhas.cend(),
                    [&](const Linha& l) { return l.par.idSetor == s.idSetor && l.par.idFuncao == f.idFuncao; });
                if (!ja)
                    linhas.append({ { s.idSetor, f.idFuncao, true }, f.codigo, f.descricao, s.descricao });
            }
        }
    } catch (const zk::Error& e) {
        // After an error the rows collected so far are still sorted and listed below.
        Dialogos::erro(e.message());
    }
    // The sector name decides first, and the function name only between rows whose sector names
    // compare as equal. The stable sort keeps rows equal in both in the order they were read.
    std::stable_sort(linhas.begin(), linhas.end(), [](const Linha& a, const Linha& b) {
        const int s = Geral::ComparaTexto(a.setor, b.setor);
        return s != 0 ? s < 0 : Geral::MenorTexto(a.funcao, b.funcao);
    });
    // Filled from the sorted rows, in the same loop as the grid's texts. Filling m_pares before
    // the sort would give a tick to the wrong function.
    m_pares.clear();
    QList<QStringList> l;
    for (const Linha& x : std::as_const(linhas)) {
        m_pares << x.par;
        l << QStringList { x.codigo, x.funcao, QString::number(x.par.idSetor), x.setor };
    }
    preencheMarcada(dbgFuncoes, l);
}

// Gives a copy of m_pares with the current ticks added. Unticked pairs stay in the list with
// marcado false, so its length is that of the whole function list: three rows with the second
// unticked give true, false, true.
QList<A::Par> TfrmRelRelatorioAssistenteLTCAT::pares() const
{
    QList<A::Par> r = m_pares;
    for (int i = 0; i < r.size(); ++i)
        r[i].marcado = marcada(dbgFuncoes, i);
    return r;
}

// Joins the three print boxes into one bit mask. An unticked box adds 0, so the result is 0 when
// none is ticked.
unsigned TfrmRelRelatorioAssistenteLTCAT::opcoes() const
{
    return (cbCapa->isChecked() ? A::Capa : 0u) | (cbFormatacao->isChecked() ? A::Formatacao : 0u)
        | (cbResumo->isChecked() ? A::Resumo : 0u);
}

void TfrmRelRelatorioAssistenteLTCAT::editaTextoPadrao()
{
    auto& c = m_dm.dbTolvane();
    try {
        // The configuration id must be known before the editor opens, because the editor receives
        // it in the context row as ID_CONFIGURACAO.
        const int id = A::configuracaoTextoPadrao(c, m_dm.sessao().IdEmpresaSel);
        DocumentosTexto::Contexto ctx;
        ctx.linha.insert(QStringLiteral("ID_CONFIGURACAO"), id);
        Geral::EditorDeTextos(c, QStringLiteral("LTCAT"), QStringLiteral("0"), m_cliente, 0, ctx);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
}

// Works in a fixed order: remember the standard text option, validate, store the responsible, read
// the rows, show. An error caught on the way is shown and ends the print, with the dialog still
// open for another attempt.
void TfrmRelRelatorioAssistenteLTCAT::imprime()
{
    auto& c = m_dm.dbTolvane();
    // Remembered first: it stays for the next opening even when a check
    // below stops the print.
    A::gravaMostrarTextoPadrao(c, cgMostrarTextoPadrao->isChecked());
    m_dm.recarregaParametros();
    Impressao imp;
    // The ticks are taken once, so the validation and both reads below work on the same selection.
    const QList<A::Par> p = pares();
    try {
        A::valida(p, opcoes());
        // The index is -1 when no responsible is chosen. imp.responsavel then keeps its default
        // values, and its default id is what gets stored.
        const int i = cbResponsavel->currentIndex();
        if (i >= 0 && i < m_responsaveis.size())
            imp.responsavel = m_responsaveis.at(i);
        const auto& s = m_dm.sessao();
        // Comes after valida, so a selection refused there leaves the stored responsible as it
        // was.
        A::gravaParametros(c, s.IdEmpresaSel, s.IdUsuarioSel, imp.responsavel.id, m_fundamento);
        m_dm.recarregaParametros();
        Geral::Aguarde(QStringLiteral("Processando..."));
        imp.funcoes = A::funcoes(c, m_cliente, m_ltcat, p);
        imp.laudos = A::laudos(c, m_cliente, m_ltcat, p);
        Geral::Aguarde(QString());
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
        return;
    }
    // Only the function rows decide whether there is something to print; an empty list of laudos
    // doesn't stop it.
    if (imp.funcoes.isEmpty()) {
        Dialogos::erro(QStringLiteral("Não existem registros nestes parâmetros"));
        return;
    }
    imp.idCliente = m_cliente;
    imp.idLtcat = m_ltcat;
    imp.opcoes = opcoes();
    imp.mostrarTextoPadrao = cgMostrarTextoPadrao->isChecked();
    imp.construcaoCivil = cgConstrucaoCivil->isChecked();
    imp.protocolo = cgImprimirProtocolo->isChecked();
    imp.dataRealizacao = edtDataRealizacao->date();
    // A function assigned to mostra gets the complete Impressao and takes the place of the preview
    // and the protocol.
    if (mostra)
        mostra(imp);
    else
        mostraRelatorio(imp);
}

// Copies the print data into the report's input and adds the company, the user and the client's
// name from the data module. The same input serves the report and the protocol.
void TfrmRelRelatorioAssistenteLTCAT::mostraRelatorio(const Impressao& imp)
{
    auto& c = m_dm.dbTolvane();
    const auto& s = m_dm.sessao();
    RelatorioLtcat::Entrada e;
    e.idEmpresa = s.IdEmpresaSel;
    e.idUsuario = s.IdUsuarioSel;
    e.idCliente = imp.idCliente;
    e.idLtcat = imp.idLtcat;
    e.opcoes = imp.opcoes;
    e.mostrarTextoPadrao = imp.mostrarTextoPadrao;
    e.responsavel = imp.responsavel;
    e.dataRealizacao = imp.dataRealizacao;
    e.nomeCliente = m_dm.cliente().razaoSocial();
    e.funcoes = imp.funcoes;
    e.laudos = imp.laudos;
    try {
        Geral::Aguarde(QStringLiteral("Processando..."));
        const zk::report::PreparedReport r = RelatorioLtcat::geral(c, e);
        // The wait notice ends before the preview opens, since showPreview returns only when the
        // operator closes it.
        Geral::Aguarde(QString());
        zk::report::showPreview(r, QStringLiteral("LTCAT"));
        // The protocol follows once the report's preview is closed.
        if (imp.protocolo)
            zk::report::showPreview(RelatorioLtcat::protocolo(c, e), QStringLiteral("Protocolo de entrega do LTCAT"));
    } catch (const zk::Error& x) {
        Geral::Aguarde(QString());
        Dialogos::erro(x.message());
    }
}
