/*
 * Builds two lists side by side and turns clicks and keys on them into calls of the functions the
 * screen supplied in Pagina. The constructor creates the widgets, joins them into m_metades and
 * connects them; it moves no rows itself. eventFilter() sees the keys of the search box and of the
 * lists first, and what it lets through goes on to the control and, if unused there, to the
 * window, where NavegacaoTeclas handles it.
 */
#include "core/screens/ListaDupla.h"

#include "core/screens/NavegacaoTeclas.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QPushButton* botao(const QString& texto, const QString& nome)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(nome);
    return b;
}

QTableWidget* grade(const ListaDupla::Lado& l)
{
    auto* g = new QTableWidget(0, 1);
    g->setObjectName(l.nome);
    g->setHorizontalHeaderLabels({ l.titulo });
    g->setToolTip(l.dica);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// A function the screen left unset is skipped, since calling an empty std::function would throw.
void chama(const std::function<void()>& f)
{
    if (f)
        f();
}

} // namespace

// m_p must be initialised before the lists, as grade() reads its titles. The widgets start without
// a parent and get one when the screen adds metades() to its layout.
ListaDupla::ListaDupla(QDialog* tela, Pagina p)
    : QObject(tela)
    , m_p(std::move(p))
    , m_metades(new QHBoxLayout)
    , m_topoEsquerda(new QVBoxLayout)
    , m_topoDireita(new QVBoxLayout)
    , m_lista(grade(m_p.esquerda))
    , m_selecao(grade(m_p.direita))
    , m_pesquisa(new QLineEdit)
    , m_busca(botao(QStringLiteral("&Busca"), QStringLiteral("bbBusca")))
{
    // Each half: its header, its button, its list and the row below it.
    const auto metade
        = [this](QVBoxLayout* topo, const Lado& lado, QTableWidget* grade, const QList<QWidget*>& rodape) {
              auto* v = new QVBoxLayout;
              v->addLayout(topo);
              auto* b = botao(lado.botao, lado.nomeBotao);
              v->addWidget(b);
              v->addWidget(grade);
              auto* linha = new QHBoxLayout;
              for (QWidget* w : rodape)
                  linha->addWidget(w);
              v->addLayout(linha);
              m_metades->addLayout(v);
              return b;
          };
    auto* rotulo = new QLabel(QStringLiteral("Procura:"));
    rotulo->setBuddy(m_pesquisa);
    m_pesquisa->setObjectName(QStringLiteral("mePesquisa"));
    auto* inclui = metade(m_topoEsquerda, m_p.esquerda, m_lista, { rotulo, m_pesquisa, m_busca });
    auto* todos = botao(QStringLiteral("Selecionar &Todos"), QStringLiteral("bbTodos"));
    auto* limpa = botao(QStringLiteral("&Limpar Seleção"), QStringLiteral("bbLimpar"));
    auto* elimina = metade(m_topoDireita, m_p.direita, m_selecao, { todos, limpa });

    connect(inclui, &QPushButton::clicked, this, [this] { chama(m_p.inclui); });
    connect(m_lista, &QTableWidget::cellDoubleClicked, this, [this] { chama(m_p.inclui); });
    connect(elimina, &QPushButton::clicked, this, [this] { chama(m_p.elimina); });
    connect(m_selecao, &QTableWidget::cellDoubleClicked, this, [this] { chama(m_p.elimina); });
    connect(todos, &QPushButton::clicked, this, [this] { chama(m_p.todos); });
    connect(limpa, &QPushButton::clicked, this, [this] { chama(m_p.limpa); });
    connect(m_busca, &QPushButton::clicked, this, [this] { chama(m_p.busca); });
    connect(m_pesquisa, &QLineEdit::textChanged, this, [this](const QString& t) {
        // setText() raises textChanged again, this time in capitals, and that inner call is the
        // one that reaches textoMudou; the return below keeps the screen from being told twice.
        if (t != t.toUpper()) {
            // setText() puts the cursor at the end. Typing b between A and C gives AbC with the
            // cursor at 2; it would jump to 3, so it is put back.
            const int pos = m_pesquisa->cursorPosition();
            m_pesquisa->setText(t.toUpper());
            m_pesquisa->setCursorPosition(pos);
            return;
        }
        if (m_p.textoMudou)
            m_p.textoMudou(t);
    });

    for (QWidget* w :
        { static_cast<QWidget*>(m_pesquisa), static_cast<QWidget*>(m_lista), static_cast<QWidget*>(m_selecao) })
        w->installEventFilter(this);
    // What the controls leave reaches the window: Enter and Esc walk them.
    NavegacaoTeclas::instalaNaJanela(tela, NavegacaoTeclas::Botoes::Movem);
}

// True uses up the key; false lets the control have it.
bool ListaDupla::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const int k = static_cast<QKeyEvent*>(e)->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    if (o == m_pesquisa) {
        if (enter) {
            chama(m_p.inclui);
            return true;
        }
        if (k == Qt::Key_Right && (!m_p.setaBusca || m_p.setaBusca())) {
            // Goes through the button, so a disabled one starts no search.
            m_busca->click();
            return true;
        }
        // The key itself is used up by the change of focus, so the list keeps its current row.
        if (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown) {
            m_lista->setFocus();
            return true;
        }
        return false;
    }
    // Returning true keeps Enter from going on to the window, where it would also move the focus.
    if (enter && o == m_lista) {
        chama(m_p.inclui);
        return true;
    }
    if (enter && o == m_selecao) {
        chama(m_p.elimina);
        return true;
    }
    return false;
}
