/*
 * Shows one company row in bound boxes and lets the user alter it under an explicit edit state.
 * The dataset's state drives everything: each change of it refreshes the buttons, and the actions
 * and the closing of the window test it before doing anything. The row is loaded at the first
 * showing, changed after Altera(), and then either written by Grava() or restored by Cancela().
 * Validation on saving is left to EmpresaRegras, whose exceptions decide which message is shown
 * and which widget gets the focus. A successful save also refreshes the session when the row is
 * the selected company.
 */
#include "admin/screens/EmpresaCad.h"

#include "admin/EmpresaRegras.h"
#include "admin/screens/TelasEmpresa.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralSistema.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/grid/FieldBinder.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using zk::data::DataSet;

// Binds the boxes to a dataset that is still closed; no company row is read until the window is
// shown.
TfrmEmpresaCad::TfrmEmpresaCad(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setWindowTitle(QStringLiteral("Cadastro de Empresa"));
    m_ds = new DataSet(dm.dbTolvane(), this);
    // ID_EMPRESA is given as the key column that identifies the row in CLINICA.
    m_ds->setTable(QStringLiteral("CLINICA"), { QStringLiteral("ID_EMPRESA") });
    m_binder = new zk::grid::FieldBinder(m_ds, this);

    auto* v = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Cadastro de Empresa"), this);
    titulo->setObjectName(QStringLiteral("lTitulo"));
    v->addWidget(titulo);
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("pnEmpresa"));
    v->addWidget(area);
    using zk::grid::Case;
    Formulario f(*m_binder, area, dm.dbTolvane(), QStringLiteral("CLINICA"), 2);
    dbeRazaoSocial = f.text({ .name = "dbeRazaoSocial",
        .column = "RAZAO_SOCIAL",
        .label = "Razão Social",
        .length = 60,
        .letters = Case::Upper,
        .span = 2 });
    f.text({ .name = "dbeFantasia",
        .column = "FANTASIA",
        .label = "Fantasia",
        .length = 60,
        .letters = Case::Upper,
        .span = 2 });
    // As many characters as the column holds (masked or alphanumeric forms).
    dbeCNPJ
        = f.text({ .name = "dbeCNPJ", .column = "CNPJ_CPF", .label = "CNPJ", .length = 18, .letters = Case::Upper });
    f.text({ .name = "dbeTelefone", .column = "TELEFONE", .label = "Telefone", .length = 40, .letters = Case::Upper });
    f.endereco({ .cep = { .name = "dbeCEP", .column = "CEP", .label = "CEP" },
        .logradouro = { .name = "dbeEndereco",
            .column = "ENDERECO",
            .label = "Endereço",
            .length = 100,
            .letters = Case::Upper,
            .span = 2 },
        .bairro = { .name = "dbeBairro", .column = "BAIRRO", .label = "Bairro", .length = 50, .letters = Case::Upper },
        .cidade = { .name = "dbeCidade", .column = "CIDADE", .label = "Cidade", .span = 2 },
        .estado = { .name = "dbeEstado", .column = "ESTADO", .label = "Estado" },
        .escolheCidade
        = [this](const QString& uf) { return QString::number(TelasEmpresa::escolheCidade(m_dm, uf, this)); },
        .setaDireitaEscolheCidade = true });
    f.text({ .name = "dbeContato", .column = "CONTATO", .label = "Contato", .length = 20, .letters = Case::Upper });
    f.text({ .name = "dbeEmail", .column = "E_MAIL", .label = "E-Mail", .length = 50 });
    f.text({ .name = "dbeHomePage", .column = "HOME_PAGE", .label = "Home Page", .length = 60, .span = 2 });

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    bbAltera = new QPushButton(QStringLiteral("&Altera"), this);
    bbAltera->setObjectName(QStringLiteral("bbAltera"));
    bbGrava = new QPushButton(QStringLiteral("&Grava"), this);
    bbGrava->setObjectName(QStringLiteral("bbGrava"));
    bbCancela = new QPushButton(QStringLiteral("&Cancela"), this);
    bbCancela->setObjectName(QStringLiteral("bbCancela"));
    auto* fecha = new QPushButton(QStringLiteral("Fechar"), this);
    fecha->setObjectName(QStringLiteral("LMDButton1"));
    fecha->setToolTip(QStringLiteral("Fecha"));
    for (QPushButton* b : { bbAltera, bbGrava, bbCancela, fecha }) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    botoes->addStretch();
    v->addLayout(botoes);

    connect(bbAltera, &QPushButton::clicked, this, &TfrmEmpresaCad::Altera);
    connect(bbGrava, &QPushButton::clicked, this, &TfrmEmpresaCad::Grava);
    connect(bbCancela, &QPushButton::clicked, this, &TfrmEmpresaCad::Cancela);
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
    // Checks the CNPJ when its box is left, but only during editing and only if something was
    // typed, so that merely looking at a row raises no message. An empty box is not reported here.
    // A refused number brings the focus back to the box.
    connect(dbeCNPJ, &QLineEdit::editingFinished, this, [this] {
        if (!editando() || dbeCNPJ->text().trimmed().isEmpty())
            return;
        const QString m = EmpresaRegras::verificaCNPJ(dbeCNPJ->text());
        if (!m.isEmpty()) {
            Dialogos::erro(m);
            dbeCNPJ->setFocus();
        }
    });
    // Keeps the buttons in step with the dataset whichever code changes its state, so the actions
    // need not call estado() themselves.
    connect(m_ds, &DataSet::stateChanged, this, [this] { estado(); });
    NavegacaoTeclas::instala(this);
    Geral::CriaFundo(this);
    // The dataset is closed at this point, so all three action buttons start disabled; only
    // closing is possible until carrega() succeeds.
    estado();
}

