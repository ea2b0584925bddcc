/*
 * Lists and maintains the exam types of the selected company on top of RegistryScreen. The
 * constructor hands over the search, the columns and the callbacks, then builds the form; the
 * overridden hooks take part in opening, editing and saving. The exam rules come from TiposExames,
 * while SubstituicaoExames finds the uses of an exam and moves them to another. eliminaExame leads
 * into that: it deletes an unused exam, or leaves Tipo_Exame and Desc_Exame for substitui to read
 * when the exam is in use. Printing works from a separate selection dialog.
 */
#include "catalogues/screens/CadExames.h"

#include "catalogues/SubstituicaoExames.h"
#include "catalogues/TiposExames.h"
#include "catalogues/screens/CadExamesImp.h"
#include "catalogues/screens/Escolha.h"
#include "catalogues/screens/ExamesCadSubstituicao.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Moeda.h"
#include "core/Rights.h"
#include "core/screens/Alerta.h"
#include "core/screens/CaixaMoeda.h"
#include "core/screens/Formulario.h"
#include "core/screens/chaves/ChavesContratos.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/FormBuilder.h"
#include "platform/grid/RowColours.h"
#include "platform/report/view/PreviewView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace P = RegistryPesquisa;
using zk::grid::LookupBox;

namespace {
const QString kAcessoNegado = QStringLiteral("Acesso Negado...");

// Adapts a lookup by number to the text a lookup box holds. " 12 " is trimmed and calls f(12); an
// empty or non-numeric text gives no description and never reaches the database.
std::optional<QString> porId(const QString& codigo, const std::function<std::optional<QString>(int)>& f)
{
    bool ok = false;
    const int id = codigo.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return f(id);
}
} // namespace

