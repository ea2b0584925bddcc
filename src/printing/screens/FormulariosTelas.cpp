/*
 * Shared building blocks for the dialogs that print forms: the copies box, the button rows, the
 * client box, the employee grid and the preview with its error report. Changing the client runs
 * the caller's reload, for which carregaEmpregados refills the grid; the ticks then live in the
 * table until lista() reads them back. Widgets belong to the dialog they are built on, but the
 * GradeEmpregados object belongs to the caller, and the button and search handlers keep a
 * reference to it, so it must last as long as they can fire.
 */
#include "printing/screens/FormulariosTelas.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/ComboClientes.h"
#include "core/screens/Estilo.h"
#include "core/screens/NavegacaoTeclas.h"
#include "platform/common/Error.h"
#include "platform/report/view/PreviewView.h"
#include "printing/screens/HostFicha.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace FormulariosTelas {

// Returns what the preview answers, or false after a failure, which is logged and shown here, so
// callers needn't report it again.
bool mostra(FormulariosAvulsos::Preparado& p, const QString& titulo)
{
    const QString& modelo = p.modelo;
    QString causa;
    try {
        return zk::report::showPreview(FormulariosAvulsos::monta(p), titulo);
    } catch (const zk::Error& e) {
        // The operator gets the short message while the log gets the full text; a plain
        // std::exception has only one text, used for both.
        causa = e.message();
        ImpressaoFicha::registraErroImpressao(modelo, e.fullText());
    } catch (const std::exception& e) {
        causa = QString::fromLocal8Bit(e.what());
        ImpressaoFicha::registraErroImpressao(modelo, causa);
    }
    // The two-argument arg() fills both markers in one pass, so a "%1" inside the error text is
    // left alone.
    Dialogos::erro(QStringLiteral("Não foi possível imprimir o modelo %1: %2").arg(modelo, causa));
    return false;
}

// Only a validation error is handled here: after the message the whole text is selected, so the
// next key typed replaces it. Other exceptions go on to the caller.
std::optional<int> copias(QLineEdit* caixa)
{
    try {
        return FormulariosAvulsos::copias(caixa->text());
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message(), e.title());
        caixa->setFocus();
        caixa->selectAll();
    }
    return std::nullopt;
}

QLineEdit* caixaCopias(QDialog* tela, QFormLayout* form, const QString& inicial)
{
    auto* caixa = new QLineEdit(inicial, tela);
    caixa->setObjectName(QStringLiteral("edtQtdCopias"));
    caixa->setMaximumWidth(90);
    form->addRow(QStringLiteral("Quantidade de Cópias:"), caixa);
    return caixa;
}

std::optional<PedidoBranco> pedidoBranco(QLineEdit* caixaCopias, TDMBase& dm)
{
    // The copies are checked first, so a typing mistake costs no database read.
    const auto n = copias(caixaCopias);
    if (!n)
        return std::nullopt;
    PedidoBranco p;
    p.copias = *n;
    // A failed read gives nullopt as well, so a caller never receives a request whose clinic
    // wasn't loaded.
    if (!Dialogos::protege([&] {
            p.clinica = FormulariosAvulsos::carregaClinica(
                dm.dbTolvane(), dm.sessao().IdEmpresaSel, dm.sessao().IdUsuarioSel);
        }))
        return std::nullopt;
    return p;
}

// "Confirma" only runs the callback and leaves the dialog open, so several prints can follow one
// another; closing is up to "Fecha" or the callback itself.
void botoesConfirmaFecha(QDialog* tela, QBoxLayout* raiz, std::function<void()> confirma)
{
    auto* botoes = new QHBoxLayout;
    auto* bbConfirma = new QPushButton(QStringLiteral("&Confirma"), tela);
    bbConfirma->setObjectName(QStringLiteral("bbConfirma"));
    auto* bbFecha = new QPushButton(QStringLiteral("&Fecha"), tela);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    botoes->addStretch();
    botoes->addWidget(bbConfirma);
    botoes->addWidget(bbFecha);
    raiz->addLayout(botoes);
    QObject::connect(bbConfirma, &QPushButton::clicked, tela, std::move(confirma));
    QObject::connect(bbFecha, &QPushButton::clicked, tela, &QDialog::close);
}

// Here both buttons end the dialog, and the caller learns the choice from the result of exec().
void botoesConfirmaCancela(QDialog* tela, QBoxLayout* raiz)
{
    auto* botoes = new QHBoxLayout;
    auto* bbConfirma = new QPushButton(QStringLiteral("C&onfirma"), tela);
    bbConfirma->setObjectName(QStringLiteral("bbConfirma"));
    bbConfirma->setDefault(true);
    auto* bbCancela = new QPushButton(QStringLiteral("&Cancela"), tela);
    bbCancela->setObjectName(QStringLiteral("bbCancela"));
    botoes->addStretch();
    botoes->addWidget(bbConfirma);
    botoes->addWidget(bbCancela);
    raiz->addLayout(botoes);
    QObject::connect(bbConfirma, &QPushButton::clicked, tela, &QDialog::accept);
    QObject::connect(bbCancela, &QPushButton::clicked, tela, &QDialog::reject);
}

