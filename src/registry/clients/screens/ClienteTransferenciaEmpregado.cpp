/*
 * Runs the dialog that registers chosen employees of client A in client B. The left grid shows
 * m_lista and the right one m_selecao, row for row, so a grid's current row serves as the index
 * into its list; a change to either list has to be followed by its repaint, mostraLista or
 * atualizaSelecao, before the next click. Searches refill m_lista, including an employee builds an
 * entry of m_selecao through MoveEmpregados, and processa takes that selection through the
 * confirmation list and a question to the transfer.
 */
#include "registry/clients/screens/ClienteTransferenciaEmpregado.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralTextos.h"
#include "core/screens/ListaDupla.h"
#include "registry/clients/screens/ClientesDivisao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace M = MoveEmpregados;

namespace {
// Accented texts are held as UTF-8 bytes and have to be decoded as such, or each accented letter
// would show as two characters.
QString S(const char* t)
{
    return QString::fromUtf8(t);
}

QPushButton* botao(const QString& texto, const char* nome)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}
} // namespace

// Works in a fixed order: widgets first, then the values of the boxes, then the connections, then
// the first load. Filling the boxes before connecting them keeps each added client from starting
// an employee query, and the labels and the button's visibility are therefore set by hand once.
TfrmClienteTransferenciaEmpregado::TfrmClienteTransferenciaEmpregado(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmClienteTransferenciaEmpregado"));
    setWindowTitle(S("Transferência de Empregados"));
    auto* v = new QVBoxLayout(this);
    ListaDupla::Pagina pagina = paginaEmpregados(QStringLiteral("dbgDescricao"));
    // The callbacks read members such as m_dbgSelecionado and m_cgBuscaAutomatica that are
    // assigned further down, so none of them may run before the constructor has passed those
    // lines.
    pagina.inclui = [this] { incluiEmpregado(); };
    pagina.elimina = [this] {
        // currentRow is -1 when no row is current, so an empty selection falls through without a
        // removal.
        const int r = m_dbgSelecionado->currentRow();
        if (r >= 0 && r < m_selecao.size()) {
            m_selecao.removeAt(r);
            atualizaSelecao();
        }
    };
    pagina.todos = [this] { selecionaTodos(); };
    pagina.limpa = [this] {
        m_selecao.clear();
        atualizaSelecao();
    };
    // Only this path reports an empty result. Typing calls busca directly, as a message at each
    // keystroke would interrupt the operator.
    pagina.busca = [this] {
        busca();
        if (m_lista.isEmpty())
            Dialogos::mensagem(
                S("ATENÇÃO"), S("<<== Registro N Ã O  E N C O N T R A D O ==>>"), Dialogos::Icone::Informacao);
        m_mePesquisa->setFocus();
    };
    pagina.setaBusca = [this] { return !m_cgBuscaAutomatica->isChecked(); };
    // With automatic search each change of the text searches at once. Without it the list waits
    // for the button, except that emptying the text empties the list too, as busca also lists
    // nobody for an empty text in that mode.
    pagina.textoMudou = [this](const QString& t) {
        if (m_cgBuscaAutomatica->isChecked())
            busca();
        else if (t.isEmpty()) {
            m_lista.clear();
            mostraLista();
        }
    };
    auto* listas = new ListaDupla(this, std::move(pagina));
    m_dbgDescricao = listas->lista();
    m_dbgSelecionado = listas->selecao();
    m_mePesquisa = listas->pesquisa();
    m_bbBusca = listas->botaoBusca();
    m_cbClienteA = new QComboBox;
    m_cbClienteA->setObjectName(QStringLiteral("cbClienteA"));
    m_cbClienteB = new QComboBox;
    m_cbClienteB->setObjectName(QStringLiteral("cbClienteB"));
    m_pClienteA = new QLabel;
    m_pClienteA->setObjectName(QStringLiteral("pClienteA"));
    m_pClienteB = new QLabel;
    m_pClienteB->setObjectName(QStringLiteral("pClienteB"));
    // Each client over its half: its label and box, then its code and name.
    const auto topo = [](QVBoxLayout* l, const QString& rotulo, QComboBox* cb, QLabel* p) {
        auto* linha = new QHBoxLayout;
        auto* r = new QLabel(rotulo);
        r->setBuddy(cb);
        linha->addWidget(r);
        linha->addWidget(cb, 1);
        l->addLayout(linha);
        l->addWidget(p);
    };
    topo(listas->topoEsquerda(), QStringLiteral("Cliente A"), m_cbClienteA, m_pClienteA);
    topo(listas->topoDireita(), QStringLiteral("Cliente B"), m_cbClienteB, m_pClienteB);
    v->addLayout(listas->metades());
    auto* base = new QHBoxLayout;
    auto* leg = new QLabel(QStringLiteral("* empregados demitidos"));
    leg->setStyleSheet(QStringLiteral("color: rgb(176, 0, 0); background: rgb(255, 255, 159)"));
    base->addWidget(leg);
    m_cgBuscaAutomatica = new QCheckBox(S("Considerar busca automática de empregados"));
    m_cgBuscaAutomatica->setObjectName(QStringLiteral("cgBuscaAutomatica"));
    base->addWidget(m_cgBuscaAutomatica);
    base->addStretch();
    auto* processa = botao(QStringLiteral("&Processa"), "bbConfirma");
    base->addWidget(processa);
    auto* fecha = new QToolButton;
    fecha->setObjectName(QStringLiteral("LMDButton1"));
    fecha->setToolTip(QStringLiteral("Fecha"));
    fecha->setText(QStringLiteral("X"));
    base->addWidget(fecha);
    v->addLayout(base);

    auto& c = m_dm.dbTolvane();
    // toggled is not connected yet, so this does not run its handler; the next line sets the
    // button's visibility instead.
    m_cgBuscaAutomatica->setChecked(m_dm.parametros().usuario.BUSCA_EMPREGADOS_ABERTO() > 0);
    m_bbBusca->setVisible(!m_cgBuscaAutomatica->isChecked());
    Geral::Aguarde(QStringLiteral("Processando clientes e empregados...(CLIENTES ORIGEM) - 1/2"));
    const QList<M::Opcao> clientes = M::clientesAtivos(c);
    // Both boxes get the same clients in the same order. B stays on the first one, and A falls
    // back to it when the selected client is not listed; both then name one client, which processa
    // refuses until the operator changes a box.
    for (const M::Opcao& o : clientes) {
        m_cbClienteA->addItem(o.nome, o.id);
        m_cbClienteB->addItem(o.nome, o.id);
    }
    // findData gives -1 for a client that is not in the list. The fallback is row 0, or -1 when
    // there are no clients at all.
    const int sel = m_cbClienteA->findData(m_dm.cliente().id());
    m_cbClienteA->setCurrentIndex(sel >= 0 ? sel : (clientes.isEmpty() ? -1 : 0));
    Geral::Aguarde(QString());
    // Client 12 named ABC reads "12-ABC", and a box without a choice gives an empty label.
    // processa shows this label as the client in its list and question, so it has to follow its
    // box. The lambda captures nothing, so the slots below can keep copies of it after the
    // constructor ends.
    const auto rotulo = [](QComboBox* cb, QLabel* l) {
        l->setText(cb->currentIndex() < 0
                ? QString()
                : QStringLiteral("%1-%2").arg(cb->currentData().toInt()).arg(cb->currentText()));
    };
    rotulo(m_cbClienteA, m_pClienteA);
    rotulo(m_cbClienteB, m_pClienteB);

    connect(m_cbClienteA, &QComboBox::currentIndexChanged, this, [this, rotulo] {
        rotulo(m_cbClienteA, m_pClienteA);
        processaEmpregados();
    });
    // The left list holds employees of A, so a change of B renews the label and loads nothing.
    connect(m_cbClienteB, &QComboBox::currentIndexChanged, this, [this, rotulo] { rotulo(m_cbClienteB, m_pClienteB); });
    connect(m_cgBuscaAutomatica, &QCheckBox::toggled, this, [this](bool on) {
        m_bbBusca->setVisible(!on);
        // Without the blocker, clearing the box would signal a text change and could search once
        // before processaEmpregados reloads the list for the new mode.
        const QSignalBlocker b(m_mePesquisa);
        m_mePesquisa->clear();
        processaEmpregados();
    });
    connect(processa, &QPushButton::clicked, this, &TfrmClienteTransferenciaEmpregado::processa);
    connect(fecha, &QToolButton::clicked, this, &QDialog::reject);
    processaEmpregados();
}

