/*
 * Runs the client registry: a searchable list on one tab and, on the other, a form of ten pages
 * whose boxes are largely tied to columns by the field binder. The activity code, risk, legal
 * nature and specific coordinator lie outside the binder; aoCarregarRegistro() fills them and
 * gravaCliente() collects them for ClienteRegras::salva(). Linked records are Ligacao entries in
 * m_ligacoes, described, refreshed and picked by shared methods. After a save,
 * recarregaPelaChave() brings the list, the form and the program's client boxes up to date. The
 * physician lists bypass that save and write at once, so they need a stored client.
 */
#include "registry/clients/screens/ClienteCad.h"

#include "registry/clients/screens/ConsultaCNPJTela.h"
#include "registry/clients/screens/ListaEmpresas.h"

#include "core/Aguarde.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Enderecos.h"
#include "core/GeralDocumentos.h"
#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "core/ListaClientes.h"
#include "core/Variantes.h"
#include "core/screens/Abas.h"
#include "core/screens/EditorDeTextos.h"
#include "core/screens/Formulario.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/Edits.h"
#include "platform/grid/FieldBinder.h"
#include "registry/clients/CadastrosClientes.h"
#include "registry/clients/ClienteCNPJ.h"
#include "registry/clients/ClienteRegras.h"
#include "registry/clients/DireitosClientes.h"
#include "registry/clients/ParceirasRegras.h"
#include "registry/clients/screens/CNAECad.h"
#include "registry/clients/screens/CidadesCad.h"
#include "registry/clients/screens/ClientesTipoImp.h"
#include "registry/clients/screens/HoldingsCad.h"
#include "registry/clients/screens/ParceirasCad.h"
#include "registry/clients/screens/ParceirasContratos.h"
#include "registry/clients/screens/RepresentanteCad.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace P = RegistryPesquisa;
using ClienteVinculos::Vinculo;

namespace {
const QString kTipoIndefinida = QStringLiteral("Tipo:  INDEFINIDA");
const QString kTipoJuridica = QStringLiteral("Tipo:  JURÍDICA");
const QString kTipoFisica = QStringLiteral("Tipo:  FÍSICA");

// Shorthand for column names. The bytes are read as Latin-1, which suits plain ASCII names;
// accented texts go through QStringLiteral instead.
QString col(const char* c)
{
    return QString::fromLatin1(c);
}

} // namespace

// The order matters here: configura() sets up the base screen before its filter area, search combo
// and grid are used, and montaManutencao() creates the boxes that the associaCampo() calls then
// register. A box registered before it is built would be an unset pointer.
TfrmClienteCad::TfrmClienteCad(TDMBase& dm, QWidget* parent) : RegistryScreen(dm.dbTolvane(), parent), m_dm(dm)
{
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Clientes");
    p.lista.tabela = QStringLiteral("CLIENTE");
    p.lista.chave = {QStringLiteral("ID_CLIENTE")};
    p.gerador = QStringLiteral("CODIGO_CLIENTE");
    ListaEmpresas::configura(p, { QStringLiteral("ID_CLIENTE") });
    p.direito = [] { return DireitosClientes::direito("VerifClientes"); };
    p.tituloVisualizador = QStringLiteral("Listagem de Clientes");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE CLIENTES");
    // Tag decides where a choice goes. With 1 the id is only left in IdClienteBase for the caller
    // to read; otherwise the client becomes the current one of the running program, and a failure
    // there is handled by protege().
    p.selecao = [this](const QVariantMap& l) {
        const int id = l.value(QStringLiteral("ID_CLIENTE")).toInt();
        if (Tag == 1)
            m_dm.IdClienteBase = id;
        else
            protege([&] { m_dm.cliente().seleciona(id); });
    };
    // The save is taken over by gravaCliente() because several values are not in the map of
    // columns: it reads them from their boxes and adds them before calling the rules.
    p.regras.grava
        = [this](zk::data::Connection& c, const QVariantMap& v, bool novo) { return gravaCliente(c, v, novo); };
    // The rules receive the company name and the configured walk-in name besides the id, since the
    // walk-in client is known by its name and not by a fixed id.
    p.regras.elimina = [this](zk::data::Connection& c, const QVariantMap& v) {
        ClienteRegras::elimina(c, v.value(col("ID_CLIENTE")).toInt(), v.value(col("RAZAO_SOCIAL")).toString(),
            m_dm.Cliente_Avulso_Particular);
    };
    // "&Imprime": the listing options, the listing or its spreadsheet.
    p.impressaoPropria = [this] { ListagemClientesTela::executa(m_dm, this, NomeCampo()); };
    // Closed mode: at most 100 clients, the first by the search column.
    p.busca.limite = 100;
    p.busca.espera = QStringLiteral("Buscando registro...");
    // The item numbers repeat those that show or hide the box further down. The test is needed
    // because a hidden box keeps its tick: after ticking it under item 1 and moving to item 2,
    // isChecked() is still true, yet the search must not match in the middle of the text.
    p.busca.qualquerPosicao
        = [this](int item) { return qobject_cast<QCheckBox*>(cgQualquer)->isChecked() && (item == 1 || item == 3); };
    configura(std::move(p));

    // A value above 0 opens the list without a search. If the parameter cannot be read, m_aberto
    // keeps what it held before this line.
    protege([&] { m_aberto = m_dm.parametros().usuario.BUSCA_CLIENTES_ABERTO(1) > 0; });
    defineBuscaFechada(!m_aberto);

    // Listing: "Mostrar", "Qualquer parte..." and "&Busca".
    rgMostrar = new QComboBox(this);
    rgMostrar->setObjectName(QStringLiteral("rgMostrar"));
    // The order is a contract with the array of conditions in listaAtual(), which is indexed by
    // the position of the item: 0 active, 1 inactive, 2 both.
    rgMostrar->addItems({QStringLiteral("Ativos"), QStringLiteral("Inativos"), QStringLiteral("Todos")});
    auto* cq = new QCheckBox(QStringLiteral("Qualquer parte..."), this);
    cq->setObjectName(QStringLiteral("cgQualquer"));
    cq->setChecked(Variantes::instalacao().ativa(V::PesquisaQualquerParte));
    cgQualquer = cq;
    bbBusca = botaoBusca();
    areaFiltro()->addWidget(new QLabel(QStringLiteral("Mostrar"), this));
    areaFiltro()->addWidget(rgMostrar, 0, Qt::AlignLeft);
    areaFiltro()->addWidget(cgQualquer);
    areaFiltro()->addWidget(bbBusca);
    connect(rgMostrar, &QComboBox::currentIndexChanged, this, [this] { recarrega(); });
    // This reacts to changes of the search item; the visibility for the item already selected at
    // opening is set in aposAbrir().
    connect(cbPesquisa(), &QComboBox::currentIndexChanged, this,
        [this](int i) { cgQualquer->setVisible(i == 1 || i == 3); });
    ListaEmpresas::tituloPorItem(this, cbPesquisa(), grade()->model());

    montaManutencao();
    // The rules name the code and risk boxes, which no column binds, and
    // the tab pages of the columns the binder does not know.
    associaCampo(col("CNAE"), meCodigo);
    associaCampo(col("RISCO"), edtRisco);
    // Found by object name, the one given in montaSecundarios(). Renaming the box there makes
    // findChild() return null here, and a rule error on CAEPF would no longer find its box.
    associaCampo(col("CAEPF"), findChild<QLineEdit*>(QStringLiteral("dbeCAEPF")));
    associaCampo(col("ID_GRUPO_ESOCIAL"), findChild<QLineEdit*>(QStringLiteral("dbeGrupoeSocial")));
    associaCampo(col("RAZAO_SOCIAL"), dbeRazaoSocial);
    associaCampo(col("CNPJ_CPF"), dbeCNPJ);
    // Puts the unbound boxes and buttons into their browsing state from the start, as no edit has
    // begun yet.
    aoMudarEstado(false);
    // Room for every tab of the form and its widest page; within 1366×768.
    resize(1180, 700);
}

TfrmClienteCad::~TfrmClienteCad() = default;

// registro() is not a const method, hence the cast; nothing is changed through it. A null
// ID_CLIENTE gives 0, which callers treat as "no client".
int TfrmClienteCad::idCliente() const
{
    return const_cast<TfrmClienteCad*>(this)->registro().value(QStringLiteral("ID_CLIENTE")).toInt();
}

int TfrmClienteCad::clienteAtualOperador() const
{
    // The client chosen with F2 (or F5), as the run-time state holds it.
    return m_dm.cliente().id();
}

// Building the maintenance tab ---------------------------------------------
// Each page is a form of the one form builder: a label and its box a row,
// the boxes that share a label side by side in its cell.

namespace {
using zk::grid::Case;
using zk::grid::Option;

// The parent owns the button. The object name is the handle by which findChild() can reach it, so
// it should stay unique within the screen.
QPushButton* novoBotao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

QLabel* novoRotulo(QWidget* pai, const char* nome, const QString& texto = {})
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}
} // namespace

// Builds one link to another table: a code box, a button that opens the picker and a label with
// the description. The box, the column and the kind of link are kept together in m_ligacoes, so
// loading, refreshing after a picker and clearing after a refused save can loop over the links
// instead of naming each box. The kind selects the query in ClienteVinculos and the picker in
// escolheVinculo().
void TfrmClienteCad::ligacao(Formulario& f, Vinculo v, const QString& titulo, const QString& coluna,
    const QString& caixa, const QString& nomeBotao, const QString& nomeRotulo)
{
    Ligacao l { v, coluna };
    l.caixa = f.lookup({ .name = caixa, .column = coluna, .label = titulo },
        { .button = nomeBotao,
            .description = nomeRotulo,
            .describe = [this, v](const QString& codigo) -> std::optional<QString> {
                // No code (or none above 0) is no link, not an unknown one.
                if (codigo.toInt() <= 0)
                    return QString();
                return ClienteVinculos::descricao(conexao(), v, codigo.toInt());
            },
            .pick = [this, v] { return escolheVinculo(v); },
            .unknown = ClienteVinculos::mensagemSemRegistro(v),
            .rightArrowPicks = true });
    m_ligacoes << l;
    // The eSocial group is described through the holding.
    if (v == Vinculo::Holding)
        connect(l.caixa->code(), &QLineEdit::editingFinished, this, [this] {
            // The search runs when the holding is edited, not when the link is built. The holding
            // is created on the second page and the eSocial group on the last one, so at this
            // point the group is not in m_ligacoes yet.
            for (const Ligacao& g : std::as_const(m_ligacoes))
                if (g.vinculo == Vinculo::GrupoeSocial)
                    mostraVinculo(g);
        });
}