TfrmCadExames::TfrmCadExames(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Exames");
    // The list view carries the table-27 procedure, the agreement and the category.
    p.lista.tabela = QStringLiteral("V_TIPO_EXAME_LISTA");
    p.lista.chave = { QStringLiteral("ID_EMPRESA"), QStringLiteral("CODIGO_SERVICO"), QStringLiteral("CODIGO") };
    p.lista.condicoesFixas = QStringLiteral("ID_EMPRESA = :ZK_EMPRESA");
    // The company is bound here, when the screen is built, and the fixed condition keeps rows of
    // other companies out of the list.
    p.lista.parametros = { { QStringLiteral("ZK_EMPRESA"), dm.sessao().IdEmpresaSel } };
    p.itens = { { QStringLiteral("Código"), QStringLiteral("CODIGO"), P::Comparacao::Maiuscula },
        { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), P::Comparacao::MaiusculaColacao, false,
            { QStringLiteral("DESCRICAO_TABELA27") } } };
    p.itemInicial = 1;
    p.vazioListaTudo = true;
    // A null price shows as a blank cell, which keeps it apart from a price of zero.
    const auto moeda
        = [](const QVariant& v) { return v.isNull() ? QString() : Moeda::fromDouble(v.toDouble()).toTexto(); };
    p.colunas = { { QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, Qt::AlignLeft | Qt::AlignVCenter, 50 },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), {}, Qt::AlignLeft | Qt::AlignVCenter, 260 },
        { QStringLiteral("CODIGO_ESOCIAL_TABELA_27"), QStringLiteral("Cód.Tabela27 (eSocial)"), {},
            Qt::AlignLeft | Qt::AlignVCenter, 150 },
        { QStringLiteral("DESCRICAO_TABELA27"), QStringLiteral("Desc.Tabela27 (eSocial)"), {},
            Qt::AlignLeft | Qt::AlignVCenter, 300 },
        { QStringLiteral("DESCRICAO_CATEGORIA"), QStringLiteral("Categoria"), {}, Qt::AlignLeft | Qt::AlignVCenter,
            120 },
        { QStringLiteral("RAZAO_CONVENIO"), QStringLiteral("Convênio"), {}, Qt::AlignLeft | Qt::AlignVCenter, 120 },
        { QStringLiteral("CODIGO_SERVICO"), QStringLiteral("Serviço"), {}, Qt::AlignLeft | Qt::AlignVCenter, 90 },
        { QStringLiteral("VALOR"), QStringLiteral("Valor"), moeda, Qt::AlignRight | Qt::AlignVCenter, 80 } };
    // Asked through the session each time the callback runs, not copied while the screen is built.
    p.direito = [this] { return m_dm.sessao().Direitos.VerifTiposExames; };
    p.navegador = true;
    p.duploCliqueAltera = true;
    p.setasMovemLinha = true;
    p.tituloVisualizador = QStringLiteral("Listagem de Tipos de Exames");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE EXAMES");
    // Deleting and printing are replaced by this screen's own methods: an exam may be in use
    // elsewhere, and the printed list is chosen in its own dialog.
    p.eliminacaoPropria = [this] { eliminaExame(); };
    p.impressaoPropria = [this] { imprimeLista(); };
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("CODIGO")).toString().trimmed(); };
    configura(std::move(p));
    // Read through the view, written to the table.
    registro().setTable(QStringLiteral("TIPO_EXAME"),
        { QStringLiteral("ID_EMPRESA"), QStringLiteral("CODIGO_SERVICO"), QStringLiteral("CODIGO") });
    // Exams with a table-27 procedure in light cyan, the others white, in black type.
    zk::grid::setRowColours(
        grade(),
        [this](int linha) {
            const bool comTabela27
                = !lista().value(linha, QStringLiteral("CODIGO_ESOCIAL_TABELA_27")).toString().trimmed().isEmpty();
            return zk::grid::RowColour { comTabela27 ? QColor(230, 255, 255) : QColor(Qt::white), QColor(Qt::black) };
        },
        35);

    // Every search filters and matches anywhere, and a change of the column
    // starts a new text.
    // Before the first show "Sim" is not ticked yet: its rule would untick this.
    {
        auto* qualquer = findChild<QCheckBox*>(QStringLiteral("cbQualquer"));
        const QSignalBlocker b(qualquer);
        qualquer->setChecked(true);
    }
    if (auto* g = findChild<QGroupBox*>(QStringLiteral("gbFiltro")))
        g->setVisible(false);
    // A text typed for one column would make little sense in the other, for example a description
    // searched among the codes.
    connect(cbPesquisa(), &QComboBox::currentIndexChanged, this, [this] { mePesquisa()->clear(); });

    Formulario f(binder(), areaManutencao(), conexao(), QStringLiteral("TIPO_EXAME"), 2);
    dbeCodigo = f.text(
        { .name = "dbeCodigo", .column = "CODIGO", .label = "Código", .length = 3, .letters = zk::grid::Case::Upper });
    bbProcuraCodigo = new QPushButton(QStringLiteral("&Procura codigo disponível"));
    bbProcuraCodigo->setObjectName(QStringLiteral("bbProcuraCodigo"));
    f.add(bbProcuraCodigo, QString());
    auto* servico = new QLabel(QStringLiteral("(COMPLEMENT) - EXAMES COMPLEMENTARES"));
    servico->setObjectName(QStringLiteral("lServico"));
    f.add(servico, QStringLiteral("Tipo de Serviço (Grupo)"), 2);
    dbeDescricao = f.text({ .name = "dbeDescricao",
        .column = "DESCRICAO",
        .label = "Descrição",
        .letters = zk::grid::Case::Upper,
        .span = 2 });
    dbeValor = f.moeda({ .name = "dbeValor", .column = "VALOR", .label = "Valor (VENDA)" });
    f.moeda({ .name = "dbeValorCusto", .column = "VALOR_CUSTO", .label = "Valor (CUSTO)" });
    // The lookup callbacks run long after this constructor has ended. They may capture c by
    // reference because it is bound to the screen's connection, not to a local object.
    auto& c = conexao();
    // Each lookup pairs a code field with a button that picks a value and a label that describes
    // it. They are collected in m_legendas so that aoMudarEstado and atualizaLegendas can treat
    // them alike.
    m_legendas << f.lookup({ .name = "dbeCategoria", .column = "ID_CATEGORIA_EXAME", .label = "Categoria:" },
        { .button = "bbCategoria",
            .description = "lCategoria",
            .describe =
                [&c](const QString& k) {
                    return porId(k, [&](int id) { return TiposExames::descricaoCategoria(c, id); });
                },
            .pick = [this] { return Catalogos::escolhe(Chaves::CategoriasExames, this); },
            .unknown = QStringLiteral("Categoria não cadastrada"),
            .rightArrowPicks = true });
    m_legendas << f.lookup({ .name = "dbeResponsavel", .column = "ID_RESPONSAVEL", .label = "Clínica/Responsável:" },
        { .button = "bbResponsavel",
            .description = "lResponsavel",
            .describe
            = [&c](const QString& k) { return porId(k, [&](int id) { return TiposExames::nomeResponsavel(c, id); }); },
            .pick = [this] { return Catalogos::escolhe(Chaves::Responsaveis, this); },
            .unknown = QStringLiteral("Responsável não cadastrado"),
            .rightArrowPicks = true });
    // Shared by both agreement fields. Agreements are looked up within a company, so the session's
    // company goes along with the id.
    const auto convenio = [this, &c](const QString& k) {
        return porId(k, [&](int id) { return TiposExames::razaoConvenio(c, m_dm.sessao().IdEmpresaSel, id); });
    };
    m_legendas << f.lookup({ .name = "dbeConvenio", .column = "ID_CONVENIO", .label = "Convênio" },
        { .button = "bbConvenio",
            .description = "lConvenio",
            .describe = convenio,
            .pick = [this] { return escolheConvenio(); },
            .unknown = QStringLiteral("Convenio não cadastrado"),
            .rightArrowPicks = true });
    m_legendas << f.lookup({ .name = "dbeConvenioSecundario",
                               .column = "ID_CONVENIO_SECUNDARIO",
                               .label = "Convênio Secundário (Utilizado na emissão do aso preenchido)" },
        { .button = "bbConvenioSecundario",
            .description = "lConvenioSecundario",
            .describe = convenio,
            .pick = [this] { return escolheConvenio(); },
            .unknown = QStringLiteral("Convenio não cadastrado"),
            .rightArrowPicks = true });
    f.newRow();
    // Kept in its own member as well, because the rule for system exams below has to reach its
    // code field. The code is passed on as text and not through porId: a code such as 0123 would
    // lose its leading zero as a number.
    m_tabela27 = f.lookup({ .name = "dbeTabela27",
                              .column = "CODIGO_ESOCIAL_TABELA_27",
                              .label = "Código Associado da Tabela 27 do eSocial (Procedimentos Diagnósticos)",
                              .length = 4,
                              .span = 2 },
        { .button = "bbTabela27",
            .description = "lTabela27",
            .describe = [&c](const QString& k) { return TiposExames::descricaoTabela27(c, k); },
            .pick = [this] { return escolheTabela27(); },
            .rightArrowPicks = true });
    m_legendas << m_tabela27;
    // A clinical row keeps its procedure whatever is typed.
    connect(m_tabela27->code(), &QLineEdit::editingFinished, this, [this] {
        // Acts during editing alone, and the comparison spares a write when the field already
        // holds the right code. The value goes to the record first, then the lookup is refreshed
        // to match it.
        if (editando() && TiposExames::codigoDoSistema(dbeCodigo->text())
            && m_tabela27->code()->text() != TiposExames::kTabela27Clinico) {
            registro().setValue(QStringLiteral("CODIGO_ESOCIAL_TABELA_27"), TiposExames::kTabela27Clinico);
            m_tabela27->refresh(false);
        }
    });
    f.check({ .name = "dbcbPeriodicidade",
        .column = "PERIODICIDADE_OBRIGATORIO",
        .label = "Exame obrigatório. (Ignorar a periodicidade)." });
    dbcbNaoGerarEvento = f.check({ .name = "dbcbNaoGerarEvento",
        .column = "NAO_GERAR_EVENTO_ESOCIAL",
        .label = "Não gerar evento para o eSocial" });
    f.memo({ .name = "dbmObs", .column = "OBS", .label = "Observações:", .span = 2 }, 3);

    // The long captions wrap, so the page fits a 1366x768 desktop.
    for (QLabel* l : areaManutencao()->findChildren<QLabel*>())
        if (l->text().size() > 30) {
            l->setWordWrap(true);
            l->setMaximumWidth(260);
            // As tall as its lines: the page's rows do not follow a wrapped width.
            l->setMinimumHeight(l->heightForWidth(qMin(260, l->sizeHint().width())));
        }

    connect(bbProcuraCodigo, &QPushButton::clicked, this, &TfrmCadExames::procuraCodigo);
    // Needed for eventFilter to see the focus entering the code field.
    dbeCodigo->installEventFilter(this);
}

