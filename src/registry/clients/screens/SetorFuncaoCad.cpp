/*
 * Common ground for the screens of a client's sectors and functions, where the type decides the
 * titles, columns, text limits and report. It configures the registry base, offers helpers that
 * create and bind the boxes, and follows the record through its states to enable widgets and
 * update the character counter. Saving passes a flag from before the write to after it, so that a
 * picker closes on a newly added row. Deleting takes its own path, which sends the operator to
 * move the employees before a row in use can go.
 */
#include "registry/clients/screens/SetorFuncaoCad.h"

#include "registry/clients/screens/CatalogosPadraoCad.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "core/screens/Dicas.h"
#include "core/screens/Telas.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/Edits.h"
#include "platform/grid/FieldBinder.h"
#include "platform/grid/FormBuilder.h"
#include "registry/clients/screens/MoverEmpregados.h"
#include "registry/clients/screens/SetoresUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace R = SetoresFuncoesRegras;
using R::Tipo;

CadastroSetoresFuncoes::CadastroSetoresFuncoes(TDMBase& dm, Tipo tipo, int idCliente, QWidget* parent)
    : TelaSetoresFuncoes(dm, tipo, idCliente, parent)
{
    const bool setor = tipo == Tipo::Setor;
    Parametros p = perfil(somenteAtivos(), QStringLiteral("Nome"),
        { QStringLiteral("frmSetoresClienteCad"), QStringLiteral("frmFuncoesClienteCad"),
            QStringLiteral("Cadastro de Setores"), QStringLiteral("Cadastro de Funções") });
    // Evaluated when the base asks, not now. A one-off client opens the right even to an operator
    // who lacks the total one.
    p.direito = [this] { return SetoresUi::direitoTotal(m_dm, m_tipo) || avulso(); };
    p.gerador = setor ? QStringLiteral("CODIGO_SETORES_CLIENTE") : QStringLiteral("CODIGO_FUNCAO_CLIENTE");
    p.duploCliqueAltera = true;
    if (setor) {
        p.navegador = true;
        p.tituloVisualizador = QStringLiteral("Listagem de Setores");
        p.tituloRelatorio = QStringLiteral("LISTAGEM DE SETORES");
    } else {
        p.setasMovemLinha = true;
        p.tituloVisualizador = QStringLiteral("Listagem de Funções");
        p.tituloRelatorio = QStringLiteral("LISTAGEM DE FUNÇÕES");
        p.resumoRelatorio = QStringLiteral("Total: %1");
    }
    p.impressaoPropria = [this] { imprimeDoTipo(); };
    // "&Elimina" asks its own question and moves the employees first.
    p.eliminacaoPropria = [this] { eliminaDoCliente(); };
    // The closed search (the operator's parameter): code for digits, else name.
    p.busca.fechada
        = SetoresUi::parametro(
              dm, setor ? &ParametrosUsuario::BUSCA_SETORES_ABERTO : &ParametrosUsuario::BUSCA_FUNCOES_ABERTO, 1)
        <= 0;
    p.busca.item = [](const QString& t) { return RegistryPesquisa::itemPorDigitos(t, 0, 1); };
    configura(std::move(p));

    SetoresUi::semFiltro(this);
    SetoresUi::pintaDesativados(grade(), colunaDesativado());
    m_rodape = SetoresUi::rodapeCliente(
        this, m_dm, m_idCliente, setor ? QStringLiteral("pClienteAtual") : QStringLiteral("lClienteAtual"));
    // Worked out once, on construction. The one-off test comes first, so an ordinary client never
    // causes the second lookup; if a read fails, the member keeps the value it had.
    protege([this] { m_abasLivres = avulso() && R::abasLivresDoAvulso(conexao()); });
}

CadastroSetoresFuncoes::~CadastroSetoresFuncoes() = default;

// Creates an upper-case box, adds it to the form and binds it to `coluna`. A size of 10 gets a
// fixed width, one of 100 is left for the layout to stretch. The box is created without a parent;
// the form layout gives it one.
QLineEdit* CadastroSetoresFuncoes::campoTexto(
    QFormLayout* f, const QString& rotulo, const QString& nome, const QString& coluna, int tamanho)
{
    auto* e = new QLineEdit;
    e->setObjectName(nome);
    e->setMaxLength(tamanho);
    // A short code is as wide as it takes, as the form builder sizes them.
    if (tamanho <= 30)
        e->setFixedWidth(zk::grid::FormBuilder::widthFor(e, tamanho, false));
    zk::grid::upperCaseEntry(e);
    f->addRow(rotulo, e);
    binder().bind(e, coluna);
    return e;
}

