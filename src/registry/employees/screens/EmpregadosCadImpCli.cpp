/*
 * Lists employees across clients, for one client, every client or a holding, and lists birthdays
 * by month or date range. filtro() turns the controls into one FiltroClientes, used by the running
 * total, the listing and the birthday list, so the three count the same people. Changes of client,
 * holding, sector, function, status, null admission or excluded client refresh the total at once.
 * confirma() picks the listing or the birthdays by the birthday option, and both end in a preview.
 * The client box also drives the program's selected client, on which the label screens depend.
 */
#include "registry/employees/screens/EmpregadosCadImpCli.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralDatas.h"
#include "core/screens/ComboClientes.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/Telas.h"
#include "platform/common/Error.h"
#include "platform/report/view/PreviewView.h"
#include "registry/clients/SetoresFuncoesRegras.h"
#include "registry/employees/RelatoriosListagem.h"
#include "registry/employees/screens/FiltroEmpregados.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace L = ListagemEmpregados;
namespace SF = SetoresFuncoesRegras;

namespace {
// Closes the waiting notice when it goes out of scope, also when an exception passes. Where it is
// declared matters: inside a try it runs before the catch, outside it runs after.
struct FechaEspera {
    ~FechaEspera() { Geral::Aguarde(QString()); }
};

// Signals are blocked because clearing and refilling would each report a new index and so recount
// the total from half-filled boxes; the caller recounts once afterwards. The first entry carries
// 0, which filtro() passes on as no restriction.
void preenche(QComboBox* cb, const QString& todos, const QList<SF::ItemSelecionado>& itens)
{
    const QSignalBlocker b(cb);
    cb->clear();
    cb->addItem(todos, 0);
    for (const SF::ItemSelecionado& i : itens)
        if (!i.descricao.trimmed().isEmpty())
            cb->addItem(i.descricao, i.codigo);
    cb->setCurrentIndex(0);
}
} // namespace

