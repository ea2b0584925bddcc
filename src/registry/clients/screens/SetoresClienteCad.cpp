/*
 * Builds the sector registry's form on top of the shared client registry and adds the sector rules
 * for editing, saving, printing and deleting. Most boxes are bound to the record by the binder;
 * the radio groups, the sector caption and the summary are not, so mostraCamposManuais() copies
 * the record into them whenever a row is loaded or the editing state changes. In the other
 * direction, a radio click writes its code straight into the record. valida() then gathers boxes
 * and record for the save check, and campoDoErro() turns the column it complains about into a
 * widget.
 */
#include "registry/clients/screens/SetoresClienteCad.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralDominio.h"
#include "core/GeralLookups.h"
#include "core/screens/Alerta.h"
#include "core/screens/Estilo.h"
#include "core/screens/Telas.h"
#include "platform/data/DataSet.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FieldBinder.h"
#include "platform/grid/PagedQueryModel.h"
#include "registry/clients/ListagemSetores.h"
#include "registry/clients/SetoresFuncoesRegras.h"
#include "registry/clients/screens/ImpressaoSetoresOpcoes.h"
#include "registry/clients/screens/InstrumentosSetorTela.h"
#include "registry/clients/screens/SetoresUi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace R = SetoresFuncoesRegras;
using R::Tipo;

namespace {
const QString kAlertaESocial
    = QStringLiteral("As informações abaixo referem-se as ações tomadas pelo VELMORAWORK, ao se acionar\n"
                     "os botões de manutenção no rodapé do sistema: INCLUI, ALTERA e ELIMINA.\n"
                     "\n"
                     "No caso dos eventos de SST, somente os eventos de tabela s-1060 e S-1065 podem\n"
                     "ser alterados, todos os demais casos de “alteração” nas informações transmitidas\n"
                     "serão tratados pelo eSocial como procedimentos de RETIFICAÇÃO, ou mesmo de EXCLUSÃO.\n"
                     "\n"
                     "Para alterar os eventos S-2240 e S-2245, basta enviar um novo evento.\n"
                     "\n"
                     "O evento de Monitoramento da Saúde S-2220, caso tenha sido enviado com alguma\n"
                     "informação equivocada, pode ser retificado.\n"
                     "\n"
                     "As alterações das informações dos eventos “S-2230 - Afastamento Temporário”, “S-2240\n"
                     "- Condições Ambientais do Trabalho - Fatores de Risco” e “S-2245 – Treinamentos e\n"
                     "Capacitações” deverão ser realizadas por meio do envio desses mesmos eventos com a nova\n"
                     "informação, pois não há evento específico de alteração das informações constantes nesses\n"
                     "eventos.\n"
                     "\n"
                     "Para exclusão de eventos transmitidos indevidamente, faz-se necessária a transmissão de\n"
                     "arquivo no leiaute previsto em “S-3000 – Exclusão de Eventos”, observando as regras do Manual.\n"
                     "\n"
                     "ALTERAÇÃO é utilizada para modificar uma informação que mudou desde o primeiro envio do evento.\n"
                     "\n"
                     "A RETIFICAÇÃO é utilizada para modificar uma informação que nunca deveria estar lá, foi enviada\n"
                     "erroneamente desde o início.\n"
                     "\n"
                     "A EXCLUSÃO é utilizada para apagar eventos enviados indevidamento.\n"
                     "\n"
                     "Ao se efetuar a geração dos dados para o eSocial (Impressão do PPRA/PCMSO), o sistema, seguindo\n"
                     "esses critérios, gera as informações necessárias aos eventos");

} // namespace

// Takes the client selected in `dm` at the moment of construction.
TfrmSetoresClienteCad::TfrmSetoresClienteCad(TDMBase& dm, QWidget* parent)
    : TfrmSetoresClienteCad(dm, dm.cliente().id(), parent)
{
}

TfrmSetoresClienteCad::TfrmSetoresClienteCad(TDMBase& dm, int idCliente, QWidget* parent)
    : CadastroDoTipo(dm, idCliente, parent)
{
    // Called from this constructor and not from the base's: while the base is under construction,
    // virtual calls do not reach this class's overrides, and those use the widgets created here.
    constroiManutencao();
}

