/*
 * Fills a booking form from a slot and its optional appointment, then saves it, moves it or looks
 * patients up. The constructor builds the fields and loads a default slot; defineContexto replaces
 * that slot and resets each field. Both confirma and remarca read the typed values through
 * paciente and take the slot from m_ctx, so the context has to be set before either runs. The
 * dialog result is how the caller learns the outcome: Accepted after a save or a completed move,
 * Rejected otherwise.
 */
#include "scheduling/screens/EmpregadoClinicaMedica.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "core/screens/RegistryScreen.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesContratos.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "platform/common/Error.h"
#include "scheduling/screens/AgendamentoSemanal.h"
#include "scheduling/screens/EmpregadoClinicaMedicaCons.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Adds one caption and value pair to the header grid and returns the value label, which is the
// part defineContexto fills later. Both labels belong to pai, so the returned pointer lives as
// long as the dialog.
QLabel* rotulo(QWidget* pai, QGridLayout* g, int linha, const QString& texto, const char* nome)
{
    auto* t = new QLabel(texto, pai);
    auto* v = new QLabel(pai);
    v->setObjectName(QString::fromLatin1(nome));
    // The value starts empty; the minimum width keeps the column from collapsing until a text
    // arrives.
    v->setMinimumWidth(260);
    t->setBuddy(v);
    g->addWidget(t, linha, 0);
    g->addWidget(v, linha, 1);
    return v;
}

} // namespace

