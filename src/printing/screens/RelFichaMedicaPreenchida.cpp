/*
 * Prints medical record forms already filled in for chosen employees of a client. The constructor
 * fills the lists and loads the employees of the current client, and a change of client reloads
 * them. confirma joins the grid's ticks to the loaded employees, validates, fetches the sheets,
 * asks for confirmation and previews. m_empregados and the grid are kept in the same order, since
 * ticks are matched by position. The client selected in the shared data module is put back when
 * the dialog is destroyed.
 */
#include "printing/screens/RelFichaMedicaPreenchida.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Enderecos.h"
#include "core/GeralLookups.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/RegistryScreen.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "platform/common/Error.h"
#include "platform/grid/DateEdit.h"
#include "printing/RelatoriosFormularios.h"

#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace F = FormulariosAvulsos;
namespace FP = FichaPreenchida;
namespace S = SelecaoEmpregados;

namespace {

// The 27 state codes, built once on the first call; the returned reference stays valid because the
// list is static.
const QStringList& estados()
{
    static const QStringList e = { QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"),
        QStringLiteral("AP"), QStringLiteral("BA"), QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"),
        QStringLiteral("GO"), QStringLiteral("MA"), QStringLiteral("MG"), QStringLiteral("MS"), QStringLiteral("MT"),
        QStringLiteral("PA"), QStringLiteral("PB"), QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("PR"),
        QStringLiteral("RJ"), QStringLiteral("RN"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"),
        QStringLiteral("SC"), QStringLiteral("SE"), QStringLiteral("SP"), QStringLiteral("TO") };
    return e;
}

// The right arrow in the city box opens the city picker.
class SetaDireita : public QObject {
public:
    // The parent owns the filter, so it lives as long as the dialog whose members the callback
    // uses.
    SetaDireita(QObject* pai, std::function<void()> f)
        : QObject(pai)
        , m_f(std::move(f))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* ev) override
    {
        // Returning true swallows the key press, so the right arrow does not move the cursor in
        // the filtered box; other events pass on.
        if (ev->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ev)->key() == Qt::Key_Right) {
            m_f();
            return true;
        }
        return false;
    }

private:
    std::function<void()> m_f;
};

} // namespace