// Builds the long text with its counter beneath. `rotuloContador` may be null, and the counter's
// row then has an empty label.
void CadastroSetoresFuncoes::constroiDescricaoDetalhada(
    QFormLayout* f, const QString& rotulo, const QString& coluna, QWidget* rotuloContador)
{
    dbmDescricaoDetalhada = new QPlainTextEdit;
    dbmDescricaoDetalhada->setObjectName(QStringLiteral("dbmDescricaoDetalhada"));
    f->addRow(rotulo, dbmDescricaoDetalhada);
    binder().bind(dbmDescricaoDetalhada, coluna);
    leSocialInf = new QLabel;
    leSocialInf->setObjectName(QStringLiteral("leSocialInf"));
    if (rotuloContador)
        f->addRow(rotuloContador, leSocialInf);
    else
        f->addRow(QString(), leSocialInf);
    const int limite = m_tipo == Tipo::Setor ? R::kLimiteDescricaoSetor : R::kLimiteAtividadesFuncao;
    // Connected last because the handler writes to the counter, which must exist by then.
    // QPlainTextEdit has no maximum length of its own, so the limit is applied after each change,
    // and before counting so that the counter sees the text as it was left.
    connect(dbmDescricaoDetalhada, &QPlainTextEdit::textChanged, this, [this, limite] {
        SetoresUi::limita(dbmDescricaoDetalhada, limite);
        calcCaracteres();
    });
}

// Joins the widgets that are enabled only while editing. The caller still has to place the box in
// a layout.
QCheckBox* CadastroSetoresFuncoes::constroiDesativado(const QString& texto)
{
    dbcbDesativado = new QCheckBox(texto);
    dbcbDesativado->setObjectName(QStringLiteral("dbcbDesativado"));
    binder().bind(dbcbDesativado, colunaDesativado());
    m_soEditando.push_back(dbcbDesativado);
    return dbcbDesativado;
}

QPushButton* CadastroSetoresFuncoes::botao(const QString& texto, const QString& nome)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(nome);
    return b;
}

QPushButton* CadastroSetoresFuncoes::botaoESocial()
{
    auto* b = botao(QStringLiteral("eSocial"), QStringLiteral("bbeSocial"));
    const QString tema = m_tipo == Tipo::Setor ? QStringLiteral("SETORES") : QStringLiteral("FUNCOES");
    // The topic is captured by value, as the local string is gone by the time of the click.
    connect(b, &QPushButton::clicked, this, [tema] { Geral2::DicasSistema(tema); });
    return b;
}

// Copies a standard text and name into the record being edited. Both are cut to fit rather than
// refused: with `tamanhoNome` 5, "ALMOXARIFADO" becomes "ALMOX". An empty part leaves its column
// as it was, so closing the catalogue without a choice changes nothing.
void CadastroSetoresFuncoes::preenchePadrao(
    const Telas::Chave<Telas::Nada, Chaves::TextoPadrao>& catalogo, const QString& colunaTexto, int tamanhoNome)
{
    if (!editando())
        return;
    QString texto;
    QString nome;
    // The catalogue gives its choice back when it closes.
    if (const auto escolha = Telas::abre(catalogo, this)) {
        texto = escolha->texto;
        nome = escolha->nome;
    }
    // Asked again because the catalogue was open in between and the record may have left editing
    // meanwhile.
    if (!editando())
        return;
    const int limite = m_tipo == Tipo::Setor ? R::kLimiteDescricaoSetor : R::kLimiteAtividadesFuncao;
    if (!texto.trimmed().isEmpty())
        registro().setValue(colunaTexto, texto.left(limite));
    // A standard function's name is taken as it is, blanks included.
    if (m_tipo == Tipo::Setor ? !nome.trimmed().isEmpty() : !nome.isEmpty())
        registro().setValue(QStringLiteral("DESCRICAO"), nome.left(tamanhoNome));
    // The values went into the record, not the boxes; this brings them to the screen.
    binder().refresh();
}