void TfrmSetoresClienteCad::constroiManutencao()
{
    // The base must already have given areaManutencao() a QVBoxLayout; for another layout type the
    // cast yields null.
    auto* raiz = qobject_cast<QVBoxLayout*>(areaManutencao()->layout());
    pcManut = new QTabWidget(areaManutencao());
    pcManut->setObjectName(QStringLiteral("pcManut"));
    raiz->addWidget(pcManut);

    auto* principal = new QWidget;
    principal->setObjectName(QStringLiteral("ts_Manutencao"));
    pcManut->addTab(principal, QStringLiteral("Dados Principais"));
    auto* f = new QFormLayout(principal);

    dbeDescricao
        = campoTexto(f, QStringLiteral("Nome"), QStringLiteral("dbeDescricao"), QStringLiteral("DESCRICAO"), 100);
    constroiDescricaoDetalhada(
        f, QStringLiteral("Descrição do Ambiente de Trabalho {dscSetor}:"), QStringLiteral("DESCRICAO_DETALHADA"));

    auto* gDesat = new QGroupBox;
    auto* lDesat = new QHBoxLayout(gDesat);
    // The returned box is not kept here: the lines below rely on this call having set
    // dbcbDesativado, so it must stay ahead of them.
    constroiDesativado(QStringLiteral("Desativado (Exclusão no eSocial)"));
    lDataDesativacao = new QLabel(QStringLiteral("Data de Desativação:"));
    dbeDataDesativacao = new zk::grid::DateEdit;
    dbeDataDesativacao->setObjectName(QStringLiteral("dbeDataDesativacao"));
    dbeDataDesativacao->setMaximumWidth(dbeDataDesativacao->minimumWidth());
    lDataDesativacao->setBuddy(dbeDataDesativacao);
    binder().bind(dbeDataDesativacao, QStringLiteral("DATA_DESATIVACAO"));
    lDesat->addWidget(dbcbDesativado);
    lDesat->addWidget(lDataDesativacao);
    lDesat->addWidget(dbeDataDesativacao);
    f->addRow(gDesat);
    connect(dbcbDesativado, &QCheckBox::toggled, this, [this] { habilitaDataDesativacao(); });

    // Builds one titled radio group. The first value of each option is both the button's id and
    // the code stored in `campo`, so no translation is needed in either direction. `grupo` is a
    // reference to the member, which is set before the signal is connected.
    const auto grupoRadios = [&](const QString& titulo, const QString& nome, const QList<QPair<int, QString>>& opcoes,
                                 QButtonGroup*& grupo, const QString& campo) {
        auto* g = new QGroupBox(titulo);
        g->setObjectName(nome);
        auto* l = new QVBoxLayout(g);
        grupo = new QButtonGroup(g);
        for (const auto& o : opcoes) {
            auto* r = new QRadioButton(o.second);
            l->addWidget(r);
            grupo->addButton(r, o.first);
        }
        // idClicked follows the operator's click, not setChecked(), so loading a row does not
        // write back through it. `campo` is captured by value because this handler outlives the
        // enclosing function.
        connect(grupo, &QButtonGroup::idClicked, this, [this, campo](int id) {
            if (m_carregando || !editando())
                return;
            registro().setValue(campo, id);
            // Switching to the employer's own establishment may supply the registration number at
            // once; with code 2 the call returns without touching it.
            if (campo == QLatin1String("LOCALAMB"))
                prefillInscricao();
        });
        f->addRow(g);
    };
    grupoRadios(QStringLiteral("Local do Ambiente {LocalAmb}"), QStringLiteral("rgLocalAmb"),
        { { 1, QStringLiteral("Estabelecimento do próprio empregador") },
            { 2, QStringLiteral("Estabelecimento de terceiros") } },
        rgLocalAmb, QStringLiteral("LOCALAMB"));
    // The ids are the codes stored in TPINSC, not positions, hence the gap: choosing the second
    // button stores 3.
    grupoRadios(QStringLiteral("Tipo de Inscrição: (TABELA 05)"), QStringLiteral("rgTipoInscricao"),
        { { 1, QStringLiteral("1 - CNPJ") },
            { 3, QStringLiteral("3 - CAEPF (Cadastro de Atividade Econômica de Pessoa Física)") },
            { 4, QStringLiteral("4 - CNO (Cadastro Nacional de Obra)") } },
        rgTipoInscricao, QStringLiteral("TPINSC"));

    dbeCNPJ = campoTexto(
        f, QStringLiteral("Número de inscrição {nrInsc}"), QStringLiteral("dbeCNPJ"), QStringLiteral("NRINSC"), 14);
    // Digits, and the upper-case letters of the new alphanumeric CNPJs.
    dbeCNPJ->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Z]{0,14}")), dbeCNPJ));
    dbeResponsavel = campoTexto(
        f, QStringLiteral("Responsável"), QStringLiteral("dbeResponsavel"), QStringLiteral("RESPONSAVEL"), 80);

    auto* botoes = new QHBoxLayout;
    auto* bbSelecao = botao(QStringLiteral("Selecionar do Cadastro de\nSetores - PADRÃO"), QStringLiteral("bbSelecao"));
    auto* bbLancaResp = botao(QStringLiteral("Lança resp. p/ setor de resp. pelo pgr\ndo cadastro de clientes, "
                                             "nos setores\nque estiverem em branco"),
        QStringLiteral("bbLancaResp"));
    auto* LMDButton3 = botao(QStringLiteral("Dicas eSocial"), QStringLiteral("LMDButton3"));
    for (QPushButton* b : { bbSelecao, bbLancaResp, botaoESocial(), LMDButton3 })
        botoes->addWidget(b);
    f->addRow(botoes);
    // The standard catalogue fills the row being edited, so its button needs editing. The other
    // button works on the client's sectors through the connection and reopens the list, so it is
    // offered only while nothing is being edited.
    m_soEditando.push_back(bbSelecao);
    m_soConsultando.push_back(bbLancaResp);
    connect(bbSelecao, &QPushButton::clicked, this, &TfrmSetoresClienteCad::selecaoPadrao);
    connect(bbLancaResp, &QPushButton::clicked, this, &TfrmSetoresClienteCad::lancaResponsavel);
    connect(LMDButton3, &QPushButton::clicked, this, &TfrmSetoresClienteCad::dicasESocial);

    auto* absent = new QWidget;
    absent->setObjectName(QStringLiteral("ts_Dados_Absenteismo"));
    auto* fa = new QFormLayout(absent);
    dbeHorasSemanais = new QSpinBox;
    dbeHorasSemanais->setObjectName(QStringLiteral("dbeHorasSemanais"));
    // 168 is the number of hours in a week, 7 x 24.
    dbeHorasSemanais->setRange(0, 168);
    dbeHorasSemanais->setMaximumWidth(dbeHorasSemanais->sizeHint().width());
    fa->addRow(QStringLiteral("Qtd. Horas Semanais"), dbeHorasSemanais);
    binder().bind(dbeHorasSemanais, QStringLiteral("ABSENT_HORAS_SEMANAIS"));
    pcManut->addTab(absent, QStringLiteral("Dados para cálculo do Absenteísmo"));

    auto* sumario = new QWidget;
    sumario->setObjectName(QStringLiteral("tsSumario"));
    auto* ls = new QVBoxLayout(sumario);
    lSetor = new QLabel;
    lSetor->setObjectName(QStringLiteral("lSetor"));
    mSumario = new QPlainTextEdit;
    mSumario->setReadOnly(true);
    ls->addWidget(lSetor);
    ls->addWidget(mSumario);
    // The tab does not know this screen; it receives two callbacks, one telling which sector is
    // current and one to run after an import.
    m_instrumentos = new AbaInstrumentos(
        m_dm, idCliente(),
        [this]() -> AbaInstrumentos::Setor {
            // An empty sector is returned when no row is selected and also while editing, so the
            // tab has no sector to work on until the edit ends.
            const int r = linhaAtual();
            if (r < 0 || editando())
                return {};
            return { lista().value(r, QStringLiteral("CODIGO")).toInt(),
                lista().value(r, QStringLiteral("DESCRICAO")).toString().trimmed() };
        },
        [this] {
            // After an import the list shows the active sectors, whatever
            // the right, back on the row it was on.
            const int linha = linhaAtual();
            // The flag is up only around this reload, where listaAtual() reads it. Later reloads
            // follow the operator's right again.
            m_soAtivosUmaVez = true;
            recarrega();
            m_soAtivosUmaVez = false;
            // The old position is clamped to the new list: row 7 of a list now 5 rows long becomes
            // 4, and -1 becomes 0. An empty list is skipped because its upper bound would be -1.
            if (lista().rowCount() > 0)
                grade()->setCurrentRow(std::min(std::max(linha, 0), lista().rowCount() - 1));
        });
    pcEmpresa()->addTab(m_instrumentos, QStringLiteral("Instrumentos de Trabalho"));
    pcEmpresa()->addTab(sumario, QStringLiteral("Sumário"));
    // These two set the counter and the date's visibility for the first display, and need the
    // widgets created above.
    calcCaracteres();
    habilitaDataDesativacao();
    // The long form scrolls inside its tab: the window fits the screen.
    Geral::RolaPaginas(pcManut);
    Geral::CresceParaAsPaginas(this, pcManut);
}

