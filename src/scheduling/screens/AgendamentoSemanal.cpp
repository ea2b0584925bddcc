/*
 * Shows thirteen days of one professional's agenda as a grid and moves an existing appointment to
 * the cell the user chooses. defineContexto() stores the appointment to move, and monta() reloads
 * times and bookings for the professional and date in the fields, then has pinta() draw them. A
 * double click or Enter on a cell leads to escolhe(), which reloads, checks the weekday, asks
 * through TfrmRemarcacaoAviso and calls remarca(). Row numbers index m_horarios and column numbers
 * are day offsets from m_periodo.inicial, so the grid has to be redrawn whenever either changes.
 * The dialog result tells the opener whether the appointment was moved.
 */
#include "scheduling/screens/AgendamentoSemanal.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralDatas.h"
#include "core/screens/Estilo.h"
#include "platform/common/Error.h"
#include "platform/grid/DateEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Indexed by grid column, which is also the number of days after m_periodo.inicial: 0 is the first
// Monday, 7 the second. The same texts are searched for in the professional's dias, so changing
// one alters which days accept an appointment as well as the heading.
const char* const kTitulos[]
    = { "SEG", "TER", "QUA", "QUI", "SEX", "SAB", "DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SAB" };
// The column of the only Sunday shown. It is drawn as a black divider and escolhe() refuses it.
constexpr int kDomingo = 6;

// Builds the key of m_ocupados from a day and an hour text. The hour must be in the "HH:mm" form
// used by the rows: "8:30" and "08:30" would give different keys, and the booking would not be
// found.
QString chave(const QDate& d, const QString& hora)
{
    return d.toString(QStringLiteral("dd/MM/yyyy")) + u' ' + hora;
}

// Qt numbers Monday 1 to Sunday 7, while the value passed on counts from Sunday as 1. Sunday gives
// 7 % 7 + 1 = 1, Monday 1 % 7 + 1 = 2 and Saturday 6 % 7 + 1 = 7.
QString diaSemana(const QDate& d)
{
    return Geral::DiaSemanaExtenso(d.dayOfWeek() % 7 + 1);
}

} // namespace

