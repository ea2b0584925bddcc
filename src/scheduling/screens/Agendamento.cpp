/*
 * Shows one professional's appointments for one day and lets the operator edit, delete or print
 * them. A change of professional or date leads to ProcessaGrid(), which reloads the professional,
 * merges the day's slots with the booked appointments into m_linhas and redraws the table. Table
 * row r always stands for m_linhas[r], and the edit, delete and notes code depends on that.
 * m_atende, set in the same pass, decides whether the grid or a message is visible and whether
 * editing is allowed. Edits and deletions finish by running ProcessaGrid() again. m_preparando
 * silences the change handlers while the controls are being filled.
 */
#include "scheduling/screens/Agendamento.h"

#include "core/Aguarde.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralDatas.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/Estilo.h"
#include "core/screens/RegistryScreen.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "platform/common/Error.h"
#include "platform/grid/DateEdit.h"
#include "scheduling/screens/AgendamentoImp.h"
#include "scheduling/screens/EmpregadoClinicaMedica.h"
#include "scheduling/screens/EmpregadoClinicaMedicaCons.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The values are the table's column indexes, and Colunas, being last, is their count (6). A new
// column goes before it and also needs a header label and a width in the constructor.
enum Coluna { Horario, Exame, Paciente, Tipo, Telefone, Convenio, Colunas };


// Adds a captioned read-only text box to the layout. Both widgets are owned by pai, so the
// returned pointer must not be deleted by the caller.
QPlainTextEdit* memo(QWidget* pai, QVBoxLayout* v, const char* nome, const QString& rotulo)
{
    auto* l = new QLabel(rotulo, pai);
    auto* m = new QPlainTextEdit(pai);
    m->setObjectName(QString::fromLatin1(nome));
    m->setReadOnly(true);
    l->setBuddy(m);
    v->addWidget(l);
    v->addWidget(m);
    return m;
}

// Slots up to 12:00 in dark blue, later ones in dark red.
bool tarde(const QString& horario)
{
    // Text that does not parse gives an invalid time and counts as morning. The comparison is
    // strict: "12:00" is still morning and "12:30" is not.
    const QTime t = QTime::fromString(horario, QStringLiteral("HH:mm"));
    return t.isValid() && t > QTime(12, 0);
}

} // namespace

