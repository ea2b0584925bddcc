/*
 * Keeps the absences of the current client: the first class is the registry screen, the second the
 * small dialog that records the return. The screen replaces the pattern's list with its own query,
 * which joins the employee's name, and saves and deletes through the Absenteismo rules. The
 * departure hour is not bound to a column, so it is carried by hand when a row loads, is edited
 * and is saved. baixa() opens the return dialog for the current row, and then the list is read
 * again. Both classes keep the row as it was loaded and hand it back when saving.
 */
#include "scheduling/screens/AbsentMovimentacao.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesAgendamento.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "core/screens/chaves/ChavesEmpregados.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/PagedQueryModel.h"
#include "scheduling/screens/AbsentCadastros.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace P = RegistryPesquisa;
namespace Sql = zk::data::Sql;
using Absenteismo::Tabela;

namespace {

// Returned absences in dark green on white, open ones in white on red.
class CoresAusencias : public QStyledItemDelegate {
public:
    // The model is held by reference and must outlive the delegate.
    CoresAusencias(zk::grid::PagedQueryModel& m, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_m(m)
    {
    }
    // Runs for every cell painted, so the whole row takes the colours, whichever columns the grid
    // shows.
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        // A selected row keeps the style's own colours, so the selection stays visible.
        if (o->state & QStyle::State_Selected)
            return;
        // DATA_RETORNO is not a column of the grid, but it must be in the query: pesquisa()
        // selects it for this test. A null date is invalid and marks the absence as open.
        const bool retornou = m_m.value(i.row(), QStringLiteral("DATA_RETORNO")).toDate().isValid();
        o->backgroundBrush = retornou ? QColor(Qt::white) : QColor(0xC0, 0, 0);
        o->palette.setColor(QPalette::Text, retornou ? QColor(0, 128, 0) : QColor(Qt::white));
    }

private:
    zk::grid::PagedQueryModel& m_m;
};

// The lookups return an empty text for a code they don't find; the code fields need that told
// apart from a real description.
std::optional<QString> descricaoOuNada(const QString& d)
{
    if (d.isEmpty())
        return std::nullopt;
    return d;
}

// The mask lets digits through without regard to their range, so "27:80" can be typed;
// horaValida() is the judge of the hour. The widths are set around the five characters of "00:00".
QLineEdit* caixaHora(QWidget* pai, const char* nome)
{
    auto* h = new QLineEdit(pai);
    h->setObjectName(QString::fromLatin1(nome));
    h->setInputMask(QStringLiteral("99:99"));
    h->setText(QStringLiteral("00:00"));
    h->setMinimumWidth(zk::grid::FormBuilder::widthFor(h, 6, true));
    h->setMaximumWidth(zk::grid::FormBuilder::widthFor(h, 8, true));
    return h;
}

} // namespace