// Acts on a new record whose code is blank, and only when novoRegistro found a code to propose.
// The event is still passed to the base class, so the field takes the focus as usual.
bool TfrmCadExames::eventFilter(QObject* alvo, QEvent* e)
{
    // An emptied code gets the proposal back when the field is entered again.
    if (alvo == dbeCodigo && e->type() == QEvent::FocusIn && incluindo() && dbeCodigo->text().trimmed().isEmpty()
        && !Cod_Exame_Gerado.isEmpty())
        registro().setValue(QStringLiteral("CODIGO"), Cod_Exame_Gerado);
    return RegistryScreen::eventFilter(alvo, e);
}

// The code can be typed in a new record alone; aoMudarEstado takes the focus away from it in an
// existing one, so editing starts at the description.
QWidget* TfrmCadExames::primeiroCampo() const
{
    return incluindo() ? static_cast<QWidget*>(dbeCodigo) : dbeDescricao;
}

// The table-27 codes of the system's own exams are adjusted first, so rows read afterwards already
// carry them. A failure is handled by protege and does not leave this method.
void TfrmCadExames::antesDeAbrir()
{
    protege([this] { TiposExames::ajustaTabela27Sistema(conexao()); });
}

// Fills the defaults of a new exam. The free code is searched before the first setValue, so a
// failed search leaves the record untouched and the error goes on to the caller. The proposal is
// kept in Cod_Exame_Gerado for eventFilter, and the two flags start at 0 instead of null.
void TfrmCadExames::novoRegistro(zk::data::DataSet& ds)
{
    Geral::Aguarde(QStringLiteral("Procurando cõdigo disponível..."));
    try {
        Cod_Exame_Gerado = TiposExames::Codigo_Gerado(conexao());
    } catch (...) {
        // Takes the wait message down before the error goes on; otherwise it would cover whatever
        // reports the failure.
        Geral::Aguarde(QString());
        throw;
    }
    Geral::Aguarde(QString());
    ds.setValue(QStringLiteral("ID_EMPRESA"), m_dm.sessao().IdEmpresaSel);
    ds.setValue(QStringLiteral("CODIGO_SERVICO"), TiposExames::kComplementar);
    ds.setValue(QStringLiteral("CODIGO"), Cod_Exame_Gerado);
    ds.setValue(QStringLiteral("PERIODICIDADE_OBRIGATORIO"), 0);
    ds.setValue(QStringLiteral("NAO_GERAR_EVENTO_ESOCIAL"), 0);
}