TfrmAgendamento::TfrmAgendamento(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setObjectName(QStringLiteral("TfrmAgendamento"));
    setWindowTitle(QStringLiteral("Agendamento"));
    auto* v = new QVBoxLayout(this);

    auto* topo = new QHBoxLayout;
    auto* lMedico = new QLabel(QStringLiteral("Profissional"), this);
    cbMedicoAtual = new QComboBox(this);
    cbMedicoAtual->setObjectName(QStringLiteral("cbMedicoAtual"));
    cbMedicoAtual->setMinimumWidth(360);
    lMedico->setBuddy(cbMedicoAtual);
    auto* lData = new QLabel(QStringLiteral("Data Atual"), this);
    edtDataAtual = new zk::grid::DateEdit(this);
    edtDataAtual->setObjectName(QStringLiteral("edtDataAtual"));
    edtDataAtual->setMinimumWidth(110);
    lData->setBuddy(edtDataAtual);
    lDataExtenso = new QLabel(this);
    lDataExtenso->setObjectName(QStringLiteral("lDataExtenso"));
    lDataExtenso->setMinimumWidth(140);
    topo->addWidget(lMedico);
    topo->addWidget(cbMedicoAtual);
    topo->addSpacing(20);
    topo->addWidget(lData);
    topo->addWidget(edtDataAtual);
    topo->addWidget(lDataExtenso);
    topo->addStretch();
    v->addLayout(topo);

    auto* meio = new QHBoxLayout;
    auto* gradeV = new QVBoxLayout;
    pnlGrade = new QLabel(this);
    pnlGrade->setObjectName(QStringLiteral("pnlGrade"));
    pnlGrade->setAlignment(Qt::AlignCenter);
    QFont negrito = pnlGrade->font();
    negrito.setBold(true);
    negrito.setPointSize(negrito.pointSize() + 4);
    pnlGrade->setFont(negrito);
    dgbHorarios = new QTableWidget(0, Colunas, this);
    dgbHorarios->setObjectName(QStringLiteral("dgbHorarios"));
    dgbHorarios->setHorizontalHeaderLabels({ QStringLiteral("Horário"), QStringLiteral("Exame"),
        QStringLiteral("Paciente"), QStringLiteral("Tipo"), QStringLiteral("Telefone"), QStringLiteral("Convênio") });
    dgbHorarios->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dgbHorarios->setSelectionBehavior(QAbstractItemView::SelectRows);
    dgbHorarios->setSelectionMode(QAbstractItemView::SingleSelection);
    dgbHorarios->verticalHeader()->hide();
    dgbHorarios->horizontalHeader()->setStretchLastSection(true);
    dgbHorarios->setMinimumSize(820, 440);
    // Widths in 24ths: Horário 1, Exame 4, Paciente 4, Tipo 1, Telefone 3, Convênio 3.
    const int w = 880 / 16;
    // With w = 55 the columns get 65, 220, 220, 55, 165 and 165 pixels. The last one then
    // stretches to fill the remaining width.
    const int larguras[] = { w + 10, 4 * w, 4 * w, w, 3 * w, 3 * w };
    for (int i = 0; i < Colunas; ++i)
        dgbHorarios->setColumnWidth(i, larguras[i]);
    gradeV->addWidget(pnlGrade);
    gradeV->addWidget(dgbHorarios, 1);
    meio->addLayout(gradeV, 2);
    auto* lado = new QVBoxLayout;
    mAtendimento = memo(this, lado, "mAtendimento", QStringLiteral("Atendimento"));
    mObsProfissional = memo(this, lado, "mObsProfissional", QStringLiteral("Observações do Profissional"));
    mObsExame = memo(this, lado, "mObsExame", QStringLiteral("Observações do Exame"));
    meio->addLayout(lado, 1);
    v->addLayout(meio, 1);

    auto* h = new QHBoxLayout;
    h->setSpacing(10);
    h->addStretch();
    bbProfissionais = botaoBarra(this, h, "bbProfissionais", QStringLiteral("&Profissionais"));
    bbConsulta = botaoBarra(this, h, "bbConsulta", QStringLiteral("&Consulta"));
    bbAltera = botaoBarra(this, h, "bbAltera", QStringLiteral("&Edita"));
    bbElimina = botaoBarra(this, h, "bbElimina", QStringLiteral("&Elimina"));
    bbImprime = botaoBarra(this, h, "bbImprime", QStringLiteral("&Imprime"));
    bbMinimiza = botaoBarra(this, h, "bbMinimiza", QStringLiteral("Minimiza"));
    // Closing hides it: the main window shows it again as it was.
    connect(botaoBarra(this, h, "bbFecha", QStringLiteral("&Fecha")), &QPushButton::clicked, this, &QWidget::close);
    h->addStretch();
    v->addLayout(h);

    connect(cbMedicoAtual, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_preparando)
            ProcessaGrid();
    });
    connect(edtDataAtual, &zk::grid::DateEdit::dateChanged, this, [this](const QDate& d) {
        // A half-typed or invalid date leaves the grid on the last valid day. That is why edita()
        // checks the date again before using it.
        if (!m_preparando && d.isValid()) {
            atualizaDiaSemana();
            ProcessaGrid();
        }
    });
    connect(dgbHorarios, &QTableWidget::cellDoubleClicked, this, [this] { edita(); });
    // The signal's first argument is the new current row, or -1 when there is none; mostraObs()
    // accepts both.
    connect(dgbHorarios, &QTableWidget::currentCellChanged, this, [this](int r) { mostraObs(r); });
    connect(bbAltera, &QPushButton::clicked, this, &TfrmAgendamento::edita);
    connect(bbElimina, &QPushButton::clicked, this, &TfrmAgendamento::elimina);
    connect(bbProfissionais, &QPushButton::clicked, this, &TfrmAgendamento::abreProfissionais);
    connect(bbConsulta, &QPushButton::clicked, this, [this] {
        TfrmEmpregadoClinicaMedicaCons t(m_dm, this);
        t.exec();
    });
    connect(bbImprime, &QPushButton::clicked, this, [this] {
        TfrmAgendamentoImp t(m_dm, this);
        t.defineData(dataAtual());
        t.exec();
    });
    connect(bbMinimiza, &QPushButton::clicked, this, &QWidget::showMinimized);
    // It opens maximised; this keeps its size when the grid gives way to the message.
    setMinimumSize(1280, 680);
    setWindowState(windowState() | Qt::WindowMaximized);
    // Must follow the creation of all the widgets, because it fills the combo and runs the first
    // ProcessaGrid(), which writes to the grid, the banner and the memos.
    preparaExibicao();
    Geral::CriaFundo(this);
}

