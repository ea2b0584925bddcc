/*
 * Raises or replaces contract prices for a set of ticked clients in two steps.
 * TfrmContratosReajuste fills its grids once, in the constructor, and each Ok button gathers the
 * ticks, asks ReajusteContratos for a refusal text and, if there is none, opens
 * TfrmContratosReajusteSel with the choice. That second dialog works in percentage mode when its
 * exam list is empty and in typed-price mode otherwise, and its ok() makes the call that applies
 * the change. The two client grids and the exam list depend on row numbers, so rows must keep the
 * order in which they were filled.
 */
#include "contracts/screens/ContratosReajuste.h"

#include "contracts/screens/GradeMarcacao.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralTextos.h"
#include "core/screens/NavegacaoTeclas.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/grid/FormBuilder.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace R = ReajusteContratos;

namespace {

const QString kFalha
    = QStringLiteral("Ocorreram erros ao efetuar reajustes. Tente novamente ou consulte o administrador do sistema");

// Closes through reject(). In typed-price mode this is also the way out after a successful run,
// because ok() leaves that dialog open.
QToolButton* botaoFecha(QDialog* d)
{
    auto* fecha = new QToolButton(d);
    fecha->setObjectName(QStringLiteral("LMDButton1"));
    fecha->setText(QStringLiteral("X"));
    fecha->setToolTip(QStringLiteral("Fecha"));
    QObject::connect(fecha, &QToolButton::clicked, d, &QDialog::reject);
    return fecha;
}

// Push buttons inside a QDialog are auto-default, so Enter in a text field could click one of
// them. Turning that off keeps a readjustment from starting by accident.
QPushButton* botao(const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}

double numero(const QString& texto)
{
    return QString(texto).remove(u'.').replace(u',', u'.').toDouble();
}

// A tick list with its "Procurar:", "&Selecionar Todos" and "&Limpar Seleção".
QWidget* lista(QTableWidget* g, int colunaProcura, const char* sufixo)
{
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(g);
    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("Procurar:")));
    auto* procura = new QLineEdit;
    procura->setObjectName(QStringLiteral("edtProcura") + QString::fromLatin1(sufixo));
    h->addWidget(procura, 1);
    auto* todos = botao("bbTodos", QStringLiteral("&Selecionar Todos"));
    todos->setObjectName(QStringLiteral("bbTodos") + QString::fromLatin1(sufixo));
    auto* limpa = botao("bbLimpa", QStringLiteral("&Limpar Seleção"));
    limpa->setObjectName(QStringLiteral("bbLimpa") + QString::fromLatin1(sufixo));
    h->addWidget(todos);
    h->addWidget(limpa);
    v->addLayout(h);
    // textEdited fires on typing only, not on setText(), so writing the upper-case text back does
    // not call this again. The search gets the upper-case text directly and does not depend on
    // what the field shows.
    QObject::connect(procura, &QLineEdit::textEdited, g, [g, procura, colunaProcura](const QString& t) {
        const QString texto = t.toUpper();
        if (texto != t)
            procura->setText(texto);
        GradeMarcacao::procura(g, texto, colunaProcura);
    });
    QObject::connect(todos, &QPushButton::clicked, g, [g] { GradeMarcacao::marcaTodos(g, true); });
    QObject::connect(limpa, &QPushButton::clicked, g, [g] { GradeMarcacao::marcaTodos(g, false); });
    return w;
}

} // namespace