// Gives 0 when nothing is chosen. Two empty boxes thus compare equal, and processa stops at its
// first check.
int TfrmClienteTransferenciaEmpregado::idCliente(const QComboBox* cb) const
{
    return cb->currentIndex() < 0 ? 0 : cb->currentData().toInt();
}

// Brings the left list to the starting state of the current mode: loaded with automatic search,
// empty without it until the operator searches.
void TfrmClienteTransferenciaEmpregado::processaEmpregados()
{
    if (m_cgBuscaAutomatica->isChecked())
        busca();
    else {
        m_lista.clear();
        mostraLista();
    }
}

// The text plays a different part in each mode. With automatic search it does not filter: the same
// rows are loaded and the text only picks the current one. Without it the text goes into the
// query, and an empty text gives an empty list without a query.
void TfrmClienteTransferenciaEmpregado::busca()
{
    const QString texto = m_mePesquisa->text().trimmed();
    auto& c = m_dm.dbTolvane();
    if (m_cgBuscaAutomatica->isChecked()) {
        // The first 100 of A; a text only moves to the first name it begins.
        m_lista = M::empregadosDoCliente(c, idCliente(m_cbClienteA), QString(), M::Busca::Comeca, 100);
        mostraLista();
        // Compares without accents and stops at the first match: with ANA, BRUNO and CARLA loaded,
        // "BR" makes row 1 current. When no name matches, the current cell stays on row 0, where
        // filling the grid has put it.
        for (int r = 0; r < m_lista.size() && !texto.isEmpty(); ++r)
            if (Geral::RemoveAcentos(m_lista.at(r).nome.toUpper()).startsWith(Geral::RemoveAcentos(texto))) {
                m_dbgDescricao->setCurrentCell(r, 0);
                break;
            }
        return;
    }
    m_lista = texto.isEmpty() ? QList<M::EmpregadoLista> {}
                              : M::empregadosDoCliente(c, idCliente(m_cbClienteA), texto, M::Busca::Comeca, 100);
    mostraLista();
}