RegistryPesquisa::Lista TfrmSetoresClienteCad::listaAtual() const
{
    return m_soAtivosUmaVez ? R::lista(Tipo::Setor, idCliente(), true) : CadastroDoTipo::listaAtual();
}

// The base fills the row first, then both codes start at 1, which match the first button of each
// radio group. LOCALAMB at 1 is also what lets prefillInscricao() act on a new sector.
void TfrmSetoresClienteCad::novoRegistro(zk::data::DataSet& ds)
{
    CadastroSetoresFuncoes::novoRegistro(ds);
    ds.setValue(QStringLiteral("LOCALAMB"), 1);
    ds.setValue(QStringLiteral("TPINSC"), 1);
}

// Brings the unbound widgets in line with the record and the editing state. It can be called at
// any time after the form is built: without an open row the radios are cleared and the texts
// emptied.
void TfrmSetoresClienteCad::mostraCamposManuais()
{
    m_carregando = true;
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while the marks are set. With TPINSC 3 the second button is checked; a null, or a code no
    // button has, leaves the group with none.
    const auto marca = [](QButtonGroup* g, const QVariant& v) {
        g->setExclusive(false);
        for (QAbstractButton* b : g->buttons())
            b->setChecked(!v.isNull() && g->id(b) == v.toInt());
        g->setExclusive(true);
    };
    // While editing, the record counts as available even if the data set reports itself empty, as
    // it may for a row being included.
    const bool aberto = registro().isOpen() && (editando() || !registro().isEmpty());
    marca(rgLocalAmb, aberto ? registro().value(QStringLiteral("LOCALAMB")) : QVariant());
    marca(rgTipoInscricao, aberto ? registro().value(QStringLiteral("TPINSC")) : QVariant());
    const bool ed = editando();
    for (QButtonGroup* g : { rgLocalAmb, rgTipoInscricao })
        for (QAbstractButton* b : g->buttons())
            b->setEnabled(ed);
    lSetor->setText(aberto ? registro().value(QStringLiteral("DESCRICAO")).toString() : QString());
    QString sumario;
    // The summary costs a query for the instruments, so it is made only for a row being consulted;
    // during editing the box is blank.
    if (aberto && !ed) {
        QStringList inst;
        protege([&] {
            inst = R::instrumentosSetor(conexao(), idCliente(), registro().value(QStringLiteral("CODIGO")).toInt());
        });
        sumario = QStringLiteral("Instrumentos:\n") + inst.join(QLatin1Char('\n'))
            + QStringLiteral("\n\nDescrição do Local de Trabalho:\n")
            + registro().value(QStringLiteral("DESCRICAO_DETALHADA")).toString();
    }
    mSumario->setPlainText(sumario);
    m_carregando = false;
    calcCaracteres();
    habilitaDataDesativacao();
    // The long form scrolls inside its tab: the window fits the screen.
    Geral::RolaPaginas(pcManut);
    Geral::CresceParaAsPaginas(this, pcManut);
}