TfrmEmpregadosCadImpCli::TfrmEmpregadosCadImpCli(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmEmpregadosCadImpCli"));
    setWindowTitle(QStringLiteral("Listagem de Empregados por Cliente"));
    auto& c = dm.dbTolvane();
    auto* l = new QVBoxLayout(this);

    auto* topo = new QHBoxLayout;
    l->addLayout(topo);
    auto* gbOpcao = new QGroupBox(QStringLiteral("Opção"), this);
    rgOpcao = FiltroEmpregados::radios(gbOpcao, "rgOpcao", { QStringLiteral("Cliente"), QStringLiteral("Holding") }, 0);
    topo->addWidget(gbOpcao);

    gbCliente = new QGroupBox(QStringLiteral("Cliente"), this);
    gbCliente->setObjectName(QStringLiteral("gbCliente"));
    auto* lc = new QVBoxLayout(gbCliente);
    auto* areaCli = new QWidget(gbCliente);
    lc->addWidget(areaCli);
    Formulario f(areaCli, c, 1);
    dblcbClientes = new QComboBox(areaCli);
    dblcbClientes->setObjectName(QStringLiteral("dblcbClientes"));
    dblcbClientes->setMinimumContentsLength(50);
    for (const L::Opcao& o : L::clientesAtivos(c))
        dblcbClientes->addItem(o.texto, o.id);
    f.add(dblcbClientes, QStringLiteral("Cliente"));
    LabelCodCli = new QLabel(areaCli);
    LabelCodCli->setObjectName(QStringLiteral("LabelCodCli"));
    LabelCodCli->setMinimumWidth(80);
    f.add(LabelCodCli, QStringLiteral("Código"));
    pSetorFuncao = new QWidget(gbCliente);
    lc->addWidget(pSetorFuncao);
    Formulario fs(pSetorFuncao, c, 2);
    cbSetor = new QComboBox(pSetorFuncao);
    cbSetor->setObjectName(QStringLiteral("cbSetor"));
    cbSetor->setMinimumContentsLength(25);
    fs.add(cbSetor, QStringLiteral("Setor"));
    cbFuncao = new QComboBox(pSetorFuncao);
    cbFuncao->setObjectName(QStringLiteral("cbFuncao"));
    cbFuncao->setMinimumContentsLength(25);
    fs.add(cbFuncao, QStringLiteral("Função"));
    topo->addWidget(gbCliente, 1);

    gbHolding = new QGroupBox(QStringLiteral("Holding"), this);
    gbHolding->setObjectName(QStringLiteral("gbHolding"));
    auto* lh = new QVBoxLayout(gbHolding);
    auto* areaHol = new QWidget(gbHolding);
    lh->addWidget(areaHol);
    Formulario fh(areaHol, c, 1);
    cbHolding = new QComboBox(areaHol);
    cbHolding->setObjectName(QStringLiteral("cbHolding"));
    cbHolding->setMinimumContentsLength(40);
    for (const L::Opcao& o : L::holdings(c))
        cbHolding->addItem(o.texto, o.id);
    fh.add(cbHolding, QStringLiteral("Holding"));
    topo->addWidget(gbHolding, 1);

    auto* meio = new QHBoxLayout;
    l->addLayout(meio);
    m_filtro = new FiltroEmpregados(this, QStringLiteral("Status"));
    meio->addWidget(m_filtro->status());
    meio->addWidget(m_filtro->sexo());
    auto* gbTipo = new QGroupBox(QStringLiteral("Tipo de Relatório"), this);
    rgTipo = FiltroEmpregados::radios(gbTipo, "rgTipo",
        { QStringLiteral("p/ Setor"), QStringLiteral("p/ Função"), QStringLiteral("Sintético"),
            QStringLiteral("Analítico") },
        L::CliSintetico);
    meio->addWidget(gbTipo);
    auto* gbAniv = new QGroupBox(QStringLiteral("Aniversariantes"), this);
    rgOpcaoAniv = FiltroEmpregados::radios(gbAniv, "rgOpcaoAniv",
        { QStringLiteral("Não imprimir listagem"),
            QStringLiteral("Imprimir somente a listagem de aniversariantes do mes em referência."),
            QStringLiteral("Imprimir somente a listagem de aniversariantes dentro da faixa de Datas.") },
        0);
    // The month and range panels are added below the radio buttons in the layout that radios()
    // gave the box; the unchecked cast depends on that being a QVBoxLayout.
    auto* la = static_cast<QVBoxLayout*>(gbAniv->layout());
    // The program's own date comes first and the computer's is the fallback, since an invalid date
    // would give month 0 and no usable starting values below.
    const QDate hoje = dm.Data_Atual.isValid() ? dm.Data_Atual.date() : QDate::currentDate();
    pMes = new QWidget(gbAniv);
    Formulario fm(pMes, c, 1);
    cbMesAniv = new QComboBox(pMes);
    cbMesAniv->setObjectName(QStringLiteral("cbMesAniv"));
    for (int m = 1; m <= 12; ++m)
        cbMesAniv->addItem(Geral::MesExtenso(m), m);
    // Months are stored as 1 to 12 but rows count from 0: March, month 3, is row 2.
    cbMesAniv->setCurrentIndex(hoje.month() - 1);
    fm.add(cbMesAniv, QStringLiteral("Mês Referência"));
    la->addWidget(pMes);
    pFaixa = new QWidget(gbAniv);
    Formulario ff(pFaixa, c, 4);
    // Days and months both start at 1. The day limit is the same 31 for every month, so the boxes
    // themselves accept a day such as 31 in a shorter month.
    const auto numero = [](const char* nome, int max, int valor, QWidget* pai) {
        auto* s = new QSpinBox(pai);
        s->setObjectName(QString::fromLatin1(nome));
        s->setRange(1, max);
        s->setValue(valor);
        return s;
    };
    seDiaIni = numero("seDiaIni", 31, 1, pFaixa);
    seMesIni = numero("seMesIni", 12, hoje.month(), pFaixa);
    seDiaFim = numero("seDiaFim", 31, Geral::UltDiaDoMes(hoje), pFaixa);
    seMesfim = numero("seMesfim", 12, hoje.month(), pFaixa);
    ff.add(seDiaIni, QStringLiteral("Início: Dia"));
    ff.add(seMesIni, QStringLiteral("Mês"));
    ff.add(seDiaFim, QStringLiteral("Fim: Dia"));
    ff.add(seMesfim, QStringLiteral("Mês"));
    la->addWidget(pFaixa);
    meio->addWidget(gbAniv, 1);

    auto* marcas = new QHBoxLayout;
    l->addLayout(marcas);
    // The label names the client being excluded, so it is looked up just when one is configured;
    // otherwise the name is empty and the box is disabled below.
    const QString avulso = dm.Id_Cliente_Avulso_Particular > 0
        ? L::razaoSocial(c, dm.Id_Cliente_Avulso_Particular).trimmed()
        : QString();
    rgRetiraAvulso = marca("rgRetiraAvulso", QStringLiteral("Ignorar cliente tipo ") + avulso);
    rgRetiraAvulso->setEnabled(dm.Id_Cliente_Avulso_Particular > 0);
    rgNaoAgrupar = marca("rgNaoAgrupar", QStringLiteral("Não agrupar por cliente"));
    for (QCheckBox* m : { m_filtro->admissaoNula(), rgRetiraAvulso, rgNaoAgrupar, m_filtro->filtrarPastas() })
        marcas->addWidget(m);
    marcas->addStretch();

    l->addWidget(m_filtro->pastas());

    auto* botoes = new QHBoxLayout;
    pTotalEmp = new QLabel(this);
    pTotalEmp->setObjectName(QStringLiteral("pTotalEmp"));
    QFont fonte = pTotalEmp->font();
    fonte.setBold(true);
    pTotalEmp->setFont(fonte);
    botoes->addWidget(pTotalEmp);
    botoes->addStretch();
    const auto botao = [&](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        botoes->addWidget(b);
        return b;
    };
    bbAniv = botao("bbAniv", QStringLiteral("Etiquetas Aniv."));
    bbEmpregados = botao("bbEmpregados", QStringLiteral("Etiquetas Empregados"));
    auto* bbConfirma = botao("bbConfirma", QStringLiteral("&Confirma"));
    auto* bbFecha = botao("LMDButton1", QStringLiteral("&Fecha"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    // The label buttons appear according to the user's rights; being hidden, they cannot be
    // clicked by a user without the right.
    bbAniv->setVisible(dm.sessao().Direitos.VerifAdm_EtiqAniv);
    bbEmpregados->setVisible(dm.sessao().Direitos.VerifAdm_Etiquetas);
    l->addLayout(botoes);

    // The box starts on the program's selected client.
    const int i = dblcbClientes->findData(dm.cliente().id());
    // A selected client that is not in the list, findData() giving -1, falls back to the first
    // row.
    dblcbClientes->setCurrentIndex(i >= 0 ? i : 0);
    // Called by hand because the box's own handler is connected further down. Connecting late
    // keeps this setup from counting the total several times; opcaoMudou() counts it once, after
    // every control it reads has been built.
    selecionaCliente();
    Geral::LigaAoClienteSelecionado(dblcbClientes, m_dm);
    opcaoMudou();

    // The order matters: the sector and function lists are refilled first, so the total is not
    // counted with the former client's sector.
    connect(dblcbClientes, &QComboBox::currentIndexChanged, this, [this] {
        selecionaCliente();
        totalEmpregados();
    });
    // A change of radio button reports twice, once for the button going off and once for the one
    // going on; the test keeps the work, which includes a query, to one run.
    connect(rgOpcao, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            opcaoMudou();
    });
    for (QComboBox* cb : { cbSetor, cbFuncao, cbHolding })
        connect(cb, &QComboBox::currentIndexChanged, this, &TfrmEmpregadosCadImpCli::totalEmpregados);
    connect(m_filtro->grupoStatus(), &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            totalEmpregados();
    });
    for (QCheckBox* m : { m_filtro->admissaoNula(), rgRetiraAvulso })
        connect(m, &QCheckBox::toggled, this, &TfrmEmpregadosCadImpCli::totalEmpregados);
    connect(rgTipo, &QButtonGroup::idToggled, this, &TfrmEmpregadosCadImpCli::atualizaVisibilidade);
    connect(rgOpcaoAniv, &QButtonGroup::idToggled, this, &TfrmEmpregadosCadImpCli::atualizaVisibilidade);
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmEmpregadosCadImpCli::confirma);
    connect(bbAniv, &QPushButton::clicked, this, [this] { etiquetas(QStringLiteral("TfrmRelEtiquetasAniv")); });
    connect(bbEmpregados, &QPushButton::clicked, this, [this] { etiquetas(QStringLiteral("TfrmRelEtiq")); });
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    atualizaVisibilidade();
    Geral::CriaFundo(this);
}

