/*
 * Runs the supplier register and the dialog that picks a replacement for a supplier still in use.
 * The register describes its list, columns and rights in a parameter block handed to the base
 * screen, then builds the edit form; the base calls back into the overrides here for defaults,
 * checks and the current list. The "Mostrar" buttons decide what listaAtual() returns, so they
 * have to exist before configura() runs. Deleting first reads the supplier's uses: with none it
 * deletes, otherwise it can open the dialog and hand the confirmed destination to Fo::substitui.
 * In the dialog, each search rebuilds m_lista and the table together, and the chosen row becomes
 * the destination.
 */
#include "finance/screens/FornecCad.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralDocumentos.h"
#include "core/GeralTextos.h"
#include "core/screens/Alerta.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "finance/CadastrosFinanceiro.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/grid/DataGrid.h"
#include "registry/clients/screens/CidadesCad.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace P = RegistryPesquisa;
namespace Fo = Fornecedores;

// Builds the dialog and runs a first search, so it opens with a list and its first row already set
// as destination. The origin is fixed for the dialog's life; the operator can change the
// destination alone.
TfrmFornecCadSubstituicao::TfrmFornecCadSubstituicao(
    TDMBase& dm, int origem, const QString& nomeOrigem, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_origem(origem)
{
    setObjectName(QStringLiteral("frmFornecCadSubstituicao"));
    setWindowTitle(QStringLiteral("Cadastro de Fornecedores - Substituição"));
    zk::grid::FormBuilder f(this, 2);
    auto* codigoOrigem = new QLabel(QString::number(origem));
    codigoOrigem->setObjectName(QStringLiteral("lCodigoOrigem"));
    f.add(codigoOrigem, QStringLiteral("Origem:"));
    auto* nome = new QLabel(nomeOrigem);
    nome->setObjectName(QStringLiteral("lNomeOrigem"));
    f.add(nome, QStringLiteral("Razão Social"));
    f.newRow();
    lCodigoDestino = new QLabel;
    lCodigoDestino->setObjectName(QStringLiteral("lCodigoDestino"));
    lNomeDestino = new QLabel;
    lNomeDestino->setObjectName(QStringLiteral("lNomeDestino"));
    // Both destination labels are styled alike so that the supplier about to receive the records
    // stands out from the origin; just the widths differ, 80 for the code and 360 for the name.
    for (QLabel* l : { lCodigoDestino, lNomeDestino }) {
        l->setAutoFillBackground(true);
        l->setStyleSheet(QStringLiteral("QLabel { background: #b00000; color: white; padding: 2px; }"));
        l->setMinimumWidth(l == lCodigoDestino ? 80 : 360);
    }
    f.add(lCodigoDestino, QStringLiteral("Destino:"));
    f.add(lNomeDestino, QStringLiteral("Razão Social"));
    f.newRow();
    cbPesquisa = new QComboBox;
    cbPesquisa->setObjectName(QStringLiteral("cbPesquisa"));
    // pesquisa() tests for index 1 to search by code, so the order of these two entries matters.
    cbPesquisa->addItems({ QStringLiteral("Razão Social"), QStringLiteral("Código") });
    f.add(cbPesquisa, QStringLiteral("Procura por:"));
    mePesquisa = new QLineEdit;
    mePesquisa->setObjectName(QStringLiteral("mePesquisa"));
    mePesquisa->setMinimumWidth(300);
    f.add(mePesquisa, QStringLiteral("Texto a procurar:"));
    f.newRow();
    dbgFornecedores = new QTableWidget(0, 3);
    dbgFornecedores->setObjectName(QStringLiteral("dbgFornecedores"));
    dbgFornecedores->setHorizontalHeaderLabels(
        { QStringLiteral("Código"), QStringLiteral("Razão Social"), QStringLiteral("CNPJ/CPF") });
    dbgFornecedores->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgFornecedores->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgFornecedores->verticalHeader()->hide();
    dbgFornecedores->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    dbgFornecedores->setMinimumSize(640, 300);
    f.add(dbgFornecedores, QString(), 2);
    f.newRow();
    auto* botoes = new QDialogButtonBox;
    QPushButton* ok = botoes->addButton(QStringLiteral("&Ok"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("bbOk"));
    // As the default button, it is also pressed by Enter in the search box, which then confirms
    // the destination highlighted at that moment.
    ok->setDefault(true);
    QPushButton* cancela = botoes->addButton(QStringLiteral("&Cancela"), QDialogButtonBox::RejectRole);
    cancela->setObjectName(QStringLiteral("bbCancela"));
    f.add(botoes, QString(), 2);

    connect(ok, &QPushButton::clicked, this, &TfrmFornecCadSubstituicao::confirma);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    // The signals are connected after every widget exists because pesquisa() writes to the table
    // and to the destination labels. Filling the combo earlier changed its index too, and with the
    // connection already in place that would have run a search on pointers not yet set.
    connect(mePesquisa, &QLineEdit::textChanged, this, &TfrmFornecCadSubstituicao::pesquisa);
    connect(cbPesquisa, &QComboBox::currentIndexChanged, this, &TfrmFornecCadSubstituicao::pesquisa);
    connect(dbgFornecedores, &QTableWidget::cellClicked, this, [this](int linha, int) { defineDestino(linha); });
    pesquisa();
}

// Runs on each change of the text or of the search kind. It refills m_lista and the table in the
// same order, so a table row number is also an index into m_lista; sorting the table would break
// that link.
void TfrmFornecCadSubstituicao::pesquisa()
{
    const bool porCodigo = cbPesquisa->currentIndex() == 1;
    if (porCodigo) {
        const QString digitos = Geral::soNumeros(mePesquisa->text().trimmed());
        // Compared with the untrimmed text, so blanks count as a difference as well: "12 " is
        // trimmed to "12", differs from what was typed, and the box is rewritten.
        if (digitos != mePesquisa->text()) {
            // Without the blocker, setText would emit textChanged and enter pesquisa() again from
            // within itself.
            const QSignalBlocker b(mePesquisa);
            mePesquisa->setText(digitos);
        }
    }
    // Cleared before the query so that a query that fails leaves no suppliers of the previous
    // search to choose from.
    m_lista.clear();
    Dialogos::protege([&] {
        m_lista = Fo::candidatos(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, m_origem, porCodigo, mePesquisa->text());
    });
    dbgFornecedores->setRowCount(int(m_lista.size()));
    for (int i = 0; i < m_lista.size(); ++i) {
        // The table owns its items and deletes the ones being replaced, so refilling existing rows
        // leaks nothing.
        dbgFornecedores->setItem(i, 0, new QTableWidgetItem(QString::number(m_lista[i].id)));
        dbgFornecedores->setItem(i, 1, new QTableWidgetItem(m_lista[i].razaoSocial));
        dbgFornecedores->setItem(i, 2, new QTableWidgetItem(m_lista[i].documento));
    }
    // Each search moves the destination to the first match, dropping a row clicked earlier. With
    // no match, -1 makes defineDestino() clear the destination.
    defineDestino(m_lista.isEmpty() ? -1 : 0);
}

// Keeps the code, the name and both labels in step. A row outside m_lista, such as -1, gives code
// 0 and empty labels; confirma() then passes that 0 on to the refusal check. Selecting the row
// here does not come back through cellClicked, which the mouse alone triggers.
void TfrmFornecCadSubstituicao::defineDestino(int linha)
{
    const bool ha = linha >= 0 && linha < m_lista.size();
    m_destino = ha ? m_lista[linha].id : 0;
    m_nomeDestino = ha ? m_lista[linha].razaoSocial : QString();
    lCodigoDestino->setText(ha ? QString::number(m_destino) : QString());
    lNomeDestino->setText(m_nomeDestino);
    if (ha)
        dbgFornecedores->selectRow(linha);
}

// The one place that fills m_confirmado. Cancelling or closing the window leaves it empty even
// though m_destino holds a highlighted row, which is how callers tell a confirmed destination from
// a merely selected one. A refusal keeps the dialog open for another choice.
void TfrmFornecCadSubstituicao::confirma()
{
    if (const auto recusa = Fo::recusaSubstituicao(m_origem, m_destino)) {
        Dialogos::erro(*recusa);
        return;
    }
    m_confirmado = m_destino;
    accept();
}

TfrmFornecCad::TfrmFornecCad(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmFornecCad"));
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Fornecedores");
    // The first list is for active suppliers, matching the button checked further down.
    p.lista = Fo::lista(dm.sessao().IdEmpresaSel, Fo::Mostrar::Ativos);
    p.gerador = QStringLiteral("CODIGO_FORNECEDOR");
    p.itens = { { QStringLiteral("1 - Código"), QStringLiteral("ID_FORNEC"), P::Comparacao::MaiusculaColacao, true },
        { QStringLiteral("2 - Razão Social"), QStringLiteral("RAZAO_SOCIAL"), P::Comparacao::MaiusculaColacao },
        { QStringLiteral("3 - CPF/CNPJ"), QStringLiteral("CNPJ_CPF"), P::Comparacao::MaiusculaColacao },
        { QStringLiteral("4 - Fantasia"), QStringLiteral("FANTASIA"), P::Comparacao::MaiusculaColacao } };
    p.itemInicial = 1;
    // Picks the search item from the typed text: "123" goes to item 0, the code, and "PAPEL" to
    // item 1, the name. The numbers are positions in p.itens.
    p.escolheItem = [](const QString& t) { return P::soDigitos(t) ? 0 : 1; };
    // Shared by the grid and the report, so a stored document number is formatted alike in both.
    const auto documento = [](const QVariant& v) { return Fo::formataDocumento(v.toString()); };
    p.colunas = { { QStringLiteral("ID_FORNEC"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), {}, Qt::AlignLeft, 380 },
        { QStringLiteral("CNPJ_CPF"), QStringLiteral("CNPJ/CPF"), documento } };
    // Reuses the grid's first column, so p.colunas has to be filled before this.
    p.colunasRelatorio = { p.colunas[0], { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social") },
        { QStringLiteral("CNPJ_CPF"), QStringLiteral("CPF/CGC"), documento },
        { QStringLiteral("TELEFONE"), QStringLiteral("Telefone(s)") },
        { QStringLiteral("CONTATO"), QStringLiteral("Contato") } };
    // A function rather than a value: the right is read from the session whenever it is asked for,
    // not fixed when the screen is built.
    p.direito = [this] { return m_dm.sessao().Direitos.VerifFornecedores; };
    p.eliminacao = Eliminacao::Comum;
    // Sends the delete action to eliminaFornecedor(), which looks for uses of the supplier before
    // removing anything.
    p.eliminacaoPropria = [this] { eliminaFornecedor(); };
    p.navegador = true;
    p.duploCliqueAltera = true;
    p.setasMovemLinha = true;
    p.tituloVisualizador = QStringLiteral("Listagem de Fornecedores");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE FORNECEDORES");
    // Remembers the code of the selected row for saida(). Until a selection is made m_escolhido
    // stays empty.
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("ID_FORNEC")).toInt(); };
    rgMostrar = new QGroupBox(QStringLiteral("Mostrar"), this);
    rgMostrar->setObjectName(QStringLiteral("rgMostrar"));
    auto* lm = new QHBoxLayout(rgMostrar);
    rbAtivos = new QRadioButton(QStringLiteral("Ativos"), rgMostrar);
    rbAtivos->setObjectName(QStringLiteral("rbAtivos"));
    rbInativos = new QRadioButton(QStringLiteral("Inativos"), rgMostrar);
    rbInativos->setObjectName(QStringLiteral("rbInativos"));
    auto* rbTodos = new QRadioButton(QStringLiteral("Todos"), rgMostrar);
    rbTodos->setObjectName(QStringLiteral("rbTodos"));
    for (QRadioButton* b : { rbAtivos, rbInativos, rbTodos }) {
        lm->addWidget(b);
        // One change of choice emits toggled twice, once for the button released and once for the
        // button pressed. Acting on the pressed one gives a single reload.
        connect(b, &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado)
                mudaMostrar();
        });
    }
    {
        // Checking the button with its signals on would call mudaMostrar() while the base screen
        // is not yet configured.
        const QSignalBlocker bloqueio(rbAtivos);
        rbAtivos->setChecked(true);
    }
    // Before configura: its first list already asks listaAtual() for "Mostrar".
    areaFiltro()->addWidget(rgMostrar);
    configura(std::move(p));

    using zk::grid::Case;
    Formulario f(binder(), areaManutencao(), conexao(), QStringLiteral("FORNECEDORES"));
    dbeRazaoSocial = f.text(
        { .name = "dbeRazaoSocial", .column = "RAZAO_SOCIAL", .label = "Razão Social/Nome", .letters = Case::Upper });
    f.text({ .name = "dbeFantasia", .column = "FANTASIA", .label = "Fantasia", .letters = Case::Upper });
    dbeCNPJ = f.text(
        { .name = "dbeCNPJ", .column = "CNPJ_CPF", .label = "CNPJ/CPF", .length = 18, .letters = Case::Upper });
    // editingFinished comes on Enter or when the box loses focus, so the document is checked once
    // typed and not at each character.
    connect(dbeCNPJ, &QLineEdit::editingFinished, this, &TfrmFornecCad::verificaDocumento);
    f.endereco({ .cep = { .name = "dbeCEP", .column = "CEP", .label = "CEP" },
        .logradouro = { .name = "dbeEndereco", .column = "ENDERECO", .label = "Endereço", .letters = Case::Upper },
        .bairro = { .name = "dbeBairro", .column = "BAIRRO", .label = "Bairro", .letters = Case::Upper },
        .cidade = { .name = "dbeCidade", .column = "CIDADE", .label = "Cidade" },
        .estado = { .name = "dbeEstado", .column = "ESTADO", .label = "Estado" },
        .botaoCep = QStringLiteral("imgCorreios"),
        .nomeCidade = QStringLiteral("lNomeCidade"),
        .escolheCidade = [this](const QString& uf) { return QString::number(TfrmCidadesCad::escolhe(m_dm, uf, this)); },
        .setaDireitaEscolheCidade = true });
    f.text({ .name = "dbeTelefone", .column = "TELEFONE", .label = "Telefone" });
    f.text({ .name = "dbeContato", .column = "CONTATO", .label = "Contato", .letters = Case::Upper });
    f.text({ .name = "dbeEmail", .column = "E_MAIL", .label = "E-Mail", .letters = Case::Lower });
    f.text({ .name = "dbeHomePage", .column = "HOME_PAGE", .label = "Home Page", .letters = Case::Lower });
    // The letters S and N are what goes into ATIVO; novoRegistro() starts a supplier with the same
    // S.
    f.options({ .name = "dbrgAtivo", .column = "ATIVO", .label = "Situação" },
        { { QStringLiteral("Ativo"), QStringLiteral("S") }, { QStringLiteral("Inativo"), QStringLiteral("N") } });
    Geral::CriaFundo(this);
}