// Copies the choice it is given, so later ticks in the first dialog do not reach it. The clients
// are listed for reading only; the ids that ok() sends are kept in m_clientes, in the same order
// as the rows.
TfrmContratosReajusteSel::TfrmContratosReajusteSel(TDMBase& dm, const QList<std::pair<int, QString>>& clientes,
    double percentual, const QList<R::Exame>& exames, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_percentual(percentual)
    , m_exames(exames)
{
    setObjectName(QStringLiteral("frmContratosReajusteSel"));
    setWindowTitle(QStringLiteral("Rajuste de Contratos - Lançcamento de Valores"));
    auto* v = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    auto* gc = new QTableWidget(0, 2);
    gc->setObjectName(QStringLiteral("dbgClientes"));
    gc->setHorizontalHeaderLabels({ QStringLiteral("Código"), QStringLiteral("Razão Social") });
    gc->horizontalHeader()->setStretchLastSection(true);
    gc->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gc->verticalHeader()->hide();
    for (const auto& [id, nome] : clientes) {
        m_clientes << id;
        const int r = gc->rowCount();
        gc->insertRow(r);
        gc->setItem(r, 0, new QTableWidgetItem(QString::number(id)));
        gc->setItem(r, 1, new QTableWidgetItem(nome));
    }
    h->addWidget(gc, 1);
    // The empty exam list selects percentage mode: no price grid is built and m_gradeExames stays
    // null. Code that touches the grid has to make this same test first, as ok() does.
    if (m_exames.isEmpty()) {
        // The percentage is shown with a decimal comma and three places, so 5.5 reads "5,500 (%)".
        auto* nota = new QLabel(QStringLiteral("A porcentagem abaixo será aplicada em todos os valores\n"
                                               "dos exames complementares e clínicos.\n\n%1 (%)")
                                    .arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(percentual, 'f', 3)));
        nota->setObjectName(QStringLiteral("lPercentual"));
        h->addWidget(nota);
    } else {
        m_gradeExames = new QTableWidget(0, 3);
        m_gradeExames->setObjectName(QStringLiteral("dbgExames"));
        m_gradeExames->setHorizontalHeaderLabels(
            { QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Valor") });
        m_gradeExames->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        m_gradeExames->verticalHeader()->hide();
        for (const auto& e : m_exames) {
            const int r = m_gradeExames->rowCount();
            m_gradeExames->insertRow(r);
            for (int c = 0; c < 2; ++c) {
                auto* it = new QTableWidgetItem(c == 0 ? e.codigo : e.descricao);
                // Code and description are locked, which leaves the price in column 2 as the cell
                // to type in. That cell is created empty rather than left out, because ok() reads
                // item(r, 2) without a null check.
                it->setFlags(it->flags() & ~Qt::ItemIsEditable);
                m_gradeExames->setItem(r, c, it);
            }
            m_gradeExames->setItem(r, 2, new QTableWidgetItem);
        }
        h->addWidget(m_gradeExames, 1);
    }
    v->addLayout(h);
    auto* b = new QHBoxLayout;
    auto* bbOk = botao("bbOk", QStringLiteral("&Ok"));
    b->addStretch();
    b->addWidget(bbOk);
    b->addWidget(botaoFecha(this));
    v->addLayout(b);
    resize(820, 460);
    connect(bbOk, &QPushButton::clicked, this, &TfrmContratosReajusteSel::ok);
    NavegacaoTeclas::instala(this);
}

// Applies the change for the company selected in the session, through aplicaPercentual or
// aplicaValores depending on the mode. Each way out clears the wait message before a dialog
// appears. After an error the dialog stays open with what was typed, so the operator can correct
// it and press Ok again.
void TfrmContratosReajusteSel::ok()
{
    auto& c = m_dm.dbTolvane();
    const int empresa = m_dm.sessao().IdEmpresaSel;
    try {
        if (m_exames.isEmpty()) {
            R::aplicaPercentual(c, empresa, m_clientes, m_percentual, [](const QString& nome, int p) {
                Geral::Aguarde(QStringLiteral("Reajustando valores dos exames de ") + nome);
                Geral::AguardeProgresso(p);
            });
        } else {
            QList<R::Valor> valores;
            // Row r of the grid was built from m_exames[r], so the code comes from the list and
            // only the price from the cell. Sorting the grid would break this pairing and give
            // prices to the wrong exams.
            for (int r = 0; r < m_exames.size(); ++r)
                valores << R::Valor { m_exames[r].codigo, Moeda::fromTexto(m_gradeExames->item(r, 2)->text()) };
            Geral::Aguarde(QStringLiteral("Efetuando reajuste dos itens selecionados..."));
            R::aplicaValores(c, empresa, m_clientes, valores, [](int p) { Geral::AguardeProgresso(p); });
        }
    } catch (const zk::ValidationError& e) {
        // Caught ahead of zk::Error so that a validation message reaches the operator in its own
        // words; other errors are replaced by the general text in kFalha.
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
        return;
    } catch (const zk::Error&) {
        Geral::Aguarde(QString());
        Dialogos::erro(kFalha);
        return;
    }
    Geral::Aguarde(QString());
    Dialogos::mensagem(
        QStringLiteral("Atenção"), QStringLiteral("Reajustes efetuados com sucesso."), Dialogos::Icone::Informacao);
    // A percentage builds on the current prices, so a second Ok would raise them again: 10% twice
    // on 100,00 makes 121,00, not 120,00. Closing prevents that. Typed prices replace the old
    // ones, so that mode stays open for further corrections.
    if (m_exames.isEmpty())
        accept();
}

TfrmContratosReajuste::TfrmContratosReajuste(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmContratosReajuste"));
    setWindowTitle(QStringLiteral("Rajuste de Contratos - Seleção de Clientes e Exames"));
    auto* v = new QVBoxLayout(this);
    auto* abas = new QTabWidget;
    abas->setObjectName(QStringLiteral("pcReajuste"));
    v->addWidget(abas);
    for (int i = 0; i < 2; ++i) {
        QStringList titulos { QStringLiteral("Código"), QStringLiteral("Razão Social") };
        if (i == 0)
            titulos << QStringLiteral("CNPJ");
        // The titles given here start at grid column 1, because column 0 holds the tick. Code is
        // therefore in column 1 and name in column 2, which is why the searches and
        // clientesMarcados() use column 2.
        m_clientes[i] = GradeMarcacao::cria(this, QStringLiteral("dbgClientes%1").arg(i + 1), titulos);
        if (i == 0)
            m_clientes[i]->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    }
    m_exames = GradeMarcacao::cria(
        this, QStringLiteral("dbgExames"), { QStringLiteral("Código"), QStringLiteral("Descrição") });

    auto* porcentagem = new QWidget;
    {
        auto* pv = new QVBoxLayout(porcentagem);
        pv->addWidget(lista(m_clientes[0], 2, "1"), 1);
        auto* campos = new QWidget;
        zk::grid::FormBuilder f(campos, 4);
        edtPercentual = f.number({ .name = "edtPercentual", .label = "Reajuste (%)", .length = 6, .decimals = 3 });
        edtOriginal = f.number({ .name = "edtOriginal", .label = "Valor Original:", .length = 10, .decimals = 2 });
        edtOriginal->setText(QStringLiteral("10,00"));
        lReajuste = new QLabel;
        lReajuste->setObjectName(QStringLiteral("lReajuste"));
        lReajuste->setMinimumWidth(90);
        f.add(lReajuste, QStringLiteral("Reajuste:"));
        lReajustado = new QLabel;
        lReajustado->setObjectName(QStringLiteral("lReajustado"));
        lReajustado->setMinimumWidth(90);
        f.add(lReajustado, QStringLiteral("Valor Reajustado:"));
        pv->addWidget(campos);
        auto* h = new QHBoxLayout;
        auto* testar = botao("bbTestar", QStringLiteral("&Testar"));
        auto* ok = botao("bbOkPercentual", QStringLiteral("&Ok"));
        h->addStretch();
        h->addWidget(testar);
        h->addWidget(ok);
        pv->addLayout(h);
        // A trial on a sample value that changes nothing in the database. It uses the
        // R::reajustado function and shows the difference and the result: if 10,00 becomes 10,50,
        // the labels read 0,50 and 10,50. A sample that cannot be read as money leaves both labels
        // as they were.
        connect(testar, &QPushButton::clicked, this, [this] {
            const auto original = Moeda::fromTexto(edtOriginal->text());
            if (!original)
                return;
            const Moeda novo = R::reajustado(*original, numero(edtPercentual->text()));
            lReajuste->setText((novo - *original).toTexto());
            lReajustado->setText(novo.toTexto());
        });
        connect(ok, &QPushButton::clicked, this, &TfrmContratosReajuste::okPercentual);
    }
    abas->addTab(porcentagem, QStringLiteral("Por Porcentagem"));
    auto* valores = new QWidget;
    {
        auto* pv = new QVBoxLayout(valores);
        auto* h = new QHBoxLayout;
        h->addWidget(lista(m_clientes[1], 2, "2"), 1);
        h->addWidget(lista(m_exames, 2, "3"), 1);
        pv->addLayout(h, 1);
        auto* b = new QHBoxLayout;
        auto* ok = botao("bbOkValores", QStringLiteral("&Ok"));
        b->addStretch();
        b->addWidget(ok);
        pv->addLayout(b);
        connect(ok, &QPushButton::clicked, this, &TfrmContratosReajuste::okValores);
    }
    abas->addTab(valores, QStringLiteral("Por Valores"));
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(botaoFecha(this));
    v->addLayout(b);
    resize(1000, 620);

    Dialogos::protege([this] {
        auto& c = m_dm.dbTolvane();
        Geral::Aguarde(QStringLiteral("Processando clientes..."));
        for (const QSqlRecord& r : zk::data::Sql::rows(c,
                 QStringLiteral("SELECT ID_CLIENTE, RAZAO_SOCIAL, CNPJ_CPF FROM CLIENTE WHERE ATIVO = 'S' "
                                "ORDER BY RAZAO_SOCIAL")))
            for (int i = 0; i < 2; ++i) {
                // Both grids take their rows from the same record in the same pass, so a row
                // number means the same client in each. sincroniza() relies on this.
                QStringList textos { r.value(0).toString(), r.value(1).toString().left(70) };
                if (i == 0)
                    textos << r.value(2).toString();
                GradeMarcacao::adiciona(m_clientes[i], r.value(0).toString(), textos);
            }
        Geral::Aguarde(QStringLiteral("Processando Exames..."));
        m_listaExames = R::exames(c);
        // Rows are added in the order of m_listaExames, which lets okValores() go from a ticked
        // row back to its exam by index.
        for (const R::Exame& e : m_listaExames)
            GradeMarcacao::adiciona(m_exames, e.codigo + u'|' + e.tipoServico, { e.codigo, e.descricao });
        Geral::Aguarde(QString());
    });
    // One list of clients on both pages: a tick on one shows on the other.
    for (int i = 0; i < 2; ++i)
        connect(m_clientes[i], &QTableWidget::itemChanged, this, [this, i](QTableWidgetItem* it) {
            // Only the tick column is mirrored. The connection is made after both grids are
            // filled, since a change reported during the fill could ask for a row that the other
            // grid does not have yet.
            if (it->column() == 0)
                sincroniza(m_clientes[i], it->row());
        });
    NavegacaoTeclas::instala(this);
}

// Copies the tick of one row to the same row of the other client grid. Setting it there makes that
// grid report a change too, which would lead back here; m_sincronizando ends the exchange after
// one step.
void TfrmContratosReajuste::sincroniza(QTableWidget* de, int linha)
{
    if (m_sincronizando)
        return;
    m_sincronizando = true;
    QTableWidget* para = de == m_clientes[0] ? m_clientes[1] : m_clientes[0];
    para->item(linha, 0)->setCheckState(de->item(linha, 0)->checkState());
    m_sincronizando = false;
}

// Reads the first grid alone, which is enough because sincroniza() keeps the second one equal.
// Returns pairs of client id, from the row key, and name, ordered by Geral::MenorTexto instead of
// the database's own sort order. The stable sort leaves clients with equal names in grid order.
QList<std::pair<int, QString>> TfrmContratosReajuste::clientesMarcados() const
{
    QList<std::pair<int, QString>> l;
    const QTableWidget* g = m_clientes[0];
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, 0)->checkState() == Qt::Checked)
            l << std::pair { GradeMarcacao::chave(g, r).toInt(), g->item(r, 2)->text() };
    std::stable_sort(
        l.begin(), l.end(), [](const auto& a, const auto& b) { return Geral::MenorTexto(a.second, b.second); });
    return l;
}