TfrmAgendamentoSemanal::TfrmAgendamentoSemanal(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("TfrmAgendamentoSemanal"));
    setWindowTitle(QStringLiteral("Agendamento - Visualização Semanal"));
    auto* v = new QVBoxLayout(this);
    auto* topo = new QGridLayout;
    lPaciente = new QLabel(this);
    lPaciente->setObjectName(QStringLiteral("lPaciente"));
    lExame = new QLabel(this);
    lExame->setObjectName(QStringLiteral("lExame"));
    lOrigem = new QLabel(this);
    lOrigem->setObjectName(QStringLiteral("lOrigem"));
    auto* dica = new QLabel(QStringLiteral("Dê duplo clique no dia e hora do novo agendamento."), this);
    dica->setObjectName(QStringLiteral("pnlDica"));
    topo->addWidget(lPaciente, 0, 0);
    topo->addWidget(lExame, 1, 0);
    topo->addWidget(lOrigem, 2, 0);
    topo->addWidget(dica, 3, 0);

    auto* lMedico = new QLabel(QStringLiteral("Profissional"), this);
    cbMedicoAtual = new QComboBox(this);
    cbMedicoAtual->setObjectName(QStringLiteral("cbMedicoAtual"));
    cbMedicoAtual->setMinimumWidth(320);
    lMedico->setBuddy(cbMedicoAtual);
    auto* lData = new QLabel(QStringLiteral("Data"), this);
    edtData = new zk::grid::DateEdit(this);
    edtData->setObjectName(QStringLiteral("edtData"));
    edtData->setMinimumWidth(110);
    lData->setBuddy(edtData);
    lPeriodo = new QLabel(this);
    lPeriodo->setObjectName(QStringLiteral("lPeriodo"));
    topo->addWidget(lMedico, 0, 1);
    topo->addWidget(cbMedicoAtual, 0, 2, 1, 2);
    topo->addWidget(lData, 1, 1);
    topo->addWidget(edtData, 1, 2);
    topo->addWidget(lPeriodo, 1, 3);
    v->addLayout(topo);

    auto* meio = new QHBoxLayout;
    // The thirteen columns are fixed; the rows are set by pinta() from the times found.
    dbgManut = new QTableWidget(0, 13, this);
    dbgManut->setObjectName(QStringLiteral("dbgManut"));
    dbgManut->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgManut->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgManut->verticalHeader()->hide();
    dbgManut->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    dbgManut->setMinimumSize(820, 420);
    meio->addWidget(dbgManut, 3);
    auto* lado = new QVBoxLayout;
    auto* lAt = new QLabel(QStringLiteral("Atendimento"), this);
    mAtendimento = new QPlainTextEdit(this);
    mAtendimento->setObjectName(QStringLiteral("mAtendimento"));
    mAtendimento->setReadOnly(true);
    lAt->setBuddy(mAtendimento);
    auto* lObs = new QLabel(QStringLiteral("Observações do Profissional"), this);
    mObsProfissional = new QPlainTextEdit(this);
    mObsProfissional->setObjectName(QStringLiteral("mObsProfissional"));
    mObsProfissional->setReadOnly(true);
    lObs->setBuddy(mObsProfissional);
    lado->addWidget(lAt);
    lado->addWidget(mAtendimento);
    lado->addWidget(lObs);
    lado->addWidget(mObsProfissional);
    meio->addLayout(lado, 1);
    v->addLayout(meio);

    auto* h = new QHBoxLayout;
    h->addStretch();
    bbFecha = new QPushButton(QStringLiteral("Fecha"), this);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    bbFecha->setAutoDefault(false);
    h->addWidget(bbFecha);
    v->addLayout(h);

    // Filled before the index signal is connected; otherwise the first entry added would already
    // trigger monta().
    for (const Agenda::Nome& n : Agenda::profissionaisAtivos(dm.dbTolvane()))
        cbMedicoAtual->addItem(n.nome, n.id);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    // This signal also fires for changes made from code, which is why defineContexto() blocks it.
    connect(cbMedicoAtual, &QComboBox::currentIndexChanged, this, [this] { monta(); });
    connect(edtData, &zk::grid::DateEdit::dateChanged, this, [this](const QDate& d) {
        // An invalid date, such as one still being typed, is ignored and the grid keeps the last
        // period loaded.
        if (d.isValid())
            monta();
    });
    connect(dbgManut, &QTableWidget::cellDoubleClicked, this, &TfrmAgendamentoSemanal::escolhe);

    // A provisional context, with today, the current professional and no patient, so the grid has
    // something to show from the start. A later defineContexto() replaces it entirely.
    Contexto ctx;
    ctx.data = QDate::currentDate();
    ctx.origem.chave.idMedico = dm.IdMedicoSel;
    defineContexto(ctx);
    Geral::CriaFundo(this);
}

// Keeps a copy of the appointment to be moved and positions the fields on it. The labels and m_ctx
// go on describing the origin while the user browses other professionals and weeks; only another
// call changes them.
void TfrmAgendamentoSemanal::defineContexto(const Contexto& ctx)
{
    m_ctx = ctx;
    lPaciente->setText(QStringLiteral("Paciente: ") + ctx.paciente.nome);
    lExame->setText(QStringLiteral("Exame: ") + ctx.paciente.exame + u'-' + ctx.origem.descExame);
    lOrigem->setText(QStringLiteral("Data: ") + ctx.data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ")
        + diaSemana(ctx.data) + QStringLiteral("    Horário: ") + ctx.horario);
    // Without the blockers each setter below could run monta() by itself, the first time with the
    // new professional and the old date. They last until the function returns, and the grid is
    // loaded once by the explicit call at the end.
    const QSignalBlocker b1(cbMedicoAtual);
    const QSignalBlocker b2(edtData);
    // The professional is looked up by id, then by name if the id is not listed, and finally the
    // first entry is taken.
    int i = cbMedicoAtual->findData(ctx.origem.chave.idMedico);
    if (i < 0)
        i = cbMedicoAtual->findText(ctx.profissional);
    cbMedicoAtual->setCurrentIndex(i < 0 ? 0 : i);
    edtData->setDate(ctx.data.isValid() ? ctx.data : QDate::currentDate());
    monta();
}