// Reports a free code without writing it to a record; aoMudarEstado enables the button outside
// editing. An empty result means that no code is free, which is different from a failed search,
// where the method returns after protege.
void TfrmCadExames::procuraCodigo()
{
    QString codigo;
    Geral::Aguarde(QStringLiteral("Procurando cõdigo disponível..."));
    const bool ok = protege([&] { codigo = TiposExames::Codigo_Gerado(conexao()); });
    // Runs on success and on failure alike, because protege returns instead of throwing, and
    // before either message box opens.
    Geral::Aguarde(QString());
    if (!ok)
        return;
    if (codigo.isEmpty())
        Dialogos::erro(QStringLiteral("Não foi encontrado nenhum cõdigo disponível.\n"
                                      "Favor anotar o cõdigo de um exame inutilizado e utilizá-lo no cadastro do novo "
                                      "exame."));
    else
        Dialogos::mensagem(QStringLiteral("Atenção"), QStringLiteral("O código '%1' pode ser cadastrado.").arg(codigo),
            Dialogos::Icone::Informacao);
}

// Sets what can be changed in each state. The code is open while a new record is being edited and
// closed otherwise, since it is part of the key. The lookup buttons work during editing, the
// search for a free code outside it.
void TfrmCadExames::aoMudarEstado(bool ed)
{
    // Shown read-only, not disabled: the code reads while it cannot change.
    dbeCodigo->setReadOnly(!(ed && incluindo()));
    dbeCodigo->setFocusPolicy(ed && incluindo() ? Qt::StrongFocus : Qt::NoFocus);
    // With no open record there is no description to read, so an empty one is tested instead.
    const bool fixa = TiposExames::descricaoFixa(
        registro().isOpen() ? registro().value(QStringLiteral("DESCRICAO")).toString() : QString());
    // A fixed description is both greyed and read-only during editing; outside editing it stays
    // enabled so that it reads normally.
    dbeDescricao->setEnabled(!ed || !fixa);
    dbeDescricao->setReadOnly(ed && fixa);
    // Depends on the user's right over exam prices and not on the state, so a user without it
    // cannot type a sale price even in a new record.
    dbeValor->setReadOnly(!m_dm.sessao().Direitos.VerifValorExame);
    bbProcuraCodigo->setEnabled(!ed);
    for (LookupBox* l : std::as_const(m_legendas))
        l->button()->setEnabled(ed);
}