// The two lists are built side by side, so that flag r belongs to name r.
void TfrmClienteTransferenciaEmpregado::mostraLista()
{
    QStringList nomes;
    QList<bool> dem;
    for (const M::EmpregadoLista& e : m_lista) {
        nomes << e.nome;
        dem << e.demitido;
    }
    preencheListaEmpregados(m_dbgDescricao, nomes, dem);
}

void TfrmClienteTransferenciaEmpregado::atualizaSelecao()
{
    QStringList nomes;
    QList<bool> dem;
    for (const M::Selecionado& l : m_selecao) {
        nomes << l.nome;
        dem << l.demitido;
    }
    preencheListaEmpregados(m_dbgSelecionado, nomes, dem);
}

// The duplicate check comes before the entry is built, so a repeated employee costs no read and
// leaves the selection alone. Sorting can put the new entry on any row, which is why the whole
// grid is filled again rather than one row added.
void TfrmClienteTransferenciaEmpregado::incluiEmpregado()
{
    const int r = m_dbgDescricao->currentRow();
    if (r < 0 || r >= m_lista.size())
        return;
    const M::EmpregadoLista& e = m_lista.at(r);
    if (M::jaSelecionado(m_selecao, e.codigo, e.nome)) {
        Dialogos::erro(S("Empregado já lançado"));
        return;
    }
    m_selecao.append(M::incluiEmpregado(m_dm.dbTolvane(), e.idCliente, e.codigo, m_cbClienteA->currentText()));
    M::ordena(m_selecao);
    atualizaSelecao();
}