// Creates the header with the client's name and the sub-tabs below it. The pages are built once,
// in the constructor; later only their contents, visibility and enabled state change.
void TfrmClienteCad::montaManutencao()
{
    auto* v = qobject_cast<QVBoxLayout*>(areaManutencao()->layout());
    lClienteAtual = new QLabel(areaManutencao());
    lClienteAtual->setObjectName(QStringLiteral("lClienteAtual"));
    auto* cab = linha(areaManutencao(), {new QLabel(QStringLiteral("   Cliente:"), areaManutencao()), lClienteAtual});
    pcManutencaoCadCliente = new QTabWidget(areaManutencao());
    pcManutencaoCadCliente->setObjectName(QStringLiteral("pcManutencaoCadCliente"));
    // Each sub-tab a scrolling page of its own form.
    const auto pagina = [this](const QString& titulo, const char* nome) {
        // The scroll area gets the suffixed name and the page inside it the plain one, so a lookup
        // by the plain name returns the page that holds the boxes.
        const QString n = QString::fromLatin1(nome);
        QWidget* w = Formulario::scrollPage(pcManutencaoCadCliente, titulo, n + QStringLiteral("_rolagem"));
        w->setObjectName(n);
        return w;
    };
    // The order of these calls fixes the tab indexes, and other methods address pages by number: 6
    // is "Médicos Examinadores" and 9 is "eSOCIAL". Inserting a page before them shifts those
    // numbers, so the tests on them must change along with it.
    montaDados(pagina(QStringLiteral("Dados Principais"), "tsDados"));
    montaSecundarios(pagina(QStringLiteral("Dados Secundários"), "tsObservacoes"));
    montaCipa(pagina(QStringLiteral("CIPA, SESMT, etc"), "tsCipa"));
    montaResponsaveis(pagina(QStringLiteral("Responsáveis técnicos"), "tsResponsaveis"));
    montaFinanceiro(pagina(QStringLiteral("Financeiro"), "tsFinanceiro"));
    montaEspecificos(pagina(QStringLiteral("Dados Específicos"), "tsDadosEspecificos"));
    tsMedicosExaminadores = pagina(QStringLiteral("Médicos Examinadores"), "tsMedicosExaminadores");
    montaMedicos(tsMedicosExaminadores);
    montaSubcontratadas(pagina(QStringLiteral("SubContratada(s)"), "tsSubContratadas"));
    tsPGR = pagina(QStringLiteral("PGR"), "tsPGR");
    montaPGR(tsPGR);
    montaESocial(pagina(QStringLiteral("eSOCIAL"), "tseSocial"));
    // With a vertical box layout the header and the tabs go to the top, ahead of what the base
    // class may have put there, and the tabs take the spare height. Another kind of layout has no
    // insertWidget() of this form, so the widgets are simply appended.
    if (v) {
        v->insertWidget(0, cab);
        v->insertWidget(1, pcManutencaoCadCliente, 1);
    } else {
        areaManutencao()->layout()->addWidget(cab);
        areaManutencao()->layout()->addWidget(pcManutencaoCadCliente);
    }
    // The physician lists are read from the database when their page is opened, so browsing
    // clients without looking at that page costs no such queries. The eSocial page re-reads the
    // flag of the current record, because the box for sending makes sense only when events are
    // generated.
    connect(pcManutencaoCadCliente, &QTabWidget::currentChanged, this, [this](int aba) {
        if (aba == 6)
            ProcessaMedicos(false);
        if (aba == 9)
            cgEnviarESocial->setVisible(registro().value(col("GERAR_EVENTOS_DO_ESOCIAL")).toInt() > 0);
    });
}

// Boxes given a column are filled and read by the binder. Those without one, such as meCodigo,
// edtRisco, cbNaturezaJuridica and cbMedicoPcmso, need code in three places: aoCarregarRegistro()
// or a method it calls to show the value, aoMudarEstado() to lock it, and gravaCliente() to save
// it. A new unbound box needs the same three.
void TfrmClienteCad::montaDados(QWidget* w)
{
    Formulario f(binder(), w, conexao());
    f.beginCell(QStringLiteral("CNPJ / CPF"));
    dbeCNPJ = f.text({ .name = "dbeCNPJ", .column = "CNPJ_CPF", .length = 18, .letters = Case::Upper });
    bbCNPJ = novoBotao(w, "bbCNPJ", QStringLiteral("Consulta CNPJ"));
    f.add(bbCNPJ, QString());
    lTipoPessoa = novoRotulo(w, "lTipoPessoa", kTipoIndefinida);
    f.add(lTipoPessoa, QString());
    lPessSituacao = novoRotulo(w, "lPessSituacao");
    f.add(lPessSituacao, QString());
    f.endCell();
    // textChanged also fires when the text is set by code, so the type of person follows both
    // typing and the loading of another client.
    connect(dbeCNPJ, &QLineEdit::textChanged, this, &TfrmClienteCad::tipoPessoa);
    connect(bbCNPJ, &QPushButton::clicked, this, &TfrmClienteCad::bbCNPJClick);
    anexaCopiarColar(dbeCNPJ);

    f.options({ .name = "rgTipoInscricao", .column = "TPINSC", .label = "Tipo de Inscrição:" },
        { { QStringLiteral("CNPJ"), 1 }, { QStringLiteral("CPF"), 2 } });
    f.beginCell(QStringLiteral("Órgão Público ?"));
    QComboBox* orgao = f.options({ .name = "rgOrgaoPublico", .column = "ORGAO_PUBLICO" },
        { { QStringLiteral("Sim"), QStringLiteral("S") }, { QStringLiteral("Não"), QStringLiteral("N") } });
    // No column is bound: the record holds a text, while the save passes the position in this
    // list. ClienteRegras::itemNaturezaJuridica() maps the text back to a position, so the order
    // of the entries must agree with those rules.
    cbNaturezaJuridica = f.options({ .name = "cbNaturezaJuridica", .label = "Natureza Jurídica" },
        Option::texts({ QStringLiteral("101-5"), QStringLiteral("104-0"), QStringLiteral("107-4"),
            QStringLiteral("116-3"), QStringLiteral("Outra") }));
    f.endCell();
    // The binder does not lock boxes it does not know. Those listed in m_soEditando are locked and
    // released by aoMudarEstado().
    m_soEditando << cbNaturezaJuridica;
    connect(orgao, &QComboBox::currentIndexChanged, this,
        [this, orgao] { mostraNaturezaJuridica(orgao->currentData().toString() == QStringLiteral("S")); });
    auto* cadastro = novoRotulo(w, "lDataCadastro");
    // The label is display only. An empty or invalid date gives an empty text, as on a client
    // without a registration date.
    binder().bind(cadastro, col("DATA_CADASTRO"), [](const QVariant& v) {
        return v.toDateTime().isValid() ? v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm")) : QString();
    });
    f.add(cadastro, QStringLiteral("Data do Cadastro"));
    dbeRazaoSocial = f.text({ .name = "dbeRazaoSocial",
        .column = "RAZAO_SOCIAL",
        .label = "Razão Social",
        .length = 82,
        .letters = Case::Upper });
    f.text({ .name = "dbeFANTASIA", .column = "FANTASIA", .label = "Fantasia", .length = 82, .letters = Case::Upper });
    dbeContato = f.text({ .name = "dbeCONTATO", .column = "CONTATO", .label = "Contato", .length = 60 });
    f.text({ .name = "dbeE_MAIL", .column = "E_MAIL", .label = "E-Mail", .length = 100 });
    f.text({ .name = "dbeHOME_PAGE", .column = "HOME_PAGE", .label = "Home Page", .length = 60 });
    f.text({ .name = "dbeRESPONSAVEL",
        .column = "RESPONSAVEL",
        .label = "Responsável Legal",
        .length = 80,
        .letters = Case::Upper });
    f.text({ .name = "dbeNIT", .column = "NIT", .label = "NIT", .length = 20 });

    // The activity's code is no column of the form: the save writes it.
    f.beginCell(QStringLiteral("CNAE"));
    meCodigo = f.text({ .name = "meCodigo", .length = 7, .digits = true });
    bCNAE = novoBotao(w, "bCNAE", QStringLiteral("..."));
    bCNAE->setMaximumWidth(30);
    f.add(bCNAE, QString());
    lCNAE = novoRotulo(w, "lCNAE");
    // A long description wraps instead of widening the form.
    lCNAE->setWordWrap(true);
    lCNAE->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    lCNAE->setMinimumWidth(1);
    f.add(lCNAE, QString());
    f.endCell();
    m_soEditando << meCodigo << bCNAE;
    anexaCopiarColar(meCodigo);
    connect(bCNAE, &QPushButton::clicked, this, &TfrmClienteCad::bCNAEClick);
    // Leaving an empty box does not start a lookup, so the description and risk shown before stay
    // until another code is entered or the record is reloaded.
    connect(meCodigo, &QLineEdit::editingFinished, this, [this] {
        if (!meCodigo->text().isEmpty())
            MostraCNAE();
    });
    f.beginCell(QStringLiteral("Grau de Risco"));
    edtRisco = new QSpinBox(w);
    edtRisco->setObjectName(QStringLiteral("edtRisco"));
    // The spin box clamps what setValue() gives it, so a risk outside 0 to 9 would be shown, and
    // then saved, as the nearest limit.
    edtRisco->setRange(0, 9);
    f.add(edtRisco, QString());
    f.text({ .name = "dbeGRAU_DE_RISCO_OBS", .column = "GRAU_DE_RISCO_OBS", .length = 50 });
    f.endCell();
    f.memo({ .name = "dbeCNAE_OBS", .column = "CNAE_OBS", .label = "OBS do CNAE" }, 2)->setMaximumHeight(50);

    f.text({ .name = "dbeENDERECO", .column = "ENDERECO", .label = "Endereço", .length = 100, .letters = Case::Upper });
    f.text({ .name = "dbeBAIRRO", .column = "BAIRRO", .label = "Bairro", .length = 50, .letters = Case::Upper });
    f.text({ .name = "dbeTELEFONE", .column = "TELEFONE", .label = "Telefone", .length = 40 });
    f.beginCell(QStringLiteral("CEP"));
    f.text({ .name = "dbeCEP", .column = "CEP", .length = 8, .digits = true });
    bbCEP = novoBotao(w, "bbCEP", QStringLiteral("Busca CEP"));
    f.add(bbCEP, QString());
    f.endCell();
    m_soEditando << bbCEP;
    connect(bbCEP, &QPushButton::clicked, this, &TfrmClienteCad::bbCEPClick);
    dbeEstado = f.options(
        { .name = "dbeEstado", .column = "ESTADO", .label = "Estado" }, Option::texts(CadastrosClientes::estados()));
    ligacao(f, Vinculo::Cidade, QStringLiteral("Cidade"), col("CIDADE"), QStringLiteral("dbeCidade"),
        QStringLiteral("bCidade"), QStringLiteral("lCidade"));

    // The stored numbers do not follow the order on screen: the second entry, "Não Coordenado", is
    // 3 and the third, "Parceria", is 2. Code must compare the column's value and not the combo's
    // index.
    QComboBox* tipo = f.options({ .name = "rgTipoCliente", .column = "COORDENACAO_TIPO", .label = "Tipo de Cliente:" },
        { { QStringLiteral("Coordenado"), 1 }, { QStringLiteral("Não Coordenado"), 3 },
            { QStringLiteral("Parceria"), 2 } });
    rgTipoMedicoCoordenador = f.options(
        { .name = "rgTipoMedicoCoordenador", .column = "TIPO_MEDICO_COORDENADOR", .label = "Tipo Coordenador" },
        { { QStringLiteral("Padrão"), QStringLiteral("P") }, { QStringLiteral("Específico"), QStringLiteral("E") } });
    // Created empty; carregaMedicosCoordenadores() fills it with the name as text and the
    // physician's id as data.
    cbMedicoPcmso = f.options({ .name = "cbMedicoPcmso", .label = "Coordenador Específico" }, {});
    m_soEditando << cbMedicoPcmso;
    lCoordenadorPadrao = novoRotulo(w, "lCoordenadorPadrao");
    f.add(lCoordenadorPadrao, QString());
    // Both combos change which coordinator boxes make sense. The handler takes the two values from
    // the record, not from the combos, so the same method also serves when a record is loaded.
    connect(tipo, &QComboBox::currentIndexChanged, this, &TfrmClienteCad::MostraMedicoCoordenador);
    connect(rgTipoMedicoCoordenador, &QComboBox::currentIndexChanged, this, &TfrmClienteCad::MostraMedicoCoordenador);

    f.beginCell(QStringLiteral("Assinatura Responsável Legal"));
    imgAssinatura = novoRotulo(w, "imgAssinatura");
    imgAssinatura->setFixedSize(200, 60);
    f.add(imgAssinatura, QString());
    auto* abre = novoBotao(w, "bbAbreAssinatura", QStringLiteral("Abre"));
    auto* limpa = novoBotao(w, "bbLimpaAssinatura", QStringLiteral("Limpa"));
    f.add(abre, QString());
    f.add(limpa, QString());
    f.endCell();
    m_soEditando << abre << limpa;
    // The signature and the logo share abreImagem() and limpaImagem(); the column name passed here
    // is what tells them apart.
    connect(abre, &QPushButton::clicked, this, [this] { abreImagem(col("IMG_ASSINATURA_RESP_LEGAL")); });
    connect(limpa, &QPushButton::clicked, this, [this] { limpaImagem(col("IMG_ASSINATURA_RESP_LEGAL")); });

    auto* gobs = new QGroupBox(QStringLiteral("OBSERVAÇÕES DO CLIENTE"), w);
    // The title sits in the frame's top margin, whole above the black line;
    // a dark red, as red reads on white only below 4.5:1.
    gobs->setStyleSheet(QStringLiteral("QGroupBox { background: white; border: 1px solid black; margin-top: 1.5ex; "
                                       "padding-top: 1ex; } "
                                       "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; "
                                       "left: 8px; padding: 0 3px; color: #c00000; background: white; }"));
    {
        Formulario o(binder(), gobs, conexao());
        o.memo({ .name = "dbeOBS", .column = "OBS" })->setMaximumHeight(70);
        o.add(new QLabel(QStringLiteral("(mostrada na tela principal do sistema)"), gobs), QString());
    }
    f.add(gobs, QString());
}

