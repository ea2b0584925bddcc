/*
 * Builds a two-tab dialog, turns its controls into plain filter, context and output values, and
 * hands these to the ProxPeriodico functions that select the data and lay out the reports. Both
 * print actions check the typed dates first and then go through roda(), which yields nothing when
 * the filters are refused, the run fails or there are no employees. The employee route goes on to
 * the main list and then the optional listings, while the summary route previews companies only.
 * The session's company and selected client are shared with the rest of the program, and m_horario
 * keeps the working hours as they were loaded.
 */
#include "exam_reports/screens/ProximoPeriodicoTela.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Alerta.h"
#include "core/screens/ComboClientes.h"
#include "core/screens/DatasDigitadas.h"
#include "core/screens/NavegacaoTeclas.h"
#include "core/screens/Telas.h"
#include "exam_reports/FiltroRelatorio.h"
#include "exam_reports/ProximoPeriodicoListagem.h"
#include "exam_reports/ProximoPeriodicoRelatorios.h"
#include "exam_reports/screens/ProximoPeriodicoElementos.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/view/PreviewView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace P = RelatoriosExames::ProxPeriodico;
using RelatoriosExames::Elementos::Espera;
using RelatoriosExames::Elementos::radios;

namespace {

// The object name given here matches the member that holds the box, so the widget can be found by
// that name with findChild().
QCheckBox* marca(QWidget* pai, const char* nome, const QString& texto)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

zk::grid::DateEdit* caixaData(QWidget* pai, const char* nome)
{
    auto* d = new zk::grid::DateEdit(pai);
    d->setObjectName(QString::fromLatin1(nome));
    return d;
}

} // namespace

TfrmRelProxPeriodicoMens::TfrmRelProxPeriodicoMens(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRelProxPeriodicoMens"));
    setWindowTitle(QStringLiteral("Atenção"));
    auto* v = new QVBoxLayout(this);
    auto* texto = new QPlainTextEdit(P::textoInformacao(), this);
    texto->setObjectName(QStringLiteral("mmTexto"));
    texto->setReadOnly(true);
    texto->setMinimumSize(560, 300);
    v->addWidget(texto);
    auto* fecha = new QPushButton(QStringLiteral("&Fecha"), this);
    fecha->setObjectName(QStringLiteral("bbFecha"));
    v->addWidget(fecha, 0, Qt::AlignRight);
    connect(fecha, &QPushButton::clicked, this, &QDialog::accept);
}

// The current company; the first one when none is chosen, as the main
// window's report openers do.
int TfrmRelProxPeriodico::empresa() const
{
    return m_dm.sessao().IdEmpresaSel > 0 ? m_dm.sessao().IdEmpresaSel : 1;
}