void concluiTela(QDialog* tela, QWidget* foco)
{
    NavegacaoTeclas::instala(tela);
    Geral::CriaFundo(tela);
    if (foco)
        foco->setFocus();
}

// The table is a child of `parent`, which deletes it. Turning off the edit triggers blocks typing
// in the cells but not the check boxes, which answer to the item flags set in mostra().
GradeEmpregados::GradeEmpregados(QWidget* parent)
    : m_grade(new QTableWidget(0, 3, parent))
{
    m_grade->setObjectName(QStringLiteral("dbgEmpregados"));
    m_grade->setHorizontalHeaderLabels(
        { QStringLiteral("Seleciona"), QStringLiteral("Código"), QStringLiteral("Nome") });
    m_grade->verticalHeader()->hide();
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->horizontalHeader()->setStretchLastSection(true);
    m_grade->setMinimumSize(560, 240);
}

void GradeEmpregados::mostra(const QVector<SelecaoEmpregados::Empregado>& empregados)
{
    // Row i shows entry i of m_empregados; procura() and lista() rely on that match, so the rows
    // mustn't be sorted or removed on their own. A new call replaces the old items, and their
    // ticks go with them.
    m_empregados = empregados;
    m_grade->setRowCount(m_empregados.size());
    for (int i = 0; i < m_empregados.size(); ++i) {
        const SelecaoEmpregados::Empregado& e = m_empregados.at(i);
        auto* sel = new QTableWidgetItem;
        sel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        sel->setCheckState(e.selecionado ? Qt::Checked : Qt::Unchecked);
        m_grade->setItem(i, 0, sel);
        m_grade->setItem(i, 1, new QTableWidgetItem(QString::number(e.idEmpregado)));
        m_grade->setItem(i, 2, new QTableWidgetItem(e.nome));
    }
}

