/*
 * Asks for the options of the client listing, optionally deactivates idle clients, then previews
 * or exports the result. executa drives it: it opens the options dialog, goes on only when Tag is
 * 1, runs the deactivation, reads the rows and hands them to the spreadsheet or the report. The
 * dialog and executa share state through the public members Tag, DesativarClientes and Exportando,
 * which confirma sets once its checks have passed. Both long steps report through continua, which
 * also lets the user cancel them.
 */
#include "registry/clients/screens/ClientesTipoImp.h"

#include "admin/screens/TelasEmpresa.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "platform/common/Error.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/view/PreviewView.h"
#include "registry/clients/RelatorioClientes.h"
#include "registry/clients/screens/PlanilhasClientes.h"

#include <QApplication>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The 27 state codes, in the order the combo shows them. The dialog puts a blank entry in front,
// so a search need not name a state.
const QStringList kEstados = { QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"),
    QStringLiteral("BA"), QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"),
    QStringLiteral("MA"), QStringLiteral("MG"), QStringLiteral("MS"), QStringLiteral("MT"), QStringLiteral("PA"),
    QStringLiteral("PB"), QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"),
    QStringLiteral("RN"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"),
    QStringLiteral("SE"), QStringLiteral("SP"), QStringLiteral("TO") };

QPushButton* botao(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    return b;
}

QCheckBox* marca(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(nome);
    return c;
}

} // namespace

// The last notice before a deactivation. The outcome is read from Tag and not from the result of
// exec: "&Avançar" sets it to 1, and every other way of closing leaves the 0 set by showEvent.
TfrmDesativacaoMensagem::TfrmDesativacaoMensagem(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmDesativacaoMensagem"));
    setWindowTitle(QStringLiteral("Atenção"));
    // CustomizeWindowHint with just the title hint drops the default title bar buttons, so the
    // notice is normally left by one of its own buttons or by Esc, which rejects.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* v = new QVBoxLayout(this);
    auto* texto1 = new QLabel(
        QStringLiteral("A \"Desativação de Clientes\" envolve quatro datas:\n"
                       "1 - ÚLTIMO EXAME CLÍNICO (data da última ficha médica);\n"
                       "2 - ÚLTIMO RECONHECIMENTO (o último reconhecimento lançado no PPRA);\n"
                       "3 - ÚLTIMA ATIVIDADE DO CRONOGRAMA DO PPRA (a última atividade do cronograma de ações "
                       "mais recente do PPRA);\n"
                       "4 - ÚLTIMA ATIVIDADE DO CRONOGRAMA DO PCMSO (a última atividade do cronograma de ações "
                       "mais recente do PCMSO).\n"
                       "O cliente será desativado quando as quatro datas forem anteriores à data atual menos a "
                       "quantidade de meses informada na listagem de clientes."),
        this);
    texto1->setObjectName(QStringLiteral("lTexto1"));
    texto1->setWordWrap(true);
    auto* texto2 = new QLabel(QStringLiteral("O mínimo aceito é de 3 meses; por padrão são informados 6 meses. "
                                             "Tenha cuidado: um cliente desativado por engano pode ser reativado "
                                             "no Cadastro de Clientes."),
        this);
    texto2->setObjectName(QStringLiteral("lTexto2"));
    texto2->setWordWrap(true);
    v->addWidget(texto1);
    v->addWidget(texto2);
    auto* h = new QHBoxLayout;
    h->addStretch();
    QPushButton* avancar = botao(this, QStringLiteral("bbConfirma"), QStringLiteral("&Avançar"));
    QPushButton* fecha = botao(this, QStringLiteral("LMDButton1"), QStringLiteral("Fechar"));
    fecha->setToolTip(QStringLiteral("Fecha"));
    h->addWidget(avancar);
    h->addWidget(fecha);
    v->addLayout(h);
    connect(avancar, &QPushButton::clicked, this, [this] {
        Tag = 1;
        accept();
    });
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(560);
    Geral::CriaFundo(this);
}

// Clears the answer at each showing, so that an earlier "&Avançar" can't count for a later one.
void TfrmDesativacaoMensagem::showEvent(QShowEvent* e)
{
    Tag = 0;
    QDialog::showEvent(e);
}

QGroupBox* TfrmClientesTipoImp::grupo(
    const QString& nome, const QString& titulo, const QStringList& itens, int inicial, QList<QRadioButton*>& botoes)
{
    auto* g = new QGroupBox(titulo, this);
    g->setObjectName(nome);
    auto* v = new QVBoxLayout(g);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i], g);
        r->setObjectName(nome + QString::number(i));
        r->setChecked(i == inicial);
        v->addWidget(r);
        botoes << r;
    }
    v->addStretch();
    return g;
}