// The order of the last steps matters: the widgets exist first, then the defaults and the loads
// run, and only then are the client combo's own slots connected.
TfrmRelProxPeriodico::TfrmRelProxPeriodico(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmRelProxPeriodico"));
    setWindowTitle(QStringLiteral("Próximo Periódico"));
    auto* raiz = new QVBoxLayout(this);
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(QStringLiteral("pcPrincipal"));
    raiz->addWidget(m_abas);

    // Tab one: the filters and the outputs.
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("tsProximo"));
    auto* v = new QVBoxLayout(aba);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    auto* linhaCliente = new QHBoxLayout;
    dblcbClientes = new QComboBox(aba);
    dblcbClientes->setObjectName(QStringLiteral("dblcbClientes"));
    dblcbClientes->setMinimumContentsLength(50);
    lCodigoCliente = new QLabel(aba);
    lCodigoCliente->setObjectName(QStringLiteral("lCodigoCliente"));
    linhaCliente->addWidget(dblcbClientes, 1);
    linhaCliente->addWidget(lCodigoCliente);
    form->addRow(QStringLiteral("Cliente"), linhaCliente);
    edtDataFinal = caixaData(aba, "edtDataFinal");
    edtDataFinal->setToolTip(QStringLiteral("Preenchimento Obrigatório."));
    form->addRow(QStringLiteral("Periódicos  vencidos até  (Data Limite):"), edtDataFinal);
    edtDataMinima = caixaData(aba, "edtDataMinima");
    edtDataMinima->setToolTip(
        QStringLiteral("Em branco processa todos os exames realizados em qualquer período anterior a Data Limite."));
    form->addRow(QStringLiteral("Exames realizados a partir de: "), edtDataMinima);
    edtDataPerVencido = caixaData(aba, "edtDataPerVencido");
    edtDataPerVencido->setToolTip(QStringLiteral("Em branco processa todos os periódicos vencidos."));
    form->addRow(QStringLiteral("Periódicos vencidos a partir de:"), edtDataPerVencido);
    edtHorarioExpediente = new QLineEdit(aba);
    edtHorarioExpediente->setObjectName(QStringLiteral("edtHorarioExpediente"));
    edtHorarioExpediente->setMaxLength(100);
    form->addRow(QStringLiteral("Dias da semana e horários de funcionamento:"), edtHorarioExpediente);
    v->addLayout(form);

    auto* meio = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    // The button ids are the positions in this list, and filtro() casts the checked id straight to
    // P::Base. The texts must stay in the order of the enum: "Data do Exame" is id 1 and becomes
    // P::Base(1).
    esquerda->addWidget(radios(aba, "rgBase", QStringLiteral("Base de Cálculo:"),
        { QStringLiteral("Data da Conclusão (somente fichas baixadas)"),
            QStringLiteral("Data do Exame (todas as fichas)"), QStringLiteral("Data da Admissão do Empregado") },
        rgBase));
    // The box is kept beside its button group because a QButtonGroup is not a widget and cannot be
    // hidden; clienteMudou() shows and hides the box.
    gbFaixa = radios(aba, "cgFaixa", QStringLiteral("Faixa de Impressão:"),
        { QStringLiteral("A a  Z"), QStringLiteral("A a  I"), QStringLiteral("J a P"), QStringLiteral("Q a Z") },
        cgFaixa, true);
    esquerda->addWidget(gbFaixa);
    cgComFicha = marca(aba, "cgComFicha", QStringLiteral("Somente empregados com ficha médica"));
    cgNaoCoordenados = marca(aba, "cgNaoCoordenados", QStringLiteral("Processar também os não coordeandos"));
    esquerda->addWidget(cgComFicha);
    esquerda->addWidget(cgNaoCoordenados);
    meio->addLayout(esquerda);
    auto* direita = new QVBoxLayout;
    // As with rgBase, the position is the value: the third text has id 2 and reaches the report as
    // P::Ordem(2), which also picks the preview's title.
    direita->addWidget(radios(aba, "rgTipoImp", QStringLiteral("Tipo de Impressão"),
        { QStringLiteral("Agrupado por Cliente e Setor (paginado por cliente)"),
            QStringLiteral("Analítico por Ordem de Nome do Empregado"),
            QStringLiteral("Analítico por Ordem de Data do Próximo Periódico"),
            QStringLiteral("Analítico por Cliente (sem paginação)") },
        rgTipoImp));
    cgConvocacao = marca(aba, "cgConvocacao", QStringLiteral("Imprimir a Convocação"));
    cgAudiometria = marca(aba, "cgAudiometria", QStringLiteral("Imprimir o relatório da audiometria de controle"));
    auto* linhaAudio = new QHBoxLayout;
    lDataAudio = new QLabel(QStringLiteral("Audiometrias vencidas a partir de"), aba);
    lDataAudio->setObjectName(QStringLiteral("lDataAudio"));
    lDataAudio->setToolTip(QStringLiteral("Em branco processa todas audiometrias."));
    edtDataAudio = caixaData(aba, "edtDataAudio");
    lDataAudio->setBuddy(edtDataAudio);
    linhaAudio->addSpacing(20);
    linhaAudio->addWidget(lDataAudio);
    linhaAudio->addWidget(edtDataAudio);
    linhaAudio->addStretch();
    cgMostrarListagemComplementares = marca(aba, "cgMostrarListagemComplementares",
        QStringLiteral("Mostrar listagem da programação dos exames complementares"));
    cgOcultarValores = marca(aba, "cgOcultarValores", QStringLiteral("Ocultar Valores"));
    cgProxPerComVlr = marca(aba, "cgProxPerComVlr", QStringLiteral("Imprimir Próximo Períódico com valores"));
    direita->addWidget(cgConvocacao);
    direita->addWidget(cgAudiometria);
    direita->addLayout(linhaAudio);
    direita->addWidget(cgMostrarListagemComplementares);
    auto* linhaOculta = new QHBoxLayout;
    linhaOculta->addSpacing(20);
    linhaOculta->addWidget(cgOcultarValores);
    direita->addLayout(linhaOculta);
    direita->addWidget(cgProxPerComVlr);
    meio->addLayout(direita);
    v->addLayout(meio);
    auto* botoes = new QHBoxLayout;
    auto* bbConfirma = new QPushButton(QStringLiteral("I&mprime próximo periódico"), aba);
    bbConfirma->setObjectName(QStringLiteral("bbConfirma"));
    bbConfirma->setDefault(true);
    auto* bbClientes = new QPushButton(QStringLiteral("&Clientes"), aba);
    bbClientes->setObjectName(QStringLiteral("bbClientes"));
    auto* bbInformacao = new QPushButton(QStringLiteral("&Informação"), aba);
    bbInformacao->setObjectName(QStringLiteral("bbInformacao"));
    botoes->addWidget(bbConfirma);
    botoes->addWidget(bbClientes);
    botoes->addWidget(bbInformacao);
    botoes->addStretch();
    v->addLayout(botoes);
    m_abas->addTab(aba, QStringLiteral("Próximo periódico"));

    // Tab two: the summary.
    auto* resumo = new QWidget;
    resumo->setObjectName(QStringLiteral("tsResumo"));
    auto* vr = new QVBoxLayout(resumo);
    auto* explica = new QLabel(QStringLiteral("Relaciona as empresas que têm empregados com o próximo periódico "
                                              "vencido até a Data Limite, com os filtros da primeira aba."),
        resumo);
    explica->setObjectName(QStringLiteral("lExplicaResumo"));
    explica->setWordWrap(true);
    auto* bbResumo = new QPushButton(QStringLiteral("&Imprime resumo"), resumo);
    bbResumo->setObjectName(QStringLiteral("bbImprimeResumo"));
    vr->addWidget(explica);
    vr->addWidget(bbResumo, 0, Qt::AlignLeft);
    vr->addStretch();
    m_abas->addTab(resumo, QStringLiteral("Resumo das Empresas"));

    auto* fecha = new QPushButton(QStringLiteral("&Fecha"), this);
    fecha->setObjectName(QStringLiteral("bbFecha"));
    raiz->addWidget(fecha, 0, Qt::AlignRight);
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
    NavegacaoTeclas::instala(this);

    connect(bbConfirma, &QPushButton::clicked, this, &TfrmRelProxPeriodico::imprimeProximoPeriodico);
    connect(bbResumo, &QPushButton::clicked, this, &TfrmRelProxPeriodico::imprimeResumo);
    connect(bbInformacao, &QPushButton::clicked, this, [this] {
        TfrmRelProxPeriodicoMens m(this);
        m.exec();
    });
    connect(bbClientes, &QPushButton::clicked, this, [this] {
        // The right is tested at the click, so the button stays enabled and a user without it gets
        // the message instead of the client screen.
        if (!m_dm.sessao().Direitos.VerifClientes) {
            Dialogos::erro(QStringLiteral("Vocë não tem acesso a esta rotina."), QStringLiteral("Acesso Negado"));
            return;
        }
        Telas::abre(QStringLiteral("TfrmClienteCad"), this);
    });
    // Hiding the date does not clear it: ticking the box again brings back what was typed, and
    // filtro() leaves the date out in the meantime.
    connect(cgAudiometria, &QCheckBox::toggled, this, [this](bool m) {
        lDataAudio->setVisible(m);
        edtDataAudio->setVisible(m);
    });
    connect(cgMostrarListagemComplementares, &QCheckBox::toggled, cgOcultarValores, &QWidget::setVisible);

    // Show: the defaults, the working hours and the client list on the
    // selected client.
    cgComFicha->setChecked(true);
    // toggled() fires only on a change and these check boxes start unticked, so the widgets that
    // depend on them have to be hidden by hand once.
    lDataAudio->setVisible(false);
    edtDataAudio->setVisible(false);
    cgOcultarValores->setVisible(false);
    // The loads share one guard: a failure in one skips those after it, yet the dialog still
    // opens. With an empty combo currentData() converts to 0, which the code below reads as no
    // single client.
    Dialogos::protege([&] {
        // The loaded value is kept whole, not just shown, because the print action compares the
        // box with it to decide whether anything has to be stored.
        m_horario = P::leHorarioExpediente(m_dm.dbTolvane(), empresa());
        edtHorarioExpediente->setText(m_horario.texto);
        Geral::ProcessaComboBoxClientes(dblcbClientes, true, m_dm);
        Geral::LigaAoClienteSelecionado(dblcbClientes, m_dm);
    });
    // Connected after the combo is filled, so the index changes made while loading do not reach
    // clienteMudou().
    connect(dblcbClientes, &QComboBox::currentIndexChanged, this, &TfrmRelProxPeriodico::clienteMudou);
    // "Todos" chosen leaves no client selected (a client chosen is selected
    // by the binding above).
    connect(dblcbClientes, &QComboBox::currentIndexChanged, this, [this] {
        // The test on the session's id skips the call when there is no selected client to drop.
        if (dblcbClientes->currentData().toInt() == 0 && m_dm.cliente().id() != 0)
            Dialogos::protege([&] { m_dm.cliente().seleciona(0); });
    });
    // The fill happened before the slot was connected, so the code label and the band group are
    // brought into line with the starting client here.
    clienteMudou();
    edtDataFinal->setFocus();
}