void TfrmAgendamento::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Recording the client on those would overwrite the one to go back to with one
    // selected while this screen was in use.
    if (!e->spontaneous())
        m_clienteAnterior = m_dm.cliente().id();
}

void TfrmAgendamento::done(int r)
{
    // However it closes, the client selected when it was shown comes back.
    if (m_dm.cliente().id() != m_clienteAnterior && m_clienteAnterior > 0)
        m_dm.cliente().seleciona(m_clienteAnterior);
    // The close button and Esc also end here, since closing a visible QDialog goes through
    // reject(). An id that is not positive means no client was selected at showing time, and then
    // nothing is restored.
    QDialog::done(r);
}

// Reloads the professionals and returns to the user's preferred one and today's date. Callers that
// want to keep the current choices must save them first, as abreProfissionais() does.
void TfrmAgendamento::preparaExibicao()
{
    // Clearing and filling the combo and setting the date would each fire a handler and rebuild
    // the grid on half-prepared controls. The flag holds them back so that the single
    // ProcessaGrid() below does the work once.
    m_preparando = true;
    cbMedicoAtual->clear();
    try {
        for (const Agenda::Nome& n : Agenda::profissionaisAgenda(m_dm.dbTolvane()))
            cbMedicoAtual->addItem(n.nome, n.id);
        int i = cbMedicoAtual->findData(m_dm.parametros().usuario.AGENDAMENTO_MEDICO_ATUAL());
        // If the preferred professional is not in the list, the first one is taken. With an empty
        // list the index stays at -1 and medicoSelecionado() returns 0.
        cbMedicoAtual->setCurrentIndex(i < 0 ? 0 : i);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    edtDataAtual->setDate(QDate::currentDate());
    m_preparando = false;
    ProcessaGrid();
    atualizaDiaSemana();
    cbMedicoAtual->setFocus();
}

void TfrmAgendamento::atualizaDiaSemana()
{
    const QDate d = edtDataAtual->date();
    // Qt numbers the days from Monday = 1 to Sunday = 7, while the value passed here starts at
    // Sunday = 1. Sunday gives 7 % 7 + 1 = 1, Monday gives 2 and Saturday gives 7.
    lDataExtenso->setText(d.isValid() ? Geral::DiaSemanaExtenso(d.dayOfWeek() % 7 + 1) : QString());
}

int TfrmAgendamento::medicoSelecionado() const
{
    return cbMedicoAtual->currentData().toInt();
}

QDate TfrmAgendamento::dataAtual() const
{
    return edtDataAtual->date();
}

void TfrmAgendamento::ProcessaGrid()
{
    const int id = medicoSelecionado();
    // The program-wide professional changes only for a real choice; an empty combo leaves the
    // earlier one in place.
    if (id > 0)
        m_dm.IdMedicoSel = id;
    // The old state is dropped before anything can throw, so a failed load never leaves another
    // day's rows or professional behind.
    m_linhas.clear();
    m_profissional.reset();
    m_atende = false;
    try {
        m_profissional = Agenda::profissional(m_dm.dbTolvane(), id);
        const QDate data = dataAtual();
        if (m_profissional && data.isValid()) {
            // The shift is tested first, so a day without attendance costs no appointment query
            // and leaves m_linhas empty.
            const Agenda::Turno t = Agenda::turnoDoDia(*m_profissional, data);
            m_atende = t.atende;
            if (m_atende) {
                Geral::Aguarde(QStringLiteral("Montando grade..."));
                m_linhas = Agendamentos::grade(Agenda::horariosDoDia(*m_profissional, data),
                    Agendamentos::doDia(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, id, data));
                Geral::Aguarde(QString());
            }
        }
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
    }
    mObsProfissional->setPlainText(m_profissional ? m_profissional->obs : QString());
    // The carriage returns in the text are turned into newlines for the plain text box.
    mAtendimento->setPlainText(
        m_profissional ? Agenda::textoAtendimento(*m_profissional).replace(u'\r', u'\n') : QString());
    dgbHorarios->setVisible(m_atende);
    pnlGrade->setText(m_atende ? QString() : QStringLiteral("SEM ATENDIMENTO NESSE DIA"));
    pnlGrade->setVisible(!m_atende);
    preencheGrade();
}

void TfrmAgendamento::preencheGrade()
{
    // m_linhas already holds the new rows at this point. Shrinking the table may move the current
    // cell and trigger mostraObs(), which must then read the new list.
    dgbHorarios->setRowCount(m_linhas.size());
    const QColor par(0xF5, 0xF5, 0xF5), impar(0xDF, 0xDF, 0xDF), manha(0x00, 0x00, 0x80), tardeCor(0x80, 0x00, 0x00);
    for (int r = 0; r < m_linhas.size(); ++r) {
        const auto& l = m_linhas[r];
        QStringList textos(Colunas);
        textos[Horario] = l.horario;
        // A slot without an appointment keeps its time and leaves the other columns blank.
        if (l.agendamento) {
            const auto& a = *l.agendamento;
            textos[Exame] = a.descExame;
            textos[Paciente] = a.paciente.nome;
            textos[Tipo] = a.tipo();
            textos[Telefone] = a.paciente.telefone;
            textos[Convenio] = a.convenio;
        }
        for (int c = 0; c < Colunas; ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            item->setBackground(r % 2 == 0 ? par : impar);
            item->setForeground(tarde(l.horario) ? tardeCor : manha);
            // The table takes ownership of the item and deletes the one it replaces, so repeated
            // refreshes do not pile up items.
            dgbHorarios->setItem(r, c, item);
        }
    }
    if (!m_linhas.isEmpty())
        dgbHorarios->setCurrentCell(0, 0);
    // Called directly because currentCellChanged is not emitted when the current cell was already
    // (0, 0). Without it, the notes of the previous day's first slot would stay on screen.
    mostraObs(m_linhas.isEmpty() ? -1 : 0);
}

void TfrmAgendamento::mostraObs(int linha)
{
    const bool ok = linha >= 0 && linha < m_linhas.size() && m_linhas[linha].agendamento;
    mObsExame->setPlainText(ok ? m_linhas[linha].agendamento->obs : QString());
}

std::optional<Agendamentos::Agendamento> TfrmAgendamento::agendamentoSelecionado() const
{
    const int r = dgbHorarios->currentRow();
    if (r < 0 || r >= m_linhas.size())
        return std::nullopt;
    // The result is empty both when no row is current and when the row is a free slot, so
    // elimina() answers the two cases with the same message.
    return m_linhas[r].agendamento;
}

void TfrmAgendamento::edita()
{
    if (!m_atende) {
        Dialogos::erro(QStringLiteral("Profissional não atende nesse dia."));
        return;
    }
    const QDate data = dataAtual();
    if (!data.isValid()) {
        Dialogos::erro(QStringLiteral("Data Atual inexistente ou inválida"));
        return;
    }
    const int r = dgbHorarios->currentRow();
    if (r < 0 || r >= m_linhas.size())
        return;
    // Copied by value, because ProcessaGrid() clears m_linhas and a reference into it would
    // dangle.
    const Agendamentos::LinhaGrade linha = m_linhas[r];
    TfrmEmpregadoClinicaMedica::Contexto ctx;
    ctx.idMedico = medicoSelecionado();
    ctx.profissional = cbMedicoAtual->currentText();
    ctx.data = data;
    ctx.horario = linha.horario;
    if (linha.agendamento) {
        try {
            // The lock check comes before the fresh read, and a refusal by either leads to the
            // same catch. A free slot skips both and opens the form with no appointment in the
            // context.
            Agendamentos::verificaTravamento(m_dm.dbTolvane(), linha.agendamento->chave);
            // Read again: what another desk saved since the grid was built.
            ctx.agendamento
                = Agendamentos::carrega(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, linha.agendamento->chave);
            if (!ctx.agendamento)
                throw zk::Error(QStringLiteral("Registro inexistente nesta Data/Hora"));
        } catch (const zk::Error& e) {
            // The grid is refreshed before the message, so the operator reads it over the current
            // state of the day.
            ProcessaGrid();
            Dialogos::erro(e.message());
            return;
        }
    }
    {
        TfrmEmpregadoClinicaMedica t(m_dm, this);
        t.defineContexto(ctx);
        t.exec();
    }
    ProcessaGrid();
    atualizaDiaSemana();
}

void TfrmAgendamento::elimina()
{
    if (!m_atende) {
        Dialogos::erro(QStringLiteral("Profissional não atende nesse dia."));
        return;
    }
    const auto a = agendamentoSelecionado();
    if (!a) {
        Dialogos::erro(QStringLiteral("Sem registro."));
        return;
    }
    if (!Dialogos::confirma(QStringLiteral("Confirma Eliminação do Registro?"), QStringLiteral("Cuidado"), false,
            Dialogos::Icone::Aviso))
        return;
    try {
        // A failure is reported, but the grid is rebuilt either way, so it shows what the database
        // holds after the attempt.
        Agendamentos::elimina(m_dm.dbTolvane(), a->chave);
    } catch (const zk::Error& e) {
        Dialogos::erro(QStringLiteral("Eliminação não processada.\r\r") + e.message());
    }
    ProcessaGrid();
    edtDataAtual->setFocus();
}

void TfrmAgendamento::abreProfissionais()
{
    // The registry opened from here maintains professionals: the operator's right decides.
    if (!m_dm.sessao().Direitos.VerifProfissionais) {
        Dialogos::erro(QStringLiteral("Acesso negado."));
        return;
    }
    Telas::Abertura a;
    a.prepara = [](QWidget* w) {
        // A registry screen has its own switch for selection mode. Any other widget is searched
        // for a child named "bbSeleciona", which is hidden if found, since nothing is being picked
        // here.
        if (auto* r = qobject_cast<RegistryScreen*>(w))
            r->mostraSelecao(false);
        else if (auto* b = w->findChild<QWidget*>(QStringLiteral("bbSeleciona")))
            b->setVisible(false);
    };
    Telas::abre(Chaves::Profissionais, this, a);
    // The professionals may have changed: the list again, on the same date.
    const int id = medicoSelecionado();
    const QDate data = dataAtual();
    preparaExibicao();
    // A professional who is no longer listed is not found, and the choice made by
    // preparaExibicao() stands.
    if (const int i = cbMedicoAtual->findData(id); i >= 0)
        cbMedicoAtual->setCurrentIndex(i);
    edtDataAtual->setDate(data);
}

void TfrmAgendamento::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter moves to the next control like Tab, and is swallowed so that QDialog does not
        // press a default button. On the date field an invalid date keeps the focus where it is.
        if (focusWidget() == edtDataAtual) {
            if (!dataAtual().isValid()) {
                Dialogos::erro(QStringLiteral("Data inválida"));
                return;
            }
            atualizaDiaSemana();
        }
        focusNextChild();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}