// Every widget has to exist before defineContexto is called near the end, because that method
// writes to the labels, the fields and bbRemarcar without null checks.
TfrmEmpregadoClinicaMedica::TfrmEmpregadoClinicaMedica(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    auto* teclas = NavegacaoTeclas::instalaNaJanela(this);
    setObjectName(QStringLiteral("TfrmEmpregadoClinicaMedica"));
    setWindowTitle(QStringLiteral("Agendamento Clínica Médica"));
    auto* v = new QVBoxLayout(this);

    auto* cab = new QGridLayout;
    lData = rotulo(this, cab, 0, QStringLiteral("Data:"), "lData");
    lHorario = rotulo(this, cab, 1, QStringLiteral("Horário:"), "lHorario");
    lProfissional = rotulo(this, cab, 2, QStringLiteral("Profissional:"), "lProfissional");
    lUsuarioAnterior = rotulo(this, cab, 3, QStringLiteral("Usuário Anterior:"), "lUsuarioAnterior");
    lUsuarioAtual = rotulo(this, cab, 4, QStringLiteral("Usuário Atual:"), "lUsuarioAtual");
    v->addLayout(cab);

    auto* area = new QWidget(this);
    v->addWidget(area);
    Formulario f(area, dm.dbTolvane());
    dbeNome = f.text({ .name = QStringLiteral("dbeNome"),
        .label = QStringLiteral("Paciente"),
        .length = 80,
        .letters = zk::grid::Case::Upper });
    f.newRow();
    dbeTelefone = f.text({ .name = QStringLiteral("dbeTelefone"), .label = QStringLiteral("Telefone"), .length = 30 });
    f.newRow();
    // The item data, not the position, is what paciente reads: 1 for the first entry and 2 for
    // "Retorno". defineContexto selects by position, so the order here and its index test must
    // change together.
    cbTipo = f.options({ .name = QStringLiteral("cbTipo"), .label = QStringLiteral("Tipo") },
        { { QStringLiteral("1ª Consulta"), 1 }, { QStringLiteral("Retorno"), 2 } });
    f.newRow();
    auto* convenio = f.lookup(
        { .name = QStringLiteral("dbeConvenio"), .label = QStringLiteral("Convenio"), .length = 6, .digits = true },
        { .button = QStringLiteral("bbConvenio"),
            .description = QStringLiteral("lConvenio"),
            .describe = [this](const QString& codigo) -> std::optional<QString> {
                // The agreement is looked up within the selected company. A code that is not found
                // gives nullopt, which is kept distinct from a description that is merely blank.
                const Geral::Linha l
                    = Geral::RetornaRazaoConvenio(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, codigo.toInt());
                if (!l.achou())
                    return std::nullopt;
                return l.texto().trimmed();
            },
            .pick = [this] { return escolheConvenio(); },
            .unknown = QStringLiteral("Convenio não cadastrado"),
            .rightArrowPicks = true });
    dbeConvenio = convenio->code();
    lConvenio = convenio->description();
    bbConvenio = convenio->button();
    lConvenio->setMinimumWidth(300);
    f.newRow();
    auto* exame = f.lookup({ .name = QStringLiteral("dbeExame"),
                               .label = QStringLiteral("Exame"),
                               .length = 3,
                               .letters = zk::grid::Case::Upper },
        { .button = QStringLiteral("bbExame"),
            .description = QStringLiteral("lExame"),
            .describe = [this](const QString& codigo) -> std::optional<QString> {
                const QString d = Geral::RetornaDescExameCompl(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, codigo);
                // This lookup returns plain text, so an empty description is the only sign of an
                // unknown exam.
                if (d.isEmpty())
                    return std::nullopt;
                return d.trimmed();
            },
            .pick = [this] { return escolheExame(); },
            .unknown = QStringLiteral("Exame não cadastrado"),
            .rightArrowPicks = true });
    dbeExame = exame->code();
    lExame = exame->description();
    bbExame = exame->button();
    lExame->setMinimumWidth(300);
    f.newRow();
    dbmObs = f.memo({ .name = QStringLiteral("dbmObs"), .label = QStringLiteral("OBS") }, 4);
    dbmObs->setMinimumWidth(420);
    auto* dica = new QLabel(QStringLiteral("Ctrl+Enter (insere linha)"), this);
    dica->setObjectName(QStringLiteral("lDicaObs"));
    v->addWidget(dica);

    auto* h = new QHBoxLayout;
    bbConfirma = botaoBarra(this, h, "bbConfirma", QStringLiteral("&Confirma"));
    bbRemarcar = botaoBarra(this, h, "bbRemarcar", QStringLiteral("&Remarcar"));
    bbConsultar = botaoBarra(this, h, "bbConsultar", QStringLiteral("&Consultar"));
    h->addStretch();
    bbFecha = botaoBarra(this, h, "bbFecha", QStringLiteral("Fecha"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    v->addLayout(h);
    connect(bbConfirma, &QPushButton::clicked, this, [this] { confirma(); });
    connect(bbRemarcar, &QPushButton::clicked, this, [this] { remarca(); });
    connect(bbConsultar, &QPushButton::clicked, this, [this] {
        // The lookup lives on the stack and runs modally, so it is gone when the click ends and
        // nothing from it flows back into the fields.
        TfrmEmpregadoClinicaMedicaCons t(m_dm, this);
        t.exec();
    });
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    teclas->inclui(dbmObs); // Enter moves on from the observations too

    // A usable slot for a screen opened without a context: the selected professional, today, 07:00
    // and no appointment. A caller that knows the slot calls defineContexto again and overwrites
    // all of it.
    Contexto ctx;
    ctx.idMedico = dm.IdMedicoSel;
    ctx.profissional = Geral::RetornaNomeMedico(dm.dbTolvane(), dm.IdMedicoSel).trimmed();
    ctx.data = QDate::currentDate();
    ctx.horario = QStringLiteral("07:00");
    defineContexto(ctx);
    Geral::CriaFundo(this);
}

TfrmEmpregadoClinicaMedica::~TfrmEmpregadoClinicaMedica() = default;

// Can be called repeatedly. Each call rewrites all the fields, so anything typed and not saved is
// lost.
void TfrmEmpregadoClinicaMedica::defineContexto(const Contexto& ctx)
{
    m_ctx = ctx;
    auto& c = m_dm.dbTolvane();
    lData->setText(ctx.data.toString(QStringLiteral("dd/MM/yyyy")));
    lHorario->setText(ctx.horario);
    lProfissional->setText(ctx.profissional);
    lUsuarioAtual->setText(Geral::RetornaNomeUsuario(c, m_dm.sessao().IdUsuarioSel).trimmed());
    // The presence of an appointment is what separates editing from booking: it shows bbRemarcar,
    // fills the previous user and, through m_ctx, reaches the save.
    const bool existe = ctx.agendamento.has_value();
    bbRemarcar->setVisible(existe);
    // For a free slot this stays default-constructed, which clears the name, phone, agreement,
    // exam and notes left by an earlier context.
    Agendamentos::Paciente p;
    if (existe) {
        p = ctx.agendamento->paciente;
        // An appointment may come without its patient row. The exam then comes from the
        // appointment itself and the type is preset to 2, so the combo shows "Retorno"; the
        // remaining fields keep the values found in paciente.
        if (!ctx.agendamento->temPaciente) {
            p.exame = ctx.agendamento->codigoExame;
            p.consultaRetorno = 2;
        }
        lUsuarioAnterior->setText(Geral::RetornaNomeUsuario(c, ctx.agendamento->idUsuarioPaciente).trimmed());
    } else {
        lUsuarioAnterior->clear();
    }
    dbeNome->setText(p.nome);
    dbeTelefone->setText(p.telefone);
    // Only 2 selects "Retorno" at index 1; 1 or any other stored value falls back to "1ª Consulta"
    // at index 0.
    cbTipo->setCurrentIndex(p.consultaRetorno == 2 ? 1 : 0);
    // No agreement is shown as an empty field rather than "0". paciente turns the empty text back
    // into 0, so the absence survives a load and a save.
    dbeConvenio->setText(p.idConvenio > 0 ? QString::number(p.idConvenio) : QString());
    dbeExame->setText(p.exame);
    dbmObs->setPlainText(p.obs);
    dbeNome->setFocus();
}

// Builds a fresh record from the widgets alone and validates nothing; the checks happen when
// confirma hands it to Agendamentos::grava.
Agendamentos::Paciente TfrmEmpregadoClinicaMedica::paciente() const
{
    Agendamentos::Paciente p;
    p.nome = dbeNome->text().trimmed();
    p.telefone = dbeTelefone->text().trimmed();
    p.consultaRetorno = cbTipo->currentData().toInt();
    // The field takes at most six digits, so the number fits an int; empty text converts to 0,
    // meaning no agreement.
    p.idConvenio = dbeConvenio->text().trimmed().toInt();
    p.exame = dbeExame->text().trimmed();
    // Unlike the one-line fields, the notes are not trimmed, so leading spaces and blank lines are
    // kept.
    p.obs = dbmObs->toPlainText();
    return p;
}

// Joins the typed patient, the slot in m_ctx and the session's company and user into one save.
// Every failure path returns false before accept, so the dialog stays open with its fields
// untouched.
bool TfrmEmpregadoClinicaMedica::confirma()
{
    const Agendamentos::Paciente p = paciente();
    Agendamentos::Destino d;
    d.idEmpresa = m_dm.sessao().IdEmpresaSel;
    d.idMedico = m_ctx.idMedico;
    // The slot time is text and must be two-digit hours and minutes: "07:00" on the context date
    // becomes that day at seven.
    d.dataHora = QDateTime(m_ctx.data, QTime::fromString(m_ctx.horario, QStringLiteral("HH:mm")));
    d.idUsuario = m_dm.sessao().IdUsuarioSel;
    try {
        // The optional appointment goes along as it is: empty for a free slot, filled when an
        // existing booking is being edited.
        Agendamentos::grava(m_dm.dbTolvane(), d, p, m_ctx.agendamento);
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message(), e.title());
        if (e.field() == u"NOME")
            dbeNome->setFocus();
        else if (e.field() == u"ID_EXAME")
            dbeExame->setFocus();
        else if (e.field() == u"ID_CONVENIO")
            dbeConvenio->setFocus();
        return false;
    } catch (const zk::ConflictError& e) {
        Dialogos::erro(e.message());
        return false;
    } catch (const zk::Error& e) {
        Dialogos::erro(QStringLiteral("Ocorreram erros. Tente novamente. \rPersistindo o erro consulte o "
                                      "administrador do sistema\r\r")
            + e.message());
        return false;
    }
    accept();
    return true;
}

// Passes the current field values, not the stored ones, so edits made before the move travel with
// it.
void TfrmEmpregadoClinicaMedica::remarca()
{
    if (!m_ctx.agendamento)
        return;
    TfrmAgendamentoSemanal t(m_dm, this);
    TfrmAgendamentoSemanal::Contexto s;
    // The dereference relies on the check at the top; the button is hidden without an appointment,
    // but the method is public and can be called directly.
    s.origem = *m_ctx.agendamento;
    s.paciente = paciente();
    s.profissional = m_ctx.profissional;
    s.data = m_ctx.data;
    s.horario = m_ctx.horario;
    t.defineContexto(s);
    const int r = t.exec();
    // The move, done or not, ends this booking: back to the day agenda.
    done(r == QDialog::Accepted ? QDialog::Accepted : QDialog::Rejected);
}

QString TfrmEmpregadoClinicaMedica::escolheConvenio()
{
    // A cancelled choice becomes 0 and then an empty string, so the lookup field never receives
    // "0" as a code.
    const int id = RegistryScreen::escolhe(Chaves::ConvenioCad, this).value_or(0);
    return id > 0 ? QString::number(id) : QString();
}

QString TfrmEmpregadoClinicaMedica::escolheExame()
{
    return RegistryScreen::escolhe(Chaves::TiposExames, this).value_or(QString()).trimmed();
}