// The descriptions beside the codes are not columns of TIPO_EXAME, so they have to be looked up
// again for each record loaded.
void TfrmCadExames::aoCarregarRegistro()
{
    atualizaLegendas();
}

void TfrmCadExames::atualizaLegendas()
{
    for (LookupBox* l : std::as_const(m_legendas))
        l->refresh(false);
}

// Builds the exam from the record and not from the widgets, so the rules judge the values that are
// about to be saved. incluindo is passed along because a new exam and an edited one are checked
// differently by valida.
bool TfrmCadExames::validaGravacao()
{
    return validaPelasRegras([this] {
        TiposExames::Exame e;
        e.codigo = registro().value(QStringLiteral("CODIGO")).toString();
        e.descricao = registro().value(QStringLiteral("DESCRICAO")).toString();
        e.tabela27 = registro().value(QStringLiteral("CODIGO_ESOCIAL_TABELA_27")).toString();
        // Only 1 counts as ticked; a null column converts to 0 and so reads as not ticked.
        e.naoGerarEvento = registro().value(QStringLiteral("NAO_GERAR_EVENTO_ESOCIAL")).toInt() == 1;
        TiposExames::valida(conexao(), e, incluindo(), m_dm.sessao().IdEmpresaSel);
    });
}

void TfrmCadExames::antesDeGravar()
{
    auto& r = registro();
    // A null column also gives an empty string here, so a record without observations is stored
    // with a single dot.
    if (r.value(QStringLiteral("OBS")).toString().isEmpty())
        r.setValue(QStringLiteral("OBS"), QStringLiteral("."));
    // New rows are complementary exams; an edited row keeps its group (a key column).
    if (incluindo())
        r.setValue(QStringLiteral("CODIGO_SERVICO"), TiposExames::kComplementar);
}

