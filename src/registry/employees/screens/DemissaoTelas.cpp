/*
 * Runs two ways of changing a dismissal: dismissing an employee without an exam, and cancelling a
 * dismissal. In both, the operator answers everything first and the write in the Demissao
 * functions comes last. The cancel is split in two: the dialog only collects a choice and a date,
 * and cancelaDemissao asks the final question, writes and reports errors. Refusing or closing at
 * any step before the write leaves the data unchanged.
 */
#include "registry/employees/screens/DemissaoTelas.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralSistema.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace D = Demissao;
using Dialogos::Botao;

namespace {

QPushButton* botaoFecha(QDialog* d)
{
    auto* b = new QPushButton(QStringLiteral("Fechar"), d);
    b->setObjectName(QStringLiteral("bbFecha"));
    b->setToolTip(QStringLiteral("Fecha"));
    // Keeps Enter on the dialog's default button even when the focus is here. The click ends the
    // dialog through reject, the same way as Esc.
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, d, &QDialog::reject);
    return b;
}

} // namespace

// Dismissal without exam -------------------------------------------------

TfrmEmpregadosDemitirMens::TfrmEmpregadosDemitirMens(TDMBase& dm, int empregado, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_empregado(empregado)
{
    setObjectName(QStringLiteral("frmEmpregadosDemitirMens"));
    setWindowTitle(QStringLiteral("Atenção"));
    auto* v = new QVBoxLayout(this);
    lAviso = new QLabel(D::kAvisoSemExame.join(QLatin1Char('\n')), this);
    lAviso->setObjectName(QStringLiteral("lAviso"));
    v->addWidget(lAviso);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    bbAvancar = new QPushButton(QStringLiteral("&Avançar"), this);
    bbAvancar->setObjectName(QStringLiteral("bbAvancar"));
    bbAvancar->setDefault(true);
    botoes->addWidget(bbAvancar);
    botoes->addWidget(botaoFecha(this));
    v->addLayout(botoes);
    connect(bbAvancar, &QPushButton::clicked, this, &TfrmEmpregadosDemitirMens::avanca);
    Geral::CriaFundo(this);
}

// Accepted means the dismissal was written; every other outcome, from a failed read to a "Não",
// closes the dialog as rejected. A caller can therefore rely on the result of exec to know whether
// to refresh.
void TfrmEmpregadosDemitirMens::avanca()
{
    auto& c = m_dm.dbTolvane();
    const int codigo = m_empregado;
    // Declared outside the try so that a failed read, once its message is shown, leaves it empty
    // and takes the same exit as an employee that was not found.
    std::vector<QSqlRecord> rs;
    try {
        rs = zk::data::Sql::rows(c, QStringLiteral("SELECT ID_CLIENTE, NOME FROM EMPREGADO WHERE CODIGO = :E"),
            { { QStringLiteral("E"), codigo } });
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    if (rs.empty()) {
        reject();
        return;
    }
    // The client comes from the employee's own row, so the caller needs to pass only the employee
    // number. Column 0 is ID_CLIENTE and column 1 is NOME, in the order of the SELECT.
    const int idCliente = rs.front().value(0).toInt();
    if (Dialogos::pergunta(QStringLiteral("Confirmação"), D::perguntaSemExame(rs.front().value(1).toString()),
            Dialogos::Icone::Pergunta, { Botao::Sim, Botao::Nao }, Botao::Nao)
        != Botao::Sim) {
        reject();
        return;
    }
    try {
        D::demiteSemExame(c, idCliente, codigo, QDateTime::currentDateTime());
    } catch (const zk::Error& e) {
        Dialogos::mensagem(
            QStringLiteral("Atenção"), D::kErroSemExame + QLatin1Char('\n') + e.message(), Dialogos::Icone::Erro);
        reject();
        return;
    }
    Dialogos::mensagem(QStringLiteral("Atenção"), D::kSucessoSemExame, Dialogos::Icone::Informacao);
    accept();
}

// Cancel dialog -------------------------------------------------------------

TfrmEmpregadoCadCancelaDemissao::TfrmEmpregadoCadCancelaDemissao(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEmpregadoCadCancelaDemissao"));
    setWindowTitle(QStringLiteral("Cancelamento da Demissão"));
    auto* v = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(QStringLiteral("Forma de Readmissão"), this);
    grupo->setObjectName(QStringLiteral("rgReadmitir"));
    auto* g = new QVBoxLayout(grupo);
    rbSimples = new QRadioButton(
        QStringLiteral("Simples cancelamento (coloca o empregado ativo sem efetuar a readmissão)"), grupo);
    rbSimples->setObjectName(QStringLiteral("rbSimples"));
    rbReadmissao = new QRadioButton(QStringLiteral("Cancelamento com a READMISSÃO DO EMPREGADO"), grupo);
    rbReadmissao->setObjectName(QStringLiteral("rbReadmissao"));
    g->addWidget(rbSimples);
    g->addWidget(rbReadmissao);
    v->addWidget(grupo);
    // The date gets a container of its own, so the label search below can find no label but those
    // created for this field.
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("pnData"));
    v->addWidget(area);
    Formulario f(area, dm.dbTolvane());
    edtDataReadmissao = f.date({ .name = "edtDataReadmissao", .label = "Data da Readmissão:" });
    lDataReadmissao = qobject_cast<QLabel*>(area->findChild<QLabel*>());
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    bbConfirma = new QPushButton(QStringLiteral("&Confirma"), this);
    bbConfirma->setObjectName(QStringLiteral("bbConfirma"));
    bbConfirma->setDefault(true);
    botoes->addWidget(bbConfirma);
    botoes->addWidget(botaoFecha(this));
    v->addLayout(botoes);
    // Set before toggled is connected, so the slot does not run here; the explicit mostraData call
    // below gives the date its initial hidden state.
    rbSimples->setChecked(true);
    // Radio buttons in one group box exclude each other, so watching this one catches a change in
    // either direction.
    connect(rbReadmissao, &QRadioButton::toggled, this, &TfrmEmpregadoCadCancelaDemissao::mostraData);
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmEmpregadoCadCancelaDemissao::confirma);
    mostraData();
    Geral::CriaFundo(this);
}

