/*
 * Runs the register of histories, each with an optional split in percentages over cost centres,
 * and the small dialog that edits one percentage. The split lives in m_rateio, which
 * processaHistorico() rebuilds from the database whenever another history is shown, an edit starts
 * or ends, or the "Rateio" choice changes during an edit. Double-clicking a row changes m_rateio
 * in memory alone. On saving, the rule given to the base screen passes m_rateio to H::grava
 * together with m_rateioGravado and m_carregado, the state read before the edit.
 */
#include "finance/screens/HistoricoCad.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "finance/CadastrosFinanceiro.h"
#include "platform/data/DataSet.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace P = RegistryPesquisa;
namespace H = Historicos;

// Edits a single percentage and hands it back through porcento(). The dialog stores nothing
// itself; the caller decides what to do with the number.
TfrmHistoricoCadPorcento::TfrmHistoricoCadPorcento(const QString& centroCustos, double porcento, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHistoricoCadPorcento"));
    setWindowTitle(QStringLiteral("Porcentagem de Rateio"));
    zk::grid::FormBuilder f(this);
    auto* centro = new QLabel(centroCustos);
    centro->setObjectName(QStringLiteral("lCentroCustos"));
    f.add(centro, QStringLiteral("Centro de Custos:"));
    dbePorcento = new QDoubleSpinBox;
    dbePorcento->setObjectName(QStringLiteral("dbePorcento"));
    // Not limited to a range: the save's total is the check.
    dbePorcento->setRange(-99999.99, 99999.99);
    dbePorcento->setDecimals(2);
    // Brazilian notation, so the decimal separator is a comma: twelve and a half reads 12,50.
    dbePorcento->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Set after the range on purpose: a new spin box stops at 99.99, so a value of 100 set earlier
    // would be cut to 99.99.
    dbePorcento->setValue(porcento);
    f.add(dbePorcento, QStringLiteral("Porcentagem:"));
    auto* botoes = new QDialogButtonBox;
    QPushButton* grava = botoes->addButton(QStringLiteral("&Grava"), QDialogButtonBox::AcceptRole);
    grava->setObjectName(QStringLiteral("bbGrava"));
    QPushButton* cancela = botoes->addButton(QStringLiteral("&Cancela"), QDialogButtonBox::RejectRole);
    cancela->setObjectName(QStringLiteral("bbCancela"));
    f.add(botoes, QString());
    // m_porcento is filled here and nowhere else, so leaving by any other way returns no value and
    // the caller keeps the old percentage.
    connect(grava, &QPushButton::clicked, this, [this] {
        m_porcento = dbePorcento->value();
        accept();
    });
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    NavegacaoTeclas::instala(this);
    dbePorcento->setFocus();
    // With the whole number selected, typing replaces it at once.
    dbePorcento->selectAll();
}

