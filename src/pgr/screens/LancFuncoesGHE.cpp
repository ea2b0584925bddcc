/*
 * Builds the editor of one exposure group (GHE) and the small dialog that asks for the CA of an
 * EPI being added. Two kinds of edit live side by side. The catalogue items, photos and
 * assessments go to the database as soon as the operator acts, and their lists are then read again
 * from it. The description, photo titles, free texts and function marks stay in the widgets until
 * Confirma writes them in one call, together with the state kept when the dialog loaded. Leaving
 * with Fecha therefore drops only this second kind. The list widgets and their backing lists share
 * row numbers, so each handler turns the current row into a code through the list last drawn.
 */
#include "pgr/screens/LancFuncoesGHE.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralPCMSO.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/Estilo.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "pgr/screens/AvaliacoesPGRTela.h"
#include "platform/common/Error.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace E = GHEEdicao;

namespace {

// Needs at least two titles, because column 1 is the one that stretches and Qt requires a section
// to exist before its resize mode is set. Cells are read-only and a single whole row is selected,
// which is what lets the handlers work from currentRow() alone.
QTableWidget* tabela(QWidget* pai, const QString& nome, const QStringList& titulos)
{
    auto* t = new QTableWidget(0, int(titulos.size()), pai);
    t->setObjectName(nome);
    t->setHorizontalHeaderLabels(titulos);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    return t;
}

// Redraws a table from its backing list and keeps the selection near where it was. comCA must
// match how the table was created: only the EPI tables have the third column that receives
// l.at(i).ca.
void preenche(QTableWidget* t, const QList<E::Item>& l, bool comCA)
{
    // Taken before setRowCount, since shrinking the table can move the current row or lose it.
    const int atual = t->currentRow();
    t->setRowCount(int(l.size()));
    for (int i = 0; i < l.size(); ++i) {
        t->setItem(i, 0, new QTableWidgetItem(QString::number(l.at(i).codigo)));
        t->setItem(i, 1, new QTableWidgetItem(l.at(i).descricao));
        if (comCA)
            t->setItem(i, 2, new QTableWidgetItem(l.at(i).ca));
    }
    // The old row is clamped to the new list. With row 4 selected in five rows, removing that item
    // leaves four and qBound(0, 4, 3) selects row 3; a table that had no selection (-1) gets row
    // 0. An empty list is skipped, because its upper bound would be -1, and the handlers then find
    // no current row.
    if (!l.isEmpty())
        t->setCurrentCell(qBound(0, atual, int(l.size()) - 1), 0);
}

// Suffixes of the widget object names, indexed by the same k that is cast to E::Tipo. The order
// must stay that of the enum, as it must for the other arrays indexed by k.
const char* const kNomes[] = { "EPI", "EPC", "Inst" };

} // namespace

// Only collects the CA and writes nothing: the caller runs exec(), reads ca() if the result is
// Accepted and does the write itself. The EPI is shown read-only for reference, and the field
// starts with the CA passed in, so accepting without typing keeps that one.
TfrmEPILancamentoPGR::TfrmEPILancamentoPGR(int idEpi, const QString& descricao, const QString& ca, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmEPILancamentoPGR"));
    setWindowTitle(QStringLiteral("PGR - Lançamento de EPIs"));
    auto* f = new QFormLayout(this);
    auto* epi = new QLineEdit(QString::number(idEpi) + QStringLiteral(" - ") + descricao, this);
    epi->setReadOnly(true);
    epi->setMinimumWidth(360);
    f->addRow(QStringLiteral("EPI"), epi);
    edtCA = new QLineEdit(ca, this);
    edtCA->setObjectName(QStringLiteral("edtCA"));
    edtCA->setMaxLength(20);
    f->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    f->addRow(QStringLiteral("CA"), edtCA);
    auto* barra = new QHBoxLayout;
    barra->addStretch();
    auto* grava = botaoBarra(this, barra, "bbGrava", QStringLiteral("&Grava"));
    auto* fecha = botaoBarra(this, barra, "bbFecha", QStringLiteral("&Fecha"));
    f->addRow(barra);
    connect(grava, &QPushButton::clicked, this, &QDialog::accept);
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
    Geral::CriaFundo(this);
}