int TfrmFornecCad::empresa() const
{
    return m_dm.sessao().IdEmpresaSel;
}

// Company and status are set first and outside protege, so they are in the new record even if
// reading the default city or state fails. An exception on the city also skips the state.
void TfrmFornecCad::novoRegistro(zk::data::DataSet& ds)
{
    ds.setValue(QStringLiteral("ID_EMPRESA"), empresa());
    ds.setValue(QStringLiteral("ATIVO"), QStringLiteral("S"));
    protege([&] {
        ds.setValue(QStringLiteral("CIDADE"), m_dm.parametros().usuario.cidadePadrao());
        ds.setValue(QStringLiteral("ESTADO"), m_dm.parametros().usuario.estadoPadrao());
    });
}

Fornecedores::Mostrar TfrmFornecCad::mostrar() const
{
    if (rbAtivos->isChecked())
        return Fo::Mostrar::Ativos;
    return rbInativos->isChecked() ? Fo::Mostrar::Inativos : Fo::Mostrar::Todos;
}

// Built anew at each call from the session's company and the checked button, so no filter is
// stored that could fall behind the screen.
RegistryPesquisa::Lista TfrmFornecCad::listaAtual() const
{
    return Fo::lista(m_dm.sessao().IdEmpresaSel, mostrar());
}