void TfrmClienteCad::montaSecundarios(QWidget* w)
{
    Formulario f(binder(), w, conexao());
    f.beginCell(QStringLiteral("Logotipo"));
    imgLogo = novoRotulo(w, "imgLogo");
    imgLogo->setFixedSize(160, 80);
    f.add(imgLogo, QString());
    auto* abre = novoBotao(w, "bbAbre", QStringLiteral("Abre"));
    auto* limpa = novoBotao(w, "bbLimpa", QStringLiteral("Limpa"));
    f.add(abre, QString());
    f.add(limpa, QString());
    f.endCell();
    m_soEditando << abre << limpa;
    connect(abre, &QPushButton::clicked, this, [this] { abreImagem(col("LOGO_CLIENTE")); });
    connect(limpa, &QPushButton::clicked, this, [this] { limpaImagem(col("LOGO_CLIENTE")); });
    f.beginCell(QString());
    f.check({ .name = "cgPCMSOCliente", .column = "PCMSO_ELABORADO_PELO_CLIENTE", .label = "PCMSO elab.p/cliente." });
    f.check({ .name = "cgPGRCliente", .column = "PGR_ELABORADO_PELO_CLIENTE", .label = "PGR elab.p/cliente." });
    f.endCell();
    QList<Option> meses;
    const char* nm[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
    // The option's value is the calendar month, not the index: "Jan" stores 1 and "Dez" stores 12.
    for (int m = 0; m < 12; ++m)
        meses.append({QString::fromLatin1(nm[m]), m + 1});
    f.beginCell(QStringLiteral("Entrega do PCMSO/PPRA  Mês"));
    f.options({ .name = "cbMesPPRA", .column = "MES_PPRA" }, meses);
    f.number({ .name = "dbeDIA_INICIO_PCMSO_PPRA", .column = "DIA_INICIO_PCMSO_PPRA", .label = "Dia Inicial" });
    f.endCell();
    f.beginCell(QStringLiteral("Registro do PCMSO no CRM"));
    QCheckBox* registrado
        = f.check({ .name = "cgRegistroPCMSOCRM", .column = "REGISTRO_CRM", .label = "PCMSO Registrado" });
    dbeDataRegistroCRM
        = f.date({ .name = "dbeREGISTRO_CRM_DATA", .column = "REGISTRO_CRM_DATA", .label = "Data Registro CRM" });
    f.endCell();
    // clicked comes from the user and not from setChecked(), so loading a client that is already
    // registered does not stamp a date. Ticking fills in the current moment only when the date is
    // null; a date entered earlier survives unticking and ticking again, since unticking merely
    // hides the field.
    connect(registrado, &QCheckBox::clicked, this, [this](bool marcado) {
        zk::grid::FormBuilder::setFieldVisible(dbeDataRegistroCRM, marcado);
        if (marcado && editando() && registro().value(col("REGISTRO_CRM_DATA")).isNull())
            registro().setValue(col("REGISTRO_CRM_DATA"), QDateTime::currentDateTime());
    });
    ligacao(f, Vinculo::Holding, QStringLiteral("Holding (empresa controladora do grupo)"), col("ID_HOLDING"),
        QStringLiteral("dbeHolding"), QStringLiteral("bHolding"), QStringLiteral("lHolding"));
    ligacao(f, Vinculo::Representante, QStringLiteral("Representante/Vendedor responsável por esta empresa"),
        col("ID_REPRESENTANTE"), QStringLiteral("dbeRep"), QStringLiteral("bRep"), QStringLiteral("lRep"));
    f.options({ .name = "rgAtivo", .column = "ATIVO", .label = "Situação" },
        { { QStringLiteral("Ativo"), QStringLiteral("S") }, { QStringLiteral("Inativo"), QStringLiteral("N") } });
    auto* edita = novoBotao(w, "bbEdita", QStringLiteral("Editor"));
    connect(edita, &QPushButton::clicked, this, [this] {
        // The text is stored under the client's id, so the editor opens only for a client that has
        // one; during an inclusion the button does nothing.
        if (idCliente() > 0 && !incluindo())
            Geral::EditorDeTextos(conexao(), QStringLiteral("CLIENTE_JORNADA_DE_TRABALHO"), QStringLiteral("0"),
                                  idCliente(), 0);
    });
    f.add(edita, QStringLiteral("Turnos e Jornada de Trabalho"));
    f.text({ .name = "dbeINSC_ESTADUAL", .column = "INSC_ESTADUAL", .label = "Insc. Estadual", .length = 15 });
    f.text({ .name = "dbeINSC_MUNICIPAL", .column = "INSC_MUNICIPAL", .label = "Insc. Municipal", .length = 15 });
    f.text({ .name = "dbeCEI", .column = "CEI", .label = "CEI", .length = 20 });
    f.beginCell(QStringLiteral("Ano Início:"));
    f.number({ .name = "dbeANO_INICIO_PPRA_PCMSO", .column = "ANO_INICIO_PPRA_PCMSO" });
    // The button starts work that needs a stored client: aoMudarEstado() enables it while an
    // existing client is being edited, and bbProcContClick() tests the same again.
    bbProcCont = novoBotao(w, "bbProcCont",
        QStringLiteral("&Processar os contratos e lançar o ano\nde início a partir da data incial destes."));
    f.add(bbProcCont, QString());
    f.endCell();
    connect(bbProcCont, &QPushButton::clicked, this, &TfrmClienteCad::bbProcContClick);
    f.beginCell(QStringLiteral("Duração da Obra:"));
    f.number({ .name = "dbeDURACAO_OBRA", .column = "DURACAO_OBRA" });
    f.add(new QLabel(QStringLiteral("Dias."), w), QString());
    f.endCell();
    f.text({ .name = "dbeCAEPF",
        .column = "CAEPF",
        .label = "CAEPF (Cadastro de Atividade Econômica de Pessoa Física)",
        .length = 14 });
}

// Numbers for CIPA and SESMT, plus a few flags. The SESMT amounts are text boxes of ten characters
// and not numeric ones, so words such as a shared arrangement fit in them.
void TfrmClienteCad::montaCipa(QWidget* w)
{
    Formulario f(binder(), w, conexao());
    f.beginCell(QStringLiteral("Empregado"));
    f.number({ .name = "dbeCIPA_EMPREGADO_EFETIVOS", .column = "CIPA_EMPREGADO_EFETIVOS", .label = "Efetivos" });
    f.number({ .name = "dbeCIPA_EMPREGADO_SUPLENTES", .column = "CIPA_EMPREGADO_SUPLENTES", .label = "Suplentes" });
    f.beginCell(QStringLiteral("Empregador"));
    f.number({ .name = "dbeCIPA_EMPREGADOR_EFETIVOS", .column = "CIPA_EMPREGADOR_EFETIVOS", .label = "Efetivos" });
    f.number({ .name = "dbeCIPA_EMPREGADOR_SUPLENTES", .column = "CIPA_EMPREGADOR_SUPLENTES", .label = "Suplentes" });
    f.endCell();
    f.date({ .name = "dbeCIPA_DATA_POSSE_DESIGNADO",
        .column = "CIPA_DATA_POSSE_DESIGNADO",
        .label = "Data da Posse/Designado" });
    f.options({ .name = "rgTipoCipa", .column = "TIPO_CIPA", .label = "Tipo de Cipa" },
        { { QStringLiteral("Normal"), QStringLiteral("N") }, { QStringLiteral("Rural"), QStringLiteral("R") },
            { QStringLiteral("Mineração"), QStringLiteral("M") } });
    f.text({ .name = "dbeSESMT_QTD_TEC_SEG_TRAB",
        .column = "SESMT_QTD_TEC_SEG_TRAB",
        .label = "Téc. Seg. Trabalho",
        .length = 10 });
    f.text({ .name = "dbeSESMT_QTD_ENG_SEG_TRAB",
        .column = "SESMT_QTD_ENG_SEG_TRAB",
        .label = "Eng. Seg. Trabalho",
        .length = 10 });
    f.text({ .name = "dbeSESMT_QTD_AUX_ENF_TRAB",
        .column = "SESMT_QTD_AUX_ENF_TRAB",
        .label = "Aux. Enf. Trabalho",
        .length = 10 });
    f.text({ .name = "dbeSESMT_QTD_ENF_TRAB", .column = "SESMT_QTD_ENF_TRAB", .label = "Enf. Trabalho", .length = 10 });
    f.text({ .name = "dbeSESMT_QTD_MED_TRAB", .column = "SESMT_QTD_MED_TRAB", .label = "Méd. Trabalho", .length = 10 });
    f.beginCell(QString());
    QCheckBox* boleto
        = f.check({ .name = "cgBoleto", .column = "FINANCEIRO_BOLETO", .label = "Pagamento por boleto." });
    f.check({ .name = "cgIndAlimenticia", .column = "INDUSTRIA_ALIMENTICIA", .label = "Indústria Alimentícia" });
    f.endCell();
    // Starts as false, so if the parameter cannot be read the payment-slip box stays hidden.
    // Hiding affects only the display: the box remains bound to FINANCEIRO_BOLETO.
    bool manual = false;
    protege([&] { manual = m_dm.parametros().gerais.FINANCEIRO_CONTROLE_MANUAL() > 0; });
    boleto->setVisible(manual);
    f.text({ .name = "dbeAUSENCIA_RISCOS",
        .column = "AUSENCIA_RISCOS",
        .label = "Mensagem substituição \"AUSÊNCIA DE RIS..\"",
        .length = 200 });
    // This flag also decides whether the "Médicos Examinadores" page appears. That is evaluated
    // when the record is loaded and after a save, not at the moment the box is clicked.
    f.check({ .name = "cgMedicosExaminadores",
        .column = "MEDICOS_EXAMINADORES_ARQUIVO",
        .label = "Mostrar médicos examinadores no PCMSO por cliente." });
    f.number({ .name = "dbeABSENT_HORAS_SEMANAIS", .column = "ABSENT_HORAS_SEMANAIS", .label = "Qtd. Horas Semanais" });
}

void TfrmClienteCad::montaResponsaveis(QWidget* w)
{
    Formulario f(binder(), w, conexao());
    f.text({ .name = "dbePCMSO_RESPONSAVEL",
        .column = "PCMSO_RESPONSAVEL",
        .label = "Responsável pela implantação do PCMSO",
        .length = 80,
        .letters = Case::Upper });
    f.text({ .name = "dbePCMSO_RESP_CAR_FUN",
        .column = "PCMSO_RESP_CAR_FUN",
        .label = "Cargo/Função",
        .length = 100,
        .letters = Case::Upper });
    f.text({ .name = "dbePPRA_RESPONSAVEL",
        .column = "PPRA_RESPONSAVEL",
        .label = "Responsável pela implantação do PGR e LTCAT",
        .length = 80,
        .letters = Case::Upper });
    f.text({ .name = "dbePPRA_RESP_CAR_FUN",
        .column = "PPRA_RESP_CAR_FUN",
        .label = "Cargo/Função ",
        .length = 100,
        .letters = Case::Upper });
    f.text({ .name = "dbeRESP_ACOMP_LEVANTAMENTOS",
        .column = "RESP_ACOMP_LEVANTAMENTOS",
        .label = "Acompanhante dos levantamentos",
        .length = 100,
        .letters = Case::Upper });
    f.text({ .name = "dbeRESP_ACOMP_LEV_OCUPACAO",
        .column = "RESP_ACOMP_LEV_OCUPACAO",
        .label = "Ocupação",
        .length = 100,
        .letters = Case::Upper });
}

void TfrmClienteCad::montaFinanceiro(QWidget* w)
{
    Formulario f(binder(), w, conexao());
    f.check({ .name = "cgReterIRRF", .column = "RETER_IRRF", .label = "Não optante do Simples Nacional" });
    auto* issqn = new QDoubleSpinBox(w);
    issqn->setObjectName(QStringLiteral("dbeISSQN"));
    issqn->setDecimals(2);
    // The full range is set before binding. A QDoubleSpinBox stops at 99.99 by default, so a rate
    // of 100 would otherwise be cut to 99.99.
    issqn->setRange(0, 100);
    binder().bind(issqn, col("ISSQN"));
    f.add(issqn, QStringLiteral("ISSQN (%)"));
    f.text({ .name = "dbeFORMA_DE_PAGAMENTO",
        .column = "FORMA_DE_PAGAMENTO",
        .label = "Condições de Pagamento",
        .length = 50 });
    f.check({ .name = "cgFatExterno", .column = "FATURAMENTO_EXTERNO", .label = "Faturamento Externo" });
    // The values are the texts "1" to "5" and not numbers, unlike the client type or the PGR plan;
    // a comparison in code has to use strings.
    f.options({ .name = "rgStatus", .column = "STATUS_FINANCEIRO", .label = "Status" },
        { { QStringLiteral("Ótimo"), QStringLiteral("1") }, { QStringLiteral("Bom"), QStringLiteral("2") },
            { QStringLiteral("Regular"), QStringLiteral("3") }, { QStringLiteral("Ruim"), QStringLiteral("4") },
            { QStringLiteral("Péssimo"), QStringLiteral("5") } });
    f.check({ .name = "cgFatVidas", .column = "FATURAMENTO_POR_QTD_VIDA", .label = "Faturamento por qtd. de vidas" });
    auto* vlr = new QDoubleSpinBox(w);
    vlr->setObjectName(QStringLiteral("dbeVLR_VIDA"));
    vlr->setDecimals(2);
    // Without this the default limit of 99.99 would clip larger prices per life: 150.00 would be
    // shown as 99.99.
    vlr->setRange(0, 1e9);
    binder().bind(vlr, col("VLR_VIDA"));
    f.add(vlr, QStringLiteral("Vlr por Vida:"));
}

// Builds two inner tabs, of which the installation shows one. Both are created in either case, so
// pointers such as gbTodosExames and cgMostrarSetorNoAso are valid in the methods that use them
// later.
void TfrmClienteCad::montaEspecificos(QWidget* w)
{
    zk::grid::FormBuilder f(w);
    pcEspecificas = new QTabWidget(w);
    pcEspecificas->setObjectName(QStringLiteral("pcEspecificas"));
    tsEspecificos = new QWidget(pcEspecificas);
    tsEspecificos->setObjectName(QStringLiteral("tsEspecificos"));
    {
        Formulario e(binder(), tsEspecificos, conexao());
        cgMostrarSetorNoAso = e.check(
            { .name = "cgMostrarSetorNoAso", .column = "MOSTRAR_SETOR_NO_ASO", .label = "Mostrar setor no aso." });
    }
    tsOpcoesExames = new QWidget(pcEspecificas);
    tsOpcoesExames->setObjectName(QStringLiteral("tsOpcoesExames"));
    Formulario o(binder(), tsOpcoesExames, conexao());
    QCheckBox* ignorar
        = o.check({ .name = "cgPeriodicidade", .column = "IGNORAR_PERIODICIDADE", .label = "Ignorar Periodicidade" });
    bpPeriodicidade = ignorar;
    auto* g = new QGroupBox(QStringLiteral("Fazer todos os exames complementares"), tsOpcoesExames);
    g->setObjectName(QStringLiteral("gbTodosExames"));
    gbTodosExames = g;
    // The order carries meaning: the click handler below gives the first two entries the default 1
    // and the others 0. Reordering the list changes those defaults.
    const QList<QPair<QString, QString>> todos = {{col("ADMISSIONAL_TODOS_EXAMES"), QStringLiteral("no Admissional")},
                                                  {col("PERIODICO_TODOS_EXAMES"), QStringLiteral("no Periódico")},
                                                  {col("RET_TRAB_TODOS_EXAMES"), QStringLiteral("no Retorno ao Trabalho")},
                                                  {col("MUD_FUNC_TODOS_EXAMES"), QStringLiteral("na Mudança de Função")},
                                                  {col("DEMISSIONAL_TODOS_EXAMES"), QStringLiteral("no Demissional")}};
    {
        Formulario t(binder(), g, conexao());
        // The object name is "cg" followed by the column, for example cgADMISSIONAL_TODOS_EXAMES,
        // and so stays unique per column.
        for (const auto& [c, texto] : todos)
            t.check({ .name = QStringLiteral("cg") + c, .column = c, .label = texto });
    }
    // The list is captured by value because the local one is gone by the time the box is clicked.
    connect(ignorar, &QCheckBox::clicked, this, [this, todos](bool marcado) {
        gbTodosExames->setVisible(marcado);
        if (!editando())
            return;
        int i = 0;
        for (const auto& par : todos) {
            // Only columns without a value get a default. With all five null the result is 1, 1,
            // 0, 0, 0. If the first already holds 0 it keeps it, and the counter still advances,
            // so the second gets its 1.
            if (registro().value(par.first).isNull())
                registro().setValue(par.first, i < 2 ? 1 : 0);
            ++i;
        }
    });
    o.add(g, QString());
    o.check({ .name = "cgImprimirAsoPadrao", .column = "IMPRIMIR_ASO_PADRAO", .label = "Imprimir Aso Padrão" });
    pcEspecificas->addTab(tsEspecificos, QStringLiteral("Específicos"));
    pcEspecificas->addTab(tsOpcoesExames, QStringLiteral("Opções de Exames"));
    f.add(pcEspecificas, QString());
    // Which sub-tab shows is the installation's choice.
    const bool opcoesExames = Variantes::instalacao().ativa(V::OpcoesExamesCliente);
    // The two tests are opposites, so exactly one of the inner tabs is made visible here.
    pcEspecificas->setTabVisible(0, !opcoesExames);
    pcEspecificas->setTabVisible(1, opcoesExames);
    Geral::MostraAbas(pcEspecificas);
    // Both conditions are required, and the user's right is asked for only when the installation
    // shows the exam options. Hiding the box leaves the value of IGNORAR_PERIODICIDADE as it is.
    bpPeriodicidade->setVisible(opcoesExames && DireitosClientes::direito("Verif_PermiteIgnorarPeriodicidade"));
}

// Lays out the available physicians on the left and those of the client on the right. The items
// come later from ProcessaMedicos(); each carries the physician's id as user data, which the four
// buttons read back.
void TfrmClienteCad::montaMedicos(QWidget* w)
{
    // The physicians to choose from, the buttons between, the chosen ones.
    using zk::grid::FormBuilder;
    auto* esq = new QGroupBox(QStringLiteral("Cadastrados"), w);
    auto* meio = new QWidget(w);
    auto* dir = new QGroupBox(QStringLiteral("Lançados"), w);
    for (QWidget* lado : { static_cast<QWidget*>(esq), static_cast<QWidget*>(dir) })
        lado->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    FormBuilder f(w);
    f.beginCell(QString());
    f.add(esq, QString());
    f.add(meio, QString());
    f.add(dir, QString());
    f.endCell();
    FormBuilder e(esq);
    edtMedico = e.text({ .name = "edtMedico", .label = "Procura Médico:", .letters = Case::Upper });
    dbgExames = new QListWidget(esq);
    dbgExames->setObjectName(QStringLiteral("dbgExames"));
    dbgExames->setToolTip(QStringLiteral("Dê duplo clique para incluir o exame"));
    e.add(dbgExames, QString(), 1);
    FormBuilder m(meio);
    // The buttons are collected in this order and connected below by position, bs[0] to bs[3]. A
    // new entry in the middle would attach the later ones to the wrong actions.
    const QList<QPair<const char*, QString>> botoes = {{"bbIncluiMedico", QStringLiteral("Inclui Médico")},
                                                       {"bbEliminaMedico", QStringLiteral("Elimina Médico")},
                                                       {"LMDDockButton1", QStringLiteral("Lança Todos ***")},
                                                       {"LMDDockButton2", QStringLiteral("Elimina Todos ***")}};
    QList<QPushButton*> bs;
    for (const auto& [n, t] : botoes) {
        auto* b = novoBotao(meio, n, t);
        m.add(b, QString());
        bs << b;
    }
    FormBuilder d(dir);
    VolgaDBGrid1 = new QListWidget(dir);
    VolgaDBGrid1->setObjectName(QStringLiteral("VolgaDBGrid1"));
    VolgaDBGrid1->setToolTip(QStringLiteral("Dê duplo clique para eliminar o Exame"));
    d.add(VolgaDBGrid1, QString());
    // Both lists as tall as the page shows them.
    for (QListWidget* l : { dbgExames, VolgaDBGrid1 })
        l->setMinimumHeight(360);
    connect(bs[0], &QPushButton::clicked, this, &TfrmClienteCad::bbIncluiMedicoClick);
    connect(bs[1], &QPushButton::clicked, this, &TfrmClienteCad::bbEliminaMedicoClick);
    connect(bs[2], &QPushButton::clicked, this, &TfrmClienteCad::LMDDockButton1Click);
    connect(bs[3], &QPushButton::clicked, this, &TfrmClienteCad::LMDDockButton2Click);
    // A double click first makes the item current, and the slots work on currentItem(), so the
    // same methods serve the buttons and the lists. The item passed by the signal is not needed.
    connect(dbgExames, &QListWidget::itemDoubleClicked, this, &TfrmClienteCad::bbIncluiMedicoClick);
    connect(VolgaDBGrid1, &QListWidget::itemDoubleClicked, this, &TfrmClienteCad::bbEliminaMedicoClick);
    connect(edtMedico, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty())
            return;
        // Selects the first physician whose name starts with the typed text, regardless of case.
        // Without a match the selection stays where it was, so the include button still acts on
        // the earlier choice.
        for (int i = 0; i < dbgExames->count(); ++i)
            if (dbgExames->item(i)->text().startsWith(t, Qt::CaseInsensitive)) {
                dbgExames->setCurrentRow(i);
                return;
            }
    });
}