// The alphabetical band is offered only when no single client is chosen. Client 57 shows "57" in
// the label and hides the band; id 0 blanks the label and shows it.
void TfrmRelProxPeriodico::clienteMudou()
{
    const int id = dblcbClientes->currentData().toInt();
    lCodigoCliente->setText(id > 0 ? QString::number(id) : QString());
    gbFaixa->setVisible(id <= 0);
}

// Takes a snapshot of the controls. datasValidas() has to pass before the result is used for a
// run, since a QDate alone cannot report what was mistyped. The casts below rely on radios()
// having checked button 0 in an exclusive group, so checkedId() is not -1.
P::Filtro TfrmRelProxPeriodico::filtro() const
{
    P::Filtro f;
    f.idCliente = dblcbClientes->currentData().toInt();
    f.dataLimite = edtDataFinal->date();
    f.dataMinima = edtDataMinima->date();
    f.dataPerVencido = edtDataPerVencido->date();
    // A null date goes out while the audiometry box is unticked, so a value left in the hidden
    // field cannot narrow the selection.
    f.dataAudio = cgAudiometria->isChecked() ? edtDataAudio->date() : QDate();
    f.base = static_cast<P::Base>(rgBase->checkedId());
    f.comFicha = cgComFicha->isChecked();
    f.naoCoordenados = cgNaoCoordenados->isChecked();
    f.audiometria = cgAudiometria->isChecked();
    f.faixa = static_cast<P::Faixa>(cgFaixa->checkedId());
    f.ordem = static_cast<P::Ordem>(rgTipoImp->checkedId());
    return f;
}