// Reloads everything the grid depends on and redraws it. It runs on each change of professional or
// valid date, and again from escolhe() so that the checks there use current data.
void TfrmAgendamentoSemanal::monta()
{
    const QDate data = edtData->date().isValid() ? edtData->date() : QDate::currentDate();
    m_periodo = Agenda::periodoSemanal(data);
    lPeriodo->setText(QStringLiteral(" de ") + m_periodo.inicial.toString(QStringLiteral("dd/MM/yyyy"))
        + QStringLiteral(" até ") + m_periodo.final.toString(QStringLiteral("dd/MM/yyyy")));
    // Cleared before the queries, so that after a failure the grid cannot show times or bookings
    // of the previous professional or period.
    m_horarios.clear();
    m_ocupados.clear();
    m_profissional.reset();
    const int idMedico = cbMedicoAtual->currentData().toInt();
    try {
        Geral::Aguarde(QStringLiteral("Processando dias... "));
        // Viewing a professional here also makes it the program's current one, even when it came
        // from defineContexto() and not from the user.
        if (idMedico > 0)
            m_dm.IdMedicoSel = idMedico;
        m_profissional = Agenda::profissional(m_dm.dbTolvane(), idMedico);
        m_horarios = Agenda::horariosSemanais(m_profissional ? m_profissional->intervalo : 0);
        for (const Agendamentos::Agendamento& a : Agendamentos::doPeriodo(
                 m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, idMedico, m_periodo.inicial, m_periodo.final)) {
            // Seconds are dropped, so an appointment at 10:10:30 belongs to the row "10:10".
            const QString hora = a.chave.dataHora.time().toString(QStringLiteral("HH:mm"));
            // The entry is a list because several appointments can share one day and hour; dica()
            // shows all of them.
            m_ocupados[chave(a.chave.dataHora.date(), hora)].push_back(a);
            // An appointment outside the regular times gets a row of its own, or it would be
            // invisible. With rows 10:00 and 10:15, one booked at 10:10 adds "10:10" at the end of
            // the list, not between them. Sunday bookings add no row, since that column shows no
            // times.
            if (a.chave.dataHora.date().dayOfWeek() != 7 && !m_horarios.contains(hora))
                m_horarios << hora;
        }
        Geral::Aguarde(QString());
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        // After the message the function carries on, so the panels and the grid are still redrawn
        // with whatever was loaded before the error.
        Dialogos::erro(QStringLiteral("Ocorreram erros ao processar a grade de horários.\r\r") + e.message());
    }
    // The text comes with carriage returns as line breaks; they are turned into line feeds for the
    // text box.
    mAtendimento->setPlainText(
        m_profissional ? Agenda::textoAtendimento(*m_profissional).replace(u'\r', u'\n') : QString());
    mObsProfissional->setPlainText(m_profissional ? m_profissional->obs : QString());
    pinta();
}

bool TfrmAgendamentoSemanal::ocupado(const QDate& data, const QString& hora) const
{
    return m_ocupados.contains(chave(data, hora));
}

// Gives one block of lines per appointment in the slot, with an empty line between blocks. A free
// slot gives an empty text.
QString TfrmAgendamentoSemanal::dica(const QDate& data, const QString& hora) const
{
    QStringList linhas;
    for (const Agendamentos::Agendamento& a : m_ocupados.value(chave(data, hora))) {
        if (!linhas.isEmpty())
            linhas << QString();
        linhas << QStringLiteral("Horario: ") + hora << QStringLiteral("Exame: ") + a.codigoExame + u'-' + a.descExame
               << QString() << QStringLiteral("Paciente: ") + a.paciente.nome
               << QStringLiteral("Telefone: ") + a.paciente.telefone << QString() << QStringLiteral("Obs: ") + a.obs;
    }
    return linhas.join(u'\n');
}

