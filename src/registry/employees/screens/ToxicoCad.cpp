/*
 * Edits one employee's toxicological exam in a dialog and passes the result to two callbacks,
 * without touching the database itself. The constructor fills the fields from the exam it
 * receives, exame() reads them back into a new one, and grava() runs the check and then the save
 * on that copy. The dialog ends as accepted only when both steps went through; after a reported
 * error it stays open with what was typed.
 */
#include "registry/employees/screens/ToxicoCad.h"

#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "platform/common/Error.h"
#include "platform/grid/DateEdit.h"
#include "registry/clients/CadastrosClientes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace T = ToxicologicoEmpregado;

// The exam is copied into the fields and the caller's object is not changed. Its idCodigo has no
// field: it is kept aside and put back by exame(), so the save knows which record it concerns.
TfrmToxicoCad::TfrmToxicoCad(const Exame& exame, Checagem checa, Gravacao grava, QWidget* parent)
    : QDialog(parent)
    , m_idCodigo(exame.idCodigo)
    , m_checa(std::move(checa))
    , m_grava(std::move(grava))
{
    setObjectName(QStringLiteral("frmToxicoCad"));
    setWindowTitle(QStringLiteral("Manutenção do Toxicológico"));
    auto* v = new QVBoxLayout(this);
    pEmpregado = new QLabel(this);
    pEmpregado->setObjectName(QStringLiteral("pEmpregado"));
    v->addWidget(pEmpregado);

    auto* f = new QFormLayout;
    dbeDataExame = new zk::grid::DateEdit(this);
    dbeDataExame->setObjectName(QStringLiteral("dbeDataExame"));
    dbeDataExame->setDate(exame.data);
    f->addRow(QStringLiteral("Data do Exame"), dbeDataExame);
    dbeCNPJLab = new QLineEdit(exame.cnpjLaboratorio, this);
    dbeCNPJLab->setObjectName(QStringLiteral("dbeCNPJLab"));
    // Length and validator only limit what can be typed. A shorter CNPJ, or none, still reaches
    // the check callback.
    dbeCNPJLab->setMaxLength(14);
    // Digits and letters, raised to upper case: new CNPJs are alphanumeric.
    dbeCNPJLab->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Za-z]{0,14}")), dbeCNPJLab));
    // setText moves the cursor to the end, so its position is put back; otherwise a letter typed
    // in the middle would throw the next one to the end. textEdited fires only for the operator's
    // typing, so setText does not call this again.
    connect(dbeCNPJLab, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = dbeCNPJLab->cursorPosition();
        dbeCNPJLab->setText(t.toUpper());
        dbeCNPJLab->setCursorPosition(pos);
    });
    f->addRow(QStringLiteral("CNPJ do Laboratório responsãvel pela realização:"), dbeCNPJLab);
    meCodigo = new QLineEdit(this);
    meCodigo->setObjectName(QStringLiteral("meCodigo"));
    // The mask raises letters to upper case and supplies the hyphen itself, so a code kept as
    // AB123456789 shows as AB-123456789.
    meCodigo->setInputMask(QStringLiteral(">AA-999999999;_"));
    meCodigo->setText(exame.codigo);
    f->addRow(QStringLiteral("Código do Exame Toxicológico (AA-999999999)"), meCodigo);
    dbeMedico = new QLineEdit(exame.medico, this);
    dbeMedico->setObjectName(QStringLiteral("dbeMedico"));
    dbeMedico->setMaxLength(70);
    connect(dbeMedico, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = dbeMedico->cursorPosition();
        dbeMedico->setText(t.toUpper());
        dbeMedico->setCursorPosition(pos);
    });
    f->addRow(QStringLiteral("Nome do médico"), dbeMedico);
    v->addLayout(f);

    auto* crm = new QGroupBox(QStringLiteral("CRM"), this);
    auto* cf = new QFormLayout(crm);
    dbeCRM = new QLineEdit(exame.crm, crm);
    dbeCRM->setObjectName(QStringLiteral("dbeCRM"));
    dbeCRM->setMaxLength(10);
    cf->addRow(QStringLiteral("Número CRM"), dbeCRM);
    dbcbUF = new QComboBox(crm);
    dbcbUF->setObjectName(QStringLiteral("dbcbUF"));
    QStringList ufs = CadastrosClientes::estados();
    ufs.sort();
    // The blank entry goes in after the sort so that it is row 0. A state that is not in the list
    // gives -1 from findText, which qMax turns into that blank row.
    dbcbUF->addItem(QString());
    dbcbUF->addItems(ufs);
    dbcbUF->setCurrentIndex(qMax(0, dbcbUF->findText(exame.uf)));
    cf->addRow(QStringLiteral("UF"), dbcbUF);
    cf->addRow(new QLabel(QStringLiteral("Preenchimento obrigatório, exceto se o endereço\ndo trabalhador em S-2200 ou "
                                         "S-2205 vigente na\nData do Exame for no exterior."),
        crm));
    v->addWidget(crm);

    auto* b = new QHBoxLayout;
    bbGrava = new QPushButton(QStringLiteral("&Grava"), this);
    bbGrava->setObjectName(QStringLiteral("bbGrava"));
    bbCancela = new QPushButton(QStringLiteral("&Cancela"), this);
    bbCancela->setObjectName(QStringLiteral("bbCancela"));
    bbFecha = new QPushButton(QStringLiteral("Fecha"), this);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    b->addStretch();
    for (QPushButton* p : { bbGrava, bbCancela, bbFecha }) {
        // Without auto-default a focused button lets Enter pass to keyPressEvent, which alone
        // decides what the key does.
        p->setAutoDefault(false);
        b->addWidget(p);
    }
    v->addLayout(b);
    connect(bbGrava, &QPushButton::clicked, this, &TfrmToxicoCad::grava);
    connect(bbCancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    Geral::CriaFundo(this);
    dbeDataExame->setFocus();
}