// Gathers what the selection needs from the session rather than from the controls, so the
// functions that receive it need no access to m_dm.
P::Contexto TfrmRelProxPeriodico::contexto()
{
    P::Contexto ctx;
    // The program's own date comes first; the machine's clock is used only when that date is not
    // valid.
    ctx.dataAtual = m_dm.Data_Atual.isValid() ? m_dm.Data_Atual.date() : QDate::currentDate();
    ctx.clienteAvulsoParticular = m_dm.Cliente_Avulso_Particular;
    ctx.periodicidadePadrao = m_dm.parametros().usuario.PERIODICIDADE_EXAME_CLINICO().trimmed();
    // The emptiness test has to come with the comparison: without it, a blank configured name and
    // a blank client name would compare equal and set the flag.
    ctx.selecionadoEhAvulso = !m_dm.Cliente_Avulso_Particular.trimmed().isEmpty()
        && m_dm.cliente().razaoSocial().trimmed() == m_dm.Cliente_Avulso_Particular.trimmed();
    return ctx;
}

P::Saida TfrmRelProxPeriodico::saida() const
{
    P::Saida s;
    s.filtro = filtro();
    s.convocacao = cgConvocacao->isChecked();
    s.audiometria = cgAudiometria->isChecked();
    s.ocultarValores = cgOcultarValores->isChecked();
    // This is the text in the box, not m_horario, so the output gets what was typed even when
    // storing it failed.
    s.horarioExpediente = edtHorarioExpediente->text();
    return s;
}