// Returns the chosen id as text. A refused right, a cancelled choice and an id of 0 all give an
// empty string, so the caller sees one form of "nothing chosen".
QString TfrmCadExames::escolheConvenio()
{
    if (!m_dm.sessao().Direitos.VerifConvenios) {
        Dialogos::erro(kAcessoNegado);
        return {};
    }
    const int id = RegistryScreen::escolhe(Chaves::ConvenioCad, this).value_or(0);
    return id > 0 ? QString::number(id) : QString();
}

// Stops the picker for system exams, as the editingFinished handler in the constructor does for a
// typed code. Both ask codigoDoSistema, so the two ways of changing the procedure follow one rule.
QString TfrmCadExames::escolheTabela27()
{
    if (TiposExames::codigoDoSistema(dbeCodigo->text())) {
        Dialogos::erro(QStringLiteral("Esse exame já está associado a tabela 27 do eSocial e não pode ser alterado"));
        return {};
    }
    return Catalogos::escolhe(Chaves::Procedimentos, this);
}

// Goes from the cheapest test to the widest: state of the screen, system exam, uses of the exam,
// then the question to the user. An exam in use is not deleted here; its uses can be moved to
// another exam by substitui.
void TfrmCadExames::eliminaExame()
{
    // Nothing is deleted while a record is being edited, or when there is no row to delete.
    if (editando() || lista().rowCount() == 0 || registro().isEmpty())
        return;
    using Dialogos::Botao;
    const QString codigo = registro().value(QStringLiteral("CODIGO")).toString().trimmed();
    const QString descricao = registro().value(QStringLiteral("DESCRICAO")).toString();
    if (TiposExames::exameDoSistema(codigo, descricao)) {
        Dialogos::erro(QStringLiteral("Este tipo de exame não pode ser excluído\nOBS.: Cadastro padrão do sistema."));
        return;
    }
    // Kept in members because substitui and its dialogs take the origin exam from them.
    Tipo_Exame = codigo;
    Desc_Exame = descricao;
    SubstituicaoExames::Usos u;
    // If the uses cannot be read the method stops: an empty result from a failed read would look
    // like an unused exam and lead to its deletion.
    if (!protege([&] { u = SubstituicaoExames::usos(conexao(), codigo, m_dm.sessao().IdEmpresaSel); }))
        return;
    if (!u.algum()) {
        if (Dialogos::pergunta(QStringLiteral("Cuidado"), QStringLiteral("Confirma Eliminação de Registro?"),
                Dialogos::Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Sim)
            != Botao::Sim)
            return;
        // Caught here instead of through protege so that the message can say the deletion was not
        // processed.
        try {
            SubstituicaoExames::elimina(conexao(), m_dm.sessao().IdEmpresaSel, codigo);
        } catch (const zk::Error& e) {
            Dialogos::erro(QStringLiteral("Eliminação não processada.\n") + e.message());
            return;
        }
        recarrega();
        return;
    }
    // The user first sees where the exam is used, and then decides whether to replace it.
    Geral::Alerta(QStringLiteral("Exame em outras movimentações"), SubstituicaoExames::textoUsos(u), false);
    if (Dialogos::pergunta(QStringLiteral("Atenção"), QStringLiteral("Abrir tela de substituição?"),
            Dialogos::Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Nao)
        != Botao::Sim)
        return;
    // Starts as false and the method returns if the check fails, so substitui is reached only
    // after a positive answer.
    bool supervisor = false;
    if (!protege([&] { supervisor = Geral::UsuarioSupervisor(m_dm.sessao()); }))
        return;
    if (!supervisor) {
        Dialogos::erro(QStringLiteral("Somente o usuário SUPERVISOR poderá\nefetuar a substituição."));
        return;
    }
    substitui();
}