TfrmEmpregadosCadImpCli::~TfrmEmpregadosCadImpCli() = default;

QCheckBox* TfrmEmpregadosCadImpCli::marca(const char* nome, const QString& texto)
{
    auto* c = new QCheckBox(texto, this);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

void TfrmEmpregadosCadImpCli::selecionaCliente()
{
    // A client chosen is selected by the box's binding; "Todos" lists every
    // client's employees, so no client stays selected.
    const int id = dblcbClientes->currentData().toInt();
    if (id == 0)
        Dialogos::protege([&] { m_dm.cliente().seleciona(id); });
    LabelCodCli->setText(QString::number(id));
    auto& c = m_dm.dbTolvane();
    // Without a client both boxes keep just their "all" entry and the panel is hidden, so a sector
    // left over from the previous client cannot narrow the next listing.
    preenche(
        cbSetor, QStringLiteral("Todos"), id > 0 ? SF::ativos(c, SF::Tipo::Setor, id) : QList<SF::ItemSelecionado> {});
    preenche(cbFuncao, QStringLiteral("Todas"),
        id > 0 ? SF::ativos(c, SF::Tipo::Funcao, id) : QList<SF::ItemSelecionado> {});
    pSetorFuncao->setVisible(id > 0);
}

// Switches between the client and holding groups. Going to the holding also drops the client
// choice, so its sector and function do not stay in the filter.
void TfrmEmpregadosCadImpCli::opcaoMudou()
{
    const bool holding = rgOpcao->checkedId() == 1;
    if (holding) {
        dblcbClientes->setCurrentIndex(0);
        // Needed when the first row was already current: the index then does not change, no signal
        // comes and the handler would not run. When it does change, the handler runs a second time
        // with the same outcome.
        selecionaCliente();
    }
    gbCliente->setVisible(!holding);
    gbHolding->setVisible(holding);
    totalEmpregados();
}

void TfrmEmpregadosCadImpCli::atualizaVisibilidade()
{
    const int tipo = rgTipo->checkedId();
    // Grouping by client can be turned off in these two reports alone. The box is disabled rather
    // than cleared, so its tick returns with the report type; listagem() takes that into account.
    rgNaoAgrupar->setEnabled(tipo == L::CliSintetico || tipo == L::CliAnalitico);
    pMes->setVisible(rgOpcaoAniv->checkedId() == 1);
    pFaixa->setVisible(rgOpcaoAniv->checkedId() == 2);
}

// Both the holding and the client ids are filled in, and the holding flag tells the rules which
// option was chosen. An empty holding box has no current data and gives 0.
L::FiltroClientes TfrmEmpregadosCadImpCli::filtro() const
{
    L::FiltroClientes f;
    f.holding = rgOpcao->checkedId() == 1;
    f.idHolding = cbHolding->currentData().toInt();
    f.idCliente = dblcbClientes->currentData().toInt();
    // Sector and function codes come from lists read for a single client, so they are passed on
    // just when one is chosen.
    if (f.idCliente > 0) {
        f.setor = cbSetor->currentData().toInt();
        f.funcao = cbFuncao->currentData().toInt();
    }
    f.comum = m_filtro->filtro();
    // 0 means that no client is left out; the configured id goes in only while the box is ticked.
    f.idAvulso = rgRetiraAvulso->isChecked() ? m_dm.Id_Cliente_Avulso_Particular : 0;
    return f;
}

void TfrmEmpregadosCadImpCli::totalEmpregados()
{
    // The label is created near the end of the constructor; a call without it returns before any
    // query.
    if (!pTotalEmp)
        return;
    // Runs the count directly in the signal's handler. On a failure the message is shown and the
    // label keeps its last number, which then belongs to the earlier filter.
    try {
        pTotalEmp->setText(
            QStringLiteral("Total de Vidas: ") + QString::number(L::totalVidas(m_dm.dbTolvane(), filtro())));
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
}

void TfrmEmpregadosCadImpCli::confirma()
{
    // Button 0 is "Não imprimir listagem", the ordinary listing; 1 and 2 replace it with the
    // birthdays, and the chosen report type is then not used.
    if (rgOpcaoAniv->checkedId() == 0)
        listagem();
    else
        aniversarios();
}

void TfrmEmpregadosCadImpCli::aniversarios()
{
    L::Aniversarios a;
    if (rgOpcaoAniv->checkedId() == 1) {
        a.mes = cbMesAniv->currentData().toInt();
        Geral::Aguarde(QStringLiteral("Processando Aniversariantes do Mes de ") + Geral::MesExtenso(a.mes).toUpper()
            + QStringLiteral("..."));
    } else {
        // Month 0 marks the range form. The other values are start day, start month, end day and
        // end month, so 5 March to 20 April is { 0, 5, 3, 20, 4 }.
        a = { 0, seDiaIni->value(), seMesIni->value(), seDiaFim->value(), seMesfim->value() };
        // Days are padded to two digits, so day 5 reads 05; the months are written by name.
        Geral::Aguarde(QStringLiteral("Processando Aniversariantes. Entre %1 de %2 e %3 de %4")
                           .arg(a.diaIni, 2, 10, QLatin1Char('0'))
                           .arg(Geral::MesExtenso(a.mesIni))
                           .arg(a.diaFim, 2, 10, QLatin1Char('0'))
                           .arg(Geral::MesExtenso(a.mesFim)));
    }
    L::ResultadoAniversarios r;
    {
        // Declared outside the try, so it is still alive while the catch blocks run. They close
        // the notice themselves before their dialog opens; the second close on leaving the block
        // comes after that.
        FechaEspera fecha;
        // Cleared before the run, or a cancellation left from an earlier process would make the
        // first progress report stop this one.
        Geral::SetCancelaProcesso(false);
        try {
            r = L::aniversariantes(m_dm.dbTolvane(), filtro(), a, [](int pct) {
                Geral::AguardeProgresso(pct);
                // The search runs on the window's own thread, so pending events are handled here;
                // without this a click on cancel would not be seen and the progress would not be
                // repainted. Returning false asks the search to stop.
                QApplication::processEvents();
                return !Geral::CancelaProcesso();
            });
        } catch (const zk::ValidationError& e) {
            Geral::Aguarde(QString());
            Dialogos::erro(e.message(), e.title());
            return;
        } catch (const zk::Error& e) {
            Geral::Aguarde(QString());
            Dialogos::erro(e.message());
            return;
        }
    }
    // Tested before the empty check, since a cancelled run without rows would otherwise be
    // reported as having no records.
    if (r.cancelado) {
        Dialogos::informacao(QStringLiteral("Processo Cancelado..."), QStringLiteral("Atenção"));
        return;
    }
    if (r.linhas.empty()) {
        Dialogos::erro(QStringLiteral("Não há registros nestes parâmetros"));
        return;
    }
    RelatoriosListagem::Cabecalho cab;
    cab.nomeEmpresa = L::nomeEmpresa(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel);
    zk::report::showPreview(RelatoriosListagem::aniversariantes(r.linhas, a, cab), L::tituloAniversarios(a));
}

void TfrmEmpregadosCadImpCli::listagem()
{
    const L::FiltroClientes f = filtro();
    const auto tipo = L::TipoClientes(rgTipo->checkedId());
    // The box keeps its tick while disabled, so a tick made for the summary report must not count
    // when the report is by sector or function.
    const bool naoAgrupar = rgNaoAgrupar->isEnabled() && rgNaoAgrupar->isChecked();
    std::vector<L::Linha> linhas;
    try {
        Geral::Aguarde(QStringLiteral("Processando Relatório"));
        // Inside the try on purpose: leaving it by an exception closes the notice before the catch
        // opens its message, so no explicit close is needed as in aniversarios().
        FechaEspera fecha;
        linhas = L::linhasClientes(m_dm.dbTolvane(), f, tipo, naoAgrupar);
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message(), e.title());
        return;
    } catch (const zk::Error& e) {
        // A failed listing is shown, never ended silently.
        Dialogos::erro(e.message());
        return;
    }
    if (linhas.empty()) {
        Dialogos::erro(QStringLiteral("Não existem registros nestes parâmetros"));
        return;
    }
    RelatoriosListagem::Cabecalho cab;
    cab.nomeEmpresa = L::nomeEmpresa(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel);
    cab.hoje = m_dm.Data_Atual.isValid() ? m_dm.Data_Atual.date() : QDate::currentDate();
    // The report and its title take the same type and grouping used for the rows; a different
    // value here would lay the rows out in a form they were not fetched for.
    zk::report::showPreview(RelatoriosListagem::clientes(linhas, tipo, naoAgrupar, cab),
        RelatoriosListagem::tituloClientes(tipo, naoAgrupar));
}

// The employee labels are registered as "TfrmRelEtiq", the main window's name.
void TfrmEmpregadosCadImpCli::etiquetas(const QString& tela)
{
    if (m_dm.cliente().id() == 0) {
        Dialogos::erro(QStringLiteral("Cliente não configurado. Tecle F2 para configurá-lo."));
        return;
    }
    Telas::abre(tela, this);
}