// The three partner companies are ordinary links. The contract is not, because it is looked up by
// client and contract together and shows several lines of detail; it has its own button and
// MostraSubContratos().
void TfrmClienteCad::montaSubcontratadas(QWidget* w)
{
    Formulario f(binder(), w, conexao());
    auto* g = new QGroupBox(QStringLiteral("Empresas parceiras"), w);
    {
        Formulario p(binder(), g, conexao());
        ligacao(p, Vinculo::Subcontratada, QStringLiteral("Subcontratada"), col("ID_SUBCONTRATADA"),
            QStringLiteral("dbeSubcontratada"), QStringLiteral("bbSubcontratada"), QStringLiteral("lSubContratada"));
        ligacao(p, Vinculo::Contratada, QStringLiteral("Contratada"), col("ID_CONTRATADA"),
            QStringLiteral("dbeContratada"), QStringLiteral("bbContratada"), QStringLiteral("lContratada"));
        ligacao(p, Vinculo::Contratante, QStringLiteral("Contratante"), col("ID_CONTRATANTE"),
            QStringLiteral("dbeContratante"), QStringLiteral("bbContratante"), QStringLiteral("lContratante"));
    }
    f.add(g, QString());
    f.beginCell(QStringLiteral("Contrato"));
    QLineEdit* contrato = f.number({ .name = "dbeSubContrato", .column = "ID_SUBCONTRATADA_CONTRATO" });
    auto* bc = novoBotao(w, "bbSubContrato", QStringLiteral("..."));
    bc->setMaximumWidth(30);
    f.add(bc, QString());
    lSubContrato = novoRotulo(w, "lSubContrato");
    f.add(lSubContrato, QString());
    f.endCell();
    connect(bc, &QPushButton::clicked, this, &TfrmClienteCad::bbSubContratoClick);
    connect(contrato, &QLineEdit::editingFinished, this, &TfrmClienteCad::MostraSubContratos);
    // Carries the details of the contract and is shown only after MostraSubContratos() has found
    // one.
    gbContrato = new QGroupBox(w);
    gbContrato->setObjectName(QStringLiteral("gbContrato"));
    {
        zk::grid::FormBuilder c(gbContrato);
        lContratoDetalhe = novoRotulo(gbContrato, "lContratoDetalhe");
        lContratoDetalhe->setWordWrap(true);
        c.add(lContratoDetalhe, QString());
    }
    f.add(gbContrato, QString());
}