// Replaces Tipo_Exame with the exam chosen in the dialog, in two stages that run in a fixed order,
// the second only if the first raised no error. Both stages need Codigo_Destino, which is set when
// the dialog is accepted.
void TfrmCadExames::substitui()
{
    using Dialogos::Botao;
    // Cleared first, so that a cancelled dialog does not leave the target of an earlier
    // replacement behind.
    Codigo_Destino.clear();
    {
        TfrmExamesCadSubstituicao d(m_dm, Tipo_Exame, Desc_Exame, this);
        const int r = d.exec();
        // The names are copied out while the dialog exists; it is destroyed at the end of this
        // block, before the confirmation is asked.
        Exame_Origem = d.pExameOrigem->text();
        Exame_Destino = d.pExameDestino->text();
        if (r != QDialog::Accepted)
            return;
        Codigo_Destino = d.Codigo_Destino;
    }
    // The four values go in through a single arg call, which replaces the markers in one pass. An
    // exam name that contains "%3" therefore stays as it is, where chained calls would fill it
    // with the next value.
    const QString pergunta
        = QStringLiteral("Tem certeza que deseja efetuar a substituição abaixo?\n\nExame: %1-%2\nPor: "
                         "%3-%4\n\n")
              .arg(Tipo_Exame, Exame_Origem, Codigo_Destino, Exame_Destino);
    if (Dialogos::pergunta(
            QStringLiteral("Cuidado"), pergunta, Dialogos::Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Nao)
        != Botao::Sim)
        return;
    const QString erro = QStringLiteral("Ocorreram erros, tente novamente.");
    try {
        Geral::Aguarde(QStringLiteral("Processando substituição de exames..."));
        SubstituicaoExames::primeiraEtapa(conexao(), Tipo_Exame, Codigo_Destino);
        Geral::Aguarde(QString());
    } catch (const zk::Error& e) {
        // The wait message is taken down on both paths, and on this one before the error box
        // opens.
        Geral::Aguarde(QString());
        Dialogos::erro(erro + QLatin1Char('\n') + e.message());
        return;
    }
    QList<SubstituicaoExames::FichaReparar> reparar;
    try {
        Geral::Aguarde(QStringLiteral("Processando Fichas Médicas"));
        // Returns the medical records that could not be changed automatically because they already
        // hold both exams.
        reparar = SubstituicaoExames::segundaEtapa(conexao(), Tipo_Exame, Codigo_Destino);
        Geral::Aguarde(QString());
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(erro + QLatin1Char('\n') + e.message());
        return;
    }
    // With records left over the replacement is not complete, so the user gets the list to settle
    // by hand and the success message is skipped.
    if (!reparar.isEmpty()) {
        Dialogos::erro(QStringLiteral("Algumas fichas não puderam fazer a substituição automática de exames.\n"
                                      "Existem fichas médicas que possuem os dois exames\n"
                                      "lançados e que deve ser resolvidos manualmente."));
        TfrmAjusteFichasMens w(Tipo_Exame, Exame_Origem, Codigo_Destino, Exame_Destino, reparar, this);
        w.exec();
        return;
    }
    Dialogos::mensagem(QString(), QStringLiteral("Substituição efetuada com sucesso."));
}

// The selection dialog stays alive until the report is built, because relatorio reads the chosen
// exams from its mdExamesSel.
void TfrmCadExames::imprimeLista()
{
    // Nothing is written: the list stays as it was, on its row.
    {
        TfrmCadExamesImp sel(m_dm, this);
        if (sel.exec() == QDialog::Accepted) {
            protege([&] {
                Geral::Aguarde(QStringLiteral("Processando Relatório"));
                zk::report::PreparedReport r;
                try {
                    r = ImpressaoExames::relatorio(sel.mdExamesSel, ImpressaoExames::mostraVenda(conexao()));
                } catch (...) {
                    // The inner catch only removes the wait message; the error goes on to the
                    // protege around it.
                    Geral::Aguarde(QString());
                    throw;
                }
                // Ends the wait message before the preview opens, so it does not stay up while the
                // user reads the report.
                Geral::Aguarde(QString());
                zk::report::showPreview(r, QStringLiteral("Listagem de Tipos de Exames"));
            });
        }
    }
}