// Counts UTF-16 units, line breaks included. It uses the text box and the counter without testing
// them, and `aoMudarEstado` and `aoCarregarRegistro` both come here, so constroiDescricaoDetalhada
// must have run before either is called.
void CadastroSetoresFuncoes::calcCaracteres()
{
    const int n = int(dbmDescricaoDetalhada->toPlainText().size());
    leSocialInf->setText(m_tipo == Tipo::Setor ? R::restamCaracteresSetor(n) : R::caracteresFuncao(n));
}

void CadastroSetoresFuncoes::novoRegistro(zk::data::DataSet& ds)
{
    ds.setValue(QStringLiteral("ID_CLIENTE"), m_idCliente);
}

// The two lists are opposites: one is usable only while editing, the other only while consulting.
// A widget belongs in at most one, as the second loop would override the first.
void CadastroSetoresFuncoes::aoMudarEstado(bool ed)
{
    for (QWidget* w : std::as_const(m_soEditando))
        w->setEnabled(ed);
    for (QWidget* w : std::as_const(m_soConsultando))
        w->setEnabled(!ed);
    calcCaracteres();
}

void CadastroSetoresFuncoes::aoCarregarRegistro()
{
    calcCaracteres();
}

// Sectors and functions spell the column differently, so code for both types has to ask here.
QString CadastroSetoresFuncoes::colunaDesativado() const
{
    return m_tipo == Tipo::Setor ? QStringLiteral("DESATIVADO") : QStringLiteral("DESATIVADA");
}

// Besides showing the selection button, this makes `aposGravar` close the screen on a new row.
void CadastroSetoresFuncoes::usaComoSeletor()
{
    m_picker = true;
    mostraSelecao(true);
}

int CadastroSetoresFuncoes::escolhe(const Telas::Chave<int, int>& chave, int idCliente, QWidget* parent)
{
    Telas::Abertura a;
    // The opener hands over a plain QWidget, so the cast finds out whether it is one of these
    // screens; any other is left as it is.
    a.prepara = [](QWidget* w) {
        if (auto* t = qobject_cast<CadastroSetoresFuncoes*>(w))
            t->usaComoSeletor();
    };
    // No choice and a negative code both come out as 0, so callers need to test only for a value
    // above 0.
    return qMax(0, Telas::abre(chave, idCliente, parent, a).value_or(0));
}

bool CadastroSetoresFuncoes::somenteAtivos() const
{
    return SetoresUi::somenteAtivos(m_dm, m_tipo);
}

bool CadastroSetoresFuncoes::avulso() const
{
    return SetoresUi::clienteAvulso(m_dm, m_idCliente);
}

RegistryPesquisa::Lista CadastroSetoresFuncoes::listaAtual() const
{
    return R::lista(m_tipo, m_idCliente, somenteAtivos());
}

QWidget* CadastroSetoresFuncoes::primeiroCampo() const
{
    return dbeDescricao;
}

void CadastroSetoresFuncoes::aposAbrir()
{
    // Above 0 the client-search parameter moves within the full list.
    SetoresUi::modoLocaliza(this, SetoresUi::parametro(m_dm, &ParametrosUsuario::BUSCA_CLIENTES_ABERTO, 0) > 0);
    // Brings the widgets and the counter into line with the state on opening, without waiting for
    // the first change of it.
    aoMudarEstado(editando());
}

void CadastroSetoresFuncoes::aoIncluir()
{
    Insercao_de_Registro = true;
}

void CadastroSetoresFuncoes::aoAlterar()
{
    Insercao_de_Registro = false;
    // The name as it was before the change, kept because the box will overwrite the record's
    // value.
    Descricao = registro().value(QStringLiteral("DESCRICAO")).toString();
}

QWidget* CadastroSetoresFuncoes::campoDoErro(const QString&) const
{
    return dbeDescricao;
}

bool CadastroSetoresFuncoes::validaGravacao()
{
    // A refusal is shown by the base: message, then the focus on the box.
    return validaPelasRegras([this] { valida(); }, [this](const QString& campo) { return campoDoErro(campo); });
}

// Notes whether this is an insert while the record is still in that state, for use after the
// write. An unticked mark is stored as NULL: 0, a negative number and NULL all end as NULL, while
// 1 stays 1.
void CadastroSetoresFuncoes::antesDeGravar()
{
    m_gravandoNovo = incluindo() && Insercao_de_Registro;
    if (registro().value(colunaDesativado()).toInt() <= 0)
        registro().setValue(colunaDesativado(), QVariant());
}