void TfrmClienteCad::montaPGR(QWidget* w)
{
    Formulario f(binder(), w, conexao());
    f.options({ .name = "rgTipoPGR", .column = "TIPO_PGR", .label = "Tipo de Plano de Ação" },
        { { QStringLiteral("PDCA"), 1 }, { QStringLiteral("5W2H"), 2 } });
}

void TfrmClienteCad::montaESocial(QWidget* w)
{
    Formulario f(binder(), w, conexao());
    f.beginCell(QString());
    QCheckBox* gera = f.check(
        { .name = "dbcgGerarEventos", .column = "GERAR_EVENTOS_DO_ESOCIAL", .label = "Gerar Eventos para o eSocial" });
    cgEnviarESocial
        = f.check({ .name = "cgEnviarESocial", .column = "ESOCIAL_ENVIAR_AO_GOVERNO", .label = "Enviar ao eSocial" });
    f.endCell();
    // Unticking also resets the flag for sending. Its box disappears at that moment, and a 1 left
    // behind in the record would be saved without the user seeing it. Outside editing only the
    // visibility changes.
    connect(gera, &QCheckBox::clicked, this, [this](bool marcado) {
        cgEnviarESocial->setVisible(marcado);
        if (!marcado && editando())
            registro().setValue(col("ESOCIAL_ENVIAR_AO_GOVERNO"), 0);
    });
    f.check(
        { .name = "cgNaoEnviarS2240", .column = "NAO_ENVIAR_S2240", .label = "Evento S-2240 gerado pelo empregador" });
    f.check({ .name = "cgToxicologico",
        .column = "ESOCIAL_ENVIAR_TOXICOLOGICO",
        .label = "Enviar evento S-2221 (Toxicológico)" });
    f.options({ .name = "rgGrupoESocial", .column = "GRUPO_ESOCIAL", .label = "Grupo" },
        { { QStringLiteral("Grupo 1 - GRANDES EMPRESAS ..."), 1 },
            { QStringLiteral("Grupo 2 - DEMAIS EMPRESAS ..."), 2 },
            { QStringLiteral("Grupo 3 - EMPRESAS DO SIMPLES NACIONAL ..."), 3 },
            { QStringLiteral("Grupo 4 - ADM. PÚBLICAS E ÓRG. INTERNACIONAIS ..."), 4 } });
    {
        // The environment is the installation's one (the parameters'
        // ES1_TIPO_AMBIENTE, read at login): every event of every client goes
        // there, the main window and the event panel show it, and so does
        // this tab, whatever the row's old ES_PRODUCAO holds.
        auto* ambiente = new QLineEdit(w);
        ambiente->setObjectName(QStringLiteral("edtAmbienteeSocial"));
        ambiente->setReadOnly(true);
        ambiente->setFocusPolicy(Qt::NoFocus);
        if (m_dm.Tipo_Ambiente_eSocial_Desc.isEmpty()) // not read by a login yet
            protege([&] { m_dm.carregaAmbienteeSocial(); });
        ambiente->setText(m_dm.Tipo_Ambiente_eSocial_Desc);
        ambiente->setMinimumWidth(zk::grid::FormBuilder::widthFor(ambiente, 28, false));
        f.add(ambiente, QStringLiteral("Ambiente"));
    }
    auto* g = new QGroupBox(QStringLiteral("Grupo de Empresas:"), w);
    {
        Formulario e(binder(), g, conexao());
        e.check({ .name = "cgFazParteGrupoEmpresas",
            .column = "ESOCIAL_PERTENCE_RAIZ_8_DIGITOS",
            .label = "Faz parte de um grupo de empresas (*)" });
        // The group's description depends on the holding, so ligacao() refreshes this link when
        // the holding box is left.
        ligacao(e, Vinculo::GrupoeSocial, QStringLiteral("Grupo"), col("ID_GRUPO_ESOCIAL"),
            QStringLiteral("dbeGrupoeSocial"), QStringLiteral("bGrupoeSocial"), QStringLiteral("lGrupoeSocial"));
    }
    f.add(g, QString());
    f.beginCell(QStringLiteral("TOTVS"));
    f.text({ .name = "dbeTOTVS_GRUPO", .column = "TOTVS_GRUPO", .label = "Grupo", .length = 4 });
    f.text({ .name = "dbeTOTVS_EMPRESA", .column = "TOTVS_EMPRESA", .label = "Empresa", .length = 4 });
    f.text({ .name = "dbeTOTVS_FILIAL", .column = "TOTVS_FILIAL", .label = "Filial", .length = 4 });
    f.endCell();
    f.check({ .name = "cgOcultaCodRisco",
        .column = "ESOCIAL_OCUL_COD_RISC_ASO_PCMSO",
        .label = "Ocultar códigos dos riscos do eSocial no ASO e PCMSO." });
    f.beginCell(QString());
    QCheckBox* t27a = f.check({ .name = "cgTab27Aso",
        .column = "ASO_MOSTRAR_EXAMES_TABELA27",
        .label = "Mostrar exames da tabela 27 no ASO" });
    QCheckBox* t27p = f.check({ .name = "cgTab27PCMSO",
        .column = "PCMSO_MOSTRAR_EXAMES_TABELA27",
        .label = "Mostrar exames da tabela 27 no PCMSO" });
    f.endCell();
    // Starts as false, so both boxes stay hidden when the parameter is off or cannot be read. They
    // remain bound to their columns either way.
    bool tab27 = false;
    protege([&] { tab27 = m_dm.parametros().gerais.MOSTRAR_EXAMES_TAB27_POR_CLI() > 0; });
    t27a->setVisible(tab27);
    t27p->setVisible(tab27);
    f.date({ .name = "dbeDATA_BASE_GERAR_2240",
        .column = "DATA_BASE_GERAR_2240",
        .label = "Data base para gerar S-2240 de demitidos" });
    f.check({ .name = "cgXmlLote",
        .column = "XML_IMPORTACAO_LOTE",
        .label = "Gerar XML de importação em LOTE voltado para sistemas como o SCI." });
}

// Opening and the list -------------------------------------------------------

void TfrmClienteCad::aposAbrir()
{
    Geral::Aguarde(QStringLiteral("Processando Clientes..."));
    const bool ocultaContato = Variantes::instalacao().ativa(V::OcultaContatoCliente);
    zk::grid::FormBuilder::setFieldVisible(dbeContato, !ocultaContato);
    cgMostrarSetorNoAso->setVisible(Variantes::instalacao().ativa(V::MostrarSetorNoAso));
    pcManutencaoCadCliente->setTabVisible(8, DireitosClientes::direito("Verif_eSocial_Cad_Cliente"));
    // The combo's signal reports changes only, and its initial item was chosen before the
    // connection existed, so the first state has to be set by hand. The numbers are the same 1 and
    // 3 as in the constructor.
    cgQualquer->setVisible(cbPesquisa()->currentIndex() == 1 || cbPesquisa()->currentIndex() == 3);
    // Fills the coordinator combo already on opening; aoCarregarRegistro() fills it again for the
    // record shown.
    carregaMedicosCoordenadores();
    Geral::Aguarde(QString());
    mePesquisa()->setFocus();
}

// The listing adds the list's derived columns: the formatted activity code,
// the activity's group and the client's lives.
RegistryScreen::ListaImpressao TfrmClienteCad::montaImpressao()
{
    ListaImpressao l = RegistryScreen::montaImpressao();
    // The three headings must match, in number and order, the three values appended to each row
    // below; otherwise the printed columns shift.
    l.colunas << QStringLiteral("CNAE") << QStringLiteral("Grupo") << QStringLiteral("Vidas");
    // Row r of the printout is taken to be row r of the list. The double bound stops at the
    // shorter of the two, so neither is read past its end, and a printout without rows skips the
    // loop.
    for (int r = 0; r < l.linhas.size() && r < lista().rowCount(); ++r) {
        // Called once per printed row, so the cost of the listing grows with the number of clients
        // in it.
        const ClienteRegras::Derivados d = ClienteRegras::derivados(
            conexao(), lista().value(r, col("ID_CLIENTE")).toInt(), lista().value(r, col("CNAE")).toString());
        l.linhas[r].valores << d.cnaeFormatado << d.cnaeGrupo << QString::number(d.totalVidas);
    }
    return l;
}

// Builds the fixed conditions on a copy of the configured list, so the parameters themselves stay
// unchanged between calls. Text search and ordering are not dealt with here.
RegistryPesquisa::Lista TfrmClienteCad::listaAtual() const
{
    P::Lista l = parametros().lista;
    static const QString mostrar[] = {QStringLiteral("ATIVO = 'S'"), QStringLiteral("ATIVO = 'N'"), QString()};
    // Tolerates a combo that is still null and an index of -1, as a combo without selection gives;
    // both end at entry 0, the active clients.
    const QString m = mostrar[qBound(0, rgMostrar ? rgMostrar->currentIndex() : 0, 2)];
    QStringList conds;
    if (!m.isEmpty())
        conds << m;
    if (m_somenteId > 0) {
        // The id is passed as a parameter, not written into the text. With "Ativos" selected and a
        // new client 57, the list first holds two conditions; the removal below leaves ID_CLIENTE
        // = :ZK_ID with the value 57.
        conds << QStringLiteral("ID_CLIENTE = :ZK_ID");
        l.parametros.insert(QStringLiteral("ZK_ID"), m_somenteId);
        conds.removeAll(m); // the new client shows whatever its state
    }
    l.condicoesFixas = conds.join(QStringLiteral(" AND "));
    return l;
}