TfrmHistoricoCad::TfrmHistoricoCad(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmHistoricoCad"));
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Históricos");
    p.lista = CadastrosFinanceiro::listaDaEmpresa(
        QStringLiteral("HISTORICOS"), QStringLiteral("ID_HISTORICO"), dm.sessao().IdEmpresaSel);
    p.gerador = QStringLiteral("CODIGO_HISTORICO");
    p.itens = { { QStringLiteral("Código"), QStringLiteral("ID_HISTORICO"), P::Comparacao::MaiusculaColacao, true },
        { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), P::Comparacao::MaiusculaColacao } };
    p.itemInicial = 1;
    p.escolheItem = [](const QString& t) { return P::itemPorDigitos(t, 0, 1); };
    p.colunas
        = { { QStringLiteral("ID_HISTORICO"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
              { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), {}, Qt::AlignLeft, 420 } };
    p.direito = [this] { return m_dm.sessao().Direitos.VerifHistoricos; };
    p.eliminacao = Eliminacao::Comum;
    p.duploCliqueAltera = true;
    p.tituloVisualizador = QStringLiteral("Listagem de Historicos");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE HISTORICOS");
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("ID_HISTORICO")).toInt(); };
    // The function captures the screen, not copies, so it sees the members as they are at the
    // moment of saving. m_rateio, m_rateioGravado and m_carregado must therefore still belong to
    // the record in the form when it runs.
    p.regras.grava = [this](zk::data::Connection& c, const QVariantMap& v, bool incluindo) -> QVariant {
        return H::grava(c, empresa(), v, incluindo, m_carregado, m_rateio, m_rateioGravado);
    };
    p.regras.elimina = [this](zk::data::Connection& c, const QVariantMap& v) {
        H::elimina(c, empresa(), v.value(QStringLiteral("ID_HISTORICO")).toInt());
    };
    configura(std::move(p));

    Formulario f(binder(), areaManutencao(), conexao(), QStringLiteral("HISTORICOS"));
    dbeDescricao = f.text(
        { .name = "dbeDescricao", .column = "DESCRICAO", .label = "Descrição", .letters = zk::grid::Case::Upper });
    dbrgRateio = f.options({ .name = "dbrgRateio", .column = "RATEIO", .label = "Rateio:" },
        { { QStringLiteral("Não"), QStringLiteral("N") }, { QStringLiteral("Sim"), QStringLiteral("S") } });
    gbRateio = new QGroupBox(QStringLiteral("Rateio da Porcentagem de despesas por Centro de Custos"));
    gbRateio->setObjectName(QStringLiteral("gbRateio"));
    auto* v = new QVBoxLayout(gbRateio);
    dbgRateio = new QTableWidget(0, 2);
    dbgRateio->setObjectName(QStringLiteral("dbgRateio"));
    dbgRateio->setHorizontalHeaderLabels({ QStringLiteral("Centro de Custos"), QStringLiteral("Rateio %") });
    dbgRateio->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgRateio->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgRateio->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgRateio->verticalHeader()->hide();
    dbgRateio->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    dbgRateio->setMinimumSize(420, 200);
    v->addWidget(dbgRateio);
    lTotal = new QLabel;
    lTotal->setObjectName(QStringLiteral("lTotal"));
    v->addWidget(lTotal);
    f.add(gbRateio, QString());
    // Hidden until processaHistorico() finds a history whose RATEIO is S.
    gbRateio->hide();

    connect(dbgRateio, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { editaPorcento(linha); });
    // The box also changes when the form shows another record; that case is left to
    // aoCarregarRegistro(). During an edit, a change rebuilds the split from the stored rows, so
    // percentages typed but not saved are dropped.
    connect(dbrgRateio, &QComboBox::currentIndexChanged, this, [this] {
        if (editando())
            processaHistorico();
    });
    Geral::CriaFundo(this);
}

int TfrmHistoricoCad::empresa() const
{
    return m_dm.sessao().IdEmpresaSel;
}

void TfrmHistoricoCad::novoRegistro(zk::data::DataSet& ds)
{
    ds.setValue(QStringLiteral("ID_EMPRESA"), empresa());
    // A new history starts without a split, which keeps the group hidden until "Sim" is chosen.
    ds.setValue(QStringLiteral("RATEIO"), QStringLiteral("N"));
}

void TfrmHistoricoCad::aoIncluir()
{
    // A new history has no earlier values, so those of the last one edited must not reach
    // H::grava.
    m_carregado.clear();
    processaHistorico();
}

// Asks whether the history may be altered once the edit has begun, and cancels the edit when it
// may not. If the check itself fails there is no refusal text, so no message is shown here, but
// the edit is cancelled all the same.
void TfrmHistoricoCad::aoAlterar()
{
    const QString descricao = registro().value(QStringLiteral("DESCRICAO")).toString();
    std::optional<QString> recusa;
    if (!protege([&] { recusa = H::recusaAlteracao(conexao(), empresa(), descricao); }) || recusa) {
        if (recusa)
            Dialogos::erro(*recusa);
        cancela();
        return;
    }
    // The values as they were before the operator touched them, passed on to H::grava at the save.
    // They are recorded after the refusal check, so a refused edit does not replace them.
    m_carregado = { { QStringLiteral("DESCRICAO"), descricao },
        { QStringLiteral("RATEIO"), registro().value(QStringLiteral("RATEIO")) } };
    processaHistorico();
}

void TfrmHistoricoCad::aoCarregarRegistro()
{
    // During an edit the rebuild is skipped, because it would throw away the percentages already
    // typed.
    if (!editando())
        processaHistorico();
}