void TfrmFornecCad::aoMudarEstado(bool editando)
{
    // The list stays as it is while a supplier is edited.
    rgMostrar->setEnabled(!editando);
}

void TfrmFornecCad::mudaMostrar()
{
    // The typed search runs again over the suppliers now shown.
    const QString texto = mePesquisa()->text();
    // With no search text there is no text change to trigger a search, so the list is reloaded
    // directly.
    if (texto.isEmpty()) {
        protege([this] { recarrega(); });
        return;
    }
    {
        // Setting a box to the text it already holds emits no textChanged. It is therefore emptied
        // silently and then filled again: with "PAP" typed, the clear goes unnoticed and the
        // setText below emits one change, from empty to "PAP".
        const QSignalBlocker b(mePesquisa());
        mePesquisa()->clear();
    }
    mePesquisa()->setText(texto);
}

QWidget* TfrmFornecCad::primeiroCampo() const
{
    return dbeRazaoSocial;
}

void TfrmFornecCad::verificaDocumento()
{
    // editingFinished also arrives while merely browsing, when the box shows a stored value that
    // is not being changed.
    if (!editando())
        return;
    if (const auto recusa = Fo::recusaDocumento(dbeCNPJ->text())) {
        Dialogos::erro(*recusa);
        dbeCNPJ->setFocus();
    }
}