// Common print data for the previews, built for the given client ids. The day is overwritten with
// the one from contexto(), so that print and selection agree on what today is.
RelatoriosExames::Impressao TfrmRelProxPeriodico::impressao(const QList<int>& clientes)
{
    auto imp = RelatoriosExames::impressao(m_dm.dbTolvane(), empresa(), m_dm.sessao().IdUsuarioSel, clientes);
    imp.hoje = contexto().dataAtual;
    return imp;
}

// False means stop, either because the query failed or because clients without a type exist. The
// early return is needed: after a failure semTipo is still false and would read as none found.
bool TfrmRelProxPeriodico::checaClientes()
{
    bool semTipo = false;
    if (!Dialogos::protege([&] { semTipo = P::clientesSemTipo(m_dm.dbTolvane()); }))
        return false;
    if (semTipo)
        Geral::Alerta(QStringLiteral("Próximo Periódico"), P::textoClientesSemTipo(), false);
    return !semTipo;
}

// Runs after the main list and uses its rows. With neither box ticked there is nothing to do,
// which counts as success, so the caller's result stays true.
bool TfrmRelProxPeriodico::listagens(const P::Resultado& r)
{
    if (!cgMostrarListagemComplementares->isChecked() && !cgProxPerComVlr->isChecked())
        return true;
    const P::Saida s = saida();
    return Dialogos::protege([&] {
        // Closes the wait window however the lambda is left, including by an exception from one of
        // the calls below.
        Espera espera;
        Geral::Aguarde(QStringLiteral("Processando dados..."));
        auto& c = m_dm.dbTolvane();
        // Computed once and used by both reports, so ticking both boxes does not repeat the work.
        const P::Listagem l = P::listagemComplementares(c, empresa(), r.base);
        QList<int> clientes;
        // One id goes in for each row; repeated ids are not dropped here.
        for (const auto& b : r.base)
            clientes << b.idCliente;
        const auto imp = impressao(clientes);
        // The wait window is closed here by hand because the guard's destructor runs only at the
        // end of the lambda, after the previews have been opened.
        Geral::Aguarde(QString());
        if (cgMostrarListagemComplementares->isChecked())
            zk::report::showPreview(
                P::relatorioListagem(l, s, imp), QStringLiteral("Listagem de exames do proximo periodico"));
        if (cgProxPerComVlr->isChecked())
            zk::report::showPreview(P::relatorioValores(r, l, s, imp), QStringLiteral("Listagem do Próximo Periódico"));
    });
}

// Both print actions call this before anything else, so a refusal comes before the working hours
// are stored or a query is run.
bool TfrmRelProxPeriodico::datasValidas()
{
    return Geral::DatasDigitadasValidas(
        { { edtDataFinal, QStringLiteral("Data Limite Inválida") }, { edtDataMinima, QStringLiteral("Data Inválida") },
            { edtDataPerVencido, QStringLiteral("Data Limite Inválida") },
            { edtDataAudio, QStringLiteral("Data \"Audiometrias Vencidas a partir de\" inválida") } });
}