// m_somenteId is set by recarregaPelaChave() after an inclusion and cleared by aoMudarAba() on the
// way back to the list. While it is set, the base class's search is bypassed, since the text left
// in the search box need not match the new client.
RegistryPesquisa::Lista TfrmClienteCad::listaDaPesquisa() const
{
    // The new client alone, whatever the closed search.
    return m_somenteId > 0 ? listaAtual() : RegistryScreen::listaDaPesquisa();
}

// Handles keys before the boxes see them. Returning true ends the event, so the box does not also
// act on the key; what is not handled goes to the base class, which must still be called.
bool TfrmClienteCad::eventFilter(QObject* alvo, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Enter in the CNPJ box starts the lookup, on the main keyboard or the numeric one. Since
        // the key is consumed here, it has no further effect in the box.
        if (alvo == dbeCNPJ && enter) {
            bbCNPJClick();
            return true;
        }
        // On the maintenance tab, while editing, the right arrow opens the activity picker, in the
        // same way as rightArrowPicks does for the linked boxes. In this box the key therefore
        // does not move the cursor.
        if (pcEmpresa()->currentIndex() == 1 && k->key() == Qt::Key_Right && editando()) {
            if (alvo == meCodigo) {
                bCNAEClick();
                return true;
            }
        }
        // The paste shortcut for these two boxes is handed to colar() and kept from the line edit,
        // so the standard paste does not insert the raw clipboard a second time.
        if (k->matches(QKeySequence::Paste) && (alvo == dbeCNPJ || alvo == meCodigo)) {
            colar();
            return true;
        }
    }
    return RegistryScreen::eventFilter(alvo, e);
}

// States -------------------------------------------------------------------

void TfrmClienteCad::aoMudarEstado(bool ed)
{
    // A box shows its value read-only; buttons and choices are disabled.
    for (QWidget* w : std::as_const(m_soEditando))
        if (auto* caixa = qobject_cast<QLineEdit*>(w))
            caixa->setReadOnly(!ed);
        else
            w->setEnabled(ed);
    // The risk box is a spin box, not a QLineEdit, so in m_soEditando it would be disabled and
    // greyed. Handled apart, it stays readable like the text boxes.
    edtRisco->setReadOnly(!ed);
    // During an inclusion there is no stored client whose contracts could be processed.
    bbProcCont->setEnabled(ed && !incluindo());
    if (ed) {
        lPessSituacao->clear();
    } else {
        // On leaving the edit state the links are described again from the record. That also puts
        // the activity code back, because MostraCNAE() copies it from the record when not editing.
        bbCNPJ->setEnabled(false);
        mostraVinculos();
    }
}

// Shows what the binder does not cover and adapts the form to the record: unbound boxes,
// descriptions, pictures and the visibility of dependent fields. It runs when the maintenance tab
// is entered, after a cancel and after a save. A field whose visibility depends on another column
// needs its rule here as well as in its click handler, as clicked does not fire on load.
void TfrmClienteCad::aoCarregarRegistro()
{
    const zk::data::DataSet& r = registro();
    lClienteAtual->setText(r.value(col("RAZAO_SOCIAL")).toString());
    // Must come before mostraVinculos(): while editing, MostraCNAE() looks up the text of this box
    // and not the column.
    meCodigo->setText(r.value(col("CNAE")).toString());
    const bool orgao = r.value(col("ORGAO_PUBLICO")).toString() == QStringLiteral("S");
    mostraNaturezaJuridica(orgao);
    // The stored text is turned into a position in the combo; gravaCliente() goes the other way
    // and passes the position to the rules.
    cbNaturezaJuridica->setCurrentIndex(ClienteRegras::itemNaturezaJuridica(r.value(col("NATUREZA_JURIDICA")).toString()));
    zk::grid::FormBuilder::setFieldVisible(dbeDataRegistroCRM, r.value(col("REGISTRO_CRM")).toInt() > 0);
    gbTodosExames->setVisible(r.value(col("IGNORAR_PERIODICIDADE")).toInt() > 0);
    // Index 6 is the physicians' page, which appears when the client's own flag is 1 or more; null
    // counts as 0 and hides it.
    pcManutencaoCadCliente->setTabVisible(6, r.value(col("MEDICOS_EXAMINADORES_ARQUIVO")).toInt() >= 1);
    carregaMedicosCoordenadores();
    mostraVinculos();
    mostraFotos();
    MostraMedicoCoordenador();
    tipoPessoa();
}

void TfrmClienteCad::mostraNaturezaJuridica(bool orgaoPublico)
{
    zk::grid::FormBuilder::setFieldVisible(cbNaturezaJuridica, orgaoPublico);
}

// Runs after a change of the main tab: index 0 is the list, another index the form. Entering the
// form starts it on its first page with the current record loaded.
void TfrmClienteCad::aoMudarAba(int aba)
{
    if (aba == 0) {
        if (m_somenteId > 0) {
            // Cleared before the reload, because listaAtual() reads it; in the opposite order the
            // list would again contain the new client alone.
            m_somenteId = 0;
            recarrega();
        }
        return;
    }
    pcManutencaoCadCliente->setCurrentIndex(0);
    aoCarregarRegistro();
}

// Gives a new client its starting values, which the user can still change.
void TfrmClienteCad::novoRegistro(zk::data::DataSet& ds)
{
    // The default city and state come from the user's parameters. If they cannot be read, the
    // defaults below are set all the same and the inclusion goes on.
    protege([&] {
        ds.setValue(col("CIDADE"), m_dm.parametros().usuario.cidadePadrao());
        ds.setValue(col("ESTADO"), m_dm.parametros().usuario.estadoPadrao());
    });
    ds.setValue(col("TPINSC"), 1);
    ds.setValue(col("ATIVO"), QStringLiteral("S"));
    ds.setValue(col("HOME_PAGE"), QStringLiteral("http://"));
    ds.setValue(col("ORGAO_PUBLICO"), QStringLiteral("N"));
    ds.setValue(col("ES_PRODUCAO"), 2);
    ds.setValue(col("DIA_INICIO_PCMSO_PPRA"), 1);
    ds.setValue(col("TIPO_MEDICO_COORDENADOR"), QStringLiteral("P"));
    ds.setValue(col("DATA_CADASTRO"), QDateTime::currentDateTime());
}

// Prepares the unbound boxes for a new client, which the empty record alone does not reset.
void TfrmClienteCad::aoIncluir()
{
    Incluindo = true;
    mostraNaturezaJuridica(false);
    // Remembered so that aoCancelar() can put the code back.
    CnaeAnterior = meCodigo->text();
    // The code box keeps the activity of the client that was current.
    lCNAE->clear();
    // Only the city's description is cleared here.
    for (const Ligacao& l : std::as_const(m_ligacoes))
        if (l.vinculo == Vinculo::Cidade)
            l.caixa->description()->clear();
    // The risk belongs to the activity of the earlier client. It starts at 0 and is set again when
    // MostraCNAE() finds an activity.
    edtRisco->setValue(0);
    dbeRazaoSocial->setEnabled(true);
    dbeCNPJ->setFocus();
}

// Prepares the change of an existing client and notes the values as they were before the edit.
void TfrmClienteCad::aoAlterar()
{
    Incluindo = false;
    const QString razao = registro().value(col("RAZAO_SOCIAL")).toString().trimmed();
    // The walk-in client's name is a parameter of the system.
    dbeRazaoSocial->setEnabled(m_dm.Cliente_Avulso_Particular.trimmed().isEmpty() ||
                               razao != m_dm.Cliente_Avulso_Particular.trimmed());
    NomeChecaAlteracao = razao;
    CnaeAnterior = registro().value(col("CNAE")).toString();
    tipoPessoa();
    // A null reads as 0, so clients without a starting day are given day 1 as soon as they are
    // edited, the same default as for new ones.
    if (registro().value(col("DIA_INICIO_PCMSO_PPRA")).toInt() <= 0)
        registro().setValue(col("DIA_INICIO_PCMSO_PPRA"), 1);
    bbProcCont->setEnabled(true);
    dbeCNPJ->setFocus();
}

void TfrmClienteCad::aoCancelar()
{
    lPessSituacao->clear();
    bbCNPJ->setEnabled(false);
    meCodigo->setText(CnaeAnterior);
    // aoAlterar() may have disabled the name for the walk-in client; without this it would stay
    // disabled for the next client shown.
    dbeRazaoSocial->setEnabled(true);
    aoCarregarRegistro();
}

QWidget* TfrmClienteCad::primeiroCampo() const
{
    return dbeCNPJ;
}

// Derives the kind of person from the length of the normalized number: 14 is a company, 11 an
// individual, and other lengths, including an empty box, are undefined. A number still being typed
// is thus undefined until it reaches 11, and again from 12 to 13. The CNPJ lookup is offered only
// for 14 and only while editing.
void TfrmClienteCad::tipoPessoa()
{
    const int n = Geral::NormalizaCNPJ(dbeCNPJ->text()).size();
    lTipoPessoa->setText(n == 14 ? kTipoJuridica : n == 11 ? kTipoFisica : kTipoIndefinida);
    bbCNPJ->setEnabled(n == 14 && editando());
}

// Links --------------------------------------------------------------------

bool TfrmClienteCad::mostraVinculo(const Ligacao& l)
{
    return l.caixa->refresh(editando());
}

// Looks up the activity in the code box and shows its description and risk. The result is true for
// a found activity and for an empty box, false for an unknown code or a failed query.
bool TfrmClienteCad::MostraCNAE()
{
    // Outside editing the record rules, and a text left in the box by an abandoned edit is
    // replaced. While editing the typed text is what counts.
    if (!editando())
        meCodigo->setText(registro().isOpen() ? registro().value(col("CNAE")).toString() : QString());
    // Cleared before the lookup, so an unknown code or a failed query leaves no description or
    // risk of the earlier activity on screen.
    lCNAE->clear();
    edtRisco->setValue(0);
    const QString codigo = Geral::soNumeros(meCodigo->text());
    if (codigo.isEmpty())
        return true;
    std::optional<ClienteVinculos::Atividade> a;
    if (!protege([&] { a = ClienteVinculos::atividade(conexao(), codigo); }))
        return false;
    if (a) {
        lCNAE->setText(a->descricao);
        // The risk follows the activity. A value typed by hand into the box is replaced whenever
        // this method runs and finds the code, for instance through mostraVinculos().
        edtRisco->setValue(a->risco);
        return true;
    }
    // The message comes only while editing, when the user can correct the code. Browsing over a
    // client with an unknown activity stays silent but still returns false.
    if (editando()) {
        Dialogos::erro(ClienteVinculos::mensagemSemRegistro(Vinculo::CNAE));
        meCodigo->setFocus();
    }
    return false;
}

// Refreshes every description shown next to a code. Besides the loading of a record it is used
// after the postcode and CNPJ lookups, which change several codes at once.
void TfrmClienteCad::mostraVinculos()
{
    if (!registro().isOpen())
        return;
    MostraCNAE();
    for (const Ligacao& l : std::as_const(m_ligacoes))
        mostraVinculo(l);
    MostraSubContratos();
    lClienteAtual->setText(registro().value(col("RAZAO_SOCIAL")).toString());
}

