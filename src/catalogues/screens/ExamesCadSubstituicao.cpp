/*
 * Lets the user pick a destination exam for a substitution and lists the medical records that must
 * be adjusted by hand. In the first dialog a query fills the grid, the first or a clicked row is
 * copied into the destination panels, and confirma reads those panels, not the grid, before it
 * accepts. The second dialog has no database access: it shows the records handed to its
 * constructor and prints the same copies through SubstituicaoExames::relatorioFichas. Both build
 * their four coloured exam panels with the helpers below.
 */
#include "catalogues/screens/ExamesCadSubstituicao.h"

#include "catalogues/TiposExames.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/RegistryPesquisa.h"
#include "core/screens/Formulario.h"
#include "platform/common/Error.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/Edits.h"
#include "platform/grid/PagedQueryModel.h"
#include "platform/report/view/PreviewView.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace P = RegistryPesquisa;

namespace {
// Builds one of the framed labels that show an exam's code or description. The label has no parent
// yet; it gets one when its layout is installed in the dialog. Destination labels are white on
// red, so that they stand out from the origin.
QLabel* painel(const QString& nome, bool destino)
{
    auto* l = new QLabel;
    l->setObjectName(nome);
    l->setFrameShape(QFrame::Panel);
    // The object name decides the width: "pCodigoOrigem" gets at least 60 pixels, "pExameOrigem"
    // at least 320. A new panel name has to start with "pCodigo" to get the narrow form.
    l->setMinimumWidth(nome.startsWith(QLatin1String("pCodigo")) ? 60 : 320);
    if (destino)
        l->setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 0); color: rgb(255, 255, 255);"));
    return l;
}

// Lays out the origin pair above the destination pair, each with a caption across both columns.
// The grid has no owner on return, so the caller must add it to a layout; pai becomes the parent
// of the two captions.
QGridLayout* paineis(QWidget* pai, QLabel* cOrigem, QLabel* dOrigem, QLabel* cDestino, QLabel* dDestino)
{
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Exame Origem"), pai), 0, 0, 1, 2);
    g->addWidget(cOrigem, 1, 0);
    g->addWidget(dOrigem, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Exame Destino"), pai), 2, 0, 1, 2);
    g->addWidget(cDestino, 3, 0);
    g->addWidget(dDestino, 3, 1);
    return g;
}
} // namespace