// Position of the checked button, or -1 when none is checked. The result goes unchanged into the
// filters, so reordering the captions in the constructor changes what a choice means.
int TfrmClientesTipoImp::item(const QList<QRadioButton*>& botoes)
{
    for (int i = 0; i < botoes.size(); ++i)
        if (botoes[i]->isChecked())
            return i;
    return -1;
}

TfrmClientesTipoImp::TfrmClientesTipoImp(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("TfrmClientesTipoImp"));
    setWindowTitle(QStringLiteral("Listagem de Clientes"));
    auto* v = new QVBoxLayout(this);

    auto* radios = new QGridLayout;
    radios->addWidget(grupo(QStringLiteral("rgTipoImp"), QStringLiteral("Tipo de Impressão"),
                          { QStringLiteral("Sintética"), QStringLiteral("Analítica") }, 0, rgTipoImp),
        0, 0);
    radios->addWidget(grupo(QStringLiteral("rgFiltro"), QStringLiteral("Filtro"),
                          { QStringLiteral("Ativos"), QStringLiteral("Inativos"), QStringLiteral("Listagem"),
                              QStringLiteral("Todos") },
                          0, rgFiltro),
        0, 1);
    radios->addWidget(grupo(QStringLiteral("rgTipoCliente"), QStringLiteral("Tipo de Cliente"),
                          { QStringLiteral("Coordenado"), QStringLiteral("Parceria"), QStringLiteral("Não informado"),
                              QStringLiteral("Todos") },
                          3, rgTipoCliente),
        0, 2);
    radios->addWidget(grupo(QStringLiteral("rgTipoMedicoCoordenador"), QStringLiteral("Tipo de  Médico Coord."),
                          { QStringLiteral("Todos"), QStringLiteral("Padrão"), QStringLiteral("Específico") }, 0,
                          rgTipoMedicoCoordenador),
        0, 3);
    v->addLayout(radios);

    cgAgruparSetorEconomico
        = marca(this, QStringLiteral("cgAgruparSetorEconomico"), QStringLiteral("Agrupar por Setor Econômico"));
    cgAgruparPorHolding = marca(this, QStringLiteral("cgAgruparPorHolding"), QStringLiteral("Agrupar por Holding"));
    auto* agrupa = new QHBoxLayout;
    agrupa->addWidget(cgAgruparSetorEconomico);
    agrupa->addWidget(cgAgruparPorHolding);
    agrupa->addStretch();
    v->addLayout(agrupa);

    auto* area = new QWidget(this);
    v->addWidget(area);
    Formulario f(area, dm.dbTolvane(), 2);
    // The combo is editable, so its text may be something outside the list; filtros() takes the
    // text as typed and trims it.
    cbEstado = f.options(
        { .name = "cbEstado", .label = "Estado" }, zk::grid::Option::texts(QStringList { QString() } + kEstados));
    cbEstado->setEditable(true);
    cbEstado->setCurrentIndex(0);
    edtCidade = f.cidade(
        { .name = "edtCidade", .label = "Cidade" }, QStringLiteral("bCidade"), QStringLiteral("lCidade"),
        [this](const QString& uf) {
            // An id of zero or less means no city was picked and becomes an empty code, which
            // filtros() later reads as 0.
            const int id = TelasEmpresa::escolheCidade(m_dm, uf, this);
            return id > 0 ? QString::number(id) : QString();
        },
        cbEstado, true);
    f.newRow();
    f.beginCell(QStringLiteral("Data do Cadastro"), 2);
    edtDataInicial = f.date({ .name = "edtDataInicial", .label = "Cadastrados a partir de:" });
    edtDataFinal = f.date({ .name = "edtDataFinal", .label = "até:" });
    f.endCell();
    edtDataInicial->setToolTip(QStringLiteral("Em branco mostra todos"));
    edtDataFinal->setToolTip(QStringLiteral("Em branco mostra todos"));

    cgOrdemQtdVidas
        = marca(this, QStringLiteral("cgOrdemQtdVidas"), QStringLiteral("Ordenar por Qtd. Vidas (decrescente)"));
    cgOrdenarUltimaFicha = marca(this, QStringLiteral("cgOrdenarUltimaFicha"),
        QStringLiteral("Ordenar pela data da última ficha médica (decrescente)"));
    cgGeraeSocial = marca(
        this, QStringLiteral("cgGeraeSocial"), QStringLiteral("Mostrar apenas os que GERAM eventos para o eSocial"));
    cgEnviaeSocial = marca(
        this, QStringLiteral("cgEnviaeSocial"), QStringLiteral("Mostrar apenas os que ENVIAM eventos para o eSocial"));
    cgEnviaS2221 = marca(
        this, QStringLiteral("cgEnviaS2221"), QStringLiteral("Mostrar apenas os que ENVIAM o TOXICOLÓGICO (S-2221)"));
    cgRegistroPCMSO_CRM = marca(this, QStringLiteral("cgRegistroPCMSO_CRM"),
        QStringLiteral("Mostrar somente os que possuam registro do PCMSO no CRM"));
    for (QCheckBox* c :
        { cgOrdemQtdVidas, cgOrdenarUltimaFicha, cgGeraeSocial, cgEnviaeSocial, cgEnviaS2221, cgRegistroPCMSO_CRM })
        v->addWidget(c);
    // The two orderings exclude each other, yet both may be off, which is why these are check
    // boxes with handlers and not radio buttons. Unticking the other box fires its handler with
    // false, which does nothing, so the two can't call each other in a loop.
    connect(cgOrdemQtdVidas, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            cgOrdenarUltimaFicha->setChecked(false);
    });
    connect(cgOrdenarUltimaFicha, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            cgOrdemQtdVidas->setChecked(false);
    });

    auto* desativa = new QHBoxLayout;
    cgDesativarClientes = marca(
        this, QStringLiteral("cgDesativarClientes"), QStringLiteral("Desativar clientes sem movimentação a mais de"));
    edtMeses = new QSpinBox(this);
    edtMeses->setObjectName(QStringLiteral("edtMeses"));
    // The spin box accepts values under the minimum of 3; confirma() refuses them, and only when
    // the deactivation box is ticked.
    edtMeses->setRange(0, 999);
    edtMeses->setValue(6);
    auto* lMeses = new QLabel(QStringLiteral("meses."), this);
    lMeses->setBuddy(edtMeses);
    auto* lMinimo = new QLabel(QStringLiteral("Período mínimo 3 meses."), this);
    lMinimo->setObjectName(QStringLiteral("lPeriodoMinimo"));
    desativa->addWidget(cgDesativarClientes);
    desativa->addWidget(edtMeses);
    desativa->addWidget(lMeses);
    desativa->addSpacing(12);
    desativa->addWidget(lMinimo);
    desativa->addStretch();
    v->addLayout(desativa);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    bbConfirma = botao(this, QStringLiteral("bbConfirma"), QStringLiteral("&Confirma"));
    bbExportaExcel = botao(this, QStringLiteral("bbExportaExcel"), QStringLiteral("&Exportar dados"));
    LMDButton1 = botao(this, QStringLiteral("LMDButton1"), QStringLiteral("Fechar"));
    LMDButton1->setToolTip(QStringLiteral("Fecha"));
    for (QPushButton* b : { bbConfirma, bbExportaExcel, LMDButton1 })
        botoes->addWidget(b);
    v->addLayout(botoes);
    connect(bbConfirma, &QPushButton::clicked, this, [this] { confirma(false); });
    connect(bbExportaExcel, &QPushButton::clicked, this, [this] { confirma(true); });
    connect(LMDButton1, &QPushButton::clicked, this, &QDialog::reject);

    // Counts the clients a deactivation would reach, for the question in confirma(). It uses the
    // same search and the same cutoff calculation as executa, so the two must be changed together,
    // or the number shown would no longer describe what is run.
    contaCandidatos = [this](int n) {
        return int(ListagemClientes::candidatosDesativacao(
            m_dm.dbTolvane(), ListagemClientes::corte(QDateTime::currentDateTime(), n), m_dm.Cliente_Avulso_Particular)
                       .size());
    };
    Geral::CriaFundo(this);
}