// Shows the subcontract of the record. Label and details are hidden first, so the early exits for
// no contract, a failed query or an unknown one leave nothing of the previous client visible.
void TfrmClienteCad::MostraSubContratos()
{
    lSubContrato->clear();
    gbContrato->setVisible(false);
    const int id = registro().isOpen() ? registro().value(col("ID_SUBCONTRATADA_CONTRATO")).toInt() : 0;
    if (id == 0)
        return;
    std::optional<ClienteVinculos::Contrato> k;
    // The contract is searched by client and contract number together.
    if (!protege([&] { k = ClienteVinculos::contrato(conexao(), idCliente(), id); }))
        return;
    if (!k) {
        // As with the activity, an unknown contract is reported only during editing.
        if (editando())
            Dialogos::erro(QStringLiteral("Contrato não cadastrado"));
        return;
    }
    lSubContrato->setText(k->numero);
    // The eight texts go into one arg() call, which replaces the markers in a single pass. With
    // chained calls, a "%2" inside the contract's objective would be taken for the next marker.
    lContratoDetalhe->setText(QStringLiteral("Objetivo: %1\nPreposto da Empresa: %2\nEmail do Preposto: %3\n"
                                             "Gerente do Contrato: %4\nEmail do Gerente: %5\nGestor do Contrato: %6\n"
                                             "Email do Gestor: %7\nVigência: %8")
                                  .arg(k->objetivo, k->preposto, k->emailPreposto, k->gerente, k->emailGerente,
                                       k->gestor, k->emailGestor, k->vigencia));
    gbContrato->setVisible(true);
}

// Opens the picker for a link and returns the chosen code as text, the form the code box works
// with. An empty text means no choice, or no editing, where a picker could not change the record.
// Pickers differ in how they report, so each branch brings its result down to an int with 0 for
// none.
QString TfrmClienteCad::escolheVinculo(Vinculo v)
{
    if (!editando())
        return {};
    int escolhido = 0;
    switch (v) {
    case Vinculo::Cidade:
        // The city list starts restricted to the state already in the form.
        escolhido = TfrmCidadesCad::escolhe(m_dm, dbeEstado->currentText(), this);
        // The picker lets the user lift that restriction, so the city may lie in another state.
        // The state is then taken from the city, which keeps the two fields in agreement.
        if (escolhido > 0)
            Formulario::estadoDaCidade(conexao(), dbeEstado, escolhido);
        break;
    case Vinculo::Holding: {
        TfrmHoldingsCad t(m_dm, this);
        t.mostraSelecao(true);
        t.exec();
        escolhido = t.saida().value_or(0);
        break;
    }
    case Vinculo::Representante: {
        TfrmRepresentanteCad t(m_dm, this);
        t.mostraSelecao(true);
        t.exec();
        escolhido = t.saida().value_or(0);
        break;
    }
    case Vinculo::GrupoeSocial:
        // This screen is opened by its registered key rather than by its class, so this file needs
        // no header of it; closing it without a choice gives 0.
        escolhido = Telas::abre(Chaves::GruposESocial, this).value_or(0);
        break;
    case Vinculo::Subcontratada:
    case Vinculo::Contratada:
    case Vinculo::Contratante:
        // The three partner links share one picker. The loop finds the box of the link that was
        // clicked, so the picker receives that box's current code, or 0 when it is empty.
        for (const Ligacao& l : std::as_const(m_ligacoes))
            if (l.vinculo == v)
                escolhido = TfrmSubContratada::escolhe(m_dm, l.caixa->code()->text().toInt(), this);
        break;
    // The activity has its own button and bCNAEClick(), as its code is a text and not a numeric
    // id. The case is there so that the switch names it openly.
    case Vinculo::CNAE:
        return {};
    }
    return escolhido > 0 ? QString::number(escolhido) : QString();
}

void TfrmClienteCad::bCNAEClick()
{
    if (!editando())
        return;
    TfrmCNAECad t(m_dm, this);
    t.mostraSelecao(true);
    t.exec();
    // Closing the picker without a choice leaves the code as it was.
    if (const auto cnae = t.saida(); cnae && !cnae->isEmpty())
        meCodigo->setText(*cnae);
    meCodigo->setFocus();
    // setText() does not emit editingFinished, so the description and the risk have to be fetched
    // explicitly after a choice.
    if (!meCodigo->text().isEmpty())
        MostraCNAE();
}

void TfrmClienteCad::bbSubContratoClick()
{
    // Contracts hang on the client's id, which exists only after the first save; hence the
    // inclusion is refused as well as browsing.
    if (!editando() || incluindo()) {
        Dialogos::erro(QStringLiteral("Favor gravar o registro e entrar no modo de edição para acessar os contratos "
                                      "desse cliente"));
        return;
    }
    const int id = TfrmSubContratada_Contrato::escolhe(
        m_dm, idCliente(), registro().value(col("ID_SUBCONTRATADA_CONTRATO")).toInt(), this);
    // Without a choice the record keeps its contract, yet the details are shown again, which also
    // covers a contract that was altered in the picker.
    if (id > 0)
        registro().setValue(col("ID_SUBCONTRATADA_CONTRATO"), id);
    MostraSubContratos();
}

// Fills the coordinator combo and selects the physician who applies to the record. It uses
// medicosDisponiveis() with the flag set to true, while the physicians' page passes false when it
// is opened.
void TfrmClienteCad::carregaMedicosCoordenadores()
{
    QList<ClienteVinculos::Medico> ms;
    protege([&] { ms = ClienteVinculos::medicosDisponiveis(conexao(), true); });
    // Clearing and filling the combo would otherwise send a series of index changes to whatever
    // listens to it.
    const QSignalBlocker b(cbMedicoPcmso);
    cbMedicoPcmso->clear();
    for (const auto& m : std::as_const(ms))
        cbMedicoPcmso->addItem(m.nome, m.id);
    // 0 stands for no physician. A coordinated client of type "E" takes its own one and type "P"
    // the one from the user's parameters, except the walk-in client, for which it stays 0.
    int alvo = 0;
    if (registro().isOpen() && !registro().isEmpty()) {
        const bool coordenado = registro().value(col("COORDENACAO_TIPO")).toInt() == 1;
        const QString tipo = registro().value(col("TIPO_MEDICO_COORDENADOR")).toString();
        if (coordenado && tipo == QStringLiteral("E"))
            alvo = registro().value(col("ID_MEDICO_COORDENADOR")).toInt();
        else if (coordenado && tipo == QStringLiteral("P")
            && registro().value(col("RAZAO_SOCIAL")).toString().trimmed() != m_dm.Cliente_Avulso_Particular.trimmed())
            protege([&] { alvo = m_dm.parametros().usuario.MEDICO_COORDENADOR(); });
    }
    // When the physician is not in the list the first entry is selected: with a target of 0 and no
    // such id, the combo shows entry 0. Only an empty list leaves it without a selection. The
    // combo's text alone therefore does not prove that the client has a specific coordinator.
    const int i = cbMedicoPcmso->findData(alvo);
    cbMedicoPcmso->setCurrentIndex(i >= 0 ? i : (cbMedicoPcmso->count() > 0 ? 0 : -1));
}

// Decides from two columns which coordinator boxes appear and what the label says. Type 1 with "E"
// shows the combo; type 1 with "P" hides it and names the physician of the user's parameters;
// types 2 and 3 have no coordinator; null or 0 means not informed.
void TfrmClienteCad::MostraMedicoCoordenador()
{
    const int tipo = registro().isOpen() ? registro().value(col("COORDENACAO_TIPO")).toInt() : 0;
    const QString coord = registro().isOpen() ? registro().value(col("TIPO_MEDICO_COORDENADOR")).toString() : QString();
    zk::grid::FormBuilder::setFieldVisible(rgTipoMedicoCoordenador, tipo == 1);
    zk::grid::FormBuilder::setFieldVisible(cbMedicoPcmso, tipo == 1 && coord == QStringLiteral("E"));
    if (tipo <= 0) {
        lCoordenadorPadrao->setText(QStringLiteral("Coordenação do PCMSO não informada."));
    } else if (tipo == 1) {
        if (coord == QStringLiteral("E")) {
            lCoordenadorPadrao->setText(QStringLiteral("Coordenador PCMSO Específico"));
        } else if (coord == QStringLiteral("P")) {
            // Stays empty if the parameter or the name cannot be read; the label then ends after
            // its prefix.
            QString nome;
            protege(
                [&] { nome = Geral::RetornaNomeMedico(conexao(), m_dm.parametros().usuario.MEDICO_COORDENADOR()); });
            lCoordenadorPadrao->setText(QStringLiteral("Coordenador PCMSO: ") + nome);
        } else {
            lCoordenadorPadrao->setText(QStringLiteral("Coordenador Não Informado"));
        }
    } else {
        lCoordenadorPadrao->setText(QStringLiteral("Coordenador Inexistente"));
    }
}

// Physicians ---------------------------------------------------------------

void TfrmClienteCad::ProcessaMedicos(bool somenteOcupacionais)
{
    QList<ClienteVinculos::Medico> disp, lanc;
    // 0 is used when there is no stored client to ask about: no record, an empty one or an
    // inclusion. The left list is filled all the same.
    const int id = registro().isOpen() && !registro().isEmpty() && !incluindo() ? idCliente() : 0;
    // Both queries share one protege(). If the second fails, the right list comes out empty,
    // although the left one has its physicians.
    protege([&] {
        disp = ClienteVinculos::medicosDisponiveis(conexao(), somenteOcupacionais);
        lanc = ClienteVinculos::medicosDoCliente(conexao(), id);
    });
    // The id is kept under Qt::UserRole because the buttons need it and names may repeat. The
    // first row is made current, so that a button pressed right away has an item to work on.
    const auto enche = [](QListWidget* w, const QList<ClienteVinculos::Medico>& ms) {
        w->clear();
        for (const auto& m : ms) {
            auto* it = new QListWidgetItem(m.nome, w);
            it->setData(Qt::UserRole, m.id);
        }
        if (w->count() > 0)
            w->setCurrentRow(0);
    };
    enche(dbgExames, disp);
    enche(VolgaDBGrid1, lanc);
}

namespace {
const QString kGravarAntes =
    QStringLiteral("É preciso gravar o cadastro do cliente para se efetuar \na edição dos médicos examinadores.");
}

// Common gate of the four physician buttons; it shows the reason itself and the caller just
// returns. Editing is refused because these buttons write to the database directly, outside the
// save and the cancel of the form.
bool TfrmClienteCad::podeEditarMedicos(bool exigeCliente)
{
    if (editando()) {
        Dialogos::erro(kGravarAntes);
        return false;
    }
    // Including a physician, and the two actions on the whole list, need a client with an id. The
    // single removal skips this test, since it goes on to require a current item in the client's
    // own list.
    if (exigeCliente && (lista().rowCount() == 0 || idCliente() <= 0)) {
        Dialogos::erro(QStringLiteral("Tabela de clientes vazia."));
        return false;
    }
    return true;
}

