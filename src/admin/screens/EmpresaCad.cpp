#include "admin/screens/EmpresaCad.h"

#include "admin/EmpresaRegras.h"
#include "admin/screens/TelasEmpresa.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralSistema.h"
#include "core/Instalacao.h"
#include "core/screens/Estilo.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/grid/Edits.h"
#include "platform/grid/FieldBinder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using zk::data::DataSet;

namespace {
QLineEdit* caixa(QWidget* pai, const char* nome, int tamanho, bool maiuscula = true)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(tamanho);
    if (maiuscula)
        zk::grid::upperCaseEntry(e);
    return e;
}
} // namespace

TfrmEmpresaCad::TfrmEmpresaCad(TDMBase& dm, QWidget* parent) : QDialog(parent), m_dm(dm)
{
    setWindowTitle(QStringLiteral("Cadastro de Empresa"));
    m_ds = new DataSet(dm.dbTolvane(), this);
    m_ds->setTable(QStringLiteral("CLINICA"), {QStringLiteral("ID_EMPRESA")});
    m_binder = new zk::grid::FieldBinder(m_ds, this);

    auto* v = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Cadastro de Empresa"), this);
    titulo->setObjectName(QStringLiteral("lTitulo"));
    v->addWidget(titulo);
    auto* g = new QGridLayout;
    v->addLayout(g);
    int l = 0;
    const auto linha = [&](const QString& rotulo, QWidget* w, int col = 0, int span = 3) {
        g->addWidget(new QLabel(rotulo, this), l, col);
        g->addWidget(w, l, col + 1, 1, span);
    };
    dbeRazaoSocial = caixa(this, "dbeRazaoSocial", 60);
    linha(QStringLiteral("Razão Social"), dbeRazaoSocial);
    ++l;
    dbeFantasia = caixa(this, "dbeFantasia", 60);
    linha(QStringLiteral("Fantasia"), dbeFantasia);
    ++l;
    // As many characters as the column holds (masked or alphanumeric forms).
    dbeCNPJ = caixa(this, "dbeCNPJ", 18);
    linha(QStringLiteral("CNPJ"), dbeCNPJ, 0, 1);
    dbeTelefone = caixa(this, "dbeTelefone", 40);
    linha(QStringLiteral("Telefone"), dbeTelefone, 2, 1);
    ++l;
    dbeEndereco = caixa(this, "dbeEndereco", 100);
    linha(QStringLiteral("Endereço"), dbeEndereco);
    ++l;
    dbeBairro = caixa(this, "dbeBairro", 50);
    linha(QStringLiteral("Bairro"), dbeBairro, 0, 1);
    dbeCEP = caixa(this, "dbeCEP", 8);
    bbCEP = new QToolButton(this);
    bbCEP->setObjectName(QStringLiteral("bbCEP"));
    bbCEP->setText(QStringLiteral("?"));
    bbCEP->setToolTip(QStringLiteral("Busca de CEP"));
    auto* cep = new QWidget(this);
    auto* hc = new QHBoxLayout(cep);
    hc->setContentsMargins(0, 0, 0, 0);
    hc->addWidget(dbeCEP);
    hc->addWidget(bbCEP);
    linha(QStringLiteral("CEP"), cep, 2, 1);
    ++l;
    dbeCidade = new QLineEdit(this);
    dbeCidade->setObjectName(QStringLiteral("dbeCidade"));
    zk::grid::digitsEntry(dbeCidade, 9);
    bbCidade = new QToolButton(this);
    bbCidade->setObjectName(QStringLiteral("bbCidade"));
    bbCidade->setText(QStringLiteral("..."));
    lCidade = new QLabel(this);
    lCidade->setObjectName(QStringLiteral("lCidade"));
    auto* cid = new QWidget(this);
    auto* hci = new QHBoxLayout(cid);
    hci->setContentsMargins(0, 0, 0, 0);
    hci->addWidget(dbeCidade);
    hci->addWidget(bbCidade);
    hci->addWidget(lCidade, 1);
    linha(QStringLiteral("Cidade"), cid, 0, 1);
    dbeEstado = new QComboBox(this);
    dbeEstado->setObjectName(QStringLiteral("dbeEstado"));
    dbeEstado->addItems(EmpresaRegras::estados());
    linha(QStringLiteral("Estado"), dbeEstado, 2, 1);
    ++l;
    dbeContato = caixa(this, "dbeContato", 20);
    linha(QStringLiteral("Contato"), dbeContato, 0, 1);
    dbeEmail = caixa(this, "dbeEmail", 50, false);
    linha(QStringLiteral("E-Mail"), dbeEmail, 2, 1);
    ++l;
    dbeHomePage = caixa(this, "dbeHomePage", 60, false);
    linha(QStringLiteral("Home Page"), dbeHomePage);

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
    for (QPushButton* b : {bbAltera, bbGrava, bbCancela, fecha}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    botoes->addStretch();
    v->addLayout(botoes);

    m_binder->bind(dbeRazaoSocial, QStringLiteral("RAZAO_SOCIAL"));
    m_binder->bind(dbeFantasia, QStringLiteral("FANTASIA"));
    m_binder->bind(dbeCNPJ, QStringLiteral("CNPJ_CPF"));
    m_binder->bind(dbeEndereco, QStringLiteral("ENDERECO"));
    m_binder->bind(dbeBairro, QStringLiteral("BAIRRO"));
    m_binder->bind(dbeCEP, QStringLiteral("CEP"));
    m_binder->bind(dbeCidade, QStringLiteral("CIDADE"));
    m_binder->bind(dbeEstado, QStringLiteral("ESTADO"));
    m_binder->bind(dbeTelefone, QStringLiteral("TELEFONE"));
    m_binder->bind(dbeContato, QStringLiteral("CONTATO"));
    m_binder->bind(dbeEmail, QStringLiteral("E_MAIL"));
    m_binder->bind(dbeHomePage, QStringLiteral("HOME_PAGE"));

    connect(bbAltera, &QPushButton::clicked, this, &TfrmEmpresaCad::Altera);
    connect(bbGrava, &QPushButton::clicked, this, &TfrmEmpresaCad::Grava);
    connect(bbCancela, &QPushButton::clicked, this, &TfrmEmpresaCad::Cancela);
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
    connect(bbCidade, &QToolButton::clicked, this, &TfrmEmpresaCad::escolheCidade);
    connect(bbCEP, &QToolButton::clicked, this, [] {
        Geral::ChamaSite(Instalacao::valor(QStringLiteral("EnderecoBuscaCEP"),
                                           QStringLiteral("https://buscacepinter.correios.com.br/app/endereco/index.php")));
    });
    connect(dbeCidade, &QLineEdit::editingFinished, this, [this] {
        if (!dbeCidade->text().isEmpty())
            Mostracidade(true);
    });
    connect(dbeCNPJ, &QLineEdit::editingFinished, this, [this] {
        if (!editando() || dbeCNPJ->text().trimmed().isEmpty())
            return;
        const QString m = EmpresaRegras::verificaCNPJ(dbeCNPJ->text());
        if (!m.isEmpty()) {
            Dialogos::erro(m);
            dbeCNPJ->setFocus();
        }
    });
    connect(m_ds, &DataSet::stateChanged, this, [this] { estado(); });
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    Geral::CriaFundo(this);
    estado();
}

bool TfrmEmpresaCad::editando() const
{
    return m_ds->state() == DataSet::State::Edit || m_ds->state() == DataSet::State::Insert;
}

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
        m_ds->setSql(QStringLiteral("SELECT * FROM CLINICA ORDER BY ") + NomeCampo);
        m_ds->open();
        m_ds->first();
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    estado();
    Mostracidade(false);
}