// The rules check the text in the boxes. The second function turns the rejected column into the
// box to go to: CNPJ_CPF leads to the document, any other name to the supplier's name.
bool TfrmFornecCad::validaGravacao()
{
    return validaPelasRegras([this] { Fo::valida(dbeRazaoSocial->text(), dbeCNPJ->text()); },
        [this](const QString& campo) -> QWidget* {
            return campo == QStringLiteral("CNPJ_CPF") ? dbeCNPJ : dbeRazaoSocial;
        });
}

// Puts the normalised document into the record just before the save, so the punctuation typed in
// the box does not decide what is stored.
void TfrmFornecCad::antesDeGravar()
{
    registro().setValue(QStringLiteral("CNPJ_CPF"), Geral::NormalizaCNPJ(dbeCNPJ->text()));
}

void TfrmFornecCad::eliminaFornecedor()
{
    if (editando() || lista().rowCount() == 0)
        return;
    // Code and name are taken now, before any dialog or reload, and the same pair is used for the
    // deletion and for the substitution.
    const QVariantMap linha = valoresDoRegistro();
    const int id = linha.value(QStringLiteral("ID_FORNEC")).toInt();
    if (id <= 0)
        return;
    using Dialogos::Botao;
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), QStringLiteral("Confirma Eliminação de Registro?"),
            Dialogos::Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Sim)
        != Botao::Sim)
        return;
    Fo::Usos u;
    // If the uses cannot be read the deletion stops here, as an empty Usos would look like a
    // supplier without uses.
    if (!protege([&] { u = Fo::usos(conexao(), empresa(), id); }))
        return;
    if (!u.algum()) {
        try {
            Fo::elimina(conexao(), empresa(), id);
        } catch (const zk::Error& e) {
            // A failed deletion leaves without reloading, so the list and the current row stay as
            // they were.
            Dialogos::erro(QStringLiteral("Eliminação não processada.\n") + e.message());
            return;
        }
        // The row is noted before the reload so that the cursor stays near the deleted supplier.
        // Deleting row 4 of 5 rows counted from 0 leaves 4 rows, and qMin(4, 3) selects row 3, the
        // new last one.
        const int row = linhaAtual();
        recarrega();
        if (lista().rowCount() > 0)
            grade()->setCurrentRow(qMin(row, lista().rowCount() - 1));
        focaPrimeiroCampo();
        return;
    }
    Geral::Alerta(QStringLiteral("Fornecedores em outras movimentações"), Fo::textoUsos(u), false);
    // The answer offered is No: opening the substitution has to be a deliberate choice.
    if (Dialogos::pergunta(QStringLiteral("Atenção"), QStringLiteral("Abrir tela de substituição?"),
            Dialogos::Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Nao)
        == Botao::Sim)
        substitui(id, linha.value(QStringLiteral("RAZAO_SOCIAL")).toString());
    focaPrimeiroCampo();
}

