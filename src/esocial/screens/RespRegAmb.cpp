/*
 * Edits the start date of the harmful-agent conditions and the client's list of responsibles, and
 * runs the check of the S-2240 configuration. The rules live in the eSocial functions, which
 * return results or throw; the code here turns those into dialogs. Date and list are read when the
 * dialog is shown. Adding or removing a responsible is carried out by its own button and followed
 * by a fresh read of the list, while the date is saved only by confirma, which then runs the
 * check. Table rows follow the order of m_lista, so the current row is the index of the record to
 * remove.
 */
#include "esocial/screens/RespRegAmb.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "core/screens/RegistryScreen.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "esocial/GeraS2240.h"
#include "platform/common/Error.h"
#include "platform/grid/DateEdit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// Shows the errors one by one, then asks the question if there is one, even after errors. The
// result is true only with no errors and the question absent or answered Yes: no errors but the
// answer No gives false and leaves `condicoes` untouched.
bool eSocial::ChecaRespRegAmb_DtIniCondicoes(
    zk::data::Connection& c, int anoBase, const QDate& inicioObrigacoes, const QDate& hoje, CondicoesNocivos* condicoes)
{
    const ChecagemCondicoes k = checaCondicoes(c, anoBase, inicioObrigacoes, hoje);
    for (const QString& e : k.erros)
        Dialogos::mensagem(QStringLiteral("Erro"), e, Dialogos::Icone::Erro);
    bool aceita = true;
    if (!k.pergunta.isEmpty())
        aceita = Dialogos::pergunta(QStringLiteral("Cuidado"), k.pergunta, Dialogos::Icone::Aviso,
                     { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
            == Dialogos::Botao::Sim;
    // The copy does not depend on k.erros, so `condicoes` may be filled although the result is
    // false; callers go by the result first. A null pointer asks for the verdict alone.
    if (aceita && k.condicoes && condicoes)
        *condicoes = *k.condicoes;
    return k.erros.isEmpty() && aceita;
}

TfrmRespRegAmb::TfrmRespRegAmb(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmRespRegAmb"));
    setWindowTitle(QStringLiteral("Responsáveis pelos Registros Ambientais"));
    auto* raiz = new QVBoxLayout(this);
    auto* linhaData = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Data de início das condições dos agentes nocivos:"), this);
    edtDataIniCond = new zk::grid::DateEdit(this);
    edtDataIniCond->setObjectName(QStringLiteral("edtDataIniCond"));
    rotulo->setBuddy(edtDataIniCond);
    linhaData->addWidget(rotulo);
    linhaData->addWidget(edtDataIniCond);
    linhaData->addStretch(1);
    raiz->addLayout(linhaData);
    auto* rotuloLista = new QLabel(QStringLiteral("Responsáveis pelos registros ambientais do cliente:"), this);
    raiz->addWidget(rotuloLista);
    dbgResponsaveis = new QTableWidget(0, 2, this);
    dbgResponsaveis->setObjectName(QStringLiteral("dbgResponsaveis"));
    dbgResponsaveis->setHorizontalHeaderLabels({ QStringLiteral("Código"), QStringLiteral("Nome") });
    dbgResponsaveis->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgResponsaveis->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgResponsaveis->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgResponsaveis->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    dbgResponsaveis->verticalHeader()->hide();
    raiz->addWidget(dbgResponsaveis, 1);
    auto* botoes = new QHBoxLayout;
    bbIncluiResp = new QPushButton(QStringLiteral("&Inclui Responsável"), this);
    bbIncluiResp->setObjectName(QStringLiteral("bbIncluiResp"));
    bbEliminaResp = new QPushButton(QStringLiteral("&Elimina Responsável"), this);
    bbEliminaResp->setObjectName(QStringLiteral("bbEliminaResp"));
    bbConfirma = new QPushButton(QStringLiteral("&Confirma"), this);
    bbConfirma->setObjectName(QStringLiteral("bbConfirma"));
    bbFecha = new QPushButton(QStringLiteral("Fecha"), this);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    for (QPushButton* b : { bbIncluiResp, bbEliminaResp, bbConfirma, bbFecha }) {
        // Push buttons in a QDialog are auto-default, so Enter in the date field would press one
        // of them; switched off, a button has to be pressed on purpose.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    resize(640, 420);

    connect(bbIncluiResp, &QPushButton::clicked, this, &TfrmRespRegAmb::incluiResponsavel);
    connect(bbEliminaResp, &QPushButton::clicked, this, &TfrmRespRegAmb::eliminaResponsavel);
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmRespRegAmb::confirma);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    Geral::CriaFundo(this);
}

void TfrmRespRegAmb::showEvent(QShowEvent* e)
{
    // The date is looked up without a client, as it holds for the installation. An unset date
    // gives base year 0; 10/01/2023 gives 2023.
    const QDate d = eSocial::dataInicioCondicoes(m_dm.dbTolvane());
    edtDataIniCond->setDate(d);
    AnoBase_Nocivo = d.isValid() ? d.year() : 0;
    listaResponsaveis();
    QDialog::showEvent(e);
}

void TfrmRespRegAmb::listaResponsaveis()
{
    // The fresh list replaces m_lista before the rows are written, so row i and m_lista[i] stay
    // the same record.
    m_lista = eSocial::responsaveisRegAmb(m_dm.dbTolvane(), m_dm.cliente().id());
    dbgResponsaveis->setRowCount(int(m_lista.size()));
    for (int i = 0; i < m_lista.size(); ++i) {
        dbgResponsaveis->setItem(i, 0, new QTableWidgetItem(QString::number(m_lista[i].idResp)));
        dbgResponsaveis->setItem(i, 1, new QTableWidgetItem(m_lista[i].nome));
    }
    dbgResponsaveis->resizeColumnToContents(0);
    if (!m_lista.isEmpty())
        dbgResponsaveis->setCurrentCell(0, 1);
}

void TfrmRespRegAmb::incluiResponsavel()
{
    const auto p = RegistryScreen::escolhe(Chaves::Profissionais, this);
    // Closing the picker without a choice gives id 0 and ends here, which is also what allows p to
    // be dereferenced below.
    const int id = p ? p->id : 0;
    if (id <= 0)
        return;
    // A professional refused by the rules leaves the list as it was, with the reason shown;
    // exceptions of other types go on to the caller.
    try {
        eSocial::incluiResponsavel(m_dm.dbTolvane(), m_dm.cliente().id(), id, p->respPPRAValido);
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message());
        return;
    }
    listaResponsaveis();
}

void TfrmRespRegAmb::eliminaResponsavel()
{
    const int i = dbgResponsaveis->currentRow();
    // With no current row currentRow() is -1, as happens when the client has no responsibles.
    if (i < 0 || i >= m_lista.size())
        return;
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), QStringLiteral("Confirma eliminação deste registro?"),
            Dialogos::Icone::Aviso, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
        != Dialogos::Botao::Sim)
        return;
    // A copy of the record, not a reference into m_lista. Client, PPRA and responsible together
    // name what is deleted, taken from the record and not from the selected client.
    const auto r = m_lista[i];
    Dialogos::protege([&] { eSocial::eliminaResponsavel(m_dm.dbTolvane(), r.idCliente, r.idPpra, r.idResp); });
    listaResponsaveis();
}