void TfrmEmpresaCad::estado()
{
    const bool ed = editando();
    bbAltera->setEnabled(!ed && m_ds->isOpen() && !m_ds->isEmpty());
    bbGrava->setEnabled(ed);
    bbCancela->setEnabled(ed);
    dbeEstado->setEnabled(ed);
    bbCidade->setEnabled(ed);
    if (!ed)
        Mostracidade(false);
}

bool TfrmEmpresaCad::Mostracidade(bool validando)
{
    lCidade->clear();
    const int id = dbeCidade->text().trimmed().toInt();
    if (id <= 0)
        return true;
    try {
        if (const auto n = EmpresaRegras::nomeCidade(m_dm.dbTolvane(), id)) {
            lCidade->setText(*n);
        } else if (validando && editando()) {
            Dialogos::erro(QStringLiteral("Cidade não cadastrada"));
            dbeCidade->setFocus();
            return false;
        }
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    return true;
}

void TfrmEmpresaCad::Altera()
{
    if (editando() || !m_ds->isOpen() || m_ds->isEmpty())
        return;
    m_ds->edit();
    dbeRazaoSocial->setFocus();
}

void TfrmEmpresaCad::Cancela()
{
    if (!editando())
        return;
    m_ds->cancel();
    Mostracidade(false);
    dbeRazaoSocial->setFocus();
}

void TfrmEmpresaCad::Grava()
{
    if (!editando())
        return;
    try {
        EmpresaRegras::validaEmpresa(dbeRazaoSocial->text(), dbeCNPJ->text());
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message());
        (e.field() == QStringLiteral("CNPJ_CPF") ? dbeCNPJ : dbeRazaoSocial)->setFocus();
        return;
    }
    try {
        m_ds->post();
    } catch (const zk::ConflictError& e) {
        // Another desk saved the row meanwhile: nothing was written.
        Dialogos::erro(e.message());
        bbGrava->setFocus();
        return;
    } catch (const zk::Error& e) {
        // Stays in editing with what was typed; the reason is shown, not guessed.
        const QString causa = e.detail().section(QLatin1Char('\n'), 0, 0).trimmed();
        Dialogos::erro(QStringLiteral("Não foi possível gravar o registro.\n") + e.message() +
                       (causa.isEmpty() ? QString() : QStringLiteral("\n") + causa));
        bbGrava->setFocus();
        return;
    }
    // The reports' heading follows the selected company's new name.
    if (m_ds->value(QStringLiteral("ID_EMPRESA")).toInt() == m_dm.IdEmpresaSel)
        m_dm.RazaoSocialEmpresa = m_ds->value(QStringLiteral("RAZAO_SOCIAL")).toString().trimmed();
}

void TfrmEmpresaCad::escolheCidade()
{
    if (!editando())
        return;
    const int id = TelasEmpresa::escolheCidade(m_dm, dbeEstado->currentText(), this);
    if (id > 0)
        m_ds->setValue(QStringLiteral("CIDADE"), id);
    dbeCidade->setFocus();
    if (dbeCidade->text().trimmed().toInt() > 0) {
        Mostracidade(false);
        focusNextChild();
    }
}

void TfrmEmpresaCad::done(int r)
{
    if (editando()) {
        Dialogos::erro(QStringLiteral("Edição pendende. Grave ou Cancele a edição"));
        dbeRazaoSocial->setFocus();
        return;
    }
    QDialog::done(r);
}

bool TfrmEmpresaCad::eventFilter(QObject* alvo, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Right && alvo == dbeCidade && editando()) {
            escolheCidade();
            return true;
        }
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) {
            if (qobject_cast<QPushButton*>(alvo) && k != Qt::Key_Escape)
                return false;
            focusNextPrevChild(k != Qt::Key_Escape);
            return true;
        }
    }
    return QDialog::eventFilter(alvo, e);
}