// Draws m_horarios by thirteen days from the data monta() left in the members, without querying
// anything. The table owns its items: setRowCount() deletes those of removed rows and setItem()
// deletes the one it replaces.
void TfrmAgendamentoSemanal::pinta()
{
    QStringList titulos;
    // Each heading has the weekday above its day and month; column 8, for instance, is "TER" with
    // the date eight days after the start. Sunday has no date.
    for (int i = 0; i < 13; ++i)
        titulos << (i == kDomingo
                ? QStringLiteral("DOM")
                : QString::fromLatin1(kTitulos[i]) + u'\n' + Geral::RetornaDiaMes(m_periodo.inicial.addDays(i)));
    dbgManut->setHorizontalHeaderLabels(titulos);
    dbgManut->setRowCount(m_horarios.size());
    const QString dias = m_profissional ? m_profissional->dias : QString();
    // Despite its name this is the date in the field, not necessarily today. If the field is
    // invalid, no column matches it.
    const QDate hoje = edtData->date();
    const QColor teal(0x00, 0x80, 0x80), cinza(0xF3, 0xF3, 0xF3);
    for (int r = 0; r < m_horarios.size(); ++r)
        for (int col = 0; col < 13; ++col) {
            const QDate d = m_periodo.inicial.addDays(col);
            auto* item = new QTableWidgetItem(col == kDomingo ? QString() : m_horarios[r]);
            item->setTextAlignment(Qt::AlignCenter);
            // The first matching case wins: Sunday, then occupied, then the chosen date, then a
            // day the professional works, then the rest. A booking on the chosen date is therefore
            // red, and the chosen date looks the same whether or not the professional works that
            // day.
            if (col == kDomingo) {
                item->setBackground(Qt::black);
                item->setForeground(Qt::white);
            } else if (ocupado(d, m_horarios[r])) {
                item->setBackground(QColor(0xC0, 0, 0));
                item->setForeground(Qt::white);
            } else if (d == hoje) {
                item->setBackground(QColor(0xFF, 0xFF, 0xD7));
                item->setForeground(Qt::black);
            } else if (dias.contains(QLatin1String(kTitulos[col]))) {
                // The text colour is derived from teal and the grey background by TextoLegivel(),
                // so a change of the grey has to be made in both places through cinza.
                item->setBackground(cinza);
                item->setForeground(Geral::TextoLegivel(teal, { cinza }));
            } else {
                item->setBackground(Qt::white);
                item->setForeground(Qt::black);
            }
            dbgManut->setItem(r, col, item);
        }
}

// Handles a chosen cell from the mouse or the keyboard. Refusals and a declined confirmation leave
// the dialog open; once confirmed, it closes whether or not the move succeeds.
void TfrmAgendamentoSemanal::escolhe(int linha, int coluna)
{
    if (linha < 0 || linha >= m_horarios.size() || coluna < 0 || coluna >= 13)
        return;
    // Bookings may have changed since the grid was drawn, so it is reloaded before the checks and
    // the hint.
    monta();
    if (coluna == kDomingo) {
        Dialogos::erro(QStringLiteral("Agendamento não pode ser feito no domingo."));
        return;
    }
    // If the professional could not be loaded, the list of days is empty and every weekday is
    // refused by the test below.
    const QString dias = m_profissional ? m_profissional->dias : QString();
    if (!dias.contains(QLatin1String(kTitulos[coluna]))) {
        Dialogos::erro(QStringLiteral("O médico selecionado não atende nesse dia"));
        return;
    }
    // The column is the day offset: column 9 is nine days after the start, the Wednesday of the
    // second week when the period starts on a Monday.
    const QDate destino = m_periodo.inicial.addDays(coluna);
    const QString hora = m_horarios.value(linha);
    // An occupied time is not refused: the hint shows who is booked there.
    dbgManut->setToolTip(dica(destino, hora));
    if (!confirmaRemarcacao(destino, hora))
        return;
    // Accepted means the appointment was moved. A failed move has shown its message already and
    // ends as Rejected, the same result as closing the dialog.
    done(remarca(destino, hora) ? QDialog::Accepted : QDialog::Rejected);
}