void TfrmClienteCad::bbIncluiMedicoClick()
{
    if (!podeEditarMedicos(true))
        return;
    if (!dbgExames->currentItem())
        return;
    try {
        ClienteVinculos::incluiMedico(conexao(), idCliente(), dbgExames->currentItem()->data(Qt::UserRole).toInt());
    } catch (const ClienteVinculos::MedicoJaLancado& e) {
        // A physician entered before leaves both lists and the selection as they are. This handler
        // stands ahead of the general one, after which the lists are read again to show the state
        // in the database.
        Dialogos::erro(e.message());
        return;
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    ProcessaMedicos(false);
}

void TfrmClienteCad::bbEliminaMedicoClick()
{
    if (!podeEditarMedicos(false))
        return;
    if (!VolgaDBGrid1->currentItem())
        return;
    // The id is copied first, because ProcessaMedicos() clears the list and deletes its items.
    const int medico = VolgaDBGrid1->currentItem()->data(Qt::UserRole).toInt();
    protege([&] { ClienteVinculos::eliminaMedico(conexao(), idCliente(), medico); });
    ProcessaMedicos(false);
}

void TfrmClienteCad::LMDDockButton1Click()
{
    if (!podeEditarMedicos(true))
        return;
    // Takes the physicians now in the left list, not just the selected one. The list differs by
    // how it was filled: opening the page loads it with the flag false, a save with true.
    QList<int> ids;
    for (int i = 0; i < dbgExames->count(); ++i)
        ids << dbgExames->item(i)->data(Qt::UserRole).toInt();
    protege([&] { ClienteVinculos::lancaTodos(conexao(), idCliente(), ids); });
    ProcessaMedicos(false);
}

void TfrmClienteCad::LMDDockButton2Click()
{
    if (!podeEditarMedicos(true))
        return;
    protege([&] { ClienteVinculos::eliminaTodos(conexao(), idCliente()); });
    ProcessaMedicos(false);
}

// Pictures -----------------------------------------------------------------

void TfrmClienteCad::mostraFotos()
{
    // An empty column or unreadable bytes give a null image, and the label is then cleared and
    // hidden. Otherwise the picture is fitted into the label's fixed size without distortion: in
    // the logo's 160 by 80, a picture of 800 by 400 fills the label and one of 400 by 400 becomes
    // 80 by 80.
    const auto mostra = [this](QLabel* l, const char* coluna) {
        QImage img;
        if (registro().isOpen())
            img.loadFromData(registro().value(col(coluna)).toByteArray());
        l->setPixmap(img.isNull() ? QPixmap() : QPixmap::fromImage(img.scaled(l->size(), Qt::KeepAspectRatio)));
        l->setVisible(!img.isNull());
    };
    mostra(imgLogo, "LOGO_CLIENTE");
    mostra(imgAssinatura, "IMG_ASSINATURA_RESP_LEGAL");
}

// Loads a picture file into the given column of the record being edited. The picture is encoded
// again as JPEG whatever the file was, so a chosen bitmap is not stored as a bitmap.
void TfrmClienteCad::abreImagem(const QString& coluna)
{
    if (!editando())
        return;
    const QString arq = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                     QStringLiteral("Arquivo de Imagem (*.jpg);;Bitmap do Windows (*.bmp)"));
    if (arq.isEmpty())
        return;
    Geral::Aguarde(QStringLiteral("Abrindo imagem..."));
    QImage img(arq);
    // Stays empty if the file is no readable picture and also if the encoding writes nothing, so
    // the single test further down covers both failures.
    QByteArray jpeg;
    if (!img.isNull()) {
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "JPG");
    }
    Geral::Aguarde(QString());
    if (jpeg.isEmpty()) {
        // The column keeps its picture.
        Dialogos::erro(QStringLiteral("Erro ao tentar ler arquivo de imagem"));
        return;
    }
    registro().setValue(coluna, jpeg);
    mostraFotos();
}

void TfrmClienteCad::limpaImagem(const QString& coluna)
{
    if (!editando())
        return;
    Geral::Aguarde(QStringLiteral("Limpando imagem..."));
    // A null of type QByteArray, not an empty array: the column becomes null while its type is
    // kept. mostraFotos() then hides the label.
    registro().setValue(coluna, QVariant(QMetaType(QMetaType::QByteArray)));
    mostraFotos();
    Geral::Aguarde(QString());
}

// Postcode and CNPJ ------------------------------------------------------------

void TfrmClienteCad::bbCEPClick()
{
    if (!editando())
        return;
    // Taken from the record and not from the box, so the search uses the value that the binder has
    // delivered.
    const QString cep = registro().value(col("CEP")).toString().trimmed();
    if (cep.isEmpty())
        return;
    const QList<zk::net::Endereco> achados = Enderecos::busca(cep);
    // The last address found wins; an unknown postcode changes nothing.
    for (const zk::net::Endereco& e : achados) {
        ClienteVinculos::EnderecoCliente r;
        // A failure stops the whole loop; values of an address handled before it stay in the
        // record.
        if (!protege([&] { r = ClienteVinculos::enderecoDoCep(conexao(), e); }))
            return;
        registro().setValue(col("CEP"), r.cep);
        registro().setValue(col("ENDERECO"), r.endereco);
        registro().setValue(col("CIDADE"), r.cidade);
        registro().setValue(col("BAIRRO"), r.bairro);
        // The state is taken over only if the combo offers it. With an empty or unknown
        // abbreviation the record keeps the state it had.
        if (!e.uf.isEmpty() && CadastrosClientes::estados().contains(e.uf))
            registro().setValue(col("ESTADO"), e.uf);
    }
    // The city was changed by its code, so its description has to be fetched again.
    if (!achados.isEmpty())
        mostraVinculos();
}

// Reached by the button and by Enter in the CNPJ box. The button is disabled outside editing but
// the key is not, so the editing state and the message for it are passed along to the lookup.
void TfrmClienteCad::bbCNPJClick()
{
    const auto d = ConsultaCNPJTela::consulta(conexao(), registro(), editando(), dbeCNPJ,
        QStringLiteral("Tabela de cliente não está no modo de inclusão/alteração."));
    // Without a result the form stays as it is.
    if (!d)
        return;
    JSONCNPJ = d->resposta;
    lPessSituacao->setText(d->situacao);
    // Must precede mostraVinculos(), which looks up the code in this box and sets the description
    // and the risk from it.
    meCodigo->setText(d->cnae);
    mostraVinculos();
    meCodigo->setFocus();
}

// Saving and deleting --------------------------------------------------------

QVariantMap TfrmClienteCad::valoresEditados() const
{
    // The cast is needed because registro() is not const. Values outside the binder are not in
    // this map; gravaCliente() adds them.
    return ParceirasRegras::camposDoRegistro(const_cast<TfrmClienteCad*>(this)->registro());
}

void TfrmClienteCad::antesDeGravar()
{
    // The type of person and the CNPJ situation are cleared before the save. If the save is
    // refused, aoRecusarGravacao() works out the type again from the number still in the box.
    lTipoPessoa->setText(kTipoIndefinida);
    lPessSituacao->clear();
}

// Gathers the input for the rules: the column values, the four values read straight from their
// boxes and the context of the save. The rules do the writing on the connection they are given,
// and the id they return serves as the key of the saved client.
QVariant TfrmClienteCad::gravaCliente(zk::data::Connection& c, const QVariantMap& valores, bool novo)
{
    ClienteRegras::Entrada e;
    e.campos = valores;
    e.cnae = meCodigo->text();
    e.risco = edtRisco->value();
    // -1 says that no legal nature applies. Visibility alone is not enough of a test, because
    // isVisible() is false whenever another page is in front; the record's own flag then decides.
    e.naturezaJuridica = cbNaturezaJuridica->isVisible() || registro().value(col("ORGAO_PUBLICO")).toString() == QStringLiteral("S")
                             ? cbNaturezaJuridica->currentIndex()
                             : -1;
    // The coordinator goes to the rules by name, as shown in the combo, and not by the id stored
    // with the item.
    e.medicoCoordenador = cbMedicoPcmso->currentText();
    e.carregados = ParceirasRegras::carregadosDoRegistro(registro());
    ClienteRegras::Contexto ctx;
    ctx.incluindo = novo;
    ctx.clienteAtualOperador = clienteAtualOperador();
    const ClienteRegras::Resultado res = ClienteRegras::salva(c, e, ctx);
    // Kept for recarregaPelaChave(), which runs after the save and needs to know whether this text
    // is empty.
    m_raizGravada = res.raiz;
    return res.idCliente;
}

void TfrmClienteCad::aoRecusarGravacao(const zk::ValidationError& x)
{
    // When the rules refuse the eSocial group and their corrections include its column, the
    // description on screen belongs to a code that no longer stands, so it is cleared.
    if (x.field() == QStringLiteral("ID_GRUPO_ESOCIAL"))
        for (const Ligacao& l : std::as_const(m_ligacoes))
            if (l.vinculo == Vinculo::GrupoeSocial && x.corrections().contains(l.coluna))
                l.caixa->description()->clear();
    tipoPessoa();
}

// Brings the screen in line with what was saved. A new client is shown alone, since the current
// search might not contain it; a changed one is updated in its row, which keeps the list and the
// user's position.
void TfrmClienteCad::recarregaPelaChave(const QVariant& chave, bool novo)
{
    if (novo) {
        // The new client alone, by the id it was given.
        m_somenteId = chave.toInt();
        recarrega();
    } else {
        // The row is noted before the record is loaded again, so the new values go into the row
        // that was edited.
        const int row = linhaAtual();
        carregaPorChave(chave);
        lista().setRowValues(row, valoresDoRegistro());
        // If the save reported a root, one refreshed row is not enough and the whole list is read
        // again.
        if (!m_raizGravada.isEmpty())
            recarrega();
    }
    Incluindo = false;
    aoCarregarRegistro();
    // The flag may have been changed by this save, so the physicians' page appears or disappears
    // at once.
    pcManutencaoCadCliente->setTabVisible(6, registro().value(col("MEDICOS_EXAMINADORES_ARQUIVO")).toInt() >= 1);
    edtMedico->clear();
    ProcessaMedicos(true);
    bbCNPJ->setEnabled(false);
    Geral2::AlimentaJSONClientes(
        m_dm.dbTolvane(), m_dm.mdClientes(), true); // the program's client boxes list the saved client
}

// Asks the rules before the deletion and hands their text to the base class. Both names are passed
// so that the walk-in client can be told from the others.
QString TfrmClienteCad::verificaEliminacao()
{
    Incluindo = false;
    return ClienteRegras::verificaEliminacao(
        conexao(), idCliente(), registro().value(col("RAZAO_SOCIAL")).toString(), m_dm.Cliente_Avulso_Particular);
}

void TfrmClienteCad::aposEliminar()
{
    // Guarded, so that a failure to refresh the program's client boxes does not keep the list from
    // being reloaded after the deletion.
    protege([this] { Geral2::AlimentaJSONClientes(m_dm.dbTolvane(), m_dm.mdClientes(), true); });
    recarrega();
    // The form would otherwise stay in front after its client is gone.
    pcEmpresa()->setCurrentIndex(0);
}

void TfrmClienteCad::bbProcContClick()
{
    if (!editando() || incluindo())
        return;
    // The dialog of the contracts subsystem answers through the screen's
    // properties; without it only the current client is processed.
    int escolha = 0;
    if (Telas::registrada(QStringLiteral("TfrmClientesContratosProc"))) {
        // -1 marks "no answer". If the dialog closes without setting the property, the value is
        // still -1 and the method ends; 1 means the contracts of all clients, and another value
        // from 0 up means the current client.
        m_dm.setProperty("ProcessarContratos", -1);
        Telas::abre(QStringLiteral("TfrmClientesContratosProc"), this);
        escolha = m_dm.property("ProcessarContratos").toInt();
        if (escolha < 0)
            return;
    } else if (!Dialogos::confirma(QStringLiteral("Processar os contratos do cliente atual?"))) {
        return;
    }
    // The edit is saved first, because the processing works on the database and the record is read
    // again afterwards; unsaved input would be lost or would overwrite the new year.
    grava();
    // Still editing means that the save was refused, and the processing must not start.
    if (editando())
        return;
    Geral::Aguarde(QStringLiteral("Processando contratos..."));
    try {
        if (escolha == 1)
            ClienteRegras::anoInicioPorContratoTodos(conexao());
        else
            ClienteRegras::anoInicioPorContrato(conexao(), idCliente());
        // The starting year was written directly to the database, so the open record has to be
        // read again to show it. A failure here does not turn the finished processing into an
        // error.
        protege([this] { registro().refresh(); });
        Geral::Aguarde(QString());
        Dialogos::informacao(QStringLiteral("Processamento com sucesso.. "));
    } catch (const zk::Error& e) {
        // The waiting notice is ended on this path too, before the message box, so that it does
        // not remain on screen after an error.
        Geral::Aguarde(QString());
        Dialogos::erro(QStringLiteral("Processamento GEROU ERRO.\n") + e.message());
    }
}
