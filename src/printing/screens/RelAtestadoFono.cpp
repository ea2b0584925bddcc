/*
 * Collects the client, employees, therapist, issue date and validity, and previews one certificate
 * run. The constructor fills the lists and then connects the client change, which reloads the
 * employee grid. `confirma` passes the choices through `AtestadoFono::valida`, the operator's
 * confirmation and the report preparation, and stops at the first step that refuses. Choosing a
 * client changes the selection in the shared data module, so the destructor puts the earlier one
 * back.
 */
#include "printing/screens/RelAtestadoFono.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "platform/common/Error.h"
#include "platform/grid/DateEdit.h"
#include "printing/AtestadoFono.h"
#include "printing/RelatoriosFormularios.h"
#include "printing/screens/FormulariosTelas.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace F = FormulariosAvulsos;
namespace S = SelecaoEmpregados;

// The client selected on entry is kept in the initializer list, before anything on this screen can
// change it. The destructor needs this value.
TfrmRelAtestadoFono::TfrmRelAtestadoFono(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_clienteAnterior(dm.cliente().id())
{
    setObjectName(QStringLiteral("frmRelAtestadoFono"));
    setWindowTitle(QStringLiteral("Atestado Fonoaudiológico"));
    auto* raiz = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    cbCliente = new QComboBox(this);
    cbCliente->setObjectName(QStringLiteral("cbCliente"));
    cbCliente->setMinimumWidth(420);
    form->addRow(QStringLiteral("Cliente"), cbCliente);
    cbMedicoCoordenador = new QComboBox(this);
    cbMedicoCoordenador->setObjectName(QStringLiteral("cbMedicoCoordenador"));
    cbMedicoCoordenador->setMinimumWidth(420);
    form->addRow(QStringLiteral("Fonoaudiólogo"), cbMedicoCoordenador);
    auto* linha = new QHBoxLayout;
    edtDataEmissao = new zk::grid::DateEdit(this);
    edtDataEmissao->setObjectName(QStringLiteral("edtDataEmissao"));
    edtDataEmissao->setMaximumWidth(140);
    edtDataEmissao->setDate(QDate::currentDate());
    linha->addWidget(edtDataEmissao);
    auto* lValidade = new QLabel(QStringLiteral("Validade"), this);
    edtValidade = new QLineEdit(QStringLiteral("6"), this);
    edtValidade->setObjectName(QStringLiteral("edtValidade"));
    edtValidade->setMaximumWidth(60);
    lValidade->setBuddy(edtValidade);
    linha->addWidget(lValidade);
    linha->addWidget(edtValidade);
    linha->addWidget(new QLabel(QStringLiteral("meses"), this));
    linha->addStretch();
    form->addRow(QStringLiteral("Data de Emissão"), linha);
    edtProcura = new QLineEdit(this);
    edtProcura->setObjectName(QStringLiteral("edtProcura"));
    form->addRow(QStringLiteral("Procura:"), edtProcura);
    raiz->addLayout(form);
    m_grade = FormulariosTelas::gradeEmpregados(this, raiz);
    FormulariosTelas::botoesSelecao(this, raiz, *m_grade, QStringLiteral("&Fecha"), [this] { confirma(); });

    // The wait text is cleared by the second call, after the guarded block. A failed query is
    // handled inside `protege`, so that call is still reached and the text does not stay on
    // screen.
    Geral::Aguarde(QStringLiteral("Processando... "));
    Dialogos::protege([&] {
        auto& c = m_dm.dbTolvane();
        FormulariosTelas::preencheClientes(cbCliente, S::clientesAtivos(c), m_dm.cliente().id());
        const auto fonos = S::profissionais(c, QStringLiteral("F"));
        for (const S::Opcao& o : fonos)
            cbMedicoCoordenador->addItem(o.nome, o.id);
        const F::Clinica k = F::carregaClinica(c, m_dm.sessao().IdEmpresaSel, m_dm.sessao().IdUsuarioSel);
        // The combo was filled in the order of `fonos`, so a position found in that list is also
        // the position in the combo. Sorting or adding an entry to just one of them would
        // preselect the wrong person.
        cbMedicoCoordenador->setCurrentIndex(
            S::indiceDe(fonos, ImpressaoFicha::inteiro(k.parametros, QStringLiteral("MEDICO_COORDENADOR"))));
    });
    Geral::Aguarde(QString());
    // Called by hand because the client change is connected after this point; filling the combo
    // above therefore does not load the employees.
    carregaEmpregados();

    FormulariosTelas::aoTrocarCliente(cbCliente, m_dm, [this] { carregaEmpregados(); });
    connect(edtProcura, &QLineEdit::textChanged, this, &TfrmRelAtestadoFono::procura);
    FormulariosTelas::concluiTela(this, edtValidade);
}

// The restore runs under `protege` because an exception leaving a destructor would end the
// program.
TfrmRelAtestadoFono::~TfrmRelAtestadoFono()
{
    Dialogos::protege([&] { m_dm.cliente().seleciona(m_clienteAnterior); });
}

// The id comes from the item data of the combo, not from its text. With no client in the combo the
// data is empty and the id becomes 0.
void TfrmRelAtestadoFono::carregaEmpregados()
{
    FormulariosTelas::carregaEmpregados(m_dm, cbCliente->currentData().toInt(), *m_grade);
}

void TfrmRelAtestadoFono::marcaTodos(bool marcado)
{
    m_grade->marcaTodos(marcado);
}

void TfrmRelAtestadoFono::procura(const QString& inicio)
{
    m_grade->procura(inicio);
}

bool TfrmRelAtestadoFono::confirma()
{
    AtestadoFono::Pedido p;
    p.carregados = m_grade->lista();
    // Text that is not a whole number becomes 0: " 12 " gives 12, while "6 m" or an empty field
    // gives 0. `valida` receives that number, not the text.
    p.validade = edtValidade->text().trimmed().toInt();
    p.idFonoaudiologo = cbMedicoCoordenador->currentData().toInt();
    QVector<S::Empregado> escolhidos;
    // A refusal arrives as an exception that carries its own message and title. Nothing has been
    // prepared at this point, so the screen stays open with the choices as they were.
    try {
        escolhidos = AtestadoFono::valida(p);
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message(), e.title());
        return false;
    }
    if (!FormulariosTelas::confirmaEmpregados(this, QStringLiteral("frmRelAtestadoFonoMens"),
            QStringLiteral("Atestado Fonoaudiológico - Confirmação"),
            QStringLiteral("Será emitido o Atestado Fonoaudiológico para o(s) empregado(s) abaixo relacionado(s)"),
            escolhidos))
        return false;
    F::Preparado preparado;
    const bool ok = Dialogos::protege([&] {
        auto& c = m_dm.dbTolvane();
        // The clinic data is read again instead of being kept from the constructor, so the
        // certificate uses the values stored at the moment of printing.
        const F::Clinica k = F::carregaClinica(c, m_dm.sessao().IdEmpresaSel, m_dm.sessao().IdUsuarioSel);
        preparado = F::atestadoFono(c, k, escolhidos, p.idFonoaudiologo, edtDataEmissao->date(), p.validade);
    });
    // After a failed preparation `preparado` is not usable, so the preview is skipped.
    if (!ok)
        return false;
    return FormulariosTelas::mostra(preparado, QStringLiteral("Atestado Fonoaudiológico"));
}