// The widgets are created first and the signals connected after them. The first carrega must stay
// at the end, because it reads the search fields, fills the model and writes to the destination
// panels.
TfrmExamesCadSubstituicao::TfrmExamesCadSubstituicao(
    TDMBase& dm, const QString& Codigo_Origem, const QString& Descricao_Origem, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_origem(Codigo_Origem)
{
    setObjectName(QStringLiteral("TfrmExamesCadSubstituicao"));
    setWindowTitle(QStringLiteral("Cadastro de Exames - Substituição"));
    pCodigoOrigem = painel(QStringLiteral("pCodigoOrigem"), false);
    pExameOrigem = painel(QStringLiteral("pExameOrigem"), false);
    pCodigoDestino = painel(QStringLiteral("pCodigoDestino"), true);
    pExameDestino = painel(QStringLiteral("pExameDestino"), true);
    pCodigoOrigem->setText(Codigo_Origem);
    pExameOrigem->setText(Descricao_Origem);

    auto* v = new QVBoxLayout(this);
    v->addLayout(paineis(this, pCodigoOrigem, pExameOrigem, pCodigoDestino, pExameDestino));
    auto* busca = new QHBoxLayout;
    cbPesquisa = new QComboBox;
    cbPesquisa->setObjectName(QStringLiteral("cbPesquisa"));
    cbPesquisa->addItems({ QStringLiteral("Código"), QStringLiteral("Descrição") });
    mePesquisa = new QLineEdit;
    mePesquisa->setObjectName(QStringLiteral("mePesquisa"));
    zk::grid::upperCaseEntry(mePesquisa);
    auto* lp = new QLabel(QStringLiteral("Procura por:"));
    lp->setBuddy(cbPesquisa);
    auto* lt = new QLabel(QStringLiteral("Texto a procurar:"));
    lt->setBuddy(mePesquisa);
    busca->addWidget(lp);
    busca->addWidget(cbPesquisa);
    busca->addWidget(lt);
    busca->addWidget(mePesquisa, 1);
    v->addLayout(busca);
    m_modelo = new zk::grid::PagedQueryModel(dm.dbTolvane(), this);
    // The names in capitals are columns of V_TIPO_EXAME_LISTA. mostraDestino reads CODIGO and
    // DESCRICAO from the model by these names, so a rename has to be made there too.
    m_modelo->setColumns({ { QStringLiteral("CODIGO"), QStringLiteral("Código") },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição") },
        { QStringLiteral("RAZAO_CONVENIO"), QStringLiteral("Convenio") },
        { QStringLiteral("CODIGO_SERVICO"), QStringLiteral("Serviço") },
        { QStringLiteral("VALOR"), QStringLiteral("Valor"), {}, Qt::AlignRight | Qt::AlignVCenter } });
    dbgExames = new zk::grid::DataGrid;
    dbgExames->setObjectName(QStringLiteral("dbgExames"));
    dbgExames->setPagedModel(m_modelo);
    dbgExames->setMinimumSize(640, 300);
    v->addWidget(dbgExames, 1);
    auto* botoes = new QHBoxLayout;
    auto* bbOk = new QPushButton(QStringLiteral("&Ok"));
    bbOk->setObjectName(QStringLiteral("bbOk"));
    auto* bbCancela = new QPushButton(QStringLiteral("&Cancela"));
    bbCancela->setObjectName(QStringLiteral("bbCancela"));
    botoes->addStretch();
    botoes->addWidget(bbOk);
    botoes->addWidget(bbCancela);
    v->addLayout(botoes);

    connect(bbOk, &QPushButton::clicked, this, &TfrmExamesCadSubstituicao::confirma);
    connect(bbCancela, &QPushButton::clicked, this, &QDialog::reject);
    // Every change of the text runs the query again; the column chosen in cbPesquisa is read at
    // that moment.
    connect(mePesquisa, &QLineEdit::textChanged, this, [this] { carrega(); });
    connect(dbgExames, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { mostraDestino(i.row()); });
    carrega();
}

// Runs the list query for the selected company's complementary exams without the origin, narrowed
// by the search text if there is one. It ends by resetting the destination, so a choice made
// before a new search does not survive it.
void TfrmExamesCadSubstituicao::carrega()
{
    QVariantMap p = { { QStringLiteral("E"), m_dm.sessao().IdEmpresaSel }, { QStringLiteral("O"), m_origem },
        { QStringLiteral("S"), TiposExames::kComplementar } };
    QString sql = QStringLiteral("SELECT * FROM V_TIPO_EXAME_LISTA WHERE ID_EMPRESA = :E AND CODIGO_SERVICO = :S "
                                 "AND CODIGO <> :O");
    const QString texto = mePesquisa->text();
    const bool porDescricao = cbPesquisa->currentIndex() == 1;
    // Without a text the list is ordered by service and code. With one it is ordered by service
    // and description, whichever column is searched.
    QString ordem = QStringLiteral("CODIGO_SERVICO, CODIGO");
    if (!texto.isEmpty()) {
        // The two columns are compared differently: the description uses MaiusculaColacao, the
        // code plain Maiuscula.
        const P::Item item = porDescricao
            ? P::Item { QString(), QStringLiteral("DESCRICAO"), P::Comparacao::MaiusculaColacao }
            : P::Item { QString(), QStringLiteral("CODIGO"), P::Comparacao::Maiuscula };
        // The condition is built with the same map p that setQuery receives, so this must come
        // before the query is set. The text itself goes through padraoLike and is not pasted into
        // the SQL here.
        sql += QStringLiteral(" AND ") + P::condicaoPadrao(item, P::padraoLike(texto, true), p);
        ordem = QStringLiteral("CODIGO_SERVICO, DESCRICAO");
    }
    try {
        m_modelo->setQuery(sql + QStringLiteral(" ORDER BY ") + ordem, p);
    } catch (const zk::Error& e) {
        // After a failed query the old rows are dropped, so that no exam from the previous search
        // can be taken for a result of this one.
        m_modelo->clear();
        Dialogos::erro(e.message());
    }
    // The first row becomes the destination at once, so "&Ok" without a click takes it. An empty
    // result passes -1, which clears both panels and makes confirma refuse.
    mostraDestino(m_modelo->rowCount() > 0 ? 0 : -1);
}

void TfrmExamesCadSubstituicao::mostraDestino(int linha)
{
    // A negative row means no exam and empties the panel. The code is trimmed because confirma
    // compares it and hands it on; the description is shown as stored.
    pCodigoDestino->setText(
        linha < 0 ? QString() : m_modelo->value(linha, QStringLiteral("CODIGO")).toString().trimmed());
    pExameDestino->setText(linha < 0 ? QString() : m_modelo->value(linha, QStringLiteral("DESCRICAO")).toString());
}

// Accepts the dialog only with a destination that is filled and differs from the origin. On either
// refusal the dialog stays open and Codigo_Destino keeps its former value.
void TfrmExamesCadSubstituicao::confirma()
{
    const QString destino = pCodigoDestino->text().trimmed();
    if (destino.isEmpty()) {
        Dialogos::erro(QStringLiteral("Favor informar o código de destino."));
        return;
    }
    // Both sides are compared without outer blanks, so an origin "0123 " equals a destination
    // "0123" even where the query's own comparison told them apart.
    if (destino == m_origem.trimmed()) {
        Dialogos::erro(QStringLiteral("O código de origem e destino sâo iguais"));
        return;
    }
    // Set before accept, so that the caller finds the code as soon as the dialog has closed.
    Codigo_Destino = destino;
    accept();
}

// The texts and the list are copied into members, because imprime needs them long after the
// constructor's references may have ended.
TfrmAjusteFichasMens::TfrmAjusteFichasMens(const QString& codOrigem, const QString& descOrigem,
    const QString& codDestino, const QString& descDestino, const QList<SubstituicaoExames::FichaReparar>& fichas,
    QWidget* parent)
    : QDialog(parent)
    , m_codOrigem(codOrigem)
    , m_descOrigem(descOrigem)
    , m_codDestino(codDestino)
    , m_descDestino(descDestino)
    , m_fichas(fichas)
{
    setObjectName(QStringLiteral("TfrmAjusteFichasMens"));
    setWindowTitle(QStringLiteral("Fichas Médicas a serem ajustadas manualmente"));
    auto* v = new QVBoxLayout(this);
    QLabel* co = painel(QStringLiteral("pCodigoOrigem"), false);
    QLabel* eo = painel(QStringLiteral("pExameOrigem"), false);
    QLabel* cd = painel(QStringLiteral("pCodigoDestino"), true);
    QLabel* ed = painel(QStringLiteral("pExameDestino"), true);
    co->setText(codOrigem);
    eo->setText(descOrigem);
    cd->setText(codDestino);
    ed->setText(descDestino);
    v->addLayout(paineis(this, co, eo, cd, ed));
    // The table gets its final size here: one row for each record, none for an empty list. The 6
    // columns must agree with the header labels and with the values put together in the loop.
    dbgFichas = new QTableWidget(int(fichas.size()), 6);
    dbgFichas->setObjectName(QStringLiteral("dbgFichas"));
    dbgFichas->setHorizontalHeaderLabels({ QStringLiteral("Cliente"), QStringLiteral("Razão Social"),
        QStringLiteral("Empregado"), QStringLiteral("Nome"), QStringLiteral("Ficha"), QStringLiteral("Data Exame") });
    dbgFichas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgFichas->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int r = 0; r < fichas.size(); ++r) {
        const auto& f = fichas[r];
        // The order of these values is the column order of the header above; a new column has to
        // be added in both places and in the count.
        const QStringList valores = { QString::number(f.idCliente), f.razaoSocial, QString::number(f.idEmpregado),
            f.nome, QString::number(f.idFicha), f.dataExame.toString(QStringLiteral("dd/MM/yyyy")) };
        for (int c = 0; c < valores.size(); ++c)
            dbgFichas->setItem(r, c, new QTableWidgetItem(valores[c]));
    }
    dbgFichas->horizontalHeader()->setStretchLastSection(true);
    dbgFichas->setMinimumSize(700, 300);
    v->addWidget(dbgFichas, 1);
    auto* botoes = new QHBoxLayout;
    auto* bbImprime = new QPushButton(QStringLiteral("Im&prime"));
    bbImprime->setObjectName(QStringLiteral("bbImprime"));
    auto* fecha = new QPushButton(QStringLiteral("Fecha"));
    fecha->setObjectName(QStringLiteral("LMDButton1"));
    botoes->addStretch();
    botoes->addWidget(bbImprime);
    botoes->addWidget(fecha);
    v->addLayout(botoes);
    connect(bbImprime, &QPushButton::clicked, this, &TfrmAjusteFichasMens::imprime);
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
}

// Prints from the stored copies, not from the table's cells. An error in building or showing the
// report is displayed and leaves the dialog open.
void TfrmAjusteFichasMens::imprime()
{
    try {
        zk::report::showPreview(
            SubstituicaoExames::relatorioFichas(m_codOrigem, m_descOrigem, m_codDestino, m_descDestino, m_fichas),
            QStringLiteral("Fichas médicas para ajustes manual."));
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
}
