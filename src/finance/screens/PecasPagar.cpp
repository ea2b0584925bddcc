/*
 * Builds the widgets and checks that the payables windows have in common. cadastro() ties a code
 * box to its register's picker and description; filtroCadastros() and FiltroCadastros::le() carry
 * criteria into the filter lists and back. The two period checks share g_conferindo, one flag for
 * the whole process, so a check started by a focus change inside another returns at once. The rest
 * are a grid, a button row, the calculator button and a helper that brings a window to the front.
 */
#include "finance/screens/PecasPagar.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/DatasDigitadas.h"
#include "core/screens/RegistryScreen.h"
#include "core/screens/chaves/ChavesFinanceiro.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FormBuilder.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QProcess>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableWidget>

namespace PecasPagar {

// The box keeps the describe and pick functions and calls them later, so dm, captured by
// reference, and pai must outlive it.
zk::grid::LookupBox* cadastro(zk::grid::FormBuilder& f, TDMBase& dm, QWidget* pai, Pagar::Cadastro qual,
    const QString& nome, const QString& rotulo, const QString& desconhecido, std::function<bool()> podeEscolher,
    int span)
{
    // Conta is the starting value, so its case below only breaks; a new register needs a case here
    // or it would open the accounts picker.
    const Telas::Chave<Telas::Nada, int>* chave = &Chaves::Contas;
    switch (qual) {
    case Pagar::Cadastro::Fornecedor:
        chave = &Chaves::Fornecedores;
        break;
    case Pagar::Cadastro::Historico:
        chave = &Chaves::Historicos;
        break;
    case Pagar::Cadastro::CentroCusto:
        chave = &Chaves::CentrosCusto;
        break;
    case Pagar::Cadastro::Conta:
        break;
    }
    const bool recusa = !desconhecido.isEmpty();
    zk::grid::Field campo;
    campo.name = QStringLiteral("edt") + nome;
    campo.label = rotulo;
    campo.length = 9;
    campo.span = rotulo.isEmpty() ? 1 : span;
    zk::grid::Lookup l;
    l.button = QStringLiteral("bb") + nome;
    l.description = QStringLiteral("l") + nome;
    // No value means an unknown code, an empty string a code with nothing to show. If code 999 is
    // not found, a box with a `desconhecido` message gets no value and refuses it; one without
    // gets an empty description.
    l.describe = [&dm, qual, recusa](const QString& codigo) -> std::optional<QString> {
        // toInt() gives 0 for blank or non-numeric text, so these, like zero and negatives, get an
        // empty description and are never looked up.
        if (codigo.toInt() <= 0)
            return QString();
        const auto d = Pagar::descricao(dm.dbTolvane(), dm.sessao().IdEmpresaSel, qual, codigo.toInt());
        return recusa ? d : d.value_or(QString());
    };
    // An empty string means nothing was picked: the picker was not allowed to open, was left
    // without a choice, or gave an id that is not positive.
    l.pick = [pai, chave, podeEscolher] {
        if (podeEscolher && !podeEscolher())
            return QString();
        const auto id = RegistryScreen::escolhe(*chave, pai);
        return id && *id > 0 ? QString::number(*id) : QString();
    };
    l.unknown = desconhecido;
    l.rightArrowPicks = true;
    return f.lookup(campo, l);
}

namespace {

const QString kTodos = QStringLiteral("Todos");

QComboBox* lista(
    zk::grid::FormBuilder& f, const char* nome, const char* rotulo, const QStringList& l, const QString& valor)
{
    QComboBox* c = f.options({ .name = nome, .label = rotulo }, zk::grid::Option::texts(QStringList { kTodos } + l));
    const int i = valor.isEmpty() ? -1 : c->findText(valor);
    c->setCurrentIndex(i < 0 ? 0 : i);
    return c;
}

QString escolhido(const QComboBox* c)
{
    return c->currentIndex() <= 0 ? QString() : c->currentText();
}

} // namespace

void FiltroCadastros::le(Pagar::Criterios& cr) const
{
    cr.fornecedor = escolhido(fornecedor);
    cr.conta = escolhido(conta);
    cr.centroCusto = escolhido(centroCusto);
    cr.historico = escolhido(historico);
}

FiltroCadastros filtroCadastros(zk::grid::FormBuilder& f, const Pagar::OpcoesFiltro& o, const Pagar::Criterios& cr)
{
    FiltroCadastros c;
    c.fornecedor = lista(f, "cbFornecedor", "Fornecedor", o.fornecedores, cr.fornecedor);
    c.conta = lista(f, "cbConta", "Conta", o.contas, cr.conta);
    c.centroCusto = lista(f, "cbCentro", "Centro de Custo", o.centrosCusto, cr.centroCusto);
    c.historico = lista(f, "cbHistorico", "Histórico", o.historicos, cr.historico);
    return c;
}

namespace {

// Giving the focus back makes the other box lose it, and its own check
// would take it again, for ever: only the check that started speaks.
bool g_conferindo = false;

const QString kInicialInvalida = QStringLiteral("Data Inicial Inválida");
const QString kFinalInvalida = QStringLiteral("Data Final Inválida");

bool ordem(zk::grid::DateEdit* inicial, zk::grid::DateEdit* final, bool saindoDaInicial)
{
    const QDate i = inicial->date(), f = final->date();
    // A missing date leaves the period open on that side, so there is no order to check; equal
    // dates pass as a one-day period.
    if (!i.isValid() || !f.isValid() || i <= f)
        return true;
    Dialogos::erro(saindoDaInicial ? QStringLiteral("Data Inicial maior que Data Final")
                                   : QStringLiteral("Data Final menor que Data Inicial"));
    Geral::FocaCampo(saindoDaInicial ? inicial : final);
    return false;
}

} // namespace

bool confereDatas(zk::grid::DateEdit* inicial, zk::grid::DateEdit* final, bool saindoDaInicial)
{
    // A box losing the focus as its window closes is not being left: no
    // message may come up over a window that is going.
    if (g_conferindo || inicial->window()->isHidden())
        return true;
    // Set before any message or focus change. Leaving the initial box with 10/05 against a final
    // 01/05 shows the error and moves the focus back; the final box then signals its own leaving,
    // and that nested call returns true at the test above. The guard restores the flag on every
    // way out.
    const QScopedValueRollback<bool> guarda(g_conferindo, true);
    const Geral::CaixaData deixada
        = saindoDaInicial ? Geral::CaixaData { inicial, kInicialInvalida } : Geral::CaixaData { final, kFinalInvalida };
    // Only the box being left has its text checked. The order is compared after that passes, so
    // one mistake gives one message.
    return Geral::DatasDigitadasValidas({ deixada }) && ordem(inicial, final, saindoDaInicial);
}

bool conferePeriodo(zk::grid::DateEdit* inicial, zk::grid::DateEdit* final)
{
    if (g_conferindo)
        return true;
    const QScopedValueRollback<bool> guarda(g_conferindo, true);
    return Geral::DatasDigitadasValidas({ { inicial, kInicialInvalida }, { final, kFinalInvalida } })
        && ordem(inicial, final, true);
}

QTableWidget* lista(const char* nome, const QStringList& titulos)
{
    auto* g = new QTableWidget(0, int(titulos.size()));
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// "Confirma" has ActionRole, which neither accepts nor rejects the dialog: `confirma` itself
// decides whether to close it, and a refused input can leave it open. With d as the context
// object, the connection ends when the dialog is destroyed.
void confirmaFecha(QDialog* d, QBoxLayout* v, std::function<void()> confirma)
{
    auto* botoes = new QDialogButtonBox;
    QPushButton* ok = botoes->addButton(QStringLiteral("Confirma"), QDialogButtonBox::ActionRole);
    ok->setObjectName(QStringLiteral("bbConfirma"));
    QPushButton* fecha = botoes->addButton(QStringLiteral("Fecha"), QDialogButtonBox::RejectRole);
    fecha->setObjectName(QStringLiteral("bbFecha"));
    v->addWidget(botoes);
    QObject::connect(ok, &QPushButton::clicked, d, std::move(confirma));
    QObject::connect(fecha, &QPushButton::clicked, d, &QDialog::reject);
}

void calculadora(QPushButton* b)
{
    b->setVisible(!Pagar::comandoCalculadora().isEmpty());
    // The command is read again at each click. It is passed whole as the program, with no
    // arguments, so a path with spaces works but options written after it would be taken as part
    // of the name. The detached process keeps running after this program ends.
    QObject::connect(
        b, &QPushButton::clicked, b, [] { QProcess::startDetached(Pagar::comandoCalculadora(), QStringList()); });
}

void voltaAFrente(QWidget& janela)
{
    if (!janela.isVisible())
        return;
    janela.raise();
    janela.activateWindow();
    // Lets the pending activation take effect before the caller opens its next message box. Other
    // queued events are handled here too, so the caller's state may change during this call.
    QCoreApplication::processEvents();
}

} // namespace PecasPagar