TfrmAbsent_Movimentacao::TfrmAbsent_Movimentacao(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("TfrmAbsent_Movimentacao"));
    Parametros p;
    p.titulo = QStringLiteral("Absenteísmo - Movimentação");
    p.lista.tabela = QStringLiteral("ABSENTEISMO_MOVIMENT");
    p.lista.chave = { QStringLiteral("ID_ABSENTEISMO") };
    p.lista.condicoesFixas = QStringLiteral("ID_CLIENTE = :CLIENTE");
    // The client's id is taken once, as the screen is built, and limits the pattern's list to that
    // client's absences.
    p.lista.parametros = { { QStringLiteral("CLIENTE"), dm.cliente().id() } };
    p.gerador = QStringLiteral("CODIGO_ABSENTEISMO_MOV");
    // The search is the screen's own (by the employee's name, pesquisa()); the
    // item names a column of the table for the pattern's first, plain list.
    p.itens = { { QStringLiteral("Nome"), QStringLiteral("ID_EMPREGADO"), P::Comparacao::Simples, true } };
    p.colunas
        = { { QStringLiteral("ID_ABSENTEISMO"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
              { QStringLiteral("NOME"), QStringLiteral("Nome"), {}, {}, 420 },
              { QStringLiteral("DOENCA_CID10"), QStringLiteral("Cid10") } };
    p.eliminacao = Eliminacao::Comum;
    p.perguntaEliminacao = QStringLiteral("Confirma Eliminação do Registro?");
    p.tituloVisualizador = QStringLiteral("Absenteísmo - Movimentação");
    p.impressaoPropria = [this] { Telas::abre(Chaves::ImpressaoAbsenteismo, this); };
    p.pesquisaPropria = [this] { pesquisa(); };
    // An inclusion goes with key 0 and no earlier row; a change goes with m_carregado, the row
    // that aoAlterar() read when the change began. The client's id comes from the data module and
    // not from the form's values.
    p.regras.grava = [this](zk::data::Connection& c, const QVariantMap& v, bool incluindo) -> QVariant {
        Absenteismo::Movimento m = Absenteismo::movimento(v);
        if (incluindo)
            m.idAbsenteismo = 0; // the rules take the key from the generator
        return Absenteismo::grava(c, m_dm.cliente().id(), m, incluindo ? QVariantMap() : m_carregado);
    };
    // The client's id goes along with the key, so the rule knows whose absence is to be deleted.
    p.regras.elimina = [this](zk::data::Connection& c, const QVariantMap& v) {
        Absenteismo::elimina(c, m_dm.cliente().id(), v.value(QStringLiteral("ID_ABSENTEISMO")).toInt());
    };
    configura(std::move(p));
    // The delegate gets the screen as its parent because a Qt view does not take ownership of its
    // delegate.
    grade()->setItemDelegate(new CoresAusencias(lista(), this));

    auto& c = dm.dbTolvane();
    auto* area = areaManutencao();
    pnlCliente = new QLabel(Geral::RetornaRazaoCliente(c, dm.cliente().id()).texto().trimmed(), area);
    pnlCliente->setObjectName(QStringLiteral("pnlCliente"));
    // The client's name goes above the fields, so it is added to the layout before the form is
    // built.
    if (auto* v = qobject_cast<QBoxLayout*>(area->layout()))
        v->addWidget(pnlCliente);
    Formulario f(binder(), area, c, QStringLiteral("ABSENTEISMO_MOVIMENT"), 2);
    // Builds one row of the form: a code of up to 8 digits, its button and its description.
    // descreve turns a code into a text, or nothing if unknown; escolhe opens a picker and gives a
    // code, or an empty text. This helper may capture the local f because it is used only in the
    // constructor, but the functions passed in live on in the field and must not refer to locals.
    auto codigo = [&](const char* nome, const char* coluna, const char* rotulo, const char* botao, const char* desc,
                      std::function<std::optional<QString>(const QString&)> descreve, std::function<QString()> escolhe,
                      const char* desconhecido) {
        auto* b = f.lookup({ .name = QString::fromLatin1(nome),
                               .column = QString::fromLatin1(coluna),
                               .label = QString::fromUtf8(rotulo),
                               .length = 8,
                               .digits = true },
            { .button = QString::fromLatin1(botao),
                .description = QString::fromLatin1(desc),
                .describe = std::move(descreve),
                .pick = std::move(escolhe),
                .unknown = QString::fromUtf8(desconhecido),
                .rightArrowPicks = true });
        b->description()->setMinimumWidth(280);
        f.newRow();
        return b;
    };
    dbeEmpregado = codigo(
        "dbeEmpregado", "ID_EMPREGADO", "Empregado", "bbEmpregado", "lEmpregado",
        [this](const QString& k) {
            // The search stays within the client, so another client's employee code counts as
            // unknown here.
            return descricaoOuNada(Sql::value(m_dm.dbTolvane(),
                QStringLiteral("SELECT NOME FROM EMPREGADO WHERE ID_CLIENTE = :C AND CODIGO = :E"),
                { { QStringLiteral("C"), m_dm.cliente().id() }, { QStringLiteral("E"), k.toInt() } })
                                       .toString()
                                       .trimmed());
        },
        [this] {
            // A picker closed without a choice gives 0, which becomes an empty text and never the
            // code "0".
            const int c = RegistryScreen::escolhe(Chaves::Empregados, this).value_or(0);
            return c > 0 ? QString::number(c) : QString();
        },
        "Empregado não cadastrado");
    // Makes the description function for a registry. t is captured by value because the inner
    // function outlives this call.
    auto tabela = [this](Tabela t) {
        return [this, t](const QString& k) {
            return descricaoOuNada(Absenteismo::descricao(m_dm.dbTolvane(), t, k.toInt()));
        };
    };
    // The picker is the registry screen itself, opened by escolhe<>() below; the same pairing of
    // table and screen recurs for the other registries.
    dbeTipo = codigo(
        "dbeTipo", "ID_TIPO_ABSENTEISMO", "Tipo de Absenteísmo", "bbTipo", "lTipo", tabela(Tabela::Tipos),
        [this] { return escolhe<TfrmAbsent_Tipos>(); }, "Tipo de Absenteismo não cadastrado");
    dbeBairro = codigo(
        "dbeBairro", "ID_BAIRRO_PACIENTE", "Bairro", "bbBairro", "lBairro", tabela(Tabela::Bairros),
        [this] { return escolhe<TfrmAbsent_Bairros>(); }, "Bairro não cadastrado");
    // The blank first option lets the state be left unfilled.
    QList<zk::grid::Option> ufs = { { QString(), QString() } };
    for (const QString& uf : Absenteismo::estados())
        ufs << zk::grid::Option { uf, uf };
    dbcEstado = f.options({ .name = QStringLiteral("dbcEstado"),
                              .column = QStringLiteral("ID_ESTADO_PACIENTE"),
                              .label = QStringLiteral("Estado") },
        ufs);
    f.newRow();
    dbeCidade = codigo(
        "dbeCidade", "ID_CIDADE_PACIENTE", "Cidade", "bbCidade", "lCidade",
        [this](const QString& k) {
            return descricaoOuNada(
                Sql::value(m_dm.dbTolvane(), QStringLiteral("SELECT NOME FROM CIDADES WHERE ID_CIDADE = :ID"),
                    { { QStringLiteral("ID"), k.toInt() } })
                    .toString()
                    .trimmed());
        },
        [this] {
            // The state chosen in the form is put into the shared data module before the city
            // picker opens, so it is in place while the picker runs. Once it closes, the state box
            // is handed over with the chosen city, or with 0 when there was no choice.
            m_dm.IdEstadoPadrao = dbcEstado->currentText();
            const int c = RegistryScreen::escolhe(Chaves::Cidades, this).value_or(0);
            Formulario::estadoDaCidade(m_dm.dbTolvane(), dbcEstado, c);
            return c > 0 ? QString::number(c) : QString();
        },
        "Cidade não cadastrada");
    dbeMedico = codigo(
        "dbeMedico", "ID_MEDICO", "Médico", "bbMedico", "lMedico", tabela(Tabela::Medicos),
        [this] { return escolhe<TfrmAbsent_Medicos>(); }, "Médico do Absenteísmo não cadastrado");
    dbeParecer = codigo(
        "dbeParecer", "ID_PARECER", "Parecer", "bbParecer", "lParecer", tabela(Tabela::Parecer),
        [this] { return escolhe<TfrmAbsent_Parecer>(); }, "Parecer não cadastrado");
    dbeEmissor = codigo(
        "dbeEmissor", "ID_EMISSOR", "Emissor", "bbEmissor", "lEmissor", tabela(Tabela::Emissor),
        [this] { return escolhe<TfrmAbsent_Emissor>(); }, "Emissor não cadastrado");
    dbeCid10 = codigo(
        "dbeCid10", "ID_CID10", "CID10", "bbCid10", "lCid10",
        [this](const QString& k) { return descricaoOuNada(Absenteismo::descricaoCid10(m_dm.dbTolvane(), k.toInt())); },
        [this] {
            // This picker gives a record and not a bare number, so both "nothing chosen" and an id
            // of 0 have to be ruled out.
            const auto cid = RegistryScreen::escolhe(Chaves::Cids, this);
            return cid && cid->id > 0 ? QString::number(cid->id) : QString();
        },
        "CID10 não cadastrado");
    dbeDataSaida = f.date({ .name = QStringLiteral("dbeDataSaida"),
        .column = QStringLiteral("DATA_SAIDA"),
        .label = QStringLiteral("Data Saída:") });
    // This box is added without a column, unlike the dates beside it. aoCarregarRegistro() fills
    // it and valoresEditados() reads it back; a change to one needs the other.
    edtHoraSaida = caixaHora(area, "edtHoraSaida");
    f.add(edtHoraSaida, QStringLiteral("Hora Saída:"));
    f.newRow();
    dbeDataPrevista = f.date({ .name = QStringLiteral("dbeDataPrevista"),
        .column = QStringLiteral("DATA_PREVISTA_RETORNO"),
        .label = QStringLiteral("Data Prevista Retorno:") });
    // Ties the column's name to the box by hand, since the form knows no column for it.
    associaCampo(QStringLiteral("HORA_SAIDA"), edtHoraSaida);
    connect(edtHoraSaida, &QLineEdit::editingFinished, this, [this] {
        // Outside editing the box is read-only and just shows the row's hour, so it is not judged.
        if (editando() && !Absenteismo::horaValida(edtHoraSaida->text())) {
            Dialogos::erro(QStringLiteral("Hora de Saída Inválida"));
            edtHoraSaida->setFocus();
        }
    });

    bbBaixa = new QPushButton(QStringLiteral("&Baixa"), this);
    bbBaixa->setObjectName(QStringLiteral("bbBaixa"));
    // In a dialog an auto-default button can be pressed by Enter; this one should answer to a
    // click or its shortcut.
    bbBaixa->setAutoDefault(false);
    // The button goes next to bbGrava when that button's bar has a layout, and otherwise to the
    // end of the maintenance area.
    if (auto* grava = botao(QStringLiteral("bbGrava"));
        grava && grava->parentWidget() && grava->parentWidget()->layout())
        grava->parentWidget()->layout()->addWidget(bbBaixa);
    else if (auto* v = qobject_cast<QBoxLayout*>(area->layout()))
        v->addWidget(bbBaixa);
    connect(bbBaixa, &QPushButton::clicked, this, &TfrmAbsent_Movimentacao::baixa);
}

// Replaces the list with the client's absences in order of employee name, the key settling ties
// between absences of one employee. An empty search text adds no condition and lists them all.
void TfrmAbsent_Movimentacao::pesquisa()
{
    QString sql = QStringLiteral("SELECT M.ID_ABSENTEISMO, E.NOME, M.DOENCA_CID10, M.DATA_RETORNO FROM "
                                 "ABSENTEISMO_MOVIMENT M JOIN EMPREGADO E ON E.CODIGO = M.ID_EMPREGADO "
                                 "WHERE M.ID_CLIENTE = :CLIENTE");
    QVariantMap p { { QStringLiteral("CLIENTE"), m_dm.cliente().id() } };
    const QString texto = mePesquisa()->text().trimmed();
    if (!texto.isEmpty()) {
        // The doubled backslash is C++ spelling: the database receives ESCAPE '\'. The typed text
        // goes in as a parameter, never into the SQL itself.
        sql += QStringLiteral(" AND E.NOME COLLATE WIN_PTBR LIKE :P ESCAPE '\\'");
        p.insert(QStringLiteral("P"), P::padraoLike(texto, true));
    }
    lista().setQuery(sql + QStringLiteral(" ORDER BY E.NOME, M.ID_ABSENTEISMO"), p);
}

void TfrmAbsent_Movimentacao::aposAbrir()
{
    // Puts the joined query in place of the pattern's first list, which has no employee name to
    // show.
    pesquisa();
}

// The base class reloads first, then pesquisa() sets the joined query again. That makes a new
// list, so the row is searched for by its key and selected afresh. If the search text filters it
// out, find() gives a negative row and the selection is left alone.
void TfrmAbsent_Movimentacao::recarregaPelaChave(const QVariant& chave, bool novo)
{
    RegistryScreen::recarregaPelaChave(chave, novo);
    pesquisa();
    const int linha = lista().find([&](int r) { return lista().value(r, QStringLiteral("ID_ABSENTEISMO")) == chave; });
    if (linha >= 0)
        grade()->selectRow(linha);
}

QWidget* TfrmAbsent_Movimentacao::primeiroCampo() const
{
    return dbeEmpregado->code();
}

// Brings the unbound hour box in step with the current row; with no row it goes back to "00:00".
// The return button needs a row and is off while editing.
void TfrmAbsent_Movimentacao::aoCarregarRegistro()
{
    edtHoraSaida->setText(
        registro().isEmpty() ? QStringLiteral("00:00") : registro().value(QStringLiteral("HORA_SAIDA")).toString());
    const bool vazio = registro().isEmpty();
    bbBaixa->setEnabled(!vazio && !editando());
}

void TfrmAbsent_Movimentacao::aoAlterar()
{
    // Reads the row anew from the database as the change starts. This is the copy that the save
    // rule passes on, so it must be taken before the user alters anything.
    m_carregado = Absenteismo::carrega(
        conexao(), m_dm.cliente().id(), registro().value(QStringLiteral("ID_ABSENTEISMO")).toInt());
}

void TfrmAbsent_Movimentacao::aoIncluir()
{
    // Drops the row left from an earlier change, and sets the hour by hand because no bound field
    // does it.
    m_carregado.clear();
    edtHoraSaida->setText(QStringLiteral("00:00"));
}

void TfrmAbsent_Movimentacao::aoMudarEstado(bool ed)
{
    // An absence stays with its employee: the code is typed only when including.
    const bool travado = ed && !incluindo();
    // Browsing (ed false) gives a read-only code; including gives a free code and button; changing
    // gives a read-only code and a disabled button. The hour box is free in both kinds of editing.
    dbeEmpregado->code()->setReadOnly(!ed || travado);
    dbeEmpregado->button()->setEnabled(ed && !travado);
    edtHoraSaida->setReadOnly(!ed);
    bbBaixa->setEnabled(!ed && !registro().isEmpty());
}

QVariantMap TfrmAbsent_Movimentacao::valoresEditados() const
{
    // Without this line's addition below, the typed hour would be missing from the values, as the
    // record does not know the box.
    QVariantMap v = valoresDoRegistro();
    v.insert(QStringLiteral("HORA_SAIDA"), edtHoraSaida->text());
    return v;
}

// Opens a registry as a modal picker and turns its answer into the text for the code field: key 12
// gives "12", no choice gives an empty text. Tela must take the data module and a parent, and
// offer mostraSelecao() and saida().
template <class Tela> QString TfrmAbsent_Movimentacao::escolhe()
{
    Tela t(m_dm, this);
    t.mostraSelecao(true);
    t.exec();
    const int codigo = t.saida().value_or(0);
    return codigo > 0 ? QString::number(codigo) : QString();
}

void TfrmAbsent_Movimentacao::baixa()
{
    // Guards the call itself, beyond the button's enabled state: with an edit under way the reload
    // below would run in the middle of it.
    if (editando() || registro().isEmpty())
        return;
    const int id = registro().value(QStringLiteral("ID_ABSENTEISMO")).toInt();
    {
        // carrega() must come before exec(), as it gives the dialog its client and key. The block
        // ends the dialog's life before the list is reloaded.
        TfrmAbsent_MovimentacaoBaixa t(m_dm, this);
        t.carrega(m_dm.cliente().id(), id);
        t.exec();
    }
    // Reloads whether the dialog was saved or cancelled. After a return is saved the row is read
    // with its new date, and its colours change with it.
    recarregaPelaChave(id, false);
}

// The return entry ---------------------------------------------------------

TfrmAbsent_MovimentacaoBaixa::TfrmAbsent_MovimentacaoBaixa(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    NavegacaoTeclas::instalaNaJanela(this, NavegacaoTeclas::Botoes::Movem);
    setObjectName(QStringLiteral("TfrmAbsent_MovimentacaoBaixa"));
    setWindowTitle(QStringLiteral("Absenteísmo - Baixa"));
    auto* v = new QVBoxLayout(this);
    lResumo = new QLabel(this);
    lResumo->setObjectName(QStringLiteral("lResumo"));
    lResumo->setMinimumWidth(520);
    v->addWidget(lResumo);
    auto* area = new QWidget(this);
    v->addWidget(area);
    // This form has no binder or table: the fields are filled by carrega() and read by grava().
    Formulario f(area, dm.dbTolvane());
    dbeDataRetorno = f.date({ .name = QStringLiteral("dbeDataRetorno"), .label = QStringLiteral("Data Retorno:") });
    f.newRow();
    edtHoraRetorno = caixaHora(area, "edtHoraRetorno");
    f.add(edtHoraRetorno, QStringLiteral("Hora Retorno:"));
    auto* h = new QHBoxLayout;
    h->addStretch();
    bbGrava = new QPushButton(QStringLiteral("&Grava"), this);
    bbGrava->setObjectName(QStringLiteral("bbGrava"));
    bbCancela = new QPushButton(QStringLiteral("&Cancela"), this);
    bbCancela->setObjectName(QStringLiteral("bbCancela"));
    for (QPushButton* b : { bbGrava, bbCancela }) {
        // Keeps Enter, used to move between the fields, from pressing a button of the dialog.
        b->setAutoDefault(false);
        h->addWidget(b);
    }
    v->addLayout(h);
    connect(bbGrava, &QPushButton::clicked, this, [this] { grava(); });
    connect(bbCancela, &QPushButton::clicked, this, [this] {
        // Cancelling is a wanted exit, so the flag is raised first. The base reject() is called
        // directly, past the override that would otherwise ask for a decision.
        m_saindo = true;
        QDialog::reject();
    });
    connect(dbeDataRetorno, &QLineEdit::editingFinished, this, [this] {
        // An hour means nothing without a return date, so emptying the date empties the hour too.
        if (!dbeDataRetorno->date().isValid())
            edtHoraRetorno->clear();
    });
    connect(edtHoraRetorno, &QLineEdit::editingFinished, this, [this] {
        // With no valid date the hour is not judged, which lets the user leave a cleared box.
        if (dbeDataRetorno->date().isValid() && !Absenteismo::horaValida(edtHoraRetorno->text())) {
            Dialogos::erro(QStringLiteral("Hora de Retorno Inválida"));
            edtHoraRetorno->setFocus();
        }
    });
    Geral::CriaFundo(this);
}

// Prepares the dialog for one absence and has to run before it is shown: grava() relies on the
// client, the key and the loaded row kept here.
void TfrmAbsent_MovimentacaoBaixa::carrega(int idCliente, int idAbsenteismo)
{
    m_cliente = idCliente;
    m_id = idAbsenteismo;
    auto& c = m_dm.dbTolvane();
    const QVariantMap l = Absenteismo::carrega(c, idCliente, idAbsenteismo);
    m_carregado = l;
    const Absenteismo::Movimento m = Absenteismo::movimento(l);
    const QString empregado
        = Sql::value(c, QStringLiteral("SELECT NOME FROM EMPREGADO WHERE ID_CLIENTE = :C AND CODIGO = :E"),
            { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), m.idEmpregado } })
              .toString()
              .trimmed();
    const QString cidade = Sql::value(
        c, QStringLiteral("SELECT NOME FROM CIDADES WHERE ID_CIDADE = :ID"), { { QStringLiteral("ID"), m.idCidade } })
                               .toString()
                               .trimmed();
    // The summary is read-only text built once; a code left unfilled leaves its label with
    // whatever the lookup gives for 0.
    const QStringList linhas = { QStringLiteral("Empregado: ") + empregado,
        QStringLiteral("Tipo de Absenteísmo: ") + Absenteismo::descricao(c, Tabela::Tipos, m.idTipo),
        QStringLiteral("Bairro: ") + Absenteismo::descricao(c, Tabela::Bairros, m.idBairro),
        QStringLiteral("Cidade: ") + cidade,
        QStringLiteral("Médico: ") + Absenteismo::descricao(c, Tabela::Medicos, m.idMedico),
        QStringLiteral("Parecer: ") + Absenteismo::descricao(c, Tabela::Parecer, m.idParecer),
        QStringLiteral("Emissor: ") + Absenteismo::descricao(c, Tabela::Emissor, m.idEmissor),
        QStringLiteral("CID10: ") + Absenteismo::descricaoCid10(c, m.idCid10),
        QStringLiteral("Data Saída: ") + m.dataSaida.toString(QStringLiteral("dd/MM/yyyy"))
            + QStringLiteral("   Hora Saída: ") + m.horaSaida,
        QStringLiteral("Data Prevista Retorno: ") + m.dataPrevista.toString(QStringLiteral("dd/MM/yyyy")) };
    lResumo->setText(linhas.join(u'\n'));
    // A return recorded earlier is shown again, so the dialog also serves to correct one. A
    // missing hour starts at "00:00", the same start as a new box.
    dbeDataRetorno->setDate(l.value(QStringLiteral("DATA_RETORNO")).toDate());
    const QString hora = l.value(QStringLiteral("HORA_RETORNO")).toString();
    edtHoraRetorno->setText(hora.trimmed().isEmpty() ? QStringLiteral("00:00") : hora);
    dbeDataRetorno->setFocus();
}