// The one test of pending changes, shared by the buttons, the actions and done().
bool TfrmEmpresaCad::editando() const
{
    return m_ds->state() == DataSet::State::Edit || m_ds->state() == DataSet::State::Insert;
}

// Loads only while the dataset is closed. Showing the window again keeps the loaded row, whereas a
// load that failed to open it is tried again.
void TfrmEmpresaCad::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Geral::Retira3D(this);
    if (!m_ds->isOpen())
        carrega();
}

void TfrmEmpresaCad::carrega()
{
    try {
        // NomeCampo is joined into the SQL as it stands, giving "ORDER BY RAZAO_SOCIAL", so it
        // must hold a column name and never typed text. The order also chooses the row: first()
        // stops at the lowest name, and that is the one altered.
        m_ds->setSql(QStringLiteral("SELECT * FROM CLINICA ORDER BY ") + NomeCampo);
        m_ds->open();
        m_ds->first();
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    // Also reached after a failed load, so the buttons match a dataset that did not open.
    estado();
}

// Altera needs a loaded row and no edit in progress; Grava and Cancela are enabled only during
// one. The two groups are therefore never enabled together.
void TfrmEmpresaCad::estado()
{
    const bool ed = editando();
    bbAltera->setEnabled(!ed && m_ds->isOpen() && !m_ds->isEmpty());
    bbGrava->setEnabled(ed);
    bbCancela->setEnabled(ed);
}

// Repeats the conditions of the button because the method is public and can be called without it.
void TfrmEmpresaCad::Altera()
{
    if (editando() || !m_ds->isOpen() || m_ds->isEmpty())
        return;
    m_ds->edit();
    dbeRazaoSocial->setFocus();
}

// Drops what was typed since Altera(); the resulting state change disables Grava and Cancela
// through estado().
void TfrmEmpresaCad::Cancela()
{
    if (!editando())
        return;
    m_ds->cancel();
    dbeRazaoSocial->setFocus();
}

// Writes the row through EmpresaRegras::gravaEmpresa. The specific exceptions are caught before
// the general zk::Error, and each handler returns, so the session update at the end runs only
// after a save that succeeded.
void TfrmEmpresaCad::Grava()
{
    if (!editando())
        return;
    try {
        EmpresaRegras::gravaEmpresa(*m_ds);
    } catch (const zk::ValidationError& e) {
        // A refusal naming CNPJ_CPF sends the focus to that box; one naming another field sends it
        // to the legal name.
        Dialogos::erro(e.message());
        (e.field() == QStringLiteral("CNPJ_CPF") ? dbeCNPJ : dbeRazaoSocial)->setFocus();
        return;
    } catch (const zk::ConflictError& e) {
        // Another desk saved the row meanwhile: nothing was written.
        Dialogos::erro(e.message());
        bbGrava->setFocus();
        return;
    } catch (const zk::Error& e) {
        // Stays in editing with what was typed; the reason is shown, not guessed.
        const QString causa = e.detail().section(QLatin1Char('\n'), 0, 0).trimmed();
        // Only the first line of the detail is added: "A\nB" contributes "A". An empty detail adds
        // nothing, not even a line break.
        Dialogos::erro(QStringLiteral("Não foi possível gravar o registro.\n") + e.message()
            + (causa.isEmpty() ? QString() : QStringLiteral("\n") + causa));
        bbGrava->setFocus();
        return;
    }
    // The reports' heading follows the selected company's new name.
    if (m_ds->value(QStringLiteral("ID_EMPRESA")).toInt() == m_dm.sessao().IdEmpresaSel) {
        // The session is copied, changed in one field and handed back whole, so its other values
        // stay as they were. The name is taken from the dataset after the save and trimmed.
        Sessao s = m_dm.sessao();
        s.RazaoSocialEmpresa = m_ds->value(QStringLiteral("RAZAO_SOCIAL")).toString().trimmed();
        m_dm.defineSessao(s);
    }
}

// QDialog sends accept(), reject(), Esc and the window's close button through done(), so this
// single check covers them all. Returning without calling the base keeps the window open until the
// edit is saved or cancelled.
void TfrmEmpresaCad::done(int r)
{
    if (editando()) {
        Dialogos::erro(QStringLiteral("Edição pendende. Grave ou Cancele a edição"));
        dbeRazaoSocial->setFocus();
        return;
    }
    QDialog::done(r);
}