void TfrmEmpregadoCadCancelaDemissao::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Geral::Retira3D(this);
    // Each showing starts unconfirmed; a dialog confirmed once, shown again and then closed must
    // not report the earlier confirmation.
    m_confirmado = false;
}

void TfrmEmpregadoCadCancelaDemissao::mostraData()
{
    const bool ver = rbReadmissao->isChecked();
    edtDataReadmissao->setVisible(ver);
    // findChild returns null when there is no label, hence the test.
    if (lDataReadmissao)
        lDataReadmissao->setVisible(ver);
}

// 0 is the simple cancel and 1 the readmission; acaoDoDialogo receives this number together with
// the confirmation flag.
int TfrmEmpregadoCadCancelaDemissao::item() const
{
    return rbReadmissao->isChecked() ? 1 : 0;
}

QDate TfrmEmpregadoCadCancelaDemissao::dataReadmissao() const
{
    return edtDataReadmissao->date();
}

void TfrmEmpregadoCadCancelaDemissao::confirma()
{
    // The date matters only for a readmission. A refused one keeps the dialog open with the focus
    // on the field, and m_confirmado stays false.
    if (item() == 1) {
        try {
            D::validaDataReadmissao(dataReadmissao());
        } catch (const zk::ValidationError& e) {
            Dialogos::erro(e.message());
            edtDataReadmissao->setFocus();
            return;
        }
    }
    m_confirmado = true;
    accept();
}

TfrmEmpregadoCadCancelaDemissao::Escolha TfrmEmpregadoCadCancelaDemissao::pergunta(TDMBase& dm, QWidget* parent)
{
    TfrmEmpregadoCadCancelaDemissao d(dm, parent);
    d.exec();
    // The result of exec is not used: the confirmation flag decides the action. Date and choice
    // are read while d still exists, and the date is returned even for a simple cancel, where
    // confirma did not check it.
    return { D::acaoDoDialogo(d.confirmado(), d.item()), d.dataReadmissao() };
}

bool cancelaDemissao(TDMBase& dm, QWidget* parent, int idCliente, int codigo, const QString& nome,
    std::function<TfrmEmpregadoCadCancelaDemissao::Escolha()> escolhe)
{
    // An empty std::function tests false, so without `escolhe` the real dialog is shown.
    const auto escolha = escolhe ? escolhe() : TfrmEmpregadoCadCancelaDemissao::pergunta(dm, parent);
    if (escolha.acao == D::Nenhuma)
        return false;
    if (!Dialogos::confirma(D::kPerguntaCancelamento))
        return false;
    // Built after both answers, so the recorded moment is that of the write and not of the
    // dialog's opening.
    D::Operador op { dm.sessao().IdEmpresaSel, dm.sessao().IdUsuarioSel, Geral::GetLocalIP(),
        QDateTime::currentDateTime() };
    try {
        D::cancela(dm.dbTolvane(), idCliente, codigo, escolha.acao, escolha.dataReadmissao, op, nome);
    } catch (const zk::ValidationError& e) {
        // A validation message is shown alone, since it already tells the operator what was
        // refused; other errors get the general cancel text in front. Both return false.
        Dialogos::erro(e.message());
        return false;
    } catch (const zk::Error& e) {
        Dialogos::mensagem(QStringLiteral("Erro"), D::kErroCancelamento + QLatin1Char('\n') + e.message());
        return false;
    }
    return true;
}