void TfrmFornecCad::substitui(int origem, const QString& nomeOrigem)
{
    TfrmFornecCadSubstituicao d(m_dm, origem, nomeOrigem, this);
    d.exec();
    // The decision rests on the confirmed destination and not on the result of exec().
    // nomeDestino() follows the highlighted row, so it is read just when a destination was
    // confirmed.
    const std::optional<int> destino = d.destino();
    if (!destino)
        return;
    using Dialogos::Botao;
    // A second confirmation that names both suppliers, with No as the default, since the move
    // touches every record that uses the origin.
    if (Dialogos::pergunta(QStringLiteral("Cuidado"),
            Fo::perguntaSubstituicao(origem, nomeOrigem, *destino, d.nomeDestino()), Dialogos::Icone::Aviso,
            { Botao::Sim, Botao::Nao }, Botao::Nao)
        != Botao::Sim)
        return;
    try {
        Geral::Aguarde(QStringLiteral("Substituindo fornecedor..."));
        Fo::substitui(conexao(), empresa(), origem, *destino);
        // The wait text is emptied on success here and on failure in the handler, so neither path
        // leaves it on the screen.
        Geral::Aguarde(QString());
    } catch (const zk::Error& e) {
        // Nothing was moved; the operator may try again.
        Geral::Aguarde(QString());
        Dialogos::erro(QStringLiteral("Ocorreram erros. Tente novamente.\n") + e.message());
    }
}