// Each showing starts with the deactivation off and 6 months, so this choice has to be made again
// every time. The filters, groupings and orderings are not touched here.
void TfrmClientesTipoImp::showEvent(QShowEvent* e)
{
    cgDesativarClientes->setChecked(false);
    edtMeses->setValue(6);
    DesativarClientes = false;
    QDialog::showEvent(e);
}

// Checks the input, gets the consent for a deactivation and closes the dialog with Tag at 1. Each
// early return skips accept(), so the dialog stays open with what was entered. The flags are
// cleared first, so an attempt that was given up leaves no deactivation or export pending.
void TfrmClientesTipoImp::confirma(bool exportar)
{
    DesativarClientes = false;
    Exportando = false;
    // A half-typed date is no open range: it is refused, not ignored.
    for (zk::grid::DateEdit* d : { edtDataInicial, edtDataFinal })
        if (!d->isAcceptable()) {
            Dialogos::erro(QStringLiteral("Data inválida."));
            d->setFocus();
            return;
        }
    const QDate inicial = edtDataInicial->date();
    const QDate final_ = edtDataFinal->date();
    // Compared only when both ends are filled in: one blank end leaves the range open on that
    // side. Equal dates pass and give a range of one day, while 10 March to 9 March is refused.
    if (inicial.isValid() && final_.isValid() && final_ < inicial) {
        Dialogos::erro(QStringLiteral("Data Inicial maior que Data Final"));
        edtDataInicial->setFocus();
        return;
    }
    if (cgDesativarClientes->isChecked()) {
        // 2 months is refused, 3 is accepted.
        if (edtMeses->value() < 3) {
            Dialogos::aviso(QStringLiteral("A  opção de desativar clientes está marcada,\n"
                                           "porém a qtd. de dias para desativação deverá\n"
                                           "ser superior ou igual a 3 meses."));
            Tag = 0;
            return;
        }
        // With no counting function set, the question shows 0 and the flow goes on as usual.
        const int n = contaCandidatos ? contaCandidatos(edtMeses->value()) : 0;
        const QString quantos = n == 1 ? QStringLiteral("1 cliente será desativado.")
                                       : QStringLiteral("%1 clientes serão desativados.").arg(n);
        // Anything but Sim stops here, with DesativarClientes still false.
        if (Dialogos::pergunta(QStringLiteral("Cuidado"),
                QStringLiteral("Você escolheu por desativar vários clientes.\n%1\nTem certeza que deseja prosseguir?")
                    .arg(quantos),
                Dialogos::Icone::Aviso, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
            != Dialogos::Botao::Sim) {
            Tag = 0;
            return;
        }
        // A second consent, after the count has been accepted. Its Tag can be read after exec()
        // because the notice lives on the stack until the end of this block.
        TfrmDesativacaoMensagem aviso(this);
        aviso.exec();
        if (aviso.Tag != 1) {
            Tag = 0;
            return;
        }
        // Set only after the minimum, the question and the notice have all been passed. Nothing is
        // deactivated yet: executa does that once the dialog has closed.
        DesativarClientes = true;
    }
    Exportando = exportar;
    Tag = 1;
    accept();
}

// Collects the filters as they stand on the screen. The field `ordem` is left for executa to fill,
// since it comes from the calling list and not from this dialog.
ListagemClientes::Filtros TfrmClientesTipoImp::filtros() const
{
    ListagemClientes::Filtros f;
    f.situacao = item(rgFiltro);
    f.tipoCliente = item(rgTipoCliente);
    f.tipoMedico = item(rgTipoMedicoCoordenador);
    f.estado = cbEstado->currentText().trimmed();
    // An empty or non-numeric code gives 0.
    f.cidade = edtCidade->code()->text().toInt();
    // A blank field gives an invalid QDate, which stands for no limit on that side, as the
    // tooltips tell the user.
    f.dataInicial = edtDataInicial->date();
    f.dataFinal = edtDataFinal->date();
    f.geraESocial = cgGeraeSocial->isChecked();
    f.enviaESocial = cgEnviaeSocial->isChecked();
    f.enviaS2221 = cgEnviaS2221->isChecked();
    f.registroCRM = cgRegistroPCMSO_CRM->isChecked();
    return f;
}

// Index 1 is "Analítica", the second caption of rgTipoImp.
bool TfrmClientesTipoImp::analitica() const
{
    return item(rgTipoImp) == 1;
}

// Unlike the two orderings, both grouping boxes may be ticked at once, so the order of the tests
// decides: with both on, the result is Holding.
ListagemClientes::Agrupamento TfrmClientesTipoImp::agrupamento() const
{
    // The holding grouping is tested before the economic sector.
    if (cgAgruparPorHolding->isChecked())
        return ListagemClientes::Agrupamento::Holding;
    if (cgAgruparSetorEconomico->isChecked())
        return ListagemClientes::Agrupamento::SetorEconomico;
    return ListagemClientes::Agrupamento::Nenhum;
}

// The handlers in the constructor keep both boxes from being ticked together, so the order of
// these tests decides nothing. With neither ticked the listing goes by name.
ListagemClientes::Ordem TfrmClientesTipoImp::ordem() const
{
    if (cgOrdemQtdVidas->isChecked())
        return ListagemClientes::Ordem::Vidas;
    if (cgOrdenarUltimaFicha->isChecked())
        return ListagemClientes::Ordem::UltimaFicha;
    return ListagemClientes::Ordem::Nome;
}

int TfrmClientesTipoImp::meses() const
{
    return edtMeses->value();
}

namespace ListagemClientesTela {

// Where the finished report goes. It is a replaceable function, with the preview window as its
// default.
std::function<void(const zk::report::PreparedReport&, const QString&)> mostra
    = [](const zk::report::PreparedReport& r, const QString& t) { zk::report::showPreview(r, t); };
// Empty by default. When set, executa calls it in place of exec(), so the dialog is not opened by
// executa, and the function itself must bring Tag to 1, for instance through confirma(), or the
// run ends there.
std::function<void(TfrmClientesTipoImp&)> preparaOpcoes;

namespace {

// After each client: the wait window's progress, and Esc.
bool continua(int feitos, int total)
{
    // Whole percent, rounded down: 3 of 8 gives 300 / 8 = 37. A total of 0 counts as 100 and
    // avoids a division by zero.
    Geral::AguardeProgresso(total > 0 ? feitos * 100 / total : 100);
    // Pending events must be handled before the flag is read; the work runs on the interface
    // thread, so a key press would otherwise wait until the end.
    QApplication::processEvents();
    return !Geral::CancelaProcesso();
}

// The wait window is closed first, so that it isn't left up behind the message.
void cancelado()
{
    Geral::Aguarde(QString());
    Dialogos::mensagem(QStringLiteral("Atenção"), QStringLiteral("Processo Cancelado..."), Dialogos::Icone::Informacao);
}

} // namespace

// Runs the listing from the options to the output. `nomeCampo` is the order of the query; an
// export keeps it, while the report is sorted again by the dialog's choices.
void executa(TDMBase& dm, QWidget* pai, const QString& nomeCampo)
{
    // Clears a cancel left from an earlier run, which would otherwise stop this one after its
    // first client.
    Geral::SetCancelaProcesso(false);
    TfrmClientesTipoImp opcoes(dm, pai);
    opcoes.Tag = 0;
    if (preparaOpcoes)
        preparaOpcoes(opcoes);
    else
        opcoes.exec();
    if (opcoes.Tag != 1)
        return;
    zk::data::Connection& c = dm.dbTolvane();
    try {
        if (opcoes.DesativarClientes) {
            Geral::Aguarde(QStringLiteral("Desativando Clientes..."));
            // The candidates are searched again here, with the cutoff taken from the current time;
            // confirma() keeps just the number, not the ids.
            const QList<int> ids = ListagemClientes::candidatosDesativacao(
                c, ListagemClientes::corte(QDateTime::currentDateTime(), opcoes.meses()), dm.Cliente_Avulso_Particular);
            // False is treated as a cancel and ends the whole run, so no listing follows. The
            // deactivation comes before the rows are read, so that the listing is taken from the
            // state it leaves.
            if (!ListagemClientes::desativa(c, ids, continua)) {
                cancelado();
                return;
            }
        }
        Geral::Aguarde(QStringLiteral("Gerando Relatório..."));
        ListagemClientes::Filtros f = opcoes.filtros();
        f.ordem = nomeCampo;
        const ListagemClientes::Contexto ctx { dm.Cliente_Avulso_Particular,
            dm.parametros().usuario.MEDICO_COORDENADOR() };
        // The rows come back as the return value, so a cancel is reported through this flag. It
        // has to be tested before the rows are used, since a stopped read is not a full listing.
        bool parou = false;
        QList<ListagemClientes::Linha> linhas = ListagemClientes::linhas(c, f, ctx, continua, &parou);
        if (parou) {
            cancelado();
            return;
        }
        // Closed before the export or the preview opens, as both talk to the user.
        Geral::Aguarde(QString());
        if (opcoes.Exportando) {
            // In the statement's order, not sorted.
            PlanilhasClientes::exporta(pai, QStringLiteral("Clientes.xlsx"),
                ListagemClientes::titulosPlanilhaClientes(), ListagemClientes::planilhaClientes(linhas));
            return;
        }
        // One choice serves the sort, the layout and the title, so that the rows arrive in the
        // order the grouped report expects.
        const RelatorioClientes::Escolha e { opcoes.analitica(), opcoes.agrupamento() };
        ListagemClientes::ordena(linhas, e.agrupamento, opcoes.ordem());
        mostra(RelatorioClientes::relatorio(linhas, e), RelatorioClientes::tituloVisualizador(e));
    } catch (const zk::Error& e) {
        // The error may come while a wait window is still up, so it is closed before the message
        // is shown.
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
    }
}

} // namespace ListagemClientesTela