// The old slot is taken from m_ctx and the new one from the parameters and the professional now
// selected. exec() blocks until the user answers, so the notice can live on the stack.
bool TfrmAgendamentoSemanal::confirmaRemarcacao(const QDate& data, const QString& hora)
{
    TfrmRemarcacaoAviso aviso(m_ctx.paciente.nome, m_ctx.paciente.exame, cbMedicoAtual->currentText(),
        m_ctx.data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") + diaSemana(m_ctx.data)
            + QStringLiteral(" - ") + m_ctx.horario,
        data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") + diaSemana(data) + QStringLiteral(" - ")
            + hora,
        this);
    return aviso.exec() == QDialog::Accepted;
}

// Moves the appointment held in m_ctx to the professional now selected, who may differ from the
// original one. It asks nothing itself: escolhe() has to check the day and get the confirmation
// first.
bool TfrmAgendamentoSemanal::remarca(const QDate& data, const QString& hora)
{
    Agendamentos::Destino d;
    d.idEmpresa = m_dm.sessao().IdEmpresaSel;
    d.idMedico = cbMedicoAtual->currentData().toInt();
    // Parses the row text back into a time, using the same format that produced it for booked
    // rows; "08:30" becomes 08:30:00.
    d.dataHora = QDateTime(data, QTime::fromString(hora, QStringLiteral("HH:mm")));
    d.idUsuario = m_dm.sessao().IdUsuarioSel;
    try {
        Geral::Aguarde(QStringLiteral("Processando a remarcação..."));
        Agendamentos::remarca(m_dm.dbTolvane(), m_ctx.origem, d, m_ctx.paciente);
        Geral::Aguarde(QString());
        return true;
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(QStringLiteral("Ocorreram erros na remarcação. Tente novamente. \rPersistindo o erro consulte "
                                      "o administrador do sistema.\r\r")
            + e.message());
        return false;
    }
}

// Enter advances through the fields and Escape goes back, so neither reaches QDialog, where Escape
// would close the window.
void TfrmAgendamentoSemanal::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // With a current cell in the grid, Enter does the same as a double click. The return
        // matters because escolhe() may already have closed the dialog, and the focus should not
        // move on afterwards.
        if (focusWidget() == dbgManut && dbgManut->currentItem()) {
            escolhe(dbgManut->currentRow(), dbgManut->currentColumn());
            return;
        }
        focusNextChild();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        focusPreviousChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Only displays the texts it is given and changes no data; the answer is the dialog result alone.
TfrmRemarcacaoAviso::TfrmRemarcacaoAviso(const QString& paciente, const QString& exame, const QString& profissional,
    const QString& origem, const QString& destino, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmRemarcacaoAviso"));
    setWindowTitle(QStringLiteral("REMARCAÇÃO DE EXAMES"));
    auto* v = new QVBoxLayout(this);
    // Each call appends one label to the layout, so the order of the calls below is the order on
    // screen. Bold marks the two headings that separate the slot being cancelled from the new one.
    auto linha = [&](const QString& texto, const char* nome, bool negrito = false) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(QString::fromLatin1(nome));
        if (negrito) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        v->addWidget(l);
    };
    linha(QStringLiteral("  Paciente: ") + paciente, "lPaciente");
    linha(QStringLiteral("  Exame: ") + exame, "lExame");
    linha(QStringLiteral("  Profissional: ") + profissional, "lProfissional");
    linha(QStringLiteral("C A N C E L A R     O   AGENDAMENTO ABAIXO"), "lCancelar", true);
    linha(origem, "lOrigem");
    linha(QStringLiteral("E     R E M A R C A R    PARA O NOVO AGENDAMENTO SEGUINTE"), "lRemarcar", true);
    linha(destino, "lDestino");
    auto* h = new QHBoxLayout;
    bbConfirmar = new QPushButton(QStringLiteral("&Confirmar"), this);
    bbConfirmar->setObjectName(QStringLiteral("bbConfirmar"));
    bbFecha = new QPushButton(QStringLiteral("Fecha"), this);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    h->addStretch();
    h->addWidget(bbConfirmar);
    h->addWidget(bbFecha);
    v->addLayout(h);
    // Accepted, the value confirmaRemarcacao() tests for, comes from this button; "Fecha" or
    // closing the window gives Rejected and the appointment stays where it is.
    connect(bbConfirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    Geral::CriaFundo(this);
}