// A cancelled run is not turned into an empty optional: it comes back with its cancelado flag set,
// because the two callers treat it differently. One drops the partial result, the other still
// prints it.
std::optional<P::Resultado> TfrmRelProxPeriodico::roda(P::Tipo tipo)
{
    const P::Filtro f = filtro();
    // The summary button sits on the second tab while the limit date is on the first, so the first
    // tab is brought forward before the focus is set; otherwise the field would be on a hidden
    // page.
    if (const auto recusa = P::recusaFiltro(f)) {
        Dialogos::erro(*recusa);
        m_abas->setCurrentIndex(0);
        edtDataFinal->setFocus();
        return std::nullopt;
    }
    P::Resultado r;
    const P::Contexto ctx = contexto();
    // The result is filled by reference inside the guard. The wait window ends with the lambda, so
    // the messages below appear after it has gone.
    if (!Dialogos::protege([&] {
            Espera espera;
            r = P::lista(m_dm.dbTolvane(), f, tipo, ctx, Geral::progressoDaEspera());
        }))
        return std::nullopt;
    if (r.semEmpregados) {
        Dialogos::erro(QStringLiteral("Não existem lançamentos nestes parametros."));
        return std::nullopt;
    }
    return r;
}

// Each step can end the run: dates, client types, filters, cancellation and an empty list, in that
// order. Only a failure to store the working hours lets it go on.
bool TfrmRelProxPeriodico::imprimeProximoPeriodico()
{
    // A date typed wrong stops everything: read as blank it would drop its filter.
    if (!datasValidas())
        return false;
    // The working hours first: a failure is shown and the run goes on.
    Dialogos::protege([&] {
        // Compared with the text as loaded, so printing without touching the box writes nothing to
        // the database.
        if (edtHorarioExpediente->text() != m_horario.texto)
            P::gravaHorarioExpediente(m_dm.dbTolvane(), empresa(), m_horario, edtHorarioExpediente->text());
    });
    if (!checaClientes())
        return false;
    // Used here only for the preview's title; roda() reads the controls again for the selection
    // itself.
    const P::Filtro f = filtro();
    const auto rodada = roda(P::Tipo::Empregado);
    if (!rodada)
        return false;
    const P::Resultado& r = *rodada;
    // A partial employee list is discarded, unlike the summary, which prints what it has.
    if (r.cancelado) {
        Dialogos::informacao(RelatoriosExames::ProcessoCancelado, QStringLiteral("Atenção"));
        return false;
    }
    // Different from the "no employees" case that roda() reports: here the run went through but
    // left no row to print.
    if (r.base.isEmpty()) {
        Dialogos::informacao(RelatoriosExames::SemRegistros, QStringLiteral("Atenção"));
        return false;
    }
    const P::Saida s = saida();
    const bool ok = Dialogos::protege([&] {
        QList<int> clientes;
        for (const auto& b : r.base)
            clientes << b.idCliente;
        const auto imp = impressao(clientes);
        zk::report::showPreview(P::relatorioLista(r, s, imp), P::tituloLista(f.ordem));
    });
    // The extra listings open only once the main preview has been shown; a failure in them also
    // makes the result false.
    return ok && listagens(r);
}

// Neither stores the working hours nor checks the client types, which belong to the employee route
// alone. It shares the filters of the first tab through roda().
bool TfrmRelProxPeriodico::imprimeResumo()
{
    if (!datasValidas())
        return false;
    const auto rodada = roda(P::Tipo::Empresa);
    if (!rodada)
        return false;
    const P::Resultado& r = *rodada;
    // A cancelled summary still shows the companies found so far.
    if (r.cancelado)
        Dialogos::informacao(RelatoriosExames::ProcessoCancelado, QStringLiteral("Atenção"));
    // The summary alone: its run lists companies, not employees, so the
    // employee listings of the first tab have nothing to show here.
    if (r.empresas.isEmpty()) {
        Dialogos::informacao(RelatoriosExames::SemRegistros, QStringLiteral("Atenção"));
        return false;
    }
    return Dialogos::protege([&] {
        const auto imp = impressao({});
        zk::report::showPreview(
            P::relatorioEmpresas(r, saida(), imp), QStringLiteral("Relatório do Próximo Periódico - Empresas"));
    });
}