// Replaces the selection instead of adding to it. The new one is built in a local list and
// assigned at the end, so an exception on the way leaves m_selecao and its grid as they were.
void TfrmClienteTransferenciaEmpregado::selecionaTodos()
{
    if (m_lista.isEmpty()) {
        QString m = S("----------\nNão existem empregados cadastrados no cliente origem.");
        if (!m_cgBuscaAutomatica->isChecked())
            m += S("\n\nMarque a opção \"Considerar busca automática...\" para \nselecionar automaticamente os "
                   "empregados do cliente origem");
        m += S("\n----------");
        Dialogos::mensagem(QStringLiteral("Erro"), m, Dialogos::Icone::Erro);
        return;
    }
    Geral::Aguarde(QStringLiteral("Processando.. registros"));
    M::Selecao s;
    try {
        for (int i = 0; i < m_lista.size(); ++i) {
            const M::EmpregadoLista& e = m_lista.at(i);
            s.append(M::incluiEmpregado(m_dm.dbTolvane(), e.idCliente, e.codigo, m_cbClienteA->currentText()));
            // Whole percentages: three employees give 33, 66 and 100. The early return for an
            // empty list keeps the divisor above zero.
            Geral::AguardeProgresso(int((i + 1) * 100 / m_lista.size()));
        }
    } catch (...) {
        // Ends the wait notice on the failing path as well, then lets the exception go on to the
        // caller.
        Geral::Aguarde(QString());
        throw;
    }
    Geral::Aguarde(QString());
    M::ordena(s);
    m_selecao = s;
    atualizaSelecao();
}

// Every step before the transfer can end the run, and each leaves the selection in place for
// another try.
void TfrmClienteTransferenciaEmpregado::processa()
{
    auto& c = m_dm.dbTolvane();
    const int b = idCliente(m_cbClienteB);
    if (idCliente(m_cbClienteA) == b) {
        Dialogos::erro(QStringLiteral("O cliente A deve ser diferente do cliente B"));
        return;
    }
    if (m_selecao.isEmpty()) {
        Dialogos::erro(S("Não existem empregados selecionados."));
        return;
    }
    // Has to come before the destinations are worked out: destinos is matched to m_selecao by
    // position, and sorting later would pair employees with the wrong registrations.
    M::ordena(m_selecao);
    atualizaSelecao();
    const QList<int> destinos = M::destinosTransferencia(c, b, m_selecao);
    // A positive value is the registration in B that will be updated, and 0 stands for a new one.
    // For five employees with 0, 17, 0, 0 and 42 the summary says 3 new and 2 updated.
    const int atualizados = int(std::count_if(destinos.cbegin(), destinos.cend(), [](int d) { return d > 0; }));
    TfrmClientesDivisaoMens lista(TfrmClientesDivisaoMens::Tipo::Transferencia, m_selecao, m_pClienteA->text(),
        m_pClienteB->text(),
        S("Serão cadastrados %1 empregado(s) no Cliente B: %2 novo(s) e %3 que atualiza(m) o cadastro já existente.")
            .arg(m_selecao.size())
            .arg(m_selecao.size() - atualizados)
            .arg(atualizados),
        destinos, this);
    lista.exec();
    // The tag, not the result of exec, carries the answer. bbConfirma sets it to 1, while
    // cancelling or closing ends the run here.
    if (lista.tag() != 1)
        return;
    using Dialogos::Botao;
    const QString q = S("Será(ão) transferidos o(s) empregados do Cliente A:\n") + m_pClienteA->text()
        + S("\npara um segundo cliente B:\n") + m_pClienteB->text()
        + S(", ou seja\ntodos os DADOS BÁSICOS do(s) empregado(s) do Cliente A que foi/foram\nselecionado(s) será(ão) "
            "cadastrado(s) no Cliente B,\nmantendo-se os dados da ficha médica do(s) empregado(s) no\ncliente A.\n\n"
            "Confirma a transferência?");
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), q, Dialogos::Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Nao)
        != Botao::Sim)
        return;
    Geral::Aguarde(QStringLiteral("Transferindo empregado(s)..."));
    M::Execucao e;
    // qMax keeps a total of 0 from dividing by zero; 3 of 4 done shows 75.
    e.progresso = [](int feitos, int total) { Geral::AguardeProgresso(feitos * 100 / qMax(total, 1)); };
    try {
        M::transfere(c, b, m_selecao, QDate::currentDate(), e);
    } catch (const std::exception&) {
        Geral::Aguarde(QString());
        Dialogos::mensagem(QStringLiteral("Erro"),
            S("Ocorreram erros\nA transferência não teve sucesso.\nRepita o processo persistindo o "
              "erro consulte\no administrador do sistema"),
            Dialogos::Icone::Erro);
        return;
    }
    Geral::Aguarde(QString());
    processaEmpregados();
    Dialogos::mensagem(S("Atenção"), S("Transferência efetuada  COM SUCESSO."), Dialogos::Icone::Informacao);
    accept();
}