// The base handles its own widgets first; the radio groups are enabled or disabled here, since
// this class owns them.
void TfrmSetoresClienteCad::aoMudarEstado(bool ed)
{
    CadastroSetoresFuncoes::aoMudarEstado(ed);
    mostraCamposManuais();
}

void TfrmSetoresClienteCad::aoCarregarRegistro()
{
    mostraCamposManuais();
}

// Supplies the client's own registration number, but only while editing, only for the employer's
// own establishment (LOCALAMB 1) and only into an empty field. A number already there is kept; one
// made of spaces counts as empty.
void TfrmSetoresClienteCad::prefillInscricao()
{
    if (!editando() || registro().value(QStringLiteral("LOCALAMB")).toInt() != 1)
        return;
    if (!registro().value(QStringLiteral("NRINSC")).toString().trimmed().isEmpty())
        return;
    protege([this] {
        registro().setValue(QStringLiteral("NRINSC"), R::inscricaoDoCliente(R::cnpjCpfCliente(conexao(), idCliente())));
    });
    // The number was written to the record and not typed into dbeCNPJ, so the bound boxes have to
    // be refreshed to show it.
    binder().refresh();
}

// With the default LOCALAMB of 1 from novoRegistro(), a new sector opens with the client's number
// already proposed.
void TfrmSetoresClienteCad::aoIncluir()
{
    CadastroSetoresFuncoes::aoIncluir();
    prefillInscricao();
    mostraCamposManuais();
}