// The flag is cleared before closing so that it cannot carry over to a later save. Only a new row
// closes the picker; saving a change to an existing one leaves it open.
void CadastroSetoresFuncoes::aposGravar()
{
    const bool fecha = m_gravandoNovo && m_picker;
    m_gravandoNovo = false;
    if (fecha) {
        m_incluido = registro().value(QStringLiteral("CODIGO")).toInt();
        accept();
    }
}

// An empty text lets the deletion go on; any other is shown as the reason and stops it.
QString CadastroSetoresFuncoes::recusaEliminacao(int, const R::Resumo&)
{
    return {};
}

// Runs in a fixed order: summary, question, moving of employees, refusal, deletion. A yes on a row
// with employees ends after the move, so the operator has to ask for the deletion again.
void CadastroSetoresFuncoes::eliminaDoCliente()
{
    if (editando() || lista().rowCount() == 0 || linhaAtual() < 0)
        return;
    Insercao_de_Registro = false;
    const int row = linhaAtual();
    const QVariantMap l = lista().rowValues(row);
    const int codigo = l.value(QStringLiteral("CODIGO")).toInt();
    // The row's own client, which the summary receives beside the screen's client; the move and
    // the deletion both work on this one.
    const int idCliReg = l.value(QStringLiteral("ID_CLIENTE")).toInt();
    R::Resumo r;
    if (!protege([&] { r = R::resumo(conexao(), m_tipo, m_idCliente, idCliReg, codigo); }))
        return;
    using Dialogos::Botao;
    const bool sim = Dialogos::pergunta(QStringLiteral("Confirmação"), R::perguntaEliminacao(m_tipo, r),
                         Dialogos::Icone::Pergunta, { Botao::Sim, Botao::Nao }, Botao::Nao)
        == Botao::Sim;
    // A row that employees still hold is not deleted: they are moved first.
    if (sim && r.empregados) {
        codigoOrigem = codigo;
        descricaoOrigem = l.value(QStringLiteral("DESCRICAO")).toString();
        clienteOrigem = idCliReg;
        // A function set here takes the place of the modal dialog and receives the same origin.
        if (abreTroca) {
            abreTroca(this, clienteOrigem, codigoOrigem, descricaoOrigem);
        } else {
            TfrmEmpregadoTroca d(conexao(), m_tipo, clienteOrigem, codigoOrigem, descricaoOrigem, this);
            d.exec();
        }
        // The list is reopened whether or not anyone was moved, aiming at the same row position.
        SetoresUi::reabre(this, row);
        return;
    }
    // The refusal is shown even when the operator answered no.
    QString recusa;
    // A failure while looking for a reason also stops here, so nothing is deleted on an unfinished
    // check.
    if (!protege([&] { recusa = recusaEliminacao(codigo, r); }))
        return;
    if (!recusa.isEmpty()) {
        Dialogos::erro(recusa);
        return;
    }
    if (!sim)
        return;
    // Caught here rather than through `protege`, because two messages have to follow and the list
    // must stay as it is.
    try {
        R::elimina(conexao(), m_tipo, idCliReg, codigo);
    } catch (const zk::Error& e) {
        // The reason first, as the pattern's delete says it.
        Dialogos::erro(e.message());
        Dialogos::erro(QStringLiteral("Eliminação não processada."));
        return;
    }
    SetoresUi::reabre(this, row);
    // With the last function gone there is no record left to show, so the screen returns to its
    // first tab.
    if (m_tipo == Tipo::Funcao && lista().rowCount() == 0)
        mostraAba(0);
    dbeDescricao->setFocus();
}

RegistryScreen::ListaImpressao CadastroSetoresFuncoes::montaImpressao()
{
    ListaImpressao l;
    l.tituloVisualizador = parametros().tituloVisualizador;
    l.tituloRelatorio = parametros().tituloRelatorio;
    l.colunas = colunasImpressao();
    const QString cliente = Geral::RetornaRazaoCliente(conexao(), m_idCliente).texto().trimmed();
    // Rows may still be waiting to be fetched, and the loop and the total both rely on the row
    // count, so all are brought in first.
    lista().fetchAll();
    for (int r = 0; r < lista().rowCount(); ++r)
        l.linhas.push_back({ cliente, linhaImpressao(r, lista().value(r, QStringLiteral("CODIGO")).toInt()) });
    // For functions, 12 printed rows turn "Total: %1" into "Total: 12".
    l.resumo = parametros().resumoRelatorio.arg(l.linhas.size());
    return l;
}