// Returns the text as typed, without trimming, so an accepted empty field gives an empty CA and
// not a cancellation.
QString TfrmEPILancamentoPGR::ca() const
{
    return edtCA->text();
}

// Creates every page first and calls carrega at the end, because loading writes straight into the
// widgets and tables made here. A new field that carrega or confirma touches has to be created
// before that call.
TfrmPgr_LancFuncoes::TfrmPgr_LancFuncoes(TDMBase& dm, const PGR::GHE& ghe, const QString& setor, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_ghe(ghe)
    , m_setor(setor)
{
    setObjectName(QStringLiteral("TfrmPgr_LancFuncoes"));
    setWindowTitle(QStringLiteral("PGR - Lançamento de Funções no GHE"));
    setMinimumWidth(1100);
    auto* v = new QVBoxLayout(this);
    auto* cab = new QFormLayout;
    auto* lSetor = new QLabel(QString::number(ghe.idSetor) + QStringLiteral(" - ") + setor, this);
    lSetor->setObjectName(QStringLiteral("lSetor"));
    cab->addRow(QStringLiteral("Setor"), lSetor);
    edtDescricao = new QLineEdit(this);
    edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
    // The column holds 100 characters: a longer text could never be saved.
    edtDescricao->setMaxLength(E::kTamanhoDescricao);
    cab->addRow(QStringLiteral("Formatação (GHE) %1").arg(ghe.idGhe), edtDescricao);
    v->addLayout(cab);

    auto* abas = new QTabWidget(this);
    abas->setObjectName(QStringLiteral("pcGHE"));
    auto* pf = new QWidget(abas);
    auto* vf = new QVBoxLayout(pf);
    dbgFuncoes = tabela(pf, QStringLiteral("dbgFuncoes"), { QStringLiteral("Sel"), QStringLiteral("Função") });
    vf->addWidget(dbgFuncoes);
    abas->addTab(pf, QStringLiteral("Funções"));

    const QString titulosAba[] = { QStringLiteral("EPIs"), QStringLiteral("EPCs"), QStringLiteral("Inst. Trabalho") };
    // One pass builds the page of each item type: catalogue on the left, items of this GHE on the
    // right. k indexes the member arrays and t is the same number as an enum value, so pass 0 is
    // the EPI page, the only one with a CA column.
    for (int k = 0; k < 3; ++k) {
        const auto t = E::Tipo(k);
        auto* p = new QWidget(abas);
        auto* g = new QGridLayout(p);
        const bool comCA = t == E::Tipo::EPI;
        QStringList cols { QStringLiteral("Código"), QStringLiteral("Descrição") };
        if (comCA)
            cols << QStringLiteral("CA");
        const QString nome = QString::fromLatin1(kNomes[k]);
        g->addWidget(new QLabel(t == E::Tipo::Instrumento ? QStringLiteral("Inst. Trab. Cadastrados no Setor")
                                                          : QStringLiteral("Cadastrados"),
                         p),
            0, 0);
        g->addWidget(new QLabel(t == E::Tipo::Instrumento ? QStringLiteral("Inst. Trab. Lançados neste GHE")
                                                          : QStringLiteral("Lançados neste GHE"),
                         p),
            0, 1);
        m_catalogos[k] = tabela(p, QStringLiteral("dbgCatalogo") + nome, cols);
        m_lancados[k] = tabela(p, QStringLiteral("dbgLancados") + nome, cols);
        g->addWidget(m_catalogos[k], 1, 0);
        g->addWidget(m_lancados[k], 1, 1);
        // Instruments get no filter box, which is why carregaItens tests the pointer before
        // reading its text.
        if (t != E::Tipo::Instrumento) {
            m_filtros[k] = new QLineEdit(p);
            m_filtros[k]->setObjectName(QStringLiteral("edtFiltro") + nome);
            m_filtros[k]->setPlaceholderText(QStringLiteral("Filtro"));
            m_filtros[k]->setAccessibleName(QStringLiteral("Filtro"));
            g->addWidget(m_filtros[k], 2, 0);
            // Each change of the text queries the catalogue again, and only the left table is
            // redrawn, since the filter does not apply to the items already in the GHE. k and t
            // are captured by value because the loop variables are gone by the time the signal
            // fires.
            connect(m_filtros[k], &QLineEdit::textChanged, this, [this, k, t](const QString& s) {
                Dialogos::protege([&] { m_cat[k] = E::catalogo(m_dm.dbTolvane(), m_ghe, t, s); });
                preenche(m_catalogos[k], m_cat[k], k == 0);
            });
        }
        auto* barra = new QHBoxLayout;
        auto* inclui = new QPushButton(QStringLiteral("Inclui"), p);
        inclui->setObjectName(QStringLiteral("bbInclui") + nome);
        auto* elimina = new QPushButton(QStringLiteral("Elimina"), p);
        elimina->setObjectName(QStringLiteral("bbElimina") + nome);
        barra->addWidget(inclui);
        if (t == E::Tipo::Instrumento) {
            auto* todos = new QPushButton(QStringLiteral("Inclui Todos"), p);
            todos->setObjectName(QStringLiteral("bbIncluiTodosInst"));
            barra->addWidget(todos);
            connect(todos, &QPushButton::clicked, this, &TfrmPgr_LancFuncoes::incluiTodos);
        }
        barra->addWidget(elimina);
        if (t == E::Tipo::Instrumento) {
            auto* todos = new QPushButton(QStringLiteral("Elimina Todos"), p);
            todos->setObjectName(QStringLiteral("bbEliminaTodosInst"));
            barra->addWidget(todos);
            connect(todos, &QPushButton::clicked, this, &TfrmPgr_LancFuncoes::eliminaTodos);
        }
        barra->addStretch();
        static const char* const cadastros[][2] = { { "bbCadastroEPIs", "Cadastro de EPIs" },
            { "bbCadastroEPCs", "Cadastro de EPCs" }, { "bbCadastroSetores", "Cadastro de Setores" } };
        auto* cadastro = new QPushButton(QString::fromUtf8(cadastros[k][1]), p);
        cadastro->setObjectName(QString::fromLatin1(cadastros[k][0]));
        barra->addWidget(cadastro);
        connect(cadastro, &QPushButton::clicked, this, [this, t] { abreCadastro(t); });
        g->addLayout(barra, 3, 0, 1, 2);
        connect(inclui, &QPushButton::clicked, this, [this, t] { incluiItem(t); });
        connect(elimina, &QPushButton::clicked, this, [this, t] { eliminaItem(t); });
        // A double click does the same as the button under the lists: on the left it includes the
        // row, on the right it removes it.
        connect(m_catalogos[k], &QTableWidget::cellDoubleClicked, this, [this, t] { incluiItem(t); });
        connect(m_lancados[k], &QTableWidget::cellDoubleClicked, this, [this, t] { eliminaItem(t); });
        abas->addTab(p, titulosAba[k]);
    }

    auto* pa = new QWidget(abas);
    auto* va = new QVBoxLayout(pa);
    dbgAvaliacoes = tabela(
        pa, QStringLiteral("dbgAvaliacoes"), { QStringLiteral("Cód. Avaliação"), QStringLiteral("Local Avaliado") });
    va->addWidget(dbgAvaliacoes, 1);
    va->addWidget(new QLabel(AvaliacoesPGR::kNotaDataMedicao, pa));
    auto* ba = new QHBoxLayout;
    // Name, caption and handler of each button sit in one row, so another action needs a new row
    // here and a slot with no arguments.
    const struct {
        const char* nome;
        const char* texto;
        void (TfrmPgr_LancFuncoes::*acao)();
    } acoes[] = { { "bbIncluiAvaliacao", "&Inclui Avaliação", &TfrmPgr_LancFuncoes::incluiAvaliacao },
        { "bbAlteraAvaliacao", "&Altera Avaliação", &TfrmPgr_LancFuncoes::alteraAvaliacao },
        { "bbEliminaAvaliacao", "&Elimina Avaliação", &TfrmPgr_LancFuncoes::eliminaAvaliacao },
        { "bbTrocaGHEAvaliacao", "&Troca de GHE da Avaliação", &TfrmPgr_LancFuncoes::trocaGHEAvaliacao } };
    for (const auto& a : acoes) {
        auto* b = new QPushButton(QString::fromUtf8(a.texto), pa);
        b->setObjectName(QString::fromLatin1(a.nome));
        // A push button in a QDialog is auto-default unless told otherwise, and Enter in a line
        // edit could then press one of these.
        b->setAutoDefault(false);
        ba->addWidget(b);
        connect(b, &QPushButton::clicked, this, a.acao);
    }
    ba->addStretch();
    va->addLayout(ba);
    connect(dbgAvaliacoes, &QTableWidget::cellDoubleClicked, this, &TfrmPgr_LancFuncoes::alteraAvaliacao);
    abas->addTab(pa, QStringLiteral("Avaliações"));

    auto* pi = new QWidget(abas);
    auto* gi = new QGridLayout(pi);
    for (int s = 0; s < 3; ++s) {
        m_titulos[s] = new QLineEdit(pi);
        m_titulos[s]->setObjectName(QStringLiteral("edtTituloFoto%1").arg(s));
        m_titulos[s]->setMaxLength(60);
        m_titulos[s]->setAccessibleName(QStringLiteral("Título da imagem %1").arg(s + 1));
        m_fotos[s] = new QLabel(pi);
        m_fotos[s]->setObjectName(QStringLiteral("imgFoto%1").arg(s));
        m_fotos[s]->setFixedSize(240, 180);
        m_fotos[s]->setFrameShape(QFrame::Box);
        m_fotos[s]->setAlignment(Qt::AlignCenter);
        auto* abre = new QPushButton(QStringLiteral("Abre"), pi);
        abre->setObjectName(QStringLiteral("bbAbreFoto%1").arg(s));
        auto* limpa = new QPushButton(QStringLiteral("Limpa"), pi);
        limpa->setObjectName(QStringLiteral("bbLimpaFoto%1").arg(s));
        gi->addWidget(m_titulos[s], 0, s);
        gi->addWidget(m_fotos[s], 1, s);
        auto* h = new QHBoxLayout;
        h->addWidget(abre);
        h->addWidget(limpa);
        gi->addLayout(h, 2, s);
        connect(abre, &QPushButton::clicked, this, [this, s] { abreFoto(s); });
        connect(limpa, &QPushButton::clicked, this, [this, s] { limpaFoto(s); });
    }
    abas->addTab(pi, QStringLiteral("Imagens do Ambiente, Perigos e Riscos"));
    // Takes the member pointer by reference because the member itself has to be set: carrega fills
    // both memos and confirma reads them back.
    const auto texto = [abas](QPlainTextEdit*& m, const char* nome, const QString& titulo) {
        auto* p = new QWidget(abas);
        auto* vv = new QVBoxLayout(p);
        m = new QPlainTextEdit(p);
        m->setObjectName(QString::fromLatin1(nome));
        auto* l = new QLabel(titulo, p);
        l->setBuddy(m);
        vv->addWidget(l);
        vv->addWidget(m);
        abas->addTab(p, titulo);
    };
    texto(memInformacoes, "memInformacoes", QStringLiteral("informações Adicionais"));
    texto(memObsMapa, "memObsMapa", QStringLiteral("Observações para o Mapa de Risco"));
    v->addWidget(abas, 1);

    auto* barra = new QHBoxLayout;
    barra->addStretch();
    auto* bbConfirma = botaoBarra(this, barra, "bbConfirma", QStringLiteral("&Confirma"));
    auto* bbFecha = botaoBarra(this, barra, "bbFecha", QStringLiteral("Fecha"));
    v->addLayout(barra);
    // The dialog closes only when confirma returns true; after a refusal it stays open with
    // everything the operator typed.
    connect(bbConfirma, &QPushButton::clicked, this, [this] {
        if (confirma())
            accept();
    });
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    carrega();
    Geral::CriaFundo(this);
}

// Runs once, from the constructor. Besides the fields, E::carrega fills m_carregado, which is not
// touched again until confirma passes it back so that a change made meanwhile can be detected.
// Reloading it elsewhere without refreshing the fields would defeat that check.
void TfrmPgr_LancFuncoes::carrega()
{
    Dialogos::protege([&] {
        auto& c = m_dm.dbTolvane();
        const E::Dados d = E::carrega(c, m_ghe, &m_carregado);
        edtDescricao->setText(d.descricao);
        memInformacoes->setPlainText(d.informacoes);
        memObsMapa->setPlainText(d.obsMapa);
        for (int s = 0; s < 3; ++s)
            m_titulos[s]->setText(d.titulos[size_t(s)]);
        m_funcoes = E::funcoes(c, m_ghe);
    });
    // Row i of the table stands for m_funcoes.at(i). confirma depends on this, so the table must
    // not be sorted or filtered without changing both.
    dbgFuncoes->setRowCount(int(m_funcoes.size()));
    for (int i = 0; i < m_funcoes.size(); ++i) {
        auto* sel = new QTableWidgetItem;
        // The flags leave out ItemIsEditable: the operator can tick the box but not type in the
        // cell. The tick is only a mark on screen until confirma collects it.
        sel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        sel->setCheckState(m_funcoes.at(i).marcada ? Qt::Checked : Qt::Unchecked);
        dbgFuncoes->setItem(i, 0, sel);
        dbgFuncoes->setItem(i, 1, new QTableWidgetItem(m_funcoes.at(i).descricao));
    }
    carregaItens();
    mostraFotos();
    carregaAvaliacoes();
}

// Reads the catalogue and the included items of the three types again, whichever one changed, and
// then redraws the six tables. The current filter text is applied again, so a filtered catalogue
// stays filtered after an inclusion or a removal.
void TfrmPgr_LancFuncoes::carregaItens()
{
    Dialogos::protege([&] {
        auto& c = m_dm.dbTolvane();
        for (int k = 0; k < 3; ++k) {
            m_cat[k] = E::catalogo(c, m_ghe, E::Tipo(k), m_filtros[k] ? m_filtros[k]->text() : QString());
            m_lan[k] = E::lancados(c, m_ghe, E::Tipo(k));
        }
    });
    for (int k = 0; k < 3; ++k) {
        preenche(m_catalogos[k], m_cat[k], k == 0);
        preenche(m_lancados[k], m_lan[k], k == 0);
    }
}

// Shows what the database holds, not the file just picked, so after a failed write the previous
// photo is still the one displayed.
void TfrmPgr_LancFuncoes::mostraFotos()
{
    for (int s = 0; s < 3; ++s) {
        // Declared inside the loop so that each slot starts from a null image; otherwise a slot
        // without a photo could show the one before it.
        QImage img;
        Dialogos::protege([&] { img = E::foto(m_dm.dbTolvane(), m_ghe, s); });
        if (img.isNull())
            m_fotos[s]->clear();
        else
            m_fotos[s]->setPixmap(QPixmap::fromImage(img).scaled(m_fotos[s]->size(), Qt::KeepAspectRatio));
    }
}

// Adds the selected catalogue row to the GHE and saves it at once. The checks go from cheap to
// costly: a row must be selected, the GHE must have hazards, and an EPI must not be there yet.
// Only then is the operator asked for a CA.
void TfrmPgr_LancFuncoes::incluiItem(E::Tipo t)
{
    const int k = int(t);
    static const QString vazios[] = { QStringLiteral("Arquivo vazio. Não existem EPIs cadastrados"),
        QStringLiteral("Arquivo vazio. Não existem EPCs cadastrados"),
        QStringLiteral("Arquivo vazio. Não existem Inst. Trab. cadastrados") };
    const int i = m_catalogos[k]->currentRow();
    // Also catches the empty catalogue, including one emptied by the filter, where currentRow() is
    // -1.
    if (i < 0 || i >= m_cat[k].size()) {
        Dialogos::erro(vazios[k]);
        return;
    }
    const E::Item item = m_cat[k].at(i);
    try {
        auto& c = m_dm.dbTolvane();
        // Thrown rather than shown here, so that this refusal and the errors of the write reach
        // the operator through the same catch and are followed by the same reload.
        if (!E::temPerigos(c, m_ghe))
            throw zk::ValidationError(E::semPerigo(t));
        QString ca;
        if (t == E::Tipo::EPI) {
            // Tested before the CA is requested, so the operator does not fill in a dialog for an
            // EPI that will be refused.
            if (E::itens(c, m_ghe, t).contains(item.codigo))
                throw zk::ValidationError(E::jaLancado(t));
            // The optional separates cancelling (no value, nothing is written) from accepting an
            // empty CA (a value, the item is included). Testing the string for emptiness would
            // merge the two cases.
            std::optional<QString> r;
            // pedeCA, when set, takes the place of the dialog and must follow the same convention
            // for cancelling.
            if (pedeCA) {
                r = pedeCA(item);
            } else {
                TfrmEPILancamentoPGR d(item.codigo, item.descricao, item.ca, this);
                if (d.exec() == QDialog::Accepted)
                    r = d.ca();
            }
            if (!r)
                return;
            ca = *r;
        }
        E::incluiItem(c, m_ghe, t, item.codigo, ca);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    carregaItens();
}

// Removes the selected item of this GHE at once, without asking. The code comes from m_lan, which
// has to match the table on screen; the reload at the end keeps it so, even after a failure.
void TfrmPgr_LancFuncoes::eliminaItem(E::Tipo t)
{
    const int k = int(t);
    const int i = m_lancados[k]->currentRow();
    if (i < 0 || i >= m_lan[k].size()) {
        Dialogos::erro(t == E::Tipo::Instrumento ? QStringLiteral("Arquivo vazio.") : QStringLiteral("Arquivo vazio"));
        return;
    }
    try {
        E::eliminaItem(m_dm.dbTolvane(), m_ghe, t, m_lan[k].at(i).codigo);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    carregaItens();
}

// Includes the instruments in one call, under the same condition as a single inclusion: the GHE
// must have hazards.
void TfrmPgr_LancFuncoes::incluiTodos()
{
    try {
        if (!E::temPerigos(m_dm.dbTolvane(), m_ghe))
            throw zk::ValidationError(E::semPerigo(E::Tipo::Instrumento));
        Geral::Aguarde(QStringLiteral("Incluindo Instrumentos de Trabalho..."));
        E::incluiTodosInstrumentos(m_dm.dbTolvane(), m_ghe);
        Geral::Aguarde(QString());
    } catch (const zk::Error& e) {
        // Repeated here because an exception jumps over the call at the end of the try. It comes
        // before the error is shown, so the message does not appear under the waiting notice.
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
    }
    carregaItens();
}

// Unlike the inclusion, removal does not depend on the GHE having hazards, and it starts without a
// question.
void TfrmPgr_LancFuncoes::eliminaTodos()
{
    try {
        Geral::Aguarde(QStringLiteral("Eliminando Instrumentos de Trabalho..."));
        E::eliminaTodosInstrumentos(m_dm.dbTolvane(), m_ghe);
        Geral::Aguarde(QString());
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
    }
    carregaItens();
}

// Opens the registry that feeds the catalogue of this page and then reads the lists again, since
// items may have been added or changed there.
void TfrmPgr_LancFuncoes::abreCadastro(E::Tipo t)
{
    const Rights& d = m_dm.sessao().Direitos;
    if (t == E::Tipo::Instrumento) {
        // The sector registry keeps the sector's instruments; it reads the
        // client's PCMSO context as the scope screen leaves it.
        Dialogos::protege([&] { Geral2::ContextoPCMSO(m_dm.dbTolvane(), m_ghe.revisao.idCliente); });
        Telas::abre(Chaves::SetoresCliente, m_ghe.revisao.idCliente, this);
    } else {
        // EPIs and EPCs have separate rights, so an operator may be let into one registry and
        // refused the other. A refusal returns before the reload because nothing can have changed.
        if (!(t == E::Tipo::EPI ? d.VerifEPI : d.VerifEPC)) {
            Dialogos::erro(QStringLiteral("Acesso Negado"));
            return;
        }
        Telas::abre(t == E::Tipo::EPI ? Chaves::Epis : Chaves::Epcs, this);
    }
    carregaItens();
}

// Reads an image file and stores it in the given slot (0 to 2) immediately, without waiting for
// Confirma. An empty path means the choice was cancelled and leaves the stored photo alone.
void TfrmPgr_LancFuncoes::abreFoto(int slot)
{
    const QString arquivo = escolheArquivo ? escolheArquivo()
                                           : QFileDialog::getOpenFileName(this, QString(), QString(),
                                               QStringLiteral("Arquivo de Imagem (*.jpg);;Arquivo de imagem(*.jpeg)"));
    if (arquivo.isEmpty())
        return;
    Geral::Aguarde(QStringLiteral("Abrindo imagem..."));
    QImageReader leitor(arquivo);
    const QImage img = leitor.read();
    // A null image must stop here: limpaFoto clears a slot by passing a null QImage to the same
    // gravaFoto, so an unreadable file would otherwise be handled as a request to clear.
    if (img.isNull()) {
        Geral::Aguarde(QString());
        Dialogos::erro(QStringLiteral("Erro ao tentar ler arquivo de imagem"));
        return;
    }
    try {
        E::gravaFoto(m_dm.dbTolvane(), m_ghe, slot, img);
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
    }
    Geral::Aguarde(QString());
    mostraFotos();
}

// Clears the slot by saving a null image. The title is a separate field and remains until it is
// edited and confirmed.
void TfrmPgr_LancFuncoes::limpaFoto(int slot)
{
    try {
        Geral::Aguarde(QStringLiteral("Limpando imagem..."));
        E::gravaFoto(m_dm.dbTolvane(), m_ghe, slot, QImage());
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
    }
    Geral::Aguarde(QString());
    mostraFotos();
}

// Gathers the fields held only on screen and writes them together with m_carregado. Returns true
// only when the write succeeded, and each failure returns false so that the dialog stays open.
// Handlers are tried in order, so the specific error types must stay above zk::Error, which would
// otherwise take them first.
bool TfrmPgr_LancFuncoes::confirma()
{
    E::Dados d;
    d.descricao = edtDescricao->text();
    d.informacoes = memInformacoes->toPlainText();
    d.obsMapa = memObsMapa->toPlainText();
    for (int s = 0; s < 3; ++s)
        d.titulos[size_t(s)] = m_titulos[s]->text();
    // Holds the full set of ticked functions, not the difference from what was loaded. With codes
    // 7, 12 and 30 listed and the first and last ticked, the list is 7, 30. item(i, 0) exists for
    // each row because carrega creates one.
    QList<int> marcadas;
    for (int i = 0; i < m_funcoes.size(); ++i)
        if (dbgFuncoes->item(i, 0)->checkState() == Qt::Checked)
            marcadas << m_funcoes.at(i).codigo;
    try {
        E::confirma(m_dm.dbTolvane(), m_ghe, d, marcadas, m_carregado);
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message(), e.title());
        // The error names the field it refers to; the description is the only one that gets the
        // focus back.
        if (e.field() == QLatin1String("DESCRICAO"))
            edtDescricao->setFocus();
        return false;
    } catch (const zk::ConflictError& e) {
        // Another desk confirmed this GHE meanwhile: its change stays, and
        // the operator reopens the editor to see it.
        Dialogos::erro(e.message());
        return false;
    } catch (const zk::Error& e) {
        Dialogos::erro(QStringLiteral("Ocorreram erros, tente novamente !!!\n\n") + e.message());
        return false;
    }
    return true;
}

// Reloads the assessments and selects row linha, clamped to the list. After deleting row 2 of
// three, two remain and qBound(0, 2, 1) selects row 1.
void TfrmPgr_LancFuncoes::carregaAvaliacoes(int linha)
{
    // Emptied before the read, so a failed query cannot leave earlier rows in the list.
    m_avaliacoes.clear();
    Dialogos::protege([&] { m_avaliacoes = AvaliacoesPGR::lista(m_dm.dbTolvane(), m_ghe); });
    dbgAvaliacoes->setRowCount(int(m_avaliacoes.size()));
    for (int i = 0; i < m_avaliacoes.size(); ++i) {
        dbgAvaliacoes->setItem(i, 0, new QTableWidgetItem(QString::number(m_avaliacoes.at(i).id)));
        dbgAvaliacoes->setItem(i, 1, new QTableWidgetItem(m_avaliacoes.at(i).local));
    }
    if (!m_avaliacoes.isEmpty())
        dbgAvaliacoes->setCurrentCell(qBound(0, linha, int(m_avaliacoes.size()) - 1), 0);
}

// Runs the assessment editor modally and ignores its result: the callers reload the list whichever
// way it was closed. The description passed is the text on screen, which may not be confirmed yet.
void TfrmPgr_LancFuncoes::abreAvaliacao(int id, bool inclusao)
{
    TfrmPGRAvaliacoes f(m_dm, m_ghe, id, inclusao, m_setor, edtDescricao->text(), this);
    f.exec();
}

// The assessment is created in the database first, and the editor then opens on its id with the
// inclusion flag set. Both handlers return, so the editor never opens with the initial id 0.
void TfrmPgr_LancFuncoes::incluiAvaliacao()
{
    int id = 0;
    try {
        id = AvaliacoesPGR::inclui(m_dm.dbTolvane(), m_ghe);
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message(), e.title());
        return;
    } catch (const zk::Error& e) {
        Dialogos::erro(AvaliacoesPGR::kErroInclusao + QStringLiteral("\n") + e.message());
        return;
    }
    abreAvaliacao(id, true);
    carregaAvaliacoes();
}

// Serves the button and the double click. With no row selected it does nothing, and afterwards it
// returns to the same row.
void TfrmPgr_LancFuncoes::alteraAvaliacao()
{
    const int i = dbgAvaliacoes->currentRow();
    if (i < 0 || i >= m_avaliacoes.size())
        return;
    abreAvaliacao(m_avaliacoes.at(i).id, false);
    carregaAvaliacoes(i);
}

void TfrmPgr_LancFuncoes::eliminaAvaliacao()
{
    const int i = dbgAvaliacoes->currentRow();
    if (i < 0 || i >= m_avaliacoes.size())
        return;
    // No is the default button, and any answer other than Sim leaves the assessment in place.
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), AvaliacoesPGR::kPerguntaElimina, Dialogos::Icone::Aviso,
            { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
        != Dialogos::Botao::Sim)
        return;
    try {
        AvaliacoesPGR::elimina(m_dm.dbTolvane(), m_ghe, m_avaliacoes.at(i).id);
    } catch (const zk::Error& e) {
        Dialogos::erro(AvaliacoesPGR::kErroEliminacao + QStringLiteral("\n") + e.message());
    }
    // Runs after a failure too, so the table shows what is really stored; passing i keeps the
    // selection next to the deleted row.
    carregaAvaliacoes(i);
}

// Sector and group are passed as "code - name" texts, again with the description as it is on
// screen. The list is reloaded without a row to return to, because a moved assessment no longer
// belongs to this GHE.
void TfrmPgr_LancFuncoes::trocaGHEAvaliacao()
{
    TfrmPGRAvaliacaoTrocaSetor d(m_dm, m_ghe, QStringLiteral("%1 - %2").arg(m_ghe.idSetor).arg(m_setor),
        QStringLiteral("%1 - %2").arg(m_ghe.idGhe).arg(edtDescricao->text()), this);
    d.exec();
    carregaAvaliacoes();
}