// An existing sector of the employer's own establishment that has no number gets the client's as
// soon as it is opened for change. The value sits in the row being edited and goes with it when
// that is saved.
void TfrmSetoresClienteCad::aoAlterar()
{
    CadastroSetoresFuncoes::aoAlterar();
    prefillInscricao();
    mostraCamposManuais();
}

void TfrmSetoresClienteCad::aoMudarAba(int aba)
{
    // The first two tabs are recognised by position: 0 is the search, 1 the maintenance form. A
    // tab inserted before them would break both tests.
    if (aba == 1) {
        pcManut->setCurrentIndex(0);
        habilitaDataDesativacao();
        dbeDescricao->setFocus();
    } else if (aba == 0) {
        // The combo's signals are blocked so that presetting the search field does not set off
        // whatever listens to its change.
        const QSignalBlocker b(cbPesquisa());
        cbPesquisa()->setCurrentIndex(1);
        mePesquisa()->setFocus();
    } else if (pcEmpresa()->widget(aba) == m_instrumentos) {
        // This tab is found by its widget, so its position may change freely. It reloads at each
        // visit, to follow the row selected in the meantime.
        m_instrumentos->recarrega();
    } else {
        // The summary is rebuilt on entry, so instruments changed in the neighbouring tab appear
        // in it.
        mostraCamposManuais();
    }
}

// Only the visibility follows the flag: hiding the date box does not clear DATA_DESATIVACAO in the
// record.
void TfrmSetoresClienteCad::habilitaDataDesativacao()
{
    const bool v = dbcbDesativado->isChecked();
    dbeDataDesativacao->setVisible(v);
    lDataDesativacao->setVisible(v);
}

// Name, number and flag are read from the boxes as they stand; the date and the two codes come
// from the record, where the radio clicks put them. A null code arrives as 0, which no button has,
// and a null date as an invalid QDateTime. The check reports failure by throwing, so returning
// normally means the row may be saved.
void TfrmSetoresClienteCad::valida()
{
    R::SetorValores v;
    v.idCliente = idCliente();
    v.descricao = dbeDescricao->text();
    v.desativado = dbcbDesativado->isChecked();
    const QVariant d = registro().value(QStringLiteral("DATA_DESATIVACAO"));
    v.dataDesativacao = d.isNull() ? QDateTime() : d.toDateTime();
    v.localAmb = registro().value(QStringLiteral("LOCALAMB")).toInt();
    v.tpInsc = registro().value(QStringLiteral("TPINSC")).toInt();
    v.nrInsc = dbeCNPJ->text();
    R::validaSetor(
        conexao(), v, incluindo(), Descricao, somenteAtivos(), R::geraEventosESocial(conexao(), idCliente()));
}

// A QButtonGroup is not a widget and cannot take the focus, so its first button stands for it. A
// column not listed, DESCRICAO included, leads to the name box. The casts give the branches of the
// conditional a common type.
QWidget* TfrmSetoresClienteCad::campoDoErro(const QString& c) const
{
    return c == QLatin1String("DATA_DESATIVACAO") ? static_cast<QWidget*>(dbeDataDesativacao)
        : c == QLatin1String("LOCALAMB")          ? rgLocalAmb->buttons().value(0)
        : c == QLatin1String("TPINSC")            ? rgTipoInscricao->buttons().value(0)
        : c == QLatin1String("NRINSC")            ? static_cast<QWidget*>(dbeCNPJ)
                                                  : static_cast<QWidget*>(dbeDescricao);
}

