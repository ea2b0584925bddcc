/*
 * Runs a modal choice of one client sector: a typed code is looked up for its description, and the
 * choice is validated before the dialog closes. The code box is the single source of the value;
 * both typing and the registry's pick end up in it, and the description label only follows it.
 * Accepting reads the box again instead of relying on the label, so a code whose description was
 * never refreshed is still checked. The result reaches the caller through m_setor after accept().
 */
#include "pgr/screens/SetorSelPGR.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/Estilo.h"
#include "core/screens/NavegacaoTeclas.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "pgr/GHEEdicao.h"
#include "platform/common/Error.h"
#include "platform/grid/FormBuilder.h"
#include "registry/clients/screens/SetorFuncaoCad.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmEPIPlanilhaCadSelSetor::TfrmEPIPlanilhaCadSelSetor(TDMBase& dm, int idCliente, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_cliente(idCliente)
{
    setObjectName(QStringLiteral("TfrmEPIPlanilhaCadSelSetor"));
    setWindowTitle(QStringLiteral("PGR - Seleção do Setor"));
    auto* v = new QVBoxLayout(this);
    auto* area = new QWidget(this);
    zk::grid::FormBuilder f(area, 1, [](const QString& m) { Dialogos::erro(m); });
    f.beginCell(QStringLiteral("Setor"));
    edtSetor = f.text({ .name = "edtSetor", .length = 4, .digits = true });
    auto* bbSetores = new QPushButton(QStringLiteral("Setores Cadastrados"), area);
    bbSetores->setObjectName(QStringLiteral("bbSetoresCadastrados"));
    bbSetores->setAutoDefault(false);
    f.add(bbSetores, QString());
    f.endCell();
    lDescricao = new QLabel(area);
    lDescricao->setObjectName(QStringLiteral("lDescricaoSetor"));
    lDescricao->setMinimumWidth(360);
    f.add(lDescricao, QStringLiteral("Descrição"));
    v->addWidget(area);
    auto* barra = new QHBoxLayout;
    barra->addStretch();
    auto* bbSeleciona = botaoBarra(this, barra, "bbSeleciona", QStringLiteral("&Seleciona"));
    auto* bbCancela = botaoBarra(this, barra, "bbCancela", QStringLiteral("&Cancela"));
    v->addLayout(barra);
    connect(edtSetor, &QLineEdit::editingFinished, this, &TfrmEPIPlanilhaCadSelSetor::mostraDescricao);
    connect(bbSetores, &QPushButton::clicked, this, &TfrmEPIPlanilhaCadSelSetor::setoresCadastrados);
    connect(bbSeleciona, &QPushButton::clicked, this, &TfrmEPIPlanilhaCadSelSetor::seleciona);
    connect(bbCancela, &QPushButton::clicked, this, &QDialog::reject);
    edtSetor->installEventFilter(this);
    NavegacaoTeclas::instala(this);
    Geral::CriaFundo(this);
}

bool TfrmEPIPlanilhaCadSelSetor::eventFilter(QObject* o, QEvent* e)
{
    // The key is consumed here, so Right does not move the caret inside the code, wherever the
    // caret stands. Other keys and events go on to the base class.
    if (o == edtSetor && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Right) {
        setoresCadastrados();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TfrmEPIPlanilhaCadSelSetor::mostraDescricao()
{
    // Stays empty when the lookup finds nothing or throws before assigning, so the label is
    // cleared instead of keeping the previous sector's description. Empty text reaches the lookup
    // as 0, since toInt() gives 0 for it.
    std::optional<QString> d;
    Dialogos::protege([&] { d = GHEEdicao::descricaoSetor(m_dm.dbTolvane(), m_cliente, edtSetor->text().toInt()); });
    lDescricao->setText(d.value_or(QString()));
}

void TfrmEPIPlanilhaCadSelSetor::setoresCadastrados()
{
    const int s = escolheNoCadastro ? escolheNoCadastro()
                                    : CadastroSetoresFuncoes::escolhe(Chaves::SetoresCliente, m_cliente, this);
    // Zero or less counts as no pick: the typed code and its description stay as they were.
    if (s <= 0)
        return;
    edtSetor->setText(QString::number(s));
    // setText() does not emit editingFinished, so the description has to be refreshed by hand.
    mostraDescricao();
    // focusNextChild() moves on from the widget that has the focus, so the code box takes it
    // first, whichever control opened the registry.
    edtSetor->setFocus();
    focusNextChild();
}

void TfrmEPIPlanilhaCadSelSetor::seleciona()
{
    const int s = edtSetor->text().toInt();
    try {
        // A refused sector arrives as an exception; the dialog then stays open with the focus back
        // on the code.
        GHEEdicao::validaSetor(m_dm.dbTolvane(), m_cliente, s);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        edtSetor->setFocus();
        return;
    }
    // Stored only after validation, so a refused or cancelled dialog leaves m_setor at 0.
    m_setor = s;
    accept();
}