void GradeEmpregados::marcaTodos(bool marcado)
{
    for (int i = 0; i < m_grade->rowCount(); ++i)
        m_grade->item(i, 0)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

void GradeEmpregados::procura(const QString& inicio)
{
    // A negative index means no match, and the current row then stays where it was.
    const int i = SelecaoEmpregados::procura(m_empregados, inicio);
    if (i >= 0)
        m_grade->setCurrentCell(i, 2);
}

QVector<SelecaoEmpregados::Empregado> GradeEmpregados::lista() const
{
    // The ticks are merged into a copy. With two employees loaded unticked and the second ticked
    // on screen, the result carries false and true, while m_empregados still holds false and
    // false.
    QVector<SelecaoEmpregados::Empregado> l = m_empregados;
    for (int i = 0; i < l.size() && i < m_grade->rowCount(); ++i)
        l[i].selecionado = m_grade->item(i, 0)->checkState() == Qt::Checked;
    return l;
}

// The caller must keep the returned object: dropping it leaves the table on screen but destroys
// what botoesSelecao and procuraEmMaiusculas refer to. Moving the pointer is fine, since the
// object's address doesn't change.
std::unique_ptr<GradeEmpregados> gradeEmpregados(QDialog* tela, QBoxLayout* raiz)
{
    auto* lEmpregados = new QLabel(QStringLiteral("Empregados"), tela);
    raiz->addWidget(lEmpregados);
    auto grade = std::make_unique<GradeEmpregados>(tela);
    lEmpregados->setBuddy(grade->grade());
    raiz->addWidget(grade->grade());
    return grade;
}

void botoesSelecao(
    QDialog* tela, QBoxLayout* raiz, GradeEmpregados& grade, const QString& rotuloFecha, std::function<void()> confirma)
{
    auto* botoes = new QHBoxLayout;
    auto* bbSelecionaTodos = new QPushButton(QStringLiteral("&Selecionar Todos"), tela);
    bbSelecionaTodos->setObjectName(QStringLiteral("bbSelecionaTodos"));
    auto* bbLimpaSelecao = new QPushButton(QStringLiteral("&Limpar Seleção"), tela);
    bbLimpaSelecao->setObjectName(QStringLiteral("bbLimpaSelecao"));
    auto* bbConfirma = new QPushButton(QStringLiteral("&Confirma"), tela);
    bbConfirma->setObjectName(QStringLiteral("bbConfirma"));
    auto* bbFecha = new QPushButton(rotuloFecha, tela);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    botoes->addWidget(bbSelecionaTodos);
    botoes->addWidget(bbLimpaSelecao);
    botoes->addStretch();
    botoes->addWidget(bbConfirma);
    botoes->addWidget(bbFecha);
    raiz->addLayout(botoes);
    QObject::connect(bbSelecionaTodos, &QPushButton::clicked, tela, [&grade] { grade.marcaTodos(true); });
    QObject::connect(bbLimpaSelecao, &QPushButton::clicked, tela, [&grade] { grade.marcaTodos(false); });
    QObject::connect(bbConfirma, &QPushButton::clicked, tela, std::move(confirma));
    QObject::connect(bbFecha, &QPushButton::clicked, tela, &QDialog::close);
}

void procuraEmMaiusculas(QLineEdit* caixa, GradeEmpregados& grade)
{
    // setText() emits textChanged again before it returns. Typing "an" in one paste sets "AN", the
    // nested call finds nothing to change and searches for "AN", and the outer call returns
    // without a second search.
    QObject::connect(caixa, &QLineEdit::textChanged, caixa, [caixa, &grade](const QString& t) {
        const QString maiusculas = t.toUpper();
        if (maiusculas != t) {
            caixa->setText(maiusculas);
            return;
        }
        grade.procura(t);
    });
}

// The box should be empty on entry: items are appended, while the index chosen at the end is a
// position in `clientes`. Filling and selecting can both emit currentIndexChanged, so handlers
// connected earlier through aoTrocarCliente would reload during the fill.
void preencheClientes(QComboBox* caixa, const QVector<SelecaoEmpregados::Opcao>& clientes, int atual)
{
    for (const SelecaoEmpregados::Opcao& o : clientes)
        caixa->addItem(o.nome, o.id);
    caixa->setCurrentIndex(SelecaoEmpregados::indiceDe(clientes, atual));
}

void aoTrocarCliente(QComboBox* caixa, TDMBase& dm, std::function<void()> recarrega)
{
    // The selection first, then what depends on it.
    Geral::LigaAoClienteSelecionado(caixa, dm);
    // Qt calls the handlers of a signal in the order they were connected; swapping the two
    // connections would let recarrega run while the previous client is still the selected one.
    QObject::connect(
        caixa, &QComboBox::currentIndexChanged, caixa, [recarrega = std::move(recarrega)] { recarrega(); });
}

// Without a client (id 0 or below) no query is made. In that case and after a failed read the grid
// is emptied, so it never keeps the employees of the client chosen before.
void carregaEmpregados(TDMBase& dm, int idCliente, GradeEmpregados& grade)
{
    QVector<SelecaoEmpregados::Empregado> empregados;
    Geral::Aguarde(QStringLiteral("Processando empregados..."));
    // protege holds back the exception, so the second Aguarde call and the refill below are
    // reached after a failure too.
    if (idCliente > 0)
        Dialogos::protege([&] { empregados = SelecaoEmpregados::empregados(dm.dbTolvane(), idCliente); });
    Geral::Aguarde(QString());
    grade.mostra(empregados);
}

// Lists every employee it is given and doesn't look at `selecionado`, so the caller passes just
// those to be confirmed.
ConfirmacaoEmpregados::ConfirmacaoEmpregados(const QString& titulo, const QString& texto,
    const QVector<SelecaoEmpregados::Empregado>& empregados, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(titulo);
    auto* raiz = new QVBoxLayout(this);
    auto* l = new QLabel(texto, this);
    l->setObjectName(QStringLiteral("lTexto"));
    l->setWordWrap(true);
    raiz->addWidget(l);
    auto* grade = new QTableWidget(empregados.size(), 2, this);
    grade->setObjectName(QStringLiteral("dbgEmpregados"));
    grade->setHorizontalHeaderLabels({ QStringLiteral("Código"), QStringLiteral("Nome") });
    grade->verticalHeader()->hide();
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->horizontalHeader()->setStretchLastSection(true);
    for (int i = 0; i < empregados.size(); ++i) {
        grade->setItem(i, 0, new QTableWidgetItem(QString::number(empregados.at(i).idEmpregado)));
        grade->setItem(i, 1, new QTableWidgetItem(empregados.at(i).nome));
    }
    grade->setMinimumSize(480, 220);
    raiz->addWidget(grade);
    botoesConfirmaCancela(this, raiz);
    Geral::CriaFundo(this);
}

bool confirmaEmpregados(QWidget* parent, const QString& objeto, const QString& titulo, const QString& texto,
    const QVector<SelecaoEmpregados::Empregado>& empregados)
{
    // exec() blocks until the dialog ends; Esc or closing the window counts as a refusal, the same
    // as "Cancela".
    ConfirmacaoEmpregados c(titulo, texto, empregados, parent);
    c.setObjectName(objeto);
    return c.exec() == QDialog::Accepted;
}

} // namespace FormulariosTelas