// Starts percentage mode. A refusal text from recusaPercentual stops here with the ticks
// untouched; otherwise the second dialog gets an empty exam list, which is what tells it to use
// the percentage.
void TfrmContratosReajuste::okPercentual()
{
    const auto clientes = clientesMarcados();
    QList<int> ids;
    for (const auto& c : clientes)
        ids << c.first;
    const double p = numero(edtPercentual->text());
    if (const QString r = R::recusaPercentual(ids, p); !r.isEmpty()) {
        Dialogos::mensagem(QStringLiteral("Atenção"), r, Dialogos::Icone::Erro);
        return;
    }
    TfrmContratosReajusteSel d(m_dm, clientes, p, {}, this);
    d.exec();
}

void TfrmContratosReajuste::okValores()
{
    const auto clientes = clientesMarcados();
    QList<int> ids;
    for (const auto& c : clientes)
        ids << c.first;
    QList<R::Exame> exames;
    QStringList codigos;
    // The exam is taken from m_listaExames by row number, and the size test keeps the index inside
    // the list. Description and service type come along with the code, although recusaValores() is
    // given the codes only.
    for (int r = 0; r < m_exames->rowCount(); ++r)
        if (m_exames->item(r, 0)->checkState() == Qt::Checked && r < m_listaExames.size()) {
            exames << m_listaExames[r];
            codigos << m_listaExames[r].codigo;
        }
    if (const QString r = R::recusaValores(ids, codigos); !r.isEmpty()) {
        Dialogos::mensagem(QStringLiteral("Atenção"), r, Dialogos::Icone::Erro);
        return;
    }
    // The 0 stands in the percentage's place and is not used: with exams in the list, the dialog
    // applies typed prices.
    TfrmContratosReajusteSel d(m_dm, clientes, 0, exames, this);
    d.exec();
}