TfrmToxicoCad::~TfrmToxicoCad() = default;

TfrmToxicoCad::Exame TfrmToxicoCad::exame() const
{
    Exame e;
    e.idCodigo = m_idCodigo;
    // A blank date field becomes a null QDate, which the callbacks must expect.
    e.data = dbeDataExame->isBlank() ? QDate() : dbeDataExame->date();
    e.cnpjLaboratorio = dbeCNPJLab->text().trimmed();
    // The hyphen is shown, not kept.
    QString codigo = meCodigo->text();
    if (codigo.size() > 2 && codigo[2] == u'-')
        codigo.remove(2, 1);
    e.codigo = codigo.trimmed();
    // Raised again here because the textEdited handler never sees a name that was loaded and left
    // untouched.
    e.medico = dbeMedico->text().trimmed().toUpper();
    e.crm = dbeCRM->text().trimmed();
    e.uf = dbcbUF->currentText();
    return e;
}

// Maps the column named by a validation error to its field. Any other name gives the date field,
// so the result is never null and grava() can focus it directly.
QWidget* TfrmToxicoCad::campo(const QString& coluna) const
{
    if (coluna == u"TOXICOLOGICO_CNPJLAB")
        return dbeCNPJLab;
    if (coluna == u"TOXICOLOGICO_CODSEQEXAME")
        return meCodigo;
    if (coluna == u"TOXICOLOGICO_NMMED")
        return dbeMedico;
    return dbeDataExame;
}

void TfrmToxicoCad::grava()
{
    const Exame e = exame();
    try {
        // An empty callback is skipped, so a form without a check goes straight to saving.
        if (m_checa)
            m_checa(e);
    } catch (const zk::ValidationError& x) {
        Dialogos::erro(x.message());
        campo(x.field())->setFocus();
        return;
    }
    // A validation error from the save shows its own text, while other zk errors show one fixed
    // message and return the focus to the date.
    try {
        if (m_grava)
            m_grava(e);
    } catch (const zk::ValidationError& x) {
        // Another desk moved the event on meanwhile.
        Dialogos::erro(x.message());
        return;
    } catch (const zk::Error&) {
        Dialogos::erro(T::kErroGravacao);
        dbeDataExame->setFocus();
        return;
    }
    accept();
}

void TfrmToxicoCad::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter presses the focused button and elsewhere moves on to the next field, so the
        // operator can fill the form with Enter alone.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget()))
            b->click();
        else
            focusNextPrevChild(true);
        return;
    }
    // Esc steps back one field, from the doctor's name to the exam code for instance. Left to
    // QDialog it would reject the dialog and lose what was typed.
    if (e->key() == Qt::Key_Escape) {
        focusNextPrevChild(false);
        return;
    }
    QDialog::keyPressEvent(e);
}