void TfrmRespRegAmb::confirma()
{
    // A blank field is passed on as a null date, so that "no date" reaches the rules as such.
    const QDate data = edtDataIniCond->isBlank() ? QDate() : edtDataIniCond->date();
    bool gravou = false;
    try {
        eSocial::confirmaCondicoes(m_dm.dbTolvane(), m_dm.cliente().id(), data);
        // Reached only if the call above did not throw, so gravou tells a completed save from a
        // refused one.
        gravou = true;
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message());
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    if (gravou)
        Dialogos::mensagem(QStringLiteral("Atenção"), QStringLiteral("Configuração efetuada com sucesso."),
            Dialogos::Icone::Informacao);
    // The check runs after the save, and also after a failed one.
    const eSocial::ContextoS2240 ctx
        = eSocial::contextoDoCliente(m_dm.dbTolvane(), m_dm.cliente().id(), m_dm.ambienteeSocial());
    eSocial::CondicoesNocivos cond;
    if (eSocial::ChecaRespRegAmb_DtIniCondicoes(
            m_dm.dbTolvane(), ctx.anoBase, ctx.inicioObrigacoes, QDate::currentDate(), &cond)) {
        // Left for the opener to read. When the check fails or its question is refused they keep
        // their earlier values.
        DataIni_Nocivo = cond.DataIni_Nocivo;
        AnoBase_Nocivo = cond.AnoBase_Nocivo;
    }
    // Closing depends on the save alone: a failed check after a good save still accepts the
    // dialog, while a failed save keeps it open for another try.
    if (gravou)
        accept();
}