// The current client is noted in the initialiser list, before the dialog can change it, because
// the destructor needs it. The lists are filled before aoTrocarCliente is attached, so choosing
// the initial client does not trigger that handler; the employees are loaded by one explicit call
// instead.
TfrmRelFichaMedicaPreenchida::TfrmRelFichaMedicaPreenchida(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_clienteAnterior(dm.cliente().id())
{
    setObjectName(QStringLiteral("frmRelFichaMedicaPreenchida"));
    setWindowTitle(QStringLiteral("Ficha Médica Preenchida"));
    auto* raiz = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // Lists keep the width of their names, not of the row.
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    auto* linhaCopias = new QHBoxLayout;
    edtQtdCopias = new QLineEdit(QStringLiteral("1"), this);
    edtQtdCopias->setObjectName(QStringLiteral("edtQtdCopias"));
    edtQtdCopias->setMaximumWidth(90);
    linhaCopias->addWidget(edtQtdCopias);
    linhaCopias->addWidget(new QLabel(QStringLiteral("Imprime cópia dupla em formato paisagem."), this));
    linhaCopias->addStretch();
    form->addRow(QStringLiteral("Quantidade de Cópias:"), linhaCopias);
    cbCliente = new QComboBox(this);
    cbCliente->setObjectName(QStringLiteral("cbCliente"));
    cbCliente->setMinimumContentsLength(60); // a client's name
    form->addRow(QStringLiteral("Cliente"), cbCliente);
    cbExame = new QComboBox(this);
    cbExame->setObjectName(QStringLiteral("cbExame"));
    cbExame->addItems(FP::tiposExame());
    form->addRow(QStringLiteral("Tipo de Exame"), cbExame);
    edtDataExame = new zk::grid::DateEdit(this);
    edtDataExame->setObjectName(QStringLiteral("edtDataExame"));
    edtDataExame->setMaximumWidth(140);
    form->addRow(QStringLiteral("Data do Exame"), edtDataExame);
    cbMedicoExaminador = new QComboBox(this);
    cbMedicoExaminador->setObjectName(QStringLiteral("cbMedicoExaminador"));
    cbMedicoExaminador->setMinimumWidth(520);
    form->addRow(QStringLiteral("Médico Examinador"), cbMedicoExaminador);
    cbEstado = new QComboBox(this);
    cbEstado->setObjectName(QStringLiteral("cbEstado"));
    // The blank first entry means no state chosen; confirma then leaves the place name empty.
    cbEstado->addItem(QString());
    cbEstado->addItems(estados());
    form->addRow(QStringLiteral("Estado"), cbEstado);
    auto* linhaCidade = new QHBoxLayout;
    edtCidade = new QLineEdit(QStringLiteral("0"), this);
    edtCidade->setObjectName(QStringLiteral("edtCidade"));
    edtCidade->setMaximumWidth(90);
    auto* bCidade = new QPushButton(QStringLiteral("..."), this);
    bCidade->setObjectName(QStringLiteral("bCidade"));
    bCidade->setToolTip(QStringLiteral("Cidades"));
    bCidade->setMaximumWidth(40);
    lCidade = new QLabel(this);
    lCidade->setObjectName(QStringLiteral("lCidade"));
    lCidade->setMinimumWidth(240);
    linhaCidade->addWidget(edtCidade);
    linhaCidade->addWidget(bCidade);
    linhaCidade->addWidget(lCidade, 1);
    form->addRow(QStringLiteral("Cidade"), linhaCidade);
    auto* edtProcura = new QLineEdit(this);
    edtProcura->setObjectName(QStringLiteral("edtProcura"));
    form->addRow(QStringLiteral("Procura:"), edtProcura);
    raiz->addLayout(form);
    m_grade = FormulariosTelas::gradeEmpregados(this, raiz);
    m_grade->grade()->setMinimumSize(560, 160);
    FormulariosTelas::botoesSelecao(this, raiz, *m_grade, QStringLiteral("&Fecha"), [this] { confirma(); });

    Geral::Aguarde(QStringLiteral("Processando clientes..."));
    Dialogos::protege([&] {
        auto& c = m_dm.dbTolvane();
        cbCliente->addItem(QStringLiteral("Todos"), 0);
        int atual = 0;
        for (const S::Opcao& o : S::clientesAtivos(c)) {
            cbCliente->addItem(o.nome, o.id);
            if (o.id == m_dm.cliente().id())
                atual = cbCliente->count() - 1;
        }
        cbCliente->setCurrentIndex(atual);
        cbMedicoExaminador->addItem(QString(), 0);
        for (const S::Opcao& o : S::profissionais(c, QString()))
            cbMedicoExaminador->addItem(o.nome, o.id);
    });
    Geral::Aguarde(QString());
    carregaEmpregados();

    FormulariosTelas::aoTrocarCliente(cbCliente, m_dm, [this] { carregaEmpregados(); });
    FormulariosTelas::procuraEmMaiusculas(edtProcura, *m_grade);
    connect(edtCidade, &QLineEdit::editingFinished, this, &TfrmRelFichaMedicaPreenchida::mostraCidade);
    connect(bCidade, &QPushButton::clicked, this, &TfrmRelFichaMedicaPreenchida::escolheCidade);
    edtCidade->installEventFilter(new SetaDireita(this, [this] { escolheCidade(); }));
    FormulariosTelas::concluiTela(this, edtQtdCopias);
}

TfrmRelFichaMedicaPreenchida::~TfrmRelFichaMedicaPreenchida()
{
    // Guarded because an exception leaving a destructor would end the program.
    Dialogos::protege([&] { m_dm.cliente().seleciona(m_clienteAnterior); });
}

void TfrmRelFichaMedicaPreenchida::carregaEmpregados()
{
    m_empregados.clear();
    const int id = cbCliente->currentData().toInt();
    // The reference date is the exam date if valid, else the data module's current date, else the
    // computer's date.
    const QDate referencia = edtDataExame->date().isValid()
        ? edtDataExame->date()
        : (m_dm.Data_Atual.isValid() ? m_dm.Data_Atual.date() : QDate::currentDate());
    Geral::Aguarde(QStringLiteral("Processando empregados..."));
    if (id > 0)
        Dialogos::protege([&] { m_empregados = FP::empregados(m_dm.dbTolvane(), id, referencia); });
    Geral::Aguarde(QString());
    // Rows go to the grid in the order of m_empregados; sorting or filtering here would make
    // confirma put ticks on the wrong people.
    QVector<S::Empregado> lista;
    for (const FP::Empregado& e : std::as_const(m_empregados))
        lista << e.e;
    m_grade->mostra(lista);
}

void TfrmRelFichaMedicaPreenchida::mostraCidade()
{
    lCidade->clear();
    // Text that is not a number converts to 0, so the label simply stays blank.
    const int id = edtCidade->text().trimmed().toInt();
    if (id > 0)
        Dialogos::protege([&] { lCidade->setText(Enderecos::nomeCidade(m_dm.dbTolvane(), id).value_or(QString())); });
}

void TfrmRelFichaMedicaPreenchida::escolheCidade()
{
    // Set on the shared data module before the picker opens, and it stays set even if no city is
    // chosen.
    m_dm.IdEstadoPadrao = cbEstado->currentText();
    // Leaving the picker without a choice gives 0, and the city already entered is kept.
    const int cidade = RegistryScreen::escolhe(Chaves::Cidades, this).value_or(0);
    if (cidade > 0) {
        Formulario::estadoDaCidade(m_dm.dbTolvane(), cbEstado, cidade);
        edtCidade->setText(QString::number(cidade));
        // setText does not emit editingFinished, so the name has to be refreshed by hand.
        mostraCidade();
        focusNextChild();
    }
}

bool TfrmRelFichaMedicaPreenchida::confirma()
{
    FP::Pedido p;
    // Works on a copy: the ticks live in the grid and are written into p by row index, leaving
    // m_empregados untouched. The loop stops at the shorter of the two lists.
    p.carregados = m_empregados;
    const auto marcas = m_grade->lista();
    for (int i = 0; i < p.carregados.size() && i < marcas.size(); ++i)
        p.carregados[i].e.selecionado = marcas.at(i).selecionado;
    p.copias = edtQtdCopias->text();
    p.cidade = edtCidade->text().trimmed().toInt();
    FP::Escolha escolha;
    try {
        escolha = FP::valida(p);
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message(), e.title());
        // The exception names the field at fault; only the copies box gets the focus back.
        if (e.field() == QLatin1String("edtQtdCopias"))
            edtQtdCopias->setFocus();
        return false;
    }
    FP::Folhas folhas;
    F::Clinica clinica;
    QString local;
    Geral::Aguarde(QStringLiteral("Processando dados dos empregados..."));
    // The database work sits under one guard, so a failure in any step gives up the whole
    // printout. The waiting message is cleared before ok is tested, so it goes away on failure
    // too.
    const bool ok = Dialogos::protege([&] {
        auto& c = m_dm.dbTolvane();
        clinica = F::carregaClinica(c, m_dm.sessao().IdEmpresaSel, m_dm.sessao().IdUsuarioSel);
        folhas = FP::folhas(
            c, m_dm.sessao().IdEmpresaSel, cbCliente->currentData().toInt(), escolha, Geral::progressoDaEspera());
        if (!cbEstado->currentText().isEmpty())
            local = Geral::RetornaNomeCidade(c, p.cidade, cbEstado->currentText());
    });
    Geral::Aguarde(QString());
    if (!ok)
        return false;
    // Checked only after ok, since folhas keeps its default state if the guarded block failed
    // early.
    if (folhas.cancelado) {
        Dialogos::informacao(QStringLiteral("Processo Cancelado..."), QStringLiteral("Atenção"));
        return false;
    }
    QVector<S::Empregado> escolhidos;
    for (const FP::Empregado& e : std::as_const(escolha.escolhidos))
        escolhidos << e.e;
    // Asked once the sheets are ready, listing just the validated choice; declining discards them
    // and prints nothing.
    if (!FormulariosTelas::confirmaEmpregados(this, QStringLiteral("frmRelFichaMedicaPreenchidaMens"),
            QStringLiteral("Ficha Médica Preenchida - Confirmação"),
            QStringLiteral("Será emitida a Ficha Médica preenchida para os empregados abaixo relacionados"),
            escolhidos))
        return false;

    F::CabecalhoFichaPreenchida cab;
    cab.cliente = cbCliente->currentText();
    // Passes the position in the list, not the text, so the order of FP::tiposExame has to match
    // what tipoExameImpresso expects.
    cab.tipoExame = FP::tipoExameImpresso(cbExame->currentIndex());
    cab.dataExame = edtDataExame->date();
    cab.medicoExaminador = cbMedicoExaminador->currentText();
    cab.local = local;
    F::Preparado preparado = F::fichaPreenchida(clinica, folhas.folhas, cab);
    return FormulariosTelas::mostra(preparado, QStringLiteral("Ficha Médica"));
}