// Gives true only after the return is stored and the dialog accepted. On a refusal or failure the
// dialog stays open with what was typed, and m_saindo stays false, so it still cannot be closed by
// accident.
bool TfrmAbsent_MovimentacaoBaixa::grava()
{
    const Absenteismo::Retorno r { dbeDataRetorno->date(), edtHoraRetorno->text() };
    // A text that is not an acceptable date stops here, before r is handed to the rules.
    if (!dbeDataRetorno->isAcceptable()) {
        Dialogos::erro(QStringLiteral("Data Retorno: data inválida."));
        dbeDataRetorno->setFocus();
        return false;
    }
    try {
        // The row loaded by carrega() goes along with the new return, so the rules have the
        // earlier state at hand.
        Absenteismo::gravaRetorno(m_dm.dbTolvane(), m_cliente, m_id, r, m_carregado);
    } catch (const zk::ValidationError& e) {
        // The focus goes to the hour when the refusal names HORA_RETORNO and to the date for any
        // other field. The cast gives both branches a common pointer type.
        Dialogos::erro(e.message());
        (e.field() == u"HORA_RETORNO" ? static_cast<QWidget*>(edtHoraRetorno) : dbeDataRetorno)->setFocus();
        return false;
    } catch (const zk::ConflictError& e) {
        // A conflict has its own message, shown as it is; the general handler below would wrap it
        // in the advice to try again.
        Dialogos::erro(e.message());
        return false;
    } catch (const zk::Error& e) {
        Dialogos::erro(
            QStringLiteral("Ocorreram Erros. Tente novamente.\rPersistindo o erro consulte o administrador do "
                           "sistema.\r\r")
            + e.message());
        return false;
    }
    // Must be set before accept(): closing the dialog may send a close event, and closeEvent()
    // refuses it while the flag is false.
    m_saindo = true;
    accept();
    return true;
}

// Qt sends Esc here. The exit is refused until Grava or Cancela has raised m_saindo, even if
// nothing was altered.
void TfrmAbsent_MovimentacaoBaixa::reject()
{
    if (!m_saindo) {
        Dialogos::erro(QStringLiteral("Edição pendende. Grave ou Cancele a edição"));
        return;
    }
    QDialog::reject();
}

// The window's close button arrives here and not first in reject(), so the same rule is applied
// again; ignoring the event is what keeps the window open.
void TfrmAbsent_MovimentacaoBaixa::closeEvent(QCloseEvent* e)
{
    if (!m_saindo) {
        Dialogos::erro(QStringLiteral("Edição pendende. Grave ou Cancele a edição"));
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}