QString TfrmSetoresClienteCad::recusaEliminacao(int codigo, const R::Resumo& r)
{
    return R::recusaEliminacaoSetor(conexao(), idCliente(), codigo, r);
}

// The order must match the five cells linhaDoSetor() returns, since headings and cells are paired
// only by position.
QStringList TfrmSetoresClienteCad::colunasImpressao() const
{
    return { QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Descrição"),
        QStringLiteral("Instrumentos de Trabalho"), QStringLiteral("Qtd. Empregados") };
}

// Takes the texts from the list already loaded and leaves the rest to linhaDoSetor(), so this
// listing and the one with options have the same cells.
QStringList TfrmSetoresClienteCad::linhaImpressao(int r, int cod)
{
    return linhaDoSetor(cod, lista().value(r, QStringLiteral("DESCRICAO")).toString(),
        lista().value(r, QStringLiteral("DESCRICAO_DETALHADA")).toString());
}

// Instruments and employee count are looked up for each sector, so a listing of 50 sectors makes
// 100 such calls. Instruments "A" and "B" become "-A" and "-B", one per line in a single cell; a
// sector without any gets an empty cell.
QStringList TfrmSetoresClienteCad::linhaDoSetor(int cod, const QString& nome, const QString& detalhada)
{
    QString inst;
    for (const QString& i : R::instrumentosSetor(conexao(), idCliente(), cod))
        inst += QStringLiteral("-") + i + QLatin1Char('\n');
    return { QString::number(cod), nome, QStringLiteral("---> ") + detalhada, inst,
        QString::number(Geral::QtdEmpregadoSetor(conexao(), idCliente(), cod)) };
}

// The options first: all sectors or one, with or without the deactivated
// ones; closing them prints nothing.
void TfrmSetoresClienteCad::imprimeDoTipo()
{
    TfrmSetoresClienteCadImp opcoes(m_dm, idCliente(), somenteAtivos(), this);
    opcoes.exec();
    if (!opcoes.escolha())
        return;
    protege([&] {
        ListaImpressao l;
        l.tituloVisualizador = parametros().tituloVisualizador;
        l.tituloRelatorio = parametros().tituloRelatorio;
        l.colunas = colunasImpressao();
        // The client's name is read once before the loop and repeated with each row.
        const QString cliente = Geral::RetornaRazaoCliente(conexao(), idCliente()).texto().trimmed();
        // The operator's right is passed along with the chosen options, so the query receives
        // both.
        for (const auto& s : ListagemSetores::setores(conexao(), idCliente(), *opcoes.escolha(), somenteAtivos()))
            l.linhas.push_back({ cliente, linhaDoSetor(s.codigo, s.descricao, s.descricaoDetalhada) });
        // Set after the loop because it needs the final count: with 12 sectors, the placeholder in
        // the summary text becomes 12.
        l.resumo = parametros().resumoRelatorio.arg(l.linhas.size());
        imprimeLista(l);
    });
}

void TfrmSetoresClienteCad::lancaResponsavel()
{
    // The row is noted before the update so that the reopened list can return to it.
    const int row = linhaAtual();
    bool ok = false;
    try {
        ok = Geral::LancaResponsavelSetor(conexao(), idCliente());
    } catch (const zk::Error&) {
        // An exception and a plain false end in the same message; the exception's own text is not
        // shown.
        ok = false;
    }
    if (ok)
        Dialogos::mensagem(QStringLiteral("Atenção"), QStringLiteral("Lançamento de responsável efetuada com sucesso."),
            Dialogos::Icone::Informacao);
    else
        Dialogos::erro(QStringLiteral("Ocorreram erros. Tente novamente."));
    // The list is reopened after success and failure alike.
    SetoresUi::reabre(this, row);
}

void TfrmSetoresClienteCad::selecaoPadrao()
{
    // 100 is the limit the name box was built with in constroiManutencao(); the two must change
    // together, or a standard name could exceed what the box accepts.
    preenchePadrao(Chaves::SetoresPadrao, QStringLiteral("DESCRICAO_DETALHADA"), 100);
}

void TfrmSetoresClienteCad::dicasESocial()
{
    Geral::AlertaeSocial(QStringLiteral("Considerações sobre ALTERAÇÃO/RETIFICAÇÃO e EXCLUSÃO"), kAlertaESocial);
}