void TfrmHistoricoCad::aoMudarEstado(bool editando)
{
    // The parameter hides the method of the same name. On leaving the edit the split is read
    // again, so a cancelled edit loses its typed percentages and a saved one shows what was
    // stored.
    if (!editando)
        processaHistorico();
}

void TfrmHistoricoCad::processaHistorico()
{
    const bool ha = registro().isOpen() && (editando() || !registro().isEmpty());
    // A history being included has no code yet, so H::monta receives 0 for it.
    const int id = ha && !incluindo() ? registro().value(QStringLiteral("ID_HISTORICO")).toInt() : 0;
    // Both are emptied first, so with no record, or after a failed read, no split of the previous
    // history remains.
    m_rateio.clear();
    m_rateioGravado = {};
    if (ha)
        protege([&] { m_rateio = H::monta(conexao(), empresa(), id, &m_rateioGravado); });
    QString rateio;
    // During an edit the choice comes from the combo box, which holds what the operator has just
    // picked; otherwise it comes from the record, trimmed so that padding blanks do not spoil the
    // comparison with S.
    if (ha)
        rateio = editando() ? dbrgRateio->currentData().toString()
                            : registro().value(QStringLiteral("RATEIO")).toString().trimmed();
    gbRateio->setVisible(rateio == QLatin1String("S"));
    mostraRateio();
}

void TfrmHistoricoCad::mostraRateio()
{
    // Keeps the cursor where it was if that row still exists. With 3 rows, a previous row 2 is
    // kept, while 5 or -1 falls back to row 0.
    const int atual = dbgRateio->currentRow();
    dbgRateio->setRowCount(int(m_rateio.size()));
    for (int i = 0; i < m_rateio.size(); ++i) {
        dbgRateio->setItem(i, 0, new QTableWidgetItem(m_rateio[i].descricao));
        auto* p = new QTableWidgetItem(H::formata(m_rateio[i].centesimos));
        p->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        dbgRateio->setItem(i, 1, p);
    }
    if (!m_rateio.isEmpty())
        dbgRateio->setCurrentCell(atual >= 0 && atual < m_rateio.size() ? atual : 0, 0);
    // arg() replaces %1 and leaves the last percent sign as plain text. The total is computed from
    // m_rateio, so it includes percentages not yet saved.
    lTotal->setText(QStringLiteral("Total do Rateio: %1%").arg(H::formata(H::total(m_rateio))));
}

// Does nothing outside an edit or on a row that does not exist. The figure is converted from
// centesimos for the dialog and back again afterwards; a dialog closed without a value leaves the
// row unchanged.
void TfrmHistoricoCad::editaPorcento(int linha)
{
    if (!editando() || linha < 0 || linha >= m_rateio.size())
        return;
    TfrmHistoricoCadPorcento d(m_rateio[linha].descricao, H::emPorcento(m_rateio[linha].centesimos), this);
    d.exec();
    if (const auto p = d.porcento())
        m_rateio[linha].centesimos = H::emCentesimos(*p);
    mostraRateio();
    dbgRateio->setCurrentCell(linha, 0);
}

bool TfrmHistoricoCad::validaGravacao()
{
    return validaPelasRegras(
        [this] {
            H::valida(conexao(), empresa(), dbeDescricao->text(), dbrgRateio->currentData().toString(), m_rateio);
        },
        [this](const QString& campo) -> QWidget* {
            // A fault in the split leads to the table when it is showing, otherwise to the choice
            // box, since a hidden table cannot take the focus. The cast gives both branches a
            // common pointer type.
            if (campo == QLatin1String("RATEIO"))
                return gbRateio->isVisible() ? static_cast<QWidget*>(dbgRateio) : dbrgRateio;
            return dbeDescricao;
        });
}

// An empty string stands for no objection: value_or turns a missing refusal into it.
QString TfrmHistoricoCad::verificaEliminacao()
{
    return H::recusaEliminacao(conexao(), empresa(), registro().value(QStringLiteral("ID_HISTORICO")).toInt(),
        registro().value(QStringLiteral("DESCRICAO")).toString())
        .value_or(QString());
}

QWidget* TfrmHistoricoCad::primeiroCampo() const
{
    return dbeDescricao;
}
